#pragma once

#include <QtCore/QString>

class CqvSlider;
class CqvUndoLineEdit;
class QGridLayout;
class QLabel;
class QWidget;

// Widgets that the filter panels' forms share. Texts of a panel's own come translated by the
// caller; the parts' own texts are translated in the context "CqvPanelFormParts".

// The bar "generic_expert_settings_WDG" over the expert rows: two lines of the repeated
// "expert_LR.svg", the end pictures "expert_L.svg" and "expert_R.svg" and the text "Expert
// Settings" (the same in every panel).
QWidget* makeExpertSeparator(QWidget* form);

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

class Cqv100PercentOptionButton;
class CqvAnimatedLabel;
class CqvToolButton;
class QAbstractButton;

// The exact-preview rows of a panel at grid rows `row` and `row` + 1 over three columns: a
// fixed 33-pixel indent, a stretch, `prefix` + "off100_TBN", "preview100_TBN" and
// "preview100FullArea_TBN" (at least 42 x 27, at most 27 high, icons 32 x 25 and 25 x 25 for
// the last), a stretch and "preview100_options_PBN" (33 x 18, icon 18 x 14); then, between two
// stretches, `prefix` + "warning_LBL" and the centred "cur_previewmode_LBL" ("Quick").
struct SqvPanelPreviewRow
{
    CqvToolButton* off = nullptr;
    CqvToolButton* normal = nullptr;
    CqvToolButton* fullArea = nullptr;
    Cqv100PercentOptionButton* options = nullptr;
    CqvAnimatedLabel* warning = nullptr;
    QLabel* modeLabel = nullptr;
};
SqvPanelPreviewRow addPanelPreviewRow(QWidget* form, QGridLayout* grid, int row, const QString& prefix,
    const QString& offTip, const QString& normalTip);

// The button bar at grid row `row` over three columns, named `prefix` + "default_LYH": save
// (`prefix` + "save_TBN", instant menu), a spacer, help ("help_PBN", `helpKey`), expert
// ("exp_PBN", checkable), movie ("movie_MBN", `movieKey`) and reset ("default_PBN"), each at
// most `size` square with 22 x 22 icons.
struct SqvPanelButtonBar
{
    CqvToolButton* save = nullptr;
    QAbstractButton* expert = nullptr;
    QAbstractButton* reset = nullptr;
};
SqvPanelButtonBar addPanelButtonBar(QWidget* form, QGridLayout* grid, int row, const QString& prefix,
    const char* context, const QString& helpKey, const QString& movieKey, int size, const char* resetTip);
