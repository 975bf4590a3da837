#pragma once

class CqvBitmapBase;
class CqvProfileBase;

// What a loaded picture needs before processing, which takes grey and RGB only.
namespace NqvLoadedColour {
// Makes a picture of CMY or CMYK inks, or of Lab, RGB. Inks that carry a profile of their own
// are converted through it into `rgbProfile` (perceptual, black point compensated), which the
// picture then carries in place of the ink profile. Others are turned by the bitmap's own
// formulas, as before; a profile that no longer fits the picture's mode is dropped, so that no
// later conversion is handed an ink profile for RGB samples. Grey and RGB pictures are left
// alone. False when the picture could not be made RGB.
bool toRgb(CqvBitmapBase& bitmap, const CqvProfileBase& rgbProfile);
// The same into the standard RGB input profile of the engine list, the profile that an RGB
// picture without one is taken in.
bool toRgb(CqvBitmapBase& bitmap);
} // namespace NqvLoadedColour
