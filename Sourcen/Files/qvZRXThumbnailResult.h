#pragma once

#include <memory>

class CqvBitmapBase;

// A light-table thumbnail with the facts the light table shows beside it; the caller owns the
// record, the record owns the bitmap.
struct CqvZRXThumbnailResult
{
    CqvZRXThumbnailResult();
    ~CqvZRXThumbnailResult();

    // Fits into 512 x 512.
    std::unique_ptr<CqvBitmapBase> thumbnail;
    // 0 no high-dynamic-range scan, 1 one, 2 one whose scan mode holds infrared; 3 and 4 the
    // same as 1 and 2 for a file that also carries the raw-scan tag.
    int kind = 0;
    // The full image's size after orientation.
    int width = 0;
    int height = 0;
};
