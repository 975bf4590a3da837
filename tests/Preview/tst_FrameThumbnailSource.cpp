// Where a frame's job-list and history thumbnails come from: the preview cache's copy of the
// frame while the preview is zoomed in without showing the frame magnified, or while the 100 %
// view shows it before its first result; otherwise the frame's out bitmap.
#include "Control/qvTaskControl.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Bitmaps/qvCopyBitmapThread.h"
#include "Preview/Bitmaps/qvPreviewBitmapCache.h"
#include "Scan/qvScanFrameThumbnails.h"
#include "qvPreviewTestSupport.h"
#include "qvPreviewWidgetTestSupport.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QColor>

#include <memory>

namespace {
using NqvPreviewTest::strip;

// The cache's copy and the out bitmap each hold one grey, far apart in the thumbnails.
constexpr int kCacheGrey = 30000;
constexpr int kOutGrey = 1000;

enum class EqvSource { Cache, Out, None };

class FrameThumbnailSource : public CqvPreviewWidgetFixture
{
protected:
    void SetUp() override
    {
        CqvPreviewWidgetFixture::SetUp();
        area.prescan().initBitmap(false);
        NqvPreviewTest::emptyBackFrame(area);
        front = addFrame(CqvRotatedRectD(0.1, 0.1, 0.6, 0.6, 0.0));
    }

    // The whole inch at 100 pixels per inch in the cache, the preview's 300 pixels in the out
    // bitmap.
    void fill(CqvScanFrame* frame, bool cached)
    {
        CqvPreviewBitmapCache& cache = area.bitmaps().getBitmapCache();
        if (cached)
            cache.setFrontFrameBitmap(strip(100, 0, 100, kCacheGrey, 100.0).release(), false);
        else
            cache.clearFrontFrameBitmap();
        frame->setOutBitmap(strip(300, 0, 300, kOutGrey, 300.0).release(), QRegion(0, 0, 300, 300));
    }

    // What an image was rendered from, by the grey at its centre.
    static EqvSource sourceOf(const QImage& image)
    {
        if (image.isNull()) return EqvSource::None;
        const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
        if (c.alpha() < 255) return EqvSource::None;
        if (c.red() > 60 && c.red() < 180) return EqvSource::Cache;
        if (c.red() < 30) return EqvSource::Out;
        return EqvSource::None;
    }

    CqvScanFrame* front = nullptr;
};

const char* nameOf(EqvSource s)
{
    return s == EqvSource::Cache ? "cache" : s == EqvSource::Out ? "out bitmap" : "none";
}
} // namespace

TEST_F(FrameThumbnailSource, aZoomedPreviewRendersAFrameInSightThatIsNotMagnifiedFromTheCachesCopy)
{
    ASSERT_EQ(area.bitmaps().getBitmapCache().getFollowedFrame(), front);
    const CqvRectD whole(0, 0, 1, 1);
    struct Case
    {
        const char* what;
        CqvRectD visible;
        bool cached;
        EqvSource expected;
    };
    const Case cases[] = {
        {"zoomed, the front frame in sight but not magnified", CqvRectD(0, 0, 0.8, 0.8), true,
            EqvSource::Cache},
        {"the whole preview", whole, true, EqvSource::Out},
        {"the front frame magnified", area.zoom().getFrontFrameZoomRect(), true, EqvSource::Out},
        {"the front frame out of sight", CqvRectD(0.65, 0.65, 1, 1), true, EqvSource::Out},
        {"zoomed with nothing cached", CqvRectD(0, 0, 0.8, 0.8), false, EqvSource::Out},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        area.zoom().changeVisibleAreaInches(c.visible);
        ASSERT_TRUE(NqvPreviewTest::settle(area));
        fill(front, c.cached);
        EXPECT_STREQ(nameOf(sourceOf(front->thumbnails().makeHistoryThumbnail(CqvRect()))), nameOf(c.expected));
        EXPECT_STREQ(nameOf(sourceOf(front->thumbnails().makeJobManagerThumbnail(70, CqvRect(), false))), nameOf(c.expected));
    }
    // The frame's block of the cache's copy fills the box: the thumbnails keep the frame's square.
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 0.8, 0.8));
    fill(front, true);
    EXPECT_EQ(front->thumbnails().makeJobManagerThumbnail(70, CqvRect(), false).size(), QSize(70, 70));

    // The cache holds the bitmap of the frame it follows: another frame in sight keeps to its
    // out bitmap.
    CqvScanFrame* other = addFrame(CqvRotatedRectD(0.2, 0.2, 0.4, 0.4, 0.0));
    area.activateScanFrame(front, false);
    ASSERT_EQ(area.getFrontFrame(), front);
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    fill(other, true);
    EXPECT_STREQ(nameOf(sourceOf(other->thumbnails().makeHistoryThumbnail(CqvRect()))), nameOf(EqvSource::Out));
    EXPECT_STREQ(nameOf(sourceOf(front->thumbnails().makeHistoryThumbnail(CqvRect()))), nameOf(EqvSource::Cache));
}

// Before the 100 % view has a result of the front frame, the cache's base bitmap of the frame
// is what the thumbnails show; the out bitmap is not written meanwhile.
TEST_F(FrameThumbnailSource, theFrontFrameAt100PercentBeforeItsFirstResultShowsTheCachesCopy)
{
    area.zoom().setPreview100AreaInches(CqvRectD(0.1, 0.1, 0.6, 0.6));
    area.zoom().setPreview100Shown(true);
    ASSERT_TRUE(area.zoom().isPreview100Shown());
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    ASSERT_FALSE(front->hasFullAreaResult());
    fill(front, true);
    EXPECT_STREQ(nameOf(sourceOf(front->thumbnails().makeHistoryThumbnail(CqvRect()))), nameOf(EqvSource::Cache));
    EXPECT_STREQ(nameOf(sourceOf(front->thumbnails().makeJobManagerThumbnail(70, CqvRect(), false))), nameOf(EqvSource::Cache));

    // A copy of another area is not the frame's: the stored thumbnails stay.
    area.bitmaps().getBitmapCache().setFrontFrameBitmap(strip(20, 0, 20, kCacheGrey, 100.0).release(), false);
    const QImage before = front->thumbnails().getHistoryThumbnail();
    EXPECT_EQ(front->thumbnails().makeHistoryThumbnail(CqvRect()), before);
}

// With the cache's copy missing, asking for it builds it: the front frame's 100 % bitmap runs
// through the base chain once its scan holds the whole frame, one copy however many thumbnails
// ask meanwhile (the thumbnails after it take the copy, as above).
TEST_F(FrameThumbnailSource, theFrontFrameAt100PercentWithNothingCachedHasTheCachesCopyBuilt)
{
    CqvSingleton<CqvTaskControl>::instance().setStartEnabled(true);
    CqvPreviewBitmapCache& cache = area.bitmaps().getBitmapCache();
    area.zoom().setPreview100AreaInches(CqvRectD(0.1, 0.1, 0.6, 0.6));
    area.zoom().setPreview100Shown(true);
    ASSERT_TRUE(NqvPreviewTest::settle(area));
    // A copy thread is the cache's child from its start until its deferred deletion.
    const auto copies = [&] { return cache.findChildren<CqvCopyBitmapThread*>().size(); };
    const auto copiesGone = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return copies() == 0;
    };
    ASSERT_TRUE(NqvPreviewTest::waitUntil(copiesGone));
    cache.clearFrontFrameBitmap();

    // The inch at 100 pixels per inch, as the scan leaves it down to a row, with the gamma the
    // frame's chain starts from.
    const auto scanned = [&](int rows) {
        auto bitmap = strip(100, 0, 100, kCacheGrey, 100.0);
        bitmap->setGamma(1.0f);
        front->setBitmap100(bitmap.release(), CqvRect(0, 0, 100, rows));
    };
    // Scanned down to row 40, the frame reaching row 60: nothing to build from yet.
    scanned(40);
    front->thumbnails().makeHistoryThumbnail(CqvRect());
    // One pass runs the queued build request; it does not reach the deferred deletions.
    QCoreApplication::processEvents();
    EXPECT_EQ(copies(), 0) << "a half-scanned frame is not copied";
    EXPECT_FALSE(cache.hasFrontFrameBitmap());

    scanned(100);
    front->thumbnails().makeHistoryThumbnail(CqvRect());
    front->thumbnails().makeJobManagerThumbnail(70, CqvRect(), false);
    front->thumbnails().makeHistoryThumbnail(CqvRect());
    QCoreApplication::processEvents();
    EXPECT_EQ(copies(), 1) << "one copy for the three thumbnails";
    ASSERT_TRUE(NqvPreviewTest::waitUntil([&] { return cache.hasFrontFrameBitmap(); }));
    std::unique_ptr<CqvBitmapBase> copy(cache.copyCurrentFrameBitmap());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getWidth(), 100) << "the 100 % bitmap, not the preview's 300 pixels";
    EXPECT_EQ(copy->getHeight(), 100);

    // Outside the 100 % view nothing is built.
    area.zoom().setPreview100AreaInches(CqvRectD());
    area.zoom().setPreview100Shown(false);
    ASSERT_TRUE(NqvPreviewTest::waitUntil(copiesGone));
    cache.clearFrontFrameBitmap();
    EXPECT_EQ(cache.copyCurrentFrameBitmap(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(copies(), 0);
}
