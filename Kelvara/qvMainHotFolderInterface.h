#pragma once

#include "Kelvara/qvHotFolderAttributes.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtWidgets/QSystemTrayIcon>

class CqvHotFolder;
class CqvHotFolderSetupWizard;
class CqvMainHotFolderWindow;
class QMenu;
class QWidget;

// The colour server's top object: the main window, the tray icon with its menu, the answers to
// the single-instance messages, the relays of the window's attribute edits to the selected hot
// folder with the mark that tells they are unsaved, and the stored header layouts.
class CqvMainHotFolderInterface : public QObject
{
    Q_OBJECT

public:
    // Loads the options, the hot folders and the finished jobs, creates and shows the window
    // and puts the icon into the tray (when the desktop has one; otherwise one log line).
    CqvMainHotFolderInterface();
    ~CqvMainHotFolderInterface() override;

    CqvMainHotFolderWindow* mainWindow() const { return mMainWindow; }
    QSystemTrayIcon* trayIcon() const { return mTrayIcon; }
    // The setup wizard while slotStartSetupWizard runs it, else null.
    CqvHotFolderSetupWizard* setupWizard() const { return mSetupWizard; }
    bool isChangedMarkSet() const { return mAttributesChanged; }
    void clearChangedMark() { mAttributesChanged = false; }

    void showHotFolderAttributes(CqvHotFolder* folder);
    void hotFolderSelectionChanged(const QList<CqvHotFolder*>& folders);
    SqvHotFolderGeneralAttributes readGeneralAttributes() const;
    SqvHotFolderCmsAttributes readCmsAttributes() const;
    SqvHotFolderExportAttributes readExportAttributes() const;
    void setGlobalControlsEnabled(bool enabled);
    void refreshHotFolderTable();
    void focusHotFolderName();
    // (Re)builds the tray menu with the window's current page labels.
    void setupTrayMenu();

public slots:
    void slotHotFolderTableViewSettingsChanged();
    void slotHotFolderProcessingTreeViewSettingsChanged();
    void slotHotFolderProcessedTreeViewSettingsChanged();
    void slotSystemTrayIconActivated(QSystemTrayIcon::ActivationReason reason);
    void slotHotFolderValueChanged();
    void slotHotFolderNameChanged(const QString& text);
    void slotHotFolderFrameSettingChanged(const QString& text);
    void slotHotFolderSourceDirChanged(const QString& text);
    void slotHotFolderDestDirChanged(const QString& text);
    void slotHotFolderErrorDirChanged(const QString& text);
    void slotHotFolderArchiveDirChanged(const QString& text);

    // Protected in the design; public here so the program entry and the tests reach them.
    void slotActModeIndexChanged(int index);
    void slotShowAndRaise();
    void slotShutdown();
    void slotShowAndReload();
    void slotShowAdministrationTab();
    void slotShowProcessingTab();
    void slotShowProcessedTab();
    void slotShowPreferencesTab();
    void slotQuit();
    // Runs the setup wizard over a new hot folder: taken over when it is finished, discarded
    // with the folders the wizard created when it is cancelled.
    void slotStartSetupWizard();

private:
    void init();
    void showTab(int index);
    // Sets the text as the attribute of the one selected folder and refreshes its cell.
    void relay(int column, const QString& text);

    bool mInitialised = false;
    bool mAttributesChanged = false;
    CqvMainHotFolderWindow* mMainWindow = nullptr;
    QSystemTrayIcon* mTrayIcon = nullptr;
    QMenu* mTrayMenu = nullptr;
    CqvHotFolderSetupWizard* mSetupWizard = nullptr;
};
