#include "Colour/qvICCProfile.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Colour/qvProfileICM2.h"
#include "Platform/qvIcm.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QtEndian>

#include <cstring>

using NqvIcm::signature;

namespace {
// written into the 'cprt' tag of every profile the system builds; 33 characters
const char kCopyrightNotice[] = "Copyright (c) Velmora imaging sys";
static_assert(sizeof kCopyrightNotice == 34, "the notice has 33 characters");

// ASCII part, the same text as 16-bit code units, and a 67-byte ScriptCode part
QByteArray descriptionEntry(const QByteArray& text)
{
    const int a = text.size() + 1;
    QByteArray data(3 * text.size() + 93, '\0');
    auto* p = reinterpret_cast<uchar*>(data.data());
    qToBigEndian<quint32>(signature("desc"), p);
    qToBigEndian<quint32>(quint32(a), p + 8);
    std::memcpy(p + 12, text.constData(), size_t(text.size()));
    qToBigEndian<quint32>(quint32(a), p + 16 + a);
    for (int i = 0; i < text.size(); ++i) qToBigEndian<quint16>(uchar(text[i]), p + 20 + a + 2 * i);
    p[22 + 3 * a] = uchar(qMin(a, 67));
    std::memcpy(p + 23 + 3 * a, text.constData(), size_t(qMin(text.size(), 67)));
    return data;
}
} // namespace

CqvICCProfile::CqvICCProfile() : CqvICCProfile(signature("scnr"), signature("RGB "), signature("XYZ ")) { }

CqvICCProfile::CqvICCProfile(quint32 deviceClass, quint32 colorSpace, quint32 connectionSpace)
    : mCmmType(signature("Lino")),
      mVersion(0x02100000),
      mDeviceClass(deviceClass),
      mColorSpace(colorSpace),
      mConnectionSpace(connectionSpace),
      mSignature(signature("acsp")),
      mPlatform(signature("MSFT")),
      mIlluminant {63190, 65536, 54061}
{
    const QDateTime now = QDateTime::currentDateTime();
    mDate[0] = quint16(now.date().year());
    mDate[1] = quint16(now.date().month());
    mDate[2] = quint16(now.date().day());
    mDate[3] = quint16(now.time().hour());
    mDate[4] = quint16(now.time().minute());
    mDate[5] = quint16(now.time().second());
}

CqvICCProfile* CqvICCProfile::generateLabProfile()
{
    auto* profile = new CqvICCProfile(signature("spac"), signature("Lab "), signature("Lab "));
    // a three-channel 'mft2' identity: ramps of two entries and a grid of two points per input
    const QByteArray table = CqvProfileICM2::labTableElement(3, 2, 2, 2);
    const bool ok
        = profile->addTag(signature("cprt"), CqvProfileICM2::textElement(QLatin1String(kCopyrightNotice)))
        && profile->addTag(signature("desc"), descriptionEntry("qvLabProfile"))
        && profile->addTag(signature("wtpt"), CqvProfileICM2::xyzElement(0.9642, 1.0, 0.8249))
        && profile->addTag(signature("A2B0"), table)
        && profile->addLinkedTag(signature("A2B1"), signature("A2B0"))
        && profile->addLinkedTag(signature("A2B2"), signature("A2B0"))
        && profile->addTag(signature("B2A0"), table)
        && profile->addLinkedTag(signature("B2A1"), signature("B2A0"))
        && profile->addLinkedTag(signature("B2A2"), signature("B2A0"));
    if (!ok) {
        qvDebug("CqvICCProfile::generateLabProfile(): ERROR: generating the default Lab-profile failed!");
        delete profile;
        return nullptr;
    }
    profile->layoutTags();
    return profile;
}

bool CqvICCProfile::addTag(quint32 tagSignature, const QByteArray& data)
{
    if (data.isEmpty()) return false;
    for (SqvTag& tag : mTags) {
        if (tag.signature == tagSignature) {
            tag.data = data;
            tag.linkedTo = -1;
            return true;
        }
    }
    SqvTag tag;
    tag.signature = tagSignature;
    tag.data = data;
    mTags.push_back(tag);
    return true;
}

bool CqvICCProfile::addLinkedTag(quint32 tagSignature, quint32 target)
{
    for (size_t i = 0; i < mTags.size(); ++i) {
        if (mTags[i].signature == target && mTags[i].linkedTo < 0) {
            SqvTag tag;
            tag.signature = tagSignature;
            tag.linkedTo = int(i);
            mTags.push_back(tag);
            return true;
        }
    }
    return false;
}

quint32 CqvICCProfile::layoutTags()
{
    quint32 offset = 128 + 4 + 12 * quint32(mTags.size());
    for (SqvTag& tag : mTags) {
        if (tag.linkedTo >= 0) {
            tag.offset = mTags[size_t(tag.linkedTo)].offset;
            tag.size = mTags[size_t(tag.linkedTo)].size;
        } else {
            tag.offset = offset;
            tag.size = quint32(tag.data.size());
            offset += (tag.size + 3) & ~3u;
        }
    }
    mSize = offset;
    return offset;
}

quint32 CqvICCProfile::getSize() const
{
    return const_cast<CqvICCProfile*>(this)->layoutTags();
}

bool CqvICCProfile::toMemory(uchar* destination, quint32 length, quint32* written)
{
    const quint32 size = layoutTags();
    if (!destination || length < size) return false;
    std::memset(destination, 0, length);
    const quint32 words[6] = {mSize, mCmmType, mVersion, mDeviceClass, mColorSpace, mConnectionSpace};
    for (int i = 0; i < 6; ++i) qToBigEndian<quint32>(words[i], destination + 4 * i);
    for (int i = 0; i < 6; ++i) qToBigEndian<quint16>(mDate[i], destination + 24 + 2 * i);
    qToBigEndian<quint32>(mSignature, destination + 36);
    qToBigEndian<quint32>(mPlatform, destination + 40);
    for (int i = 0; i < 3; ++i) qToBigEndian<quint32>(mIlluminant[i], destination + 68 + 4 * i);
    qToBigEndian<quint32>(quint32(mTags.size()), destination + 128);
    quint32 end = 128 + 4 + 12 * quint32(mTags.size());
    for (size_t i = 0; i < mTags.size(); ++i) {
        const SqvTag& tag = mTags[i];
        uchar* record = destination + 132 + 12 * i;
        qToBigEndian<quint32>(tag.signature, record);
        qToBigEndian<quint32>(tag.offset, record + 4);
        qToBigEndian<quint32>(tag.size, record + 8);
        if (tag.linkedTo < 0) {
            std::memcpy(destination + tag.offset, tag.data.constData(), tag.size);
            end = tag.offset + ((tag.size + 3) & ~3u);
        }
    }
    if (written) *written = end;
    return true;
}

bool CqvICCProfile::toDisk(const QString& path)
{
    if (path.isEmpty()) {
        qvDebug("CqvICCProfile::toDisk: input filename was empty - saved nothing. ERROR!");
        return false;
    }
    const quint32 size = getSize();
    QByteArray buffer(int(size), '\0');
    quint32 written = 0;
    if (!toMemory(reinterpret_cast<uchar*>(buffer.data()), size, &written)) {
        qvDebug("CqvICCProfile::toDisk: saving the profile to memory failed. ERROR!");
        return false;
    }
    if (written != size) {
        qvDebug("CqvICCProfile::toDisk: converted size and original size don't match. ERROR!");
        return false;
    }
    QSaveFile file(plainFilePath(path));
    if (!file.open(QIODevice::WriteOnly)) {
        qvDebug(
            QStringLiteral("CqvICCProfile::toDisk: opening the file named '%1' for writing failed. ERROR!")
                .arg(path));
        return false;
    }
    if (file.write(buffer) != buffer.size() || !file.commit()) {
        qvDebug("CqvICCProfile::toDisk written sizes do not match");
        return false;
    }
    return true;
}
