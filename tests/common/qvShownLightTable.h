#pragma once

#include "Scan/qvLightTableLink.h"

// A light table that is shown or not, registered for its whole life as the start registers the
// real one before the window.
struct SqvShownLightTable : CqvLightTableLink
{
    SqvShownLightTable() { CqvLightTableLink::registerLink(this); }
    ~SqvShownLightTable() override { CqvLightTableLink::registerLink(nullptr); }
    bool isVisible() const override { return shown; }
    bool shown = false;
};
