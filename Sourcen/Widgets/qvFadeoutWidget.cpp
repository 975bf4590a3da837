/*
 * Paints a stored pixmap over the parent with an opacity that a QTimeLine lowers step by step.
 * fadeOut() places and raises the overlay and starts the time line, each new frame repaints it,
 * and the end hides and deletes it, so an overlay serves one fade and must be created with new.
 */
#include "Widgets/qvFadeoutWidget.h"

#include <QtCore/QTimeLine>
#include <QtGui/QPainter>

CqvFadeoutWidget::CqvFadeoutWidget(QWidget* parent) : QLabel(parent)
{
    mTimeLine = new QTimeLine(400, this);
    mTimeLine->setEasingCurve(QEasingCurve::InOutQuart);
    connect(mTimeLine, &QTimeLine::frameChanged, this, &CqvFadeoutWidget::slotAnimationTimeLineChanged);
    connect(mTimeLine, &QTimeLine::finished, this, &CqvFadeoutWidget::slotAnimationTimeLineFinished);
}

void CqvFadeoutWidget::setDuration(int ms)
{
    mTimeLine->setDuration(ms);
}

void CqvFadeoutWidget::startFadeout()
{
    // Frames are opacity in percent: the snapshot starts a little see-through so that the new
    // content shows at once.
    mTimeLine->setFrameRange(80, 0);
    mTimeLine->start();
}

void CqvFadeoutWidget::fadeOut(const QPixmap& pixmap, const QRect& rect)
{
    mPixmap = pixmap;
    setGeometry(rect);
    show();
    raise();
    startFadeout();
}

void CqvFadeoutWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(mOpacity);
    painter.drawPixmap(0, 0, mPixmap);
}

void CqvFadeoutWidget::slotAnimationTimeLineChanged(int value)
{
    mOpacity = value / 100.0;
    update();
}

void CqvFadeoutWidget::slotAnimationTimeLineFinished()
{
    // Directly connected receivers run while the overlay still exists; deleteLater() removes it
    // once control is back in the event loop.
    emit signalFadeoutFinished();
    hide();
    deleteLater();
}
