#pragma once

#include <QtWidgets/QWidget>

// The bar of the red, green and blue weights of the colour-to-grey sum: three adjoining
// segments whose widths are the weights, with a handle above each of the two dividers. Dragging
// a divider moves weight between its two neighbours; the weights always sum to 1, red snaps to
// 0.299 and blue to 0.114 within 0.005, and no weight being dragged falls below 0.05. GUI thread.
class CqvSatWeightWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CqvSatWeightWidget(QWidget* parent = nullptr);

    double redWeight() const { return mRed; }
    double greenWeight() const { return mGreen; }
    double blueWeight() const { return mBlue; }
    // The divider at widget x: 1 between red and green, 2 between green and blue, 0 none.
    int hitTest(int x) const;
    // The dividers' x positions and the grab tolerance for the current width.
    int firstDivider() const;
    int secondDivider() const;
    int tolerance() const;

signals:
    void signalChanged(double red, double green, double blue);
    void signalChangedRed(QString percent);
    void signalChangedGreen(QString percent);
    void signalChangedBlue(QString percent);
    void signalEditStarted();
    void signalEditEnded();

public slots:
    void slotSetDefaults();
    // Weights of any scale; they are normalised to a sum of 1.
    void slotSet(double red, double green, double blue);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double mRed = 0.299;
    double mGreen = 0.587;
    double mBlue = 0.114;
    int mRedPercent = 30;
    int mGreenPercent = 59;
    int mBluePercent = 11;
    int mDragState = 0;
    // The pointer x that the current weights belong to during a drag.
    int mLastX = -1;
};
