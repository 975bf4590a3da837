#pragma once

#include "Base/qvSingleton.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtMultimedia/QMediaPlayer>

class QTimer;

// Plays the short sound that ends a batch process, at most for a few seconds, and tells the
// options dialog whether a sound file it picked can be loaded. One per process, reached
// through CqvSingleton<CqvAudioPlayer>::instance(). Main thread only: the media player
// delivers its signals there.
class CqvAudioPlayer : public QObject, public CqvSingleton<CqvAudioPlayer>
{
    Q_OBJECT
    friend class CqvSingleton<CqvAudioPlayer>;

public:
    // How long a sound may play, in milliseconds.
    static constexpr int kPlayLimitMs = 5000;
    // Tests shorten the limit; it takes effect at the next sound that starts.
    static void setPlayLimitForTesting(int ms);

    ~CqvAudioPlayer() override;

    // Loads the file and plays it once it is loaded. An empty name or a missing file changes
    // nothing; a file the media back end cannot load is dropped silently.
    void setSoundFile(const QString& file);
    // Loads the file without playing it; the answer is signalMediaValid.
    void testSoundFile(const QString& file);

    // The player itself, for tests that follow its state.
    QMediaPlayer* mediaPlayer() const { return mMediaPlayer; }

signals:
    // Whether the file handed to testSoundFile could be loaded, and its name.
    void signalMediaValid(bool valid, const QString& file);

public slots:
    void slotMediaPlayerError(QMediaPlayer::Error error);
    void slotMediaStatusChanged(QMediaPlayer::MediaStatus status);

private:
    CqvAudioPlayer();

    QMediaPlayer* mMediaPlayer = nullptr;
    bool mTestMode = false;
    // The file last handed over and not yet played.
    QString mSoundFile;
    // Whether the player reported an error since the last hand-over.
    bool mFailedSinceHandOver = false;
    // Ends the sound that plays now; restarted for every sound, so that the limit of an earlier
    // sound never cuts a later one short.
    QTimer* mStopTimer = nullptr;
};
