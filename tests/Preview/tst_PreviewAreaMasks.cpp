#include "qvPreviewWidgetTestSupport.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"

#include "Image/qvBitmapT.h"
#include "Masks/qvMaskDefectMarker.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskPath.h"
#include "Masks/qvMaskPolygon.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>

namespace {
using Map8 = CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>;
constexpr QRgb kGrey = 0xFF808080u;
constexpr QRgb kRed = 0xFFFF0000u;

std::unique_ptr<Map8> byteMap(int width, int height)
{
    auto map = NqvTestBitmaps::makeBitmap<CqvPixelT<unsigned char, 1, 255>>(width, height, EqvColorMode_Gray);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) NqvTestBitmaps::pixel(*map, x, y)[0] = 0;
    return map;
}

void setByte(Map8& map, int x, int y, int value)
{
    NqvTestBitmaps::pixel(map, x, y)[0] = static_cast<unsigned char>(value);
}

QImage greyImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(kGrey);
    return image;
}

QRgb markColour()
{
    return QRgb(CqvSingleton<CqvFilterOptions>::instance().getQLR_MarkColor());
}

class PreviewAreaMasks : public CqvPreviewWidgetFixture
{
protected:
    void SetUp() override
    {
        CqvSingleton<CqvMaskList>::instance().clear();
        CqvPreviewWidgetFixture::SetUp();
    }
    void TearDown() override { CqvSingleton<CqvMaskList>::instance().clear(); }

    static CqvMaskPolygon* triangle()
    {
        auto* mask = new CqvMaskPolygon();
        for (const QPointF& p : {QPointF(0.1, 0.1), QPointF(0.5, 0.1), QPointF(0.3, 0.4)}) mask->addPoint(p, false);
        mask->close();
        return mask;
    }
};
} // namespace

// ---- marking the defects in the display image ----

TEST_F(PreviewAreaMasks, rectanglesOfDifferentSizesPaintNothingAndLogBothSizes)
{
    QImage image = greyImage(100, 50);
    auto errors = byteMap(100, 50);
    for (int y = 0; y < 50; ++y) setByte(*errors, 5, y, 255);
    CqvLogCapture log;
    area.masks().descratchMarkErrors(image, errors.get(), nullptr, CqvRectT<qint64>(0, 0, 100, 50),
        CqvRectT<qint64>(0, 0, 100, 49), {}, false);
    EXPECT_EQ(image, greyImage(100, 50));
    EXPECT_TRUE(log.text().contains(QLatin1String(
        "CqvPreviewArea::descratchMarkErrors() processRectImage: 100/50, processRectMask: 100/49")))
        << log.text().toStdString();
}

// One row of the rectangle, pixel by pixel: what the two maps hold and what the pixel becomes.
TEST_F(PreviewAreaMasks, errorsFromTwentyAreRedAndPaintedPixelsTakeTheMarkColour)
{
    struct Case
    {
        int error;
        int mark;
        QRgb result;
    };
    const Case cases[] = {
        {20, 0, kRed},
        {19, 0, kGrey},
        {255, 2, kRed}, // a defect that the user painted too stays red
        {0, 2, markColour()},
        {19, 2, markColour()},
        {0, 1, kGrey},
        {0, 3, kGrey},
    };
    const int n = int(std::size(cases));
    auto errors = byteMap(n + 4, 3);
    auto marks = byteMap(n + 4, 3);
    // The map rectangle starts 2 columns and 1 row into the maps; the image rectangle 3 and 2.
    for (int i = 0; i < n; ++i) {
        setByte(*errors, 2 + i, 1, cases[i].error);
        setByte(*marks, 2 + i, 1, cases[i].mark);
    }
    QImage image = greyImage(n + 6, 4);
    area.masks().descratchMarkErrors(image, errors.get(), marks.get(), CqvRectT<qint64>(3, 2, 3 + n, 3),
        CqvRectT<qint64>(2, 1, 2 + n, 2), {}, false);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(image.pixel(3 + i, 2), cases[i].result)
            << "error " << cases[i].error << ", mark " << cases[i].mark;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (y != 2 || x < 3 || x >= 3 + n) EXPECT_EQ(image.pixel(x, y), kGrey) << x << "," << y;

    // Without an error map the marks alone count; without either nothing changes.
    QImage marksOnly = greyImage(n + 6, 4);
    area.masks().descratchMarkErrors(marksOnly, nullptr, marks.get(), CqvRectT<qint64>(3, 2, 3 + n, 3),
        CqvRectT<qint64>(2, 1, 2 + n, 2), {}, false);
    EXPECT_EQ(marksOnly.pixel(3 + 2, 2), markColour());
    EXPECT_EQ(marksOnly.pixel(3 + 0, 2), kGrey);
}

// Many rows, cut into strips for the threads: every row is marked, and the polygon (map
// coordinates) limits the marking; an empty polygon with the flag limits nothing.
TEST_F(PreviewAreaMasks, everyRowIsMarkedAndThePolygonLimitsTheMarking)
{
    const int w = 64, h = 301;
    auto errors = byteMap(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) setByte(*errors, x, y, 200);
    const CqvRectT<qint64> rect(0, 0, w, h);

    QImage all = greyImage(w, h);
    area.masks().descratchMarkErrors(all, errors.get(), nullptr, rect, rect, {}, true);
    int red = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) red += all.pixel(x, y) == kRed;
    EXPECT_EQ(red, w * h);

    // The square 10..30 each way, left open: it is closed for the test.
    const QList<CqvPointD> square = {CqvPointD(10, 10), CqvPointD(30, 10), CqvPointD(30, 30), CqvPointD(10, 30)};
    QImage inside = greyImage(w, h);
    area.masks().descratchMarkErrors(inside, errors.get(), nullptr, rect, rect, square, true);
    EXPECT_EQ(inside.pixel(20, 20), kRed);
    EXPECT_EQ(inside.pixel(5, 20), kGrey);
    EXPECT_EQ(inside.pixel(20, 200), kGrey);
    // Without the flag the same points are ignored.
    QImage flagOff = greyImage(w, h);
    area.masks().descratchMarkErrors(flagOff, errors.get(), nullptr, rect, rect, square, false);
    EXPECT_EQ(flagOff.pixel(5, 200), kRed);
}

// ---- the defect-marker mask ----

TEST_F(PreviewAreaMasks, theMarkerMaskIsMadeOnceAndRefusedOverAnotherMask)
{
    ASSERT_TRUE(area.masks().setupDefectMarkerMask(
        QStringLiteral("qvQLR_1"), CqvPreviewAreaFilterActions::qlrMarkerMaskId(), false, 12, 70));
    auto* marker = qobject_cast<CqvMaskDefectMarker*>(area.masks().getCurrentMask());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->filterId(), QStringLiteral("qvQLR_1"));
    EXPECT_EQ(marker->maskId(), CqvPreviewAreaFilterActions::qlrMarkerMaskId());
    EXPECT_EQ(marker->scannableArea(), QSizeF(1.0, 1.0));
    EXPECT_FALSE(marker->isRubber());

    // The next stroke of a brush keeps the mask and takes the new settings.
    ASSERT_TRUE(area.masks().setupDefectMarkerMask(
        QStringLiteral("qvIQLRFilter1_1"), CqvPreviewAreaFilterActions::iqlrRubberMaskId(), true, 5, 10));
    EXPECT_EQ(area.masks().getCurrentMask(), marker);
    EXPECT_TRUE(marker->isRubber());
    EXPECT_EQ(marker->filterId(), QStringLiteral("qvIQLRFilter1_1"));
    EXPECT_EQ(marker->maskId(), CqvPreviewAreaFilterActions::iqlrRubberMaskId());

    CqvMaskPolygon* polygon = triangle();
    area.masks().setCurrentMask(polygon);
    CqvLogCapture log;
    EXPECT_FALSE(area.masks().setupDefectMarkerMask(
        QStringLiteral("qvQLR_1"), CqvPreviewAreaFilterActions::qlrMarkerMaskId(), false, 12, 70));
    EXPECT_EQ(area.masks().getCurrentMask(), polygon);
    EXPECT_EQ(polygon->polygons().size(), 1);
    EXPECT_TRUE(log.text().contains(
        QLatin1String("CqvPreviewArea::setupDefectMarkerMask() Could not update marker-mask under construction!")));
}

// ---- the mask tools a panel selects ----

TEST_F(PreviewAreaMasks, theSameToolTwiceSwitchesItOffAndAnotherControlTakesItOver)
{
    area.filterActions().setFilterAction(QStringLiteral("qvScc_1"), 31);
    EXPECT_EQ(area.filterActions().getFilterActionType(), 31);
    area.filterActions().setFilterAction(QStringLiteral("qvScc_2"), 31);
    EXPECT_EQ(area.filterActions().getFilterActionType(), 31) << "the same number from another control";
    EXPECT_EQ(area.filterActions().getFilterActionName(), QStringLiteral("qvScc_2"));
    area.filterActions().setFilterAction(QStringLiteral("qvScc_2"), 31);
    EXPECT_EQ(area.filterActions().getFilterActionType(), 0);
    EXPECT_TRUE(area.filterActions().getFilterActionName().isEmpty());
}

// Editing (28) and moving (30) work on a copy of the chosen mask; a new mask (25) gives up that
// copy and the chosen mask steps back; adding (31) remembers the chosen mask.
TEST_F(PreviewAreaMasks, maskToolsCopyTheChosenMaskAndMoveItsName)
{
    CqvMaskList& list = CqvSingleton<CqvMaskList>::instance();
    list.insertMask(QStringLiteral("Sky"), triangle());
    const std::shared_ptr<CqvMaskBase> sky = list.getMask(QStringLiteral("Sky"));

    for (int tool : {28, 30}) {
        area.filterActions().resetAllMasks();
        area.filterActions().slotSetMaskID(QStringLiteral("Sky"));
        area.filterActions().setFilterAction(QStringLiteral("qvScc_1"), tool);
        CqvMaskBase* copy = area.masks().getCurrentMask();
        ASSERT_NE(copy, nullptr) << tool;
        EXPECT_NE(copy, sky.get()) << "a copy, not the listed mask";
        EXPECT_EQ(copy->boundingRect(), sky->boundingRect());
        EXPECT_EQ(area.masks().isMaskHighlighted(), tool == 28);
        EXPECT_TRUE(area.filterActions().getMaskName(0).isEmpty());
        EXPECT_EQ(area.filterActions().getMaskName(1), QStringLiteral("Sky"));
        EXPECT_EQ(area.filterActions().getMaskName(2), QStringLiteral("Sky"));
        area.filterActions().setFilterAction(QString(), 0);
    }

    // A new mask: the edited copy goes, and the name it was edited under with it.
    QPointer<CqvMaskBase> copy = area.masks().getCurrentMask();
    area.filterActions().setFilterAction(QStringLiteral("qvScc_1"), 25);
    EXPECT_TRUE(copy.isNull());
    EXPECT_TRUE(area.filterActions().getMaskName(2).isEmpty());
    EXPECT_EQ(area.masks().getCurrentMask(), nullptr);
    area.filterActions().setFilterAction(QString(), 0);

    area.filterActions().resetAllMasks();
    area.filterActions().slotSetMaskID(QStringLiteral("Sky"));
    area.filterActions().setFilterAction(QStringLiteral("qvScc_1"), 26);
    EXPECT_TRUE(area.filterActions().getMaskName(0).isEmpty()) << "the chosen mask steps back for the new one";
    EXPECT_EQ(area.filterActions().getMaskName(1), QStringLiteral("Sky"));
    area.filterActions().setFilterAction(QString(), 0);

    area.filterActions().resetAllMasks();
    area.filterActions().slotSetMaskID(QStringLiteral("Sky"));
    area.filterActions().setFilterAction(QStringLiteral("qvScc_1"), 31);
    EXPECT_EQ(area.filterActions().getMaskName(0), QStringLiteral("Sky"));
    EXPECT_EQ(area.filterActions().getMaskName(1), QStringLiteral("Sky"));
    EXPECT_EQ(area.masks().getCurrentMask(), nullptr);
    EXPECT_EQ(list.getMask(QStringLiteral("Sky")), sky) << "the list is never touched";
}

TEST_F(PreviewAreaMasks, resettingFreesTheMaskUnderConstructionAndKeepsTheList)
{
    CqvMaskList& list = CqvSingleton<CqvMaskList>::instance();
    list.insertMask(QStringLiteral("Sky"), triangle());
    area.filterActions().slotSetMaskID(QStringLiteral("Sky"));
    area.filterActions().setFilterAction(QStringLiteral("qvScc_1"), 28);
    QPointer<CqvMaskBase> current = area.masks().getCurrentMask();
    ASSERT_FALSE(current.isNull());
    // The manager and the window reset through the area's own slot.
    ASSERT_TRUE(QMetaObject::invokeMethod(&area, "resetAllMasks"));
    EXPECT_TRUE(current.isNull()) << "freed, not just forgotten";
    EXPECT_EQ(area.masks().getCurrentMask(), nullptr);
    EXPECT_FALSE(area.masks().isMaskHighlighted());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(area.filterActions().getMaskName(i).isEmpty()) << i;
    EXPECT_TRUE(list.contains(QStringLiteral("Sky")));
}

// A path point is grabbed at its display position and dragged; beyond the area it stops at the edge.
TEST_F(PreviewAreaMasks, aMovedPathPointStaysInsideTheArea)
{
    auto* path = new CqvMaskPath();
    for (const QPointF& p : {QPointF(0.2, 0.2), QPointF(0.6, 0.2), QPointF(0.4, 0.6)}) path->addPoint(p, false);
    path->close();
    area.masks().setCurrentMask(path);
    area.masks().selectPathPointAt(CqvPointD(0.6, 0.2));
    ASSERT_EQ(path->selectedIndex(), 1);
    area.masks().moveSelectedPathPoint(CqvPointD(0.7, 0.3));
    EXPECT_EQ(path->anchors()[1].point, QPointF(0.7, 0.3));
    area.masks().moveSelectedPathPoint(CqvPointD(1.4, -0.25));
    EXPECT_NEAR(path->anchors()[1].point.x(), 1.0, 1e-12);
    EXPECT_NEAR(path->anchors()[1].point.y(), 0.0, 1e-12);
    EXPECT_EQ(path->anchors()[0].point, QPointF(0.2, 0.2)) << "the other points stay";
}

// The triangle spans (0.1, 0.1)-(0.5, 0.4): a move that would push it over an edge of the
// 1-inch area stops it at that edge as a whole, its shape unchanged.
TEST_F(PreviewAreaMasks, aMovedMaskComesBackInsideTheAreaAsAWhole)
{
    struct Case {
        CqvPointD offset;
        QRectF expected;
    };
    const Case cases[] = {
        {CqvPointD(0.2, 0.1), QRectF(QPointF(0.3, 0.2), QPointF(0.7, 0.5))},
        {CqvPointD(-0.5, 0.0), QRectF(QPointF(0.0, 0.1), QPointF(0.4, 0.4))},
        {CqvPointD(0.9, 0.9), QRectF(QPointF(0.6, 0.7), QPointF(1.0, 1.0))},
        {CqvPointD(0.0, -0.3), QRectF(QPointF(0.1, 0.0), QPointF(0.5, 0.3))},
    };
    EXPECT_EQ(area.masks().getMaskOffsetIntoArea(), CqvPointD(0.0, 0.0)) << "no mask";
    area.masks().moveMaskBy(CqvPointD(0.3, 0.3));
    for (const Case& c : cases) {
        CqvMaskPolygon* mask = triangle();
        area.masks().setCurrentMask(mask);
        area.masks().moveMaskBy(c.offset);
        const QRectF b = mask->boundingRect();
        EXPECT_NEAR(b.left(), c.expected.left(), 1e-12) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(b.top(), c.expected.top(), 1e-12) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(b.right(), c.expected.right(), 1e-12) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(b.bottom(), c.expected.bottom(), 1e-12) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(area.masks().getMaskOffsetIntoArea(), CqvPointD(0.0, 0.0));
        area.masks().deleteCurrentMask();
    }
}

// A mask edit of a QLRx panel ends when the user presses outside the edited mask, and Escape
// ends it or gives up a new mask: each time the panel hears of it (the stored mask's ID, or
// the cancelled creation, also with nothing drawn yet), so that it takes its controls back.
TEST_F(PreviewAreaMasks, anEditEndsOutsideTheMaskOrByEscapeAndThePanelHearsOfIt)
{
    CqvMaskList& list = CqvSingleton<CqvMaskList>::instance();
    const QString control = QStringLiteral("qvQLR_1");
    QSignalSpy toPanel(&area, &CqvPreviewArea::signalParamsToMaskAndLayerWidget);
    QSignalSpy cancelled(&area, &CqvPreviewArea::signalCancelledMaskCreation);
    const auto toldMask = [&]() -> QString {
        for (const QList<QVariant>& call : toPanel) {
            const auto set = call[1].value<CqvParameterSet>();
            QString id;
            if (call[0].toString() == control && set.contains("Descratch_MaskID"))
                set.getString("Descratch_MaskID", id);
            if (!id.isEmpty()) return id;
        }
        return QString();
    };

    for (const bool byEscape : {false, true}) {
        toPanel.clear();
        list.insertMask(QStringLiteral("Sky"), triangle());
        area.filterActions().resetAllMasks();
        area.filterActions().slotSetMaskID(QStringLiteral("Sky"));
        area.filterActions().slotRegisterFilterAction(control, 28);
        ASSERT_NE(area.masks().getCurrentMask(), nullptr);
        if (byEscape)
            area.mouse().keyPressed(Qt::Key_Escape, Qt::NoModifier);
        else
            area.mouse().mousePressed(CqvPointD(0.9, 0.9), Qt::NoModifier);
        EXPECT_EQ(toldMask(), QStringLiteral("Sky")) << (byEscape ? "Escape" : "a press outside");
        EXPECT_EQ(area.filterActions().getFilterActionType(), 0);
        EXPECT_EQ(area.masks().getCurrentMask(), nullptr);
        EXPECT_EQ(area.filterActions().getMaskName(0), QStringLiteral("Sky"));
        EXPECT_TRUE(list.contains(QStringLiteral("Sky")));
        area.mouse().mouseReleased(CqvPointD(0.9, 0.9), Qt::NoModifier);
    }

    // A new polygon given up before anything is drawn.
    area.filterActions().slotRegisterFilterAction(control, 25);
    ASSERT_EQ(area.filterActions().getFilterActionType(), 25);
    area.mouse().keyPressed(Qt::Key_Escape, Qt::NoModifier);
    ASSERT_EQ(cancelled.count(), 1);
    EXPECT_EQ(cancelled[0][0].toString(), control);
    EXPECT_EQ(area.filterActions().getFilterActionType(), 0);
    EXPECT_EQ(area.filterActions().getMaskName(0), QStringLiteral("Sky")) << "the chosen mask comes back";
}
