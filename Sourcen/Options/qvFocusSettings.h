#pragma once

// The focus request of a scan ("DoAutoFocus", "AutoFocusX", "AutoFocusY", "DoFixedFocus",
// "FixedFocusVal") and the focus result that the scanner writes after an autofocus run.
struct SqvFocusSettings
{
    int doAutoFocus = 0;
    double autoFocusX = 0.0;
    double autoFocusY = 0.0;
    int doFixedFocus = 0;
    double fixedFocusValue = 0.0;
    double focusResult = 0.0;
    unsigned char flag1 = 0;
    unsigned char flag2 = 0;
};

inline void resetFocusSettings(SqvFocusSettings& settings)
{
    settings = SqvFocusSettings();
}
