/*
 * Paints clone strokes onto an image and records how far it got, so that a later run can add just
 * the new points. executePre fetches the strokes of the mask named in the parameters and decides
 * between resuming on the present output and starting from a fresh copy of the input. executeMain
 * then paints what lies beyond the stored indexes and moves them to the end of the list.
 * Parameters, resume state and stroke list are guarded by mLock, mResumeMutex and mPathsMutex; the
 * code here takes these three one after another, never nested, and that should stay so.
 */
#include "Filters/qvFilterCloneTool.h"

#include "Base/qvException.h"
#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterInterfaceCloneTool.h"
#include "Filters/qvMaskCloneTool.h"
#include "Image/qvBitmapBase.h"
#include "Masks/qvMaskList.h"

#include <mutex>

#include <algorithm>
#include <cmath>

namespace {
// Reads an integer key into `member`; true when the value differs.
bool takeInt(const CqvParameterSet& set, const char* key, int& member)
{
    if (!set.contains(key)) return false;
    // Starts from the member's present value, so a read that writes nothing counts as no change.
    int value = member;
    set.getValue(key, value);
    if (value == member) return false;
    member = value;
    return true;
}

bool takeText(const CqvParameterSet& set, const char* key, QString& member)
{
    if (!set.contains(key)) return false;
    QString value;
    set.getString(key, value);
    if (value == member) return false;
    member = value;
    return true;
}
} // namespace

CqvFilterCloneTool::CqvFilterCloneTool(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterPreview100(controlId, cancelFlag), mUndoPaths(emptyCloneUndoPaths())
{
    // This class's own resetToDefaults is empty, so the base version is named explicitly.
    CqvFilterPreview100::resetToDefaults();
    setDefaultsApplied();
}

CqvFilterCloneTool::~CqvFilterCloneTool() = default;

quint32 CqvFilterCloneTool::getTypeId() const
{
    return EqvFilterTypeId_CloneTool;
}

QString CqvFilterCloneTool::getDisplayName() const
{
    return QObject::tr("Clone-Tool", "For displaying the filter name in status widget while processing 1:1");
}

CqvFilterInterfaceBase* CqvFilterCloneTool::getInterface()
{
    if (!getPanel()) setPanel(new CqvFilterInterfaceCloneTool(this));
    return getPanel();
}

// Switches the panel's protocol view only. Before getInterface has created a panel the cast yields
// null and nothing is switched; the image is reported as unchanged either way.
bool CqvFilterCloneTool::setFilterActive(bool active, int, bool& changesImage)
{
    if (auto* panel = qobject_cast<CqvFilterInterfaceCloneTool*>(getPanel())) panel->enableProtocolView(active);
    changesImage = false;
    return true;
}

// Does nothing, so a reset keeps mask ID, brush values and resume state as they are.
void CqvFilterCloneTool::resetToDefaults() { }

// Replaces a value outside its range by a default instead of clamping it: a radius of 61 becomes
// 20, not 60, and a hardness of 0 becomes 50.
void CqvFilterCloneTool::checkParameters()
{
    std::unique_lock<std::shared_mutex> lock(mLock);
    SqvParameters& p = mParameters;
    if (p.hardness < 1 || p.hardness > 100) p.hardness = 50;
    if (p.opacity < 1 || p.opacity > 100) p.opacity = 92;
    if (p.radius < 1 || p.radius > 60) p.radius = 20;
}

// Takes over the keys present in the set and leaves members without a key alone. The result tells
// whether something changed; values are stored as given, since the range check is a separate step
// that setParameter adds.
bool CqvFilterCloneTool::setParameterHelper(const CqvParameterSet& set, bool fromPanel)
{
    bool changed = CqvFilterPreview100::setParameterHelper(set, fromPanel);
    {
        std::unique_lock<std::shared_mutex> lock(mLock);
        SqvParameters& p = mParameters;
        // The read stands left of the || so that it runs even when changed is already true;
        // swapped, the short circuit would skip later keys.
        changed = takeInt(set, "CloneTool_Hardness", p.hardness) || changed;
        changed = takeInt(set, "CloneTool_Radius", p.radius) || changed;
        // A new source point is stored but does not count as a change by itself.
        if (set.contains("CloneTool_SourcePoint")) set.getValue("CloneTool_SourcePoint", p.sourcePoint);
        changed = takeInt(set, "CloneTool_Opacity", p.opacity) || changed;
        if (set.contains("CloneTool_MaskID")) {
            // A set that carries only the mask ID always counts as a change: the preview sends
            // it to start the clone tool on that mask again.
            changed = takeText(set, "CloneTool_MaskID", p.maskId) || set.size() == 1 || changed;
        }
        if (set.contains("CloneTool_ScanFrameEnclInches")) {
            CqvRectD rect;
            set.getRectD("CloneTool_ScanFrameEnclInches", rect);
            if (!(rect == p.scanFrameEnclosure)) {
                p.scanFrameEnclosure = rect;
                changed = true;
            }
        }
    }
    {
        // The resume state has its own mutex, taken only after the block above has released mLock.
        std::lock_guard<std::mutex> lock(mResumeMutex);
        SqvResumeState& r = mResume;
        changed = takeText(set, "CloneTool_LastOutputHash", r.lastOutputHash) || changed;
        changed = takeInt(set, "CloneTool_LastUndoPathIndex", r.lastPathIndex) || changed;
        changed = takeInt(set, "CloneTool_LastUndoPointIndex", r.lastPointIndex) || changed;
    }
    return changed;
}

void CqvFilterCloneTool::setParameter(const CqvParameterSet& parameters)
{
    if (!setParameterHelper(parameters, false)) return;
    // checkParameters locks mLock itself, and std::shared_mutex is not recursive, so it can run
    // only after the helper has let go of the lock.
    checkParameters();
    setChanged(true);
}

void CqvFilterCloneTool::getParameter(CqvParameterSet& set) const
{
    // Both structures are copied under their locks and written to the set afterwards, which keeps
    // the locks short.
    SqvParameters p;
    {
        std::shared_lock<std::shared_mutex> lock(mLock);
        p = mParameters;
    }
    SqvResumeState r;
    {
        std::lock_guard<std::mutex> lock(mResumeMutex);
        r = mResume;
    }
    set.setValue("CloneTool_Hardness", p.hardness);
    set.setValue("CloneTool_Opacity", p.opacity);
    set.setValue("CloneTool_Radius", p.radius);
    set.setValue("CloneTool_MaskID", p.maskId);
    set.setValue("CloneTool_SourcePoint", p.sourcePoint);
    set.setValue("CloneTool_LastOutputHash", r.lastOutputHash);
    set.setValue("CloneTool_LastUndoPathIndex", r.lastPathIndex);
    set.setValue("CloneTool_LastUndoPointIndex", r.lastPointIndex);
    set.setRectD("CloneTool_ScanFrameEnclInches", p.scanFrameEnclosure);
}

// Builds a new filter with the same run flags, parameters, resume position and stroke list. The
// painter is not carried over, so the copy has to go through its own executePre before it can
// paint.
CqvFilterBase* CqvFilterCloneTool::clone() const
{
    std::lock_guard<std::mutex> copyLock(mCopyLock);
    auto* copy = new CqvFilterCloneTool(getControlId(), getCancelFlagPointer());
    CqvParameterSet flags;
    flags.setValue("ScaleFactor", getScaleFactor());
    flags.setValue("PostProcessingMode", isPostProcessingMode());
    flags.setValue("Preview100", isPreview100());
    flags.setValue("Preview100FullArea", isPreview100FullArea());
    // Calls the base helper by name because the set holds only run flags; this class's own values
    // are copied as whole structures below.
    copy->CqvFilterPreview100::setParameterHelper(flags, true);
    copy->setRunInProgress(isRunInProgress());
    {
        std::shared_lock<std::shared_mutex> lock(mLock);
        copy->mParameters = mParameters;
    }
    {
        std::lock_guard<std::mutex> lock(mResumeMutex);
        copy->mResume = mResume;
    }
    // The copy has not had its work done for it, so it must not skip its phases as a filter marked
    // applied does.
    copy->mResume.applied = false;
    copy->setUndoPaths(getUndoPathsSnapshot());
    copy->setChanged(isChanged());
    return copy;
}

// ---- parameters ----

bool CqvFilterCloneTool::runModeAllowsCloning() const
{
    // A 1:1 preview paints only when it covers the full area; any other run paints unless it comes
    // from a mouse zoom command.
    if (isPreview100()) return isPreview100FullArea();
    return !isMouseZoomCommand();
}

QString CqvFilterCloneTool::getMaskId() const
{
    std::shared_lock<std::shared_mutex> lock(mLock);
    return mParameters.maskId;
}

void CqvFilterCloneTool::setMaskId(const QString& id)
{
    std::unique_lock<std::shared_mutex> lock(mLock);
    mParameters.maskId = id;
}

int CqvFilterCloneTool::getHardness() const
{
    std::shared_lock<std::shared_mutex> lock(mLock);
    return mParameters.hardness;
}

int CqvFilterCloneTool::getOpacity() const
{
    std::shared_lock<std::shared_mutex> lock(mLock);
    return mParameters.opacity;
}

int CqvFilterCloneTool::getRadius() const
{
    std::shared_lock<std::shared_mutex> lock(mLock);
    return mParameters.radius;
}

QPointF CqvFilterCloneTool::getSourcePoint() const
{
    std::shared_lock<std::shared_mutex> lock(mLock);
    return mParameters.sourcePoint;
}

CqvRectD CqvFilterCloneTool::getScanFrameEnclosureInches() const
{
    std::shared_lock<std::shared_mutex> lock(mLock);
    return mParameters.scanFrameEnclosure;
}

// ---- strokes ----

void CqvFilterCloneTool::setUndoPaths(const CqvCloneUndoPaths& paths)
{
    setUndoPaths(std::make_shared<const CqvCloneUndoPaths>(paths));
}

void CqvFilterCloneTool::setUndoPaths(CqvCloneUndoPathsSPtr paths)
{
    // Null turns into the empty list, so getUndoPaths can dereference the snapshot without a
    // check.
    if (!paths) paths = emptyCloneUndoPaths();
    std::lock_guard<std::mutex> lock(mPathsMutex);
    // After the swap the parameter holds the former list, which is thus released after the lock
    // and not under it.
    mUndoPaths.swap(paths);
}

// Copies the whole list; getUndoPathsSnapshot shares it and costs just a pointer copy.
CqvCloneUndoPaths CqvFilterCloneTool::getUndoPaths() const
{
    return *getUndoPathsSnapshot();
}

CqvCloneUndoPathsSPtr CqvFilterCloneTool::getUndoPathsSnapshot() const
{
    std::lock_guard<std::mutex> lock(mPathsMutex);
    return mUndoPaths;
}

// ---- resume state ----

void CqvFilterCloneTool::markApplied()
{
    // While the mark is set, executePre, executeMain and executePost return true without touching
    // a bitmap. executePostFull clears it, so it lasts for one run.
    std::lock_guard<std::mutex> lock(mResumeMutex);
    mResume.applied = true;
}

bool CqvFilterCloneTool::isApplied() const
{
    std::lock_guard<std::mutex> lock(mResumeMutex);
    return mResume.applied;
}

int CqvFilterCloneTool::getLastUndoPathIndex() const
{
    std::lock_guard<std::mutex> lock(mResumeMutex);
    return mResume.lastPathIndex;
}

int CqvFilterCloneTool::getLastUndoPointIndex() const
{
    std::lock_guard<std::mutex> lock(mResumeMutex);
    return mResume.lastPointIndex;
}

void CqvFilterCloneTool::setLastUndoIndexes(int pathIndex, int pointIndex)
{
    std::lock_guard<std::mutex> lock(mResumeMutex);
    mResume.lastPathIndex = pathIndex;
    mResume.lastPointIndex = pointIndex;
}

QString CqvFilterCloneTool::getLastOutputHash() const
{
    std::lock_guard<std::mutex> lock(mResumeMutex);
    return mResume.lastOutputHash;
}

void CqvFilterCloneTool::setLastOutputHash(const QString& hash)
{
    std::lock_guard<std::mutex> lock(mResumeMutex);
    mResume.lastOutputHash = hash;
}

// Sets the position to the last point of the last path, disabled paths included. Two paths, the
// second with five points, give 1 and 4; an empty list gives -1 and -1.
void CqvFilterCloneTool::updateLastUndoIndexesFromPaths()
{
    const CqvCloneUndoPathsSPtr paths = getUndoPathsSnapshot();
    std::lock_guard<std::mutex> lock(mResumeMutex);
    mResume.lastPathIndex = int(paths->size()) - 1;
    mResume.lastPointIndex = paths->empty() ? -1 : int(paths->back().points.size()) - 1;
}

bool CqvFilterCloneTool::hasResumeState() const
{
    std::lock_guard<std::mutex> lock(mResumeMutex);
    // The point index must be at least 1, so a last path with a single painted point (index 0)
    // does not count.
    return !mResume.lastOutputHash.isEmpty() && mResume.lastPathIndex >= 0 && mResume.lastPointIndex >= 1;
}

// Compares with a tolerance of 1e-12 per axis, so rounding noise does not make two points differ.
bool CqvFilterCloneTool::samePoint(const QPointF& a, const QPointF& b)
{
    return std::fabs(a.x() - b.x()) <= 1e-12 && std::fabs(a.y() - b.y()) <= 1e-12;
}

// ---- painting ----

void CqvFilterCloneTool::updateAuxiliaryBitmap(const CqvBitmapBase* bitmap)
{
    // Without a bitmap or in a mode that does not paint, the painter keeps the auxiliary bitmap it
    // has.
    if (!bitmap || !runModeAllowsCloning()) return;
    mPainter.updateAuxiliary(bitmap);
}

void CqvFilterCloneTool::applyUndoPathSegment(const SqvCloneUndoPath& path, int index, int& left, int& right,
    int& top, int& bottom, CqvBitmapBase* bitmap)
{
    mPainter.paintPoint(path, index, left, right, top, bottom, bitmap);
}

void CqvFilterCloneTool::clearCoverageMap()
{
    // Passes the map's own size back, so clearing does not depend on a bitmap being at hand.
    const QImage& coverage = mPainter.coverage();
    mPainter.clearCoverage(coverage.width(), coverage.height());
}

// ---- phases ----

bool CqvFilterCloneTool::executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    try {
        if (isApplied()) return true;
        const QString maskId = getMaskId();
        const std::shared_ptr<CqvMaskBase> mask = CqvMaskList::instance().getMask(maskId);
        // An unknown ID or a mask of another kind gives null here and so an empty stroke list, not
        // an error.
        const auto* cloneMask = dynamic_cast<const CqvMaskCloneTool*>(mask.get());
        const CqvCloneUndoPathsSPtr paths = cloneMask ? cloneMask->getUndoPathsSnapshot() : emptyCloneUndoPaths();
        // Without a stroke to paint the whole-image copy for the strokes' base is not made: every
        // frame's chain holds the clone tool, most of them without a stroke.
        const bool anyStroke = std::any_of(paths->begin(), paths->end(),
            [](const SqvCloneUndoPath& path) { return !path.disabled && !path.points.empty(); });
        CqvBitmapBase* in = inputs.empty() ? nullptr : inputs.front();
        CqvBitmapBase* out = outputs.empty() ? nullptr : outputs.front();
        if (in && out) {
            mPainter.setGeometry(*in, getScanFrameEnclosureInches());
            SqvResumeState state;
            {
                std::lock_guard<std::mutex> lock(mResumeMutex);
                state = mResume;
            }
            QString hash;
            // Hashing reads the whole image, so it is done only if a hash is stored and the
            // position is past the start (0, -1). Otherwise hash stays empty and cannot match.
            if (!state.lastOutputHash.isEmpty() && (state.lastPathIndex != 0 || state.lastPointIndex >= 0))
                hash = in->getMD5Hash();
            // Type and size are compared too, because resuming paints on the present output
            // without copying the input into it first.
            const bool resume = anyStroke && !state.lastOutputHash.isEmpty() && state.lastOutputHash == hash
                && out->getPixelTypeId() == in->getPixelTypeId() && out->getWidth() == in->getWidth()
                && out->getHeight() == in->getHeight();
            if (!anyStroke) {
                mPainter.dropAuxiliary();
            } else if (resume) {
                // The last output already shows the strokes painted so far: they are the base of
                // the points still to come. The input stays as it is, since it is the output of
                // the filter before this one, which the chain keeps for later runs.
                updateAuxiliaryBitmap(out);
            }
            if (!resume) {
                *out = *in;
                std::lock_guard<std::mutex> lock(mResumeMutex);
                mResume.lastOutputHash = hash;
                // Path 0 with point -1 means nothing is painted yet: executeMain takes points
                // above the stored index and so begins at point 0.
                mResume.lastPathIndex = 0;
                mResume.lastPointIndex = -1;
            }
            if (!resume && anyStroke) updateAuxiliaryBitmap(in);
            if (anyStroke) mPainter.clearCoverage(in->getWidth(), in->getHeight());
        }
        // executeMain works from this list and does not ask the mask again.
        setUndoPaths(paths);
        return true;
    } catch (CqvExceptionBase& e) {
        e.addToCallTrace(QStringLiteral("CqvFilterCloneTool::executePre"));
        throw;
    } catch (...) {
        throw CqvExceptionT<0>(QStringLiteral("CqvFilterCloneTool::executePre : A systemexception occured."));
    }
}

bool CqvFilterCloneTool::executeMain(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>& outputs)
{
    try {
        if (!runModeAllowsCloning() || isApplied()) return true;
        CqvBitmapBase* out = outputs.empty() ? nullptr : outputs.front();
        if (!out) return true;
        const CqvCloneUndoPathsSPtr paths = getUndoPathsSnapshot();
        // Must come before the auxiliary check: without a stroke executePre has dropped that
        // bitmap, and its absence is then normal.
        if (std::none_of(paths->begin(), paths->end(),
                [](const SqvCloneUndoPath& path) { return !path.disabled && !path.points.empty(); })) {
            updateLastUndoIndexesFromPaths();
            return true;
        }
        const CqvBitmapBase* auxiliary = mPainter.auxiliary();
        if (!auxiliary) {
            qvDebug("CqvFilterCloneTool::executeMain() Attempt to do processing without a valid auxiliary bitmap. "
                    "This must not happen!");
            return true;
        }
        if (auxiliary->getWidth() != out->getWidth() || auxiliary->getHeight() != out->getHeight()) {
            qvDebug("CqvFilterCloneTool::executeMain() Auxiliary-bitmap's size does not match output-bitmap's size. "
                    "This must not happen!");
            return true;
        }
        int lastPath = 0;
        int lastPoint = -1;
        {
            // Copies the position so that the mutex is not held while painting.
            std::lock_guard<std::mutex> lock(mResumeMutex);
            lastPath = mResume.lastPathIndex;
            lastPoint = mResume.lastPointIndex;
        }
        const int width = out->getWidth();
        const int height = out->getHeight();
        for (int i = 0; i < int(paths->size()); ++i) {
            // Looked at once per path, not per point; this return leaves the stored indexes
            // unmoved.
            if (isCancelled()) return true;
            if (i < lastPath) continue;
            // With a stored position of path 1, point 3, path 0 is skipped, path 1 goes on at
            // point 4 and path 2 starts at point 0.
            if (i > lastPath) lastPoint = -1;
            const SqvCloneUndoPath& path = (*paths)[size_t(i)];
            if (path.disabled) continue;
            // The box starts inverted, top at height and bottom at 0, so the test before copyBack
            // fails until paintPoint has moved the edges.
            int left = width, right = 0, top = height, bottom = 0;
            QPointF previous = invalidPoint();
            bool painted = false;
            // Each path begins with blank coverage, so one stroke's coverage does not carry over
            // into the next.
            mPainter.clearCoverage(width, height);
            for (int j = 0; j < int(path.points.size()); ++j) {
                const bool isNew = j > lastPoint || i > lastPath;
                if (!isNew) continue;
                const QPointF& point = path.points[size_t(j)];
                // Only neighbouring repeats are dropped: A, A, B paints A once, while A, B, A
                // paints all three.
                if (samePoint(point, previous)) continue;
                mPainter.paintPoint(path, j, left, right, top, bottom, out);
                painted = true;
                previous = point;
            }
            // Also a single row goes back: the next stroke must blend onto this one's result.
            if (painted && top <= bottom) mPainter.copyBack(left, right, top, bottom, out);
        }
        updateLastUndoIndexesFromPaths();
        return true;
    } catch (CqvExceptionBase& e) {
        e.addToCallTrace(QStringLiteral("CqvFilterCloneTool::executeMain"));
        throw;
    } catch (...) {
        throw CqvExceptionT<0>(QStringLiteral("CqvFilterCloneTool::executeMain : A systemexception occured."));
    }
}

bool CqvFilterCloneTool::executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&)
{
    if (!isApplied()) clearCoverageMap();
    return true;
}

bool CqvFilterCloneTool::executePostFull(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    {
        std::lock_guard<std::mutex> lock(mResumeMutex);
        // Clears the mark at the end of the run; otherwise the next run would skip its painting as
        // well.
        mResume.applied = false;
    }
    return CqvFilterBase::executePostFull(inputs, outputs);
}
