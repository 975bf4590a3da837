#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QPainterPath>

#include <utility>

class QPainter;

// A marker of the double and triple sliders: its value and the baselines of its four signals
// (each signal fires only when the value differs from the one it last reported).
struct SqvMarkerValue
{
    float value = 0.0f;
    float lastChanged = 0.0f;
    float lastEdited = 0.0f;
    float lastInstantChanged = 0.0f;
    float lastInstantEdited = 0.0f;

    explicit SqvMarkerValue(float start) : value(start), lastChanged(start), lastEdited(start),
        lastInstantChanged(start), lastInstantEdited(start) {}

    // A value set by the program: the edited signals must not report it.
    void setByProgram(float v) { value = lastEdited = lastInstantEdited = v; }

    // Emits `signal` of `sender` with the value when it differs from `baseline`.
    template <typename Sender>
    void report(float& baseline, Sender* sender, void (Sender::*signal)(float))
    {
        if (value == baseline) return;
        baseline = value;
        emit(sender->*signal)(value);
    }
};

// Geometry and painting shared by the double and triple sliders.
namespace NqvSliderMarkers {
// The outer values a program asks for, made valid: lower in [0, 1], higher at least `gap`
// above it and at most 1 (pulling lower down to 1 − gap when needed).
std::pair<float, float> validOuterValues(float lower, float higher, float gap);
// Where a marker of value v is painted: 3 + v·(W − 7).
double paintX(float value, int width);
// Where a marker of value v is hit and dragged: 3 + v·s with s = (right − left) − 7.
double hitX(float value, const QRect& rect);
// The value under a mouse x, clamped to [0, 1].
float valueAt(int x, const QRect& rect);
// Whether a press at `y` lies within the widget's height.
bool withinHeight(int y, const QRect& rect);
// The outline of `rect` inset by half a pixel, clockwise from the middle of the top edge; each
// corner flagged round is a quarter arc inscribed in a square of side `size`.
QPainterPath roundedOutline(
    const QRectF& rect, double size, bool topLeft, bool topRight, bool bottomLeft, bool bottomRight);
// The groove: 6 px high across the widget, centred, with its light shadow below.
void paintGroove(QPainter& painter, const QRect& rect);
// A 7 x 16 marker image from the SVG resource, its left edge 3 px before x.
void paintMarker(QPainter& painter, const QString& resource, double x);
} // namespace NqvSliderMarkers
