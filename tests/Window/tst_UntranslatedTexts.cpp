// The scanning program in German: its scanning window with menus, docks and filter panels (the
// infrared one too), the job manager, the options dialog, the about box, the print layout and
// the welcome window show no text that the German file translates and the window leaves in
// English, nor one the program asks for under a context the file lacks. German is installed as
// the program's start installs it, before the window is built; the welcome window has it chosen
// in its language list, as a user chooses it.
#include "../Paginor/qvPrintFrameFixtures.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "qvScanningWindowTestSupport.h"
#include "qvUntranslatedTexts.h"

#include "Window/qvJobManagerUI.h"
#include "Preview/Tools/qvPrintLayoutFactory.h"
#include "Window/qvDockWidget.h"
#include "Dialog/qvGuiHelpers.h"
#include "Window/qvMainFloater.h"
#include "Window/qvNonDockableDockWidget.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIPrint.h"
#include "Window/qvPreviewUIJobs.h"
#include "Window/qvPreviewUI_actions.h"
#include "Filters/qvFilterCloneTool.h"
#include "Filters/qvFilterIQLR1.h"
#include "Filters/qvFilterInterfaceCloneTool.h"
#include "Filters/qvFilterInterfaceIQLR.h"
#include "LightTable/qvZRXSplitter.h"
#include "Online/qvWebServiceLoginPage.h"
#include "Options/qvFilterOptions.h"
#include "Paginor/GraphicsView.h"
#include "Paginor/MainWindow.h"
#include "Paginor/qvPaginorAdapter.h"
#include "Shell/qvServiceDialogForm.h"
#include "Shell/qvWelcomeWindow.h"
#include "Shell/qvWelcomeWindowForm.h"
#include "Widgets/qvComboBox.h"

#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QToolBar>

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
        setPrintLayoutFactory(nullptr);
        CqvPreviewUIPrint::setDefaultPrinterQuery(nullptr);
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

    void expectNoneLeftInEnglish(const NqvUntranslatedTexts::CqvShownTexts& texts, int atLeast)
    {
        // the walk reaches the window's texts at all
        EXPECT_GT(texts.textCount(), atLeast);
        const QStringList found = texts.findings();
        EXPECT_TRUE(found.isEmpty()) << found.size() << " texts shown in English:\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
    }

    NqvUntranslatedTexts::CqvLookupRecorder mRecorder {"DE", QStringLiteral("qt_de.qm")};
    std::unique_ptr<CqvPreviewManager> mManager;
};
} // namespace

// In a process of its own: the mask actions' texts are translated once, by the first mask
// widget of the process, and another test of the program may have built one in English.
TEST_F(UntranslatedTexts, theScanningWindowBuiltInGerman)
{
    if (!inFreshProcess()) return;
    QCoreApplication::installTranslator(&mRecorder);
    translateQApp(kGerman);
    CqvSingleton<CqvFilterOptions>::instance().setScanMode(1);
    CqvPreviewUI* ui = nullptr;
    mManager = makeManagerWithWindow(ui);
    ASSERT_NE(ui, nullptr);
    // The windows show as the program's start shows them. Without it only the program's first
    // activation would bring the main window up, which comes once per process and may have
    // come in an earlier test.
    ui->jobs().restoreWindowState();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ui->getMainFloater()));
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

    // the infrared dust-and-scratch panel, which needs a scanner with an infrared channel: the
    // panel of the frame's filter as its dock shows it, at the expert level
    {
        CqvFilterIQLR1 infrared("qvIQLRFilter1_0", nullptr);
        auto* panel = qobject_cast<CqvFilterInterfaceIQLR*>(infrared.getInterface());
        ASSERT_NE(panel, nullptr);
        const std::unique_ptr<QWidget> widget(panel->getWidget(0));
        widget->show();
        panel->slotToggleExpert(true);
        QApplication::processEvents();
        ASSERT_NE(widget->findChild<QComboBox*>(QStringLiteral("iqlr_cormode_CBB")), nullptr);
        texts.walk(widget.get());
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
            if (!QTest::qWaitFor([&] { return (dialog = QApplication::activeModalWidget()) != nullptr; }, NqvTestEnv::kPatienceMs)) {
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

    expectNoneLeftInEnglish(texts, 1000);
}

TEST_F(UntranslatedTexts, thePrintLayoutOpenedInGerman)
{
    QCoreApplication::installTranslator(&mRecorder);
    translateQApp(kGerman);
    CqvSingleton<CqvFilterOptions>::instance().setScanMode(1);
    registerPrintLayout();
    // no printer queue here: the layout prints to a PDF file
    CqvPreviewUIPrint::setDefaultPrinterQuery([] { return true; });
    CqvPreviewUI* ui = nullptr;
    mManager = makeManagerWithWindow(ui);
    ASSERT_NE(ui, nullptr);
    showTwoFramePreview(mManager->getPreviewArea());
    ui->getMainFloater()->show();
    ui->ui().actionPaginor->trigger();
    auto* layout = qobject_cast<CqvPaginorAdapter*>(ui->print().getPrintLayout());
    ASSERT_NE(layout, nullptr);
    paginor::MainWindow* window = layout->mainWindow();
    ASSERT_TRUE(window->isVisible());
    QApplication::processEvents();

    NqvUntranslatedTexts::CqvShownTexts texts(NqvUntranslatedTexts::translatedSources("DE"), &mRecorder);
    texts.walk(window);
    // the text tool bar, which shows while a text is edited
    if (auto* bar = window->findChild<QToolBar*>(QStringLiteral("textToolbar"))) texts.walk(bar);
    window->view()->removeTransformHelper();
    window->close();
    expectNoneLeftInEnglish(texts, 40);
}

TEST_F(UntranslatedTexts, theWelcomeWindowWithGermanChosen)
{
    QCoreApplication::installTranslator(&mRecorder);
    translateQApp(kEnglish);
    CqvWelcomeWindow window;
    const CqvWelcomeWindowForm& form = window.form();
    window.show();
    const int german = form.splash_lang_CBB->findData(kGerman);
    ASSERT_GE(german, 0);
    form.splash_lang_CBB->setCurrentIndex(german);
    QApplication::processEvents();

    NqvUntranslatedTexts::CqvShownTexts texts(NqvUntranslatedTexts::translatedSources("DE"), &mRecorder);
    // the list names each language the same in every language
    texts.leaveOut(QStringLiteral("splash_lang_CBB"));
    for (QAbstractButton* page : {static_cast<QAbstractButton*>(form.welcome_PBN),
             static_cast<QAbstractButton*>(form.routewiseConcept_PBN),
             static_cast<QAbstractButton*>(form.service_PBN)}) {
        QTest::mouseClick(page, Qt::LeftButton);
        QApplication::processEvents();
        texts.walk(&window);
    }
    window.close();
    expectNoneLeftInEnglish(texts, 20);
}

// Panels built apart from the scanning window: the clone tool's, the light table's bottom handle
// and a web service's sign-in page, each with texts handed to a lookup helper.
TEST_F(UntranslatedTexts, theCloneToolTheLightTableHandleAndTheSignInPageInGerman)
{
    QCoreApplication::installTranslator(&mRecorder);
    translateQApp(kGerman);
    NqvUntranslatedTexts::CqvShownTexts texts(NqvUntranslatedTexts::translatedSources("DE"), &mRecorder);
    CqvFilterCloneTool filter(QStringLiteral("qvCloneTool"), nullptr);
    auto* panel = qobject_cast<CqvFilterInterfaceCloneTool*>(filter.getInterface());
    ASSERT_NE(panel, nullptr);
    const std::unique_ptr<QWidget> clone(panel->getWidget(0));
    CqvZRXThumbnailBottomHandle handle;
    // the page's frame, whose own texts every service shares (the services' texts are their own)
    SqvWebServiceLoginPage page;
    page.form = "dropboxLogIn";
    page.prefix = "dropbox";
    QToolButton* signInButton = nullptr;
    const std::unique_ptr<QWidget> signIn(NqvWebServiceLoginPage::build(page, &signInButton));
    for (QWidget* widget : {clone.get(), static_cast<QWidget*>(&handle), signIn.get()}) {
        widget->show();
        QApplication::processEvents();
        texts.walk(widget);
    }
    expectNoneLeftInEnglish(texts, 15);
    // none of them asked for a text where the file lacks it
    const QStringList lines = mRecorder.missedLines();
    EXPECT_TRUE(lines.isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
}
