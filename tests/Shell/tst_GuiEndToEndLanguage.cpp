// The language a user chooses in the welcome window is the language of the scanning window:
// the program's own start-up on a real X display (Xvfb), German chosen with the keys in the
// welcome window's language box, Start clicked, and the texts of the menus and buttons that the
// scanning window then shows. Registered as the CTest "GuiEndToEndLanguage" under xvfb-run; on
// any other platform it is skipped.
#include "../Preview/qvScanRoadTestSupport.h"
#include "qvGuiDriver.h"

#include "Preview/Widget/qvPreviewWidget.h"
#include "Shell/qvWelcomeWindow.h"
#include "Shell/qvWelcomeWindowForm.h"
#include "Widgets/qvComboBox.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI_actions.h"

#include "qvTestEnv.h"
#include <QtCore/QLocale>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolButton>

namespace {
using namespace NqvGuiDriver;

class GuiEndToEndLanguage : public ScanRoadCheckpoint
{
};

// The titles of the window's menu bar, in their order.
QStringList menuTitles(CqvMainFloater* floater)
{
    QStringList titles;
    if (QMenuBar* bar = floater->findChild<QMenuBar*>())
        for (QAction* menu : bar->actions())
            if (menu->isVisible()) titles << menu->text();
    return titles;
}
} // namespace

TEST_F(GuiEndToEndLanguage, germanChosenInTheWelcomeWindowIsTheLanguageOfTheScanningWindow)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndLanguage runs it under xvfb-run";
    if (!inFreshProcess()) return;
    qputenv("XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QPointer<QAction> quit;
    const int exitCode = runProgramDriven(
        [](CqvWelcomeWindow* window) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            const CqvWelcomeWindowForm& form = window->form();
            EXPECT_EQ(form.device_LBL->text().toStdString(), "Image Source");
            chooseByKeys(form.splash_lang_CBB, int(QLocale::German));
            // The welcome window itself speaks the chosen language once the change has reached it.
            EXPECT_TRUE(QTest::qWaitFor([&] { return form.device_LBL->text() == QStringLiteral("Bildquelle"); }, NqvTestEnv::kPatienceMs))
                << form.device_LBL->text().toStdString();
            EXPECT_EQ(form.lang_LBL->text().toStdString(), "Sprachauswahl");
            chooseByKeys(form.splash_device_CBB, QStringLiteral("scnr:Varnel"));
            QTest::mouseClick(form.splash_start_TBN, Qt::LeftButton);
        },
        [&quit](CqvMainFloater* floater) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(floater));
            CqvPreviewWidget* preview = waitForDocumentPreview();
            EXPECT_NE(preview, nullptr);
            if (!preview || !qobject_cast<CqvPreviewArea*>(preview->getPreviewArea())->getPreviewManager()) return QPointer<QAction>();
            const Ui_qvPreviewUI_actions& actions = qobject_cast<CqvPreviewArea*>(preview->getPreviewArea())->getPreviewManager()->getPreviewUI()->ui();
            quit = actions.actionQuit;
            // The menus a user reads first, and the commands of the buttons beside them.
            const QStringList titles = menuTitles(floater);
            for (const char* title : {"Bild", "Bearbeiten ", "Ansicht", "Rahmen", "Werkzeuge", "Fenster", "Hilfe "})
                EXPECT_TRUE(titles.contains(QString::fromUtf8(title))) << title << " not in " << titles.join('|').toStdString();
            EXPECT_EQ(actions.actionOpen->text(), QStringLiteral("Öffnen"));
            const auto* frame = floater->findChild<QToolButton*>(QStringLiteral("main_frame_TBN"));
            EXPECT_NE(frame, nullptr);
            if (frame) EXPECT_EQ(frame->text(), QStringLiteral("Rahmen"));
            grabScreen(floater, "e2e-language-de.png");
            return quit;
        });
    EXPECT_EQ(exitCode, 0);
}
