/*
 * Edits the first attributes of a new hot folder: initializePage fills the three widgets from the
 * folder, the slots write edits back, and checkHotFolder tests the name before page 2 follows.
 */
#pragma once

#include "Kelvara/qvHotFolderWizardPage.h"

class QComboBox;
class QLineEdit;
class QTextEdit;

// Page 1: name, description and priority of the new hot folder.
class CqvHotFolderBasicsWizardPage : public CqvHotFolderWizardPage
{
    Q_OBJECT

public:
    explicit CqvHotFolderBasicsWizardPage(CqvHotFolderSetupWizard* wizard);

    void initializePage() override;
    void checkHotFolder() override;
    int nextId() const override { return 2; }

public slots:
    void slotHotFolderNameChanged(const QString& newText);
    void slotHotFolderDescriptionChanged();
    void slotHotFolderPriorityChanged();

private:
    QLineEdit* mName = nullptr;
    QTextEdit* mDescription = nullptr;
    QComboBox* mPriority = nullptr;
};
