/*
 * Builds the widget tree of the frame editor's panel and keeps a pointer to each control that the
 * controller has to reach later. Small helpers create a control, name it and translate its texts,
 * and `setupUi` places the results row by row in one grid of five columns. Controls of different
 * panel modes lie side by side or even in the same cells, so the panel depends on its user hiding
 * what a mode does not need. Nothing is connected here and no box gets items: both come after
 * `setupUi` has returned, since the pointers are set only then.
 */
#include "Dialog/qvFrameEditorUIForm.h"

#include "Dialog/qvLockEdit.h"
#include "Filters/qvShiftResetButton.h"
#include "Widgets/qvComboBox.h"
#include "Widgets/qvFloatEdit.h"
#include "Widgets/qvHelpButton.h"
#include "Widgets/qvLineEdit.h"
#include "Widgets/qvMovieButton.h"
#include "Widgets/qvResolutionSld.h"

#include <algorithm>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {
// The form's texts are translated in its own context, "FrameEditWidget": the helpers below take
// them marked QT_TRANSLATE_NOOP("FrameEditWidget", ...), where lupdate finds them.
QString formText(const char* text)
{
    // The lookup happens once, when the control is built, so a translator has to be installed
    // before `setupUi` runs. A text without a translation comes back unchanged.
    return QCoreApplication::translate("FrameEditWidget", text);
}

// A control of the form, named "frame_edit_" + `name` unless the name is already complete.
template <typename T>
T* make(QWidget* form, const char* name, const char* toolTip = nullptr)
{
    // The form as parent owns the control and deletes it with itself, so the pointers kept in the
    // struct must not be used after the form is gone. `T` needs a constructor that takes just the
    // parent.
    auto* widget = new T(form);
    const QString objectName = QString::fromLatin1(name);
    // "name_LBL" becomes "frame_edit_name_LBL", while "generic_expert_settings_WDG" stays as it
    // is. Style sheets and `findChild` match on the finished name, so a renamed control can lose
    // its style without any error.
    widget->setObjectName(objectName.startsWith(QLatin1String("generic_")) ? objectName
                                                                          : QStringLiteral("frame_edit_") + objectName);
    // A null tool tip has to be skipped before the translation, and the control then simply has
    // none.
    if (toolTip) widget->setToolTip(formText(toolTip));
    return widget;
}

// `text` and `toolTip` must be literals marked for translation, because both go through
// `formText`. Texts that are not to be translated belong in `placeholder`.
QLabel* label(QWidget* form, const char* name, const char* text, const char* toolTip = nullptr)
{
    auto* widget = make<QLabel>(form, name, toolTip);
    widget->setText(formText(text));
    return widget;
}

// A label whose text the panel sets; `text` only sizes the form until then.
QLabel* placeholder(QWidget* form, const char* name, const char* text, const char* toolTip = nullptr)
{
    auto* widget = make<QLabel>(form, name, toolTip);
    // Set without a translation lookup, since these texts ("100 MB", "100%") are not marked and
    // have no entry in the form's context.
    widget->setText(QLatin1String(text));
    return widget;
}

// `file` is the bare file name below the resource prefix. A misspelt name raises no error; the
// button merely shows no picture.
QIcon buttonIcon(const char* file)
{
    return QIcon(QStringLiteral(":/QV8_items/Buttons/") + QLatin1String(file));
}

// A narrow box of the form: the form's width while its longest item fits in it, else as wide as
// that item needs in the font and style sheet the box is shown with ("TIFF", "pixel" are cut in
// the form's 44 and 50 pixels under the program's style sheet).
void fitNarrowComboBox(QComboBox* box, int formWidth)
{
    // This is the lower bound: with a form width of 44, a box whose items need 38 pixels is 44
    // wide, and one whose items need 61 is 61 wide.
    box->setMinimumWidth(formWidth);
    // The boxes are still empty when this runs. With this policy the size hint follows the
    // contents, so the width adapts when the items are filled in later.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Fixed makes the layout use exactly the hint, so the box neither grows into spare room nor
    // shrinks below its longest item. The vertical policy is handed back unchanged.
    box->setSizePolicy(QSizePolicy::Fixed, box->sizePolicy().verticalPolicy());
}

// An `iconSide` of 0 leaves the icon at the style's default size. Otherwise the difference is the
// margin: side 26 with icon 20 leaves 3 pixels on each side.
void squareButton(QAbstractButton* button, int side, int iconSide)
{
    button->setFixedSize(side, side);
    if (iconSide > 0) button->setIconSize(QSize(iconSide, iconSide));
}

// `toolTip` may be null. The width is fixed, so these fields keep their size when the panel is
// widened.
CqvFloatEdit* floatEdit(QWidget* form, const char* name, const char* toolTip, int width)
{
    auto* edit = make<CqvFloatEdit>(form, name, toolTip);
    edit->setFixedWidth(width);
    return edit;
}

// Lays out line, ornament, text, ornament, line from left to right. The inner labels are created
// by hand instead of by `make`, so they belong to the heading and keep their short names without
// the prefix.
QWidget* expertHeading(QWidget* form)
{
    auto* heading = make<QWidget>(form, "generic_expert_settings_WDG");
    auto* row = new QHBoxLayout(heading);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    auto line = [heading](const char* name) {
        auto* l = new QLabel(heading);
        l->setObjectName(QLatin1String(name));
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // Both lines get the same stretch and the other pieces none, so the lines share the spare
        // width and the text stays in the middle.
        policy.setHorizontalStretch(1);
        l->setSizePolicy(policy);
        // The picture is a repeated background rather than a pixmap, so the line fills whatever
        // width the layout gives it.
        l->setStyleSheet(QStringLiteral("background-image: url(:/QV8_items/Buttons/expert_LR.svg);\n"
                                        "background-repeat: repeat-x;\nbackground-position: left;\n"));
        return l;
    };
    auto piece = [heading](const char* name, const char* file) {
        auto* l = new QLabel(heading);
        l->setObjectName(QLatin1String(name));
        l->setPixmap(QIcon(QStringLiteral(":/QV8_items/Buttons/") + QLatin1String(file)).pixmap(QSize(16, 16)));
        return l;
    };
    // Both arguments are literals in a direct `translate` call, which lupdate finds by itself, so
    // no marker is needed here.
    auto* text = new QLabel(QCoreApplication::translate("FrameEditWidget", "Expert Settings"), heading);
    text->setObjectName(QStringLiteral("text"));
    text->setMargin(4);
    row->addWidget(line("line_L"));
    row->addWidget(piece("ldetail", "expert_L.svg"));
    row->addWidget(text);
    row->addWidget(piece("rdetail", "expert_R.svg"));
    row->addWidget(line("line_R"));
    return heading;
}
} // namespace

// Expects a fresh form without a layout. The order of creation matters as well as the grid
// position: Qt derives the default tab order from it, and of two controls in the same cells the
// later one lies on top.
void Ui_FrameEditWidget::setupUi(QWidget* form)
{
    // A name given by the caller is kept, so style rules that refer to it go on working.
    if (form->objectName().isEmpty()) form->setObjectName(QStringLiteral("FrameEditWidget"));
    form->setWindowTitle(QCoreApplication::translate("FrameEditWidget", "Form"));
    form->resize(402, 602);
    // Passing the form installs the grid as its layout. A widget can hold only one, so a second
    // call on the same form would not get a working grid.
    frameedit_LYG = new QGridLayout(form);
    frameedit_LYG->setObjectName(QStringLiteral("frameedit_LYG"));
    frameedit_LYG->setHorizontalSpacing(3);
    frameedit_LYG->setContentsMargins(3, 3, 3, 3);
    QGridLayout* grid = frameedit_LYG;

    // row 0: name and image format
    name_LBL = label(form, "name_LBL",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Name"), QT_TRANSLATE_NOOP("FrameEditWidget", "Set file name"));
    name_LED = make<CqvLineEdit>(form, "name_LED", QT_TRANSLATE_NOOP("FrameEditWidget", "Set file name"));
    name_LED->setMaxLength(201);
    format_CBB = make<CqvComboBox>(form, "format_CBB", QT_TRANSLATE_NOOP("FrameEditWidget", "Select a file format"));
    fitNarrowComboBox(format_CBB, 44);
    format_options_PBN = make<QPushButton>(form, "format_options_PBN",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Setup format options"));
    format_options_PBN->setText(QCoreApplication::translate("FrameEditWidget", "Opt."));
    format_options_PBN->setMaximumWidth(44);
    grid->addWidget(name_LBL, 0, 0);
    grid->addWidget(name_LED, 0, 1, 1, 2);
    grid->addWidget(format_CBB, 0, 3);
    grid->addWidget(format_options_PBN, 0, 4);

    // row 1: folder
    path_LBL = label(form, "path_LBL",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Path"), QT_TRANSLATE_NOOP("FrameEditWidget", "Set directory path"));
    path_LED = make<CqvLineEdit>(form, "path_LED", QT_TRANSLATE_NOOP("FrameEditWidget", "Set directory path"));
    path_PBN = make<QPushButton>(form, "path_PBN",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Select a directory to save your scans"));
    path_PBN->setIcon(buttonIcon("browse.svg"));
    squareButton(path_PBN, 26, 20);
    iptc_PBN = make<QPushButton>(form, "iptc_PBN", QT_TRANSLATE_NOOP("FrameEditWidget", "Edit IPTC info"));
    iptc_PBN->setText(QCoreApplication::translate("FrameEditWidget", "IPTC"));
    iptc_PBN->setFixedWidth(44);
    grid->addWidget(path_LBL, 1, 0);
    grid->addWidget(path_LED, 1, 1, 1, 2);
    grid->addWidget(path_PBN, 1, 3);
    grid->addWidget(iptc_PBN, 1, 4);

    // rows 2 to 5: the output formats
    outformats_LBL = label(form, "outformats_LBL",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Format"),
        QT_TRANSLATE_NOOP("FrameEditWidget", "Select an output format"));
    outformats_print_CBB = make<CqvComboBox>(form, "outformats_print_CBB",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Select an output format"));
    portrait_PBN = make<QPushButton>(form, "portrait_PBN",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Select portrait format"));
    landscape_PBN = make<QPushButton>(form, "landscape_PBN",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Select landscape format"));
    portrait_PBN->setIcon(buttonIcon("format_portrait.svg"));
    landscape_PBN->setIcon(buttonIcon("format_landscape.svg"));
    for (QPushButton* b : {portrait_PBN, landscape_PBN}) {
        b->setFlat(true);
        b->setCheckable(true);
        // Auto-exclusive buttons with the same parent form one group, so checking one orientation
        // releases the other. Any further auto-exclusive button created on the form would join
        // this group. Neither button is checked at the start.
        b->setAutoExclusive(true);
        squareButton(b, 26, 22);
    }
    // Created without a parent; `addLayout` below hands it to the grid, which then owns it. The
    // same holds for the other nested layouts.
    auto* orientation = new QHBoxLayout;
    orientation->setSpacing(0);
    orientation->addWidget(portrait_PBN);
    orientation->addWidget(landscape_PBN);
    grid->addWidget(outformats_LBL, 2, 0);
    grid->addWidget(outformats_print_CBB, 2, 1, 1, 2);
    // Spans columns 3 and 4. The left alignment keeps the two buttons together at their own size
    // instead of spreading them over both columns.
    grid->addLayout(orientation, 2, 3, 1, 2, Qt::AlignLeft);

    // The label starts without a text, here and in the next row, so it stays blank until one is
    // set.
    outformats2_LBL = make<QLabel>(form, "outformats2_LBL");
    outformats_presentation_CBB = make<CqvComboBox>(form, "outformats_presentation_CBB",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Select an output format"));
    grid->addWidget(outformats2_LBL, 3, 0);
    grid->addWidget(outformats_presentation_CBB, 3, 1, 1, 2);
    outformats3_LBL = make<QLabel>(form, "outformats3_LBL");
    outformats_web_CBB = make<CqvComboBox>(form, "outformats_web_CBB",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Select an output format"));
    grid->addWidget(outformats3_LBL, 4, 0);
    grid->addWidget(outformats_web_CBB, 4, 1, 1, 2);
    Ostrel_formats_LBL = label(form, "Ostrel_formats_LBL", QT_TRANSLATE_NOOP("FrameEditWidget", "Input"));
    Ostrel_formats_LBL->setMinimumHeight(28);
    Ostrel_formats_CBX = make<QComboBox>(form, "Ostrel_formats_CBX");
    Ostrel_formats_CBX->setFixedWidth(158);
    grid->addWidget(Ostrel_formats_LBL, 5, 0);
    grid->addWidget(Ostrel_formats_CBX, 5, 1, 1, 2);

    // row 6: resolution preset, field and unit
    preset_LBL = label(form, "preset_LBL",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Preset"),
        QT_TRANSLATE_NOOP("FrameEditWidget", "Select a resolution preset"));
    res_CBB = make<CqvComboBox>(form, "res_CBB", QT_TRANSLATE_NOOP("FrameEditWidget", "Select a resolution preset"));
    // The size policy set below ignores the length of the items, so a long preset name does not
    // widen the panel. This minimum is what keeps the box usable, and it matches the 158 pixels of
    // the other controls in these columns.
    res_CBB->setMinimumWidth(158);
    // Qt 5.15 deprecates this policy without a successor of the same height: the one with the
    // icon reserves an icon's height that these items do not have, and the box would grow by
    // two pixels under small fonts.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    res_CBB->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLength);
    QT_WARNING_POP
    res_LED = floatEdit(form, "res_LED", QT_TRANSLATE_NOOP("FrameEditWidget", "Set resolution"), 48);
    // Five characters are just enough for a resolution such as 10600.
    res_LED->setMaxLength(5);
    unitres_CBB = make<CqvComboBox>(form, "unitres_CBB",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Select resolution unit"));
    fitNarrowComboBox(unitres_CBB, 50);
    grid->addWidget(preset_LBL, 6, 0);
    grid->addWidget(res_CBB, 6, 1, 1, 2);
    grid->addWidget(res_LED, 6, 3);
    grid->addWidget(unitres_CBB, 6, 4);

    // rows 8 and 9: the Ostrel zoom
    Ostrel_zoom_LBL = label(form, "Ostrel_zoom_LBL", QT_TRANSLATE_NOOP("FrameEditWidget", "Zoom"));
    Ostrel_zoom_LBL->setMinimumHeight(24);
    Ostrel_zoom_SLD = make<CqvSlider>(form, "Ostrel_zoom_SLD");
    Ostrel_zoom_SLD->setOrientation(Qt::Horizontal);
    // Five whole steps, -2, -1, 0, 1 and 2, lying evenly around zero.
    Ostrel_zoom_SLD->setRange(-2, 2);
    Ostrel_zoom_SLD->setMaximumWidth(158);
    Ostrel_zoomX_LED = floatEdit(form, "Ostrel_zoomX_LED", nullptr, 48);
    // Disabled, as is the Y field below, so the zoom fields can display a value but the user
    // cannot type into them.
    Ostrel_zoomX_LED->setEnabled(false);
    Ostrel_zoom_CBB = make<CqvComboBox>(form, "Ostrel_zoom_CBB");
    fitNarrowComboBox(Ostrel_zoom_CBB, 50);
    Ostrel_zoompercent_LBL = placeholder(form, "Ostrel_zoompercent_LBL", "100%");
    Ostrel_zoompercent_LBL->setMinimumHeight(24);
    Ostrel_zoomY_LED = floatEdit(form, "Ostrel_zoomY_LED", nullptr, 48);
    Ostrel_zoomY_LED->setEnabled(false);
    // Row 7 is left out on purpose of the numbering only: nothing is placed there, and an empty
    // grid row takes up no height.
    grid->addWidget(Ostrel_zoom_LBL, 8, 0);
    grid->addWidget(Ostrel_zoom_SLD, 8, 1, 1, 2);
    grid->addWidget(Ostrel_zoomX_LED, 8, 3);
    // Spans rows 8 and 9, so one box stands beside both the X and the Y field.
    grid->addWidget(Ostrel_zoom_CBB, 8, 4, 2, 1);
    grid->addWidget(Ostrel_zoompercent_LBL, 9, 0);
    grid->addWidget(Ostrel_zoomY_LED, 9, 3);

    // row 10: scan resolution and file size
    res_LBL = label(form, "res_LBL", QT_TRANSLATE_NOOP("FrameEditWidget", "Res."));
    res_SLD = make<CqvResolutionSld>(form, "res_SLD", QT_TRANSLATE_NOOP("FrameEditWidget", "Set resolution"));
    res_SLD->setOrientation(Qt::Horizontal);
    res_out_SLD = make<CqvResolutionSld>(form, "res_out_SLD",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Set output resolution"));
    res_out_SLD->setOrientation(Qt::Horizontal);
    lockSize_CBX = make<CqvLockEdit>(form, "lockSize_CBX",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Lock output size"));
    // The lock starts closed. As nothing is connected yet, this sets the state without reporting
    // an edit.
    lockSize_CBX->setChecked(true);
    // The sizes are the form's, widened where the system font needs more for the longest texts
    // ("10600dpi", "999.9 MB"), which would otherwise be cut or run into each other.
    inres_LBL = placeholder(
        form, "inres_LBL", "10600dpi", QT_TRANSLATE_NOOP("FrameEditWidget", "Scanning resolution"));
    // If the text needs 46 pixels, 46 + 4 = 50 is below the form's 53 and 53 is used; if it needs
    // 60, the label becomes 64 wide. The measurement uses the label's present font, so a font set
    // later does not change the width.
    const int resolutionWidth = std::max(53, inres_LBL->fontMetrics().horizontalAdvance(QStringLiteral("10600ppi")) + 4);
    inres_LBL->setFixedWidth(resolutionWidth);
    outres_LBL = placeholder(
        form, "outres_LBL", "10600dpi", QT_TRANSLATE_NOOP("FrameEditWidget", "Output scanning resolution"));
    outres_LBL->setFixedWidth(resolutionWidth);
    mbyte_LBL = placeholder(form, "mbyte_LBL", "100 MB", QT_TRANSLATE_NOOP("FrameEditWidget", "File size"));
    const int sizeWidth = mbyte_LBL->fontMetrics().horizontalAdvance(QStringLiteral("999.9 MB")) + 4;
    // Minimum and maximum use the same measured width, so the minimum cannot exceed the maximum. A
    // need of 44 gives a range of 48 to 50, a need of 64 fixes the label at 64. The height is
    // always 24.
    mbyte_LBL->setMinimumSize(std::max(48, sizeWidth), 24);
    mbyte_LBL->setMaximumSize(std::max(50, sizeWidth), 24);
    mbyte_LBL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(res_LBL, 10, 0);
    grid->addWidget(res_SLD, 10, 1, 1, 2);
    // Both sliders and the lock occupy the same cells of row 10. Shown together they would cover
    // each other, so their visibility has to be switched along with the mode.
    grid->addWidget(res_out_SLD, 10, 1, 1, 2);
    grid->addWidget(lockSize_CBX, 10, 1, 1, 2);
    grid->addWidget(inres_LBL, 10, 3);
    // Shares its cell with `inres_LBL`. Both have the same fixed width, so exchanging one for the
    // other does not move the columns.
    grid->addWidget(outres_LBL, 10, 3);
    grid->addWidget(mbyte_LBL, 10, 4);

    // rows 11 to 13
    showinwebbrowser_PBN = make<QPushButton>(form, "showinwebbrowser_PBN",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Opens an example in your web browser"));
    // The spaces at both ends belong to the source text and thus to the translation key; trimming
    // them would lose the existing translations.
    showinwebbrowser_PBN->setText(QCoreApplication::translate("FrameEditWidget", "  Show example in web browser  "));
    grid->addWidget(showinwebbrowser_PBN, 11, 1, 1, 3);
    keepaspectratioprint_CBX = make<QCheckBox>(form, "keepaspectratioprint_CBX");
    keepaspectratioprint_CBX->setText(
        QCoreApplication::translate("FrameEditWidget", "Fix scan frame to selected output format"));
    grid->addWidget(keepaspectratioprint_CBX, 12, 1, 1, 4);
    keepaspectratiopres_CBX = make<QCheckBox>(form, "keepaspectratiopres_CBX");
    // Same text as the check box above, so one translation serves both. They are separate controls
    // because the print and the presentation format each keep their own setting.
    keepaspectratiopres_CBX->setText(
        QCoreApplication::translate("FrameEditWidget", "Fix scan frame to selected output format"));
    grid->addWidget(keepaspectratiopres_CBX, 13, 1, 1, 4);

    // rows 14 to 17: the expert block
    generic_expert_settings_WDG = expertHeading(form);
    grid->addWidget(generic_expert_settings_WDG, 14, 0, 1, 5);
    input_expert_LBL = label(form, "input_expert_LBL", QT_TRANSLATE_NOOP("FrameEditWidget", "Input"));
    zoom_expert_LBL = label(form, "zoom_expert_LBL", QT_TRANSLATE_NOOP("FrameEditWidget", "Zoom"));
    expert_output_LBL = label(form, "expert_output_LBL", QT_TRANSLATE_NOOP("FrameEditWidget", "Output"));
    horiz_expert_LBL = label(form, "horiz_expert_LBL", QT_TRANSLATE_NOOP("FrameEditWidget", "Width"));
    vertic_expert_LBL = label(form, "vertic_expert_LBL", QT_TRANSLATE_NOOP("FrameEditWidget", "Height"));
    expert_originalh_LED = floatEdit(form, "expert_originalh_LED",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Set input width"), 48);
    expert_originalv_LED = floatEdit(form, "expert_originalv_LED",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Set input height"), 48);
    expert_scaleh_LED = floatEdit(form, "expert_scaleh_LED",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Set width zoom factor"), 40);
    expert_scalev_LED = floatEdit(form, "expert_scalev_LED",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Set height zoom factor"), 40);
    for (CqvFloatEdit* e : {expert_originalh_LED, expert_originalv_LED}) e->setLayoutDirection(Qt::RightToLeft);
    for (CqvFloatEdit* e : {expert_scaleh_LED, expert_scalev_LED}) {
        // Only the zoom fields get this scale and no decimals; the input and output size fields
        // keep what their constructor gave them.
        e->slotSetScale(100.0);
        e->setDecimals(0);
    }
    expert_lockhv_CBX = make<CqvLockEdit>(form, "expert_lockhv_CBX",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Maintain square pixels"));
    expert_lockh_CBX = make<CqvLockEdit>(form, "expert_lockh_CBX",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Lock output width"));
    expert_lockv_CBX = make<CqvLockEdit>(form, "expert_lockv_CBX",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Lock output height"));
    expert_outputh_LED = floatEdit(form, "expert_outputh_LED",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Set output width"), 48);
    expert_outputv_LED = floatEdit(form, "expert_outputv_LED",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Set output height"), 48);
    // A colour from a style sheet takes precedence over the palette, so changing the palette's
    // text colour later has no effect on these two fields.
    for (CqvFloatEdit* e : {expert_outputh_LED, expert_outputv_LED}) e->setStyleSheet(QStringLiteral("color:blue"));
    expert_unith_CBB = make<CqvComboBox>(form, "expert_unith_CBB",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Select width unit"));
    fitNarrowComboBox(expert_unith_CBB, 50);

    // The block in columns 1 and 2 of rows 15 to 17: the input and zoom columns on the left,
    // the narrow lock column on the right.
    auto* block = new QHBoxLayout;
    block->setSpacing(3);
    auto* fields = new QGridLayout;
    fields->setSpacing(3);
    fields->addWidget(input_expert_LBL, 0, 0);
    fields->addWidget(zoom_expert_LBL, 0, 1);
    fields->addWidget(expert_originalh_LED, 1, 0);
    fields->addWidget(expert_scaleh_LED, 1, 1);
    fields->addWidget(expert_originalv_LED, 2, 0);
    fields->addWidget(expert_scalev_LED, 2, 1);
    block->addLayout(fields);
    // A real widget instead of a bare layout, because only a widget can be given a maximum width.
    // Its name is written out in full since it does not pass through `make`.
    auto* lockColumn = new QWidget(form);
    lockColumn->setObjectName(QStringLiteral("frame_edit_expert_locks_WDG"));
    lockColumn->setMaximumWidth(33);
    auto* locks = new QGridLayout(lockColumn);
    locks->setContentsMargins(0, 0, 0, 0);
    locks->setSpacing(0);
    // Adding the locks to this layout moves them from the form to `lockColumn`, so hiding or
    // disabling that widget affects all three. This lock spans both rows because it ties width and
    // height together, while the other two each stand in the row they lock.
    locks->addWidget(expert_lockhv_CBX, 0, 0, 2, 1);
    locks->addWidget(expert_lockh_CBX, 0, 1);
    locks->addWidget(expert_lockv_CBX, 1, 1);
    auto* lockRows = new QVBoxLayout;
    // The stretch above pushes the locks to the bottom, beside the two rows of fields rather than
    // beside their headings.
    lockRows->addStretch(1);
    lockRows->addWidget(lockColumn);
    block->addLayout(lockRows);
    // The rows inside the block stand beside rows 15 to 17 but are sized by their own layout, not
    // by the outer grid. A changed height or spacing on one side therefore has to be matched on
    // the other.
    grid->addLayout(block, 15, 1, 3, 2);
    grid->addWidget(expert_output_LBL, 15, 3);
    grid->addWidget(horiz_expert_LBL, 16, 0);
    grid->addWidget(expert_outputh_LED, 16, 3);
    // Spans rows 16 and 17, so a single unit applies to width and height.
    grid->addWidget(expert_unith_CBB, 16, 4, 2, 1);
    grid->addWidget(vertic_expert_LBL, 17, 0);
    grid->addWidget(expert_outputv_LED, 17, 3);

    // row 18: settings menu, size warnings and the panel buttons
    save_TBN = make<QToolButton>(form, "save_TBN",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Save Settings, hold <ALT> to delete Settings"));
    save_TBN->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/save.svg")));
    // The menu opens as soon as the button is pressed, and the button's own action is not
    // triggered. The menu itself is attached later.
    save_TBN->setPopupMode(QToolButton::InstantPopup);
    squareButton(save_TBN, 26, 22);
    grid->addWidget(save_TBN, 18, 0);
    sizeWarning_LBL_1 = make<QLabel>(form, "sizeWarning_LBL_1");
    sizeWarning_LBL_2 = make<QLabel>(form, "sizeWarning_LBL_2");
    sizeWarning_LBL_1->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    sizeWarning_LBL_2->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    auto* warnings = new QVBoxLayout;
    warnings->setSpacing(0);
    for (QLabel* l : {sizeWarning_LBL_1, sizeWarning_LBL_2}) {
        // Two lines of 14 pixels reserve 28 even while both are blank, slightly more than the 26
        // of the buttons, so a short warning that appears does not shift the panel.
        l->setMinimumHeight(14);
        warnings->addWidget(l);
    }
    help_PBN = make<CqvHelpButton>(form, "help_PBN", QT_TRANSLATE_NOOP("FrameEditWidget", "Open PDF help document"));
    help_PBN->setHelpKey(QStringLiteral("GuideMain"));
    exp_PBN = make<QPushButton>(form, "exp_PBN",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Open/Close dimension settings dialog"));
    exp_PBN->setFlat(true);
    exp_PBN->setCheckable(true);
    exp_PBN->setIcon(buttonIcon("ExpertScanDimensions.svg"));
    movie_MBN = make<CqvMovieButton>(form, "movie_MBN",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Open QuickTime tutorial movie"));
    movie_MBN->setMovieKey(QStringLiteral("MovieMain"));
    reset_PBN = make<CqvShiftResetButton>(form, "reset_PBN",
        QT_TRANSLATE_NOOP("FrameEditWidget", "Reset values to default (Shift key + click = delete all frames)"));
    reset_PBN->setFlat(true);
    reset_PBN->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/Reset.svg")));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(3);
    buttons->addLayout(warnings);
    // Takes the spare width between the warnings and the buttons, which keeps the buttons at the
    // right edge.
    buttons->addStretch(1);
    // The element type is spelled out because the four pointers have different types, from which a
    // plain braced list could not deduce a common one.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*> {help_PBN, exp_PBN, movie_MBN, reset_PBN}) {
        squareButton(b, 26, 0);
        buttons->addWidget(b);
    }
    grid->addLayout(buttons, 18, 1, 1, 4);
    // Extra width goes to the boxes, not to the labels or the fixed-width fields.
    grid->setColumnStretch(2, 1);
    // Row 19 holds nothing and takes all the spare height, so the rows above stay together at the
    // top when the panel is taller than its contents.
    grid->setRowStretch(19, 1);
}
