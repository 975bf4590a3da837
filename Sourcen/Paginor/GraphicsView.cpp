/*
 * Shows the scene of the print layout, zooms it and keeps one transform frame over the active
 * item. Steps, percent values and fits report through scaleChanged, which the constructor connects
 * to refreshing the paper's origin and the frame; scrolling refreshes the origin too. A mouse
 * press picks an item and hands it to activate, which decides whether it gets a frame and lets
 * createTransformHelper replace the old one. Backspace and Delete act on the framed item unless
 * its text is being edited. The frame is held in a QPointer, which turns null once the frame is
 * deleted.
 */
#include "Paginor/GraphicsView.h"

#include "Paginor/CustomLayout.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/Page.h"
#include "Paginor/PreviewPaper.h"
#include "Paginor/TextItem.h"
#include "Paginor/TextSubItem.h"
#include "Paginor/TransformHandler.h"
#include "Paginor/TransformItem.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QGraphicsWidget>
#include <QtWidgets/QScrollBar>

#include <cmath>

namespace paginor {

namespace {

// Layout kinds the view looks through when it picks the item under a click.
bool isSkippedLayout(int type)
{
    return type == CustomLayout::Type || type == QGraphicsItem::UserType + 9 || type == QGraphicsItem::UserType + 10;
}

// Percent entries and the wheel stay within these bounds; the relative steps do not.
constexpr double kMinPercent = 50.0;
constexpr double kMaxPercent = 200.0;
// Room around a fitted sheet, in points.
constexpr qreal kFitMargin = 15.0;

} // namespace

GraphicsView::GraphicsView(QWidget* parent)
    : QGraphicsView(parent)
{
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setAcceptDrops(true);
    setMouseTracking(true);
    setBackgroundBrush(QColor("#d6d6d6"));
    setCacheMode(QGraphicsView::CacheBackground);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setRenderHint(QPainter::Antialiasing, true);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    horizontalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar::handle:horizontal { min-width: 0px; } "));
    verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar::handle:vertical { min-height: 0px; }"));
    // Code that changes the scale must emit scaleChanged, or the origin and the frame keep the
    // values of the old zoom.
    connect(this, &GraphicsView::scaleChanged, this, &GraphicsView::updateOrigin);
    connect(this, &GraphicsView::scaleChanged, this, &GraphicsView::updateTransformHelper);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &GraphicsView::updateOrigin);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &GraphicsView::updateOrigin);
}

void GraphicsView::zoomIn()
{
    scaleBy(1.1);
}

void GraphicsView::zoomOut()
{
    // The exact inverse of zoomIn, so one step in and one step out end at the same scale: 100,
    // 110, 100 percent.
    scaleBy(1.0 / 1.1);
}

void GraphicsView::scaleBy(double factor)
{
    scale(factor, factor);
    const double percent = 100.0 * transform().m11();
    emit scaleChanged(percent, percent);
}

// Takes an absolute percentage, or -2 for fit height and -1 for fit width. These two must be
// tested before the limits, which would turn them into 50. An entry of 250 becomes 200, and 30
// becomes 50.
void GraphicsView::scalePercent(double percent)
{
    if (qFuzzyCompare(percent, -2.0)) {
        fitHeight();
        return;
    }
    if (qFuzzyCompare(percent, -1.0)) {
        fitWidth();
        return;
    }
    double value = percent;
    if (value > kMaxPercent) value = kMaxPercent;
    if (value <= kMinPercent) value = kMinPercent;
    if (qFuzzyCompare(value, 100.0 * transform().m11())) return;
    // The first call brings the view back to 1:1 so that the second one sets an absolute scale.
    // From 150 to 75 percent this is a factor of 1/1.5, then 0.75.
    scale(1.0 / transform().m11(), 1.0 / transform().m22());
    scale(value / 100.0, value / 100.0);
    emit scaleChanged(value, value);
    setFocus(Qt::OtherFocusReason);
}

void GraphicsView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::AltModifier)) return;
    // Qt reports an Alt wheel as a horizontal one; either axis carries the notch.
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    // A usual wheel notch of 120 gives the square root of 4/3, so 100 percent becomes about 115.5
    // and, after a second notch, 133.3. scalePercent then applies the limits.
    scalePercent(std::pow(4.0 / 3.0, delta / 240.0) * 100.0 * transform().m11());
}

void GraphicsView::fitWidth()
{
    fit(true);
}

void GraphicsView::fitHeight()
{
    fit(false);
}

void GraphicsView::fit(bool width)
{
    PreviewPaper* paper = currentPaper();
    if (!paper) return;
    // The sheet reports its rectangle in its page's coordinates; pages stand side by side.
    const QRectF sheet = paper->mapRectToScene(paper->boundingRect()).adjusted(-kFitMargin, -kFitMargin, kFitMargin, kFitMargin);
    // KeepAspectRatio uses the smaller of the two view-to-sheet ratios, the expanding mode the
    // larger. Take a sheet of 600 x 800 with its margin in a view of 900 x 600: the ratios are 1.5
    // and 0.75, so fitting the width expands to about 1.5 and fitting the height keeps to about
    // 0.75. A square sheet counts as not wide.
    const bool wide = sheet.width() > sheet.height();
    const bool keep = width ? wide : !wide;
    fitInView(sheet, keep ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    const double percent = 100.0 * transform().m11();
    emit scaleChanged(percent, percent);
    setFocus(Qt::OtherFocusReason);
}

// Returns the paper with the largest visible area in viewport pixels, or null when none is in
// view. The area starts at -1 so that a paper with no visible area is still found. Items come
// topmost first, and of equal areas the later one wins.
PreviewPaper* GraphicsView::currentPaper()
{
    const QRect port = viewport()->rect();
    PreviewPaper* best = nullptr;
    qreal bestArea = -1.0;
    for (QGraphicsItem* item : items(port, Qt::IntersectsItemShape)) {
        if (item->type() != PreviewPaper::Type) continue;
        const QRectF onScreen = viewportTransform().mapRect(item->sceneBoundingRect());
        const QRectF visible = onScreen.intersected(QRectF(port));
        const qreal area = visible.width() * visible.height();
        if (area >= bestArea) {
            bestArea = area;
            best = static_cast<PreviewPaper*>(item);
        }
    }
    return best;
}

// Reports the paper's rectangle in viewport pixels. With no paper in view nothing is emitted, so
// receivers get no empty rectangle.
void GraphicsView::updateOrigin()
{
    PreviewPaper* paper = currentPaper();
    if (!paper) return;
    emit originChanged(paper->deviceTransform(viewportTransform()).mapRect(paper->boundingRect()));
}

// Gives a frame to a layout cell, to a free text box, or to the box around a clicked text. Text
// inside a layout cell gets none, and a frame that is already shown elsewhere then stays. The item
// is remembered as last activated in either case, but not when it already has the frame.
void GraphicsView::activate(QGraphicsItem* item)
{
    if (!item || !item->scene()) return;
    if (mTransformHelper && mTransformHelper->trackable() == item->toGraphicsObject()) {
        emit transformItemChanged();
        return;
    }
    const QGraphicsItem* parent = item->parentItem();
    if (item->type() == TextItem::Type) {
        if (!parent || parent->type() != LayoutCell::Type) createTransformHelper(static_cast<TextItem*>(item));
    } else if (item->type() == TextSubItem::Type) {
        const QGraphicsItem* grandparent = parent ? parent->parentItem() : nullptr;
        if (parent && (!grandparent || grandparent->type() != LayoutCell::Type)) {
            if (QGraphicsWidget* box = item->parentWidget()) createTransformHelper(box);
        }
    } else if (item->type() == LayoutCell::Type) {
        createTransformHelper(static_cast<LayoutCell*>(item));
    }
    mLastActivated = item;
}

void GraphicsView::createTransformHelper(QGraphicsWidget* item)
{
    // A text box reached again through its text keeps its frame: letting go of the frame would take
    // an empty box off the page, and a new frame would then track a deleted item.
    if (mTransformHelper && mTransformHelper->trackable() == item) {
        emit transformItemChanged();
        return;
    }
    removeTransformHelper();
    auto* helper = new TransformItem(item);
    mTransformHelper = helper;
    helper->setViewTransform(viewportTransform());
    connect(helper, &TransformItem::dirty, this, &GraphicsView::transformItemChanged);
    connect(helper, &TransformItem::changed, this, &GraphicsView::transformItemChanged);
    connect(helper, &TransformItem::addNewText, this, &GraphicsView::addNewText);
    emit transformItemChanged();
}

void GraphicsView::removeTransformHelper()
{
    TransformItem* helper = mTransformHelper.data();
    if (!helper) return;
    // The area must be read before the frame is deleted, since it is needed afterwards to repaint
    // what the frame covered.
    const QRectF area = helper->sceneBoundingRect();
    if (helper->scene()) helper->scene()->removeItem(helper);
    delete helper;
    if (scene()) scene()->update(area);
    emit transformItemChanged();
}

void GraphicsView::updateTransformHelper()
{
    if (mTransformHelper) mTransformHelper->setViewTransform(viewportTransform());
}

// The hits come topmost first. A press on empty space or on the page itself drops the frame; a
// press on a handle, on the frame or in text being edited leaves it alone, so that dragging and
// typing go on. The base class comes last, so Qt delivers the press to the scene with the frame
// already exchanged.
void GraphicsView::mousePressEvent(QMouseEvent* event)
{
    const QList<QGraphicsItem*> hits = items(event->pos());
    if (hits.isEmpty()) {
        removeTransformHelper();
    } else {
        QGraphicsItem* item = hits.first();
        // Looks through one layout at most: if the second hit is a layout as well, that one is
        // taken.
        if (isSkippedLayout(item->type()) && hits.size() > 1) item = hits.at(1);
        const TextSubItem* text = TextSubItem::fromItem(item);
        if (item->type() == Page::Type)
            removeTransformHelper();
        else if (item->type() != TransformHandler::Type && item != mTransformHelper.data() && !(text && text->isEditable()))
            activate(item);
    }
    QGraphicsView::mousePressEvent(event);
}

void GraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView::mouseReleaseEvent(event);
}

void GraphicsView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QGraphicsView::mouseDoubleClickEvent(event);
    emit transformItemChanged();
}

void GraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    QGraphicsView::mouseMoveEvent(event);
    // Passed on so that the rulers, which watch the view, follow the mouse.
    event->ignore();
    if (dragMode() == QGraphicsView::ScrollHandDrag) updateOrigin();
}

// Holding Ctrl switches to dragging the canvas by hand, and releasing it switches back. This works
// for objects on which the view is installed as an event filter; the key event is still passed on.
bool GraphicsView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Control)
            setDragMode(event->type() == QEvent::KeyPress ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
    }
    return QGraphicsView::eventFilter(watched, event);
}

// The base class goes first so that text being edited receives the key. While it is editable,
// Backspace and Delete erase characters and must not remove the box.
void GraphicsView::keyPressEvent(QKeyEvent* event)
{
    QGraphicsView::keyPressEvent(event);
    updateOrigin();
    TransformItem* helper = mTransformHelper.data();
    if (!helper) return;
    auto* text = qgraphicsitem_cast<TextItem*>(helper->trackable());
    if (text && text->textSubItem()->isEditable()) return;
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        // The item is deleted through its frame, so the frame has to go second.
        helper->deleteTrackable();
        removeTransformHelper();
        viewport()->update();
    }
}

} // namespace paginor
