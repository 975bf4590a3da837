// The find sequence of the IT8 target finder, the bar code below the patch area (orientation
// of the advanced targets, cut-out, straightening and decoding), the measuring bitmap and the
// corner re-order of the preview area.
#include "Calibration/qvAutoFrameIT8.h"
#include "Calibration/qvAutoFrameIT8Pixels.h"

#include "Base/qvLogFile.h"
#include "Colour/qvChartMeasure.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvRotateBitmap.h"

#include <cmath>

namespace {
// Corner orders of the orientation step: order k takes the input corners at these positions.
constexpr int kOrders[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {3, 2, 1, 0}, {2, 3, 0, 1}};

// Keeps NaN and infinite corners away from cutMeasuringBitmap, which turns the polygon into whole
// pixel bounds.
bool allFinite(const CqvPolygonD& polygon)
{
    for (const CqvPointD& p : polygon.points())
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

// Letters of the first symbol and digits of the later ones by code (the sum of the wide bars'
// weights 16, 8, 4, 2, 1); 0 = no character.
char letterOf(int code)
{
    switch (code) {
    case 6: return 'R';
    case 9: return 'E';
    case 17: return 'T';
    case 24: return 'D';
    default: return 0;
    }
}

char digitOf(int code)
{
    // The ten cases are all the sums two of the five weights can give, so a symbol with exactly
    // two wide bars always yields a digit here. letterOf knows only four of them.
    switch (code) {
    case 3: return '7';
    case 5: return '4';
    case 6: return '0';
    case 9: return '2';
    case 10: return '9';
    case 12: return '6';
    case 17: return '1';
    case 18: return '8';
    case 20: return '5';
    case 24: return '3';
    default: return 0;
    }
}
} // namespace

// The order matters: the bar code polygon is derived from the first search result, and readBarCode
// cuts its pixels with that polygon. In mode 1 with automatic search on, the first character of
// the value then selects the argument of a second search, which replaces the measuring polygon but
// leaves the bar code polygon and value as they were.
void CqvAutoFrameIT8::findFrameIT8()
{
    mMeasuringPolygon = searchTarget(0.0);
    mBarCodePolygon = computeBarCodePolygon();
    readBarCode();
    if (mAutoSearch && CqvFilterOptions::instance().getIT8CalibrationMode() == 1) {
        // An unread code counts as 'E', which leads to 0.03, and at(0) is not called on an empty
        // string.
        const QChar first = mBarCodeValue.isEmpty() ? QChar('E') : mBarCodeValue.at(0);
        mMeasuringPolygon = searchTarget(first == QChar('R') ? 0.05 : 0.03);
    }
}

CqvPolygonD CqvAutoFrameIT8::computeBarCodePolygon() const
{
    return CqvChartMeasure::getBarCodePolygon(mMeasuringPolygon);
}

// Tries the corner orders and keeps the one whose bar code area holds the most dark pixels.
// Invalid input leaves the result empty. If no order finds a dark pixel, the return is false but
// the result still holds the corners in input order.
bool CqvAutoFrameIT8::chooseOrientationByBarCode(const std::vector<CqvPointD>& corners,
    const CqvBitmapBase* bitmap, double level, const CqvRectT<int>& area, CqvPolygonD& result)
{
    result.clear();
    if (corners.size() != 4 || !bitmap) return false;
    for (const CqvPointD& p : corners)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    int first = 0, last = 3;
    // Mode 3 tries only two orders, chosen by the wider free margin. With an area from 0 to 1000
    // and corners between y 300 and 900, the margins are 300 above and 100 below, so orders 2 and
    // 3 are tried.
    if (CqvFilterOptions::instance().getIT8CalibrationMode() == 3) {
        double minY = corners[0].y, maxY = corners[0].y;
        for (const CqvPointD& p : corners) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        const bool fromBelow = std::fabs(area.top - minY) > std::fabs(area.bottom - maxY);
        first = fromBelow ? 2 : 0;
        last = first + 1;
    }
    CqvFilterOptions& options = CqvFilterOptions::instance();
    const bool log = options.getLogIT8() && !options.getIT8LogDirectory().isEmpty();
    std::uint64_t best = 0;
    int bestOrder = 0;
    for (int k = first; k <= last; ++k) {
        CqvPolygonD ordered;
        for (int i = 0; i < 4; ++i) ordered.append(corners[size_t(kOrders[k][i])]);
        // The expected strip may reach beyond the search area; what is left after clipping is
        // counted, and an order with nothing left is skipped.
        const CqvRectT<int> strip = area.clip(CqvChartMeasure::getBarCodePolygon(ordered).getEnclosingRect());
        if (strip.width() < 1 || strip.height() < 1) continue;
        std::unique_ptr<CqvBitmapBase> block(bitmap->getBlock(strip, 0));
        if (!block || !block->isLegal()) continue;
        // Through the system's TIFF writer: debug images never depend on Qt's image plugins.
        if (log)
            CqvImageFileList::instance().saveBitmap(
                QStringLiteral("file:%1/barcodesearch_%2.tif").arg(options.getIT8LogDirectory()).arg(k), *block, 21);
        const std::uint64_t count = countDarkPixels(block.get(), level);
        // The strict comparison lets the earlier order win a tie.
        if (count > best) best = count, bestOrder = k;
    }
    for (int i = 0; i < 4; ++i) result.append(corners[size_t(kOrders[bestOrder][i])]);
    return best > 0;
}

CqvBitmapBase* CqvAutoFrameIT8::generateBarCodeBitmap(CqvPolygonD* relativePolygon) const
{
    CqvBitmapBase* block = cutMeasuringBitmap(mBitmap.get(), mBarCodePolygon, relativePolygon);
    if (!block) qvDebug("CqvAutoFrameIT8::generateBarCodeBitmap: will return NULL! Error.");
    return block;
}

// Returns a new upright bitmap that the caller owns, or null if the cut, the rectangle fit or the
// rotation fails. The reversed flag is set as soon as the fit succeeds, so it only has meaning
// together with a bitmap.
CqvBitmapBase* CqvAutoFrameIT8::getStraightBarCodeBitmap(bool* reversed) const
{
    CqvPolygonD relative;
    std::unique_ptr<CqvBitmapBase> cut(generateBarCodeBitmap(&relative));
    if (!cut) return nullptr;
    double angle = 0.0, width = 0.0, height = 0.0;
    bool isReversed = false;
    if (!relative.fitRectangleAngle(&angle, &isReversed, &width, &height) || !std::isfinite(angle)) return nullptr;
    if (reversed) *reversed = isReversed;
    double turn = angle * 180.0 / 3.14159265358979;
    // Angles within half a degree of a quarter turn are snapped to it, and the target takes the
    // size of the cut block. For 89.7 degrees n is 1 and the difference 0.3, so the turn becomes
    // 90 and width and height change places. At 91 degrees the fitted size, rounded up, is used
    // instead.
    const double n = std::round(turn / 90.0);
    CqvSizeT<int> size(int(std::ceil(width)), int(std::ceil(height)));
    if (std::fabs(turn - 90.0 * n) < 0.5) {
        turn = 90.0 * n;
        const bool odd = std::fmod(std::fabs(n), 2.0) == 1.0;
        size = odd ? CqvSizeT<int>(cut->getHeight(), cut->getWidth()) : cut->getSize();
    }
    if (size.width < 1 || size.height < 1) return nullptr;
    std::unique_ptr<CqvBitmapBase> straight(cut->createEmptyCopy());
    if (!straight || !straight->createBitmap(size, cut->getColorMode(), 0)) return nullptr;
    bool flipH = false, flipV = false;
    if (!rotateBitmapInto({cut.get()}, {straight.get()}, turn, flipH, flipV)) return nullptr;
    return straight.release();
}

QString decodeIT8BarCodeCharacters(const std::vector<std::int64_t>& sums)
{
    QString text;
    const int w = int(sums.size());
    if (w < 1) return text;
    const std::int64_t lo = *std::min_element(sums.begin(), sums.end());
    const std::int64_t hi = *std::max_element(sums.begin(), sums.end());
    // A column is dark when its sum is at or below the middle of the range: with sums from 100 to
    // 900, a 500 is still dark.
    const std::int64_t mid = lo + (hi - lo) / 2;
    std::vector<char> dark(static_cast<size_t>(w), 0);
    for (int k = 0; k < w; ++k) dark[size_t(k)] = sums[size_t(k)] > mid ? 0 : 1;

    // The shortest and longest dark runs of the whole strip set the limit between narrow and wide.
    // Runs of 4 and 10 columns give 4 + 3 = 7, so a bar of 7 or more is wide. The 0 in minRun
    // means that no run has been seen yet.
    int minRun = 0, maxRun = 0;
    for (int k = 0; k < w;) {
        if (!dark[size_t(k)]) {
            ++k;
            continue;
        }
        int run = 0;
        while (k < w && dark[size_t(k)]) ++k, ++run;
        minRun = minRun == 0 ? run : std::min(minRun, run);
        maxRun = std::max(maxRun, run);
    }
    // Equal sums have no contrast and would read as one dark run over the full width; this is also
    // where the all-zero sums of an unsupported pixel type end.
    if (maxRun == 0 || hi == lo) return text;
    const int threshold = minRun + (maxRun - minRun) / 2;

    int pos = 0;
    if (!dark[0]) {
        while (pos < w && !dark[size_t(pos)]) ++pos;
        if (pos >= w) return text;
    }
    // Reads up to eight symbols of five bars. The light gaps only separate bars; their width is
    // not evaluated.
    for (int symbol = 0; symbol < 8; ++symbol) {
        int code = 0, wide = 0;
        bool complete = true;
        for (int bar = 0; bar < 5; ++bar) {
            if (pos >= w) {
                complete = false;
                break;
            }
            int run = 0;
            while (pos < w && dark[size_t(pos)]) ++pos, ++run;
            // A bar running into the last column may be cut: it is not classified.
            if (pos >= w || run == 0) {
                complete = false;
                break;
            }
            if (run >= threshold) {
                // Wide first and fifth bars give 16 + 1 = 17, a 'T' as first symbol and a '1'
                // later.
                code += 16 >> bar;
                ++wide;
            }
            while (pos < w && !dark[size_t(pos)]) ++pos;
        }
        // A symbol without exactly two wide bars ends the reading, and the characters found so far
        // are kept. If all bars are equally wide, each reaches the threshold and the first symbol
        // already fails here.
        if (!complete || wide != 2) break;
        const char c = symbol == 0 ? letterOf(code) : digitOf(code);
        if (c) text.append(QChar(c));
    }
    return text;
}

// The third character packs two values: its half and its remainder are placed around the second
// character. "R17045" has 7 there, giving 3 and 1, so the result is "R311045". Fewer than six
// characters or a non-digit in third place give an empty value.
QString assembleIT8BarCodeValue(const QString& c)
{
    if (c.size() < 6) return QString();
    const int third = c.at(2).digitValue();
    if (third < 0) return QString();
    QString value;
    value.append(c.at(0));
    value.append(QString::number(third / 2));
    value.append(c.at(1));
    value.append(QString::number(third % 2));
    value.append(c.mid(3));
    return value;
}

QString decodeIT8BarCode(const CqvBitmapBase* bitmap, bool reversed)
{
    if (!bitmap) return QString();
    return assembleIT8BarCodeValue(decodeIT8BarCodeCharacters(NqvIT8Pixels::barCodeColumnSums(bitmap, reversed)));
}

// Needs mBarCodePolygon to be set. The value is overwritten even on failure, since a null bitmap
// decodes to an empty string, so no earlier code survives.
void CqvAutoFrameIT8::readBarCode()
{
    bool reversed = false;
    std::unique_ptr<CqvBitmapBase> straight(getStraightBarCodeBitmap(&reversed));
    mBarCodeValue = decodeIT8BarCode(straight.get(), reversed);
    qvDebug(QStringLiteral("Auto IT8: found barcodevalue is \"%1\"").arg(mBarCodeValue));
}

// A polygon reaching outside the bitmap is refused, not clipped, so the block always covers its
// whole enclosing rectangle. The caller owns the block.
CqvBitmapBase* CqvAutoFrameIT8::cutMeasuringBitmap(
    const CqvBitmapBase* bitmap, const CqvPolygonD& polygon, CqvPolygonD* relative)
{
    if (!bitmap || polygon.size() != 4 || !allFinite(polygon)) return nullptr;
    const CqvRectT<int> r = polygon.getEnclosingRect();
    if (r.left < 0 || r.top < 0 || r.right > bitmap->getWidth() || r.bottom > bitmap->getHeight() || !r.hasArea())
        return nullptr;
    CqvBitmapBase* block = bitmap->getBlock(r, 0);
    if (!block || !block->isLegal()) {
        delete block;
        return nullptr;
    }
    if (relative) {
        CqvPolygonD moved;
        // Corners are given relative to the block: with r.left at 120, an x of 123.5 becomes 3.5.
        // The output is written only on success.
        for (const CqvPointD& p : polygon.points()) moved.append(CqvPointD(p.x - r.left, p.y - r.top));
        *relative = moved;
    }
    return block;
}

CqvBitmapBase* CqvAutoFrameIT8::getMeasuringBitmap(CqvPolygonD* relativePolygon) const
{
    return cutMeasuringBitmap(mBitmap.get(), mMeasuringPolygon, relativePolygon);
}

// The turn is applied before the swaps, and changing that order changes the result. Corners A B C
// D become D A B C by the turn, then A D C B by the left-right swap. Both swaps without a turn
// give C D A B, a half turn.
CqvPolygonD CqvAutoFrameIT8::reorderCorners(const CqvPolygonD& corners, bool turn, bool swapLeftRight, bool swapTopBottom)
{
    if (corners.size() != 4) return corners;
    std::vector<CqvPointD> c = corners.points();
    if (turn) c = {c[3], c[0], c[1], c[2]};
    if (swapLeftRight) std::swap(c[0], c[1]), std::swap(c[2], c[3]);
    if (swapTopBottom) std::swap(c[0], c[3]), std::swap(c[1], c[2]);
    return CqvPolygonD(c);
}
