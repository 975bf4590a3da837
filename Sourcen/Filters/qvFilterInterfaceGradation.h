#pragma once

#include "Control/qvFilterInterfaceBase.h"
#include "Filters/qvEventFilterClients.h"
#include "Image/qvArrayT.h"
#include "Render/qvHistogramUI.h"
#include "Widgets/qvMarkerBrush.h"

#include <QtCore/QPointer>
#include <QtCore/QVector>

#include <functional>
#include <vector>

class CqvFilterGradation;
class QAbstractButton;
class QAbstractSlider;
class CqvSliderEdit;
class QComboBox;
class QToolButton;
class CqvHelpButton;
class CqvMovieButton;
class CqvSignalForwardingWidget;
class QLineEdit;
class QLabel;
class CqvProcessOriginalHistogramData;
class CqvRenderHistogram;
struct SqvProcessParameters;
struct SqvAutoAdjustOutcome;
struct SqvFilterActionRequestFromBitmap;
struct SqvFilterActionRequestFromPixel;
struct SqvGradationChannel;
struct SqvGradationSettings;

// The gradation filter's panel. It builds the section widgets of the filter's levels, writes
// the user's edits into the filter's edited values and pushes the filter's state back into the
// widgets. Every write goes through editFilter and the filter's write lock and every read takes
// the read lock: automatics may write edited values from a control thread while the curve
// widget paints. GUI thread only.
class CqvFilterInterfaceGradation : public CqvFilterInterfaceBase, public CqvAltKeyPanel
{
    Q_OBJECT

public:
    explicit CqvFilterInterfaceGradation(CqvFilterGradation* filter);
    ~CqvFilterInterfaceGradation() override;

    CqvFilterGradation* gradationFilter() const;

    QWidget* getWidget(int level) override;
    bool acceptsParameterKey(const std::string& key) const override;
    void updateFromFilter() override;

    // Curve services of the curve widget. Without a filter the points lie on the identity.
    float curvePointX(int channel, int i) const;
    // The shown height of point i: its stored y moved by the channel's sliders.
    float curvePointValue(int channel, int i) const;
    // The channel's curve through base points and sliders alone, `count` entries.
    void sampleCurve(CqvArrayF& table, int channel, int count, float scale) const;
    float unadjustPoint(int channel, int i, float x, float shownY) const;
    // Stores the point whose shown height at x is `shownY`; marks the filter changed when a
    // value was written and refreshes the global value labels.
    void setCurvePointFromDisplay(int channel, int i, float x, float shownY);
    // Switches point i in or out of the curve in the filter; marks the filter changed when the
    // flag changed.
    void setCurvePointActive(int i, bool active);
    // Shows the nine point values again: per point the mean over the selected channels.
    void updateEarValues();
    // The nine labels of the global correction: where points 6, 4 and 2 of red, green and blue
    // end up under the global correction alone.
    void showGlobalValueLabels();
    // Called by the filter under its write lock: the edit of point i is read-only while the
    // point takes no part in the curve. Touches no lock itself.
    void setPointEditReadOnly(int i, bool readOnly);
    int pointEditCount() const { return int(mPointEdits.size()); }

    void updateChannelButtons();
    void updateColorModeButton();
    void updateEarRanges();

    // The event filter's Alt key: the histogram shows the output while Alt is held.
    void setAltPressed(bool pressed) override { setShowOutputHistogram(pressed); }
    void setShowOutputHistogram(bool altDown);
    void pushHistograms(bool output, bool fullSize);

    // A run's image automatics wrote the filter on a control thread: the widgets show the new
    // values and `before` to `after` becomes one undo step. The run used the values already, so
    // no new preview is asked for.
    void showAutomaticsOfARun(
        const CqvParameterSet& before, const CqvParameterSet& after, const SqvAutoAdjustOutcome& outcome);
    // Whether the colour-cast slider waits for action 4's blend table, and that table's channel count.
    bool isCastBlendPending() const { return mCastBlendPending; }
    int castBlendChannels() const { return mCastBlendChannels; }

    bool isGradCMYMode() const { return mGradCMYMode; }
    bool isMidpCMYMode() const { return mMidpCMYMode; }
    int getDisplayPrecision() const { return mDisplayPrecision; }
    int getGradPlaneMode() const { return mGradPlaneMode; }
    int getHistPlaneMode() const { return mHistPlaneMode; }
    int getToneMode() const { return mToneMode; }
    bool isHistCMYMode() const { return mHistCMYMode; }
    int getHistoType() const { return mHistoType; }
    bool isGradExpert() const { return mGradExpert; }
    bool isSettingsShown() const { return mSettingsShown; }

    // Whether pair n (1..4) has a source and a destination in one of the channels first..last
    // (channels above 3 are not looked at).
    bool isMidPointSet(int n, int first, int last) const;
    // The full-size histogram is no longer shown: its button is offered again.
    void resetOriginalHistogramButton();
    bool isOriginalHistogramShown() const { return mFullSizeHistogramShown; }
    // The tag the histogram signals carry; the scan frame sets it while it is negative.
    void setHistogramTag(int tag) { mHistogramSourceIndex = tag; }
    int histogramTag() const { return mHistogramSourceIndex; }
    bool isHistogramSourceUnset() const { return mHistogramSourceIndex < 0; }
    // The three black and white pairs of the histogram section.
    enum class HistPair { Limits, Targets, Ranges };
    // Moves the selected black (lower) or white (upper) values of a pair so their mean is x,
    // keeping every channel's black at least 0.1 below its white and both inside 0..1; true when
    // a value was shifted.
    bool setLowerKeepingGap(HistPair pair, float x) { return shiftKeepingGap(pair, false, x); }
    bool setUpperKeepingGap(HistPair pair, float x) { return shiftKeepingGap(pair, true, x); }
    // Moves the selected channels' value by one amount so that their mean is x, without the gap
    // rules of the handles (a typed value is already bounded); true when a value moved.
    bool shiftLimitBlack(float x);
    bool shiftLimitWhite(float x);
    bool shiftRangeBlack(float x);
    bool shiftRangeWhite(float x);
    // The four channels' black or white limits, as the histogram view takes them.
    QVector<float> limitBlackVector() const;
    QVector<float> limitWhiteVector() const;
    // After a target edit the ranges widen to hold the targets; after a range edit the targets
    // narrow into the ranges. True when a value moved.
    bool widenRangesToTargets() { return fitTargetsAndRanges(true); }
    bool narrowTargetsToRanges() { return fitTargetsAndRanges(false); }
    // The number that the pending full-size histogram request carries, 0 when none is pending.
    size_t pendingOriginalHistogramRequest() const { return mOrigHistoRequest; }

signals:
    void signalShowSettings();
    void signalHideSettings();
    void signalIsGradCMYModeChanged(bool cmy);
    void signalGradPlaneModeChanged(EqvPlaneMode mode);
    void signalUpdateBasePtsActive(std::vector<bool> flags);
    void signalUpdateCurveUI();
    void signalEarValue(int point, double value);
    void signalRangeToEar0IV(double minimum, double maximum, int decimals);
    void signalRangeToEar1IV(double minimum, double maximum, int decimals);
    void signalRangeToEar2IV(double minimum, double maximum, int decimals);
    void signalRangeToEar3IV(double minimum, double maximum, int decimals);
    void signalRangeToEar4IV(double minimum, double maximum, int decimals);
    void signalRangeToEar5IV(double minimum, double maximum, int decimals);
    void signalRangeToEar6IV(double minimum, double maximum, int decimals);
    void signalRangeToEar7IV(double minimum, double maximum, int decimals);
    void signalRangeToEar8IV(double minimum, double maximum, int decimals);
    void signalValueToEar0SE(double value);
    void signalValueToEar1SE(double value);
    void signalValueToEar2SE(double value);
    void signalValueToEar3SE(double value);
    void signalValueToEar4SE(double value);
    void signalValueToEar5SE(double value);
    void signalValueToEar6SE(double value);
    void signalValueToEar7SE(double value);
    void signalValueToEar8SE(double value);
    void signalShowIsLogMidtone(bool on);
    void signalShowBrightness(int value);
    void signalShowContrast(int value);
    void signalShowMidtoneGrad(int value);
    void signalShowHighlight(int value);
    void signalShowShadow(int value);
    void signalHideSliders(bool hide);
    void signalHideExpertSliders(bool hide);
    void signalHideSliderBrightness(bool hide);
    void signalColorMode(EqvColorMode mode);
    void signalHistoOutpChanged(CqvArray a, CqvArray b, CqvArray c, CqvArray d, double factor, int source);
    void signalHistogramChanged(CqvArray a, CqvArray b, CqvArray c, CqvArray d, double factor, int source);
    void signalShowMiddleHist(float value);
    void signalShowMidtoneHist(int value);
    void signalShowMidtonePtr(float* values, int count);
    void signalUpdateGlobCurveUI();
    void signalShowHighRedValue(QString text);
    void signalShowHighGreenValue(QString text);
    void signalShowHighBlueValue(QString text);
    void signalShowMidRedValue(QString text);
    void signalShowMidGreenValue(QString text);
    void signalShowMidBlueValue(QString text);
    void signalShowShadRedValue(QString text);
    void signalShowShadGreenValue(QString text);
    void signalShowShadBlueValue(QString text);
    void signalGlobalsChanged(float red, float green, float blue);
    void signalShowCyanRed(int value);
    void signalShowMagentaGreen(int value);
    void signalShowYellowBlue(int value);
    void signalPicSetActive(bool active);
    void signalUpdateInactivePoints();
    void signalResetOrigHistoPBN();
    // Asks for the current frame's process parameters; the number comes back with the answer.
    void signalRequestProcessParams(size_t request);
    void signalHistPlaneModeChanged(EqvPlaneMode mode);
    void signalIsHistCMYModeChanged(bool cmy);
    void signalTextToLeftLimitLbl(QString text);
    void signalTextToRightLimitLbl(QString text);
    void signalRangeToLeftLimitIV(int minimum, int maximum);
    void signalRangeToRightLimitIV(int minimum, int maximum);
    void signalShowOnLeftLimitSE(int value);
    void signalShowOnRightLimitSE(int value);
    void signalLimitsChanged(float lower, float higher);
    void signalRangeToLeftTargetIV(int minimum, int maximum);
    void signalRangeToRightTargetIV(int minimum, int maximum);
    void signalShowOnLeftTargetSE(int value);
    void signalShowOnRightTargetSE(int value);
    void signalTargetsChanged(float lower, float higher);
    void signalRangeToLeftRangeIV(int minimum, int maximum);
    void signalRangeToRightRangeIV(int minimum, int maximum);
    void signalShowOnLeftRangeSE(int value);
    void signalShowOnRightRangeSE(int value);
    void signalRangesChanged(float lower, float higher);
    void signalShowLimits(QVector<float> black, QVector<float> white, int count);
    void signalSetGrayScaleStyleSheet(QString styleSheet);
    void signalShowColorCastRemovalIsActive(bool active);
    void signalShowColorCastRemoval(int percent);
    void signalSetLowerMarkerBrush(EqvMarkerBrush brush);
    void signalSetHigherMarkerBrush(EqvMarkerBrush brush);
    void signalHistoLogModeChanged(bool logMode);
    void signalHistoHeightChanged(double factor);
    void signalHistoTypeChanged(EqvHistoType type);
    void signalShowMidp1SrcRedCyan(int value);
    void signalShowMidp1SrcGreenMagenta(int value);
    void signalShowMidp1SrcBlueYellow(int value);
    void signalShowMidp1DstRedCyan(int value);
    void signalShowMidp1DstGreenMagenta(int value);
    void signalShowMidp1DstBlueYellow(int value);
    void signalShowMidp2SrcRedCyan(int value);
    void signalShowMidp2SrcGreenMagenta(int value);
    void signalShowMidp2SrcBlueYellow(int value);
    void signalShowMidp2DstRedCyan(int value);
    void signalShowMidp2DstGreenMagenta(int value);
    void signalShowMidp2DstBlueYellow(int value);
    void signalShowMidp3SrcRedCyan(int value);
    void signalShowMidp3SrcGreenMagenta(int value);
    void signalShowMidp3SrcBlueYellow(int value);
    void signalShowMidp3DstRedCyan(int value);
    void signalShowMidp3DstGreenMagenta(int value);
    void signalShowMidp3DstBlueYellow(int value);
    void signalShowMidp4SrcRedCyan(int value);
    void signalShowMidp4SrcGreenMagenta(int value);
    void signalShowMidp4SrcBlueYellow(int value);
    void signalShowMidp4DstRedCyan(int value);
    void signalShowMidp4DstGreenMagenta(int value);
    void signalShowMidp4DstBlueYellow(int value);
    void signalSetMidp1Visible(bool visible);
    void signalSetMidp2Visible(bool visible);
    void signalSetMidp3Visible(bool visible);
    void signalSetMidp4Visible(bool visible);
    void signalMidpipSrcDstRange(int minimum, int maximum);
    void signalSetDisplayPrecision(int precision);
    void signalResizeToFixedWidth(int width);
    // A pipette pick is being carried out (true) or has been recorded (false).
    void signalGradManPipChanged(bool active);

public slots:
    void slotAllowUserInteraction(bool allowUserInteraction) override;
    void slotToggleExpert(bool expertLevel) override;
    void slotShowSettings(bool show);
    void slotColorModeChanged(EqvColorMode mode, int bitsPerChannel, bool prescan) override;
    // Requests may come from any thread; they are carried out on the panel's thread.
    void slotPerformAction(QString controlId, SqvFilterActionRequestCPtr request) override;
    void slotClearObjectPtrsLevel0();

    void slotToggleGradRGBCMY();
    void slotToggleGradPlaneModeRed() { toggleGradPlaneMode(1); }
    void slotToggleGradPlaneModeGreen() { toggleGradPlaneMode(2); }
    void slotToggleGradPlaneModeBlue() { toggleGradPlaneMode(4); }
    void slotSetGradPlaneModeAll();
    void slotEar0SEValueEdited(double x) { earEdited(0, x); }
    void slotEar1SEValueEdited(double x) { earEdited(1, x); }
    void slotEar2SEValueEdited(double x) { earEdited(2, x); }
    void slotEar3SEValueEdited(double x) { earEdited(3, x); }
    void slotEar4SEValueEdited(double x) { earEdited(4, x); }
    void slotEar5SEValueEdited(double x) { earEdited(5, x); }
    void slotEar6SEValueEdited(double x) { earEdited(6, x); }
    void slotEar7SEValueEdited(double x) { earEdited(7, x); }
    void slotEar8SEValueEdited(double x) { earEdited(8, x); }
    void slotShowEarValue(int point, double value);
    void slotZeroAllGradation();

    void slotClearObjectPtrsLevel2();
    void slotSetToneModeAll();
    void slotToggleToneModeHigh() { toggleToneMode(1); }
    void slotToggleToneModeMid() { toggleToneMode(2); }
    void slotToggleToneModeShad() { toggleToneMode(4); }
    void slotColorBalanceInstantEdited(float red, float green, float blue);
    void slotCyanRedInstantEdited(int value) { colourSliderEdited(0, value); }
    void slotMagentaGreenInstantEdited(int value) { colourSliderEdited(1, value); }
    void slotYellowBlueInstantEdited(int value) { colourSliderEdited(2, value); }
    void slotCyanRedEdited(int) { emit signalUpdate(); }
    void slotMagentaGreenEdited(int) { emit signalUpdate(); }
    void slotYellowBlueEdited(int) { emit signalUpdate(); }
    void slotZeroAllGlobalCorrection();

    void slotClearObjectPtrsLevel1();
    void slotToggleHistPlaneModeRed() { toggleHistPlaneMode(1); }
    void slotToggleHistPlaneModeGreen() { toggleHistPlaneMode(2); }
    void slotToggleHistPlaneModeBlue() { toggleHistPlaneMode(4); }
    void slotSetHistPlaneModeAll();
    void slotToggleHistRGBCMY();
    void slotToggleHistIsOutHist();
    void slotSetDisplayPrecision(int precision);
    void slotSetHistoHeight(int value);
    void slotSetHistoType(int index);
    void slotToggleHistoLogMode();
    void slotSetMarkerBrushes(bool cmy);
    void slotLimitSliderLowerInstantEdited(float x) { sliderHandleEdited(HistPair::Limits, false, x); }
    void slotLimitSliderHigherInstantEdited(float x) { sliderHandleEdited(HistPair::Limits, true, x); }
    void slotTargetSliderLowerInstantEdited(float x) { sliderHandleEdited(HistPair::Targets, false, x); }
    void slotTargetSliderHigherInstantEdited(float x) { sliderHandleEdited(HistPair::Targets, true, x); }
    void slotRangeSliderLowerInstantEdited(float x) { sliderHandleEdited(HistPair::Ranges, false, x); }
    void slotRangeSliderHigherInstantEdited(float x) { sliderHandleEdited(HistPair::Ranges, true, x); }
    void slotLimitSliderMiddleInstantEdited(float x);
    // The final forms of the handles only ask for a new preview.
    void slotLimitSliderLowerEdited(float) { emit signalUpdate(); }
    void slotLimitSliderMiddleEdited(float) { emit signalUpdate(); }
    void slotLimitSliderHigherEdited(float) { emit signalUpdate(); }
    void slotTargetSliderLowerEdited(float) { emit signalUpdate(); }
    void slotTargetSliderHigherEdited(float) { emit signalUpdate(); }
    void slotRangeSliderLowerEdited(float) { emit signalUpdate(); }
    void slotRangeSliderHigherEdited(float) { emit signalUpdate(); }
    void slotLimitTxtEditLeftEdited(int n) { textEdited(HistPair::Limits, false, n); }
    void slotLimitTxtEditRightEdited(int n) { textEdited(HistPair::Limits, true, n); }
    void slotTargetTxtEditLeftEdited(int n) { textEdited(HistPair::Targets, false, n); }
    void slotTargetTxtEditRightEdited(int n) { textEdited(HistPair::Targets, true, n); }
    void slotRangeTxtEditLeftEdited(int n) { textEdited(HistPair::Ranges, false, n); }
    void slotRangeTxtEditRightEdited(int n) { textEdited(HistPair::Ranges, true, n); }
    void slotSetLimitBlack(int channel, double value) { markerMoved(channel, value, false); }
    void slotSetLimitWhite(int channel, double value) { markerMoved(channel, value, true); }
    // The view's midtone marker of one channel.
    void slotSetMidtone(int channel, double value);
    void slotColorCastRemovalIsActiveChanged(int state);
    void slotColorCastRemovalInstantEdited(int percent);
    void slotColorCastRemovalEdited(int) { emit signalUpdate(); }
    // Holding the colour-cast slider asks the picture for the blend table (action 4); letting
    // go forgets it.
    void slotColorCastRemovalSliderPressed();
    void slotColorCastRemovalSliderReleased();
    void slotZeroAllHistogram();
    // The full-size histogram: a request under a new number, the answer (taken only when it
    // carries the pending number; the panel then owns the parameters), the histogram of the
    // run, and the button's two states.
    void slotEmitRequestParams();
    void slotStartProcessOriginalHistogramData(SqvProcessParameters* parameters, size_t request);
    void slotProcessOriginalHistogram(CqvRenderHistogram* histogram);
    void slotDisableOriginalHistoPBN();
    void slotResetOrigHistoPBN();

    void slotClearObjectPtrsLevel3();
    void slotToggleMidpRGBCMY();
    void slotMidp1Deleted() { deleteMidPoint(0); }
    void slotMidp2Deleted() { deleteMidPoint(1); }
    void slotMidp3Deleted() { deleteMidPoint(2); }
    void slotMidp4Deleted() { deleteMidPoint(3); }
    void slotMidp1SrcRedCyanEdited(int n) { midPointEdited(0, false, 0, n); }
    void slotMidp1SrcGreenMagentaEdited(int n) { midPointEdited(0, false, 1, n); }
    void slotMidp1SrcBlueYellowEdited(int n) { midPointEdited(0, false, 2, n); }
    void slotMidp1DstRedCyanEdited(int n) { midPointEdited(0, true, 0, n); }
    void slotMidp1DstGreenMagentaEdited(int n) { midPointEdited(0, true, 1, n); }
    void slotMidp1DstBlueYellowEdited(int n) { midPointEdited(0, true, 2, n); }
    void slotMidp2SrcRedCyanEdited(int n) { midPointEdited(1, false, 0, n); }
    void slotMidp2SrcGreenMagentaEdited(int n) { midPointEdited(1, false, 1, n); }
    void slotMidp2SrcBlueYellowEdited(int n) { midPointEdited(1, false, 2, n); }
    void slotMidp2DstRedCyanEdited(int n) { midPointEdited(1, true, 0, n); }
    void slotMidp2DstGreenMagentaEdited(int n) { midPointEdited(1, true, 1, n); }
    void slotMidp2DstBlueYellowEdited(int n) { midPointEdited(1, true, 2, n); }
    void slotMidp3SrcRedCyanEdited(int n) { midPointEdited(2, false, 0, n); }
    void slotMidp3SrcGreenMagentaEdited(int n) { midPointEdited(2, false, 1, n); }
    void slotMidp3SrcBlueYellowEdited(int n) { midPointEdited(2, false, 2, n); }
    void slotMidp3DstRedCyanEdited(int n) { midPointEdited(2, true, 0, n); }
    void slotMidp3DstGreenMagentaEdited(int n) { midPointEdited(2, true, 1, n); }
    void slotMidp3DstBlueYellowEdited(int n) { midPointEdited(2, true, 2, n); }
    void slotMidp4SrcRedCyanEdited(int n) { midPointEdited(3, false, 0, n); }
    void slotMidp4SrcGreenMagentaEdited(int n) { midPointEdited(3, false, 1, n); }
    void slotMidp4SrcBlueYellowEdited(int n) { midPointEdited(3, false, 2, n); }
    void slotMidp4DstRedCyanEdited(int n) { midPointEdited(3, true, 0, n); }
    void slotMidp4DstGreenMagentaEdited(int n) { midPointEdited(3, true, 1, n); }
    void slotMidp4DstBlueYellowEdited(int n) { midPointEdited(3, true, 2, n); }

    void slotBrightnessInstantEdited(int value);
    void slotContrastInstantEdited(int value);
    void slotMidtoneInstantEdited(int value);
    void slotHighlightInstantEdited(int value);
    void slotShadowInstantEdited(int value);
    void slotBrightnessEdited(int);
    void slotContrastEdited(int);
    void slotMidtoneEdited(int);
    void slotHighlightEdited(int);
    void slotShadowEdited(int);
    void slotIsLogMidtoneToggled(bool on);
    void slotZeroContrast();
    void slotZeroMidtones();

private:
    bool isGrey() const;
    // A picture slider with its edit: an integer validator over the slider's range, one undo
    // step per gesture; the slider edit and validator are children of `parent`.
    CqvSliderEdit* makePictureSliderEdit(QAbstractSlider* slider, QLineEdit* edit, QObject* parent);
    // The width of an edit that shows `digits` eights without cutting them, frame and margins
    // included.
    static int digitsWidth(const QLineEdit* edit, int digits);
    // Channel k under plane mode m: only channel 0 in grey mode, else m = 0 or bit k of m.
    bool isSelected(int mode, int k) const;
    float meanOfSelectedChannels(int mode, float SqvGradationChannel::*value) const;
    // Moves the selected channels by the same amount so that their mean shows `shown` at
    // scale s; false when the shown value was only an echo.
    bool shiftSelectedChannels(int mode, float SqvGradationChannel::*value, int shown, double scale);
    // A write of the edited values under editFilter and the filter's write lock.
    void writeSettings(const std::function<void(SqvGradationSettings&)>& write);
    void toggleGradPlaneMode(int bit);
    void refreshGradArea();
    void showMidtones();
    void showPictureSliders();
    void applySliderVisibility();
    void applyCurveVisibility();
    void applyHistogramVisibility();
    void earEdited(int edit, double x);
    // Action 5: the automatic values back to neutral, as one undo step.
    bool resetAutomatics(const SqvFilterActionRequest& request);
    // Actions 1 to 3 on the request's picture, as one undo step.
    bool autoAdjust(const SqvFilterActionRequestFromBitmap& request);
    // Action 4: the limits with no and with full colour-cast removal, for the slider to blend.
    void prepareCastBlend(const SqvFilterActionRequestFromBitmap& request);
    // Actions 10 and 21: the region's input or output histograms into the view.
    void histogramAction(const SqvFilterActionRequestFromBitmap& request, bool output);
    // Actions 6, 7 and 9.
    bool pipette(const SqvFilterActionRequestFromPixel& request);
    // The colour-cast box and slider after an automatic adjustment.
    void showCastChanges(const SqvAutoAdjustOutcome& outcome);
    // The picture-settings section (level 4): midtone, contrast and the output histogram.
    QWidget* buildPictureSection();
    void fillHistoTypeCombo(QComboBox* box) const;
    // The mid-point section (level 3).
    QWidget* buildMidPointSection();
    // The pairs' edits and visibility, the values as they leave the curve stage; reports
    // whether a pair is shown.
    bool showMidPoints();
    void updateMidPointButtons();
    void midPointEdited(int pair, bool destination, int channel, int typed);
    void deleteMidPoint(int pair);
    // Tells the preview that no mid-point pair is left to mark (action 8).
    void announceWhenNoMidPointIsLeft();
    QWidget* buildGlobalSection();
    // The expert toggle, presets menu, help and movie buttons of a section besides the curves.
    void attachSideSectionButtons(CqvSignalForwardingWidget* widget, QAbstractButton* expert, QToolButton* save,
        CqvHelpButton* help, CqvMovieButton* movie, int level);
    void toggleToneMode(int bit);
    void updateToneButtons();
    void refreshToneArea();
    // The mean of a channel's global values over the selected tone ranges.
    float toneMean(int channel) const;
    void showGlobals();
    void colourSliderEdited(int channel, int value);
    void takeUndoSnapshot() { slotEditStarted(); }

    // The histogram section's three black/white pairs.
    QWidget* buildHistogramSection();
    void toggleHistPlaneMode(int bit);
    void updateHistChannelButtons();
    void refreshHistArea();
    void refreshHistCMY();
    void updateHistogramArea();
    // A histogram value as the edits show it: CMY percent, else 8 or 16 bit levels.
    int shownHist(float v) const;
    double histScale() const;
    void showPairEdits(HistPair pair, bool left, bool right);
    void showPairSlider(HistPair pair);
    void showPair(HistPair pair) { showPairEdits(pair, true, true); showPairSlider(pair); }
    void sendPairRanges(HistPair pair);
    void showLimitLabels();
    void showLimits();
    void updateGrayScaleStyleSheet();
    // The grey-level count label: its text from the full-size histograms, and its visibility.
    void showGrayScalesText();
    void showGrayScalesLabel();
    void showColorCastRemoval();
    // One rule behind the two gap keepers and the two fits below.
    bool shiftKeepingGap(HistPair pair, bool white, float x);
    bool fitTargetsAndRanges(bool widenRanges);
    bool shiftSelectedValues(float SqvGradationChannel::*value, float x);
    QVector<float> channelVector(float SqvGradationChannel::*value) const;
    // What follows a changed pair: the limits end colour-cast removal, targets and ranges fit.
    void followPairChange(HistPair pair);
    void afterPairChanged(HistPair pair, bool left, bool right);
    void sliderHandleEdited(HistPair pair, bool higher, float x);
    void textEdited(HistPair pair, bool right, int n);
    void markerMoved(int channel, double value, bool white);
    // A manual limit ends the automatic colour-cast removal.
    void endColorCastRemoval();

    std::vector<QPointer<QLineEdit>> mPointEdits;
    bool mSettingsShown = true;
    bool mGradCMYMode = false;
    bool mGradExpert = false;
    int mGradPlaneMode = 7;
    int mHistPlaneMode = 7;
    int mHistogramSourceIndex = -1;
    bool mFullSizeHistogramShown = false;
    float mMidtoneDisplay[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    QPointer<QAbstractButton> mGradRgbCmyButton;
    QPointer<QAbstractButton> mGradColorAllButton;
    QPointer<QAbstractButton> mGradColorRedButton;
    QPointer<QAbstractButton> mGradColorGreenButton;
    QPointer<QAbstractButton> mGradColorBlueButton;
    QPointer<QAbstractButton> mGradExpertButton;
    QPointer<QAbstractButton> mHistIsOutHistButton;
    QPointer<QAbstractButton> mHistRgbCmyButton;
    QPointer<QAbstractButton> mHistColorAllButton;
    QPointer<QAbstractButton> mHistColorRedButton;
    QPointer<QAbstractButton> mHistColorGreenButton;
    QPointer<QAbstractButton> mHistColorBlueButton;
    QPointer<QWidget> mHistoTypeBox;
    QPointer<QWidget> mOriginalHistogramButton;
    QPointer<QLabel> mGrayScalesLabel;
    // The number of the pending full-size histogram request (0: none) and its run.
    size_t mOrigHistoRequest = 0;
    QPointer<CqvProcessOriginalHistogramData> mOrigHistoProcess;
    bool mHistCMYMode = false;
    bool mHistExpert = false;
    int mDisplayPrecision = 0;
    int mHistoType = 2;
    bool mHistoLogMode = false;
    int mToneMode = 7;
    // Each side section's presets menu and handlers, beside the curve section's in the base: a
    // handler holds one help or movie key, so two sections sharing one would both open the
    // section built last.
    struct SideSectionHooks
    {
        CqvParameterSaveMenu* presets = nullptr;
        CqvHelpHandler* help = nullptr;
        CqvMovieHandler* movie = nullptr;
    };
    SideSectionHooks mHistogramHooks;
    SideSectionHooks mGlobalHooks;
    CqvHelpHandler* mPicSetHelpHandler = nullptr;
    CqvMovieHandler* mPicSetMovieHandler = nullptr;
    QPointer<QAbstractButton> mToneHighButton;
    QPointer<QAbstractButton> mToneMidButton;
    QPointer<QAbstractButton> mToneShadButton;
    bool mMidpCMYMode = false;
    QPointer<QAbstractButton> mMidpRgbCmyButton;
    QPointer<QAbstractButton> mMidpRedCyanButton;
    QPointer<QAbstractButton> mMidpGreenMagentaButton;
    QPointer<QAbstractButton> mMidpBlueYellowButton;
    bool mCastBlendPending = false;
    // Lower and upper limits per channel with no colour-cast removal [0] and with full [1].
    int mCastBlendChannels = 0;
    float mCastBlendLower[2][4] = {};
    float mCastBlendUpper[2][4] = {};
};
