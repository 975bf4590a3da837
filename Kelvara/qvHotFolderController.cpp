#include "Kelvara/qvHotFolderController.h"

#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Kelvara/qvHotFolder.h"

CqvHotFolderController::CqvHotFolderController() = default;

CqvHotFolderController::~CqvHotFolderController() = default;

void CqvHotFolderController::reloadPresets()
{
    QMap<QString, std::shared_ptr<SqvProcessParameters>> presets;
    const QStringList names = CqvXmlProcessingSettings::presetNames();
    for (const QString& name : names) {
        auto parameters = std::make_shared<SqvProcessParameters>();
        CqvXmlProcessingSettings document;
        document.loadPreset(name);
        document.readInto(*parameters);
        presets.insert(name, parameters);
    }
    mPresets.swap(presets);
    mPresetNames = names;
    emit signalPresetsReloaded();
}

const SqvProcessParameters* CqvHotFolderController::presetParameters(const QString& name) const
{
    const auto it = mPresets.constFind(name);
    return it == mPresets.constEnd() ? nullptr : it.value().get();
}

void CqvHotFolderController::addHotFolder(CqvHotFolder* folder)
{
    if (!folder || mHotFolders.contains(folder)) return;
    folder->setParent(this);
    mHotFolders.append(folder);
}

void CqvHotFolderController::removeHotFolder(CqvHotFolder* folder)
{
    if (mHotFolders.removeAll(folder) > 0 && folder->parent() == this) folder->setParent(nullptr);
}

int CqvHotFolderController::countOtherHotFoldersNamed(const CqvHotFolder* folder) const
{
    int count = 0;
    for (const CqvHotFolder* other : mHotFolders)
        if (other != folder && other->name() == folder->name()) ++count;
    return count;
}

void CqvHotFolderController::lockSourceFile(const QString& path)
{
    QMutexLocker locker(&mLockMutex);
    ++mSourceLocks[path];
}

int CqvHotFolderController::unlockSourceFile(const QString& path)
{
    QMutexLocker locker(&mLockMutex);
    const auto it = mSourceLocks.find(path);
    if (it == mSourceLocks.end()) return 0;
    if (--it.value() > 0) return it.value();
    mSourceLocks.erase(it);
    return 0;
}

int CqvHotFolderController::sourceFileLockCount(const QString& path) const
{
    QMutexLocker locker(&mLockMutex);
    return mSourceLocks.value(path, 0);
}
