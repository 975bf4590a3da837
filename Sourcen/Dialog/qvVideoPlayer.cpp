#include "Dialog/qvVideoPlayer.h"

#include "Base/qvSingleton.h"
#include "Control/qvMovieHandler.h"
#include "Dialog/qvGuiHelpers.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtMultimediaWidgets/QVideoWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {
int gLoadingTimeOutMs = CqvVideoPlayer::kLoadingTimeOutMs;
int gStartTimeOutMs = CqvVideoPlayer::kStartTimeOutMs;
// The first picture of a program run nudges the dialog by a pixel, once, so that the video
// output takes its final size.
bool gGrownOnce = false;

bool isPlayableAddress(const QString& address)
{
    if (address.isEmpty()) return false;
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The address comes from a web service: a local file or another scheme is never opened.
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
} // namespace

void CqvVideoPlayer::setTimeOutsForTesting(int loadingMs, int startMs)
{
    gLoadingTimeOutMs = loadingMs;
    gStartTimeOutMs = startMs;
}

CqvVideoPlayer::CqvVideoPlayer(const QString& videoAddress) : QDialog(nullptr), mVideoAddress(videoAddress)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    mContainer = new QWidget(this);
    mContainer->setMinimumSize(100, 100);
    mContainer->hide();
    auto* inner = new QVBoxLayout(mContainer);
    inner->setContentsMargins(0, 0, 0, 0);
    mVideoWidget = new QVideoWidget(mContainer);
    inner->addWidget(mVideoWidget);
    outer->addWidget(mContainer);
    setAcceptDrops(false);
    mTimer = new QTimer(this);
    mTimer->setSingleShot(true);
    connect(mTimer, &QTimer::timeout, this, &CqvVideoPlayer::slotTimeOut);
    mTimer->start(gStartTimeOutMs);
    setWindowFlags(Qt::FramelessWindowHint);
    openAddress();
}

CqvVideoPlayer::~CqvVideoPlayer() = default;

int CqvVideoPlayer::exec()
{
    if (mRefused) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void CqvVideoPlayer::openAddress()
{
    if (!isPlayableAddress(mVideoAddress)) {
        showMessageBox(nullptr, tr("Could not retrieve movie URL"),
            tr("Velmora could not retrieve the correct URL\n") + tr("for the start-up video."), QString(),
            QString::fromLatin1(kWarningIconPath));
        mRefused = true;
        return;
    }
    if (CqvSingleton<CqvFilterOptions>::instance().isHttpDisabled()) {
        CqvMovieHandler::showDownloadsBarredMessage();
        mRefused = true;
        return;
    }
    mPlayer = new QMediaPlayer(this);
    mPlayer->setMedia(QUrl(mVideoAddress, QUrl::StrictMode));
    mPlayer->setVideoOutput(mVideoWidget);
    if (mPlayer->mediaStatus() != QMediaPlayer::NoMedia) {
        mIsPlaying = false;
        QTimer::singleShot(gLoadingTimeOutMs, this, &CqvVideoPlayer::slotTimeOut);
    }
    mContainer->setMinimumSize(960, 540);
    resize(minimumSizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QPoint centre = screen->geometry().center();
        move(centre.x() - 480, centre.y() - 270);
    }
    mContainer->show();
    connect(mPlayer, &QMediaPlayer::mediaStatusChanged, this, &CqvVideoPlayer::slotMediaStatusChanged,
        Qt::UniqueConnection);
    connect(mPlayer, QOverload<QMediaPlayer::State>::of(&QMediaPlayer::stateChanged), this,
        &CqvVideoPlayer::slotPlayerStateChanged, Qt::UniqueConnection);
    connect(mPlayer, &QMediaPlayer::positionChanged, this, &CqvVideoPlayer::slotPositionChanged);
    // Playback starts once the movie has loaded (slotMediaStatusChanged): asked to play while it
    // still loads, the player pauses and resumes its pipeline on every buffering report, and a
    // resume that meets the end of the loading is lost, leaving the movie on its first picture.
    if (mPlayer->mediaStatus() == QMediaPlayer::LoadedMedia) startPlayback();
}

void CqvVideoPlayer::startPlayback()
{
    if (mPlaybackStarted) return;
    mPlaybackStarted = true;
    mPlayer->play();
}

void CqvVideoPlayer::slotMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::UnknownMediaStatus:
    case QMediaPlayer::NoMedia: mHasPlayed = false; break;
    case QMediaPlayer::LoadingMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::InvalidMedia:
        mIsPlaying = false;
        QTimer::singleShot(gLoadingTimeOutMs, this, &CqvVideoPlayer::slotTimeOut);
        break;
    case QMediaPlayer::LoadedMedia: startPlayback(); break;
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::BufferedMedia: break;
    default:
        if (mHasPlayed) {
            accept();
            break;
        }
        showMessageBox(nullptr, tr("Error playing Velmora start-up movie"),
            tr("Velmora was unable to play the start-up movie.\n")
                + tr("This can have several reasons. Maybe the connection to the movie server failed.\n")
                + tr("You can watch the movie on:\n") + mVideoAddress,
            QString(), QString::fromLatin1(kWarningIconPath));
        reject();
        break;
    }
}

void CqvVideoPlayer::slotPlayerStateChanged(QMediaPlayer::State state)
{
    // The player reports the playing state as soon as it is asked to play and keeps it while its
    // pipeline never gets going: the movie plays once its position moves (slotPositionChanged).
    // Taken from the state, the time-outs could never close a dialog whose movie never starts.
    if (state == QMediaPlayer::PausedState) {
        mIsPlaying = false;
        mHasPlayed = false;
    }
}

void CqvVideoPlayer::slotPositionChanged(qint64 position)
{
    if (mPlayer && mPlayer->state() == QMediaPlayer::PlayingState) {
        // Any step forward counts, the first report's too: a short movie may report only once.
        if (position > std::max<qint64>(mLastPosition, 0)) {
            mIsPlaying = true;
            mHasPlayed = true;
        }
        mLastPosition = position;
    }
    // A position reported before the dialog is shown would grow the unshown size, which the
    // layout then replaces: the growth waits for the shown dialog.
    if (gGrownOnce || !isVisible()) return;
    gGrownOnce = true;
    resize(width() + 1, height() + 1);
}

void CqvVideoPlayer::slotTimeOut()
{
    if (!mIsPlaying) reject();
}
