#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <gtest/gtest.h>

#include <QtCore/QObject>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>

#include <atomic>
#include <memory>

using namespace NqvTestPixels;
using NqvTestBitmaps::pixel;

namespace {
template<class P>
P makePixel(int value)
{
    P p {};
    for (int c = 0; c < P::channels; ++c) p[c] = typename P::SampleType(value + c);
    return p;
}

// Every stored pixel gets a value from its position, so that any misplaced row or column shows.
template<class P>
void paintStoredArea(CqvBitmapT<P>& bitmap)
{
    for (int y = -qvBitmapBorder; y < bitmap.getHeight() + qvBitmapBorder; ++y) {
        CqvSmartPixelPointer<P> row = bitmap.getLine(y);
        for (int x = 0; x < bitmap.getWidth() + 2 * qvBitmapBorder; ++x)
            row[x] = makePixel<P>((y + 23) * 7 + x);
    }
}

template<class P>
bool rowEquals(const CqvBitmapT<P>& a, int ya, const CqvBitmapT<P>& b, int yb, int fromX, int toX)
{
    for (int x = fromX; x < toX; ++x)
        if (pixel(a, x, ya) != pixel(b, x, yb)) return false;
    return true;
}

template<class P>
bool rowIsZero(const CqvBitmapT<P>& a, int y)
{
    for (int x = -qvBitmapBorder; x < a.getWidth() + qvBitmapBorder; ++x)
        if (pixel(a, x, y) != P {}) return false;
    return true;
}

using Bitmap8 = CqvBitmapT<G8>;
using Bitmap16 = CqvBitmapT<RGB16>;

std::unique_ptr<Bitmap8> paintedGray8(int width, int height)
{
    auto bitmap = std::make_unique<Bitmap8>();
    EXPECT_TRUE(bitmap->createBitmap({width, height}, EqvColorMode_Gray, 0));
    paintStoredArea(*bitmap);
    return bitmap;
}
} // namespace

// ---- every pixel type: construction, storage, copy, destruction ----

template<class P>
class BitmapTypedTest : public ::testing::Test
{ };

#define QV_TYPE_ENTRY(T, N, M) CqvPixelT<T, N, M>,
using AllPixelTypes
    = ::testing::Types<QV_FOR_EACH_PIXEL_TYPE(QV_TYPE_ENTRY) CqvPixelT<unsigned char, 1, 255>>;
#undef QV_TYPE_ENTRY
TYPED_TEST_SUITE(BitmapTypedTest, AllPixelTypes);

TYPED_TEST(BitmapTypedTest, LifecycleOfEveryPixelType)
{
    using P = TypeParam;
    CqvBitmapT<P> empty;
    EXPECT_FALSE(empty.isLegal());
    EXPECT_FALSE(empty.isLinked());
    EXPECT_EQ(empty.getPixelTypeId(), P::pixelTypeId);
    EXPECT_EQ(empty.getBitsPerChannel(), P::bitsPerChannel);
    EXPECT_TRUE(empty.getLine(0).isNull());
    EXPECT_EQ(CqvBitmapT<P>::castFrom(static_cast<CqvBitmapBase*>(&empty)), &empty);

    // A 1 x 1 bitmap stores 47 x 47 pixels, all zero.
    CqvBitmapT<P> one;
    ASSERT_TRUE(one.createBitmap({1, 1}, EqvColorMode_Gray, 3));
    EXPECT_EQ(one.getMemoryManager()->getStoredSize(), CqvSizeT<int>(47, 47));
    EXPECT_FALSE(one.getLine(-23).isNull());
    EXPECT_FALSE(one.getLine(23).isNull());
    EXPECT_TRUE(one.getLine(-24).isNull());
    EXPECT_TRUE(one.getLine(24).isNull());
    EXPECT_EQ(one.getLine(0).getLength(), 47);
    EXPECT_EQ(one.getFilterRadius(), 3);
    EXPECT_EQ(one.getChannelCount(), 1);
    for (int y = -23; y <= 23; ++y) EXPECT_TRUE(rowIsZero(one, y)) << y;

    // The copy has the image pixel and a zero border, whatever the source's border held.
    paintStoredArea(one);
    one.setResolutionUnchecked(qMakePair(0.5, 0.5));
    one.setGamma(1.8f);
    const CqvBitmapT<P> copy(one);
    ASSERT_TRUE(copy.isLegal());
    EXPECT_EQ(pixel(copy, 0, 0), pixel(one, 0, 0));
    EXPECT_EQ(pixel(copy, -1, 0), P {});
    EXPECT_TRUE(rowIsZero(copy, -1));
    EXPECT_EQ(copy.getFilterRadius(), 3);
    EXPECT_EQ(copy.getResolutionX(), 0.5); // copies keep a resolution below 1 as it is
    EXPECT_EQ(copy.getGamma(), 1.8f);
    EXPECT_EQ(copy.getBitsPerChannel(), P::bitsPerChannel);

    std::unique_ptr<CqvBitmapBase> cloned(one.clone());
    ASSERT_TRUE(cloned);
    EXPECT_EQ(cloned->getPixelTypeId(), P::pixelTypeId);
    EXPECT_EQ(pixel(*CqvBitmapT<P>::castFrom(cloned.get()), 0, 0), pixel(one, 0, 0));
    std::unique_ptr<CqvBitmapBase> emptyClone(empty.clone());
    ASSERT_TRUE(emptyClone);
    EXPECT_FALSE(emptyClone->isLegal());

    // createBitmap again with the same size and mode keeps the storage and zeroes everything.
    const auto manager = one.getMemoryManager().data();
    ASSERT_TRUE(one.createBitmap({1, 1}, EqvColorMode_Gray, 0));
    EXPECT_EQ(one.getMemoryManager().data(), manager);
    for (int y = -23; y <= 23; ++y) EXPECT_TRUE(rowIsZero(one, y)) << y;

    one.reset(false);
    EXPECT_FALSE(one.isLegal());
    EXPECT_EQ(one.getSize(), CqvSizeT<int>(0, 0));
    EXPECT_EQ(one.getBitsPerChannel(), P::bitsPerChannel);
}

TYPED_TEST(BitmapTypedTest, ColorModeFollowsTheChannelCount)
{
    using P = TypeParam;
    CqvBitmapT<P> bitmap;
    for (int mode = 0; mode < 8; ++mode) {
        bitmap.setColorMode(EqvColorMode_None);
        bitmap.setColorMode(EqvColorMode(mode));
        const bool fits = NqvColorMode::channelCount(mode) <= P::channels;
        EXPECT_EQ(bitmap.getColorMode(), fits ? mode : 0) << mode;
        EXPECT_EQ(bitmap.getChannelCount(), fits ? NqvColorMode::channelCount(mode) : 0) << mode;
    }
    bitmap.setColorMode(EqvColorMode(9)); // outside the table: ignored
    EXPECT_NE(bitmap.getColorMode(), 9);
}

// ---- the strip rule ----

TEST(BitmapRows, StripsCoverTheRowsOnce)
{
    EXPECT_EQ(rowsPerStrip(1, 8), 1);
    EXPECT_EQ(rowsPerStrip(17, 8), 3);
    EXPECT_EQ(rowsPerStrip(16, 8), 2);
    EXPECT_EQ(rowsPerStrip(0, 8), 0);
    const QList<QPair<int, int>> ten = rowStrips(0, 10, 4);
    const QList<QPair<int, int>> expected = {{0, 3}, {3, 6}, {6, 9}, {9, 10}};
    EXPECT_EQ(ten, expected);
    const QList<QPair<int, int>> seventeen = rowStrips(0, 17, 8);
    ASSERT_EQ(seventeen.size(), 6);
    EXPECT_EQ(seventeen.last(), qMakePair(15, 17));
    EXPECT_EQ(rowStrips(0, 1, 8), (QList<QPair<int, int>> {{0, 1}}));
    EXPECT_TRUE(rowStrips(0, 0, 8).isEmpty());
    EXPECT_EQ(rowStrips(-23, 77, 1), (QList<QPair<int, int>> {{-23, 77}}));
    // Large heights: every row exactly once.
    const QList<QPair<int, int>> large = rowStrips(0, 100001, 12);
    int next = 0;
    for (const auto& s : large) {
        EXPECT_EQ(s.first, next);
        next = s.second;
    }
    EXPECT_EQ(next, 100001);
    EXPECT_EQ(large.size(), 12);
}

// A pool held to one thread leaves every strip to the caller, in order; a larger pool spreads
// them, and a failing strip makes the whole run fail.
TEST(BitmapRows, StripsOfAOneThreadPoolRunOnTheCaller)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QList<QPair<int, int>> seen;
    bool allOnCaller = true;
    const QThread* caller = QThread::currentThread();
    forEachRowStrip(0, 100, [&](int first, int end) {
        allOnCaller = allOnCaller && QThread::currentThread() == caller;
        seen.append(qMakePair(first, end));
    });
    pool->setMaxThreadCount(threads);
    EXPECT_TRUE(allOnCaller);
    EXPECT_EQ(seen, rowStrips(0, 100));

    std::atomic<int> rows {0};
    EXPECT_FALSE(forEachRowStripUntilFailure(0, 100, [&](int first, int end) {
        rows += end - first;
        return first != 0;
    }));
    EXPECT_TRUE(forEachRowStripUntilFailure(0, 100, [&](int, int) { return true; }));
}

// ---- storage, radius and allocation ----

TEST(BitmapT, CreateBitmapRefusals)
{
    Bitmap8 bitmap;
    CqvProfileBase profile;
    profile.setFile("file:/tmp/scanner.icc");
    bitmap.setProfile(profile);
    bitmap.setGamma(2.2f);
    bitmap.setResolution(qMakePair(300.0, 300.0));
    CqvExif exif;
    exif.setTagEntry(282, SqvExifEntry(7, 1, "x"));
    bitmap.setExif(exif);
    // A radius above 23 (or negative) is refused, also on the reuse path, and the metadata stay.
    for (int radius : {24, -1}) {
        ASSERT_TRUE(bitmap.createBitmap({4, 4}, EqvColorMode_Gray, 0));
        EXPECT_FALSE(bitmap.createBitmap({4, 4}, EqvColorMode_Gray, radius)) << radius;
        EXPECT_FALSE(bitmap.isLegal());
        EXPECT_EQ(bitmap.getProfile().getFilePath(), "file:/tmp/scanner.icc");
        EXPECT_EQ(bitmap.getGamma(), 2.2f);
        EXPECT_EQ(bitmap.getResolutionX(), 300.0);
        EXPECT_TRUE(bitmap.headRef().getExif().hasTag(282));
        EXPECT_FALSE(bitmap.createBitmap({5, 4}, EqvColorMode_Gray, radius));
    }
    EXPECT_FALSE(bitmap.createBitmap({0, 4}, EqvColorMode_Gray, 0));
    EXPECT_FALSE(bitmap.createBitmap({4, -1}, EqvColorMode_Gray, 0));
    EXPECT_FALSE(bitmap.createBitmap({4, 4}, EqvColorMode(8), 0));
    // The mode is stored as given, even one with more channels than the type.
    ASSERT_TRUE(bitmap.createBitmap({4, 4}, EqvColorMode_RGB, 0));
    EXPECT_EQ(bitmap.getColorMode(), EqvColorMode_RGB);
    EXPECT_EQ(bitmap.getChannelCount(), 3);
    // Another mode at the same size means new storage. The old store is held here, so that the
    // allocator cannot hand its address to the new one.
    const auto before = bitmap.getMemoryManager();
    ASSERT_TRUE(bitmap.createBitmap({4, 4}, EqvColorMode_Gray, 0));
    EXPECT_NE(bitmap.getMemoryManager().data(), before.data());
}

TEST(BitmapT, StorageBeyondTheManagersIsRefused)
{
    // The border would push the stored width past what the managers address: refused with the
    // allocation message, the requested size kept in the header, no storage.
    Bitmap8 bitmap;
    EXPECT_FALSE(bitmap.createBitmap({INT_MAX - 10, 1}, EqvColorMode_Gray, 0));
    EXPECT_FALSE(bitmap.isLegal());
    EXPECT_EQ(bitmap.getWidth(), INT_MAX - 10);
    EXPECT_EQ(bitmap.getColorMode(), EqvColorMode_None);
}

// Sizes near INT_MAX with a wide pixel: the byte count of the refusal message goes past 64
// bits and must neither overflow (undefined behaviour) nor show a wrapped number.
TEST(BitmapT, RefusalOfAHugeSizeCountsItsBytesWithoutOverflow)
{
    CqvLogCapture log;
    CqvBitmapT<RGBA16> bitmap;
    EXPECT_FALSE(bitmap.createBitmap({INT_MAX - 100, INT_MAX - 100}, EqvColorMode_RGBIR, 0));
    EXPECT_FALSE(bitmap.isLegal());
    EXPECT_TRUE(log.lines().contains(
        "qvDebug: CqvBitmapT<>::createBitmap : Error: Could not allocate enough memory (2147483647 MB)!"))
        << log.text().toStdString();
}

TEST(BitmapT, FilterRadiusAndGammaSetters)
{
    Bitmap8 bitmap;
    bitmap.setFilterRadius(23);
    EXPECT_EQ(bitmap.getFilterRadius(), 23);
    bitmap.setFilterRadius(24);
    bitmap.setFilterRadius(-1);
    EXPECT_EQ(bitmap.getFilterRadius(), 23);
    bitmap.setGamma(-1.0f);
    EXPECT_EQ(bitmap.getGamma(), 0.0f);
    bitmap.setGamma(std::nanf(""));
    EXPECT_EQ(bitmap.getGamma(), 0.0f);
    bitmap.setGamma(0.0f);
    EXPECT_EQ(bitmap.getGamma(), 0.0f);
}

TEST(BitmapT, CopyKeepsHeaderAndResolution)
{
    auto source = paintedGray8(5, 4);
    source->setResolutionUnchecked(qMakePair(300.0, 600.0));
    source->setOrigin(qMakePair(1.0, 2.0));
    source->setHeadCode(9);
    source->setHeadMarker(true);
    source->setLegalRectBottom(2);
    CqvParameterSet set;
    set.setValue("IsHDR", QString("TRUE "));
    source->setParameterSet(set);
    CqvProfileBase profile;
    profile.setFile("file:/tmp/profile.icc");
    source->setProfile(profile);
    CqvIptc iptc;
    CqvParameterSet iptcSet;
    iptcSet.setValue("IPTCCity", QString("Kiel"));
    iptc.setFromParameterSet(iptcSet);
    source->setIptc(iptc);

    const Bitmap8 copy(*source);
    EXPECT_EQ(copy.getResolutionX(), 300.0);
    EXPECT_EQ(copy.getResolutionY(), 600.0);
    EXPECT_EQ(copy.getOrigin(), qMakePair(1.0, 2.0));
    EXPECT_EQ(copy.getHeadCode(), 9);
    EXPECT_TRUE(copy.getHeadMarker());
    EXPECT_EQ(copy.getLegalRectBottom(), 2);
    EXPECT_TRUE(copy.headRef().isHDR());
    EXPECT_EQ(copy.getProfile().getFilePath(), "file:/tmp/profile.icc");
    EXPECT_EQ(copy.headRef().getIptc().getText(602), "Kiel");
    for (int y = 0; y < 4; ++y) EXPECT_TRUE(rowEquals(copy, y, *source, y, 0, 5)) << y;

    const Bitmap8 emptyCopy {Bitmap8()};
    EXPECT_FALSE(emptyCopy.isLegal());
    EXPECT_EQ(emptyCopy.getSize(), CqvSizeT<int>(0, 0));
    EXPECT_EQ(emptyCopy.getResolutionX(), 0.0);
    EXPECT_EQ(emptyCopy.getGamma(), 0.0f);

    std::unique_ptr<CqvBitmapBase> shell(source->createEmptyCopy());
    EXPECT_FALSE(shell->isLegal());
    EXPECT_EQ(shell->getSize(), CqvSizeT<int>(0, 0));
    EXPECT_EQ(shell->getResolutionY(), 600.0);
    EXPECT_EQ(shell->getOrigin(), qMakePair(1.0, 2.0));
    EXPECT_TRUE(shell->headRef().isHDR());
    EXPECT_EQ(shell->getLegalRectBottom(), -1);
    EXPECT_EQ(shell->getHeadCode(), 0);
}

TEST(BitmapT, PhysicalRectangleInInchesAndMillimetres)
{
    struct Case
    {
        double resolutionX, resolutionY;
        CqvRectD inches;
    };
    // A 300 x 400 bitmap at (1, 2) inches; a negative resolution turns the corners round.
    const Case cases[] = {
        {100.0, 100.0, CqvRectD(1.0, 2.0, 4.0, 6.0)},
        {0.0, 100.0, CqvRectD(1.0, 2.0, 1.0, 2.0)},
        {-100.0, -200.0, CqvRectD(-2.0, 0.0, 1.0, 2.0)},
    };
    auto bitmap = paintedGray8(300, 400);
    bitmap->setOrigin(qMakePair(1.0, 2.0));
    for (const Case& c : cases) {
        bitmap->setResolutionUnchecked(qMakePair(c.resolutionX, c.resolutionY));
        const CqvRectD inches = bitmap->getPhysicalRect();
        const CqvRectD mm = bitmap->getPhysicalRectMM();
        EXPECT_DOUBLE_EQ(inches.left, c.inches.left) << c.resolutionX;
        EXPECT_DOUBLE_EQ(inches.top, c.inches.top) << c.resolutionX;
        EXPECT_DOUBLE_EQ(inches.right, c.inches.right) << c.resolutionX;
        EXPECT_DOUBLE_EQ(inches.bottom, c.inches.bottom) << c.resolutionX;
        EXPECT_DOUBLE_EQ(mm.left, c.inches.left * 25.4) << c.resolutionX;
        EXPECT_DOUBLE_EQ(mm.top, c.inches.top * 25.4) << c.resolutionX;
        EXPECT_DOUBLE_EQ(mm.right, c.inches.right * 25.4) << c.resolutionX;
        EXPECT_DOUBLE_EQ(mm.bottom, c.inches.bottom * 25.4) << c.resolutionX;
    }
}

// ---- assignment ----

TEST(BitmapT, AssignmentBetweenPlainBitmaps)
{
    auto source = paintedGray8(6, 5);
    source->setFilterRadius(4);
    source->setGamma(1.5f);
    source->setLegalRectBottom(3);

    // Another size: recreated with the source's mode, then the source's radius.
    Bitmap8 other;
    ASSERT_TRUE(other.createBitmap({2, 2}, EqvColorMode_Gray, 0));
    other = *source;
    EXPECT_EQ(other.getSize(), CqvSizeT<int>(6, 5));
    EXPECT_EQ(other.getFilterRadius(), 4);
    EXPECT_EQ(other.getGamma(), 1.5f);
    EXPECT_EQ(other.getLegalRectBottom(), 3);
    EXPECT_TRUE(rowIsZero(other, -1)); // fresh storage: border not copied
    for (int y = 0; y < 5; ++y) EXPECT_TRUE(rowEquals(other, y, *source, y, 0, 6));

    // The same size: storage kept, border untouched, the source's colour mode taken.
    auto target = paintedGray8(6, 5);
    target->setColorMode(EqvColorMode_None);
    const G8 border = pixel(*target, -1, -1);
    const auto* manager = target->getMemoryManager().data();
    *target = *source;
    EXPECT_EQ(target->getMemoryManager().data(), manager);
    EXPECT_EQ(pixel(*target, -1, -1), border);
    EXPECT_EQ(target->getColorMode(), EqvColorMode_Gray);
    for (int y = 0; y < 5; ++y) EXPECT_TRUE(rowEquals(*target, y, *source, y, 0, 6));

    // A source without storage: an equal-sized target is left alone, another size is emptied.
    Bitmap8 illegalSource;
    illegalSource.setGamma(3.0f);
    illegalSource.createBitmap({INT_MAX - 10, 1}, EqvColorMode_Gray, 0); // size recorded, no storage
    ASSERT_FALSE(illegalSource.isLegal());
    Bitmap8 sameSize;
    sameSize.setGamma(5.0f);
    sameSize.createBitmap({INT_MAX - 10, 1}, EqvColorMode_Gray, 0);
    sameSize = illegalSource;
    EXPECT_EQ(sameSize.getGamma(), 5.0f);
    EXPECT_EQ(sameSize.getWidth(), INT_MAX - 10);
    Bitmap8 emptied;
    ASSERT_TRUE(emptied.createBitmap({3, 3}, EqvColorMode_Gray, 0));
    emptied.setGamma(2.0f);
    emptied = illegalSource;
    EXPECT_FALSE(emptied.isLegal());
    EXPECT_EQ(emptied.getSize(), CqvSizeT<int>(0, 0));
    EXPECT_EQ(emptied.getGamma(), 0.0f);

    // Self-assignment changes nothing.
    *source = *source;
    EXPECT_EQ(pixel(*source, 2, 2), pixel(*paintedGray8(6, 5), 2, 2));
    EXPECT_EQ(source->getFilterRadius(), 4);
}

TEST(BitmapT, AssigningABandFromTheMiddleZeroesTheBorderRows)
{
    auto root = paintedGray8(8, 100);
    std::unique_ptr<CqvBitmapBase> band(root->getLinkedBlock({0, 40, 8, 60}));
    ASSERT_TRUE(band);
    auto* view = Bitmap8::castFrom(band.get());
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isLinked());
    EXPECT_EQ(view->getPixelTypeId(), qvPixelTypeIdGray8);
    EXPECT_EQ(view->getTotalLinkOffset(), 40);
    EXPECT_EQ(view->getRootBitmap(), root.get());

    auto target = paintedGray8(8, 20); // border rows non-zero before the assignment
    *target = *view;
    for (int y = 0; y < 20; ++y) EXPECT_TRUE(rowEquals(*target, y, *root, y + 40, -23, 31)) << y;
    for (int y = -23; y < 0; ++y) EXPECT_TRUE(rowIsZero(*target, y)) << y;
    for (int y = 20; y < 43; ++y) EXPECT_TRUE(rowIsZero(*target, y)) << y;

    // A band from the top brings the root's top border rows; the bottom ones are zeroed.
    std::unique_ptr<CqvBitmapBase> top(root->getLinkedBlock({0, 0, 8, 20}));
    auto topTarget = paintedGray8(8, 20);
    *topTarget = *Bitmap8::castFrom(top.get());
    for (int y = -23; y < 20; ++y) EXPECT_TRUE(rowEquals(*topTarget, y, *root, y, -23, 31)) << y;
    for (int y = 20; y < 43; ++y) EXPECT_TRUE(rowIsZero(*topTarget, y)) << y;

    // A band of another size: no pixels, but the metadata and radius come over.
    root->setFilterRadius(7);
    std::unique_ptr<CqvBitmapBase> narrow(root->getLinkedBlock({0, 10, 8, 15}));
    auto wrongSize = paintedGray8(8, 20);
    const G8 kept = pixel(*wrongSize, 3, 3);
    *wrongSize = *Bitmap8::castFrom(narrow.get());
    EXPECT_EQ(pixel(*wrongSize, 3, 3), kept);
    EXPECT_EQ(wrongSize->getFilterRadius(), 7);

    // A view of a view adds the offsets and finds the root.
    std::unique_ptr<CqvBitmapBase> inner(view->getLinkedBlock({0, 5, 8, 10}));
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->getTotalLinkOffset(), 45);
    EXPECT_EQ(inner->getRootBitmap(), root.get());
    EXPECT_TRUE(rowEquals(*Bitmap8::castFrom(inner.get()), 0, *root, 45, -23, 31));

    // The copy of a band is a plain bitmap of the band's rows.
    const Bitmap8 bandCopy(*view);
    EXPECT_FALSE(bandCopy.isLinked());
    EXPECT_EQ(bandCopy.getLinkOffset(), 0);
    EXPECT_EQ(bandCopy.getHeight(), 20);
    EXPECT_TRUE(rowEquals(bandCopy, 19, *root, 59, 0, 8));
}

TEST(BitmapT, LinkedBlockLimits)
{
    auto root = paintedGray8(8, 100);
    root->setLegalRectBottom(50);
    EXPECT_EQ(root->getLinkedBlock({1, 0, 8, 10}), nullptr); // not the full width
    EXPECT_EQ(root->getLinkedBlock({0, 100, 8, 100}), nullptr);
    EXPECT_EQ(root->getLinkedBlock({0, 10, 8, 101}), nullptr);
    EXPECT_EQ(root->getLinkedBlock({0, 10, 8, 9}), nullptr);
    std::unique_ptr<CqvBitmapBase> empty(root->getLinkedBlock({0, 10, 8, 10}));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getHeight(), 0);
    std::unique_ptr<CqvBitmapBase> band(root->getLinkedBlock({0, 40, 8, 60}));
    EXPECT_EQ(band->getLegalRectBottom(), 10);
    std::unique_ptr<CqvBitmapBase> below(root->getLinkedBlock({0, 60, 8, 70}));
    EXPECT_EQ(below->getLegalRectBottom(), 0);
    EXPECT_FALSE(band->createBitmap({8, 20}, EqvColorMode_Gray, 0));
    Bitmap8 noStorage;
    EXPECT_EQ(noStorage.getLinkedBlock({0, 0, 0, 0}), nullptr);
}

// A fill reaches every stored pixel, border rows and columns included, whether the bitmap is
// small enough for one thread or large enough for strips on the pool, with a value of one
// repeated byte or of several; a band of a large bitmap fills its own rows and the root rows
// that are its border, and no other.
TEST(BitmapT, FillReachesEveryStoredPixelOfSmallLargeAndBandedBitmaps)
{
    struct Case
    {
        int width;
        int height;
        RGB16 value;
    };
    const Case cases[] = {{5, 4, RGB16 {{0x0101, 0x0101, 0x0101}}}, {5, 4, RGB16 {{1, 2, 3}}},
        {600, 400, RGB16 {{0x0707, 0x0707, 0x0707}}}, {600, 400, RGB16 {{1, 2, 3}}}};
    for (const Case& c : cases) {
        Bitmap16 bitmap;
        ASSERT_TRUE(bitmap.createBitmap({c.width, c.height}, EqvColorMode_RGB, 0));
        paintStoredArea(bitmap);
        bitmap.fill(c.value);
        int wrong = 0;
        for (int y = -qvBitmapBorder; y < c.height + qvBitmapBorder; ++y)
            for (int x = -qvBitmapBorder; x < c.width + qvBitmapBorder; ++x) wrong += pixel(bitmap, x, y) != c.value;
        EXPECT_EQ(wrong, 0) << c.width << " x " << c.height << " with " << c.value[0];
    }

    Bitmap16 root;
    ASSERT_TRUE(root.createBitmap({600, 1200}, EqvColorMode_RGB, 0));
    paintStoredArea(root);
    std::unique_ptr<CqvBitmapBase> band(root.getLinkedBlock({0, 500, 600, 1100}));
    ASSERT_TRUE(band);
    const RGB16 value {{9, 8, 7}};
    Bitmap16::castFrom(band.get())->fill(value);
    int wrong = 0;
    for (int y = -qvBitmapBorder; y < 1200 + qvBitmapBorder; ++y) {
        const bool inBand = y >= 500 - qvBitmapBorder && y < 1100 + qvBitmapBorder;
        for (int x = -qvBitmapBorder; x < 600 + qvBitmapBorder; ++x) {
            const RGB16 expected = inBand ? value : makePixel<RGB16>((y + 23) * 7 + x + 23);
            wrong += pixel(root, x, y) != expected;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// ---- exchange, auxiliary object, dispatch ----

TEST(BitmapT, SwapDataExchangesContents)
{
    auto a = paintedGray8(3, 3);
    auto b = paintedGray8(5, 2);
    a->setGamma(1.0f);
    b->setGamma(2.0f);
    a->setFilterRadius(2);
    const auto* managerA = a->getMemoryManager().data();
    a->swapData(b.get());
    EXPECT_EQ(a->getSize(), CqvSizeT<int>(5, 2));
    EXPECT_EQ(b->getMemoryManager().data(), managerA);
    EXPECT_EQ(a->getGamma(), 2.0f);
    EXPECT_EQ(b->getFilterRadius(), 2);
    EXPECT_EQ(a->getPixelTypeId(), qvPixelTypeIdGray8);

    // Another pixel type: nothing happens.
    Bitmap16 other;
    ASSERT_TRUE(other.createBitmap({7, 7}, EqvColorMode_RGB, 0));
    a->swapData(&other);
    EXPECT_EQ(a->getSize(), CqvSizeT<int>(5, 2));
    EXPECT_EQ(other.getSize(), CqvSizeT<int>(7, 7));

    // A plain bitmap and a view: neither keeps a linked bitmap.
    auto root = paintedGray8(4, 10);
    std::unique_ptr<CqvBitmapBase> view(root->getLinkedBlock({0, 2, 4, 5}));
    auto plain = paintedGray8(4, 3);
    plain->swapData(view.get());
    EXPECT_EQ(plain->getLinkedBitmap(), nullptr);
    EXPECT_EQ(view->getLinkedBitmap(), nullptr);
}

// The floating-point types of maximum 255 and 65535 share one pixel-type id: the concrete type
// decides whether two of them trade contents.
TEST(BitmapT, SwapDataBetweenFloatTypes)
{
    CqvBitmapT<F1x255> one;
    ASSERT_TRUE(one.createBitmap({3, 2}, EqvColorMode_Gray, 1));
    CqvBitmapT<F4x65535> four;
    ASSERT_TRUE(four.createBitmap({6, 5}, EqvColorMode_RGBIR, 2));
    ASSERT_EQ(one.getPixelTypeId(), four.getPixelTypeId());
    const auto* oneMemory = one.getMemoryManager().data();
    one.swapData(&four);
    four.swapData(&one);
    EXPECT_EQ(one.getSize(), CqvSizeT<int>(3, 2));
    EXPECT_EQ(one.getMemoryManager().data(), oneMemory);
    EXPECT_EQ(four.getSize(), CqvSizeT<int>(6, 5));
    EXPECT_EQ(four.getColorMode(), EqvColorMode_RGBIR);

    CqvBitmapT<F3x65535> a, b;
    ASSERT_TRUE(a.createBitmap({4, 4}, EqvColorMode_RGB, 3));
    a.setGamma(1.8f);
    a.setResolutionX(300.0);
    ASSERT_TRUE(b.createBitmap({9, 1}, EqvColorMode_Lab, 0));
    b.getLineRef(0)[8][2] = 7.5f;
    const auto* memoryA = a.getMemoryManager().data();
    const auto* memoryB = b.getMemoryManager().data();
    a.swapData(&b);
    EXPECT_EQ(a.getSize(), CqvSizeT<int>(9, 1));
    EXPECT_EQ(a.getColorMode(), EqvColorMode_Lab);
    EXPECT_EQ(a.getFilterRadius(), 0);
    EXPECT_EQ(a.getMemoryManager().data(), memoryB);
    EXPECT_EQ(a.getLineRef(0)[8][2], 7.5f);
    EXPECT_EQ(b.getSize(), CqvSizeT<int>(4, 4));
    EXPECT_EQ(b.getFilterRadius(), 3);
    EXPECT_EQ(b.getMemoryManager().data(), memoryA);
    EXPECT_EQ(b.getGamma(), 1.8f);
    EXPECT_EQ(b.getResolutionX(), 300.0);
}

TEST(BitmapT, AuxiliaryObjectIsOwned)
{
    int destroyed = 0;
    auto watch = [&destroyed] {
        auto* object = new QObject;
        QObject::connect(object, &QObject::destroyed, [&destroyed] { ++destroyed; });
        return object;
    };
    Bitmap8 bitmap;
    bitmap.setAuxObject(watch());
    bitmap.setAuxObject(watch()); // the first one goes
    EXPECT_EQ(destroyed, 1);
    std::unique_ptr<QObject> taken(bitmap.takeAuxObject());
    EXPECT_EQ(bitmap.auxObject(), nullptr);
    taken.reset();
    EXPECT_EQ(destroyed, 2);
    bitmap.setAuxObject(watch());
    // The loader thread that allocates the bitmap it fills stays its owner.
    EXPECT_TRUE(bitmap.createBitmap(CqvSizeT<int>(4, 4), EqvColorMode_Gray, 0));
    EXPECT_TRUE(bitmap.createBitmap(CqvSizeT<int>(5, 4), EqvColorMode_Gray, 0));
    EXPECT_EQ(destroyed, 2);
    bitmap.reset(true);
    EXPECT_EQ(destroyed, 3);
    {
        Bitmap8 scoped;
        scoped.setAuxObject(watch());
    }
    EXPECT_EQ(destroyed, 4);
}

TEST(BitmapT, CreateByPixelTypeAndDispatch)
{
    std::unique_ptr<CqvBitmapBase> emptyGray16(createBitmapByPixelType(5, EqvColorMode_Gray, {0, 10}, 0));
    ASSERT_TRUE(emptyGray16);
    EXPECT_FALSE(emptyGray16->isLegal());
    EXPECT_EQ(emptyGray16->getPixelTypeId(), 5);
    EXPECT_EQ(createBitmapByPixelType(11, EqvColorMode_Gray, {4, 4}, 0), nullptr);
    EXPECT_EQ(createBitmapByPixelType(10, EqvColorMode_Gray, {4, 4}, 0), nullptr);
    EXPECT_EQ(createBitmapByPixelType(1, EqvColorMode_None, {4, 4}, 0), nullptr);
    EXPECT_EQ(createBitmapByPixelType(1, EqvColorMode_Gray, {4, 4}, 24), nullptr);
    EXPECT_EQ(createBitmapByPixelType(1, EqvColorMode_Gray, {-4, 4}, 0), nullptr);
    for (int id = 0; id < 10; ++id) {
        std::unique_ptr<CqvBitmapBase> bitmap(createBitmapByPixelType(id, EqvColorMode_Gray, {3, 4}, 2));
        ASSERT_TRUE(bitmap) << id;
        EXPECT_EQ(bitmap->getPixelTypeId(), id);
        EXPECT_TRUE(bitmap->isLegal());
        EXPECT_EQ(bitmap->getFilterRadius(), 2);
        const int channels
            = NqvBitmapDispatch::withTypedBitmap(static_cast<const CqvBitmapBase*>(bitmap.get()), -1,
                [](auto* typed) { return std::remove_pointer_t<decltype(typed)>::Pixel::channels; });
        EXPECT_GT(channels, 0) << id;
    }
    // Types without an id are found by trying the casts.
    CqvBitmapT<F3x65535> float3;
    const int bytes = NqvBitmapDispatch::withTypedBitmap(static_cast<CqvBitmapBase*>(&float3), -1,
        [](auto* typed) { return std::remove_pointer_t<decltype(typed)>::Pixel::bytesPerPixel; });
    EXPECT_EQ(bytes, 12);
    using Float4 = CqvBitmapT<F4x65535>;
    EXPECT_EQ(Float4::castFrom(static_cast<CqvBitmapBase*>(&float3)), nullptr);

    // The inputs of one type, in their order: null entries and other types are left out, a
    // band of that type is taken.
    Bitmap16 a, b;
    ASSERT_TRUE(a.createBitmap({2, 4}, EqvColorMode_RGB, 0));
    ASSERT_TRUE(b.createBitmap({2, 2}, EqvColorMode_RGB, 0));
    std::unique_ptr<CqvBitmapBase> band(a.getLinkedBlock({0, 1, 2, 3}));
    ASSERT_TRUE(band);
    const auto gray = paintedGray8(2, 2);
    const std::vector<const CqvBitmapBase*> inputs = {&b, nullptr, gray.get(), band.get(), &float3, &a};
    const std::vector<const Bitmap16*> collected = NqvBitmapDispatch::collectBitmapsOfType<RGB16>(inputs);
    EXPECT_EQ(collected, (std::vector<const Bitmap16*> {&b, Bitmap16::castFrom(band.get()), &a}));
    EXPECT_TRUE(NqvBitmapDispatch::collectBitmapsOfType<RGB16>({}).empty());
}

TEST(BitmapT, BaseAssignmentNeedsTheSamePixelType)
{
    auto gray = paintedGray8(4, 4);
    Bitmap16 rgb;
    ASSERT_TRUE(rgb.createBitmap({2, 2}, EqvColorMode_RGB, 0));
    CqvBitmapBase& base = rgb;
    base = *gray;
    EXPECT_EQ(rgb.getSize(), CqvSizeT<int>(2, 2));

    Bitmap8 target;
    static_cast<CqvBitmapBase&>(target) = static_cast<const CqvBitmapBase&>(*gray);
    EXPECT_EQ(target.getSize(), CqvSizeT<int>(4, 4));
    EXPECT_TRUE(rowEquals(target, 3, *gray, 3, 0, 4));

    // Two pixel types that share the id 10: nothing is copied.
    CqvBitmapT<F1x255> f255;
    CqvBitmapT<F1x65535> f65535;
    ASSERT_TRUE(f65535.createBitmap({3, 3}, EqvColorMode_Gray, 0));
    static_cast<CqvBitmapBase&>(f255) = static_cast<const CqvBitmapBase&>(f65535);
    EXPECT_FALSE(f255.isLegal());
    CqvBitmapT<F1x255> f255b;
    ASSERT_TRUE(f255b.createBitmap({3, 3}, EqvColorMode_Gray, 0));
    static_cast<CqvBitmapBase&>(f255) = static_cast<const CqvBitmapBase&>(f255b);
    EXPECT_TRUE(f255.isLegal());
}
