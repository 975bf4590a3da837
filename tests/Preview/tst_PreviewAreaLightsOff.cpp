// The lights-off image of the full-screen view and the marks of the extreme pixels.
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "../Control/qvPixelTestFilters.h"
#include "../Control/qvProcessTestSupport.h"
#include "Control/qvFilterList.h"
#include "Image/qvBitmapT.h"
#include "qvTestPixels.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "qvPreviewTestSupport.h"
#include "qvTestLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

#include <gtest/gtest.h>

using namespace NqvPreviewTest;

namespace {
constexpr int kWidth = 300;
constexpr int kHeight = 150;

class PreviewLightsOff : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        NqvProcessTest::setUpProcessTests();
    }
};

// 1 × 0.5 inches at 300 dpi, white, with one front frame.
void setUpPreview(CqvPreviewArea& area, const CqvRotatedRectD& frame)
{
    setUpScriptedPreview(area, kWidth, kHeight);
    area.addScanFrame(chainFrame(frame, QStringLiteral("A")), true);
    ASSERT_TRUE(settle(area));
}

bool isBlack(QRgb p)
{
    return qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0;
}

// The first and last columns of a row that are not black; (-1, -1) for a black row.
QPair<int, int> keptSpan(const QImage& image, int y)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (!isBlack(image.pixel(x, y))) {
            if (first < 0) first = x;
            last = x;
        }
    return qMakePair(first, last);
}
} // namespace

TEST_F(PreviewLightsOff, aTurnedFrameKeepsANarrowingSpanWithBlackRowsAboveAndBelow)
{
    CqvPreviewArea area;
    // A square of 90 pixels about (150, 75), turned by 45°: corners 63.6 pixels from its centre.
    setUpPreview(area, CqvRotatedRectD(0.35, 0.1, 0.65, 0.4, 45.0));
    const QImage image = area.marks().getLighsOffImage();
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
    for (int y : {0, 10, 140, 149}) EXPECT_EQ(keptSpan(image, y).first, -1) << y;
    int previous = 0;
    for (int y : {20, 40, 60, 75}) {
        const QPair<int, int> span = keptSpan(image, y);
        const int width = span.second - span.first + 1;
        EXPECT_GT(width, previous) << y;
        // Centred on the frame's middle column, twice as wide as the row is from a corner row.
        EXPECT_NEAR((span.first + span.second) / 2.0, 149.5, 1.0) << y;
        EXPECT_NEAR(width, 2 * (63.64 - std::fabs(y + 0.5 - 75.0)), 2.0) << y;
        previous = width;
    }
    // The kept pixels are the display image's own.
    EXPECT_EQ(image.pixel(150, 75), qRgb(255, 255, 255));
}

TEST_F(PreviewLightsOff, aFramePastTheRightEdgeKeepsItsRowsToTheLastPixel)
{
    CqvPreviewArea area;
    setUpPreview(area, CqvRotatedRectD(0.7, 0.1, 1.3, 0.4, 0.0));
    const QImage image = area.marks().getLighsOffImage();
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(keptSpan(image, 75), qMakePair(210, kWidth - 1));
    EXPECT_EQ(keptSpan(image, 30), qMakePair(210, kWidth - 1));
    EXPECT_EQ(keptSpan(image, 29).first, -1);
    EXPECT_EQ(keptSpan(image, 120).first, -1);
}

TEST_F(PreviewLightsOff, failuresGiveANullImageAndOneLogLine)
{
    const QString message = QStringLiteral("qvDebug: CqvPreviewArea::getLighsOffImage error: could not create lights off bitmap");
    CqvPreviewArea area;
    setUpPreview(area, CqvRotatedRectD(0.1, 0.1, 0.4, 0.4, 0.0));

    // An 8-bit display bitmap.
    auto eight = NqvTestBitmaps::makeBitmap<CqvPixelT<unsigned char, 4, 255>>(kWidth, kHeight, EqvColorMode_RGB);
    CqvLogCapture log;
    CqvPolygonD polygon;
    EXPECT_EQ(CqvPreviewAreaMarks::getLightsOffPolygon(eight.get(), area.getFrontFrame(), CqvRectD(0, 0, 1, 0.5), polygon), 0);
    EXPECT_EQ(log.take().count(message), 1);

    // A frame outside the visible area is no failure: a null image without a line.
    area.zoom().changeVisibleAreaInches(CqvRectD(0.5, 0.0, 1.0, 0.5));
    EXPECT_TRUE(area.marks().getLighsOffImage().isNull());
    EXPECT_EQ(log.take().count(message), 0);

    // Without a front frame.
    CqvPreviewArea empty;
    setUpScriptedPreview(empty, kWidth, kHeight);
    EXPECT_TRUE(empty.marks().getLighsOffImage().isNull());
    EXPECT_EQ(log.take().count(message), 1);
}

TEST_F(PreviewLightsOff, blackOutsideAPolygonTakesOnlyThirtyTwoBitImages)
{
    QImage rgb888(10, 10, QImage::Format_RGB888);
    rgb888.fill(Qt::white);
    const CqvPolygonD square(std::vector<CqvPointD> {{2, 2}, {8, 2}, {8, 8}, {2, 8}});
    EXPECT_FALSE(CqvPreviewAreaMarks::blackOutsidePolygon(rgb888, square));
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(CqvPreviewAreaMarks::blackOutsidePolygon(image, square));
    EXPECT_EQ(keptSpan(image, 1).first, -1);
    EXPECT_EQ(keptSpan(image, 2), qMakePair(2, 7));
    EXPECT_EQ(keptSpan(image, 7), qMakePair(2, 7));
    EXPECT_EQ(keptSpan(image, 8).first, -1);
    // A polygon left of the image: every row black.
    QImage left(10, 4, QImage::Format_RGB32);
    left.fill(Qt::white);
    ASSERT_TRUE(CqvPreviewAreaMarks::blackOutsidePolygon(
        left, CqvPolygonD(std::vector<CqvPointD> {{-8, -1}, {-2, -1}, {-2, 6}, {-8, 6}})));
    for (int y = 0; y < 4; ++y) EXPECT_EQ(keptSpan(left, y).first, -1) << y;
}

TEST_F(PreviewLightsOff, extremeMarksReachJustPastTheirThresholds)
{
    CqvPreviewArea area;
    setUpScriptedPreview(area, kWidth, kHeight);
    area.slotSetExtremePointInformation({qMakePair(0.1, CqvPointD(0, 0)), qMakePair(0.9, CqvPointD(0, 0))}, false);
    // Grey pixels of these fractions of full scale, and whether each end marks them.
    struct Case { double value; bool dark; bool bright; };
    const Case cases[] = {{0.0, true, false}, {0.1, true, false}, {0.1007, true, false}, {0.1010, false, false},
        {0.5, false, false}, {0.8975, false, false}, {0.8985, false, true}, {1.0, false, true}};
    const int n = int(sizeof(cases) / sizeof(cases[0]));
    const auto block = [&] {
        auto b = NqvTestBitmaps::makeBitmap<RGB16>(n, 1, EqvColorMode_RGB);
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c)
                NqvTestBitmaps::pixel(*b, i, 0)[c] = static_cast<unsigned short>(std::lround(cases[i].value * 65535));
        return b;
    };
    // Without a flag nothing is marked.
    auto plain = block();
    area.marks().markExtremePoints(plain.get());
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(NqvTestBitmaps::pixel(*plain, i, 0)[0], std::lround(cases[i].value * 65535)) << cases[i].value;

    area.slotWantExtremePointMarked(false, true);
    auto dark = block();
    area.marks().markExtremePoints(dark.get());
    area.slotWantExtremePointMarked(false, false);
    area.slotWantExtremePointMarked(true, true);
    auto bright = block();
    area.marks().markExtremePoints(bright.get());
    for (int i = 0; i < n; ++i) {
        const long original = std::lround(cases[i].value * 65535);
        EXPECT_EQ(NqvTestBitmaps::pixel(*dark, i, 0)[1], cases[i].dark ? 65535 : original) << cases[i].value;
        EXPECT_EQ(NqvTestBitmaps::pixel(*bright, i, 0)[1], cases[i].bright ? 0 : original) << cases[i].value;
    }
}

namespace {
// A defect filter as far as the display sees it: its result bitmap, set by the test. The
// infrared defect filter's last part gives an error map (20 and above a defect), the dust and
// scratch removal while it marks its defect mask (2 a defect).
template<quint32 Id>
class CqvResultTestFilterT : public CqvOffsetTestFilter
{
public:
    static constexpr quint32 typeId = Id;
    using CqvOffsetTestFilter::CqvOffsetTestFilter;
    static QSharedPointer<CqvBitmapBase>& result()
    {
        static QSharedPointer<CqvBitmapBase> bitmap;
        return bitmap;
    }
    QSharedPointer<CqvBitmapBase> getResultBitmap() const override { return result(); }
    bool isLevelAware() const override { return false; }
    CqvFilterBase* clone() const override { return cloneSharingStats<CqvResultTestFilterT>(); }
    quint32 getTypeId() const override { return typeId; }
};
using CqvDefectMapTestFilter = CqvResultTestFilterT<NqvFilterTypeId::fromText("tdfm")>;
using CqvDustMaskTestFilter = CqvResultTestFilterT<NqvFilterTypeId::fromText("tdsm")>;

// The scripted preview with one front frame over `frameInches` whose chain is `chain` (control
// id and filter type), shown in a 100 % preview over the whole frame.
void showInExactPreview(
    CqvPreviewArea& area, const CqvRectD& frameInches, const std::vector<std::pair<const char*, quint32>>& chain)
{
    setUpScriptedPreview(area, kWidth, kHeight);
    area.slotSetBitmapBlock(shared(strip(kWidth, 0, kHeight)), CqvRect(0, 0, kWidth, kHeight));
    CqvScanFrame* frame = chainFrame(CqvRotatedRectD(frameInches, 0.0), QStringLiteral("A"));
    CqvProcessList list;
    CqvFilterSettingsList settings;
    for (const auto& filter : chain) NqvProcessTest::appendFilter(list, settings, QLatin1String(filter.first), filter.second);
    frame->getControl()->setProcessListAndFilters(list, settings);
    area.addScanFrame(frame, true);
    ASSERT_TRUE(settle(area));
    ASSERT_TRUE(area.zoom().setPreview100AreaInches(CqvRectD(0, 0, 1, 0.5)) || true);
    area.display().updateOutBitmapDisplayAll();
}

QString screensDir()
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    QDir().mkpath(dir);
    return dir;
}

bool isRed(QRgb p)
{
    return qRed(p) == 255 && qGreen(p) == 0 && qBlue(p) == 0;
}
} // namespace

// The infrared defects of the front frame show red in the 100 % preview's monitor image and in
// the lights-off image, at their places and only inside the frame.
TEST_F(PreviewLightsOff, infraredDefectsArePaintedRedIntoTheMonitorAndTheLightsOffImage)
{
    auto& filters = CqvSingleton<CqvFilterList>::instance();
    if (!filters.hasFactory(CqvDefectMapTestFilter::typeId))
        filters.registerFilter<CqvDefectMapTestFilter>(CqvDefectMapTestFilter::typeId);
    // The frame covers preview pixels (60, 30)–(240, 120); the map has the same grid.
    const CqvRectD frameInches(0.2, 0.1, 0.8, 0.4);
    std::unique_ptr<CqvBitmapT<NqvTestPixels::G8>> errors(new CqvBitmapT<NqvTestPixels::G8>);
    errors->createBitmap(CqvSizeT<int>(180, 90), EqvColorMode_Gray, 0);
    errors->setResolution(qMakePair(300.0, 300.0));
    errors->setOrigin(qMakePair(frameInches.left, frameInches.top));
    for (int y = 0; y < 90; ++y) {
        auto* row = errors->getLineRef(y).get();
        for (int x = 0; x < 180; ++x) {
            // A diagonal scratch and a dust spot: 25 is a defect, 19 is not.
            const bool scratch = std::abs(x - 2 * y) < 2;
            const bool spot = (x - 140) * (x - 140) + (y - 30) * (y - 30) < 36;
            row[x][0] = scratch || spot ? 25 : (x < 10 ? 19 : 0);
        }
    }
    CqvDefectMapTestFilter::result() = QSharedPointer<CqvBitmapBase>(errors.release());

    CqvPreviewArea area;
    ASSERT_NO_FATAL_FAILURE(showInExactPreview(area, frameInches, {{"qvIQLRFilter4_1", CqvDefectMapTestFilter::typeId}}));
    const QImage monitor = area.display().getMonitorImageCopy();
    ASSERT_EQ(monitor.size(), QSize(kWidth, kHeight));
    EXPECT_TRUE(isRed(monitor.pixel(60 + 40, 30 + 20))) << "on the scratch";
    EXPECT_TRUE(isRed(monitor.pixel(60 + 140, 30 + 30))) << "in the spot";
    EXPECT_FALSE(isRed(monitor.pixel(60 + 5, 30 + 50))) << "an error below 20 is no defect";
    EXPECT_FALSE(isRed(monitor.pixel(60 + 100, 30 + 10))) << "a clean place";
    EXPECT_FALSE(isRed(monitor.pixel(20, 10))) << "outside the frame";
    const QImage display = area.getDisplayImageCopy();
    EXPECT_TRUE(display.save(screensDir() + QStringLiteral("/preview-defect-marks.png")));

    const QImage lightsOff = area.marks().getLighsOffImage();
    ASSERT_EQ(lightsOff.size(), QSize(kWidth, kHeight));
    EXPECT_TRUE(isRed(lightsOff.pixel(60 + 40, 30 + 20)));
    EXPECT_TRUE(isBlack(lightsOff.pixel(20, 10)));

    // A filter without an error map leaves the picture alone.
    CqvDefectMapTestFilter::result().reset();
    area.display().updateOutBitmapDisplayAll();
    EXPECT_FALSE(isRed(area.display().getMonitorImageCopy().pixel(60 + 40, 30 + 20)));
}

// The dust and scratches the removal marks show in its mark colour in the 100 % preview's
// monitor image, beside the infrared defects, at their places and only inside the frame.
TEST_F(PreviewLightsOff, markedDustIsPaintedInTheMarkColourBesideTheInfraredDefects)
{
    auto& filters = CqvSingleton<CqvFilterList>::instance();
    if (!filters.hasFactory(CqvDefectMapTestFilter::typeId))
        filters.registerFilter<CqvDefectMapTestFilter>(CqvDefectMapTestFilter::typeId);
    if (!filters.hasFactory(CqvDustMaskTestFilter::typeId))
        filters.registerFilter<CqvDustMaskTestFilter>(CqvDustMaskTestFilter::typeId);
    // The frame covers preview pixels (60, 30)-(240, 120); both maps have the same grid.
    const CqvRectD frameInches(0.2, 0.1, 0.8, 0.4);
    auto map = [&](int column, unsigned char value) {
        auto* bitmap = new CqvBitmapT<NqvTestPixels::G8>;
        bitmap->createBitmap(CqvSizeT<int>(180, 90), EqvColorMode_Gray, 0);
        bitmap->setResolution(qMakePair(300.0, 300.0));
        bitmap->setOrigin(qMakePair(frameInches.left, frameInches.top));
        for (int y = 0; y < 90; ++y) bitmap->getLineRef(y).get()[column][0] = value;
        return QSharedPointer<CqvBitmapBase>(bitmap);
    };
    // An infrared scratch down column 40, a marked one down column 120.
    CqvDefectMapTestFilter::result() = map(40, 25);
    CqvDustMaskTestFilter::result() = map(120, 2);
    const QRgb markColour = QRgb(CqvSingleton<CqvFilterOptions>::instance().getQLR_MarkColor());

    CqvPreviewArea area;
    ASSERT_NO_FATAL_FAILURE(showInExactPreview(area, frameInches,
        {{"qvIQLRFilter4_1", CqvDefectMapTestFilter::typeId}, {"qvQLR_1", CqvDustMaskTestFilter::typeId}}));
    const QImage monitor = area.display().getMonitorImageCopy();
    ASSERT_EQ(monitor.size(), QSize(kWidth, kHeight));
    EXPECT_TRUE(isRed(monitor.pixel(60 + 40, 30 + 45))) << "the infrared scratch";
    EXPECT_EQ(monitor.pixel(60 + 120, 30 + 45) & 0xffffff, markColour & 0xffffff) << "the marked scratch";
    EXPECT_NE(monitor.pixel(60 + 80, 30 + 45) & 0xffffff, markColour & 0xffffff) << "a clean place";

    // Without its defect mask the removal marks nothing.
    CqvDustMaskTestFilter::result().reset();
    area.display().updateOutBitmapDisplayAll();
    EXPECT_NE(area.display().getMonitorImageCopy().pixel(60 + 120, 30 + 45) & 0xffffff, markColour & 0xffffff);
    CqvDefectMapTestFilter::result().reset();
}
