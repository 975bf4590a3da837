#pragma once

#include "Widgets/qvFadeoutWidget.h"

// A snapshot that flies from one rectangle to another while it fades out. The move takes half
// the fade's time, so the picture rests at its goal while the fade finishes; then the base
// removes the widget.
class CqvMovingFadeoutWidget : public CqvFadeoutWidget
{
    Q_OBJECT
public:
    explicit CqvMovingFadeoutWidget(QWidget* parent);

    void moveAndFadeOut(const QPixmap& image, const QRect& start, const QRect& end);
    void setDuration(int ms) override;
    void startFadeout() override;

    QTimeLine* movingTimeLine() const { return mMovingTimeLine; }
    int currentMoveFrame() const { return mCurrentMoveFrame; }

public slots:
    void slotMovingTimeLineChanged(int value);

private:
    QPixmap mSourceImage;
    QRect mStartRect;
    QRect mEndRect;
    QTimeLine* mMovingTimeLine = nullptr;
    int mCurrentMoveFrame = 0;
};
