// The scanning window's jobs: the "Job" menu of image-file mode, new, save, save as, load (one
// job or several), delete, the cancel command and the hand-shake with the job-file workers; and
// the job manager's side of the window: opening and closing its dock, running a batch, its
// progress and end, the reset of all entries, the restore at start and the window geometries.
#include "Window/qvPreviewUIJobs.h"

#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWebExport.h"
#include "Window/qvPreviewUIOpen.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIDocks.h"
#include "Scan/qvLightTableLink.h"

#include "Base/qvLogFile.h"
#include "Base/qvPreferences.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Control/qvTaskwardenServer.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Window/qvJobManagerUI.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Window/qvPreviewManager.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Jobs/qvSessionLoadDialog.h"
#include "Jobs/qvXMLSessionLoader.h"
#include "Jobs/qvXMLSessionSaver.h"
#include "Jobs/qvXmlSession.h"
#include "Window/qvDocumentWindow.h"
#include "Dialog/qvGuiHelpers.h"
#include "Window/qvMainFloater.h"
#include "Window/qvNonDockableDockWidget.h"
#include "Window/qvScreenFitting.h"
#include "Window/qvWindowGeometryStore.h"
#include "Files/qvFile.h"
#include "Files/qvFileNameValidator.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvCursors.h"
#include "Scan/qvScanFrame.h"
#include "Widgets/qvInputDialog.h"
#include "Widgets/qvAudioPlayer.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QEvent>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <functional>
#include <memory>

namespace
{
CqvGlobalFrameList& frameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvTaskwardenServer& jobMonitor()
{
    return CqvSingleton<CqvTaskwardenServer>::instance();
}

const QString kUntitled = QStringLiteral("Untitled");
// Multi-job names are joined with it, so a job name may not hold it.
const QChar kMultiJobSeparator = QLatin1Char(':');
// The data of the "Delete all jobs" entry; the other entries carry their job name.
const char kDeleteAllJobs[] = "qvDeleteAllJobs";
// Room for five entries of the list on a first start: a run writes every entry, and at the
// smaller size once used the box showed one and a half of them.
const QSize kJobManagerDefaultSize(300, 600);
const char kExitQuestionName[] = "qvExitQuestion";

QString jobsFolder()
{
    return stripFilePrefix(NqvSystem::getJobsFolder());
}

// An empty job is not saved: the user is told so.
bool isJobEmptyWarned(const CqvGlobalFrameList& list, QWidget* parent)
{
    if (list.sourceCount() > 0) return false;
    showMessageBox(parent, CqvPreviewUI::tr("Warning"), CqvPreviewUI::tr("The Job is empty and will not be saved"),
        QString(), QString::fromLatin1(kWarningIconPath));
    return true;
}

// The job name an entry of the job menus stands for.
QString jobNameOf(const QAction* action)
{
    return action ? action->data().toString() : QString();
}
} // namespace

CqvPreviewUIJobs::CqvPreviewUIJobs(CqvPreviewUI& window) : mWindow(window) { }

CqvPreviewUIJobs::~CqvPreviewUIJobs() = default;

CqvJobManagerUI* CqvPreviewUIJobs::getJobManagerUI() const
{
    return mJobManagerUI.data();
}

// ---- the "Job" menu ----

void CqvPreviewUIJobs::fillJobMenu()
{
    const QStringList files = CqvXmlSession::listSessionFiles(false);
    if (mSessionMenu)
        mSessionMenu->clear();
    else
        mSessionMenu.reset(new QMenu(CqvPreviewUI::tr("Job", "Menu to manipulate jobs")));
    if (mLoadSessionMenu)
        mLoadSessionMenu->clear();
    else
        mLoadSessionMenu.reset(new QMenu(CqvPreviewUI::tr("Load Job", "Menu that lists jobs available for loading")));
    mSessionMenu->addAction(mWindow.ui().actionNewSession);
    for (const QString& file : files) {
        QAction* load = mLoadSessionMenu->addAction(file.chopped(4));
        load->setData(file.chopped(4));
        connect(load, &QAction::triggered, this, &CqvPreviewUIJobs::slotLoadSessionHDRAction);
    }
    mSessionMenu->addMenu(mLoadSessionMenu.get());
    mSessionMenu->addActions({mWindow.ui().actionSaveSession, mWindow.ui().actionSaveSessionAs});
    // Built anew on every call: the old one goes, and its entry in the job menu with it.
    auto* deleteMenu = new QMenu(CqvPreviewUI::tr("Delete Job", "Menu that lists jobs available for deleting"));
    if (!files.isEmpty()) {
        deleteMenu->addAction(CqvPreviewUI::tr("Delete all jobs"))->setData(QLatin1String(kDeleteAllJobs));
        for (const QString& file : files) deleteMenu->addAction(file.chopped(4))->setData(file.chopped(4));
        connect(deleteMenu, &QMenu::triggered, this, &CqvPreviewUIJobs::slotDeleteSessionHDRAction);
    }
    mSessionMenu->addMenu(deleteMenu);
    mDeleteSessionMenu.reset(deleteMenu);
    mSessionMenu->addAction(mWindow.ui().actionCombinedSession);
}

void CqvPreviewUIJobs::giveJobMenusToJobManager()
{
    if (!mJobManagerUI) return;
    if (NqvSystem::isImageFileMode()) {
        if (!mSessionMenu) fillJobMenu();
        mJobManagerUI->setJobMenus(mSessionMenu.get(), mLoadSessionMenu.get());
    } else {
        mJobManagerUI->setJobMenus(mWindow.menus().getJobsMenu(), mWindow.menus().getLoadJobMenu());
    }
}

// ---- the busy cursor around the workers ----

void CqvPreviewUIJobs::setBusyCursor()
{
    ++mBusyCursors;
    QGuiApplication::setOverrideCursor(getCursor(37, 0));
}

void CqvPreviewUIJobs::restoreBusyCursor()
{
    // A worker's end without its start (a cancel that came late) leaves the cursors alone.
    if (mBusyCursors == 0) return;
    --mBusyCursors;
    QGuiApplication::restoreOverrideCursor();
}

// ---- new, save and save as ----

void CqvPreviewUIJobs::slotNewSessionHDR()
{
    if (frameList().sourceCount() > 0
        && showQuestionBox(mWindow.getDialogParent(), CqvPreviewUI::tr("Save current Job?"), CqvPreviewUI::tr("Do you want to save current Job?"), QString(),
            CqvPreviewUI::tr("Yes"), CqvPreviewUI::tr("No"), QString())) {
        mWindow.setNewSetPending(true);
        frameList().setSessionName(QString());
        slotSaveSessionHDR(true);
        // A save that did not start (no name given, files missing) leaves the job as it is.
        if (!mSessionSaverRunning) {
            mWindow.setNewSetPending(false);
            return;
        }
    }
    if (!mWindow.isNewSetPending()) startNewJob();
    if (jobMonitor().isEnabled()) jobMonitor().sendJobName(frameList().currentJobName());
    if (mJobManagerUI) mJobManagerUI->setEditingLocked(false);
}

void CqvPreviewUIJobs::startNewJob()
{
    if (CqvPreviewManager* manager = mWindow.getPreviewManager()) manager->clearJobMgrProcessingState();
    CqvGlobalFrameList& list = frameList();
    list.takeJobNameAsSessionName();
    list.clear(true);
    // No current source any more; the preview manager follows the announcement.
    list.resetToPlaceholder();
    list.setCurrentJobName(kUntitled);
    if (CqvPreviewArea* area = mWindow.getPreviewArea()) area->resetToDefaultScanFrames();
    if (mJobManagerUI) mJobManagerUI->updateJobNameDisplay();
}

void CqvPreviewUIJobs::slotSaveSessionHDR(bool saveInBackground)
{
    CqvGlobalFrameList& list = frameList();
    if (isJobEmptyWarned(list, mWindow.getDialogParent())) return;
    if (NqvSystem::isImageFileMode() && saveInBackground && !list.checkAllEntryFiles()) {
        if (mJobManagerUI)
            mJobManagerUI->showMissingFilesMessage(false);
        else
            qvDebug("CqvPreviewUI::slotSaveSessionHDR : a source file of the job is missing, the job is not saved");
        return;
    }
    QString name = list.currentJobName();
    if (name == QLatin1String(CqvXmlSession::kAutoSavedJob)) name = kUntitled;
    if (name == kUntitled) {
        slotSaveSessionAsHDR(saveInBackground);
        return;
    }
    const bool saved = saveJobFile(name, saveInBackground);
    if (!saveInBackground) {
        finishJobSaving(saved);
        mWindow.xmlWorkFlag() = false;
    }
}

bool CqvPreviewUIJobs::isAcceptableJobName(const QString& name)
{
    QString refused;
    for (const QChar c : {kMultiJobSeparator, QChar(QLatin1Char('/')), QChar(QLatin1Char('\\'))})
        if (name.contains(c)) {
            refused = c;
            break;
        }
    // The name becomes a file of the jobs folder and nothing else: no separator, no "." or "..".
    if (refused.isEmpty() && CqvFile::isValidFilename(name) && !CqvXmlSession::sessionFilePath(name).isEmpty())
        return true;
    QMessageBox box;
    box.setWindowTitle(QString());
    box.setText(refused.isEmpty() ? CqvPreviewUI::tr("This name is not a valid.")
                                  : CqvPreviewUI::tr("This name is not a valid.\nPlease do not use the '%1' character.").arg(refused));
    box.setIconPixmap(QIcon(QString::fromLatin1(kWarningIconPath)).pixmap(QSize(64, 64)));
    box.exec();
    return false;
}

void CqvPreviewUIJobs::slotSaveSessionAsHDR(bool saveInBackground)
{
    CqvGlobalFrameList& list = frameList();
    if (isJobEmptyWarned(list, mWindow.getDialogParent())) return;
    QString name;
    for (;;) {
        QStringList choices {QString()};
        if (mLoadSessionMenu)
            for (const QAction* action : mLoadSessionMenu->actions()) choices << action->text();
        CqvInputDialog dialog(CqvPreviewUI::tr("Save current job", "Title of save job dialog"),
            CqvPreviewUI::tr("Please enter a name for the current Job:", "Save job label"), mWindow.getMainFloater());
        setEditableComboItems(&dialog, choices);
        // The typed name becomes a file name: keystrokes that cannot be part of one are refused.
        if (auto* combo = dialog.findChild<QComboBox*>())
            if (QLineEdit* edit = combo->lineEdit()) edit->setValidator(new CqvFileNameValidator(edit));
        if (dialog.exec() != QDialog::Accepted) return;
        name = dialog.textValue();
        if (name.isEmpty()) continue;
        const QString path = CqvXmlSession::sessionFilePath(name);
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            QMessageBox box(QMessageBox::Warning, CqvPreviewUI::tr("Warning"), CqvPreviewUI::tr("Job file with the given name already exists! Overwrite?"),
                QMessageBox::NoButton, mWindow.getMainFloater(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
            QPushButton* yes = box.addButton(CqvPreviewUI::tr("Yes"), QMessageBox::YesRole);
            QPushButton* no = box.addButton(CqvPreviewUI::tr("No"), QMessageBox::NoRole);
            QPushButton* cancel = box.addButton(CqvPreviewUI::tr("Cancel"), QMessageBox::RejectRole);
            for (QPushButton* button : {yes, no, cancel}) setMinimumSizeFromHint(button);
            box.setDefaultButton(yes);
            box.exec();
            if (box.clickedButton() == no) continue;
            if (box.clickedButton() != yes) return;
        }
        if (isAcceptableJobName(name)) break;
    }
    list.takeJobNameAsSessionName();
    list.renameCurrentJob(name);
    const bool saved = saveJobFile(name, saveInBackground);
    if (!saveInBackground) {
        finishJobSaving(saved);
        mWindow.xmlWorkFlag() = false;
    }
    if (jobMonitor().isEnabled()) jobMonitor().sendJobName(list.currentJobName());
}

bool CqvPreviewUIJobs::saveJobFile(QString name, bool inBackground)
{
    if (name.isEmpty()) name = QLatin1String(CqvXmlSession::kAutoSavedJob);
    setBusyCursor();
    if (mJobManagerUI) mJobManagerUI->beginJobSaving();
    if (CqvPreviewArea* area = mWindow.getPreviewArea()) area->slotUpdateGlobalFrameList();
    mWindow.xmlWorkFlag() = true;
    auto* saver = new CqvXMLSessionSaver(name, &mWindow.xmlWorkFlag());
    if (inBackground) {
        auto* thread = new QThread;
        saver->moveToThread(thread);
        connect(thread, &QThread::started, saver, &CqvXMLSaver::slotStartSaving);
        connect(saver, &CqvXMLSaver::signalSavingSuccess, this, &CqvPreviewUIJobs::slotSessionSavingFinished);
        connect(saver, &CqvXMLSaver::signalSavingFinished, thread, &QThread::quit);
        connect(saver, &CqvXMLSaver::signalSavingFinished, saver, &QObject::deleteLater);
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        trackWorkerThread(thread);
        mSessionSaverRunning = true;
        thread->start(QThread::InheritPriority);
        return true;
    }
    saver->slotStartSaving();
    const bool success = saver->isSuccess();
    delete saver;
    return success;
}

void CqvPreviewUIJobs::finishJobSaving(bool success)
{
    CqvGlobalFrameList& list = frameList();
    if (success) {
        fillJobMenu();
    } else if (mWindow.xmlWorkFlag()) {
        showMessageBox(mWindow.getDialogParent(), CqvPreviewUI::tr("Failure"), CqvPreviewUI::tr("Job file could not be saved"), QString(),
            QString::fromLatin1(kWarningIconPath));
    } else {
        // Cancelled: the job takes back the name it had before.
        list.applySessionNameToJob();
    }
    restoreBusyCursor();
    if (mJobManagerUI) {
        mJobManagerUI->endJobFileAction();
        mJobManagerUI->updateJobNameDisplay();
        giveJobMenusToJobManager();
    }
}

void CqvPreviewUIJobs::slotSessionSavingFinished(bool success)
{
    mSessionSaverRunning = false;
    finishJobSaving(success);
    mWindow.xmlWorkFlag() = false;
    // What waited for the save runs only when the job is safe: a failed or cancelled save keeps
    // the job that would otherwise be lost.
    if (!success) {
        mWindow.setNewSetPending(false);
        mPendingSessionNames.clear();
        return;
    }
    if (mWindow.isNewSetPending()) {
        mWindow.setNewSetPending(false);
        startNewJob();
        return;
    }
    if (mPendingSessionNames.isEmpty()) return;
    if (mPendingSessionNames.size() == 1) {
        const QString name = mPendingSessionNames.first();
        clearJobAndPreview();
        mPendingSessionNames.clear();
        loadJobFile(name);
        return;
    }
    loadJobFileList();
}

// ---- loading ----

void CqvPreviewUIJobs::clearJobAndPreview()
{
    CqvGlobalFrameList& list = frameList();
    for (int i = list.sourceCount() - 1; i >= 0; --i) list.removeSource(i);
    if (CqvPreviewArea* area = mWindow.getPreviewArea()) area->resetToDefaultScanFrames();
}

void CqvPreviewUIJobs::slotLoadSessionHDRAction()
{
    const QString name = jobNameOf(qobject_cast<QAction*>(sender()));
    mPendingSessionNames = QStringList {name};
    if (frameList().sourceCount() > 0
        && showQuestionBox(mWindow.getDialogParent(), CqvPreviewUI::tr("Save current Job?"), CqvPreviewUI::tr("Do you want to save current Job?"), QString(),
            CqvPreviewUI::tr("Yes"), CqvPreviewUI::tr("No"), QString())) {
        frameList().setSessionName(QString());
        slotSaveSessionHDR(true);
        // The load follows the save; a save that did not start loads nothing.
        if (!mSessionSaverRunning) mPendingSessionNames.clear();
        return;
    }
    clearJobAndPreview();
    if (!name.isEmpty()) loadJobFile(name);
}

void CqvPreviewUIJobs::loadJobFile(const QString& name)
{
    // A load that was stopped told nothing: its list goes with it.
    mMissingJobPictures.clear();
    mWindow.xmlWorkFlag() = true;
    frameList().takeJobNameAsSessionName();
    frameList().setCurrentJobName(name);
    if (CqvPreviewManager* manager = mWindow.getPreviewManager()) manager->clearJobMgrProcessingState();
    setBusyCursor();
    if (mJobManagerUI) {
        mJobManagerUI->updateJobNameDisplay();
        mJobManagerUI->beginJobLoading();
    }
    startJobFileLoader(name);
}

void CqvPreviewUIJobs::loadNextJobFile(const QString& name)
{
    frameList().setCurrentJobName(name);
    if (CqvPreviewManager* manager = mWindow.getPreviewManager()) manager->clearJobMgrProcessingState();
    setBusyCursor();
    if (mJobManagerUI) mJobManagerUI->beginJobLoading();
    startJobFileLoader(name);
}

void CqvPreviewUIJobs::slotLoadMultipleSessions()
{
    const CqvGlobalFrameList& list = frameList();
    const QStringList preselection = list.hasSeveralJobs() ? list.jobNames() : QStringList(list.currentJobName());
    CqvSessionLoadDialog dialog(preselection, options().getOrderedSessions(), mWindow.getMainFloater());
    if (dialog.exec() == QDialog::Accepted) loadMultipleJobs(dialog.checkedJobNames());
    if (dialog.jobsDeleted()) fillJobMenu();
    if (dialog.isOrderChanged()) options().setOrderedSessions(dialog.allJobFileNames());
}

void CqvPreviewUIJobs::loadMultipleJobs(const QStringList& names)
{
    if (names.isEmpty()) return;
    mPendingSessionNames = names;
    if (frameList().sourceCount() > 0) {
        if (showQuestionBox(mWindow.getDialogParent(), CqvPreviewUI::tr("Save current Job?"), CqvPreviewUI::tr("Do you want to save current Job?"), QString(),
                CqvPreviewUI::tr("Yes"), CqvPreviewUI::tr("No"), QString())) {
            slotSaveSessionHDR(true);
            if (!mSessionSaverRunning) mPendingSessionNames.clear();
        } else {
            loadJobFileList();
        }
    } else {
        loadJobFileList();
    }
    if (jobMonitor().isEnabled()) jobMonitor().sendJobName(QStringLiteral("Multi-Job"));
}

void CqvPreviewUIJobs::loadJobFileList()
{
    if (mPendingSessionNames.isEmpty()) return;
    CqvGlobalFrameList& list = frameList();
    clearJobAndPreview();
    for (const QString& name : qAsConst(mPendingSessionNames)) list.addJobName(name);
    if (mJobManagerUI) mJobManagerUI->resetJobNames();
    mWindow.xmlWorkFlag() = true;
    mMissingJobPictures.clear();
    list.setCurrentJobName(mPendingSessionNames.first());
    if (CqvPreviewManager* manager = mWindow.getPreviewManager()) manager->clearJobMgrProcessingState();
    setBusyCursor();
    if (mJobManagerUI) mJobManagerUI->beginJobLoading();
    startJobFileLoader(mPendingSessionNames.first());
}

void CqvPreviewUIJobs::startJobFileLoader(const QString& name)
{
    auto* loader = new CqvXMLSessionLoader(name, &mWindow.xmlWorkFlag());
    auto* thread = new QThread;
    loader->moveToThread(thread);
    connect(thread, &QThread::started, loader, &CqvXMLLoader::slotStartLoading);
    connect(loader, &CqvXMLLoader::signalXMLFileReadingFinished, this, &CqvPreviewUIJobs::slotSessionXMLFileReadingFinished);
    // The pictures of this job's frames that are not on this machine: a job handed over from
    // another studio would otherwise load as an empty job without a word.
    connect(loader, &CqvXMLSessionLoader::signalNewScanFrameData, this, &CqvPreviewUIJobs::slotCreateNewScanFrame);
    connect(loader, &CqvXMLSessionLoader::signalNoMoreScanFrameData, this, &CqvPreviewUIJobs::slotSessionLoadingFinished);
    // A damaged job file and missing pictures are told once its load is over, when the frames
    // that could be read are in the job. The signals come from the loader's thread, in this
    // order; a stopped load (a cancel, the window going away) tells nothing.
    auto damage = std::make_shared<QString>();
    connect(loader, &CqvXMLSessionLoader::signalJobFileDamaged, this, [damage](const QString& job, int framesRead) {
        *damage = CqvPreviewUI::tr("The Job file of %1 is damaged or incomplete. What could be read was loaded: %2 frames.")
                      .arg(job)
                      .arg(framesRead);
    });
    connect(loader, &CqvXMLSessionLoader::signalNoMoreScanFrameData, this, [this, damage, name] {
        QStringList texts;
        if (!damage->isEmpty()) texts << *damage;
        // Only frames handed over are looked for: after a cancel the rest is not missing.
        if (!mMissingJobPictures.isEmpty())
            texts << CqvPreviewUI::tr("These pictures of the Job %1 are not on this computer; their frames were not loaded:")
                         .arg(name)
                    + QLatin1Char('\n') + mMissingJobPictures.join(QLatin1Char('\n'));
        // Told once; the next file of a chain starts with its own list (its frames come later).
        mMissingJobPictures.clear();
        if (!texts.isEmpty())
            showMessageBox(mWindow.getDialogParent(), CqvPreviewUI::tr("Warning"), texts.join(QStringLiteral("\n\n")),
                QString(), QString::fromLatin1(kWarningIconPath));
    });
    connect(&mWindow, &CqvPreviewUI::signalCreateNextScanFrame, loader, &CqvXMLLoader::slotCreateNextScanFrame);
    connect(loader, &CqvXMLLoader::signalLoadingFinished, thread, &QThread::quit);
    connect(loader, &CqvXMLLoader::signalLoadingFinished, loader, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    trackWorkerThread(thread);
    // The job's images come back as they were stored: no automatic sharpening of fresh frames.
    options().setLoadingFromFile(NqvSystem::isImageFileMode());
    thread->start(QThread::InheritPriority);
}

void CqvPreviewUIJobs::slotCreateNewScanFrame(CqvXmlElement scanFrameXML, QImage thumbnail, CqvParameterSet iptcData)
{
    QString gone;
    frameList().addLoadedSessionFrame(scanFrameXML, thumbnail, iptcData, &gone);
    if (!gone.isEmpty() && !mMissingJobPictures.contains(gone)) mMissingJobPictures.append(gone);
    emit mWindow.signalCreateNextScanFrame();
}

void CqvPreviewUIJobs::slotSessionXMLFileReadingFinished(int nrScanFrames)
{
    if (mJobManagerUI) mJobManagerUI->beginImageLoading(nrScanFrames);
}

void CqvPreviewUIJobs::slotSessionLoadingFinished(QList<SqvSourceInfo> sources)
{
    CqvGlobalFrameList& list = frameList();
    // A cancel stops the whole chain: the jobs not yet read leave the loaded names.
    if (!mWindow.xmlWorkFlag() && mPendingSessionNames.size() > 1) {
        for (int i = 1; i < mPendingSessionNames.size(); ++i) list.removeJobName(mPendingSessionNames.at(i));
        mPendingSessionNames = QStringList {mPendingSessionNames.first()};
    }
    if (mPendingSessionNames.isEmpty()) mWindow.xmlWorkFlag() = false;
    list.restoreSourceRotations(sources);
    restoreBusyCursor();
    if (mJobManagerUI) mJobManagerUI->endJobFileAction(true);
    if (mPendingSessionNames.isEmpty()) {
        options().setLoadingFromFile(false);
        return;
    }
    mPendingSessionNames.removeFirst();
    if (!mPendingSessionNames.isEmpty()) {
        loadNextJobFile(mPendingSessionNames.first());
        return;
    }
    mWindow.xmlWorkFlag() = false;
    options().setLoadingFromFile(false);
    list.selectFirstJob();
    if (mJobManagerUI) mJobManagerUI->updateJobNameDisplay();
}

void CqvPreviewUIJobs::slotXMLLoadingOrSavingCanceled()
{
    options().setLoadingFromFile(false);
    mWindow.xmlWorkFlag() = false;
}

// ---- delete ----

void CqvPreviewUIJobs::slotDeleteSessionHDRAction(QAction* action)
{
    if (!action) return;
    CqvGlobalFrameList& list = frameList();
    const QString name = jobNameOf(action);
    const auto makeCurrentJobUntitled = [this, &list] {
        list.renameCurrentJob(kUntitled);
        if (mJobManagerUI) mJobManagerUI->updateJobNameDisplay();
    };
    if (name == QLatin1String(kDeleteAllJobs)) {
        if (showQuestionBox(mWindow.getDialogParent(), CqvPreviewUI::tr("Delete ALL jobs?"), CqvPreviewUI::tr("Do you really want to delete ALL saved jobs?"),
                QString(), CqvPreviewUI::tr("Yes"), CqvPreviewUI::tr("No"), QString())) {
            if (list.hasSeveralJobs())
                startNewJob();
            else
                makeCurrentJobUntitled();
            const QString autoSaved = QLatin1String(CqvXmlSession::kAutoSavedJob) + QStringLiteral(".xml");
            const QDir folder(jobsFolder());
            for (const QString& file : folder.entryList({QStringLiteral("*.xml")}, QDir::Files))
                if (file != autoSaved && !QFile::remove(folder.filePath(file)))
                    qvDebug(QStringLiteral("CqvPreviewUI::slotDeleteSessionHDRAction : could not remove ") + file);
            fillJobMenu();
        }
    } else if (showQuestionBox(mWindow.getDialogParent(), CqvPreviewUI::tr("Delete Job?"),
                   CqvPreviewUI::tr("Do you really want to delete this Job?") + QStringLiteral(" (<b>") + name.toHtmlEscaped()
                       + QStringLiteral("</b>)"),
                   QString(), CqvPreviewUI::tr("Yes"), CqvPreviewUI::tr("No"), QString())) {
        if (!list.hasSeveralJobs()) {
            if (name == list.currentJobName()) makeCurrentJobUntitled();
        } else if (list.hasJobName(name)) {
            if (name == list.currentJobName()) {
                list.selectNextJob();
                list.setCurrentJobName(list.currentJobName());
            }
            list.removeJobName(name);
            if (mJobManagerUI) mJobManagerUI->updateJobNameDisplay();
        }
        const QString path = CqvXmlSession::sessionFilePath(name);
        if (!path.isEmpty() && !QFile::remove(path))
            qvDebug(QStringLiteral("CqvPreviewUI::slotDeleteSessionHDRAction : could not remove ") + path);
        fillJobMenu();
    }
    giveJobMenusToJobManager();
}

// ---- the exit question ----

namespace
{
// Asks once, when the scanning window closes.
class CqvExitQuestion : public QObject
{
public:
    CqvExitQuestion(std::function<void()> ask, QObject* parent) : QObject(parent), mAsk(std::move(ask))
    {
        setObjectName(QLatin1String(kExitQuestionName));
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close && !mAsked) {
            mAsked = true;
            mAsk();
        }
        return false;
    }

private:
    std::function<void()> mAsk;
    bool mAsked = false;
};
} // namespace

void CqvPreviewUIJobs::askToSaveJobBeforeExit()
{
    if (!options().getAutoSaveCurrentJob() || frameList().sourceCount() == 0) return;
    bool never = false;
    const bool save = showQuestionBox(mWindow.getDialogParent(), CqvPreviewUI::tr("Save current Job?"),
        CqvPreviewUI::tr("Do you want to save current Job before exiting?"), QString(), CqvPreviewUI::tr("Yes"), CqvPreviewUI::tr("No"), CqvPreviewUI::tr("Never"), &never);
    // The program is ending: the job is written now, not by a worker that would outlive the
    // window.
    if (save)
        slotSaveSessionHDR(false);
    else if (never)
        options().setAutoSaveCurrentJob(false);
}

void CqvPreviewUIJobs::dropExitQuestion()
{
    if (!mWindow.getMainFloater()) return;
    delete mWindow.getMainFloater()->findChild<QObject*>(QLatin1String(kExitQuestionName), Qt::FindDirectChildrenOnly);
}

void CqvPreviewUIJobs::trackWorkerThread(QThread* thread)
{
    // Threads that have ended and deleted themselves leave null entries behind.
    mXmlThreads.removeAll(QPointer<QThread>());
    mXmlThreads.append(QPointer<QThread>(thread));
}

void CqvPreviewUIJobs::stopXmlWorkers()
{
    // The workers hold the address of the flag: none may outlive the window. A loader waits for
    // the next request, so it gets one to see the cleared flag.
    mWindow.xmlWorkFlag() = false;
    emit mWindow.signalCreateNextScanFrame();
    for (const QPointer<QThread>& thread : qAsConst(mXmlThreads)) {
        while (thread && !thread->isFinished()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (thread) thread->wait(10);
        }
    }
    mXmlThreads.clear();
}

// ---- the job manager ----

void CqvPreviewUIJobs::slotShowJobs(bool checked)
{
    mWindow.ui().actionShow_Jobs_MenuBar->setChecked(checked);
    mWindow.ui().actionShow_Jobs->setChecked(checked);
    mWindow.ui().actionShow_Jobs_ZRX->setChecked(false);
    if (!checked || mJobManagerUI) return;
    if (!mWindow.getMainFloater()) {
        qvDebug("CqvPreviewUI::slotShowJobs : no main window for the job manager");
        return;
    }
    CqvPreviewArea* area = mWindow.getPreviewArea();
    CqvPreviewManager* manager = mWindow.getPreviewManager();
    const bool imageFiles = NqvSystem::isImageFileMode();
    mJobManagerUI = new CqvJobManagerUI(area, mWindow.getMainFloater(), mWindow.ui().actionShow_Jobs->icon());
    CqvJobManagerUI* jobs = mJobManagerUI;
    CqvNonDockableDockWidget* dock = jobs->getDock();
    if (dock) connect(dock, &CqvBaseDockWidget::signalIsClosing, this, &CqvPreviewUIJobs::slotCloseJobManagerDW);
    connect(jobs, &CqvJobManagerUI::signalRunJobs, this, &CqvPreviewUIJobs::slotRunJobs);
    connect(jobs, &CqvJobManagerUI::signalResetAllFrames, this, &CqvPreviewUIJobs::slotResetAllFramesFromJobMgr);
    connect(jobs, &CqvJobManagerUI::signalCancelFileAction, this, &CqvPreviewUIJobs::slotXMLLoadingOrSavingCanceled);
    connect(&mWindow, &CqvPreviewUI::signalSetProcess, jobs, &CqvJobManagerUI::slotSetProcess);
    if (area) connect(area, &CqvPreviewArea::signalZRXClosed, jobs, &CqvJobManagerUI::slotZRXClosed, Qt::QueuedConnection);
    // Both ways queued: the light table closes once the run button's click has returned, and
    // the run starts once the light table has gone.
    connect(jobs, &CqvJobManagerUI::signalCloseZRX, &mWindow.open(), &CqvPreviewUIOpen::slotCloseZRX,
        Qt::QueuedConnection);
    QAction* save = imageFiles ? mWindow.ui().actionSaveSession : mWindow.ui().actionFrameSaveSetJobMgr;
    QAction* create = imageFiles ? mWindow.ui().actionNewSession : mWindow.ui().actionFrameNewSetJobMgr;
    connect(jobs, &CqvJobManagerUI::signalSaveJob, save, &QAction::trigger);
    connect(jobs, &CqvJobManagerUI::signalNewJob, create, &QAction::trigger);
    if (manager) {
        connect(jobs, &CqvJobManagerUI::signalCancelScan, manager, &CqvPreviewManager::slotJobMgrProcessingStopped);
        connect(jobs, &CqvJobManagerUI::signalPauseJobs, manager, &CqvPreviewManager::slotJobMgrProcessingPaused);
        connect(jobs, &CqvJobManagerUI::signalCurrentImageClosed, manager, &CqvPreviewManager::slotSavePreviewAreaPrefs);
    }
    connect(
        jobs, &CqvJobManagerUI::signalURLsDropped, &mWindow.open(), &CqvPreviewUIOpen::slotOpenURLlistHDR);
    if (dock) {
        mWindow.getMainFloater()->addDockWidget(dock);
        if (area) area->getDialogList().registerDockWidget(QStringLiteral("JobManager"), dock);
        dock->show();
        // Opened over the light table (its pictures are opened into the job): the tool area that
        // the light table disabled is enabled for it; the other panels in it stay disabled.
        if (CqvLightTableLink::isShown())
            for (QWidget* holder : mWindow.jobManagerHolders(dock)) holder->setEnabled(true);
    }
    giveJobMenusToJobManager();
    if (dock) {
        dock->setGeometry(windowGeometry("JobManager", kJobManagerDefaultSize));
        dock->setRestoreSize(windowSize("JobManagerRestore"));
    }
    jobs->setEditingLocked(mWindow.services().isScannerOperationRunning());
    if (jobs->getSelectedRows().isEmpty() && area) jobs->slotFrontFrameChanged(area->getFrontFrameIndex());
}

void CqvPreviewUIJobs::slotCloseJobManagerDW(QString, int)
{
    if (!mJobManagerUI || !mJobManagerUI->getDock()) return;
    CqvNonDockableDockWidget* dock = mJobManagerUI->getDock();
    storeWindowGeometry("JobManager", dock->geometry());
    if (mWindow.getWindowGeometries()) mWindow.getWindowGeometries()->setSize("JobManagerRestore", dock->getRestoreSize());
    // The dock may be in its own close event: the job manager, which deletes it, goes later.
    mJobManagerUI->deleteLater();
    mJobManagerUI = nullptr;
    if (CqvPreviewArea* area = mWindow.getPreviewArea()) area->getDialogList().removeDockEntry(QStringLiteral("JobManager"));
    for (QAction* action : {mWindow.ui().actionShow_Jobs_MenuBar, mWindow.ui().actionShow_Jobs, mWindow.ui().actionShow_Jobs_ZRX})
        action->setChecked(false);
}

void CqvPreviewUIJobs::slotRunJobs()
{
    CqvPreviewManager* manager = mWindow.getPreviewManager();
    if (!manager) return;
    if (NqvSystem::isImageFileMode()) {
        mWindow.ui().actionZRX->setEnabled(false);
        manager->slotProcessVarnel(mWindow.ui().actionScanStartBatch, true);
    } else {
        manager->slotProcess(mWindow.ui().actionScanStartBatch, true);
    }
}

void CqvPreviewUIJobs::slotUpdateJobManagerProgress()
{
    if (mJobManagerUI) mJobManagerUI->advanceJobFileProgress();
}






void CqvPreviewUIJobs::slotResetAllFramesFromJobMgr()
{
    if (!mJobManagerUI) return;
    mJobManagerUI->resetEntries();
    mWindow.docks().restoreAllFrameDialogs();
    CqvPreviewArea* area = mWindow.getPreviewArea();
    // The front frame is let go and taken again, so that everything following it sees its reset.
    if (area && area->getFrontFrame()) {
        area->disconnectFrontFrame();
        area->connectFrontFrame(false);
    }
}

// ---- restore at start and the window geometries ----

void CqvPreviewUIJobs::restoreWindowState()
{
    if (mWindow.getDocumentWindow()) mWindow.getDocumentWindow()->show();
    if (mWindow.getMainFloater()) {
        // The question comes while the window closes, when the user can still answer it and a
        // "Yes" can still write the job.
        if (!mWindow.getMainFloater()->findChild<QObject*>(QLatin1String(kExitQuestionName), Qt::FindDirectChildrenOnly))
            mWindow.getMainFloater()->installEventFilter(new CqvExitQuestion([this] { askToSaveJobBeforeExit(); }, mWindow.getMainFloater()));
        mJobManagerOpenAtClose.reset();
        connect(mWindow.getMainFloater(), &CqvMainFloater::signalClose, this, &CqvPreviewUIJobs::keepJobManagerStateAtClose,
            Qt::UniqueConnection);
        mWindow.getMainFloater()->show();
    }
    restorePreviewUIPreferences();
}

void CqvPreviewUIJobs::restorePreviewUIPreferences()
{
    const CqvParameterSet set = CqvSingleton<CqvPreferences>::instance().readGroup("PreviewUI");
    CqvQString wasOpen;
    set.getValue("WasJobManagerOpen", wasOpen);
    if (wasOpen.toQString().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty) == QLatin1String("TRUE"))
        slotShowJobs(true);
    if (!mWindow.getDocumentWindow()) return;
    CqvQString colour;
    int mode = 0;
    set.getValue("UserBackgroundColor", colour);
    set.getValue("BackgroundColorMode", mode);
    if (auto* preview = mWindow.getDocumentWindow()->findChild<CqvPreviewWidget*>(QStringLiteral("document_preview_WDG")))
        preview->setBackgroundColorSettings(colour.toQString(), mode);
}

QRect CqvPreviewUIJobs::windowGeometry(const std::string& windowId, const QSize& defaultSize) const
{
    QPoint position;
    QSize size;
    if (mWindow.getWindowGeometries() && mWindow.getWindowGeometries()->findPosition(windowId, &position)
        && mWindow.getWindowGeometries()->findSize(windowId, &size)) {
        QRect rect(position, size);
        fitRectOntoScreen(rect, true);
        // A corner on the screen is not enough: a window left at the edge, or on a screen since
        // made smaller, comes back wholly on it.
        keepRectOnScreen(rect);
        return rect;
    }
    return centredRectOnScreen(defaultSize.width(), defaultSize.height());
}

QSize CqvPreviewUIJobs::windowSize(const std::string& windowId) const
{
    QSize size(0, 0);
    if (mWindow.getWindowGeometries() && mWindow.getWindowGeometries()->findSize(windowId, &size)) return size;
    return QSize(0, 0);
}

void CqvPreviewUIJobs::storeWindowGeometry(const std::string& windowId, const QRect& rect)
{
    if (!mWindow.getWindowGeometries()) return;
    mWindow.getWindowGeometries()->setPosition(windowId, rect.topLeft());
    mWindow.getWindowGeometries()->setSize(windowId, rect.size());
}

// ---- the job manager's side of the preview manager's runs ----

void CqvPreviewUIJobs::startJobManagerRun()
{
    if (mJobManagerUI) mJobManagerUI->jobStarted();
}

void CqvPreviewUIJobs::endJobManagerRun()
{
    ++mJobManagerIdleCount;
    if (mJobManagerUI) mJobManagerUI->setRunState(false);
}

void CqvPreviewUIJobs::endJobManagerRunEnableZRX()
{
    // The light table was held shut while the job manager's run went on.
    if (mJobManagerUI) mWindow.setZRXActionEnabled(!mWindow.operationState().isBusy());
    endJobManagerRun();
}

void CqvPreviewUIJobs::showJobManagerPaused()
{
    if (!mJobManagerUI) return;
    mJobManagerUI->setPausedState();
    mJobManagerUI->setRunState(false);
}

void CqvPreviewUIJobs::cancelJobManagerRun()
{
    if (mJobManagerUI) mJobManagerUI->slotCancel();
}

void CqvPreviewUIJobs::enableJobManagerEntries()
{
    if (mJobManagerUI) mJobManagerUI->setListActive(true);
}

void CqvPreviewUIJobs::setJobManagerControlsDisabled(bool disabled)
{
    // A running batch changes its sources itself and keeps its pause and cancel controls.
    if (!mJobManagerUI || mJobManagerUI->isRunning()) return;
    mJobManagerUI->setEditingLocked(disabled || mWindow.services().isScannerOperationRunning());
}

// ---- the window's slots: the wiring's commands and the process manager's reports ----

CqvJobManagerUI* CqvPreviewUI::getJobManagerUI() const
{
    return mJobs->getJobManagerUI();
}

void CqvPreviewUI::slotShowJobs(bool checked) { mJobs->slotShowJobs(checked); }
void CqvPreviewUI::slotNewSessionHDR() { mJobs->slotNewSessionHDR(); }
void CqvPreviewUI::slotSaveSessionHDR() { mJobs->slotSaveSessionHDR(true); }
void CqvPreviewUI::slotSaveSessionAsHDR() { mJobs->slotSaveSessionAsHDR(true); }
void CqvPreviewUI::slotLoadMultipleSessions() { mJobs->slotLoadMultipleSessions(); }

void CqvPreviewUI::slotJobsFinished()
{
    mJobs->countJobsFinished();
    mOperationState->setBusy(false);
    const bool imageFiles = NqvSystem::isImageFileMode();
    CqvPreviewManager* manager = previewManager();
    if (sender() && sender()->objectName() == QLatin1String("statusWidget")) {
        options().setRunImageCount(0);
        if (!options().getMultiImageScanner() && getJobManagerUI()) getJobManagerUI()->setRunState(false);
        adaptForRunningOperation(false, imageFiles);
        if (imageFiles) {
            if (getJobManagerUI()) getJobManagerUI()->slotCancel();
            if (manager) manager->disconnectBatchSignals();
        }
        mWebExport->cancelArmedWebExport();
        return;
    }
    if (!imageFiles && manager && manager->getLastProcessMode() != 1) {
        CqvAudioPlayer::instance().setSoundFile(options().getPhononFinalSound());
    }
    if (!imageFiles && (!options().getMultiImageScanner() || !options().getAutoFrameADF())) {
        mOperationState->setProcessingState(0);
        if (getJobManagerUI()) getJobManagerUI()->setRunState(false);
    }
    // A single run of an image file is over with its jobs; a file-by-file batch (state 2) goes
    // on with its next file and ends through the preview manager.
    if (imageFiles && mOperationState->getProcessingState() == 1) mOperationState->setProcessingState(0);
    // Recomputed from the cleared state: with the run still marked, the mode buttons, the frame
    // menu and the job manager would stay grey after the scan.
    adaptForRunningOperation(false, false);
    if (!mUi.actionPaginor->isEnabled()) mUi.actionPaginor->setEnabled(true);
}

void CqvPreviewUI::slotSavingNotFinished()
{
    if (CqvPreviewArea* area = previewArea()) area->mouse().setSavingPending(true);
}

void CqvPreviewUI::slotSavingFinished()
{
    mJobs->countSavingFinished();
    if (CqvPreviewArea* area = previewArea()) area->mouse().setSavingPending(false);
    mWebExport->uploadSavedWebExport();
}

void CqvPreviewUI::slotBatchProcessSavingCanceled()
{
    slotProcessingFinished();
}

void CqvPreviewUI::slotProcessingFinished()
{
    mOperationState->setProcessingState(0);
    if (CqvPreviewArea* area = previewArea()) area->mouse().setSavingPending(false);
}
