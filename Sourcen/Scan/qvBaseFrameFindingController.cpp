/*
 * Turns the current prescan into a grey analysis image, lets a derived controller search it and
 * hands the found rectangles to the preview window. Bitmaps come first, through
 * initBitmapsToAnalyse or, with a timer wait, setUpBitmapsWhenReady; both end in initBitmapsFrom,
 * which settles resolution, origin and pixels per millimetre before the grey copy is made.
 * startFrameFinding then resets the search state and calls runFrameFinding. Rectangles stay
 * relative to the analysed area until applyOutset makes them absolute. The finders read the image,
 * the scales and the cancel flag from here, so bitmaps and search state must stay put while they
 * run.
 */
#include "Scan/qvBaseFrameFindingController.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Filters/qvFilterGamma.h"
#include "Filters/qvRenderSaturation.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Scan/qvFilmHolder.h"
#include "Scan/qvFrameFindingLink.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// The outer rectangle of a turned rectangle, in the form CqvRectT::isInside compares.
CqvRectD boundsOf(const CqvRotatedRectD& r)
{
    return r.boundingRect();
}

// Every side moved out by d (in by a negative d).
void growBy(CqvRotatedRectD& r, double d)
{
    CqvRectD rect = r.rect();
    rect.left -= d;
    rect.top -= d;
    rect.right += d;
    rect.bottom += d;
    r.setRect(rect);
}

// Takes absolute values, so a rectangle with swapped edges still gives a positive length.
double longerSide(const CqvRotatedRectD& r)
{
    return std::max(std::fabs(r.rect().width()), std::fabs(r.rect().height()));
}
} // namespace

CqvBaseFrameFindingController::CqvBaseFrameFindingController(
    CqvPreviewUI* previewUI, CqvFilmHolder* filmHolder, int scannerId)
    : QObject(nullptr), m_previewUI(previewUI), m_scannerId(scannerId), m_filmHolder(filmHolder)
{
    init();
}

// init() is not run here: the film-scanner flag stays false, the prescan factor stays 1, there is
// no template frame, and signalWaitingForHiResData is not connected to the progress text.
CqvBaseFrameFindingController::CqvBaseFrameFindingController(CqvFilmHolder* filmHolder)
    : QObject(nullptr), m_filmHolder(filmHolder)
{
    m_hiResTimer.setInterval(100);
    connect(&m_hiResTimer, &QTimer::timeout, this, &CqvBaseFrameFindingController::slotPollHiResPreview);
}

CqvBaseFrameFindingController::~CqvBaseFrameFindingController()
{
    closeProgressDialog();
}

// Reads the options and the preview state once for the whole run; a later change of the prescan
// factor option does not reach this controller. The template frame stays null when the area has no
// front frame.
void CqvBaseFrameFindingController::init()
{
    if (m_initialised) return;
    m_filmScanner = CqvFilmHolder::isFilmScannerId();
    if (const CqvPreviewArea* area = m_previewUI ? frameFindingLink().previewArea(m_previewUI) : nullptr) {
        if (CqvScanFrame* front = frameFindingLink().frontFrame(area)) m_templateFrame.reset(createTemplateFrame(*front));
    }
    m_hiResPrescanFactor = options().getHiResPrescanFactor();
    // A search for a calibration target shows no progress and answers the preview manager.
    m_it8Mode = m_previewUI && frameFindingLink().isIT8FrameFinding(m_previewUI);
    m_hiResTimer.setInterval(100);
    connect(&m_hiResTimer, &QTimer::timeout, this, &CqvBaseFrameFindingController::slotPollHiResPreview);
    // Queued, so the progress text is changed from this object's event loop, whichever thread
    // emits the signal.
    connect(this, &CqvBaseFrameFindingController::signalWaitingForHiResData, this,
        &CqvBaseFrameFindingController::slotWaitingForHiResData, Qt::QueuedConnection);
}

// The caller owns the returned frame; init() puts it into m_templateFrame, which deliverResults
// later passes on with the rectangles.
CqvScanFrame* CqvBaseFrameFindingController::createTemplateFrame(const CqvScanFrame& front)
{
    // The found frames copy the front frame when the user gave it a frame setting or chose none
    // for new frames; otherwise they start from the setting chosen for new frames. While the
    // workflow wizard runs, its steps set the frames up.
    const bool copyFront = (front.getFrameSettingFlag() || options().getDefaultSetting() == QLatin1String("Factory Default"))
        && !CqvSingleton<CqvRWSOptions>::instance().isActive();
    if (!copyFront)
        return CqvScanFrame::createFromSettingsFile(
            front.getOutResDPI(), front.getAreaInches(), QStringLiteral("tempName"), front.getScanFrameInfo(), true);
    CqvScanFrame* copy = CqvScanFrame::createCopy(front, false);
    copy->setTemplateMarker(1);
    if (!copy->getHdrMode()) {
        copy->refreshParameterSet();
        copy->setTemplateMarker(1);
    }
    return copy;
}

// ---- services ----

double CqvBaseFrameFindingController::getResolutionX() const
{
    // The fallback of 72 keeps the value above zero without a bitmap, so that a caller may divide
    // by it.
    return m_analysisBitmap ? m_analysisBitmap->getResolutionX() : 72.0;
}

double CqvBaseFrameFindingController::getResolutionY() const
{
    return m_analysisBitmap ? m_analysisBitmap->getResolutionY() : 72.0;
}

int CqvBaseFrameFindingController::mmToPixelsX(double mm) const
{
    // At 300 dpi there are 11.811 pixels a millimetre, so 24 mm is 283.46 and gives 283. Before
    // the bitmaps are set up the scale is 0 and every length gives 0.
    return int(std::lround(mm * m_pixelsPerMmX));
}

int CqvBaseFrameFindingController::mmToPixelsY(double mm) const
{
    return int(std::lround(mm * m_pixelsPerMmY));
}

double CqvBaseFrameFindingController::pixelsToMmX(int pixels) const
{
    // A scale of 0 means that no bitmap has been set up yet; the test avoids dividing by it.
    return m_pixelsPerMmX > 0 ? pixels / m_pixelsPerMmX : 0.0;
}

double CqvBaseFrameFindingController::pixelsToMmY(int pixels) const
{
    return m_pixelsPerMmY > 0 ? pixels / m_pixelsPerMmY : 0.0;
}

CqvRectD CqvBaseFrameFindingController::getAnalysisRectMm() const
{
    // The bitmap keeps its origin and physical size in inches; both are turned into millimetres
    // here, so the result can be compared with the holder's tables.
    if (!m_analysisBitmap) return {};
    const QPair<double, double> origin = m_analysisBitmap->getOrigin();
    const QPair<double, double> size = m_analysisBitmap->getPhysicalSize();
    CqvRectD r(origin.first * 25.4, origin.second * 25.4, (origin.first + size.first) * 25.4,
        (origin.second + size.second) * 25.4);
    r.translate(0, 0);
    return r;
}

CqvRect CqvBaseFrameFindingController::mmRectToPixelRect(const CqvRectT<float>& mm) const
{
    // in single precision, as the holder tables are: 0.35f mm at 10 pixels a millimetre is 3.5
    const CqvRectD area = getAnalysisRectMm();
    const float left = float(area.left), top = float(area.top);
    const float ppmX = float(m_pixelsPerMmX), ppmY = float(m_pixelsPerMmY);
    // The area's top-left is taken off first, then the rest is scaled: with the area starting at
    // 10 mm and 10 pixels a millimetre, an edge at 14 mm becomes pixel 40. Nothing is clipped, so
    // an edge left of or above the area gives a negative pixel.
    CqvRect p(int(std::lround((mm.left - left) * ppmX)), int(std::lround((mm.top - top) * ppmY)),
        int(std::lround((mm.right - left) * ppmX)), int(std::lround((mm.bottom - top) * ppmY)));
    p.translate(0, 0);
    return p;
}

CqvSizeT<int> CqvBaseFrameFindingController::getHolderImageSize() const
{
    return m_filmHolder ? m_filmHolder->getImageSize() : CqvSizeT<int>();
}

bool CqvBaseFrameFindingController::isFilmStripHolder() const
{
    return m_filmHolder && m_filmHolder->isFilmStrip();
}

// This query and the ones after it, down to modelPropertyC, answer false without a holder or
// without its coordinates, so a finder can ask them without checking either pointer.
bool CqvBaseFrameFindingController::isSlideHolderType() const
{
    return m_filmHolder && m_filmHolder->coordinates() && m_filmHolder->coordinates()->holderType() == 0;
}

bool CqvBaseFrameFindingController::isHolderTypeTwo() const
{
    return m_filmHolder && m_filmHolder->coordinates() && m_filmHolder->coordinates()->holderType() == 2;
}

bool CqvBaseFrameFindingController::filmStripReferenceFound() const
{
    return m_filmHolder && m_filmHolder->coordinates() && m_filmHolder->coordinates()->filmStripReferenceFound();
}

bool CqvBaseFrameFindingController::modelPropertyA() const
{
    return m_filmHolder && m_filmHolder->coordinates() && m_filmHolder->coordinates()->modelPropertyA();
}

bool CqvBaseFrameFindingController::modelPropertyB() const
{
    return m_filmHolder && m_filmHolder->coordinates() && m_filmHolder->coordinates()->modelPropertyB();
}

bool CqvBaseFrameFindingController::modelPropertyC() const
{
    return m_filmHolder && m_filmHolder->coordinates() && m_filmHolder->coordinates()->modelPropertyC();
}

QPoint CqvBaseFrameFindingController::getOriginInPixels() const
{
    if (!m_bitmapToAnalyse) return QPoint();
    const QPair<double, double> origin = m_bitmapToAnalyse->getOrigin();
    // Cuts off the fraction, unlike mmToPixelsX, which rounds: an origin of 0.999 inch at 300 dpi
    // is 299.7 and gives 299.
    return QPoint(int(origin.first * m_bitmapToAnalyse->getResolutionX()),
        int(origin.second * m_bitmapToAnalyse->getResolutionY()));
}

int CqvBaseFrameFindingController::getFrameOrientation() const
{
    return m_filmHolder ? m_filmHolder->frameOrientation(0, 0, 0) : 0;
}

// Moves only the origin of the bitmap to analyse; no pixel is cropped. The grey bitmap takes its
// origin over in prepareAnalysisBitmaps, so a change made after that does not reach it.
void CqvBaseFrameFindingController::setVisibleArea(const CqvRectD& areaInches)
{
    if (m_bitmapToAnalyse) m_bitmapToAnalyse->setOrigin(qMakePair(areaInches.left, areaInches.top));
}

void CqvBaseFrameFindingController::slotBreakSearching()
{
    // The finders hold a pointer to this same atomic flag and ask it between their steps, so a
    // search ends at its next check and not at once.
    m_cancelRequested = true;
    // a wait for the high-resolution preview ends at the next poll
}

// ---- bitmaps ----

CqvBitmapBase* CqvBaseFrameFindingController::takeHiResPreview()
{
    const CqvPreviewArea* area = m_previewUI ? frameFindingLink().previewArea(m_previewUI) : nullptr;
    return area ? frameFindingLink().hiResPreview(area) : nullptr;
}

bool CqvBaseFrameFindingController::isHiResPreviewLoading() const
{
    // The high-resolution preview grows with its prescan and is complete when that ends.
    const CqvPreviewArea* area = m_previewUI ? frameFindingLink().previewArea(m_previewUI) : nullptr;
    return area && frameFindingLink().isHiResPrescanRunning(area);
}

// Each of the three ways ends in signalBitmapSetupComplete, the first two before this method
// returns, so receivers must be connected beforehand. The signal also comes when no bitmap could
// be made; getBitmapToAnalyse is null then.
void CqvBaseFrameFindingController::setUpBitmapsWhenReady()
{
    if (m_hiResPrescanFactor <= 1) {
        initBitmapsFrom(nullptr);
        emit signalBitmapSetupComplete();
        return;
    }
    if (CqvBitmapBase* hiRes = takeHiResPreview()) {
        initBitmapsFrom(hiRes);
        emit signalBitmapSetupComplete();
        return;
    }
    m_hiResPolls = 0;
    emit signalWaitingForHiResData(true);
    m_hiResTimer.start();
}

void CqvBaseFrameFindingController::slotPollHiResPreview()
{
    // Up to 101 ticks of 100 ms only count; the next one goes on regardless, after about 10.2
    // seconds. When no high-resolution prescan is running, the first tick already ends the wait.
    const bool waitMore = isHiResPreviewLoading() && m_hiResPolls < 101 && !m_cancelRequested;
    if (waitMore) {
        ++m_hiResPolls;
        qvDebug(QStringLiteral("CqvBaseFrameFindingController::initBitmapsToAnalyse: hires preview yet not there; "
                               "waiting %1 msecs")
                    .arg(100));
        return;
    }
    // The timer repeats, so it has to stop before the set-up; otherwise a later tick would set up
    // the bitmaps and emit the signal again.
    m_hiResTimer.stop();
    // Null here is no failure: initBitmapsFrom then falls back to the ordinary prescan. A cancel
    // also comes this way, so the completion signal is sent after it too.
    CqvBitmapBase* hiRes = takeHiResPreview();
    emit signalWaitingForHiResData(false);
    initBitmapsFrom(hiRes);
    emit signalBitmapSetupComplete();
}

// The way without waiting: a high-resolution preview that is not there at this moment is replaced
// by the ordinary prescan.
void CqvBaseFrameFindingController::initBitmapsToAnalyse()
{
    initBitmapsFrom(m_hiResPrescanFactor > 1 ? takeHiResPreview() : nullptr);
}

void CqvBaseFrameFindingController::initBitmapsFrom(CqvBitmapBase* hiResTaken)
{
    // Ownership is taken before the first early return, so the preview is freed on every path that
    // does not pass it on.
    std::unique_ptr<CqvBitmapBase> hiRes(hiResTaken);
    qvDebug("Frame finding: CqvBaseFrameFindingController setting up bitmaps for analysis");
    CqvPreviewArea* area = m_previewUI ? frameFindingLink().previewArea(m_previewUI) : nullptr;
    if (!area) return;
    const CqvRectD visible = frameFindingLink().visibleAreaInches(area);
    if (!hiRes) {
        // Set back to 1 so that getHiResPrescanFactor tells the scale really used; later set-ups
        // of this controller then no longer ask for the high-resolution preview.
        m_hiResPrescanFactor = 1;
        // the preview bitmap holds the visible area
        m_bitmapToAnalyse.reset(frameFindingLink().inBitmapBlock(
            area, frameFindingLink().inchesRectToPreviewPixels(area, visible), 0));
        if (m_bitmapToAnalyse) {
            const CqvPointD ppi = frameFindingLink().pixelsPerInch(area);
            m_bitmapToAnalyse->setResolution(qMakePair(ppi.x, ppi.y));
        }
    } else if (frameFindingLink().isZoomed(area, 0.0)) {
        // Zoomed in, only the visible block is cut out. The whole preview stays in hiRes, because
        // its resolution is read next and makeFullPrescanCopy may keep it.
        m_bitmapToAnalyse.reset(
            hiRes->getBlock(frameFindingLink().inchesRectToBitmapPixels(area, visible, hiRes.get()), 0));
        if (m_bitmapToAnalyse)
            m_bitmapToAnalyse->setResolution(qMakePair(hiRes->getResolutionX(), hiRes->getResolutionY()));
    } else {
        // Not zoomed, the preview itself becomes the bitmap without a copy, and hiRes is null from
        // here on. makeFullPrescanCopy does not miss it, as it returns at once for an area that is
        // not zoomed.
        m_bitmapToAnalyse = std::move(hiRes);
    }
    if (!m_bitmapToAnalyse) {
        qvDebug("Frame finding: CqvBaseFrameFindingController: no prescan to analyse");
        return;
    }
    // Origin and scales have to be settled before the last step of this method, which copies the
    // origin to the grey bitmap the finders work with.
    setVisibleArea(visible);
    m_pixelsPerMmX = m_bitmapToAnalyse->getResolutionX() / 25.4;
    m_pixelsPerMmY = m_bitmapToAnalyse->getResolutionY() / 25.4;
    // hiRes is given away here, so this must come after the block has been cut from it.
    makeFullPrescanCopy(*area, std::move(hiRes));
    // In analysis mode the grey image is left to runAnalysis, which makes it anew for every run.
    if (!m_analysisMode) prepareAnalysisBitmaps();
}

void CqvBaseFrameFindingController::makeFullPrescanCopy(CqvPreviewArea& area, std::unique_ptr<CqvBitmapBase> hiRes)
{
    // Dropped first, so that no early return below leaves a copy from an earlier set-up behind.
    m_fullPrescanCopy.reset();
    // Not zoomed, the bitmap to analyse already covers the whole area and a second copy would add
    // nothing.
    if (!frameFindingLink().isZoomed(&area, 0.0) || !m_filmHolder) return;
    // the holder's reference marks may lie outside the visible part: they are searched on the
    // whole prescan
    const CqvFrameRectF marks = m_filmHolder->referenceSearchBounds();
    const CqvRectD whole = frameFindingLink().areaInches(&area);
    const double left = marks.left / 25.4, top = marks.top / 25.4;
    // The marks' area must keep a positive width and height once its right and bottom are cut to
    // the prescan. On an area ending at 2 inches, marks from 76.2 mm (3 inches) give at most 2 - 3
    // = -1, and no copy is made. Written as "not greater than 0", the test also turns down a value
    // that is not a number.
    if (!(std::min(marks.right / 25.4, whole.right) - left > 0) || !(std::min(marks.bottom / 25.4, whole.bottom) - top > 0))
        return;
    if (hiRes) {
        m_fullPrescanCopy = std::move(hiRes);
    } else {
        // Zoomed, the preview bitmap holds the visible part; the prescan of the whole area is
        // the overview kept when the view was zoomed in. Without one there is no whole prescan.
        // Copied under the area's lock: an IT8 run has no modal dialog that keeps the user from
        // zooming while this set-up thread reads.
        std::unique_ptr<CqvBitmapBase> current = frameFindingLink().cloneOverviewOrInBitmap(&area);
        if (!current || !(current->getResolutionX() > 0) || !(current->getResolutionY() > 0)) return;
        // Accepts the bitmap only if its pixel size fits the whole area to within one pixel: 8.5
        // inches at 100 dpi must be 849 to 851 pixels wide. A bitmap that holds just the zoomed
        // part fails this, and its marks would otherwise be placed wrongly.
        if (std::abs(current->getWidth() - whole.width() * current->getResolutionX()) > 1.0
            || std::abs(current->getHeight() - whole.height() * current->getResolutionY()) > 1.0)
            return;
        m_fullPrescanCopy = std::move(current);
    }
    m_fullPrescanCopy->setOrigin(qMakePair(whole.left, whole.top));
}

// Works on a clone, so the bitmap to analyse keeps its colours and this can be run again, for
// example with another gamma. False means there is no new grey image; m_analysisImage then keeps
// its former content.
bool CqvBaseFrameFindingController::prepareAnalysisBitmaps()
{
    m_analysisBitmap.reset();
    if (!m_bitmapToAnalyse) return false;
    m_analysisBitmap.reset(m_bitmapToAnalyse->clone());
    if (!m_analysisBitmap) return false;
    // Set before the conversion, which copies the resolution from this bitmap to the grey one that
    // replaces it.
    m_analysisBitmap->setResolution(
        qMakePair(m_bitmapToAnalyse->getResolutionX(), m_bitmapToAnalyse->getResolutionY()));
    convertToAnalysisGrey(m_analysisBitmap);
    m_analysisBitmap->setOrigin(m_bitmapToAnalyse->getOrigin());
    return fillAnalysisImage(m_analysisBitmap.get());
}

void CqvBaseFrameFindingController::convertToAnalysisGrey(std::unique_ptr<CqvBitmapBase>& bitmap) const
{
    if (!bitmap) return;
    // The gamma is applied to the passed bitmap itself, before the grey conversion and also when
    // the bitmap is grey already. Callers must therefore pass a copy, and converting the same
    // bitmap twice would apply the gamma twice.
    if (usesAnalysisGamma()) convertBitmapGamma(bitmap.get(), m_analysisGamma);
    if (bitmap->getPixelTypeId() == qvPixelTypeIdGray8) return;
    // The luma rounded to the nearest level, as the other filters' grey images have it; truncated,
    // the analysed image came out up to a level darker.
    const std::unique_ptr<CqvBitmapBase> luma(CqvRenderSaturation().createGreyBitmap(bitmap.get()));
    // a pixel type the grey conversion does not take stays as it is (and is not analysed)
    if (!luma) return;
    const CqvSizeT<int> size(bitmap->getWidth(), bitmap->getHeight());
    std::unique_ptr<CqvBitmapBase> grey(createBitmapByPixelType(qvPixelTypeIdGray8, EqvColorMode_Gray, size, 0));
    // The grey bitmap replaces the original only when the copy succeeds. Otherwise the bitmap
    // keeps its old pixel type, and fillAnalysisImage refuses it unless it is 8-bit grey.
    if (grey && grey->createBitmapFrom(luma.get(), false)) {
        grey->setResolution(qMakePair(bitmap->getResolutionX(), bitmap->getResolutionY()));
        grey->setGamma(bitmap->getGamma());
        grey->setOrigin(bitmap->getOrigin());
        bitmap = std::move(grey);
    }
}

bool CqvBaseFrameFindingController::fillAnalysisImage(const CqvBitmapBase* bitmap)
{
    return fillAnalysisImage(bitmap, m_analysisImage);
}

bool CqvBaseFrameFindingController::fillAnalysisImage(const CqvBitmapBase* bitmap, SqvAnalysisImage& into) const
{
    if (!bitmap || bitmap->getPixelTypeId() != qvPixelTypeIdGray8) return false;
    const int w = bitmap->getWidth(), h = bitmap->getHeight();
    // Filled as a local image and moved over at the very end, so a failure halfway leaves the
    // target as it was.
    SqvAnalysisImage image;
    try {
        // Multiplied in 64 bits: 50000 x 50000 pixels are 2.5 billion, more than a 32-bit int
        // holds. A size that cannot be allocated throws and is turned into false.
        image.pixels.resize(size_t(qint64(w) * qint64(h)));
    } catch (const std::exception&) {
        qvDebug("CqvBaseFrameFindingController: no room for the %d x %d analysis image", w, h);
        return false;
    }
    const auto* grey = dynamic_cast<const CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>*>(bitmap);
    if (!grey) return false;
    // Rows are packed without padding, so row y starts at y * width; readers of the image rely on
    // that and not on the bitmap's own line layout.
    for (int y = 0; y < h; ++y) std::memcpy(image.pixels.data() + qint64(y) * w, &grey->getLineRef(y)[0][0], size_t(w));
    image.width = w;
    image.height = h;
    image.channels = 1;
    image.resolution = bitmap->getResolutionX();
    image.bitsPerPixel = 8;
    // With left and top still 0, the valid rectangle covers the whole image.
    image.right = w;
    image.bottom = h;
    image.transparency = options().isTransparencyScanMode();
    into = std::move(image);
    return true;
}

// ---- search state ----

void CqvBaseFrameFindingController::initSearchState()
{
    m_detectionParameters = SqvObjectDetectionParameters();
    m_detectionParameters.borderMm = 3;
    if (m_filmHolder) {
        m_detectionParameters.mountedSlides = m_filmHolder->isMountedSlide();
        m_detectionParameters.filmStrip = m_filmHolder->isFilmStrip();
        const CqvSizeT<int> size = m_filmHolder->getFrameSize();
        // A complete size, say 36 x 24, gives one candidate. A width of 56 with height 0 gives
        // five, from 56 x 42 to 56 x 89. With both 0, or without a holder, the list stays empty.
        if (size.width != 0 && size.height != 0) {
            m_detectionParameters.candidateSizes = {size};
        } else if (size.width != 0 || size.height != 0) {
            // medium format: 6 x 4.5, 6 x 6, 6 x 7, 6 x 8 and 6 x 9
            for (int length : {42, 56, 69, 76, 89})
                m_detectionParameters.candidateSizes.push_back(CqvSizeT<int>(size.width, length));
        }
    }
    m_detectionParameters.reserved = 0;
}

// Frees the grey pixels as well. Finders reach image and parameters through pointers to these
// members, so this may run only after the last finder has stopped reading.
void CqvBaseFrameFindingController::resetSearchState()
{
    m_detectionParameters = SqvObjectDetectionParameters();
    m_analysisImage = SqvAnalysisImage();
}

// ---- running and delivering ----

void CqvBaseFrameFindingController::startFrameFinding()
{
    // Clears the delivered flag, so the next rectangles count as the first of a new search. The
    // bitmaps are not made here: they must have been set up before, as runFrameFinding works on
    // what is there.
    resetResults();
    initSearchState();
    if (m_previewUI) frameFindingLink().showStatusMessage(m_previewUI, QString());
    setProgressText(QCoreApplication::translate(
        "CqvBaseFrameFindingController", "Finding frames ...", "Label in dialog that shows frame finding animated gif"));
    runFrameFinding();
}

void CqvBaseFrameFindingController::runAnalysis()
{
    resetResults();
    initSearchState();
    // Made again for each run, so a gamma changed through setAnalysisGammaValue takes effect.
    prepareAnalysisBitmaps();
    startFrameFindingWithAnalysis();
}

bool CqvBaseFrameFindingController::growRectWithinArea(CqvRotatedRectD& rect, double x, const CqvRectD& area)
{
    bool result = true;
    while (x > 0) {
        rect.normalize();
        const CqvRotatedRectD remembered = rect;
        // Half the share goes to each side: a 4 x 6 inch rectangle with x = 0.10 moves every edge
        // out by 6 * 0.10 * 0.5 = 0.3 and becomes 4.6 x 6.6.
        growBy(rect, longerSide(rect) * x * 0.5);
        rect.normalize();
        // Tested with the bounding rectangle, because the corners of a turned rectangle reach
        // further out than its unrotated edges.
        if (boundsOf(rect).isInside(area)) break;
        // Each try starts from the remembered rectangle, so the growth does not add up over the
        // tries. If no x above 0 fits, the rectangle leaves the loop at its original size.
        rect = remembered;
        result = false;
        x -= 0.01;
    }
    return result;
}

bool CqvBaseFrameFindingController::shrinkRectWithinArea(CqvRotatedRectD& rect, double x, const CqvRectD& area)
{
    rect.normalize();
    const CqvRotatedRectD remembered = rect;
    // x is negative here, so growBy moves the edges in: x = -0.05 on a longer side of 6 inches
    // takes 0.15 off every side.
    growBy(rect, longerSide(rect) * x * 0.5);
    rect.normalize();
    if (boundsOf(rect).isInside(area)) return true;
    rect = remembered;
    return false;
}

void CqvBaseFrameFindingController::applyOutset(CqvRotatedRectD& rect, const CqvRectD& visibleArea)
{
    // A rectangle without a positive width and height, such as the zero rectangle of a
    // quadrilateral that gave none, is left as it is and not even moved.
    if (!(rect.rect().height() > 0) || !(rect.rect().width() > 0)) return;
    rect.normalize();
    CqvRectD r = rect.rect();
    // Must come before the outset: the area the grown rectangle is tested against is in absolute
    // inches, while the finders count from the area's top-left. It also happens when the outset is
    // 0.
    r.translate(visibleArea.left, visibleArea.top);
    rect.setRect(r);
    const int outset = options().getFoundFramesOutset();
    if (outset == 0) return;
    // The option is a percentage: 5 becomes 0.05, and its sign chooses between growing and
    // shrinking.
    const double x = outset * 0.01;
    const bool fitted = x > 0 ? growRectWithinArea(rect, x, visibleArea) : shrinkRectWithinArea(rect, x, visibleArea);
    if (!fitted && m_previewUI)
        frameFindingLink().showStatusMessage(m_previewUI,
            tr("Applying user specified \"Find Frames: Outset\" settings has led to an "
               "unusable scan frame. Therefore, the outset setting has been adjusted."));
}

namespace {
void logRect(const QString& label, const CqvRotatedRectD& r)
{
    const CqvRectD c = r.rect();
    qvDebug(QStringLiteral("%1: unrotated Rect= %2/%3 %4/%5; angle = %6")
                .arg(label)
                .arg(c.left)
                .arg(c.top)
                .arg(c.right)
                .arg(c.bottom)
                .arg(r.angle()));
}
} // namespace

// Takes the list by value, as applyOutset changes the rectangles in place. They must come in
// relative to the visible area; rectangles that are already absolute would be moved a second time.
void CqvBaseFrameFindingController::deliverResults(QVector<CqvRotatedRectD> rects)
{
    qvDebug(QStringLiteral("CqvBaseFrameFindingController: finished frame finding, sending %1 rects to preview area")
                .arg(rects.size()));
    if (!m_previewUI) return;
    if (rects.isEmpty()) {
        // An empty result is still reported, but leaves m_resultsDelivered alone, so a later
        // delivery with rectangles still counts as the first one.
        frameFindingLink().deliverFrames(m_previewUI, rects, nullptr, false);
        return;
    }
    const CqvPreviewArea* area = frameFindingLink().previewArea(m_previewUI);
    const CqvRectD visible = area ? frameFindingLink().visibleAreaInches(area) : CqvRectD();
    for (int i = 0; i < rects.size(); ++i) {
        logRect(QStringLiteral("Found rect %1           ").arg(i + 1), rects[i]);
        applyOutset(rects[i], visible);
        logRect(QStringLiteral("Rect %1 after adjustment").arg(i + 1), rects[i]);
    }
    // True for the first delivery with rectangles since resetResults; the preview window is told
    // this along with the frames.
    const bool first = !m_resultsDelivered;
    m_resultsDelivered = true;
    setProgressText(QCoreApplication::translate(
        "CqvBaseFrameFindingController", "Creating frames ...", "Label in dialog that shows frame finding animated gif"));
    frameFindingLink().deliverFrames(m_previewUI, rects, m_templateFrame.get(), first);
    closeProgressDialog();
    // Every frame, the ones kept beside the new frames included, asks for its output again.
    if (area)
        for (size_t i = 0; i < frameFindingLink().scanFrameCount(area); ++i)
            if (CqvScanFrame* frame = frameFindingLink().scanFrame(area, int(i))) frame->updateRegion();
}

void CqvBaseFrameFindingController::slotWaitingForHiResData(bool startWaiting)
{
    setProgressText(startWaiting ? tr("Waiting for high\nresolution data ...") : tr("Preparing ..."));
}
