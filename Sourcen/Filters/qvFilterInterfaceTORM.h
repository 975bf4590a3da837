#pragma once

#include "Control/qvFilterInterfaceBase.h"

#include <QtCore/QtGlobal>

class CqvFilterTORM;

// The automatic contrast filter's panel: Strength and Shadow Width, in expert mode Saturation
// and Radius Level, and the presets, help, expert, movie and reset buttons. Every change goes
// straight into the filter's current values (through editFilter). The slider edits of every
// widget built follow the set-signals; the panel keeps no widget pointers. GUI thread only.
class CqvFilterInterfaceTORM : public CqvFilterInterfaceBase
{
    Q_OBJECT

public:
    explicit CqvFilterInterfaceTORM(CqvFilterTORM* filter);
    ~CqvFilterInterfaceTORM() override;

    QWidget* getWidget(int containerOnly) override;
    void updateFromFilter() override;

    // value + 0.5 truncated into 0..255; outside that range it logs "Bad cast" (`slot` names
    // the caller) and clamps.
    static quint8 toByte(double value, const char* slot);

signals:
    void signalShowSettings();
    void signalHideSettings();
    void signalEnableControls(bool enable);
    void signalSetMatrixSize(double value);
    void signalSetStrength(double value);
    void signalSetShadowWidth(double value);
    void signalSetSaturation(double value);

public slots:
    void slotSetDefaultValues();
    void slotMatrixSizeChanged(double value);
    void slotStrengthChanged(double value);
    void slotShadowWidthChanged(double value);
    void slotSaturationChanged(double value);

private:
    CqvFilterTORM* tormFilter() const { return mFilter; }
    // Stores the byte when it differs from `current`, then shows it, marks the filter changed
    // and asks for an update.
    void store(quint8 current, quint8 value, void (CqvFilterTORM::*setter)(quint8),
        void (CqvFilterInterfaceTORM::*show)(double));

    CqvFilterTORM* mFilter = nullptr;
};
