// The preview bitmap cache: stored previews found exactly or best, cut and scaled; the base
// chain of its two private controls; front-frame bitmaps through the front-frame control.
#include "../Jobs/qvFrameListTestSupport.h"
#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Bitmaps/qvPreviewBitmapCache.h"
#include "qvPreviewTestSupport.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Bitmaps/qvCopyBitmapThread.h"
#include "Image/qvBitmapMemory.h"
#include "../Control/qvPixelTestFilters.h"

#include <QtCore/QMutexLocker>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

using namespace NqvPreviewTest;

namespace {
CqvTaskControl& tasks()
{
    return CqvSingleton<CqvTaskControl>::instance();
}

// A stored preview of `area` at 100 pixels per inch, one value everywhere.
void store(CqvPreviewBitmapCache& cache, const CqvRectD& area, int value, const QString& name = QString(),
    int filmType = 1)
{
    const CqvSizeT<int> size(int(area.width() * 100 + 0.5), int(area.height() * 100 + 0.5));
    auto bitmap = strip(size.width, 0, size.height, value);
    cache.storeEntry(area, size, filmType, bitmap.get(), nullptr, nullptr, QRegion(0, 0, size.width, size.height),
        QRegion(0, 0, size.width, 10), name);
}

// The value of the bitmap that a lookup of `area` at 100 pixels per inch finds; -1 for none.
int found(const CqvPreviewBitmapCache& cache, const CqvRectD& area, bool exactOnly = false, int filmType = 1,
    const QString& name = QString())
{
    CqvBitmapBase* bitmap = nullptr;
    const CqvSizeT<int> size(int(area.width() * 100 + 0.5), int(area.height() * 100 + 0.5));
    if (!cache.getPreview(area, size, filmType, &bitmap, nullptr, nullptr, nullptr, nullptr, exactOnly, name))
        return -1;
    std::unique_ptr<CqvBitmapBase> owned(bitmap);
    return owned ? at(*owned, 0, 0)[0] : -2;
}

QStringList controlIds(const std::string& controlName)
{
    CqvProcessList list;
    CqvFilterSettingsList filters;
    CqvControl* control = tasks().getControlByID(controlName, true);
    if (!control) return {};
    control->getProcessListAndFilters(list, filters, false, false, true);
    return NqvProcessTest::itemIds(list);
}

// A chain with every kind of filter that the base chain drops, and two that it keeps.
void chain(CqvProcessList& list, CqvFilterSettingsList& filters, bool withSaturation)
{
    using NqvProcessTest::appendFilter;
    appendFilter(list, filters, QStringLiteral("qvGamma"), EqvFilterTypeId_Gamma);
    appendFilter(list, filters, QStringLiteral("qvGradation"), EqvFilterTypeId_Gradation);
    appendFilter(list, filters, QStringLiteral("qvUSM"), EqvFilterTypeId_USM);
    if (withSaturation) appendFilter(list, filters, QStringLiteral("qvSaturation"), EqvFilterTypeId_Saturation);
    appendFilter(list, filters, QStringLiteral("qvQLR_1"), EqvFilterTypeId_QLR);
    appendFilter(list, filters, QStringLiteral("qvTonaquist"), EqvFilterTypeId_Tonaquist);
}

// An inch-square preview shown whole at 100 × 100 pixels, as the front-frame copies see it.
void showInchSquare(CqvPreviewArea& area)
{
    area.zoom().setAreaInches(CqvRectD(0, 0, 1, 1));
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 1, 1));
    area.setInBitmapSize(CqvSizeT<int>(100, 100));
}
} // namespace

TEST(PreviewBitmapCache, storingTheSameAreaReplacesTheEntryAndNullBitmapsStoreNothing)
{
    CqvPreviewBitmapCache cache;
    const CqvRectD area(0, 0, 1, 0.5);
    store(cache, area, 10);
    store(cache, area, 20);
    EXPECT_EQ(cache.storedPreviewCount(), 1);
    EXPECT_EQ(found(cache, area), 20);
    // An entry without a name is taken by a store under any name.
    store(cache, area, 30, QStringLiteral("3"));
    EXPECT_EQ(cache.storedPreviewCount(), 1);
    EXPECT_EQ(found(cache, area, true, 1, QStringLiteral("3")), 30);
    // Another name is another entry; a named entry does not answer for a third name.
    store(cache, area, 40, QStringLiteral("4"));
    EXPECT_EQ(cache.storedPreviewCount(), 2);
    EXPECT_EQ(found(cache, area, true, 1, QStringLiteral("5")), -1);

    const CqvRectD other(0, 0, 2, 2);
    cache.storeEntry(other, CqvSizeT<int>(200, 200), 1, nullptr, nullptr, nullptr, QRegion(0, 0, 5, 5), QRegion(),
        QString());
    // Nor with an empty valid region, an empty area or no pixels.
    auto bitmap = strip(200, 0, 200, 1);
    cache.storeEntry(other, CqvSizeT<int>(200, 200), 1, bitmap.get(), nullptr, nullptr, QRegion(), QRegion(), QString());
    cache.storeEntry(CqvRectD(1, 1, 1, 2), CqvSizeT<int>(200, 200), 1, bitmap.get(), nullptr, nullptr,
        QRegion(0, 0, 5, 5), QRegion(), QString());
    cache.storeEntry(other, CqvSizeT<int>(0, 200), 1, bitmap.get(), nullptr, nullptr, QRegion(0, 0, 5, 5), QRegion(),
        QString());
    EXPECT_EQ(cache.storedPreviewCount(), 2);
}

TEST(PreviewBitmapCache, lookupsMatchFilmTypeAndFindTheSmallestContainingArea)
{
    CqvPreviewBitmapCache cache;
    store(cache, CqvRectD(0, 0, 4, 4), 1);
    store(cache, CqvRectD(0, 0, 2, 2), 2);
    store(cache, CqvRectD(0, 0, 2, 3), 3);
    store(cache, CqvRectD(1, 1, 3, 3), 4, QString(), 3);
    struct Case
    {
        CqvRectD area;
        bool exactOnly;
        int filmType;
        int expected;
    };
    const Case cases[] = {
        {CqvRectD(0, 0, 2, 2), true, 1, 2},
        // Stored only at another film type.
        {CqvRectD(1, 1, 3, 3), true, 1, -1},
        {CqvRectD(1, 1, 3, 3), true, 3, 4},
        // Not stored: the smallest one that contains it.
        {CqvRectD(0.5, 0.5, 1.5, 1.5), false, 1, 2},
        {CqvRectD(0.5, 0.5, 1.5, 1.5), true, 1, -1},
        // (0, 0, 2, 2) does not contain it, (0, 0, 2, 3) does.
        {CqvRectD(0.5, 1.5, 1.5, 2.5), false, 1, 3},
        {CqvRectD(3, 3, 5, 5), false, 1, -1},
        {CqvRectD(1, 1, 1, 2), false, 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(found(cache, c.area, c.exactOnly, c.filmType), c.expected)
            << c.area.left << "," << c.area.top << " " << c.exactOnly;

    // Of two equally good entries the earlier one wins.
    CqvPreviewBitmapCache tie;
    store(tie, CqvRectD(0, 0, 2, 2), 5);
    store(tie, CqvRectD(1, 1, 3, 3), 6);
    EXPECT_EQ(found(tie, CqvRectD(1.2, 1.2, 1.8, 1.8)), 5);
}

TEST(PreviewBitmapCache, aPartComesCutWithItsValidRegionMovedAndScaledWithTheBitmap)
{
    CqvPreviewBitmapCache cache;
    auto bitmap = strip(200, 0, 100);
    const QRegion valid(0, 0, 200, 60);
    const QRegion received(0, 0, 200, 80);
    cache.storeEntry(CqvRectD(0, 0, 2, 1), CqvSizeT<int>(200, 100), 1, bitmap.get(), nullptr, nullptr, valid, received,
        QString());

    // At the stored resolution: cut, valid rows moved to the part's origin, received as stored.
    CqvBitmapBase* part = nullptr;
    QRegion partValid, partReceived;
    ASSERT_TRUE(cache.getPreview(CqvRectD(0.5, 0.4, 1.5, 0.9), CqvSizeT<int>(100, 50), 1, &part, nullptr, nullptr,
        &partValid, &partReceived, false, QString()));
    std::unique_ptr<CqvBitmapBase> owned(part);
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->getWidth(), 100);
    EXPECT_EQ(owned->getHeight(), 50);
    EXPECT_EQ(at(*owned, 0, 0), patternPixel(50, 40));
    EXPECT_EQ(at(*owned, 99, 49), patternPixel(149, 89));
    EXPECT_EQ(partValid, QRegion(0, 0, 100, 20));
    EXPECT_EQ(partReceived, received);

    // At twice the size: the bitmap and the valid rows scale alike, the received rows do not
    // fit another resolution.
    ASSERT_TRUE(cache.getPreview(CqvRectD(0.5, 0.4, 1.5, 0.9), CqvSizeT<int>(200, 100), 1, &part, nullptr, nullptr,
        &partValid, &partReceived, false, QString()));
    owned.reset(part);
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->getWidth(), 200);
    EXPECT_EQ(owned->getHeight(), 100);
    EXPECT_EQ(partValid, QRegion(0, 0, 200, 40));
    EXPECT_TRUE(partReceived.isEmpty());
}

TEST_F(CqvFrameListTest, theBaseChainLeavesOutLocalAndOutputFiltersAfterEveryChange)
{
    CqvPreviewBitmapCache cache;
    ASSERT_FALSE(cache.getFrontFrameControlID().empty());
    ASSERT_FALSE(cache.getBackFrameControlID().empty());
    CqvProcessList first, second;
    CqvFilterSettingsList firstFilters, secondFilters;
    chain(first, firstFilters, true);
    chain(second, secondFilters, false);
    NqvProcessTest::appendFilter(second, secondFilters, QStringLiteral("qvCMSWorkToMoni"), EqvFilterTypeId_CMS);
    cache.slotSetProcessListAndFilters(first, firstFilters);
    cache.slotSetProcessListAndFilters(second, secondFilters);
    for (const std::string& name : {cache.getFrontFrameControlID(), cache.getBackFrameControlID()}) {
        const QStringList ids = controlIds(name);
        EXPECT_TRUE(ids.contains(QStringLiteral("qvGamma"))) << ids.join(' ').toStdString();
        EXPECT_TRUE(ids.contains(QStringLiteral("qvTonaquist"))) << ids.join(' ').toStdString();
        for (const char* removed : {"qvGradation", "qvUSM", "qvSaturation", "qvQLR_1", "qvCMSWorkToMoni"})
            EXPECT_FALSE(ids.contains(QLatin1String(removed))) << removed;
    }

    // A followed frame installs its chain at once and its changes reach both controls.
    CqvScanFrame* frame = chainFrame(CqvRotatedRectD(0, 0, 1, 1, 0), QStringLiteral("F"), -0.5f);
    std::unique_ptr<CqvScanFrame> owner(frame);
    cache.setFollowedFrame(frame);
    EXPECT_EQ(cache.getFollowedFrame(), frame);
    EXPECT_FALSE(controlIds(cache.getFrontFrameControlID()).contains(QStringLiteral("qvGradation")));
    EXPECT_FALSE(controlIds(cache.getFrontFrameControlID()).contains(QStringLiteral("qvGamma")));
    owner.reset();
    EXPECT_EQ(cache.getFollowedFrame(), nullptr);
}

TEST_F(CqvFrameListTest, aFailedFrontFrameRunAfterANewCopyLeavesNoFrontFrameBitmap)
{
    tasks().setStartEnabled(true);
    CqvPreviewBitmapCache cache;
    cache.slotSetProcessListAndFilters(CqvProcessList(), CqvFilterSettingsList());
    CqvControl* control = tasks().getControlByID(cache.getFrontFrameControlID(), true);
    ASSERT_TRUE(control);

    // An unprocessed copy runs through the (empty) base chain and comes back.
    QSignalSpy finished(control, &CqvControl::signalFinished);
    cache.setFrontFrameBitmap(strip(30, 0, 20, 1234).release(), true);
    ASSERT_TRUE(waitUntil([&] { return cache.hasFrontFrameBitmap(); }));
    std::unique_ptr<CqvBitmapBase> block(cache.getFrontFrameBlock(CqvRect(0, 0, 30, 20)));
    ASSERT_TRUE(block);
    EXPECT_EQ(at(*block, 29, 19)[2], 1234);
    EXPECT_EQ(cache.getFrontFrameResolution(), qMakePair(100.0, 100.0));
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));

    // The next copy replaces it at once; its run fails (half-filled input, whole rows only).
    control->setLowMemoryMode(true);
    auto halfFilled = strip(30, 0, 20, 99);
    halfFilled->setLegalRectBottom(5);
    cache.setFrontFrameBitmap(halfFilled.release(), true);
    EXPECT_FALSE(cache.hasFrontFrameBitmap());
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 2; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(finished.at(1).at(0).toBool());
    EXPECT_FALSE(cache.hasFrontFrameBitmap());
    EXPECT_EQ(cache.getFrontFrameBlock(CqvRect(0, 0, 1, 1)), nullptr);

    // A processed copy is kept as it is; the back frame's bitmap apart from it.
    cache.setFrontFrameBitmap(strip(10, 0, 10, 5).release(), false);
    EXPECT_TRUE(cache.hasFrontFrameBitmap());
    EXPECT_FALSE(cache.hasBackFrameBitmap());
    cache.setBackFrameBitmap(strip(10, 0, 10, 6).release());
    EXPECT_TRUE(cache.hasBackFrameBitmap());
    cache.reset();
    EXPECT_FALSE(cache.hasFrontFrameBitmap());
    EXPECT_FALSE(cache.hasBackFrameBitmap());
}

// What the cache's two controls ran is the cache's alone: the result moves into the cache with
// the bytes of a plain run of their chain, and neither control keeps the run's input or output,
// which at 100 % are each a whole picture beside the cache's own.
TEST_F(CqvFrameListTest, theCachesControlsHandTheirResultOverAndKeepNothingOfTheRun)
{
    tasks().setStartEnabled(true);
    registerPixelTestFilters();
    CqvPreviewBitmapCache cache;
    // one step the base chain keeps, adding 700 to every sample
    CqvProcessList list;
    CqvFilterSettingsList filters;
    CqvParameterSet offset;
    offset.setValue("TestOffset", 700);
    offset.setValue("TestParallel", true);
    NqvProcessTest::appendFilter(list, filters, QStringLiteral("qvGamma"), CqvOffsetTestFilter::typeId, offset);
    cache.slotSetProcessListAndFilters(list, filters);
    const auto input = strip(64, 0, 48);
    const auto expected = strip(64, 0, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const auto p = NqvTestBitmaps::pixel(*expected, x, y);
            for (int c = 0; c < 3; ++c) p[c] = (unsigned short)std::min(65535, int(at(*input, x, y)[c]) + 700);
        }
    const quint64 storedBytes = quint64(64 + 46) * (48 + 46) * sizeof(RGB16);

    for (const bool front : {true, false}) {
        SCOPED_TRACE(front ? "the front frame's control" : "the back frame's control");
        const std::string name = front ? cache.getFrontFrameControlID() : cache.getBackFrameControlID();
        CqvControl* control = tasks().getControlByID(name, true);
        ASSERT_TRUE(control);
        cache.clearFrontFrameBitmap();
        cache.clearBackFrameBitmap();
        const quint64 before = NqvBitmapMemory::usedBytes();
        QSignalSpy finished(control, &CqvControl::signalFinished);
        if (front)
            cache.setFrontFrameBitmap(input->clone(), true);
        else
            cache.processBackFrameBitmap(input->clone());
        ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
        ASSERT_TRUE(waitUntil([&] { return front ? cache.hasFrontFrameBitmap() : cache.hasBackFrameBitmap(); }));
        const CqvRect whole(0, 0, 64, 48);
        std::unique_ptr<CqvBitmapBase> held(front ? cache.getFrontFrameBlock(whole) : cache.getBackFrameBlock(whole));
        ASSERT_TRUE(held);
        EXPECT_EQ(held->getMD5Hash(), expected->getMD5Hash());
        {
            QMutexLocker lock(&control->bitmapLock());
            EXPECT_EQ(control->getInputBitmap(false), nullptr);
            EXPECT_EQ(control->getOutputBitmap(false), nullptr);
        }
        // the cache's bitmap, and the block just copied out of it
        held.reset();
        EXPECT_EQ(NqvBitmapMemory::usedBytes(), before + storedBytes);
    }
}

// The 100 % scan's run through the cache's base chain reads the scanned bitmap's own rows where
// it is the whole bitmap, every row scanned, and the chain only reads its input; else it runs on
// a copy. Either way the cache ends with the chain's bytes and the scan stays as it was.
TEST_F(CqvFrameListTest, theCachesRunOfAWholeScanReadsItsRowsWhereTheChainOnlyReadsItsInput)
{
    registerPixelTestFilters();
    struct Case { const char* what; bool steps; int scannedRows; CqvSizeT<int> size; bool shares; };
    const Case cases[] = {
        {"the whole scan through a chain that reads it", true, 30, {40, 30}, true},
        {"through no chain, whose copy step passes its input on", false, 30, {40, 30}, false},
        {"a part of the scan", true, 30, {40, 20}, false},
        {"a scan still coming in", true, 10, {40, 30}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CqvPreviewBitmapCache cache;
        CqvProcessList list;
        CqvFilterSettingsList filters;
        CqvParameterSet offset;
        offset.setValue("TestOffset", 700);
        if (c.steps)
            NqvProcessTest::appendFilter(list, filters, QStringLiteral("qvGamma"), CqvOffsetTestFilter::typeId, offset);
        cache.slotSetProcessListAndFilters(list, filters);
        CqvControl* control = tasks().getControlByID(cache.getFrontFrameControlID(), true);
        ASSERT_TRUE(control);
        const std::unique_ptr<CqvScanFrame> front(chainFrame(CqvRotatedRectD(0, 0, 1, 1, 0), QStringLiteral("F")));
        front->reallocateBitmap100(CqvSizeT<int>(40, 30), qMakePair(100.0, 100.0), qMakePair(0.0, 0.0));
        front->bitmaps().setBitmapBlock100(shared(strip(40, 0, c.scannedRows)), CqvRect(0, 0, 40, c.scannedRows));
        const std::unique_ptr<CqvBitmapBase> scanned(front->bitmaps().cloneBitmap100());
        ASSERT_TRUE(scanned);

        tasks().setStartEnabled(false);
        cache.processFrontFrameScan(*front, CqvPointD(0.0, 0.0), c.size);
        {
            QMutexLocker lock(&control->bitmapLock());
            const CqvBitmapBase* input = control->getInputBitmap(false);
            ASSERT_TRUE(input);
            EXPECT_EQ(input->sharesDataWith(front->bitmaps().lockedBitmap100().bitmap), c.shares);
        }
        tasks().setStartEnabled(true);
        // The rows still to come are the rows still to run.
        if (c.scannedRows < c.size.height) continue;
        QSignalSpy finished(control, &CqvControl::signalFinished);
        tasks().execute(cache.getFrontFrameControlID(), false);
        ASSERT_TRUE(waitUntil([&] { return finished.count() == 1 && cache.hasFrontFrameBitmap(); }));
        const CqvRect whole(0, 0, c.size.width, c.size.height);
        const std::unique_ptr<CqvBitmapBase> held(cache.getFrontFrameBlock(whole));
        ASSERT_TRUE(held);
        for (const QPoint p : {QPoint(0, 0), QPoint(c.size.width - 1, c.size.height - 1), QPoint(17, 5)})
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(int(at(*held, p.x(), p.y())[ch]), std::min(65535, int(at(*scanned, p.x(), p.y())[ch]) + (c.steps ? 700 : 0)))
                    << p.x() << "," << p.y();
        const std::unique_ptr<CqvBitmapBase> after(front->bitmaps().cloneBitmap100());
        ASSERT_TRUE(after);
        EXPECT_EQ(after->getMD5Hash(), scanned->getMD5Hash()) << "the run wrote into the scan";
    }
}

// The 100 % view's runs end on their control's thread whenever the machine lets them: a run
// held until the view was left, or another picture opened, and the cache cleared with it,
// brings a picture of what is no longer there, and the cache drops it. A run started after the
// clearing is the cache's again.
TEST_F(CqvFrameListTest, aRunThatEndsAfterTheCacheWasClearedLeavesItEmpty)
{
    tasks().setStartEnabled(true);
    registerPixelTestFilters();
    CqvPreviewBitmapCache cache;
    CqvProcessList list;
    CqvFilterSettingsList filters;
    NqvProcessTest::appendFilter(list, filters, QStringLiteral("qvGamma"), CqvInvertTestFilter::typeId);
    cache.slotSetProcessListAndFilters(list, filters);
    struct Case { const char* name; bool front; bool byReset; };
    const Case cases[] = {{"the front frame's run, the view left", true, false},
        {"the back frame's run, the view left", false, false},
        {"the front frame's run, another picture opened", true, true},
        {"the back frame's run, another picture opened", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CqvControl* control = tasks().getControlByID(c.front ? cache.getFrontFrameControlID() : cache.getBackFrameControlID(), true);
        ASSERT_TRUE(control);
        const auto held = [&] { return c.front ? cache.hasFrontFrameBitmap() : cache.hasBackFrameBitmap(); };
        const auto start = [&] {
            if (c.front)
                cache.setFrontFrameBitmap(strip(40, 0, 30, 4321).release(), true);
            else
                cache.processBackFrameBitmap(strip(40, 0, 30, 4321).release());
        };
        QSignalSpy finished(control, &CqvControl::signalFinished);
        CqvPixelTestFilter::holdNextMain() = true;
        start();
        ASSERT_TRUE(waitUntil([] { return CqvPixelTestFilter::mainHeld().load(); }));
        if (c.byReset) {
            cache.reset();
        } else {
            cache.clearFrontFrameBitmap();
            cache.clearBackFrameBitmap();
        }
        CqvPixelTestFilter::holdNextMain() = false;
        ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
        ASSERT_TRUE(finished.at(0).at(0).toBool()) << "the held run went through";
        QCoreApplication::processEvents();
        EXPECT_FALSE(held()) << "the run that ended after the clearing left its picture";

        start();
        ASSERT_TRUE(waitUntil([&] { return finished.count() == 2 && held(); }));
    }
}

TEST_F(CqvFrameListTest, aFrontFrameCopyTakesTheExactPreviewBitmapAndItsMonitorImageIsRenderedOnlyWhenAsked)
{
    tasks().setStartEnabled(true);
    CqvPreviewArea area;
    showInchSquare(area);
    CqvPreviewBitmapCache& cache = area.bitmaps().getBitmapCache();
    // Without a front frame the copy clears the front-frame bitmap.
    cache.setFrontFrameBitmap(strip(10, 0, 10, 5).release(), false);
    cache.startFrontFrameCopy(true);
    ASSERT_TRUE(waitUntil([&] { return !cache.hasFrontFrameBitmap(); }));
    EXPECT_TRUE(cache.getFrontFrameImage().isNull());

    CqvScanFrame* front = chainFrame(CqvRotatedRectD(0.2, 0.2, 0.6, 0.6, 0), QStringLiteral("F"));
    area.addScanFrame(front, true);
    front->setBitmap100(strip(40, 0, 40, 30000, 100.0).release(), CqvRect(0, 0, 40, 40));
    cache.startFrontFrameCopy(false);
    ASSERT_TRUE(waitUntil([&] { return !cache.getFrontFrameImage().isNull() && cache.hasFrontFrameBitmap(); }));
    EXPECT_EQ(cache.getFrontFrameImage().size(), QSize(40, 40));

    // A processed copy brings no screen image along (at 100 % it would be a whole picture's
    // worth that only the clone tool's cursor reads); the first ask renders the monitor image of
    // the frame's result, byte for byte, and later asks get the same one.
    const std::unique_ptr<Bitmap16> result = strip(40, 0, 40, -1, 100.0);
    ASSERT_TRUE(front->keepFullAreaResult(*result));
    const auto copies = [&] { return cache.findChildren<CqvCopyBitmapThread*>().size(); };
    ASSERT_TRUE(waitUntil([&] { return copies() == 0; }));
    cache.startFrontFrameCopy(true);
    ASSERT_TRUE(waitUntil([&] { return copies() == 0; }));
    EXPECT_FALSE(cache.holdsFrontFrameImage());
    const QImage expected = CqvSingleton<CqvFilterOptions>::instance().toRGBMonitorQImage(result.get());
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(cache.getFrontFrameImage(), expected);
    EXPECT_TRUE(cache.holdsFrontFrameImage());
    EXPECT_EQ(cache.getFrontFrameImage().constBits(), cache.getFrontFrameImage().constBits());
    const std::unique_ptr<CqvBitmapBase> copied(cache.getFrontFrameBlock(CqvRect(0, 0, 40, 40)));
    ASSERT_TRUE(copied);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(at(*copied, x, y), at(*result, x, y)) << x << "," << y;

    // A new bitmap takes the old one's image along: the next ask shows the new pixels.
    cache.setFrontFrameBitmap(strip(20, 0, 20, 500, 100.0).release(), false);
    EXPECT_FALSE(cache.holdsFrontFrameImage());
    EXPECT_EQ(cache.getFrontFrameImage().size(), QSize(20, 20));

    // The view's end takes the copy's bitmap and its image alike.
    area.zoom().closePreview100();
    EXPECT_FALSE(cache.hasFrontFrameBitmap());
    EXPECT_TRUE(cache.getFrontFrameImage().isNull());
}

// A front-frame copy ends on its thread, and its bitmap comes to the window's thread after
// whatever the window did meanwhile: a clearing since (the 100 % view left, another picture
// opened) leaves the cache empty; a copy started after the clearing is the cache's again.
TEST_F(CqvFrameListTest, aFrontFrameCopyThatEndsAfterTheCacheWasClearedLeavesItEmpty)
{
    tasks().setStartEnabled(true);
    CqvPreviewArea area;
    showInchSquare(area);
    CqvPreviewBitmapCache& cache = area.bitmaps().getBitmapCache();
    CqvScanFrame* front = chainFrame(CqvRotatedRectD(0.2, 0.2, 0.6, 0.6, 0), QStringLiteral("F"));
    area.addScanFrame(front, true);
    front->setBitmap100(strip(40, 0, 40, 30000, 100.0).release(), CqvRect(0, 0, 40, 40));
    const std::unique_ptr<Bitmap16> result = strip(40, 0, 40, -1, 100.0);
    ASSERT_TRUE(front->keepFullAreaResult(*result));
    // A copy of the 100 % bitmap runs through the front frame's control after it: both must be
    // done before the cache is looked at.
    const auto idle = [&] {
        return cache.findChildren<CqvCopyBitmapThread*>().isEmpty()
            && !tasks().isRunning(cache.getFrontFrameControlID());
    };
    struct Case { const char* name; bool processed; bool byReset; };
    const Case cases[] = {{"the frame's result, the view left", true, false},
        {"the 100 % bitmap, the view left", false, false},
        {"the frame's result, another picture opened", true, true},
        {"the 100 % bitmap, another picture opened", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(waitUntil(idle));
        cache.clearFrontFrameBitmap();
        // The copy's end reaches the cache through the window's event loop: the clearing comes
        // first whatever the thread does.
        cache.startFrontFrameCopy(c.processed);
        if (c.byReset)
            cache.reset();
        else
            cache.clearFrontFrameBitmap();
        ASSERT_TRUE(waitUntil(idle));
        EXPECT_FALSE(cache.hasFrontFrameBitmap()) << "the copy that ended after the clearing left its picture";

        cache.startFrontFrameCopy(c.processed);
        ASSERT_TRUE(waitUntil([&] { return idle() && cache.hasFrontFrameBitmap(); }));
    }
}

// The thumbnails' copies: clones the caller owns, of the followed frame's bitmap only.
TEST_F(CqvFrameListTest, thumbnailCopiesAreClonesOfTheFollowedFramesBitmap)
{
    CqvPreviewBitmapCache cache;
    std::unique_ptr<CqvScanFrame> followed(chainFrame(CqvRotatedRectD(0, 0, 1, 1, 0), QStringLiteral("F")));
    std::unique_ptr<CqvScanFrame> other(chainFrame(CqvRotatedRectD(0, 0, 1, 1, 0), QStringLiteral("G")));
    cache.setFrontFrameBitmap(strip(10, 0, 10, 77).release(), false);
    // Following no frame, the bitmap is no frame's.
    EXPECT_EQ(cache.copyCurrentFrameBitmap(), nullptr);
    EXPECT_EQ(cache.copyFrameBitmap(followed.get()), nullptr);
    EXPECT_EQ(cache.copyFrameBitmap(nullptr), nullptr);

    cache.setFollowedFrame(followed.get());
    std::unique_ptr<CqvBitmapBase> copy(cache.copyFrameBitmap(followed.get()));
    std::unique_ptr<CqvBitmapBase> current(cache.copyCurrentFrameBitmap());
    EXPECT_EQ(cache.copyFrameBitmap(other.get()), nullptr);
    cache.clearFrontFrameBitmap();
    ASSERT_TRUE(copy);
    ASSERT_TRUE(current);
    EXPECT_EQ(at(*copy, 9, 9)[0], 77);
    EXPECT_EQ(at(*current, 0, 0)[1], 77);
    EXPECT_EQ(cache.copyFrameBitmap(followed.get()), nullptr);
    EXPECT_EQ(cache.copyCurrentFrameBitmap(), nullptr);

    // A deleted followed frame leaves no current frame.
    cache.setFrontFrameBitmap(strip(10, 0, 10, 5).release(), false);
    followed.reset();
    EXPECT_EQ(cache.copyCurrentFrameBitmap(), nullptr);
}
