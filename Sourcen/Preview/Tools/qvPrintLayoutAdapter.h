#pragma once

#include <map>
#include <memory>

class CqvScanFrame;

// What the preview manager needs of the print layout: the frames placed on the page, by their
// place, the call that prints once their scans are there (or at once from the previews), and
// the call that gives the print up when those scans were cancelled.
class CqvPrintLayoutAdapter
{
public:
    using Frames = std::map<int, std::shared_ptr<CqvScanFrame>>;

    virtual ~CqvPrintLayoutAdapter() = default;
    virtual Frames framesToPrint() = 0;
    virtual void framesReady() = 0;
    virtual void scanCancelled() = 0;

    // What the scanning window asks of the layout window: rebuild the layout from the preview's
    // frames, show the window, close it. The layout also has the signals printRequested() and
    // visibilityChanged(bool), which the window connects by name.
    virtual void updateLayout() = 0;
    virtual void showWindow() = 0;
    virtual void closeWindow() = 0;
};
