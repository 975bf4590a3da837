#pragma once

#include <QtMultimedia/QMediaPlayer>
#include <QtWidgets/QDialog>

class QTimer;
class QVideoWidget;

// The frameless modal dialog that plays the start-up movie from a web address. It closes
// itself: accepted at the end of a movie that played, rejected when playback does not start in
// time or the address cannot be played (with a message for the latter). The movie counts as
// playing once its position moves on, not when the player reports its playing state.
class CqvVideoPlayer : public QDialog
{
    Q_OBJECT

public:
    // Only http and https addresses are played.
    explicit CqvVideoPlayer(const QString& videoAddress);
    ~CqvVideoPlayer() override;

    // A dialog that refused its address at construction returns Rejected at once.
    int exec() override;

    bool isPlaying() const { return mIsPlaying; }
    bool hasPlayed() const { return mHasPlayed; }
    QMediaPlayer* mediaPlayer() const { return mPlayer; }

    // Milliseconds the movie may take to start after a loading, buffering or invalid status,
    // and after the dialog was made. Tests shorten them.
    static constexpr int kLoadingTimeOutMs = 3000;
    static constexpr int kStartTimeOutMs = 35000;
    static void setTimeOutsForTesting(int loadingMs, int startMs);

public slots:
    void slotMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void slotPlayerStateChanged(QMediaPlayer::State state);
    void slotPositionChanged(qint64 position);
    void slotTimeOut();

private:
    void openAddress();
    void startPlayback();

    QString mVideoAddress;
    bool mHasPlayed = false;
    QVideoWidget* mVideoWidget = nullptr;
    QWidget* mContainer = nullptr;
    bool mIsPlaying = false;
    QTimer* mTimer = nullptr;
    QMediaPlayer* mPlayer = nullptr;
    bool mRefused = false;
    bool mPlaybackStarted = false;
    // The position last reported while playing; -1 before the first.
    qint64 mLastPosition = -1;
};
