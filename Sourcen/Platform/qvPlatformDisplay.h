#pragma once

#include <QtCore/QString>

// What the start-up needs to know of the primary display before the application object
// exists, and the rule that decides from it whether Qt's own high-DPI scaling must be off.
struct SqvDisplayFacts
{
    bool found = false;
    // The display's current mode in pixels.
    int modeWidth = 0;
    int modeHeight = 0;
    // The screen size that the desktop reports in logical pixels.
    int logicalWidth = 0;
    int logicalHeight = 0;
    // The system's font resolution in dots per inch.
    int dpi = 96;
};

struct SqvDisplayDecision
{
    bool disableHighDpiScaling = false;
    double scaleFactor = 1.0;
};

namespace NqvPlatform {
// Modes of 2560 x 1440 and up keep Qt's scaling and the factor 1.0. Below that the factor is
// mode width over logical width, and scaling goes off when the DPI is above 96 or the desktop
// is scaled down in both directions. No display: scaling stays on, factor 1.0.
SqvDisplayDecision decideHighDpiScaling(const SqvDisplayFacts& facts);

// The preferred mode of the first connected connector below the DRM class folder (its
// "status" reads "connected", the first line of "modes" is the preferred mode). A Linux
// session hands Qt physical pixels, so the logical size is the mode; the DPI is QT_FONT_DPI
// when it holds a positive number, else 96.
SqvDisplayFacts readDisplayFacts(const QString& drmClassFolder = QStringLiteral("/sys/class/drm"));
} // namespace NqvPlatform
