/*
 * Drives the preview area's filter actions from a button press to what follows: the armed tool,
 * the stored mask, the queued bitmap action or the changed frame. The fixture supplies the area,
 * the tests call its parts directly, and they read the outcome from getters, signals and the
 * action list. Mask list, filter options and job frame list are process-wide singletons, so state
 * left behind by one test would reach the next. Naming and overwrite dialogs block the call that
 * opens them, so a script that answers them from a timer has to exist before that call.
 */
#include "../Jobs/qvFrameListTestSupport.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Bitmaps/qvPreviewAreaPreviewRequests.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Area/qvPreviewAreaSettings.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "qvPreviewTestSupport.h"
#include "qvPreviewWidgetTestSupport.h"
#include "qvTestLog.h"

#include "Control/qvFilterList.h"
#include "Filters/qvMaskCloneTool.h"
#include "Filters/qvFilterTonaquist.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskPolygon.h"
#include "Preview/Bitmaps/qvPreviewAction.h"
#include "Preview/Bitmaps/qvPreviewActionList.h"
#include "Scan/qvScanFrameDocks.h"
#include "Scan/qvScanFrameScanType.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMessageBox>

#include <functional>
#include <memory>

namespace {
using NqvPreviewTest::Bitmap16;

// Answers the modal dialogs that come up while it lives, one step each, in order.
class CqvModalScript
{
public:
    using Step = std::function<void(QWidget*)>;
    // Must be built before the call that opens the dialogs. That call sits in the dialog's own
    // event loop, which still delivers timer ticks, and each tick looks for a modal window to
    // answer.
    explicit CqvModalScript(QList<Step> steps) : mSteps(std::move(steps))
    {
        // The connection has no context object, yet the captured this stays valid: the sender is a
        // member, so the connection ends when the script is destroyed.
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // A dialog can still be the active one on later ticks; without the comparison with
            // mLast, the next step would be spent on the window just answered. With no steps left
            // a further dialog stays open and its caller stays blocked, so the list needs one step
            // for each dialog expected.
            if (!modal || modal == mLast.data() || !modal->isVisible() || mSteps.isEmpty()) return;
            mLast = modal;
            // The step leaves the list before it runs, so a tick that arrives while the step is
            // still working cannot start it twice.
            mSteps.takeFirst()(modal);
        });
        mTimer.start(5);
    }
    // Zero after the tested call means that each expected dialog did come up; a higher number
    // means the call asked fewer questions than scripted.
    int stepsLeft() const { return mSteps.size(); }

    // Builds a step that fills in the naming dialog and accepts it. An empty text is allowed and
    // serves to test how the caller treats a missing name. With a screen name the dialog is also
    // saved as a picture, with the text already entered.
    static Step name(const QString& text, const char* screen = nullptr)
    {
        return [text, screen](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            // ASSERT_NE returns from the enclosing function, which is why the step must return
            // void. It leaves only this step; the test itself goes on.
            ASSERT_NE(dialog, nullptr) << "expected the naming dialog";
            if (screen) {
                QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
                dialog->setTextValue(text);
                dialog->grab().save(QStringLiteral(QV_SCREENS_DIR "/%1.png").arg(QLatin1String(screen)));
            }
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save As"));
            EXPECT_EQ(dialog->labelText(), QStringLiteral("Mask Name:"));
            dialog->setTextValue(text);
            dialog->accept();
        };
    }
    static Step cancel()
    {
        return [](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            ASSERT_NE(dialog, nullptr) << "expected the naming dialog";
            dialog->reject();
        };
    }
    // A message box: its text is kept, the button of that text (or any) closes it.
    static Step box(QStringList* texts, const QString& button = QString())
    {
        // The step stores the pointer and writes through it when the box appears, so the string
        // list must outlive the script.
        return [texts, button](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr) << "expected a message box";
            *texts << box->text();
            // With no button text the first button in the box's list is clicked. Otherwise the
            // comparison is exact, including any mnemonic sign in the button's text. The return
            // after the click keeps an empty text from pressing the remaining buttons as well.
            for (QAbstractButton* b : box->buttons())
                if (button.isEmpty() || b->text() == button) {
                    b->click();
                    return;
                }
            // Reached when no button matches. The box is closed all the same, so the tested call
            // returns and the test fails on its checks instead of hanging.
            box->done(0);
        };
    }

private:
    QList<Step> mSteps;
    // A QPointer becomes null when its dialog is destroyed, so a new dialog that happens to get
    // the same address is not mistaken for the one already answered.
    QPointer<QWidget> mLast;
    QTimer mTimer;
};

// A negative frame whose negative filter runs in automatic mode, on a control of its own.
CqvScanFrame* negativeAutoFrame(const CqvRotatedRectD& area)
{
    using namespace NqvProcessList;
    // The film type here and the qvTonaquist filter with IsAutoMode below belong together: the
    // tests use this frame where both a negative and its automatic conversion are needed.
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmNegative, false, QStringLiteral("8.8.0"));
    auto* frame = new CqvScanFrame(300.0, area, info, QStringLiteral("Negative"), QString());
    frame->setAreaInches(area);
    // The new control is assigned before getControl() is used below, so the process list goes into
    // this frame's own control and leaves other frames' chains alone.
    frame->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
    CqvProcessList list;
    CqvFilterSettingsList filters;
    CqvParameterSet negative;
    negative.setValue(filterNameKey, QStringLiteral("qvTonaquist"));
    negative.setValue("IsAutoMode", true);
    insertProcessItem(makeDefaultProcessItem(QStringLiteral("qvTonaquist")), QLatin1String(endMarker), list);
    filters.emplace_back(int(EqvFilterTypeId_Tonaquist), negative);
    frame->getControl()->setProcessListAndFilters(list, filters);
    // The frame comes back as a plain pointer and the caller must place it: most tests hand it to
    // the area, and the frame finding test keeps it in a unique_ptr.
    return frame;
}

// Returns the queued action types in ascending order, so that a check does not depend on the order
// of queueing. Duplicates stay in the list: a type 11 queued twice beside a 13 gives {11, 11, 13}
// and fails against {11, 13}.
QList<int> actionTypes(CqvPreviewArea& area)
{
    QList<int> types;
    for (const CqvPreviewAction* action : area.getPreviewActions().getActions()) types << action->getActionType();
    std::sort(types.begin(), types.end());
    return types;
}

// Adds clean singletons, a drawable mask and a filled preview to the widget fixture, whose area
// and kImage the helpers use.
class PreviewFilterActions : public CqvPreviewWidgetFixture
{
protected:
    void SetUp() override
    {
        // The shared lists are emptied and the negative filter is registered before the base
        // fixture sets itself up, so leftovers of an earlier test are gone by then.
        frameList().clear(true);
        CqvSingleton<CqvFilterList>::instance().registerFilter<CqvFilterTonaquist>(EqvFilterTypeId_Tonaquist);
        CqvSingleton<CqvMaskList>::instance().clear();
        CqvPreviewWidgetFixture::SetUp();
    }
    void TearDown() override
    {
        area.getPreviewActions().clear();
        area.deleteAllFrames();
        frameList().clear(true);
        CqvSingleton<CqvMaskList>::instance().clear();
        // The options outlive the test, and several tests switch them to negative. Only these two
        // values are put back here; a test that changes another option, such as the focus type,
        // the dialog preset or the source image, has to restore it itself.
        CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
        o.setPosNegMode(EqvActionPosNeg_Positive);
        o.setHiResPrescanFactor(1);
    }

    // A drawn, closed triangle as the mask under construction.
    void drawTriangle()
    {
        // The polygon is closed before it becomes the current mask, so finishMask() meets a
        // completed shape. The area receives the object itself and not a copy, which the tests use
        // when they compare pointers afterwards.
        auto* mask = new CqvMaskPolygon();
        for (const QPointF& p : {QPointF(0.1, 0.1), QPointF(0.5, 0.1), QPointF(0.3, 0.4)}) mask->addPoint(p, false);
        mask->close();
        area.masks().setCurrentMask(mask);
    }

    // The whole preview received at one grey, with a Deepstack companion at another.
    void receivePreview(int grey, int deepstackGrey)
    {
        area.prescan().initBitmap(false);
        auto block = NqvPreviewTest::strip(kImage, 0, kImage, grey, double(kImage));
        area.bitmaps().setBitmapBlock(block.get(), CqvRect(0, 0, kImage, kImage), qMakePair(0.0, 0.0));
        // A negative grey, such as the -1 most tests pass, leaves the companion bitmap out. Here
        // release() gives the strip away to the bitmaps, whereas the plain block above is only
        // lent through get() and freed at the end of this method.
        if (deepstackGrey >= 0)
            area.bitmaps().setInBitmapDeepstack(NqvPreviewTest::strip(kImage, 0, kImage, deepstackGrey, double(kImage)).release());
    }
};
} // namespace

// One tool is armed at a time; the end actions end only their own tools, from any filter.
TEST_F(PreviewFilterActions, endActionsEndOnlyTheirOwnToolsAndASecondPressDisarms)
{
    // One press on top of an armed tool: qvGradation holds the type armed, then the filter id
    // sends the type sent. The type expected is what must be armed afterwards, with 0 for none.
    struct Case
    {
        int armed;
        const char* id;
        int sent;
        int expected;
    };
    // Type 40 ends 38 and 43 but leaves 42 armed; type 42 ends 41 but leaves 38. In these rows the
    // tool was armed by qvGradation and the end action comes from another filter. Sending 6 again
    // disarms it only from the same filter: from qvOther it stays armed. A different type, 7,
    // simply takes over from 6.
    const Case cases[] = {
        {42, "qvQLR_1", 40, 42},
        {38, "qvCloneTool", 40, 0},
        {43, "qvQLR_1", 40, 0},
        {41, "qvQLR_1", 42, 0},
        {38, "qvCloneTool", 42, 38},
        {6, "qvGradation", 6, 0},
        {6, "qvOther", 6, 6},
        {6, "qvGradation", 0, 0},
        {6, "qvGradation", 7, 7},
    };
    for (const Case& c : cases) {
        area.filterActions().setFilterAction(QStringLiteral("qvGradation"), c.armed);
        area.filterActions().slotRegisterFilterAction(QLatin1String(c.id), c.sent);
        EXPECT_EQ(area.filterActions().getFilterActionType(), c.expected) << c.armed << " then " << c.sent << " from " << c.id;
        // Type and filter name are cleared together; a name left behind with type 0 would make the
        // two disagree about whether a tool is armed.
        if (c.expected == 0) EXPECT_TRUE(area.filterActions().getFilterActionName().isEmpty());
        area.filterActions().setFilterAction(QString(), 0);
    }
}

// In the Routewise mode the 100 % buttons zoom: 16 is the 1:1 zoom tool, which stays armed
// below 1:1 and has done its work at 1:1.
TEST_F(PreviewFilterActions, inRoutewiseModeTheExactPreviewButtonActsAsTheZoomTool)
{
    struct Case
    {
        int mode;
        int type;
        double resolution;
        int armed;
    };
    // Mode 0 with type 19 and mode 1 with type 16 must end alike. At 600 both leave 19 armed, so
    // the 16 sent in mode 1 has been turned into 19. At 300 both leave nothing armed.
    const Case cases[] = {{0, 19, 600.0, 19}, {1, 16, 600.0, 19}, {0, 19, 300.0, 0}, {1, 16, 300.0, 0}};
    for (const Case& c : cases) {
        area.deleteAllFrames();
        area.addScanFrame(area.createScanFrameFromSettingsFile(
                              c.resolution, CqvRotatedRectD(0.1, 0.1, 0.9, 0.9, 0.0), QStringLiteral("F"), false),
            false);
        area.setWorkflowMode(c.mode);
        area.filterActions().slotRegisterFilterAction(QStringLiteral("qvPreview100"), c.type);
        EXPECT_EQ(area.filterActions().getFilterActionType(), c.armed) << "mode " << c.mode << " type " << c.type << " at " << c.resolution;
        area.filterActions().setFilterAction(QString(), 0);
        // The press may have set a zoom rectangle, so it is removed along with the tool before the
        // next row adds its own frame.
        area.zoom().clearZoomRectangle();
    }
    area.setWorkflowMode(0);
    // Back in mode 0, type 22 is a one-off command: it emits the prescan signal once and arms no
    // tool. The spy is attached before the press because it records only later signals.
    QSignalSpy prescan(&area, &CqvPreviewArea::signalStartImmediatePrescan);
    area.filterActions().slotRegisterFilterAction(QStringLiteral("qvPreview100"), 22);
    EXPECT_EQ(prescan.count(), 1);
    EXPECT_EQ(area.filterActions().getFilterActionType(), 0);
}

// The naming dialog: a name of a dust filter's mask is refused with a warning and asked again.
TEST_F(PreviewFilterActions, aNameOfAQLRxMaskIsRefusedAndAskedAgain)
{
    auto* dust = new CqvMaskPolygon();
    // The availability value marks this mask as one that may not be replaced. Without it, as for
    // the mask "Sky" in the next test, the same filter gets a question about overwriting instead
    // of a refusal.
    dust->setMaskAvailability(1);
    CqvSingleton<CqvMaskList>::instance().insertMask(QStringLiteral("Dust"), dust);
    drawTriangle();
    QList<CqvParameterSet> toFilter;
    // The area outlives the locals of this test. The guard is declared after the list that the
    // lambda fills, so it is destroyed first and takes the connection with it before the list
    // goes.
    QObject guard;
    QObject::connect(&area, &CqvPreviewArea::signalParamsToFilter, &guard, [&](const QString& id, const CqvParameterSet& set) { if (id == QLatin1String("qvScc_1")) toFilter << set; });
    QStringList boxTexts;
    // Four steps for one call: an empty name brings the naming dialog back without a message,
    // "Dust" brings the warning and then the naming dialog, and "Fresh" is accepted. Only the last
    // name saves a picture.
    CqvModalScript script({CqvModalScript::name(QString()), CqvModalScript::name(QStringLiteral("Dust")),
        CqvModalScript::box(&boxTexts), CqvModalScript::name(QStringLiteral("Fresh"), "mask_naming_dialog")});
    // Returns only after the last dialog is closed, so everything below sees the final state.
    area.filterActions().finishMask(QStringLiteral("qvScc_1"), 25, 0, false);
    EXPECT_EQ(script.stepsLeft(), 0) << "an empty name and the refused one were asked again";
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_EQ(boxTexts.at(0), QStringLiteral("The selected name belongs to an QLRx mask and can not be overwritten.\n"
                                                     "Please choose another name for this mask."));
    const CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    EXPECT_TRUE(masks.contains(QStringLiteral("Fresh")));
    // Compares the object and not just the name: a replaced mask would still be found under
    // "Dust".
    EXPECT_EQ(masks.getMask(QStringLiteral("Dust")).get(), dust) << "the dust mask stays";
    EXPECT_EQ(area.masks().getCurrentMask(), nullptr);
    EXPECT_EQ(area.filterActions().getMaskName(0), QStringLiteral("Fresh"));
    // Several parameter sets may be sent on the way. The last one counts, since it is what the
    // filter is left with, and it must carry the accepted name.
    ASSERT_FALSE(toFilter.isEmpty());
    QString id;
    toFilter.last().getString("SCC_MaskID", id);
    EXPECT_EQ(id, QStringLiteral("Fresh"));
}

// An existing general mask: "No" asks again, "Yes" overwrites.
TEST_F(PreviewFilterActions, noOnTheOverwriteQuestionAsksAgainAndYesOverwrites)
{
    auto* sky = new CqvMaskPolygon();
    CqvSingleton<CqvMaskList>::instance().insertMask(QStringLiteral("Sky"), sky);
    drawTriangle();
    // The pointer is fetched now because a finished mask leaves the area. The check at the end
    // expects this very object in the list, so an overwrite puts the drawn mask itself under the
    // name and not a copy.
    CqvMaskBase* drawn = area.masks().getCurrentMask();
    QStringList boxTexts;
    // "No" returns to the naming dialog and does not drop the mask. The same name is then entered
    // again, so the same question must come a second time before "Yes" lets it through.
    CqvModalScript script({CqvModalScript::name(QStringLiteral("Sky")), CqvModalScript::box(&boxTexts, QStringLiteral("No")),
        CqvModalScript::name(QStringLiteral("Sky")), CqvModalScript::box(&boxTexts, QStringLiteral("Yes"))});
    area.filterActions().finishMask(QStringLiteral("qvScc_1"), 25, 0, false);
    EXPECT_EQ(script.stepsLeft(), 0);
    EXPECT_EQ(boxTexts, (QStringList {QStringLiteral("Mask name already exists!\nOverwrite"), QStringLiteral("Mask name already exists!\nOverwrite")}));
    EXPECT_EQ(CqvSingleton<CqvMaskList>::instance().getMask(QStringLiteral("Sky")).get(), drawn);
}

// The dust filters' own names are refused for another tool's mask; Cancel gives the mask up.
TEST_F(PreviewFilterActions, cancellingTheNameGivesTheMaskUpAndTellsTheFilter)
{
    CqvSingleton<CqvMaskList>::instance().insertMask(QStringLiteral("Sky"), new CqvMaskPolygon());
    drawTriangle();
    QSignalSpy cancelled(&area, &CqvPreviewArea::signalCancelledMaskCreation);
    QStringList boxTexts;
    CqvModalScript script(
        {CqvModalScript::name(QStringLiteral("Sky")), CqvModalScript::box(&boxTexts), CqvModalScript::cancel()});
    // The set-up is that of the overwrite test except for the filter id. For qvQLR_1 the existing
    // name "Sky" is refused outright, so the box needs no particular button, and the step after it
    // cancels.
    area.filterActions().finishMask(QStringLiteral("qvQLR_1"), 25, 0, false);
    EXPECT_EQ(script.stepsLeft(), 0);
    ASSERT_EQ(boxTexts.size(), 1);
    EXPECT_TRUE(boxTexts.at(0).startsWith(QStringLiteral("The entered name is already in use by another tool's mask.")));
    ASSERT_EQ(cancelled.count(), 1);
    EXPECT_EQ(cancelled.at(0).at(0).toString(), QStringLiteral("qvQLR_1"));
    EXPECT_EQ(area.masks().getCurrentMask(), nullptr);
    EXPECT_EQ(CqvSingleton<CqvMaskList>::instance().maskIDs(), QStringList {QStringLiteral("Sky")});
}

// A stored point rounds its last digits: a move of 1e-13 inches builds no new cursor.
TEST_F(PreviewFilterActions, aSourcePointMovedByRoundingOnlyChangesNoCursor)
{
    // A pixmap's cache key changes when another pixmap takes its place, so equal keys before and
    // after a call show that the cursor was not built again.
    const auto cursorKey = [] { return getCursor(40, 20).pixmap().cacheKey(); };
    const auto sendPoint = [&](double x) {
        CqvParameterSet set;
        set.setValue("CloneTool_SourcePoint", QPointF(x, 0.25));
        area.filterActions().slotFrontFrameFilterParameterChanged(QStringLiteral("qvCloneTool"), set);
    };
    sendPoint(0.25);
    EXPECT_EQ(area.masks().getCloneSourcePoint().x, 0.25);
    const qint64 before = cursorKey();
    // The sum is a different double from 0.25, so the exact comparison below also proves that the
    // stored point was left alone. The step of 1e-9 further down must count as a move; the
    // tolerance therefore lies between 1e-13 and 1e-9.
    sendPoint(0.25 + 1e-13);
    EXPECT_EQ(cursorKey(), before);
    EXPECT_EQ(area.masks().getCloneSourcePoint().x, 0.25);
    sendPoint(0.25 + 1e-9);
    EXPECT_NE(cursorKey(), before);

    CqvParameterSet marker;
    marker.setValue("QLR_MarkerRadius", 7);
    marker.setValue("QLR_RubberRadius", 9);
    area.filterActions().slotFrontFrameFilterParameterChanged(QStringLiteral("qvQLR_1"), marker);
    EXPECT_EQ(area.masks().getMarkerRadius(), 7);
    EXPECT_EQ(area.masks().getRubberRadius(), 9);
    EXPECT_EQ(area.masks().getMarkerIntensity(), 1) << "a key the set lacks stays";
}

// A negative frame in automatic mode asks for the negative histogram and the analysis, not
// for the gradation's; a positive one asks for the gradation's while a 100 % area waits.
TEST_F(PreviewFilterActions, automaticPreviewsFollowTheFilmAndTheExactPreview)
{
    receivePreview(30000, -1);
    area.addScanFrame(negativeAutoFrame(CqvRotatedRectD(0.1, 0.1, 0.4, 0.4, 0.0)), false);
    // Adding a frame can queue actions by itself. The list is emptied so that the check sees only
    // what updatePreviewActions() asks for; the same is done before the other checks.
    area.getPreviewActions().clear();
    area.previewRequests().updatePreviewActions();
    // Type 11 is the automatic conversion's analysis and 13 the negative histogram. Type 21, the
    // gradation's histogram, must be absent here and is what the positive frame below asks for.
    EXPECT_EQ(actionTypes(area), (QList<int> {11, 13}));

    area.getPreviewActions().clear();
    area.deleteAllFrames();
    area.addScanFrame(NqvPreviewTest::chainFrame(CqvRotatedRectD(0.1, 0.1, 0.4, 0.4, 0.0), QStringLiteral("P")), false);
    area.getPreviewActions().clear();
    // A 100 % area that is set but not yet shown still lets the positive frame ask for type 21.
    // Once it is marked as shown, the same call must queue nothing.
    area.zoom().setPreview100AreaInches(CqvRectD(0.1, 0.1, 0.4, 0.4));
    area.previewRequests().updatePreviewActions();
    EXPECT_EQ(actionTypes(area), QList<int> {21});
    area.getPreviewActions().clear();
    area.zoom().setPreview100Shown(true);
    area.previewRequests().updatePreviewActions();
    EXPECT_TRUE(actionTypes(area).isEmpty()) << "the shown 100 % preview and no high-resolution prescan";
    area.zoom().setPreview100Shown(false);
    area.zoom().setPreview100AreaInches(CqvRectD());
}

// A frame that the job list reset to a negative asks for its automatic conversion once it comes
// to the front; a negative frame that was not reset only asks for its conversion's bitmap.
TEST_F(PreviewFilterActions, aFrameResetToANegativeAsksForItsAutomaticConversionInFront)
{
    receivePreview(30000, -1);
    CqvScanFrame* negative = negativeAutoFrame(CqvRotatedRectD(0.1, 0.1, 0.4, 0.4, 0.0));
    area.addScanFrame(negative, false);
    area.addScanFrame(NqvPreviewTest::chainFrame(CqvRotatedRectD(0.5, 0.1, 0.8, 0.4, 0.0), QStringLiteral("P")), false);
    area.getPreviewActions().clear();
    // The positive frame was added last and is in front, so this activation is a real change of
    // the front frame. The frame's reset flag has not been set, hence 13 without 11.
    area.activateScanFrame(negative, false);
    EXPECT_TRUE(actionTypes(area).contains(13));
    EXPECT_FALSE(actionTypes(area).contains(11));

    // The positive frame, at index 1, goes to the front first; otherwise activating the negative
    // one again would change nothing. The flag is set while the negative frame lies behind.
    area.activateScanFrame(area.getScanFrame(1), false);
    negative->setFilmTypeReset(true);
    area.getPreviewActions().clear();
    area.activateScanFrame(negative, false);
    EXPECT_TRUE(actionTypes(area).contains(11));
    // The activation uses the flag up, so the conversion is asked for once and not again each time
    // the frame comes to the front.
    EXPECT_FALSE(negative->isFilmTypeReset());
}

// A frame made a negative with the material the user chose asks for the negative panel's
// histogram at once; one made a positive does not. The options take the material first, as the
// material's menu does.
TEST_F(PreviewFilterActions, aFrameMadeANegativeAsksForTheNegativeHistogram)
{
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    receivePreview(30000, -1);
    area.addScanFrame(NqvPreviewTest::chainFrame(CqvRotatedRectD(0.1, 0.1, 0.4, 0.4, 0.0), QStringLiteral("P")), false);
    area.getPreviewActions().clear();
    o.setPosNegMode(EqvActionPosNeg_Negative);
    area.settings().setFilmTypeOfFrontAndBackFrame(CqvScanFrameInfo::kFilmNegative);
    EXPECT_TRUE(actionTypes(area).contains(13)) << "the negative panel's histogram stays empty";
    // The 13 queued by the negative step would still be in the list and would spoil the check for
    // the positive one.
    area.getPreviewActions().clear();
    o.setPosNegMode(EqvActionPosNeg_Positive);
    area.settings().setFilmTypeOfFrontAndBackFrame(CqvScanFrameInfo::kFilmPositive);
    EXPECT_FALSE(actionTypes(area).contains(13));
}

// Type 15 switches its filter on before its action is added; a standard type does not.
TEST_F(PreviewFilterActions, typeFifteenSwitchesItsFilterOnFirst)
{
    CqvScanFrame* frame = NqvPreviewTest::chainFrame(CqvRotatedRectD(0.1, 0.1, 0.4, 0.4, 0.0), QStringLiteral("P"), -0.2f);
    area.addScanFrame(frame, false);
    frame->setFilterEnabled(false, QStringLiteral("qvGradation"), 0);
    ASSERT_FALSE(frame->getControl()->isFilterLevelActive(QStringLiteral("qvGradation"), 0));
    // Takes one entry for each time the filter is switched on: the number of type 15 actions
    // queued at that moment. The expected {0} means one switch, made before the action; the
    // opposite order would give {1}.
    QList<size_t> actionsAtSwitch;
    QObject guard;
    // Counted are the type-15 actions: the switch itself changes the chain, which asks for the
    // gradation's histogram again (type 21).
    QObject::connect(frame, &CqvScanFrame::signalSetActiveSilent, &guard, [&](const QString&, int, bool on) {
        if (on) actionsAtSwitch << size_t(actionTypes(area).count(15));
    });
    area.getPreviewActions().clear();
    // Type 3 goes through the request path directly. It must be queued while the filter stays off,
    // which the empty list of switches shows.
    area.previewRequests().requestBitmapAction(QStringLiteral("qvGradation"), 3);
    EXPECT_TRUE(actionsAtSwitch.isEmpty());
    EXPECT_EQ(actionTypes(area), QList<int> {3});
    area.getPreviewActions().clear();
    area.filterActions().slotRegisterFilterAction(QStringLiteral("qvGradation"), 15);
    EXPECT_EQ(actionsAtSwitch, QList<size_t> {0});
    EXPECT_TRUE(frame->getControl()->isFilterLevelActive(QStringLiteral("qvGradation"), 0));
    EXPECT_EQ(actionTypes(area), (QList<int> {15, 21}));
}

// The automatic negative conversion reads the Deepstack preview of a Deepstack frame, the
// plain one otherwise, only in negative mode and only with the negative filter.
TEST_F(PreviewFilterActions, theAutomaticNegativeConversionSendsTheDeepstackCopyOfADeepstackFrame)
{
    // Two clearly different greys tell from a single pixel which of the two bitmaps was sent: 1000
    // for the plain preview, 5000 for the Deepstack one.
    receivePreview(1000, 5000);
    CqvScanFrame* frame = negativeAutoFrame(CqvRotatedRectD(0.1, 0.2, 0.4, 0.5, 0.0));
    area.addScanFrame(frame, false);
    // The test has set no mode itself up to here, and the conversion is sent only in negative
    // mode, so the condition is checked before the results rely on it.
    ASSERT_TRUE(CqvSingleton<CqvFilterOptions>::instance().isNegativeMode());
    QList<SqvFilterActionRequestCPtr> requests;
    QObject guard;
    QObject::connect(&area, &CqvPreviewArea::signalActionToFilter, &guard, [&](const QString& id, SqvFilterActionRequestCPtr request) { if (id == QLatin1String("qvTonaquist")) requests << request; });
    // Runs the conversion once and returns the grey it sent. A result of -1 means that not exactly
    // one request came, -2 that the request had no bitmap or was not of type 11. The requests are
    // cleared first, so calls do not add up.
    const auto sentGrey = [&]() -> int {
        requests.clear();
        area.performTonaquistAutoOnFrontFrame();
        if (requests.size() != 1) return -1;
        const auto* bitmap = dynamic_cast<const SqvFilterActionRequestFromBitmap*>(requests.at(0).get());
        if (!bitmap || !bitmap->bitmap || bitmap->actionType != 11) return -2;
        // The frame measures 0.3 inches each way, from 0.1 to 0.4 and from 0.2 to 0.5, which at
        // 300 pixels per inch gives 90 by 90. The polygon starts at (0, 0), so it is relative to
        // the bitmap sent and not to the preview.
        EXPECT_EQ(bitmap->bitmap->getWidth(), 90);
        EXPECT_EQ(bitmap->bitmap->getHeight(), 90);
        EXPECT_EQ(bitmap->polygon.at(0), CqvPointD(0.0, 0.0));
        return NqvPreviewTest::at(*bitmap->bitmap, 45, 45)[0];
    };
    EXPECT_EQ(sentGrey(), 1000);
    // The whole parameter set is read, changed in one key and written back, so the frame's other
    // values are kept.
    CqvParameterSet deepstack = frame->getParameter();
    deepstack.setValue("Deepstack", true);
    frame->setParameter(deepstack);
    ASSERT_TRUE(frame->isDeepstack());
    EXPECT_EQ(sentGrey(), 5000);

    // Positive mode and a missing filter both send nothing, and only the log tells them apart:
    // silence for the first, an error for the second. One capture covers both, so the check for
    // silence must come before the second call.
    CqvLogCapture log;
    CqvSingleton<CqvFilterOptions>::instance().setPosNegMode(EqvActionPosNeg_Positive);
    EXPECT_EQ(sentGrey(), -1);
    EXPECT_FALSE(log.text().contains(QLatin1String("performTonaquistAutoOnFrontFrame")));

    area.deleteAllFrames();
    area.addScanFrame(NqvPreviewTest::chainFrame(CqvRotatedRectD(0.1, 0.2, 0.4, 0.5, 0.0), QStringLiteral("P")), false);
    CqvSingleton<CqvFilterOptions>::instance().setPosNegMode(EqvActionPosNeg_Negative);
    EXPECT_EQ(sentGrey(), -1);
    EXPECT_TRUE(log.text().contains(QLatin1String(
        "CqvPreviewArea::performTonaquistAutoOnFrontFrame : Error: Tonaquist filter missing in Negative mode!")));
}

// A mask tool that gives way to another mask step closes its mask first; the operation the
// filter hears of follows the new step and the old tool.
TEST_F(PreviewFilterActions, aMaskToolGivingWayClosesItsMaskWithTheOperationOfTheNextStep)
{
    // One change of tool: armed is the tool in use and next the type pressed. The operation is the
    // SCC_MaskOp text sent to the filter, empty when none is sent.
    struct Case
    {
        int armed;
        int next;
        bool closes;
        const char* operation;
        // A drawn mask is stored under a new name; one added to the chosen mask replaces it.
        int masksAfter;
    };
    // For 25 then 31 the triangle is stored beside "Sky", which makes two masks, and operation 31
    // is sent. For 31 then 25 it goes into "Sky", so one mask remains and the operation is 28. For
    // 25 then 5, and for 6 then 31, nothing is closed: the triangle stays current and only "Sky"
    // is listed.
    const Case cases[] = {
        {25, 31, true, "31", 2}, {25, 32, true, "32", 2}, {30, 23, true, "28", 1}, {31, 25, true, "28", 1},
        {25, 23, true, "", 2}, {27, 29, true, "", 2}, {25, 5, false, "", 1}, {6, 31, false, "", 1},
    };
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    for (const Case& c : cases) {
        masks.clear();
        area.filterActions().resetAllMasks();
        masks.insertMask(QStringLiteral("Sky"), new CqvMaskPolygon());
        // Emptying the choice first makes choosing "Sky" a change in every row, whatever the row
        // before has left.
        area.filterActions().slotSetMaskID(QString());
        area.filterActions().slotSetMaskID(QStringLiteral("Sky"));
        ASSERT_EQ(area.filterActions().getMaskName(0), QStringLiteral("Sky"));
        area.filterActions().setFilterAction(QStringLiteral("qvScc_1"), c.armed);
        // A new or edited mask moves the chosen one out of the choice; it is chosen again, so
        // that no name is asked for. The moved mask (30) is stored back under its own name.
        area.filterActions().slotSetMaskID(QStringLiteral("Sky"));
        drawTriangle();
        QStringList operations;
        QObject guard;
        // Connected only after the set-up, so operations sent while arming the tool and choosing
        // the mask are not counted. The guard belongs to the row and ends the connection with it.
        QObject::connect(&area, &CqvPreviewArea::signalParamsToFilter, &guard, [&](const QString&, const CqvParameterSet& set) {
            if (!set.contains("SCC_MaskOp")) return;
            QString op;
            set.getString("SCC_MaskOp", op);
            operations << op;
        });
        area.filterActions().slotRegisterFilterAction(QStringLiteral("qvScc_1"), c.next);
        const QString label = QStringLiteral("%1 then %2").arg(c.armed).arg(c.next);
        // Joining with a bar makes a surplus operation visible: two would read like "31|28" and
        // match no row.
        EXPECT_EQ(operations.join('|'), QLatin1String(c.operation)) << label.toStdString();
        EXPECT_EQ(masks.maskIDs().size(), c.masksAfter) << label.toStdString();
        EXPECT_EQ(area.masks().getCurrentMask() == nullptr, c.closes) << label.toStdString();
        area.filterActions().setFilterAction(QString(), 0);
        // In the rows that close nothing the triangle is still the current mask and would
        // otherwise be carried into the next row.
        area.masks().deleteCurrentMask();
    }
}

// The mask chosen in a panel must be one the list knows; an empty one clears the choice.
TEST_F(PreviewFilterActions, onlyAKnownOrAnEmptyMaskBecomesTheCurrentOne)
{
    CqvSingleton<CqvMaskList>::instance().insertMask(QStringLiteral("Sky"), new CqvMaskPolygon());
    // With type 23 the first argument is taken as the name of a mask and not of a filter, and a
    // known name becomes the choice.
    area.filterActions().slotRegisterFilterAction(QStringLiteral("Sky"), 23);
    EXPECT_EQ(area.filterActions().getMaskName(0), QStringLiteral("Sky"));
    EXPECT_EQ(area.filterActions().getMaskName(1), QStringLiteral("Sky")) << "the tool's mask follows the choice";
    area.filterActions().slotSetMaskID(QStringLiteral("Unknown"));
    // An unknown name is ignored and does not clear the choice; only the empty name below does
    // that.
    EXPECT_EQ(area.filterActions().getMaskName(0), QStringLiteral("Sky"));
    area.filterActions().slotSetMaskID(QString());
    EXPECT_TRUE(area.filterActions().getMaskName(0).isEmpty());
}

// The current dialog preset closes the docks it does not list in this preview's frames (the
// pipette's is reset and stays), switches their filters off in every frame of the preview and
// of the job manager, gives every frame its states and has the front frame reopen them. A
// positive keeps no negative-conversion dock.
TEST_F(PreviewFilterActions, theDialogPresetClosesTheDialogsItDoesNotListAndGivesEveryFrameItsStates)
{
    using NqvPreviewTest::chainFrame;
    const QString gradation = QStringLiteral("qvGradation");
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    const SqvDialogItemState gradationState(QStringLiteral("Gradation"), true, false, true, true, false, QRect());
    const SqvDialogItemState negativeState(QStringLiteral("Tonaquist"));
    // Each row sets the mode and says which state names the frames must hold afterwards. Both
    // presets offer "Gradation" and "Tonaquist"; in positive mode the second one is dropped.
    struct Case
    {
        const char* name;
        bool preset;
        EqvActionPosNeg mode;
        QStringList statesAfter;
    };
    const Case cases[] = {{"no preset", false, EqvActionPosNeg_Positive, {}},
        {"positive", true, EqvActionPosNeg_Positive, {"Gradation"}},
        {"negative", true, EqvActionPosNeg_Negative, {"Gradation", "Tonaquist"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        area.deleteAllFrames();
        frameList().clear(true);
        o.setPosNegMode(c.mode);
        o.setCurrentDialogPreset(QString());
        if (c.preset) {
            CqvLogCapture log; // no preset file of that name: the states come below
            o.setCurrentDialogPreset(QStringLiteral("Preset"));
        }
        // The states are filled in after the preset's name has been set, as no file supplies them.
        // Both dialogs are listed as open, so leaving one out later is the slot's doing.
        CqvDockWidgetStates preset;
        preset.setStates({gradationState, negativeState});
        preset.setOpenDialogNames({QStringLiteral("Gradation"), QStringLiteral("Tonaquist")});
        o.setDockWidgetStates(preset);

        CqvScanFrame* back = chainFrame(CqvRotatedRectD(0.1, 0.1, 0.3, 0.3, 0.0), QStringLiteral("Back"), -0.2f);
        CqvScanFrame* front = chainFrame(CqvRotatedRectD(0.5, 0.5, 0.8, 0.8, 0.0), QStringLiteral("Front"), -0.2f);
        CqvScanFrame* job = chainFrame(CqvRotatedRectD(0.1, 0.1, 0.3, 0.3, 0.0), QStringLiteral("Job"), -0.2f);
        area.addScanFrame(back, true);
        area.addScanFrame(front, true);
        // This frame goes into the job list only and never into the area, which shows that the
        // preset reaches beyond the preview. The frame added last to the area, "Front", is the
        // front one.
        frameList().addScanPositionSource(7, job, nullptr, 0, false);
        ASSERT_EQ(area.getFrontFrame(), front);
        ASSERT_GE(frameList().indexOfScanFrame(job), 0);
        const std::vector<CqvScanFrame*> frames {back, front, job};
        for (CqvScanFrame* frame : frames) {
            // All four gradation levels start switched on, the states hold only a "Histogram" and
            // no layout is pending. Any difference found later therefore comes from the slot and
            // not from the set-up.
            for (int level = 0; level < 4; ++level) frame->setFilterEnabled(true, gradation, level);
            ASSERT_TRUE(frame->getControl()->isFilterLevelActive(gradation, 1));
            frame->docks().setDialogStates({SqvDialogItemState(QStringLiteral("Histogram"))});
            frame->docks().clearDockLayoutPending();
        }
        QWidget frontHistogram, frontGradation, frontPipette, backHistogram;
        front->registerDockWidget(QStringLiteral("Histogram"), &frontHistogram);
        front->registerDockWidget(QStringLiteral("Gradation"), &frontGradation);
        front->registerDockWidget(QStringLiteral("Neutral Pipette"), &frontPipette);
        back->registerDockWidget(QStringLiteral("Histogram"), &backHistogram);
        for (QWidget* dock : {&frontHistogram, &frontGradation, &frontPipette, &backHistogram}) dock->show();
        // The spies start after the docks are registered and shown, so they count only what the
        // slot triggers.
        QSignalSpy frontReopens(front, &CqvScanFrame::signalTriggerAction);
        QSignalSpy backReopens(back, &CqvScanFrame::signalTriggerAction);

        area.filterActions().slotForceDialogPreset();

        if (!c.preset) {
            EXPECT_TRUE(frontHistogram.isVisible());
            EXPECT_TRUE(backHistogram.isVisible());
            for (CqvScanFrame* frame : frames) {
                EXPECT_TRUE(frame->getControl()->isFilterLevelActive(gradation, 1)) << qPrintable(frame->getName());
                EXPECT_FALSE(frame->isDockLayoutPending()) << qPrintable(frame->getName());
            }
            EXPECT_EQ(frontReopens.count(), 0);
            continue;
        }
        EXPECT_FALSE(frontHistogram.isVisible());
        EXPECT_FALSE(backHistogram.isVisible());
        // Closing an unlisted dock also removes its entry from the frame, whereas the pipette,
        // which the preset does not list either, keeps both its window and its entry.
        EXPECT_EQ(front->getDockWidget(QStringLiteral("Histogram")), nullptr);
        EXPECT_TRUE(frontGradation.isVisible()) << "listed by the preset";
        EXPECT_TRUE(frontPipette.isVisible()) << "the pipette dock is reset, not closed";
        EXPECT_EQ(front->getDockWidget(QStringLiteral("Neutral Pipette")), &frontPipette);
        for (CqvScanFrame* frame : frames) {
            SCOPED_TRACE(qPrintable(frame->getName()));
            const CqvControl* control = frame->getControl();
            // The preset lists a single gradation dialog, so of the four levels switched on before
            // only level 0 survives. This holds for the job frame too, although it has no docks
            // here.
            EXPECT_TRUE(control->isFilterLevelActive(gradation, 0));
            for (int level : {1, 2, 3}) EXPECT_FALSE(control->isFilterLevelActive(gradation, level)) << level;
            QStringList states;
            for (const SqvDialogItemState& s : frame->getDockWidgetContainer().getStates()) states << s.name;
            EXPECT_EQ(states, c.statesAfter);
            EXPECT_EQ(frame->getDialogState(QStringLiteral("Gradation")), gradationState);
            EXPECT_TRUE(frame->isDockLayoutPending());
        }
        // All three frames are marked as pending, but only the front one asks at once for its
        // docks to be opened. The back frame sends no such request.
        ASSERT_EQ(frontReopens.count(), 1);
        EXPECT_TRUE(frontReopens.first().at(0).toByteArray().isEmpty()) << "the request to open the listed docks";
        EXPECT_EQ(backReopens.count(), 0);
        for (CqvScanFrame* frame : {front, back})
            for (const char* name : {"Histogram", "Gradation", "Neutral Pipette"})
                frame->docks().removeDockEntry(QLatin1String(name));
    }
    o.setCurrentDialogPreset(QString());
}

// Frames found in the preview start as drawn ones: the options' focus at their own centre, not
// the template's picked point, and each is given its automatic negative conversion.
TEST_F(PreviewFilterActions, foundFramesTakeTheNewFrameFocusAndTheirAutomaticNegativeConversion)
{
    receivePreview(1000, -1);
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    o.setPosNegMode(EqvActionPosNeg_Negative);
    // Picks a focus type that differs from the current one: 2 if it is 1, otherwise 1. A found
    // frame with this value must have taken it from the options as they are now.
    const int focusType = o.getAutoFocusType() == 1 ? 2 : 1;
    o.setAutoFocusType(focusType);
    std::unique_ptr<CqvScanFrame> templateFrame(negativeAutoFrame(CqvRotatedRectD(0.0, 0.0, 0.9, 0.9, 0.0)));
    // The template gets a hand-picked point away from both centres, so a found frame that copied
    // it would fail the checks below. The test keeps ownership of the template and passes only a
    // plain pointer.
    templateFrame->scanType().setManualFocusPoint(CqvPointD(0.05, 0.05), true);
    QStringList negativeRequests;
    QObject guard;
    QObject::connect(&area, &CqvPreviewArea::signalActionToFilter, &guard,
        [&](const QString& id, SqvFilterActionRequestCPtr request) {
            // Records which frame is in front when a conversion is requested. The two names in
            // order show that each found frame was in front for its own request.
            if (id == QLatin1String("qvTonaquist") && request->actionType == 11)
                negativeRequests << area.getFrontFrame()->getName();
        });
    auto* areas = new QVector<CqvRotatedRectD> {
        CqvRotatedRectD(0.1, 0.1, 0.3, 0.5, 0.0), CqvRotatedRectD(0.5, 0.2, 0.9, 0.6, 0.0)};
    area.createScanFramesFromFrameFinding(areas, templateFrame.get());

    ASSERT_EQ(area.getScanFrameCount(), 2u);
    EXPECT_EQ(negativeRequests, (QStringList {"Image 1", "Image 2"}));
    for (size_t i = 0; i < 2; ++i) {
        const CqvScanFrame* found = area.getScanFrame(int(i));
        // The expected points are (0.2, 0.3) for the first area and (0.7, 0.4) for the second,
        // half way between the opposite corners.
        const CqvPointD centre = found->getAreaInches().center();
        EXPECT_FALSE(found->scanType().isManualFocusPointChosen()) << found->getName().toStdString();
        EXPECT_EQ(found->getFocusInfo().doAutoFocus, focusType);
        EXPECT_DOUBLE_EQ(found->getFocusInfo().autoFocusX, centre.x);
        EXPECT_DOUBLE_EQ(found->getFocusInfo().autoFocusY, centre.y);
    }
    // TearDown does not touch the focus type, so it is set here for the tests that follow.
    o.setAutoFocusType(0);
}

// A finished clone stroke lands in the listed clone mask and is written to the mask file at
// once, as every other stored mask is; the stroke's copy stays for the next stroke.
TEST_F(PreviewFilterActions, aFinishedCloneStrokeIsWrittenToTheMaskFile)
{
    QTemporaryDir folder;
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    // Kept so that the last line can restore it, since the temporary folder disappears with this
    // test. The image itself is never created; only its path is set, before the mask file's path
    // is asked for.
    const QString source = o.getCurrentSourceImage();
    o.setCurrentSourceImage(folder.filePath(QStringLiteral("scan.tif")));
    const QString file = CqvMaskList::currentMaskFilePath();
    ASSERT_FALSE(file.isEmpty());
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    const QString id = QStringLiteral("_qvCloneToolMask_written");
    auto* listed = new CqvMaskCloneTool;
    listed->setMaskId(id);
    masks.insertMask(id, listed);
    // The stroke is drawn on a copy that carries the same id as the listed mask. The id ties the
    // two together when the stroke is finished.
    auto* stroke = static_cast<CqvMaskCloneTool*>(masks.getMask(id)->clone());
    stroke->setMaskId(id);
    stroke->setBrush(20.0f, 0.01f, 0.01f, 100.0f, QPointF(0.1, 0.1));
    stroke->addPoint(QPointF(0.3, 0.3), true);
    area.masks().setCurrentMask(stroke);
    // Attached after the stroke is drawn, so the one signal expected below comes from finishing
    // it.
    QSignalSpy undoSteps(stroke, &CqvMaskCloneTool::signalPrepareUndoCloneTool);

    // With 41 for both types the tool stays in use, so the copy remains the current mask. The
    // later call with 41 and 0 ends the tool and gives the copy up.
    area.filterActions().finishMask(QStringLiteral("qvCloneTool"), 41, 41, false);

    EXPECT_EQ(area.masks().getCurrentMask(), stroke) << "the copy stays for the next stroke";
    const auto stored = std::dynamic_pointer_cast<CqvMaskCloneTool>(masks.getMask(id));
    ASSERT_TRUE(stored);
    // The listed mask was created without a stroke, so its one undo path is the stroke just
    // finished.
    EXPECT_EQ(stored->getUndoPaths().size(), 1u);
    EXPECT_EQ(undoSteps.size(), 1);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << file.toStdString();
    EXPECT_TRUE(saved.readAll().contains(id.toUtf8()));

    // Another tool taking over finishes the pending clone mask again: the stroke was finished
    // already, so no empty stroke and no second undo step follow.
    area.filterActions().finishMask(QStringLiteral("qvCloneTool"), 41, 0, false);
    // The area has let go of the copy, so the stroke pointer is not used from here on; the listed
    // mask is looked up again and the spy keeps its own count.
    EXPECT_EQ(area.masks().getCurrentMask(), nullptr);
    const auto after = std::dynamic_pointer_cast<CqvMaskCloneTool>(masks.getMask(id));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->getUndoPaths().size(), 1u);
    EXPECT_EQ(undoSteps.size(), 1);
    o.setCurrentSourceImage(source);
}
