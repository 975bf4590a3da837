// The gradation panel's mid-point section: up to four pairs of a source and a destination
// colour, shown as they leave the curve stage, typed in, deleted, in RGB or CMY.
#include "Filters/qvFilterInterfaceGradation.h"

#include "Control/qvSignalForwardingWidget.h"
#include "Filters/qvFilterGradation.h"
#include "Filters/ui_qvMidPipWidget.h"
#include "Render/qvCursors.h"
#include "Widgets/qvIntValidator.h"
#include "Widgets/qvSliderCodec.h"
#include "Widgets/qvSliderEdit.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QIcon>

#include <algorithm>
#include <cmath>

namespace {
using MidpValueSignal = void (CqvFilterInterfaceGradation::*)(int);
using MidpEditSlot = void (CqvFilterInterfaceGradation::*)(int);
using G = CqvFilterInterfaceGradation;

// Per pair: source red/cyan, green/magenta, blue/yellow, then the destination's three.
const MidpValueSignal midpSignals[4][6] = {
    {&G::signalShowMidp1SrcRedCyan, &G::signalShowMidp1SrcGreenMagenta, &G::signalShowMidp1SrcBlueYellow,
        &G::signalShowMidp1DstRedCyan, &G::signalShowMidp1DstGreenMagenta, &G::signalShowMidp1DstBlueYellow},
    {&G::signalShowMidp2SrcRedCyan, &G::signalShowMidp2SrcGreenMagenta, &G::signalShowMidp2SrcBlueYellow,
        &G::signalShowMidp2DstRedCyan, &G::signalShowMidp2DstGreenMagenta, &G::signalShowMidp2DstBlueYellow},
    {&G::signalShowMidp3SrcRedCyan, &G::signalShowMidp3SrcGreenMagenta, &G::signalShowMidp3SrcBlueYellow,
        &G::signalShowMidp3DstRedCyan, &G::signalShowMidp3DstGreenMagenta, &G::signalShowMidp3DstBlueYellow},
    {&G::signalShowMidp4SrcRedCyan, &G::signalShowMidp4SrcGreenMagenta, &G::signalShowMidp4SrcBlueYellow,
        &G::signalShowMidp4DstRedCyan, &G::signalShowMidp4DstGreenMagenta, &G::signalShowMidp4DstBlueYellow}};
// Rows and columns match midpSignals, so one [pair][k] names the same field in both tables. All
// entries share one type: a swapped one would still compile and send an edit to another field.
const MidpEditSlot midpSlots[4][6] = {
    {&G::slotMidp1SrcRedCyanEdited, &G::slotMidp1SrcGreenMagentaEdited, &G::slotMidp1SrcBlueYellowEdited,
        &G::slotMidp1DstRedCyanEdited, &G::slotMidp1DstGreenMagentaEdited, &G::slotMidp1DstBlueYellowEdited},
    {&G::slotMidp2SrcRedCyanEdited, &G::slotMidp2SrcGreenMagentaEdited, &G::slotMidp2SrcBlueYellowEdited,
        &G::slotMidp2DstRedCyanEdited, &G::slotMidp2DstGreenMagentaEdited, &G::slotMidp2DstBlueYellowEdited},
    {&G::slotMidp3SrcRedCyanEdited, &G::slotMidp3SrcGreenMagentaEdited, &G::slotMidp3SrcBlueYellowEdited,
        &G::slotMidp3DstRedCyanEdited, &G::slotMidp3DstGreenMagentaEdited, &G::slotMidp3DstBlueYellowEdited},
    {&G::slotMidp4SrcRedCyanEdited, &G::slotMidp4SrcGreenMagentaEdited, &G::slotMidp4SrcBlueYellowEdited,
        &G::slotMidp4DstRedCyanEdited, &G::slotMidp4DstGreenMagentaEdited, &G::slotMidp4DstBlueYellowEdited}};
// One visibility signal per row of midpSignals. showMidPoints steps through both tables together,
// so the pairs must stand in the same order.
const decltype(&G::signalSetMidp1Visible) midpVisible[4]
    = {&G::signalSetMidp1Visible, &G::signalSetMidp2Visible, &G::signalSetMidp3Visible, &G::signalSetMidp4Visible};

const QString buttons = QStringLiteral(":/QV8_items/Buttons/");
} // namespace

// Creates the form, connects its 24 fields in both directions and leaves the first refresh to the
// end, because a signal emitted before its connection exists would reach no field. The ui object
// is local and merely names the widgets, so the pointers needed later are copied into members.
QWidget* CqvFilterInterfaceGradation::buildMidPointSection()
{
    auto* widget = new CqvSignalForwardingWidget;
    Ui::MidPipWidget ui;
    ui.setupUi(widget);
    // The pair numbers as the preview marks the pairs; the form's digits stay while the
    // markers' images are missing.
    const double ratio = getDevicePixelRatio(0);
    // Counted in device pixels and cut to a whole number: a ratio of 1.5 gives 27, a ratio of 1.25
    // gives 22 from 22.5.
    const int size = int(18.0 * ratio);
    QLabel* numbers[4] = {ui.one, ui.two, ui.three, ui.four};
    for (int i = 0; i < 4; ++i) {
        QPixmap marker = QIcon(QStringLiteral(":/QV8_items/ControlParts/neutral_pipette_border-image-%1.svg").arg(i + 1))
                             .pixmap(18, 18);
        if (marker.isNull()) continue;
        marker.setDevicePixelRatio(ratio);
        numbers[i]->setPixmap(marker.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    // Kept because updateMidPointButtons swaps these icons whenever the mode changes;
    // slotClearObjectPtrsLevel3 drops them again.
    mMidpRgbCmyButton = ui.midp_rgbcmy_PBN;
    mMidpRedCyanButton = ui.midp_rc_TB;
    mMidpGreenMagentaButton = ui.midp_gm_TB;
    mMidpBlueYellowButton = ui.midp_by_TB;

    // The columns must keep the order of midpSignals and midpSlots, as the loop below joins the
    // three tables by position alone.
    QLineEdit* const edits[4][6] = {
        {ui.midp_src1RC_LED, ui.midp_src1GM_LED, ui.midp_src1BY_LED, ui.midp_dst1RC_LED, ui.midp_dst1GM_LED,
            ui.midp_dst1BY_LED},
        {ui.midp_src2RC_LED, ui.midp_src2GM_LED, ui.midp_src2BY_LED, ui.midp_dst2RC_LED, ui.midp_dst2GM_LED,
            ui.midp_dst2BY_LED},
        {ui.midp_src3RC_LED, ui.midp_src3GM_LED, ui.midp_src3BY_LED, ui.midp_dst3RC_LED, ui.midp_dst3GM_LED,
            ui.midp_dst3BY_LED},
        {ui.midp_src4RC_LED, ui.midp_src4GM_LED, ui.midp_src4BY_LED, ui.midp_dst4RC_LED, ui.midp_dst4GM_LED,
            ui.midp_dst4BY_LED}};
    for (int pair = 0; pair < 4; ++pair)
        for (int k = 0; k < 6; ++k) {
            QLineEdit* edit = edits[pair][k];
            // The form's fixed 30 pixels would cut "255" in larger fonts.
            edit->setFixedWidth(std::max(30, digitsWidth(edit, 3)));
            // The slider edit and the validator are both children of the line edit, so they are
            // deleted together with their field.
            auto* sliderEdit = new CqvSliderEdit(edit, edit);
            // Starts with the range 0 to 0; the real one arrives through signalMidpipSrcDstRange
            // once all fields are connected.
            auto* validator = new CqvIntValidator(0, 0, edit);
            sliderEdit->setValidator(validator);
            sliderEdit->setFixupInterval(2000);
            connect(sliderEdit, qOverload<int>(&CqvSliderEdit::signalValueEdited), this, midpSlots[pair][k]);
            connect(sliderEdit, &CqvSliderEdit::signalEditStarted, this, &CqvFilterInterfaceGradation::slotEditStarted);
            connect(sliderEdit, &CqvSliderEdit::signalEditEnded, this, &CqvFilterInterfaceGradation::slotEditEnded);
            // The way back to the field: showMidPoints emits this signal with the number to
            // display.
            connect(this, midpSignals[pair][k], sliderEdit, qOverload<int>(&CqvSliderEdit::slotSetValue));
            connect(this, &CqvFilterInterfaceGradation::signalMidpipSrcDstRange, validator, &CqvIntValidator::slotSetRange);
        }

    connect(widget, &QObject::destroyed, this, &CqvFilterInterfaceGradation::slotClearObjectPtrsLevel3);
    connect(ui.midp_rgbcmy_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotToggleMidpRGBCMY);
    connect(ui.midp_del1_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotMidp1Deleted);
    connect(ui.midp_del2_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotMidp2Deleted);
    connect(ui.midp_del3_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotMidp3Deleted);
    connect(ui.midp_del4_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotMidp4Deleted);
    connect(this, &CqvFilterInterfaceGradation::signalSetMidp1Visible, ui.midp_1_FRM, &QWidget::setVisible);
    // The line between two pairs follows the pair with the higher number. With pairs 1 and 3
    // visible, midp_23_HLN shows while midp_12_HLN and midp_34_HLN stay hidden.
    connect(this, &CqvFilterInterfaceGradation::signalSetMidp2Visible, ui.midp_12_HLN, &QWidget::setVisible);
    connect(this, &CqvFilterInterfaceGradation::signalSetMidp2Visible, ui.midp_2_FRM, &QWidget::setVisible);
    connect(this, &CqvFilterInterfaceGradation::signalSetMidp3Visible, ui.midp_23_HLN, &QWidget::setVisible);
    connect(this, &CqvFilterInterfaceGradation::signalSetMidp3Visible, ui.midp_3_FRM, &QWidget::setVisible);
    connect(this, &CqvFilterInterfaceGradation::signalSetMidp4Visible, ui.midp_34_HLN, &QWidget::setVisible);
    connect(this, &CqvFilterInterfaceGradation::signalSetMidp4Visible, ui.midp_4_FRM, &QWidget::setVisible);
    connect(this, &CqvFilterInterfaceBase::signalUpdate, widget, &CqvSignalForwardingWidget::signalFilterUpdateFromUi);

    updateMidPointButtons();
    // Sent before updateFromFilter, so that the validators no longer stand at 0 to 0 when the
    // refresh runs.
    emit signalMidpipSrcDstRange(0, mMidpCMYMode ? 100 : 255);
    updateFromFilter();
    return widget;
}

// Runs when the section's widget is destroyed while the panel lives on. From then on
// updateMidPointButtons finds null and skips the buttons, so no deleted object is touched.
void CqvFilterInterfaceGradation::slotClearObjectPtrsLevel3()
{
    mMidpRgbCmyButton = nullptr;
    mMidpRedCyanButton = nullptr;
    mMidpGreenMagentaButton = nullptr;
    mMidpBlueYellowButton = nullptr;
}

void CqvFilterInterfaceGradation::updateMidPointButtons()
{
    const bool cmy = mMidpCMYMode;
    // Each row holds a button with its file name for RGB and for CMY; the chosen name is appended
    // to the resource folder in buttons.
    const struct
    {
        QAbstractButton* button;
        const char* rgb;
        const char* cmy;
    } icons[] = {{mMidpRgbCmyButton, "gradation_rgb.svg", "gradation_cmyk.svg"},
        {mMidpRedCyanButton, "gradation_R.svg", "gradation_C.svg"},
        {mMidpGreenMagentaButton, "gradation_G.svg", "gradation_M.svg"},
        {mMidpBlueYellowButton, "gradation_B.svg", "gradation_Y.svg"}};
    for (const auto& i : icons)
        if (i.button) i.button->setIcon(QIcon(buttons + (cmy ? i.cmy : i.rgb)));
}

// The flag flips first because everything after it reads the flag, and the range goes out ahead of
// the values so that the new numbers meet validators of the new scale. Only the display changes:
// the values are read from the filter again, so switching back and forth adds no rounding error.
void CqvFilterInterfaceGradation::slotToggleMidpRGBCMY()
{
    mMidpCMYMode = !mMidpCMYMode;
    updateMidPointButtons();
    emit signalMidpipSrcDstRange(0, mMidpCMYMode ? 100 : 255);
    showMidPoints();
}

// Sends all 24 values and the four visibilities to the fields and returns whether at least one
// pair is visible, which deleteMidPoint uses.
bool CqvFilterInterfaceGradation::showMidPoints()
{
    CqvFilterGradation* f = gradationFilter();
    // Zeroed because nothing else fills it when there is no filter; all four pairs are then
    // reported as hidden.
    float shown[4][6] = {};
    if (f) f->midPointsAfterCurves(shown);
    bool anyVisible = false;
    // The tables are walked by pointer, not by index: GCC 12's bounds checks of a table of
    // member-function pointers indexed by two counters read the counters, on the path of a
    // non-virtual signal, from stack slots only the virtual path writes, and the sanitizer build
    // aborted on whatever an earlier call had left there.
    const float(*values)[6] = shown;
    const decltype(&G::signalSetMidp1Visible)* pairSignal = midpVisible;
    for (const auto& row : midpSignals) {
        // A pair counts as set as soon as one of its six values differs from exactly 0. Black
        // mapped to black is therefore the same as no pair.
        bool visible = false;
        // Takes this pair's row and moves on to the next, in step with the row of midpSignals.
        const float* value = *values++;
        for (const MidpValueSignal signal : row) {
            // A value of 0.5 is shown as 128 in RGB (127.5 rounded) and as 50 in CMY; 0 is shown
            // as 0 or 100.
            const double v = *value++;
            visible = visible || v != 0.0;
            // saturated: a stored mid point may hold any number
            emit(this->*signal)(truncateToInt(std::round(mMidpCMYMode ? (1.0 - v) * 100.0 : v * 255.0)));
        }
        // The postfix increment binds first: the signal of the current pair is emitted and the
        // pointer then stands on the next one. Hidden pairs have received their six values too.
        emit(this->**pairSignal++)(visible);
        anyVisible = anyVisible || visible;
    }
    return anyVisible;
}

// Takes the number as displayed, after the curves, and leaves it to the filter to turn it into a
// stored mid point. Without a filter, or when the filter reports no change, nothing is marked or
// announced.
void CqvFilterInterfaceGradation::midPointEdited(int pair, bool destination, int channel, int typed)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    // Reverses the scaling in showMidPoints: 255 in RGB gives 1, 100 in CMY gives 0 and 25 in CMY
    // gives 0.75.
    const float value = mMidpCMYMode ? 1.0f - float(typed) / 100.0f : float(typed) / 255.0f;
    bool changed = false;
    // The result comes back through a captured reference and is read right after, so editFilter
    // has to run the function before it returns.
    editFilter([&] { changed = f->setMidPointFromDisplay(pair, destination, channel, value); });
    if (!changed) return;
    f->setChanged(true);
    emit signalUpdate();
}

// The filter is tested before signalGradManPipChanged(true), so that signal is always followed by
// its counterpart with false.
void CqvFilterInterfaceGradation::deleteMidPoint(int pair)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    emit signalGradManPipChanged(true);
    // Taken before the deletion, so that the snapshot still contains the pair.
    takeUndoSnapshot();
    editFilter([&] { f->deleteMidPoint(pair); });
    const bool anyVisible = showMidPoints();
    // Needs the fresh answer of showMidPoints: the action is registered only if the first pair was
    // deleted and no pair is left to show.
    if (pair == 0 && !anyVisible) emit signalRegisterFilterAction(f->getControlId(), 8);
    f->setChanged(true);
    slotEditEnded();
    emit signalGradManPipChanged(false);
    emit signalUpdate();
}
