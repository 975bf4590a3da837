/*
 * Gathers in one struct the pointers through which code reaches the controls of the frame editor's
 * form. A fresh struct holds nulls; setupUi creates the controls and fills it in, so that call has
 * to come before any access. The control classes are merely forward declared, so code that calls a
 * control's methods includes that control's header itself.
 */
#pragma once

class CqvComboBox;
class CqvFloatEdit;
class CqvHelpButton;
class CqvLineEdit;
class CqvLockEdit;
class CqvMovieButton;
class CqvResolutionSld;
class CqvShiftResetButton;
class CqvSlider;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// The form "FrameEditWidget" of the frame editor's panel: non-owning pointers to the controls
// that setupUi builds into the form's widget (the widget owns them). The names are the
// controls' object names without the "frame_edit_" prefix.
struct Ui_FrameEditWidget
{
    // The initialisers make a pointer read before setupUi null instead of indeterminate. Once the
    // form's widget is destroyed the pointers dangle, as nothing here resets them.
    QGridLayout* frameedit_LYG = nullptr;

    QLabel* name_LBL = nullptr;
    CqvLineEdit* name_LED = nullptr;
    CqvComboBox* format_CBB = nullptr;
    QPushButton* format_options_PBN = nullptr;
    QLabel* path_LBL = nullptr;
    CqvLineEdit* path_LED = nullptr;
    QPushButton* path_PBN = nullptr;
    QPushButton* iptc_PBN = nullptr;

    QLabel* outformats_LBL = nullptr;
    CqvComboBox* outformats_print_CBB = nullptr;
    QPushButton* portrait_PBN = nullptr;
    QPushButton* landscape_PBN = nullptr;
    QLabel* outformats2_LBL = nullptr;
    CqvComboBox* outformats_presentation_CBB = nullptr;
    QLabel* outformats3_LBL = nullptr;
    CqvComboBox* outformats_web_CBB = nullptr;
    QLabel* Ostrel_formats_LBL = nullptr;
    // A plain QComboBox, unlike the CqvComboBox controls around it, so it cannot be passed where a
    // CqvComboBox pointer is expected.
    QComboBox* Ostrel_formats_CBX = nullptr;

    QLabel* preset_LBL = nullptr;
    CqvComboBox* res_CBB = nullptr;
    CqvFloatEdit* res_LED = nullptr;
    CqvComboBox* unitres_CBB = nullptr;

    QLabel* Ostrel_zoom_LBL = nullptr;
    CqvSlider* Ostrel_zoom_SLD = nullptr;
    CqvFloatEdit* Ostrel_zoomX_LED = nullptr;
    CqvComboBox* Ostrel_zoom_CBB = nullptr;
    QLabel* Ostrel_zoompercent_LBL = nullptr;
    CqvFloatEdit* Ostrel_zoomY_LED = nullptr;

    QLabel* res_LBL = nullptr;
    CqvResolutionSld* res_SLD = nullptr;
    CqvResolutionSld* res_out_SLD = nullptr;
    // The suffix _CBX does not fix the class: it stands on this CqvLockEdit, on the QCheckBox
    // pointers below and on the QComboBox Ostrel_formats_CBX. Go by the declared type when
    // connecting signals.
    CqvLockEdit* lockSize_CBX = nullptr;
    QLabel* inres_LBL = nullptr;
    QLabel* outres_LBL = nullptr;
    QLabel* mbyte_LBL = nullptr;
    QPushButton* showinwebbrowser_PBN = nullptr;
    QCheckBox* keepaspectratioprint_CBX = nullptr;
    QCheckBox* keepaspectratiopres_CBX = nullptr;

    QWidget* generic_expert_settings_WDG = nullptr;
    QLabel* input_expert_LBL = nullptr;
    QLabel* zoom_expert_LBL = nullptr;
    QLabel* expert_output_LBL = nullptr;
    QLabel* horiz_expert_LBL = nullptr;
    QLabel* vertic_expert_LBL = nullptr;
    CqvFloatEdit* expert_originalh_LED = nullptr;
    CqvFloatEdit* expert_originalv_LED = nullptr;
    CqvFloatEdit* expert_scaleh_LED = nullptr;
    CqvFloatEdit* expert_scalev_LED = nullptr;
    CqvFloatEdit* expert_outputh_LED = nullptr;
    CqvFloatEdit* expert_outputv_LED = nullptr;
    CqvLockEdit* expert_lockhv_CBX = nullptr;
    CqvLockEdit* expert_lockh_CBX = nullptr;
    CqvLockEdit* expert_lockv_CBX = nullptr;
    CqvComboBox* expert_unith_CBB = nullptr;

    QToolButton* save_TBN = nullptr;
    QLabel* sizeWarning_LBL_1 = nullptr;
    QLabel* sizeWarning_LBL_2 = nullptr;
    CqvHelpButton* help_PBN = nullptr;
    QPushButton* exp_PBN = nullptr;
    CqvMovieButton* movie_MBN = nullptr;
    CqvShiftResetButton* reset_PBN = nullptr;

    // The widget passed in becomes the owner of the controls, so it has to outlive each use of the
    // pointers above.
    void setupUi(QWidget* form);
};
