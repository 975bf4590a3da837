/*
 * Switches the front frame between no focus, autofocus and fixed focus, and finds or takes the
 * point to focus on. The mode slots share one pattern: end an armed point tool, change a copy of
 * the frame's focus info, write it back, then redraw the frames and update the tool bar. The
 * automatic search reads the preview bitmap under the frame and turns the best pixel back into
 * inches. The manual dialog runs without blocking, so its cleanup happens in a slot of its own
 * once the dialog is destroyed.
 */
#include "Window/qvPreviewManager.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Area/qvPreviewAreaSettings.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Image/qvBitmapBase.h"
#include "Preview/Scanner/qvFocusRange.h"
#include "Preview/Area/qvScannerFocusPreviewDialog.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameScanType.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Window/qvPreviewUIToolBars.h"

#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtWidgets/QAction>

#include <cstdlib>
#include <memory>

// The focus modes of the front frame, the automatic choice of its focus point and the manual
// focus dialog.

namespace {
// Both point tools register under this one name, so a test for the armed tool has to compare the
// number as well.
const QString kFocusToolName = QStringLiteral("focusFilterDummy");
constexpr int kAutoFocusPointTool = 35;
constexpr int kManualFocusPointTool = 36;
// The one scanner with a near and a far fixed focus instead of an adjustable one.
constexpr int kFixedFocusScanner = 0x80690;
// A row needs this many times its width in green steps, and the best ten-pixel run this much
// in all, before the point is taken from the image; flatter images focus on their centre.
constexpr int kRowActivityPerPixel = 3;
constexpr int kMinimumRunActivity = 30;
// Ten pixels have nine steps between them; an image no wider than this is not searched for a run.
constexpr int kRunPixels = 10;
} // namespace

void CqvPreviewManager::validateFocusValues(int scannerId, double& minFocus, double& maxFocus)
{
    NqvFocusRange::validate(scannerId, minFocus, maxFocus);
}

void CqvPreviewManager::readFocusRange(const CqvParameterSet& set, int scannerId, double& minFocus, double& maxFocus)
{
    NqvFocusRange::read(set, scannerId, minFocus, maxFocus);
}

// Returns a pixel of the given image: the left end of the most detailed run, or the centre if the
// image is too narrow or too flat. An empty image gives (0, 0). Detail is measured between left
// and right neighbours only, so an edge that runs exactly along the rows adds nothing.
QPoint CqvPreviewManager::findAutoFocusPixel(const QImage& source)
{
    // The casts to QRgb below need 32 bits per pixel, whatever format the source has.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width(), height = image.height();
    QPoint point(width / 2, height / 2);
    if (width <= 0 || height <= 0) return point;

    // The row with the most green detail (the first of equals).
    int bestRow = 0;
    qint64 bestActivity = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        qint64 activity = 0;
        for (int x = 1; x < width; ++x) activity += std::abs(qGreen(row[x]) - qGreen(row[x - 1]));
        // Strictly greater, so the upper one of two equal rows stays.
        if (activity > bestActivity) {
            bestActivity = activity;
            bestRow = y;
        }
    }
    if (width <= kRunPixels) return point;

    // Along that row, the ten-pixel run with the largest sum of its nine steps.
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(bestRow));
    int bestColumn = 0;
    qint64 bestRun = -1;
    for (int start = 0; start + kRunPixels < width; ++start) {
        qint64 run = 0;
        for (int x = start + 1; x < start + kRunPixels; ++x) run += std::abs(qGreen(row[x]) - qGreen(row[x - 1]));
        if (run > bestRun) {
            bestRun = run;
            bestColumn = start;
        }
    }
    // Both limits must be met. In a row 100 pixels wide, a single edge from green 0 to 200 gives
    // 200, less than the 300 required, and the centre is kept. A stripe that rises to 200 and
    // falls back gives 400 and passes, since its best run holds at least 200.
    if (bestRun >= kMinimumRunActivity && bestActivity >= qint64(kRowActivityPerPixel) * width)
        point = QPoint(bestColumn, bestRow);
    return point;
}

CqvScannerFocusPreviewDialog* CqvPreviewManager::getFocusDialog() const
{
    return mFocusDialog.data();
}

namespace {
// Ends the tool when it is the armed one; registering the armed tool again switches it off.
void switchOffTool(CqvPreviewArea& area, int tool)
{
    // The test is essential: the same call arms a tool that is not armed, as the pick slots below
    // use it.
    if (area.filterActions().getFilterActionType() == tool && area.filterActions().getFilterActionName() == kFocusToolName)
        area.filterActions().slotRegisterFilterAction(kFocusToolName, tool);
}

bool isToolActive(const CqvPreviewArea& area, int tool)
{
    return area.filterActions().getFilterActionType() == tool && area.filterActions().getFilterActionName() == kFocusToolName;
}

void showFocusMode(CqvPreviewUI* ui, const char* actionName)
{
    if (!ui) return;
    if (QAction* action = ui->findAction(QLatin1String(actionName)))
        ui->toolBars().setDefaultActionOfButtons(action, QIcon(), QString());
}

void refreshFocusButton(CqvPreviewUI* ui)
{
    if (ui) ui->toolBars().updateFocusButton();
}
} // namespace

void CqvPreviewManager::slotSwitchOffAutoFocus()
{
    switchOffTool(mPreviewArea, kAutoFocusPointTool);
    switchOffTool(mPreviewArea, kManualFocusPointTool);
    if (CqvScanFrame* front = mPreviewArea.getFrontFrame()) {
        SqvFocusInfo focus = front->getFocusInfo();
        focus.doAutoFocus = 0;
        focus.doFixedFocus = 0;
        focus.userPoint = false;
        focus.foundPoint = false;
        // This scanner gets a focus value even with both modes off: the lower end of its range
        // here, the upper end in slotSetFixedFocusMode.
        if (mScannerId == kFixedFocusScanner) {
            double minFocus = 0.0, maxFocus = 0.0;
            readFocusRange(mScannerDescription.getParameterSet(), mScannerId, minFocus, maxFocus);
            focus.fixedFocusVal = minFocus;
        }
        front->setFocusInfo(focus);
    }
    mPreviewArea.slotDrawScanFrames();
    showFocusMode(mPreviewUI, "actionFocusNone");
}

void CqvPreviewManager::slotSetAutoFocusMode()
{
    switchOffTool(mPreviewArea, kAutoFocusPointTool);
    switchOffTool(mPreviewArea, kManualFocusPointTool);
    if (CqvScanFrame* front = mPreviewArea.getFrontFrame()) {
        SqvFocusInfo focus = front->getFocusInfo();
        // Only a frame without autofocus is given a new point here, the middle of its bounding
        // box: edges at 1 and 5 inches give 3. A frame already in autofocus passes this block with
        // its stored point.
        if (focus.doAutoFocus == 0) {
            const CqvRectD bounds = front->getAreaInches().boundingRect();
            focus.autoFocusX = (bounds.left + bounds.right) / 2.0;
            focus.autoFocusY = (bounds.top + bounds.bottom) / 2.0;
            focus.doAutoFocus = 1;
            focus.doFixedFocus = 0;
            focus.userPoint = false;
        }
        focus.userPoint = false;
        focus.foundPoint = false;
        front->setFocusInfo(focus);
        // Asks the frame again instead of the local copy, so the decision rests on what the frame
        // holds after the write.
        if (front->getFocusInfo().doAutoFocus == 1) front->scanType().setAutoFocusToCentre(1, true);
    }
    mPreviewArea.slotDrawScanFrames();
    showFocusMode(mPreviewUI, "actionFocusAutoFocus");
}

void CqvPreviewManager::slotSetFixedFocusMode()
{
    switchOffTool(mPreviewArea, kAutoFocusPointTool);
    switchOffTool(mPreviewArea, kManualFocusPointTool);
    if (CqvScanFrame* front = mPreviewArea.getFrontFrame()) {
        // The point flags and the autofocus position stay as they are; only the mode and the focus
        // value change.
        SqvFocusInfo focus = front->getFocusInfo();
        focus.doAutoFocus = 0;
        focus.doFixedFocus = 1;
        double minFocus = 0.0, maxFocus = 0.0;
        readFocusRange(mScannerDescription.getParameterSet(), mScannerId, minFocus, maxFocus);
        focus.fixedFocusVal = maxFocus;
        front->setFocusInfo(focus);
    }
    refreshFocusButton(mPreviewUI);
    mPreviewArea.slotDrawScanFrames();
}

void CqvPreviewManager::slotPickAutoFocusPos()
{
    // Works as a toggle: a second call ends the armed tool and leaves the frame's focus info and
    // the shown mode alone.
    if (isToolActive(mPreviewArea, kAutoFocusPointTool)) {
        switchOffTool(mPreviewArea, kAutoFocusPointTool);
        return;
    }
    switchOffTool(mPreviewArea, kManualFocusPointTool);
    mPreviewArea.filterActions().slotRegisterFilterAction(kFocusToolName, kAutoFocusPointTool);
    showFocusMode(mPreviewUI, "actionFocusAutoFocus");
}

void CqvPreviewManager::slotPickManualFocusPos()
{
    if (isToolActive(mPreviewArea, kManualFocusPointTool)) {
        switchOffTool(mPreviewArea, kManualFocusPointTool);
        CqvScanFrame* front = mPreviewArea.getFrontFrame();
        if (!front) return;
        // Ending the manual tool also drops the point flags, while arming it leaves the frame
        // untouched.
        SqvFocusInfo focus = front->getFocusInfo();
        focus.userPoint = false;
        focus.foundPoint = false;
        front->setFocusInfo(focus);
    } else {
        mPreviewArea.filterActions().slotRegisterFilterAction(kFocusToolName, kManualFocusPointTool);
    }
    refreshFocusButton(mPreviewUI);
}

// Goes from the frame's inches to preview pixels, searches that block and converts the hit back.
// Without a front frame, a bitmap or a usable resolution the focus info stays unchanged, though an
// armed point tool has been ended by then.
void CqvPreviewManager::slotSearchAndSetAutoFocusPos()
{
    switchOffTool(mPreviewArea, kAutoFocusPointTool);
    switchOffTool(mPreviewArea, kManualFocusPointTool);
    CqvScanFrame* front = mPreviewArea.getFrontFrame();
    if (!front) return;
    const CqvRect pixels = mPreviewArea.zoom().inchesRectToPreviewPixels(front->getAreaInches().boundingRect());
    std::unique_ptr<CqvBitmapBase> bitmap(mPreviewArea.bitmaps().getInBitmapBlock(pixels, 0));
    if (!bitmap) return;
    const QImage image = bitmap->toQImage();
    const CqvPointD resolution = mPreviewArea.zoom().getPixelsPerInch();
    // Taken from the pixel rectangle and not from the frame, so that the offset matches the block
    // that was really searched.
    const CqvRectD origin = mPreviewArea.zoom().previewPixelsToInchesRect(pixels);
    bitmap.reset();
    // The resolution is a divisor below, so zero must not get past this line.
    if (image.isNull() || resolution.x <= 0.0 || resolution.y <= 0.0) return;

    const QPoint pixel = findAutoFocusPixel(image);
    SqvFocusInfo focus = front->getFocusInfo();
    focus.doAutoFocus = 1;
    focus.doFixedFocus = 0;
    // At 100 pixels per inch, column 150 of a block that starts at 2 inches lies at 150 / 100 + 2
    // = 3.5 inches.
    focus.autoFocusX = pixel.x() / resolution.x + origin.left;
    focus.autoFocusY = pixel.y() / resolution.y + origin.top;
    focus.userPoint = false;
    // Marks the point as found by the search; slotSetAutoFocusMode and slotSwitchOffAutoFocus
    // clear the mark again.
    focus.foundPoint = true;
    front->setFocusInfo(focus);
    mPreviewArea.slotDrawScanFrames();
    showFocusMode(mPreviewUI, "actionFocusAutoFocus");
}

void CqvPreviewManager::slotManualFocusDialog(CqvPointD point)
{
    CqvScanFrame* front = mPreviewArea.getFrontFrame();
    if (!front) return;
    // Taken before the first change, so the dialog receives the focus info as it was before the
    // point was set.
    const SqvFocusInfo backup = front->getFocusInfo();
    SqvFocusInfo focus = backup;
    focus.doAutoFocus = 0;
    // The clicked point goes into the autofocus coordinates although the mode is fixed focus.
    focus.autoFocusX = point.x;
    focus.autoFocusY = point.y;
    focus.doFixedFocus = 1;
    front->setFocusInfo(focus);
    mPreviewArea.slotDrawScanFrames();

    QWidget* parent = mPreviewUI ? mPreviewUI->getMainFloater() : nullptr;
    auto* dialog = new CqvScannerFocusPreviewDialog(&mPreviewArea, backup, mScannerId, mDevicePath,
        mScannerDescription, mCurrentImageIndex, parent);
    // OK, Cancel and the window's close button all end the dialog; the main window would
    // delete it only when the program ends, and the preview would keep its focus-dialog state.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    // Closing leads to deleteLater, the deletion emits destroyed, and the queued call then runs
    // slotManualFocusDialogEnded from the event loop, after the dialog's destructor is done.
    connect(dialog, &QObject::destroyed, this, &CqvPreviewManager::slotManualFocusDialogEnded, Qt::QueuedConnection);
    mFocusDialog = dialog;
    mPreviewArea.settings().setManualFocusMode(true);
    // Returns at once, so nothing that has to wait for the user's choice can follow here.
    dialog->show();
}

// Undoes the manual focus state that slotManualFocusDialog set. It runs after every way of closing
// the dialog and leaves the frame's focus info alone.
void CqvPreviewManager::slotManualFocusDialogEnded()
{
    mPreviewArea.settings().setManualFocusMode(false);
    mPreviewArea.slotDrawScanFrames();
    refreshFocusButton(mPreviewUI);
}

// Clears only the two point flags; the focus mode, position and value stay as the frame holds
// them.
void CqvPreviewManager::slotManualFocusCancelled()
{
    if (CqvScanFrame* front = mPreviewArea.getFrontFrame()) {
        SqvFocusInfo focus = front->getFocusInfo();
        focus.userPoint = false;
        focus.foundPoint = false;
        front->setFocusInfo(focus);
    }
    refreshFocusButton(mPreviewUI);
}
