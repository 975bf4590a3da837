/*
 * Turns a find-frames command into a film holder and a search controller working on it, and puts
 * the frames that come back into the preview. A command replaces mFilmHolder first and then calls
 * startFrameFinding, which picks the holder-based or the free controller by that holder and
 * connects its signals to the window. Found frames return through slotAllFrameFinderFinished; a
 * calibration search answers the preview manager instead. The document feeder's search stands
 * apart: its controller lives on the stack and its one rectangle is returned directly.
 */
#include "Window/qvPreviewUIFrameFinding.h"

#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUISingleArchive.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIToolBars.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Dialog/qvGuiHelpers.h"
#include "Image/qvRotatedRectD.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Window/qvPreviewManager.h"
#include "Scan/qvADFFrameFindingController.h"
#include "Scan/qvFilmHolder.h"
#include "Scan/qvFreeFrameFindingController.h"
#include "Scan/qvHolderBasedFrameFindingController.h"
#include "Scan/qvProcessAndFilterListFactory.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRectF>
#include <QtWidgets/QAction>

namespace {
CqvFilterOptions& ffOptions()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// The model whose slide holder is placed by the preview in image-file mode.
constexpr int kScannerWithShownAreaHolder = 1712936;
} // namespace

CqvPreviewUIFrameFinding::CqvPreviewUIFrameFinding(CqvPreviewUI& window) : mWindow(window) { }

CqvPreviewUIFrameFinding::~CqvPreviewUIFrameFinding() = default;

// ---- the film holder and the controllers ----

int CqvPreviewUIFrameFinding::frameFindingScannerId() const
{
    return NqvSystem::isImageFileMode() ? ffOptions().getVendorAndScannerID_Import()
                                        : ffOptions().getVendorAndScannerID();
}

bool CqvPreviewUIFrameFinding::isFrameFindingPrescanForHolder() const
{
    // Transparency mode decides alone, before the prescan is looked at, so the answer is true even
    // while there is no preview area.
    if (ffOptions().isTransparencyScanMode()) return true;
    // the raw-scan mark the program's own maker note leaves in the prescan's header
    const CqvPreviewArea* area = mWindow.getPreviewArea();
    return area && area->getScannerHelper().getScannerHead().isRawScanFromMakerNote();
}

void CqvPreviewUIFrameFinding::giveShownAreaToHolder(CqvHolderCoordinates* coordinates, bool imageFileModel) const
{
    const CqvPreviewArea* area = mWindow.getPreviewArea();
    // Null coordinates are accepted, so callers may pass on what holder->coordinates() gives
    // without a check of their own.
    if (!coordinates || !area) return;
    // One of the two conditions is enough: imageFileModel forces the placement even on coordinates
    // that do not ask for it.
    if (!coordinates->needsPreviewArea() && !imageFileModel) return;
    const CqvRectD shown = area->zoom().getVisibleAreaInches();
    // Built from two corners, because QRectF would take four numbers as x, y, width and height. A
    // shown area from (1.0, 0.5) to (3.0, 2.5) becomes 2.0 x 2.0 inches.
    coordinates->adjustToPreviewArea(QRectF(QPointF(shown.left, shown.top), QPointF(shown.right, shown.bottom)));
}

// The capabilities are those of the window's current scanner, whichever scannerId is passed. A
// multiImageType of 0 or 1 gives false for the flag, 2 and above give true.
CqvFilmHolder* CqvPreviewUIFrameFinding::makeScannerFilmHolder(int scannerId, int scanMode) const
{
    const SqvScannerCaps& caps = mWindow.operationState().getScannerCaps();
    return new CqvFilmHolder(scannerId, caps.multiImageType > 1, caps.holderKind, scanMode);
}

void CqvPreviewUIFrameFinding::setFilmHolder(CqvFilmHolder* holder)
{
    // The holder must be a fresh object: resetting to the pointer already held would give it a
    // second, independent owner. Raw pointers taken earlier from getFilmHolder() must not be used
    // after this.
    mFilmHolder.reset(holder);
}

bool CqvPreviewUIFrameFinding::startFrameFinding(int holderKind)
{
    CqvPreviewArea* area = mWindow.getPreviewArea();
    // An archive run only wants the holder prepared; it finds the frames itself.
    if (mWindow.singleArchive().isActivatingForSAC() || !mFilmHolder || !area || !area->getFrontFrame())
        return false;
    // A holderless search would put its frames into the preview, not answer the calibration.
    const bool forCalibration = isIT8FrameFinding();
    // Checked before a controller exists, so a refused calibration search leaves nothing to undo
    // and the manager learns of it by the false.
    if (forCalibration && !mFilmHolder->isHolderBased()) return false;
    const int scannerId = frameFindingScannerId();
    qvDebug(QStringLiteral("Frame finding: holder kind %1, %2 search")
                .arg(holderKind)
                .arg(mFilmHolder->isHolderBased() ? QStringLiteral("holder-based") : QStringLiteral("free")));
    CqvBaseFrameFindingController* controller = nullptr;
    // Only the holder-based controller gets holderKind; the free one works from the sizes and
    // flags in the holder, which is why startFreeSearch can pass 0.
    if (mFilmHolder->isHolderBased())
        controller = new CqvHolderBasedFrameFindingController(&mWindow, mFilmHolder.get(), holderKind, scannerId);
    else
        controller = new CqvFreeFrameFindingController(&mWindow, mFilmHolder.get(), scannerId);
    // the controller starts its search from the event loop: these are in place before it
    connect(&mWindow, &CqvPreviewUI::signalCancelIFF, controller, &CqvBaseFrameFindingController::slotBreakSearching);
    connect(controller, &CqvBaseFrameFindingController::signalBitmapSetupComplete, &mWindow,
        &CqvPreviewUI::signalIFFBitmapSetupComplete);
    connect(controller, &CqvBaseFrameFindingController::signalOneFrameFinderFinished, &mWindow,
        &CqvPreviewUI::signalOneFrameFinderFinished);
    // The cast gives null for the free controller, so neither connection is made for it. A
    // calibration run is connected to the manager only, an ordinary holder run to the warning box
    // only. Queued delivery lets the slot run from the event loop, so a modal box does not hold
    // the controller inside its emit.
    if (auto* holderBased = qobject_cast<CqvHolderBasedFrameFindingController*>(controller)) {
        if (holderBased->isIT8Mode())
            connect(holderBased, &CqvHolderBasedFrameFindingController::signalIT8FrameFindingFinished,
                mWindow.getPreviewManager(), &CqvPreviewManager::slotIT8FrameFindingFinished, Qt::QueuedConnection);
        else
            connect(holderBased, &CqvHolderBasedFrameFindingController::signalRaiseWarningMessage, this,
                &CqvPreviewUIFrameFinding::slotRaiseFFWarningMessage, Qt::QueuedConnection);
    }
    // True means that a controller was made and connected, not that frames were found.
    return true;
}

// ---- the ten commands ----

void CqvPreviewUIFrameFinding::startFreeSearch(const char* logLine, int frameWidth, int frameHeight, int imageWidth,
    int imageHeight, bool mountedSlides, bool filmStrip)
{
    qvDebug("%s", logLine);
    // The holder has to be set before the start, which reads mFilmHolder. If the start is refused,
    // for instance without a front frame, the new holder still replaces the old one.
    setFilmHolder(new CqvFilmHolder(
        CqvSizeT<int>(frameWidth, frameHeight), CqvSizeT<int>(imageWidth, imageHeight), mountedSlides, filmStrip));
    startFrameFinding(0);
}

// Makes the holder for the scanner, completes it with shown area and type, and only then hands it
// to setFilmHolder and starts. The holder stays set when the start returns false; an archive run
// depends on that.
bool CqvPreviewUIFrameFinding::startHolderSearch(const char* logLine, int holderType, int holderKind)
{
    qvDebug("%s", logLine);
    const bool slideHolder = holderKind == 1;
    const CqvScanFrame* frame = mWindow.getFrontFrame();
    // The front frame supplies the scanner id, so it is required except for the slide holder in
    // image-file mode, where the import setting supplies it. startFrameFinding still asks the area
    // for a front frame, so without one that case prepares the holder but starts no search.
    if (!frame && !(slideHolder && NqvSystem::isImageFileMode())) return false;
    const int scannerId
        = slideHolder && NqvSystem::isImageFileMode() ? ffOptions().getVendorAndScannerID_Import() : frame->getScanFrameInfo().getScannerID();
    auto* holder = makeScannerFilmHolder(scannerId, 0);
    // Only kind 1 gets the shown area here. The null check must stay, since the second argument
    // calls scannerId() on the coordinates.
    if (slideHolder && holder->coordinates())
        giveShownAreaToHolder(holder->coordinates(),
            NqvSystem::isImageFileMode() && holder->coordinates()->scannerId() == kScannerWithShownAreaHolder);
    holder->setHolderType(holderType);
    setFilmHolder(holder);
    const bool started = startFrameFinding(holderKind);
    // The result is kept in a variable because the focus preset is applied whether or not a search
    // started. The button is updated after the area, so that it follows the preset.
    if (ffOptions().getUseHolderFocusPreset()) {
        if (CqvPreviewArea* area = mWindow.getPreviewArea()) area->applyHolderFocusPreset();
        mWindow.toolBars().updateFocusButton();
    }
    return started;
}

void CqvPreviewUIFrameFinding::slotFindAllFrames()
{
    startFreeSearch("Triggered frame finding action: free search for all frames", 0, 0, 0, 0, false, false);
}

void CqvPreviewUIFrameFinding::slotFindFramesSlide()
{
    // The 50 x 50 mount around a 35 x 23 window leaves 15 mm of the width and 27 mm of the height
    // to the mount.
    startFreeSearch("Triggered frame finding action: free search for slide 35x23", 50, 50, 35, 23, true, false);
}

void CqvPreviewUIFrameFinding::slotFindFramesFilmstrip()
{
    // Picture and window have the same 36 x 24 size, so no mount is left between them.
    startFreeSearch("Triggered frame finding action: free search for filmstrip", 36, 24, 36, 24, false, true);
}

void CqvPreviewUIFrameFinding::slotFindFramesSlide6x45()
{
    startFreeSearch("Triggered frame finding action: free search for slide 6x45", 56, 42, 0, 0, false, false);
}

void CqvPreviewUIFrameFinding::slotFindFramesSlide6x6()
{
    startFreeSearch("Triggered frame finding action: free search for slide 6x6", 56, 56, 0, 0, false, false);
}

void CqvPreviewUIFrameFinding::slotFindFramesSlide6x7()
{
    startFreeSearch("Triggered frame finding action: free search for slide 6x7", 56, 69, 0, 0, false, false);
}

void CqvPreviewUIFrameFinding::slotFindFramesSlideHolder()
{
    // The two numbers are separate scales: the first goes to setHolderType, the second to the
    // controller. The four holder commands pair them as 0 with 1, 1 with 3, 2 with 7 and 3 with
    // 12.
    startHolderSearch("Triggered frame finding action: holder based slide", 0, 1);
}

void CqvPreviewUIFrameFinding::slotFindFramesFilmstripHolder()
{
    startHolderSearch("Triggered frame finding action: holder based film strip", 1, 3);
}

void CqvPreviewUIFrameFinding::slotFindFramesSlide6cmHolder()
{
    startHolderSearch("Triggered frame finding action: holder based slide 6 cm", 2, 7);
}

void CqvPreviewUIFrameFinding::slotFindFramesDia4x5iHolder()
{
    startHolderSearch("Triggered frame finding action: holder based dia 4x5", 3, 12);
}

// ---- the preview manager's entries ----

bool CqvPreviewUIFrameFinding::isIT8FrameFinding() const
{
    const CqvPreviewManager* manager = mWindow.getPreviewManager();
    return manager && manager->isIT8FrameFinding();
}

// The manager must already report its calibration search when this is called, because
// startFrameFinding asks it. Otherwise this runs as an ordinary search that makes frames.
bool CqvPreviewUIFrameFinding::startHolderFrameFinding()
{
    return startHolderSearch("Triggered frame finding action: calibration target in the slide holder", 0,
        CqvHolderBasedFrameFindingController::eqvActionSlide);
}

bool CqvPreviewUIFrameFinding::startSlideFrameFinding()
{
    return startHolderSearch("Triggered frame finding action: calibration target in the 6 cm holder", 2,
        CqvHolderBasedFrameFindingController::eqvActionSlide6cm);
}

void CqvPreviewUIFrameFinding::prepareFrameFindingAfterPrescan()
{
    qvDebug("Triggered frame finding action: after prescan");
    // The two slots set their own holder and start at once. A holderKind of 3 chooses the film
    // strip, every other value the mounted slide.
    if (!CqvFilmHolder::isFilmScannerId()) {
        if (mWindow.operationState().getScannerCaps().holderKind == 3)
            slotFindFramesFilmstrip();
        else
            slotFindFramesSlide();
        return;
    }
    // Held by a unique_ptr so that the early return below deletes it and leaves the previous
    // mFilmHolder in place.
    std::unique_ptr<CqvFilmHolder> holder(makeScannerFilmHolder(mWindow.operationState().getCapabilities().scannerId, 0));
    if (!isFrameFindingPrescanForHolder() || !holder->coordinates()) return;
    giveShownAreaToHolder(holder->coordinates(), false);
    // Asked after the shown area was given, so that the answer comes from coordinates already
    // placed.
    holder->setHolderType(holder->coordinates()->hasFramesOfType1() ? 1 : 0);
    setFilmHolder(holder.release());
}

CqvRotatedRectD CqvPreviewUIFrameFinding::findFrameForDocumentFeeder()
{
    qvDebug("Triggered frame finding action: adf");
    CqvFilmHolder* holder = nullptr;
    if (CqvFilmHolder::isFilmScannerId()) {
        holder = makeScannerFilmHolder(mWindow.operationState().getCapabilities().scannerId, 0);
        // Unlike after a prescan, a holder without coordinates is still used; it just keeps the
        // type it was made with.
        if (isFrameFindingPrescanForHolder() && holder->coordinates()) {
            giveShownAreaToHolder(holder->coordinates(), false);
            holder->setHolderType(holder->coordinates()->hasFramesOfType1() ? 1 : 0);
        }
    } else {
        holder = new CqvFilmHolder(CqvSizeT<int>(50, 50), CqvSizeT<int>(0, 0), true, false);
    }
    setFilmHolder(holder);
    // The controller is local, so its search has to be complete when startFrameFinding() returns:
    // the result is read on the next line and the controller ends with this method. The holder
    // stays in mFilmHolder.
    CqvADFFrameFindingController controller(&mWindow, mFilmHolder.get(), mWindow.operationState().getCapabilities().scannerId);
    controller.startFrameFinding();
    return controller.getResult();
}

// Works on temporary coordinates, so asking does not disturb the holder of the last command.
bool CqvPreviewUIFrameFinding::canFindFramesInSlideHolder()
{
    if (!isFrameFindingPrescanForHolder()) return false;
    std::unique_ptr<CqvHolderCoordinates> coordinates(createHolderCoordinates());
    if (!coordinates) return false;
    giveShownAreaToHolder(coordinates.get(), false);
    return coordinates->hasFramesOfType0();
}

CqvHolderCoordinates* CqvPreviewUIFrameFinding::createHolderCoordinates()
{
    if (!mWindow.getPreviewArea() || !mWindow.getFrontFrame()) return nullptr;
    std::unique_ptr<CqvFilmHolder> holder(makeScannerFilmHolder(frameFindingScannerId(), ffOptions().getEffectiveScanMode()));
    // Taking the coordinates out lets them outlive the temporary holder, which is deleted on
    // return. The result can be null, and callers have to check it.
    return holder->takeCoordinates();
}

// ---- the two ends of a run ----

void CqvPreviewUIFrameFinding::slotAllFrameFinderFinished(QVector<CqvRotatedRectD> rects, CqvScanFrame* templateFrame, bool first)
{
    // This signal and the one at the end are emitted on every path, also with 0 rectangles or no
    // template, so a listener waiting for the end of a run is not left hanging.
    emit mWindow.signalIFFFinished(rects.size());
    CqvPreviewArea* area = mWindow.getPreviewArea();
    if (!templateFrame) {
        qvDebug("CqvPreviewUI::slotAllFrameFinderFinished: no scanframe template available; no frames were created!");
    } else if (area) {
        // The new frames replace those of the part searched, the shown one; the rest stay.
        if (first && !rects.isEmpty()) {
            // Cleared on the first delivery only: with 4 rectangles and then 2 more, the second
            // call adds to the first and 6 frames result. An empty first delivery leaves the old
            // frames alone.
            area->deleteScanFramesInVisibleArea();
            QCoreApplication::processEvents();
        }
        area->createScanFramesFromFrameFinding(new QVector<CqvRotatedRectD>(rects), templateFrame);
    }
    emit mWindow.signalIFFScanFrameCreationFinished();
}

void CqvPreviewUIFrameFinding::slotRaiseFFWarningMessage(
    QString messageType, QString messageHead, QString messageDetail, bool withPrescanOption)
{
    QWidget* parent = mWindow.getDialogParent();
    if (withPrescanOption) {
        // "No" ends here without a further message. The trigger takes the same way as the user's
        // click, so a disabled prescan action ignores it.
        if (showQuestionBox(parent, messageType, messageHead, messageDetail, CqvPreviewUI::tr("Yes"),
                CqvPreviewUI::tr("No"), QString()))
            mWindow.ui().actionPrescanStart->trigger();
        return;
    }
    showMessageBox(parent, messageType, messageHead, messageDetail, QStringLiteral(":/QV8_items/Logos/warning.png"));
}

// The find-frames entries of the window's action wiring reach the commands by the window's slots.
void CqvPreviewUI::slotFindAllFrames() { mFrameFinding->slotFindAllFrames(); }
void CqvPreviewUI::slotFindFramesSlide() { mFrameFinding->slotFindFramesSlide(); }
void CqvPreviewUI::slotFindFramesFilmstrip() { mFrameFinding->slotFindFramesFilmstrip(); }
void CqvPreviewUI::slotFindFramesSlide6x45() { mFrameFinding->slotFindFramesSlide6x45(); }
void CqvPreviewUI::slotFindFramesSlide6x6() { mFrameFinding->slotFindFramesSlide6x6(); }
void CqvPreviewUI::slotFindFramesSlide6x7() { mFrameFinding->slotFindFramesSlide6x7(); }
void CqvPreviewUI::slotFindFramesSlideHolder() { mFrameFinding->slotFindFramesSlideHolder(); }
void CqvPreviewUI::slotFindFramesFilmstripHolder() { mFrameFinding->slotFindFramesFilmstripHolder(); }
void CqvPreviewUI::slotFindFramesSlide6cmHolder() { mFrameFinding->slotFindFramesSlide6cmHolder(); }
void CqvPreviewUI::slotFindFramesDia4x5iHolder() { mFrameFinding->slotFindFramesDia4x5iHolder(); }
