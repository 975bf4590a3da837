// The update check against the fake web service: the two-step exchange, the tag parser, the
// schedule on an injected clock and its migration, and the request rule (address, byte cap).
#include "Online/qvSoftwareUpdateChecker.h"

#include "Dialog/qvDisclaimer.h"
#include "Online/qvServiceRequest.h"

#include "../Dialog/qvModalDriver.h"
#include "qvFakeService.h"
#include "qvTestLog.h"
#include "qvTestEnv.h"

#include <QtCore/QUrlQuery>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QDialog>

#include <gtest/gtest.h>

namespace {

// Mixes both forms on purpose. Addresses, sizes, parameters and hashes come as lists for two
// installers, while date, version and signature have the single form, which the checker falls back
// to. The comma at the end of the parameter list makes an empty second entry.
const QString kDescription = QStringLiteral(
    "<changelog>http://127.0.0.1/notes.html</changelog><update>TRUE</update><hint>New <b>scanner</b></hint>"
    "<urlmulti>https://a.example/one.run,https://a.example/two.run</urlmulti><sizemulti>10 MB,20 MB</sizemulti>"
    "<date>2026-12-01</date><version>8.9.0.1</version><parammulti>--dir \"/opt/a b\",</parammulti>"
    "<sha256multi>aa,bb</sha256multi><signature>c2ln</signature>");

// With consent stored the check goes on without a dialog. Without it the disclaimer opens, and a
// test needs something that answers it.
void holdConsent(bool held)
{
    if (held)
        CqvFakeService::settings().setValue(QStringLiteral("updateAgreement"), true);
    else
        CqvDisclaimer::resetAgreement();
}

// With both entries gone a new checker starts as if it had never tried, unless the earlier
// application's store still holds values.
void clearSchedule()
{
    QSettings settings = CqvFakeService::settings();
    settings.remove(QStringLiteral("lastAutoUpdateTry"));
    settings.remove(QStringLiteral("autoupdateInterval"));
}

// The fake service records each request as a JSON object; the query is kept there apart from the
// path.
QString queryOf(const QJsonObject& request)
{
    return request.value(QStringLiteral("query")).toString();
}

} // namespace

TEST(SoftwareUpdateChecker, AnUpdateWithConsentFetchesTheDescriptionWithTheClientQuery)
{
    CqvFakeService service;
    ASSERT_TRUE(service.isRunning());
    holdConsent(true);
    clearSchedule();
    // The answers are keyed by the action in the query, so the two steps of one check can get
    // different replies.
    service.setAnswers({{"checkversion", "<update>TRUE</update>"}, {"getupdate", kDescription}});
    // The C locale leads to the English page, "en.html", in the request path.
    CqvSoftwareUpdateChecker checker(clientInfoQuery(0), QLocale::c(), 0);
    QSignalSpy answered(&checker, &CqvSoftwareUpdateChecker::signalGotHTTPAnswer);
    QSignalSpy none(&checker, &CqvSoftwareUpdateChecker::signalNoUpdateAvailable);
    CqvLogCapture log;
    checker.requestVersionCheck();
    // The signal comes after the second step, so both requests are recorded by the time the wait
    // ends.
    ASSERT_TRUE(answered.wait(NqvTestEnv::kPatienceMs));

    const QList<QJsonObject> requests = service.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].value("path").toString(), QStringLiteral("/qv-service/en.html"));
    // The first step sends the version text alone. The client's details follow in the second step,
    // which is reached after consent.
    EXPECT_EQ(queryOf(requests[0]), QStringLiteral("action=checkversion") + versionQueryText());
    // clientInfoQuery(0) carries no product id, so the checker's own one, from its last
    // constructor argument, stands at the end of the query.
    EXPECT_EQ(queryOf(requests[1]), QStringLiteral("action=getupdate") + clientInfoQuery(0) + "&productid=0");
    EXPECT_TRUE(clientInfoQuery(0).contains(QRegularExpression(QStringLiteral("&os=[^&]+_64&hash=[^&]+$"))))
        << clientInfoQuery(0).toStdString();
    // A product id other than 0 is placed between the system and the hash.
    EXPECT_TRUE(clientInfoQuery(7).contains(QStringLiteral("_64&productid=7&hash=")));
    EXPECT_EQ(none.count(), 0);

    EXPECT_TRUE(checker.isUpdateInfoParsed());
    EXPECT_TRUE(checker.isUpdateAvailable());
    EXPECT_EQ(checker.urls(), QStringList({"https://a.example/one.run", "https://a.example/two.run"}));
    // The index counts from 0, so 1 is the second installer and 2 lies past the list.
    EXPECT_EQ(checker.size(1), QStringLiteral("20 MB"));
    EXPECT_EQ(checker.size(2), QString()) << "past the list: empty";
    EXPECT_EQ(checker.firstDate(), QStringLiteral("2026-12-01")) << "the single form as fallback";
    EXPECT_EQ(checker.firstVersion(), QStringLiteral("8.9.0.1"));
    // Each list is cut at its commas alone, so quotes and blanks inside a parameter survive. The
    // empty second entry is kept, which lets index 1 still mean the second installer.
    EXPECT_EQ(checker.params(), QStringList({"--dir \"/opt/a b\"", ""}));
    EXPECT_EQ(checker.sha256s(), QStringList({"aa", "bb"}));
    EXPECT_EQ(checker.signatures(), QStringList({"c2ln"}));
    EXPECT_EQ(checker.hint(), QStringLiteral("New <b>scanner</b>"));
    EXPECT_EQ(checker.changelogUrl(), QStringLiteral("http://127.0.0.1/notes.html"));
    // The schedule was cleared above, so a value over 0 shows that this check has recorded its
    // time.
    EXPECT_GT(CqvFakeService::settings().value(QStringLiteral("lastAutoUpdateTry")).toLongLong(), 0);

    const QStringList lines = logTexts(log);
    EXPECT_TRUE(lines.contains(QStringLiteral("newer version valid: TRUE")));
    EXPECT_TRUE(lines.contains(QStringLiteral("url: https://a.example/two.run")));
    EXPECT_TRUE(lines.contains(QStringLiteral("*** Automatic update check: parameters from the QMR-server ***")));
    EXPECT_TRUE(lines.filter(QStringLiteral("Upgrade url: ")).size() == 1);
    // The settings outlive the test. A leftover time or consent would change what the following
    // tests start from.
    clearSchedule();
    holdConsent(false);
}

TEST(SoftwareUpdateChecker, VersionAnswersOtherThanTrueOrWithoutConsentEndTheCheck)
{
    CqvFakeService service;
    ASSERT_TRUE(service.isRunning());
    holdConsent(true);
    service.setAnswers({{"checkversion", "<update>true</update>"}});
    {
        // The block ends this checker and its spies before the second half, which has its own.
        CqvSoftwareUpdateChecker checker(QString(), QLocale::c(), 0);
        QSignalSpy none(&checker, &CqvSoftwareUpdateChecker::signalNoUpdateAvailable);
        QSignalSpy answered(&checker, &CqvSoftwareUpdateChecker::signalGotHTTPAnswer);
        checker.requestVersionCheck();
        ASSERT_TRUE(none.wait(NqvTestEnv::kPatienceMs)) << "the comparison is case-sensitive";
        EXPECT_EQ(answered.count(), 0);
        // One request means that the description was not asked for after the negative answer.
        EXPECT_EQ(service.requests().size(), 1);
    }

    holdConsent(false);
    service.setAnswers({{"checkversion", "<update>TRUE</update>"}});
    CqvSoftwareUpdateChecker checker(QString(), QLocale::c(), 0);
    QSignalSpy none(&checker, &CqvSoftwareUpdateChecker::signalNoUpdateAvailable);
    QSignalSpy answered(&checker, &CqvSoftwareUpdateChecker::signalGotHTTPAnswer);
    // Has to be ready before the request: the consent dialog runs modally, and the driver rejects
    // it as a user would.
    CqvModalDriver<QDialog> consent([](QDialog* d) { d->reject(); });
    checker.requestVersionCheck();
    ASSERT_TRUE(waitUntil([&] { return consent.seen; }));
    // That nothing arrives cannot be waited for, so the event loop gets some time in which a wrong
    // request or signal would show up.
    QTest::qWait(200);
    // The requests add up over the whole test: one version check from the block above and one from
    // this half.
    EXPECT_EQ(service.requests().size(), 2) << "no update request without consent";
    EXPECT_EQ(none.count() + answered.count(), 0) << "a declined consent ends silently";
}

TEST(SoftwareUpdateChecker, FailedRefusedOrOversizedRepliesEmitNothing)
{
    CqvFakeService service;
    ASSERT_TRUE(service.isRunning());
    // Consent is held, so that silence in the cases below comes from the failed reply and not from
    // a missing consent.
    holdConsent(true);
    struct Case
    {
        const char* name;
        QString base;
        int status;
        // How often the body is repeated. For the second case one "x" times 65 * 1024 gives 66560
        // bytes, 1024 over the cap of 65536.
        int repeat;
        // A part of the log line that tells why the reply was dropped. The test waits for it, as
        // no signal marks the end of a failed check.
        const char* logged;
        // MiB of a chunked answer that begins with a readable "no update": it arrives without a
        // length, faster than Qt reports progress.
        int chunkedMiB = 0;
    };
    const Case cases[] = {
        {"server error", service.baseUrl(), 500, 1, "Network reply error"},
        {"65 KiB answer", service.baseUrl(), 200, 65 * 1024, "exceeds 65536 bytes"},
        {"http off the loopback host", QStringLiteral("http://service.velmora.invalid/qv-service/"), 200, 1,
            "refused address"},
        {"chunked 1 MiB answer", service.baseUrl(), 200, 1, "exceeds 65536 bytes", 1},
        {"chunked 20 MiB answer", service.baseUrl(), 200, 1, "exceeds 65536 bytes", 20},
    };
    for (const Case& c : cases) {
        // Cases with a repeat of 1 answer with a readable "no update". If the checker accepted it,
        // signalNoUpdateAvailable would fire, so silence proves that the reply was dropped.
        service.setAnswers({{"checkversion", c.repeat > 1 ? QStringLiteral("x") : QStringLiteral("<update>true</update>")}},
            c.status, c.repeat);
        // Replaces the answer set just above. Shifting by 20 turns MiB into bytes: 1 gives 1048576
        // filler characters after the readable start.
        if (c.chunkedMiB > 0)
            service.setAnswerTable({{"checkversion",
                QJsonObject{{"chunked", true},
                    {"body", QStringLiteral("<update>true</update>") + QString(c.chunkedMiB << 20, QLatin1Char('x'))}}}});
        // Written in every round, since the address of the refused case would otherwise stay in
        // force for the cases after it.
        CqvFakeService::settings().setValue(QStringLiteral("webServiceBaseUrl"), c.base);
        const int before = service.requests().size();
        CqvSoftwareUpdateChecker checker(QString(), QLocale::c(), 0);
        // Gives the checker a valid update first. The checks at the end of the round then show
        // that a failed check discards the earlier result and does not leave an old update on
        // offer.
        checker.parseUpdateInfo(kDescription);
        QSignalSpy none(&checker, &CqvSoftwareUpdateChecker::signalNoUpdateAvailable);
        QSignalSpy answered(&checker, &CqvSoftwareUpdateChecker::signalGotHTTPAnswer);
        CqvLogCapture log;
        checker.requestVersionCheck();
        EXPECT_TRUE(waitUntil([&] { return log.text().contains(QLatin1String(c.logged)); })) << c.name;
        QTest::qWait(100);
        EXPECT_EQ(none.count() + answered.count(), 0) << c.name;
        EXPECT_FALSE(checker.isUpdateAvailable()) << c.name;
        EXPECT_FALSE(checker.isUpdateInfoParsed()) << c.name;
        if (c.base != service.baseUrl()) EXPECT_EQ(service.requests().size(), before) << "a refused address is not fetched";
    }
}

TEST(SoftwareUpdateChecker, TagsReadTheFirstNonEmptyValue)
{
    struct Case
    {
        const char* reply;
        const char* tag;
        const char* value;
    };
    // An empty pair is passed over in favour of the next one with content. A missing closing tag,
    // a missing tag and a different letter case all give the text "Error", not an empty string.
    const Case cases[] = {
        {"<hint></hint> <hint>x</hint>", "hint", "x"},
        {"<hint>x", "hint", "Error"},
        {"x", "hint", "Error"},
        {"", "update", "Error"},
        {"<update>TRUE</update>", "update", "TRUE"},
        {"<Update>TRUE</Update>", "update", "Error"},
    };
    // One checker serves all cases, as parsing needs no request and each call replaces the text of
    // the one before.
    CqvSoftwareUpdateChecker checker(QString(), QLocale::c(), 0);
    for (const Case& c : cases) {
        checker.parseUpdateInfo(QString::fromUtf8(c.reply));
        EXPECT_EQ(checker.tagValue(QString::fromUtf8(c.tag)), QString::fromUtf8(c.value)) << c.reply;
    }

    checker.parseUpdateInfo(QStringLiteral("<urlmulti>a,,b</urlmulti>"));
    // The empty part between the two commas stays an entry, so the urls keep their positions
    // relative to the other lists.
    EXPECT_EQ(checker.urls(), QStringList({"a", "", "b"}));
    EXPECT_EQ(checker.urlCount(), 3);
    // The text has addresses but no update tag, and addresses alone do not make an update
    // available.
    EXPECT_FALSE(checker.isUpdateAvailable());
    checker.parseUpdateInfo(QStringLiteral("<updatemulti>TRUE</updatemulti><update>no</update>"));
    EXPECT_EQ(checker.urls(), QStringList({"Error"})) << "neither form: the single address \"Error\"";
    EXPECT_TRUE(checker.params().isEmpty()) << "parameters have no single form";
    // The multi form decides here although the single form says "no".
    EXPECT_TRUE(checker.isUpdateAvailable()) << "a valid multi-installer update is available";
}

TEST(SoftwareUpdateChecker, TheScheduleCountsCalendarDaysOnTheInjectedClock)
{
    // One minute before midnight: 120 seconds later it is 00:01 of the next day, which counts as a
    // full day although two minutes have passed.
    const QDateTime lateEvening(QDate(2026, 3, 10), QTime(23, 59));
    struct Case
    {
        // Milliseconds since the epoch. 0 stands for no earlier try, and the check is due whatever
        // the interval.
        qint64 lastTry;
        // An index, not a number of days. 0 is due at once, 1 on the next day, 2 not yet after 6
        // days and 3 after 30. The stored 9 is out of range and due after 7 days, so it is not
        // treated like 3.
        int interval;
        QDateTime now;
        bool due;
    };
    const Case cases[] = {
        {0, 3, lateEvening, true},
        {lateEvening.toMSecsSinceEpoch(), 1, lateEvening, false},
        {lateEvening.toMSecsSinceEpoch(), 1, lateEvening.addSecs(120), true},
        {lateEvening.toMSecsSinceEpoch(), 0, lateEvening, true},
        {lateEvening.toMSecsSinceEpoch(), 2, lateEvening.addDays(6), false},
        {lateEvening.toMSecsSinceEpoch(), 9, lateEvening.addDays(7), true},
        {lateEvening.toMSecsSinceEpoch(), 3, lateEvening.addDays(29), false},
        {lateEvening.toMSecsSinceEpoch(), 3, lateEvening.addDays(30), true},
    };
    for (const Case& c : cases) {
        QSettings settings = CqvFakeService::settings();
        settings.setValue(QStringLiteral("lastAutoUpdateTry"), c.lastTry);
        settings.setValue(QStringLiteral("autoupdateInterval"), c.interval);
        // The checker reads the store through a settings object of its own, so the values are
        // written out before it is created.
        settings.sync();
        CqvSoftwareUpdateChecker checker(QString(), QLocale::c(), 0);
        // The clock refers to the loop's case, which is valid because the checker ends with the
        // same round.
        checker.setClock([&] { return c.now; });
        EXPECT_EQ(checker.isCheckDue(), c.due) << c.interval << " " << c.now.toString().toStdString();
    }

    // Not due: the automatic check answers at once with the reason in the log.
    CqvSoftwareUpdateChecker checker(QString(), QLocale::c(), 0);
    // Builds on what the loop's last case left in the store: a try at lateEvening and index 3,
    // which means 30 days. After 10 of them 20 remain, the number in the log line below.
    checker.setClock([&] { return lateEvening.addDays(10); });
    QSignalSpy answered(&checker, &CqvSoftwareUpdateChecker::signalGotHTTPAnswer);
    CqvLogCapture log;
    checker.startAutomaticCheck();
    // The signal is emitted before startAutomaticCheck() returns and without any request, so a
    // caller waiting for an answer is not left hanging.
    EXPECT_EQ(answered.count(), 1);
    EXPECT_TRUE(log.text().contains(QStringLiteral("Not searching for automatic update now. Last update was searched at ")
                                        + lateEvening.toString()
                                        + QStringLiteral(". If the user does not search manually in the meantime, the "
                                                         "next search will be done in 20 day(s).")))
        << log.text().toStdString();
    clearSchedule();
}

TEST(SoftwareUpdateChecker, IntervalChangesAreCheckedAndTheEarlierStoreIsTakenOverOnce)
{
    clearSchedule();
    {
        CqvSoftwareUpdateChecker checker(QString(), QLocale::c(), 0);
        EXPECT_EQ(checker.autoUpdateInterval(), 3);
        // The valid range is 0 to 3, so -1 and 4 are refused; 3 is valid but equals the present
        // value.
        for (int index : {-1, 4, 3}) checker.setAutoUpdateInterval(index);
        EXPECT_EQ(checker.autoUpdateInterval(), 3);
        EXPECT_FALSE(CqvFakeService::settings().contains(QStringLiteral("autoupdateInterval")))
            << "out of range or unchanged writes nothing";
        checker.setAutoUpdateInterval(1);
        EXPECT_EQ(CqvFakeService::settings().value(QStringLiteral("autoupdateInterval")).toInt(), 1);
    }

    clearSchedule();
    // The earlier store belongs to the same organization under another application name, so it is
    // separate from the one clearSchedule() empties.
    QSettings earlier(QCoreApplication::organizationName(), QStringLiteral("Velmora8"));
    // Stored as text, while the current store is read as a number below; taking it over has to
    // cope with both.
    earlier.setValue(QStringLiteral("lastAutoUpdateTry"), QStringLiteral("1700000000000"));
    earlier.setValue(QStringLiteral("autoupdateInterval"), 2);
    earlier.sync();
    {
        CqvSoftwareUpdateChecker checker(QString(), QLocale::c(), 0);
        EXPECT_EQ(checker.autoUpdateInterval(), 2);
        // Six days are too few for index 2. Had the earlier time not been taken over, the last try
        // would be 0 and the check due at once, so this result proves the takeover.
        checker.setClock([] { return QDateTime::fromMSecsSinceEpoch(1700000000000).addDays(6); });
        EXPECT_FALSE(checker.isCheckDue()) << "the earlier try counts";
        QSettings current = CqvFakeService::settings();
        // The values are now in the current store itself, so later reads no longer depend on the
        // earlier one.
        EXPECT_EQ(current.value(QStringLiteral("autoupdateInterval")).toInt(), 2);
        EXPECT_EQ(current.value(QStringLiteral("lastAutoUpdateTry")).toLongLong(), 1700000000000LL);
    }
    // The earlier store still holds 2. The 0 written here is a real choice and must not be
    // mistaken for a missing value, which would bring the 2 back.
    CqvFakeService::settings().setValue(QStringLiteral("autoupdateInterval"), 0);
    CqvSoftwareUpdateChecker checker(QString(), QLocale::c(), 0);
    EXPECT_EQ(checker.autoUpdateInterval(), 0) << "once the current store has a value, the earlier one is not read";
    // If the earlier store kept its values, the next checker that finds the current one empty
    // would take them over again.
    earlier.clear();
    clearSchedule();
}

TEST(SoftwareUpdateChecker, RequestsFollowTheAddressRule)
{
    CqvFakeService::settings().setValue(
        QStringLiteral("webServiceBaseUrl"), QStringLiteral("https://service.example/qv-service/"));
    // The blank after the comma is there on purpose: the second host must match without it, and
    // also when the address writes it in capitals.
    CqvFakeService::settings().setValue(QStringLiteral("updateDownloadHosts"), QStringLiteral("cdn.example, mirror.example"));
    struct Case
    {
        const char* url;
        // Whether a request may go there at all: https to any host, plain http to the local
        // machine alone. Other schemes are refused.
        bool allowed;
        // The narrower rule for installers: https, and a host that is the service's own or in the
        // list above. An address can thus pass as a request and still fail here, as other.example
        // does.
        bool download;
    };
    const Case cases[] = {
        {"https://service.example/x.run", true, true},
        {"https://cdn.example/x.run", true, true},
        {"https://MIRROR.example/x.run", true, true},
        {"https://other.example/x.run", true, false},
        {"http://service.example/x.run", false, false},
        {"http://127.0.0.1:8080/x", true, false},
        {"http://[::1]/x", true, false},
        {"http://localhost/x", true, false},
        {"ftp://service.example/x", false, false},
        {"file:///etc/passwd", false, false},
        {"Error", false, false},
    };
    for (const Case& c : cases) {
        // The last case is the text the tag parser returns for a missing tag. As an address it has
        // no scheme, so a reply without a url cannot start a download.
        const QUrl url(QString::fromUtf8(c.url));
        EXPECT_EQ(NqvServiceRequest::isAllowedAddress(url), c.allowed) << c.url;
        EXPECT_EQ(NqvServiceRequest::isAllowedDownload(url), c.download) << c.url;
    }
    // The locale picks the page name, "de" for German, and the text after the action is appended
    // as given, further parameters included.
    EXPECT_EQ(NqvServiceRequest::serviceUrl(QLocale(QLocale::German), QStringLiteral("checkversion&version=1"))
                  .toString(),
        QStringLiteral("https://service.example/qv-service/de.html?action=checkversion&version=1"));
    // Both settings have to go before the last check, which looks at the built-in address.
    CqvFakeService::settings().remove(QStringLiteral("webServiceBaseUrl"));
    CqvFakeService::settings().remove(QStringLiteral("updateDownloadHosts"));
    // The top-level domain "invalid" is reserved and resolves to no host.
    EXPECT_TRUE(QUrl(NqvServiceRequest::baseUrl()).host().endsWith(QLatin1String(".invalid")))
        << "nothing leaves the machine until the service is configured";
}
