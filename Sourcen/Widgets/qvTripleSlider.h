#pragma once

#include "Widgets/qvMarkerBrush.h"
#include "Widgets/qvSliderMarkers.h"

#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

// The black, midtone and white markers under a histogram: lower and higher in [0, 1] at least
// 0.1 apart, and a middle value relative to them (0 next to the lower marker, 1 next to the
// higher). Signals as the double slider's, with the middle marker's besides.
class CqvTripleSlider : public QWidget
{
    Q_OBJECT
public:
    explicit CqvTripleSlider(QWidget* parent = nullptr);

    void setTrackingInterval(int ms);
    // The histogram panels put their sliders in mode 1; the slider keeps only whether it is.
    void setMode(int mode) { mModeOne = mode == 1; }
    bool isModeOne() const { return mModeOne; }
    float lower() const { return mLower.value; }
    float middle() const { return mMiddle.value; }
    float higher() const { return mHigher.value; }
    QSize sizeHint() const override { return QSize(150, 16); }

signals:
    void signalEditStarted();
    void signalEditEnded();
    void signalInstantLowerChanged(float value);
    void signalInstantLowerEdited(float value);
    void signalInstantMiddleChanged(float value);
    void signalInstantMiddleEdited(float value);
    void signalInstantHigherChanged(float value);
    void signalInstantHigherEdited(float value);
    void signalLowerChanged(float value);
    void signalLowerEdited(float value);
    void signalMiddleChanged(float value);
    void signalMiddleEdited(float value);
    void signalHigherChanged(float value);
    void signalHigherEdited(float value);
    void signalLowHighValuesChanged(float lower, float higher);
    void signalMiddleValueChanged(float middle);
    void signalClicked();

public slots:
    void slotSetLowHighValues(float lower, float higher);
    void slotSetMiddleValue(float middle);
    void slotSetLowerMarkerBrush(EqvMarkerBrush markerBrush);
    void slotSetMiddleMarkerBrush(EqvMarkerBrush markerBrush);
    void slotSetHigherMarkerBrush(EqvMarkerBrush markerBrush);

private slots:
    void slotTrackingLowerTimeout();
    void slotTrackingMiddleTimeout();
    void slotTrackingHigherTimeout();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool mModeOne = false;
    // The middle marker between the outer positions xL and xH.
    double middleX(double lowerX, double higherX) const;
    SqvMarkerValue& marker(int index);
    QTimer& timer(int index);
    void trackingTimeout(int index);

    EqvMarkerBrush mLowerMarkerBrush = EqvMarkerBrush_None;
    EqvMarkerBrush mMiddleMarkerBrush = EqvMarkerBrush_None;
    EqvMarkerBrush mHigherMarkerBrush = EqvMarkerBrush_None;
    SqvMarkerValue mLower {0.0f};
    SqvMarkerValue mMiddle {0.5f};
    SqvMarkerValue mHigher {1.0f};
    int mActiveMarker = -1;
    QTimer mTrackingLowerTimer;
    QTimer mTrackingMiddleTimer;
    QTimer mTrackingHigherTimer;
};
