/*
 * Runs one finder on a worker thread and passes on the rectangles that lie on the prescan. The
 * constructor starts the bitmap setup; its completion signal arrives through the event loop and
 * starts the search, which leads to runFrameFinding. The finder's success signal brings the list
 * back to this object's thread, and finishFrameFinding hands it over and schedules the deletion,
 * so an instance serves a single search.
 */
#include "Scan/qvFreeFrameFindingController.h"

#include "Base/qvLogFile.h"
#include "Scan/qvFrameFindingLink.h"
#include "Scan/qvFreeFrameFinder.h"

#include <QtCore/QThread>

CqvFreeFrameFindingController::CqvFreeFrameFindingController(
    CqvPreviewUI* previewUI, CqvFilmHolder* filmHolder, int scannerId)
    : CqvBaseFrameFindingController(previewUI, filmHolder, scannerId)
{
    connect(this, &CqvBaseFrameFindingController::signalBitmapSetupComplete, this,
        &CqvFreeFrameFindingController::slotBitmapSetupComplete, Qt::QueuedConnection);
    showProgressDialog(true);
    m_initialised = true;
    // At once, or after the wait for the high-resolution preview with the window live; the
    // completion reaches only the queued connection above, after the creator has wired us.
    setUpBitmapsWhenReady();
}

void CqvFreeFrameFindingController::slotBitmapSetupComplete()
{
    qvDebug("Frame finding: bitmap setup complete");
    startFrameFinding();
}

void CqvFreeFrameFindingController::runFrameFinding()
{
    auto* finder = new CqvFreeFrameFinder(this);
    // The thread has no parent because the controller may be gone before it has ended; it deletes
    // itself on its own finished signal.
    auto* thread = new QThread;
    finder->moveToThread(thread);
    connect(thread, &QThread::started, finder, &CqvFreeFrameFinder::slotStartFrameFinding);
    connect(finder, &CqvFreeFrameFinder::signalFrameFindingSuccess, this,
        &CqvFreeFrameFindingController::slotFrameFindingFinished);
    connect(finder, &CqvBaseFrameFinder::signalFrameFindingFinished, thread, &QThread::quit);
    connect(finder, &CqvBaseFrameFinder::signalFrameFindingFinished, finder, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

void CqvFreeFrameFindingController::slotFrameFindingFinished(QVector<CqvRotatedRectD> detectedRects)
{
    emit signalOneFrameFinderFinished();
    // Without a preview area there is nothing to test against, and an empty list is delivered.
    const CqvPreviewArea* area = m_previewUI ? frameFindingLink().previewArea(m_previewUI) : nullptr;
    if (area) {
        const CqvRectD prescan = frameFindingLink().areaInches(area);
        for (const CqvRotatedRectD& rect : detectedRects)
            if (rect.boundingRect().isInside(prescan)) m_results.append(rect);
    }
    finishFrameFinding();
}

void CqvFreeFrameFindingController::finishFrameFinding()
{
    deliverResults(m_results);
    resetSearchState();
    emit signalFrameFindingFinished();
    // The deletion is deferred because this runs inside a slot of the same object.
    deleteLater();
}
