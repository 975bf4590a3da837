#include "Files/qvImageFileBase.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSystem.h"
#include "Files/qvFile.h"
#include "Files/qvFilePathList.h"
#include "Files/qvImportProgress.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvBitmapMemory.h"
#include "Platform/qvProcessOwner.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <limits>

namespace {
const QLatin1String kFileScheme("file:");

// A limit set by the program (fuzz harnesses, tests); 0 or less: what the machine can hold.
std::atomic<qint64> decodedBytesLimit {0};

// Temporary names of all threads: the atomic counter keeps two saves from sharing one name.
std::atomic<int> tempFileCounter {0};
const QLatin1String kTempFilePrefix("QV8_tmp");

// Whether a temporary file's number may belong to a save still at work. The number is the
// process id followed by the counter (from 1, so no leading zero) without a separator, so
// every split counts: "1234" may be process 1, 12 or 123.
bool mayBeTempFileInUse(const QString& digits)
{
    for (int split = 1; split < digits.size(); ++split) {
        if (digits[split] == QLatin1Char('0')) continue;
        if (NqvProcessOwner::mayBeOwnProgram(digits.left(split).toLongLong())) return true;
    }
    return false;
}

} // namespace

// A save killed half way (power cut, kill -9) leaves its temporary file beside the target for
// good; the next save into the folder removes those of this user whose process is gone.
void CqvImageFileBase::removeAbandonedTempFiles(const QString& folder)
{
    const QStringList names = QDir(folder).entryList(
        {kTempFilePrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks | QDir::CaseSensitive);
    for (const QString& name : names) {
        const QString digits = name.mid(kTempFilePrefix.size());
        // a process id and a counter of at most 19 digits together
        bool numbered = digits.size() >= 2 && digits.size() <= 38 && digits[0] != QLatin1Char('0');
        for (const QChar c : digits) numbered = numbered && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!numbered) continue;
        const QString path = folder + QLatin1Char('/') + name;
        const QByteArray encoded = QFile::encodeName(path);
        struct stat status
        { };
        if (::lstat(encoded.constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()
            || mayBeTempFileInUse(digits))
            continue;
        if (::unlink(encoded.constData()) == 0)
            qvDebug(QStringLiteral("CqvImageFileBase::makeTempFilePath: removed %1, left by a save that did not finish")
                        .arg(path));
    }
}

namespace {

// The file-system path of a "file:" path; a path of another kind (or none) names no file here.
bool plainPathOf(const QString& path, QString& plain)
{
    if (!path.startsWith(kFileScheme) || path.size() == kFileScheme.size()) return false;
    plain = path.mid(kFileScheme.size());
    return true;
}

qint64 pixelValue(const CqvParameterSet& parameters, const char* key, int n)
{
    CqvQString text;
    parameters.getValue(key, text);
    // Beyond 64 bits (or not a number) still counts as out of range for the crop rectangle,
    // and two such values still add up without overflow.
    const double value = valueTokenToDouble(text, n);
    constexpr qint64 kFar = std::numeric_limits<qint64>::max() / 2;
    if (!(value > -double(kFar) && value < double(kFar))) return value < 0 ? -kFar : kFar;
    return qint64(value);
}
} // namespace

CqvImageFileBase::CqvImageFileBase() : mImportProgress(new CqvImportProgress) { }

CqvImageFileBase::~CqvImageFileBase()
{
    mCropRect = CqvRectT<int>();
}

CqvBitmapBase* CqvImageFileBase::cropLoadedBitmap(CqvBitmapBase* bitmap)
{
    const bool cropped
        = mCropRect.left != 0 || mCropRect.top != 0 || mCropRect.right != 0 || mCropRect.bottom != 0;
    if (bitmap && cropped
        && (bitmap->getWidth() != mCropRect.width() || bitmap->getHeight() != mCropRect.height())) {
        CqvBitmapBase* block = bitmap->getBlock(mCropRect, 0);
        if (!block)
            qvDebug(
                QStringLiteral("CqvImageFileBase::cropLoadedBitmap: the crop rectangle %1 %2 %3 %4 misses "
                               "the image of %5 x %6")
                    .arg(mCropRect.left)
                    .arg(mCropRect.top)
                    .arg(mCropRect.right)
                    .arg(mCropRect.bottom)
                    .arg(bitmap->getWidth())
                    .arg(bitmap->getHeight()));
        delete bitmap;
        bitmap = block;
    }
    if (bitmap) bitmap->setHeadCode(9);
    return bitmap;
}

void CqvImageFileBase::init()
{
    mCropRect = CqvRectT<int>();
}

CqvImportProgress* CqvImageFileBase::getImportProgress()
{
    return mImportProgress.get();
}

int CqvImageFileBase::getStoredImageLayout(const QString&)
{
    return 0;
}

bool CqvImageFileBase::readSecondDirectorySize(const QString&, QPair<double, double>&, CqvSizeT<int>&)
{
    return false;
}

void CqvImageFileBase::setCropRect(CqvRectT<int> rect)
{
    mCropRect = rect;
}

CqvRectT<int> CqvImageFileBase::getCropRect()
{
    return mCropRect;
}

CqvBitmapBase* CqvImageFileBase::loadThumbnail(CqvFile* file, qint64 offset)
{
    const QString path = file->fileName();
    file->close();
    return loadThumbnail(path, offset);
}

CqvBitmapBase* CqvImageFileBase::loadThumbnailCovering(CqvFile* file, qint64 offset, CqvSizeT<int> cover)
{
    Q_UNUSED(cover);
    return loadThumbnail(file, offset);
}

CqvBitmapHead CqvImageFileBase::loadImageInformation(CqvFile* file, qint64 offset)
{
    const QString path = file->fileName();
    file->close();
    return loadImageInformation(path, offset);
}

CqvBitmapBase* CqvImageFileBase::loadBitmap(CqvFile* file, qint64 offset)
{
    const QString path = file->fileName();
    file->close();
    return loadBitmap(path, offset);
}

CqvBitmapBase* CqvImageFileBase::loadBitmapIR(CqvFile* file, qint64 offset)
{
    const QString path = file->fileName();
    file->close();
    return loadBitmapIR(path, offset);
}

CqvBitmapBase* CqvImageFileBase::loadBitmapIR(const QString&, qint64)
{
    qvDebug("CqvImageFileBase::loadBitmapIR: This file format does not support IR");
    return nullptr;
}

CqvBitmapBase* CqvImageFileBase::loadPreviewBitmap(const QString& path, qint64 offset)
{
    return loadBitmap(path, offset);
}

QString CqvImageFileBase::incompleteFileReason()
{
    return QCoreApplication::translate("CqvImageFileList", "the file ends before its last row");
}

bool CqvImageFileBase::checkLoad(const QString&, qint64, bool)
{
    mLoadFailure.clear();
    return true;
}

CqvBitmapBase* CqvImageFileBase::loadBitmapThread(
    CqvFile* file, qint64 offset, QObject*, CqvBitmapBase*, CqvBitmapBase*, bool)
{
    qvDebug("CqvImageFileBase::loadBitmapThread : Warning: Subclass does not have this method, loading image "
            "from current thread.");
    return loadBitmap(file, offset);
}

CqvBitmapBase* CqvImageFileBase::loadBitmapThread(const QString& path, qint64 offset, QObject* receiver,
    CqvBitmapBase* bitmap, CqvBitmapBase* bitmapIR, bool forceRgb)
{
    std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path));
    if (!file) return nullptr;
    return loadBitmapThread(file.get(), offset, receiver, bitmap, bitmapIR, forceRgb);
}

bool CqvImageFileBase::saveBitmapIR(
    const QString& path, const CqvBitmapBase& bitmap, const CqvBitmapBase* bitmapIR)
{
    if (bitmapIR) qvDebug("Sorry, this image format cannot hold the IR channel");
    return saveBitmap(path, bitmap);
}

void CqvImageFileBase::setParameter(const CqvParameterSet& parameters)
{
    const qint64 width = pixelValue(parameters, "ImageSize", 0);
    const qint64 height = pixelValue(parameters, "ImageSize", 1);
    if (width == 0 && height == 0) return;
    const qint64 x = pixelValue(parameters, "ImageOffset", 0);
    const qint64 y = pixelValue(parameters, "ImageOffset", 1);
    CqvRectT<qint64> rect(x, y, x + width, y + height);
    if (rect.right < rect.left) std::swap(rect.left, rect.right);
    if (rect.bottom < rect.top) std::swap(rect.top, rect.bottom);
    // Stored settings are outside input: a rectangle beyond the int range crops nothing.
    const auto fits = [](qint64 v) { return v >= INT_MIN && v <= INT_MAX; };
    if (!fits(rect.left) || !fits(rect.top) || !fits(rect.right) || !fits(rect.bottom)) {
        qvDebug(QStringLiteral("CqvImageFileBase::setParameter: crop rectangle out of range: %1 %2 %3 %4")
                    .arg(x)
                    .arg(y)
                    .arg(width)
                    .arg(height));
        return;
    }
    mCropRect = CqvRectT<int>(int(rect.left), int(rect.top), int(rect.right), int(rect.bottom));
}

void CqvImageFileBase::getParameter(CqvParameterSet& parameters)
{
    if (mCropRect.left == 0 && mCropRect.top == 0 && mCropRect.right == 0 && mCropRect.bottom == 0) return;
    const int width = mCropRect.width();
    const int height = mCropRect.height();
    const bool positive = width > 0 && height > 0;
    parameters.setValue(
        "ImageOffset", doublePairToValueString(positive ? mCropRect.left : 0, positive ? mCropRect.top : 0));
    parameters.setValue("ImageSize", doublePairToValueString(width, height));
}

void CqvImageFileBase::disconnectScanner() { }

bool CqvImageFileBase::scannerHook1(int)
{
    return false;
}

bool CqvImageFileBase::scannerHook2()
{
    return false;
}

bool CqvImageFileBase::scannerHook3()
{
    return false;
}

bool CqvImageFileBase::loadBitmaps(const QString&, CqvBitmapBase*, CqvBitmapBase*, CqvBitmapBase*, bool, bool)
{
    return true;
}

CqvChecksumValidator* CqvImageFileBase::createChecksumValidator(QString)
{
    return nullptr;
}

bool CqvImageFileBase::canLoad()
{
    return true;
}

bool CqvImageFileBase::canSave()
{
    return true;
}

bool CqvImageFileBase::supports16Bit()
{
    return true;
}

bool CqvImageFileBase::canSaveAtEightBits(const CqvBitmapBase&)
{
    return false;
}

bool CqvImageFileBase::saveBitmapAtEightBits(const QString&, const CqvBitmapBase&)
{
    return false;
}

bool CqvImageFileBase::isScanSource()
{
    return false;
}

bool CqvImageFileBase::supportsColorMode(EqvColorMode)
{
    return true;
}

QStringList CqvImageFileBase::getLibraryVersions()
{
    return QStringList();
}

bool CqvImageFileBase::isCancelled() const
{
    return mCancelFlag && mCancelFlag->load();
}

bool CqvImageFileBase::makeTempFilePath(QString& path, const QString& targetPath)
{
    path.clear();
    QString target;
    if (!plainPathOf(targetPath, target)) {
        qvDebug(QStringLiteral("CqvImageFileBase::makeTempFilePath: not a file path: %1").arg(targetPath));
        return false;
    }
    // Beside the target, so that the final rename stays on one file system and replaces the
    // target in one step; created exclusively, so no planted file or link is written through.
    const QString folder = QFileInfo(target).absolutePath();
    removeAbandonedTempFiles(folder);
    const QString stem = folder + QLatin1Char('/') + kTempFilePrefix + QString::number(NqvSystem::getProcessId());
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString candidate = stem + QString::number(++tempFileCounter);
        const int fd = ::open(QFile::encodeName(candidate).constData(),
            O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            path = candidate;
            return true;
        }
        if (errno != EEXIST) {
            qvDebug(QStringLiteral("CqvImageFileBase::makeTempFilePath: cannot create %1: %2")
                        .arg(candidate, QString::fromLocal8Bit(std::strerror(errno))));
            return false;
        }
    }
    qvDebug(QStringLiteral("CqvImageFileBase::makeTempFilePath: no free name in %1").arg(stem));
    return false;
}

bool CqvImageFileBase::commitTempFile(const QString& tempPath, const QString& targetPath)
{
    const QByteArray temp = QFile::encodeName(tempPath);
    QString target;
    QString failure;
    if (!plainPathOf(targetPath, target)) {
        failure = QStringLiteral("not a file path");
    } else {
        // The bytes reach the disk before the name does, so a crash leaves the old file or the
        // whole new one.
        const int fd = ::open(temp.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0)
            failure = QString::fromLocal8Bit(std::strerror(errno));
        else if (::rename(temp.constData(), QFile::encodeName(target).constData()) != 0)
            failure = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0) ::close(fd);
    }
    if (failure.isEmpty()) return true;
    ::unlink(temp.constData());
    qvDebug(QStringLiteral("CqvImageFileBase::commitTempFile: %1 could not replace %2: %3")
                .arg(tempPath, targetPath, failure));
    return false;
}

void CqvImageFileBase::markAsImageFileHead(CqvBitmapHead& head)
{
    constexpr int kImageFileScanMode = 9;
    head.setOriginalScanMode(kImageFileScanMode);
    head.parameterSet().setValue("ScannerModes", std::vector<int> {kImageFileScanMode});
}

void CqvImageFileBase::extractVersionText(QString& version, const QString& software)
{
    version.clear();
    const QStringList parts
        = software.mid(8).replace(QLatin1Char(' '), QLatin1Char('.')).split(QLatin1Char('.'));
    if (parts.size() <= 4) return;
    version = parts[0] + QLatin1Char('.') + parts[1] + QLatin1Char('.') + parts[2] + parts[3];
}

bool CqvImageFileBase::checkDecodedSize(const QString& path, qint64 width, qint64 height, int channels,
    int bitsPerChannel, qint64 fileSize, qint64 maxBytesPerFileByte)
{
    const qint64 bytesPerPixel
        = qMax<qint64>(1, (qint64(qMax(channels, 1)) * qMax(bitsPerChannel, 1) + 7) / 8);
    // Stored rows carry a border on each side and are addressed with int byte offsets.
    const qint64 border = 2 * qint64(qvBitmapBorder);
    const bool sides = width > 0 && height > 0 && width <= INT_MAX && height <= INT_MAX
        && (width + border) * bytesPerPixel <= INT_MAX && height + border <= INT_MAX;
    const qint64 bytes = sides ? width * height * bytesPerPixel : 0;
    // The limit is on what the store will hold: every stored row has its border and a row pointer,
    // so a one-pixel-wide image takes about fifty times its pixel bytes.
    const qint64 storedBytes = sides
        ? (width + border) * bytesPerPixel * (height + border) + (height + border) * qint64(sizeof(void*))
        : 0;
    const qint64 limit = getDecodedBytesLimit();
    QString reason;
    if (!sides)
        reason = QStringLiteral("size out of range");
    else if (storedBytes > limit)
        reason = QStringLiteral("%1 bytes stored, more than the limit of %2 bytes").arg(storedBytes).arg(limit);
    else if (fileSize >= 0 && maxBytesPerFileByte > 0
        && __int128(bytes) > __int128(fileSize) * maxBytesPerFileByte)
        reason = QStringLiteral("more than %1 times the file size of %2 bytes")
                     .arg(maxBytesPerFileByte)
                     .arg(fileSize);
    if (reason.isEmpty()) return true;
    qvDebug(QStringLiteral(
        "CqvImageFileBase: refused %1: %2 x %3 pixels of %4 channels at %5 bits (%6 bytes): %7")
                .arg(path)
                .arg(width)
                .arg(height)
                .arg(channels)
                .arg(bitsPerChannel)
                .arg(bytes)
                .arg(reason));
    return false;
}

void CqvImageFileBase::setDecodedBytesLimit(qint64 bytes)
{
    decodedBytesLimit.store(bytes);
}

qint64 CqvImageFileBase::getDecodedBytesLimit()
{
    const qint64 set = decodedBytesLimit.load();
    // A bitmap beyond RAM and the free disk of the bitmap store cannot be held anywhere.
    return set > 0 ? set : NqvBitmapMemory::storageCapacityBytes();
}
