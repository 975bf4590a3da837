#include "Control/qvScanResult.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvProcessParameters.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileBase.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"
#include "Platform/qvProcessOwner.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Own maker-note tags of a final scan.
enum EqvMakerNoteTag : uint16_t
{
    kVendor = 49154,
    kHeight = 49155,
    kWidth = 49156,
    kRawOutput = 49157,
    kTransparency = 49159,
    kScanResolution = 49160,
    kModel = 49161,
    kOrientation = 49162,
    kLeft = 49163,
    kTop = 49164,
    kFrameWidth = 49165,
    kFrameHeight = 49166,
    kNegative = 49167,
    kKodachrome = 49168,
};
constexpr int kInteger = 0;
constexpr int kFraction = 1;

constexpr int kFileTypeJpeg2000 = 6;

// The private name under which a reservation is made and marked before it takes its place.
constexpr char kReservationPrefix[] = ".qvreserve-";
// A private reservation name this old belongs to nobody any more.
constexpr qint64 kAbandonedAfterSeconds = 60;
constexpr int kFileTypeJpeg = 20;

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

void fillReservation(NqvScanResult::SqvFileReservation& reservation, const QString& path, int fd)
{
    struct stat status
    { };
    reservation.path = path;
    if (::fstat(fd, &status) != 0) return;
    reservation.device = quint64(status.st_dev);
    reservation.inode = quint64(status.st_ino);
}

// The reservation of a save whose process died before its file came (killed, crashed): still
// the empty file, still marked by that process, still this user's. It is taken over in place,
// the mark changed to this process under an exclusive lock, so that of two saves asking for the
// name at once only one gets it. Anything else in the name's place (a file without the mark, a
// link, another user's) is left alone.
bool takeOverAbandonedReservation(const QString& path, NqvScanResult::SqvFileReservation& reservation)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat named
    { };
    if (::lstat(name.constData(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_size != 0) return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat opened
    { };
    const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino && opened.st_size == 0
        && opened.st_nlink == 1 && opened.st_uid == ::geteuid()
        && NqvProcessOwner::ownerOf(fd) == NqvProcessOwner::EqvOwner::kGone && NqvProcessOwner::markOwned(fd);
    if (taken) {
        fillReservation(reservation, path, fd);
        qvDebug(QStringLiteral("NqvScanResult::reserveUniqueFileName : %1, reserved by a save that did not finish, "
                               "is taken again")
                    .arg(path));
    }
    ::close(fd);
    return taken;
}
} // namespace

namespace NqvScanResult {
QString numberedFileName(const QString& path, int n)
{
    const int nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString number = QStringLiteral(" (%1)").arg(n);
    if (dot < nameStart) return path + number;
    return path.left(dot) + number + path.mid(dot);
}

bool reserveUniqueFileName(const QString& path, SqvFileReservation& reservation, int firstNumber, QString* error)
{
    reservation = SqvFileReservation();
    const auto fail = [&](const QString& what) {
        const QString why = errnoText();
        if (error) *error = why;
        qvDebug(QStringLiteral("NqvScanResult::reserveUniqueFileName : Error: Cannot create %1: %2").arg(what, why));
        return false;
    };
    // The empty file is made and marked under a private name first and then linked to the
    // wanted name, which must not exist: a kill at any moment leaves either nothing under the
    // picture's name or a marked reservation that the next save or start clears up, never an
    // unmarked empty file.
    const QString folder = QFileInfo(path).absolutePath();
    QString privateName;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        privateName = folder + QLatin1Char('/') + QLatin1String(kReservationPrefix)
            + QString::number(QRandomGenerator::system()->generate64(), 16);
        fd = ::open(QFile::encodeName(privateName).constData(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC,
            0666);
        if (fd < 0 && errno != EEXIST) return fail(path);
    }
    if (fd < 0) return fail(path);
    // Where the file system keeps no mark, a reservation of a killed save stays as it is.
    NqvProcessOwner::markOwned(fd);
    SqvFileReservation made;
    fillReservation(made, QString(), fd);
    ::close(fd);
    const QByteArray privateEncoded = QFile::encodeName(privateName);
    for (int n = firstNumber - 1; n <= kMaxNameNumber; ++n) {
        const QString candidate = n == firstNumber - 1 ? path : numberedFileName(path, n);
        const QByteArray name = QFile::encodeName(candidate);
        int placed = ::link(privateEncoded.constData(), name.constData());
        // File systems without hard links: a rename that replaces nothing does the same.
        if (placed != 0 && errno != EEXIST)
            placed = ::renameat2(AT_FDCWD, privateEncoded.constData(), AT_FDCWD, name.constData(), RENAME_NOREPLACE);
        if (placed != 0 && errno == EINVAL) {
            // Neither (some network and user-space file systems): made in place and marked
            // right after, as the only way left.
            const int direct = ::open(name.constData(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0666);
            if (direct >= 0) {
                NqvProcessOwner::markOwned(direct);
                fillReservation(reservation, candidate, direct);
                ::close(direct);
                ::unlink(privateEncoded.constData());
                return true;
            }
        }
        if (placed == 0) {
            ::unlink(privateEncoded.constData());
            reservation = made;
            reservation.path = candidate;
            return true;
        }
        if (errno != EEXIST) {
            const QString why = errnoText();
            ::unlink(privateEncoded.constData());
            errno = 0;
            if (error) *error = why;
            qvDebug(QStringLiteral("NqvScanResult::reserveUniqueFileName : Error: Cannot create %1: %2")
                        .arg(candidate, why));
            return false;
        }
        if (takeOverAbandonedReservation(candidate, reservation)) {
            ::unlink(privateEncoded.constData());
            return true;
        }
    }
    ::unlink(privateEncoded.constData());
    if (error) *error = QStringLiteral("no free name up to number %1").arg(kMaxNameNumber);
    qvDebug(
        QStringLiteral("NqvScanResult::reserveUniqueFileName : Error: No free name for %1 up to number %2.")
            .arg(path)
            .arg(kMaxNameNumber));
    return false;
}

void removeAbandonedFiles(const QString& folder)
{
    CqvImageFileBase::removeAbandonedTempFiles(folder);
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const QString& name : names) {
        const bool probe = name.startsWith(QLatin1String(".qvprobe-"));
        const bool privateName = name.startsWith(QLatin1String(kReservationPrefix));
        const QString path = dir.absoluteFilePath(name);
        const QByteArray encoded = QFile::encodeName(path);
        struct stat named
        { };
        if (::lstat(encoded.constData(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_size != 0
            || named.st_uid != ::geteuid())
            continue;
        bool abandoned = false;
        if (probe) {
            // A write test lives for two system calls and nobody reads it: one found at a start
            // was cut short, however young (a program killed and started again at once). Taking
            // away the test of another program at work only makes its own removal a no-op.
            abandoned = true;
        } else {
            const int fd = ::open(encoded.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) continue;
            struct stat opened
            { };
            // Held under an exclusive lock, as a save taking a reservation over holds it.
            abandoned = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0
                && opened.st_ino == named.st_ino && opened.st_dev == named.st_dev && opened.st_size == 0
                && (NqvProcessOwner::ownerOf(fd) == NqvProcessOwner::EqvOwner::kGone
                    || (privateName && now - qint64(named.st_mtim.tv_sec) > kAbandonedAfterSeconds));
            if (abandoned) abandoned = ::unlink(encoded.constData()) == 0;
            ::close(fd);
            if (abandoned)
                qvDebug(QStringLiteral("NqvScanResult::removeAbandonedFiles : removed %1, left by a save that did not "
                                       "finish")
                            .arg(path));
            continue;
        }
        if (abandoned && ::unlink(encoded.constData()) == 0)
            qvDebug(QStringLiteral("NqvScanResult::removeAbandonedFiles : removed %1, left by a write test that did "
                                   "not finish")
                        .arg(path));
    }
}

void releaseFileReservation(const SqvFileReservation& reservation)
{
    if (!reservation.isValid()) return;
    const QByteArray name = QFile::encodeName(reservation.path);
    struct stat status
    { };
    if (::lstat(name.constData(), &status) != 0) return;
    // A writer that got as far as its rename left a new file (another inode); only the empty
    // placeholder itself goes.
    if (!S_ISREG(status.st_mode) || status.st_size != 0 || quint64(status.st_dev) != reservation.device
        || quint64(status.st_ino) != reservation.inode)
        return;
    if (::unlink(name.constData()) != 0)
        qvDebug(QStringLiteral("NqvScanResult::releaseFileReservation : Warning: Cannot remove %1: %2")
                    .arg(reservation.path, errnoText()));
}

int orientationCode(int quarterTurns, bool flipHorizontally, bool flipVertically)
{
    const int r0 = ((4 - quarterTurns) % 4 + 4) % 4;
    int r = r0;
    int m = 0;
    if (flipHorizontally && flipVertically) {
        r = (r0 + 2) % 4;
    } else if (flipHorizontally) {
        r = (4 - r0) % 4;
        m = 1;
    } else if (flipVertically) {
        r = (4 - (r0 + 2) % 4) % 4;
        m = 1;
    }
    const int b = r == 2 || r == 3 ? 1 : 0;
    return (b ^ m) + 2 * b + 4 * (r % 2);
}

QByteArray filmInformationBlock(const QString& vendor, const QString& brand, const QString& type)
{
    const QString texts[] = {vendor, brand, type};
    bool any = false;
    for (const QString& text : texts) {
        if (text.size() >= kFilmFieldBytes - 1) return QByteArray();
        any = any || !text.isEmpty();
    }
    if (!any) return QByteArray();
    QByteArray block(3 * kFilmFieldBytes, '\0');
    for (int i = 0; i < 3; ++i) {
        const QByteArray latin = texts[i].toLatin1();
        std::memcpy(block.data() + i * kFilmFieldBytes, latin.constData(), size_t(latin.size()));
    }
    return block;
}

void storeFilmInformation(CqvBitmapBase& result, const CqvParameterSet& sourceInformation)
{
    QString vendor, brand, type;
    sourceInformation.getString("FilmVendor", vendor);
    sourceInformation.getString("FilmBrand", brand);
    sourceInformation.getString("FilmType", type);
    CqvParameterSet set = result.getParameterSet();
    set.setValue("FilmVendor", vendor);
    set.setValue("FilmBrand", brand);
    set.setValue("FilmType", type);
    result.setParameterSet(set);
    const QByteArray block = filmInformationBlock(vendor, brand, type);
    if (!block.isEmpty())
        result.exifRef().setTagEntry(
            uint16_t(kFilmInformationTag), SqvExifEntry(1, uint32_t(block.size()), block.constData()));
}

void writeMakerNoteValues(CqvExif& exif, const SqvProcessParameters& parameters)
{
    int vendorAndScanner = 0;
    parameters.bitmapHead.getParameterSet().getValue("VendorAndScannerID", vendorAndScanner);
    const CqvFilterOptions& options = CqvFilterOptions::instance();
    const CqvRectD area = parameters.scanArea.rect();
    exif.createQVMakerNot();
    exif.setQVMakerNotValueByTag(kVendor, kInteger, int32_t(quint32(vendorAndScanner) >> 16));
    exif.setQVMakerNotValueByTag(kModel, kInteger, int32_t(vendorAndScanner & 0xFFFF));
    exif.setQVMakerNotValueByTag(kRawOutput, kInteger, int32_t(parameters.rawOutput));
    exif.setQVMakerNotValueByTag(kTransparency, kInteger, int32_t(parameters.transparencyMode));
    exif.setQVMakerNotValueByTag(
        kScanResolution, kFraction, (parameters.scanResolutionX + parameters.scanResolutionY) / 2.0);
    exif.setQVMakerNotValueByTag(kNegative, kInteger, int32_t(options.isNegativeMode()));
    exif.setQVMakerNotValueByTag(kKodachrome, kInteger, int32_t(options.isKodachromeMode()));
    exif.setQVMakerNotValueByTag(kOrientation, kInteger,
        int32_t(orientationCode(
            parameters.quarterTurns, parameters.flipHorizontally, parameters.flipVertically)));
    exif.setQVMakerNotValueByTag(kWidth, kFraction, area.right - area.left);
    exif.setQVMakerNotValueByTag(kHeight, kFraction, area.bottom - area.top);
    exif.setQVMakerNotValueByTag(kLeft, kFraction, area.left);
    exif.setQVMakerNotValueByTag(kTop, kFraction, area.top);
    exif.setQVMakerNotValueByTag(kFrameWidth, kFraction, parameters.frameWidth);
    exif.setQVMakerNotValueByTag(kFrameHeight, kFraction, parameters.frameHeight);
}

void storeFileTypeOptions(CqvParameterSet& set, int fileType)
{
    const CqvFilterOptions& options = CqvFilterOptions::instance();
    if (fileType == kFileTypeJpeg) {
        set.setValue("JPEGFormat", int(options.getJPEGFormat()));
        set.setValue("JPEGQuality", int(options.getJPEGQuality()));
    } else if (fileType == kFileTypeJpeg2000) {
        set.setValue("JPEG2000IsLossless", bool(options.getJPEG2000IsLossless()));
        set.setValue("JPEG2000LossyOption", int(options.getJPEG2000LossyOption()));
        set.setValue("JPEG2000LossyQuality", int(options.getJPEG2000LossyQuality()));
        set.setValue("JPEG2000LossyRatio", int(options.getJPEG2000LossyRatio()));
        set.setValue("JPEG2000LossySize", int(options.getJPEG2000LossySize()));
    }
}
} // namespace NqvScanResult
