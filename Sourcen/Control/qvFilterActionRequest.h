#pragma once

#include "Image/qvBitmapBase.h"
#include "Image/qvPointT.h"
#include "Image/qvPolygonT.h"

#include <QtCore/QMetaType>

#include <array>
#include <memory>

// An action that the preview asks a filter to perform (a tool's click or a marked area). It
// travels from the control's signalActionToFilter to the panels' slotPerformAction as a shared
// pointer to the whole record, so that the derived records keep their pixel colour or bitmap;
// only the panel of the addressed filter looks into it.
struct SqvFilterActionRequest
{
    SqvFilterActionRequest() = default;
    SqvFilterActionRequest(int type, int mode) : actionType(type), colorMode(mode) { }
    SqvFilterActionRequest(const SqvFilterActionRequest&) = default;
    SqvFilterActionRequest& operator=(const SqvFilterActionRequest&) = default;
    virtual ~SqvFilterActionRequest() = default;

    int actionType = 0;
    // The colour mode (EqvColorMode) of the front frame.
    int colorMode = 0;
};

// A request about one preview pixel: its colour (each channel's 16-bit sample / 65535) and its
// position in inches.
struct SqvFilterActionRequestFromPixel : SqvFilterActionRequest
{
    SqvFilterActionRequestFromPixel() = default;
    SqvFilterActionRequestFromPixel(
        int type, int mode, const std::array<float, 4>& pixelColour, const CqvPointD& pixelPosition)
        : SqvFilterActionRequest(type, mode), colour(pixelColour), position(pixelPosition)
    { }

    std::array<float, 4> colour {};
    CqvPointD position;
};

// A request about a bitmap, limited to a polygon. The request holds its own reference to the
// bitmap; the colour mode starts at 0.
struct SqvFilterActionRequestFromBitmap : SqvFilterActionRequest
{
    SqvFilterActionRequestFromBitmap(int type, const CqvBitmapBaseSPtr& actionBitmap, const CqvPolygonD& actionPolygon)
        : SqvFilterActionRequest(type, 0), bitmap(actionBitmap), polygon(actionPolygon)
    { }

    CqvBitmapBaseSPtr bitmap;
    CqvPolygonD polygon;
};

using SqvFilterActionRequestCPtr = std::shared_ptr<const SqvFilterActionRequest>;
Q_DECLARE_METATYPE(SqvFilterActionRequest)
Q_DECLARE_METATYPE(SqvFilterActionRequestCPtr)
