#pragma once

#include <memory>

class CqvBitmapBase;
class QObject;

// The finder of a process's image-border step belongs to frame finding, a layer above: frame
// finding registers its maker when the library is loaded. The finder made takes over the
// bitmap, has the slot slotStartProcessing() and emits signalFoundFrame(CqvRotatedRectD) once.
namespace NqvBorderFrameFinderMaker {
using Maker = QObject* (*)(std::unique_ptr<CqvBitmapBase> bitmap);
void setMaker(Maker maker);
// A new parentless finder for `bitmap`; null without a registered maker or a bitmap.
QObject* make(std::unique_ptr<CqvBitmapBase> bitmap);
} // namespace NqvBorderFrameFinderMaker
