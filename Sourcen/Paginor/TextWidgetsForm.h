#pragma once

#include <array>

class QCheckBox;
class QDial;
class QFontComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

namespace paginor {

// The designer form "TextWidgets": the text and shadow controls that the window moves into its
// text toolbar.
struct TextWidgetsForm
{
    QHBoxLayout* horizontalLayout_2;
    QFontComboBox* fontComboBox;
    QSpinBox* spinBoxSize;
    QPushButton* pushButtonColor;
    QPushButton* pushButtonBold;
    QPushButton* pushButtonItalic;
    QPushButton* pushButtonUnderlined;
    QPushButton* pushButtonStriked;
    QWidget* marginWidget;
    QHBoxLayout* horizontalLayout_3;
    QLabel* label_4;
    QSpinBox* marginSpinBox;
    QWidget* shadowWidget;
    QHBoxLayout* horizontalLayout;
    QCheckBox* shadowEnabled;
    QPushButton* shadowColorButton;
    QLabel* distanceLabel;
    QSpinBox* shadowDistanceSpinBox;
    QLabel* radiusLabel;
    QSpinBox* shadowRadiusSpinBox;
    QLabel* angleLabel;
    QDial* shadowAngleSlider;

    void setupUi(QWidget* widget);
    // The seven shadow controls that follow the "Shadow" check box.
    std::array<QWidget*, 7> shadowControls() const;
};

} // namespace paginor
