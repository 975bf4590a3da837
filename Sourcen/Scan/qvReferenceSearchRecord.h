#pragma once

#include <QtCore/QtGlobal>

#include <vector>

// The bright/dark mask of one part's reference-mark search area: one byte per pixel of the
// grey prescan inside left..right x top..bottom (1 = bright), kept for the analysis window.
class CqvReferenceSearchRecord
{
public:
    int width() const { return right - left; }
    int height() const { return bottom - top; }

    std::vector<uchar> mask;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
