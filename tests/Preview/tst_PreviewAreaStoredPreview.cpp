// The preview files: which pairs a save writes and removes, which stored description still
// fits the view, how numbered sources name their files and cache entries, when a coarser
// high-resolution bitmap may fill a zoomed view, and that the 100 % preview never scans.
#include "../Jobs/qvFrameListTestSupport.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlParameterSet.h"
#include "Preview/Bitmaps/qvPreviewSaver.h"
#include "Render/qvInterpolationBase.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "qvPreviewTestSupport.h"
#include "qvPreviewWidgetTestSupport.h"

#include "qvTestEnv.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// A missing file is no error: QFile::remove then returns false, and that result is dropped, so the
// helper may be called for pairs that were not written.
void removePair(const QString& base)
{
    QFile::remove(base + ".xml");
    QFile::remove(base + ".psd");
}

// Half a pair counts as absent, so a false result does not prove that both files are gone. Tests
// of a removal therefore look at the .psd or .xml file by itself.
bool pairExists(const QString& base)
{
    return QFile::exists(base + ".xml") && QFile::exists(base + ".psd");
}

// Writes three bytes that are no image, enough for tests that ask whether a pair exists, was
// deleted or was rewritten; tests that load a preview use storePair instead. The ASSERT leaves
// just this helper, not the calling test.
void touchPair(const QString& base)
{
    for (const char* extension : {".xml", ".psd"}) {
        QFile file(base + extension);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
}

// The tests share process-wide state, namely the filter options, the global frame list and the
// preview files on disk, so SetUp and TearDown both reset it. The members plain and zoomed are the
// base names, without extension, of the pairs for the whole view and for a zoomed one.
class PreviewAreaStoredPreview : public CqvPreviewWidgetFixture
{
protected:
    void SetUp() override
    {
        frameList().clear(true);
        options().setMultiImageScanner(false);
        // The scan mode lives in the options singleton and outlasts this test, so the old value is
        // kept for TearDown to put back.
        mScanMode = options().getScanMode();
        options().setScanMode(EqvActionOriginal_reflective);
        CqvPreviewWidgetFixture::SetUp();
        // The stored pairs are read at the preview's own size; no widget refits it here.
        area.mouse().setPreviewWidget(nullptr);
        area.prescan().initBitmap(false);
        NqvPreviewTest::emptyBackFrame(area);
        front = addFrame(CqvRotatedRectD(0.1, 0.1, 0.6, 0.6, 0.0));
        // The paths depend on the scan mode, and with mode 0 the path is empty, so they can be
        // asked for only after the mode is set above.
        plain = options().getPreviewFilePath(false);
        zoomed = options().getPreviewFilePath(true);
        // With an empty path the base names would shrink to bare suffixes such as "IR" or "5", and
        // the removal below would delete files of those names in the working folder. The ASSERT
        // leaves SetUp before that.
        ASSERT_FALSE(plain.isEmpty());
        QDir().mkpath(QFileInfo(plain).absolutePath());
        // Pairs left by an earlier run would otherwise pass for ones this test wrote.
        for (const QString& base : bases()) removePair(base);
    }
    void TearDown() override
    {
        // A save still running in the background could write its pair after the removal below and
        // leave it for the next test, so the wait comes first.
        CqvPreviewAreaStoredPreviews::waitForPreviewSaves();
        for (const QString& base : bases()) removePair(base);
        options().setMultiImageScanner(false);
        options().setScanMode(mScanMode);
        frameList().clear(true);
    }
    // Separates having a bitmap from having picture data in it: None and WhiteAndNone both make
    // the bitmap but deliver no rows, which matters to what a destroyed area stores.
    enum class EqvRows { Scanned, None, WhiteAndNone };
    // An area over the whole inch at the preview's size, its preview bitmap made (cleared to
    // white for WhiteAndNone) and, for Scanned, all its rows arrived.
    static void openTheWholeInch(CqvPreviewArea& dying, EqvRows rows)
    {
        dying.zoom().setAreaInches(CqvRectD(0, 0, 1, 1));
        dying.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 1, 1));
        dying.setInBitmapSize(CqvSizeT<int>(kImage, kImage));
        dying.prescan().initBitmap(rows == EqvRows::WhiteAndNone);
        if (rows == EqvRows::Scanned)
            dying.slotSetBitmapBlock(NqvPreviewTest::shared(NqvPreviewTest::strip(kImage, 0, kImage, -1, kImage)),
                CqvRect(0, 0, kImage, kImage));
    }
    // The names the tests clear before and after themselves: two paths, three numbers and five
    // suffixes give 30, and "Hi1" makes 31. The source number stands before the suffix, as in
    // "5IR"; the last entry has the two the other way round. A test that stores under a further
    // name has to add it here to get it cleared.
    QStringList bases() const
    {
        QStringList list;
        for (const QString& path : {plain, zoomed})
            for (const char* number : {"", "1", "5"})
                for (const char* suffix : {"", "IR", "Deepstack", "DeepstackX", "Hi"})
                    list << path + number + suffix;
        list << plain + "Hi1";
        return list;
    }
    // A preview of the pattern over the whole inch, with every row received.
    void fillPreview()
    {
        area.slotSetBitmapBlock(NqvPreviewTest::shared(NqvPreviewTest::strip(kImage, 0, kImage, -1, kImage)),
            CqvRect(0, 0, kImage, kImage));
        // Guards the tests that build on this: a save of a preview without valid rows would leave
        // nothing to compare.
        ASSERT_FALSE(area.bitmaps().getInBitmapValidRegion().isEmpty());
    }
    // A stored pair of `pixels` square over `rect`, written as the saver writes it.
    static void storePair(const QString& base, const CqvRectD& rect, int pixels, double dpi)
    {
        // The caller keeps pixels, rect and dpi in agreement, for example 200 pixels at 200 dpi
        // over one inch; nothing here checks it. The slot is called directly rather than through a
        // thread, so the result can be asked for on the next line.
        auto bitmap = NqvPreviewTest::strip(pixels, 0, pixels, -1, dpi);
        CqvPreviewSaver saver(bitmap.get(), base, rect, QRegion(0, 0, pixels, pixels), QRegion(0, 0, pixels, pixels), false);
        saver.slotStartSaving();
        ASSERT_TRUE(saver.wasSaved());
    }

    int mScanMode = 0;
    CqvScanFrame* front = nullptr;
    QString plain;
    QString zoomed;
};
} // namespace

TEST_F(PreviewAreaStoredPreview, aZoomedViewWithoutNumberingWritesAndDeletesNothing)
{
    fillPreview();
    touchPair(zoomed);
    touchPair(plain);
    // The pairs are touched before this and the view is zoomed after the preview is filled, so the
    // saves below do have a bitmap with valid rows. What holds them back is the zoomed view while
    // no source numbers are in use.
    area.zoom().changeVisibleAreaInches(CqvRectD(0.2, 0.2, 0.6, 0.6));
    area.storedPreviews().saveInBitmapPreview(false);
    area.storedPreviews().saveInBitmapIRPreview();
    area.storedPreviews().saveInBitmapDeepstackPreview(false);
    // The content is compared, not just the existence, so that a rewritten pair fails the test as
    // well as a deleted one.
    for (const QString& base : {zoomed, plain}) {
        QFile file(base + ".psd");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("old")) << base.toStdString();
    }
    EXPECT_FALSE(QFile::exists(zoomed + "IR.psd"));
}

TEST_F(PreviewAreaStoredPreview, aWholeMainPreviewReplacesItsPairAndRemovesTheStaleZoomedOnes)
{
    fillPreview();
    // Once the whole view is saved anew, zoomed pairs and companion pictures come from an older
    // preview and would no longer match it. The save has to remove these five, although it writes
    // just the plain pair.
    for (const QString& base : {zoomed, zoomed + "IR", zoomed + "DeepstackX", plain + "IR", plain + "DeepstackX"})
        touchPair(base);
    area.storedPreviews().saveInBitmapPreview(true);
    // The save was started with true and runs in the background, so the files may be looked at
    // only after this wait.
    CqvPreviewAreaStoredPreviews::waitForPreviewSaves();
    for (const QString& base : {zoomed, zoomed + "IR", zoomed + "DeepstackX", plain + "IR", plain + "DeepstackX"})
        EXPECT_FALSE(QFile::exists(base + ".psd")) << base.toStdString();
    ASSERT_TRUE(pairExists(plain));
    QProcess identify;
    // A separate program reads the file, so a mistake shared by the saver and the reader would
    // still show. The ImageMagick tool has to be on the search path; if it cannot be started, the
    // wait below fails.
    identify.start(QStringLiteral("identify"), {plain + ".psd"});
    ASSERT_TRUE(identify.waitForFinished(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(identify.exitCode(), 0) << identify.readAllStandardError().toStdString();
    EXPECT_TRUE(identify.readAllStandardOutput().contains(QByteArray::number(kImage) + "x" + QByteArray::number(kImage)));
    // The pair is read back as the stored preview of the whole view.
    QRect valid, exact;
    std::unique_ptr<CqvBitmapBase> back(
        area.storedPreviews().readStoredPreview(plain, CqvRectD(0, 0, 1, 1), 1e-5, valid, exact));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getSize(), CqvSizeT<int>(kImage, kImage));
    EXPECT_EQ(valid, QRect(0, 0, kImage, kImage));
}

TEST_F(PreviewAreaStoredPreview, aBatchSourceAtIndexFourNamesItsPreviewsFiveAndFiveIR)
{
    for (int key = 0; key < 5; ++key)
        frameList().addScanPositionSource(key, namedFrame(QStringLiteral("P%1").arg(key)), nullptr, 0, false);
    // The file number is the source index plus one: index 4 gives "5". Numbering also needs the
    // multi-image option set below, which the fixture switches off.
    frameList().setCurrentSource(4, true);
    options().setMultiImageScanner(true);
    EXPECT_EQ(CqvPreviewAreaStoredPreviews::previewSourceNumber(), QStringLiteral("5"));
    fillPreview();
    // The area takes over the bitmap, hence the release; the infrared save below needs it to be
    // set first.
    area.bitmaps().setInBitmapIR(NqvPreviewTest::strip(kImage, 0, kImage, 9000, kImage).release());
    ASSERT_TRUE(area.bitmaps().hasInBitmapIR());
    area.storedPreviews().saveInBitmapPreview(false);
    area.storedPreviews().saveInBitmapIRPreview();
    EXPECT_TRUE(pairExists(plain + "5"));
    EXPECT_TRUE(pairExists(plain + "5IR"));
    EXPECT_FALSE(pairExists(plain));
    // Numbered sources keep their zoomed views too.
    area.zoom().changeVisibleAreaInches(CqvRectD(0.2, 0.2, 0.6, 0.6));
    area.storedPreviews().saveInBitmapPreview(false);
    EXPECT_TRUE(pairExists(zoomed + "5"));
    // Removing a source's files takes its pair and companions, not another source's.
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 1, 1));
    // The argument is the index, not the number in the name: 4 removes the files numbered 5. The
    // whole inch is shown again at this point, and the zoomed pair of the same source stays.
    area.storedPreviews().removePreviewFilesOfSource(4);
    EXPECT_FALSE(QFile::exists(plain + "5.psd"));
    EXPECT_FALSE(QFile::exists(plain + "5IR.psd"));
    EXPECT_TRUE(pairExists(zoomed + "5"));
}

// The start asks whether there is a stored preview of the shown area before it loads one: both
// files of the pair, of the plain or the zoomed view as the area is shown, outside image-file
// mode.
TEST_F(PreviewAreaStoredPreview, aStoredPreviewIsThereWhenBothFilesOfTheShownViewExist)
{
    EXPECT_FALSE(area.storedPreviews().hasStoredPreview());
    // The temporary QFile creates an empty file and closes it at the end of the statement, which
    // leaves half a pair on disk.
    QFile(plain + ".xml").open(QIODevice::WriteOnly);
    EXPECT_FALSE(area.storedPreviews().hasStoredPreview()) << "the description alone";
    touchPair(plain);
    EXPECT_TRUE(area.storedPreviews().hasStoredPreview());
    area.zoom().changeVisibleAreaInches(CqvRectD(0.2, 0.2, 0.6, 0.6));
    EXPECT_FALSE(area.storedPreviews().hasStoredPreview()) << "a zoomed view has its own pair";
    touchPair(zoomed);
    EXPECT_TRUE(area.storedPreviews().hasStoredPreview());
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 1, 1));
    // The plain pair still exists here, so the false result below comes from the mode alone. The
    // mode is global and is switched back right after the check; EXPECT rather than ASSERT makes
    // sure that this line is reached.
    NqvSystem::setImageFileMode(true);
    EXPECT_FALSE(area.storedPreviews().hasStoredPreview()) << "an image file is its own preview";
    NqvSystem::setImageFileMode(false);
}

TEST_F(PreviewAreaStoredPreview, aStoredDescriptionFitsWithinOneHundredThousandthOfTheLongerSide)
{
    // The area is one inch on each side, so the limit is 0.00001 inch: a shift of 0.9e-5 still
    // loads and 1.1e-5 does not. The last case has an exact area but lacks its valid rectangle,
    // which is refused too.
    struct Case
    {
        const char* what;
        double shift;
        bool dropValid;
        bool loads;
    };
    const Case cases[] = {{"exact", 0.0, false, true}, {"0.9e-5 off", 0.9e-5, false, true},
        {"1.1e-5 off", 1.1e-5, false, false}, {"without ValidPixels", 0.0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        removePair(plain);
        // The shift moves both the left and the right edge, so the width stays one inch and the
        // position alone differs from the view.
        storePair(plain, CqvRectD(c.shift, 0.0, 1.0 + c.shift, 1.0), 200, 200.0);
        if (c.dropValid) {
            CqvParameterSet set;
            {
                // The inner block closes the file before it is opened again for writing with
                // truncation below.
                QFile in(plain + ".xml");
                ASSERT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Text));
                readParameterSet(in, set);
            }
            set.remove("ValidPixels");
            QFile out(plain + ".xml");
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
            writeParameterSet(out, set);
        }
        // A case that loads leaves the preview at 200 by 200 pixels. Setting the size back keeps
        // the next case from passing on what the previous one left.
        area.resizeInBitmaps(CqvSizeT<int>(kImage, kImage));
        EXPECT_EQ(area.storedPreviews().loadStoredPreview(), c.loads);
        if (!c.loads) continue;
        EXPECT_EQ(area.getInBitmapSize(), CqvSizeT<int>(200, 200));
        EXPECT_EQ(area.bitmaps().getInBitmapValidRegion(), QRegion(0, 0, 200, 200));
        EXPECT_TRUE(area.storedPreviews().isInBitmapFromStore());
        std::unique_ptr<CqvBitmapBase> block(area.bitmaps().getInBitmapBlock(CqvRect(0, 0, 200, 200), 0));
        ASSERT_TRUE(block);
        // Size and region could be right with empty pixels, so one pixel is checked against the
        // pattern that was stored.
        EXPECT_EQ(NqvPreviewTest::at(*block, 50, 60), NqvPreviewTest::patternPixel(50, 60));
        EXPECT_DOUBLE_EQ(block->getResolutionX(), 200.0);
    }
}

TEST_F(PreviewAreaStoredPreview, aDescriptionWithNumbersThatAreNotFiniteOrRectanglesOutsideTheImageIsNoPreview)
{
    for (const char* bad : {"area", "valid"}) {
        SCOPED_TRACE(bad);
        removePair(plain);
        storePair(plain, CqvRectD(0, 0, 1, 1), 200, 200.0);
        CqvParameterSet set;
        {
            QFile in(plain + ".xml");
            ASSERT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Text));
            readParameterSet(in, set);
        }
        // Comparisons with a NaN are false, so a test of the form "differs by more than the
        // tolerance" would let it through; the reader has to refuse it explicitly. The other case
        // claims 400 by 400 valid pixels in an image of 200 by 200.
        if (QByteArray(bad) == "area")
            set.setValue("AreaInches", CqvQString("nan 0 1 1 "));
        else
            set.setValue("ValidPixels", QRect(0, 0, 400, 400));
        QFile out(plain + ".xml");
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        writeParameterSet(out, set);
        // The file is read again within the same scope, so it must be closed here for the buffered
        // text to be on disk.
        out.close();
        QRect valid, exact;
        EXPECT_EQ(area.storedPreviews().readStoredPreview(plain, CqvRectD(0, 0, 1, 1), 1e-5, valid, exact),
            nullptr);
    }
}

TEST_F(PreviewAreaStoredPreview, aMultiImageSourceAtIndexZeroUsesNumberOneAndCacheKeyZero)
{
    frameList().addScanPositionSource(0, namedFrame(QStringLiteral("P0")), nullptr, 0, false);
    frameList().setCurrentSource(0, true);
    options().setMultiImageScanner(true);
    // The two pairs differ in size, so the loaded size tells which was taken: 150 is the numbered
    // pair, 120 the one without a number.
    storePair(plain + "1", CqvRectD(0, 0, 1, 1), 150, 150.0);
    storePair(plain, CqvRectD(0, 0, 1, 1), 120, 120.0);
    EXPECT_TRUE(area.storedPreviews().loadStoredPreview());
    EXPECT_EQ(area.getInBitmapSize(), CqvSizeT<int>(150, 150));

    area.resizeInBitmaps(CqvSizeT<int>(kImage, kImage));
    fillPreview();
    // Each call empties the cache first, so it holds a single entry, and the reset is followed by
    // setting the preview area again. Area, size and film type stay the same between the calls;
    // the key alone decides whether the entry is found.
    const auto store = [&](const char* key) {
        area.bitmaps().getBitmapCache().reset();
        area.bitmaps().getBitmapCache().setPreviewArea(&area);
        std::unique_ptr<CqvBitmapBase> copy(area.bitmaps().getInBitmapBlock(CqvRect(0, 0, kImage, kImage), 0));
        area.bitmaps().getBitmapCache().storeEntry(CqvRectD(0, 0, 1, 1), CqvSizeT<int>(kImage, kImage), front->getFilmType(),
            copy.get(), nullptr, nullptr, QRegion(0, 0, kImage, kImage), QRegion(0, 0, kImage, kImage),
            QLatin1String(key));
    };
    // Files and cache count differently: the source at index 0 has file number 1 but cache key
    // "0", so an entry under "1" belongs to another source.
    store("0");
    EXPECT_TRUE(area.storedPreviews().loadVisibleAreaFromCache(true));
    store("1");
    EXPECT_FALSE(area.storedPreviews().loadVisibleAreaFromCache(true));
}

TEST_F(PreviewAreaStoredPreview, aCoarserHighResolutionPreviewFillsAZoomedViewOnlyWhenForced)
{
    // 100 dpi over the whole inch, stored as the high-resolution preview.
    storePair(plain + "Hi", CqvRectD(0, 0, 1, 1), 100, 100.0);
    ASSERT_TRUE(area.storedPreviews().loadStoredHiResPreview());
    ASSERT_TRUE(area.bitmaps().hasInBitmapHiRes());
    // The view is 0.4 inch wide, so the stored 100 dpi supply 40 pixels where the preview has 300.
    // Without force such an enlargement is refused.
    area.zoom().changeVisibleAreaInches(CqvRectD(0.2, 0.2, 0.6, 0.6));
    area.resizeInBitmaps(CqvSizeT<int>(kImage, kImage));
    // The view needs 750 pixels per inch.
    EXPECT_FALSE(area.storedPreviews().fillVisibleAreaFromHiRes(false));
    EXPECT_EQ(area.storedPreviews().getHiResZoomState(), 0);
    EXPECT_TRUE(area.storedPreviews().fillVisibleAreaFromHiRes(true));
    EXPECT_TRUE(area.storedPreviews().isInBitmapFromHiRes());
    EXPECT_EQ(area.storedPreviews().getHiResZoomState(), 2);
    // Outside the high-resolution area there is nothing to scale.
    area.zoom().changeVisibleAreaInches(CqvRectD(0.5, 0.5, 1.5, 1.5));
    EXPECT_FALSE(area.storedPreviews().fillVisibleAreaFromHiRes(true));
    // A copy of it serves the single-archive command.
    std::unique_ptr<CqvBitmapBase> copy(area.storedPreviews().getHiResPreview());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getSize(), CqvSizeT<int>(100, 100));
}

TEST_F(PreviewAreaStoredPreview, aViewFilledFromTheHighResolutionPreviewHasTheBytesOfItsScaledBlock)
{
    // 400 dpi over the whole inch.
    storePair(plain + "Hi", CqvRectD(0, 0, 1, 1), 400, 400.0);
    ASSERT_TRUE(area.storedPreviews().loadStoredHiResPreview());
    struct Case
    {
        const char* what;
        CqvRectD visible;
        CqvSizeT<int> size;
        CqvRect block;
    };
    // Each block is the visible area times 400, given as left, top, right and bottom: 0.2 to 0.7
    // inch becomes 80 to 280. The first case scales 200 by 160 pixels down to 150 by 120, the last
    // 40 by 40 up to 100 by 100; the middle one ends on the picture's edge, where the kernel has
    // no pixels beyond.
    const Case cases[]
        = {{"reduced", CqvRectD(0.2, 0.15, 0.7, 0.55), CqvSizeT<int>(150, 120), CqvRect(80, 60, 280, 220)},
            {"on the bottom right edge", CqvRectD(0.5, 0.6, 1.0, 1.0), CqvSizeT<int>(90, 70),
                CqvRect(200, 240, 400, 400)},
            {"enlarged", CqvRectD(0.1, 0.1, 0.2, 0.2), CqvSizeT<int>(100, 100), CqvRect(40, 40, 80, 80)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        area.zoom().changeVisibleAreaInches(c.visible);
        area.resizeInBitmaps(c.size);
        // Created after the zoom and the resize, and anew for each case, so that it counts just
        // the signals of the fill.
        QSignalSpy changed(&area, &CqvPreviewArea::signalInBitmapBlockChanged);
        ASSERT_TRUE(area.storedPreviews().fillVisibleAreaFromHiRes(true));
        // The old road: the block copied out, scaled and merged into the preview.
        std::unique_ptr<CqvBitmapBase> block(area.bitmaps().getHiResBitmapBlock(c.block, 0));
        ASSERT_TRUE(block);
        std::unique_ptr<CqvBitmapBase> expected(
            scaleBitmapWithKernel(block.get(), c.size, false, false, EqvInterpolation_Lanczos3));
        ASSERT_TRUE(expected);
        const CqvRect whole(0, 0, c.size.width, c.size.height);
        std::unique_ptr<CqvBitmapBase> filled(area.bitmaps().getInBitmapBlock(whole, 0));
        ASSERT_TRUE(filled);
        // The casts are unchecked and rely on both bitmaps having 16-bit samples, as the stored
        // pattern has.
        EXPECT_EQ(NqvTestBitmaps::allSamplesOf(static_cast<const NqvPreviewTest::Bitmap16&>(*filled)),
            NqvTestBitmaps::allSamplesOf(static_cast<const NqvPreviewTest::Bitmap16&>(*expected)));
        // The header the merge took from the scaled copy.
        EXPECT_EQ(filled->getOrigin(), expected->getOrigin());
        EXPECT_EQ(filled->getResolutionX(), expected->getResolutionX());
        EXPECT_EQ(filled->getResolutionY(), expected->getResolutionY());
        EXPECT_EQ(filled->getGamma(), expected->getGamma());
        EXPECT_EQ(area.bitmaps().getInBitmapValidRegion(), QRegion(0, 0, c.size.width, c.size.height));
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).value<CqvRect>(), whole);
    }
}

TEST_F(PreviewAreaStoredPreview, withThe100PreviewShownLoadingNeverScans)
{
    QSignalSpy scan(&area, &CqvPreviewArea::signalStartImmediatePrescan);
    QSignalSpy scan100(&area, &CqvPreviewArea::signalStartImmediatePrescan100);
    area.zoom().setPreview100AreaInches(CqvRectD(0.05, 0.05, 0.65, 0.65));
    area.zoom().setPreview100Shown(true);
    // Without the frame's own full-resolution bitmap the 100 % preview must be scanned.
    EXPECT_TRUE(area.storedPreviews().loadZoomedArea(true, false, true));
    EXPECT_EQ(scan100.count(), 1);
    auto bitmap = NqvPreviewTest::strip(kImage, 0, kImage, -1, kImage);
    bitmap->setOrigin(qMakePair(0.0, 0.0));
    // The frame takes over the bitmap. From here on it can serve the 100 % view itself, so the
    // second call must not ask for a scan.
    front->setBitmap100(bitmap.release(), CqvRect(0, 0, kImage, kImage));
    ASSERT_TRUE(front->hasBitmap100());
    // Just this spy is cleared. The other one has counted since the start, so its zero below
    // covers both calls.
    scan100.clear();
    EXPECT_TRUE(area.storedPreviews().loadZoomedArea(true, false, true));
    EXPECT_EQ(scan100.count(), 0);
    EXPECT_EQ(scan.count(), 0);
    EXPECT_EQ(area.bitmaps().getReceivedRegion(), QRegion(0, 0, kImage, kImage));
}

TEST_F(PreviewAreaStoredPreview, threadedSavesOfOneNameLandInTheOrderTheyWereAskedFor)
{
    // A large save first, a small one after it: the pair on disk is the second, whole.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // 1200 by 900 pixels take far longer to write than 60 by 40. If the saves ran side by
        // side, the small one would tend to finish first and the large one would overwrite it, or
        // the two would mix in one pair.
        auto large = NqvPreviewTest::strip(1200, 0, 900, -1, 1200.0);
        auto small = NqvPreviewTest::strip(60, 0, 40, 7000, 60.0);
        area.storedPreviews().savePreviewBitmap(large.get(), plain, CqvRectD(0, 0, 1, 0.75),
            QRegion(0, 0, 1200, 900), QRegion(0, 0, 1200, 900), true, false);
        area.storedPreviews().savePreviewBitmap(small.get(), plain, CqvRectD(0, 0, 1, 0.75),
            QRegion(0, 0, 60, 40), QRegion(0, 0, 60, 40), true, false);
        CqvPreviewAreaStoredPreviews::waitForPreviewSaves();
        QRect valid, exact;
        std::unique_ptr<CqvBitmapBase> back(
            area.storedPreviews().readStoredPreview(plain, CqvRectD(0, 0, 1, 0.75), 1e-5, valid, exact));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->getSize(), CqvSizeT<int>(60, 40));
        EXPECT_EQ(valid, QRect(0, 0, 60, 40));
    }
}

TEST_F(PreviewAreaStoredPreview, numberedPreviewsAreRemovedFromThePreviewsFolderAndNothingWithoutAPath)
{
    // Unnumbered previews end with the bracket round the scanner's name.
    const QString base = QFileInfo(plain).absolutePath() + "/PrevReflective(Scripted Flatbed)";
    touchPair(base);
    // A digit or "Hi" after the closing bracket marks the files to remove; the base name that ends
    // with the bracket must survive.
    touchPair(base + "3");
    touchPair(base + "Hi");
    area.storedPreviews().removeNumberedPreviewFiles();
    EXPECT_TRUE(pairExists(base));
    EXPECT_FALSE(QFile::exists(base + "3.psd"));
    EXPECT_FALSE(QFile::exists(base + "3.xml"));
    EXPECT_FALSE(QFile::exists(base + "Hi.psd"));
    removePair(base);

    // Without a preview path the folder would be the working folder, whose files are not ours.
    QTemporaryDir work;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    // The name ends in a digit and has both endings, so a search of the working folder for
    // numbered previews could take it for one.
    touchPair(work.filePath("Picture7"));
    options().setScanMode(0);
    ASSERT_TRUE(options().getPreviewFilePath(false).isEmpty());
    area.storedPreviews().removeNumberedPreviewFiles();
    EXPECT_TRUE(pairExists(work.filePath("Picture7")));
    options().setScanMode(EqvActionOriginal_reflective);
    // The working folder belongs to the whole process and is put back before the temporary folder
    // is deleted at the end of the test.
    QDir::setCurrent(previous);
}

TEST_F(PreviewAreaStoredPreview, aDyingAreaSavesItsMainAndHighResolutionPreviewsAfterOlderSaves)
{
    storePair(plain + "Hi", CqvRectD(0, 0, 1, 1), 100, 100.0);
    {
        CqvPreviewArea dying;
        openTheWholeInch(dying, EqvRows::Scanned);
        ASSERT_TRUE(dying.storedPreviews().loadStoredHiResPreview());
        // The area has the picture in memory by now. With the pair removed from disk, the one
        // found later can come from the destructor alone.
        removePair(plain + "Hi");
        // A large threaded save of the same name is still running: the destructor's own save
        // waits for it and lands last.
        auto large = NqvPreviewTest::strip(1200, 0, 900, -1, 1200.0);
        dying.storedPreviews().savePreviewBitmap(large.get(), plain, CqvRectD(0, 0, 1, 0.75),
            QRegion(0, 0, 1200, 900), QRegion(0, 0, 1200, 900), true, false);
    }
    ASSERT_TRUE(pairExists(plain));
    ASSERT_TRUE(pairExists(plain + "Hi"));
    QRect valid, exact;
    std::unique_ptr<CqvBitmapBase> main(
        area.storedPreviews().readStoredPreview(plain, CqvRectD(0, 0, 1, 1), 1e-5, valid, exact));
    ASSERT_TRUE(main);
    // The older save has 1200 by 900 pixels under the same name, so the size shows which of the
    // two was written last.
    EXPECT_EQ(main->getSize(), CqvSizeT<int>(kImage, kImage));
    std::unique_ptr<CqvBitmapBase> hiRes(
        area.storedPreviews().readStoredPreview(plain + "Hi", CqvRectD(0, 0, 1, 1), 1e-5, valid, exact));
    ASSERT_TRUE(hiRes);
    EXPECT_EQ(hiRes->getSize(), CqvSizeT<int>(100, 100));

    // A zoomed view without numbering keeps no main preview, the high-resolution one still.
    removePair(plain);
    removePair(plain + "Hi");
    storePair(plain + "Hi", CqvRectD(0, 0, 1, 1), 100, 100.0);
    {
        CqvPreviewArea dying;
        openTheWholeInch(dying, EqvRows::None);
        ASSERT_TRUE(dying.storedPreviews().loadStoredHiResPreview());
        removePair(plain + "Hi");
        // Zoomed as the last step, so that the destructor meets a zoomed view with numbering off,
        // the state in which the main preview is not stored.
        dying.zoom().changeVisibleAreaInches(CqvRectD(0.2, 0.2, 0.6, 0.6));
    }
    EXPECT_FALSE(QFile::exists(plain + ".psd"));
    EXPECT_FALSE(QFile::exists(zoomed + ".psd"));
    EXPECT_TRUE(pairExists(plain + "Hi"));
}

// On a multi-image scanner the dying area's picture is that of the current source: it is kept
// under that source's number, and the source stays current, so the scanner-wide pair never gets
// one source's picture.
TEST_F(PreviewAreaStoredPreview, aDyingAreaOfABatchSourceKeepsItsPreviewUnderTheSourcesNumber)
{
    for (int key = 0; key < 3; ++key)
        frameList().addScanPositionSource(key, namedFrame(QStringLiteral("P%1").arg(key)), nullptr, 0, false);
    frameList().setCurrentSource(1, true);
    options().setMultiImageScanner(true);
    {
        CqvPreviewArea dying;
        openTheWholeInch(dying, EqvRows::Scanned);
    }
    // Index 1 gives number 2. The check on the unnumbered file guards the other half: the
    // destructor must still know the current source when it picks the name.
    EXPECT_TRUE(pairExists(plain + "2"));
    EXPECT_FALSE(QFile::exists(plain + ".psd"));
    EXPECT_EQ(frameList().currentSourceIndex(), 1);
}

TEST_F(PreviewAreaStoredPreview, aDyingAreaWithoutBitmapsLeavesTheStoredPairsOfTheLastRun)
{
    // Stands for the pairs of an earlier run. An area that is destroyed before it loaded or
    // scanned has nothing better, so it must neither overwrite nor remove them.
    storePair(plain, CqvRectD(0, 0, 1, 1), 100, 100.0);
    storePair(plain + "Hi", CqvRectD(0, 0, 1, 1), 100, 100.0);
    { CqvPreviewArea dying; }
    EXPECT_TRUE(pairExists(plain));
    EXPECT_TRUE(pairExists(plain + "Hi"));
    // A white preview that received no rows keeps nothing either.
    {
        CqvPreviewArea dying;
        openTheWholeInch(dying, EqvRows::WhiteAndNone);
        // Makes sure that the area does hold a bitmap, so the destructor has to go by the received
        // rows and not by whether a bitmap exists.
        ASSERT_TRUE(dying.bitmaps().hasInBitmap());
    }
    EXPECT_TRUE(pairExists(plain));
}
