#pragma once

#include <QtCore/QList>

class CqvComboBox;
class CqvFloatEdit;
class CqvLineEdit;
class CqvResolutionSld;
class CqvScannerHelper;
class QAction;
class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The settings form of the single-archive command: non-owning pointers to the widgets that
// setupUi builds into the form's widget, and the operations that fill and refresh its controls
// from the preview window's menu actions and the stored single-archive options. Every fill and
// refresh sets its control with the control's signals blocked, so that none of them runs a
// change handler. The scan-mode, frame-settings, factor, size-constraint and unit fills append,
// so they are meant for a freshly built form.
struct Ui_OptionSACWidget
{
    QGridLayout* outerLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* optSAC_movie_PBN = nullptr;

    QLabel* sac_read_only_LBL = nullptr;
    QLabel* sac_read_only_LBL_2 = nullptr;
    QToolButton* scanframe_TBN = nullptr;
    QLabel* name_LBL = nullptr;
    CqvLineEdit* name_LED = nullptr;
    CqvComboBox* format_CBB = nullptr;
    QPushButton* options_PBN = nullptr;
    QLabel* path_LBL = nullptr;
    CqvLineEdit* path_LED = nullptr;
    QPushButton* path_PBN = nullptr;
    QLabel* preset_LBL = nullptr;
    CqvComboBox* res_CBB = nullptr;
    CqvFloatEdit* res_LED = nullptr;
    CqvComboBox* unitres_CBB = nullptr;
    QLabel* res_LBL = nullptr;
    CqvResolutionSld* res_SLD = nullptr;
    QLabel* res_value_LBL = nullptr;
    QLabel* output_size_LBL = nullptr;
    CqvComboBox* output_size_CBB = nullptr;
    CqvFloatEdit* output_size_LED = nullptr;
    CqvComboBox* output_size_unit_CBB = nullptr;
    QLabel* scan_mode_LBL = nullptr;
    CqvComboBox* scan_mode_CBB = nullptr;
    QLabel* posneg_LBL = nullptr;
    CqvComboBox* posneg_CBB = nullptr;
    QLabel* cMode_LBL = nullptr;
    CqvComboBox* cMode_CBB = nullptr;
    QLabel* deepstack_LBL = nullptr;
    QCheckBox* deepstack_CBX = nullptr;
    QLabel* frame_finding_LBL = nullptr;
    CqvComboBox* frame_finding_CBB = nullptr;
    QLabel* frame_settings_LBL = nullptr;
    CqvComboBox* frame_settings_CBB = nullptr;
    QToolButton* start_TBN = nullptr;
    QLabel* hires_factor_LBL = nullptr;
    CqvComboBox* hires_factor_CBB = nullptr;
    QLabel* database_delete_duration_LBL = nullptr;
    QSpinBox* database_delete_duration_SBX = nullptr;
    QLabel* password_LBL = nullptr;
    QLineEdit* password_LED = nullptr;
    QLabel* password2_LBL = nullptr;
    QLineEdit* password2_LED = nullptr;
    QLabel* old_password_LBL = nullptr;
    QLineEdit* old_password_LED = nullptr;
    QLabel* maximum_filesize_LBL = nullptr;
    QLabel* maximum_filesize_value_LBL = nullptr;
    QLabel* free_disk_space_LBL = nullptr;
    QLabel* free_disk_space_value_LBL = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    // The archive dialog's preview of the settings: the copy-settings, start and format-options
    // buttons and the password rows are hidden, and no control is connected.
    void setupReadOnlyCopy(QWidget* form);
    // Fills every control from the stored options and the preview window's lists, in the
    // order the options page fills them. `scanner` may be null (no slider table then).
    void fillFromOptions(CqvScannerHelper* scanner, const QList<QAction*>& scanModeActions,
        const QList<QAction*>& posNegActions, const QList<QAction*>& colorModeActions,
        const QList<QAction*>& frameFindingActions, const QList<QAction*>& frameSettingActions);

    // Lists filled from the preview window's actions and the stored options.
    void fillScanModeComboBox(const QList<QAction*>& actions);
    void fillPosNegComboBox(const QList<QAction*>& actions);
    void fillColorModeComboBox(const QList<QAction*>& actions);
    void fillFrameFindingComboBox(const QList<QAction*>& actions);
    void fillFrameSettingsComboBox(const QList<QAction*>& actions);
    void fillHiResFactorComboBox();
    void updateDatabaseDeleteDuration();

    // Resolution, output size and format.
    void updateOutputSizeEnabling();
    void fillSizeConstraintComboBox();
    void fillOutputSizeUnitComboBox();
    // The slider's table and marks from the scanner, at the stored resolution; null does nothing.
    void updateResolutionSlider(CqvScannerHelper* scanner);
    void fillImageFormatComboBox();
    void fillResolutionPresetComboBox();
    // The resolution units "ppi" and "lpcm", the box widened to its longest entry.
    void fillUnitResolutionComboBox();

    // Selections of stored values.
    void selectScanMode();
    void selectPosNegMode();
    void selectFrameSetting();
    void selectHiResFactor();
    // The preset of the stored resolution, else the last entry relabelled "Custom (N ppi)".
    void selectResolutionPreset();
    // The slider's resolution in the label beside it; null does nothing.
    void showScanResolution(CqvScannerHelper* scanner);

    // Refreshes of single controls from the stored options, shared by the options page's
    // handlers and the archive dialog.
    void showFrameSetting() { selectFrameSetting(); }
    void showFreeDiskSpace();
    void showHiResFactor() { selectHiResFactor(); }
    // The multiple-exposure row exists only for a scanner that can expose more than once.
    void updateDeepstackVisibility(CqvScannerHelper* scanner);
    void showMaximumFileSize();
    void showName();
    void showOutputSize();
    void showPath();
    void showPosNegMode() { selectPosNegMode(); }
    void showResolutionChoice() { selectResolutionPreset(); }
    void updateResolutionLabel(CqvScannerHelper* scanner) { showScanResolution(scanner); }
    void showResolutionValue();
    void showResolutionSlider();
    void showScanMode() { selectScanMode(); }
    void showSizeConstraint();
    void showUnitResolution();
};

// Selects `format` in the format list and enables the options button for JPEG and JPEG 2000
// only; a format that is not listed changes nothing.
void selectSACImageFormat(Ui_OptionSACWidget* form, int format);
// The slider's resolution, cut to a whole number, with "ppi"; a slider without a table leaves
// the label as it is.
void updateResolutionLabel(QLabel* label, CqvResolutionSld* slider);
