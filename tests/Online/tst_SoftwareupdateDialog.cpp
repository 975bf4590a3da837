// The update dialog against the fake web service: the answer with its notes, the choices, the
// colour server's shutdown, downloads with their checks, and the installers' start as the user.
#include "Online/qvSoftwareupdateDialog.h"

#include "Window/qvApplicationServer.h"
#include "Window/qvSingleApplicationChecker.h"
#include "Dialog/qvDisclaimer.h"
#include "Online/qvSoftwareUpdateChecker.h"

#include "../Dialog/qvModalDriver.h"
#include "qvFakeService.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtGui/QDesktopServices>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

// Two dialogs are built in turn, one with no consent stored and one with it stored. Both get a
// null checker, so each has to make its own and takes the answer about the agreement from there.
TEST(SoftwareupdateDialog, AgreementComesFromTheCheckersConsent)
{
    // The first half needs a start without consent; an agreement still stored would make the call
    // below return true and ask nothing.
    CqvDisclaimer::resetAgreement();
    {
        CqvSoftwareupdateDialog dialog(QString(), QLocale::c(), 0, nullptr);
        ASSERT_NE(dialog.checker(), nullptr);
        EXPECT_EQ(dialog.checker()->parent(), &dialog) << "its own checker belongs to the dialog";
        // The driver has to exist before hasUpdateAgreement() is called, because the consent
        // dialog is opened and answered while that call is still running. Cancel is what makes the
        // call return false.
        CqvModalDriver<QDialog> consent([](QDialog* d) {
            childNamed<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        });
        EXPECT_FALSE(dialog.hasUpdateAgreement());
        EXPECT_TRUE(consent.seen) << "the missing consent is asked for";
    }
    // The consent is written straight into the settings, before the second dialog and its checker
    // exist, so that nothing read at construction can miss it.
    QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName())
        .setValue(QStringLiteral("updateAgreement"), true);
    CqvSoftwareupdateDialog dialog(QString(), QLocale::c(), 0, nullptr);
    // Should a consent dialog come up after all, this driver rejects it, so the test fails at its
    // expectations and does not hang in a modal loop.
    CqvModalDriver<QDialog> consent([](QDialog* d) { d->reject(); });
    EXPECT_TRUE(dialog.hasUpdateAgreement());
    // The event loop runs for a moment so that a consent dialog opened late would still be counted
    // before consent.seen is read.
    QTest::qWait(20);
    EXPECT_FALSE(consent.seen) << "a stored agreement asks nothing";
    EXPECT_TRUE(dialog.checker()->isFutureAgreementGiven());
    CqvDisclaimer::resetAgreement();
}

// The checker is made outside the dialog's block and handed in, so the test can look at both ends
// of the takeover: an earlier listener is cut off at the start, and the checker is still alive
// after the dialog is gone.
TEST(SoftwareupdateDialog, TakesOverAGivenCheckerAndShowsTheWaitingState)
{
    CqvSoftwareUpdateChecker checker(QString(), QLocale::c(), 0);
    QObject earlierReceiver;
    int earlierAnswers = 0;
    // This connection is made before the dialog exists, so that there is one for the takeover to
    // cut. earlierReceiver is the context object, which gives the lambda a receiver and ends the
    // connection when it is destroyed.
    QObject::connect(&checker, &CqvSoftwareUpdateChecker::signalGotHTTPAnswer, &earlierReceiver,
        [&] { ++earlierAnswers; });
    {
        CqvSoftwareupdateDialog dialog(QString(), QLocale::c(), 0, &checker);
        EXPECT_EQ(dialog.checker(), &checker);
        dialog.setupDialog();
        EXPECT_EQ(dialog.objectName(), QStringLiteral("CqvSoftwareupdateDialog"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Check for updates"));
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
        // isVisible() is false for every child of a hidden window, so the visibility checks below
        // say something about the widgets themselves only after show().
        dialog.show();
        EXPECT_FALSE(childNamed<QGroupBox>(&dialog, "updateGroupBox")->isVisible());
        EXPECT_FALSE(childNamed<QLabel>(&dialog, "updateMethodLBL")->isVisible());
        EXPECT_FALSE(childNamed<QRadioButton>(&dialog, "downloadAndInstallRBN")->isEnabled());
        EXPECT_FALSE(childNamed<QPushButton>(&dialog, "okPBN")->isEnabled());
        // Equal minimum and maximum mean that the height is fixed while there is no choice or text
        // of notes to make room for.
        EXPECT_EQ(dialog.minimumHeight(), dialog.maximumHeight());
        auto* text = childNamed<QTextEdit>(&dialog, "textEdit");
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_TRUE(text->toPlainText().isEmpty()) << "the text waits for the check's answer";

        // An answer without a description: the loading text, appended each time.
        // (Read at once: the check's own request fails a moment later and says so in the field.)
        emit checker.signalGotHTTPAnswer();
        // The signal reaches the dialog at once, without the event loop, so both texts are in the
        // field when the next lines read it.
        emit checker.signalGotHTTPAnswer();
        EXPECT_EQ(earlierAnswers, 0) << "the earlier receiver hears no more answers";
        // The expected ending begins with the last words of the first text and goes on with the
        // whole second one. A field that was overwritten would hold the text once and could not
        // end this way.
        EXPECT_TRUE(text->toPlainText().endsWith(QLatin1String("firewall setting.\nDear Velmora user, \nCurrently "
                                                               "loading content from the internet...\nIf this "
                                                               "message remains there is a problem with the "
                                                               "internet\nconnection and/or firewall setting.")))
            << "the texts are appended";

        QSignalSpy finished(&dialog, &QDialog::finished);
        childNamed<QPushButton>(&dialog, "cancelPBN")->click();
        EXPECT_EQ(finished.count(), 1);
    }
    // The dialog's block has ended here. Had the dialog deleted the checker it was given, this
    // call would work on a dead object.
    EXPECT_NO_FATAL_FAILURE(checker.windowShown()) << "a given checker outlives the dialog";
}

// A check that gets no answer says so in the field, with the network's reason, and OK, enabled
// then, closes the dialog: a loopback port that refuses (bound, never listened on), a host on
// the reserved domain that never resolves, a service answering with a server error.
TEST(SoftwareupdateDialog, AnUnreachableServerIsNamedAndOkCloses)
{
    // The socket stays open until the loop is done. As long as it holds the port, no other program
    // can listen there and turn the refusal into an answer.
    const int refusing = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(refusing, 0);
    // The zeroed structure leaves the port at 0, which asks the system to pick a free one in
    // bind().
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::bind(refusing, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // Reads back the port the system picked. It is in network byte order, which is why the table
    // passes it through ntohs() before putting it into an address.
    ASSERT_EQ(::getsockname(refusing, reinterpret_cast<sockaddr*>(&address), &length), 0);
    CqvFakeService failing;
    ASSERT_TRUE(failing.isRunning());
    // 503 is the HTTP status whose standard phrase, Service Unavailable, the last row of the table
    // looks for.
    failing.setAnswers({{QStringLiteral("*"), QStringLiteral("down for maintenance")}}, 503, 10);
    // Each row pairs a server with a piece of text that must appear in the message. For the
    // unresolved host that piece is the host name itself, not the wording of the error.
    const struct
    {
        const char* what;
        QString base;
        const char* reason;
    } servers[] = {
        {"refused", QStringLiteral("http://127.0.0.1:%1/qv-service/").arg(ntohs(address.sin_port)), "Connection refused"},
        {"no such host", QStringLiteral("https://update.velmora.invalid/qv-service/"), "update.velmora.invalid"},
        {"server error", failing.baseUrl(), "Service Unavailable"},
    };
    for (const auto& server : servers) {
        SCOPED_TRACE(server.what);
        // The address is stored before the dialog creates its checker, so the check cannot start
        // with the server of the row before.
        CqvFakeService::settings().setValue(QStringLiteral("webServiceBaseUrl"), server.base);
        CqvSoftwareupdateDialog dialog(QString(), QLocale::c(), 0, nullptr);
        dialog.setupDialog();
        dialog.show();
        auto* text = childNamed<QTextEdit>(&dialog, "textEdit");
        auto* ok = childNamed<QPushButton>(&dialog, "okPBN");
        EXPECT_FALSE(ok->isEnabled()) << "OK waits for the answer";
        // OK becoming enabled marks the end of the failed check, so the text is read only after
        // this wait.
        ASSERT_TRUE(waitUntil([&] { return ok->isEnabled(); })) << "the failure never reached the box";
        const QString plain = text->toPlainText();
        EXPECT_TRUE(plain.startsWith(QLatin1String("Dear Velmora user, \nThe update server could not be reached (")))
            << plain.toStdString();
        EXPECT_TRUE(plain.contains(QLatin1String(server.reason))) << plain.toStdString();
        EXPECT_FALSE(childNamed<QGroupBox>(&dialog, "updateGroupBox")->isVisible()) << "nothing to choose";
        QSignalSpy finished(&dialog, &QDialog::finished);
        ok->click();
        EXPECT_EQ(finished.count(), 1) << "OK left the box open";
    }
    ::close(refusing);
}

namespace {

// Gives the fixture and the tests the same settings the fake service uses. QSettings cannot be
// copied, so the result of the call has to be returned directly; a named local in between would
// not compile.
QSettings appSettings()
{
    return CqvFakeService::settings();
}

// Answers every message box that comes up: records its text and presses Yes (or No) where the
// box offers it, OK otherwise.
class CqvBoxAnswerer
{
public:
    explicit CqvBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Yes) : m_answer(answer)
    {
        // A message box runs its own event loop, in which timers go on firing. That lets a box be
        // answered while the call that opened it, such as pressOk(), has not yet returned. The
        // timer is a member, so the connection ends with this object.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // Other modal windows, such as a progress dialog, fail the cast and are left alone.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            // The text is recorded before a button is pressed, since the box may be gone
            // afterwards. Both parts go into one entry, so a test can search the text and the
            // informative text together.
            texts << box->text() + QStringLiteral(" | ") + box->informativeText();
            // button() returns null when the box does not offer the wanted answer. With No as the
            // answer, a box that has only OK gets OK pressed; a box with neither is closed with
            // done(0), so that it cannot block the test.
            QAbstractButton* button = box->button(m_answer);
            if (!button) button = box->button(QMessageBox::Ok);
            if (button) button->click();
            else box->done(0);
        });
        m_timer.start(5);
    }
    // In the order the boxes came up. Tests read the first with value(0), which gives an empty
    // string instead of failing when there was no box.
    QStringList texts;

private:
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};

// Catches the desktop's open requests for files and web addresses.
class CqvUrlCatcher : public QObject
{
    Q_OBJECT
public:
    CqvUrlCatcher()
    {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    // The handlers are registered for the whole process, so they are taken back before the object
    // they point to is destroyed.
    ~CqvUrlCatcher() override
    {
        for (const char* scheme : {"file", "http", "https"}) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// One installer as the service offers it. Tests fill it by position and leave trailing fields at
// their defaults, so a new field belongs at the end; one put in between would shift the values of
// existing rows.
struct SqvInstaller
{
    QString path;       // on the fake service
    QByteArray body;    // what the service sends
    QString parameters;
    // Setting this apart from the body gives a file that was altered on its way: with the altered
    // bytes as body and the published ones here, the checksum fails although the signature over it
    // is good.
    QByteArray hashedBody = {}; // what the description's hash and signature cover; the body when empty
    // Signs with the second key, whose public half is not in the settings: the checksum then
    // matches and only the signature fails.
    bool foreignSignature = false;
    // Seconds for which the service holds back its answer to this file.
    double delay = 0;
};

// Each test gets its own fixture, and with it a new folder, fake service and pair of keys. The
// usual path is describe() to set the answers, openDialog() to get a dialog with the answer
// parsed, choose() and then pressOk(); results are read from the run log, the service's requests,
// the message boxes and m_quits. The openssl command has to be available.
class SoftwareupdateDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_service.isRunning());
        // No colour server of another test answers here.
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        QDir().mkpath(m_dir.filePath(QStringLiteral("run")));
        qputenv("XDG_RUNTIME_DIR", m_dir.filePath(QStringLiteral("run")).toLocal8Bit());
        // With the consent stored, openDialog() gets its agreement without a dialog to answer.
        appSettings().setValue(QStringLiteral("updateAgreement"), true);
        // The first key signs what the service publishes. The second one, made below, produces
        // signatures that are well formed but belong to a key the program does not know.
        ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("openssl"),
                      {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                          QStringLiteral("-out"), keyPath(false)}),
            0);
        ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("openssl"),
                      {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                          QStringLiteral("-out"), keyPath(true)}),
            0);
        QString publicKey;
        // The public half is printed by the tool and caught in publicKey; it goes into the
        // settings as the key that signatures are checked against.
        ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("openssl"),
                      {QStringLiteral("pkey"), QStringLiteral("-in"), keyPath(false), QStringLiteral("-pubout")},
                      &publicKey),
            0);
        appSettings().setValue(QStringLiteral("updatePublicKey"), publicKey);
        // Counting replaces the real quit, so a test can see that the dialog wanted to end the
        // program while the test program itself goes on.
        CqvSoftwareupdateDialog::setQuitFunction([this] { ++m_quits; });
    }
    void TearDown() override
    {
        // The stored function holds a pointer to this fixture, so it has to be cleared before the
        // fixture is destroyed.
        CqvSoftwareupdateDialog::setQuitFunction({});
        appSettings().remove(QStringLiteral("updatePublicKey"));
        CqvDisclaimer::resetAgreement();
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
    }

    // With false this is the key whose public half is in the settings, with true the foreign one.
    QString keyPath(bool foreign) const
    {
        return m_dir.filePath(foreign ? QStringLiteral("foreign.pem") : QStringLiteral("key.pem"));
    }
    // No test creates this file itself; it appears when the first installer script runs. Its
    // absence therefore shows that none was started.
    QString runLog() const { return m_dir.filePath(QStringLiteral("runs.txt")); }
    QString base() const { return m_service.baseUrl().section(QLatin1Char('/'), 0, 2); }

    // The message that is signed is the raw 32-byte SHA-256 digest, not its hex text and not the
    // installer. -rawin hands it to Ed25519 as it is. The result is Base64, which contains no
    // comma and so fits into the comma-separated list in describe(). Both work files are
    // overwritten by the next call.
    QString signatureOf(const QByteArray& digest, bool foreign)
    {
        const QString in = m_dir.filePath(QStringLiteral("digest.bin"));
        const QString out = m_dir.filePath(QStringLiteral("signature.bin"));
        NqvTestEnv::writeFile(in, digest);
        EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("openssl"),
                      {QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-inkey"), keyPath(foreign),
                          QStringLiteral("-rawin"), QStringLiteral("-in"), in, QStringLiteral("-out"), out}),
            0);
        return QString::fromLatin1(NqvTestEnv::readFile(out).toBase64());
    }

    // An installer script that appends its name and each argument on its own line to the run log.
    QByteArray script(const QString& name) const
    {
        // The first line holds the name and the number of arguments, for example "run a 3", and
        // each argument follows in brackets, so an argument with a space can be told from two
        // arguments. Both values are put in by one arg() call, so a percent sign in the path is
        // not taken for a place marker.
        return QStringLiteral("#!/bin/sh\n{ echo \"run %1 $#\"; for a in \"$@\"; do echo \"[$a]\"; done; } >> '%2'\n")
            .arg(name, runLog())
            .toUtf8();
    }

    // The fake answers the version check with an update and the description with the installers.
    void describe(const QVector<SqvInstaller>& installers, const QString& notes = QString())
    {
        // Five parallel lists: entry n of each belongs to installer n. They are joined with
        // commas, so no value may contain one. Empty parameters still take their place in the
        // list, which keeps the later entries aligned.
        QStringList urls, sizes, params, hashes, signatures;
        QJsonObject table;
        for (const SqvInstaller& installer : installers) {
            // Without a separate hashedBody the description covers exactly what is sent, and the
            // download passes its checks.
            const QByteArray covered = installer.hashedBody.isEmpty() ? installer.body : installer.hashedBody;
            const QByteArray digest = QCryptographicHash::hash(covered, QCryptographicHash::Sha256);
            urls << base() + installer.path;
            // The size is only a text here: the number of bytes with kB written after it. The nine
            // bytes of "installer" give "9 kB", which the cancel test finds again in the progress
            // label.
            sizes << QStringLiteral("%1 kB").arg(installer.body.size());
            params << installer.parameters;
            hashes << QString::fromLatin1(digest.toHex());
            signatures << signatureOf(digest, installer.foreignSignature);
            // The body travels as a string, so it has to be valid UTF-8 to arrive with the bytes
            // that were hashed. The tests that alter a byte keep to ASCII for that reason to hold.
            table.insert(installer.path, QJsonObject{{"status", 200}, {"body", QString::fromUtf8(installer.body)},
                                             {"delay", installer.delay}});
        }
        // All six values are put in by a single arg() call, which does not look for place markers
        // in text it has inserted. With chained calls, the %2F in some installer paths would be
        // read as marker 2 and replaced.
        const QString description =
            QStringLiteral("<update>TRUE</update><changelog>%1/notes.html</changelog><hint>Faster <i>focus</i></hint>"
                           "<version>8.9.1</version><date>2026-12-01</date><urlmulti>%2</urlmulti>"
                           "<sizemulti>%3</sizemulti><parammulti>%4</parammulti><sha256multi>%5</sha256multi>"
                           "<signaturemulti>%6</signaturemulti>")
                .arg(base(), urls.join(QLatin1Char(',')), sizes.join(QLatin1Char(',')), params.join(QLatin1Char(',')),
                    hashes.join(QLatin1Char(',')), signatures.join(QLatin1Char(',')));
        table.insert(QStringLiteral("checkversion"), QJsonObject{{"body", QStringLiteral("<update>TRUE</update>")}});
        table.insert(QStringLiteral("getupdate"), QJsonObject{{"body", description}});
        table.insert(QStringLiteral("/notes.html"), QJsonObject{{"body", notes}});
        m_service.setAnswerTable(table);
    }

    // A shown dialog with the parsed answer.
    std::unique_ptr<CqvSoftwareupdateDialog> openDialog()
    {
        auto dialog = std::make_unique<CqvSoftwareupdateDialog>(QString(), QLocale::c(), 0, nullptr);
        EXPECT_TRUE(dialog->hasUpdateAgreement());
        dialog->setupDialog();
        dialog->show();
        // Runs the event loop until the description is parsed. Before that the radio buttons are
        // disabled and choose() would fail. The checks here are EXPECT, because ASSERT returns
        // without a value and cannot be used in a function that returns a dialog.
        EXPECT_TRUE(waitUntil([&] { return dialog->checker()->isUpdateInfoParsed(); }));
        return dialog;
    }

    template<class W>
    static W* child(QWidget* dialog, const char* name)
    {
        W* widget = childNamed<W>(dialog, name);
        // Adds the widget's name to the failure, since the source position is the same for every
        // widget looked up here.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Makes a real mouse click. A radio button reacts only on its indicator and label, so the
    // click goes 5 pixels from the left edge at half height; the middle of a wide button could
    // miss both. A failed ASSERT leaves this helper, not the test that called it.
    static void choose(CqvSoftwareupdateDialog* dialog, bool install)
    {
        auto* button = child<QRadioButton>(dialog, install ? "downloadAndInstallRBN" : "downloadAndSaveRBN");
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
        ASSERT_TRUE(button->isChecked());
    }

    // click() does nothing on a disabled button, which would look like a dialog that ignores OK,
    // so the state is checked first. Message boxes opened by the click are answered inside this
    // call by a CqvBoxAnswerer the test must have set up before.
    static void pressOk(CqvSoftwareupdateDialog* dialog)
    {
        auto* ok = child<QPushButton>(dialog, "okPBN");
        ASSERT_TRUE(ok->isEnabled());
        ok->click();
    }

    // Counts over everything the service was asked since it started, so a download that was
    // cancelled after its request still counts.
    int installerRequests(const QString& path) const
    {
        int count = 0;
        for (const QJsonObject& request : m_service.requests())
            if (request.value(QStringLiteral("path")).toString() == path) ++count;
        return count;
    }
    // The service keeps its log across the rows of a table-driven test, so such a test compares
    // this number from before and after a download.
    int installerRequestsUnder(const QString& prefix) const
    {
        int count = 0;
        for (const QJsonObject& request : m_service.requests())
            if (request.value(QStringLiteral("path")).toString().startsWith(prefix)) ++count;
        return count;
    }
    // In the order of the requests. The version check, the description and the notes lie outside
    // /files/ and drop out, which leaves the sequence of downloads.
    QStringList installerPathsRequested() const
    {
        QStringList paths;
        for (const QJsonObject& request : m_service.requests()) {
            const QString path = request.value(QStringLiteral("path")).toString();
            if (path.startsWith(QLatin1String("/files/"))) paths << path;
        }
        return paths;
    }

    QTemporaryDir m_dir;
    CqvFakeService m_service;
    QByteArray m_oldRuntime;
    // Adds up over all dialogs of one test: a test that installs twice waits for 1 and then for 2.
    int m_quits = 0;
};

TEST_F(SoftwareupdateDialogTest, ShowsTheUpdateWithItsNotesAndPaintsIt)
{
    // Two installers make the text speak of 2 files. The notes carry one image and three links of
    // different schemes, for the checks on what the notes may fetch and open.
    describe({{QStringLiteral("/files/a.run"), script(QStringLiteral("a")), QString()},
                 {QStringLiteral("/files/b.run"), script(QStringLiteral("b")), QString()}},
        QStringLiteral("<h2>Release 8.9.1</h2><p>Sharper previews.</p><img src=\"%1/files/pixel.png\">"
                       "<p><a href=\"https://example.org/more\">More</a> <a href=\"javascript:alert(1)\">x</a> "
                       "<a href=\"file:///etc/passwd\">y</a></p>")
            .arg(base()));
    auto dialog = openDialog();
    auto* text = child<QTextEdit>(dialog.get(), "textEdit");
    // The sizes come last in the expected text, so once they are there the whole text can be
    // compared.
    ASSERT_TRUE(waitUntil([&] { return text->toPlainText().contains(QLatin1String("Update sizes")); }));
    const QString plain = text->toPlainText();
    EXPECT_TRUE(plain.startsWith(QLatin1String("Dear Velmora user, \nA new version of Velmora is available for "
                                               "free!\n\nFaster focusCurrently installed version: ")))
        << "the hint and the installed version share one paragraph, after an empty one"
        << plain.toStdString();
    EXPECT_TRUE(plain.contains(QLatin1String("\nNew version: 8.9.1\nRelease date: 2026-12-01\n\nUpdate sizes for 2 files: ")))
        << plain.toStdString();
    EXPECT_TRUE(child<QGroupBox>(dialog.get(), "updateGroupBox")->isVisible());
    EXPECT_TRUE(child<QRadioButton>(dialog.get(), "downloadAndInstallRBN")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(dialog.get(), "okPBN")->isEnabled()) << "OK waits for a choice";
    EXPECT_FALSE(child<QCheckBox>(dialog.get(), "autoUpdateCBX")->isVisible());
    auto* interval = child<QComboBox>(dialog.get(), "intervalCBB");
    ASSERT_EQ(interval->count(), 4);
    EXPECT_EQ(interval->itemText(0), QStringLiteral("on each start"));
    EXPECT_EQ(interval->currentIndex(), dialog->checker()->autoUpdateInterval());
    // Changing the selection is enough: the checker and the stored setting have to follow without
    // OK being pressed.
    interval->setCurrentIndex(1);
    EXPECT_EQ(dialog->checker()->autoUpdateInterval(), 1);
    EXPECT_EQ(appSettings().value(QStringLiteral("autoupdateInterval")).toInt(), 1);

    auto* notes = child<QTextBrowser>(dialog.get(), "webView");
    ASSERT_TRUE(waitUntil([&] { return notes->toPlainText().contains(QLatin1String("Sharper previews.")); }));
    EXPECT_TRUE(notes->isVisible());
    // An image request would need a moment to reach the service, and a count of zero read at once
    // would prove nothing.
    QTest::qWait(100);
    EXPECT_EQ(installerRequests(QStringLiteral("/files/pixel.png")), 0) << "the notes fetch nothing they name";

    CqvUrlCatcher catcher;
    // The signal is emitted directly, so each address reaches the dialog's handler just as
    // written, without depending on where the link is drawn.
    for (const char* link : {"https://example.org/more", "javascript:alert(1)", "file:///etc/passwd"})
        emit notes->anchorClicked(QUrl(QLatin1String(link)));
    ASSERT_EQ(catcher.opened.size(), 1) << "only web links reach the browser";
    EXPECT_EQ(catcher.opened.first(), QUrl(QStringLiteral("https://example.org/more")));

    // QPixmap::save() does not create folders, so the target has to exist first.
    QDir().mkpath(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens"));
    EXPECT_TRUE(dialog->grab().save(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens/softwareupdatedialog.png")));
    // The selection is stored at every change and TearDown() does not reset it, so the value set
    // here is the one that stays in the settings.
    interval->setCurrentIndex(3);
}

// Three states in which there is nothing to choose: a check that offers no update, a description
// that says no, and an answer with no description at all.
TEST_F(SoftwareupdateDialogTest, AnswersWithoutAnUpdateOrWithoutADescription)
{
    // The answer has true in small letters, where describe() writes TRUE, and no description is
    // set up. The dialog is expected to report that there is no update.
    m_service.setAnswers({{QStringLiteral("checkversion"), QStringLiteral("<update>true</update>")}});
    {
        CqvSoftwareupdateDialog dialog(QString(), QLocale::c(), 0, nullptr);
        dialog.setupDialog();
        dialog.show();
        auto* text = child<QTextEdit>(&dialog, "textEdit");
        ASSERT_TRUE(waitUntil([&] { return !text->toPlainText().isEmpty(); }));
        EXPECT_TRUE(text->toPlainText().startsWith(QLatin1String(
            "Dear Velmora user, \nThere are no updates available at the moment!\n\nCurrently installed version: ")))
            << text->toPlainText().toStdString();
        EXPECT_FALSE(child<QGroupBox>(&dialog, "updateGroupBox")->isVisible());
        EXPECT_FALSE(child<QPushButton>(&dialog, "okPBN")->isEnabled());
    }
    {
        // A description that offers no update: the no-update text with its second paragraph set
        // one empty line down, and no choice.
        CqvSoftwareUpdateChecker checker(QString(), QLocale::c(), 0);
        // The description is parsed before the dialog gets the checker, so its text is in the
        // field right after show() and no wait is needed.
        checker.parseUpdateInfo(QStringLiteral("<update>no</update><version>8.9</version>"));
        CqvSoftwareupdateDialog dialog(QString(), QLocale::c(), 0, &checker);
        dialog.setupDialog();
        dialog.show();
        const QString plain = child<QTextEdit>(&dialog, "textEdit")->toPlainText();
        EXPECT_TRUE(plain.startsWith(QLatin1String("Dear Velmora user, \n\nThere are no updates available at the "
                                                   "moment!\n\nCurrently installed version: ")))
            << plain.toStdString();
        EXPECT_FALSE(child<QGroupBox>(&dialog, "updateGroupBox")->isVisible());
        EXPECT_FALSE(child<QTextBrowser>(&dialog, "webView")->isVisible());
        EXPECT_FALSE(child<QPushButton>(&dialog, "okPBN")->isEnabled());
    }
    // An answer that brings no description keeps the waiting state and says that it loads.
    CqvSoftwareupdateDialog dialog(QString(), QLocale::c(), 0, nullptr);
    dialog.setupDialog();
    dialog.show();
    // The slot is called by hand before the event loop has run, so no network answer can have come
    // in and the checker has no description yet.
    dialog.slotUpdateWidgetsAfterRequest();
    EXPECT_EQ(child<QTextEdit>(&dialog, "textEdit")->toPlainText(),
        QStringLiteral("Dear Velmora user, \nCurrently loading content from the internet...\nIf this message "
                       "remains there is a problem with the internet\nconnection and/or firewall setting."));
    EXPECT_FALSE(child<QGroupBox>(&dialog, "updateGroupBox")->isVisible());
    EXPECT_FALSE(child<QTextBrowser>(&dialog, "webView")->isVisible());
    EXPECT_EQ(dialog.minimumHeight(), dialog.maximumHeight());
}

TEST_F(SoftwareupdateDialogTest, ARefusedInstallerAddressOrNoKeyNarrowsTheChoice)
{
    // The description is complete and correctly signed; the key is removed only afterwards, so its
    // absence is what disables both choices.
    describe({{QStringLiteral("/files/a.run"), script(QStringLiteral("a")), QString()}});
    appSettings().remove(QStringLiteral("updatePublicKey"));
    {
        // Nothing the service sends can be vouched for: not for a start, nor for a manual one.
        auto dialog = openDialog();
        EXPECT_FALSE(child<QRadioButton>(dialog.get(), "downloadAndInstallRBN")->isEnabled()) << "no key, no install";
        EXPECT_FALSE(child<QRadioButton>(dialog.get(), "downloadAndSaveRBN")->isEnabled()) << "no key, no download";
        EXPECT_TRUE(child<QRadioButton>(dialog.get(), "downloadAndSaveRBN")->toolTip().contains(
            QLatin1String("No update key is configured")));
    }
    // An installer on a host the service does not vouch for is offered neither way.
    auto dialog = std::make_unique<CqvSoftwareupdateDialog>(QString(), QLocale::c(), 0, nullptr);
    // The address is from a range reserved for documentation, and the description is handed to the
    // parser directly. The single url and size fields are used here in place of the lists that
    // describe() builds.
    dialog->checker()->parseUpdateInfo(QStringLiteral(
        "<update>TRUE</update><url>http://198.51.100.7/files/a.run</url><size>1</size><version>9</version>"));
    dialog->setupDialog();
    dialog->show();
    EXPECT_FALSE(child<QRadioButton>(dialog.get(), "downloadAndInstallRBN")->isEnabled());
    EXPECT_FALSE(child<QRadioButton>(dialog.get(), "downloadAndSaveRBN")->isEnabled());
}

TEST_F(SoftwareupdateDialogTest, SavesCheckedDownloadsAndOpensTheFolder)
{
    const QByteArray good("first installer"), flipped("second installer");
    QByteArray bad = flipped;
    // Flips the lowest bit of the fourth byte, which turns "second" into "secnnd". The length
    // stays the same and the text stays ASCII, so only the checksum can tell the difference.
    bad[3] = bad[3] ^ 1;
    describe({{QStringLiteral("/files/one/"), good, QString()}, {QStringLiteral("/files/two.run"), good, QString()}});
    CqvUrlCatcher catcher;
    CqvBoxAnswerer boxes;
    {
        auto dialog = openDialog();
        // Install is chosen first on purpose: it sets a target folder of its own, and the switch
        // to saving must not lose it, as the folder check below shows.
        choose(dialog.get(), true);
        choose(dialog.get(), false);
        EXPECT_NE(dialog->targetFolder(), QDir::homePath()) << "installing, then saving, keeps the download folder";
        EXPECT_TRUE(child<QPushButton>(dialog.get(), "selectFolderPBN")->isEnabled());
        const QString folder = dialog->targetFolder();
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        pressOk(dialog.get());
        // The dialog finishes by itself once both files are saved, so its finished signal marks
        // the end of the sequence.
        ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
        EXPECT_EQ(NqvTestEnv::readFile(folder + QStringLiteral("/download")), good) << "a path ending in / is saved as download";
        EXPECT_EQ(NqvTestEnv::readFile(folder + QStringLiteral("/two.run")), good);
        ASSERT_EQ(catcher.opened.size(), 1) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(catcher.opened.first(), QUrl::fromLocalFile(folder));
        EXPECT_TRUE(boxes.texts.value(0).contains(QLatin1String("Please execute all 2 installers manually")));
    }
    // A byte changed on the way: the file is not kept and the sequence stops there.
    describe({{QStringLiteral("/files/three.run"), bad, QString(), flipped},
        {QStringLiteral("/files/four.run"), good, QString()}});
    auto dialog = openDialog();
    choose(dialog.get(), false);
    const QString folder = dialog->targetFolder();
    pressOk(dialog.get());
    // A failed sequence leaves the dialog open, so there is no finished signal to wait for. OK
    // being enabled again marks the end instead.
    ASSERT_TRUE(waitUntil([&] { return child<QPushButton>(dialog.get(), "okPBN")->isEnabled(); }));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/three.run")));
    EXPECT_EQ(installerRequests(QStringLiteral("/files/four.run")), 0);
    EXPECT_TRUE(boxes.texts.join(QLatin1Char('\n')).contains(QLatin1String("does not match its published checksum")));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(m_quits, 0);
}

TEST_F(SoftwareupdateDialogTest, SavingNeverDeletesOrReplacesAFileAndTakesNoNameFromOutsideTheFolder)
{
    // Each row is one offered file with the expected outcome in the folder, on the service and in
    // the message box.
    struct Case
    {
        const char* path; // on the fake service
        bool wrongChecksum;
        bool foreignSignature;
        const char* savedAs; // a new file of the folder, or nothing
        bool requested;      // the service was asked for the file
        const char* warning;
    };
    // The .profile rows differ in checksum and signature but expect the same refusal and no
    // request: the name is judged before anything is fetched. %2F is an encoded slash, so those
    // two names decode to ../.profile and a/setup.run. The setup.run rows are fetched and fail on
    // content, except the last, which is saved beside the existing file as "setup (1).run".
    const Case cases[] = {
        {"/files/.profile", true, false, nullptr, false, "names a file that is not saved"},
        {"/files/.profile", false, true, nullptr, false, "names a file that is not saved"},
        {"/files/.profile", false, false, nullptr, false, "names a file that is not saved"},
        {"/files/..%2F.profile", false, false, nullptr, false, "names a file that is not saved"},
        {"/files/a%2Fsetup.run", false, false, nullptr, false, "names a file that is not saved"},
        {"/files/setup.run", true, false, nullptr, true, "does not match its published checksum"},
        {"/files/setup.run", false, true, nullptr, true, "signature does not verify"},
        {"/files/setup.run", false, false, "setup (1).run", true, nullptr},
    };
    CqvUrlCatcher catcher;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.wrongChecksum ? " wrong checksum" : "")
            + (c.foreignSignature ? " foreign signature" : ""));
        const QString home = QDir::homePath();
        // Both files are written anew for every row, so damage done by one row cannot carry over
        // into the next or be hidden by it.
        ASSERT_TRUE(NqvTestEnv::writeFile(home + QStringLiteral("/.profile"), "the user's own"));
        ASSERT_TRUE(NqvTestEnv::writeFile(home + QStringLiteral("/setup.run"), "an earlier download"));
        const QByteArray sent("#!/bin/sh\necho served\n");
        QByteArray published = sent;
        // The published hash and its signature then cover a text starting with X, so the signature
        // is good and only the checksum fails.
        if (c.wrongChecksum) published[0] = 'X';
        describe({{QLatin1String(c.path), sent, QString(), published, c.foreignSignature}});
        CqvBoxAnswerer boxes;
        auto dialog = openDialog();
        choose(dialog.get(), false);
        ASSERT_EQ(dialog->targetFolder(), home) << "saving goes to the home folder unless another is chosen";
        // Taken after the two files are in place, so they count as old. Hidden files are listed
        // too, since a partial download could have a name starting with a dot.
        const QStringList before = QDir(home).entryList(QDir::Files | QDir::Hidden);
        const int requestsBefore = installerRequestsUnder(QStringLiteral("/files/"));
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        pressOk(dialog.get());
        // A row with a warning keeps the dialog open and is over when the box has shown its text;
        // a row without one is over when the dialog finishes.
        if (c.warning)
            ASSERT_TRUE(waitUntil([&] { return boxes.texts.join(QString()).contains(QLatin1String(c.warning)); }))
                << boxes.texts.join(QLatin1Char('\n')).toStdString();
        else
            ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; })) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        // Leaves time for a late write or removal before the folder is compared.
        QTest::qWait(50);
        EXPECT_EQ(NqvTestEnv::readFile(home + QStringLiteral("/.profile")), QByteArray("the user's own"));
        EXPECT_EQ(NqvTestEnv::readFile(home + QStringLiteral("/setup.run")), QByteArray("an earlier download"));
        QStringList added = QDir(home).entryList(QDir::Files | QDir::Hidden);
        // Taking away every earlier name leaves the files this download added. That the two old
        // files are still there is shown by reading their contents above.
        for (const QString& name : before) added.removeOne(name);
        EXPECT_EQ(added, c.savedAs ? QStringList{QLatin1String(c.savedAs)} : QStringList()) << "no partial file is left";
        if (c.savedAs) EXPECT_EQ(NqvTestEnv::readFile(home + QLatin1Char('/') + QLatin1String(c.savedAs)), sent);
        EXPECT_EQ(installerRequestsUnder(QStringLiteral("/files/")) > requestsBefore, c.requested);
        // A saved file left in place would push the next download of that name to another number.
        for (const QString& name : added) QFile::remove(home + QLatin1Char('/') + name);
    }
    QFile::remove(QDir::homePath() + QStringLiteral("/.profile"));
    QFile::remove(QDir::homePath() + QStringLiteral("/setup.run"));
}

TEST_F(SoftwareupdateDialogTest, InstallersOfOneNameEachRunOnceAndAFileChangedBeforeItsStartDoesNot)
{
    {
        // Both addresses end in setup.run, so the second file has to be stored under another name.
        // The log then shows that each was run once and in order, not the same file twice.
        describe({{QStringLiteral("/files/a/setup.run"), script(QStringLiteral("a")), QString()},
            {QStringLiteral("/files/b/setup.run"), script(QStringLiteral("b")), QString()}});
        CqvBoxAnswerer boxes;
        auto dialog = openDialog();
        choose(dialog.get(), true);
        const QString folder = dialog->targetFolder();
        pressOk(dialog.get());
        ASSERT_TRUE(waitUntil([&] { return m_quits == 1; }));
        EXPECT_EQ(QString::fromUtf8(NqvTestEnv::readFile(runLog())), QStringLiteral("run a 0\nrun b 0\n"));
        // The list is sorted by name, and a space sorts before a dot, so the numbered file comes
        // first although it was saved second.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"setup (1).run", "setup.run"}));
    }
    // The first installer rewrites the second one on disk: the second is not started.
    QFile::remove(runLog());
    // Logs its own run, then appends a line to b.run in its own folder. If the changed file were
    // started, the log would hold "run b 0" and "run changed" as well. The file was intact when
    // its download was checked, so only a second check just before the start can notice the
    // change.
    const QByteArray rewriter = QStringLiteral("#!/bin/sh\necho \"run a $#\" >> '%1'\n"
                                               "echo 'echo \"run changed\" >> %1' >> \"$(dirname \"$0\")/b.run\"\n")
                                    .arg(runLog())
                                    .toUtf8();
    describe({{QStringLiteral("/files/a.run"), rewriter, QString()},
        {QStringLiteral("/files/b.run"), script(QStringLiteral("b")), QString()}});
    CqvBoxAnswerer boxes;
    CqvLogCapture log;
    auto dialog = openDialog();
    choose(dialog.get(), true);
    pressOk(dialog.get());
    // The count goes on from the first block. It reaches 2 although the second installer was
    // refused: the program still quits after the sequence.
    ASSERT_TRUE(waitUntil([&] { return m_quits == 2; }));
    EXPECT_EQ(QString::fromUtf8(NqvTestEnv::readFile(runLog())), QStringLiteral("run a 0\n"));
    EXPECT_TRUE(log.text().contains(QStringLiteral("the file changed after its download"))) << log.text().toStdString();
}

TEST_F(SoftwareupdateDialogTest, CancelInTheSecondOfThreeThenOkStartsFromTheFirst)
{
    const QByteArray body("installer");
    // Only the second file is held back, for two seconds, which gives the test a time window in
    // which to cancel.
    describe({{QStringLiteral("/files/1.run"), body, QString()}, {QStringLiteral("/files/2.run"), body, QString(), {}, false, 2.0},
        {QStringLiteral("/files/3.run"), body, QString()}});
    CqvUrlCatcher catcher;
    CqvBoxAnswerer boxes;
    auto dialog = openDialog();
    choose(dialog.get(), false);
    pressOk(dialog.get());
    // The second installer's request has reached the service, which holds its answer back, when
    // the user cancels: a cancel before the service read the request would leave it unasked.
    ASSERT_TRUE(waitUntil([&] {
        // The index counts from 0, so 1 is the second installer.
        return dialog->downloadIndex() == 1 && dialog->progressDialog()
            && installerRequests(QStringLiteral("/files/2.run")) == 1;
    }));
    EXPECT_FALSE(child<QPushButton>(dialog.get(), "cancelPBN")->isEnabled()) << "no closing while it downloads";

    // 3 GiB of 4 GiB: the bar counts KiB, which the byte counts would overflow.
    dialog->slotDownloadProgress(qint64(3) << 30, qint64(4) << 30);
    // 4 GiB are 4294967296 bytes, above the 2147483647 an int can hold; divided by 1024 they are
    // 4194304. The 3 GiB become 3145728 in the same way.
    EXPECT_EQ(dialog->progressDialog()->maximum(), 4194304);
    EXPECT_EQ(dialog->progressDialog()->value(), 3145728);
    // 3 GiB divided by 1048576 are 3072.00 MB. The total in the label is the size text from the
    // description, "9 kB", not the second number passed to the slot.
    EXPECT_TRUE(dialog->progressDialog()->labelText().startsWith(QLatin1String("Downloading 3072.00 MB of 9 kB (")))
        << dialog->progressDialog()->labelText().toStdString();

    // The progress dialog has a single button, its cancel button, so it can be found by type
    // alone.
    QList<QPushButton*> progressButtons = dialog->progressDialog()->findChildren<QPushButton*>();
    ASSERT_EQ(progressButtons.size(), 1);
    progressButtons.first()->click();
    // Read straight after the click, without running the event loop: cancelling has to restore the
    // dialog at once.
    EXPECT_TRUE(child<QPushButton>(dialog.get(), "okPBN")->isEnabled());
    EXPECT_EQ(dialog->progressDialog(), nullptr);
    // The held-back answer of the cancelled download (two seconds) arrives into nothing and
    // starts no other download.
    QTest::qWait(2500);
    EXPECT_EQ(installerPathsRequested(), QStringList({QStringLiteral("/files/1.run"), QStringLiteral("/files/2.run")}));

    QSignalSpy finished(dialog.get(), &QDialog::finished);
    pressOk(dialog.get());
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    // The service's log still holds the two requests from before the cancel; the three that follow
    // show that the new sequence began with the first file and not at the cancelled one.
    EXPECT_EQ(installerPathsRequested(),
        QStringList({QStringLiteral("/files/1.run"), QStringLiteral("/files/2.run"), QStringLiteral("/files/1.run"),
            QStringLiteral("/files/2.run"), QStringLiteral("/files/3.run")}));
}

TEST_F(SoftwareupdateDialogTest, AskedColourServerShutsDownOrIsLeftRunning)
{
    describe({{QStringLiteral("/files/a.run"), QByteArray("a"), QString()}});
    // A server in this same process takes the part of the running program. It is found because
    // both sides use the fixture's runtime folder, and it must exist before OK is pressed.
    CqvSingleApplicationChecker kelvara(QStringLiteral("QVKelvara"), QStringLiteral("Kelvara"));
    ASSERT_TRUE(kelvara.isServer());
    // The answer is put off by 200 ms, so the waiting dialog is still open when the checks after
    // pressOk() look at it.
    QObject::connect(&kelvara, &CqvApplicationServer::signalShutdown, &kelvara,
        [&] { QTimer::singleShot(200, &kelvara, [&] { kelvara.answerShutdownRequest(); }); });
    QSignalSpy shutdown(&kelvara, &CqvApplicationServer::signalShutdown);
    auto dialog = openDialog();
    choose(dialog.get(), false);
    {
        CqvBoxAnswerer yes(QMessageBox::Yes);
        pressOk(dialog.get());
        ASSERT_NE(dialog->waitDialog(), nullptr);
        EXPECT_TRUE(dialog->waitDialog()->isVisible());
        EXPECT_EQ(childNamed<QLabel>(dialog->waitDialog(), "textLabel")->text(), QStringLiteral("Shutdown Kelvara ..."));
        // The pointer becoming null shows that the dialog has dropped its waiting window, not
        // merely hidden it.
        ASSERT_TRUE(waitUntil([&] { return dialog->waitDialog() == nullptr; })) << "the answer closes the wait";
        EXPECT_EQ(shutdown.count(), 1);
        EXPECT_EQ(installerRequests(QStringLiteral("/files/a.run")), 0) << "the downloads wait for the next OK";
        EXPECT_TRUE(yes.texts.value(0).startsWith(QLatin1String("The Kelvara is currently running")));
    }
    CqvUrlCatcher catcher;
    // The server only answered the request and is still running, so the question comes again. The
    // shutdown count staying at 1 shows that No sends no second request.
    CqvBoxAnswerer no(QMessageBox::No);
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    pressOk(dialog.get());
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; })) << "No starts the downloads all the same";
    EXPECT_EQ(installerRequests(QStringLiteral("/files/a.run")), 1);
    EXPECT_EQ(shutdown.count(), 1);
}

TEST_F(SoftwareupdateDialogTest, InstallersRunInTurnAsTheUserWithTheirArguments)
{
    // The quotes hold "/opt/a b" together as one argument, and x&y has to arrive unchanged, which
    // it would not if a shell read the command line. The expected log therefore counts 3 arguments
    // for the first script and 0 for the second.
    describe({{QStringLiteral("/files/a.run"), script(QStringLiteral("a")), QStringLiteral("--dir \"/opt/a b\" x&y")},
        {QStringLiteral("/files/b.run"), script(QStringLiteral("b")), QString()}});
    CqvBoxAnswerer boxes;
    CqvLogCapture log;
    auto dialog = openDialog();
    choose(dialog.get(), true);
    const QString folder = dialog->targetFolder();
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions: read, write and
    // enter for the owner, nothing for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "the installers wait in a folder only the user can enter";
    EXPECT_NE(QDir(folder).absolutePath(), QDir(QDir::tempPath()).absolutePath());
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    pressOk(dialog.get());
    ASSERT_TRUE(waitUntil([&] { return m_quits == 1; }));
    EXPECT_EQ(finished.count(), 1);
    // The second script's line comes after all lines of the first, which shows that it was started
    // only when the first had ended.
    EXPECT_EQ(QString::fromUtf8(NqvTestEnv::readFile(runLog())),
        QStringLiteral("run a 3\n[--dir]\n[/opt/a b]\n[x&y]\nrun b 0\n"));
    EXPECT_TRUE(boxes.texts.value(0).contains(QLatin1String("All 2 installers will be executed automatically")));
    const QString lines = log.text();
    EXPECT_TRUE(lines.contains(QStringLiteral("Finished installer%1/a.run (exit code 0)").arg(folder)));
    EXPECT_TRUE(lines.contains(QStringLiteral("Finished installer%1/b.run (exit code 0)").arg(folder)));
}

TEST_F(SoftwareupdateDialogTest, OneInstallerStartsDetachedWithoutParameters)
{
    // The parameters are given here although none must arrive: the expected line "run only 0"
    // shows that a single installer is started without them.
    describe({{QStringLiteral("/files/only.run"), script(QStringLiteral("only")), QStringLiteral("--quiet")}});
    CqvBoxAnswerer boxes;
    auto dialog = openDialog();
    choose(dialog.get(), true);
    pressOk(dialog.get());
    ASSERT_TRUE(waitUntil([&] { return m_quits == 1; }));
    // The detached script may still be writing its line.
    ASSERT_TRUE(waitUntil([&] { return NqvTestEnv::readFile(runLog()).endsWith('\n'); }));
    EXPECT_EQ(QString::fromUtf8(NqvTestEnv::readFile(runLog())), QStringLiteral("run only 0\n"));
    EXPECT_TRUE(boxes.texts.isEmpty()) << "one download needs no note";
}

// The first installer is good in every row and the trouble comes with the second or with the key.
// An empty run log then shows that all installers are checked before the first one starts.
TEST_F(SoftwareupdateDialogTest, NothingStartsUnlessEveryInstallerIsVouchedFor)
{
    struct Case
    {
        const char* name;
        bool foreignSignature;
        bool flipByte;
        bool dropKey;
        const char* parameters;
        const char* why;
    };
    // The last column is a piece of the message expected in the box, so each row has to fail for
    // its own reason and not just fail.
    const Case cases[] = {
        {"flipped byte", false, true, false, "", "does not match its published checksum"},
        {"wrong signature", true, false, false, "", "signature does not verify"},
        // Taken away after the choice: the first download is not kept.
        {"no key", false, false, true, "", "update key is configured"},
        {"control character", false, false, false, "--dir\n/tmp", "control character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray second = script(QStringLiteral("b"));
        const QByteArray published = second;
        // The script ends in a quote and a newline; the quote becomes an ampersand. published was
        // copied before and keeps the original bytes, so the hash and signature still cover the
        // unaltered script.
        if (c.flipByte) second[second.size() - 2] = second.at(second.size() - 2) ^ 1;
        describe({{QStringLiteral("/files/a.run"), script(QStringLiteral("a")), QString()},
            {QStringLiteral("/files/b.run"), second, QLatin1String(c.parameters), published, c.foreignSignature}});
        CqvBoxAnswerer boxes;
        auto dialog = openDialog();
        choose(dialog.get(), true);
        if (c.dropKey) appSettings().remove(QStringLiteral("updatePublicKey"));
        pressOk(dialog.get());
        ASSERT_TRUE(waitUntil([&] { return boxes.texts.join(QString()).contains(QLatin1String(c.why)); }))
            << boxes.texts.join(QLatin1Char('\n')).toStdString();
        // An installer started in spite of the message would need a moment to write its line.
        QTest::qWait(100);
        EXPECT_EQ(m_quits, 0) << "the program stays";
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(QFileInfo::exists(runLog())) << "not even the first, vouched-for installer ran";
        // SetUp() stores the key only once per test, so a row that removed it has to put it back;
        // otherwise the next row could not choose to install.
        if (c.dropKey) {
            QString publicKey;
            NqvTestEnv::runTool(QStringLiteral("openssl"),
                {QStringLiteral("pkey"), QStringLiteral("-in"), keyPath(false), QStringLiteral("-pubout")}, &publicKey);
            appSettings().setValue(QStringLiteral("updatePublicKey"), publicKey);
        }
    }
}

} // namespace

#include "tst_SoftwareupdateDialog.moc"
