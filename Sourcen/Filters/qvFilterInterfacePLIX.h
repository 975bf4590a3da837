#pragma once

#include "Filters/qvFilterInterfacePreview100.h"

class CqvFilterPLIX;

// The grain-and-noise filter's panel: the presets light, medium and strong, in expert mode
// power, threshold and dark limit, and the exact-preview buttons. Edits go straight into the
// filter's current values (through editFilter); the slider edits follow the set-signals.
// GUI thread only.
class CqvFilterInterfacePLIX : public CqvFilterInterfacePreview100
{
    Q_OBJECT

public:
    explicit CqvFilterInterfacePLIX(CqvFilterPLIX* filter);
    ~CqvFilterInterfacePLIX() override;

    void updateFromFilter() override;
    QWidget* getWidget(int containerOnly) override;

signals:
    void signalSetRadius(double value);
    void signalSetThreshold(double value);
    void signalSetPower(double value);
    void signalSetOverSharp(double value);
    void signalSetSharpBright(double value);
    void signalSetSharpDark(double value);
    void signalSetDarkLimit(double value);
    void signalSetSoftShadows(bool on);

public slots:
    void slotSetDefaultValues();
    void slotRadiusChanged(double value);
    void slotThresholdChanged(double value);
    void slotPowerChanged(double value);
    void slotOverSharpChanged(double value);
    void slotSharpBrightChanged(double value);
    void slotSharpDarkChanged(double value);
    void slotDarkLimitChanged(double value);
    void slotSoftShadowsChanged(int state);

private slots:
    void slotSetPreset(int index);

private:
    // Writes value / 100 unless the stored value x 100 equals `value`.
    // The preset's power, threshold and dark limit (none outside 0..2) and "PLIXPreset".
    void applyPreset(int index);
    void storePercent(float stored, double value, void (CqvFilterPLIX::*setter)(float));

    CqvFilterPLIX* mFilter = nullptr;
};
