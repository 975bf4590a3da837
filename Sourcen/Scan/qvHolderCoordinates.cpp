/*
 * Fills and serves the per-type frame geometry of a film holder, chosen by a numeric scanner id,
 * and checks on a prescan whether a flatbed holder lies where it is expected. initFrameInfo passes
 * tables through setFrameInfo into four parallel arrays indexed by holder type, and the getters
 * read the slot that setHolderType selected. The constructor fills no frames, so initFrameInfo has
 * to run before the getters have any to report. The one-line virtuals are neutral answers for
 * derived classes to replace. The placement check works with its own fixed positions in inches and
 * does not look at the stored frames.
 */
#include "Scan/qvHolderCoordinates.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapBase.h"
#include "Scan/qvFrameFindingFunctions.h"
#include "Scan/qvHolderTables.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRectF>
#include <QtGui/QTransform>

#include <cmath>
#include <vector>

namespace {
using NqvHolderTables::cornerTable;
using NqvHolderTables::gridTable;

const CqvSizeT<int> kSlide35x23(35, 23);
const CqvSizeT<int> kSlide35x24(35, 24);
const CqvSizeT<int> kStrip36x24(36, 24);
// The height of 0 does not make the type count as absent: hasFramesOfType accepts a non-zero width
// or height.
const CqvSizeT<int> kSixCm(56, 0);
// With both sides 0 and no frames, hasFramesOfType reports the type as missing.
const CqvSizeT<int> kNone(0, 0);

// Qt finds a translation by context, source text and comment together, so changing any of the
// three at a call loses the existing translation.
QString trObject(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("QObject", text, comment);
}

bool scannerIdIn(int id, std::initializer_list<int> ids)
{
    for (int i : ids)
        if (i == id) return true;
    return false;
}
} // namespace

// Stores just the id. A virtual call to initFrameInfo from here would not reach a derived
// override, so filling the tables is a separate step.
CqvHolderCoordinates::CqvHolderCoordinates(int scannerId) : m_scannerId(scannerId) { }

CqvHolderCoordinates::~CqvHolderCoordinates() = default;

// Picks one branch by id, and each call in it fills the slot of one holder type. An id without a
// branch leaves all slots as they were.
void CqvHolderCoordinates::initFrameInfo()
{
    const int id = m_scannerId;
    // The table is usually a temporary of the calling expression. Its data pointer lasts until
    // that expression ends, so setFrameInfo has to copy the values and must not keep the pointer.
    auto set = [this](const std::vector<float>& table, const CqvSizeT<int>& nominal, bool mounted, bool strip,
                   int type) { setFrameInfo(table.data(), nominal, mounted, strip, type); };
    // Records a nominal size without frames and with both flags false; the null table is what
    // empties the list.
    auto setEmpty = [this](const CqvSizeT<int>& nominal, int type) {
        setFrameInfo(nullptr, nominal, false, false, type);
    };
    if (id == 5080) {
        set(cornerTable({{0, 0}, {0, 59}, {0, 119}, {0, 179}, {57, 0}, {57, 59}, {57, 119}, {57, 179}}, 50, 53),
            kSlide35x24, true, false, 0);
        set(cornerTable({{0, 0}, {37, 0}, {74, 0}}, 32, 235), kStrip36x24, false, true, 1);
        setEmpty(kNone, 3);
    } else if (id == 524638) {
        set(cornerTable({{5, 20.5f}, {5, 78}}, 30, 41), kSlide35x23, true, false, 0);
        set(cornerTable({{0, 0}}, 36.5f, 122), kStrip36x24, false, true, 1);
    } else if (id == 526688) {
        set(cornerTable({{12.7f, 22.7f}, {12.7f, 77.7f}, {12.7f, 132.7f}, {12.7f, 187.7f}}, 42, 42), kSlide35x23,
            true, false, 0);
        set(cornerTable({{0, 7}, {37, 7}}, 31, 231), kStrip36x24, false, true, 1);
        set(cornerTable({{3, 68}}, 61, 129), kSixCm, false, false, 2);
    } else if (scannerIdIn(id, {536288, 544288})) {
        set(gridTable({8, 66, 123, 180, 237}, {21, 86, 151, 236, 301, 366}, true, 44, 42), kSlide35x23, true,
            false, 0);
        set(cornerTable({{16, 12}, {16, 64}, {16, 116}, {16, 168}, {133, 12}, {133, 64}, {133, 116}, {133, 168},
                            {16, 226}, {16, 278}, {16, 330}, {16, 382}, {133, 226}, {133, 278}, {133, 330},
                            {133, 382}},
                117, 34),
            kStrip36x24, false, true, 1);
    } else if (id == 1384956) {
        set(gridTable({12, 81, 150}, {7, 75, 143, 211}, false, 42, 42), kSlide35x24, true, false, 0);
        set(cornerTable({{57, 11}, {118, 11}}, 29, 230), kStrip36x24, false, true, 1);
        set(cornerTable({{19, 17}, {19, 155}, {120, 17}, {120, 155}}, 66, 92), kSixCm, false, false, 2);
    } else if (scannerIdIn(id, {1386056, 4459460, 4459465})) {
        set(cornerTable({{0, 8}, {81, 8}, {161, 8}, {241, 8}}, 65, 65), kSlide35x24, true, false, 0);
        set(cornerTable({{33, 0}, {33, 46}}, 240, 35), kStrip36x24, false, true, 1);
        set(cornerTable({{39, 6}}, 244, 68), kSixCm, false, false, 2);
        set(cornerTable({{77, 15}}, 150, 135), kNone, false, false, 3);
    } else if (id == 4459454) {
        set(cornerTable({{1, 14}, {1, 73}, {1, 131}, {1, 190}, {66, 14}, {66, 73}, {66, 131}, {66, 190}}, 42, 42),
            kSlide35x24, true, false, 0);
        set(cornerTable({{7, 6}, {67, 6}}, 35, 236), kStrip36x24, false, true, 1);
        set(cornerTable({{22, 29}}, 67, 191), kSixCm, false, false, 2);
        setEmpty(kNone, 3);
    } else if (scannerIdIn(id, {4459456, 4459467})) {
        set(cornerTable({{0, 35}, {81, 35}, {161, 35}, {241, 35}}, 65, 65), kSlide35x24, true, false, 0);
        set(cornerTable({{33, 26}, {33, 72}}, 240, 35), kStrip36x24, false, true, 1);
        set(cornerTable({{39, 32}}, 244, 68), kSixCm, false, false, 2);
    } else if (id == 4459459) {
        set(gridTable({9.5f, 79.5f, 149.5f}, {8, 77, 145, 213}, false, 40, 40), kSlide35x24, true, false, 0);
        set(cornerTable({{54, 18}, {116, 18}}, 29, 234), kStrip36x24, false, true, 1);
    } else if (id == 4591520) {
        set(cornerTable({{19.5f, 6}, {19.5f, 63}, {19.5f, 120}, {19.5f, 177}, {89.5f, 6}, {89.5f, 63},
                            {89.5f, 120}, {89.5f, 177}},
                42, 42),
            kSlide35x23, true, false, 0);
        // Type 2 is announced by its width of 56 although it has no frames: hasFramesOfType2 is
        // true while frameCount gives 0 for it.
        setEmpty(kSixCm, 2);
    } else if (id == 4591523) {
        set(gridTable({4, 68, 133}, {10, 71, 131.5f, 192.5f}, false, 42, 42), kSlide35x23, true, false, 0);
        set(cornerTable({{1, 10}, {38, 10}, {75, 10}, {112, 10}, {149, 10}}, 28, 230), kStrip36x24, false, true, 1);
        setEmpty(kSixCm, 2);
    } else if (id == 4591524) {
        set(cornerTable({{13, 23}, {13, 80}, {13, 137}, {13, 194}}, 42, 42), kSlide35x23, true, false, 0);
        set(cornerTable({{0, 5}, {36, 5}}, 31, 234), kStrip36x24, false, true, 1);
        setEmpty(kSixCm, 2);
    } else if (id == 4591525) {
        set(cornerTable({{14, 20}, {14, 77}, {14, 133}, {14, 190}}, 42, 42), kSlide35x23, true, false, 0);
        set(cornerTable({{1, 3}, {40, 3}}, 29.5f, 232), kStrip36x24, false, true, 1);
        setEmpty(kSixCm, 2);
    } else if (id == 4591526) {
        set(cornerTable({{14, 12}, {14, 68}, {14, 124}, {14, 179}}, 42, 42), kSlide35x23, true, false, 0);
        set(cornerTable({{1, 3}, {39.5f, 3}}, 29.5f, 231), kStrip36x24, false, true, 1);
        setEmpty(kSixCm, 2);
    } else if (id == 4591527) {
        set(cornerTable({{1, 0}}, 33, 232), kStrip36x24, false, true, 1);
    }
}

bool CqvHolderCoordinates::referencePointsValid(int) const { return false; }
bool CqvHolderCoordinates::extendedFlag() const { return false; }
// Code that divides by the part count needs a class that overrides this.
int CqvHolderCoordinates::partCount() const { return 0; }
CqvSizeT<double> CqvHolderCoordinates::referenceMarkSize() const { return {}; }
bool CqvHolderCoordinates::usesReferencePoints() const { return false; }
CqvFrameRectF CqvHolderCoordinates::referenceSearchArea(int) const { return {}; }
const CqvReferenceSearchRecord* CqvHolderCoordinates::referenceSearchRecord(int) const { return nullptr; }
CqvFrameRectList CqvHolderCoordinates::correctedFrames() const { return {}; }
CqvFrameRectList CqvHolderCoordinates::holderTestAreas() const { return {}; }
bool CqvHolderCoordinates::skipsHolderTest() const { return false; }
void CqvHolderCoordinates::transform(const QTransform&, int, int) { }
QPoint CqvHolderCoordinates::referenceOffset(int) const { return {}; }
void CqvHolderCoordinates::clearReferenceResults() { }
int CqvHolderCoordinates::referencePointKind() const { return 0; }
bool CqvHolderCoordinates::filmStripReferenceFound() const { return false; }
bool CqvHolderCoordinates::hasFramesOfType0() const { return hasFramesOfType(0); }
bool CqvHolderCoordinates::hasFramesOfType1() const { return hasFramesOfType(1); }
bool CqvHolderCoordinates::hasFramesOfType2() const { return hasFramesOfType(2); }
bool CqvHolderCoordinates::hasFramesOfType3() const { return hasFramesOfType(3); }
bool CqvHolderCoordinates::isApsFilm() const { return false; }
bool CqvHolderCoordinates::allowsFreeFrameSearch() const { return true; }
// Decided by the type number, not by the film-strip flag stored for the type.
bool CqvHolderCoordinates::isFilmStripType() const { return m_holderType == 1; }
QList<QPoint> CqvHolderCoordinates::foundReferencePoints(int) const { return m_foundReferencePoints; }
int CqvHolderCoordinates::expectedReferencePointCount() const { return 0; }
CqvMmPointList CqvHolderCoordinates::referencePoints(int) const { return {}; }
bool CqvHolderCoordinates::modelPropertyD() const { return false; }
// Without parts the number is ignored and the whole list of the selected type comes back.
CqvFrameRectList CqvHolderCoordinates::framesOfPart(int) const { return framesOfCurrentType(); }
CqvMmPointList CqvHolderCoordinates::frameAnchors(int) const { return {}; }
CqvSizeT<float> CqvHolderCoordinates::frameInset() const { return {}; }
int CqvHolderCoordinates::referenceIndexOfFrame(int, int) const { return 0; }
int CqvHolderCoordinates::partOfFrame(int) const { return 0; }
int CqvHolderCoordinates::frameOrientation(int, int, int) const { return 0; }
bool CqvHolderCoordinates::modelPropertyA() const { return true; }
bool CqvHolderCoordinates::modelPropertyB() const { return true; }
bool CqvHolderCoordinates::modelPropertyC() const { return false; }
bool CqvHolderCoordinates::usesClipOffset() const { return false; }
void CqvHolderCoordinates::adjustToPreviewArea(const QRectF&) { }
bool CqvHolderCoordinates::modelNeedsPreviewArea() const { return false; }

// The grey copy and the tolerance have no effect here: the flatbed check makes its own threshold
// image from the prescan and uses fixed limits.
void CqvHolderCoordinates::checkPlacementType0(const CqvBitmapBase* prescan, const SqvGreyImageSource&,
    const CqvPointD& resolution, QString* messages, double)
{
    checkFlatbedPlacement(prescan, resolution, messages, true);
}

// Same check as for type 0, but with the opening positions of the strip holder.
void CqvHolderCoordinates::checkPlacementType1(const CqvBitmapBase* prescan, const SqvGreyImageSource&,
    const CqvPointD& resolution, QString* messages, double)
{
    checkFlatbedPlacement(prescan, resolution, messages, false);
}

void CqvHolderCoordinates::checkPlacementOther(
    const CqvBitmapBase*, const SqvGreyImageSource&, const CqvPointD&, QString*, double)
{ }

void CqvHolderCoordinates::holderTypeChanged(int) { }

// Precondition: type is 0 to 3, because the index is not range-checked here.
bool CqvHolderCoordinates::hasFramesOfType(int type) const
{
    const CqvSizeT<int>& n = m_nominalSizeOfType[size_t(type)];
    return !m_framesOfType[size_t(type)].isEmpty() || n.width != 0 || n.height != 0;
}

// Example: the table [2, 1, 3, 40, 3, 29.5, 232] has n = 2, so width is element 5 and height
// element 6, giving the frames (1, 3, 30.5, 235) and (40, 3, 69.5, 235).
void CqvHolderCoordinates::setFrameInfo(
    const float* table, const CqvSizeT<int>& nominalSize, bool mountedSlides, bool filmStrip, int type)
{
    // A wrong type is logged and nothing is stored, which keeps the array index below in range.
    if (!isHolderType(type)) {
        qvDebug("CqvHolderCoordinates::setFrameInfo: invalid holdertype");
        return;
    }
    CqvFrameRectList frames;
    // No table and a count below 1 both end in an empty list, but the nominal size and the flags
    // are still stored further down.
    const int n = table ? int(table[0]) : 0;
    if (n >= 1) {
        const float width = table[1 + 2 * n];
        const float height = table[2 + 2 * n];
        for (int i = 0; i < n; ++i) {
            const float x = table[1 + 2 * i];
            const float y = table[2 + 2 * i];
            frames.append(CqvFrameRectF(x, y, x + width, y + height));
        }
    }
    // The four arrays are written together so that one index describes one holder. A second call
    // for the same type replaces its entry and does not append.
    const size_t t = size_t(type);
    m_framesOfType[t] = frames;
    m_nominalSizeOfType[t] = nominalSize;
    m_mountedSlidesOfType[t] = mountedSlides;
    m_filmStripOfType[t] = filmStrip;
}

// The value is taken unchecked; the getters treat a type outside 0 to 3 as having no data. The
// member is set before the hook runs, so an override of holderTypeChanged already sees the new
// type through the getters.
void CqvHolderCoordinates::setHolderType(int type)
{
    m_holderType = type;
    holderTypeChanged(type);
}

// Returns a copy, so changed frames take effect only after being handed back through
// setFramesOfCurrentType.
CqvFrameRectList CqvHolderCoordinates::framesOfCurrentType() const
{
    return isHolderType(m_holderType) ? m_framesOfType[size_t(m_holderType)] : CqvFrameRectList();
}

// Replaces the frames alone; nominal size and flags of the type stay. With an invalid type
// selected the list is dropped silently.
void CqvHolderCoordinates::setFramesOfCurrentType(const CqvFrameRectList& frames)
{
    if (isHolderType(m_holderType)) m_framesOfType[size_t(m_holderType)] = frames;
}

CqvSizeT<int> CqvHolderCoordinates::nominalSize() const
{
    return isHolderType(m_holderType) ? m_nominalSizeOfType[size_t(m_holderType)] : CqvSizeT<int>();
}

bool CqvHolderCoordinates::mountedSlides() const
{
    return isHolderType(m_holderType) && m_mountedSlidesOfType[size_t(m_holderType)];
}

// Types 0 and 1 answer with the table value, types 2 and 3 with the first frame less the inset cut
// to whole millimetres. Example: a 61 x 129 frame with an inset of 3.964 x 7.243 gives 61 - 3 = 58
// by 129 - 7 = 122.
CqvSizeT<int> CqvHolderCoordinates::nominalImageSize() const
{
    if (!isHolderType(m_holderType)) return {};
    if (m_holderType < 2) return nominalSize();
    const CqvFrameRectList& frames = m_framesOfType[size_t(m_holderType)];
    // The size is measured on the first frame, so an empty list has none to give.
    if (frames.isEmpty()) return {};
    const CqvSizeT<float> size = frameRectSize(frames.first());
    const CqvSizeT<float> inset = frameInset();
    return CqvSizeT<int>(int(size.width - std::trunc(inset.width)), int(size.height - std::trunc(inset.height)));
}

// Example: three strips of 32 x 235 with a nominal width of 36 hold 235 / 36 = 6 pictures each, so
// the result is 18. The integer division drops the partial picture at the end.
int CqvHolderCoordinates::frameCount() const
{
    const CqvFrameRectList frames = framesOfCurrentType();
    const int count = frames.size();
    const int nominalWidth = nominalSize().width;
    // A nominal width below 1 must leave here, as it is the divisor further down.
    if (m_holderType != 1 || count == 0 || nominalWidth < 1) return count;
    const CqvSizeT<float> strip = frameRectSize(frames.first());
    // Strips run along y in some holders (32 x 235) and along x in others (240 x 35), so the
    // longer side is used; the absolute values allow for swapped edges.
    const int longerSide = int(std::max(std::fabs(strip.width), std::fabs(strip.height)));
    return count * (longerSide / nominalWidth);
}

bool CqvHolderCoordinates::needsPreviewArea() const
{
    // this model's adapter is only known once the visible area of its preview is
    return modelNeedsPreviewArea() || m_scannerId == 1712936;
}

// The result is signed: a rectangle with swapped edges gives negative sides.
CqvSizeT<float> CqvHolderCoordinates::frameRectSize(const CqvFrameRectF& r)
{
    return CqvSizeT<float>(r.right - r.left, r.bottom - r.top);
}

namespace {
// Overlapping frames make the gap negative and swap the edges. With a.right = 10 and b.left = 7
// the step is -1, the edges come out as 9 and 8, and this turns them into 8 and 9.
CqvFrameRectF ordered(CqvFrameRectF r)
{
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    return r;
}
} // namespace

// Frames (0, 0, 32, 235) and (37, 0, 69, 235) leave a 5 mm bar, so g is 1.67 and the area spans x
// 33.67 to 35.33 and y 78.33 to 156.67. Tops and bottoms are averaged because the two frames may
// be slightly offset.
CqvFrameRectF CqvHolderCoordinates::columnGapArea(const CqvFrameRectF& a, const CqvFrameRectF& b)
{
    const float g = (b.left - a.right) / 3.0f;
    const float top0 = (a.top + b.top) / 2.0f;
    const float bottom0 = (a.bottom + b.bottom) / 2.0f;
    const float m = (bottom0 - top0) / 3.0f;
    return ordered(CqvFrameRectF(a.right + g, top0 + m, b.left - g, bottom0 - m));
}

// As columnGapArea with the axes exchanged: a gap from y 53 to 59 gives g = 2 and an area from y
// 55 to 57.
CqvFrameRectF CqvHolderCoordinates::rowGapArea(const CqvFrameRectF& a, const CqvFrameRectF& b)
{
    const float g = (b.top - a.bottom) / 3.0f;
    const float left0 = (a.left + b.left) / 2.0f;
    const float right0 = (a.right + b.right) / 2.0f;
    const float e = (right0 - left0) / 3.0f;
    return ordered(CqvFrameRectF(left0 + e, a.bottom + g, right0 - e, b.top - g));
}

// Judges the top and bottom halves of the bed separately: two patches must be black for a holder
// to count as present, and then two openings must lie near their expected centres. Positions are
// in inches, because resolution is in pixels per inch.
void CqvHolderCoordinates::checkFlatbedPlacement(
    const CqvBitmapBase* prescan, const CqvPointD& resolution, QString* messages, bool slideHolder) const
{
    using namespace qvFrameFindingFunctions;
    const QImage image = thresholdImage(prescan);
    // Both patches have to be more than 95 % black, so one dark spot on the prescan does not count
    // as a holder.
    auto present = [&](const CqvPointD& a, const CqvPointD& b) {
        return blackShare(image, a, resolution) > 0.95 && blackShare(image, b, resolution) > 0.95;
    };
    auto placed = [&](const CqvPointD& expectedA, const CqvPointD& expectedB) {
        for (const CqvPointD& expected : {expectedA, expectedB}) {
            // determineCenter answers in pixels, hence the division by the resolution before
            // comparing. At 100 pixels per inch an expected x of 0.75 accepts a centre at pixel 83
            // (0.08 off) and rejects one at 86 (0.11 off).
            const CqvPointD pixels = determineCenter(image, expected, resolution);
            const CqvPointD found(pixels.x / resolution.x, pixels.y / resolution.y);
            // a walk that started outside every opening comes back at the origin
            if (std::fabs(found.x) < 0.01 && std::fabs(found.y) < 0.01) return false;
            // Each axis has its own limit, so a diagonal shift of up to about 0.14 inch still
            // passes.
            if (std::fabs(found.x - expected.x) > 0.1 || std::fabs(found.y - expected.y) > 0.1) return false;
        }
        return true;
    };
    // The presence patches are the same for slide and strip holders; slideHolder changes just the
    // openings tested afterwards.
    const bool topPresent = present({1.5, 0.4}, {10.6, 8.0});
    const bool bottomPresent = present({1.5, 8.8}, {10.6, 16.3});
    bool topMisplaced = false;
    bool bottomMisplaced = false;
    if (slideHolder) {
        // The centres are searched only when the holder is present, so an empty half is not
        // reported as misplaced.
        topMisplaced = topPresent && !placed({0.75, 0.48}, {9.82, 7.95});
        bottomMisplaced = bottomPresent && !placed({0.74, 8.95}, {9.82, 13.96});
    } else {
        // Both strip openings share x = 10.92 and differ in y.
        topMisplaced = topPresent && !placed({10.92, 1.21}, {10.92, 7.33});
        bottomMisplaced = bottomPresent && !placed({10.92, 9.65}, {10.92, 15.76});
    }
    // A null messages pointer discards the result, and a correct placement leaves the text
    // untouched.
    if (!messages || (!topMisplaced && !bottomMisplaced)) return;
    // The message is put together from separately translated pieces. Spaces at the end of a piece,
    // as in "The holder at the ", belong to its lookup key and must stay.
    QString text = trObject("Film holder type:",
                       "should describe to the user which holder-type would be assumed for the alignment-check")
        + QLatin1Char(' ') + (slideHolder ? trObject("35 mm slide holder") : trObject("35 mm filmstrip holder"))
        + QStringLiteral("\n\n");
    if (topMisplaced)
        text += trObject("The holder at the ") + trObject("top") + QLatin1Char(' ') + trObject("isn't properly placed.")
            + QLatin1Char('\n');
    if (bottomMisplaced)
        text += trObject("The holder at the ") + trObject("bottom") + QLatin1Char(' ')
            + trObject("isn't properly placed.");
    // Appending keeps the text that earlier checks have put into the string.
    messages->append(text);
}
