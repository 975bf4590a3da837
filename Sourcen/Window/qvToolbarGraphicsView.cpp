/*
 * Paints the rows of a filtered item model as a column of icons with labels, scrolls it by pages
 * and turns mouse events into triggered actions, clicks and menus. Row heights follow from the
 * icon size, the label line height and the padding; rowTop() adds them up, and hit testing,
 * painting and page layout build on it. verticalOffset() links content and viewport coordinates.
 * Four time lines animate scrolling, width, label height and the scroll buttons, and while the
 * first three run, flags hold back layout steps that would disturb them. signalGeometryChanged
 * tells the surroundings whether the width (true) or the height (false) moved.
 */
#include "Window/qvToolbarGraphicsView.h"

#include "Jobs/qvJobManagerToolButton.h"
#include "Window/qvToolbarModel.h"
#include "Window/qvToolbarProxyModel.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QTimeLine>
#include <QtCore/QTimer>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>

namespace {
// Padding below the label; the last row may overhang the bottom by up to this much.
constexpr int kRowPadding = 15;
// Pixels below the label that still count as a hit on the item.
constexpr int kHitPadding = 5;
// The contents may be this much taller than the space before scroll buttons are needed.
constexpr int kOverhang = 10;
// How long a press must last before a delayed pop-up opens its menu.
constexpr int kMenuDelayMs = 600;
const char* const kMenuStyle = "selection-background-color: #507aff; background-color: #E3E3E3;";

// One picture shared by the views. It is a local static because a QPixmap may not be made before
// the application object exists; the first view's constructor fills it.
QPixmap& menuTriangle()
{
    static QPixmap triangle;
    return triangle;
}

// An item's own value, or for a tool button without one (a null value) its default action's.
template <typename Value>
Value itemValue(QObject* object, Value (QAction::*ofAction)() const, Value (QAbstractButton::*ofButton)() const,
    bool (*isNull)(const Value&))
{
    if (auto* action = qobject_cast<QAction*>(object)) return (action->*ofAction)();
    if (auto* button = qobject_cast<QToolButton*>(object)) {
        const Value own = (button->*ofButton)();
        // Null and empty differ for a text: an empty, non-null one stays the button's own, while a
        // null one falls through to the default action.
        if (!isNull(own) || !button->defaultAction()) return own;
        return (button->defaultAction()->*ofAction)();
    }
    return Value();
}

bool isNullIcon(const QIcon& icon)
{
    return icon.isNull();
}

bool isNullText(const QString& text)
{
    return text.isNull();
}

QIcon iconOf(QObject* object)
{
    return itemValue<QIcon>(object, &QAction::icon, &QAbstractButton::icon, &isNullIcon);
}

QString textOf(QObject* object)
{
    return itemValue<QString>(object, &QAction::text, &QAbstractButton::text, &isNullText);
}

QString toolTipOf(QObject* object)
{
    // QAction::toolTip() falls back to the action's text, so an action without a tip of its own
    // still shows something.
    return itemValue<QString>(object, &QAction::toolTip, &QWidget::toolTip, &isNullText);
}

// For a button the default action decides. Without one, a button that has no actions answers for
// itself, and one with actions is usable as soon as one of them is enabled. Null and other objects
// count as disabled.
bool isEnabledItem(QObject* object)
{
    if (auto* action = qobject_cast<QAction*>(object)) return action->isEnabled();
    if (auto* button = qobject_cast<QToolButton*>(object)) {
        if (button->defaultAction()) return button->defaultAction()->isEnabled();
        if (button->actions().isEmpty()) return button->isEnabled();
        for (QAction* action : button->actions())
            if (action->isEnabled()) return true;
        return false;
    }
    return false;
}

// A menu is worthwhile when there is a choice. The default action counts extra if the button's
// list lacks it: one listed action plus a separate default makes 2, so there is a menu. A single
// action without a menu of its own gives none.
bool hasMenu(const QToolButton* button)
{
    if (!button) return false;
    const int own = button->defaultAction() && !button->actions().contains(button->defaultAction()) ? 1 : 0;
    if (button->actions().size() + own > 1) return true;
    return button->defaultAction() && button->defaultAction()->menu();
}
} // namespace

CqvToolbarGraphicsView::CqvToolbarGraphicsView(QWidget* parent) : QAbstractItemView(parent)
{
    if (menuTriangle().isNull()) menuTriangle() = QPixmap(QStringLiteral(":/QV8_items/ControlParts/menu_triangle.svg"));
    const QString family = parent ? parent->font().family() : font().family();
    // Label font sizes for normal, middle and small icons; the index is the size mode.
    const int pixelSizes[3] = {11, 10, 10};
    for (int mode = 0; mode < 3; ++mode) {
        mFonts[mode] = QFont(family);
        mFonts[mode].setPixelSize(pixelSizes[mode]);
    }

    mContextMenu = new QMenu(this);
    mContextMenu->setStyleSheet(QLatin1String(kMenuStyle));
    const char* const sizeTexts[] = {
        QT_TR_NOOP("Normal icon size"), QT_TR_NOOP("Middle icon size"), QT_TR_NOOP("Small icon size")};
    for (int mode = 0; mode < 3; ++mode) {
        QAction* action = mContextMenu->addAction(tr(sizeTexts[mode], "Size of icons and text in the filter toolbar"));
        action->setCheckable(true);
        // The mode travels in the action's data, where slotSizeModeChanged() and
        // updateMenuChecks() read it.
        action->setData(mode);
        connect(action, &QAction::triggered, this, &CqvToolbarGraphicsView::slotSizeModeChanged);
        mSizeActions.append(action);
    }
    mContextMenu->addSeparator();
    const char* const textDisambiguation =
        "Menu item to toggle the text visibility of text entries in the filter toolbar";
    for (bool visible : {true, false}) {
        QAction* action = mContextMenu->addAction(
            visible ? tr("Text is visible", textDisambiguation) : tr("Text is not visible", textDisambiguation));
        action->setCheckable(true);
        action->setData(visible);
        connect(action, &QAction::triggered, this, &CqvToolbarGraphicsView::slotTextVisibilityChanged);
        mTextActions.append(action);
    }

    mMenuTimer = new QTimer(this);
    mMenuTimer->setSingleShot(true);
    mMenuTimer->setInterval(kMenuDelayMs);
    connect(mMenuTimer, &QTimer::timeout, this, &CqvToolbarGraphicsView::slotMenuTimerFinished);

    // Without tracking, moves arrive only while a button is held, and the hover colour could not
    // follow the mouse.
    setMouseTracking(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view scrolls through mFirstRow and mScrollOffset, so the base class's scroll bars stay
    // without range and hidden.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) bar->setRange(0, 0);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true); // drops reach the view through its viewport

    // Builds a time line that reports whole frames from the range set before each start. Its
    // finished slot runs at the natural end; stop() does not trigger it.
    auto makeTimeLine = [this](int ms, void (CqvToolbarGraphicsView::*changed)(int),
                            void (CqvToolbarGraphicsView::*finished)()) {
        auto* line = new QTimeLine(ms, this);
        line->setEasingCurve(QEasingCurve::InOutQuart);
        connect(line, &QTimeLine::frameChanged, this, changed);
        connect(line, &QTimeLine::finished, this, finished);
        return line;
    };
    mScrollTimeLine = makeTimeLine(700, &CqvToolbarGraphicsView::slotScrollTimeLineChanged,
        &CqvToolbarGraphicsView::slotScrollTimeLineFinished);
    mWidthTimeLine = makeTimeLine(500, &CqvToolbarGraphicsView::slotWidthTimeLineChanged,
        &CqvToolbarGraphicsView::slotWidthTimeLineFinished);
    mHeightTimeLine = makeTimeLine(500, &CqvToolbarGraphicsView::slotHeightTimeLineChanged,
        &CqvToolbarGraphicsView::slotHeightTimeLineFinished);
    mButtonsTimeLine = makeTimeLine(500, &CqvToolbarGraphicsView::slotVisibleTimeLineChanged,
        &CqvToolbarGraphicsView::slotVisibleTimeLineFinished);
    mSeparatorDark = QPen(QColor(207, 207, 207), 1, Qt::SolidLine);
    mSeparatorLight = QPen(QColor(250, 250, 250), 1, Qt::SolidLine);
    setStyleSheet(QStringLiteral("background-color: transparent"));
    updateMenuChecks();
    updateBaseRowHeight();
}

// ---- settings ----

void CqvToolbarGraphicsView::setScrollButtons(QWidget* up, QWidget* down)
{
    mUpButton = up;
    mDownButton = down;
    if (auto* button = qobject_cast<QAbstractButton*>(up))
        connect(button, &QAbstractButton::clicked, this, &CqvToolbarGraphicsView::slotOnePageUpward);
    if (auto* button = qobject_cast<QAbstractButton*>(down))
        connect(button, &QAbstractButton::clicked, this, &CqvToolbarGraphicsView::slotOnePageDownward);
    // The upper button's size hint serves as the full height of both buttons and as the end value
    // of their animation.
    if (up) mNaturalButtonHeight = up->sizeHint().height();
    // Brings both buttons to the height that updateButtonsVisibility() already counts for them.
    if (up && down) setButtonHeight(mButtonHeight);
}

// Applies the settings at once, without animation or signals. The order matters: the base row
// height needs the new line heights, and the row layout needs the base row height.
void CqvToolbarGraphicsView::setSizeModeAndTextVisibility(int mode, bool textVisible)
{
    mSizeMode = qBound(0, mode, 2);
    mTextVisible = textVisible;
    updateMenuChecks();
    updateLineHeights();
    updateBaseRowHeight();
    layoutRows();
}

void CqvToolbarGraphicsView::setMenuPlacement(bool floating, bool dockedAtLeft)
{
    mFloating = floating;
    mDockedAtLeft = dockedAtLeft;
}

// A line height of 0 stands for hidden labels; isTwoLineRow(), itemWidth() and paintEvent() test
// for it.
void CqvToolbarGraphicsView::updateLineHeights()
{
    const int shown[3] = {12, 11, 10};
    for (int mode = 0; mode < 3; ++mode) mLineHeight[mode] = mTextVisible ? shown[mode] : 0;
}

// Has to run after every change of the size mode or the line heights, since the row geometry reads
// the stored result. A 40 pixel icon with a 12 pixel label line gives 40 + 12 + 15 = 67.
void CqvToolbarGraphicsView::updateBaseRowHeight()
{
    mBaseRowHeight = mIconSize[mSizeMode] + mLineHeight[mSizeMode] + kRowPadding;
}

void CqvToolbarGraphicsView::updateMenuChecks()
{
    for (QAction* action : mSizeActions) action->setChecked(action->data().toInt() == mSizeMode);
    for (QAction* action : mTextActions) action->setChecked(action->data().toBool() == mTextVisible);
}

// ---- geometry ----

QObject* CqvToolbarGraphicsView::objectAt(int row) const
{
    // Another kind of model, or none, yields null, which the item helpers above accept.
    const auto* proxy = qobject_cast<const CqvSortFilterProxyModel*>(model());
    return proxy ? static_cast<QObject*>(proxy->itemAtRow(row)) : nullptr;
}

bool CqvToolbarGraphicsView::isTwoLineRow(int row) const
{
    return mLineHeight[mSizeMode] > 0 && textOf(objectAt(row)).contains(QLatin1Char('\n'));
}

// A label with a line break adds one more line height. Rows outside the model still get the base
// height, which lets rowAt() come to an end below the last row.
int CqvToolbarGraphicsView::rowHeight(int row) const
{
    const bool exists = model() && row >= 0 && row < model()->rowCount();
    return mBaseRowHeight + (exists && isTwoLineRow(row) ? mLineHeight[mSizeMode] : 0);
}

int CqvToolbarGraphicsView::rowTop(int row) const
{
    int top = 0;
    for (int r = 0; r < row; ++r) top += rowHeight(r);
    return top;
}

int CqvToolbarGraphicsView::rowAt(int y) const
{
    // A row height of 0 would keep the loop below running for good.
    if (mBaseRowHeight < 1) return -1;
    int row = -1;
    // With rows of 60 pixels, y = 1 to 60 gives row 0 and 61 gives row 1; 0 or less gives -1. The
    // result can lie beyond the last row, so callers limit it.
    while (y > 0) {
        ++row;
        y -= rowHeight(row);
    }
    return row;
}

int CqvToolbarGraphicsView::contentHeight() const
{
    return model() ? rowTop(model()->rowCount()) : 0;
}

int CqvToolbarGraphicsView::itemWidth() const
{
    // The designed width holds the English texts; a longer one (German "Drehen/Spiegeln") widens
    // the bar rather than being cut at both ends. A label is drawn across the whole content
    // width, one pixel more on each side than the item.
    int width = mItemWidth[mSizeMode];
    // Hidden labels need no room, so the designed width is enough.
    if (mLineHeight[mSizeMode] <= 0 || !model()) return width;
    const QFontMetrics metrics(mFonts[mSizeMode]);
    for (int row = 0; row < model()->rowCount(); ++row)
        for (const QString& line : textOf(objectAt(row)).split(QLatin1Char('\n')))
            width = qMax(width, metrics.horizontalAdvance(line));
    return width;
}

// One pixel is added on each side of the item. While the width animates, the buttons and the
// painting take the intermediate value from here instead.
int CqvToolbarGraphicsView::contentWidth() const
{
    return mWidthAnimating ? mAnimatedWidth : itemWidth() + 2;
}

QSize CqvToolbarGraphicsView::contentSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Leaves 10 pixels of the screen's usable height free; without a screen the contents' height
    // is not limited.
    const int available = screen ? screen->availableGeometry().height() - 10 : contentHeight();
    return QSize(contentWidth(), qMin(contentHeight(), available));
}

// Content y is viewport y plus this value. During scrolling mFirstRow already names the target
// row, so the animated offset has to be used instead of that row's top.
int CqvToolbarGraphicsView::verticalOffset() const
{
    return mScrolling ? mScrollOffset : rowTop(mFirstRow);
}

// Tests the bottom edge alone and lets up to 11 pixels be cut off: a row ending at 610 with offset
// 0 passes in a viewport of 599 pixels and fails in one of 598.
bool CqvToolbarGraphicsView::isRowFullyVisible(int row) const
{
    return viewport()->height() >= rowTop(row + 1) - verticalOffset() - 11;
}

void CqvToolbarGraphicsView::updateButtonWidths()
{
    for (QWidget* button : {mUpButton, mDownButton}) {
        if (!button) continue;
        button->setMinimumWidth(contentWidth());
        button->setMaximumWidth(contentWidth());
    }
}

void CqvToolbarGraphicsView::layoutRows()
{
    const int height = viewport()->height();
    // A hidden or unsized view keeps its last page values.
    if (!isVisible() || height < 1) return;
    const int rows = model() ? model()->rowCount() : 0;
    // The first row that no longer fits. With rows of 60 pixels, a height of 300 and offset 0,
    // rowAt(311) is 5, so the page holds rows 0 to 4.
    const int after = rowAt(verticalOffset() + 11 + height);
    mPageRows = qMin(after - mFirstRow, rows);
    // With 8 such rows and first row 5, the last row is limited to 7. That leaves 3 rows on a page
    // of 5, so the first row moves back to 7 - 5 + 1 = 3.
    mLastRow = qMin(mFirstRow + mPageRows - 1, rows - 1);
    // At the end of the list the last page is pulled up so that it is full.
    if (mLastRow - mFirstRow < mPageRows - 1) mFirstRow = qMax(mLastRow - mPageRows + 1, 0);
    // Pulling the page up changes the offset and may bring in taller two-line rows. If the page
    // then overhangs too far, it gives up its last row.
    if (rowTop(mLastRow + 1) - verticalOffset() - kOverhang > height) {
        --mPageRows;
        --mLastRow;
    }
    updateScrollButtons();
}

void CqvToolbarGraphicsView::updateScrollButtons()
{
    const int rows = model() ? model()->rowCount() : 0;
    // Both buttons are off while scrolling, so a click cannot start a new page from a
    // half-scrolled position.
    if (mDownButton) mDownButton->setEnabled(!mScrolling && mLastRow < rows - 1);
    if (mUpButton) mUpButton->setEnabled(!mScrolling && mFirstRow >= 1);
}

void CqvToolbarGraphicsView::updateGeometries()
{
    // A layout during scrolling would work with the animated offset and could move the target row;
    // the running animation keeps its page.
    if (mScrolling) return;
    layoutRows();
    if (viewport()->height() >= 1) updateButtonsVisibility();
}

void CqvToolbarGraphicsView::slotObjectVisibilityChanged()
{
    layoutRows();
    updateButtonsVisibility();
    emit signalGeometryChanged(false);
    viewport()->update();
}

void CqvToolbarGraphicsView::updateButtonsVisibility()
{
    // Row heights are still changing here; slotHeightTimeLineFinished() asks again once they are
    // settled.
    if (mHeightAnimating) return;
    // Visible buttons take their height from the viewport, so it is added back. The answer then
    // does not depend on whether they are shown, and they do not flicker: 500 + 2 * 20 = 540
    // against contents of 560 - 10 = 550 means they are needed.
    const int space = viewport()->height() + 2 * mButtonHeight;
    const bool needed = model() && space >= 1 && space < contentHeight() - kOverhang;
    if (needed == mButtonsShown) return;
    mButtonsShown = needed;
    mButtonsTimeLine->stop();
    mButtonsTimeLine->setFrameRange(0, mNaturalButtonHeight);
    // Forward grows the buttons from 0 to full height, backward shrinks them to 0.
    mButtonsTimeLine->setDirection(needed ? QTimeLine::Forward : QTimeLine::Backward);
    mButtonsTimeLine->start();
}

void CqvToolbarGraphicsView::setButtonHeight(int height)
{
    // Stored even without buttons, because updateButtonsVisibility() calculates with it.
    mButtonHeight = height;
    for (QWidget* button : {mUpButton, mDownButton}) {
        if (!button) continue;
        button->setMinimumHeight(height);
        button->setMaximumHeight(height);
    }
}

void CqvToolbarGraphicsView::slotVisibleTimeLineChanged(int value)
{
    setButtonHeight(value);
    viewport()->update();
}

void CqvToolbarGraphicsView::slotVisibleTimeLineFinished()
{
    // A height left between the ends snaps to the nearer one: with a full height of 20, 8 becomes
    // 0 and 12 becomes 20.
    if (mButtonHeight != 0 && mButtonHeight != mNaturalButtonHeight)
        setButtonHeight(mButtonHeight < mNaturalButtonHeight - mButtonHeight ? 0 : mNaturalButtonHeight);
    else
        setButtonHeight(mButtonHeight);
    viewport()->update();
}

// ---- scrolling ----

void CqvToolbarGraphicsView::scrollPagesDown(int pages)
{
    const int rows = model() ? model()->rowCount() : 0;
    // Stops where the last page is full: with 10 rows, 4 per page and first row 4, the target is
    // 6, not 8.
    scrollToFirstRow(qMin(mFirstRow + pages * mPageRows, rows - mPageRows));
}

void CqvToolbarGraphicsView::scrollPagesUp(int pages)
{
    scrollToFirstRow(qMax(mFirstRow - pages * mPageRows, 0));
}

// Sets the target page at once and lets the offset catch up; pages and buttons therefore refer to
// the new position while the old one is still on screen.
void CqvToolbarGraphicsView::scrollToFirstRow(int first)
{
    const int rows = model() ? model()->rowCount() : 0;
    // Read before mFirstRow changes, because at rest the offset is derived from it.
    const int start = verticalOffset();
    mFirstRow = first;
    mLastRow = qMin(mFirstRow + mPageRows - 1, rows - 1);
    const int end = rowTop(mFirstRow);
    mScrollTimeLine->stop();
    // Scrolling up gives a range that ends below its start; the frames then count down although
    // the direction is forward.
    mScrollTimeLine->setFrameRange(start, end);
    mScrollTimeLine->setDirection(QTimeLine::Forward);
    // Keeps the old position on screen until the first frame arrives.
    mScrollOffset = start;
    mScrolling = true;
    updateScrollButtons();
    mScrollTimeLine->start();
}

void CqvToolbarGraphicsView::slotOnePageDownward()
{
    scrollPagesDown(1);
}

void CqvToolbarGraphicsView::slotOnePageUpward()
{
    scrollPagesUp(1);
}

void CqvToolbarGraphicsView::slotScrollTimeLineChanged(int value)
{
    mScrollOffset = value;
    viewport()->update();
}

void CqvToolbarGraphicsView::slotScrollTimeLineFinished()
{
    // From here verticalOffset() uses the top of mFirstRow again, which is the exact end position.
    mScrolling = false;
    updateScrollButtons();
    viewport()->update();
}

void CqvToolbarGraphicsView::scrollTo(const QModelIndex& index, ScrollHint)
{
    // No page has been laid out while mPageRows is 0, and the divisions below would fail.
    if (mPageRows == 0 || !index.isValid()) return;
    const QRect rect = visualRect(index);
    // Moves by whole pages and ignores the hint. With 4 rows per page, first row 0 and 12 rows,
    // row 9 is on page 2, so the view goes down 2 pages to first row 8.
    const int pageOfIndex = index.row() / mPageRows;
    const int pageShown = mFirstRow / mPageRows;
    if (rect.top() < viewport()->rect().top())
        scrollPagesUp(pageShown - pageOfIndex);
    else if (rect.bottom() > viewport()->rect().bottom())
        scrollPagesDown(pageOfIndex - pageShown);
}

// ---- indexes ----

QRect CqvToolbarGraphicsView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid()) return QRect();
    // In viewport coordinates, so the rectangle moves along with a running scroll.
    return QRect(1, rowTop(index.row()) - verticalOffset(), itemWidth(), rowHeight(index.row()));
}

QRegion CqvToolbarGraphicsView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    for (const QItemSelectionRange& range : selection)
        for (int row = range.top(); row <= range.bottom(); ++row)
            region += visualRect(model()->index(row, 0, rootIndex()));
    return region;
}

QModelIndex CqvToolbarGraphicsView::indexAt(const QPoint& point) const
{
    // The margins beside the items hit nothing, nor does a view without a laid-out page.
    if (mPageRows == 0 || !model() || point.x() <= 2 || point.x() >= itemWidth() + 2) return QModelIndex();
    const int y = point.y() + verticalOffset();
    // rowAt() gives -1 for the topmost pixel line, which belongs to row 0.
    const int row = qMax(rowAt(y), 0);
    if (row >= model()->rowCount() || !isRowFullyVisible(row)) return QModelIndex();
    // The padding below the label hits nothing; a second label line does not count either.
    if (y - rowTop(row) >= mIconSize[mSizeMode] + mLineHeight[mSizeMode] + kHitPadding) return QModelIndex();
    return model()->index(row, 0, rootIndex());
}

QModelIndex CqvToolbarGraphicsView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    // An invalid index keeps the base class's cursor keys from moving a current item.
    return QModelIndex();
}

void CqvToolbarGraphicsView::updateObject(QObject* object)
{
    auto* proxy = qobject_cast<CqvToolbarProxyModel*>(model());
    auto* source = proxy ? qobject_cast<CqvToolbarModel*>(proxy->sourceModel()) : nullptr;
    if (!source) return;
    // The object is looked up in the source model and mapped through the proxy. A filtered-out
    // object has no valid index and needs no repaint, but the width is still checked.
    const QModelIndex index = proxy->mapFromSource(source->indexOfObject(object));
    if (index.isValid()) viewport()->update(visualRect(index));
    // A new text may be wider than every text before it (the French zoom button's "Zoom avant"
    // after its percentage): the bar takes the width the text needs, rather than cutting it.
    const int width = itemWidth();
    // Remembering the reported width announces each change once. During a width animation nothing
    // is sent from here, since that animation reports its own steps.
    if (width != mReportedItemWidth && !mWidthAnimating) {
        mReportedItemWidth = width;
        emit signalGeometryChanged(true);
    }
}

// ---- painting ----

void CqvToolbarGraphicsView::paintEvent(QPaintEvent* event)
{
    if (mPageRows == 0 || !model()) return;
    // Needed for the separators alone; it may be null.
    auto* proxy = qobject_cast<CqvToolbarProxyModel*>(model());
    QPainter painter(viewport());
    painter.setFont(mFonts[mSizeMode]);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int rows = model()->rowCount();
    const int offset = verticalOffset();
    const int iconSide = mIconSize[mSizeMode];
    const int lineHeight = mLineHeight[mSizeMode];
    const int width = contentWidth();
    // Several update areas can touch the same row. The painter clips to the whole region, so one
    // pass covers them all, and a second would make half-transparent items denser.
    QList<int> painted;
    for (const QRect& area : event->region()) {
        const QRect content = area.translated(0, offset);
        const int first = qMax(rowAt(content.top() + 10), 0);
        // For an empty model this gives 0, and the row < rows test in the loop keeps row 0 from
        // being painted.
        const int last = qBound(0, rowAt(content.top() + content.height() + 10), rows - 1);
        if (!isRowFullyVisible(first)) continue;
        for (int row = first; row <= last && row < rows; ++row) {
            // A last row that is cut off too far stays blank instead of being painted in part.
            if (row == last && !isRowFullyVisible(row)) break;
            if (painted.contains(row)) continue;
            painted.append(row);
            QObject* object = objectAt(row);
            const QIcon icon = iconOf(object);
            // An item without an icon keeps its row height, but its label and separator are not
            // painted either.
            if (icon.isNull()) continue;
            const bool enabled = isEnabledItem(object);
            // Offset, opacity and pen apply to one row; restore() resets them for the next.
            painter.save();
            painter.translate(0, rowTop(row) - offset);
            painter.setOpacity(enabled ? 1.0 : 0.4);
            // An icon may be smaller than asked for; it is centred by its real width.
            const QSize actual = icon.actualSize(QSize(iconSide, iconSide), QIcon::Normal, QIcon::Off);
            const QPixmap pixmap = icon.pixmap(actual, QIcon::Normal, QIcon::Off);
            const int iconX = (width - actual.width()) / 2;
            painter.drawPixmap(iconX, 0, pixmap);
            auto* button = qobject_cast<QToolButton*>(object);
            // The triangle marks buttons whose menu needs a long press; an instant pop-up opens
            // without this hint.
            if (button && hasMenu(button) && button->popupMode() == QToolButton::DelayedPopup)
                painter.drawPixmap(iconX + actual.width(), actual.height() + 2, menuTriangle());
            // Stays 0 with hidden labels, so the separator moves up to just below the icon.
            int block = 0;
            if (lineHeight > 0) {
                const QString text = textOf(object);
                block = text.contains(QLatin1Char('\n')) ? 2 * lineHeight : lineHeight;
                if (enabled && mHoverIndex.isValid() && mHoverIndex.row() == row)
                    painter.setPen(QPen(QColor(160, 0, 0), 1, Qt::SolidLine));
                painter.drawText(QRect(0, iconSide + 5, width, block), Qt::AlignCenter, text);
            }
            if (proxy && proxy->hasSeparatorAfter(row)) {
                // 5 pixels above the row's bottom edge; a dark line with a light one beneath it
                // looks engraved.
                const int y = iconSide + block + 10;
                painter.setPen(mSeparatorDark);
                painter.drawLine(5, y - 1, width - 5, y - 1);
                painter.setPen(mSeparatorLight);
                painter.drawLine(5, y, width - 5, y);
            }
            painter.restore();
        }
    }
}

// ---- size mode and labels ----

void CqvToolbarGraphicsView::slotSizeModeChanged()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action) return;
    const int mode = action->data().toInt();
    if (mode == mSizeMode) {
        // The click has already toggled the checkable action, so choosing the current mode again
        // must restore its check mark.
        action->setChecked(true);
        return;
    }
    // Both widths are taken before mWidthAnimating is set, because contentWidth() returns the
    // animated value after that.
    const int oldWidth = contentWidth();
    mSizeMode = qBound(0, mode, 2);
    updateMenuChecks();
    updateBaseRowHeight();
    layoutRows();
    const int newWidth = contentWidth();
    mWidthAnimating = true;
    mAnimatedWidth = oldWidth;
    // Sent before the first frame, so that listeners can prepare for the changing width.
    emit signalWidthWillChange();
    mWidthTimeLine->stop();
    // The range runs from the smaller to the larger width and the direction decides the rest:
    // going from 60 to 50 plays 50 to 60 backward.
    mWidthTimeLine->setFrameRange(qMin(oldWidth, newWidth), qMax(oldWidth, newWidth));
    mWidthTimeLine->setDirection(oldWidth >= newWidth ? QTimeLine::Backward : QTimeLine::Forward);
    mWidthTimeLine->start();
}

void CqvToolbarGraphicsView::slotWidthTimeLineChanged(int value)
{
    mAnimatedWidth = value;
    updateButtonWidths();
    emit signalGeometryChanged(true);
}

void CqvToolbarGraphicsView::slotWidthTimeLineFinished()
{
    // Cleared first, so that the calls and signals below see the final width from itemWidth().
    mWidthAnimating = false;
    updateBaseRowHeight();
    updateButtonWidths();
    updateButtonsVisibility();
    emit signalGeometryChanged(true);
    emit signalWidthHasChanged();
}

void CqvToolbarGraphicsView::slotTextVisibilityChanged()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action) return;
    const bool visible = action->data().toBool();
    if (visible == mTextVisible) {
        action->setChecked(true);
        return;
    }
    const int before = mLineHeight[mSizeMode];
    mTextVisible = visible;
    const int shown[3] = {12, 11, 10};
    // The line height itself is not touched yet; the time line leads it from the old value to this
    // one.
    const int after = visible ? shown[mSizeMode] : 0;
    updateMenuChecks();
    // Set before the start, so that the scroll buttons wait until the rows have their final
    // height.
    mHeightAnimating = true;
    mHeightTimeLine->stop();
    mHeightTimeLine->setFrameRange(qMin(before, after), qMax(before, after));
    mHeightTimeLine->setDirection(before >= after ? QTimeLine::Backward : QTimeLine::Forward);
    mHeightTimeLine->start();
}

void CqvToolbarGraphicsView::slotHeightTimeLineChanged(int value)
{
    // All three modes share the animated value for now; slotHeightTimeLineFinished() gives each
    // its own height back.
    for (int& height : mLineHeight) height = value;
    updateBaseRowHeight();
    emit signalGeometryChanged(false);
    viewport()->update();
}

void CqvToolbarGraphicsView::slotHeightTimeLineFinished()
{
    mHeightAnimating = false;
    updateLineHeights();
    updateBaseRowHeight();
    updateButtonsVisibility();
    emit signalGeometryChanged(false);
    viewport()->update();
}

// ---- mouse, menus, tool tips, drops ----

void CqvToolbarGraphicsView::setHoverIndex(const QModelIndex& index)
{
    if (QPersistentModelIndex(index) == mHoverIndex) return;
    // Repaints the row that loses the hover colour and then the one that gains it, not the whole
    // view.
    if (mHoverIndex.isValid()) viewport()->update(visualRect(mHoverIndex));
    mHoverIndex = index;
    if (index.isValid()) viewport()->update(visualRect(index));
}

void CqvToolbarGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    setHoverIndex(indexAt(event->pos()));
}

void CqvToolbarGraphicsView::enterEvent(QEvent*)
{
    setHoverIndex(QModelIndex());
}

void CqvToolbarGraphicsView::leaveEvent(QEvent*)
{
    setHoverIndex(QModelIndex());
}

// Does not ask for a menu: mousePressEvent() checks that with hasMenu() before it opens one or
// starts the timer.
QToolButton* CqvToolbarGraphicsView::enabledMenuButton(const QModelIndex& index) const
{
    QObject* object = objectAt(index);
    auto* button = qobject_cast<QToolButton*>(object);
    return button && isEnabledItem(button) ? button : nullptr;
}

QPoint CqvToolbarGraphicsView::menuAnchor(const QModelIndex& index) const
{
    return visualRect(index).topRight() + QPoint(-2, -10);
}

void CqvToolbarGraphicsView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(event->pos());
    QToolButton* button = enabledMenuButton(index);
    // Items without a menu do nothing on the press; they act on the release.
    if (!button || !hasMenu(button)) return;
    if (button->popupMode() == QToolButton::InstantPopup) {
        showButtonMenu(button, menuAnchor(index));
    } else if (button->popupMode() == QToolButton::DelayedPopup) {
        // The menu opens if the button is still held when the timer ends. An earlier release stops
        // the timer and counts as a click.
        mPressedIndex = index;
        mMenuTimer->start();
    }
}

void CqvToolbarGraphicsView::slotMenuTimerFinished()
{
    if (!mPressedIndex.isValid()) return;
    if (QToolButton* button = enabledMenuButton(mPressedIndex)) showButtonMenu(button, menuAnchor(mPressedIndex));
}

void CqvToolbarGraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    // Comes first for every mouse button, so that no delayed menu opens after a release.
    mMenuTimer->stop();
    mPressedIndex = QModelIndex();
    if (event->button() == Qt::RightButton) {
        // The settings menu opens beside the column at the height of the click, whichever item
        // lies there.
        const QPoint at(itemWidth() + 1, event->pos().y());
        mContextMenu->exec(menuPosition(at, mContextMenu->sizeHint()));
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(event->pos());
    QObject* object = objectAt(index);
    if (!object || !isEnabledItem(object)) return;
    if (auto* action = qobject_cast<QAction*>(object)) {
        action->activate(QAction::Trigger);
    } else if (auto* button = qobject_cast<QToolButton*>(object)) {
        // An instant pop-up opened its menu on the press already.
        if (button->popupMode() != QToolButton::InstantPopup) button->click();
    }
}

void CqvToolbarGraphicsView::showButtonMenu(QToolButton* button, const QPoint& at)
{
    // exec() runs its own event loop, in which the view can be destroyed; the guarded pointers
    // tell afterwards what still exists.
    QPointer<CqvToolbarGraphicsView> self(this);
    QMenu* menu = button->menu();
    QPointer<QMenu> temporary;
    if (!menu) {
        // A button without a menu gets a temporary one from its actions. The menu is a child of
        // the view and goes with it; the actions are merely shown in it and survive its deletion.
        temporary = new QMenu(this);
        temporary->setStyleSheet(QLatin1String(kMenuStyle));
        temporary->addActions(button->actions());
        menu = temporary;
    }
    menu->exec(menuPosition(at, menu->sizeHint()));
    if (self && temporary) delete temporary.data();
}

QPoint CqvToolbarGraphicsView::menuPosition(const QPoint& at, const QSize& menuSize) const
{
    const QPoint global = mapToGlobal(at);
    const QScreen* screen = QGuiApplication::screenAt(global);
    if (!screen) screen = QGuiApplication::primaryScreen();
    // Without a screen the area is the menu's own rectangle, so nothing is corrected.
    const QRect area = screen ? screen->availableGeometry() : QRect(global, menuSize);
    int y = global.y();
    // A menu too long for the space below is moved up until it ends at the screen's edge: y = 1000
    // with height 200 on an area ending at 1080 gives 880.
    if (global.y() + menuSize.height() > area.y() + area.height()) y = area.y() + area.height() - menuSize.height();
    int x = global.x();
    const int leftEdge = mapToGlobal(QPoint(0, 0)).x();
    // A floating bar opens its menus to the right and changes to the left side when they do not
    // fit. A bar not docked at the left opens them to the left, one docked there to the right.
    if (mFloating) {
        if (global.x() + menuSize.width() > area.x() + area.width()) x = leftEdge - menuSize.width();
    } else if (!mDockedAtLeft) {
        x = leftEdge - menuSize.width();
    }
    if (layoutDirection() == Qt::RightToLeft) x -= menuSize.width();
    return QPoint(x, y);
}

bool CqvToolbarGraphicsView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) return QAbstractItemView::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = toolTipOf(objectAt(indexAt(help->pos())));
    if (!tip.isEmpty()) {
        QToolTip::showText(help->globalPos(), tip, viewport());
        return true;
    }
    // Over an empty spot or an item without a tip the old tip goes away. Returning true keeps the
    // base class from asking the model for one.
    QToolTip::hideText();
    event->ignore();
    return true;
}

void CqvToolbarGraphicsView::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepted without a look at the contents so that move events follow; dragMoveEvent() then
    // decides for the item under the mouse.
    event->accept();
}

void CqvToolbarGraphicsView::dragMoveEvent(QDragMoveEvent* event)
{
    QObject* object = objectAt(indexAt(event->pos()));
    // Job manager buttons are the one kind of item that takes files, and they must be enabled.
    if (!object || !isEnabledItem(object) || !qobject_cast<CqvJobManagerToolButton*>(object)) {
        event->ignore();
        return;
    }
    if (event->mimeData() && event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void CqvToolbarGraphicsView::dropEvent(QDropEvent* event)
{
    QObject* object = objectAt(indexAt(event->pos()));
    // The item is looked up again at the drop position; the button itself handles the files.
    if (!object || !isEnabledItem(object)) return;
    if (auto* button = qobject_cast<CqvJobManagerToolButton*>(object)) button->dropFiles(event);
}
