/*
 * Checks the choice to switch high-DPI scaling off and the display facts it rests on. Facts are
 * either written out by hand or read by readDisplayFacts from a temporary folder laid out like the
 * system's DRM class folder, then passed to decideHighDpiScaling. The DPI comes from the
 * QT_FONT_DPI environment variable, which is shared by the whole process, so the order of setting,
 * reading and clearing it matters.
 */
#include "Platform/qvPlatformDisplay.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

TEST(PlatformDisplay, decisionRule)
{
    struct Case
    {
        const char* name;
        SqvDisplayFacts facts;
        bool disable;
        double factor;
    };
    // The facts are, in order: found, mode width and height, logical width and height, DPI. The
    // factor is mode over logical size: 1920 / 1536 = 1.25. The 4K row expects 1.0 although 3840 /
    // 1920 is 2, and the "only narrower" row keeps scaling because its height is not scaled down.
    const Case cases[] = {
        {"4K keeps scaling whatever the DPI", {true, 3840, 2160, 1920, 1080, 144}, false, 1.0},
        {"1440 lines keep scaling", {true, 1920, 1440, 1920, 1440, 120}, false, 1.0},
        {"1920 x 1080 at 120 DPI", {true, 1920, 1080, 1920, 1080, 120}, true, 1.0},
        {"1920 x 1080 at 96 DPI, unscaled", {true, 1920, 1080, 1920, 1080, 96}, false, 1.0},
        {"1920 x 1080 at 96 DPI, desktop scaled down", {true, 1920, 1080, 1536, 864, 96}, true, 1.25},
        {"only narrower", {true, 1920, 1080, 1536, 1080, 96}, false, 1.25},
        {"no display", {false, 0, 0, 0, 0, 144}, false, 1.0},
    };
    for (const Case& c : cases) {
        const SqvDisplayDecision decision = NqvPlatform::decideHighDpiScaling(c.facts);
        EXPECT_EQ(decision.disableHighDpiScaling, c.disable) << c.name;
        EXPECT_DOUBLE_EQ(decision.scaleFactor, c.factor) << c.name;
    }
}

namespace {
// A fake DRM class folder: connector name -> (status, modes).
void addConnector(const QString& root, const QString& name, const char* status, const char* modes)
{
    // A fatal assertion returns from this helper alone; the calling test runs on with an
    // incomplete folder.
    ASSERT_TRUE(QDir().mkpath(root + QLatin1Char('/') + name));
    ASSERT_TRUE(NqvTestEnv::writeFile(root + QLatin1Char('/') + name + QStringLiteral("/status"), status));
    ASSERT_TRUE(NqvTestEnv::writeFile(root + QLatin1Char('/') + name + QStringLiteral("/modes"), modes));
}
} // namespace

TEST(PlatformDisplay, factsFromTheDrmClassFolder)
{
    // A value inherited from the environment would change the DPI expected below.
    qunsetenv("QT_FONT_DPI");
    QTemporaryDir none;
    // A bare card folder, with neither status nor modes, must not count as a display.
    ASSERT_TRUE(QDir().mkpath(none.path() + QStringLiteral("/card0")));
    addConnector(none.path(), QStringLiteral("card0-HDMI-A-1"), "disconnected\n", "");
    SqvDisplayFacts facts = NqvPlatform::readDisplayFacts(none.path());
    EXPECT_FALSE(facts.found);
    EXPECT_FALSE(NqvPlatform::decideHighDpiScaling(facts).disableHighDpiScaling);
    EXPECT_DOUBLE_EQ(NqvPlatform::decideHighDpiScaling(facts).scaleFactor, 1.0);
    EXPECT_FALSE(NqvPlatform::readDisplayFacts(none.path() + QStringLiteral("/missing")).found);

    QTemporaryDir fullHd;
    addConnector(fullHd.path(), QStringLiteral("card0-DP-1"), "disconnected\n", "");
    addConnector(fullHd.path(), QStringLiteral("card0-DP-2"), "connected\n", "1920x1080\n1680x1050\n1280x720\n");
    // This larger screen must not win: the facts come from DP-2, the first connected one, and from
    // the first line of its modes.
    addConnector(fullHd.path(), QStringLiteral("card0-DP-3"), "connected\n", "3840x2160\n");
    facts = NqvPlatform::readDisplayFacts(fullHd.path());
    EXPECT_TRUE(facts.found);
    EXPECT_EQ(facts.modeWidth, 1920);
    EXPECT_EQ(facts.modeHeight, 1080);
    // The folder tells nothing of desktop scaling, so the logical size equals the mode and the DPI
    // alone decides here: 96 keeps scaling, 120 switches it off.
    EXPECT_EQ(facts.logicalWidth, 1920);
    EXPECT_EQ(facts.logicalHeight, 1080);
    EXPECT_EQ(facts.dpi, 96);
    EXPECT_FALSE(NqvPlatform::decideHighDpiScaling(facts).disableHighDpiScaling);
    qputenv("QT_FONT_DPI", "120");
    facts = NqvPlatform::readDisplayFacts(fullHd.path());
    EXPECT_EQ(facts.dpi, 120);
    EXPECT_TRUE(NqvPlatform::decideHighDpiScaling(facts).disableHighDpiScaling);
    // Text that is not a number falls back to 96 instead of giving 0 or keeping the earlier 120.
    qputenv("QT_FONT_DPI", "lots");
    EXPECT_EQ(NqvPlatform::readDisplayFacts(fullHd.path()).dpi, 96);
    qunsetenv("QT_FONT_DPI");

    QTemporaryDir uhd;
    addConnector(uhd.path(), QStringLiteral("card1-eDP-1"), "connected\n", "3840x2160\n1920x1080\n");
    qputenv("QT_FONT_DPI", "192");
    facts = NqvPlatform::readDisplayFacts(uhd.path());
    // The facts already hold the DPI, so the variable can go before the decision is made.
    qunsetenv("QT_FONT_DPI");
    EXPECT_EQ(facts.modeWidth, 3840);
    EXPECT_FALSE(NqvPlatform::decideHighDpiScaling(facts).disableHighDpiScaling);
    EXPECT_DOUBLE_EQ(NqvPlatform::decideHighDpiScaling(facts).scaleFactor, 1.0);

    // A connected connector without a readable mode is passed over.
    QTemporaryDir broken;
    addConnector(broken.path(), QStringLiteral("card0-DP-1"), "connected\n", "garbage\n");
    addConnector(broken.path(), QStringLiteral("card0-DP-2"), "connected\n", "1280x1024\n");
    EXPECT_EQ(NqvPlatform::readDisplayFacts(broken.path()).modeWidth, 1280);
}
