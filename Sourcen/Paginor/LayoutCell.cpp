/*
 * Shows a picture through a window: the four crop values tell how far, in cell coordinates, it
 * reaches beyond each edge. setSource starts loadCellImage on a pool thread, and thumbnailReady
 * takes the result back on the GUI thread and repaints. crop and moveCrop change the crop values
 * within limits, resizeEvent scales them on request, and paint stretches the pixmap over outerRect
 * and clips it to the cell. Dropped files use setSource too, the first in this cell and further
 * ones in new sibling cells.
 */
#include "Paginor/LayoutCell.h"

#include "Paginor/PaintModes.h"

#include "Files/qvFile.h"
#include "Files/qvFilePathList.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"
#include "Render/qvInterpolationBase.h"
#include "Render/qvScaleBitmapWithKernel.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QThreadPool>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsSceneContextMenuEvent>
#include <QtWidgets/QGraphicsSceneDragDropEvent>
#include <QtWidgets/QGraphicsSceneResizeEvent>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <memory>

namespace paginor {

// These four are static and so apply to all cells at once; changing one does not by itself repaint
// them.
bool LayoutCell::sZoomFit = false;
bool LayoutCell::sRotateToFit = false;
double LayoutCell::sContourWidth = 0.0;
double LayoutCell::sBorderWidth = 0.0;

// No crop step or move leaves less than this many points of the cell's extent.
constexpr qreal kMinimumExtent = 25.0;
// Each further dropped file lands this far right and down of the one before.
constexpr qreal kDropStep = 10.0;

namespace {

// The image-file list's bitmap reduced to `width` pixels wide; a larger bitmap is scaled down
// before it becomes a QImage, so no full-size display copy is made.
QImage reducedImage(const CqvBitmapBase& bitmap, int width)
{
    if (bitmap.getWidth() <= width) return bitmap.toQImage();
    // Keeps the proportions: 6000 x 4000 at a width of 600 becomes 400 high. The product is formed
    // in 64 bits so that it cannot overflow, and a very flat picture keeps at least one row.
    const int height = std::max(1, int(qint64(bitmap.getHeight()) * width / bitmap.getWidth()));
    std::unique_ptr<CqvBitmapBase> scaled(scaleBitmapWithKernel(
        &bitmap, CqvSizeT<int>(width, height), true, true, EqvInterpolation_Lanczos3));
    return scaled ? scaled->toQImage() : QImage();
}

// Runs on a pool thread and touches nothing of the cell. Formats of the image-file list load
// through it (with its decoded-size limit); a file too large for the limit shows its own
// reduced copy when it has one. Other formats go through QImageReader.
CellImageResult loadCellImage(const QString& path, int previewWidth, quint64 number)
{
    // An empty path in the result means that the file cannot be read. The number travels along so
    // that the receiver can tell which load the result belongs to.
    CellImageResult result;
    result.number = number;
    if (path.isEmpty()) return result;
    CqvImageFileList& list = CqvImageFileList::instance();
    const QString filePath = QStringLiteral("file:") + path;
    const int type = QFileInfo(path).isFile() ? list.getImageFileType(filePath, 0) : 0;
    if (type != 0) {
        // The path stays set even if no bitmap can be made below. The cell then keeps its source
        // and paints the empty frame.
        result.path = path;
        // A preview width of 0 shows nothing: the header tells whether the file is readable.
        if (previewWidth <= 0) {
            if (list.loadImageInformation(filePath).getWidth() <= 0) result.path.clear();
            return result;
        }
        std::unique_ptr<CqvBitmapBase> bitmap(list.loadBitmap(filePath));
        if (!bitmap) {
            // Second attempt, with the small picture stored in the file. An exception from the
            // decoder counts as no picture and does not leave the pool thread.
            std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(filePath, true));
            std::unique_ptr<CqvImageFileBase> image(list.createImageFile(type));
            if (file && image && image->canLoad()) {
                try {
                    bitmap.reset(image->loadThumbnail(file.get(), 0));
                    if (bitmap) CqvImageFileList::applyOrientation(*bitmap);
                } catch (...) {
                    bitmap.reset();
                }
            }
        }
        if (bitmap) result.image = reducedImage(*bitmap, previewWidth);
        return result;
    }
    QImageReader reader(path);
    if (!reader.canRead()) return result;
    result.path = path;
    if (previewWidth <= 0) return result;
    // The scaled size must be set before read so that the reader can deliver the small picture
    // directly: 4000 x 3000 at a preview width of 800 is read as 800 x 600. If the size is
    // unknown, the picture is read in full and thumbnailReady scales it.
    const QSize size = reader.size();
    if (size.isValid() && size.width() > previewWidth)
        reader.setScaledSize(QSize(previewWidth, std::max(1, int(qint64(size.height()) * previewWidth / size.width()))));
    result.image = reader.read();
    return result;
}

} // namespace

LayoutCell::LayoutCell(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , mImage(new CellImage)
    , mWatcher(new QFutureWatcher<CellImageResult>(this))
{
    setPreferredSize(600, 600);
    // Lets the layout that holds the cell delete it together with itself.
    setOwnedByLayout(true);
    setAcceptDrops(true);
    connect(mWatcher, &QFutureWatcher<CellImageResult>::resultReadyAt, this, &LayoutCell::thumbnailReady);
}

LayoutCell::~LayoutCell() = default;

// A preview width of 0 keeps the width set before. The url is compared with the source of the last
// applied load, as mImage->source changes only when a result arrives.
void LayoutCell::setSource(const QUrl& url, int previewWidth)
{
    if (url == mImage->source) return;
    if (previewWidth != 0) mPreviewWidth = previewWidth;
    // The GUI thread never waits for a running load: the watcher moves on to the new one and
    // the number keeps a late result of an older load from being applied.
    const quint64 number = ++mStartedLoad;
    mWatcher->setFuture(
        QtConcurrent::run(QThreadPool::globalInstance(), loadCellImage, url.toLocalFile(), mPreviewWidth, number));
}

void LayoutCell::thumbnailReady(int index)
{
    const CellImageResult result = mWatcher->resultAt(index);
    // A newer load has been started since; its own result will follow.
    if (result.number != mStartedLoad) return;
    mAppliedLoad = result.number;
    mImage->source = result.path.isEmpty() ? QUrl() : QUrl::fromLocalFile(result.path);
    QPixmap pixmap;
    if (mPreviewWidth > 0 && !result.image.isNull()) {
        pixmap = QPixmap::fromImage(result.image);
        // Works in both directions: a picture 300 wide is enlarged to a preview width of 600, so a
        // loaded pixmap ends up exactly that wide.
        if (pixmap.width() != mPreviewWidth)
            pixmap = pixmap.scaledToWidth(mPreviewWidth, Qt::SmoothTransformation);
    }
    mImage->current = pixmap;
    update();
}

void LayoutCell::setCurrentImage(const QPixmap& pixmap)
{
    mImage->current = pixmap;
}

void LayoutCell::setScreenImage(const QPixmap& pixmap)
{
    mImage->screen = pixmap;
}

void LayoutCell::setDotsPerMeterX(int dots)
{
    mImage->dotsPerMeterX = dots;
}

void LayoutCell::setDotsPerMeterY(int dots)
{
    mImage->dotsPerMeterY = dots;
}

void LayoutCell::setFlippedHorizontally(bool on)
{
    mImage->flippedHorizontally = on;
    update();
}

void LayoutCell::setFlippedVertically(bool on)
{
    mImage->flippedVertically = on;
    update();
}

// Changes one crop value by delta and writes back the part that was really applied. The value
// stays at 0 or above, and delta is limited to the extent less 25. With a crop of 10 and an extent
// of 100, a delta of -30 gives 0 and returns -10, while a delta of 90 gives 85 and returns 75.
qreal LayoutCell::cropStep(qreal& delta, qreal current, qreal extent)
{
    qreal value = std::min(current + delta, extent + current - kMinimumExtent);
    if (value <= 0.0) value = 0.0;
    delta = value - current;
    return value;
}

// The four arguments are changes, not new crop values, and return what was really applied, so the
// caller can adjust the cell by the same amounts. In symmetric mode opposite sides share the mean
// of their two changes.
void LayoutCell::crop(qreal& top, qreal& right, qreal& bottom, qreal& left, bool symmetric)
{
    const qreal w = size().width();
    const qreal h = size().height();
    if (!symmetric) {
        mCropTop = cropStep(top, mCropTop, h);
        mCropRight = cropStep(right, mCropRight, w);
        mCropBottom = cropStep(bottom, mCropBottom, h);
        mCropLeft = cropStep(left, mCropLeft, w);
        return;
    }
    qreal vertical = (top + bottom) * 0.5;
    qreal horizontal = (right + left) * 0.5;
    const QPointF c = QRectF(0, 0, w, h).center() + QPointF(mCropLeft, mCropTop);
    const QRectF outer = outerRect();
    struct Side
    {
        qreal distance;
        int side; // 0 top, 1 right, 2 bottom, 3 left
    };
    Side sides[4] = {{c.y() - outer.top(), 0}, {outer.right() - c.x(), 1}, {outer.bottom() - c.y(), 2},
        {c.x() - outer.left(), 3}};
    // Order matters because cropStep shortens the shared change in place and later sides get the
    // shortened one. With a height of 100, crops of 5 at the top and 20 at the bottom and a change
    // of -10, the top goes first, reaches 0 and leaves -5, so the bottom goes to 15. Equal
    // distances keep the order top, right, bottom, left.
    std::stable_sort(std::begin(sides), std::end(sides),
        [](const Side& a, const Side& b) { return a.distance < b.distance; });
    qDebug() << "modif: ver:" << vertical << " hor:" << horizontal;
    for (const Side& s : sides) {
        switch (s.side) {
        case 0: mCropTop = cropStep(vertical, mCropTop, h); break;
        case 1: mCropRight = cropStep(horizontal, mCropRight, w); break;
        case 2: mCropBottom = cropStep(vertical, mCropBottom, h); break;
        default: mCropLeft = cropStep(horizontal, mCropLeft, w); break;
        }
    }
    top = bottom = vertical;
    right = left = horizontal;
}

// Takes the values as they are, without the limits of cropStep, and does not repaint.
void LayoutCell::setCrop(qreal top, qreal right, qreal bottom, qreal left)
{
    mCropTop = top;
    mCropRight = right;
    mCropBottom = bottom;
    mCropLeft = left;
}

namespace {

// Moves a window along one axis: `low` is the left (top) crop, `high` the right (bottom) one.
// The side that would become the smaller value is limited first; the other follows by the
// amount actually moved.
void moveAxis(qreal& low, qreal& high, qreal extent, qreal delta)
{
    auto clamp = [extent](qreal value, qreal current) {
        return std::max<qreal>(0.0, std::min(value, extent + current - kMinimumExtent));
    };
    // What one side loses the other gains, so the window shows another part at the same size. With
    // crops of 10 and 30, an extent of 100 and a delta of 20, low would fall to -10 and is held at
    // 0; it moved by 10, so high becomes 40 and the sum stays 40.
    if (high + delta > low - delta) {
        const qreal newLow = clamp(low - delta, low);
        const qreal moved = low - newLow;
        high = clamp(high + moved, high);
        low = newLow;
    } else {
        const qreal newHigh = clamp(high + delta, high);
        const qreal moved = newHigh - high;
        low = clamp(low - moved, low);
        high = newHigh;
    }
}

} // namespace

// A positive offset shifts the picture right and down behind the window, as the left and top crops
// shrink.
void LayoutCell::moveCrop(QPointF offset)
{
    moveAxis(mCropLeft, mCropRight, size().width(), offset.x());
    moveAxis(mCropTop, mCropBottom, size().height(), offset.y());
}

// The whole picture's rectangle in cell coordinates. A cell 200 wide with crops of 20 left and 30
// right gives -20 to 230.
QRectF LayoutCell::outerRect() const
{
    return QRectF(QPointF(-mCropLeft, -mCropTop), QPointF(size().width() + mCropRight, size().height() + mCropBottom));
}

// The visible part in pixels of the current pixmap. The factor comes from the height and serves
// both axes: 400 pixels over an outer height of 200 give 2, so a left crop of 10 points cuts 20
// pixels. An outer height of 0 gives the factor 0 and so the full pixmap.
QRectF LayoutCell::cropRect() const
{
    const QSizeF image = mImage->current.size();
    const QRectF outer = outerRect();
    const qreal k = outer.height() != 0.0 ? image.height() / outer.height() : 0.0;
    return QRectF(0, 0, image.width(), image.height()).adjusted(k * mCropLeft, k * mCropTop, -k * mCropRight, -k * mCropBottom);
}

// Fits the visible part into the cell and centres it. A part of 800 x 600 in a cell of 300 x 400
// becomes 300 x 225, starting at y 87.5; with sZoomFit it fills the cell and reaches beyond it at
// the sides.
QRectF LayoutCell::displayRect() const
{
    QSizeF s = cropRect().size();
    const bool rotated = autoRotation() != 0;
    // A turned picture is compared with the cell as it will appear, then swapped back, because the
    // result describes it before the turn.
    if (rotated) s.transpose();
    s.scale(size(), sZoomFit ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    if (rotated) s.transpose();
    return QRectF(QPointF((size().width() - s.width()) * 0.5, (size().height() - s.height()) * 0.5), s);
}

// Turns only when one of picture and cell is upright and the other lies flat. Square or empty
// pictures and square cells stay unturned.
int LayoutCell::autoRotation() const
{
    if (!sRotateToFit) return 0;
    const QSize image = mImage->current.size();
    const QSizeF cell = size();
    const bool landscapeInPortrait = image.width() > image.height() && cell.height() > cell.width();
    const bool portraitInLandscape = image.height() > image.width() && cell.width() > cell.height();
    return landscapeInPortrait || portraitInLandscape ? -90 : 0;
}

void LayoutCell::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QGraphicsWidget::paint(painter, option, widget);
    const qreal w = size().width();
    const qreal h = size().height();
    const QPixmap& current = mImage->current;
    if (current.isNull()) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        QPen pen(Qt::gray, 0);
        // A cosmetic pen keeps the outline one pixel wide at any zoom.
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(0, 0, w, h));
        painter->restore();
        return;
    }
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setSourceComposition(painter);
    painter->save();
    // The cell is the window onto the image: what the crop values push beyond it stays unseen,
    // on the screen and in print.
    painter->setClipRect(QRectF(0, 0, w, h), Qt::IntersectClip);
    // Mirroring is about the cell's centre, so a mirrored image stays in its window.
    if (mImage->flippedHorizontally) painter->setTransform(QTransform(-1, 0, 0, 1, w, 0), true);
    if (mImage->flippedVertically) painter->setTransform(QTransform(1, 0, 0, -1, 0, h), true);
    const QRectF outer = outerRect();
    painter->translate(outer.topLeft());
    const int rotation = autoRotation();
    if (rotation != 0) {
        // The turned image fills the outer rectangle: its width runs along the outer height.
        painter->translate(0, outer.height());
        // With the origin at the lower left corner, the quarter turn makes the picture's width run
        // upwards. An outer rectangle of 300 x 600 and a pixmap of 1200 x 600 give the factors
        // 600/1200 and 300/600, both 0.5.
        painter->rotate(rotation);
        painter->scale(outer.height() / current.width(), outer.width() / current.height());
    } else {
        painter->scale(outer.width() / current.width(), outer.height() / current.height());
    }
    // The screen version replaces the current pixmap only on the screen. The scale above was
    // computed from the current pixmap, so both must have the same size to cover the same area.
    const QPixmap& drawn = mPrinting || mImage->screen.isNull() ? current : mImage->screen;
    painter->drawPixmap(QPointF(0, 0), drawn);
    painter->restore();
}

void LayoutCell::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    const QSizeF newSize = event->newSize();
    const QSizeF oldSize = event->oldSize();
    // Keeps later rotations turning about the centre of the resized cell.
    setTransformOriginPoint(QRectF(QPointF(0, 0), newSize).center());
    if (parentLayoutItem() && mCaption) mCaption->setTransform(QTransform::fromTranslate(0, geometry().height()));
    if (mScaleCropOnResize) {
        // The request holds for one resize, so later ones leave the crop alone unless it is made
        // again. From 200 to 300 wide, a left crop of 20 becomes 30; an old side of 0 gives the
        // factor 1 and keeps the values.
        mScaleCropOnResize = false;
        const qreal sx = oldSize.width() > 0 ? newSize.width() / oldSize.width() : 1.0;
        const qreal sy = oldSize.height() > 0 ? newSize.height() / oldSize.height() : 1.0;
        mCropRight *= sx;
        mCropLeft *= sx;
        mCropTop *= sy;
        mCropBottom *= sy;
    }
    QGraphicsWidget::resizeEvent(event);
}

void LayoutCell::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (!mCaption) return;
    QMenu menu;
    QAction* remove = menu.addAction(tr("Remove caption"));
    // The menu runs its own event loop, in which the caption may disappear, so the pointer is
    // tested again before the delete.
    if (menu.exec(event->screenPos()) == remove && mCaption) delete mCaption.data();
}

void LayoutCell::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    event->setAccepted(event->mimeData() && event->mimeData()->hasUrls());
}

void LayoutCell::dragLeaveEvent(QGraphicsSceneDragDropEvent*)
{
}

void LayoutCell::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->setAccepted(event->mimeData() && event->mimeData()->hasUrls());
}

void LayoutCell::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!event->mimeData() || !event->mimeData()->hasUrls()) return;
    QPointF offset(0, 0);
    for (const QUrl& url : event->mimeData()->urls()) dropSource(url, offset);
    event->accept();
}

// Folders are walked recursively in order of name, hidden entries included, and share one offset.
// A zero offset marks the first file, which goes into this cell; the second gets a new cell at
// +10, the third at +20, both right and down from this one.
void LayoutCell::dropSource(const QUrl& url, QPointF& offset)
{
    const QFileInfo info(url.toLocalFile());
    if (info.isDir()) {
        const QFileInfoList entries = QDir(info.filePath()).entryInfoList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& entry : entries) dropSource(QUrl::fromLocalFile(entry.filePath()), offset);
        return;
    }
    if (offset.isNull()) {
        setSource(url, 0);
    } else {
        auto* cell = new LayoutCell(parentItem());
        cell->setSource(url, 0);
        cell->setPos(pos() + offset);
    }
    // Reached for files only, so folders, even empty ones, do not use up a place.
    offset += QPointF(kDropStep, kDropStep);
}

} // namespace paginor
