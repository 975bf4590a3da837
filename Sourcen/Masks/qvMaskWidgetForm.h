#pragma once

class CqvComboBox;
class CqvToolButton;
class QHBoxLayout;
class QLabel;
class QWidget;

// The form "mask_expert_WDG" of the mask selection row: non-owning pointers to the controls
// that setupUi builds into the form's widget.
struct Ui_mask_expert_WDG
{
    QHBoxLayout* horizontalLayout = nullptr;
    CqvToolButton* mask_mode_TBN = nullptr;
    QLabel* mask_id_LBL = nullptr;
    CqvComboBox* mask_id_CBB = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};
