/*
 * Edits the tone settings of a gradation filter through panel sections that are built separately
 * by level: curves, histogram, global correction, mid points and picture settings. A widget's edit
 * reaches a slot that changes the channels chosen by a bit mask, under the filter's write lock,
 * then refreshes the related displays and asks for a run. updateFromFilter goes the other way and
 * sends the filter's state to whichever sections exist. The sections share the view state
 * (selected channels, RGB or CMY, expert level) and hear of changes through the panel's signals.
 * Locks are released before signals go out, because connected slots lock again.
 */
#include "Filters/qvFilterInterfaceGradation.h"
#include "Files/qvSvgIcon.h"

#include "Control/qvHelpHandler.h"
#include "Control/qvMovieHandler.h"
#include "Control/qvParameterSaveMenu.h"
#include "Control/qvProcessOriginalHistogramData.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvSignalForwardingWidget.h"
#include "Filters/qvColorBalanceUI.h"
#include "Filters/qvFilterGradation.h"
#include "Filters/qvGradCurveUI.h"
#include "Filters/qvGradationCurve.h"
#include "Filters/qvMainEventFilterHandler.h"
#include "Filters/ui_qvGlobalCorrectionWidget.h"
#include "Filters/ui_qvGradationPicSetWidget.h"
#include "Filters/ui_qvGradationWidget.h"
#include "Filters/ui_qvHistogramWidget.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvRenderHistogram.h"
#include "Widgets/qvDoubleValidator.h"
#include "Widgets/qvIntValidator.h"
#include "Widgets/qvQToggle.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvSliderCodec.h"
#include "Widgets/qvSliderEdit.h"
#include "Widgets/qvUndoLineEdit.h"
#include "Widgets/qvWidgetHelpers.h"

#include <QtCore/QReadLocker>
#include <QtCore/QThread>
#include <QtCore/QWriteLocker>
#include <QtGui/QFontMetrics>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>

#include <algorithm>
#include <memory>
#include <set>

namespace {
// The slider values of a channel that move its base points: no limits and no pairs.
SqvGradationValues sliderValues(const SqvGradationSettings& s, int channel)
{
    // Fields that are not copied keep the defaults of SqvGradationValues. The curve editor
    // therefore shows what the sliders do to the base points, without the effect of the limits.
    const SqvGradationValues all = gradationValuesOf(s, channel);
    SqvGradationValues v;
    v.brightness = all.brightness;
    v.contrast = all.contrast;
    v.logMidtone = all.logMidtone;
    v.midtone = all.midtone;
    v.highlight = all.highlight;
    v.shadow = all.shadow;
    v.globalShadow = all.globalShadow;
    v.globalMid = all.globalMid;
    v.globalHigh = all.globalHigh;
    return v;
}

// Half away from zero, as every value the panel shows; saturated, since a stored curve may
// hold any number (not a number shows as 0).
int roundShown(double v)
{
    // Rounding comes before the cut to int: 127.5 becomes 128 and -2.5 becomes -3, where the cut
    // alone would give 127 and -2.
    return truncateToInt(std::round(v));
}

// Spells out the argument order of adjustCurvePoint in one place. unadjustPoint passes the same
// values in the same order to the inverse function, so both lists have to change together.
float adjustWith(const SqvGradationValues& v, int i, float x, float y)
{
    return adjustCurvePoint(quint64(i), x, y, v.brightness, v.contrast, v.logMidtone, v.midtone, v.highlight,
        v.shadow, v.globalShadow, v.globalMid, v.globalHigh);
}
} // namespace

CqvFilterInterfaceGradation::CqvFilterInterfaceGradation(CqvFilterGradation* filter)
    : CqvFilterInterfaceBase(filter)
{
    // The filter learns of its panel here; the destructor takes the entry back.
    if (filter) filter->setPanel(this);
    // New preview histograms of any panel, shown or not, offer the full-size histogram again on
    // every panel whose histogram section is open.
    connect(this, &CqvFilterInterfaceGradation::signalResetOrigHistoPBN, &CqvFilterOptions::instance(),
        &CqvFilterOptions::signalResetOrigHistoPBN);
}

namespace {
// The pending full-size histogram requests of all panels (GUI thread only), and the number of
// the last answer that has been settled: taken by its panel, or deleted once when no panel
// waited for it any more. Later receivers of the same answer leave it alone.
std::set<size_t>& pendingOriginalHistogramRequests()
{
    // Created at the first call, so no order of static initialisation matters.
    static std::set<size_t> pending;
    return pending;
}
// Zero matches no answer, because the request numbers start at 1.
size_t lastSettledOriginalHistogramAnswer = 0;
} // namespace

CqvFilterInterfaceGradation::~CqvFilterInterfaceGradation()
{
    // exists() is asked first, so that destroying a panel does not bring the handler into being
    // through instance().
    if (CqvMainEventFilterHandler::exists()) CqvMainEventFilterHandler::instance().unregisterGradationInterface(this);
    // From now on nobody waits for this request: if its answer still arrives, the first panel it
    // reaches deletes it. Without the erase the other panels would take the answer for claimed,
    // and its parameters would leak.
    pendingOriginalHistogramRequests().erase(mOrigHistoRequest);
    // The entry is cleared only while it names this panel, so a panel that has taken over the
    // filter in the meantime stays registered.
    if (CqvFilterGradation* f = gradationFilter(); f && f->getPanel() == this) f->setPanel(nullptr);
}

CqvFilterGradation* CqvFilterInterfaceGradation::gradationFilter() const
{
    return static_cast<CqvFilterGradation*>(getFilter());
}

float CqvFilterInterfaceGradation::curvePointX(int channel, int i) const
{
    const CqvFilterGradation* f = gradationFilter();
    // Without a filter the nine points lie evenly on the identity curve: point 4 is at 4/8 = 0.5.
    // A wrong channel, a negative index or a missing point gives 0 instead.
    if (!f) return float(i) / 8.0f;
    if (channel < 0 || channel > 3 || i < 0) return 0.0f;
    QReadLocker lock(&f->lock());
    const std::vector<float>& xs = const_cast<CqvFilterGradation*>(f)->editedSettings().channels[channel].basePtsX;
    return size_t(i) < xs.size() ? xs[size_t(i)] : 0.0f;
}

float CqvFilterInterfaceGradation::curvePointValue(int channel, int i) const
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return float(i) / 8.0f;
    if (channel < 0 || channel > 3 || i < 0) return 0.0f;
    QReadLocker lock(&f->lock());
    const SqvGradationSettings& s = f->editedSettings();
    const SqvGradationChannel& ch = s.channels[channel];
    const float x = size_t(i) < ch.basePtsX.size() ? ch.basePtsX[size_t(i)] : 0.0f;
    const float y = size_t(i) < ch.basePtsY.size() ? ch.basePtsY[size_t(i)] : 0.0f;
    // The value shown is the stored base point after the channel's sliders have been applied, so a
    // slider moves the displayed point while the stored one stays put. A missing coordinate counts
    // as 0. setCurvePointFromDisplay takes the way back.
    return adjustWith(sliderValues(s, channel), i, x, y);
}

void CqvFilterInterfaceGradation::sampleCurve(CqvArrayF& table, int channel, int count, float scale) const
{
    CqvFilterGradation* f = gradationFilter();
    // On a bad argument the table is left exactly as the caller passed it.
    if (!f || channel < 0 || channel > 3 || count <= 0) return;
    std::vector<bool> active;
    std::vector<float> xs, ys;
    SqvGradationValues v;
    {
        // The inputs are copied in this block and the table is computed after it, so that a writer
        // does not have to wait for the whole sampling.
        QReadLocker lock(&f->lock());
        const SqvGradationSettings& s = f->editedSettings();
        active = s.basePtsActive;
        xs = s.channels[channel].basePtsX;
        ys = s.channels[channel].basePtsY;
        v = sliderValues(s, channel);
    }
    // Every stage is switched on, whatever the filter's own switches say: the editor's curve shows
    // the settings even while a stage does not act on the image.
    SqvGradationSwitches all;
    all.gradation = all.histogram = all.global = all.midPip = all.picture = true;
    getGradationLUT(table, quint64(count), scale, all, active, xs, ys, v);
}

float CqvFilterInterfaceGradation::unadjustPoint(int channel, int i, float x, float shownY) const
{
    CqvFilterGradation* f = gradationFilter();
    // Without a filter or with a wrong channel there is no adjustment to take back, so the shown
    // value itself is returned.
    if (!f || channel < 0 || channel > 3) return shownY;
    QReadLocker lock(&f->lock());
    const SqvGradationValues v = sliderValues(f->editedSettings(), channel);
    return unadjustCurvePoint(quint64(i), x, shownY, v.brightness, v.contrast, v.logMidtone, v.midtone,
        v.highlight, v.shadow, v.globalShadow, v.globalMid, v.globalHigh);
}

void CqvFilterInterfaceGradation::setCurvePointFromDisplay(int channel, int i, float x, float shownY)
{
    if (CqvFilterGradation* f = gradationFilter()) {
        // What the user dragged is the adjusted point, and the filter stores the unadjusted one.
        // The conversion takes the read lock itself, so it is finished before the edit begins.
        // Storing shownY directly would apply the sliders a second time at the next display.
        const float y = unadjustPoint(channel, i, x, shownY);
        editFilter([&] {
            if (f->setBasePoint(channel, i, x, y)) f->setChanged(true);
        });
    }
    showGlobalValueLabels();
}

void CqvFilterInterfaceGradation::setCurvePointActive(int i, bool active)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    editFilter([&] {
        if (f->setBasePointActive(i, active)) f->setChanged(true);
    });
}


// Computes the nine numbers beside the global correction: the output of points 6, 4 and 2 (inputs
// 0.75, 0.5 and 0.25 on an even curve) for red, green and blue. The brightness, contrast, midtone,
// highlight and shadow sliders are passed as 0, so the numbers show the effect of the base points
// and the global correction alone. It has to run after an edit of either and after a switch
// between RGB and CMY.
void CqvFilterInterfaceGradation::showGlobalValueLabels()
{
    CqvFilterGradation* f = gradationFilter();
    QString texts[3][3]; // [point 6, 4, 2][red, green, blue]
    const int points[3] = {6, 4, 2};
    for (int p = 0; p < 3; ++p) {
        for (int c = 0; c < 3; ++c) {
            const int i = points[p];
            float v = float(i) / 8.0f;
            if (f) {
                QReadLocker lock(&f->lock());
                const SqvGradationSettings& s = f->editedSettings();
                const SqvGradationChannel& ch = s.channels[c];
                const float x = size_t(i) < ch.basePtsX.size() ? ch.basePtsX[size_t(i)] : 0.0f;
                const float y = size_t(i) < ch.basePtsY.size() ? ch.basePtsY[size_t(i)] : 0.0f;
                // globalGear scales the three stored corrections, so a gear of 0 would show the
                // plain base point.
                v = adjustCurvePoint(quint64(i), x, y, 0.0f, 0.0f, s.isLogMidtone, 0.0f, 0.0f, 0.0f,
                    s.globalGear * ch.globalShad, s.globalGear * ch.globalMid, s.globalGear * ch.globalHigh);
            }
            // A value of 0.75 shows as 191 in RGB (191.25 rounded) and as 25 in CMY, where the
            // scale is a percentage that runs the other way.
            const int shown = mGradCMYMode ? roundShown((1.0 - v) * 100.0) : roundShown(v * 255.0);
            texts[p][c] = QString::number(shown);
        }
    }
    // Sent after the loops, when no lock is held any more. The rows are highlights, midtones and
    // shadows, in the order of points 6, 4 and 2.
    emit signalShowHighRedValue(texts[0][0]);
    emit signalShowHighGreenValue(texts[0][1]);
    emit signalShowHighBlueValue(texts[0][2]);
    emit signalShowMidRedValue(texts[1][0]);
    emit signalShowMidGreenValue(texts[1][1]);
    emit signalShowMidBlueValue(texts[1][2]);
    emit signalShowShadRedValue(texts[2][0]);
    emit signalShowShadGreenValue(texts[2][1]);
    emit signalShowShadBlueValue(texts[2][2]);
}




// ---- view state and the curve section ----

namespace {
using RangeSignal = void (CqvFilterInterfaceGradation::*)(double, double, int);
using ValueSignal = void (CqvFilterInterfaceGradation::*)(double);
using EditSlot = void (CqvFilterInterfaceGradation::*)(double);

// The three tables are indexed by the number of the line edit, 0 to 8, and belong together: entry
// i of each serves the same edit. In CMY edit i stands for curve point 8 - i; slotShowEarValue and
// earEdited do that conversion.
const RangeSignal rangeSignals[9] = {&CqvFilterInterfaceGradation::signalRangeToEar0IV,
    &CqvFilterInterfaceGradation::signalRangeToEar1IV, &CqvFilterInterfaceGradation::signalRangeToEar2IV,
    &CqvFilterInterfaceGradation::signalRangeToEar3IV, &CqvFilterInterfaceGradation::signalRangeToEar4IV,
    &CqvFilterInterfaceGradation::signalRangeToEar5IV, &CqvFilterInterfaceGradation::signalRangeToEar6IV,
    &CqvFilterInterfaceGradation::signalRangeToEar7IV, &CqvFilterInterfaceGradation::signalRangeToEar8IV};
const ValueSignal valueSignals[9] = {&CqvFilterInterfaceGradation::signalValueToEar0SE,
    &CqvFilterInterfaceGradation::signalValueToEar1SE, &CqvFilterInterfaceGradation::signalValueToEar2SE,
    &CqvFilterInterfaceGradation::signalValueToEar3SE, &CqvFilterInterfaceGradation::signalValueToEar4SE,
    &CqvFilterInterfaceGradation::signalValueToEar5SE, &CqvFilterInterfaceGradation::signalValueToEar6SE,
    &CqvFilterInterfaceGradation::signalValueToEar7SE, &CqvFilterInterfaceGradation::signalValueToEar8SE};
const EditSlot editSlots[9] = {&CqvFilterInterfaceGradation::slotEar0SEValueEdited,
    &CqvFilterInterfaceGradation::slotEar1SEValueEdited, &CqvFilterInterfaceGradation::slotEar2SEValueEdited,
    &CqvFilterInterfaceGradation::slotEar3SEValueEdited, &CqvFilterInterfaceGradation::slotEar4SEValueEdited,
    &CqvFilterInterfaceGradation::slotEar5SEValueEdited, &CqvFilterInterfaceGradation::slotEar6SEValueEdited,
    &CqvFilterInterfaceGradation::slotEar7SEValueEdited, &CqvFilterInterfaceGradation::slotEar8SEValueEdited};

const QString buttons = QStringLiteral(":/QV8_items/Buttons/");
} // namespace

bool CqvFilterInterfaceGradation::acceptsParameterKey(const std::string& key) const
{
    // The base can refuse a key first; this list narrows what is left. The comparison is exact, so
    // a key that merely contains one of these words is accepted.
    if (!CqvFilterInterfaceBase::acceptsParameterKey(key)) return false;
    static const char* const refused[] = {"Motive", "PerformedAutoPip", "IsGradActive", "IsHistActive",
        "IsMidPipActive", "IsPicSetActive", "IsImageAutomaticsUsed"};
    for (const char* r : refused)
        if (key == r) return false;
    return true;
}

bool CqvFilterInterfaceGradation::isGrey() const
{
    const CqvFilterGradation* f = gradationFilter();
    // Without a filter the panel counts as coloured.
    return f && f->getColorMode() == EqvColorMode_Gray;
}

// Bit k of the mask stands for channel k: mode 5 means channels 0 and 2. Mode 0 means no
// restriction and includes channel 3, whereas 7 covers channels 0 to 2. In grey the mask is
// ignored and channel 0 alone counts, since there is nothing else to choose.
bool CqvFilterInterfaceGradation::isSelected(int mode, int k) const
{
    if (isGrey()) return k == 0;
    return mode == 0 || (mode & (1 << k)) != 0;
}

// Gives the single number a slider shows for several channels. With 0.2 in red and 0.4 in blue,
// mode 5 yields 0.3. Takes the read lock itself, so it must not be called from within
// writeSettings.
float CqvFilterInterfaceGradation::meanOfSelectedChannels(int mode, float SqvGradationChannel::*value) const
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return 0.0f;
    QReadLocker lock(&f->lock());
    const SqvGradationSettings& s = f->editedSettings();
    // Mode 0 stands for channel 0 here, not for a mean of all four.
    if (mode == 0) return s.channels[0].*value;
    float sum = 0.0f;
    int count = 0;
    for (int k = 0; k < 4; ++k) {
        if (!isSelected(mode, k)) continue;
        sum += s.channels[k].*value;
        ++count;
    }
    // An empty selection yields 0 instead of a division by zero.
    return count ? sum / float(count) : 0.0f;
}

// The one way most edits take to the settings: the callback runs inside editFilter with the write
// lock held. It must not call helpers that lock for reading, such as meanOfSelectedChannels,
// because a QReadWriteLock cannot be taken for reading by the thread that holds it for writing.
// Callers therefore work out means and selections first. Without a filter the callback does not
// run.
void CqvFilterInterfaceGradation::writeSettings(const std::function<void(SqvGradationSettings&)>& write)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    editFilter([&] {
        QWriteLocker lock(&f->lock());
        write(f->editedSettings());
    });
}

// Moves the selected channels together so that their mean becomes the entered number, keeping the
// differences between them. With red 0.10, green 0.30, mode 3 and scale 100 the slider shows 20;
// entering 25 gives a delta of 0.05 and the values 0.15 and 0.35. The scale has to be the one the
// value is displayed with, which is -30 for the midtone. Returns whether something was written.
bool CqvFilterInterfaceGradation::shiftSelectedChannels(
    int mode, float SqvGradationChannel::*value, int shown, double scale)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return false;
    const float mean = meanOfSelectedChannels(mode, value);
    // Compares what is displayed, not the stored mean: a mean of 0.204 shows as 20, and a widget
    // reporting that 20 back must not round the stored values.
    if (shown == roundShown(double(mean) * scale)) return false;
    const float delta = float(shown / scale - double(mean));
    bool changed = false;
    writeSettings([&](SqvGradationSettings& s) {
        for (int k = 0; k < 4; ++k) {
            if (!isSelected(mode, k)) continue;
            s.channels[k].*value += delta;
            changed = true;
        }
    });
    if (changed) f->setChanged(true);
    return changed;
}

// Refills the nine edits with the mean of the selected channels at each point. In contrast to
// meanOfSelectedChannels, mode 0 really averages the four channels here.
void CqvFilterInterfaceGradation::updateEarValues()
{
    for (int i = 0; i < 9; ++i) {
        double sum = 0.0;
        int count = 0;
        for (int k = 0; k < 4; ++k) {
            if (!isSelected(mGradPlaneMode, k)) continue;
            sum += double(curvePointValue(k, i));
            ++count;
        }
        slotShowEarValue(i, count >= 1 ? sum / count : 0.0);
    }
}

// Shows a curve point in its edit. In CMY both the value and the position are mirrored: point 2 at
// 0.25 appears in edit 6 as 75, while in RGB it appears in edit 2 as 63.75.
void CqvFilterInterfaceGradation::slotShowEarValue(int point, double value)
{
    const double shown = mGradCMYMode ? (1.0 - value) * 100.0 : value * 255.0;
    const int edit = mGradCMYMode ? 8 - point : point;
    if (edit >= 0 && edit <= 8) emit(this->*valueSignals[edit])(shown);
    emit signalUpdateGlobCurveUI();
}

// The inverse of slotShowEarValue: 75 typed into edit 6 in CMY is point 2 at 0.25. Nothing is
// stored here; the value goes to the curve widget, which is connected to signalEarValue.
void CqvFilterInterfaceGradation::earEdited(int edit, double x)
{
    const double value = mGradCMYMode ? 1.0 - x / 100.0 : x / 255.0;
    emit signalEarValue(mGradCMYMode ? 8 - edit : edit, value);
    emit signalUpdateGlobCurveUI();
}

void CqvFilterInterfaceGradation::setPointEditReadOnly(int i, bool readOnly)
{
    // The edits may be gone, as the section they belong to is built on demand, so the range and
    // the pointer are both checked.
    if (i < 0 || size_t(i) >= mPointEdits.size() || !mPointEdits[size_t(i)]) return;
    mPointEdits[size_t(i)]->setReadOnly(readOnly);
}

// Sets both icon and check state from the mask. The state must be set even when the mask did not
// change, because a click on a checkable button has already toggled it.
void CqvFilterInterfaceGradation::updateChannelButtons()
{
    const bool grey = isGrey();
    const int m = mGradPlaneMode;
    const struct
    {
        QAbstractButton* button;
        const char* rgb;
        const char* cmy;
        // Mode 0 shows the same three checked buttons as mode 7. In grey the red button stands for
        // the single channel and the other two are unchecked.
        bool checked;
    } rows[] = {{mGradColorRedButton, "gradation_red.svg", "gradation_cyan.svg", grey || m == 0 || (m & 1)},
        {mGradColorGreenButton, "gradation_green.svg", "gradation_magenta.svg", !grey && (m == 0 || (m & 2))},
        {mGradColorBlueButton, "gradation_blue.svg", "gradation_yellow.svg", !grey && (m == 0 || (m & 4))}};
    for (const auto& row : rows) {
        if (!row.button) continue;
        row.button->setIcon(NqvSvgIcon::resourceIcon(buttons + (mGradCMYMode ? row.cmy : row.rgb)));
        row.button->setChecked(row.checked);
    }
}

void CqvFilterInterfaceGradation::updateColorModeButton()
{
    if (mGradRgbCmyButton)
        mGradRgbCmyButton->setIcon(NqvSvgIcon::resourceIcon(buttons + (mGradCMYMode ? "gradation_cmyk.svg" : "gradation_rgb.svg")));
}

void CqvFilterInterfaceGradation::updateEarRanges()
{
    const double maximum = mGradCMYMode ? 100.0 : 255.0;
    // Sent again after each switch between RGB and CMY, since the upper end changes between 255
    // and 100.
    for (const RangeSignal s : rangeSignals) emit(this->*s)(0.0, maximum, 0);
}

void CqvFilterInterfaceGradation::applyCurveVisibility()
{
    const bool colour = !isGrey();
    // Switching between RGB and CMY is an expert option on top of needing a colour image; the
    // channel buttons below need the colour image alone.
    if (mGradRgbCmyButton) mGradRgbCmyButton->setVisible(colour && mGradExpert);
    for (QAbstractButton* b : {mGradColorAllButton.data(), mGradColorRedButton.data(), mGradColorGreenButton.data(),
             mGradColorBlueButton.data()})
        if (b) b->setVisible(colour);
}

void CqvFilterInterfaceGradation::applyHistogramVisibility()
{
    const bool colour = !isGrey();
    if (mHistRgbCmyButton) mHistRgbCmyButton->setVisible(colour && mHistExpert);
    for (QWidget* w : std::initializer_list<QWidget*> {mHistColorAllButton.data(), mHistColorRedButton.data(),
             mHistColorGreenButton.data(), mHistColorBlueButton.data(), mHistoTypeBox.data()})
        if (w) w->setVisible(colour);
}

// The three signals carry the hidden state, so true hides. At one bit per channel the brightness
// slider remains and the others go; at other depths it is the reverse, with highlight and shadow
// further limited to expert mode. Example: 8 bits without expert mode sends false, true, true.
void CqvFilterInterfaceGradation::applySliderVisibility()
{
    const CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    const bool oneBit = f->getScanBitDepth() == 1;
    emit signalHideSliders(oneBit);
    emit signalHideExpertSliders(oneBit || !mGradExpert);
    emit signalHideSliderBrightness(!oneBit);
}

void CqvFilterInterfaceGradation::showMidtones()
{
    CqvFilterGradation* f = gradationFilter();
    if (f) {
        QReadLocker lock(&f->lock());
        // Copied into a member, so that what signalShowMidtonePtr passes on outlives this call,
        // and so that the lock is released before the receivers run.
        for (int k = 0; k < 4; ++k) mMidtoneDisplay[k] = f->editedSettings().channels[k].midtone;
    }
    emit signalShowMidtonePtr(mMidtoneDisplay, 4);
    // The midtone is stored with the opposite sign of the display: -0.5 shows as 15. The curve and
    // histogram sections have separate channel selections, so each gets a mean of its own.
    emit signalShowMidtoneGrad(
        roundShown(meanOfSelectedChannels(mGradPlaneMode, &SqvGradationChannel::midtone) * -30.0));
    const float histMean = meanOfSelectedChannels(mHistPlaneMode, &SqvGradationChannel::midtone);
    emit signalShowMidtoneHist(roundShown(histMean * -30.0));
    // Maps the stored midtone, -1 to 1, onto the slider's 1 to 0: -0.5 puts the middle handle at
    // 0.75, and 0 puts it in the centre. slotLimitSliderMiddleInstantEdited has to invert exactly
    // this.
    emit signalShowMiddleHist((1.0f - histMean) * 0.5f);
}

void CqvFilterInterfaceGradation::showPictureSliders()
{
    if (!gradationFilter()) return;
    // The factors, 100 for brightness and 50 for the other three, are the same as in the matching
    // instant-edit slots. If one of the two changed alone, a slider would report a different
    // number from the one it was given.
    emit signalShowBrightness(
        roundShown(meanOfSelectedChannels(mGradPlaneMode, &SqvGradationChannel::brightness) * 100.0));
    emit signalShowContrast(
        roundShown(meanOfSelectedChannels(mGradPlaneMode, &SqvGradationChannel::contrast) * 50.0));
    emit signalShowHighlight(
        roundShown(meanOfSelectedChannels(mGradPlaneMode, &SqvGradationChannel::highlight) * 50.0));
    emit signalShowShadow(
        roundShown(meanOfSelectedChannels(mGradPlaneMode, &SqvGradationChannel::shadow) * 50.0));
}

// For a new channel selection: the stored settings stay, but the means the sliders show belong to
// other channels now.
void CqvFilterInterfaceGradation::refreshGradArea()
{
    updateChannelButtons();
    showMidtones();
    showPictureSliders();
    emit signalGradPlaneModeChanged(EqvPlaneMode(mGradPlaneMode));
}

void CqvFilterInterfaceGradation::toggleGradPlaneMode(int bit)
{
    const int old = mGradPlaneMode;
    // A plain click selects the one channel, Shift adds or removes it: from mode 3, bit 1 gives 1,
    // and with Shift 2. When the clicked channel is the only one selected, nothing changes, so the
    // selection cannot become empty.
    if (old != bit)
        mGradPlaneMode = (QApplication::keyboardModifiers() & Qt::ShiftModifier) ? old ^ bit : bit;
    if (mGradPlaneMode == old) {
        // The click has toggled the button although the selection stayed, so its check state is
        // put back.
        updateChannelButtons();
        return;
    }
    refreshGradArea();
}

void CqvFilterInterfaceGradation::slotSetGradPlaneModeAll()
{
    if (mGradPlaneMode == 7) return;
    mGradPlaneMode = 7;
    refreshGradArea();
}

void CqvFilterInterfaceGradation::slotToggleGradRGBCMY()
{
    mGradCMYMode = !mGradCMYMode;
    updateColorModeButton();
    updateChannelButtons();
    // The ranges go out before the values: back in RGB a value can reach 255, while the previous
    // range ended at 100.
    updateEarRanges();
    updateEarValues();
    emit signalIsGradCMYModeChanged(mGradCMYMode);
    showGlobalValueLabels();
}

// The sliders work in two stages. The instant slots store the value and redraw the curve while the
// user is still dragging; the plain edited slots further down ask for a run once the value is
// reported as edited. An edited slot by itself stores nothing.
void CqvFilterInterfaceGradation::slotBrightnessInstantEdited(int value)
{
    if (shiftSelectedChannels(mGradPlaneMode, &SqvGradationChannel::brightness, value, 100.0)) emit signalUpdateCurveUI();
}

void CqvFilterInterfaceGradation::slotContrastInstantEdited(int value)
{
    if (!shiftSelectedChannels(mGradPlaneMode, &SqvGradationChannel::contrast, value, 50.0)) return;
    // The mean is sent back because the contrast slider exists in two sections, and the one that
    // was not touched has to follow.
    emit signalShowContrast(
        roundShown(meanOfSelectedChannels(mGradPlaneMode, &SqvGradationChannel::contrast) * 50.0));
    emit signalUpdateCurveUI();
}

void CqvFilterInterfaceGradation::slotHighlightInstantEdited(int value)
{
    if (shiftSelectedChannels(mGradPlaneMode, &SqvGradationChannel::highlight, value, 50.0)) emit signalUpdateCurveUI();
}

void CqvFilterInterfaceGradation::slotShadowInstantEdited(int value)
{
    if (shiftSelectedChannels(mGradPlaneMode, &SqvGradationChannel::shadow, value, 50.0)) emit signalUpdateCurveUI();
}

void CqvFilterInterfaceGradation::slotMidtoneInstantEdited(int value)
{
    if (!shiftSelectedChannels(mGradPlaneMode, &SqvGradationChannel::midtone, value, -30.0)) return;
    // Besides the other midtone controls this also moves the markers in the histogram, which reads
    // the same stored value.
    showMidtones();
    emit signalUpdateCurveUI();
}

void CqvFilterInterfaceGradation::slotBrightnessEdited(int)
{
    emit signalUpdate();
}

void CqvFilterInterfaceGradation::slotContrastEdited(int)
{
    emit signalUpdate();
    // Asks the curve widget to recompute the points that are not fixed by the user. The brightness
    // slot above sends no such request.
    emit signalUpdateInactivePoints();
}

void CqvFilterInterfaceGradation::slotMidtoneEdited(int)
{
    emit signalUpdate();
    emit signalUpdateInactivePoints();
}

void CqvFilterInterfaceGradation::slotHighlightEdited(int)
{
    emit signalUpdate();
    emit signalUpdateInactivePoints();
}

void CqvFilterInterfaceGradation::slotShadowEdited(int)
{
    emit signalUpdate();
    emit signalUpdateInactivePoints();
}

// Chooses between the two midtone formulas. The check for an unchanged flag ends the echo of the
// toggles, which are set by the panel's own signal as well.
void CqvFilterInterfaceGradation::slotIsLogMidtoneToggled(bool on)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    {
        QReadLocker lock(&f->lock());
        if (f->editedSettings().isLogMidtone == on) return;
    }
    // Taken after the read lock is released and before anything is written, so the step holds the
    // old flag.
    takeUndoSnapshot();
    bool anyMidtone = false;
    writeSettings([&](SqvGradationSettings& s) {
        s.isLogMidtone = on;
        // If no channel has a midtone, both formulas give the same curve, and the run can be
        // spared below; the undo step is closed before that decision.
        for (const SqvGradationChannel& ch : s.channels) anyMidtone = anyMidtone || ch.midtone != 0.0f;
    });
    slotEditEnded();
    if (!anyMidtone) return; // the flag cannot change the image
    emit signalShowIsLogMidtone(on);
    f->setChanged(true);
    emit signalUpdateCurveUI();
    emit signalUpdate();
}

void CqvFilterInterfaceGradation::slotZeroAllGradation()
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    takeUndoSnapshot();
    // Alt widens the reset to all colours. The mask is changed before the loop reads it, and the
    // display follows at once.
    if ((QApplication::keyboardModifiers() & Qt::AltModifier) && mGradPlaneMode != 7) {
        mGradPlaneMode = 7;
        refreshGradArea();
    }
    // The flags that mark active points are common to the channels, so they are reset whatever the
    // selection is. The point edits depend on those flags and are updated directly after.
    f->resetBasePointFlags();
    f->updatePointEditsReadOnly();
    for (int k = 0; k < 4; ++k) {
        if (!isSelected(mGradPlaneMode, k)) continue;
        // Called outside writeSettings, whose write lock is still free at this moment; the sliders
        // of the same channel follow under that lock.
        f->resetBasePoints(k);
        writeSettings([&](SqvGradationSettings& s) {
            SqvGradationChannel& ch = s.channels[k];
            ch.brightness = ch.contrast = ch.midtone = ch.highlight = ch.shadow = 0.0f;
        });
    }
    f->setChanged(true);
    // The widgets are refreshed before the step is closed below, so the whole reset counts as one
    // edit.
    updateFromFilter();
    emit signalUpdate();
    slotEditEnded();
}

void CqvFilterInterfaceGradation::slotZeroContrast()
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    // Sets the selected channels to zero outright, where the slider would shift them and keep
    // their differences.
    writeSettings([&](SqvGradationSettings& s) {
        for (int k = 0; k < 4; ++k)
            if (isSelected(mGradPlaneMode, k)) s.channels[k].contrast = 0.0f;
    });
    f->setChanged(true);
    updateFromFilter();
    emit signalUpdate();
}

void CqvFilterInterfaceGradation::slotZeroMidtones()
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    writeSettings([&](SqvGradationSettings& s) {
        for (int k = 0; k < 4; ++k)
            if (isSelected(mGradPlaneMode, k)) s.channels[k].midtone = 0.0f;
    });
    f->setChanged(true);
    updateFromFilter();
    emit signalUpdate();
}

void CqvFilterInterfaceGradation::slotAllowUserInteraction(bool allowUserInteraction)
{
    // The base does its part first; after it the main event filter knows this panel exactly as
    // long as interaction is allowed.
    CqvFilterInterfaceBase::slotAllowUserInteraction(allowUserInteraction);
    if (allowUserInteraction)
        CqvMainEventFilterHandler::instance().registerGradationInterface(this);
    else
        CqvMainEventFilterHandler::instance().unregisterGradationInterface(this);
}

void CqvFilterInterfaceGradation::slotToggleExpert(bool expertLevel)
{
    CqvFilterInterfaceBase::slotToggleExpert(expertLevel);
    // The section is recognised by the object name of the toggle, so the prefixes hist_ and grad_
    // in the forms are part of the logic. The toggle of the global section starts with glob_ and
    // gets the base's handling alone, as does a direct call without a sender.
    const QObject* from = sender();
    if (from && from->objectName().startsWith(QLatin1String("hist_"))) {
        mHistExpert = expertLevel;
        updateHistogramArea();
        applyHistogramVisibility();
        showGrayScalesLabel();
    }
    if (from && from->objectName().startsWith(QLatin1String("grad_"))) {
        mGradExpert = expertLevel;
        applyCurveVisibility();
        applySliderVisibility();
    }
}

// Adapts the panel to a new image kind. A depth or mode of 0 means that nothing is known about it
// and leaves the current one in place. The filter is marked changed only if the switch touched
// something that affects the result; the visibility at the end is refreshed in either case.
void CqvFilterInterfaceGradation::slotColorModeChanged(EqvColorMode mode, int bitsPerChannel, bool hdrMode)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    bool changed = false;
    if (bitsPerChannel != 0 && bitsPerChannel != f->getScanBitDepth()) {
        // The brightness slider is shown at one bit alone. When that depth is left, its value is
        // cleared, as it would otherwise keep acting with no slider to change it.
        if (f->getScanBitDepth() == 1) {
            writeSettings([](SqvGradationSettings& s) {
                for (SqvGradationChannel& ch : s.channels) ch.brightness = 0.0f;
            });
            changed = true;
        }
        f->setScanBitDepth(bitsPerChannel);
        // Expert mode is switched on for one bit and off for other depths. At one bit the toggle
        // is disabled too, through signalHideSliders.
        if (mGradExpertButton && mGradExpertButton->isChecked() != (bitsPerChannel == 1)) mGradExpertButton->toggle();
    }
    if (mode != 0) {
        const int old = f->getColorMode();
        // An old mode of 0 means none was set so far: the mode is taken over, but there are no
        // settings of a previous mode to exchange.
        if (old == 0 || mode != old) {
            // A frame of the RIR mode keeps the settings where they are.
            if (old != 0 && !hdrMode)
                editFilter([&] { f->exchangeColorModeSettings(mode == EqvColorMode_Gray); });
            f->setColorMode(mode);
            // The counted histograms belong to the previous colour mode, so they are dropped
            // before updateFromFilter below can show them.
            f->clearHistograms();
            applyCurveVisibility();
            applyHistogramVisibility();
            changed = true;
        }
    }
    if (changed) {
        f->setChanged(true);
        updateFromFilter();
        emit signalUpdate();
    }
    // Has to come after updateFromFilter, which sends the same signal with the filter's own
    // switch. This later one decides, so the controls stay disabled for an HDR frame or a one-bit
    // image.
    emit signalPicSetActive(!(hdrMode || f->getScanBitDepth() == 1));
    applySliderVisibility();
}

void CqvFilterInterfaceGradation::slotPerformAction(QString controlId, SqvFilterActionRequestCPtr request)
{
    // Requests may arrive on another thread, whereas everything below touches widgets. The call is
    // queued to the panel's thread; the lambda holds its own shared pointer, so the request lives
    // until then.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, controlId, request] { slotPerformAction(controlId, request); }, Qt::QueuedConnection);
        return;
    }
    CqvFilterGradation* f = gradationFilter();
    // Requests for other filters pass through here as well and are told apart by their control ID.
    if (!f || !request || controlId != f->getControlId()) return;
    const int id = request->actionType;
    // The two casts tell what data the request brings. Codes that need a bitmap or a pixel are
    // dropped when it is of the other kind.
    const auto* fromBitmap = dynamic_cast<const SqvFilterActionRequestFromBitmap*>(request.get());
    const auto* fromPixel = dynamic_cast<const SqvFilterActionRequestFromPixel*>(request.get());
    bool changed = false;
    switch (id) {
    case 1:
    case 2:
    case 3:
        if (!fromBitmap) return;
        // Codes 1 to 3 run an automatic on the bitmap, and the filter gets the code itself. Codes
        // 4, 10 and 21 below prepare data or count histograms; they change no setting and leave
        // early.
        changed = autoAdjust(*fromBitmap);
        break;
    case 4:
        if (fromBitmap) prepareCastBlend(*fromBitmap);
        return;
    case 10:
    case 21:
        if (fromBitmap) histogramAction(*fromBitmap, id == 21);
        return;
    case 5: changed = resetAutomatics(*request); break;
    case 6:
    case 7:
    case 9:
        if (!fromPixel) return;
        emit signalGradManPipChanged(true);
        changed = pipette(*fromPixel);
        break;
    default: return;
    }
    if (!changed) return;
    // Common end of the actions that changed a setting: mark, show, then ask for a run.
    f->setChanged(true);
    updateFromFilter();
    emit signalUpdate();
    // The pipettes end their gesture here; the reset (5) takes any request and ends its own.
    if (id == 6 || id == 7 || id == 9) {
        slotEditEnded();
        emit signalGradManPipChanged(false);
    }
}

void CqvFilterInterfaceGradation::announceWhenNoMidPointIsLeft()
{
    // showMidPoints refreshes the display and its result decides whether code 8 is registered. The
    // filter is used unchecked here, so callers have to have tested it.
    if (!showMidPoints()) emit signalRegisterFilterAction(gradationFilter()->getControlId(), 8);
}

// Announces just the parts that changed. Both values are read in one locked block and sent after
// it: the checkbox answers the signal through slotColorCastRemovalIsActiveChanged, which takes the
// write lock and would block if the read lock were still held.
void CqvFilterInterfaceGradation::showCastChanges(const SqvAutoAdjustOutcome& outcome)
{
    CqvFilterGradation* f = gradationFilter();
    bool active;
    float strength;
    {
        QReadLocker lock(&f->lock());
        active = f->isColorCastRemovalActive();
        strength = f->colorCastRemoval();
    }
    if (outcome.castActiveChanged) emit signalShowColorCastRemovalIsActive(active);
    if (outcome.castStrengthChanged) emit signalShowColorCastRemoval(roundShown(double(strength) * 100.0));
}

bool CqvFilterInterfaceGradation::autoAdjust(const SqvFilterActionRequestFromBitmap& request)
{
    CqvFilterGradation* f = gradationFilter();
    // Taken before the automatic runs, so that the undo step holds the limits as they were.
    takeUndoSnapshot();
    SqvAutoAdjustOutcome outcome;
    editFilter([&] {
        outcome = f->autoAdjust(request.colorMode, request.bitmap.get(), request.polygon, request.actionType);
    });
    // Shown even when the limits stayed the same, because the state of the cast removal may have
    // changed alone.
    showCastChanges(outcome);
    if (!outcome.changed) return false;
    announceWhenNoMidPointIsLeft();
    if (!f->isRunCopyInUse()) slotEditEnded();
    return true;
}

// For automatics that took place during a run instead of in autoAdjust. The panel has no snapshot
// from before the change, so the undo step is built from the two parameter sets handed in, reduced
// to the accepted keys. The display is refreshed in each case, the undo step made only if the
// outcome reports a change.
void CqvFilterInterfaceGradation::showAutomaticsOfARun(
    const CqvParameterSet& before, const CqvParameterSet& after, const SqvAutoAdjustOutcome& outcome)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    showCastChanges(outcome);
    updateFromFilter();
    if (!outcome.changed) return;
    announceWhenNoMidPointIsLeft();
    emit signalPrepareUndoFilter(f->getControlId(), copyAcceptedParameters(before), copyAcceptedParameters(after));
}

// Measures the black and white points twice, once with strength 0 and once with strength 1, while
// the cast slider is held. With these two ends slotColorCastRemovalInstantEdited can interpolate
// for each slider position without counting the image again.
void CqvFilterInterfaceGradation::prepareCastBlend(const SqvFilterActionRequestFromBitmap& request)
{
    CqvFilterGradation* f = gradationFilter();
    if (!mCastBlendPending) return;
    SqvCastHandling cast = f->castHandlingFor(3);
    // Forced off, as the statistics for strength 1 are to include the cast removal whatever
    // castHandlingFor returned.
    cast.noCastRemoval = false;
    SqvGradationStatistics stats[2];
    for (int i = 0; i < 2; ++i) {
        cast.strength = float(i);
        if (!f->histogramStatistics(request.colorMode, request.bitmap.get(), request.polygon, cast, stats[i])) return;
    }
    // Blending needs the same channels at both ends; without channels there is nothing to blend.
    if (stats[0].channels == 0 || stats[0].channels != stats[1].channels) return;
    mCastBlendChannels = stats[0].channels;
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < 4; ++c) {
            mCastBlendLower[i][c] = stats[i].black[c];
            mCastBlendUpper[i][c] = stats[i].white[c];
        }
    // Cleared only when the table is complete. The early returns above leave it set, and while it
    // is set a slider move stores nothing but the strength.
    mCastBlendPending = false;
}

void CqvFilterInterfaceGradation::slotColorCastRemovalSliderPressed()
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    // Set before the action is registered, so the request with code 4 finds the table wanted. The
    // table is made anew at each press, because the image or the polygon may have changed since
    // the last one.
    mCastBlendPending = true;
    emit signalRegisterFilterAction(f->getControlId(), 4);
}

void CqvFilterInterfaceGradation::slotColorCastRemovalSliderReleased()
{
    mCastBlendPending = false;
    // Zero channels disable the old table: a strength typed into the edit afterwards finds nothing
    // to blend and leaves the limits alone.
    mCastBlendChannels = 0;
}

void CqvFilterInterfaceGradation::histogramAction(const SqvFilterActionRequestFromBitmap& request, bool output)
{
    CqvFilterGradation* f = gradationFilter();
    // Shown only if the counting succeeded; otherwise the previous histograms stay on display.
    if (f->computeHistograms(request.colorMode, request.bitmap.get(), &request.polygon, output))
        pushHistograms(output, false);
}

// Takes the picked colour as black (6), white (9) or mid point. The mid point needs the position
// too, since it marks a place in the image. The default branch serves code 7, the one other code
// that slotPerformAction passes on.
bool CqvFilterInterfaceGradation::pipette(const SqvFilterActionRequestFromPixel& request)
{
    CqvFilterGradation* f = gradationFilter();
    takeUndoSnapshot();
    bool changed = false;
    editFilter([&] {
        switch (request.actionType) {
        case 6: changed = f->pickBlackPoint(request.colorMode, request.colour); break;
        case 9: changed = f->pickWhitePoint(request.colorMode, request.colour); break;
        default:
            changed = f->pickMidPoint(
                request.colorMode, request.colour, QPointF(request.position.x, request.position.y));
            break;
        }
    });
    return changed;
}

// Needs nothing from the request but the colour mode, so a request of either kind will do. The
// step is closed only if the filter reports a change.
bool CqvFilterInterfaceGradation::resetAutomatics(const SqvFilterActionRequest& request)
{
    CqvFilterGradation* f = gradationFilter();
    const int channels = CqvFilterGradation::channelsOfKind(request.colorMode);
    takeUndoSnapshot();
    bool changed = false;
    editFilter([&] { changed = f->resetAutomatics(channels); });
    announceWhenNoMidPointIsLeft();
    if (changed) slotEditEnded();
    return changed;
}

void CqvFilterInterfaceGradation::slotShowSettings(bool show)
{
    mSettingsShown = show;
    if (show)
        emit signalShowSettings();
    else
        emit signalHideSettings();
}

// Called when the section's widget is destroyed. The buttons die with it, and the update methods
// treat null as a section that is not shown.
void CqvFilterInterfaceGradation::slotClearObjectPtrsLevel0()
{
    mGradRgbCmyButton = nullptr;
    mGradColorAllButton = nullptr;
    mGradColorRedButton = nullptr;
    mGradColorGreenButton = nullptr;
    mGradColorBlueButton = nullptr;
    mGradExpertButton = nullptr;
}

void CqvFilterInterfaceGradation::setShowOutputHistogram(bool altDown)
{
    CqvFilterGradation* f = gradationFilter();
    // Returning when the state is already right keeps repeated calls from sending the histograms
    // again.
    if (!f || f->isHistogramShowingOutput() == altDown) return;
    f->setHistogramShowingOutput(altDown);
    if (mHistIsOutHistButton) {
        mHistIsOutHistButton->setChecked(altDown);
        mHistIsOutHistButton->setText(altDown ? QStringLiteral("Out") : QStringLiteral(" In "));
    }
    // Keeps the full-size histogram on display if it was chosen before, in contrast to the
    // preview's own.
    pushHistograms(false, mFullSizeHistogramShown);
}

// Sends one of the filter's histogram sets to the views. With output set, the output histogram
// goes to its own signal, for the picture section. Otherwise the main view gets the output
// histogram if it was switched to that, else the full-size one if asked for, else the one of the
// preview.
void CqvFilterInterfaceGradation::pushHistograms(bool output, bool fullSize)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    emit signalColorMode(EqvColorMode(f->getColorMode()));
    // Fetches four channels through the given getter and sends them through the given signal. The
    // copies are made first, so the lock is free again when the receivers run.
    const auto four = [&](const CqvArray& (CqvFilterGradation::*get)(int) const, double factor,
                          void (CqvFilterInterfaceGradation::*signal)(CqvArray, CqvArray, CqvArray, CqvArray, double, int)) {
        CqvArray copies[4];
        {
            // A run or a frame may be counting new histograms on its thread.
            QReadLocker lock(&f->lock());
            for (int c = 0; c < 4; ++c) copies[c] = (f->*get)(c);
        }
        emit(this->*signal)(copies[0], copies[1], copies[2], copies[3], factor, mHistogramSourceIndex);
    };
    if (output) {
        four(&CqvFilterGradation::getOutputHistogram, -1.0, &CqvFilterInterfaceGradation::signalHistoOutpChanged);
    } else if (f->isHistogramShowingOutput()) {
        four(&CqvFilterGradation::getOutputHistogram, -1.0, &CqvFilterInterfaceGradation::signalHistogramChanged);
    } else if (fullSize) {
        four(&CqvFilterGradation::getFullHistogram, 0.0, &CqvFilterInterfaceGradation::signalHistogramChanged);
    } else {
        four(&CqvFilterGradation::getInputHistogram, -1.0, &CqvFilterInterfaceGradation::signalHistogramChanged);
        // Goes out with the preview's input histogram alone: that is the moment when the full-size
        // histogram is worth offering again.
        emit signalResetOrigHistoPBN();
    }
}

// Pushes the complete state to the sections that exist; signals of a section that was not built
// simply have no receiver. It is called after undo-relevant resets and automatics as well, so the
// slots that hear back from the widgets compare with the stored values before they write.
void CqvFilterInterfaceGradation::updateFromFilter()
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    emit signalColorMode(EqvColorMode(f->getColorMode()));
    showMidtones();
    applySliderVisibility();
    bool logMidtone;
    std::vector<bool> flags;
    bool picSetOn;
    {
        // The values are taken in one block, so they belong to the same state, and sent when the
        // lock is free.
        QReadLocker lock(&f->lock());
        logMidtone = f->editedSettings().isLogMidtone;
        flags = f->editedSettings().basePtsActive;
        picSetOn = f->editedSettings().levelOn[4];
    }
    emit signalShowIsLogMidtone(logMidtone);
    showPictureSliders();
    updateEarValues();
    emit signalUpdateBasePtsActive(flags);
    emit signalUpdateCurveUI();
    if (mHistIsOutHistButton) {
        const bool output = f->isHistogramShowingOutput();
        mHistIsOutHistButton->setChecked(output);
        mHistIsOutHistButton->setText(output ? QStringLiteral("Out") : QStringLiteral(" In "));
    }
    // Called directly, since the signal that normally leads to it is sent only when the CMY view
    // is switched.
    slotSetMarkerBrushes(mHistCMYMode);
    // Comes before the limits and histograms are sent: it brings the ranges of the text edits and
    // then the values that have to fit them.
    updateHistogramArea();
    // The two calls serve different views: the first the histogram section, the second the output
    // view of the picture section.
    pushHistograms(false, mFullSizeHistogramShown);
    pushHistograms(true, false);
    showLimits();
    updateGrayScaleStyleSheet();
    showColorCastRemoval();
    showGlobals();
    showMidPoints();
    // slotColorModeChanged relies on this being sent from here and overrides it afterwards.
    emit signalPicSetActive(picSetOn);
}

// Level 0 is the curve section built below, 1 to 4 are the other sections and anything else gives
// a container without controls. Only level 0 uses the base's settings widget; the side sections
// make their own and can exist next to it.
QWidget* CqvFilterInterfaceGradation::getWidget(int level)
{
    if (level == 1) return buildHistogramSection();
    if (level == 2) return buildGlobalSection();
    if (level == 3) return buildMidPointSection();
    if (level == 4) return buildPictureSection();
    if (level != 0) {
        // No section of that level: the bare container that forwards the update requests.
        auto* bare = new CqvSignalForwardingWidget;
        connect(this, &CqvFilterInterfaceBase::signalUpdate, bare, &CqvSignalForwardingWidget::signalFilterUpdateFromUi,
            Qt::UniqueConnection);
        return bare;
    }
    CqvSignalForwardingWidget* widget = beginSettingsWidget();
    Ui::GradationWidget ui;
    ui.setupUi(widget);
    mGradRgbCmyButton = ui.grad_rgbcmy_PBN;
    mGradColorAllButton = ui.grad_colorall_PBN;
    mGradColorRedButton = ui.grad_colorred_PBN;
    mGradColorGreenButton = ui.grad_colorgreen_PBN;
    mGradColorBlueButton = ui.grad_colorblue_PBN;
    mGradExpertButton = ui.grad_exp_PBN;

    CqvGradCurveUI* curve = ui.grad_curveUI_CUI;
    curve->setInterface(this);
    curve->setPointCount(9);
    curve->setMargins(5);
    curve->setTrackingInterval(0);

    QLineEdit* const edits[9] = {ui.grad_curve_val0_LED, ui.grad_curve_val1_LED, ui.grad_curve_val2_LED,
        ui.grad_curve_val3_LED, ui.grad_curve_val4_LED, ui.grad_curve_val5_LED, ui.grad_curve_val6_LED,
        ui.grad_curve_val7_LED, ui.grad_curve_val8_LED};
    // Filled before the filter is asked to set the read-only state, as setPointEditReadOnly
    // ignores indices outside this list.
    mPointEdits.assign(std::begin(edits), std::end(edits));
    if (CqvFilterGradation* f = gradationFilter()) f->updatePointEditsReadOnly();
    for (int i = 0; i < 9; ++i) {
        QLineEdit* edit = edits[i];
        edit->setMinimumWidth(digitsWidth(edit, 3));
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* sliderEdit = new CqvSliderEdit(edit, ui.grad_curveui_LYH);
        // The range starts as 0 to 0. updateEarRanges at the end of this method sends the real
        // one, once the connection below exists.
        auto* validator = new CqvDoubleValidator(0.0, 0.0, 0, ui.grad_curveui_LYH);
        sliderEdit->setValidator(validator);
        sliderEdit->setFixupInterval(2000);
        // A typed value travels in a circle: editSlots to earEdited, from there by signalEarValue
        // to the curve widget, whose own signalEarValue comes back through slotShowEarValue to
        // this edit. The index i means the edit, not the curve point, which differs in CMY.
        connect(this, valueSignals[i], sliderEdit, qOverload<double>(&CqvSliderEdit::slotSetValue));
        connect(sliderEdit, qOverload<double>(&CqvSliderEdit::signalValueEdited), this, editSlots[i]);
        connect(sliderEdit, &CqvSliderEdit::signalEditStarted, this, &CqvFilterInterfaceGradation::slotEditStarted);
        connect(sliderEdit, &CqvSliderEdit::signalEditEnded, this, &CqvFilterInterfaceGradation::slotEditEnded);
        connect(this, rangeSignals[i], validator, &CqvDoubleValidator::slotSetRange);
        connect(this, &CqvFilterInterfaceGradation::signalHideSliders, edit, &QWidget::setHidden);
    }

    if (QLayoutItem* cell = ui.grad_controls_LYG->itemAtPosition(0, 1)) cell->setAlignment(Qt::AlignHCenter);
    ui.grad_midToggle_PBN->setTexts(QStringLiteral("N"), QStringLiteral("L"));

    const auto pair = [&](QAbstractSlider* slider, QLineEdit* edit) {
        return makePictureSliderEdit(slider, edit, ui.grad_controls_LYG);
    };
    const struct
    {
        // One row per slider: show sets it from the panel, instant stores the value while it
        // moves, and edited asks for the run. All three have to belong to the same setting.
        CqvSliderEdit* edit;
        void (CqvFilterInterfaceGradation::*show)(int);
        void (CqvFilterInterfaceGradation::*edited)(int);
        void (CqvFilterInterfaceGradation::*instant)(int);
    } sliders[] = {{pair(ui.grad_expert_bright_SLD, ui.grad_expert_bright_LED),
                       &CqvFilterInterfaceGradation::signalShowBrightness,
                       &CqvFilterInterfaceGradation::slotBrightnessEdited,
                       &CqvFilterInterfaceGradation::slotBrightnessInstantEdited},
        {pair(ui.grad_cont_SLD, ui.grad_cont_LED), &CqvFilterInterfaceGradation::signalShowContrast,
            &CqvFilterInterfaceGradation::slotContrastEdited, &CqvFilterInterfaceGradation::slotContrastInstantEdited},
        {pair(ui.grad_mid_SLD, ui.grad_mid_LED), &CqvFilterInterfaceGradation::signalShowMidtoneGrad,
            &CqvFilterInterfaceGradation::slotMidtoneEdited, &CqvFilterInterfaceGradation::slotMidtoneInstantEdited},
        {pair(ui.grad_expert_high_SLD, ui.grad_expert_high_LED), &CqvFilterInterfaceGradation::signalShowHighlight,
            &CqvFilterInterfaceGradation::slotHighlightEdited, &CqvFilterInterfaceGradation::slotHighlightInstantEdited},
        {pair(ui.grad_expert_shadow_SLD, ui.grad_expert_shadow_LED), &CqvFilterInterfaceGradation::signalShowShadow,
            &CqvFilterInterfaceGradation::slotShadowEdited, &CqvFilterInterfaceGradation::slotShadowInstantEdited}};
    for (const auto& s : sliders) {
        connect(this, s.show, s.edit, qOverload<int>(&CqvSliderEdit::slotSetValue));
        // signalValueEdited is used instead of a changed signal, so values that the panel itself
        // sets do not come back as edits.
        connect(s.edit, qOverload<int>(&CqvSliderEdit::signalValueEdited), this, s.edited);
        connect(s.edit, qOverload<int>(&CqvSliderEdit::signalInstantValueEdited), this, s.instant);
    }

    // The section can be destroyed independently of the panel; the slot then clears the button
    // pointers.
    connect(widget, &QObject::destroyed, this, &CqvFilterInterfaceGradation::slotClearObjectPtrsLevel0);
    connect(ui.grad_rgbcmy_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotToggleGradRGBCMY);
    connect(ui.grad_colorall_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotSetGradPlaneModeAll);
    connect(ui.grad_colorred_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotToggleGradPlaneModeRed);
    connect(ui.grad_colorgreen_PBN, &QAbstractButton::clicked, this,
        &CqvFilterInterfaceGradation::slotToggleGradPlaneModeGreen);
    connect(ui.grad_colorblue_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotToggleGradPlaneModeBlue);
    connect(this, &CqvFilterInterfaceGradation::signalColorMode, curve, &CqvGradCurveUI::slotSetColorMode);
    connect(this, &CqvFilterInterfaceGradation::signalIsGradCMYModeChanged, curve, &CqvGradCurveUI::slotSetIsCMYMode);
    connect(this, &CqvFilterInterfaceGradation::signalGradPlaneModeChanged, curve, &CqvGradCurveUI::slotSetPlaneMode);
    connect(this, &CqvFilterInterfaceGradation::signalUpdateBasePtsActive, curve, &CqvGradCurveUI::slotSetEarsActive);
    connect(this, &CqvFilterInterfaceGradation::signalUpdateCurveUI, curve, qOverload<>(&QWidget::update));
    // While a point is dragged the curve widget asks for runs by its own timer, so no slot of the
    // panel is involved.
    connect(curve, &CqvGradCurveUI::signalTrackingTimeout, this, &CqvFilterInterfaceBase::signalUpdate);
    connect(curve, &CqvGradCurveUI::signalEarValue, this, &CqvFilterInterfaceGradation::slotShowEarValue);
    connect(curve, &CqvGradCurveUI::signalEditStarted, this, &CqvFilterInterfaceGradation::slotEditStarted);
    connect(curve, &CqvGradCurveUI::signalEditEnded, this, &CqvFilterInterfaceGradation::slotEditEnded);
    connect(this, &CqvFilterInterfaceGradation::signalEarValue, curve, &CqvGradCurveUI::slotSetEarValue);
    connect(this, &CqvFilterInterfaceGradation::signalShowIsLogMidtone, ui.grad_midToggle_PBN, &CqvQToggle::slotSetState);
    connect(ui.grad_midToggle_PBN, &CqvQToggle::signalClickedToState, this,
        &CqvFilterInterfaceGradation::slotIsLogMidtoneToggled);
    connect(this, &CqvFilterInterfaceGradation::signalHideSliders, curve, &QWidget::setDisabled);
    // This group disappears at one bit per channel. The next group follows the expert signal, and
    // the brightness row its own signal with the opposite condition.
    for (QWidget* w : std::initializer_list<QWidget*> {ui.grad_mid_LBL, ui.grad_midToggle_PBN, ui.grad_mid_SLD,
             ui.grad_mid_LED, ui.grad_cont_LBL, ui.grad_cont_SLD, ui.grad_cont_LED})
        connect(this, &CqvFilterInterfaceGradation::signalHideSliders, w, &QWidget::setHidden);
    for (QWidget* w : std::initializer_list<QWidget*> {ui.grad_expert_high_LBL, ui.grad_expert_high_SLD,
             ui.grad_expert_high_LED, ui.grad_expert_shadow_LBL, ui.grad_expert_shadow_SLD, ui.grad_expert_shadow_LED,
             ui.line_L, ui.ldetail, ui.text, ui.rdetail, ui.line_R})
        connect(this, &CqvFilterInterfaceGradation::signalHideExpertSliders, w, &QWidget::setHidden);
    connect(this, &CqvFilterInterfaceGradation::signalHideSliders, ui.grad_exp_PBN, &QWidget::setDisabled);
    for (QWidget* w : std::initializer_list<QWidget*> {ui.grad_expert_bright_LBL, ui.grad_expert_bright_LED,
             ui.grad_expert_bright_SLD})
        connect(this, &CqvFilterInterfaceGradation::signalHideSliderBrightness, w, &QWidget::setHidden);
    connect(this, &CqvFilterInterfaceGradation::signalUpdateInactivePoints, curve,
        &CqvGradCurveUI::slotUpdateInactivePoints);
    connect(ui.grad_reset_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotZeroAllGradation);

    // The state lives in the panel and may date from an earlier widget, so the new one is brought
    // in line with it after the connections are made.
    updateColorModeButton();
    updateChannelButtons();
    updateEarRanges();
    applyCurveVisibility();
    return finishSettingsWidget(ui.grad_exp_PBN, ui.grad_save_TBN, 0);
}

// ---- the global colour correction ----

namespace {
// The tone ranges in the order the colour circle checks them: shadows, midtones, highlights.
const struct
{
    // The bit of mToneMode that selects the range: 1 for highlights, 2 for midtones, 4 for
    // shadows. The buttons and toggleToneMode use the same bits.
    int bit;
    float SqvGradationChannel::*value;
} toneRanges[] = {{4, &SqvGradationChannel::globalShad}, {2, &SqvGradationChannel::globalMid},
    {1, &SqvGradationChannel::globalHigh}};
} // namespace

// The number that a colour axis shows when several tone ranges are selected. With highlights 0.2,
// midtones 0.4 and mode 3 it is 0.3. The channel is not checked and must be a valid index.
float CqvFilterInterfaceGradation::toneMean(int channel) const
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return 0.0f;
    QReadLocker lock(&f->lock());
    const SqvGradationChannel& ch = f->editedSettings().channels[channel];
    float sum = 0.0f;
    int count = 0;
    for (const auto& range : toneRanges) {
        if (!(mToneMode & range.bit)) continue;
        sum += ch.*range.value;
        ++count;
    }
    return count ? sum / float(count) : 0.0f;
}

void CqvFilterInterfaceGradation::updateToneButtons()
{
    if (mToneHighButton) mToneHighButton->setChecked(mToneMode & 1);
    if (mToneMidButton) mToneMidButton->setChecked(mToneMode & 2);
    if (mToneShadButton) mToneShadButton->setChecked(mToneMode & 4);
}

void CqvFilterInterfaceGradation::showGlobals()
{
    // Circle and sliders show the same three means, the circle as fractions and the sliders as
    // percent, so 0.25 appears as 25. The number labels are refreshed even without a filter and
    // then show the even curve.
    if (gradationFilter()) {
        const float red = toneMean(0), green = toneMean(1), blue = toneMean(2);
        emit signalGlobalsChanged(red, green, blue);
        emit signalShowCyanRed(roundShown(red * 100.0));
        emit signalShowMagentaGreen(roundShown(green * 100.0));
        emit signalShowYellowBlue(roundShown(blue * 100.0));
    }
    showGlobalValueLabels();
}

void CqvFilterInterfaceGradation::refreshToneArea()
{
    updateToneButtons();
    showGlobals();
}

void CqvFilterInterfaceGradation::toggleToneMode(int bit)
{
    const int old = mToneMode;
    // The same rule as for the channels: a click selects one range, Shift adds or removes it, and
    // a click on the only selected range changes nothing. From mode 7, Shift with bit 2 leaves 5.
    if (old != bit) mToneMode = (QApplication::keyboardModifiers() & Qt::ShiftModifier) ? old ^ bit : bit;
    if (mToneMode == old) {
        // Puts back the check state that the click itself has toggled.
        updateToneButtons();
        return;
    }
    refreshToneArea();
}

void CqvFilterInterfaceGradation::slotSetToneModeAll()
{
    if (mToneMode == 7) return;
    mToneMode = 7;
    refreshToneArea();
}

// Writes the circle's three values as they are into each selected tone range. Differences between
// the ranges are lost by that, unlike in shiftSelectedChannels, which moves values and keeps their
// distance. The sliders and number labels are then updated, but no run is requested here: the
// circle's tracking timeout does that.
void CqvFilterInterfaceGradation::slotColorBalanceInstantEdited(float red, float green, float blue)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    const float values[3] = {red, green, blue};
    bool changed = false;
    writeSettings([&](SqvGradationSettings& s) {
        for (const auto& range : toneRanges) {
            if (!(mToneMode & range.bit)) continue;
            for (int c = 0; c < 3; ++c) {
                float& v = s.channels[c].*range.value;
                // Comparing first keeps the filter from being marked changed when the circle
                // reports the balance it was given.
                if (v == values[c]) continue;
                v = values[c];
                changed = true;
            }
        }
    });
    if (changed) f->setChanged(true);
    emit signalShowCyanRed(roundShown(red * 100.0));
    emit signalShowMagentaGreen(roundShown(green * 100.0));
    emit signalShowYellowBlue(roundShown(blue * 100.0));
    showGlobalValueLabels();
    emit signalUpdateCurveUI();
}

// One colour axis of the global correction, in percent: 25 stores 0.25 in each selected range of
// that channel. The circle is moved by signalGlobalsChanged with all three means, since one axis
// alone does not give it a position.
void CqvFilterInterfaceGradation::colourSliderEdited(int channel, int value)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    const float v = float(value) / 100.0f;
    bool changed = false;
    writeSettings([&](SqvGradationSettings& s) {
        for (const auto& range : toneRanges) {
            if (!(mToneMode & range.bit)) continue;
            float& stored = s.channels[channel].*range.value;
            if (stored == v) continue;
            stored = v;
            changed = true;
        }
    });
    if (changed) f->setChanged(true);
    emit signalGlobalsChanged(toneMean(0), toneMean(1), toneMean(2));
    showGlobalValueLabels();
    emit signalUpdateCurveUI();
}

void CqvFilterInterfaceGradation::slotZeroAllGlobalCorrection()
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    takeUndoSnapshot();
    // With Alt the reset covers the three tone ranges, otherwise the selected ones.
    if ((QApplication::keyboardModifiers() & Qt::AltModifier) && mToneMode != 7) {
        mToneMode = 7;
        refreshToneArea();
    }
    writeSettings([&](SqvGradationSettings& s) {
        for (const auto& range : toneRanges) {
            if (!(mToneMode & range.bit)) continue;
            // Clears the range in all four channels, although the circle and the sliders write
            // just the first three.
            for (SqvGradationChannel& ch : s.channels) ch.*range.value = 0.0f;
        }
    });
    f->setChanged(true);
    updateFromFilter();
    emit signalUpdate();
    slotEditEnded();
}

void CqvFilterInterfaceGradation::slotClearObjectPtrsLevel2()
{
    mToneHighButton = nullptr;
    mToneMidButton = nullptr;
    mToneShadButton = nullptr;
}

void CqvFilterInterfaceGradation::attachSideSectionButtons(CqvSignalForwardingWidget* widget,
    QAbstractButton* expert, QToolButton* save, CqvHelpButton* help, CqvMovieButton* movie, int level)
{
    connect(expert, &QAbstractButton::toggled, this, &CqvFilterInterfaceGradation::slotToggleExpert);
    // The menu and the two handlers belong to the panel and are kept per section, so a section
    // that is destroyed and built again finds them. Level 1 uses the histogram's set and any other
    // level the global one.
    SideSectionHooks& hooks = level == 1 ? mHistogramHooks : mGlobalHooks;
    if (!hooks.presets) hooks.presets = new CqvParameterSaveMenu(getFilter()->getControlId(), this);
    // The level goes along with the menu, so that it works for this section's own settings.
    save->setMenu(hooks.presets->getMenu(widget, level));
    if (!hooks.help) hooks.help = new CqvHelpHandler(this);
    if (!hooks.movie) hooks.movie = new CqvMovieHandler(this);
    hooks.help->registerHelpButton(help);
    hooks.movie->registerMovieButton(movie);
    connect(this, &CqvFilterInterfaceBase::signalUpdate, widget, &CqvSignalForwardingWidget::signalFilterUpdateFromUi);
}

CqvSliderEdit* CqvFilterInterfaceGradation::makePictureSliderEdit(QAbstractSlider* slider, QLineEdit* edit, QObject* parent)
{
    auto* sliderEdit = new CqvSliderEdit(slider, edit, parent);
    // The validator copies the slider's range, so the form alone defines how far a value goes. The
    // pair and the validator share one parent and are released with it.
    sliderEdit->setValidator(new CqvIntValidator(slider->minimum(), slider->maximum(), parent));
    sliderEdit->setTrackingInterval(0);
    sliderEdit->setFixupInterval(2000);
    connect(sliderEdit, &CqvSliderEdit::signalEditStarted, this, &CqvFilterInterfaceGradation::slotEditStarted);
    connect(sliderEdit, &CqvSliderEdit::signalEditEnded, this, &CqvFilterInterfaceGradation::slotEditEnded);
    // The cast needs the slider to be a CqvSlider, as it is in the forms used here; a plain
    // QAbstractSlider would have no click signal to connect.
    connect(qobject_cast<CqvSlider*>(slider), &CqvSlider::signalClicked, this,
        &CqvFilterInterfaceBase::signalHistThumbNotNeededAnymore);
    return sliderEdit;
}

int CqvFilterInterfaceGradation::digitsWidth(const QLineEdit* edit, int digits)
{
    // The text's own width is not enough: the edit's frame and text margins come on top.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QMargins margins = edit->textMargins();
    // Measures a string of eights as a wide sample, for example 888 for three digits, and adds the
    // margins of the text. The style then adds the frame, which is why the result suits the
    // current style and font.
    const QSize text(QFontMetrics(edit->font()).horizontalAdvance(QString(digits, QLatin1Char('8'))) + margins.left()
            + margins.right() + 4,
        edit->fontMetrics().height());
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width();
}

// The entries carry their type number as data, and the rest of the code looks a type up by that
// number instead of the row. It must be filled before its index signal is connected, or the
// filling would count as a choice by the user.
void CqvFilterInterfaceGradation::fillHistoTypeCombo(QComboBox* box) const
{
    applyComboBoxImageStyle(box);
    const struct
    {
        const char* icon;
        struct
        {
            const char* source;
            const char* disambiguation;
        } text;
    } types[] = {
        {"histo_sep.svg", QT_TRANSLATE_NOOP3("CqvFilterInterfaceGradation", "separate",
                              "ComboBox entry for separate Histogram Display")},
        {"histo_trp.svg", QT_TRANSLATE_NOOP3("CqvFilterInterfaceGradation", "transparent",
                              "ComboBox entry for transparent Histogram Display")},
        {"histo_add.svg", QT_TRANSLATE_NOOP3("CqvFilterInterfaceGradation", "additive",
                              "ComboBox entry for additive Histogram Display")}};
    for (int type = 0; type < 3; ++type)
        box->addItem(NqvSvgIcon::resourceIcon(buttons + types[type].icon),
            QCoreApplication::translate(
                "CqvFilterInterfaceGradation", types[type].text.source, types[type].text.disambiguation),
            type);
    box->setCurrentIndex(box->findData(mHistoType));
}

QWidget* CqvFilterInterfaceGradation::buildPictureSection()
{
    auto* widget = new CqvSignalForwardingWidget;
    Ui::GradationWidget curves;
    curves.setupUi(widget);
    // Of the curve form this section shows and wires the midtone and contrast rows alone; the
    // rest would be controls that do nothing here.
    const QWidget* const kept[] = {curves.grad_mid_LBL, curves.grad_midToggle_PBN, curves.grad_mid_SLD,
        curves.grad_mid_LED, curves.grad_cont_LBL, curves.grad_cont_SLD, curves.grad_cont_LED};
    for (QWidget* child : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (std::find(std::begin(kept), std::end(kept), child) == std::end(kept)) child->hide();
    Ui::GradationPicSetWidget picSet;
    picSet.setupUi(widget);
    // The picture-settings form places its two parts by fixed positions, which would lie over
    // the curve form's rows: they join its layout instead, the histogram above, the buttons below.
    curves.verticalLayout->insertWidget(0, picSet.verticalLayoutWidget);
    curves.verticalLayout->addWidget(picSet.horizontalLayoutWidget, 0, Qt::AlignLeft);

    fillHistoTypeCombo(picSet.grad_hstOutType_CBB);
    CqvFilterGradation* f = gradationFilter();
    // Decided once, while the section is built; a histogram type has no meaning with a single
    // channel.
    if (f && f->getColorMode() == EqvColorMode_Gray) {
        picSet.grad_hstOutType_CBB->hide();
        picSet.grad_hstOutType_LBL->hide();
    }
    curves.grad_midToggle_PBN->setTexts(QStringLiteral("N"), QStringLiteral("L"));
    CqvSliderEdit* contrast = makePictureSliderEdit(curves.grad_cont_SLD, curves.grad_cont_LED, curves.grad_cont_SLD);
    CqvSliderEdit* midtone = makePictureSliderEdit(curves.grad_mid_SLD, curves.grad_mid_LED, curves.grad_mid_SLD);
    if (!mPicSetHelpHandler) mPicSetHelpHandler = new CqvHelpHandler(this);
    if (!mPicSetMovieHandler) mPicSetMovieHandler = new CqvMovieHandler(this);
    mPicSetHelpHandler->registerHelpButton(picSet.grad_picset_help_PBN);
    mPicSetMovieHandler->registerMovieButton(picSet.grad_picset_movie_MBN);

    CqvComboBox* box = picSet.grad_hstOutType_CBB;
    CqvHistogramUI* view = picSet.grad_hstOut_HUI;
    // Choosing a type and showing it form a loop through slotSetHistoType, which stops it by
    // comparing with mHistoType. That way the type boxes of both sections stay equal.
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &CqvFilterInterfaceGradation::slotSetHistoType);
    connect(this, &CqvFilterInterfaceGradation::signalHistoTypeChanged, box,
        [box](EqvHistoType type) { box->setCurrentIndex(box->findData(int(type))); });
    connect(this, &CqvFilterInterfaceGradation::signalColorMode, view, &CqvHistogramUI::slotSetColorMode);
    connect(this, &CqvFilterInterfaceGradation::signalHistoOutpChanged, view, &CqvHistogramUI::slotSetHistogram);
    connect(this, &CqvFilterInterfaceGradation::signalHistoTypeChanged, view, &CqvHistogramUI::slotSetHistoType);
    connect(this, &CqvFilterInterfaceGradation::signalIsHistCMYModeChanged, view, &CqvHistogramUI::slotSetIsCMYMode);
    connect(this, &CqvFilterInterfaceGradation::signalShowIsLogMidtone, curves.grad_midToggle_PBN,
        &CqvQToggle::slotSetState);
    connect(this, &CqvFilterInterfaceGradation::signalShowContrast, contrast, qOverload<int>(&CqvSliderEdit::slotSetValue));
    connect(this, &CqvFilterInterfaceGradation::signalShowMidtoneGrad, midtone, qOverload<int>(&CqvSliderEdit::slotSetValue));
    connect(curves.grad_midToggle_PBN, &CqvQToggle::signalClickedToState, this,
        &CqvFilterInterfaceGradation::slotIsLogMidtoneToggled);
    connect(contrast, qOverload<int>(&CqvSliderEdit::signalValueEdited), this,
        &CqvFilterInterfaceGradation::slotContrastEdited);
    connect(midtone, qOverload<int>(&CqvSliderEdit::signalValueEdited), this,
        &CqvFilterInterfaceGradation::slotMidtoneEdited);
    connect(contrast, qOverload<int>(&CqvSliderEdit::signalInstantValueEdited), this,
        &CqvFilterInterfaceGradation::slotContrastInstantEdited);
    connect(midtone, qOverload<int>(&CqvSliderEdit::signalInstantValueEdited), this,
        &CqvFilterInterfaceGradation::slotMidtoneInstantEdited);
    for (QWidget* w : std::initializer_list<QWidget*> {curves.grad_midToggle_PBN, curves.grad_cont_SLD,
             curves.grad_cont_LED, curves.grad_mid_SLD, curves.grad_mid_LED})
        connect(this, &CqvFilterInterfaceGradation::signalPicSetActive, w, &QWidget::setEnabled);
    connect(picSet.grad_reset_mid_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotZeroMidtones);
    connect(picSet.grad_reset_cont_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotZeroContrast);
    connect(this, &CqvFilterInterfaceBase::signalUpdate, widget, &CqvSignalForwardingWidget::signalFilterUpdateFromUi);

    // Sent after the connections, because the new view learns the current type from this signal.
    // updateFromFilter then brings values and histograms.
    emit signalHistoTypeChanged(EqvHistoType(mHistoType));
    updateFromFilter();
    return widget;
}

QWidget* CqvFilterInterfaceGradation::buildGlobalSection()
{
    // The base keeps the curve section's settings widget and presets menu; this section keeps
    // its own, so building it leaves the curve section intact.
    auto* widget = new CqvSignalForwardingWidget;
    Ui::GlobalCorrectionWidget ui;
    ui.setupUi(widget);
    const struct
    {
        QLabel* label;
        const char* icon;
    } swatches[] = {{ui.label, "gcc_cyan.svg"}, {ui.label_2, "gcc_red.svg"}, {ui.label_3, "gcc_magenta.svg"},
        {ui.label_4, "gcc_green.svg"}, {ui.label_5, "gcc_yellow.svg"}, {ui.label_6, "gcc_blue.svg"}};
    for (const auto& s : swatches) s.label->setPixmap(NqvSvgIcon::resourceIcon(buttons + s.icon).pixmap(9, 9));
    // Kept so that updateToneButtons can set the check states; the button for all tones needs no
    // pointer, as it shows no state.
    mToneHighButton = ui.glob_toneHigh_PBN;
    mToneMidButton = ui.glob_toneMid_PBN;
    mToneShadButton = ui.glob_toneShad_PBN;

    CqvColorBalanceUI* circle = ui.glob_colorBalUI_CUI;
    circle->setTrackingInterval(0);
    circle->setPixmap(NqvSvgIcon::resourceIcon(QStringLiteral(":/QV8_items/ControlParts/gcc.png")).pixmap(220, 205));

    connect(widget, &QObject::destroyed, this, &CqvFilterInterfaceGradation::slotClearObjectPtrsLevel2);
    connect(this, &CqvFilterInterfaceGradation::signalUpdateCurveUI, this,
        &CqvFilterInterfaceGradation::signalUpdateGlobCurveUI);
    connect(ui.glob_toneAll_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotSetToneModeAll);
    connect(ui.glob_toneHigh_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotToggleToneModeHigh);
    connect(ui.glob_toneMid_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotToggleToneModeMid);
    connect(ui.glob_toneShad_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotToggleToneModeShad);
    connect(this, &CqvFilterInterfaceGradation::signalGlobalsChanged, circle,
        qOverload<float, float, float>(&CqvColorBalanceUI::slotSetBalance));
    connect(circle, qOverload<float, float, float>(&CqvColorBalanceUI::signalInstantEdited), this,
        &CqvFilterInterfaceGradation::slotColorBalanceInstantEdited);
    // A drag on the circle asks for runs by the circle's timer, while its instant signal stores
    // the values.
    connect(circle, &CqvColorBalanceUI::signalTrackingTimeout, this, &CqvFilterInterfaceBase::signalUpdate);
    connect(circle, &CqvColorBalanceUI::signalEditStarted, this, &CqvFilterInterfaceGradation::slotEditStarted);
    connect(circle, &CqvColorBalanceUI::signalEditEnded, this, &CqvFilterInterfaceGradation::slotEditEnded);
    connect(circle, &CqvColorBalanceUI::signalClicked, this, &CqvFilterInterfaceBase::signalHistThumbNotNeededAnymore);

    const struct
    {
        CqvSlider* slider;
        QLabel* label;
        void (CqvFilterInterfaceGradation::*show)(int);
        void (CqvFilterInterfaceGradation::*edited)(int);
        void (CqvFilterInterfaceGradation::*instant)(int);
    } axes[] = {{ui.glob_cyanRed_SLD, ui.glob_cyanRed_LBL, &CqvFilterInterfaceGradation::signalShowCyanRed,
                    &CqvFilterInterfaceGradation::slotCyanRedEdited, &CqvFilterInterfaceGradation::slotCyanRedInstantEdited},
        {ui.glob_magentaGreen_SLD, ui.glob_magentaGreen_LBL, &CqvFilterInterfaceGradation::signalShowMagentaGreen,
            &CqvFilterInterfaceGradation::slotMagentaGreenEdited,
            &CqvFilterInterfaceGradation::slotMagentaGreenInstantEdited},
        {ui.glob_yellowBlue_SLD, ui.glob_yellowBlue_LBL, &CqvFilterInterfaceGradation::signalShowYellowBlue,
            &CqvFilterInterfaceGradation::slotYellowBlueEdited, &CqvFilterInterfaceGradation::slotYellowBlueInstantEdited}};
    for (const auto& a : axes) {
        auto* sliderEdit = new CqvSliderEdit(a.slider, a.slider);
        // The range of -100 to 100 fits the factor of 100 between slider and stored value, so the
        // stored correction runs from -1 to 1.
        sliderEdit->setRange(-100.0, 100.0);
        sliderEdit->setTrackingInterval(0);
        connect(this, a.show, sliderEdit, qOverload<int>(&CqvSliderEdit::slotSetValue));
        connect(sliderEdit, qOverload<int>(&CqvSliderEdit::signalValueEdited), this, a.edited);
        // These sliders have no edit field. The label follows the changed signal, so it also shows
        // values that the panel sets.
        connect(sliderEdit, qOverload<int>(&CqvSliderEdit::signalValueChanged), a.label, qOverload<int>(&QLabel::setNum));
        connect(sliderEdit, qOverload<int>(&CqvSliderEdit::signalInstantValueEdited), this, a.instant);
        connect(sliderEdit, &CqvSliderEdit::signalEditStarted, this, &CqvFilterInterfaceGradation::slotEditStarted);
        connect(sliderEdit, &CqvSliderEdit::signalEditEnded, this, &CqvFilterInterfaceGradation::slotEditEnded);
        connect(a.slider, &CqvSlider::signalClicked, this, &CqvFilterInterfaceBase::signalHistThumbNotNeededAnymore);
    }
    connect(ui.glob_reset_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotZeroAllGlobalCorrection);
    attachSideSectionButtons(widget, ui.glob_exp_PBN, ui.glob_save_TBN, ui.glob_help_PBN, ui.glob_movie_MBN, 2);
    updateToneButtons();
    updateFromFilter();
    return widget;
}

// ---- the histogram section ----

namespace {
struct HistPairKeys
{
    // The two values of a pair as member pointers, so that limits, targets and ranges can share
    // the code below.
    float SqvGradationChannel::*black;
    float SqvGradationChannel::*white;
};

// The least distance between a channel's black and white value of each pair.
constexpr float histGap = 0.1f;
} // namespace

// The table is indexed with the integer value of HistPair, so its order has to be that of the
// enumeration. There is no range check.
static HistPairKeys keysOf(int pair)
{
    static const HistPairKeys keys[] = {{&SqvGradationChannel::limitBlack, &SqvGradationChannel::limitWhite},
        {&SqvGradationChannel::targetBlack, &SqvGradationChannel::targetWhite},
        {&SqvGradationChannel::rangeBlack, &SqvGradationChannel::rangeWhite}};
    return keys[pair];
}

// The factor between a stored value of 0 to 1 and the number in the text edits. CMY uses percent
// whatever the display precision is.
double CqvFilterInterfaceGradation::histScale() const
{
    if (mHistCMYMode) return 100.0;
    return mDisplayPrecision != 0 ? 65535.0 : 255.0;
}

// 0.5 shows as 128 with 8-bit levels, as 32768 with 16-bit levels and as 50 in CMY. textEdited has
// to invert this.
int CqvFilterInterfaceGradation::shownHist(float v) const
{
    if (mHistCMYMode) return roundShown((1.0 - double(v)) * 100.0);
    return roundShown(double(v) * histScale());
}

// Puts the pair's means into its text edits. The two flags let a caller refresh one side alone;
// afterPairChanged uses that to touch just the side whose handle moved.
void CqvFilterInterfaceGradation::showPairEdits(HistPair pair, bool left, bool right)
{
    using Show = void (CqvFilterInterfaceGradation::*)(int);
    static const Show leftSignals[] = {&CqvFilterInterfaceGradation::signalShowOnLeftLimitSE,
        &CqvFilterInterfaceGradation::signalShowOnLeftTargetSE, &CqvFilterInterfaceGradation::signalShowOnLeftRangeSE};
    static const Show rightSignals[] = {&CqvFilterInterfaceGradation::signalShowOnRightLimitSE,
        &CqvFilterInterfaceGradation::signalShowOnRightTargetSE, &CqvFilterInterfaceGradation::signalShowOnRightRangeSE};
    const HistPairKeys k = keysOf(int(pair));
    const float b = meanOfSelectedChannels(mHistPlaneMode, k.black);
    const float w = meanOfSelectedChannels(mHistPlaneMode, k.white);
    // CMY mirrors the view: the left side belongs to the white value.
    const float leftValue = mHistCMYMode ? w : b;
    const float rightValue = mHistCMYMode ? b : w;
    if (left) emit(this->*leftSignals[int(pair)])(shownHist(leftValue));
    if (right) emit(this->*rightSignals[int(pair)])(shownHist(rightValue));
}

// Moves the two handles to the means of the selected channels. In CMY the values are mirrored and
// change places: black 0.1 and white 0.8 become 0.2 and 0.9, which keeps the lower handle at the
// lower number.
void CqvFilterInterfaceGradation::showPairSlider(HistPair pair)
{
    if (!gradationFilter()) return;
    using Show = void (CqvFilterInterfaceGradation::*)(float, float);
    static const Show sliders[] = {&CqvFilterInterfaceGradation::signalLimitsChanged,
        &CqvFilterInterfaceGradation::signalTargetsChanged, &CqvFilterInterfaceGradation::signalRangesChanged};
    const HistPairKeys k = keysOf(int(pair));
    const float b = meanOfSelectedChannels(mHistPlaneMode, k.black);
    const float w = meanOfSelectedChannels(mHistPlaneMode, k.white);
    if (mHistCMYMode)
        emit(this->*sliders[int(pair)])(1.0f - w, 1.0f - b);
    else
        emit(this->*sliders[int(pair)])(b, w);
}

void CqvFilterInterfaceGradation::sendPairRanges(HistPair pair)
{
    using Range = void (CqvFilterInterfaceGradation::*)(int, int);
    static const Range leftRanges[] = {&CqvFilterInterfaceGradation::signalRangeToLeftLimitIV,
        &CqvFilterInterfaceGradation::signalRangeToLeftTargetIV, &CqvFilterInterfaceGradation::signalRangeToLeftRangeIV};
    static const Range rightRanges[] = {&CqvFilterInterfaceGradation::signalRangeToRightLimitIV,
        &CqvFilterInterfaceGradation::signalRangeToRightTargetIV, &CqvFilterInterfaceGradation::signalRangeToRightRangeIV};
    const HistPairKeys k = keysOf(int(pair));
    // Without a filter the full span of 0 to 1 is assumed, so the edits still get a usable range.
    const bool withFilter = gradationFilter() != nullptr;
    const double b = withFilter ? double(meanOfSelectedChannels(mHistPlaneMode, k.black)) : 0.0;
    const double w = withFilter ? double(meanOfSelectedChannels(mHistPlaneMode, k.white)) : 1.0;
    const double c = histScale();
    const int top = int(c);
    // An entered value keeps the black mean at least the gap below the white mean.
    if (mHistCMYMode) {
        // With a black mean of 0.3 and a white mean of 0.9, CMY allows 0 to 60 on the left and 20
        // to 100 on the right; RGB with 8-bit levels allows 0 to 204 and 102 to 255. The limit of
        // each side comes from the value on the other side, so both ranges have to be sent when
        // one value changes.
        emit(this->*leftRanges[int(pair)])(0, roundShown(c * (1.0 - (b + double(histGap)))));
        emit(this->*rightRanges[int(pair)])(roundShown(c * (1.0 - (w - double(histGap)))), top);
    } else {
        emit(this->*leftRanges[int(pair)])(0, roundShown(c * (w - double(histGap))));
        emit(this->*rightRanges[int(pair)])(roundShown(c * (b + double(histGap))), top);
    }
}

void CqvFilterInterfaceGradation::showLimitLabels()
{
    const QString shadow = QCoreApplication::translate(
        "CqvFilterInterfaceGradation", "Shadow", "Text at Edit field beneath Histogram");
    const QString highlight = QCoreApplication::translate(
        "CqvFilterInterfaceGradation", "Highlight", "Text at Edit field beneath Histogram");
    // The words change sides with the values: in CMY the left edit holds the white value.
    emit signalTextToLeftLimitLbl(mHistCMYMode ? highlight : shadow);
    emit signalTextToRightLimitLbl(mHistCMYMode ? shadow : highlight);
}

void CqvFilterInterfaceGradation::showLimits()
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    // Sends all four channels whatever the selection is, since the histogram has separate markers
    // for each channel.
    emit signalShowLimits(limitBlackVector(), limitWhiteVector(), 4);
}

// Copies one setting of the four channels in one locked pass. Without a filter it returns four
// zeros, so the length can be relied on.
QVector<float> CqvFilterInterfaceGradation::channelVector(float SqvGradationChannel::*value) const
{
    QVector<float> values(4, 0.0f);
    CqvFilterGradation* f = gradationFilter();
    if (!f) return values;
    QReadLocker lock(&f->lock());
    for (int k = 0; k < 4; ++k) values[k] = f->editedSettings().channels[k].*value;
    return values;
}

void CqvFilterInterfaceGradation::updateGrayScaleStyleSheet()
{
    // The bar under the target slider: black at the left in RGB, white at the left in CMY. The
    // documented text names x1 twice; Qt takes the later x1:1 and x2's default 0, so the gradient
    // runs from the right to the left and stop 0 sits at the right end.
    const QString a = mHistCMYMode ? QStringLiteral("0") : QStringLiteral("255");
    const QString b = mHistCMYMode ? QStringLiteral("255") : QStringLiteral("0");
    emit signalSetGrayScaleStyleSheet(
        QStringLiteral("border: none;background-color: qlineargradient(spread:pad, x1:0, y1:0, x1:1, y1:0,stop:0 rgb(")
        + a + QLatin1Char(',') + a + QLatin1Char(',') + a + QStringLiteral("),stop:1 rgb(") + b + QLatin1Char(',') + b
        + QLatin1Char(',') + b + QStringLiteral("));"));
}

// While the removal is off the slider shows 0, although the stored strength is kept and comes back
// when it is switched on. The signals go out after the lock is released, as the checkbox leads
// back to a slot that takes the write lock.
void CqvFilterInterfaceGradation::showColorCastRemoval()
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    bool active;
    float strength;
    {
        QReadLocker lock(&f->lock());
        active = f->isColorCastRemovalActive();
        strength = f->colorCastRemoval();
    }
    emit signalShowColorCastRemovalIsActive(active);
    emit signalShowColorCastRemoval(active ? roundShown(double(strength) * 100.0) : 0);
}

void CqvFilterInterfaceGradation::updateHistChannelButtons()
{
    const bool cmy = mHistCMYMode;
    const struct
    {
        QAbstractButton* button;
        const char* rgb;
        const char* cmy;
        int channel;
    } channelButtons[] = {{mHistColorRedButton, "gradation_red.svg", "gradation_cyan.svg", 0},
        {mHistColorGreenButton, "gradation_green.svg", "gradation_magenta.svg", 1},
        {mHistColorBlueButton, "gradation_blue.svg", "gradation_yellow.svg", 2}};
    for (const auto& b : channelButtons) {
        if (!b.button) continue;
        b.button->setIcon(NqvSvgIcon::resourceIcon(buttons + (cmy ? b.cmy : b.rgb)));
        // Set in each call, since a click toggles the button even if the selection stays the same.
        b.button->setChecked(isSelected(mHistPlaneMode, b.channel));
    }
}

void CqvFilterInterfaceGradation::updateHistogramArea()
{
    // The ranges of the three pairs go first: after a change of the scale the new values would lie
    // outside the old ranges of the edits, for example 200 in an edit that still ends at 100.
    sendPairRanges(HistPair::Limits);
    sendPairRanges(HistPair::Targets);
    sendPairRanges(HistPair::Ranges);
    showLimitLabels();
    showPair(HistPair::Limits);
    showPair(HistPair::Targets);
    showPair(HistPair::Ranges);
}

void CqvFilterInterfaceGradation::refreshHistArea()
{
    updateHistChannelButtons();
    // The histogram section has its own selection, so its midtone edit and middle handle show
    // another mean after a change.
    showMidtones();
    showPair(HistPair::Limits);
    showPair(HistPair::Targets);
    showPair(HistPair::Ranges);
    emit signalHistPlaneModeChanged(EqvPlaneMode(mHistPlaneMode));
}

void CqvFilterInterfaceGradation::refreshHistCMY()
{
    if (mHistRgbCmyButton)
        mHistRgbCmyButton->setIcon(NqvSvgIcon::resourceIcon(buttons + (mHistCMYMode ? "gradation_cmyk.svg" : "gradation_rgb.svg")));
    updateHistChannelButtons();
    // Has to follow the change of mHistCMYMode or mDisplayPrecision, because the shown numbers are
    // computed from both at this moment.
    updateHistogramArea();
    emit signalIsHistCMYModeChanged(mHistCMYMode);
    updateGrayScaleStyleSheet();
}

void CqvFilterInterfaceGradation::toggleHistPlaneMode(int bit)
{
    const int old = mHistPlaneMode;
    // From mode 7, Shift with bit 2 gives 5, and a plain click gives 2. This selection is
    // independent of the one in the curve section.
    if (old != bit) mHistPlaneMode = (QApplication::keyboardModifiers() & Qt::ShiftModifier) ? old ^ bit : bit;
    if (mHistPlaneMode == 0) mHistPlaneMode = old;
    if (mHistPlaneMode == old) {
        updateHistChannelButtons();
        return;
    }
    refreshHistArea();
}

void CqvFilterInterfaceGradation::slotSetHistPlaneModeAll()
{
    if (mHistPlaneMode == 7) {
        // Nothing to refresh, but the click may have changed a button's check state.
        updateHistChannelButtons();
        return;
    }
    mHistPlaneMode = 7;
    refreshHistArea();
}

void CqvFilterInterfaceGradation::slotToggleHistRGBCMY()
{
    // The stored settings do not change with this view; labels, ranges, handles and markers are
    // merely computed anew.
    mHistCMYMode = !mHistCMYMode;
    refreshHistCMY();
}

void CqvFilterInterfaceGradation::slotToggleHistIsOutHist()
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    const bool output = !f->isHistogramShowingOutput();
    f->setHistogramShowingOutput(output);
    if (mHistIsOutHistButton) {
        mHistIsOutHistButton->setChecked(output);
        mHistIsOutHistButton->setText(output ? QStringLiteral("Out") : QStringLiteral(" In "));
    }
    pushHistograms(false, false);
}

void CqvFilterInterfaceGradation::slotSetDisplayPrecision(int precision)
{
    // Stored first, because histScale reads it while refreshHistCMY recomputes ranges and values.
    mDisplayPrecision = precision;
    refreshHistCMY();
    emit signalSetDisplayPrecision(precision);
    // Five digits of 16-bit levels need the wider edits.
    emit signalResizeToFixedWidth(precision != 0 ? 44 : 30);
}

void CqvFilterInterfaceGradation::slotSetHistoHeight(int value)
{
    const auto* slider = qobject_cast<const QAbstractSlider*>(sender());
    // The height is a fraction of the slider's own maximum, so the slot works only when called
    // through a slider. The check for a maximum of 0 prevents a division by zero.
    if (!slider || slider->maximum() == 0) return;
    emit signalHistoHeightChanged(double(value) / double(slider->maximum()));
}

void CqvFilterInterfaceGradation::slotSetHistoType(int index)
{
    const auto* box = qobject_cast<const QComboBox*>(sender());
    if (!box) return;
    bool isInt = false;
    const int type = box->itemData(index).toInt(&isInt);
    // Ends the loop of the two type boxes: when the second box is set by signalHistoTypeChanged,
    // its type already equals mHistoType. A row without a number as data, or an index of -1, is
    // ignored too.
    if (!isInt || type == mHistoType) return;
    mHistoType = type;
    // A new display type starts with the three colours selected.
    if (mHistPlaneMode != 7) {
        mHistPlaneMode = 7;
        refreshHistArea();
    }
    emit signalHistoTypeChanged(EqvHistoType(type));
}

void CqvFilterInterfaceGradation::slotToggleHistoLogMode()
{
    mHistoLogMode = !mHistoLogMode;
    emit signalHistoLogModeChanged(mHistoLogMode);
}

void CqvFilterInterfaceGradation::slotSetMarkerBrushes(bool cmy)
{
    // The two markers swap brushes in CMY, because the lower one then stands for the white value.
    emit signalSetLowerMarkerBrush(EqvMarkerBrush(cmy ? 2 : 1));
    emit signalSetHigherMarkerBrush(EqvMarkerBrush(cmy ? 1 : 2));
}

// Moves the black or white value of the selected channels so that their mean follows a handle,
// while each channel keeps the gap of 0.1 between black and white. Used for the slider handles;
// typed numbers go through shiftSelectedValues, whose range is checked by the validators. Returns
// false if there is nothing to move.
bool CqvFilterInterfaceGradation::shiftKeepingGap(HistPair pair, bool white, float x)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return false;
    const HistPairKeys key = keysOf(int(pair));
    float SqvGradationChannel::*moved = white ? key.white : key.black;
    const float delta = x - meanOfSelectedChannels(mHistPlaneMode, moved);
    if (delta == 0.0f) return false;
    bool selected[4];
    // Fixed before the write lock is taken, so the callback does not have to ask the filter
    // anything.
    for (int k = 0; k < 4; ++k) selected[k] = isSelected(mHistPlaneMode, k);
    writeSettings([&](SqvGradationSettings& s) {
        auto value = [&](int k) -> float& { return s.channels[k].*moved; };
        // Black lies in 0 .. white - gap, white in black + gap .. 1.
        auto low = [&](int k) { return white ? s.channels[k].*key.black + histGap : 0.0f; };
        auto high = [&](int k) { return white ? 1.0f : s.channels[k].*key.white - histGap; };
        // Only the bound in the direction of the move matters: raising black can meet the white
        // value, lowering it can meet 0.
        auto bound = [&](int k) { return delta > 0.0f ? high(k) : low(k); };
        for (int k = 0; k < 4; ++k)
            if (selected[k]) value(k) += delta;
        // What a channel loses at its bound goes to the others, so the mean follows the handle.
        for (int round = 0; round < 4; ++round) {
            // Example with two channels: black 0.2 and 0.4, white 1.0 and 0.6, and a handle moved
            // from 0.3 to 0.45. Both rise by 0.15 to 0.35 and 0.55; the second is cut to 0.5, and
            // the 0.05 it loses raises the first to 0.40, so the mean is 0.45.
            float sum = 0.0f;
            int count = 0;
            for (int k = 0; k < 4; ++k) {
                if (!selected[k]) continue;
                const float cut = delta > 0.0f ? value(k) - bound(k) : bound(k) - value(k);
                // A channel inside its bound loses nothing. It is not counted, and it takes a
                // share below instead.
                if (cut <= 0.0f) continue;
                value(k) = bound(k);
                sum += cut;
                ++count;
            }
            // Leaves before the division when nothing was cut. A share may push a further channel
            // over its bound, which the next round handles.
            if (sum == 0.0f) break;
            const float share = delta > 0.0f ? sum / float(count) : -sum / float(count);
            for (int k = 0; k < 4; ++k)
                if (selected[k] && value(k) != bound(k)) value(k) += share;
        }
    });
    f->setChanged(true);
    return true;
}

// Restores the rule that the targets lie within the ranges. With target black 0.05 and range black
// 0.10, widening lowers the range to 0.05, while narrowing raises the target to 0.10. The side
// that the user did not edit is the one to give way, so followPairChange picks the variant by
// pair.
bool CqvFilterInterfaceGradation::fitTargetsAndRanges(bool widenRanges)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return false;
    bool changed = false;
    bool selected[4];
    for (int k = 0; k < 4; ++k) selected[k] = isSelected(mHistPlaneMode, k);
    writeSettings([&](SqvGradationSettings& s) {
        const auto take = [&](float& to, float from) {
            to = from;
            changed = true;
        };
        for (int k = 0; k < 4; ++k) {
            if (!selected[k]) continue;
            SqvGradationChannel& ch = s.channels[k];
            if (ch.targetBlack < ch.rangeBlack)
                widenRanges ? take(ch.rangeBlack, ch.targetBlack) : take(ch.targetBlack, ch.rangeBlack);
            if (ch.targetWhite > ch.rangeWhite)
                widenRanges ? take(ch.rangeWhite, ch.targetWhite) : take(ch.targetWhite, ch.rangeWhite);
        }
    });
    if (changed) f->setChanged(true);
    return changed;
}

// A limit set by hand no longer is the result of the automatic cast removal, so that is switched
// off. The signal goes out after the lock is released, and only when the removal was on.
void CqvFilterInterfaceGradation::endColorCastRemoval()
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    bool wasActive = false;
    editFilter([&] {
        QWriteLocker lock(&f->lock());
        wasActive = f->isColorCastRemovalActive();
        f->setColorCastRemovalActive(false);
    });
    if (wasActive) emit signalShowColorCastRemovalIsActive(false);
}

void CqvFilterInterfaceGradation::afterPairChanged(HistPair pair, bool left, bool right)
{
    // Shows the moved side in its edit, then adapts what depends on the pair.
    showPairEdits(pair, left, right);
    followPairChange(pair);
}

// Limits end the cast removal. Targets and ranges pull each other along, and the partner is shown
// again only if it really moved.
void CqvFilterInterfaceGradation::followPairChange(HistPair pair)
{
    switch (pair) {
    case HistPair::Limits:
        showLimits();
        endColorCastRemoval();
        break;
    case HistPair::Targets:
        if (widenRangesToTargets()) showPair(HistPair::Ranges);
        break;
    case HistPair::Ranges:
        if (narrowTargetsToRanges()) showPair(HistPair::Targets);
        break;
    }
}

void CqvFilterInterfaceGradation::sliderHandleEdited(HistPair pair, bool higher, float x)
{
    // In CMY the lower handle stands for the white values, mirrored.
    const bool movesWhite = higher != mHistCMYMode;
    const float value = mHistCMYMode ? 1.0f - x : x;
    const bool changed = movesWhite ? setUpperKeepingGap(pair, value) : setLowerKeepingGap(pair, value);
    if (!changed) return;
    afterPairChanged(pair, !higher, higher);
}

void CqvFilterInterfaceGradation::textEdited(HistPair pair, bool right, int n)
{
    if (!gradationFilter()) return;
    // The inverse of shownHist: 204 with 8-bit levels is 0.8, and 20 in CMY is 0.8 as well.
    const float value
        = float(mHistCMYMode ? (100.0 - n) / 100.0 : n / (mDisplayPrecision != 0 ? 65535.0 : 255.0));
    // The validator ranges already keep the order, so the edit shifts without the gap rules.
    const bool white = right != mHistCMYMode;
    bool shifted = false;
    switch (pair) {
    case HistPair::Limits: shifted = white ? shiftLimitWhite(value) : shiftLimitBlack(value); break;
    case HistPair::Ranges: shifted = white ? shiftRangeWhite(value) : shiftRangeBlack(value); break;
    case HistPair::Targets:
        shifted = shiftSelectedValues(
            white ? &SqvGradationChannel::targetWhite : &SqvGradationChannel::targetBlack, value);
        break;
    }
    if (!shifted) return;
    // The typed text stays as it is and the slider follows. The request for a run is made here,
    // since the text edits have no separate instant stage.
    showPairSlider(pair);
    followPairChange(pair);
    emit signalUpdate();
}

bool CqvFilterInterfaceGradation::shiftLimitBlack(float x)
{
    return shiftSelectedValues(&SqvGradationChannel::limitBlack, x);
}

bool CqvFilterInterfaceGradation::shiftLimitWhite(float x)
{
    return shiftSelectedValues(&SqvGradationChannel::limitWhite, x);
}

bool CqvFilterInterfaceGradation::shiftRangeBlack(float x)
{
    return shiftSelectedValues(&SqvGradationChannel::rangeBlack, x);
}

bool CqvFilterInterfaceGradation::shiftRangeWhite(float x)
{
    return shiftSelectedValues(&SqvGradationChannel::rangeWhite, x);
}

QVector<float> CqvFilterInterfaceGradation::limitBlackVector() const
{
    // Used with limitWhiteVector to feed the histogram's markers in showLimits.
    return channelVector(&SqvGradationChannel::limitBlack);
}

QVector<float> CqvFilterInterfaceGradation::limitWhiteVector() const
{
    return channelVector(&SqvGradationChannel::limitWhite);
}

// Shifts the selected channels by the same amount until their mean is x, without looking at bounds
// or at the partner value. With 0.1 and 0.3 and x = 0.25 they become 0.15 and 0.35. Keeping the
// order of black and white is left to the caller.
bool CqvFilterInterfaceGradation::shiftSelectedValues(float SqvGradationChannel::*value, float x)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return false;
    const float delta = x - meanOfSelectedChannels(mHistPlaneMode, value);
    // An unchanged mean leaves the filter unmarked, so showing a value does not count as an edit.
    if (delta == 0.0f) return false;
    bool selected[4];
    for (int k = 0; k < 4; ++k) selected[k] = isSelected(mHistPlaneMode, k);
    writeSettings([&](SqvGradationSettings& s) {
        for (int k = 0; k < 4; ++k)
            if (selected[k]) s.channels[k].*value += delta;
    });
    f->setChanged(true);
    return true;
}

// A marker in the histogram belongs to one channel and sets that channel's limit directly,
// whatever the selection is. The edits and the slider show the mean, so they are refreshed from it
// afterwards.
void CqvFilterInterfaceGradation::markerMoved(int channel, double value, bool white)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f || channel < 0 || channel > 3) return;
    bool changed = false;
    writeSettings([&](SqvGradationSettings& s) {
        float& stored = white ? s.channels[channel].limitWhite : s.channels[channel].limitBlack;
        // This return leaves just the callback; changed then stays false and the method ends
        // below.
        if (stored == float(value)) return;
        stored = float(value);
        changed = true;
    });
    if (!changed) return;
    f->setChanged(true);
    // The white value sits on the right in RGB and on the left in CMY.
    const bool right = white != mHistCMYMode;
    showPairEdits(HistPair::Limits, !right, right);
    showPairSlider(HistPair::Limits);
    endColorCastRemoval();
}

// The midtone marker of one channel. The midtone also shapes the curve and is shown in two
// sections, hence both refreshes.
void CqvFilterInterfaceGradation::slotSetMidtone(int channel, double value)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f || channel < 0 || channel > 3) return;
    bool changed = false;
    writeSettings([&](SqvGradationSettings& s) {
        float& stored = s.channels[channel].midtone;
        if (stored == float(value)) return;
        stored = float(value);
        changed = true;
    });
    if (!changed) return;
    f->setChanged(true);
    showMidtones();
    emit signalUpdateCurveUI();
}

void CqvFilterInterfaceGradation::slotLimitSliderMiddleInstantEdited(float x)
{
    // Inverts the mapping in showMidtones: a handle at 0.75 gives (1.5 - 1) * 30 = 15, and the
    // scale of -30 turns that into a stored mean of -0.5. The rounding limits the handle to whole
    // steps of the edit.
    if (!shiftSelectedChannels(mHistPlaneMode, &SqvGradationChannel::midtone, roundShown((2.0 * x - 1.0) * 30.0), -30.0))
        return;
    showMidtones();
    emit signalUpdateCurveUI();
}

void CqvFilterInterfaceGradation::slotColorCastRemovalIsActiveChanged(int state)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    const bool active = state == Qt::Checked;
    bool changed = false;
    editFilter([&] {
        QWriteLocker lock(&f->lock());
        // The checkbox reports also when the panel has set it, and then the state is already
        // equal. This comparison is what ends the loop.
        if (f->isColorCastRemovalActive() == active) return;
        f->setColorCastRemovalActive(active);
        changed = true;
    });
    if (!changed) return;
    emit signalShowColorCastRemovalIsActive(active);
    // Switching on alone changes no limit. The automatic with code 3 is requested, and its answer
    // comes in through slotPerformAction; switching off keeps the limits as they are.
    if (active) emit signalRegisterFilterAction(f->getControlId(), 3);
}

// Follows the strength slider while it is held. The limits are interpolated from the two ends that
// prepareCastBlend measured: with 0.02 at strength 0 and 0.10 at strength 1, 50 percent gives
// 0.06. Outside a drag the table has no channels and the strength alone is stored.
void CqvFilterInterfaceGradation::slotColorCastRemovalInstantEdited(int percent)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    const float strength = std::clamp(float(percent) / 100.0f, 0.0f, 1.0f);
    bool changed = false;
    editFilter([&] {
        QWriteLocker lock(&f->lock());
        // Leaves the callback when the strength is the stored one, for instance when the panel
        // itself has just shown it.
        if (f->colorCastRemoval() == strength) return;
        f->setColorCastRemoval(strength);
        // Until the blend table is ready only the strength is kept: no automatic ran yet.
        if (mCastBlendPending) return;
        f->setPerformedAutoPip(3);
        // Targets and ranges are set to the values in the options, as the blend replaces the
        // result of an automatic as a whole.
        const SqvAutomaticsOptions options = SqvAutomaticsOptions::fromGlobalOptions();
        const float v = strength;
        for (int c = 0; c < mCastBlendChannels; ++c) {
            SqvGradationChannel& ch = f->editedSettings().channels[c];
            const float values[6] = {mCastBlendLower[0][c] * (1.0f - v) + mCastBlendLower[1][c] * v,
                mCastBlendUpper[0][c] * (1.0f - v) + mCastBlendUpper[1][c] * v, options.targetBlack,
                options.targetWhite, options.rangeBlack, options.rangeWhite};
            float* fields[6] = {&ch.limitBlack, &ch.limitWhite, &ch.targetBlack, &ch.targetWhite, &ch.rangeBlack,
                &ch.rangeWhite};
            // Writes and counts only what differs, so a move without effect neither marks the
            // filter changed nor refreshes the display.
            for (int k = 0; k < 6; ++k)
                if (*fields[k] != values[k]) {
                    *fields[k] = values[k];
                    changed = true;
                }
        }
    });
    if (!changed) return;
    f->setChanged(true);
    updateFromFilter();
}

void CqvFilterInterfaceGradation::slotZeroAllHistogram()
{
    // Cleared even without a filter. The refresh below then shows the preview's histogram and
    // offers the full-size one again.
    mFullSizeHistogramShown = false;
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    takeUndoSnapshot();
    // The wider selection has to be in place before the array of selected channels is filled.
    if ((QApplication::keyboardModifiers() & Qt::AltModifier) && mHistPlaneMode != 7) {
        mHistPlaneMode = 7;
        refreshHistArea();
    }
    bool selected[4];
    for (int k = 0; k < 4; ++k) selected[k] = isSelected(mHistPlaneMode, k);
    const float defaultStrength = CqvFilterOptions::instance().getAutoColorCastRemoval();
    editFilter([&] {
        QWriteLocker lock(&f->lock());
        // The cast removal is common to the channels, so it is reset whatever the selection is.
        // The strength returns to the default in the options, not to zero.
        f->setColorCastRemovalActive(false);
        f->setColorCastRemoval(defaultStrength);
        for (int k = 0; k < 4; ++k) {
            if (!selected[k]) continue;
            SqvGradationChannel& ch = f->editedSettings().channels[k];
            // Limits, targets and ranges return to the full span of 0 to 1, which maps the input
            // onto itself.
            ch.limitBlack = 0.0f;
            ch.limitWhite = 1.0f;
            ch.targetBlack = 0.0f;
            ch.targetWhite = 1.0f;
            ch.rangeBlack = 0.0f;
            ch.rangeWhite = 1.0f;
            ch.midtone = 0.0f;
        }
    });
    f->setChanged(true);
    updateFromFilter();
    emit signalUpdate();
    slotEditEnded();
}

void CqvFilterInterfaceGradation::slotClearObjectPtrsLevel1()
{
    mHistIsOutHistButton = nullptr;
    mHistRgbCmyButton = nullptr;
    mHistColorAllButton = nullptr;
    mHistColorRedButton = nullptr;
    mHistColorGreenButton = nullptr;
    mHistColorBlueButton = nullptr;
    mHistoTypeBox = nullptr;
    mOriginalHistogramButton = nullptr;
    mGrayScalesLabel = nullptr;
    // Without widgets there is nothing to adapt to a new precision. The next section reads the
    // current value itself when it is built.
    disconnect(&CqvFilterOptions::instance(), &CqvFilterOptions::signalDisplayPrecisionChanged, this,
        &CqvFilterInterfaceGradation::slotSetDisplayPrecision);
    // The widget may go while the slider is held, and then no release is reported; this clears the
    // pending state in its place.
    slotColorCastRemovalSliderReleased();
}

QWidget* CqvFilterInterfaceGradation::buildHistogramSection()
{
    // A new section starts with its expert area closed, whatever the last one showed.
    mHistExpert = false;
    auto* widget = new CqvSignalForwardingWidget;
    Ui::HistogramWidget ui;
    ui.setupUi(widget);
    mHistIsOutHistButton = ui.hist_isOutHist_PBN;
    mHistRgbCmyButton = ui.hist_rgbcmy_PBN;
    mHistColorAllButton = ui.hist_colorall_PBN;
    mHistColorRedButton = ui.hist_colorred_PBN;
    mHistColorGreenButton = ui.hist_colorgreen_PBN;
    mHistColorBlueButton = ui.hist_colorblue_PBN;
    mHistoTypeBox = ui.hist_histoType_CBB;
    mOriginalHistogramButton = ui.originalHistogramData;
    mGrayScalesLabel = ui.hist_grayScalesText_expert_L;
    // The button is offered by the reset that follows the preview's input histograms.
    QPushButton* original = ui.originalHistogramData;
    original->hide();
    showGrayScalesLabel();
    connect(original, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotEmitRequestParams,
        Qt::UniqueConnection);
    connect(original, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotDisableOriginalHistoPBN,
        Qt::UniqueConnection);
    // The request and the reset reach the other side, and every panel, through the options.
    CqvFilterOptions& options = CqvFilterOptions::instance();
    // The request leaves through the options and the answer returns the same way. Since every
    // panel with a histogram section hears each answer, the request number tells whose it is.
    connect(this, &CqvFilterInterfaceGradation::signalRequestProcessParams, &options,
        &CqvFilterOptions::signalRequestProcessParams, Qt::UniqueConnection);
    connect(&options, &CqvFilterOptions::signalProcessParamsReady, this,
        &CqvFilterInterfaceGradation::slotStartProcessOriginalHistogramData, Qt::UniqueConnection);
    connect(&options, &CqvFilterOptions::signalResetOrigHistoPBN, this,
        &CqvFilterInterfaceGradation::slotResetOrigHistoPBN, Qt::UniqueConnection);
    ui.hist_isOutHist_PBN->hide();

    fillHistoTypeCombo(ui.hist_histoType_CBB);

    CqvHistogramUI* view = ui.hist_ui_HUI;
    // The view starts in its own log mode; the N/L toggle shows it. Its markers are the limits
    // and the midtone, kept a tenth apart while dragged.
    mHistoLogMode = view->isLogMode();
    ui.hist_viewtype_PBN->setTexts(QStringLiteral("N"), QStringLiteral("L"));
    ui.hist_viewtype_PBN->slotSetState(mHistoLogMode);
    // The same gap that shiftKeepingGap uses, so dragging a marker and dragging a handle stop at
    // the same distance.
    view->setMinLimitDistance(double(histGap));
    view->slotSetIsWithLimitBlack(true);
    view->slotSetIsWithLimitWhite(true);
    view->slotSetIsWithMidtone(true);
    view->setTrackingInterval(0);
    connect(widget, &QObject::destroyed, this, &CqvFilterInterfaceGradation::slotClearObjectPtrsLevel1);
    connect(ui.hist_rgbcmy_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotToggleHistRGBCMY);
    connect(ui.hist_colorall_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotSetHistPlaneModeAll);
    connect(ui.hist_colorred_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotToggleHistPlaneModeRed);
    connect(ui.hist_colorgreen_PBN, &QAbstractButton::clicked, this,
        &CqvFilterInterfaceGradation::slotToggleHistPlaneModeGreen);
    connect(ui.hist_colorblue_PBN, &QAbstractButton::clicked, this,
        &CqvFilterInterfaceGradation::slotToggleHistPlaneModeBlue);
    QComboBox* typeBox = ui.hist_histoType_CBB;
    connect(typeBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CqvFilterInterfaceGradation::slotSetHistoType);
    connect(this, &CqvFilterInterfaceGradation::signalHistoTypeChanged, typeBox,
        [typeBox](EqvHistoType type) { typeBox->setCurrentIndex(typeBox->findData(int(type))); });
    connect(ui.hist_height_SLD, &QAbstractSlider::valueChanged, this, &CqvFilterInterfaceGradation::slotSetHistoHeight);
    connect(ui.hist_viewtype_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotToggleHistoLogMode);

    connect(this, &CqvFilterInterfaceGradation::signalColorMode, view, &CqvHistogramUI::slotSetColorMode);
    connect(this, &CqvFilterInterfaceGradation::signalHistogramChanged, view, &CqvHistogramUI::slotSetHistogram);
    connect(this, &CqvFilterInterfaceGradation::signalHistoLogModeChanged, view, &CqvHistogramUI::slotSetLogMode);
    connect(this, &CqvFilterInterfaceGradation::signalHistoHeightChanged, view, &CqvHistogramUI::slotSetHeightFactor);
    connect(this, &CqvFilterInterfaceGradation::signalHistoTypeChanged, view, &CqvHistogramUI::slotSetHistoType);
    connect(this, &CqvFilterInterfaceGradation::signalIsHistCMYModeChanged, view, &CqvHistogramUI::slotSetIsCMYMode);
    // Connected to the panel itself, so that the marker brushes of the sliders change together
    // with the view.
    connect(this, &CqvFilterInterfaceGradation::signalIsHistCMYModeChanged, this,
        &CqvFilterInterfaceGradation::slotSetMarkerBrushes);
    connect(this, &CqvFilterInterfaceGradation::signalHistPlaneModeChanged, view, &CqvHistogramUI::slotSetPlaneMode);
    connect(this, &CqvFilterInterfaceGradation::signalShowLimits, view, &CqvHistogramUI::slotSetLimits);
    connect(this, &CqvFilterInterfaceGradation::signalShowMidtonePtr, view, &CqvHistogramUI::slotSetMidtone);
    // These slots pass a channel and a value, as the markers act on one channel, whereas the
    // slider handles below act on the selection.
    connect(view, &CqvHistogramUI::signalBlackInstantEdited, this, &CqvFilterInterfaceGradation::slotSetLimitBlack);
    connect(view, &CqvHistogramUI::signalWhiteInstantEdited, this, &CqvFilterInterfaceGradation::slotSetLimitWhite);
    connect(view, &CqvHistogramUI::signalTrackingTimeout, this, &CqvFilterInterfaceBase::signalUpdate);
    connect(view, &CqvHistogramUI::signalEditStarted, this, &CqvFilterInterfaceGradation::slotEditStarted);
    connect(view, &CqvHistogramUI::signalEditEnded, this, &CqvFilterInterfaceGradation::slotEditEnded);

    CqvTripleSlider* limits = ui.hist_limits_DSL;
    limits->setMode(1);
    limits->setTrackingInterval(0);
    connect(this, &CqvFilterInterfaceGradation::signalLimitsChanged, limits, &CqvTripleSlider::slotSetLowHighValues);
    // The middle handle shows the midtone and gets its position from showMidtones, separately from
    // the two limit values.
    connect(this, &CqvFilterInterfaceGradation::signalShowMiddleHist, limits, &CqvTripleSlider::slotSetMiddleValue);
    connect(this, &CqvFilterInterfaceGradation::signalSetLowerMarkerBrush, limits, &CqvTripleSlider::slotSetLowerMarkerBrush);
    connect(this, &CqvFilterInterfaceGradation::signalSetHigherMarkerBrush, limits,
        &CqvTripleSlider::slotSetHigherMarkerBrush);
    connect(limits, &CqvTripleSlider::signalInstantLowerEdited, this,
        &CqvFilterInterfaceGradation::slotLimitSliderLowerInstantEdited);
    connect(limits, &CqvTripleSlider::signalInstantMiddleEdited, this,
        &CqvFilterInterfaceGradation::slotLimitSliderMiddleInstantEdited);
    connect(limits, &CqvTripleSlider::signalInstantHigherEdited, this,
        &CqvFilterInterfaceGradation::slotLimitSliderHigherInstantEdited);
    connect(limits, &CqvTripleSlider::signalLowerEdited, this, &CqvFilterInterfaceGradation::slotLimitSliderLowerEdited);
    connect(limits, &CqvTripleSlider::signalMiddleEdited, this, &CqvFilterInterfaceGradation::slotLimitSliderMiddleEdited);
    connect(limits, &CqvTripleSlider::signalHigherEdited, this, &CqvFilterInterfaceGradation::slotLimitSliderHigherEdited);
    connect(limits, &CqvTripleSlider::signalEditStarted, this, &CqvFilterInterfaceGradation::slotEditStarted);
    connect(limits, &CqvTripleSlider::signalEditEnded, this, &CqvFilterInterfaceGradation::slotEditEnded);
    connect(limits, &CqvTripleSlider::signalClicked, this, &CqvFilterInterfaceBase::signalHistThumbNotNeededAnymore);

    using Slider = void (CqvFilterInterfaceGradation::*)(float);
    using Show = void (CqvFilterInterfaceGradation::*)(float, float);
    const struct
    {
        // One row per double slider. The instant slots store while a handle moves; the final ones
        // are called with the finished edit.
        CqvDoubleSlider* slider;
        Show show;
        Slider lower;
        Slider higher;
        Slider lowerFinal;
        Slider higherFinal;
    } doubles[] = {{ui.hist_expert_targets_DSL, &CqvFilterInterfaceGradation::signalTargetsChanged,
                       &CqvFilterInterfaceGradation::slotTargetSliderLowerInstantEdited,
                       &CqvFilterInterfaceGradation::slotTargetSliderHigherInstantEdited,
                       &CqvFilterInterfaceGradation::slotTargetSliderLowerEdited,
                       &CqvFilterInterfaceGradation::slotTargetSliderHigherEdited},
        {ui.hist_expert_ranges_DSL, &CqvFilterInterfaceGradation::signalRangesChanged,
            &CqvFilterInterfaceGradation::slotRangeSliderLowerInstantEdited,
            &CqvFilterInterfaceGradation::slotRangeSliderHigherInstantEdited,
            &CqvFilterInterfaceGradation::slotRangeSliderLowerEdited,
            &CqvFilterInterfaceGradation::slotRangeSliderHigherEdited}};
    ui.hist_expert_targets_DSL->setReversedMarkers(true);
    for (const auto& d : doubles) {
        d.slider->setMode(1);
        d.slider->setTrackingInterval(0);
        connect(this, d.show, d.slider, &CqvDoubleSlider::slotSetValues);
        connect(d.slider, &CqvDoubleSlider::signalInstantLowerEdited, this, d.lower);
        connect(d.slider, &CqvDoubleSlider::signalInstantHigherEdited, this, d.higher);
        connect(d.slider, &CqvDoubleSlider::signalLowerEdited, this, d.lowerFinal);
        connect(d.slider, &CqvDoubleSlider::signalHigherEdited, this, d.higherFinal);
        connect(d.slider, &CqvDoubleSlider::signalEditStarted, this, &CqvFilterInterfaceGradation::slotEditStarted);
        connect(d.slider, &CqvDoubleSlider::signalEditEnded, this, &CqvFilterInterfaceGradation::slotEditEnded);
        connect(d.slider, &CqvDoubleSlider::signalClicked, this, &CqvFilterInterfaceBase::signalHistThumbNotNeededAnymore);
        // Black and white change sides with the CMY view, on every slider of the section.
        connect(this, &CqvFilterInterfaceGradation::signalSetLowerMarkerBrush, d.slider,
            &CqvDoubleSlider::slotSetLowerMarkerBrush);
        connect(this, &CqvFilterInterfaceGradation::signalSetHigherMarkerBrush, d.slider,
            &CqvDoubleSlider::slotSetHigherMarkerBrush);
    }

    using ShowInt = void (CqvFilterInterfaceGradation::*)(int);
    using Range = void (CqvFilterInterfaceGradation::*)(int, int);
    using Edited = void (CqvFilterInterfaceGradation::*)(int);
    const struct
    {
        // One row per text edit: the value shown, the allowed range and the slot for a typed
        // number must belong to the same side of the same pair.
        QLineEdit* edit;
        ShowInt show;
        Range range;
        Edited edited;
    } edits[] = {{ui.hist_limitL_LED, &CqvFilterInterfaceGradation::signalShowOnLeftLimitSE,
                     &CqvFilterInterfaceGradation::signalRangeToLeftLimitIV,
                     &CqvFilterInterfaceGradation::slotLimitTxtEditLeftEdited},
        {ui.hist_limitR_LED, &CqvFilterInterfaceGradation::signalShowOnRightLimitSE,
            &CqvFilterInterfaceGradation::signalRangeToRightLimitIV, &CqvFilterInterfaceGradation::slotLimitTxtEditRightEdited},
        {ui.hist_expert_targetL_LED, &CqvFilterInterfaceGradation::signalShowOnLeftTargetSE,
            &CqvFilterInterfaceGradation::signalRangeToLeftTargetIV, &CqvFilterInterfaceGradation::slotTargetTxtEditLeftEdited},
        {ui.hist_expert_targetR_LED, &CqvFilterInterfaceGradation::signalShowOnRightTargetSE,
            &CqvFilterInterfaceGradation::signalRangeToRightTargetIV,
            &CqvFilterInterfaceGradation::slotTargetTxtEditRightEdited},
        {ui.hist_expert_rangeL_LED, &CqvFilterInterfaceGradation::signalShowOnLeftRangeSE,
            &CqvFilterInterfaceGradation::signalRangeToLeftRangeIV, &CqvFilterInterfaceGradation::slotRangeTxtEditLeftEdited},
        {ui.hist_expert_rangeR_LED, &CqvFilterInterfaceGradation::signalShowOnRightRangeSE,
            &CqvFilterInterfaceGradation::signalRangeToRightRangeIV, &CqvFilterInterfaceGradation::slotRangeTxtEditRightEdited}};
    for (const auto& e : edits) {
        e.edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* sliderEdit = new CqvSliderEdit(e.edit, widget);
        // 0 to 255 is merely the start. updateFromFilter at the end sends the range that fits the
        // scale and the value on the other side.
        auto* validator = new CqvIntValidator(0, 255, e.edit);
        sliderEdit->setValidator(validator);
        // A partly typed number may lie below the range for a moment.
        sliderEdit->setFixupInterval(2000);
        connect(this, e.show, sliderEdit, qOverload<int>(&CqvSliderEdit::slotSetValue));
        connect(this, e.range, validator, &CqvIntValidator::slotSetRange);
        connect(sliderEdit, qOverload<int>(&CqvSliderEdit::signalValueEdited), this, e.edited);
        connect(sliderEdit, &CqvSliderEdit::signalEditStarted, this, &CqvFilterInterfaceGradation::slotEditStarted);
        connect(sliderEdit, &CqvSliderEdit::signalEditEnded, this, &CqvFilterInterfaceGradation::slotEditEnded);
    }
    connect(this, &CqvFilterInterfaceGradation::signalTextToLeftLimitLbl, ui.hist_limitL_LBL, &QLabel::setText);
    connect(this, &CqvFilterInterfaceGradation::signalTextToRightLimitLbl, ui.hist_limitR_LBL, &QLabel::setText);
    auto* midEdit = new CqvSliderEdit(ui.hist_mid_LED, widget);
    // The midtone is edited in steps of 1/30: 30 stands for a stored value of -1 and -30 for 1,
    // according to the factor of -30 in showMidtones.
    midEdit->setValidator(new CqvIntValidator(-30, 30, widget));
    midEdit->setRange(-30.0, 30.0);
    midEdit->setTrackingInterval(0);
    midEdit->setFixupInterval(2000);
    connect(this, &CqvFilterInterfaceGradation::signalShowMidtoneHist, midEdit, qOverload<int>(&CqvSliderEdit::slotSetValue));
    connect(midEdit, qOverload<int>(&CqvSliderEdit::signalValueEdited), this,
        &CqvFilterInterfaceGradation::slotMidtoneEdited);
    connect(midEdit, qOverload<int>(&CqvSliderEdit::signalInstantValueEdited), this,
        &CqvFilterInterfaceGradation::slotMidtoneInstantEdited);
    connect(midEdit, &CqvSliderEdit::signalEditStarted, this, &CqvFilterInterfaceGradation::slotEditStarted);
    connect(midEdit, &CqvSliderEdit::signalEditEnded, this, &CqvFilterInterfaceGradation::slotEditEnded);
    ui.hist_midToggle_PBN->setTexts(QStringLiteral("N"), QStringLiteral("L"));
    connect(this, &CqvFilterInterfaceGradation::signalShowIsLogMidtone, ui.hist_midToggle_PBN, &CqvQToggle::slotSetState);
    connect(ui.hist_midToggle_PBN, &CqvQToggle::signalClickedToState, this,
        &CqvFilterInterfaceGradation::slotIsLogMidtoneToggled);
    connect(view, &CqvHistogramUI::signalMidtoneInstantEdited, this, &CqvFilterInterfaceGradation::slotSetMidtone);
    // The strength can be changed only while the removal is switched on, and the checkbox is set
    // by the same signal.
    for (QWidget* w : std::initializer_list<QWidget*> {ui.hist_expert_ccRmvl_SLD, ui.hist_expert_ccRmvl_LED})
        connect(this, &CqvFilterInterfaceGradation::signalShowColorCastRemovalIsActive, w, &QWidget::setEnabled);

    connect(this, &CqvFilterInterfaceGradation::signalSetGrayScaleStyleSheet, ui.hist_expert_grayscale,
        &QWidget::setStyleSheet);
    connect(this, &CqvFilterInterfaceGradation::signalShowColorCastRemovalIsActive, ui.hist_expert_ccRmvlActv_CBX,
        &QAbstractButton::setChecked);
    connect(ui.hist_expert_ccRmvlActv_CBX, &QCheckBox::stateChanged, this,
        &CqvFilterInterfaceGradation::slotColorCastRemovalIsActiveChanged);
    auto* castEdit = new CqvSliderEdit(ui.hist_expert_ccRmvl_SLD, ui.hist_expert_ccRmvl_LED, widget);
    castEdit->setValidator(new CqvIntValidator(0, 100, widget));
    castEdit->setRange(0.0, 100.0);
    // The limits follow the strength at once; a new preview waits for the slider to rest.
    castEdit->setTrackingInterval(100);
    castEdit->setFixupInterval(2000);
    connect(castEdit, &CqvSliderEdit::signalEditStarted, this, &CqvFilterInterfaceGradation::slotEditStarted);
    connect(castEdit, &CqvSliderEdit::signalEditEnded, this, &CqvFilterInterfaceGradation::slotEditEnded);
    connect(ui.hist_expert_ccRmvl_SLD, &CqvSlider::signalClicked, this,
        &CqvFilterInterfaceBase::signalHistThumbNotNeededAnymore);
    connect(this, &CqvFilterInterfaceGradation::signalShowColorCastRemoval, castEdit,
        qOverload<int>(&CqvSliderEdit::slotSetValue));
    connect(castEdit, qOverload<int>(&CqvSliderEdit::signalInstantValueEdited), this,
        &CqvFilterInterfaceGradation::slotColorCastRemovalInstantEdited);
    connect(castEdit, qOverload<int>(&CqvSliderEdit::signalValueEdited), this,
        &CqvFilterInterfaceGradation::slotColorCastRemovalEdited);
    // Pressing requests the table for the blend and releasing discards it, so both signals are
    // needed. A missed release would leave the old table in use.
    connect(castEdit, &CqvSliderEdit::signalSliderPressed, this,
        &CqvFilterInterfaceGradation::slotColorCastRemovalSliderPressed);
    connect(castEdit, &CqvSliderEdit::signalSliderReleased, this,
        &CqvFilterInterfaceGradation::slotColorCastRemovalSliderReleased);
    connect(ui.hist_reset_PBN, &QAbstractButton::clicked, this, &CqvFilterInterfaceGradation::slotZeroAllHistogram);
    attachSideSectionButtons(widget, ui.hist_exp_PBN, ui.hist_save_TBN, ui.hist_help_PBN, ui.hist_movie_MBN, 1);

    connect(&CqvFilterOptions::instance(), &CqvFilterOptions::signalDisplayPrecisionChanged, this,
        &CqvFilterInterfaceGradation::slotSetDisplayPrecision, Qt::UniqueConnection);
    connect(this, &CqvFilterInterfaceGradation::signalSetDisplayPrecision, view, &CqvHistogramUI::slotSetDisplayPrecision);
    // 30 and 44 pixels are the widths for three and five digits; a larger font gets what its
    // digits need.
    for (CqvUndoLineEdit* edit : {ui.hist_limitL_LED, ui.hist_limitR_LED, ui.hist_expert_targetL_LED,
             ui.hist_expert_targetR_LED, ui.hist_expert_rangeL_LED, ui.hist_expert_rangeR_LED, ui.hist_expert_ccRmvl_LED})
        connect(this, &CqvFilterInterfaceGradation::signalResizeToFixedWidth, edit, [edit](int width) {
            // The required width is measured when the signal arrives, so a font that was changed
            // in the meantime is taken into account. A width above 30 means 16-bit levels and five
            // digits.
            edit->slotResizeToFixedWidth(std::max(width, digitsWidth(edit, width > 30 ? 5 : 3)));
        });
    // The midtone edit holds at most three characters, as in -30, at either precision, so it is
    // not connected to the resizing.
    ui.hist_mid_LED->slotResizeToFixedWidth(std::max(30, digitsWidth(ui.hist_mid_LED, 3)));
    // Read before the first update, because the ranges and values that it sends depend on the
    // precision.
    mDisplayPrecision = int(CqvFilterOptions::instance().getDisplayPrecision());
    emit signalResizeToFixedWidth(mDisplayPrecision != 0 ? 44 : 30);
    emit signalSetDisplayPrecision(mDisplayPrecision);

    if (mHistRgbCmyButton)
        mHistRgbCmyButton->setIcon(NqvSvgIcon::resourceIcon(buttons + (mHistCMYMode ? "gradation_cmyk.svg" : "gradation_rgb.svg")));
    updateHistChannelButtons();
    applyHistogramVisibility();
    emit signalHistPlaneModeChanged(EqvPlaneMode(mHistPlaneMode));
    emit signalIsHistCMYModeChanged(mHistCMYMode);
    emit signalHistoTypeChanged(EqvHistoType(mHistoType));
    // Comes last: the widgets take their first values through the connections made above, so
    // anything sent earlier would have been lost.
    updateFromFilter();
    return widget;
}

bool CqvFilterInterfaceGradation::isMidPointSet(int n, int first, int last) const
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return false;
    // The filter's settings may be changed by another thread, so the question is put under the
    // read lock. Without a filter no mid point is set.
    QReadLocker lock(&f->lock());
    return f->isMidPointPairInUse(n, first, last);
}

void CqvFilterInterfaceGradation::resetOriginalHistogramButton()
{
    mFullSizeHistogramShown = false;
    // Needs no new histogram: the flag alone decides what the next call of pushHistograms from
    // updateFromFilter sends.
    if (mOriginalHistogramButton) mOriginalHistogramButton->setVisible(true);
}

void CqvFilterInterfaceGradation::slotEmitRequestParams()
{
    // Numbers from one counter for every panel: an answer to an earlier request, or to a panel
    // that no longer exists, never matches the pending one.
    static size_t lastRequest = 0;
    // A second click replaces the first request. Its number leaves the set, so a late answer to it
    // is thrown away instead of being taken.
    pendingOriginalHistogramRequests().erase(mOrigHistoRequest);
    mOrigHistoRequest = ++lastRequest;
    // Registered before the signal is sent, so that an answer arriving during the emission is
    // already expected.
    pendingOriginalHistogramRequests().insert(mOrigHistoRequest);
    emit signalRequestProcessParams(mOrigHistoRequest);
}

void CqvFilterInterfaceGradation::slotDisableOriginalHistoPBN()
{
    if (!mOriginalHistogramButton) return;
    // Disabled while the image is being loaded, which prevents a second request;
    // slotResetOrigHistoPBN enables it again.
    mOriginalHistogramButton->setEnabled(false);
    mOriginalHistogramButton->setToolTip(
        tr("Full size image is currently being loaded and processed to compute the histogram. Please wait."));
}

void CqvFilterInterfaceGradation::slotStartProcessOriginalHistogramData(SqvProcessParameters* parameters, size_t request)
{
    // The answer belongs to the panel whose request it names; that panel owns the parameters.
    // An answer that no panel waits for any more is deleted by the first panel it reaches.
    if (!parameters) return;
    // Must be the first test on the number: the parameters of a settled answer may already be
    // deleted, and the number alone tells that without touching them.
    if (request == lastSettledOriginalHistogramAnswer) return;
    if (mOrigHistoRequest == 0 || request != mOrigHistoRequest) {
        // If another panel still waits for this number, the answer is left to it. If nobody does,
        // it is deleted here and marked as settled for the panels that receive it next.
        if (!pendingOriginalHistogramRequests().count(request)) {
            lastSettledOriginalHistogramAnswer = request;
            delete parameters;
        }
        return;
    }
    // Marked before the parameters are used, so the receivers after this one leave them alone
    // although they are given the same pointer.
    lastSettledOriginalHistogramAnswer = request;
    pendingOriginalHistogramRequests().erase(mOrigHistoRequest);
    mOrigHistoRequest = 0;
    const std::unique_ptr<SqvProcessParameters> owned(parameters);
    // A calculation that is still present from an earlier request is dropped; its result would
    // describe an older image.
    delete mOrigHistoProcess;
    mOrigHistoProcess = new CqvProcessOriginalHistogramData(*owned, nullptr);
    mOrigHistoProcess->setParent(this);
    connect(mOrigHistoProcess.data(), &CqvProcessOriginalHistogramData::signalOriginalHistogramReady, this,
        &CqvFilterInterfaceGradation::slotProcessOriginalHistogram, Qt::UniqueConnection);
}

void CqvFilterInterfaceGradation::slotProcessOriginalHistogram(CqvRenderHistogram* histogram)
{
    // Takes ownership first, so the histogram is released on each path, also when the filter is
    // gone.
    const std::unique_ptr<CqvRenderHistogram> owned(histogram);
    // Deleted later and not at once, because the object is still sending the signal that led here.
    if (mOrigHistoProcess && sender() == mOrigHistoProcess) mOrigHistoProcess->deleteLater();
    CqvFilterGradation* f = gradationFilter();
    if (owned && f) {
        CqvArray channels[4];
        owned->getHistograms(&channels[0], &channels[1], &channels[2], &channels[3]);
        // The lock ends with this block. pushHistograms below takes the read lock and would wait
        // forever if it were still held.
        QWriteLocker lock(&f->lock());
        for (int c = 0; c < 4; ++c)
            if (channels[c].size() > 0) f->setFullHistogram(c, channels[c]);
    }
    // Set before the push, so that later refreshes keep the full-size histogram until a reset
    // clears the flag.
    mFullSizeHistogramShown = true;
    pushHistograms(false, true);
    // Hidden before the label is updated, because showGrayScalesLabel looks at whether the button
    // is hidden.
    if (mOriginalHistogramButton) mOriginalHistogramButton->hide();
    showGrayScalesText();
    showGrayScalesLabel();
}

void CqvFilterInterfaceGradation::slotResetOrigHistoPBN()
{
    if (!mOriginalHistogramButton) return;
    mOriginalHistogramButton->setToolTip(tr("The input histogram currently represents a downscaled image preview.")
        + QLatin1Char('\n') + tr("Clicking this button will prepare and display the full size image histogram."));
    mOriginalHistogramButton->setEnabled(true);
    // The button stays away while the full-size histogram is shown, even if a new preview arrives
    // on this or another panel.
    mOriginalHistogramButton->setVisible(!mFullSizeHistogramShown);
    mOriginalHistogramButton->repaint();
    showGrayScalesLabel();
}

// Counts the levels that occur in the full-size image, that is, the entries of its histogram above
// zero. A channel with 256 entries of which 56 are empty gives 200; gaps in the tones show as a
// low number.
void CqvFilterInterfaceGradation::showGrayScalesText()
{
    CqvFilterGradation* f = gradationFilter();
    if (!mGrayScalesLabel || !f) return;
    int levels[3] = {0, 0, 0};
    int mode = 0;
    {
        // Mode and histograms are read under one lock, so they belong together; the text is built
        // afterwards from the counts.
        QReadLocker lock(&f->lock());
        mode = f->getColorMode();
        for (int c = 0; c < 3; ++c) {
            const CqvArray& h = f->getFullHistogram(c);
            for (quint64 i = 0; i < h.size(); ++i)
                if (h[i] > 0) ++levels[c];
        }
    }
    QString text = tr("Greyscales:") + QLatin1Char(' ');
    // Grey has its levels in channel 0. In a mode other than grey and RGB the heading stands
    // alone.
    if (mode == EqvColorMode_Gray)
        text += QString::number(levels[0]);
    else if (mode == EqvColorMode_RGB)
        text += tr("Red: ") + QString::number(levels[0]) + QStringLiteral(" \u2022 ") + tr("Green: ")
            + QString::number(levels[1]) + QStringLiteral(" \u2022 ") + tr("Blue: ") + QString::number(levels[2]);
    mGrayScalesLabel->setText(text);
}

void CqvFilterInterfaceGradation::showGrayScalesLabel()
{
    // The text describes the full-size histogram, so it is visible only in expert mode and while
    // the button is hidden. isHidden is asked, not isVisible, because a section that is still
    // being built is not visible, whatever state its button has.
    if (mGrayScalesLabel && mOriginalHistogramButton)
        mGrayScalesLabel->setVisible(mHistExpert && mOriginalHistogramButton->isHidden());
}
