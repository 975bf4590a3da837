#include "Control/qvTaskwardenServer.h"

#include <QtCore/QObject>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {
// The messages the server would send, in order.
struct SqvMessageRecord
{
    QObject context;
    std::vector<int> statuses;
    std::vector<QVariantList> values;

    explicit SqvMessageRecord(CqvTaskwardenServer& server)
    {
        QObject::connect(&server, &CqvTaskwardenServer::signalStatusMessage, &context,
            [this](int status, QVariantList list) {
                statuses.push_back(status);
                values.push_back(list);
            });
    }
};

class TaskwardenServer : public ::testing::Test
{
protected:
    CqvTaskwardenServer& server = CqvTaskwardenServer::instance();

    void SetUp() override
    {
        // The one server of the process: every test starts it unpaired and without a job.
        server.setConnected(false);
        server.setDevice(QString(), QString());
        server.setJobFinished(false);
        server.setPushSent(false);
        server.setThumbnailPending(false);
        server.setEntry(0, 0, QString(), QImage());
    }

    void pair() { server.setConnected(true); }
};
} // namespace

TEST_F(TaskwardenServer, aReportSendsTheMessagesOfItsPercentages)
{
    struct Case
    {
        int entry;
        int overall;
        bool thumbnail;
        bool cancelled;
        std::vector<int> statuses;
        bool finished;
    };
    const Case cases[] = {
        {0, 0, true, false, {2, 3}, false},
        {40, 55, false, false, {4}, false},
        {0, 30, false, false, {4}, false},
        {100, 100, true, false, {4, 6}, true},
        {100, 100, true, true, {4, 5}, true},
        // Without the image flag the end of the job is not reported.
        {100, 100, false, true, {4}, false},
    };
    pair();
    server.setEntry(2, 3, QStringLiteral("Frame"), QImage(10, 10, QImage::Format_RGB32));
    for (const Case& c : cases) {
        server.setJobFinished(false);
        SqvMessageRecord record(server);
        server.writeByteArrayToSocket(c.entry, c.overall, c.thumbnail, c.cancelled);
        EXPECT_EQ(record.statuses, c.statuses) << c.entry << " " << c.overall;
        EXPECT_EQ(server.isJobFinished(), c.finished) << c.entry << " " << c.overall;
        EXPECT_EQ(server.getEntryProgress(), c.entry);
        EXPECT_EQ(server.getOverallProgress(), c.overall);
    }
}

TEST_F(TaskwardenServer, theMessagesCarryTheEntryItsCountAndTheDuration)
{
    pair();
    server.setEntry(2, 5, QStringLiteral("Winter"), QImage(400, 300, QImage::Format_RGB32));
    server.startJobTimer();
    SqvMessageRecord record(server);
    server.writeByteArrayToSocket(0, 0, true, false);
    server.writeByteArrayToSocket(40, 55, false, false);
    server.writeByteArrayToSocket(100, 100, true, false);

    ASSERT_EQ(record.statuses, (std::vector<int> {2, 3, 4, 4, 6}));
    EXPECT_EQ(record.values[0], QVariantList {5});
    ASSERT_EQ(record.values[1].size(), 3);
    EXPECT_EQ(record.values[1][0].toInt(), 2);
    EXPECT_EQ(record.values[1][1].toString(), QStringLiteral("Winter"));
    // A thumbnail wider than 200 pixels goes at 200 wide, in proportion.
    EXPECT_EQ(record.values[1][2].value<QImage>().size(), QSize(200, 150));
    EXPECT_EQ(record.values[2], (QVariantList {2, 40}));
    EXPECT_EQ(record.values[3], (QVariantList {2, 100}));
    ASSERT_EQ(record.values[4].size(), 1);
    EXPECT_GE(record.values[4][0].toLongLong(), 0);
    EXPECT_LE(record.values[4][0].toLongLong(), server.getJobElapsed());
}

TEST_F(TaskwardenServer, aNarrowThumbnailKeepsItsSize)
{
    pair();
    server.setEntry(1, 1, QStringLiteral("a"), QImage(150, 300, QImage::Format_RGB32));
    SqvMessageRecord record(server);
    server.writeByteArrayToSocket(0, 10, true, false);
    ASSERT_EQ(record.statuses, std::vector<int> {3});
    EXPECT_EQ(record.values[0][2].value<QImage>().size(), QSize(150, 300));
}

TEST_F(TaskwardenServer, jobNamesGoOnlyToAPairedPhoneAndNeverEmpty)
{
    SqvMessageRecord record(server);
    server.sendJobName(QStringLiteral("Winter"));
    EXPECT_TRUE(record.statuses.empty());
    pair();
    server.sendJobName(QString());
    EXPECT_TRUE(record.statuses.empty());
    server.sendJobName(QStringLiteral("Winter"));
    ASSERT_EQ(record.statuses, std::vector<int> {1});
    EXPECT_EQ(record.values[0], QVariantList {QStringLiteral("Winter")});
}

TEST_F(TaskwardenServer, theThumbnailIsKeptOnlyWhilePaired)
{
    const QImage image(8, 8, QImage::Format_RGB32);
    server.setThumbnail(image);
    EXPECT_TRUE(server.getThumbnail().isNull());
    pair();
    server.setThumbnail(image);
    EXPECT_EQ(server.getThumbnail().size(), QSize(8, 8));
    server.setConnected(false);
    EXPECT_TRUE(server.getThumbnail().isNull());
}

TEST_F(TaskwardenServer, pairingSignalsOnceAndKeepsTheDevice)
{
    int connected = 0;
    int disconnected = 0;
    QObject context;
    QObject::connect(&server, &CqvTaskwardenServer::signalConnected, &context, [&] { ++connected; });
    QObject::connect(&server, &CqvTaskwardenServer::signalDisconnected, &context, [&] { ++disconnected; });
    EXPECT_FALSE(server.hasDeviceToken());
    server.setDevice(QStringLiteral("Anna Phone "), QStringLiteral("ab12"));
    server.setConnected(true);
    server.setConnected(true);
    server.setConnected(false);
    EXPECT_EQ(connected, 1);
    EXPECT_EQ(disconnected, 1);
    EXPECT_EQ(server.getDeviceName(), QStringLiteral("Anna Phone "));
    EXPECT_TRUE(server.hasDeviceToken());
}

TEST_F(TaskwardenServer, thePushRequestCarriesItsValues)
{
    QObject context;
    std::vector<QVariantList> requests;
    QObject::connect(&server, &CqvTaskwardenServer::signalPushNotification, &context,
        [&](int count, qint64 elapsed, bool cancelled) { requests.push_back({count, elapsed, cancelled}); });
    server.sendPushNotification(3, 90061000, true);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], (QVariantList {3, qint64(90061000), true}));
}
