#pragma once

class CqvBitmapBase;

// The tone step of thumbnails that the processes make: the negative conversion stored in the
// header of a negative scan, else the display gamma. Both are filters, a layer above; the
// filters register the step when the library is loaded.
namespace NqvThumbnailTone {
// `source` is the full result whose film type decides; `thumbnail` is changed in place.
using Step = void (*)(const CqvBitmapBase& source, CqvBitmapBase* thumbnail);
void setStep(Step step);
// The registered step; nothing happens without one or without a thumbnail.
void apply(const CqvBitmapBase& source, CqvBitmapBase* thumbnail);
} // namespace NqvThumbnailTone
