/*
 * Runs the completeness check that the wizard's pages share and turns its outcome into rich text
 * for the user. QWizard calls isComplete(), which clears the folder's errors, lets the page's own
 * checkHotFolder() set them anew and shows or hides the error label. notifyHotFolderChanged()
 * starts another such round after an edit by emitting completeChanged(). The errors live in the
 * hot folder itself, not in the page, so they describe the page that was checked last.
 */
#include "Kelvara/qvHotFolderWizardPage.h"

#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderSetupWizard.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

CqvHotFolderWizardPage::CqvHotFolderWizardPage(CqvHotFolderSetupWizard* wizard)
    : QWizardPage(wizard), mHotFolder(wizard ? wizard->hotFolder() : nullptr)
{
    mInfoTitle = tr("Info!");
    mErrorTitle = tr("Error!");
}

bool CqvHotFolderWizardPage::isComplete() const
{
    // Without a folder there is nothing to check, and the page must not block the wizard.
    if (!mHotFolder) return true;
    // The page's check only adds errors, so one the user has since corrected would keep the page
    // incomplete without this reset.
    mHotFolder->clearErrors();
    // QWizardPage declares isComplete() const, while the check changes the folder's error state.
    const_cast<CqvHotFolderWizardPage*>(this)->checkHotFolder();
    const bool complete = !mHotFolder->hasErrors();
    if (mErrorLabel) {
        if (!complete) mErrorLabel->setText(errorText());
        mErrorLabel->setVisible(!complete);
        // Showing or hiding the label changes the height the page needs, so this follows
        // setVisible().
        if (auto* wizard = qobject_cast<CqvHotFolderSetupWizard*>(this->wizard())) wizard->fitHeightToPage();
    }
    return complete;
}

void CqvHotFolderWizardPage::notifyHotFolderChanged(int column)
{
    if (mHotFolder) CqvHotFolderController::instance().refreshHotFolder(mHotFolder, column);
    if (column != 4) emit completeChanged();
}

void CqvHotFolderWizardPage::setErrorLabel(QLabel* label)
{
    mErrorLabel = label;
    if (mErrorLabel) mErrorLabel->hide();
}

QString CqvHotFolderWizardPage::messageHtml(const QString& title, const QStringList& messages, bool isError)
{
    // One document: Qt's rich text shows only the first of several documents in a row.
    QString html = QStringLiteral("<html><head/><body><p><span style=\" font-size:18pt; color:#%1;\">%2</span></p>")
                       .arg(isError ? QStringLiteral("ff0000") : QStringLiteral("000000"), title);
    for (const QString& message : messages)
        html += QStringLiteral("\n<p><span style=\" font-weight:600;\">%1</span></p>").arg(message);
    return html + QStringLiteral("</body></html>");
}

QString CqvHotFolderWizardPage::errorText() const
{
    QStringList messages = mHotFolder ? mHotFolder->errorTexts() : QStringList();
    // Keeps the red title from standing alone when there is no folder or it supplies no text.
    if (messages.isEmpty()) messages << tr("unknown error");
    return messageHtml(mErrorTitle, messages, true);
}

QString CqvHotFolderWizardPage::setupCompletedText() const
{
    return messageHtml(mInfoTitle,
        {tr("The minimal setup for your new HotFolder has been completed. There are two optional steps for you in case "
            "you want to change the file type or the output size. If you skip the settings, file type and output size "
            "and resolution will remain as they are. Finish the configuration of your HotFolder with the “Done” "
            "button.")},
        false);
}

QGridLayout* CqvHotFolderWizardPage::createForm(const char* formName)
{
    // Call this once per page: a widget holds one layout, and Qt refuses a second.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* form = new QWidget(this);
    form->setObjectName(QString::fromLatin1(formName));
    outer->addWidget(form);
    auto* grid = new QGridLayout(form);
    grid->setObjectName(QStringLiteral("gridLayout"));
    return grid;
}
