/*
 * Reads and builds ICC profiles through the NqvIcm functions, adding an engine handle to the state
 * of the base class. Queries open mHandle for their own duration when it is closed and leave it
 * alone when it is already open, so one opening can serve several nested calls. Validity here
 * means that the profile opens, has a known colour space and can act as input or output; checking
 * this also refreshes the cached fields. New profiles are built in the open handle by
 * createEmpty(), the element setters and a final header.
 */
#include "Colour/qvProfileICM2.h"

#include "Base/qvQString.h"
#include "Colour/qvICCLut16Entry.h"
#include "Colour/qvICCTextEntry.h"
#include "Colour/qvICCXYZEntry.h"

#include "Base/qvLogFile.h"
#include "Image/qvColorMode.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QtEndian>

#include <cstring>

using NqvIcm::signature;

namespace {
// the log's error code of a profile that cannot be opened
constexpr int kErrorFileNotAvailable = 15;

void putBig32(QByteArray& bytes, int offset, quint32 value)
{
    // ICC files are big-endian, so the conversion is the same on every host. The caller must have
    // sized the array to hold the value at this offset.
    qToBigEndian<quint32>(value, bytes.data() + offset);
}

void putBig16(QByteArray& bytes, int offset, quint16 value)
{
    qToBigEndian<quint16>(value, bytes.data() + offset);
}

// The bytes of an entry as a file stores them.
QByteArray fileBytes(const CqvICCEntry& entry)
{
    QByteArray bytes(int(entry.length()), '\0');
    entry.writeTo(reinterpret_cast<uchar*>(bytes.data()), entry.length());
    return bytes;
}

int colorModeOfSpace(quint32 space)
{
    // ICC signatures have four characters, so shorter names carry a trailing blank that must be
    // kept.
    switch (space) {
    case signature("GRAY"):
        return EqvColorMode_Gray;
    case signature("RGB "):
        return EqvColorMode_RGB;
    case signature("CMY "):
        return EqvColorMode_CMY;
    case signature("Lab "):
        return EqvColorMode_Lab;
    case signature("CMYK"):
        return EqvColorMode_CMYK;
    default:
        return EqvColorMode_None;
    }
}

const QString& unnamedText()
{
    // Translated once, at the first call; a language change after that does not alter it.
    static const QString text = QCoreApplication::translate(
        "CqvProfileICM2", "Unnamed (maybe broken)", "Unbenannt (vielleicht beschaedigt)");
    return text;
}
} // namespace

CqvProfileICM2::CqvProfileICM2() = default;

CqvProfileICM2::CqvProfileICM2(const CqvProfileICM2& other) : CqvProfileBase(other) { }

CqvProfileICM2::CqvProfileICM2(const CqvProfileBase& other)
{
    *this = other;
}

CqvProfileICM2::~CqvProfileICM2()
{
    // Must happen here: once this destructor has finished, the base destructor reaches only the
    // empty closeHandle() of its own class and the handle would stay open.
    CqvProfileICM2::clear();
}

CqvProfileICM2& CqvProfileICM2::operator=(const CqvProfileBase& other)
{
    if (this == &other) return *this;
    // An open handle belongs to the old contents and would otherwise answer queries for the new
    // ones.
    closeHandle();
    CqvProfileBase::operator=(other);
    // only bytes, path and memory flag count; everything else is read from the profile itself
    mDescription.clear();
    mColorSpace = 0;
    mIsInput = false;
    mIsOutput = false;
    updateValidity();
    return *this;
}

CqvProfileICM2& CqvProfileICM2::operator=(const CqvProfileICM2& other)
{
    return *this = static_cast<const CqvProfileBase&>(other);
}

void CqvProfileICM2::clear()
{
    closeHandle();
    CqvProfileBase::clear();
}

// The basic rule has to run first, since openHandle() refuses to work while mValid is false. The
// handle opened here is shared by getColorSpace() and getDescription(), which then do not open it
// again.
void CqvProfileICM2::updateValidity()
{
    CqvProfileBase::updateValidity();
    if (!mValid) return;
    const bool opened = !mHandle;
    if (opened) openHandle();
    // The order of the tests counts: getColorSpace() sets mIsInput and mIsOutput as a side effect,
    // and they are read right after it.
    if (!mHandle || getColorSpace() == 0 || (!mIsInput && !mIsOutput))
        mValid = false;
    else
        getDescription(mDescription);
    if (opened) closeHandle();
}

// Takes the text from the profile, then the file's base name, then a fixed text, so the result is
// never empty.
void CqvProfileICM2::getDescription(QString& description) const
{
    const bool opened = !mHandle;
    if (opened) openHandle();
    quint32 size = 0;
    // a 'desc' element shorter than its own header holds no text and counts as missing
    if (mHandle && NqvIcm::getProfileElement(mHandle, signature("desc"), 0, &size, nullptr) && size > 12) {
        // The first call, without a buffer, only asks for the size; this one fetches the data. The
        // text follows 12 bytes of signature, reserved space and character count. An element of 32
        // bytes leaves 20 for text, and the search for the terminating zero stays within them.
        QByteArray element(int(size), '\0');
        if (NqvIcm::getProfileElement(mHandle, signature("desc"), 0, &size, element.data())) {
            const char* text = element.constData() + 12;
            const int available = int(size) - 12;
            const int length = int(qstrnlen(text, uint(available)));
            description = QString::fromLatin1(text, length);
        }
    }
    if (opened) closeHandle();
    if (description.isEmpty() && !mFilePath.isEmpty()) {
        description = QFileInfo(plainFilePath(mFilePath)).completeBaseName();
    }
    if (description.isEmpty()) description = unnamedText();
}

// Besides returning the colour mode it refreshes mColorSpace and both capability flags. If the
// header cannot be read, it returns 0 and leaves the cached values alone.
int CqvProfileICM2::getColorSpace() const
{
    const bool opened = !mHandle;
    if (opened) openHandle();
    NqvIcm::SqvIcmHeader header;
    const bool read = mHandle && NqvIcm::getProfileHeader(mHandle, &header);
    if (opened) closeHandle();
    if (!read) return 0;
    mColorSpace = colorModeOfSpace(header.colorSpace);
    mIsInput = false;
    mIsOutput = false;
    switch (header.deviceClass) {
    case signature("scnr"):
        mIsInput = true;
        break;
    case signature("prtr"):
        mIsOutput = true;
        break;
    case signature("mntr"):
    case signature("spac"):
    case signature("abst"):
        mIsInput = true;
        mIsOutput = true;
        break;
    // Other classes, device links for instance, set neither flag, which makes updateValidity()
    // declare the profile invalid.
    default:
        break;
    }
    return mColorSpace;
}

// Callers test mHandle first, because a handle already open would be replaced here without being
// closed. On failure mHandle is null, so they must test it afterwards too.
void CqvProfileICM2::openHandle() const
{
    if (!mValid) {
        CqvLogFile::instance().logIfError(kErrorFileNotAvailable);
        return;
    }
    NqvIcm::HqvIcmProfile handle = nullptr;
    if (!mInMemory) {
        handle = NqvIcm::openProfileFile(plainFilePath(mFilePath));
    } else {
        if (mBuffer.size() <= 0) {
            CqvLogFile::instance().logIfError(kErrorFileNotAvailable);
            return;
        }
        handle = NqvIcm::openProfileMemory(mBuffer.data(), mBuffer.size());
    }
    // A handle that opens but fails the engine's check is closed at once, so mHandle never refers
    // to such a profile.
    if (handle && !NqvIcm::isProfileValid(handle)) {
        NqvIcm::closeProfile(handle);
        handle = nullptr;
    }
    mHandle = handle;
}

// Resetting the pointer makes repeated calls harmless; clear() relies on this, as it closes the
// handle here and again through the base class.
void CqvProfileICM2::closeHandle() const
{
    if (mHandle) {
        NqvIcm::closeProfile(mHandle);
        mHandle = nullptr;
    }
}

bool CqvProfileICM2::isWritable() const
{
    return true;
}

void CqvProfileICM2::createEmpty(QString name)
{
    closeHandle();
    mBuffer.release();
    // a named profile would be a file of that name; nothing in the system asks for one
    if (name.isEmpty()) mHandle = NqvIcm::createProfile();
}

// The finished profile is reached through the open handle; neither mBuffer nor mValid is set here.
void CqvProfileICM2::createLabSpaceProfile()
{
    createEmpty(QString());
    setDescription(QString());
    setWhitePoint(0.96417, 1.0, 0.82487);
    setCopyright(QString());

    // One table serves both directions, because the colour space and the connection space are both
    // Lab. With 3 channels and 2 grid points per channel it has 2 · 2 · 2 = 8 nodes.
    const QByteArray table = labTableElement(3, 2, 256, 256);
    bool ok = writeElement(signature("A2B0"), table) && writeElement(signature("B2A0"), table);

    NqvIcm::SqvIcmHeader header;
    // The existing header is read first and then changed field by field, so fields not named below
    // keep what the engine put there.
    ok = ok && NqvIcm::getProfileHeader(mHandle, &header);
    if (ok) {
        const QDateTime now = QDateTime::currentDateTime();
        const QDate date = now.date();
        const QTime time = now.time();
        header.cmmType = signature("Lino");
        header.version = 0x02100000;
        header.deviceClass = signature("spac");
        header.colorSpace = signature("Lab ");
        header.connectionSpace = signature("Lab ");
        // Six 16-bit numbers are packed in pairs, the first in the upper half. Day 5 and hour 14
        // give 0x0005000E; minute 7 and second 9 give 0x00070009.
        header.dateTime[0] = (quint32(date.year()) << 16) | quint32(date.month());
        header.dateTime[1] = (quint32(date.day()) << 16) | quint32(time.hour());
        header.dateTime[2] = (quint32(time.minute()) << 16) | quint32(time.second());
        header.signature = signature("acsp");
        header.platform = signature("MSFT");
        header.flags = 0;
        header.manufacturer = signature("MSFT");
        header.model = 0;
        header.attributes[0] = header.attributes[1] = 0;
        header.renderingIntent = 0;
        // the profile's white has always been written with these values, not the D50 of the
        // connection space
        header.illuminant[0] = 0x0000F6D4;
        // These are 16.16 fixed-point numbers: 0x00010000 is 1.0, 0xF6D4 / 65536 is 0.96417 and
        // 0xD32B / 65536 is 0.82487, matching the white point set above.
        header.illuminant[1] = 0x00010000;
        header.illuminant[2] = 0x0000D32B;
        header.creator = 0;
        ok = NqvIcm::setProfileHeader(mHandle, header) && NqvIcm::isProfileValid(mHandle);
    }
    // Any failure after the table was built closes the handle and leaves an empty, invalid profile
    // instead of a half-built one.
    if (!ok) clear();
}

bool CqvProfileICM2::writeElement(quint32 tag, const QByteArray& element)
{
    quint32 size = quint32(element.size());
    // The element is given its size before its data is written; a failure of the first step skips
    // the second.
    return NqvIcm::setProfileElementSize(mHandle, tag, size)
        && NqvIcm::setProfileElement(mHandle, tag, 0, &size, element.constData());
}

bool CqvProfileICM2::setDescription(const QString& text)
{
    if (!mHandle) return false;
    return writeElement(signature("desc"), descElement(text));
}

bool CqvProfileICM2::setCopyright(const QString& text)
{
    if (!mHandle) return false;
    return writeElement(signature("cprt"), textElement(text));
}

bool CqvProfileICM2::setToneCurves(
    const QList<double>& red, const QList<double>& green, const QList<double>& blue)
{
    if (!mHandle) return false;
    // Stops at the first failure, so curves written before it remain in the profile.
    return writeElement(signature("rTRC"), curvElement(red))
        && writeElement(signature("gTRC"), curvElement(green))
        && writeElement(signature("bTRC"), curvElement(blue));
}

bool CqvProfileICM2::setColorants(
    double rX, double rY, double rZ, double gX, double gY, double gZ, double bX, double bY, double bZ)
{
    return writeElement(signature("rXYZ"), xyzElement(rX, rY, rZ))
        && writeElement(signature("gXYZ"), xyzElement(gX, gY, gZ))
        && writeElement(signature("bXYZ"), xyzElement(bX, bY, bZ));
}

bool CqvProfileICM2::setWhitePoint(double x, double y, double z)
{
    return writeElement(signature("wtpt"), xyzElement(x, y, z));
}

// Opens on demand and leaves the handle open for later calls. The profile keeps ownership: the
// handle ends with closeHandle(), clear(), an assignment or destruction, so callers must not close
// it. It is null when the profile cannot be opened.
NqvIcm::HqvIcmProfile CqvProfileICM2::getHandle() const
{
    if (!mHandle) openHandle();
    return mHandle;
}

// The count at offset 8 includes the terminating zero, which the zero fill supplies. "Test" gives
// an element of 32 bytes with count 5 and the text at offset 12, where getDescription() looks for
// it.
QByteArray CqvProfileICM2::descElement(const QString& text)
{
    const QByteArray latin = text.toLatin1();
    const int length = latin.size();
    QByteArray element(length + 28, '\0');
    putBig32(element, 0, signature("desc"));
    putBig32(element, 8, quint32(length + 1));
    std::memcpy(element.data() + 12, latin.constData(), size_t(length));
    return element;
}

QByteArray CqvProfileICM2::textElement(const QString& text)
{
    // The Latin-1 bytes are a temporary that lives until the end of this statement, so the entry
    // has to be built and written out within it.
    return fileBytes(CqvICCTextEntry(text.toLatin1().constData()));
}

QByteArray CqvProfileICM2::xyzElement(double x, double y, double z)
{
    const double xyz[3] = {x, y, z};
    return fileBytes(CqvICCXYZEntry(xyz, 1.0));
}

QByteArray CqvProfileICM2::curvElement(const QList<double>& values)
{
    const int count = values.size();
    // Zero or one value gives 16 bytes, and each further value adds two; three values take 20
    // bytes, of which 18 are used.
    QByteArray element(2 * qMax(count - 1, 0) + 16, '\0');
    putBig32(element, 0, signature("curv"));
    putBig32(element, 8, quint32(count));
    // Stored with 8 fraction bits and rounded: a single gamma of 2.2 becomes 563, or 0x0233.
    // Values must be at least 0 and stay below about 255.99, or the 16-bit number wraps.
    for (int i = 0; i < count; ++i) putBig16(element, 12 + 2 * i, quint16(qint64(values[i] * 256.0 + 0.5)));
    return element;
}

QByteArray CqvProfileICM2::labTableElement(int channels, int gridPoints, int inputEntries, int outputEntries)
{
    // The channel count is passed twice, so the table has as many outputs as inputs.
    return fileBytes(CqvICCLut16Entry(channels, channels, gridPoints, inputEntries, outputEntries));
}
