/*
 * Builds the clone tool's form in code and returns the pointers that the panel connects. The outer
 * grid is filled at fixed rows: preview from row 1, tabs in row 3, the protocol strip in row 4 and
 * the button bar in row 6. Shared builders make most parts, and the helpers here then adjust
 * names, sizes and limits, so each adjustment has to follow the call that made the part. Some
 * layouts are found again by their object names, which ties this code to the names the shared
 * builders give.
 */
#include "Filters/qvFilterInterfaceCloneToolForm.h"

#include "Filters/qvCloneProtocolGraphicsView.h"
#include "Filters/qvFilterInterfaceDefect.h"
#include "Widgets/qv100PercentOptionButton.h"
#include "Widgets/qvAnimatedLabel.h"
#include "Widgets/qvMarkerTabWidget.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvToolButton.h"
#include "Widgets/qvUndoLineEdit.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>

namespace {
// Has to equal the literal in each QT_TRANSLATE_NOOP: Qt's lupdate files the texts under that
// literal, and formText looks them up under this one. It also serves as the form's object name.
constexpr const char* kContext = "CloneToolWidget";

// Looks the text up when called, so a form keeps the language it was built in. Without a
// translation Qt returns the source text.
QString formText(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The exact-preview rows of the shared panel parts, arranged as this form has them: the mode
// buttons centred after a fixed indent, the warning sign and the centred info text between
// two stretches.
SqvPanelPreviewRow buildPreviewRows(QWidget* form, QGridLayout* grid)
{
    SqvPanelPreviewRow row = addPanelPreviewRow(form, grid, 1, QStringLiteral("cloneTool_"),
        formText(QT_TRANSLATE_NOOP(
            "CloneToolWidget", "Switch to normal zoom, adjustments are displayed by approximation")),
        formText(QT_TRANSLATE_NOOP(
            "CloneToolWidget", "Switch to 100% zoom, adjustments are displayed in detail")));
    // A 30-pixel indent and option button here, 33 in the shared row.
    row.options->setFixedSize(30, 18);
    // Found by object name. If the shared row used another name, the indent would stay at its own
    // width without any error.
    if (auto* buttons = form->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"))) {
        if (QSpacerItem* indent = buttons->itemAt(0)->spacerItem())
            indent->changeSize(30, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
        // Changing a spacer that is already in a layout does not make the layout recompute; it has
        // to be invalidated.
        buttons->invalidate();
    }

    row.warning->setObjectName(QStringLiteral("cloneTool_previewWarning_LBL"));
    row.modeLabel->setObjectName(QStringLiteral("cloneTool_previewInfo_LBL"));
    row.modeLabel->setText(QString());
    if (auto* status = form->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_2"))) {
        status->setObjectName(QStringLiteral("cloneTool_preview_LYH"));
        status->setSpacing(6);
    }
    return row;
}

SqvPanelSliderRow sliderRow(QWidget* page, QGridLayout* grid, int row, const char* name, const char* text,
    int maximum)
{
    SqvPanelSliderRow made
        = addPanelSliderRow(page, grid, row, QLatin1String(name), formText(text), QString(), QString(), maximum, 0);
    // Raises the lower limit to 1, so radius, hardness and opacity cannot be set to zero. A slider
    // standing at 0 is moved up to 1 by this call.
    made.slider->setMinimum(1);
    // The minimum is cleared first, as a larger one would win over the 28-pixel limit set next.
    made.edit->setMinimumWidth(0);
    made.edit->setMaximumWidth(28);
    return made;
}

// Makes a 15 by 20 button as a child of the form, with neither icon nor text. It has no place in a
// layout until build adds it to the protocol row.
QToolButton* protocolButton(QWidget* form, const char* name, const QSize& iconSize)
{
    auto* button = new QToolButton(form);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(15, 20);
    button->setIconSize(iconSize);
    return button;
}
} // namespace

SqvCloneToolForm SqvCloneToolForm::build(QWidget* form)
{
    SqvCloneToolForm f;
    form->setObjectName(QLatin1String(kContext));
    form->setWindowTitle(QStringLiteral("Form"));
    form->resize(452, 311);
    // Fixes number formats for the form and its children whatever the system's locale is. The
    // translated texts do not depend on it.
    form->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    // Installs itself as the form's layout, so form must come in without one; Qt refuses a second
    // layout on the same widget.
    auto* grid = new QGridLayout(form);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(6, 6, 6, 6);

    f.preview = buildPreviewRows(form, grid);

    f.tabs = new CqvMarkerTabWidget(form);
    f.tabs->setObjectName(QStringLiteral("cloneTool_tabWidget_WDG"));
    f.tabs->setIconSize(QSize(20, 20));
    // This page stays empty, its tab serving only to show the text. The page with the sliders is
    // the second one, and index 1 is made current below.
    NqvDefectForm::toolTab(
        f.tabs, "tab", nullptr, formText(QT_TRANSLATE_NOOP("CloneToolWidget", "Clone stamp")));
    QWidget* sliders = NqvDefectForm::toolTab(f.tabs, "tab_2", "Clonetool_26x26pix.svg", QString());
    const QString sourceTip = formText(QT_TRANSLATE_NOOP("CloneToolWidget",
        "Please hold down the Alt key and click inside the image to select a cloning source."));
    f.tabs->setTabToolTip(0, sourceTip);
    f.tabs->setTabToolTip(1, sourceTip);
    auto* sliderGrid = new QGridLayout(sliders);
    sliderGrid->setObjectName(QStringLiteral("gridLayout_2"));
    sliderGrid->setHorizontalSpacing(6);
    // Starts from the margins the layout already has and replaces only the right one.
    QMargins margins = sliderGrid->contentsMargins();
    margins.setRight(9);
    sliderGrid->setContentsMargins(margins);
    // The maxima end up as the validators' limits too. 60 caps the radius, while hardness and
    // opacity run to 100 because the panel divides them by 100 for the brush cursor.
    f.radius = sliderRow(
        sliders, sliderGrid, 0, "cloneTool_radius", QT_TRANSLATE_NOOP("CloneToolWidget", "Radius"), 60);
    f.hardness = sliderRow(
        sliders, sliderGrid, 1, "cloneTool_hardness", QT_TRANSLATE_NOOP("CloneToolWidget", "Hardness"), 100);
    f.opacity = sliderRow(
        sliders, sliderGrid, 2, "cloneTool_opacity", QT_TRANSLATE_NOOP("CloneToolWidget", "Opacity"), 100);
    f.tabs->setCurrentIndex(1);
    grid->addWidget(f.tabs, 3, 0, 1, 3);

    auto* protocolRow = new QHBoxLayout;
    protocolRow->setObjectName(QStringLiteral("cloneTool_protocol_LYH"));
    protocolRow->setSpacing(4);
    protocolRow->setContentsMargins(0, 0, 0, 0);
    f.protocolLabel = new QLabel(formText(QT_TRANSLATE_NOOP("CloneToolWidget", "Clone protocol")), form);
    f.protocolLabel->setObjectName(QStringLiteral("_expert_protocol_LBL"));
    f.protocolLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    f.protocolBackward = protocolButton(form, "protocol_backward_TB", QSize(8, 30));
    f.protocol = new CqvCloneProtocolGraphicsView(form);
    f.protocol->setObjectName(QStringLiteral("cloneTool_expert_protocol_GV"));
    f.protocol->setMinimumSize(0, 20);
    f.protocol->setMaximumSize(160, 20);
    f.protocol->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    f.protocol->setFrameShape(QFrame::NoFrame);
    f.protocolForward = protocolButton(form, "protocol_forward_TB", QSize(15, 30));
    protocolRow->addWidget(f.protocolLabel);
    // This stretch and the equal one at the end keep the buttons and the view together in the
    // middle of the space beside the label.
    protocolRow->addStretch(1);
    protocolRow->addWidget(f.protocolBackward);
    protocolRow->addWidget(f.protocol);
    protocolRow->addWidget(f.protocolForward);
    protocolRow->addStretch(1);
    grid->addLayout(protocolRow, 4, 0, 1, 3);

    // The reset tip goes in as untranslated source text, together with the context it is to be
    // looked up in.
    f.bar = addPanelButtonBar(form, grid, 6, QStringLiteral("cloneTool_"), kContext,
        QStringLiteral("GuideClone-Tool"), QStringLiteral("MovieClone-Tool"), 26,
        QT_TRANSLATE_NOOP("CloneToolWidget", "Reset values to defaults"));
    f.bar.save->setAutoRaise(false);
    return f;
}
