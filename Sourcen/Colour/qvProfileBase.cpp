/*
 * Holds a colour profile either as a file path or as bytes in memory and keeps track of whether it
 * is usable. Every setter closes the engine handle, clears the old state, stores the new source
 * and calls updateValidity(), which an engine class can override to inspect the profile itself.
 * mInMemory selects the source, and together with mValid it decides whether the object counts as a
 * file or a memory profile. loadIntoMemory() turns the first kind into the second; bufferToFile()
 * writes the bytes out and ends with a file reference.
 */
#include "Colour/qvProfileBase.h"
#include "Colour/qvProfileLog.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSaveFile.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {
// profiles travel by value through queued signals between threads
const int kMetaTypeId = qRegisterMetaType<CqvProfileBase>("CqvProfileBase");

// the log's error codes of failed profile reads
constexpr int kErrorFileNotOpened = 13;
constexpr int kErrorFileEmpty = 14;
constexpr int kErrorMemoryFull = 17;

// Reads a whole file; an empty result when it cannot be opened, is empty or is too large.
QByteArray readWholeFile(const QString& path, bool logErrors)
{
    QFile file(plainFilePath(path));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (logErrors) CqvLogFile::instance().logIfError(kErrorFileNotOpened);
        return {};
    }
    // The size is checked before reading, so an empty result always means failure to the callers.
    const qint64 size = file.size();
    if (size <= 0) {
        if (logErrors) CqvLogFile::instance().logIfError(kErrorFileEmpty);
        return {};
    }
    // the profile keeps its length as a 32-bit number
    if (size > 0x7fffffff) {
        if (logErrors) CqvLogFile::instance().logIfError(kErrorMemoryFull);
        return {};
    }
    return file.readAll();
}
} // namespace

CqvProfileBase::CqvProfileBase()
{
    clear();
}

CqvProfileBase::CqvProfileBase(const CqvProfileBase& other)
    : mInMemory(other.mInMemory),
      mFilePath(other.mFilePath),
      mColorSpace(other.mColorSpace),
      mIsInput(other.mIsInput),
      mIsOutput(other.mIsOutput),
      mDescription(other.mDescription)
{
    if (other.mBuffer.data() && other.mBuffer.length() > 0)
        mBuffer.setData(other.mBuffer.data(), quint32(other.mBuffer.length()));
    // the base rule only: a copy has no engine to ask
    mValid = mInMemory ? mBuffer.size() > 0 : !mFilePath.isEmpty();
}

CqvProfileBase& CqvProfileBase::operator=(const CqvProfileBase& other)
{
    // The copy is complete before this object changes, and the old contents go away with the
    // temporary.
    if (this != &other) {
        CqvProfileBase copy(other);
        swap(copy);
    }
    return *this;
}

CqvProfileBase::~CqvProfileBase()
{
    // virtual calls from a destructor reach this class only; engine classes close their own
    CqvProfileBase::clear();
    mBuffer.release();
}

// Exchanges the base state only. An engine handle is not part of it, so a derived class has to
// close its own first, as CqvProfileICM2 does before assigning.
void CqvProfileBase::swap(CqvProfileBase& other)
{
    mBuffer.swap(other.mBuffer);
    std::swap(mFilePath, other.mFilePath);
    std::swap(mInMemory, other.mInMemory);
    std::swap(mColorSpace, other.mColorSpace);
    std::swap(mIsInput, other.mIsInput);
    std::swap(mIsOutput, other.mIsOutput);
    std::swap(mDescription, other.mDescription);
    std::swap(mValid, other.mValid);
}

QString CqvProfileBase::getDisplayName() const
{
    QString description;
    // Virtual, so an engine class reads the text from the profile. In the fallback only the last
    // suffix is dropped: "lab.v2.icc" shows as "lab.v2". A memory profile has no path to fall back
    // on.
    getDescription(description);
    if (!description.isEmpty()) return description;
    return QFileInfo(plainFilePath(getFilePath())).completeBaseName();
}

void logProfileName(const CqvProfileBase& profile, const QString& label)
{
    const QString name = profile.getDisplayName();
    qvDebug(label + (name.isEmpty() ? QStringLiteral("<empty>") : name));
}

void CqvProfileBase::clear()
{
    // The handle goes first, because it may have been opened on the bytes released below.
    closeHandle();
    mDescription.clear();
    mBuffer.release();
    mFilePath.clear();
    mValid = false;
    mInMemory = false;
    mColorSpace = 0;
    mIsInput = false;
    mIsOutput = false;
}

bool CqvProfileBase::isValid() const
{
    return mValid;
}

bool CqvProfileBase::isFileProfile() const
{
    return !mInMemory && mValid;
}

bool CqvProfileBase::isMemoryProfile() const
{
    return mInMemory && mValid;
}

void CqvProfileBase::clearAndRevalidate()
{
    clear();
    updateValidity();
}

// The basic rule looks at stored data only: any non-empty path counts as valid here, whether or
// not the file exists.
void CqvProfileBase::updateValidity()
{
    mValid = mInMemory ? mBuffer.size() > 0 : mFilePath.size() > 0;
}

// Asks both objects through the virtual call, whereas operator== compares the cached mDescription
// fields.
bool CqvProfileBase::isSameProfile(const CqvProfileBase* other) const
{
    if (!other) return false;
    QString mine;
    QString theirs;
    getDescription(mine);
    other->getDescription(theirs);
    return mine == theirs;
}

void CqvProfileBase::setFromBuffer(const CqvMemBufferT<uchar>& buffer)
{
    closeHandle();
    clear();
    if (buffer.size() < 1) return;
    mBuffer.setData(buffer.data(), quint32(buffer.size()));
    mInMemory = true;
    updateValidity();
}

void CqvProfileBase::setFromMemory(const void* data, quint32 length)
{
    // clear() is virtual and resets everything, the path included. A profile loaded from a file
    // through here therefore no longer knows where it came from.
    closeHandle();
    clear();
    if (!data || length == 0) return;
    const auto* bytes = static_cast<const uchar*>(data);
    // fewer bytes than a header cannot be a profile: the profile stays invalid
    if (length < 128) return;
    // An ICC profile starts with its own size as a big-endian 32-bit number. Bytes 00 00 02 30
    // mean 560: of 600 bytes given, 560 are kept and the tail is dropped; of 500 given, all are
    // kept. A size of 0 stores nothing, and the profile ends up invalid.
    const quint32 headerSize = (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16)
        | (quint32(bytes[2]) << 8) | quint32(bytes[3]);
    const quint32 taken = qMin(headerSize, length);
    if (taken > 0) mBuffer.setData(bytes, taken);
    mInMemory = true;
    updateValidity();
}

// Without loadNow only the reference is stored and the file is read later. With it, success gives
// a memory profile without a path, since setFromMemory() clears it.
void CqvProfileBase::setFile(const QString& path, bool loadNow)
{
    closeHandle();
    clear();
    mFilePath = path;
    mInMemory = false;
    if (!loadNow) {
        updateValidity();
        return;
    }
    const QByteArray bytes = readWholeFile(path, true);
    if (bytes.isEmpty()) return; // the path stays stored, the profile invalid
    setFromMemory(bytes.constData(), quint32(bytes.size()));
    updateValidity();
}

// Covers only bytes already in memory; a file profile needs loadIntoMemory() first.
bool CqvProfileBase::copyBytesTo(CqvMemBufferT<uchar>& buffer) const
{
    return buffer.setData(mBuffer.data(), quint32(mBuffer.length()));
}

void CqvProfileBase::getBytes(const uchar** data, quint32* length) const
{
    if (!data) return;
    // The pointer leads into this profile's own buffer and lasts only until the profile is changed
    // or destroyed. For anything but a memory profile it is null and length is not written, so
    // test the pointer first.
    if (isMemoryProfile()) {
        *data = mBuffer.data();
        if (length) *length = quint32(mBuffer.size());
    } else {
        *data = nullptr;
    }
}

QString CqvProfileBase::getFilePath() const
{
    // Empty for a memory profile, even if mFilePath still holds the path it was loaded from.
    return isFileProfile() ? mFilePath : QString();
}

QString CqvProfileBase::getDescription() const
{
    return mDescription;
}

void CqvProfileBase::getDescription(QString& description) const
{
    description = mDescription;
}

int CqvProfileBase::getColorSpace() const
{
    return mColorSpace;
}

bool CqvProfileBase::isInputProfile() const
{
    return mIsInput;
}

bool CqvProfileBase::isOutputProfile() const
{
    return mIsOutput;
}

void CqvProfileBase::openHandle() const { }

void CqvProfileBase::closeHandle() const { }

// Unlike setFile() with loading, this keeps the path, the cached fields and mValid; only the bytes
// are added and the kind switched. On failure it remains a file profile.
bool CqvProfileBase::loadIntoMemory()
{
    if (isMemoryProfile()) return true;
    if (!isFileProfile()) return false;
    const QByteArray bytes = readWholeFile(mFilePath, false);
    if (bytes.isEmpty()) return false;
    if (!mBuffer.setData(reinterpret_cast<const uchar*>(bytes.constData()), quint32(bytes.size())))
        return false;
    mInMemory = true;
    return true;
}

uchar* CqvProfileBase::getData() const
{
    return mBuffer.data();
}

int CqvProfileBase::getDataSize() const
{
    return mBuffer.size();
}

bool CqvProfileBase::bufferToFile(const QString& givenPath)
{
    const QString path = plainFilePath(givenPath);
    if (isFileProfile()) loadIntoMemory();
    if (!isMemoryProfile()) return false;

    // A deep copy of the bytes, needed because setFile() below releases the buffer.
    const QByteArray bytes(reinterpret_cast<const char*>(getData()), getDataSize());
    if (QFileInfo::exists(path)) {
        // an existing file is only taken over when it holds these very bytes; the profile must
        // never silently refer to another profile's file
        QFile existing(path);
        // The sizes are compared first, so a file of another length is refused without being read.
        if (!existing.open(QIODevice::ReadOnly) || existing.size() != bytes.size()
            || existing.readAll() != bytes) {
            qvDebug(QStringLiteral("CqvProfileBase::bufferToFile Error: A different file exists at ") + path);
            return false;
        }
    } else {
        const SqvSaveStatus saved = NqvSaveFile::save(path, bytes);
        if (!saved) {
            qvDebug(saved.opened
                    ? QStringLiteral("CqvProfileBase::bufferToFile Error: Could not write %1: %2").arg(path, saved.reason)
                    : QStringLiteral("CqvProfileBase::bufferToFile Error: Could not open file ") + path);
            return false;
        }
    }
    updateValidity();
    // Drops the bytes and refers to the written file from now on. The virtual updateValidity()
    // inside decides the return value, so an engine class can still reject the file. After the
    // earlier error returns the profile stays in memory.
    setFile(QStringLiteral("file:") + path, false);
    return isFileProfile();
}

bool CqvProfileBase::isWritable() const
{
    return false;
}
