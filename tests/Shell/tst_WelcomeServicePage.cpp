/*
 * Drives the welcome window's service page with clicks and key presses and checks what reaches the
 * Taskwarden server, the stored preferences, the desktop and the dialogs. The server, the
 * preferences and the DNS-SD library name are shared by the whole process, so guard objects put
 * the server and the library name into a known state and tidy up when a test ends. Preferences are
 * written before a window is constructed, because the tests expect its controls to show them
 * straight after construction. A click that opens a modal dialog returns only once the dialog is
 * closed, so whatever answers the dialog is set up before the click.
 */
#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Control/qvTaskwardenServer.h"
#include "Dialog/qvDisclaimer.h"
#include "Online/qvServiceRequest.h"
#include "Options/qvFilterOptions.h"
#include "Platform/qvDnsSd.h"
#include "Shell/qvFunctionsForMain.h"
#include "Shell/qvServiceDialogForm.h"
#include "Shell/qvWelcomeWindow.h"
#include "Shell/qvWelcomeWindowForm.h"
#include "fakednssd/qvFakeDnsSdLibrary.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"

#include "../Dialog/qvMessageBoxCloser.h"
#include "../Dialog/qvModalDriver.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtNetwork/QTcpServer>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {
// The server the page itself works on, not a copy. What a test sets here outlives the test, which
// is why SqvMonitorReset exists.
CqvTaskwardenServer& monitor()
{
    return CqvSingleton<CqvTaskwardenServer>::instance();
}

// Writes the switch and the PIN together, for a window constructed afterwards to find. The code is
// stored unchecked, so a test can put "12" or "12345" there. The running server is not touched by
// this call.
void storeTaskwarden(bool enabled, const QString& code)
{
    CqvParameterSet set;
    set.setValue("PrefsTaskwarden", enabled);
    set.setValue("PrefsTaskwardenCode", code);
    CqvSingleton<CqvPreferences>::instance().writeGroup("TaskwardenSettings", set, true, 0);
}

// The DNS-SD layer on a file that does not exist, and back on the one it had when it goes.
struct SqvNoDnsSdLibrary
{
    // Initialised before the constructor body runs, so it holds the name that was in force before
    // the body replaces it.
    QString previous = NqvDnsSd::libraryFileName();
    SqvNoDnsSdLibrary() { NqvDnsSd::setLibraryFileName(QStringLiteral("libqvNoSuchDnsSd.so.1")); }
    ~SqvNoDnsSdLibrary() { NqvDnsSd::setLibraryFileName(previous); }
};

// The monitor switched off with no PIN before and after each test.
struct SqvMonitorReset
{
    // Resetting at both ends covers what an earlier test left and what this one leaves, also when
    // a failed ASSERT returns early.
    SqvMonitorReset() { reset(); }
    ~SqvMonitorReset() { reset(); }
    // Acts on the server and leaves the stored preferences alone. A test that depends on the
    // stored switch or PIN still has to call storeTaskwarden().
    static void reset()
    {
        monitor().setEnabled(false);
        monitor().setPasscode(QString());
    }
};

// Catches what the page hands the desktop for file URLs.
class CqvFileUrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by its name, so open() has to remain a slot under exactly this name.
    // While it is registered, a file URL ends up in the list and no viewer is started.
    CqvFileUrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~CqvFileUrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// Types key by key, because a line edit's validator filters typed input but not text given by
// setText(). Return then ends the edit. Empty keys clear the field and still press Return, which
// is how a test removes the PIN. The field's page must be showing so that the field can take the
// focus.
void typeAndLeave(QLineEdit* field, const QString& keys)
{
    field->clear();
    field->setFocus();
    QTest::keyClicks(field, keys);
    QTest::keyClick(field, Qt::Key_Return);
}
} // namespace

TEST(WelcomeServicePage, IsPageTwoWithItsTextsAndPicture)
{
    // Both guards are declared before the window. The window is therefore destroyed first, then
    // the library name is put back, and the server is reset last.
    const SqvMonitorReset reset;
    const SqvNoDnsSdLibrary noLibrary;
    CqvWelcomeWindow window;
    const CqvServiceDialogForm& page = window.serviceForm();
    QWidget* frame = window.form().content_STW->widget(2);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName(), QStringLiteral("ServiceDialog"));
    // Ties the form's pointers to the stack's third page: the button reached through serviceForm()
    // must lie inside the very frame found by index.
    EXPECT_TRUE(frame->isAncestorOf(page.service_logfile_PBN));
    EXPECT_EQ(page.service_taskwarden_LBL->text(),
        QStringLiteral("Taskwarden settings: Enables monitoring the JobManager on your iOS device (Taskwarden app "
                       "required). For security purposes you can set a four-digit PIN code."));
    EXPECT_EQ(page.service_taskwarden_LED->placeholderText(), QStringLiteral("PIN code"));
    EXPECT_EQ(page.service_taskwarden_LED->maxLength(), 4);
    EXPECT_EQ(page.service_reset_PBN->text(), QStringLiteral(" Software reset "));
    EXPECT_TRUE(page.service_Taskwarden_CBX->text().isEmpty());

    window.show();
    QTest::mouseClick(window.form().service_PBN, Qt::LeftButton);
    EXPECT_EQ(window.form().content_STW->currentIndex(), 2);
    // isVisible() is true only for a widget whose window is shown and whose page is the current
    // one, so this check has to follow the click on the page button.
    EXPECT_TRUE(page.service_softwareUpgrade_PBN->isVisible()) << "online access is not disabled here";
    QTest::qWait(50);
    // QPixmap::save() creates no folders. mkpath() also succeeds when the folder is already there.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(window.grab().save(QStringLiteral(QV_SCREENS_DIR "/welcome_service_page.png")));

    // The language change rebuilds the job-monitor text.
    page.service_taskwarden_LBL->clear();
    // sendEvent() delivers before it returns, so no waiting is needed. The label was emptied
    // first, so the text found afterwards can only have been set by the handling of this event.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&window, &change);
    EXPECT_TRUE(page.service_taskwarden_LBL->text().startsWith(QLatin1String("Taskwarden settings:")));
}

TEST(WelcomeServicePage, StoredPinReachesTheServerOnlyWithFourDigits)
{
    const SqvMonitorReset reset;
    const SqvNoDnsSdLibrary noLibrary;
    struct Case { const char* stored; const char* expected; };
    const Case cases[] = {{"12", ""}, {"1234", "1234"}, {"", ""}, {"12345", ""}};
    for (const Case& c : cases) {
        // A PIN that none of the rows stores. With "12" stored, the server goes from 9999 to
        // empty, which shows that constructing the window cleared it; with "1234" stored it goes
        // from 9999 to 1234.
        monitor().setPasscode(QStringLiteral("9999"));
        storeTaskwarden(false, QLatin1String(c.stored));
        // Constructed anew in each round, after the store, because the stored PIN is taken over
        // during construction.
        CqvWelcomeWindow window;
        EXPECT_EQ(monitor().getPasscode(), QLatin1String(c.expected)) << c.stored;
        EXPECT_EQ(window.serviceForm().service_taskwarden_LED->text(), QLatin1String(c.expected)) << c.stored;
    }
}

TEST(WelcomeServicePage, PinFieldTakesDigitsAndGivesTheServerEmptyOrFourOfThem)
{
    const SqvMonitorReset reset;
    const SqvNoDnsSdLibrary noLibrary;
    storeTaskwarden(false, QStringLiteral("1234"));
    CqvWelcomeWindow window;
    window.show();
    QTest::mouseClick(window.form().service_PBN, Qt::LeftButton);
    QLineEdit* field = window.serviceForm().service_taskwarden_LED;
    struct Case { const char* keys; const char* shown; const char* server; };
    // The rows are one continued session, so their order matters. The server starts with 1234 from
    // the preferences, and a field with one to three digits leaves it as it was: "12a3b" shows
    // 123, and the server still holds the 5678 of the row before.
    const Case cases[] = {
        {"56", "56", "1234"},        // two digits: the server keeps its PIN
        {"5678", "5678", "5678"},    // four digits become the PIN
        {"12a3b", "123", "5678"},    // letters are refused
        {"24680", "2468", "2468"},   // and a fifth digit
        {"", "", ""},                // an emptied field: no PIN
    };
    for (const Case& c : cases) {
        typeAndLeave(field, QLatin1String(c.keys));
        EXPECT_EQ(field->text(), QLatin1String(c.shown)) << c.keys;
        EXPECT_EQ(monitor().getPasscode(), QLatin1String(c.server)) << c.keys;
    }
}

TEST(WelcomeServicePage, WithoutTheLibraryTheMonitorStaysOff)
{
    const SqvMonitorReset reset;
    // Two ways to be without a usable library: a file that is not there, and the "NoSockFD"
    // variant of the fake one. isBonjourInstalled() has to answer no to both.
    for (const char* variant : {"missing", "NoSockFD"}) {
        // Both pointers stand outside the if so that the guard picked lasts for the whole round,
        // and before the window so that it outlives the window.
        std::unique_ptr<SqvNoDnsSdLibrary> noLibrary;
        std::unique_ptr<CqvFakeDnsSdLibrary> partial;
        if (QLatin1String(variant) == QLatin1String("missing")) noLibrary = std::make_unique<SqvNoDnsSdLibrary>();
        else partial = std::make_unique<CqvFakeDnsSdLibrary>(variant);
        EXPECT_FALSE(isBonjourInstalled()) << variant;
        // Stored as switched on: a box left unchecked below then comes from the library check and
        // not from the preferences.
        storeTaskwarden(true, QString());
        CqvWelcomeWindow window;
        QCheckBox* box = window.serviceForm().service_Taskwarden_CBX;
        EXPECT_FALSE(box->isChecked()) << variant << ": the stored switch is not applied";
        EXPECT_FALSE(monitor().isEnabled()) << variant;

        window.show();
        QTest::mouseClick(window.form().service_PBN, Qt::LeftButton);
        CqvMessageBoxCloser boxes;
        QTest::mouseClick(box, Qt::LeftButton);
        // Leaves time for a second message box to turn up. The comparison with a list of one text
        // would then fail.
        QTest::qWait(30);
        EXPECT_EQ(boxes.texts, QStringList({QStringLiteral(
                                   "Bonjour is not installed on this machine. Please install Bonjour to use the "
                                   "Taskwarden.")}))
            << variant << ": the message comes once";
        EXPECT_FALSE(box->isChecked()) << variant;
        EXPECT_FALSE(monitor().isEnabled()) << variant;
    }
}

TEST(WelcomeServicePage, WithTheLibraryTheBoxSwitchesTheMonitor)
{
    const SqvMonitorReset reset;
    // Has to be in place before the window is constructed, since the stored switch is applied to
    // the box and the server at that point.
    const CqvFakeDnsSdLibrary library("Whole");
    ASSERT_TRUE(library.isLoaded()) << library.errorString().toStdString();
    ASSERT_TRUE(isBonjourInstalled());
    storeTaskwarden(true, QString());
    CqvWelcomeWindow window;
    QCheckBox* box = window.serviceForm().service_Taskwarden_CBX;
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(monitor().isEnabled());
    window.show();
    QTest::mouseClick(window.form().service_PBN, Qt::LeftButton);
    CqvMessageBoxCloser boxes;
    // The box starts checked, so the first click switches the server off and the second one on
    // again. The server is asked right after each click: it must follow at once, without a turn of
    // the event loop.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(monitor().isEnabled());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(monitor().isEnabled());
    QTest::qWait(20);
    EXPECT_TRUE(boxes.texts.isEmpty());
}

TEST(WelcomeServicePage, ScannerPreferencesFlagAndLogFile)
{
    const SqvNoDnsSdLibrary noLibrary;
    CqvWelcomeWindow window;
    const CqvServiceDialogForm& page = window.serviceForm();
    window.show();
    QTest::mouseClick(window.form().service_PBN, Qt::LeftButton);
    // Read before, between and after two clicks, so the flag has to follow the box both ways and
    // must not stay set once it was ticked.
    EXPECT_FALSE(window.removeScannerPreferences());
    QTest::mouseClick(page.service_remove_scanner_prefs_CBX, Qt::LeftButton);
    EXPECT_TRUE(window.removeScannerPreferences());
    QTest::mouseClick(page.service_remove_scanner_prefs_CBX, Qt::LeftButton);
    EXPECT_FALSE(window.removeScannerPreferences());

    // Gives the log something to hold before the page is asked to open it. The file has to exist
    // for the comparison below: canonicalFilePath() returns an empty string for a missing file,
    // and two empty strings would be equal.
    qvDebug("WelcomeServicePage : the log file exists");
    CqvFileUrlCatcher catcher;
    QTest::mouseClick(page.service_logfile_PBN, Qt::LeftButton);
    // An ASSERT, because the next statement reads opened[0], which must not be touched in an empty
    // list.
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(QFileInfo(catcher.opened[0].toLocalFile()).canonicalFilePath(),
        QFileInfo(plainFilePath(CqvSingleton<CqvLogFile>::instance().getLogFilePath())).canonicalFilePath());
}

TEST(WelcomeServicePage, LoadPreferencesCancelledOrRefused)
{
    const SqvNoDnsSdLibrary noLibrary;
    const QString prefs = plainFilePath(NqvSystem::getPrefsFolder());
    CqvWelcomeWindow window;
    window.show();
    QTest::mouseClick(window.form().service_PBN, Qt::LeftButton);
    // Taken once the window has opened the preferences database it reads its settings from.
    const QStringList before = QDir(prefs).entryList(QDir::Files);
    QPushButton* load = window.serviceForm().service_loadPrefs_PBN;
    {
        // The block ends this driver and this closer before the second pair is made, so the next
        // file dialog meets just the one driver meant for it.
        CqvMessageBoxCloser boxes;
        CqvModalDriver<QFileDialog> driver([](QFileDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Load Preferences"));
            EXPECT_EQ(dialog->nameFilters(), QStringList({QStringLiteral("QV Preferences (*.zip)")}));
            EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(QDir::homePath()).canonicalPath());
            dialog->reject();
        });
        QTest::mouseClick(load, Qt::LeftButton);
        // The expectations inside the driver run only if a dialog comes. Without this check a
        // click that opened nothing would pass unnoticed.
        EXPECT_TRUE(driver.seen);
        QTest::qWait(20);
        EXPECT_TRUE(boxes.texts.isEmpty()) << "a cancelled choice loads nothing";
    }
    // A chosen file goes to the preferences loader, which refuses what is no archive of ours.
    QTemporaryDir work;
    const QString notAnArchive = work.filePath(QStringLiteral("exported.zip"));
    // The name fits the dialog's *.zip filter and the content is no archive, so the choice gets
    // past the dialog and it is the loader that has to refuse it.
    ASSERT_TRUE(NqvTestEnv::writeFile(notAnArchive, "no zip at all"));
    CqvMessageBoxCloser boxes;
    CqvModalDriver<QFileDialog> driver([&](QFileDialog* dialog) {
        answerFileDialog(dialog, notAnArchive);
    });
    QTest::mouseClick(load, Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_TRUE(driver.seen);
    EXPECT_EQ(boxes.texts, QStringList({QStringLiteral("This preferences are not supported for this version.")}));
    // The lists hold file names, so equality means that the refused load neither added a file to
    // the folder nor removed one.
    EXPECT_EQ(QDir(prefs).entryList(QDir::Files), before);
}

TEST(WelcomeServicePage, SoftwareUpdateAsksForTheConsentFirst)
{
    const SqvNoDnsSdLibrary noLibrary;
    // An update server that takes the request and never answers keeps the check under way for
    // as long as the test looks; one that cannot be reached would be told at once.
    QTcpServer silent;
    // No port is given, so the system picks a free one. serverPort() then supplies it for the
    // address written to the settings.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QSettings settings = NqvServiceRequest::applicationSettings();
    settings.setValue(QStringLiteral("webServiceBaseUrl"), QStringLiteral("http://127.0.0.1:%1/qv-service/").arg(silent.serverPort()));
    settings.sync();
    // Takes the address out again at every exit from the test, a failed ASSERT included. It holds
    // a reference, so it has to be declared after settings, which makes it go first.
    struct SqvRestore
    {
        QSettings& settings;
        ~SqvRestore()
        {
            settings.remove(QStringLiteral("webServiceBaseUrl"));
            settings.sync();
        }
    } restore {settings};
    // The page asks for consent while no agreement is stored. One left by an earlier test would
    // let the update dialog come straight away, and the consent driver would see nothing of what
    // it expects.
    CqvDisclaimer::resetAgreement();
    CqvWelcomeWindow window;
    window.show();
    QTest::mouseClick(window.form().service_PBN, Qt::LeftButton);
    QPushButton* update = window.serviceForm().service_softwareUpgrade_PBN;
    {
        // Refused: no update dialog comes.
        CqvModalDriver<QDialog> consent([](QDialog* dialog) {
            EXPECT_EQ(dialog->objectName(), QStringLiteral("CqvDisclaimerDialog"));
            childNamed<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        });
        QTest::mouseClick(update, Qt::LeftButton);
        EXPECT_TRUE(consent.seen);
    }
    // Agreed this time: the update dialog shows its waiting state in the fusion style.
    int dialogs = 0;
    // The update dialog that follows is a QDialog as well and belongs to the watch timer below, so
    // the count has to stay at 1.
    CqvModalDriver<QDialog> consent([&](QDialog* dialog) {
        ++dialogs;
        // Consent for this one time, which is why isAgreementStored() still has to be false at the
        // end.
        childNamed<QCheckBox>(dialog, "acceptCurrentUpdateCBX")->click();
        childNamed<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    bool updateShown = false;
    QTimer watch;
    // The click below does not return while a dialog is open, so the update dialog is looked at
    // from a timer that runs inside the dialog's own event loop. Ticks that find no modal widget,
    // or the consent dialog, pass without effect.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != QLatin1String("CqvSoftwareupdateDialog")) return;
        // Stopped before anything else, so that no later tick handles the same dialog a second
        // time.
        watch.stop();
        updateShown = true;
        EXPECT_EQ(modal->style()->objectName(), QStringLiteral("fusion"));
        // The version check is under way: no answer text and no choice yet.
        EXPECT_FALSE(childNamed<QWidget>(modal, "updateGroupBox")->isVisible());
        EXPECT_FALSE(childNamed<QPushButton>(modal, "okPBN")->isEnabled());
        // Closing the dialog is what lets the click on the update button return; the silent server
        // would give it no reason to close.
        childNamed<QPushButton>(modal, "cancelPBN")->click();
    });
    watch.start(5);
    QTest::mouseClick(update, Qt::LeftButton);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(updateShown);
    EXPECT_FALSE(CqvDisclaimer::isAgreementStored()) << "agreed for this time only";
}

TEST(WelcomeServicePage, DisabledOnlineAccessHidesTheOnlineControls)
{
    // The flag is read once, when the options are made: a fresh process sees it.
    if (!qEnvironmentVariableIsSet("QV_FRESH_PROCESS")) {
        // A child process inherits the environment, so the variable is set before inFreshProcess()
        // and removed after it, which keeps it away from the other tests of this process. The
        // process that gets here checks nothing itself; the part after the return runs where
        // QV_FRESH_PROCESS is set.
        qputenv("QMR_NO_HTTP", "1");
        inFreshProcess();
        qunsetenv("QMR_NO_HTTP");
        return;
    }
    ASSERT_TRUE(CqvSingleton<CqvFilterOptions>::instance().isHttpDisabled());
    CqvWelcomeWindow window;
    window.show();
    QTest::mouseClick(window.form().service_PBN, Qt::LeftButton);
    const CqvServiceDialogForm& page = window.serviceForm();
    // The casts give the list one element type, which the deduction of an initializer list
    // requires.
    for (QWidget* hidden : {static_cast<QWidget*>(page.service_softwareUpgrade_LBL),
             static_cast<QWidget*>(page.service_softwareUpgrade_PBN),
             static_cast<QWidget*>(page.service_taskwarden_LBL), static_cast<QWidget*>(page.service_Taskwarden_CBX),
             static_cast<QWidget*>(page.service_taskwarden_LED)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    // The counter-check: this button on the same page is visible, so the page is open and the
    // controls above are hidden for their own sake.
    EXPECT_TRUE(page.service_logfile_PBN->isVisible());
    {
        CqvModalDriver<QDialog> anyDialog([](QDialog* dialog) { dialog->reject(); });
        // Called directly, because the button that leads to it is hidden. If a dialog did come,
        // the driver would reject it, and the test would fail instead of hanging.
        window.slotSoftwareUpdate();
        QTest::qWait(20);
        EXPECT_FALSE(anyDialog.seen) << "the update slot does nothing";
    }

    // The Help menu's support request says why it cannot be made, and the copyright text
    // offers no support link.
    EXPECT_FALSE(window.form().copyright_LBL->text().contains(QLatin1String("<a href")));
    QAction* support = nullptr;
    // The action is found by its caption among those the window owns, so a changed caption ends in
    // the ASSERT below and not in a call through a null pointer.
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == QLatin1String("Request online support")) support = action;
    ASSERT_NE(support, nullptr);
    CqvMessageBoxCloser boxes;
    support->trigger();
    EXPECT_EQ(boxes.texts,
        QStringList {QStringLiteral("Online support is disabled. Please contact your system administrator.\n")});
}

// Start-up stores the switch and the PIN the user left on the page, whether or not he started.
TEST(WelcomeServicePage, WelcomeStepStoresTheMonitorSettings)
{
    const SqvMonitorReset reset;
    const CqvFakeDnsSdLibrary library("Whole");
    ASSERT_TRUE(isBonjourInstalled());
    storeTaskwarden(false, QStringLiteral("1234"));
    struct Case { bool start; bool enable; const char* pin; const char* storedSwitch; };
    // The second round builds on the first. Round one finds the switch off, turns it on, types
    // 4711 and closes the window; round two finds it on, turns it off, empties the PIN and starts.
    // The blank after TRUE and FALSE is part of the text read back, and the comparison is exact.
    const Case cases[] = {{false, true, "4711", "TRUE "}, {true, false, "", "FALSE "}};
    for (const Case& c : cases) {
        QTimer user;
        // runWelcomeStep() makes the window itself and returns only when the user is done, so the
        // user is played by a timer that looks for a visible welcome window every 5 milliseconds.
        QObject::connect(&user, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* window = qobject_cast<CqvWelcomeWindow*>(top);
                if (!window || !window->isVisible()) continue;
                // Stopped before the first click, so that no further tick starts the same input
                // again while this one is under way.
                user.stop();
                QTest::mouseClick(window->form().service_PBN, Qt::LeftButton);
                const CqvServiceDialogForm& page = window->serviceForm();
                // A click toggles the box, so it is made only when the box differs from the wanted
                // state.
                if (page.service_Taskwarden_CBX->isChecked() != c.enable)
                    QTest::mouseClick(page.service_Taskwarden_CBX, Qt::LeftButton);
                typeAndLeave(page.service_taskwarden_LED, QLatin1String(c.pin));
                // The two ways out of the window. They decide what runWelcomeStep() returns, while
                // the settings have to be stored either way.
                if (c.start) window->slotStartQV();
                else window->close();
                return;
            }
        });
        user.start(5);
        int identifier = 0;
        QString path;
        QLocale locale;
        bool removePrefs = false;
        EXPECT_EQ(runWelcomeStep(identifier, path, locale, removePrefs), c.start);
        // Read back from the preferences and not from the server, since this is what the next
        // window will start from.
        const CqvParameterSet stored = CqvSingleton<CqvPreferences>::instance().readGroup("TaskwardenSettings");
        CqvQString value, code;
        stored.getValue("PrefsTaskwarden", value);
        stored.getValue("PrefsTaskwardenCode", code);
        EXPECT_EQ(value.toQString(), QLatin1String(c.storedSwitch)) << c.pin;
        EXPECT_EQ(code.toQString(), QLatin1String(c.pin));
    }
}

#include "tst_WelcomeServicePage.moc"
