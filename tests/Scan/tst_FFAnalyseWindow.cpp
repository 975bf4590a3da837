// The frame-finding analysis window on the real scanning window, opened the way a developer opens
// it (the environment variable and Ctrl held): its form, its stored state, runs with the
// analysing finders, the settings' calls into it, the measurement fields and keys, and closing.
#include "Scan/qvFFAnalyseWindow.h"

#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvExif.h"
#include "Scan/qvFFAnalyseForm.h"
#include "Scan/qvHolderBasedFFAlgorithmSettings.h"
#include "Scan/qvHolderBasedFrameFindingController.h"
#include "Scan/qvHolderBasedGraphicsItem.h"
#include "Scan/qvNodeMeasureItem.h"
#include "Scan/qvRectMeasureItemGroup.h"
#include "Scan/qvReferencePointSearchAreaGraphicsItem.h"
#include "Widgets/qvAnimatedToolBox.h"
#include "Window/qvPreviewUIDialogs.h"
#include "qvFrameFindingWindow.h"
#include "qvHolderFinderTestSupport.h"

#include "qvTestEnv.h"
#include <QtCore/QDir>
#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <functional>
#include <numeric>

#include <gtest/gtest.h>

using namespace NqvHolderFinderTest;

#define QV_SCAN_SCREENS QV_TEST_DATA_DIR "/../../build/screens"

TEST(FFAnalyseWindow, AnalysisModeNeedsTheVariableAndCtrl)
{
    struct Case
    {
        const char* variable;
        Qt::KeyboardModifiers modifiers;
        bool analysis;
    };
    const Case cases[] = {{"1", Qt::ControlModifier, true}, {"1", Qt::ControlModifier | Qt::ShiftModifier, true},
        {"1", Qt::NoModifier, false}, {"1", Qt::ShiftModifier, false}, {"0", Qt::ControlModifier, false},
        {"", Qt::ControlModifier, false}, {"11", Qt::ControlModifier, false}};
    for (const Case& k : cases)
        EXPECT_EQ(CqvHolderBasedFrameFindingController::analysisModeRequested(k.variable, k.modifiers), k.analysis)
            << k.variable << " " << int(k.modifiers);
}

namespace {
constexpr double kDpi = 600.0;

// The analysing finders it made, by position number.
class CqvRecordingController : public CqvHolderBasedFrameFindingController
{
public:
    CqvRecordingController(CqvPreviewUI* ui, CqvFilmHolder* holder, int action)
        : CqvHolderBasedFrameFindingController(ui, holder, action, 0)
    {
    }
    QVector<int> positions()
    {
        QMutexLocker lock(&m_mutex);
        return m_positions;
    }

protected:
    CqvHolderBasedFrameFinder* createAnalysingFinder(const CqvFrameRectF& rect, int position, int part) override
    {
        {
            QMutexLocker lock(&m_mutex);
            m_positions << position;
        }
        return CqvHolderBasedFrameFindingController::createAnalysingFinder(rect, position, part);
    }

private:
    QMutex m_mutex;
    QVector<int> m_positions;
};

// The twelve-opening slide holder of a scanner model drawn at 600 dpi: pictures in the middle
// of their openings, the second one open, as the slide finder's tests draw them.
struct SqvSlideHolderSheet
{
    SqvSlideHolderSheet() : holder(524988, false, 0, 0)
    {
        holder.setHolderType(0);
        sheet = NqvFrameFindingTest::greySheet(int(170 * kDpi / 25.4), int(260 * kDpi / 25.4), 20);
        const CqvFrameRectList positions = holder.frames();
        for (int i = 0; i < positions.size(); ++i) {
            const CqvFrameRectF& p = positions[i];
            const QRectF opening(p.left, p.top, p.right - p.left, p.bottom - p.top);
            if (i == 1) {
                fillMm(sheet, opening, kDpi, 255);
                continue;
            }
            drawPicture(sheet, QRectF(opening.center() - QPointF(11.5, 17.5), QSizeF(23, 35)), kDpi);
        }
        // the holder's reference marks, bright on the dark holder, where the model expects them
        QPainter p(&sheet);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        const CqvSizeT<double> mark = holder.referenceMarkSize();
        const double s = kDpi / 25.4;
        for (int part = 0; part < std::max(1, holder.coordinates()->partCount()); ++part)
            for (const CqvPointT<float>& m : holder.coordinates()->referencePoints(part))
                p.drawEllipse(QPointF(m.x * s, m.y * s), mark.width * 0.5 * s, mark.height * 0.5 * s);
    }
    CqvFilmHolder holder;
    QImage sheet;
};

// Six pictures on a strip lying in a 250 x 34 mm position of a film-strip holder.
struct SqvStripSheet
{
    SqvStripSheet() : holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), false, true)
    {
        holder.setFrames({CqvFrameRectF(10, 10, 260, 44)});
        sheet = NqvFrameFindingTest::greySheet(int(270 * kDpi / 25.4), int(54 * kDpi / 25.4), 255);
        fillMm(sheet, QRectF(18, 10, 6 * 37.8, 34), kDpi, 40);
        for (int i = 0; i < 6; ++i) drawPicture(sheet, QRectF(18 + 0.9 + i * 37.8, 15, 36, 24), kDpi);
    }
    CqvFilmHolder holder;
    QImage sheet;
};

class AnalyseWindow : public FrameFindingWindow
{
protected:
    void SetUp() override
    {
        FrameFindingWindow::SetUp();
        if (!fresh) return;
        qputenv("QMR_FF_ANALYSIS", "1");
        keys = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        if (fresh && window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        keys.reset();
        FrameFindingWindow::TearDown();
    }

    // Ctrl is held while the controller is made, as the developer does; the window opens once
    // the bitmaps are set up. `sawBuiltForm` gets the resolution label as the form was built.
    CqvFFAnalyseWindow* open(CqvFilmHolder& holder, int action = 1, QString* builtResolution = nullptr)
    {
        QTest::keyPress(keys.get(), Qt::Key_Control, Qt::ControlModifier);
        controller = new CqvRecordingController(ui, &holder, action);
        QTest::keyRelease(keys.get(), Qt::Key_Control, Qt::NoModifier);
        QPointer<CqvRecordingController> c = controller.data();
        if (builtResolution)
            QObject::connect(controller.data(), &CqvBaseFrameFindingController::signalBitmapSetupComplete, [c, builtResolution] {
                if (c && c->getAnalyseWindow()) *builtResolution = c->getAnalyseWindow()->form().resolutionXYValue_LBL->text();
            });
        const bool shown = QTest::qWaitFor([&] { return c && c->getAnalyseWindow() && c->getAnalyseWindow()->isVisible(); }, NqvTestEnv::kPatienceMs);
        window = shown ? c->getAnalyseWindow() : nullptr;
        return window;
    }
    // F5 on the active window; the button clicks a moment later (it shows itself pressed
    // first). `atStart` runs as the run starts. False unless a run started.
    bool startByF5(const std::function<void()>& atStart = {})
    {
        bool started = false;
        const QMetaObject::Connection c = QObject::connect(form().run_BTN, &QToolButton::clicked, [&] {
            started = window->isRunning();
            if (atStart) atStart();
        });
        QApplication::setActiveWindow(window);
        QTest::keyClick(window.data(), Qt::Key_F5);
        const bool came = QTest::qWaitFor([&] { return started; }, NqvTestEnv::kPatienceMs);
        QObject::disconnect(c);
        return came;
    }
    bool runByF5(const std::function<void()>& atStart = {})
    {
        return startByF5(atStart) && QTest::qWaitFor([&] { return !window->isRunning(); }, 60000);
    }
    const CqvFFAnalyseForm& form() const { return window->form(); }
    void sendMouse(QEvent::Type type, const QPointF& scenePoint)
    {
        CqvFrameFindingGraphicsView* view = form().graphicsView;
        const QPoint p = view->mapFromScene(scenePoint);
        QMouseEvent e(type, p, view->viewport()->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &e);
    }
    void click(const QPointF& scenePoint)
    {
        sendMouse(QEvent::MouseMove, scenePoint);
        sendMouse(QEvent::MouseButtonPress, scenePoint);
        sendMouse(QEvent::MouseButtonRelease, scenePoint);
    }

    std::unique_ptr<QWidget> keys;
    QPointer<CqvRecordingController> controller;
    QPointer<CqvFFAnalyseWindow> window;
};

QVector<QWidget*> enabledOf(const QVector<QWidget*>& widgets, bool enabled)
{
    QVector<QWidget*> out;
    for (QWidget* w : widgets)
        if (w->isEnabled() == enabled) out << w;
    return out;
}
} // namespace

// The form's texts come in the chosen language: they were looked up under a context no language
// file holds.
TEST(FFAnalyseWindow, TheFormSpeaksTheChosenLanguage)
{
    translateQApp(42);
    QWidget window;
    CqvFFAnalyseForm form;
    form.setupUi(&window);
    EXPECT_EQ(form.inputImage_LBL->text(), QString::fromUtf8("Eingabebild"));
    EXPECT_NE(form.measurement_TW->tabText(0), QStringLiteral("Horizontal Line"));
    EXPECT_NE(form.cancel_BTN->toolTip(), QStringLiteral("Cancel current frame finding"));
    translateQApp(31);
}

// The value boxes and opacity sliders as the form builds them, before the stored settings come
// in: the tolerance the reference-point search may be given, the gamma and the box filters.
TEST(FFAnalyseWindow, TheFormsValueControlsTakeTheirRanges)
{
    QWidget window;
    CqvFFAnalyseForm form;
    form.setupUi(&window);
    struct Box
    {
        QDoubleSpinBox* box;
        double minimum, maximum, step, value;
        int decimals;
        const char* suffix;
    };
    for (const Box& b : {Box {form.refPointToleranceValue_SBX, 0.5, 4.0, 0.1, 1.0, 2, " mm"},
             Box {form.gammaValue_SBX, 0.0, 99.99, 1.0, 5.0, 2, " gamma "}}) {
        const std::string name = b.box->objectName().toStdString();
        EXPECT_DOUBLE_EQ(b.box->minimum(), b.minimum) << name;
        EXPECT_DOUBLE_EQ(b.box->maximum(), b.maximum) << name;
        EXPECT_DOUBLE_EQ(b.box->singleStep(), b.step) << name;
        EXPECT_DOUBLE_EQ(b.box->value(), b.value) << name;
        EXPECT_EQ(b.box->decimals(), b.decimals) << name;
        EXPECT_EQ(b.box->suffix(), QString::fromLatin1(b.suffix)) << name;
        // as wide as a translated suffix needs, 100 pixels at least
        EXPECT_GE(b.box->minimumWidth(), 100) << name;
        EXPECT_EQ(b.box->maximumWidth(), b.box->minimumWidth()) << name;
    }
    const QSpinBox* filters = form.blurringNoOfBoxFilters_SBX;
    EXPECT_EQ(filters->minimum(), 0);
    EXPECT_EQ(filters->maximum(), 10);
    EXPECT_EQ(filters->value(), 3);
    EXPECT_EQ(filters->suffix(), QStringLiteral(" box filters"));
    EXPECT_TRUE(filters->prefix().isEmpty());
    const QList<QSlider*> sliders = form.scrollAreaWidgetContents->findChildren<QSlider*>();
    EXPECT_EQ(sliders.size(), 9);
    for (const QSlider* s : sliders) {
        const std::string name = s->objectName().toStdString();
        EXPECT_EQ(s->orientation(), Qt::Horizontal) << name;
        EXPECT_EQ(s->minimum(), 0) << name;
        EXPECT_EQ(s->maximum(), 100) << name;
        EXPECT_EQ(s->value(), 100) << name;
        EXPECT_EQ(s->minimumWidth(), 100) << name;
        EXPECT_EQ(s->maximumWidth(), 100) << name;
    }
    EXPECT_EQ(form.run_BTN->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_TRUE(form.deleteMeasurementItem_TBN->shortcut().isEmpty());
    EXPECT_TRUE(form.cancel_BTN->shortcut().isEmpty());
}

TEST(FFAnalyseWindow, InputImageNamesTheHighResolutionFactor)
{
    // the preview gives no high-resolution bitmap to frame finding yet, so the factor is 1 on
    // every run of this program; the entry is checked for both
    EXPECT_EQ(CqvFFAnalyseWindow::inputImageText(1), QStringLiteral("PreviewArea"));
    EXPECT_EQ(CqvFFAnalyseWindow::inputImageText(2), QStringLiteral("PreviewArea HiRes x 2"));
}

TEST_F(AnalyseWindow, SlideHolderRunsPositionByPositionAndClosingDuringARunFinishes)
{
    if (!fresh) return;
    SqvSlideHolderSheet scene;
    showPrescan(scene.sheet, kDpi);
    const int n = scene.holder.frames().size();
    ASSERT_GE(n, 3);
    QString built;
    ASSERT_TRUE(open(scene.holder, 1, &built));
    // nothing stored: the built size, the general page and the horizontal line
    EXPECT_EQ(window->size(), QSize(904, 640));
    EXPECT_EQ(form().toolBox->currentIndex(), 0);
    EXPECT_EQ(form().toolBox->itemText(0), QStringLiteral("General Settings"));
    EXPECT_EQ(form().measurement_TW->currentIndex(), 0);
    EXPECT_EQ(form().measurement_TW->tabText(0), QStringLiteral("Horizontal Line"));
    EXPECT_EQ(built, QStringLiteral("580"));
    EXPECT_EQ(form().resolutionXYValue_LBL->text(), QStringLiteral("600/600"));
    EXPECT_TRUE(window->isModal());
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(form().holderPositions_CBB->count(), n + 1);
    EXPECT_EQ(form().inputImage_CBB->itemText(0), QStringLiteral("PreviewArea"));

    // F5: while it runs, the general page, the run button and every algorithm control are off
    bool generalOn = true, runOn = true;
    int controlsOn = -1;
    ASSERT_TRUE(runByF5([&] {
        generalOn = form().generalSettingsPage->isEnabled();
        runOn = form().run_BTN->isEnabled();
        controlsOn = enabledOf(form().algorithmControls(), true).size();
    }));
    EXPECT_FALSE(generalOn);
    EXPECT_FALSE(runOn);
    EXPECT_EQ(controlsOn, 0);
    EXPECT_EQ(form().graphicsView->finderItems().size(), n);
    EXPECT_TRUE(form().generalSettingsPage->isEnabled());
    EXPECT_TRUE(form().run_BTN->isEnabled());
    EXPECT_TRUE(form().refPointSearchActive_CBX->isEnabled());
    EXPECT_TRUE(form().resultFrameOpacity_SLD->isEnabled());
    QVector<int> all = controller->positions();
    std::sort(all.begin(), all.end());
    QVector<int> expected(n);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(all, expected);
    // the open second position is empty, the others show a picture's frame
    int empty = 0;
    for (QGraphicsItem* item : form().graphicsView->finderItems()) {
        const auto* h = dynamic_cast<CqvHolderBasedGraphicsItem*>(item);
        ASSERT_NE(h, nullptr);
        empty += h->data().isEmpty;
    }
    EXPECT_EQ(empty, 1);
    // the marks were found: one search-area item per part with its marks, and the positions
    // as corrected from them
    CqvFrameFindingGraphicsView* view = form().graphicsView;
    ASSERT_EQ(view->referencePointItems().size(), controller->getPartCount());
    ASSERT_GE(view->referencePointItems().size(), 1);
    EXPECT_TRUE(controller->isReferencePointSearchValid(-1)) << controller->getReferenceMessage().toStdString();
    EXPECT_FALSE(view->referencePointItems()[0]->data().foundPoints.isEmpty());
    EXPECT_FALSE(view->referencePointItems()[0]->data().searchImage.isNull());
    EXPECT_EQ(view->correctedPositionItems().size(), n);
    QDir().mkpath(QStringLiteral(QV_SCAN_SCREENS));
    EXPECT_TRUE(window->grab().toImage().save(QStringLiteral(QV_SCAN_SCREENS "/ffanalyse_window_slide.png")));

    // position 2 alone, numbered 2
    form().holderPositions_CBB->setCurrentIndex(3);
    EXPECT_EQ(window->selectedHolderPosition(), 2);
    const int before = controller->positions().size();
    ASSERT_TRUE(runByF5());
    EXPECT_EQ(controller->positions().mid(before), QVector<int>({2}));
    EXPECT_EQ(form().graphicsView->finderItems().size(), 1);

    // closing during a run: the state is stored, the geometry handed over, and the controller
    // delivers nothing and goes
    form().holderPositions_CBB->setCurrentIndex(0);
    QSignalSpy delivered(ui, &CqvPreviewUI::signalIFFFinished);
    QSignalSpy finished(controller.data(), &CqvBaseFrameFindingController::signalFrameFindingFinished);
    const size_t frames = manager->getPreviewArea().getScanFrameCount();
    const QRect geometry = window->geometry();
    ASSERT_TRUE(startByF5());
    form().cancel_BTN->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller.isNull(); }, 60000));
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(finished.count(), 1);
    ASSERT_EQ(delivered.count(), 1);
    EXPECT_EQ(delivered[0][0].toInt(), 0);
    EXPECT_EQ(manager->getPreviewArea().getScanFrameCount(), frames);
    QRect stored;
    ASSERT_TRUE(ui->dialogs().getStoredGeometry(QStringLiteral("HBFFAnalyzeWindow"), stored));
    EXPECT_EQ(stored, geometry);
    const CqvParameterSet state = CqvPreferences::instance().readGroup("HBFFGUISettings");
    for (const char* key : {"FFAnalyseSplitter", "FFAnalyseToolBox", "FFAnalyseHolderPosition",
             "FFAnalyseTriggerFFAfterValueChange", "FFAnalyseMeasureTabWidget", "FFAnalyseGraphicsScaleFactor"})
        EXPECT_TRUE(state.contains(key)) << key;
    EXPECT_TRUE(CqvPreferences::instance().readGroup("HBFFAnalyseSettings").contains("FFAnalyseIsBlurringActiv"));
}

// A negative prescan, as its maker note tells: the view shows the picture turned positive, so
// the dark patch of the negative comes out brighter than the film around it; a positive prescan
// keeps its tones.
namespace {
class CqvNegativePrescanController : public CqvRecordingController
{
public:
    using CqvRecordingController::CqvRecordingController;

protected:
    void initBitmapsToAnalyse() override
    {
        CqvRecordingController::initBitmapsToAnalyse();
        if (!m_bitmapToAnalyse) return;
        CqvExif exif = m_bitmapToAnalyse->getHead().getExif();
        // a scan of the program's own, of negative film
        exif.setQVMakerNotValueByTag(49157, 0, int32_t(1));
        exif.setQVMakerNotValueByTag(49167, 0, int32_t(1));
        m_bitmapToAnalyse->setExif(exif);
    }
};
} // namespace

TEST_F(AnalyseWindow, TheViewShowsANegativePrescanAsAPositive)
{
    if (!fresh) return;
    QImage sheet = NqvFrameFindingTest::greySheet(600, 400, 200);
    fillMm(sheet, QRectF(10, 5, 8, 6), 100, 40);
    showPrescan(sheet, 100);
    CqvFilmHolder holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), true, false);
    holder.setFrames({CqvFrameRectF(2, 2, 140, 95)});
    const QPoint patch(qRound(14 / 25.4 * 100), qRound(8 / 25.4 * 100)), film(400, 300);
    for (const bool negative : {false, true}) {
        QTest::keyPress(keys.get(), Qt::Key_Control, Qt::ControlModifier);
        controller = negative ? new CqvNegativePrescanController(ui, &holder, 1) : new CqvRecordingController(ui, &holder, 1);
        QTest::keyRelease(keys.get(), Qt::Key_Control, Qt::NoModifier);
        QPointer<CqvRecordingController> c = controller.data();
        ASSERT_TRUE(QTest::qWaitFor([&] { return c && c->getAnalyseWindow() && c->getAnalyseWindow()->isVisible(); },
            NqvTestEnv::kPatienceMs)) << negative;
        window = c->getAnalyseWindow();
        const QImage& shown = form().graphicsView->background();
        ASSERT_FALSE(shown.isNull()) << negative;
        const int inPatch = qGray(shown.pixel(patch)), around = qGray(shown.pixel(film));
        if (negative)
            EXPECT_GT(inPatch, around) << inPatch << " " << around;
        else
            EXPECT_LT(inPatch, around) << inPatch << " " << around;
        window->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.isNull(); }, NqvTestEnv::kPatienceMs)) << negative;
    }
}

TEST_F(AnalyseWindow, SixFrameStripShowsItsFramesAndTheStoredStateComesBack)
{
    if (!fresh) return;
    SqvStripSheet scene;
    showPrescan(scene.sheet, kDpi);
    // stored state: the algorithm page, the trigger on, the rectangle tab and an opacity of 0.999
    CqvParameterSet state;
    state.setValue("FFAnalyseToolBox", 1);
    state.setValue("FFAnalyseHolderPosition", 7); // beyond the list: the first entry
    state.setValue("FFAnalyseTriggerFFAfterValueChange", true);
    state.setValue("FFAnalyseMeasureTabWidget", 3);
    CqvPreferences::instance().writeGroup("HBFFGUISettings", state, true, 0);
    CqvParameterSet settings;
    settings.setValue("FFAnalyseRefPointSearchOpacity", 0.999);
    settings.setValue("FFAnalyseIsBlurringVisible", false);
    CqvPreferences::instance().writeGroup("HBFFAnalyseSettings", settings, true, 0);
    ui->dialogs().storeGeometry(QStringLiteral("HBFFAnalyzeWindow"), QRect(30, 40, 1000, 700));

    ASSERT_TRUE(open(scene.holder, 3));
    EXPECT_EQ(window->geometry(), QRect(30, 40, 1000, 700));
    EXPECT_EQ(form().toolBox->currentIndex(), 1);
    EXPECT_EQ(form().holderPositions_CBB->currentIndex(), 0);
    EXPECT_TRUE(form().triggerFrameFinding_CBX->isChecked());
    EXPECT_EQ(form().measurement_TW->currentIndex(), 3);
    EXPECT_EQ(form().refPointSearchOpacity_SLD->value(), 99);
    EXPECT_FALSE(form().blurringVisible_CBX->isChecked());
    EXPECT_EQ(form().holderPositions_CBB->itemText(1), QStringLiteral("Rect 1 at (10/10 44/260)"));

    ASSERT_TRUE(runByF5());
    ASSERT_EQ(form().graphicsView->finderItems().size(), 1);
    const auto* strip = dynamic_cast<CqvHolderBasedGraphicsItem*>(form().graphicsView->finderItems()[0]);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->resultFrames().size(), 6);

    // a visibility toggle with the trigger on repaints and runs nothing; a tolerance change runs
    form().verticalEdgeDetectionVisible_CBX->toggle();
    EXPECT_FALSE(window->isRunning());
    EXPECT_FALSE(controller->getAlgorithmSettings()->isVerticalEdgeDetectionVisible);
    EXPECT_FALSE(form().verticalEdgeDetectionOpacity_SLD->isEnabled());
    const int finders = controller->positions().size();
    form().refPointToleranceValue_SBX->setValue(2.0);
    EXPECT_TRUE(window->isRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isRunning(); }, 60000));
    EXPECT_EQ(controller->positions().size(), finders + 1);

    // the gamma goes to the controller, also while silent; switching it off passes 0 and reruns
    CqvHolderBasedFFAlgorithmSettings* s = controller->getAlgorithmSettings();
    s->setSilent(true);
    s->slotSetGammaValue(3.0);
    EXPECT_EQ(controller->getAnalysisGamma(), 3.0);
    EXPECT_FALSE(window->isRunning());
    s->setSilent(false);
    form().gammaActive_CBX->setChecked(false);
    EXPECT_EQ(controller->getAnalysisGamma(), 0.0);
    EXPECT_TRUE(window->isRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isRunning(); }, 60000));
    QDir().mkpath(QStringLiteral(QV_SCAN_SCREENS));
    EXPECT_TRUE(window->grab().toImage().save(QStringLiteral(QV_SCAN_SCREENS "/ffanalyse_window_strip.png")));
}

TEST_F(AnalyseWindow, HolderListsRowsAndEnabledStates)
{
    if (!fresh) return;
    // positions: "All" alone reads 0, "All" among positions -1, entry n position n - 1
    {
        CqvFilmHolder holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), true, false);
        holder.setFrames({CqvFrameRectF(10, 20, 46, 44), CqvFrameRectF(50, 20, 86, 44)});
        ASSERT_TRUE(open(holder));
        EXPECT_EQ(form().holderPositions_CBB->itemText(0), QStringLiteral("All"));
        EXPECT_EQ(form().holderPositions_CBB->itemText(1), QStringLiteral("Rect 1 at (10/20 44/46)"));
        const int expected[] = {-1, 0, 1};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(window->holderPositionFromComboIndex(i), expected[i]) << i;
        // the view draws the chosen position red and the others light blue; the one under the
        // pointer in the open list red and wide
        const QVector<QGraphicsRectItem*>& items = form().graphicsView->positionItems();
        ASSERT_EQ(items.size(), 2);
        const QColor other(175, 184, 255);
        form().holderPositions_CBB->setCurrentIndex(2);
        EXPECT_EQ(items[0]->pen().color(), other);
        EXPECT_EQ(items[1]->pen().color(), QColor(Qt::red));
        emit form().holderPositions_CBB->highlighted(1);
        EXPECT_EQ(items[0]->pen().color(), QColor(Qt::red));
        EXPECT_GE(items[0]->pen().width(), 4);
        EXPECT_EQ(items[1]->pen().color(), QColor(Qt::red));
        EXPECT_EQ(items[1]->pen().width(), 1);
        form().holderPositions_CBB->setCurrentIndex(0);
        for (const QGraphicsRectItem* item : items) EXPECT_EQ(item->pen(), QPen(QColor(Qt::red), 1));

        // the enabled states: each switch takes its dependants with it
        struct Case
        {
            QCheckBox* box;
            QVector<QWidget*> dependants;
        };
        const CqvFFAnalyseForm& f = form();
        const Case cases[] = {
            {f.refPointSearchActive_CBX, {f.refPointSearchVisible_CBX, f.refPointSearchOpacity_SLD, f.refPointToleranceValue_SBX}},
            {f.refPointSearchVisible_CBX, {f.refPointSearchOpacity_SLD, f.refPointToleranceValue_SBX}},
            {f.gammaActive_CBX, {f.gammaVisible_CBX, f.gammaValue_SBX, f.gammaOpacity_SLD}},
            {f.gammaVisible_CBX, {f.gammaOpacity_SLD}},
            {f.blurringActive_CBX, {f.blurringVisible_CBX, f.blurringNoOfBoxFilters_SBX, f.blurringOpacity_SLD}},
            {f.blurringVisible_CBX, {f.blurringOpacity_SLD}},
            {f.verticalEdgeDetectionVisible_CBX, {f.verticalEdgeDetectionOpacity_SLD}},
            {f.horizontalEdgeDetectionVisible_CBX, {f.horizontalEdgeDetectionOpacity_SLD}},
            {f.resultFrameVisible_CBX, {f.resultFrameOpacity_SLD}},
        };
        for (const Case& k : cases) {
            ASSERT_TRUE(enabledOf(f.algorithmControls(), false).isEmpty()) << k.box->objectName().toStdString();
            k.box->setChecked(false);
            EXPECT_EQ(enabledOf(f.algorithmControls(), false), k.dependants) << k.box->objectName().toStdString();
            k.box->setChecked(true);
        }
        window->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return controller.isNull(); }, NqvTestEnv::kPatienceMs));
    }
    {
        CqvFilmHolder none(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), true, false);
        ASSERT_TRUE(open(none));
        EXPECT_EQ(form().holderPositions_CBB->count(), 1);
        EXPECT_EQ(window->selectedHolderPosition(), 0);
        window->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return controller.isNull(); }, NqvTestEnv::kPatienceMs));
    }
    // which rows show by holder type: 0 orientation, 1 both strip rows, 2 the borders, 3 none
    struct Row
    {
        int type;
        bool orientation, borders, gaps;
    };
    for (const Row& r : {Row {0, true, false, false}, Row {1, false, true, true}, Row {2, false, true, false},
             Row {3, false, false, false}}) {
        CqvFilmHolder holder(524638, false, 0, 0);
        holder.setHolderType(r.type);
        ASSERT_TRUE(open(holder, 1)) << r.type;
        const CqvFFAnalyseForm& f = form();
        for (QWidget* w : {static_cast<QWidget*>(f.slideOrientationSearchLabel), static_cast<QWidget*>(f.slideOrientationSearchVisible_CBX),
                 static_cast<QWidget*>(f.slideOrientationSearchOpacity_SLD)})
            EXPECT_EQ(!w->isHidden(), r.orientation) << r.type;
        for (QWidget* w : {static_cast<QWidget*>(f.filmStripBorders_LBL), static_cast<QWidget*>(f.filmStripBorderVisible_CBX),
                 static_cast<QWidget*>(f.filmStripBorderOpacity_SLD)})
            EXPECT_EQ(!w->isHidden(), r.borders) << r.type;
        for (QWidget* w : {static_cast<QWidget*>(f.filmStripGaps_LBL), static_cast<QWidget*>(f.filmStripGapVisible_CBX),
                 static_cast<QWidget*>(f.filmStripGapOpacity_SLD)})
            EXPECT_EQ(!w->isHidden(), r.gaps) << r.type;
        EXPECT_FALSE(f.gammaLabel->isHidden());
        window->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return controller.isNull(); }, NqvTestEnv::kPatienceMs)) << r.type;
    }
}

TEST_F(AnalyseWindow, MeasurementFieldsKeysAndShortcuts)
{
    if (!fresh) return;
    CqvFilmHolder holder(CqvSizeT<int>(36, 24), CqvSizeT<int>(36, 24), true, false);
    holder.setFrames({CqvFrameRectF(10, 20, 46, 44)});
    showPrescan(NqvFrameFindingTest::greySheet(1200, 900, 200), kDpi);
    ASSERT_TRUE(open(holder));
    const CqvFFAnalyseForm& f = form();
    f.toolBox->setCurrentIndex(2);
    EXPECT_FALSE(f.run_BTN->isEnabled());
    EXPECT_TRUE(f.graphicsView->isMeasurementMode());

    // each value cut to whole pixels, then millimetres with three decimals (600 dpi: 100 px is
    // 4.233 mm); an empty field where its rule fails
    struct Field
    {
        QLineEdit* field;
        const char* text;
    };
    struct Case
    {
        QPointF p1, p2;
        int type;
        int tab;
        QVector<Field> fields;
    };
    const Case cases[] = {
        // a horizontal line of no length: the left position alone
        {{100.5, 50.5}, {100.5, 50.5}, 1, 0,
            {{f.leftHorizonalPosition_LED, "4.233"}, {f.rightHorizonalPosition_LED, ""}, {f.topHorizonalPosition_LED, "2.117"},
                {f.horizonalWidth_LED, ""}}},
        {{300.5, 50.5}, {100.5, 50.5}, 1, 0,
            {{f.leftHorizonalPosition_LED, "4.233"}, {f.rightHorizonalPosition_LED, "12.700"}, {f.horizonalWidth_LED, "8.467"}}},
        {{0.5, 100.5}, {0.5, 400.5}, 2, 1,
            {{f.topVerticalPosition_LED, "4.233"}, {f.bottomVerticalPosition_LED, "16.933"}, {f.leftVerticalPosition_LED, ""},
                {f.verticalHeight_LED, "12.700"}}},
        // a diagonal line whose end lies straight below its start
        {{100.5, 50.5}, {100.5, 200.5}, 3, 2,
            {{f.startLeftDiagonalPosition_LED, "4.233"}, {f.startTopDiagonalPosition_LED, "2.117"},
                {f.endLeftDiagonalPosition_LED, ""}, {f.endTopDiagonalPosition_LED, "8.467"}, {f.diagonalWidth_LED, ""},
                {f.diagonalHeight_LED, "6.350"}}},
        {{300.5, 200.5}, {100.5, 50.5}, 4, 3,
            {{f.leftRectPosition_LED, "4.233"}, {f.topRectPosition_LED, "2.117"}, {f.rightRectPosition_LED, "12.700"},
                {f.bottomRectPosition_LED, "8.467"}, {f.rectWidth_LED, "8.467"}, {f.rectHeight_LED, "6.350"}}},
    };
    for (const Case& k : cases) {
        window->showMeasurement(k.p1, k.p2, k.type);
        EXPECT_EQ(f.measurement_TW->currentIndex(), k.tab) << k.type;
        for (const Field& field : k.fields)
            EXPECT_EQ(field.field->text(), QString::fromLatin1(field.text)) << k.type << " " << field.field->objectName().toStdString();
    }
    // type 0 or 5 fills nothing
    window->showMeasurement(QPointF(), QPointF(), 5);
    EXPECT_EQ(f.rectWidth_LED->text(), QStringLiteral("8.467"));

    // a rectangle placed by the pointer, then sized from its fields
    f.measurement_TW->setCurrentIndex(3);
    f.newMeasurementItem_TBN->click();
    click(QPointF(100.5, 100.5));
    sendMouse(QEvent::MouseMove, QPointF(200.5, 150.5));
    click(QPointF(200.5, 150.5));
    CqvFrameFindingGraphicsView* view = f.graphicsView;
    ASSERT_EQ(view->measurements().size(), 1);
    ASSERT_NE(view->selectedMeasureGroup(), nullptr);
    // 8.467 mm are 200 pixels at 600 dpi; the fields show the new width
    f.rectWidth_LED->setText(QStringLiteral("8.467"));
    emit f.rectWidth_LED->editingFinished();
    const auto* rect = static_cast<const CqvRectMeasureItemGroup*>(view->measurements()[0]);
    EXPECT_DOUBLE_EQ(std::abs(rect->corners()[2]->scenePos().x() - rect->corners()[0]->scenePos().x()), 200.0);
    EXPECT_EQ(f.rectWidth_LED->text(), QStringLiteral("8.467"));
    // text that is no number reads 0 and leaves a rectangle of no width
    f.rectHeight_LED->setText(QStringLiteral("abc"));
    emit f.rectHeight_LED->editingFinished();
    EXPECT_DOUBLE_EQ(rect->corners()[2]->scenePos().y(), rect->corners()[0]->scenePos().y());
    f.rectHeight_LED->setText(QStringLiteral("4.233"));
    emit f.rectHeight_LED->editingFinished();
    EXPECT_DOUBLE_EQ(std::abs(rect->corners()[2]->scenePos().y() - rect->corners()[0]->scenePos().y()), 100.0);

    // Shift+V copies, V alone does nothing, Escape cancels what is being placed
    QTest::keyClick(window.data(), Qt::Key_V);
    EXPECT_EQ(view->measurements().size(), 1);
    QTest::keyClick(window.data(), Qt::Key_V, Qt::ShiftModifier);
    EXPECT_EQ(view->measurements().size(), 2);
    view->startNewMeasurement(1);
    ASSERT_NE(view->newMeasurement(), nullptr);
    QTest::keyClick(window.data(), Qt::Key_Escape);
    EXPECT_EQ(view->newMeasurement(), nullptr);

    // a horizontal line beside the rectangles, for a person to look at
    f.measurement_TW->setCurrentIndex(0);
    f.newMeasurementItem_TBN->click();
    click(QPointF(300.5, 500.5));
    sendMouse(QEvent::MouseMove, QPointF(900.5, 500.5));
    click(QPointF(900.5, 500.5));
    ASSERT_EQ(view->measurements().size(), 3);
    // the pointer lands on the scaled view's pixels: about 300 and 600 pixels
    EXPECT_NEAR(f.leftHorizonalPosition_LED->text().toDouble(), 12.7, 0.2);
    EXPECT_NEAR(f.horizonalWidth_LED->text().toDouble(), 25.4, 0.2);
    // the page switch lays out once the event loop runs, as it would for the user
    QTest::qWait(50);
    QDir().mkpath(QStringLiteral(QV_SCAN_SCREENS));
    EXPECT_TRUE(window->grab().toImage().save(QStringLiteral(QV_SCAN_SCREENS "/ffanalyse_window_measurements.png")));

    // Ctrl+S saves; Ctrl++ then Ctrl+S adds (the file dialog is not opened here)
    QObject::disconnect(f.saveMeasurementItems_TBN, nullptr, view, nullptr);
    QSignalSpy saved(f.saveMeasurementItems_TBN, &QToolButton::clicked);
    QSignalSpy added(f.newMeasurementItem_TBN, &QToolButton::clicked);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.data()));
    // a button's shortcut clicks it a moment later
    QTest::keyClick(window.data(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return saved.count() == 1; }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(added.count(), 0);
    QTest::keyClick(window.data(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(window.data(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return added.count() == 1; }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(saved.count(), 1);
    EXPECT_NE(view->newMeasurement(), nullptr);
}
