/*
 * Builds the row of text, margin and shadow controls on a given widget and keeps plain pointers to
 * them. The helpers create preconfigured widgets; setupUi() arranges them in nested layouts, sets
 * the starting values and makes the connections. Qt's parent-child tree owns the widgets, so the
 * pointers last only as long as that widget does. Nothing may read the pointers before setupUi()
 * has run.
 */
#include "Paginor/TextWidgetsForm.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDial>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

namespace paginor {

namespace {

// Looked up under the form's class, which lupdate files the texts under; the literals handed to
// the helpers below are marked QT_TR_NOOP at their calls.
QString tr(const char* text)
{
    // Translation happens at run time under a fixed context, so a renamed context would leave the
    // existing translations unfound.
    return QCoreApplication::translate("paginor::TextWidgetsForm", text);
}

QFont smallFont()
{
    QFont font;
    font.setPointSize(11);
    return font;
}

// The tool tip is used exactly as passed, without translation, which suits the colour values that
// the colour buttons hand over.
QPushButton* squareButton(QWidget* parent, const char* name, const char* toolTip)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(20, 20);
    if (toolTip) button->setToolTip(QString::fromUtf8(toolTip));
    return button;
}

QPushButton* styleButton(QWidget* parent, const char* name, const char* iconPath, const char* toolTip, QSize iconSize)
{
    // Null is passed on so that squareButton() sets no untranslated tool tip; the translated one
    // is set here. A null tool tip leaves the button without any.
    QPushButton* button = squareButton(parent, name, nullptr);
    if (toolTip) button->setToolTip(tr(toolTip));
    button->setCheckable(true);
    button->setIcon(QIcon(QString::fromLatin1(iconPath)));
    button->setIconSize(iconSize);
    return button;
}

QSpinBox* spinBox(QWidget* parent, const char* name, int minimum, int maximum, int value)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The range comes before the value because setValue() clamps to the range in force at that
    // moment.
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// The text is translated here, so callers pass the untranslated literal. Right alignment puts the
// label close to the control that follows it.
QLabel* shadowLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(tr(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(smallFont());
    return label;
}

} // namespace

// Expects a widget that has no layout yet, since the outer layout is installed on it directly. The
// children are created first and added to that layout near the end, where their order fixes the
// order on screen.
void TextWidgetsForm::setupUi(QWidget* w)
{
    // A name that the caller has already given is kept.
    if (w->objectName().isEmpty()) w->setObjectName(QStringLiteral("TextWidgets"));
    horizontalLayout_2 = new QHBoxLayout(w);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));

    fontComboBox = new QFontComboBox(w);
    fontComboBox->setObjectName(QStringLiteral("fontComboBox"));
    fontComboBox->setMinimumSize(0, 16);
    // Together with the minimum this fixes the height at 16, while the width can shrink below 140.
    fontComboBox->setMaximumSize(140, 16);
    fontComboBox->setFont(smallFont());
    fontComboBox->setIconSize(QSize(18, 18));
    fontComboBox->setStyleSheet(QStringLiteral("QScrollBar::handle:vertical { min-height: 20px; }"));
    QFont helvetica(QStringLiteral("Helvetica"));
    helvetica.setPointSize(14);
    fontComboBox->setCurrentFont(helvetica);
    fontComboBox->setToolTip(tr("Font Family"));
    // The box is narrower than most family names and its edit showed their ends
    // ("mbus Sans [urw"): it shows their beginnings.
    if (QLineEdit* edit = fontComboBox->lineEdit()) {
        // The first call covers the font that is already set, the connection covers later changes.
        // With the edit as context object, the connection ends when the edit is destroyed.
        edit->home(false);
        QObject::connect(fontComboBox, &QFontComboBox::currentFontChanged, edit, [edit] { edit->home(false); });
    }
    spinBoxSize = spinBox(w, "spinBoxSize", 1, 400, 14);
    spinBoxSize->setFixedHeight(16);
    spinBoxSize->setFont(smallFont());
    spinBoxSize->setToolTip(tr("Font Point Size"));
    pushButtonColor = squareButton(w, "pushButtonColor", "#000000");
    pushButtonBold = styleButton(
        w, "pushButtonBold", ":/Paginor/TextEdit/Text_bold_aktiv.svg", QT_TR_NOOP("Bold"), QSize(18, 18));
    pushButtonItalic = styleButton(w, "pushButtonItalic", ":/Paginor/TextEdit/Text_italik_aktiv.svg",
        QT_TR_NOOP("Italic"), QSize(18, 18));
    pushButtonUnderlined = styleButton(w, "pushButtonUnderlined",
        ":/Paginor/TextEdit/Text_unterstrichen_aktiv.svg", QT_TR_NOOP("Underline"), QSize(18, 18));
    pushButtonStriked = styleButton(
        w, "pushButtonStriked", ":/Paginor/TextEdit/Text_durchgestrichen_aktiv.svg", nullptr, QSize(18, 16));

    // Label and spin box share a container, so one call can show or hide both.
    marginWidget = new QWidget(w);
    marginWidget->setObjectName(QStringLiteral("marginWidget"));
    horizontalLayout_3 = new QHBoxLayout(marginWidget);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(8);
    horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    label_4 = new QLabel(tr("Margin"), marginWidget);
    label_4->setObjectName(QStringLiteral("label_4"));
    marginSpinBox = spinBox(marginWidget, "marginSpinBox", 0, 99, 4);
    marginSpinBox->setFixedHeight(16);
    marginSpinBox->setFont(smallFont());
    horizontalLayout_3->addWidget(label_4);
    horizontalLayout_3->addWidget(marginSpinBox);

    shadowWidget = new QWidget(w);
    shadowWidget->setObjectName(QStringLiteral("shadowWidget"));
    shadowWidget->setMaximumSize(435, 35);
    horizontalLayout = new QHBoxLayout(shadowWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(8);
    // The outer layout already supplies the margins; a second set here would make the row taller
    // and wider.
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    shadowEnabled = new QCheckBox(tr("Shadow"), shadowWidget);
    shadowEnabled->setObjectName(QStringLiteral("shadowEnabled"));
    shadowColorButton = squareButton(shadowWidget, "shadowColorButton", "#888888");
    distanceLabel = shadowLabel(shadowWidget, "distanceLabel", QT_TR_NOOP("Distance"));
    shadowDistanceSpinBox = spinBox(shadowWidget, "shadowDistanceSpinBox", 0, 99, 6);
    radiusLabel = shadowLabel(shadowWidget, "radiusLabel", QT_TR_NOOP("Radius"));
    shadowRadiusSpinBox = spinBox(shadowWidget, "shadowRadiusSpinBox", 0, 30, 10);
    angleLabel = shadowLabel(shadowWidget, "angleLabel", QT_TR_NOOP("Angle"));
    shadowAngleSlider = new QDial(shadowWidget);
    shadowAngleSlider->setObjectName(QStringLiteral("shadowAngleSlider"));
    shadowAngleSlider->setFixedSize(35, 35);
    shadowAngleSlider->setRange(0, 359);
    shadowAngleSlider->setValue(315);
    // With wrapping, the dial runs from 359 straight on to 0, as an angle does; 360 is left out of
    // the range because it equals 0.
    shadowAngleSlider->setWrapping(true);
    horizontalLayout->addWidget(shadowEnabled);
    // All seven controls must exist by now, as shadowControls() reads their pointers. Its order is
    // also their order from left to right after the check box.
    for (QWidget* control : shadowControls()) {
        control->setEnabled(false);
        horizontalLayout->addWidget(control);
        QObject::connect(shadowEnabled, &QCheckBox::toggled, control, &QWidget::setVisible);
    }

    // The casts give the list one element type, which it could not deduce from the different
    // widget classes.
    for (QWidget* child : {static_cast<QWidget*>(fontComboBox), static_cast<QWidget*>(spinBoxSize),
             static_cast<QWidget*>(pushButtonColor), static_cast<QWidget*>(pushButtonBold),
             static_cast<QWidget*>(pushButtonItalic), static_cast<QWidget*>(pushButtonUnderlined),
             static_cast<QWidget*>(pushButtonStriked), marginWidget, shadowWidget})
        horizontalLayout_2->addWidget(child);
    w->setWindowTitle(tr("Form"));
    // Connects slots of the widget named after the pattern on_objectName_signalName. It therefore
    // runs after the object names are set, and changing one of those names silently breaks such a
    // connection.
    QMetaObject::connectSlotsByName(w);
}

// The pointers have no initial values, so the result is usable only after setupUi() has created
// the controls.
std::array<QWidget*, 7> TextWidgetsForm::shadowControls() const
{
    return {shadowColorButton, distanceLabel, shadowDistanceSpinBox, radiusLabel, shadowRadiusSpinBox, angleLabel,
        shadowAngleSlider};
}

} // namespace paginor
