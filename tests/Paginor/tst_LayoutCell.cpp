/*
 * Checks a LayoutCell from its crop arithmetic up to loading, painting, drops and its caption
 * menu. Geometry tests set sizes and crops and compare the derived rectangles, while painting
 * tests render the cell into an image and probe single pixels. Loading is asynchronous:
 * setSource() starts it and waitForLoad() has to finish before the source or image is read. The
 * rotate and zoom options are static and thus shared by all cells, so a test that turns one on
 * turns it off again. Crop values are passed in the order top, right, bottom, left.
 */
#include "Files/qvImageFileBase.h"
#include "Paginor/Document.h"
#include "Paginor/GraphicsScene.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/TextItem.h"
#include "qvCappedProcess.h"
#include "qvTestEnv.h"
#include "qvPaginorFixtures.h"

#include <QtCore/QDir>
#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsSceneContextMenuEvent>
#include <QtWidgets/QGraphicsSceneDragDropEvent>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>
#include <tiffio.h>
#include <zlib.h>

using paginor::LayoutCell;

namespace {

// A cell of the given size on a scene, so that geometry and events behave as on a page.
struct CellOnScene
{
    // The document is declared before the cell because the cell's initializer calls
    // document.root(). The cell is a child of that root and is deleted with it, so it must not be
    // deleted here.
    paginor::Document document {QStringLiteral("Untitled")};
    LayoutCell* cell = new LayoutCell(document.root());

    explicit CellOnScene(QSizeF size = QSizeF(100, 60)) { cell->resize(size); }
};

QImage render(LayoutCell& cell, QSize size)
{
    // Painting without a scene or view keeps the cell's own coordinates: image pixel (x, y) is
    // cell point (x, y). An image larger than the cell shows whether anything is painted outside
    // it, as untouched pixels stay white.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    cell.paint(&painter, nullptr, nullptr);
    return image;
}

} // namespace

TEST(LayoutCell, CropStepsKeepTwentyFivePointsAndNeverGoNegative)
{
    CellOnScene s(QSizeF(100, 60));
    // The arguments work both ways: they carry the requested steps in and the steps really applied
    // out.
    qreal top = 100, right = 0, bottom = 0, left = 0;
    s.cell->crop(top, right, bottom, left, false);
    // The cell is 60 high and 25 must remain, so a request for 100 is cut to 35.
    EXPECT_DOUBLE_EQ(top, 35);
    EXPECT_DOUBLE_EQ(s.cell->cropTop(), 35);
    // A negative step gives back crop. Just 35 is there to return, so -50 is cut to -35 and the
    // crop stops at 0.
    top = -50;
    s.cell->crop(top, right, bottom, left, false);
    EXPECT_DOUBLE_EQ(top, -35);
    EXPECT_DOUBLE_EQ(s.cell->cropTop(), 0);

    // symmetric: the vertical request is shared by top and bottom
    top = 10;
    bottom = 0;
    s.cell->crop(top, right, bottom, left, true);
    EXPECT_DOUBLE_EQ(s.cell->cropTop(), 5);
    EXPECT_DOUBLE_EQ(s.cell->cropBottom(), 5);
    EXPECT_DOUBLE_EQ(top, 5);
    EXPECT_DOUBLE_EQ(bottom, 5);
    EXPECT_DOUBLE_EQ(s.cell->cropLeft(), 0);
}

TEST(LayoutCell, CropWindowMovesOnlyAsFarAsTheImageReaches)
{
    CellOnScene s(QSizeF(100, 60));
    s.cell->setCrop(0, 0, 0, 20);
    // A move to the right uses up the part hidden on the left. That is 20, so a move of 30 stops
    // after 20 and the whole crop has changed sides.
    s.cell->moveCrop(QPointF(30, 0));
    EXPECT_DOUBLE_EQ(s.cell->cropLeft(), 0);
    EXPECT_DOUBLE_EQ(s.cell->cropRight(), 20);
    // Moving back by 5 hides 5 on the left and frees 5 on the right. The sum stays 20, so the
    // scale of the image does not change.
    s.cell->moveCrop(QPointF(-5, 0));
    EXPECT_DOUBLE_EQ(s.cell->cropLeft(), 5);
    EXPECT_DOUBLE_EQ(s.cell->cropRight(), 15);
    // The outer rectangle is the cell widened by its crops: 0 - 5 on the left and 100 + 15 on the
    // right.
    EXPECT_EQ(s.cell->outerRect(), QRectF(QPointF(-5, 0), QPointF(115, 60)));
}

TEST(LayoutCell, ScaleCropFlagScalesTheCropOnceOnResize)
{
    CellOnScene s(QSizeF(100, 60));
    s.cell->setCrop(4, 10, 6, 20);
    s.cell->setScaleCropOnResize(true);
    // The width doubles, so left goes from 20 to 40 and right from 10 to 20. The height is
    // unchanged and top stays 4.
    s.cell->resize(200, 60);
    EXPECT_DOUBLE_EQ(s.cell->cropLeft(), 40);
    EXPECT_DOUBLE_EQ(s.cell->cropRight(), 20);
    EXPECT_DOUBLE_EQ(s.cell->cropTop(), 4);
    EXPECT_FALSE(s.cell->scaleCropOnResize());
    // The flag cleared itself on the first resize, so this second doubling leaves the crop at 40.
    // The transform origin still follows to the new centre, (200, 30).
    s.cell->resize(400, 60);
    EXPECT_DOUBLE_EQ(s.cell->cropLeft(), 40);
    EXPECT_EQ(s.cell->transformOriginPoint(), QPointF(200, 30));
}

TEST(LayoutCell, DerivedRectanglesAndRotateToFit)
{
    CellOnScene s(QSizeF(60, 100));
    QPixmap landscape(300, 200);
    landscape.fill(Qt::red);
    s.cell->setCurrentImage(landscape);
    // Cell height plus both crops is 100 + 20 = 120 points for 200 image pixels. Ten points are
    // thus 16.67 pixels, and 166.67 rows remain visible.
    s.cell->setCrop(10, 0, 10, 0);
    // k = 200 / 120 from the heights serves both axes
    const QRectF crop = s.cell->cropRect();
    EXPECT_NEAR(crop.top(), 10 * 200.0 / 120.0, 1e-9);
    EXPECT_NEAR(crop.height(), 200 - 20 * 200.0 / 120.0, 1e-9);
    EXPECT_DOUBLE_EQ(crop.width(), 300);
    s.cell->setCrop(0, 0, 0, 0);

    struct Case { QSizeF cell; QSize image; bool rotate; int expected; };
    const Case cases[] = {
        {{60, 100}, {300, 200}, true, -90},  // landscape image, portrait cell
        {{100, 60}, {200, 300}, true, -90},  // portrait image, landscape cell
        {{100, 100}, {300, 200}, true, 0},   // a square cell never turns
        {{60, 100}, {200, 200}, true, 0},    // nor a square image
        {{60, 100}, {300, 200}, false, 0},   // the option is off
    };
    for (const Case& c : cases) {
        LayoutCell::sRotateToFit = c.rotate;
        s.cell->resize(c.cell);
        QPixmap pixmap(c.image);
        pixmap.fill(Qt::red);
        s.cell->setCurrentImage(pixmap);
        EXPECT_EQ(s.cell->autoRotation(), c.expected) << c.cell.width() << "x" << c.cell.height();
    }
    // Restored here because the option is static: the checks below and the later tests would
    // otherwise see turned images.
    LayoutCell::sRotateToFit = false;
    s.cell->resize(100, 100);
    s.cell->setCurrentImage(landscape);
    // 300 x 200 fits into the 100 square at a third of its size, 100 x 66.67. Centred, it starts
    // at y = 50 - 33.33 = 16.67.
    EXPECT_EQ(s.cell->displayRect(), QRectF(0, QRectF(0, 0, 100, 100).center().y() - 100.0 / 3, 100, 200.0 / 3));
    LayoutCell::sZoomFit = true;
    // With zoom fit the image covers the cell instead: the height decides, the scale is 1/2, and
    // 150 x 100 reaches beyond the sides.
    EXPECT_EQ(s.cell->displayRect().size(), QSizeF(150, 100));
    LayoutCell::sZoomFit = false;
}

TEST(LayoutCell, TurnedImageFillsTheCellAndCroppedPartsStayInside)
{
    CellOnScene s(QSizeF(60, 100));
    // left half red, right half blue
    QImage landscape(300, 200, QImage::Format_RGB32);
    landscape.fill(Qt::red);
    for (int y = 0; y < 200; ++y)
        for (int x = 150; x < 300; ++x) landscape.setPixel(x, y, qRgb(0, 0, 255));
    s.cell->setCurrentImage(QPixmap::fromImage(landscape));
    LayoutCell::sRotateToFit = true;
    const QImage turned = render(*s.cell, QSize(60, 100));
    LayoutCell::sRotateToFit = false;
    // turned by -90 degrees: the image's left (red) comes to the bottom, its right to the top
    EXPECT_EQ(QColor(turned.pixel(30, 10)), QColor(Qt::blue));
    EXPECT_EQ(QColor(turned.pixel(30, 90)), QColor(Qt::red));
    // White background would add up to 510 here. A sum of 255 means red, blue or a blend of both,
    // so the image reaches the cell's left edge.
    EXPECT_EQ(QColor(turned.pixel(2, 50)).red() + QColor(turned.pixel(2, 50)).blue(), 255);

    // a crop beyond the cell's right edge is not drawn beside the cell
    s.cell->resize(100, 100);
    // The outer width is now 150, which takes the 300-pixel image at half size: red spans x 0 to
    // 75, blue 75 to 150, and the cell ends at 100.
    s.cell->setCrop(0, 50, 0, 0);
    const QImage cropped = render(*s.cell, QSize(200, 120));
    EXPECT_EQ(QColor(cropped.pixel(120, 50)), QColor(Qt::white));
    EXPECT_EQ(QColor(cropped.pixel(50, 110)), QColor(Qt::white));
    EXPECT_EQ(QColor(cropped.pixel(60, 50)), QColor(Qt::red));
    EXPECT_EQ(QColor(cropped.pixel(95, 50)), QColor(Qt::blue));

    // mirrored about the cell: blue comes to the left
    s.cell->setFlippedHorizontally(true);
    const QImage mirrored = render(*s.cell, QSize(200, 120));
    EXPECT_EQ(QColor(mirrored.pixel(5, 50)), QColor(Qt::blue));
    EXPECT_EQ(QColor(mirrored.pixel(120, 50)), QColor(Qt::white));
}

TEST(LayoutCell, UnreadableSourceDrawsTheGreyOutline)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("not-an-image.tif"));
    NqvTestEnv::writeFile(path, QByteArray("this is no image at all"));
    CellOnScene s(QSizeF(50, 40));
    s.cell->setSource(QUrl::fromLocalFile(path), 200);
    // True means that loading has ended, not that it succeeded. The failure shows in the null
    // image and the emptied source.
    ASSERT_TRUE(waitForLoad(*s.cell));
    EXPECT_TRUE(s.cell->currentImage().isNull());
    EXPECT_TRUE(s.cell->source().isEmpty());
    const QImage image = render(*s.cell, QSize(60, 50));
    // The outline runs along columns 0 and 50 of the 50-wide cell, and the inside is left
    // unpainted.
    EXPECT_EQ(QColor(image.pixel(0, 20)), QColor(Qt::gray));
    EXPECT_EQ(QColor(image.pixel(50, 20)), QColor(Qt::gray));
    EXPECT_EQ(QColor(image.pixel(25, 20)), QColor(Qt::white));
}

TEST(LayoutCell, LoadsAPreviewThroughTheImageFileListAndSkipsTheSameSource)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("source.tif"));
    ASSERT_TRUE(writeTiffSource(path, 800, 400, QColor(0, 128, 0)));
    CellOnScene s;
    s.cell->setSource(QUrl::fromLocalFile(path), 200);
    // setSource() returns before the image is there, so the loading flag can be seen set at this
    // point.
    EXPECT_TRUE(s.cell->isLoading());
    ASSERT_TRUE(waitForLoad(*s.cell));
    EXPECT_EQ(s.cell->source(), QUrl::fromLocalFile(path));
    EXPECT_EQ(s.cell->currentImageSize(), QSize(200, 100));
    EXPECT_EQ(QColor(s.cell->currentImage().toImage().pixel(100, 50)), QColor(0, 128, 0));

    // The same URL is skipped even though another preview width is asked for: nothing loads and
    // the width stays 200.
    s.cell->setSource(QUrl::fromLocalFile(path), 50);
    EXPECT_FALSE(s.cell->isLoading());
    EXPECT_EQ(s.cell->previewWidth(), 200);

    // only the newest of two quick loads is applied
    const QString other = dir.filePath(QStringLiteral("other.tif"));
    ASSERT_TRUE(writeTiffSource(other, 300, 300, QColor(0, 0, 200)));
    // The three calls follow each other without an event loop in between. The first and the third
    // name the same file, so the size of 100 tells which of them was applied; the missing file in
    // the middle must not empty the source.
    s.cell->setSource(QUrl::fromLocalFile(other), 0);
    s.cell->setSource(QUrl::fromLocalFile(path + QStringLiteral(".missing")), 0);
    s.cell->setSource(QUrl::fromLocalFile(other), 100);
    ASSERT_TRUE(waitForLoad(*s.cell));
    EXPECT_EQ(s.cell->source(), QUrl::fromLocalFile(other));
    EXPECT_EQ(s.cell->currentImageSize(), QSize(100, 100));
}

namespace {

// A TIFF of width x height RGB pixels whose strips all repeat one deflated strip of grey, with
// a reduced copy of one colour as its second directory: large on paper, small on disk.
bool writeHugeTiff(const QString& path, quint32 width, quint32 height, const QColor& reducedColour)
{
    TIFF* tiff = TIFFOpen(path.toLocal8Bit().constData(), "w");
    if (!tiff) return false;
    // Used for both directories, since libtiff starts each new one without the tags of the one
    // before. TIFFSetField() is variadic and converts nothing, so the casts have to give the type
    // each tag expects.
    auto setRgbDirectory = [tiff](quint32 w, quint32 h, quint32 rowsPerStrip) {
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, w);
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, h);
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, quint16(3));
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, quint16(8));
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
    };
    const quint32 rowsPerStrip = 64;
    setRgbDirectory(width, height, rowsPerStrip);
    auto deflated = [](uLong bytes) {
        std::vector<Bytef> plain(bytes, 128);
        uLongf size = compressBound(bytes);
        // compressBound() gives the worst-case size to allocate. compress2() then writes the real
        // length back into size, and the buffer is trimmed to it.
        std::vector<Bytef> packed(size);
        compress2(packed.data(), &size, plain.data(), bytes, 6);
        packed.resize(size);
        return packed;
    };
    const uLong rowBytes = uLong(width) * 3;
    const std::vector<Bytef> full = deflated(rowBytes * rowsPerStrip);
    // Rounds up, so a partial strip counts. A height of 20000 gives 313 strips, of which the last
    // has 20000 - 312 x 64 = 32 rows and needs its own deflated data.
    const quint32 strips = (height + rowsPerStrip - 1) / rowsPerStrip;
    const quint32 lastRows = height - (strips - 1) * rowsPerStrip;
    const std::vector<Bytef> last = deflated(rowBytes * lastRows);
    bool ok = true;
    for (quint32 s = 0; s < strips && ok; ++s) {
        const std::vector<Bytef>& strip = s + 1 == strips ? last : full;
        // Raw strips are stored as given, without passing through the encoder. Just two strips are
        // deflated, however many are written, which keeps a huge image quick to make.
        ok = TIFFWriteRawStrip(tiff, s, const_cast<Bytef*>(strip.data()), tmsize_t(strip.size())) >= 0;
    }
    // Finishes the full-size directory and begins the next one, so the tags set from here on
    // belong to the reduced copy.
    ok = ok && TIFFWriteDirectory(tiff);
    // A twentieth of each side: 30000 x 20000 becomes 1500 x 1000. Sides below 20 would give an
    // empty copy.
    const quint32 rw = width / 20;
    const quint32 rh = height / 20;
    TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, quint32(FILETYPE_REDUCEDIMAGE));
    setRgbDirectory(rw, rh, 16);
    std::vector<quint8> row(size_t(rw) * 3);
    for (quint32 x = 0; x < rw; ++x) {
        row[x * 3] = quint8(reducedColour.red());
        row[x * 3 + 1] = quint8(reducedColour.green());
        row[x * 3 + 2] = quint8(reducedColour.blue());
    }
    for (quint32 y = 0; y < rh && ok; ++y) ok = TIFFWriteScanline(tiff, row.data(), y, 0) == 1;
    // Also writes out the second directory, which has no TIFFWriteDirectory() call of its own, and
    // it runs after a failed write too.
    TIFFClose(tiff);
    return ok;
}

} // namespace

TEST(LayoutCell, SourceBeyondTheDecodedSizeLimitShowsItsReducedCopy)
{
    // The checks run just where inCappedProcess() returns true; otherwise the test ends here.
    if (!inCappedProcess()) return;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.tif"));
    ASSERT_TRUE(writeHugeTiff(path, 30000, 20000, QColor(200, 100, 0)));
    // The limit is 67,108,864 bytes. The full image needs 30000 x 20000 x 3 = 1.8 billion, the
    // reduced copy 4.5 million.
    CqvImageFileBase::setDecodedBytesLimit(qint64(64) << 20);
    CellOnScene s;
    s.cell->setSource(QUrl::fromLocalFile(path), 300);
    ASSERT_TRUE(waitForLoad(*s.cell, 60000));
    EXPECT_EQ(s.cell->source(), QUrl::fromLocalFile(path));
    ASSERT_EQ(s.cell->currentImageSize(), QSize(300, 200));
    // The colour tells which directory was read: the full image is grey, 128 in each channel.
    EXPECT_EQ(QColor(s.cell->currentImage().toImage().pixel(150, 100)), QColor(200, 100, 0));
}

TEST(LayoutCell, DroppedFilesAndFoldersBecomeCellsTenPointsApart)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("a.tif"));
    const QString second = dir.filePath(QStringLiteral("b.tif"));
    ASSERT_TRUE(writeTiffSource(first, 40, 30, Qt::red));
    ASSERT_TRUE(writeTiffSource(second, 40, 30, Qt::green));
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    // Written in the order C, a, b, but expected below as a, b, C, so a folder's files must come
    // sorted without regard to case.
    for (const char* name : {"C.tif", "a.tif", "b.tif"})
        ASSERT_TRUE(writeTiffSource(dir.filePath(QStringLiteral("folder/") + QLatin1String(name)), 20, 20, Qt::blue));

    paginor::Document document(QStringLiteral("Untitled"));
    QGraphicsWidget* page = new QGraphicsWidget(document.root());
    auto* cell = new LayoutCell(page);
    cell->setPos(100, 200);
    cell->resize(50, 50);

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second), QUrl::fromLocalFile(dir.filePath("folder"))});
    QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
    enter.setMimeData(&mime);
    // Events start out accepted. Ignoring this one first means that the acceptance checked below
    // comes from the cell.
    enter.ignore();
    document.scene()->sendEvent(cell, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(&mime);
    drop.ignore();
    document.scene()->sendEvent(cell, &drop);
    EXPECT_TRUE(drop.isAccepted());

    ASSERT_TRUE(waitForLoad(*cell));
    EXPECT_EQ(cell->source(), QUrl::fromLocalFile(first));
    QList<LayoutCell*> added;
    // The first file goes into the cell that took the drop. The others become new cells under the
    // same parent, so they are found among the page's children.
    for (QGraphicsItem* item : page->childItems())
        if (item != cell && item->type() == LayoutCell::Type) added.append(static_cast<LayoutCell*>(item));
    // b.tif plus three files from the folder make four. The assert also keeps the index into the
    // expected list in range.
    ASSERT_EQ(added.size(), 4);
    const QStringList expected {second, dir.filePath("folder/a.tif"), dir.filePath("folder/b.tif"), dir.filePath("folder/C.tif")};
    for (int i = 0; i < added.size(); ++i) {
        ASSERT_TRUE(waitForLoad(*added[i]));
        // The offset grows with each new cell: (110, 210), (120, 220), up to (140, 240).
        EXPECT_EQ(added[i]->pos(), QPointF(100 + 10 * (i + 1), 200 + 10 * (i + 1)));
        EXPECT_EQ(added[i]->source(), QUrl::fromLocalFile(expected[i]));
        EXPECT_TRUE(added[i]->currentImage().isNull()); // preview width 0: outline until printed
    }
}

TEST(LayoutCell, CaptionMenuRemovesTheCaption)
{
    CellOnScene s;
    QGraphicsSceneContextMenuEvent noCaption(QEvent::GraphicsSceneContextMenu);
    // Sent before the timer below exists: a menu opened here would wait for input that nobody
    // gives.
    s.document.scene()->sendEvent(s.cell, &noCaption); // no menu, returns at once

    QPointer<paginor::TextItem> caption = new paginor::TextItem(s.cell);
    s.cell->setCaption(caption);
    QString shown;
    // Scheduled before the event is sent because the open menu holds up sendEvent(). The timer
    // fires inside the menu's own event loop and operates it from there.
    QTimer::singleShot(50, [&] {
        QMenu* menu = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<QMenu*>(widget); candidate && candidate->isVisible()) menu = candidate;
        if (!menu || menu->actions().isEmpty()) return;
        shown = menu->actions().first()->text();
        // Return triggers the active action and closes the menu, which lets the waiting
        // sendEvent() call go on.
        menu->setActiveAction(menu->actions().first());
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    s.document.scene()->sendEvent(s.cell, &event);
    EXPECT_EQ(shown, QStringLiteral("Remove caption"));
    // The QPointer turns null on destruction, so the caption is really deleted and not just
    // detached from the cell.
    EXPECT_TRUE(caption.isNull());
    EXPECT_TRUE(s.cell->caption().isNull());
}
