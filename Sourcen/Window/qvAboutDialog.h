#pragma once

#include <QtWidgets/QDialog>

class QLabel;
class QPushButton;

// The modal about box of both programs: logo, product and version, build number, the current
// scanner, the maker's notes and a button that opens the licence texts of the outside
// libraries. In the colour server it is titled and named after that program.
class CqvAboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CqvAboutDialog(QWidget* parent = nullptr);
    ~CqvAboutDialog() override;

    // How the programs open it: without parent, fixed at the size of its contents, modal.
    static void showAboutBox();
    // Sized to its contents and fixed at that size, the notes' wrapped height included.
    void fitToContents();

public slots:
    void openLicenseFolder();

private:
    struct SqvForm;
    void setupUi();

    SqvForm* mUi;
};
