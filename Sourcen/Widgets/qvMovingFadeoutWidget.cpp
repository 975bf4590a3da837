/*
 * Runs two animations side by side: the time line here moves and scales the picture while the base
 * fades it. moveAndFadeOut stores the image and both rectangles before the start, because each
 * frame is computed from them.
 */
#include "Widgets/qvMovingFadeoutWidget.h"

#include <QtCore/QTimeLine>

CqvMovingFadeoutWidget::CqvMovingFadeoutWidget(QWidget* parent) : CqvFadeoutWidget(parent)
{
    mMovingTimeLine = new QTimeLine(400, this);
    mMovingTimeLine->setEasingCurve(QEasingCurve::InOutQuart);
    connect(mMovingTimeLine, &QTimeLine::frameChanged, this, &CqvMovingFadeoutWidget::slotMovingTimeLineChanged);
}

void CqvMovingFadeoutWidget::moveAndFadeOut(const QPixmap& image, const QRect& start, const QRect& end)
{
    mSourceImage = image;
    setShownPixmap(image);
    mStartRect = start;
    mEndRect = end;
    setGeometry(start);
    show();
    startFadeout();
}

void CqvMovingFadeoutWidget::setDuration(int ms)
{
    mMovingTimeLine->setDuration(ms / 2);
    CqvFadeoutWidget::setDuration(ms);
}

void CqvMovingFadeoutWidget::startFadeout()
{
    // Frames count down to 1: the divisor of the remaining distance, so frame 1 is the goal.
    mMovingTimeLine->setFrameRange(100, 1);
    mMovingTimeLine->start();
    CqvFadeoutWidget::startFadeout();
}

void CqvMovingFadeoutWidget::slotMovingTimeLineChanged(int value)
{
    // A value of 0 would make the division below fail.
    if (value < 1) return;
    mCurrentMoveFrame = value;
    // From 100 to 300, frame 100 gives 102, frame 2 gives 200 and frame 1 gives 300, so half the
    // way falls into the last step.
    auto step = [value](int start, int end) { return start - (start - end) / value; };
    const QRect rect(step(mStartRect.x(), mEndRect.x()), step(mStartRect.y(), mEndRect.y()),
                     step(mStartRect.width(), mEndRect.width()), step(mStartRect.height(), mEndRect.height()));
    setGeometry(rect);
    // Scaling the kept source image, not the last frame's picture, stops blur from adding up.
    if (!mSourceImage.isNull())
        setShownPixmap(mSourceImage.scaled(rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    repaint();
}
