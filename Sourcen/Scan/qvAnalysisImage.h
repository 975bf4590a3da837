#pragma once

#include "Image/qvSizeT.h"

#include <QtCore/QtGlobal>

#include <vector>

// The controller's 8-bit grey copy of the analysed area, one byte per pixel, rows top to
// bottom; the detection reads the valid rectangle left..right x top..bottom (right and bottom
// excluded). A 32-bit buffer (bitsPerPixel 32, `width` pixels of four bytes a row) is read as
// its second byte when it has three channels, else its first.
struct SqvAnalysisImage
{
    std::vector<uchar> pixels;
    int width = 0;
    int height = 0;
    int channels = 1;
    double resolution = 0.0;
    qint8 bitsPerPixel = 8;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool transparency = false;
};

// What the holderless detection looks for: frame sizes in mm (empty when the holder gives
// none), the positional tolerance in mm, and the holder's kind.
struct SqvObjectDetectionParameters
{
    std::vector<CqvSizeT<int>> candidateSizes;
    int borderMm = 0;
    bool mountedSlides = false;
    bool filmStrip = false;
    int reserved = 0;
};
