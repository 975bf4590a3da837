/*
 * Turns mouse positions into a hue and saturation, and from those into a red, green and blue
 * balance. The mouse handlers map pixels to disc coordinates with toDisc and pass a new position
 * to setPosition, which stores it, emits the balance and handles the tracking timer; a held button
 * gets there through slotMousePressRepeat. The public slots all end in slotSetHueSat, which stores
 * and repaints but emits nothing, so a receiver of the edit signals can write a value back without
 * a loop.
 */
#include "Filters/qvColorBalanceUI.h"

#include "Image/qvHsl.h"
#include "Render/qvCursors.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <cmath>

namespace {
constexpr double pi = 3.14159265358979;
constexpr int cursorArrow = 1;
constexpr int cursorHand = 12;

// Directions lie 60 degrees apart, starting with red on the right: i = 1 gives about (0.5, 0.87),
// which is below right on the screen.
QPointF buttonDirection(int i)
{
    return QPointF(std::cos(i * pi / 3.0), std::sin(i * pi / 3.0));
}

// A point farther than 1 from the centre is scaled back onto the circle.
QPointF limitedToDisc(const QPointF& p)
{
    const double length = std::hypot(p.x(), p.y());
    // (3, 4) has length 5 and becomes (0.6, 0.8), so the direction, and with it the hue, is kept.
    return length > 1.0 ? p / length : p;
}
} // namespace

CqvColorBalanceUI::CqvColorBalanceUI(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    setAutoFillBackground(true);
    // Without tracking, no move events arrive while no button is down, and the hover cursor would
    // not change.
    setMouseTracking(true);
    // Single shot, because every repeat step chooses the delay to the next one itself.
    mRepeatTimer.setSingleShot(true);
    mRepeatTimer.setInterval(0);
    mTrackingTimer.setSingleShot(true);
    mTrackingTimer.setInterval(0);
    connect(&mRepeatTimer, &QTimer::timeout, this, &CqvColorBalanceUI::slotMousePressRepeat);
    connect(&mTrackingTimer, &QTimer::timeout, this, &CqvColorBalanceUI::signalTrackingTimeout);
}

// Worked out from the current size at each call, so nothing has to follow a resize. A label of 201
// x 101 gives b = 50, columns 50 to 149 and rows 0 to 99, hence the centre (99, 49) and r = 49.
CqvColorBalanceUI::Geometry CqvColorBalanceUI::geometry() const
{
    const int side = std::min(width(), height());
    const int b = (side - 1) / 2;
    const int left = (width() - 1) / 2 - b;
    const int top = (height() - 1) / 2 - b;
    const int right = left + 2 * b - 1;
    const int bottom = top + 2 * b - 1;
    return {(left + right) / 2, (top + bottom) / 2, (2 * b - 1) / 2};
}

QPointF CqvColorBalanceUI::toDisc(const QPoint& pos) const
{
    const Geometry g = geometry();
    // A tiny label has r = 0, which would divide by zero; its pixels all count as the centre.
    if (g.r <= 0) return QPointF(0.0, 0.0);
    return QPointF((pos.x() - g.cx) / (0.8 * g.r), (pos.y() - g.cy) / (0.8 * g.r));
}

QPoint CqvColorBalanceUI::pixelOf(double x, double y) const
{
    const Geometry g = geometry();
    return QPoint(g.cx + int(std::lround(x * 0.8 * g.r)), g.cy + int(std::lround(y * 0.8 * g.r)));
}

// The button centres lie 1.25 disc radii out, which is 1.25 * 0.8 * r = r pixels, and each reacts
// within 0.1 disc radii. Returns -1 for a point on the disc or between the buttons.
int CqvColorBalanceUI::buttonAt(const QPointF& p) const
{
    if (std::hypot(p.x(), p.y()) <= 1.0) return -1;
    for (int i = 0; i < 6; ++i) {
        const QPointF d = p - 1.25 * buttonDirection(i);
        if (std::hypot(d.x(), d.y()) <= 0.1) return i;
    }
    return -1;
}

void CqvColorBalanceUI::slotSetBalance(double red, double green, double blue)
{
    // Maps -1..1 to 0..1: the balance (1, -1, -1) becomes pure red, hue 0 and saturation 1, and
    // the knob goes to (1, 0). The lightness is dropped.
    const SqvHslD hsl = rgbToHsl((red + 1.0) * 0.5, (green + 1.0) * 0.5, (blue + 1.0) * 0.5);
    slotSetHueSat(hsl.hue * 360.0 * pi / 180.0, hsl.saturation);
}

void CqvColorBalanceUI::slotSetBalance(float red, float green, float blue)
{
    slotSetBalance(double(red), double(green), double(blue));
}

void CqvColorBalanceUI::slotSetRGB(double red, double green, double blue)
{
    const SqvHslD hsl = rgbToHsl(red, green, blue);
    slotSetHueSat(hsl.hue * 360.0 * pi / 180.0, hsl.saturation);
}

void CqvColorBalanceUI::slotSetRGB(float red, float green, float blue)
{
    slotSetRGB(double(red), double(green), double(blue));
}

void CqvColorBalanceUI::slotSetHueSat(double angle, double saturation)
{
    const double x = std::cos(angle) * saturation;
    const double y = std::sin(angle) * saturation;
    if (x == mPosX && y == mPosY) return;
    mPosX = x;
    mPosY = y;
    update();
}

void CqvColorBalanceUI::slotSetHueSat(float angle, float saturation)
{
    slotSetHueSat(double(angle), double(saturation));
}

// Expects p already limited to the unit disc. The position is stored before the signals go out, so
// receivers read the new knobX and knobY.
void CqvColorBalanceUI::setPosition(const QPointF& p)
{
    mPosX = p.x();
    mPosY = p.y();
    const double rho = std::hypot(mPosX, mPosY);
    double red = 0.0, green = 0.0, blue = 0.0;
    // Close to the centre the angle means nothing, so the balance is exactly neutral there.
    if (rho >= 0.001) {
        const double hue = std::atan2(mPosY, mPosX) * (180.0 / pi) / 360.0;
        // The HSL bounds at lightness one half: q = 0.5 + rho / 2 and p0 = 0.5 - rho / 2. The hue
        // from atan2 runs from -0.5 to 0.5, so hslHueComponent also gets values below 0.
        const double q = rho + 0.5 - rho * 0.5;
        const double p0 = 1.0 - q;
        red = 2.0 * hslHueComponent(p0, q, hue + 0.3333333333) - 1.0;
        green = 2.0 * hslHueComponent(p0, q, hue) - 1.0;
        blue = 2.0 * hslHueComponent(p0, q, hue - 0.3333333333) - 1.0;
    }
    emit signalInstantEdited(red, green, blue);
    emit signalInstantEdited(float(red), float(green), float(blue));
    update();
    // With an interval, each change restarts the timer, so the timeout comes only once the knob
    // has rested that long.
    if (mTrackingTimer.interval() < 1)
        emit signalTrackingTimeout();
    else
        mTrackingTimer.start();
}

void CqvColorBalanceUI::slotMousePressRepeat()
{
    if (mPressedButton >= 0 && mPressedButton <= 5) {
        const QPointF p = limitedToDisc(QPointF(mPosX, mPosY) + 0.03 * buttonDirection(mPressedButton));
        if (p.x() != mPosX || p.y() != mPosY) setPosition(p);
    }
    // An interval of 0 marks the first step of a press: the second follows after 300 ms, later
    // ones every 30 ms. From the centre to the rim takes 34 steps of 0.03.
    mRepeatTimer.setInterval(mRepeatTimer.interval() != 0 ? 30 : 300);
    mRepeatTimer.start();
}

void CqvColorBalanceUI::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPointF p = toDisc(event->pos());
    const int i = buttonAt(p);
    emit signalClicked();
    if (i >= 0) {
        emit signalEditStarted();
        mPressedButton = i;
        // Must be 0 before the first step, or the long initial delay would be skipped.
        mRepeatTimer.setInterval(0);
        slotMousePressRepeat();
    } else if (std::hypot(p.x(), p.y()) <= 1.0) {
        emit signalEditStarted();
        if (p.x() != mPosX || p.y() != mPosY) setPosition(p);
        mDragging = 1;
    }
}

void CqvColorBalanceUI::mouseMoveEvent(QMouseEvent* event)
{
    QPointF p = toDisc(event->pos());
    if (!(event->buttons() & Qt::LeftButton)) {
        const bool over = buttonAt(p) >= 0 || std::hypot(p.x(), p.y()) <= 1.0;
        setCursor(getCursor(over ? cursorHand : cursorArrow, 0));
        return;
    }
    if (!mDragging) return;
    // A drag that leaves the disc goes on along its rim, following the pointer's angle.
    p = limitedToDisc(p);
    if (p.x() != mPosX || p.y() != mPosY) setPosition(p);
}

void CqvColorBalanceUI::mouseReleaseEvent(QMouseEvent*)
{
    if (mPressedButton != -1) {
        mRepeatTimer.stop();
        mRepeatTimer.setInterval(0);
        mPressedButton = -1;
        emit signalEditEnded();
    }
    if (mDragging) {
        mDragging = 0;
        // A timeout still pending is delivered now, so that it comes before the end of the edit.
        if (mTrackingTimer.isActive()) {
            mTrackingTimer.stop();
            emit signalTrackingTimeout();
        }
        emit signalEditEnded();
    }
}

void CqvColorBalanceUI::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!isVisible()) return;
    const Geometry g = geometry();
    // The knob is drawn on a scale of 0.78 r, slightly inside the 0.8 r of the mouse mapping: with
    // r = 49 a full saturation is painted 38 pixels from the centre.
    const int k = int(0.78 * g.r);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRect(g.cx + int(std::lround(k * mPosX)) - 4, g.cy + int(std::lround(k * mPosY)) - 4, 8, 8));
}
