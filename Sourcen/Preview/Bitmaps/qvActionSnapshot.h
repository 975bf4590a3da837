#pragma once

#include "Image/qvBitmapBase.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"
#include "Image/qvRotatedRectD.h"

#include <memory>

// What a bitmap for a filter action needs of the preview's geometry and of its frames, taken on
// the main thread. The preview actions' creator thread then reads only the preview's bitmaps,
// each under its own lock, and never a frame that the main thread may delete meanwhile.
struct SqvActionSnapshot
{
    struct Frame
    {
        bool exists = false;
        bool isFront = false;
        bool deepstack = false;
        CqvRotatedRectD areaInches;
        // The bounding rectangle and the outline in preview pixels.
        CqvRect pixelRect;
        CqvPolygonD outlinePixels;
    };

    // The frame asked for; none means the front frame.
    Frame frame;
    Frame front;
    bool wholePreview = false;
    bool zoomed = false;
    bool preview100 = false;
    // The front frame's full-resolution copy while a 100 % preview exists, with its outline.
    std::shared_ptr<const CqvBitmapBase> bitmap100;
    CqvPolygonD outline100;
};
