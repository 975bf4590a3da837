#include "Preview/Mouse/qvPreviewMouseTracker.h"

#include "Base/qvSingleton.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Mouse/qvPreviewMouseContext.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameScanType.h"
#include "Scan/qvScanFrameUndo.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Distances at most this far from the moving edge are the edge itself.
constexpr double kEdgeEpsilon = 1e-10;
constexpr double kDegreesPerRadian = 57.29577951308238;
// A grabbed corner first collapses the frame this far onto the opposite corner.
constexpr double kCollapse = 0.999;

CqvRectD ordered(const CqvPointD& a, const CqvPointD& b)
{
    return CqvRectD(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

CqvPointD clampInto(const CqvPointD& p, const CqvRectD& r)
{
    return CqvPointD(std::clamp(p.x, r.left, r.right), std::clamp(p.y, r.top, r.bottom));
}

double length(const CqvPointD& p)
{
    return std::hypot(p.x, p.y);
}
} // namespace

// ---- open a new frame ----

CqvPreviewMouseTracker_OpenNewFrame::CqvPreviewMouseTracker_OpenNewFrame(
    CqvPreviewMouseContext* area, const CqvPointD& startPoint)
    : CqvPreviewMouseTracker(area, startPoint)
{
    // Too small a frame would hide the preview under its handles while it grows.
    area->mouse().setFrontFrameDrawn(false);
    QString name = area->getSourceName();
    if (name.isEmpty()) name = QCoreApplication::translate("CqvPreviewArea", "Untitled");
    mFrame = area->createScanFrameFromSettingsFile(area->getDefaultRes(), CqvRotatedRectD(), name, true);
    if (mFrame) mFrame->setIptc(area->getScannerIptc());
}

CqvPreviewMouseTracker_OpenNewFrame::~CqvPreviewMouseTracker_OpenNewFrame()
{
    if (!mAdded) delete mFrame;
}

bool CqvPreviewMouseTracker_OpenNewFrame::passesSizeCheck(const CqvRectD& rect) const
{
    const CqvRectD area = mPreviewArea->zoom().getAreaInches();
    const CqvSizeD res = mFrame->getScaledResolution();
    const int minimum = CqvSingleton<CqvFilterOptions>::instance().getMinimumFrameSize();
    // Snapped edges are whole preview pixels in inches; their difference times the resolution
    // lands a rounding error below a whole pixel count, which must still count as that count.
    constexpr double kPixelSlack = 1e-9;
    return rect.width() >= 0.02 * area.width() && rect.height() >= 0.02 * area.height()
        && rect.width() * res.width + kPixelSlack >= minimum && rect.height() * res.height + kPixelSlack >= minimum;
}

void CqvPreviewMouseTracker_OpenNewFrame::track(const CqvPointD& point, int finish)
{
    if (!mFrame) return;
    if (isFinish(finish)) {
        mPreviewArea->mouse().setFrontFrameDrawn(true);
        if (mCheckPassed && mAdded) {
            mPreviewArea->slotFrontFrameDimensionsChanged();
            mFrame->scanType().applyDefaultFocusSettings();
            mFrame->slotRequestUpdateOutBitmap(pixelRegion(mFrame->getAreaInches()));
            mPreviewArea->connectFrontFrameSignals();
            // A new frame starts in the scanner's orientation: the output turn shown is its own.
            mPreviewArea->densitometers().resetDensitometerRotation();
        } else if (mAdded && mPreviewArea->getFrontFrame() == mFrame) {
            mAdded = false;
            mFrame = nullptr;
            mPreviewArea->slotDeleteFrontScanFrame();
        }
        return;
    }
    const CqvPointD end = clampInto(point, mPreviewArea->zoom().getAreaInches());
    const CqvRectD rect = mPreviewArea->zoom().snapToPreviewPixels(ordered(mStartPoint, end));
    applyAreaToFrame(mFrame, CqvRotatedRectD(rect, 0.0));
    mCheckPassed = passesSizeCheck(rect);
    if (mCheckPassed && !mAdded) {
        mPreviewArea->addScanFrame(mFrame, true);
        mAdded = true;
    }
    mPreviewArea->mouse().setFrontFrameDrawn(mCheckPassed);
    resetFocus(mFrame);
}

// ---- move the front frame ----

CqvPreviewMouseTracker_MoveFrame::CqvPreviewMouseTracker_MoveFrame(
    CqvPreviewMouseContext* area, const CqvPointD& startPoint, const CqvRotatedRectD& startArea, bool copy)
    : CqvPreviewMouseTracker(area, startPoint), mCopy(copy), mStartArea(startArea)
{
    CqvScanFrame* front = area->getFrontFrame();
    if (mCopy) {
        // An Alt-click takes over the settings of the frame that was last moved without Alt.
        CqvScanFrame* last = area->getLastMovedFrame();
        if (front && last && front != last) {
            last->refreshDockStates();
            front->copySettingsFrom(last, SqvCopySettingsOptions(), true, true);
        }
    } else {
        area->setMoveFrameTrackerState(front);
        if (front) front->beginGeometryChange();
    }
}

CqvRotatedRectD CqvPreviewMouseTracker_MoveFrame::movedArea(
    const CqvRotatedRectD& startArea, CqvPointD d, const CqvRectD& bounds, const CqvRectD& allowed)
{
    const CqvRectD b = startArea.boundingRect();
    // Left and top first, then right and bottom, so that these win for a frame larger than
    // the area.
    if (b.left + d.x < bounds.left) d.x = bounds.left - b.left;
    if (b.top + d.y < bounds.top) d.y = bounds.top - b.top;
    if (b.right + d.x > bounds.right) d.x = bounds.right - b.right;
    if (b.bottom + d.y > bounds.bottom) d.y = bounds.bottom - b.bottom;
    CqvRectD moved = b;
    moved.translate(d.x, d.y);
    // Side by side, left, right, top, bottom: the later side wins.
    if (moved.left < allowed.left) moved.translate(allowed.left - moved.left, 0.0);
    if (moved.right > allowed.right) moved.translate(allowed.right - moved.right, 0.0);
    if (moved.top < allowed.top) moved.translate(0.0, allowed.top - moved.top);
    if (moved.bottom > allowed.bottom) moved.translate(0.0, allowed.bottom - moved.bottom);
    d = CqvPointD(moved.left - b.left, moved.top - b.top);
    CqvRectD r = startArea.rect();
    r.translate(d.x, d.y);
    return CqvRotatedRectD(r, startArea.angle());
}

void CqvPreviewMouseTracker_MoveFrame::track(const CqvPointD& point, int finish)
{
    CqvScanFrame* front = mPreviewArea->getFrontFrame();
    if (!front) return;
    if (isFinish(finish)) {
        // A copy's move is no step of its own: its history shows it at its new place.
        if (mCopy)
            front->undo().addChangeToHistory();
        else
            front->endGeometryChange();
        // The duplicate's automatic gradation was measured on the place it came from.
        if (mDuplicate && front == mDuplicate) front->performAutoGradationAgain();
        finishGeometryChange(front, mStartArea, EqvGeometryFinish::Move);
        return;
    }
    if (point == mStartPoint) return;
    if (mCopy && !mCopied && mPreviewArea->mouse().canOpenNewFrames() && mPreviewArea->mouse().getWorkflowWizardState() == 0) {
        resetFocus(front);
        // The pressed frame keeps its docks as they stand when it comes to the front again.
        front->refreshDockStates();
        mDuplicate = CqvScanFrame::createCopy(*front, true);
        if (mDuplicate) {
            mPreviewArea->addScanFrame(mDuplicate, false);
            mDuplicate->slotRequestUpdateOutBitmap();
            front = mDuplicate;
        }
        mCopied = true;
    }
    const CqvRotatedRectD moved = movedArea(mStartArea, point - mStartPoint,
        mPreviewArea->zoom().getAreaInches(), mPreviewArea->zoom().getFrameToolArea());
    if (!fitsAllowedArea(moved)) return;
    applyAreaToFrame(front, moved);
    resetFocus(front);
}

// ---- resize the front frame ----

CqvPreviewMouseTracker_ResizeFrame::CqvPreviewMouseTracker_ResizeFrame(
    CqvPreviewMouseContext* area, const CqvPointD& startPoint, const CqvRotatedRectD& startArea, int corner, int edge)
    : CqvPreviewMouseTracker(area, startPoint), mStartArea(startArea), mCorner(corner), mEdge(edge)
{
    const CqvPolygonD corners = startArea.cornerPoints();
    if (corners.size() == 4 && corner >= 1 && corner <= 4) {
        mFixedPoint = corners.at((corner + 1) % 4);
    } else if (corners.size() == 4 && edge >= 1 && edge <= 4) {
        // Edge e runs from corner e to the next one; the opposite edge starts two corners on.
        const CqvPointD a = corners.at((edge + 1) % 4), b = corners.at((edge + 2) % 4);
        mFixedPoint = CqvPointD((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
    }
    if (CqvScanFrame* front = area->getFrontFrame()) front->beginGeometryChange();
}

int CqvPreviewMouseTracker_ResizeFrame::nearestHandle(
    const CqvRotatedRectD& rect, const CqvPointD& point, bool edges)
{
    const CqvPolygonD corners = rect.cornerPoints();
    if (corners.size() != 4) return 0;
    int nearest = 0;
    double best = 0.0;
    for (int i = 0; i < 4; ++i) {
        CqvPointD p = corners.at(i);
        if (edges) {
            const CqvPointD q = corners.at((i + 1) % 4);
            p = CqvPointD((p.x + q.x) / 2.0, (p.y + q.y) / 2.0);
        }
        const double d = length(p - point);
        if (nearest == 0 || d < best) {
            nearest = i + 1;
            best = d;
        }
    }
    return nearest;
}

CqvPointD CqvPreviewMouseTracker_ResizeFrame::moveEdge(
    CqvRotatedRectD& rect, int edge, const CqvPointD& offset, const CqvRectD& bounds)
{
    if (edge < 1 || edge > 4) return CqvPointD();
    const bool vertical = edge == 1 || edge == 3;
    CqvRectD r = rect.rect();
    const double angle = rect.angle();
    const CqvPointD centre = r.center();
    // The moving edge's two end corners and its normal, in the world.
    CqvPointD ends[2];
    switch (edge) {
    case 1: ends[0] = CqvPointD(r.left, r.top); ends[1] = CqvPointD(r.right, r.top); break;
    case 3: ends[0] = CqvPointD(r.left, r.bottom); ends[1] = CqvPointD(r.right, r.bottom); break;
    case 2: ends[0] = CqvPointD(r.right, r.top); ends[1] = CqvPointD(r.right, r.bottom); break;
    default: ends[0] = CqvPointD(r.left, r.top); ends[1] = CqvPointD(r.left, r.bottom); break;
    }
    const CqvPointD normal = rotatePoint(vertical ? CqvPointD(0.0, 1.0) : CqvPointD(1.0, 0.0), angle);
    bool hasForward = false, hasBackward = false;
    double forward = 0.0, backward = 0.0;
    for (const CqvPointD& end : ends) {
        const CqvPointD p = rotatePoint(end, angle, centre);
        std::vector<double> hits;
        if (normal.x != 0.0) {
            hits.push_back((bounds.left - p.x) / normal.x);
            hits.push_back((bounds.right - p.x) / normal.x);
        }
        if (normal.y != 0.0) {
            hits.push_back((bounds.top - p.y) / normal.y);
            hits.push_back((bounds.bottom - p.y) / normal.y);
        }
        for (double t : hits) {
            if (std::fabs(t) <= kEdgeEpsilon) continue;
            if (t > 0.0 && (!hasForward || t < forward)) {
                forward = t;
                hasForward = true;
            } else if (t < 0.0 && (!hasBackward || t > backward)) {
                backward = t;
                hasBackward = true;
            }
        }
    }
    // Pulled just inside, so that the moved corner lies in the bounds and not on rounding's
    // wrong side of them.
    if (hasForward) forward = forward - kEdgeEpsilon <= 0.0 ? 0.0 : forward - kEdgeEpsilon;
    if (hasBackward) backward = backward + kEdgeEpsilon >= 0.0 ? 0.0 : backward + kEdgeEpsilon;
    double m = vertical ? offset.y : offset.x;
    if (hasForward && m > forward) m = forward;
    if (hasBackward && m < backward) m = backward;
    switch (edge) {
    case 1: r.top += m; break;
    case 3: r.bottom += m; break;
    case 2: r.right += m; break;
    default: r.left += m; break;
    }
    // The unrotated rectangle grew about its own centre; the centre moves by half the change
    // turned by the angle, so that the opposite edge stays where it is in the world.
    const CqvPointD half = vertical ? CqvPointD(0.0, m / 2.0) : CqvPointD(m / 2.0, 0.0);
    const CqvPointD turned = rotatePoint(half, angle);
    r.left += turned.x - half.x;
    r.right += turned.x - half.x;
    r.top += turned.y - half.y;
    r.bottom += turned.y - half.y;
    rect.setRect(r);
    return vertical ? CqvPointD(0.0, m) : CqvPointD(m, 0.0);
}

CqvRotatedRectD CqvPreviewMouseTracker_ResizeFrame::resizedAtEdge(
    const CqvRotatedRectD& startArea, int edge, const CqvPointD& offset, const CqvRectD& bounds)
{
    CqvRotatedRectD r = startArea;
    moveEdge(r, edge, rotatePoint(offset, -startArea.angle()), bounds);
    r.normalize();
    return r;
}

CqvRotatedRectD CqvPreviewMouseTracker_ResizeFrame::resizedAtCorner(
    const CqvRotatedRectD& startArea, int corner, const CqvPointD& offset, const CqvRectD& bounds)
{
    if (corner < 1 || corner > 4) return startArea;
    const int horizontalEdge = corner <= 2 ? 1 : 3;
    const int verticalEdge = corner == 1 || corner == 4 ? 4 : 2;
    const CqvPolygonD corners = startArea.cornerPoints();
    const CqvPointD target0 = corners.at(corner - 1) + offset;
    const CqvPointD opposite = corners.at((corner + 1) % 4);
    const CqvRectD r0 = startArea.rect();
    // Collapse onto the opposite corner, which stays where it is.
    CqvRotatedRectD collapsed = startArea;
    const double dy = (horizontalEdge == 1 ? 1.0 : -1.0) * kCollapse * r0.height();
    const double dx = (verticalEdge == 4 ? 1.0 : -1.0) * kCollapse * r0.width();
    moveEdge(collapsed, horizontalEdge, CqvPointD(0.0, dy), bounds);
    moveEdge(collapsed, verticalEdge, CqvPointD(dx, 0.0), bounds);
    const double sx = bounds.width() * 1e-6, sy = bounds.height() * 1e-6;
    const CqvRectD inner(bounds.left + sx, bounds.top + sy, bounds.right - sx, bounds.bottom - sy);
    const CqvPointD target = inner.hasArea() ? clampInto(target0, inner) : target0;
    // What is left to go from where the collapse put the grabbed corner: measured from the
    // opposite corner instead, a click on a corner would grow the frame by the collapse's 0.1 %.
    const CqvPointD collapsedCorner = collapsed.rect().hasArea() ? collapsed.cornerPoints().at(corner - 1) : opposite;
    const CqvPointD rest = rotatePoint(target - collapsedCorner, -startArea.angle());
    CqvRotatedRectD copies[2] = {collapsed, collapsed};
    double remainders[2] = {0.0, 0.0};
    const int orders[2][2] = {{horizontalEdge, verticalEdge}, {verticalEdge, horizontalEdge}};
    for (int i = 0; i < 2; ++i) {
        CqvPointD left = rest;
        for (int edge : orders[i]) left = left - moveEdge(copies[i], edge, left, bounds);
        remainders[i] = length(left);
        copies[i].normalize();
    }
    const bool firstInside = copies[0].boundingRect().isInside(bounds);
    const bool secondInside = copies[1].boundingRect().isInside(bounds);
    if (firstInside && secondInside) return remainders[0] < remainders[1] ? copies[0] : copies[1];
    return firstInside ? copies[0] : copies[1];
}

void CqvPreviewMouseTracker_ResizeFrame::track(const CqvPointD& point, int finish)
{
    CqvScanFrame* front = mPreviewArea->getFrontFrame();
    if (!front) return;
    // The editor keeps the corner opposite the handle where it was, by the handle's number: a
    // frame dragged past its opposite side comes back normalised with its corners renumbered,
    // so the handle is named as it lies in the new rectangle. On the one step that flips the
    // frame, old and new numbers disagree and the editor would put the frame on the wrong side
    // of the fixed corner: that step sets the area on the frame, and the editor follows it.
    const auto handleIn = [&](const CqvRotatedRectD& rect) {
        const int fixed = nearestHandle(rect, mFixedPoint, mEdge != 0);
        return fixed == 0 ? 0 : (fixed + 1) % 4 + 1;
    };
    const auto apply = [&](const CqvRotatedRectD& rect, bool final) {
        const int handle = handleIn(rect);
        if (handle != handleIn(front->getAreaInches()))
            applyAreaToFrame(front, rect);
        else
            resizeThroughEditor(front, rect, mCorner != 0 ? handle : 0, mEdge != 0 ? handle : 0, final);
    };
    if (isFinish(finish)) {
        // Once more with the final flag: the editor sends the output resolution it held back.
        apply(front->getAreaInches(), true);
        resetFocus(front);
        front->endGeometryChange();
        finishGeometryChange(front, mStartArea, EqvGeometryFinish::Resize);
        return;
    }
    const CqvRectD bounds = mPreviewArea->zoom().getAreaInches();
    const CqvPointD offset = point - mStartPoint;
    const CqvRotatedRectD resized = mCorner != 0 ? resizedAtCorner(mStartArea, mCorner, offset, bounds)
                                                 : resizedAtEdge(mStartArea, mEdge, offset, bounds);
    if (!fitsAllowedArea(resized)) return;
    apply(resized, false);
    resetFocus(front);
}

// ---- rotate the front frame ----

CqvPreviewMouseTracker_RotateFrame::CqvPreviewMouseTracker_RotateFrame(
    CqvPreviewMouseContext* area, const CqvPointD& startPoint, const CqvRotatedRectD& startArea, const CqvSizeD& scale)
    : CqvPreviewMouseTracker(area, startPoint), mStartArea(startArea), mScale(scale)
{
    CqvScanFrame* front = area->getFrontFrame();
    if (front) {
        front->beginGeometryChange();
        mSnapTo90 = front->getHdrMode();
    }
}

bool CqvPreviewMouseTracker_RotateFrame::turnedAngle(const CqvRotatedRectD& startArea, const CqvPointD& start,
    const CqvPointD& point, bool snap90, bool snap45, double& angle)
{
    const CqvPointD c = startArea.center();
    const CqvPointD u = start - c, v = point - c;
    const double lu = length(u), lv = length(v);
    if (lu <= 1e-6 || lv <= 1e-6) return false;
    const double ux = u.x / lu, uy = u.y / lu, vx = v.x / lv, vy = v.y / lv;
    angle = startArea.angle() + std::atan2(ux * vy - uy * vx, ux * vx + uy * vy) * kDegreesPerRadian;
    // Halves go upwards, for negative angles too.
    if (snap90)
        angle = 90.0 * std::floor(angle / 90.0 + 0.5);
    else if (snap45)
        angle = 45.0 * std::floor(angle / 45.0 + 0.5);
    return true;
}

void CqvPreviewMouseTracker_RotateFrame::track(const CqvPointD& point, int finish)
{
    CqvScanFrame* front = mPreviewArea->getFrontFrame();
    if (!front) return;
    if (isFinish(finish)) {
        front->endGeometryChange();
        finishGeometryChange(front, mStartArea, EqvGeometryFinish::Rotate);
        return;
    }
    double angle = 0.0;
    if (!turnedAngle(mStartArea, mStartPoint, point, mSnapTo90, mShiftHeld, angle)) return;
    CqvRotatedRectD turned(mStartArea.rect(), angle);
    CqvSizeD scale = mScale;
    if (turned.normalize()) std::swap(scale.width, scale.height);
    if (!fitsAllowedArea(turned)) return;
    turnThroughEditor(front, turned, scale);
}
