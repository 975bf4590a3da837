#pragma once

#include "Files/qvIptc.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QPointer>

#include <memory>

class CqvBitmapHead;
class CqvFrameEditor;
class CqvPreviewArea;
class CqvScanFrame;

// The editor of the front frame's dimensions and what feeds it: the frame it holds, connected
// both ways, the scanner's resolutions with their allowed limit, and the scan area whose pixel
// size follows from them; with it the area's requests to the preview manager. The preview area
// builds it in its constructor.
class CqvPreviewAreaFrameEditor
{
public:
    explicit CqvPreviewAreaFrameEditor(CqvPreviewArea& area);
    ~CqvPreviewAreaFrameEditor();

    CqvPreviewAreaFrameEditor(const CqvPreviewAreaFrameEditor&) = delete;
    CqvPreviewAreaFrameEditor& operator=(const CqvPreviewAreaFrameEditor&) = delete;

    // The editor of the front frame's dimensions; it follows the front frame.
    CqvFrameEditor* getFrameEditor() const { return mFrameEditor.get(); }
    // The editor's output resolutions across and down, and the unit it shows dimensions in.
    CqvSizeD getFrameEditorResolution() const;
    int getFrameEditorUnit() const;
    // The frame the editor holds and is connected to both ways; null before the first front frame.
    CqvScanFrame* getFrameInEditor() const;
    // Loads the front frame into the editor and connects the two both ways.
    void connectFrontFrameToFrameEditor();
    void disconnectFrontFrameFromFrameEditor();
    // The scanner geometry of the current source's description; the frame editor learns its
    // resolutions.
    void setScannerGeometry(const CqvBitmapHead& description);
    // The limit of the offered resolutions; the frame editor is offered the allowed ones.
    void setMaxResAllowed(int resolution);
    int getMaxResAllowed() const { return mMaxResAllowed; }
    // The area's reset: no limit of the resolutions.
    void resetMaxResAllowed() { mMaxResAllowed = 2147483647; }
    // The whole and the visible scan area; the preview's pixel size follows from the scanner's
    // resolutions, and the preview bitmaps are made anew.
    void setScanArea(const CqvRectD& rect);
    // The IPTC record of the scanner's image header; new frames start with it.
    CqvIptc getScannerIptc() const;
    // The job manager window shows "Paused" while the manager holds the job processing.
    bool isJobProcessingPaused() const;
    // Turns the preview through the manager, which tells the navigator and the window.
    void requestPreviewRotation(int quarterTurns, bool flipH, bool flipV);

private:
    CqvPreviewArea& mArea;
    std::unique_ptr<CqvFrameEditor> mFrameEditor;
    QPointer<CqvScanFrame> mEditedFrame;
    int mMaxResAllowed = 2147483647;
};
