/*
 * Drives the Tonaquist panel through its real widgets, and also checks the histogram rebinning,
 * the dialog that deletes profiles and the progress widget of the loader. The fixture fills the
 * profile list with a few made-up films, sets a filter to one of them and builds the panel's
 * widget. Tests then send keys, mouse events or slot calls and read the outcome from the filter's
 * values, the panel's signals and the undo stack. The panel does not analyse an image by itself:
 * it emits a request, so a test that expects a result has to connect answerAnalyses() first. Curve
 * edits need expert mode and then edit mode, in that order.
 */
#include "Base/qvParameterSet.h"
#include "Base/qvSystem.h"
#include "Filters/qvColorHueSatUI.h"
#include "Filters/qvDialogTonaquistProfileDelete.h"
#include "Filters/qvFilterInterfaceTonaquist.h"
#include "Filters/qvFilterTonaquist.h"
#include "Filters/qvLoadTonaquistProgressWidget.h"
#include "Filters/qvTonaquistHistogram.h"
#include "Filters/qvTonaquistProfile.h"
#include "Filters/qvTonaquistProfileList.h"
#include "Filters/qvTonqCurveUI.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvHistogramUI.h"
#include "Widgets/qvComboBox.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvSliderCodecScale.h"
#include "qvTestBitmaps.h"
#include "qvTonaquistTestProfiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>
#include <QtWidgets/QTabWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>
#include <utility>

using namespace NqvTonaquistTest;

namespace {
QString rendersDir()
{
    const QString dir = QStringLiteral(QV_TEST_DATA_DIR "/../../build/renders/panels-1");
    // The folder has to exist before an image is saved into it, as saving does not create one; an
    // existing folder is left as it is.
    QDir().mkpath(dir);
    return dir;
}

// Nine points per set: a gentle S in red, straight green, a lifted blue.
Set filmSet(int bend)
{
    Set s;
    for (int i = 0; i <= 8; ++i) {
        // The points are pairs of input and output for red, green and blue, in thousandths. At the
        // middle, i = 4, x is 0.5: with a bend of 40 red comes out near 540, green at 500 and blue
        // at 554.
        const double x = i / 8.0;
        const double r = x + bend * 0.001 * std::sin(x * 3.14159265);
        const double b = std::pow(x, 0.85);
        s.push_back({qint16(x * 1000), qint16(r * 1000), qint16(x * 1000), qint16(x * 1000), qint16(x * 1000),
            qint16(b * 1000)});
    }
    // Pins the last point to exactly 1000 in each column, whatever the sine and the cut to whole
    // numbers left there.
    s.back() = {1000, 1000, 1000, 1000, 1000, 1000};
    return s;
}

// Puts a made-up film into the shared profile list without any file. Its three sets differ in the
// red bend alone, and the block is parsed by the real profile class, so the tests run on data of
// the real layout.
void addFilm(const QString& group, const QString& vendor, const QString& brand, const QString& type, int custom = 0)
{
    const QByteArray block = makeBlock({filmSet(40), filmSet(80), filmSet(120)});
    auto profile = std::make_unique<CqvTonaquistProfile>(
        nullptr, 0, block.constData(), quint64(block.size()), EqvTonaquistByteOrder::Host);
    // The keys are set while the pointer still holds the profile; the next call hands ownership to
    // the list.
    profile->setKeys(group, vendor, brand, type);
    profiles().addProfile(group, vendor, brand, type, custom, std::move(profile));
}

// An orange negative: the film base bright orange, the picture a darker mix.
CqvBitmapBaseSPtr orangeNegative()
{
    using NqvTestPixels::RGB16;
    QSharedPointer<CqvBitmapT<RGB16>> bitmap(NqvTestBitmaps::makeBitmap<RGB16>(96, 64, EqvColorMode_RGB).release());
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x) {
            // Grows from 0 at the top left to 158 / 160 at the bottom right. Red therefore falls
            // from 0.85 to about 0.26, green from 0.45 to 0.10 and blue from 0.25 to 0.05: the
            // order red, green, blue holds in each pixel and no channel reaches 0, where a density
            // would have no value.
            const double t = (x + y) / 160.0;
            const auto p = NqvTestBitmaps::pixel(*bitmap, x, y);
            p[0] = quint16(65535 * (0.85 - 0.6 * t));
            p[1] = quint16(65535 * (0.45 - 0.35 * t));
            p[2] = quint16(65535 * (0.25 - 0.2 * t));
        }
    return bitmap.staticCast<CqvBitmapBase>();
}

// Fails the test on every warning Qt prints (an unknown signal or slot among them).
QStringList* gWarnings = nullptr;
// Qt takes a plain function as message handler, so the list is reached through the global pointer.
// While that is null a message is dropped; debug and info messages are dropped in any case.
void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (gWarnings && type != QtDebugMsg && type != QtInfoMsg) gWarnings->append(message);
}

// Gives each test a fresh filter on Kodak Gold 200 with its panel and a shown widget. Tests change
// the state in two ways: through the controls, which runs the panel's slots, or through v(), which
// writes the filter's values directly and leaves it to the test to refresh the panel.
class FilterInterfaceTonaquist : public CqvTonaquistTest
{
protected:
    void SetUp() override
    {
        CqvTonaquistTest::SetUp();
        // The list is small but covers the cascade: two brands under Kodak, two types under Gold,
        // a second vendor, and a film filed under "Other" both for this source and for the source
        // "Other". Tests compare whole box contents, so a film added here changes their expected
        // lists.
        addFilm("EpsonV550", "Kodak", "Gold", "200");
        addFilm("EpsonV550", "Kodak", "Gold", "400");
        addFilm("EpsonV550", "Kodak", "Portra", "160");
        addFilm("EpsonV550", "Fuji", "Superia", "200");
        addFilm("EpsonV550", "Other", "Other", "<Standard>");
        addFilm("Other", "Other", "Other", "<Standard>");
        filter = std::make_unique<CqvFilterTonaquist>("qvTonaquist", nullptr);
        CqvParameterSet set;
        set.setValue("Source", "EpsonV550");
        set.setValue("FilmVendor", "Kodak");
        set.setValue("FilmBrand", "Gold");
        set.setValue("FilmType", "200");
        set.setValue("GammaOut", 1.0f);
        // Both modes that ask for an analysis start switched off, so no request goes out before a
        // test turns one on.
        set.setValue("IsNeutralizeMode", false);
        set.setValue("IsAutoMode", false);
        filter->setParameter(set);
        panel = static_cast<CqvFilterInterfaceTonaquist*>(filter->getInterface());
        QStringList warnings;
        // The pointer is set for the build of the widget alone and cleared again before the local
        // list goes out of scope, so that a later message cannot write to a dead list.
        gWarnings = &warnings;
        const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
        // The argument 0 asks for the full form; 1 gives an empty container. The caller owns the
        // result.
        widget.reset(panel->getWidget(0));
        qInstallMessageHandler(previous);
        gWarnings = nullptr;
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
        // A fixed size keeps the pixel positions used by the mouse tests the same from run to run.
        widget->resize(349, 873);
        widget->show();
    }
    // Takes things down in the reverse order of SetUp: the widget first, while the filter and
    // panel it is connected to still exist, then the filter, then what the base class prepared.
    void TearDown() override
    {
        widget.reset();
        filter.reset();
        CqvTonaquistTest::TearDown();
    }
    template<class T>
    T* child(const char* name) const
    {
        // Looks the control up by its object name, so renaming one in the form breaks the tests
        // and not the build. EXPECT is used because ASSERT cannot stand in a function that returns
        // a value.
        T* w = widget->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Lists the texts as the box holds them, so a separator appears as an empty string.
    QStringList items(const char* box) const
    {
        QStringList list;
        auto* b = child<QComboBox>(box);
        for (int i = 0; i < b->count(); ++i) list << b->itemText(i);
        return list;
    }
    // setChecked emits nothing when the state stays the same. Tests that need the panel to react,
    // whatever the state was before, therefore switch on and then off.
    void setExpert(bool on) { child<QPushButton>("tonq_exp_PBN")->setChecked(on); }
    // Plays the preview: every analysis request is answered with an orange negative.
    int answerAnalyses()
    {
        // The answer is given inside the emission, so by the time a click or key returns, the
        // panel has already applied the result. Call it once per test: a second call would add a
        // second connection and answer each request twice.
        QObject::connect(panel, &CqvFilterInterfaceBase::signalRegisterFilterAction, panel,
            [this](QString id, int code) {
                if (code != 11) return;
                ++mAnswers;
                auto request = std::make_shared<SqvFilterActionRequestFromBitmap>(11, orangeNegative(), CqvPolygonD());
                panel->slotPerformAction(id, request);
            });
        // This is the count at the moment of the call, a copy that does not grow with later
        // answers.
        return mAnswers;
    }
    int mAnswers = 0;
    // A reference into the filter, not a copy: reading shows the current state and writing changes
    // it without a signal, an undo step or a refresh of the controls.
    SqvTonaquistValues& v() { return filter->current(); }

    // Declared before the widget, so the widget would still be destroyed first without TearDown.
    std::unique_ptr<CqvFilterTonaquist> filter;
    CqvFilterInterfaceTonaquist* panel = nullptr;
    std::unique_ptr<QWidget> widget;
};
} // namespace

TEST_F(FilterInterfaceTonaquist, CompactWidgetIsEmptyAndTheFullOneShowsTheFilm)
{
    // The argument 1 gives a bare container, which belongs to the caller.
    std::unique_ptr<QWidget> compact(panel->getWidget(1));
    ASSERT_NE(compact, nullptr);
    EXPECT_TRUE(compact->children().isEmpty());
    EXPECT_EQ(child<QComboBox>("tonq_vendor_CBB")->currentText(), QString("Kodak"));
    EXPECT_EQ(child<QComboBox>("tonq_brand_CBB")->currentText(), QString("Gold"));
    EXPECT_EQ(child<QComboBox>("tonq_type_CBB")->currentText(), QString("200"));
    // The nine points are those filmSet creates, so the editor shows the film chosen in SetUp.
    EXPECT_EQ(child<CqvTonqCurveUI>("tonq_expert_curvUI_CUI")->basePoints().size(), 9u);
    EXPECT_EQ(widget->objectName(), QString("TonaquistWidget"));
    EXPECT_EQ(child<QTabWidget>("tonq_expert_tab_TAB")->currentIndex(), 0);
    EXPECT_FALSE(child<QPushButton>("tonq_expert_colorall_PBN")->isCheckable());
    EXPECT_TRUE(child<QPushButton>("tonq_expert_colorblue_PBN")->isCheckable());
}

TEST_F(FilterInterfaceTonaquist, ExposureAndToleranceMappings)
{
    auto* exposure = child<QLineEdit>("tonq_expos_LED");
    const struct
    {
        const char* typed;
        float curveValue;
    } exposures[] = {{"3", 1.0f}, {"-4", 0.0f}, {"1.5", 0.75f}};
    // The three pairs fit 0.5 + exposure / 6: 1.5 gives 0.75 and 3 gives 1. -4 would fall below 0
    // and has to end at 0. Return is needed to commit the typed text.
    for (const auto& c : exposures) {
        exposure->setFocus();
        exposure->selectAll();
        QTest::keyClicks(exposure, c.typed);
        QTest::keyClick(exposure, Qt::Key_Return);
        EXPECT_FLOAT_EQ(v().curveValue, c.curveValue) << c.typed;
    }
    QSignalSpy shownExposure(panel, &CqvFilterInterfaceTonaquist::signalShowExposure);
    panel->updateFromFilter();
    ASSERT_EQ(shownExposure.count(), 1);
    // The way back: the 0.75 left by the last entry is shown as 1.5 again.
    EXPECT_DOUBLE_EQ(shownExposure.last().at(0).toDouble(), 1.5);

    QSignalSpy converted(panel, &CqvFilterInterfaceTonaquist::signalSetConvertedTolerance);
    QSignalSpy shownTolerance(panel, &CqvFilterInterfaceTonaquist::signalShowTolerance);
    panel->updateFromFilter();
    EXPECT_NEAR(shownTolerance.last().at(0).toDouble(), 16.0, 1e-3);
    EXPECT_EQ(converted.last().at(0).toInt(), 16);
    EXPECT_EQ(child<QLineEdit>("tonq_toler_LED")->text(), QString("16"));
    // Sent straight from the panel to test the rounding to a whole number: a half goes away from
    // zero, so -2.5 gives -3 and not -2.
    emit panel->signalShowTolerance(-2.5);
    EXPECT_EQ(converted.last().at(0).toInt(), -3);
    // A typed percent is a share of the options' maximum, which the options then hold too.
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // The options are one object for the whole process, so the value is kept here and put back
    // after the loop; otherwise the typed tolerances would leak into later tests.
    const double optionsBefore = options.getAutoToleranceHighlight();
    auto* toleranceEdit = child<QLineEdit>("tonq_toler_LED");
    for (const auto& [typed, share] : {std::pair<const char*, double> {"100", 1.0}, {"50", 0.5}}) {
        toleranceEdit->setFocus();
        toleranceEdit->selectAll();
        QTest::keyClicks(toleranceEdit, typed);
        QTest::keyClick(toleranceEdit, Qt::Key_Return);
        EXPECT_FLOAT_EQ(filter->getToleranceValue(), float(CqvFilterOptions::getMaxAutoToleranceHighlight() * share))
            << typed;
        EXPECT_DOUBLE_EQ(options.getAutoToleranceHighlight(), CqvFilterOptions::getMaxAutoToleranceHighlight() * share)
            << typed;
    }
    options.setAutoToleranceHighlight(optionsBefore);

    // The exposure slider's codec: a tenth per step, truncated toward zero.
    auto* codec = child<CqvSlider>("tonq_expos_SLD")->findChild<CqvSliderCodecScale*>();
    ASSERT_NE(codec, nullptr);
    EXPECT_EQ(codec->valueToPosition(1.25), 12);
    EXPECT_EQ(codec->valueToPosition(-1.25), -12);
    // The round trip loses what is finer than a tenth: 1.25 becomes position 12, and 12 reads back
    // as 1.2.
    EXPECT_DOUBLE_EQ(codec->positionToValue(12), 1.2);
}

// With the colour cast removal on, an exposure asks for the analysis as well; the analysis finds
// the same film base, and the new exposure still reaches the chain and the frame.
TEST_F(FilterInterfaceTonaquist, AnExposureWithColourCastRemovalReachesTheChainWhateverTheAnalysisFinds)
{
    // Connected before the click, because switching the cast removal on may already ask for an
    // analysis, and a later connection would miss that request.
    answerAnalyses();
    child<QCheckBox>("tonq_ccr_CBX")->click();
    ASSERT_TRUE(filter->isNeutralizeMode());
    // Taken after the click, so the exposure is measured against the requests made up to here.
    const int answered = mAnswers;
    // Clears the flag that the click may have set, so that it can be true again just because of
    // the exposure.
    filter->setChanged(false);
    QSignalSpy updates(panel, &CqvFilterInterfaceBase::signalUpdate);
    QSignalSpy parameters(panel, &CqvFilterInterfaceBase::signalFilterParameterChanged);
    auto* exposure = child<QLineEdit>("tonq_expos_LED");
    exposure->setFocus();
    exposure->selectAll();
    QTest::keyClicks(exposure, "1.5");
    QTest::keyClick(exposure, Qt::Key_Return);
    EXPECT_FLOAT_EQ(v().curveValue, 0.75f);
    EXPECT_EQ(mAnswers, answered + 1) << "the exposure asks for the analysis";
    EXPECT_TRUE(filter->isChanged()) << "the chain is not run again";
    EXPECT_GE(updates.count(), 1);
    ASSERT_GE(parameters.count(), 1) << "the frame is not told the new exposure";
    float reported = 0.0f;
    // The second argument carries the parameters. Reading the value from there shows that the
    // receiver gets the new exposure and not merely a notice.
    parameters.last().at(1).value<CqvParameterSet>().getValue("CurveValue", reported);
    EXPECT_FLOAT_EQ(reported, 0.75f);
}

TEST_F(FilterInterfaceTonaquist, ASliderDragIsOneUndoStepAndResetIsOne)
{
    QSignalSpy undo(panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    auto* slider = child<CqvSlider>("tonq_expos_SLD");
    // An exposure of 0 sits in the middle of the slider, so a strip eight pixels wide around the
    // centre is taken as the handle.
    const QRect handle(slider->width() / 2 - 4, 0, 8, slider->height());
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle.center());
    for (int dx = 5; dx <= 40; dx += 5) {
        // The move is built by hand so that it reports the left button as held. Eight moves of
        // five pixels follow one press, and together they must make a single step.
        QMouseEvent move(QEvent::MouseMove, handle.center() + QPoint(dx, 0), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, handle.center() + QPoint(40, 0));
    // Leaves time for delayed work after the release, so that a late second undo step would still
    // be counted.
    QTest::qWait(150);
    EXPECT_EQ(undo.count(), 1);
    EXPECT_GT(v().curveValue, 0.5f);

    // The reset's defaults switch the automatic analysis on: the step is recorded once the
    // preview's answer has been applied, and holds both.
    undo.clear();
    answerAnalyses();
    QTest::mouseClick(child<QPushButton>("tonq_reset_PBN"), Qt::LeftButton);
    EXPECT_EQ(undo.count(), 1);
    EXPECT_FLOAT_EQ(v().curveValue, 0.5f);
    // Argument 2 is the state after the step. Comparing its white end with the filter's shows that
    // the step was recorded after the analysis had changed the value, and not before.
    CqvParameterSet after = undo.last().at(2).value<CqvParameterSet>();
    float white = 0.0f;
    after.getValue("OrangeMaskWhiteRed", white);
    EXPECT_FLOAT_EQ(white, v().channel[EqvTonaquistKind_OrangeMaskWhite][0]);
}

TEST_F(FilterInterfaceTonaquist, AutoAsksThePreviewAndItsAnswerChangesTheFilterOnce)
{
    setExpert(true);
    // The checkbox sits on the second tab, and the page has to be in front for the mouse click to
    // reach it.
    child<QTabWidget>("tonq_expert_tab_TAB")->setCurrentIndex(1);
    QSignalSpy undo(panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    QSignalSpy parameters(panel, &CqvFilterInterfaceBase::signalFilterParameterChanged);
    const int answered = answerAnalyses();
    const float before = v().channel[EqvTonaquistKind_OrangeMaskWhite][0];
    QTest::mouseClick(child<QCheckBox>("tonq_expert_auto_CBX"), Qt::LeftButton);
    EXPECT_TRUE(filter->isAutoMode());
    EXPECT_EQ(mAnswers, answered + 1);
    // The orange picture has a film base that differs from the starting value, so an unchanged
    // number would mean that the answer was not applied.
    EXPECT_NE(v().channel[EqvTonaquistKind_OrangeMaskWhite][0], before);
    // The mode and the measured ends change together, yet there is one notice and one undo step.
    EXPECT_EQ(parameters.count(), 1);
    EXPECT_EQ(undo.count(), 1);
}

TEST_F(FilterInterfaceTonaquist, ExpertWidgetsFollowTheExpertButton)
{
    auto* tab = child<QTabWidget>("tonq_expert_tab_TAB");
    setExpert(true);
    // Switching on first makes this a real change, so the panel's reaction to leaving expert mode
    // surely runs.
    setExpert(false);
    EXPECT_FALSE(tab->isVisible());
    EXPECT_FALSE(child<QWidget>("generic_expert_settings_WDG")->isVisible());
    setExpert(true);
    EXPECT_TRUE(tab->isVisible());
    // The checkbox lies on the second page and is hidden while the first one is in front, so the
    // check accepts either case.
    EXPECT_TRUE(child<QCheckBox>("tonq_expert_auto_CBX")->isVisibleTo(widget.get()) || tab->currentIndex() == 0);
    EXPECT_FALSE(child<QCheckBox>("tonq_filmauto_CBX")->isVisible());
}

// ---- curve editing ----

namespace {
// Drags point i of the curve by a pixel offset in one gesture. The start is asked from the editor,
// so it stays right when the widget's size or zoom changes. Screen y grows downwards, so a
// negative offset raises the output.
void dragPoint(CqvTonqCurveUI* curve, int i, const QPoint& by, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    const QPoint start = curve->pixelOfPoint(i);
    QTest::mousePress(curve, Qt::LeftButton, m, start);
    QMouseEvent move(QEvent::MouseMove, start + by, Qt::LeftButton, Qt::LeftButton, m);
    QApplication::sendEvent(curve, &move);
    QTest::mouseRelease(curve, Qt::LeftButton, m, start + by);
}
} // namespace

TEST_F(FilterInterfaceTonaquist, ACurveDragIsOneCommandThatUndoesAndRedoes)
{
    // A spy can record an argument of this pointer type just when the type is known to Qt's
    // meta-type system.
    qRegisterMetaType<QUndoStack*>();
    setExpert(true);
    QSignalSpy started(panel, &CqvFilterInterfaceBase::signalTonaquistCurveEditHasStarted);
    QTest::mouseClick(child<QPushButton>("tonq_expert_edit_PBN"), Qt::LeftButton);
    ASSERT_TRUE(panel->isEditMode());
    EXPECT_EQ(started.count(), 1);
    // Editing works on a copy of the film under this temporary name; the film itself stays in the
    // list under "200".
    EXPECT_EQ(v().type, QString("200 editing..."));
    // The second tab and the film boxes are locked during the edit, so the film cannot be
    // exchanged under the open curve.
    EXPECT_FALSE(child<QTabWidget>("tonq_expert_tab_TAB")->isTabEnabled(1));
    EXPECT_FALSE(child<QComboBox>("tonq_vendor_CBB")->isEnabled());

    auto* curve = child<CqvTonqCurveUI>("tonq_expert_curvUI_CUI");
    const CqvPixelFPairList before = curve->basePoints();
    dragPoint(curve, 4, QPoint(0, -25));
    QUndoStack* stack = panel->undoStack();
    ASSERT_EQ(stack->count(), 1);
    const CqvPixelFPairList after = getProfileBasePoints(*filter);
    EXPECT_FALSE(sameBasePoints(after, before));
    // The profile stores 16-bit values: the editor's points come back to a thousandth.
    const auto near = [](const CqvPixelFPairList& a, const CqvPixelFPairList& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            for (int c = 0; c < 3; ++c)
                if (std::fabs(a[i].first[c] - b[i].first[c]) > 2e-3 || std::fabs(a[i].second[c] - b[i].second[c]) > 2e-3)
                    return false;
        return true;
    };
    EXPECT_TRUE(near(curve->basePoints(), after)) << "the editor shows what the filter holds";

    stack->undo();
    // The editor returns exactly to the old points, because it gets them back as they were. The
    // filter's profile passes through the 16-bit storage, so it is compared with a tolerance of
    // 0.002.
    EXPECT_TRUE(sameBasePoints(curve->basePoints(), before));
    const CqvPixelFPairList undone = getProfileBasePoints(*filter);
    for (size_t i = 0; i < before.size(); ++i)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(undone[i].second[c], before[i].second[c], 2e-3) << i;
    stack->redo();
    EXPECT_TRUE(near(curve->basePoints(), after));
    EXPECT_NEAR(getProfileBasePoints(*filter)[4].second[0], after[4].second[0], 2e-3);

    // A click that only zooms adds no step.
    QTest::mouseClick(curve, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(stack->count(), 1);
}

TEST_F(FilterInterfaceTonaquist, SmoothingActsOnTheSelectedChannelAsOneStep)
{
    setExpert(true);
    QTest::mouseClick(child<QPushButton>("tonq_expert_edit_PBN"), Qt::LeftButton);
    ASSERT_TRUE(panel->isEditMode());
    QTest::mouseClick(child<QPushButton>("tonq_expert_colorgreen_PBN"), Qt::LeftButton);
    EXPECT_EQ(panel->planeMode(), 2);
    // Bend green so that smoothing has work.
    CqvPixelFPairList bent = getProfileBasePoints(*filter);
    // Red gets the same bump as green. Smoothing must flatten the green one and leave the red one
    // alone, which shows that the selected channel is the one that counts.
    bent[4].second[1] += 0.2f;
    bent[4].second[0] += 0.2f;
    QMetaObject::invokeMethod(panel, "slotSetBasePts", Q_ARG(CqvPixelFPairList, bent));
    const CqvPixelFPairList before = getProfileBasePoints(*filter);
    QTest::mouseClick(child<QPushButton>("tonq_expert_smooth_PBN"), Qt::LeftButton);
    const CqvPixelFPairList after = getProfileBasePoints(*filter);
    // The bent points were set through a slot that adds no step, so the single command is the
    // smoothing.
    EXPECT_EQ(panel->undoStack()->count(), 1);
    EXPECT_LT(after[4].second[1], before[4].second[1] - 0.01f);
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].second[0], before[i].second[0], 2e-3) << i;
        EXPECT_NEAR(after[i].second[2], before[i].second[2], 2e-3) << i;
    }
}

TEST_F(FilterInterfaceTonaquist, LeavingExpertModeAbandonsTheEditAndWritesNoFile)
{
    qRegisterMetaType<QUndoStack*>();
    setExpert(true);
    QTest::mouseClick(child<QPushButton>("tonq_expert_edit_PBN"), Qt::LeftButton);
    ASSERT_TRUE(panel->isEditMode());
    QSignalSpy ended(panel, &CqvFilterInterfaceBase::signalTonaquistCurveEditHasEnded);
    // The first five characters of the folder string are cut off to get a path that QDir can use;
    // the other tests do the same.
    const QString custom = NqvSystem::getTonaquistFolder().mid(5) + QStringLiteral("/Custom");
    // The names are compared before and after, because abandoning an edit must neither add nor
    // remove a file.
    const QStringList filesBefore = QDir(custom).entryList(QDir::Files);
    setExpert(false);
    EXPECT_FALSE(panel->isEditMode());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(v().type, QString("200"));
    // The temporary copy has to leave the profile list as well, or it would turn up as a film of
    // its own.
    EXPECT_EQ(profiles().findProfile("EpsonV550", "Kodak", "Gold", "200 editing..."), nullptr);
    EXPECT_EQ(QDir(custom).entryList(QDir::Files), filesBefore);
    EXPECT_TRUE(child<QComboBox>("tonq_vendor_CBB")->isEnabled());
}

TEST_F(FilterInterfaceTonaquist, SavingNeverOverwritesAndProposesOneEdited)
{
    setExpert(true);
    QTest::mouseClick(child<QPushButton>("tonq_expert_edit_PBN"), Qt::LeftButton);
    ASSERT_TRUE(panel->isEditMode());
    // The proposal joins vendor, brand and type, with "edited" in place of the temporary
    // "editing...".
    EXPECT_EQ(panel->proposedFilmName(), QString("Kodak Gold 200 edited"));

    // A file of the proposed name exists: it stays byte-identical, the box says so, editing goes on.
    const QString group = profiles().getProfileGroup("EpsonV550");
    const QString path = getCustomProfilePath(group, "Kodak", "Gold", "200 edited");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a profile, but somebody's file");
    }
    bool boxShown = false;
    // The message box blocks the call that opens it, so its answer has to be arranged beforehand.
    // A timer of 0 fires once the box runs its own event loop.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                // The flag turns true just when both texts match, while the box is accepted in
                // either case, so a changed wording fails the test and does not hang it.
                boxShown = box->text() == QLatin1String("Cannot save Tonaquist profile")
                    && box->informativeText() == QLatin1String("Profile already exists!");
                box->accept();
            }
    });
    QMetaObject::invokeMethod(panel, "slotSaveProfile");
    EXPECT_TRUE(boxShown);
    EXPECT_TRUE(panel->isEditMode());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a profile, but somebody's file"));
    file.close();
    EXPECT_EQ(v().type, QString("200 editing..."));

    // Under a new name through the dialog: saved, listed, edit mode off, one undo step.
    QSignalSpy undo(panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    // Set up before the click for the same reason as with the message box: the input dialog holds
    // the click until it is closed.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QInputDialog*>(w)) {
                dialog->setTextValue(QStringLiteral("Kodak Gold 200 mine"));
                dialog->accept();
            }
    });
    QTest::mouseClick(child<QPushButton>("tonq_expert_saveCurv_PBN"), Qt::LeftButton);
    EXPECT_FALSE(panel->isEditMode());
    // The typed text is split again into vendor, brand and type: "Kodak Gold 200 mine" gives the
    // type "200 mine".
    EXPECT_EQ(v().type, QString("200 mine"));
    EXPECT_TRUE(profiles().isCustomProfile("EpsonV550", "Kodak", "Gold", "200 mine"));
    EXPECT_TRUE(QFile::exists(getCustomProfilePath(group, "Kodak", "Gold", "200 mine")));
    EXPECT_EQ(undo.count(), 1);
    // Both files lie in the folder that later tests use too, and one left behind would make the
    // next save under its name fail.
    QFile::remove(path);
    QFile::remove(getCustomProfilePath(group, "Kodak", "Gold", "200 mine"));
}

TEST_F(FilterInterfaceTonaquist, ProposedNamesKeepOneEditedAndLeaveOtherOut)
{
    addFilm("EpsonV550", "Other", "Other", "Mine edited");
    panel->slotResetBtnClicked();
    CqvParameterSet set;
    set.setValue("FilmVendor", "Other");
    set.setValue("FilmBrand", "Other");
    set.setValue("FilmType", "Mine edited");
    set.setValue("Source", "EpsonV550");
    panel->slotSetParams("qvTonaquist", set);
    setExpert(true);
    QTest::mouseClick(child<QPushButton>("tonq_expert_edit_PBN"), Qt::LeftButton);
    ASSERT_TRUE(panel->isEditMode());
    // The type already ends in "edited", so the word is not added a second time, and a vendor and
    // brand called "Other" are left out of the name.
    EXPECT_EQ(panel->proposedFilmName(), QString("Mine edited"));
    // Ends the edit, so that the temporary film does not stay in the list.
    setExpert(false);
}

// ---- film and source ----

TEST_F(FilterInterfaceTonaquist, TheFilmCascadeListsSortsAndMovesOn)
{
    // The names are sorted, but "Other" comes after a separator and the delete entry is last. The
    // empty string is that separator.
    EXPECT_EQ(items("tonq_vendor_CBB"), QStringList({"Fuji", "Kodak", "", "Other", "<Delete...>"}));
    // QComboBox marks a separator through this role, which tells it apart from an ordinary entry
    // with an empty text.
    EXPECT_EQ(child<QComboBox>("tonq_vendor_CBB")->itemData(2, Qt::AccessibleDescriptionRole).toString(),
        QString("separator"));
    EXPECT_EQ(items("tonq_brand_CBB"), QStringList({"Gold", "Portra"}));
    EXPECT_EQ(items("tonq_type_CBB"), QStringList({"200", "400"}));

    // A new vendor moves brand and type on to its first ones, and the boxes follow.
    QSignalSpy undo(panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    auto* vendors = child<QComboBox>("tonq_vendor_CBB");
    vendors->setCurrentIndex(vendors->findText("Fuji"));
    EXPECT_EQ(v().vendor, QString("Fuji"));
    EXPECT_EQ(v().brand, QString("Superia"));
    EXPECT_EQ(v().type, QString("200"));
    EXPECT_EQ(items("tonq_brand_CBB"), QStringList({"Superia"}));
    // Vendor, brand and type all changed, but the user made one choice, so there is one step to
    // undo.
    EXPECT_EQ(undo.count(), 1);

    // "Other" shows "<Standard>" first.
    vendors->setCurrentIndex(vendors->findText("Other"));
    EXPECT_EQ(items("tonq_type_CBB").first(), QString("<Standard>"));
    EXPECT_EQ(v().type, QString("<Standard>"));
}

TEST_F(FilterInterfaceTonaquist, DeleteIsNeverTheVendorAndASourceWithoutProfilesGivesOther)
{
    auto* vendors = child<QComboBox>("tonq_vendor_CBB");
    // Choosing the delete entry opens a modal dialog within setCurrentIndex, so the timer that
    // closes it has to be started first.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->accept();
    });
    vendors->setCurrentIndex(vendors->findText("<Delete...>"));
    // The entry is a command and not a vendor. The filter keeps its film, and the box jumps back
    // to show it.
    EXPECT_EQ(v().vendor, QString("Kodak"));
    EXPECT_EQ(vendors->currentText(), QString("Kodak"));

    // The filter's source has no profiles: the repair in updateFromFilter falls back to "Other".
    profiles().deleteAllProfiles();
    addFilm("Other", "Other", "Other", "<Standard>");
    // Filling the boxes and repairing the filter are two steps: this one offers what the list now
    // holds, and updateFromFilter then moves the filter's own values to the fallback.
    panel->fillVendorBox();
    EXPECT_EQ(items("tonq_vendor_CBB"), QStringList({"Other", "<Delete...>"}));
    EXPECT_EQ(items("tonq_brand_CBB"), QStringList({"Other"}));
    EXPECT_EQ(items("tonq_type_CBB"), QStringList({"<Standard>"}));
    panel->updateFromFilter();
    EXPECT_EQ(v().vendor, QString("Other"));
    EXPECT_EQ(v().brand, QString("Other"));
    EXPECT_EQ(v().type, QString("<Standard>"));
    EXPECT_EQ(v().source, QString("Other"));
}

TEST_F(FilterInterfaceTonaquist, TheSourceMenuGroupsByTheFirstWord)
{
    profiles().deleteAllProfiles();
    addFilm("NikonLS4000", "Kodak", "Gold", "200");
    addFilm("EpsonV550", "Kodak", "Gold", "200");
    panel->buildSourceMenu();
    QMenu* menu = panel->sourceMenu();
    ASSERT_NE(menu, nullptr);
    QStringList top;
    for (QAction* a : menu->actions()) top << a->text();
    EXPECT_EQ(top, QStringList({"Epson", "Nikon"}));
    QMenu* nikon = menu->actions()[1]->menu();
    ASSERT_NE(nikon, nullptr);
    QAction* ls4000 = nullptr;
    // Searched by the id in the action's data, since the visible text is shortened.
    for (QAction* a : nikon->actions())
        if (a->data().toString() == "NikonLS4000") ls4000 = a;
    ASSERT_NE(ls4000, nullptr);
    // The group already shows the first word, so the entry shows the scanner name from its second
    // word on.
    EXPECT_EQ(ls4000->text(), profiles().getScannerName("NikonLS4000").section(' ', 1));
    for (int i = 1; i < nikon->actions().size(); ++i)
        EXPECT_LT(nikon->actions()[i - 1]->text(), nikon->actions()[i]->text());
    EXPECT_TRUE(menu->actions()[1]->data().toList().contains("NikonLS4000"));

    // Choosing an entry sets the source; opening its submenu makes it the active action.
    QSignalSpy undo(panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    // The signal is sent by hand, which saves opening the menu and running its event loop.
    emit menu->triggered(ls4000);
    EXPECT_EQ(v().source, QString("NikonLS4000"));
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(child<QPushButton>("tonq_source_PBN")->text(), profiles().getScannerName("NikonLS4000"));
    emit nikon->aboutToShow();
    EXPECT_EQ(nikon->activeAction(), ls4000);
    // The group entries carry lists and are no choice.
    emit menu->triggered(menu->actions()[0]);
    // A group entry holds a list of ids and not a single one, so the source must stay as it was.
    EXPECT_EQ(v().source, QString("NikonLS4000"));

    // The id "Other" is a plain action at the end.
    addFilm("Other", "Other", "Other", "<Standard>");
    // The menu object stays the same and is filled anew, which is why the old pointer can still be
    // used. The action pointers taken before the rebuild are not used again.
    panel->buildSourceMenu();
    EXPECT_EQ(menu->actions().last()->text(), QString("Other"));
    EXPECT_EQ(menu->actions().last()->data().toString(), QString("Other"));
    EXPECT_EQ(menu->actions().last()->menu(), nullptr);
}

// ---- colour computations ----

TEST_F(FilterInterfaceTonaquist, ShadAndHighColoursAndTheirSolvers)
{
    for (int c = 0; c < 3; ++c) {
        v().channel[EqvTonaquistKind_OrangeMaskBlack][c] = 0.1f;
        v().channel[EqvTonaquistKind_OrangeMaskWhite][c] = 0.9f;
        v().channel[EqvTonaquistKind_OrangeMaskShad][c] = 0.3f;
        v().channel[EqvTonaquistKind_OrangeMaskHigh][c] = 0.7f;
    }
    // The colours lie along the film's density: 0.3 is halfway from 0.9 to 0.1 in density.
    const double high = std::log(0.9 / 0.7) / std::log(9.0);
    // The position along the density is log(W / x) / log(W / B), 0 at the white end and 1 at the
    // black end. With W = 0.9, B = 0.1 and x = 0.3 this is log 3 / log 9 = 0.5.
    EXPECT_NEAR(panel->shadColour(1), 0.5, 1e-6);
    EXPECT_NEAR(panel->highColour(2), high, 1e-6);
    QSignalSpy left(panel, &CqvFilterInterfaceTonaquist::signalShowLightnessLeft);
    QSignalSpy right(panel, &CqvFilterInterfaceTonaquist::signalShowLightnessRight);
    QSignalSpy leftHueSat(panel, &CqvFilterInterfaceTonaquist::signalShowHueSatLeft);
    panel->showShadHighColours();
    // Low position means close to the clear film base. Left and right are easily swapped here, so
    // the two pads are checked with different numbers, about 0.114 and 0.5.
    EXPECT_NEAR(left.last().at(0).toDouble(), high, 1e-6) << "RGB: the left pad shows the High colour";
    EXPECT_NEAR(right.last().at(0).toDouble(), 0.5, 1e-6);
    // The three channels are equal, so the colour is grey and its saturation is 0.
    EXPECT_EQ(leftHueSat.last().at(1).toDouble(), 0.0);

    panel->setHighColourLightness(panel->highColour(0));
    EXPECT_NEAR(v().channel[EqvTonaquistKind_OrangeMaskWhite][0], 0.9f, 1e-6) << "the same lightness keeps the end";
    EXPECT_TRUE(panel->setHighColourLightness(0.05));
    // The solver keeps the High value 0.7 and the black end 0.1 and moves the white end. Solving
    // log(W / 0.7) / log(W / 0.1) = 0.05 for W gives about 0.7755.
    EXPECT_NEAR(v().channel[EqvTonaquistKind_OrangeMaskWhite][0], std::exp((std::log(0.7) - 0.05 * std::log(0.1)) / 0.95), 1e-5);
    EXPECT_NEAR(panel->highColour(0), 0.05, 1e-5) << "the solved end gives the lightness asked for";
    EXPECT_TRUE(panel->setHighColourLightness(0.5));
    // A lightness of 0.5 would need a white end of 0.49 / 0.1 = 4.9. Ends stop at 1, so the
    // lightness asked for is not reached here.
    EXPECT_FLOAT_EQ(v().channel[EqvTonaquistKind_OrangeMaskWhite][0], 1.0f) << "0.7^2 / 0.1 clamped";

    // A channel whose white end is not above its black end.
    v().channel[EqvTonaquistKind_OrangeMaskWhite][0] = 0.1f;
    // With equal ends log(W / B) is 0 and nothing can be divided by it, so the colours take fixed
    // values, 0 for the shadows and 1 for the highlights.
    EXPECT_EQ(panel->shadColour(0), 0.0);
    EXPECT_EQ(panel->highColour(0), 1.0);
}

TEST_F(FilterInterfaceTonaquist, OrangeMaskEditsSwitchAutoOffAndChannelThreeDoesNothing)
{
    QSignalSpy shown(panel, &CqvFilterInterfaceTonaquist::signalShowLightnessLeft);
    QSignalSpy limits(panel, &CqvFilterInterfaceTonaquist::signalShowOrangeMask);
    QMetaObject::invokeMethod(panel, "slotAutoBtnClicked");
    ASSERT_TRUE(filter->isAutoMode());
    const float white = v().channel[EqvTonaquistKind_OrangeMaskWhite][1];
    // The channels are 0 to 2, so 3 names none of them: no value is stored and the automatic mode
    // stays on.
    QMetaObject::invokeMethod(panel, "slotSetOrangeMaskWhite", Q_ARG(int, 3), Q_ARG(double, 0.2));
    EXPECT_TRUE(filter->isAutoMode());
    EXPECT_EQ(shown.count(), 1) << "the colour pads are refreshed in every case";
    QMetaObject::invokeMethod(panel, "slotSetOrangeMaskWhite", Q_ARG(int, 1), Q_ARG(double, 0.2));
    EXPECT_FALSE(filter->isAutoMode());
    // The slot gets a limit on the display scale and stores a film value: (1 - 0.2)^2.2, about
    // 0.612. Reading the limit back must give 0.2 again.
    EXPECT_FLOAT_EQ(v().channel[EqvTonaquistKind_OrangeMaskWhite][1], std::pow(0.8f, 2.2f));
    EXPECT_NE(v().channel[EqvTonaquistKind_OrangeMaskWhite][1], white);
    panel->showOrangeMask();
    EXPECT_NEAR(limits.last().at(0).value<QVector<float>>()[1], 0.2f, 1e-5) << "black limit = 1 - W^(1/2.2)";
}

// A run measures the film base on the control's thread; the panel shows the measured limits
// and colours afterwards, on its own thread, once its events are handled.
TEST_F(FilterInterfaceTonaquist, TheFilmBaseMeasuredInARunIsShownOnThePanelsThread)
{
    QSignalSpy limits(panel, &CqvFilterInterfaceTonaquist::signalShowOrangeMask);
    QSignalSpy lightness(panel, &CqvFilterInterfaceTonaquist::signalShowLightnessLeft);
    QThread* shownOn = nullptr;
    QObject::connect(panel, &CqvFilterInterfaceTonaquist::signalShowOrangeMask, panel,
        [&] { shownOn = QThread::currentThread(); }, Qt::DirectConnection);
    CqvParameterSet set;
    set.setValue("IsAutoMode", true);
    set.setValue("ForceExpansionDetection", true);
    filter->setParameter(set);
    // Held here for the whole run, because the list passed to the filter carries plain pointers
    // that keep nothing alive.
    const CqvBitmapBaseSPtr negative = orangeNegative();
    std::vector<CqvBitmapBase*> io {negative.data()};
    bool ran = false;
    // Stands in for the control's thread. The flag is written there and read after join(), so the
    // two threads never touch it at the same time.
    std::thread control([&] {
        ran = filter->setupForRun(io) && filter->executePre(io, io);
        filter->afterRun();
    });
    control.join();
    ASSERT_TRUE(ran);
    // The test has not handled events since the run, so a signal recorded by now must have been
    // emitted on the other thread. A spy records on whichever thread emits.
    EXPECT_EQ(limits.count(), 0) << "the control's thread showed the limits itself";
    // Delivers the calls queued for the panel and nothing else, which keeps the counts that follow
    // exact.
    QCoreApplication::sendPostedEvents(panel, QEvent::MetaCall);
    ASSERT_EQ(limits.count(), 1) << "the measured film base never reached the panel";
    EXPECT_EQ(shownOn, QThread::currentThread());
    EXPECT_EQ(lightness.count(), 1) << "the shadow and highlight colours are shown with the limits";
    const QVector<float> black = limits.last().at(0).value<QVector<float>>();
    // The black limit shown is the white end of the negative on the display scale, 1 - W^(1/2.2),
    // since light film becomes dark in the positive.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(black[c], 1.0 - std::pow(v().channel[EqvTonaquistKind_OrangeMaskWhite][c], 1.0 / 2.2), 1e-5) << c;
}

TEST_F(FilterInterfaceTonaquist, PipettePositionsRunFromTheClearToTheDenseEnd)
{
    setExpert(true);
    QTest::mouseClick(child<QPushButton>("tonq_expert_edit_PBN"), Qt::LeftButton);
    ASSERT_TRUE(panel->isEditMode());
    for (int c = 0; c < 3; ++c) {
        v().channel[EqvTonaquistKind_OrangeMaskBlack][c] = 0.1f;
        v().channel[EqvTonaquistKind_OrangeMaskWhite][c] = 0.9f;
    }
    CqvPixelF pixel {};
    pixel[0] = pixel[1] = pixel[2] = 0.9f;
    // The three channels are picked at different places: red at the clear end 0.9, green at the
    // dense end 0.1 and blue between them at 0.5, so one pick tests both ends and the curve
    // between.
    auto request = std::make_shared<SqvFilterActionRequestFromPixel>(12, 3, std::array<float, 4> {0.9f, 0.1f, 0.5f, 0.0f},
        CqvPointD());
    panel->slotPerformAction("qvTonaquist", request);
    std::array<double, 3> s = panel->computePipSource();
    EXPECT_DOUBLE_EQ(s[0], 0.0);
    EXPECT_DOUBLE_EQ(s[1], 1.0);
    // About 0.27, while a linear scale would put 0.5 exactly in the middle.
    EXPECT_NEAR(s[2], std::log(0.9 / 0.5) / std::log(9.0), 1e-6) << "along the density";
    EXPECT_TRUE(child<QWidget>("tonq_expert_huesatC_UI")->isVisible());
    // A second pick clears the pipette.
    panel->slotPerformAction("qvTonaquist", request);
    // The same request toggles: with a pipette set, it removes it, and the colour pad goes with
    // it.
    EXPECT_EQ(panel->computePipSource()[2], 0.0);
    EXPECT_FALSE(child<QWidget>("tonq_expert_huesatC_UI")->isVisible());
    setExpert(false);
    // Outside edit mode a pick changes nothing.
    panel->slotPerformAction("qvTonaquist", request);
    EXPECT_EQ(panel->pipetteColour()[0], 0.0f);
}

TEST_F(FilterInterfaceTonaquist, APipetteDragFitsTheCurvesAsOneCommand)
{
    setExpert(true);
    QTest::mouseClick(child<QPushButton>("tonq_expert_edit_PBN"), Qt::LeftButton);
    ASSERT_TRUE(panel->isEditMode());
    for (int c = 0; c < 3; ++c) {
        v().channel[EqvTonaquistKind_OrangeMaskBlack][c] = 0.1f;
        v().channel[EqvTonaquistKind_OrangeMaskWhite][c] = 0.9f;
    }
    // 0.3 lies halfway between the ends in density.
    panel->slotPerformAction("qvTonaquist", std::make_shared<SqvFilterActionRequestFromPixel>(
        12, 3, std::array<float, 4> {0.3f, 0.3f, 0.3f, 0.0f}, CqvPointD()));
    auto* pad = child<CqvColorHueSatUI>("tonq_expert_huesatC_UI");
    ASSERT_TRUE(pad->isVisible());
    // Taken before the gesture, for two comparisons: the drag has to move the colour, and undo has
    // to bring it back.
    const std::array<double, 3> before = panel->computePipTarget();
    // From grey at the middle towards a saturated red.
    QTest::mousePress(pad, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseRelease(pad, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    const std::array<double, 3> after = panel->computePipTarget();
    // The difference between red and blue is compared, not red alone, so a mere change of
    // brightness would not pass.
    EXPECT_GT(after[0] - after[2], before[0] - before[2] + 0.02) << "red rises against blue";
    EXPECT_EQ(panel->undoStack()->count(), 1);
    EXPECT_EQ(filter->getProfileCopy(), nullptr) << "the gesture's copy goes at its end";
    panel->undoStack()->undo();
    const std::array<double, 3> undone = panel->computePipTarget();
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(undone[size_t(c)], before[size_t(c)], 3e-3) << c;
}

TEST(TonaquistHistogram, RebinningReversesOntoThePositivesScale)
{
    CqvArray bins(256);
    // Each bin holds its index plus one, so a count found in the output names the bin it came
    // from, and no bin is empty.
    for (int i = 0; i < 256; ++i) bins[quint64(i)] = i + 1;
    const CqvArray out = rebinHistogram(bins, 512, double(2.2f));
    ASSERT_EQ(out.size(), 512u);
    EXPECT_EQ(out[0], 256) << "the top input bin lands first";
    quint64 last = 511;
    while (last > 0 && out[last] == 0) --last;
    EXPECT_EQ(out[last], 1) << "input bin 0 lands in the last filled bin";
    EXPECT_GT(last, 450u) << "bins near 0 end up near the end";
    qint64 total = 0;
    for (quint64 j = 0; j < out.size(); ++j) total += out[j];
    // The sum of 1 to 256, which is 32896: the rebinning may merge bins but neither lose nor
    // double a count.
    EXPECT_EQ(total, 256 * 257 / 2) << "every count lands in exactly one bin";
    // An empty input and a target size of 0 both give an empty result.
    EXPECT_TRUE(rebinHistogram(CqvArray(), 512, 2.2).isEmpty());
    EXPECT_TRUE(rebinHistogram(bins, 0, 2.2).isEmpty());
    EXPECT_EQ(rebinHistogram(bins, 256, -1.0)[0], 256) << "a power not above 0 counts as 1";
}

// ---- deleting profiles and the load progress ----

namespace {
// A user profile file in `folder` under the profile folder, loaded from there.
QString writeUserProfile(const QString& folder, const QByteArray& name)
{
    const QString dir = NqvSystem::getTonaquistFolder().mid(5) + QLatin1Char('/') + folder;
    QDir().mkpath(dir);
    // The slashes are replaced in the file name alone; the header inside keeps the name as given.
    // A file can therefore lie in `folder` while its listed name looks like a path out of it.
    const QString path = dir + QLatin1Char('/') + QString::fromLatin1(name).replace('/', '_') + ".bin";
    EXPECT_TRUE(writeProfile(path, name, makeBlock({diagonalSet(3, 100)}, 0x01020304u, true), 300));
    return path;
}
} // namespace

TEST_F(FilterInterfaceTonaquist, DeletingRemovesSelectedCustomProfilesAndOnlyTheirOwnFiles)
{
    profiles().deleteAllProfiles();
    const QString root = NqvSystem::getTonaquistFolder().mid(5);
    const QString mine = writeUserProfile("Custom", "EpsonV500 Kodak Gold Mine");
    const QString other = writeUserProfile("Custom", "EpsonV500 Fuji Superia Other");
    // The folder name contains "Custom" without being that folder. Its film counts as a user's and
    // is listed, but its file must stay when the film is deleted.
    const QString elsewhere = writeUserProfile("MyCustomFilms", "EpsonV500 Agfa Vista Elsewhere");
    const QString shipped = writeUserProfile("Shipped", "EpsonV500 Kodak Gold 100");
    // A header naming a file outside "Custom": its file is a harmless name in "Custom", and the
    // victim beside the profile folder must survive.
    const QString victim = root + QStringLiteral("/victim.bin");
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    // Built from the listed text, the file would be Custom/"EpsonV500 .."/../victim.bin, the victim.
    QDir().mkpath(root + QStringLiteral("/Custom/EpsonV500 .."));
    // The file itself is called "EpsonV500 .._.._victim.bin". Deletion has to go by the file a
    // profile was read from, and not by a path put together from its text.
    const QString sneaky = writeUserProfile("Custom", "EpsonV500 ../../victim");
    profiles().loadProfilesFrom(root);

    // Created after the loading, because the list is filled when the dialog is built.
    CqvDialogTonaquistProfileDelete dialog;
    QListWidget* list = dialog.listWidget();
    QStringList listed;
    for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
    EXPECT_FALSE(listed.contains("EpsonV500 Kodak Gold 100")) << "shipped profiles are never listed";
    EXPECT_TRUE(listed.contains("EpsonV500 Kodak Gold Mine"));
    EXPECT_TRUE(listed.contains("EpsonV500 Agfa Vista Elsewhere"));
    EXPECT_TRUE(listed.contains("EpsonV500 ../../victim")) << listed.join('|').toStdString();

    // Delete without a selection only refills.
    dialog.slotDeleteSelections();
    EXPECT_EQ(list->count(), listed.size());

    for (int i = 0; i < list->count(); ++i) {
        const QString text = list->item(i)->text();
        // One film stays unselected, so the test also shows that deletion touches nothing beyond
        // the selection.
        if (text != "EpsonV500 Fuji Superia Other") list->item(i)->setSelected(true);
    }
    dialog.slotDeleteSelections();
    EXPECT_FALSE(QFile::exists(mine));
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_TRUE(QFile::exists(elsewhere)) << "a profile from another folder leaves its file";
    EXPECT_TRUE(QFile::exists(shipped));
    EXPECT_TRUE(QFile::exists(victim)) << "nothing outside Custom is deleted";
    EXPECT_FALSE(QFile::exists(sneaky)) << "the profile's own file in Custom goes";
    QFile kept(victim);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
    // The film leaves the profile list although its file stays on disk.
    EXPECT_EQ(profiles().findProfile("EpsonV500", "Agfa", "Vista", "Elsewhere"), nullptr);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QString("EpsonV500 Fuji Superia Other"));
    QFile::remove(other);
}

TEST_F(FilterInterfaceTonaquist, AFileBehindALinkInCustomStays)
{
    const QString root = NqvSystem::getTonaquistFolder().mid(5);
    QDir().mkpath(root + "/Custom");
    const QString target = root + "/outside.bin";
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    const QString link = root + "/Custom/link.bin";
    ASSERT_TRUE(QFile::link(target, link));
    // The link's own path lies in "Custom" but leads to a file outside, so the call has to resolve
    // it before it decides. It reports false and deletes nothing.
    EXPECT_FALSE(removeCustomProfileFile(link));
    EXPECT_TRUE(QFile::exists(target));
    // The text starts with the right folder and leaves it again through "..", so comparing the
    // beginnings of the paths would not be enough.
    EXPECT_FALSE(removeCustomProfileFile(root + "/Custom/../outside.bin"));
    EXPECT_TRUE(QFile::exists(target));
    QFile::remove(link);
    QFile::remove(target);
}

TEST(LoadTonaquistProgressWidget, ProgressDelayAndCancel)
{
    // The argument is the delay in seconds before the widget shows itself, so that a short load
    // does not flash a window.
    CqvLoadTonaquistProgressWidget widget(2);
    // The result tells whether the user has cancelled. The bar counts in thousandths and rounds:
    // 0.4996 is 499.6 and shows as 500.
    EXPECT_FALSE(widget.setProgress(0.4996));
    EXPECT_EQ(widget.progressBar()->value(), 500);
    widget.setProgress(1.0);
    EXPECT_EQ(widget.progressBar()->value(), 1000);
    EXPECT_FALSE(widget.isVisible()) << "hidden within the first 2 seconds";
    // Moves the start three seconds back, past the delay of two, so the test need not wait. The
    // next call then notices that the delay is over and shows the widget.
    widget.setStartTime(QDateTime::currentDateTime().addSecs(-3));
    widget.setFolderText("Custom");
    EXPECT_TRUE(widget.isVisible());
    EXPECT_EQ(widget.label()->text(), QString("Custom"));
    widget.slotCancelProgress();
    // From now on each report of progress answers true, which is how the loader learns that it has
    // to stop.
    EXPECT_TRUE(widget.setProgress(0.5));
}

TEST_F(FilterInterfaceTonaquist, CancelStopsTheLoaderAtTheNextFileKeepingWhatWasRead)
{
    profiles().deleteAllProfiles();
    QTemporaryDir dir;
    for (int i = 0; i < 3; ++i) {
        QDir().mkpath(dir.path() + "/Films");
        ASSERT_TRUE(writeProfile(dir.path() + QStringLiteral("/Films/%1.bin").arg(i),
            QStringLiteral("EpsonV500 Kodak Gold %1").arg(i).toLatin1(), makeBlock({diagonalSet(3, 100)}, 1, true), 300));
    }
    // The long delay keeps the widget hidden during the test.
    CqvLoadTonaquistProgressWidget widget(1000);
    // Cancelled before the loading starts: the first file is still read, and the loader stops at
    // its next report, so of the types 0, 1 and 2 just "0" is there. The header says EpsonV500,
    // and the source EpsonV550 finds the film all the same.
    widget.slotCancelProgress();
    profiles().loadProfilesFrom(dir.path(), &widget);
    EXPECT_EQ(profiles().getTypes("EpsonV550", "Kodak", "Gold"), QStringList({"0"}));
}

// ---- renders for a person to look at ----

TEST_F(FilterInterfaceTonaquist, RendersOfTheThreeViews)
{
    const QString dir = rendersDir();
    setExpert(true);
    setExpert(false);
    widget->adjustSize();
    QApplication::processEvents();
    EXPECT_TRUE(widget->grab().save(dir + "/negative.png"));

    widget->resize(349, 873);
    setExpert(true);
    QTest::mouseClick(child<QPushButton>("tonq_expert_edit_PBN"), Qt::LeftButton);
    ASSERT_TRUE(panel->isEditMode());
    // The ends have to be set before the pick, since the pipette's position is measured between
    // them.
    for (int c = 0; c < 3; ++c) {
        v().channel[EqvTonaquistKind_OrangeMaskBlack][c] = 0.1f;
        v().channel[EqvTonaquistKind_OrangeMaskWhite][c] = 0.9f;
    }
    auto pick = std::make_shared<SqvFilterActionRequestFromPixel>(
        12, 3, std::array<float, 4> {0.6f, 0.45f, 0.3f, 0.0f}, CqvPointD());
    panel->slotPerformAction("qvTonaquist", pick);
    panel->showPipValues();
    QApplication::processEvents();
    EXPECT_TRUE(widget->grab().save(dir + "/negative-curves.png"));

    // Leaving expert mode abandons the curve edit, which unlocks the second tab for the next
    // picture.
    setExpert(false);
    setExpert(true);
    // Different ends per channel, so that mixed-up channels would be visible in the picture.
    for (int c = 0; c < 3; ++c) {
        v().channel[EqvTonaquistKind_OrangeMaskBlack][c] = 0.05f + 0.02f * c;
        v().channel[EqvTonaquistKind_OrangeMaskWhite][c] = 0.8f - 0.1f * c;
        v().channel[EqvTonaquistKind_OrangeMaskShad][c] = 0.3f + 0.05f * c;
        v().channel[EqvTonaquistKind_OrangeMaskHigh][c] = 0.65f - 0.03f * c;
    }
    auto histogram = std::make_shared<SqvFilterActionRequestFromBitmap>(13, orangeNegative(), CqvPolygonD());
    panel->slotPerformAction("qvTonaquist", histogram);
    EXPECT_EQ(panel->histogram(0).size(), 512u);
    // The values were written straight into the filter, so the panel has to be told to show them
    // before the picture is taken.
    panel->updateFromFilter();
    child<QTabWidget>("tonq_expert_tab_TAB")->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(widget->grab().save(dir + "/negative-expansion.png"));
}

TEST_F(FilterInterfaceTonaquist, AToleranceDragIsOneStepWithItsAnalysis)
{
    answerAnalyses();
    QSignalSpy undo(panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    auto* slider = child<CqvSlider>("tonq_toler_SLD");
    slider->setValue(50);
    // The option is filled by hand because a slider's own initStyleOption is protected. The style
    // then tells where the handle really is, which differs between styles, so the press takes the
    // handle and not the groove.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    const QPoint handle
        = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle);
    for (int dx = 4; dx <= 40; dx += 4) {
        QMouseEvent move(QEvent::MouseMove, handle + QPoint(dx, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, handle + QPoint(40, 0));
    EXPECT_GT(filter->getToleranceValue(), 0.00016f);
    EXPECT_TRUE(filter->isAutoMode());
    EXPECT_GE(mAnswers, 1);
    // The drag turns the automatic mode on and runs the analysis, yet there is one step, from the
    // old tolerance to the one reached at the end.
    ASSERT_EQ(undo.count(), 1);
    float before = 0.0f, after = 0.0f;
    undo.last().at(1).value<CqvParameterSet>().getValue("ToleranceValue", before);
    undo.last().at(2).value<CqvParameterSet>().getValue("ToleranceValue", after);
    EXPECT_FLOAT_EQ(before, 0.00016f);
    EXPECT_FLOAT_EQ(after, filter->getToleranceValue());
}

// The histogram keeps the two ends of the orange mask a tenth apart while one is dragged onto
// the other: the single-precision tenth that the gradation panel keeps between its limits too.
TEST_F(FilterInterfaceTonaquist, HistogramEndsStayATenthApartWhileDragged)
{
    setExpert(true);
    auto* view = child<CqvHistogramUI>("tonq_expert_histUI_HUI");
    view->resize(256, 100);
    view->slotSetIsCMYMode(false);
    view->slotSetHistoType(EqvHistoTypeBands);
    view->slotSetPlaneMode(EqvPlaneModeAll);
    view->slotSetLimits({0.2f, 0.2f, 0.2f}, {0.8f, 0.8f, 0.8f}, 3);
    QSignalSpy black(view, &CqvHistogramUI::signalBlackInstantEdited);
    // 100 / 6 is 16, the middle of the top third, where the first of three bands would lie.
    const int y = view->height() / 6;
    int grab = -1;
    // Walks along the row until a black marker is hit. The hit code is divided by 3 for the
    // channel, and its remainder is 0 for the black marker; a negative code means that nothing was
    // hit.
    for (int x = 0; x < view->width() && grab < 0; ++x)
        if (view->hitTest(QPoint(x, y)) >= 0 && view->hitTest(QPoint(x, y)) % 3 == 0) grab = x;
    ASSERT_GE(grab, 0) << "the black marker can be taken";
    const int channel = view->hitTest(QPoint(grab, y)) / 3;
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(grab, y));
    // QTest's own move carries no buttons.
    const QPoint end(view->width() - 1, y);
    QMouseEvent move(QEvent::MouseMove, end, view->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, end);
    ASSERT_FALSE(black.isEmpty());
    EXPECT_EQ(black.last().at(0).toInt(), channel);
    // The comparison is exact, so the tenth is written as a float widened to double: it is
    // slightly more than 0.1, and a plain 0.1 would fail. With white at 0.8 the black end stops at
    // about 0.7.
    EXPECT_EQ(black.last().at(1).toDouble(), view->getLimitWhite(channel) - double(0.1f));
    EXPECT_EQ(view->getLimitBlack(channel), view->getLimitWhite(channel) - double(0.1f));
}
