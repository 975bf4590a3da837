#pragma once

#include "Control/qvFilterActionRequest.h"
#include "Image/qvPointT.h"
#include "Image/qvPolygonT.h"
#include "Preview/Bitmaps/qvPreviewActionPip.h"

#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QVector>

class CqvFilterBase;
class CqvFilterInterfaceBase;
class CqvPreviewActionBitmapCreator;

// Runs the private chain on the preview under the front frame and hands the result (and, for
// the output histogram, the chain's early picture) to the filter's panel. The input is cut on
// a creator thread, the result is delivered from a thread of its own; the panel gets each
// request queued on its own thread, in order, and none from a cancelled action.
class CqvPreviewActionBitmapForFilter : public CqvPreviewActionPip
{
    Q_OBJECT

public:
    CqvPreviewActionBitmapForFilter(CqvPreviewBitmapsContext* previewArea, const QString& filterName, int actionType);
    ~CqvPreviewActionBitmapForFilter() override;

    void finish() override;
    // On the delivery thread, or at once on the action's own thread after setDeliveryData.
    void performAction() override;
    // A result computed elsewhere, delivered without a private run.
    void setDeliveryData(const CqvBitmapBaseSPtr& bitmap, const CqvPolygonD& polygon, CqvFilterBase* filter);
    const CqvPolygonD& getPolygon() const { return mPolygon; }
    // Its input is cut and it waits for the frame's run to let go of the chain it copies.
    bool isWaitingForTheFramesRun() const { return !mFrameRunConnections.isEmpty(); }

signals:
    void signalExtremePointInformationChanged(QVector<QPair<double, CqvPointD>> extremePointInformation, bool repaint);

public slots:
    void slotProcessedBitmapsReady(
        CqvBitmapBaseSPtr fullyProcessedBitmapSPtr, CqvBitmapBaseSPtr intermediateBitmapSPtr) override;
    void slotBitmapCreationFinished();
    void slotStartFromTimer() override;

private:
    // On the action's thread: the panel's call, dropped once the action is cancelled.
    void deliver(const SqvFilterActionRequestCPtr& request);
    void storeExtremePoints(const QVector<QPair<double, CqvPointD>>& information);
    // Copies the frame's chain and runs the copy on the cut input, once the frame's own run
    // (if one is under way) has let go of the chain.
    void startPrivateRunOnceTheFramesRunIsOver();
    // Runs `call` on the action's thread: at once there, else queued.
    template<class F>
    void onOwnThread(F call);

    CqvPolygonD mPolygon;
    CqvBitmapBase* mInputBitmap = nullptr;
    CqvBitmapBaseSPtr mFullyProcessedBitmap;
    CqvBitmapBaseSPtr mIntermediateBitmap;
    QPointer<CqvFilterBase> mFilter;
    QPointer<CqvFilterInterfaceBase> mPanel;
    CqvPreviewActionBitmapCreator* mBitmapCreator = nullptr;
    // The wait for the frame's run: its number (a call of an older wait is ignored) and its
    // connections.
    quint64 mFrameRunWait = 0;
    QVector<QMetaObject::Connection> mFrameRunConnections;
};
