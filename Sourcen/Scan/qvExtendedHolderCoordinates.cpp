/*
 * Finds the reference marks of a holder in the grey prescan and places the frames from them. The
 * tables of marks, frame anchors and search areas are kept by holder type, while the search fills
 * records, offsets, failure flags and points part by part. For a search, each part's area becomes
 * a mask of bright pixels, localMaxima lists the spots where a mark-sized window holds the most of
 * them, the distances between the spots are checked, and correctFramesOfPart moves the frames.
 * Parts whose marks fail keep their nominal frames. A turned prescan has to be announced through
 * transform before the search, because the search reads the turned tables and listing order.
 */
#include "Scan/qvExtendedHolderCoordinates.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapBase.h"

#include <QtCore/QRectF>
#include <QtGui/QTransform>

#include <cmath>
#include <stdexcept>

namespace {
CqvFrameRectF ordered(CqvFrameRectF r)
{
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    return r;
}

QRectF toQRectF(const CqvFrameRectF& r)
{
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
}

CqvFrameRectF fromQRectF(const QRectF& r)
{
    return CqvFrameRectF(float(r.left()), float(r.top()), float(r.right()), float(r.bottom()));
}

// Stands in for a mark that was not found. It keeps the point list at a fixed number of entries
// for a part, and correctFramesOfPart recognises it by its negative coordinates.
const QPoint kMissingPoint(-1, -1);

void fillUp(QList<QPoint>& points, int n)
{
    while (points.size() < n) points.append(kMissingPoint);
}

QString shortest(double v)
{
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}
} // namespace

CqvExtendedHolderCoordinates::CqvExtendedHolderCoordinates(int scannerId) : CqvHolderCoordinates(scannerId) { }

CqvExtendedHolderCoordinates::~CqvExtendedHolderCoordinates() = default;

// Depends on the scale that searchReferencePoints sets from the resolution. At 300 dpi that is 300
// / 25.4 = 11.81 pixels per mm, so 10 mm give 118 pixels; halves round away from zero.
int CqvExtendedHolderCoordinates::mmToPixels(double mm) const
{
    return int(std::lround(mm * m_pixelsPerMm));
}

CqvPointT<float> CqvExtendedHolderCoordinates::pixelsToMm(const QPoint& p) const
{
    if (m_pixelsPerMm == 0.0) return {};
    return CqvPointT<float>(float(p.x() / m_pixelsPerMm), float(p.y() / m_pixelsPerMm));
}

CqvRect CqvExtendedHolderCoordinates::rectToPixels(const CqvFrameRectF& r) const
{
    CqvRect p(mmToPixels(r.left), mmToPixels(r.top), mmToPixels(r.right), mmToPixels(r.bottom));
    if (p.left > p.right) std::swap(p.left, p.right);
    if (p.top > p.bottom) std::swap(p.top, p.bottom);
    return p;
}

// Measures how strongly the grey value changes across a row: the differences between the rows one
// and two above and below are squared, summed over x0 to x1 - 1, and the root is taken. One column
// with 100 above and 130 below gives 900 + 900, so about 42.4. The caller must leave two rows of
// image on both sides of the row.
double CqvExtendedHolderCoordinates::rowGradientEnergy(const uchar* data, int s, int x0, int x1, int row)
{
    double sum = 0.0;
    for (int x = x0; x < x1; ++x) {
        const double d1 = int(data[(row - 1) * s + x]) - int(data[(row + 1) * s + x]);
        const double d2 = int(data[(row - 2) * s + x]) - int(data[(row + 2) * s + x]);
        sum += d1 * d1 + d2 * d2;
    }
    return std::sqrt(sum);
}

// The counterpart across a column, for y0 to y1 - 1. It reads two pixels to the left and right, so
// the column needs that distance from the image's sides.
double CqvExtendedHolderCoordinates::columnGradientEnergy(const uchar* data, int s, int y0, int y1, int column)
{
    double sum = 0.0;
    for (int y = y0; y < y1; ++y) {
        const uchar* row = data + qint64(y) * s;
        const double d1 = int(row[column - 1]) - int(row[column + 1]);
        const double d2 = int(row[column - 2]) - int(row[column + 2]);
        sum += d1 * d1 + d2 * d2;
    }
    return std::sqrt(sum);
}

// ---- tables ----

void CqvExtendedHolderCoordinates::storeReferenceTables(
    const float* referencePoints, const float* frameAnchors, int type)
{
    // A table starts with its number of points, followed by x and y in turn: {2, 5, 10, 5, 60}
    // gives (5, 10) and (5, 60). The array must hold 1 + 2 * n values, as its length can't be
    // checked here.
    auto points = [](const float* table) {
        CqvMmPointList list;
        const int n = int(table[0]);
        for (int i = 0; i < n; ++i) list.append(CqvPointT<float>(table[1 + 2 * i], table[2 + 2 * i]));
        return list;
    };
    m_referencePointsOfType[size_t(type)] = points(referencePoints);
    m_frameAnchorsOfType[size_t(type)] = points(frameAnchors);
}

// The position in the list is the part number that referenceSearchArea looks up, so areas have to
// be added in part order. Right and bottom stay as they are here; prepareRecord cuts them to the
// image.
void CqvExtendedHolderCoordinates::appendSearchArea(int type, CqvFrameRectF area)
{
    area = ordered(area);
    // a mark near the scan area's edge: the search starts at the edge
    area.left = std::max(area.left, 0.0f);
    area.top = std::max(area.top, 0.0f);
    m_searchAreasOfType[size_t(type)].append(area);
}

// Reads the mark size of the type, which must therefore be set before. The search area spans from
// the first to the last mark, widened by half a mark and 2 mm: marks at (5, 10) and (5, 60) of 4 x
// 4 mm give left 1, top 6, right 9, bottom 64.
void CqvExtendedHolderCoordinates::setReferencePointInfo(
    const float* referencePoints, const float* frameAnchors, int type)
{
    if (!referencePoints || !frameAnchors || !isHolderType(type)) return;
    const size_t t = size_t(type);
    m_expectedCountOfType[t] = int(referencePoints[0]);
    storeReferenceTables(referencePoints, frameAnchors, type);
    const CqvMmPointList& points = m_referencePointsOfType[t];
    if (points.isEmpty()) return;
    const double w = m_referenceMarkSizeOfType[t].width;
    const double h = m_referenceMarkSizeOfType[t].height;
    const CqvPointT<float> f = points.first();
    const CqvPointT<float> l = points.last();
    appendSearchArea(type,
        CqvFrameRectF(float(f.x - w / 2 - 2), float(f.y - h / 2 - 2), float(l.x + w / 2 + 2), float(l.y + h / 2 + 2)));
}

// Does nothing here. The search calls it between the distance check and the shift by the part's
// offset, so the points it gets still count from the corner of the mask.
void CqvExtendedHolderCoordinates::referencePointsChecked(QList<QPoint>&, int) { }

// ---- queries ----

bool CqvExtendedHolderCoordinates::referencePointsValid(int part) const
{
    // A negative part asks whether at least one part is valid.
    if (part < 0) {
        for (int p = 0; p < partCount(); ++p)
            if (referencePointsValid(p)) return true;
        return false;
    }
    if (size_t(part) >= m_referenceFailed.size() || m_referenceFailed[size_t(part)] != 0) return false;
    // The number of points alone proves little, since missing ones are filled up with
    // kMissingPoint; it is the failure flag tested above that tells a filled list from a complete
    // one.
    const QList<QPoint> found = foundReferencePoints(part);
    return !found.isEmpty() && found.size() == expectedReferencePointCount();
}

CqvSizeT<double> CqvExtendedHolderCoordinates::referenceMarkSize() const
{
    const int t = typeIndex();
    return t < 0 ? CqvSizeT<double>() : m_referenceMarkSizeOfType[size_t(t)];
}

CqvSizeT<float> CqvExtendedHolderCoordinates::frameInset() const
{
    const int t = typeIndex();
    return t < 0 ? CqvSizeT<float>() : m_frameInsetOfType[size_t(t)];
}

// Gives -1 without a holder type. The users of this count test for n < 1, which covers that case
// together with a type that has no marks.
int CqvExtendedHolderCoordinates::expectedReferencePointCount() const
{
    const int t = typeIndex();
    return t < 0 ? -1 : m_expectedCountOfType[size_t(t)];
}

CqvFrameRectF CqvExtendedHolderCoordinates::referenceSearchArea(int part) const
{
    const int t = typeIndex();
    if (t < 0 || part < 0 || part >= m_searchAreasOfType[size_t(t)].size()) return {};
    return m_searchAreasOfType[size_t(t)].at(part);
}

const CqvReferenceSearchRecord* CqvExtendedHolderCoordinates::referenceSearchRecord(int part) const
{
    return part >= 0 && size_t(part) < m_searchRecords.size() ? &m_searchRecords[size_t(part)] : nullptr;
}

QPoint CqvExtendedHolderCoordinates::referenceOffset(int part) const
{
    return part >= 0 && size_t(part) < m_referenceOffsets.size() ? m_referenceOffsets[size_t(part)] : QPoint();
}

// The found points are read by position, n for a part, and a search appends to them. They have to
// be empty before the next search for the positions to match the parts.
void CqvExtendedHolderCoordinates::clearReferenceResults()
{
    m_correctedFrames.clear();
    m_foundReferencePoints.clear();
}

QList<QPoint> CqvExtendedHolderCoordinates::foundReferencePoints(int part) const
{
    const int n = expectedReferencePointCount();
    if (n < 1 || part < 0) return {};
    return m_foundReferencePoints.mid(part * n, n);
}

CqvMmPointList CqvExtendedHolderCoordinates::referencePoints(int part) const
{
    const int n = expectedReferencePointCount();
    if (n < 1 || part < 0) return {};
    return m_referencePointsOfType[size_t(m_holderType)].mid(part * n, n);
}

// Shares the frames evenly and in order: 12 frames in 2 parts give part 1 the indexes 6 to 11. A
// remainder is not handed out, so of 13 frames index 12 belongs to neither part.
QList<int> CqvExtendedHolderCoordinates::frameIndexesOfPart(int part) const
{
    QList<int> indexes;
    const int parts = partCount();
    if (parts < 1 || part < 0) return indexes;
    const int count = framesOfCurrentType().size();
    const int k = count / parts;
    for (int i = part * k; i < part * k + k && i < count; ++i) indexes.append(i);
    return indexes;
}

CqvFrameRectList CqvExtendedHolderCoordinates::framesOfPart(int part) const
{
    const CqvFrameRectList all = framesOfCurrentType();
    CqvFrameRectList frames;
    for (int i : frameIndexesOfPart(part))
        if (i < all.size()) frames.append(all.at(i));
    return frames;
}

// Can be shorter than framesOfPart when the type's table holds fewer anchors than frames; users
// must compare the sizes.
CqvMmPointList CqvExtendedHolderCoordinates::frameAnchors(int part) const
{
    const int t = typeIndex();
    if (t < 0) return {};
    const CqvMmPointList& all = m_frameAnchorsOfType[size_t(t)];
    CqvMmPointList anchors;
    for (int i : frameIndexesOfPart(part))
        if (i < all.size()) anchors.append(all.at(i));
    return anchors;
}

// ---- the search ----

void CqvExtendedHolderCoordinates::takeAllowedArea(const CqvBitmapBase* prescan)
{
    // Without a prescan the limits of the previous call stay in force.
    if (!prescan) return;
    const CqvRectD area = prescan->getPhysicalRectMM();
    m_allowedLeft = area.left;
    m_allowedRight = area.right;
    m_allowedTop = area.top;
    m_allowedBottom = area.bottom;
}

// The allowed area must be taken before the search, because the search already corrects the frames
// and pushes them inside that area.
void CqvExtendedHolderCoordinates::checkPlacementType0(const CqvBitmapBase* prescan,
    const SqvGreyImageSource& image, const CqvPointD& resolution, QString* messages, double toleranceMm)
{
    takeAllowedArea(prescan);
    searchReferencePoints(image, resolution, messages, toleranceMm);
}

void CqvExtendedHolderCoordinates::checkPlacementType1(const CqvBitmapBase* prescan,
    const SqvGreyImageSource& image, const CqvPointD& resolution, QString* messages, double toleranceMm)
{
    takeAllowedArea(prescan);
    searchReferencePoints(image, resolution, messages, toleranceMm);
}

void CqvExtendedHolderCoordinates::checkPlacementOther(const CqvBitmapBase* prescan,
    const SqvGreyImageSource& image, const CqvPointD& resolution, QString* messages, double toleranceMm)
{
    takeAllowedArea(prescan);
    searchReferencePoints(image, resolution, messages, toleranceMm);
}

// Tells how far clipping moved the top-left corner of the search area. Points found in the mask
// count from the clipped corner c, but correctFramesOfPart adds the unclipped corner a. With
// a.left = -12 and c.left = 0, a point at column 30 becomes 42, and 42 - 12 is image column 30
// again. After one or two quarter turns the shift applies to one axis alone.
QPoint CqvExtendedHolderCoordinates::clipCompensation(const CqvRect& a, const CqvRect& c) const
{
    const int dx = c.left > a.left ? c.left - a.left : 0;
    const int dy = c.top > a.top ? c.top - a.top : 0;
    const bool standard = usesStandardClipCompensation();
    switch (m_quarterTurns) {
    case 0:
    case 3:
        return QPoint(dx, dy);
    case 1:
        // the turned prescan's clipped side is the other axis for the models without the
        // standard compensation
        return standard ? QPoint(0, dy) : QPoint(dx, 0);
    case 2:
        return standard ? QPoint(dx, 0) : QPoint(0, dy);
    default:
        return QPoint();
    }
}

bool CqvExtendedHolderCoordinates::prepareRecord(int part, const SqvGreyImageSource& image)
{
    CqvReferenceSearchRecord& record = m_searchRecords[size_t(part)];
    const CqvRect a = rectToPixels(referenceSearchArea(part));
    const int width = image.grey ? image.rowLength : 0;
    const int height = image.grey ? image.rowCount : 0;
    // Without an image, width and height are 0 and the area shrinks to nothing, so image.grey is
    // not read below.
    const CqvRect c(std::min(std::max(a.left, 0), width), std::min(std::max(a.top, 0), height),
        std::min(std::max(a.right, 0), width), std::min(std::max(a.bottom, 0), height));
    // Both branches add one offset, so that the index in m_referenceOffsets stays the part number.
    // A clipped area is either searched with its compensation or emptied, in which case the part
    // finds no marks.
    if (keepsClippedSearchArea() || c == a) {
        record.left = c.left;
        record.top = c.top;
        record.right = c.right;
        record.bottom = c.bottom;
        m_referenceOffsets.push_back(clipCompensation(a, c));
    } else {
        record.left = record.top = record.right = record.bottom = 0;
        m_referenceOffsets.push_back(QPoint());
    }
    const qint64 w = record.width();
    const qint64 h = record.height();
    try {
        record.mask.resize(size_t(w * h));
    } catch (const std::exception&) {
        qvDebug("CqvExtendedHolderCoordinates: no room for the %lld x %lld mask of the reference search area", w, h);
        // The emptied record makes localMaxima return no points, so the search goes on with the
        // other parts.
        record.left = record.top = record.right = record.bottom = 0;
        return false;
    }
    for (qint64 row = 0; row < h; ++row) {
        const uchar* in = image.grey + (record.top + row) * qint64(image.rowLength) + record.left;
        uchar* out = record.mask.data() + row * w;
        // The values are 1 and 0 so that a sum over the mask is the number of bright pixels.
        for (qint64 col = 0; col < w; ++col) out[col] = in[col] >= 150 ? 1 : 0;
    }
    return true;
}

QList<QPoint> CqvExtendedHolderCoordinates::localMaxima(int part) const
{
    const CqvReferenceSearchRecord& record = m_searchRecords[size_t(part)];
    const int W = record.width();
    const int H = record.height();
    const qint64 area = qint64(W) * H;
    if (area <= 0 || qint64(record.mask.size()) != area) return {};
    qint64 ones = 0;
    for (uchar b : record.mask) ones += b;
    // almost entirely bright: there is no holder under this area
    if (ones >= 0.95 * double(area)) return {};

    const CqvSizeT<double> mark = referenceMarkSize();
    // The mark size is turned into pixels here, whichever sign its sides have. Halving makes the
    // window odd and centred on its position: a mark 40 pixels wide gives hx = 20 and a window of
    // 41 columns.
    const CqvRect window = rectToPixels(CqvFrameRectF(float(std::min(0.0, mark.width)), float(std::min(0.0, mark.height)),
        float(std::max(0.0, mark.width)), float(std::max(0.0, mark.height))));
    const int hx = (window.right - window.left) / 2;
    const int hy = (window.bottom - window.top) / 2;
    // At least one whole window has to fit, or the loops below would read beyond the mask.
    if (W < 2 * hx + 1 || H < 2 * hy + 1) return {};

    // The table of window sums is held sparsely: only positions whose sum reaches the minimum
    // (and is not 0) are kept, row by row and left to right, with the first entry of each row.
    struct SqvSum
    {
        int column;
        quint32 value;
    };
    std::vector<SqvSum> sums;
    std::vector<qint64> rowStart;
    std::vector<quint32> columnSums;
    try {
        rowStart.assign(size_t(H) + 1, 0);
        columnSums.assign(size_t(W), 0);
    } catch (const std::exception&) {
        qvDebug("CqvExtendedHolderCoordinates: no room for the %d x %d window sums of the reference search", W, H);
        return {};
    }
    const quint32 minimum = quint32(std::max(0, minimumPeakValue()));
    const uchar* mask = record.mask.data();
    // Column sums over the window's rows move down one row at a time; the window sum then moves
    // along the row by the column that enters and the one that leaves.
    for (int y = 0; y < 2 * hy + 1; ++y)
        for (int x = 0; x < W; ++x) columnSums[size_t(x)] += mask[qint64(y) * W + x];
    for (int j = 0; j < H; ++j) {
        rowStart[size_t(j)] = qint64(sums.size());
        // Rows too close to the top or bottom for a whole window keep an empty range in rowStart,
        // so that lookups by row still work.
        if (j < hy || j >= H - hy) continue;
        if (j > hy) {
            const uchar* enter = mask + qint64(j + hy) * W;
            const uchar* leave = mask + qint64(j - hy - 1) * W;
            // The unsigned difference may wrap, but the sum comes out right: 5 with 0 entering and
            // 1 leaving gives 4.
            for (int x = 0; x < W; ++x) columnSums[size_t(x)] += quint32(enter[x]) - quint32(leave[x]);
        }
        quint32 sum = 0;
        for (int x = 0; x < 2 * hx + 1; ++x) sum += columnSums[size_t(x)];
        for (int k = hx; k < W - hx; ++k) {
            // With hx = 2 the window at k = 2 covers columns 0 to 4; the step to k = 3 adds column
            // 5 and drops column 0.
            if (k > hx) sum += columnSums[size_t(k + hx)] - columnSums[size_t(k - hx - 1)];
            // A sum of 0 is left out even when the minimum is 0, because 0 later marks an entry
            // that was beaten.
            if (sum != 0 && sum >= minimum) sums.push_back(SqvSum {k, sum});
        }
    }
    // The extra entry closes the last row, so that rowStart[row + 1] is valid as an end for row H
    // - 1 too.
    rowStart[size_t(H)] = qint64(sums.size());
    // Binary search for the first stored entry at or right of a column. It relies on the entries
    // of a row being in column order; clearing a value later does not disturb that.
    auto rowBegin = [&](int row, int column) {
        const auto first = sums.begin() + rowStart[size_t(row)];
        const auto last = sums.begin() + rowStart[size_t(row) + 1];
        return std::lower_bound(first, last, column, [](const SqvSum& e, int c) { return e.column < c; });
    };
    // Of two equal neighbouring peaks the later one survives: the earlier is cleared first and
    // then counts with 0.
    for (int j = hy; j < H - hy; ++j) {
        // Keeps an entry only if no other within hx columns and hy rows has an equal or higher
        // value, so two survivors can't lie that close together. Clearing works in place, and a
        // cleared entry no longer beats those after it: with 70, 60 and 50 two columns apart and
        // hx = 2, the 60 falls to the 70 and the 50 then stays.
        for (qint64 e = rowStart[size_t(j)]; e < rowStart[size_t(j) + 1]; ++e) {
            SqvSum& entry = sums[size_t(e)];
            const int k = entry.column;
            bool beaten = false;
            for (int jj = std::max(0, j - hy); jj <= std::min(H - 1, j + hy) && !beaten; ++jj) {
                const auto last = sums.begin() + rowStart[size_t(jj) + 1];
                for (auto it = rowBegin(jj, k - hx); it != last && it->column <= k + hx; ++it) {
                    if (&*it == &entry) continue;
                    if (it->value >= entry.value) {
                        beaten = true;
                        break;
                    }
                }
            }
            if (beaten) entry.value = 0;
        }
    }
    struct SqvPeak
    {
        int row, column;
        quint32 value;
    };
    std::vector<SqvPeak> peaks;
    for (int j = 0; j < H; ++j)
        for (qint64 e = rowStart[size_t(j)]; e < rowStart[size_t(j) + 1]; ++e)
            if (sums[size_t(e)].value != 0) peaks.push_back(SqvPeak {j, sums[size_t(e)].column, sums[size_t(e)].value});
    // The peaks come in row order; the listing order follows scanOrder.
    auto byColumn = [](bool leftToRight) {
        return [leftToRight](const SqvPeak& a, const SqvPeak& b) {
            if (a.column != b.column) return leftToRight ? a.column < b.column : a.column > b.column;
            return a.row < b.row;
        };
    };
    // Order 0 lists from left to right, 1 from right to left, 2 from top to bottom and 3 from
    // bottom to top. The order matters because the distance check takes the first listed point as
    // the first mark.
    switch (m_scanOrder) {
    case 1:
        std::stable_sort(peaks.begin(), peaks.end(), byColumn(false));
        break;
    case 2:
        break;
    case 3:
        std::stable_sort(peaks.begin(), peaks.end(), [](const SqvPeak& a, const SqvPeak& b) { return a.row > b.row; });
        break;
    default:
        std::stable_sort(peaks.begin(), peaks.end(), byColumn(true));
        break;
    }
    QList<QPoint> points;
    for (const SqvPeak& p : peaks) {
        points.append(QPoint(p.column, p.row));
        qvDebug(QStringLiteral("Found local maximum at row %1, column %2, value %3").arg(p.row).arg(p.column).arg(p.value));
    }
    return points;
}

// Returns true when the check failed. Either way the list leaves with at least n entries, filled
// up with kMissingPoint, so that the points of the next part start at the right position.
bool CqvExtendedHolderCoordinates::checkReferencePointsDistances(
    double toleranceMm, QList<QPoint>& points, int part) const
{
    const CqvMmPointList expected = referencePoints(part);
    const int n = expectedReferencePointCount();
    if (points.size() < n || points.isEmpty()) {
        fillUp(points, n);
        return false;
    }
    QList<QPoint> kept {points.first()};
    double maxDiff = 0.0;
    int i = 0;
    // Compares each candidate with the last point kept, against the distance from expected mark i
    // to i + 1. A candidate that doesn't fit is skipped while i stays, which drops stray spots
    // between marks. With 38 mm expected, 10 pixels per mm and a tolerance of 0.5 mm, a spot 200
    // pixels on (20 mm) is skipped and one 381 pixels on (38.1 mm) is kept. A single expected mark
    // passes without a comparison.
    for (int j = 1; i < n - 1 && i + 1 < expected.size() && j < points.size(); ++j) {
        const QPoint d = points.at(j) - kept.last();
        const double measured = std::trunc(std::hypot(double(d.x()), double(d.y()))) / m_pixelsPerMm;
        const CqvPointT<float> e = expected.at(i + 1) - expected.at(i);
        const double diff = std::fabs(measured - std::hypot(double(e.x), double(e.y)));
        // Skipped candidates count as well, so the logged maximum can be above the tolerance
        // although the check succeeds.
        maxDiff = std::max(maxDiff, diff);
        if (diff > toleranceMm) {
            qvDebug(QStringLiteral("CqvHolderCoordinatesEP::checkReferencePointsDistances: distance %1 of found "
                                   "reference points exceeds limit of %2 mm: %3 mm")
                        .arg(j)
                        .arg(toleranceMm, 0, 'f', 3)
                        .arg(diff, 0, 'f', 3));
        } else {
            kept.append(points.at(j));
            ++i;
        }
    }
    points = kept;
    qvDebug(QStringLiteral("Frame finding: checkReferencePointsDistances has maximum measured difference in "
                           "distances is %1 mm")
                .arg(maxDiff, 0, 'f', 3));
    const bool failed = kept.size() != n;
    fillUp(points, n);
    return failed;
}

void CqvExtendedHolderCoordinates::pushInsideAllowedArea(CqvFrameRectF& frame, int index) const
{
    // An allowed area without width or height sets no limits.
    if (!(m_allowedRight - m_allowedLeft > 0 && m_allowedBottom - m_allowedTop > 0)) return;
    auto log = [index](const char* side, double from, double to) {
        qvDebug(QStringLiteral("Corrected %1 position of holder coordinate %2 from %3 to %4 mm")
                    .arg(QLatin1String(side))
                    .arg(index)
                    .arg(shortest(from), shortest(to)));
    };
    // A side that sticks out by d is set on the area's edge and the opposite side moves along,
    // so that the frame keeps its size; sides further out stay where the mark put them.
    auto pushLow = [&](const char* side, float& low, float& high, double edge) {
        if (!(edge > low)) return;
        const double d = edge - low;
        // Corrects up to 2 pixels. At 10 pixels per mm a frame from -0.1 to 35.9 mm with the edge
        // at 0 becomes 0 to 36, while one starting at -0.5 mm stays as it is.
        if (std::abs(mmToPixels(d)) > 2) return;
        high = float(high + d);
        log(side, low, edge);
        low = float(edge);
    };
    auto pushHigh = [&](const char* side, float& low, float& high, double edge) {
        if (!(high > edge)) return;
        const double d = high - edge;
        if (mmToPixels(d) > 2) return;
        low = float(low - d);
        log(side, high, edge);
        high = float(edge);
    };
    pushLow("left", frame.left, frame.right, m_allowedLeft);
    pushLow("top", frame.top, frame.bottom, m_allowedTop);
    // Right and bottom come last and so decide for a frame larger than the area: -0.1 to 36.1 in
    // an area from 0 to 36 first becomes 0 to 36.2 and then -0.2 to 36, at 10 pixels per mm.
    pushHigh("right", frame.left, frame.right, m_allowedRight);
    pushHigh("bottom", frame.top, frame.bottom, m_allowedBottom);
}

// Returns one frame for each frame of the part, in the same order. An anchor is the frame's
// top-left corner as seen from its mark: a mark at (10, 20) mm and an anchor of (3, 1) put a 36 x
// 24 frame with an inset of 1 x 1 at left 13, top 21, right 48, bottom 44.
CqvFrameRectList CqvExtendedHolderCoordinates::correctFramesOfPart(int part) const
{
    const CqvRect area = rectToPixels(referenceSearchArea(part));
    const QPoint origin(area.left, area.top);
    const CqvFrameRectList frames = framesOfPart(part);
    const CqvMmPointList anchors = frameAnchors(part);
    const CqvSizeT<float> inset = frameInset();
    CqvFrameRectList corrected;
    for (int i = 0; i < frames.size(); ++i) {
        // The index counts in the list of found points of all parts, not within this part.
        const int r = referenceIndexOfFrame(i, part);
        const QPoint point = r >= 0 && r < m_foundReferencePoints.size() ? m_foundReferencePoints.at(r) : kMissingPoint;
        const CqvFrameRectF& f = frames.at(i);
        // Without a usable mark or an anchor the nominal frame is kept, so the number of frames
        // doesn't change.
        if (point.x() < 0 || point.y() < 0 || i >= anchors.size()) {
            corrected.append(f);
            continue;
        }
        const CqvPointT<float> q = pixelsToMm(point + origin);
        const float left = anchors.at(i).x + q.x;
        const float top = anchors.at(i).y + q.y;
        CqvFrameRectF frame = ordered(CqvFrameRectF(
            left, top, left + (f.right - f.left) - inset.width, top + (f.bottom - f.top) - inset.height));
        pushInsideAllowedArea(frame, i);
        corrected.append(frame);
    }
    return corrected;
}

// The number passed in is that of the spots found before the distance check. Reaching n here
// therefore means that the distances did not fit.
void CqvExtendedHolderCoordinates::appendPartMessage(QString* messages, int found) const
{
    if (!messages) return;
    const int n = expectedReferencePointCount();
    if (found == 0)
        messages->append(QStringLiteral("No reference points were found in proposed area!"));
    else if (found < n)
        messages->append(
            QStringLiteral("Expected number of reference points: %1! Found number of reference points: %2!")
                .arg(n)
                .arg(found));
    else
        messages->append(QStringLiteral("%1 reference points were found but have not the expected distances!").arg(n));
}

void CqvExtendedHolderCoordinates::searchReferencePoints(
    const SqvGreyImageSource& image, const CqvPointD& resolution, QString* messages, double toleranceMm)
{
    if (!usesReferencePoints()) return;
    // Must come first, as the search areas and the mark size are converted to pixels with this
    // scale. The horizontal resolution serves both axes.
    m_pixelsPerMm = resolution.x / 25.4;
    m_correctedFrames.clear();
    m_referenceFailed.clear();
    m_referenceOffsets.clear();
    const int parts = std::max(0, partCount());
    m_searchRecords.resize(size_t(parts));
    for (int p = 0; p < parts; ++p) prepareRecord(p, image);

    const int n = expectedReferencePointCount();
    for (int p = 0; p < parts; ++p) {
        QList<QPoint> points = localMaxima(p);
        const int found = points.size();
        // No points are stored in this case; the part counts as failed and keeps its nominal
        // frames.
        if (n < 1) {
            // this holder type has no marks to search
            m_referenceFailed.push_back(1);
            m_correctedFrames.append(framesOfPart(p));
            continue;
        }
        const QPoint offset = referenceOffset(p);
        // Missing points are left out of the shift, because an offset would turn (-1, -1) into a
        // position that looks real.
        auto moveByOffset = [&offset](QList<QPoint>& list) {
            for (QPoint& point : list)
                if (point != kMissingPoint) point += offset;
        };
        if (found >= n) {
            const bool failed = checkReferencePointsDistances(toleranceMm, points, p);
            m_referenceFailed.push_back(failed ? 1 : 0);
            referencePointsChecked(points, p);
            moveByOffset(points);
            // The flag and the points must both be stored by now, since referencePointsValid and
            // correctFramesOfPart read them from the members.
            m_foundReferencePoints.append(points);
            if (referencePointsValid(p)) {
                m_correctedFrames.append(correctFramesOfPart(p));
            } else {
                m_correctedFrames.append(framesOfPart(p));
                appendPartMessage(messages, found);
            }
        } else {
            m_referenceFailed.push_back(1);
            m_correctedFrames.append(framesOfPart(p));
            appendPartMessage(messages, found);
            // The few points found are kept for display or queries by part, but the flag set above
            // keeps them from moving a frame.
            moveByOffset(points);
            fillUp(points, n);
            m_foundReferencePoints.append(points);
        }
    }
}

// ---- turned or mirrored prescan ----

void CqvExtendedHolderCoordinates::transform(const QTransform& t, int quarterTurns, int mirror)
{
    m_quarterTurns = quarterTurns;
    m_mirror = mirror;
    const int type = typeIndex();
    if (type >= 0) {
        const size_t ti = size_t(type);
        // Anchors are relative to a mark, so they are turned without the translation that t may
        // contain. Mirroring is applied before the turn; mirror is the factor for x, -1 when
        // mirrored and 1 otherwise.
        QTransform turn;
        turn.rotate(quarterTurns * 90.0);
        turn.scale(mirror, 1);
        const CqvFrameRectList frames = framesOfCurrentType();
        const CqvSizeT<float> inset = frameInset();
        CqvMmPointList& anchors = m_frameAnchorsOfType[ti];
        for (int p = 0; p < partCount(); ++p) {
            if (framesOfPart(p).size() != frameAnchors(p).size()) continue;
            for (int i : frameIndexesOfPart(p)) {
                const CqvPointT<float> a = anchors.at(i);
                const CqvFrameRectF& f = frames.at(i);
                const CqvFrameRectF r = ordered(CqvFrameRectF(
                    a.x, a.y, a.x + (f.right - f.left) - inset.width, a.y + (f.bottom - f.top) - inset.height));
                // The turned rectangle has a different corner at its top left, so the whole frame
                // is mapped and not just its anchor. One quarter turn takes a frame from (3, 1) to
                // (38, 24) into (-24, 3) to (-1, 38), and the new anchor is (-24, 3).
                const QPointF topLeft = turn.mapRect(toQRectF(r)).topLeft();
                anchors[i] = CqvPointT<float>(float(topLeft.x()), float(topLeft.y()));
            }
        }
        if (quarterTurns % 2 != 0) {
            CqvSizeT<double>& mark = m_referenceMarkSizeOfType[ti];
            // An odd number of quarter turns exchanges the sides and cuts them to whole
            // millimetres: 4.5 x 3 becomes 3 x 4.
            mark = CqvSizeT<double>(std::trunc(mark.height), std::trunc(mark.width));
        }
    }

    // The order in which found points are listed follows the turn, so that the first listed
    // point stays the first mark of the holder's own table.
    const bool wasZero = m_scanOrder == 0;
    // For example, marks listed from left to right (0) run from top to bottom (2) after one
    // quarter turn, and from bottom to top (3) if the prescan is mirrored as well.
    switch (quarterTurns) {
    case 0:
        if (mirror < 0) m_scanOrder = wasZero ? 1 : 2;
        break;
    case 1:
        m_scanOrder = mirror < 0 ? (wasZero ? 3 : 0) : (wasZero ? 2 : 1);
        break;
    case 2:
        m_scanOrder = mirror < 0 ? (wasZero ? 0 : 3) : (wasZero ? 1 : 3);
        break;
    case 3:
        m_scanOrder = mirror < 0 ? (wasZero ? 2 : 0) : (wasZero ? 3 : 0);
        break;
    default:
        break;
    }

    // The inset is mapped last, because the anchors above are worked out with the inset as it was
    // before the turn.
    if (type >= 0) {
        const size_t ti = size_t(type);
        CqvSizeT<float>& inset = m_frameInsetOfType[ti];
        const QRectF mappedInset = t.mapRect(QRectF(0, 0, inset.width, inset.height));
        inset = CqvSizeT<float>(float(mappedInset.width()), float(mappedInset.height()));
        // The areas take the full transform with its translation. Their left and top are not
        // raised to 0 again here; prepareRecord clips them to the image.
        for (CqvFrameRectF& area : m_searchAreasOfType[ti]) area = fromQRectF(t.mapRect(toQRectF(area)));
    }
}
