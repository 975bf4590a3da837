#pragma once

#include "Dialog/qvPreferenceFileRemover.h"

#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

#include "Online/qvSoftwareUpdateChecker.h"
class CqvServiceDialogForm;
class CqvWelcomeWindowForm;
class QAction;
class QButtonGroup;
class QFrame;
class QMenu;
class QVBoxLayout;

// The first window of the scanning program: the user picks the image source and the language,
// may watch the introduction movies and read the copyright text, and starts (Start, Return or
// Enter) or closes the window. It only offers the choice; start-up reads it from the window.
class CqvWelcomeWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CqvWelcomeWindow(const QString& requestParameters = QString());
    ~CqvWelcomeWindow() override;

    bool isStarted() const { return m_started; }
    QVariant currentDeviceData() const;
    int deviceIdentifier() const { return m_deviceIdentifier; }
    bool removeScannerPreferences() const { return m_removeScannerPrefs; }
    QLocale locale() const { return m_locale; }
    void detachUpdateChecker();
    // The running update check for the scanning window, which shows its answer; null without one.
    CqvSoftwareUpdateChecker* takeUpdateChecker();
    CqvSoftwareUpdateChecker* updateChecker() const { return m_updateChecker; }
    const CqvWelcomeWindowForm& form() const { return *m_form; }
    const CqvServiceDialogForm& serviceForm() const { return *m_serviceForm; }

    // The "VendorAndScannerID" that the scanner of a "scnr:" path reports; false when the path
    // names no scanner or the scanner reports none.
    static bool readDeviceIdentifier(const QString& devicePath, int* identifier);
    // The point sizes of the concept text, the movie buttons and the start button for a display
    // scale factor, and the copyright text's size as text.
    static QList<int> fontPointSizes(double scaleFactor);
    static QString copyrightFontSize(double scaleFactor);
    // Widens every push button of the layout 20 pixels to the right beyond its cell.
    static void addButtonMargins(QVBoxLayout* layout);

signals:
    void signalClose();

public slots:
    void slotDeviceChanged(int index);
    void slotLanguageChanged(int index);
    void slotSetContentsBackground(int index);
    void slotPlayMovieIntro();
    void slotPlayMovieWorkflow();
    void slotSupportRequest();
    void slotFoundNoScannerDevice();
    void slotOpenServiceDialog();
    void slotStartQV();
    void slotAutomaticUpdateAnswer();
    // The service page (page 2).
    void slotRevealLogFile();
    void slotSetRemoveScannerPrefs(int state);
    void slotLoadPrefs();
    void slotSoftwareUpdate();
    void slotEnableTaskwarden(int state);
    void slotEnableTaskwardenPasscode();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setUpWindow();
    void fillDeviceList();
    void fillLanguageList();
    void updateCopyrightText();
    QString onlineSupportText() const;
    void releaseCurrentScanner();
    void connectServicePage();
    // The job-monitor switch and PIN from the stored "TaskwardenSettings" to the server and the
    // page; run once, before the page's controls are connected.
    void initTaskwardenSettings();
    void updateTaskwardenInfoText();
    void retranslateMenu();

    CqvPreferenceFileRemover m_remover;
    bool m_removeScannerPrefs = false;
    QFrame* m_servicePage = nullptr;
    QLocale m_locale;
    int m_deviceIdentifier = 0;
    QString m_requestParameters;
    CqvWelcomeWindowForm* m_form = nullptr;
    CqvServiceDialogForm* m_serviceForm = nullptr;
    QPointer<CqvSoftwareUpdateChecker> m_updateChecker;
    QButtonGroup* m_pageButtons = nullptr;
    QMenu* m_helpMenu = nullptr;
    QAction* m_supportAction = nullptr;
    bool m_started = false;
};

// The DNS Service Discovery library with every function the job monitor's announcement needs:
// without it the monitor cannot be switched on from the service page.
bool isBonjourInstalled();
