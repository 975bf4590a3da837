// The seeded monkey on the scanning program's windows (tests/common/qvMonkey.h), in the program
// itself on an X display of its own with the real raw-file plug-in: the scanning window with no
// picture, with a TIFF open and with a JPEG open, the light table and the print layout, in
// turn, until the session's time is up. Run by scripts/monkey.sh (QV_MONKEY_SEED, QV_MONKEY_RUN,
// QV_MONKEY_SECONDS, QV_MONKEY_UNTIL); skipped without a seed, and not part of the test command.
#include "../Preview/qvPhotoFiles.h"
#include "qvGuiDriver.h"
#include "qvMonkey.h"

#include "Paginor/MainWindow.h"
#include "Paginor/qvPaginorAdapter.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Window/qvPreviewManager.h"
#include "Scan/qvLightTableLink.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIOpen.h"
#include "Window/qvPreviewUIPrint.h"
#include "Window/qvPreviewUI_actions.h"

#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

namespace {
using namespace NqvGuiDriver;

// The program's own open of `path` (what File > Open hands on), waited for until its prescan
// has ended; false, with a line in the log, when it did not take.
bool openPicture(CqvMonkey& monkey, CqvPreviewManager* manager, const QString& path)
{
    CqvMonkey::closeModalsAndPopups();
    if (CqvLightTableLink::isShown()) manager->getPreviewUI()->ui().actionZRX->trigger();
    QTest::qWait(200);
    CqvMonkey::closeModalsAndPopups();
    monkey.note(QStringLiteral("open %1").arg(path));
    manager->getPreviewUI()->open().slotOpenFileListHDR({path});
    const bool opened = QTest::qWaitFor([&] {
        return manager->getSourcePath() == QStringLiteral("file:") + path && !manager->getPrescan();
    }, 60000);
    if (!opened) monkey.note(QStringLiteral("the open of %1 did not take (source %2)").arg(path, manager->getSourcePath()));
    return opened;
}
} // namespace

TEST(GuiEndToEndMonkey, randomEventsOnTheScanningProgramsWindows)
{
    if (!qEnvironmentVariableIsSet("QV_MONKEY_SEED")) GTEST_SKIP() << "the monkey runs from scripts/monkey.sh";
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "the monkey needs an X display";
    const quint32 seed = quint32(qEnvironmentVariableIntValue("QV_MONKEY_SEED"));
    const int run = qEnvironmentVariableIntValue("QV_MONKEY_RUN");
    qputenv("XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);

    const QString pictures = QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath(QStringLiteral("monkey"));
    ASSERT_TRUE(QDir().mkpath(pictures));
    NqvPhotoFiles::SqvPhoto photo;
    photo.width = 1200;
    photo.height = 800;
    const QString tiff = NqvPhotoFiles::writePhoto(QDir(pictures).filePath(QStringLiteral("monkey.tif")), photo);
    ASSERT_FALSE(tiff.isEmpty());
    const QString jpeg = QDir(pictures).filePath(QStringLiteral("monkey.jpg"));
    {
        QImage picture(1000, 700, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x / 4, y / 3, 120));
        ASSERT_TRUE(picture.save(jpeg, "JPEG", 90));
    }
    // The print layout is for the default printer; the machine has none.
    CqvPreviewUIPrint::setDefaultPrinterQuery([] { return true; });

    QPointer<QAction> quit;
    const int exitCode = runProgramThrough(
        [&](CqvMainFloater* floater) {
            CqvPreviewWidget* preview = waitForDocumentPreview();
            ASSERT_NE(preview, nullptr);
            CqvPreviewManager* manager = qobject_cast<CqvPreviewArea*>(preview->getPreviewArea())->getPreviewManager();
            ASSERT_NE(manager, nullptr);
            CqvPreviewUI* ui = manager->getPreviewUI();
            quit = ui->ui().actionQuit;
            CqvMonkey monkey(seed, run);
            // Quit and Close end the program for good: the monkey leaves their keys alone (a
            // click on the menu's Quit ends the run, and the script starts the next one).
            monkey.setRefused([quitAction = quit](QAction* action) {
                return action == quitAction || action->shortcut() == QKeySequence(QKeySequence::Quit)
                    || action->shortcut() == QKeySequence(QKeySequence::Close);
            });
            const QPointer<CqvMainFloater> window(floater);
            const auto paused = [&](const std::function<void()>& step) {
                monkey.setPaused(true);
                step();
                monkey.setPaused(false);
            };
            bool first = true;
            while (!monkey.over() && window && window->isVisible()) {
                if (first && !monkey.play(floater, "no-picture", 200)) break;
                first = false;
                bool ok = true;
                paused([&] { ok = openPicture(monkey, manager, tiff); });
                if (ok && !monkey.play(floater, "tiff", 300)) break;
                paused([&] { ok = openPicture(monkey, manager, jpeg); });
                if (ok && !monkey.play(floater, "jpeg", 300)) break;
                // The light table.
                paused([&] {
                    CqvMonkey::closeModalsAndPopups();
                    if (!CqvLightTableLink::isShown()) ui->ui().actionZRX->trigger();
                    ok = QTest::qWaitFor([] { return CqvLightTableLink::isShown(); }, 20000);
                    monkey.note(ok ? QStringLiteral("light table shown") : QStringLiteral("the light table did not show"));
                });
                if (ok && !monkey.play(floater, "light-table", 250)) break;
                paused([&] {
                    CqvMonkey::closeModalsAndPopups();
                    if (CqvLightTableLink::isShown()) ui->ui().actionZRX->trigger();
                });
                // The print layout.
                paused([&] {
                    CqvMonkey::closeModalsAndPopups();
                    QTest::qWait(300);
                    ui->ui().actionPaginor->trigger();
                    (void)QTest::qWaitFor([&] {
                        auto* layout = ui->findChild<CqvPaginorAdapter*>();
                        return layout && layout->mainWindow()->isVisible();
                    }, 20000);
                });
                auto* layout = ui->findChild<CqvPaginorAdapter*>();
                if (layout && layout->mainWindow()->isVisible()) {
                    const QPointer<QWidget> layoutWindow(layout->mainWindow());
                    monkey.note(QStringLiteral("print layout shown"));
                    const bool more = monkey.play(layoutWindow, "print-layout", 250);
                    paused([&] {
                        CqvMonkey::closeModalsAndPopups();
                        if (layoutWindow && layoutWindow->isVisible()) layoutWindow->close();
                        CqvMonkey::closeModalsAndPopups();
                    });
                    if (!more && monkey.over()) break;
                } else {
                    monkey.note(QStringLiteral("the print layout did not show"));
                }
            }
            monkey.note(window && window->isVisible() ? QStringLiteral("session over") : QStringLiteral("the window closed"));
            CqvMonkey::closeModalsAndPopups();
        },
        quit);
    CqvPreviewUIPrint::setDefaultPrinterQuery(nullptr);
    EXPECT_EQ(exitCode, 0);
}
