#include "Window/qvPreviewManager.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Dialog/qvGuiHelpers.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Scanner/qvSpecialScannerThread.h"
#include "Scanner/qvScannerList.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIOperationState.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMessageBox>

#include <algorithm>
#include <cmath>
#include <memory>

// The scanner operations of the scanning window: CCD calibration, the periodic look at the
// inserted film holder, film transport and the prompt after an analog gain change. Each one
// makes a scanner object for the device, asks it one thing and drops it again.

namespace {
// The model whose CCD calibration is prompted for and whose calibration data file goes first.
constexpr int kCalibrationPromptScanner = 0x2D1388;
constexpr int kHolderCheckPeriodMs = 2000;
// The user has just closed the prompt: the holder needs a moment to come out.
constexpr int kHolderRemovalDelayMs = 1000;
constexpr int kHolderRereads = 5;

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Vendor 0x1A and four models of other vendors can have their holder swapped while we run.
bool hasSwappableHolder(int scannerId)
{
    return (scannerId >> 16) == 0x1A || scannerId == 0x2D1C55 || scannerId == kCalibrationPromptScanner
        || scannerId == 0x400B4A || scannerId == 0x400B4C;
}

bool nearlyEqual(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
}

// The holder that came back is the one we had when its kind and its thumbnails are the same.
bool isSameHolder(const SqvScannerCaps& a, const SqvScannerCaps& b)
{
    return a.holderKind == b.holderKind && a.lastThumbnail == b.lastThumbnail
        && nearlyEqual(a.thumbnailAspect, b.thumbnailAspect);
}

QString warningIcon()
{
    return QString::fromLatin1(kWarningIconPath);
}

// Next (+1) or previous (-1) film; the index moves only when the scanner got the film ready.
void transportFilm(CqvScannerBase& scanner, int step)
{
    const int index = options().getCurrentImageIndex();
    const bool ready = step > 0 ? scanner.prepareNextFilm(0) : scanner.preparePreviousFilm(0);
    if (!ready) return;
    options().setCurrentImageIndex(index + step);
    scanner.moveToFilmPosition(index + step, true);
}
} // namespace

std::unique_ptr<CqvScannerBase> CqvPreviewManager::deviceScanner() const
{
    return std::unique_ptr<CqvScannerBase>(
        CqvScannerList::instance().createScanner(mDevicePath.mid(5), false));
}

// ---- CCD calibration ----

void CqvPreviewManager::slotCalibrate()
{
    if (mScannerId == kCalibrationPromptScanner) {
        // Old calibration data would be read back in place of the new measurement.
        const QString path = QDir::toNativeSeparators(stripFilePrefix(NqvSystem::getFolderPath(0)))
            + QDir::separator() + QStringLiteral("120WhiteCaliData.raw");
        if (QFileInfo::exists(path) && !QFile::remove(path))
            showMessageBox(messageParent(), tr("Warning"),
                tr("CCD calibration: Removal of existing file 120WhiteCaliData.raw failed."),
                tr("Please remove the file ") + QLatin1Char('"') + path + QLatin1Char('"') + tr(" manually."),
                warningIcon());
    }
    auto* thread
        = new CqvSpecialScannerThread(this, mDevicePath, CqvSpecialScannerThread::kOperationCalibration);
    if (mPreviewUI)
        connect(thread, &CqvSpecialScannerThread::signalAdaptForRunningOperation, mPreviewUI,
            &CqvPreviewUI::slotAdaptForRunningOperation);
    connect(thread, &CqvSpecialScannerThread::signalCalibrationFailed, this,
        &CqvPreviewManager::slotFailedCalibration);
    // Only this model's prompt holds the holder check until the calibration is done.
    if (mScannerId == kCalibrationPromptScanner)
        connect(thread, &CqvSpecialScannerThread::signalPreventHolderCheck, this,
            &CqvPreviewManager::slotCalibrationFinished);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

void CqvPreviewManager::waitForScannerOperations()
{
    // A thread deleted with its parent while it runs would end the program.
    for (CqvSpecialScannerThread* thread :
        findChildren<CqvSpecialScannerThread*>(QString(), Qt::FindDirectChildrenOnly))
        thread->wait();
}

void CqvPreviewManager::slotFailedCalibration()
{
    showMessageBox(messageParent(), tr("Warning"), tr("Scanner calibration was not successful!"),
        tr("Please remove the film holder and rerun the calibration (\"Tools > Calibrate CCD...\")."),
        warningIcon());
}

void CqvPreviewManager::slotCalibrationFinished()
{
    mCalibrationInProgress = false;
}

// ---- holder check ----

void CqvPreviewManager::startHolderCheckTimer()
{
    if (mHolderCheckTimer || !hasSwappableHolder(mScannerId)) return;
    mHolderCheckTimer = new QTimer(this);
    connect(mHolderCheckTimer, &QTimer::timeout, this, &CqvPreviewManager::slotCheckHolderChanged);
    mHolderCheckTimer->start(kHolderCheckPeriodMs);
}

bool CqvPreviewManager::isScannerOccupied() const
{
    if (mPrescan) return true;
    if (!mPreviewUI) return false;
    // A prescan, a final scan or a calibration or overview run holds the scanner.
    return mPreviewUI->operationState().isBusy() || mPreviewUI->operationState().getProcessingState() != 0 || mPreviewUI->operationState().isScannerBlocked();
}

void CqvPreviewManager::slotCheckHolderChanged()
{
    // After a restart was asked for the window is closing; nothing may ask again.
    if (mRestart || mIntroMovie || mCalibrationInProgress || isScannerOccupied()) return;
    const SqvScannerCaps caps = readScannerCaps();
    if (caps.noOverview) return;

    if (mScannerId == kCalibrationPromptScanner && mCalibrationRequired && caps.calibrationRequired) {
        // Set before the box opens: the timer keeps firing while it is shown.
        mCalibrationInProgress = true;
        promptForCalibration();
        return;
    }

    if (!mHolderAbsent && caps.holderKind == 0) mHolderAbsent = true;
    const bool kindChanged = caps.holderKind != mLastHolderStatus.holderKind;
    const bool anotherHolder = kindChanged && caps.holderKind != 0 && !isSameHolder(caps, mLastHolderCaps);
    if (kindChanged) mImageCount = 100;
    // Stored before any box opens, so that a pass during the box sees no change again.
    mLastHolderStatus = caps;
    if (caps.holderKind != 0) mLastHolderCaps = caps;
    if (anotherHolder) restartForNewHolder();
}

void CqvPreviewManager::promptForCalibration()
{
    showMessageBox(messageParent(), tr("Warning"), tr("The attached scanner requires a calibration."),
        tr("Please remove the film holder and click the OK button to start calibrating "
           "automatically.\nYou can manually trigger the calibration via \"Tools > Calibrate CCD...\"."),
        warningIcon());
    // The window stays alive while the holder comes out.
    QTimer::singleShot(kHolderRemovalDelayMs, this, &CqvPreviewManager::recheckHolderForCalibration);
}

void CqvPreviewManager::recheckHolderForCalibration()
{
    for (int read = 0; read < kHolderRereads; ++read)
        if (readScannerCaps().holderKind == 0) {
            mCalibrationRequired = false;
            // The flag stays set until the calibration thread says it is done.
            slotCalibrate();
            return;
        }
    promptForCalibration();
}

void CqvPreviewManager::restartForNewHolder()
{
    deleteOverviewDialogLater();
    QWidget* parent = messageParent();
    if (parent)
        for (QMessageBox* box : parent->findChildren<QMessageBox*>())
            if (box->isVisible()) box->accept();
    // Decided before the box opens: the holder timer keeps firing while it is shown, and a pass
    // then must neither ask the scanner again nor open a second restart box.
    mRestart = true;
    showMessageBox(
        parent, tr("Warning"), tr("Loading holder.\nVelmora 8 will restart now."), QString(), warningIcon());
    // The shell's restart loop builds a new manager for the new holder once the loop ends.
    if (QWidget* window = messageParent()) window->close();
}

// ---- film transport ----

void CqvPreviewManager::slotEjectFilm()
{
    if (std::unique_ptr<CqvScannerBase> scanner = deviceScanner()) {
        scanner->ejectFilm();
        mImageCount = 100;
        mHolderAbsent = true;
    }
    resetMultiImageSources();
}

void CqvPreviewManager::resetMultiImageSources()
{
    CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    if (!options().getMultiImageScanner() || list.sourceCount() == 0) return;
    // The images of the holder are gone with it, or do not belong to the new original.
    mPreviewArea.storedPreviews().removeNumberedPreviewFiles();
    list.clear(true);
    mPreviewArea.resetToDefaultScanFrames();
    mThumbnailItems.clear();
    // An overview on screen shows the next holder instead.
    if (mOverviewDialog && mOverviewDialog->isVisible()) {
        deleteOverviewDialogLater();
        QTimer::singleShot(0, this, &CqvPreviewManager::slotOverview);
    }
    mPreviewArea.slotDrawScanFrames();
}

void CqvPreviewManager::slotLoadFilm()
{
    if (std::unique_ptr<CqvScannerBase> scanner = deviceScanner()) transportFilm(*scanner, 1);
}

void CqvPreviewManager::slotLoadPreviousFilm()
{
    if (std::unique_ptr<CqvScannerBase> scanner = deviceScanner()) transportFilm(*scanner, -1);
}

void CqvPreviewManager::slotSetFilmstripOffset()
{
    mPreviewArea.filterActions().slotRegisterFilterAction(QString(), 37);
}

void CqvPreviewManager::slotCorrectFilmstripOffset(CqvPointD pointInches, bool moveLeft)
{
    std::unique_ptr<CqvScannerBase> scanner = deviceScanner();
    if (!scanner) return;
    if (!scanner->moveFilmstrip(pointInches.x, pointInches.y, moveLeft))
        qvDebug("CqvPreviewManager::slotCorrectFilmstripOffset: could not move filmstrip.");
    scanner.reset();
    slotStartPrescan();
}

// ---- analog gain ----

void CqvPreviewManager::slotAskForAnalogGainPrescan()
{
    const QString text = tr("Analog Gain was") + QLatin1Char(' ')
        + (options().isNegativeMode() ? tr("deactivated.") : tr("activated.")) + QStringLiteral("<br>")
        + tr("Your changes will be correctly reflected in the<br>preview after the next prescan, only.")
        + QStringLiteral("<br><br>") + tr("Do you want to start a new prescan now?");
    if (showQuestionBox(messageParent(), QString(), text, QString(), tr("Yes"), tr("No"), QString()))
        slotStartPrescan();
}
