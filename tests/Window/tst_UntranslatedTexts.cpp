// The scanning program in German: its scanning window with menus, docks and filter panels, the
// job manager, the options dialog and the about box show no text that the German file
// translates and the window leaves in English, nor one the program asks for under a context the
// file lacks. German is installed as the program's start installs it, before the window is built.
#include "../Jobs/qvFrameListTestSupport.h"
#include "qvScanningWindowTestSupport.h"
#include "qvUntranslatedTexts.h"

#include "Jobs/qvJobManagerUI.h"
#include "Window/qvDockWidget.h"
#include "Window/qvNonDockableDockWidget.h"
#include "Dialog/qvGuiHelpers.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUI_actions.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

#include <memory>

namespace {
constexpr int kGerman = 42;
constexpr int kEnglish = 31;

class UntranslatedTexts : public CqvFrameListTest
{
protected:
    void TearDown() override
    {
        mManager.reset();
        QCoreApplication::removeTranslator(&mRecorder);
        translateQApp(kEnglish);
        CqvFrameListTest::TearDown();
    }

    // The windows a user sees now: every shown top-level one.
    void walkShownWindows(NqvUntranslatedTexts::CqvShownTexts& texts)
    {
        QApplication::processEvents();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) texts.walk(window);
    }

    NqvUntranslatedTexts::CqvLookupRecorder mRecorder {"DE", QStringLiteral("qt_de.qm")};
    std::unique_ptr<CqvPreviewManager> mManager;
};
} // namespace

TEST_F(UntranslatedTexts, theScanningWindowBuiltInGerman)
{
    QCoreApplication::installTranslator(&mRecorder);
    translateQApp(kGerman);
    CqvSingleton<CqvFilterOptions>::instance().setScanMode(1);
    CqvPreviewUI* ui = nullptr;
    mManager = makeManagerWithWindow(ui);
    ASSERT_NE(ui, nullptr);
    NqvUntranslatedTexts::CqvShownTexts texts(NqvUntranslatedTexts::translatedSources("DE"), &mRecorder);
    walkShownWindows(texts);

    // each filter's dock with its panel, one after the other
    const Ui_qvPreviewUI_actions& actions = ui->ui();
    for (QAction* filter : {actions.actionFilterGradation, actions.actionFilterHistogram, actions.actionFilterGlobal_CC,
             actions.actionFilterSelective_CC, actions.actionFilterMZWR, actions.actionFilterUSM,
             actions.actionFilterTonaquist, actions.actionFilterTORM, actions.actionFilterPLIX,
             actions.actionFilterQLR, actions.actionFilteriQLR, actions.actionFilterDescreening}) {
        if (!filter || !filter->isEnabled()) continue;
        filter->trigger();
        walkShownWindows(texts);
    }

    // the job manager beside the window
    actions.actionShow_Jobs->trigger();
    walkShownWindows(texts);
    if (CqvJobManagerUI* jobs = ui->getJobManagerUI(); jobs && jobs->getDock()) texts.walk(jobs->getDock());

    // the modal dialogs a user opens from the menus without a scanner: each is walked once it
    // shows and closed
    for (QAction* opens : {actions.actionOptions, actions.actionAbout}) {
        QTimer::singleShot(0, [&texts] {
            QWidget* dialog = nullptr;
            if (!QTest::qWaitFor([&] { return (dialog = QApplication::activeModalWidget()) != nullptr; }, 5000)) {
                ADD_FAILURE() << "no dialog came up";
                return;
            }
            QApplication::processEvents();
            texts.walk(dialog);
            if (auto* box = qobject_cast<QDialog*>(dialog)) box->reject();
            else dialog->close();
        });
        opens->trigger();
    }
    // and the settings report beside the window
    actions.actionAppInfo->trigger();
    walkShownWindows(texts);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->inherits("CqvInfoDialog")) window->close();

    EXPECT_GT(texts.textCount(), 1000);
    const QStringList found = texts.findings();
    EXPECT_TRUE(found.isEmpty()) << found.size() << " texts shown in English:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}
