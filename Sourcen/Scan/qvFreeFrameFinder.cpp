/*
 * Looks for the pictures on a bitmap in two stages: rectangles of the holder's frame size first,
 * then, if that gives no quad, a search by appearance. Bitmaps, resolution, holder and detection
 * parameters come from the controller, and the results gather in m_detectedRects. The same cancel
 * flag is handed to both stages. Cancelled or not, the run ends by emitting its two signals,
 * because the controller relies on them to stop the thread and to free the finder and itself.
 */
#include "Scan/qvFreeFrameFinder.h"

#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvBaseFrameFindingController.h"
#include "Scan/qvFilmHolder.h"
#include "Scan/qvFrameCandidates.h"
#include "Scan/qvObjectsDetection.h"

#include <algorithm>
#include <vector>

CqvFreeFrameFinder::CqvFreeFrameFinder(CqvBaseFrameFindingController* controller) : CqvBaseFrameFinder(controller)
{
}

void CqvFreeFrameFinder::sortInReadingOrder(QVector<CqvRotatedRectD>& rects)
{
    // The bounding box is kept beside its rectangle, so that the two sorts and the row test don't
    // compute it again for each comparison.
    struct SqvPlaced
    {
        CqvRectD box;
        CqvRotatedRectD rect;
    };
    std::vector<SqvPlaced> placed;
    placed.reserve(size_t(rects.size()));
    for (const CqvRotatedRectD& rect : rects) placed.push_back({rect.boundingRect(), rect});
    std::stable_sort(placed.begin(), placed.end(),
        [](const SqvPlaced& a, const SqvPlaced& b) { return a.box.top < b.box.top; });
    // The appearance-based search traces its outlines from the topmost cell of each region,
    // which a frame's content moves by a row or two: frames side by side on a strip would be
    // numbered by the tone along their top edges instead of by their place.
    rects.clear();
    // One pass of this loop makes one row. Boxes from 0.10 to 1.10 and from 0.15 to 1.15 overlap
    // by 0.95 of a smaller height of 1.0 and share a row; a box starting at 1.30 has a negative
    // overlap and begins the next one.
    for (size_t first = 0; first < placed.size();) {
        double rowTop = placed[first].box.top, rowBottom = placed[first].box.bottom;
        size_t end = first + 1;
        for (; end < placed.size(); ++end) {
            const CqvRectD& box = placed[end].box;
            const double overlap = std::min(rowBottom, box.bottom) - std::max(rowTop, box.top);
            const double smaller = std::min(rowBottom - rowTop, box.bottom - box.top);
            if (overlap <= 0.5 * smaller) break;
            // The row grows to take in each new box, so on a tilted strip a frame is measured
            // against the row so far and not against the first frame alone.
            rowTop = std::min(rowTop, box.top);
            rowBottom = std::max(rowBottom, box.bottom);
        }
        std::stable_sort(placed.begin() + long(first), placed.begin() + long(end),
            [](const SqvPlaced& a, const SqvPlaced& b) { return a.box.left < b.box.left; });
        for (size_t i = first; i < end; ++i) rects.append(placed[i].rect);
        first = end;
    }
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
            sortInReadingOrder(m_detectedRects);
        }
    }
    // A cancel during either stage can leave a partial list; the receiver gets an empty one
    // instead.
    if (!isNotCancelled()) m_detectedRects.clear();
    // The results must go out first, since the second signal leads to the thread's end and to the
    // deletion of this finder.
    emit signalFrameFindingSuccess(m_detectedRects);
    emit signalFrameFindingFinished();
}
