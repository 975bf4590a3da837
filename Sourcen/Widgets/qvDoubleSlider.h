#pragma once

#include "Widgets/qvMarkerBrush.h"
#include "Widgets/qvSliderMarkers.h"

#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

// The black and white point markers under a histogram: two values in [0, 1], the lower at
// least 0.05 below the higher. A drag reports instant values at every move and settled values
// after the tracking interval and on release, bracketed by signalEditStarted/signalEditEnded.
class CqvDoubleSlider : public QWidget
{
    Q_OBJECT
public:
    explicit CqvDoubleSlider(QWidget* parent = nullptr);

    void setReversedMarkers(bool reversed);
    bool hasReversedMarkers() const { return mReversedMarkers; }
    void setTrackingInterval(int ms);
    // The histogram panels put their sliders in mode 1; the slider keeps only whether it is.
    void setMode(int mode) { mModeOne = mode == 1; }
    bool isModeOne() const { return mModeOne; }
    float lower() const { return mLower.value; }
    float higher() const { return mHigher.value; }
    QSize sizeHint() const override { return QSize(150, 16); }

signals:
    void signalEditStarted();
    void signalEditEnded();
    void signalInstantLowerChanged(float value);
    void signalInstantLowerEdited(float value);
    void signalInstantHigherChanged(float value);
    void signalInstantHigherEdited(float value);
    void signalLowerChanged(float value);
    void signalLowerEdited(float value);
    void signalHigherChanged(float value);
    void signalHigherEdited(float value);
    void signalValuesChanged(float lower, float higher);
    void signalClicked();

public slots:
    void slotSetValues(float lower, float higher);
    void slotSetLowerMarkerBrush(EqvMarkerBrush markerBrush);
    void slotSetHigherMarkerBrush(EqvMarkerBrush markerBrush);

private slots:
    void slotTrackingLowerTimeout();
    void slotTrackingHigherTimeout();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool mModeOne = false;
    bool mReversedMarkers = false;
    EqvMarkerBrush mLowerMarkerBrush = EqvMarkerBrush_None;
    EqvMarkerBrush mHigherMarkerBrush = EqvMarkerBrush_None;
    SqvMarkerValue mLower {0.0f};
    SqvMarkerValue mHigher {1.0f};
    int mActiveMarker = -1;
    QTimer mTrackingLowerTimer;
    QTimer mTrackingHigherTimer;
};
