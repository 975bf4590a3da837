/*
 * Scrolls a content widget sideways by moving it inside a viewport widget. The viewport sizes the
 * content whenever it is resized or gets a new one, then sets the bar's range from the result; the
 * bar's valueChanged signal moves the content. Size changes travel the other way: a LayoutRequest
 * makes the viewport renew its size policy, and its updateGeometry() leads the outer area to take
 * that policy over.
 */
#include "Widgets/qvHScrollArea.h"

#include <QtCore/QEvent>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>

namespace QtAddons {

namespace _detail {
HScrollAreaViewport::HScrollAreaViewport(QScrollBar* scrollBar, QWidget* parent)
    : QWidget(parent), mScrollBar(scrollBar)
{ }

void HScrollAreaViewport::setWidget(QWidget* widget)
{
    if (widget == mWidget) return;
    delete mWidget.data();
    mWidget = widget;
    if (widget) {
        widget->setParent(this);
        widget->show();
    }
    layoutContent();
    updateSizePolicy();
    updateGeometry();
}

QSize HScrollAreaViewport::sizeHint() const
{
    return mWidget ? mWidget->sizeHint() : QSize(0, 0);
}

QSize HScrollAreaViewport::minimumSizeHint() const
{
    // Width 0, because content that doesn't fit can be scrolled sideways; its height can't, so
    // that minimum is passed on.
    return QSize(0, mWidget ? mWidget->minimumSizeHint().height() : 0);
}

void HScrollAreaViewport::slotScrollBarValueChanged(int value)
{
    if (mWidget) mWidget->move(-value, 0);
}

bool HScrollAreaViewport::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        updateSizePolicy();
        updateGeometry();
    }
    return QWidget::event(event);
}

void HScrollAreaViewport::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutContent();
}

void HScrollAreaViewport::updateSizePolicy()
{
    if (!mWidget) return;
    QSizePolicy policy = mWidget->sizePolicy();
    // Preferred and Maximum both allow shrinking, so a layout may make the area narrower than its
    // content, whatever the content's own policy says.
    policy.setHorizontalPolicy(policy.horizontalPolicy() & QSizePolicy::GrowFlag ? QSizePolicy::Preferred
                                                                                 : QSizePolicy::Maximum);
    setSizePolicy(policy);
}

void HScrollAreaViewport::layoutContent()
{
    if (!mWidget) return;
    const QSize hint = mWidget->sizeHint();
    const QSize minimum = mWidget->minimumSizeHint();
    const QSizePolicy policy = mWidget->sizePolicy();
    const int H = height();
    const int W = width();
    int h;
    // The content may end up higher than the viewport and is then cut off: with H = 100, a hint of
    // 140 and a minimum of 120, a shrinkable content gets 120 and a fixed one 140.
    if (policy.verticalPolicy() & QSizePolicy::IgnoreFlag)
        h = H;
    else if (hint.height() < H)
        h = policy.verticalPolicy() & QSizePolicy::GrowFlag ? H : hint.height();
    else
        h = policy.verticalPolicy() & QSizePolicy::ShrinkFlag ? qMax(H, minimum.height()) : hint.height();
    const int w = policy.horizontalPolicy() & QSizePolicy::GrowFlag ? qMax(hint.width(), W) : hint.width();
    mWidget->resize(w, h);
    updateScrollBar();
}

void HScrollAreaViewport::updateScrollBar()
{
    if (!mScrollBar || !mWidget) return;
    // Read back from the widget, as its own size limits may have changed the width asked for.
    const int C = mWidget->width();
    const int W = width();
    // Every relayout returns the content to its start.
    mScrollBar->setValue(-mWidget->x());
    if (W < C) {
        mScrollBar->setPageStep(W);
        // Content 500 wide in a viewport of 300 scrolls from 0 to 200. If the range shrinks below
        // the current value, the bar lowers the value and its signal moves the content along.
        mScrollBar->setRange(0, C - W);
        mScrollBar->show();
    } else {
        // The whole content fits: an empty range brings a scrolled content back to its start,
        // which no hidden scroll bar could do any more.
        mScrollBar->setRange(0, 0);
        mScrollBar->hide();
    }
}
} // namespace _detail

struct HScrollAreaPrivate
{
    QScrollBar* scrollBar = nullptr;
    _detail::HScrollAreaViewport* viewport = nullptr;
};

QScrollBar* HScrollArea::horizontalScrollBar() const
{
    return d->scrollBar;
}

HScrollArea::HScrollArea(QWidget* parent) : QFrame(parent), d(new HScrollAreaPrivate)
{
    d->scrollBar = new QScrollBar(Qt::Horizontal, this);
    d->scrollBar->setObjectName(QStringLiteral("scrollBar"));
    d->scrollBar->hide();
    d->viewport = new _detail::HScrollAreaViewport(d->scrollBar, this);
    d->viewport->setObjectName(QStringLiteral("viewport"));
    connect(d->scrollBar, &QScrollBar::valueChanged, d->viewport,
        &_detail::HScrollAreaViewport::slotScrollBarValueChanged);
}

HScrollArea::~HScrollArea()
{
    // Bar and viewport are child widgets, which Qt deletes with this one.
    delete d;
}

void HScrollArea::setWidget(QWidget* widget)
{
    d->viewport->setWidget(widget);
}

int HScrollArea::spacing() const
{
    const int spacing = style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, nullptr);
    // A negative metric means that the style has no single spacing and wants to be asked for each
    // pair of controls.
    if (spacing >= 0) return spacing;
    return style()->layoutSpacing(d->scrollBar->sizePolicy().controlType(),
        d->viewport->sizePolicy().controlType(), Qt::Vertical);
}

QSize HScrollArea::sizeHint() const
{
    const QSize view = d->viewport->sizeHint();
    const QSize bar = d->scrollBar->sizeHint();
    return QSize(qMax(view.width(), bar.width()), view.height() + spacing() + bar.height());
}

QSize HScrollArea::minimumSizeHint() const
{
    const QSize view = d->viewport->minimumSizeHint();
    const QSize bar = d->scrollBar->sizeHint();
    return QSize(qMax(view.width(), bar.width()), view.height() + spacing() + bar.height());
}

bool HScrollArea::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        setSizePolicy(d->viewport->sizePolicy());
        updateGeometry();
    }
    return QFrame::event(event);
}

void HScrollArea::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const QRect r = contentsRect();
    const int h = d->scrollBar->sizeHint().height();
    const int s = spacing();
    // The bar's strip stays reserved even while it is hidden, so showing it doesn't change the
    // viewport's height. 200 pixels with spacing 6 and a bar of 17 leave 177 for the viewport, and
    // the bar starts at 183.
    d->viewport->setGeometry(r.left(), r.top(), r.width(), r.height() - s - h);
    d->scrollBar->setGeometry(r.left(), d->viewport->geometry().bottom() + 1 + s, r.width(), h);
}

} // namespace QtAddons
