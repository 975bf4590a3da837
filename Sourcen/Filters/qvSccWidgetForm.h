#pragma once

#include <QtCore/QCoreApplication>

class CqvAltResetButton;
class CqvHelpButton;
class CqvMovieButton;
class CqvSccCircleTwo;
class CqvSccHSL;
class CqvSlider;
class CqvToolButton;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
namespace QtAddons {
class CqvTabWidget;
class HScrollArea;
} // namespace QtAddons

// The form of the selective colour correction panel: the circle and slider stacks, the KVL row,
// the expert bar, the six- and twelve-colour matrix tabs with their column buttons, the layer bar
// and the button bar. It makes no connections: the panel finds the children by their object
// names and wires them. Every widget is a child of the form's widget.
class Ui_SCCWidget
{
public:
    static constexpr int kColumns6 = 6;
    static constexpr int kColumns12 = 12;

    QVBoxLayout* scc_toplayout_LYV = nullptr;
    QWidget* scc_circle_WDG = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QStackedWidget* scc_circle_STW = nullptr;
    CqvSccCircleTwo* scc_cm6circle_CST = nullptr;
    CqvSccCircleTwo* scc_cm12circle_CST = nullptr;
    QStackedWidget* scc_hsl_STW = nullptr;
    CqvSccHSL* scc_cm6hsl_CST = nullptr;
    CqvSccHSL* scc_cm12hsl_CST = nullptr;

    QHBoxLayout* horizontalLayout_2 = nullptr;
    QPushButton* scc_kvlkvl_PBN = nullptr;
    QGridLayout* scc_kvlLayout_LYG = nullptr;
    QLabel* label = nullptr;
    CqvSlider* scc_kvlslider_SLD = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* scc_kvlval_LBL = nullptr;

    QWidget* generic_expert_settings_WDG = nullptr;

    QtAddons::CqvTabWidget* scc_expert_CM612_TAB = nullptr;
    QWidget* tab = nullptr;
    QWidget* tab_2 = nullptr;
    QFrame* scc_cm6_WDG = nullptr;
    QFrame* scc_cm12_WDG = nullptr;
    QGridLayout* scc_cm6_gridLayout = nullptr;
    QGridLayout* scc_cm12_gridLayout = nullptr;
    QtAddons::HScrollArea* scc_cm6_scrollArea = nullptr;
    QtAddons::HScrollArea* scc_cm12_scrollArea = nullptr;
    QWidget* scc_cm6_container_WDG = nullptr;
    QWidget* scc_cm12_container_WDG = nullptr;
    QGridLayout* scc_cm6_led_LYG = nullptr;
    QGridLayout* scc_cm12_led_LYG = nullptr;
    // Row 0 of the cell grids, in column order.
    CqvToolButton* cm6Buttons[kColumns6] = {};
    CqvToolButton* cm12Buttons[kColumns12] = {};

    QWidget* generic_layer_expert_WDG = nullptr;
    QHBoxLayout* generic_layer_LYH = nullptr;
    QPushButton* newlayer_PBN = nullptr;
    QPushButton* layerback_PBN = nullptr;
    QPushButton* layer1_PBN = nullptr;
    QPushButton* layer2_PBN = nullptr;
    QPushButton* layer3_PBN = nullptr;
    QPushButton* layer4_PBN = nullptr;
    QPushButton* layerforward_PBN = nullptr;
    QPushButton* dellayer_PBN = nullptr;

    QHBoxLayout* glob_reset_LYH = nullptr;
    CqvToolButton* scc_save_TBN = nullptr;
    CqvHelpButton* scc_help_PBN = nullptr;
    QPushButton* scc_exp_PBN = nullptr;
    CqvMovieButton* scc_movie_MBN = nullptr;
    CqvAltResetButton* scc_reset_PBN = nullptr;

    void setupUi(QWidget* SCCWidget);
    // Every text and tool tip, in the translation context "SCCWidget".
    void retranslateUi(QWidget* SCCWidget);

private:
    QWidget* setupMatrixTab(int columns);
};

namespace Ui {
class SCCWidget : public Ui_SCCWidget
{ };
} // namespace Ui
