#pragma once

#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QReadWriteLock>

#include <memory>
#include <string>

class CqvBitmapBase;
class CqvControl;
class CqvParameterSet;

// The small live picture of a growing scan: a reduced copy of the main control's input goes
// through the run's progress control (a second control with a short chain), whose result the
// status widget and the job list show.
namespace NqvProgressThumbnail {
// Scales the main control's current input into `size` (Lanczos3, the aspect ratio kept when
// `keepAspect`), gives the progress control's rotation the resolution that the thumbnail has
// over the scan rectangle, makes the film step detect its expansion again and runs the
// progress control without waiting. `bitmapLock` is the process's lock that keeps the input
// from being released meanwhile. False when nothing was started: no input, no progress
// control, or one still busy with the last thumbnail (the next progress step brings a newer).
bool render(CqvControl* mainControl, QReadWriteLock& bitmapLock, const std::string& progressControlName,
    const CqvRectD& scanRect, const CqvSizeT<int>& size, bool keepAspect);

// The two halves of render. `scale` makes the reduced copy of the main control's current input
// (null when there is none); `submit` hands it to the idle progress control and runs it, and
// takes it over whatever happens.
std::unique_ptr<CqvBitmapBase> scale(
    CqvControl* mainControl, QReadWriteLock& bitmapLock, const CqvSizeT<int>& size, bool keepAspect);
bool submit(std::unique_ptr<CqvBitmapBase> thumbnail, const std::string& progressControlName,
    const CqvRectD& scanRect);
// What `scale` makes of a given input, for a caller that holds it (and its lock) itself.
std::unique_ptr<CqvBitmapBase> scaleInput(const CqvBitmapBase& input, const CqvSizeT<int>& size, bool keepAspect);

// The progress control's output, taken out under every name it has (in an in-place chain it is
// also the control's input, which the next thumbnail would delete); the caller owns it. Null
// when there is none.
CqvBitmapBase* takeResult(CqvControl& progress);

// A scan wanted at 1 bit is shown as it will look: the thumbnail becomes black and white.
// `sourceInformation` is the parameter set of the run's source information.
void prepareForDisplay(CqvBitmapBase& thumbnail, const CqvParameterSet& sourceInformation);
} // namespace NqvProgressThumbnail
