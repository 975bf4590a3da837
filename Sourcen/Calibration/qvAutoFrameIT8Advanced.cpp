// The corner search of the advanced IT8 targets: light L-shaped marks near each corner of the
// patch area, found in four corner windows; the corner is the dark pixel farthest from the mark.
#include "Calibration/qvAutoFrameIT8.h"
#include "Calibration/qvAutoFrameIT8Pixels.h"

#include "Base/qvParameterSet.h"
#include "Files/qvImageFileList.h"
#include "Filters/qvFilterGradation.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"
#include "Image/qvSampleCast.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvGridT.h"
#include "Render/qvRenderMorphology.h"


#include <QtConcurrent/QtConcurrent>

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace {
// The TIFF writer of the image-file list.
constexpr int kTiffType = 21;

// Process-wide counters of the debug images, one per file name kind.
int gLightCounter = 0;
int gClosedCounter = 0;
int gReducedCounter = 0;
int gWorkReducedCounter = 0;

// A directory is needed as well as the switch, because the debug file names are built from it.
bool isLogging()
{
    const CqvFilterOptions& options = CqvFilterOptions::instance();
    return options.getLogIT8() && !options.getIT8LogDirectory().isEmpty();
}

// The mask as a black and white 8-bit grey TIFF (the picture of its display image), written by
// the system's own TIFF writer: debug images never depend on Qt's image plugins.
void saveMaskImage(const SqvIT8Mask& mask, const QString& pattern, int& counter)
{
    // Leaving before the counter is touched keeps the numbering free of gaps for empty masks and
    // while logging is off.
    if (!isLogging() || mask.width < 1 || mask.height < 1) return;
    CqvBitmapT<CqvPixelT<unsigned char, 1, 255>> bitmap;
    if (!bitmap.createBitmap(CqvSizeT<int>(mask.width, mask.height), EqvColorMode_Gray, 0)) return;
    for (int y = 0; y < mask.height; ++y) {
        auto* row = bitmap.getLineRef(y).get();
        for (int x = 0; x < mask.width; ++x) row[x][0] = mask.at(x, y) ? 255 : 0;
    }
    // The first arg fills %1 with the directory and the second fills %2 with the counter, so a
    // pattern must contain both markers.
    const QString path = pattern.arg(CqvFilterOptions::instance().getIT8LogDirectory()).arg(counter++);
    CqvImageFileList::instance().saveBitmap(QStringLiteral("file:") + path, bitmap, kTiffType);
}

// Minimal union-find over the labels of one labelling pass.
int findRoot(std::vector<int>& parent, int label)
{
    // Each step also points the label at its grandparent, which shortens the chain for later
    // lookups. The loop ends at a label that is its own parent.
    while (parent[size_t(label)] != label) {
        parent[size_t(label)] = parent[size_t(parent[size_t(label)])];
        label = parent[size_t(label)];
    }
    return label;
}

// The area map is not updated when pixels are cleared, so the mask decides which entries still
// count. selectRingComponent relies on this to step down from one area to the next. An empty mask
// gives 0.
long long largestArea(const SqvIT8Mask& light, const CqvIT8AreaMap& areas)
{
    long long largest = 0;
    for (size_t i = 0; i < light.bits.size(); ++i)
        if (light.bits[i]) largest = std::max(largest, (long long)areas[i]);
    return largest;
}

// Summed-area table of a mask over `rect`: (w + 1) x (h + 1) entries.
std::vector<int> summedArea(const SqvIT8Mask& mask, const CqvRectT<int>& rect)
{
    // An entry (x, y) holds the light pixels in the first x columns and the first y rows of the
    // rectangle. Row 0 and column 0 stay 0, so boxSum needs no special case at the edges. The
    // rectangle must lie inside the mask, because its pixels are read without a check.
    const int w = rect.width(), h = rect.height();
    std::vector<int> sat(size_t(w + 1) * size_t(h + 1), 0);
    for (int y = 0; y < h; ++y) {
        int rowSum = 0;
        for (int x = 0; x < w; ++x) {
            rowSum += mask.at(rect.left + x, rect.top + y);
            sat[size_t(y + 1) * size_t(w + 1) + size_t(x + 1)] = sat[size_t(y) * size_t(w + 1) + size_t(x + 1)] + rowSum;
        }
    }
    return sat;
}

// The light pixels of the rectangle (rect relative, ends exclusive, clipped to the table).
int boxSum(const std::vector<int>& sat, int stride, int x0, int y0, int x1, int y1)
{
    // An empty range counts as 0, which covers a bar whose thickness truncates to 0 or that was
    // cut away with the skipped rows or columns.
    if (x1 <= x0 || y1 <= y0) return 0;
    return sat[size_t(y1) * size_t(stride) + size_t(x1)] - sat[size_t(y0) * size_t(stride) + size_t(x1)]
        - sat[size_t(y1) * size_t(stride) + size_t(x0)] + sat[size_t(y0) * size_t(stride) + size_t(x0)];
}
} // namespace

// ---- mark sizes ----
double CqvAutoFrameIT8::markSizeInches()
{
    // Type 3 has one fixed size and type 2 depends on the size class, where 0 and the "not set"
    // value 3 share the default. Other types get 0, which makes fiducialScore return -1.
    const int type = CqvFilterOptions::instance().getIT8CalibrationMode();
    if (type == 3) return 0.025;
    if (type != 2) return 0.0;
    switch (getAdvancedTargetSizeClass()) {
    case 1: return 0.059;
    case 2: return 0.035;
    default: return 0.083;
    }
}

double CqvAutoFrameIT8::markBarWidthInches()
{
    const CqvFilterOptions& options = CqvFilterOptions::instance();
    const int type = options.getIT8CalibrationMode();
    if (type == 3) return options.isFilmScanner() ? 0.0025 : 0.0058;
    if (type != 2) return 0.0;
    switch (getAdvancedTargetSizeClass()) {
    case 1: return 0.0053;
    case 2: return 0.004;
    default: return 0.01;
    }
}

// For types other than 2 and 3 the margin is 0. The upper area limit then becomes 0 too, and
// filterLightComponents clears the whole mask.
double CqvAutoFrameIT8::windowMarginInches()
{
    const int type = CqvFilterOptions::instance().getIT8CalibrationMode();
    return type == 2 ? 0.16 : type == 3 ? 0.04 : 0.0;
}

// ---- tonal correction ----
void CqvAutoFrameIT8::applyFFAutomatics(CqvBitmapBase* bitmap, double inset)
{
    if (!bitmap || !bitmap->isLegal()) return;
    CqvFilterGradation filter(QStringLiteral("FFAutomatics"), nullptr);
    filter.setColorMode(bitmap->getColorMode());
    CqvParameterSet set;
    set.setValue("IsHistActive", true);
    set.setValue("IsGradActive", true);
    set.setValue("PerformedAutoPip", 2);
    set.setValue("Motive", 0);
    set.setValue("IsImageAutomaticsUsed", true);
    filter.setParameter(set);
    std::vector<CqvBitmapBase*> io {bitmap};
    // Input and output name the same bitmap, so the correction happens in place. A failed setup
    // returns before the program's options are touched.
    if (!filter.setupForRun(io)) return;
    CqvFilterOptions& options = CqvFilterOptions::instance();
    // The inset is a program-wide option, so both the flag and the stored value are kept here and
    // put back after the one step that runs with the changed inset.
    const bool wasActive = options.getAutoFrameInsetIsActive();
    // The stored inset, also while the flag is off: the getter would give 0 then.
    const double wasInset = options.getStoredAutoFrameInset();
    options.setAutoFrameInsetIsActive(true);
    options.setAutoFrameInset(std::min(std::max(inset, 0.0), CqvFilterOptions::getMaximumAutoFrameInset()));
    std::vector<CqvBitmapBase*> out {bitmap};
    const bool pre = filter.executePre(io, out);
    // The options are restored before the result of executePre is looked at, so a failed first
    // step does not leave the temporary inset behind.
    options.setAutoFrameInsetIsActive(wasActive);
    options.setAutoFrameInset(wasInset);
    // A step runs only when the one before it succeeded, while afterRun follows in either case.
    if (pre && filter.executeMain(io, out)) filter.executePost(io, out);
    filter.afterRun();
}

// ---- corner search ----
CqvPolygonD CqvAutoFrameIT8::searchAdvancedTarget(
    const CqvRectT<int>& trimmed, const CqvRectT<int>& chart, CqvBitmapBase* bitmap) const
{
    if (!bitmap || !bitmap->isLegal()) return CqvPolygonD();
    const CqvFilterOptions& options = CqvFilterOptions::instance();
    // The level comes from the chart area and separates light from dark in the corner windows.
    // createLightBitmap asks for pixels brighter than level + 0.05.
    double level = neutralLevel(bitmap, chart);
    static const int kBrighterScanners[] = {4197194, 1707936, 1708436, 1708936, 1711936, 1712936};
    const int scanner = options.getVendorAndScannerID();
    // For these scanners a neutral level of 0.4 becomes 0.6, which moves the light threshold from
    // 0.45 to 0.65.
    if (std::find(std::begin(kBrighterScanners), std::end(kBrighterScanners), scanner) != std::end(kBrighterScanners))
        level *= 1.5;
    // The orientation test gets its own level, measured over the trimmed rectangle and without the
    // scanner factor. It must not be replaced by the level above.
    const double orientationLevel = neutralLevel(bitmap, trimmed);
    if (isLogging()) {
        const QString name = QStringLiteral("file:%1/bitmapforcornersearch_rect_%2_%3_%4_%5_chartRect_%6_%7_%8_%9.tif")
                                 .arg(options.getIT8LogDirectory())
                                 .arg(trimmed.left)
                                 .arg(trimmed.top)
                                 .arg(trimmed.right)
                                 .arg(trimmed.bottom)
                                 .arg(chart.left)
                                 .arg(chart.top)
                                 .arg(chart.right)
                                 .arg(chart.bottom);
        CqvImageFileList::instance().saveBitmap(name, *bitmap, kTiffType);
    }
    // The widened windows decide which pixels are cut out and searched. The plain ones are passed
    // on as the inner rectangle for filling the masks.
    const std::vector<CqvRectT<int>> outer = getCornerWindows(chart, bitmap, true);
    const std::vector<CqvRectT<int>> inner = getCornerWindows(chart, bitmap, false);
    const CqvRectT<int> whole(0, 0, bitmap->getWidth(), bitmap->getHeight());
    std::vector<CqvPointD> corners;
    // The windows run top-left, top-right, bottom-right, bottom-left, and the index also selects
    // how the bars of the mark lie. A window without area or without a legal block adds no point,
    // so fewer than four corners can reach the orientation step.
    for (int i = 0; i < 4; ++i) {
        const CqvRectT<int> window = whole.clip(outer[size_t(i)]);
        if (!window.hasArea()) continue;
        std::unique_ptr<CqvBitmapBase> block(bitmap->getBlock(window, 0));
        if (!block || !block->isLegal()) continue;
        const CqvRectT<int>& in = inner[size_t(i)];
        // The inner window is moved into the pixel coordinates of the block. The corner found
        // there is moved back by the same offset below, so with a window starting at (800, 20) a
        // block point (15, 30) becomes (815, 50).
        const CqvRectT<int> moved(in.left - window.left, in.top - window.top, in.right - window.left, in.bottom - window.top);
        // A search that finds nothing returns (0, 0), so the point added for that window is its
        // own top-left pixel.
        const CqvPointD p = findWindowCorner(block.get(), level, moved, i);
        corners.push_back(CqvPointD(p.x + window.left, p.y + window.top));
    }
    CqvPolygonD result;
    // The bar code is looked for in the trimmed area first. The whole bitmap is the second
    // attempt, made only when the first one reports failure.
    if (!chooseOrientationByBarCode(corners, bitmap, orientationLevel, trimmed, result))
        chooseOrientationByBarCode(corners, bitmap, orientationLevel, whole, result);
    return result;
}

std::vector<CqvRectT<int>> CqvAutoFrameIT8::getCornerWindows(
    const CqvRectT<int>& rect, const CqvBitmapBase* bitmap, bool widened)
{
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    // A window covers 15 % of the width and 35 % of the height. For a rectangle of 1000 x 600
    // pixels at 300 dpi with a margin of 0.16 inches, that is 150 x 210 pixels, and widened by 48
    // pixels each way 198 x 258.
    const int hh = roundHalfAwayFromZero(0.35 * (b - t)), ww = roundHalfAwayFromZero(0.15 * (r - l));
    int mx = 0, my = 0;
    if (widened && bitmap) {
        const double mw = windowMarginInches();
        mx = int(bitmap->getResolutionX() * mw);
        my = int(bitmap->getResolutionY() * mw);
    }
    // The edges are put in order, so a rectangle with swapped sides still yields windows with left
    // <= right and top <= bottom.
    const auto normalised = [](int x0, int y0, int x1, int y1) {
        return CqvRectT<int>(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
    };
    // The margin extends the windows towards the middle of the rectangle. Their outer edges stay
    // on the rectangle's edges.
    return {normalised(l, t, l + ww + mx, t + hh + my), normalised(r - ww - mx, t, r, t + hh + my),
        normalised(r - ww - mx, b - hh - my, r, b), normalised(l, b - hh - my, l + ww + mx, b)};
}

CqvPointD CqvAutoFrameIT8::findWindowCorner(
    const CqvBitmapBase* block, double level, const CqvRectT<int>& inner, int index)
{
    if (!block || !block->isLegal()) return CqvPointD();
    const int id = block->getPixelTypeId();
    if (id == 2 || id > 7) return CqvPointD();
    // The light mask is cleaned before the window masks are derived from it, so that specks and
    // large light areas are gone when the mark is looked for.
    SqvIT8Mask light = createLightBitmap(block, level);
    processLightBitmap(light);
    SqvIT8Mask lightMask, darkMask;
    // The light mask carries the resolution because fiducialScore converts the mark size from
    // inches with it. findCornerPoint takes just the size and the pixels of the dark mask.
    lightMask.create(light.width, light.height, block->getResolutionX(), block->getResolutionY());
    darkMask.create(light.width, light.height, 0.0, 0.0);
    NqvIT8Pixels::fillWindowMasks(block, light, level, inner, lightMask, darkMask);

    // The bands alternate between the first row with light and the first row without it again.
    // Light in rows 10 to 19 and 40 to 49 gives {10, 20, 40, 50}. A band that reaches the last row
    // leaves an odd count, which findFiducialRect completes with the mask height.
    std::vector<int> bands;
    bool open = false;
    for (int y = 0; y < lightMask.height; ++y) {
        const std::uint8_t* row = lightMask.bits.data() + size_t(y) * size_t(lightMask.width);
        // The search compares with the exact value 1, so the masks must hold 1 and no other
        // non-zero value.
        const bool any = std::find(row, row + lightMask.width, std::uint8_t(1)) != row + lightMask.width;
        if (any != open) {
            bands.push_back(y);
            open = any;
        }
    }
    const CqvRectT<int> rect = findFiducialRect(lightMask, bands, index);
    CqvPointD corner;
    if (!findCornerPoint(lightMask, darkMask, rect, &corner)) return CqvPointD();
    return corner;
}

// ---- light bitmap ----
void CqvAutoFrameIT8::processLightBitmap(SqvIT8Mask& light)
{
    saveMaskImage(light, QStringLiteral("%1/lighbitmap_%2.tif"), gLightCounter);
    long long upper = 0, lower = 0;
    lightAreaLimits(light.resolutionX, light.resolutionY, &upper, &lower);
    // Closing comes before the filter so that a mark broken by small gaps is counted as one
    // component. Its separate pieces could each fall below the lower limit and be cleared.
    closeLightBitmap(light);
    filterLightComponents(light, upper, lower);
}

void CqvAutoFrameIT8::lightAreaLimits(double resX, double resY, long long* upper, long long* lower)
{
    // For the type 2 target of size class 0 at 300 dpi the margin is 48 pixels each way, so the
    // upper limit is 48 * 48 / 3 = 768. The lower limit is 0.083 * 0.01 * 300 * 300 = 74.7,
    // truncated to 74.
    const double mw = windowMarginInches();
    *upper = (long long)((double((long long)(resX * mw)) * double((long long)(resY * mw))) / 3.0);
    *lower = (long long)(markSizeInches() * markBarWidthInches() * resX * resY);
}

void CqvAutoFrameIT8::closeLightBitmap(SqvIT8Mask& light)
{
    // This and the other early returns leave the mask as it was, and the search goes on with the
    // unclosed pixels.
    if (light.width < 1 || light.height < 1) return;
    CqvGridT<int> grid;
    grid.create(unsigned(light.width), unsigned(light.height), 0);
    int* cells = grid.cells();
    // The morphology works on an integer grid, so the bytes are copied in here and brought back as
    // 1 or 0 after the closing.
    for (size_t i = 0; i < light.bits.size(); ++i) cells[i] = light.bits[i];
    CqvRenderMorphology morphology;
    const std::vector<CqvGridT<int>> elements = morphology.createStructuringElements(1, 2, 1);
    if (elements.empty()) return;
    const CqvGridT<int> closed = morphology.close(grid, elements.front(), 1);
    // The copy back below indexes the result by the size of the mask, so a grid of another size
    // cannot be used.
    if (closed.isEmpty() || int(closed.getWidth()) != light.width || int(closed.getHeight()) != light.height) return;
    const int* out = closed.cells();
    for (size_t i = 0; i < light.bits.size(); ++i) light.bits[i] = out[i] == 1 ? 1 : 0;
    saveMaskImage(light, QStringLiteral("%1/lighbitmap_%2_closed.tif"), gClosedCounter);
}

namespace {
// A run of light pixels of one row, end excluded, with its label of the labelling.
struct SqvLightRun
{
    // A row 0 1 1 0 1 gives the runs [1, 3) and [4, 5). The label is local to the strip and may no
    // longer be a root once labels are joined, so readers resolve it through the parent table.
    int start, end, label;
};

// The runs of a strip of rows and the union-find of their labels (1 and up, 0 unused).
struct SqvStripRuns
{
    // The strip covers the rows from first up to, but not including, end.
    int first = 0, end = 0;
    std::vector<SqvLightRun> runs;
    // Per row of the strip its first run; one more entry ends the last row.
    std::vector<size_t> rowFirstRun;
    // Entry 0 is a placeholder, which lets joinRow use label 0 for "no neighbour found yet".
    std::vector<int> parent {0};
    // The strip's labels are this much higher in the whole labelling.
    int base = 0;
};

// The roots of two labels joined; roots are the smallest labels of their components, so every
// label points to a smaller one.
int joinLabels(std::vector<int>& parent, int a, int b)
{
    // The smaller root stays the root. componentAreas depends on this order when it resolves the
    // whole table in one ascending pass.
    a = findRoot(parent, a);
    b = findRoot(parent, b);
    if (a != b) parent[size_t(std::max(a, b))] = std::min(a, b);
    return std::min(a, b);
}

// Joins every run of `row` with the runs of `above` (the row over it) that reach from one column
// before it to one column after it: 8-connected. A run that touches none gets a new label.
void joinRow(std::vector<int>& parent, const SqvLightRun* above, const SqvLightRun* aboveEnd, SqvLightRun* row,
    SqvLightRun* rowEnd, int aboveBase, int rowBase, bool labelNew)
{
    // Both rows are sorted by column, so `above` moves forward and is not reset for the next run.
    // Since ends are exclusive, a run above ending at 5 still touches a run starting at 5: their
    // pixels 4 and 5 meet diagonally.
    for (SqvLightRun* run = row; run < rowEnd; ++run) {
        // Runs above that end before this one's left neighbour touch no later run either.
        while (above < aboveEnd && above->end < run->start) ++above;
        // Inside a strip a run starts without a label and takes one from its neighbours. Across a
        // strip boundary it already has one, shifted here to the whole labelling. The loop below
        // uses its own pointer, because a long run above can touch several runs of this row.
        int label = labelNew ? 0 : run->label + rowBase;
        for (const SqvLightRun* k = above; k < aboveEnd && k->start <= run->end; ++k)
            label = label ? joinLabels(parent, label, k->label + aboveBase) : findRoot(parent, k->label + aboveBase);
        // Across a boundary the join is recorded in the parent table alone. The labels stored in
        // the runs stay relative to their strip.
        if (!labelNew) continue;
        if (!label) {
            // The new label is its own root and the largest so far, which keeps parents from
            // pointing to larger labels.
            label = int(parent.size());
            parent.push_back(label);
        }
        run->label = label;
    }
}

// The runs of the strip's rows, labelled within the strip.
void labelStrip(const SqvIT8Mask& mask, SqvStripRuns& strip)
{
    const int w = mask.width;
    strip.rowFirstRun.assign(size_t(strip.end - strip.first) + 1, 0);
    for (int y = strip.first; y < strip.end; ++y) {
        const std::uint8_t* row = mask.bits.data() + size_t(y) * size_t(w);
        const size_t first = strip.runs.size();
        strip.rowFirstRun[size_t(y - strip.first)] = first;
        int x = 0;
        while (x < w) {
            // Dark pixels are skipped eight at a time (the lowest byte of the word is the first
            // pixel on the little-endian machines the system runs on).
            while (x + 8 <= w) {
                std::uint64_t word;
                // memcpy reads the eight bytes from any address, so the row needs no alignment.
                std::memcpy(&word, row + x, sizeof word);
                if (word) {
                    // The mask bytes are 0 or 1, so the number of trailing zero bits divided by 8
                    // is the index of the first light pixel. If that is the fourth byte, bit 24 is
                    // set and x moves on by 3.
                    x += __builtin_ctzll(word) >> 3;
                    break;
                }
                x += 8;
            }
            while (x < w && !row[x]) ++x;
            if (x >= w) break;
            const int start = x;
            while (x < w && row[x]) ++x;
            strip.runs.push_back({start, x, 0});
        }
        // The first row of a strip gets an empty range above it, so its runs all start new labels.
        // Their link to the strip above is made later in componentAreas.
        const size_t aboveFirst = y > strip.first ? strip.rowFirstRun[size_t(y - strip.first - 1)] : first;
        // The pointers are taken after the row's runs have been added, since push_back may move
        // the storage.
        joinRow(strip.parent, strip.runs.data() + aboveFirst, strip.runs.data() + first, strip.runs.data() + first,
            strip.runs.data() + strip.runs.size(), 0, 0, true);
    }
    // The closing entry lets the runs of row r be read as rowFirstRun[r] up to rowFirstRun[r + 1]
    // for the last row too.
    strip.rowFirstRun.back() = strip.runs.size();
}

template <class Work>
void forEachStrip(std::vector<SqvStripRuns>& strips, Work work)
{
    // The work may run on several threads at once, so it must write just to its own strip or to
    // the rows of that strip. blockingMap returns when the strips are done, and the callers read
    // the results straight after.
    if (strips.size() <= 1 || runsStripsOnCaller()) {
        for (SqvStripRuns& strip : strips) work(strip);
        return;
    }
    QtConcurrent::blockingMap(strips, work);
}
} // namespace

CqvIT8AreaMap CqvAutoFrameIT8::componentAreas(const SqvIT8Mask& mask)
{
    const int w = mask.width, h = mask.height;
    // Labels and areas are 32-bit: a window never comes near 2^31 pixels.
    if (w < 1 || h < 1 || (long long)w * h >= (long long)INT32_MAX) return {};
    // Runs of light pixels are labelled, not pixels: each strip of rows on its own, then the
    // strips' labels are put end to end and the runs across each strip boundary joined. The
    // areas are the run lengths summed per root.
    std::vector<SqvStripRuns> strips;
    for (const QPair<int, int>& rows : rowStrips(0, h)) {
        strips.emplace_back();
        strips.back().first = rows.first;
        strips.back().end = rows.second;
    }
    forEachStrip(strips, [&mask](SqvStripRuns& strip) { labelStrip(mask, strip); });
    std::vector<int> parent {0};
    for (size_t s = 0; s < strips.size(); ++s) {
        SqvStripRuns& strip = strips[s];
        // With labels 1 to 5 in the first strip the table has six entries, so the second strip
        // gets base 5 and its label 1 becomes 6. The placeholder 0 is shared by the strips.
        strip.base = int(parent.size()) - 1;
        for (size_t l = 1; l < strip.parent.size(); ++l) parent.push_back(strip.base + findRoot(strip.parent, int(l)));
        if (s == 0) continue;
        const SqvStripRuns& over = strips[s - 1];
        // rowFirstRun has one entry more than the strip has rows, so the last row is at size - 2.
        // This needs strips with at least one row.
        const size_t lastRow = over.rowFirstRun.size() - 2;
        // The strip's own first row ends at rowFirstRun[1]. The bases turn the local labels of
        // both rows into labels of the whole table.
        joinRow(parent, over.runs.data() + over.rowFirstRun[lastRow], over.runs.data() + over.runs.size(),
            strip.runs.data(), strip.runs.data() + strip.rowFirstRun[1], over.base, strip.base, false);
    }
    // Every label to its root, which is smaller and so already final; the areas per root.
    for (size_t l = 1; l < parent.size(); ++l) parent[l] = parent[size_t(parent[l])];
    // The sums are complete before the map is filled, because a component can reach over several
    // strips and its pixels all get the same total.
    std::vector<std::int32_t> total(parent.size(), 0);
    for (const SqvStripRuns& strip : strips)
        for (const SqvLightRun& run : strip.runs) total[size_t(parent[size_t(run.label + strip.base)])] += run.end - run.start;
    // Every pixel is written here, the dark ones with 0.
    CqvIT8AreaMap areas(size_t(w) * size_t(h));
    // The strips cover separate rows, so the threads write to separate parts of the map. The
    // tables they share are just read here.
    forEachStrip(strips, [&](SqvStripRuns& strip) {
        for (int y = strip.first; y < strip.end; ++y) {
            std::int32_t* out = areas.data() + size_t(y) * size_t(w);
            const size_t r0 = strip.rowFirstRun[size_t(y - strip.first)], r1 = strip.rowFirstRun[size_t(y - strip.first) + 1];
            int x = 0;
            for (size_t r = r0; r < r1; ++r) {
                const SqvLightRun& run = strip.runs[r];
                std::fill(out + x, out + run.start, 0);
                std::fill(out + run.start, out + run.end, total[size_t(parent[size_t(run.label + strip.base)])]);
                x = run.end;
            }
            std::fill(out + x, out + w, 0);
        }
    });
    return areas;
}

void CqvAutoFrameIT8::filterLightComponents(SqvIT8Mask& light, long long upper, long long lower)
{
    CqvIT8AreaMap areas = componentAreas(light);
    // componentAreas returns an empty map for a mask it does not take on. The mask then stays
    // unfiltered, and the loop below does not index past the map.
    if (areas.size() != light.bits.size()) return;
    const bool slides = CqvFilterOptions::instance().getIT8CalibrationMode() == 3;
    for (size_t i = 0; i < light.bits.size(); ++i) {
        if (!light.bits[i]) continue;
        // With limits of 768 and 74, components of 74 to 767 pixels stay. The areas were measured
        // before any pixel was cleared, so the order of the loop does not matter.
        if (areas[i] >= upper || (!slides && areas[i] < lower)) light.bits[i] = 0;
    }
    if (slides) selectRingComponent(light, areas, largestArea(light, areas));
    saveMaskImage(light, QStringLiteral("%1/lighbitmap_%2_reduced.tif"), gReducedCounter);
}

void CqvAutoFrameIT8::selectRingComponent(SqvIT8Mask& light, CqvIT8AreaMap& areas, long long largest)
{
    // The horizontal resolution serves both directions. At 4000 dpi the limit is 1.3 * 0.025 *
    // 4000 = 130 pixels.
    const double limit = 1.3 * markSizeInches() * light.resolutionX;
    long long a = largest;
    while (a > 0) {
        // Components are told apart by their area alone. Several with the same area share one
        // bounding box and are kept or cleared together.
        int minX = light.width, maxX = -1, minY = light.height, maxY = -1;
        for (int y = 0; y < light.height; ++y)
            for (int x = 0; x < light.width; ++x) {
                const size_t i = size_t(y) * size_t(light.width) + size_t(x);
                if (!light.bits[i] || areas[i] != a) continue;
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        if (maxX >= 0 && maxX - minX < limit && maxY - minY < limit) {
            // A quarter of the box is left out on each side. For a box from column 0 to 100 the
            // inset is 25, and columns 25 to 74 are counted.
            const int ix = roundHalfAwayFromZero(0.25 * (maxX - minX)), iy = roundHalfAwayFromZero(0.25 * (maxY - minY));
            int centre = 0;
            for (int y = minY + iy; y < maxY - iy; ++y)
                for (int x = minX + ix; x < maxX - ix; ++x) {
                    const size_t i = size_t(y) * size_t(light.width) + size_t(x);
                    if (light.bits[i] && areas[i] == a) ++centre;
                }
            // Fewer than 15 light pixels in the middle means the shape is hollow and is taken as
            // the mark. Larger components were cleared in earlier passes, so clearing the smaller
            // ones leaves just those of this area.
            if (centre < 15) {
                for (size_t i = 0; i < light.bits.size(); ++i)
                    if (light.bits[i] && areas[i] < a) light.bits[i] = 0;
                return;
            }
        }
        for (size_t i = 0; i < light.bits.size(); ++i)
            if (light.bits[i] && areas[i] == a) light.bits[i] = 0;
        saveMaskImage(light, QStringLiteral("%1/lighbitmap_workreduced_%2.tif"), gWorkReducedCounter);
        // The pixels of area a are gone from the mask, so the next value is strictly smaller and
        // the loop ends. When nothing fits, it reaches 0 with an empty mask.
        a = largestArea(light, areas);
    }
}

// ---- the mark and its corner ----
CqvRectT<int> CqvAutoFrameIT8::findFiducialRect(const SqvIT8Mask& mask, std::vector<int> bands, int index)
{
    const int W = mask.width;
    if (W < 1 || mask.height < 1) return CqvRectT<int>();
    // An odd count means the last band was still open at the bottom of the mask, so the height
    // closes it.
    if (bands.size() % 2 == 1) bands.push_back(mask.height);
    std::vector<CqvRectT<int>> candidates;
    std::vector<char> flagged(static_cast<size_t>(W), 0);
    for (size_t k = 0; k + 1 < bands.size(); k += 2) {
        const int open = std::max(bands[k], 0), close = std::min(bands[k + 1], mask.height);
        // The column flags are shared by the bands and must be cleared, or light from an earlier
        // band would join the column groups of this one.
        std::fill(flagged.begin(), flagged.end(), 0);
        for (int y = open; y < close; ++y)
            for (int x = 0; x < W; ++x)
                if (mask.at(x, y)) flagged[size_t(x)] = 1;
        for (int x = 0; x < W;) {
            if (!flagged[size_t(x)]) {
                ++x;
                continue;
            }
            const int g = x;
            while (x < W && flagged[size_t(x)]) ++x;
            const int h = x < W ? x : W - 1;
            // A group must take strictly between 5 % and 20 % of the window width. In a window 200
            // pixels wide, a group that ends before the right edge passes with 11 to 39 columns.
            const double share = double(h - g) / W;
            if (share > 0.05 && share < 0.2)
                candidates.push_back(CqvRectT<int>(g, open, std::min(h + 1, W), std::min(close + 1, mask.height)));
        }
    }
    if (candidates.empty()) return CqvRectT<int>();
    size_t chosen = 0;
    if (candidates.size() > 1) {
        int best = 0;
        for (size_t i = 0; i < candidates.size(); ++i) {
            const int score = fiducialScore(mask, candidates[i], index);
            // The first candidate is taken even with a score of -1, so one is chosen in any case.
            // On a tie the earlier one stays, which is the upper one and, within a band, the left
            // one.
            if (i == 0 || score > best) best = score, chosen = i;
        }
    }
    // The tight box of the light pixels (its right and bottom on the last column and row).
    const CqvRectT<int>& c = candidates[chosen];
    // The candidate spans the full height of its band, while its own light may fill just a part of
    // it. The corner search scales its margins by this box, so it is measured again from the
    // pixels.
    int minX = W, maxX = -1, minY = mask.height, maxY = -1;
    for (int y = c.top; y < c.bottom; ++y)
        for (int x = c.left; x < c.right; ++x)
            if (mask.at(x, y)) minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    if (maxX < 0) return CqvRectT<int>();
    return CqvRectT<int>(minX, minY, maxX, maxY);
}

SqvIT8Mask CqvAutoFrameIT8::createFiducialTemplate(int a, int b, int index)
{
    SqvIT8Mask tmpl;
    tmpl.create(a, a, 0.0, 0.0);
    // Truncated, so b = 3 gives t = 4. fiducialScore derives its bar ranges by the same rules, so
    // a change here has to be made there too.
    const int t = int(b * 1.4);
    // In window 0 the bars meet at the bottom right, in window 1 at the bottom left, in window 2
    // at the top left and in window 3 at the top right.
    const bool barAtBottom = index == 0 || index == 1;
    const bool barAtRight = index == 0 || index == 3;
    for (int y = 0; y < a; ++y)
        for (int x = 0; x < a; ++x) {
            const bool horizontal = barAtBottom ? (y >= a - t - 1 && y <= a - 1) : (y <= t - 1);
            const bool vertical = barAtRight ? (x >= a - t - 1 && x <= a - 1) : (x <= t - 1);
            tmpl.at(x, y) = horizontal || vertical ? 1 : 0;
        }
    return tmpl;
}

int CqvAutoFrameIT8::fiducialScore(const SqvIT8Mask& mask, const CqvRectT<int>& rectIn, int index)
{
    // Both sizes come from the horizontal resolution. At 300 dpi the type 2 target of size class 0
    // gives a = 24 and b = 3.
    const int a = int(markSizeInches() * mask.resolutionX), b = int(markBarWidthInches() * mask.resolutionX);
    const CqvRectT<int> rect = CqvRectT<int>(0, 0, mask.width, mask.height).clip(rectIn);
    // Real scores start at 0, so -1 ranks below them in the choice between candidates.
    if (a < 1 || !rect.hasArea()) return -1;
    const int t = int(b * 1.4);
    // The template's rows and columns kept: the first b - height rows (windows 0 and 1) or the
    // first b - width columns (windows 0 and 3) go when rect is lower or narrower than b.
    const int skipRows = (rect.height() < b && (index == 0 || index == 1)) ? b - rect.height() : 0;
    const int skipCols = (rect.width() < b && (index == 0 || index == 3)) ? b - rect.width() : 0;
    const int th = a - skipRows, tw = a - skipCols;
    if (th < 1 || tw < 1) return -1;
    const bool barAtBottom = index == 0 || index == 1;
    const bool barAtRight = index == 0 || index == 3;
    // The bars in the kept template's coordinates (ends exclusive), clipped to it.
    const int hy0 = std::max((barAtBottom ? a - t - 1 : 0) - skipRows, 0), hy1 = std::max((barAtBottom ? a : t) - skipRows, 0);
    const int vx0 = std::max((barAtRight ? a - t - 1 : 0) - skipCols, 0), vx1 = std::max((barAtRight ? a : t) - skipCols, 0);
    // The template is not compared pixel by pixel. Each position needs three box sums of four
    // lookups each, so its cost does not grow with the mark size.
    const std::vector<int> sat = summedArea(mask, rect);
    const int stride = rect.width() + 1;
    int best = -1;
    for (int y = 0; y + th < rect.height(); ++y)
        for (int x = 0; x + tw < rect.width(); ++x) {
            const int horizontal = boxSum(sat, stride, x, y + hy0, x + tw, y + hy1);
            const int vertical = boxSum(sat, stride, x + vx0, y, x + vx1, y + th);
            const int overlap = boxSum(sat, stride, x + vx0, y + hy0, x + vx1, y + hy1);
            // The square where the bars cross is in both sums and is taken off once. With 100 and
            // 90 light pixels in the bars and 20 in the crossing, the score is 170.
            best = std::max(best, horizontal + vertical - overlap);
        }
    return best;
}

CqvRectD CqvAutoFrameIT8::cornerSearchArea(const SqvIT8Mask& mask, const CqvRectT<int>& rect)
{
    const double x = rect.left, y = rect.top, w = rect.width(), h = rect.height();
    const double bw = 0.33 * w, bh = 0.33 * h;
    // The box is rounded outward to whole pixels and clipped to the mask, so a narrow rectangle
    // still tests at least the pixels it touches.
    const auto lit = [&](double x0, double y0, double x1, double y1) {
        const int cx0 = std::max(int(std::floor(x0)), 0), cy0 = std::max(int(std::floor(y0)), 0);
        const int cx1 = std::min(int(std::ceil(x1)), mask.width), cy1 = std::min(int(std::ceil(y1)), mask.height);
        for (int v = cy0; v < cy1; ++v)
            for (int u = cx0; u < cx1; ++u)
                if (mask.at(u, v)) return true;
        return false;
    };
    // Each corner of the rectangle is tested with a box of 0.33 of its width and height. An
    // L-shaped mark leaves one of the four boxes dark.
    const bool tl = lit(x, y, x + bw, y + bh), tr = lit(x + w - bw, y, x + w, y + bh);
    const bool br = lit(x + w - bw, y + h - bh, x + w, y + h), bl = lit(x, y + h - bh, x + bw, y + h);
    CqvRectD area(x, y, x + w, y + h);
    // An edge moves outward by 15 % unless both corners on it are lit. If just the top-left corner
    // is dark, the left and top edges move: a rectangle from 100 to 200 then starts at 85. The
    // area so grows towards the open side of the L.
    if (!(tl && bl)) area.left -= 0.15 * w;
    if (!(tl && tr)) area.top -= 0.15 * h;
    if (!(tr && br)) area.right += 0.15 * w;
    if (!(bl && br)) area.bottom += 0.15 * h;
    return area;
}

bool CqvAutoFrameIT8::findCornerPoint(
    const SqvIT8Mask& light, const SqvIT8Mask& dark, const CqvRectT<int>& rectIn, CqvPointD* corner)
{
    // Both masks are read with the same coordinates, so they must have the same size.
    if (light.width != dark.width || light.height != dark.height || light.width < 1 || light.height < 1) return false;
    const CqvRectT<int> rect = CqvRectT<int>(0, 0, light.width, light.height).clip(rectIn);
    if (!rect.hasArea()) return false;
    // Sum over light pixels of |u - x| + |v - y| splits into an x part and a y part, each read
    // from counts and prefix sums over the light pixels' columns and rows.
    std::vector<long long> colCount(size_t(rect.width()), 0), rowCount(size_t(rect.height()), 0);
    long long n = 0;
    for (int v = rect.top; v < rect.bottom; ++v)
        for (int u = rect.left; u < rect.right; ++u)
            if (light.at(u, v)) ++colCount[size_t(u - rect.left)], ++rowCount[size_t(v - rect.top)], ++n;
    // Without light pixels every distance would be 0 and no point could be preferred.
    if (n == 0) return false;
    // prefix[k]: count and coordinate sum of the light pixels with coordinate below k.
    const auto prefixes = [](const std::vector<long long>& count, int origin, std::vector<long long>& cnt,
                              std::vector<long long>& sum) {
        cnt.assign(count.size() + 1, 0);
        sum.assign(count.size() + 1, 0);
        for (size_t k = 0; k < count.size(); ++k) {
            cnt[k + 1] = cnt[k] + count[k];
            sum[k + 1] = sum[k] + count[k] * (long long)(origin + int(k));
        }
    };
    std::vector<long long> cxCnt, cxSum, cyCnt, cySum;
    prefixes(colCount, rect.left, cxCnt, cxSum);
    prefixes(rowCount, rect.top, cyCnt, cySum);
    // For light columns 2, 3 and 7 and c = 5, two lie below with sum 5 and one above with sum 7.
    // The result 5 * 2 - 5 + 7 - 5 * 1 = 7 equals 3 + 2 + 2.
    const auto distance = [](long long c, int origin, const std::vector<long long>& cnt, const std::vector<long long>& sum) {
        // The search area can reach past the rectangle. The clamp then puts all light pixels on
        // one side of c, and the formula still holds.
        const long long k = std::min<long long>(std::max<long long>(c - origin, 0), (long long)cnt.size() - 1);
        const long long below = cnt[size_t(k)], belowSum = sum[size_t(k)];
        const long long above = cnt.back() - below, aboveSum = sum.back() - belowSum;
        return c * below - belowSum + aboveSum - c * above;
    };
    const CqvRectD area = cornerSearchArea(light, rect);
    const int x0 = std::max(int(std::floor(area.left)), 0), y0 = std::max(int(std::floor(area.top)), 0);
    const int x1 = std::min(int(std::ceil(area.right)), dark.width), y1 = std::min(int(std::ceil(area.bottom)), dark.height);
    long long best = 0;
    bool found = false;
    for (int y = y0; y < y1; ++y) {
        // The row part is the same for the whole row, so it is computed once and just the column
        // part changes with x.
        const long long dy = distance(y, rect.top, cyCnt, cySum);
        for (int x = x0; x < x1; ++x) {
            if (!dark.at(x, y)) continue;
            const long long total = dy + distance(x, rect.left, cxCnt, cxSum);
            // Only a strictly larger sum replaces the point, so of equal ones the topmost and then
            // the leftmost is kept.
            if (!found || total > best) {
                best = total;
                *corner = CqvPointD(x, y);
                found = true;
            }
        }
    }
    // The sum is a whole number, so the test asks for at least 1. The corner counts only when true
    // is returned.
    return found && double(best) > 1e-12;
}
