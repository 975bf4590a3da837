/*
 * Searches one whole fed page and keeps at most one rectangle. Construction takes the page bitmap,
 * gives it resolution and origin and builds the grey image; the base's startFrameFinding then
 * reaches runFrameFinding, which picks a finder and reads its result at once. The search ends by
 * emptying the grey image, so another run on the same object needs prepareAnalysisBitmaps first.
 */
#include "Scan/qvADFFrameFindingController.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapBase.h"
#include "Scan/qvFilmHolder.h"
#include "Scan/qvFrameFindingLink.h"
#include "Scan/qvFreeFrameFinder.h"
#include "Scan/qvHolderBasedFrameFinderFilmStrip.h"
#include "Scan/qvHolderBasedFrameFinderSlide.h"

#include <memory>

CqvADFFrameFindingController::CqvADFFrameFindingController(
    CqvPreviewUI* previewUI, CqvFilmHolder* filmHolder, int scannerId)
    : CqvBaseFrameFindingController(previewUI, filmHolder, scannerId)
{
    // A virtual call in a constructor stays in this class, so the whole-page set-up runs here. The
    // base constructor has already run init().
    initBitmapsToAnalyse();
    m_initialised = true;
}

void CqvADFFrameFindingController::initBitmapsToAnalyse()
{
    qvDebug("Frame finding: CqvADFFrameFindingController setting up bitmaps for analysis");
    const CqvPreviewArea* area = m_previewUI ? frameFindingLink().previewArea(m_previewUI) : nullptr;
    if (!area) return;
    const CqvRectD whole = frameFindingLink().areaInches(area);
    // A fed page arrives in the feeder's bitmap, never in the ordinary preview.
    m_bitmapToAnalyse.reset(
        frameFindingLink().copyDocumentBlock(area, frameFindingLink().inchesRectToPreviewPixels(area, whole), 0));
    if (m_bitmapToAnalyse) m_bitmapToAnalyse->setResolution(frameFindingLink().getDocumentResolution(area));
    if (!m_bitmapToAnalyse) {
        qvDebug("Frame finding: CqvADFFrameFindingController: no fed page to analyse");
        return;
    }
    // Origin and resolution go in before prepareAnalysisBitmaps, which copies both to the grey
    // bitmap.
    m_bitmapToAnalyse->setOrigin(qMakePair(whole.left, whole.top));
    m_pixelsPerMmX = m_bitmapToAnalyse->getResolutionX() / 25.4;
    m_pixelsPerMmY = m_bitmapToAnalyse->getResolutionY() / 25.4;
    prepareAnalysisBitmaps();
}

void CqvADFFrameFindingController::runFrameFinding()
{
    const CqvFrameRectF area = m_filmHolder ? m_filmHolder->frame(0) : CqvFrameRectF();
    std::unique_ptr<CqvBaseFrameFinder> finder;
    if (!m_filmScanner)
        finder = std::make_unique<CqvFreeFrameFinder>(this);
    else if (m_filmHolder && m_filmHolder->isFilmStrip())
        finder = std::make_unique<CqvHolderBasedFrameFinderSingleFilmStrip>(area, this, 0, 0);
    else
        finder = std::make_unique<CqvHolderBasedFrameFinderSlide>(area, this, 0, 0);
    // Called directly, not through a thread: the search is over when this returns, so the
    // rectangles can be read on the next line.
    finder->slotStartFrameFinding();
    const QVector<CqvRotatedRectD> rects = finder->getDetectedRects();
    if (!rects.isEmpty()) {
        m_result = rects.first();
        const CqvPreviewArea* previewArea
            = m_previewUI ? frameFindingLink().previewArea(m_previewUI) : nullptr;
        // The bitmap's origin came from this same whole-area rectangle, so the shift by its
        // top-left gives absolute inches.
        applyOutset(m_result, previewArea ? frameFindingLink().areaInches(previewArea) : CqvRectD());
    }
    finishFrameFinding();
}

void CqvADFFrameFindingController::startFrameFindingWithAnalysis()
{
    qvDebug("CqvADFFrameFindingController::startFrameFindingWithAnalysis not yet implemented");
}

void CqvADFFrameFindingController::finishFrameFinding()
{
    resetSearchState();
    closeProgressDialog();
}
