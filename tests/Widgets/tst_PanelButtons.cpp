/*
 * Follows the key of a help button and a movie button from its setter to the signal that hands it
 * out, and checks how the movie key gains and loses its expert ending. Both tests drive the
 * buttons directly, without a window.
 */
#include "Widgets/qvHelpButton.h"
#include "Widgets/qvMovieButton.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PanelButtons, helpAndMovieButtonsCarryTheirKeys)
{
    CqvHelpButton help;
    help.setProperty("helpKey", QStringLiteral("Gradation"));
    EXPECT_EQ(help.helpKey(), QLatin1String("Gradation"));
    EXPECT_EQ(help.maximumSize(), QSize(28, 28));
    EXPECT_EQ(help.iconSize(), QSize(24, 24));
    EXPECT_TRUE(help.isFlat());
    EXPECT_FALSE(help.icon().isNull());
    EXPECT_EQ(help.toolTip(), QLatin1String("Open PDF help document"));
    QString requested;
    QObject::connect(&help, &CqvHelpButton::helpRequested, [&](const QString& key) { requested = key; });
    // The help handler connects clicked() itself; the button alone asks for nothing.
    help.click();
    EXPECT_TRUE(requested.isEmpty());
    // The slot is looked up by name at run time, so renaming it still compiles and shows up only
    // as a failed expectation.
    QMetaObject::invokeMethod(&help, "slotButtonClicked");
    EXPECT_EQ(requested, QLatin1String("Gradation"));

    CqvMovieButton movie;
    movie.setMovieKey(QStringLiteral("Intro"));
    EXPECT_FALSE(movie.icon().isNull());
    QObject::connect(&movie, &CqvMovieButton::movieRequested, [&](const QString& key) { requested = key; });
    movie.click();
    EXPECT_EQ(requested, QLatin1String("Intro"));
}

TEST(PanelButtons, expertModeAppendsAndRemovesTheEnding)
{
    struct Case
    {
        const char* key;
        std::vector<bool> calls;
        const char* expected;
    };
    // Each switch-on appends an ending even if one is there, while a single switch-off strips both
    // of a doubled one; the match is case-sensitive, so Intro-expert stays.
    const Case cases[] = {{"Intro", {true}, "Intro-Expert"}, {"Intro", {true, true}, "Intro-Expert-Expert"},
        {"Intro-Expert", {false}, "Intro"}, {"Intro-Expert-Expert", {false}, "Intro"},
        {"Intro", {true, false}, "Intro"}, {"Intro-expert", {false}, "Intro-expert"}, {"", {true}, "-Expert"}};
    for (const Case& c : cases) {
        CqvMovieButton button;
        button.setMovieKey(QLatin1String(c.key));
        for (bool expert : c.calls) button.setExpertMode(expert);
        EXPECT_EQ(button.movieKey(), QLatin1String(c.expected)) << c.key;
    }
}
