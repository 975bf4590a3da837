#pragma once

class CqvCheckBoxListWidget;
class CqvToolButton;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The form "maskAndLayerWidget" of the defect filters' mask and layer panel: non-owning
// pointers to the controls that setupUi builds into the panel.
struct Ui_maskAndLayerWidget
{
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* pathWidget = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* maskTBNs_LBL = nullptr;
    CqvToolButton* maskPolygon_TBN = nullptr;
    CqvToolButton* maskPath_TBN = nullptr;
    QPushButton* maskDelete_PBN = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    CqvCheckBoxListWidget* maskList_CBW = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};
