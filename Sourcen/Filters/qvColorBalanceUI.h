#pragma once

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>

// The colour circle of the gradation panel's global correction: a hue disc (the label's
// pixmap) with a knob whose direction is a hue and whose distance a saturation; together a
// colour balance of red, green and blue in -1..1 (HSL at lightness one half). The user drags
// the knob inside the disc or holds one of six buttons around it to nudge it towards red,
// yellow, green, cyan, blue or magenta. Disc coordinates: the unit disc, x to the right and y
// downwards, so angles grow clockwise on the screen.
class CqvColorBalanceUI : public QLabel
{
    Q_OBJECT

public:
    explicit CqvColorBalanceUI(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    double knobX() const { return mPosX; }
    double knobY() const { return mPosY; }
    void setTrackingInterval(int ms) { mTrackingTimer.setInterval(ms); }
    // The widget pixel of a disc position (the inverse of the mouse mapping, rounded).
    QPoint pixelOf(double x, double y) const;

public slots:
    // A balance (each -1..1) moves the knob; no signal.
    void slotSetBalance(double red, double green, double blue);
    void slotSetBalance(float red, float green, float blue);
    // A colour (each 0..1) moves the knob; no signal.
    void slotSetRGB(double red, double green, double blue);
    void slotSetRGB(float red, float green, float blue);
    // Angle in radians; the position is not limited to the disc. No signal.
    void slotSetHueSat(double angle, double saturation);
    void slotSetHueSat(float angle, float saturation);

protected slots:
    // One step of a held button.
    void slotMousePressRepeat();

signals:
    void signalEditStarted();
    void signalEditEnded();
    void signalInstantEdited(double red, double green, double blue);
    void signalInstantEdited(float red, float green, float blue);
    void signalTrackingTimeout();
    void signalClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Geometry
    {
        int cx = 0;
        int cy = 0;
        int r = 0;
    };
    Geometry geometry() const;
    QPointF toDisc(const QPoint& pos) const;
    int buttonAt(const QPointF& p) const;
    void setPosition(const QPointF& p);

    double mPosX = 0.0;
    double mPosY = 0.0;
    int mDragging = 0;
    int mPressedButton = -1;
    QTimer mRepeatTimer;
    QTimer mTrackingTimer;
};
