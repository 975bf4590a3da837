#pragma once

#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtWidgets/QDialog>

class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QTextBrowser;

// The form of the calibration result dialog, with the object names of its widgets.
struct SqvDeltaEDialogForm
{
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* pushButton = nullptr;
    QTextBrowser* textBrowser = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// Tells the user that an IT8 scanner calibration succeeded: the target used, the average
// colour difference of the new profile, the patches used and a link to a page on delta E in
// the user's language. However it is closed, the calibration saves the profile next.
class CqvDeltaEDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CqvDeltaEDialog(QWidget* parent = nullptr);
    ~CqvDeltaEDialog() override;

    // first: the average delta E, second: the number of patches used.
    void setDeltaE(const QPair<double, int>& value);

    // The code of the stored interface language among "en", "de", "fr" and "es" ("en" for any other).
    static QString languageCode();
    // The page on delta E below the maker's web site: "show/it8-deltaE/<code>.html"; empty when
    // the site's setting is not an https address (the text then names the page without a link).
    static QString pageAddress(const QString& languageCode);
    // The rich text of the dialog.
    static QString documentText(const QPair<double, int>& value);

    QTextBrowser* textBrowser() const;
    QPushButton* okButton() const;

private:
    SqvDeltaEDialogForm* mUi;
};
