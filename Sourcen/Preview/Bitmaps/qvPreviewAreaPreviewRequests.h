#pragma once

#include "Image/qvBitmapBase.h"
#include "Image/qvPolygonT.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <utility>

class CqvPreviewBitmapsContext;

// The previews that the front frame's filter panels get from the preview: which preview action
// a panel's request becomes, the automatic previews after a change of the front frame, and the
// automatic pipette the gradation last performed. The preview area builds it in its
// constructor and connects the front frame's histogram signals to it.
class CqvPreviewAreaPreviewRequests : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewAreaPreviewRequests(CqvPreviewBitmapsContext& area);

    // Types 1 and 2 start the frame's image automatics; the others become a bitmap action, after
    // switching the filter on for types not asked for by the standard panels.
    void requestBitmapAction(const QString& filterName, int type);
    void requestGradationAction(int type) { requestBitmapAction(QStringLiteral("qvGradation"), type); }
    void addBitmapAction(const QString& filterName, int type);
    void requestAutoPip();
    // The image automatics of an automatics descriptor (performed pipette, motive) on the front
    // frame: pipettes 1 and 2 compute them from the frame's part of the preview.
    void applyAutoAdjust(const std::pair<int, int>& descriptor);
    // The front frame's gradation goes back to its values before any automatics.
    void resetAutomatics() { requestAutoPip(); }
    // The front frame's part of the preview holds too few pixels for reliable automatics.
    bool isPreviewTooSmallForAutomatics() const;
    // The automatic negative analysis of a negative front frame in automatic mode; false when
    // it does not run.
    bool updateTonaquistAutoAction();
    // In negative mode: the front frame's part of the prescan to the negative filter, once; the
    // copy is made under the lock of the bitmaps it reads, like every filter-action copy.
    void performTonaquistAutoOnFrontFrame();
    void updateTonaquistAction();
    void updateHiResGradationAction();
    void updateGradationHistogramAction();
    void updatePreviewActions();
    void updatePerformedAutoPip();
    int getPerformedAutoPip() const { return mPerformedAutoPip; }
    // The pending automatic pipette, cleared: the caller carries it out.
    int takePerformedAutoPip();
    void resetPerformedAutoPip() { mPerformedAutoPip = 0; }

public slots:
    // The front frame's processed output: the gradation panel gets its output histogram and
    // the frame its extreme points at once. Other senders are ignored.
    void slotUpdateOutputHistogram(CqvBitmapBaseSPtr bitmap, CqvPolygonD polygon);
    // The front frame's chain changed: a changed film type is taken over first (with the
    // negative previews), else the gradation histogram is asked for again.
    void slotFrontFrameUpdateHistogram();

private:
    CqvPreviewBitmapsContext& mArea;
    int mPerformedAutoPip = 0;
};
