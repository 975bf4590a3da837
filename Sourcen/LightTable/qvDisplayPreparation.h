#pragma once

#include <functional>

class CqvBitmapBase;

// What the light table's background loaders do to a loaded file bitmap before it is shown: a
// negative scan is converted to a positive, any other image taken to the display gamma, and
// then colour-managed for the screen, all in place. `cancelled` is asked before each step, so
// a load that is no longer wanted stops between the expensive parts.
namespace NqvDisplayPreparation {
void prepareForDisplay(CqvBitmapBase* bitmap, const std::function<bool()>& cancelled);
} // namespace NqvDisplayPreparation
