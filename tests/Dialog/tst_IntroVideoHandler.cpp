// The start-up movie against a loopback web server: the movie index's link answers the clip's
// address, which the video dialog plays; refused answers, failures, the browser road on a
// high-resolution screen, barred downloads and the dialog's time-outs. Each case runs in a
// fresh process, which reads its own movie index.
#include "Control/qvMovieHandler.h"
#include "Control/qvXmlMovieDataHandler.h"
#include "Dialog/qvIntroVideoHandler.h"
#include "Dialog/qvVideoPlayer.h"
#include "qvMessageBoxCloser.h"
#include "qvModalDriver.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
// Serves the folder; "/fail…" answers 500, "/hang…" never answers; every request path goes to
// standard error.
const char kServer[] = R"(
import http.server, os, sys, time
os.chdir(sys.argv[1])
class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        sys.stderr.write('REQUEST ' + self.path + '\n'); sys.stderr.flush()
        if self.path.startswith('/fail'):
            self.send_error(500); return
        if self.path.startswith('/hang'):
            time.sleep(120); return
        super().do_GET()
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
)";

// A web server on the loopback address in a child process, serving a temporary folder. It binds
// port 0, so the system picks a free port and parallel runs do not collide; the script prints the
// number as its first line.
class CqvMovieServer
{
public:
    CqvMovieServer()
    {
        // With "-c" the script itself is an argument, and the folder after it becomes sys.argv[1].
        m_process.start(QStringLiteral("python3"), {QStringLiteral("-c"), QLatin1String(kServer), m_folder.path()});
        // The script flushes the port line, as output to a pipe would otherwise stay in a buffer.
        // If Python is missing or says nothing for 10 seconds, the port stays 0 and isUp() is
        // false.
        if (m_process.waitForReadyRead(10000)) m_port = m_process.readLine().trimmed().toInt();
    }
    ~CqvMovieServer()
    {
        // The script serves forever, so it has to be killed; the wait lets the process end before
        // QProcess and the folder are destroyed.
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool isUp() const { return m_port > 0; }
    QString url(const QString& path) const
    {
        // The slash is added here, so `path` comes without a leading one.
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(path);
    }
    // Creates missing subfolders first. The server opens the file at each request, so an answer
    // can be replaced while it is running.
    bool put(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path(name)).path());
        return NqvTestEnv::writeFile(path(name), bytes);
    }
    QString path(const QString& name) const { return m_folder.filePath(name); }
    // The paths asked for so far.
    QStringList requests()
    {
        // Reading empties the process's buffer, so the text is collected in m_log and each call
        // returns the full list since the start.
        m_log += QString::fromUtf8(m_process.readAllStandardError());
        QStringList paths;
        for (const QString& line : m_log.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (line.startsWith(QLatin1String("REQUEST "))) paths << line.mid(8);
        // Lines without the "REQUEST " prefix, such as Python's own error output, are left out;
        // mid(8) cuts off the prefix's 8 characters.
        return paths;
    }

private:
    // Declared before the process, so it is destroyed after it and the folder outlives the server.
    QTemporaryDir m_folder;
    QProcess m_process;
    QString m_log;
    int m_port = 0;
};

// A 3-second 160 x 120 MJPEG AVI made by GStreamer.
bool makeClip(const QString& path)
{
    // 75 frames at 25 per second give the 3 seconds. The clip is long enough to be paused in the
    // middle. An exit code of 0 counts as success.
    return NqvTestEnv::runTool(QStringLiteral("gst-launch-1.0"),
               {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("num-buffers=75"),
                   QStringLiteral("!"), QStringLiteral("video/x-raw,width=160,height=120,framerate=25/1"),
                   QStringLiteral("!"), QStringLiteral("jpegenc"), QStringLiteral("!"), QStringLiteral("avimux"),
                   QStringLiteral("!"), QStringLiteral("filesink"), QStringLiteral("location=") + path})
        == 0;
}

// The movie index of this process, with the start-up movie's two links.
void useMovieIndex(const QString& winLink, const QString& macLink)
{
    QTemporaryDir folder;
    // Keeps the index file on disk after this function returns.
    folder.setAutoRemove(false);
    const QString file = folder.filePath(QStringLiteral("Movies.xml"));
    // The links contain "&", which must be written as "&amp;" in XML, hence the escaping. The
    // two-argument arg() fills both places in one pass, so a "%2" inside the first link would not
    // be replaced.
    const QString xml = QStringLiteral("<?xml version=\"1.0\"?><Index><en>"
                                       "<MovieMoviesWin><Link>%1</Link></MovieMoviesWin>"
                                       "<MovieMoviesMac><Link>%2</Link></MovieMoviesMac>"
                                       "</en></Index>")
                            .arg(winLink.toHtmlEscaped(), macLink.toHtmlEscaped());
    ASSERT_TRUE(NqvTestEnv::writeFile(file, xml.toUtf8()));
    CqvMovieHandler::movieIndex().readIfEmpty(file, QStringLiteral("test"));
    ASSERT_TRUE(CqvMovieHandler::movieIndex().hasEntries());
}

// A missing entry counts as not shown, the state of a first start.
bool shownSetting()
{
    return QSettings(QCoreApplication::organizationName(), QStringLiteral("Velmora8"))
        .value(QStringLiteral("introVideoShown"), false)
        .toBool();
}

// Removes the entry rather than writing false, so the handler meets the settings of a first start.
void clearShownSetting()
{
    QSettings(QCoreApplication::organizationName(), QStringLiteral("Velmora8")).remove(QStringLiteral("introVideoShown"));
}

// Runs the handler to its end; false when it never signalled.
bool runHandler(int waitMs = 60000)
{
    // Created with new and never deleted here, because the handler deletes itself when it is done;
    // the QPointer below turns null when that has happened.
    auto* handler = new CqvIntroVideoHandler(nullptr);
    EXPECT_TRUE(handler->shouldShowIntroVideo());
    QPointer<CqvIntroVideoHandler> alive(handler);
    // Connected before start(), since the signal can be sent during that call.
    QSignalSpy shown(handler, &CqvIntroVideoHandler::signalMovieShown);
    handler->start();
    // wait() waits for a further signal, so it is skipped when one has already arrived; otherwise
    // it would run into the time-out.
    if (shown.isEmpty() && !shown.wait(waitMs)) return false;
    // Gives the deferred deletion an event loop to run in, and a wrong second signal the time to
    // show up.
    QTest::qWait(50);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(alive.isNull()) << "the handler deletes itself";
    return true;
}

// Records the web pages handed to the desktop.
class CqvUrlRecorder : public QObject
{
    Q_OBJECT

public:
    CqvUrlRecorder()
    {
        // Qt calls the handler by its slot name, which is why the class needs Q_OBJECT and `open`
        // must be a slot. While the recorder lives, no real browser is started for these schemes.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    ~CqvUrlRecorder() override
    {
        // Qt keeps a pointer to this object, so the handlers must be removed before it goes.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

bool haveTools()
{
    return NqvTestEnv::hasTool(QStringLiteral("gst-launch-1.0")) && NqvTestEnv::hasTool(QStringLiteral("python3"));
}

// The sizes of each video dialog of the run: as it is shown and as it ends (the window system
// has applied a resize asked for while it played by then: the end comes after it), with its
// result; the dialog at its end is grabbed to the screens folder.
class CqvPlayerSizes : public QObject
{
public:
    struct SqvPlayer
    {
        QSize shown;
        QSize atEnd;
        // Stays -1 for a dialog that never finished, which is neither Accepted nor Rejected.
        int result = -1;
    };
    QList<SqvPlayer> players;

    // Filters the events of the whole application, because the handler creates its dialog
    // internally and a test gets no pointer to it.
    CqvPlayerSizes() { qApp->installEventFilter(this); }
    ~CqvPlayerSizes() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* player = qobject_cast<CqvVideoPlayer*>(watched);
        // A dialog can be shown more than once; the property marks it so that only its first Show
        // adds an entry.
        if (!player || event->type() != QEvent::Show || player->property("qvSizesSeen").toBool()) return false;
        player->setProperty("qvSizesSeen", true);
        const int index = players.size();
        players.append({player->size(), QSize(), -1});
        // Captures the index, not a reference to the entry, since a later dialog can make the list
        // move its entries. With `this` as context the connection ends with the recorder.
        QObject::connect(player, &QDialog::finished, this, [this, player, index](int result) {
            players[index].atEnd = player->size();
            players[index].result = result;
            if (index == 0) {
                QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
                player->grab().save(QStringLiteral(QV_SCREENS_DIR "/video_player.png"));
            }
        });
        // The event is only watched; returning true would keep it from its receiver.
        return false;
    }
};

// The clip served at "clip.avi" and the link "/MoviesWin/answer.txt?…&link=1" answering `answer`.
struct Scene
{
    // Must be up before the links are built, because its port is part of them.
    CqvMovieServer server;
    QString link;
    explicit Scene(const QByteArray& answer, const QString& linkPath = QStringLiteral("MoviesWin/answer.txt"))
    {
        EXPECT_TRUE(server.isUp());
        EXPECT_TRUE(makeClip(server.path(QStringLiteral("clip.avi"))));
        EXPECT_TRUE(server.put(QStringLiteral("MoviesWin/answer.txt"), answer));
        // The server ignores the query when it looks for the file, so answer.txt is found, while
        // the logged path still contains the query.
        link = server.url(linkPath) + QStringLiteral("?lang=en&link=1");
        useMovieIndex(link, server.url(QStringLiteral("MoviesMac/page.html")) + QStringLiteral("?lang=en&link=1"));
        clearShownSetting();
    }
};
} // namespace

TEST(IntroVideoHandler, theServicesAddressIsPlayedToTheEndAndAccepted)
{
    if (!haveTools()) GTEST_SKIP() << "gst-launch-1.0 or python3 missing";
    if (!inFreshProcess()) return;
    Scene scene("");
    // The answer contains the port, which is known only once the server runs; so the scene starts
    // with an empty answer and gets the real one here.
    scene.server.put(QStringLiteral("MoviesWin/answer.txt"), scene.server.url(QStringLiteral("clip.avi")).toUtf8());
    // Has to exist before the handler starts, or the dialog's Show event would be missed.
    CqvPlayerSizes sizes;
    ASSERT_TRUE(runHandler());
    ASSERT_EQ(sizes.players.size(), 1);
    EXPECT_EQ(sizes.players[0].result, int(QDialog::Accepted));
    EXPECT_TRUE(shownSetting());
    ASSERT_FALSE(scene.server.requests().isEmpty());
    // The index's link is requested first, with its query intact; the clip's address comes out of
    // the answer to it.
    EXPECT_EQ(scene.server.requests().first(), QStringLiteral("/MoviesWin/answer.txt?lang=en&link=1"));
    EXPECT_TRUE(scene.server.requests().contains(QStringLiteral("/clip.avi")));
    // the dialog's first picture of the run grew it by one pixel
    EXPECT_EQ(sizes.players[0].atEnd, sizes.players[0].shown + QSize(1, 1));
    // The clip is only 160 wide, so the dialog does not take its width from the video.
    EXPECT_GE(sizes.players[0].shown.width(), 960 + 16);

    // a second dialog in the same run keeps its size
    CqvVideoPlayer again(scene.server.url(QStringLiteral("clip.avi")));
    EXPECT_EQ(again.exec(), int(QDialog::Accepted));
    ASSERT_EQ(sizes.players.size(), 2);
    // The recorder is still installed and notes this dialog as the second entry. The one pixel
    // growth happens once per process, not once per dialog.
    EXPECT_EQ(sizes.players[1].atEnd, sizes.players[1].shown);
}

TEST(IntroVideoHandler, aPauseBeforeTheEndShowsThePlayingError)
{
    if (!haveTools()) GTEST_SKIP() << "gst-launch-1.0 or python3 missing";
    if (!inFreshProcess()) return;
    CqvMovieServer server;
    ASSERT_TRUE(server.isUp());
    ASSERT_TRUE(makeClip(server.path(QStringLiteral("clip.avi"))));
    const QString address = server.url(QStringLiteral("clip.avi"));
    CqvMessageBoxCloser closer;
    // exec() blocks, so the player is prepared from a callback that runs while the dialog is up.
    CqvModalDriver<CqvVideoPlayer> driver([](CqvVideoPlayer* player) {
        QMediaPlayer* media = player->mediaPlayer();
        // The callbacks below outlive this one, so the flag is held by a shared pointer and not by
        // a local variable.
        auto paused = std::make_shared<bool>(false);
        QObject::connect(media, &QMediaPlayer::positionChanged, player, [media, paused](qint64 position) {
            // The position is reported again and again; the flag makes sure that only the first
            // report from 300 ms on pauses the clip.
            if (position < 300 || *paused) return;
            *paused = true;
            media->pause();
        });
        QObject::connect(media, &QMediaPlayer::stateChanged, player, [player](QMediaPlayer::State state) {
            if (state != QMediaPlayer::PausedState) return;
            // the loopback server cannot seek, so the end arrives as the player would report it
            EXPECT_FALSE(player->hasPlayed());
            // Reports the end while the movie is paused and hasPlayed() is still false, so the
            // dialog must treat it as a failure and not as a finished movie.
            player->slotMediaStatusChanged(QMediaPlayer::EndOfMedia);
        });
    });
    CqvVideoPlayer player(address);
    EXPECT_EQ(player.exec(), int(QDialog::Rejected));
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_TRUE(closer.texts.first().startsWith(QStringLiteral("Velmora was unable to play the start-up movie.\n")));
    EXPECT_TRUE(closer.texts.first().endsWith(QStringLiteral("You can watch the movie on:\n") + address));
}

TEST(IntroVideoHandler, refusedAnswersShowTheRetrievalMessage)
{
    if (!haveTools()) GTEST_SKIP() << "gst-launch-1.0 or python3 missing";
    if (!inFreshProcess()) return;
    const QString notPlayable = QStringLiteral("Velmora could not retrieve the correct URL\nfor the start-up video.");
    const QString notRetrieved = QStringLiteral("Velmora could not retrieve the correct URL for the start-up movie.\n");
    struct Case
    {
        const char* name;
        QByteArray answer;
        QString text;
    };
    // The first three answers arrive but are no web address, so they are refused as such. The last
    // one starts like a valid address, but with 17 + 5120 = 5137 bytes it is too long and gets the
    // other message.
    const Case cases[] = {
        {"local file", "file:///etc/passwd", notPlayable},
        {"other scheme", "ftp://127.0.0.1/clip.avi", notPlayable},
        {"empty", "", notPlayable},
        {"5 KiB", QByteArray("http://127.0.0.1/") + QByteArray(5 * 1024, 'h'), notRetrieved},
    };
    CqvMovieServer server;
    ASSERT_TRUE(server.isUp());
    // Set once for all cases: the link stays the same and only the file behind it changes.
    useMovieIndex(server.url(QStringLiteral("MoviesWin/answer.txt")) + QStringLiteral("?lang=en&link=1"), QString());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server.put(QStringLiteral("MoviesWin/answer.txt"), c.answer));
        // Each round starts as a first start, which runHandler() requires before it starts the
        // handler.
        clearShownSetting();
        // A new closer for each round, so that its list holds only this round's message.
        CqvMessageBoxCloser closer;
        ASSERT_TRUE(runHandler());
        ASSERT_EQ(closer.texts.size(), 1);
        EXPECT_TRUE(closer.texts.first().startsWith(c.text)) << closer.texts.first().toStdString();
    }
}

TEST(IntroVideoHandler, aFailingServiceOffersTheBrowserLinkAndTheMovieAgain)
{
    if (!haveTools()) GTEST_SKIP() << "gst-launch-1.0 or python3 missing";
    if (!inFreshProcess()) return;
    CqvMovieServer server;
    ASSERT_TRUE(server.isUp());
    const QString link = server.url(QStringLiteral("fail/MoviesWin")) + QStringLiteral("?lang=en&link=1");
    // The second link is left empty, so the address in the message can only have been derived from
    // the first.
    useMovieIndex(link, QString());
    clearShownSetting();
    CqvMessageBoxCloser closer;
    ASSERT_TRUE(runHandler());
    ASSERT_EQ(closer.texts.size(), 1);
    const QString text = closer.texts.first();
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "Velmora could not retrieve the correct URL for the start-up movie.\nYou can watch the movie on:\n")));
    // The browser address is the first link with "MoviesWin" turned into "MoviesMac" and "&link=1"
    // removed. The "fail/" in it shows where it came from.
    EXPECT_TRUE(text.endsWith(server.url(QStringLiteral("fail/MoviesMac")) + QStringLiteral("?lang=en")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("&link=1")));
    // nothing was shown, so the next start offers the movie again
    EXPECT_FALSE(shownSetting());
    // This handler is never started; it is only asked, and must still offer the movie.
    EXPECT_TRUE(CqvIntroVideoHandler(nullptr).shouldShowIntroVideo());
}

TEST(IntroVideoHandler, onAHighResolutionScreenTheBrowserOpensThePageWithoutARequest)
{
    if (!haveTools()) GTEST_SKIP() << "gst-launch-1.0 or python3 missing";
    if (!qEnvironmentVariableIsSet("QV_FRESH_PROCESS")) {
        // Qt reads the scale factor when the application is created, so it must be in the
        // environment before the child process starts. The parent only launches the child and
        // takes the variable away again.
        qputenv("QT_SCALE_FACTOR", "1.5");
        inFreshProcess();
        qunsetenv("QT_SCALE_FACTOR");
        return;
    }
    CqvMovieServer server;
    ASSERT_TRUE(server.isUp());
    // The links lead to different pages, so the address opened shows which of them was used.
    useMovieIndex(server.url(QStringLiteral("MoviesWin/answer.txt")) + QStringLiteral("?lang=en&link=1"),
        server.url(QStringLiteral("MoviesMac/page.html")) + QStringLiteral("?lang=en&link=1"));
    clearShownSetting();
    CqvUrlRecorder recorder;
    ASSERT_TRUE(runHandler());
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened.first().toString(), server.url(QStringLiteral("MoviesMac/page.html")) + QStringLiteral("?lang=en"));
    EXPECT_TRUE(shownSetting());
    // Allows a request sent by mistake to reach the server's log before it is read.
    QTest::qWait(200);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(IntroVideoHandler, withDownloadsBarredNothingIsAskedOrPlayed)
{
    if (!qEnvironmentVariableIsSet("QV_FRESH_PROCESS")) {
        qputenv("QMR_NO_HTTP", "1");
        inFreshProcess();
        qunsetenv("QMR_NO_HTTP");
        return;
    }
    clearShownSetting();
    // Does not go through runHandler(), because the signal must already be there when start()
    // returns, without any event being handled.
    auto* handler = new CqvIntroVideoHandler(nullptr);
    QSignalSpy shown(handler, &CqvIntroVideoHandler::signalMovieShown);
    handler->start();
    // at once, before any event
    EXPECT_EQ(shown.size(), 1);
    // A run that may not download does not use up the movie; it is not marked as shown.
    EXPECT_FALSE(shownSetting());
    QTest::qWait(20);

    CqvMessageBoxCloser closer;
    CqvVideoPlayer player(QStringLiteral("http://127.0.0.1:9/clip.avi"));
    // With downloads barred the dialog does not even create a media player, yet exec() must still
    // return.
    EXPECT_EQ(player.mediaPlayer(), nullptr);
    EXPECT_EQ(player.exec(), int(QDialog::Rejected));
    // Leaves time for a message that comes up only after exec() has returned.
    QTest::qWait(50);
    EXPECT_FALSE(closer.texts.isEmpty());
    // The check above does not end the test, and first() must not be called on an empty list.
    if (!closer.texts.isEmpty())
        EXPECT_TRUE(closer.texts.first().startsWith(QStringLiteral("Cannot open movie."))) << closer.texts.first().toStdString();
}

TEST(VideoPlayer, playbackThatDoesNotStartInTimeRejectsWithoutAMessage)
{
    if (!haveTools()) GTEST_SKIP() << "python3 missing";
    CqvMovieServer server;
    ASSERT_TRUE(server.isUp());
    struct Case
    {
        const char* name;
        const char* path;
        int loadingMs, startMs;
    };
    // a text file is no movie: the player reports it invalid and never plays; a server that
    // never answers leaves the movie loading, where the player may already report it playing
    ASSERT_TRUE(server.put(QStringLiteral("notamovie.avi"), QByteArray(2000, 'x')));
    // Each case shortens one time-out and sets the other to 60 seconds, so it is clear which one
    // ended the dialog: 300 ms for loading in the first case, 600 ms for the start in the other
    // two.
    const Case cases[] = {{"after loading", "notamovie.avi", 300, 60000}, {"after the start", "notamovie.avi", 60000, 600},
        {"no answer", "hang/clip.avi", 60000, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The values are static and are set before the dialog is created, so that it works with
        // them.
        CqvVideoPlayer::setTimeOutsForTesting(c.loadingMs, c.startMs);
        CqvMessageBoxCloser closer;
        QElapsedTimer clock;
        clock.start();
        CqvVideoPlayer player(server.url(QLatin1String(c.path)));
        EXPECT_EQ(player.exec(), int(QDialog::Rejected));
        // Far below the 60 seconds of the long time-out, so that one cannot have closed the
        // dialog.
        EXPECT_LT(clock.elapsed(), 20000);
        EXPECT_TRUE(closer.texts.isEmpty());
        if (QLatin1String(c.path).startsWith(QLatin1String("hang/")))
            EXPECT_EQ(player.mediaPlayer()->mediaStatus(), QMediaPlayer::LoadingMedia)
                << "the start time-out closes it, not the failed transfer";
    }
    // Puts the regular times back, as later tests in this process would otherwise use the last
    // case's values.
    CqvVideoPlayer::setTimeOutsForTesting(CqvVideoPlayer::kLoadingTimeOutMs, CqvVideoPlayer::kStartTimeOutMs);
}

#include "tst_IntroVideoHandler.moc"
