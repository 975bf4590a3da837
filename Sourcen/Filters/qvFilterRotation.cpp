/*
 * Turns an image by quarter turns plus a fine angle, mirrors it on request and sizes the output
 * from a rectangle in inches. setParameter takes the values, derives the pixel size and lets
 * checkParameters repair what cannot be used. In a run, executePre refuses an output of another
 * size, executeMain writes the pixels through rotateBitmap, and executePost carries the metadata
 * over.
 */
#include "Filters/qvFilterRotation.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Image/qvBitmapBase.h"
#include "Render/qvRotateBitmap.h"

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QVector>

#include <climits>
#include <cmath>

namespace {
// trunc(side + 0.5) as an int; false for a side that is not a number or beyond int.
bool checkedSide(double inches, double resolution, int& pixels)
{
    const double v = inches * resolution + 0.5;
    // Converting a double outside the int range is undefined, so the test comes before the cast.
    // The limits are formed in double because INT_MAX + 1 would overflow as an int. A value that
    // is not a number fails both comparisons. For example, 2.5 inches at 300 give 750.5 and then
    // 750 pixels.
    if (!(v > double(INT_MIN) - 1.0 && v < double(INT_MAX) + 1.0)) {
        pixels = 0;
        return false;
    }
    pixels = int(v);
    return true;
}

bool isUsableResolution(double r)
{
    // Infinity passes the first test, so it needs the second; a value that is not a number already
    // fails the first.
    return r >= 1.0 && std::isfinite(r);
}
} // namespace

CqvFilterRotation::CqvFilterRotation(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterBase(controlId, cancelFlag)
{
    resetToDefaults();
}

CqvFilterRotation::~CqvFilterRotation()
{
    mFlips.clear();
}

quint32 CqvFilterRotation::getTypeId() const
{
    return EqvFilterTypeId_Rotation;
}

QString CqvFilterRotation::getDisplayName() const
{
    return tr("Rotation", "For displaying the filter name in status widget while processing 1:1");
}

void CqvFilterRotation::resetToDefaults()
{
    if (!isDefaultsApplied()) setDefaultsApplied();
    setChanged(true);
    mArea = CqvRotatedRectD();
    // This size is a placeholder that is not derived from the area; the next setParameter or
    // checkParameters replaces it with the computed one.
    mTargetSize = CqvSizeT<int>(320, 240);
    mResolutionX = mResolutionY = 72.0;
    mOrientation = 0;
    mFlips.assign(2, false);
}

CqvFilterBase* CqvFilterRotation::clone() const
{
    // The state travels as a parameter set, so the copy is checked again and starts out marked as
    // changed. It shares the cancel flag with this filter, and the caller owns it.
    auto* copy = new CqvFilterRotation(getControlId(), getCancelFlagPointer());
    CqvParameterSet parameters;
    getParameter(parameters);
    copy->setParameter(parameters);
    return copy;
}

bool CqvFilterRotation::isActive() const
{
    const double angle = mArea.angle();
    // A parameter set can replace the flip list with a shorter one, so the length is tested before
    // each entry is read. A missing entry counts as no flip.
    const bool flipped = (mFlips.size() > 0 && mFlips[0]) || (mFlips.size() > 1 && mFlips[1]);
    return angle != 0.0 || mOrientation != 0 || flipped;
}

CqvSizeT<int> CqvFilterRotation::computeTargetSize(bool* fits) const
{
    const CqvRectD r = mArea.rect();
    int width = 0, height = 0;
    // Both sides are computed even when the first does not fit: each sets its pixels.
    const bool widthFits = checkedSide(r.right - r.left, mResolutionX, width);
    const bool heightFits = checkedSide(r.bottom - r.top, mResolutionY, height);
    const bool ok = widthFits && heightFits;
    if (fits) *fits = ok;
    // An odd number of quarter turns swaps the sides: 4 x 3 inches at 72 give 288 x 216, and 216 x
    // 288 for orientation 1. In C++ -1 % 2 is -1, so the test against 0 also catches negative
    // turns.
    return mOrientation % 2 != 0 ? CqvSizeT<int>(height, width) : CqvSizeT<int>(width, height);
}

void CqvFilterRotation::setParameter(const CqvParameterSet& set)
{
    set.getValue("RotatedRect", mArea);
    if (set.contains("ImageResolution")) {
        QPointF resolution(mResolutionX, mResolutionY);
        set.getValue("ImageResolution", resolution);
        mResolutionX = resolution.x();
        mResolutionY = resolution.y();
    }
    // The one-byte getter: token 0 as an integer, its lowest byte kept.
    set.getValue("Factor90CCW", mOrientation);
    if (set.contains("FlipHV")) set.getValue("FlipHV", mFlips);
    // The size depends on the area, the resolution and the orientation, so all three have to be
    // read before this. A size in the set is only compared with the result and never adopted.
    mTargetSize = computeTargetSize();
    if (set.contains("FilterNewSizeFull")) {
        QVector<QPoint> sizes;
        set.getPointList("FilterNewSizeFull", sizes);
        if (!sizes.isEmpty() && CqvSizeT<int>(sizes.front().x(), sizes.front().y()) != mTargetSize)
            qvDebug("CqvFilterRotation::setParameter : Warning: Given new full size is not equal to calculated new "
                    "size. Using calculated size.");
    }
    checkParameters();
    setChanged(true);
}

void CqvFilterRotation::getParameter(CqvParameterSet& set) const
{
    set.setValue("RotatedRect", mArea);
    set.setValue("ImageResolution", QPointF(mResolutionX, mResolutionY));
    set.setValue("FilterNewSizeFull", QVector<QPoint> {QPoint(mTargetSize.width, mTargetSize.height)});
    set.setValue("Factor90CCW", int(mOrientation));
    set.setValue("FlipHV", mFlips);
}

void CqvFilterRotation::checkParameters()
{
    // Not a number and infinities are out of every range.
    if (!(mArea.angle() >= -2000.0 && mArea.angle() <= 2000.0)) {
        mArea.setAngle(0.0);
        mArea.normalize();
        qvDebug("Warning: CqvFilterRotation has reset fine rotation angle to 0.");
    }
    const CqvRectD r = mArea.rect();
    const double w = r.right - r.left, h = r.bottom - r.top;
    // A side beyond int pixels cannot be made either; it gets the repair of an empty one.
    int side = 0;
    // An unusable resolution is tested as 72, the value it is reset to further down; otherwise a
    // bad resolution would also cost a good rectangle.
    const bool fits = checkedSide(w, isUsableResolution(mResolutionX) ? mResolutionX : 72.0, side)
        && checkedSide(h, isUsableResolution(mResolutionY) ? mResolutionY : 72.0, side);
    if (!(w > 0.0) || !(h > 0.0) || !fits) {
        if (std::isfinite(w) && std::isfinite(h) && std::isfinite(r.left) && std::isfinite(r.top)) {
            // Both sides are brought to one inch even if only one is bad: a width of -2 and a
            // height of 5 are resized by 3 and -4.
            mArea.resizeBy(1.0 - w, 0.0);
            mArea.resizeBy(0.0, 1.0 - h);
        } else {
            // No finite corner to grow from.
            mArea = CqvRotatedRectD(0.0, 0.0, 1.0, 1.0, mArea.angle());
        }
        qvDebug("Error: CqvFilterRotation has reset target area!");
    }
    if (!isUsableResolution(mResolutionX) || !isUsableResolution(mResolutionY)) {
        mResolutionX = mResolutionY = 72.0;
        qvDebug("Warning: CqvFilterRotation has reset target resolution.");
    }
    // The size has to be computed after the repairs of the area and the resolution, since either
    // can change it.
    const CqvSizeT<int> computed = computeTargetSize();
    if (computed != mTargetSize) {
        mTargetSize = computed;
        qvDebug("Error: CqvFilterRotation has reset target image size to default.");
    }
    // Negative turns are valid and stay as they are; executeMain maps them to positive angles.
    if (mOrientation < -3 || mOrientation > 3) {
        mOrientation = 0;
        // The size follows the repaired orientation, so that the output the control makes for
        // it is the size the turn gives.
        mTargetSize = computeTargetSize();
        qvDebug("Error: CqvFilterRotation has reset orientation to default.");
    }
}

bool CqvFilterRotation::executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    // The output has to be made from the current target size; one made before a parameter change
    // that altered the size is refused here.
    return !inputs.empty() && inputs.front() && !outputs.empty() && outputs.front()
        && outputs.front()->getSize() == mTargetSize;
}

bool CqvFilterRotation::executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    double angle = double(mOrientation) * 90.0 + mArea.angle();
    if (std::isfinite(angle)) {
        // The angle is brought into 0 to below 360 so that rotateBitmap can recognize quarter
        // turns: orientation -1 gives -90 and then 270.
        angle = std::fmod(angle, 360.0);
        if (angle < 0.0) angle += 360.0;
        // A tiny negative angle plus 360 can round to exactly 360, which has to become 0.
        if (angle >= 360.0) angle -= 360.0;
    }
    bool flipH = mFlips.size() > 0 && mFlips[0];
    bool flipV = mFlips.size() > 1 && mFlips[1];
    // The flip flags go in by reference. Whatever is still set afterwards is mirrored below, on
    // the axes of the turned image.
    const bool done = rotateBitmap(inputs, outputs, angle, flipH, flipV);
    if (done) {
        if (flipH) outputs.front()->flipHorizontal();
        if (flipV) outputs.front()->flipVertical();
    } else {
        qvDebug("CqvFilterRotation::executeMain : Error: Rotation renderer failed!");
    }
    return done;
}

bool CqvFilterRotation::rotateBitmap(const std::vector<CqvBitmapBase*>& inputs,
    const std::vector<CqvBitmapBase*>& outputs, double angle, bool& flipHorizontally, bool& flipVertically)
{
    if (inputs.empty() || outputs.empty()) return false;
    // The exact comparison works because whole multiples of 90 have no rounding error in a double;
    // 92.5 takes the general path. The caller's flips are not passed on here, so they stay set for
    // executeMain.
    if (angle == 90.0) return translateWithoutCopy(inputs.front(), outputs.front(), true, true, true);
    if (angle == 270.0) return translateWithoutCopy(inputs.front(), outputs.front(), false, false, true);
    // A half turn is both mirrors: one pixel pass with the requested flips folded in.
    return rotateBitmapInto(inputs, outputs, angle, flipHorizontally, flipVertically);
}

bool CqvFilterRotation::translateWithoutCopy(
    CqvBitmapBase* input, CqvBitmapBase* output, bool mirrorX, bool mirrorY, bool transpose)
{
    if (!input || !input->isLegal() || !output || (!mirrorX && !mirrorY && !transpose)) return false;
    // Every sample type turns: a final scan of an 8-bit picture arrives in 8 bits, and refusing
    // it would write no file at all.
    // The same pixel map as a turn counter-clockwise followed by mirrors of the result.
    double angle = 0.0;
    bool flipH = mirrorX, flipV = mirrorY;
    if (transpose) {
        // With a transpose, mirrorX alone becomes 90 plus a horizontal flip and mirrorY alone 270
        // plus that flip. Both together are a plain 90, and neither is a plain 270.
        angle = mirrorX ? 90.0 : 270.0;
        flipH = mirrorX != mirrorY;
        flipV = false;
    }
    return rotateBitmapInto({input}, {output}, angle, flipH, flipV);
}

bool CqvFilterRotation::executePost(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!inputs.empty() && inputs.front() && !outputs.empty() && outputs.front()) {
        const CqvBitmapBase& in = *inputs.front();
        CqvBitmapBase& out = *outputs.front();
        out.setProfile(in.getProfile());
        out.setExif(in.getExif());
        out.setIptc(in.getIptc());
        out.setGamma(in.getGamma());
        out.setParameterSet(in.getParameterSet());
        // The resolution comes from this filter and not from the input, because the pixel size was
        // derived from it: 4 inches at 300 became 1200 pixels, and only 300 turns them back into 4
        // inches.
        out.setResolution(qMakePair(mResolutionX, mResolutionY));
    }
    // The changed mark is cleared even if a bitmap was missing; the next setParameter sets it
    // again.
    setChanged(false);
    return true;
}
