#include "Filters/qvTonaquistProfile.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Files/qvFile.h"
#include "Filters/qvTonaquistNames.h"
#include "Filters/qvTonaquistProfileList.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryFile>
#include <QtCore/QtEndian>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <unistd.h>

namespace {
constexpr int kHeaderSize = 256;
// The keystream of the curve block: start byte and the step subtracted per byte.
constexpr quint8 kScrambleStart = 0xA7;
constexpr quint8 kScrambleStep = 0x3B;

bool isProfileFileSize(qint64 size)
{
    return size == 300 || size == 700 || size == 736;
}

qint16 readInt16(const quint8* p)
{
    qint16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The file name of a user profile; "<" and ">" are not allowed in file names everywhere.
QString customProfileFileName(const QString& group, const QString& vendor, const QString& brand, const QString& type)
{
    QString fileName = makeProfileName(group, vendor, brand, type);
    fileName.replace(QLatin1Char('<'), QLatin1Char('(')).replace(QLatin1Char('>'), QLatin1Char(')'));
    return fileName + QStringLiteral(".bin");
}

std::atomic<quint64> gGenerations {0};
} // namespace

// ---- block accessors ----

int getCurveSetCount(const quint8* block, quint64 size)
{
    if (!block || size < 6) return 0;
    const qint16 n = readInt16(block + 4);
    return n > 0 ? n : 0;
}

const quint8* getCurveSet(const quint8* block, quint64 size, int index)
{
    const int n = getCurveSetCount(block, size);
    if (index < 0 || index >= n) return nullptr;
    quint64 offset = 6;
    for (int i = 0;; ++i) {
        if (offset + 2 > size) return nullptr;
        const qint16 m = readInt16(block + offset);
        if (m < 0) return nullptr;
        const quint64 next = offset + 2 + 12 * quint64(m);
        if (next > size) return nullptr;
        if (i == index) return block + offset;
        offset = next;
    }
}

int getPointCount(const quint8* set)
{
    if (!set) return 0;
    const qint16 m = readInt16(set);
    return m > 0 ? m : 0;
}

bool getPoint(const quint8* set, int index, qint16 values[6])
{
    if (index < 0 || index >= getPointCount(set)) return false;
    const quint8* p = set + 2 + 12 * size_t(index);
    for (int k = 0; k < 6; ++k) values[k] = readInt16(p + 2 * k);
    return true;
}

quint64 computeProfileDataSize(const quint8* block, quint64 size)
{
    const int n = getCurveSetCount(block, size);
    if (n == 0) return 0;
    quint64 offset = 6;
    for (int i = 0; i < n; ++i) {
        if (offset + 2 > size) return 0;
        const qint16 m = readInt16(block + offset);
        // A negative count would walk backwards through the block.
        if (m < 0) return 0;
        offset += 2 + 12 * quint64(m);
    }
    return offset;
}

void swapProfileData(quint8* block, quint64 length, EqvTonaquistByteOrder byteOrder)
{
    const bool hostIsBig = QSysInfo::ByteOrder == QSysInfo::BigEndian;
    if ((byteOrder == EqvTonaquistByteOrder::BigEndian) == hostIsBig || !block || length <= 3) return;
    std::swap(block[0], block[3]);
    std::swap(block[1], block[2]);
    if (length < 6) return;
    const quint64 words = length / 2 - 2;
    for (quint64 w = 0; w < words; ++w) std::swap(block[4 + 2 * w], block[5 + 2 * w]);
}

void scrambleProfileData(quint8* bytes, quint64 length)
{
    if (!bytes) return;
    quint8 k = kScrambleStart;
    for (quint64 i = 0; i < length; ++i, k = quint8(k - kScrambleStep)) bytes[i] ^= k;
}

// ---- the profile ----

CqvTonaquistProfile::CqvTonaquistProfile(const char* name, qint64 nameLength, const void* data,
    quint64 dataLength, EqvTonaquistByteOrder byteOrder)
    : mGeneration(++gGenerations)
{
    if (name && nameLength > 0) {
        const void* zero = std::memchr(name, 0, size_t(nameLength));
        const qint64 length = zero ? static_cast<const char*>(zero) - name : nameLength;
        splitProfileName(QString::fromLatin1(name, int(length)), mGroup, mVendor, mBrand, mType);
    }
    setData(data, dataLength, byteOrder);
}

CqvTonaquistProfile::~CqvTonaquistProfile() = default;

std::unique_ptr<CqvTonaquistProfile> CqvTonaquistProfile::clone() const
{
    auto copy = std::make_unique<CqvTonaquistProfile>(nullptr, 0, nullptr, 0, EqvTonaquistByteOrder::Host);
    copy->mGroup = mGroup;
    copy->mVendor = mVendor;
    copy->mBrand = mBrand;
    copy->mType = mType;
    copy->mFilePath = mFilePath;
    if (mData) {
        copy->mData.reset(new quint8[mDataSize]);
        std::memcpy(copy->mData.get(), mData.get(), mDataSize);
        copy->mDataSize = mDataSize;
    }
    return copy;
}

void CqvTonaquistProfile::setData(const void* data, quint64 length, EqvTonaquistByteOrder byteOrder)
{
    if (!data || length == 0) return;
    std::unique_ptr<quint8[]> block(new (std::nothrow) quint8[length]);
    mData.reset();
    mDataSize = 0;
    if (!block) return;
    std::memcpy(block.get(), data, length);
    swapProfileData(block.get(), length, byteOrder);
    const quint64 size = computeProfileDataSize(block.get(), length);
    if (size == 0 || size > length) return;
    mData = std::move(block);
    mDataSize = size;
}

void CqvTonaquistProfile::setKeys(
    const QString& scanner, const QString& vendor, const QString& brand, const QString& type)
{
    mGroup = CqvSingleton<CqvTonaquistProfileList>::instance().getProfileGroup(scanner);
    mVendor = vendor;
    mBrand = brand;
    mType = type;
}

QString CqvTonaquistProfile::getName() const
{
    return makeProfileName(mGroup, mVendor, mBrand, mType);
}

bool CqvTonaquistProfile::writeHeader(char* buffer, int length) const
{
    std::memset(buffer, 0, size_t(length));
    const QString name = getName();
    const QByteArray latin1 = name.toLatin1();
    if (latin1.size() >= length || QString::fromLatin1(latin1) != name) return false;
    std::memcpy(buffer, latin1.constData(), size_t(latin1.size()));
    return true;
}

bool CqvTonaquistProfile::save()
{
    char header[kHeaderSize];
    if (!CqvFile::isValidFilename(customProfileFileName(mGroup, mVendor, mBrand, mType))
        || !writeHeader(header, kHeaderSize)) {
        qvDebug(QStringLiteral("CqvTonaquistProfile::save : Error: the profile name \"%1\" cannot be stored.")
                    .arg(getName()));
        return false;
    }
    const QString path = getCustomProfilePath(mGroup, mVendor, mBrand, mType);
    const auto fail = [&](const char* cause) {
        qvDebug(QStringLiteral("CqvTonaquistProfile::save : Error: \"%1\" not written: %2.")
                    .arg(path, QLatin1String(cause)));
        return false;
    };
    if (QFile::exists(path)) return fail("the file exists");
    std::unique_ptr<quint8[]> block(new (std::nothrow) quint8[mDataSize ? mDataSize : 1]);
    if (!block) return fail("out of memory");
    if (mData) std::memcpy(block.get(), mData.get(), mDataSize);
    swapProfileData(block.get(), mDataSize, EqvTonaquistByteOrder::BigEndian);
    scrambleProfileData(block.get(), mDataSize);
    // Written beside the target and published only when complete, so that a failed write
    // leaves no broken file and a file that appeared meanwhile still wins.
    QTemporaryFile file(path.left(path.lastIndexOf(QLatin1Char('/'))) + QStringLiteral("/.profile-XXXXXX"));
    if (!file.open()) return fail("no temporary file in the folder");
    const bool written = file.write(header, kHeaderSize) == kHeaderSize
        && file.write(reinterpret_cast<const char*>(block.get()), qint64(mDataSize)) == qint64(mDataSize)
        && file.flush();
    file.close();
    if (!written) return fail("the write failed");
    if (!CqvFile::renameWithoutReplacing(file.fileName(), path)) return fail("the file exists or cannot be made");
    mFilePath = path;
    return true;
}

std::unique_ptr<CqvTonaquistProfile> readProfileFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const qint64 size = file.size();
    if (!isProfileFileSize(size)) {
        qvDebug(QStringLiteral("readProfileFile : Warning: \"%1\" has %2 bytes and is not a profile.")
                    .arg(path)
                    .arg(size));
        return nullptr;
    }
    char header[kHeaderSize];
    if (file.read(header, kHeaderSize) != kHeaderSize) return nullptr;
    const qint64 dataSize = size - kHeaderSize;
    QByteArray data = file.read(dataSize);
    if (data.size() != dataSize) return nullptr;
    scrambleProfileData(reinterpret_cast<quint8*>(data.data()), quint64(dataSize));
    auto profile = std::make_unique<CqvTonaquistProfile>(
        header, kHeaderSize, data.constData(), quint64(dataSize), EqvTonaquistByteOrder::BigEndian);
    profile->setFilePath(path);
    return profile;
}

QString getCustomProfilePath(
    const QString& scannerOrGroup, const QString& vendor, const QString& brand, const QString& type)
{
    const QString base = NqvSystem::getTonaquistFolder().mid(5);
    QDir folder(base);
    if (!folder.exists(QStringLiteral("Custom"))) folder.mkdir(QStringLiteral("Custom"));
    return base + QStringLiteral("/Custom/") + customProfileFileName(scannerOrGroup, vendor, brand, type);
}
