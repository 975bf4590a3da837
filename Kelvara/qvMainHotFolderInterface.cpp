/*
 * Ties the main window, the hot folder controller and the stored options together. Construction
 * loads the options and the folder data first, builds the window and the tray icon over them, and
 * then registers this object with the controller; destruction takes the same links apart again. An
 * edit of a name, preset or folder path goes through relay to the one selected folder, while a
 * change of selection travels the other way, into the window's fields. The page entries of the
 * tray menu end in the window's showPage. Slots and controller calls test the window pointer,
 * since the window exists only between init and the destructor.
 */
#include "Kelvara/qvMainHotFolderInterface.h"

#include "Base/qvLogFile.h"
#include "Base/qvSaveFile.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvSvgIcon.h"
#include "Kelvara/qvFinishedHotFolderProcessTreeView.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvHotFolderSetupWizard.h"
#include "Kelvara/qvHotFolderTableView.h"
#include "Kelvara/qvMainHotFolderWindow.h"
#include "Kelvara/qvRunningHotFolderProcessTreeView.h"
#include "Render/qvCursors.h"
#include "Shell/qvFunctionsForMain.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>

CqvMainHotFolderInterface::CqvMainHotFolderInterface()
{
    init();
}

CqvMainHotFolderInterface::~CqvMainHotFolderInterface()
{
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    // The registration is cleared only while it still points here, so another interface registered
    // in the meantime stays in place.
    if (controller.interface() == this) controller.setInterface(nullptr);
    // init handed out a lambda that captures this object. Emptying the reporter before the window
    // goes keeps a late save failure from reading a destroyed object.
    NqvSaveFile::setFailureReporter({});
    if (mTrayIcon) mTrayIcon->hide();
    // The wizard is built over the main window, so it has to go before it.
    delete mSetupWizard;
    mSetupWizard = nullptr;
    // mMainWindow is still set while this delete runs; the window's own destructor cuts its
    // children off from this object, so no header signal comes back here.
    delete mMainWindow;
    mMainWindow = nullptr;
    // A tray icon does not own its context menu, so the menu needs a delete of its own.
    delete mTrayIcon;
    delete mTrayMenu;
}

void CqvMainHotFolderInterface::init()
{
    // A second run would make a second window and tray icon; the flag is set at the very end of
    // the first.
    if (mInitialised) return;
    mAttributesChanged = false;
    // The program's settings store opened damaged (at the latest when the language was read):
    // the user hears of it once, as in the scanning program, before the window comes up.
    tellOfResetSettings();
    // Failures are shown once the event loop runs, by then over the window made below.
    registerSaveFailureBox([this] { return static_cast<QWidget*>(mMainWindow); });
    // Loaded before the window is built, because its constructor already reads the stored page,
    // header layouts and thumbnail height.
    CqvHotFolderOptions& options = CqvHotFolderOptions::instance();
    options.load();
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    // The folders and jobs come before the window too, whose set-up restores the expanded folders
    // of the finished tree.
    controller.loadHotFolders();
    controller.loadFinishedJobs();
    // The window connects its signals to this object inside its constructor. Until that returns
    // mMainWindow is null, so header signals raised during the build pass the null tests in the
    // slots below and store nothing.
    mMainWindow = new CqvMainHotFolderWindow(this);
    mTrayIcon = new QSystemTrayIcon(
        QIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/hotfolder_app.png")).pixmap(16, 16, QIcon::Normal, QIcon::Off)));
    connect(mTrayIcon, &QSystemTrayIcon::activated, this, &CqvMainHotFolderInterface::slotSystemTrayIconActivated);
    // Needs both the window, for the page labels, and the tray icon; without either it returns
    // with no menu made.
    setupTrayMenu();
    if (QSystemTrayIcon::isSystemTrayAvailable())
        mTrayIcon->setVisible(true);
    else
        qvDebug("CqvMainHotFolderInterface::init: no system tray on this desktop; the window stays the way in.");
    // Registered once the window exists, so that calls from the controller find something to act
    // on.
    controller.setInterface(this);
    options.setMainWindowVisible(true);
    mMainWindow->showNormal();
    mMainWindow->raise();
    mInitialised = true;
}

void CqvMainHotFolderInterface::setupTrayMenu()
{
    if (!mTrayIcon || !mMainWindow) return;
    // Label i belongs to page i of the window's stack, 0 to 3. value() gives an empty text when
    // the list is shorter, instead of failing.
    const QStringList labels = mMainWindow->pageLabels();
    auto* menu = new QMenu;
    const auto add = [menu](const QIcon& icon, const QString& text, auto slot, CqvMainHotFolderInterface* self) {
        QAction* action = menu->addAction(icon, text);
        connect(action, &QAction::triggered, self, slot);
    };
    // Vector icons are rendered in device pixels: a ratio of 1.5 turns 16 into 24.
    const int side = int(16 * getDevicePixelRatio(0));
    const auto svg = [side](const char* file) { return NqvSvgIcon::createIcon(QSize(side, side), QString::fromLatin1(file)); };
    add(svg(":/QV8_items/Buttons/administration.svg"), labels.value(0), &CqvMainHotFolderInterface::slotShowAdministrationTab, this);
    add(svg(":/QV8_items/Buttons/processing.svg"), labels.value(1), &CqvMainHotFolderInterface::slotShowProcessingTab, this);
    add(svg(":/QV8_items/Buttons/processed.svg"), labels.value(2), &CqvMainHotFolderInterface::slotShowProcessedTab, this);
    add(QIcon(QPixmap(QStringLiteral(":/QV8_items/Buttons/preferences.png"))
                  .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::FastTransformation)),
        labels.value(3), &CqvMainHotFolderInterface::slotShowPreferencesTab, this);
    menu->addSeparator();
    const int quitSide = int(14 * getDevicePixelRatio(0));
    add(NqvSvgIcon::createIcon(QSize(quitSide, quitSide), QStringLiteral(":/QV8_items/Buttons/close_gray.svg")),
        tr("Quit"), &CqvMainHotFolderInterface::slotQuit, this);
    // The new menu is installed before the old one is deleted, so the icon does not refer to a
    // deleted menu. On the first call mTrayMenu is null and the delete does nothing.
    mTrayIcon->setContextMenu(menu);
    delete mTrayMenu;
    mTrayMenu = menu;
}

// ---- header states ----

void CqvMainHotFolderInterface::slotHotFolderTableViewSettingsChanged()
{
    // saveState packs column order, widths and sort indicator into one byte array, which the
    // window feeds back to the header at the next start. The two slots below do the same for the
    // trees.
    if (mMainWindow && mMainWindow->hotFolderTable())
        CqvHotFolderOptions::instance().setHotFolderListViewSettings(
            mMainWindow->hotFolderTable()->horizontalHeader()->saveState());
}

void CqvMainHotFolderInterface::slotHotFolderProcessingTreeViewSettingsChanged()
{
    if (mMainWindow && mMainWindow->runningTree())
        CqvHotFolderOptions::instance().setRunningProcessListViewSettings(mMainWindow->runningTree()->header()->saveState());
}

void CqvMainHotFolderInterface::slotHotFolderProcessedTreeViewSettingsChanged()
{
    if (mMainWindow && mMainWindow->finishedTree())
        CqvHotFolderOptions::instance().setFinishedProcessListViewSettings(
            mMainWindow->finishedTree()->header()->saveState());
}

void CqvMainHotFolderInterface::slotSystemTrayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // Only a plain click is handled here; a context click opens the same menu through
    // setContextMenu.
    if (reason != QSystemTrayIcon::Trigger || !mTrayIcon) return;
    QMenu* menu = mTrayIcon->contextMenu();
    if (menu && !menu->isVisible()) menu->exec(QCursor::pos());
}

// ---- attribute relays ----

void CqvMainHotFolderInterface::slotHotFolderValueChanged()
{
    // Serves fields such as description, priority, profiles and export values. Nothing is written
    // to the folder here: the values stay in the window until one of the read methods fetches
    // them.
    mAttributesChanged = true;
}

// The column both picks the setter and names the cell to refresh: relay(5, path) sets the source
// folder and refreshes column 5. With no folder or several selected nothing is written, but the
// changed mark is set all the same.
void CqvMainHotFolderInterface::relay(int column, const QString& text)
{
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    if (CqvHotFolder* folder = controller.singleSelectedHotFolder()) {
        switch (column) {
        case 2:
            folder->setName(text);
            break;
        case 3:
            folder->setPresetName(text);
            break;
        case 5:
            folder->setSourceFolder(text);
            break;
        case 6:
            folder->setDestinationFolder(text);
            break;
        case 7:
            folder->setErrorFolder(text);
            break;
        case 8:
            folder->setArchiveFolder(text);
            break;
        default:
            break;
        }
        controller.refreshHotFolder(folder, column);
    }
    mAttributesChanged = true;
}

void CqvMainHotFolderInterface::slotHotFolderNameChanged(const QString& text)
{
    relay(2, text);
}

void CqvMainHotFolderInterface::slotHotFolderFrameSettingChanged(const QString& text)
{
    // "not specified" stands for no preset.
    relay(3, mMainWindow ? mMainWindow->generalAttributes().presetName : text);
}

void CqvMainHotFolderInterface::slotHotFolderSourceDirChanged(const QString& text)
{
    relay(5, text);
}

void CqvMainHotFolderInterface::slotHotFolderDestDirChanged(const QString& text)
{
    relay(6, text);
}

void CqvMainHotFolderInterface::slotHotFolderErrorDirChanged(const QString& text)
{
    relay(7, text);
}

void CqvMainHotFolderInterface::slotHotFolderArchiveDirChanged(const QString& text)
{
    relay(8, text);
}

// ---- for the controller ----

void CqvMainHotFolderInterface::showHotFolderAttributes(CqvHotFolder* folder)
{
    if (!mMainWindow || !folder) return;
    // The attributes of an active folder can be looked at but not edited.
    mMainWindow->setAttributeTabsEnabled(!folder->isActive());
    // The window's setters block the signals of the fields they fill, so the mark stays clear
    // until the user edits something.
    mAttributesChanged = false;
    mMainWindow->setGeneralAttributes(folder->generalAttributes());
    mMainWindow->setCmsAttributes(folder->cmsAttributes());
    mMainWindow->setExportAttributes(folder->exportAttributes());
}

void CqvMainHotFolderInterface::hotFolderSelectionChanged(const QList<CqvHotFolder*>& folders)
{
    if (!mMainWindow) return;
    // With none or several selected there is no single folder to show, so the fields are reset and
    // locked. Three selected folders, for instance, leave Remove enabled and Copy disabled.
    if (folders.size() == 1) {
        showHotFolderAttributes(folders.first());
    } else {
        mMainWindow->setAttributeTabsEnabled(false);
        mAttributesChanged = false;
        mMainWindow->clearAttributes();
    }
    mMainWindow->updateHotFolderButtons(folders.size());
}

SqvHotFolderGeneralAttributes CqvMainHotFolderInterface::readGeneralAttributes() const
{
    return mMainWindow ? mMainWindow->generalAttributes() : SqvHotFolderGeneralAttributes();
}

SqvHotFolderCmsAttributes CqvMainHotFolderInterface::readCmsAttributes() const
{
    return mMainWindow ? mMainWindow->cmsAttributes() : SqvHotFolderCmsAttributes();
}

SqvHotFolderExportAttributes CqvMainHotFolderInterface::readExportAttributes() const
{
    return mMainWindow ? mMainWindow->exportAttributes() : SqvHotFolderExportAttributes();
}

void CqvMainHotFolderInterface::setGlobalControlsEnabled(bool enabled)
{
    if (mMainWindow) mMainWindow->setGlobalControlsEnabled(enabled);
}

void CqvMainHotFolderInterface::refreshHotFolderTable()
{
    if (mMainWindow) mMainWindow->refreshHotFolderTable();
}

void CqvMainHotFolderInterface::focusHotFolderName()
{
    if (mMainWindow) mMainWindow->focusHotFolderName();
}

// ---- pages and the single-instance messages ----

void CqvMainHotFolderInterface::slotActModeIndexChanged(int index)
{
    // showPage blocks the signals of the page buttons while it adjusts them, so this slot is not
    // entered again. The index is stored as it comes; the window clamps it when reading it back.
    if (mMainWindow) mMainWindow->showPage(index);
    CqvHotFolderOptions::instance().setHotFolderActualModeTabIndex(index);
}

void CqvMainHotFolderInterface::showTab(int index)
{
    if (!mMainWindow) return;
    mMainWindow->showPage(index);
    CqvHotFolderOptions& options = CqvHotFolderOptions::instance();
    if (!options.mainWindowVisible()) options.setMainWindowVisible(true);
    mMainWindow->showNormal();
    mMainWindow->raise();
}

void CqvMainHotFolderInterface::slotShowAdministrationTab()
{
    showTab(0);
}

void CqvMainHotFolderInterface::slotShowProcessingTab()
{
    showTab(1);
}

void CqvMainHotFolderInterface::slotShowProcessedTab()
{
    showTab(2);
}

void CqvMainHotFolderInterface::slotShowPreferencesTab()
{
    showTab(3);
}

void CqvMainHotFolderInterface::slotShowAndRaise()
{
    if (!mMainWindow) return;
    // This also brings back a window that closeEvent has hidden in background mode.
    mMainWindow->showNormal();
    mMainWindow->raise();
    mMainWindow->activateWindow();
}

void CqvMainHotFolderInterface::slotShowAndReload()
{
    slotShowAndRaise();
    // A running wizard reloads the presets itself and passes the news to the window through
    // signalFrameSettingsReloaded. Otherwise the window reloads, with false for no message box.
    if (mSetupWizard)
        mSetupWizard->reloadFrameSettings();
    else if (mMainWindow)
        mMainWindow->slotRefreshFrameSettings(false);
}

void CqvMainHotFolderInterface::slotStartSetupWizard()
{
    // exec below runs a nested event loop, so a second request can arrive while the wizard is
    // open; the pointer turns it away.
    if (mSetupWizard || !mMainWindow) return;
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    // The folder is made before the wizard that works on it. Both outcomes hand it back to the
    // controller, so it is not deleted here.
    CqvHotFolder* folder = controller.newHotFolder(true);
    mSetupWizard = new CqvHotFolderSetupWizard(folder, mMainWindow);
    connect(mSetupWizard, &CqvHotFolderSetupWizard::signalFrameSettingsReloaded, mMainWindow,
        qOverload<bool>(&CqvMainHotFolderWindow::slotRefreshFrameSettings));
    if (mSetupWizard->exec() == QDialog::Accepted) {
        controller.adoptNewHotFolder(mMainWindow, folder);
        refreshHotFolderTable();
    } else {
        // createdFolders has to be read before the wizard is deleted below.
        controller.discardNewHotFolder(folder, mSetupWizard->createdFolders());
    }
    delete mSetupWizard;
    mSetupWizard = nullptr;
}

void CqvMainHotFolderInterface::slotShutdown()
{
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    controller.requestExit(true);
    // While a folder is busy the request stands but the event loop goes on; saving and quitting
    // here happen only when none is.
    if (controller.isAnyFolderBusy()) return;
    CqvHotFolderOptions::instance().save();
    QCoreApplication::quit();
}

void CqvMainHotFolderInterface::slotQuit()
{
    slotShutdown();
}
