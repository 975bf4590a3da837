// The seeded monkey (tests/common/qvMonkey.h) on the colour server's windows, as its program
// builds them, with two hot folders of its own below a temporary folder: the main window and
// every window and dialog it opens, until the session's time is up; a window that closes is
// shown again. Run by scripts/monkey.sh (QV_MONKEY_SEED, QV_MONKEY_RUN, QV_MONKEY_SECONDS,
// QV_MONKEY_UNTIL); skipped without a seed, and not part of the test command.
#include "qvKelvaraWindowFixture.h"
#include "qvMonkey.h"

#include <QtGui/QImage>

TEST(ColourServerMonkey, randomEventsOnTheColourServersWindows)
{
    if (!qEnvironmentVariableIsSet("QV_MONKEY_SEED")) GTEST_SKIP() << "the monkey runs from scripts/monkey.sh";
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "the monkey needs an X display";
    const quint32 seed = quint32(qEnvironmentVariableIntValue("QV_MONKEY_SEED"));
    const int run = qEnvironmentVariableIntValue("QV_MONKEY_RUN");
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    SqvHotFolderDirs first, second;
    // A picture waits in the first folder's source for a folder that runs.
    {
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(qRgb(120, 90, 60));
        ASSERT_TRUE(picture.save(QDir(first.source).filePath(QStringLiteral("waiting.jpg")), "JPEG"));
    }
    SqvKelvaraWindow kelvara;
    kelvara.add(first.general(QStringLiteral("First")));
    kelvara.add(second.general(QStringLiteral("Second")));
    kelvara.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(kelvara.window));
    const QPointer<QWidget> window(kelvara.window);
    CqvMonkey monkey(seed, run);
    while (!monkey.over() && window) {
        if (!window->isVisible()) {
            monkey.setPaused(true);
            CqvMonkey::closeModalsAndPopups();
            monkey.note(QStringLiteral("the window shown again"));
            window->show();
            (void)QTest::qWaitForWindowExposed(window);
            monkey.setPaused(false);
        }
        monkey.play(window, "colour-server", 200);
    }
    monkey.note(QStringLiteral("session over"));
    monkey.setPaused(true);
    CqvMonkey::closeModalsAndPopups();
}
