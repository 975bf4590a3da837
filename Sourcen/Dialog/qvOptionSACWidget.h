#pragma once

#include <QtCore/QList>

class CqvComboBox;
class CqvResolutionSld;
class QAction;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

// The settings form of the single-archive command: non-owning pointers to the widgets that
// setupUi builds into the form's widget, and the operations that fill its lists from the
// preview window's menu actions and the stored single-archive options. The scan-mode, frame-
// settings and factor fills append, so they are meant for a freshly built form.
struct Ui_OptionSACWidget
{
    CqvComboBox* scan_mode_CBB = nullptr;
    CqvComboBox* posneg_CBB = nullptr;
    CqvComboBox* cMode_CBB = nullptr;
    CqvComboBox* frame_finding_CBB = nullptr;
    CqvComboBox* frame_settings_CBB = nullptr;
    CqvComboBox* hires_factor_CBB = nullptr;
    QLabel* hires_factor_LBL = nullptr;
    QSpinBox* database_delete_duration_SBX = nullptr;
    CqvComboBox* format_CBB = nullptr;
    QPushButton* options_PBN = nullptr;

    void setupUi(QWidget* form);

    void fillScanModeComboBox(const QList<QAction*>& actions);
    void fillPosNegComboBox(const QList<QAction*>& actions);
    void fillColorModeComboBox(const QList<QAction*>& actions);
    void fillFrameFindingComboBox(const QList<QAction*>& actions);
    void fillFrameSettingsComboBox(const QList<QAction*>& actions);
    void fillHiResFactorComboBox();
    void updateDatabaseDeleteDuration();

    void selectScanMode();
    void selectPosNegMode();
    void selectFrameSetting();
    void selectHiResFactor();
};

// Selects `format` in the format list and enables the options button for JPEG and JPEG 2000
// only; a format that is not listed changes nothing.
void selectSACImageFormat(Ui_OptionSACWidget* form, int format);
// The slider's resolution, cut to a whole number, with "ppi"; a slider without a table leaves
// the label as it is.
void updateResolutionLabel(QLabel* label, CqvResolutionSld* slider);
