#pragma once

// The focus record of a scan frame, of the prescan and process parameters and of an autofocus
// request. A frame stores the first five fields under "DoAutoFocus", "AutoFocusX",
// "AutoFocusY", "DoFixedFocus" and "FixedFocusVal"; the point is in preview inches and the
// focus values are in the scanner's own units.
struct SqvFocusInfo
{
    // 1: focus automatically at the point (a frame also allows 2, the scanner's own choice).
    int doAutoFocus = 0;
    double autoFocusX = 0.0;
    double autoFocusY = 0.0;
    // 1: scan with fixedFocusVal.
    int doFixedFocus = 0;
    double fixedFocusVal = 0.0;
    // Written by the scanner's autofocus run.
    double focusResult = 0.0;
    // The user chose the point; it stays when the frame changes.
    bool userPoint = false;
    // The point was found in the preview image; it is searched again when the frame's
    // dimensions change.
    bool foundPoint = false;
};
