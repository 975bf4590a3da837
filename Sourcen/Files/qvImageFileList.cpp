/*
 * Maps numeric format ids to reader factories, finds the format of a file from its name and first
 * bytes, and runs loading, saving and thumbnail work through a freshly created reader. A typical
 * load turns the path into a file object, detects the id, creates the reader, then corrects what
 * it delivers: orientation, maker note gamma, and defaults for missing gamma or resolution.
 * Thumbnails take the same route but are kept in a database in the image's folder, which is asked
 * first. XMP tags bypass the readers and go through Exiv2. Two locks are involved: m_mutex guards
 * the factories, metadataFileMutex serialises the Exiv2 file access here.
 */
#include "Files/qvImageFileList.h"

#include "Base/qvLogFile.h"
#include "Base/qvSharedUtilities.h"
#include "Base/qvSystem.h"
#include "Base/qvVersion.h"
#include "Files/qvExiv2.h"
#include "Files/qvFile.h"
#include "Files/qvFilePathList.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileFactoryBase.h"
#include "Files/qvImageFileBMP.h"
#include "Files/qvImageFileJPG.h"
#include "Files/qvImageFileJPG2000.h"
#include "Files/qvImageFilePDF.h"
#include "Files/qvImageFilePSD.h"
#include "Files/qvImageFileScan.h"
#include "Files/qvImageFileLinearDNG.h"
#include "Files/qvImageFileSocket.h"
#include "Files/qvImageFileTIF.h"
#include "Files/qvThumbnailDatabase.h"
#include "Files/qvZRXThumbnailResult.h"
#include "Image/qvBitmapBase.h"
#include "Render/qvScaleBitmapWithKernel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>

#include <exiv2/exiv2.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace {
// The header bytes a format's signature test sees.
constexpr qint64 kHeaderBytes = 4096;
// The standard Exif orientation tag, with values from 1 to 8.
constexpr uint16_t kOrientationTag = 274;
// The own maker note's gamma.
constexpr uint16_t kMakerNoteGammaTag = 49153;

// Null until setDefaultInputSource installs a callback. Both pointers belong to the process, not
// to one list object.
float (*defaultGammaSource)() = nullptr;
CqvProfileBase (*defaultProfileSource)() = nullptr;

float defaultInputGamma()
{
    // Asked anew at every use, so a changed setting behind the callback takes effect with the next
    // image.
    return defaultGammaSource ? defaultGammaSource() : 2.2f;
}

CqvProfileBase defaultInputProfile()
{
    return defaultProfileSource ? defaultProfileSource() : CqvProfileBase();
}

// The formats of the colour server, which neither scans nor hands images to a host.
bool isColourServerType(int id)
{
    return id == 4 || id == 6 || id == 18 || id == 20 || id == 21 || id == 24;
}

// The file-system path of a "file:" path; other paths are refused.
bool plainPathOf(const QString& path, QString& plain)
{
    // The prefix has five characters, so a path of exactly that length names no file and is
    // refused as well. "file:/a/b.tif" gives "/a/b.tif".
    if (!path.startsWith(QLatin1String("file:")) || path.size() == 5) return false;
    plain = path.mid(5);
    return true;
}

// Two values are equal when they differ by at most a millionth of a millionth of the smaller.
bool nearlyEqual(double a, double b)
{
    // Multiplying instead of dividing keeps zero harmless: 0 and 0 compare equal, while 0 and any
    // other value do not.
    return std::fabs(a - b) * 1e12 <= qMin(std::fabs(a), std::fabs(b));
}

float makerNoteGamma(const CqvExif& exif)
{
    return exif.getQVMakerNotValueByTag(kMakerNoteGammaTag);
}

// The stored text holds x as token 0 and y as token 1. The fallback is used when the key is
// missing, not when the stored numbers are zero, so callers still have to check the values.
QPair<double, double> resolutionOf(const CqvParameterSet& set, const QPair<double, double>& fallback)
{
    if (!set.contains("ImageResolution")) return fallback;
    CqvQString text;
    set.getValue("ImageResolution", text);
    return qMakePair(valueTokenToDouble(text, 0), valueTokenToDouble(text, 1));
}

// Decides just whether the error is worth a log line; the operation has failed either way.
// Messages about Qt resource paths (":/") and about this program's own XMP prefix being unknown
// are dropped. With resourceOnlyAtStart a message must begin with ":/" to be dropped, so one that
// merely mentions such a path further on is still logged.
void logExiv2Error(const char* caller, const Exiv2::AnyError& error, bool resourceOnlyAtStart)
{
    const QString message = QString::fromUtf8(error.what());
    const bool resource = resourceOnlyAtStart ? message.startsWith(QLatin1String(":/"))
                                              : message.contains(QLatin1String(":/"));
    const bool foreignNamespace
        = message.contains(QLatin1String("No namespace info available for XMP prefix"))
        && message.contains(QLatin1String("Velmora"));
    if (!resource && !foreignNamespace) qvDebug(QLatin1String(caller) + message);
}
// Opens the file through Exiv2 and hands its XMP data to `use`, all under the metadata mutex;
// an Exiv2 error is logged for the caller and gives false.
bool readXmp(const QString& plain, const char* caller, bool resourceOnlyAtStart,
    const std::function<bool(const Exiv2::XmpData&)>& use)
{
    // Runs before the lock is taken and outside the try block, so a failure in here is not turned
    // into false.
    NqvExiv2::initialise();
    try {
        // Held while `use` runs. The mutex is not recursive, so a callback that calls readXmp or
        // saveXmpTags again would block itself.
        std::lock_guard<std::mutex> locker(metadataFileMutex);
        auto image = Exiv2::ImageFactory::open(NqvExiv2::filePath(plain));
        image->readMetadata();
        // The XMP data belongs to the local image and dies with it, so `use` must copy out what it
        // wants to keep.
        return use(image->xmpData());
    } catch (const Exiv2::AnyError& error) {
        logExiv2Error(caller, error, resourceOnlyAtStart);
    }
    return false;
}
} // namespace

CqvZRXThumbnailResult::CqvZRXThumbnailResult() = default;
CqvZRXThumbnailResult::~CqvZRXThumbnailResult() = default;

CqvImageFileList::CqvImageFileList()
{
    registerFormats();
}

// The list owns its factories. Readers already created belong to their callers and are not touched
// here.
CqvImageFileList::~CqvImageFileList()
{
    std::unique_lock<std::shared_mutex> locker(m_mutex);
    for (auto& entry : m_factories) delete entry.second;
    m_factories.clear();
}

// The ids matter beyond this list: isColourServerType and isXmpType compare against the same
// numbers, so a changed id has to be changed there too.
void CqvImageFileList::registerFormats()
{
    // Each format adds its line here: registerImageFileType(id, new CqvImageFileFactoryBaseT<Class>);
    registerImageFileType(1, new CqvImageFileFactoryBaseT<CqvImageFileScan>);
    registerImageFileType(CqvImageFileLinearDNG::kTypeId, new CqvImageFileFactoryBaseT<CqvImageFileLinearDNG>);
    registerImageFileType(21, new CqvImageFileFactoryBaseT<CqvImageFileTIF>);
    registerImageFileType(6, new CqvImageFileFactoryBaseT<CqvImageFileJPG2000>);
    registerImageFileType(CqvImageFileJPG::kTypeId, new CqvImageFileFactoryBaseT<CqvImageFileJPG>);
    registerImageFileType(CqvImageFileBMP::kTypeId, new CqvImageFileFactoryBaseT<CqvImageFileBMP>);
    registerImageFileType(CqvImageFilePSD::kTypeId, new CqvImageFileFactoryBaseT<CqvImageFilePSD>);
    registerImageFileType(CqvImageFilePDF::kTypeId, new CqvImageFileFactoryBaseT<CqvImageFilePDF>);
    registerImageFileType(CqvImageFileSocket::kTypeId, new CqvImageFileFactoryBaseT<CqvImageFileSocket>);
}

// Takes ownership of the factory in every case, even when the colour server refuses the id. A
// second registration under the same id replaces the first. Pass a new object each time: handing
// in the factory already registered would delete it and then store the dead pointer.
void CqvImageFileList::registerImageFileType(int id, CqvImageFileFactoryBase* factory)
{
    if (NqvSystem::isColourServerProgram() && !isColourServerType(id)) {
        delete factory;
        return;
    }
    std::unique_lock<std::shared_mutex> locker(m_mutex);
    // A new id gets a null slot from the map, which makes the delete below a no-op; a known id
    // gives its old factory, which is freed before being replaced.
    CqvImageFileFactoryBase*& slot = m_factories[id];
    delete slot;
    slot = factory;
}

// An id that is not registered is ignored. The exclusive lock waits until running create() calls
// have finished, so no factory is deleted while in use.
void CqvImageFileList::unregisterImageFileType(int id)
{
    std::unique_lock<std::shared_mutex> locker(m_mutex);
    const auto it = m_factories.find(id);
    if (it == m_factories.end()) return;
    delete it->second;
    m_factories.erase(it);
}

// Null for either callback brings back the built-in default: gamma 2.2 or a default-constructed
// profile. The pointers are not covered by m_mutex, so install them before other threads start
// loading.
void CqvImageFileList::setDefaultInputSource(float (*gamma)(), CqvProfileBase (*profile)())
{
    defaultGammaSource = gamma;
    defaultProfileSource = profile;
}

// The caller owns the returned reader. An unregistered id is logged and gives null. The loaders
// build on this: they pass on the 0 of a failed detection unchecked and then test the reader for
// null, so 0 must stay unregistered.
CqvImageFileBase* CqvImageFileList::createImageFile(int id)
{
    // Kept until create() has returned, so that the factory cannot be unregistered in the middle
    // of the call. Several threads may create readers at the same time.
    std::shared_lock<std::shared_mutex> locker(m_mutex);
    const auto it = m_factories.find(id);
    if (it == m_factories.end()) {
        qvDebug(QStringLiteral("CqvImageFileList::createImageFile not available %1").arg(id));
        return nullptr;
    }
    return it->second->create();
}

// Returns the id of the first format that accepts the file, or 0. The formats are asked in the
// order of the map, so a signature test must be strict enough not to claim a file that belongs to
// a later one.
int CqvImageFileList::getImageFileType(CqvFile* file, qint64 offset)
{
    std::vector<unsigned char> header;
    // A path that cannot be opened is no failure yet: the header stays empty, the formats get a
    // null pointer for it and have to decide by the name alone.
    if (file->open(QIODevice::ReadOnly)) {
        // Zero-filled beyond the file's end: every format may look at all 4,096 bytes.
        header.assign(size_t(kHeaderBytes), 0);
        // The seek must land exactly on the offset, otherwise the bytes would be judged at the
        // wrong place.
        if (offset < 0 || file->seek(offset, 0) != offset) return 0;
        const qint64 read = file->read(reinterpret_cast<char*>(header.data()), kHeaderBytes);
        // An empty file, or an offset at the end, has no bytes to judge and is of no type,
        // whatever its name says. A short read is accepted: a 100-byte file is tested with 3,996
        // zeros behind it.
        if (read <= 0) return 0;
        file->close();
    }
    // The ids are copied so that m_mutex is free again before the loop. createImageFile locks it
    // itself, and a thread must not lock a std::shared_mutex it already holds.
    std::vector<int> ids;
    {
        std::shared_lock<std::shared_mutex> locker(m_mutex);
        for (const auto& entry : m_factories) ids.push_back(entry.first);
    }
    for (const int id : ids) {
        // Null if another thread unregistered the id since the copy; that format is then skipped.
        // The reader made here serves the test alone, and the caller creates its own.
        std::unique_ptr<CqvImageFileBase> image(createImageFile(id));
        if (image && image->isFileOfType(file->fileName(), header.empty() ? nullptr : header.data()))
            return id;
    }
    return 0;
}

int CqvImageFileList::getImageFileType(const QString& path, qint64 offset)
{
    std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path, false));
    return file ? getImageFileType(file.get(), offset) : 0;
}

// Gives the orientation value, or 0 without the tag. Nothing limits the result to 1 to 8, so
// callers must ignore other values.
int CqvImageFileList::getOrientation(const CqvExif& exif)
{
    if (!exif.hasTag(kOrientationTag)) return 0;
    // The mask keeps the 16 bits of an Exif short and also removes a sign extension.
    int value = exif.getInt32ByTag(kOrientationTag, 0) & 0xFFFF;
    // Repairs a value whose two bytes were stored in the wrong order: 6 arrives as 0x0600 = 1536,
    // its low byte is 0, and shifting by 8 gives 6 again. Correct values stay below 256 and pass
    // unchanged.
    if (value > 255 && (value & 0xFF) == 0) value >>= 8;
    return value;
}

// Turns the Exif value into two mirrorings and an exchange of the axes. Value 3 needs both flips,
// 6 the exchange alone, 8 all three. The values 0, 1 and anything above 8 set no flag, so the
// pixels are not touched.
void CqvImageFileList::applyOrientation(CqvBitmapBase& bitmap)
{
    const int v = getOrientation(bitmap.headRef().getExif());
    const bool flipH = v == 2 || v == 3 || v == 7 || v == 8;
    const bool flipV = v == 3 || v == 4 || v == 5 || v == 8;
    const bool exchange = v >= 5 && v <= 8;
    if (flipH || flipV || exchange) bitmap.createFlippedRotated(flipH, flipV, exchange);
}

// The header's counterpart for images whose pixels are not loaded. Mirroring does not change the
// size, so only 5 to 8 matter: 4000 x 3000 with value 6 becomes 3000 x 4000. Keep the range equal
// to `exchange` in the bitmap version, or header and bitmap would disagree about the size.
void CqvImageFileList::applyOrientation(CqvBitmapHead& head)
{
    const int v = getOrientation(head.getExif());
    if (v >= 5 && v <= 8) head.setSize(head.getHeight(), head.getWidth());
}

namespace {
// A file whose content no registered reader takes (a PNG under a TIFF's name in the colour
// server, which keeps only the formats it writes).
QString noPictureFormatReason()
{
    static const char* const words = "its content is no picture format that can be opened";
    return QCoreApplication::translate("CqvImageFileList", words);
}
} // namespace

// The caller owns the bitmap. A text in `reason` does not by itself mean failure: with a bitmap it
// says why the picture is incomplete, without one why loading failed. It can also stay empty on
// failure, for instance when no file object could be made for the path or the reader threw. Test
// the pointer, not the text.
CqvBitmapBase* CqvImageFileList::loadBitmap(
    const QString& path, qint64 offset, std::atomic<bool>* cancelFlag, QString* reason)
{
    // Cleared first, so that no text of an earlier call survives the returns that set none.
    if (reason) reason->clear();
    std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path));
    if (!file) return nullptr;
    std::unique_ptr<CqvImageFileBase> image(createImageFile(getImageFileType(file.get(), offset)));
    if (!image || !image->canLoad()) {
        if (reason) *reason = noPictureFormatReason();
        return nullptr;
    }
    // The reader gets the flag before it starts, since loadBitmap may run for long and has no
    // other way to be told to stop.
    image->setCancelFlag(cancelFlag);
    CqvBitmapBase* bitmap = nullptr;
    try {
        bitmap = image->loadBitmap(file.get(), offset);
        if (reason) *reason = bitmap ? image->getIncompleteReason() : image->getLoadFailure();
        if (bitmap) {
            applyOrientation(*bitmap);
            const float gamma = makerNoteGamma(bitmap->headRef().getExif());
            // A positive maker note gamma overrides what the reader set. It has to come before the
            // default below, which fills in a gamma that is still practically zero.
            if (gamma > 0.0f) bitmap->setGamma(gamma);
            if (std::fabs(bitmap->getGamma()) < 0.001f) bitmap->setGamma(defaultInputGamma());
            if (bitmap->getResolutionX() == 0.0 && bitmap->getResolutionY() == 0.0)
                bitmap->setResolution(qMakePair(72.0, 72.0));
        }
    } catch (...) {
        qvDebug(QStringLiteral("CqvImageFileList::loadBitmap: loading %1 failed").arg(path));
    }
    return bitmap;
}

// Returns the infrared image as the reader delivers it: neither orientation nor the gamma and
// resolution defaults of loadBitmap are applied. Null covers an unknown format and a reader that
// threw.
CqvBitmapBase* CqvImageFileList::loadBitmapIR(const QString& path, qint64 offset, std::atomic<bool>* cancelFlag)
{
    std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path));
    if (!file) return nullptr;
    std::unique_ptr<CqvImageFileBase> image(createImageFile(getImageFileType(file.get(), offset)));
    if (!image || !image->canLoad()) return nullptr;
    image->setCancelFlag(cancelFlag);
    try {
        return image->loadBitmapIR(file.get(), offset);
    } catch (...) {
        qvDebug(QStringLiteral("CqvImageFileList::loadBitmapIR: the infrared image of %1 could not be read").arg(path));
    }
    return nullptr;
}

// The maker note gamma is the one correction made to the result. Orientation would have to move
// pixels that may not have arrived yet, so it is left out here and the caller gets the stored
// orientation.
CqvBitmapBase* CqvImageFileList::loadBitmapThread(const QString& path, qint64 offset, QObject* receiver,
    CqvBitmapBase* bitmap, CqvBitmapBase* bitmapIR, bool forceRgb)
{
    std::unique_ptr<CqvImageFileBase> image(createImageFile(getImageFileType(path, offset)));
    if (!image || !image->canLoad()) return nullptr;
    CqvBitmapBase* result = nullptr;
    try {
        result = image->loadBitmapThread(path, offset, receiver, bitmap, bitmapIR, forceRgb);
        // The bitmap may still be filling on another thread: only its header is touched.
        if (result) {
            const float gamma = makerNoteGamma(result->headRef().getExif());
            if (gamma > 0.0f) result->setGamma(gamma);
        }
    } catch (...) {
        qvDebug(QStringLiteral("CqvImageFileList::loadBitmapThread: loading %1 failed").arg(path));
    }
    return result;
}

// Reads the header without the pixels and gives the size as it is after orientation. Every failure
// ends in a default-constructed head, and no exception of the reader gets out.
CqvBitmapHead CqvImageFileList::loadImageInformation(const QString& path, qint64 offset)
{
    std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path));
    if (!file) return CqvBitmapHead();
    std::unique_ptr<CqvImageFileBase> image(createImageFile(getImageFileType(file.get(), offset)));
    if (!image || !image->canLoad()) return CqvBitmapHead();
    CqvBitmapHead head;
    try {
        head = image->loadImageInformation(file.get(), offset);
    } catch (...) {
        qvDebug(QStringLiteral("CqvImageFileList::loadImageInformation: reading %1 failed").arg(path));
        return CqvBitmapHead();
    }
    // A format whose reader found no picture still marks its head as its own: without a size
    // the file holds none (a TIFF cut before its directory, an empty file).
    if (head.getWidth() <= 0 || head.getHeight() <= 0) {
        qvDebug(QStringLiteral("CqvImageFileList::loadImageInformation: %1 holds no picture").arg(path));
        return CqvBitmapHead();
    }
    applyOrientation(head);
    const float gamma = makerNoteGamma(head.getExif());
    if (gamma > 0.0f) head.setGamma(gamma);
    if (head.getGamma() == 0.0f) head.setGamma(defaultInputGamma());
    // A profile that is not held in memory is replaced by the default input profile, so the head
    // does not go out without one of the two.
    if (!head.getProfile().isMemoryProfile()) head.setProfile(defaultInputProfile());
    // One missing axis is enough here to set both to 72.
    if (head.getResolutionX() == 0.0 || head.getResolutionY() == 0.0) head.setResolutionUnchecked(72.0, 72.0);
    return head;
}

// Takes a plain file-system path, without the "file:" that the loading methods expect. An empty
// result means that no obstacle was found. The tests run from general to special, and the first
// that applies gives the text; a missing file must be caught first, because the later questions
// make no sense for it.
QString CqvImageFileList::unreadableReason(const QString& path)
{
    const auto text = [](const char* words) { return QCoreApplication::translate("CqvImageFileList", words); };
    const QFileInfo info(path);
    if (!info.exists()) return text("the file does not exist");
    if (info.isDir()) return text("it is a folder");
    if (!info.isFile()) return text("it is no plain file");
    if (!info.isReadable()) return text("the file may not be read");
    if (info.size() == 0) return text("the file is empty");
    const QString url = QStringLiteral("file:") + path;
    std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(url));
    if (!file) return QString();
    std::unique_ptr<CqvImageFileBase> image(createImageFile(getImageFileType(file.get(), 0)));
    if (!image || !image->canLoad()) return noPictureFormatReason();
    CqvBitmapHead head;
    try {
        head = image->loadImageInformation(file.get(), 0);
    } catch (...) {
        return text("its header could not be read");
    }
    // The reader's own explanation goes before the size test, which would otherwise hide it behind
    // the general text about a missing picture.
    if (!image->getLoadFailure().isEmpty()) return image->getLoadFailure();
    if (head.getWidth() <= 0 || head.getHeight() <= 0) return text("it holds no picture");
    return QString();
}

// The caller owns the result, which is never null but may not be open; the saving methods test
// isOpen() for that reason. For "file:/a/b.tif" the database is ".QVX_Thumbs.db" in /a.
CqvThumbnailDatabase* CqvImageFileList::createThumbnailDatabase(const QString& path, bool noFallback)
{
    auto* database = new CqvThumbnailDatabase;
    // An image without an existing folder has no database (an empty folder would be the root),
    // nor has one of another path kind (a scanner, a pasted image).
    QString plain;
    // canonicalPath resolves symbolic links, so a folder reached by two routes leads to one
    // database. It is empty for a folder that does not exist.
    const QString folder
        = plainPathOf(path, plain) ? QFileInfo(plain).absoluteDir().canonicalPath() : QString();
    if (!folder.isEmpty())
        database->openThumbnailDatabase(
            QStringLiteral("file:") + folder + QDir::separator() + QStringLiteral(".QVX_Thumbs.db"),
            noFallback);
    return database;
}

// Delivers the thumbnail and the image's head with matching orientation, gamma and resolution.
// `loaded` tells two kinds of null apart: false means no reader takes the file, true with null
// means the head was read but there is no thumbnail. An empty `cover` asks for the reader's
// ordinary thumbnail. Exceptions are not caught here, so callers need their own handler.
CqvBitmapBase* CqvImageFileList::loadOrientedThumbnail(const QString& path, qint64 offset, CqvBitmapHead& head,
    bool& loaded, CqvSizeT<int> cover, std::atomic<bool>* cancelFlag)
{
    loaded = false;
    std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path, true));
    if (!file) return nullptr;
    std::unique_ptr<CqvImageFileBase> image(createImageFile(getImageFileType(file.get(), offset)));
    if (!image || !image->canLoad()) return nullptr;
    loaded = true;
    // A reduced thumbnail's caller keeps the head's size and kind only, never its IPTC record.
    const bool covers = cover.width > 0 && cover.height > 0;
    // Must be set before loadImageInformation, which is the call that would read the record.
    image->setReadsIptc(!covers);
    head = image->loadImageInformation(file.get(), offset);
    // Set after the header was read, so cancelling acts on the thumbnail decoding and the head is
    // still filled.
    image->setCancelFlag(cancelFlag);
    // the box is square, so the fit of the stored (not yet oriented) size is the one to cover
    const bool reduced = covers && head.getWidth() > 0 && head.getHeight() > 0;
    CqvBitmapBase* thumbnail = reduced
        ? image->loadThumbnailCovering(
            file.get(), offset, fitSizeToAspect(CqvSizeT<int>(head.getWidth(), head.getHeight()), cover))
        : image->loadThumbnail(file.get(), offset);
    if (!thumbnail) return nullptr;

    // Both are turned before the sizes are compared below. With one of them still lying on its
    // side, width would be compared with height.
    applyOrientation(*thumbnail);
    applyOrientation(head);
    const float thumbnailGamma = makerNoteGamma(thumbnail->headRef().getExif());
    if (thumbnailGamma > 0.0f) thumbnail->setGamma(thumbnailGamma);
    const float headGamma = makerNoteGamma(head.getExif());
    if (headGamma > 0.0f) head.setGamma(headGamma);
    if (head.getGamma() == 0.0f) head.setGamma(defaultInputGamma());
    if (thumbnail->getGamma() == 0.0f) thumbnail->setGamma(defaultInputGamma());

    if (head.getResolutionX() == 0.0 && head.getResolutionY() == 0.0) head.setResolutionUnchecked(72.0, 72.0);
    if (thumbnail->getResolutionX() == 0.0 && thumbnail->getResolutionY() == 0.0)
        thumbnail->setResolutionUnchecked(qMakePair(72.0, 72.0));
    // The thumbnail describes the same physical size as the image.
    if (head.getWidth() > 0 && head.getResolutionX() != 0.0 && thumbnail->getResolutionX() != 0.0
        && thumbnail->getResolutionY() != 0.0 && head.getResolutionY() != 0.0) {
        const bool sameWidth = nearlyEqual(
            thumbnail->getWidth() / thumbnail->getResolutionX(), head.getWidth() / head.getResolutionX());
        const bool sameHeight = nearlyEqual(
            thumbnail->getHeight() / thumbnail->getResolutionY(), head.getHeight() / head.getResolutionY());
        if (!sameWidth || !sameHeight) {
            // Example: an image 6000 pixels wide at 300 measures 20 units. A thumbnail 300 pixels
            // wide that still has the default 72 would measure about 4.2, so it gets 300 / 20 = 15
            // for both axes.
            const double resolution = thumbnail->getWidth() / (head.getWidth() / head.getResolutionX());
            thumbnail->setResolutionUnchecked(qMakePair(resolution, resolution));
        }
    }
    if (!head.getProfile().isValid()) head.setProfile(defaultInputProfile());
    return thumbnail;
}

// Stores a new thumbnail and then builds the result from what the database gives back, so the
// caller sees the same picture as on later reads. Null means that no reader takes the file or that
// the database holds no usable image afterwards. The database stays the caller's. Exceptions pass
// through to loadThumbnailFromDatabase.
CqvBitmapBase* CqvImageFileList::createThumbnailInDatabase(
    const QString& path, CqvThumbnailDatabase* database, qint64 offset)
{
    CqvBitmapHead head;
    bool loaded = false;
    float gamma = 0.0f;
    QPair<double, double> resolution(0.0, 0.0);
    {
        // Read no larger than the stored thumbnail needs: a picture's full bitmap may be more
        // than the bitmap store can hold, and the file's opening waits for this.
        const CqvSizeT<int> box(CqvThumbnailDatabase::kThumbnailSide, CqvThumbnailDatabase::kThumbnailSide);
        // Lives until the end of this block, so the decoded bitmap is freed before the stored one
        // is loaded.
        std::unique_ptr<CqvBitmapBase> thumbnail(loadOrientedThumbnail(path, offset, head, loaded, box));
        if (!loaded) return nullptr;
        // The image's own resolution is kept as the fallback for a database that returns no
        // "ImageResolution".
        resolution = qMakePair(head.getResolutionX(), head.getResolutionY());
        if (thumbnail) {
            gamma = head.getGamma();
            CqvParameterSet set;
            set.setValue("ImageSize", doublePairToValueString(thumbnail->getWidth(), thumbnail->getHeight()));
            set.setValue("ImageResolution",
                doublePairToValueString(thumbnail->getResolutionX(), thumbnail->getResolutionY()));
            set.setValue("ImageGamma", double(thumbnail->getGamma()));
            set.setValue("CMSInputFileProfile", head.getProfile());
            database->saveThumbnailInfo(path, set);
            database->createThumbnail(path, *thumbnail);
        }
    }
    QImage image;
    database->loadThumbnailImage(path, image);
    const CqvParameterSet set = database->loadThumbnailInfo(path);
    resolution = resolutionOf(set, resolution);
    // Each axis is repaired by itself: 0 x 150 becomes 72 x 150.
    if (resolution.first <= 0.0) {
        qvDebug(QStringLiteral(
            "CqvImageFileList::createThumbnailInDatabase() resolution.x has to be reset from %1 to 72.0.")
                    .arg(resolution.first, 0, 'g', 6));
        resolution.first = 72.0;
    }
    if (resolution.second <= 0.0) {
        qvDebug(QStringLiteral(
            "CqvImageFileList::createThumbnailInDatabase() resolution.y has to be reset from %1 to 72.0.")
                    .arg(resolution.second, 0, 'g', 6));
        resolution.second = 72.0;
    }
    set.getValue("ImageGamma", gamma);
    CqvProfileBase profile;
    set.getProfile("CMSInputFileProfile", profile);
    // Reached also when there was no thumbnail to store; without a stored image there is nothing
    // to return.
    if (image.width() < 1 || image.height() < 1) return nullptr;
    CqvBitmapBase* bitmap = createBitmapFromQImage(image);
    if (!bitmap) return nullptr;
    bitmap->setResolutionUnchecked(resolution);
    bitmap->setGamma(gamma);
    bitmap->setProfile(profile);
    return bitmap;
}

// Returns the stored thumbnail when it is complete, otherwise makes a new one, unless storedOnly
// is set. Use storedOnly where decoding the image would take too long. The caller owns the bitmap,
// and failures are logged and give null.
CqvBitmapBase* CqvImageFileList::loadThumbnailFromDatabase(
    const QString& path, bool storedOnly, qint64 offset)
{
    CqvBitmapBase* bitmap = nullptr;
    try {
        std::unique_ptr<CqvThumbnailDatabase> database(createThumbnailDatabase(path, false));
        QImage image;
        database->loadThumbnailImage(path, image);
        const CqvParameterSet set = database->loadThumbnailInfo(path);
        // The zero fallback makes an entry without a resolution fail the test below.
        const QPair<double, double> resolution = resolutionOf(set, qMakePair(0.0, 0.0));
        float gamma = 0.0f;
        set.getValue("ImageGamma", gamma);
        // An image alone is not enough. An entry without resolution or gamma counts as missing and
        // is built again, which also completes its stored data.
        if (!image.isNull() && resolution.first != 0.0 && resolution.second != 0.0 && gamma > 0.0f) {
            bitmap = createBitmapFromQImage(image);
            if (bitmap) {
                CqvProfileBase profile;
                set.getProfile("CMSInputFileProfile", profile);
                bitmap->setResolutionUnchecked(resolution);
                bitmap->setGamma(gamma);
                bitmap->setProfile(profile);
            }
        } else if (!storedOnly) {
            bitmap = createThumbnailInDatabase(path, database.get(), offset);
        }
    } catch (...) {
        qvDebug(QStringLiteral("CqvImageFileList::loadThumbnailFromDatabase: no thumbnail of %1").arg(path));
    }
    return bitmap;
}

// Decodes directly from the file and does not ask the database. The caller owns the result; null
// stands for any failure, including a cancelled decoding that left no thumbnail.
CqvZRXThumbnailResult* CqvImageFileList::loadZRXThumbnail(const QString& path, std::atomic<bool>* cancelFlag)
{
    try {
        CqvBitmapHead head;
        bool loaded = false;
        const CqvSizeT<int> box(CqvThumbnailDatabase::kThumbnailSide, CqvThumbnailDatabase::kThumbnailSide);
        std::unique_ptr<CqvBitmapBase> thumbnail(loadOrientedThumbnail(path, 0, head, loaded, box, cancelFlag));
        if (!thumbnail) return nullptr;
        std::unique_ptr<CqvZRXThumbnailResult> result(new CqvZRXThumbnailResult);
        // A reduced decode is rounded to whole pixels: its fit then takes the full image's
        // shape, as a fit of the whole image would. A thumbnail of another shape (an embedded
        // one with bars) keeps its own.
        const CqvSizeT<int> own = fitSizeToAspect(thumbnail->getSize(), box);
        const CqvSizeT<int> full = fitSizeToAspect(CqvSizeT<int>(head.getWidth(), head.getHeight()), box);
        // One pixel of difference is put down to rounding. Fits of 300 x 199 and 300 x 200 count
        // as the same shape, 300 x 225 and 300 x 200 do not. A head without a size cannot vouch
        // for a shape, so the thumbnail then keeps its own.
        const bool sameShape = head.getWidth() > 0 && head.getHeight() > 0 && qAbs(own.width - full.width) <= 1
            && qAbs(own.height - full.height) <= 1;
        // one kernel thread: the light table runs ten of these side by side
        result->thumbnail.reset(
            scaleBitmapWithKernel(thumbnail.get(), sameShape ? full : box, true, !sameShape, 4, 1));
        if (!result->thumbnail) return nullptr;
        // The size of the whole image after orientation, not that of the thumbnail.
        result->width = head.getWidth();
        result->height = head.getHeight();
        bool hdr = false;
        bool infrared = false;
        head.getParameterSet().getValue("IsHDR", hdr);
        head.getParameterSet().getValue("ScanModeSupportsIR", infrared);
        // 0 is a plain image, 1 high dynamic range, 2 the same with infrared. The raw-scan tag
        // adds 2, so these become 3 and 4.
        result->kind = !hdr ? 0 : (infrared ? 2 : 1);
        // The raw kinds are high-dynamic-range scans with the raw-scan tag; a plain image with the
        // tag is no raw scan (and would read as kind 2), and is spared the metadata parse.
        if (hdr && hasQuorraRAWTag(path)) result->kind += 2;
        return result.release();
    } catch (...) {
        qvDebug(QStringLiteral("CqvImageFileList::loadZRXThumbnail: no thumbnail of %1").arg(path));
        return nullptr;
    }
}

// Takes a plain path and adds the "file:" itself; a path that already has it would not lead to the
// folder. Saving is best effort: a database that does not open or an exception ends the call
// without a message, and the caller is not told.
void CqvImageFileList::saveZRXThumbnail(const QString& path, const CqvBitmapHead& head, const QImage& image)
{
    try {
        std::unique_ptr<CqvThumbnailDatabase> database(createThumbnailDatabase(QStringLiteral("file:") + path, true));
        if (!database->isOpen()) return;
        writeZRXThumbnail(*database, path, head, image);
        database->close();
    } catch (...) { }
}

// Works on a database the caller has opened and neither opens nor closes it, so one opening can
// serve several images. Exceptions reach the caller, unlike in saveZRXThumbnail.
void CqvImageFileList::writeZRXThumbnail(CqvThumbnailDatabase& database, const QString& path,
    const CqvBitmapHead& head, const QImage& image, const QByteArray& encoded)
{
    const QString file = QStringLiteral("file:") + path;
    CqvParameterSet set;
    // This is the size in the given head, whereas createThumbnailInDatabase stores the thumbnail's
    // own size under the same key.
    set.setValue("ImageSize", doublePairToValueString(head.getWidth(), head.getHeight()));
    set.setValue("ImageResolution", doublePairToValueString(head.getResolutionX(), head.getResolutionY()));
    set.setValue("ImageGamma", double(head.getGamma()));
    set.setValue("CMSInputFileProfile", head.getProfile());
    database.saveThumbnailInfo(file, set);
    database.saveZRXThumbnailImage(file, image, encoded);
}

// Same contract as saveZRXThumbnail: plain path, best effort, no report of failure. fullSize must
// point to two values, width first.
void CqvImageFileList::saveZRXThumbnailAttributes(const QString& path, int color, int voting,
    int highDynamicRangeInfo, const int fullSize[2], bool rotation, bool flipH, bool flipV)
{
    try {
        std::unique_ptr<CqvThumbnailDatabase> database(createThumbnailDatabase(QStringLiteral("file:") + path, true));
        if (!database->isOpen()) return;
        writeZRXThumbnailAttributes(
            *database, path, color, voting, highDynamicRangeInfo, fullSize, rotation, flipH, flipV);
        database->close();
    } catch (...) { }
}

// Replaces no picture data; it hands over the attributes alone, for a database that the caller
// opens and closes.
void CqvImageFileList::writeZRXThumbnailAttributes(CqvThumbnailDatabase& database, const QString& path,
    int color, int voting, int highDynamicRangeInfo, const int fullSize[2], bool rotation, bool flipH, bool flipV)
{
    CqvParameterSet set;
    set.setValue("ZRXColor", color);
    set.setValue("ZRXVoting", voting);
    set.setValue("ZRXHDRInformation", highDynamicRangeInfo);
    set.setValue("ZRXOriginalWidth", fullSize[0]);
    set.setValue("ZRXOriginalHeight", fullSize[1]);
    // Records which program version wrote the attributes.
    set.setValue("ZRXVersion", getVersionString());
    set.setValue("ZRXRotation", rotation);
    set.setValue("ZRXFlipH", flipH);
    set.setValue("ZRXFlipV", flipV);
    database.saveZRXThumbnailAttributes(QStringLiteral("file:") + path, set);
}

// Expects the path with its "file:" prefix, unlike the saving methods above. Errors are swallowed,
// so a thumbnail may still exist afterwards.
void CqvImageFileList::deleteThumbnail(const QString& path)
{
    try {
        std::unique_ptr<CqvThumbnailDatabase> database(createThumbnailDatabase(path, false));
        database->deleteThumbnail(path);
    } catch (...) { }
}

// The caller owns the validator. Null means that no format accepts the file, or that its reader
// supplies no validator.
CqvChecksumValidator* CqvImageFileList::createChecksumValidator(const QString& path)
{
    std::unique_ptr<CqvImageFileBase> image(createImageFile(getImageFileType(path, 0)));
    return image ? image->createChecksumValidator(path) : nullptr;
}

// The reader is chosen by id, not by the name in `path`. What the format cannot hold is refused
// before anything is written: an unsupported colour mode, or 16 and more bits per channel in a
// format without 16-bit support. The bitmap is not converted to fit.
bool CqvImageFileList::saveBitmap(const QString& path, const CqvBitmapBase& bitmap, int id)
{
    std::unique_ptr<CqvImageFileBase> image(createImageFile(id));
    if (!image || !image->canSave() || !image->supportsColorMode(bitmap.getColorMode())) return false;
    if (bitmap.getBitsPerChannel() >= 16 && !image->supports16Bit()) return false;
    return image->saveBitmap(path, bitmap);
}

// Among these ids, 6 is the JPEG 2000 reader and 21 the TIFF reader. The answer comes from a full
// detection that opens the file, not from the extension alone.
bool CqvImageFileList::isXmpType(const QString& path)
{
    const int id = getImageFileType(path, 0);
    return id == 6 || id == 18 || id == 21;
}

// The presence of the tag decides; its value is not looked at. False can also mean another path
// kind or a file Exiv2 could not read.
bool CqvImageFileList::hasQuorraRAWTag(const QString& path)
{
    QString plain;
    if (!plainPathOf(path, plain)) return false;
    return readXmp(plain, "CqvImageFileList::hasQuorraRAWTag: ", true, [](const Exiv2::XmpData& xmp) {
        return xmp.findKey(Exiv2::XmpKey("Xmp.Velmora.ScanFrames")) != xmp.end();
    });
}

// Since value is cleared first, it is empty whenever the method returns false. A tag that exists
// with an empty text gives true, so test the result to tell the two apart.
bool CqvImageFileList::loadSingleXMPTag(const QString& path, const QString& key, QString& value)
{
    value.clear();
    QString plain;
    if (!plainPathOf(path, plain) || !isXmpType(path)) return false;
    return readXmp(plain, "CqvImageFileList::loadSingleXMPTag: ", false, [&](const Exiv2::XmpData& xmp) {
        // Exiv2 throws for a malformed key or an unknown prefix. As this runs inside readXmp's try
        // block, that too ends in false.
        const auto datum = xmp.findKey(Exiv2::XmpKey(key.toStdString()));
        if (datum == xmp.end()) return false;
        value = QString::fromStdString(datum->print());
        return true;
    });
}

bool CqvImageFileList::loadSingleXMPTag(const QString& path, const std::string& key, QString& value)
{
    return loadSingleXMPTag(path, QString::fromStdString(key), value);
}

// Merges the tags into the file's XMP data: given keys are overwritten, others stay. Returns true
// once the file was written, and false for another path kind, a format outside isXmpType or an
// Exiv2 error.
bool CqvImageFileList::saveXmpTags(const QString& path, const std::map<std::string, std::string>& tags)
{
    QString plain;
    if (!plainPathOf(path, plain) || !isXmpType(path)) return false;
    NqvExiv2::initialise();
    // Taken outside the try block on purpose of the handler: it is still held there, so the rename
    // after a failed write is covered by the same lock. It also spans reading and writing, so two
    // calls cannot lose each other's tags.
    std::lock_guard<std::mutex> locker(metadataFileMutex);
    try {
        auto image = Exiv2::ImageFactory::open(NqvExiv2::filePath(plain));
        // Must come before writeMetadata, which writes what the image object holds; without
        // reading first, the existing metadata would be replaced by the new tags alone.
        image->readMetadata();
        const Exiv2::ExifData exif = image->exifData();
        const Exiv2::IptcData iptc = image->iptcData();
        Exiv2::XmpData xmp = image->xmpData();
        image->setExifData(exif);
        image->setIptcData(iptc);
        // Set before the loop, so an entry in `tags` with the same key wins.
        xmp["Xmp.Velmora.Company"] = "Quillmoor Labs";
        for (const auto& tag : tags) xmp[tag.first] = tag.second;
        image->setXmpData(xmp);
        image->writeMetadata();
        return true;
    } catch (const Exiv2::AnyError& error) {
        qvDebug(QStringLiteral("CqvImageFileList::saveXmpTags Exiv2 Error %1 while storing XMP data: %2")
                    .arg(error.code())
                    .arg(QString::fromUtf8(error.what())));
        // Exiv2 could not move its finished copy over the image: that rename is completed here.
        if (error.code() == Exiv2::kerFileRenameFailed) return renameWithRetry(plain);
    }
    return false;
}

// The original frame is written even when empty. An empty scanFrames is left out, so a value
// already in the file is kept rather than blanked.
bool CqvImageFileList::saveScanFrameXmpTags(
    const QString& path, const QString& originalScanFrame, const QString& scanFrames)
{
    std::map<std::string, std::string> tags;
    tags["Xmp.Velmora.OriginalScanFrame"] = originalScanFrame.toStdString();
    if (!scanFrames.isEmpty()) tags["Xmp.Velmora.ScanFrames"] = scanFrames.toStdString();
    return saveXmpTags(path, tags);
}

bool CqvImageFileList::saveScanFramesXmpTag(
    const QString& path, const QString& scanFrames, bool alsoAsOriginal)
{
    return saveXmpTags(path, scanFramesXmpTags(scanFrames, alsoAsOriginal));
}

// Builds the tags without touching a file, so they can also be used apart from saveXmpTags. The
// company tag is included to make the map complete by itself. With alsoAsOriginal the same frames
// are recorded as the original ones too.
std::map<std::string, std::string> CqvImageFileList::scanFramesXmpTags(const QString& scanFrames, bool alsoAsOriginal)
{
    std::map<std::string, std::string> tags;
    tags["Xmp.Velmora.Company"] = "Quillmoor Labs";
    tags["Xmp.Velmora.ScanFrames"] = scanFrames.toStdString();
    if (alsoAsOriginal) tags["Xmp.Velmora.OriginalScanFrame"] = scanFrames.toStdString();
    return tags;
}

// The key is the full Exiv2 name, such as "Xmp.dc.title". Every call reads and rewrites the file's
// metadata, so collect several tags in one map and use saveXmpTags instead.
bool CqvImageFileList::saveSingleXmpTag(const QString& path, const std::string& key, const QString& value)
{
    std::map<std::string, std::string> tags;
    tags[key] = value.toStdString();
    return saveXmpTags(path, tags);
}
