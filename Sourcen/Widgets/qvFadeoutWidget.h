#pragma once

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

class QTimeLine;

// The cross-fade overlay of containers that switch content: a snapshot of the old content is
// laid over the new one and fades from 80 % to nothing (400 ms by default), then the overlay
// deletes itself.
class CqvFadeoutWidget : public QLabel
{
    Q_OBJECT
public:
    explicit CqvFadeoutWidget(QWidget* parent);

    virtual void setDuration(int ms);
    virtual void startFadeout();
    // Shows the overlay with the pixmap over `rect` of the parent and starts the fade.
    void fadeOut(const QPixmap& pixmap, const QRect& rect);

signals:
    void signalFadeoutFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    QTimeLine* timeLine() const { return mTimeLine; }
    void setShownPixmap(const QPixmap& pixmap) { mPixmap = pixmap; }
    double opacity() const { return mOpacity; }

private slots:
    void slotAnimationTimeLineChanged(int value);
    void slotAnimationTimeLineFinished();

private:
    double mOpacity = 1.0;
    QTimeLine* mTimeLine = nullptr;
    QPixmap mPixmap;
};
