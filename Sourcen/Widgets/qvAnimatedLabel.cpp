#include "Widgets/qvAnimatedLabel.h"

#include <QtGui/QIcon>
#include <QtGui/QImageReader>
#include <QtGui/QPixmap>

CqvAnimatedLabel::CqvAnimatedLabel(QWidget* parent) : QLabel(parent)
{
    mFrameTimer.setInterval(mFrameInterval);
    connect(&mFrameTimer, &QTimer::timeout, this, &CqvAnimatedLabel::slotChangeFrame);
}

bool CqvAnimatedLabel::loadAnimation(const QString& file)
{
    // No format hint: the reader decides from the content, so any animation it knows plays.
    QImageReader reader(file);
    if (!reader.canRead()) return false;
    QVector<QImage> frames;
    const int count = reader.imageCount();
    for (int i = 0; i < count; ++i) {
        QImage frame;
        if (reader.read(&frame) && !frame.isNull()) frames.append(frame);
    }
    // Readers that cannot count frames answer 0; one still image is then the whole animation.
    if (count <= 0) {
        QImage frame;
        if (reader.read(&frame) && !frame.isNull()) frames.append(frame);
    }
    // A file the reader takes for an animation but finds nothing in leaves no frames to play.
    if (frames.isEmpty()) mFrameTimer.stop();
    mFrames = frames;
    mFrameCount = frames.size();
    mCurrentFrame = 0;
    mCompletedLoops = 0;
    if (frames.isEmpty()) return false;
    mDisplayWidth = frames.first().width();
    mDisplayHeight = frames.first().height();
    showCurrentFrame();
    return true;
}

void CqvAnimatedLabel::slotPlay()
{
    if (mFrames.isEmpty() || mFrameTimer.isActive()) return;
    mFrameTimer.start();
}

void CqvAnimatedLabel::stop()
{
    mFrameTimer.stop();
    mCurrentFrame = 0;
    mCompletedLoops = 0;
    showCurrentFrame();
}

void CqvAnimatedLabel::setFrameInterval(int ms)
{
    mFrameInterval = ms;
    mFrameTimer.setInterval(ms);
}

void CqvAnimatedLabel::setLoopCount(int loops)
{
    mLoopLimit = loops;
}

void CqvAnimatedLabel::setDisplaySize(int width, int height)
{
    mDisplayWidth = width;
    mDisplayHeight = height;
    showCurrentFrame();
}

void CqvAnimatedLabel::slotChangeFrame()
{
    if (mFrames.isEmpty()) return;
    if (mCurrentFrame >= mFrameCount - 1) {
        mCurrentFrame = 0;
        ++mCompletedLoops;
    } else {
        ++mCurrentFrame;
    }
    if (mCompletedLoops < mLoopLimit) {
        showCurrentFrame();
        repaint();
    } else {
        stop();
    }
}

void CqvAnimatedLabel::showCurrentFrame()
{
    if (mCurrentFrame < 0 || mCurrentFrame >= mFrames.size()) return;
    const QIcon icon(QPixmap::fromImage(mFrames.at(mCurrentFrame)));
    setPixmap(icon.pixmap(QSize(mDisplayWidth, mDisplayHeight), QIcon::Normal, QIcon::Off));
}
