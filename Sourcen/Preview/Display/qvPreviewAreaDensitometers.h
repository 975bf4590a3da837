#pragma once

#include "Image/qvPointT.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>

class CqvDensitometer;
class CqvPreviewDisplayContext;

// The preview's measuring points: the moving densitometer, the fixed points with their
// numbering, the extreme-point densitometers and the panel's choice of point. The preview area
// builds it in its constructor; the densitometers are children of the area.
class CqvPreviewAreaDensitometers : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewAreaDensitometers(CqvPreviewDisplayContext& area);

    // The most fixed points at a time, shared with the fix-point press.
    static constexpr int maxFixedDensitometers = 10;
    // The moving densitometer, made on first use as a child of the area.
    CqvDensitometer* getDensitometer();
    const QList<CqvDensitometer*>& getFixedDensitometers() const { return mFixedDensitometers; }
    // Adopts a fixed point: chain, number, settings of the moving one, panel wiring.
    void addFixedDensitometer(CqvDensitometer* densitometer);
    // Every fixed point lets go of the panel it reads out to (the window closes the panel).
    void detachFixedDensitometerPanels();
    void removeFixedDensitometer(CqvDensitometer* densitometer);
    void deleteAllFixedDensitometers();
    // The area's reset: no fixed points, and the panel forgotten without disconnecting.
    void reset();
    void setDensitometerUI(QObject* panel);
    void resetDensitometerRotation();
    // Places the moving densitometer at the point only while the densitometer dock is expanded.
    void moveDensitometerTo(const CqvPointD& pointInches);
    // The moving densitometer made and wired to the options and the area's own signals; once,
    // from the area's constructor, so that it follows the front chain from the first frame on.
    void connectDensitometerSignals();
    // The orientation buttons and picture, and the label from the front frame's thumbnail.
    void updateOrientationLabel();
    void updateOrientationButtonsAndLabel();
    // The fix-point press: a new fixed point at the point; false at the limit.
    bool fixDensitometerPointAt(const CqvPointD& pointInches);
    // A frame was activated: the front frame's orientation in the buttons, the preview off.
    void densitometerFrontFrameChanged();

public slots:
    void slotDensiPointChanged(int point);
    void slotSetExtremePointDensi(bool entry);

private:
    void renumberFixedDensitometers();

    CqvPreviewDisplayContext& mArea;
    CqvDensitometer* mMovingDensitometer = nullptr;
    QList<CqvDensitometer*> mFixedDensitometers;
    // Held weakly: the window's dock owns the panel and may go first.
    QPointer<QObject> mDensitometerUI;
};
