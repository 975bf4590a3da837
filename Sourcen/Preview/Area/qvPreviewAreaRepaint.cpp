// The area's repaint slots, the front frame's infrared offsets, its preview actions and the
// negative filter's automatic run: faces over the bitmaps, the collection and the preview requests.
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewActionList.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Bitmaps/qvPreviewAreaPreviewRequests.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Base/qvLogFile.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterTypeId.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"

// Most methods here hand their call straight on to a helper object, which does the work. A repaint
// goes to mCollect with a rectangle in pixels, while the update of the other frames takes one in
// inches. getIROffsetsForFrontFrame works out its own result: it looks at the front frame's filter
// settings first and at its process list second, and a manual offset ends the search.
CqvPreviewActionList& CqvPreviewArea::getPreviewActions()
{
    return mBitmaps->getPreviewActions();
}

void CqvPreviewArea::slotRepaintPreview(CqvRect updateRectPixels)
{
    mCollect->repaintRect(updateRectPixels, nullptr);
}

// With a frame given, the request may also renew the 100 % preview. That happens only while it is
// shown and the frame is the front one; a null frame just repaints the rectangle.
void CqvPreviewArea::slotRepaintPreview(CqvRect updateRectPixels, const CqvScanFrame* scanFrame)
{
    mCollect->repaintRect(updateRectPixels, scanFrame);
    if (mZoom->isPreview100Shown() && scanFrame && scanFrame == getFrontFrame())
        mCollect->copyFrontFrameAfterCollection();
}

void CqvPreviewArea::slotUpdateNonFrontScanFrames()
{
    slotUpdateNonFrontScanFrames(mZoom->getVisibleArea());
}

void CqvPreviewArea::slotUpdateNonFrontScanFrames(CqvRectD updateRectInches)
{
    mCollect->updateNonFrontScanFrames(updateRectInches);
}

void CqvPreviewArea::getIROffsetsForFrontFrame(int& x, int& y, int irWidth, int irHeight) const
{
    // Both outputs are set before the first return, so a caller without a front frame gets 0, 0.
    x = y = 0;
    const CqvScanFrame* front = getFrontFrame();
    if (!front) return;
    CqvProcessList processes;
    CqvFilterSettingsList filters;
    front->getProcessListAndFilters(processes, filters);
    bool manual = false;
    for (const auto& entry : filters) {
        if (entry.first != int(EqvFilterTypeId_IQLR1)) continue;
        entry.second.getValue("iQLR_UseManualOffset", manual);
        entry.second.getValue("iQLR_ManualColOffset", x);
        entry.second.getValue("iQLR_ManualRowOffset", y);
    }
    // Manual offsets are handed back with the opposite sign: a column offset of 3 gives x = -3.
    // The return below keeps the process list from overwriting them.
    if (manual) {
        x = -x;
        y = -y;
        // The size checks only log; the offset is passed on unchanged.
        if (x >= irWidth)
            qvDebug("CqvPreviewArea::getIROffsetsForFrontFrame(): GqvParam_Alignment_OffsetsIQLR IR-offset for "
                    "x-direction is higher than the IR-images width for manual offset!");
        if (y >= irHeight)
            qvDebug("CqvPreviewArea::getIROffsetsForFrontFrame(): GqvParam_Alignment_OffsetsIQLR IR-offset for "
                    "y-direction is higher than the IR-images height for manual offset!");
        return;
    }
    for (const CqvProcessItem& item : processes) {
        const QString& controlId = item.getControlId().toQString();
        if (!controlId.startsWith(QLatin1String(NqvControlId::qvAlignmentIQLR))) continue;
        QString text;
        front->getFilterParameter(controlId, 0).getString("Alignment_OffsetsIQLR", text);
        const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The first part is skipped and fractions are cut towards zero: "0 1.8 -2.6" gives x = 1,
        // y = -2. With fewer than three parts x and y stay as they are, and a later matching item
        // replaces an earlier one.
        if (parts.size() >= 3) {
            x = int(parts.at(1).toFloat());
            y = int(parts.at(2).toFloat());
        }
        if (x >= irWidth)
            qvDebug("CqvPreviewArea::getIROffsetsForFrontFrame(): GqvParam_Alignment_OffsetsIQLR IR-offset for "
                    "x-direction is higher than the IR-images width!");
        if (y >= irHeight)
            qvDebug("CqvPreviewArea::getIROffsetsForFrontFrame(): GqvParam_Alignment_OffsetsIQLR IR-offset for "
                    "y-direction is higher than the IR-images height!");
    }
}

void CqvPreviewArea::performTonaquistAutoOnFrontFrame()
{
    mPreviewRequests->performTonaquistAutoOnFrontFrame();
}
