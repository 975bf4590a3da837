/*
 * Paints thumbnail cells into images and judges geometry, rating row, badges, label frame and
 * picture caching by the pixels and the painter's own values. SqvHeld keeps a thumbnail object in
 * use, a graphics object is built on it with m_view, and render() paints the cell on black so that
 * the helpers can find what was drawn. Much of a painter's state, such as its picture and picture
 * size, is read after a render. The vote area is tested as a widget, with mouse events and grabbed
 * images.
 */
#include "Image/qvBitmapBase.h"
#include "LightTable/qvZRXBaseGraphicsObj.h"
#include "LightTable/qvZRXDirectoryGraphicsObj.h"
#include "LightTable/qvZRXThumbnailGraphicsObj.h"
#include "LightTable/qvZRXThumbnailObj.h"
#include "LightTable/qvZRXVoteArea.h"

#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// A thumbnail object the test holds, as a model would.
struct SqvHeld
{
    // Takes a use on construction and gives it back on destruction instead of deleting the object.
    // A copy would give back a use it had not taken, so loaded() passes the holder on in a
    // unique_ptr.
    explicit SqvHeld(const QString& path) : obj(new CqvZRXThumbnailObj(QFileInfo(path))) { obj->retain(); }
    ~SqvHeld() { obj->release(); }
    CqvZRXThumbnailObj* obj;
};

// The tolerance holds for each channel by itself: 140 with the default of 12 accepts 128 to 152.
// Alpha is not compared.
bool near(QRgb pixel, const QColor& colour, int tolerance = 12)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
        && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// The bounding box of the pixels of one colour inside an area of the image.
QRect boxOf(const QImage& image, const QColor& colour, const QRect& area, int tolerance = 12)
{
    // Starts as a null rectangle, and uniting that with a pixel gives just the pixel. Without a
    // match the result stays null. The area has to lie within the image, as pixel() is not meant
    // for positions outside.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (near(image.pixel(x, y), colour, tolerance)) box |= QRect(x, y, 1, 1);
    return box;
}

int countOf(const QImage& image, const QColor& colour, const QRect& area, int tolerance = 12)
{
    // Counts where boxOf() measures: the callers use it for a minimum amount of a colour or for
    // its complete absence.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (near(image.pixel(x, y), colour, tolerance)) ++count;
    return count;
}

// What the painter drew on the black cell inside an area: the pixels that are not black.
QRect paintedBox(const QImage& image, const QRect& area)
{
    // Grey values up to 16 count as background, so the faintest edge pixels of smoothed shapes do
    // not widen the box.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) > 16) box |= QRect(x, y, 1, 1);
    return box;
}

// The two greys lie 80 apart, so even the widest tolerances used for the rating row, 30 for stars
// and 40 for dots, keep them distinct: 190 to 250 against 100 to 180.
const QColor StarGrey(220, 220, 220);
const QColor DotGrey(140, 140, 140);

class ZRXGraphicsObj : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString file(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        // The content is no picture. Tests that need one set a bitmap on the object themselves.
        EXPECT_TRUE(NqvTestEnv::writeFile(path, "bytes"));
        return path;
    }
    // A loaded thumbnail of one colour.
    std::unique_ptr<SqvHeld> loaded(const QString& name, const QSize& size, const QColor& colour)
    {
        auto held = std::make_unique<SqvHeld>(file(name));
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        // Setting a bitmap is what takes the object to load state 2; no loader runs.
        held->obj->setBitmap(createBitmapFromQImage(image));
        EXPECT_EQ(held->obj->loadState(), 2);
        return held;
    }
    // The cell as the grid paints it, on black.
    static QImage render(CqvZRXBaseGraphicsObj& cell, int size)
    {
        // Square, like the cell. The same size goes to paintCell(), and on black whatever the
        // painter leaves out stays at zero.
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        cell.paintCell(&painter, size, 1.0);
        return image;
    }

    QTemporaryDir m_dir;
    QWidget m_view;
};

} // namespace

TEST(ZRXStarPolygon, FivePointsInTheUnitSquareWithOnePointToTheRight)
{
    const QPolygonF star = starPolygon();
    // The corners are not repeated at the end, so the polygon counts five points, not six. The
    // first one at (1.0, 0.5) touches the right edge of the unit square.
    ASSERT_EQ(star.size(), 5);
    EXPECT_EQ(star.first(), QPointF(1.0, 0.5));
    const QRectF bounds = star.boundingRect();
    EXPECT_GE(bounds.left(), 0.0);
    EXPECT_LE(bounds.right(), 1.0);
    EXPECT_GE(bounds.top(), 0.0);
    EXPECT_LE(bounds.bottom(), 1.0);
    // filled with the winding rule the centre is inside the star
    EXPECT_TRUE(star.containsPoint(QPointF(0.5, 0.5), Qt::WindingFill));
}

// The name font is taken once per process, so the cell geometry of a 17-pixel text height is
// judged in a process of its own whose first painting view has that font.
TEST_F(ZRXGraphicsObj, CellOf200PixelsWithTextHeight17)
{
    // In the process where this is false the body is skipped, and the checks run in the other one.
    if (!inFreshProcess()) return;
    QFont font = m_view.font();
    int pixelSize = 6;
    // Looks for the pixel size whose line height is 13, which the cell turns into a text height of
    // 17. Reaching 40 means that no size fitted. The font has to be on the view before the first
    // render.
    for (; pixelSize < 40; ++pixelSize) {
        font.setPixelSize(pixelSize);
        if (QFontMetrics(font).height() == 13) break;
    }
    ASSERT_LT(pixelSize, 40) << "no font of line height 13";
    m_view.setFont(font);

    // Exactly twice 190 x 154, so the scaled picture fills its area on both sides and the red box
    // can be compared exactly.
    auto held = loaded(QStringLiteral("red.jpg"), QSize(380, 308), Qt::red);
    held->obj->setVotingAndSaved(4);
    CqvZRXThumbnailGraphicsObj cell(held->obj, &m_view);
    const QImage image = render(cell, 200);
    ASSERT_EQ(CqvZRXBaseGraphicsObj::textHeight(), 17);
    // From top to bottom the 200 pixels are 5 margin, 154 picture, 3 gap, 16 stars, 17 text and 5
    // margin. The stars therefore start at 162 and the text at 178.
    EXPECT_EQ(cell.pictureWidth(), 190);
    EXPECT_EQ(cell.pictureHeight(), 154);
    EXPECT_EQ(cell.pictureRect(), QRect(5, 5, 190, 154));
    EXPECT_EQ(boxOf(image, Qt::red, image.rect(), 40), QRect(5, 5, 190, 154));
    EXPECT_EQ(cell.textRect(), QRect(5, 178, 190, 17));

    // five 16-pixel stars from x = 60 at y = 162, no dot
    const QRect stars = paintedBox(image, QRect(0, 160, 200, 18));
    // The row is 80 wide and centred: (190 - 80) / 2 + 5 = 60. A star's left points begin about
    // 1.5 pixels into its place, giving 61, and the fifth place ends at 60 + 80 - 1 = 139.
    EXPECT_NEAR(stars.left(), 61, 1);
    EXPECT_NEAR(stars.right(), 139, 1);
    EXPECT_NEAR(stars.top(), 162, 1);
    EXPECT_NEAR(stars.bottom(), 177, 1);
    EXPECT_EQ(countOf(image, DotGrey, QRect(0, 160, 200, 18), 6), 0);
}

TEST_F(ZRXGraphicsObj, RatingRowsByCellSizeAndRating)
{
    struct Case
    {
        int size;
        int voting;
        int stars;  // drawn stars
        int dots;   // grey dots for the missing ones
    };
    // A rating r draws r + 1 stars, so -1 means none and 4 means all five; dots fill the remaining
    // places. The 50-pixel cells check the narrow row.
    const Case cases[] = {{200, 4, 5, 0}, {200, -1, 0, 5}, {200, 1, 2, 3}, {50, 0, 1, 4}, {50, 4, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " px, rating " << c.voting);
        auto held = loaded(QStringLiteral("r.jpg"), QSize(100, 100), Qt::darkBlue);
        held->obj->setVotingAndSaved(c.voting);
        CqvZRXThumbnailGraphicsObj cell(held->obj, &m_view);
        const QImage image = render(cell, c.size);
        // Read after the render. The row is worked out again here: 200 pixels give w = 190, d = 16
        // and x0 = 60; 50 pixels give w = 40, d = 40 * 16 / 80 = 8 and x0 = 5.
        const int w = cell.pictureWidth();
        const int rowWidth = std::min(w, 80);
        const int d = w >= 80 ? 16 : w * 16 / 80;
        const int x0 = (w - rowWidth) / 2 + 5;
        const int y0 = cell.pictureHeight() + 8;
        EXPECT_EQ(w, c.size - 10);
        if (c.size == 50) EXPECT_EQ(d, 8);
        for (int k = 0; k < 5; ++k) {
            // the middle of each place: a star's body, or a dot of a fifth of the place
            const QRgb middle = image.pixel(x0 + k * d + d / 2, y0 + d / 2);
            // A full-size dot is 16 / 5 = 3.2 pixels wide and covers the middle pixel, so its grey
            // can be checked; the small one gets a range instead.
            if (k < c.stars)
                EXPECT_TRUE(near(middle, StarGrey, 30)) << "place " << k << " " << std::hex << middle;
            else if (d == 16)
                EXPECT_TRUE(near(middle, DotGrey, 40)) << "place " << k << " " << std::hex << middle;
            else  // a dot of 1.6 pixels sits between pixels, partly covering them
                EXPECT_TRUE(qRed(middle) > 20 && qRed(middle) < 170) << "place " << k << " " << std::hex << middle;
        }
        // the row's stars from the first place on, the last star's point ending its place
        if (c.stars > 0) {
            // Limited to the places that hold stars, so the dots do not widen the box. The extra
            // column on the right would show a star that runs over its place.
            const QRect box = paintedBox(image, QRect(x0, y0, c.stars * d + 1, d));
            // The factors belong to a regular star of radius 0.5 about the middle: 0.5 - 0.5 * cos
            // 36° = 0.095 on the left and 0.5 - 0.5 * sin 72° = 0.024 at the top. For d = 16 that
            // is about 1.5 and 0.4 pixels.
            EXPECT_NEAR(box.left(), x0 + 0.095 * d, 1);
            EXPECT_NEAR(box.right(), x0 + c.stars * d - 1, 1);
            EXPECT_NEAR(box.top(), y0 + 0.024 * d, 1);
            EXPECT_NEAR(box.bottom(), y0 + 0.976 * d, 1);
        } else {
            // Searches the full cell width, so a star outside the expected places would be found
            // too. The dots at 140 are far outside 210 to 230.
            EXPECT_EQ(countOf(image, StarGrey, QRect(0, y0, c.size, d), 10), 0);
        }
    }
}

TEST_F(ZRXGraphicsObj, FolderIsDrawnAt80PercentWithoutStars)
{
    const QString folder = m_dir.filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkpath(folder));
    SqvHeld held(folder);
    ASSERT_TRUE(held.obj->isDirectory());
    CqvZRXThumbnailGraphicsObj cell(held.obj, &m_view);
    const QImage image = render(cell, 200);
    EXPECT_TRUE(cell.isFolderPicture());
    const QRect picture = cell.pictureRect();
    // Whole-number arithmetic: 190 * 8 / 10 = 152 pixels wide. The height follows from the cell's
    // text height, so it is taken from the cell and not written out.
    const QSize area(cell.pictureWidth() * 8 / 10, cell.pictureHeight() * 8 / 10);
    ASSERT_FALSE(picture.isEmpty()) << "the folder picture is missing from the resources";
    // fitted into 80 % of the picture area, one side filling it
    EXPECT_LE(picture.width(), area.width());
    EXPECT_LE(picture.height(), area.height());
    // Scaling with the aspect ratio kept makes one side reach the limit; which one depends on the
    // picture, and a pixel is allowed for rounding.
    EXPECT_TRUE(std::abs(picture.width() - area.width()) <= 1 || std::abs(picture.height() - area.height()) <= 1);
    // centred in the area
    EXPECT_NEAR(picture.center().x(), 5 + cell.pictureWidth() / 2, 1);
    // the folder's yellow, and no stars or dots below it
    EXPECT_GT(countOf(image, QColor(228, 191, 98), picture, 10), picture.width() * picture.height() / 3);
    // The same 8 pixels below the picture area as the rating row of a file, so stars or dots drawn
    // for a folder would be found here.
    const QRect starRow(0, cell.pictureHeight() + 8, 200, 16);
    EXPECT_EQ(countOf(image, StarGrey, starRow, 10), 0);
    EXPECT_EQ(countOf(image, DotGrey, starRow, 10), 0);
}

TEST_F(ZRXGraphicsObj, BadgesLabelFrameAndLoadingPicture)
{
    const QString target = file(QStringLiteral("scan.tif"));
    const QString link = m_dir.filePath(QStringLiteral("link.tif"));
    ASSERT_TRUE(QFile::link(target, link));
    const QColor orange(224, 112, 32);
    const QColor arrowBlue(26, 86, 196);

    // The four cases combine link or plain file with badge or no badge, which shows that the two
    // marks do not depend on each other.
    struct Case
    {
        const char* what;
        bool shortcut;
        int kind;
        bool rawBadge;
    };
    const Case cases[] = {
        {"link to a raw file", true, 3, true},
        {"plain raw file", false, 3, true},
        {"plain link", true, 0, false},
        {"plain file", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SqvHeld held(c.shortcut ? link : target);
        // Makes sure the object describes the link itself; if it had been resolved to its target,
        // the arrow cases would test nothing.
        ASSERT_EQ(held.obj->fileInfo().isSymLink(), c.shortcut);
        // Green is far from both orange and blue, so the picture cannot be counted as a badge.
        QImage green(190, 154, QImage::Format_RGB32);
        green.fill(QColor(0, 160, 0));
        held.obj->setBitmap(createBitmapFromQImage(green));
        held.obj->setHdrKind(c.kind);
        CqvZRXThumbnailGraphicsObj cell(held.obj, &m_view);
        const QImage image = render(cell, 200);
        const QRect picture = cell.pictureRect();
        // Probes for the corners: the badge belongs at the top right and the arrow at the bottom
        // left. The other searches make sure that neither colour turns up in a wrong corner.
        const QRect topRight(picture.right() - 40, picture.top(), 40, 18);
        const QRect topLeft(picture.left(), picture.top(), 40, 18);
        const QRect bottomLeft(picture.left(), picture.bottom() - 15, 16, 16);
        // Comparing the result with the flag checks both ways: more than 150 of the 720 pixels are
        // orange with a badge, and no more than that without one.
        EXPECT_EQ(countOf(image, orange, topRight, 20) > 150, c.rawBadge);
        EXPECT_EQ(countOf(image, orange, topLeft, 40), 0);
        EXPECT_EQ(countOf(image, arrowBlue, bottomLeft, 30) > 10, c.shortcut);
        EXPECT_EQ(countOf(image, arrowBlue, topRight, 30), 0);
    }

    // a red label frames the picture, 3 pixels wide; a loading object shows the loading picture
    auto labelled = loaded(QStringLiteral("label.jpg"), QSize(190, 154), QColor(0, 160, 0));
    labelled->obj->setColorAndSaved(1);
    CqvZRXThumbnailGraphicsObj framed(labelled->obj, &m_view);
    const QImage image = render(framed, 200);
    const QRect picture = framed.pictureRect();
    // The middle of the top edge and of the left edge lie on the frame; the centre shows that the
    // label leaves the picture's own colour alone.
    EXPECT_TRUE(near(image.pixel(picture.center().x(), picture.top()), QColor(223, 98, 96), 8));
    EXPECT_TRUE(near(image.pixel(picture.left(), picture.center().y()), QColor(223, 98, 96), 8));
    EXPECT_TRUE(near(image.pixel(picture.center()), QColor(0, 160, 0), 8));

    SqvHeld loading(file(QStringLiteral("loading.jpg")));
    // No bitmap is set, so the load state alone selects the loading picture.
    loading.obj->setLoadState(1);
    CqvZRXThumbnailGraphicsObj waiting(loading.obj, &m_view);
    const QImage waitingImage = render(waiting, 200);
    ASSERT_FALSE(waiting.picture().isNull()) << "the loading picture is missing from the resources";
    QImage expected = QImage(QStringLiteral(":/QV8_items/Backgrounds/ImageBeingLoaded.png"))
                          .scaled(190, 154, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(waiting.pictureRect().size(), expected.size());
    EXPECT_GT(countOf(waitingImage, QColor(76, 76, 76), waiting.pictureRect(), 4),
              waiting.pictureRect().width() * waiting.pictureRect().height() / 4);
}

TEST_F(ZRXGraphicsObj, PictureIsBuiltOncePerCellSizeAndLoadState)
{
    auto held = loaded(QStringLiteral("cache.jpg"), QSize(120, 90), Qt::yellow);
    CqvZRXThumbnailGraphicsObj cell(held->obj, &m_view);
    render(cell, 200);
    // The cache key identifies the pixel data, so an unchanged key after a second paint means that
    // the picture was reused and not built again.
    const qint64 first = cell.picture().cacheKey();
    render(cell, 200);
    EXPECT_EQ(cell.picture().cacheKey(), first) << "a repaint scaled the picture again";
    render(cell, 150);
    const qint64 smaller = cell.picture().cacheKey();
    EXPECT_NE(smaller, first);
    EXPECT_EQ(cell.pictureWidth(), 140);
    // a new thumbnail: the object asks for a fresh picture, the next paint builds it
    cell.invalidatePicture();
    EXPECT_TRUE(cell.picture().isNull());
    render(cell, 150);
    // Compared with the key from the same cell size, so the change comes from invalidatePicture()
    // and not from a new size.
    EXPECT_NE(cell.picture().cacheKey(), smaller);
    EXPECT_FALSE(cell.picture().isNull());
}

TEST_F(ZRXGraphicsObj, NamesAreElidedOnlyWhenTooLong)
{
    struct Case
    {
        QString name;
        bool elided;
    };
    // The long name has 64 characters for a text line of 110 pixels in a 120-pixel cell.
    const Case cases[] = {{QStringLiteral("a.jpg"), false},
                          {QString(60, QLatin1Char('n')) + QStringLiteral(".jpg"), true}};
    for (const Case& c : cases) {
        SqvHeld held(file(c.name));
        CqvZRXThumbnailGraphicsObj cell(held.obj, &m_view);
        render(cell, 120);
        EXPECT_EQ(cell.isNameElided(), c.elided) << c.name.toStdString();
        // Shortening affects the painted text alone; displayName() keeps the full name in both
        // cases.
        EXPECT_EQ(cell.displayName(), c.name);
    }
    // a painter without object paints an empty name and no picture
    CqvZRXThumbnailGraphicsObj empty(nullptr, &m_view);
    render(empty, 120);
    EXPECT_TRUE(empty.picture().isNull());
    EXPECT_FALSE(empty.isNameElided());
}

TEST_F(ZRXGraphicsObj, PaintersRegisterWithTheirObjectAndLetGo)
{
    auto held = loaded(QStringLiteral("link.jpg"), QSize(40, 30), Qt::cyan);
    CqvZRXThumbnailObj* object = held->obj;
    // The holder already has a use, so the counts below are taken relative to this value: each
    // painter adds one.
    const int uses = object->useCount();
    {
        CqvZRXThumbnailGraphicsObj cell(object, &m_view);
        CqvZRXDirectoryGraphicsObj folderCell(object, &m_view);
        EXPECT_EQ(object->thumbnailGraphicsObj(), &cell);
        EXPECT_EQ(object->directoryGraphicsObj(), &folderCell);
        EXPECT_EQ(object->useCount(), uses + 2);
        // Only the thumbnail painter takes the highlight, though both painters share the object.
        object->setThumbnailHighlight(true);
        EXPECT_TRUE(cell.isSelected());
        EXPECT_FALSE(folderCell.isSelected());
        // a turned thumbnail gets a new painter; the old one lets go
        object->setOrientation(true, false, false, true);
        EXPECT_EQ(object->thumbnailGraphicsObj(), nullptr);
        // The painter still exists but has given back its use, which leaves the folder painter's
        // one. Its destructor must not release again, or the count after the block would fall
        // below the starting value.
        EXPECT_EQ(cell.object(), nullptr);
        EXPECT_EQ(object->useCount(), uses + 1);
    }
    // Leaving the block destroyed the folder painter, which took itself off the object.
    EXPECT_EQ(object->directoryGraphicsObj(), nullptr);
    EXPECT_EQ(object->useCount(), uses);
}

TEST(ZRXVoteArea, VotesOnReleaseByTwentyPixelCells)
{
    CqvZRXVoteArea area;
    area.setFixedSize(120, 20);
    // Starts at a vote that the first click changes, so that the first row can expect a signal.
    area.setVote(2);
    QSignalSpy spy(&area, &CqvZRXVoteArea::signalVotingChanged);
    struct Case
    {
        int x;
        int vote;
        bool emitted;
    };
    // The vote is x div 20 - 1: 19 gives -1, 20 gives 0, 65 and 79 give 2, and 119 gives 4. The
    // order matters, since a click that repeats the current vote emits nothing, and the last row
    // leaves the vote at 2 for the checks below.
    const Case cases[] = {{19, -1, true}, {20, 0, true}, {119, 4, true}, {119, 4, false}, {65, 2, true}, {79, 2, false}};
    for (const Case& c : cases) {
        spy.clear();
        QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(c.x, 10));
        EXPECT_EQ(area.vote(), c.vote) << "x = " << c.x;
        ASSERT_EQ(spy.count(), c.emitted ? 1 : 0) << "x = " << c.x;
        if (c.emitted) EXPECT_EQ(spy.first().first().toInt(), c.vote);
    }
    // a press alone, another button, or a vote out of range change nothing
    spy.clear();
    // At x = 30 a left release would vote 0, so an unchanged 2 shows that neither the press nor
    // the right button counted.
    QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
    QTest::mouseRelease(&area, Qt::RightButton, Qt::NoModifier, QPoint(30, 10));
    area.setVote(7);
    EXPECT_EQ(area.vote(), 2);
    EXPECT_EQ(spy.count(), 0);
}

TEST(ZRXVoteArea, DarkStarsUpToTheVote)
{
    CqvZRXVoteArea area;
    area.setFixedSize(120, 20);
    struct Case
    {
        int vote;
        int dark;
    };
    // As in the rating row, vote v darkens v + 1 stars: -1 none, 2 three and 4 all five.
    for (const Case c : {Case {-1, 0}, Case {0, 1}, Case {2, 3}, Case {4, 5}}) {
        area.setVote(c.vote);
        const QImage image = area.grab().toImage();
        for (int i = 0; i < 5; ++i) {
            // the middle of the i-th vote star (the first 20-pixel cell is the clear star)
            const QRgb pixel = image.pixel(29 + i * 19, 13);
            // Star i is dark when i < dark: for vote 2 these are stars 0 to 2, while 3 and 4 stay
            // light.
            const QColor expected = i < c.dark ? QColor(100, 100, 100) : QColor(200, 200, 200);
            EXPECT_TRUE(near(pixel, expected, 10)) << "vote " << c.vote << " star " << i << " " << std::hex << pixel;
        }
        // Saves one picture for viewing; no check depends on it.
        if (c.vote == 2) {
            QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
            area.grab().save(QStringLiteral(QV_SCREENS_DIR "/lighttable-vote.png"));
        }
    }
}

TEST_F(ZRXGraphicsObj, ATinyCellWhoseBadgeWidensThePictureAsksForTheClip)
{
    auto held = loaded(QStringLiteral("tiny.jpg"), QSize(40, 30), Qt::green);
    // Gives the object a badge, which is what makes the small picture wider below.
    held->obj->setHdrKind(4);
    CqvZRXThumbnailGraphicsObj cell(held->obj, &m_view);
    // Has to be asked before the first render. staysInCell() answers for the size the picture was
    // last built for and says no for any other.
    EXPECT_FALSE(cell.staysInCell(200)) << "nothing is built before the first paint";
    render(cell, 200);
    EXPECT_TRUE(cell.staysInCell(200));
    EXPECT_FALSE(cell.staysInCell(150)) << "built for another size";
    // 30 pixels leave a picture of 20 pixels, which the 40-pixel badge widens past the cell
    render(cell, 30);
    // The picture area is 30 - 10 = 20 pixels wide, so a larger width can come only from the
    // badge.
    EXPECT_GT(cell.picture().width(), 20);
    EXPECT_FALSE(cell.staysInCell(30));
}
