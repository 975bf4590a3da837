/*
 * Turns the rectangles of a finished frame search into scan frames in the preview area, modelled
 * on a template frame, and keeps the latest status text.
 */
#include "Dialog/qvPreviewUI.h"

#include "Base/qvLogFile.h"
#include "Dialog/Velmora/qvPreviewArea.h"
#include "Image/qvRotatedRectD.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QCoreApplication>

void CqvPreviewUI::showStatusMessage(const QString& text)
{
    mFrameFindingStatus = text;
}

void CqvPreviewUI::slotAllFrameFinderFinished(QVector<CqvRotatedRectD> rects, CqvScanFrame* templateFrame, bool first)
{
    // The count goes out before the template is checked, so it tells what was found, not what was
    // created.
    emit signalIFFFinished(rects.size());
    CqvPreviewArea* area = previewArea();
    if (!templateFrame) {
        qvDebug("CqvPreviewUI::slotAllFrameFinderFinished: no scanframe template available; no frames were created!");
    } else if (area) {
        // Only the whole visible prescan can be cleared as yet: the frames of a zoomed part stay.
        if (first && !rects.isEmpty() && !area->isZoomed(0.0)) {
            area->deleteAllFrames();
            QCoreApplication::processEvents();
        }
        area->createScanFramesFromFrameFinding(new QVector<CqvRotatedRectD>(rects), templateFrame);
    }
    // Sent on every path, even when no frame was created, so a listener can rely on it as the end.
    emit signalIFFScanFrameCreationFinished();
}
