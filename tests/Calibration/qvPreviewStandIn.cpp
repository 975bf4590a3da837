/*
 * Answers the calibration sequence's requests with results the test has set, and records each
 * request. connectTo() wires both directions; most requests arrive through the event loop, and the
 * answers go back the same way, so the sequence never gets an answer inside its own emit. Prescans
 * also wait on a timer, and mPrescanRunning decides whether that timer or a cancel ends them.
 */
#include "qvPreviewStandIn.h"

#include "Calibration/qvIT8AutoMgr.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QTimer>

// Call it once per manager: a second call would double the connections, and each request would be
// answered twice. The signatures are matched as text at run time, so a renamed slot or changed
// parameter shows up only as a Qt warning.
void CqvPreviewStandIn::connectTo(CqvIT8AutoMgr* manager)
{
    // The delta E signal alone is connected directly: its emit returns only after the slot has
    // run, much as with a modal dialog.
    const auto queued = Qt::QueuedConnection;
    // The sequence's slots are private: connected by signature, as the preview manager does.
    connect(manager, SIGNAL(signalShowDeltaEDialog(QPair<double, int>)), this, SLOT(slotShowDeltaEDialog(QPair<double, int>)),
        Qt::DirectConnection);
    connect(manager, SIGNAL(signalStartPrescanOverview()), this, SLOT(slotPrescanPreviewCalibration()), queued);
    connect(manager, SIGNAL(signalStartPrescanZoom()), this, SLOT(slotPrescanZoomCalibration()), queued);
    connect(manager, SIGNAL(signalUserCancelRequested()), this, SLOT(slotCancelPrescan()), queued);
    connect(this, SIGNAL(signalPrescanComplete()), manager, SLOT(slotPrescanCompleted()), queued);
    connect(this, SIGNAL(signalPrescanError()), manager, SLOT(slotPrescanError()), queued);
    connect(manager, SIGNAL(signalFindFrame()), this, SLOT(slotFindFrame()), queued);
    connect(this, SIGNAL(signalFindFrameComplete(bool, int)), manager, SLOT(slotFindFrameCompleted(bool, int)), queued);
    connect(this, SIGNAL(signalCalibrationPrescanOmitted()), manager, SLOT(slotCalibrationPrescanOmitted()), queued);
    connect(manager, SIGNAL(signalGetBitmap()), this, SLOT(slotGetBitmap()), queued);
    connect(this,
        SIGNAL(signalPreviewBitmap(CqvPointD, CqvBitmapBaseSPtr, CqvRotatedRectD, CqvPolygonD, CqvSizeD, bool)), manager,
        SLOT(slotPreviewBitmap(CqvPointD, CqvBitmapBaseSPtr, CqvRotatedRectD, CqvPolygonD, CqvSizeD, bool)), queued);
    connect(manager, SIGNAL(signalFoundFrameCalibrationInches(CqvRotatedRectD)), this,
        SLOT(slotSetFrontScanFrameAreaInches(CqvRotatedRectD)));
    connect(manager, SIGNAL(signalFoundCalibrationPolygonInches(CqvPolygonD)), this,
        SLOT(slotSetCalibrationPolygonInches(CqvPolygonD)));
    connect(manager, SIGNAL(signalTriggerKodachrome()), this, SLOT(slotTriggerKodachrome()));
}

// Connections stay in place. Clearing mPrescanRunning makes a timer still pending return without a
// signal, unless a new prescan has set the flag again by then.
void CqvPreviewStandIn::reset()
{
    prescanFails = false;
    findFrameSucceeds = true;
    framesFound = 1;
    bitmapAnswer = nullptr;
    onDeltaE = nullptr;
    requests.clear();
    zoomResolutions.clear();
    cancels = 0;
    lastDeltaE = {-1.0, -1};
    foundFrameInches = CqvRotatedRectD();
    foundPolygonInches = CqvPolygonD();
    mPrescanRunning = false;
}

void CqvPreviewStandIn::answerPrescan()
{
    mPrescanRunning = true;
    // The prescan takes a few event-loop turns, so a Stop can reach it.
    QTimer::singleShot(20, this, [this] {
        if (!mPrescanRunning) return;
        mPrescanRunning = false;
        // Read when the timer fires, so a test can still change the outcome after the request.
        if (prescanFails)
            emit signalPrescanError();
        else
            emit signalPrescanComplete();
    });
}

void CqvPreviewStandIn::slotPrescanPreviewCalibration()
{
    requests << "overview";
    answerPrescan();
}

void CqvPreviewStandIn::slotPrescanZoomCalibration()
{
    requests << "zoom";
    zoomResolutions << CqvFilterOptions::instance().getIT8MinimumCalibrationZoomScanResolution();
    answerPrescan();
}

void CqvPreviewStandIn::slotFindFrame()
{
    requests << "findFrame";
    // Emitted at once, but the queued connection delivers it after this slot has returned. A
    // failed search reports 0 frames whatever framesFound says.
    emit signalFindFrameComplete(findFrameSucceeds, findFrameSucceeds ? framesFound : 0);
}

void CqvPreviewStandIn::slotGetBitmap()
{
    requests << "bitmap";
    zoomResolutions << CqvFilterOptions::instance().getIT8MinimumCalibrationZoomScanResolution();
    // Calling an empty std::function would throw, so without a callback the answer is a null
    // bitmap at resolution 600. The callback runs once per request and can return a different
    // bitmap each time.
    const SqvBitmapAnswer answer = bitmapAnswer ? bitmapAnswer() : SqvBitmapAnswer();
    emit signalPreviewBitmap(CqvPointD(0.0, 0.0), answer.bitmap, answer.frame, answer.polygon,
        CqvSizeD(answer.resolution, answer.resolution), false);
}

void CqvPreviewStandIn::slotCancelPrescan()
{
    requests << "cancel";
    ++cancels;
    // A cancelled prescan ends with an error report, as the preview area sends it.
    if (mPrescanRunning) {
        // With the flag cleared, the pending 20 ms timer does nothing, so the prescan ends with
        // one signal, the error. A cancel without a running prescan is only recorded.
        mPrescanRunning = false;
        QTimer::singleShot(0, this, [this] { emit signalPrescanError(); });
    }
}

void CqvPreviewStandIn::slotShowDeltaEDialog(QPair<double, int> result)
{
    requests << "deltaE";
    lastDeltaE = result;
    // The result is stored first, so the callback can already read lastDeltaE.
    if (onDeltaE) onDeltaE(result);
}

void CqvPreviewStandIn::slotTriggerKodachrome()
{
    requests << "kodachrome";
    // This changes the application-wide option object, and reset() does not restore the mode.
    CqvFilterOptions::instance().setPosNegMode(EqvActionPosNeg_Kodachrome);
}
