/*
 * Gives the frame finders their common base: a cancel flag borrowed from the controller, which
 * must therefore outlive the finder, and the conversion of detected quadrilaterals from pixels to
 * inches. Derived finders do the search in slotStartFrameFinding; the version here only logs.
 */
#include "Scan/qvBaseFrameFinder.h"

#include "Base/qvLogFile.h"
#include "Scan/qvBaseFrameFindingController.h"
#include "Scan/qvObjectsDetection.h"

CqvBaseFrameFinder::CqvBaseFrameFinder(CqvBaseFrameFindingController* controller)
    : QObject(nullptr), m_controller(controller), m_cancelFlag(controller ? controller->getCancelFlag() : nullptr)
{
}

CqvBaseFrameFinder::~CqvBaseFrameFinder() = default;

bool CqvBaseFrameFinder::isNotCancelled() const
{
    // Without a controller there is no flag, and the search counts as not cancelled.
    return !m_cancelFlag || !m_cancelFlag->load(std::memory_order_relaxed);
}

void CqvBaseFrameFinder::slotStartFrameFinding()
{
    qvDebug("CqvBaseFrameFinder::slotStartFrameFinding error: missing implementation of derived class");
}

void CqvBaseFrameFinder::addCandidateFrames(
    const std::vector<SqvDetectedQuad>& candidates, const CqvSizeD& resolution, bool shift)
{
    const double dx = shift ? 1.5 : 0.0;
    // an analysis bitmap without resolution counts 72 dpi
    const double rx = resolution.width > 0 ? resolution.width : 72.0;
    const double ry = resolution.height > 0 ? resolution.height : 72.0;
    const auto toInches = [&](const QPoint& p) {
        // Example at 300 dpi: x = 300 gives 1.0 inch, with the shift 301.5 / 300 = 1.005; y is
        // never shifted.
        return CqvPointD((p.x() + dx) / rx, p.y() / ry);
    };
    for (const SqvDetectedQuad& quad : candidates) {
        CqvPolygonD corners;
        for (const QPoint& p : {quad.A, quad.C, quad.D, quad.B}) corners.append(toInches(p));
        CqvRotatedRectD rect;
        corners.toRotatedRect(&rect);
        m_detectedRects.append(rect);
    }
}
