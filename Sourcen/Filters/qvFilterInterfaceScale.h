#pragma once

#include "Control/qvFilterInterfaceBase.h"

class CqvFilterScale;

// The scaling panel: the interpolation kernel and the anti-aliasing switch in a section that
// opens and closes. It works without a filter too (controls disabled, the defaults shown).
// Its signals and slots keep this order: signals 0 to 5, slots 6 to 9 of its own methods.
class CqvFilterInterfaceScale : public CqvFilterInterfaceBase
{
    Q_OBJECT

public:
    explicit CqvFilterInterfaceScale(CqvFilterScale* filter);
    ~CqvFilterInterfaceScale() override;

    // Any dialog number but 0 gives the bare container.
    QWidget* getWidget(int dialogNumber) override;
    bool isShowingSettings() const { return mShowSettings; }

signals:
    void signalShowSettings();
    void signalHideSettings();
    void signalSetInterpolationAlgorithm(int id);
    void signalSetNyquistCorrectness(bool on);
    // Declared for the panel's users; the panel itself neither emits nor connects it.
    void signalUpdateShowScale(QString text);
    void signalEnableControls(bool enabled);

public slots:
    void slotShowSettings(bool show);
    // Qt's check-box state: 2 (checked) switches anti-aliasing on, anything else off.
    void slotNyquistBoxChanged(int state);
    // The list index is the interpolation id.
    void slotInterpolationAlgorithmChanged(int index);
    // Lanczos 3 with anti-aliasing, through the widgets.
    void slotSetDefaultValues();

private:
    CqvFilterScale* mScaleFilter = nullptr;
    bool mShowSettings = true;
};
