#pragma once

class CqvComboBox;
class CqvWelcomeWindowFrame;
class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The welcome window's form "WelcomeWindow", built in code as the designer would generate it:
// every widget and layout has its object name, texts are translated in the form's context.
class CqvWelcomeWindowForm
{
public:
    void setupUi(QWidget* window);
    void retranslateUi(QWidget* window);

    QHBoxLayout* horizontalLayout = nullptr;
    QVBoxLayout* selectorsLayout = nullptr;
    QLabel* placeholderLBL_1 = nullptr;
    QLabel* logoLBL = nullptr;
    QLabel* copyright_LBL = nullptr;
    QLabel* placeholderLBL_2 = nullptr;
    QPushButton* welcome_PBN = nullptr;
    QPushButton* routewiseConcept_PBN = nullptr;
    QPushButton* service_PBN = nullptr;
    CqvWelcomeWindowFrame* content_FRM = nullptr;
    QVBoxLayout* contentLayout = nullptr;
    QStackedWidget* content_STW = nullptr;
    QFrame* welcome_F = nullptr;
    QPushButton* playMovie_PBN = nullptr;
    QFrame* RWSconcept_F = nullptr;
    QLabel* RWSConceptText_LBL = nullptr;
    QPushButton* playMovieRWS_PBN = nullptr;
    QWidget* controls_WGT = nullptr;
    QLabel* device_LBL = nullptr;
    QLabel* lang_LBL = nullptr;
    CqvComboBox* splash_device_CBB = nullptr;
    CqvComboBox* splash_lang_CBB = nullptr;
    QToolButton* splash_start_TBN = nullptr;
};
