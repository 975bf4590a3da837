// The support request against the fake web service: the form's checks, the archive as unzip
// reads it, the multipart form in order, the button while the reply runs, the answers and TLS.
#include "Online/qvOnlineSupport.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlParameterSet.h"
#include "Online/qvServiceRequest.h"

#include "../Dialog/qvModalDriver.h"
#include "qvFakeService.h"
#include "qvTestLog.h"
#include "qvTestEnv.h"

#include <QtCore/QBuffer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

namespace {

// Closes every message box as it comes up and keeps its title, text and informative text.
struct SqvBoxes
{
    // Polls every 5 ms. The timer also fires inside the nested event loop of a modal box, so a box
    // that blocks its caller is still closed. Create it before the click that may open a box.
    SqvBoxes()
    {
        // The lambda holds this without a context object. That holds because the timer is a
        // member: it ends with the struct, and since a QTimer cannot be copied the struct cannot
        // be either.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // The texts are taken before accept(), joined with " | ", so a test can match
                // across title, text and informative text.
                seen << box->windowTitle() + QStringLiteral(" | ") + box->text() + QStringLiteral(" | ")
                        + box->informativeText();
                box->accept();
            }
        });
        timer.start(5);
    }
    // Matches a part of any box seen so far. The list is not cleared, so a test that checks
    // several cases needs a new object for each.
    bool saw(const QString& part) const { return !seen.filter(part).isEmpty(); }
    QStringList seen;
    QTimer timer;
};

// The path ends with a slash, so callers append the bare file name.
QString prefsFolder()
{
    return plainFilePath(NqvSystem::getPrefsFolder()) + QStringLiteral("/");
}

// Preference files of every kind the archive must take or leave, and an old log.
void writePreferences(const QString& outside)
{
    // Scanner.xml and its backup belong in the archive. The Flickr and Dropbox settings with their
    // backups, the text file and the link must stay out.
    const QString prefs = prefsFolder();
    for (const char* name : {"Scanner.xml", "Scanner.xml.bak", "FlickrExportSettings.xml",
             "FlickrExportSettings.xml.bak", "DropboxExportSettings.xml", "DropboxExportSettings.xml.bak", "notes.txt"})
        NqvTestEnv::writeFile(prefs + QLatin1String(name), QByteArray("<token>secret</token>"));
    NqvTestEnv::writeFile(outside, QByteArray("private"));
    // QFile::link() does not replace an existing entry, so a link left from an earlier run is
    // removed first. It would point into a temporary folder that is gone.
    QFile::remove(prefs + QStringLiteral("Linked.xml"));
    QFile::link(outside, prefs + QStringLiteral("Linked.xml"));
    // Logs of earlier runs have a folder of their own, which may not exist yet. The archive has to
    // hold this old log beside the current one.
    const QString previous = CqvSingleton<CqvLogFile>::instance().getPrevLogFolder();
    QDir().mkpath(previous);
    NqvTestEnv::writeFile(previous + QStringLiteral("LogFile_1.txt"), QByteArray("old log"));
}

// Fills the form by the object names of its fields. setText() emits textChanged as typing does, so
// the live checks run for these values too.
void fill(CqvOnlineSupport& dialog, const QString& email, const QString& confirmation, const QString& ticket,
    const QString& problem)
{
    childNamed<QLineEdit>(&dialog, "eMailEdit")->setText(email);
    childNamed<QLineEdit>(&dialog, "eMailConfirmEdit")->setText(confirmation);
    childNamed<QLineEdit>(&dialog, "ticketNumberEdit")->setText(ticket);
    childNamed<QTextEdit>(&dialog, "textEdit")->setPlainText(problem);
}

QPushButton* sendButton(CqvOnlineSupport& dialog)
{
    return childNamed<QPushButton>(&dialog, "sendRequestBTN");
}

// Asks for the active colour group, so the result does not depend on whether the window has the
// focus.
QColor textColour(CqvOnlineSupport& dialog, const char* name)
{
    return childNamed<QLineEdit>(&dialog, name)->palette().color(QPalette::Active, QPalette::Text);
}

QString screensDir()
{
    // The folder is created before the path is resolved, so the caller can save into it at once.
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

} // namespace

TEST(OnlineSupport, AddressAndTicketRules)
{
    struct Case
    {
        const char* text;
        bool valid;
    };
    // Capital letters, dots, hyphens and underscores pass. A plus sign, a doubled @, a missing
    // domain ending and an ending of one letter do not.
    const Case addresses[] = {{"anna.berg@example.com", true}, {"ANNA_B-1@Mail.Example.DE", true},
        {"anna@example.c", false}, {"anna+scan@example.com", false}, {"", false}, {"anna@example", false},
        {"anna@@example.com", false}};
    for (const Case& c : addresses)
        EXPECT_EQ(CqvOnlineSupport::isValidEmailAddress(QString::fromUtf8(c.text)), c.valid) << c.text;
    // The ticket is optional, so a blank field is valid. 1234567801 and 1234567811 have the same
    // length and differ in the ninth digit alone, yet the second is refused. Nine digits are too
    // few, and a leading space is not trimmed away.
    const Case tickets[] = {{"", true}, {"1234567801", true}, {"12345678012345", true}, {"123456780", false},
        {"1234567811", false}, {"12345a7801", false}, {" 1234567801", false}};
    for (const Case& c : tickets)
        EXPECT_EQ(CqvOnlineSupport::isValidTicketNumber(QString::fromUtf8(c.text)), c.valid) << c.text;

    // Live colours: the confirmation must match exactly, in letter case too.
    CqvOnlineSupport dialog(QString(), QLocale::c());
    // The address is valid and stays black. Its confirmation differs in the first letter's case,
    // and a ticket of three digits is incomplete, so both turn red.
    fill(dialog, QStringLiteral("Anna@example.com"), QStringLiteral("anna@example.com"), QStringLiteral("123"), {});
    EXPECT_EQ(textColour(dialog, "eMailEdit"), QColor(Qt::black));
    EXPECT_EQ(textColour(dialog, "eMailConfirmEdit"), QColor(Qt::red));
    EXPECT_EQ(textColour(dialog, "ticketNumberEdit"), QColor(Qt::red));
    // The dialog has not been shown yet, so isVisible() would be false for every child.
    // isVisibleTo() tells whether the control would appear together with the dialog.
    EXPECT_FALSE(childNamed<QWidget>(&dialog, "languageCBB")->isVisibleTo(&dialog));
    EXPECT_FALSE(childNamed<QWidget>(&dialog, "resetPrefsBTN")->isVisibleTo(&dialog));

    dialog.show();
    // The picture is kept in the screens folder for looking at. The test itself checks just that
    // it could be made and saved.
    const QImage shot = dialog.grab().toImage();
    ASSERT_TRUE(shot.save(screensDir() + QStringLiteral("/OnlineSupport.png")));
}

TEST(OnlineSupport, ItsOwnStyleGoesWithTheDialog)
{
    // Made on the heap so that it can be deleted in the middle of the test, while the QPointer
    // watches its style.
    auto* dialog = new CqvOnlineSupport(QString(), QLocale::c());
    const QPointer<QStyle> style = dialog->style();
    ASSERT_FALSE(style.isNull());
    ASSERT_NE(style.data(), QApplication::style()) << "the dialog has a style of its own";
    delete dialog;
    EXPECT_TRUE(style.isNull()) << "a widget does not own the style it is given: one left per dialog";
}

TEST(OnlineSupport, InvalidFormsWarnAndSendNothing)
{
    // The service runs although no request is expected: its empty record at the end is the proof
    // that the warnings stopped the sending.
    CqvFakeService service;
    ASSERT_TRUE(service.isRunning());
    struct Case
    {
        const char* email;
        const char* confirmation;
        const char* ticket;
        const char* problem;
        const char* warning;
    };
    // Each row breaks one rule and keeps the others. The second differs just in the case of one
    // letter, the third has neither ticket nor problem, and the last shows that a problem text
    // does not excuse a bad ticket.
    const Case cases[] = {
        {"anna@example", "anna@example", "", "scan fails", "Please enter a valid email address."},
        {"anna@example.com", "Anna@example.com", "", "scan fails", "Please confirm your email address."},
        {"anna@example.com", "anna@example.com", "", "",
            "Please enter a valid ticket number or describe your problem in the corresponding text field."},
        {"anna@example.com", "anna@example.com", "123456780", "x",
            "Please enter a valid ticket number or leave this field blank."},
    };
    CqvOnlineSupport dialog(QString(), QLocale::c());
    dialog.show();
    for (const Case& c : cases) {
        // A new recorder per row, so the warning of an earlier row cannot satisfy this one.
        SqvBoxes boxes;
        fill(dialog, QString::fromUtf8(c.email), QString::fromUtf8(c.confirmation), QString::fromUtf8(c.ticket),
            QString::fromUtf8(c.problem));
        QTest::mouseClick(sendButton(dialog), Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return boxes.saw(QString::fromUtf8(c.warning)); })) << c.warning;
        EXPECT_TRUE(sendButton(dialog)->isEnabled()) << "nothing runs: the form can be corrected at once";
    }
    // Gives a request that was started by mistake 100 ms to reach the service before its record is
    // read.
    QTest::qWait(100);
    EXPECT_TRUE(service.requests().isEmpty());
}

TEST(OnlineSupport, SendsTheFormAndAnArchiveWithoutSecretsOrLinks)
{
    CqvFakeService service;
    ASSERT_TRUE(service.isRunning());
    QTemporaryDir outside;
    // The link's target lies outside the preference folder, so its content would show up if the
    // archive followed links.
    writePreferences(outside.filePath(QStringLiteral("elsewhere.xml")));
    // Writes one line, so that a current log file is there to be archived.
    qvDebug("OnlineSupport: the log file exists");
    // The HTTP status is 200, so the failure has to be read from the body. The delay of 2.5
    // seconds keeps the request open for the checks in between.
    QJsonObject slowFailure{{"status", 200}, {"body", QStringLiteral("ERROR quota")}, {"delay", 2.5}};
    service.setAnswerTable({{"getsupport", slowFailure}});

    // The version and hash text is appended to the action in the query, and the German locale
    // selects the page de.html. Both show up in the recorded request below.
    CqvOnlineSupport dialog(QStringLiteral("&version=8.8.0.17&hash=abc"), QLocale(QLocale::German));
    dialog.show();
    // The umlaut exists in Latin-1 and arrives as the single byte e4. The euro sign does not and
    // arrives as a question mark.
    fill(dialog, QStringLiteral("anna@example.com"), QStringLiteral("anna@example.com"), QString(),
        QStringLiteral("Scanner stops \u00e4 \u20ac"));
    SqvBoxes boxes;
    CqvLogCapture log;
    QTest::mouseClick(sendButton(dialog), Qt::LeftButton);
    // Read right after the click, while the request is open. The copy of the path is needed later
    // to see that the file is gone.
    const QString archivePath = dialog.pendingArchivePath();
    ASSERT_FALSE(archivePath.isEmpty()) << boxes.seen.join(QLatin1Char('\n')).toStdString() << log.text().toStdString();
    EXPECT_TRUE(QFileInfo::exists(archivePath));
    EXPECT_EQ(QFileInfo(archivePath).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions())
        << "the archive is private";
    // 2300 ms is just short of the 2500 ms delay, so the button is checked near the end of the
    // open request and not merely after the click.
    QTest::qWait(2300);
    EXPECT_FALSE(sendButton(dialog)->isEnabled()) << "no second request while the first runs";
    ASSERT_TRUE(waitUntil([&] { return boxes.saw(QStringLiteral("Velmora failed to transfer the required data.")); }));
    EXPECT_TRUE(dialog.isVisible()) << "a failure keeps the dialog";
    EXPECT_TRUE(sendButton(dialog)->isEnabled());
    EXPECT_TRUE(waitUntil([&] { return !QFileInfo::exists(archivePath); })) << "the archive goes with the reply";
    EXPECT_TRUE(log.text().contains(QStringLiteral("CqvOnlineSupport::slotNetworkRequestFinished() ERROR quota")));

    const QList<QJsonObject> requests = service.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].value("method").toString(), QStringLiteral("POST"));
    EXPECT_EQ(requests[0].value("path").toString(), QStringLiteral("/qv-service/de.html"));
    EXPECT_EQ(requests[0].value("query").toString(), QStringLiteral("action=getsupport&version=8.8.0.17&hash=abc"));
    const QJsonArray parts = requests[0].value("parts").toArray();
    ASSERT_EQ(parts.size(), 5);
    const char* names[] = {"email", "ticket", "problem", "standalone", "zip"};
    // The four text parts come first, in this order and with the same headers. The fifth is the
    // archive, with a type and a file name of its own, and is checked separately.
    for (int i = 0; i < 4; ++i) {
        const QJsonObject headers = parts[i].toObject().value("headers").toObject();
        EXPECT_EQ(headers.value("content-type").toString(), QStringLiteral("text/plain")) << names[i];
        EXPECT_EQ(headers.value("content-disposition").toString(),
            QStringLiteral("form-data; name=\"%1\"").arg(QLatin1String(names[i])));
    }
    // The service records each body as Base64, so that bytes which are no valid text, such as
    // those of the archive, survive the JSON record.
    auto body = [&](int i) { return QByteArray::fromBase64(parts[i].toObject().value("body").toString().toLatin1()); };
    EXPECT_EQ(body(0), QByteArray("anna@example.com"));
    EXPECT_EQ(body(1), QByteArray());
    EXPECT_EQ(body(2), QByteArray("Scanner stops \xe4 ?")) << "Latin-1, with its substitute";
    EXPECT_EQ(body(3), QByteArray("0"));
    const QJsonObject zipHeaders = parts[4].toObject().value("headers").toObject();
    EXPECT_EQ(zipHeaders.value("content-type").toString(), QStringLiteral("application/zip"));
    EXPECT_EQ(zipHeaders.value("content-disposition").toString(),
        QStringLiteral("form-data; name=\"zip\"; filename=\"archive.zip\""));

    // The archive is checked as it arrived at the service. It goes back into a file because unzip
    // reads from a path.
    QTemporaryDir work;
    const QString sent = work.filePath(QStringLiteral("archive.zip"));
    ASSERT_TRUE(NqvTestEnv::writeFile(sent, body(4)));
    QString listing;
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("unzip"), {QStringLiteral("-l"), sent}, &listing), 0) << listing.toStdString();
    for (const char* entry : {"Preferences/Scanner.xml", "Preferences/Scanner.xml.bak", "LogFiles/LogFile.txt",
             "LogFiles/LogFile_1.txt"})
        EXPECT_TRUE(listing.contains(QLatin1String(entry))) << entry << "\n" << listing.toStdString();
    // These names must be missing altogether, and since the search is for a part of the name, it
    // covers the backups too.
    for (const char* absent : {"FlickrExportSettings", "DropboxExportSettings", "Linked.xml", "notes.txt"})
        EXPECT_FALSE(listing.contains(QLatin1String(absent))) << absent << "\n" << listing.toStdString();
    // The log names the archived entries before they are sent. value(0) gives an empty text when
    // the line is missing, so the next check fails without an index error.
    const QString sentLine = logTexts(log).filter(QStringLiteral("CqvOnlineSupport::postSupportRequest() sending: ")).value(0);
    EXPECT_TRUE(sentLine.contains(QStringLiteral("Preferences/Scanner.xml, ")));
    EXPECT_TRUE(sentLine.contains(QStringLiteral("LogFiles/LogFile.txt")));
    EXPECT_FALSE(sentLine.contains(QStringLiteral("Flickr")));
}

TEST(OnlineSupport, TheArchivedPreferencesCarryNoCredential)
{
    const QString hash = QStringLiteral("pbkdf2-sha256$100000$c2FsdHNhbHQ=$aGFzaGhhc2hoYXNo");
    // The password hash stands beside a harmless option, so the test can tell whether one entry
    // was taken out or the whole file left out.
    CqvParameterSet options;
    options.setValue("OptionsName", QStringLiteral("Options.xml"));
    options.setValue("SACJPEGQuality", 90);
    options.setValue("SACPassWord", hash);
    QByteArray written;
    {
        // The block closes the buffer before the written bytes are used.
        QBuffer buffer(&written);
        buffer.open(QIODevice::WriteOnly);
        writeParameterSet(buffer, options);
    }
    const QString prefs = prefsFolder();
    ASSERT_TRUE(NqvTestEnv::writeFile(prefs + QStringLiteral("Options.xml"), written));
    // A copy cut off inside the password's element.
    const QByteArray damaged = written.left(written.indexOf(hash.toLatin1()) + hash.size());
    // Makes sure that the hash was found in the written text. Had it been stored in another form,
    // the later checks for its absence would prove nothing.
    ASSERT_TRUE(damaged.endsWith(hash.toLatin1()));
    ASSERT_TRUE(NqvTestEnv::writeFile(prefs + QStringLiteral("Options.xml.bak"), damaged));

    QTemporaryDir work;
    const QString zipPath = work.filePath(QStringLiteral("archive.zip"));
    {
        // The file is closed at the end of this block, so the archive is complete on disk before
        // unzip opens it.
        QFile zip(zipPath);
        ASSERT_TRUE(zip.open(QIODevice::WriteOnly));
        QStringList names;
        ASSERT_TRUE(CqvOnlineSupport::createSupportArchive(&zip, &names));
        EXPECT_TRUE(names.contains(QStringLiteral("Preferences/Options.xml")));
    }
    // Both copies pass the same text checks: the intact file and the one that is cut off.
    for (const char* entry : {"Preferences/Options.xml", "Preferences/Options.xml.bak"}) {
        QString text;
        ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("unzip"), {QStringLiteral("-p"), zipPath, QLatin1String(entry)}, &text), 0)
            << entry;
        // A stored set ends with a byte 0.
        text.truncate(text.indexOf(QChar(0)) >= 0 ? text.indexOf(QChar(0)) : text.size());
        EXPECT_FALSE(text.contains(hash)) << entry << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("SACPassWord"))) << entry;
        EXPECT_TRUE(text.contains(QStringLiteral("SACJPEGQuality"))) << entry << ": the rest is kept";
        // The backup ends in .bak and is not parsed, as it was no complete document to begin with.
        // The intact file must still parse after the entry is taken out.
        if (QLatin1String(entry).endsWith(QLatin1String(".xml"))) {
            CqvXmlParameterSet xml;
            EXPECT_TRUE(xml.parse(CqvQString(text))) << "the copy stays a readable settings file";
            EXPECT_FALSE(xml.toParameterSet().contains("SACPassWord"));
            EXPECT_TRUE(xml.toParameterSet().contains("SACJPEGQuality"));
        }
    }
    EXPECT_EQ(NqvTestEnv::readFile(prefs + QStringLiteral("Options.xml")), written) << "the user's file is not touched";
    // The preference folder is shared with the other tests, so the two files are removed and do
    // not end up in their archives.
    QFile::remove(prefs + QStringLiteral("Options.xml"));
    QFile::remove(prefs + QStringLiteral("Options.xml.bak"));
}

TEST(OnlineSupport, AnOkAnswerClosesTheDialog)
{
    CqvFakeService service;
    ASSERT_TRUE(service.isRunning());
    // The answer goes on after OK, so success must not depend on the answer being exactly that
    // word.
    service.setAnswers({{"getsupport", "OK, ticket 1234567801"}});
    CqvOnlineSupport dialog(QString(), QLocale::c());
    dialog.show();
    // A valid ticket is enough without a description of the problem.
    fill(dialog, QStringLiteral("anna@example.com"), QStringLiteral("anna@example.com"), QStringLiteral("1234567801"), {});
    SqvBoxes boxes;
    // Created before the click, so the end of the dialog cannot be missed.
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::mouseClick(sendButton(dialog), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(NqvTestEnv::kPatienceMs));
    // The first argument of finished() is the result code. Accepted tells a sent request from a
    // dialog that was merely closed.
    EXPECT_EQ(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    EXPECT_TRUE(boxes.saw(QStringLiteral("Data successfully transmitted")));
}

TEST(OnlineSupport, AnOkAnswerPastItsLimitIsAFailure)
{
    CqvFakeService service;
    ASSERT_TRUE(service.isRunning());
    // Chunked and fast: the answer is in before Qt reports its progress.
    service.setAnswerTable({{"getsupport",
        QJsonObject{{"chunked", true}, {"body", QStringLiteral("OK") + QString(1 << 20, QLatin1Char(' '))}}}});
    CqvOnlineSupport dialog(QString(), QLocale::c());
    dialog.show();
    fill(dialog, QStringLiteral("anna@example.com"), QStringLiteral("anna@example.com"), QStringLiteral("1234567801"), {});
    SqvBoxes boxes;
    CqvLogCapture log;
    QTest::mouseClick(sendButton(dialog), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return boxes.saw(QStringLiteral("Velmora failed to transfer the required data.")); }))
        << boxes.seen.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(boxes.saw(QStringLiteral("Data successfully transmitted")));
    EXPECT_TRUE(dialog.isVisible());
    // The log line shows that the limit ended the transfer, and not some other network error with
    // the same box.
    EXPECT_TRUE(log.text().contains(QStringLiteral("exceeds 65536 bytes, stopped"))) << log.text().toStdString();
}

TEST(OnlineSupport, ASelfSignedServerShowsTheTlsBoxAndSendsNothing)
{
    QTemporaryDir keys;
    const QString cert = keys.filePath(QStringLiteral("cert.pem"));
    const QString key = keys.filePath(QStringLiteral("key.pem"));
    // Makes a key without a passphrase and a certificate signed by that same key, valid for one
    // day, so no known authority stands behind it.
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-keyout",
                      key, "-out", cert}),
        0);
    // With a certificate and its key the service speaks TLS on its port.
    CqvFakeService service({cert, key});
    ASSERT_TRUE(service.isRunning());
    // The service would answer with success, so a request that got through in spite of the
    // certificate would not show the failure box.
    service.setAnswers({{"getsupport", "OK"}});
    CqvOnlineSupport dialog(QString(), QLocale::c());
    dialog.show();
    fill(dialog, QStringLiteral("anna@example.com"), QStringLiteral("anna@example.com"), QString(), QStringLiteral("x"));
    SqvBoxes boxes;
    QTest::mouseClick(sendButton(dialog), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return boxes.saw(QStringLiteral("Velmora failed to transfer the required data.")); }));
    // SqvBoxes joins title, text and informative text, so this match ends where the list of errors
    // begins. Their wording comes from the TLS library and is left open.
    EXPECT_TRUE(boxes.saw(QStringLiteral("An SSL error occurred | Velmora failed to establish a secure connection\nto "
                                         "the server. The following SSL errors\noccurred:\n | ")));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(service.requests().isEmpty()) << "the errors are never ignored";
}
