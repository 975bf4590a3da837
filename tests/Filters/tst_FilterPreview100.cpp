/*
 * Couples an exact-preview filter with its panel and checks traffic both ways: parameter sets and
 * the prescan state enter through the filter and the panel's slots, while texts, button states and
 * update requests come back as signals. Signal spies count only what is emitted after they are
 * attached, so the point where a test creates them decides what it measures. The last test puts
 * real widgets in the place of the spies. The wizard flag and the automatic-prescan option live in
 * process-wide singletons, so a value set here outlasts the filter that used it.
 */
#include "Base/qvSingleton.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterInterfacePreview100.h"
#include "Filters/qvFilterPreview100.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {
// The least an exact-preview filter adds: its panel and the run flag around a run.
class CqvPreviewTestFilter : public CqvFilterPreview100
{
public:
    CqvPreviewTestFilter() : CqvFilterPreview100(QStringLiteral("qvUSM"), nullptr)
    {
        // The panel is installed before the defaults are applied. The object is already of this
        // class here, so a virtual call from resetToDefaults() reaches the overrides below, and
        // modeChanges must still be 0 afterwards for the exact counts in the tests to hold.
        setPanel(new CqvFilterInterfacePreview100(this));
        resetToDefaults();
    }

    int modeChanges = 0;

    void previewModeChanged() override { ++modeChanges; }
    CqvFilterBase* clone() const override { return nullptr; }
    // Raises the flag that makes getParameter() leave a set alone until afterRun() lowers it. The
    // bitmaps are not looked at, so an empty list will do.
    bool setupForRun(const std::vector<CqvBitmapBase*>&) override
    {
        setRunInProgress(true);
        return true;
    }
    void afterRun() override { setRunInProgress(false); }
    bool executePre(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return true;
    }
    bool executeMain(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return true;
    }
    bool executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return true;
    }
    void setParameter(const CqvParameterSet& parameters) override { setParameterCommon(parameters); }
    void checkParameters() override { }
    bool supportsParallelMain() const override { return false; }
    bool isActive() const override { return true; }
    int getFilterRadius() const override { return 0; }
    quint32 getTypeId() const override { return EqvFilterTypeId_USM; }

    CqvFilterInterfacePreview100* panel()
    {
        // The cast is unchecked and holds because the constructor installed exactly this panel
        // type.
        return static_cast<CqvFilterInterfacePreview100*>(getInterface());
    }
};

// A scale of 1.0 equals the filter's initial one, so a change seen after applying this set to a
// new filter comes from the two flags.
CqvParameterSet previewState(bool on, bool fullArea)
{
    CqvParameterSet set;
    set.setValue("ScaleFactor", 1.0);
    set.setValue("Preview100", on);
    set.setValue("Preview100FullArea", fullArea);
    set.setValue("CmdMouseZoom", false);
    return set;
}

bool lastBool(const QSignalSpy& spy)
{
    // True needs an emission whose last value was true; false also covers a signal that was never
    // sent.
    return !spy.isEmpty() && spy.last().at(0).toBool();
}

// Every signal of the panel's state, recorded.
struct SqvPreviewSpies
{
    // The spies record from construction on, so create them after any setup whose signals should
    // not count.
    explicit SqvPreviewSpies(CqvFilterInterfacePreview100* panel)
        : text(panel, &CqvFilterInterfacePreview100::signalSetPreviewModeText),
          warning(panel, &CqvFilterInterfacePreview100::signalSetWarningSignVisible),
          normal(panel, &CqvFilterInterfacePreview100::signalSetNormalPreviewMode),
          fullArea(panel, &CqvFilterInterfacePreview100::signalSetFullAreaPreviewMode),
          off(panel, &CqvFilterInterfacePreview100::signalSetNoPreviewMode),
          animation(panel, &CqvFilterInterfacePreview100::signalStartWarningAnimation),
          fullAreaVisible(panel, &CqvFilterInterfacePreview100::signalSetFullAreaButtonVisible),
          update(panel, &CqvFilterInterfaceBase::signalUpdate)
    { }
    QString lastText() const { return text.isEmpty() ? QString() : text.last().at(0).toString(); }

    QSignalSpy text, warning, normal, fullArea, off, animation, fullAreaVisible, update;
};
} // namespace

TEST(FilterPreview100, ScaleFactorComesFromThePanelOnlyAndInSinglePrecision)
{
    CqvPreviewTestFilter filter;
    CqvParameterSet half;
    half.setValue("ScaleFactor", 0.5);
    // Given to the filter directly, the scale factor is dropped without even setting the changed
    // flag; the same set sent through the panel below is taken.
    filter.setParameter(half);
    EXPECT_EQ(filter.getScaleFactor(), 1.0);
    EXPECT_FALSE(filter.isChanged());
    filter.panel()->slotSetParams("qvUSM", half);
    EXPECT_EQ(filter.getScaleFactor(), 0.5);

    CqvParameterSet tenth;
    tenth.setValue("ScaleFactor", 0.1);
    filter.panel()->slotSetParams("qvUSM", tenth);
    // The value passes through a float: 0.1 comes back as about 0.1000000015, which differs from
    // the double 0.1. The 0.5 above is exact in both types and needs no cast.
    EXPECT_EQ(filter.getScaleFactor(), double(0.1f));
    filter.setChanged(false);
    SqvPreviewSpies spies(filter.panel());
    // Sending 0.1 again must count as no change, so the comparison has to happen after narrowing;
    // the raw double would differ from the stored value each time.
    filter.panel()->slotSetParams("qvUSM", tenth);
    EXPECT_FALSE(filter.isChanged());
    EXPECT_EQ(spies.update.count(), 0);

    // The preview flags are taken from every caller; the post-processing mode from the panel.
    CqvParameterSet flags = previewState(true, false);
    flags.setValue("PostProcessingMode", true);
    filter.setParameter(flags);
    EXPECT_TRUE(filter.isPreview100());
    EXPECT_FALSE(filter.isPostProcessingMode());
    EXPECT_EQ(filter.modeChanges, 1);
}

TEST(FilterPreview100, ParametersStayOutOfARun)
{
    CqvPreviewTestFilter filter;
    CqvParameterSet written;
    filter.getParameter(written);
    EXPECT_EQ(written.size(), 5);
    EXPECT_TRUE(written.contains("ScaleFactor"));
    EXPECT_TRUE(written.contains("PostProcessingMode"));

    filter.setupForRun({});
    CqvParameterSet during;
    // A foreign key makes the set non-empty, so clearing it would be noticed as well as adding to
    // it. After the run the filter's 5 keys join it, which gives 6.
    during.setValue("Other", 1);
    const CqvParameterSet before = during;
    filter.getParameter(during);
    EXPECT_EQ(during, before);
    filter.afterRun();
    filter.getParameter(during);
    EXPECT_EQ(during.size(), 6);
}

TEST(FilterPreview100, PreviewStateDrivesTheControls)
{
    struct Case
    {
        bool on, fullArea, prescan;
        const char* text;
        bool warning, normal, full, off;
        int animations;
    };
    // A running prescan disables all three buttons and hides the warning in both preview states.
    // The text changes to the preparing one only if the preview is on, and the warning animation
    // starts only if it is off.
    const Case cases[] = {
        {false, false, false, "Exact preview disabled.", true, true, true, false, 1},
        {false, false, true, "Exact preview disabled.", false, false, false, false, 1},
        {true, false, false, "Exact preview enabled.", false, false, true, true, 0},
        {true, true, false, "Exact preview for full area enabled.", false, true, false, true, 0},
        {true, false, true, "Preparing exact preview.", false, false, false, false, 0},
        {true, true, true, "Preparing exact preview.", false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        CqvPreviewTestFilter filter;
        // The state is set before the spies exist, so the counts belong to the prescan slot alone.
        // It has to emit even for false, or the rows without prescan would find no text.
        filter.panel()->slotSetParams("qvUSM", previewState(c.on, c.fullArea));
        SqvPreviewSpies spies(filter.panel());
        filter.panel()->slotPrescanStateChanged(c.prescan);
        const std::string name = std::string(c.text) + (c.prescan ? " with prescan" : "");
        EXPECT_EQ(spies.lastText(), c.text) << name;
        EXPECT_EQ(lastBool(spies.warning), c.warning) << name;
        EXPECT_EQ(lastBool(spies.normal), c.normal) << name;
        EXPECT_EQ(lastBool(spies.fullArea), c.full) << name;
        EXPECT_EQ(lastBool(spies.off), c.off) << name;
        EXPECT_EQ(spies.animation.count(), c.animations) << name;
        EXPECT_TRUE(lastBool(spies.fullAreaVisible)) << name;
    }
}

TEST(FilterPreview100, PreviewStateFromThePreviewUpdatesOnlyThePanel)
{
    CqvPreviewTestFilter filter;
    SqvPreviewSpies spies(filter.panel());
    filter.panel()->slotSetParams("qvUSM", previewState(true, true));
    EXPECT_TRUE(filter.isPreview100FullArea());
    EXPECT_TRUE(filter.isChanged());
    // Both flags changed in one set, yet the filter is told once. No update request goes out,
    // since the state came from the preview itself.
    EXPECT_EQ(filter.modeChanges, 1);
    EXPECT_EQ(spies.update.count(), 0);
    EXPECT_EQ(spies.lastText(), "Exact preview for full area enabled.");

    // The workflow wizard hides the full-area button.
    auto& wizard = CqvSingleton<CqvRWSOptions>::instance();
    wizard.setActive(true);
    // The wizard flag is read during this call, so it must be on now and can be switched off
    // before the result is checked.
    filter.panel()->updatePreviewMode();
    wizard.setActive(false);
    EXPECT_FALSE(lastBool(spies.fullAreaVisible));

    filter.setChanged(false);
    filter.panel()->markChangedAndUpdate();
    EXPECT_TRUE(filter.isChanged());
    EXPECT_EQ(spies.update.count(), 1);
}

TEST(FilterPreview100, ControlsSendTheirActionsAndFollowTheState)
{
    CqvPreviewTestFilter filter;
    auto& options = CqvSingleton<CqvFilterOptions>::instance();
    // Set before the wiring, because the check box takes its initial state from this option under
    // the filter's type id.
    options.setWantAutomaticPrescan100(true, EqvFilterTypeId_USM);

    QWidget form;
    auto* mode = new QLabel(&form);
    auto* warning = new QLabel(&form);
    auto* normal = new QPushButton(&form);
    auto* fullArea = new QPushButton(&form);
    auto* off = new QPushButton(&form);
    auto* autoPreview = new QCheckBox(&form);
    // The protected wiring, reached through a member pointer named in a derived class, so that
    // no object is taken for one of a type it is not.
    struct CqvExposed : CqvFilterInterfacePreview100
    {
        using CqvFilterInterfacePreview100::connectPreviewControls;
    };
    // The using-declaration names the base member, so the pointer has the base class's type and
    // can be applied to the panel without a cast.
    const auto connect = &CqvExposed::connectPreviewControls;
    (filter.panel()->*connect)(mode, warning, normal, fullArea, off, autoPreview);
    EXPECT_TRUE(autoPreview->isChecked());
    // A child widget reports itself visible only while its parent is shown, which the warning
    // check below depends on.
    form.show();

    filter.panel()->updatePreviewMode();
    EXPECT_EQ(mode->text(), "Exact preview disabled.");
    EXPECT_TRUE(warning->isVisible());
    EXPECT_TRUE(normal->isEnabled());
    EXPECT_FALSE(off->isEnabled());

    QList<int> actions;
    QObject::connect(filter.panel(), &CqvFilterInterfaceBase::signalRegisterFilterAction,
        [&actions](QString id, int code) {
            EXPECT_EQ(id, "qvUSM");
            actions << code;
        });
    normal->click();
    fullArea->click();
    // A click on a disabled button does nothing, so the preview has to be on before the off button
    // can send its code. The recorded codes follow the click order: 16 normal, 17 full area, 18
    // off.
    filter.panel()->slotSetParams("qvUSM", previewState(true, false));
    EXPECT_FALSE(warning->isVisible());
    EXPECT_FALSE(normal->isEnabled());
    off->click();
    EXPECT_EQ(actions, (QList<int> {16, 17, 18}));

    autoPreview->setChecked(false);
    EXPECT_FALSE(options.getWantAutomaticPrescan100(EqvFilterTypeId_USM));
}
