#pragma once

#include "Filters/qvFilterCloneToolPainter.h"
#include "Filters/qvFilterCloneToolUndoPath.h"
#include "Masks/qvMaskBase.h"

#include <QtCore/QPointF>
#include <QtCore/QString>

#include <functional>
#include <mutex>

class CqvFilterCloneTool;
class CqvParameterSet;
class QImage;
class QPixmap;
class QRect;
class QTransform;
struct SqvMaskReadLimits;

// The mask behind the clone brush ("MaskCloneBrush"): it selects no area but records the clone
// strokes painted in the 1:1 preview as undo paths in inches, paints the points of the stroke
// being drawn live into the preview bitmap, and hands the finished strokes to the clone filter.
//
// The mask lies in the mask list, where the filter reads its strokes on a control thread; as for
// every mask, a stroke is drawn on a clone of the listed mask, which finishStroke stores back.
// The strokes themselves are a constant snapshot swapped under a mutex, so the protocol's
// switching of a listed stroke never changes a list that a run is reading.
class CqvMaskCloneTool : public CqvMaskBase
{
    Q_OBJECT

public:
    // How a change of the filter's resume state reaches it: the preview hands in the control's
    // editFilter, so that the change never falls inside a running phase. Without one the change
    // is made at once.
    using EditPath = std::function<void(const std::function<void()>& edit)>;

    CqvMaskCloneTool();
    // The strokes, the current stroke, the filter, the resolution and the source position; the
    // ID stays empty, the drawn point count 0 and the finished flag clear.
    CqvMaskCloneTool(const CqvMaskCloneTool& other);
    ~CqvMaskCloneTool() override;

    // ---- the mask interface: the clone brush selects nothing ----
    // Appends the point (inches) to the current stroke.
    void addPoint(const QPointF& point, bool startNew) override;
    bool contains(const QPointF&) const override { return false; }
    CqvMaskBase* clone() const override;
    void draw(QPainter&, const QSize&, const QTransform&, double, bool) const override { }
    // Paints the points not painted yet; the changed area is half-open and empty when nothing
    // was painted.
    void drawActPoint(CqvBitmapBase* target, CqvRect& changedArea) override;
    bool hasActPoints() const override { return hasPendingPoints(); }
    void translate(const QPointF&) override { }
    void assign(const CqvMaskBase&) override { }
    void unite(const CqvMaskBase&) override { }
    void intersect(const CqvMaskBase&) override { }
    void subtract(const CqvMaskBase&) override { }
    QPointF lastPoint() const override { return mLastPoint; }
    void writeXml(CqvXmlElement& typeElement) const override;
    QRectF controlPointRect() const override { return QRectF(); }
    QRectF boundingRect() const override { return QRectF(); }
    std::vector<QRectF> subpathRects() const override { return {}; }
    int maskType() const override { return EqvMaskType_CloneBrush; }

    // The "MaskCloneBrush" element into a new mask. Outside input: hardness and opacity are
    // clamped to 0..1; a stroke with a point or source point that is not finite or a radius
    // that is not finite and above 0 is dropped, all such strokes with one log line; more
    // points than the document has left refuse the mask (null, reason in limits.error).
    static CqvMaskBase* readXml(const CqvXmlElement& typeElement, SqvMaskReadLimits& limits);
    // The same into this mask: strokes and ID are replaced, nothing else changes.
    bool readXmlInto(const CqvXmlElement& typeElement, SqvMaskReadLimits& limits);

    // ---- the strokes ----
    QString getMaskId() const { return mMaskId; }
    void setMaskId(const QString& id) { mMaskId = id; }
    CqvCloneUndoPaths getUndoPaths() const;
    CqvCloneUndoPathsSPtr getUndoPathsSnapshot() const;
    void setUndoPaths(const CqvCloneUndoPaths& paths);
    // Switches stroke `index` when its state really changes; the mask list then emits
    // signalMaskContentChanged. Nothing for an index outside the list.
    void setPathActive(int pathIndex, bool active);
    // Removes stroke `index` and hands the filter the new list; nothing outside the list.
    void removePath(int pathIndex);
    const SqvCloneUndoPath& getCurrentStroke() const { return mCurrentStroke; }
    QPointF getCurrentSourcePosition() const { return mCurrentSourcePosition; }
    float getResolution() const { return mResolution; }
    int getDrawnPointCount() const { return mDrawnPointCount; }

    // ---- the filter ----
    // Borrowed; when not null the strokes become a copy of the filter's.
    void setFilter(CqvFilterCloneTool* filter, EditPath editPath = EditPath());
    CqvFilterCloneTool* getFilter() const { return mFilter; }

    // ---- one stroke ----
    // Radius in preview pixels, hardness and opacity 0..1 (clamped), the preview's pixels per
    // inch and the source point in inches.
    void setBrush(float radius, float hardness, float opacity, float resolution, const QPointF& sourcePoint);
    bool hasPendingPoints() const;
    // Paints the points not painted yet into `bitmap`; the dirty rectangle in pixels with edges
    // included, (width, 0, height, 0) when nothing was painted. Logged and unchanged without a
    // filter or a bitmap.
    void drawActPoint(CqvBitmapBase* bitmap, int& left, int& right, int& top, int& bottom);
    // Moves the current stroke into the strokes, stores the mask back into the mask list under
    // its ID, hands the filter the strokes and marks it applied, and starts an empty stroke.
    void finishStroke();
    bool isStrokeFinished() const { return mStrokeFinished; }
    void resetStrokeFinished() { mStrokeFinished = false; }

signals:
    // After a stroke was finished (the preview area emits it): two empty sets, the mask ID and
    // the index of the new stroke, so that an undo step is recorded.
    void signalPrepareUndoCloneTool(CqvParameterSet setForUndo, CqvParameterSet setForRedo, QString maskId, int pathIndex);

private:
    void runEdit(const std::function<void()>& edit) const;

    QString mMaskId;
    CqvFilterCloneTool* mFilter = nullptr;
    EditPath mEditPath;
    SqvCloneUndoPath mCurrentStroke;
    float mResolution = 0.0f;
    int mDrawnPointCount = 0;
    bool mStrokeFinished = false;
    CqvCloneUndoPathsSPtr mUndoPaths;
    mutable std::mutex mPathsMutex;
    QPointF mCurrentSourcePosition;
    QPointF mLastPoint;
    // The live painting's own state, GUI thread only; never copied.
    CqvCloneStrokePainter mLivePainter;
};

// The clone brush cursor: the part of the view image under the brush, shown through the stamp
// image as alpha, inside a white and a black ring, turned by the view transform. `radius` in
// screen pixels; frame size, origin and position in inches.
void createCloneCursorPixmap(QPixmap& pixmap, int radius, float hardness, float opacity, const QImage& viewImage,
    const QRect& frameRect, double frameWidthInches, double frameHeightInches, float pixelsPerInch,
    double originXInches, double originYInches, const QPointF& positionInches, const QTransform& viewTransform);
