#include "Control/qvThumbnailTone.h"

#include <atomic>

namespace {
std::atomic<NqvThumbnailTone::Step> registeredStep {nullptr};
} // namespace

void NqvThumbnailTone::setStep(Step step)
{
    registeredStep.store(step);
}

void NqvThumbnailTone::apply(const CqvBitmapBase& source, CqvBitmapBase* thumbnail)
{
    const Step step = registeredStep.load();
    if (step && thumbnail) step(source, thumbnail);
}
