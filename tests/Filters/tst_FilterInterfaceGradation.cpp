#include "Filters/qvColorBalanceUI.h"
#include "Filters/qvFilterGradation.h"
#include "Filters/qvFilterInterfaceGradation.h"
#include "Filters/qvGradCurveUI.h"
#include "Filters/qvMainEventFilterHandler.h"

#include "Base/qvParameterSet.h"
#include "Control/qvHelpHandler.h"
#include "Control/qvMovieHandler.h"
#include "Control/qvProcessOriginalHistogramData.h"
#include "Control/qvProcessParameters.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvHistogramUI.h"
#include "Render/qvRenderHistogram.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvSliderEdit.h"
#include "Widgets/qvDoubleSlider.h"
#include "Widgets/qvQToggle.h"
#include "Widgets/qvTripleSlider.h"
#include "qvGradationAutomaticsFixtures.h"
#include "qvTestBitmaps.h"
#include "qvTestFreshProcess.h"
#include "qvTestPixels.h"

#include <QtCore/QDir>
#include <QtCore/QThread>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QValidator>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <thread>

using NqvTestPixels::G8;
using NqvTestPixels::RGB16;
using NqvTestPixels::RGBA8;

namespace {
// A filter with its panel and one section built and shown (the curve section unless asked
// otherwise; none for level -1, to be built later with build()).
struct PanelFixture
{
    CqvFilterGradation filter {"qvGradation", nullptr};
    CqvFilterInterfaceGradation* panel = nullptr;
    std::unique_ptr<QWidget> widget;

    explicit PanelFixture(int colorMode = EqvColorMode_RGB, int level = 0)
    {
        filter.setColorMode(colorMode);
        panel = qobject_cast<CqvFilterInterfaceGradation*>(filter.getInterface());
        if (level >= 0) build(level);
    }
    void build(int level)
    {
        widget.reset(panel->getWidget(level));
        widget->show();
        QCoreApplication::processEvents();
    }
    template<class T>
    T* child(const char* name) const
    {
        return widget->findChild<T*>(QString::fromLatin1(name));
    }
    SqvGradationChannel& channel(int c) { return filter.editedSettings().channels[c]; }
    void typeInto(const char* name, const QString& text)
    {
        QLineEdit* edit = child<QLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};
} // namespace

TEST(FilterInterfaceGradation, AcceptsEveryKeyButTheRefusedOnes)
{
    CqvFilterGradation filter("qvGradation", nullptr);
    CqvFilterInterfaceBase* panel = filter.getInterface();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(filter.getInterface(), panel) << "made once";
    for (const char* key : {"FilterNewSizeFull", "FilterNewColorMode", "FilterNewPixelType", "Motive", "PerformedAutoPip",
             "IsGradActive", "IsHistActive", "IsMidPipActive", "IsPicSetActive", "IsImageAutomaticsUsed"})
        EXPECT_FALSE(panel->acceptsParameterKey(key)) << key;
    for (const char* key : {"IsGlobActive", "BasePtsXRed", "ContrastRed", "Motive2", "motive"})
        EXPECT_TRUE(panel->acceptsParameterKey(key)) << key;
}

// A run thread never builds the panel; the GUI thread does.
TEST(FilterInterfaceGradation, PanelIsMadeOnlyOnTheGuiThread)
{
    CqvFilterGradation filter("qvGradation", nullptr);
    CqvFilterInterfaceBase* fromWorker = reinterpret_cast<CqvFilterInterfaceBase*>(1);
    std::thread worker([&] { fromWorker = filter.getInterface(); });
    worker.join();
    EXPECT_EQ(fromWorker, nullptr);
    EXPECT_EQ(filter.getPanel(), nullptr);
    EXPECT_NE(filter.getInterface(), nullptr);
}

// The curve section: its form's widgets, points 3 and 5 read-only, ranges 0..255 in RGB and
// 0..100 in CMY; the grab is the panel's curve section as a user sees it.
TEST(FilterInterfaceGradation, CurveSectionIsBuiltAndWired)
{
    PanelFixture f;
    EXPECT_EQ(f.widget->objectName(), "GradationWidget");
    for (const char* name : {"grad_rgbcmy_PBN", "grad_colorall_PBN", "grad_colorred_PBN", "grad_curveUI_CUI",
             "grad_curve_val0_LED", "grad_curve_val8_LED", "grad_mid_SLD", "grad_cont_LED", "grad_expert_bright_SLD",
             "grad_save_TBN", "grad_help_PBN", "grad_exp_PBN", "grad_movie_MBN", "grad_reset_PBN",
             "generic_expert_settings_WDG"})
        EXPECT_EQ(f.widget->findChildren<QObject*>(name).size(), 1) << name;
    for (int i = 0; i < 9; ++i) {
        auto* edit = f.child<QLineEdit>(qPrintable(QString("grad_curve_val%1_LED").arg(i)));
        EXPECT_EQ(edit->isReadOnly(), i == 3 || i == 5) << i;
    }
    EXPECT_EQ(f.child<QLineEdit>("grad_curve_val4_LED")->text(), "128") << "0.5 x 255 shown without decimals";
    auto* curve = f.child<CqvGradCurveUI>("grad_curveUI_CUI");
    EXPECT_EQ(curve->pointCount(), 9);
    EXPECT_EQ(curve->channelCount(), 3);

    // Typing out of range: RGB takes 0..255, CMY 0..100, so 200 in CMY never gives a point
    // below 0.
    f.typeInto("grad_curve_val2_LED", "200");
    EXPECT_NEAR(f.channel(0).basePtsY[2], 200.0 / 255.0, 1e-6);
    QTest::mouseClick(f.child<QPushButton>("grad_rgbcmy_PBN"), Qt::LeftButton);
    EXPECT_TRUE(f.panel->isGradCMYMode());
    f.typeInto("grad_curve_val1_LED", "200");
    EXPECT_GE(f.channel(0).basePtsY[7], 0.0f);
    // In CMY edit 0 shows point 8 as (1 - v) x 100; typing into it moves point 8.
    EXPECT_EQ(f.child<QLineEdit>("grad_curve_val0_LED")->text(), "0");
    f.typeInto("grad_curve_val0_LED", "20");
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(f.channel(c).basePtsY[8], 0.8, 1e-6) << c;
    EXPECT_EQ(f.channel(3).basePtsY[8], 1.0f);
    EXPECT_EQ(f.channel(0).basePtsY[0], 0.0f);
    QTest::mouseClick(f.child<QPushButton>("grad_rgbcmy_PBN"), Qt::LeftButton);

    QDir().mkpath(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens"));
    f.widget->grab().save(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens/gradation-panel-curves.png"));
}

// One number for several channels moves them by the same amount: R 0.2, G 0, B 0.4 under
// red and blue show 15; typing 20 writes R 0.3 and B 0.5 and leaves G.
TEST(FilterInterfaceGradation, PictureSlidersShiftTheSelectedChannels)
{
    PanelFixture f;
    f.channel(0).contrast = 0.2f;
    f.channel(2).contrast = 0.4f;
    QTest::mouseClick(f.child<QPushButton>("grad_colorred_PBN"), Qt::LeftButton);
    QTest::mouseClick(f.child<QPushButton>("grad_colorblue_PBN"), Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(f.panel->getGradPlaneMode(), 5);
    EXPECT_EQ(f.child<QLineEdit>("grad_cont_LED")->text(), "15");
    QSignalSpy updates(f.panel, &CqvFilterInterfaceBase::signalUpdate);
    f.typeInto("grad_cont_LED", "20");
    EXPECT_NEAR(f.channel(0).contrast, 0.3, 1e-6);
    EXPECT_EQ(f.channel(1).contrast, 0.0f);
    EXPECT_NEAR(f.channel(2).contrast, 0.5, 1e-6);
    EXPECT_TRUE(f.filter.isChanged());
    EXPECT_GE(updates.count(), 1);
    // The shown value again: an echo changes nothing.
    f.filter.setChanged(false);
    f.panel->slotContrastInstantEdited(20);
    EXPECT_FALSE(f.filter.isChanged());
    // The slider by keyboard: one step right is 21.
    auto* slider = f.child<CqvSlider>("grad_cont_SLD");
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_NEAR(f.channel(0).contrast, 0.32, 1e-6);
    EXPECT_NEAR(f.channel(2).contrast, 0.52, 1e-6);
}

// Grey images: every per-channel control works on channel 0 alone, whatever the mode holds.
TEST(FilterInterfaceGradation, GreyModeWritesChannelZeroOnly)
{
    PanelFixture f(EqvColorMode_Gray);
    EXPECT_FALSE(f.child<QPushButton>("grad_colorred_PBN")->isVisible());
    EXPECT_EQ(f.child<CqvGradCurveUI>("grad_curveUI_CUI")->channelCount(), 1);
    f.typeInto("grad_mid_LED", "-15");
    EXPECT_NEAR(f.channel(0).midtone, 0.5, 1e-6);
    for (int c = 1; c < 4; ++c) EXPECT_EQ(f.channel(c).midtone, 0.0f) << c;
}

// Channel buttons: Shift-click on red with all selected gives green and blue; a plain click
// gives red alone; clicking it again changes nothing.
TEST(FilterInterfaceGradation, ChannelButtonsChooseThePlaneMode)
{
    qRegisterMetaType<EqvPlaneMode>("EqvPlaneMode");
    PanelFixture f;
    QSignalSpy modes(f.panel, &CqvFilterInterfaceGradation::signalGradPlaneModeChanged);
    auto* red = f.child<QPushButton>("grad_colorred_PBN");
    auto* green = f.child<QPushButton>("grad_colorgreen_PBN");
    QTest::mouseClick(red, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(f.panel->getGradPlaneMode(), 6);
    EXPECT_FALSE(red->isChecked());
    EXPECT_TRUE(green->isChecked());
    QTest::mouseClick(red, Qt::LeftButton);
    EXPECT_EQ(f.panel->getGradPlaneMode(), 1);
    QTest::mouseClick(red, Qt::LeftButton);
    EXPECT_EQ(f.panel->getGradPlaneMode(), 1);
    EXPECT_TRUE(red->isChecked()) << "the only selected channel stays selected";
    EXPECT_EQ(modes.count(), 2);
    QTest::mouseClick(f.child<QPushButton>("grad_colorall_PBN"), Qt::LeftButton);
    EXPECT_EQ(f.panel->getGradPlaneMode(), 7);
}

// One drag of a base point is one undo step whose sets differ only in base-point keys and
// hold none of the refused keys.
TEST(FilterInterfaceGradation, CurveDragIsOneUndoStep)
{
    PanelFixture f;
    auto* curve = f.child<CqvGradCurveUI>("grad_curveUI_CUI");
    curve->grab();
    QSignalSpy undo(f.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    const QPoint start = curve->pixelOf(curve->shownPoint(6));
    QTest::mousePress(curve, Qt::LeftButton, Qt::NoModifier, start);
    for (int dy : {5, 10, 20}) {
        const QPoint p = start + QPoint(0, -dy);
        QMouseEvent move(QEvent::MouseMove, p, curve->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(curve, &move);
    }
    QTest::mouseRelease(curve, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, -20));
    ASSERT_EQ(undo.count(), 1);
    const CqvParameterSet before = undo[0][1].value<CqvParameterSet>();
    const CqvParameterSet after = undo[0][2].value<CqvParameterSet>();
    CqvParameterSet b, a;
    ASSERT_TRUE(before.getDifferences(after, b, a));
    for (const auto& entry : b) EXPECT_TRUE(entry.first.toQString().startsWith("BasePts")) << entry.first.toStdString();
    for (const char* key : {"Motive", "PerformedAutoPip", "IsGradActive", "IsHistActive", "IsMidPipActive",
             "IsPicSetActive", "IsImageAutomaticsUsed"}) {
        EXPECT_FALSE(before.contains(key)) << key;
        EXPECT_FALSE(after.contains(key)) << key;
    }
}

// Toggling the logarithmic midtone with every midtone 0 records an undo step but asks for no
// new image.
TEST(FilterInterfaceGradation, LogMidtoneWithoutMidtonesIsSilent)
{
    PanelFixture f;
    QSignalSpy undo(f.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    QSignalSpy updates(f.panel, &CqvFilterInterfaceBase::signalUpdate);
    f.panel->slotIsLogMidtoneToggled(true);
    EXPECT_TRUE(f.filter.editedSettings().isLogMidtone);
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(updates.count(), 0);
    f.channel(1).midtone = 0.2f;
    f.panel->slotIsLogMidtoneToggled(false);
    EXPECT_EQ(undo.count(), 2);
    EXPECT_EQ(updates.count(), 1);
}

// Alt+click on reset selects all channels first and zeroes the three colour channels; the
// fourth channel stays.
TEST(FilterInterfaceGradation, AltResetZeroesAllColourChannels)
{
    PanelFixture f;
    for (int c = 0; c < 4; ++c) {
        f.channel(c).contrast = 0.3f;
        f.channel(c).basePtsY[4] = 0.7f;
    }
    QTest::mouseClick(f.child<QPushButton>("grad_colorgreen_PBN"), Qt::LeftButton);
    ASSERT_EQ(f.panel->getGradPlaneMode(), 2);
    QSignalSpy undo(f.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    QTest::mouseClick(f.child<QPushButton>("grad_reset_PBN"), Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(f.panel->getGradPlaneMode(), 7);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(f.channel(c).contrast, 0.0f) << c;
        EXPECT_EQ(f.channel(c).basePtsY[4], 0.5f) << c;
    }
    EXPECT_EQ(f.channel(3).contrast, 0.3f);
    EXPECT_EQ(f.channel(3).basePtsY[4], 0.7f);
    EXPECT_EQ(undo.count(), 1);
}

// Colour to grey and back restores every per-channel setting and level flag exactly; the grey
// settings wait in channel 3 and come back with the grey mode.
TEST(FilterInterfaceGradation, ColourModeChangesKeepBothModesSettings)
{
    PanelFixture f;
    for (int c = 0; c < 4; ++c) {
        f.channel(c).contrast = 0.1f * float(c + 1);
        f.channel(c).limitBlack = 0.01f * float(c + 1);
        f.channel(c).basePtsY[4] = 0.4f + 0.05f * float(c);
        f.channel(c).pipSource[1] = 0.2f + 0.1f * float(c);
    }
    f.filter.editedSettings().levelOn[0] = true;
    f.filter.editedSettings().levelOn[2] = true;
    f.filter.editedSettings().isLogMidtone = true;
    CqvParameterSet colour;
    f.filter.getParameter(colour);

    QSignalSpy updates(f.panel, &CqvFilterInterfaceBase::signalUpdate);
    f.panel->slotColorModeChanged(EqvColorMode_Gray, 16, false);
    EXPECT_EQ(f.filter.getColorMode(), EqvColorMode_Gray);
    EXPECT_FLOAT_EQ(f.channel(0).contrast, 0.4f) << "the grey settings waited in channel 3";
    EXPECT_FLOAT_EQ(f.channel(1).contrast, 0.1f);
    EXPECT_FALSE(f.filter.editedSettings().levelOn[0]) << "the grey mode's own level flags";
    EXPECT_EQ(updates.count(), 1);
    f.channel(0).shadow = 0.25f; // a grey edit
    CqvParameterSet grey;
    f.filter.getParameter(grey);

    f.panel->slotColorModeChanged(EqvColorMode_RGB, 16, false);
    CqvParameterSet back;
    f.filter.getParameter(back);
    CqvParameterSet was, is;
    EXPECT_FALSE(back.getDifferences(colour, is, was) && [&] {
        for (const auto& e : is)
            if (e.first.toStdString() != "ShadowAlpha") return true;
        return false;
    }()) << "only the grey edit, now in channel 3, differs";
    EXPECT_FLOAT_EQ(f.channel(3).shadow, 0.25f);

    f.panel->slotColorModeChanged(EqvColorMode_Gray, 16, false);
    CqvParameterSet greyAgain;
    f.filter.getParameter(greyAgain);
    EXPECT_EQ(greyAgain, grey);
}

// A frame in the RIR mode stores its colour mode and empties the histograms but turns nothing.
TEST(FilterInterfaceGradation, RirColourModeChangeRotatesNothing)
{
    PanelFixture f;
    f.channel(0).contrast = 0.3f;
    f.filter.editedSettings().levelOn[1] = true;
    ASSERT_TRUE(f.filter.computeHistograms(EqvColorMode_RGB, nullptr, nullptr, false) == false);
    f.panel->slotColorModeChanged(EqvColorMode_Gray, 0, true);
    EXPECT_EQ(f.filter.getColorMode(), EqvColorMode_Gray);
    EXPECT_FLOAT_EQ(f.channel(0).contrast, 0.3f);
    EXPECT_TRUE(f.filter.editedSettings().levelOn[1]);
    EXPECT_TRUE(f.filter.getInputHistogram(0).size() == 0);
}

// Leaving bit depth 1 zeroes every brightness; the expert button follows bit depth 1.
TEST(FilterInterfaceGradation, BitDepthOneKeepsOnlyBrightness)
{
    PanelFixture f;
    auto* expert = f.child<QPushButton>("grad_exp_PBN");
    QSignalSpy hide(f.panel, &CqvFilterInterfaceGradation::signalHideSliders);
    QSignalSpy picSet(f.panel, &CqvFilterInterfaceGradation::signalPicSetActive);
    f.panel->slotColorModeChanged(EqvColorMode(0), 1, false);
    EXPECT_TRUE(expert->isChecked());
    ASSERT_FALSE(hide.isEmpty());
    EXPECT_TRUE(hide.last()[0].toBool());
    EXPECT_FALSE(picSet.last()[0].toBool());
    EXPECT_FALSE(f.child<QLineEdit>("grad_cont_LED")->isVisible());
    EXPECT_TRUE(f.child<QLineEdit>("grad_expert_bright_LED")->isVisible());
    for (int c = 0; c < 4; ++c) f.channel(c).brightness = 0.2f;
    f.panel->slotColorModeChanged(EqvColorMode(0), 16, false);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(f.channel(c).brightness, 0.0f) << c;
    EXPECT_FALSE(expert->isChecked());
    EXPECT_TRUE(f.child<QLineEdit>("grad_cont_LED")->isVisible());
    f.channel(0).brightness = 0.2f;
    f.panel->slotColorModeChanged(EqvColorMode(0), 8, false);
    EXPECT_FLOAT_EQ(f.channel(0).brightness, 0.2f) << "only leaving depth 1 zeroes";
}

// Alt held over the program shows the output histogram, the release the input again; a second
// press without a release publishes nothing. Only a panel that allows interaction listens.
TEST(FilterInterfaceGradation, AltShowsTheOutputHistogram)
{
    PanelFixture f;
    QSignalSpy histograms(f.panel, &CqvFilterInterfaceGradation::signalHistogramChanged);
    auto& handler = CqvMainEventFilterHandler::instance();
    const auto alt = [&](bool press) {
        QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Alt,
            press ? Qt::AltModifier : Qt::NoModifier);
        handler.handleKeyEvent(&event);
    };
    alt(true);
    EXPECT_FALSE(f.filter.isHistogramShowingOutput()) << "not registered yet";
    alt(false);
    f.panel->slotAllowUserInteraction(true);
    alt(true);
    EXPECT_TRUE(f.filter.isHistogramShowingOutput());
    EXPECT_EQ(histograms.count(), 1);
    f.panel->setShowOutputHistogram(true);
    EXPECT_EQ(histograms.count(), 1);
    alt(false);
    EXPECT_FALSE(f.filter.isHistogramShowingOutput());
    EXPECT_EQ(histograms.count(), 2);
    f.panel->slotAllowUserInteraction(false);
    alt(true);
    EXPECT_FALSE(f.filter.isHistogramShowingOutput());
    alt(false);
}

// A set that holds only "FilterCopyOnly" changes the filter without refreshing anything.
TEST(FilterInterfaceGradation, CopyOnlySetRefreshesNothing)
{
    PanelFixture f;
    QSignalSpy updates(f.panel, &CqvFilterInterfaceBase::signalUpdate);
    QSignalSpy curve(f.panel, &CqvFilterInterfaceGradation::signalUpdateCurveUI);
    CqvParameterSet copyOnly;
    copyOnly.setValue("FilterCopyOnly", 1);
    f.panel->slotSetParams("qvGradation", copyOnly);
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(curve.count(), 0);
    CqvParameterSet contrast;
    contrast.setValue("ContrastRed", "0.25");
    f.panel->slotSetParams("qvGradation", contrast);
    EXPECT_FLOAT_EQ(f.channel(0).contrast, 0.25f);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(curve.count(), 1);
}


// The axis sliders write n / 100 into the selected tone ranges of their channel; the labels and
// the circle show the tone means.
TEST(FilterInterfaceGradation, GlobalSlidersWriteTheSelectedToneRanges)
{
    PanelFixture f(EqvColorMode_RGB, -1);
    f.channel(0).globalShad = 0.3f;
    f.build(2);
    EXPECT_EQ(f.widget->objectName(), "GlobalCorrectionWidget");
    EXPECT_EQ(f.child<QLabel>("glob_cyanRed_LBL")->text(), "10") << "the mean of 0.3, 0 and 0";
    auto* circle = f.child<CqvColorBalanceUI>("glob_colorBalUI_CUI");
    EXPECT_GT(circle->knobX(), 0.0) << "a red cast puts the knob to the right";

    QTest::mouseClick(f.child<QPushButton>("glob_toneShad_PBN"), Qt::LeftButton);
    ASSERT_EQ(f.panel->getToneMode(), 4);
    EXPECT_EQ(f.child<QLabel>("glob_cyanRed_LBL")->text(), "30");
    auto* slider = f.child<CqvSlider>("glob_cyanRed_SLD");
    slider->setFocus();
    QSignalSpy updates(f.panel, &CqvFilterInterfaceBase::signalUpdate);
    for (int i = 0; i < 5; ++i) QTest::keyClick(slider, Qt::Key_PageDown);
    EXPECT_EQ(slider->value(), -20);
    EXPECT_FLOAT_EQ(f.channel(0).globalShad, -0.2f);
    EXPECT_EQ(f.channel(0).globalMid, 0.0f);
    EXPECT_EQ(f.channel(1).globalShad, 0.0f);
    EXPECT_GE(updates.count(), 1);
    EXPECT_LT(circle->knobX(), 0.0) << "the circle follows the slider";

    // The circle writes all three channels of the selected ranges, never the fourth.
    QTest::mouseClick(f.child<QPushButton>("glob_toneHigh_PBN"), Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(f.panel->getToneMode(), 5);
    const QPoint right = circle->pixelOf(0.5, 0.0);
    QTest::mousePress(circle, Qt::LeftButton, Qt::NoModifier, right);
    QTest::mouseRelease(circle, Qt::LeftButton, Qt::NoModifier, right);
    EXPECT_NEAR(f.channel(0).globalShad, 0.5, 0.02);
    EXPECT_NEAR(f.channel(0).globalHigh, 0.5, 0.02);
    EXPECT_NEAR(f.channel(1).globalShad, -0.5, 0.02);
    EXPECT_EQ(f.channel(0).globalMid, 0.0f);
    EXPECT_EQ(f.channel(3).globalShad, 0.0f);
}

// Alt+click on the reset selects all tone ranges and zeroes all four channels of them; the
// global gear stays.
TEST(FilterInterfaceGradation, AltResetZeroesAllToneRanges)
{
    PanelFixture f(EqvColorMode_RGB, -1);
    for (int c = 0; c < 4; ++c) f.channel(c).globalShad = f.channel(c).globalMid = f.channel(c).globalHigh = 0.2f;
    f.filter.editedSettings().globalGear = 0.7f;
    f.build(2);
    QTest::mouseClick(f.child<QPushButton>("glob_toneMid_PBN"), Qt::LeftButton);
    QSignalSpy undo(f.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    QTest::mouseClick(f.child<QPushButton>("glob_reset_PBN"), Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(f.panel->getToneMode(), 7);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(f.channel(c).globalShad, 0.0f) << c;
        EXPECT_EQ(f.channel(c).globalMid, 0.0f) << c;
        EXPECT_EQ(f.channel(c).globalHigh, 0.0f) << c;
    }
    EXPECT_FLOAT_EQ(f.filter.editedSettings().globalGear, 0.7f);
    EXPECT_EQ(undo.count(), 1);
}

// The two built sections side by side, with a curve and a colour cast, for a person to look at.
// Action 5 resets the automatic values of the request's channels only, as one undo step, and
// announces that no mid-point pair is left; a request from another thread runs on the GUI
// thread.
TEST(FilterInterfaceGradation, ResetOfAutomaticsFollowsTheRequestsChannels)
{
    struct Case
    {
        int colorMode;
        int resetChannels;
    };
    for (const Case& k : {Case {1, 1}, Case {3, 3}}) {
        PanelFixture f;
        for (int c = 0; c < 4; ++c) {
            SqvGradationChannel& ch = f.channel(c);
            ch.midtone = ch.contrast = ch.shadow = 0.2f;
            ch.limitBlack = ch.targetBlack = ch.rangeBlack = 0.1f;
            ch.limitWhite = ch.targetWhite = ch.rangeWhite = 0.9f;
            ch.brightness = ch.highlight = 0.3f;
            ch.pipSource[1] = 0.4f;
            ch.pipTarget[1] = 0.5f;
        }
        f.filter.editedSettings().isLogMidtone = true;
        QSignalSpy undo(f.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
        QSignalSpy actions(f.panel, &CqvFilterInterfaceBase::signalRegisterFilterAction);
        QSignalSpy updates(f.panel, &CqvFilterInterfaceBase::signalUpdate);
        auto request = std::make_shared<const SqvFilterActionRequest>(5, k.colorMode);
        std::thread worker([&] { f.panel->slotPerformAction("qvGradation", request); });
        worker.join();
        EXPECT_FLOAT_EQ(f.channel(0).contrast, 0.2f) << "nothing happens off the GUI thread";
        QCoreApplication::processEvents();
        for (int c = 0; c < 4; ++c) {
            const bool reset = c < k.resetChannels;
            const SqvGradationChannel& ch = f.channel(c);
            EXPECT_EQ(ch.midtone, reset ? 0.0f : 0.2f) << k.colorMode << " " << c;
            EXPECT_EQ(ch.limitBlack, reset ? 0.0f : 0.1f) << k.colorMode << " " << c;
            EXPECT_EQ(ch.rangeWhite, reset ? 1.0f : 0.9f) << k.colorMode << " " << c;
            EXPECT_EQ(ch.pipTarget[1], reset ? 0.0f : 0.5f) << k.colorMode << " " << c;
            EXPECT_FLOAT_EQ(ch.brightness, 0.3f);
            EXPECT_FLOAT_EQ(ch.highlight, 0.3f);
        }
        EXPECT_FALSE(f.filter.editedSettings().isLogMidtone);
        EXPECT_EQ(undo.count(), 1);
        EXPECT_EQ(updates.count(), 1);
        // Grey leaves green and blue pairs visible; colour removes every shown pair.
        const bool announced = !actions.isEmpty() && actions.last()[1].toInt() == 8;
        EXPECT_EQ(announced, k.colorMode == 3) << k.colorMode;
        // Again: nothing left to change, no undo step and no new image.
        f.panel->slotPerformAction("qvGradation", request);
        EXPECT_EQ(undo.count(), 1);
        EXPECT_EQ(updates.count(), 1);
        f.panel->slotPerformAction("other", request);
    }
    // The reset takes a request of any kind; a picked pixel does not make it a pipette.
    PanelFixture f;
    f.channel(0).contrast = 0.2f;
    QSignalSpy undo(f.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    QSignalSpy pipette(f.panel, &CqvFilterInterfaceGradation::signalGradManPipChanged);
    f.panel->slotPerformAction(
        "qvGradation", std::make_shared<SqvFilterActionRequestFromPixel>(5, 1, std::array<float, 4> {}, CqvPointD()));
    EXPECT_EQ(f.channel(0).contrast, 0.0f);
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(pipette.count(), 0);
}

// A run's copy of the filter can end on a control thread: its panel must not be destroyed there (a
// widget of the GUI thread), and must not keep pointing at the filter that is gone.
TEST(FilterInterfaceGradation, aFilterEndingOnAnotherThreadHandsItsPanelToTheGuiThread)
{
    auto* filter = new CqvFilterGradation(QStringLiteral("qvGradation"), nullptr);
    QPointer<CqvFilterInterfaceBase> panel = filter->getInterface();
    ASSERT_TRUE(panel);
    std::thread([filter] { delete filter; }).join();
    ASSERT_TRUE(panel) << "destroyed off the GUI thread";
    EXPECT_EQ(panel->getFilter(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panel.isNull());
}

// ---- the histogram section ----

namespace {
// The validator range of a histogram edit as (bottom, top).
std::pair<int, int> rangeOf(PanelFixture& f, const char* name)
{
    const auto* v = f.child<QLineEdit>(name)->findChild<const QIntValidator*>();
    return v ? std::make_pair(v->bottom(), v->top()) : std::make_pair(-1, -1);
}
} // namespace

// The histogram section's form and the validator ranges that keep the black mean 0.1 below
// the white mean, in RGB and in the mirrored CMY view; typed limits move the selected channels.
TEST(FilterInterfaceGradation, HistogramSectionIsBuiltAndBoundsItsEdits)
{
    PanelFixture f(EqvColorMode_RGB, -1);
    for (int c = 0; c < 3; ++c) f.channel(c).limitWhite = 0.8f;
    f.build(1);
    EXPECT_EQ(f.widget->objectName(), "HistogramWidget");
    for (const char* name : {"hist_rgbcmy_PBN", "hist_colorall_PBN", "hist_colorred_PBN", "hist_histoType_CBB",
             "hist_ui_HUI", "hist_limits_DSL", "hist_expert_targets_DSL", "hist_expert_ranges_DSL",
             "hist_expert_grayscale", "hist_expert_ccRmvlActv_CBX", "hist_reset_PBN", "generic_expert_settings_WDG"})
        EXPECT_EQ(f.widget->findChildren<QObject*>(name).size(), 1) << name;
    EXPECT_EQ(rangeOf(f, "hist_limitL_LED"), std::make_pair(0, 179)) << "round(255 x 0.7)";
    EXPECT_EQ(rangeOf(f, "hist_limitR_LED"), std::make_pair(26, 255));
    EXPECT_EQ(f.child<QLineEdit>("hist_limitR_LED")->text(), "204");
    EXPECT_EQ(f.child<QLabel>("hist_limitL_LBL")->text(), "Shadow");

    // The in/out button stays hidden and leads nowhere: Alt alone shows the output histogram.
    auto* inOut = f.child<QPushButton>("hist_isOutHist_PBN");
    EXPECT_TRUE(inOut->isHidden());
    {
        QSignalSpy histograms(f.panel, &CqvFilterInterfaceGradation::signalHistogramChanged);
        inOut->click();
        EXPECT_FALSE(f.filter.isHistogramShowingOutput());
        EXPECT_EQ(histograms.count(), 0);
    }

    for (int c = 0; c < 3; ++c) f.channel(c).limitBlack = 0.2f;
    QTest::mouseClick(f.child<QPushButton>("hist_rgbcmy_PBN"), Qt::LeftButton);
    ASSERT_TRUE(f.panel->isHistCMYMode());
    EXPECT_EQ(rangeOf(f, "hist_limitL_LED"), std::make_pair(0, 70)) << "100 x (1 - 0.3)";
    EXPECT_EQ(f.child<QLabel>("hist_limitL_LBL")->text(), "Highlight");
    EXPECT_EQ(f.child<QLineEdit>("hist_limitL_LED")->text(), "20") << "white 0.8 shown as 1 - v";

    // In CMY the right edit writes the black values: 90 % is a black of 0.1.
    f.typeInto("hist_limitR_LED", "90");
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(f.channel(c).limitBlack, 0.1f, 1e-6) << c;
    EXPECT_FLOAT_EQ(f.channel(3).limitBlack, 0.0f) << "the fourth channel is not selected";
}

// The handles keep each channel's black at least 0.1 below its white, handing what one
// channel cannot take to the others.
TEST(FilterInterfaceGradation, LimitHandlesKeepTheGap)
{
    struct Case
    {
        const char* name;
        bool cmy;
        bool higher;
        float x;
        float white[3];
        float black[3];
        float wantBlack[3];
        float wantWhite[3];
    } cases[] = {
        {"higher handle at 0.05", false, true, 0.05f, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0.1f, 0.1f, 0.1f}},
        {"lower handle cut at 0.4", false, false, 0.6f, {1, 0.5f, 1}, {0, 0, 0}, {0.8f, 0.4f, 0.8f}, {1, 0.5f, 1}},
        // The two cut channels hand their 0.1 each on to the first: four rounds at most, not a loop
        // to the handle's value.
        {"lower handle below 0", false, false, 0.0f, {1, 1, 1}, {0.3f, 0.0f, 0.0f}, {0.1f, 0, 0}, {1, 1, 1}},
        {"CMY lower handle moves white", true, false, 0.25f, {1, 1, 1}, {0, 0, 0}, {0, 0, 0},
            {0.75f, 0.75f, 0.75f}},
        {"CMY higher handle moves black", true, true, 0.7f, {1, 1, 1}, {0, 0, 0}, {0.3f, 0.3f, 0.3f}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        PanelFixture f(EqvColorMode_RGB, 1);
        if (c.cmy) f.panel->slotToggleHistRGBCMY();
        for (int k = 0; k < 3; ++k) {
            f.channel(k).limitWhite = c.white[k];
            f.channel(k).limitBlack = c.black[k];
        }
        QSignalSpy limits(f.panel, &CqvFilterInterfaceGradation::signalShowLimits);
        if (c.higher)
            f.panel->slotLimitSliderHigherInstantEdited(c.x);
        else
            f.panel->slotLimitSliderLowerInstantEdited(c.x);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(f.channel(k).limitBlack, c.wantBlack[k], 1e-5) << c.name << " black " << k;
            EXPECT_NEAR(f.channel(k).limitWhite, c.wantWhite[k], 1e-5) << c.name << " white " << k;
        }
        EXPECT_EQ(limits.count(), 1) << c.name;
        EXPECT_TRUE(f.filter.isChanged()) << c.name;
    }
}

// A typed black or white value moves each selected channel by one amount so that their mean is
// the typed value, past no gap rule; unselected channels stay, and the mean typed again changes
// nothing and asks for no preview.
TEST(FilterInterfaceGradation, TypedLimitsAndRangesShiftTheSelectedChannels)
{
    struct Case
    {
        const char* name;
        int colorMode;
        bool redOnly;
        bool cmy;
        bool ranges;
        bool right;
        int typed;
        float before[4];
        float after[4];
    } cases[] = {
        {"limit black, all colours", EqvColorMode_RGB, false, false, false, false, 51, {0, 0.1f, 0.2f, 0.05f},
            {0.1f, 0.2f, 0.3f, 0.05f}},
        {"range white, red alone", EqvColorMode_RGB, true, false, true, true, 204, {0.9f, 0.9f, 0.9f, 0.9f},
            {0.8f, 0.9f, 0.9f, 0.9f}},
        {"grey moves channel 0 only", EqvColorMode_Gray, false, false, false, true, 153, {1, 1, 1, 1},
            {0.6f, 1, 1, 1}},
        {"CMY left edit is the white limit", EqvColorMode_RGB, false, true, false, false, 30, {1, 1, 1, 1},
            {0.7f, 0.7f, 0.7f, 1}},
        {"the mean typed again", EqvColorMode_RGB, false, false, true, false, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        PanelFixture f(c.colorMode, 1);
        if (c.cmy) f.panel->slotToggleHistRGBCMY();
        if (c.redOnly) f.panel->slotToggleHistPlaneModeRed();
        const bool white = c.right != c.cmy;
        using C = SqvGradationChannel;
        float C::*member = c.ranges ? (white ? &C::rangeWhite : &C::rangeBlack)
                                    : (white ? &C::limitWhite : &C::limitBlack);
        for (int k = 0; k < 4; ++k) f.channel(k).*member = c.before[k];
        QSignalSpy updates(f.panel, &CqvFilterInterfaceBase::signalUpdate);
        using P = CqvFilterInterfaceGradation;
        void (P::*edit)(int) = c.ranges
            ? (c.right ? &P::slotRangeTxtEditRightEdited : &P::slotRangeTxtEditLeftEdited)
            : (c.right ? &P::slotLimitTxtEditRightEdited : &P::slotLimitTxtEditLeftEdited);
        (f.panel->*edit)(c.typed);
        bool moved = false;
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(f.channel(k).*member, c.after[k], 1e-5) << c.name << " channel " << k;
            moved = moved || c.after[k] != c.before[k];
        }
        EXPECT_EQ(updates.count(), moved ? 1 : 0) << c.name;
    }
}

// Targets pull the ranges wide, ranges push the targets in.
TEST(FilterInterfaceGradation, TargetsAndRangesHoldEachOther)
{
    PanelFixture f(EqvColorMode_RGB, 1);
    for (int k = 0; k < 3; ++k) f.channel(k).rangeBlack = 0.2f, f.channel(k).targetBlack = 0.3f;
    f.panel->slotTargetSliderLowerInstantEdited(0.1f);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(f.channel(k).targetBlack, 0.1f, 1e-6) << k;
        EXPECT_NEAR(f.channel(k).rangeBlack, 0.1f, 1e-6) << "range lowered to the target " << k;
    }
    f.panel->slotRangeSliderLowerInstantEdited(0.25f);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(f.channel(k).rangeBlack, 0.25f, 1e-6) << k;
        EXPECT_NEAR(f.channel(k).targetBlack, 0.25f, 1e-6) << "target raised to the range " << k;
    }
    EXPECT_EQ(f.child<QLineEdit>("hist_expert_targetL_LED")->text(), "64");
}

// Any manual black or white limit ends the automatic colour-cast removal and unticks its box;
// the middle handle does not.
TEST(FilterInterfaceGradation, ManualLimitEndsColourCastRemoval)
{
    const std::function<void(PanelFixture&)> edits[] = {
        [](PanelFixture& f) { f.panel->slotLimitSliderLowerInstantEdited(0.2f); },
        [](PanelFixture& f) { f.panel->slotLimitSliderHigherInstantEdited(0.7f); },
        [](PanelFixture& f) { f.typeInto("hist_limitL_LED", "30"); },
        [](PanelFixture& f) { f.panel->slotSetLimitWhite(1, 0.6); },
    };
    int i = 0;
    for (const auto& edit : edits) {
        PanelFixture f(EqvColorMode_RGB, 1);
        f.child<QPushButton>("hist_exp_PBN")->setChecked(true);
        auto* box = f.child<QCheckBox>("hist_expert_ccRmvlActv_CBX");
        QSignalSpy actions(f.panel, &CqvFilterInterfaceBase::signalRegisterFilterAction);
        box->click();
        ASSERT_TRUE(f.filter.isColorCastRemovalActive());
        ASSERT_EQ(actions.count(), 1) << "ticking asks for the automatic adjustment";
        EXPECT_EQ(actions.at(0).at(1).toInt(), 3);
        f.panel->slotLimitSliderMiddleInstantEdited(0.8f);
        EXPECT_TRUE(f.filter.isColorCastRemovalActive()) << "middle handle";
        EXPECT_NE(f.channel(0).midtone, 0.0f);
        edit(f);
        EXPECT_FALSE(f.filter.isColorCastRemovalActive()) << "edit " << i;
        EXPECT_FALSE(box->isChecked()) << "edit " << i;
        ++i;
    }
}

// A new histogram type selects all channels; zeroing with Green selected resets channel 1
// only but always ends colour-cast removal.
TEST(FilterInterfaceGradation, HistogramTypeAndZeroAll)
{
    PanelFixture f(EqvColorMode_RGB, 1);
    QTest::mouseClick(f.child<QPushButton>("hist_colorgreen_PBN"), Qt::LeftButton);
    ASSERT_EQ(f.panel->getHistPlaneMode(), 2);
    EXPECT_TRUE(f.child<QPushButton>("hist_colorgreen_PBN")->isChecked());
    EXPECT_FALSE(f.child<QPushButton>("hist_colorred_PBN")->isChecked());
    for (int k = 0; k < 3; ++k) {
        f.channel(k).limitBlack = 0.2f;
        f.channel(k).targetWhite = 0.9f;
        f.channel(k).rangeBlack = 0.05f;
        f.channel(k).midtone = 0.3f;
    }
    f.filter.setColorCastRemovalActive(true);
    f.filter.setColorCastRemoval(0.4f);
    QTest::mouseClick(f.child<QPushButton>("hist_reset_PBN"), Qt::LeftButton);
    for (int k = 0; k < 3; ++k) {
        const bool reset = k == 1;
        EXPECT_FLOAT_EQ(f.channel(k).limitBlack, reset ? 0.0f : 0.2f) << k;
        EXPECT_FLOAT_EQ(f.channel(k).targetWhite, reset ? 1.0f : 0.9f) << k;
        EXPECT_FLOAT_EQ(f.channel(k).rangeBlack, reset ? 0.0f : 0.05f) << k;
        EXPECT_FLOAT_EQ(f.channel(k).midtone, reset ? 0.0f : 0.3f) << k;
    }
    EXPECT_FALSE(f.filter.isColorCastRemovalActive());
    EXPECT_FLOAT_EQ(f.filter.colorCastRemoval(), CqvFilterOptions::instance().getAutoColorCastRemoval());

    auto* types = f.child<QComboBox>("hist_histoType_CBB");
    QSignalSpy typeChanged(f.panel, &CqvFilterInterfaceGradation::signalHistoTypeChanged);
    QSignalSpy planes(f.panel, &CqvFilterInterfaceGradation::signalHistPlaneModeChanged);
    types->setFocus();
    QTest::keyClick(types, Qt::Key_Up);
    EXPECT_EQ(f.panel->getHistoType(), 1);
    EXPECT_EQ(f.panel->getHistPlaneMode(), 7);
    EXPECT_EQ(typeChanged.count(), 1);
    EXPECT_EQ(planes.count(), 1);
}

// A grey image has no channels to choose or to lay over each other; the RGB/CMY switch belongs
// to the expert area, which every new section opens closed.
TEST(FilterInterfaceGradation, HistogramChannelControlsFollowTheImageAndTheExpertArea)
{
    const struct
    {
        int colorMode;
        bool channels;
    } cases[] = {{EqvColorMode_RGB, true}, {EqvColorMode_Gray, false}};
    for (const auto& c : cases) {
        PanelFixture f(c.colorMode, 1);
        const auto visible = [&](const char* name) { return f.child<QWidget>(name)->isVisible(); };
        for (const char* name : {"hist_colorall_PBN", "hist_colorred_PBN", "hist_colorgreen_PBN", "hist_colorblue_PBN",
                 "hist_histoType_CBB"})
            EXPECT_EQ(visible(name), c.channels) << name << " colour mode " << c.colorMode;
        EXPECT_FALSE(visible("hist_rgbcmy_PBN"));
        f.child<QPushButton>("hist_exp_PBN")->setChecked(true);
        EXPECT_EQ(visible("hist_rgbcmy_PBN"), c.channels) << "colour mode " << c.colorMode;
        f.build(1);
        EXPECT_FALSE(f.child<QPushButton>("hist_exp_PBN")->isChecked());
        EXPECT_FALSE(visible("hist_rgbcmy_PBN")) << "the new section's expert area is closed";
        EXPECT_FALSE(visible("hist_grayScalesText_expert_L"));
    }
    // The image turning grey hides the channel buttons of the open section, and turning back
    // to colour shows them again; closing the expert area hides its switch.
    PanelFixture f(EqvColorMode_RGB, 1);
    f.panel->slotColorModeChanged(EqvColorMode_Gray, 8, false);
    EXPECT_FALSE(f.child<QWidget>("hist_colorred_PBN")->isVisible());
    EXPECT_FALSE(f.child<QWidget>("hist_histoType_CBB")->isVisible());
    f.panel->slotColorModeChanged(EqvColorMode_RGB, 16, false);
    EXPECT_TRUE(f.child<QWidget>("hist_colorred_PBN")->isVisible());
    EXPECT_TRUE(f.child<QWidget>("hist_histoType_CBB")->isVisible());
    f.child<QPushButton>("hist_exp_PBN")->setChecked(true);
    EXPECT_TRUE(f.child<QWidget>("hist_rgbcmy_PBN")->isVisible());
    f.child<QPushButton>("hist_exp_PBN")->setChecked(false);
    EXPECT_FALSE(f.child<QWidget>("hist_rgbcmy_PBN")->isVisible());
}

// The grey bar under the target slider runs from black at its left end in RGB and from white
// in the mirrored CMY view.
TEST(FilterInterfaceGradation, GreyScaleBarFollowsTheView)
{
    PanelFixture f(EqvColorMode_RGB, 1);
    f.child<QPushButton>("hist_exp_PBN")->setChecked(true);
    QCoreApplication::processEvents();
    QWidget* bar = f.child<QWidget>("hist_expert_grayscale");
    const auto ends = [&] {
        bar->resize(200, 12);
        const QImage image = bar->grab().toImage();
        const int y = image.height() / 2;
        return std::make_pair(qGray(image.pixel(2, y)), qGray(image.pixel(image.width() - 3, y)));
    };
    auto rgb = ends();
    EXPECT_LT(rgb.first, 20);
    EXPECT_GT(rgb.second, 235);
    f.panel->slotToggleHistRGBCMY();
    auto cmy = ends();
    EXPECT_GT(cmy.first, 235);
    EXPECT_LT(cmy.second, 20);
}

// A mouse drag of the white limit handle moves the three colour channels' white limits
// together, as one undo step holding only limit keys, and asks for a new preview at the end.
TEST(FilterInterfaceGradation, LimitHandleDragIsOneUndoStep)
{
    PanelFixture f(EqvColorMode_RGB, 1);
    auto* slider = f.child<CqvTripleSlider>("hist_limits_DSL");
    QSignalSpy started(slider, &CqvTripleSlider::signalEditStarted);
    QSignalSpy undo(f.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    QSignalSpy updates(f.panel, &CqvFilterInterfaceBase::signalUpdate);
    const int y = slider->height() / 2;
    // The white handle sits at the right end; the first press from the right that takes it.
    for (int x = slider->width() - 1; x > slider->width() / 2 && started.isEmpty(); --x) {
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        if (started.isEmpty()) QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
    ASSERT_EQ(started.count(), 1);
    const QPoint end(slider->width() / 2, y);
    QMouseEvent move(QEvent::MouseMove, end, slider->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &move);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, end);
    EXPECT_LT(f.channel(0).limitWhite, 0.7f);
    EXPECT_FLOAT_EQ(f.channel(1).limitWhite, f.channel(0).limitWhite);
    EXPECT_FLOAT_EQ(f.channel(2).limitWhite, f.channel(0).limitWhite);
    EXPECT_FLOAT_EQ(f.channel(3).limitWhite, 1.0f);
    EXPECT_GE(updates.count(), 1);
    ASSERT_EQ(undo.count(), 1);
    CqvParameterSet b, a;
    ASSERT_TRUE(undo[0][1].value<CqvParameterSet>().getDifferences(undo[0][2].value<CqvParameterSet>(), b, a));
    for (const auto& entry : b) EXPECT_TRUE(entry.first.toQString().startsWith("LimitWhite")) << entry.first.toStdString();
}

namespace {
// An 8-bit RGB picture of one row whose channel c holds `counts[c]` (value -> pixels); every
// channel must count the same pixels.
SqvFilterActionRequestCPtr pictureRequest(
    int action, int colorMode, const std::vector<std::map<int, int>>& counts, EqvColorMode bitmapMode = EqvColorMode_RGB)
{
    int width = 0;
    for (const auto& [value, n] : counts[0]) width += n;
    CqvBitmapBase* bitmap = nullptr;
    if (bitmapMode == EqvColorMode_Gray) {
        auto grey = NqvTestBitmaps::makeBitmap<G8>(width, 1, EqvColorMode_Gray);
        int x = 0;
        for (const auto& [value, n] : counts[0])
            for (int i = 0; i < n; ++i) NqvTestBitmaps::pixel(*grey, x++, 0) = NqvTestBitmaps::pixelOf<G8>({double(value)});
        bitmap = grey.release();
    } else {
        auto rgb = NqvTestBitmaps::makeBitmap<RGBA8>(width, 1, bitmapMode);
        for (size_t c = 0; c < counts.size(); ++c) {
            int x = 0;
            for (const auto& [value, n] : counts[c])
                for (int i = 0; i < n; ++i) NqvTestBitmaps::pixel(*rgb, x++, 0)[int(c)] = static_cast<unsigned char>(value);
        }
        bitmap = rgb.release();
    }
    const CqvPolygonD whole(std::vector<CqvPointD> {{0, 0}, {double(width), 0}, {double(width), 1}, {0, 1}});
    auto request = std::make_shared<SqvFilterActionRequestFromBitmap>(action, CqvBitmapBaseSPtr(bitmap), whole);
    request->colorMode = colorMode;
    return request;
}

SqvFilterActionRequestCPtr pickRequest(int action, std::array<float, 4> colour, CqvPointD position = {1.0, 2.0})
{
    return std::make_shared<SqvFilterActionRequestFromPixel>(action, EqvColorMode_RGB, colour, position);
}

// One panel with spies on what the actions report.
struct ActionFixture : PanelFixture
{
    QSignalSpy undo {panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter};
    QSignalSpy updates {panel, &CqvFilterInterfaceBase::signalUpdate};
    QSignalSpy pipette {panel, &CqvFilterInterfaceGradation::signalGradManPipChanged};
    QSignalSpy registered {panel, &CqvFilterInterfaceBase::signalRegisterFilterAction};
    ActionFixture() : PanelFixture(EqvColorMode_RGB, 1) { }
    void perform(const SqvFilterActionRequestCPtr& request) { panel->slotPerformAction("qvGradation", request); }
    void expectUnchanged(const char* name, int pipetteSignals = 1)
    {
        EXPECT_EQ(undo.count(), 0) << name;
        EXPECT_EQ(updates.count(), 0) << name;
        EXPECT_EQ(pipette.count(), pipetteSignals) << name << ": the pick starts, nothing ends it";
    }
    int pairsInUse()
    {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += channel(0).pipSource[i] != 0.0f && channel(0).pipTarget[i] != 0.0f;
        return n;
    }
};

std::map<int, int> flat(int from, int to, int each)
{
    std::map<int, int> m;
    for (int v = from; v <= to; ++v) m[v] = each;
    return m;
}
} // namespace

// Auto levels (action 1) on a 16-bit picture spanning 0.1 to 0.9; the same automatics asked of a
// run on a control thread while the panel exists: the run uses them, the panel shows them after
// one queued refresh and records one undo step.
TEST(FilterInterfaceGradation, AutoLevelsFromAnActionAndFromARun)
{
    CqvAutomaticsOptionsScope scope(0.0f, 0.0f);
    const CqvFilterOptions& o = CqvFilterOptions::instance();
    const auto picture = [] { return spanningTenthToNineTenths(300, 200); };
    ActionFixture f;
    const CqvPolygonD whole(std::vector<CqvPointD> {{0, 0}, {300, 0}, {300, 200}, {0, 200}});
    auto request = std::make_shared<SqvFilterActionRequestFromBitmap>(1, CqvBitmapBaseSPtr(picture().release()), whole);
    request->colorMode = EqvColorMode_RGB;
    QSignalSpy castShown(f.panel, &CqvFilterInterfaceGradation::signalShowColorCastRemovalIsActive);
    f.perform(request);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(f.channel(c).limitBlack, 0.1, 1.0 / 65535) << c;
        EXPECT_NEAR(f.channel(c).limitWhite, 0.9, 1.0 / 65535) << c;
        EXPECT_EQ(f.channel(c).targetBlack, o.getAutoTargetBlack()) << c;
        EXPECT_EQ(f.channel(c).targetWhite, o.getAutoTargetWhite()) << c;
        EXPECT_EQ(f.channel(c).rangeBlack, o.getAutoRangeBlack()) << c;
        EXPECT_EQ(f.channel(c).rangeWhite, o.getAutoRangeWhite()) << c;
    }
    EXPECT_EQ(f.child<QLineEdit>("hist_limitL_LED")->text(), "26");
    EXPECT_EQ(f.undo.count(), 1);
    EXPECT_EQ(f.updates.count(), 1);
    EXPECT_TRUE(f.filter.isColorCastRemovalActive());
    ASSERT_FALSE(castShown.isEmpty()) << "colour-cast removal switched on";
    EXPECT_TRUE(castShown.last()[0].toBool());

    ActionFixture g;
    CqvParameterSet set;
    set.setValue("IsImageAutomaticsUsed", true);
    set.setValue("PerformedAutoPip", 1);
    set.setValue("IsHistActive", true);
    g.filter.setParameter(set);
    auto copy = picture();
    std::thread run([&] {
        std::vector<CqvBitmapBase*> in {copy.get()};
        std::vector<CqvBitmapBase*> out {copy.get()};
        g.filter.setupForRun(in) && g.filter.executePre(in, out) && g.filter.executeMain(in, out)
            && g.filter.executePost(in, out);
        g.filter.afterRun();
    });
    run.join();
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(g.channel(c).limitBlack, f.channel(c).limitBlack) << c;
        EXPECT_EQ(g.channel(c).limitWhite, f.channel(c).limitWhite) << c;
    }
    EXPECT_EQ(NqvTestBitmaps::pixel(*copy, 0, 0)[0], static_cast<unsigned short>(0.02 * 65535 + 0.5))
        << "the darkest red of the picture met the target black in that run";
    EXPECT_EQ(g.undo.count(), 0) << "the panel is told on its own thread";
    EXPECT_NE(g.child<QLineEdit>("hist_limitL_LED")->text(), "26");
    QCoreApplication::processEvents();
    EXPECT_EQ(g.child<QLineEdit>("hist_limitL_LED")->text(), "26");
    ASSERT_EQ(g.undo.count(), 1);
    const CqvParameterSet before = g.undo[0][1].value<CqvParameterSet>();
    const CqvParameterSet after = g.undo[0][2].value<CqvParameterSet>();
    float was = -1.0f, is = -1.0f;
    ASSERT_TRUE(before.contains("LimitBlackRed") && after.contains("LimitBlackRed"));
    before.getValue("LimitBlackRed", was);
    after.getValue("LimitBlackRed", is);
    EXPECT_EQ(was, 0.0f);
    EXPECT_EQ(is, g.channel(0).limitBlack);
    EXPECT_FALSE(after.contains("IsImageAutomaticsUsed")) << "a key the panel refuses";
    EXPECT_EQ(g.updates.count(), 0) << "the run has its picture already";
}

// The image actions: picture kind 13, pipettes refused near the other limit or outside the
// ranges, pairs picked again after a black pick, a grey picture counting channel 0 only, the
// colour-cast blend, and requests of the wrong kind.
TEST(FilterInterfaceGradation, ImageActions)
{
    CqvAutomaticsOptionsScope scope(0.0f, 0.0f);
    const CqvFilterOptions& o = CqvFilterOptions::instance();
    {
        SCOPED_TRACE("kind 13");
        ActionFixture f;
        CqvParameterSet set;
        set.setValue("Motive", 13);
        f.filter.setParameter(set);
        std::map<int, int> peaked = flat(50, 149, 10);
        for (int i = 150; i < 200; ++i) peaked[i] = 200 + 16 * (i - 150);
        peaked[200] = 1000;
        for (int i = 201; i <= 210; ++i) peaked[i] = 50;
        f.perform(pictureRequest(2, EqvColorMode_RGB, {peaked, peaked, peaked}));
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(f.channel(c).limitBlack, (50 + 20) / 255.0, 1e-6) << "first bin + 8 % of the levels";
            EXPECT_NEAR(f.channel(c).limitWhite, 149 / 255.0, 1e-6) << "the flat foot below the peak";
            EXPECT_EQ(f.channel(c).midtone, 0.0f);
            EXPECT_FLOAT_EQ(f.channel(c).contrast, -0.5f);
            EXPECT_EQ(f.channel(c).targetBlack, 0.0f);
            EXPECT_EQ(f.channel(c).targetWhite, 1.0f);
        }
        EXPECT_FALSE(f.filter.isColorCastRemovalActive());
        EXPECT_EQ(f.filter.getPerformedAutoPip(), 2);
        EXPECT_EQ(f.undo.count(), 1);
    }
    {
        SCOPED_TRACE("black and white picks near the other limit");
        ActionFixture f;
        for (int c = 0; c < 4; ++c) {
            f.channel(c).limitBlack = 0.3f;
            f.channel(c).limitWhite = 0.5f;
        }
        f.perform(pickRequest(6, {0.495f, 0.2f, 0.2f, 0.0f}));
        f.expectUnchanged("black within 0.01 of the white limit in red");
        f.perform(pickRequest(9, {0.6f, 0.6f, 0.305f, 0.6f}));
        f.expectUnchanged("white within 0.01 of the black limit in blue", 2);
        EXPECT_EQ(f.channel(0).limitBlack, 0.3f);
        EXPECT_EQ(f.channel(2).limitWhite, 0.5f);
        f.perform(pickRequest(6, {0.25f, 0.2f, 0.1f, 0.0f}));
        EXPECT_EQ(f.channel(1).limitBlack, 0.2f);
        EXPECT_EQ(f.channel(1).targetBlack, o.getAutoTargetBlack());
        EXPECT_EQ(f.undo.count(), 1);
        EXPECT_EQ(f.updates.count(), 1);
        ASSERT_EQ(f.pipette.count(), 4);
        EXPECT_FALSE(f.pipette.last()[0].toBool()) << "the accepted pick ends the pipette";
    }
    {
        SCOPED_TRACE("mid points");
        ActionFixture f;
        for (int c = 0; c < 4; ++c) f.channel(c).rangeBlack = 0.45f;
        f.perform(pickRequest(7, {0.455f, 0.455f, 0.455f, 0.5f}));
        f.expectUnchanged("grey destination 0.005 above the black range");
        for (int c = 0; c < 4; ++c) f.channel(c).rangeBlack = 0.0f;
        f.perform(pickRequest(7, {0.3f, 0.5f, 0.4f, 0.5f}, {1.5, 2.5}));
        const float grey = 0.299f * 0.3f + 0.587f * 0.5f + 0.114f * 0.4f;
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(f.channel(c).pipTarget[0], grey, 1e-4) << c;
            EXPECT_EQ(f.channel(c).pipSource[0], (std::array<float, 3> {0.3f, 0.5f, 0.4f})[size_t(c)]) << c;
        }
        EXPECT_TRUE(f.filter.editedSettings().levelOn[3]) << "the pick switches the mid points on";
        EXPECT_EQ(f.filter.midPointPosition(0), QPointF(1.5, 2.5));
        for (float v : {0.2f, 0.6f, 0.7f}) f.perform(pickRequest(7, {v, v, v, v}));
        EXPECT_EQ(f.pairsInUse(), 4);
        EXPECT_EQ(f.undo.count(), 4);
        f.perform(pickRequest(7, {0.8f, 0.8f, 0.8f, 0.8f}));
        EXPECT_EQ(f.undo.count(), 4) << "a fifth pick is dropped";
    }
    {
        SCOPED_TRACE("pairs picked again after a black pick");
        ActionFixture f;
        ActionFixture reference;
        for (ActionFixture* x : {&f, &reference}) {
            x->filter.editedSettings().levelOn[1] = true;
            for (int c = 0; c < 4; ++c) x->channel(c).midtone = 0.4f;
        }
        f.perform(pickRequest(7, {0.05f, 0.05f, 0.05f, 0.05f}, {1, 1}));
        f.perform(pickRequest(7, {0.4f, 0.5f, 0.6f, 0.5f}, {2, 2}));
        ASSERT_EQ(f.pairsInUse(), 2);
        const float oldTarget = f.channel(0).pipTarget[1];
        f.perform(pickRequest(6, {0.1f, 0.1f, 0.1f, 0.0f}));
        reference.perform(pickRequest(6, {0.1f, 0.1f, 0.1f, 0.0f}));
        reference.perform(pickRequest(7, {0.4f, 0.5f, 0.6f, 0.5f}, {2, 2}));
        EXPECT_EQ(f.pairsInUse(), 1) << "the pair below the new black limit is gone";
        EXPECT_EQ(f.channel(0).pipSource[0], 0.4f) << "the other moved up to pair 1";
        EXPECT_EQ(f.filter.midPointPosition(0), QPointF(2, 2));
        for (int c = 0; c < 3; ++c) EXPECT_EQ(f.channel(c).pipTarget[0], reference.channel(c).pipTarget[0]) << c;
        EXPECT_NE(f.channel(0).pipTarget[0], oldTarget) << "picked on the new curve";
    }
    {
        SCOPED_TRACE("a grey picture counts channel 0 only");
        ActionFixture f;
        const std::vector<std::map<int, int>> grey {flat(50, 200, 2)};
        f.perform(pictureRequest(1, EqvColorMode_RGB, grey, EqvColorMode_Gray));
        EXPECT_NEAR(f.channel(0).limitBlack, 50 / 255.0, 1e-6);
        EXPECT_NEAR(f.channel(0).limitWhite, 200 / 255.0, 1e-6);
        for (int c = 1; c < 4; ++c) {
            EXPECT_EQ(f.channel(c).limitBlack, 0.0f) << c;
            EXPECT_EQ(f.channel(c).limitWhite, 1.0f) << c;
        }
        QSignalSpy histograms(f.panel, &CqvFilterInterfaceGradation::signalHistogramChanged);
        f.perform(pictureRequest(10, EqvColorMode_RGB, grey, EqvColorMode_Gray));
        ASSERT_EQ(histograms.count(), 1);
        EXPECT_EQ(f.filter.getInputHistogram(0)[50], 2);
        EXPECT_TRUE(f.filter.getInputHistogram(1).isEmpty());
        EXPECT_EQ(f.updates.count(), 1) << "a histogram changes no value";
    }
    {
        SCOPED_TRACE("colour-cast blend");
        ActionFixture f;
        const auto two = [](int low, int high) { return std::map<int, int> {{low, 5}, {high, 5}}; };
        const auto request = pictureRequest(4, EqvColorMode_RGB, {two(10, 200), two(20, 220), two(30, 240)});
        f.perform(request);
        EXPECT_EQ(f.panel->castBlendChannels(), 0) << "no table without a press";
        f.panel->slotColorCastRemovalSliderPressed();
        ASSERT_EQ(f.registered.count(), 1);
        EXPECT_EQ(f.registered.last()[1].toInt(), 4);
        EXPECT_TRUE(f.panel->isCastBlendPending());
        f.perform(request);
        EXPECT_FALSE(f.panel->isCastBlendPending());
        EXPECT_EQ(f.panel->castBlendChannels(), 3);
        f.panel->slotColorCastRemovalInstantEdited(50);
        EXPECT_NEAR(f.channel(1).limitBlack, 15 / 255.0, 1e-6) << "half way from the common 10 to the own 20";
        EXPECT_NEAR(f.channel(0).limitWhite, 220 / 255.0, 1e-6);
        EXPECT_EQ(f.filter.getPerformedAutoPip(), 3);
        f.panel->slotColorCastRemovalSliderReleased();
        f.panel->slotColorCastRemovalInstantEdited(100);
        EXPECT_NEAR(f.channel(1).limitBlack, 15 / 255.0, 1e-6) << "released: only the strength is stored";
        EXPECT_FLOAT_EQ(f.filter.colorCastRemoval(), 1.0f);
        // Held down before the table is ready: the strength waits, no automatic is recorded.
        f.filter.setPerformedAutoPip(0);
        f.panel->slotColorCastRemovalSliderPressed();
        f.panel->slotColorCastRemovalInstantEdited(30);
        EXPECT_FLOAT_EQ(f.filter.colorCastRemoval(), 0.3f);
        EXPECT_EQ(f.filter.getPerformedAutoPip(), 0);
        EXPECT_NEAR(f.channel(1).limitBlack, 15 / 255.0, 1e-6);
    }
    {
        SCOPED_TRACE("requests of the wrong kind");
        ActionFixture f;
        f.perform(std::make_shared<SqvFilterActionRequestFromPixel>(1, 3, std::array<float, 4> {}, CqvPointD()));
        f.perform(pictureRequest(6, EqvColorMode_RGB, {flat(10, 20, 1)}));
        f.perform(std::make_shared<SqvFilterActionRequest>(2, 3));
        f.expectUnchanged("nothing", 0);
        EXPECT_EQ(f.channel(0).limitBlack, 0.0f);
    }
}

// The mid-point section: pairs shown as they leave the curves, a typed destination reading back
// as typed while a typed source shows as the curve maps it, deleting pair 2 of three, the CMY
// display, and deleting the last pair announcing that none is left.
TEST(FilterInterfaceGradation, MidPointEditsAndPairs)
{
    PanelFixture f(EqvColorMode_RGB, -1);
    f.filter.editedSettings().levelOn[0] = true;
    for (int c = 0; c < 4; ++c) f.channel(c).midtone = 0.3f; // a curve that is not the identity
    const std::array<float, 4> picks[3] = {{0.3f, 0.4f, 0.5f, 0.5f}, {0.4f, 0.5f, 0.6f, 0.5f}, {0.5f, 0.6f, 0.7f, 0.5f}};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(f.filter.pickMidPoint(EqvColorMode_RGB, picks[i], QPointF(i + 1, i + 1)));
    f.build(3);
    EXPECT_EQ(f.widget->objectName(), "MidPipWidget");
    for (const char* name : {"midp_rgbcmy_PBN", "midp_rc_TB", "midp_src1RC_LED", "midp_dst4BY_LED", "midp_del2_PBN",
             "midp_34_HLN", "midp_4_FRM", "one", "four"})
        EXPECT_EQ(f.widget->findChildren<QObject*>(name).size(), 1) << name;
    EXPECT_TRUE(f.child<QWidget>("midp_3_FRM")->isVisible());
    EXPECT_FALSE(f.child<QWidget>("midp_4_FRM")->isVisible()) << "pair 4 is unset";
    EXPECT_FALSE(f.child<QWidget>("midp_34_HLN")->isVisible());
    EXPECT_EQ(rangeOf(f, "midp_src1RC_LED"), std::make_pair(0, 255));
    float shown[4][6];
    f.filter.midPointsAfterCurves(shown);
    EXPECT_EQ(f.child<QLineEdit>("midp_src1RC_LED")->text(), QString::number(int(std::round(shown[0][0] * 255.0))));
    EXPECT_NE(f.child<QLineEdit>("midp_src1RC_LED")->text(), "77") << "0.3 as the curve maps it, not as stored";

    f.typeInto("midp_dst1RC_LED", "100");
    EXPECT_NE(f.channel(0).pipTarget[0], 100.0f / 255.0f) << "stored as the curve's pre-image";
    f.typeInto("midp_src1GM_LED", "100");
    EXPECT_EQ(f.channel(1).pipSource[0], 100.0f / 255.0f) << "a source is stored as typed";
    f.panel->updateFromFilter();
    EXPECT_EQ(f.child<QLineEdit>("midp_dst1RC_LED")->text(), "100");
    EXPECT_NE(f.child<QLineEdit>("midp_src1GM_LED")->text(), "100");

    QSignalSpy undo(f.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    QSignalSpy pipette(f.panel, &CqvFilterInterfaceGradation::signalGradManPipChanged);
    QSignalSpy actions(f.panel, &CqvFilterInterfaceBase::signalRegisterFilterAction);
    const float third[2] = {f.channel(2).pipSource[2], f.channel(2).pipTarget[2]};
    QTest::mouseClick(f.child<QAbstractButton>("midp_del2_PBN"), Qt::LeftButton);
    EXPECT_EQ(f.channel(1).pipSource[0], 100.0f / 255.0f) << "pair 1 stays";
    EXPECT_EQ(f.channel(2).pipSource[1], third[0]) << "the old pair 3 is pair 2";
    EXPECT_EQ(f.channel(2).pipTarget[1], third[1]);
    EXPECT_EQ(f.filter.midPointPosition(1), QPointF(3, 3));
    for (int c = 0; c < 4; ++c)
        for (int i : {2, 3}) EXPECT_TRUE(f.channel(c).pipSource[i] == 0.0f && f.channel(c).pipTarget[i] == 0.0f) << c << i;
    EXPECT_FALSE(f.child<QWidget>("midp_3_FRM")->isVisible());
    EXPECT_EQ(undo.count(), 1);
    ASSERT_EQ(pipette.count(), 2);
    EXPECT_TRUE(pipette[0][0].toBool());
    EXPECT_FALSE(pipette[1][0].toBool());
    EXPECT_TRUE(actions.isEmpty()) << "pairs are left";

    // CMY: the edits show 1 - v in percent and take 0..100.
    const QString red = f.child<QLineEdit>("midp_src1RC_LED")->text();
    QTest::mouseClick(f.child<QAbstractButton>("midp_rgbcmy_PBN"), Qt::LeftButton);
    EXPECT_TRUE(f.panel->isMidpCMYMode());
    EXPECT_EQ(rangeOf(f, "midp_src1RC_LED"), std::make_pair(0, 100));
    f.filter.midPointsAfterCurves(shown);
    EXPECT_EQ(f.child<QLineEdit>("midp_src1RC_LED")->text(), QString::number(int(std::round((1.0 - shown[0][0]) * 100.0))));
    EXPECT_NE(f.child<QLineEdit>("midp_src1RC_LED")->text(), red);

    QTest::mouseClick(f.child<QAbstractButton>("midp_del1_PBN"), Qt::LeftButton);
    EXPECT_TRUE(actions.isEmpty()) << "pair 2 moved up and is still shown";
    QTest::mouseClick(f.child<QAbstractButton>("midp_del1_PBN"), Qt::LeftButton);
    ASSERT_EQ(actions.count(), 1) << "the last pair went";
    EXPECT_EQ(actions[0][1].toInt(), 8);
    EXPECT_FALSE(f.child<QWidget>("midp_1_FRM")->isVisible());
}

namespace {
// Fills a stretch of this thread's stack below the caller's frame with 0x41, as an earlier and
// deeper call leaves it behind: a slot the next call reads without writing it holds 0x41414141.
__attribute__((noinline)) void fillStackBelowTheCaller()
{
    volatile unsigned char area[32768];
    for (auto& byte : area) byte = 0x41;
}
} // namespace

// The 24 fields are fed from a table of signals. In the sanitizer build the compiler's bounds
// checks of that table took the pair and the channel from two stack slots that the path of a
// plain (not virtual) signal never wrote, so whatever an earlier call had left there decided
// whether the program aborted; the values themselves must come out whatever the stack held.
TEST(FilterInterfaceGradation, MidPointValuesReachTheirSignalsWhateverTheStackHeld)
{
    if (!inFreshProcess()) return;
    PanelFixture f(EqvColorMode_RGB, -1);
    f.filter.editedSettings().levelOn[0] = true;
    const std::array<float, 4> picks[2] = {{0.3f, 0.4f, 0.5f, 0.5f}, {0.6f, 0.2f, 0.7f, 0.5f}};
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(f.filter.pickMidPoint(EqvColorMode_RGB, picks[i], QPointF(i + 1, i + 1)));
    float shown[4][6];
    f.filter.midPointsAfterCurves(shown);
    QSignalSpy first(f.panel, &CqvFilterInterfaceGradation::signalShowMidp1SrcRedCyan);
    QSignalSpy second(f.panel, &CqvFilterInterfaceGradation::signalShowMidp2SrcBlueYellow);
    QSignalSpy last(f.panel, &CqvFilterInterfaceGradation::signalShowMidp4DstBlueYellow);
    QSignalSpy pairTwo(f.panel, &CqvFilterInterfaceGradation::signalSetMidp2Visible);
    QSignalSpy pairThree(f.panel, &CqvFilterInterfaceGradation::signalSetMidp3Visible);
    fillStackBelowTheCaller();
    // CMY shows 1 - v in percent.
    f.panel->slotToggleMidpRGBCMY();
    ASSERT_EQ(first.count(), 1);
    EXPECT_EQ(first[0][0].toInt(), int(std::round((1.0 - shown[0][0]) * 100.0)));
    ASSERT_EQ(second.count(), 1);
    EXPECT_EQ(second[0][0].toInt(), int(std::round((1.0 - shown[1][2]) * 100.0)));
    ASSERT_EQ(last.count(), 1);
    EXPECT_EQ(last[0][0].toInt(), 100) << "pair 4 is unset";
    ASSERT_EQ(pairTwo.count(), 1);
    EXPECT_TRUE(pairTwo[0][0].toBool());
    ASSERT_EQ(pairThree.count(), 1);
    EXPECT_FALSE(pairThree[0][0].toBool());
}

// The picture-settings section: midtone and contrast of the curve form with the output
// histogram; the type box goes for grey pictures; the reset buttons and the switch of the
// picture settings reach the sliders.
TEST(FilterInterfaceGradation, PictureSettingsSection)
{
    PanelFixture f(EqvColorMode_RGB, -1);
    for (int c = 0; c < 3; ++c) {
        f.channel(c).contrast = 0.3f;
        f.channel(c).midtone = 0.2f;
    }
    f.build(4);
    for (const char* name : {"grad_hstOut_HUI", "grad_hstOutType_CBB", "grad_reset_mid_PBN", "grad_reset_cont_PBN",
             "grad_picset_help_PBN", "grad_picset_movie_MBN", "grad_cont_SLD", "grad_mid_LED", "grad_midToggle_PBN"})
        EXPECT_EQ(f.widget->findChildren<QObject*>(name).size(), 1) << name;
    EXPECT_TRUE(f.child<QWidget>("grad_cont_SLD")->isVisible());
    EXPECT_TRUE(f.child<QWidget>("grad_hstOut_HUI")->isVisible());
    EXPECT_TRUE(f.child<QWidget>("grad_hstOutType_CBB")->isVisible());
    for (const char* name : {"grad_curveUI_CUI", "grad_curve_val4_LED", "grad_colorred_PBN", "grad_reset_PBN"})
        EXPECT_FALSE(f.child<QWidget>(name)->isVisible()) << name << " does nothing here";
    auto* box = f.child<QComboBox>("grad_hstOutType_CBB");
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentIndex(), f.panel->getHistoType());
    box->setCurrentIndex(0);
    EXPECT_EQ(f.panel->getHistoType(), 0) << "the box sets the panel's type";

    QTest::mouseClick(f.child<QAbstractButton>("grad_reset_cont_PBN"), Qt::LeftButton);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(f.channel(c).contrast, 0.0f) << c;
    EXPECT_FLOAT_EQ(f.channel(0).midtone, 0.2f);
    QTest::mouseClick(f.child<QAbstractButton>("grad_reset_mid_PBN"), Qt::LeftButton);
    EXPECT_EQ(f.channel(0).midtone, 0.0f);

    // A high-dynamic-range picture has no picture settings.
    f.panel->slotColorModeChanged(EqvColorMode_RGB, 16, true);
    EXPECT_FALSE(f.child<QWidget>("grad_cont_SLD")->isEnabled());
    f.panel->slotColorModeChanged(EqvColorMode_RGB, 16, false);
    EXPECT_TRUE(f.child<QWidget>("grad_cont_SLD")->isEnabled());

    // Switching the picture settings off through the frame's filter list disables their controls.
    bool changes = false;
    f.filter.setFilterActive(true, 4, changes);
    EXPECT_TRUE(f.child<QWidget>("grad_cont_SLD")->isEnabled());
    QSignalSpy picSet(f.panel, &CqvFilterInterfaceGradation::signalPicSetActive);
    f.filter.setFilterActive(false, 4, changes);
    ASSERT_EQ(picSet.size(), 1);
    EXPECT_FALSE(picSet.at(0).at(0).toBool());
    EXPECT_FALSE(f.child<QWidget>("grad_cont_SLD")->isEnabled());
    f.filter.setFilterActive(false, 4, changes);
    EXPECT_EQ(picSet.size(), 1) << "no switch, no signal";
    f.filter.setFilterActive(true, 0, changes);
    EXPECT_EQ(picSet.size(), 1) << "only the picture settings' switch";

    PanelFixture grey(EqvColorMode_Gray, 4);
    EXPECT_FALSE(grey.child<QWidget>("grad_hstOutType_CBB")->isVisible());
    EXPECT_FALSE(grey.child<QWidget>("grad_hstOutType_LBL")->isVisible());
}

// The five sections side by side after an automatic adjustment of a picture with a colour cast,
// with a curve, the histogram's markers, the colour-balance knob off centre and two mid-point
// pairs, as a user sees the panel.
TEST(FilterInterfaceGradation, PanelScreenshot)
{
    CqvAutomaticsOptionsScope scope(0.0f, 0.0f);
    CqvFilterGradation filter("qvGradation", nullptr);
    filter.setColorMode(EqvColorMode_RGB);
    auto* panel = qobject_cast<CqvFilterInterfaceGradation*>(filter.getInterface());
    const auto bump = [](int from) {
        std::map<int, int> m;
        for (int i = 0; i < 190; ++i) m[from + i] = 1 + std::min(i, 189 - i);
        return m;
    };
    const std::vector<std::map<int, int>> cast {bump(40), bump(25), bump(10)};
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    for (int level = 0; level < 5; ++level) layout->addWidget(panel->getWidget(level), 0, Qt::AlignTop);
    panel->slotPerformAction("qvGradation", pictureRequest(10, EqvColorMode_RGB, cast));
    panel->slotPerformAction("qvGradation", pictureRequest(1, EqvColorMode_RGB, cast));
    panel->slotPerformAction("qvGradation", pictureRequest(21, EqvColorMode_RGB, {bump(30), bump(30), bump(30)}));
    SqvGradationSettings& s = filter.editedSettings();
    s.levelOn[0] = true;
    s.channels[0].basePtsY[2] = 0.3f;
    s.channels[1].basePtsY[6] = 0.8f;
    s.levelOn[4] = true;
    for (float SqvGradationChannel::*range : {&SqvGradationChannel::globalShad, &SqvGradationChannel::globalMid,
             &SqvGradationChannel::globalHigh}) {
        s.channels[0].*range = 0.45f;
        s.channels[2].*range = -0.3f;
    }
    filter.pickMidPoint(EqvColorMode_RGB, {0.35f, 0.45f, 0.5f, 0.0f}, QPointF(1, 1));
    filter.pickMidPoint(EqvColorMode_RGB, {0.6f, 0.55f, 0.7f, 0.0f}, QPointF(2, 2));
    panel->updateFromFilter();
    row.show();
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens"));
    EXPECT_TRUE(row.grab().save(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens/gradation-panel.png")));
}

// A run that always updates the panel counts the input on its thread; the panel shows the new
// histograms after one queued delivery on its own, in place of a full-size histogram.
TEST(FilterInterfaceGradation, RunHistogramsReachThePanelQueued)
{
    PanelFixture f(EqvColorMode_RGB, 1);
    auto* original = f.child<QPushButton>("originalHistogramData");
    f.panel->slotProcessOriginalHistogram(new CqvRenderHistogram);
    ASSERT_TRUE(f.panel->isOriginalHistogramShown());
    ASSERT_TRUE(original->isHidden());
    CqvParameterSet set;
    set.setValue("FilterAlwaysUpdateInterface", true);
    f.filter.setParameter(set);
    auto bitmap = NqvTestBitmaps::makeBitmap<RGBA8>(5, 4, EqvColorMode_RGB);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) NqvTestBitmaps::pixel(*bitmap, x, y) = NqvTestBitmaps::pixelOf<RGBA8>({10, 20, 30, 0});
    QSignalSpy histograms(f.panel, &CqvFilterInterfaceGradation::signalHistogramChanged);
    std::thread run([&] {
        std::vector<CqvBitmapBase*> in {bitmap.get()};
        std::vector<CqvBitmapBase*> out {bitmap.get()};
        f.filter.setupForRun(in) && f.filter.executePre(in, out) && f.filter.executeMain(in, out);
        f.filter.afterRun();
    });
    run.join();
    EXPECT_EQ(histograms.count(), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(histograms.count(), 1);
    EXPECT_EQ(histograms[0][0].value<CqvArray>()[10], 20);
    EXPECT_EQ(histograms[0][2].value<CqvArray>()[30], 20);
    EXPECT_EQ(histograms[0][4].toDouble(), -1.0) << "the preview's histograms";
    EXPECT_FALSE(f.panel->isOriginalHistogramShown());
    EXPECT_TRUE(original->isVisible());
}

// The histogram section sets up its view and sliders: the N/L toggle shows the view's log mode,
// the view draws its limit and midtone markers (grey lines) and keeps the limits a tenth apart
// while one is dragged, the sliders are in mode 1 and the targets slider draws reversed handles.
TEST(FilterInterfaceGradation, HistogramSectionSetsUpItsViewAndSliders)
{
    PanelFixture f(EqvColorMode_RGB, 1);
    auto* view = f.child<CqvHistogramUI>("hist_ui_HUI");
    ASSERT_NE(view, nullptr);
    auto* logToggle = f.child<CqvQToggle>("hist_viewtype_PBN");
    EXPECT_EQ(logToggle->state(), view->isLogMode());
    // The display toggle names its state: N normal, L logarithmic.
    const QString normal = QStringLiteral("N");
    const QString logarithmic = QStringLiteral("L");
    EXPECT_EQ(logToggle->text(), view->isLogMode() ? logarithmic : normal);
    QSignalSpy logMode(f.panel, &CqvFilterInterfaceGradation::signalHistoLogModeChanged);
    logToggle->click();
    ASSERT_EQ(logMode.size(), 1);
    EXPECT_EQ(logToggle->text(), logMode.last().at(0).toBool() ? logarithmic : normal);
    EXPECT_EQ(view->isLogMode(), logMode.last().at(0).toBool());
    logToggle->click();
    EXPECT_TRUE(f.child<CqvTripleSlider>("hist_limits_DSL")->isModeOne());
    EXPECT_TRUE(f.child<CqvDoubleSlider>("hist_expert_targets_DSL")->isModeOne());
    EXPECT_TRUE(f.child<CqvDoubleSlider>("hist_expert_ranges_DSL")->isModeOne());
    EXPECT_TRUE(f.child<CqvDoubleSlider>("hist_expert_targets_DSL")->hasReversedMarkers());
    EXPECT_FALSE(f.child<CqvDoubleSlider>("hist_expert_ranges_DSL")->hasReversedMarkers());

    view->resize(256, 100);
    CqvArray bins(256);
    for (int i = 0; i < 256; ++i) bins[i] = 100 + i;
    view->slotSetColorMode(EqvColorMode_RGB);
    view->slotSetHistogram(bins, bins, bins, bins, -1.0, 8);
    view->slotSetLimits({0.2f, 0.2f, 0.2f, 0.2f}, {0.8f, 0.8f, 0.8f, 0.8f}, 4);
    const QImage shown = view->grab().toImage();
    int markerPixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) markerPixels += shown.pixel(x, y) == qRgb(87, 87, 87);
    EXPECT_GT(markerPixels, 0) << "the limit markers are drawn";

    // A black marker dragged onto the white one stops a tenth below it (markers are taken in
    // the band view).
    view->slotSetHistoType(EqvHistoTypeBands);
    QSignalSpy black(view, &CqvHistogramUI::signalBlackInstantEdited);
    const int y = view->height() / 2;
    int grab = -1;
    for (int x = 0; x < view->width() && grab < 0; ++x)
        if (view->hitTest(QPoint(x, y)) >= 0 && view->hitTest(QPoint(x, y)) % 3 == 0) grab = x;
    ASSERT_GE(grab, 0) << "the black marker can be taken";
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(grab, y));
    // QTest's own move carries no buttons.
    const QPoint end(view->width() - 1, y);
    QMouseEvent move(QEvent::MouseMove, end, view->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(view->width() - 1, y));
    ASSERT_FALSE(black.isEmpty());
    EXPECT_NEAR(black.last().at(1).toDouble(), 0.7, 1e-3);
}

// Letting go of any handle of the limit, target and range sliders asks for one new preview,
// each through its own final slot.
TEST(FilterInterfaceGradation, HistogramSliderHandlesAskForAPreviewWhenLetGo)
{
    PanelFixture f(EqvColorMode_RGB, 1);
    auto* limits = f.child<CqvTripleSlider>("hist_limits_DSL");
    auto* targets = f.child<CqvDoubleSlider>("hist_expert_targets_DSL");
    auto* ranges = f.child<CqvDoubleSlider>("hist_expert_ranges_DSL");
    ASSERT_TRUE(limits && targets && ranges);
    const struct
    {
        const char* slot;
        std::function<void()> letGo;
    } handles[] = {
        {"slotLimitSliderLowerEdited(float)", [&] { emit limits->signalLowerEdited(0.1f); }},
        {"slotLimitSliderMiddleEdited(float)", [&] { emit limits->signalMiddleEdited(0.5f); }},
        {"slotLimitSliderHigherEdited(float)", [&] { emit limits->signalHigherEdited(0.9f); }},
        {"slotTargetSliderLowerEdited(float)", [&] { emit targets->signalLowerEdited(0.1f); }},
        {"slotTargetSliderHigherEdited(float)", [&] { emit targets->signalHigherEdited(0.9f); }},
        {"slotRangeSliderLowerEdited(float)", [&] { emit ranges->signalLowerEdited(0.1f); }},
        {"slotRangeSliderHigherEdited(float)", [&] { emit ranges->signalHigherEdited(0.9f); }},
    };
    for (const auto& handle : handles) {
        EXPECT_GE(f.panel->metaObject()->indexOfSlot(handle.slot), 0) << handle.slot;
        QSignalSpy update(f.panel, &CqvFilterInterfaceBase::signalUpdate);
        handle.letGo();
        EXPECT_EQ(update.size(), 1) << handle.slot;
    }
}

// Every slider of the histogram section tells a click, so the frame's histogram thumbnail can
// go; black and white markers change sides on the target and range sliders as on the limit
// slider; the colour-cast slider edit settles after 100 ms and brackets one undo step.
TEST(FilterInterfaceGradation, HistogramSlidersReportClicksBrushesAndCastEdits)
{
    PanelFixture f(EqvColorMode_RGB, 1);
    auto* limits = f.child<CqvTripleSlider>("hist_limits_DSL");
    auto* targets = f.child<CqvDoubleSlider>("hist_expert_targets_DSL");
    auto* ranges = f.child<CqvDoubleSlider>("hist_expert_ranges_DSL");
    auto* cast = f.child<CqvSlider>("hist_expert_ccRmvl_SLD");
    ASSERT_TRUE(limits && targets && ranges && cast);
    QSignalSpy thumb(f.panel, &CqvFilterInterfaceBase::signalHistThumbNotNeededAnymore);
    emit limits->signalClicked();
    emit targets->signalClicked();
    emit ranges->signalClicked();
    emit cast->signalClicked();
    EXPECT_EQ(thumb.size(), 4);

    for (CqvDoubleSlider* slider : {targets, ranges}) {
        slider->resize(200, 24);
        f.panel->slotSetMarkerBrushes(false);
        const QImage rgb = slider->grab().toImage();
        f.panel->slotSetMarkerBrushes(true);
        EXPECT_NE(slider->grab().toImage(), rgb) << slider->objectName().toStdString() << ": the markers swap";
    }

    CqvSliderEdit* castEdit = nullptr;
    for (CqvSliderEdit* e : f.widget->findChildren<CqvSliderEdit*>())
        if (e->lineEdit() && e->lineEdit()->objectName() == "hist_expert_ccRmvl_LED") castEdit = e;
    ASSERT_NE(castEdit, nullptr);
    EXPECT_EQ(castEdit->trackingInterval(), 100);
    EXPECT_EQ(castEdit->fixupInterval(), 2000);
    auto* validator = qobject_cast<const QIntValidator*>(castEdit->validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->bottom(), 0);
    EXPECT_EQ(validator->top(), 100);
    QSignalSpy undo(f.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    emit castEdit->signalEditStarted();
    f.panel->slotColorCastRemovalInstantEdited(40);
    emit castEdit->signalEditEnded();
    EXPECT_EQ(undo.size(), 1) << "one drag of the strength is one undo step";
}

// The histogram section's midtone edit, N/L toggle and view marker, the colour-cast row that
// follows its box, and the type boxes of the histogram and picture-settings sections that follow
// each other.
TEST(FilterInterfaceGradation, HistogramMidtoneCastAndTypeWiring)
{
    PanelFixture f(EqvColorMode_RGB, 1);
    f.typeInto("hist_mid_LED", "-15");
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(f.channel(c).midtone, 0.5f) << "-15 on the -30 scale";
    QTest::mouseClick(f.child<QWidget>("hist_midToggle_PBN"), Qt::LeftButton);
    EXPECT_TRUE(f.filter.editedSettings().isLogMidtone);
    auto* view = f.child<CqvHistogramUI>("hist_ui_HUI");
    emit view->signalMidtoneInstantEdited(1, 0.25);
    EXPECT_FLOAT_EQ(f.channel(1).midtone, 0.25f);
    EXPECT_FLOAT_EQ(f.channel(0).midtone, 0.5f) << "the marker moves its own channel";
    emit view->signalMidtoneInstantEdited(7, 0.1);
    for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(f.channel(c).midtone, c == 1 ? 0.25f : c < 3 ? 0.5f : 0.0f) << "no channel 7";

    auto* box = f.child<QCheckBox>("hist_expert_ccRmvlActv_CBX");
    box->setChecked(true);
    EXPECT_TRUE(f.child<QWidget>("hist_expert_ccRmvl_SLD")->isEnabled());
    box->setChecked(false);
    EXPECT_FALSE(f.child<QWidget>("hist_expert_ccRmvl_SLD")->isEnabled());
    EXPECT_FALSE(f.child<QWidget>("hist_expert_ccRmvl_LED")->isEnabled());

    std::unique_ptr<QWidget> pictures(f.panel->getWidget(4));
    auto* histType = f.child<QComboBox>("hist_histoType_CBB");
    auto* outType = pictures->findChild<QComboBox*>("grad_hstOutType_CBB");
    histType->setCurrentIndex(1);
    EXPECT_EQ(f.panel->getHistoType(), 1);
    EXPECT_EQ(outType->currentIndex(), 1);
    outType->setCurrentIndex(0);
    EXPECT_EQ(histType->currentIndex(), 0);
}

// The options' display precision: 16-bit levels widen the histogram edits (44 pixels or what
// five digits need) and show 0.8 as 52428; back at 8 bits they narrow again (30 pixels or what
// three digits need); a destroyed section leaves the panel deaf.
TEST(FilterInterfaceGradation, DisplayPrecisionFollowsTheOptionsWhileTheSectionLives)
{
    CqvFilterOptions& o = CqvFilterOptions::instance();
    const int before = int(o.getDisplayPrecision());
    o.setDisplayPrecision(EqvDisplayPrecision8Bit);
    PanelFixture f(EqvColorMode_RGB, -1);
    for (int c = 0; c < 3; ++c) f.channel(c).limitWhite = 0.8f;
    f.build(1);
    QLineEdit* right = f.child<QLineEdit>("hist_limitR_LED");
    const auto fits = [](const QLineEdit* edit, const char* text) {
        return edit->width() > QFontMetrics(edit->font()).horizontalAdvance(QLatin1String(text));
    };
    const int narrow = right->width();
    const int mid = f.child<QLineEdit>("hist_mid_LED")->width();
    EXPECT_GE(narrow, 30);
    EXPECT_TRUE(fits(right, "888"));
    o.setDisplayPrecision(EqvDisplayPrecisionHigh);
    EXPECT_EQ(f.panel->getDisplayPrecision(), 1);
    EXPECT_GE(right->width(), 44);
    EXPECT_GT(right->width(), narrow);
    EXPECT_TRUE(fits(right, "88888"));
    EXPECT_EQ(f.child<QLineEdit>("hist_expert_ccRmvl_LED")->width(), right->width());
    EXPECT_EQ(f.child<QLineEdit>("hist_mid_LED")->width(), mid) << "the midtone keeps two digits";
    EXPECT_EQ(right->text(), "52428");
    o.setDisplayPrecision(EqvDisplayPrecision8Bit);
    EXPECT_EQ(right->width(), narrow);
    EXPECT_EQ(right->text(), "204");
    f.widget.reset();
    o.setDisplayPrecision(EqvDisplayPrecisionHigh);
    EXPECT_EQ(f.panel->getDisplayPrecision(), 0) << "no section, no connection";
    o.setDisplayPrecision(EqvDisplayPrecision(before));
}

// A help or movie handler holds one key: each section built, in any order, keeps its own guide
// and movie.
TEST(FilterInterfaceGradation, EachSectionKeepsItsOwnGuideAndMovie)
{
    PanelFixture f(EqvColorMode_RGB, -1);
    std::vector<std::unique_ptr<QWidget>> sections;
    for (int level : {1, 2, 4, 0}) sections.emplace_back(f.panel->getWidget(level));
    QStringList guides, movies;
    for (const CqvHelpHandler* h : f.panel->findChildren<CqvHelpHandler*>()) guides << h->helpKey();
    for (const CqvMovieHandler* m : f.panel->findChildren<CqvMovieHandler*>()) movies << m->movieKey();
    for (const char* key : {"GuideHistogram", "GuideGlobCorr", "GuidePictureSettings"})
        EXPECT_TRUE(guides.contains(QLatin1String(key))) << key << " in " << guides.join(' ').toStdString();
    for (const char* key : {"MovieHistogram", "MovieGlobCorr", "MoviePictureSettings"})
        EXPECT_TRUE(movies.contains(QLatin1String(key))) << key << " in " << movies.join(' ').toStdString();
}

// The full-size histogram: each click asks under a new number; an answer under an older number
// or meant for another panel is dropped, the pending one starts the run, and its histogram is
// shown with the grey-level counts while the button hides until a reset after zeroing.
TEST(FilterInterfaceGradation, FullSizeHistogramIsTakenOnlyForThePendingRequest)
{
    PanelFixture f(EqvColorMode_RGB, 1);
    PanelFixture other(EqvColorMode_RGB, 1);
    f.child<QPushButton>("hist_exp_PBN")->setChecked(true);
    auto* button = f.child<QPushButton>("originalHistogramData");
    auto* label = f.child<QLabel>("hist_grayScalesText_expert_L");
    ASSERT_TRUE(button && label);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->toolTip().contains("downscaled image preview"));
    EXPECT_FALSE(label->isVisible()) << "the button is offered";

    CqvFilterOptions& options = CqvFilterOptions::instance();
    qRegisterMetaType<size_t>("size_t");
    QSignalSpy requests(&options, &CqvFilterOptions::signalRequestProcessParams);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(button->toolTip().contains("Please wait"));
    const size_t first = requests.at(0).at(0).value<size_t>();
    f.panel->slotEmitRequestParams();
    ASSERT_EQ(requests.count(), 2);
    const size_t second = requests.at(1).at(0).value<size_t>();
    EXPECT_NE(first, second);
    EXPECT_EQ(f.panel->pendingOriginalHistogramRequest(), second);

    auto process = [](PanelFixture& p) { return p.panel->findChild<CqvProcessOriginalHistogramData*>(); };
    // No panel waits for the earlier answer: the first panel it reaches deletes it (once).
    emit options.signalProcessParamsReady(new SqvProcessParameters, first);
    EXPECT_EQ(process(f), nullptr) << "an answer to the earlier request";
    EXPECT_EQ(process(other), nullptr);
    EXPECT_EQ(f.panel->pendingOriginalHistogramRequest(), second);

    emit options.signalProcessParamsReady(new SqvProcessParameters, second);
    EXPECT_EQ(process(other), nullptr) << "not the other panel's request";
    CqvProcessOriginalHistogramData* run = process(f);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(f.panel->pendingOriginalHistogramRequest(), 0u);

    // Red 10, 20, 20; green 5, 5, 5; blue 1, 2, 3.
    auto rgb = NqvTestBitmaps::makeBitmap<RGBA8>(3, 1, EqvColorMode_RGB);
    const int values[3][3] = {{10, 20, 20}, {5, 5, 5}, {1, 2, 3}};
    for (int x = 0; x < 3; ++x)
        for (int c = 0; c < 3; ++c) NqvTestBitmaps::pixel(*rgb, x, 0)[c] = static_cast<unsigned char>(values[c][x]);
    auto* histogram = new CqvRenderHistogram;
    ASSERT_TRUE(histogram->calculateHistogram({rgb.get()}, nullptr, -1));
    QSignalSpy shown(f.panel, &CqvFilterInterfaceGradation::signalHistogramChanged);
    QPointer<CqvProcessOriginalHistogramData> watched(run);
    emit run->signalOriginalHistogramReady(histogram);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(4).toDouble(), 0.0) << "the full-size histograms";
    EXPECT_EQ(shown.at(0).at(0).value<CqvArray>()[20], 2u);
    EXPECT_EQ(f.filter.getFullHistogram(2)[3], 1u);
    EXPECT_TRUE(f.panel->isOriginalHistogramShown());
    EXPECT_TRUE(button->isHidden());
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QString::fromUtf8("Greyscales: Red: 2 \u2022 Green: 1 \u2022 Blue: 3"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull()) << "the finished run goes";

    emit options.signalResetOrigHistoPBN();
    EXPECT_TRUE(button->isHidden()) << "still shown";
    f.panel->slotZeroAllHistogram();
    emit options.signalResetOrigHistoPBN();
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(label->isVisible());
}

// New preview histograms of a panel with no section open still offer the full-size histogram
// again on the panels that show one.
TEST(FilterInterfaceGradation, APanelWithoutSectionsResetsTheFullSizeButtonOfOthers)
{
    PanelFixture shown(EqvColorMode_RGB, 1);
    PanelFixture hidden(EqvColorMode_RGB, -1);
    auto* button = shown.child<QPushButton>("originalHistogramData");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_FALSE(button->isEnabled()) << "waiting for the full-size histogram";
    hidden.panel->pushHistograms(false, false);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->isVisible());
}

TEST(FilterInterfaceGradation, MidPointIsSetOnlyWithSourceAndDestinationInTheChannels)
{
    PanelFixture f(EqvColorMode_RGB, -1);
    f.channel(1).pipSource[1] = 0.3f;
    f.channel(1).pipTarget[1] = 0.4f;
    f.channel(2).pipSource[2] = 0.5f;
    const struct
    {
        int n, first, last;
        bool set;
    } cases[] = {{2, 0, 2, true}, {2, 1, 9, true}, {2, 0, 0, false}, {2, 2, 1, false}, {3, 0, 3, false},
        {1, 0, 3, false}};
    for (const auto& c : cases)
        EXPECT_EQ(f.panel->isMidPointSet(c.n, c.first, c.last), c.set) << c.n << " " << c.first << ".." << c.last;

    // A pick goes into the first pair not set by that rule: pair 1, then pair 3, whose lone
    // source is taken over; pair 2 stays as it was.
    ASSERT_TRUE(f.filter.pickMidPoint(EqvColorMode_RGB, {0.35f, 0.45f, 0.5f, 0.0f}, QPointF(1, 1)));
    EXPECT_FLOAT_EQ(f.channel(0).pipSource[0], 0.35f);
    ASSERT_TRUE(f.filter.pickMidPoint(EqvColorMode_RGB, {0.6f, 0.55f, 0.7f, 0.0f}, QPointF(2, 2)));
    EXPECT_FLOAT_EQ(f.channel(2).pipSource[2], 0.7f);
    EXPECT_FLOAT_EQ(f.channel(1).pipSource[1], 0.3f);
    EXPECT_FLOAT_EQ(f.channel(1).pipTarget[1], 0.4f);
    EXPECT_TRUE(f.panel->isMidPointSet(1, 0, 2));
    EXPECT_TRUE(f.panel->isMidPointSet(3, 0, 2));
}
