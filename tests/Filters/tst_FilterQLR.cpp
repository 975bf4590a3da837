/*
 * Runs the defect-removal filter on synthetic pictures whose defects are known pixel by pixel and
 * checks its parameters, output layout, mask, filled image, error weights and partial updates. A
 * run gets one input and four outputs in a fixed order: image, mask, detection and weights. In the
 * mask 2 stands for a defect and 9 for an excluded pixel, and the marking filter later reads that
 * same mask. Masks are found by name in a process-wide list, so each test that inserts one removes
 * it again. Mask positions are in inches, which makes the bitmap's resolution part of the test
 * data.
 */
#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterMarkErrors.h"
#include "Filters/qvFilterQLR.h"
#include "Masks/qvMaskBase.h"
#include "Masks/qvMaskDefectMarker.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"
#include "qvFilterTestPhases.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPoolThreads.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace NqvTestBitmaps;
using NqvTestPixels::F1;
using NqvTestPixels::G8;
using NqvTestPixels::RGB16;
using NqvTestPixels::RGBA8;

namespace {
// A rectangle in physical units (inches) as the user's mask.
class CqvRectMask : public CqvMaskBase
{
public:
    explicit CqvRectMask(const QRectF& rect) : mRect(rect) { }
    void addPoint(const QPointF&, bool) override { }
    bool contains(const QPointF& p) const override
    {
        // Left and top edges belong to the rectangle, right and bottom do not, so two adjoining
        // rectangles never share a point. Comparing with the inverted flag flips the answer: a
        // point inside an inverted mask is not contained.
        const bool inside = p.x() >= mRect.left() && p.x() < mRect.right() && p.y() >= mRect.top() && p.y() < mRect.bottom();
        return inside != isInverted();
    }
    CqvMaskBase* clone() const override { return new CqvRectMask(*this); }
    void draw(QPainter&, const QSize&, const QTransform&, double, bool) const override { }
    void translate(const QPointF& offset) override { mRect.translate(offset); }
    void unite(const CqvMaskBase&) override { }
    void intersect(const CqvMaskBase&) override { }
    void subtract(const CqvMaskBase&) override { }
    QPointF lastPoint() const override { return mRect.bottomRight(); }
    void writeXml(CqvXmlElement&) const override { }
    QRectF controlPointRect() const override { return mRect; }
    QRectF boundingRect() const override { return mRect; }
    std::vector<QRectF> subpathRects() const override { return {mRect}; }
    int maskType() const override { return mType; }
    int mType = EqvMaskType_Polygon;

private:
    QRectF mRect;
};

// A new filter for each call keeps one case from leaking into the next; what comes back is what
// the filter accepted, not what was passed in. Options and masks held in singletons still have an
// influence.
SqvQLRParameters parametersAfter(const CqvParameterSet& set)
{
    CqvFilterQLR filter("qvQLR_1", nullptr);
    filter.setParameter(set);
    SqvQLRParameters p;
    filter.getParameters(p);
    return p;
}

// The value goes in as text, so "50 " with its trailing blank has to be read as the number 50.
CqvParameterSet oneKey(const char* key, const char* value)
{
    CqvParameterSet set;
    set.setValue(key, value);
    return set;
}

// The four outputs the control creates from the filter's layout keys.
struct SqvQlrOutputs
{
    // The image takes the input's own pixel type, colour mode and size, while the other three have
    // fixed types: 8-bit gray, 16-bit RGB and one-channel float.
    template<class P>
    explicit SqvQlrOutputs(const CqvBitmapT<P>& input)
    {
        const int w = input.getWidth(), h = input.getHeight();
        image.reset(input.createEmptyCopy());
        image->createBitmap(CqvSizeT<int>(w, h), input.getColorMode(), 0);
        mask = makeBitmap<G8>(w, h, EqvColorMode_Gray);
        detection = makeBitmap<RGB16>(w, h, EqvColorMode_RGB);
        weights = makeBitmap<F1>(w, h, EqvColorMode_Gray);
    }
    // The order is the one the filter expects. The pointers stay owned by this struct, so the list
    // must not outlive it and has to be fetched again once an output is replaced.
    std::vector<CqvBitmapBase*> list() { return {image.get(), mask.get(), detection.get(), weights.get()}; }
    std::unique_ptr<CqvBitmapBase> image;
    std::unique_ptr<CqvBitmapT<G8>> mask;
    std::unique_ptr<CqvBitmapT<RGB16>> detection;
    std::unique_ptr<CqvBitmapT<F1>> weights;
};
} // namespace

TEST(FilterQLR, ParameterChecks)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    CqvLogCapture log;
    // The member pointer lets one loop check different fields. A null log text means that the log
    // is not looked at for that row.
    struct Case { const char* key; const char* value; int SqvQLRParameters::*field; int expected; const char* logged; };
    // A value out of range falls back to a fixed value and not to the nearest limit: defect size
    // 50 is kept but 51 becomes 3, and extension 5 becomes 0 although the interval ends at 4.
    const Case cases[] = {
        {"QLR_DefectSize", "51 ", &SqvQLRParameters::defectSize, 3, nullptr},
        {"QLR_DefectSize", "50 ", &SqvQLRParameters::defectSize, 50, nullptr},
        {"QLR_Detection", "21 ", &SqvQLRParameters::detection, 0, nullptr},
        {"QLR_Detection", "-1 ", &SqvQLRParameters::detection, 0, nullptr},
        {"QLR_Extension", "5 ", &SqvQLRParameters::extension, 0, "clipped the value extension from 5 to the interval of [0, 4]."},
        {"Descratch_CorrectionMethod", "3 ", &SqvQLRParameters::correctionMethod, 0, "has reset correction method to mark mode."},
        {"QLR_DefectManipulation", "-1 ", &SqvQLRParameters::defectManipulation, 1, nullptr},
        {"QLR_DefectManipulation", "0 ", &SqvQLRParameters::defectManipulation, 0, nullptr},
    };
    for (const Case& c : cases) {
        // Drops what earlier rows logged, so a match below can only come from this one.
        log.take();
        EXPECT_EQ(parametersAfter(oneKey(c.key, c.value)).*c.field, c.expected) << c.key << " " << c.value;
        if (c.logged) EXPECT_TRUE(log.text().contains(c.logged)) << c.key;
    }
    // The fallback for the defect type depends on this option: an invalid 3 becomes 2 in negative
    // mode and 1 in positive mode. A default-constructed parameter struct follows the option as
    // well.
    options.setPosNegMode(EqvActionPosNeg_Negative);
    EXPECT_EQ(parametersAfter(oneKey("QLR_DefectTypeQLR", "3 ")).defectType, 2);
    EXPECT_EQ(SqvQLRParameters().defectType, 2);
    options.setPosNegMode(EqvActionPosNeg_Positive);
    EXPECT_EQ(parametersAfter(oneKey("QLR_DefectTypeQLR", "3 ")).defectType, 1);

    // A set without keys of the filter changes nothing.
    CqvFilterQLR filter("qvQLR_1", nullptr);
    CqvParameterSet other;
    other.setValue("Gamma", "2 ");
    EXPECT_FALSE(filter.setParameterChangeDetect(other));
    // A scale factor of 0 is not taken.
    log.take();
    CqvParameterSet scale;
    scale.setValue("ScaleFactor", 0.0);
    EXPECT_FALSE(filter.setParameterChangeDetect(scale));
    EXPECT_EQ(filter.getScaleFactor(), 1.0);
    EXPECT_TRUE(log.text().contains("newScaleFactor is out of range"));
}

TEST(FilterQLR, MarkerIdsAndMasks)
{
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    masks.insertMask("MarkerMask_7", new CqvRectMask(QRectF(0, 0, 1, 1)));
    // The mask inserted above is called "MarkerMask_7", yet the shorter "Marker" is kept, so a
    // marker id need not be a mask's whole name. An id that matches nothing is emptied, with a
    // warning.
    EXPECT_EQ(parametersAfter(oneKey("Descratch_MarkerMaskID", "Marker")).markerMaskId.toQString(), "Marker");
    CqvLogCapture log;
    EXPECT_TRUE(parametersAfter(oneKey("Descratch_MarkerMaskID", "Nothing")).markerMaskId.toQString().isEmpty());
    EXPECT_TRUE(log.text().contains("Warning: CqvFilterQLR has reset its marker mask-ID.Nothing"));
    // A user mask takes the availability of dust removal masks.
    EXPECT_EQ(parametersAfter(oneKey("Descratch_MaskID", "MarkerMask_7")).maskId.toQString(), "MarkerMask_7");
    EXPECT_EQ(masks.getMask("MarkerMask_7")->getMaskAvailability(), 1);
    masks.removeMask("MarkerMask_7");
}

TEST(FilterQLR, KeysLayoutAndSetup)
{
    CqvFilterQLR filter("qvQLR_1", nullptr);
    CqvParameterSet before;
    filter.getParameter(before);
    EXPECT_EQ(before.size(), 15);
    // Three values are changed before the round trip, one of them a string id, so a key that is
    // not saved or loaded shows up as a difference from the defaults.
    SqvQLRParameters p;
    p.detection = 7;
    p.defectSize = 5;
    p.maskId = CqvQString("m");
    CqvParameterSet saved;
    p.saveToParameterSet(saved);
    SqvQLRParameters loaded;
    loaded.loadFromParameterSet(saved);
    EXPECT_TRUE(loaded.isEqual(p));

    auto input = makeBitmap<RGBA8>(12, 7, EqvColorMode_RGB);
    // The layout keys describe the outputs for this input, so they are read only after the setup
    // has seen it. Both vectors run in output order: the second entries, 1 and 1, belong to the
    // gray mask, the last ones, 7 and 1, to the float weights.
    ASSERT_TRUE(filter.setupForRun({input.get()}));
    CqvParameterSet layout;
    filter.getParameter(layout);
    std::vector<int> types, modes;
    layout.getValue("FilterNewPixelType", types);
    layout.getValue("FilterNewColorMode", modes);
    EXPECT_EQ(types, (std::vector<int> {0, 1, 4, 7}));
    EXPECT_EQ(modes, (std::vector<int> {3, 1, 3, 1}));
    // Without an input there is nothing to derive a layout from, and the setup reports failure.
    EXPECT_FALSE(filter.setupForRun({}));
    EXPECT_FALSE(filter.supportsStripProcessing());
    EXPECT_NE(filter.getInterface(), nullptr);

    // The filter list creates both filters by their type ids.
    std::unique_ptr<CqvFilterBase> created(
        CqvSingleton<CqvFilterList>::instance().createFilter(EqvFilterTypeId_QLR, "qvQLR_1", nullptr));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->typeIdToText(), "qlr1");
    std::unique_ptr<CqvFilterBase> marker(CqvSingleton<CqvFilterList>::instance().createFilter(
        EqvFilterTypeId_MarkErrors, "qvMarkErrorsQLR_1", nullptr));
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->typeIdToText(), "err0");
}

TEST(FilterQLR, DerivedRunValues)
{
    struct Case { int defectSize; int n; };
    // The limit grows more slowly than the defect size. The size 3 used by the dust test gives 2,
    // so specks of one or two pixels are to be left alone there.
    const Case cases[] = {{1, 1}, {3, 2}, {5, 3}, {10, 5}, {30, 13}};
    for (const Case& c : cases) EXPECT_EQ(CqvFilterQLR::smallDefectLimit(c.defectSize), c.n) << c.defectSize;
    // A marker rectangle in inches on a 2 x 1 inch picture of 200 x 100 pixels.
    const CqvRectT<int> r = CqvFilterQLR::markerRegion(QRectF(0.5, 0.2, 0.5, 0.5), QPointF(0.0, 0.0),
        QSizeF(2.0, 1.0), 200, 100);
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 100);
    EXPECT_EQ(r.bottom, 70);
    // This rectangle spans -1 to 8 inches. It is cut to the picture, with right and bottom ending
    // on the last pixel index, 199 and 99, and not on the width and height.
    const CqvRectT<int> outside = CqvFilterQLR::markerRegion(QRectF(-1, -1, 9, 9), QPointF(0.0, 0.0),
        QSizeF(2.0, 1.0), 200, 100);
    EXPECT_EQ(outside.left, 0);
    EXPECT_EQ(outside.right, 199);
    EXPECT_EQ(outside.bottom, 99);
}

namespace {
// A smooth 16-bit picture with specks of 1 to 9 pixels (dark and bright, each in its own cell
// of 12 x 12) and two thin scratches in a band of their own below.
struct SqvDustPicture
{
    static constexpr int width = 240;
    static constexpr int height = 224;
    std::unique_ptr<CqvBitmapT<RGB16>> clean;
    std::unique_ptr<CqvBitmapT<RGB16>> dusty;
    // 0 clean, else the size of the speck the pixel belongs to (scratches: 100).
    std::vector<int> speck;

    SqvDustPicture()
    {
        clean = makeBitmap<RGB16>(width, height, EqvColorMode_RGB);
        speck.assign(size_t(width * height), 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The base runs from 14000 to 26000 and the other two channels stay between 14100
                // and 24900. A change of 14000 either way therefore never reaches the clamp in
                // mark(), and every defect keeps its full contrast.
                const double base = 20000 + 6000 * std::sin(x / 23.0) * std::cos(y / 29.0);
                pixel(*clean, x, y) = pixelOf<RGB16>({base, base * 0.9 + 1500, base * 0.8 + 3000});
            }
        dusty.reset(static_cast<CqvBitmapT<RGB16>*>(clean->clone()));
        int index = 0;
        for (int cy = 0; cy < 16 && index < 160; ++cy)
            for (int cx = 0; cx < 20 && index < 160; ++cx, ++index) {
                // Sizes cycle through 1 to 9 while the sign alternates. As 9 is odd, each size
                // occurs both dark and bright: index 0 is a dark single pixel, index 9 a bright
                // one.
                const int size = 1 + index % 9;
                const double change = index % 2 ? 14000 : -14000;
                // A speck is filled in rows of three: size 5 gives one full row and two pixels of
                // the next. Starting at offset 4 in its cell leaves at least 9 clean pixels to the
                // next speck in the row.
                for (int k = 0; k < size; ++k) mark(cx * 12 + 4 + k % 3, cy * 12 + 4 + k / 3, change, size);
            }
        for (int x = 10; x < 230; ++x) mark(x, 202, -14000, 100);
        for (int x = 30; x < 200; ++x) mark(x, 212, 14000, 100);
    }

    // Changes the dusty picture and the truth map together, so the two cannot drift apart. The
    // position is not checked and must lie inside the picture; a second call on the same pixel
    // would add up.
    void mark(int x, int y, double change, int size)
    {
        const auto p = pixel(*dusty, x, y);
        for (int c = 0; c < 3; ++c) p[c] = quint16(std::clamp(double(p[c]) + change, 0.0, 65535.0));
        speck[size_t(y * width + x)] = size;
    }

    // Within `d` pixels of a speck or scratch.
    bool near(int x, int y, int d) const
    {
        for (int yy = std::max(0, y - d); yy <= std::min(height - 1, y + d); ++yy)
            for (int xx = std::max(0, x - d); xx <= std::min(width - 1, x + d); ++xx)
                if (speck[size_t(yy * width + xx)]) return true;
        return false;
    }
};

// Runs "qlr1" on the dusty picture (in the given depth) and judges the mask and the image.
template<class P>
void judgeDustRemoval(const SqvDustPicture& picture, const CqvBitmapT<P>& input, int correctionMethod, double scale)
{
    CqvFilterQLR filter("qvQLR_1", nullptr);
    CqvParameterSet set;
    set.setValue("QLR_DefectSize", 3);
    set.setValue("QLR_Detection", 10);
    set.setValue("QLR_DefectTypeQLR", 0);
    set.setValue("Descratch_CorrectionMethod", correctionMethod);
    set.setValue("Descratch_IsFullScreen", true);
    filter.setParameter(set);
    SqvQlrOutputs outputs(input);
    std::vector<CqvBitmapBase*> list = outputs.list();
    CqvBitmapBase* in = const_cast<CqvBitmapT<P>*>(&input);
    ASSERT_TRUE(runPhases(filter, in, list));
    const int n = CqvFilterQLR::smallDefectLimit(3);
    long bigSpeckPixels = 0, found = 0, clean = 0, falseDefects = 0, smallMarked = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const int size = picture.speck[size_t(y * picture.width + x)];
            const bool marked = pixel(*outputs.mask, x, y)[0] == 2;
            // Pixels fall into three groups: specks above the limit should be found, smaller ones
            // must be ignored, and a mark on a clean pixel counts as a false defect.
            if (size > n) {
                ++bigSpeckPixels;
                found += marked;
            } else if (size > 0) {
                smallMarked += marked;
            } else {
                ++clean;
                falseDefects += marked;
            }
        }
    // Keeps the percentage below from passing on next to nothing. The picture has 1129 such
    // pixels, 739 in specks of 3 to 9 and 390 in the scratches, so at least 1072 must be found.
    EXPECT_GT(bigSpeckPixels, 500);
    EXPECT_GE(found, bigSpeckPixels * 95 / 100);
    // One false defect per thousand clean pixels is allowed, which is 52 for the 52577 clean
    // pixels here.
    EXPECT_LE(falseDefects * 1000, clean);
    EXPECT_EQ(smallMarked, 0);
    const auto& out = static_cast<const CqvBitmapT<P>&>(*outputs.image);
    const double full = P::maxValue;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const int size = picture.speck[size_t(y * picture.width + x)];
            for (int c = 0; c < 3; ++c) {
                const double got = pixel(out, x, y)[c];
                // Exact equality is required in mark mode, further than 4 pixels from any speck,
                // and on specks too small to count. Clean pixels closer to a speck are not judged
                // when correcting, because a fill may spread into them.
                if (correctionMethod == 0 || !picture.near(x, y, 4) || (size > 0 && size <= n)) {
                    ASSERT_EQ(got, pixel(input, x, y)[c]) << x << "," << y;
                } else if (size > n) {
                    const double want = pixel(*picture.clean, x, y)[c] / scale;
                    // The tolerance is about 1311 in 16 bits. A defect left in place is off by
                    // 14000, so this demands a fill for every pixel of the larger specks, not just
                    // for the 95 percent counted above.
                    ASSERT_NEAR(got, want, 0.02 * full) << x << "," << y;
                }
            }
        }
    if (correctionMethod == 0) {
        // The kept map is the mask, and the marking filter paints exactly its defects.
        ASSERT_TRUE(filter.getResultBitmap());
        EXPECT_EQ(filter.getResultBitmap()->getMD5Hash(), outputs.mask->getMD5Hash());
        CqvSingleton<CqvFilterOptions>::instance().setQLR_MarkColor(quint32(qRgb(10, 200, 30)));
        CqvFilterMarkErrors marker("qvMarkErrorsQLR_1", nullptr);
        ASSERT_TRUE(marker.setupForRun({outputs.image.get(), outputs.mask.get()}));
        EXPECT_TRUE(marker.isMarkingQLR());
        const bool wide = P::maxValue == 65535;
        std::unique_ptr<CqvBitmapBase> marked;
        // The marking output has the same depth as the judged image, so unmarked pixels can be
        // compared without rounding.
        if (wide)
            marked = makeBitmap<RGB16>(picture.width, picture.height, EqvColorMode_RGB);
        else
            marked = makeBitmap<RGBA8>(picture.width, picture.height, EqvColorMode_RGB);
        std::vector<CqvBitmapBase*> markOut {marked.get()};
        const std::vector<CqvBitmapBase*> markIn {outputs.image.get(), outputs.mask.get()};
        ASSERT_TRUE(marker.executePre(markIn, markOut));
        ASSERT_TRUE(marker.executeMain(markIn, markOut));
        // The colour option has 8 bits per channel, and its red of 10 becomes 10 * 257 = 2570 in a
        // 16-bit picture. In the 8-bit case the pixel read back in the 16-bit range is divided by
        // 257 instead.
        const int scaleUp = wide ? 257 : 1;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                CqvPixelT<unsigned short, 3, 65535> got;
                marked->getPixel(CqvPointT<int>(x, y), got);
                const bool defect = pixel(*outputs.mask, x, y)[0] == 2;
                const int r = defect ? 10 * scaleUp : pixel(out, x, y)[0];
                ASSERT_EQ(got[0] / (wide ? 1 : 257), r) << x << "," << y;
            }
    }
}
} // namespace

TEST(FilterQLR, KnownDustIsFoundAndFilled)
{
    const SqvDustPicture picture;
    judgeDustRemoval(picture, *picture.dusty, 2, 1.0);
    judgeDustRemoval(picture, *picture.dusty, 0, 1.0);
    // The same on an 8-bit copy.
    auto eight = makeBitmap<RGBA8>(picture.width, picture.height, EqvColorMode_RGB);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            for (int c = 0; c < 3; ++c) pixel(*eight, x, y)[c] = quint8(pixel(*picture.dusty, x, y)[c] / 257);
    judgeDustRemoval(picture, *eight, 2, 257.0);
    judgeDustRemoval(picture, *eight, 0, 257.0);
}

TEST(FilterQLR, OneAndSixteenPoolThreadsGiveTheSameBytes)
{
    const SqvDustPicture picture;
    QString maskHash[2], imageHash[2];
    const int threads[2] = {1, 16};
    for (int i = 0; i < 2; ++i) {
        SqvPoolThreads pool(threads[i]);
        // Each pass uses its own filter and outputs, so only the number of threads differs.
        // Identical hashes rule out results that depend on how the work is split or on the order
        // in which parts finish.
        CqvFilterQLR filter("qvQLR_1", nullptr);
        CqvParameterSet set;
        set.setValue("QLR_Detection", 10);
        set.setValue("QLR_DefectTypeQLR", 0);
        set.setValue("Descratch_CorrectionMethod", 2);
        filter.setParameter(set);
        SqvQlrOutputs outputs(*picture.dusty);
        std::vector<CqvBitmapBase*> list = outputs.list();
        ASSERT_TRUE(runPhases(filter, picture.dusty.get(), list));
        maskHash[i] = outputs.mask->getMD5Hash();
        imageHash[i] = outputs.image->getMD5Hash();
    }
    EXPECT_EQ(maskHash[0], maskHash[1]);
    EXPECT_EQ(imageHash[0], imageHash[1]);
}

TEST(FilterQLR, RunEdges)
{
    const SqvDustPicture picture;
    // Off: the image is copied and the other outputs stay untouched.
    {
        CqvFilterQLR filter("qvQLR_1", nullptr);
        filter.setParameter(oneKey("Descratch_UseQLR", "FALSE "));
        SqvQlrOutputs outputs(*picture.dusty);
        // A planted value shows whether the mask is written at all; in an all-zero mask, writing
        // zeros would go unnoticed.
        pixel(*outputs.mask, 3, 3)[0] = 77;
        std::vector<CqvBitmapBase*> list = outputs.list();
        ASSERT_TRUE(runPhases(filter, picture.dusty.get(), list));
        EXPECT_EQ(outputs.image->getMD5Hash(), picture.dusty->getMD5Hash());
        EXPECT_EQ(pixel(*outputs.mask, 3, 3)[0], 77);
        EXPECT_EQ(pixel(*outputs.weights, 3, 3)[0], 0.0f);
    }
    // At a preview scale of 0.5 the filter only copies; in post-processing it corrects.
    {
        CqvFilterQLR filter("qvQLR_1", nullptr);
        CqvParameterSet set;
        set.setValue("ScaleFactor", 0.5);
        filter.setParameter(set);
        SqvQlrOutputs outputs(*picture.dusty);
        std::vector<CqvBitmapBase*> list = outputs.list();
        ASSERT_TRUE(runPhases(filter, picture.dusty.get(), list));
        EXPECT_EQ(outputs.image->getMD5Hash(), picture.dusty->getMD5Hash());
        // The scale of 0.5 stays in the set, so the correction seen in the second run comes from
        // the post-processing flag together with the two detection keys.
        set.setValue("PostProcessingMode", true);
        set.setValue("QLR_Detection", 10);
        set.setValue("QLR_DefectTypeQLR", 0);
        filter.setParameter(set);
        list = outputs.list();
        ASSERT_TRUE(runPhases(filter, picture.dusty.get(), list));
        EXPECT_NE(outputs.image->getMD5Hash(), picture.dusty->getMD5Hash());
        EXPECT_FALSE(filter.getResultBitmap()) << "no kept map outside mark mode";
    }
    // Neutral weights; a mask wholly outside the picture leaves the mask untouched.
    {
        CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
        masks.insertMask("far", new CqvRectMask(QRectF(50, 50, 1, 1)));
        // At 100 pixels per inch the picture measures 2.4 x 2.24 inches, so a mask starting at 50
        // inches cannot touch it.
        picture.dusty->setResolution(qMakePair(100.0, 100.0));
        CqvFilterQLR filter("qvQLR_1", nullptr);
        filter.setParameter(oneKey("Descratch_MaskID", "far"));
        SqvQlrOutputs outputs(*picture.dusty);
        std::vector<CqvBitmapBase*> list = outputs.list();
        QSignalSpy progress(&filter, &CqvFilterBase::signalFilterProgressUpdate);
        ASSERT_TRUE(runPhases(filter, picture.dusty.get(), list));
        ASSERT_FALSE(progress.isEmpty());
        // An empty work area still has to report completion, and the weights are still filled with
        // the neutral 128/255, although the mask is not touched.
        EXPECT_EQ(progress.last().at(0).toInt(), 100);
        EXPECT_EQ(pixel(*outputs.weights, 5, 5)[0], 128.0f / 255.0f);
        EXPECT_EQ(outputs.mask->getMD5Hash(), makeBitmap<G8>(picture.width, picture.height, EqvColorMode_Gray)->getMD5Hash());
        // An inverted mask covering the left half: the whole picture is worked on and the
        // left half (outside the inverted mask) is excluded with 9.
        masks.insertMask("half", new CqvRectMask(QRectF(0, 0, 1.2, 3)));
        masks.getMask("half")->toggleInverted();
        CqvParameterSet set = oneKey("Descratch_MaskID", "half");
        set.setValue("QLR_Detection", 10);
        set.setValue("QLR_DefectTypeQLR", 0);
        filter.setParameter(set);
        list = outputs.list();
        ASSERT_TRUE(runPhases(filter, picture.dusty.get(), list));
        EXPECT_EQ(pixel(*outputs.mask, 10, 10)[0], 9);
        bool rightHasDefects = false;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 130; x < picture.width; ++x) rightHasDefects |= pixel(*outputs.mask, x, y)[0] == 2;
        EXPECT_TRUE(rightHasDefects);
        // The block below works on the same picture, so both masks and the resolution are put back
        // first.
        masks.removeMask("far");
        masks.removeMask("half");
        picture.dusty->setResolution(qMakePair(72.0, 72.0));
    }
    // A cancelled mark run keeps the previous map and stays changed.
    {
        std::atomic<bool> cancel {false};
        // The filter is given the flag's address, so setting it later reaches a filter that
        // already exists. The flag is declared first and thus outlives the filter.
        CqvFilterQLR filter("qvQLR_1", &cancel);
        CqvParameterSet set;
        set.setValue("QLR_Detection", 10);
        set.setValue("QLR_DefectTypeQLR", 0);
        filter.setParameter(set);
        SqvQlrOutputs outputs(*picture.dusty);
        std::vector<CqvBitmapBase*> list = outputs.list();
        ASSERT_TRUE(runPhases(filter, picture.dusty.get(), list));
        // Holding a reference keeps the first map alive, so a new map cannot turn up at the same
        // address and pass the pointer comparison below.
        const QSharedPointer<CqvBitmapBase> first = filter.getResultBitmap();
        ASSERT_TRUE(first);
        EXPECT_FALSE(filter.isChanged());
        cancel = true;
        const std::vector<CqvBitmapBase*> inputs {picture.dusty.get()};
        // The steps are called one by one with the flag already set. Both still return true:
        // cancelling is not a failure, and it shows only in the old map being kept and the filter
        // counting as changed.
        ASSERT_TRUE(filter.setupForRun(inputs));
        ASSERT_TRUE(filter.executePostFull(inputs, list));
        EXPECT_EQ(filter.getResultBitmap().data(), first.data());
        EXPECT_TRUE(filter.isChanged());
    }
}

namespace {
// A marker over 24 x 2.24 inches (10000 x 933 pixels) with one stroke of 0.91 inch width down
// the image's left inch, at 100 units per inch.
CqvMaskDefectMarker* leftInchMarker()
{
    auto* marker = new CqvMaskDefectMarker(QStringLiteral("qvQLR_1"), QStringLiteral("marker_strokes"),
        QSizeF(24.0, 2.24), 1.0f, 100.0f, 45, 10, false);
    // The first point starts the stroke and the second extends it straight down at x = 0.5. With a
    // width of 0.91 it covers x from 0.045 to 0.955 inches, inside the left inch.
    marker->addPoint(QPointF(0.5, 0.5), true);
    marker->addPoint(QPointF(0.5, 1.74), false);
    // The image only gives the painter something to draw on and is thrown away. It is declared
    // before the painter, because a painter has to end before its device is destroyed.
    QImage screen(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&screen);
    marker->draw(painter, screen.size(), QTransform(), 3.0, false);
    marker->close();
    return marker;
}
} // namespace

// The error weights come from the marker: neutral where it is untouched, raised under the
// stroke; a marker that does not match the weights' size gives neutral weights.
TEST(FilterQLR, ErrorWeightsComeFromTheDefectMarker)
{
    const SqvDustPicture picture;
    std::unique_ptr<CqvBitmapT<RGB16>> image(static_cast<CqvBitmapT<RGB16>*>(picture.clean->clone()));
    // At 100 pixels per inch the 224 lines make 2.24 inches, the height of the marker, so pixel 50
    // lies at 0.5 inch on both scales.
    image->setResolution(qMakePair(100.0, 100.0));
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    masks.insertMask("marker_strokes", leftInchMarker());
    CqvParameterSet set = oneKey("Descratch_MarkerMaskID", "marker_strokes");
    set.setValue("QLR_Detection", 10);
    {
        CqvFilterQLR filter("qvQLR_1", nullptr);
        filter.setParameter(set);
        SqvQlrOutputs outputs(*image);
        std::vector<CqvBitmapBase*> list = outputs.list();
        const std::vector<CqvBitmapBase*> inputs {image.get()};
        ASSERT_TRUE(filter.setupForRun(inputs));
        // The weights are ready after this phase, so the main and post phases are not needed here.
        ASSERT_TRUE(filter.executePre(inputs, list));
        // This pixel is at 0.5 x 1.0 inch, on the middle of the stroke, and gets 100 steps above
        // the neutral 128. The next one is at 1.5 inches, right of the stroke. The third is at
        // 2.23 inches: half a stroke width past the last point at 1.74 reaches only 2.195.
        EXPECT_FLOAT_EQ(pixel(*outputs.weights, 50, 100)[0], 228.0f / 255.0f);
        EXPECT_FLOAT_EQ(pixel(*outputs.weights, 150, 100)[0], 128.0f / 255.0f);
        EXPECT_FLOAT_EQ(pixel(*outputs.weights, 50, 223)[0], 128.0f / 255.0f);
    }
    {
        CqvFilterQLR filter("qvQLR_1", nullptr);
        filter.setParameter(set);
        SqvQlrOutputs outputs(*image);
        // Half the picture's size on each side. The replacement has to come before list(), or the
        // list would hold a pointer to the deleted bitmap.
        outputs.weights = makeBitmap<F1>(120, 112, EqvColorMode_Gray);
        std::vector<CqvBitmapBase*> list = outputs.list();
        const std::vector<CqvBitmapBase*> inputs {image.get()};
        CqvLogCapture log;
        ASSERT_TRUE(filter.setupForRun(inputs));
        ASSERT_TRUE(filter.executePre(inputs, list));
        EXPECT_TRUE(log.lines().contains(
            "qvDebug: CqvFilterQLR::executePre() error-weights with incompatible sizes to input-bitmap."));
        // The sampled points include x = 24, y = 50, which would lie under the stroke if the
        // marker were scaled to the weights. Its neutral value shows that the marker is ignored as
        // a whole.
        for (int y = 0; y < 112; y += 5)
            for (int x = 0; x < 120; x += 3) ASSERT_FLOAT_EQ(pixel(*outputs.weights, x, y)[0], 128.0f / 255.0f);
    }
    masks.removeMask("marker_strokes");
}

TEST(FilterQLR, MarkerStrokeRecomputesOnlyTheMarkersColumns)
{
    // A clean picture at 100 dpi, then two new specks: one under the marker (left inch), one
    // right of it. A marker-only update finds the left one only; once the mask has changed
    // since the last run, the whole picture is recomputed.
    const SqvDustPicture picture;
    std::unique_ptr<CqvBitmapT<RGB16>> image(static_cast<CqvBitmapT<RGB16>*>(picture.clean->clone()));
    image->setResolution(qMakePair(100.0, 100.0));
    auto* marker = leftInchMarker();
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    masks.insertMask("marker_strokes", marker);
    CqvFilterQLR filter("qvQLR_1", nullptr);
    CqvParameterSet set = oneKey("Descratch_MarkerMaskID", "marker_strokes");
    set.setValue("QLR_Detection", 10);
    set.setValue("QLR_DefectTypeQLR", 0);
    filter.setParameter(set);
    // All three runs write to the same outputs, because a partial update keeps the part of the
    // mask it does not recompute.
    SqvQlrOutputs outputs(*image);
    std::vector<CqvBitmapBase*> list = outputs.list();
    ASSERT_TRUE(runPhases(filter, image.get(), list));
    const QString emptyHash = outputs.mask->getMD5Hash();
    // The filter remembers the hash of the mask it wrote. A later marker-only update depends on it
    // to tell whether the mask is still the one from the last run.
    EXPECT_EQ(filter.getErrorMaskHash(), emptyHash);
    // Two equal 3 x 3 specks, at 0.4 and at 2.0 inches. Their 60000 stands far above the 26000 the
    // picture reaches at most, so only their position can explain a difference in the result.
    for (int k = 0; k < 9; ++k) {
        pixel(*image, 40 + k % 3, 60 + k / 3) = pixelOf<RGB16>({60000, 60000, 60000});
        pixel(*image, 200 + k % 3, 60 + k / 3) = pixelOf<RGB16>({60000, 60000, 60000});
    }
    // The request also marks the filter as changed, though no parameter differs. It is made anew
    // before the next run too.
    filter.setMarkerUpdateOnly(true);
    EXPECT_TRUE(filter.isChanged());
    ASSERT_TRUE(runPhases(filter, image.get(), list));
    EXPECT_EQ(pixel(*outputs.mask, 41, 61)[0], 2);
    // The zero does not mean that the speck was judged clean: its columns were not recomputed and
    // still hold the result of the first run.
    EXPECT_EQ(pixel(*outputs.mask, 201, 61)[0], 0);
    // The mask changed since the last run (here by hand): the update falls back to the whole.
    pixel(*outputs.mask, 0, 0)[0] = 5;
    filter.setMarkerUpdateOnly(true);
    ASSERT_TRUE(runPhases(filter, image.get(), list));
    // The pixel set to 5 gives the mask another hash than the remembered one, so the second
    // request is not limited to the marker's columns and the right speck appears as well.
    EXPECT_EQ(pixel(*outputs.mask, 201, 61)[0], 2);
    masks.removeMask("marker_strokes");
}
