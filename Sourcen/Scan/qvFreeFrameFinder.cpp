#include "Scan/qvFreeFrameFinder.h"

#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvBaseFrameFindingController.h"
#include "Scan/qvFilmHolder.h"
#include "Scan/qvFrameCandidates.h"
#include "Scan/qvObjectsDetection.h"

#include <vector>

CqvFreeFrameFinder::CqvFreeFrameFinder(CqvBaseFrameFindingController* controller) : CqvBaseFrameFinder(controller)
{
}

void CqvFreeFrameFinder::slotStartFrameFinding()
{
    std::vector<SqvDetectedQuad> quads;
    const CqvFilmHolder* holder = m_controller ? m_controller->getFilmHolder() : nullptr;
    // raw files: the program works on imported files
    const bool rawFileMode = NqvSystem::isImageFileMode();
    if (m_controller && !rawFileMode && holder && holder->hasFrameSize()) {
        TObjectsDetection detection;
        detection.detectObjects(
            *m_controller->getAnalysisImage(), quads, *m_controller->getDetectionParameters(), m_cancelFlag);
    }
    if (m_controller && isNotCancelled()) {
        if (!quads.empty()) {
            // film-strip positions of a holder lie half a pixel and one more to the left
            const bool shift = holder && holder->isFilmStrip() && holder->hasFrames();
            addCandidateFrames(
                quads, CqvSizeD(m_controller->getResolutionX(), m_controller->getResolutionY()), shift);
        } else if (const CqvBitmapBase* bitmap = m_controller->getBitmapToAnalyse()) {
            const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
            const int mode = options.isTransparencyScanMode() || rawFileMode ? 1 : 0;
            const CqvSizeD resolution(bitmap->getResolutionX(), bitmap->getResolutionY());
            m_detectedRects = options.isFilmScanner()
                ? NqvFrameCandidates::findFrameCandidatesStep(bitmap, resolution, CqvPointD(0, 0), mode, m_cancelFlag)
                : NqvFrameCandidates::findFrameCandidates(bitmap, resolution, CqvPointD(0, 0), mode, m_cancelFlag);
        }
    }
    if (!isNotCancelled()) m_detectedRects.clear();
    emit signalFrameFindingSuccess(m_detectedRects);
    emit signalFrameFindingFinished();
}
