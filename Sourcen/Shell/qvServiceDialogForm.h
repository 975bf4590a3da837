#pragma once

class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QWidget;

// The welcome window's service page, the form "ServiceDialog", built in code as the designer
// would generate it into a parentless frame: every widget has its object name, texts are
// translated in the form's context.
class CqvServiceDialogForm
{
public:
    void setupUi(QFrame* frame);
    void retranslateUi(QFrame* frame);

    QGridLayout* gridLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* service_softwareUpgrade_LBL = nullptr;
    QPushButton* service_softwareUpgrade_PBN = nullptr;
    QLabel* label_2 = nullptr;
    QPushButton* service_reset_PBN = nullptr;
    QLabel* label_3 = nullptr;
    QCheckBox* service_remove_scanner_prefs_CBX = nullptr;
    QLabel* service_loadPrefs_Label = nullptr;
    QPushButton* service_loadPrefs_PBN = nullptr;
    QLabel* service_taskwarden_LBL = nullptr;
    QCheckBox* service_Taskwarden_CBX = nullptr;
    QLineEdit* service_taskwarden_LED = nullptr;
    QLabel* label_12 = nullptr;
    QPushButton* service_logfile_PBN = nullptr;
};
