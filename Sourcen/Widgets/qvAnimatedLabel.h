#pragma once

#include <QtCore/QTimer>
#include <QtCore/QVector>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>

#include <climits>

// A label that plays the frames of an animated image file (a GIF, for example) on its own
// timer. The frames are read once; showing one goes through an icon so that a frame is shrunk
// to the display size but never enlarged.
class CqvAnimatedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CqvAnimatedLabel(QWidget* parent = nullptr);

    // Reads every frame; false when the file cannot be read or yields no frame (then the label
    // keeps what it showed and playing does nothing).
    bool loadAnimation(const QString& file);
    void stop();
    void setFrameInterval(int ms);
    // Complete passes after which the animation stops by itself.
    void setLoopCount(int loops);
    void setDisplaySize(int width, int height);

    int frameCount() const { return mFrameCount; }
    int currentFrame() const { return mCurrentFrame; }
    int completedLoops() const { return mCompletedLoops; }
    bool isPlaying() const { return mFrameTimer.isActive(); }

public slots:
    void slotPlay();
    void slotChangeFrame();

private:
    void showCurrentFrame();

    QVector<QImage> mFrames;
    QTimer mFrameTimer;
    int mCurrentFrame = 0;
    int mCompletedLoops = 0;
    int mLoopLimit = INT_MAX;
    int mFrameCount = 0;
    int mFrameInterval = 1000;
    int mDisplayWidth = 0;
    int mDisplayHeight = 0;
};
