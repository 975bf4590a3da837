#pragma once

#include "Filters/qvFilterCloneToolAlpha.h"
#include "Filters/qvFilterCloneToolUndoPath.h"
#include "Image/qvRectT.h"

#include <QtCore/QRect>
#include <QtGui/QImage>
#include <QtGui/QTransform>

#include <memory>

class CqvBitmapBase;

// What painting clone strokes into one bitmap needs besides the strokes: the private copy of the
// image as it was before the stroke (source of the cloned pixels and base of the blend), the
// coverage map of the stroke being painted, and the geometry that maps inches to pixels.
//
// The filter keeps one for its runs on the control thread; the clone mask keeps its own for live
// painting on the GUI thread. The two share only the stateless kernels below, never a bitmap.
class CqvCloneStrokePainter
{
public:
    CqvCloneStrokePainter();
    ~CqvCloneStrokePainter();
    CqvCloneStrokePainter(const CqvCloneStrokePainter&) = delete;
    CqvCloneStrokePainter& operator=(const CqvCloneStrokePainter&) = delete;

    // Inches to pixels of `bitmap` (its physical origin and resolution), and the scan-frame
    // enclosure in inches mapped to the frame rectangle outside which no source pixel is taken.
    void setGeometry(const CqvBitmapBase& bitmap, const CqvRectD& frameEnclosureInches);
    const QTransform& pixelTransform() const { return mPixelTransform; }
    const QRect& frameRect() const { return mFrameRect; }

    // The auxiliary bitmap becomes a copy of `bitmap`, reusing its storage when size and pixel
    // type agree. Nothing for a null bitmap.
    void updateAuxiliary(const CqvBitmapBase* bitmap);
    const CqvBitmapBase* auxiliary() const { return mAuxiliary.get(); }
    void dropAuxiliary();

    // Starts a stroke on an image of width x height: only the pixels the last stroke raised are
    // set back to 0, so a stroke costs its own area, not the image's.
    void clearCoverage(int width, int height);
    const QImage& coverage() const { return mCoverage; }

    // Paints point `index` of the stroke (a stamp for the first point or one without a
    // predecessor, else the segment from its predecessor) into `bitmap`, cloning from and
    // blending onto the auxiliary bitmap, and widens the dirty rectangle (pixels, edges
    // included) by the part of the image it may touch.
    void paintPoint(const SqvCloneUndoPath& path, int index, int& left, int& right, int& top, int& bottom,
        CqvBitmapBase* bitmap);

    // The dirty rectangle (edges included) of `bitmap` into the auxiliary bitmap, so that the
    // next stroke clones from and blends onto this one's result; also a single row. Outside it
    // the two bitmaps are alike already.
    void copyBack(int left, int right, int top, int bottom, const CqvBitmapBase* bitmap);

private:
    std::unique_ptr<CqvBitmapBase> mAuxiliary;
    QImage mCoverage;
    // The part of the coverage map the current stroke may have raised.
    QRect mCoverageDirty;
    QTransform mPixelTransform;
    QRect mFrameRect;
    // The alpha image of the point being painted, its storage kept from point to point.
    CqvCloneAlphaPlane mAlpha;
};
