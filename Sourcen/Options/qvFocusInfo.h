#pragma once

// The focus record of a scan frame, of the prescan and process parameters and of an autofocus
// request. A frame stores the first five fields under "DoAutoFocus", "AutoFocusX",
// "AutoFocusY", "DoFixedFocus" and "FixedFocusVal"; the point is in preview inches and the
// focus values are in the scanner's own units.
struct SqvFocusInfo
{
    // A new record and a reset one are the same: every field 0.
    SqvFocusInfo() { resetFocusSettings(); }
    void resetFocusSettings()
    {
        doAutoFocus = 0;
        autoFocusX = autoFocusY = 0.0;
        doFixedFocus = 0;
        fixedFocusVal = 0.0;
        focusResult = 0.0;
        userPoint = foundPoint = false;
    }

    // 1: focus automatically at the point (a frame also allows 2, the scanner's own choice).
    int doAutoFocus;
    double autoFocusX;
    double autoFocusY;
    // 1: scan with fixedFocusVal.
    int doFixedFocus;
    double fixedFocusVal;
    // Written by the scanner's autofocus run.
    double focusResult;
    // The user chose the point; it stays when the frame changes.
    bool userPoint;
    // The point was found in the preview image; it is searched again when the frame's
    // dimensions change.
    bool foundPoint;
};
