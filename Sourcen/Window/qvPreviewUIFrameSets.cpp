// Frame sets and frame settings of the scanning window: saving, loading and deleting the stored
// names on worker threads, a new frame set, resetting the current frame, copying its settings to
// the other frames and exporting its processing as a preset of the colour server's hot folders.
#include "Window/qvPreviewUIFrameSets.h"

#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIJobs.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIDocks.h"

#include "Base/qvLogFile.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvProcessList.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvTaskControl.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvFileNameValidator.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Window/qvJobManagerUI.h"
#include "Jobs/qvXMLFrameSettingLoader.h"
#include "Jobs/qvXMLFrameSettingsSaver.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Preview/Display/qvDensitometer.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Render/qvCursors.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"
#include "Scan/qvScanFrameUndo.h"
#include "Scan/qvXmlFrameSettings.h"
#include "Widgets/qvInputDialog.h"
#include "Window/qvApplicationClientConnector.h"
#include "Window/qvDocumentWindow.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

#include <vector>

namespace
{
const QString kUntitled = QStringLiteral("Untitled");
// The named cursor shown while a worker runs.
constexpr int kBusyCursor = 37;

CqvGlobalFrameList& frameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Image-file mode or a scanner that delivers several images: the copy also reaches the job list.
bool copiesReachJobList()
{
    return NqvSystem::isImageFileMode() || options().hasMultiImageSource();
}
} // namespace

CqvPreviewUIFrameSets::CqvPreviewUIFrameSets(CqvPreviewUI& ui) : mUI(ui) { }

CqvPreviewUIFrameSets::~CqvPreviewUIFrameSets() = default;

QAction* CqvPreviewUIFrameSets::findActionByText(const QString& text, QWidget* menu)
{
    if (!menu) return nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == text) return action;
    return nullptr;
}

bool CqvPreviewUIFrameSets::isValidSettingName(const QString& name)
{
    static const QRegularExpression rule(QStringLiteral("^[A-Za-z0-9_]+$"));
    return rule.match(name).hasMatch();
}

void CqvPreviewUIFrameSets::removeNamedEntry(const QString& name, std::initializer_list<QMenu*> menus)
{
    for (QMenu* menu : menus) {
        if (!menu) continue;
        // Every entry of the name goes: the stored document loses all of them at once. The
        // action may be the one whose trigger is being delivered, so it is deleted later.
        while (QAction* action = findActionByText(name, menu)) {
            menu->removeAction(action);
            action->deleteLater();
        }
        menu->setEnabled(!menu->actions().isEmpty());
    }
}

void CqvPreviewUIFrameSets::closeFrameDocksForReplacement()
{
    CqvScanFrame* frame = mUI.getFrontFrame();
    if (!frame) return;
    const QStringList kept {QStringLiteral("Picture settings"), QStringLiteral("Tonaquist")};
    // Collected first: closing takes the dock out of the list being read.
    QList<QWidget*> closing;
    for (const QString& name : frame->getDockWidgetContainer().getOpenDialogNames())
        if (!kept.contains(name))
            if (auto* dock = qobject_cast<QWidget*>(frame->getDockWidget(name))) closing.append(dock);
    for (QWidget* dock : closing) dock->close();
}

void CqvPreviewUI::startWorkerThread(QObject* worker, const char* startSlot, const char* finishedSignal)
{
    auto* thread = new QThread;
    worker->moveToThread(thread);
    connect(thread, SIGNAL(started()), worker, startSlot);
    connect(worker, finishedSignal, thread, SLOT(quit()));
    connect(worker, finishedSignal, worker, SLOT(deleteLater()));
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The window waits for these threads before it goes: the workers hold its flag's address
    // and a frame-set saver reads the window's frames.
    jobs().trackWorkerThread(thread);
    thread->start(QThread::InheritPriority);
}

// ---- naming and saving ----

bool CqvPreviewUIFrameSets::askSettingName(
    bool isSet, QString& name, bool& existed, bool askOverwrite, bool isFrameSet)
{
    QString title, label, overwrite;
    if (isSet && isFrameSet) {
        title = CqvPreviewUI::tr("Save current frame set", "Title of save current frame set");
        label = CqvPreviewUI::tr("Frame set title:", "Save frame set label");
        overwrite = CqvPreviewUI::tr("A frame set with this name does already exist. Overwrite?");
    } else if (isSet) {
        title = CqvPreviewUI::tr("Save current Job", "Title of save current Job");
        label = CqvPreviewUI::tr("Please enter a name for the current Job:", "Save Job label");
        overwrite = CqvPreviewUI::tr("A Job with this name does already exist. Overwrite?");
    } else {
        title = CqvPreviewUI::tr("Save current frame settings", "Title of save current frame setting");
        label = CqvPreviewUI::tr("Frame setting title:", "Save frame settings label");
        overwrite = CqvPreviewUI::tr("Frame settings with this name do already exist. Overwrite?");
    }
    for (;;) {
        QStringList existing;
        if (QMenu* menu = isSet ? mUI.menus().getLoadFrameSetMenu() : mUI.menus().getLoadFrameSettingsMenu())
            for (const QAction* action : menu->actions()) existing << action->text();
        if (name.isEmpty()) {
            CqvInputDialog dialog(title, label);
            setEditableComboItems(&dialog, QStringList(QString()) + existing);
            if (dialog.exec() != QDialog::Accepted) return false;
            name = dialog.textValue();
            if (name.isEmpty()) continue;
        }
        existed = false;
        if (existing.contains(name)) {
            if (askOverwrite
                && !showQuestionBox(nullptr, CqvPreviewUI::tr("Question"), overwrite, QString(),
                    CqvPreviewUI::tr("Yes"), CqvPreviewUI::tr("No"), QString()))
                return false;
            existed = true;
        }
        // The rule holds for new names; a stored name from an older file stays usable as it is.
        if (!existed && !isValidSettingName(name)) {
            showMessageBox(nullptr, QString(),
                CqvPreviewUI::tr("This is not a valid name.\nPlease use only A-Z, a-z, 0-9 and _."),
                QString(), QLatin1String(kWarningIconPath));
            name.clear();
            continue;
        }
        return true;
    }
}

CqvScanFrame* CqvPreviewUIFrameSets::createReducedScanFrameForSettingsSaving()
{
    CqvScanFrame* current = mUI.getFrontFrame();
    if (!current) return nullptr;
    if (!current->getControl()) {
        qvDebug("CqvPreviewUI::createReducedScanFrameForSettingsSaving: Could not get process and filter list!");
        auto* bare = new CqvScanFrame(*current, false);
        bare->setParent(nullptr);
        bare->setPreviewArea(nullptr);
        return bare;
    }
    // The copy holds the current frame's lists and black list on a control of its own and
    // belongs to no preview area; the saver deletes it on its own thread, so it has no parent.
    CqvScanFrame* reduced = CqvScanFrame::createCopy(*current, false);
    reduced->setParent(nullptr);
    if (!reduced->getControl())
        qvDebug("CqvPreviewUI::createReducedScanFrameForSettingsSaving : Error: Could not set process and filter list!");
    else
        reduced->filters().removeFiltersInactive();
    return reduced;
}

void CqvPreviewUIFrameSets::saveFrameSettings(
    bool isSet, bool isNew, bool askOverwrite, QString name, bool isFrameSet)
{
    bool existed = false;
    if (!askSettingName(isSet, name, existed, askOverwrite, isFrameSet)) return;
    QApplication::setOverrideCursor(getCursor(kBusyCursor, 0));
    const bool imageFiles = NqvSystem::isImageFileMode();
    if (!imageFiles && isSet && mUI.getJobManagerUI()) mUI.getJobManagerUI()->beginJobSaving();

    QList<CqvScanFrame*> frames;
    if (!isSet) {
        if (CqvScanFrame* reduced = createReducedScanFrameForSettingsSaving()) frames << reduced;
    } else if (CqvPreviewArea* area = mUI.getPreviewArea()) {
        for (int i = 0; i < int(area->getScanFrameCount()); ++i)
            if (CqvScanFrame* frame = area->getScanFrame(i)) frames << frame;
    }
    if (!existed) {
        const std::vector<QMenu*> menus = isSet
            ? std::vector<QMenu*> {mUI.menus().getLoadFrameSetMenu(), mUI.menus().getDeleteFrameSetMenu(),
                mUI.menus().getLoadJobMenu(), mUI.menus().getDeleteJobMenu()}
            : std::vector<QMenu*> {
                mUI.menus().getLoadFrameSettingsMenu(), mUI.menus().getDeleteFrameSettingsMenu()};
        for (QMenu* menu : menus) {
            if (!menu) continue;
            menu->addAction(name);
            menu->setEnabled(true);
        }
    }
    mUI.xmlWorkFlag() = true;
    // Only a name this save added to the menus counts as new: a failed save of an existing
    // name must not take that name's entries out of the menus.
    auto* saver
        = new CqvXMLFrameSettingsSaver(isSet, name, &mUI.xmlWorkFlag(), existed, frames, isNew && !existed);
    connect(saver, &CqvXMLFrameSettingsSaver::signalSavingSuccess, this,
        &CqvPreviewUIFrameSets::slotFrameSettingSavingFinished);
    mUI.startWorkerThread(saver, SLOT(slotStartSaving()), SIGNAL(signalSavingFinished()));
}

void CqvPreviewUIFrameSets::saveFrameSetNamed(QString name, bool isFrameSet)
{
    const bool asked = name == kUntitled;
    if (asked) name.clear();
    saveFrameSettings(true, asked, asked, name, isFrameSet);
}

void CqvPreviewUIFrameSets::slotSaveFrameSettings()
{
    // Without a current frame there are no settings to store.
    if (!mUI.getFrontFrame()) return;
    saveFrameSettings(false, true, true, QString(), false);
}

void CqvPreviewUIFrameSets::slotSaveFrameSet()
{
    const bool isFrameSet = sender() == mUI.ui().actionFrameSaveSet;
    const QString name = NqvSystem::isImageFileMode() ? kUntitled : frameList().currentJobName();
    saveFrameSetNamed(name, isFrameSet);
}

void CqvPreviewUIFrameSets::slotSaveFrameSetAs()
{
    saveFrameSetNamed(kUntitled, sender() == mUI.ui().actionFrameSaveSetAs);
}

void CqvPreviewUIFrameSets::slotFrameSettingSavingFinished(
    bool success, bool isFrameSetSaver, bool isFrameSettingNew, QString settingName)
{
    const bool cancelled = !mUI.isXmlWorkGoingOn();
    if (!NqvSystem::isImageFileMode() && !cancelled && success && isFrameSetSaver)
        frameList().renameCurrentJob(settingName);
    if ((cancelled || !success) && isFrameSettingNew) {
        if (isFrameSetSaver)
            removeNamedEntry(settingName,
                {mUI.menus().getLoadFrameSetMenu(), mUI.menus().getLoadJobMenu(),
                    mUI.menus().getDeleteFrameSetMenu(), mUI.menus().getDeleteJobMenu()});
        else
            removeNamedEntry(settingName,
                {mUI.menus().getLoadFrameSettingsMenu(), mUI.menus().getDeleteFrameSettingsMenu()});
    }
    if (mUI.getJobManagerUI()) {
        mUI.getJobManagerUI()->endJobFileAction();
        if (isFrameSettingNew) {
            mUI.getJobManagerUI()->updateJobNameDisplay();
            mUI.getJobManagerUI()->setJobMenus(mUI.menus().getJobsMenu(), mUI.menus().getLoadJobMenu());
        }
    }
    mUI.xmlWorkFlag() = false;
    QApplication::restoreOverrideCursor();
    if (mUI.isNewSetPending()) {
        mUI.setNewSetPending(false);
        startNewFrameSet();
    }
}

// ---- loading ----

void CqvPreviewUIFrameSets::slotLoadFrameSet(QAction* action)
{
    if (!action) return;
    mUI.xmlWorkFlag() = true;
    mFrameSetLoadName = action->text();
    auto* loader = new CqvXMLFrameSettingLoader(mFrameSetLoadName, &mUI.xmlWorkFlag());
    connect(loader, &CqvXMLLoader::signalXMLFileReadingFinished, this,
        &CqvPreviewUIFrameSets::slotFrameSettingXMLFileReadingFinished);
    connect(loader, &CqvXMLFrameSettingLoader::signalNewScanFrameData, this,
        qOverload<CqvXmlElement>(&CqvPreviewUIFrameSets::slotCreateNewScanFrame));
    connect(loader, &CqvXMLLoader::signalLoadingFinished, this,
        &CqvPreviewUIFrameSets::slotFrameSettingLoadingFinished);
    connect(&mUI, &CqvPreviewUI::signalCreateNextScanFrame, loader, &CqvXMLLoader::slotCreateNextScanFrame);
    mUI.startWorkerThread(loader, SLOT(slotStartLoading()), SIGNAL(signalLoadingFinished()));
    options().setLoadingFromFile(true);
    QApplication::setOverrideCursor(getCursor(kBusyCursor, 0));
    if (mUI.getJobManagerUI()) mUI.getJobManagerUI()->beginJobLoading();
}

void CqvPreviewUIFrameSets::slotFrameSettingXMLFileReadingFinished(int nrScanFrames)
{
    CqvPreviewArea* area = mUI.getPreviewArea();
    if (nrScanFrames > 0) {
        if (qobject_cast<CqvXMLLoader*>(sender()) && !NqvSystem::isImageFileMode())
            frameList().setCurrentJobName(mFrameSetLoadName);
        if (mUI.getJobManagerUI()) mUI.getJobManagerUI()->updateJobNameDisplay();
        // The stored frames replace every frame of the preview. Each frame first lets go of its
        // filters: the masks they name stay in the mask list when the frame goes, since the
        // stored frames (a set saved from these frames) may name the same masks.
        if (area) {
            for (size_t i = 0; i < area->getScanFrameCount(); ++i) {
                CqvScanFrame* frame = area->getScanFrame(int(i));
                if (!frame) continue;
                frame->slotResetToDefaults();
                frame->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
            }
            area->deleteAllScanFrames(true);
        }
    } else if (mUI.isXmlWorkGoingOn() && area) {
        area->slotResetToDefaultScanFrames();
    }
}

void CqvPreviewUIFrameSets::slotCreateNewScanFrame(CqvXmlElement scanFrameXML)
{
    CqvPreviewArea* area = mUI.getPreviewArea();
    if (CqvScanFrame* frame = area ? createScanFrameFromXml(&scanFrameXML) : nullptr) {
        area->addScanFrame(frame, false);
        frame->slotNoOutBitmap();
        area->performTonaquistAutoOnFrontFrame();
        frame->slotRequestUpdateOutBitmap(frame->getPixelRect(true));
    }
    emit mUI.signalCreateNextScanFrame();
}

void CqvPreviewUIFrameSets::slotFrameSettingLoadingFinished()
{
    mUI.xmlWorkFlag() = false;
    // Frames made from now on are new ones again; the running workflow wizard keeps the flag.
    options().setLoadingFromFile(CqvSingleton<CqvRWSOptions>::instance().isActive());
    if (CqvPreviewArea* area = mUI.getPreviewArea()) mUI.docks().restoreFrameDialogs(area->getFrontFrame());
    QApplication::restoreOverrideCursor();
    if (mUI.getJobManagerUI()) {
        mUI.getJobManagerUI()->updateJobNameDisplay();
        mUI.getJobManagerUI()->endJobFileAction();
    }
}

void CqvPreviewUIFrameSets::slotLoadFrameSettings(QAction* action)
{
    CqvScanFrame* current = mUI.getFrontFrame();
    CqvPreviewArea* area = mUI.getPreviewArea();
    if (!current || !action || !area) return;
    QList<CqvScanFrame*> frames;
    CqvXmlFrameSettings document(false, nullptr);
    document.loadFrameSet(action->text(), current->getAreaInches(), frames);
    if (frames.isEmpty()) return;
    CqvScanFrame* frame = frames.first();
    closeFrameDocksForReplacement();
    area->slotDeleteFrontScanFrame();
    area->addScanFrame(frame, false);
    frame->slotRequestUpdateOutBitmap(frame->getPixelRect(true));
    area->performTonaquistAutoOnFrontFrame();
    mUI.docks().restoreFrameDialogs(frame);
}

// ---- deleting ----

void CqvPreviewUIFrameSets::removeStoredEntry(bool frameSets, const QString& name)
{
    CqvXmlFrameSettings document(frameSets, nullptr);
    if (!document.removeEntries(name)) return;
    // Written beside the old file and renamed over it: a failed write leaves the old file whole.
    const QString path = CqvXmlFrameSettings::filePath(frameSets);
    const SqvSaveStatus saved = NqvSaveFile::save(path, document.fileText().toQString().toUtf8());
    if (saved) return;
    qvDebug(QStringLiteral("CqvPreviewUI::removeStoredEntry : Error: cannot write <%1>: %2").arg(path, saved.reason));
}

void CqvPreviewUIFrameSets::slotDeleteFrameSet(QAction* action)
{
    if (!action) return;
    const QString name = action->text();
    const bool fromFrameSetMenu = sender() == mUI.menus().getDeleteFrameSetMenu();
    const QString title
        = fromFrameSetMenu ? CqvPreviewUI::tr("Delete frame set?") : CqvPreviewUI::tr("Delete Job?");
    const QString question = fromFrameSetMenu
        ? CqvPreviewUI::tr("Do you really want to delete this frame set?")
        : CqvPreviewUI::tr("Do you really want to delete this Job?");
    if (!showQuestionBox(mUI.getDocumentWindow(), title,
            question + QStringLiteral(" (<b>") + name + QStringLiteral("</b>)"), QString(),
            CqvPreviewUI::tr("Yes"), CqvPreviewUI::tr("No"), QString()))
        return;
    removeNamedEntry(name,
        {mUI.menus().getLoadFrameSetMenu(), mUI.menus().getLoadJobMenu(), mUI.menus().getDeleteFrameSetMenu(),
            mUI.menus().getDeleteJobMenu()});
    if (!NqvSystem::isImageFileMode() && mUI.getJobManagerUI())
        mUI.getJobManagerUI()->setJobMenus(mUI.menus().getJobsMenu(), mUI.menus().getLoadJobMenu());
    CqvGlobalFrameList& list = frameList();
    if (name == list.currentJobName()) {
        list.renameCurrentJob(kUntitled);
        list.setCurrentJobName(kUntitled);
        if (mUI.getJobManagerUI()) mUI.getJobManagerUI()->updateJobNameDisplay();
    }
    removeStoredEntry(true, name);
}

void CqvPreviewUIFrameSets::slotDeleteFrameSettings(QAction* action)
{
    if (!action) return;
    const QString name = action->text();
    removeNamedEntry(
        name, {mUI.menus().getLoadFrameSettingsMenu(), mUI.menus().getDeleteFrameSettingsMenu()});
    removeStoredEntry(false, name);
}

// ---- new set, reset and copy ----

void CqvPreviewUIFrameSets::slotNewFrameSet()
{
    if (frameList().currentJobName() != kUntitled) {
        const bool frameSet = sender() == mUI.ui().actionFrameNewSet;
        const QString title
            = frameSet ? CqvPreviewUI::tr("Save current frame set?") : CqvPreviewUI::tr("Save current Job?");
        const QString question = frameSet ? CqvPreviewUI::tr("Do you want to save the current frame set?")
                                          : CqvPreviewUI::tr("Do you want to save current Job?");
        if (showQuestionBox(mUI.getDocumentWindow(), title, question, QString(), CqvPreviewUI::tr("Yes"),
                CqvPreviewUI::tr("No"), QString())) {
            mUI.setNewSetPending(true);
            slotSaveFrameSet();
            // No save started (its name dialog was cancelled): the command ends, and the flag
            // must not start a new set at some later, unrelated save.
            if (!mUI.isXmlWorkGoingOn()) {
                mUI.setNewSetPending(false);
                return;
            }
        }
    }
    if (!mUI.isNewSetPending()) startNewFrameSet();
}

void CqvPreviewUIFrameSets::startNewFrameSet()
{
    frameList().setCurrentJobName(kUntitled);
    if (CqvPreviewArea* area = mUI.getPreviewArea()) area->slotResetAll();
    if (mUI.getJobManagerUI()) mUI.getJobManagerUI()->updateJobNameDisplay();
}

void CqvPreviewUIFrameSets::slotResetFrame()
{
    CqvScanFrame* frame = mUI.getFrontFrame();
    if (!frame) return;
    closeFrameDocksForReplacement();
    mUI.workflow().resetFrameFilters();
    if (CqvPreviewArea* area = mUI.getPreviewArea()) {
        area->resetAllMasks();
        area->densitometers().getDensitometer()->slotResetOutputRotationButtons();
        area->drawScanFrames(false, false);
        if (CqvScanFrame* front = area->getFrontFrame()) front->undo().clearHistory();
    }
}

void CqvPreviewUIFrameSets::slotCopyToAllFrames()
{
    CqvScanFrame* current = mUI.getFrontFrame();
    if (!current) return;
    mUI.docks().saveDockStates(current);
    CqvPreviewArea* area = mUI.getPreviewArea();
    if (area)
        for (int i = 0; i < int(area->getScanFrameCount()); ++i) {
            CqvScanFrame* frame = area->getScanFrame(i);
            if (frame && frame != current) frame->copySettingsFrom(current, SqvCopySettingsOptions(), true, false);
        }
    if (!copiesReachJobList()) return;
    CqvGlobalFrameList& list = frameList();
    SqvCopySettingsOptions jobOptions;
    // The job list's other images keep their own IPTC record and output settings.
    if (NqvSystem::isImageFileMode()) jobOptions.copyOutputSettings = false;
    // They take only the filters the current image uses; the others keep their own settings.
    const QList<int> activeKinds = current->getUsedFilterKeys();
    jobOptions.filterSelection.assign(activeKinds.begin(), activeKinds.end());
    const int currentEntry = area ? area->getGlobalFrameListIndex(current) : -3;
    for (int i = 0; i < list.entryCount(); ++i) {
        CqvScanFrame* frame = list.scanFrameOfEntry(i);
        if (!frame || frame == current || i == currentEntry) continue;
        frame->copySettingsFrom(current, jobOptions, false, false);
        list.updateEntryThumbnail(i);
    }
}

void CqvPreviewUIFrameSets::slotSetCopyActionEnabled()
{
    if (!mUI.ui().actionCopyToAllFrames) return;
    CqvPreviewArea* area = mUI.getPreviewArea();
    bool severalFrames = area && area->getScanFrameCount() > 1;
    if (!severalFrames && copiesReachJobList()) severalFrames = frameList().sourceCount() > 1;
    mUI.ui().actionCopyToAllFrames->setEnabled(severalFrames);
}

// ---- hot-folder preset ----

QFileInfo CqvPreviewUIFrameSets::askHotFolderPresetFile()
{
    for (;;) {
        CqvInputDialog dialog(CqvPreviewUI::tr("Export current frame setting as HotFolder preset",
                                  "Title of save current frame setting"),
            CqvPreviewUI::tr("HotFolder preset name:", "Save hot folder settings label"));
        dialog.setInputMode(QInputDialog::TextInput);
        // The name becomes a file name of the preset folder.
        if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setValidator(new CqvFileNameValidator(edit));
        if (dialog.exec() != QDialog::Accepted) return QFileInfo();
        const QString name = dialog.textValue();
        if (name.isEmpty()) continue;
        // A name that would not be a single file of the preset folder is refused (logged).
        const QString path = CqvXmlProcessingSettings::presetFilePath(name);
        if (path.isEmpty()) continue;
        const QFileInfo info(path);
        if (info.exists()
            && !showQuestionBox(nullptr, CqvPreviewUI::tr("Question"),
                CqvPreviewUI::tr("Kelvara settings with this name do already exist. Overwrite?"), QString(),
                CqvPreviewUI::tr("Yes"), CqvPreviewUI::tr("No"), QString()))
            continue;
        return info;
    }
}

void CqvPreviewUIFrameSets::slotSaveHotFolderSettings()
{
    const QFileInfo target = askHotFolderPresetFile();
    if (target.fileName().isEmpty()) return;
    // The new preset replaces the old file by a rename, which does not ask about the old file's
    // own protection; a file the user cannot write to is kept and reported as one that could
    // not be removed.
    if (target.exists()) {
        QFile old(target.absoluteFilePath());
        if (!old.open(QIODevice::ReadWrite | QIODevice::Append)) {
            showMessageBox(nullptr, QObject::tr("Warning"),
                CqvPreviewUI::tr("Failed to remove file", "Removing a file from local file system failed"),
                CqvPreviewUI::tr("Removing the existing file %1 failed with error message: %2")
                    .arg(target.absoluteFilePath(), old.errorString()),
                QLatin1String(kWarningIconPath));
            return;
        }
    }
    CqvScanFrame* frame = mUI.getFrontFrame();
    CqvControl* control = frame ? frame->getControl() : nullptr;
    if (!control) return;
    SqvProcessParameters parameters;
    control->getProcessListAndFilters(parameters.processList, parameters.filterList, true, false, false);
    // In image-file mode the export is offered before the colour server ever made its folder.
    QDir().mkpath(target.absolutePath());
    // The preset store leaves out the display and proof steps of colour management.
    QString name = target.fileName();
    name.chop(4);
    if (CqvXmlProcessingSettings::savePreset(name, parameters)) requestKelvaraReload();
}

void CqvPreviewUIFrameSets::requestKelvaraReload()
{
    auto* connector = new CqvApplicationClientConnector(QStringLiteral("QVKelvara"), &mUI);
    if (connector->isConnected())
        connector->sendMessage(QStringLiteral("--showAndReload"));
    else
        delete connector;
}
