#pragma once

#include "Base/qvParameterSet.h"
#include "Image/qvPointT.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <QtGui/QTransform>

#include <functional>

class CqvBitmapBase;
class CqvMaskBase;
class CqvMaskCloneTool;
class CqvPreviewDisplayContext;
class CqvScanFrame;
class QCursor;
class QImage;

// The mask under construction and the tools that draw it: the mask, polygon and path edits,
// the defect marker and rubber brushes with their sizes, the clone tool with its brush, source
// and stamp, the defects shown in the 100 % display image and the tool cursors. The preview
// area builds it in its constructor and owns it.
class CqvPreviewAreaMasks : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewAreaMasks(CqvPreviewDisplayContext& area);
    ~CqvPreviewAreaMasks() override;

    // The mask under construction, taken over (null deletes the current one).
    void setCurrentMask(CqvMaskBase* mask);
    CqvMaskBase* getCurrentMask() const { return mCurrentMask; }
    // The mask under construction handed over to the caller, which stores it.
    CqvMaskBase* releaseCurrentMask();
    void deleteCurrentMask();
    void forwardPointToMask(const CqvPointD& point);
    void closeCurrentMask();
    // Whether the mask under construction is drawn with its handles.
    bool isMaskHighlighted() const { return mMaskHighlight; }
    void setMaskHighlight(bool on) { mMaskHighlight = on; }

    // The QLR defects (error value 20 or more: red) and the user's marks (mask value 2: the
    // options' mark colour) painted into the ARGB image; both rectangles must be of one size,
    // the polygon (map coordinates, odd-even rule) limits the pixels when asked for.
    void descratchMarkErrors(QImage& image, const CqvBitmapBase* errorMap, const CqvBitmapBase* defectMask,
        const CqvRectT<qint64>& imageRect, const CqvRectT<qint64>& mapRect, const QList<CqvPointD>& polygon,
        bool usePolygon) const;
    // The infrared defects and the marked dust and scratches the front frame's filters found,
    // painted into the image in the pixel grid of the display bitmap; only for a 100 % preview.
    // The caller holds the out-bitmap mutex that guards `display`.
    void drawFilterErrorMarks(QImage& image, const CqvBitmapBase* display) const;
    // The marker brush's mask made or given its settings; false when another kind of mask is
    // under construction.
    bool setupDefectMarkerMask(
        const QString& controlName, const QString& markerId, bool rubber, int radius, int intensity);
    // The selected path point moved to the point and kept inside the area; the point under it selected.
    void moveSelectedPathPoint(const CqvPointD& point);
    void selectPathPointAt(const CqvPointD& point);
    // The open path's point-move step (its current control point follows the pointer);
    // nothing without a mask.
    void moveMaskPoint(const CqvPointD& point);
    // The mask moved by the offset and then, as a whole, back inside the area.
    void moveMaskBy(const CqvPointD& offset);
    // The step that brings the mask's bounding rectangle inside the area, the low sides
    // first; (0, 0) without a mask.
    CqvPointD getMaskOffsetIntoArea() const;
    // The same step for a single point.
    CqvPointD getPointOffsetIntoArea(const CqvPointD& point) const;
    // What a mask, marker or clone tracker draws into, set up before the input part makes it:
    // a new polygon or path (highlighted) unless a mask is being drawn, the stored defect
    // marker's mask with its brush, the clone stroke from the press.
    // The names under which the mask list keeps the dust marker's and the infrared rubber's masks.
    static const QString& qlrMarkerMaskId();
    static const QString& iqlrRubberMaskId();
    void prepareMaskPolygon();
    void preparePath();
    void prepareDefectMarker(bool qlr);
    void prepareCloneStamp(const CqvPointD& pressed);

    // The sizes of the front frame's marker, rubber and clone brushes and the clone source its
    // filter brings, taken from the filter's parameters; whether the tool cursors must follow.
    bool takeToolSettings(const QString& controlID, const CqvParameterSet& set);
    int getMarkerRadius() const { return mMarkerRadius; }
    int getMarkerIntensity() const { return mMarkerIntensity; }
    int getRubberRadius() const { return mRubberRadius; }
    int getIQLRRubberRadius() const { return mIQLRRubberRadius; }
    // False for the marker (tool 38), true for its eraser (tool 39).
    bool getMarkerMode() const { return mMarkerMode; }
    void setMarkerMode(bool rubber) { mMarkerMode = rubber; }
    // Alt held with the iQLR brush: it marks instead of erasing.
    bool isMarkErasing() const { return mMarkErasing; }
    void setMarkErasing(bool on) { mMarkErasing = on; }

    void setCloneToolSettings(int radius, int opacity, int hardness);
    // Alt held with the clone tool: the next press chooses the source.
    bool isCloneSourceSelecting() const { return mCloneSourceSelecting; }
    void setCloneSourceSelecting(bool on) { mCloneSourceSelecting = on; }
    CqvPointD getCloneSourcePoint() const { return mCloneSourcePoint; }
    // A new source: the next press is its first stamp, which clones from the source itself and
    // fixes the offset that the following strokes keep.
    void chooseCloneSource(const CqvPointD& inches);
    // A stamp starts at the point; the first one after a new source fixes the offset.
    void startCloneStamp(const CqvPointD& inches);
    bool isCloneFirstStampPending() const { return mCloneFirstStampPending; }
    // Where the stroke that reaches `destination` takes its pixels from.
    CqvPointD getCloneSourceFor(const CqvPointD& destination) const;
    // The clone tool's brush ring as the cursor, the source-choosing form while Alt is held.
    void showCloneBrushCursor(bool sourceSelecting) const;
    // The clone tool's brush as the cursor at a widget position; the default cursor and false
    // without a front frame, a cached front-frame image or a registered brush maker.
    bool createDynamicCursor(QCursor& cursor, const QPointF& position);
    // The clone tool's circle marker: a cross in a double ring of the brush's radius on screen
    // (at least 6), 2 r + 1 pixels square. The widget shows it where a stroke rests.
    QPixmap createCloneCircleMarker();
    // The clone tool hands down the maker of its brush pixmap: (radius in widget pixels,
    // hardness 0..1, opacity 0..1, source image, frame rectangle in image pixels, frame size in
    // inches, resolution, frame top-left in inches, cursor position, orientation transform).
    using CloneBrushPixmapMaker = std::function<QPixmap(int radius, double hardness, double opacity,
        const QImage& image, const QRect& frameRect, const CqvSizeD& frameSize, const CqvSizeD& resolution,
        const CqvPointD& frameTopLeft, const QPointF& position, const QTransform& orientation)>;
    static void registerCloneBrushPixmapMaker(CloneBrushPixmapMaker maker);

public slots:
    // The zoom or the brush sizes changed: the brush cursors and the circle marker follow.
    void slotDynamicCursorConditionsChanged();

private:
    // One defect result of the front frame painted where it lies in the image: as an error map
    // (its values from 20 up are defects) or as a defect mask (its value 2 is a defect).
    void paintDefectResult(QImage& image, const CqvScanFrame& front, const CqvBitmapBase& result,
        const CqvBitmapBase& display, bool errorMap) const;
    // The clone stroke's mask: a copy of the listed clone mask (made and listed when missing),
    // with the front frame's filter, the brush and the source; the brush ring as the cursor.
    void setUpCloneStroke(const CqvPointD& pressed);
    // The brush of the panel and the source of this press into the clone mask.
    void setCloneBrush(CqvMaskCloneTool* mask, const CqvPointD& pressed);

    CqvPreviewDisplayContext& mArea;
    CqvMaskBase* mCurrentMask = nullptr;
    bool mMaskHighlight = false;
    int mMarkerRadius = 1;
    int mMarkerIntensity = 1;
    int mRubberRadius = 1;
    int mIQLRRubberRadius = 1;
    bool mMarkerMode = false;
    bool mMarkErasing = false;
    int mCloneToolRadius = 20;
    int mCloneToolOpacity = 1;
    int mCloneToolHardness = 1;
    bool mCloneSourceSelecting = false;
    CqvPointD mCloneSourcePoint {-1.0, -1.0};
    CqvPointD mCloneStampStart {-1.0, -1.0};
    bool mCloneFirstStampPending = false;
};
