#pragma once

#include "Image/qvPointT.h"

// Who takes the widget's left-button presses in place of the area's input while it is set
// (the manual focus dialog, choosing its focus point).
class CqvPreviewPressListener
{
public:
    virtual void previewPressed(const CqvPointD& relative, bool widgetUnderMouse) = 0;

    virtual ~CqvPreviewPressListener() = default;
};
