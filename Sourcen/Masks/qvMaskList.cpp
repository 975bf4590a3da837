#include "Masks/qvMaskList.h"

#include "Masks/qvMaskBase.h"

#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

void CqvMaskList::insertMask(const QString& id, CqvMaskBase* mask)
{
    if (id.isEmpty() || !mask) return;
    bool isNew = false;
    std::shared_ptr<CqvMaskBase> replaced;
    {
        QWriteLocker locker(&mLock);
        auto it = mMasks.find(id);
        if (it == mMasks.end()) {
            mMasks.emplace(id, std::shared_ptr<CqvMaskBase>(mask));
            isNew = true;
        } else if (it->second.get() != mask) {
            // Released after the lock: a filter may still hold the old mask.
            replaced = std::move(it->second);
            it->second.reset(mask);
        }
    }
    emit signalMaskContentChanged();
    if (isNew) emit signalChanged();
}

std::shared_ptr<CqvMaskBase> CqvMaskList::getMask(const QString& id) const
{
    QReadLocker locker(&mLock);
    const auto it = mMasks.find(id);
    return it == mMasks.end() ? nullptr : it->second;
}

bool CqvMaskList::contains(const QString& id) const
{
    QReadLocker locker(&mLock);
    return mMasks.count(id) != 0;
}

void CqvMaskList::removeMask(const QString& id)
{
    std::shared_ptr<CqvMaskBase> taken;
    {
        QWriteLocker locker(&mLock);
        const auto it = mMasks.find(id);
        if (it == mMasks.end()) return;
        taken = std::move(it->second);
        mMasks.erase(it);
    }
    emit signalChanged();
}

void CqvMaskList::clear()
{
    std::map<QString, std::shared_ptr<CqvMaskBase>> taken;
    {
        QWriteLocker locker(&mLock);
        taken.swap(mMasks);
    }
    emit signalChanged();
}

QStringList CqvMaskList::maskIDs() const
{
    QReadLocker locker(&mLock);
    QStringList ids;
    for (const auto& entry : mMasks) ids << entry.first;
    return ids;
}
