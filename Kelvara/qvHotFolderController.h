#pragma once

#include "Base/qvSingleton.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <memory>

class CqvHotFolder;
struct SqvProcessParameters;

// The colour server's hold on its hot folders: the folders themselves, the processing presets
// read from the preset folder, and how many jobs hold each source file (a file that two
// folders watch stays until the last job has let it go).
class CqvHotFolderController : public QObject, public CqvSingleton<CqvHotFolderController>
{
    Q_OBJECT
    friend class CqvSingleton<CqvHotFolderController>;

public:
    ~CqvHotFolderController() override;

    // ---- presets ----
    // Reads every preset of the preset folder again; a preset that cannot be read is kept
    // empty under its name.
    void reloadPresets();
    // The cached preset, or null when there is none of that name.
    const SqvProcessParameters* presetParameters(const QString& name) const;
    // The cached preset names, newest file first.
    QStringList presetList() const { return mPresetNames; }

    // ---- hot folders ----
    // The controller takes the folder (as its Qt parent).
    void addHotFolder(CqvHotFolder* folder);
    void removeHotFolder(CqvHotFolder* folder);
    const QList<CqvHotFolder*>& hotFolders() const { return mHotFolders; }
    // The other hot folders whose name equals the folder's.
    int countOtherHotFoldersNamed(const CqvHotFolder* folder) const;

    // ---- source-file locks (any thread) ----
    void lockSourceFile(const QString& path);
    // The number of holders left; a file without holders stays at 0.
    int unlockSourceFile(const QString& path);
    int sourceFileLockCount(const QString& path) const;

signals:
    void signalPresetsReloaded();

private:
    CqvHotFolderController();

    QStringList mPresetNames;
    QMap<QString, std::shared_ptr<SqvProcessParameters>> mPresets;
    QList<CqvHotFolder*> mHotFolders;
    mutable QMutex mLockMutex;
    QHash<QString, int> mSourceLocks;
};
