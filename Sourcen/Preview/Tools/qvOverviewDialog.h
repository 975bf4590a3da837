#pragma once

class QDialog;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The form of the overview dialog: a scroll area over the thumbnail grid and a row of buttons
// under it. setupUi builds the widgets into the dialog (which owns them); the pointers here do
// not own. The preview manager fills the grid and wires the buttons. Texts are translated in
// the context "overviewDialog".
struct Ui_overviewDialog
{
    QVBoxLayout* verticalLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* scrollAreaWidgetContents = nullptr;
    QWidget* layoutWidget = nullptr;
    QGridLayout* thumbnailGridLayout = nullptr;
    QHBoxLayout* buttonLayout = nullptr;
    QPushButton* getThumbnails_PBN = nullptr;
    QPushButton* stop_PBN = nullptr;
    QPushButton* addImagesToJobManager_PBN = nullptr;
    QPushButton* settings_PBN = nullptr;
    QPushButton* offset_PBN = nullptr;
    QPushButton* reject_PBN = nullptr;
    QPushButton* accept_PBN = nullptr;

    void setupUi(QDialog* overviewDialog);
    void retranslateUi(QDialog* overviewDialog);
};
