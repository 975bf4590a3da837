/*
 * Keeps a Bezier outline in two forms: anchors with two control points each, which the user edits
 * and the XML stores, and a painter path, which serves containment, bounds and drawing. Edits of
 * single anchors end in rebuild, while translate, assign and combine hand their own path to
 * setPainterPath, which also drops the flattened outline cached for outlineGroups. addPoint on a
 * closed path begins a new outline, and close ends it. hitTest picks the anchor or control that
 * the move methods act on; selectAt also makes its anchor the active one, which
 * removeSelectedPoint deletes. mOutlineLock guards only the cached outline.
 */
#include "Masks/qvMaskPath.h"

#include "Base/qvXmlElement.h"
#include "Masks/qvMaskHelpers.h"
#include "Masks/qvXmlMaskList.h"

#include <QtCore/QMutexLocker>
#include <QtGui/QPainter>

#include <cmath>

namespace {
// Runs during static initialisation, so the reader is known for "MaskPath" elements without an
// explicit call. The comma expression only supplies a value for the constant.
const bool registered = (CqvXmlMaskList::registerMaskKind(QStringLiteral("MaskPath"), &CqvMaskPath::readXml), true);

// Points closer than this in both coordinates count as one: the same point after a painter-path
// operation's arithmetic.
bool coincide(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) <= 1e-12 && std::abs(a.y() - b.y()) <= 1e-12;
}

// The cross product of the chord with the vector from a to p, divided by the chord length. For a =
// (0, 0), b = (4, 0) and p = (1, 2) that is |4 * 2 - 0 * 1| / 4 = 2.
double distanceToChord(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    // A curve that ends where it starts has no chord direction. Dividing 0 by 0 would give NaN,
    // which fails every tolerance test and would force halving down to the full depth.
    if (length == 0.0) return std::hypot(p.x() - a.x(), p.y() - a.y());
    return std::abs(d.x() * (p.y() - a.y()) - d.y() * (p.x() - a.x())) / length;
}

// Appends the cubic from p0 (not appended) to p3, halved until its control points lie within
// the tolerance of the chord, which bounds the curve's distance from the chord as well.
void flattenCubic(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, double tolerance,
    int depth, QPolygonF& ring)
{
    // 2^16 pieces per curve are far below 1/64 pixel for any outline that fits a bitmap.
    if (depth >= 16 || (distanceToChord(p1, p0, p3) <= tolerance && distanceToChord(p2, p0, p3) <= tolerance)) {
        ring.append(p3);
        return;
    }
    // De Casteljau's halving at the middle of the curve. For (0, 0), (0, 4), (4, 4), (4, 0) the
    // inner points are (1, 3) and (3, 3), and mid is (2, 3).
    const QPointF p01 = (p0 + p1) / 2, p12 = (p1 + p2) / 2, p23 = (p2 + p3) / 2;
    const QPointF p012 = (p01 + p12) / 2, p123 = (p12 + p23) / 2, mid = (p012 + p123) / 2;
    // The first half goes first, which keeps the ring in curve order and puts mid in place as the
    // start of the second half. It matters for memory too: flattenedOutline passes the ring's last
    // element as p0, and the first append may move it, so p0 must not be used after this call.
    flattenCubic(p0, p01, p012, mid, tolerance, depth + 1, ring);
    flattenCubic(mid, p123, p23, p3, tolerance, depth + 1, ring);
}

const char* const kPoint = "Point";
// Written without blanks, so that the mask file is XML; the earlier names with blanks, which
// no XML reader but ours takes, are still read.
const char* const kForward = "ForwardControl";
const char* const kBackward = "BackwardControl";
const char* const kStartNew = "StartNewSubpath";
const char* const kForwardBlank = "Forward Control";
const char* const kBackwardBlank = "Backward Control";
const char* const kStartNewBlank = "Start New Subpath";
} // namespace

// Written by hand because a mutex cannot be copied. The cached outline is left out as well, so the
// copy does not take over flattened rings. A new member that belongs to the outline has to be
// added both here and in assign.
CqvMaskPath::CqvMaskPath(const CqvMaskPath& other)
    : CqvMaskBase(other), mClosed(other.mClosed), mSelectedIndex(other.mSelectedIndex),
      mSelectedPart(other.mSelectedPart), mAnchors(other.mAnchors), mPainterPath(other.mPainterPath),
      mActiveIndex(other.mActiveIndex)
{ }

// Each segment leaves an anchor by its forward control and reaches the next by that one's backward
// control. Closed anchors A, B, C give the cubics A to B, B to C and C to A. Controls lying on
// their anchors give a straight segment. The startNewSubpath flag of the first anchor has no
// effect, as the loop starts at the second.
QPainterPath CqvMaskPath::buildPainterPath(const std::vector<SqvMaskPathAnchor>& anchors, bool closed)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    if (anchors.empty()) return path;
    path.moveTo(anchors[0].point);
    size_t first = 0;
    for (size_t i = 1; i < anchors.size(); ++i) {
        if (anchors[i].startNewSubpath) {
            // Parts before the last one are always closed.
            path.cubicTo(anchors[i - 1].forwardControl, anchors[first].backwardControl, anchors[first].point);
            path.moveTo(anchors[i].point);
            first = i;
        } else {
            path.cubicTo(anchors[i - 1].forwardControl, anchors[i].backwardControl, anchors[i].point);
        }
    }
    // The flag concerns the last part alone: while the user is still drawing, that part stays
    // open.
    if (closed) path.cubicTo(anchors.back().forwardControl, anchors[first].backwardControl, anchors[first].point);
    return path;
}

// The reverse of buildPainterPath, used after boolean operations. A cubic arrives as three
// elements: first control, second control, end point. From (0, 0) with (1, 1), (3, 1), (4, 0) the
// first anchor gets forward control (1, 1), and the second gets backward control (3, 1), point (4,
// 0) and the provisional forward control (5, -1).
std::vector<SqvMaskPathAnchor> CqvMaskPath::anchorsFromPainterPath(const QPainterPath& path)
{
    std::vector<SqvMaskPathAnchor> anchors;
    QPointF start;
    int startAnchor = -1;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p(e.x, e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            anchors.push_back({p, p, p, true});
            start = p;
            startAnchor = int(anchors.size()) - 1;
            break;
        case QPainterPath::LineToElement:
            anchors.push_back({p, p, p, false});
            break;
        case QPainterPath::CurveToElement:
            // The first control point belongs to the anchor the segment leaves, which is the one
            // appended last.
            if (!anchors.empty()) anchors.back().forwardControl = p;
            break;
        case QPainterPath::CurveToDataElement:
            if (path.elementAt(i - 1).type == QPainterPath::CurveToElement) {
                // The second control point; a segment that ends at the part's start closes it.
                const bool hasNext = i + 1 < count;
                // The end point is looked up one element ahead, because a closing segment must not
                // add an anchor: the part's first anchor already stands there and only takes over
                // the second control point.
                const QPointF next = hasNext ? QPointF(path.elementAt(i + 1).x, path.elementAt(i + 1).y) : QPointF();
                if (!anchors.empty() && startAnchor >= 0 && (coincide(p, start) || (hasNext && coincide(next, start))))
                    anchors[size_t(startAnchor)].backwardControl = p;
                else
                    anchors.push_back({p, p, p, false});
            } else if (!anchors.empty() && !coincide(p, start)) {
                // The end point of a segment that does not close the part. Its anchor was appended
                // at the second control point and now moves to its real place, while
                // backwardControl keeps the control.
                SqvMaskPathAnchor& last = anchors.back();
                last.point = p;
                // Mirrored as a default; a curve that follows overwrites it with its own first
                // control point.
                last.forwardControl = 2 * p - last.backwardControl;
            }
            break;
        }
    }
    return anchors;
}

void CqvMaskPath::addPoint(const QPointF& point, bool startNew)
{
    if (mClosed) {
        // The first point of a new path, or one after close, starts a fresh outline.
        mAnchors.clear();
        mSelectedIndex = mActiveIndex = -1;
        mSelectedPart = 0;
        mClosed = false;
    }
    // Both controls start on the point, so the new segment is straight at this end until
    // setCurrentControl pulls them out.
    mAnchors.push_back({point, point, point, startNew});
    rebuild();
}

bool CqvMaskPath::contains(const QPointF& point) const
{
    // The comparison flips the result for an inverted mask, which holds exactly the points outside
    // the outline.
    return mPainterPath.contains(point) != isInverted();
}

CqvMaskBase* CqvMaskPath::clone() const
{
    return new CqvMaskPath(*this);
}

void CqvMaskPath::close()
{
    // From here on the next addPoint discards these anchors and starts afresh.
    mClosed = true;
    rebuild();
}

// Falls back when the preferred index is out of range: to the anchor drawn last on an open path,
// to the first on a closed one. With four anchors and -1 this gives 3 or 0. The result is -1 only
// without anchors, which callers must rule out before indexing.
int CqvMaskPath::currentIndex(int preferred) const
{
    if (preferred >= 0 && preferred < int(mAnchors.size())) return preferred;
    if (mAnchors.empty()) return -1;
    return mClosed ? 0 : int(mAnchors.size()) - 1;
}

void CqvMaskPath::setCurrentControl(const QPointF& point)
{
    const int index = currentIndex(mSelectedIndex);
    if (index < 0) return;
    SqvMaskPathAnchor& anchor = mAnchors[size_t(index)];
    // With the anchor at (2, 2) and the point at (3, 4), the backward control becomes (1, 0).
    // Without a selection on an open path this shapes the anchor added last.
    anchor.forwardControl = point;
    // Mirrored through the anchor, so the curve passes smoothly through it.
    anchor.backwardControl = 2 * anchor.point - point;
    rebuild();
}

bool CqvMaskPath::isNearStart(const QPointF& point, const QTransform& toView) const
{
    if (mAnchors.empty()) return false;
    // Compared in view coordinates, so the catching distance looks the same to the user at every
    // zoom.
    const QPointF d = toView.map(point) - toView.map(mAnchors[0].point);
    return std::hypot(d.x(), d.y()) <= hitRadius();
}

// Where a control handle appears in the view. A control lying on its anchor would be hidden under
// it, so it is shown two radii away, along the direction in which the curve arrives. With radius
// 5, the anchor at (100, 50) and the previous forward control at (40, 50), the forward handle is
// at (110, 50) and the backward one at (90, 50). The stored control stays unchanged. hitTest and
// draw both use this, so a handle is hit where it is seen as long as their radii agree.
QPointF CqvMaskPath::shownControl(int index, bool forward, const QTransform& toView, double radius) const
{
    const SqvMaskPathAnchor& anchor = mAnchors[size_t(index)];
    const QPointF control = forward ? anchor.forwardControl : anchor.backwardControl;
    const QPointF shown = toView.map(control);
    if (!coincide(control, anchor.point)) return shown;
    // The first anchor takes the last one as its predecessor, as on a closed outline.
    const size_t previous = index > 0 ? size_t(index - 1) : mAnchors.size() - 1;
    const QPointF direction = toView.map(anchor.point) - toView.map(mAnchors[previous].forwardControl);
    const double length = std::hypot(direction.x(), direction.y());
    if (length == 0.0) return shown;
    return shown + (forward ? 2.0 : -2.0) * radius * direction / length;
}

// Finds the nearest handle within hitRadius and stores it as the selection: part 1 is the anchor
// point, 2 the forward and 3 the backward control. The old selection is dropped first, so a miss
// leaves index -1 and part 0, on which the move methods do nothing.
bool CqvMaskPath::hitTest(const QPointF& point, const QTransform& toView)
{
    mSelectedIndex = -1;
    mSelectedPart = 0;
    const QPointF at = toView.map(point);
    // Starting at the hit radius makes the limit and the search for the nearest handle one
    // comparison.
    double best = hitRadius();
    const auto distance = [&](const QPointF& p) { return std::hypot(p.x() - at.x(), p.y() - at.y()); };
    const auto take = [&](int index, int part, double d) {
        mSelectedIndex = index;
        mSelectedPart = part;
        best = d;
    };
    for (int i = 0; i < int(mAnchors.size()); ++i) {
        // The anchor point wins a tie with its controls, and a later anchor point one with an
        // earlier anchor point.
        const double onPoint = distance(toView.map(mAnchors[size_t(i)].point));
        if (onPoint <= best) take(i, 1, onPoint);
        const double onForward = distance(shownControl(i, true, toView, handleRadius()));
        if (onForward < best) take(i, 2, onForward);
        const double onBackward = distance(shownControl(i, false, toView, handleRadius()));
        if (onBackward < best) take(i, 3, onBackward);
    }
    return mSelectedIndex >= 0;
}

void CqvMaskPath::selectAt(const QPointF& point, const QTransform& toView)
{
    hitTest(point, toView);
    // Kept apart from the selection so that later hitTest calls do not change which anchor shows
    // its handles or would be removed. A miss clears it.
    mActiveIndex = mSelectedIndex;
}

void CqvMaskPath::moveSelectedTo(const QPointF& point)
{
    if (mSelectedIndex < 0 || mSelectedIndex >= int(mAnchors.size())) return;
    SqvMaskPathAnchor& anchor = mAnchors[size_t(mSelectedIndex)];
    switch (mSelectedPart) {
    case 1: {
        // Taken before the point is overwritten. The controls move along and the curve keeps its
        // shape at the anchor: moving (2, 2) to (5, 6) shifts a control from (3, 2) to (6, 6).
        const QPointF offset = point - anchor.point;
        anchor.point = point;
        anchor.forwardControl += offset;
        anchor.backwardControl += offset;
        break;
    }
    // Only the dragged control moves, without the mirroring of setCurrentControl, so a smooth
    // anchor can be turned into a corner.
    case 2: anchor.forwardControl = point; break;
    case 3: anchor.backwardControl = point; break;
    default: return;
    }
    rebuild();
}

void CqvMaskPath::moveSelectedBy(const QPointF& offset)
{
    if (mSelectedIndex < 0 || mSelectedIndex >= int(mAnchors.size()) || mSelectedPart != 1) return;
    SqvMaskPathAnchor& anchor = mAnchors[size_t(mSelectedIndex)];
    anchor.point += offset;
    anchor.forwardControl += offset;
    anchor.backwardControl += offset;
    rebuild();
}

bool CqvMaskPath::removeSelectedPoint()
{
    // A path keeps at least three anchors, the fewest that enclose an area.
    if (mAnchors.size() <= 3 || mActiveIndex < 0 || mActiveIndex >= int(mAnchors.size())) return false;
    mAnchors.erase(mAnchors.begin() + mActiveIndex);
    // Later anchors have moved down by one, so an old index would now mean a neighbour.
    mSelectedIndex = mActiveIndex = -1;
    mSelectedPart = 0;
    rebuild();
    return true;
}

void CqvMaskPath::translate(const QPointF& offset)
{
    for (SqvMaskPathAnchor& anchor : mAnchors) {
        anchor.point += offset;
        anchor.forwardControl += offset;
        anchor.backwardControl += offset;
    }
    // Moved, not rebuilt: after a boolean operation on an open path the outline is still the
    // operation's result.
    setPainterPath(mPainterPath.translated(offset));
}

void CqvMaskPath::assign(const CqvMaskBase& other)
{
    // The cast gives null for another kind of mask, and then nothing is changed, not even the base
    // part.
    const auto* path = qobject_cast<const CqvMaskPath*>(&other);
    if (!path) return;
    CqvMaskBase::assign(other);
    mClosed = path->mClosed;
    mSelectedIndex = path->mSelectedIndex;
    mSelectedPart = path->mSelectedPart;
    mAnchors = path->mAnchors;
    setPainterPath(path->mPainterPath);
    mActiveIndex = path->mActiveIndex;
}

void CqvMaskPath::combine(const CqvMaskBase& other, int operation)
{
    const auto* path = qobject_cast<const CqvMaskPath*>(&other);
    if (!path) return;
    const QPainterPath& p = mPainterPath;
    const QPainterPath& q = path->mPainterPath;
    // Computed completely before any member changes, since p refers to this mask's own path and q
    // does too when a mask is combined with itself.
    const QPainterPath result = NqvMaskHelpers::combined(p, q, NqvMaskHelpers::EqvMaskCombine(operation), isInverted(), true);
    // On an open path the anchors are kept so that drawing can go on, and only the painter path
    // shows the result. On a closed one they are rebuilt from it, which makes the old indices
    // meaningless.
    if (mClosed) {
        mAnchors = anchorsFromPainterPath(result);
        mSelectedIndex = mActiveIndex = -1;
        mSelectedPart = 0;
    }
    setPainterPath(result);
}

void CqvMaskPath::setPainterPath(const QPainterPath& path)
{
    mPainterPath = path;
    // QPainterPath computes its bounds lazily, even in const calls. Asking for both rectangles
    // here, with the results ignored, fills its caches, so that threads reading the path later do
    // not write to it.
    mPainterPath.controlPointRect();
    mPainterPath.boundingRect();
    QMutexLocker locker(&mOutlineLock);
    // No usable tolerance is negative, so the next outlineGroups call flattens the new path.
    mOutlineTolerance = -1.0;
    mOutline.clear();
}

void CqvMaskPath::unite(const CqvMaskBase& other)
{
    combine(other, int(NqvMaskHelpers::EqvMaskCombine::Unite));
}

void CqvMaskPath::intersect(const CqvMaskBase& other)
{
    combine(other, int(NqvMaskHelpers::EqvMaskCombine::Intersect));
}

void CqvMaskPath::subtract(const CqvMaskBase& other)
{
    combine(other, int(NqvMaskHelpers::EqvMaskCombine::Subtract));
}

QPointF CqvMaskPath::lastPoint() const
{
    return mAnchors.empty() ? QPointF() : mAnchors.back().point;
}

QRectF CqvMaskPath::controlPointRect() const
{
    return mPainterPath.controlPointRect();
}

QRectF CqvMaskPath::boundingRect() const
{
    return mPainterPath.boundingRect();
}

std::vector<QRectF> CqvMaskPath::subpathRects() const
{
    std::vector<QRectF> rects;
    // The polygons are flattened curves in mask coordinates, so each rectangle encloses the curve
    // itself and not its control points.
    for (const QPolygonF& polygon : mPainterPath.toSubpathPolygons(QTransform())) rects.push_back(polygon.boundingRect());
    return rects;
}

void CqvMaskPath::writeXml(CqvXmlElement& typeElement) const
{
    // Only the anchors are written. The selection and the closed state are not, and readXml closes
    // every path it reads.
    for (const SqvMaskPathAnchor& anchor : mAnchors) {
        CqvXmlElement* element = typeElement.addChild(CqvQString("Anchor"));
        NqvMaskHelpers::writePoint(*element->addChild(CqvQString(kPoint)), anchor.point);
        NqvMaskHelpers::writePoint(*element->addChild(CqvQString(kForward)), anchor.forwardControl);
        NqvMaskHelpers::writePoint(*element->addChild(CqvQString(kBackward)), anchor.backwardControl);
        element->addChild(CqvQString(kStartNew))->setTextBool(anchor.startNewSubpath);
    }
}

CqvMaskBase* CqvMaskPath::readXml(const CqvXmlElement& typeElement, SqvMaskReadLimits& limits)
{
    auto mask = std::make_unique<CqvMaskPath>();
    for (const CqvXmlElement* element : typeElement.getChildren()) {
        if (element->getName().toQString() != QLatin1String("Anchor")) continue;
        // The budget belongs to the limits object, so masks read with the same one share it. With
        // one point left, the first anchor passes at 0 and the next fails at -1.
        if (--limits.pointsLeft < 0) {
            limits.error = QStringLiteral("more than %1 points").arg(SqvMaskReadLimits::kMaximumPoints);
            return nullptr;
        }
        // These values stay for children that are missing: coordinates at the origin, and an
        // anchor that opens a new part.
        SqvMaskPathAnchor anchor {QPointF(), QPointF(), QPointF(), true};
        for (const CqvXmlElement* child : element->getChildren()) {
            const QString name = child->getName().toQString();
            const bool forward = name == QLatin1String(kForward) || name == QLatin1String(kForwardBlank);
            const bool backward = name == QLatin1String(kBackward) || name == QLatin1String(kBackwardBlank);
            QPointF* target = name == QLatin1String(kPoint) ? &anchor.point
                : forward                                   ? &anchor.forwardControl
                : backward                                  ? &anchor.backwardControl
                                                            : nullptr;
            if (target && !NqvMaskHelpers::readPoint(*child, *target)) {
                limits.error = QStringLiteral("a coordinate is not finite");
                return nullptr;
            }
            const bool startNew = name == QLatin1String(kStartNew) || name == QLatin1String(kStartNewBlank);
            if (startNew && child->hasText()) anchor.startNewSubpath = child->getNumber() != 0.0;
        }
        // A new mask counts as closed, so the first anchor opens it; close below sets the flag
        // again and builds the outline.
        if (mask->mClosed) {
            mask->mAnchors.clear();
            mask->mClosed = false;
        }
        mask->mAnchors.push_back(anchor);
    }
    mask->close();
    return mask.release();
}

// Hands out a copy, which the caller can use without the lock while the path changes. One
// tolerance is cached and compared exactly, so callers alternating between two values cause a
// flattening each time. The lock is held during flattening, so a second thread waits for the
// result instead of repeating the work.
bool CqvMaskPath::outlineGroups(double tolerance, std::vector<SqvMaskOutlineGroup>& groups) const
{
    QMutexLocker locker(&mOutlineLock);
    if (tolerance != mOutlineTolerance) {
        flattenedOutline(tolerance, mOutline);
        mOutlineTolerance = tolerance;
    }
    groups = mOutline;
    return true;
}

void CqvMaskPath::flattenedOutline(double tolerance, std::vector<SqvMaskOutlineGroup>& groups) const
{
    groups.clear();
    // QPainterPath::contains holds nothing of an empty path, nor outside its control points.
    if (mPainterPath.isEmpty()) return;
    SqvMaskOutlineGroup group;
    group.bounds = mPainterPath.controlPointRect();
    QPolygonF* ring = nullptr;
    const int count = mPainterPath.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = mPainterPath.elementAt(i);
        const QPointF p(e.x, e.y);
        if (e.type == QPainterPath::MoveToElement || !ring) {
            group.rings.emplace_back();
            // Fetched anew for each ring, because growing the vector may move the earlier ones.
            ring = &group.rings.back();
            ring->append(p);
        } else if (e.type == QPainterPath::LineToElement) {
            ring->append(p);
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < count) {
            // A curve takes up three elements: one starting at index 1 uses 1, 2 and 3, and with
            // the extra step of two the loop goes on at 4.
            const QPainterPath::Element c2 = mPainterPath.elementAt(i + 1);
            const QPainterPath::Element end = mPainterPath.elementAt(i + 2);
            flattenCubic(ring->last(), p, QPointF(c2.x, c2.y), QPointF(end.x, end.y), tolerance, 0, *ring);
            i += 2;
        }
    }
    groups.push_back(std::move(group));
}

void CqvMaskPath::draw(QPainter& painter, const QSize& viewSize, const QTransform& toView, double handleRadius,
    bool showHandles) const
{
    if (mAnchors.empty()) return;
    const double r = handleRadius;
    QColor outline = NqvMaskHelpers::outlineColour(getMaskAvailability());
    // Cyan or yellow tell an inverted path.
    if (isInverted()) outline.setGreen(255);
    const QColor grey(128, 128, 128);
    // The pens, brushes and composition modes set below must not leak into what the caller paints
    // next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (r > 0) {
        painter.setPen(QPen(isInverted() ? Qt::black : Qt::white, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(isInverted() ? Qt::white : Qt::black);
        for (const SqvMaskPathAnchor& anchor : mAnchors) painter.drawEllipse(toView.map(anchor.point), r, r);
    }
    QPainterPath view = toView.map(mPainterPath);
    if (isInverted()) {
        // For an inverted mask the outline of the covered area is stroked, that is the view
        // rectangle without the path, so the view's border is drawn as well.
        QPainterPath rect;
        rect.addRect(QRectF(QPointF(0, 0), QSizeF(viewSize)));
        view = rect.subtracted(view);
    }
    NqvMaskHelpers::strokeOutline(painter, view, outline);
    if (showHandles && r > 0) {
        // The active anchor takes precedence over the selected one, and currentIndex supplies a
        // fallback. The early return for no anchors guarantees a valid index here.
        const int index = currentIndex(mActiveIndex >= 0 && mActiveIndex < int(mAnchors.size()) ? mActiveIndex : mSelectedIndex);
        const SqvMaskPathAnchor& anchor = mAnchors[size_t(index)];
        const QPointF point = toView.map(anchor.point);
        for (const bool forward : {true, false}) {
            const QPointF centre = mAnchors.size() == 1
                ? toView.map(forward ? anchor.forwardControl : anchor.backwardControl)
                : shownControl(index, forward, toView, r);
            const QRectF square(centre - QPointF(r, r), QSizeF(2 * r, 2 * r));
            // The same two passes as in strokeOutline keep the handles visible on any background:
            // the red forward square ends as (255, 127, 127) on white and (255, 128, 128) on
            // black.
            painter.setCompositionMode(QPainter::CompositionMode_Difference);
            painter.fillRect(square, grey);
            painter.setPen(QPen(grey, 1, Qt::DashLine));
            painter.drawLine(point, centre);
            painter.setCompositionMode(QPainter::CompositionMode_Plus);
            painter.fillRect(square, forward ? QColor(255, 0, 0) : QColor(0, 255, 0));
            painter.setPen(QPen(outline, 1, Qt::DashLine));
            painter.drawLine(point, centre);
        }
    }
    painter.restore();
}
