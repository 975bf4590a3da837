// The scanning window's tools that follow the front frame's filters: the picture-settings dock,
// the automatics on the auto button, the neutral-point pipette, the filter actions' On/Off
// pictures, the iQLR and Quorra entries, the links from a dock to the preview's tools and the
// switch of a defect dock between its layers.
#include "../Control/qvProcessTestSupport.h"
#include "../Dialog/qvMessageBoxCloser.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "qvScanningWindowTestSupport.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"

#include "Base/qvDialogItemState.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterActionRequest.h"
#include "Control/qvFilterInterfaceBase.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvPanelHelpers.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Window/qvPreviewManager.h"
#include "Window/qvDockWidget.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "Window/qvMainFloater.h"
#include "Window/qvMaskAndLayerWidget.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIFilterButtons.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Window/qvPreviewUIDocks.h"
#include "Options/qvFilterOptions.h"
#include "Widgets/qvScrollArea.h"
#include "Base/qvSingleton.h"
#include "Masks/qvMaskPolygon.h"
#include "Masks/qvMaskList.h"
#include "Options/qvRWSOptions.h"
#include "Widgets/qvMovieButton.h"
#include "Widgets/qvMarkerTabWidget.h"
#include "Scan/qvScanFrameDocks.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <map>
#include <memory>

using namespace NqvProcessTest;

namespace {
// ---- stand-ins for panels that come with later filters ----

// A switchable filter that keeps the parameters it is given: "Active" says whether it
// changes the picture.
class CqvSwitchFilter : public CqvBareFilter
{
public:
    using CqvBareFilter::CqvBareFilter;
    // Merging lets a partial set change just its own keys. A reset that sends only "Saturation"
    // leaves the stored "Active" as it was.
    void setParameter(const CqvParameterSet& parameters) override
    {
        setParameterCommon(parameters);
        parameters.getValue("Active", active);
        stored.merge(parameters);
    }
    // The caller's set is extended with the stored values instead of being replaced.
    void getParameter(CqvParameterSet& parameters) const override { parameters.merge(stored); }
    CqvParameterSet stored;
    // A clone shares the control ID and the cancel flag but starts without stored parameters; they
    // have to be set on it separately.
    CqvFilterBase* clone() const override
    {
        return new CqvSwitchFilter(getControlId(), getCancelFlagPointer());
    }
    bool supportsBlackList() const override { return true; }
    // Must match the code this class is registered under in the fixture's SetUp. The panel filters
    // below override it with their own.
    quint32 getTypeId() const override { return NqvFilterTypeId::fromText("tswt"); }
};

// The saturation panel's five named widgets and its reset, over the filter's "Saturation".
class CqvSaturationPanel : public CqvFilterInterfaceBase
{
public:
    using CqvFilterInterfaceBase::CqvFilterInterfaceBase;
    // Each call builds a fresh panel from the filter's present values and does not keep it. With
    // "Saturation" at 0.4 the slider and the edit start at 40.
    QWidget* getWidget(int) override
    {
        CqvParameterSet set;
        getFilter()->getParameter(set);
        float saturation = 0.0f;
        set.getValue("Saturation", saturation);
        auto* panel = new QWidget;
        auto* grid = new QGridLayout(panel);
        // The object names of the layout and the widgets are the contract here: the
        // picture-settings test looks for these widgets by name in the dock's grid. A changed name
        // would leave a gap in its saturation row.
        grid->setObjectName(QStringLiteral("sat_LYG"));
        auto* label = new QLabel(QStringLiteral("Saturation"));
        label->setObjectName(QStringLiteral("sat_name_LBL"));
        auto* adaptive = new QPushButton(QStringLiteral("A"));
        adaptive->setObjectName(QStringLiteral("sat_adapt_PBN"));
        adaptive->setCheckable(true);
        adaptive->setMaximumWidth(26);
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(QStringLiteral("sat_SLD"));
        slider->setRange(-100, 100);
        slider->setValue(int(saturation * 100));
        auto* edit = new QLineEdit(QString::number(int(saturation * 100)));
        edit->setObjectName(QStringLiteral("sat_LED"));
        edit->setMaximumWidth(40);
        auto* reset = new QPushButton(QStringLiteral("R"));
        reset->setObjectName(QStringLiteral("sat_reset_PBN"));
        CqvFilterBase* filter = getFilter();
        // The slider is the connection's context, so the handler goes away with it. The handler
        // holds the bare filter pointer, which means the filter must live as long as the panel can
        // be clicked.
        QObject::connect(reset, &QPushButton::clicked, slider, [filter, slider, edit] {
            CqvParameterSet defaults;
            defaults.setValue("Saturation", 0.0f);
            filter->setParameter(defaults);
            slider->setValue(0);
            edit->setText(QStringLiteral("0"));
        });
        // The first four columns are label, toggle, slider and edit, in the order the dock's rows
        // use. The reset in the fifth is not among the cells of the dock's row.
        grid->addWidget(label, 0, 0);
        grid->addWidget(adaptive, 0, 1);
        grid->addWidget(slider, 0, 2);
        grid->addWidget(edit, 0, 3);
        grid->addWidget(reset, 0, 4);
        return panel;
    }
};

// A defect-removal layer's panel: the expert button with its expert widget and movie button,
// and the place of the mask and layer panel.
class CqvLayerPanel : public CqvFilterInterfaceBase
{
public:
    using CqvFilterInterfaceBase::CqvFilterInterfaceBase;
    // Builds a new panel on each call, so two layers never share widgets. This is what makes
    // moving the mask panel and carrying over expert mode necessary when a dock changes its layer.
    QWidget* getWidget(int) override
    {
        auto* panel = new QWidget;
        auto* layout = new QVBoxLayout(panel);
        auto* expert = new QPushButton(QStringLiteral("Expert"));
        expert->setObjectName(QStringLiteral("qlr_exp_PBN"));
        expert->setCheckable(true);
        auto* expertRow = new QWidget;
        expertRow->setObjectName(QStringLiteral("qlr_expert_radius"));
        // Hidden at the start to agree with the unchecked expert button.
        expertRow->hide();
        auto* movie = new CqvMovieButton;
        movie->setObjectName(QStringLiteral("qlriqlr_movie_MBN"));
        // The key for the plain mode; in expert mode the layer test expects "MovieQLR-Expert"
        // here.
        movie->setMovieKey(QStringLiteral("MovieQLR"));
        auto* place = new QWidget;
        place->setObjectName(QStringLiteral("qlr_maskAndLayerWidget_place"));
        // The place needs a layout of its own, since the mask panel is put in through
        // `layout()->addWidget()`.
        new QVBoxLayout(place);
        for (QWidget* w : {static_cast<QWidget*>(expert), expertRow, static_cast<QWidget*>(movie), place})
            layout->addWidget(w);
        // Connected to toggled, not clicked, so that setChecked() from code shows or hides the
        // expert widgets just as a user's click does.
        QObject::connect(expert, &QPushButton::toggled, expert,
            [expert](bool on) { setExpertWidgetsVisible(expert, on); });
        return panel;
    }
};

// A switchable filter with one of the panels above, under its own type code.
template<class Panel, quint32 Type>
class CqvPanelFilterT : public CqvSwitchFilter
{
public:
    // The same constant serves registration, the frames' filter entries and getTypeId(), so the
    // three cannot drift apart.
    static constexpr quint32 typeId = Type;
    using CqvSwitchFilter::CqvSwitchFilter;
    // The panel object is made on the first request and then reused. The filter owns it, so the
    // returned pointer is valid only as long as the filter.
    CqvFilterInterfaceBase* getInterface() override
    {
        if (!panel) panel = std::make_unique<Panel>(this);
        return panel.get();
    }
    CqvFilterBase* clone() const override
    {
        // Gives the same panel type again, but without the panel object: a clone makes its own on
        // demand, bound to itself and not to the filter it came from.
        return new CqvPanelFilterT(getControlId(), getCancelFlagPointer());
    }
    quint32 getTypeId() const override { return Type; }
    std::unique_ptr<Panel> panel;
};
using CqvSaturationStandIn = CqvPanelFilterT<CqvSaturationPanel, NqvFilterTypeId::fromText("tsat")>;
using CqvLayerFilter = CqvPanelFilterT<CqvLayerPanel, NqvFilterTypeId::fromText("tlyr")>;

// One filter for a test frame: the ID it has on the frame's control, the type code it is created
// from and the parameters it starts with.
struct SqvFilterEntry
{
    QString id;
    quint32 typeId;
    CqvParameterSet settings;
};

CqvParameterSet activeSet(bool active = true)
{
    CqvParameterSet set;
    set.setValue("Active", active);
    return set;
}

// The gradation with its picture settings switched on: midtone and contrast off their defaults.
CqvParameterSet pictureGradation(float midtone, float contrast)
{
    CqvParameterSet set;
    set.setValue("IsPicSetActive", true);
    // The values exist once per channel, so each is written under four names: a midtone of 0.2
    // becomes "MidtoneRed" to "MidtoneAlpha". The reset test reads single channels back and relies
    // on this.
    for (const char* c : {"Red", "Green", "Blue", "Alpha"}) {
        set.setValue(std::string("Midtone") + c, midtone);
        set.setValue(std::string("Contrast") + c, contrast);
    }
    return set;
}

// The gradation's output histogram of a picture whose three channels peak apart, as the
// preview sends it after a run.
void sendOutputHistogram(CqvScanFrame& frame)
{
    // Counts for 190 neighbouring levels that rise from 1 to 95 and fall back to 1, together 2 *
    // (1 + ... + 95) = 9120 pixels.
    const auto bump = [](int from) {
        std::map<int, int> counts;
        for (int i = 0; i < 190; ++i) counts[from + i] = 1 + std::min(i, 189 - i);
        return counts;
    };
    // The ranges are 60 to 249, 35 to 224 and 15 to 204, so a level never exceeds the 255 a byte
    // can hold.
    const std::vector<std::map<int, int>> channels {bump(60), bump(35), bump(15)};
    // The first channel's total gives the bitmap's width. This works for the others because the
    // total does not depend on where a bump starts; a channel with more pixels would write past
    // the row.
    int width = 0;
    for (const auto& entry : channels[0]) width += entry.second;
    auto rgb = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGBA8>(width, 1, EqvColorMode_RGB);
    // Each channel fills the single row from x = 0 again, independently of the others. Where a
    // value stands does not matter, only how often it occurs.
    for (size_t c = 0; c < channels.size(); ++c) {
        int x = 0;
        for (const auto& [value, n] : channels[c])
            for (int i = 0; i < n; ++i)
                NqvTestBitmaps::pixel(*rgb, x++, 0)[int(c)] = static_cast<unsigned char>(value);
    }
    // The rectangle spans the whole row in pixels, so all 9120 pixels lie inside it.
    const CqvPolygonD whole(std::vector<CqvPointD> {{0, 0}, {double(width), 0}, {double(width), 1}, {0, 1}});
    // `release()` hands the bitmap from the local owner to the request's shared pointer; `rgb` is
    // empty from here on.
    auto request
        = std::make_shared<SqvFilterActionRequestFromBitmap>(21, CqvBitmapBaseSPtr(rgb.release()), whole);
    request->colorMode = EqvColorMode_RGB;
    frame.getControl()
        ->getFilter(QStringLiteral("qvGradation"))
        ->getInterface()
        ->slotPerformAction(QStringLiteral("qvGradation"), request);
}

// Starts from -99, a value no test expects, so a key that was not read cannot pass for a real 0.0.
float floatParameter(const CqvParameterSet& set, const char* key)
{
    float value = -99.0f;
    set.getValue(key, value);
    return value;
}

class PreviewFilterTools : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        setUpProcessTests();
        // The type codes have to be registered before frameWith() builds filters from them.
        auto& list = CqvSingleton<CqvFilterList>::instance();
        list.registerFilter<CqvSaturationStandIn>(CqvSaturationStandIn::typeId);
        list.registerFilter<CqvLayerFilter>(CqvLayerFilter::typeId);
        list.registerFilter<CqvSwitchFilter>(NqvFilterTypeId::fromText("tswt"));
        CqvSingleton<CqvFilterOptions>::instance().setScanMode(1);
        manager = makeManagerWithWindow(ui);
        ui->getMainFloater()->resize(1100, 760);
        ui->getMainFloater()->show();
    }
    void TearDown() override
    {
        // The wizard switch is in a singleton. It is cleared here as well, because a failed ASSERT
        // leaves a test before its own clean-up, while TearDown still runs.
        CqvSingleton<CqvRWSOptions>::instance().setActive(false);
        manager.reset();
        CqvFrameListTest::TearDown();
    }
    CqvPreviewArea& area() { return manager->getPreviewArea(); }

    // A frame in front of the preview with the listed filters on its own control.
    CqvScanFrame* frameWith(const std::vector<SqvFilterEntry>& entries, int colorMode = 3, int bitDepth = 16,
        bool hdr = false, int film = CqvScanFrameInfo::kFilmPositive)
    {
        // In the tests' tables colour mode 3 is colour and 1 is grey; 1 with a bit depth of 1 is
        // line art, and `hdr` marks a raw frame.
        const CqvScanFrameInfo info(0, colorMode, bitDepth, film, hdr, QStringLiteral("8.8.0"));
        const CqvRotatedRectD inches(0.1, 0.1, 0.5, 0.4, 0.0);
        auto* frame = new CqvScanFrame(300.0, inches, info, QStringLiteral("A"), QString());
        frame->setAreaInches(inches);
        // The frame needs its own control before filters can be set on it. Frames therefore keep
        // separate parameters, on which the reset test with two frames depends.
        frame->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
        CqvProcessList processes;
        CqvFilterSettingsList filters;
        for (const SqvFilterEntry& e : entries) appendFilter(processes, filters, e.id, e.typeId, e.settings);
        // The filters are in place before the frame joins the preview, so the window finds them
        // when it is told of the new front frame.
        frame->getControl()->setProcessListAndFilters(processes, filters);
        area().addScanFrame(frame, true);
        // The window is told directly, so its front frame is the new one as soon as this helper
        // returns.
        ui->slotScanFrameChanged(frame);
        return frame;
    }
    // The colour frame of the picture settings: gradation and the saturation stand-in.
    CqvScanFrame* pictureFrame(int colorMode = 3, bool withSaturation = true)
    {
        // Midtone, contrast and saturation get three different values, 0.2, 0.3 and 0.4, so a
        // mix-up of the rows would show in the results.
        std::vector<SqvFilterEntry> entries {
            {QStringLiteral("qvGradation"), EqvFilterTypeId_Gradation, pictureGradation(0.2f, 0.3f)}};
        CqvParameterSet saturation = activeSet();
        saturation.setValue("Saturation", 0.4f);
        if (withSaturation)
            entries.push_back({QStringLiteral("qvSaturation"), CqvSaturationStandIn::typeId, saturation});
        return frameWith(entries, colorMode);
    }
    // Gives null when the frame has no such dock; the tests use that to tell an open dock from one
    // never opened.
    CqvDockWidget* pictureDock(const CqvScanFrame* frame) const
    {
        return ui->docks().getFrameDock(frame, QStringLiteral("qvPictureSettings"), 0);
    }
    // QIcon has no comparison of its own, so icons are compared as rendered images. Both sides
    // must be rendered at the same size.
    static QImage picture(const QIcon& icon, const QSize& size, QIcon::State state = QIcon::Off)
    {
        return icon.pixmap(size, QIcon::Normal, state).toImage();
    }
    // Whether the action shows the On picture of its twin.
    bool showsOn(QAction* action) const
    {
        // The twin is found by name: the action's object name followed by "OnOff". Its On picture
        // is what the action must show in its plain Off state.
        const QAction* twin = ui->findAction(action->objectName() + QStringLiteral("OnOff"));
        const QToolButton* button = ui->toolBars().toolButtonOfAction(action);
        // An action with a tool button is compared at that button's icon size, one without a
        // button at 32 by 32.
        const QSize size = button ? button->iconSize() : QSize(32, 32);
        return picture(action->icon(), size) == picture(twin->icon(), size, QIcon::On);
    }

    std::unique_ptr<CqvPreviewManager> manager;
    CqvPreviewUI* ui = nullptr;
};
} // namespace

// ---- the picture-settings dock ----

TEST_F(PreviewFilterTools, thePictureSettingsDockGathersTheRowsOfBothPanelsAndIsBuiltOncePerFrame)
{
    CqvScanFrame* frame = pictureFrame();
    ui->docks().slotDoPictureSettingsDialog();
    CqvDockWidget* dock = pictureDock(frame);
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Picture settings"));
    EXPECT_FALSE(dock->isClosable());
    EXPECT_FALSE(dock->canBeActivated());
    EXPECT_FALSE(dock->getIcon().pixmap(24).isNull());
    // Only direct children are searched, as the widgets inside the panel may have grids of their
    // own. The next check makes sure that the grid found is the panel's own layout.
    auto* grid = dock->getPanel()->findChild<QGridLayout*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid, dock->getPanel()->layout());
    struct Cell
    {
        int row, column;
        const char* name;
    };
    // Rows 0 and 1 hold the histogram; the rows below have label, toggle, slider and edit in
    // columns 0 to 3. Row 3 has no entry for column 1, and that gap is checked separately.
    const Cell cells[] = {{0, 0, "grad_hstOutType_WDG"}, {1, 0, "grad_hstOut_frame"}, {2, 0, "grad_mid_LBL"},
        {2, 1, "grad_midToggle_PBN"}, {2, 2, "grad_mid_SLD"}, {2, 3, "grad_mid_LED"}, {3, 0, "grad_cont_LBL"},
        {3, 2, "grad_cont_SLD"}, {3, 3, "grad_cont_LED"}, {4, 0, "sat_name_LBL"}, {4, 1, "sat_adapt_PBN"},
        {4, 2, "sat_SLD"}, {4, 3, "sat_LED"}};
    for (const Cell& c : cells) {
        QLayoutItem* item = grid->itemAtPosition(c.row, c.column);
        ASSERT_NE(item, nullptr) << c.name;
        ASSERT_NE(item->widget(), nullptr) << c.name;
        EXPECT_EQ(item->widget()->objectName(), QLatin1String(c.name));
    }
    EXPECT_EQ(grid->itemAtPosition(3, 1), nullptr) << "the contrast row has no toggle";
    // The three panel resets stay hidden; the dock's own reset and the help and movie buttons show.
    for (const char* name : {"grad_reset_mid_PBN", "grad_reset_cont_PBN", "sat_reset_PBN"}) {
        auto* button = dock->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        // isHidden() reports that the button itself was hidden. isVisible(), used for the other
        // buttons, also needs the parents to be on the screen.
        EXPECT_TRUE(button->isHidden()) << name;
    }
    for (const char* name : {"grad_picset_help_PBN", "grad_picset_movie_MBN", "picset_reset_PBN"}) {
        auto* button = dock->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isVisible()) << name;
    }
    // Nothing of the two panels is left over that the dock does not show.
    EXPECT_EQ(dock->findChild<QWidget*>(QStringLiteral("grad_curveUI_CUI")), nullptr);

    // A second request for the same frame must find the existing dock. The pointer check alone
    // would miss a duplicate that is not registered, so the docks under the main window are
    // counted too.
    ui->docks().slotDoPictureSettingsDialog();
    EXPECT_EQ(pictureDock(frame), dock);
    EXPECT_EQ(
        ui->getMainFloater()->findChildren<CqvDockWidget*>(QStringLiteral("qvPictureSettings")).size(), 1);

    // The dock's switch reaches the frame: the curves' picture settings and the saturation go
    // off and on with it.
    ASSERT_TRUE(dock->isActive());
    // Switching the dock is enough: the test never touches the frame's filters itself, so the
    // changed answer of isFilterChangeImage() proves the connection.
    dock->setActive(false);
    EXPECT_FALSE(frame->isFilterChangeImage(QStringLiteral("qvGradation"), 4));
    dock->setActive(true);
    EXPECT_TRUE(frame->isFilterChangeImage(QStringLiteral("qvGradation"), 4));

    // The render a person looks at, with the histogram of a run.
    sendOutputHistogram(*frame);
    // Lets pending layout and paint events run before the dock is grabbed.
    QApplication::processEvents();
    // Also creates missing parent directories and accepts an existing one. Without the directory
    // the save below would return false and fail the test.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(dock->grab().save(QStringLiteral(QV_SCREENS_DIR "/picture-settings-dock.png")));
}

TEST_F(PreviewFilterTools, theResetButtonResetsTheFrontFramesThreeRowsAndWithShiftDeletesAllFramesInstead)
{
    // This frame ends up behind the second one, with its dock open as well, so there is another
    // dock and frame that the reset could wrongly reach.
    CqvScanFrame* back = pictureFrame();
    ui->docks().slotDoPictureSettingsDialog();
    CqvScanFrame* frame = pictureFrame();
    ui->docks().slotDoPictureSettingsDialog();
    CqvDockWidget* dock = pictureDock(frame);
    ASSERT_NE(dock, nullptr);
    ASSERT_NE(pictureDock(back), nullptr);
    auto* reset = dock->findChild<QAbstractButton*>(QStringLiteral("picset_reset_PBN"));
    ASSERT_NE(reset, nullptr);
    // Reads the values from the frame's filters, not from the sliders, so the test sees what the
    // reset did to the frame.
    const auto values = [](const CqvScanFrame* f) {
        const CqvParameterSet grad = f->getFilterParameter(QStringLiteral("qvGradation"), -1);
        const CqvParameterSet sat = f->getFilterParameter(QStringLiteral("qvSaturation"), -1);
        return std::vector<float> {floatParameter(grad, "MidtoneRed"), floatParameter(grad, "ContrastRed"),
            floatParameter(grad, "ContrastBlue"), floatParameter(sat, "Saturation")};
    };
    const std::vector<float> before {0.2f, 0.3f, 0.3f, 0.4f};
    ASSERT_EQ(values(frame), before);

    // The spy stays connected when only the link from the action to the preview area is cut below.
    // The trigger can thus be counted without the frames being deleted.
    QSignalSpy deleteAll(ui->ui().actionFrameDeleteAll, &QAction::triggered);
    // The preview area's reset of all frames has its own tests; here the frames stay.
    QObject::disconnect(ui->ui().actionFrameDeleteAll, nullptr, &area(), nullptr);
    QTest::mouseClick(reset, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(deleteAll.count(), 1);
    EXPECT_EQ(values(frame), before) << "with Shift nothing is reset";

    QTest::mouseClick(reset, Qt::LeftButton);
    // The count is still 1, so the plain click went to the reset and not to the delete action.
    EXPECT_EQ(deleteAll.count(), 1);
    EXPECT_EQ(values(frame), std::vector<float>({0.0f, 0.0f, 0.0f, 0.0f}));
    // The frame behind keeps its own values: each dock resets only its frame.
    EXPECT_EQ(values(back), before);
}

TEST_F(PreviewFilterTools, theHistogramButtonHidesTheHistogramAndAGreyFrameNeverShowsTheOutputType)
{
    struct Case
    {
        // The last field tells whether the type's label and box come back with the histogram; on a
        // grey frame they stay away.
        const char* name;
        int colorMode;
        bool typeShownWithHistogram;
    };
    const Case cases[] = {{"colour", 3, true}, {"grey", 1, false}};
    for (const Case& c : cases) {
        CqvScanFrame* frame = pictureFrame(c.colorMode);
        ui->docks().slotDoPictureSettingsDialog();
        CqvDockWidget* dock = pictureDock(frame);
        ASSERT_NE(dock, nullptr) << c.name;
        auto* button = dock->findChild<QAbstractButton*>(QStringLiteral("grad_hstOutType_PBN"));
        ASSERT_NE(button, nullptr) << c.name;
        // Collapse while the histogram shows, expand while it is hidden.
        EXPECT_EQ(picture(button->icon(), QSize(16, 16), QIcon::Off),
            picture(QIcon(QStringLiteral(":/QV8_items/Buttons/collapse.svg")), QSize(16, 16)))
            << c.name;
        // The On icon belongs to the hidden state: the button is checked by the click that hides
        // the histogram.
        EXPECT_EQ(picture(button->icon(), QSize(16, 16), QIcon::On),
            picture(QIcon(QStringLiteral(":/QV8_items/Buttons/expand.svg")), QSize(16, 16)))
            << c.name;
        // isVisibleTo() asks whether the widget would show if the dock did, so the answer does not
        // depend on the window being on the screen.
        const auto shown = [dock](const char* name) {
            return dock->findChild<QWidget*>(QLatin1String(name))->isVisibleTo(dock);
        };
        // The first click hides all three widgets on both frames. Only the second one separates
        // the cases, since on grey the histogram returns alone.
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_FALSE(shown("grad_hstOut_frame")) << c.name;
        EXPECT_FALSE(shown("grad_hstOutType_LBL")) << c.name;
        EXPECT_FALSE(shown("grad_hstOutType_CBB")) << c.name;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(shown("grad_hstOut_frame")) << c.name;
        EXPECT_EQ(shown("grad_hstOutType_LBL"), c.typeShownWithHistogram) << c.name;
        EXPECT_EQ(shown("grad_hstOutType_CBB"), c.typeShownWithHistogram) << c.name;
    }
}

TEST_F(PreviewFilterTools, theSystemsOwnFiltersFillBothRowsOfTheDockAndWithoutAFrameItIsRefused)
{
    // Captures from the start, so the messages of the two refused calls and of the successful one
    // are judged together at the end.
    CqvLogCapture log;
    EXPECT_FALSE(ui->docks().doPictureSettingsDialog(QString(), 0, QStringLiteral("Picture settings"),
        nullptr, true, true, false, true, false, true, true, false, QRect()));
    // Differs from the call above only in its empty title, which has a message of its own. Both
    // calls lack a frame and must return false.
    EXPECT_FALSE(ui->docks().doPictureSettingsDialog(
        QString(), 0, QString(), nullptr, true, true, false, true, false, true, true, false, QRect()));
    // The frame lacks both filters: it gets the system's own, each with its panel.
    CqvScanFrame* frame = frameWith({});
    // The slot has to create the missing filters on the frame before their panels can fill the
    // rows.
    ui->docks().slotDoPictureSettingsDialog();
    EXPECT_TRUE(frame->hasFilter(QStringLiteral("qvGradation")));
    EXPECT_TRUE(frame->hasFilter(QStringLiteral("qvSaturation")));
    CqvDockWidget* dock = pictureDock(frame);
    ASSERT_NE(dock, nullptr);
    auto* grid = qobject_cast<QGridLayout*>(dock->getPanel()->layout());
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->itemAtPosition(2, 2), nullptr);
    bool saturationRow = false;
    // One widget anywhere in columns 0 to 3 is enough, so the check does not tie itself to the
    // exact widgets of the real saturation panel.
    for (int column = 0; column < 4; ++column) saturationRow = saturationRow || grid->itemAtPosition(4, column);
    EXPECT_TRUE(saturationRow);
    const QString text = log.text();
    EXPECT_TRUE(text.contains(
        QStringLiteral("CqvPreviewUI::doPictureSettingsDialog : Error: Given pointer is set to zero!")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("CqvPreviewUI::doPictureSettingsDialog : Error: No title given!")));
    // An absent panel or widget would be logged instead of stopping the dock, so the log must show
    // neither message.
    EXPECT_EQ(text.count(QStringLiteral("No saturation panel")), 0) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("not found!"))) << text.toStdString();
}

TEST_F(PreviewFilterTools, openingTheDockAgainSwitchesItOnExceptOnARawFrameWhosePreviewIsRenderedAnew)
{
    struct Case
    {
        const char* name;
        bool hdr;
        bool activeAfter;
    };
    // The cases differ only in the raw flag: the same steps end with the dock on for the first and
    // still off for the second.
    const Case cases[] = {{"colour", false, true}, {"raw", true, false}};
    for (const Case& c : cases) {
        CqvScanFrame* frame = frameWith({}, 3, 16, c.hdr);
        ui->docks().slotDoPictureSettingsDialog();
        CqvDockWidget* dock = pictureDock(frame);
        ASSERT_NE(dock, nullptr) << c.name;
        // Switched off by hand first; otherwise the second opening would have nothing to change.
        dock->setActive(false);
        ui->docks().slotDoPictureSettingsDialog();
        EXPECT_EQ(pictureDock(frame), dock) << c.name;
        EXPECT_EQ(dock->isActive(), c.activeAfter) << c.name;
    }
}

TEST_F(PreviewFilterTools, theFramesOwnRequestOpensTheDockAndARestoreBringsItBackEvenUnderTheWizard)
{
    CqvScanFrame* asked = pictureFrame();
    // A named request opens that dock for the front frame. The empty name further down asks for
    // the restore instead.
    ui->docks().slotTriggerAction(QByteArrayLiteral("qvPictureSettings"), 0);
    EXPECT_NE(pictureDock(asked), nullptr);

    // Under the wizard the filter docks stay closed; the picture settings are no filter's dock.
    CqvSingleton<CqvRWSOptions>::instance().setActive(true);
    CqvScanFrame* restored = pictureFrame();
    // A frame new to the window waits for its dock layout. If it were not pending, the restore
    // below would have nothing to do.
    ASSERT_TRUE(restored->isDockLayoutPending());
    // Two saved docks, of which the wizard lets only the first return. The gradation's state is
    // there to show that it is held back.
    restored->docks().setDialogStates({SqvDialogItemState(QStringLiteral("Picture settings"), false, false, false, true,
                                   false, QRect()),
        SqvDialogItemState(QStringLiteral("Gradation"), true, true, true, true, false, QRect())});
    ui->docks().slotTriggerAction(QByteArray(), 0);
    CqvDockWidget* dock = pictureDock(restored);
    ASSERT_NE(dock, nullptr);
    EXPECT_FALSE(dock->isExpanded()) << "the saved state holds";
    EXPECT_EQ(ui->docks().getFrameDock(restored, QStringLiteral("qvGradation"), 0), nullptr);
    // The restore counts as done although one dock was left out, so it will not run again for this
    // frame.
    EXPECT_FALSE(restored->isDockLayoutPending());
}

// Needs no window or frame, because grabWidget() is static and works on a plain widget tree.
TEST(PreviewUIGrabWidget, takesTheWidgetOutOfItsGridOrBoxLayoutAndLogsWhatIsMissing)
{
    QWidget panel;
    auto* box = new QVBoxLayout(&panel);
    box->setObjectName(QStringLiteral("box_LYV"));
    auto* inner = new QWidget;
    // The grid belongs to a widget inside the box, so the layout's name has to be found below the
    // panel's own layout too.
    box->addWidget(inner);
    auto* grid = new QGridLayout(inner);
    grid->setObjectName(QStringLiteral("grid_LYG"));
    auto* inGrid = new QLabel;
    inGrid->setObjectName(QStringLiteral("a_LBL"));
    grid->addWidget(inGrid, 0, 0);
    auto* inBox = new QLabel;
    inBox->setObjectName(QStringLiteral("b_LBL"));
    box->addWidget(inBox);
    CqvLogCapture log;
    EXPECT_EQ(
        CqvPreviewUIDocks::grabWidget(&panel, QStringLiteral("grid_LYG"), QStringLiteral("a_LBL")), inGrid);
    // An item left behind would keep an empty cell in the old layout, so the grid must have lost
    // its item and not just the name.
    EXPECT_EQ(grid->count(), 0);
    EXPECT_EQ(
        CqvPreviewUIDocks::grabWidget(&panel, QStringLiteral("box_LYV"), QStringLiteral("b_LBL")), inBox);
    EXPECT_EQ(box->indexOf(inBox), -1);
    EXPECT_EQ(
        CqvPreviewUIDocks::grabWidget(&panel, QStringLiteral("box_LYV"), QStringLiteral("c_LBL")), nullptr);
    // This label left its box in an earlier call, yet it is still found by name. A missing layout
    // is logged and does not keep the widget from being returned, while a missing widget gives
    // null.
    EXPECT_EQ(
        CqvPreviewUIDocks::grabWidget(&panel, QStringLiteral("none_LYG"), QStringLiteral("b_LBL")), inBox)
        << "found, but in no layout of that name";
    const QString text = log.text();
    EXPECT_TRUE(text.contains(QStringLiteral("qvPreviewUI: grabWidget : Error: Widgetc_LBLnot found!")));
    EXPECT_TRUE(text.contains(QStringLiteral("qvPreviewUI: grabWidget : Error: Layoutnone_LYGnot found!")));
}

// ---- automatics, pipette and the focus hint ----

TEST_F(PreviewFilterTools, resetAutoShowsTheAutomaticThatFitsTheFrontFrame)
{
    QToolButton* button = ui->toolBars().getAutoToolButton();
    ASSERT_NE(button, nullptr);
    const Ui_qvPreviewUI_actions& a = ui->ui();
    struct Case
    {
        const char* name;
        int colorMode, bitDepth;
        bool hdr;
        CqvParameterSet gradation;
        QAction* shown;
        int icon;
    };
    // With PerformedAutoPip at 1, Motive 8 selects Night. The two variants change one value each
    // to show that both are needed.
    CqvParameterSet night;
    night.setValue("IsGradActive", true);
    night.setValue("PerformedAutoPip", 1);
    night.setValue("Motive", 8);
    CqvParameterSet motive12 = night;
    motive12.setValue("Motive", 12);
    // Motive 8 without a performed automatic: on a colour frame the reset must fall back to CCR.
    CqvParameterSet untouchedNight = night;
    untouchedNight.setValue("PerformedAutoPip", 0);
    // The order of the rows matters, because the button is shared and keeps its automatic when a
    // reset changes nothing. Moving the Night row would alter what the rows after it have to
    // expect.
    const Case cases[] = {
        {"untouched grey 16 bit", 1, 16, false, CqvParameterSet(), a.actionAutoStandard, 1},
        {"untouched colour", 3, 16, false, untouchedNight, a.actionAutoCCR, 2},
        {"colour with Motive 8", 3, 16, false, night, a.actionAutoNight, 11},
        // Those that change nothing leave Night from the row before.
        {"Motive 12", 3, 16, false, motive12, a.actionAutoNight, 11},
        {"raw colour", 3, 16, true, CqvParameterSet(), a.actionAutoNight, 11},
        {"line art", 1, 1, false, CqvParameterSet(), a.actionAutoNight, 11},
    };
    for (const Case& c : cases) {
        frameWith({{QStringLiteral("qvGradation"), EqvFilterTypeId_Gradation, c.gradation}}, c.colorMode,
            c.bitDepth, c.hdr);
        a.actionAutoReset->trigger();
        EXPECT_EQ(button->defaultAction(), c.shown) << c.name;
        EXPECT_EQ(button->text(), c.shown->text()) << c.name;
        // The button carries the picture for the automatic's number, so the drawn icon is checked
        // besides the action and its text.
        EXPECT_EQ(picture(button->icon(), QSize(24, 24)),
            picture(CqvFilterInterfaceOptions::imageAutomaticsIcon(unsigned(c.icon)), QSize(24, 24)))
            << c.name;
    }
    // A new colour mode brings the automatic that fits it; raw and line art keep the button.
    struct Mode
    {
        QAction* mode;
        QAction* shown;
    };
    // Rows depend on their predecessors here too: the 48-bit raw and the line-art mode expect
    // Standard only because the 16-bit grey mode has just set it.
    const Mode modes[] = {{a.actionColor16, a.actionAutoStandard}, {a.actionColor48HDR, a.actionAutoStandard},
        {a.actionColor1BW, a.actionAutoStandard}, {a.actionColor24, a.actionAutoCCR},
        {a.actionColor32Quorra, a.actionAutoCCR}};
    for (const Mode& m : modes) {
        ui->filterButtons().slotAdaptAutoPip(m.mode);
        EXPECT_EQ(button->defaultAction(), m.shown) << m.mode->objectName().toStdString();
    }
    // Under the workflow wizard the automatic chosen is the task's own.
    CqvRWSOptions& wizard = CqvSingleton<CqvRWSOptions>::instance();
    wizard.setActive(true);
    // Starts from 0, so that choosing Snow, stored as 10, is a real change and has to send the
    // signal.
    wizard.setAutomaticOverride(0);
    QSignalSpy plane(ui, &CqvPreviewUI::signalSyncWorkflowPlane);
    // The signal carries the workflow index less one, so index 3 arrives as 2.
    ui->workflow().setWorkflowActionIndex(3);
    ui->filterButtons().slotAutoAction(a.actionAutoSnow);
    EXPECT_EQ(wizard.getAutomaticOverride(), 10);
    ASSERT_EQ(plane.count(), 1);
    // takeFirst() also empties the spy, which lets the following checks count from zero.
    EXPECT_EQ(plane.takeFirst().at(0).toUInt(), 2u);
    ui->filterButtons().slotAutoAction(a.actionAutoSnow);
    EXPECT_EQ(plane.count(), 0) << "the same automatic again syncs nothing";
    // Index 0 less one wraps around in the unsigned argument to 0xFFFFFFFF.
    ui->workflow().setWorkflowActionIndex(0);
    ui->filterButtons().slotAutoAction(a.actionAutoGold);
    ASSERT_EQ(plane.count(), 1);
    EXPECT_EQ(plane.takeFirst().at(0).toUInt(), 0xFFFFFFFFu)
        << "before the first step: outside the step list";
    ui->filterButtons().slotAdaptAutoPip(a.actionColor24);
    EXPECT_EQ(button->defaultAction(), a.actionAutoCCR) << "the wizard keeps the button";
    // Both values live in a singleton and would otherwise carry over into later tests.
    wizard.setActive(false);
    wizard.setAutomaticOverride(0);
}

TEST_F(PreviewFilterTools, theNeutralPipetteStaysOffOnRawAndLineArtFramesEvenWhenThePreviewAllowsIt)
{
    QAction* pipette = ui->ui().actionFilterManPipMid;
    struct Case
    {
        const char* name;
        int colorMode, bitDepth;
        bool hdr;
        bool enable;
        bool enabled;
    };
    // `enable` is what the preview allows, `enabled` what the action must show. Raw and line art
    // refuse although allowed, and the last row shows that a suitable frame alone is not enough.
    const Case cases[] = {{"colour", 3, 16, false, true, true}, {"raw", 3, 16, true, true, false},
        {"line art", 1, 1, false, true, false}, {"grey", 1, 16, false, true, true},
        {"not allowed", 3, 16, false, false, false}};
    for (const Case& c : cases) {
        frameWith({}, c.colorMode, c.bitDepth, c.hdr);
        // The signal is emitted from the test in place of the preview; the window then weighs it
        // against the front frame it was told of in frameWith().
        emit area().signalEnableMidPip(c.enable);
        EXPECT_EQ(pipette->isEnabled(), c.enabled) << c.name;
    }
}

TEST_F(PreviewFilterTools, theManualFocusActionShowsItsHint)
{
    // Must exist before the trigger, because a modal message box would keep the test waiting until
    // somebody closed it.
    CqvMessageBoxCloser closer;
    ui->ui().actionFocusManual->trigger();
    ASSERT_EQ(closer.texts.size(), 1);
    // The message ends in twelve blanks, which belong to the compared text.
    EXPECT_EQ(closer.texts.first(), QStringLiteral("Hint for manual focus:") + QString(12, QLatin1Char(' ')));
}

// ---- filter action buttons ----

TEST_F(PreviewFilterTools, filterActionsShowOnForTheFiltersInUseOnTheFrontFrame)
{
    const Ui_qvPreviewUI_actions& a = ui->ui();
    // One switchable filter stands behind most of the IDs below, so only its "Active" value
    // decides whether it counts as in use.
    const quint32 sw = NqvFilterTypeId::fromText("tswt");
    struct Case
    {
        const char* name;
        std::vector<SqvFilterEntry> filters;
        std::vector<QAction*> on;
    };
    // A filter with several layers counts as in use when one of them is: layer 1 of the selective
    // colour is off and layer 3 on, and its action must still show On.
    const Case cases[] = {
        {"no filters", {}, {}},
        {"selective colour in layer 3 alone",
            {{QStringLiteral("qvScc_1"), sw, activeSet(false)}, {QStringLiteral("qvScc_3"), sw, activeSet()}},
            {a.actionFilterSelective_CC}},
        // The picture settings count for the curves; their midtone also for the histogram.
        {"curves at defaults, picture contrast not",
            {{QStringLiteral("qvGradation"), EqvFilterTypeId_Gradation, pictureGradation(0.0f, 0.3f)}},
            {a.actionFilterGradation}},
        {"curves at defaults, picture midtone not",
            {{QStringLiteral("qvGradation"), EqvFilterTypeId_Gradation, pictureGradation(0.2f, 0.0f)}},
            {a.actionFilterGradation, a.actionFilterHistogram}},
        {"dust and scratch, sharpening and a switched-off Tormalux",
            {{QStringLiteral("qvQLR_1"), sw, activeSet()}, {QStringLiteral("qvUSM"), sw, activeSet()},
                {QStringLiteral("qvTORM"), sw, activeSet(false)}},
            {a.actionFilterQLR, a.actionFilterUSM}},
    };
    // The whole group is checked in each case, so an action wrongly switched on, or left on from
    // the case before, is noticed too.
    const QList<QAction*> all = ui->findActionGroup(QStringLiteral("actiongrpfilter"))->actions();
    for (const Case& c : cases) {
        frameWith(c.filters);
        // Called directly, so the pictures are up to date for the new front frame before they are
        // compared.
        ui->filterButtons().slotSyncFilterActionButtons();
        for (QAction* action : all) {
            const bool expected = std::find(c.on.begin(), c.on.end(), action) != c.on.end();
            EXPECT_EQ(showsOn(action), expected) << c.name << ": " << action->objectName().toStdString();
        }
    }
    // The pipette shows the state of the neutral points: none here. Without its workflow button
    // the action itself shows it.
    EXPECT_EQ(ui->toolBars().toolButtonOfAction(a.actionFilterManPipMid), nullptr);
    EXPECT_FALSE(showsOn(a.actionFilterManPipMid));
    // The positive/negative button follows the frame's film.
    frameWith({}, 3, 16, false, CqvScanFrameInfo::kFilmNegative);
    ASSERT_NE(ui->menus().getPosNegToolButton(), nullptr);
    // Set to the opposite of the frame's film first; otherwise the button might show Negative
    // without the sync having done anything.
    ui->menus().getPosNegToolButton()->setDefaultAction(a.actionposnegPositive);
    ui->filterButtons().slotSyncFilterActionButtons();
    EXPECT_EQ(ui->menus().getPosNegToolButton()->defaultAction(), a.actionposnegNegative);
}

TEST(PreviewUIFilterButtons, iQLRAndTheQuorraModesFollowInfraredTheLaunchAndTheWizardsChoice)
{
    // Set before a window is made, so the rows start from the scanning mode and not from what
    // another test may have left.
    NqvSystem::setImageFileMode(false);
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // The launcher kind is shared by the whole program; the value found here is put back at the
    // end.
    const int launcher = options.getLauncherKind();
    CqvRWSOptions& wizard = CqvSingleton<CqvRWSOptions>::instance();
    struct Case
    {
        // The first fields set up the scanner, the launch and the wizard's choice; `iqlr` and
        // `quorra` say which entries must then be offered.
        const char* name;
        bool infrared;
        int launcher;
        bool wizardOn;
        int source, colorMode;
        bool iqlr, quorra;
    };
    // Without infrared both entries go. The image-editor launch takes away only the Quorra modes,
    // and the wizard only iQLR, and that just for negatives in grey or line art; a grey slide
    // keeps it.
    const Case cases[] = {
        {"infrared", true, EqvLauncherNone, false, 0, 0, true, true},
        {"no infrared", false, EqvLauncherNone, false, 0, 0, false, false},
        {"auto-scan launch", true, EqvLauncherAutoScan, false, 0, 0, true, true},
        {"image-editor launch", true, EqvLauncherTwain, false, 0, 0, true, false},
        {"wizard, negative, 16-bit grey", true, EqvLauncherNone, true, 3, 6, false, true},
        {"wizard, negative, 8-bit grey", true, EqvLauncherNone, true, 3, 5, false, true},
        {"wizard, negative, line art", true, EqvLauncherNone, true, 3, 9, false, true},
        {"wizard, negative, colour", true, EqvLauncherNone, true, 3, 2, true, true},
        {"wizard, slide, grey", true, EqvLauncherNone, true, 5, 6, true, true},
    };
    for (const Case& c : cases) {
        options.setLauncherKind(c.launcher);
        // A new window for each row, since the scanner's abilities are given to it before init().
        CqvPreviewUI ui;
        CqvBitmapHead description;
        description.parameterSet().setValue("ScanModeSupportsIR", c.infrared);
        ui.setScannerCaps(description, SqvScannerCaps());
        ui.init({1, 2});
        wizard.setActive(c.wizardOn);
        // The wizard's choices are set after init(), so updateQuorraColorActions() has to be
        // called for them to take effect.
        ui.workflow().setWorkflowSourceMode(c.source);
        ui.workflow().setWorkflowColorMode(c.colorMode);
        ui.filterButtons().updateQuorraColorActions();
        EXPECT_EQ(ui.ui().actionFilteriQLR->isVisible(), c.iqlr) << c.name;
        const QList<QAction*> modes = ui.menus().getColorModeToolButton()->actions();
        EXPECT_EQ(modes.contains(ui.ui().actionColor64Quorra), c.quorra) << c.name;
        EXPECT_EQ(modes.contains(ui.ui().actionColor32Quorra), c.quorra) << c.name;
        // Checked only where the modes are offered; the 32-bit one must be the very last entry.
        if (c.quorra) EXPECT_EQ(modes.last(), ui.ui().actionColor32Quorra) << c.name << ": added at the end";
        // Switched off within the loop so that the next row's window is created without the
        // wizard.
        wizard.setActive(false);
    }
    options.setLauncherKind(launcher);
}

// ---- links to the preview's tools and layers ----

TEST_F(PreviewFilterTools, showingADocksParametersArmsAndEndsThePreviewsDefectAndCloneTools)
{
    const quint32 sw = NqvFilterTypeId::fromText("tswt");
    // The defect mode and the mask ID are what the window reads from this filter: the first
    // decides about the tool, the second about the masks action.
    CqvParameterSet qlr = activeSet();
    qlr.setValue("QLR_DefectManipulation", 2);
    qlr.setValue("Descratch_MaskID", QStringLiteral("mask-1"));
    CqvScanFrame* frame = frameWith({{QStringLiteral("qvQLR_1"), sw, qlr},
        {QStringLiteral("qvCloneTool"), sw, activeSet()}, {QStringLiteral("qvUSM"), sw, activeSet()}});
    // Built by hand around an empty widget, because only the dock's switch matters here. It is
    // registered under the full dialog name, not under the short title.
    auto* qlrDock = new CqvDockWidget(QStringLiteral("qvQLR_1"), QStringLiteral("QLRx"), new QWidget, 110,
        true, true, false, 0, true, true, true, frame, ui->getMainFloater());
    frame->registerDockWidget(QStringLiteral("QLRx - Dust and Scratch Removal"), qlrDock);
    CqvPreviewArea& preview = area();
    QAction* masks = ui->ui().actionShowMasksToggle;
    // Stands for a dock reporting that its parameters are shown; the tests' frame is passed along
    // each time.
    const auto show = [&](const char* id) {
        ui->filterButtons().slotShowFilterParameterInPreview(QLatin1String(id), 0, frame);
    };

    // Manipulation mode 2 arms QLR editing only while the QLRx dock is switched on.
    show("qvQLR_1");
    // The action type is 0 when no tool is armed.
    EXPECT_EQ(preview.filterActions().getFilterActionType(), 0);
    EXPECT_TRUE(masks->isEnabled()) << "the dust filter has a mask";
    qlrDock->setActive(true);
    show("qvQLR_1");
    EXPECT_EQ(preview.filterActions().getFilterActionType(), 39);
    EXPECT_EQ(preview.filterActions().getFilterActionName(), QStringLiteral("qvQLR_1"));
    // This filter brings neither a defect mode nor a mask, so the tool ends and the masks action
    // is disabled together with it.
    show("qvUSM");
    EXPECT_EQ(preview.filterActions().getFilterActionType(), 0) << "another filter ends defect editing";
    EXPECT_FALSE(masks->isEnabled());
    // Armed by hand to show that turning to another filter clears defect editing but not tools in
    // general.
    preview.filterActions().setFilterAction(QStringLiteral("qvGradation"), 3);
    show("qvUSM");
    EXPECT_EQ(preview.filterActions().getFilterActionType(), 3) << "a tool that is no defect editing stays";

    show("qvCloneTool");
    EXPECT_EQ(preview.filterActions().getFilterActionType(), 41);
    // Showing the same dock twice must not act as a toggle and drop the stamp.
    show("qvCloneTool");
    EXPECT_EQ(preview.filterActions().getFilterActionType(), 41) << "the active clone tool keeps stamping";
    frame->setFilterEnabled(false, QStringLiteral("qvCloneTool"), 0);
    EXPECT_EQ(preview.filterActions().getFilterActionType(), 0) << "switching the clone tool off ends the stamp";
    // The filter is still switched off from the step before; showing its parameters arms the stamp
    // all the same.
    show("qvCloneTool");
    EXPECT_EQ(preview.filterActions().getFilterActionType(), 41);
    show("qvPictureSettings");
    EXPECT_EQ(preview.filterActions().getFilterActionType(), 0) << "leaving the clone tool ends the stamp";
    // With the type at 0 from the step before, the clone tool's ID would arm the stamp if the
    // missing frame were not respected.
    ui->filterButtons().slotShowFilterParameterInPreview(QStringLiteral("qvCloneTool"), 0, nullptr);
    EXPECT_EQ(preview.filterActions().getFilterActionType(), 0) << "no frame, nothing";
}

// Switching a dust filter's shown layer on arms the preview's marker (the marker tab's page
// chooses which) or the infrared eraser while its dock is active; switching it off ends them.
TEST_F(PreviewFilterTools, switchingADustFilterOnOrOffArmsOrEndsItsPreviewTool)
{
    const quint32 sw = NqvFilterTypeId::fromText("tswt");
    // Two layers of the one filter and one of the infrared filter, all active. The dock made below
    // shows layer 1, which leaves layer 2 as the one not shown.
    CqvScanFrame* frame = frameWith({{QStringLiteral("qvQLR_1"), sw, activeSet()},
        {QStringLiteral("qvQLR_2"), sw, activeSet()}, {QStringLiteral("qvIQLRFilter1_1"), sw, activeSet()}});
    auto* qlrPanel = new QWidget;
    // The marker tab is found by this object name, and its current page decides between tool 39
    // (first page) and 38 (second page).
    auto* tools = new CqvMarkerTabWidget(qlrPanel);
    tools->setObjectName(QStringLiteral("qlr_expert_scratchMarker_TWD"));
    tools->addTab(new QWidget, QStringLiteral("mark"));
    tools->addTab(new QWidget, QStringLiteral("erase"));
    // Both docks are registered under their full dialog names, since that is how the window gets
    // from a filter to its dock.
    auto* qlrDock = new CqvDockWidget(QStringLiteral("qvQLR_1"), QStringLiteral("QLRx"), qlrPanel, 110, true, true,
        false, 0, true, true, true, frame, ui->getMainFloater());
    frame->registerDockWidget(QStringLiteral("QLRx - Dust and Scratch Removal"), qlrDock);
    auto* iqlrDock = new CqvDockWidget(QStringLiteral("qvIQLRFilter1_1"), QStringLiteral("iQLR"), new QWidget, 100,
        true, true, false, 0, true, true, true, frame, ui->getMainFloater());
    frame->registerDockWidget(QStringLiteral("iQLR - Dust and Scratch Removal"), iqlrDock);
    CqvPreviewArea& preview = area();
    // The brushes paint in the 1:1 preview.
    preview.zoom().setPreview100AreaInches(CqvRectD(0.1, 0.1, 0.3, 0.3));

    // A row sets the docks and the marker page, then switches one filter on or off; `armed` is the
    // tool type expected afterwards, 0 for none.
    struct Case
    {
        const char* what;
        bool dockActive;
        int page;
        const char* controlId;
        bool enable;
        int armed;
    };
    // The rows build on each other: an off row ends what an earlier row armed. The row for layer 2
    // must leave 38 in place, as switching off a layer the dock does not show concerns no tool.
    const Case cases[] = {
        {"an inactive dock arms nothing", false, 0, "qvQLR_1", true, 0},
        {"the first marker page", true, 0, "qvQLR_1", true, 39},
        {"off ends the marker", true, 0, "qvQLR_1", false, 0},
        {"the second marker page", true, 1, "qvQLR_1", true, 38},
        {"a layer the dock does not show", true, 1, "qvQLR_2", false, 38},
        {"off ends it", true, 1, "qvQLR_1", false, 0},
        {"the infrared eraser", true, 0, "qvIQLRFilter1_1", true, 43},
        {"off ends the eraser", true, 0, "qvIQLRFilter1_1", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The docks and the page are set before the filter is switched, because the switch is the
        // moment at which the tool is chosen from them.
        qlrDock->setActive(c.dockActive);
        iqlrDock->setActive(c.dockActive);
        tools->setCurrentIndex(c.page);
        frame->setFilterEnabled(c.enable, QLatin1String(c.controlId), 0);
        EXPECT_EQ(preview.filterActions().getFilterActionType(), c.armed);
    }
    // Takes the 1:1 area away again with an empty rectangle.
    preview.zoom().setPreview100AreaInches(CqvRectD());
}

// The preview shows the mask of the filter whose parameters it shows; one being drawn stays.
TEST_F(PreviewFilterTools, showingADocksParametersShowsItsMaskUnlessOneIsBeingDrawn)
{
    // The mask list is a singleton, so it is emptied before the test and once more at its end.
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    masks.clear();
    masks.insertMask(QStringLiteral("mask-1"), new CqvMaskPolygon());
    const quint32 sw = NqvFilterTypeId::fromText("tswt");
    CqvParameterSet usm = activeSet();
    // The ID must match the name the mask was inserted under; through it the preview finds the
    // polygon.
    usm.setValue("Descratch_MaskID", QStringLiteral("mask-1"));
    CqvScanFrame* frame = frameWith({{QStringLiteral("qvUSM"), sw, usm}, {QStringLiteral("qvCloneTool"), sw, activeSet()}});
    CqvPreviewArea& preview = area();
    ui->filterButtons().slotShowFilterParameterInPreview(QStringLiteral("qvUSM"), 0, frame);
    EXPECT_EQ(preview.filterActions().getMaskName(0), QStringLiteral("mask-1"));
    ui->filterButtons().slotShowFilterParameterInPreview(QStringLiteral("qvCloneTool"), 0, frame);
    EXPECT_EQ(preview.filterActions().getMaskName(0), QString()) << "a filter without a mask shows none";

    // A mask being drawn for the filter whose panel is shown again stays, and so does the name.
    preview.filterActions().setFilterAction(QStringLiteral("qvUSM"), 25);
    // Armed tool and current mask together make up a mask in progress. The filter's own mask-1
    // must not replace it.
    preview.masks().setCurrentMask(new CqvMaskPolygon());
    ui->filterButtons().slotShowFilterParameterInPreview(QStringLiteral("qvUSM"), 0, frame);
    // Still empty although this filter names mask-1: while a mask is being drawn, the shown name
    // is left alone.
    EXPECT_EQ(preview.filterActions().getMaskName(0), QString());
    EXPECT_NE(preview.masks().getCurrentMask(), nullptr);
    // The unfinished mask never entered the list, so clearing the list would not remove it.
    preview.masks().deleteCurrentMask();
    preview.filterActions().clearFilterAction();
    masks.clear();
}

// Turning to another panel closes a mask still being drawn for the armed tool's filter: the
// user names it, the list keeps it and its own filter is told its ID; the panel that drew it,
// shown again, leaves it open.
TEST_F(PreviewFilterTools, showingAnotherPanelClosesTheMaskBeingDrawnForItsOwnFilter)
{
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    masks.clear();
    const quint32 sw = NqvFilterTypeId::fromText("tswt");
    CqvScanFrame* frame
        = frameWith({{QStringLiteral("qvScc_1"), sw, activeSet()}, {QStringLiteral("qvUSM"), sw, activeSet()}});
    CqvPreviewArea& preview = area();
    // Type 25 is the polygon tool, armed for qvScc_1. The window takes the mask's owner from this,
    // not from the panel that is shown later.
    preview.filterActions().setFilterAction(QStringLiteral("qvScc_1"), 25);
    auto* drawn = new CqvMaskPolygon();
    // Three corners give a real area, so the mask can be closed and kept.
    for (const QPointF& p : {QPointF(0.2, 0.2), QPointF(0.4, 0.2), QPointF(0.3, 0.35)}) drawn->addPoint(p, false);
    preview.masks().setCurrentMask(drawn);
    ui->filterButtons().slotShowFilterParameterInPreview(QStringLiteral("qvScc_1"), 0, frame);
    ASSERT_EQ(preview.masks().getCurrentMask(), drawn) << "its own panel again: still being drawn";

    int asked = 0;
    // The name dialog runs its own event loop and blocks the call that opens it. A timer started
    // beforehand is what can still answer it.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&asked] {
        // The cast gives null when no dialog is open or when it is another kind, so early ticks do
        // nothing.
        if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            ++asked;
            dialog->setTextValue(QStringLiteral("Sky"));
            dialog->accept();
        }
    });
    answer.start(5);
    QSignalSpy toFilter(&preview, &CqvPreviewArea::signalParamsToFilter);
    // Returns only after the dialog has been answered, so the mask's whole way into the list is
    // complete on the next line.
    ui->filterButtons().slotShowFilterParameterInPreview(QStringLiteral("qvUSM"), 0, frame);
    answer.stop();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(preview.masks().getCurrentMask(), nullptr);
    ASSERT_TRUE(masks.contains(QStringLiteral("Sky")));
    // The preview may send other parameters as well, so the search looks for the one message that
    // is addressed to the drawing filter and also carries the mask's key.
    const auto told = std::find_if(toFilter.cbegin(), toFilter.cend(), [](const QList<QVariant>& args) {
        return args.at(0).toString() == QLatin1String("qvScc_1")
            && args.at(1).value<CqvParameterSet>().contains("SCC_MaskID");
    });
    // Stops the test before `told` is dereferenced if no such message was sent.
    ASSERT_NE(told, toFilter.cend()) << "the filter that drew the mask gets its ID";
    QString id;
    told->at(1).value<CqvParameterSet>().getString("SCC_MaskID", id);
    // The typed name is also the ID under which the mask is stored and reported.
    EXPECT_EQ(id, QStringLiteral("Sky"));
    EXPECT_EQ(preview.filterActions().getMaskName(0), QString()) << "the panel turned to shows its own mask: none";
    preview.filterActions().clearFilterAction();
    masks.clear();
}

// The preview takes the tool sizes of the filter whose parameters it shows, also of one that has
// not changed since the front frame came.
TEST_F(PreviewFilterTools, showingADocksParametersMakesItTheShownFilterWhoseSizesTheToolsTake)
{
    const quint32 sw = NqvFilterTypeId::fromText("tswt");
    CqvParameterSet qlr = activeSet();
    // 7 is chosen to differ from the marker size the preview starts with, which the check before
    // the first call confirms.
    qlr.setValue("QLR_MarkerRadius", 7);
    qlr.setValue("QLR_RubberRadius", 4);
    CqvScanFrame* frame = frameWith({{QStringLiteral("qvQLR_1"), sw, qlr}, {QStringLiteral("qvUSM"), sw, activeSet()}});
    CqvPreviewArea& preview = area();
    ASSERT_NE(preview.masks().getMarkerRadius(), 7);
    ui->filterButtons().slotShowFilterParameterInPreview(QStringLiteral("qvQLR_1"), 0, frame);
    EXPECT_EQ(preview.filterActions().getShownFilter(), QStringLiteral("qvQLR_1"));
    EXPECT_EQ(preview.masks().getMarkerRadius(), 7);
    ui->filterButtons().slotShowFilterParameterInPreview(QStringLiteral("qvUSM"), 0, frame);
    EXPECT_EQ(preview.filterActions().getShownFilter(), QStringLiteral("qvUSM"));
    EXPECT_EQ(preview.masks().getMarkerRadius(), 7) << "a filter without markers leaves their size";
    // The picture settings have no filter of their own, so the name is emptied instead of keeping
    // the last one.
    ui->filterButtons().slotShowFilterParameterInPreview(QStringLiteral("qvPictureSettings"), 0, frame);
    EXPECT_EQ(preview.filterActions().getShownFilter(), QString()) << "the picture settings show no filter";
}

TEST_F(PreviewFilterTools, aDockOpenedAfterTheOptionsChangedScrollsWithTheirNewAnimationDuration)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // Kept for the end of the test, as the options are shared with later ones.
    const unsigned before = options.getDockWidgetAnimationDuration();
    frameWith({});
    // Changed after the window was made, so the scroll area still has the earlier duration. The
    // assertion below confirms that before the dock is opened.
    options.setDockWidgetAnimationDuration(123);
    ASSERT_NE(ui->getMainFloater()->getToolScrollArea()->getAnimationDuration(), 123);
    // Opening the dock is the step that passes the new duration on; the changed option alone has
    // not reached the scroll area.
    ui->docks().slotDoHistogramDialog(true);
    EXPECT_EQ(ui->getMainFloater()->getToolScrollArea()->getAnimationDuration(), 123);
    options.setDockWidgetAnimationDuration(before);
}

TEST_F(PreviewFilterTools, switchingADefectDockToAnotherLayerKeepsExpertModeAndMovesTheMaskPanel)
{
    // Both layers use the filter with the defect panel, so each has its own expert button, movie
    // button and place for the mask panel.
    CqvScanFrame* frame = frameWith({{QStringLiteral("qvQLR_1"), CqvLayerFilter::typeId, activeSet()},
        {QStringLiteral("qvQLR_2"), CqvLayerFilter::typeId, activeSet()}});
    QWidget* first = frame->docks().getFilterSettingWidget(QStringLiteral("qvQLR_1"), 0);
    ASSERT_NE(first, nullptr);
    // Adding it to the place's layout makes that place its parent; the later parent check shows
    // the move to the other panel.
    auto* maskPanel = new QLabel(QStringLiteral("layers"));
    first->findChild<QWidget*>(QStringLiteral("qlr_maskAndLayerWidget_place"))
        ->layout()
        ->addWidget(maskPanel);
    // Expert mode is switched on in layer 1 only. Layer 2's panel is built with the button
    // unchecked, so a checked one there must come from the switch.
    first->findChild<QPushButton*>(QStringLiteral("qlr_exp_PBN"))->setChecked(true);
    auto* dock = new CqvDockWidget(QStringLiteral("qvQLR_1"), QStringLiteral("QLRx"), first, 110, true, true,
        true, 0, true, true, false, frame, ui->getMainFloater(), Qt::WindowFlags(), QIcon(), true, true,
        maskPanel);
    frame->registerDockWidget(QStringLiteral("QLRx - Dust and Scratch Removal"), dock);

    // Prefix and number together give the filter's ID: "qvQLR_" and 2 lead to qvQLR_2.
    ui->filterButtons().slotSwitchToLayer(2, QStringLiteral("qvQLR_"), QStringLiteral("Layer 2"));
    QWidget* second = dock->getPanel();
    // The dock's panel and the widget it displays have to change together.
    EXPECT_EQ(dock->widget(), second);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    auto* expert = second->findChild<QPushButton*>(QStringLiteral("qlr_exp_PBN"));
    EXPECT_TRUE(expert->isChecked());
    EXPECT_FALSE(second->findChild<QWidget*>(QStringLiteral("qlr_expert_radius"))->isHidden());
    // The movie key must follow as well, or expert mode would offer the plain mode's movie.
    EXPECT_EQ(second->findChild<CqvMovieButton*>(QStringLiteral("qlriqlr_movie_MBN"))->movieKey(),
        QStringLiteral("MovieQLR-Expert"));
    EXPECT_EQ(maskPanel->parentWidget(),
        second->findChild<QWidget*>(QStringLiteral("qlr_maskAndLayerWidget_place")));

    // The expert button's own handler, as a defect panel connects it.
    QObject::connect(expert, &QPushButton::clicked, &ui->filterButtons(),
        &CqvPreviewUIFilterButtons::slotSwitchQLRiQLRExpert);
    // The click unchecks the button, and both handlers answer it: the panel's own toggled handler
    // and the slot just connected. They have to agree on plain mode.
    QTest::mouseClick(expert, Qt::LeftButton);
    EXPECT_TRUE(second->findChild<QWidget*>(QStringLiteral("qlr_expert_radius"))->isHidden());
    EXPECT_EQ(second->findChild<CqvMovieButton*>(QStringLiteral("qlriqlr_movie_MBN"))->movieKey(),
        QStringLiteral("MovieQLR"));

    CqvLogCapture log;
    // No iQLR dock is registered on the frame at this point, so the call can only log and return.
    ui->filterButtons().slotSwitchToLayer(2, QStringLiteral("qvIQLRFilter1_"), QString());
    EXPECT_TRUE(
        log.text().contains(QStringLiteral("CqvPreviewUI::slotSwitchToLayer() No valid dock widget-pointer "
                                           "when switchting to layer 2 of filter qvIQLRFilter1_")));
    // A layer the frame does not hold leaves the dock's panel as it is.
    auto* plain = new CqvDockWidget(QStringLiteral("qvIQLRFilter1_1"), QStringLiteral("iQLR"), new QWidget,
        100, true, true, true, 0, true, true, false, frame, ui->getMainFloater());
    frame->registerDockWidget(QStringLiteral("iQLR - Dust and Scratch Removal"), plain);
    QWidget* kept = plain->getPanel();
    // Now the dock exists but qvIQLRFilter1_2 does not. Both the panel and the shown widget must
    // be the ones from before, not an empty replacement.
    ui->filterButtons().slotSwitchToLayer(2, QStringLiteral("qvIQLRFilter1_"), QString());
    EXPECT_EQ(plain->getPanel(), kept);
    EXPECT_EQ(plain->widget(), kept);
}


// The window's frame commands are carried out by the preview area.
TEST_F(PreviewFilterTools, theFrameCommandsReachThePreviewArea)
{
    // The area is given a size first, as the maximise command below stretches a frame to exactly
    // these bounds.
    area().zoom().setAreaInches(CqvRectD(0, 0, 2, 1));
    area().zoom().changeVisibleAreaInches(CqvRectD(0, 0, 2, 1));
    CqvScanFrame* first = frameWith({});
    CqvScanFrame* second = frameWith({});
    ASSERT_EQ(area().getFrontFrame(), second);
    EXPECT_EQ(second->getName(), QStringLiteral("A (2)")) << "a new frame is named uniquely";
    // trigger() has no effect on a disabled action, so the action is enabled first; the test is
    // about the command and not about when it is offered.
    const auto trigger = [](QAction* action) {
        action->setEnabled(true);
        action->trigger();
    };
    // With two frames, one step back reaches the first and one step forward returns to the second.
    trigger(ui->ui().actionSelectPreviousScanframe);
    EXPECT_EQ(area().getFrontFrame(), first);
    trigger(ui->ui().actionSelectNextScanframe);
    EXPECT_EQ(area().getFrontFrame(), second);
    trigger(ui->ui().actionMaximiseScanframe);
    EXPECT_EQ(second->getAreaInches().boundingRect(), area().zoom().getAreaInches());
    // Deletes the front frame, after which the remaining one must move to the front.
    trigger(ui->ui().actionFrameDelete);
    ASSERT_EQ(area().getScanFrameCount(), 1u);
    EXPECT_EQ(area().getFrontFrame(), first);
    trigger(ui->ui().actionFrameDeleteAll);
    // The preview does not stay empty: one frame is counted even after all were deleted. Its area
    // is compared rather than its address, since memory of a deleted frame can be used again.
    ASSERT_EQ(area().getScanFrameCount(), 1u);
    EXPECT_NE(area().getFrontFrame()->getAreaInches(), CqvRotatedRectD(0.1, 0.1, 0.5, 0.4, 0.0))
        << "the default frame replaced the frames";
}

// The mask and layer panel of the dust docks works the preview: its new-polygon button arms the
// polygon tool on the panel's layer, and an infrared layer switched on without the frame's 1:1
// infrared bitmap asks the preview for that prescan.
TEST_F(PreviewFilterTools, theDustDocksMaskButtonsArmThePreviewsToolAndAnInfraredLayerAsksForItsPrescan)
{
    CqvScanFrame* frame = frameWith({});
    ui->docks().slotDoQLRDialog();
    auto* qlr = ui->docks().getFrameDock(frame, QStringLiteral("qvQLR_1"), 0);
    ASSERT_NE(qlr, nullptr);
    auto* layers = qobject_cast<CqvMaskAndLayerWidget*>(qlr->getLayerWidget());
    ASSERT_NE(layers, nullptr);
    auto* polygon = layers->findChild<QToolButton*>(QStringLiteral("maskPolygon_TBN"));
    ASSERT_NE(polygon, nullptr);
    // A click on a disabled button does nothing, and the failure would then look like a missing
    // connection.
    ASSERT_TRUE(polygon->isEnabled());
    QTest::mouseClick(polygon, Qt::LeftButton);
    EXPECT_EQ(area().filterActions().getFilterActionType(), 25);
    EXPECT_EQ(area().filterActions().getFilterActionName(), QStringLiteral("qvQLR_1"));
    // Ends the polygon tool so that the infrared half starts with nothing armed.
    area().filterActions().clearFilterAction();

    ui->docks().doDialog(QStringLiteral("qvIQLRFilter1_1"), 0,
        QStringLiteral("iQLR - Dust and Scratch Removal"), frame, true, true, true, true, true, true, false,
        false, false, QRect());
    auto* iqlr = ui->docks().getFrameDock(frame, QStringLiteral("qvIQLRFilter1_1"), 0);
    ASSERT_NE(iqlr, nullptr);
    auto* infraredLayers = qobject_cast<CqvMaskAndLayerWidget*>(iqlr->getLayerWidget());
    ASSERT_NE(infraredLayers, nullptr);
    // The prescan is requested only while the bitmap is missing, so this has to hold for the
    // signal to be expected at all.
    ASSERT_FALSE(frame->bitmaps().hasBitmapIR());
    // The request concerns the 1:1 preview, which therefore needs an area before the layer is
    // switched on.
    area().zoom().setPreview100AreaInches(CqvRectD(0.1, 0.1, 0.2, 0.2));
    // Connected before the layer is switched on, so the request cannot be missed.
    QSignalSpy prescan(&area(), &CqvPreviewArea::signalPreview100IsMissingIR);
    infraredLayers->setFilterActive(true);
    // At least one request is asked for, since switching on a layer may send more than one. ASSERT
    // protects the reading of the first entry below.
    ASSERT_GE(prescan.count(), 1) << "the layer asks for the 1:1 infrared prescan";
    EXPECT_FALSE(prescan.first().first().toBool());
    // Removes the 1:1 area again with an empty rectangle.
    area().zoom().setPreview100AreaInches(CqvRectD());
}
