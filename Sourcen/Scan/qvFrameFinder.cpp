/*
 * Searches a reduced copy of one image for a frame and emits the first one found, widened by the
 * outset option, or a default rectangle. slotStartProcessing does the whole job in one call, and
 * both constructors lead to the same m_bitmap pointer. A static initialiser registers
 * makeBorderFinder, which lets lower layers create a finder without depending on this class.
 */
#include "Scan/qvFrameFinder.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Control/qvBorderFrameFinderMaker.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "Scan/qvBaseFrameFindingController.h"
#include "Scan/qvFrameCandidates.h"

#include <algorithm>

namespace {
constexpr int kLanczos3 = 4;

QObject* makeBorderFinder(std::unique_ptr<CqvBitmapBase> bitmap)
{
    // The finder has no parent, so whoever receives it must delete it.
    return new CqvFrameFinder(std::move(bitmap));
}

// The processes sit below frame finding: their border step gets its finder from here.
const bool borderFinderRegistered = (NqvBorderFrameFinderMaker::setMaker(&makeBorderFinder), true);
} // namespace

CqvFrameFinder::CqvFrameFinder(const CqvBitmapBase* bitmap) : QObject(nullptr), m_bitmap(bitmap) { }

// m_owned is declared before m_bitmap and therefore initialised first, so get() already sees the
// bitmap.
CqvFrameFinder::CqvFrameFinder(std::unique_ptr<CqvBitmapBase> bitmap)
    : QObject(nullptr), m_owned(std::move(bitmap)), m_bitmap(m_owned.get())
{
}

CqvFrameFinder::~CqvFrameFinder() = default;

void CqvFrameFinder::slotStartProcessing()
{
    std::unique_ptr<CqvBitmapBase> copy;
    if (m_bitmap) {
        if (m_bitmap->getWidth() > kMaxWidth || m_bitmap->getHeight() > kMaxHeight)
            copy.reset(scaleBitmapWithKernel(m_bitmap, CqvSizeT<int>(kMaxWidth, kMaxHeight), true, true, kLanczos3));
        else
            copy.reset(m_bitmap->clone());
    }
    // A null m_bitmap also ends here, so the code below may use m_bitmap unchecked.
    if (!copy) {
        qvDebug("CqvFrameFinder::slotStartProcessing(): had no scaled bitmap");
        emit signalFoundFrame(CqvRotatedRectD());
        return;
    }
    // the physical place stays: the reduced copy covers the same inches
    copy->setOrigin(m_bitmap->getOrigin());
    const QPair<double, double> origin = copy->getOrigin();
    // Without an abort flag the search runs to its end once started.
    const CqvRotatedRectDVector found = NqvFrameCandidates::findFrameCandidates(copy.get(),
        CqvSizeD(copy->getResolutionX(), copy->getResolutionY()), CqvPointD(origin.first, origin.second), 1, nullptr);
    CqvRotatedRectD result;
    if (!found.isEmpty()) {
        result = found.first();
        const QPair<double, double> size = copy->getPhysicalSize();
        // min and max keep the area's edges in order even if a physical size is negative.
        const CqvRectD area(std::min(origin.first, origin.first + size.first),
            std::min(origin.second, origin.second + size.second), std::max(origin.first, origin.first + size.first),
            std::max(origin.second, origin.second + size.second));
        const int outset = CqvSingleton<CqvFilterOptions>::instance().getFoundFramesOutset();
        // The outset option counts hundredths: 5 widens by 0.05.
        CqvBaseFrameFindingController::growRectWithinArea(result, outset * 0.01, area);
    }
    // The copy is freed before the signal, so directly connected slots run without it in memory.
    copy.reset();
    emit signalFoundFrame(result);
}
