#pragma once

#include "Filters/qvFilterCloneToolPainter.h"
#include "Filters/qvFilterCloneToolUndoPath.h"
#include "Filters/qvFilterPreview100.h"
#include "Image/qvRectT.h"

#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <mutex>
#include <shared_mutex>

// The clone-stamp retouching filter ("clt0", "qvCloneTool"): it paints the strokes of the
// clone-brush mask named by "CloneTool_MaskID" into its output, copying image content from
// each stroke's source place with a soft round brush. The strokes live in inches, so a stroke
// painted on the preview lands on the same place of the final scan.
//
// Two roads reach the same kernels: the mask paints live on the GUI thread with its own
// CqvCloneStrokePainter and then marks the filter applied, and a run paints on the control
// thread with the filter's painter. The strokes reach the filter as constant snapshots swapped
// under a mutex; the resume state (applied flag, last undo indexes, output hash) is changed by
// the GUI through the control's editFilter, never under a running phase.
//
// The filter clones only by the run-mode rule: with "Preview100" only when "Preview100FullArea"
// is set too, without it unless the run serves a mouse zoom ("CmdMouseZoom").
class CqvFilterCloneTool : public CqvFilterPreview100
{
    Q_OBJECT

public:
    CqvFilterCloneTool(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterCloneTool() override;

    bool setParameterHelper(const CqvParameterSet& parameters, bool fromPanel) override;
    // Hardness 1..100 (else 50), opacity 1..100 (else 92), radius 1..60 (else 20).
    void checkParameters() override;
    // Nothing: the panel's reset sends the defaults through setParameter.
    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    // Clears the coverage map unless the strokes were painted live.
    bool executePost(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    // Clears the applied flag.
    bool executePostFull(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void setParameter(const CqvParameterSet& parameters) override;
    // The nine "CloneTool_" keys; none of the exact-preview keys.
    void getParameter(CqvParameterSet& parameters) const override;
    bool supportsParallelMain() const override { return false; }
    // A stamp clones from anywhere in the image and a segment crosses strip borders.
    bool supportsStripProcessing() const override { return false; }
    bool isActive() const override { return true; }
    int getMaxFilterRadius() const override { return 0; }
    int getFilterRadius() const override { return 0; }
    quint32 getTypeId() const override;
    CqvFilterInterfaceBase* getInterface() override;
    bool runsInOwnThread() const override { return false; }
    bool worksInPlace(bool) const override { return false; }
    // Tells the panel (when it is the clone panel) to enable or grey its protocol view; the
    // image answer is always false.
    bool setFilterActive(bool active, int level, bool& changesImage) override;
    QString getDisplayName() const override;

    // ---- the run-mode rule and parameters ----
    bool runModeAllowsCloning() const;
    QString getMaskId() const;
    void setMaskId(const QString& id);
    int getHardness() const;
    int getOpacity() const;
    int getRadius() const;
    QPointF getSourcePoint() const;
    CqvRectD getScanFrameEnclosureInches() const;

    // ---- the strokes ----
    // Replaces the strokes by a copy of `paths`.
    void setUndoPaths(const CqvCloneUndoPaths& paths);
    void setUndoPaths(CqvCloneUndoPathsSPtr paths);
    CqvCloneUndoPaths getUndoPaths() const;
    CqvCloneUndoPathsSPtr getUndoPathsSnapshot() const;

    // ---- the resume state (change it through the control's editFilter) ----
    void markApplied();
    bool isApplied() const;
    int getLastUndoPathIndex() const;
    int getLastUndoPointIndex() const;
    void setLastUndoIndexes(int pathIndex, int pointIndex);
    QString getLastOutputHash() const;
    void setLastOutputHash(const QString& hash);
    // Path index := number of strokes - 1; point index := points of the last stroke - 1, or -1
    // without strokes.
    void updateLastUndoIndexesFromPaths();
    // Hash set, path index >= 0, point index >= 1.
    bool hasResumeState() const;

    // ---- painting on the run's state (control thread) ----
    // The run's auxiliary bitmap becomes a copy of `bitmap`; nothing unless the run-mode rule
    // holds and the bitmap is not null.
    void updateAuxiliaryBitmap(const CqvBitmapBase* bitmap);
    // Paints point `index` of the stroke into `bitmap` with the run's painter.
    void applyUndoPathSegment(const SqvCloneUndoPath& path, int index, int& left, int& right, int& top,
        int& bottom, CqvBitmapBase* bitmap);
    void clearCoverageMap();

    // The blend kernel, one template over the pixel types 0, 1 and 3 to 9: for each pixel of
    // the alpha rectangle whose source lies in the source clip and the frame rectangle and whose
    // destination lies in the destination clip, the weight n = max(covered, min(cap, alpha))
    // (cap = opacity x 255) blends source over base into the destination when it rises above
    // what the coverage map holds, and the coverage map takes n. Rectangles are in image pixels;
    // the three bitmaps may be linked views of row bands. False, logged, for differing or
    // unsupported pixel types.
    static bool copyPasteWithAlphaMap(const CqvBitmapBase* sourceRows, CqvBitmapBase* destinationRows,
        const CqvBitmapBase* baseRows, const QImage& alphaImage, QImage& coverageMap, const QRect& frameRect,
        float opacity, const QRect& alphaRect, const QRect& sourceRect, const QRect& destinationRect,
        const QRect& destinationClip, const QRect& sourceClip);

    // The point that stands for no predecessor, (-1, -1).
    static QPointF invalidPoint() { return QPointF(-1.0, -1.0); }
    // Two coordinates differing by at most 1e-12 count as equal.
    static bool samePoint(const QPointF& a, const QPointF& b);

private:
    struct SqvParameters
    {
        QString maskId;
        int hardness = 50;
        int opacity = 92;
        int radius = 20;
        QPointF sourcePoint;
        CqvRectD scanFrameEnclosure;
    };
    struct SqvResumeState
    {
        bool applied = false;
        int lastPathIndex = 0;
        int lastPointIndex = -1;
        QString lastOutputHash;
    };

    SqvParameters mParameters;
    // Standard locks, not Qt's: the GUI and a control thread meet here, and a thread checker
    // sees these locks' hand-overs but not those inside Qt.
    mutable std::shared_mutex mLock;
    SqvResumeState mResume;
    mutable std::mutex mResumeMutex;
    CqvCloneUndoPathsSPtr mUndoPaths;
    mutable std::mutex mPathsMutex;
    // Held while clone copies the filter.
    mutable std::mutex mCopyLock;
    // The run's painting state: control thread only.
    CqvCloneStrokePainter mPainter;
};

// The brush's round footprint: a radial gradient of the grey opacity x 255 (hardness clamped to
// 0.2..0.99, opacity to 0.2..1) fading to black, or with `transparent` black with that alpha
// fading to transparent. The brush cursor draws it too.
QImage createStampAlphaImage(const QSize& size, float hardness, float opacity, bool transparent);
// One segment's alpha image of the rectangle's size: the line from p0 to p1 (coordinates in
// the image) of width 2 x radius with a soft cross profile, and the round caps not skipped.
QImage createSegmentAlphaImage(const QRect& rect, const QPoint& p0, const QPoint& p1, int radius, float hardness,
    float opacity, bool skipStartCap, bool skipEndCap);
