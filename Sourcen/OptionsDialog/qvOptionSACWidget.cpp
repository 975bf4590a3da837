/*
 * Builds the settings form of the single-archive command and shows the stored options in it.
 * setupUi creates, places and labels the widgets; after that fillFromOptions loads the lists and
 * selects the stored entries. Values flow one way here: from the shared CqvFilterOptions instance,
 * the scanner helper and the window's actions into the widgets. Most updates block the widget's
 * signals, so that connected slots don't mistake a displayed value for user input. A list has to
 * be filled before an entry can be selected in it, which fixes much of the call order.
 */
#include "OptionsDialog/qvOptionSACWidget.h"

#include "Base/qvActionModes.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvFileTypes.h"
#include "Options/qvFilterOptions.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "Scanner/qvScannerHelper.h"
#include "Widgets/qvComboBox.h"
#include "Widgets/qvFloatEdit.h"
#include "Widgets/qvLineEdit.h"
#include "Widgets/qvResolutionSld.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {
// The code below calls only getters on this shared object, so a change made in the form has to be
// stored elsewhere.
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// The context string has to equal the one in the QT_TRANSLATE_NOOP marks further down. The marks
// only make the texts visible to the translation tools; the lookup happens here, at run time, and
// gives back the source text when no translation is found.
QString formText(const char* text)
{
    return QCoreApplication::translate("OptionSACWidget", text);
}

// "Movie.svg" becomes ":/QV8_items/Buttons/Movie.svg", a path into Qt's resource system. A
// misspelt name raises no error; the button merely shows no picture.
QIcon buttonIcon(const char* file)
{
    return QIcon(QStringLiteral(":/QV8_items/Buttons/") + QLatin1String(file));
}

// The parent deletes the widget together with the form, so nobody else has to. The object name
// matters as well: connectSlotsByName matches it against slot names, so that a slot called
// on_start_TBN_clicked would belong to the widget named "start_TBN". Changing a name here can cut
// such a connection without a compile error.
template<typename T>
T* make(QWidget* form, const char* name)
{
    auto* widget = new T(form);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Returns the widget with its own type, so that setupUi can create, place and assign it in one
// expression.
template<typename T>
T* put(QGridLayout* grid, T* widget, int row, int column, int rowSpan = 1, int columnSpan = 1)
{
    grid->addWidget(widget, row, column, rowSpan, columnSpan);
    return widget;
}

// The label of a row, in the labels' column: right-aligned and vertically centred.
QLabel* labelAt(QWidget* form, QGridLayout* grid, int row, const char* name)
{
    auto* label = make<QLabel>(form, name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return put(grid, label, row, 2);
}

QToolButton* iconToolButton(QWidget* form, const char* name, const char* icon)
{
    auto* button = make<QToolButton>(form, name);
    button->setIcon(buttonIcon(icon));
    button->setIconSize(QSize(36, 36));
    return button;
}

// The value labels of the last two rows and the resolution label.
QLabel* valueLabel(QWidget* form, const char* name)
{
    auto* label = make<QLabel>(form, name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The 158 pixels are a lower bound only. With `adjustsToContents` the size hint also follows the
// entries as they are added, which suits lists whose texts are long or not known beforehand.
CqvComboBox* listBox(QWidget* form, const char* name, bool adjustsToContents = false)
{
    auto* box = make<CqvComboBox>(form, name);
    box->setMinimumWidth(158);
    if (adjustsToContents) box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

// The limit of five characters is more than a guard on typing: printFitting reads it back through
// maxLength() to decide how many decimals it can show.
CqvFloatEdit* shortEdit(QWidget* form, const char* name)
{
    auto* edit = make<CqvFloatEdit>(form, name);
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    edit->setFixedWidth(48);
    edit->setMaxLength(5);
    return edit;
}

// A box of the form's narrow width that still grows to its longest entry: "TIFF" and "inch" do
// not fit 44 and 50 pixels in every font.
CqvComboBox* narrowBox(QWidget* form, const char* name, int width)
{
    auto* box = make<CqvComboBox>(form, name);
    box->setMinimumWidth(width);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // A fixed horizontal policy holds the box at its size hint, which follows the entries, so the
    // grid doesn't stretch it with the column. The vertical policy stays as the style chose it.
    box->setSizePolicy(QSizePolicy::Fixed, box->sizePolicy().verticalPolicy());
    return box;
}

QLabel* headerLabel(QWidget* form, const char* name)
{
    auto* label = make<QLabel>(form, name);
    QFont font = label->font();
    font.setPointSize(11);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLineEdit* passwordEdit(QWidget* form, const char* name)
{
    auto* edit = make<QLineEdit>(form, name);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// The action's data becomes the item's data. The stored settings are later found by that data and
// not by the text, which changes with the language.
void appendAction(QComboBox* box, const QAction* action)
{
    box->addItem(action->icon(), action->text(), action->data());
}

// The entry whose data is `value`, or `fallback` when none is, with the box quiet.
void selectByData(QComboBox* box, const QVariant& value, int fallback)
{
    const QSignalBlocker blocker(box);
    // findData gives -1 when nothing matches, and then `fallback` decides: 0 picks the first
    // entry, -1 leaves the box without a selection.
    const int index = box->findData(value);
    box->setCurrentIndex(index >= 0 ? index : fallback);
}

// The entry whose data is `value`; none leaves the selection as it is.
void selectIfListed(QComboBox* box, const QVariant& value)
{
    const QSignalBlocker blocker(box);
    const int index = box->findData(value);
    if (index >= 0) box->setCurrentIndex(index);
}

// A null `text` leaves the widget's text alone, whereas a null `toolTip` clears the tooltip. Text
// reaches labels and buttons only; for another kind of widget, such as a line edit or a combo box,
// it is ignored, so a table row can name one without overwriting what it holds.
void setTexts(QWidget* widget, const char* text, const char* toolTip)
{
    if (text) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(formText(text));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(formText(text));
    }
    widget->setToolTip(toolTip ? formText(toolTip) : QString());
}

// Divides a resolution per inch to get one per centimetre: 300 / 2.54 is about 118.11.
constexpr double kCmPerInch = 2.54;

// Context, source text and the comment in the third argument together form the key of the
// translation. Changing a single character in one of them makes the lookup miss, and the English
// text appears instead.
QString notAvailableText()
{
    return QCoreApplication::translate("CqvFilterOptions", "Not available",
        "Label in SingleArchivePrefs-tab, showing that the total file size in one ");
}

// Writes `value` with up to `decimals` decimals, fewer where the edit's length would cut the
// number ("123.45" does not fit five characters, "123.5" does).
void printFitting(CqvFloatEdit* edit, double value, int decimals)
{
    const QString whole = QString::number(std::trunc(value), 'f', 0);
    // The 1 is the place of the decimal separator. In an edit of five characters 12.345 has 5 - 2
    // - 1 = 2 places left, while 11811 gives -1, which the clamp below turns into no decimals.
    const int room = edit->maxLength() - whole.size() - 1;
    const QSignalBlocker blocker(edit);
    // The decimals are set before the value is printed, because the number is to be formatted with
    // them. Both steps run with signals blocked, so a slot never sees the state in between.
    edit->setDecimals(std::max(0, std::min(decimals, room)));
    edit->slotPrintValue(value);
}
} // namespace

// Needs a form without a layout, since it installs its own. The pointers assigned here are used
// without a check by most other methods, so this one has to run before them. Texts and automatic
// connections come last, when the widgets they refer to exist.
void Ui_OptionSACWidget::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty()) form->setObjectName(QStringLiteral("OptionSACWidget"));
    form->resize(680, 675);
    form->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    // Given the form as parent, this layout becomes the form's own. The nested layouts are created
    // without a parent and get their owner through addLayout; a layout that is not added would be
    // neither shown nor deleted.
    outerLayout = new QGridLayout(form);
    outerLayout->setObjectName(QStringLiteral("outerLayout"));
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    optSAC_movie_PBN = make<QPushButton>(form, "optSAC_movie_PBN");
    optSAC_movie_PBN->setMaximumSize(26, 26);
    optSAC_movie_PBN->setIcon(buttonIcon("Movie.svg"));
    optSAC_movie_PBN->setIconSize(QSize(22, 22));
    verticalLayout->addWidget(optSAC_movie_PBN);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    outerLayout->addLayout(verticalLayout, 0, 0);

    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(6);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSizeConstraint(QLayout::SetMinimumSize);
    gridLayout->setContentsMargins(20, 15, 20, 20);
    horizontalLayout_2->addLayout(gridLayout, 5);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_2->addLayout(horizontalLayout_2);
    verticalLayout_2->addItem(new QSpacerItem(20, 22, QSizePolicy::Minimum, QSizePolicy::Expanding));
    outerLayout->addLayout(verticalLayout_2, 0, 1);

    // Columns of the grid: 1 holds the two tool buttons, 2 the labels, 3 the main input of a row,
    // 4 and 5 the narrow extras such as value edits and units. labelAt relies on labels being in
    // column 2.
    QGridLayout* g = gridLayout;
    sac_read_only_LBL = put(g, headerLabel(form, "sac_read_only_LBL"), 0, 2, 1, 3);
    sac_read_only_LBL_2 = put(g, headerLabel(form, "sac_read_only_LBL_2"), 1, 2, 1, 3);

    scanframe_TBN = put(g, iconToolButton(form, "scanframe_TBN", "Reset.svg"), 2, 1);
    name_LBL = labelAt(form, g, 2, "name_LBL");
    name_LED = put(g, make<CqvLineEdit>(form, "name_LED"), 2, 3);
    name_LED->setMaxLength(201);
    format_CBB = put(g, narrowBox(form, "format_CBB", 44), 2, 4);
    options_PBN = put(g, make<QPushButton>(form, "options_PBN"), 2, 5);
    options_PBN->setMaximumWidth(44);
    options_PBN->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    path_LBL = labelAt(form, g, 3, "path_LBL");
    path_LED = put(g, make<CqvLineEdit>(form, "path_LED"), 3, 3);
    path_PBN = put(g, make<QPushButton>(form, "path_PBN"), 3, 4);
    path_PBN->setMaximumSize(26, 26);
    path_PBN->setIcon(buttonIcon("browse.svg"));
    path_PBN->setIconSize(QSize(20, 20));

    preset_LBL = labelAt(form, g, 5, "preset_LBL");
    res_CBB = put(g, listBox(form, "res_CBB"), 5, 3);
    res_LED = put(g, shortEdit(form, "res_LED"), 5, 4);
    unitres_CBB = put(g, narrowBox(form, "unitres_CBB", 50), 5, 5);

    res_LBL = labelAt(form, g, 6, "res_LBL");
    res_SLD = put(g, make<CqvResolutionSld>(form, "res_SLD"), 6, 3);
    res_SLD->setOrientation(Qt::Horizontal);
    res_value_LBL = put(g, valueLabel(form, "res_value_LBL"), 6, 4);
    // Over the unit column too, and wide enough for the longest resolution, so that the text is
    // never cut ("300pp").
    g->removeWidget(res_value_LBL);
    // Adding the label a second time without the removal above would leave two layout items for
    // one widget. The new item spans columns 4 and 5.
    g->addWidget(res_value_LBL, 6, 4, 1, 2);
    g->setColumnMinimumWidth(4, 53);
    // Measured with the label's actual font, plus 4 pixels of slack. The 53 pixels remain the
    // lower bound for small fonts.
    res_value_LBL->setMinimumWidth(std::max(53, res_value_LBL->fontMetrics().horizontalAdvance(QStringLiteral("10600ppi")) + 4));

    output_size_LBL = labelAt(form, g, 7, "output_size_LBL");
    output_size_CBB = put(g, listBox(form, "output_size_CBB", true), 7, 3);
    output_size_LED = put(g, shortEdit(form, "output_size_LED"), 7, 4);
    output_size_unit_CBB = put(g, narrowBox(form, "output_size_unit_CBB", 50), 7, 5);

    scan_mode_LBL = labelAt(form, g, 8, "scan_mode_LBL");
    scan_mode_CBB = put(g, listBox(form, "scan_mode_CBB"), 8, 3);
    posneg_LBL = labelAt(form, g, 9, "posneg_LBL");
    posneg_CBB = put(g, listBox(form, "posneg_CBB"), 9, 3);
    cMode_LBL = labelAt(form, g, 10, "cMode_LBL");
    cMode_CBB = put(g, listBox(form, "cMode_CBB", true), 10, 3);
    deepstack_LBL = labelAt(form, g, 11, "deepstack_LBL");
    deepstack_CBX = put(g, make<QCheckBox>(form, "deepstack_CBX"), 11, 3);
    frame_finding_LBL = labelAt(form, g, 12, "frame_finding_LBL");
    frame_finding_CBB = put(g, listBox(form, "frame_finding_CBB", true), 12, 3);
    frame_finding_CBB->setMaxVisibleItems(20);
    frame_settings_LBL = labelAt(form, g, 13, "frame_settings_LBL");
    frame_settings_CBB = put(g, listBox(form, "frame_settings_CBB", true), 13, 3);

    // Spans the five rows 14 to 18, beside the settings from the prescan factor down to the old
    // password.
    start_TBN = put(g, iconToolButton(form, "start_TBN", "JobManagerStart.svg"), 14, 1, 5, 1);
    start_TBN->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    start_TBN->setAutoRaise(false);
    hires_factor_LBL = labelAt(form, g, 14, "hires_factor_LBL");
    hires_factor_CBB = put(g, listBox(form, "hires_factor_CBB"), 14, 3);

    database_delete_duration_LBL = labelAt(form, g, 15, "database_delete_duration_LBL");
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    database_delete_duration_SBX = make<QSpinBox>(form, "database_delete_duration_SBX");
    // 0 is part of the range on purpose: as the minimum it is the value for which the box shows
    // its special text, set in retranslateUi.
    database_delete_duration_SBX->setRange(0, 999);
    horizontalLayout->addWidget(database_delete_duration_SBX);
    // The expanding spacer takes up the rest of the cell, so the spin box stays at the left and is
    // not stretched to the column's width.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    g->addLayout(horizontalLayout, 15, 3);

    password_LBL = labelAt(form, g, 16, "password_LBL");
    password_LED = put(g, passwordEdit(form, "password_LED"), 16, 3);
    password2_LBL = labelAt(form, g, 17, "password2_LBL");
    password2_LED = put(g, passwordEdit(form, "password2_LED"), 17, 3);
    old_password_LBL = labelAt(form, g, 18, "old_password_LBL");
    old_password_LED = put(g, passwordEdit(form, "old_password_LED"), 18, 3);
    g->addItem(new QSpacerItem(1, 20, QSizePolicy::Minimum, QSizePolicy::Minimum), 18, 4);

    maximum_filesize_LBL = labelAt(form, g, 19, "maximum_filesize_LBL");
    maximum_filesize_value_LBL = put(g, valueLabel(form, "maximum_filesize_value_LBL"), 19, 3);
    free_disk_space_LBL = labelAt(form, g, 20, "free_disk_space_LBL");
    free_disk_space_value_LBL = put(g, valueLabel(form, "free_disk_space_value_LBL"), 20, 3);
    for (int column : {2, 3, 4})
        g->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Minimum), 21, column);

    // The order of this array is the keyboard order. Each call below links just one pair, so the
    // chain is built from front to back; a new widget belongs at its place in the array, and the
    // loop picks it up from the array's size.
    QWidget* order[] = {name_LED, format_CBB, options_PBN, path_LED, res_CBB, res_LED, unitres_CBB, res_SLD,
        posneg_CBB, cMode_CBB, frame_finding_CBB, deepstack_CBX, frame_settings_CBB, hires_factor_CBB,
        password_LED, password2_LED, old_password_LED, scanframe_TBN, start_TBN};
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // Texts first, connections second: slots found by name are not yet attached while the
    // placeholders are being set. connectSlotsByName looks through the form's children, so widgets
    // created after this call would not be connected.
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

// Can be called again after a language change, as it only sets texts and creates nothing. It also
// resets the resolution, file size and disk space labels to their placeholders, so the show
// methods have to run again afterwards.
void Ui_OptionSACWidget::retranslateUi(QWidget* form)
{
    form->setWindowTitle(formText(QT_TRANSLATE_NOOP("OptionSACWidget", "Form")));
    // One row per widget, with null meaning "no text" or "no tooltip" as setTexts treats it. The
    // literals are only marked here and translated in setTexts.
    struct Row
    {
        QWidget* widget;
        const char* text;
        const char* toolTip;
    };
    // clang-format off
    const Row rows[] = {
        {sac_read_only_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "<html><head/><body><p>This preview is read-only. Parameter changes will have no effect!</p></body></html>"), nullptr},
        {scanframe_TBN, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Copy frame settings from currently active scan frame")},
        {name_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "Name"), QT_TRANSLATE_NOOP("OptionSACWidget", "Set base file name")},
        {name_LED, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Set base file name")},
        {format_CBB, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Select a file format")},
        {options_PBN, QT_TRANSLATE_NOOP("OptionSACWidget", "Opt."), QT_TRANSLATE_NOOP("OptionSACWidget", "Setup format options")},
        {path_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "Path"), QT_TRANSLATE_NOOP("OptionSACWidget", "Set directory path")},
        {path_LED, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Set directory path")},
        {path_PBN, QT_TRANSLATE_NOOP("OptionSACWidget", "?"), QT_TRANSLATE_NOOP("OptionSACWidget", "Select a directory to save your scans")},
        {preset_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "Preset"), QT_TRANSLATE_NOOP("OptionSACWidget", "Select a resolution preset")},
        {res_CBB, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Select a resolution preset")},
        {res_LED, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Set resolution")},
        {unitres_CBB, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Select resolution unit")},
        {res_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "Resolution"), QT_TRANSLATE_NOOP("OptionSACWidget", "Set output resolution")},
        {res_SLD, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Set resolution")},
        {res_value_LBL, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Scanning resolution")},
        {output_size_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "Output size"), QT_TRANSLATE_NOOP("OptionSACWidget", "Select a size constraint for the output size")},
        {output_size_CBB, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Select a size constraint for the output size")},
        {output_size_LED, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Set output size")},
        {output_size_unit_CBB, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Select output size unit")},
        {scan_mode_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "Scan medium"), QT_TRANSLATE_NOOP("OptionSACWidget", "Select a medium to scan")},
        {scan_mode_CBB, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Select a medium to scan")},
        {posneg_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "Positive/Negative mode"), QT_TRANSLATE_NOOP("OptionSACWidget", "Select a color mode")},
        {posneg_CBB, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Select a color mode")},
        {cMode_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "Output color format and bit depth"), QT_TRANSLATE_NOOP("OptionSACWidget", "Select a color format and bit depth")},
        {cMode_CBB, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Select a color format and bit depth")},
        {deepstack_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "Deepstack"), QT_TRANSLATE_NOOP("OptionSACWidget", "When activated, images are scanned with Deepstack")},
        {deepstack_CBX, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "When activated, images are scanned with Deepstack")},
        {frame_finding_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "Automatic frame finding"), QT_TRANSLATE_NOOP("OptionSACWidget", "Choose an algorith for automatic frame finding after prescan")},
        {frame_finding_CBB, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Choose an algorith for automatic frame finding after prescan")},
        {frame_settings_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "Frame preset"), QT_TRANSLATE_NOOP("OptionSACWidget", "Choose a frame preset that shall be applied to new frames")},
        {frame_settings_CBB, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Choose a preset for new created frames")},
        {start_TBN, QT_TRANSLATE_NOOP("OptionSACWidget", "Start"), QT_TRANSLATE_NOOP("OptionSACWidget", "Enter Single Archive Command mode")},
        {hires_factor_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "High-resolution prescan"), QT_TRANSLATE_NOOP("OptionSACWidget", "Choose a prescan factor")},
        {hires_factor_CBB, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Choose a prescan factor")},
        {database_delete_duration_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "Keep entries in database"), QT_TRANSLATE_NOOP("OptionSACWidget", "Number of days information about processed frames should be kept in the database. ")},
        {database_delete_duration_SBX, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Number of days old entries of processed files will be kept in the database.")},
        {password_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "Single Archive Command password"), QT_TRANSLATE_NOOP("OptionSACWidget", "Enter sca password so that only the sca-administrator can enter or leave the sca-mode")},
        {password_LED, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Specify Single Archive Command password that is needed to enter or leave Single Archive Command mode")},
        {password2_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "Retype password"), QT_TRANSLATE_NOOP("OptionSACWidget", "Retype Single Archive Command password")},
        {password2_LED, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Retype the sca passord")},
        {old_password_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "Confirm old password"), QT_TRANSLATE_NOOP("OptionSACWidget", "Old password has to be entered befor  a new password can be accepted")},
        {old_password_LED, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "The old password has to be entered before a new password can be set")},
        {maximum_filesize_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "Overall data volume per archive run:"), QT_TRANSLATE_NOOP("OptionSACWidget", "Estimated overall data volume of files generated during a Single Archive Command run")},
        {maximum_filesize_value_LBL, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Size hint of the total file size that will be generated during one run of the Single Archive Command")},
        {free_disk_space_LBL, QT_TRANSLATE_NOOP("OptionSACWidget", "Free disk space:"), QT_TRANSLATE_NOOP("OptionSACWidget", "Available disk space at the chosen path of your hard disk.")},
        {free_disk_space_value_LBL, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Available disk space at the chosen path of your hard disk.")},
        {optSAC_movie_PBN, nullptr, QT_TRANSLATE_NOOP("OptionSACWidget", "Open QuickTime tutorial movie")},
    };
    // clang-format on
    for (const Row& row : rows) setTexts(row.widget, row.text, row.toolTip);
    // Placeholders until the fill routines put values in.
    res_value_LBL->setText(formText(QT_TRANSLATE_NOOP("OptionSACWidget", "10600dpi")));
    maximum_filesize_value_LBL->setText(formText(QT_TRANSLATE_NOOP("OptionSACWidget", "120 MB")));
    free_disk_space_value_LBL->setText(formText(QT_TRANSLATE_NOOP("OptionSACWidget", "3 GB ")));
    database_delete_duration_SBX->setPrefix(formText(QT_TRANSLATE_NOOP("OptionSACWidget", "for ")));
    database_delete_duration_SBX->setSuffix(formText(QT_TRANSLATE_NOOP("OptionSACWidget", " days")));
    // Replaces prefix, number and suffix when the value is the minimum. A stored 30 reads "for 30
    // days", while 0 reads "forever".
    database_delete_duration_SBX->setSpecialValueText(
        formText(QT_TRANSLATE_NOOP("OptionSACWidget", "forever")));
}

// Builds the complete form and then hides what starts an action or takes a password. The hidden
// widgets still exist, so the fill and show methods work on this copy without special cases.
void Ui_OptionSACWidget::setupReadOnlyCopy(QWidget* form)
{
    setupUi(form);
    // A font from a style sheet takes precedence over setFont, so this replaces the 11-point font
    // given by headerLabel.
    sac_read_only_LBL->setStyleSheet(QStringLiteral("font: bold normal 11px \"Helvetica\""));
    scanframe_TBN->hide();
    start_TBN->hide();
    path_LED->setMinimumWidth(200);
    options_PBN->hide();
    for (QWidget* w : std::initializer_list<QWidget*> {
             password_LBL, password_LED, password2_LBL, password2_LED, old_password_LBL, old_password_LED})
        w->hide();
}

// Meant for a freshly built form: several of the lists are appended to without being cleared, so a
// second call would add their entries twice. The scanner may be null; the slider, the resolution
// label and the Deepstack row each handle that case themselves.
void Ui_OptionSACWidget::fillFromOptions(CqvScannerHelper* scanner, const QList<QAction*>& scanModeActions,
    const QList<QAction*>& posNegActions, const QList<QAction*>& colorModeActions,
    const QList<QAction*>& frameFindingActions, const QList<QAction*>& frameSettingActions)
{
    showName();
    fillImageFormatComboBox();
    showPath();
    fillResolutionPresetComboBox();
    showResolutionValue();
    // The list comes first, because showUnitResolution searches it and does nothing if the unit is
    // missing. The number in res_LED doesn't depend on it, as showResolutionValue takes the unit
    // from the options.
    fillUnitResolutionComboBox();
    showUnitResolution();
    // Moves the slider to the stored resolution once it has the scanner's table.
    updateResolutionSlider(scanner);
    // Reads the resolution back from the slider, so it has to follow updateResolutionSlider.
    showScanResolution(scanner);
    fillSizeConstraintComboBox();
    showSizeConstraint();
    showOutputSize();
    fillOutputSizeUnitComboBox();
    // Decides by the entry currently selected in output_size_CBB, which showSizeConstraint has set
    // above.
    updateOutputSizeEnabling();
    fillScanModeComboBox(scanModeActions);
    fillPosNegComboBox(posNegActions);
    // Every colour format, also those the window has disabled for the current scanner and
    // medium: the archive settings are kept for later runs.
    fillColorModeComboBox(colorModeActions);
    updateDeepstackVisibility(scanner);
    fillFrameFindingComboBox(frameFindingActions);
    fillFrameSettingsComboBox(frameSettingActions);
    fillHiResFactorComboBox();
    updateDatabaseDeleteDuration();
    showMaximumFileSize();
    showFreeDiskSpace();
}

// Offers only enabled actions and skips null ones. The selection comes after the loop, since it
// looks for an entry's data.
void Ui_OptionSACWidget::fillScanModeComboBox(const QList<QAction*>& actions)
{
    for (const QAction* action : actions)
        if (action && action->isEnabled()) appendAction(scan_mode_CBB, action);
    selectScanMode();
}

void Ui_OptionSACWidget::fillPosNegComboBox(const QList<QAction*>& actions)
{
    {
        // Clearing and refilling move the current index several times, which slots should not see.
        // The blocker ends with this block; selectPosNegMode takes its own.
        const QSignalBlocker blocker(posneg_CBB);
        posneg_CBB->clear();
        for (const QAction* action : actions)
            if (action && action->isEnabled()) appendAction(posneg_CBB, action);
    }
    selectPosNegMode();
}

// Goes through the actions twice, which keeps their given order within each of the two groups. For
// the modes A, H1, B, H2, with H1 and H2 being high dynamic range, the list reads H1, H2, A, B.
void Ui_OptionSACWidget::fillColorModeComboBox(const QList<QAction*>& actions)
{
    cMode_CBB->clear();
    // High-dynamic-range modes first; disabled actions are listed too.
    for (bool hdrPass : {true, false})
        for (const QAction* action : actions)
            if (action && isHDRColorMode(EqvActionCMode(action->data().toInt())) == hdrPass)
                appendAction(cMode_CBB, action);
    const QSignalBlocker blocker(cMode_CBB);
    // Filling the box has made its first entry current. If the stored mode isn't listed, findData
    // gives -1 and the selection is cleared, so the box doesn't pretend that the first mode is the
    // stored one.
    cMode_CBB->setCurrentIndex(cMode_CBB->findData(int(options().getSACActionCMode())));
}

// Unlike the lists above, the entries carry no data and are identified by position alone. The
// leading "No frame finding" therefore has to stay at 0, and a change in the order of the actions
// changes what a stored number means.
void Ui_OptionSACWidget::fillFrameFindingComboBox(const QList<QAction*>& actions)
{
    frame_finding_CBB->clear();
    frame_finding_CBB->addItem(QCoreApplication::translate("CqvFilterInterfaceOptions", "No frame finding",
        "Entry in frame finding menu of single archive command tab in prefs dialog"));
    for (const QAction* action : actions)
        if (action) frame_finding_CBB->addItem(action->text());
    // The stored mode is a position in this list; a negative one selects nothing.
    const int mode = options().getSACFFMode();
    // Mode 0 selects "No frame finding" and mode 2 the second action listed. A number beyond the
    // end, for instance 7 in a list of five, is not applied, and the box keeps the entry it has.
    if (mode < frame_finding_CBB->count()) frame_finding_CBB->setCurrentIndex(mode < 0 ? -1 : mode);
}

// The text doubles as the item data, because a frame setting is stored by its name. Actions that
// are hidden or have no text are left out, so a stored name can be missing from the list.
void Ui_OptionSACWidget::fillFrameSettingsComboBox(const QList<QAction*>& actions)
{
    const QString none = QCoreApplication::translate("CqvFilterInterfaceOptions", "No frame settings",
        "Entry in frame settings menu of single archive command tab in prefs dialog");
    frame_settings_CBB->addItem(none, none);
    for (const QAction* action : actions)
        if (action && !action->text().isEmpty() && action->isVisible())
            frame_settings_CBB->addItem(action->text(), action->text());
    selectFrameSetting();
}

// Offers the powers of two up to the maximum: 8 gives 1x, 2x, 4x and 8x, and 6 gives 1x, 2x and
// 4x.
void Ui_OptionSACWidget::fillHiResFactorComboBox()
{
    const int max = options().getMaximumHiResPrescanFactor();
    // Below 2 the only choice would be 1x, so the row is hidden and the list stays empty.
    if (max < 2) {
        hires_factor_CBB->hide();
        hires_factor_LBL->hide();
        return;
    }
    for (int f = 1; f <= max; f *= 2) hires_factor_CBB->addItem(QStringLiteral("%1x").arg(f), f);
    selectHiResFactor();
}

void Ui_OptionSACWidget::updateDatabaseDeleteDuration()
{
    // Without the blocker a connected slot would receive the value just read from the options as
    // if the user had typed it.
    const QSignalBlocker blocker(database_delete_duration_SBX);
    database_delete_duration_SBX->setValue(options().getSACDataBaseDeleteDuration());
}

// The size constraint and the resolution slider exclude each other. Position 0, "Not Specified",
// enables the slider and disables the size edit and its unit; a chosen edge does the reverse. It
// reads the box and not the options, so it reflects what the form shows at that moment.
void Ui_OptionSACWidget::updateOutputSizeEnabling()
{
    const bool constrained = output_size_CBB->currentIndex() != 0;
    output_size_LED->setEnabled(constrained);
    output_size_unit_CBB->setEnabled(constrained);
    res_SLD->setEnabled(!constrained);
}

// Position and item data agree for the three entries. showSizeConstraint relies on this by using
// the stored number directly as an index, so a new entry belongs at the end.
void Ui_OptionSACWidget::fillSizeConstraintComboBox()
{
    const QSignalBlocker blocker(output_size_CBB);
    output_size_CBB->addItem(formText(QT_TRANSLATE_NOOP("OptionSACWidget", "Not Specified")), 0);
    output_size_CBB->addItem(formText(QT_TRANSLATE_NOOP("OptionSACWidget", "Longest Edge")), 1);
    output_size_CBB->addItem(formText(QT_TRANSLATE_NOOP("OptionSACWidget", "Shortest Edge")), 2);
}

void Ui_OptionSACWidget::fillOutputSizeUnitComboBox()
{
    const QSignalBlocker blocker(output_size_unit_CBB);
    CqvFilterInterfaceOptions::fillUnitComboBox(output_size_unit_CBB);
    // The unit number is the position in the list.
    output_size_unit_CBB->setCurrentIndex(int(options().getSACOutputSizeUnitDimension()));
}

// Leaves the slider untouched without a scanner. Otherwise it passes on only the resolutions up to
// the scanner's limit: with a limit of 3600, an entry of 7200 is dropped while 3600 itself stays.
void Ui_OptionSACWidget::updateResolutionSlider(CqvScannerHelper* scanner)
{
    if (!scanner) return;
    // showResolutionSlider blocks the same slider again. That is harmless, since the inner blocker
    // restores the state it found, so signals stay blocked until this method returns.
    const QSignalBlocker blocker(res_SLD);
    int lowerMark = 0;
    int upperMark = 0;
    int limit = 0;
    scanner->getResolutionLimits(lowerMark, upperMark, limit);
    std::vector<double> table;
    for (double r : scanner->buildResolutionList())
        if (r <= limit) table.push_back(r);
    // The table goes in before the position is set, because the stored resolution is to be placed
    // among the new values and not among those of a previous scanner.
    res_SLD->slotSetResolutions(table);
    res_SLD->setInResMarks(QPoint(lowerMark, upperMark));
    showResolutionSlider();
}

// Colour mode, bit depth, high dynamic range and infrared support are passed along, so the list is
// built for the current settings. After a change to one of them it has to be filled again.
void Ui_OptionSACWidget::fillImageFormatComboBox()
{
    CqvFilterOptions& o = options();
    const QSignalBlocker blocker(format_CBB);
    CqvFilterInterfaceOptions::fillImageFormatComboBox(format_CBB, int(o.getSACActionCMode()),
        o.getSACBitsPerChannel(), o.isSACHDRColorMode(), o.getScannerSupportsIR());
    // Also sets the state of the options button. The blocker above is still active here, so
    // selecting the stored format sends no signal from the box.
    selectSACImageFormat(this, o.getSACImageFormat());
}

// The list has to come first: selectResolutionPreset returns at once on an empty box, and it
// treats the last entry as the custom one.
void Ui_OptionSACWidget::fillResolutionPresetComboBox()
{
    CqvFilterInterfaceOptions::fillPrintResolutionComboBox(res_CBB, true);
    selectResolutionPreset();
}

// Leaves the choice of the entry to showUnitResolution, which is to be called afterwards.
void Ui_OptionSACWidget::fillUnitResolutionComboBox()
{
    const QSignalBlocker blocker(unitres_CBB);
    CqvFilterInterfaceOptions::fillResolutionUnitComboBox(unitres_CBB);
    adjustComboBoxWidth(unitres_CBB, 20);
}

void Ui_OptionSACWidget::selectScanMode()
{
    // The single-archive command scans in the window's own scan mode: there is no stored copy.
    selectByData(scan_mode_CBB, int(options().getScanMode()), 0);
}

void Ui_OptionSACWidget::selectPosNegMode()
{
    selectByData(posneg_CBB, int(options().getSACPosNegMode()), 0);
}

// An empty name stands for no frame setting and selects the first entry. A name that is no longer
// listed changes nothing, so right after filling the box remains on that first entry too.
void Ui_OptionSACWidget::selectFrameSetting()
{
    const QString stored = options().getSACFrameSetting();
    if (stored.isEmpty()) {
        const QSignalBlocker blocker(frame_settings_CBB);
        frame_settings_CBB->setCurrentIndex(0);
        return;
    }
    selectIfListed(frame_settings_CBB, stored);
}

// A stored factor without an entry, such as 8 when the list ends at 4x, leaves the box with no
// selection instead of showing another factor.
void Ui_OptionSACWidget::selectHiResFactor()
{
    selectByData(hires_factor_CBB, int(options().getSACHighresPrescanFactor()), -1);
}

// Looks for the preset that equals the stored resolution exactly. If there is none, it selects the
// last entry and writes the resolution into its text, so that entry has to remain the custom one.
void Ui_OptionSACWidget::selectResolutionPreset()
{
    const int count = res_CBB->count();
    if (count == 0) return;
    const double resolution = options().getSACResValue();
    const QSignalBlocker blocker(res_CBB);
    const int last = count - 1;
    const QString custom = QCoreApplication::translate("CqvFilterInterfaceOptions", "Custom", "Custom");
    // The comparison has no tolerance: 300 finds the preset 300, but 300.4 finds none and appears
    // as "Custom (300 ppi)", as only the text is rounded.
    for (int i = 0; i < count; ++i)
        if (res_CBB->itemData(i).toDouble() == resolution) {
            res_CBB->setCurrentIndex(i);
            // A resolution shown on the custom entry before is no longer the stored one.
            res_CBB->setItemText(last, custom);
            return;
        }
    res_CBB->setCurrentIndex(last);
    res_CBB->setItemText(last,
        custom + QStringLiteral(" (") + QString::number(std::lround(resolution)) + QStringLiteral(" ppi)"));
}

// Without a scanner the label keeps the text it has, which after setupUi is the placeholder.
void Ui_OptionSACWidget::showScanResolution(CqvScannerHelper* scanner)
{
    if (scanner) ::updateResolutionLabel(res_value_LBL, res_SLD);
}

// The first number of the pair is scaled by 1024 before it is formatted, so 1048576 is shown as a
// size of 1073741824 bytes. The multiplication is done in double, which rules out an integer
// overflow.
void Ui_OptionSACWidget::showFreeDiskSpace()
{
    const std::pair<qint64, qint64> capacity = options().getSACRemainingCapacity();
    // A drive that cannot be asked gives -1, which is no size to show.
    free_disk_space_value_LBL->setText(
        capacity.first < 0 ? notAvailableText() : formatByteSize(double(capacity.first) * 1024.0));
    // The whole pair goes into the style, also when the first number is negative, so the colouring
    // is decided in one place for both cases.
    free_disk_space_value_LBL->setStyleSheet(CqvFilterInterfaceOptions::freeSpaceStyleSheet(capacity));
}

// Shows the row only if the scanner reports a maximum exposure above 1. Without a scanner the
// value stays 0 and the row is hidden. The check box takes over the stored setting only when it is
// shown, so the state of a hidden box says nothing about that setting.
void Ui_OptionSACWidget::updateDeepstackVisibility(CqvScannerHelper* scanner)
{
    int maxExposure = 0;
    if (scanner) scanner->getScannerHead().getParameterSet().getValue("MaxExposure", maxExposure);
    const bool multipleExposure = maxExposure > 1;
    if (multipleExposure) {
        const QSignalBlocker blocker(deepstack_CBX);
        deepstack_CBX->setChecked(options().getSACDeepstack());
    }
    deepstack_CBX->setVisible(multipleExposure);
    deepstack_LBL->setVisible(multipleExposure);
}

void Ui_OptionSACWidget::showMaximumFileSize()
{
    maximum_filesize_value_LBL->setText(options().getSACFileSizePerRunText());
}

void Ui_OptionSACWidget::showName()
{
    const QSignalBlocker blocker(name_LED);
    name_LED->setText(options().getSACName());
}

// Converts the stored size into the selected unit, with the resolution passed along for the
// conversion. The number of decimals depends on the unit too, and printFitting lowers it further
// when the edit is too short.
void Ui_OptionSACWidget::showOutputSize()
{
    CqvFilterOptions& o = options();
    const int unit = int(o.getSACOutputSizeUnitDimension());
    const double value
        = CqvFilterOptions::inchToUnit(o.getSACSizeConstraintValue(), unit, o.getSACResValue());
    printFitting(output_size_LED, value, CqvFilterInterfaceOptions::unitDecimals(unit));
}

void Ui_OptionSACWidget::showPath()
{
    const QSignalBlocker blocker(path_LED);
    path_LED->setText(options().getSACPath());
}

// Unit 0 shows the stored value as it is, unit 1 converts it to dots per centimetre, and another
// number gives 0. With 300 and unit 1 the result is 118.11; five characters leave room for one
// decimal, so the edit is given 118.1.
void Ui_OptionSACWidget::showResolutionValue()
{
    const int unit = options().getSACUnitResolution();
    const double ppi = options().getSACResValue();
    const double value = unit == 0 ? ppi : unit == 1 ? ppi / kCmPerInch : 0.0;
    printFitting(res_LED, value, 2);
}

void Ui_OptionSACWidget::showResolutionSlider()
{
    const QSignalBlocker blocker(res_SLD);
    // The table holds whole resolutions: the first one not below the stored one.
    res_SLD->setResolution(int(std::ceil(options().getSACResValue() * options().getSACScale())));
}

// Uses the stored number as a position, so the list from fillSizeConstraintComboBox has to be
// there already. updateOutputSizeEnabling is not called from here; whoever changes the constraint
// has to call it afterwards.
void Ui_OptionSACWidget::showSizeConstraint()
{
    const QSignalBlocker blocker(output_size_CBB);
    output_size_CBB->setCurrentIndex(options().getSACSizeConstraint());
}

// Searches by item data, so a unit that is not in the list leaves the current entry selected.
void Ui_OptionSACWidget::showUnitResolution()
{
    selectIfListed(unitres_CBB, options().getSACUnitResolution());
}

// Works on a form that is null or not yet set up by doing nothing. A format missing from the list
// also changes nothing, so the box and the options button keep matching each other.
void selectSACImageFormat(Ui_OptionSACWidget* form, int format)
{
    if (!form || !form->format_CBB) return;
    const int index = form->format_CBB->findData(format);
    if (index < 0) return;
    // Sends the box's signals unless the caller has blocked them, as fillImageFormatComboBox does.
    form->format_CBB->setCurrentIndex(index);
    // Only the two JPEG formats enable the button; for another listed format it is greyed out.
    if (form->options_PBN) form->options_PBN->setEnabled(format == CFH_JPEG2000 || format == CFH_JPEG);
}

// Takes the number from the slider and not from the options, so the label shows the resolution the
// slider has settled on. With an empty table there is no such value, and the old text stays.
void updateResolutionLabel(QLabel* label, CqvResolutionSld* slider)
{
    if (!label || !slider || slider->resolutions().empty()) return;
    // The cast drops a fraction, so the text is a whole number followed directly by the unit, as
    // in "600ppi".
    label->setText(QString::number(static_cast<qint64>(slider->resolution())) + QStringLiteral("ppi"));
}
