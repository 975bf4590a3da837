#pragma once

#include <QtCore/QString>

class CqvSlider;
class CqvUndoLineEdit;
class QGridLayout;
class QLabel;
class QWidget;

// Widgets that the filter panels' forms share. Texts come translated by the caller.

// The bar "generic_expert_settings_WDG" over the expert rows: two lines of the repeated
// "expert_LR.svg", the end pictures "expert_L.svg" and "expert_R.svg" and the text "Expert
// Settings" (translated in `context`).
QWidget* makeExpertSeparator(QWidget* form, const char* context);

// One row of a label, a horizontal slider and a line edit in the columns 0, 1 and 2 of the
// grid, named `name` + "_LBL", "_SLD" and "_LED"; `tip` on label and slider, `editTip` on the
// edit. The slider has the range 0 to `maximum` and ticks every `ticks` (none for 0).
struct SqvPanelSliderRow
{
    QLabel* label = nullptr;
    CqvSlider* slider = nullptr;
    CqvUndoLineEdit* edit = nullptr;
};
SqvPanelSliderRow addPanelSliderRow(QWidget* form, QGridLayout* grid, int row, const QString& name,
    const QString& text, const QString& tip, const QString& editTip, int maximum, int ticks);
