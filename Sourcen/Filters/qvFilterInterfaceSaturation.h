#pragma once

#include "Control/qvFilterInterfaceBase.h"

class CqvFilterSaturation;

// The saturation filter's panel: the factor (0 grey, 1 unchanged, 4 strongest) and the adaptive
// flag as Qt properties, and the factor also on the integer legacy scale of the slider
// (factor x 50 - 50). Every change goes through editFilter, marks the filter changed and emits
// signalUpdate; the adaptive switch and the reset are one undo step each. GUI thread only.
class CqvFilterInterfaceSaturation : public CqvFilterInterfaceBase
{
    Q_OBJECT
    Q_PROPERTY(float saturation READ saturation WRITE setSaturation RESET resetSaturation NOTIFY saturationChanged)
    Q_PROPERTY(bool adaptive READ adaptive WRITE setAdaptive RESET resetAdaptive NOTIFY adaptiveChanged)
    Q_PROPERTY(int legacySaturation READ legacySaturation WRITE setLegacySaturation RESET resetLegacySaturation
            NOTIFY legacySaturationChanged STORED false)

public:
    explicit CqvFilterInterfaceSaturation(CqvFilterSaturation* filter);
    ~CqvFilterInterfaceSaturation() override;

    void updateFromFilter() override;
    // A CqvFilterWidgetSaturation; any number but 0 leaves its movie button unconnected.
    QWidget* getWidget(int bare) override;

    float saturation() const;
    bool adaptive() const;
    int legacySaturation() const;
    // The legacy value of a factor: the product with 50 is rounded to four decimals before it
    // is truncated, so every legacy value written reads back unchanged.
    static int legacyOf(float factor);
    // The reset button: factor 1 and adaptive on, as one undo step.
    void resetToDefaultValues();

signals:
    void saturationChanged(float saturation);
    void adaptiveChanged(bool adaptive);
    void legacySaturationChanged(int legacySaturation);
    void signalEditStarted();
    void signalEditEnded();
    void signalPicSetActive(bool active);

public slots:
    void setSaturation(float saturation);
    void setAdaptive(bool adapt);
    void resetSaturation();
    void resetAdaptive();
    void setLegacySaturation(int ls);

private:
    CqvFilterSaturation* saturationFilter() const;
    void resetLegacySaturation() { resetSaturation(); }
    // Stores a clamped factor; false when it equals the stored one.
    bool storeSaturation(float saturation);
    bool storeAdaptive(bool adapt);
};
