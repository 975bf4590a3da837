#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QWizardPage>

class CqvHotFolder;
class CqvHotFolderSetupWizard;
class QGridLayout;
class QLabel;

// The common base of the setup wizard's pages: every page works on the wizard's one hot folder,
// and a page is complete while its own checks leave that folder without error bits.
class CqvHotFolderWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit CqvHotFolderWizardPage(CqvHotFolderSetupWizard* wizard);

    bool isComplete() const override;
    // Adds the page's errors to the hot folder's error state.
    virtual void checkHotFolder() = 0;

    // Refreshes the folder's cell in that column of the hot-folder table and checks the page
    // again (not for the priority, column 4, which cannot make a page incomplete).
    void notifyHotFolderChanged(int column);
    void setErrorLabel(QLabel* label);
    QLabel* errorLabel() const { return mErrorLabel; }
    QString errorText() const;
    QString setupCompletedText() const;
    static QString messageHtml(const QString& title, const QStringList& messages, bool isError);
    CqvHotFolder* hotFolder() const { return mHotFolder; }

protected:
    // The page's form: a widget of that name filling the page, with its grid "gridLayout".
    QGridLayout* createForm(const char* formName);

    CqvHotFolder* mHotFolder = nullptr;
    QString mInfoTitle;
    QString mErrorTitle;

private:
    QLabel* mErrorLabel = nullptr;
};
