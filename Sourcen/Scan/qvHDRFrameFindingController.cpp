/*
 * Searches single raw images for their slide, synchronously and with a finder on the stack. The
 * setup slot stores the image's header, clones the bitmap, makes a new holder, maps its frames
 * into the image and then starts the search. runFrameFinding copies the finder's first rectangle
 * into m_result, and finishFrameFinding emits it. The header must be stored before the bitmaps are
 * initialised, because the frame mapping is computed from it.
 */
#include "Scan/qvHDRFrameFindingController.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Image/qvBitmapBase.h"
#include "Scan/qvFilmHolder.h"
#include "Scan/qvHolderBasedFrameFinderSlide.h"
#include "Scan/qvHolderBasedFrameFindingController.h"

#include <memory>

CqvHDRFrameFindingController::CqvHDRFrameFindingController() : CqvBaseFrameFindingController(nullptr)
{
    // usesHolderBasedFinders returns this flag, so setting it selects the holder-based way for
    // this controller.
    m_filmScanner = true;
    m_initialised = true;
}

CqvHDRFrameFindingController::~CqvHDRFrameFindingController()
{
    delete m_filmHolder;
    m_filmHolder = nullptr;
}

void CqvHDRFrameFindingController::startFrameFinding()
{
    resetResults();
    initSearchState();
    runFrameFinding();
}

QPoint CqvHDRFrameFindingController::getOriginInPixels() const
{
    return -CqvBaseFrameFindingController::getOriginInPixels();
}

void CqvHDRFrameFindingController::initBitmapsToAnalyse()
{
    setVisibleArea(CqvRectD());
    if (m_bitmapToAnalyse) {
        // The resolution is per inch and an inch has 25.4 mm: 2540 pixels per inch give 100 pixels
        // per mm.
        m_pixelsPerMmX = m_bitmapToAnalyse->getResolutionX() / 25.4;
        m_pixelsPerMmY = m_bitmapToAnalyse->getResolutionY() / 25.4;
    }
    prepareAnalysisBitmaps();
}

int CqvHDRFrameFindingController::getFrameOrientation() const
{
    const int known = CqvBaseFrameFindingController::getFrameOrientation();
    if (known != 0) return known;
    const CqvRectD area = getAnalysisRectMm();
    const double w = area.width(), h = area.height();
    const CqvSizeT<int> nominal = getHolderImageSize();
    const double fw = nominal.width, fh = nominal.height;
    // strict on both ends: an image of exactly the nominal size says nothing
    const auto slightlyLarger = [](double value, double nominalValue) {
        // With a nominal 36 x 24, an image of 36.2 x 24.1 gives 1 and one of 24.1 x 36.2 gives 2.
        // A width of 37 lies above the limit of 36.36 and gives 0.
        return nominalValue < value && value < 1.01 * nominalValue;
    };
    if (slightlyLarger(w, fw) && slightlyLarger(h, fh)) return 1;
    if (slightlyLarger(w, fh) && slightlyLarger(h, fw)) return 2;
    return 0;
}

void CqvHDRFrameFindingController::setVisibleArea(const CqvRectD&)
{
    if (!m_filmHolder) return;
    const SqvRawImageTransform t = CqvHolderBasedFrameFindingController::rawImageTransform(m_sourceHead);
    m_filmHolder->transformFrames(t.holderToImage);
}

void CqvHDRFrameFindingController::slotSetupAndStartFrameFinding(
    CqvBitmapBase* bitmapToAnalyse, CqvBitmapHead sourceImageInfo)
{
    m_sourceHead = sourceImageInfo;
    // Cleared for each image; otherwise an image without a slide would report the frame of the one
    // before.
    m_result = CqvRotatedRectD();
    int scannerId = 0;
    m_sourceHead.getParameterSet().getValue("VendorAndScannerID", scannerId);
    m_bitmapToAnalyse.reset(bitmapToAnalyse ? bitmapToAnalyse->clone() : nullptr);
    if (m_bitmapToAnalyse && bitmapToAnalyse) {
        m_bitmapToAnalyse->setResolution(qMakePair(bitmapToAnalyse->getResolutionX(), bitmapToAnalyse->getResolutionY()));
        m_bitmapToAnalyse->setOrigin(bitmapToAnalyse->getOrigin());
    }
    delete m_filmHolder;
    // The frames are mapped into the coordinates of one image, so the next image has to start from
    // a holder with unmapped frames.
    m_filmHolder = new CqvFilmHolder(scannerId, false, 1, 0);
    m_filmHolder->setHolderType(0);
    initBitmapsToAnalyse();
    startFrameFinding();
}

void CqvHDRFrameFindingController::runFrameFinding()
{
    const CqvFrameRectF area = m_filmHolder ? m_filmHolder->frame(0) : CqvFrameRectF();
    {
        // without an analysis image the finder finds nothing and says so in the log
        CqvHolderBasedFrameFinderSlide finder(area, this, 0, 0);
        finder.slotStartFrameFinding();
        const QVector<CqvRotatedRectD> rects = finder.getDetectedRects();
        if (!rects.isEmpty()) m_result = rects.first();
    }
    finishFrameFinding();
    // The bitmaps go last: the finder works on them through this controller, and it has been
    // destroyed at the end of the block above.
    deleteAnalysisBitmaps();
}

void CqvHDRFrameFindingController::startFrameFindingWithAnalysis()
{
    qvDebug("CqvHDRFrameFindingController::startFrameFindingWithAnalysis not yet implemented");
}

void CqvHDRFrameFindingController::finishFrameFinding()
{
    resetSearchState();
    closeProgressDialog();
    emit signalFoundFrame(m_result);
}

void CqvHDRFrameFindingController::deleteAnalysisBitmaps()
{
    m_bitmapToAnalyse.reset();
    m_analysisBitmap.reset();
    m_fullPrescanCopy.reset();
}
