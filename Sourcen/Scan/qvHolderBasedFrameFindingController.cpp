/*
 * Runs the automatic frame search over the positions of a film holder. A set-up thread prepares
 * the bitmaps, the holder areas go into a queue, and a pool of finder threads works it off; each
 * report starts the next finder until queue and counter are both empty. Then the results are
 * sorted by position and delivered, and the controller deletes itself. In analysis mode a window
 * starts the runs, and the controller lives on until that window closes. m_queueMutex guards the
 * queue, m_counterMutex the counter and results; where both are held, the queue's is locked first.
 */
#include "Scan/qvHolderBasedFrameFindingController.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvBitmapHead.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvFFAnalyseWindow.h"
#include "Scan/qvFilmHolder.h"
#include "Scan/qvFrameFindingLink.h"
#include "Scan/qvHolderBasedAnalyseFrameFinders.h"
#include "Scan/qvHolderBasedFFAlgorithmSettings.h"
#include "Scan/qvHolderBasedFrameFinderDia6.h"
#include "Scan/qvHolderBasedFrameFinderFilmStrip.h"
#include "Scan/qvHolderBasedFrameFinderSlide.h"
#include "Scan/qvHolderBasedFrameFindingSetupThread.h"
#include "Scan/qvReferenceSearchRecord.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <cmath>

namespace {
// One source serves all controllers. It is returned by reference so that setProcessorCountSource
// can replace it.
std::function<int()>& processorCountSource()
{
    static std::function<int()> source = [] { return QThread::idealThreadCount(); };
    return source;
}

// The maker-note tag whose bit 0 records that a raw image was stored mirrored.
constexpr uint16_t kMakerOrientation = 49162;

// The film scanner whose IT8 calibration kinds 1 and 2 skip the holder tests.
constexpr int kIT8TargetModel = 2954120;

// After this, widths and heights cannot be negative, so the area test in launchFinder sorts out
// only positions of zero size.
CqvFrameRectF orderedMm(const CqvFrameRectF& r)
{
    return CqvFrameRectF(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
        std::max(r.top, r.bottom));
}
} // namespace

// Up to 7 processors are all used; from 8 on one is left free, so 7 and 8 both give 7 finders. A
// count of 0 or less still gives one, without which no search would start.
int CqvHolderBasedFrameFindingController::finderPoolSize(int processors)
{
    return std::max(1, processors > 7 ? processors - 1 : processors);
}

SqvRawImageTransform CqvHolderBasedFrameFindingController::rawImageTransform(const CqvBitmapHead& head)
{
    // The head tells where the stored image lay on the bed (inches), how it was turned and
    // where its origin lies on the turned bed; only the mirror bit is read from the note here.
    const CqvRectD frame = head.getMakerNoteFrameRect();
    const QRectF crop(QPointF(frame.left, frame.top), QPointF(frame.right, frame.bottom));
    const bool mirror = (int(head.getExif().getQVMakerNotValueByTag(kMakerOrientation)) & 1) != 0;
    const int turns = head.getMakerNoteRotation();
    const CqvPointD oriented = head.getMakerNoteOrientedOffset();
    const QPointF origin(oriented.x, oriented.y);
    SqvRawImageTransform result;
    result.quarterTurns = turns;
    // For 0 or 1 quarter turns an unmirrored image gives 1 and a mirrored one -1; for 2 or 3 turns
    // it is the other way round.
    result.mirrorSign = (mirror != (turns < 2)) ? 1 : -1;
    QTransform toImage;
    // QTransform applies the last call first: a point is mirrored, then turned, then moved to the
    // origin.
    toImage.translate(origin.x(), origin.y());
    toImage.rotate(turns * 90.0);
    toImage.scale(result.mirrorSign, 1);
    const QRectF cropped = toImage.mapRect(crop).normalized();
    // The shift puts the upper left corner of the turned crop at 0/0, and 25.4 turns inches into
    // the millimetres of the holder. Unturned and unmirrored, a crop starting at 1/2 inches gives
    // a shift of -25.4/-50.8 mm.
    result.holderToImage.translate((origin.x() - cropped.left()) * 25.4, (origin.y() - cropped.top()) * 25.4);
    result.holderToImage.rotate(turns * 90.0);
    result.holderToImage.scale(result.mirrorSign, 1);
    return result;
}

void CqvHolderBasedFrameFindingController::setVisibleArea(const CqvRectD& areaInches)
{
    CqvBaseFrameFindingController::setVisibleArea(areaInches);
    // The holder is moved into the coordinates of the stored image only when the source is an
    // image file whose head is available; in other cases its coordinates stay as they are.
    if (!NqvSystem::isImageFileMode() || !m_filmHolder) return;
    const CqvBitmapHead* head = frameFindingLink().currentSourceHead();
    if (!head) return;
    const SqvRawImageTransform t = rawImageTransform(*head);
    m_filmHolder->transform(t.holderToImage, t.quarterTurns, t.mirrorSign);
}

// An empty function brings back Qt's own count. The source is asked anew at the start of each run,
// so a change takes effect with the next one.
void CqvHolderBasedFrameFindingController::setProcessorCountSource(std::function<int()> source)
{
    processorCountSource() = source ? std::move(source) : [] { return QThread::idealThreadCount(); };
}

// Both conditions must hold: the value is exactly "1" and Ctrl is among the pressed keys. The
// constructor asks once, so the mode stays fixed from then on.
bool CqvHolderBasedFrameFindingController::analysisModeRequested(
    const QByteArray& environmentValue, Qt::KeyboardModifiers modifiers)
{
    return environmentValue == "1" && (modifiers & Qt::ControlModifier);
}

CqvHolderBasedFrameFindingController::CqvHolderBasedFrameFindingController(
    CqvPreviewUI* previewUI, CqvFilmHolder* filmHolder, int action, int scannerId)
    : CqvBaseFrameFindingController(previewUI, filmHolder, scannerId), m_action(action)
{
    m_analysisMode = analysisModeRequested(qgetenv("QMR_FF_ANALYSIS"), QGuiApplication::keyboardModifiers());
    // The settings have to be read before the gamma is taken from them. The destructor writes them
    // back to the same preferences group.
    m_algorithmSettings = std::make_unique<CqvHolderBasedFFAlgorithmSettings>();
    m_algorithmSettings->readFrom(CqvPreferences::instance().readGroup("HBFFAnalyseSettings"));
    m_analysisGamma = m_algorithmSettings->gammaValue;

    showProgressDialog(true);
    m_initialised = true;
    // The set-up thread calls the bitmap set-up through the object, so it starts only from the
    // event loop, once every constructor (a subclass's too) has finished; a controller deleted
    // before then starts none.
    QMetaObject::invokeMethod(this, &CqvHolderBasedFrameFindingController::startBitmapSetup, Qt::QueuedConnection);
}

void CqvHolderBasedFrameFindingController::startBitmapSetup()
{
    auto* setup = new CqvHolderBasedFrameFindingSetupThread(this, 1, nullptr);
    // The queued connection brings the slot to the controller's thread, although the signal
    // reports work done on another one. The thread object deletes itself once it has finished, so
    // no member keeps it.
    connect(setup, &CqvHolderBasedFrameFindingSetupThread::signalBitmapSetupComplete, this,
        &CqvHolderBasedFrameFindingController::slotBitmapSetupComplete, Qt::QueuedConnection);
    connect(setup, &QThread::finished, setup, &QObject::deleteLater);
    setup->start();
}

CqvHolderBasedFrameFindingController::~CqvHolderBasedFrameFindingController()
{
    // a window still open (the program ends) is closed without telling this controller
    if (m_analyseWindow) {
        CqvFFAnalyseWindow* window = m_analyseWindow;
        // The member is cleared before the window is detached and deleted, so code that runs
        // meanwhile finds no window here.
        m_analyseWindow = nullptr;
        window->detachController();
        delete window;
    }
    // Only an analysis session writes the settings back; an ordinary search leaves the stored
    // group untouched.
    if (m_analysisMode) {
        CqvParameterSet set;
        m_algorithmSettings->writeTo(set);
        CqvPreferences::instance().mergeGroup("HBFFAnalyseSettings", set, true);
    }
}

void CqvHolderBasedFrameFindingController::slotBitmapSetupComplete()
{
    qvDebug("Frame finding: bitmap setup complete");
    // The window must exist before startFrameFinding, which chooses its path by this pointer. It
    // is created in this slot and not on the set-up thread, since Qt allows widgets only on the
    // GUI thread.
    if (m_analysisMode) {
        m_analyseWindow = new CqvFFAnalyseWindow(this);
        m_algorithmSettings->setAnalyseWindow(m_analyseWindow);
    }
    emit signalBitmapSetupComplete();
    startFrameFinding();
}

// Without a window the base class carries on with the search. With one, this only prepares the
// bitmaps and shows the window; the search itself waits for runAnalysis.
void CqvHolderBasedFrameFindingController::startFrameFinding()
{
    if (!m_analyseWindow) {
        CqvBaseFrameFindingController::startFrameFinding();
        return;
    }
    resetResults();
    initSearchState();
    // The choice has to be read before the bitmaps are prepared, because prepareAnalysisBitmaps
    // ends in fillQueue, which filters by it.
    m_analysisPosition = m_analyseWindow->selectedHolderPosition();
    prepareAnalysisBitmaps();
    m_analyseWindow->updateResolution();
    // The window's present geometry is the starting value and stays in force when there is no
    // preview to look up a stored one.
    QRect geometry = m_analyseWindow->geometry();
    if (m_previewUI)
        frameFindingLink().storedGeometry(m_previewUI, QStringLiteral("HBFFAnalyzeWindow"), geometry);
    m_analyseWindow->restoreGeometryAndState(geometry);
    m_analyseWindow->show();
    closeProgressDialog();
}

void CqvHolderBasedFrameFindingController::runAnalysis()
{
    // one run at a time: the window disables its run controls meanwhile
    if (m_analysisSetupRunning || getRunningFinders() > 0) return;
    // A cancel request left from before would otherwise stop the new finders early.
    m_cancelRequested = false;
    showProgressDialog(false);
    m_analysisPosition = m_analyseWindow ? m_analyseWindow->selectedHolderPosition() : -1;
    // Set before the thread starts: it turns away a second run, and it tells analyseWindowClosed
    // to leave the ending to slotAnalysisBitmapSetupComplete.
    m_analysisSetupRunning = true;
    auto* setup = new CqvHolderBasedFrameFindingSetupThread(this, 0, nullptr);
    connect(setup, &CqvHolderBasedFrameFindingSetupThread::signalBitmapSetupComplete, this,
        &CqvHolderBasedFrameFindingController::slotAnalysisBitmapSetupComplete, Qt::QueuedConnection);
    connect(setup, &QThread::finished, setup, &QObject::deleteLater);
    setup->start();
}

void CqvHolderBasedFrameFindingController::slotAnalysisBitmapSetupComplete()
{
    m_analysisSetupRunning = false;
    // the window closed while the bitmaps were prepared
    if (!m_analyseWindow) {
        // With the window gone this takes the final path, which signals the end and deletes the
        // controller.
        finishFrameFinding();
        return;
    }
    setProgressText(QCoreApplication::translate(
        "CqvBaseFrameFindingController", "Finding frames ...", "Label in dialog that shows frame finding animated gif"));
    // the label is set here, on the window's thread, rather than on the set-up thread
    m_analyseWindow->updateResolution();
    startFrameFindingWithAnalysis();
}

void CqvHolderBasedFrameFindingController::analyseWindowClosed(const QRect& geometry)
{
    if (m_previewUI)
        frameFindingLink().storeGeometry(m_previewUI, QStringLiteral("HBFFAnalyzeWindow"), geometry);
    // From here on finishFrameFinding no longer ends just a run but the whole search, so the
    // pointer must be cleared before any call to it below.
    m_analyseWindow = nullptr;
    m_algorithmSettings->setAnalyseWindow(nullptr);
    if (m_analysisSetupRunning) return; // finishes when the set-up thread reports
    bool idle;
    {
        // Once the queue is empty, a finder that still reports cannot start a successor, so the
        // count can only fall.
        QMutexLocker lock(&m_queueMutex);
        m_queue.clear();
        idle = getRunningFinders() == 0;
    }
    if (idle) {
        finishFrameFinding();
        return;
    }
    // the running finders stop early and still report; the last one finishes
    m_cancelRequested = true;
}

// Extends the base preparation by the grey image of the whole prescan, the holder areas and the
// queue. When the base fails, areas and queue stay untouched.
bool CqvHolderBasedFrameFindingController::prepareAnalysisBitmaps()
{
    if (!CqvBaseFrameFindingController::prepareAnalysisBitmaps()) return false;
    // The prescan copy is converted only while its grey image is still empty, so a later run
    // reuses it.
    if (m_fullPrescanCopy && m_prescanCopyImage.pixels.empty()) {
        convertToAnalysisGrey(m_fullPrescanCopy);
        fillAnalysisImage(m_fullPrescanCopy.get(), m_prescanCopyImage);
    }
    // The areas come first because fillQueue copies from them, including any correction by the
    // reference points.
    prepareHolderAreas();
    fillQueue();
    return true;
}

void CqvHolderBasedFrameFindingController::prepareHolderAreas()
{
    if (!m_filmHolder) return;
    m_filmHolder->clearReferenceResults();
    // The nominal frames are the fallback; they are replaced further down only if the reference
    // points turn out valid.
    m_holderAreas = m_filmHolder->frames();
    const bool holderAction = m_action == eqvActionSlide || m_action == eqvActionFilmStrip
        || m_action == eqvActionSlide6cm || m_action == eqvActionDia4x5;
    // Other actions, or a switched-off search, keep the nominal frames and raise no placement
    // warning.
    if (!m_algorithmSettings->isRefPointSearchActive || !holderAction) return;
    qvDebug("Frame finding: serching for reference points");
    m_referenceMessage.clear();
    // the marks of a zoomed view are searched on the whole prescan
    const SqvAnalysisImage& grey = m_prescanCopyImage.pixels.empty() ? m_analysisImage : m_prescanCopyImage;
    // An empty image is passed as a null pointer with its sizes, since there is no first pixel to
    // point to.
    const SqvGreyImageSource image {grey.pixels.empty() ? nullptr : grey.pixels.data(), grey.width, grey.height};
    const CqvBitmapBase* bitmap = m_fullPrescanCopy ? m_fullPrescanCopy.get() : m_analysisBitmap.get();
    // 72 dpi holds only when there is neither a prescan copy nor a bitmap to analyse.
    CqvPointD resolution(72, 72);
    if (const CqvBitmapBase* source = m_fullPrescanCopy ? m_fullPrescanCopy.get() : m_bitmapToAnalyse.get())
        resolution = CqvPointD(source->getResolutionX(), source->getResolutionY());
    // The check also fills the message that raisePlacementWarning relies on; an empty message
    // means no warning.
    m_filmHolder->checkPlacement(bitmap, image, resolution, &m_referenceMessage, m_algorithmSettings->refPointToleranceValue);
    if (m_filmHolder->referencePointsValid(-1)) m_holderAreas = m_filmHolder->correctedFrames();
    raisePlacementWarning();
}

void CqvHolderBasedFrameFindingController::raisePlacementWarning()
{
    // a raw image file cannot be rescanned, so there is nothing the user could adjust
    if (NqvSystem::isImageFileMode() || m_analysisMode || m_referenceMessage.isEmpty()) return;
    const QString prescanFile = CqvSingleton<CqvFilterOptions>::instance().getPreviewFilePath(false) + ".psd";
    // A bare ".psd" means that no preview path is set; this counts as a prescan done, so the user
    // is not asked for one.
    const bool prescanDone = prescanFile == ".psd" || QFileInfo::exists(prescanFile);
    const CqvPreviewArea* area = m_previewUI ? frameFindingLink().previewArea(m_previewUI) : nullptr;
    const bool zoomed = area && frameFindingLink().isZoomed(area, 0.0);
    QString head, detail;
    bool withPrescanOption = false;
    if (prescanDone) {
        // In a zoomed view the misplaced holder is passed over silently. The offer of a prescan in
        // the other branch is made regardless of the zoom.
        if (zoomed) return;
        head = tr("A holder is not properly placed in position on the flatbed. Please adjust.") + "\n"
            + tr("Please assure a properly placed holder to improve the Auto Frame Detection results.");
        detail = m_referenceMessage;
    } else {
        head = tr("Frame finding requires a prescan. Please use frame finding after a prescan.");
        detail = tr("Should Velmora do an automatic prescan now?");
        withPrescanOption = true;
    }
    emit signalRaiseWarningMessage(tr("Warning"), head, detail, withPrescanOption);
}

void CqvHolderBasedFrameFindingController::fillQueue()
{
    // the window's choice, taken on the window's thread before the run (-1 without a window)
    const int k = m_analysisPosition;
    QMutexLocker lock(&m_queueMutex);
    m_queue.clear();
    // With a choice k only that area is queued, and a k beyond the list leaves the queue empty.
    // Without one all areas are queued in holder order, which launchFinder relies on when it
    // numbers them.
    for (int i = 0; i < m_holderAreas.size(); ++i) {
        if (k >= 0 && i != k) continue;
        m_queue.append(m_holderAreas[i]);
        // launchFinder counts up before it uses the number: for k = 3 the counter is set to 2, and
        // the finder gets position 3.
        if (i == k) {
            // the one position searched keeps its number
            m_lastPosition = k - 1;
            break;
        }
    }
}

void CqvHolderBasedFrameFindingController::resetResults()
{
    CqvBaseFrameFindingController::resetResults();
    QMutexLocker lock(&m_counterMutex);
    m_runningFinders = 0;
    // The first position taken from the queue then becomes number 0.
    m_lastPosition = -1;
    m_results.clear();
}

// Checks that there is something to search, then fills the pool. Each later finder is started by
// the report of an earlier one in slotAllFrameFinderFinished.
void CqvHolderBasedFrameFindingController::runFrameFinding()
{
    bool empty;
    {
        // The lock ends before the visible area is checked, since that may show a message, and
        // before finishFrameFinding.
        QMutexLocker lock(&m_queueMutex);
        empty = m_queue.isEmpty();
    }
    // no position to search, or an area that cannot hold them: the run ends with nothing found
    if (empty || !checkVisibleArea()) {
        finishFrameFinding();
        return;
    }
    const int n = finderPoolSize(processorCountSource()());
    // More calls than positions do no harm: with 4 positions and a pool of 7 the last three find
    // the queue empty and return.
    for (int i = 0; i < n; ++i) launchNextFinder();
    // every position was without area: no finder reports, so the run ends here
    if (getRunningFinders() == 0) finishFrameFinding();
}

// The counterpart of runFrameFinding for the window. The visible area is not checked here, and the
// window is told of the start before the first finder can report.
void CqvHolderBasedFrameFindingController::startFrameFindingWithAnalysis()
{
    if (m_analyseWindow) m_analyseWindow->frameFindingStarted();
    const int n = finderPoolSize(processorCountSource()());
    for (int i = 0; i < n; ++i) launchNextAnalysingFinder();
    // no position to search: the run ends here
    if (getRunningFinders() == 0) finishFrameFinding();
}

// Returns false when the search should not start. A zoomed preview is tested for size and position
// of the frames, and the user is told what is wrong; otherwise only IT8 mode has a test of its
// own.
bool CqvHolderBasedFrameFindingController::checkVisibleArea()
{
    const CqvPreviewArea* area = m_previewUI ? frameFindingLink().previewArea(m_previewUI) : nullptr;
    const CqvFrameRectList frames = getHolderFrames();
    if (area && frameFindingLink().isZoomed(area, 0.0) && !m_analysisMode && !frames.isEmpty()
        && m_bitmapToAnalyse) {
        // The first frame stands for all in the size test and in both messages.
        const CqvFrameRectF a = orderedMm(frames.first());
        const double aw = a.right - a.left, ah = a.bottom - a.top;
        QWidget* parent = frameFindingLink().mainWidget(m_previewUI);
        const QString icon = QStringLiteral(":/QV8_items/Logos/warning.png");
        if (m_bitmapToAnalyse->getWidth() < mmToPixelsX(aw) || m_bitmapToAnalyse->getHeight() < mmToPixelsY(ah)) {
            frameFindingLink().showMessage(parent, tr("Information"),
                tr("Visible area too small!") + QString(23, ' '),
                tr("The film holder based frame finding searches on a predefined area of size (%1/%2) mm. "
                   "The size of "
                   "the currently visible area is only (%3/%4) mm and therefore can not be used.")
                        .arg(aw, 0, 'g')
                        .arg(ah, 0, 'g')
                        .arg(pixelsToMmX(m_bitmapToAnalyse->getWidth()), 0, 'f', 2)
                        .arg(pixelsToMmY(m_bitmapToAnalyse->getHeight()), 0, 'f', 2)
                    + "\n",
                icon);
            return false;
        }
        const CqvRectD visible = getAnalysisRectMm();
        for (const CqvFrameRectF& f : frames) {
            const CqvFrameRectF r = orderedMm(f);
            // One frame wholly inside the view is enough. The casts bring the view to the
            // precision of the frames: the float 0.1 is slightly larger than the double 0.1, so
            // without them a frame ending exactly on the right border could be rejected. This
            // return also skips the IT8 tests below.
            if (r.left >= float(visible.left) && r.top >= float(visible.top) && r.right <= float(visible.right)
                && r.bottom <= float(visible.bottom))
                return true;
        }
        frameFindingLink().showMessage(parent, tr("Information"),
            tr("Visible area contains no valid data!") + QString(23, ' '),
            tr("The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The "
               "currently "
               "visible area does not contain an area of this size and therefore can not be used.")
                    .arg(aw, 0, 'g')
                    .arg(ah, 0, 'g')
                + "\n",
            icon);
        return false;
    }
    if (!m_it8Mode) return true;
    // the two IT8 calibration kinds of this film scanner search the target without the tests
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const int kind = options.getIT8CalibrationMode();
    if ((kind == 1 || kind == 2) && options.getVendorAndScannerID() == kIT8TargetModel) return true;
    // Where reference points are in use, the result for part 0 decides; the brightness test is
    // only for holders without them or with the search switched off.
    if (m_algorithmSettings->isRefPointSearchActive && usesReferencePoints()) return isReferencePointSearchValid(0);
    return isTargetPresent();
}

// Decides by brightness whether something lies on the bed: one test area whose mean is at or below
// the empty threshold is enough. A holder that skips the test counts as present, one without
// coordinates as absent.
bool CqvHolderBasedFrameFindingController::isTargetPresent() const
{
    const CqvHolderCoordinates* c = m_filmHolder ? m_filmHolder->coordinates() : nullptr;
    if (c && c->skipsHolderTest()) return true;
    if (!c) return false;
    const SqvAnalysisImage& image = m_analysisImage;
    for (const CqvFrameRectF& mm : c->holderTestAreas()) {
        const CqvRect r = CqvRect(0, 0, image.width, image.height).clip(mmRectToPixelRect(mm));
        // An area outside the image proves nothing and is passed over; this also keeps the
        // division below from meeting a zero area.
        if (r.width() <= 0 || r.height() <= 0 || image.pixels.empty()) continue;
        quint64 sum = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            const uchar* row = image.pixels.data() + size_t(y) * size_t(image.width);
            for (int x = r.left; x < r.right; ++x) sum += row[x];
        }
        if (double(sum) / (double(r.width()) * r.height()) <= CqvHolderBasedFrameFinder::kEmptyThreshold) return true;
    }
    return false;
}

CqvHolderBasedFrameFinder* CqvHolderBasedFrameFindingController::createFinder(
    const CqvFrameRectF& rect, int position, int part)
{
    // The strip test comes first, so isSlideHolderType matters only for holders that are not
    // strips; whatever remains goes to the last finder. The caller takes over the new object.
    if (m_filmHolder && m_filmHolder->isFilmStrip()) {
        if (isFilmScanner()) return new CqvHolderBasedFrameFinderSingleFilmStrip(rect, this, position, part);
        return new CqvHolderBasedFrameFinderFilmStrip(rect, this, position, part);
    }
    if (isSlideHolderType()) return new CqvHolderBasedFrameFinderSlide(rect, this, position, part);
    return new CqvHolderBasedFrameFinderDia6(rect, this, position, part);
}

// Chooses like createFinder, except that film scanners get no strip finder of their own here.
CqvHolderBasedFrameFinder* CqvHolderBasedFrameFindingController::createAnalysingFinder(
    const CqvFrameRectF& rect, int position, int part)
{
    if (m_filmHolder && m_filmHolder->isFilmStrip())
        return new CqvHolderBasedAnalyseFrameFinderFilmStrip(rect, this, position, part);
    if (isSlideHolderType()) return new CqvHolderBasedAnalyseFrameFinderSlide(rect, this, position, part);
    return new CqvHolderBasedAnalyseFrameFinderDia6(rect, this, position, part);
}

void CqvHolderBasedFrameFindingController::launchNextFinder()
{
    launchFinder(false);
}

void CqvHolderBasedFrameFindingController::launchNextAnalysingFinder()
{
    launchFinder(true);
}

void CqvHolderBasedFrameFindingController::launchFinder(bool analysing)
{
    // A position without area starts no finder but keeps its number, so that the positions
    // after it keep theirs (and their parts); the next position with area is taken instead.
    CqvFrameRectF rect;
    int position = -1;
    {
        QMutexLocker lock(&m_queueMutex);
        // One lock covers taking the area and counting up, so numbers follow the queue. If the
        // second of three areas is empty, the second call passes over number 1 and returns the
        // third area as number 2.
        while (!m_queue.isEmpty()) {
            rect = orderedMm(m_queue.takeFirst());
            position = ++m_lastPosition;
            if (rect.right - rect.left > 0 && rect.bottom - rect.top > 0) break;
            // Needed when the queue ends on an empty area: the loop then stops with -1 and no
            // finder is started.
            position = -1;
        }
    }
    if (position < 0) return;
    const int part = m_filmHolder ? m_filmHolder->partOfFrame(position) : 0;
    CqvHolderBasedFrameFinder* finder
        = analysing ? createAnalysingFinder(rect, position, part) : createFinder(rect, position, part);
    {
        // Counted before the thread starts. Otherwise a quick finder could report first, and the
        // callers, which read the counter right after launching, could take the run for finished.
        QMutexLocker lock(&m_counterMutex);
        ++m_runningFinders;
    }
    auto* thread = new QThread();
    // Qt moves only objects without a parent, so the finder must not have one. From here on its
    // slots run on the new thread.
    finder->moveToThread(thread);
    connect(thread, &QThread::started, finder, &CqvBaseFrameFinder::slotStartFrameFinding);
    // The finder lives on another thread than the controller, so Qt queues this call, and the
    // reports are handled one after another on the controller's thread.
    connect(finder, &CqvHolderBasedFrameFinder::signalFrameFindingSuccess, this,
        &CqvHolderBasedFrameFindingController::slotAllFrameFinderFinished);
    // An analysing finder is read by the window after it reported: the controller deletes it
    // then and ends its thread, so that the deletion still runs on that thread.
    if (!analysing) {
        // An ordinary finder has handed over its rectangles by value in the signal, so it can go
        // as soon as it has finished. Qt still carries out its deferred deletion when the thread
        // ends.
        connect(finder, &CqvBaseFrameFinder::signalFrameFindingFinished, thread, &QThread::quit);
        connect(finder, &CqvBaseFrameFinder::signalFrameFindingFinished, finder, &QObject::deleteLater);
    }
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

// Takes the report of one finder, starts the next and ends the run after the last. In analysis
// mode the window gets the finder itself and m_results stays empty.
void CqvHolderBasedFrameFindingController::slotAllFrameFinderFinished(
    int holderPositionNumber, QVector<CqvRotatedRectD> detectedRects)
{
    {
        QMutexLocker lock(&m_counterMutex);
        if (m_analysisMode) {
            // the window takes what the finder found; the finder goes with its thread
            auto* finder = qobject_cast<CqvHolderBasedFrameFinder*>(sender());
            if (finder && m_analyseWindow) m_analyseWindow->addFinderResult(finder);
            if (finder) {
                QThread* thread = finder->thread();
                // The deletion is posted before the thread is told to quit, so it is still carried
                // out there.
                finder->deleteLater();
                if (thread != QThread::currentThread()) thread->quit();
            }
        } else {
            m_results.append(qMakePair(holderPositionNumber, detectedRects));
        }
        --m_runningFinders;
    }
    // Emitted after the lock is released, because a receiver that calls getRunningFinders would
    // otherwise block on the same mutex.
    emit signalOneFrameFinderFinished();
    // The successor is started before the test for the end. In the other order the counter could
    // read 0 although positions were still waiting.
    if (m_analysisMode)
        launchNextAnalysingFinder();
    else
        launchNextFinder();
    QMutexLocker lock(&m_queueMutex);
    bool done;
    {
        QMutexLocker counter(&m_counterMutex);
        done = m_runningFinders == 0;
    }
    // finishFrameFinding runs with m_queueMutex held here, so nothing it calls directly may lock
    // that mutex again, as getQueuedPositions does.
    if (m_queue.isEmpty() && done) finishFrameFinding();
}

void CqvHolderBasedFrameFindingController::finishFrameFinding()
{
    if (m_analyseWindow) {
        // the run of the window ends; the controller stays for the next one
        resetSearchState();
        closeProgressDialog();
        m_analyseWindow->frameFindingFinished();
        return;
    }
    // Several paths lead here, so the flag makes sure that results and the final signal go out
    // only once.
    if (m_finished) return;
    m_finished = true;
    QList<QPair<int, QVector<CqvRotatedRectD>>> results;
    {
        QMutexLocker lock(&m_counterMutex);
        results = m_results;
    }
    // Finders report in the order they finish. Reports for positions 2, 0, 1 are put back to 0, 1,
    // 2, so the frames come out in holder order whatever the thread timing.
    std::stable_sort(results.begin(), results.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QVector<CqvRotatedRectD> rects;
    for (const auto& r : qAsConst(results)) rects += r.second;
    // IT8 results leave through a signal of their own and do not pass through deliverResults.
    if (m_it8Mode) {
        for (int i = 0; i < rects.size(); ++i) {
            const CqvRectD b = rects[i].rect();
            qvDebug(QString("Found rect %1 ").arg(i + 1) + QString("%1 %2 %3 %4").arg(b.left).arg(b.top).arg(b.right).arg(b.bottom));
        }
        emit signalIT8FrameFindingFinished(rects);
    } else {
        deliverResults(rects);
    }
    resetSearchState();
    emit signalFrameFindingFinished();
    // Deferred deletion is required: the caller may still hold a lock on a mutex of this object,
    // and receivers of the signal may still be returning.
    deleteLater();
}

CqvSizeT<double> CqvHolderBasedFrameFindingController::getReferenceMarkSize() const
{
    return m_filmHolder ? m_filmHolder->referenceMarkSize() : CqvSizeT<double>();
}

// The nominal frames, even after a successful reference search; getCorrectedFrames gives the
// shifted ones.
CqvFrameRectList CqvHolderBasedFrameFindingController::getHolderFrames() const
{
    return m_filmHolder ? m_filmHolder->frames() : CqvFrameRectList();
}

CqvFrameRectList CqvHolderBasedFrameFindingController::getCorrectedFrames() const
{
    return m_filmHolder ? m_filmHolder->correctedFrames() : CqvFrameRectList();
}

int CqvHolderBasedFrameFindingController::getPartCount() const
{
    return m_filmHolder && m_filmHolder->coordinates() ? m_filmHolder->coordinates()->partCount() : 0;
}

bool CqvHolderBasedFrameFindingController::usesReferencePoints() const
{
    return m_filmHolder && m_filmHolder->usesReferencePoints();
}

bool CqvHolderBasedFrameFindingController::isReferencePointSearchValid(int part) const
{
    return m_filmHolder && m_filmHolder->referencePointsValid(part);
}

// Hands out a copy made under the lock, so the caller sees the queue of one moment, and later
// changes do not reach it.
QList<CqvFrameRectF> CqvHolderBasedFrameFindingController::getQueuedPositions() const
{
    QMutexLocker lock(&m_queueMutex);
    return m_queue;
}

// Locks m_counterMutex itself and must not be called while that mutex is held; QMutex is not
// recursive.
int CqvHolderBasedFrameFindingController::getRunningFinders() const
{
    QMutexLocker lock(&m_counterMutex);
    return m_runningFinders;
}

CqvFrameRectF CqvHolderBasedFrameFindingController::getReferenceSearchArea(int part) const
{
    return m_filmHolder ? m_filmHolder->referenceSearchArea(part) : CqvFrameRectF();
}

QPoint CqvHolderBasedFrameFindingController::getReferenceOffset(int part) const
{
    return m_filmHolder ? m_filmHolder->referenceOffset(part) : QPoint();
}

// The factor from pixels of the prescan copy to pixels of the analysed bitmap: 75 dpi and 300 dpi
// give 4. It is 1 when either bitmap or resolution is missing. The horizontal resolution serves
// both axes.
double CqvHolderBasedFrameFindingController::referenceScale() const
{
    if (!m_fullPrescanCopy || !m_analysisBitmap) return 1.0;
    const double copy = m_fullPrescanCopy->getResolutionX(), analysed = m_analysisBitmap->getResolutionX();
    return copy > 0 && analysed > 0 && copy != analysed ? analysed / copy : 1.0;
}

QList<QPoint> CqvHolderBasedFrameFindingController::getFoundReferencePoints(int part) const
{
    QList<QPoint> points = m_filmHolder ? m_filmHolder->foundReferencePoints(part) : QList<QPoint>();
    const double s = referenceScale();
    // Rounded to whole pixels: with a factor of 1.5 the point 11/20 becomes 17/30. Only the local
    // list is changed, not the holder's points.
    if (s != 1.0)
        for (QPoint& p : points) p = QPoint(int(std::lround(p.x() * s)), int(std::lround(p.y() * s)));
    return points;
}

// Besides a record with an area, the mask must hold exactly one byte per pixel.
// getReferenceSearchImage depends on this when it indexes the mask.
bool CqvHolderBasedFrameFindingController::hasReferenceSearchData(int part) const
{
    const CqvReferenceSearchRecord* r = m_filmHolder ? m_filmHolder->referenceSearchRecord(part) : nullptr;
    return r && r->width() > 0 && r->height() > 0 && r->mask.size() == size_t(r->width()) * size_t(r->height());
}

QImage CqvHolderBasedFrameFindingController::getReferenceSearchImage(int part) const
{
    if (!hasReferenceSearchData(part)) return QImage();
    // The check above has proved the record to exist, so the pointer can be dereferenced.
    const CqvReferenceSearchRecord& r = *m_filmHolder->referenceSearchRecord(part);
    QImage image(r.width(), r.height(), QImage::Format_Grayscale8);
    if (image.isNull()) return QImage();
    // the mask holds 0 and 1; shown as black and white
    for (int y = 0; y < r.height(); ++y) {
        // The mask is packed without gaps, while QImage pads each line to a multiple of 4 bytes (a
        // width of 5 takes 8), so the lines have to be copied one by one.
        const uchar* in = r.mask.data() + size_t(y) * size_t(r.width());
        uchar* out = image.scanLine(y);
        for (int x = 0; x < r.width(); ++x) out[x] = in[x] ? 255 : 0;
    }
    const double s = referenceScale();
    if (s == 1.0) return image;
    // Scaled to the analysed bitmap so that it matches the points of getFoundReferencePoints; the
    // lower limit of 1 keeps a very small mask from vanishing.
    return image.scaled(std::max(1, int(std::lround(r.width() * s))), std::max(1, int(std::lround(r.height() * s))));
}

// 0 stands for a missing holder or missing coordinates.
int CqvHolderBasedFrameFindingController::getReferencePointKind() const
{
    return m_filmHolder && m_filmHolder->coordinates() ? m_filmHolder->coordinates()->referencePointKind() : 0;
}

bool CqvHolderBasedFrameFindingController::getExtendedFlag() const
{
    return m_filmHolder && m_filmHolder->coordinates() && m_filmHolder->coordinates()->extendedFlag();
}

bool CqvHolderBasedFrameFindingController::isAnalysisGammaActive() const
{
    return m_algorithmSettings->isGammaActive;
}
