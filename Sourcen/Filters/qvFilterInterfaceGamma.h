#pragma once

#include "Control/qvFilterInterfaceBase.h"

class CqvFilterGamma;

// The gamma filter's panel without a widget of its own: views connect to its signals and
// slots to show and change the two gammas and the bitmap-gamma switch.
class CqvFilterInterfaceGamma : public CqvFilterInterfaceBase
{
    Q_OBJECT

public:
    explicit CqvFilterInterfaceGamma(CqvFilterGamma* filter);
    ~CqvFilterInterfaceGamma() override;

    void updateFromFilter() override;
    bool isShowingSettings() const { return mShowSettings; }

signals:
    void signalShowSettings();
    void signalHideSettings();
    void signalSetGammaIn(double gamma);
    void signalSetGammaOut(double gamma);
    void signalUseInBmpGamma(bool use);
    // The gamma of the bitmap of the current run, "%.2f".
    void signalInBmpGammaToGUI(QString gamma);

    // No object connects to the slots: views reach them by name through the meta-object system.
private slots:
    void slotSetDefaultValues();
    void slotShowSettings(bool show);
    void slotChooseBmpGamma(bool use);
    void slotGammaInChanged(double gamma);
    void slotGammaOutChanged(double gamma);

private:
    CqvFilterGamma* gammaFilter() const;

    bool mShowSettings = false;
};
