// The preview area's share of the defect marking: the defects the QLR filter found and the
// pixels the user painted shown in the 100 % display image, the defect-marker mask the marker
// and rubber brushes paint into, forgetting every mask, and the path-point edits of the mask
// under construction.
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Display/qvPreviewDisplayContext.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Filters/qvFilterCloneTool.h"
#include "Filters/qvMaskCloneTool.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvBitmapT.h"
#include "Image/qvSampleCast.h"
#include "Masks/qvMaskBase.h"
#include "Masks/qvMaskDefectMarker.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskPath.h"
#include "Masks/qvMaskPolygon.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Render/qvCursors.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"

#include <QtCore/QPointF>
#include <QtCore/QTime>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtGui/QPolygonF>
#include <QtGui/QScreen>

#include <cmath>
#include <memory>

namespace {
using Map8 = CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>;

// An error map holds graded values, and those from 20 up count as defects: 19 stays unmarked, 20
// is painted.
constexpr unsigned char kFirstDefectValue = 20;
// In a defect mask this one value is compared for equality, so larger numbers there are not
// marked.
constexpr unsigned char kPaintedValue = 2;
constexpr QRgb kDefectColour = 0xFFFF0000u;

// Row `y` of a one-byte bitmap, or null for none, another pixel type or a row it lacks.
const unsigned char* byteRow(const CqvBitmapBase* bitmap, int y)
{
    // The cast yields null for a null bitmap as well as for another pixel type, so both leave by
    // the same test.
    const auto* map = dynamic_cast<const Map8*>(bitmap);
    if (!map || y < 0 || y >= map->getHeight()) return nullptr;
    const CqvSmartPixelPointer<CqvPixelT<unsigned char, 1, 255>> p = map->getPixelRef(0, y);
    return p.get() ? &(*p.get())[0] : nullptr;
}

// How far a value lies outside [low, high]: the signed step that brings it back, or 0.
double stepInside(double value, double low, double high)
{
    // With limits 0 and 10, the value 12 gives −2, the value −1 gives 1, and 7 gives 0.
    if (value < low) return low - value;
    if (value > high) return high - value;
    return 0.0;
}

// The step that moves `low..high` back inside `lowBound..highBound`, the low side first.
double spanStepInside(double low, double high, double lowBound, double highBound)
{
    // A span wider than the bounds cannot fit, so the low side wins: −1..12 in 0..10 gives 1 and
    // leaves the high end outside.
    if (low < lowBound) return lowBound - low;
    if (high > highBound) return highBound - high;
    return 0.0;
}
CqvPreviewAreaMasks::CloneBrushPixmapMaker& cloneBrushMaker()
{
    // A function-local static is built on first use. The registration further down runs during
    // static initialisation, where a plain global might not be constructed yet.
    static CqvPreviewAreaMasks::CloneBrushPixmapMaker maker;
    return maker;
}

bool isQLR(const QString& id)
{
    // Compared as a prefix, so ids that carry a suffix after the filter name match too.
    return id.startsWith(QLatin1String(NqvControlId::qvQLR_));
}

bool isIQLR(const QString& id)
{
    return id.startsWith(QLatin1String(NqvControlId::qvIQLRFilter1_));
}

bool isCloneTool(const QString& id)
{
    return id.startsWith(QLatin1String(NqvControlId::qvCloneTool));
}

// Radius times zoom, halves away from zero: the size of a tool cursor on screen.
int cursorSize(int radius, double zoom)
{
    // A radius of 10 at zoom 0.25 gives 2.5 and thus a size of 3.
    return int(std::lround(radius * zoom));
}

// The value of an int key when the set holds it; whether the stored value changed.
bool takeInt(const CqvParameterSet& set, const char* key, int& stored)
{
    // A key the set lacks leaves the stored value alone and counts as no change, so a partial
    // parameter set can be passed.
    if (!set.contains(key)) return false;
    int value = 0;
    set.getValue(key, value);
    const bool changed = value != stored;
    stored = value;
    return changed;
}
} // namespace

CqvPreviewAreaMasks::CqvPreviewAreaMasks(CqvPreviewDisplayContext& area) : mArea(area)
{
}

CqvPreviewAreaMasks::~CqvPreviewAreaMasks()
{
    // The mask under construction is owned here; releaseCurrentMask() is the way to take it out
    // before this runs.
    delete mCurrentMask;
}

void CqvPreviewAreaMasks::drawFilterErrorMarks(QImage& image, const CqvBitmapBase* display) const
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    // Marks are drawn only while a 100 % area exists, and they need a front frame, a display
    // bitmap and an image to paint into.
    if (!front || !mArea.zoom().getPreview100Area().hasArea() || !display || image.isNull()) return;
    // The infrared defects: an error map of their own, or a defect mask.
    const CqvBitmapBaseSPtr infrared = front->filters().getDefectResultBitmap(true, 1);
    // The pixel type decides how the infrared result is read: Gray8 is an error map judged by
    // threshold, anything else a defect mask judged by the painted value. The dust result below is
    // read as a mask in either case.
    if (infrared) paintDefectResult(image, *front, *infrared, *display, infrared->getPixelTypeId() == qvPixelTypeIdGray8);
    // The dust and scratch removal keeps its defect mask as its result only while it marks.
    const CqvBitmapBaseSPtr dust = front->filters().getDefectResultBitmap(false, 1);
    if (dust) paintDefectResult(image, *front, *dust, *display, false);
}

// The part to paint is found in inches, as the overlap of result, visible area and frame, and then
// expressed once in result pixels and once in image pixels. Both rectangles get the same size, so
// descratchMarkErrors() can pair their pixels one to one.
void CqvPreviewAreaMasks::paintDefectResult(QImage& image, const CqvScanFrame& front, const CqvBitmapBase& result,
    const CqvBitmapBase& display, bool errorMap) const
{
    if (result.getWidth() < 1 || result.getHeight() < 1) return;
    const double rx = result.getResolutionX();
    const double ry = result.getResolutionY();
    const double r = display.getResolutionX();
    // The resolutions are divisors and scale factors below; zero would make the covered area
    // infinite or undefined.
    if (rx <= 0.0 || ry <= 0.0 || r <= 0.0) return;
    const QPair<double, double> origin = result.getOrigin();
    // The result's extent in inches: an origin of 1.0 and 300 columns at 100 per inch cover 1.0 to
    // 4.0.
    const CqvRectD covered(
        origin.first, origin.second, origin.first + result.getWidth() / rx, origin.second + result.getHeight() / ry);
    // The frame enters as its bounding rectangle, which is too large for a turned frame; the
    // polygon handed on below removes the excess.
    const CqvRectD area = covered.clip(mArea.zoom().getVisibleAreaInches()).clip(front.getAreaInches().boundingRect());
    if (!area.hasArea()) return;
    const auto clamped = [](double value, qint64 size) {
        // For a size of 100, −0.5 becomes 0, 42.7 becomes 42 and 100.0 becomes 99. The inner max
        // keeps the upper limit at 0 for an empty size, since std::clamp must not get a limit
        // below its lower one.
        return std::clamp(qint64(std::floor(value)), qint64(0), std::max(qint64(0), size - 1));
    };
    CqvRectT<qint64> mapRect(clamped((area.left - origin.first) * rx, result.getWidth()),
        clamped((area.top - origin.second) * ry, result.getHeight()),
        clamped((area.right - origin.first) * rx, result.getWidth()),
        clamped((area.bottom - origin.second) * ry, result.getHeight()));
    CqvRectT<qint64> imageRect(clamped((area.left - mArea.zoom().getVisibleAreaInches().left) * r, image.width()),
        clamped((area.top - mArea.zoom().getVisibleAreaInches().top) * r, image.height()),
        clamped((area.right - mArea.zoom().getVisibleAreaInches().left) * r, image.width()),
        clamped((area.bottom - mArea.zoom().getVisibleAreaInches().top) * r, image.height()));
    // The two rectangles are rounded separately and can differ by a pixel. The smaller size is
    // taken for both, 100 for 101 and 100, because descratchMarkErrors() refuses unequal sizes.
    const qint64 width = std::min(mapRect.width(), imageRect.width());
    const qint64 height = std::min(mapRect.height(), imageRect.height());
    mapRect.right = mapRect.left + width;
    mapRect.bottom = mapRect.top + height;
    imageRect.right = imageRect.left + width;
    imageRect.bottom = imageRect.top + height;
    // The polygon is tested against map pixels, so the frame's corners are given in those.
    QList<CqvPointD> polygon;
    const CqvPolygonD corners = front.getAreaInches().cornerPoints();
    for (const CqvPointD& corner : corners.points())
        polygon << CqvPointD((corner.x - origin.first) * rx, (corner.y - origin.second) * ry);
    // Exactly one of the two bitmap pointers is set. The polygon test is asked for only at an
    // angle other than 0, as an upright frame fills its bounding rectangle.
    descratchMarkErrors(image, errorMap ? &result : nullptr, errorMap ? nullptr : &result, imageRect, mapRect,
        polygon, front.getAreaInches().angle() != 0.0);
}

void CqvPreviewAreaMasks::descratchMarkErrors(QImage& image, const CqvBitmapBase* errorMap, const CqvBitmapBase* defectMask,
    const CqvRectT<qint64>& imageRect, const CqvRectT<qint64>& mapRect, const QList<CqvPointD>& polygon,
    bool usePolygon) const
{
    const qint64 width = imageRect.width();
    const qint64 height = imageRect.height();
    // Unequal or negative sizes are logged and nothing is painted, since the loop uses one column
    // counter for image and map alike.
    if (width != mapRect.width() || height != mapRect.height() || width < 0 || height < 0 || mapRect.width() < 0
        || mapRect.height() < 0) {
        qvDebug(QStringLiteral("CqvPreviewArea::descratchMarkErrors() processRectImage: %1/%2, processRectMask: %3/%4")
                    .arg(width)
                    .arg(height)
                    .arg(mapRect.width())
                    .arg(mapRect.height()));
        return;
    }
    // These formats store a pixel as one 32-bit QRgb, which the direct writes below rely on; an
    // image in another format stays unchanged.
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32
        && image.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    // Pixels outside the image are never written: the rectangle is cut to it column by column.
    QPolygonF outline;
    if (usePolygon) {
        for (const CqvPointD& p : polygon) outline << QPointF(p.x, p.y);
        // The first corner is repeated at the end to close the outline, unless the list is closed
        // already.
        if (!outline.isEmpty() && outline.first() != outline.last()) outline << outline.first();
    }
    // Without corners the test is dropped; against an empty outline no pixel would count as inside
    // and nothing would be marked.
    const bool testPolygon = usePolygon && !outline.isEmpty();
    const QRgb painted = QRgb(CqvSingleton<CqvFilterOptions>::instance().getQLR_MarkColor());
    const int imageWidth = image.width();
    const int imageHeight = image.height();
    // The raw buffer, detached once here: the strips then write disjoint rows of it.
    QRgb* pixels = reinterpret_cast<QRgb*>(image.bits());
    // Rows are stepped in bytes because a scan line may be longer than its pixels.
    const qint64 bytesPerLine = image.bytesPerLine();

    forEachRowStrip(0, int(height), [&](int first, int end) {
        for (int r = first; r < end; ++r) {
            const qint64 y = imageRect.top + r;
            if (y < 0 || y >= imageHeight) continue;
            const int mapRow = int(mapRect.top + r);
            const unsigned char* errors = byteRow(errorMap, mapRow);
            const unsigned char* marks = byteRow(defectMask, mapRow);
            // A map row that neither bitmap has is skipped whole, so its image row keeps its
            // pixels.
            if (!errors && !marks) continue;
            QRgb* line = reinterpret_cast<QRgb*>(reinterpret_cast<uchar*>(pixels) + y * bytesPerLine);
            // A missing row gets width 0. The widths then stop the column from running past the
            // end of a map narrower than the rectangle.
            const int errorWidth = errors ? errorMap->getWidth() : 0;
            const int markWidth = marks ? defectMask->getWidth() : 0;
            for (qint64 c = 0; c < width; ++c) {
                const qint64 x = imageRect.left + c;
                if (x < 0 || x >= imageWidth) continue;
                const qint64 mapColumn = mapRect.left + c;
                if (mapColumn < 0) continue;
                // The outline is in map pixels, so the map column and row are tested, not the
                // image position.
                if (testPolygon && !outline.containsPoint(QPointF(double(mapColumn), double(mapRow)), Qt::OddEvenFill))
                    continue;
                // The error map is asked first: where it reports a defect, red wins over the
                // colour for painted pixels.
                if (errors && mapColumn < errorWidth && errors[mapColumn] >= kFirstDefectValue)
                    line[x] = kDefectColour;
                else if (marks && mapColumn < markWidth && marks[mapColumn] == kPaintedValue)
                    line[x] = painted;
            }
        }
    });
}

bool CqvPreviewAreaMasks::setupDefectMarkerMask(
    const QString& controlName, const QString& markerId, bool rubber, int radius, int intensity)
{
    CqvScanFrame* front = mArea.getFrontFrame();
    const float resolution = front ? float(front->getScaledResolution().width) : 0.0f;
    const float zoom = float(mArea.zoom().getZoomScaleOfVisibleArea(false));
    CqvMaskDefectMarker* marker = nullptr;
    if (mCurrentMask) {
        // A mask of another kind under construction, such as a polygon, is neither replaced nor
        // changed; the caller gets false.
        marker = qobject_cast<CqvMaskDefectMarker*>(mCurrentMask);
        if (!marker) {
            qvDebug("CqvPreviewArea::setupDefectMarkerMask() Could not update marker-mask under construction!");
            return false;
        }
        // The existing marker is updated in place, so switching between brush and rubber or
        // changing the radius goes on with the same mask object.
        marker->setViewScale(zoom);
        marker->setRadius(float(radius));
        marker->setIntensity(intensity);
        marker->setRubber(rubber);
        marker->setUnitDivisor(resolution);
        marker->setFilterId(controlName);
        marker->setMaskId(markerId);
    } else {
        marker = new CqvMaskDefectMarker(controlName, markerId,
            QSizeF(mArea.zoom().getAreaInches().width(), mArea.zoom().getAreaInches().height()), zoom, resolution, radius, intensity, rubber);
        mCurrentMask = marker;
    }
    // This runs again for the same marker, and the unique connection keeps one signal from calling
    // the slot several times.
    if (front)
        connect(marker, &CqvMaskDefectMarker::signalPrepareUndoDefectMarker, front,
            &CqvScanFrame::slotPrepareUndoDefectMarker, Qt::UniqueConnection);
    return true;
}

void CqvPreviewAreaMasks::moveSelectedPathPoint(const CqvPointD& point)
{
    if (!mCurrentMask) return;
    // The point is moved to the wanted place first and then pushed back by the overshoot: with the
    // area ending at x = 8.0, a move to 8.3 is followed by a shift of −0.3.
    mCurrentMask->moveSelectedTo(QPointF(point.x, point.y));
    const CqvPointD offset = getPointOffsetIntoArea(point);
    // A point is never left outside the area.
    if (offset.x != 0.0 || offset.y != 0.0) mCurrentMask->moveSelectedBy(QPointF(offset.x, offset.y));
}

void CqvPreviewAreaMasks::moveMaskPoint(const CqvPointD& point)
{
    if (mCurrentMask) mCurrentMask->setCurrentControl(QPointF(point.x, point.y));
}

void CqvPreviewAreaMasks::moveMaskBy(const CqvPointD& offset)
{
    if (!mCurrentMask) return;
    // The shift must come before the measurement, because getMaskOffsetIntoArea() reads the
    // bounding rectangle of the mask as it now stands.
    mCurrentMask->translate(QPointF(offset.x, offset.y));
    const CqvPointD back = getMaskOffsetIntoArea();
    if (back.x != 0.0 || back.y != 0.0) mCurrentMask->translate(QPointF(back.x, back.y));
}

CqvPointD CqvPreviewAreaMasks::getMaskOffsetIntoArea() const
{
    if (!mCurrentMask) return CqvPointD(0.0, 0.0);
    const QRectF b = mCurrentMask->boundingRect();
    // The bounding rectangle is judged on each axis separately, so a mask beyond a corner of the
    // area gets a step in x and in y at once.
    return CqvPointD(spanStepInside(b.left(), b.right(), mArea.zoom().getAreaInches().left, mArea.zoom().getAreaInches().right),
        spanStepInside(b.top(), b.bottom(), mArea.zoom().getAreaInches().top, mArea.zoom().getAreaInches().bottom));
}

CqvPointD CqvPreviewAreaMasks::getPointOffsetIntoArea(const CqvPointD& point) const
{
    return CqvPointD(stepInside(point.x, mArea.zoom().getAreaInches().left, mArea.zoom().getAreaInches().right),
        stepInside(point.y, mArea.zoom().getAreaInches().top, mArea.zoom().getAreaInches().bottom));
}

void CqvPreviewAreaMasks::selectPathPointAt(const CqvPointD& point)
{
    if (!mCurrentMask) return;
    mCurrentMask->selectAt(QPointF(point.x, point.y), mArea.getInchesToDisplayTransform(mArea.getInBitmapSize(), mArea.zoom().getVisibleAreaInches()));
}

// ---- what the mask, marker and clone trackers draw into ----

const QString& CqvPreviewAreaMasks::qlrMarkerMaskId()
{
    // The id must stay as it is: prepareDefectMarker() looks up the stored marker in the mask list
    // by it. Being static, the string can be returned by reference.
    static const QString id = QStringLiteral("_qvQLR_ErrorMarker_9513574682");
    return id;
}

const QString& CqvPreviewAreaMasks::iqlrRubberMaskId()
{
    static const QString id = QStringLiteral("_qvIQLR_ErrorRubber_9513574682");
    return id;
}

void CqvPreviewAreaMasks::prepareMaskPolygon()
{
    // A mask already under construction is kept, whatever its kind, so a further call does not
    // throw away the points placed so far.
    if (mCurrentMask) return;
    mCurrentMask = new CqvMaskPolygon();
    mMaskHighlight = true;
}

void CqvPreviewAreaMasks::preparePath()
{
    if (mCurrentMask) return;
    mCurrentMask = new CqvMaskPath();
    mMaskHighlight = true;
}

void CqvPreviewAreaMasks::prepareDefectMarker(bool qlr)
{
    const QString& markerId = qlr ? qlrMarkerMaskId() : iqlrRubberMaskId();
    // A clone is edited, not the listed mask: the current mask is deleted here, while the list
    // keeps its own object.
    if (!mCurrentMask)
        if (const std::shared_ptr<CqvMaskBase> stored = CqvSingleton<CqvMaskList>::instance().getMask(markerId))
            mCurrentMask = stored->clone();
    const QString control = NqvControlId::makeControlId(
        QLatin1String(qlr ? NqvControlId::qvQLR_ : NqvControlId::qvIQLRFilter1_), 1);
    // The rubber of the QLR brushes is its own tool (39); the iQLR eraser erases unless Alt is held.
    const bool rubber = qlr ? mMarkerMode : !mMarkErasing;
    // The QLR tools have separate radii, so with mMarkerMode set the rubber radius is used and
    // otherwise the marker radius. The iQLR tool has one radius for marking and erasing.
    const int radius = qlr ? (rubber ? mRubberRadius : mMarkerRadius) : mIQLRRubberRadius;
    // The iQLR brush has no intensity setting and passes a fixed 10. A failure is only logged, and
    // the mask in place stays current.
    if (!setupDefectMarkerMask(control, markerId, rubber, radius, qlr ? mMarkerIntensity : 10))
        qvDebug(qlr ? "CqvPreviewArea::createMouseTrackerOnMouseAction() Failed to setup defect-marker-mask for QLRx."
                    : "CqvPreviewArea::createMouseTrackerOnMouseAction() Failed to setup defect-marker-mask for iQLR.");
    mMaskHighlight = true;
}

// With no mask a new stroke is set up, a clone mask is used again, and a mask of another kind is
// left untouched. Both working paths read mCloneFirstStampPending in setCloneBrush(), so the flag
// may be cleared only after them.
void CqvPreviewAreaMasks::prepareCloneStamp(const CqvPointD& pressed)
{
    if (!mCurrentMask) {
        setUpCloneStroke(pressed);
    } else if (auto* clone = dynamic_cast<CqvMaskCloneTool*>(mCurrentMask)) {
        // Every press begins a stroke, which its release finishes once, with the brush and
        // source of this press: a finished stroke leaves the next one no source point.
        clone->resetStrokeFinished();
        setCloneBrush(clone, pressed);
    }
    // The first stamp after a new source starts at the source itself; from then on the
    // source keeps that stamp's offset from the pointer.
    mCloneFirstStampPending = false;
}

void CqvPreviewAreaMasks::setUpCloneStroke(const CqvPointD& pressed)
{
    CqvScanFrame* front = mArea.getFrontFrame();
    // Without a front frame no mask is made, so the current mask stays null.
    if (!front) return;
    const QString filterId = QLatin1String(NqvControlId::qvCloneTool);
    auto* filter = dynamic_cast<CqvFilterCloneTool*>(front->getFilter(filterId));
    CqvMaskList& list = CqvSingleton<CqvMaskList>::instance();
    QString maskId = front->filters().getCloneToolMaskID();
    std::shared_ptr<CqvMaskBase> listed = maskId.isEmpty() ? nullptr : list.getMask(maskId);
    // A missing entry and an entry of another mask type are treated alike: a new clone mask is
    // listed under a new id.
    if (!listed || listed->maskType() != EqvMaskType_CloneBrush) {
        // The id is built from the time of day, so 14:23:45.678 gives _qvCloneToolMask_142345678.
        const QTime now = QTime::currentTime();
        maskId = QStringLiteral("_qvCloneToolMask_%1%2%3%4").arg(now.hour()).arg(now.minute()).arg(now.second()).arg(now.msec());
        auto* made = new CqvMaskCloneTool();
        made->setMaskId(maskId);
        list.insertMask(maskId, made);
        // Fetched again, so the copy below is taken from the entry the list holds.
        listed = list.getMask(maskId);
    }
    // The stroke works on a copy; finishing it stores a copy back into the list.
    auto* mask = static_cast<CqvMaskCloneTool*>(listed->clone());
    mask->setMaskId(maskId);
    CqvControl* control = front->getControl();
    CqvMaskCloneTool::EditPath edit;
    // With a control, changes to the filter run through its editFilter(); without one the edit
    // path stays empty. The lambda holds the bare pointer, so the control must live as long as the
    // mask uses it.
    if (control) edit = [control](const std::function<void()>& change) { control->editFilter(change); };
    mask->setFilter(filter, edit);
    mask->resetStrokeFinished();
    setCurrentMask(mask);

    // The radius is in image pixels and is scaled to the screen: 20 at zoom 0.5 gives c = 10, a
    // pixmap of 23 by 23 and a centre at 11. The extra pixels leave room for the pen, which
    // reaches one pixel beyond the circle.
    const int c = int(std::lround(mCloneToolRadius * mArea.zoom().getZoomScaleOfVisibleArea(false)));
    QPixmap pixmap(2 * c + 3, 2 * c + 3);
    pixmap.fill(Qt::transparent);
    {
        // The painter lives in its own block, so it has finished before the pixmap goes into the
        // cursor.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(c + 1, c + 1);
        painter.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawEllipse(centre, c, c);
        // A black ring directly inside the white one keeps the circle visible on bright and on
        // dark picture parts.
        painter.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawEllipse(centre, c - 2, c - 2);
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int hot = int(c * (screen ? screen->devicePixelRatio() : 1.0));
    if (CqvPreviewWidget* widget = mArea.getPreviewWidget()) widget->setCursor(QCursor(pixmap, hot, hot));

    connect(mask, &CqvMaskCloneTool::signalPrepareUndoCloneTool, front, &CqvScanFrame::slotPrepareUndoCloneTool,
        Qt::UniqueConnection);
    setCloneBrush(mask, pressed);
    // Set after setCurrentMask(), which clears the highlight through deleteCurrentMask().
    mMaskHighlight = true;
}

void CqvPreviewAreaMasks::setCloneBrush(CqvMaskCloneTool* mask, const CqvPointD& pressed)
{
    CqvScanFrame* front = mArea.getFrontFrame();
    if (!front) return;
    const float resolution = float(front->getScaledResolution().width);
    CqvPointD source = mCloneSourcePoint;
    // After the first stamp the source follows the pointer at a fixed offset: source (2, 3), stamp
    // start (5, 5) and a press at (6, 5) give (3, 3). While the first stamp is pending, the chosen
    // source is used as it is.
    if (!mCloneFirstStampPending)
        source = CqvPointD(source.x + pressed.x - mCloneStampStart.x, source.y + pressed.y - mCloneStampStart.y);
    // Hardness and opacity are kept in percent and passed as fractions, so 80 becomes 0.8.
    mask->setBrush(float(mCloneToolRadius), mCloneToolHardness / 100.0f, mCloneToolOpacity / 100.0f, resolution,
        QPointF(source.x, source.y));
}

// ---- the clone brush as the cursor ----

namespace {
// The preview's brush maker is the clone mask's cursor pixmap, registered at library load.
const bool kCloneBrushMakerRegistered = [] {
    CqvPreviewAreaMasks::registerCloneBrushPixmapMaker(
        [](int radius, double hardness, double opacity, const QImage& image, const QRect& frameRect,
            const CqvSizeD& frameSize, const CqvSizeD& resolution, const CqvPointD& frameTopLeft,
            const QPointF& position, const QTransform& orientation) {
            QPixmap pixmap;
            createCloneCursorPixmap(pixmap, radius, float(hardness), float(opacity), image, frameRect,
                frameSize.width, frameSize.height, float(resolution.width), frameTopLeft.x, frameTopLeft.y, position,
                orientation);
            return pixmap;
        });
    // The value has no meaning of its own; initialising the constant is what makes the
    // registration run.
    return true;
}();
} // namespace

// ---- the current mask, the clone tool's settings and the tool cursors ----

void CqvPreviewAreaMasks::registerCloneBrushPixmapMaker(CloneBrushPixmapMaker maker)
{
    cloneBrushMaker() = std::move(maker);
}

void CqvPreviewAreaMasks::setCloneToolSettings(int radius, int opacity, int hardness)
{
    // The values are only stored. The cursors show them after
    // slotDynamicCursorConditionsChanged().
    mCloneToolRadius = radius;
    mCloneToolOpacity = opacity;
    mCloneToolHardness = hardness;
}

bool CqvPreviewAreaMasks::createDynamicCursor(QCursor& cursor, const QPointF& position)
{
    const CqvScanFrame* front = mArea.getFrontFrame();
    // This exit leaves `cursor` as the caller passed it, unlike the next one, which resets it to
    // the default cursor.
    if (!front || position.x() < 0.0 || position.y() < 0.0) return false;
    const QImage image = mArea.bitmaps().getBitmapCache().getFrontFrameImage();
    const CloneBrushPixmapMaker& maker = cloneBrushMaker();
    if (image.isNull() || !maker) {
        cursor = QCursor();
        return false;
    }
    const int radius = roundHalfAwayFromZero(mCloneToolRadius * mArea.zoom().getZoomScaleOfVisibleArea(false));
    const QPair<double, double> origin = mArea.bitmaps().getBitmapCache().getFrontFrameOrigin();
    const QPair<double, double> resolution = mArea.bitmaps().getBitmapCache().getFrontFrameResolution();
    const CqvRectD bounds = front->getAreaInches().boundingRect();
    // The frame's bounds become pixels of the cached front image: a left edge at 1.5 inches with
    // origin 1.0 and 200 per inch gives 100.
    const int left = roundHalfAwayFromZero((bounds.left - origin.first) * resolution.first);
    const int top = roundHalfAwayFromZero((bounds.top - origin.second) * resolution.second);
    const int right = roundHalfAwayFromZero((bounds.right - origin.first) * resolution.first);
    const int bottom = roundHalfAwayFromZero((bounds.bottom - origin.second) * resolution.second);
    const CqvSizeT<int> size = mArea.getInBitmapSize();
    // With a bitmap less than two pixels wide or high the identity is used in place of the
    // orientation.
    const QTransform orientation = size.width >= 2 && size.height >= 2 ? mArea.zoom().getOrientationTransform() : QTransform();
    // QRect built from two points includes both, hence the −1: left 100 and right 300 give a width
    // of 200.
    const QPixmap pixmap = maker(radius, mCloneToolHardness / 100.0, mCloneToolOpacity / 100.0, image,
        QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), CqvSizeD(bounds.width(), bounds.height()),
        front->getScaledResolution(), CqvPointD(bounds.left, bounds.top), position, orientation);
    const int hot = int(radius * getDevicePixelRatio(0));
    cursor = QCursor(pixmap, hot, hot);
    return true;
}

QPixmap CqvPreviewAreaMasks::createCloneCircleMarker()
{
    int c = roundHalfAwayFromZero(mCloneToolRadius * mArea.zoom().getZoomScaleOfVisibleArea(false));
    // The lower limit leaves room for the cross and both rings at small zooms: c = 6 gives a
    // pixmap of 13 by 13 with rings of radius 5 and 3.
    if (c <= 6) c = 6;
    QPixmap pixmap(2 * c + 1, 2 * c + 1);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The cross is drawn without smoothing for sharp edges; it is switched on again for the rings.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen outline(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    outline.setCosmetic(false);
    painter.setPen(outline);
    painter.setBrush(Qt::white);
    painter.drawPath(createCrossPath(QPoint(c, c), 6));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(QPointF(c, c), c - 1, c - 1);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(QPointF(c, c), c - 3, c - 3);
    // The painter would otherwise stay active on the pixmap while it is handed to the widget and
    // returned.
    painter.end();
    if (CqvPreviewWidget* widget = mArea.getPreviewWidget()) widget->setCircleMarkerPixmap(pixmap);
    return pixmap;
}

void CqvPreviewAreaMasks::setCurrentMask(CqvMaskBase* mask)
{
    // Setting the current mask again must do nothing, as deleteCurrentMask() would destroy the
    // very object being set. Any other mask passes into the ownership of this class, and the old
    // one is deleted.
    if (mask == mCurrentMask) return;
    deleteCurrentMask();
    mCurrentMask = mask;
}

void CqvPreviewAreaMasks::deleteCurrentMask()
{
    delete mCurrentMask;
    // Cleared so that the destructor or a later call does not delete the same mask twice.
    mCurrentMask = nullptr;
    mMaskHighlight = false;
}

void CqvPreviewAreaMasks::forwardPointToMask(const CqvPointD& point)
{
    if (!mCurrentMask) return;
    const CqvRectD area = mArea.zoom().getAreaInches();
    // Points on the edge still count as inside; those beyond it are dropped, not moved to the
    // edge.
    if (point.x < area.left || point.x > area.right || point.y < area.top || point.y > area.bottom)
        return;
    // The second argument is true for the first point of an empty mask and false for those that
    // follow.
    mCurrentMask->addPoint(QPointF(point.x, point.y), mCurrentMask->isEmpty());
}

void CqvPreviewAreaMasks::closeCurrentMask()
{
    if (mCurrentMask) mCurrentMask->close();
}

void CqvPreviewAreaMasks::slotDynamicCursorConditionsChanged()
{
    const double zoom = mArea.zoom().getZoomScaleOfVisibleArea(false);
    const int size = cursorSize(mCloneToolRadius, zoom);
    QCursor cursor;
    // The cursor showing the picture at the source is tried first. If it cannot be made, for want
    // of a frame, image or maker, the plain brush cursor of the same radius takes its place.
    if (mArea.getFrontFrame() && createDynamicCursor(cursor, QPointF(mCloneSourcePoint.x, mCloneSourcePoint.y)))
        replaceBrushCursor(cursor);
    else
        setBrushCursor(size, mCloneToolOpacity / 100.0f, mCloneToolHardness / 100.0f, false, false);
    // The resting stroke's marker follows the brush's size on screen.
    createCloneCircleMarker();
    updateCircleCursor(38, cursorSize(mMarkerRadius, zoom));
    updateCircleCursor(39, cursorSize(mRubberRadius, zoom));
    // Tools 41 and 42 share the iQLR rubber radius, so a change of it must reach both cursors.
    updateCircleCursor(41, cursorSize(mIQLRRubberRadius, zoom));
    updateCircleCursor(42, cursorSize(mIQLRRubberRadius, zoom));
}

CqvMaskBase* CqvPreviewAreaMasks::releaseCurrentMask()
{
    // Ownership goes to the caller, who must delete the mask or pass it on. The highlight flag
    // stays as it was.
    CqvMaskBase* mask = mCurrentMask;
    mCurrentMask = nullptr;
    return mask;
}

bool CqvPreviewAreaMasks::takeToolSettings(const QString& controlID, const CqvParameterSet& set)
{
    bool changed = false;
    if (isIQLR(controlID)) {
        changed = takeInt(set, "iQLR_RubberRadius", mIQLRRubberRadius);
    } else if (isQLR(controlID)) {
        changed = takeInt(set, "QLR_MarkerRadius", mMarkerRadius);
        // takeInt() stands left of the || so that it runs even when `changed` is already true; in
        // the other order the short circuit would skip it and the new value would not be stored.
        changed = takeInt(set, "QLR_MarkerIntensity", mMarkerIntensity) || changed;
        changed = takeInt(set, "QLR_RubberRadius", mRubberRadius) || changed;
        // The colour is not kept here, as descratchMarkErrors() reads it from the filter options.
        // The display is refreshed instead, and the return value does not report it.
        if (set.contains("QLR_MarkColor")) mArea.display().updateOutBitmapDisplayAll();
    } else if (isCloneTool(controlID)) {
        changed = takeInt(set, "CloneTool_Radius", mCloneToolRadius);
        changed = takeInt(set, "CloneTool_Hardness", mCloneToolHardness) || changed;
        changed = takeInt(set, "CloneTool_Opacity", mCloneToolOpacity) || changed;
        if (set.contains("CloneTool_SourcePoint")) {
            QPointF point;
            set.getValue("CloneTool_SourcePoint", point);
            // Rounding in the stored text moves a point by far less than a pixel: no new cursor.
            if (std::abs(point.x() - mCloneSourcePoint.x) > 1e-12 || std::abs(point.y() - mCloneSourcePoint.y) > 1e-12) {
                // A source the filter brings (a frame's stored one, another layer's) is a new
                // source as an Alt-click is.
                chooseCloneSource(CqvPointD(point.x(), point.y()));
                changed = true;
            }
        }
    }
    return changed;
}

void CqvPreviewAreaMasks::chooseCloneSource(const CqvPointD& inches)
{
    // The start is a placeholder until startCloneStamp() sets the real one; while the flag is set,
    // setCloneBrush() does not use it.
    mCloneStampStart = CqvPointD(-1.0, -1.0);
    mCloneSourcePoint = inches;
    mCloneFirstStampPending = true;
}

void CqvPreviewAreaMasks::startCloneStamp(const CqvPointD& inches)
{
    // Later presses keep the first stamp's start and with it the offset to the source. It has to
    // be called before prepareCloneStamp(), which clears the flag.
    if (mCloneFirstStampPending) mCloneStampStart = inches;
}

CqvPointD CqvPreviewAreaMasks::getCloneSourceFor(const CqvPointD& destination) const
{
    // With stamp start (5, 5) and source (2, 3), the destination (5, 5) reads from (2, 3) and (6,
    // 7) from (3, 5).
    return CqvPointD(destination.x - mCloneStampStart.x + mCloneSourcePoint.x,
        destination.y - mCloneStampStart.y + mCloneSourcePoint.y);
}

void CqvPreviewAreaMasks::showCloneBrushCursor(bool sourceSelecting) const
{
    const int size = cursorSize(mCloneToolRadius, mArea.zoom().getZoomScaleOfVisibleArea(false));
    setBrushCursor(size, mCloneToolOpacity / 100.0f, mCloneToolHardness / 100.0f, false, sourceSelecting);
}
