#pragma once

class CqvParameterSet;

// The focus range of a scanner as its description gives it, with the corrections of the
// scanners that report theirs badly. The manual focus dialog and the preview manager share it.
namespace NqvFocusRange {
// Scanners that know their focus range badly get it forced here; other values stay.
void validate(int scannerId, double& minFocus, double& maxFocus);
// "MinFocusVal" and "MaxFocusVal" of a parameter set (0 when missing), validated.
void read(const CqvParameterSet& set, int scannerId, double& minFocus, double& maxFocus);
} // namespace NqvFocusRange
