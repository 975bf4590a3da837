#pragma once

class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// The frame every page of the profile editor lays itself out with: a title row, a line, the
// page's content, a line and the page's footer (stretches 1 : 8 : 1).
class CqvICCProfEditWizPageTemplate
{
public:
    void setupUi(QWidget* page);

    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* titleLayout = nullptr;
    QLabel* titleLBL = nullptr;
    QFrame* topLine = nullptr;
    QHBoxLayout* contentsLayout = nullptr;
    QFrame* bottomLine = nullptr;
    QHBoxLayout* footerLayout = nullptr;
};

// The title label's style sheet of every page.
inline constexpr char kICCProfEditWizTitleStyle[] = "font: 16pt \"Geneva\";";
// The light-blue style of the pages' main action buttons.
inline constexpr char kICCProfEditWizActionStyle[]
    = "QPushButton {border-image: none; border-color:none; background-color: #99CCFF;}\n"
      "QPushButton:hover {border-image: none; border-color:none; background-color: #99CCFF;}";
