#include "Files/qvImageFileTIF.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Files/qvExif.h"
#include "Files/qvFile.h"
#include "Files/qvFilePathList.h"
#include "Files/qvTiffHandle.h"

#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QtEndian>

#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

namespace {
// The seen-message list is bounded, so that a stream of distinct texts (a damaged file with a
// new offset in every message) cannot grow it without end.
constexpr int kMaxSeenMessages = 1000;

std::mutex& messageMutex()
{
    static std::mutex mutex;
    return mutex;
}

QSet<QString>& seenMessages()
{
    static QSet<QString> seen;
    return seen;
}

// libtiff's own allocations while reading are strip and tile data, the directory's arrays
// and, on its RGBA path, one decoded strip: none of a genuine file needs more than a few
// times the file's bytes, or this floor for the decoded strip of a small, well-compressed one.
constexpr qint64 kLibtiffAllocationFloor = qint64(256) << 20;
constexpr qint64 kLibtiffAllocationPerFileByte = 4;

// The client side of one open handle: the file object, where the TIFF stream begins in it,
// where the load keeps libtiff's first error, and where it learns that libtiff put byte
// counts of its own in place of the directory's.
struct SqvTiffClient
{
    std::unique_ptr<CqvFile> file;
    qint64 base = 0;
    QString* firstError = nullptr;
    bool* byteCountsEstimated = nullptr;
};

tmsize_t clientRead(thandle_t handle, void* data, tmsize_t size)
{
    auto* client = static_cast<SqvTiffClient*>(handle);
    return tmsize_t(client->file->read(static_cast<char*>(data), qint64(size)));
}

tmsize_t clientWrite(thandle_t handle, void* data, tmsize_t size)
{
    auto* client = static_cast<SqvTiffClient*>(handle);
    return tmsize_t(client->file->write(static_cast<const char*>(data), qint64(size)));
}

// Positions relative to the stream's start; a target before the stream or past the file's
// end is refused (a seek to 0 is legal).
toff_t clientSeek(thandle_t handle, toff_t offset, int whence)
{
    auto* client = static_cast<SqvTiffClient*>(handle);
    CqvFile& file = *client->file;
    const qint64 size = file.size();
    const qint64 signedOffset = qint64(offset);
    qint64 target = -1;
    if (whence == SEEK_SET) {
        if (offset > toff_t(size)) return toff_t(-1);
        target = client->base + signedOffset;
    } else if (whence == SEEK_CUR) {
        target = file.pos() + signedOffset;
    } else if (whence == SEEK_END) {
        target = size + signedOffset;
    }
    if (target < client->base || target > size) return toff_t(-1);
    if (file.seek(target, 0) != target) return toff_t(-1);
    return toff_t(target - client->base);
}

int clientClose(thandle_t handle)
{
    auto* client = static_cast<SqvTiffClient*>(handle);
    client->file->close();
    delete client;
    return 0;
}

toff_t clientSize(thandle_t handle)
{
    auto* client = static_cast<SqvTiffClient*>(handle);
    return toff_t(qMax<qint64>(0, client->file->size() - client->base));
}

int clientMap(thandle_t, void**, toff_t*)
{
    return 0;
}

void clientUnmap(thandle_t, void*, toff_t) { }

QString formatMessage(const char* module, const char* format, va_list arguments)
{
    char text[1024];
    va_list copy;
    va_copy(copy, arguments);
    std::vsnprintf(text, sizeof text, format ? format : "", copy);
    va_end(copy);
    return QString::fromLocal8Bit(module ? module : "") + QStringLiteral(" : ") + QString::fromLocal8Bit(text);
}

int handleError(TIFF*, void* user, const char* module, const char* format, va_list arguments)
{
    auto* client = static_cast<SqvTiffClient*>(user);
    if (client && client->firstError && client->firstError->isEmpty())
        *client->firstError = formatMessage(module, format, arguments);
    CqvImageFileTIF::tiffMessageHandler(module, format, arguments, false);
    return 1;
}

int handleWarning(TIFF*, void* user, const char* module, const char* format, va_list arguments)
{
    // libtiff replaces missing or implausible StripByteCounts by what the image length asks
    // for, without looking at what the file holds there; only this warning tells.
    auto* client = static_cast<SqvTiffClient*>(user);
    if (client && client->byteCountsEstimated && format && std::strstr(format, "calculating from imagelength"))
        *client->byteCountsEstimated = true;
    CqvImageFileTIF::tiffMessageHandler(module, format, arguments, true);
    return 1;
}

void globalError(const char* module, const char* format, va_list arguments)
{
    CqvImageFileTIF::tiffMessageHandler(module, format, arguments, false);
}

void globalWarning(const char* module, const char* format, va_list arguments)
{
    CqvImageFileTIF::tiffMessageHandler(module, format, arguments, true);
}

// Messages of handles opened here go to the handle's own handlers; the process-wide ones
// catch those libtiff reports without a handle. Only the plain pair is installed: with the
// extended pair beside it every message would arrive twice.
void installMessageHandlers()
{
    TIFFSetErrorHandler(globalError);
    TIFFSetWarningHandler(globalWarning);
}

// The private tags, registered on every handle that libtiff opens in this process before its
// first directory is read. Variable counts: the readers check the length themselves, so a
// value of the wrong size is refused instead of read past its end.
TIFFExtendProc previousExtender = nullptr;

void extendTags(TIFF* handle)
{
    static TIFFFieldInfo info[] = {
        {ttag_t(CqvImageFileTIF::kTagIrDataOffset), TIFF_VARIABLE2, TIFF_VARIABLE2, TIFF_BYTE, FIELD_CUSTOM, 1, 1,
            const_cast<char*>("TIFFTAG_Quorra")},
        {ttag_t(CqvImageFileTIF::kTagFilm), TIFF_VARIABLE2, TIFF_VARIABLE2, TIFF_BYTE, FIELD_CUSTOM, 1, 1,
            const_cast<char*>("TIFFTAG_FILM")},
    };
    TIFFMergeFieldInfo(handle, info, 2);
    if (previousExtender) previousExtender(handle);
}

void registerPrivateTags()
{
    static std::once_flag once;
    std::call_once(once, [] { previousExtender = TIFFSetTagExtender(extendTags); });
}
} // namespace

// ---- shared libtiff helpers ----

bool NqvTiffHandle::readTagBytes(TIFF* handle, uint32_t tag, QByteArray& bytes, int* elementBytes)
{
    bytes.clear();
    const TIFFField* field = TIFFFindField(handle, tag, TIFF_ANY);
    if (!field || !TIFFFieldPassCount(field)) return false;
    void* data = nullptr;
    uint32_t count = 0;
    if (TIFFFieldReadCount(field) == TIFF_VARIABLE2) {
        if (!TIFFGetField(handle, tag, &count, &data)) return false;
    } else {
        uint16_t shortCount = 0;
        if (!TIFFGetField(handle, tag, &shortCount, &data)) return false;
        count = shortCount;
    }
    const int width = TIFFDataWidth(TIFFFieldDataType(field));
    if (elementBytes) *elementBytes = width;
    const quint64 total = quint64(count) * quint64(qMax(width, 1));
    if (!data || total == 0 || total > quint64(INT_MAX)) return false;
    bytes = QByteArray(static_cast<const char*>(data), int(total));
    return true;
}

bool NqvTiffHandle::filmTextsFromBytes(const QByteArray& bytes, QString texts[3])
{
    if (bytes.size() != 3 * CqvImageFileTIF::kFilmFieldBytes) return false;
    for (int i = 0; i < 3; ++i) {
        const char* field = bytes.constData() + i * CqvImageFileTIF::kFilmFieldBytes;
        texts[i] = QString::fromLatin1(field, int(qstrnlen(field, CqvImageFileTIF::kFilmFieldBytes)));
    }
    return true;
}

bool NqvTiffHandle::readFilmTexts(TIFF* handle, QString texts[3])
{
    QByteArray bytes;
    int element = 0;
    if (!readTagBytes(handle, CqvImageFileTIF::kTagFilm, bytes, &element)) return false;
    if (element == 1 && filmTextsFromBytes(bytes, texts)) return true;
    qvDebug(QStringLiteral("CqvImageFileTIF: film tag 35244 of %1 bytes ignored in %2 (288 expected)")
                .arg(bytes.size() * element)
                .arg(QString::fromLocal8Bit(TIFFFileName(handle))));
    return false;
}

bool NqvTiffHandle::readIrOffset(TIFF* handle, uint64_t& offset)
{
    offset = 0;
    QByteArray bytes;
    int element = 0;
    if (!readTagBytes(handle, CqvImageFileTIF::kTagIrDataOffset, bytes, &element)) return false;
    if (element != 1 || bytes.size() != 8) {
        qvDebug(QStringLiteral("CqvImageFileTIF: infrared-offset tag 35243 of %1 bytes ignored in %2 (8 expected)")
                    .arg(bytes.size() * element)
                    .arg(QString::fromLocal8Bit(TIFFFileName(handle))));
        return false;
    }
    std::memcpy(&offset, bytes.constData(), 8);
    // The 8 bytes are one number in the writing machine's order.
    if (TIFFIsByteSwapped(handle)) offset = qbswap(quint64(offset));
    return true;
}

void NqvTiffHandle::readResolution(TIFF* handle, double& x, double& y)
{
    float fx = 0.0f;
    float fy = 0.0f;
    if (!TIFFGetField(handle, TIFFTAG_XRESOLUTION, &fx)) fx = 0.0f;
    if (!TIFFGetField(handle, TIFFTAG_YRESOLUTION, &fy)) fy = 0.0f;
    x = fx;
    y = fy;
    // Every resolution of the system is per inch; a file written per centimetre (the unit
    // European software writes) would otherwise be taken as 2.54 times coarser.
    uint16_t unit = RESUNIT_INCH;
    if (!TIFFGetField(handle, TIFFTAG_RESOLUTIONUNIT, &unit)) unit = RESUNIT_INCH;
    if (unit == RESUNIT_CENTIMETER) {
        x *= 2.54;
        y *= 2.54;
    } else if (unit == RESUNIT_NONE) {
        // Pixels per nothing (what a writer that knows no resolution puts, mostly with 1): no
        // physical size, so none the picture is taken at.
        x = 0.0;
        y = 0.0;
    }
}

// ---- the class ----

CqvImageFileTIF::CqvImageFileTIF()
{
    mInitialised = true;
    installMessageHandlers();
    registerPrivateTags();
    compression = 1;
}

CqvImageFileTIF::CqvImageFileTIF(const CqvImageFileTIF& other) : CqvImageFileBase()
{
    mInitialised = true;
    installMessageHandlers();
    registerPrivateTags();
    compression = 1;
    init();
    resetState();
    CqvParameterSet parameters;
    const_cast<CqvImageFileTIF&>(other).getParameter(parameters);
    setParameter(parameters);
}

CqvImageFileTIF::~CqvImageFileTIF()
{
    mCropRect = CqvRectT<int>();
    CqvImageFileTIF::resetState();
    abandonStreamedSave();
}

void CqvImageFileTIF::resetState()
{
    if (!mInitialised) mInitialised = true;
    installMessageHandlers();
    compression = 1;
}

void CqvImageFileTIF::tiffMessageHandler(const char* module, const char* format, va_list arguments, bool logging)
{
    std::lock_guard<std::mutex> locker(messageMutex());
    const QString text = formatMessage(module, format, arguments);
    QSet<QString>& seen = seenMessages();
    if (seen.contains(text)) return;
    const bool suppressed = text.contains(QLatin1String("0x89ab")) || text.contains(QLatin1String("0x89ac"))
        || text.contains(QLatin1String("wrong data type 4 for \"RichTIFFIPTC\"; tag ignored"));
    if (logging && !suppressed) qvDebug(text);
    if (seen.size() >= kMaxSeenMessages) seen.clear();
    seen.insert(text);
}

TIFF* CqvImageFileTIF::openTiff(const QString& path, int mode, qint64 startOffset)
{
    registerPrivateTags();
    std::unique_ptr<SqvTiffClient> client(new SqvTiffClient);
    client->file.reset(CqvFilePathList::instance().createFilePath(path, false));
    client->firstError = &mFirstTiffError;
    client->byteCountsEstimated = &mByteCountsEstimated;
    if (!client->file || startOffset < 0) return nullptr;
    const QIODevice::OpenMode openMode = mode == 1 ? QIODevice::ReadOnly
        : mode == 2                              ? QIODevice::ReadWrite
                                                 : QIODevice::ReadOnly;
    if (!client->file->open(openMode)) return nullptr;
    if (client->file->seek(startOffset, 0) != startOffset) {
        client->file->close();
        return nullptr;
    }
    client->base = startOffset;
    // libtiff copies the value of every entry, however many name the same block.
    if (mode != 2 && !CqvExif::directoriesFitStream(*client->file)) {
        client->file->close();
        return nullptr;
    }

    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options) return nullptr;
    // Reading: no single allocation of libtiff's beyond what the file can justify (a damaged
    // header otherwise has it reserve gigabytes before the data is found missing); writing: no
    // more than one decoded bitmap may take.
    const qint64 fileBytes = qMax<qint64>(0, client->file->size() - startOffset);
    const qint64 allocationLimit = mode == 2 ? getDecodedBytesLimit()
                                             : qMin(getDecodedBytesLimit(),
                                                 qMax(kLibtiffAllocationFloor, kLibtiffAllocationPerFileByte * fileBytes));
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(allocationLimit));
    TIFFOpenOptionsSetErrorHandlerExtR(options, handleError, client.get());
    TIFFOpenOptionsSetWarningHandlerExtR(options, handleWarning, client.get());
    const QByteArray name = path.toLocal8Bit();
    SqvTiffClient* raw = client.get();
    TIFF* handle = TIFFClientOpenExt(name.constData(), mode == 2 ? "wb" : "rb", raw, clientRead, clientWrite,
        clientSeek, clientClose, clientSize, clientMap, clientUnmap, options);
    TIFFOpenOptionsFree(options);
    if (!handle) {
        // libtiff does not close what it could not open.
        client->file->close();
        return nullptr;
    }
    client.release();
    return handle;
}

bool CqvImageFileTIF::isFileOfType(const QString& path, const unsigned char* header)
{
    if (path.endsWith(QLatin1String(".dng"), Qt::CaseInsensitive)) return false;
    unsigned char bytes[4] = {0, 0, 0, 0};
    if (header) {
        std::memcpy(bytes, header, 4);
    } else {
        std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path, false));
        if (!file || !file->open(QIODevice::ReadOnly)) return false;
        const qint64 read = file->read(reinterpret_cast<char*>(bytes), 4);
        file->close();
        if (read < 4) return false;
    }
    if (bytes[0] == 'I' && bytes[1] == 'I') return qFromLittleEndian<quint16>(bytes + 2) == 42;
    if (bytes[0] == 'M' && bytes[1] == 'M') return qFromBigEndian<quint16>(bytes + 2) == 42;
    return false;
}

int CqvImageFileTIF::directoryCount(const QString& path)
{
    std::unique_ptr<TIFF, NqvTiffHandle::SqvCloser> handle(openTiff(path, 1, 0));
    if (!handle) {
        qvDebug(QStringLiteral("Error: directoryCount: ") + path);
        return 0;
    }
    int count = 1;
    while (count <= 99 && TIFFReadDirectory(handle.get())) ++count;
    return count;
}

void CqvImageFileTIF::logFailedLoad(const QString& path, const QString& what)
{
    mLoadFailure = what;
    qvDebug(QStringLiteral("CqvImageFileTIF: %1 could not be loaded (%2)%3")
                .arg(path, what, mFirstTiffError.isEmpty() ? QString() : QStringLiteral(": ") + mFirstTiffError));
}

CqvImageFileBase* CqvImageFileTIF::clone()
{
    return new CqvImageFileTIF(*this);
}

std::vector<CqvQString> CqvImageFileTIF::getExtensions()
{
    return {CqvQString("tif"), CqvQString("tiff")};
}

bool CqvImageFileTIF::isLinearRaw()
{
    return false;
}

uint16_t CqvImageFileTIF::colorModeToPhotometric(EqvColorMode mode, uint32_t, int)
{
    switch (int(mode)) {
    case 1: return PHOTOMETRIC_MINISBLACK;
    case 3:
    case 7: return PHOTOMETRIC_RGB;
    case 4:
    case 6: return PHOTOMETRIC_SEPARATED;
    case 5: return PHOTOMETRIC_CIELAB;
    default: return 65535;
    }
}

EqvColorMode CqvImageFileTIF::photometricToColorMode(uint16_t photometric, uint16_t samplesPerPixel, uint16_t bitsPerSample)
{
    switch (photometric) {
    case 0:
    case 1: return EqvColorMode(1);
    case 2:
    case 3:
    case 6: return EqvColorMode(3);
    case 5: return EqvColorMode(samplesPerPixel == 4 ? 6 : 4);
    case 8:
    case 9:
    case 10: return EqvColorMode(5);
    case 32844:
    case 32845: return EqvColorMode(bitsPerSample == 8 ? 3 : 0);
    default: return EqvColorMode(0);
    }
}

void CqvImageFileTIF::addToRawImageDigest(const unsigned char*, qint64) { }
