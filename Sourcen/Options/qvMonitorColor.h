#pragma once

#include <QtGui/QColor>

// A colour of the working space as the monitor shows it, for the widgets that paint a colour
// picked from the preview. GUI thread only (the options' monitor transform is not shared).
namespace NqvMonitorColor {
// The colour through the options' monitor transform (each 8-bit channel passed as its value
// shifted left by 8, the result shifted back); the colour itself, with `converted` false, while
// the display is not colour-managed. Alpha is kept.
QColor toMonitor(const QColor& workingColor, bool* converted = nullptr);
} // namespace NqvMonitorColor
