// Colours of the working space as the monitor shows them.
#include "Base/qvSingleton.h"
#include "Colour/qvRenderCMS.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvMonitorColor.h"

#include <gtest/gtest.h>

TEST(MonitorColor, ConvertsThroughTheOptionsMonitorTransformOnlyWhileMatching)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // The options object is one shared instance, so the match flag and the working profile are
    // read before they are changed and are put back at the end for the tests that follow.
    const int matching = options.getCMSMonitorMatch();
    const QString working = options.getCMSInternalProfile().getFilePath();
    options.setCMSInternalProfile(QStringLiteral("file:/usr/share/color/icc/sRGB.icc"));
    options.setCMSMonitorMatch(1);
    const QColor green(30, 160, 40, 200);
    CqvRenderCMS::Pixel16x4 in, out;
    // The transform works on 16-bit channels, so an 8-bit value goes into the high byte: 160
    // becomes 40960, and shifting right by 8 brings it back. Alpha takes no part, and 200 is
    // expected unchanged.
    in[0] = 30 << 8;
    in[1] = 160 << 8;
    in[2] = 40 << 8;
    in[3] = 0;
    bool converted = false;
    const QColor shown = NqvMonitorColor::toMonitor(green, &converted);
    if (options.convertColorToMonitor(&in, &out)) {
        EXPECT_TRUE(converted);
        EXPECT_EQ(shown, QColor(out[0] >> 8, out[1] >> 8, out[2] >> 8, 200));
    } else {
        ADD_FAILURE() << "the options' monitor transform is not set up";
    }

    options.setCMSMonitorMatch(0);
    EXPECT_EQ(NqvMonitorColor::toMonitor(green, &converted), green);
    EXPECT_FALSE(converted);
    EXPECT_FALSE(NqvMonitorColor::toMonitor(QColor(), &converted).isValid());
    options.setCMSMonitorMatch(matching);
    if (!working.isEmpty()) options.setCMSInternalProfile(working);
}
