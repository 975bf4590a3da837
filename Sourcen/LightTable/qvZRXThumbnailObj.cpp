/*
 * Holds one file or folder of a listing with its picture, label, stars and orientation, and passes
 * these between loader, views and thumbnail database. m_loadState steers the picture: 0 is none, 1
 * is requested, 2 is loaded, and directories stay at 2. requestLoad hands the entry to the
 * installed requester, applyCreatedThumbnail or setStoredImage brings the picture in under
 * m_mutex, and keepThumbnailsBounded drops those used longest ago. Values to be stored exist as a
 * current and a saved copy; needsSave compares them, and markSaved brings them together after a
 * write. The lock of the kept list is taken before an entry's m_mutex, never after it.
 */
#include "LightTable/qvZRXThumbnailObj.h"

#include "Base/qvVersion.h"
#include "Files/qvFile.h"
#include "Files/qvImageFileList.h"
#include "Files/qvThumbnailDatabase.h"
#include "Files/qvZRXThumbnailResult.h"
#include "Image/qvBitmapBase.h"
#include "LightTable/qvDisplayPreparation.h"
#include "LightTable/qvZRXDirectoryGraphicsObj.h"
#include "LightTable/qvZRXThumbnailGraphicsObj.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailDatabaseController.h"
#include "LightTable/qvZRXThumbnailFactory.h"
#include "LightTable/qvZRXThumbnailModel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QMutexLocker>
#include <QtCore/QThread>
#include <QtGui/QTransform>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileIconProvider>
#include <QtWidgets/QStyle>

#include <list>
#include <memory>
#include <utility>

namespace {

// Created on first use, so it exists whichever code asks for it first.
CqvZRXThumbnailObj::LoadRequester& loadRequester()
{
    static CqvZRXThumbnailObj::LoadRequester requester;
    return requester;
}

// One provider for every entry, used on the GUI thread: building one per entry costs far more
// than the icon it looks up. Never destroyed, so that no icon outlives the application's end.
QFileIconProvider& iconProvider()
{
    static QFileIconProvider* provider = new QFileIconProvider;
    return *provider;
}

// A plain name of one directory entry: no separator, no NUL, not a directory reference.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0))
        && name != QLatin1String(".") && name != QLatin1String("..");
}
// The entries that may hold a decoded thumbnail, used last at the back. Touched on the GUI
// thread; the lock is for the destructor, which may run where an entry's last holder let go.
struct SqvKeptThumbnails
{
    QMutex mutex;
    std::list<CqvZRXThumbnailObj*> order;
    // Where each object sits in the list, so that moving or removing it needs no search. List
    // iterators stay valid while other nodes move or go, but both containers must change together:
    // a place left behind would point to an erased node.
    QHash<CqvZRXThumbnailObj*, std::list<CqvZRXThumbnailObj*>::iterator> places;
    int givenUp = 0;

    void moveToBack(CqvZRXThumbnailObj* object)
    {
        const auto found = places.constFind(object);
        if (found != places.constEnd()) {
            // Splicing moves the node itself, so the iterator stored in places still fits.
            order.splice(order.end(), order, found.value());
        } else {
            order.push_back(object);
            places.insert(object, std::prev(order.end()));
        }
    }
    void remove(CqvZRXThumbnailObj* object)
    {
        const auto found = places.find(object);
        if (found == places.end()) return;
        order.erase(found.value());
        places.erase(found);
    }
};

// Never destroyed, because entries that die during the application's end still take this lock in
// their destructor.
SqvKeptThumbnails& keptThumbnails()
{
    static SqvKeptThumbnails* kept = new SqvKeptThumbnails;
    return *kept;
}
} // namespace

// Marks a thumbnail as just used. Directories are at state 2 as well but hold no decoded picture,
// so they are kept out by their own test. Null and unloaded entries are ignored.
void CqvZRXThumbnailObj::noteThumbnailShown(CqvZRXThumbnailObj* object)
{
    if (!object || object->m_isDirectory || object->loadState() != 2) return;
    SqvKeptThumbnails& kept = keptThumbnails();
    QMutexLocker locker(&kept.mutex);
    kept.moveToBack(object);
}

void CqvZRXThumbnailObj::keepThumbnailsBounded(CqvZRXThumbnailObj* loaded)
{
    // Has to come before the lock below, as it takes the same non-recursive mutex itself.
    noteThumbnailShown(loaded);
    SqvKeptThumbnails& kept = keptThumbnails();
    QMutexLocker locker(&kept.mutex);
    // From the one used longest ago; an entry not saved yet keeps its thumbnail for a later turn.
    for (auto it = kept.order.begin(); int(kept.order.size()) > kKeptThumbnails && it != kept.order.end();) {
        CqvZRXThumbnailObj* object = *it;
        // The thumbnail just loaded is never given up, even when it is the oldest left. Entries
        // that refuse are stepped over, so the list may stay above the limit. With a limit of 3
        // and a, b, c, d in order, where a is unsaved and d was just loaded, b goes and a stays.
        if (object != loaded && object->giveUpThumbnail()) {
            // Only the place is removed here: kept.remove would erase the list node that the loop
            // still stands on.
            kept.places.remove(object);
            it = kept.order.erase(it);
            ++kept.givenUp;
        } else {
            ++it;
        }
    }
}

int CqvZRXThumbnailObj::keptThumbnailCount()
{
    SqvKeptThumbnails& kept = keptThumbnails();
    QMutexLocker locker(&kept.mutex);
    return int(kept.order.size());
}

// Reading the count also sets it back to 0, so each call reports what was given up since the call
// before.
int CqvZRXThumbnailObj::takeGivenUpCount()
{
    SqvKeptThumbnails& kept = keptThumbnails();
    QMutexLocker locker(&kept.mutex);
    return std::exchange(kept.givenUp, 0);
}

// Returns true if the entry holds no decoded picture afterwards and may leave the kept list, false
// if unsaved changes still need it. Dropping the picture of an unsaved entry would leave nothing
// to write to the database.
bool CqvZRXThumbnailObj::giveUpThumbnail()
{
    {
        QMutexLocker locker(&m_mutex);
        if (needsSave()) return false;
        // Loading or failed: nothing decoded is held.
        if (m_loadState.load() != 2) return true;
        delete m_bitmap;
        m_bitmap = nullptr;
        m_bitmapFromImage = false;
        m_image = QImage();
        m_encodedImage.clear();
        m_encodedImageKey = 0;
        // Back to 0, so that the next requestLoad loads the thumbnail again; at 2 it would return
        // at once and the entry would stay empty.
        m_loadState.store(0);
    }
    // Done after the entry's lock is released, so the painter can call locking getters of this
    // object.
    if (m_thumbnailGraphicsObj) m_thumbnailGraphicsObj->invalidatePicture();
    return true;
}

void CqvZRXThumbnailObj::setLoadRequester(LoadRequester requester)
{
    loadRequester() = std::move(requester);
}

void CqvZRXThumbnailObj::requestLoadOf(CqvZRXThumbnailObj* object, bool background)
{
    // Without an installed requester the request goes nowhere.
    if (loadRequester()) loadRequester()(object, background);
}

CqvZRXThumbnailObj::CqvZRXThumbnailObj(const QFileInfo& info)
{
    setFileInfo(info);
}

CqvZRXThumbnailObj::~CqvZRXThumbnailObj()
{
    {
        // The entry leaves the kept list first, so that a trimming run cannot meet a
        // half-destroyed object. The lock ends with this block, before the painters are told to
        // forget the entry.
        SqvKeptThumbnails& kept = keptThumbnails();
        QMutexLocker locker(&kept.mutex);
        kept.remove(this);
    }
    if (m_thumbnailGraphicsObj) m_thumbnailGraphicsObj->forgetObject(this);
    if (m_directoryGraphicsObj) m_directoryGraphicsObj->forgetObject(this);
    delete m_bitmap;
}

void CqvZRXThumbnailObj::setThumbnailHighlight(bool highlight)
{
    if (m_thumbnailGraphicsObj) m_thumbnailGraphicsObj->setSelected(highlight);
}

void CqvZRXThumbnailObj::setDirectoryHighlight(bool highlight)
{
    if (m_directoryGraphicsObj) m_directoryGraphicsObj->setSelected(highlight);
}

void CqvZRXThumbnailObj::retain()
{
    m_useCount.fetch_add(1);
}

void CqvZRXThumbnailObj::release()
{
    // fetch_sub gives the count before the subtraction, so the release that finds 0 deletes. From
    // 0, one retain makes it 1; the first release finds 1 and keeps the object, the second finds 0
    // and deletes it.
    if (m_useCount.fetch_sub(1) > 0) return;
    if (QThread::currentThread() == thread())
        delete this;
    else
        deleteLater();
}

// A KB is 1024 bytes, but an MB is 1000 of these KB, so the three decimals are simply the
// remaining KB. 2099200 bytes are 2050 KB and give "2.050 MB"; without the zero fill it would read
// "2.50". Anything under 1024 bytes gives "0 KB".
QString CqvZRXThumbnailObj::sizeText(qint64 bytes)
{
    const qint64 k = bytes / 1024;
    const qint64 m = k / 1000;
    if (m < 1) return QCoreApplication::translate("CqvZRXThumbnailObj", "%1 KB").arg(k);
    return QCoreApplication::translate("CqvZRXThumbnailObj", "%1.%2 MB")
        .arg(m)
        .arg(k - 1000 * m, 3, 10, QLatin1Char('0'));
}

void CqvZRXThumbnailObj::setFileInfo(const QFileInfo& info)
{
    m_fileInfo = info;
    // A path that does not exist is treated as a directory, so no size is read and no thumbnail is
    // ever requested for it.
    m_isDirectory = info.isDir() || !info.exists();
    // Icons need a widget application; without one only the availability is worked out.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        m_icon = iconProvider().icon(info);
        if (!info.exists() && m_icon.isNull()) {
            m_icon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
            m_available = false;
        }
    } else if (!info.exists()) {
        m_available = false;
    }
    if (!m_isDirectory)
        m_fileSizeText = sizeText(info.size());
    else
        m_loadState.store(2);
}

// For a link this is the target's path, as in directoryPath and suffix, so a link's attributes are
// stored under its target. displayName and the dates use the link's own file info.
QString CqvZRXThumbnailObj::filePath() const
{
    if (m_fileInfo.isSymLink()) return m_fileInfo.symLinkTarget();
    return m_fileInfo.filePath();
}

QString CqvZRXThumbnailObj::directoryPath() const
{
    if (m_fileInfo.isSymLink()) return QFileInfo(m_fileInfo.symLinkTarget()).absolutePath();
    return m_fileInfo.absolutePath();
}

QString CqvZRXThumbnailObj::suffix() const
{
    if (m_fileInfo.isSymLink()) return QFileInfo(m_fileInfo.symLinkTarget()).suffix();
    return m_fileInfo.suffix();
}

QString CqvZRXThumbnailObj::displayName() const
{
    // a link shows its own file name: links carry no extension of their own to strip
    const QString name = m_fileInfo.fileName();
    return name.isEmpty() ? m_fileInfo.absoluteFilePath() : name;
}

void CqvZRXThumbnailObj::requestLoad(bool background)
{
    // A loader may finish between a look and a store: a plain store would mark a loaded
    // thumbnail as waiting again, and the next request would load it a second time.
    int state = m_loadState.load();
    do {
        if (state == 2) return;
    } while (!m_loadState.compare_exchange_weak(state, 1));
    // An entry already waiting at 1 passes the loop too and is handed on again, with the
    // background flag of this call.
    requestLoadOf(this, background);
}

// Compares the time the thumbnail was made with the file's last change, equal times counting as
// current. For a link the target's time counts and the one passed in is ignored.
bool CqvZRXThumbnailObj::isUpToDate(const QDateTime& lastModified) const
{
    // a thumbnail not made yet, a link's among them, has nothing to be stale against
    const QDateTime made = date();
    if (m_isDirectory || !made.isValid()) return true;
    if (m_fileInfo.isSymLink()) return made >= QFileInfo(m_fileInfo.symLinkTarget()).lastModified();
    return made >= lastModified;
}

// Only the file name is lowered, so the text must arrive in lower case: "img" finds IMG_1.jpg,
// "IMG" finds nothing.
bool CqvZRXThumbnailObj::matchesFilter(const QString& text) const
{
    return m_fileInfo.fileName().toLower().contains(text, Qt::CaseSensitive);
}

QString CqvZRXThumbnailObj::hdrTypeText() const
{
    switch (m_hdrKind) {
    case 1: return QStringLiteral("RIR");
    case 2: return QStringLiteral("Quorra");
    case 3: return QStringLiteral("RIR RAW");
    case 4: return QStringLiteral("Quorra RAW");
    default: return QString();
    }
}

QDateTime CqvZRXThumbnailObj::creationDate() const
{
    return m_fileInfo.birthTime().toLocalTime();
}

QDateTime CqvZRXThumbnailObj::modificationDate() const
{
    return m_fileInfo.lastModified().toLocalTime();
}

// A deep copy, so the caller shares no pixels with the entry once the lock is released.
QImage CqvZRXThumbnailObj::imageCopy() const
{
    QMutexLocker locker(&m_mutex);
    return m_image.copy();
}

// The caller owns the result. An entry filled from the database has only the shown image, so a
// bitmap is built from it and given the resolution, gamma and profile of the stored header, which
// the image does not carry. Null means there is no picture to clone.
CqvBitmapBase* CqvZRXThumbnailObj::bitmapClone() const
{
    QMutexLocker locker(&m_mutex);
    if (m_bitmap) return m_bitmap->clone();
    if (!m_bitmapFromImage || m_image.isNull()) return nullptr;
    CqvBitmapBase* bitmap = createBitmapFromQImage(m_image);
    if (bitmap) {
        bitmap->setResolutionUnchecked(qMakePair(m_bitmapHead.getResolutionX(), m_bitmapHead.getResolutionY()));
        bitmap->setGamma(m_bitmapHead.getGamma());
        bitmap->setProfile(m_bitmapHead.getProfile());
    }
    return bitmap;
}

QImage CqvZRXThumbnailObj::orientedImage() const
{
    QMutexLocker locker(&m_mutex);
    if (!hasOrientation()) return m_image.copy();
    // The flips come before the quarter turn clockwise, and the order matters. Both flips together
    // are a half turn, so with the rotation they give 270 degrees; three flags thus cover all
    // eight orientations.
    QImage image = m_image.mirrored(m_flipH, m_flipV);
    if (m_rotation) image = image.transformed(QTransform().rotate(90));
    return image;
}

void CqvZRXThumbnailObj::orientation(bool& rotation, bool& flipH, bool& flipV) const
{
    rotation = m_rotation;
    flipH = m_flipH;
    flipV = m_flipV;
}

void CqvZRXThumbnailObj::prepareIconPixmap()
{
    // Made once and for directories only. It creates a pixmap, which belongs on the GUI thread.
    if (m_isDirectory && m_pixmap.isNull()) m_pixmap = m_icon.pixmap(32, 32);
}

// Accepts 0 to 5 and ignores other values and directories. Only the current value changes, so
// needsSave reports it.
void CqvZRXThumbnailObj::setColor(int color)
{
    if (m_isDirectory || color < 0 || color > 5) return;
    m_color = color;
}

// The range is -1 to 4; values outside it leave the old one in place.
void CqvZRXThumbnailObj::setVoting(int voting)
{
    if (m_isDirectory || voting < -1 || voting > 4) return;
    m_voting = voting;
}

// For a value that is already in the database: both copies are set, so the entry does not count as
// changed.
void CqvZRXThumbnailObj::setColorAndSaved(int color)
{
    if (m_isDirectory || color < 0 || color > 5) return;
    m_color = m_savedColor = color;
}

void CqvZRXThumbnailObj::setVotingAndSaved(int voting)
{
    if (m_isDirectory || voting < -1 || voting > 4) return;
    m_voting = m_savedVoting = voting;
}

void CqvZRXThumbnailObj::setOriginalSize(int width, int height)
{
    QMutexLocker locker(&m_mutex);
    m_originalWidth = width;
    m_originalHeight = height;
    rebuildDimensionTextLocked();
}

// The caller holds m_mutex. A width or height below 1 leaves the text as it was; 6000 and 4000
// give "6000 x 4000".
void CqvZRXThumbnailObj::rebuildDimensionTextLocked()
{
    const int width = m_originalWidth;
    const int height = m_originalHeight;
    if (width >= 1 && height >= 1) m_dimensionText = QStringLiteral("%1 x %2").arg(width).arg(height);
}

QString CqvZRXThumbnailObj::dimensionText() const
{
    QMutexLocker locker(&m_mutex);
    return m_dimensionText;
}

QDateTime CqvZRXThumbnailObj::date() const
{
    QMutexLocker locker(&m_mutex);
    return m_date;
}

void CqvZRXThumbnailObj::setDate(const QDateTime& date)
{
    QMutexLocker locker(&m_mutex);
    m_date = date;
}

QString CqvZRXThumbnailObj::version() const
{
    QMutexLocker locker(&m_mutex);
    return m_version;
}

void CqvZRXThumbnailObj::setVersion(const QString& version)
{
    QMutexLocker locker(&m_mutex);
    m_version = version;
}

CqvBitmapHead CqvZRXThumbnailObj::bitmapHead() const
{
    QMutexLocker locker(&m_mutex);
    return m_bitmapHead;
}

void CqvZRXThumbnailObj::setBitmapHead(const CqvBitmapHead& head)
{
    QMutexLocker locker(&m_mutex);
    m_bitmapHead = head;
}

void CqvZRXThumbnailObj::setOrientation(bool rotation, bool flipH, bool flipV, bool save)
{
    const bool changed = rotation != m_rotation || flipH != m_flipH || flipV != m_flipV;
    // The orientation shown so far becomes the saved copy, so needsSave, and with it
    // saveAttributes below, sees the step to the new one.
    m_savedRotation = m_rotation.load();
    m_savedFlipH = m_flipH.load();
    m_savedFlipV = m_flipV.load();
    m_rotation = rotation;
    m_flipH = flipH;
    m_flipV = flipV;
    if (save && changed) {
        saveAttributes();
        // a new painter draws the new orientation; the old one lets go of this object
        if (CqvZRXThumbnailGraphicsObj* painter = m_thumbnailGraphicsObj) {
            m_thumbnailGraphicsObj = nullptr;
            painter->setObject(nullptr);
        }
    }
}

void CqvZRXThumbnailObj::setImageLocked(CqvBitmapBase* bitmap)
{
    setImageLocked(bitmap, bitmap ? bitmap->toQImage() : QImage());
}

// The caller holds m_mutex, and the entry takes ownership of the bitmap. The old one is deleted
// unless the same pointer is set again, which would otherwise be freed while in use. A null bitmap
// clears the picture whatever image is passed with it.
void CqvZRXThumbnailObj::setImageLocked(CqvBitmapBase* bitmap, const QImage& shown)
{
    if (bitmap != m_bitmap) delete m_bitmap;
    m_bitmap = bitmap;
    m_bitmapFromImage = false;
    m_image = bitmap ? shown : QImage();
    m_loadState.store(m_image.isNull() ? 0 : 2);
}

void CqvZRXThumbnailObj::setStoredImage(const QImage& shown)
{
    QMutexLocker locker(&m_mutex);
    // Drops an older bitmap, which bitmapClone would otherwise prefer to the new image.
    setImageLocked(nullptr);
    m_image = shown;
    // Lets bitmapClone build a bitmap from the image when one is asked for.
    m_bitmapFromImage = !shown.isNull();
    m_loadState.store(m_image.isNull() ? 0 : 2);
}

void CqvZRXThumbnailObj::setBitmap(CqvBitmapBase* bitmap)
{
    QMutexLocker locker(&m_mutex);
    setImageLocked(bitmap);
}

// Takes over what the loader made, the bitmap being moved out of the result. Preparing and
// encoding run outside the lock, so that readers wait only for the short exchange in between.
void CqvZRXThumbnailObj::applyCreatedThumbnail(CqvZRXThumbnailResult& result)
{
    QImage created;
    // Shown as the large preview shows the file: a raw negative as its positive, anything else
    // at the display gamma, both colour-managed. The header kept is the source's, as read. The
    // bitmap is no one else's yet, so this runs outside the lock.
    CqvBitmapHead sourceHead;
    if (result.thumbnail) {
        // Copied before the preparation, which changes the bitmap.
        sourceHead = result.thumbnail->getHead();
        NqvDisplayPreparation::prepareForDisplay(result.thumbnail.get(), [] { return false; });
    }
    {
        QMutexLocker locker(&m_mutex);
        if (result.thumbnail) {
            m_thumbnailChanged = true;
            m_bitmapHead = sourceHead;
            // The new row of the new thumbnail holds nothing yet: the label and the stars are
            // written again with it. They are the ones shown now, which are the saved ones
            // unless the user gave others while the thumbnail was being made: those stay.
            m_savedColor = 0;
            m_savedVoting = -1;
            m_hdrKind = result.kind;
            setImageLocked(result.thumbnail.release());
            created = m_image;
        } else {
            // Creation failed: an older picture stays loaded, otherwise the entry goes back to 0
            // and can be requested again.
            m_loadState.store(m_image.isNull() ? 0 : 2);
        }
    }
    if (!created.isNull()) {
        const QByteArray encoded = CqvThumbnailDatabase::encodeImage(created);
        QMutexLocker locker(&m_mutex);
        m_encodedImage = encoded;
        // The key ties the encoded bytes to this very image. If another image is set in the
        // meantime, writeAttributes sees a different key and leaves the bytes unused.
        m_encodedImageKey = created.cacheKey();
    }
    setOriginalSize(result.width, result.height);
    // Set after a failure too, so isUpToDate holds and the file is not tried again at every folder
    // update until it changes.
    setDate(QDateTime::currentDateTime());
}

// Forgets everything derived from the old file content and requests a new thumbnail. Label and
// stars stay as they are, for applyCreatedThumbnail to mark them for writing again.
void CqvZRXThumbnailObj::recreateThumbnail()
{
    if (m_isDirectory) return;
    CqvZRXThumbnailDatabaseController::instance().dropRow(this);
    m_rotation = m_flipH = m_flipV = false;
    m_savedRotation = m_savedFlipH = m_savedFlipV = false;
    // Must come before requestLoad, which does nothing at state 2.
    m_loadState.store(0);
    m_fileSizeText.clear();
    m_hdrKind = 0;
    {
        QMutexLocker locker(&m_mutex);
        m_image = QImage();
        m_bitmapHead = CqvBitmapHead();
        m_dimensionText.clear();
        m_originalWidth = m_originalHeight = 0;
        // Without a date isUpToDate answers true, so a folder update arriving during the load does
        // not start it over.
        m_date = QDateTime();
    }
    // QFileInfo caches size and times, so the new size is read only after a refresh.
    m_fileInfo.refresh();
    m_fileSizeText = sizeText(m_fileInfo.size());
    if (m_thumbnailGraphicsObj) m_thumbnailGraphicsObj->invalidatePicture();
    requestLoad(false);
    // the views drop the old picture and texts at once
    if (m_model) m_model->emitEntryChanged(this);
}

bool CqvZRXThumbnailObj::rename(const QString& newName)
{
    if (!isPlainFileName(newName)) return false;
    // The old suffix is added unless the new name already ends in it, compared with case. For
    // a.jpg the names "b" and "b.jpg" both give b.jpg, while "b.png" gives b.png.jpg, so an edit
    // cannot change the file type.
    const QString extension = QFileInfo(newName).suffix() == m_fileInfo.suffix()
        ? QString()
        : QLatin1Char('.') + m_fileInfo.suffix();
    const QString oldPath = m_fileInfo.filePath();
    const QString newPath = m_fileInfo.path() + QLatin1Char('/') + newName + extension;
    if (newPath == oldPath) return false;
    CqvZRXThumbnailController& controller = CqvZRXThumbnailController::instance();
    // the folder watcher must not take the half-done rename for a deleted and a new file
    controller.setRenameInProgress(true);
    const bool renamed = CqvFile::renameFile(oldPath, newPath);
    if (renamed) {
        // The entry carries its new path before the controller is told. The new date keeps the
        // thumbnail from looking older than the renamed file.
        setFileInfo(QFileInfo(newPath));
        setDate(QDateTime::currentDateTime());
        controller.fileRenamed(this, oldPath, newPath);
    }
    controller.setRenameInProgress(false);
    return renamed;
}

// A new thumbnail always counts; directories have no attributes to compare.
bool CqvZRXThumbnailObj::needsSave() const
{
    if (m_thumbnailChanged) return true;
    if (m_isDirectory) return false;
    return m_color != m_savedColor || m_voting != m_savedVoting || m_rotation != m_savedRotation
        || m_flipH != m_savedFlipH || m_flipV != m_savedFlipV;
}

// Writes this one entry right away. A database that does not open, or an exception, ends the
// attempt without a message. The saved copies are not touched here; that is the work of markSaved.
void CqvZRXThumbnailObj::saveAttributes()
{
    if (!needsSave()) return;
    try {
        std::unique_ptr<CqvThumbnailDatabase> database(
            CqvImageFileList::instance().createThumbnailDatabase(QStringLiteral("file:") + filePath(), true));
        if (!database->isOpen()) return;
        writeAttributes(*database);
        database->close();
    } catch (...) { }
}

// Writes through an open database and returns the values it used. They are read once at the start,
// so a change made by the user during the write is not later taken for saved.
CqvZRXThumbnailObj::SqvWritten CqvZRXThumbnailObj::writeAttributes(CqvThumbnailDatabase& database)
{
    SqvWritten written;
    written.color = m_color;
    written.voting = m_voting;
    written.rotation = m_rotation;
    written.flipH = m_flipH;
    written.flipV = m_flipV;
    const int fullSize[2] = {m_originalWidth, m_originalHeight};
    CqvImageFileList::writeZRXThumbnailAttributes(database, filePath(), written.color, written.voting, m_hdrKind,
        fullSize, written.rotation, written.flipH, written.flipV);
    if (m_thumbnailChanged) {
        QMutexLocker locker(&m_mutex);
        QByteArray encoded;
        // The bytes encoded earlier are used only if they belong to the present image, and are
        // moved out so that their memory is freed after the write. Otherwise an empty array is
        // passed.
        if (m_encodedImageKey == m_image.cacheKey()) encoded.swap(m_encodedImage);
        CqvImageFileList::writeZRXThumbnail(database, filePath(), m_bitmapHead, m_image, encoded);
        written.thumbnail = true;
        written.imageKey = m_image.cacheKey();
    }
    return written;
}

// Opens each folder's database once and writes its entries in one batch. Returns the number of
// entries in committed batches: with 3 entries in one folder and 2 in another whose commit fails,
// the result is 3.
int CqvZRXThumbnailObj::saveAttributesBatch(const QList<CqvZRXThumbnailObj*>& objects)
{
    QHash<QString, QList<CqvZRXThumbnailObj*>> folders;
    // The hash has no order of its own; this list keeps the folders in the order they first
    // appeared.
    QStringList order;
    for (CqvZRXThumbnailObj* object : objects) {
        if (!object->needsSave()) continue;
        QList<CqvZRXThumbnailObj*>& folder = folders[object->directoryPath()];
        if (folder.isEmpty()) order << object->directoryPath();
        // An object passed twice is written and counted once.
        if (!folder.contains(object)) folder.append(object);
    }
    int saved = 0;
    for (const QString& directory : qAsConst(order)) {
        const QList<CqvZRXThumbnailObj*>& folder = folders[directory];
        try {
            std::unique_ptr<CqvThumbnailDatabase> database(CqvImageFileList::instance().createThumbnailDatabase(
                QStringLiteral("file:") + folder.first()->filePath(), true));
            if (!database->isOpen() || !database->beginBatch()) continue;
            QList<SqvWritten> written;
            for (CqvZRXThumbnailObj* object : folder) written << object->writeAttributes(*database);
            const bool committed = database->commitBatch();
            database->close();
            // Without a commit nothing is marked, so these entries still need saving and a later
            // call takes them up. The other folders go on regardless.
            if (!committed) continue;
            // Both lists were filled in the same order, so equal positions belong together.
            for (int i = 0; i < folder.size(); ++i) folder.at(i)->markSaved(written.at(i));
            saved += folder.size();
        } catch (...) { }
    }
    return saved;
}

// Takes the current values as saved. It fits only where nothing can have changed since they were
// written; the overload below takes the written values instead.
void CqvZRXThumbnailObj::markSaved()
{
    m_savedColor = m_color.load();
    m_savedVoting = m_voting.load();
    m_savedRotation = m_rotation.load();
    m_savedFlipH = m_flipH.load();
    m_savedFlipV = m_flipV.load();
    m_thumbnailChanged = false;
}

void CqvZRXThumbnailObj::markSaved(const SqvWritten& written)
{
    // If the stars went from 2 to 3 during the write, the saved copy becomes 2 while the current
    // value is 3, and needsSave still reports the entry.
    m_savedColor = written.color;
    m_savedVoting = written.voting;
    m_savedRotation = written.rotation;
    m_savedFlipH = written.flipH;
    m_savedFlipV = written.flipV;
    if (!written.thumbnail) return;
    // a thumbnail created again after the write is still to be written
    QMutexLocker locker(&m_mutex);
    if (m_image.cacheKey() == written.imageKey) m_thumbnailChanged = false;
}

void CqvZRXThumbnailObj::checkVersion()
{
    const QString stored = version();
    if (stored == getVersionString()) return;
    // An entry with no stored version gets its thumbnail written. With a different version,
    // saveAttributes writes only if something else has changed.
    if (stored.isEmpty()) m_thumbnailChanged = true;
    saveAttributes();
}
