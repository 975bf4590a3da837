/*
 * Paints test charts pixel by pixel and writes the reference data that belongs to them. Each
 * target supplies a function from chart coordinates to a colour, with (0, 0) at the patch area's
 * top-left pixel; render() calls it for the bitmap pixels that fall on the turned card and adds
 * repeatable noise. The drawings and standardTargetReference() take their colours from the same
 * patchColour() and standardGreyStep(), so a change to either function moves chart and reference
 * together. Bar codes go from symbolCodes() through barColumns() to inBars(), for the charts and,
 * from ready codes, for the plain strip.
 */
#include "qvIT8ChartDrawing.h"

#include "Base/qvSystem.h"
#include "Calibration/qvRefFileLocator.h"
#include "Colour/qvColorScience.h"
#include "Image/qvBitmapT.h"

#include <QtCore/QFile>

#include <cmath>

namespace NqvIT8ChartDrawing {
namespace {
using Pixel = CqvPixelT<unsigned short, 3, 65535>;
using Rgb = std::array<double, 3>;

// Card edges in chart coordinates, so left and top are negative where the card reaches beyond the
// patch area. Right and bottom are exclusive.
struct SqvCard
{
    double left, top, right, bottom;
};

// The bars of the codes from x0: for each bar its first and end column.
std::vector<std::pair<int, int>> barColumns(const std::vector<int>& codes, int x0, int narrow, int wide, int space)
{
    std::vector<std::pair<int, int>> bars;
    int x = x0;
    for (int code : codes)
        for (int bar = 0; bar < 5; ++bar) {
            // Weight 16 is the leftmost bar. Code 6 from x0 = 672 with widths 4 and 10 and space 5
            // gives bars at 672, 681, 690 (wide), 705 (wide) and 720; the next symbol starts at
            // 729, with no wider gap between symbols.
            const int width = (code & (16 >> bar)) ? wide : narrow;
            bars.push_back({x, x + width});
            x += width + space;
        }
    return bars;
}

bool inBars(const std::vector<std::pair<int, int>>& bars, int x)
{
    for (const auto& b : bars)
        if (x >= b.first && x < b.second) return true;
    return false;
}

// Draws the chart function over a card turned by `angle` about the bitmap's centre.
SqvDrawnChart render(int width, int height, double resolution, const SqvCard& card, double angle,
    const std::function<Rgb(int, int)>& chart, const CqvPolygonD& chartCorners)
{
    SqvDrawnChart drawn;
    auto* bitmap = new CqvBitmapT<Pixel>();
    // The shared pointer takes ownership at once; the typed pointer stays only for access to the
    // pixel rows.
    drawn.bitmap.reset(bitmap);
    bitmap->createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0);
    bitmap->setResolution(qMakePair(resolution, resolution));
    const CqvPointD centre(width * 0.5, height * 0.5);
    // Chart coordinates + offset = the card's place before the turn, centred on the bitmap.
    const CqvPointD offset(centre.x - (card.left + card.right) * 0.5, centre.y - (card.top + card.bottom) * 0.5);
    // The fixed seed makes each call with the same arguments draw identical noise. The unsigned
    // multiplication is meant to wrap.
    std::uint32_t seed = 12345u;
    for (int y = 0; y < height; ++y) {
        Pixel* row = bitmap->getLineRef(y).get();
        for (int x = 0; x < width; ++x) {
            // Works backwards from each bitmap pixel to the chart, hence the negative angle.
            // Turning chart pixels forwards would leave holes between them.
            const CqvPointD p = rotatePoint(CqvPointD(x, y), -angle, centre);
            const int cx = int(std::floor(p.x - offset.x + 0.5)), cy = int(std::floor(p.y - offset.y + 0.5));
            const bool onCard = cx >= card.left && cx < card.right && cy >= card.top && cy < card.bottom;
            const Rgb c = onCard ? chart(cx, cy) : Rgb {0.95, 0.95, 0.95};
            for (int k = 0; k < 3; ++k) {
                seed = seed * 1664525u + 1013904223u;
                // The upper 24 bits give a value from 0 to just below 1, so the noise stays within
                // 0.004 of full scale either way. The clamp after it keeps the result in the
                // 16-bit range.
                const double noise = (double(seed >> 8) / double(1u << 24) - 0.5) * 0.008;
                const double v = std::min(std::max(c[size_t(k)] + noise, 0.0), 1.0);
                row[x][k] = static_cast<unsigned short>(std::lround(v * 65535.0));
            }
        }
    }
    // The frame keeps its unturned edges and carries the angle separately, whereas the corners
    // below are turned themselves, by the positive angle.
    drawn.frame = CqvRotatedRectD(card.left + offset.x, card.top + offset.y, card.right + offset.x,
        card.bottom + offset.y, angle);
    for (const CqvPointD& c : chartCorners.points())
        drawn.corners.append(rotatePoint(CqvPointD(c.x + offset.x, c.y + offset.y), angle, centre));
    return drawn;
}
} // namespace

Rgb patchColour(int i, int j)
{
    static const Rgb hues[] = {{0.75, 0.2, 0.2}, {0.2, 0.7, 0.25}, {0.2, 0.3, 0.75}, {0.7, 0.65, 0.15},
        {0.65, 0.2, 0.65}, {0.2, 0.65, 0.7}, {0.8, 0.45, 0.15}, {0.4, 0.2, 0.7}};
    // One column further moves the index by 3 and one row further by 5, so patches side by side or
    // one above the other always differ: (0, 0), (1, 0) and (0, 1) give 0, 3 and 5. Neither
    // argument may be negative.
    return hues[size_t((i * 3 + j * 5) % 8)];
}

double standardGreyStep(int step)
{
    return 0.95 - step * (0.93 / 23.0);
}

std::vector<int> symbolCodes(const QString& characters)
{
    std::vector<int> codes;
    for (int i = 0; i < characters.size(); ++i) {
        const QChar c = characters.at(i);
        if (i == 0 && c.isLetter()) {
            // Letters share codes with digits, R with 0 for example, so only the first position
            // marks a letter. "R15" gives 6, 17, 20. Every character after the letter must be a
            // decimal digit, as its value indexes the table.
            codes.push_back(c == 'R' ? 6 : c == 'E' ? 9 : c == 'T' ? 17 : 24);
            continue;
        }
        static const int digits[10] = {6, 17, 9, 24, 5, 20, 12, 3, 18, 10};
        codes.push_back(digits[c.digitValue()]);
    }
    return codes;
}

SqvDrawnChart drawStandardTarget(double angle, const QString& characters, int topLine, int scale, bool measurable)
{
    const int w = 1201, h = 801;
    const SqvCard card {-60, -60, 1261, 931};
    // Every code has two wide bars, so a symbol takes 57 pixels and eight symbols end at column
    // 1123, inside the white label that ends at 1160. A ninth would be cut off there.
    const auto bars = barColumns(symbolCodes(characters), 672, 4, 10, 5);
    const auto chart = [&](int x, int y) -> Rgb {
        const Rgb cardGrey {0.35, 0.35, 0.35}, black {0.02, 0.02, 0.02}, white {0.95, 0.95, 0.95};
        // The thin frame line around the patch area (its top line lies on the first row).
        if (x >= -2 && x <= w + 1 && (y == topLine || y == topLine + 1)) return black;
        const bool inFrame = x >= -2 && x <= w + 1 && y >= -1 && y <= h + 1;
        // Sides and bottom are two pixels thick: columns -2, -1, 1201 and 1202, rows 801 and 802.
        // With a topLine other than -1, row 0 is left to the card grey unless the moved line
        // covers it.
        if (inFrame && ((y <= 0 && topLine == -1) || y >= h || x < 0 || x >= w)) return black;
        if (x >= 0 && x < w && y > 0 && y < h) {
            if (y >= 657) {
                // Integer division keeps the step within 0 to 23: the last column, 1200, gives
                // 28800 / 1201 = 23.
                const double v = standardGreyStep(x * 24 / w);
                return {v, v, v};
            }
            if (measurable) {
                // One patch unit of card around the 22 x 12 patches of 50 pixels, as the
                // chart measurement lays them out.
                if (x < 50 || x >= 1150 || y < 50 || y >= 650 || (x - 50) % 50 < 3 || (y - 50) % 50 < 3) return cardGrey;
                return patchColour((x - 50) / 50, (y - 50) / 50);
            }
            if (y >= 3 && y < 627) {
                const int i = x * 22 / w, j = (y - 3) / 52;
                // The remainder grows by 22 per pixel, so the limit of 66 marks exactly three gap
                // pixels although the patch width is not whole. Column 1 starts at x = 55
                // (remainder 9), and its colour at 58 (remainder 75).
                if ((x * 22) % w < 22 * 3 || (y - 3) % 52 < 3) return cardGrey;
                return patchColour(i, j);
            }
            return cardGrey;
        }
        if (x >= 640 && x < 1160 && y >= 810 && y < 862) return (y >= 813 && y < 859 && inBars(bars, x)) ? black : white;
        return cardGrey;
    };
    // Plain division rounds towards zero and would fold the pixels left of and above the origin
    // into chart pixel 0. With scale 2, -1 and -2 give -1, and -3 gives -2.
    const auto floorDiv = [scale](int v) { return v >= 0 ? v / scale : -((-v + scale - 1) / scale); };
    const auto scaled = [&](int x, int y) { return chart(floorDiv(x), floorDiv(y)); };
    const double s1 = scale;
    const SqvCard scaledCard {card.left * s1, card.top * s1, card.right * s1, card.bottom * s1};
    CqvPolygonD corners(std::vector<CqvPointD> {{0, 0}, {w * s1 - 1.0, 0}, {w * s1 - 1.0, h * s1 - 1.0}, {0, h * s1 - 1.0}});
    // The card's diagonal is about 1651 pixels at scale 1, so it fits the 1800-pixel square at any
    // angle.
    return render(1800 * scale, 1800 * scale, 600.0 * scale, scaledCard, angle, scaled, corners);
}

SqvDrawnChart drawAdvancedTarget(double angle, const QString& characters, bool slideMarks, bool measurable)
{
    const int w = 2400, h = 1600;
    const SqvCard card {-150, -150, 2550, 1800};
    const auto bars = barColumns(symbolCodes(characters), 1340, 8, 20, 10);
    const auto chart = [&](int x, int y) -> Rgb {
        const Rgb cardGrey {0.4, 0.4, 0.4}, black {0.03, 0.03, 0.03}, white {0.95, 0.95, 0.95};
        if (x >= 0 && x < w && y >= 0 && y < h) {
            const bool left = x < 100, right = x >= w - 100, top = y < 100, bottom = y >= h - 100;
            if ((left || right) && (top || bottom)) {
                // The mark: a 70-pixel square 6 pixels inside the corner, bars 7 pixels thick
                // along the two sides that face the patch area.
                if (slideMarks) {
                    const int rx = x - (left ? 6 : w - 36), ry = y - (top ? 6 : h - 36);
                    const bool inRing = rx >= 0 && rx < 30 && ry >= 0 && ry < 30;
                    const bool inHole = rx >= 7 && rx < 23 && ry >= 7 && ry < 23;
                    return inRing && !inHole ? white : black;
                }
                // Distances are counted from the outer edge in every corner, so one test serves
                // all four. On the right, x = 2393 gives 0 and x = 2330 gives 63, where the bar
                // begins.
                const int mx = left ? x - 6 : (w - 1 - 6) - x;
                const int my = top ? y - 6 : (h - 1 - 6) - y;
                if (mx >= 0 && mx < 70 && my >= 0 && my < 70 && (mx >= 63 || my >= 63)) return white;
                return black;
            }
            // The corner fields have returned already, so these two tests paint a 10-pixel grey
            // strip between each field and the patches next to it.
            if ((left || right) && (y < 110 || y >= h - 110)) return cardGrey;
            if ((top || bottom) && (x < 110 || x >= w - 110)) return cardGrey;
            if (measurable) {
                // The slide's 24 x 12 patches with one patch of margin: 26 x 14 cells.
                const int i = x * 26 / w, j = y * 14 / h;
                // The subtracted terms are the cell's first pixel, rounded up: column 1 starts at
                // (2400 + 25) / 26 = 93, so 93 to 96 are gap. Margin cells are coloured too, so
                // the first patch inside the margin has patchColour(1, 1).
                if (x - (i * w + 25) / 26 < 4 || y - (j * h + 13) / 14 < 4) return cardGrey;
                return patchColour(i, j);
            }
            if (x % 100 < 4 || y % 100 < 4) return cardGrey;
            return patchColour(x / 100, y / 100);
        }
        if (x >= 1300 && x < 2310 && y >= 1625 && y < 1712)
            return (y >= 1630 && y < 1707 && inBars(bars, x)) ? black : white;
        return cardGrey;
    };
    CqvPolygonD corners(std::vector<CqvPointD> {{0, 0}, {w - 1.0, 0}, {w - 1.0, h - 1.0}, {0, h - 1.0}});
    // The bitmap leaves 100 pixels around the unturned card. A turn of 4 degrees still fits; at 5
    // degrees the card needs about 2178 rows and loses its corners.
    return render(2900, 2150, 1200.0, card, angle, chart, corners);
}

QSharedPointer<CqvBitmapBase> drawStrip(const std::vector<int>& codes, int narrow, int wide, int space, int height)
{
    const auto bars = barColumns(codes, 2 * space, narrow, wide, space);
    // Without codes there is no last bar to measure from, and the strip is plain white. Code 6
    // with widths 4 and 10 and space 5 ends at 62 and gives a width of 77.
    const int width = bars.empty() ? 4 * space : bars.back().second + 3 * space;
    auto* bitmap = new CqvBitmapT<Pixel>();
    QSharedPointer<CqvBitmapBase> owner(bitmap);
    bitmap->createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0);
    for (int y = 0; y < height; ++y) {
        Pixel* row = bitmap->getLineRef(y).get();
        for (int x = 0; x < width; ++x) {
            const unsigned short v = inBars(bars, x) ? 1500 : 62000;
            row[x][0] = row[x][1] = row[x][2] = v;
        }
    }
    return owner;
}
QByteArray standardTargetReference(EqvDrawnReference kind, bool kodachrome)
{
    static const double m[3][3] = {{0.4360747, 0.3850649, 0.1430804}, {0.2225045, 0.7168786, 0.0606169},
        {0.0139322, 0.0971045, 0.7141733}};
    QByteArray text = "IT8.7/1\n";
    if (kodachrome) text += "MATERIAL \"Kodachrome 64\"\n";
    text += "NUMBER_OF_SETS 288\nBEGIN_DATA_FORMAT\nSAMPLE_ID XYZ_X XYZ_Y XYZ_Z LAB_L LAB_A LAB_B\nEND_DATA_FORMAT\nBEGIN_DATA\n";
    std::uint32_t seed = 99u;
    const auto row = [&](const QByteArray& id, std::array<double, 3> rgb) {
        // Grey rows keep their values even with random colours. The seed is fixed, so the random
        // file is the same on each call.
        if (kind == EqvDrawnReference::RandomColours && !id.startsWith("GS")) {
            for (double& c : rgb) {
                seed = seed * 1664525u + 1013904223u;
                c = 0.05 + 0.9 * double(seed >> 8) / double(1u << 24);
            }
        }
        double xyz[3], lab[3];
        // XYZ is computed with white at Y = 1, as the conversion to Lab takes it; only the printed
        // XYZ columns are multiplied by 100.
        for (int k = 0; k < 3; ++k) xyz[k] = m[k][0] * rgb[0] + m[k][1] * rgb[1] + m[k][2] * rgb[2];
        NqvColorScience::xyzToLab(xyz, lab);
        text += id + QByteArray(" %1 %2 %3 %4 %5 %6\n")
                         .replace("%1", QByteArray::number(100 * xyz[0], 'f', 4))
                         .replace("%2", QByteArray::number(100 * xyz[1], 'f', 4))
                         .replace("%3", QByteArray::number(100 * xyz[2], 'f', 4))
                         .replace("%4", QByteArray::number(lab[0], 'f', 4))
                         .replace("%5", QByteArray::number(lab[1], 'f', 4))
                         .replace("%6", QByteArray::number(lab[2], 'f', 4));
    };
    for (int j = 0; j < 12; ++j)
        for (int i = 0; i < 22; ++i) row(QByteArray(1, char('A' + j)) + QByteArray::number(i + 1), patchColour(i, j));
    for (int s = 0; s < 24; ++s) {
        // 7 and 24 have no common factor, so each step occurs exactly once: 0, 7, 14, 21, 4 and so
        // on.
        const int step = kind == EqvDrawnReference::ScrambledGreys ? (s * 7) % 24 : s;
        const double v = standardGreyStep(step);
        row("GS" + QByteArray::number(s), {v, v, v});
    }
    return text + "END_DATA\n";
}

QString referenceFilePath(const QString& barCode)
{
    return CqvRefFileLocator::referencePath(NqvSystem::getIT8ReferenceFolder().mid(5), barCode + ".txt");
}

bool writeStandardTargetReference(const QString& barCode, EqvDrawnReference kind, bool kodachrome)
{
    QFile file(referenceFilePath(barCode));
    // Opening replaces an existing file but does not create a missing folder; the result is then
    // false.
    return file.open(QIODevice::WriteOnly) && file.write(standardTargetReference(kind, kodachrome)) > 0;
}
} // namespace NqvIT8ChartDrawing
