#pragma once

#include "Image/qvPointT.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"
#include "Preview/Widget/qvPreviewInput.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QTransform>

#include <atomic>

class CqvDensitometer;
class CqvPreviewMouseContext;
class CqvPreviewMouseAction;
class CqvPreviewMouseAction_ResizeFrameAtEdge;
class CqvPreviewMouseTracker;
class CqvPreviewWidget;
class CqvScanFrame;

// The preview widget the area shows itself in and the input that comes from it: the keys of
// the tools, the pointer's cursor, the hit test that turns a press into a mouse action, the
// tracker that follows the drag, and the mappings from the preview to the widget's pixels. It
// also keeps the flags that decide what a press may do (new frames blocked, the wizard's step,
// the front frame hidden while a tracker drags it). Built by the preview area before its first
// reset; lives on the main thread, except that the collect thread reads the display transform.
class CqvPreviewAreaMouse : public CqvPreviewInput
{
public:
    explicit CqvPreviewAreaMouse(CqvPreviewMouseContext& area);
    ~CqvPreviewAreaMouse();

    CqvPreviewAreaMouse(const CqvPreviewAreaMouse&) = delete;
    CqvPreviewAreaMouse& operator=(const CqvPreviewAreaMouse&) = delete;

    // ---- the widget ----
    // The widget attaches the area to itself; null detaches.
    void setPreviewWidget(CqvPreviewWidget* widget);
    // The widget forgets the area and the area its widget; the image size last read stays.
    void detachPreviewWidget();
    CqvPreviewWidget* getPreviewWidget() const;
    // The widget changed its size.
    void previewWidgetResized() override;
    // The widget's fitted image size as this (main) thread sees it now, kept for the display
    // image's renewals on the collect thread.
    void rememberWidgetImageSize() const;
    CqvSizeT<int> getWidgetSize() const;
    // Preview pixels to widget pixels with the display orientation.
    QTransform getDisplayTransform(const CqvSizeT<int>& size) const;
    QTransform getPreviewTransform() const override;
    // Inches of `rect` to the display of `size` pixels; identity below 2 pixels either way.
    QTransform getInchesToDisplayTransform(const CqvSizeT<int>& size, const CqvRectD& rect) const;

    // ---- keys and pointer ----
    // Positions are fractions (0..1) of the widget's image; drags may leave that range.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers) override;
    void keyReleased(int key, Qt::KeyboardModifiers modifiers) override;
    void mouseMoved(const CqvPointD& position, Qt::KeyboardModifiers modifiers) override;
    void mousePressed(const CqvPointD& position, Qt::KeyboardModifiers modifiers) override;
    void mouseDragged(const CqvPointD& position, Qt::KeyboardModifiers modifiers) override;
    void mouseReleased(const CqvPointD& position, Qt::KeyboardModifiers modifiers) override;

    // ---- cursors ----
    // The named cursor (set 5) last given to the widget.
    int getCursorKind() const { return mCursorKind; }
    void setWidgetCursor(int kind);
    int getOffsetCursor(bool shift) const;
    // The cursor of the mask-edit tool at the position: node, inside or outside the mask.
    int getPathEditCursor(const CqvPointD& position) const;

    // ---- hit test and tracker ----
    // The action a press at the position would start; owned by the caller, null for none.
    // `resetFilterAction` (true on entry) tells whether the armed tool has ended.
    CqvPreviewMouseAction* hitTest(
        const CqvPointD& position, Qt::KeyboardModifiers modifiers, bool* resetFilterAction = nullptr);
    void createMouseTrackerOnMouseAction(
        const CqvPreviewMouseAction* action, const CqvPointD& position, Qt::KeyboardModifiers modifiers, bool forced);
    // The tracker of a mask, marker or clone action (types 11 to 15, 19 to 21), after the set-up
    // its mask needs; null for other types.
    CqvPreviewMouseTracker* createMaskToolTracker(const CqvPreviewMouseAction* action);
    CqvPreviewMouseTracker* getMouseTracker() const { return mMouseTracker; }
    void deleteMouseTracker();
    // Positions in the area's frame list; the end position (the frame count) for none.
    // The last fixed point other than `excluded` whose distance to the point is at most the
    // tolerance (inches); null when none.
    CqvDensitometer* findFixedDensitometerNear(
        const CqvPointD& point, double tolerance, const CqvDensitometer* excluded = nullptr) const;
    size_t findScanFrameAt(const CqvPointD& point) const;
    size_t findScanFrameNear(const CqvPointD& point, double tolerance) const;
    int findCalibrationCornerNear(const CqvPointD& point, double tolerance) const;

    // ---- what a press may do ----
    void setFrontFrameDrawn(bool drawn) { mFrontFrameDrawn = drawn; }
    bool isFrontFrameDrawn() const { return mFrontFrameDrawn; }
    // 0 without the workflow wizard, 1 on a step that does not edit frames, 2 on its frame step.
    void setWorkflowWizardState(int state) { mWorkflowWizardState = state; }
    int getWorkflowWizardState() const { return mWorkflowWizardState; }
    // The preview window's two reasons that forbid opening new frames.
    void setOperationRunning(bool running) { mNewFrameBlocked[0] = running; }
    void setSavingPending(bool pending) { mNewFrameBlocked[1] = pending; }
    // The options allow new frames and neither blocking flag is set.
    bool canOpenNewFrames() const;
    static bool optionsAllowNewFrames();

private:
    CqvPreviewMouseAction* hitTestTool(
        const CqvPointD& point, Qt::KeyboardModifiers modifiers, bool* resetFilterAction, bool& withDensitometerRule);
    CqvPreviewMouseAction* hitTestFrames(
        const CqvPointD& point, Qt::KeyboardModifiers modifiers, double t1, double t2, bool withDensitometerRule);
    // The mask edit's operation for the filter (and its mask widget): 31 add, 32 subtract, 0 move.
    void sendMaskOperation(const QString& controlName, int operation, bool toMaskWidget);
    int edgeCursor(const CqvPreviewMouseAction_ResizeFrameAtEdge& action) const;
    // The clone tool's press: chooses the source or checks that there is one; true when a
    // stamp may start.
    bool pressCloneTool(const CqvPointD& position);
    // The clone tool's hover: the source that belongs to the pointer (widget position).
    void showCloneSourceAt(const CqvPointD& position);
    void refreshWidgetCursor();

    CqvPreviewMouseContext& mArea;
    QPointer<CqvPreviewWidget> mPreviewWidget;
    // The tracker of the current drag (owned); null between drags.
    CqvPreviewMouseTracker* mMouseTracker = nullptr;
    int mCursorKind = 1;
    bool mNewFrameBlocked[2] = {false, false};
    // Off while a new frame is drawn and too small or out of bounds to show.
    bool mFrontFrameDrawn = true;
    int mWorkflowWizardState = 0;
    // The widget's fitted image size (width in the high half) as the main thread last read it,
    // for the display image's renewals on the collect thread; read on attaching, resizing and
    // drawing.
    mutable std::atomic<qint64> mLastWidgetImageSize {0};
};
