#pragma once

#include "Filters/qvEventFilterClients.h"
#include "Filters/qvTonaquistBasePoints.h"
#include "Image/qvColorMode.h"
#include "Render/qvHistogramUI.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QTimer>
#include <QtWidgets/QFrame>

#include <vector>

// The curve editor of the negative panel: the red, green and blue conversion curves of the
// film profile and their mean, the base points through which they run and, in edit mode, the
// pipette's position on each curve. A left press on a point drags it (its neighbours follow
// with a quadratic fall-off; Ctrl moves it alone), a Shift-drag pans, any other left click
// zooms in (Alt: out) by steps of two up to 8. The editor never writes into the filter: it
// reports its points through signalBasePointsChanged and the panel carries them on. Curve
// coordinates are 0 .. 1 with (0, 0) at the lower left. GUI thread only.
class CqvTonqCurveUI : public QFrame, public CqvModifierCursorWidget
{
    Q_OBJECT

public:
    explicit CqvTonqCurveUI(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CqvTonqCurveUI() override;

    void setMargins(int left, int top, int right, int bottom);
    void setTrackingInterval(int milliseconds) { mTrackingTimer.setInterval(milliseconds); }
    // 1 for a one-channel image, else 3; false when unchanged.
    bool setChannelCount(int count);
    void updateCursor(Qt::KeyboardModifiers modifiers);
    void updateModifierCursor(Qt::KeyboardModifiers modifiers) override { updateCursor(modifiers); }

    const CqvTonaquistBasePoints& basePoints() const { return mBasePoints; }
    const std::vector<double>& pipSources() const { return mPipSources; }
    bool isEditMode() const { return mEditMode; }
    EqvPlaneMode planeMode() const { return mPlaneMode; }
    int channelCount() const { return mChannelCount; }
    int zoom() const { return mZoom; }
    QRectF viewWindow() const { return QRectF(QPointF(mXMin, mYMin), QPointF(mXMax, mYMax)); }
    int dragIndex() const { return mDragIndex; }
    int marginLeft() const { return mLeftMargin; }

    // The unit square at the current view, in widget pixels.
    QRect plotRect() const;
    // The pointer normalised to the inner area (0, 0 for a widget below 2 x 2 pixels).
    QPointF normalisedPosition(const QPoint& pixel) const;
    QPointF dataPosition(const QPointF& normalised) const;
    // The mean over the selected channels of point i, clamped to 0 .. 1.
    QPointF selectedPosition(int i) const;
    // The inner point under a data position, -1 for none.
    int pickPoint(const QPointF& data) const;
    // The widget pixel at which base point i is drawn.
    QPoint pixelOfPoint(int i) const;
    // The cursor kind that the cursor rule chooses now.
    int cursorKind(Qt::KeyboardModifiers modifiers) const;

public slots:
    void slotSetBasePts(CqvPixelFPairList points);
    void slotSetColorMode(EqvColorMode mode);
    void slotSetIsEditMode(bool editMode);
    void slotSetPlaneMode(EqvPlaneMode mode);
    void slotSetPipSrc(double* const sources, int count);

signals:
    void signalBasePointsChanged(CqvPixelFPairList points);
    void signalEditStarted();
    void signalEditEnded();
    void signalTrackingTimeout();
    void signalClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isSelected(int channel) const { return (int(mPlaneMode) >> channel) & 1; }
    QRect innerRect() const;
    bool insideView(const QPointF& p) const;
    void zoomStep(const QPointF& centre, bool out);
    void keepViewInside();
    void constrainLeft(int i);
    void constrainRight(int i);
    void follow(int a, double dx, double dy);
    void track();

    CqvTonaquistBasePoints mBasePoints;
    std::vector<double> mPipSources;
    bool mEditMode = false;
    EqvPlaneMode mPlaneMode = EqvPlaneModeAll;
    int mChannelCount = 0;
    int mLeftMargin = 0;
    int mTopMargin = 0;
    int mRightMargin = 0;
    int mBottomMargin = 0;
    int mPointHalfSize = 2;
    double mXMin = 0.0;
    double mYMin = 0.0;
    double mXMax = 1.0;
    double mYMax = 1.0;
    int mZoom = 1;
    QPointF mLastMouse {0.5, 0.5};
    bool mPanActive = false;
    int mDragIndex = -1;
    bool mSinglePointDrag = false;
    CqvTonaquistBasePoints mPointsAtDragStart;
    QPointF mDraggedAtStart;
    QPointF mPressPosition;
    double mViewAtPanStart[4] = {0.0, 0.0, 1.0, 1.0};
    QTimer mTrackingTimer;
};
