// The scanning window's jobs: the "Job" menu of image-file mode, new, save, save as, load (one
// job or several), delete, the cancel command and the hand-shake with the job-file workers; and
// the job manager's side of the window: opening and closing its dock, running a batch, its
// progress and end, the reset of all entries, the restore at start and the window geometries.
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIDocks.h"
#include "Scan/qvLightTableLink.h"

#include "Base/qvLogFile.h"
#include "Base/qvPreferences.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Control/qvTaskwardenServer.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvJobManagerUI.h"
#include "Preview/qvPreviewArea.h"
#include "Preview/qvPreviewManager.h"
#include "Preview/qvPreviewWidget.h"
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

// ---- the "Job" menu ----

void CqvPreviewUI::fillJobMenu()
{
    const QStringList files = CqvXmlSession::listSessionFiles(false);
    if (mSessionMenu)
        mSessionMenu->clear();
    else
        mSessionMenu.reset(new QMenu(tr("Job", "Menu to manipulate jobs")));
    if (mLoadSessionMenu)
        mLoadSessionMenu->clear();
    else
        mLoadSessionMenu.reset(new QMenu(tr("Load Job", "Menu that lists jobs available for loading")));
    mSessionMenu->addAction(mUi.actionNewSession);
    for (const QString& file : files) {
        QAction* load = mLoadSessionMenu->addAction(file.chopped(4));
        load->setData(file.chopped(4));
        connect(load, &QAction::triggered, this, &CqvPreviewUI::slotLoadSessionHDRAction);
    }
    mSessionMenu->addMenu(mLoadSessionMenu.get());
    mSessionMenu->addActions({mUi.actionSaveSession, mUi.actionSaveSessionAs});
    // Built anew on every call: the old one goes, and its entry in the job menu with it.
    auto* deleteMenu = new QMenu(tr("Delete Job", "Menu that lists jobs available for deleting"));
    if (!files.isEmpty()) {
        deleteMenu->addAction(tr("Delete all jobs"))->setData(QLatin1String(kDeleteAllJobs));
        for (const QString& file : files) deleteMenu->addAction(file.chopped(4))->setData(file.chopped(4));
        connect(deleteMenu, &QMenu::triggered, this, &CqvPreviewUI::slotDeleteSessionHDRAction);
    }
    mSessionMenu->addMenu(deleteMenu);
    mDeleteSessionMenu.reset(deleteMenu);
    mSessionMenu->addAction(mUi.actionCombinedSession);
}

void CqvPreviewUI::giveJobMenusToJobManager()
{
    if (!mJobManagerUI) return;
    if (NqvSystem::isImageFileMode()) {
        if (!mSessionMenu) fillJobMenu();
        mJobManagerUI->setJobMenus(mSessionMenu.get(), mLoadSessionMenu.get());
    } else {
        mJobManagerUI->setJobMenus(mMenus->getJobsMenu(), mMenus->getLoadJobMenu());
    }
}

// ---- the busy cursor around the workers ----

void CqvPreviewUI::setBusyCursor()
{
    ++mBusyCursors;
    QGuiApplication::setOverrideCursor(getCursor(37, 0));
}

void CqvPreviewUI::restoreBusyCursor()
{
    // A worker's end without its start (a cancel that came late) leaves the cursors alone.
    if (mBusyCursors == 0) return;
    --mBusyCursors;
    QGuiApplication::restoreOverrideCursor();
}

// ---- new, save and save as ----

void CqvPreviewUI::slotNewSessionHDR()
{
    if (frameList().sourceCount() > 0
        && showQuestionBox(getDialogParent(), tr("Save current Job?"), tr("Do you want to save current Job?"), QString(),
            tr("Yes"), tr("No"), QString())) {
        mNewSetPending = true;
        frameList().setSessionName(QString());
        slotSaveSessionHDR(true);
        // A save that did not start (no name given, files missing) leaves the job as it is.
        if (!mSessionSaverRunning) {
            mNewSetPending = false;
            return;
        }
    }
    if (!mNewSetPending) startNewJob();
    if (jobMonitor().isEnabled()) jobMonitor().sendJobName(frameList().currentJobName());
    if (mJobManagerUI) mJobManagerUI->setEditingLocked(false);
}

void CqvPreviewUI::startNewJob()
{
    if (CqvPreviewManager* manager = previewManager()) manager->clearJobMgrProcessingState();
    CqvGlobalFrameList& list = frameList();
    list.takeJobNameAsSessionName();
    list.clear(true);
    // No current source any more; the preview manager follows the announcement.
    list.resetToPlaceholder();
    list.setCurrentJobName(kUntitled);
    if (CqvPreviewArea* area = previewArea()) area->resetToDefaultScanFrames();
    if (mJobManagerUI) mJobManagerUI->updateJobNameDisplay();
}

void CqvPreviewUI::slotSaveSessionHDR(bool saveInBackground)
{
    CqvGlobalFrameList& list = frameList();
    if (isJobEmptyWarned(list, getDialogParent())) return;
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
        mXmlWorkGoesOn = false;
    }
}

bool CqvPreviewUI::isAcceptableJobName(const QString& name)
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
    box.setText(refused.isEmpty() ? tr("This name is not a valid.")
                                  : tr("This name is not a valid.\nPlease do not use the '%1' character.").arg(refused));
    box.setIconPixmap(QIcon(QString::fromLatin1(kWarningIconPath)).pixmap(QSize(64, 64)));
    box.exec();
    return false;
}

void CqvPreviewUI::slotSaveSessionAsHDR(bool saveInBackground)
{
    CqvGlobalFrameList& list = frameList();
    if (isJobEmptyWarned(list, getDialogParent())) return;
    QString name;
    for (;;) {
        QStringList choices {QString()};
        if (mLoadSessionMenu)
            for (const QAction* action : mLoadSessionMenu->actions()) choices << action->text();
        CqvInputDialog dialog(tr("Save current job", "Title of save job dialog"),
            tr("Please enter a name for the current Job:", "Save job label"), mMainFloater);
        setEditableComboItems(&dialog, choices);
        // The typed name becomes a file name: keystrokes that cannot be part of one are refused.
        if (auto* combo = dialog.findChild<QComboBox*>())
            if (QLineEdit* edit = combo->lineEdit()) edit->setValidator(new CqvFileNameValidator(edit));
        if (dialog.exec() != QDialog::Accepted) return;
        name = dialog.textValue();
        if (name.isEmpty()) continue;
        const QString path = CqvXmlSession::sessionFilePath(name);
        if (!path.isEmpty() && QFileInfo::exists(path)) {
            QMessageBox box(QMessageBox::Warning, tr("Warning"), tr("Job file with the given name already exists! Overwrite?"),
                QMessageBox::NoButton, mMainFloater, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
            QPushButton* yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
            QPushButton* no = box.addButton(tr("No"), QMessageBox::NoRole);
            QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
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
        mXmlWorkGoesOn = false;
    }
    if (jobMonitor().isEnabled()) jobMonitor().sendJobName(list.currentJobName());
}

bool CqvPreviewUI::saveJobFile(QString name, bool inBackground)
{
    if (name.isEmpty()) name = QLatin1String(CqvXmlSession::kAutoSavedJob);
    setBusyCursor();
    if (mJobManagerUI) mJobManagerUI->beginJobSaving();
    if (CqvPreviewArea* area = previewArea()) area->slotUpdateGlobalFrameList();
    mXmlWorkGoesOn = true;
    auto* saver = new CqvXMLSessionSaver(name, &mXmlWorkGoesOn);
    if (inBackground) {
        auto* thread = new QThread;
        saver->moveToThread(thread);
        connect(thread, &QThread::started, saver, &CqvXMLSaver::slotStartSaving);
        connect(saver, &CqvXMLSaver::signalSavingSuccess, this, &CqvPreviewUI::slotSessionSavingFinished);
        connect(saver, &CqvXMLSaver::signalSavingFinished, thread, &QThread::quit);
        connect(saver, &CqvXMLSaver::signalSavingFinished, saver, &QObject::deleteLater);
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        mXmlThreads.append(QPointer<QThread>(thread));
        mSessionSaverRunning = true;
        thread->start(QThread::InheritPriority);
        return true;
    }
    saver->slotStartSaving();
    const bool success = saver->isSuccess();
    delete saver;
    return success;
}

void CqvPreviewUI::finishJobSaving(bool success)
{
    CqvGlobalFrameList& list = frameList();
    if (success) {
        fillJobMenu();
    } else if (mXmlWorkGoesOn) {
        showMessageBox(getDialogParent(), tr("Failure"), tr("Job file could not be saved"), QString(),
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

void CqvPreviewUI::slotSessionSavingFinished(bool success)
{
    mSessionSaverRunning = false;
    finishJobSaving(success);
    mXmlWorkGoesOn = false;
    // What waited for the save runs only when the job is safe: a failed or cancelled save keeps
    // the job that would otherwise be lost.
    if (!success) {
        mNewSetPending = false;
        mPendingSessionNames.clear();
        return;
    }
    if (mNewSetPending) {
        mNewSetPending = false;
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

void CqvPreviewUI::clearJobAndPreview()
{
    CqvGlobalFrameList& list = frameList();
    for (int i = list.sourceCount() - 1; i >= 0; --i) list.removeSource(i);
    if (CqvPreviewArea* area = previewArea()) area->resetToDefaultScanFrames();
}

void CqvPreviewUI::slotLoadSessionHDRAction()
{
    const QString name = jobNameOf(qobject_cast<QAction*>(sender()));
    mPendingSessionNames = QStringList {name};
    if (frameList().sourceCount() > 0
        && showQuestionBox(getDialogParent(), tr("Save current Job?"), tr("Do you want to save current Job?"), QString(),
            tr("Yes"), tr("No"), QString())) {
        frameList().setSessionName(QString());
        slotSaveSessionHDR(true);
        // The load follows the save; a save that did not start loads nothing.
        if (!mSessionSaverRunning) mPendingSessionNames.clear();
        return;
    }
    clearJobAndPreview();
    if (!name.isEmpty()) loadJobFile(name);
}

void CqvPreviewUI::loadJobFile(const QString& name)
{
    mXmlWorkGoesOn = true;
    frameList().takeJobNameAsSessionName();
    frameList().setCurrentJobName(name);
    if (CqvPreviewManager* manager = previewManager()) manager->clearJobMgrProcessingState();
    setBusyCursor();
    if (mJobManagerUI) {
        mJobManagerUI->updateJobNameDisplay();
        mJobManagerUI->beginJobLoading();
    }
    startJobFileLoader(name);
}

void CqvPreviewUI::loadNextJobFile(const QString& name)
{
    frameList().setCurrentJobName(name);
    if (CqvPreviewManager* manager = previewManager()) manager->clearJobMgrProcessingState();
    setBusyCursor();
    if (mJobManagerUI) mJobManagerUI->beginJobLoading();
    startJobFileLoader(name);
}

void CqvPreviewUI::slotLoadMultipleSessions()
{
    const CqvGlobalFrameList& list = frameList();
    const QStringList preselection = list.hasSeveralJobs() ? list.jobNames() : QStringList(list.currentJobName());
    CqvSessionLoadDialog dialog(preselection, options().getOrderedSessions(), mMainFloater);
    if (dialog.exec() == QDialog::Accepted) loadMultipleJobs(dialog.checkedJobNames());
    if (dialog.jobsDeleted()) fillJobMenu();
    if (dialog.isOrderChanged()) options().setOrderedSessions(dialog.allJobFileNames());
}

void CqvPreviewUI::loadMultipleJobs(const QStringList& names)
{
    if (names.isEmpty()) return;
    mPendingSessionNames = names;
    if (frameList().sourceCount() > 0) {
        if (showQuestionBox(getDialogParent(), tr("Save current Job?"), tr("Do you want to save current Job?"), QString(),
                tr("Yes"), tr("No"), QString())) {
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

void CqvPreviewUI::loadJobFileList()
{
    if (mPendingSessionNames.isEmpty()) return;
    CqvGlobalFrameList& list = frameList();
    clearJobAndPreview();
    for (const QString& name : qAsConst(mPendingSessionNames)) list.addJobName(name);
    if (mJobManagerUI) mJobManagerUI->resetJobNames();
    mXmlWorkGoesOn = true;
    options().setLoadingFromFile(true);
    list.setCurrentJobName(mPendingSessionNames.first());
    if (CqvPreviewManager* manager = previewManager()) manager->clearJobMgrProcessingState();
    setBusyCursor();
    if (mJobManagerUI) mJobManagerUI->beginJobLoading();
    startJobFileLoader(mPendingSessionNames.first());
}

void CqvPreviewUI::startJobFileLoader(const QString& name)
{
    auto* loader = new CqvXMLSessionLoader(name, &mXmlWorkGoesOn);
    auto* thread = new QThread;
    loader->moveToThread(thread);
    connect(thread, &QThread::started, loader, &CqvXMLLoader::slotStartLoading);
    connect(loader, &CqvXMLLoader::signalXMLFileReadingFinished, this, &CqvPreviewUI::slotSessionXMLFileReadingFinished);
    connect(loader, &CqvXMLSessionLoader::signalNewScanFrameData, this,
        qOverload<CqvXmlElement, QImage, CqvParameterSet>(&CqvPreviewUI::slotCreateNewScanFrame));
    connect(loader, &CqvXMLSessionLoader::signalNoMoreScanFrameData, this, &CqvPreviewUI::slotSessionLoadingFinished);
    // A damaged job file is told once its load is over, when the frames that could be read are
    // in the job. Both signals come from the loader's thread, in this order; a stopped load
    // (a cancel, the window going away) tells nothing.
    auto damage = std::make_shared<QString>();
    connect(loader, &CqvXMLSessionLoader::signalJobFileDamaged, this, [damage](const QString& job, int framesRead) {
        *damage = tr("The Job file of %1 is damaged or incomplete. What could be read was loaded: %2 frames.")
                      .arg(job)
                      .arg(framesRead);
    });
    connect(loader, &CqvXMLSessionLoader::signalNoMoreScanFrameData, this, [this, damage] {
        if (!damage->isEmpty())
            showMessageBox(getDialogParent(), tr("Warning"), *damage, QString(), QString::fromLatin1(kWarningIconPath));
    });
    connect(this, &CqvPreviewUI::signalCreateNextScanFrame, loader, &CqvXMLLoader::slotCreateNextScanFrame);
    connect(loader, &CqvXMLLoader::signalLoadingFinished, thread, &QThread::quit);
    connect(loader, &CqvXMLLoader::signalLoadingFinished, loader, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    mXmlThreads.append(QPointer<QThread>(thread));
    thread->start(QThread::InheritPriority);
}

void CqvPreviewUI::slotSessionXMLFileReadingFinished(int nrScanFrames)
{
    if (mJobManagerUI) mJobManagerUI->beginImageLoading(nrScanFrames);
}

void CqvPreviewUI::slotCreateNewScanFrame(CqvXmlElement scanFrameXML, QImage thumbnail, CqvParameterSet iptcData)
{
    frameList().addLoadedSessionFrame(scanFrameXML, thumbnail, iptcData);
    emit signalCreateNextScanFrame();
}

void CqvPreviewUI::slotSessionLoadingFinished(QList<SqvSourceInfo> sources)
{
    CqvGlobalFrameList& list = frameList();
    // A cancel stops the whole chain: the jobs not yet read leave the loaded names.
    if (!mXmlWorkGoesOn && mPendingSessionNames.size() > 1) {
        for (int i = 1; i < mPendingSessionNames.size(); ++i) list.removeJobName(mPendingSessionNames.at(i));
        mPendingSessionNames = QStringList {mPendingSessionNames.first()};
    }
    if (mPendingSessionNames.isEmpty()) mXmlWorkGoesOn = false;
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
    mXmlWorkGoesOn = false;
    options().setLoadingFromFile(false);
    list.selectFirstJob();
    if (mJobManagerUI) mJobManagerUI->updateJobNameDisplay();
}

void CqvPreviewUI::slotXMLLoadingOrSavingCanceled()
{
    options().setLoadingFromFile(false);
    mXmlWorkGoesOn = false;
}

// ---- delete ----

void CqvPreviewUI::slotDeleteSessionHDRAction(QAction* action)
{
    if (!action) return;
    CqvGlobalFrameList& list = frameList();
    const QString name = jobNameOf(action);
    const auto makeCurrentJobUntitled = [this, &list] {
        list.renameCurrentJob(kUntitled);
        if (mJobManagerUI) mJobManagerUI->updateJobNameDisplay();
    };
    if (name == QLatin1String(kDeleteAllJobs)) {
        if (showQuestionBox(getDialogParent(), tr("Delete ALL jobs?"), tr("Do you really want to delete ALL saved jobs?"),
                QString(), tr("Yes"), tr("No"), QString())) {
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
    } else if (showQuestionBox(getDialogParent(), tr("Delete Job?"),
                   tr("Do you really want to delete this Job?") + QStringLiteral(" (<b>") + name.toHtmlEscaped()
                       + QStringLiteral("</b>)"),
                   QString(), tr("Yes"), tr("No"), QString())) {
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

void CqvPreviewUI::askToSaveJobBeforeExit()
{
    if (!options().getAutoSaveCurrentJob() || frameList().sourceCount() == 0) return;
    bool never = false;
    const bool save = showQuestionBox(getDialogParent(), tr("Save current Job?"),
        tr("Do you want to save current Job before exiting?"), QString(), tr("Yes"), tr("No"), tr("Never"), &never);
    // The program is ending: the job is written now, not by a worker that would outlive the
    // window.
    if (save)
        slotSaveSessionHDR(false);
    else if (never)
        options().setAutoSaveCurrentJob(false);
}

void CqvPreviewUI::dropExitQuestion()
{
    if (!mMainFloater) return;
    delete mMainFloater->findChild<QObject*>(QLatin1String(kExitQuestionName), Qt::FindDirectChildrenOnly);
}

void CqvPreviewUI::stopXmlWorkers()
{
    // The workers hold the address of the flag: none may outlive the window. A loader waits for
    // the next request, so it gets one to see the cleared flag.
    mXmlWorkGoesOn = false;
    emit signalCreateNextScanFrame();
    for (const QPointer<QThread>& thread : qAsConst(mXmlThreads)) {
        while (thread && !thread->isFinished()) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (thread) thread->wait(10);
        }
    }
    mXmlThreads.clear();
}

// ---- the job manager ----

void CqvPreviewUI::slotShowJobs(bool checked)
{
    mUi.actionShow_Jobs_MenuBar->setChecked(checked);
    mUi.actionShow_Jobs->setChecked(checked);
    mUi.actionShow_Jobs_ZRX->setChecked(false);
    if (!checked || mJobManagerUI) return;
    if (!mMainFloater) {
        qvDebug("CqvPreviewUI::slotShowJobs : no main window for the job manager");
        return;
    }
    CqvPreviewArea* area = previewArea();
    CqvPreviewManager* manager = previewManager();
    const bool imageFiles = NqvSystem::isImageFileMode();
    mJobManagerUI = new CqvJobManagerUI(area, mMainFloater, mUi.actionShow_Jobs->icon());
    CqvJobManagerUI* jobs = mJobManagerUI;
    CqvNonDockableDockWidget* dock = jobs->getDock();
    if (dock) connect(dock, &CqvBaseDockWidget::signalIsClosing, this, &CqvPreviewUI::slotCloseJobManagerDW);
    connect(jobs, &CqvJobManagerUI::signalRunJobs, this, &CqvPreviewUI::slotRunJobs);
    connect(jobs, &CqvJobManagerUI::signalResetAllFrames, this, &CqvPreviewUI::slotResetAllFramesFromJobMgr);
    connect(jobs, &CqvJobManagerUI::signalCancelFileAction, this, &CqvPreviewUI::slotXMLLoadingOrSavingCanceled);
    connect(this, &CqvPreviewUI::signalSetProcess, jobs, &CqvJobManagerUI::slotSetProcess);
    if (area) connect(area, &CqvPreviewArea::signalZRXClosed, jobs, &CqvJobManagerUI::slotZRXClosed, Qt::QueuedConnection);
    connect(jobs, &CqvJobManagerUI::signalCloseZRX, this, &CqvPreviewUI::slotCloseZRX);
    QAction* save = imageFiles ? mUi.actionSaveSession : mUi.actionFrameSaveSetJobMgr;
    QAction* create = imageFiles ? mUi.actionNewSession : mUi.actionFrameNewSetJobMgr;
    connect(jobs, &CqvJobManagerUI::signalSaveJob, save, &QAction::trigger);
    connect(jobs, &CqvJobManagerUI::signalNewJob, create, &QAction::trigger);
    if (manager) {
        connect(jobs, &CqvJobManagerUI::signalCancelScan, manager, &CqvPreviewManager::slotJobMgrProcessingStopped);
        connect(jobs, &CqvJobManagerUI::signalPauseJobs, manager, &CqvPreviewManager::slotJobMgrProcessingPaused);
        connect(jobs, &CqvJobManagerUI::signalCurrentImageClosed, manager, &CqvPreviewManager::slotSavePreviewAreaPrefs);
    }
    connect(jobs, &CqvJobManagerUI::signalURLsDropped, this, &CqvPreviewUI::slotOpenURLlistHDR);
    if (dock) {
        mMainFloater->addDockWidget(dock);
        if (area) area->getDialogList().registerDockWidget(QStringLiteral("JobManager"), dock);
        dock->show();
        // Opened over the light table (its pictures are opened into the job): the tool area that
        // the light table disabled is enabled for it; the other panels in it stay disabled.
        if (CqvLightTableLink::isShown())
            for (QWidget* holder : jobManagerHolders(dock)) holder->setEnabled(true);
    }
    giveJobMenusToJobManager();
    if (dock) {
        dock->setGeometry(windowGeometry("JobManager", kJobManagerDefaultSize));
        dock->setRestoreSize(windowSize("JobManagerRestore"));
    }
    jobs->setEditingLocked(mScannerOperationRunning);
    if (jobs->getSelectedRows().isEmpty() && area) jobs->slotFrontFrameChanged(area->getFrontFrameIndex());
}

void CqvPreviewUI::slotCloseJobManagerDW(QString, int)
{
    if (!mJobManagerUI || !mJobManagerUI->getDock()) return;
    CqvNonDockableDockWidget* dock = mJobManagerUI->getDock();
    storeWindowGeometry("JobManager", dock->geometry());
    if (mWindowGeometries) mWindowGeometries->setSize("JobManagerRestore", dock->getRestoreSize());
    // The dock may be in its own close event: the job manager, which deletes it, goes later.
    mJobManagerUI->deleteLater();
    mJobManagerUI = nullptr;
    if (CqvPreviewArea* area = previewArea()) area->getDialogList().removeDockEntry(QStringLiteral("JobManager"));
    for (QAction* action : {mUi.actionShow_Jobs_MenuBar, mUi.actionShow_Jobs, mUi.actionShow_Jobs_ZRX})
        action->setChecked(false);
}

void CqvPreviewUI::slotRunJobs()
{
    CqvPreviewManager* manager = previewManager();
    if (!manager) return;
    if (NqvSystem::isImageFileMode()) {
        mUi.actionZRX->setEnabled(false);
        manager->slotProcessVarnel(mUi.actionScanStartBatch, true);
    } else {
        manager->slotProcess(mUi.actionScanStartBatch, true);
    }
}

void CqvPreviewUI::slotUpdateJobManagerProgress()
{
    if (mJobManagerUI) mJobManagerUI->advanceJobFileProgress();
}

void CqvPreviewUI::slotJobsFinished()
{
    ++mJobsFinishedCount;
    setBusy(false);
    const bool imageFiles = NqvSystem::isImageFileMode();
    CqvPreviewManager* manager = previewManager();
    if (sender() && sender()->objectName() == QLatin1String("statusWidget")) {
        options().setRunImageCount(0);
        if (!options().getMultiImageScanner() && mJobManagerUI) mJobManagerUI->setRunState(false);
        adaptForRunningOperation(false, imageFiles);
        if (imageFiles) {
            if (mJobManagerUI) mJobManagerUI->slotCancel();
            if (manager) manager->disconnectBatchSignals();
        }
        cancelArmedWebExport();
        return;
    }
    if (!imageFiles && manager && manager->getLastProcessMode() != 1) {
        CqvAudioPlayer::instance().setSoundFile(options().getPhononFinalSound());
    }
    if (!imageFiles && (!options().getMultiImageScanner() || !options().getAutoFrameADF())) {
        setProcessingState(0);
        if (mJobManagerUI) mJobManagerUI->setRunState(false);
    }
    // A single run of an image file is over with its jobs; a file-by-file batch (state 2) goes
    // on with its next file and ends through the preview manager.
    if (imageFiles && mProcessingState == 1) setProcessingState(0);
    // Recomputed from the cleared state: with the run still marked, the mode buttons, the frame
    // menu and the job manager would stay grey after the scan.
    adaptForRunningOperation(false, false);
    if (!mUi.actionPaginor->isEnabled()) mUi.actionPaginor->setEnabled(true);
}

void CqvPreviewUI::slotSavingNotFinished()
{
    if (CqvPreviewArea* area = previewArea()) area->setSavingPending(true);
}

void CqvPreviewUI::slotSavingFinished()
{
    ++mSavingFinishedCount;
    if (CqvPreviewArea* area = previewArea()) area->setSavingPending(false);
    uploadSavedWebExport();
}

void CqvPreviewUI::slotBatchProcessSavingCanceled()
{
    slotProcessingFinished();
}

void CqvPreviewUI::slotProcessingFinished()
{
    setProcessingState(0);
    if (CqvPreviewArea* area = previewArea()) area->setSavingPending(false);
}

void CqvPreviewUI::slotResetAllFramesFromJobMgr()
{
    if (!mJobManagerUI) return;
    mJobManagerUI->resetEntries();
    mDocks->restoreAllFrameDialogs();
    CqvPreviewArea* area = previewArea();
    // The front frame is let go and taken again, so that everything following it sees its reset.
    if (area && area->getFrontFrame()) {
        area->disconnectFrontFrame();
        area->connectFrontFrame(false);
    }
}

// ---- restore at start and the window geometries ----

void CqvPreviewUI::restoreWindowState()
{
    if (mDocumentWindow) mDocumentWindow->show();
    if (mMainFloater) {
        // The question comes while the window closes, when the user can still answer it and a
        // "Yes" can still write the job.
        if (!mMainFloater->findChild<QObject*>(QLatin1String(kExitQuestionName), Qt::FindDirectChildrenOnly))
            mMainFloater->installEventFilter(new CqvExitQuestion([this] { askToSaveJobBeforeExit(); }, mMainFloater));
        mJobManagerOpenAtClose.reset();
        connect(mMainFloater, &CqvMainFloater::signalClose, this, &CqvPreviewUI::keepJobManagerStateAtClose,
            Qt::UniqueConnection);
        mMainFloater->show();
    }
    restorePreviewUIPreferences();
}

void CqvPreviewUI::restorePreviewUIPreferences()
{
    const CqvParameterSet set = CqvSingleton<CqvPreferences>::instance().readGroup("PreviewUI");
    CqvQString wasOpen;
    set.getValue("WasJobManagerOpen", wasOpen);
    if (wasOpen.toQString().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty) == QLatin1String("TRUE"))
        slotShowJobs(true);
    if (!mDocumentWindow) return;
    CqvQString colour;
    int mode = 0;
    set.getValue("UserBackgroundColor", colour);
    set.getValue("BackgroundColorMode", mode);
    if (auto* preview = mDocumentWindow->findChild<CqvPreviewWidget*>(QStringLiteral("document_preview_WDG")))
        preview->setBackgroundColorSettings(colour.toQString(), mode);
}

QRect CqvPreviewUI::windowGeometry(const std::string& windowId, const QSize& defaultSize) const
{
    QPoint position;
    QSize size;
    if (mWindowGeometries && mWindowGeometries->findPosition(windowId, &position)
        && mWindowGeometries->findSize(windowId, &size)) {
        QRect rect(position, size);
        fitRectOntoScreen(rect, true);
        // A corner on the screen is not enough: a window left at the edge, or on a screen since
        // made smaller, comes back wholly on it.
        keepRectOnScreen(rect);
        return rect;
    }
    return centredRectOnScreen(defaultSize.width(), defaultSize.height());
}

QSize CqvPreviewUI::windowSize(const std::string& windowId) const
{
    QSize size(0, 0);
    if (mWindowGeometries && mWindowGeometries->findSize(windowId, &size)) return size;
    return QSize(0, 0);
}

void CqvPreviewUI::storeWindowGeometry(const std::string& windowId, const QRect& rect)
{
    if (!mWindowGeometries) return;
    mWindowGeometries->setPosition(windowId, rect.topLeft());
    mWindowGeometries->setSize(windowId, rect.size());
}
