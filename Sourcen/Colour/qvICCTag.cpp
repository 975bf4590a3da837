/*
 * Turns tag-table records into tag objects and writes their data back. The signature picks the
 * kind of entry expected, and reading builds that typed entry only when the data also starts with
 * the matching type; other data is kept raw. Each tag owns its entry, so cloning and assigning
 * copy the data. Writing the entry does not consult the stored offset and size.
 */
#include "Colour/qvICCTag.h"

#include "Colour/qvICCCurveEntry.h"
#include "Colour/qvICCDescriptionEntry.h"
#include "Colour/qvICCLut16Entry.h"
#include "Colour/qvICCRawEntry.h"
#include "Colour/qvICCTextEntry.h"
#include "Colour/qvICCXYZEntry.h"

#include "Base/qvLogFile.h"
#include "Platform/qvIcm.h"

#include <QtCore/QByteArray>

using NqvIcm::signature;

namespace {
enum class EqvEntryKind
{
    None,
    Lut16,
    Curve,
    XYZ,
    Text,
    Description
};

EqvEntryKind kindOf(quint32 tagSignature)
{
    switch (tagSignature) {
    case signature("A2B0"):
    case signature("A2B1"):
    case signature("A2B2"):
    case signature("B2A0"):
    case signature("B2A1"):
    case signature("B2A2"):
    case signature("gamt"):
        return EqvEntryKind::Lut16;
    case signature("rTRC"):
    case signature("gTRC"):
    case signature("bTRC"):
    case signature("kTRC"):
        return EqvEntryKind::Curve;
    case signature("rXYZ"):
    case signature("gXYZ"):
    case signature("bXYZ"):
    case signature("wtpt"):
    case signature("bkpt"):
        return EqvEntryKind::XYZ;
    case signature("cprt"):
        return EqvEntryKind::Text;
    case signature("desc"):
        return EqvEntryKind::Description;
    default:
        return EqvEntryKind::None;
    }
}

// The type word the data itself must begin with, which can differ from the tag's signature: data
// under 'rTRC' starts with 'curv'. None yields 0, but read() rules out None before comparing.
quint32 typeOf(EqvEntryKind kind)
{
    switch (kind) {
    case EqvEntryKind::Lut16:
        return signature("mft2");
    case EqvEntryKind::Curve:
        return signature("curv");
    case EqvEntryKind::XYZ:
        return signature("XYZ ");
    case EqvEntryKind::Text:
        return signature("text");
    case EqvEntryKind::Description:
        return signature("desc");
    default:
        return 0;
    }
}
} // namespace

QByteArray signatureText(quint32 value)
{
    QByteArray text(4, ' ');
    // Takes the highest byte first, so 0x41324230 gives "A2B0"; a byte outside 32..126 becomes
    // '?', which keeps log lines printable.
    for (int k = 0; k < 4; ++k) {
        const char c = char((value >> (24 - 8 * k)) & 0xff);
        text[k] = c >= 32 && c < 127 ? c : '?';
    }
    return text;
}

CqvICCTag* createTagForSignature(quint32 tagSignature)
{
    return kindOf(tagSignature) == EqvEntryKind::None ? nullptr : new CqvICCTag(tagSignature);
}

CqvICCTag::CqvICCTag(quint32 tagSignature) : mSignature(tagSignature) { }

CqvICCTag::CqvICCTag(quint32 tagSignature, const CqvICCEntry* entry) : mSignature(tagSignature)
{
    if (entry) mEntry.reset(entry->clone());
    // Entry lengths are 64-bit but the size field is 32-bit, so a longer entry is capped instead
    // of wrapping.
    mSize = mEntry ? quint32(qMin<qint64>(mEntry->length(), 0xffffffff)) : 0;
}

CqvICCTag::~CqvICCTag() = default;

CqvICCTag* CqvICCTag::clone() const
{
    // The constructor derives the size from the entry's length, so a size set by setPlacement is
    // not carried over; the offset is.
    auto* tag = new CqvICCTag(mSignature, mEntry.get());
    tag->mOffset = mOffset;
    return tag;
}

void CqvICCTag::assign(const CqvICCTag& other)
{
    // Cloning before swapping makes self-assignment harmless; the old entry is freed with the
    // temporary.
    std::unique_ptr<CqvICCTag> copy(other.clone());
    swap(*copy);
}

void CqvICCTag::swap(CqvICCTag& other)
{
    std::swap(mSignature, other.mSignature);
    std::swap(mOffset, other.mOffset);
    std::swap(mSize, other.mSize);
    std::swap(mEntry, other.mEntry);
}

CqvICCEntry* CqvICCTag::getEntry() const
{
    return mEntry.get();
}

CqvICCTag* CqvICCTag::getLinkTarget() const
{
    return nullptr;
}

void CqvICCTag::setPlacement(quint32 offset, quint32 size)
{
    mOffset = offset;
    mSize = size;
}

bool CqvICCTag::isKnown() const
{
    // A known signature alone is not enough, since read() may have kept its data as raw bytes.
    return kindOf(mSignature) != EqvEntryKind::None && mEntry && !dynamic_cast<CqvICCRawEntry*>(mEntry.get());
}

bool CqvICCTag::write(uchar* destination, qint64 length, qint64* written) const
{
    if (written) *written = 0;
    if (!destination) return false;
    // An entry that does not fit shows only in written staying 0, as the result is still true.
    if (mEntry && !mEntry->isNull() && mEntry->length() <= length) {
        mEntry->writeTo(destination, mEntry->length());
        // Counts in steps of 4 bytes: an entry of 14 counts as 16, though writeTo is given only
        // 14.
        if (written) *written = (mEntry->length() + 3) & ~qint64(3);
    }
    return true;
}

bool CqvICCTag::read(
    const uchar* record, qint64 recordOffset, qint64 available, qint64* consumed, bool* optional)
{
    mEntry.reset();
    if (optional) *optional = false;
    if (consumed) *consumed = 0;
    if (!record || available < 12) {
        qvDebug("CqvICCTag::read : Error: The tag record is cut off at the end of the data!");
        return false;
    }
    mSignature = CqvICCEntry::big32(record);
    mOffset = CqvICCEntry::big32(record + 4);
    mSize = CqvICCEntry::big32(record + 8);
    if (consumed) *consumed = 12;
    const QByteArray name = signatureText(mSignature);
    const EqvEntryKind kind = kindOf(mSignature);
    // Set before the offset check, so that a bad offset in an unknown tag is already reported as
    // optional.
    if (optional) *optional = kind == EqvEntryKind::None;
    // Offsets count from the start of the file, while record points at recordOffset: a record at
    // 132 with data at 240 gives 108. Signed 64-bit arithmetic lets an offset before the record
    // come out negative.
    const qint64 distance = qint64(mOffset) - recordOffset;
    if (distance < 0 || distance >= available) {
        qvDebug("CqvICCTag::read : Error: Tag '%s': its data offset %u lies %s!", name.constData(), mOffset,
            distance < 0 ? "before its record" : "past the end of the data");
        return false;
    }
    const uchar* bytes = record + distance;
    const qint64 left = available - distance;
    const bool typed = kind != EqvEntryKind::None && left >= 4 && CqvICCEntry::big32(bytes) == typeOf(kind);
    const char* reason = "unreadable";
    if (typed) {
        bool otherType = false;
        switch (kind) {
        case EqvEntryKind::Lut16:
            mEntry.reset(CqvICCLut16Entry::read(bytes, left, &reason, &otherType));
            break;
        case EqvEntryKind::Curve:
            mEntry.reset(CqvICCCurveEntry::read(bytes, left, &reason));
            break;
        case EqvEntryKind::XYZ:
            mEntry.reset(CqvICCXYZEntry::read(bytes, left, &reason));
            break;
        case EqvEntryKind::Text:
            mEntry.reset(CqvICCTextEntry::read(bytes, left, &reason));
            break;
        default:
            mEntry.reset(CqvICCDescriptionEntry::read(bytes, left, &reason));
            break;
        }
        if (mEntry) return true;
        // Only the Lut16 reader can set otherType; such data falls through to the raw copy instead
        // of failing the tag here.
        if (!otherType) {
            qvDebug("CqvICCTag::read : Error: Tag '%s': %s!", name.constData(), reason);
            return false;
        }
    }
    // Data this system does not interpret stays as it is, bounded by the record's size; it
    // never fails a profile.
    if (optional) *optional = true;
    // The typed readers above are bounded by the end of the buffer; a raw copy has only the
    // record's size to go by.
    if (mSize == 0 || qint64(mSize) > left) {
        qvDebug(
            "CqvICCTag::read : Warning: Tag '%s' of %u bytes runs past the end of the data; it is left out!",
            name.constData(), mSize);
        return false;
    }
    mEntry.reset(new CqvICCRawEntry(bytes, mSize));
    if (mEntry->isNull()) {
        qvDebug("CqvICCTag::read : Error: Tag '%s': out of memory!", name.constData());
        mEntry.reset();
        return false;
    }
    return true;
}
