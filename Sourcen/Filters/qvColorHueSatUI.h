#pragma once

#include <QtCore/QTimer>
#include <QtWidgets/QFrame>

// The unit square shown through the view window (xmin, ymin) .. (xmax, ymax) inside `inner`,
// in widget pixels, rounded half away from zero: the plot of the pad and of the curve editor.
QRect plotRectOfView(const QRect& inner, double xMin, double yMin, double xMax, double yMax);

// A colour pad on which one marker picks a hue (left to right through the colour circle) and a
// saturation (grey at the bottom, full colour at the top). It knows nothing of filters: the
// panel sets the pair it shows and takes the pairs the user picks from its signals. GUI thread
// only.
class CqvColorHueSatUI : public QFrame
{
    Q_OBJECT

public:
    explicit CqvColorHueSatUI(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CqvColorHueSatUI() override;

    void setTrackingInterval(int milliseconds) { mTrackingTimer.setInterval(milliseconds); }
    void setMargins(int left, int top, int right, int bottom);
    double hue() const { return mHue; }
    double saturation() const { return mSaturation; }
    // The rectangle of the colour field and of the marker, in widget pixels.
    QRect plotRect() const;
    QRect markerRect() const;
    // The pair at a widget pixel: hue 0 .. 0.9999, saturation 0 .. 1.
    QPointF valueAt(const QPoint& pixel) const;

public slots:
    // Shows the pair without a signal; the hue wraps into 0 .. 1, the saturation is clamped.
    void slotSetHueSat(double hue, double saturation);

signals:
    void signalHueSatChanged(double hue, double saturation);
    void signalEditStarted();
    void signalEditEnded();
    void signalTrackingStarted();
    void signalTrackingEnded();
    void signalTrackingTimeout();
    void signalClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Stores what differs; true when anything changed.
    bool setValue(double hue, double saturation);
    void track();
    QRect innerRect() const;

    double mHue = 0.0;
    double mSaturation = 0.0;
    int mLeftMargin = 0;
    int mTopMargin = 0;
    int mRightMargin = 0;
    int mBottomMargin = 0;
    // The pad always shows the whole unit square.
    double mXMin = 0.0;
    double mYMin = 0.0;
    double mXMax = 1.0;
    double mYMax = 1.0;
    bool mTracking = false;
    QTimer mTrackingTimer;
};
