#include "Render/qvRotateBitmap.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapBase.h"
#include "Render/qvRenderRotation.h"

#include <cmath>

namespace {
// A quarter turn counter-clockwise, by whole quarters, with mirrors applied to the result
// afterwards, done in one createFlippedRotated pass on a copy of the input. That pass mirrors
// first and then turns a quarter clockwise, so every case is rewritten into its terms:
// - 90 counter-clockwise = both mirrors, then the clockwise quarter;
// - 180 = both mirrors, no turn; 270 counter-clockwise = the clockwise quarter alone;
// - after a turn, a left-right mirror of the result is a top-bottom mirror of the source and
//   the other way round; without a turn they stay what they are.
bool turnByQuarters(const CqvBitmapBase& input, CqvBitmapBase& output, int quarters, bool flipH, bool flipV)
{
    bool mirrorH = quarters == 1 || quarters == 2;
    bool mirrorV = mirrorH;
    const bool turn = quarters % 2 == 1;
    if (turn) {
        mirrorV ^= flipH;
        mirrorH ^= flipV;
    } else {
        mirrorH ^= flipH;
        mirrorV ^= flipV;
    }
    // The assignment resets an output of another size; what the caller set up stays.
    const int radius = output.getFilterRadius();
    const QPair<double, double> resolution(output.getResolutionX(), output.getResolutionY());
    const QPair<double, double> origin = output.getOrigin();
    output = input;
    output.setResolutionUnchecked(resolution);
    output.setOrigin(origin);
    if (!output.isLegal() || output.getSize() != input.getSize()) return false;
    if (!output.createFlippedRotated(mirrorH, mirrorV, turn)) return false;
    // The turn drops the border; the radius stays and its band is refilled.
    return radius == 0 || output.getFilterRadius() == radius || output.changeFilterRadius(radius);
}
} // namespace

bool rotateBitmapInto(const std::vector<CqvBitmapBase*>& inputs, const std::vector<CqvBitmapBase*>& outputs,
    double degrees, bool& flipHorizontally, bool& flipVertically)
{
    if (inputs.empty() || outputs.empty()) return false;
    const CqvBitmapBase* input = inputs.front();
    CqvBitmapBase* output = outputs.front();
    if (!input || !output || !input->isLegal()) {
        qvDebug("rotateBitmapInto : Error: Missing or empty input or output bitmap!");
        return false;
    }
    if (!std::isfinite(degrees)) {
        qvDebug("rotateBitmapInto : Error: The angle is not a number!");
        return false;
    }
    if (input->getPixelTypeId() != output->getPixelTypeId() || input->getPixelTypeId() >= 10) {
        qvDebug("rotateBitmapInto : Error: Input and output differ in pixel type!");
        return false;
    }
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0.0) angle += 360.0;
    if (angle >= 360.0) angle = 0.0;

    bool done = false;
    if (angle == 0.0 || angle == 90.0 || angle == 180.0 || angle == 270.0) {
        done = turnByQuarters(*input, *output, int(angle) / 90, flipHorizontally, flipVertically);
    } else {
        CqvRenderRotation renderer;
        renderer.setAngle(angle);
        done = renderer.renderBitmap({input}, output);
        if (done && flipHorizontally) output->flipHorizontal();
        if (done && flipVertically) output->flipVertical();
    }
    if (!done) {
        qvDebug("rotateBitmapInto : Error: Rotation failed!");
        return false;
    }
    flipHorizontally = false;
    flipVertically = false;
    return true;
}
