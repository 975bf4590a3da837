/*
 * Records the points of a clone stroke, paints them on a bitmap as they arrive and joins the
 * finished stroke to the mask's list. A stroke runs through setBrush, then addPoint and
 * drawActPoint in turn, and ends with finishStroke, which passes the new list to the mask list and
 * the filter. The stroke list is a constant snapshot behind a shared pointer: a change swaps the
 * pointer under mPathsMutex instead of editing the list, so a reader can go through its snapshot
 * without the lock. XML reading and writing use the same list.
 */
#include "Filters/qvMaskCloneTool.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvXmlElement.h"
#include "Filters/qvFilterCloneTool.h"
#include "Image/qvBitmapBase.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvXmlMaskList.h"

#include <QtCore/QDateTime>
#include <mutex>

#include <algorithm>
#include <cmath>

namespace {
// Registers the reader while static objects are set up; the comma expression merely gives the
// constant a value to be initialised with.
const bool registered
    = (CqvXmlMaskList::registerMaskKind(QStringLiteral("MaskCloneBrush"), &CqvMaskCloneTool::readXml), true);

// A NaN passes through unchanged, as both comparisons fail for it; readXmlInto therefore tests for
// NaN first.
float clamp01(float value)
{
    return std::min(std::max(value, 0.0f), 1.0f);
}

CqvXmlElement* addNumber(CqvXmlElement& parent, const char* name, bool flag1, bool flag2, double value)
{
    CqvXmlElement* child = parent.addChild(CqvQString(name), flag1, flag2);
    // Six decimals are kept: 0.1234567 is written as 0.123457.
    child->setText(CqvQString(QString::asprintf("%f", value)));
    return child;
}

CqvXmlElement* addTrue(CqvXmlElement& parent, const char* name, bool flag1, bool flag2)
{
    CqvXmlElement* child = parent.addChild(CqvQString(name), flag1, flag2);
    child->setTextBool(true);
    return child;
}

bool named(const CqvXmlElement* element, const char* name)
{
    return element->getName().toQString() == QLatin1String(name);
}

// The element's number through single precision; 0 without a value.
float numberOf(const CqvXmlElement* element)
{
    return element->hasText() ? float(element->getNumber()) : 0.0f;
}

// A missing coordinate stays 0, other children are ignored, and of a repeated one the last counts.
QPointF pointOf(const CqvXmlElement* element, const char* xName, const char* yName)
{
    float x = 0.0f, y = 0.0f;
    for (const CqvXmlElement* child : element->getChildren()) {
        if (named(child, xName)) x = numberOf(child);
        else if (named(child, yName)) y = numberOf(child);
    }
    return QPointF(double(x), double(y));
}

bool finitePoint(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}
} // namespace

CqvMaskCloneTool::CqvMaskCloneTool() : mUndoPaths(emptyCloneUndoPaths())
{
    setMaskAvailability(3);
}

// Written out because a std::mutex cannot be copied: a new member has to be added here to survive
// clone() and the copy made in finishStroke. The other mask's strokes come through its locked
// snapshot, since they may be replaced meanwhile.
CqvMaskCloneTool::CqvMaskCloneTool(const CqvMaskCloneTool& other)
    : CqvMaskBase(other),
      mFilter(other.mFilter),
      mEditPath(other.mEditPath),
      mCurrentStroke(other.mCurrentStroke),
      mResolution(other.mResolution),
      mUndoPaths(other.getUndoPathsSnapshot()),
      mCurrentSourcePosition(other.mCurrentSourcePosition),
      mLastPoint(other.mLastPoint)
{
}

CqvMaskCloneTool::~CqvMaskCloneTool() = default;

CqvMaskBase* CqvMaskCloneTool::clone() const
{
    return new CqvMaskCloneTool(*this);
}

// Only records the point; the next drawActPoint paints it.
void CqvMaskCloneTool::addPoint(const QPointF& point, bool)
{
    mCurrentStroke.points.push_back(point);
}

// ---- strokes ----

CqvCloneUndoPaths CqvMaskCloneTool::getUndoPaths() const
{
    return *getUndoPathsSnapshot();
}

CqvCloneUndoPathsSPtr CqvMaskCloneTool::getUndoPathsSnapshot() const
{
    std::lock_guard<std::mutex> lock(mPathsMutex);
    return mUndoPaths;
}

// The copy is made before the lock is taken. After the swap the old list sits in the local
// variable, which is destroyed after the lock, so freeing it holds up no reader.
void CqvMaskCloneTool::setUndoPaths(const CqvCloneUndoPaths& paths)
{
    CqvCloneUndoPathsSPtr snapshot = std::make_shared<const CqvCloneUndoPaths>(paths);
    std::lock_guard<std::mutex> lock(mPathsMutex);
    mUndoPaths.swap(snapshot);
}

void CqvMaskCloneTool::setPathActive(int index, bool enabled)
{
    {
        std::lock_guard<std::mutex> lock(mPathsMutex);
        // disabled != enabled means that the stroke is already in the wanted state, for example
        // disabled = false with enabled = true; no change is announced then.
        if (index < 0 || size_t(index) >= mUndoPaths->size() || (*mUndoPaths)[size_t(index)].disabled != enabled)
            return;
        auto changed = std::make_shared<CqvCloneUndoPaths>(*mUndoPaths);
        (*changed)[size_t(index)].disabled = !enabled;
        mUndoPaths = std::move(changed);
    }
    // Sent after the lock is released: a listener that asks for the strokes would otherwise block
    // on the same mutex.
    CqvMaskList::instance().emitMaskContentChanged();
}

void CqvMaskCloneTool::removePath(int index)
{
    CqvCloneUndoPathsSPtr snapshot;
    {
        std::lock_guard<std::mutex> lock(mPathsMutex);
        if (index < 0 || size_t(index) >= mUndoPaths->size()) return;
        auto changed = std::make_shared<CqvCloneUndoPaths>(*mUndoPaths);
        // The strokes behind it move down by one, so an index taken before the call may now mean
        // another stroke.
        changed->erase(changed->begin() + index);
        mUndoPaths = std::move(changed);
        snapshot = mUndoPaths;
    }
    if (mFilter) mFilter->setUndoPaths(snapshot);
}

void CqvMaskCloneTool::setFilter(CqvFilterCloneTool* filter, EditPath editPath)
{
    mFilter = filter;
    mEditPath = std::move(editPath);
    // Without a filter the mask keeps its strokes; with one, the filter's list replaces them, and
    // a null list becomes the empty one, so that mUndoPaths can be read without a null check.
    if (!filter) return;
    const CqvCloneUndoPathsSPtr paths = filter->getUndoPathsSnapshot();
    std::lock_guard<std::mutex> lock(mPathsMutex);
    mUndoPaths = paths ? paths : emptyCloneUndoPaths();
}

void CqvMaskCloneTool::runEdit(const std::function<void()>& edit) const
{
    // The callback decides how the edit is run; without one it runs at once in the caller.
    if (mEditPath) mEditPath(edit);
    else edit();
}

// ---- one stroke ----

void CqvMaskCloneTool::setBrush(float radius, float hardness, float opacity, float resolution, const QPointF& sourcePoint)
{
    mCurrentStroke.radiusPixels = radius;
    mCurrentStroke.hardness = clamp01(hardness);
    mCurrentStroke.opacity = clamp01(opacity);
    // 50 pixels at 4000 per inch give 0.0125 inches. The resolution must be above 0: readXmlInto
    // drops a stroke whose radius in inches is not finite and positive.
    mCurrentStroke.radiusInches = radius / resolution;
    mResolution = resolution;
    mCurrentStroke.sourcePoint = sourcePoint;
}

bool CqvMaskCloneTool::hasPendingPoints() const
{
    // A negative count would turn into a huge unsigned number, hence the lower bound of 0.
    return size_t(std::max(mDrawnPointCount, 0)) < mCurrentStroke.points.size();
}

void CqvMaskCloneTool::drawActPoint(CqvBitmapBase* bitmap, int& left, int& right, int& top, int& bottom)
{
    if (!mFilter || !bitmap) {
        qvDebug("CqvMaskCloneTool::drawActPoint() error: no current filter");
        return;
    }
    // Hands over the finished strokes; the current one joins that list in finishStroke.
    mFilter->setUndoPaths(getUndoPathsSnapshot());
    if (mDrawnPointCount == 0) {
        // A stroke begins: its base is the bitmap as it is now, and the live painter takes the
        // bitmap's geometry and the frame the filter knows.
        mLivePainter.setGeometry(*bitmap, mFilter->getScanFrameEnclosureInches());
        if (mFilter->runModeAllowsCloning()) mLivePainter.updateAuxiliary(bitmap);
        mLivePainter.clearCoverage(bitmap->getWidth(), bitmap->getHeight());
    }
    // Starts with the bounds turned inside out, for the painter to widen. When every new point is
    // skipped, left stays above right, which the overload with a CqvRect takes as no change.
    left = bitmap->getWidth();
    right = 0;
    top = bitmap->getHeight();
    bottom = 0;
    const int count = int(mCurrentStroke.points.size());
    for (int i = std::max(mDrawnPointCount, 0); i < count; ++i) {
        // The previous point may have been drawn by an earlier call, so a repeat across two calls
        // is skipped as well.
        const QPointF previous = i > 0 ? mCurrentStroke.points[size_t(i) - 1] : CqvFilterCloneTool::invalidPoint();
        const QPointF& point = mCurrentStroke.points[size_t(i)];
        if (CqvFilterCloneTool::samePoint(point, previous)) continue;
        mLivePainter.paintPoint(mCurrentStroke, i, left, right, top, bottom, bitmap);
        // The source moves along with the brush: for a stroke begun at (10, 10) with source (100,
        // 50), the point (15, 12) takes its source at (105, 52).
        mCurrentSourcePosition = point - mCurrentStroke.points.front() + mCurrentStroke.sourcePoint;
    }
    CqvFilterCloneTool* filter = mFilter;
    // The edit captures the filter pointer by value and so does not touch this mask, whenever the
    // callback runs it.
    runEdit([filter] { filter->markApplied(); });
    bitmap->setModificationTime(QDateTime::currentMSecsSinceEpoch());
    // Skipped repeats count as drawn, so hasPendingPoints turns false.
    mDrawnPointCount = count;
}

void CqvMaskCloneTool::drawActPoint(CqvBitmapBase* target, CqvRect& changedArea)
{
    int left = 0, right = 0, top = 0, bottom = 0;
    drawActPoint(target, left, right, top, bottom);
    // The painted bounds include their last column and row, the rectangle gets one past them:
    // columns 4 to 9 become 4 and 10.
    changedArea = left <= right && top <= bottom ? CqvRect(left, top, right + 1, bottom + 1) : CqvRect();
}

void CqvMaskCloneTool::finishStroke()
{
    mStrokeFinished = true;
    // The preview keeps its working copy from stroke to stroke, while undo, the protocol and the
    // history change the listed mask: the listed strokes are the ones the new stroke joins.
    CqvMaskList& list = CqvMaskList::instance();
    const auto listed = mMaskId.isEmpty() ? nullptr : std::dynamic_pointer_cast<CqvMaskCloneTool>(list.getMask(mMaskId));
    // The mask's own strokes are the base when it has no id, when the list has no clone mask under
    // that id or when the listed mask is this one.
    CqvCloneUndoPaths base = listed && listed.get() != this ? listed->getUndoPaths() : getUndoPaths();
    CqvCloneUndoPathsSPtr snapshot;
    {
        auto changed = std::make_shared<CqvCloneUndoPaths>(std::move(base));
        changed->push_back(mCurrentStroke);
        snapshot = std::move(changed);
        // Locked only now, as getUndoPaths above takes the same mutex, which cannot be locked
        // twice by one thread.
        std::lock_guard<std::mutex> lock(mPathsMutex);
        mUndoPaths = snapshot;
    }
    // The stroke was drawn on a clone of the listed mask: the list takes a copy of it (and says
    // so once), and a run still reading the old mask keeps that one alive.
    if (!mMaskId.isEmpty() && list.contains(mMaskId) && list.getMask(mMaskId).get() != this) {
        // Must come after mUndoPaths has been replaced, since the copy takes its strokes from
        // there.
        auto* stored = new CqvMaskCloneTool(*this);
        stored->setMaskId(mMaskId);
        list.updateMask(mMaskId, stored);
    } else {
        list.emitMaskContentChanged();
    }
    if (mFilter) {
        CqvFilterCloneTool* filter = mFilter;
        const QString id = mMaskId;
        // The shared snapshot gives the filter this very list, even if the mask has received
        // another since. The strokes are set before the undo indexes are updated from them.
        runEdit([filter, id, snapshot] {
            filter->clearCoverageMap();
            filter->setMaskId(id);
            filter->setUndoPaths(snapshot);
            filter->updateLastUndoIndexesFromPaths();
            filter->markApplied();
        });
    }
    const SqvCloneUndoPath kept = mCurrentStroke;
    // The next stroke starts without points or source but with the same brush. The pixel radius
    // loses its fraction, 12.7 becoming 12, while the radius in inches stays exact.
    mCurrentStroke = SqvCloneUndoPath();
    mCurrentStroke.radiusInches = kept.radiusInches;
    mCurrentStroke.hardness = kept.hardness;
    mCurrentStroke.opacity = kept.opacity;
    mCurrentStroke.radiusPixels = std::trunc(kept.radiusPixels);
    // The count of 0 makes the next drawActPoint set up the painter for a new stroke.
    mDrawnPointCount = 0;
}

// ---- XML ----

void CqvMaskCloneTool::writeXml(CqvXmlElement& element) const
{
    const CqvCloneUndoPathsSPtr paths = getUndoPathsSnapshot();
    for (const SqvCloneUndoPath& path : *paths) {
        CqvXmlElement* pathElement = element.addChild(CqvQString("UndoPath"), false, true);
        CqvXmlElement* points = addTrue(*pathElement, "UndoPathPoints", false, true);
        for (const QPointF& p : path.points) {
            CqvXmlElement* point = addTrue(*points, "UndoPathPointsPoint", true, true);
            addNumber(*point, "UndoPathPointsPointX", false, true, p.x());
            addNumber(*point, "UndoPathPointsPointY", false, true, p.y());
        }
        CqvXmlElement* source = addTrue(*pathElement, "UndoPathSourcePoint", false, true);
        addNumber(*source, "UndoPathSourcePointX", true, false, path.sourcePoint.x());
        addNumber(*source, "UndoPathSourcePointY", true, false, path.sourcePoint.y());
        // The radius is stored in inches alone and so does not depend on a resolution; readXmlInto
        // sets the pixel radius to 1.
        addNumber(*pathElement, "UndoPathStampRadiusInches", false, true, double(path.radiusInches));
        addNumber(*pathElement, "UndoPathStampHardness", false, true, double(path.hardness));
        addNumber(*pathElement, "UndoPathStampOpacity", false, true, double(path.opacity));
    }
    element.addChild(CqvQString("MaskID"), false, true)->setText(CqvQString(mMaskId));
}

bool CqvMaskCloneTool::readXmlInto(const CqvXmlElement& element, SqvMaskReadLimits& limits)
{
    // Everything is gathered in locals and taken over at the end, so a read that fails leaves the
    // mask's strokes and id as they were.
    QString id;
    CqvCloneUndoPaths paths;
    int dropped = 0;
    for (const CqvXmlElement* child : element.getChildren()) {
        if (named(child, "MaskID")) {
            if (child->hasText()) id = child->getTextValue().toQString();
            continue;
        }
        if (!named(child, "UndoPath")) continue;
        SqvCloneUndoPath path;
        // Starting from 0 rather than the defaults makes a stroke without a radius element fail
        // the check below; a missing hardness or opacity stays 0.
        path.radiusInches = 0.0f;
        path.hardness = 0.0f;
        path.opacity = 0.0f;
        path.radiusPixels = 1.0f;
        bool valid = true;
        for (const CqvXmlElement* part : child->getChildren()) {
            if (named(part, "UndoPathStampRadiusInches")) {
                path.radiusInches = numberOf(part);
            } else if (named(part, "UndoPathStampHardness")) {
                path.hardness = numberOf(part);
            } else if (named(part, "UndoPathStampOpacity")) {
                path.opacity = numberOf(part);
            } else if (named(part, "UndoPathSourcePoint")) {
                path.sourcePoint = pointOf(part, "UndoPathSourcePointX", "UndoPathSourcePointY");
                valid = valid && finitePoint(path.sourcePoint);
            } else if (named(part, "UndoPathPoints")) {
                for (const CqvXmlElement* pointElement : part->getChildren()) {
                    if (!named(pointElement, "UndoPathPointsPoint")) continue;
                    // The count runs down in the caller's limits, so strokes share it: with 2
                    // points left the third ends the whole read, whereas a bad stroke is merely
                    // left out.
                    if (--limits.pointsLeft < 0) {
                        limits.error = QStringLiteral("more than %1 points").arg(SqvMaskReadLimits::kMaximumPoints);
                        return false;
                    }
                    const QPointF point = pointOf(pointElement, "UndoPathPointsPointX", "UndoPathPointsPointY");
                    valid = valid && finitePoint(point);
                    path.points.push_back(point);
                }
            }
        }
        // Outside input: a NaN hardness or opacity clamps to 0 like any value below the range.
        path.hardness = std::isnan(path.hardness) ? 0.0f : clamp01(path.hardness);
        path.opacity = std::isnan(path.opacity) ? 0.0f : clamp01(path.opacity);
        // A stroke without points passes this check and is kept.
        if (!valid || !std::isfinite(path.radiusInches) || !(path.radiusInches > 0.0f)) {
            ++dropped;
            continue;
        }
        paths.push_back(std::move(path));
    }
    if (dropped > 0)
        qvDebug(QStringLiteral("CqvMaskCloneTool::readXml : %1 clone stroke(s) left out: a point that is not finite "
                               "or a radius that is not a positive number")
                    .arg(dropped));
    setUndoPaths(paths);
    mMaskId = id;
    return true;
}

CqvMaskBase* CqvMaskCloneTool::readXml(const CqvXmlElement& element, SqvMaskReadLimits& limits)
{
    // The pointer frees the mask when reading fails; release() hands it to the caller, who then
    // owns it.
    auto mask = std::make_unique<CqvMaskCloneTool>();
    if (!mask->readXmlInto(element, limits)) return nullptr;
    return mask.release();
}
