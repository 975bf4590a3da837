/*
 * Checks how the scan settings form fills its combo boxes from actions and stored options, and how
 * two free functions keep the format row and the resolution label in step. The list tests write
 * values through options() first and then call a fill method, because the selection is taken from
 * the stored value at that moment. Actions come from the action() helper and reach the form as raw
 * pointers, so the test has to keep them alive. What the form shows is read back with textsOf(),
 * dataOf() or the widget itself.
 */
#include "Dialog/qvOptionSACWidget.h"

#include "qvOptionsListTestSupport.h"

#include "Dialog/qvFilterInterfaceOptions.h"
#include "Files/qvFileTypes.h"
#include "Widgets/qvComboBox.h"
#include "Widgets/qvResolutionSld.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace NqvOptionsListTest;

namespace {
// A fresh settings form on its own widget.
struct SACForm
{
    // The controls made by setupUi() become children of this widget and are destroyed with it; ui
    // merely points to them.
    QWidget widget;
    Ui_OptionSACWidget ui;
    SACForm() { ui.setupUi(&widget); }
};

// The action has no parent, so the returned pointer is its sole owner. Name it in the test rather
// than passing a temporary's get() to a list that is used later.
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
    const OptionsRestorer restore;
    struct Case
    {
        int max;
        QStringList texts;
        bool visible;
    };
    // Factors double from 1 while they do not exceed max: for 6 they are 1, 2 and 4, as 8 would be
    // too large. With max 1 or 0 there is nothing to choose, so the list stays empty and both box
    // and label are hidden.
    const Case cases[] = {{6, {"1x", "2x", "4x"}, true}, {8, {"1x", "2x", "4x", "8x"}, true}, {2, {"1x", "2x"}, true},
        {1, {}, false}, {0, {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        options().setMaximumHiResPrescanFactor(c.max);
        options().setSACHighresPrescanFactor(2);
        SACForm form;
        // isVisible() needs the ancestors to be shown too, so without this call the visible cases
        // would fail.
        form.widget.show();
        form.ui.fillHiResFactorComboBox();
        EXPECT_EQ(textsOf(*form.ui.hires_factor_CBB), c.texts);
        EXPECT_EQ(form.ui.hires_factor_CBB->isVisible(), c.visible);
        EXPECT_EQ(form.ui.hires_factor_LBL->isVisible(), c.visible);
        // An empty box has no current data; the invalid QVariant converts to 0, which is what the
        // hidden cases expect.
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
    // Within each part the order of the input is kept: 1, 3, 2, 7 becomes 3, 7 for HDR and then 1,
    // 2.
    EXPECT_EQ(dataOf(*form.ui.cMode_CBB), (std::vector<int>{3, 7, 1, 2}));
    EXPECT_EQ(form.ui.cMode_CBB->currentIndex(), 3) << "stored mode 2";
    options().setSACActionCMode(EqvActionCMode_LineArt);
    form.ui.fillColorModeComboBox({m1.get(), m2.get()});
    EXPECT_EQ(form.ui.cMode_CBB->currentIndex(), -1) << "no entry for a stored mode that is not listed";

    // Scan and positive/negative modes skip disabled actions; an unlisted mode selects the first.
    const auto p1 = action(QStringLiteral("Positive"), 1), p2 = action(QStringLiteral("Negative"), 2, false),
               p3 = action(QStringLiteral("B/W Negative"), 3);
    // This leftover row must vanish, which shows that filling clears the box instead of appending
    // to it.
    form.ui.posneg_CBB->addItem(QStringLiteral("stale"), 9);
    form.ui.fillPosNegComboBox({p1.get(), p2.get(), p3.get()});
    EXPECT_EQ(dataOf(*form.ui.posneg_CBB), (std::vector<int>{1, 3}));
    form.ui.fillScanModeComboBox({p2.get(), p3.get()});
    EXPECT_EQ(dataOf(*form.ui.scan_mode_CBB), (std::vector<int>{3}));
    EXPECT_EQ(form.ui.scan_mode_CBB->currentIndex(), 0);

    // Frame finding: a "none" row, then every action's text; the stored mode is a position.
    form.ui.fillFrameFindingComboBox({p1.get(), p2.get()});
    EXPECT_EQ(textsOf(*form.ui.frame_finding_CBB),
        (QStringList{QStringLiteral("No frame finding"), QStringLiteral("Positive"), QStringLiteral("Negative")}));
    // Row 0 is the "none" row, so stored position 2 is the second action. That action is disabled
    // but still counts; skipping it would shift the positions.
    EXPECT_EQ(form.ui.frame_finding_CBB->currentIndex(), 2);
    // The rows run from 0 to 2, so 3 is the first position out of range.
    options().setSACFFMode(3);
    form.ui.fillFrameFindingComboBox({p1.get(), p2.get()});
    EXPECT_EQ(form.ui.frame_finding_CBB->currentIndex(), 0) << "a position beyond the list stays on the first";

    // Frame settings: empty and hidden actions are skipped; the stored name is selected.
    const auto s1 = action(QStringLiteral("Slides"), QVariant()), s2 = action(QString(), QVariant()),
               s3 = action(QStringLiteral("Hidden"), QVariant());
    s3->setVisible(false);
    form.ui.fillFrameSettingsComboBox({s2.get(), s3.get(), s1.get()});
    EXPECT_EQ(textsOf(*form.ui.frame_settings_CBB),
        (QStringList{QStringLiteral("No frame settings"), QStringLiteral("Slides")}));
    EXPECT_EQ(form.ui.frame_settings_CBB->currentData().toString(), QStringLiteral("Slides"));

    options().setSACDataBaseDeleteDuration(45);
    QSignalSpy durationChanged(form.ui.database_delete_duration_SBX, QOverload<int>::of(&QSpinBox::valueChanged));
    form.ui.updateDatabaseDeleteDuration();
    EXPECT_EQ(form.ui.database_delete_duration_SBX->value(), 45);
    // Loading the stored value sends no valueChanged, which a listener could not tell from an edit
    // by the user.
    EXPECT_EQ(durationChanged.count(), 0);
}

TEST(OptionSACWidget, FormatSelectionEnablesOptionsOnlyForJpegFormats)
{
    const OptionsRestorer restore;
    options().setLauncherKind(EqvLauncherNone);
    SACForm form;
    CqvFilterInterfaceOptions::fillImageFormatComboBox(form.ui.format_CBB, 0, 8, false, false);
    struct Case
    {
        int format;
        int index;
        bool optionsEnabled;
    };
    // TIFF, PSD, JPEG, JP2, PDF; 18 (DNG) is not in the list and changes nothing.
    const Case cases[] = {{CFH_JPEG, 2, true}, {CFH_TIFF, 0, false}, {CFH_JPEG2000, 3, true}, {CFH_DNG, 3, true},
        {CFH_PDF, 4, false}};
    // All cases run on the same form, so their order matters: DNG expects row 3 with enabled
    // options because JPEG 2000 was selected just before it.
    for (const Case& c : cases) {
        selectSACImageFormat(&form.ui, c.format);
        EXPECT_EQ(form.ui.format_CBB->currentIndex(), c.index) << c.format;
        EXPECT_EQ(form.ui.options_PBN->isEnabled(), c.optionsEnabled) << c.format;
    }
    // A null form has to be tolerated; getting past this call is the whole check.
    selectSACImageFormat(nullptr, CFH_JPEG);
}

TEST(OptionSACWidget, ResolutionLabelShowsTheWholePpi)
{
    QLabel label(QStringLiteral("before"));
    CqvResolutionSld slider;
    updateResolutionLabel(&label, &slider);
    EXPECT_EQ(label.text(), QStringLiteral("before")) << "an empty table leaves the label";
    slider.slotSetResolutions({100.0, 1200.0, 2399.9});
    // The whole number 2399 finds the entry 2399.9, and the label cuts the fraction off. Rounding
    // would show 2400ppi.
    slider.setResolution(2399);
    updateResolutionLabel(&label, &slider);
    EXPECT_EQ(label.text(), QStringLiteral("2399ppi"));
    updateResolutionLabel(nullptr, &slider);
    updateResolutionLabel(&label, nullptr);
    EXPECT_EQ(label.text(), QStringLiteral("2399ppi"));
}
