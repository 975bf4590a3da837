// The blend kernel and the brush's alpha images of the clone tool, and the parameter-set form of
// the scan-frame enclosure.
#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Filters/qvFilterCloneTool.h"
#include "Image/qvBitmapDispatch.h"
#include "Render/qvCursors.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QRadialGradient>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {
int roundHalfAway(double value)
{
    return int(std::lround(value));
}

// Columns [first, last] of an alpha row that pass the column tests; empty when first > last.
struct SqvSpan
{
    int first;
    int last;
};

SqvSpan intersectSpan(SqvSpan a, int lo, int hi)
{
    return {std::max(a.first, lo), std::min(a.last, hi)};
}

// Image row y of a bitmap that may be a linked view of a row band.
template<class P>
P* rowOf(const CqvBitmapT<P>& bitmap, int y)
{
    const int local = y - bitmap.getTotalLinkOffset();
    if (local < 0 || local >= bitmap.getHeight()) return nullptr;
    return bitmap.getLineRef(local).get();
}

// n / 255 for every weight an 8-bit alpha can give, so that the blend multiplies.
struct SqvWeights
{
    double w[256];
    SqvWeights()
    {
        for (int n = 0; n < 256; ++n) w[n] = n / 255.0;
    }
};
const SqvWeights& weights()
{
    static const SqvWeights table;
    return table;
}

template<class P>
bool copyPasteT(const CqvBitmapT<P>& source, CqvBitmapT<P>& destination, const CqvBitmapT<P>& base,
    const QImage& alpha, QImage& coverage, const QRect& frame, float opacity, const QRect& alphaRect,
    const QRect& sourceRect, const QRect& destinationRect, const QRect& destinationClip, const QRect& sourceClip)
{
    using T = typename P::SampleType;
    constexpr int channels = P::channels;
    constexpr double maximum = double(P::maxValue);
    const int cap = std::min(std::max(roundHalfAway(double(opacity) * 255.0), 0), 255);
    const int dxOffset = destinationRect.left() - alphaRect.left();
    const int sxOffset = sourceRect.left() - destinationRect.left();
    const int alphaWidth = alpha.width();
    // Columns c for which the destination, the source and the coverage pixel all exist.
    SqvSpan columns {0, alphaWidth - 1};
    columns = intersectSpan(columns, destinationClip.left() - alphaRect.left() - dxOffset,
        destinationClip.right() - alphaRect.left() - dxOffset);
    const int sxShift = alphaRect.left() + dxOffset + sxOffset;
    columns = intersectSpan(columns, sourceClip.left() - sxShift, sourceClip.right() - sxShift);
    columns = intersectSpan(columns, frame.left() - sxShift, frame.right() - sxShift);
    columns = intersectSpan(columns, -alphaRect.left(), coverage.width() - 1 - alphaRect.left());
    if (columns.first > columns.last) return true;
    const double* weightOf = weights().w;

    for (int j = 0; j < alpha.height(); ++j) {
        const int dy = destinationRect.top() + j;
        const int sy = sourceRect.top() + j;
        const int cy = alphaRect.top() + j;
        if (dy < destinationClip.top() || dy > destinationClip.bottom()) continue;
        if (sy < sourceClip.top() || sy > sourceClip.bottom() || sy < frame.top() || sy > frame.bottom()) continue;
        if (cy < 0 || cy >= coverage.height()) continue;
        P* out = rowOf(destination, dy);
        const P* in = rowOf(source, sy);
        const P* under = rowOf(base, dy);
        if (!out || !in || !under) continue;
        const QRgb* alphaRow = reinterpret_cast<const QRgb*>(alpha.constScanLine(j));
        uchar* covered = coverage.scanLine(cy) + alphaRect.left();
        for (int c = columns.first; c <= columns.last; ++c) {
            const int before = covered[c];
            const int n = std::max(before, std::min(cap, qRed(alphaRow[c])));
            if (n <= before) continue;
            const double w = weightOf[n];
            const double rest = 1.0 - w;
            const int dx = alphaRect.left() + c + dxOffset;
            const int sx = dx + sxOffset;
            const P& s = in[sx];
            const P& b = under[dx];
            P& d = out[dx];
            for (int k = 0; k < channels; ++k) {
                const double value = double(s[k]) * w + double(b[k]) * rest;
                // A blend of two integer samples stays below the maximum + 1, so truncation alone
                // keeps it in range; float samples are capped.
                if constexpr (std::is_integral<T>::value)
                    d[k] = T(value);
                else
                    d[k] = T(std::min(value, maximum));
            }
            covered[c] = uchar(n);
        }
    }
    return true;
}
} // namespace

bool CqvFilterCloneTool::copyPasteWithAlphaMap(const CqvBitmapBase* sourceRows, CqvBitmapBase* destinationRows,
    const CqvBitmapBase* baseRows, const QImage& alphaImage, QImage& coverageMap, const QRect& frameRect,
    float opacity, const QRect& alphaRect, const QRect& sourceRect, const QRect& destinationRect,
    const QRect& destinationClip, const QRect& sourceClip)
{
    if (!sourceRows || !destinationRows || !baseRows) return false;
    const int id = destinationRows->getPixelTypeId();
    if (sourceRows->getPixelTypeId() != id || baseRows->getPixelTypeId() != id) {
        qvDebug("Not cloning because of typeID mismatch");
        return false;
    }
    if (alphaImage.isNull() || coverageMap.isNull() || coverageMap.format() != QImage::Format_Grayscale8) return false;
    // The alpha image is read as 32-bit pixels whatever format it was painted in.
    const QImage alpha = alphaImage.format() == QImage::Format_RGB32 || alphaImage.format() == QImage::Format_ARGB32
        ? alphaImage
        : alphaImage.convertToFormat(QImage::Format_RGB32);
    const bool done = NqvBitmapDispatch::withIdTypedBitmap(destinationRows, false, [&](auto* destination) {
        using Bitmap = std::remove_pointer_t<decltype(destination)>;
        using P = typename Bitmap::Pixel;
        if constexpr (P::pixelTypeId == 2) {
            return false;
        } else {
            const Bitmap* source = Bitmap::castFrom(sourceRows);
            const Bitmap* base = Bitmap::castFrom(baseRows);
            if (!source || !base) return false;
            return copyPasteT(*source, *destination, *base, alpha, coverageMap, frameRect, opacity, alphaRect,
                sourceRect, destinationRect, destinationClip, sourceClip);
        }
    });
    if (!done) qvDebug("F:%s L:%i f:%s Error", "qvFilterCloneTool.cpp", 687, Q_FUNC_INFO);
    return done;
}

QImage createStampAlphaImage(const QSize& size, float hardness, float opacity, bool transparent)
{
    const float h = std::min(std::max(hardness, 0.2f), 0.99f);
    const float o = std::min(std::max(opacity, 0.2f), 1.0f);
    QImage image(size, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return image;
    if (transparent) image.fill(Qt::transparent);
    const QRect rect(QPoint(1, 1), size);
    QRadialGradient gradient(QPointF(rect.center()), size.width() * 0.5, QPointF(rect.center()));
    const int level = roundHalfAway(double(o) * 255.0);
    const QColor colour = transparent ? QColor(0, 0, 0, level) : QColor(level, level, level, 255);
    gradient.setColorAt(0.0, colour);
    gradient.setColorAt(double(h), colour);
    gradient.setColorAt(1.0, QColor(0, 0, 0, transparent ? 0 : 255));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(gradient);
    painter.setPen(QColor(0, 0, 0, 0));
    painter.drawRect(QRect(0, 0, size.width(), size.height()));
    return image;
}

QImage createSegmentAlphaImage(const QRect& rect, const QPoint& p0, const QPoint& p1, int radius, float hardness,
    float opacity, bool skipStartCap, bool skipEndCap)
{
    QImage image(rect.size(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::black);
    const QSize stamp(int(2 * radius), int(2 * radius));
    const int level = int(opacity * 255.0f);
    const QColor colour(level, level, level, 255);
    const float h = std::min(std::max(hardness, 0.2f), 1.0f);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const auto drawCap = [&](const QRect& cap) {
        if (h < 1.0f) {
            QRadialGradient gradient(QPointF(cap.center()), stamp.width() * 0.5, QPointF(cap.center()));
            gradient.setColorAt(0.0, colour);
            gradient.setColorAt(double(h), colour);
            gradient.setColorAt(1.0, QColor(0, 0, 0, 255));
            painter.setPen(QColor(0, 0, 0, 0));
            painter.setBrush(gradient);
            painter.drawRects(&cap, 1);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(cap);
        }
    };
    if (!skipStartCap) drawCap(QRect(p0 - QPoint(radius, radius), stamp));
    if (!skipEndCap) {
        QPoint o(0, 0);
        if (h >= 1.0f) o = QPoint(p1.x() <= p0.x() ? 1 : 0, p1.y() <= p0.y() ? 1 : 0);
        drawCap(QRect(p1 - QPoint(radius, radius) + o, stamp));
    }

    const double dx = p0.x() - p1.x();
    const double dy = p0.y() - p1.y();
    double bx = 0.0;
    double by = 0.0;
    if (dx == 0.0) {
        bx = radius;
    } else if (dy == 0.0) {
        by = radius;
    } else {
        const double m = -dy / dx;
        by = radius / std::sqrt(m * m + 1.0);
        bx = m * by;
    }
    QBrush brush(colour);
    if (h < 1.0f) {
        QLinearGradient gradient(QPointF(p0) + QPointF(bx, by), QPointF(p0) - QPointF(bx, by));
        gradient.setColorAt(0.0, QColor(0, 0, 0, 255));
        gradient.setColorAt(0.5 - h / 2.0, colour);
        gradient.setColorAt(0.5, colour);
        gradient.setColorAt(0.5 + h / 2.0, colour);
        gradient.setColorAt(1.0, QColor(0, 0, 0, 255));
        brush = QBrush(gradient);
    }
    painter.setPen(QPen(brush, 2.0 * radius, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath line;
    line.moveTo(p0);
    line.lineTo(p1);
    painter.drawPath(line);
    return image;
}

void CqvParameterSet::getRectD(const std::string& key, CqvRectT<double>& rect) const
{
    if (!contains(key)) return;
    QString text;
    getString(key, text);
    const CqvQString value(text);
    rect.top = valueTokenToDouble(value, 0);
    rect.left = valueTokenToDouble(value, 1);
    rect.bottom = valueTokenToDouble(value, 2);
    rect.right = valueTokenToDouble(value, 3);
}

void CqvParameterSet::setRectD(const std::string& key, const CqvRectT<double>& rect)
{
    (*this)[key] = CqvQString(doubleToValueString(rect.top).toQString() + doubleToValueString(rect.left).toQString()
        + doubleToValueString(rect.bottom).toQString() + doubleToValueString(rect.right).toQString());
}

namespace {
// The brush cursor of the panels draws the same footprint as the brush paints.
const bool stampMakerRegistered = (registerBrushStampImageMaker(&createStampAlphaImage), true);
} // namespace
