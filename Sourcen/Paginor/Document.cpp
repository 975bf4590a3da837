/*
 * Holds the scene, the undo stack and the current layout of a print job, and paints the layout's
 * pages on a printer. Edits go through push to the undo stack, whose index changes restart a timer
 * that marks pauses between edits. Printing sets the margins, scales the painter to points, works
 * out the page range and the copies, and then calls printPage, which draws each cell through
 * printCell. The items are painted directly rather than through the scene, so positions and
 * rotations are applied by hand.
 */
#include "Paginor/Document.h"

#include "Base/qvLogFile.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"
#include "Paginor/GraphicsScene.h"
#include "Paginor/Layout.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/Page.h"
#include "Paginor/ShadowEffect.h"
#include "Paginor/TextItem.h"
#include "Paginor/TextSubItem.h"

#include <QtCore/QTimerEvent>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QGraphicsWidget>
#include <QtWidgets/QStyleOptionGraphicsItem>
#include <QtWidgets/QUndoStack>

#include <algorithm>
#include <cmath>
#include <memory>

namespace paginor {

// No undoable change for this long counts as a pause between two edits.
constexpr int kEditPauseMs = 2000;
// Image resolutions are kept in dots per metre.
constexpr double kDotsPerMetrePerInch = 39.37;

Document::Document(const QString& name, QObject* parent)
    : QObject(parent)
{
    setObjectName(name);
    mScene = new GraphicsScene(this);
    mRoot = new QGraphicsWidget();
    mScene->addItem(mRoot);
    mUndoStack = new QUndoStack(this);
    // Keeps the scene rectangle equal to the root's geometry whenever the pages change its size.
    connect(mRoot, &QGraphicsWidget::geometryChanged, this, &Document::adjustScene);
    // Queued: the direct receivers of indexChanged still see the previous index.
    connect(mUndoStack, &QUndoStack::indexChanged, this, &Document::onEdit, Qt::QueuedConnection);
}

Document::~Document()
{
    // The layout holds the pages, which are items under the root: it goes first.
    mLayout.reset();
    // Deleting an item takes it out of its scene. The scene deletes the items it still holds, so
    // in the reverse order the root would be deleted twice.
    delete mRoot;
    mRoot = nullptr;
    delete mScene;
    mScene = nullptr;
}

void Document::setResolution(int dpi)
{
    mResolution = dpi;
    emit resolutionChanged(dpi);
}

void Document::setLayout(Layout* layout)
{
    // Wrapping the current pointer a second time would create a second reference count and a
    // double delete, so passing the current layout again only invalidates it. Null drops the
    // layout, and layoutChanged is still emitted.
    if (layout != mLayout.data()) mLayout = QSharedPointer<Layout>(layout);
    if (mLayout) mLayout->invalidate();
    emit layoutChanged();
}

void Document::addSource(const QUrl& url)
{
    mSources.append(url);
    if (mLayout) mLayout->invalidate();
}

void Document::push(QUndoCommand* command)
{
    // The stack takes ownership and runs redo at once. It may merge the command into the previous
    // one and delete it, so the pointer must not be used afterwards.
    mUndoStack->push(command);
}

// Ignores where the page rectangle lies and uses only its size. Paper of 595 x 842 at the origin
// with a page of 559 x 806 gives 18 on all four sides.
QtAddons::CqvMarginsF Document::centredMargins() const
{
    QRectF centred = mPageRect;
    centred.moveTopLeft(QPointF((mPaperRect.width() - mPageRect.width()) / 2.0,
        (mPaperRect.height() - mPageRect.height()) / 2.0));
    QtAddons::CqvMarginsF margins;
    margins.left = std::fabs(mPaperRect.left() - centred.left());
    margins.top = std::fabs(mPaperRect.top() - centred.top());
    margins.right = std::fabs(mPaperRect.right() - centred.right());
    margins.bottom = std::fabs(mPaperRect.bottom() - centred.bottom());
    return margins;
}

void Document::adjustScene()
{
    mScene->setSceneRect(mRoot->geometry());
}

void Document::update()
{
    if (mLayout) mLayout->invalidate();
}

void Document::setDirty(bool)
{
    emit dirty();
}

void Document::setDirty()
{
    emit dirty();
}

// Undo and redo move the index too, so they also restart the wait. The paused flag stays false
// until 2000 ms pass without a further change.
void Document::onEdit(int undoIndex)
{
    mLastUndoIndex = undoIndex;
    mEditPaused = false;
    mEditTimer.stop();
    mEditTimer.start(kEditPauseMs, this);
}

void Document::timerEvent(QTimerEvent* event)
{
    // The timer keeps running: the flag is simply set again until the next change.
    if (event->timerId() == mEditTimer.timerId()) {
        mEditPaused = true;
        return;
    }
    QObject::timerEvent(event);
}

void Document::print(QSharedPointer<QPrinter> printer)
{
    // The local shared pointer keeps the layout alive to the end of the method, even if setLayout
    // replaces it meanwhile.
    const QSharedPointer<Layout> layout = mLayout;
    if (!printer || !layout) {
        qvDebug("paginor::Document::print : Error: no printer or no layout, nothing printed");
        return;
    }
    mPrinter = printer;
    const QtAddons::CqvMarginsF m = layout->margins();
    // The layout's margins are device pixels of the printer.
    const double toPoints = printer->resolution() > 0 ? 72.0 / printer->resolution() : 1.0;
    // At 600 dpi a margin of 150 device pixels becomes 150 * 72 / 600 = 18 points. An unknown
    // resolution leaves the values unscaled.
    printer->setPageMargins(
        QMarginsF(m.left * toPoints, m.top * toPoints, m.right * toPoints, m.bottom * toPoints), QPageLayout::Point);

    QPainter painter;
    if (!painter.begin(printer.data())) {
        qvDebug("paginor::Document::print : Error: the printer did not start");
        mPrinter.reset();
        return;
    }
    // From here on one painter unit is one point; 600 logical dpi give a scale of about 8.33.
    painter.scale(printer->logicalDpiX() / 72.0, printer->logicalDpiY() / 72.0);

    const int pageCount = layout->pages().size();
    // A printer that makes copies itself gets a single pass; otherwise the loops below paint every
    // copy.
    const int copies = printer->supportsMultipleCopies() ? 1 : std::max(1, printer->copyCount());
    const bool collate = printer->collateCopies();
    const int copiesOfPage = collate ? copies : 1;
    const int runs = collate ? 1 : copies;

    int first = printer->fromPage();
    int last = printer->toPage();
    // QPrinter reports 0 for both ends when no range was chosen, which means the whole document.
    if (first == 0 && last == 0) {
        first = 1;
        last = pageCount;
    }
    first = std::max(first, 1);
    last = std::min(last, pageCount);
    // With 5 pages, a range of 3 to 9 was cut to 3 to 5 and prints, while 7 to 9 became 7 to 5 and
    // prints nothing. The page loop relies on this check, as it stops only on reaching the last
    // page.
    if (last < first) {
        painter.end();
        mPrinter.reset();
        return;
    }
    int step = 1;
    if (printer->pageOrder() == QPrinter::LastPageFirst) {
        std::swap(first, last);
        step = -1;
    }
    for (int run = 0; run < runs; ++run) {
        // Beginning the painter already opened the first sheet, so only later runs need a new one.
        if (run > 0) printer->newPage();
        for (int page = first;; page += step) {
            for (int copy = 0; copy < copiesOfPage; ++copy) {
                // Checked before each sheet, so a cancelled or failed job stops without painting
                // the remaining pages.
                if (printer->printerState() == QPrinter::Aborted || printer->printerState() == QPrinter::Error) {
                    painter.end();
                    mPrinter.reset();
                    return;
                }
                // Every page starts at the sheet's top-left corner.
                painter.save();
                printPage(painter, page);
                painter.restore();
                if (copy + 1 < copiesOfPage) printer->newPage();
            }
            // Testing for equality lets the same loop count up or down. Leaving before newPage
            // avoids a blank sheet at the end.
            if (page == last) break;
            printer->newPage();
        }
    }
    painter.end();
    mPrinter.reset();
}

namespace {

void paintTextOf(QPainter& painter, TextItem* text)
{
    TextSubItem* sub = text->textSubItem();
    if (!sub) return;
    QStyleOptionGraphicsItem option;
    // The shadow is painted first so that the text lies on top of it. Both are moved by their own
    // position, since no scene does it here.
    if (QGraphicsItem* shadow = sub->shadow()) {
        painter.save();
        painter.translate(shadow->pos());
        shadow->paint(&painter, &option, nullptr);
        painter.restore();
    }
    painter.save();
    painter.translate(sub->pos());
    sub->paint(&painter, &option, nullptr);
    painter.restore();
}

} // namespace

void Document::printPage(QPainter& painter, int pageNumber)
{
    if (!mLayout || pageNumber < 1 || pageNumber > mLayout->pages().size()) return;
    const QSharedPointer<Page> page = mLayout->pages().at(pageNumber - 1);
    // Qt returns the children in stacking order, so lower items are painted first and overlaps
    // look as they do on screen.
    for (QGraphicsItem* item : page->childItems()) {
        painter.save();
        painter.translate(item->pos());
        const QPointF origin = item->transformOriginPoint();
        QTransform rotation;
        // The last call acts first on a point: shift the origin to zero, rotate, shift back. With
        // origin (50, 20) and 90 degrees, (60, 20) becomes (10, 0), then (0, 10), then (50, 30),
        // while the origin stays put.
        rotation.translate(origin.x(), origin.y());
        rotation.rotate(item->rotation());
        rotation.translate(-origin.x(), -origin.y());
        // The true combines the rotation with what is already set; replacing it would lose the
        // scale to points and the item's position.
        painter.setTransform(rotation, true);
        if (item->type() == LayoutCell::Type) printCell(painter, static_cast<LayoutCell*>(item));
        else if (item->type() == TextItem::Type) paintTextOf(painter, static_cast<TextItem*>(item));
        painter.restore();
    }
}

void Document::printCell(QPainter& painter, LayoutCell* cell)
{
    const QString path = cell->source().toLocalFile();
    QPixmap pixmap;
    // The program's own loader is tried first, and QImage below is the fallback when it returns
    // nothing. The unique_ptr takes ownership of the loaded bitmap.
    std::unique_ptr<CqvBitmapBase> bitmap(
        path.isEmpty() ? nullptr : CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + path));
    if (bitmap) {
        pixmap = bitmap->toQPixmap();
        // A bitmap of 300 dpi gives 300 * 39.37 = 11811 dots per metre.
        cell->setDotsPerMeterX(int(std::lround(bitmap->getResolutionX() * kDotsPerMetrePerInch)));
        cell->setDotsPerMeterY(int(std::lround(bitmap->getResolutionY() * kDotsPerMetrePerInch)));
    } else if (!path.isEmpty()) {
        const QImage image(path);
        cell->setDotsPerMeterX(image.dotsPerMeterX());
        cell->setDotsPerMeterY(image.dotsPerMeterY());
        pixmap = QPixmap::fromImage(image);
    }
    bitmap.reset();
    // Also reached with an empty path, when neither branch above ran. The cell is then left out
    // and the rest of the page still prints.
    if (pixmap.isNull()) {
        qvDebug(QStringLiteral("Can't load %1 for print!").arg(path));
        return;
    }
    // Has to come before setCurrentImage, because the screen image is made from the image the cell
    // holds until then.
    if (!cell->hasScreenImage())
        cell->setScreenImage(cell->currentImage().scaled(pixmap.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    cell->setCurrentImage(pixmap);
    cell->setPrinting(true);
    // There is no style option and no widget here, so the cell's paint must cope with null for
    // both.
    cell->paint(&painter, nullptr, nullptr);
    cell->setPrinting(false);

    const QPointer<QGraphicsObject> caption = cell->caption();
    // The QPointer is null if there is no caption or it has been deleted.
    if (caption) {
        cell->resize(cell->size());
        if (caption->type() == TextItem::Type) {
            painter.save();
            // The caption hangs under the cell through its item transform.
            painter.translate(caption->pos());
            painter.setTransform(caption->transform(), true);
            paintTextOf(painter, static_cast<TextItem*>(caption.data()));
            painter.restore();
        }
    }
}

} // namespace paginor
