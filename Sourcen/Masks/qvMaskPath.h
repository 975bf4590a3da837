#pragma once

#include "Masks/qvMaskBase.h"

#include <QtCore/QMutex>

#include <QtGui/QPainterPath>

#include <vector>

class CqvXmlElement;
struct SqvMaskReadLimits;

// One anchor of a path mask. A segment whose control points equal the anchor points at its
// ends is a straight line; a click gives an anchor with all three points equal.
struct SqvMaskPathAnchor
{
    QPointF point;
    // Control point of the segment that arrives at this anchor.
    QPointF backwardControl;
    // Control point of the segment that leaves this anchor.
    QPointF forwardControl;
    // This anchor begins a new closed part of the outline.
    bool startNewSubpath = false;

    bool operator==(const SqvMaskPathAnchor& other) const
    {
        return point == other.point && backwardControl == other.backwardControl
            && forwardControl == other.forwardControl && startNewSubpath == other.startNewSubpath;
    }
};

// A mask whose outline the user draws as a Bezier path: every click sets an anchor, dragging
// sets its control points, a click near the first anchor closes the outline. The area is the
// inside of the painter path built from the anchors by the odd-even rule.
class CqvMaskPath : public CqvMaskBase
{
    Q_OBJECT

public:
    CqvMaskPath() = default;
    CqvMaskPath(const CqvMaskPath& other);

    void addPoint(const QPointF& point, bool startNew) override;
    bool contains(const QPointF& point) const override;
    CqvMaskBase* clone() const override;
    void draw(QPainter& painter, const QSize& viewSize, const QTransform& toView, double handleRadius,
        bool showHandles) const override;
    void translate(const QPointF& offset) override;
    void assign(const CqvMaskBase& other) override;
    void unite(const CqvMaskBase& other) override;
    void intersect(const CqvMaskBase& other) override;
    void subtract(const CqvMaskBase& other) override;
    // (0, 0) for a path without anchors.
    QPointF lastPoint() const override;
    void writeXml(CqvXmlElement& typeElement) const override;
    QRectF controlPointRect() const override;
    QRectF boundingRect() const override;
    std::vector<QRectF> subpathRects() const override;
    void selectAt(const QPointF& point, const QTransform& toView) override;
    bool removeSelectedPoint() override;
    bool isEmpty() const override { return mAnchors.empty(); }
    void close() override;
    void setCurrentControl(const QPointF& point) override;
    void moveSelectedTo(const QPointF& point) override;
    void moveSelectedBy(const QPointF& offset) override;
    bool isClosed() const override { return mClosed; }
    bool isNearStart(const QPointF& point, const QTransform& toView) const override;
    bool hitTest(const QPointF& point, const QTransform& toView) override;
    int maskType() const override { return EqvMaskType_Path; }
    bool outlineGroups(double tolerance, std::vector<SqvMaskOutlineGroup>& groups) const override;

    // The "MaskPath" element into a new, closed path; null with the reason in limits.error when
    // it holds more anchors than are left or a coordinate that is not finite.
    static CqvMaskBase* readXml(const CqvXmlElement& typeElement, SqvMaskReadLimits& limits);
    static QPainterPath buildPainterPath(const std::vector<SqvMaskPathAnchor>& anchors, bool closed);
    static std::vector<SqvMaskPathAnchor> anchorsFromPainterPath(const QPainterPath& path);

    const std::vector<SqvMaskPathAnchor>& anchors() const { return mAnchors; }
    const QPainterPath& painterPath() const { return mPainterPath; }
    int selectedIndex() const { return mSelectedIndex; }
    // 0 nothing, 1 the anchor point, 2 its forward control, 3 its backward control.
    int selectedPart() const { return mSelectedPart; }
    int activeIndex() const { return mActiveIndex; }

private:
    void combine(const CqvMaskBase& other, int operation);
    void rebuild() { setPainterPath(buildPainterPath(mAnchors, mClosed)); }
    // QPainterPath computes its bounds on first use and caches them: computed here, on the
    // thread that changes the mask, they are only read by the filters' threads.
    void setPainterPath(const QPainterPath& path);
    void flattenedOutline(double tolerance, std::vector<SqvMaskOutlineGroup>& groups) const;
    // The anchor that dragging and the handles work on without a pick of their own.
    int currentIndex(int preferred) const;
    // Where a control point shows in the view: a control lying on its anchor is moved 2 x
    // handleRadius view pixels along the direction into the anchor (backwards for the
    // backward control), so that it can be seen and picked.
    QPointF shownControl(int index, bool forward, const QTransform& toView, double radius) const;

    bool mClosed = true;
    int mSelectedIndex = -1;
    int mSelectedPart = 0;
    std::vector<SqvMaskPathAnchor> mAnchors;
    QPainterPath mPainterPath;
    int mActiveIndex = -1;
    // The outline flattened for the last tolerance asked, kept until the path changes: filters
    // rasterise one mask strip by strip, on several threads at once.
    mutable QMutex mOutlineLock;
    mutable double mOutlineTolerance = -1.0;
    mutable std::vector<SqvMaskOutlineGroup> mOutline;
};
