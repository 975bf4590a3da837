#pragma once

#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <QtWidgets/QWizard>

class CqvHotFolder;

// The step-by-step dialog that fills in one new hot folder (ten pages in id order, no
// branches). Missing folders are created when the user steps forward from a folder page and
// recorded, so that a cancel removes exactly what the wizard made.
class CqvHotFolderSetupWizard : public QWizard
{
    Q_OBJECT

public:
    enum EqvPageId
    {
        EqvPage_Intro = 0,
        EqvPage_Basics,
        EqvPage_SourceFolder,
        EqvPage_DestinationFolder,
        EqvPage_ErrorFolder,
        EqvPage_ArchiveFolder,
        EqvPage_FrameSettings,
        EqvPage_ImageAutomatics,
        EqvPage_FileType,
        EqvPage_FileSize
    };

    CqvHotFolderSetupWizard(CqvHotFolder* folder, QWidget* parent = nullptr);

    CqvHotFolder* hotFolder() const { return mHotFolder; }
    // Every folder the wizard created, parents before their children, for the removal on
    // cancel (which goes from the last one back).
    const QStringList& createdFolders() const { return mCreatedFolders; }
    // The folder page's own folder that the wizard created (empty when none); page 2 to 5.
    QString createdFolderOfPage(int pageId) const;
    int lastPageId() const { return mLastPageId; }
    void reloadFrameSettings();
    static QSize wizardSize() { return QSize(634, 419); }
    // Creates a missing folder with all its parents; true when the folder exists afterwards. The
    // forward step and the hot folders' validation share it.
    static bool checkForwardErrorState(const QString& path);
    // Grows the wizard to the height its current page's wrapped texts need.
    void fitHeightToPage();

signals:
    void signalFrameSettingsReloaded(bool withInformation);

public slots:
    void slotCurrentIdChanged(int id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitHeightNow();
    void handleForwardStep();
    void handleBackStep();
    static bool isFolderPage(int id) { return id >= EqvPage_SourceFolder && id <= EqvPage_ArchiveFolder; }

    CqvHotFolder* mHotFolder = nullptr;
    int mLastPageId = 0;
    bool mBusy = false;
    bool mFitPending = false;
    QString mCreatedOfPage[4];
    QStringList mCreatedFolders;
};
