/*
 * Carries out a controller's bitmap preparation in run() and signals completion after either path;
 * the controller is held by plain pointer and must outlive the run.
 */
#include "Scan/qvHolderBasedFrameFindingSetupThread.h"

#include "Base/qvLogFile.h"
#include "Scan/qvBaseFrameFindingController.h"

CqvHolderBasedFrameFindingSetupThread::CqvHolderBasedFrameFindingSetupThread(
    CqvBaseFrameFindingController* controller, int mode, QObject* parent)
    : QThread(parent), m_controller(controller), m_mode(mode)
{ }

void CqvHolderBasedFrameFindingSetupThread::run()
{
    qvDebug("Frame finding: setting up bitmaps for analysis");
    if (m_mode == 1) {
        m_controller->initBitmapsToAnalyse();
    } else {
        // Old results and search state are reset before the image is prepared.
        m_controller->resetResults();
        m_controller->initSearchState();
        m_controller->prepareAnalysisBitmaps();
    }
    emit signalBitmapSetupComplete();
}
