/*
 * Scrolls along with growing content and softens jumps with a fade. event() compares the content's
 * height before and after a layout request, while ensureYVisibleAnimated lays a picture of the old
 * view over the area and then scrolls beneath it.
 */
#include "Widgets/qvScrollArea.h"

#include "Widgets/qvFadeoutWidget.h"

#include <QtCore/QEvent>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace QtAddons {

CqvScrollArea::CqvScrollArea(QWidget* parent) : QScrollArea(parent) {}

bool CqvScrollArea::event(QEvent* event)
{
    if (event->type() != QEvent::LayoutRequest || !widget()) return QScrollArea::event(event);
    // Good for one layout request: the flag is cleared and the growth leaves the bar alone.
    if (mSuppressNextAnchoring) {
        mSuppressNextAnchoring = false;
        return QScrollArea::event(event);
    }
    const int oldHeight = widget()->height();
    const bool result = QScrollArea::event(event);
    const int newHeight = widget()->height();
    // A panel that opens at the bottom pushes the view down with it.
    if (newHeight > oldHeight) {
        QScrollBar* bar = verticalScrollBar();
        // When the content grows from 600 to 750 pixels, a bar at 100 moves to 250.
        bar->setValue(bar->value() + newHeight - oldHeight);
    }
    return result;
}

void CqvScrollArea::startFadeAnimation(int ms)
{
    if (!isVisible() || ms <= 0 || mFading) return;
    mFading = true;
    auto* overlay = new CqvFadeoutWidget(this);
    connect(overlay, &CqvFadeoutWidget::signalFadeoutFinished, this, &CqvScrollArea::slotFadingAnimationFinished);
    overlay->setDuration(ms);
    overlay->fadeOut(grab(), QRect(0, 0, width(), height()));
}

void CqvScrollArea::ensureYVisibleAnimated(int y, int margin, int fadeMs)
{
    const QScrollBar* bar = verticalScrollBar();
    const int value = bar->value();
    const int height = viewport()->height();
    int target = 0;
    // With value 200, height 400 and margin 20, y 150 scrolls to 130, y 580 stays, and y 650
    // scrolls to 270 if the bar reaches that far.
    if (y - margin < value) {
        target = y - margin < 1 ? 0 : y - margin;
    } else if (value + height - margin >= y) {
        return;
    } else {
        target = std::min(y + margin - height, bar->maximum());
    }
    if (target < 0) return;
    // The picture must be grabbed before the bar moves, or it would show the new view.
    startFadeAnimation(fadeMs);
    verticalScrollBar()->setValue(target);
}

void CqvScrollArea::slotFadingAnimationFinished()
{
    mFading = false;
}

} // namespace QtAddons
