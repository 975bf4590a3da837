/*
 * Sends one colour as a single 16-bit pixel through the shared options' transform, and returns the
 * input itself if that call fails.
 */
#include "Options/qvMonitorColor.h"

#include "Base/qvSingleton.h"
#include "Colour/qvRenderCMS.h"
#include "Options/qvFilterOptions.h"

QColor NqvMonitorColor::toMonitor(const QColor& workingColor, bool* converted)
{
    // Cleared first, so both early returns report false.
    if (converted) *converted = false;
    if (!workingColor.isValid()) return workingColor;
    const QColor rgb = workingColor.toRgb();
    CqvRenderCMS::Pixel16x4 in;
    // 200 becomes 51200; the final shift drops the low byte, so 51455 also gives 200.
    in[0] = static_cast<unsigned short>(rgb.red() << 8);
    in[1] = static_cast<unsigned short>(rgb.green() << 8);
    in[2] = static_cast<unsigned short>(rgb.blue() << 8);
    in[3] = 0;
    CqvRenderCMS::Pixel16x4 out = in;
    if (!CqvSingleton<CqvFilterOptions>::instance().convertColorToMonitor(&in, &out)) return workingColor;
    if (converted) *converted = true;
    return QColor(out[0] >> 8, out[1] >> 8, out[2] >> 8, rgb.alpha());
}
