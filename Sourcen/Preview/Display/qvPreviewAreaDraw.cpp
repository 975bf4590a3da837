// Drawing the overlays of the preview: frames with their handles, labels, focus point and
// inset, the calibration charts, the 100 % preview's rectangle, masks and extreme points.
// Every redraw paints a copy of the display image; what the last redraw into the same buffer
// drew is copied over again.
#include "Base/qvLogFile.h"
#include "Colour/qvChartMeasure.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvPreviewRotation.h"
#include "Masks/qvMaskBase.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Display/qvDensitometer.h"
#include "Preview/Drawing/qvOutlineRing.h"
#include "Preview/Drawing/qvPaintBuffer.h"
#include "Preview/Display/qvPreviewDisplayContext.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Display/qvPreviewAreaNavigator.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Render/qvCursors.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QMutexLocker>
#include <QtCore/QThread>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>
#include <QtGui/QRegion>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {
const QColor kFrontColour(255, 0, 0);
const QColor kFrameColour(110, 110, 110);
const QColor kShadowColour(128, 128, 128);
const QColor kFocusColour(0, 128, 160);
const QColor kInsetColour(0, 128, 255);

// The scanner whose frames carry no focus point of their own.
constexpr int kScannerWithoutFocusPoint = 0x80690;
// The clone tool's number among the preview's tools.
constexpr int kCloneTool = 41;
// Rotation handles: a half circle of this diameter on edges longer than it.
constexpr double kHandleSize = 10.0;

void addStroke(CqvOverlayDamage* damage, const QPolygonF& line, double width)
{
    if (damage) damage->addStroke(line, width);
}

void addAround(CqvOverlayDamage* damage, const QPointF& centre, double reach)
{
    if (damage) damage->add(QRectF(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach));
}

CqvFilterOptions& drawOptions()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

QPen outlinePen(const QColor& colour, int width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(colour), width, style, Qt::SquareCap, Qt::BevelJoin);
}

// Outlines are drawn twice so that they show on any image: the shadow subtracted from what is
// there, then the colour added.
template<class Draw>
void drawShadowed(QPainter& painter, const QPen& shadow, const QPen& own, Draw draw)
{
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.setPen(shadow);
    draw();
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(own);
    draw();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Outlines whose every edge runs along an axis.
bool isAlongAxes(const QPolygonF& closed)
{
    bool alongAxes = closed.size() > 2;
    for (int i = 0; alongAxes && i + 1 < closed.size(); ++i)
        alongAxes = closed[i].x() == closed[i + 1].x() || closed[i].y() == closed[i + 1].y();
    return alongAxes;
}

// The painter's image when outlines can be blended into it straight (an opaque image of its
// own, no clip, no transform, full opacity); null otherwise.
QImage* directImage(QPainter& painter)
{
    auto* image = dynamic_cast<QImage*>(painter.device());
    return image && image->format() == QImage::Format_RGB32 && image->isDetached() && !painter.hasClipping()
            && painter.opacity() == 1.0 && painter.transform().isIdentity()
        ? image
        : nullptr;
}

// A closed outline. An outline along the axes with a solid pen is filled as four rectangles
// that meet without overlapping (an overlap would be subtracted or added twice); they cover
// what the stroke covers, but cost a fraction of it. A turned convex outline (a turned frame)
// is blended as the ring between its corners moved out and in by half the pen's width, with
// square corners as the outlines along the axes have. Other outlines are stroked.
void drawOutline(QPainter& painter, const QPolygonF& closed)
{
    const QPen pen = painter.pen();
    const QPainter::CompositionMode mode = painter.compositionMode();
    QImage* const image = directImage(painter);
    const bool direct = image && pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255
        && pen.style() == Qt::SolidLine
        && (mode == QPainter::CompositionMode_Difference || mode == QPainter::CompositionMode_Plus);
    const QRgb colour = pen.color().rgb();
    if (pen.style() != Qt::SolidLine || !painter.transform().isIdentity() || !isAlongAxes(closed)) {
        if (!direct || !painter.testRenderHint(QPainter::Antialiasing)
            || !NqvOutlineRing::blendConvexOutline(*image, closed, pen.widthF(), {{colour, mode}}))
            painter.drawPolyline(closed);
        return;
    }
    const QRectF box = closed.boundingRect();
    const double h = pen.widthF() / 2.0;
    const double l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
    // Whole pixels, as the painter fills a rectangle without smoothing: a smoothed edge would
    // send every span through the slow blending of the difference and plus modes.
    const auto pixels = [](double left, double top, double right, double bottom) {
        return QRect(QPoint(qRound(left), qRound(top)), QPoint(qRound(right) - 1, qRound(bottom) - 1));
    };
    QRect sides[4] = {pixels(l - h, t - h, r + h, t + h), pixels(l - h, b - h, r + h, b + h)};
    int count = 2;
    if (b - t > 2 * h) {
        sides[count++] = pixels(l - h, t + h, l + h, b - h);
        sides[count++] = pixels(r - h, t + h, r + h, b - h);
    }
    if (!direct) {
        const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (int i = 0; i < count; ++i) painter.fillRect(sides[i], pen.brush());
        painter.setRenderHint(QPainter::Antialiasing, smooth);
        return;
    }
    // The painter's own blending goes span by span, one span a row of the upright sides: done
    // here row by row on the image.
    // One row pointer from the start: scanLine() would check for sharing on every row.
    uchar* const bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    // The upright sides' pixels lie a row's length apart, too far for the hardware to fetch
    // them ahead: those some rows further down are asked for while this row is blended.
    constexpr int kPrefetchRows = 6;
    const auto blend = [&](auto op) {
        for (int i = 0; i < count; ++i) {
            const QRect r = sides[i] & image->rect();
            const bool upright = r.width() < 16;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                if (upright && y + kPrefetchRows <= r.bottom()) {
                    const uchar* ahead = bits + (y + kPrefetchRows) * stride;
                    __builtin_prefetch(ahead + 4 * r.left(), 1);
                    __builtin_prefetch(ahead + 4 * r.right(), 1);
                }
                QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
                for (int x = r.left(); x <= r.right(); ++x) row[x] = op(row[x]);
            }
        }
    };
    if (mode == QPainter::CompositionMode_Difference)
        blend([colour](QRgb d) { return NqvOutlineRing::difference(colour, d); });
    else
        blend([colour](QRgb d) { return NqvOutlineRing::plus(colour, d); });
}

// A frame's outline with its shadow: a turned convex one blended in one pass over its pixels
// for both colours, with the pixels the two passes of drawShadowed give it.
void drawShadowedOutline(QPainter& painter, const QColor& shadow, const QColor& own, int width, const QPolygonF& closed)
{
    QImage* const image = directImage(painter);
    if (image && shadow.alpha() == 255 && own.alpha() == 255 && painter.testRenderHint(QPainter::Antialiasing)
        && !isAlongAxes(closed)
        && NqvOutlineRing::blendConvexOutline(*image, closed, width,
            {{shadow.rgb(), QPainter::CompositionMode_Difference}, {own.rgb(), QPainter::CompositionMode_Plus}}))
        return;
    drawShadowed(painter, outlinePen(shadow, width), outlinePen(own, width), [&] { drawOutline(painter, closed); });
}

// A frame's label, its text painted once in one colour on a clear image, with where the image
// sits against the text's baseline origin. The difference and plus modes blend each glyph
// row on its own; the image blends each of its rows once. Only the main thread draws, so the
// cache needs no lock; labels repeat from redraw to redraw, and a full cache starts again.
struct SqvLabelImage
{
    QImage image;
    QPoint offset;
    std::vector<NqvOutlineRing::SqvRun> runs;
};

const SqvLabelImage& labelImage(const QString& text, const QFont& font, const QColor& colour)
{
    static QHash<QString, SqvLabelImage> cache;
    constexpr int kMostLabels = 256;
    const QString key
        = text + QLatin1Char('\n') + QString::number(colour.rgba()) + QLatin1Char('\n') + font.key();
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;
    if (cache.size() >= kMostLabels) cache.clear();
    SqvLabelImage label;
    const QRect bounds = QFontMetrics(font).boundingRect(text).adjusted(-1, -1, 1, 1);
    label.offset = bounds.topLeft();
    label.image = QImage(bounds.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    label.image.fill(Qt::transparent);
    {
        QPainter painter(&label.image);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(-bounds.left(), -bounds.top(), text);
    }
    label.runs = NqvOutlineRing::visibleRuns(label.image);
    return *cache.insert(key, label);
}

// The label drawn difference-then-plus like the outlines, at a whole pixel.
void drawLabel(QPainter& painter, const QPointF& anchor, const QString& text, const QColor& own,
    CqvOverlayDamage* damage)
{
    const QPoint origin = anchor.toPoint();
    const SqvLabelImage& shadow = labelImage(text, painter.font(), kShadowColour);
    const SqvLabelImage& label = labelImage(text, painter.font(), own);
    if (damage) {
        damage->add(QRectF(origin + shadow.offset, shadow.image.size()));
        damage->add(QRectF(origin + label.offset, label.image.size()));
    }
    // The painter would send every row of a label through its general span blending.
    if (QImage* const image = directImage(painter)) {
        NqvOutlineRing::blendImage(
            *image, origin + shadow.offset, shadow.image, shadow.runs, QPainter::CompositionMode_Difference);
        NqvOutlineRing::blendImage(
            *image, origin + label.offset, label.image, label.runs, QPainter::CompositionMode_Plus);
        return;
    }
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.drawImage(origin + shadow.offset, shadow.image);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.drawImage(origin + label.offset, label.image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QPolygonF mapPolygon(const QTransform& t, const CqvPolygonD& polygon, bool closed)
{
    QPolygonF mapped;
    for (const CqvPointD& p : polygon.points()) mapped << t.map(QPointF(p.x, p.y));
    if (closed && !mapped.isEmpty()) mapped << mapped.first();
    return mapped;
}

// Markers sit on whole pixels.
QPoint markerPixel(const QTransform& t, const CqvPointD& inches)
{
    const QPointF p = t.map(QPointF(inches.x, inches.y));
    return QPoint(int(p.x()), int(p.y()));
}

bool hasZeroExtent(const CqvRectD& rect)
{
    return rect.width() == 0.0 || rect.height() == 0.0;
}

bool containsInclusive(const CqvRectD& rect, const CqvPointD& p)
{
    return p.x >= std::min(rect.left, rect.right) && p.x <= std::max(rect.left, rect.right)
        && p.y >= std::min(rect.top, rect.bottom) && p.y <= std::max(rect.top, rect.bottom);
}

enum class EqvPatchStyle { Patch, Outline };
enum class EqvPatchMarker { None, White, Black };

void drawChartPatch(QPainter& painter, const QPolygonF& quad, EqvPatchStyle style, EqvPatchMarker marker)
{
    if (quad.size() < 4) return;
    QPolygonF closed = quad;
    closed << quad.first();
    if (style == EqvPatchStyle::Patch) {
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.setPen(outlinePen(Qt::white, 1));
    } else {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(outlinePen(Qt::red, 2));
    }
    painter.drawPolyline(closed);
    if (marker == EqvPatchMarker::None) return;
    QPointF centre;
    for (int i = 0; i < 4; ++i) centre += quad[i] / 4.0;
    QPolygonF inner;
    for (int i = 0; i < 4; ++i) inner << centre + (quad[i] - centre) * 0.5;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const bool white = marker == EqvPatchMarker::White;
    painter.setBrush(white ? Qt::white : Qt::black);
    painter.setPen(outlinePen(white ? Qt::black : Qt::white, 1));
    painter.drawPolygon(inner, Qt::OddEvenFill);
    painter.setBrush(Qt::NoBrush);
}

// A mid-tone pipette point: a yellow cross with its number over a wider black one.
void drawNeutralPoint(QPainter& painter, const QPoint& p, int number, CqvOverlayDamage* damage)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QString text = QString::number(number);
    const auto cross = [&](const QPen& pen, const QPoint& label) {
        painter.setPen(pen);
        painter.drawLine(p.x() - 5, p.y(), p.x() + 5, p.y());
        painter.drawLine(p.x(), p.y() - 5, p.x(), p.y() + 5);
        painter.drawText(label, text);
    };
    cross(QPen(Qt::black, 3), QPoint(p.x() + 3, p.y() - 1));
    cross(QPen(Qt::yellow, 1), QPoint(p.x() + 2, p.y() - 2));
    if (damage) {
        addAround(damage, p, 8.0);
        const QRect text = painter.fontMetrics().boundingRect(QString::number(number));
        damage->add(QRectF(text.translated(p + QPoint(2, -2))).adjusted(-3, -3, 3, 3));
    }
}

// An extreme point: a white ring under a red ring with four ticks.
void drawExtremeMarker(QPainter& painter, const QPoint& p, CqvOverlayDamage* damage)
{
    addAround(damage, p, 12.0);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawEllipse(QPointF(p), 8, 8);
    painter.setPen(QPen(Qt::red, 2));
    painter.drawLine(p.x() - 8, p.y(), p.x() - 3, p.y());
    painter.drawLine(p.x(), p.y() - 8, p.x(), p.y() - 3);
    painter.drawLine(p.x() + 3, p.y(), p.x() + 8, p.y());
    painter.drawLine(p.x(), p.y() + 3, p.x(), p.y() + 8);
    painter.setPen(QPen(Qt::red, 1));
    painter.drawEllipse(QPointF(p), 3, 3);
    painter.drawEllipse(QPointF(p), 8, 8);
}
} // namespace

void CqvPreviewAreaDisplay::drawScanFrames(bool a, bool b)
{
    CqvPaintBuffer& buffer = mPaintBuffers[mNextPaintBuffer];
    {
        QMutexLocker locker(&mImageMutex);
        const QImage& display = mImages[kDisplay];
        if (display.isNull()) return;
        // The buffer the widget let go of takes the copy in place; else a new one is made.
        buffer.copyFrom(display);
    }
    mNextPaintBuffer ^= 1;
    QImage& copy = buffer.image();
    // The navigator takes the display before the overlays, with its own frame outlines.
    if (!a && !b && mArea.getNavigator()) mArea.navigator().updateNavigatorImage(QPixmap::fromImage(copy), true);
    drawOverlays(copy, &buffer.damage());
    buffer.finishDrawing();
    // The pixmap shares the painted copy; nothing is converted for an opaque image.
    if (CqvPreviewWidget* widget = mArea.getPreviewWidget()) widget->setPixmap(QPixmap::fromImage(copy));
}

void CqvPreviewAreaDisplay::paintOverlays(QPainter& painter, const CqvRectD& visible,
    const QList<CqvPointD>& midPipPoints, CqvOverlayDamage* damage) const
{
    const CqvSizeT<int> size = mArea.getInBitmapSize();
    drawAllScanFrames(painter, size, visible, damage);
    // Markers and masks are drawn by their own classes: where they went is not worked out.
    if (damage
        && (!mArea.densitometers().getFixedDensitometers().isEmpty() || (mArea.isShowMasks() && (!mArea.getCurrentMaskName().isEmpty() || mArea.masks().getCurrentMask()))))
        damage->addUnknown();
    drawFixedDensitometers(painter, size, visible);
    const QTransform toDisplay = mArea.getInchesToDisplayTransform(size, visible);
    // Mid-tone points balance colours: a grey frame has none to show.
    const CqvScanFrame* front = mArea.getFrontFrame();
    if (front && front->getColorMode() == EqvColorMode_RGB) {
        for (int k = 0; k < midPipPoints.size(); ++k)
            if (containsInclusive(visible, midPipPoints.at(k)))
                drawNeutralPoint(painter, markerPixel(toDisplay, midPipPoints.at(k)), k + 1, damage);
    }
    // The clone tool's source: a white plus outlined in black, on whole pixels.
    const CqvPointD cloneSource = mArea.masks().getCloneSourcePoint();
    if (mArea.getFilterActionType() == kCloneTool && cloneSource.x >= 0.0 && cloneSource.y >= 0.0) {
        const QPainterPath cross = createCrossPath(markerPixel(toDisplay, cloneSource), 6);
        if (damage) damage->add(cross.boundingRect().adjusted(-2, -2, 2, 2));
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.fillPath(cross, Qt::white);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawPath(cross);
        painter.restore();
    }
    const QTransform display = size.width >= 2 && size.height >= 2
        ? QImage::trueMatrix(mArea.getDisplayTransform(size), size.width, size.height)
        : QTransform();
    if (mArea.zoom().getPreview100Area().hasArea()) {
        const CqvRect r = mArea.zoom().inchesRectToPreviewPixels(mArea.zoom().getPreview100Area());
        const QRect preview(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
        const QRect shown = QRect(display.map(preview.topLeft()), display.map(preview.bottomRight())).normalized();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::gray, 1));
        painter.drawRect(shown.adjusted(0, 0, -1, -1));
        addStroke(damage, QPolygonF(QRectF(shown)), 1.0);
    }
    drawMasks(painter, size, visible, false);
    for (int entry = 0; entry < 2 && entry < mArea.marks().getExtremePointInformation().size(); ++entry) {
        const QPair<double, CqvPointD>& point = mArea.marks().getExtremePointInformation().at(entry);
        // The reset value −1 and every level outside 0 ... 1 mean no point.
        if (!mArea.marks().isExtremePointMarked(entry) || point.first < 0.0 || point.first > 1.0) continue;
        if (!containsInclusive(visible, point.second)) continue;
        drawExtremeMarker(painter, markerPixel(toDisplay, point.second), damage);
    }
}

void CqvPreviewAreaDisplay::drawMasks(QPainter& painter, const CqvSizeT<int>& size, const CqvRectD& visibleArea, bool navigator) const
{
    if (!mArea.isShowMasks()) return;
    const QTransform toDisplay = mArea.getInchesToDisplayTransform(size, visibleArea);
    const QSize viewSize(size.width, size.height);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QString& chosen = mArea.getCurrentMaskName();
    if (!chosen.isEmpty()) {
        const std::shared_ptr<CqvMaskBase> selected = CqvSingleton<CqvMaskList>::instance().getMask(chosen);
        if (selected && selected->maskType() != EqvMaskType_CloneBrush) {
            painter.save();
            selected->draw(painter, viewSize, toDisplay, selected->handleRadius(), false);
            painter.restore();
        }
    }
    CqvMaskBase* current = mArea.masks().getCurrentMask();
    if (current && current->maskType() != EqvMaskType_CloneBrush) {
        const int kind = current->maskType();
        if (navigator && kind != EqvMaskType_Polygon && kind != EqvMaskType_Path) return;
        painter.save();
        current->draw(painter, viewSize, toDisplay, current->handleRadius(), mArea.masks().isMaskHighlighted());
        painter.restore();
    }
}

void CqvPreviewAreaDisplay::drawAllScanFrames(
    QPainter& painter, const CqvSizeT<int>& size, const CqvRectD& visibleArea, CqvOverlayDamage* damage) const
{
    if (mArea.marks().isIT8CalibrationMode() || mArea.marks().isPrinterCalibrationMode()) {
        if (damage) damage->addUnknown();
        drawCalibrationCharts(painter, size, visibleArea);
        return;
    }
    const CqvScanFrame* front = mArea.getFrontFrame();
    for (size_t i = 0; i < mArea.getScanFrameCount(); ++i) {
        const CqvScanFrame* frame = mArea.getScanFrame(int(i));
        if (frame != front) drawScanFrame(painter, size, visibleArea, frame, mArea.frameNumber(i), damage);
    }
    if (front && mArea.isFrontFrameDrawn())
        drawScanFrame(painter, size, visibleArea, front, mArea.frameNumber(mArea.getFrontFrameIndex()), damage);
}

void CqvPreviewAreaDisplay::drawCalibrationCharts(QPainter& painter, const CqvSizeT<int>& size, const CqvRectD& visibleArea) const
{
    const QTransform t = mArea.getInchesToDisplayTransform(size, visibleArea);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const CqvPolygonD& corners = mArea.marks().getCalibrationPolygonInches();
    const auto patch = [&](const CqvPolygonD& quad, EqvPatchStyle style, EqvPatchMarker marker) {
        drawChartPatch(painter, mapPolygon(t, quad, false), style, marker);
    };
    if (mArea.marks().isIT8CalibrationMode()) {
        // The standard target has 22 × 12 colour patches over 24 grey steps in one row, the
        // advanced single page 36 × 24, every other target 24 × 12; the others have no grey row.
        const int type = drawOptions().getIT8CalibrationMode();
        const CqvChartMeasure chart = type == 1 ? CqvChartMeasure(1, 22, 12, 24, 1)
            : type == 2                         ? CqvChartMeasure(2, 36, 24, 0, 0)
                                                : CqvChartMeasure(3, 24, 12, 0, 0);
        const double inset = chart.getInsetFactor();
        for (int row = 0; row < chart.getGridRows(); ++row)
            for (int column = 0; column < chart.getGridColumns(); ++column)
                patch(chart.getPatchPolygon(corners, column, row, inset), EqvPatchStyle::Patch, EqvPatchMarker::None);
        const int steps = chart.getGreyColumns();
        for (int step = 0; step < steps; ++step) {
            const EqvPatchMarker marker = step == 0 ? EqvPatchMarker::White
                : step == steps - 1                 ? EqvPatchMarker::Black
                                                    : EqvPatchMarker::None;
            patch(chart.getGreyPatchPolygon(corners, step, 0, inset), EqvPatchStyle::Patch, marker);
        }
        patch(CqvChartMeasure::getSubPolygon(corners, 0.0, 0.0, 1.0, 1.0), EqvPatchStyle::Outline, EqvPatchMarker::None);
    } else {
        const CqvChartMeasure chart(4, 27, 38, 0, 1);
        for (int row = 0; row < chart.getGridRows(); ++row)
            for (int column = 0; column < chart.getGridColumns(); ++column)
                patch(chart.getPatchPolygon(corners, column, row, chart.getInsetFactor()), EqvPatchStyle::Patch,
                    EqvPatchMarker::None);
    }
    if (corners.size() > 0) {
        const QPolygonF line = mapPolygon(t, corners, false);
        drawShadowed(painter, outlinePen(kShadowColour, 2), outlinePen(kFrontColour, 2), [&] { painter.drawPolyline(line); });
    }
    painter.restore();
}

void CqvPreviewAreaDisplay::drawScanFrame(QPainter& painter, const CqvSizeT<int>& size, const CqvRectD& visibleArea,
    const CqvScanFrame* frame, int number, CqvOverlayDamage* damage) const
{
    // Frames outside the view cost nothing: no polygon is built for them.
    if (!frame || hasZeroExtent(visibleArea) || !frame->isAreaIntersecting(visibleArea)) return;
    const QTransform t = mArea.getInchesToDisplayTransform(size, visibleArea);
    const CqvPolygonD corners = frame->getAreaInches().cornerPoints();
    if (corners.isEmpty()) return;
    CqvPointD centre;
    for (const CqvPointD& c : corners.points())
        centre = CqvPointD(centre.x + c.x / corners.size(), centre.y + c.y / corners.size());
    const double keep = 1.0 - drawOptions().getAutoFrameInset();
    CqvPolygonD insetCorners;
    for (const CqvPointD& c : corners.points())
        insetCorners.append(CqvPointD(centre.x + keep * (c.x - centre.x), centre.y + keep * (c.y - centre.y)));
    const QPolygonF outline = mapPolygon(t, corners, true);
    const QPolygonF inset = mapPolygon(t, insetCorners, true);
    const bool isFront = frame == mArea.getFrontFrame();
    const QColor& own = isFront ? kFrontColour : kFrameColour;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    if (isFront && !mNavigatorDrawing) {
        // Half circles on the inner side of each edge; a single mirror turns the edges'
        // direction round, so the handles are turned back by half a turn.
        const bool mirroredOnce = mArea.zoom().isFlippedHToWidget() != mArea.zoom().isFlippedVToWidget();
        for (int i = 0; i + 1 < outline.size(); ++i) {
            const QPointF d = outline[i + 1] - outline[i];
            if (std::hypot(d.x(), d.y()) <= kHandleSize) continue;
            double angle = 180.0 - std::atan2(d.y(), d.x()) * 180.0 / M_PI;
            if (mirroredOnce) angle += 180.0;
            const int start = int((angle + 5.0) * 16.0 + 0.5);
            const QPointF mid = (outline[i] + outline[i + 1]) / 2.0;
            const QRectF square(mid.x() - kHandleSize / 2, mid.y() - kHandleSize / 2, kHandleSize, kHandleSize);
            drawShadowed(painter, outlinePen(kShadowColour, 2), outlinePen(kFrontColour, 2),
                [&] { painter.drawArc(square, start, 2720); });
            if (damage) damage->add(square.adjusted(-3, -3, 3, 3));
        }
        const SqvFocusInfo& focus = frame->getFocusInfo();
        if (drawOptions().getVendorAndScannerID() != kScannerWithoutFocusPoint && focus.doAutoFocus != 0) {
            const QPoint f = markerPixel(t, CqvPointD(focus.autoFocusX, focus.autoFocusY));
            addAround(damage, f, 10.0);
            const auto circle = [&] { painter.drawEllipse(QPointF(f), 6, 6); };
            const auto cross = [&] {
                painter.drawLine(f.x() - 3, f.y(), f.x() + 3, f.y());
                painter.drawLine(f.x(), f.y() - 3, f.x(), f.y() + 3);
            };
            painter.setCompositionMode(QPainter::CompositionMode_Difference);
            painter.setPen(outlinePen(kShadowColour, 2));
            circle();
            cross();
            painter.setCompositionMode(QPainter::CompositionMode_Plus);
            painter.setPen(outlinePen(kFocusColour, 2));
            circle();
            painter.setPen(outlinePen(kFrontColour, 2));
            cross();
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
    }
    if (isFront && drawOptions().getVisualiseAutoFrameInset()) {
        drawShadowed(painter, outlinePen(kShadowColour, 1, Qt::DashDotLine), outlinePen(kInsetColour, 1, Qt::DashDotLine),
            [&] { painter.drawPolyline(inset); });
        addStroke(damage, inset, 1.0);
    }
    drawShadowedOutline(painter, kShadowColour, own, 2, outline);
    addStroke(damage, outline, 2.0);

    // The label sits at the corner nearest the bottom left, moved along with the frame's turn.
    const QRectF bounds = outline.boundingRect();
    QPointF anchor = outline.first();
    double nearest = std::pow(anchor.x() - bounds.left(), 2) + std::pow(anchor.y() - bounds.bottom(), 2);
    for (const QPointF& p : outline) {
        const double d = std::pow(p.x() - bounds.left(), 2) + std::pow(p.y() - bounds.bottom(), 2);
        if (d < nearest) {
            nearest = d;
            anchor = p;
        }
    }
    const double turn = frame->geometry().getAreaAngle() / 90.0 * 15.0;
    anchor += QPointF(turn + 5.0, turn - 5.0);
    QString text = QString::number(number);
    if (!mNavigatorDrawing) {
        const int quarterTurns = frame->geometry().getRotationState();
        if (quarterTurns > 0) text += QLatin1Char(' ') + QCoreApplication::translate("CqvPreviewArea", "RotCW") + QString::number(quarterTurns * 90) + QChar(0x00B0);
        if (frame->geometry().getFlipH()) text += QLatin1Char(' ') + QCoreApplication::translate("CqvPreviewArea", "FlipH");
        if (frame->geometry().getFlipV()) text += QLatin1Char(' ') + QCoreApplication::translate("CqvPreviewArea", "FlipV");
    }
    drawLabel(painter, anchor, text, own, damage);
    painter.restore();
}

void CqvPreviewAreaDisplay::drawScanFramesForNavigator(QImage& image, const CqvSizeT<int>& size, const CqvRectD& visibleArea)
{
    if (image.isNull()) {
        qvDebug("CqvPreviewArea::drawScanFramesForNavigator with no image");
        return;
    }
    if (hasZeroExtent(visibleArea)) return;
    mNavigatorDrawing = true;
    {
        QPainter painter(&image);
        if (!mArea.zoom().getPreview100Area().hasArea()) {
            drawAllScanFrames(painter, size, visibleArea);
        } else if (CqvScanFrame* front = mArea.getFrontFrame()) {
            drawScanFrame(painter, size, visibleArea, front, int(mArea.getFrontFrameIndex()) + 1);
        }
        drawMasks(painter, size, visibleArea, true);
    }
    mNavigatorDrawing = false;
}

void CqvPreviewAreaDisplay::drawFrontFrameOutline(QPaintDevice* device, const QColor& colour)
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    const CqvRectD visible = mArea.zoom().getVisibleArea();
    if (!device || !front || hasZeroExtent(visible)) return;
    const CqvPolygonD corners = front->getAreaInches().cornerPoints();
    if (corners.isEmpty()) return;
    // Display image pixels: the orientation without the view's scale.
    const CqvSizeT<int> size = mArea.getInBitmapSize();
    QTransform t = QTransform::fromTranslate(-visible.left, -visible.top)
        * QTransform::fromScale(size.width / visible.width(), size.height / visible.height());
    if (size.width >= 2 && size.height >= 2) t *= QImage::trueMatrix(mArea.zoom().getOrientationTransform(), size.width, size.height);
    QPainter painter(device);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(outlinePen(colour, 2));
    painter.drawPolyline(mapPolygon(t, corners, true));
}

void CqvPreviewAreaDisplay::showLightsOffImage()
{
    if (!mArea.zoom().getPreview100Area().hasArea()) return;
    QImage image;
    CqvScanFrame* front = mArea.getFrontFrame();
    if (mArea.zoom().isPreview100ShownFlag() && front) {
        const CqvRectD visible = mArea.zoom().getVisibleArea();
        std::unique_ptr<CqvBitmapBase> block(
            front->copyBitmap100Block(CqvPointD(visible.left, visible.top), mArea.getInBitmapSize()));
        if (block) image = block->toQImage(0).transformed(mArea.getPreviewTransform());
    } else if (mArea.bitmaps().hasInBitmapIR()) {
        withImage(kUnprocessedDisplay, [&](const QImage& unprocessed) { image = unprocessed; });
    }
    if (image.isNull()) return;
    int x = 0, y = 0;
    mArea.getIROffsetsForFrontFrame(x, y, image.width(), image.height());
    const QImage shifted = image.copy(x, y, image.width(), image.height());
    if (mArea.getPreviewWidget()) mArea.getPreviewWidget()->setPixmap(QPixmap::fromImage(shifted.isNull() ? image : shifted));
}

void CqvPreviewAreaDisplay::drawOverlays(QImage& image, CqvOverlayDamage* damage)
{
    // A new front frame brings its own levels without passing the slots above.
    mArea.marks().syncExtremeMarkLevels();
    const CqvRectD visible = mArea.zoom().getVisibleArea();
    if (hasZeroExtent(visible) || image.isNull()) return;
    // Read once a redraw: the points come out of the gradation's parameters.
    const CqvScanFrame* front = mArea.getFrontFrame();
    const QList<CqvPointD> midPipPoints = getMidPipPoints(front);
    {
        QPainter painter(&image);
        paintOverlays(painter, visible, midPipPoints, damage);
    }
    if (front) mArea.emitEnableMidPip(midPipPoints.size() < kMaxMidPipPoints);
}

QList<CqvPointD> CqvPreviewAreaDisplay::getMidPipPoints(const CqvScanFrame* frame)
{
    QList<CqvPointD> points;
    // A frame without the gradation (or without a control) has none; its level 3 holds them.
    if (!frame || !frame->hasFilter(QStringLiteral("qvGradation"))) return points;
    for (const CqvPointD& p : frame->filters().getMidPipPositions()) {
        // (0, 0) is the gradation's unset point; a negative coordinate it resets to that.
        if (p.x >= 0.0 && p.y >= 0.0 && !(p.x == 0.0 && p.y == 0.0)) points.append(p);
    }
    return points;
}

void CqvPreviewAreaDisplay::drawFixedDensitometers(QPainter& painter, const CqvSizeT<int>& size, const CqvRectD& visible) const
{
    if (mArea.densitometers().getFixedDensitometers().isEmpty()) return;
    const QTransform toDisplay = mArea.getInchesToDisplayTransform(size, visible);
    const double left = std::min(visible.left, visible.right);
    const double top = std::min(visible.top, visible.bottom);
    const bool oddTurns = (mArea.getPreviewRotation().quarterTurns & 1) != 0;
    QRegion occupied;
    for (const CqvDensitometer* densitometer : mArea.densitometers().getFixedDensitometers()) {
        const CqvPointD own = densitometer->getPosition();
        CqvPointD shown = own;
        // A point off the scan area is drawn at the nearest place of the visible area.
        if (!containsInclusive(mArea.zoom().getAreaInches(), own)) {
            shown.x = std::clamp(own.x, left, std::max(visible.left, visible.right));
            shown.y = std::clamp(own.y, top, std::max(visible.top, visible.bottom));
        }
        // The box goes towards the middle of the view, judged in the unturned preview.
        bool boxLeft = own.x - left > std::fabs(visible.width()) / 2.0;
        bool boxAbove = own.y - top > std::fabs(visible.height()) / 2.0;
        if (oddTurns) {
            const bool above = boxAbove;
            boxAbove = boxLeft;
            boxLeft = !above;
        }
        if (mArea.getPreviewRotation().flipH) boxLeft = !boxLeft;
        if (mArea.getPreviewRotation().flipV) boxAbove = !boxAbove;
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        densitometer->paintMarker(painter, markerPixel(toDisplay, shown), occupied, boxLeft, boxAbove);
        painter.restore();
    }
}
