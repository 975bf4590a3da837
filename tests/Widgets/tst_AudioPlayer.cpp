// The end-of-process sound on Qt Multimedia's GStreamer back end with a sink that plays into
// nothing: WAV files the test writes, a text file under a sound's name, and endless sounds fed
// through a named pipe at about real speed, which only a stop ends.
#include "Widgets/qvAudioPlayer.h"
#include "qvTestEnv.h"
#include "qvWidgetTestSupport.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <utility>

namespace {
constexpr int kRate = 8000;

void appendLittleEndian(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i) bytes.append(char((value >> (8 * i)) & 0xff));
}

// 8-bit mono PCM of the given length, all silence.
QByteArray wavBytes(int milliseconds)
{
    const quint32 samples = quint32(kRate) * quint32(milliseconds) / 1000u;
    QByteArray bytes("RIFF");
    appendLittleEndian(bytes, 36 + samples, 4);
    bytes.append("WAVEfmt ");
    // chunk size, PCM, one channel, rate, bytes per second, bytes per frame, bits per sample
    for (const auto& [value, size] : {std::pair<quint32, int>{16, 4}, {1, 2}, {1, 2}, {kRate, 4}, {kRate, 4}, {1, 2}, {8, 2}})
        appendLittleEndian(bytes, value, size);
    bytes.append("data");
    appendLittleEndian(bytes, samples, 4);
    bytes.append(QByteArray(int(samples), char(0x80)));
    return bytes;
}

// Writes a WAV header announcing ten minutes into the pipe, then a tenth of a second of
// samples every tenth of a second. The back end opens a file more than once while it loads it:
// every reader that goes leaves the feeder waiting for the next, which gets the sound anew.
const char kFeeder[] = R"(
import os, struct, sys, time
rate = 8000
size = rate * 600
header = (b'RIFF' + struct.pack('<I', 36 + size) + b'WAVEfmt '
          + struct.pack('<IHHIIHH', 16, 1, 1, rate, rate, 1, 8) + b'data' + struct.pack('<I', size))
while True:
    fd = os.open(sys.argv[1], os.O_WRONLY)
    try:
        os.write(fd, header)
        for _ in range(6000):
            os.write(fd, b'\x80' * (rate // 10))
            time.sleep(0.1)
    except BrokenPipeError:
        pass
    os.close(fd)
)";

// An endless sound: a named pipe that a feeder process fills while it is read.
class CqvFedSound
{
public:
    explicit CqvFedSound(const QString& path) : m_path(path)
    {
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0) return;
        m_feeder.start(QStringLiteral("python3"), {QStringLiteral("-c"), QLatin1String(kFeeder), path});
        m_started = m_feeder.waitForStarted(5000);
    }
    ~CqvFedSound()
    {
        m_feeder.kill();
        m_feeder.waitForFinished(5000);
    }
    bool isReady() const { return m_started; }
    const QString& path() const { return m_path; }

private:
    QString m_path;
    QProcess m_feeder;
    bool m_started = false;
};

class AudioPlayer : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Read by the back end when the player is made, which the first use of the audio player does.
        qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(NqvTestEnv::writeFile(path("short.wav"), wavBytes(200)));
        CqvAudioPlayer::setPlayLimitForTesting(CqvAudioPlayer::kPlayLimitMs);
    }
    void TearDown() override { CqvAudioPlayer::setPlayLimitForTesting(CqvAudioPlayer::kPlayLimitMs); }

    QString path(const QString& name) const { return m_folder.filePath(name); }
    static CqvAudioPlayer& player() { return CqvAudioPlayer::instance(); }
    static QMediaPlayer* media() { return player().mediaPlayer(); }
    static QString mediaFile() { return media()->media().request().url().toLocalFile(); }

    // Hands the file over in test mode and waits for the answer.
    static QList<QVariant> testAnswer(const QString& file)
    {
        QSignalSpy answers(&player(), &CqvAudioPlayer::signalMediaValid);
        player().testSoundFile(file);
        if (!answers.wait(NqvTestEnv::kPatienceMs)) return {};
        QTest::qWait(100);
        return answers.size() == 1 ? answers.takeFirst() : QList<QVariant>{QStringLiteral("answers"), answers.size()};
    }

    QTemporaryDir m_folder;
};
} // namespace

TEST_F(AudioPlayer, TestModeAnswersWhetherTheFileLoadsAndPlaysNothing)
{
    ASSERT_TRUE(NqvTestEnv::writeFile(path("text.wav"), "This is no sound at all, only words.\n"));
    struct Case { const char* name; bool valid; };
    const Case cases[] = {{"short.wav", true}, {"text.wav", false}, {"short.wav", true}};
    for (const Case& c : cases) {
        QSignalSpy states(media(), &QMediaPlayer::stateChanged);
        const QList<QVariant> answer = testAnswer(path(QLatin1String(c.name)));
        ASSERT_EQ(answer.size(), 2) << c.name << " " << answer.value(0).toString().toStdString();
        EXPECT_EQ(answer.at(0).toBool(), c.valid) << c.name;
        EXPECT_EQ(answer.at(1).toString(), path(QLatin1String(c.name)));
        EXPECT_TRUE(states.isEmpty()) << c.name;
        EXPECT_EQ(media()->state(), QMediaPlayer::StoppedState) << c.name;
    }
    EXPECT_EQ(media()->mediaStatus(), QMediaPlayer::LoadedMedia);
}

TEST_F(AudioPlayer, NamesThatAreNotHandedOverChangeNothing)
{
    ASSERT_EQ(testAnswer(path("short.wav")).value(0), QVariant(true));
    const QString missing = path("missing.wav");
    for (const QString& name : {QString(), missing}) {
        QSignalSpy answers(&player(), &CqvAudioPlayer::signalMediaValid);
        QSignalSpy states(media(), &QMediaPlayer::stateChanged);
        player().setSoundFile(name);
        player().testSoundFile(name);
        QTest::qWait(300);
        EXPECT_TRUE(answers.isEmpty()) << name.toStdString();
        EXPECT_TRUE(states.isEmpty()) << name.toStdString();
        EXPECT_EQ(mediaFile(), path("short.wav")) << name.toStdString();
        EXPECT_EQ(media()->mediaStatus(), QMediaPlayer::LoadedMedia) << name.toStdString();
    }
    // Testing a missing file left test mode off: the next sound plays to its end.
    QSignalSpy answers(&player(), &CqvAudioPlayer::signalMediaValid);
    player().setSoundFile(path("short.wav"));
    EXPECT_TRUE(waitUntil([] { return media()->mediaStatus() == QMediaPlayer::EndOfMedia; }));
    EXPECT_TRUE(answers.isEmpty());
}

TEST_F(AudioPlayer, ASoundThatFailsToLoadIsDroppedSilently)
{
    ASSERT_TRUE(NqvTestEnv::writeFile(path("text.wav"), "words\n"));
    QSignalSpy answers(&player(), &CqvAudioPlayer::signalMediaValid);
    player().setSoundFile(path("text.wav"));
    EXPECT_TRUE(waitUntil([] { return media()->mediaStatus() == QMediaPlayer::InvalidMedia; }));
    QTest::qWait(200);
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_EQ(media()->state(), QMediaPlayer::StoppedState);
    // The failure leaves the player ready for the next sound.
    player().setSoundFile(path("short.wav"));
    EXPECT_TRUE(waitUntil([] { return media()->mediaStatus() == QMediaPlayer::EndOfMedia; }));
}

TEST_F(AudioPlayer, ASoundPlaysUntilItsLimitAndStopsThere)
{
    CqvFedSound endless(path("endless.wav"));
    ASSERT_TRUE(endless.isReady());
    CqvAudioPlayer::setPlayLimitForTesting(1500);
    player().setSoundFile(endless.path());
    ASSERT_TRUE(waitUntil([] { return media()->state() == QMediaPlayer::PlayingState; }));
    QTest::qWait(700);
    EXPECT_EQ(media()->state(), QMediaPlayer::PlayingState) << "stopped before its limit";
    EXPECT_TRUE(waitUntil([] { return media()->state() == QMediaPlayer::StoppedState; }, NqvTestEnv::kPatienceMs));
}

TEST_F(AudioPlayer, ASecondHandOverStopsTheFirstSoundAndKeepsItsOwnLimit)
{
    CqvFedSound first(path("first.wav"));
    CqvFedSound second(path("second.wav"));
    ASSERT_TRUE(first.isReady() && second.isReady());
    CqvAudioPlayer::setPlayLimitForTesting(1500);
    player().setSoundFile(first.path());
    ASSERT_TRUE(waitUntil([] { return media()->state() == QMediaPlayer::PlayingState; }));
    QTest::qWait(800);
    player().setSoundFile(second.path());
    ASSERT_TRUE(waitUntil([&] {
        return mediaFile() == second.path() && media()->state() == QMediaPlayer::PlayingState;
    }));
    // Past the first sound's limit the second still plays: that limit went with the first.
    QTest::qWait(1000);
    EXPECT_EQ(media()->state(), QMediaPlayer::PlayingState);
    EXPECT_EQ(mediaFile(), second.path());
    EXPECT_TRUE(waitUntil([] { return media()->state() == QMediaPlayer::StoppedState; }, NqvTestEnv::kPatienceMs));
}
