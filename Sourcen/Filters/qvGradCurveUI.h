#pragma once

#include "Filters/qvEventFilterClients.h"
#include "Image/qvColorMode.h"
#include "Image/qvPointT.h"
#include "Render/qvGridT.h"
#include "Render/qvHistogramUI.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QFrame>

#include <vector>

class CqvFilterInterfaceGradation;

// The plot of the gradation panel's curves: a shaded background with an 8 x 8 grid, one curve
// per selected channel (and their mean when all three are selected) and the base points, filled
// when they shape the curve, hollow when they follow it. Dragging moves a point of every
// selected channel by the same distance and spreads the hollow points between it and its filled
// neighbours; Alt+click fills or hollows a point; Ctrl+drag shapes the curve with the dragged
// point alone. The widget keeps no curve of its own: points and curves come from the panel,
// and every change goes straight into the filter. Curve coordinates are 0..1 with (0, 0) at
// the lower left in RGB display; the CMY display only turns the drawing by 180 degrees.
class CqvGradCurveUI : public QFrame, public CqvModifierCursorWidget
{
    Q_OBJECT

public:
    explicit CqvGradCurveUI(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CqvGradCurveUI() override;

    void setInterface(CqvFilterInterfaceGradation* panel);
    bool setPointCount(int n);
    bool setChannelCount(int n);
    bool setMargins(int margin);
    void updateCursor(Qt::KeyboardModifiers modifiers);
    void updateModifierCursor(Qt::KeyboardModifiers modifiers) override { updateCursor(modifiers); }
    // The interval that turns the preview requests of a quick series of changes into one.
    void setTrackingInterval(int ms) { mTrackingTimer.setInterval(ms); }

    int pointCount() const { return mPointCount; }
    int channelCount() const { return mChannelCount; }
    const std::vector<bool>& activeFlags() const { return mActiveFlags; }
    // Each point as last drawn, in curve coordinates.
    CqvPointD shownPoint(int i) const;
    int dragIndex() const { return mDragIndex; }
    // The point at a position in curve coordinates, -1 for none.
    int pointAt(const CqvPointD& position) const;
    // The widget pixel of a curve position (inverse of the mouse mapping, to the nearest pixel).
    QPoint pixelOf(const CqvPointD& position) const;

public slots:
    void slotSetColorMode(EqvColorMode mode);
    void slotSetIsCMYMode(bool cmy);
    void slotSetPlaneMode(EqvPlaneMode mode);
    void slotSetEarsActive(std::vector<bool> flags);
    void slotSetEarValue(int point, double value);
    void slotUpdateInactivePoints();

signals:
    void signalEditStarted();
    void signalEditEnded();
    void signalEarValue(int point, double value);
    void signalTrackingTimeout();
    void signalClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // activeFlags from the filter's BasePtsActive (all set without a panel).
    void loadFlags();
    // grabX to channelCount x pointCount, keeping what fits; empty while either is 0.
    void resizeGrabX();
    bool isSelected(int channel) const;
    std::vector<int> selectedChannels() const;
    CqvPointD toCurve(const QPoint& pos) const;
    int cursorKind(Qt::KeyboardModifiers modifiers) const;
    void setFlagInFilter(int i, bool active);
    bool updateInactivePoints();
    void computeBounds();
    void track();

    // Guarded: the filter and its interface go when the frame's filters are replaced, while
    // the plot stays in its panel until the next interface takes it.
    QPointer<CqvFilterInterfaceGradation> mPanel;
    int mPointCount = 0;
    bool mCmyMode = false;
    EqvPlaneMode mPlaneMode = EqvPlaneMode(7);
    int mChannelCount = 0;
    int mLeftMargin = 0;
    int mTopMargin = 0;
    int mRightMargin = 0;
    int mBottomMargin = 0;
    int mPointHalfSize = 2;
    std::vector<bool> mActiveFlags;
    std::vector<CqvPointD> mShownPoints;
    CqvPointD mLastMousePos {0.5, 0.5};
    int mDragIndex = -1;
    int mLeftFixed = 0;
    int mRightFixed = 0;
    CqvPointD mGrabShown {0.0, 0.0};
    CqvPointD mGrabMouse {0.0, 0.0};
    std::vector<CqvPointD> mGrabPerChannel;
    CqvGridT<float> mGrabX;
    std::vector<bool> mSavedFlags;
    double mXMin = 0.0;
    double mYMin = 0.0;
    double mXMax = 0.0;
    double mYMax = 0.0;
    QTimer mTrackingTimer;
};
