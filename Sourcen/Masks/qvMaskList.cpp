/*
 * Keeps the masks in a map from ID to shared pointer and moves the whole map to and from its XML
 * document. Methods that touch the map hold mLock only for that access and emit their signals
 * after releasing it, because the lock is not recursive and a connected slot may call straight
 * back into the list. Loading prefers the mask file of the current source over the image's XMP;
 * saving and toXmlString share documentText.
 */
#include "Masks/qvMaskList.h"

#include "Base/qvLogFile.h"
#include "Base/qvLogText.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSystem.h"
#include "Files/qvImageFileList.h"
#include "Masks/qvMaskBase.h"
#include "Masks/qvXmlMaskList.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

#include <mutex>

QString CqvMaskList::currentMaskFilePath()
{
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    if (options.isPlaceholderSource()) return QString();
    // The folder string loses its first five characters, so a change to the form getPrefsFolder
    // returns has to be matched here.
    return NqvSystem::getPrefsFolder().mid(5) + QLatin1Char('/') + options.getMaskFileName();
}

void CqvMaskList::insertMask(const QString& id, CqvMaskBase* mask)
{
    if (id.isEmpty() || !mask) return;
    bool isNew = false;
    std::shared_ptr<CqvMaskBase> replaced;
    {
        std::unique_lock<std::shared_mutex> locker(mLock);
        auto it = mMasks.find(id);
        if (it == mMasks.end()) {
            mMasks.emplace(id, std::shared_ptr<CqvMaskBase>(mask));
            // The raw pointer gets its owner here. Storing the same pointer again must not reach
            // reset below: a second, independent reference count would delete the mask twice.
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

// Returns a shared copy made under the lock, so the mask outlives a removeMask or a replacement
// that happens while the caller still uses it. An unknown ID gives null.
std::shared_ptr<CqvMaskBase> CqvMaskList::getMask(const QString& id) const
{
    std::shared_lock<std::shared_mutex> locker(mLock);
    const auto it = mMasks.find(id);
    return it == mMasks.end() ? nullptr : it->second;
}

bool CqvMaskList::contains(const QString& id) const
{
    std::shared_lock<std::shared_mutex> locker(mLock);
    return mMasks.count(id) != 0;
}

void CqvMaskList::removeMask(const QString& id)
{
    // Declared outside the locked block so that the mask, if this was its last owner, is destroyed
    // after the lock is released. An unknown ID returns early, without a signal.
    std::shared_ptr<CqvMaskBase> taken;
    {
        std::unique_lock<std::shared_mutex> locker(mLock);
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
        std::unique_lock<std::shared_mutex> locker(mLock);
        // Swapping empties the map in one short step; the masks themselves are released at the end
        // of the function, outside the lock.
        taken.swap(mMasks);
    }
    emit signalChanged();
}

QStringList CqvMaskList::maskIDs() const
{
    std::shared_lock<std::shared_mutex> locker(mLock);
    QStringList ids;
    for (const auto& entry : mMasks) ids << entry.first;
    return ids;
}

QString CqvMaskList::nextFreeMaskName() const
{
    const QString prefix = QCoreApplication::translate("CqvMaskList", "Mask_", "Default mask name prefix");
    std::shared_lock<std::shared_mutex> locker(mLock);
    // Gaps are filled first: with the numbers 1 and 3 in use, the name with 2 is returned. The
    // name is not reserved, so it stays free until insertMask stores a mask under it.
    for (int n = 1; n <= 100; ++n) {
        const QString candidate = prefix + QString::number(n);
        if (mMasks.count(candidate) == 0) return candidate;
    }
    return QString();
}

void CqvMaskList::loadMasks(const QString& imagePath)
{
    clear();
    if (CqvSingleton<CqvFilterOptions>::instance().isPlaceholderSource()) return;
    const QString maskFilePath = currentMaskFilePath();
    CqvXmlMaskList document;
    QFile file(maskFilePath);
    bool parsed = false;
    bool fromMaskFile = false;
    // Opening only tests whether the file can be read; loadFromFile gets the path, so the handle
    // is closed first. Once the file opens, the XMP is not consulted, even when parsing then fails
    // and the list stays empty.
    if (!maskFilePath.isEmpty() && file.open(QIODevice::ReadOnly)) {
        fromMaskFile = true;
        file.close();
        // loadFromFile refuses an empty file; an empty mask file still wins over the XMP.
        parsed = document.loadFromFile(maskFilePath);
    } else if (!imagePath.isEmpty()) {
        QString xmp;
        CqvSingleton<CqvImageFileList>::instance().readXmpValue(
            imagePath, QStringLiteral("Xmp.Velmora.MaskList"), xmp);
        if (xmp.size() > SqvMaskReadLimits::kMaximumXmpCharacters)
            qvDebug(QStringLiteral("CqvMaskList::loadMasks : the mask list in the XMP of %1 is not read: "
                                   "longer than %2 characters")
                        .arg(NqvLogText::quoted(imagePath))
                        .arg(SqvMaskReadLimits::kMaximumXmpCharacters));
        else if (!xmp.isEmpty())
            parsed = document.parse(CqvQString(xmp));
    }
    // Reading and parsing the source are finished by now, so filters asking for a mask wait only
    // while the map is filled.
    if (parsed) {
        std::unique_lock<std::shared_mutex> locker(mLock);
        document.readMasks(mMasks, fromMaskFile);
    }
    emit signalChanged();
}

QString CqvMaskList::documentText(bool includeDefectMarkers) const
{
    CqvXmlMaskList document;
    {
        std::unique_lock<std::shared_mutex> locker(mLock);
        document.writeMasks(mMasks, includeDefectMarkers);
    }
    return document.toString().toQString();
}

bool CqvMaskList::saveMasks(bool includeDefectMarkers)
{
    const QString maskFilePath = currentMaskFilePath();
    if (maskFilePath.isEmpty()) return true;
    // The text is complete and the lock released before the disk is touched, so a slow disk does
    // not hold up threads that fetch masks.
    const QByteArray bytes = documentText(includeDefectMarkers).toUtf8();
    // Written beside the old file and renamed over it: a crash keeps the masks saved before.
    const SqvSaveStatus saved = NqvSaveFile::save(maskFilePath, bytes);
    if (!saved) {
        qvDebug(QStringLiteral("CqvMaskList::saveMasks : Error: the mask file %1 was not written: %2")
                    .arg(NqvLogText::quoted(maskFilePath), saved.reason));
        return false;
    }
    return true;
}

QString CqvMaskList::toXmlString() const
{
    return documentText(false);
}
