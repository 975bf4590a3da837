/*
 * Draws the strokes of the clone model as tags and turns clicks on them into switch requests. The
 * scroll position is the first visible row, counted from the right; after a move, afterMove
 * derives the last visible row from it, sets the buttons and repaints. rowLeft and indexAt map
 * between rows and pixels in opposite directions and must change together, as painting uses the
 * one and clicks the other. showEvent measures how many cells fit and then scrolls to the newest
 * stroke. Model signals drive the same slots, and an event filter repeats the clicks of a held
 * button.
 */
#include "Filters/qvCloneProtocolGraphicsView.h"

#include "Filters/qvCloneProtocolModel.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QToolButton>

#include <algorithm>

namespace {
// A solid black triangle filling the button's current size, its tip at the left or the right
// edge.
QIcon arrowIcon(const QSize& size, bool pointsLeft)
{
    const int w = size.width();
    const int h = size.height();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainterPath arrow;
    const int tip = pointsLeft ? 0 : w - 1;
    const int base = pointsLeft ? w - 1 : 0;
    arrow.moveTo(tip, h / 2);
    arrow.lineTo(base, h / 2 - 7);
    arrow.lineTo(base, h / 2 + 7);
    arrow.lineTo(tip, h / 2);
    QPainter painter(&pixmap);
    painter.fillPath(arrow, Qt::black);
    painter.end();
    return QIcon(pixmap);
}
} // namespace

CqvCloneProtocolGraphicsView::CqvCloneProtocolGraphicsView(QWidget* parent)
    : QAbstractItemView(parent), mRepeatTimer(new QTimer(this))
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CqvCloneProtocolGraphicsView::~CqvCloneProtocolGraphicsView() = default;

void CqvCloneProtocolGraphicsView::setModel(QAbstractItemModel* model)
{
    if (mModel) disconnect(mModel, nullptr, this, nullptr);
    QAbstractItemView::setModel(model);
    // A model of another class leaves mModel null; the strip then counts no rows and paints
    // nothing.
    mModel = qobject_cast<CqvCloneProtocolModel*>(model);
    if (!mModel) return;
    connect(mModel, &CqvCloneProtocolModel::signalShowLastEntry, this,
        &CqvCloneProtocolGraphicsView::slotShowLastEntry);
    connect(mModel, &CqvCloneProtocolModel::signalRowCountChanged, this,
        &CqvCloneProtocolGraphicsView::slotUpdateNavigationButtonsWidgetState);
    // Sent while the old rows still exist, so the slot sets plain zeros and does not ask for the
    // row count.
    connect(mModel, &QAbstractItemModel::modelAboutToBeReset, this, &CqvCloneProtocolGraphicsView::slotModelReset);
    connect(mModel, &CqvCloneProtocolModel::signalEnableView, this, &QWidget::setEnabled);
}

void CqvCloneProtocolGraphicsView::setNavigationButtons(QToolButton* left, QToolButton* right)
{
    if (left) {
        connect(left, &QAbstractButton::clicked, this, &CqvCloneProtocolGraphicsView::slotMoveForward);
        // The icon is drawn for the size the button has now and is not redrawn later, so the
        // button needs its final size before this call.
        left->setIcon(arrowIcon(left->size(), true));
        mLeftButton = left;
        left->installEventFilter(this);
    }
    if (right) {
        connect(right, &QAbstractButton::clicked, this, &CqvCloneProtocolGraphicsView::slotMoveBackward);
        right->setIcon(arrowIcon(right->size(), false));
        mRightButton = right;
        right->installEventFilter(this);
    }
}

int CqvCloneProtocolGraphicsView::rowCount() const
{
    return mModel ? mModel->rowCount() : 0;
}

int CqvCloneProtocolGraphicsView::rowLeft(int row) const
{
    const int n = rowCount();
    // With fewer strokes than cells, the tags move left by the empty cells. In 160 pixels with 4
    // cells, 2 strokes give a shift of 80: row 0 starts at 40 and row 1 at 0. With 4 strokes, row
    // 0 starts at 120.
    const int shift = n < mCapacity ? (mCapacity - n) * kCellWidth : 0;
    return viewport()->width() - kCellWidth * (row + 1) + kCellWidth * mFirstVisibleRow - shift;
}

QRect CqvCloneProtocolGraphicsView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid()) return {};
    // Five pixels wider than a cell, because the right corners of a tag reach into the cell to its
    // right.
    return QRect(rowLeft(index.row()), 0, kTagWidth, kTagHeight);
}

QModelIndex CqvCloneProtocolGraphicsView::indexAt(const QPoint& point) const
{
    if (!mModel) return {};
    const int n = rowCount();
    const int width = viewport()->width();
    if (n < mCapacity) {
        // The right end of the tags in use; a point beyond it hits nothing. With 160 pixels, 4
        // cells and 2 strokes it is 80, so x = 50 gives row 0 and x = 10 gives row 1.
        const int used = width - (mCapacity - n) * kCellWidth;
        if (point.x() > used) return {};
        return mModel->index((used - point.x()) / kCellWidth);
    }
    // Scrolled to row 2 in 160 pixels, x = 10 gives (160 + 80 - 10) / 40, thus row 5, the leftmost
    // of the visible rows 2 to 5.
    return mModel->index((width + horizontalOffset() - point.x()) / kCellWidth);
}

void CqvCloneProtocolGraphicsView::scrollTo(const QModelIndex& index, ScrollHint)
{
    if (!index.isValid()) return;
    if (index.row() < mFirstVisibleRow)
        moveBackwardBy(mFirstVisibleRow - index.row());
    else if (index.row() > mLastVisibleRow)
        moveForwardBy(index.row() - mLastVisibleRow);
}

void CqvCloneProtocolGraphicsView::slotMoveBackward()
{
    moveBackwardBy(1);
}

void CqvCloneProtocolGraphicsView::slotMoveForward()
{
    moveForwardBy(1);
}

void CqvCloneProtocolGraphicsView::moveBackwardBy(int steps)
{
    mFirstVisibleRow = std::max(mFirstVisibleRow - steps, 0);
    afterMove();
}

void CqvCloneProtocolGraphicsView::moveForwardBy(int steps)
{
    // Never before row 0, also when fewer steps exist than fit.
    mFirstVisibleRow = std::max(std::min(mFirstVisibleRow + steps, rowCount() - mCapacity), 0);
    afterMove();
}

void CqvCloneProtocolGraphicsView::afterMove()
{
    // With 10 rows and 4 cells, first row 6 gives last row 9. Without rows this becomes -1, which
    // paintEvent allows for.
    mLastVisibleRow = std::min(rowCount() - 1, mFirstVisibleRow + mCapacity - 1);
    slotUpdateNavigationButtonsWidgetState();
    viewport()->update();
}

void CqvCloneProtocolGraphicsView::slotShowLastEntry()
{
    // This also brings the first row back into range after strokes were removed.
    mFirstVisibleRow = std::max(rowCount() - mCapacity, 0);
    afterMove();
}

void CqvCloneProtocolGraphicsView::slotModelReset()
{
    mFirstVisibleRow = 0;
    mLastVisibleRow = 0;
}

void CqvCloneProtocolGraphicsView::slotUpdateNavigationButtonsWidgetState()
{
    if (!mModel || !mLeftButton || !mRightButton) return;
    const int n = rowCount();
    const bool visible = isVisible() && n > mCapacity;
    mLeftButton->setVisible(visible);
    mRightButton->setVisible(visible);
    if (!visible) return;
    // Disabling a button at its end also ends a held repeat, whose timer checks isEnabled.
    mRightButton->setEnabled(mFirstVisibleRow > 0);
    mLeftButton->setEnabled(mFirstVisibleRow + mCapacity < n);
}

void CqvCloneProtocolGraphicsView::showEvent(QShowEvent* event)
{
    QAbstractItemView::showEvent(event);
    // Must come before the scroll, which uses the capacity. Only whole cells count: 170 pixels
    // hold 4.
    mCapacity = viewport()->width() / kCellWidth;
    slotShowLastEntry();
    slotUpdateNavigationButtonsWidgetState();
}

void CqvCloneProtocolGraphicsView::hideEvent(QHideEvent* event)
{
    QAbstractItemView::hideEvent(event);
    // The buttons are the panel's, so they are hidden explicitly along with the strip.
    if (mLeftButton) mLeftButton->hide();
    if (mRightButton) mRightButton->hide();
}

bool CqvCloneProtocolGraphicsView::eventFilter(QObject* watched, QEvent* event)
{
    // Only a press and a release of the arrows matter. An arrow being destroyed still sends its
    // last events here while its guarded pointer holds it, and a comparison with that pointer
    // would take for a tool button what is by then no more than a widget.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return QAbstractItemView::eventFilter(watched, event);
    QToolButton* button = nullptr;
    if (watched == mLeftButton)
        button = mLeftButton;
    else if (watched == mRightButton)
        button = mRightButton;
    if (!button) return QAbstractItemView::eventFilter(watched, event);

    if (event->type() == QEvent::MouseButtonPress) {
        // A press whose release never arrived may have left its connection behind; with two in
        // place, one tick would click twice.
        disconnect(mRepeatConnection);
        mRepeatTimer->setInterval(kRepeatInterval);
        // The guarded pointer lets the repeat notice that the button was destroyed while the timer
        // runs.
        QPointer<QToolButton> held(button);
        // A button that reached its end is disabled and never sees its release: the repeat
        // stops with it.
        mRepeatConnection = connect(mRepeatTimer, &QTimer::timeout, this, [this, held] {
            if (held && held->isEnabled() && held->isVisible())
                held->click();
            else
                mRepeatTimer->stop();
        });
        mRepeatTimer->start();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        mRepeatTimer->stop();
        disconnect(mRepeatConnection);
    }
    // The button still handles the event itself, so a short press gives its normal click.
    return false;
}

QModelIndex CqvCloneProtocolGraphicsView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    // With an invalid index the keyboard moves no current step.
    return {};
}

int CqvCloneProtocolGraphicsView::horizontalOffset() const
{
    return kCellWidth * mFirstVisibleRow;
}

int CqvCloneProtocolGraphicsView::verticalOffset() const
{
    return 0;
}

bool CqvCloneProtocolGraphicsView::isIndexHidden(const QModelIndex&) const
{
    return false;
}

void CqvCloneProtocolGraphicsView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags)
{
    // Qt's item view calls this for a press on a step: the click toggles that step. The
    // selection model itself is never changed.
    if (!selectionModel() || !mModel) return;
    const QModelIndex index = indexAt(QPoint(rect.left(), 0));
    if (!index.isValid()) return;
    // This is a copy, so signalPrepareUndo below carries the state from before the click, although
    // the switch has been requested by then.
    const SqvCloneProtocolEntry entry = mModel->entryAt(index.row());
    if (!entry.isValid()) return;
    // The model negates the flag it is given, so passing the current state switches the stroke.
    mModel->setPathActive(entry.index, entry.active);
    emit mModel->signalPrepareUndo(entry.index, entry.active);
}

QRegion CqvCloneProtocolGraphicsView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    for (const QItemSelectionRange& range : selection)
        for (int row = range.top(); row <= range.bottom(); ++row)
            region += visualRect(mModel ? mModel->index(row) : QModelIndex());
    return region;
}

void CqvCloneProtocolGraphicsView::paintEvent(QPaintEvent*)
{
    if (!isVisible() || !mModel) return;
    QPainter painter(viewport());
    // While there are no rows the last row may lie before the first; the loop then tries a single
    // row, which entryAt rejects.
    for (int row = mFirstVisibleRow; row <= std::max(mLastVisibleRow, mFirstVisibleRow); ++row) {
        const SqvCloneProtocolEntry entry = mModel->entryAt(row);
        if (!entry.isValid()) continue;
        painter.save();
        painter.translate(rowLeft(row), 0);
        paintTag(painter, row, entry.active);
        painter.restore();
    }
}

void CqvCloneProtocolGraphicsView::paintTag(QPainter& painter, int row, bool active) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The tag points left with its tip at (1, 10); every tag but the rightmost visible one has a
    // notch on its right side for the tip of its right neighbour.
    const bool rightmost = row == mFirstVisibleRow;
    // The right neighbour's tip is at 1 in its own cell, thus at 41 here, 2 pixels from the notch
    // at 39. The rightmost tag has no such neighbour and ends flat within its cell.
    const int right = rightmost ? 39 : 44;
    QPainterPath outline;
    outline.moveTo(6, 1);
    outline.lineTo(right, 1);
    if (!rightmost) outline.lineTo(39, 10);
    outline.lineTo(right, 19);
    outline.lineTo(6, 19);
    outline.lineTo(1, 10);
    outline.lineTo(6, 1);

    // The pen draws both outline and number: white for an applied stroke, dark red for one
    // switched off.
    const QColor penColour = active ? QColor(Qt::white) : QColor(108, 0, 28);
    const QPen pen(penColour, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    QLinearGradient fill(1, 1, 1, 19);
    const bool enabled = isEnabled();
    // A disabled view greys the fill but keeps the pen colour, so the strokes' states still show.
    const QColor edge = enabled ? QColor(173, 206, 226) : QColor(226, 226, 226);
    fill.setColorAt(0, edge);
    fill.setColorAt(0.5, enabled ? QColor(52, 130, 175) : QColor(52, 52, 52));
    fill.setColorAt(1, edge);
    painter.fillPath(outline, fill);
    painter.setPen(pen);
    painter.drawPath(outline);
    painter.drawText(QRect(6, 1, 33, 18), Qt::AlignCenter, QString::number(row + 1));
    painter.restore();
}
