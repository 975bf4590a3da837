// Every window, dock and panel of the scanning program at the size it comes up with, on a
// 1920 x 1080 X screen (Xvfb), saved to build/screens/census/ for a person to look at: the
// program's own start-up runs in this process (welcome window, Start), then the idle scanning
// window, an image file opened and prescanned, each filter dock, the job manager, the print
// layout and the settings report. Beside the pictures it checks what a picture cannot show
// plainly: labels whose text does not fit, title buttons under a scroll bar, the idle texts.
// Registered as the CTest "ScreenCensus" under xvfb-run; on any other platform it is skipped.
#include "../Preview/qvScanRoadTestSupport.h"
#include "qvCutTexts.h"
#include "qvGuiDriver.h"

#include "Window/qvJobManagerUI.h"
#include "Window/qvDockWidget.h"
#include "Window/qvDockWidgetTitleBar.h"
#include "Window/qvNonDockableDockWidget.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUIOpen.h"
#include "Window/qvPreviewUIPrint.h"
#include "Window/qvPreviewUI_actions.h"
#include "Preview/Scanner/qvStatusWidget.h"
#include "Window/qvToolbarGraphicsView.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Shell/qvFunctionsForMain.h"
#include "Shell/qvWelcomeWindow.h"
#include "Shell/qvWelcomeWindowForm.h"
#include "Widgets/qvComboBox.h"
#include "qvWindowAtRest.h"

#include "qvTestEnv.h"
#include <QtCore/QPointer>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>

#include <functional>
#include <memory>

using NqvGuiDriver::runProgramDriven;

using NqvCutTexts::cutComboBoxes;
using NqvCutTexts::cutLabels;

namespace {
// The census's folder below build/screens/: "census", or "census-de" for the German one.
QString& censusName()
{
    static QString name = QStringLiteral("census");
    return name;
}

QString censusFolder()
{
    const QString folder = QStringLiteral(QV_SCREENS_DIR "/") + censusName();
    QDir().mkpath(folder);
    return folder;
}

// A file name of the census from a widget's title or object name.
QString fileNameOf(const QString& name)
{
    QString plain;
    for (const QChar c : name.toLower())
        plain += c.isLetterOrNumber() ? c : QLatin1Char('-');
    while (plain.contains(QLatin1String("--"))) plain.replace(QLatin1String("--"), QLatin1String("-"));
    return plain;
}

// The shown top-level window of that class, once one shows; null when none did.
QWidget* shownWindow(const char* className)
{
    QWidget* shown = nullptr;
    (void)QTest::qWaitFor([&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->inherits(className)) shown = window;
        return shown != nullptr;
    }, NqvTestEnv::kPatienceMs);
    return shown;
}

void save(QWidget* widget, const QString& name)
{
    EXPECT_TRUE(NqvWindowAtRest::waitUntilAtRest(widget)) << name.toStdString() << ": the window did not come to rest";
    const QPixmap shot = widget->grab();
    EXPECT_FALSE(shot.isNull()) << name.toStdString();
    EXPECT_TRUE(shot.save(censusFolder() + QLatin1Char('/') + fileNameOf(name) + QStringLiteral(".png")))
        << name.toStdString();
}

// The title-bar buttons of a dock that a vertical scroll bar of the floater's dock area covers.
QStringList buttonsUnderScrollBar(CqvMainFloater* floater, QWidget* dock)
{
    QStringList covered;
    for (QScrollArea* area : floater->findChildren<QScrollArea*>()) {
        QScrollBar* bar = area->verticalScrollBar();
        if (!bar || !bar->isVisible() || !area->isAncestorOf(dock)) continue;
        const QRect barRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        for (QAbstractButton* button : dock->findChildren<QAbstractButton*>()) {
            if (!button->isVisible()) continue;
            const QRect rect(button->mapToGlobal(QPoint(0, 0)), button->size());
            if (rect.intersects(barRect)) covered << dock->objectName() + QLatin1Char('/') + button->objectName();
        }
    }
    return covered;
}

// The filter tool bars whose items are wider than the bar shows them: their texts are cut at
// the bar's edge.
QStringList cutToolBars(QWidget* window)
{
    QStringList cut;
    for (CqvToolbarGraphicsView* view : window->findChildren<CqvToolbarGraphicsView*>())
        if (view->isVisible() && view->contentWidth() > view->viewport()->width())
            cut << QStringLiteral("%1: items %2 wide in %3").arg(view->objectName()).arg(view->contentWidth()).arg(view->viewport()->width());
    return cut;
}

void expectNone(const QStringList& found, const QString& where, const char* what)
{
    EXPECT_TRUE(found.isEmpty()) << where.toStdString() << ": " << what << ": " << found.join(QStringLiteral("; ")).toStdString();
}

class ScreenCensus : public ScanRoadCheckpoint
{
protected:
    // The docks of the scanning window, each on its own and checked.
    void takeDocks(CqvMainFloater* floater, const QString& prefix)
    {
        for (CqvDockWidget* dock : floater->findChildren<CqvDockWidget*>()) {
            if (!dock->isVisible()) continue;
            const QString name = prefix + QStringLiteral("-dock-") + dock->windowTitle();
            save(dock, name);
            expectNone(cutLabels(dock), name, "cut labels");
            expectNone(cutComboBoxes(dock), name, "cut combo boxes");
            expectNone(buttonsUnderScrollBar(floater, dock), name, "title buttons under the scroll bar");
        }
    }

    void walkTheScanningProgram(CqvMainFloater* floater);

    int runProgram()
    {
        return runProgramDriven(
            [this](CqvWelcomeWindow* window) {
                ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
                const CqvWelcomeWindowForm& form = window->form();
                // The language as a user chooses it, which loads its translation as the program does.
                if (mLanguage != 0) NqvGuiDriver::chooseByKeys(form.splash_lang_CBB, mLanguage);
                save(window, QStringLiteral("welcome"));
                expectNone(cutLabels(window), QStringLiteral("welcome"), "cut labels");
                // The other two pages, each at the window's one size, and back to the first.
                const struct { QPushButton* button; const char* name; } pages[] = {
                    {form.routewiseConcept_PBN, "welcome-routewise-concept"}, {form.service_PBN, "welcome-service"}};
                for (const auto& page : pages) {
                    QTest::mouseClick(page.button, Qt::LeftButton);
                    QApplication::processEvents();
                    save(window, QLatin1String(page.name));
                    expectNone(cutLabels(window), QLatin1String(page.name), "cut labels");
                    EXPECT_EQ(window->size(), QSize(1019, 621)) << page.name;
                }
                QTest::mouseClick(form.welcome_PBN, Qt::LeftButton);
                const int raw = form.splash_device_CBB->findData(QStringLiteral("scnr:Varnel"));
                ASSERT_GE(raw, 0);
                form.splash_device_CBB->setCurrentIndex(raw);
                // The start button's own text: the whole of it within the button.
                const QToolButton* start = form.splash_start_TBN;
                const QSize text = start->fontMetrics().size(Qt::TextShowMnemonic, start->text());
                EXPECT_LE(text.height(), start->contentsRect().height()) << start->text().toStdString();
                QTest::mouseClick(form.splash_start_TBN, Qt::LeftButton);
            },
            [this](CqvMainFloater* floater) {
                walkTheScanningProgram(floater);
                return mQuit;
            });
    }

    // The whole census in the language `language` (a QLocale language, 0 for the welcome
    // window's own choice), to build/screens/<folder>/.
    void takeCensus(int language, const QString& folder)
    {
        mLanguage = language;
        censusName() = folder;
        qputenv("XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        CqvLogCapture log;
        EXPECT_EQ(runProgram(), 0);
        // The session's log beside the pictures, for a person reading the census.
        QFile saved(censusFolder() + QStringLiteral("/session-log.txt"));
        if (saved.open(QIODevice::WriteOnly | QIODevice::Text)) saved.write(log.lines().join(QLatin1Char('\n')).toUtf8());
    }

    QPointer<QAction> mQuit;
    int mLanguage = 0;
};

// The same census in German, whose texts are the longest, and in Japanese, which needs a font
// with its script; each is a CTest of its own ("ScreenCensusGerman", "ScreenCensusJapanese").
class ScreenCensusGerman : public ScreenCensus
{
};
class ScreenCensusJapanese : public ScreenCensus
{
};
// And in French, whose texts run long in the narrow tool windows ("ScreenCensusFrench").
class ScreenCensusFrench : public ScreenCensus
{
};

bool needsXcb()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void ScreenCensus::walkTheScanningProgram(CqvMainFloater* floater)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(floater));
    CqvPreviewManager* manager = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* preview = qobject_cast<CqvPreviewWidget*>(widget); preview && preview->getPreviewArea())
                manager = qobject_cast<CqvPreviewArea*>(preview->getPreviewArea())->getPreviewManager();
        return manager && manager->getPreviewUI();
    }, NqvTestEnv::kPatienceMs));
    CqvPreviewUI* ui = manager->getPreviewUI();
    const Ui_qvPreviewUI_actions& actions = ui->ui();
    mQuit = actions.actionQuit;

    // Idle: no image yet.
    save(floater, QStringLiteral("scanning-idle"));
    takeDocks(floater, QStringLiteral("idle"));
    expectNone(cutToolBars(floater), QStringLiteral("scanning-idle"), "cut tool bar items");
    if (CqvStatusWidget* status = ui->getStatusWidget()) {
        const auto* percent = status->findChild<QLabel*>(QStringLiteral("progressLabel"));
        ASSERT_NE(percent, nullptr);
        EXPECT_FALSE(percent->isVisibleTo(status) && percent->text() == QLatin1String("100%"))
            << "an idle status shows a full percentage beside an empty bar";
    }
    if (const auto* scale = floater->findChild<QLabel*>(QStringLiteral("doc_zoomscale_LBL")))
        EXPECT_FALSE(scale->text().endsWith(QLatin1Char('%')) && scale->text().size() > 4)
            << "before any image the zoom reads " << scale->text().toStdString();

    // An image file opened and prescanned.
    const QString source = writeSource(mDir.filePath(QStringLiteral("census.tif")));
    ASSERT_FALSE(source.isEmpty());
    ui->open().slotOpenFileListHDR({source});
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->getSourcePath() == QStringLiteral("file:") + source; }, NqvTestEnv::kPatienceMs));
    QSignalSpy prescanned(&manager->getPreviewArea(), &CqvPreviewArea::signalPrescanComplete);
    if (!manager->getPrescanResultBitmap()) {
        actions.actionPrescanStart->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return prescanned.count() >= 1 && !manager->getPrescan(); }, NqvTestEnv::kPatienceMs));
    }
    save(floater, QStringLiteral("scanning-opened"));
    takeDocks(floater, QStringLiteral("opened"));
    expectNone(cutToolBars(floater), QStringLiteral("scanning-opened"), "cut tool bar items");

    // Each filter in its dock, one after the other.
    const QList<QAction*> filters = {actions.actionFilterGradation, actions.actionFilterHistogram,
        actions.actionFilterGlobal_CC, actions.actionFilterSelective_CC, actions.actionFilterMZWR,
        actions.actionFilterUSM, actions.actionFilterTonaquist, actions.actionFilterTORM, actions.actionFilterPLIX};
    for (QAction* filter : filters) {
        if (!filter || !filter->isVisible() || !filter->isEnabled()) continue;
        QList<CqvDockWidget*> before = floater->findChildren<CqvDockWidget*>();
        filter->trigger();
        QTest::qWait(700);
        for (CqvDockWidget* dock : floater->findChildren<CqvDockWidget*>()) {
            if (before.contains(dock) || !dock->isVisible()) continue;
            const QString name = QStringLiteral("filter-") + dock->windowTitle();
            save(dock, name);
            expectNone(cutLabels(dock), name, "cut labels");
            expectNone(buttonsUnderScrollBar(floater, dock), name, "title buttons under the scroll bar");
        }
    }
    save(floater, QStringLiteral("scanning-filters"));

    // The job manager beside the window.
    actions.actionShow_Jobs->trigger();
    CqvJobManagerUI* jobs = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        jobs = ui->getJobManagerUI();
        return jobs && jobs->getDock() && jobs->getDock()->isVisible();
    }, NqvTestEnv::kPatienceMs)) << "the job manager did not show";
    EXPECT_TRUE(NqvWindowAtRest::waitUntilAtRest(jobs->getDock()));
    // A tool window of its own, not a panel in the tool column.
    EXPECT_TRUE(jobs->getDock()->isFloating() && jobs->getDock()->isWindow());
    // At its default size in every language.
    EXPECT_EQ(jobs->getDock()->size(), QSize(300, 600));
    save(jobs->getDock(), QStringLiteral("job-manager"));
    expectNone(cutLabels(jobs->getDock()), QStringLiteral("job manager"), "cut labels");
    // Its title bar keeps its close button: a long title is shortened, never pushing the
    // buttons into the bar's overflow menu.
    {
        CqvDockWidgetTitleBar* bar = jobs->getDock()->getTitleBar();
        ASSERT_NE(bar, nullptr);
        QWidget* close = bar->widgetForAction(jobs->getDock()->closeAction());
        EXPECT_TRUE(close && close->isVisible() && bar->rect().contains(close->geometry()))
            << "the job manager's close button is not in its title bar";
    }
    jobs->getDock()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !jobs->getDock()->isVisible(); }, NqvTestEnv::kPatienceMs));

    // The options, page by page, from the window's Preferences.
    // Held apart from this function: the answer runs from the event loop.
    const auto optionsAnswered = std::make_shared<bool>(false);
    NqvGuiDriver::answerModal<QDialog>([this, optionsAnswered](QDialog* dialog) {
        QList<QToolButton*> tabs;
        for (QToolButton* button : dialog->findChildren<QToolButton*>())
            if (button->isVisible() && button->isCheckable() && button->parentWidget()
                && button->parentWidget()->inherits("CqvTabber"))
                tabs << button;
        EXPECT_GE(tabs.size(), 5);
        for (QToolButton* tab : tabs) {
            QTest::mouseClick(tab, Qt::LeftButton);
            const QString name = QStringLiteral("options-") + tab->text();
            save(dialog, name);
            expectNone(cutLabels(dialog), name, "cut labels");
            // Every item of the page's boxes in the window's language, and the colour engine by
            // its name on this platform.
            QStringList foreign;
            for (QComboBox* box : dialog->findChildren<QComboBox*>()) {
                if (!box->isVisibleTo(dialog)) continue;
                for (int i = 0; i < box->count(); ++i) {
                    const QString text = box->itemText(i);
                    const bool translated = mLanguage == QLocale::French || mLanguage == QLocale::Japanese;
                    if ((translated && text == QLatin1String("<Default>"))
                        || text.contains(QLatin1String("(ICM)")))
                        foreign << box->objectName() + QStringLiteral(": ") + text;
                }
            }
            expectNone(foreign, name, "items not of this window");
        }
        dialog->close();
        *optionsAnswered = true;
    });
    actions.actionOptions->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return *optionsAnswered && !QApplication::activeModalWidget(); }, NqvTestEnv::kPatienceMs))
        << "the options were not gone through";

    // The settings report.
    actions.actionAppInfo->trigger();
    QWidget* report = shownWindow("CqvInfoDialog");
    EXPECT_NE(report, nullptr) << "the settings report did not open";
    if (report) {
        save(report, QStringLiteral("settings-report"));
        report->close();
    }

    // The print layout, as it opens for a default printer.
    CqvPreviewUIPrint::setDefaultPrinterQuery([] { return true; });
    actions.actionPaginor->trigger();
    QWidget* layout = shownWindow("paginor::MainWindow");
    ASSERT_NE(layout, nullptr) << "the print layout did not open";
    save(layout, QStringLiteral("print-layout"));
    for (QToolButton* button : layout->findChildren<QToolButton*>()) {
        if (!button->isVisible() || button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly)
            continue;
        const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
        EXPECT_LE(textWidth, button->width()) << "print tool bar: " << button->text().toStdString();
    }
    layout->close();
    CqvPreviewUIPrint::setDefaultPrinterQuery({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !layout->isVisible(); }, NqvTestEnv::kPatienceMs));
}
} // namespace

TEST_F(ScreenCensus, everyWindowDockAndPanelOfTheScanningProgram)
{
    if (!needsXcb()) GTEST_SKIP() << "needs an X display: the CTest ScreenCensus runs it under xvfb-run";
    if (!inFreshProcess()) return;
    takeCensus(0, QStringLiteral("census"));
}

TEST_F(ScreenCensusGerman, everyWindowDockAndPanelOfTheScanningProgram)
{
    if (!needsXcb()) GTEST_SKIP() << "needs an X display: the CTest ScreenCensusGerman runs it under xvfb-run";
    if (!inFreshProcess()) return;
    takeCensus(QLocale::German, QStringLiteral("census-de"));
}

TEST_F(ScreenCensusFrench, everyWindowDockAndPanelOfTheScanningProgram)
{
    if (!needsXcb()) GTEST_SKIP() << "needs an X display: the CTest ScreenCensusFrench runs it under xvfb-run";
    if (!inFreshProcess()) return;
    takeCensus(QLocale::French, QStringLiteral("census-fr"));
}

// Japanese glyphs drawn in the interface's font: two different characters give two different
// pictures. Without a font of the script both come out as the same empty box.
static bool drawsDistinctGlyphs(const QString& first, const QString& second)
{
    const auto draw = [](const QString& text) {
        QImage image(48, 48, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont font = QApplication::font();
        font.setPixelSize(32);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, text);
        return image;
    };
    const QImage a = draw(first);
    const QImage b = draw(second);
    return a != b && a != draw(QStringLiteral(" "));
}

TEST_F(ScreenCensusJapanese, everyWindowDockAndPanelOfTheScanningProgram)
{
    if (!needsXcb()) GTEST_SKIP() << "needs an X display: the CTest ScreenCensusJapanese runs it under xvfb-run";
    if (!inFreshProcess()) return;
    ASSERT_FALSE(QFontDatabase().families(QFontDatabase::Japanese).isEmpty())
        << "no font for Japanese: scripts/setup.sh installs fonts-noto-cjk";
    // "Film" and "frame" in Japanese: the characters differ, so do their glyphs.
    EXPECT_TRUE(drawsDistinctGlyphs(QStringLiteral("\u30D5\u30A3\u30EB\u30E0"), QStringLiteral("\u67A0")));
    takeCensus(QLocale::Japanese, QStringLiteral("census-ja"));
}
