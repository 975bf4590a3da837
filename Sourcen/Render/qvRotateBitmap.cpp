#include "Render/qvRotateBitmap.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvRotatedRectD.h"
#include "Render/qvRenderRotation.h"

#include <algorithm>
#include <cmath>
#include <memory>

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

CqvBitmapBase* createDerotatedBitmap(
    const CqvBitmapBase* bitmap, const CqvRotatedRectD& frame, CqvRectT<double>* placement, double* angle)
{
    if (!bitmap) return nullptr;
    CqvRotatedRectD normalised = frame;
    normalised.normalize();
    const CqvRectT<int> enclosing = normalised.cornerPoints().getEnclosingRect();
    std::unique_ptr<CqvBitmapBase> block(bitmap->getBlock(enclosing, 0));
    if (!block || !block->isLegal()) return nullptr;

    const CqvRectD corners = normalised.rect();
    const double frameWidth = corners.right - corners.left, frameHeight = corners.bottom - corners.top;
    const bool tall = frameHeight > frameWidth;
    double turn = normalised.angle() + (tall ? 90.0 : 0.0);
    const double quarters = std::round(turn / 90.0);
    CqvSizeT<int> size(int(std::ceil(std::max(frameWidth, frameHeight))), int(std::ceil(std::min(frameWidth, frameHeight))));
    if (std::fabs(turn - 90.0 * quarters) < 0.5) {
        // Near a quarter turn the pixels are copied whole, the block's sides swapped or not.
        turn = 90.0 * quarters;
        const bool odd = std::fmod(std::fabs(quarters), 2.0) == 1.0;
        size = odd ? CqvSizeT<int>(block->getHeight(), block->getWidth())
                   : CqvSizeT<int>(block->getWidth(), block->getHeight());
    }
    if (size.width < 1 || size.height < 1) return nullptr;

    std::unique_ptr<CqvBitmapBase> result(block->createEmptyCopy());
    if (!result || !result->createBitmap(size, block->getColorMode(), 0)) return nullptr;
    bool flipH = false, flipV = false;
    if (!rotateBitmapInto({block.get()}, {result.get()}, turn, flipH, flipV)) return nullptr;

    if (placement) {
        const double cx = (enclosing.left + enclosing.right) * 0.5, cy = (enclosing.top + enclosing.bottom) * 0.5;
        const double w = result->getWidth(), h = result->getHeight();
        *placement = CqvRectT<double>(cx - w * 0.5, cy - h * 0.5, cx + w * 0.5, cy + h * 0.5);
    }
    if (angle) *angle = turn;
    return result.release();
}
