#include "Widgets/qvAudioPlayer.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtCore/QUrl>

namespace {
int gPlayLimitMs = CqvAudioPlayer::kPlayLimitMs;

bool canHandOver(const QString& file)
{
    return !file.isEmpty() && QFileInfo::exists(file);
}
} // namespace

void CqvAudioPlayer::setPlayLimitForTesting(int ms)
{
    gPlayLimitMs = ms;
}

CqvAudioPlayer::CqvAudioPlayer()
{
    qRegisterMetaType<QMediaPlayer::Error>();
    qRegisterMetaType<QMediaPlayer::MediaStatus>();
    mMediaPlayer = new QMediaPlayer(this);
    mStopTimer = new QTimer(this);
    mStopTimer->setSingleShot(true);
    connect(mStopTimer, &QTimer::timeout, mMediaPlayer, &QMediaPlayer::stop);
    connect(mMediaPlayer, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
        &CqvAudioPlayer::slotMediaPlayerError);
    connect(mMediaPlayer, &QMediaPlayer::mediaStatusChanged, this, &CqvAudioPlayer::slotMediaStatusChanged);
}

CqvAudioPlayer::~CqvAudioPlayer() = default;

void CqvAudioPlayer::setSoundFile(const QString& file)
{
    if (!canHandOver(file)) return;
    mSoundFile = file;
    mFailedSinceHandOver = false;
    mStopTimer->stop();
    mMediaPlayer->blockSignals(false);
    mMediaPlayer->stop();
    mMediaPlayer->setMedia(QUrl::fromLocalFile(file));
}

void CqvAudioPlayer::testSoundFile(const QString& file)
{
    // A name that is not handed over leaves test mode off: it would otherwise swallow the next
    // sound to be played as its answer.
    if (!canHandOver(file)) return;
    mTestMode = true;
    setSoundFile(file);
}

void CqvAudioPlayer::slotMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    // The player keeps the error of an earlier file that failed to load until another error
    // replaces it; only an error of this file's load counts.
    if (status == QMediaPlayer::LoadedMedia)
        slotMediaPlayerError(mFailedSinceHandOver ? mMediaPlayer->error() : QMediaPlayer::NoError);
}

void CqvAudioPlayer::slotMediaPlayerError(QMediaPlayer::Error error)
{
    if (error != QMediaPlayer::NoError) mFailedSinceHandOver = true;
    if (mTestMode) {
        emit signalMediaValid(error == QMediaPlayer::NoError, mSoundFile);
    } else if (error == QMediaPlayer::NoError) {
        mStopTimer->start(gPlayLimitMs);
        // Playing changes the status again; those changes must not come back here.
        mMediaPlayer->blockSignals(true);
        mMediaPlayer->play();
        mSoundFile.clear();
    }
    mTestMode = false;
}
