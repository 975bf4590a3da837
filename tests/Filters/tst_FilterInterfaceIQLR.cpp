// The infrared defect removal panel on its real widgets: correction modes and the automatic
// request, the detection row, offsets and their limit, the eraser, reset, the exact preview
// without infrared, records pushed from a control thread and the colour server's variant.
#include "Filters/qvFilterIQLR1.h"
#include "Filters/qvFilterInterfaceIQLR.h"

#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Masks/qvMaskDefectMarker.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"
#include "qvPanelTestSupport.h"
#include "qvTestBitmaps.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>

namespace {
// Holds a filter, the panel it hands out and the form built from that panel. Members are destroyed
// in reverse order of declaration, so the form goes first and the filter last.
struct IqlrPanel
{
    // Sets sent through slotSetParams() must carry this exact id to be taken; one addressed to
    // "qvIQLRFilter1_1" leaves the panel as it is.
    CqvFilterIQLR1 filter {"qvIQLRFilter1_0", nullptr};
    CqvFilterInterfaceIQLR* panel = nullptr;
    std::unique_ptr<QWidget> widget;

    // The record goes into the filter before the panel is fetched and its form is built, so the
    // form opens on the record's values. With a null pointer the filter keeps the values it was
    // constructed with.
    explicit IqlrPanel(const SqvIQLRParameters* record = nullptr)
    {
        if (record) filter.setParameters(*record);
        panel = qobject_cast<CqvFilterInterfaceIQLR*>(filter.getInterface());
        widget = NqvPanelTest::buildShown(panel);
    }
    template<typename T>
    T* child(const char* name) const
    {
        return NqvPanelTest::child<T>(widget.get(), name);
    }
    QString text(const char* edit) const { return child<QLineEdit>(edit)->text(); }
    QComboBox* mode() const { return child<QComboBox>("iqlr_cormode_CBB"); }
    // Selecting everything first makes the typed keys replace the old text instead of adding to
    // it. Return then ends the edit as a user would, and the event loop runs once so that queued
    // slots are done before the caller checks anything.
    void type(const char* edit, const char* value) const
    {
        auto* field = child<QLineEdit>(edit);
        field->selectAll();
        QTest::keyClicks(field, value);
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Pressing, moving and releasing through the slider's own state gives one press and one
    // release signal around the move, which a plain setValue() would not. No mouse event is
    // involved, so this also works on a slider that is hidden at the moment.
    void drag(const char* name, int position) const
    {
        auto* slider = child<QSlider>(name);
        slider->setSliderDown(true);
        slider->setSliderPosition(position);
        slider->setSliderDown(false);
        QApplication::processEvents();
    }
    // Each click toggles the expert rows, so a second call hides them again.
    void expert() const { child<QPushButton>("iqlr_exp_PBN")->click(); }
};

// A default record with only the automatic flag cleared. As markErrors stays false, the panel
// shows it as "Correct", mode 1, and opens with the detection row in view.
SqvIQLRParameters correctMode()
{
    SqvIQLRParameters record;
    record.autoIQLR = false;
    return record;
}

// Takes the second argument of each recorded signalRegisterFilterAction, in the order the signals
// came. The first argument is the filter's id.
std::vector<int> actionCodes(const QSignalSpy& spy)
{
    std::vector<int> codes;
    for (const QList<QVariant>& call : spy) codes.push_back(call[1].toInt());
    return codes;
}
} // namespace

TEST(FilterInterfaceIQLR, FormStartsInAutomaticModeWithTheExpertRowsHidden)
{
    IqlrPanel p;
    // Asking the filter again must give the panel it already has, not a second one.
    EXPECT_EQ(p.filter.getInterface(), p.panel);
    EXPECT_EQ(p.mode()->count(), 4);
    EXPECT_EQ(p.mode()->currentText(), "Automatic");
    // Its box shows the widest entry whole, beside its frame and arrow.
    EXPECT_GE(p.mode()->minimumWidth(), p.mode()->minimumSizeHint().width());
    // The detection field is filled with its default even though automatic mode keeps the row
    // hidden.
    EXPECT_EQ(p.text("iqlr_detection_LED"), "12");
    EXPECT_EQ(p.child<QTabWidget>("iqlr_expert_scratchMarker_TWD")->currentIndex(), 1);
    // The offset controls stay disabled until the manual offset box is ticked.
    EXPECT_FALSE(p.child<QSlider>("iqlr_expert_colOffset_SLD")->isEnabled());
    EXPECT_FALSE(p.child<QLineEdit>("iqlr_expert_rowOffset_LED")->isEnabled());
    // The preview window puts the mask panel into the one child of this name pattern.
    EXPECT_EQ(p.widget->findChildren<QWidget*>(QRegularExpression(".*_maskAndLayerWidget_.*")).size(), 1);
    for (const char* name : {"generic_expert_settings_WDG", "iqlr_expert_defectSize_SLD",
             "iqlr_expert_label_4", "iqlr_expert_useManualOffset_CKB", "iqlr_expert_tab_WDG"})
        EXPECT_FALSE(p.child<QWidget>(name)->isVisible()) << name;
    // Automatic mode hides the detection row, which is no expert row.
    EXPECT_FALSE(p.child<QSlider>("iqlr_detection_SLD")->isVisible());

    // The spy starts after the form is built, so it sees only the two clicks: showing the expert
    // rows registers 43, hiding them registers 40.
    QSignalSpy actions(p.panel, &CqvFilterInterfaceBase::signalRegisterFilterAction);
    p.expert();
    EXPECT_TRUE(p.child<QSlider>("iqlr_expert_defectSize_SLD")->isVisible());
    EXPECT_TRUE(p.child<QWidget>("iqlr_expert_tab_WDG")->isVisible());
    p.expert();
    EXPECT_EQ(actionCodes(actions), (std::vector<int> {43, 40}));
}

// The panel's copy never keeps the request, so choosing Automatic again asks again.
TEST(FilterInterfaceIQLR, AutomaticTwiceAsksTheFilterForAutomaticValuesEachTime)
{
    IqlrPanel p;
    EXPECT_TRUE(p.filter.getParameters().computeAutomatic);
    for (int round = 0; round < 2; ++round) {
        // The request flag is cleared directly in the filter, past the panel. Without this the
        // flag would still be true from the start and the check below would prove nothing.
        SqvIQLRParameters ran = p.filter.getParameters();
        ran.computeAutomatic = false; // what a run leaves
        p.filter.setParametersQuietly(ran);
        QSignalSpy update(p.panel, &CqvFilterInterfaceBase::signalUpdate);
        // The slot is invoked by name because the box already stands on index 2, and setting the
        // same index again emits no change. The spy is new in each round, so its count starts from
        // zero.
        QMetaObject::invokeMethod(p.panel, "slotSetCorrectionMode", Q_ARG(int, 2));
        EXPECT_TRUE(p.filter.getParameters().computeAutomatic) << round;
        EXPECT_FALSE(p.panel->getPanelParameters().computeAutomatic) << round;
        EXPECT_EQ(update.size(), 1) << round;
    }
    // Going through the box from here on: index 1 corrects, index 3 switches useIQLR off and index
    // 2 returns to automatic, which hides the detection row again.
    p.mode()->setCurrentIndex(1);
    EXPECT_TRUE(p.child<QSlider>("iqlr_detection_SLD")->isVisible());
    EXPECT_TRUE(p.child<QLabel>("iqlr_detection_LBL")->isVisible());
    const SqvIQLRParameters correct = p.filter.getParameters();
    EXPECT_TRUE(correct.useIQLR);
    EXPECT_FALSE(correct.autoIQLR);
    EXPECT_FALSE(correct.markErrors);
    p.mode()->setCurrentIndex(3);
    EXPECT_FALSE(p.filter.getParameters().useIQLR);
    p.mode()->setCurrentIndex(2);
    EXPECT_FALSE(p.child<QLineEdit>("iqlr_detection_LED")->isVisible());
}

TEST(FilterInterfaceIQLR, ADetectionChangeInAutomaticModeFirstTurnsToCorrect)
{
    IqlrPanel p;
    // The row is hidden in automatic mode, but the drag still reaches its slider. The new value
    // must survive the change of mode, so 7 is expected in the filter and not the default 12.
    p.drag("iqlr_detection_SLD", 7);
    EXPECT_EQ(p.mode()->currentText(), "Correct");
    EXPECT_EQ(p.filter.getParameters().detection, 7);
    EXPECT_FALSE(p.filter.getParameters().autoIQLR);
    EXPECT_TRUE(p.child<QSlider>("iqlr_detection_SLD")->isVisible());
}

TEST(FilterInterfaceIQLR, ASliderDragIsOneUndoStep)
{
    const SqvIQLRParameters record = correctMode();
    IqlrPanel p(&record);
    p.expert();
    // Both spies are set after the expert click, so they count the drag alone.
    QSignalSpy undo(p.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    QSignalSpy update(p.panel, &CqvFilterInterfaceBase::signalUpdate);
    p.drag("iqlr_expert_defectSize_SLD", 8);
    EXPECT_EQ(p.filter.getParameters().defectSize, 8);
    // Checked with ASSERT because the lines below index into the first recorded call. Its second
    // and third arguments are the parameter sets before and after the drag, here with defect size
    // 5 and 8.
    ASSERT_EQ(undo.size(), 1);
    int before = 0, after = 0;
    undo[0][1].value<CqvParameterSet>().getValue("iQLR_DefectSize", before);
    undo[0][2].value<CqvParameterSet>().getValue("iQLR_DefectSize", after);
    EXPECT_EQ(before, 5);
    EXPECT_EQ(after, 8);
    EXPECT_EQ(update.size(), 1);
}

// A record's mode comes from markErrors and autoIQLR; "Original" is only the user's choice.
TEST(FilterInterfaceIQLR, ARecordIsShownByItsFlagsNeverAsOriginal)
{
    struct Case
    {
        bool useIQLR, autoIQLR, markErrors;
        int mode;
    };
    // The columns are useIQLR, autoIQLR, markErrors and the expected mode. markErrors wins over
    // autoIQLR, as the row with all three true gives 0. useIQLR has no say: with the other two
    // false the result is 1 whether it is set or not.
    const Case cases[] = {{false, false, true, 0}, {false, true, false, 2}, {false, false, false, 1},
        {true, true, true, 0}, {true, false, false, 1}};
    for (const Case& c : cases) {
        SqvIQLRParameters record;
        record.useIQLR = c.useIQLR;
        record.autoIQLR = c.autoIQLR;
        record.markErrors = c.markErrors;
        EXPECT_EQ(CqvFilterInterfaceIQLR::modeOf(record), c.mode) << c.useIQLR << c.autoIQLR << c.markErrors;
    }
    // This is the flag that choosing index 3 clears in the filter, yet a record that arrives with
    // it cleared opens as "Correct".
    SqvIQLRParameters off = correctMode();
    off.useIQLR = false;
    IqlrPanel p(&off);
    EXPECT_EQ(p.mode()->currentText(), "Correct");
}

TEST(FilterInterfaceIQLR, ExtensionIsShownOneHigher)
{
    IqlrPanel p;
    for (const auto& c : {std::pair<int, const char*> {0, "1"}, {4, "5"}, {2, "3"}}) {
        // Starts from the panel's current copy, so the extension is the only value that differs.
        SqvIQLRParameters record = p.panel->getPanelParameters();
        record.extension = c.first;
        p.panel->setParamsToUi(record);
        EXPECT_EQ(p.text("iqlr_expert_extension_LED"), c.second);
    }
    // The other direction: what the user types is stored one lower, so "4" becomes extension 3.
    p.expert();
    p.mode()->setCurrentIndex(1);
    p.type("iqlr_expert_extension_LED", "4");
    EXPECT_EQ(p.filter.getParameters().extension, 3);
}

TEST(FilterInterfaceIQLR, LoweringTheMaximumOffsetClampsTheOffsets)
{
    // The options object is shared by the whole process, so both limits are read here and written
    // back in the last two lines for the tests that follow.
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const int global = options.getMaximumIQlrOffsetGlobal();
    const int source = options.getMaximumIQlrOffsetCurrentSource();
    // The larger of the two is in effect.
    options.setMaximumIQlrOffsetCurrentSource(1);
    // With 1 for the current source and 20 globally the limit in effect is 20, which leaves room
    // for the offsets typed below. Lowering the global value to 5 later makes the limit 5, still
    // above the source's 1.
    options.setMaximumIQlrOffsetGlobal(20);
    IqlrPanel p;
    p.expert();
    // Ticking the box enables the offset controls. A disabled field takes no key input, so the
    // typing below depends on it.
    p.child<QCheckBox>("iqlr_expert_useManualOffset_CKB")->click();
    EXPECT_TRUE(p.filter.getParameters().useManualOffset);
    ASSERT_TRUE(p.child<QSlider>("iqlr_expert_colOffset_SLD")->isEnabled());
    // 12 fits in -20 to 20 but not in -5 to 5, while -3 fits in both. The lower limit must
    // therefore pull the column offset to 5 and leave the row offset alone.
    p.type("iqlr_expert_colOffset_LED", "12");
    p.type("iqlr_expert_rowOffset_LED", "-3");
    ASSERT_EQ(p.filter.getParameters().manualColOffset, 12);
    // Changing the option is all the test does: the panel has to follow by itself, with its slider
    // ranges, its text and the filter's stored offset.
    options.setMaximumIQlrOffsetGlobal(5);
    EXPECT_EQ(p.filter.getParameters().manualColOffset, 5);
    EXPECT_EQ(p.filter.getParameters().manualRowOffset, -3);
    EXPECT_EQ(p.child<QSlider>("iqlr_expert_colOffset_SLD")->maximum(), 5);
    EXPECT_EQ(p.child<QSlider>("iqlr_expert_rowOffset_SLD")->minimum(), -5);
    EXPECT_EQ(p.text("iqlr_expert_colOffset_LED"), "5");
    options.setMaximumIQlrOffsetGlobal(global);
    options.setMaximumIQlrOffsetCurrentSource(source);
}

// The eraser radius changes no pixel: the filter takes it without a run.
TEST(FilterInterfaceIQLR, ANewEraserRadiusIsAnnouncedWithoutARun)
{
    const SqvIQLRParameters record = correctMode();
    IqlrPanel p(&record);
    p.expert();
    // Clears whatever change the construction left behind, so that isChanged() below speaks only
    // about the radius.
    p.filter.setChanged(false);
    QSignalSpy update(p.panel, &CqvFilterInterfaceBase::signalUpdate);
    QSignalSpy announced(p.panel, &CqvFilterInterfaceBase::signalFilterParameterChanged);
    p.type("iqlr_rubberSize_TAB_LED", "20");
    EXPECT_EQ(p.filter.getParameters().rubberRadius, 20);
    EXPECT_FALSE(p.filter.isChanged());
    EXPECT_EQ(update.size(), 0);
    ASSERT_EQ(announced.size(), 1);
    const CqvParameterSet set = announced[0][1].value<CqvParameterSet>();
    int radius = 0;
    set.getValue("iQLR_RubberRadius", radius);
    // The announcement names the filter without its trailing number, "qvIQLRFilter1_" and not
    // "qvIQLRFilter1_0", and its set carries the one value that changed.
    EXPECT_EQ(announced[0][0].toString(), "qvIQLRFilter1_");
    EXPECT_EQ(set.size(), 1);
    EXPECT_EQ(radius, 20);
}

TEST(FilterInterfaceIQLR, ResetToTheDefaultsIsOneUndoStepAndRemovesTheMarkerMask)
{
    {
        // A reset on a form that already shows the defaults has nothing to undo and must register
        // no step. The block ends this panel's life before a second one with the same id is made.
        IqlrPanel p;
        QSignalSpy undo(p.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
        p.child<QPushButton>("iqlr_reset_PBN")->click();
        EXPECT_EQ(undo.size(), 0);
    }
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    // The mask is put in the process-wide list under the id that the record names below. The reset
    // takes it out again, so nothing stays behind for later tests.
    masks.insertMask(QStringLiteral("IQLR marker test"), new CqvMaskDefectMarker);
    SqvIQLRParameters record;
    record.autoIQLR = false;
    record.markErrors = true;
    // Any value other than the default 12 would do: the reset has to have something to change, and
    // the undo step something to bring back.
    record.detection = 4;
    record.markerMaskId = QStringLiteral("IQLR marker test");
    IqlrPanel p(&record);
    ASSERT_EQ(p.mode()->currentText(), "Mark");
    // Made after the form has opened on the record, so only the reset is counted.
    QSignalSpy undo(p.panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter);
    p.child<QPushButton>("iqlr_reset_PBN")->click();
    EXPECT_FALSE(masks.contains(QStringLiteral("IQLR marker test")));
    EXPECT_EQ(p.mode()->currentText(), "Automatic");
    EXPECT_EQ(p.text("iqlr_detection_LED"), "12");
    const SqvIQLRParameters now = p.filter.getParameters();
    EXPECT_TRUE(now.autoIQLR);
    // The reset returns to automatic mode and also asks for automatic values again, as choosing
    // "Automatic" in the box does.
    EXPECT_TRUE(now.computeAutomatic);
    EXPECT_EQ(now.detection, 12);
    // One step that undoes the whole reset.
    ASSERT_EQ(undo.size(), 1);
    // The second argument is the state before the reset. It must hold the old detection 4 and the
    // marking flag, or undoing the step could not restore them.
    int before = 0;
    bool markBefore = false;
    undo[0][1].value<CqvParameterSet>().getValue("iQLR_Detection", before);
    undo[0][1].value<CqvParameterSet>().getValue("iQLR_MarkErrors", markBefore);
    EXPECT_EQ(before, 4);
    EXPECT_TRUE(markBefore);
}

TEST(FilterInterfaceIQLR, WithoutInfraredARequestedExactPreviewIsNotActive)
{
    IqlrPanel p;
    // The exact preview is asked for while no infrared image has been reported, so the label must
    // say disabled and the buttons stay locked.
    CqvParameterSet on;
    on.setValue("Preview100", true);
    on.setValue("Preview100FullArea", false);
    p.panel->slotSetParams(QStringLiteral("qvIQLRFilter1_0"), on);
    auto* label = p.child<QLabel>("iqlr_cur_previewmode_LBL");
    EXPECT_EQ(label->text(), "Exact preview disabled.");
    EXPECT_FALSE(p.child<QToolButton>("iqlr_off100_TBN")->isEnabled());
    EXPECT_FALSE(p.child<QToolButton>("iqlr_preview100_TBN")->isEnabled());

    // Only the infrared flag is sent here. The earlier request was kept, so the preview becomes
    // active without being asked for a second time.
    CqvParameterSet infrared;
    infrared.setValue("IRBitmapAvailable", true);
    p.panel->slotSetParams(QStringLiteral("qvIQLRFilter1_0"), infrared);
    EXPECT_EQ(label->text(), "Exact preview enabled.");
    EXPECT_TRUE(p.child<QToolButton>("iqlr_off100_TBN")->isEnabled());
    // The exact-preview state alone only refreshes the exact-preview controls.
    QSignalSpy update(p.panel, &CqvFilterInterfaceBase::signalUpdate);
    QSignalSpy shown(p.panel, &CqvFilterInterfaceIQLR::signalShowMask);
    // Here the full-area flag is true, so the label changes to its full-area text. Neither an
    // update nor a mask display may follow from such a set.
    CqvParameterSet state;
    state.setValue("ScaleFactor", 1.0);
    state.setValue("Preview100FullArea", true);
    state.setValue("Preview100", true);
    state.setValue("CmdMouseZoom", 1);
    p.panel->slotSetParams(QStringLiteral("qvIQLRFilter1_0"), state);
    EXPECT_TRUE(p.filter.isPreview100FullArea());
    EXPECT_EQ(label->text(), "Exact preview for full area enabled.");
    EXPECT_EQ(update.size(), 0);
    EXPECT_EQ(shown.size(), 0);
    // Another filter's set changes nothing.
    infrared.setValue("IRBitmapAvailable", false);
    p.panel->slotSetParams(QStringLiteral("qvIQLRFilter1_1"), infrared);
    EXPECT_TRUE(p.panel->isInfraredAvailable());
}

// What the preview sends the panel about masks: a mask operation only shows the mask, a painted
// marker stroke always makes a new run and keeps the eraser tool, a chosen mask is shown.
TEST(FilterInterfaceIQLR, MaskMessagesFromThePreview)
{
    IqlrPanel p(nullptr);
    const QString id = QStringLiteral("qvIQLRFilter1_0");
    // The first set a new filter takes lifts its unknown resolution to 1 dpi: a change of its own.
    p.filter.setParameterChangeDetect(CqvParameterSet());
    QSignalSpy update(p.panel, &CqvFilterInterfaceBase::signalUpdate);
    QSignalSpy shown(p.panel, &CqvFilterInterfaceIQLR::signalShowMask);
    QSignalSpy actions(p.panel, &CqvFilterInterfaceBase::signalRegisterFilterAction);

    // The operation's value is passed on unchanged as the argument of signalShowMask, and no
    // update follows.
    CqvParameterSet operation;
    operation.setValue("iQLR_MaskOp", "2");
    p.panel->slotSetParams(id, operation);
    ASSERT_EQ(shown.size(), 1);
    // takeFirst() also empties the spy, so the count of 1 near the end belongs to the chosen mask
    // alone.
    EXPECT_EQ(shown.takeFirst().at(0).toString(), "2");
    EXPECT_EQ(update.size(), 0);

    // The stroke changed the marker's pixels, not its id: the filter must run again all the same.
    p.filter.setChanged(false);
    CqvParameterSet stroke;
    stroke.setValue("iQLR_MarkerMaskID", p.filter.getParameters().markerMaskId.toQString());
    p.panel->slotSetParams(id, stroke);
    EXPECT_TRUE(p.filter.isChanged());
    EXPECT_EQ(update.size(), 1);
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions.at(0).at(0).toString(), id);
    // The same code that opening the expert rows registers, 43, here sent because of the stroke.
    EXPECT_EQ(actionCodes(actions), std::vector<int> {43});

    CqvParameterSet chosen;
    chosen.setValue("iQLR_MaskID", "iqlr-chosen");
    p.panel->slotSetParams(id, chosen);
    EXPECT_EQ(p.filter.getParameters().maskId.toQString(), "iqlr-chosen");
    // The count includes the stroke's update: one from the stroke and one from the chosen mask.
    EXPECT_EQ(update.size(), 2);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), "iqlr-chosen");
}

// The filter pushes records on the thread that sets them; the panel takes them on its own.
TEST(FilterInterfaceIQLR, ARecordPushedFromAControlThreadReachesTheWidgets)
{
    const SqvIQLRParameters record = correctMode();
    IqlrPanel p(&record);
    // The lambda captures by reference, which holds because the thread is joined before anything
    // it uses goes out of scope.
    std::thread control([&] {
        CqvParameterSet set;
        set.setValue("iQLR_Detection", 7);
        set.setValue("iQLR_DefectSize", 9);
        EXPECT_TRUE(p.filter.setParameterChangeDetect(set));
        p.panel->setInfraredAvailable(true);
    });
    control.join();
    // The thread has finished, but the field still shows the old 12: the record waits in the main
    // thread's event queue and reaches the widgets only when processEvents() runs. Touching
    // widgets directly from the control thread would break this check.
    EXPECT_EQ(p.text("iqlr_detection_LED"), "12");
    QApplication::processEvents();
    EXPECT_EQ(p.text("iqlr_detection_LED"), "7");
    EXPECT_EQ(p.text("iqlr_expert_defectSize_LED"), "9");
    // The panel's own copy must follow as well as the widgets, since later edits start from it.
    EXPECT_EQ(p.panel->getPanelParameters().detection, 7);
    EXPECT_TRUE(p.panel->isInfraredAvailable());
}

// A run's set-up on a control thread tells the panel whether it has an infrared input and
// which offsets it uses.
TEST(FilterInterfaceIQLR, ARunTellsThePanelAboutInfraredAndTheOffsetsInUse)
{
    const SqvIQLRParameters record = correctMode();
    IqlrPanel p(&record);
    // A 16-bit colour image and a 16-bit grey one of the same size. The position in the list
    // passed to setupForRun() tells them apart: the image first, the infrared second.
    auto image = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(96, 64, EqvColorMode_RGB);
    auto infrared = NqvTestBitmaps::makeBitmap<NqvTestPixels::G16>(96, 64, EqvColorMode_Gray);
    CqvParameterSet header;
    // The offsets travel in the image's parameter set, and the panel shows them with both signs
    // turned: (-3, 2) becomes column offset 3 and row offset -2.
    header.setValue("Alignment_OffsetsIQLR", QVector<QPoint> {QPoint(-3, 2)});
    image->setParameterSet(header);
    std::thread control([&] {
        // Each setupForRun() is followed by afterRun(), so that the second run below starts from a
        // finished first one.
        EXPECT_TRUE(p.filter.setupForRun({image.get(), infrared.get()}));
        p.filter.afterRun();
    });
    control.join();
    QApplication::processEvents();
    EXPECT_TRUE(p.panel->isInfraredAvailable());
    EXPECT_EQ(p.panel->getPanelParameters().manualColOffset, 3);
    EXPECT_EQ(p.panel->getPanelParameters().manualRowOffset, -2);
    EXPECT_EQ(p.text("iqlr_expert_colOffset_LED"), "3");
    EXPECT_EQ(p.text("iqlr_expert_rowOffset_LED"), "-2");

    // A run with the image alone must take the infrared flag back, not leave it standing from the
    // run before.
    std::thread imageOnly([&] {
        EXPECT_TRUE(p.filter.setupForRun({image.get()}));
        p.filter.afterRun();
    });
    imageOnly.join();
    QApplication::processEvents();
    EXPECT_FALSE(p.panel->isInfraredAvailable());
}

TEST(FilterInterfaceIQLR, TheColourServerOffersNoEraser)
{
    // The flag holds for the whole process and is set before the panel is built. It is cleared
    // again after the block, once that panel is gone.
    NqvSystem::setColourServerProgram(true);
    {
        const SqvIQLRParameters record = correctMode();
        IqlrPanel p(&record);
        auto* tabs = p.child<QTabWidget>("iqlr_expert_scratchMarker_TWD");
        EXPECT_TRUE(tabs->tabToolTip(1).isEmpty());
        // The form opens on tab 1, so the test first moves to tab 0. Otherwise a request for tab 1
        // could not be told from one that was ignored.
        tabs->setCurrentIndex(0);
        emit p.panel->signalSetRubberTabIndex(1);
        EXPECT_EQ(tabs->currentIndex(), 0);
    }
    NqvSystem::setColourServerProgram(false);
    // The same steps with the flag off, as the counterpart: tab 1 has its tip and the request does
    // switch to it.
    const SqvIQLRParameters record = correctMode();
    IqlrPanel p(&record);
    auto* tabs = p.child<QTabWidget>("iqlr_expert_scratchMarker_TWD");
    EXPECT_FALSE(tabs->tabToolTip(1).isEmpty());
    tabs->setCurrentIndex(0);
    emit p.panel->signalSetRubberTabIndex(1);
    EXPECT_EQ(tabs->currentIndex(), 1);
}

TEST(FilterInterfaceIQLR, RebuildsAfterTheDockDestroyedTheWidget)
{
    IqlrPanel p;
    // Deletes the form while the panel lives on. The two slots below then run with no widgets to
    // write to, and their effect must still reach the filter and the next form.
    p.widget.reset();
    QMetaObject::invokeMethod(p.panel, "slotResetOffsetSliders", Q_ARG(int, 3));
    QMetaObject::invokeMethod(p.panel, "slotSetUseManualOffset", Q_ARG(bool, true));
    p.widget = NqvPanelTest::buildShown(p.panel);
    EXPECT_TRUE(p.filter.getParameters().useManualOffset);
    EXPECT_EQ(p.child<QCheckBox>("iqlr_expert_useManualOffset_CKB")->isChecked(), true);
}

// The form's geometry as the panel shows it, at the size the render has: two-digit fields, the
// exact-preview buttons at their sizes with the three mode buttons centred between the indent
// and the option button, the mode text centred, and the bottom row's small buttons.
TEST(FilterInterfaceIQLR, RendersTheExpertPanel)
{
    const SqvIQLRParameters record = correctMode();
    // Correct mode is used so that the detection row is visible and gets its place in the layout
    // before it is measured.
    IqlrPanel p(&record);
    p.expert();
    NqvPanelTest::saveRender(p.widget.get(), "iqlr-panel-expert.png");

    for (const char* name : {"iqlr_detection_LED", "iqlr_expert_defectSize_LED", "iqlr_expert_extension_LED",
             "iqlr_expert_colOffset_LED", "iqlr_expert_rowOffset_LED", "iqlr_rubberSize_TAB_LED"}) {
        const QLineEdit* field = p.child<QLineEdit>(name);
        EXPECT_EQ(field->width(), 26) << name;
        EXPECT_EQ(field->minimumWidth(), 26) << name;
        // Equal minimum and maximum widths mean that no layout can stretch or squeeze the field.
        EXPECT_EQ(field->maximumWidth(), 26) << name;
    }

    const auto* off = p.child<QToolButton>("iqlr_off100_TBN");
    const auto* normal = p.child<QToolButton>("iqlr_preview100_TBN");
    const auto* fullArea = p.child<QToolButton>("iqlr_preview100FullArea_TBN");
    const auto* options = p.child<QWidget>("iqlr_preview100_options_PBN");
    for (const QToolButton* b : {off, normal, fullArea}) {
        // The height is fixed at 27 by minimum and maximum together, while only the minimum width
        // is set, so the buttons may grow wider.
        EXPECT_EQ(b->minimumSize(), QSize(42, 27)) << b->objectName().toStdString();
        EXPECT_EQ(b->maximumHeight(), 27) << b->objectName().toStdString();
        EXPECT_EQ(b->height(), 27) << b->objectName().toStdString();
        EXPECT_EQ(b->iconSize(), b == fullArea ? QSize(25, 25) : QSize(32, 25))
            << b->objectName().toStdString();
    }
    EXPECT_EQ(options->size(), QSize(33, 18));
    EXPECT_EQ(qobject_cast<const QAbstractButton*>(options)->iconSize(), QSize(18, 14));
    // 33 pixels of indent on the left, the option button of the same width on the right: the
    // stretches on both sides of the mode buttons are equal.
    const QLayout* row = nullptr;
    // indexOf() finds only direct items of a layout, so this picks the row that holds the button
    // itself and not an outer layout around it.
    for (const QHBoxLayout* box : p.widget->findChildren<QHBoxLayout*>())
        if (box->indexOf(const_cast<QToolButton*>(off)) >= 0) row = box;
    ASSERT_NE(row, nullptr);
    const int left = off->geometry().left() - 33 - row->geometry().left();
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1. A button with left
    // 100 and width 42 has right() 141, so a neighbour starting at 142 leaves a gap of 0.
    const int right = options->geometry().left() - fullArea->geometry().right() - 1;
    EXPECT_GT(left, 0);
    // One pixel of difference is allowed because an odd rest cannot be split into equal halves.
    EXPECT_LE(std::abs(left - right), 1) << left << " and " << right;

    const auto* quick = p.child<QLabel>("iqlr_cur_previewmode_LBL");
    EXPECT_EQ(quick->alignment(), Qt::AlignCenter);
    const QWidget* top = p.widget.get();
    const QRect textSpan = quick->geometry();
    // The warning sign (when shown) and the text sit in the middle of the panel.
    const auto* warning = p.child<QWidget>("iqlr_warning_LBL");
    // The span starts at the warning sign if that is visible, because sign and text are centred
    // together. With the sign hidden the text alone must be in the middle.
    const int spanLeft = warning->isVisible() ? warning->geometry().left() : textSpan.left();
    EXPECT_LE(std::abs((spanLeft + textSpan.right()) / 2 - top->contentsRect().center().x()), 3)
        << spanLeft << " to " << textSpan.right() << " in " << top->width();
    EXPECT_EQ(textSpan.width(), quick->sizeHint().width()) << "the text keeps its own width";

    for (const char* name :
        {"iqlr_save_TBN", "iqlr_help_PBN", "iqlr_exp_PBN", "iqlr_movie_MBN", "iqlr_reset_PBN"}) {
        // Looked up as QAbstractButton, the common base, because the row mixes different button
        // classes.
        const auto* b = p.child<QAbstractButton>(name);
        EXPECT_LE(b->width(), 26) << name;
        EXPECT_LE(b->height(), 26) << name;
        EXPECT_EQ(b->iconSize(), QSize(22, 22)) << name;
    }
    // Counts back from the last pixel: a panel 300 wide ends at 299, and taking off 6 and 2 puts
    // the button's last pixel at 291.
    EXPECT_EQ(p.child<QAbstractButton>("iqlr_reset_PBN")->geometry().right(), top->width() - 1 - 6 - 2)
        << "the bottom row keeps 6 pixels to the panel's 2-pixel margin";
}
