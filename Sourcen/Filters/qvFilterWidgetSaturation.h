#pragma once

#include "Control/qvFilterWidget.h"

class CqvFilterInterfaceSaturation;
class CqvSliderEdit;

// The saturation panel's form: a label, the adaptive/classic toggle, the legacy saturation
// slider (-50 ... 150, 0 = unchanged) with its edit, and the movie and reset buttons. With a
// panel the widget edits it directly; without one it only reports through its signals.
class CqvFilterWidgetSaturation : public CqvFilterWidget
{
    Q_OBJECT
    Q_PROPERTY(int legacySaturation READ legacySaturation WRITE setLegacySaturation NOTIFY legacySaturationChanged)

public:
    explicit CqvFilterWidgetSaturation(CqvFilterInterfaceSaturation* panel, QWidget* parent = nullptr);
    ~CqvFilterWidgetSaturation() override;

    // The slider edit's value, truncated toward zero.
    int legacySaturation() const;

signals:
    void legacySaturationChanged(int sat);
    void legacySaturationResetRequested();

public slots:
    void setLegacySaturation(int sat);

private:
    CqvSliderEdit* mSliderEdit = nullptr;
};
