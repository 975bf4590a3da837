#pragma once

#include "Image/qvRectT.h"

#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtGui/QRegion>

class CqvBitmapBase;
class CqvPreviewArea;
class CqvScanFrame;

// The scan frame's link to the preview area that shows it, and what the frame asks of or
// tells that area through the preview layer's link: each question has its answer for a frame
// that no preview shows. Built by the frame in its constructor; a copy of the frame shows in
// the same preview area. The worker threads read the link as the main thread left it.
class CqvScanFramePreviewArea
{
public:
    explicit CqvScanFramePreviewArea(CqvScanFrame& frame) : mFrame(frame) { }
    // The copy of `other` for the frame `owner`: the same preview area.
    CqvScanFramePreviewArea(const CqvScanFramePreviewArea& other, CqvScanFrame& owner)
        : mFrame(owner), mPreviewArea(other.mPreviewArea)
    {
    }
    CqvScanFramePreviewArea(const CqvScanFramePreviewArea&) = delete;
    CqvScanFramePreviewArea& operator=(const CqvScanFramePreviewArea&) = delete;

    CqvPreviewArea* getPreviewArea() const { return mPreviewArea; }
    // Only the link: the frame's own setPreviewArea also takes the source's scanner.
    void setPreviewArea(CqvPreviewArea* area) { mPreviewArea = area; }

    // When the preview area knows the frame's entry in the global frame list, that entry's
    // frame takes over this frame's name, area, scale, scan type and resolutions.
    void refreshGlobalFrameListEntry();
    // Lets the preview area take the pending automatic of the gradation anew from this frame's
    // parameters; nothing without a control.
    void updatePreviewPipette();
    bool isSoftProofShownInPreviewArea() const;
    void switchOffSoftProofInPreviewArea();
    // Registers a filter action with the preview area that shows the frame, as a panel does;
    // nothing without one.
    void registerFilterActionInPreviewArea(const QString& name, int type);
    // Hands the image to the preview area's history as the picture of its "Original" entry;
    // nothing without a preview area.
    void passImageToPreviewArea(const QImage& image);
    // What the preview area decides about a run; false each without one.
    bool isPreview100Processing() const;
    bool isPreview100AreaSet() const;
    bool previewAreaShowsBitmap() const;
    // Whether a finished run counts histograms: no high-resolution prescan, no IT8 calibration,
    // not the back frame, on a preview area without a prescan under way that either has no
    // exact-preview area or shows it.
    bool histogramConditionsHold() const;
    bool isPreviewPrescanRunning() const;
    bool isPreviewZoomed() const;
    QRegion previewScannedRegion() const;
    CqvBitmapBase* createPreviewOutBitmap() const;
    // The preview area's zoom rectangle of the front frame, the work area of a 100 % run.
    CqvRectD previewAreaWorkRectInches() const;
    // The preview area selects no front frame and then this frame again, with a repaint.
    void reselectInPreviewArea();
    // What the frame asks of its preview area (72 dpi and an empty rectangle without one).
    double previewAreaDefaultRes() const;
    CqvRectD previewAreaDefaultFrameRect() const;
    // `name`, or with " (2)", " (3)", ... appended while another frame of the preview has it.
    QString uniqueNameInPreviewArea(const QString& name) const;

private:
    CqvScanFrame& mFrame;
    CqvPreviewArea* mPreviewArea = nullptr;
};
