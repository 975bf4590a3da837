#pragma once

#include "Filters/qvFilterInterfacePreview100.h"

#include <array>

class CqvFilterUSM;
class CqvSignalForwardingWidget;
class CqvSliderEdit;
class QCheckBox;
class QComboBox;

// The sharpening filter's panel: a menu of automatic strengths, power, radius and threshold,
// the expert limits and weights, and the exact-preview buttons. Edits go straight into the
// filter's current values (through editFilter); a hand edit switches the menu to "Custom",
// and the values of "Custom" are remembered while another level is chosen. GUI thread only.
class CqvFilterInterfaceUSM : public CqvFilterInterfacePreview100
{
    Q_OBJECT

public:
    // The preset level whose values the user sets by hand.
    static constexpr int customLevel = 5;
    enum EqvControl { Power, Radius, Threshold, OverSharp, SharpBright, SharpDark, DarkLimit, ControlCount };

    explicit CqvFilterInterfaceUSM(CqvFilterUSM* filter);
    ~CqvFilterInterfaceUSM() override;

    QWidget* getWidget(int bare) override;
    void updateFromFilter() override;

    // The threshold that control value x gives: x / 200 below 84, x^(x/100) / 100 above.
    static float thresholdOfControl(double x);
    // The control value (0 to 100, whole) whose mapping comes nearest the threshold.
    static int controlOfThreshold(float threshold);

    // The pair of a control of the current widget; null without one.
    CqvSliderEdit* control(EqvControl which) const { return mControls[which]; }

private slots:
    void slotPresetsChanged(int index);
    void slotClearObjectPtrLevel0();
    void slotSetDefaultValues();
    void slotRadiusChanged(double value);
    void slotThresholdChanged(double value);
    void slotPowerChanged(double value);
    void slotOverSharpChanged(double value);
    void slotSharpBrightChanged(double value);
    void slotSharpDarkChanged(double value);
    void slotDarkLimitChanged(double value);
    void slotSoftShadowsChanged(int state);

private:
    struct SqvRemembered
    {
        double radius = 0.0; // 0: nothing remembered
        int threshold = 0;   // the threshold control's value
        int power = 0;
        int overSharp = 0;
        int sharpBright = 0;
        int sharpDark = 0;
        bool softShadows = false;
        int darkLimit = 0;
    };

    CqvFilterUSM* usmFilter() const { return mFilter; }
    void applyPresetToPanel();
    void updateWidgetsFromFilter();
    void switchToCustom();
    void showControl(EqvControl which, double value);
    // Stores a value of the filter's unit when it differs: setter, "Custom", changed, update.
    void storeIfDiffers(float current, float value, void (CqvFilterUSM::*setter)(float));
    void setRadiusIfDiffers(double value);

    CqvFilterUSM* mFilter = nullptr;
    CqvSignalForwardingWidget* mWidget = nullptr;
    QComboBox* mPresets = nullptr;
    QCheckBox* mSoftShadows = nullptr;
    std::array<CqvSliderEdit*, ControlCount> mControls {};
    SqvRemembered mRemembered;
};
