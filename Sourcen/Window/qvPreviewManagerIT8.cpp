/*
 * Runs an IT8 or printer calibration on the preview: it puts a specially named copy of the front
 * frame on the area, opens the dialog or wizard, and takes everything back when the run ends. A
 * target search fills a queue of candidate rectangles, either from the slide holder search or from
 * an analysis of the preview bitmap. Each search request moves the calibration frame to the next
 * candidate that fits the area and reports the outcome by signal. The calibration mode lives in
 * the filter options, so start, search and end all read it there, and the end may reset it only
 * after its last use.
 */
#include "Window/qvPreviewManager.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Display/qvPreviewAreaMarks.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Calibration/qvAutoFrameIT8.h"
#include "Calibration/qvIT8AutoMgr.h"
#include "Calibration/qvIT8Dialog.h"
#include "Calibration/qvPCWizard.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvFile.h"
#include "Image/qvBitmapBase.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvFrameCandidates.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvPreviewUI.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIFrameFinding.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QAction>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

// The two calibration runs from the preview manager's side: their start and end, the ICC
// profile name of an IT8 run, and the search for the calibration target on the prescan.

namespace {
// The film scanner with a 6 cm holder whose holder-based result needs a pause before use.
constexpr int kSixCmHolderScanner = 0x2D1388;
constexpr int kHolderResultPauseMs = 9000;
// Holder-based results beyond this many are not offered.
constexpr int kMaxHolderRects = 3;
// Longest name the file-name check accepts.
constexpr int kMaxFileNameLength = 200;

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// A mounted 35 mm slide: 31.5 to 38.5 mm by 20.7 to 25.3 mm, bounds included.
bool isSlideSized(const CqvRectD& bounds)
{
    // Widths and heights can carry a sign, hence the magnitudes. Sorting them into long and short
    // side lets portrait and landscape slides pass alike. The limits are in inches: 36 by 24 mm is
    // about 1.417 by 0.945 and passes.
    const double w = std::fabs(bounds.width()), h = std::fabs(bounds.height());
    const double longSide = std::max(w, h), shortSide = std::min(w, h);
    return longSide >= 1.2401574803149606 && longSide <= 1.5157480314960632 && shortSide >= 0.8149606299212598
        && shortSide <= 0.9960629921259843;
}

CqvSizeD boundingSize(const CqvRotatedRectD& rect)
{
    // This is the size of the enclosing upright rectangle, so a tilted frame measures larger than
    // its own sides.
    const CqvRectD b = rect.boundingRect();
    return CqvSizeD(std::fabs(b.width()), std::fabs(b.height()));
}

// The job list's entry of the current source first, then every other entry in list order.
std::vector<int> otherEntryIndexes(const CqvGlobalFrameList& list)
{
    const QList<int> current = list.entryIndicesOfSource(nullptr, false);
    // With no entry for the current source, index 0 leads. The result therefore holds at least one
    // index even for an empty list, and the caller has to check the entry count first. With three
    // entries and the current one at 1, the order is 1, 0, 2.
    const int first = current.isEmpty() ? 0 : current.first();
    std::vector<int> indexes {first};
    for (int i = 0; i < list.entryCount(); ++i)
        if (i != first) indexes.push_back(i);
    return indexes;
}
} // namespace

// ---- the ICC profile name ----

QString CqvPreviewManager::it8ICCName(int scanMode, const QString& source, const QString& make, const QString& model)
{
    // Scan mode 1 with make "A" and model "B" gives "QV_R (A B).icc". An unknown mode is logged
    // and merely leaves out the letter; a name is still returned.
    QString name = QStringLiteral("QV_");
    if (scanMode == 1)
        name += QLatin1Char('R');
    else if (scanMode == 9)
        name += QLatin1Char('F');
    else if ((scanMode >= 2 && scanMode <= 8) || (scanMode >= 10 && scanMode <= 12))
        name += QLatin1Char('T');
    else
        qvDebug("CqvPreviewManager::generateIT8ICCName : Error: Unknown scan mode!");
    QString inner;
    if (source.startsWith(QLatin1String("scnr:"))) {
        inner = make + QLatin1Char(' ') + model;
    } else {
        // Without a slash lastIndexOf gives -1, so mid starts at 0 and keeps the whole text. Dots
        // become underscores, which turns "target.tif" into "target_tif" and leaves .icc as the
        // one extension.
        inner = source.mid(source.lastIndexOf(QLatin1Char('/')) + 1);
        inner.replace(QLatin1Char('.'), QLatin1Char('_'));
    }
    // The name becomes a file of the colour folder: the scanner's texts and the image's name
    // must not lead out of it or cut the name short.
    for (QChar& c : inner)
        if (c.category() == QChar::Other_Control || !CqvFile::isValidFilename(QString(c))) c = QLatin1Char('_');
    const QString open = QStringLiteral(" ("), close = QStringLiteral(").icc");
    // Only the inner text is shortened, so the closing bracket and the extension survive. With a
    // known scan mode the fixed parts take 4, 2 and 5 characters, which leaves 189 of the 200.
    const int room = kMaxFileNameLength - name.size() - open.size() - close.size();
    if (inner.size() > room) inner.truncate(room);
    return name + open + inner + close;
}

QString CqvPreviewManager::generateIT8ICCName() const
{
    QString make, model;
    const CqvParameterSet& description = mScannerDescription.getParameterSet();
    description.getString("InternalScannerNameMake", make);
    description.getString("InternalScannerNameModel", model);
    return it8ICCName(options().getScanMode(), mSourcePath, make, model);
}

// ---- start and end ----

void CqvPreviewManager::enterCalibrationState(bool printer)
{
    // The printer flag has to be right before the frame is named, because deleteIT8FrontFrame
    // later works out the same name from it to recognise the frame.
    mCalibrationRunning = true;
    mPrinterCalibrationRunning = printer;
    zoomOutForCalibration();
    if (mPreviewUI) mPreviewUI->services().setCalibrationRunning(true);
    // The run moves and measures a frame of its own, so the user's frames keep their areas.
    if (!mPreviewArea.getFrontFrame()) mPreviewArea.addDefaultScanFrames();
    const CqvScanFrame* front = mPreviewArea.getFrontFrame();
    const QString name = CqvScanFrame::calibrationFrameName(printer);
    // A front frame that already bears the calibration name is used as it is, so no second copy is
    // stacked on it. The pointer is tested again because adding default frames need not have
    // produced a front frame.
    if (front && front->getName() != name) {
        CqvScanFrame* own = CqvScanFrame::createCopy(*front, false);
        own->setNameSilently(name);
        mPreviewArea.addScanFrame(own, false);
    }
}

void CqvPreviewManager::slotIT8Calibration(QAction* triggeredAction)
{
    qvDebug("CqvPreviewManager::slotIT8Calibration start");
    if (mIT8Dialog) {
        // One calibration at a time.
        mIT8Dialog->raise();
        return;
    }
    mCalibrationSources.clear();
    mFoundFrames.clear();
    // A missing action, data that is no number and values outside 1 to 3 all end up as mode 1.
    int mode = triggeredAction ? triggeredAction->data().toInt() : 1;
    if (mode < 1 || mode > 3) mode = 1;
    CqvFilterOptions& o = options();
    if (mode == 3) {
        const CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
        // The sources are collected only for exactly three entries. A list that is not empty also
        // tells slotCalibrationHasFinished to remove the IT8 entries again.
        if (o.isIT8SpecialScanner() && list.entryCount() == 3)
            mCalibrationSources = otherEntryIndexes(list);
        // Mode 3 forces frame finding on. The user's own setting is saved before it is
        // overwritten, and slotCalibrationHasFinished restores it for this mode.
        o.saveIT8UseFindFrame();
        o.setIT8UseFindFrame(true);
    }
    o.setIT8CalibrationMode(mode);
    enterCalibrationState(false);
    mPreviewArea.marks().setIT8CalibrationMode(true);
    // The polygon is taken from the front frame, so this has to follow enterCalibrationState,
    // which provides the calibration frame.
    mPreviewArea.slotSetCalibrationPolygonFromFrontFrame();

    auto* dialog = new CqvIT8Dialog(!needsIT8Prescan(), o.getIT8UseFindFrame(), o.getIT8UseCustomName(),
        generateIT8ICCName(), mPreviewUI ? mPreviewUI->getMainWidget() : nullptr);
    connectIT8Dialog(dialog);
    // The dialog this manager made is the one it deletes when the run ends.
    connect(dialog, &CqvIT8Dialog::signalCalibrationFinished, this, &CqvPreviewManager::slotCalibrationHasFinished);
    dialog->show();
    qvDebug("CqvPreviewManager::slotIT8Calibration end");
}

CqvPCWizard* CqvPreviewManager::getPCWizard() const
{
    return mPCWizard;
}

void CqvPreviewManager::slotStartPrinterCalibration()
{
    if (mPCWizard) {
        mPCWizard->raise();
        return;
    }
    // The state is entered before the wizard is built, as the constructor already works with the
    // area and this manager. A failed construction must therefore be undone through the normal end
    // of a run.
    enterCalibrationState(true);
    CqvPCWizard* wizard = nullptr;
    try {
        // The wizard joins itself to the manager's and the area's slots and signals.
        wizard = new CqvPCWizard(&mPreviewArea, this, mPreviewUI ? mPreviewUI->getMainWidget() : nullptr);
    } catch (const std::exception&) {
        wizard = nullptr;
    }
    if (!wizard) {
        qvDebug("CqvPreviewManager::slotStartPrinterCalibration(): ERROR - PC-wizard could not be created!");
        // Without a wizard nothing would ever end the calibration state.
        slotCalibrationHasFinished();
        return;
    }
    // Stored only after a successful construction, so on the failure path
    // slotCalibrationHasFinished finds no wizard to delete.
    mPCWizard = wizard;
    wizard->show();
}

void CqvPreviewManager::deleteIT8FrontFrame()
{
    const CqvScanFrame* front = mPreviewArea.getFrontFrame();
    if (!front) {
        qvDebug("CqvPreviewManager::deleteIT8FrontFrame(): did not find front frame!");
        return;
    }
    // The name check protects the user's frames: if one of them is in front, nothing is deleted.
    if (front->getName() != CqvScanFrame::calibrationFrameName(mPrinterCalibrationRunning)) return;
    mPreviewArea.slotDeleteFrontScanFrame();
    // During the end of a run the running flag is still set, so no events are handled here while
    // the dialog and the lists are only half cleared.
    if (!mCalibrationRunning) QCoreApplication::processEvents();
}

void CqvPreviewManager::slotCalibrationHasFinished()
{
    qvDebug("CqvPreviewManager::slotCalibrationHasFinished start");
    // An empty polygon takes the calibration outline off the area.
    mPreviewArea.slotSetCalibrationPolygonInches(CqvPolygonD());
    mPreviewArea.marks().setIT8CalibrationMode(false);
    mPreviewArea.marks().setPrinterCalibrationMode(false);
    deleteIT8FrontFrame();
    if (!mCalibrationSources.empty()) CqvSingleton<CqvGlobalFrameList>::instance().removeIt8Entries();
    zoomOutForCalibration();
    CqvFilterOptions& o = options();
    if (mIT8Dialog) {
        // The mode has to be read before it is set to 0 below, or the saved frame-finding setting
        // would not come back.
        if (o.getIT8CalibrationMode() == 3) o.restoreIT8UseFindFrame();
        // This slot runs on the dialog's own signal, so deleting it at once would destroy the
        // sender in the middle of its emit. Clearing the pointer right away lets a new calibration
        // start before the deferred deletion happens.
        mIT8Dialog->deleteLater();
        mIT8Dialog = nullptr;
    }
    if (mPCWizard) {
        mPCWizard->deleteLater();
        mPCWizard = nullptr;
    }
    o.setIT8CalibrationMode(0);
    mCalibrationSources.clear();
    mFoundFrames.clear();
    mIT8FrameFinding = false;
    // From here on a holder search that is still under way finds no running calibration, and
    // slotIT8FrameFindingFinished drops its result.
    mCalibrationRunning = false;
    if (mPreviewUI) mPreviewUI->services().setCalibrationRunning(false);
    qvDebug("CqvPreviewManager::slotCalibrationHasFinished end");
}

// ---- the target search ----

bool CqvPreviewManager::useNextFoundFrame()
{
    // Candidates are used up from the front of the queue. Those outside the area are discarded for
    // good, and false means that none could be applied.
    if (mFoundFrames.isEmpty()) return false;
    if (!mPreviewArea.getFrontFrame()) {
        mFoundFrames.removeFirst();
        qvDebug("CqvPreviewManager::slotFindFrame: ERROR: no front frame!");
        return false;
    }
    while (!mFoundFrames.isEmpty()) {
        const CqvRotatedRectD rect = mFoundFrames.takeFirst();
        if (!mPreviewArea.zoom().isInsideArea(rect.boundingRect())) continue;
        // The frame is moved first, because the polygon is then read back from it.
        mPreviewArea.slotSetFrontScanFrameAreaInches(rect);
        mPreviewArea.slotSetCalibrationPolygonFromFrontFrame();
        return true;
    }
    return false;
}

void CqvPreviewManager::reportFoundFrame()
{
    const bool found = useNextFoundFrame();
    // The count includes the candidate just applied. With three candidates of which the first lies
    // outside the area, the second is used, one remains and the signal carries true and 2.
    emit signalFindFrameComplete(found, found ? mFoundFrames.size() + 1 : 0);
    qvDebug("CqvPreviewManager::slotFindFrame end");
}

void CqvPreviewManager::slotFindFrame()
{
    qvDebug("CqvPreviewManager::slotFindFrame start");
    // While candidates remain, a further call just steps to the next one; a new search starts only
    // once the queue is empty.
    if (mFoundFrames.isEmpty()) {
        const int mode = options().getIT8CalibrationMode();
        const bool sixCmHolder = (mode == 1 || mode == 2) && options().getVendorAndScannerID() == kSixCmHolderScanner;
        bool started = false;
        if (mPreviewUI && (sixCmHolder || (mode == 3 && mPreviewUI->frameFinding().canFindFramesInSlideHolder()))) {
            // The controllers ask while they are made whether they search for the calibration.
            mIT8FrameFinding = true;
            started = sixCmHolder ? mPreviewUI->frameFinding().startSlideFrameFinding() : mPreviewUI->frameFinding().startHolderFrameFinding();
            // If the search did not start, the flag drops back to false before the free search
            // takes over.
            mIT8FrameFinding = started;
        }
        // No completion signal is sent here, since the answer is left to
        // slotIT8FrameFindingFinished.
        if (started) {
            qvDebug("CqvPreviewManager::slotFindFrame end");
            return;
        }
        // A holder search that could not start would leave the calibration waiting for ever.
        findAutoFramesFree();
        if (mFoundFrames.isEmpty()) {
            qvDebug("CqvPreviewManager::slotFindFrame: ERROR: found no frames!");
            emit signalFindFrameComplete(false, 0);
            qvDebug("CqvPreviewManager::slotFindFrame end");
            return;
        }
        // The size class has to be taken now, because reportFoundFrame removes the first candidate
        // from the queue.
        CqvAutoFrameIT8::setAdvancedTargetSizeClass(boundingSize(mFoundFrames.first()));
    }
    reportFoundFrame();
}

void CqvPreviewManager::slotIT8FrameFindingFinished(QVector<CqvRotatedRectD> detectedRects)
{
    qvDebug(QStringLiteral("CqvPreviewManager::slotIT8FrameFindingFinished with %1 rect(s)").arg(detectedRects.size()));
    mIT8FrameFinding = false;
    // A search that outlived its calibration has nobody to answer.
    if (!mCalibrationRunning) return;
    const int mode = options().getIT8CalibrationMode();
    bool useFree = detectedRects.isEmpty();
    // In mode 3 a single slide-sized rectangle is enough to keep the holder result, and the others
    // stay in it whatever their size. If none fits, the whole result gives way to the free search.
    if (!useFree && mode == 3)
        useFree = std::none_of(detectedRects.cbegin(), detectedRects.cend(),
            [](const CqvRotatedRectD& r) { return isSlideSized(r.boundingRect()); });
    if (useFree) {
        qvDebug("Holder based search did not deliver results, searching target slides via free frame finding.");
        findAutoFramesFree();
        reportFoundFrame();
        return;
    }
    if (mode != 3 && options().getVendorAndScannerID() == kSixCmHolderScanner) {
        CqvAutoFrameIT8::setAdvancedTargetSizeClass(boundingSize(detectedRects.first()));
        // The scanner needs the pause; the window stays responsive through it.
        QTimer::singleShot(kHolderResultPauseMs, this, [this, detectedRects] {
            // The calibration may have ended during the pause, so the flag is checked again. The
            // rectangles are captured by value because the slot has long returned by then.
            if (mCalibrationRunning) takeHolderResult(detectedRects);
        });
        return;
    }
    takeHolderResult(detectedRects);
}

void CqvPreviewManager::takeHolderResult(const QVector<CqvRotatedRectD>& rects)
{
    mFoundFrames.clear();
    // The first three rectangles are kept in the order delivered; of five, the last two are
    // dropped.
    for (int i = 0; i < rects.size() && i < kMaxHolderRects; ++i) mFoundFrames.append(rects[i]);
    reportFoundFrame();
}

void CqvPreviewManager::findAutoFramesFree()
{
    const CqvSizeT<int> size = mPreviewArea.getInBitmapSize();
    const int width = std::abs(size.width), height = std::abs(size.height);
    // An empty preview, or a bitmap that cannot be had, returns early and leaves the queue as it
    // was, which the callers then report as nothing found.
    if (width < 1 || height < 1) return;
    const std::unique_ptr<CqvBitmapBase> bitmap(mPreviewArea.bitmaps().getInBitmapBlock(CqvRect(0, 0, width, height), 0));
    if (!bitmap) return;
    CqvFilterOptions& o = options();
    const int effective = o.getEffectiveScanMode();
    // For image files the effective scan mode decides, where 1 and 9 are the modes that it8ICCName
    // marks R and F. With a scanner the options answer directly.
    const bool transparency
        = NqvSystem::isImageFileMode() ? (effective != 1 && effective != 9) : o.isTransparencyScanMode();
    const int mode = o.getIT8CalibrationMode();
    const int expectedCount = (!o.isFilmScanner() && mode == 3) ? 3 : 1;
    // The size stays 0 by 0 unless mode 2 runs on transparencies with the special scanner; then
    // the front frame's bounding size serves as the expected one.
    CqvSizeD expectedSize(0.0, 0.0);
    if (transparency && o.isIT8SpecialScanner() && mode == 2) {
        if (const CqvScanFrame* front = mPreviewArea.getFrontFrame()) expectedSize = boundingSize(front->getAreaInches());
    }
    // Transparency is tested first, so the printer flag matters only for other material.
    const int kind = transparency ? 7 : (mPrinterCalibrationRunning ? 8 : 6);
    const CqvPointD ppi = mPreviewArea.zoom().getPixelsPerInch();
    // The preview bitmap covers the visible area: its top-left pixel lies at the area's corner.
    const CqvRectD visible = mPreviewArea.zoom().getVisibleAreaInches();
    // Resolution and area corner go along with the pixels because useNextFoundFrame treats the
    // resulting rectangles as inches on the preview area.
    const CqvRotatedRectDVector found = NqvFrameCandidates::analyzeFrameDistances(bitmap.get(), CqvSizeD(ppi.x, ppi.y),
        CqvPointD(visible.left, visible.top), kind, nullptr, expectedCount, expectedSize);
    mFoundFrames.clear();
    for (const CqvRotatedRectD& rect : found) mFoundFrames.append(rect);
    qvDebug(QStringLiteral("Found auto frames via free frame finding: %1").arg(mFoundFrames.size()));
    for (int i = 0; i < mFoundFrames.size(); ++i) {
        const CqvRectD b = mFoundFrames[i].boundingRect();
        qvDebug(QStringLiteral("Frame %1: %2/%3 %4/%5")
                    .arg(i)
                    .arg(QString::number(b.left), QString::number(b.top), QString::number(b.width()),
                        QString::number(b.height())));
    }
}

// ---- the automatic exposure warning ----

void CqvPreviewManager::slotAutomaticCBWanted()
{
    showMessageBox(nullptr, tr("Warning"),
        tr("Activated automatic Auto Exposure will render the used IT8-profiling invalid.<br>Also the color management "
           "between \"Input -> Working Space\" will be deactivated."),
        QString(), QString::fromLatin1(kWarningIconPath), true);
    // The box only informs: its result is not looked at, and the input matching is set to 0 in any
    // case.
    options().setCMSInputMatch(0);
}
