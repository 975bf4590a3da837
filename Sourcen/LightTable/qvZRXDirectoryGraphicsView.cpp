/*
 * Shows a row of folder cells one page at a time by means of a horizontal offset. A page change
 * sets m_page to the target at once, and the time line then moves the offset there; contentOffset
 * returns the animated value during the slide and the page's own offset otherwise. Page limits and
 * buttons rest on the entries per page, computed in showEvent, and on the column count, set in
 * layoutItems. Double clicks and a few keys go on to the thumbnail controller.
 */
#include "LightTable/qvZRXDirectoryGraphicsView.h"

#include "LightTable/qvZRXDirectoryGraphicsObj.h"
#include "LightTable/qvZRXDirectoryModel.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailObj.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QTimeLine>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>

#include <algorithm>

CqvZRXDirectoryGraphicsView::CqvZRXDirectoryGraphicsView(QWidget* parent) : CqvZRXBaseGraphicsView(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QAbstractItemView::doubleClicked, this, &CqvZRXDirectoryGraphicsView::slotDoubleClicked);
    setStyleSheet(QStringLiteral("background-color: transparent"));
    m_cellSize = FolderCellSize;
    m_pageTimeLine = new QTimeLine(PageAnimationMs, this);
    m_pageTimeLine->setEasingCurve(QEasingCurve::InOutQuart);
    connect(m_pageTimeLine, &QTimeLine::frameChanged, this, &CqvZRXDirectoryGraphicsView::slotAnimationTimeLineChanged);
    connect(m_pageTimeLine, &QTimeLine::finished, this, &CqvZRXDirectoryGraphicsView::slotAnimationTimeLineFinished);
}

CqvZRXDirectoryGraphicsView::~CqvZRXDirectoryGraphicsView()
{
    // No frame signal should reach the view while it is being torn down; the time line, a child,
    // is deleted later by QObject.
    m_pageTimeLine->stop();
}

int CqvZRXDirectoryGraphicsView::pageWidth() const
{
    return viewport()->width() - 10;
}

int CqvZRXDirectoryGraphicsView::contentOffset() const
{
    if (!isVisible()) return 0;
    if (m_animating) return m_animatedOffset;
    return pageWidth() * m_page;
}

int CqvZRXDirectoryGraphicsView::pageCount() const
{
    // Rounds up: 11 columns at 5 per page give 15 / 5 = 3 pages.
    return (m_columns + m_entriesPerPage - 1) / m_entriesPerPage;
}

void CqvZRXDirectoryGraphicsView::layoutItems()
{
    if (!isVisible()) return;
    // An empty strip counts as one column, so page 0 always passes the check below.
    m_columns = std::max(1, model() ? model()->rowCount(rootIndex()) : 0);
    m_rows = 1;
    if (m_page * m_entriesPerPage >= m_columns) {
        // the strip got shorter: back to the last page that still has entries
        int last = m_page;
        while (last > 0 && last * m_entriesPerPage >= m_columns) --last;
        // With page 2, 5 entries per page and 10 columns left, last stops at 1 and the strip
        // slides back one page.
        if (last != m_page) pageBackward(m_page - last);
    }
    updatePageButtons();
    viewport()->update();
}

CqvZRXThumbnailObj* CqvZRXDirectoryGraphicsView::objectAtRow(int row) const
{
    auto* directories = qobject_cast<CqvZRXDirectoryModel*>(model());
    if (!directories || row < 0 || row >= directories->rowCount()) return nullptr;
    return directories->objectAt(row);
}

QList<CqvZRXThumbnailObj*> CqvZRXDirectoryGraphicsView::objectsForIndexes(const QModelIndexList& indexes) const
{
    QList<CqvZRXThumbnailObj*> objects;
    for (const QModelIndex& index : indexes) {
        CqvZRXThumbnailObj* object = index.isValid() ? objectAtRow(index.row()) : nullptr;
        if (!object) continue;
        // Each returned object carries a reference that the caller must release.
        object->retain();
        objects.append(object);
    }
    return objects;
}

CqvZRXBaseGraphicsObj* CqvZRXDirectoryGraphicsView::graphicsObjForIndex(const QModelIndex& index)
{
    CqvZRXThumbnailObj* object = index.isValid() ? objectAtRow(index.row()) : nullptr;
    return object ? object->directoryGraphicsObj() : nullptr;
}

QModelIndex CqvZRXDirectoryGraphicsView::modelIndex(int row, int column) const
{
    if (!model() || row < 0 || row >= model()->rowCount(rootIndex())) return QModelIndex();
    return model()->index(row, column, rootIndex());
}

CqvZRXBaseGraphicsObj* CqvZRXDirectoryGraphicsView::createGraphicsObj(CqvZRXThumbnailObj* object)
{
    if (!object) return nullptr;
    // A new painter registers itself with the object in its constructor, so later calls find it
    // here and create no second one.
    if (CqvZRXDirectoryGraphicsObj* painter = object->directoryGraphicsObj()) return painter;
    return new CqvZRXDirectoryGraphicsObj(object, this);
}

void CqvZRXDirectoryGraphicsView::setObjectsSelected(const QList<CqvZRXThumbnailObj*>& objects, bool selected)
{
    for (CqvZRXThumbnailObj* object : objects) object->setDirectoryHighlight(selected);
}

void CqvZRXDirectoryGraphicsView::scrollTo(const QModelIndex& index, ScrollHint)
{
    if (!index.isValid()) return;
    const QRect cell = visualRect(index);
    const int entryPage = index.row() / m_entriesPerPage;
    // During a slide m_page already holds the target, so comparing pages keeps a cell that is
    // still off screen from starting the same move again. Row 12 at 5 per page lies on page 2;
    // from page 0 that is 2 pages forward.
    if (cell.left() < 0 && entryPage < m_page)
        pageBackward(m_page - entryPage);
    else if (cell.right() >= viewport()->width() && entryPage > m_page)
        pageForward(entryPage - m_page);
}

void CqvZRXDirectoryGraphicsView::setPageButtons(QAbstractButton* forward, QAbstractButton* backward)
{
    m_forwardButton = forward;
    m_backwardButton = backward;
    forward->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/forward.svg")));
    backward->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/backward.svg")));
    // A second call with the same buttons would connect them again and turn two pages per click.
    connect(forward, &QAbstractButton::clicked, this, &CqvZRXDirectoryGraphicsView::slotOnePageForward);
    connect(backward, &QAbstractButton::clicked, this, &CqvZRXDirectoryGraphicsView::slotOnePageBackward);
    updatePageButtons();
}

void CqvZRXDirectoryGraphicsView::showLastPage()
{
    // Counted from zero: 11 columns at 5 per page give 10 / 5 = 2, and 10 columns give 9 / 5 = 1.
    const int last = (m_columns - 1) / m_entriesPerPage;
    if (last > m_page)
        pageForward(last - m_page);
    else if (last < m_page)
        pageBackward(m_page - last);
}

// The target is not capped at the last page; callers must pass a count that stays within the
// strip.
void CqvZRXDirectoryGraphicsView::pageForward(int pages)
{
    if (pages <= 0) return;
    // The offset must be read before m_page changes, since outside a slide it is computed from
    // m_page.
    const int start = contentOffset();
    m_page += pages;
    animatePage(start, true);
}

void CqvZRXDirectoryGraphicsView::pageBackward(int pages)
{
    // Page 0 is the limit: asking for 3 pages back from page 1 moves by one.
    pages = std::min(pages, m_page);
    if (pages <= 0) return;
    const int start = contentOffset();
    m_page -= pages;
    animatePage(start, false);
}

void CqvZRXDirectoryGraphicsView::animatePage(int start, bool forward)
{
    // Stopping emits no finished signal, so m_animating stays set when one slide replaces another.
    m_pageTimeLine->stop();
    // A repaint before the first frame must still find the old position.
    m_animatedOffset = start;
    const int end = pageWidth() * m_page;
    // both directions run the offset from start to end
    m_pageTimeLine->setFrameRange(std::min(start, end), std::max(start, end));
    // Going back from page 2 to page 1 with a page width of 300, the range is 300 to 600 and runs
    // down from 600.
    m_pageTimeLine->setDirection(forward ? QTimeLine::Forward : QTimeLine::Backward);
    m_animating = true;
    updatePageButtons();
    m_pageTimeLine->start();
}

void CqvZRXDirectoryGraphicsView::updatePageButtons()
{
    // With 11 columns at 5 per page, page 1 can go forward (10 < 11) but page 2 cannot (15 is not
    // below 11).
    if (m_forwardButton) m_forwardButton->setEnabled(!m_animating && (m_page + 1) * m_entriesPerPage < m_columns);
    if (m_backwardButton) m_backwardButton->setEnabled(!m_animating && m_page >= 1);
}

void CqvZRXDirectoryGraphicsView::updateEntriesPerPage()
{
    // A 310-pixel viewport gives 300 / 60 = 5; the minimum of 1 keeps the divisions by this value
    // valid.
    m_entriesPerPage = std::max(1, pageWidth() / m_cellSize);
}

void CqvZRXDirectoryGraphicsView::slotDoubleClicked(const QModelIndex& modelIndex)
{
    CqvZRXThumbnailObj* object = modelIndex.isValid() ? objectAtRow(modelIndex.row()) : nullptr;
    setObjectsSelected(markedObjects(), false);
    releaseSelectedObjects();
    viewport()->update();
    if (object) CqvZRXThumbnailController::instance().openDirectoryObject(object);
}

void CqvZRXDirectoryGraphicsView::slotOnePageForward()
{
    pageForward(1);
}

void CqvZRXDirectoryGraphicsView::slotOnePageBackward()
{
    pageBackward(1);
}

void CqvZRXDirectoryGraphicsView::slotAnimationTimeLineChanged(int value)
{
    m_animatedOffset = value;
    viewport()->update();
}

void CqvZRXDirectoryGraphicsView::slotAnimationTimeLineFinished()
{
    m_animating = false;
    updatePageButtons();
    viewport()->update();
}

QModelIndex CqvZRXDirectoryGraphicsView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (m_animating) return QModelIndex();
    return CqvZRXBaseGraphicsView::moveCursor(action, modifiers);
}

void CqvZRXDirectoryGraphicsView::keyPressEvent(QKeyEvent* event)
{
    // The folder keys act only after enableKeys, and a handled key does not reach the base class.
    if (m_keysEnabled) {
        CqvZRXThumbnailController& controller = CqvZRXThumbnailController::instance();
        switch (event->key()) {
        case Qt::Key_Plus:
            controller.slotOpenFileBrowserForAddingDirectory();
            return;
        case Qt::Key_Minus:
        case Qt::Key_Delete:
            controller.slotRemoveSelectedUserDirectories();
            return;
        default:
            break;
        }
    }
    CqvZRXBaseGraphicsView::keyPressEvent(event);
}

void CqvZRXDirectoryGraphicsView::showEvent(QShowEvent* event)
{
    // Comes before the base class handles the event, so a layout caused there uses the new page
    // size.
    updateEntriesPerPage();
    CqvZRXBaseGraphicsView::showEvent(event);
}
