// The smaller operations of the preview area: front-frame geometry and clamps, the clone
// tool's marker and cursor, saved preview files, the render-scale step and the current mask.
#include "../Jobs/qvFrameListTestSupport.h"
#include "Base/qvSystem.h"
#include "Masks/qvMaskBase.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Bitmaps/qvPreviewBitmapCache.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "qvPreviewTestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QFile>
#include <QtGui/QCursor>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <gtest/gtest.h>

using namespace NqvPreviewTest;

namespace {
// A preview of 10 × 8 inches shown whole at 100 × 80 pixels.
void setUp(CqvPreviewArea& area)
{
    area.zoom().setAreaInches(CqvRectD(0, 0, 10, 8));
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 10, 8));
    area.setInBitmapSize(CqvSizeT<int>(100, 80));
}

CqvScanFrame* frameAt(const CqvRectD& rect, double resolution)
{
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    return new CqvScanFrame(resolution, CqvRotatedRectD(rect, 0.0), info, QStringLiteral("F"), QString());
}

// The preview of setUp with its bitmap, and a front frame at 50 ppi inside the visible area:
// what the render-scale step scales.
CqvScanFrame* addRenderScaleFront(CqvPreviewArea& area)
{
    setUp(area);
    area.prescan().initBitmap(false);
    CqvScanFrame* front = frameAt(CqvRectD(1, 1, 3, 2), 50.0);
    area.addScanFrame(front, true);
    front->reallocateOutBitmap(true);
    return front;
}

void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}
} // namespace

TEST_F(CqvFrameListTest, frontFrameGeometryAndClampsStayInsideTheirLimits)
{
    CqvPreviewArea area;
    setUp(area);
    CqvRectD outArea;
    CqvPointD ppi;
    CqvSizeT<int> size;
    // No front frame: no geometry.
    EXPECT_FALSE(area.zoom().getFrontFrameOutputGeometry(outArea, ppi, size, true));
    EXPECT_FALSE(area.zoom().getFrontFrameAreaInches(false).hasArea());

    CqvScanFrame* unresolved = frameAt(CqvRectD(1, 1, 3, 2), 0.0);
    area.addScanFrame(unresolved, true);
    // An output resolution of 0 gives no geometry (a frame coming to the front takes 72 dpi;
    // its resolution is taken away afterwards).
    unresolved->slotSetScanParamsSilently(QString(), 0.0, CqvSizeD(1.0, 1.0));
    EXPECT_FALSE(area.zoom().getFrontFrameOutputGeometry(outArea, ppi, size, true));
    area.addScanFrame(frameAt(CqvRectD(0.5, 7.5, 2.5, 8), 100.0), true);
    ASSERT_TRUE(area.zoom().getFrontFrameOutputGeometry(outArea, ppi, size, true));
    EXPECT_EQ(size, CqvSizeT<int>(200, 50));
    EXPECT_DOUBLE_EQ(ppi.x, 100.0);
    // Widened by 3 % on each side, but not below the scan area.
    const CqvRectD widened = area.zoom().getFrontFrameAreaInches(false);
    EXPECT_DOUBLE_EQ(widened.left, 0.44);
    EXPECT_DOUBLE_EQ(widened.right, 2.56);
    EXPECT_DOUBLE_EQ(widened.top, 7.485);
    EXPECT_DOUBLE_EQ(widened.bottom, 8.0);

    struct Case
    {
        CqvRect in;
        CqvRect out;
    };
    const Case cases[] = {
        {CqvRect(-5, -5, 200, 300), CqvRect(0, 0, 100, 80)},
        {CqvRect(10, 20, 30, 40), CqvRect(10, 20, 30, 40)},
        // Edges below 1 go to 0; a reversed rectangle comes out normalised.
        {CqvRect(0, 1, 1, 0), CqvRect(0, 0, 1, 1)},
        {CqvRect(150, 90, 120, 85), CqvRect(100, 80, 100, 80)},
    };
    for (const Case& c : cases) {
        const CqvRect r = area.zoom().clampRectToBitmap(c.in);
        EXPECT_EQ(r, c.out) << c.in.left << "," << c.in.top << "," << c.in.right << "," << c.in.bottom;
    }
    EXPECT_EQ(area.zoom().clampPointToBitmap(CqvPointT<int>(-3, 100)), CqvPointT<int>(0, 79));
    const CqvRectD clamped = area.zoom().clampToAreaInches(CqvRectD(-1, 2, 11, 9));
    EXPECT_EQ(clamped, CqvRectD(0, 2, 10, 8));
}

TEST_F(CqvFrameListTest, theCloneMarkerIsAtLeastThirteenPixelsAndFollowsTheBrushOnScreen)
{
    CqvPreviewArea area;
    setUp(area);
    // 100 pixels over 10 inches of a 10 dpi frame: one screen pixel per output pixel.
    area.addScanFrame(frameAt(CqvRectD(1, 1, 3, 2), 10.0), true);
    struct Case
    {
        int radius;
        int side;
    };
    for (const Case& c : {Case {2, 13}, Case {6, 13}, Case {20, 41}}) {
        area.masks().setCloneToolSettings(c.radius, 50, 50);
        const QImage marker = area.masks().createCloneCircleMarker().toImage();
        ASSERT_EQ(marker.size(), QSize(c.side, c.side)) << c.radius;
        const int centre = c.side / 2;
        // The cross is white inside its black outline; the corners stay transparent.
        EXPECT_EQ(marker.pixelColor(centre, centre), QColor(Qt::white)) << c.radius;
        EXPECT_EQ(qAlpha(marker.pixel(0, 0)), 0) << c.radius;
        // The outer ring is white on the radius minus one.
        EXPECT_GT(qAlpha(marker.pixel(centre, 1)), 0) << c.radius;
        if (c.radius == 20) {
            QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
            marker.scaled(marker.size() * 4).save(QStringLiteral(QV_SCREENS_DIR "/clone_circle_marker.png"));
        }
    }
    // No brush maker registered (the clone mask's one, registered at load, is taken away): the
    // default cursor and false.
    CqvPreviewAreaMasks::registerCloneBrushPixmapMaker(nullptr);
    QCursor cursor(Qt::CrossCursor);
    area.bitmaps().getBitmapCache().setFrontFrameImage(QImage(10, 10, QImage::Format_RGB32));
    EXPECT_FALSE(area.masks().createDynamicCursor(cursor, QPointF(5, 5)));
    EXPECT_EQ(cursor.shape(), Qt::ArrowCursor);
    // With a maker the brush becomes the cursor, its hot spot at the radius on screen.
    int madeRadius = -1;
    CqvPreviewAreaMasks::registerCloneBrushPixmapMaker([&](int radius, double, double, const QImage&, const QRect&,
                                                      const CqvSizeD&, const CqvSizeD&, const CqvPointD&,
                                                      const QPointF&, const QTransform&) {
        madeRadius = radius;
        return QPixmap(2 * radius + 1, 2 * radius + 1);
    });
    area.masks().setCloneToolSettings(20, 50, 50);
    EXPECT_TRUE(area.masks().createDynamicCursor(cursor, QPointF(5, 5)));
    EXPECT_EQ(madeRadius, 20);
    EXPECT_EQ(cursor.pixmap().width(), 41);
    CqvPreviewAreaMasks::registerCloneBrushPixmapMaker(nullptr);
}

TEST_F(CqvFrameListTest, aSavedPreviewIsAPairAndIsRemovedWithItsCompanions)
{
    CqvPreviewArea area;
    setUp(area);
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const int scanMode = options.getScanMode();
    options.setScanMode(EqvActionOriginal_reflective);
    const QString base = options.getPreviewFilePath(false);
    ASSERT_FALSE(base.isEmpty());
    QDir().mkpath(QFileInfo(base).absolutePath());
    CqvPreviewAreaStoredPreviews::removeSavedPreviewFiles(base);
    EXPECT_FALSE(area.storedPreviews().savedPreviewExists());
    touch(base + ".psd");
    // ".psd" alone is no saved preview.
    EXPECT_FALSE(area.storedPreviews().savedPreviewExists());
    touch(base + ".xml");
    EXPECT_TRUE(area.storedPreviews().savedPreviewExists());
    // A zoomed view asks for the zoomed preview's pair.
    area.zoom().changeVisibleAreaInches(CqvRectD(1, 1, 5, 4));
    EXPECT_FALSE(area.storedPreviews().savedPreviewExists());
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 10, 8));

    for (const char* companion : {"IR.xml", "IR.psd", "DeepstackX.xml", "DeepstackX.psd", "Hi.psd"})
        touch(base + companion);
    CqvPreviewAreaStoredPreviews::removeSavedPreviewFiles(QString());
    EXPECT_TRUE(area.storedPreviews().savedPreviewExists());
    CqvPreviewAreaStoredPreviews::removeSavedPreviewFiles(base);
    for (const char* gone : {".xml", ".psd", "IR.xml", "IR.psd", "DeepstackX.xml", "DeepstackX.psd"})
        EXPECT_FALSE(QFile::exists(base + gone)) << gone;
    // Not its companion: the high-resolution preview goes with the next plain prescan.
    EXPECT_TRUE(QFile::exists(base + "Hi.psd"));
    area.prescan().prescanStarted(1, QSize(100, 80));
    EXPECT_FALSE(QFile::exists(base + "Hi.psd"));
    options.setScanMode(scanMode);
}

TEST_F(CqvFrameListTest, theRenderScaleStepScalesTheFrontFramesAreaOnAThread)
{
    CqvPreviewArea area;
    CqvScanFrame* front = addRenderScaleFront(area);
    QList<QThread*> threads;
    area.zoom().startRenderScale(front, false);
    for (QObject* child : area.children())
        if (auto* thread = qobject_cast<QThread*>(child)) threads << thread;
    ASSERT_EQ(threads.size(), 1);
    // The thread ends and is let go.
    QPointer<QThread> watched(threads.first());
    ASSERT_TRUE(waitUntil([&] { return watched.isNull(); }));

    // Outside the visible area without an overview bitmap there is no source.
    area.zoom().changeVisibleAreaInches(CqvRectD(5, 5, 10, 8));
    area.zoom().startRenderScale(front, true);
    int count = 0;
    for (QObject* child : area.children()) count += qobject_cast<QThread*>(child) ? 1 : 0;
    EXPECT_EQ(count, 0);
}

// A render-scale run ends on its thread whenever the machine lets it, and its result comes to
// the window's thread after whatever the window did meanwhile. A view closed since takes nothing
// (and what the cache held goes); a view opened again since (another picture, or this one at
// another place) takes nothing of the older run; a run started in the open view is taken.
TEST_F(CqvFrameListTest, aRenderScaleResultLandsOnlyInTheViewItWasStartedFor)
{
    CqvPreviewArea area;
    CqvScanFrame* front = addRenderScaleFront(area);
    CqvPreviewBitmapCache& cache = area.bitmaps().getBitmapCache();
    const CqvRectD view(1, 1, 3, 2);
    struct Case { const char* name; bool backFrame; bool reopened; bool taken; };
    const Case cases[] = {{"the front frame's, in the open view", false, false, true},
        {"the back frame's, in the open view", true, false, true},
        {"the front frame's, the view closed", false, false, false},
        {"the back frame's, the view closed", true, false, false},
        {"the front frame's, the view closed and opened again", false, true, false},
        {"the back frame's, the view closed and opened again", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto held = [&] { return c.backFrame ? cache.hasBackFrameBitmap() : cache.hasFrontFrameBitmap(); };
        area.zoom().closePreview100();
        area.zoom().setPreview100AreaInches(view);
        area.zoom().startRenderScale(front, c.backFrame);
        QPointer<QThread> thread;
        for (QObject* child : area.children())
            if (auto* t = qobject_cast<QThread*>(child)) thread = t;
        ASSERT_TRUE(thread);
        // The result comes through the window's event loop, so all of this is done before it.
        if (!c.taken) {
            area.zoom().closePreview100();
            if (!c.reopened) area.zoom().setPreview100AreaInches(CqvRectD());
            if (c.reopened) area.zoom().setPreview100AreaInches(view);
        }
        ASSERT_TRUE(waitUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return thread.isNull();
        }));
        EXPECT_EQ(held(), c.taken);
    }
}

TEST_F(CqvFrameListTest, releasesEmptyTheBitmapsAndRegions)
{
    CqvPreviewArea area;
    setUp(area);
    area.prescan().initBitmap(false);
    area.slotSetBitmapBlock(shared(strip(100, 0, 80)), CqvRect(0, 0, 100, 80));
    area.collect().queueUpdateRequest(CqvRect(0, 0, 10, 10));
    ASSERT_FALSE(area.bitmaps().getInBitmapValidRegion().isEmpty());
    area.releaseAllBitmaps();
    EXPECT_FALSE(area.bitmaps().hasInBitmap());
    EXPECT_TRUE(area.bitmaps().getInBitmapValidRegion().isEmpty());
    EXPECT_TRUE(area.bitmaps().getReceivedRegion().isEmpty());
    EXPECT_EQ(area.collect().pendingUpdateRequestCount(), 0);
    EXPECT_TRUE(area.getDisplayImageCopy().isNull());
}

namespace {
// A mask that records the points it is given and whether it was closed.
class CqvPointMask : public CqvMaskBase
{
public:
    explicit CqvPointMask(int* alive) : mAlive(alive) { ++*mAlive; }
    ~CqvPointMask() override { --*mAlive; }
    QList<QPair<QPointF, bool>> points;
    bool closed = false;

    void addPoint(const QPointF& p, bool startNew) override { points.append(qMakePair(p, startNew)); }
    bool contains(const QPointF&) const override { return false; }
    CqvMaskBase* clone() const override { return new CqvPointMask(mAlive); }
    void draw(QPainter&, const QSize&, const QTransform&, double, bool) const override { }
    void translate(const QPointF&) override { }
    void unite(const CqvMaskBase&) override { }
    void intersect(const CqvMaskBase&) override { }
    void subtract(const CqvMaskBase&) override { }
    QPointF lastPoint() const override { return points.isEmpty() ? QPointF() : points.last().first; }
    void writeXml(CqvXmlElement&) const override { }
    QRectF controlPointRect() const override { return QRectF(); }
    QRectF boundingRect() const override { return QRectF(); }
    std::vector<QRectF> subpathRects() const override { return {}; }
    bool isEmpty() const override { return points.isEmpty(); }
    void close() override { closed = true; }
    int maskType() const override { return EqvMaskType_Polygon; }

private:
    int* mAlive;
};
} // namespace

TEST_F(CqvFrameListTest, pointsReachTheCurrentMaskOnlyInsideTheScanArea)
{
    int alive = 0;
    {
        CqvPreviewArea area;
        setUp(area);
        // Without a mask nothing happens.
        area.masks().forwardPointToMask(CqvPointD(1, 1));
        area.masks().closeCurrentMask();
        auto* mask = new CqvPointMask(&alive);
        area.masks().setCurrentMask(mask);
        area.masks().forwardPointToMask(CqvPointD(1, 1));
        area.masks().forwardPointToMask(CqvPointD(10, 8));
        area.masks().forwardPointToMask(CqvPointD(10.01, 4));
        area.masks().forwardPointToMask(CqvPointD(-0.5, 4));
        ASSERT_EQ(mask->points.size(), 2);
        // The first point starts the shape, the next continues it.
        EXPECT_TRUE(mask->points.at(0).second);
        EXPECT_FALSE(mask->points.at(1).second);
        area.masks().closeCurrentMask();
        EXPECT_TRUE(mask->closed);
        area.masks().deleteCurrentMask();
        EXPECT_EQ(area.masks().getCurrentMask(), nullptr);
        EXPECT_EQ(alive, 0);
        // The area deletes the mask it holds.
        area.masks().setCurrentMask(new CqvPointMask(&alive));
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

TEST_F(CqvFrameListTest, aReceivedPreviewIsStoredForLaterZoomingOnlyWhenStripsCame)
{
    CqvPreviewArea area;
    setUp(area);
    area.prescan().initBitmap(false);
    // Rows merged without the prescan's strip slot are no received preview.
    auto rows = strip(100, 0, 80);
    area.bitmaps().setBitmapBlock(rows.get(), CqvRect(0, 0, 100, 80), qMakePair(0.0, 0.0));
    area.storePreviewInZoomCache();
    EXPECT_EQ(area.bitmaps().getBitmapCache().storedPreviewCount(), 0);

    area.slotSetBitmapBlock(shared(strip(100, 0, 80)), CqvRect(0, 0, 100, 80));
    area.storePreviewInZoomCache();
    ASSERT_EQ(area.bitmaps().getBitmapCache().storedPreviewCount(), 1);
    CqvBitmapBase* stored = nullptr;
    QRegion valid, received;
    ASSERT_TRUE(area.bitmaps().getBitmapCache().getPreview(CqvRectD(0, 0, 10, 8), CqvSizeT<int>(100, 80), 1, &stored, nullptr,
        nullptr, &valid, &received, true, QString()));
    std::unique_ptr<CqvBitmapBase> owned(stored);
    ASSERT_TRUE(owned);
    EXPECT_EQ(at(*owned, 99, 79), patternPixel(99, 79));
    EXPECT_EQ(valid, QRegion(0, 0, 100, 80));
    EXPECT_EQ(received, QRegion(0, 0, 100, 80));
}
