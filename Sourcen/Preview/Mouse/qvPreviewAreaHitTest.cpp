// The hit test that turns a pointer position into a mouse action, the frame, fixed-point and
// corner searches it uses, and the creation of the tracker that follows a press.
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Mouse/qvPreviewMouseContext.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Control/qvControlId.h"
#include "Masks/qvMaskBase.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Display/qvDensitometer.h"
#include "Preview/Host/qvPreviewAreaHost.h"
#include "Preview/Mouse/qvPreviewMouseAction.h"
#include "Preview/Mouse/qvPreviewMouseTracker.h"
#include "Preview/Mouse/qvPreviewMouseTrackerMasks.h"
#include "Preview/Mouse/qvPreviewMouseTrackerView.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Scan/qvScanFrame.h"
#include "Preview/Host/qvPanelDock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
CqvFilterOptions& filterOptions()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// A null mask counts as not being a path, so callers can test this first and then dereference the
// mask in the same condition.
bool isPathMask(const CqvMaskBase* mask)
{
    return mask && mask->maskType() == EqvMaskType_Path;
}

// Distances that are not below the largest finite double never match.
bool within(const CqvPointD& a, const CqvPointD& b, double tolerance)
{
    // The tolerance is inclusive: points that differ by 3 and 4 are 5 apart and match at a
    // tolerance of 5. An infinite or NaN distance fails the first comparison, so it is refused
    // even when the tolerance is infinite.
    const double d = std::hypot(a.x - b.x, a.y - b.y);
    return d < std::numeric_limits<double>::max() && d <= tolerance;
}

// The frame's panel of the first QLR filter is open and switched on.
bool isFirstQLRDockActive(const CqvScanFrame* front)
{
    if (!front) return false;
    const QString first = NqvControlId::makeControlId(QLatin1String("qvQLR_"), 1);
    // The cast yields null both when the frame has no such dock widget and when the widget does
    // not implement CqvPanelDock. Either way the panel counts as switched off.
    const auto* dock = dynamic_cast<const CqvPanelDock*>(front->getDockWidget(NqvControlId::getDialogName(first, 0)));
    return dock && dock->isActive();
}
} // namespace

// ---- frame searches ----

size_t CqvPreviewAreaMouse::findScanFrameAt(const CqvPointD& point) const
{
    // The front frame is asked before the loop, so it wins wherever frames overlap. Among the
    // others the lowest index wins.
    const CqvScanFrame* front = mArea.getFrontFrame();
    if (front && front->geometry().isInsideArea(point)) return mArea.getFrontFrameIndex();
    for (size_t i = 0; i < mArea.getScanFrameCount(); ++i) {
        const CqvScanFrame* frame = mArea.getScanFrame(int(i));
        if (frame && frame->geometry().isInsideArea(point)) return i;
    }
    // The frame count stands for "no frame here". Callers must compare the result with the count
    // before they use it as an index.
    return mArea.getScanFrameCount();
}

size_t CqvPreviewAreaMouse::findScanFrameNear(const CqvPointD& point, double tolerance) const
{
    // Same order and same "not found" value as findScanFrameAt, but only the outline counts. A
    // point deep inside a frame is therefore found by that search and not by this one, and
    // hitTestFrames needs both answers.
    const CqvScanFrame* front = mArea.getFrontFrame();
    if (front && front->geometry().hitsEdge(point, tolerance)) return mArea.getFrontFrameIndex();
    for (size_t i = 0; i < mArea.getScanFrameCount(); ++i) {
        const CqvScanFrame* frame = mArea.getScanFrame(int(i));
        if (frame && frame->geometry().hitsEdge(point, tolerance)) return i;
    }
    return mArea.getScanFrameCount();
}

// The excluded point is passed over even when it lies exactly at the position, so a caller can
// search around a point without finding that point itself. Null is returned when nothing is within
// reach.
CqvDensitometer* CqvPreviewAreaMouse::findFixedDensitometerNear(
    const CqvPointD& point, double tolerance, const CqvDensitometer* excluded) const
{
    CqvDensitometer* found = nullptr;
    // Later points lie on top: the last one within reach wins.
    for (CqvDensitometer* densitometer : mArea.densitometers().getFixedDensitometers())
        if (densitometer && densitometer != excluded && within(densitometer->getPosition(), point, tolerance))
            found = densitometer;
    return found;
}

int CqvPreviewAreaMouse::findCalibrationCornerNear(const CqvPointD& point, double tolerance) const
{
    // Index 0 is a valid corner, so -1 means none and callers must test for >= 0. When several
    // corners are within reach, the one with the highest index is returned.
    int found = -1;
    const CqvPolygonD& corners = mArea.marks().getCalibrationPolygonInches();
    for (int i = 0; i < corners.size(); ++i)
        if (within(corners.at(i), point, tolerance)) found = i;
    return found;
}

// ---- the hit test ----

CqvPreviewMouseAction* CqvPreviewAreaMouse::hitTest(
    const CqvPointD& position, Qt::KeyboardModifiers modifiers, bool* resetFilterAction)
{
    // The position is a fraction of the widget, with both borders included. Outside 0 to 1 there
    // is no action at all, not even for an armed tool.
    if (position.x < 0.0 || position.x > 1.0 || position.y < 0.0 || position.y > 1.0) return nullptr;
    // While the 100 % preview is being dragged, the temporary area is what the tolerances are
    // measured against, provided it has an extent. Otherwise the regular visible area is used.
    const CqvRectD v = mArea.zoom().isPreview100Dragging() && mArea.zoom().getTemporaryVisibleAreaInches().hasArea()
        ? mArea.zoom().getTemporaryVisibleAreaInches()
        : mArea.zoom().getVisibleAreaInches();
    // The reach is tied to the shorter side of the visible area, so it shrinks in inches as the
    // view zooms in. With 8 x 10 inches visible, s is 8, t2 is 0.16 and t1 is 0.08 inches.
    const double s = std::min(v.width(), v.height());
    const double t2 = 0.02 * s;
    const double t1 = 0.01 * s;
    const CqvPointD p = mArea.zoom().mapWidgetToInches(position);

    // An armed zoom tool goes before the Ctrl key, and both go before every tool and frame test
    // below. Tool 41 is left out of the Ctrl rule, so a Ctrl press with it still reaches
    // hitTestTool and gives its stamp action.
    CqvPreviewMouseAction* zoom = nullptr;
    if (mArea.zoom().getZoomToolScale() > 0.0)
        zoom = new CqvPreviewMouseAction_DrawRectForZoomScale(&mArea, p);
    else if (modifiers.testFlag(Qt::ControlModifier) && mArea.getFilterActionType() != 41)
        zoom = new CqvPreviewMouseAction_DrawRectForZoom(&mArea, p);

    const CqvPreviewAreaMarks& marks = mArea.marks();
    // Each path through this block returns, so in a calibration mode neither the armed tool nor
    // the frames can be reached. Only zooming and the calibration polygon respond.
    if (marks.isIT8CalibrationMode() || marks.isPrinterCalibrationMode()) {
        if (zoom) return zoom;
        // Corners are tested before the inside of the polygon, because the area around a corner
        // overlaps the inside. In the other order a press just inside a corner would move the
        // polygon instead of resizing it.
        const int corner = findCalibrationCornerNear(p, t2);
        if (corner >= 0) return new CqvPreviewMouseAction_ResizeIT8AtCorner(&mArea, p, marks.getCalibrationPolygonInches(), corner);
        if (mArea.zoom().isInsideCalibrationPolygonBounds(p))
            return new CqvPreviewMouseAction_MoveIT8(&mArea, p, marks.getCalibrationPolygonInches());
        return nullptr;
    }
    if (zoom) return zoom;

    // hitTestTool takes this by reference and can clear it even when it returns no action. It must
    // therefore run before hitTestFrames, which reads the value.
    bool withDensitometerRule = true;
    if (CqvPreviewMouseAction* toolAction = hitTestTool(p, modifiers, resetFilterAction, withDensitometerRule))
        return toolAction;
    return hitTestFrames(p, modifiers, t1, t2, withDensitometerRule);
}

// Returns null when the armed tool has no use for the position, and hitTest then goes on to the
// frames. So null does not mean that the press does nothing. Some branches also send mask
// parameters or end the edit, so the call is not a pure query.
CqvPreviewMouseAction* CqvPreviewAreaMouse::hitTestTool(
    const CqvPointD& p, Qt::KeyboardModifiers modifiers, bool* resetFilterAction, bool& withDensitometerRule)
{
    const int tool = mArea.getFilterActionType();
    const QString& name = mArea.getFilterActionName();
    CqvMaskBase* mask = mArea.masks().getCurrentMask();
    const QPointF q(p.x, p.y);
    const auto toView = [&] { return getInchesToDisplayTransform(mArea.getInBitmapSize(), mArea.zoom().getVisibleAreaInches()); };
    // The mask is looked up at each call and not once in advance. In case 28 this matters: the
    // lookup comes after sendMaskOperation and so sees the mask as that operation has left it.
    const auto namedMask = [&]() { return CqvSingleton<CqvMaskList>::instance().getMask(mArea.getCurrentMaskName()); };
    switch (tool) {
    case 25:
    case 26:
    case 27:
    case 31:
    case 32:
        // Closing is tested before the general point test, since the start of an open path could
        // also be taken as a point to change. Empty or already closed paths skip this and go on to
        // the next test.
        if (isPathMask(mask) && !mask->isEmpty() && !mask->isClosed() && mask->isNearStart(q, toView()))
            return new CqvPreviewMouseAction_ClosePath(&mArea, p, name, tool);
        if (isPathMask(mask) && mask->hitTest(q, toView())) return new CqvPreviewMouseAction_ChangePathPoint(&mArea, p, name, tool);
        // Tools 25 to 27 go by the current mask: an existing path is continued, and without a mask
        // 26 starts a path and 25 a polygon. Tool 27 without a mask, or a current mask that is not
        // a path, gives no action. Tools 31 and 32 ignore the current mask's kind here and follow
        // the named mask instead.
        if (tool <= 27) {
            if (isPathMask(mask) || (!mask && tool == 26)) return new CqvPreviewMouseAction_DrawPath(&mArea, p, name, tool);
            if (!mask && tool == 25) return new CqvPreviewMouseAction_DrawMaskPolygon(&mArea, p, name, tool);
        } else if (const auto named = namedMask()) {
            if (named->maskType() == EqvMaskType_Path) return new CqvPreviewMouseAction_DrawPath(&mArea, p, name, tool);
            if (named->maskType() == EqvMaskType_Polygon)
                return new CqvPreviewMouseAction_DrawMaskPolygon(&mArea, p, name, tool);
        }
        return nullptr;
    case 28: {
        const bool shift = modifiers.testFlag(Qt::ShiftModifier);
        // Shift wins when Shift and Alt are held together, so the operation sent is then 31 and
        // not 32. The action created still carries tool 28.
        if (shift || modifiers.testFlag(Qt::AltModifier)) {
            sendMaskOperation(name, shift ? 31 : 32, true);
            const auto named = namedMask();
            if (!named) return nullptr;
            if (named->maskType() == EqvMaskType_Path) return new CqvPreviewMouseAction_DrawPath(&mArea, p, name, tool);
            return new CqvPreviewMouseAction_DrawMaskPolygon(&mArea, p, name, tool);
        }
        // Points of the outline go before the inside, so a press on one changes the point, and
        // only a press elsewhere inside moves the whole mask.
        if (mask && mask->hitTest(q, toView())) return new CqvPreviewMouseAction_ChangePathPoint(&mArea, p, name, tool);
        if (!mask || !mask->contains(q)) {
            // The edit ends (the press clears the tool): the edited mask is stored and its panel
            // told, so that the panel takes its controls back. A press outside the mask works on
            // the frames, with no densitometer. (Hovering asks the same test and ends nothing.)
            if (resetFilterAction) {
                // On the 100 % preview the QLR filter's mask tool stays armed while its first
                // panel is switched on, so that the next press edits again.
                const bool keepTool = mArea.zoom().getPreview100Area().hasArea() && name.startsWith(QLatin1String("qvQLR_"))
                    && isFirstQLRDockActive(mArea.getFrontFrame());
                // keepTool is worked out before this call, so it reflects the state before the
                // edit ended. The name is passed as a copy, which keeps its text whatever the call
                // does to the armed tool.
                mArea.finishMask(QString(name), 28, 0, false);
                // The flag is only ever set to false here. In all other cases the value the caller
                // put in stands, so the caller must initialise it.
                if (keepTool) *resetFilterAction = false;
            }
            withDensitometerRule = false;
            return nullptr;
        }
        // Only the filter is told about a move. The mask widget is left out, unlike with the add
        // and subtract operations above.
        sendMaskOperation(name, 0, false);
        return new CqvPreviewMouseAction_MoveMask(&mArea, p, name, tool);
    }
    case 30: return new CqvPreviewMouseAction_MoveMask(&mArea, p, name, tool);
    case 38:
    case 39: return new CqvPreviewMouseAction_MarkQLRErrors(&mArea, p, name, tool);
    case 41: return new CqvPreviewMouseAction_CloneToolStamp(&mArea, p, name, tool);
    case 43: return new CqvPreviewMouseAction_EraseIQLRErrors(&mArea, p, name, tool);
    default: return nullptr;
    }
}

// The prefix of the control name decides the parameter's key and format. For operation 31, a
// "qvQLR_" control gets Descratch_MaskOp with the text "31 ", including the trailing blank, while
// a "qvScc_" control gets SCC_MaskOp with "<Add>".
void CqvPreviewAreaMouse::sendMaskOperation(const QString& controlName, int operation, bool toMaskWidget)
{
    // 31 add, 32 subtract; 0 moves the mask, which the filters take as its display text only.
    const QString text = operation == 31 ? QStringLiteral("<Add>")
        : operation == 32                ? QStringLiteral("<Subtract>")
                                         : QStringLiteral("<Move>");
    const QString number = operation == 0 ? text : QString::number(operation) + QLatin1Char(' ');
    CqvParameterSet set;
    if (controlName.startsWith(QLatin1String("qvQLR_"))) {
        set.setValue("Descratch_MaskOp", number);
        if (toMaskWidget) mArea.emitParamsToMaskAndLayerWidget(controlName, set);
    } else if (controlName.startsWith(QLatin1String("qvIQLRFilter1_"))) {
        set.setValue("iQLR_MaskOp", number);
        if (toMaskWidget) mArea.emitParamsToMaskAndLayerWidget(controlName, set);
    } else if (controlName.startsWith(QLatin1String("qvScc_"))) {
        set.setValue("SCC_MaskOp", text);
    }
    // This is sent for every control name. A name with none of the prefixes above sends an empty
    // parameter set. Where the mask widget is told as well, it is told first.
    mArea.emitParamsToFilter(controlName, set);
}

CqvPreviewMouseAction* CqvPreviewAreaMouse::hitTestFrames(
    const CqvPointD& p, Qt::KeyboardModifiers modifiers, double t1, double t2, bool withDensitometerRule)
{
    if (withDensitometerRule && modifiers.testFlag(Qt::ShiftModifier)) {
        // A fixed point within reach moves; elsewhere a Shift press fixes a new one.
        if (CqvDensitometer* near = mArea.findFixedDensitometerNear(p, t1))
            return new CqvPreviewMouseAction_MoveDensitometerPoint(&mArea, p, near);
        return new CqvPreviewMouseAction_FixDensitometerPoint(&mArea, p);
    }
    const bool preview100 = mArea.zoom().getPreview100Area().hasArea();
    // Despite its name this often yields null: on the 100 % preview and during curve editing no
    // frame may be opened. The branches below call it as their common fallback, so in those two
    // states the fallback means "no action".
    const auto openNew = [&]() -> CqvPreviewMouseAction* {
        if (preview100 || mArea.isCurveEdit()) return nullptr;
        return new CqvPreviewMouseAction_OpenNewFrame(&mArea, p);
    };
    CqvScanFrame* front = mArea.getFrontFrame();
    // Without a front frame there is nothing to move, resize or compare with, so any position can
    // open a new frame.
    if (mArea.getScanFrameCount() == 0 || !front) return openNew();
    const size_t end = mArea.getScanFrameCount();
    // Two separate answers are needed: the frame the point lies in, and the frame whose edge is
    // within t1. An index equal to the count becomes a null pointer below.
    const size_t at = findScanFrameAt(p);
    const size_t near = findScanFrameNear(p, t1);
    CqvScanFrame* contains = at < end ? mArea.getScanFrame(int(at)) : nullptr;
    CqvScanFrame* nearFrame = near < end ? mArea.getScanFrame(int(near)) : nullptr;
    if (!nearFrame) {
        // Moving the front frame is held back only by the 100 % preview. Activating another frame
        // is held back by curve editing too. In each blocked case openNew returns null.
        if (contains == front) return preview100 ? openNew() : new CqvPreviewMouseAction_MoveFrame(&mArea, p, front->getAreaInches());
        if (contains) return preview100 || mArea.isCurveEdit() ? openNew() : new CqvPreviewMouseAction_ActivateFrame(&mArea, p, contains);
        return openNew();
    }
    if (nearFrame == front) {
        if (preview100) return openNew();
        const CqvRotatedRectD area = front->getAreaInches();
        // Being near the outline was decided with t1; the part that is hit is now sought with the
        // wider t2, first corners, then edge centres, then edges. The order matters because those
        // areas overlap near a corner. A result of 0 means not hit. With a locked frame size, a
        // corner hit goes to openNew and does not fall through to the edge tests.
        if (const int corner = front->geometry().hitTestCorner(p, t2))
            return mArea.isFixedFrameSizeLocked()
                ? openNew()
                : new CqvPreviewMouseAction_ResizeFrameAtCorner(&mArea, p, area, corner);
        if (const int handle = front->geometry().hitTestEdgeCentre(p, t2))
            return new CqvPreviewMouseAction_RotateFrame(&mArea, p, area, front->getScale());
        if (const int edge = front->geometry().hitTestEdge(p, t2)) return new CqvPreviewMouseAction_ResizeFrameAtEdge(&mArea, p, area, edge);
        return openNew();
    }
    if (contains && !preview100 && !mArea.isCurveEdit()) return new CqvPreviewMouseAction_ActivateFrame(&mArea, p, nearFrame);
    return openNew();
}

// ---- trackers from actions ----

bool CqvPreviewAreaMouse::optionsAllowNewFrames()
{
    const CqvFilterOptions& o = filterOptions();
    // The launcher kind is checked first and overrules everything else. The scanner's type and id
    // matter only for a multi-image scanner; any other scanner is allowed without looking at them.
    if (o.getLauncherKind() == EqvLauncherTwain) return false;
    if (!o.getMultiImageScanner()) return true;
    const int id = o.getVendorAndScannerID();
    return o.getMultiImageType() == EqvMultiImageTypeNone && id != 1707936 && id != 1711936 && id != 1712936;
}

bool CqvPreviewAreaMouse::canOpenNewFrames() const
{
    // Either of the two block flags is enough to forbid new frames, even when the options allow
    // them.
    return optionsAllowNewFrames() && !mNewFrameBlocked[0] && !mNewFrameBlocked[1];
}

void CqvPreviewAreaMouse::createMouseTrackerOnMouseAction(
    const CqvPreviewMouseAction* action, const CqvPointD& position, Qt::KeyboardModifiers modifiers, bool forced)
{
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // The action may be null. Type and position then get neutral defaults, and any code below that
    // reads the action itself must cope with null or be reached only for a type that a real action
    // has reported.
    const int type = action ? action->getActionType() : 0;
    const CqvPointD p = action ? action->getPosition() : CqvPointD();
    CqvPreviewMouseTracker* tracker = nullptr;
    switch (type) {
    case CqvPreviewMouseAction::OpenNewFrame:
        if (canOpenNewFrames()) tracker = new CqvPreviewMouseTracker_OpenNewFrame(&mArea, p);
        break;
    case CqvPreviewMouseAction::ActivateFrame: {
        // The static casts in this switch rely on each action reporting the type that belongs to
        // its own class. A new action class must keep to that.
        CqvScanFrame* frame = static_cast<const CqvPreviewMouseAction_ActivateFrame*>(action)->getFrame();
        // The action was created earlier, so the frame is checked against the current list before
        // use. A frame no longer in it starts nothing.
        if (!frame || mArea.indexOfScanFrame(frame) >= mArea.getScanFrameCount()) break;
        // The frame is activated before the tracker is built, and its area is read afterwards. One
        // press thus both brings a frame to the front and starts dragging it.
        mArea.activateScanFrame(frame, true);
        tracker = new CqvPreviewMouseTracker_MoveFrame(&mArea, p, frame->getAreaInches(), alt);
        break;
    }
    case CqvPreviewMouseAction::MoveFrame:
        tracker = new CqvPreviewMouseTracker_MoveFrame(
            &mArea, p, static_cast<const CqvPreviewMouseAction_MoveFrame*>(action)->getArea(), alt);
        break;
    case CqvPreviewMouseAction::RotateFrame: {
        const auto* rotate = static_cast<const CqvPreviewMouseAction_RotateFrame*>(action);
        tracker = new CqvPreviewMouseTracker_RotateFrame(&mArea, p, rotate->getArea(), rotate->getScale());
        break;
    }
    case CqvPreviewMouseAction::ResizeFrameAtCorner: {
        const auto* resize = static_cast<const CqvPreviewMouseAction_ResizeFrameAtCorner*>(action);
        // A corner is passed with edge 0, and the edge case below passes corner 0 with its edge.
        // The two use the same tracker, and 0 means "not this kind", as in the hit tests.
        tracker = new CqvPreviewMouseTracker_ResizeFrame(&mArea, p, resize->getArea(), resize->getCorner(), 0);
        break;
    }
    case CqvPreviewMouseAction::ResizeFrameAtEdge: {
        const auto* resize = static_cast<const CqvPreviewMouseAction_ResizeFrameAtEdge*>(action);
        tracker = new CqvPreviewMouseTracker_ResizeFrame(&mArea, p, resize->getArea(), 0, resize->getEdge());
        break;
    }
    case CqvPreviewMouseAction::FixDensitometerPoint:
        // The new point drags on; a click keeps it.
        if (mArea.densitometers().fixDensitometerPointAt(p))
            tracker = new CqvPreviewMouseTracker_MoveDensitometerPoint(&mArea, p, mArea.densitometers().getFixedDensitometers().last(), true);
        break;
    case CqvPreviewMouseAction::MoveDensitometerPoint:
        tracker = new CqvPreviewMouseTracker_MoveDensitometerPoint(
            &mArea, p, static_cast<const CqvPreviewMouseAction_MoveDensitometerPoint*>(action)->getDensitometer(), false);
        break;
    // The scale is a computed floating-point value, so it is compared with 1 through a small
    // margin instead of for equality. Within that margin no tracker is created and the press has
    // no effect.
    case CqvPreviewMouseAction::DrawRectForZoom:
        // At scale 1 there is nothing to zoom into.
        if (std::fabs(mArea.zoom().getZoomScale(mArea.zoom().getVisibleAreaInches(), false) - 1.0) > 1e-12)
            tracker = new CqvPreviewMouseTracker_DrawRectForZoom(&mArea, p);
        break;
    case CqvPreviewMouseAction::DrawRectForZoomScale: {
        // The zoom tool's rectangle is taken at once and becomes the 100 % preview.
        const CqvRectD rect = mArea.zoom().getPendingZoomRect();
        // The rectangle has been copied by value before this call, so clearing the pending one
        // does not affect the zoom below. No tracker is created: the work is finished with the
        // press, and there is no drag to follow.
        mArea.zoom().clearZoomRectangle();
        mArea.drawScanFrames(false, false);
        mArea.zoom().zoomToArea(rect, true, forced, 0.0, true);
        mArea.zoom().setPreview100AreaInches(rect);
        break;
    }
    case CqvPreviewMouseAction::None:
        // The space bar's pan of the 100 % preview presses without an action.
        if (!action && mArea.zoom().isPreview100Dragging()) tracker = new CqvPreviewMouseTracker_MovePreview100(&mArea, mArea.zoom().mapWidgetToInches(position));
        else tracker = createMaskToolTracker(action);
        break;
    case CqvPreviewMouseAction::MoveIT8:
        tracker = new CqvPreviewMouseTracker_MoveIT8(
            &mArea, p, static_cast<const CqvPreviewMouseAction_MoveIT8*>(action)->getPolygon());
        break;
    case CqvPreviewMouseAction::ResizeIT8AtCorner: {
        const auto* corner = static_cast<const CqvPreviewMouseAction_ResizeIT8AtCorner*>(action);
        tracker = new CqvPreviewMouseTracker_ResizeIT8(&mArea, p, corner->getPolygon(), corner->getCorner());
        break;
    }
    // The remaining types belong to the mask tools. Actions that are not mask actions come back
    // from there with no tracker.
    default:
        tracker = createMaskToolTracker(action);
        break;
    }
    // Every case ends here, also those that started nothing. The member is then null, which also
    // replaces whatever tracker was set before.
    mMouseTracker = tracker;
}

// ---- frames made by the trackers ----

CqvPreviewMouseTracker* CqvPreviewAreaMouse::createMaskToolTracker(const CqvPreviewMouseAction* action)
{
    // The press may have ended the armed tool already: the action keeps who armed it.
    const auto* maskAction = dynamic_cast<const CqvPreviewMouseAction_DrawMask*>(action);
    // A null action ends here as well, because a dynamic_cast of null gives null. That makes it
    // valid to use the action without a check further down.
    if (!maskAction) return nullptr;
    const QString name = maskAction->getControlName();
    const int tool = maskAction->getActionNumber();
    const CqvPointD p = action->getPosition();
    // Drawing, marking and stamping first let the masks part prepare itself, and only then create
    // the tracker that works on the result. Tools that act on an existing mask or path need no
    // such step. The marker for errors and its eraser share one preparation, told apart by the
    // flag.
    switch (action->getActionType()) {
    case CqvPreviewMouseAction::DrawMaskPolygon:
        mArea.masks().prepareMaskPolygon();
        return new CqvPreviewMouseTracker_DrawMaskPolygon(&mArea, p, name, tool);
    case CqvPreviewMouseAction::DrawPath:
        mArea.masks().preparePath();
        return new CqvPreviewMouseTracker_DrawPath(&mArea, p, name, tool);
    case CqvPreviewMouseAction::ClosePath: return new CqvPreviewMouseTracker_ClosePath(&mArea, p, name, tool);
    case CqvPreviewMouseAction::ChangePathPoint: return new CqvPreviewMouseTracker_ChangePathPoint(&mArea, p, name, tool);
    case CqvPreviewMouseAction::MoveMask: return new CqvPreviewMouseTracker_MoveMask(&mArea, p, name, tool);
    case CqvPreviewMouseAction::MarkQLRErrors:
        mArea.masks().prepareDefectMarker(true);
        return new CqvPreviewMouseTracker_MarkQLRErrors(&mArea, p, name, tool);
    case CqvPreviewMouseAction::EraseIQLRErrors:
        mArea.masks().prepareDefectMarker(false);
        return new CqvPreviewMouseTracker_EraseIQLRErrors(&mArea, p, name, tool);
    case CqvPreviewMouseAction::CloneToolStamp:
        mArea.masks().prepareCloneStamp(p);
        return new CqvPreviewMouseTracker_CloneToolStamp(&mArea, p, name, tool);
    default: return nullptr;
    }
}
