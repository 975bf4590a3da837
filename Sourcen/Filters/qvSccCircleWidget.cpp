/*
 * Shows six signed values as arrows at 60 degree steps around a centre and lets the user drag
 * them. Painting also does the layout: it stores the centre and each arrow's tip, which hit
 * testing and dragging read afterwards. A drag works on a copy of one indicator, and the release
 * writes it back. CqvSccCircleTwo puts ids around this widget: its slots drop calls for other ids,
 * and each valueChanged leaves as signalValChanged. It exchanges the indices 1 and 4 on the way in
 * and out.
 */
#include "Filters/qvSccCircleWidget.h"

#include "Filters/qvMatrixValue.h"

#include "Base/qvLogFile.h"
#include "Options/qvMonitorColor.h"
#include "Render/qvCursors.h"

#include <QtCore/QtMath>
#include <QtGui/QHelpEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPixmapCache>
#include <QtGui/QRadialGradient>
#include <QtGui/QRegion>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolTip>

#include <cmath>

namespace {
QPixmap discPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(0, 0, size, size));
    return pixmap;
}

QPen thinPen(const QColor& colour)
{
    return QPen(QBrush(colour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Turns device pixels into widget units: 300 pixels at a ratio of 1.5 are 200. A ratio that is not
// positive leaves the size as it is.
int logicalSize(int pixels)
{
    const double ratio = getDevicePixelRatio(0);
    return ratio > 0 ? int(pixels / ratio) : pixels;
}

// The rectangle of the region that holds the position, else an empty one.
QRect regionRectAt(const QRegion& region, const QPoint& position)
{
    for (const QRect& rect : region)
        if (rect.contains(position)) return rect;
    return QRect();
}

// An elliptic region consists of many rectangles. The one under the pointer lies inside the disc,
// so a tooltip bound to it cannot stay up outside the shape, as it could with the bounding square.
QRect discToolTipRect(const QPoint& position, const QPoint& centre, int r)
{
    return regionRectAt(QRegion(QRect(centre - QPoint(r, r), QSize(2 * r, 2 * r)), QRegion::Ellipse), position);
}

QRect ringToolTipRect(const QPoint& position, const QPoint& centre, int a, int b)
{
    // QRegion needs the larger circle as the outer one, so the radii may come in either order.
    if (a > b) std::swap(a, b);
    const QRegion outer(QRect(centre - QPoint(b, b), QSize(2 * b, 2 * b)), QRegion::Ellipse);
    const QRegion inner(QRect(centre - QPoint(a, a), QSize(2 * a, 2 * a)), QRegion::Ellipse);
    return regionRectAt(outer.subtracted(inner), position);
}

// The nearest of the six directions, -1 for the null vector.
int indexAtAngle(const QPoint& vector)
{
    if (vector.isNull()) return -1;
    const double a = qRadiansToDegrees(std::atan2(double(vector.y()), double(vector.x()))) / 60.0;
    int index;
    if (a >= 0) {
        index = int(std::trunc(a + 0.5));
    } else {
        // Conversion to int cuts toward zero, so negative angles are first shifted to a positive
        // remainder. For -42 degrees a is -0.7, below is -1 and the second term 0, giving -1 and
        // finally 5; for -18 degrees a is -0.3 and the result is 0.
        const double below = std::trunc(a - 1);
        index = int(below + std::trunc(a - below + 0.5));
    }
    if (index < 0) index += 6;
    return index;
}

int squared(const QPoint& p)
{
    return p.x() * p.x() + p.y() * p.y();
}

const QString kOutOfRange = QStringLiteral("SccCircleWidget: index %1 is out of range");
} // namespace

// The state behind the widget, created and deleted with it. Ordinary values live in indicators;
// during a drag the current value of one of them lives in dragCopy instead.
struct SccCircleWidgetPrivate
{
    int minimum = -100;
    int maximum = 100;
    int median = 0;
    QPixmap backgroundImage;
    QPixmap indicatorHead = discPixmap(10);
    QPixmap indicatorTail = discPixmap(6);
    QPoint indicatorHeadHotSpot {5, 5};
    QPoint indicatorTailHotSpot {3, 3};
    int outerCircleRadius = 100;
    int innerCircleRadius = 15;
    int innerStoppingRadius = 20;
    int colorCircleRadius = 15;
    int innerCircleHaloRadius = 20;
    QColor innerCircleHaloColor = Qt::white;
    bool tracking = true;
    QColor color = Qt::white;
    QPen circlePen = thinPen(Qt::white);
    QPen indicatorPen = thinPen(Qt::white);
    QPen highlightPen = thinPen(Qt::gray);
    bool colorsChained = false;

    // The value of each direction and the tip where it was last painted.
    SccCircleWidget::SqvIndicator indicators[6];
    QColor processedColor = Qt::red;
    int backgroundColorIndex = 0;
    // Selects the width of the coloured sector: 60 degrees when true, 30 when false.
    bool cm6MatrixActive = true;
    bool isFromPreview = false;
    // Chooses between the set pens and white ones, so that the arrows stand out from the coloured
    // sector.
    bool processedColorIsLight = true;
    // Written by paintEvent; distances measured from it are meaningful after the first painting.
    QPoint center;
    bool dragging = false;
    int dragIndex = -1;
    SccCircleWidget::HitKind dragKind = SccCircleWidget::HitNone;
    QPoint pressPos;
    // Holds the value being dragged, while the entry in indicators keeps the one from before the
    // drag.
    SccCircleWidget::SqvIndicator dragCopy;
    // The direction marked by a line in painting, or -1 for none.
    int highlightIndex = -1;
    bool haloShown = false;
};

SccCircleWidget::SccCircleWidget(QWidget* parent) : QWidget(parent), d(new SccCircleWidgetPrivate)
{
    for (auto& indicator : d->indicators) indicator.value = d->median;
    // Lets moves without a button arrive, which the hover cursor and the highlight need.
    setMouseTracking(true);
}

SccCircleWidget::~SccCircleWidget()
{
    delete d;
}

void SccCircleWidget::setRange(int minimum, int median, int maximum)
{
    if (minimum == d->minimum && median == d->median && maximum == d->maximum) return;
    // The median must lie strictly between the bounds, because drawIndicator divides by its
    // distance to either of them. A refused range leaves the old one in force.
    if (maximum < minimum || maximum - minimum < 2 || minimum >= median || median >= maximum) {
        qvDebug(QStringLiteral("SccCircleWidget: inconsitent range (min=%1, median=%2, max=%3) ignored")
                    .arg(minimum)
                    .arg(median)
                    .arg(maximum));
        return;
    }
    d->minimum = minimum;
    d->median = median;
    d->maximum = maximum;
    // The new range is stored before the signals go out, so a slot that asks for it gets the new
    // bounds. Only values that had to be moved are reported.
    for (int i = 0; i < 6; ++i) {
        const int clamped = qBound(minimum, d->indicators[i].value, maximum);
        if (clamped == d->indicators[i].value) continue;
        d->indicators[i].value = clamped;
        emit valueChanged(i, clamped);
    }
    update();
}

int SccCircleWidget::value(int index) const
{
    if (index < 0 || index > 5) {
        qvDebug(kOutOfRange.arg(index));
        return 0;
    }
    // With tracking, callers see the value under the pointer; without it they see the old one
    // until the button is released.
    if (d->tracking && d->dragging && index == d->dragIndex) return d->dragCopy.value;
    return d->indicators[index].value;
}

void SccCircleWidget::setValue(int index, int value)
{
    if (index < 0 || index > 5) {
        qvDebug(kOutOfRange.arg(index));
        return;
    }
    const int clamped = qBound(d->minimum, value, d->maximum);
    // A value set from outside for the indicator being dragged goes to the copy, since the release
    // would overwrite the stored entry. Without a drag dragIndex is -1 and matches no valid index.
    SqvIndicator& target = index == d->dragIndex ? d->dragCopy : d->indicators[index];
    // Setting an equal value emits nothing, which ends the loop when a receiver of valueChanged
    // sets the value back.
    if (clamped == target.value) return;
    target.value = clamped;
    emit valueChanged(index, clamped);
    update();
}

void SccCircleWidget::setColor(QColor color)
{
    if (color == d->color) return;
    d->color = color;
    update();
}

// Stores the data of the sector without asking for a repaint, so it shows the next time the widget
// is painted.
void SccCircleWidget::setProcessedColor(
    QColor color, int backgroundColorIndex, bool cm6MatrixActive, bool isFromPreview)
{
    d->processedColor = color;
    d->backgroundColorIndex = backgroundColorIndex;
    d->cm6MatrixActive = cm6MatrixActive;
    d->isFromPreview = isFromPreview;
    // Lightness here is that of the HSL model: pure red has 0.5 and counts as light, a dark blue
    // of 0, 0, 128 has 0.25 and does not.
    d->processedColorIsLight = color.lightnessF() > 0.4;
}

void SccCircleWidget::chainColors(bool chained)
{
    d->colorsChained = chained;
}

// The property accessors: store, repaint, and where the geometry depends on it, relayout.
#define QV_SCC_INT_PROPERTY(getter, setter, member, geometry)                                            \
    int SccCircleWidget::getter() const { return d->member; }                                           \
    void SccCircleWidget::setter(int value)                                                             \
    {                                                                                                    \
        if (value == d->member) return;                                                                  \
        d->member = value;                                                                               \
        if (geometry) updateGeometry();                                                                  \
        update();                                                                                        \
    }
QV_SCC_INT_PROPERTY(outerCircleRadius, setOuterCircleRadius, outerCircleRadius, true)
QV_SCC_INT_PROPERTY(innerCircleRadius, setInnerCircleRadius, innerCircleRadius, true)
QV_SCC_INT_PROPERTY(innerStoppingRadius, setInnerStoppingRadius, innerStoppingRadius, true)
#undef QV_SCC_INT_PROPERTY

int SccCircleWidget::minimum() const { return d->minimum; }
int SccCircleWidget::maximum() const { return d->maximum; }
int SccCircleWidget::median() const { return d->median; }
// Each of these three passes through the check in setRange, so a bound that would cross the median
// is refused. Going from -100, 0, 100 to 200, 300, 400 one by one works from the maximum down;
// starting with the minimum fails. setRange takes all three at once.
void SccCircleWidget::setMinimum(int minimum) { setRange(minimum, d->median, d->maximum); }
void SccCircleWidget::setMaximum(int maximum) { setRange(d->minimum, d->median, maximum); }
void SccCircleWidget::setMedian(int median) { setRange(d->minimum, median, d->maximum); }

QPixmap SccCircleWidget::backgroundImage() const { return d->backgroundImage; }
void SccCircleWidget::setBackgroundImage(const QPixmap& pixmap)
{
    // Copies of one pixmap share their key, so setting the same picture again costs nothing. An
    // equal picture built separately has another key and causes a repaint.
    if (pixmap.cacheKey() == d->backgroundImage.cacheKey()) return;
    const bool resized = pixmap.size() != d->backgroundImage.size();
    d->backgroundImage = pixmap;
    if (resized) updateGeometry();
    update();
}

QPixmap SccCircleWidget::indicatorHead() const { return d->indicatorHead; }
void SccCircleWidget::setIndicatorHead(const QPixmap& pixmap)
{
    replaceIndicatorPixmap(d->indicatorHead, pixmap, d->indicatorHeadHotSpot);
}

QPixmap SccCircleWidget::indicatorTail() const { return d->indicatorTail; }
void SccCircleWidget::setIndicatorTail(const QPixmap& pixmap)
{
    replaceIndicatorPixmap(d->indicatorTail, pixmap, d->indicatorTailHotSpot);
}

// Serves head and tail through references to the members. A pixmap of another size moves the hot
// spot to its middle, so a hot spot of one's own has to be set after the pixmap; a pixmap of the
// same size keeps it.
void SccCircleWidget::replaceIndicatorPixmap(QPixmap& member, const QPixmap& pixmap, QPoint& hotSpot)
{
    if (pixmap.cacheKey() == member.cacheKey()) return;
    const bool resized = pixmap.size() != member.size();
    member = pixmap;
    if (resized) {
        replaceHotSpot(hotSpot, QPoint(pixmap.width() / 2, pixmap.height() / 2));
        updateGeometry();
    }
    update();
}

void SccCircleWidget::replaceHotSpot(QPoint& member, const QPoint& point)
{
    if (point == member) return;
    member = point;
    updateGeometry();
    update();
}

QPoint SccCircleWidget::indicatorHeadHotSpot() const { return d->indicatorHeadHotSpot; }
void SccCircleWidget::setIndicatorHeadHotSpot(const QPoint& point) { replaceHotSpot(d->indicatorHeadHotSpot, point); }
QPoint SccCircleWidget::indicatorTailHotSpot() const { return d->indicatorTailHotSpot; }
void SccCircleWidget::setIndicatorTailHotSpot(const QPoint& point) { replaceHotSpot(d->indicatorTailHotSpot, point); }

int SccCircleWidget::colorCircleRadius() const { return d->colorCircleRadius; }
void SccCircleWidget::setColorCircleRadius(int radius)
{
    if (radius == d->colorCircleRadius) return;
    d->colorCircleRadius = radius;
    updateGeometry();
}

int SccCircleWidget::innerCircleHaloRadius() const { return d->innerCircleHaloRadius; }
void SccCircleWidget::setInnerCircleHaloRadius(int radius)
{
    if (radius == d->innerCircleHaloRadius) return;
    d->innerCircleHaloRadius = radius;
    if (d->haloShown) update();
}

QColor SccCircleWidget::innerCircleHaloColor() const { return d->innerCircleHaloColor; }
void SccCircleWidget::setInnerCircleHaloColor(const QColor& color)
{
    if (color == d->innerCircleHaloColor) return;
    d->innerCircleHaloColor = color;
    update();
}
bool SccCircleWidget::hasTracking() const { return d->tracking; }
void SccCircleWidget::setTracking(bool tracking) { d->tracking = tracking; }
QColor SccCircleWidget::color() const { return d->color; }
bool SccCircleWidget::colorsChained() const { return d->colorsChained; }

QPen SccCircleWidget::circlePen() const { return d->circlePen; }
void SccCircleWidget::setCirclePen(const QPen& pen)
{
    if (pen == d->circlePen) return;
    d->circlePen = pen;
    update();
}

QPen SccCircleWidget::indicatorPen() const { return d->indicatorPen; }
void SccCircleWidget::setIndicatorPen(const QPen& pen)
{
    if (pen == d->indicatorPen) return;
    // Of the pen only the width enters minimumSizeHint, so a new colour does not trigger a layout.
    const bool wider = pen.widthF() != d->indicatorPen.widthF();
    d->indicatorPen = pen;
    if (wider) updateGeometry();
    update();
}

QPen SccCircleWidget::highlightPen() const { return d->highlightPen; }
void SccCircleWidget::setHighlightPen(const QPen& pen)
{
    if (pen == d->highlightPen) return;
    d->highlightPen = pen;
    // The pen is used for the highlight line alone, so without a highlighted direction nothing
    // visible changes.
    if (d->highlightIndex >= 0) update();
}

// The point recorded by the last painting, or the null point for an index out of range.
QPoint SccCircleWidget::tipPosition(int index) const
{
    return index >= 0 && index < 6 ? d->indicators[index].tip : QPoint();
}

QSize SccCircleWidget::sizeHint() const
{
    return minimumSizeHint();
}

// The larger of the background and the circle with room for its biggest attachment. With the
// defaults and a ratio of 1 the circle asks for 100 + 30 = 130, so the 200 of the missing
// background decides.
QSize SccCircleWidget::minimumSizeHint() const
{
    const QSize pixels = d->backgroundImage.isNull() ? QSize(200, 200) : d->backgroundImage.size();
    const QSize base(logicalSize(pixels.width()), logicalSize(pixels.height()));
    const int r = qMax(d->outerCircleRadius, d->innerCircleRadius);
    const int c = qMax(d->colorCircleRadius, int(d->indicatorPen.widthF() / 2));
    const QSize e = QSize(2 * c, 2 * c).expandedTo(d->indicatorHead.size()).expandedTo(d->indicatorTail.size());
    return base.expandedTo(QSize(r + e.width(), r + e.height()));
}

// Tries three targets in order of priority: the arrow tips, the ring around the centre, then the
// discs on the outer circle. Tips come first because at the median a tip lies on the outer circle,
// inside its disc. Both output pointers may be null.
SccCircleWidget::HitKind SccCircleWidget::hitTest(const QPoint& position, int* index, QRect* toolTipRect) const
{
    int found = -1;
    QRect rect;
    HitKind kind = HitNone;
    // Half the size of the head, but at least 5, so that a small head can still be grabbed.
    const double grab = qMax(0.5 * qMax(d->indicatorHead.width(), d->indicatorHead.height()), 5.0);
    SqvCircleHandle handles[6];
    for (int i = 0; i < 6; ++i) handles[i] = {i, d->indicators[i].tip.x(), d->indicators[i].tip.y()};
    const int nearest = int(findNearestHandle(handles, handles + 6, position)->id);
    const int best = squared(d->indicators[nearest].tip - position);
    const QPoint c = this->rect().center();
    if (best < grab * grab) {
        found = nearest;
        rect = QRect(QPoint(), d->indicatorHead.size());
        rect.moveCenter(d->indicators[nearest].tip);
        const int v = d->indicators[nearest].value;
        // An indicator at the median has its tip at the outer end and can only be drawn inward,
        // which lowers the value.
        kind = v == d->median ? HitRemoveColor : v > d->median ? HitAdjustUp : HitAdjustDown;
    } else {
        const int d2 = squared(position - c);
        // The ring is as wide outside the stopping radius as inside it: inner radius 15 and
        // stopping radius 20 give a ring from 15 to 25.
        const int ring = 2 * d->innerStoppingRadius - d->innerCircleRadius;
        if (d2 > d->innerCircleRadius * d->innerCircleRadius && d2 <= ring * ring) {
            kind = HitAddColor;
            found = indexAtAngle(position - c);
            rect = ringToolTipRect(position, c, d->innerCircleRadius, ring);
        } else {
            for (int i = 0; i < 6; ++i) {
                const QPointF p = QPointF(c) + d->outerCircleRadius * QPointF(std::cos(i * M_PI / 3), std::sin(i * M_PI / 3));
                const QPointF delta = QPointF(position) - p;
                if (delta.x() * delta.x() + delta.y() * delta.y() < d->colorCircleRadius * d->colorCircleRadius) {
                    kind = HitRemoveColor;
                    found = i;
                    rect = discToolTipRect(position, p.toPoint(), d->colorCircleRadius);
                    break;
                }
            }
        }
    }
    if (index) *index = found;
    if (toolTipRect) *toolTipRect = rect;
    return kind;
}

// Projects the pointer onto the direction of the indicator, so sideways movement has no effect.
// The kind of hit decides which half of the range the line stands for, hence one drag cannot cross
// the median. The outer radius must differ from the stopping radius, as their difference is the
// divisor.
int SccCircleWidget::valueAt(const QPoint& position, int index, HitKind kind) const
{
    const QPoint delta = position - d->center;
    const double along = delta.x() * std::cos(index * M_PI / 3) + delta.y() * std::sin(index * M_PI / 3);
    // With radii 20 and 100 a pointer 60 along the line gives t = 0.5. In a range of -100, 0, 100
    // that is 50 when adding and -50 when removing. Beyond either end the value stays at the
    // limit.
    const double t = qBound(0.0,
        (along - d->innerStoppingRadius) / double(d->outerCircleRadius - d->innerStoppingRadius), 1.0);
    switch (kind) {
    case HitAddColor:
    case HitAdjustUp:
        return int(std::trunc(d->median * (1 - t) + d->maximum * t));
    case HitAdjustDown:
    case HitRemoveColor:
        return int(std::trunc(d->minimum * (1 - t) + d->median * t));
    default:
        return d->median;
    }
}

// Draws along the positive x axis, so the caller has to rotate the painter first. Positive values
// grow outward from the stopping radius, negative ones inward from the outer radius. Besides
// drawing, it stores the tip for the next hit test.
void SccCircleWidget::drawIndicator(QPainter& painter, SqvIndicator& indicator) const
{
    const int v = indicator.value;
    const int m = d->median;
    const int R = d->outerCircleRadius;
    const int S = d->innerStoppingRadius;
    // A short arrow would collide with the circle at its start, so that circle is left out. In a
    // range up to 200 with radii 20 and 77, value 24 puts the tip at 26 and the base of its head
    // at 21, while the circle reaches 22.
    if (!(v >= 1 && v <= 24)) painter.drawEllipse(QPointF(S - 1, 0), 3, 3);
    if (!(v >= -24 && v <= -1)) painter.drawEllipse(QPointF(R, 0), 3, 3);
    QPoint tip(R, 0);
    if (v < m) {
        // For a range of -200, 0, 200 and radii 20 and 77, value -100 gives 77 - 28 = 49 and the
        // minimum gives 20, the stopping radius.
        const int x = R - (R - S) * (m - v) / (m - d->minimum);
        painter.drawLine(QPoint(R, 0), QPoint(x, 0));
        const QPoint triangle[3] = {{x, 0}, {x + 5, -2}, {x + 5, 2}};
        painter.drawPolygon(triangle, 3);
        tip = QPoint(x, 0);
    } else if (v > m) {
        // The same range puts 100 at 20 + 28 = 48 and the maximum at 77. The multiplication comes
        // before the division, as integer division would otherwise lose the fraction.
        const int x = S + ((v - m) * (R - S) + 1) / (d->maximum - m);
        painter.drawLine(QPoint(S - 3, 0), QPoint(x, 0));
        const QPoint triangle[3] = {{x, 0}, {x - 5, -2}, {x - 5, 2}};
        painter.drawPolygon(triangle, 3);
        tip = QPoint(x, 0);
    }
    // The combined transform carries the translation and rotation in force, so the tip is stored
    // unrotated and hitTest need not know the angle.
    indicator.tip = painter.combinedTransform().map(tip);
}

void SccCircleWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(0.4);
    const QRect contents = contentsRect();
    if (!d->backgroundImage.isNull()) {
        const QSize size(logicalSize(d->backgroundImage.width()), logicalSize(d->backgroundImage.height()));
        const QRect target = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, contents);
        painter.drawPixmap(target.topLeft(), d->backgroundImage);
    }
    const QRect square = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter,
        QSize(d->outerCircleRadius, d->outerCircleRadius), contents);
    // Kept for the event handlers, which measure from this point. All drawing below is relative to
    // it.
    d->center = square.center() + QPoint(1, 1);
    painter.translate(d->center);

    painter.save();
    painter.setPen(thinPen(Qt::black));
    // A colour picked in the preview is in the working space: the sector shows it as the
    // monitor does, or as it is while the display is not colour-managed.
    QColor sectorColor = d->processedColor;
    if (d->isFromPreview) {
        bool converted = false;
        const QColor shown = NqvMonitorColor::toMonitor(sectorColor, &converted);
        if (converted) sectorColor = QColor(shown.red(), shown.green(), shown.blue(), 255);
    }
    painter.setBrush(sectorColor);
    // One index step turns the sector by 30 degrees, counter-clockwise as the index grows; index
    // 11 is not turned.
    painter.rotate((11 - d->backgroundColorIndex) * 30);
    QPainterPath sector(QPointF(0, 0));
    // Both arcs are centred on 30 degrees clockwise from the x axis, the wide one from 0 to 60 and
    // the narrow one from 15 to 45, so they share one rotation.
    if (d->cm6MatrixActive)
        sector.arcTo(QRectF(-63, -63, 126, 126), 0, -60);
    else
        sector.arcTo(QRectF(-63, -63, 126, 126), 345, -30);
    sector.closeSubpath();
    painter.drawPath(sector);
    painter.restore();

    if (d->highlightIndex >= 0) {
        painter.save();
        painter.setPen(d->highlightPen);
        painter.rotate(d->highlightIndex * 60);
        // Runs from the edge of the inner circle to the edge of the disc on the outer one.
        painter.drawLine(QPoint(d->innerCircleRadius, 0), QPoint(d->outerCircleRadius - d->colorCircleRadius, 0));
        painter.restore();
    }

    painter.setPen(d->processedColorIsLight ? d->circlePen : thinPen(Qt::white));
    painter.setBrush(d->color);
    painter.drawEllipse(QPoint(0, 0), d->innerCircleRadius, d->innerCircleRadius);

    QPen pen = d->processedColorIsLight ? d->indicatorPen
                                        : QPen(QBrush(Qt::white), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(d->processedColorIsLight ? Qt::black : Qt::white);
    painter.save();
    for (int i = 0; i < 6; ++i) {
        if (!(d->dragging && d->dragIndex == i)) drawIndicator(painter, d->indicators[i]);
        // The turn is made for the dragged indicator too, otherwise those after it would be drawn
        // 60 degrees off.
        painter.rotate(60);
    }
    painter.restore();
    if (d->dragging && d->dragIndex >= 0) {
        // The dragged indicator is drawn from its copy and last, so it lies above the others.
        painter.rotate(60 * d->dragIndex);
        drawIndicator(painter, d->dragCopy);
    }
}

void SccCircleWidget::setDragCursor(HitKind kind)
{
    setCursor(getCursor(kind == HitAddColor || kind == HitAdjustUp ? 13 : 14, 0));
}

// Records the press and nothing more: whether it becomes a click or a drag is settled by the
// distance the pointer travels afterwards.
void SccCircleWidget::mousePressEvent(QMouseEvent* event)
{
    emit signalEditStarted();
    d->pressPos = event->pos();
    d->dragIndex = -1;
    event->accept();
}

// Starts a drag once the pointer has left the start distance. The hit test uses the place of the
// press, so the target is what was under the button then and not what the pointer has reached
// since. If nothing was hit, dragging still becomes true with index -1, and the rest of the
// gesture moves no value.
void SccCircleWidget::beginDrag(const QPoint& position)
{
    if (d->dragging || (position - d->pressPos).manhattanLength() <= QApplication::startDragDistance()) return;
    d->dragging = true;
    d->dragKind = hitTest(d->pressPos, &d->dragIndex, nullptr);
    if (d->dragKind != HitNone && d->dragIndex >= 0) d->dragCopy = d->indicators[d->dragIndex];
    d->highlightIndex = d->dragIndex;
}

// Updates the copy and, with tracking, reports each new value. Without tracking the value is first
// reported by the release.
void SccCircleWidget::updateDrag(const QPoint& position)
{
    if (d->dragIndex < 0) return;
    const int v = valueAt(position, d->dragIndex, d->dragKind);
    if (v == d->dragCopy.value) return;
    d->dragCopy.value = v;
    update();
    if (!d->tracking) return;
    emit valueChanged(d->dragIndex, v);
    if (!d->colorsChained) return;
    for (int i = 0; i < 6; ++i) {
        if (i == d->dragIndex) continue;
        // Chained indicators are changed directly in the stored values, not in a copy, so they
        // take each step of the drag at once.
        d->indicators[i].value = v;
        emit valueChanged(i, v);
    }
}

void SccCircleWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->pos();
    if (event->buttons() & Qt::LeftButton) {
        const bool wasDragging = d->dragging;
        beginDrag(position);
        // The move that starts the drag keeps the line that beginDrag has just set; the following
        // moves remove it.
        if (wasDragging || !d->dragging) d->highlightIndex = -1;
        // A drag that began in the ring may circle the centre to choose another direction. The
        // abandoned indicator never stored its dragged value, so its old one is announced again to
        // undo what tracking had reported. At the exact centre the index is -1 and the direction
        // stays.
        if (d->dragging && d->dragKind == HitAddColor) {
            const int index = indexAtAngle(position - rect().center());
            if (index >= 0 && index != d->dragIndex) {
                if (d->dragIndex >= 0 && d->dragCopy.value != d->indicators[d->dragIndex].value)
                    emit valueChanged(d->dragIndex, d->indicators[d->dragIndex].value);
                d->dragIndex = index;
                d->dragCopy = d->indicators[index];
                update();
            }
        }
        if (d->dragging) {
            setDragCursor(d->dragKind);
            updateDrag(position);
        } else {
            unsetCursor();
        }
    } else {
        int index = -1;
        const HitKind kind = hitTest(position, &index, nullptr);
        const int before = d->highlightIndex;
        if (kind != HitNone) {
            setDragCursor(kind);
            d->highlightIndex = index;
        } else {
            unsetCursor();
            d->highlightIndex = -1;
        }
        // Repaints only when the marked direction changes, not for each movement of the pointer.
        if (before != d->highlightIndex) update();
        d->haloShown = false;
    }
    event->accept();
}

void SccCircleWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const int r = d->innerCircleRadius;
    // A click on the inner disc asks for a colour. It counts when the press was inside the disc
    // and the pointer has hardly moved since.
    if (!d->dragging && squared(d->pressPos - d->center) <= r * r
        && (event->pos() - d->pressPos).manhattanLength() < QApplication::startDragDistance())
        emit colorChangeRequest();
    const int index = d->dragIndex;
    // The drag ends before any signal is sent, so a slot that calls value or setValue works on the
    // stored entry and no longer on the copy.
    d->dragging = false;
    d->dragIndex = -1;
    if (index >= 0) {
        const int before = d->indicators[index].value;
        d->indicators[index].value = d->dragCopy.value;
        // Sent even if tracking has already reported this value, so that receivers get the final
        // one. signalEditEnded follows only when the drag has changed the value.
        emit valueChanged(index, d->dragCopy.value);
        update();
        if (before != d->dragCopy.value) emit signalEditEnded();
    }
    event->accept();
}

bool SccCircleWidget::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    int index = -1;
    QRect rect;
    QString text;
    switch (hitTest(help->pos(), &index, &rect)) {
    case HitAddColor:
        text = tr("Drag to add color");
        break;
    case HitAdjustDown:
    case HitAdjustUp:
        text = tr("Drag to adjust");
        break;
    case HitRemoveColor:
        text = tr("Drag to remove color");
        break;
    default:
        // The inner disc is no target for dragging, so hitTest reports none there and it is tested
        // here.
        if (squared(help->pos() - d->center) <= d->innerCircleRadius * d->innerCircleRadius) {
            text = tr("Shows selected color");
            rect = discToolTipRect(help->pos(), d->center, d->innerCircleRadius);
        }
    }
    if (text.isEmpty()) {
        QToolTip::hideText();
        return QWidget::event(event);
    }
    // The rectangle makes the tooltip vanish when the pointer leaves the part it describes.
    QToolTip::showText(help->globalPos(), text, this, rect);
    return true;
}

CqvSccCircleTwo::CqvSccCircleTwo(QWidget* parent) : SccCircleWidget(parent)
{
    setBackgroundImage(circleBackgroundPixmap(0));
    setColor(Qt::red);
    setRange(-200, 0, 200);
    setTracking(true);
    setOuterCircleRadius(77);
    setColorCircleRadius(15);
    const QPen pen(QBrush(Qt::black), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    setCirclePen(pen);
    setIndicatorPen(pen);
    // Connected after the set-up, so none of the calls above can be passed on as a change of
    // value.
    connect(this, &SccCircleWidget::valueChanged, this, &CqvSccCircleTwo::slotSliderValChanged);
}

// The id can be given once. Until then mId is negative, which is how an unset id is recognised.
void CqvSccCircleTwo::setID(int id)
{
    if (mId >= 0 || id < 0) {
        qvDebug("CqvSccCircleTwo::setID : Error: Could not set ID, already set or given value is negative!");
        return;
    }
    mId = id;
}

namespace {
// Applying it twice restores the index, so the same function serves both directions.
int swapOneAndFour(int index)
{
    return index == 1 ? 4 : index == 4 ? 1 : index;
}
} // namespace

// Ignores calls for another id, so many circles can listen to one sender. The background is
// fetched anew only when its id changes.
void CqvSccCircleTwo::slotSetColors(int id, int backgroundColorId, QColor color, bool isFromPreview)
{
    if (id != mId) return;
    if (backgroundColorId < 0 || backgroundColorId > 14) {
        qvDebug("CqvSccCircleTwo::slotSetColors : Error: Given background color ID is illegal, doing nothing.");
        return;
    }
    // A colour picked in the preview is in the working space; the disc shows it as the monitor
    // does, or as it is while the display is not colour-managed.
    setColor(isFromPreview ? NqvMonitorColor::toMonitor(color) : color);
    if (backgroundColorId != mBackgroundColorId) {
        mBackgroundColorId = backgroundColorId;
        setBackgroundImage(circleBackgroundPixmap(backgroundColorId));
    }
}

void CqvSccCircleTwo::slotSetVal(int id, int componentIndex, int value)
{
    if (id != mId) return;
    const int mapped = swapOneAndFour(componentIndex);
    // The comparison stops a value that this circle has just sent from being set again. Component
    // 1 is compared with and stored in indicator 4.
    if (this->value(mapped) != value) setValue(mapped, value);
}

void CqvSccCircleTwo::slotSliderValChanged(int index, int value)
{
    emit signalValChanged(mId, mBackgroundColorId, swapOneAndFour(index), value);
}

void CqvSccCircleTwo::mousePressEvent(QMouseEvent* event)
{
    // Requires the left button alone, and is sent before the base class announces the start of an
    // edit.
    if (event->buttons() == Qt::LeftButton) emit signalClicked();
    SccCircleWidget::mousePressEvent(event);
}

// Takes the picture from the shared pixmap cache and draws it when absent. The cache may drop
// entries at any time, and a failed insertion is just logged, since the pixmap is returned either
// way.
QPixmap CqvSccCircleTwo::circleBackgroundPixmap(int backgroundColorId)
{
    const QString key = QStringLiteral("%1-CqvSccCircleTwo-bg").arg(backgroundColorId);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    pixmap = createCircleBackground();
    if (!QPixmapCache::insert(key, pixmap))
        qvDebug(QStringLiteral("CqvCircle: failed to insert pixmap for background-id %1 into QPixmapCache. "
                               "Consider increasing its cacheLimit().")
                    .arg(backgroundColorId));
    return pixmap;
}

QPixmap CqvSccCircleTwo::createCircleBackground()
{
    const double ratio = qMax(1.0, getDevicePixelRatio(0));
    const QImage picture(QStringLiteral(":/QV8_items/ControlParts/SCC_circle.svg"));
    // Scaled in device pixels: a ratio of 2 gives 360 by 336.
    QPixmap pixmap = QPixmap::fromImage(picture.scaled(int(ratio * 180), int(ratio * 168),
        Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Has to be set before the painter is opened, so that the drawing below can use the logical
    // size of 180 by 168 with its centre at 90, 84.
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The shadow has the radius of the sector that paintEvent draws. It is even up to a fifth of
    // that radius and then fades to full transparency at the rim.
    QRadialGradient shadow(QPointF(90, 84), 63);
    shadow.setColorAt(0, QColor(64, 64, 64, 128));
    shadow.setColorAt(0.2, QColor(64, 64, 64, 128));
    shadow.setColorAt(1, QColor(166, 166, 166, 0));
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(90, 84), 63, 63);
    return pixmap;
}
