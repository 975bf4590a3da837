/*
 * Serves stored thumbnails in two stages: a folder's rows are read from its database once into a
 * cache in memory, and each thumbnail object later takes its values from there. loadDirectory()
 * therefore has to come before loadThumbnail(), which finds nothing for a folder that was not
 * read. One read-write lock guards the caches; the cached rows belong to them, and readers get
 * copies. Staleness against the file on disk is judged while the folder is read, value ranges only
 * when an object takes the row.
 */
#include "LightTable/qvZRXThumbnailDatabaseController.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvVersion.h"
#include "Colour/qvProfileBase.h"
#include "Files/qvThumbnailDatabase.h"
#include "Files/qvZRXThumbnailPreloadSet.h"
#include "Image/qvBitmapBase.h"
#include "LightTable/qvZRXThumbnailObj.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QReadLocker>
#include <QtCore/QStringList>
#include <QtCore/QWriteLocker>
#include <QtGui/QImageReader>

#include <memory>

namespace {

const QString kDatabaseName = QStringLiteral(".QVX_Thumbs.db");
// A stored thumbnail is at most 512 x 512; anything beyond these bounds is no thumbnail of
// ours and is not decoded (the file is read instead).
constexpr int kMaxStoredSide = 1024;
// Limits the encoded bytes, before any decoding. For comparison, 1024 x 1024 pixels at four bytes
// each also come to 4 MiB.
constexpr int kMaxStoredBytes = 4 * 1024 * 1024;

// Invalid when neither format fits. The callers differ on that: loadDirectory() keeps such a row,
// loadThumbnail() puts the current time in its place.
QDateTime storedDate(const QString& text)
{
    QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid()) date = QDateTime::fromString(text, Qt::ISODate);
    return date;
}

QString textOf(const CqvParameterSet& values, const char* key)
{
    CqvQString text;
    values.getValue(key, text);
    return text.toQString();
}

// The fallback stands for a missing key only; a key with unreadable text gives whatever
// valueTokenToInt() makes of it.
int intOf(const CqvParameterSet& values, const char* key, int fallback)
{
    if (!values.contains(key)) return fallback;
    return int(valueTokenToInt(textOf(values, key), 0));
}

bool boolOf(const CqvParameterSet& values, const char* key)
{
    return values.contains(key) && valueTokenToBool(textOf(values, key), 0);
}

QImage decodeStoredImage(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() > kMaxStoredBytes) return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size usually comes from the image header without decoding the pixels, so an oversized
    // picture is refused before memory is spent on it. A format that cannot tell its size is
    // refused too. 1024 x 768 passes, 1025 x 10 does not.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxStoredSide || size.height() > kMaxStoredSide) return QImage();
    return reader.read();
}

} // namespace

CqvZRXThumbnailDatabaseController::~CqvZRXThumbnailDatabaseController()
{
    for (const Rows& rows : qAsConst(m_directoryCaches)) qDeleteAll(rows);
}

// Exceptions from opening end here as null, and the unique_ptr frees the half-opened database.
CqvThumbnailDatabase* CqvZRXThumbnailDatabaseController::openDatabase(const QString& directoryPath)
{
    std::unique_ptr<CqvThumbnailDatabase> database(new CqvThumbnailDatabase);
    try {
        database->openThumbnailDatabase(
            QStringLiteral("file:") + directoryPath + QLatin1Char('/') + kDatabaseName, false);
    } catch (...) {
        return nullptr;
    }
    return database->isOpen() ? database.release() : nullptr;
}

// Also true for a folder that was read but gave no rows, for instance because it has no database.
bool CqvZRXThumbnailDatabaseController::isCached(const QString& directoryPath) const
{
    QReadLocker locker(&m_lock);
    return m_directoryCaches.contains(directoryPath);
}

void CqvZRXThumbnailDatabaseController::loadDirectory(const QString& directoryPath)
{
    if (directoryPath == QLatin1String(":")) return;
    // Every loader asks for its file's folder: a folder already read costs only the read lock.
    if (isCached(directoryPath)) return;
    QWriteLocker locker(&m_lock);
    if (m_directoryCaches.contains(directoryPath)) return;
    // The empty entry is made before the database is opened, so the early returns below still
    // leave the folder marked as read. It is not tried again until releaseDirectory() removes the
    // entry.
    Rows& cache = m_directoryCaches[directoryPath];
    std::unique_ptr<CqvThumbnailDatabase> database(openDatabase(directoryPath));
    if (!database) return;
    // Rows of the shared database are keyed by whole paths of all folders: this folder's rows
    // cannot be told apart there, and none of them may be judged stale by a file name.
    if (QFileInfo(database->databasePath()) != QFileInfo(directoryPath + QLatin1Char('/') + kDatabaseName)) {
        database->close();
        return;
    }
    QStringList staleFiles;
    const QList<CqvZRXThumbnailPreloadSet*> rows = database->preloadZRXThumbnails();
    for (CqvZRXThumbnailPreloadSet* row : rows) {
        const QString name = textOf(row->values, "name");
        const QString file = directoryPath + QLatin1Char('/') + name;
        const QDateTime date = storedDate(textOf(row->values, "date"));
        const QFileInfo info(file);
        // A row dated 12:00:00 is stale if its file was changed at 12:00:01 or is gone; equal
        // times keep it. A row without a readable date is never stale by date, even when its file
        // is missing.
        const bool stale = name.isEmpty()
            || (date.isValid() && (!info.exists() || info.lastModified() > date));
        if (stale || cache.contains(file)) {
            // A row without a name is dropped from memory only, as there is no path to delete it
            // by.
            if (!name.isEmpty()) staleFiles << file;
            delete row;
        } else {
            cache.insert(file, row);
        }
    }
    if (!staleFiles.isEmpty()) database->deleteThumbnails(staleFiles);
    database->close();
}

// The copy is made under the lock, so the caller can go on using it while another thread drops the
// row or releases the folder.
CqvZRXThumbnailPreloadSet* CqvZRXThumbnailDatabaseController::preloadSet(const CqvZRXThumbnailObj* object)
{
    QReadLocker locker(&m_lock);
    const auto cache = m_directoryCaches.constFind(object->directoryPath());
    if (cache == m_directoryCaches.constEnd()) return nullptr;
    const CqvZRXThumbnailPreloadSet* row = cache->value(object->filePath());
    if (!row) return nullptr;
    CqvZRXThumbnailPreloadSet* copy = new CqvZRXThumbnailPreloadSet;
    *copy = *row;
    return copy;
}

void CqvZRXThumbnailDatabaseController::loadThumbnail(CqvZRXThumbnailObj* object)
{
    const std::unique_ptr<CqvZRXThumbnailPreloadSet> row(preloadSet(object));
    if (!row) return;
    const CqvParameterSet& values = row->values;
    QImage image = decodeStoredImage(row->image);

    const QString resolutionText = textOf(values, "ImageResolution");
    const double resolutionX = valueTokenToDouble(resolutionText, 0);
    const double resolutionY = valueTokenToDouble(resolutionText, 1);
    double gamma = 0.0;
    values.getValue("ImageGamma", gamma);
    CqvProfileBase profile;
    values.getProfile("CMSInputFileProfile", profile);

    // If one of these is unusable the object gets no picture, but the attributes below are still
    // taken over.
    if (image.width() > 0 && image.height() > 0 && resolutionX != 0.0 && resolutionY != 0.0 && gamma > 0.0) {
        // An opaque colour image is the very image its bitmap would render: it is shown as
        // decoded, and the bitmap is made of it only when asked for (most never are).
        if (image.format() == QImage::Format_RGB32 && image.reinterpretAsFormat(QImage::Format_ARGB32)) {
            // RGB32 and ARGB32 share the same 32-bit layout with the top byte at 0xff, so
            // relabelling needs no conversion. Other formats, such as greyscale or with
            // transparency, go through a bitmap.
            object->setStoredImage(image);
        } else if (CqvBitmapBase* bitmap = createBitmapFromQImage(image)) {
            bitmap->setResolutionUnchecked(qMakePair(resolutionX, resolutionY));
            bitmap->setGamma(float(gamma));
            bitmap->setProfile(profile);
            object->setBitmap(bitmap);
        }
    }

    int width = intOf(values, "ZRXOriginalWidth", 0);
    if (width < 0) {
        width = 0;
        qvDebug("Warning: CqvZRXThumbnailDatabaseController has reset originalWidth.");
    }
    int height = intOf(values, "ZRXOriginalHeight", 0);
    if (height < 0) {
        height = 0;
        qvDebug("Warning: CqvZRXThumbnailDatabaseController has reset originalHeight.");
    }
    int color = intOf(values, "ZRXColor", 0);
    if (color < 0 || color > 5) {
        color = 0;
        qvDebug("Warning: CqvZRXThumbnailDatabaseController has reset color.");
    }
    // A missing voting becomes -1, not 0. Values out of range are clamped, so 9 becomes 5 and -3
    // becomes -1, whereas a colour of 9 falls back to 0.
    int voting = intOf(values, "ZRXVoting", -1);
    if (voting < -1 || voting > 5) {
        voting = qBound(-1, voting, 5);
        qvDebug("Warning: CqvZRXThumbnailDatabaseController has reset voting.");
    }
    // 0 to 4 are the kinds the thumbnail creation writes (3 and 4 for raw scans)
    int hdrInformation = intOf(values, "ZRXHDRInformation", 0);
    if (hdrInformation < 0 || hdrInformation > 4) {
        hdrInformation = 0;
        qvDebug("Warning: CqvZRXThumbnailDatabaseController has reset hdrInformation.");
    }
    const QString dateText = textOf(values, "date");
    QDateTime date = storedDate(dateText);
    if (!date.isValid()) {
        date = QDateTime::currentDateTime();
        qvDebug(QStringLiteral("Warning: CqvZRXThumbnailDatabaseController has reset date. Was: ") + dateText);
    }
    QString version = textOf(values, "ZRXVersion").trimmed();
    if (!isValidVersion(parseVersionString(version))) {
        qvDebug(QStringLiteral("Warning: CqvZRXThumbnailDatabaseController has reset version. Was: ") + version);
        version = getVersionString();
    }

    // Set for both picture branches: the stored image was given no resolution, gamma or profile
    // above and has them from here only.
    CqvBitmapHead head = object->bitmapHead();
    head.setResolutionUnchecked(resolutionX, resolutionY);
    head.setGamma(float(gamma));
    head.setProfile(profile);
    object->setBitmapHead(head);
    object->setColorAndSaved(color);
    object->setVotingAndSaved(voting);
    object->setHdrKind(hdrInformation);
    object->setOriginalSize(width, height);
    object->setDate(date);
    object->setVersion(version);
    object->setOrientation(
        boolOf(values, "ZRXRotation"), boolOf(values, "ZRXFlipH"), boolOf(values, "ZRXFlipV"), false);
    // Follows the setters, so that taking over stored values does not count as a change still to
    // be saved. checkVersion() in turn needs the version set above.
    object->markSaved();
    object->checkVersion();
}

// Affects the cache only; the row in the database stays.
void CqvZRXThumbnailDatabaseController::dropRow(const CqvZRXThumbnailObj* object)
{
    QWriteLocker locker(&m_lock);
    const auto cache = m_directoryCaches.find(object->directoryPath());
    if (cache == m_directoryCaches.end()) return;
    delete cache->take(object->filePath());
}

void CqvZRXThumbnailDatabaseController::releaseDirectory(const QDir& dir)
{
    QWriteLocker locker(&m_lock);
    const auto cache = m_directoryCaches.find(dir.absolutePath());
    if (cache == m_directoryCaches.end()) return;
    qDeleteAll(*cache);
    m_directoryCaches.erase(cache);
}

void CqvZRXThumbnailDatabaseController::fileRenamed(
    const CqvZRXThumbnailObj* object, const QString& oldPath, const QString& newPath)
{
    QWriteLocker locker(&m_lock);
    const auto cache = m_directoryCaches.find(object->directoryPath());
    if (cache != m_directoryCaches.end()) {
        if (CqvZRXThumbnailPreloadSet* row = cache->take(oldPath)) {
            row->values.setValue("name", CqvQString(QFileInfo(newPath).fileName()));
            // A row already cached under the new path must be deleted first: insert() would
            // replace the pointer and leak it.
            delete cache->take(newPath);
            cache->insert(newPath, row);
        }
    }
    std::unique_ptr<CqvThumbnailDatabase> database(openDatabase(QFileInfo(oldPath).absolutePath()));
    if (!database) return;
    database->fileRenamed(oldPath, newPath);
    database->close();
}
