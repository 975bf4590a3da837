// The Flickr export against a stand-in of the service on 127.0.0.1 that checks every request's
// OAuth signature: the browser log-in, the photo sets, the upload with its filing and privacy,
// and the failures that end an export.
#include "Base/qvXmlParameterSet.h"
#include "Online/qvFlickrExport.h"
#include "Online/qvWebServiceAccount.h"
#include "qvFakeService.h"
#include "qvStoredAccount.h"
#include "qvTestLog.h"

#include "../Dialog/qvMessageBoxCloser.h"

#include <QtCore/QDir>
#include <QtGui/QDesktopServices>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {
// The tests share one process-wide export, so its log-in and set list outlive a test. SetUp and
// TearDown bring it back to a state without an account.
CqvFlickrExport& flickr()
{
    return CqvSingleton<CqvFlickrExport>::instance();
}

// The desktop browser: it follows the authorisation page, whose redirect leads to the export's
// listener on 127.0.0.1.
class CqvFollowingBrowser : public QObject
{
    Q_OBJECT
public:
    // The handler is process wide and calls the slot by its name, so openUrl must stay a slot that
    // takes one QUrl.
    CqvFollowingBrowser() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl"); }
    // Gives http addresses back to the platform, so that none is sent to a browser object that is
    // gone.
    ~CqvFollowingBrowser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
    QList<QUrl> urls;
    // Set when the last reply of the redirect chain finished without an error. After a failed load
    // it stays false and the wait in logIn() runs out.
    bool returned = false;
public slots:
    void openUrl(const QUrl& url)
    {
        urls << url;
        QNetworkRequest request(url);
        // Qt 5 does not follow redirects by default. Without this the request would end at the
        // authorisation page and the export's listener would not be reached.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply* reply = mNetwork.get(request);
        // The browser is the context object, so the lambda does not run once it is destroyed. The
        // reply is freed later because it is still emitting its signal here.
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            returned = reply->error() == QNetworkReply::NoError;
            reply->deleteLater();
        });
    }

private:
    QNetworkAccessManager mNetwork;
};

class FlickrExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The config must exist before the process starts, since its path goes on the command
        // line. A test may write it again later.
        setConfig({});
        mPort = startPythonFake(mProcess, QStringLiteral("fake_flickr.py"),
            {QStringLiteral("--record"), recordPath(), QStringLiteral("--config"), configPath()});
        // After this fatal failure the test body is skipped, but TearDown still runs, so it has to
        // cope with a process that did not start.
        ASSERT_GT(mPort, 0) << "python3 did not start the stand-in";
        QSettings settings = CqvFakeService::settings();
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(mPort);
        // All three hosts lead to the same port, so log-in, REST calls and upload end up in one
        // record in the order they came.
        for (const char* key : {"flickrWebSite", "flickrApiHost", "flickrUploadHost"})
            settings.setValue(QLatin1String(key), base);
        settings.setValue(QStringLiteral("flickrApiKey"), QStringLiteral("testkey"));
        settings.setValue(QStringLiteral("flickrSharedSecret"), QStringLiteral("testsecret"));
        // The file goes first. In the other order the export would read back the account that an
        // earlier run left there.
        QFile::remove(CqvFlickrExport::settingsPath());
        flickr().readStoredAccount();
    }
    void TearDown() override
    {
        // A store a test started ends before the next test reads the account.
        EXPECT_TRUE(waitForAccountWork(flickr()));
        // The page is deleted before the account is read again, so no widget of this test is left
        // when the export's state changes.
        mPage.reset();
        mProcess.kill();
        // Waits up to 5 seconds for the killed process to end, so that the QProcess is not
        // destroyed while it still runs.
        mProcess.waitForFinished(5000);
        QSettings settings = CqvFakeService::settings();
        // The port is dead by now. Settings that stayed behind would send the next user of the
        // export to it.
        for (const char* key : {"flickrWebSite", "flickrApiHost", "flickrUploadHost", "flickrApiKey", "flickrSharedSecret"})
            settings.remove(QLatin1String(key));
        QFile::remove(CqvFlickrExport::settingsPath());
        flickr().readStoredAccount();
    }

    // Writes the whole file from the default of two sets plus the given keys. A key in extra
    // replaces a default of the same name, and extras of an earlier call are gone unless they are
    // passed again.
    void setConfig(const QJsonObject& extra)
    {
        QJsonObject config{{"sets", QJsonArray{QJsonArray{"11", "A"}, QJsonArray{"12", "B"}}}};
        for (auto it = extra.begin(); it != extra.end(); ++it) config.insert(it.key(), it.value());
        NqvTestEnv::writeFile(configPath(), QJsonDocument(config).toJson());
    }
    QString recordPath() const { return mDir.filePath(QStringLiteral("requests.jsonl")); }
    QString configPath() const { return mDir.filePath(QStringLiteral("config.json")); }
    // The record is read again on each call, so the list grows while a test waits on it.
    QList<QJsonObject> requests() const { return recordedRequests(recordPath()); }
    // The REST methods called so far, in order.
    QStringList methods() const
    {
        // The path filter keeps the log-in and upload requests out. After logIn() and openPage()
        // the list holds just flickr.photosets.getList.
        QStringList names;
        for (const QJsonObject& r : requests())
            if (r["path"].toString() == QLatin1String("/services/rest"))
                names << r["params"].toObject()["method"].toString();
        return names;
    }
    // A later match overwrites an earlier one, so a repeated call gives its newest parameters. If
    // the method was not called, the object is empty and its fields read as empty strings.
    QJsonObject lastCall(const QString& method) const
    {
        QJsonObject found;
        for (const QJsonObject& r : requests())
            if (r["params"].toObject()["method"].toString() == method) found = r["params"].toObject();
        return found;
    }

    // The whole browser log-in; the waiting box is closed once the browser came back.
    void logIn()
    {
        // The handler has to be in place before the log-in opens its page, and it is needed no
        // longer than this function.
        CqvFollowingBrowser browser;
        flickr().slotFlickrLogIn();
        // A fatal assertion in this helper leaves the helper but not the calling test, which then
        // goes on without a log-in.
        ASSERT_TRUE(waitUntil([&] { return browser.returned; })) << "the authorisation page did not return";
        QMessageBox* box = nullptr;
        // The lambda stores the box it finds and returns the pointer as the condition, so the wait
        // ends with box set.
        ASSERT_TRUE(waitUntil([&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); }));
        EXPECT_EQ(box->text(), QStringLiteral("Please press the OK button, once you have completed authorization "
                                              "through your web browser."));
        box->done(0);
        // The log-in completes through the event loop after the box is closed, so the state is
        // waited for and not read at once.
        ASSERT_TRUE(waitUntil([&] { return flickr().isLoggedIn(); }));
    }
    // The export page as the share panel builds it, with the set list read.
    void openPage()
    {
        // The fixture takes ownership of the page and deletes one that an earlier call made.
        mPage.reset(flickr().getWidget());
        // Four entries are the two fixed ones plus the sets A and B of the default config. With
        // another number of sets in the config this wait would run out.
        ASSERT_TRUE(waitUntil([&] { return control<QComboBox>("flickr_photoSet_CBB")->count() == 4; }));
    }
    // Finds a control by object name and type. It needs openPage() first, and it gives null when
    // name or type do not match, which the callers do not test for.
    template<class T>
    T* control(const char* name)
    {
        return mPage->findChild<T*>(QLatin1String(name));
    }
    // A file of the share folder uploaded; true when the upload completed.
    bool upload(QString* path = nullptr)
    {
        const QString file = CqvWebService::shareFolder() + QStringLiteral("Web_0001.jpg");
        QDir().mkpath(CqvWebService::shareFolder());
        // The file is written anew for each upload because a completed export removes it.
        NqvTestEnv::writeFile(file, QByteArray(5000, 'j'));
        if (path) *path = file;
        // Both spies exist before the upload starts, so a signal sent from within uploadImage() is
        // counted too.
        QSignalSpy done(&flickr(), &CqvWebService::signalUploadComplete);
        QSignalSpy cancelled(&flickr(), &CqvWebService::signalCancelProcessForWebService);
        flickr().uploadImage(file);
        // Either signal ends the wait, so a refused export returns as soon as it is cancelled and
        // does not use up the whole patience.
        EXPECT_TRUE(waitUntil([&] { return done.count() + cancelled.count() > 0; }, NqvTestEnv::kPatienceMs));
        // Exactly one completion counts: an upload that reported itself twice would give false.
        return done.count() == 1;
    }

    // Declared first and therefore destroyed last, so the folder outlives the process that writes
    // its record there.
    QTemporaryDir mDir;
    QProcess mProcess;
    int mPort = 0;
    std::unique_ptr<QWidget> mPage;
};
} // namespace

TEST_F(FlickrExport, theBrowserLogInEndsWithTheTokenInTheKeyringAndNotInTheFile)
{
    QSignalSpy loggedIn(&flickr(), &CqvWebService::signalLoggedInChanged);
    // Watches from before the log-in, because the log-in itself starts the store that is waited
    // for below.
    CqvTokenStoreWatch store(flickr());
    CqvLogCapture log;
    logIn();
    EXPECT_EQ(loggedIn.count(), 1);
    EXPECT_EQ(flickr().userName(), QStringLiteral("ann"));
    EXPECT_EQ(flickr().accountId(), QStringLiteral("12@N01"));
    for (const QJsonObject& r : requests()) EXPECT_TRUE(r["signature_ok"].toBool()) << r["path"].toString().toStdString();
    // The second recorded request has to carry the verifier that came back with the browser's
    // redirect. With fewer requests value() gives an empty object, and the comparison fails
    // without a crash.
    EXPECT_EQ(requests().value(1)["params"].toObject()["oauth_verifier"].toString(), QStringLiteral("ver-1"));

    QFile file(CqvFlickrExport::settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The user name may stand in the settings file. Neither the token's value nor the name of its
    // entry may.
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("FlickrUsername"));
    EXPECT_FALSE(text.contains("acc-tok"));
    EXPECT_FALSE(text.contains("FlickrAuthToken"));
    // The keyring is written asynchronously, so reading it before the store has ended could find
    // nothing.
    ASSERT_TRUE(store.waitForStore());
    // A second account object reads the entry, which proves that it was stored and not just held
    // in the export's memory. Token and secret are one value, joined by a newline.
    EXPECT_EQ(tokenFoundByAnotherAccount(
                  QStringLiteral("FlickrExportSettings.xml"), QStringLiteral("Flickr"), "FlickrAuthToken", QStringLiteral("12@N01")),
        QStringLiteral("acc-tok\nacc-secret"));
    EXPECT_FALSE(log.text().contains(QLatin1String("acc-secret")));
}

TEST_F(FlickrExport, theSetListFillsTheChoiceAfterTheTwoFixedEntries)
{
    logIn();
    openPage();
    // Ids and titles run in parallel: position 2 is id 11 with title A, and the same position in
    // the combo box shows A.
    EXPECT_EQ(flickr().setIds(), QStringList({"0", "1", "11", "12"}));
    EXPECT_EQ(flickr().setTitles(), QStringList({"Photostream", "New Set", "A", "B"}));
    auto* sets = control<QComboBox>("flickr_photoSet_CBB");
    ASSERT_EQ(sets->count(), 4);
    EXPECT_EQ(sets->itemText(2), QStringLiteral("A"));
}

TEST_F(FlickrExport, anExistingNameAddsToThatSetAndTheFileIsRemoved)
{
    logIn();
    openPage();
    // Entry 1 is "New Set", which takes its name from the line edit. B is already there with id
    // 12, so the photo is added to 12 and no set is created.
    control<QComboBox>("flickr_photoSet_CBB")->setCurrentIndex(1);
    control<QLineEdit>("flickr_newSet_LED")->setText(QStringLiteral("B"));
    QString path;
    ASSERT_TRUE(upload(&path));
    EXPECT_FALSE(QFile::exists(path));
    // The list is exact: the single getList belongs to openPage(), so adding to a known set does
    // not fetch the sets again.
    EXPECT_EQ(methods(), QStringList({"flickr.photosets.getList", "flickr.photosets.addPhoto", "flickr.photos.setPerms"}));
    EXPECT_EQ(lastCall(QStringLiteral("flickr.photosets.addPhoto"))["photoset_id"].toString(), QStringLiteral("12"));
    EXPECT_EQ(lastCall(QStringLiteral("flickr.photosets.addPhoto"))["photo_id"].toString(), QStringLiteral("555"));
}

TEST_F(FlickrExport, aNewNameCreatesTheSetAndTheListIsFetchedAgain)
{
    logIn();
    openPage();
    control<QComboBox>("flickr_photoSet_CBB")->setCurrentIndex(1);
    control<QLineEdit>("flickr_newSet_LED")->setText(QStringLiteral("Holiday"));
    ASSERT_TRUE(upload());
    // The second getList may arrive after the upload is reported complete. The order is then
    // getList, create, setPerms, getList, and mid(1, 2) picks the two in the middle.
    ASSERT_TRUE(waitUntil([&] { return methods().count(QStringLiteral("flickr.photosets.getList")) == 2; }));
    EXPECT_EQ(methods().mid(1, 2), QStringList({"flickr.photosets.create", "flickr.photos.setPerms"}));
    const QJsonObject create = lastCall(QStringLiteral("flickr.photosets.create"));
    EXPECT_EQ(create["title"].toString(), QStringLiteral("Holiday"));
    EXPECT_EQ(create["primary_photo_id"].toString(), QStringLiteral("555"));
}

TEST_F(FlickrExport, thePrivacyOfTheUploadFollowsThePageWhenTheStepRuns)
{
    logIn();
    openPage();
    // The last row ticks both boxes and then chooses everyone: the public flag wins and the other
    // two are sent as 0.
    const struct
    {
        bool everyone;
        bool family;
        bool friends;
        const char* isPublic;
        const char* isFamily;
        const char* isFriend;
    } cases[] = {{false, true, false, "0", "1", "0"}, {false, false, true, "0", "0", "1"}, {true, true, true, "1", "0", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isFamily);
        // Ticked before "Everyone" disables them.
        control<QRadioButton>("flickr_privacy_private_RBN")->setChecked(true);
        control<QCheckBox>("flickr_privacy_family_CBX")->setChecked(c.family);
        control<QCheckBox>("flickr_privacy_friends_CBX")->setChecked(c.friends);
        control<QRadioButton>(c.everyone ? "flickr_privacy_public_RBN" : "flickr_privacy_private_RBN")->setChecked(true);
        ASSERT_TRUE(upload());
        // The three uploads share one record, so the newest setPerms call is the one that belongs
        // to this row.
        const QJsonObject perms = lastCall(QStringLiteral("flickr.photos.setPerms"));
        EXPECT_EQ(perms["is_public"].toString(), QLatin1String(c.isPublic));
        EXPECT_EQ(perms["is_family"].toString(), QLatin1String(c.isFamily));
        EXPECT_EQ(perms["is_friend"].toString(), QLatin1String(c.isFriend));
    }
}

TEST_F(FlickrExport, anErrorReplyShowsTheBoxAndEndsTheExport)
{
    logIn();
    openPage();
    // Changed after log-in and set list are done, so they succeed and just the privacy step, the
    // last of the export, gets an error reply.
    setConfig(QJsonObject{{"fail", QJsonArray{"flickr.photos.setPerms"}}});
    // Has to exist before the upload, as it closes the error box that nobody else would answer,
    // and it keeps the text for the check below.
    CqvMessageBoxCloser closer;
    CqvLogCapture log;
    EXPECT_FALSE(upload());
    EXPECT_TRUE(log.text().contains(QLatin1String("CqvFlickrExport: error code and message: 1 is made to fail")));
    ASSERT_FALSE(closer.texts.isEmpty());
    EXPECT_TRUE(closer.texts.first().startsWith(QLatin1String("Share to Flickr failed")));
}

TEST_F(FlickrExport, aFileThatCannotBeReadEndsTheExport)
{
    logIn();
    QSignalSpy cancelled(&flickr(), &CqvWebService::signalCancelProcessForWebService);
    CqvLogCapture log;
    flickr().uploadImage(mDir.filePath(QStringLiteral("missing.jpg")));
    // wait() reacts to a signal that arrives while it runs, so the export must report this failure
    // through the event loop and not from within uploadImage().
    ASSERT_TRUE(cancelled.wait(NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(log.text().contains(QLatin1String("File is not loadable")));
}

TEST_F(FlickrExport, aSiteThatAnswersWithALargePageIsReachable)
{
    // Only the answer counts: a front page past the check's byte cap still shows the site is there.
    setConfig({{"sitePageBytes", 300 * 1024}});
    logIn();
    openPage();
    CqvMessageBoxCloser closer;
    ASSERT_TRUE(upload());
    EXPECT_TRUE(methods().contains(QStringLiteral("flickr.photos.setPerms")));
}

TEST_F(FlickrExport, aResetDuringTheReachabilityCheckStillLogsOut)
{
    logIn();
    CqvMessageBoxCloser closer;
    QSignalSpy cancelled(&flickr(), &CqvWebService::signalCancelProcessForWebService);
    QDir().mkpath(CqvWebService::shareFolder());
    const QString file = CqvWebService::shareFolder() + QStringLiteral("Web_0002.jpg");
    NqvTestEnv::writeFile(file, "jpeg");
    flickr().uploadImage(file);
    // No event loop runs between the two calls, so the reset meets an upload whose reachability
    // check has not been answered yet.
    flickr().resetAccount();
    EXPECT_FALSE(flickr().isLoggedIn());
    EXPECT_FALSE(QFile::exists(CqvFlickrExport::settingsPath()));
    // Without the account the upload is refused and the export ends.
    EXPECT_TRUE(cancelled.wait(NqvTestEnv::kPatienceMs));
    // The share folder lies outside the test's temporary folder, so a file that was not exported
    // is removed by hand.
    QFile::remove(file);
}

TEST_F(FlickrExport, aReplyOfAnUnknownRequestChangesNothing)
{
    logIn();
    QSignalSpy done(&flickr(), &CqvWebService::signalUploadComplete);
    QSignalSpy changed(&flickr(), &CqvWebService::signalLoggedInChanged);
    SqvFlickrResponse data;
    // The data looks like the reply to a successful upload. Only the request number is foreign, so
    // the number alone has to keep the export from acting on it.
    data[QStringLiteral("photoid")].append({QStringLiteral("1"), {}});
    flickr().slotRequestFinished(987654, data, SqvFlickrError());
    EXPECT_TRUE(done.isEmpty());
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(flickr().isLoggedIn());
}

#include "tst_FlickrExport.moc"
#include "qvTestEnv.h"
