// The frame-finding controller's base: conversions, search state, outset, the wait for the
// high-resolution preview, the progress dialog and the delivery to the real preview window.
#include "../Control/qvProcessTestSupport.h"
#include "../Jobs/qvFrameListTestSupport.h"

#include "Image/qvBitmapBase.h"
#include "Options/qvRWSOptions.h"
#include "Scan/qvScanFrameUpdateQueue.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Window/qvPreviewManager.h"
#include "Scan/qvBaseFrameFindingController.h"
#include "Scan/qvFilmHolder.h"
#include "Scan/qvFreeFrameFindingController.h"
#include "Scan/qvHolderBasedFrameFindingSetupThread.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIFrameFinding.h"
#include "qvFrameFindingTestSupport.h"
#include "qvFrameFindingWindow.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"
#include "qvTestEnv.h"

#include "qvTestBitmaps.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// A controller whose search delivers the rectangles it was given.
class CqvTestController : public CqvBaseFrameFindingController
{
public:
    using CqvBaseFrameFindingController::CqvBaseFrameFindingController;

    void runFrameFinding() override { deliverResults(toDeliver); }
    void startFrameFindingWithAnalysis() override { }
    void finishFrameFinding() override { }

    // An analysis bitmap of w x h pixels at `dpi` whose top-left lies at `originInches`.
    void setAnalysisBitmap(int w, int h, double dpi, QPair<double, double> originInches = {0, 0})
    {
        m_bitmapToAnalyse = NqvFrameFindingTest::bitmapOf(NqvFrameFindingTest::greySheet(w, h, 128), dpi);
        m_bitmapToAnalyse->setOrigin(originInches);
        m_pixelsPerMmX = m_pixelsPerMmY = dpi / 25.4;
        prepareAnalysisBitmaps();
    }
    // A colour bitmap to analyse, at the analysis gamma so that only the grey conversion acts.
    void setColourBitmap(std::unique_ptr<CqvBitmapBase> bitmap)
    {
        bitmap->setResolution(qMakePair(254.0, 254.0));
        bitmap->setGamma(float(getAnalysisGamma()));
        m_bitmapToAnalyse = std::move(bitmap);
        m_pixelsPerMmX = m_pixelsPerMmY = 10.0;
        prepareAnalysisBitmaps();
    }
    // A grey bitmap to analyse at its own gamma.
    void setGreyBitmap(std::unique_ptr<CqvBitmapBase> bitmap)
    {
        m_bitmapToAnalyse = std::move(bitmap);
        m_pixelsPerMmX = m_pixelsPerMmY = 10.0;
        prepareAnalysisBitmaps();
    }
    void setHiResFactor(int factor) { m_hiResPrescanFactor = factor; }

    // A high-resolution preview that loads for `loadingPolls` polls, then is there.
    int loadingPolls = 0;
    int polls = 0;
    bool hiResTaken = false;
    CqvBitmapBase* takeHiResPreview() override
    {
        if (polls < loadingPolls) return nullptr;
        hiResTaken = true;
        return nullptr;
    }
    bool isHiResPreviewLoading() const override { return const_cast<CqvTestController*>(this)->polls++ < loadingPolls; }

    QVector<CqvRotatedRectD> toDeliver;
};

// The holderless controller with a finder that reports the rectangles it is given.
class CqvReportingFreeController : public CqvFreeFrameFindingController
{
public:
    using CqvFreeFrameFindingController::CqvFreeFrameFindingController;

    void runFrameFinding() override
    {
        QMetaObject::invokeMethod(this, "slotFrameFindingFinished", Qt::DirectConnection,
            Q_ARG(QVector<CqvRotatedRectD>, reported));
    }

    QVector<CqvRotatedRectD> reported;
};
} // namespace

TEST(BaseFrameFindingController, MillimetresToPixelsRoundHalvesAwayFromZero)
{
    CqvTestController c(nullptr);
    c.setAnalysisBitmap(100, 100, 254.0, {1.0, 2.0}); // 10 pixels a millimetre
    struct Case
    {
        double mm;
        int pixels;
    };
    for (const Case& k : {Case {0.25, 3}, Case {0.35, 4}, Case {-0.25, -3}, Case {-0.35, -4}, Case {0.24, 2}}) {
        EXPECT_EQ(c.mmToPixelsX(k.mm), k.pixels) << k.mm;
        EXPECT_EQ(c.mmToPixelsY(k.mm), k.pixels) << k.mm;
    }
    EXPECT_DOUBLE_EQ(c.pixelsToMmX(25), 2.5);
    const CqvRectD area = c.getAnalysisRectMm();
    EXPECT_DOUBLE_EQ(area.left, 25.4);
    EXPECT_DOUBLE_EQ(area.top, 50.8);
    EXPECT_DOUBLE_EQ(area.right, 35.4);
    // relative to the analysed area's top-left, corners ordered
    EXPECT_EQ(c.mmRectToPixelRect(CqvRectT<float>(25.4f + 1.0f, 50.8f + 2.0f, 25.4f, 50.8f)), CqvRect(0, 0, 10, 20));
    CqvTestController atOrigin(nullptr);
    atOrigin.setAnalysisBitmap(100, 100, 254.0);
    EXPECT_EQ(atOrigin.mmRectToPixelRect(CqvRectT<float>(0.35f, 0.25f, -0.25f, -0.35f)), CqvRect(-3, -4, 4, 3));
    EXPECT_DOUBLE_EQ(c.getResolutionX(), 254.0);
    EXPECT_EQ(c.getOriginInPixels(), QPoint(254, 508));
    EXPECT_EQ(c.getAnalysisImage()->width, 100);
    EXPECT_EQ(c.getAnalysisImage()->pixels.size(), 100u * 100u);

    CqvTestController none(nullptr);
    EXPECT_DOUBLE_EQ(none.getResolutionX(), 72.0);
    EXPECT_EQ(none.getAnalysisRectMm(), CqvRectD());
}

TEST(BaseFrameFindingController, TheAnalysisImageIsTheRoundedLuma)
{
    using NqvTestPixels::RGBA8;
    using NqvTestPixels::RGB16;
    struct Case
    {
        std::initializer_list<double> rgb;
        int grey;
    };
    // 0.299 R + 0.587 G + 0.114 B to the nearest level (130 and 2 where a truncation gives 129
    // and 1)
    const Case cases[] = {{{200, 100, 100}, 130}, {{1, 2, 3}, 2}, {{128, 128, 128}, 128}, {{0, 0, 255}, 29}};
    auto colour = NqvTestBitmaps::makeBitmap<RGBA8>(int(std::size(cases)), 1, EqvColorMode_RGB);
    for (size_t i = 0; i < std::size(cases); ++i)
        NqvTestBitmaps::pixel(*colour, int(i), 0) = NqvTestBitmaps::pixelOf<RGBA8>(cases[i].rgb);
    CqvTestController c(nullptr);
    c.setColourBitmap(std::move(colour));
    const SqvAnalysisImage* image = c.getAnalysisImage();
    ASSERT_EQ(image->pixels.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(int(image->pixels[i]), cases[i].grey) << i;

    // sixteen bits: the rounded luma in 16 bits, brought to 8 (32896 is 128 x 257)
    auto wide = NqvTestBitmaps::makeBitmap<RGB16>(2, 1, EqvColorMode_RGB);
    NqvTestBitmaps::pixel(*wide, 0, 0) = NqvTestPixels::uniform<RGB16>(32896);
    NqvTestBitmaps::pixel(*wide, 1, 0) = NqvTestPixels::uniform<RGB16>(65535);
    c.setColourBitmap(std::move(wide));
    ASSERT_EQ(c.getAnalysisImage()->pixels.size(), 2u);
    EXPECT_EQ(int(c.getAnalysisImage()->pixels[0]), 128);
    EXPECT_EQ(int(c.getAnalysisImage()->pixels[1]), 255);
}

TEST(BaseFrameFindingController, AnAnalysisGammaOfZeroLeavesTheBitmapsGamma)
{
    // the analysis window's gamma switched off hands the controller 0: no gamma at all
    CqvTestController c(nullptr);
    struct Case
    {
        double analysisGamma;
        bool unchanged;
    };
    for (const Case& k : {Case {0.0, true}, Case {2.2, true}, Case {5.0, false}}) {
        c.setAnalysisGammaValue(k.analysisGamma);
        auto grey = NqvFrameFindingTest::bitmapOf(NqvFrameFindingTest::greySheet(4, 2, 100), 254.0);
        grey->setGamma(2.2f);
        c.setGreyBitmap(std::move(grey));
        ASSERT_EQ(c.getAnalysisImage()->pixels.size(), 8u) << k.analysisGamma;
        EXPECT_EQ(c.getAnalysisImage()->pixels[0] == 100, k.unchanged) << k.analysisGamma << ": "
                                                                       << int(c.getAnalysisImage()->pixels[0]);
    }
}

TEST(BaseFrameFindingController, SearchStateTakesTheHoldersSizes)
{
    struct Case
    {
        CqvSizeT<int> frame;
        bool mounted;
        std::vector<CqvSizeT<int>> sizes;
    };
    const Case cases[] = {
        {{56, 0}, false, {{56, 42}, {56, 56}, {56, 69}, {56, 76}, {56, 89}}},
        {{0, 0}, false, {}},
        {{50, 50}, true, {{50, 50}}},
    };
    for (const Case& k : cases) {
        CqvFilmHolder holder(k.frame, CqvSizeT<int>(35, 23), k.mounted, false);
        CqvTestController c(&holder);
        c.initSearchState();
        const SqvObjectDetectionParameters* p = c.getDetectionParameters();
        EXPECT_EQ(p->candidateSizes, k.sizes) << k.frame.width << " x " << k.frame.height;
        EXPECT_EQ(p->borderMm, 3);
        EXPECT_EQ(p->mountedSlides, k.mounted);
        c.resetSearchState();
        EXPECT_TRUE(c.getDetectionParameters()->candidateSizes.empty());
    }
}

TEST(BaseFrameFindingController, OutsetGrowsWithinTheVisibleArea)
{
    const CqvRectD visible(1.0, 1.0, 9.0, 7.0);
    // 2 x 1 inches, 0.5 inch from the visible area's right edge once made absolute
    const CqvRotatedRectD found(5.5, 1.0, 7.5, 2.0, 0.0);

    // 2 inches wide, 0.265 inch from the right edge: 30 % of the longer side on every side does
    // not fit, nor 29 % ... 27 %; 26 % does
    CqvRotatedRectD grown(CqvRectD(6.735, 2.0, 8.735, 3.0), 0.0);
    EXPECT_FALSE(CqvBaseFrameFindingController::growRectWithinArea(grown, 0.30, visible));
    EXPECT_NEAR(grown.rect().right, 8.995, 1e-9);
    EXPECT_NEAR(grown.rect().width(), 2.52, 1e-9);

    CqvRotatedRectD fits(CqvRectD(3.0, 3.0, 5.0, 4.0), 0.0);
    EXPECT_TRUE(CqvBaseFrameFindingController::growRectWithinArea(fits, 0.30, visible));
    EXPECT_NEAR(fits.rect().width(), 2.6, 1e-9);
    CqvRotatedRectD shrunk(CqvRectD(3.0, 3.0, 5.0, 4.0), 0.0);
    EXPECT_TRUE(CqvBaseFrameFindingController::shrinkRectWithinArea(shrunk, -0.10, visible));
    EXPECT_NEAR(shrunk.rect().width(), 1.8, 1e-9);

    // outset 0 only moves the rectangle into absolute inches
    const int saved = options().getFoundFramesOutset();
    options().setFFOutset(0);
    CqvTestController c(nullptr);
    CqvRotatedRectD absolute = found;
    c.applyOutset(absolute, visible);
    EXPECT_EQ(absolute.rect(), CqvRectD(6.5, 2.0, 8.5, 3.0));
    options().setFFOutset(saved);
}

TEST(BaseFrameFindingController, HighResolutionWaitPollsFromATimer)
{
    // factor 1: at once, without a word about waiting
    {
        CqvTestController c(nullptr);
        c.setHiResFactor(1);
        QSignalSpy waiting(&c, &CqvBaseFrameFindingController::signalWaitingForHiResData);
        QSignalSpy ready(&c, &CqvBaseFrameFindingController::signalBitmapSetupComplete);
        c.setUpBitmapsWhenReady();
        EXPECT_EQ(ready.count(), 1);
        EXPECT_EQ(waiting.count(), 0);
        EXPECT_FALSE(c.isWaitingForHiRes());
    }
    // factor 2: the window's events go on while the preview loads for three polls
    {
        CqvTestController c(nullptr);
        c.setHiResFactor(2);
        c.loadingPolls = 3;
        QSignalSpy waiting(&c, &CqvBaseFrameFindingController::signalWaitingForHiResData);
        QSignalSpy ready(&c, &CqvBaseFrameFindingController::signalBitmapSetupComplete);
        c.setUpBitmapsWhenReady();
        EXPECT_EQ(ready.count(), 0);
        EXPECT_TRUE(c.isWaitingForHiRes());
        EXPECT_TRUE(ready.wait(NqvTestEnv::kPatienceMs));
        EXPECT_TRUE(c.hiResTaken);
        ASSERT_EQ(waiting.count(), 2);
        EXPECT_TRUE(waiting[0][0].toBool());
        EXPECT_FALSE(waiting[1][0].toBool());
    }
    // a preview that never stops loading: 101 polls, then the prescan is used (the polls are
    // driven here, one by one, instead of 10 s of timer)
    {
        CqvTestController c(nullptr);
        c.setHiResFactor(2);
        c.loadingPolls = 1000;
        QSignalSpy ready(&c, &CqvBaseFrameFindingController::signalBitmapSetupComplete);
        c.setUpBitmapsWhenReady();
        for (int i = 0; i < 101; ++i) QMetaObject::invokeMethod(&c, "slotPollHiResPreview", Qt::DirectConnection);
        EXPECT_EQ(ready.count(), 0);
        EXPECT_TRUE(c.isWaitingForHiRes());
        QMetaObject::invokeMethod(&c, "slotPollHiResPreview", Qt::DirectConnection);
        EXPECT_EQ(ready.count(), 1);
        EXPECT_FALSE(c.isWaitingForHiRes());
        EXPECT_EQ(c.polls, 102); // 101 waits and the answer that ended them
    }
    // a cancel ends the wait at the next poll
    {
        CqvTestController c(nullptr);
        c.setHiResFactor(2);
        c.loadingPolls = 1000;
        QSignalSpy ready(&c, &CqvBaseFrameFindingController::signalBitmapSetupComplete);
        c.setUpBitmapsWhenReady();
        c.slotBreakSearching();
        EXPECT_TRUE(ready.wait(NqvTestEnv::kPatienceMs));
        EXPECT_LT(c.polls, 5);
    }
}


// A controller that asks the window's preview area for its high-resolution preview.
class CqvAreaHiResController : public CqvBaseFrameFindingController
{
public:
    using CqvBaseFrameFindingController::CqvBaseFrameFindingController;
    using CqvBaseFrameFindingController::isHiResPreviewLoading;
    using CqvBaseFrameFindingController::takeHiResPreview;
    void runFrameFinding() override { }
    void startFrameFindingWithAnalysis() override { }
    void finishFrameFinding() override { }
};

// The search waits while the preview area's high-resolution prescan runs and then takes a copy
// of what that prescan made.
TEST_F(FrameFindingWindow, TheHighResolutionPreviewComesFromThePreviewAreasPrescan)
{
    if (!fresh) return;
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvAreaHiResController c(ui, nullptr, 0);
    EXPECT_FALSE(c.isHiResPreviewLoading());
    area.prescan().prescanStarted(2, QSize(80, 60));
    EXPECT_TRUE(c.isHiResPreviewLoading());
    std::unique_ptr<CqvBitmapBase> hiRes(c.takeHiResPreview());
    ASSERT_NE(hiRes, nullptr);
    EXPECT_EQ(hiRes->getWidth(), 80);
    EXPECT_EQ(hiRes->getHeight(), 60);
    std::unique_ptr<CqvBitmapBase> second(c.takeHiResPreview());
    EXPECT_NE(second.get(), hiRes.get()) << "each caller owns its own copy";
}

TEST_F(FrameFindingWindow, DeliveredRectanglesBecomeFramesFromTheTemplate)
{
    if (!fresh) return;
    CqvTestController c(ui, nullptr, 0);
    ASSERT_NE(c.getTemplateFrame(), nullptr);
    c.setUpBitmapsWhenReady();
    ASSERT_NE(c.getBitmapToAnalyse(), nullptr);
    EXPECT_EQ(c.getAnalysisImage()->width, 400);
    EXPECT_EQ(c.getAnalysisImage()->height, 300);

    QSignalSpy finished(ui, &CqvPreviewUI::signalIFFFinished);
    c.toDeliver = {CqvRotatedRectD(0.5, 0.5, 1.5, 1.2, 0.0), CqvRotatedRectD(2.0, 0.5, 3.0, 1.2, 0.0)};
    c.startFrameFinding();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][0].toInt(), 2);
    CqvPreviewArea& area = manager->getPreviewArea();
    ASSERT_EQ(area.getScanFrameCount(), 2u);
    EXPECT_EQ(area.getScanFrame(0)->getAreaInches().rect(), CqvRectD(0.5, 0.5, 1.5, 1.2));
    EXPECT_EQ(area.getScanFrame(1)->getName(), QStringLiteral("Image 2"));

    // without a reset in between the next delivery adds its frames; a run (which resets the
    // results first) replaces the frames of the visible area
    c.deliverResults(c.toDeliver);
    EXPECT_EQ(area.getScanFrameCount(), 4u);
    c.startFrameFinding();
    EXPECT_EQ(area.getScanFrameCount(), 2u);

    // an empty delivery makes nothing and the window says why
    CqvLogCapture log;
    c.toDeliver.clear();
    c.startFrameFinding();
    EXPECT_EQ(area.getScanFrameCount(), 2u);
    EXPECT_TRUE(log.lines().contains(
        "qvDebug: CqvPreviewUI::slotAllFrameFinderFinished: no scanframe template available; no frames were created!"));
}

// A holderless search keeps what its finder found on the prescan, edges included, and drops
// what reaches beyond it; then the controller goes.
TEST_F(FrameFindingWindow, TheFreeSearchDeliversOnlyTheRectanglesOnThePrescan)
{
    if (!fresh) return;
    options().setFFOutset(0);
    CqvFilmHolder holder(CqvSizeT<int>(0, 0), CqvSizeT<int>(0, 0), false, false);
    QSignalSpy finished(ui, &CqvPreviewUI::signalIFFFinished);
    auto* controller = new CqvReportingFreeController(ui, &holder, 0);
    const QPointer<CqvReportingFreeController> alive(controller);
    // the 4 x 3 inch prescan: inside, on its right and bottom edges, beyond its right edge
    const CqvRectD inside(0.5, 0.5, 1.5, 1.2), onTheEdges(3.0, 2.0, 4.0, 3.0), beyond(3.5, 0.5, 4.5, 1.2);
    controller->reported = {CqvRotatedRectD(inside, 0.0), CqvRotatedRectD(beyond, 0.0), CqvRotatedRectD(onTheEdges, 0.0)};
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }));
    EXPECT_EQ(finished[0][0].toInt(), 2);
    CqvPreviewArea& area = manager->getPreviewArea();
    ASSERT_EQ(area.getScanFrameCount(), 2u);
    EXPECT_EQ(area.getScanFrame(0)->getAreaInches().rect(), inside);
    EXPECT_EQ(area.getScanFrame(1)->getAreaInches().rect(), onTheEdges);
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }));
}

// The found frames take the name of the opened image file (all of its name before the last
// suffix), numbered when there are several; a scan, or an image-file window without an opened
// file, names them "Image".
TEST_F(FrameFindingWindow, FoundFramesAreNamedAfterTheOpenedImageFile)
{
    if (!fresh) return;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = makeGradientTiff(folder.filePath(QStringLiteral("holiday.2026.tif")));
    ASSERT_FALSE(path.isEmpty()) << "convert could not write the image";
    QString error;
    frameList().addImageFileSource(path, QString(), &error);
    ASSERT_EQ(frameList().sourceCount(), 1);

    const QVector<CqvRotatedRectD> two = {CqvRotatedRectD(0.5, 0.5, 1.5, 1.2, 0.0), CqvRotatedRectD(2.0, 0.5, 3.0, 1.2, 0.0)};
    const QVector<CqvRotatedRectD> one = {two.first()};
    struct Case
    {
        const char* name;
        bool imageFileMode;
        bool opened;
        QVector<CqvRotatedRectD> rects;
        QStringList names;
    };
    // The file is added, not yet opened: the list's current source is its placeholder.
    const Case cases[] = {
        {"image file without an opened file", true, false, two, {"Image 1", "Image 2"}},
        {"image file, two frames", true, true, two, {"holiday.2026 1", "holiday.2026 2"}},
        {"image file, one frame", true, true, one, {"holiday.2026"}},
        {"scan, two frames", false, true, two, {"Image 1", "Image 2"}},
        {"scan, one frame", false, true, one, {"Image"}},
    };
    CqvPreviewArea& area = manager->getPreviewArea();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        NqvSystem::setImageFileMode(k.imageFileMode);
        if (k.opened) frameList().setCurrentSource(0, true);
        CqvTestController c(ui, nullptr, 0);
        c.setUpBitmapsWhenReady();
        c.toDeliver = k.rects;
        c.startFrameFinding();
        QStringList names;
        for (size_t i = 0; i < area.getScanFrameCount(); ++i) names << area.getScanFrame(int(i))->getName();
        EXPECT_EQ(names, k.names);
    }
    NqvSystem::setImageFileMode(false);
}

// The found frames copy the front frame when it was made from a stored frame setting or when
// no setting is chosen for new frames, and only while the workflow wizard is off; otherwise
// they are made as new frames are (the chosen setting, or the wizard's steps).
TEST_F(FrameFindingWindow, TheTemplateCopiesTheFrontFrameOnlyWhereItsSettingsAreWanted)
{
    if (!fresh) return;
    CqvScanFrame* front = manager->getPreviewArea().getFrontFrame();
    ASSERT_NE(front, nullptr);
    const QString savedSetting = options().getDefaultSetting();
    struct Case
    {
        const char* name;
        const char* newFrameSetting;
        bool frontFromSetting;
        bool wizard;
        bool copiesFront;
    };
    const Case cases[] = {
        {"no setting for new frames", "Factory Default", false, false, true},
        {"a setting for new frames", "Portraits", false, false, false},
        {"front made from a setting", "Portraits", true, false, true},
        {"wizard on", "Factory Default", false, true, false},
        {"wizard on, front from a setting", "Portraits", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options().setDefaultSettingName(QString::fromLatin1(c.newFrameSetting));
        front->setFrameSettingFlag(c.frontFromSetting);
        CqvSingleton<CqvRWSOptions>::instance().setActive(c.wizard);
        CqvTestController controller(ui, nullptr, 0);
        const CqvScanFrame* t = controller.getTemplateFrame();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getName(), c.copiesFront ? front->getName() : QStringLiteral("tempName"));
        EXPECT_EQ(t->getTemplateMarker(), c.copiesFront ? 1 : 0);
        EXPECT_DOUBLE_EQ(t->getOutResDPI(), front->getOutResDPI());
        EXPECT_EQ(t->getAreaInches(), front->getAreaInches());
        EXPECT_NE(t->getControlID(), front->getControlID());
        QString recordName;
        t->getParameterSet().getString("Name", recordName);
        EXPECT_EQ(recordName, c.copiesFront ? front->getName() : QString()) << "the copy's record is refreshed";
    }
    CqvSingleton<CqvRWSOptions>::instance().setActive(false);
    options().setDefaultSettingName(savedSetting);
}

// After the new frames are made every frame asks for its output again, the frames that a later
// delivery keeps beside its own included.
TEST_F(FrameFindingWindow, EveryFrameAsksForItsOutputAgainAfterADelivery)
{
    if (!fresh) return;
    CqvTestController c(ui, nullptr, 0);
    c.setUpBitmapsWhenReady();
    c.toDeliver = {CqvRotatedRectD(0.5, 0.5, 1.5, 1.2, 0.0)};
    c.startFrameFinding();
    CqvPreviewArea& area = manager->getPreviewArea();
    ASSERT_EQ(area.getScanFrameCount(), 1u);
    CqvScanFrame* kept = area.getScanFrame(0);
    kept->updateQueue().stopWork();
    ASSERT_TRUE(kept->getQueuedRects().isEmpty());

    c.toDeliver = {CqvRotatedRectD(2.0, 0.5, 3.0, 1.2, 0.0)};
    c.deliverResults(c.toDeliver);
    ASSERT_EQ(area.getScanFrameCount(), 2u);
    ASSERT_EQ(area.getScanFrame(0), kept);
    const QList<CqvRect> queued = kept->getQueuedRects();
    ASSERT_EQ(queued.size(), 1);
    EXPECT_EQ(queued.first(), kept->getPixelRect(true));

    // a frame without a preview area asks for nothing
    std::unique_ptr<CqvScanFrame> loose(CqvScanFrame::createCopy(*kept, false));
    loose->updateRegion();
    EXPECT_TRUE(loose->getQueuedRects().isEmpty());
}

TEST_F(FrameFindingWindow, AnOutsetThatDoesNotFitIsReducedAndTheWindowSaysSo)
{
    if (!fresh) return;
    const int saved = options().getFoundFramesOutset();
    options().setFFOutset(30);
    CqvTestController c(ui, nullptr, 0);
    c.setUpBitmapsWhenReady();
    c.toDeliver = {CqvRotatedRectD(2.862, 0.5, 3.862, 1.0, 0.0)};
    c.startFrameFinding();
    options().setFFOutset(saved);
    CqvPreviewArea& area = manager->getPreviewArea();
    ASSERT_EQ(area.getScanFrameCount(), 1u);
    const CqvRectD r = area.getScanFrame(0)->getAreaInches().rect();
    // 1 inch wide, 0.138 inch from the right edge: 27 % of it on every side is the most that fits
    EXPECT_NEAR(r.right, 3.997, 1e-6);
    EXPECT_NEAR(r.width(), 1.27, 1e-6);
    EXPECT_EQ(ui->frameFinding().getStatusMessage(), "Applying user specified \"Find Frames: Outset\" settings has led to an unusable "
                                      "scan frame. Therefore, the outset setting has been adjusted.");
}

TEST_F(FrameFindingWindow, ProgressDialogShowsTheAnimationAndCancels)
{
    if (!fresh) return;
    CqvTestController c(ui, nullptr, 0);
    c.showProgressDialog(true);
    QDialog* dialog = c.getProgressDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), "framefindingdialog");
    EXPECT_EQ(c.getProgressLabel()->text(), "Preparing ...");
    auto* cancel = dialog->findChild<QPushButton*>("cancelButton");
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "Cancel frame finding");
    EXPECT_TRUE(cancel->isVisible());
    auto* icon = dialog->findChild<QLabel*>("iconLabel");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap(Qt::ReturnByValue).isNull());
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens"));
    EXPECT_TRUE(dialog->grab().save(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens/framefindingdialog.png")));

    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_TRUE(c.isCancelRequested());
    c.closeProgressDialog();
    EXPECT_EQ(c.getProgressDialog(), nullptr);

    CqvTestController it8(ui, nullptr, 0);
    it8.setIT8Mode(true);
    it8.showProgressDialog(true);
    EXPECT_EQ(it8.getProgressDialog(), nullptr);
}

TEST_F(FrameFindingWindow, TheSetUpThreadPreparesTheBitmapsAwayFromTheWindow)
{
    if (!fresh) return;
    CqvTestController c(ui, nullptr, 0);
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        auto* thread = new CqvHolderBasedFrameFindingSetupThread(&c, mode, nullptr);
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        QSignalSpy complete(thread, &CqvHolderBasedFrameFindingSetupThread::signalBitmapSetupComplete);
        thread->start(QThread::InheritPriority);
        // the thread itself: a spy's wait would miss an end that came before it began
        ASSERT_TRUE(thread->wait(10000));
        EXPECT_EQ(complete.count(), 1);
        EXPECT_EQ(c.getAnalysisImage()->width, 400);
        EXPECT_EQ(c.getAnalysisImage()->height, 300);
        EXPECT_DOUBLE_EQ(c.getPixelsPerMmX(), 100 / 25.4);
    }
}
