/*
 * Holds one function pointer, set by a higher layer, through which make() builds finders.
 */
#include "Control/qvBorderFrameFinderMaker.h"

#include "Image/qvBitmapBase.h"

#include <atomic>

namespace {
std::atomic<NqvBorderFrameFinderMaker::Maker> registeredMaker {nullptr};
} // namespace

void NqvBorderFrameFinderMaker::setMaker(Maker maker)
{
    registeredMaker.store(maker);
}

QObject* NqvBorderFrameFinderMaker::make(std::unique_ptr<CqvBitmapBase> bitmap)
{
    const Maker maker = registeredMaker.load();
    // Without a maker the bitmap passed in is deleted.
    if (!maker || !bitmap) return nullptr;
    return maker(std::move(bitmap));
}
