#pragma once

#include "Files/qvRenameScheme.h"

#include <QtCore/QString>
#include <QtWidgets/QFileDialog>

#include <memory>

class CqvRenameOptions;
class QFileSystemWatcher;
class QGridLayout;

// The dialog that asks, before a batch is processed, for the target folder and the naming of
// the output files: Qt's own file dialog choosing a folder, its look-in row rebuilt, the
// file-name and file-type rows replaced by the rename box, the accept button reading "Process"
// and the drives in the sidebar. Picking an image file in the listing takes its name over as
// the naming pattern. "Process" accepts whatever folder is chosen; the caller checks it.
class CqvFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    // `showSelection` offers the box that processes only the job manager's selected entries.
    CqvFileDialog(const QString& startPath, QWidget* parent, bool showSelection);
    ~CqvFileDialog() override;

    QString getDirectory() const { return mDirectory; }
    // The chosen folder when it exists, else empty (which the caller reports).
    QString getFolder() const;
    void setExampleFileName(const QString& name);
    QString getExampleFileName() const { return mExampleFileName; }
    void setBaseName(const QString& name);
    QString getBaseName() const { return mBaseName; }
    // The scheme is shared with the caller; "Process" writes the edited naming back into it.
    void setRenameSettings(std::shared_ptr<CqvRenameScheme> settings);
    std::shared_ptr<CqvRenameScheme> getRenameSettings() const { return mRenameSettings; }
    bool isSelectionChecked() const;
    CqvRenameOptions* renameOptions() const { return mRenameOptions; }

    // Earlier names, kept for their callers.
    void setFileName(const QString& name) { setExampleFileName(name); }
    QString getFileName() const { return mExampleFileName; }
    bool isOnlySelectedOffered() const;
    bool isOnlySelectedChecked() const;
    void setOnlySelectedChecked(bool checked);
    // Points the dialog at a folder as if the user had entered it.
    void selectFolder(const QString& folder);

public slots:
    // Accepts and hides without Qt's own checks of the chosen name.
    void accept() override;
    void slotPathChanged(const QString& path);
    void slotFileListClicked();
    void slotPathWatcher();

private:
    void setDialogLayout();
    void reorderFirstRowOfMainGrid();
    void watchPath(const QString& path);
    void refreshExample();

    QGridLayout* mMainGrid = nullptr;
    CqvRenameOptions* mRenameOptions = nullptr;
    QString mExampleFileName = QStringLiteral("exampleName.tif");
    QString mDirectory;
    QString mBaseName;
    QFileSystemWatcher* mWatcher = nullptr;
    QString mCurrentPath;
    std::shared_ptr<CqvRenameScheme> mRenameSettings;
};
