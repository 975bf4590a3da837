#pragma once

#include "Image/qvBitmapBase.h"
#include "Image/qvPointT.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRotatedRectD.h"
#include "Image/qvSizeT.h"

#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QStringList>

#include <functional>

class CqvIT8AutoMgr;

// The preview manager and preview area as the IT8 calibration sequence sees them: each request
// is answered from the event loop with the queued signal a real preview would send, from the
// answers the test has set. Connected to the sequence as the preview manager connects them.
class CqvPreviewStandIn : public QObject
{
    Q_OBJECT

public:
    struct SqvBitmapAnswer
    {
        CqvBitmapBaseSPtr bitmap;
        CqvRotatedRectD frame;
        CqvPolygonD polygon;
        double resolution = 600.0;
    };

    // Back to the default answers, nothing recorded.
    void reset();
    // Makes the connections of the preview manager's calibration start.
    void connectTo(CqvIT8AutoMgr* manager);

    // Answers: a prescan ends with an error instead of completing; frame finding fails;
    // the targets frame finding reports.
    bool prescanFails = false;
    bool findFrameSucceeds = true;
    int framesFound = 1;
    std::function<SqvBitmapAnswer()> bitmapAnswer;
    // Called while the result dialog would be open.
    std::function<void(QPair<double, int>)> onDeltaE;

    // What the sequence asked for, in order: "overview", "zoom", "findFrame", "bitmap", "cancel",
    // "deltaE", "kodachrome".
    QStringList requests;
    // The minimum zoom resolution option when each zoom prescan and bitmap was asked for.
    QList<double> zoomResolutions;
    int cancels = 0;
    QPair<double, int> lastDeltaE {-1.0, -1};
    CqvRotatedRectD foundFrameInches;
    CqvPolygonD foundPolygonInches;

public slots:
    void slotPrescanPreviewCalibration();
    void slotPrescanZoomCalibration();
    void slotFindFrame();
    void slotGetBitmap();
    void slotCancelPrescan();
    void slotShowDeltaEDialog(QPair<double, int> result);
    void slotTriggerKodachrome();
    void slotSetFrontScanFrameAreaInches(CqvRotatedRectD frame) { foundFrameInches = frame; }
    void slotSetCalibrationPolygonInches(CqvPolygonD polygon) { foundPolygonInches = polygon; }

signals:
    void signalPrescanComplete();
    void signalPrescanError();
    void signalFindFrameComplete(bool isSuccessful, int foundFramesCount);
    void signalCalibrationPrescanOmitted();
    void signalPreviewBitmap(const CqvPointD& origin, const CqvBitmapBaseSPtr& bitmap, const CqvRotatedRectD& frame,
        const CqvPolygonD& polygon, const CqvSizeD& resolution, bool transparency);

private:
    void answerPrescan();
    bool mPrescanRunning = false;
};
