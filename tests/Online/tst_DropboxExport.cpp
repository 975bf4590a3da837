// The Dropbox export against a stand-in of the service on 127.0.0.1: the log-in by code, the
// account's name, and the upload session in chunks of 15 MiB with its offsets, close flags and
// commit path; the exported file is removed after every attempt.
#include "Base/qvXmlParameterSet.h"
#include "Online/qvDropboxClient.h"
#include "Online/qvDropboxExport.h"
#include "Online/qvWebServiceAccount.h"
#include "qvFakeService.h"
#include "qvStoredAccount.h"
#include "qvTestLog.h"
#include "qvTestProgressWait.h"

#include "../Dialog/qvMessageBoxCloser.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QThread>
#include <QtGui/QDesktopServices>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QInputDialog>

#include <gtest/gtest.h>

namespace {
// Each test runs against its own Python process, whose behaviour comes from config.json and whose
// received requests come back through the record file. The fixture writes the process's address
// and a test key into the application settings, which the export reads. The export itself is one
// singleton that outlives every test, so SetUp and TearDown delete its settings file and have it
// read the account again. A test then logs in, by a prepared record or through the code dialog,
// triggers an upload or a log-in, waits on signals or conditions and compares the recorded
// requests with what it expects.
constexpr qint64 kMiB = 1024 * 1024;

CqvDropboxExport& dropbox()
{
    return CqvSingleton<CqvDropboxExport>::instance();
}

// Catches what the export opens in the desktop browser.
class CqvUrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Handlers are registered per scheme; http is enough because the fixture sets dropboxWebSite
    // to an http address. Qt calls openUrl by its name through the meta-object, so it has to stay
    // a slot and the class needs Q_OBJECT.
    CqvUrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl"); }
    // Qt keeps only a pointer to this object, so the handler has to go before the object does.
    ~CqvUrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
    QList<QUrl> urls;
public slots:
    void openUrl(const QUrl& url) { urls << url; }
};

// The code dialog once it is open.
QInputDialog* codeDialog()
{
    QInputDialog* found = nullptr;
    waitUntil([&] {
        // The visibility check passes over a dialog that is closed but not yet deleted. Without it
        // the second look in the refused-code test could return the first dialog. When none shows
        // up in time the result is null, so callers assert on it.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QInputDialog*>(widget); dialog && dialog->isVisible()) found = dialog;
        return found != nullptr;
    });
    return found;
}

// Lets events run until the condition holds or `ms` passed, holding back deferred deletions
// as the test's own level does: a dialog closed with deleteLater stays until the next qWait.
// That is how a busy machine meets the export, the service's answer before the deletion.
bool waitWithoutDeletions(const std::function<bool()>& condition, int ms = 10000)
{
    QDeadlineTimer deadline(ms);
    // The condition is tested before the deadline, so one that came true during the last pass
    // still counts.
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        // QTest::qWait would not do here, because it also sends the deferred deletions that this
        // wait has to hold back.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents returns at once when nothing is pending; the short sleep keeps the loop
        // from occupying a whole core.
        QThread::msleep(1);
    }
    return true;
}

class DropboxExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Written before the process starts, so the file exists whenever the service first reads
        // it.
        setConfig({});
        mPort = startPythonFake(mProcess, QStringLiteral("fake_dropbox.py"),
            {QStringLiteral("--record"), recordPath(), QStringLiteral("--config"), configPath()});
        // A fatal failure here skips the test body, but gtest still runs TearDown.
        ASSERT_GT(mPort, 0) << "python3 did not start the stand-in";
        QSettings settings = CqvFakeService::settings();
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(mPort);
        // One server plays all three hosts, so requests are told apart by their path alone.
        for (const char* key : {"dropboxApiHost", "dropboxContentHost", "dropboxWebSite"})
            settings.setValue(QLatin1String(key), base);
        settings.setValue(QStringLiteral("dropboxAppKey"), QStringLiteral("testkey"));
        settings.setValue(QStringLiteral("dropboxAppSecret"), QStringLiteral("testsecret"));
        // The file goes first: readStoredAccount then finds no record, and the singleton starts
        // logged out whatever the previous test left.
        QFile::remove(CqvDropboxExport::settingsPath());
        dropbox().readStoredAccount();
        dropbox().setExportInProgress(false);
    }
    void TearDown() override
    {
        // A store a test started ends before the next test reads the account.
        EXPECT_TRUE(waitForAccountWork(dropbox()));
        mProcess.kill();
        mProcess.waitForFinished(5000);
        QSettings settings = CqvFakeService::settings();
        for (const char* key : {"dropboxApiHost", "dropboxContentHost", "dropboxWebSite", "dropboxAppKey", "dropboxAppSecret"})
            settings.remove(QLatin1String(key));
        QFile::remove(CqvDropboxExport::settingsPath());
        dropbox().readStoredAccount();
    }

    // Entries in extra replace whole top-level keys and are not merged into them: passing "fail"
    // adds to the base, while passing "codes" would drop the code "good". It may be called again
    // while the service runs, as the failing upload test does.
    void setConfig(const QJsonObject& extra)
    {
        QJsonObject config{{"codes", QJsonObject{{"good", QJsonObject{{"access_token", "tok-good"}, {"account_id", "dbid:AAB-42"}}}}},
            {"token", "tok-good"}, {"display_name", QStringLiteral("Bildsch\u00f6ne Ann")}};
        for (auto it = extra.begin(); it != extra.end(); ++it) config.insert(it.key(), it.value());
        NqvTestEnv::writeFile(mDir.filePath(QStringLiteral("config.json")), QJsonDocument(config).toJson());
    }
    QString recordPath() const { return mDir.filePath(QStringLiteral("requests.jsonl")); }
    QString configPath() const { return mDir.filePath(QStringLiteral("config.json")); }
    QList<QJsonObject> requests() const { return recordedRequests(recordPath()); }

    // Logs in without the dialog by writing a settings file that holds the token in plain text.
    // The assertions return from this helper only, so a calling test carries on after a failure
    // here.
    static void logInWithPlainRecord()
    {
        CqvParameterSet values;
        values.setValue("DropboxAccountId", QStringLiteral("dbid:AAB-42"));
        values.setValue("DropboxAccessToken", QStringLiteral("tok-good"));
        QFile file(CqvDropboxExport::settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        writeParameterSet(file, values);
        // Closing flushes the buffered text; readStoredAccount opens the file by its path and
        // would otherwise find it incomplete.
        file.close();
        dropbox().readStoredAccount();
        ASSERT_TRUE(dropbox().isLoggedIn());
    }
    // A file of that size in the share folder, as the export writes it.
    static QString exportedFile(const QString& name, qint64 size)
    {
        // Has to come before the file is opened, since the test never creates the share folder
        // itself.
        dropbox().prepareExport({QStringLiteral("/home/ann/scans"), 300.0, CqvSizeD(1.0, 1.0)}, CqvRectD(0, 0, 1, 1), {300});
        const QString path = CqvWebService::shareFolder() + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray block(int(kMiB), '\0');
        for (qint64 written = 0; written < size; written += block.size()) {
            for (int i = 0; i < block.size(); i += 4096) block[i] = char((written + i) / 4096);
            // The last write is cut to what remains: a size of 10 writes 10 bytes of the first
            // block, 2 MiB writes two full blocks. The file closes when the function returns, so
            // the caller uploads complete content.
            file.write(block.constData(), std::min<qint64>(block.size(), size - written));
        }
        return path;
    }
    // Uploads the file; true when the upload reported success.
    static bool upload(const QString& path)
    {
        // The spies are made before uploadImage, so a signal emitted during the call itself is
        // counted too.
        QSignalSpy done(&dropbox(), &CqvWebService::signalUploadComplete);
        QSignalSpy cancelled(&dropbox(), &CqvWebService::signalCancelProcessForWebService);
        QSignalSpy progress(&dropbox(), &CqvDropboxExport::signalUploadProgress);
        dropbox().uploadImage(path);
        // A big file takes what the loaded machine gives it: the wait fails only when the upload
        // stops moving for the patience bound.
        EXPECT_TRUE(NqvTestEnv::waitWhileProgressing(
            [&] { return done.count() + cancelled.count() > 0; }, [&] { return progress.count(); }));
        // A wait that ran out leaves both counts at zero and gives false as well, besides the
        // failure reported above.
        return done.count() == 1 && cancelled.isEmpty();
    }

    QTemporaryDir mDir;
    QProcess mProcess;
    int mPort = 0;
};
} // namespace

TEST_F(DropboxExport, aFileTravelsInChunksOfFifteenMiBAtTheSessionsOffsets)
{
    logInWithPlainRecord();
    // The start request closes the session only when its chunk is shorter than 15 MiB. So 10 MiB
    // goes out whole with close set, and finish carries no data at offset 10 MiB. Exactly 15 MiB
    // fills the chunk, so close stays false and finish is again empty. 40 MiB sends 15 at the
    // start, 15 more at offset 15, and the last 10 with finish at offset 30.
    const struct
    {
        qint64 size;
        // path tail, offset (or -1 for the start), length, close flag of the start
        QList<std::tuple<QString, qint64, qint64, bool>> sequence;
    } cases[] = {
        {10 * kMiB, {{"start", -1, 10 * kMiB, true}, {"finish", 10 * kMiB, 0, false}}},
        {15 * kMiB, {{"start", -1, 15 * kMiB, false}, {"finish", 15 * kMiB, 0, false}}},
        {40 * kMiB,
            {{"start", -1, 15 * kMiB, false}, {"append_v2", 15 * kMiB, 15 * kMiB, false},
                {"finish", 30 * kMiB, 10 * kMiB, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // Each size starts with an empty record, so the indices below match this case's sequence.
        QFile::remove(recordPath());
        const QString path = exportedFile(QStringLiteral("name.jpg"), c.size);
        QSignalSpy progress(&dropbox(), &CqvDropboxExport::signalUploadProgress);
        ASSERT_TRUE(upload(path));
        EXPECT_FALSE(QFile::exists(path)) << "the exported file is removed";
        const QList<QJsonObject> sent = requests();
        // Fatal on purpose: the loop indexes the expected sequence by the recorded requests.
        ASSERT_EQ(sent.size(), c.sequence.size());
        for (int i = 0; i < sent.size(); ++i) {
            const auto& [tail, offset, length, close] = c.sequence[i];
            EXPECT_EQ(sent[i]["path"].toString(), QStringLiteral("/2/files/upload_session/") + tail);
            EXPECT_TRUE(sent[i]["authorised"].toBool());
            // JSON numbers arrive as doubles, which hold integers of this size exactly.
            EXPECT_EQ(qint64(sent[i]["length"].toDouble()), length) << i;
            const QJsonObject arg = sent[i]["arg"].toObject();
            // The start request has no cursor yet, so its close flag is checked in place of an
            // offset.
            if (offset < 0)
                EXPECT_EQ(arg["close"].toBool(), close);
            else
                EXPECT_EQ(qint64(arg["cursor"].toObject()["offset"].toDouble()), offset);
        }
        // The commit path is the file name below a leading slash, without the local share folder.
        EXPECT_EQ(sent.last()["arg"].toObject()["commit"].toObject()["path"].toString(), QStringLiteral("/name.jpg"));
        EXPECT_TRUE(sent.last()["arg"].toObject()["commit"].toObject()["autorename"].toBool())
            << "a file of the name in the folder is kept; the new one takes another name";
        for (const QList<QVariant>& report : progress) {
            EXPECT_GE(report[0].toInt(), 0);
            EXPECT_LE(report[0].toInt(), 100);
        }
    }
}

TEST_F(DropboxExport, aNameBeyondAsciiTravelsEscapedInTheArgumentHeader)
{
    logInWithPlainRecord();
    ASSERT_TRUE(upload(exportedFile(QStringLiteral("Bildsch\u00f6ne.jpg"), 1000)));
    const QJsonObject finish = requests().last();
    const QString raw = finish["arg_raw"].toString();
    // The doubled backslash makes this the six characters of the JSON escape, not the letter
    // itself. The decoded path below shows that the service still gets the original name.
    EXPECT_TRUE(raw.contains(QLatin1String("Bildsch\\u00f6ne.jpg"))) << raw.toStdString();
    for (const QChar c : raw) EXPECT_LT(c.unicode(), 0x80);
    EXPECT_EQ(finish["arg"].toObject()["commit"].toObject()["path"].toString(), QStringLiteral("/Bildsch\u00f6ne.jpg"));
    EXPECT_EQ(CqvDropboxClient::apiArgHeader(QJsonObject{{"p", QStringLiteral("\u2713")}}), QByteArray("{\"p\":\"\\u2713\"}"));
}

TEST_F(DropboxExport, aFailedUploadEndsTheExportAndStillRemovesTheFile)
{
    logInWithPlainRecord();
    // Only finish fails: 2 MiB fits into one chunk, so the start request is accepted first and the
    // error meets an upload already under way.
    setConfig(QJsonObject{{"fail", QJsonObject{{"/2/files/upload_session/finish", 500}}}});
    const QString path = exportedFile(QStringLiteral("name.jpg"), 2 * kMiB);
    CqvLogCapture log;
    EXPECT_FALSE(upload(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(log.text().contains(QLatin1String("CqvDropboxExport::slotAsyncUploadFinished error: HTTP 500")))
        << log.text().toStdString();
}

TEST_F(DropboxExport, aFileOutsideTheShareFolderIsRefusedAndKept)
{
    logInWithPlainRecord();
    // Called for its prepareExport, so that the refusal is due to the path and not to an export
    // that was never prepared. The file itself is not uploaded and is removed at the end.
    exportedFile(QStringLiteral("unused.jpg"), 10);
    const QString outside = mDir.filePath(QStringLiteral("private.jpg"));
    NqvTestEnv::writeFile(outside, "private");
    CqvLogCapture log;
    // The refusal has to arrive as the cancel signal, or upload would wait until its patience ran
    // out.
    EXPECT_FALSE(upload(outside));
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(requests().isEmpty()) << "nothing is sent";
    EXPECT_TRUE(log.text().contains(QLatin1String("not in the share folder")));
    QFile::remove(CqvWebService::shareFolder() + QStringLiteral("unused.jpg"));
}

TEST_F(DropboxExport, aRefusedCodeAsksAgainAndAGoodOneLogsInWithTheTokenInTheKeyringOnly)
{
    CqvUrlCatcher browser;
    QSignalSpy loggedIn(&dropbox(), &CqvWebService::signalLoggedInChanged);
    // The watch has to exist before the log-in, as it sees only stores that end after it was made.
    CqvTokenStoreWatch store(dropbox());
    CqvLogCapture log;
    dropbox().slotDropboxLogIn();
    ASSERT_EQ(browser.urls.size(), 1);
    EXPECT_EQ(browser.urls[0].path(), QStringLiteral("/oauth2/authorize"));
    EXPECT_TRUE(browser.urls[0].query().contains(QLatin1String("client_id=testkey")));

    QInputDialog* dialog = codeDialog();
    ASSERT_NE(dialog, nullptr);
    // The base config knows only the code "good", so this one is answered with HTTP 400.
    dialog->setTextValue(QStringLiteral("bad"));
    dialog->accept();
    // The refused code brings the dialog back, also while the closed one still waits for its
    // deletion; the good one logs in.
    ASSERT_TRUE(waitWithoutDeletions([&] { return log.text().contains(QLatin1String("Exception: HTTP 400")); }));
    dialog = codeDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->setTextValue(QStringLiteral("good"));
    dialog->accept();
    ASSERT_TRUE(waitUntil([&] { return dropbox().isLoggedIn(); }));
    // One signal for two attempts: the refused code must not report a change.
    EXPECT_EQ(loggedIn.count(), 1);
    EXPECT_EQ(dropbox().accountId(), QStringLiteral("dbid:AAB-42"));
    const QList<QJsonObject> sent = requests();
    // One request per code; the account's name is not asked for until the page is made below.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1]["form"].toObject()["client_secret"].toString(), QStringLiteral("testsecret"));

    // The file names the account; the token waits in the keyring (this run's memory here).
    QFile file(CqvDropboxExport::settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("tok-good"));
    ASSERT_TRUE(store.waitForStore());
    // A separate account object looks the token up, so the value comes from the store and not from
    // the export's own memory.
    EXPECT_EQ(tokenFoundByAnotherAccount(QStringLiteral("DropboxExportSettings.xml"), QStringLiteral("Dropbox"),
                  "DropboxAccessToken", QStringLiteral("dbid:AAB-42")),
        QStringLiteral("tok-good"));
    EXPECT_FALSE(log.text().contains(QLatin1String("tok-good")));

    // The export page reads the account's name: its line comes once the answer is in (a name
    // an earlier run of this test left in the service is no answer).
    QSignalSpy name(&dropbox(), &CqvWebService::signalAccountName);
    // The caller owns the page, and making it is what sends the request for the name.
    std::unique_ptr<QWidget> page(dropbox().getWidget());
    ASSERT_TRUE(waitUntil([&] { return !name.isEmpty(); }));
    EXPECT_EQ(name.last().at(0).toString(), QStringLiteral("Bildsch\u00f6ne Ann"));
    EXPECT_EQ(dropbox().accountName(), QStringLiteral("Bildsch\u00f6ne Ann"));
}

TEST_F(DropboxExport, cancellingTheCodeDialogLogsOut)
{
    // Starts logged in, so the cancel has an account and a settings file to remove.
    logInWithPlainRecord();
    CqvUrlCatcher browser;
    dropbox().slotDropboxLogIn();
    QInputDialog* dialog = codeDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->reject();
    // No events run between the reject and these checks, so the log-out has to happen within the
    // dialog's own signal.
    EXPECT_FALSE(dropbox().isLoggedIn());
    EXPECT_FALSE(QFile::exists(CqvDropboxExport::settingsPath()));
}

TEST_F(DropboxExport, withoutAnAppKeyTheLogInFailsWithTheBoxAndALogLine)
{
    // Removed after SetUp wrote it; the export has to look the key up at log-in for this to take
    // effect.
    CqvFakeService::settings().remove(QStringLiteral("dropboxAppKey"));
    CqvUrlCatcher browser;
    CqvLogCapture log;
    // Made before the log-in because the box appears during that call, and its text is compared
    // right after it.
    CqvMessageBoxCloser closer;
    dropbox().slotDropboxLogIn();
    EXPECT_EQ(closer.texts, QStringList{QStringLiteral("Share to Dropbox failed")});
    EXPECT_TRUE(log.text().contains(QLatin1String("dropboxAppKey")));
    EXPECT_TRUE(browser.urls.isEmpty());
}

TEST_F(DropboxExport, aProgressReportOfAnEmptyChunkEmitsNothing)
{
    QSignalSpy progress(&dropbox(), &CqvDropboxExport::signalUploadProgress);
    // A total of zero has no percentage and would mean a division by zero. It does occur: the
    // finish request of a 15 MiB file carries no data.
    dropbox().slotUploadProgress(5, 0);
    EXPECT_TRUE(progress.isEmpty());
}

#include "tst_DropboxExport.moc"
