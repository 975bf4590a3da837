#pragma once

#include "Base/qvParameterSet.h"
#include "Masks/qvMaskBase.h"

#include <QtCore/QRect>
#include <QtCore/QSizeF>
#include <QtGui/QImage>
#include <QtGui/QPainterPath>

#include <vector>

class CqvXmlElement;
struct SqvMaskReadLimits;
template<class T, int N, int Max>
class CqvPixelT;
template<class P>
class CqvBitmapT;

// One committed stroke of a defect marker, kept so that the marker image can be rebuilt.
struct SqvMarkerUndoPath
{
    // Move-to and line-to elements in inches.
    QPainterPath path;
    int radius = 0;
    int intensity = 0;
    int unitDivisor = 0;
    // Inches to marker-image pixels at the time of the stroke.
    QTransform transform;
    // Marker-image pixels the stroke marked, edges included.
    QRect boundingRect;
    bool rubber = false;
    // Undone: left out when the marker image is rebuilt.
    bool skip = false;
};

// The painted mask of the dust-and-scratch filters: strokes of a round brush, rasterised into a
// marker image over the whole scannable area whose grey levels weight the defect correction
// (128 neutral, lighter more, darker less, black none). Every stroke is kept as an undo path, so
// that the image is rebuilt after an undo, a redo or a load.
//
// The two images are 10000 pixels on the longer side. The stroke image is black outside the
// rectangle of the stroke drawn into it since it was last cleared; clearing and scanning keep to
// that rectangle.
class CqvMaskDefectMarker : public CqvMaskBase
{
    Q_OBJECT

public:
    static constexpr int kLongerSide = 10000;

    CqvMaskDefectMarker() = default;
    CqvMaskDefectMarker(const QString& filterId, const QString& maskId, const QSizeF& scannableArea, float viewScale,
        float unitDivisor, int radius, int intensity, bool rubber);
    // Without the stroke in progress; both images copied.
    CqvMaskDefectMarker(const CqvMaskDefectMarker& other);

    void setFilterId(const QString& id) { mFilterId = id; }
    const QString& filterId() const { return mFilterId; }
    void setMaskId(const QString& id) { mMaskId = id; }
    const QString& maskId() const { return mMaskId; }
    void setRadius(float radius) { mRadius = radius; }
    void setIntensity(int intensity) { mIntensity = intensity; }
    void setUnitDivisor(float divisor) { mUnitDivisor = divisor; }
    void setViewScale(float scale) { mViewScale = scale; }
    void setRubber(bool rubber) { mRubber = rubber; }
    bool isRubber() const { return mRubber; }
    std::vector<SqvMarkerUndoPath> undoPaths() const { return mUndoPaths; }
    size_t undoPathCount() const { return mUndoPaths.size(); }
    QRectF boundingRectInches() const { return mBoundsInches; }
    QRect boundingRectPixels() const { return mBoundsPixels; }
    QSizeF scannableArea() const { return mArea; }
    const QImage& markerImage() const { return mMarkerImage; }
    const QImage& strokeImage() const { return mStrokeImage; }
    const QTransform& inchToMarker() const { return mToMarker; }

    // Both images and the inch-to-marker transform from the scannable area.
    void createImages();
    // Applies the marked pixels of the stroke image inside `area` to the marker image: black with
    // rubber, else the stroke's grey added or taken away.
    void addPathToMarkerImage(const QImage& strokeImage, bool add, bool rubber, const QRect& area, bool updateBounds);
    // The stroke in marker pixels into `target`, which must have the marker's size; false, with
    // nothing drawn, for another size or a pen width that is not positive and finite.
    bool drawMarkerPath(QImage& target, const QPainterPath& path, int radius, int intensity, int unitDivisor,
        const QTransform& transform) const;
    // Sets the skip flag of one path to !enable (none for an index out of range) and rebuilds
    // the marker image from the paths not skipped.
    void replayUndoPaths(int pathIndex, bool enable);
    // Replaces the paths and rebuilds the marker image; no paths leave the image as it is.
    void setUndoPaths(const std::vector<SqvMarkerUndoPath>& paths);
    // The weights of a bitmap lying over part of the scannable area: inside `area` (bitmap
    // pixels, edges included) the marker's grey scaled to the bitmap, elsewhere outsideValue.
    bool fillErrorWeights(CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>& weights, const QRect& area, int outsideValue) const;
    // The same over the whole bitmap as grey / 255.
    bool fillErrorWeights(CqvBitmapT<CqvPixelT<float, 1, 1>>& weights) const;

    // The "MaskDefectMarker" element into a new marker; null with the reason in limits.error for
    // a scannable area giving no marker pixel a side, a number that is not finite or beyond an
    // integer, or more stroke points than are left.
    static CqvMaskBase* readXml(const CqvXmlElement& typeElement, SqvMaskReadLimits& limits);

    void addPoint(const QPointF& point, bool startNew) override;
    // True only at a point of the stroke in progress; the inverted flag is not applied.
    bool contains(const QPointF& point) const override;
    CqvMaskBase* clone() const override;
    // The stroke in progress on the screen, and into the stroke image.
    void draw(QPainter& painter, const QSize& viewSize, const QTransform& toView, double handleRadius,
        bool showHandles) const override;
    void translate(const QPointF&) override { }
    void assign(const CqvMaskBase&) override { }
    void unite(const CqvMaskBase&) override { }
    void intersect(const CqvMaskBase&) override { }
    void subtract(const CqvMaskBase&) override { }
    // Throws std::out_of_range without a point.
    QPointF lastPoint() const override;
    void writeXml(CqvXmlElement& typeElement) const override;
    QRectF controlPointRect() const override { return mWholePath.controlPointRect(); }
    QRectF boundingRect() const override { return mWholePath.boundingRect(); }
    std::vector<QRectF> subpathRects() const override { return {}; }
    // Commits the stroke in progress, drawn or not; without a point nothing is committed.
    void close() override;
    // From a commit until the next point: repaints between strokes leave it set.
    bool isClosed() const override { return mStrokeFinished; }
    int maskType() const override { return EqvMaskType_DefectMarker; }

signals:
    void signalPrepareUndoDefectMarker(QString filterID, CqvParameterSet setForUndo, CqvParameterSet setForRedo,
        QString maskId, int pathIndex);

private:
    // Takes the points added since into the stroke's paths; false when there were none.
    bool takeInPoints() const;
    // Clears the stroke image where something was drawn into it.
    void clearStrokeImage();
    // The source rectangle of the marker image under a bitmap's physical area.
    QRect rectUnder(const CqvBitmapBase& bitmap) const;
    QImage weightsImage(const CqvBitmapBase& bitmap) const;

    int mIntensity = 0;
    float mRadius = 0.0f;
    float mUnitDivisor = 0.0f;
    std::vector<QPointF> mPoints;
    // Painting on the screen goes through the const draw of every mask, so the stroke in
    // progress is kept in mutable members.
    mutable int mDrawnPoints = 0;
    mutable QPainterPath mWholePath;
    QRectF mBoundsInches;
    QRect mBoundsPixels;
    mutable QPainterPath mStrokePath;
    QSizeF mArea = QSizeF(-1.0, -1.0);
    float mViewScale = 0.0f;
    mutable QImage mStrokeImage;
    QImage mMarkerImage;
    QTransform mToMarker;
    bool mStrokeFinished = false;
    bool mRubber = false;
    std::vector<SqvMarkerUndoPath> mUndoPaths;
    QString mFilterId;
    QString mMaskId;
    // Stroke-image pixels that may not be black, edges included; empty when all are.
    mutable QRect mStrokeDirty;
};
