/*
 * Builds the service page in code: a white scrolling page of rows, a description on the left and
 * its control on the right, a sunken line after each row, and a fixed line under the scroll area.
 * setupUi creates and places the widgets from top to bottom with a shared row counter, then calls
 * retranslateUi, which only sets texts on them. No signal is connected here, so the controls do
 * nothing until other code uses the member pointers. Widgets and layouts end up owned by the frame
 * through Qt's parent chain.
 */
#include "Shell/qvServiceDialogForm.h"

#include "Widgets/qvFormBuilding.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyle>

using namespace NqvFormBuilding;

namespace {
// The label is returned without text. Wrapping makes its height depend on the column's width, so a
// longer translation adds lines rather than width.
QLabel* wrappedLabel(QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(parent), name);
    label->setWordWrap(true);
    return label;
}

QFrame* sunkenLine(QWidget* parent, const char* name)
{
    auto* line = named(new QFrame(parent), name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
} // namespace

// Expects a frame without a layout: a widget holds one layout, and a second grid would not be
// installed. A further call would also build a second set of widgets and overwrite the member
// pointers.
void CqvServiceDialogForm::setupUi(QFrame* frame)
{
    frame->setObjectName(QStringLiteral("ServiceDialog"));
    frame->resize(515, 615);
    frame->setLineWidth(0);
    gridLayout = named(new QGridLayout(frame), "gridLayout");
    // The top margin follows the frame's style at the time of this call; the other three are
    // fixed.
    const int top = frame->style()->pixelMetric(QStyle::PM_LayoutTopMargin);
    gridLayout->setContentsMargins(2, top, 2, 0);
    gridLayout->setColumnStretch(0, 1);

    scrollArea = named(new QScrollArea(frame), "scrollArea");
    // A rule without a selector also reaches the child widgets, so the page and its controls get
    // the white background too.
    scrollArea->setStyleSheet(QStringLiteral("background: white"));
    // Lets the area fit the page to its viewport. The labels then wrap to the visible width, and
    // the stretching last row has spare height to take.
    scrollArea->setWidgetResizable(true);
    // The texts wrap: a scroll bar that came and went with their height left the contents as
    // wide as the area without it, and the buttons' right ends under the bar.
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Has no parent until setWidget below hands it to the scroll area.
    scrollAreaWidgetContents = named(new QWidget, "scrollAreaWidgetContents");
    scrollAreaWidgetContents->setAutoFillBackground(false);
    QWidget* page = scrollAreaWidgetContents;
    gridLayout_2 = named(new QGridLayout(page), "gridLayout_2");
    gridLayout_2->setColumnStretch(0, 1);

    // The next free grid row, captured by reference in the helpers below, so the order of calls is
    // the order on screen. The update block takes row 0 and its line row 1, the reset block row 2
    // and its line row 3; a block put in between needs no renumbering.
    int row = 0;
    auto addRow = [&](QWidget* description, QWidget* control) {
        gridLayout_2->addWidget(description, row, 0);
        gridLayout_2->addWidget(control, row, 1);
        ++row;
    };
    // For a control that is a layout. The description gets a layout of its own as well, and the
    // grid takes ownership of both.
    auto addLayoutRow = [&](QWidget* description, const char* leftName, QLayout* control) {
        auto* left = named(new QHBoxLayout, leftName);
        left->addWidget(description);
        gridLayout_2->addLayout(left, row, 0);
        gridLayout_2->addLayout(control, row, 1);
        ++row;
    };
    // Uses the current row and then advances it; the line spans both columns.
    auto addLine = [&](const char* name) { gridLayout_2->addWidget(sunkenLine(page, name), row++, 0, 1, 2); };

    service_softwareUpgrade_LBL = wrappedLabel(page, "service_softwareUpgrade_LBL");
    service_softwareUpgrade_PBN = named(new QPushButton(page), "service_softwareUpgrade_PBN");
    service_softwareUpgrade_PBN->setMinimumHeight(28);
    addRow(service_softwareUpgrade_LBL, service_softwareUpgrade_PBN);
    addLine("service_softwareUpgrade_LN");

    label_2 = wrappedLabel(page, "label_2");
    service_reset_PBN = named(new QPushButton(page), "service_reset_PBN");
    service_reset_PBN->setFixedHeight(28);
    // Push buttons in a QDialog are auto-default, so Enter could press them. With this off, Enter
    // does not pick the button that discards the preferences.
    service_reset_PBN->setAutoDefault(false);
    addRow(label_2, service_reset_PBN);
    addLine("line_3");

    label_3 = wrappedLabel(page, "label_3");
    service_remove_scanner_prefs_CBX = named(new QCheckBox(page), "service_remove_scanner_prefs_CBX");
    addRow(label_3, service_remove_scanner_prefs_CBX);
    addLine("line");

    service_loadPrefs_Label = named(new QLabel(page), "service_loadPrefs_Label");
    // Wrapped like the other descriptions: unwrapped it would set the column's width and push
    // the controls out of the page at common font sizes.
    service_loadPrefs_Label->setWordWrap(true);
    service_loadPrefs_PBN = named(new QPushButton(page), "service_loadPrefs_PBN");
    service_loadPrefs_PBN->setMinimumHeight(28);
    auto* loadPrefsRight = named(new QHBoxLayout, "LoadPrefsLayoutRight");
    loadPrefsRight->addWidget(service_loadPrefs_PBN);
    addLayoutRow(service_loadPrefs_Label, "LoadPrefsLayoutLeft", loadPrefsRight);
    addLine("line_8");

    service_taskwarden_LBL = wrappedLabel(page, "service_taskwarden_LBL");
    // Links in the label open directly through the desktop, and linkActivated is not emitted for
    // them.
    service_taskwarden_LBL->setOpenExternalLinks(true);
    service_Taskwarden_CBX = named(new QCheckBox(page), "service_Taskwarden_CBX");
    service_taskwarden_LED = named(new QLineEdit(page), "service_taskwarden_LED");
    // Matches the four-digit code the tooltip asks for: 12345 pasted into the empty field leaves
    // 1234.
    service_taskwarden_LED->setMaxLength(4);
    service_taskwarden_LED->setMinimumHeight(18);
    auto* taskwardenLayout = named(new QHBoxLayout, "taskwardenLayout");
    taskwardenLayout->addWidget(service_Taskwarden_CBX);
    taskwardenLayout->addWidget(service_taskwarden_LED);
    // Takes up spare width, so that the code field is not stretched over the whole column.
    taskwardenLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The label goes straight into the grid, without the left-hand layout addLayoutRow would add.
    // The row therefore has to be advanced by hand, or line_6 would land on top of this one.
    gridLayout_2->addWidget(service_taskwarden_LBL, row, 0);
    gridLayout_2->addLayout(taskwardenLayout, row, 1);
    ++row;
    addLine("line_6");

    label_12 = wrappedLabel(page, "label_12");
    service_logfile_PBN = named(new QPushButton(page), "service_logfile_PBN");
    service_logfile_PBN->setFixedHeight(28);
    addRow(label_12, service_logfile_PBN);
    addLine("line_7");
    // Takes the height left over when the page is shorter than the area, which keeps the rows
    // together at the top. It is the last row, so the counter stays.
    gridLayout_2->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);

    // Comes after the page has its layout, as QScrollArea requires for the contents to show.
    scrollArea->setWidget(page);
    gridLayout->addWidget(scrollArea, 0, 0);
    // Belongs to the frame and not to the page, so it stays in place while the page scrolls.
    auto* line_5 = named(new QFrame(frame), "line_5");
    line_5->setFrameShape(QFrame::HLine);
    line_5->setFrameShadow(QFrame::Plain);
    line_5->setLineWidth(1);
    gridLayout->addWidget(line_5, 1, 0);

    // Has to come last, since it uses the member pointers assigned above.
    retranslateUi(frame);
}

// Needs setupUi to have run. It creates nothing, so it can be called again after a language change
// to replace the texts.
void CqvServiceDialogForm::retranslateUi(QFrame*)
{
    // the context lupdate files the texts of this class under
    auto tr = [](const char* text) { return QCoreApplication::translate("CqvServiceDialogForm", text); };
    service_softwareUpgrade_LBL->setText(tr("You can check for Software Updates after pressing this button."));
    service_softwareUpgrade_PBN->setText(tr("Check for updates"));
    label_2->setText(tr("Resets all general preferences, your changes will be lost."));
    // The surrounding spaces are part of the source text that the translation is looked up by;
    // changing them here alone would lose the translated text.
    service_reset_PBN->setText(tr(" Software reset "));
    service_reset_PBN->setToolTip(
        tr("Warning, resets the software and deletes your preferences including saved settings"));
    label_3->setText(tr("If you check this Option, your scanner specific preferences will be deleted when you "
                        "continue to work with your scanner. Your changes will be lost."));
    service_remove_scanner_prefs_CBX->setText(tr("Remove scanner preferences"));
    service_remove_scanner_prefs_CBX->setToolTip(tr("Check to reset to factory preferences"));
    service_loadPrefs_Label->setText(tr("Exported preferences can be reloaded at the service dialog."));
    service_loadPrefs_PBN->setText(tr("Load Preferences"));
    service_Taskwarden_CBX->setToolTip(
        tr("Activate to make your Velmora software visible to Taskwarden apps in the same Wi-Fi network."));
    service_taskwarden_LED->setPlaceholderText(tr("PIN code"));
    service_taskwarden_LED->setToolTip(tr("Enter a four-digit PIN code. Please use numeral characters only."));
    label_12->setText(tr("View log file."));
    service_logfile_PBN->setText(tr("Open log file"));
}
