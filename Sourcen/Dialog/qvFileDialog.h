#pragma once

#include "Files/qvRenameScheme.h"

#include <QtCore/QString>
#include <QtWidgets/QFileDialog>

#include <memory>

class QCheckBox;

// The save dialog of a batch: it asks for the output folder only (folder mode), offers the
// choice to process only the selected jobs, and edits the run's renaming scheme in place.
// `accept` takes the chosen folder when it is an existing folder, else the folder is empty,
// which the caller reports as a folder that was not found.
class CqvFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    CqvFileDialog(const QString& startFolder, QWidget* parent, bool offerOnlySelected);
    ~CqvFileDialog() override;

    // The scheme is shared with the caller, who reads it after the dialog closed.
    void setRenameSettings(std::shared_ptr<CqvRenameScheme> settings) { mRenameSettings = std::move(settings); }
    std::shared_ptr<CqvRenameScheme> getRenameSettings() const { return mRenameSettings; }
    // The example name of the renaming preview and the base name offered for renaming.
    void setFileName(const QString& name) { mFileName = name; }
    QString getFileName() const { return mFileName; }
    void setBaseName(const QString& name) { mBaseName = name; }
    QString getBaseName() const { return mBaseName; }

    // Points the dialog at a folder as if the user had picked it.
    void selectFolder(const QString& folder);
    // The folder taken by accept(); empty before, after a rejection and for a folder that
    // does not exist.
    QString getFolder() const { return mFolder; }
    bool isOnlySelectedOffered() const;
    bool isOnlySelectedChecked() const;
    void setOnlySelectedChecked(bool checked);

public slots:
    void accept() override;

private:
    QCheckBox* mOnlySelected = nullptr;
    std::shared_ptr<CqvRenameScheme> mRenameSettings;
    QString mFileName;
    QString mBaseName;
    QString mFolder;
};
