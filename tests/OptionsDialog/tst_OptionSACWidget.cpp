/*
 * Drives the settings form of the single archive with real widgets and compares what it shows with
 * the stored options. The first tests pass actions, factors and formats straight to the fillers.
 * The later ones share a fixture that writes stored values directly through values(), bypassing
 * the setters, and then call one refresh method of the form at a time. Data flows from the options
 * to the controls here, and several tests count signals or re-read the options to prove that a
 * refresh does not write back. The fixture also answers the options' signal that asks for the size
 * of one run.
 */
#include "OptionsDialog/qvOptionSACWidget.h"

#include "qvOptionsListTestSupport.h"
#include "qvSingleArchiveTestSupport.h"

#include "Base/qvSystem.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvFileTypes.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "Scanner/qvScannerHelper.h"
#include "Widgets/qvComboBox.h"
#include "Widgets/qvFloatEdit.h"
#include "Widgets/qvLineEdit.h"
#include "Widgets/qvResolutionSld.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

using namespace NqvOptionsListTest;

namespace {
// A fresh settings form on its own widget.
struct SACForm
{
    QWidget widget;
    Ui_OptionSACWidget ui;
    SACForm() { ui.setupUi(&widget); }
};

// The action has no parent, so the returned pointer is its only owner. The fillers receive raw
// pointers, and the caller has to keep the result alive while they run.
std::unique_ptr<QAction> action(const QString& text, const QVariant& data, bool enabled = true)
{
    auto a = std::make_unique<QAction>(text, nullptr);
    a->setData(data);
    a->setEnabled(enabled);
    return a;
}
} // namespace

TEST(OptionSACWidget, HiResFactorsArePowersOfTwoUpToTheScannersLargest)
{
    // Covers both the largest factor and the stored one, which each pass of the loop overwrites.
    const OptionsRestorer restore;
    struct Case
    {
        int max;
        QStringList texts;
        bool visible;
    };
    // The factors double from 1 while they do not exceed the maximum: 6 gives 1, 2 and 4, because
    // 8 would be too large. A maximum of 1 or 0 leaves no choice, so the list stays empty and the
    // row is hidden.
    const Case cases[] = {{6, {"1x", "2x", "4x"}, true}, {8, {"1x", "2x", "4x", "8x"}, true},
        {2, {"1x", "2x"}, true}, {1, {}, false}, {0, {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        options().setMaximumHiResPrescanFactor(c.max);
        options().setSACHighresPrescanFactor(2);
        SACForm form;
        // Children of a hidden window are never visible, so without this call the isVisible()
        // checks could not tell a shown row from a hidden one.
        form.widget.show();
        form.ui.fillHiResFactorComboBox();
        EXPECT_EQ(textsOf(*form.ui.hires_factor_CBB), c.texts);
        EXPECT_EQ(form.ui.hires_factor_CBB->isVisible(), c.visible);
        EXPECT_EQ(form.ui.hires_factor_LBL->isVisible(), c.visible);
        // An empty box has no current data, and an invalid variant converts to 0, hence the 0 for
        // the hidden cases.
        EXPECT_EQ(form.ui.hires_factor_CBB->currentData().toInt(), c.visible ? 2 : 0) << "stored factor 2";
    }
}

TEST(OptionSACWidget, ListsComeFromTheActionsAndSelectTheStoredValues)
{
    const OptionsRestorer restore;
    options().setSACActionCMode(EqvActionCMode_RGB16);
    options().setSACFFMode(2);
    options().setSACFrameSetting(QStringLiteral("Slides"));
    SACForm form;

    // Colour modes: HDR first, disabled ones too.
    const auto m1 = action(QStringLiteral("RGB 8"), 1), m3 = action(QStringLiteral("RGB HDR"), 3, false),
               m2 = action(QStringLiteral("RGB 16"), 2), m7 = action(QStringLiteral("Grey HDR"), 7);
    QSignalSpy cModeChanged(form.ui.cMode_CBB, QOverload<int>::of(&QComboBox::currentIndexChanged));
    form.ui.fillColorModeComboBox({m1.get(), m3.get(), m2.get(), m7.get()});
    // The two HDR modes, 3 and 7, move to the front but keep their order among themselves, and so
    // do 1 and 2. The disabled mode 3 is listed like the others.
    EXPECT_EQ(dataOf(*form.ui.cMode_CBB), (std::vector<int> {3, 7, 1, 2}));
    EXPECT_EQ(form.ui.cMode_CBB->currentIndex(), 3) << "stored mode 2";
    options().setSACActionCMode(EqvActionCMode_LineArt);
    form.ui.fillColorModeComboBox({m1.get(), m2.get()});
    // The refill must drop the earlier selection instead of falling back to the first row, which
    // would show a mode that is not the stored one.
    EXPECT_EQ(form.ui.cMode_CBB->currentIndex(), -1) << "no entry for a stored mode that is not listed";

    // Scan and positive/negative modes skip disabled actions; an unlisted mode selects the first.
    const auto p1 = action(QStringLiteral("Positive"), 1), p2 = action(QStringLiteral("Negative"), 2, false),
               p3 = action(QStringLiteral("B/W Negative"), 3);
    // A leftover row that must be gone after the fill, which shows that the filler clears the box.
    form.ui.posneg_CBB->addItem(QStringLiteral("stale"), 9);
    form.ui.fillPosNegComboBox({p1.get(), p2.get(), p3.get()});
    EXPECT_EQ(dataOf(*form.ui.posneg_CBB), (std::vector<int> {1, 3}));
    form.ui.fillScanModeComboBox({p2.get(), p3.get()});
    // The disabled action is left out, so the third mode becomes row 0 and is the only choice.
    EXPECT_EQ(dataOf(*form.ui.scan_mode_CBB), (std::vector<int> {3}));
    EXPECT_EQ(form.ui.scan_mode_CBB->currentIndex(), 0);

    // Frame finding: a "none" row, then every action's text; the stored mode is a position.
    form.ui.fillFrameFindingComboBox({p1.get(), p2.get()});
    // Unlike the modes above, this list keeps the disabled "Negative". Since the stored mode is a
    // position, leaving out an action would shift the meaning of the ones after it.
    EXPECT_EQ(textsOf(*form.ui.frame_finding_CBB),
        (QStringList {
            QStringLiteral("No frame finding"), QStringLiteral("Positive"), QStringLiteral("Negative")}));
    // Row 0 is the "none" row, so stored mode 2 is the second action.
    EXPECT_EQ(form.ui.frame_finding_CBB->currentIndex(), 2);
    // Three rows have the positions 0 to 2, so 3 is the first position outside the list.
    options().setSACFFMode(3);
    form.ui.fillFrameFindingComboBox({p1.get(), p2.get()});
    EXPECT_EQ(form.ui.frame_finding_CBB->currentIndex(), 0)
        << "a position beyond the list stays on the first";

    // Frame settings: empty and hidden actions are skipped; the stored name is selected.
    const auto s1 = action(QStringLiteral("Slides"), QVariant()), s2 = action(QString(), QVariant()),
               s3 = action(QStringLiteral("Hidden"), QVariant());
    s3->setVisible(false);
    // The action to be listed comes last, after the two to be skipped, so the filler must go on
    // past them.
    form.ui.fillFrameSettingsComboBox({s2.get(), s3.get(), s1.get()});
    EXPECT_EQ(textsOf(*form.ui.frame_settings_CBB),
        (QStringList {QStringLiteral("No frame settings"), QStringLiteral("Slides")}));
    // The row's data is the action's text, not the action's own data, which is invalid here. That
    // text is what is compared with the stored name.
    EXPECT_EQ(form.ui.frame_settings_CBB->currentData().toString(), QStringLiteral("Slides"));

    options().setSACDataBaseDeleteDuration(45);
    // The spy is attached after 45 is stored but before the refresh, so it would catch a change
    // signal from setting the box. Such a signal could be taken for an edit by the user.
    QSignalSpy durationChanged(
        form.ui.database_delete_duration_SBX, QOverload<int>::of(&QSpinBox::valueChanged));
    form.ui.updateDatabaseDeleteDuration();
    EXPECT_EQ(form.ui.database_delete_duration_SBX->value(), 45);
    EXPECT_EQ(durationChanged.count(), 0);
}

TEST(OptionSACWidget, FormatSelectionEnablesOptionsOnlyForJpegFormats)
{
    const OptionsRestorer restore;
    options().setLauncherKind(EqvLauncherNone);
    SACForm form;
    // The launcher kind was set to none above because a host would reduce this list to the export
    // row and none of the indexes below would hold.
    CqvFilterInterfaceOptions::fillImageFormatComboBox(form.ui.format_CBB, 0, 8, false, false);
    struct Case
    {
        int format;
        int index;
        bool optionsEnabled;
    };
    // TIFF, PSD, JPEG, JP2, PDF; 18 (DNG) is not in the list and changes nothing.
    const Case cases[] = {{CFH_JPEG, 2, true}, {CFH_TIFF, 0, false}, {CFH_JPEG2000, 3, true},
        {CFH_DNG, 3, true}, {CFH_PDF, 4, false}};
    for (const Case& c : cases) {
        selectSACImageFormat(&form.ui, c.format);
        EXPECT_EQ(form.ui.format_CBB->currentIndex(), c.index) << c.format;
        EXPECT_EQ(form.ui.options_PBN->isEnabled(), c.optionsEnabled) << c.format;
    }
    // A missing form is tolerated; the call passes by not crashing.
    selectSACImageFormat(nullptr, CFH_JPEG);
}

TEST(OptionSACWidget, ResolutionLabelShowsTheWholePpi)
{
    QLabel label(QStringLiteral("before"));
    CqvResolutionSld slider;
    updateResolutionLabel(&label, &slider);
    EXPECT_EQ(label.text(), QStringLiteral("before")) << "an empty table leaves the label";
    slider.slotSetResolutions({100.0, 1200.0, 2399.9});
    // The table has no entry of 2399, only 2399.9. The label has to cut the fraction off, since
    // rounding that entry would print 2400ppi.
    slider.setResolution(2399);
    updateResolutionLabel(&label, &slider);
    EXPECT_EQ(label.text(), QStringLiteral("2399ppi"));
    // With either pointer null the call does nothing, so the text from the last full call remains.
    updateResolutionLabel(nullptr, &slider);
    updateResolutionLabel(&label, nullptr);
    EXPECT_EQ(label.text(), QStringLiteral("2399ppi"));
}

namespace {
using NqvSingleArchiveTest::scanner;
using NqvSingleArchiveTest::values;

// Every stored option as the test found it, put back at its end; the size of one run is what
// the test says (the preview window answers it in the program).
class OptionSACWidgetRefresh : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The copy must be taken before the first assignment below, or TearDown() would put back
        // the test's own values.
        mSaved = values();
        // The answer is written through the pointer during the emit, so the form has it as soon as
        // the signal returns. Tests choose the size by setting runBytes before a refresh.
        mConnection = QObject::connect(&options(), &CqvFilterOptions::signalCalculateSACFileSizePerRun,
            [this](double* bytes) { *bytes = runBytes; });
        options().setLauncherKind(EqvLauncherNone);
        // The values are written to the storage itself, so checks made by the setters cannot alter
        // or refuse what a test needs.
        values().SACPath = mFolder.path();
        values().SACName = QStringLiteral("Archive");
        values().SACResValue = 300.0;
        values().SACScale = 2.0;
        values().SACUnitResolution = 0;
        values().SACSizeConstraint = 0;
        values().SACActionCMode = EqvActionCMode_RGB16;
        values().SACImageFormat = CFH_TIFF;
        values().SACDataBaseDeleteDuration = 30;
    }
    void TearDown() override
    {
        // The lambda holds this fixture's address and the options object outlives the fixture. If
        // the connection stayed, the next request for a size would read a destroyed object.
        QObject::disconnect(mConnection);
        values() = mSaved;
    }

    // 0 stands for an unknown size: the form then shows "Not available" and has no run count.
    double runBytes = 0.0;
    QWidget widget;
    Ui_OptionSACWidget ui;
    // A single exposure by default, so the multiple-exposure row stays hidden unless a test
    // assigns another helper.
    CqvScannerHelper helper = scanner(1);
    QTemporaryDir mFolder;

private:
    SqvFilterOptionValues mSaved;
    QMetaObject::Connection mConnection;
};

// The list borrows the actions. The vector keeps owning them and must outlive each use of the
// list.
QList<QAction*> rawList(const std::vector<std::unique_ptr<QAction>>& actions)
{
    QList<QAction*> list;
    for (const auto& a : actions) list.append(a.get());
    return list;
}
} // namespace

TEST_F(OptionSACWidgetRefresh, ReadOnlyCopyIsFilledAndStoresNothingWhenTypedInto)
{
    // 400 ppi matches no preset, so the resolution box has to show its custom row with the number
    // in it.
    values().SACResValue = 400.0;
    values().SACScale = 1.0;
    std::vector<std::unique_ptr<QAction>> media, posNeg, modes, finders, presets;
    media.push_back(action(QStringLiteral("Transparency"), int(options().getScanMode())));
    posNeg.push_back(action(QStringLiteral("Positive"), 1));
    posNeg.push_back(action(QStringLiteral("Negative"), 3));
    modes.push_back(action(QStringLiteral("48 Bit Color"), int(EqvActionCMode_RGB16)));
    modes.push_back(action(QStringLiteral("64 Bit HDRi RAW"), int(EqvActionCMode_RGB16HDRIR), false));
    finders.push_back(action(QStringLiteral("Filmstrip holder"), QVariant()));
    presets.push_back(action(QStringLiteral("Slides"), QVariant()));
    // Three exposures make the multiple-exposure row visible, which is checked below.
    helper = scanner(3);

    // The copy is set up before the options are read into it, and the window is shown after that,
    // because the visibility checks need a shown parent.
    ui.setupReadOnlyCopy(&widget);
    ui.fillFromOptions(
        &helper, rawList(media), rawList(posNeg), rawList(modes), rawList(finders), rawList(presets));
    widget.show();
    // Without an exposed window the focus and key events further down would not be dependable, so
    // the test stops here if it does not appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));

    for (QWidget* hidden :
        std::initializer_list<QWidget*> {ui.password_LBL, ui.password_LED, ui.password2_LBL, ui.password2_LED,
            ui.old_password_LBL, ui.old_password_LED, ui.start_TBN, ui.scanframe_TBN, ui.options_PBN})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_TRUE(ui.sac_read_only_LBL->isVisible());
    EXPECT_EQ(ui.name_LED->text(), QStringLiteral("Archive"));
    EXPECT_EQ(ui.path_LED->text(), mFolder.path());
    EXPECT_EQ(ui.res_CBB->currentText(), QStringLiteral("Custom (400 ppi)"));
    EXPECT_EQ(ui.res_LED->text(), QStringLiteral("400"));
    EXPECT_EQ(ui.res_value_LBL->text(), QStringLiteral("400ppi"));
    // The mode list was passed with the 48 bit entry first and the HDRi one disabled, so this
    // checks both the reordering and that disabled entries stay.
    EXPECT_EQ(dataOf(*ui.cMode_CBB), (std::vector<int> {int(EqvActionCMode_RGB16HDRIR), int(EqvActionCMode_RGB16)}))
        << "a colour format the window disabled is offered too, high-dynamic-range first";
    EXPECT_EQ(ui.posneg_CBB->count(), 2);
    EXPECT_EQ(ui.frame_finding_CBB->count(), 2);
    EXPECT_EQ(ui.frame_settings_CBB->count(), 2);
    EXPECT_TRUE(ui.deepstack_CBX->isVisible());
    // runBytes is still 0 in this test, so there is no size to print.
    EXPECT_EQ(ui.maximum_filesize_value_LBL->text(), QStringLiteral("Not available"));
    EXPECT_EQ(ui.database_delete_duration_SBX->text(), QStringLiteral("for 30 days"));
    // As a dialog shows it: at its preferred size.
    widget.resize(widget.sizeHint());
    // mkpath() also succeeds if the folder exists, so repeated runs can overwrite the picture.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(widget.grab().save(QStringLiteral(QV_SCREENS_DIR "/sac-parameters-form.png")));

    // Nothing of the copy is connected: edits stay in the controls.
    const SqvFilterOptionValues before = values();
    ui.name_LED->setFocus();
    QTest::keyClicks(ui.name_LED, QStringLiteral("X"));
    // Return finishes an edit in a line edit, the moment at which a connected form would store the
    // text.
    QTest::keyClick(ui.name_LED, Qt::Key_Return);
    ui.path_LED->setFocus();
    QTest::keyClicks(ui.path_LED, QStringLiteral("/elsewhere"));
    QTest::keyClick(ui.path_LED, Qt::Key_Return);
    ui.res_LED->setFocus();
    QTest::keyClicks(ui.res_LED, QStringLiteral("9"));
    QTest::keyClick(ui.res_LED, Qt::Key_Return);
    // Up and then Down tries to move the selection in both directions, so a box that sits on its
    // first or last row gets a chance to change too.
    for (QComboBox* box : std::initializer_list<QComboBox*> {ui.res_CBB, ui.format_CBB, ui.posneg_CBB,
             ui.frame_finding_CBB, ui.frame_settings_CBB, ui.output_size_CBB, ui.unitres_CBB}) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Down);
    }
    ui.database_delete_duration_SBX->setFocus();
    QTest::keyClick(ui.database_delete_duration_SBX, Qt::Key_Up);
    QTest::mouseClick(ui.deepstack_CBX, Qt::LeftButton);
    // 30 days plus one step up. Without this check and the next one, keys that never arrived would
    // also leave the options unchanged and the test would pass for the wrong reason.
    EXPECT_EQ(ui.database_delete_duration_SBX->value(), 31) << "the edits reached the controls";
    EXPECT_EQ(ui.name_LED->text(), QStringLiteral("ArchiveX"));

    EXPECT_EQ(options().getSACName(), before.SACName);
    EXPECT_EQ(options().getSACPath(), before.SACPath);
    // Reads the stored resolution, the counterpart of the field in the snapshot.
    EXPECT_EQ(options().getStoredSACResValue(), before.SACResValue);
    EXPECT_EQ(options().getSACScale(), before.SACScale);
    EXPECT_EQ(options().getSACImageFormat(), before.SACImageFormat);
    EXPECT_EQ(options().getSACPosNegMode(), before.SACPosNegMode);
    EXPECT_EQ(options().getSACFFMode(), before.SACFFMode);
    EXPECT_EQ(options().getSACFrameSetting(), before.SACFrameSetting);
    EXPECT_EQ(options().getSACSizeConstraint(), before.SACSizeConstraint);
    EXPECT_EQ(options().getSACUnitResolution(), before.SACUnitResolution);
    EXPECT_EQ(options().getSACDataBaseDeleteDuration(), before.SACDataBaseDeleteDuration);
    EXPECT_EQ(options().getSACDeepstack(), before.SACDeepstack);
}

TEST_F(OptionSACWidgetRefresh, KeepDurationAndLengthLimits)
{
    ui.setupUi(&widget);
    widget.show();
    QSpinBox* days = ui.database_delete_duration_SBX;
    // 0 is a value of its own, shown as "forever" and not as a number of days.
    days->setValue(0);
    EXPECT_EQ(days->text(), QStringLiteral("forever"));
    // A value above the range is clamped to the maximum, not ignored, so the box moves from 0 to
    // 999.
    days->setValue(5000);
    EXPECT_EQ(days->value(), 999) << "999 is the largest keep duration";
    EXPECT_EQ(days->text(), QStringLiteral("for 999 days"));

    struct Case
    {
        QLineEdit* edit;
        int length;
    };
    for (const Case& c : {Case {ui.name_LED, 201}, Case {ui.res_LED, 5}, Case {ui.output_size_LED, 5}}) {
        SCOPED_TRACE(c.edit->objectName().toStdString());
        c.edit->setFocus();
        // Four characters more than allowed are typed, so the field has to cut the input off.
        // Sevens are valid in the name as well as in the number fields.
        QTest::keyClicks(c.edit, QString(c.length + 4, QLatin1Char('7')));
        EXPECT_EQ(c.edit->text().size(), c.length);
    }

    // Tab order: from the name through the form to the start button.
    EXPECT_EQ(ui.name_LED->nextInFocusChain(), ui.format_CBB);
    EXPECT_EQ(ui.old_password_LED->nextInFocusChain(), ui.scanframe_TBN);
    EXPECT_EQ(ui.scanframe_TBN->nextInFocusChain(), ui.start_TBN);
}

TEST_F(OptionSACWidgetRefresh, SizeConstraintSwapsEditingBetweenSizeAndSlider)
{
    ui.setupUi(&widget);
    ui.fillSizeConstraintComboBox();
    EXPECT_EQ(textsOf(*ui.output_size_CBB),
        (QStringList {QStringLiteral("Not Specified"), QStringLiteral("Longest Edge"),
            QStringLiteral("Shortest Edge")}));
    EXPECT_EQ(dataOf(*ui.output_size_CBB), (std::vector<int> {0, 1, 2}));
    // The closing 0 repeats the first case after the other two, so the change back to the slider
    // is tested as well as the change away from it.
    for (int constraint : {0, 1, 2, 0}) {
        SCOPED_TRACE(constraint);
        values().SACSizeConstraint = constraint;
        ui.showSizeConstraint();
        ui.updateOutputSizeEnabling();
        EXPECT_EQ(ui.output_size_LED->isEnabled(), constraint != 0);
        EXPECT_EQ(ui.output_size_unit_CBB->isEnabled(), constraint != 0);
        // Exactly one side can be edited: with a constraint the size field and its unit, without
        // one the slider.
        EXPECT_EQ(ui.res_SLD->isEnabled(), constraint == 0);
    }

    // The size in the stored unit: pixels without decimals, other units with at most two.
    values().SACOutputSizeUnitDimension = EqvUnitDimension_Pixel;
    ui.fillOutputSizeUnitComboBox();
    EXPECT_EQ(ui.output_size_unit_CBB->currentIndex(), int(EqvUnitDimension_Pixel));
    // The size is stored in inches whatever unit is shown. 10/3 inch times 300 ppi gives 1000
    // pixels, and times 2.54 it gives 8.4667 cm, shown as 8.47.
    values().SACSizeConstraintValue = 10.0 / 3.0;
    ui.showOutputSize();
    EXPECT_EQ(ui.output_size_LED->text(), QStringLiteral("1000")) << "10/3 inch at 300 ppi";
    values().SACOutputSizeUnitDimension = EqvUnitDimension_Cm;
    ui.showOutputSize();
    EXPECT_EQ(ui.output_size_LED->text(), QStringLiteral("8.47"));
    values().SACOutputSizeUnitDimension = EqvUnitDimension_Mm;
    // 4.9 inch times 25.4 is 124.46 mm, six characters with the point. The field holds five, so
    // one decimal is given up and the value rounds to 124.5.
    values().SACSizeConstraintValue = 4.9;
    ui.showOutputSize();
    EXPECT_EQ(ui.output_size_LED->text(), QStringLiteral("124.5")) << "124.46 does not fit five characters";
}

TEST_F(OptionSACWidgetRefresh, ResolutionPresetValueUnitAndSlider)
{
    ui.setupUi(&widget);
    QSignalSpy resChanged(ui.res_CBB, QOverload<int>::of(&QComboBox::currentIndexChanged));
    struct Case
    {
        double ppi;
        QString current;
        QString last;
    };
    // The order of the cases matters. 400 writes its number into the last row and 300 must reset
    // that row to plain "Custom"; 2399.5 is rounded to 2400 for the text.
    const Case cases[]
        = {{400.0, "Custom (400 ppi)", "Custom (400 ppi)"}, {300.0, "Photo Quality 1 (300 ppi)", "Custom"},
            {72.0, "Web (72 ppi)", "Custom"}, {2399.5, "Custom (2400 ppi)", "Custom (2400 ppi)"}};
    // The rows are filled once; after that showResolutionChoice() only selects a row and rewrites
    // the custom one.
    ui.fillResolutionPresetComboBox();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ppi);
        values().SACResValue = c.ppi;
        ui.showResolutionChoice();
        EXPECT_EQ(ui.res_CBB->currentText(), c.current);
        EXPECT_EQ(ui.res_CBB->itemText(ui.res_CBB->count() - 1), c.last);
    }
    EXPECT_EQ(resChanged.count(), 0);

    // 120 lines per cm are stored as 304.8 ppi and shown as 120 again; an unknown unit shows 0.
    ui.fillUnitResolutionComboBox();
    EXPECT_EQ(textsOf(*ui.unitres_CBB), (QStringList {QStringLiteral("ppi"), QStringLiteral("lpcm")}));
    // The stored resolution is in ppi even when lines per cm are shown: 120 * 2.54 = 304.8, and
    // dividing by 2.54 brings back 120.
    values().SACResValue = 120 * 2.54;
    values().SACUnitResolution = 1;
    ui.showUnitResolution();
    ui.showResolutionValue();
    EXPECT_EQ(ui.unitres_CBB->currentIndex(), 1);
    EXPECT_EQ(ui.res_LED->text(), QStringLiteral("120"));
    values().SACResValue = 400.0;
    ui.showResolutionValue();
    // 400 / 2.54 is 157.48, which is shortened to the five characters the field can hold.
    EXPECT_EQ(ui.res_LED->text(), QStringLiteral("157.5"));
    values().SACUnitResolution = 0;
    ui.showResolutionValue();
    EXPECT_EQ(ui.res_LED->text(), QStringLiteral("400"));
    values().SACUnitResolution = 7;
    ui.showResolutionValue();
    ui.showUnitResolution();
    EXPECT_EQ(ui.res_LED->text(), QStringLiteral("0"));
    // Row 1 is still selected from the first showUnitResolution() call, since the switch to unit 0
    // refreshed only the value.
    EXPECT_EQ(ui.unitres_CBB->currentIndex(), 1) << "an unknown unit leaves the selection";

    // The slider: the scanner's table up to its allowed maximum, at the stored resolution × scale.
    QSignalSpy sliderChanged(ui.res_SLD, &CqvResolutionSld::signalValueChanged);
    values().SACResValue = 300.0;
    values().SACScale = 1.5;
    // Without a scanner there is no table to take over, so the slider stays empty.
    ui.updateResolutionSlider(nullptr);
    EXPECT_TRUE(ui.res_SLD->resolutions().empty());
    ui.updateResolutionSlider(&helper);
    ASSERT_FALSE(ui.res_SLD->resolutions().empty());
    EXPECT_EQ(ui.res_SLD->resolutions().front(), 12.0);
    EXPECT_EQ(ui.res_SLD->resolutions().back(), 1200.0);
    // 300 ppi times the scale of 1.5 is 450, which the table contains. The sum is the scan
    // resolution, not the stored output resolution.
    EXPECT_EQ(ui.res_SLD->resolution(), 450.0);
    // 300 * 1.331 = 399.3 lies between two table entries, and the slider takes the next higher
    // one, so the scan is not coarser than asked for.
    values().SACScale = 1.331;
    ui.showResolutionSlider();
    EXPECT_EQ(ui.res_SLD->resolution(), 400.0) << "the first table entry not below 399.3";
    ui.showScanResolution(nullptr);
    // This is the text the label has had since setupUi(); a null scanner must not replace it, even
    // though the slider already has a position.
    EXPECT_EQ(ui.res_value_LBL->text(), QStringLiteral("10600dpi")) << "no scanner, no label";
    ui.updateResolutionLabel(&helper);
    EXPECT_EQ(ui.res_value_LBL->text(), QStringLiteral("400ppi"));
    // Filling the table and moving the slider twice must stay silent, or a refresh would look like
    // the user dragging it.
    EXPECT_EQ(sliderChanged.count(), 0);
}

TEST_F(OptionSACWidgetRefresh, FormatListFollowsTheColourModeWithoutSignals)
{
    ui.setupUi(&widget);
    QSignalSpy formatChanged(ui.format_CBB, QOverload<int>::of(&QComboBox::currentIndexChanged));
    struct Case
    {
        EqvActionCMode mode;
        bool infrared;
        int format;
        QStringList texts;
        bool optionsEnabled;
    };
    // The stored mode decides depth and RIR, the scanner flag decides infrared. The 16 bit mode
    // with infrared leaves TIFF alone, while 8 bit without infrared offers five formats and
    // enables the options button for JPEG.
    const Case cases[] = {
        {EqvActionCMode_RGB16HDRIR, true, CFH_TIFF, {"DNG", "TIFF"}, false},
        {EqvActionCMode_RGB8, false, CFH_JPEG, {"TIFF", "PSD", "JPEG", "JP2", "PDF"}, true},
        {EqvActionCMode_RGB16, true, CFH_TIFF, {"TIFF"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        values().SACActionCMode = c.mode;
        values().ScannerSupportsIR = c.infrared;
        values().SACImageFormat = c.format;
        ui.fillImageFormatComboBox();
        EXPECT_EQ(textsOf(*ui.format_CBB), c.texts);
        EXPECT_EQ(ui.format_CBB->currentData().toInt(), c.format);
        EXPECT_EQ(ui.options_PBN->isEnabled(), c.optionsEnabled);
    }
    EXPECT_EQ(formatChanged.count(), 0);
    // TIFF is what the last case stored; the refill selected it without storing another format.
    EXPECT_EQ(options().getSACImageFormat(), CFH_TIFF);
}

// The free space a label shows was read while other programs write to the same drive: it lies
// between the readings taken before and after it, in the label's own rounding.
::testing::AssertionResult showsFreeSpaceBetween(const QString& text, qint64 beforeKiB, qint64 afterKiB)
{
    // Free space can grow or shrink between the two readings, so they are sorted before they are
    // used as limits.
    const QString low = formatByteSize(double(qMin(beforeKiB, afterKiB)) * 1024.0);
    const QString high = formatByteSize(double(qMax(beforeKiB, afterKiB)) * 1024.0);
    // The text is a number, a space and a unit. This takes the part before the first space, and
    // the next helper takes the rest.
    const auto number = [](const QString& shown) { return shown.section(QLatin1Char(' '), 0, 0).toDouble(); };
    const auto unit = [](const QString& shown) { return shown.section(QLatin1Char(' '), 1); };
    // Numbers can be compared only if all three texts have the same unit. If the readings fall on
    // either side of a change of unit, the label has to equal one of them exactly.
    if (text == low || text == high
        || (unit(text) == unit(low) && unit(low) == unit(high) && number(text) >= number(low)
            && number(text) <= number(high)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text.toStdString() << " is not between " << low.toStdString()
                                         << " and " << high.toStdString();
}

TEST_F(OptionSACWidgetRefresh, DiskLabelsAndDeepstackRow)
{
    ui.setupUi(&widget);
    widget.show();
    const qint64 freeKiB = NqvSystem::getFreeDiskSpaceKiB(mFolder.path());
    // The run sizes below are derived from this reading, so the test stops here if the drive gave
    // none.
    ASSERT_GT(freeKiB, 0);

    // No size of one run: "Not available", and the free space in red (no run count).
    runBytes = 0.0;
    ui.showMaximumFileSize();
    ui.showFreeDiskSpace();
    EXPECT_EQ(ui.maximum_filesize_value_LBL->text(), QStringLiteral("Not available"));
    EXPECT_TRUE(showsFreeSpaceBetween(
        ui.free_disk_space_value_LBL->text(), freeKiB, NqvSystem::getFreeDiskSpaceKiB(mFolder.path())));
    EXPECT_EQ(ui.free_disk_space_value_LBL->styleSheet(), QStringLiteral("color: red"));

    // Nine runs fit: red; plenty fit on a drive with at least 200 MiB free: black.
    runBytes = double(freeKiB) * 1024.0 / 9.5;
    ui.showMaximumFileSize();
    ui.showFreeDiskSpace();
    EXPECT_EQ(ui.maximum_filesize_value_LBL->text(), formatByteSize(runBytes));
    EXPECT_EQ(ui.free_disk_space_value_LBL->styleSheet(), QStringLiteral("color: red"));
    // At 1 KiB a run the number of runs equals the free KiB, so only the limit of 204800 KiB can
    // still make the label red. The expected colour therefore depends on the drive the test runs
    // on.
    runBytes = 1024.0;
    ui.showFreeDiskSpace();
    EXPECT_EQ(ui.free_disk_space_value_LBL->styleSheet(),
        freeKiB < 204800 ? QStringLiteral("color: red") : QStringLiteral("color: black"));

    // A folder whose drive cannot be asked shows no invented size.
    values().SACPath = mFolder.path() + QStringLiteral("/missing/deeper");
    ui.showFreeDiskSpace();
    EXPECT_EQ(ui.free_disk_space_value_LBL->text(), QStringLiteral("Not available"));
    EXPECT_EQ(ui.free_disk_space_value_LBL->styleSheet(), QStringLiteral("color: red"));

    // The multiple-exposure row needs a scanner that exposes more than once.
    values().SACDeepstack = true;
    struct Case
    {
        int maxExposure;
        bool shown;
    };
    // The case of -1 builds a scanner without the parameter. 0 comes after 2, so a row already
    // shown has to disappear again.
    for (const Case& c : {Case {-1, false}, Case {1, false}, Case {2, true}, Case {0, false}}) {
        SCOPED_TRACE(c.maxExposure);
        // The box is cleared first, so a tick found afterwards was set by the update from the
        // stored flag and not left over from the previous case.
        ui.deepstack_CBX->setChecked(false);
        helper = scanner(c.maxExposure);
        ui.updateDeepstackVisibility(&helper);
        EXPECT_EQ(ui.deepstack_CBX->isVisible(), c.shown);
        EXPECT_EQ(ui.deepstack_LBL->isVisible(), c.shown);
        EXPECT_EQ(ui.deepstack_CBX->isChecked(), c.shown) << "the stored flag only where the row is shown";
    }
    // A missing scanner counts as one that cannot expose more than once.
    ui.updateDeepstackVisibility(nullptr);
    EXPECT_FALSE(ui.deepstack_CBX->isVisible());

    // Name and folder come back from the stored values.
    ui.name_LED->setText(QStringLiteral("typed"));
    // The refresh replaces text that was typed but not stored.
    ui.showName();
    EXPECT_EQ(ui.name_LED->text(), QStringLiteral("Archive"));
    ui.path_LED->setText(QStringLiteral("typed"));
    ui.showPath();
    // Compared with the stored path, not with mFolder, because the missing folder was stored
    // above. It is shown as it is, even though it does not exist.
    EXPECT_EQ(ui.path_LED->text(), values().SACPath);
}
