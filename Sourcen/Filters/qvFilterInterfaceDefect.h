#pragma once

#include <QtCore/QMargins>

#include "Filters/qvFilterInterfacePreview100.h"
#include "Filters/qvPanelFormParts.h"

class CqvIntValidator;
class CqvMarkerTabWidget;
class CqvSignalForwardingWidget;
class CqvSliderEdit;
class QAbstractSlider;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QVBoxLayout;

// What the two defect-removal panels (infrared and dust and scratch) share: their slider-edit
// pairs, the "before" state of a discrete change, the exact-preview wiring, the preview tool
// codes. The widget
// pointers of a panel are guarded pointers, so they are null once the dock destroyed the widget.
class CqvFilterInterfaceDefect : public CqvFilterInterfacePreview100
{
    Q_OBJECT

public:
    // The codes of signalRegisterFilterAction that the defect panels send.
    static constexpr int actionSelectMask = 23;
    static constexpr int actionQlrMarker = 38;
    static constexpr int actionQlrEraser = 39;
    static constexpr int actionToolOff = 40;
    static constexpr int actionIqlrEraser = 43;

protected:
    CqvFilterInterfaceDefect(CqvFilterPreview100* filter, int trackingInterval, int fixupInterval);

    // getWidget's start: the forwarding container, which stays bare (and is returned as is)
    // when `bareOnly` is set.
    CqvSignalForwardingWidget* startDefectWidget(int bareOnly);
    // getWidget's end: the presets menu on the save button, movie, help, expert toggle and the
    // expert widgets hidden.
    QWidget* finishDefectWidget(const SqvPanelButtonBar& bar);
    // What the mask widget shows for the record's mask: its ID, or "<None>".
    static QString shownMask(const QString& maskId);

    // A slider and a line edit of the form as one pair: the validator (a child of `parent`, the
    // top widget) takes the slider's range and `value`, the pair the panel's timer intervals and
    // beep flag, its edit gesture one undo step. `histogramThumb`: a click on the slider tells
    // that the histogram thumbnail is no longer needed.
    CqvSliderEdit* makeDefectPair(QAbstractSlider* slider, QLineEdit* edit, int value, QWidget* parent,
        bool histogramThumb, CqvIntValidator** validator = nullptr);
    // The "before" state of a discrete change; the change ends with slotEditEnded.
    void takeBeforeState() { slotEditStarted(); }
    // The exact-preview row: the option "Auto scan 100%" (`autoText`, translated by the panel),
    // the warning animation and the buttons and texts of the base.
    void wirePreviewRow(const SqvPanelPreviewRow& row, const QString& autoText);
    void registerAction(int code);
    // Hands the panel's whole copy of the record to the filter.
    virtual void handOver() = 0;
    // A value edit of the record: unless `field` holds `stored` already, stores it, hands the
    // record over, shows `shown` through the panel's signal `show` (none when null) and asks for
    // a run.
    template<class Field, class Panel, class Shown>
    void editValue(Field& field, Field stored, void (Panel::*show)(Shown), Shown shown)
    {
        if (field == stored) return;
        field = stored;
        handOver();
        if (show) emit(static_cast<Panel*>(this)->*show)(shown);
        emit signalUpdate();
    }
    int mTrackingInterval;
    int mFixupInterval;
    bool mBeepOnInvalid = true;
};

// The parts of the two defect panels' forms.
namespace NqvDefectForm {
// The top widget named `name` (unless it has a name), sized, with the main box `mainName`
// holding the grid `gridName`; rows 0 to 2 of the grid are the empty preview-mode widget
// (`prefix` + "previewmode_WDG") and the exact-preview rows.
struct SqvFrame
{
    QVBoxLayout* main = nullptr;
    QGridLayout* grid = nullptr;
    SqvPanelPreviewRow preview;
};
SqvFrame begin(QWidget* top, const char* name, int width, int height, const char* prefix, const char* context,
    const char* mainName, const char* gridName, const char* offTip, const char* normalTip);
// A value row of the grid: label, slider of the range and a field 26 pixels wide, the slider
// named `name` + "_SLD", the field `name` + "_LED", the label `labelName` (or `name` +
// "_LBL"); texts in `context`.
SqvPanelSliderRow valueRow(QWidget* top, QGridLayout* grid, int row, const char* context, const char* name,
    const char* labelName, const char* text, const char* tip, int minimum, int maximum);
// Moves `slider` of a grid into a box of its own named `name` with `margins`, the box taking
// the slider's grid cell and column span.
QHBoxLayout* boxSlider(QGridLayout* grid, QWidget* slider, const char* name, const QMargins& margins);
// The placeholder that the preview window fills with the mask-and-layer widget.
QWidget* maskPlaceholder(QWidget* top, const char* name, const char* layoutName, int topMargin);
// The bottom row under the grid, with `margins` around it; the reset button is `prefix` +
// "reset_PBN" with `resetTip`.
SqvPanelButtonBar buttonRow(QWidget* top, QVBoxLayout* main, const char* prefix, const char* context,
    const char* helpKey, const char* movieKey, const char* resetTip, const QMargins& margins);
// A tab of the tool tab widget with its grid; an icon only, or a text without icon.
QWidget* toolTab(CqvMarkerTabWidget* tabs, const char* name, const char* icon, const QString& text);
// Label "Radius" (or `text`), slider and field in a row of a tool tab's grid.
SqvPanelSliderRow toolRow(QWidget* tab, QGridLayout* grid, int row, const char* prefix, const QString& text,
    const QString& tip, int minimum, int maximum, int editColumn);
} // namespace NqvDefectForm
