#pragma once

#include "Kelvara/qvHotFolderWizardPage.h"

class CqvFolderSelectionLineEdit;
class QToolButton;

// Pages 2 to 5: one of the hot folder's four folders. The pages differ only in their texts,
// default proposal, error bits and the attribute they edit, which each subclass gives.
class CqvHotFolderBaseFolderWizardPage : public CqvHotFolderWizardPage
{
    Q_OBJECT

public:
    // What a folder page edits.
    struct SqvFolderPage
    {
        int id;
        int column;
        int missingBit;
        int notWritableBit;
        const char* checkPrefix; // in the context "CqvHotFolder"
        const char* background;
    };

    CqvHotFolderBaseFolderWizardPage(CqvHotFolderSetupWizard* wizard, const SqvFolderPage& folderPage);

    void initializePage() override;
    void checkHotFolder() override;
    int nextId() const override { return mFolderPage.id + 1; }

    QString folderText() const;
    void setFolderText(const QString& text);
    void setFolderToolTip(const QString& text);
    // current, or when it is empty the sibling `name` of the hot folder's source folder.
    QString siblingOfSourceFolder(const QString& current, const QString& name) const;
    CqvFolderSelectionLineEdit* folderEdit() const { return mDir; }

public slots:
    virtual void slotDirChanged(const QString& text);

protected:
    // What every page's slotDirChanged does: the attribute takes the text, the table follows.
    void storeFolder(const QString& text);
    virtual QString folderAttribute() const = 0;
    virtual void setFolderAttribute(const QString& path) = 0;
    virtual QString defaultProposal() const = 0;

private:
    SqvFolderPage mFolderPage;
    CqvFolderSelectionLineEdit* mDir = nullptr;
    QToolButton* mBrowse = nullptr;
};
