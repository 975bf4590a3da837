/*
 * Paints a ruler beside the view and repaints it when its origin, end, zoom or cursor position
 * really changes. Those values belong to each ruler, while the unit and the device resolution sit
 * in RulerValues, shared by both. paintEvent turns unit and zoom into a spacing and draws three
 * sets of ticks, starting at the origin. The cursor comes in by the ruler's own mouse moves, by
 * the event filter or by setCursorPos, and all three end in followCursor.
 */
#include "Paginor/Ruler.h"

#include "Paginor/RulerValues.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtGui/QLinearGradient>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace paginor {

Ruler::Ruler(RulerOrientation orientation, QWidget* parent)
    : QWidget(parent)
    , mOrientation(orientation)
{
}

QSize Ruler::minimumSizeHint() const
{
    return QSize(20, 20);
}

// Units other than millimetre and inch fall back to steps in points. The unit is returned along
// with the steps because the caller must scale by the unit they count in: Cicero gives 10, 50 and
// 100 points, not ciceros.
Ruler::Steps Ruler::stepsOf(int unit)
{
    switch (unit) {
    case Pt::Millimeter: return {Pt::Millimeter, 5, 25, 50};
    case Pt::Inch: return {Pt::Inch, 0.1, 0.5, 1};
    default: return {Pt::Point, 10, 50, 100};
    }
}

void Ruler::setOrigin(double origin)
{
    if (qFuzzyCompare(origin, mOrigin)) return;
    mOrigin = origin;
    update();
}

void Ruler::setEnd(double end)
{
    if (qFuzzyCompare(end, mEnd)) return;
    mEnd = end;
    update();
}

void Ruler::setOrigins(QRectF originsRect)
{
    if (mOrientation == Horizontal) {
        setOrigin(originsRect.left());
        setEnd(originsRect.right());
    } else {
        setOrigin(originsRect.top());
        setEnd(originsRect.bottom());
    }
}

void Ruler::setUnits(Pt::Unit unit)
{
    RulerValues::shared().mUnits = unit;
}

void Ruler::setDeviceDpi(int dpi)
{
    RulerValues::shared().mDeviceDpi = dpi;
}

void Ruler::setZoom(double percent)
{
    if (qFuzzyCompare(percent, mZoom)) return;
    mZoom = percent;
    update();
}

void Ruler::setZoom(double horizontal, double vertical)
{
    setZoom(mOrientation == Horizontal ? horizontal : vertical);
}

void Ruler::setCursorPos(QPoint cursorPos)
{
    followCursor(mapFromGlobal(cursorPos));
}

void Ruler::followCursor(QPoint local)
{
    if (local == mCursorPos) return;
    mCursorPos = local;
    update();
}

void Ruler::setTrackMouse(bool enabled)
{
    if (enabled == mTrackMouse) return;
    mTrackMouse = enabled;
    update();
}

void Ruler::loadSettings()
{
    QSettings store(QCoreApplication::organizationName(), rulerstore::application());
    store.beginGroup(rulerstore::group());
    // A store without the key gives 1, which is Pt::Point; a value that cannot be read as a number
    // gives 0, Pt::Millimeter.
    RulerValues::shared().mUnits = store.value(QStringLiteral("RulerUnits"), 1).toInt();
    update();
}

bool Ruler::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        // The event's own position is relative to the watched widget, so the way goes through the
        // global one.
        followCursor(mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPos()));
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void Ruler::mouseDoubleClickEvent(QMouseEvent*)
{
    emit doubleClicked();
}

void Ruler::mouseMoveEvent(QMouseEvent* event)
{
    followCursor(event->pos());
}

// Needs the font set on the painter first, as the label positions come from its metrics. With an
// origin of 30, a spacing of 100 and a label step of 100, ticks stand at 30, 130 and 230 with the
// labels 0, 100 and 200.
void Ruler::drawTicks(QPainter& painter, double spacing, int length, const double* labelStep)
{
    const bool horizontal = mOrientation == Horizontal;
    // An end of 0 counts as not set, and the ticks then run to the widget's edge.
    const double end = mEnd != 0.0 ? mEnd : (horizontal ? width() : height());
    const QFontMetrics metrics(painter.font());
    const int fontHeight = metrics.height();
    // Each tick is placed from the origin by its count, so that rounding does not add up.
    for (int n = 0;; ++n) {
        const double p = mOrigin + n * spacing;
        // A spacing of 0, as a zoom of 0 gives, would never get past the end.
        if (p > end || spacing <= 0.0) break;
        if (horizontal)
            painter.drawLine(QPointF(p, height() - 1), QPointF(p, height() - length));
        else
            painter.drawLine(QPointF(width() - 1, p), QPointF(width() - length, p));
        if (labelStep) {
            // Every unit's major step is a whole number.
            const QString text = QString::number(std::llabs(std::llround(n * *labelStep)));
            if (horizontal) {
                painter.drawText(QPointF(p + 3, fontHeight - 3), text);
            } else {
                for (int i = 0; i < text.size(); ++i) {
                    const QChar c = text.at(i);
                    // Centred across the ruler: the font's average width is narrower than a digit
                    // with the fonts at hand, and a column of that width cut the digits at the left.
                    const double x = std::max(0.0, (width() - metrics.horizontalAdvance(c)) / 2.0);
                    painter.drawText(QPointF(x,
                                         p + fontHeight - 1 + 0.8 * fontHeight * i),
                        QString(c));
                }
            }
        }
    }
}

void Ruler::paintEvent(QPaintEvent*)
{
    const bool horizontal = mOrientation == Horizontal;
    const int t = horizontal ? height() : width();
    QPainter painter(this);
    painter.setRenderHints(QPainter::TextAntialiasing);
    painter.setClipRect(rect());
    painter.setPen(QPen(QBrush(Qt::black), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QFont font(QStringLiteral("Goudy Old Style"));
    // A thickness of 15 gives 10 points; the lower bound is there because Qt refuses a point size
    // of 0.
    font.setPointSize(std::max(1, static_cast<int>(t / 1.5)));
    font.setStyleHint(QFont::TypeWriter, QFont::PreferOutline);
    painter.setFont(font);

    painter.fillRect(rect(), QColor("#808080"));
    const double end = mEnd != 0.0 ? mEnd : (horizontal ? width() : height());
    const QRectF span = horizontal ? QRectF(QPointF(mOrigin, 0), QPointF(end, height()))
                                   : QRectF(QPointF(0, mOrigin), QPointF(width(), end));
    QLinearGradient shade(horizontal ? QPointF(0, 0) : QPointF(0, 0), horizontal ? QPointF(0, height()) : QPointF(width(), 0));
    shade.setColorAt(0, QColor("#9a9a9a"));
    shade.setColorAt(0.2, QColor("#aeaeae"));
    shade.setColorAt(1, QColor("#aeaeae"));
    painter.fillRect(span, shade);

    QPen pen = painter.pen();
    pen.setColor(QColor("#565656"));
    painter.setPen(pen);
    painter.drawRect(horizontal ? span.adjusted(0, -1, 0, 0) : span.adjusted(-1, 0, 0, 0));
    pen.setColor(Qt::black);
    painter.setPen(pen);
    if (horizontal)
        painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    else
        painter.drawLine(rect().bottomRight(), rect().topRight());

    pen.setColor(QColor("#565656"));
    painter.setPen(pen);
    const Steps steps = stepsOf(RulerValues::shared().mUnits);
    // The length of one unit on the ruler: an inch at 50 percent gives 72 * 50 * 0.01 = 36, so the
    // minor ticks of 0.1 inch stand 3.6 apart.
    const double f = Pt::pointsPerUnit(steps.unit) * mZoom * 0.01;
    // The short ticks come first, so that a longer one covers the shorter one at the same place.
    drawTicks(painter, f * steps.minor, t / 4, nullptr);
    drawTicks(painter, f * steps.middle, t / 2, nullptr);
    drawTicks(painter, f * steps.major, t, &steps.major);

    // Drawn last to lie over the ticks. Only the coordinate along the ruler is used, so the line
    // also follows a pointer that is far off to the side, over the view.
    if (mTrackMouse) {
        painter.save();
        const auto line = [&](int offset) {
            if (horizontal)
                painter.drawLine(QPointF(mCursorPos.x() + offset, 0), QPointF(mCursorPos.x() + offset, height()));
            else
                painter.drawLine(QPointF(0, mCursorPos.y() + offset), QPointF(width(), mCursorPos.y() + offset));
        };
        painter.setPen(QPen(QColor("#68ccf1"), 0, Qt::SolidLine));
        line(0);
        painter.setPen(QPen(Qt::black, 0, Qt::SolidLine));
        painter.setOpacity(0.2);
        line(1);
        painter.setOpacity(0.1);
        line(2);
        painter.restore();
    }
}

} // namespace paginor
