/*
 * Checks three small panel buttons: one that asks for help by key, one that asks for a movie by
 * key and one that passes on dropped files. The signals are caught by lambdas that write into
 * local variables, so each check follows directly on the click, slot call or drop that causes it.
 * No window is shown and no event loop runs; drops are handed over as hand-made events.
 */
#include "Dialog/qvHelpButton.h"
#include "Dialog/qvJobManagerToolButton.h"
#include "Dialog/qvMovieButton.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtWidgets/QAction>

#include <gtest/gtest.h>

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
    // The slot is called by name through the meta-object, so renaming it would compile but leave
    // the key unrequested here.
    QMetaObject::invokeMethod(&help, "slotButtonClicked");
    EXPECT_EQ(requested, QLatin1String("Gradation"));

    CqvMovieButton movie;
    movie.setMovieKey(QStringLiteral("Intro"));
    EXPECT_FALSE(movie.icon().isNull());
    QObject::connect(&movie, &CqvMovieButton::movieRequested, [&](const QString& key) { requested = key; });
    movie.click();
    // The variable still held "Gradation" from the help button, so this also proves that a plain
    // click on the movie button sends its own key.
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
    // Switching on appends one ending per call, without looking for an existing one; switching off
    // removes all of them at once. The match is case-sensitive, so "-expert" stays, and an empty
    // key still gets the ending.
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

TEST(PanelButtons, jobManagerButtonHandsOnDroppedUrlsOnly)
{
    // Declared before the button, the action is destroyed after it and stays valid as its default
    // action.
    QAction action(QStringLiteral("Job manager"), nullptr);
    CqvJobManagerToolButton button(&action);
    EXPECT_EQ(button.objectName(), QLatin1String("jobmanager_TBN"));
    EXPECT_EQ(button.defaultAction(), &action);
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_TRUE(button.acceptDrops());

    QList<QList<QUrl>> dropped;
    QObject::connect(&button, &CqvJobManagerToolButton::signalFileInfosDropped,
        [&](const QList<QUrl>& urls) { dropped << urls; });

    QMimeData text;
    text.setText(QStringLiteral("/tmp/a.tif"));
    QDropEvent textDrop(QPointF(1, 1), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Events start out accepted, so the flag is cleared to show whether dropFiles() itself accepts
    // this one.
    textDrop.setAccepted(false);
    button.dropFiles(&textDrop);
    // Text that looks like a path is not enough: the drop must carry URLs, otherwise nothing is
    // sent and the event stays unaccepted.
    EXPECT_TRUE(dropped.isEmpty());
    EXPECT_FALSE(textDrop.isAccepted());

    QMimeData files;
    const QList<QUrl> urls = {QUrl::fromLocalFile(QStringLiteral("/tmp/a.tif")),
        QUrl::fromLocalFile(QStringLiteral("/tmp/b.jpg"))};
    files.setUrls(urls);
    QDropEvent fileDrop(QPointF(1, 1), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    fileDrop.setAccepted(false);
    button.dropFiles(&fileDrop);
    // Both files arrive in one signal, in the order of the drop. The assertion also guards first()
    // below, which must not be called on an empty list.
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped.first(), urls);
    EXPECT_TRUE(fileDrop.isAccepted());
    EXPECT_EQ(fileDrop.dropAction(), Qt::CopyAction);
}
