/*
 * Cuts the framed target upright out of a copy of the prescan, takes the corners of that cut-out
 * and carries them back into prescan pixels. Input has to come first and the search second,
 * because the getters only convert or crop by the polygon the search stored. New input or a failed
 * search leaves that polygon empty.
 */
#include "Calibration/qvAutoFramePC.h"

#include "Base/qvLogFile.h"
#include "Calibration/qvAutoFrameIT8.h"
#include "Image/qvBitmapBase.h"
#include "Render/qvRotateBitmap.h"

CqvAutoFramePC::CqvAutoFramePC() = default;
CqvAutoFramePC::~CqvAutoFramePC() = default;

void CqvAutoFramePC::setInput(
    const CqvPointD& origin, const CqvBitmapBaseSPtr& bitmap, const CqvRotatedRectD& frame, const CqvSizeD& resolution)
{
    mBitmap.reset(bitmap ? bitmap->clone() : nullptr);
    mOrigin = origin;
    mFrame = frame;
    mResolution = resolution;
    // Corners found in the former bitmap would not fit the new one, so the search has to run
    // again.
    mPolygon.clear();
}

void CqvAutoFramePC::findFrame()
{
    mPolygon.clear();
    if (!mBitmap) return;
    CqvRectD placement;
    double angle = 0.0;
    const std::unique_ptr<CqvBitmapBase> realigned(generateBitmapRealigned(mBitmap.get(), mFrame, &placement, &angle));
    if (!realigned) return;
    const double w = realigned->getWidth(), h = realigned->getHeight();
    // Corners are pixel indices, hence the minus one: a 200 x 100 cut-out gives (0, 99), (0, 0),
    // (199, 0), (199, 99).
    CqvPolygonD corners(std::vector<CqvPointD> {
        CqvPointD(0.0, h - 1.0), CqvPointD(0.0, 0.0), CqvPointD(w - 1.0, 0.0), CqvPointD(w - 1.0, h - 1.0)});
    // Back into the prescan as the IT8 search maps its corners: turned about the cut-out's
    // centre relative to its top-left corner, then moved by that corner.
    const CqvPointD topLeft = placement.topLeft();
    const CqvPointD centre = placement.center();
    corners.rotate(angle, CqvPointD(centre.x - topLeft.x, centre.y - topLeft.y));
    for (const CqvPointD& p : corners.points()) mPolygon.push_back(CqvPointD(p.x + topLeft.x, p.y + topLeft.y));
}

CqvPolygonD CqvAutoFramePC::getPolygonInches() const
{
    CqvPolygonD inches;
    // Negated comparisons also turn NaN away before the division. At 300 pixels per inch and an
    // origin of 1.5, x = 600 becomes 3.5.
    if (!(mResolution.width > 0.0) || !(mResolution.height > 0.0)) return inches;
    for (const CqvPointD& p : mPolygon)
        inches.append(CqvPointD(p.x / mResolution.width + mOrigin.x, p.y / mResolution.height + mOrigin.y));
    return inches;
}

CqvRotatedRectD CqvAutoFramePC::getFrameInches() const
{
    return CqvPolygonD(mPolygon).toRotatedRectInches(mResolution, mOrigin);
}

CqvBitmapBase* CqvAutoFramePC::getMeasuringBitmap(std::vector<CqvPointD>* relativePolygon) const
{
    CqvPolygonD relative;
    CqvBitmapBase* block = CqvAutoFrameIT8::cutMeasuringBitmap(mBitmap.get(), CqvPolygonD(mPolygon), &relative);
    // Without a block the caller's vector keeps its former content.
    if (block && relativePolygon) *relativePolygon = relative.points();
    return block;
}

CqvBitmapBase* CqvAutoFramePC::generateBitmapRealigned(
    const CqvBitmapBase* bitmap, const CqvRotatedRectD& frame, CqvRectD* outRect, double* outAngle)
{
    if (!bitmap) qvDebug("CqvAutoFramePC::generateBitmapRealigned(): received no bitmapPtr");
    CqvBitmapBase* realigned = createDerotatedBitmap(bitmap, frame, outRect, outAngle);
    if (!realigned) qvDebug("CqvAutoFramePC::generateBitmapRealigned(): Warning: resulting bitmap pointer is NULL!");
    return realigned;
}
