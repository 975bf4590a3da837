#include "Control/qvControl.h"
#include "Control/qvFilterInPlace.h"
#include "Control/qvProcessItem.h"
#include "Control/qvTaskControl.h"
#include "Image/qvBitmapBase.h"
#include "Scan/qvScanFrameThumbnails.h"
#include "Render/qvInterpolationBase.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "qvFrameListTestSupport.h"
#include "qvTestGradation.h"
#include "qvTestLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtTest/QSignalSpy>

namespace {
// A reduced image of 60 x 40 pixels at 20 dpi (3 x 2 inches): red left half, blue right half.
CqvBitmapBase* halfAndHalf()
{
    QImage image(60, 40, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 255));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 30; ++x) image.setPixelColor(x, y, QColor(255, 0, 0));
    CqvBitmapBase* bitmap = createBitmapFromQImage(image);
    bitmap->setResolutionUnchecked(qMakePair(20.0, 20.0));
    return bitmap;
}

// Turns the event loop until no thumbnail control of the list runs any more.
// The program lets controls start once it is up; the tests say so themselves.
void allowControlStarts()
{
    CqvSingleton<CqvTaskControl>::instance().setStartEnabled(true);
}

bool waitForThumbnails()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        bool busy = false;
        for (int i = 0; i < frameList().sourceCount(); ++i)
            for (const QByteArray& id : frameList().sourceAt(i)->controlIds) busy = busy || !id.isEmpty();
        if (!busy) return true;
    }
    for (int i = 0; i < frameList().sourceCount(); ++i)
        for (const QByteArray& id : frameList().sourceAt(i)->controlIds)
            if (!id.isEmpty()) std::fprintf(stderr, "still rendering: source %d %s\n", i, id.constData());
    return false;
}

// The control ids of the thumbnail chain of that control, each item checked for the one
// in-place bitmap; empty when no such control exists.
QStringList thumbnailChainOf(const QByteArray& controlId)
{
    QStringList ids;
    CqvControl* control = CqvSingleton<CqvTaskControl>::instance().getControlByID(controlId.toStdString());
    if (!control) return ids;
    bool first = true;
    for (const CqvProcessItem& item : control->getProcessList()) {
        ids << item.getControlId().toQString();
        EXPECT_EQ(item.getInputImages().front().toQString(), QString::fromLatin1(first ? "InputBitmap00" : "OutputBitmap00"));
        EXPECT_EQ(item.getOutputImages().front().toQString(), QStringLiteral("OutputBitmap00"));
        first = false;
    }
    return ids;
}

CqvScanFrame* boundFrame(const QString& name, int filmType, bool hdr)
{
    const CqvScanFrameInfo info(0, 3, 16, filmType, hdr, QStringLiteral("8.8.0"));
    return CqvScanFrame::createFromSettingsFile(
        300.0, CqvRotatedRectD(CqvRectD(0, 0, 1, 1), 0.0), name, info, false);
}

CqvScanFrame* frameOver(const CqvRectD& inches, const QString& name)
{
    CqvScanFrame* frame = namedFrame(name);
    frame->setAreaInches(CqvRotatedRectD(inches, 0.0));
    return frame;
}
} // namespace

TEST_F(CqvFrameListTest, sourceWithoutBitmapGetsTheTransparentDefault)
{
    addPositions(1);
    frameList().sourceAt(0)->thumbnails[0] = QImage(5, 5, QImage::Format_ARGB32);
    frameList().updateSourceThumbnails(0);
    EXPECT_EQ(frameList().entryThumbnail(0), frameList().defaultThumbnail());
    EXPECT_TRUE(frameList().sourceAt(0)->controlIds.at(0).isEmpty());
    EXPECT_EQ(frameList().entryThumbnail(-1), frameList().defaultThumbnail());
    EXPECT_EQ(frameList().thumbnailOfScanFrame(nullptr), frameList().defaultThumbnail());
}

TEST_F(CqvFrameListTest, framesRenderTheirPartOfTheReducedImage)
{
    CqvGlobalFrameList& list = frameList();
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const bool quadratic = options.getJobManagerQuadraticThumbnails();
    options.slotSetJobManagerQuadraticThumbnails(false);
    allowControlStarts();
    // Holder position 0: the left (red) half; the frame is unbound, so its chain is empty.
    CqvLogCapture log;
    list.addScanPositionSource(0, frameOver(CqvRectD(0, 0, 1.5, 2), QStringLiteral("left")), halfAndHalf(), 0, false);
    ASSERT_FALSE(list.sourceAt(0)->controlIds.at(0).isEmpty());
    ASSERT_TRUE(waitForThumbnails());
    EXPECT_TRUE(log.text().contains(QStringLiteral("failed to obtain filter and process list for thumbnail processinig")));
    QImage thumbnail = list.entryThumbnail(0);
    ASSERT_FALSE(thumbnail.isNull());
    EXPECT_EQ(thumbnail.width() <= 70 && thumbnail.height() <= 70, true);
    EXPECT_EQ(std::max(thumbnail.width(), thumbnail.height()), 70);
    const QColor centre = thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2);
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.blue(), 50);

    // A frame beyond the reduced image renders from all of it: red and blue.
    list.addScanFrame(frameOver(CqvRectD(0, 0, 9, 9), QStringLiteral("beyond")), QImage(), 0, true);
    list.updateSourceThumbnails(0);
    ASSERT_TRUE(waitForThumbnails());
    thumbnail = list.entryThumbnail(1);
    ASSERT_FALSE(thumbnail.isNull());
    EXPECT_GT(thumbnail.pixelColor(2, thumbnail.height() / 2).red(), 200);
    EXPECT_GT(thumbnail.pixelColor(thumbnail.width() - 3, thumbnail.height() / 2).blue(), 200);
    options.slotSetJobManagerQuadraticThumbnails(quadratic);
}

TEST_F(CqvFrameListTest, onlyTheLatestRenderingOfAFrameIsApplied)
{
    CqvGlobalFrameList& list = frameList();
    addPositions(1);
    list.sourceAt(0)->controlIds[0] = "qvControlThread0100";
    const std::unique_ptr<CqvBitmapBase> bitmap(halfAndHalf());
    list.applyThumbnailResult("qvControlThread0099", bitmap.get(), 0);
    EXPECT_EQ(list.entryThumbnail(0), list.defaultThumbnail());
    EXPECT_EQ(list.sourceAt(0)->controlIds.at(0), QByteArray("qvControlThread0100"));
    list.applyThumbnailResult("qvControlThread0100", nullptr, 0);
    EXPECT_EQ(list.sourceAt(0)->controlIds.at(0), QByteArray("qvControlThread0100"));
    list.applyThumbnailResult("qvControlThread0100", bitmap.get(), 0);
    EXPECT_NE(list.entryThumbnail(0), list.defaultThumbnail());
    EXPECT_TRUE(list.sourceAt(0)->controlIds.at(0).isEmpty());
    // A call that no control sent does nothing.
    list.slotThumbnailUpdateReady(true);
}

TEST_F(CqvFrameListTest, allThumbnailsSkipTheCurrentSource)
{
    CqvGlobalFrameList& list = frameList();
    allowControlStarts();
    for (int key = 0; key < 3; ++key)
        list.addScanPositionSource(key, frameOver(CqvRectD(0, 0, 1, 1), QStringLiteral("P")), halfAndHalf(), 0, false);
    ASSERT_TRUE(waitForThumbnails());
    list.setCurrentSource(1, true);
    list.slotUpdateAllThumbnails();
    EXPECT_FALSE(list.sourceAt(0)->controlIds.at(0).isEmpty());
    EXPECT_TRUE(list.sourceAt(1)->controlIds.at(0).isEmpty());
    EXPECT_FALSE(list.sourceAt(2)->controlIds.at(0).isEmpty());
    ASSERT_TRUE(waitForThumbnails());

    // A new bitmap for a position with an entry renders it; an unknown key changes nothing.
    QSignalSpy updated(&list, &CqvGlobalFrameList::signalSourceListUpdated);
    EXPECT_TRUE(list.setSourceBitmap(2, halfAndHalf()));
    EXPECT_EQ(updated.count(), 1);
    EXPECT_FALSE(list.sourceAt(2)->controlIds.at(0).isEmpty());
    std::unique_ptr<CqvBitmapBase> kept(halfAndHalf());
    EXPECT_FALSE(list.setSourceBitmap(9, kept.get()));
    ASSERT_TRUE(waitForThumbnails());
}

TEST_F(CqvFrameListTest, rendererCropsOrientsAndMakesSquares)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const bool quadratic = options.getJobManagerQuadraticThumbnails();
    options.slotSetJobManagerQuadraticThumbnails(true);
    struct Case { CqvRect in; CqvRect out; };
    const Case cases[] = {{{0, 0, 101, 100}, {0, 0, 100, 100}}, {{0, 0, 100, 103}, {0, 1, 100, 101}},
        {{10, 10, 60, 60}, {0, 0, 50, 50}}, {{60, 60, 10, 20}, {5, 0, 45, 40}}};
    for (const Case& c : cases) {
        CqvRect rect = c.in;
        CqvScanFrameThumbnails::makeRectQuadratic(rect);
        EXPECT_EQ(rect, c.out) << c.in.right << " " << c.in.bottom;
    }
    options.slotSetJobManagerQuadraticThumbnails(quadratic);

    std::unique_ptr<CqvScanFrame> frame(namedFrame(QStringLiteral("orient")));
    QImage image(100, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setPixelColor(0, 0, Qt::red);
    const QImage cropped = frame->thumbnails().orientImage(image, 0, false, 70, true);
    EXPECT_EQ(cropped.size(), QSize(70, 60));
    frame->geometry().setFlipH(true);
    EXPECT_EQ(frame->thumbnails().orientImage(image, 0, true, 100, false).pixelColor(0, 0), QColor(Qt::red));
    frame->geometry().setFlipH(false);
    frame->geometry().setRotationState(3);
    const QImage turned = frame->thumbnails().orientImage(image, 2, false, 100, false);
    EXPECT_EQ(turned.size(), QSize(60, 100));
    // A quarter turn clockwise brings the top-left corner to the top right.
    EXPECT_EQ(turned.pixelColor(59, 0), QColor(Qt::red));
}

// A frame's picture is scaled straight from its part of the bitmap: the pixels of that part
// copied out and scaled, for the whole picture and for the centre square cut from it.
TEST_F(CqvFrameListTest, aFrameImageHasThePixelsOfItsPartCopiedAndScaled)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const bool quadratic = options.getJobManagerQuadraticThumbnails();
    options.slotSetJobManagerQuadraticThumbnails(true);
    std::unique_ptr<CqvScanFrame> frame(namedFrame(QStringLiteral("straight")));
    QImage image(97, 61, QImage::Format_ARGB32);
    for (int y = 0; y < 61; ++y)
        for (int x = 0; x < 97; ++x) image.setPixelColor(x, y, QColor((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
    const std::unique_ptr<CqvBitmapBase> bitmap(createBitmapFromQImage(image));
    ASSERT_NE(bitmap, nullptr);
    struct Case
    {
        bool square;
        CqvRect part;
        QSize size;
    };
    const Case cases[] = {{false, CqvRect(0, 0, 97, 61), QSize(40, 30)}, {true, CqvRect(18, 0, 79, 61), QSize(25, 25)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.square ? "square" : "whole");
        const std::unique_ptr<CqvBitmapBase> part(bitmap->getBlock(c.part, 0));
        ASSERT_NE(part, nullptr);
        const std::unique_ptr<CqvBitmapBase> scaled(scaleBitmapWithKernel(
            part.get(), CqvSizeT<int>(c.size.width(), c.size.height()), false, true, EqvInterpolation_Lanczos3));
        ASSERT_NE(scaled, nullptr);
        const QImage expected = scaled->toQImage();
        const QImage shown = frame->thumbnails().renderFrameImage(
            bitmap.get(), c.size.width(), c.size.height(), 0, false, CqvRect(), false, false, c.square);
        EXPECT_FALSE(shown.isNull());
        EXPECT_EQ(shown, expected);
    }
    options.slotSetJobManagerQuadraticThumbnails(quadratic);
}

TEST_F(CqvFrameListTest, greyCopyOfALineArtFrameHoldsOnlyBlackAndWhite)
{
    const CqvScanFrameInfo lineArt(0, 1, 1, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    std::unique_ptr<CqvScanFrame> frame(
        new CqvScanFrame(300.0, CqvRotatedRectD(CqvRectD(0, 0, 1, 1), 0.0), lineArt, QStringLiteral("l"), QString()));
    QImage image(16, 4, QImage::Format_ARGB32);
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 4; ++y) image.setPixelColor(x, y, QColor(x * 16, x * 16, x * 16));
    const std::unique_ptr<CqvBitmapBase> colour(createBitmapFromQImage(image));
    const std::unique_ptr<CqvBitmapBase> grey(frame->thumbnails().makeGreyCopy(colour.get()));
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->getColorMode(), EqvColorMode(1));
    EXPECT_EQ(grey->getPixelTypeId(), 5);
    const QImage shown = grey->toQImage();
    for (int x = 0; x < 16; ++x) {
        const int value = qGray(shown.pixel(x, 1));
        EXPECT_TRUE(value == 0 || value == 255) << x << " " << value;
    }
    // A grey bitmap and a colour frame give no copy.
    EXPECT_EQ(frame->thumbnails().makeGreyCopy(grey.get()), nullptr);
    std::unique_ptr<CqvScanFrame> colourFrame(namedFrame(QStringLiteral("c")));
    EXPECT_EQ(colourFrame->thumbnails().makeGreyCopy(colour.get()), nullptr);
}

TEST_F(CqvFrameListTest, limitThatMissesTheFrameGivesTheStoredThumbnail)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const bool quadratic = options.getJobManagerQuadraticThumbnails();
    options.slotSetJobManagerQuadraticThumbnails(false);
    std::unique_ptr<CqvScanFrame> frame(namedFrame(QStringLiteral("limit")));
    // Without a preview area the kept job-manager thumbnail is the placeholder of that edge.
    frame->thumbnails().makeJobManagerThumbnail(3, CqvRect(), false);
    const std::unique_ptr<CqvBitmapBase> bitmap(halfAndHalf());
    EXPECT_EQ(frame->thumbnails().renderSquareImage(bitmap.get(), 70, 0, false, CqvRect(100, 100, 120, 120), true).size(), QSize(3, 3));
    EXPECT_EQ(frame->thumbnails().renderSquareImage(bitmap.get(), 70, 0, false, CqvRect(), true).size(), QSize(70, 46));
    options.slotSetJobManagerQuadraticThumbnails(true);
    EXPECT_EQ(frame->thumbnails().renderSquareImage(bitmap.get(), 70, 0, false, CqvRect(), true).size(), QSize(70, 70));
    options.slotSetJobManagerQuadraticThumbnails(quadratic);
}

TEST_F(CqvFrameListTest, thumbnailChainsKeepOnlyInPlaceFiltersAndCanSkipColour)
{
    CqvTaskControl& tasks = CqvSingleton<CqvTaskControl>::instance();
    tasks.setStartEnabled(false);
    CqvScanFrame* frame = boundFrame(QStringLiteral("negative"), CqvScanFrameInfo::kFilmNegative, false);
    ASSERT_NE(frame->getControl(), nullptr);
    CqvProcessList all;
    CqvFilterSettingsList filters;
    ASSERT_TRUE(frame->getProcessListAndFilters(all, filters));
    CqvGlobalFrameList& list = frameList();
    list.addScanPositionSource(0, frame, halfAndHalf(), 0, false);
    const QStringList chain = thumbnailChainOf(list.sourceAt(0)->controlIds.at(0));
    // Filters that start switched off (black-listed) stay out as well.
    const QStringList blackList = frame->getControl()->getBlackList();
    QStringList expected;
    for (const CqvProcessItem& item : all) {
        const QString id = item.getControlId().toQString();
        if (canFilterWorkInPlace(id) && !blackList.contains(id)) expected << id;
    }
    EXPECT_FALSE(chain.isEmpty());
    EXPECT_EQ(chain, expected);
    EXPECT_TRUE(chain.contains(QStringLiteral("qvTonaquist")));

    const std::unique_ptr<CqvBitmapBase> block(halfAndHalf());
    list.startThumbnailRender(0, 0, frame, block.get(), true);
    const QStringList skipped = thumbnailChainOf(list.sourceAt(0)->controlIds.at(0));
    for (const char* colour : {"qvGamma", "qvCMSInToWork", "qvCMSWorkToMoni", "qvTonaquist"})
        EXPECT_FALSE(skipped.contains(QString::fromLatin1(colour))) << colour;
    EXPECT_LT(skipped.size(), chain.size());
    tasks.setStartEnabled(true);
}

TEST_F(CqvFrameListTest, aSourceImageWithConvertedColourLeavesTheColourFiltersOut)
{
    CqvTaskControl& tasks = CqvSingleton<CqvTaskControl>::instance();
    tasks.setStartEnabled(false);
    CqvGlobalFrameList& list = frameList();
    for (bool converted : {false, true}) {
        CqvBitmapBase* bitmap = halfAndHalf();
        bitmap->setHeadMarker(converted);
        const int key = converted ? 1 : 0;
        list.addScanPositionSource(key, boundFrame(QStringLiteral("negative"), CqvScanFrameInfo::kFilmNegative, false),
            bitmap, 0, false);
        const int index = list.indexOfSourceKey(key);
        const QList<int> rows = list.entryIndicesOfSourceAt(index);
        ASSERT_EQ(rows.size(), 1);
        const QByteArray& rendering = list.sourceAt(index)->controlIds.at(0);
        // Both ways of starting a rendering read the flag: the entry's and the whole source's.
        list.updateEntryThumbnail(rows.first());
        ASSERT_NE(tasks.getControlByID(rendering.toStdString()), nullptr);
        EXPECT_EQ(thumbnailChainOf(rendering).contains(QStringLiteral("qvTonaquist")), !converted);
        list.updateSourceThumbnails(index);
        ASSERT_NE(tasks.getControlByID(rendering.toStdString()), nullptr);
        const QStringList chain = thumbnailChainOf(rendering);
        for (const char* colour : {"qvGamma", "qvCMSInToWork", "qvCMSWorkToMoni", "qvTonaquist"})
            if (converted) EXPECT_FALSE(chain.contains(QString::fromLatin1(colour))) << colour;
        EXPECT_EQ(chain.contains(QStringLiteral("qvTonaquist")), !converted);
    }
    tasks.setStartEnabled(true);
}

// The tag is the source's bits per channel: the colour-converted mark beside it is not.
TEST_F(CqvFrameListTest, theHistogramTagIsTheSourceHeadersBitsPerChannel)
{
    CqvGlobalFrameList& list = frameList();
    addPositions(3);
    list.sourceInfo(0)->head.setBitsPerChannel(8);
    list.sourceInfo(1)->head.setBitsPerChannel(16);
    list.sourceInfo(1)->head.setThumbnail(true);
    EXPECT_EQ(list.histogramTagOfScanFrame(list.sourceAt(0)->frameAt(0)), 8);
    EXPECT_EQ(list.histogramTagOfScanFrame(list.sourceAt(1)->frameAt(0)), 16);
    EXPECT_EQ(list.histogramTagOfScanFrame(list.sourceAt(2)->frameAt(0)), 8) << "a head without bits";
    const std::unique_ptr<CqvScanFrame> stranger(namedFrame(QStringLiteral("stranger")));
    EXPECT_EQ(list.histogramTagOfScanFrame(stranger.get()), 8);
    EXPECT_EQ(list.histogramTagOfScanFrame(nullptr), 8);
}

TEST_F(CqvFrameListTest, aStaleAutomaticAdjustmentLeavesTheFrameWithItsBadge)
{
    struct Case
    {
        bool imageFile;
        bool pending;
        bool hdr;
        int renderedCode;
        bool reset;
    };
    const Case cases[] = {
        {true, true, false, 0, true}, // the fresh adjustment found nothing in the image
        {true, true, false, 6, false}, // it found the motive again
        {false, true, false, 0, false}, // the scanner edition keeps what it has
        {true, false, false, 0, false}, // no check asked for
        {false, false, true, 6, true}, // a high-dynamic-range frame never keeps one
    };
    CqvGlobalFrameList& list = frameList();
    const std::unique_ptr<CqvBitmapBase> result(halfAndHalf());
    for (const Case& c : cases) {
        NqvSystem::setImageFileMode(c.imageFile);
        CqvScanFrame* frame = boundFrame(QStringLiteral("adjusted"), CqvScanFrameInfo::kFilmPositive, c.hdr);
        ASSERT_NE(frame->getControl(), nullptr);
        NqvTestGradation::adjustAutomatically(*frame->getControl());
        ASSERT_EQ(frame->getMotiveCode(), 6);
        frame->setAutoAdjustCheckPending(c.pending);
        list.addScanFrame(frame, QImage(), CqvGlobalFrameList::kPlaceholderIndex, true);
        ASSERT_EQ(list.entryCount(), 1);
        EXPECT_EQ(list.entryAt(0)->getMotiveCode(), 6);
        list.placeholderSource()->controlIds[0] = "qvControlThread0500";
        list.applyThumbnailResult("qvControlThread0500", result.get(), c.renderedCode);
        const int expected = c.reset ? 0 : 6;
        EXPECT_EQ(frame->getMotiveCode(), expected) << c.imageFile << c.pending << c.hdr << c.renderedCode;
        EXPECT_EQ(list.entryAt(0)->getMotiveCode(), expected) << c.imageFile << c.pending << c.hdr << c.renderedCode;
        EXPECT_FALSE(frame->autoAdjustCheckPending());
        list.removeAllEntriesAndFrames();
    }
}

// A cancelled prescan of a holder image leaves the job list as it was: the half-scanned preview
// that the transfer stored gives way to the image's earlier picture, row thumbnail and framing
// requests. Only the image whose prescan was cancelled goes back, and only while the source
// change that stored the preview lasts.
TEST_F(CqvFrameListTest, aCancelledPrescanGivesTheImageItsPictureBack)
{
    CqvGlobalFrameList& list = frameList();
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const bool autoFrame = options.getAutoFrameADF();
    options.setAutoFrameADF(true);
    allowControlStarts();
    for (int key = 0; key < 2; ++key)
        list.addScanPositionSource(key, frameOver(CqvRectD(0, 0, 3, 2), QStringLiteral("P")), halfAndHalf(), 0, false);
    ASSERT_TRUE(waitForThumbnails());
    CqvScanFrame* frame = list.sourceAt(1)->frameAt(0);
    ASSERT_NE(frame, nullptr);
    frame->setAutoFrameADF(false);
    const CqvBitmapBase* before = list.sourceAt(1)->info->bitmap.get();
    const QImage thumbnailBefore = list.entryThumbnail(1);
    ASSERT_FALSE(thumbnailBefore.isNull());

    auto storePreview = [&list] {
        QImage green(60, 40, QImage::Format_ARGB32);
        green.fill(QColor(0, 255, 0));
        CqvBitmapBase* preview = createBitmapFromQImage(green);
        preview->setResolutionUnchecked(qMakePair(20.0, 20.0));
        EXPECT_TRUE(list.setSourceBitmap(1, preview));
        EXPECT_TRUE(waitForThumbnails());
    };
    list.setBusy(true);
    storePreview();
    ASSERT_NE(list.sourceAt(1)->info->bitmap.get(), before);
    ASSERT_NE(list.entryThumbnail(1), thumbnailBefore);
    EXPECT_TRUE(frame->getAutoFrameADF());

    // Image 1 is the position of key 0: not the one whose preview was stored.
    list.cancelPrescan(1);
    EXPECT_NE(list.sourceAt(1)->info->bitmap.get(), before);
    QSignalSpy updated(&list, &CqvGlobalFrameList::signalSourceListUpdated);
    list.cancelPrescan(2);
    EXPECT_EQ(list.sourceAt(1)->info->bitmap.get(), before);
    EXPECT_FALSE(frame->getAutoFrameADF());
    EXPECT_EQ(updated.count(), 1);
    ASSERT_TRUE(waitForThumbnails());
    EXPECT_EQ(list.entryThumbnail(1), thumbnailBefore);
    // Given back once.
    list.cancelPrescan(2);
    EXPECT_EQ(list.sourceAt(1)->info->bitmap.get(), before);
    EXPECT_EQ(updated.count(), 1);

    // The cancel itself may end the source change before it asks for the picture back.
    storePreview();
    list.setBusy(false);
    list.cancelPrescan(2);
    EXPECT_EQ(list.sourceAt(1)->info->bitmap.get(), before);
    ASSERT_TRUE(waitForThumbnails());

    // A source change that is over keeps what its prescan stored, and so does a store outside
    // one; a new change forgets what an earlier one stored.
    list.setBusy(true);
    storePreview();
    list.setBusy(false);
    QCoreApplication::processEvents();
    const CqvBitmapBase* stored = list.sourceAt(1)->info->bitmap.get();
    list.cancelPrescan(2);
    EXPECT_EQ(list.sourceAt(1)->info->bitmap.get(), stored);
    storePreview();
    stored = list.sourceAt(1)->info->bitmap.get();
    list.cancelPrescan(2);
    EXPECT_EQ(list.sourceAt(1)->info->bitmap.get(), stored);
    list.setBusy(true);
    storePreview();
    stored = list.sourceAt(1)->info->bitmap.get();
    list.setBusy(false);
    list.setBusy(true);
    list.cancelPrescan(2);
    EXPECT_EQ(list.sourceAt(1)->info->bitmap.get(), stored) << "a new change forgets the earlier one's picture";
    list.setBusy(false);
    options.setAutoFrameADF(autoFrame);
}
