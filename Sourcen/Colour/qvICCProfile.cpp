/*
 * Holds an ICC profile in memory as a 128-byte header and a list of tags, loads and saves it, and
 * evaluates device colours to XYZ or Lab. The header is kept in host byte order and swapped just
 * where bytes enter or leave. Offsets and sizes are recomputed by layoutTags, which has to run
 * before tags are written. Evaluation goes through lookup tables if the wanted intent has one,
 * otherwise through tone curves and a matrix. Both paths use caches that point into, or are
 * derived from, the tag list, so code that changes the tags must reset mMatrixValid and
 * mLookupValid.
 */
#include "Colour/qvICCProfile.h"

#include "Colour/qvColorScience.h"
#include "Colour/qvICCCurveEntry.h"
#include "Colour/qvICCDescriptionEntry.h"
#include "Colour/qvICCEntry.h"
#include "Colour/qvICCLinkedTag.h"
#include "Colour/qvICCLut16Entry.h"
#include "Colour/qvICCTag.h"
#include "Colour/qvICCTextEntry.h"
#include "Colour/qvICCXYZEntry.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSystem.h"
#include "Platform/qvIcm.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QtEndian>

#include <cmath>
#include <cstring>
#include <set>

using NqvIcm::signature;

namespace {
// Written into the 'cprt' tag of every profile the system builds; the profile manager lists
// profiles by the company name in it.
const char kCopyrightNotice[] = "Copyright 2026, Quillmoor Labs AG";
// sizeof counts the terminating zero, hence 34 for 33 characters. Whoever changes the notice has
// to adjust this number too.
static_assert(sizeof kCopyrightNotice == 34, "the notice has 33 characters");

// A whole file is read into memory: profiles beyond this are refused rather than allocated.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

// Scales for L, a and b of a Lab table when the caller passes no scale of its own.
const double kLabScale[3] = {100.390625, 255.9921875, 255.9921875};
// Exactly half of the a and b scale above, so a table value in the middle of its range becomes 0
// once the offset is taken off: 0.5 * 255.9921875 - 127.99609375 = 0.
const double kLabOffset = 127.99609375;
// 'mft2' counts its outputs in one byte.
constexpr int kMaxLutOutputs = 255;
} // namespace

CqvICCProfile::CqvICCProfile() : CqvICCProfile(signature("scnr"), signature("RGB "), signature("XYZ ")) { }

// The result of the load is not kept; a caller that needs to know whether it worked calls fromDisk
// itself. A path that does not exist leaves the default header and no tags.
CqvICCProfile::CqvICCProfile(const QString& path) : CqvICCProfile()
{
    fromDisk(path);
}

// As with the path, the load's result is dropped. Fewer than 128 bytes leave a header of zeros,
// because fromMemory clears the default one before it checks the length.
CqvICCProfile::CqvICCProfile(const uchar* bytes, qint64 length) : CqvICCProfile()
{
    fromMemory(bytes, length);
}

// Fills the header fields of a new profile with host-order values at their ICC byte offsets; no
// tags are added.
CqvICCProfile::CqvICCProfile(quint32 deviceClass, quint32 colorSpace, quint32 connectionSpace)
{
    setHeaderField(4, signature("Lino"));
    setHeaderField(8, 0x02100000);
    setHeaderField(12, deviceClass);
    setHeaderField(16, colorSpace);
    setHeaderField(20, connectionSpace);
    const QDateTime now = QDateTime::currentDateTime();
    const quint16 date[6]
        = {quint16(now.date().year()), quint16(now.date().month()), quint16(now.date().day()),
            quint16(now.time().hour()), quint16(now.time().minute()), quint16(now.time().second())};
    // Six 16-bit numbers fill bytes 24 to 35. They are copied in host order, which is why
    // convertHeader swaps this range in pairs of bytes and not as 32-bit words.
    std::memcpy(mHeader + 24, date, sizeof date);
    setHeaderField(36, signature("acsp"));
    setHeaderField(40, signature("MSFT"));
    // The D50 illuminant as 16.16 fixed-point X, Y and Z: 63190 / 65536 = 0.9642, 65536 / 65536 =
    // 1, 54061 / 65536 = 0.8249.
    setHeaderField(68, 63190);
    setHeaderField(72, 65536);
    setHeaderField(76, 54061);
}

CqvICCProfile::CqvICCProfile(const CqvICCProfile& other)
{
    *this = other;
}

// Deep copy: each tag is cloned, and links are pointed at the clones instead of the other
// profile's tags. The new list is built aside and moved in at the end, so the old tags stay until
// all clones exist.
CqvICCProfile& CqvICCProfile::operator=(const CqvICCProfile& other)
{
    if (this == &other) return *this;
    std::vector<std::unique_ptr<CqvICCTag>> tags;
    for (const auto& tag : other.mTags) {
        std::unique_ptr<CqvICCTag> copy(tag->clone());
        // A link goes to the copy of its target, which comes earlier in the list.
        if (const CqvICCTag* target = tag->getLinkTarget()) {
            CqvICCTag* copiedTarget = nullptr;
            // Both lists run in step, so tags[k] is the clone of other.mTags[k]. The bound on
            // tags.size() limits the search to clones made so far.
            for (size_t k = 0; k < other.mTags.size() && k < tags.size(); ++k)
                if (other.mTags[k].get() == target) copiedTarget = tags[k].get();
            static_cast<CqvICCLinkedTag*>(copy.get())->setTarget(copiedTarget);
        }
        tags.push_back(std::move(copy));
    }
    mTags = std::move(tags);
    std::memcpy(mHeader, other.mHeader, sizeof mHeader);
    std::memcpy(mMatrix, other.mMatrix, sizeof mMatrix);
    mMatrixValid = other.mMatrixValid;
    // The looked-up tables and curves are pointers into the other profile's tags and must not be
    // carried over. The matrix holds plain numbers and can be copied together with its flag.
    mLookupValid = false;
    return *this;
}

CqvICCProfile::~CqvICCProfile()
{
    clear();
}

// Unlike deleteTags, this zeroes the header as well, including the class and colour space fields.
void CqvICCProfile::clear()
{
    deleteTags();
    std::memset(mHeader, 0, sizeof mHeader);
}

quint32 CqvICCProfile::headerField(int offset) const
{
    return CqvICCEntry::load32(mHeader + offset);
}

void CqvICCProfile::setHeaderField(int offset, quint32 value)
{
    CqvICCEntry::store32(mHeader + offset, value);
}

// Swaps the 32-bit fields from 0 to 80 except those at 24, 28 and 32; these 12 bytes are the date
// and are swapped as six 16-bit numbers. Calling it twice restores the input, so it must run
// exactly once per direction.
void CqvICCProfile::convertHeader(uchar* header) const
{
    // The same swap serves both directions; bytes 84 to 127 are kept as they are.
    for (int offset = 0; offset <= 80; offset += 4)
        if (offset < 24 || offset > 32) CqvICCEntry::swap32(header + offset);
    for (int offset = 24; offset <= 34; offset += 2) CqvICCEntry::swap16(header + offset);
}

// ---------------------------------------------------------------------------------------------
// Tags

CqvICCTag* CqvICCProfile::findTag(quint32 tagSignature) const
{
    // The first match wins. A profile read from memory may hold several tags of one signature, and
    // the later ones are not reached through here.
    for (const auto& tag : mTags)
        if (tag->signature() == tagSignature) return tag.get();
    return nullptr;
}

// Points every link that shares the data of one tag at another tag. A non-null link target marks a
// tag as a CqvICCLinkedTag, and the cast relies on that.
void CqvICCProfile::retarget(const CqvICCTag* from, CqvICCTag* to)
{
    for (const auto& tag : mTags)
        if (tag->getLinkTarget() == from) static_cast<CqvICCLinkedTag*>(tag.get())->setTarget(to);
}

// Adds a tag or replaces the one with the same signature, at the same place in the list. Keeping
// the place matters: links must come after their target. Callers below pass entries that live on
// the stack, so the tag has to hold data of its own.
bool CqvICCProfile::addTag(quint32 tagSignature, const CqvICCEntry* entry)
{
    if (!entry) return false;
    // Reset before the list changes, as the lookup cache may point at the very tag that is about
    // to be destroyed.
    mMatrixValid = false;
    mLookupValid = false;
    std::unique_ptr<CqvICCTag> tag(new CqvICCTag(tagSignature, entry));
    for (auto& existing : mTags) {
        if (existing->signature() == tagSignature) {
            // Links to the replaced tag would dangle: they share the new data instead.
            retarget(existing.get(), tag.get());
            existing = std::move(tag);
            return true;
        }
    }
    mTags.push_back(std::move(tag));
    return true;
}

// Adds a tag without data of its own that shares the target's. The target must already be in the
// list, otherwise nothing is added and false is returned; this also keeps each target ahead of its
// links, which copying and layout depend on.
bool CqvICCProfile::addLinkedTag(quint32 tagSignature, quint32 target)
{
    mMatrixValid = false;
    mLookupValid = false;
    CqvICCTag* targetTag = findTag(target);
    if (!targetTag) return false;
    // A link to a link shares the data of the final target.
    while (targetTag->getLinkTarget()) targetTag = targetTag->getLinkTarget();
    // The stored target is never a link itself: linking A2B2 to A2B1, which links to A2B0, stores
    // A2B0. One step is therefore enough wherever targets are followed.
    mTags.emplace_back(new CqvICCLinkedTag(tagSignature, targetTag));
    return true;
}

void CqvICCProfile::deleteTags()
{
    // Linked tags go first, so no link outlives its target even for a moment.
    for (auto it = mTags.rbegin(); it != mTags.rend(); ++it) it->reset();
    // After the loop the list still has its slots, each with a null pointer; they have to go
    // before anything walks the list again.
    mTags.clear();
    mMatrixValid = false;
    mLookupValid = false;
}

// Gives a null string both when the tag is missing and when its entry is of another type.
QString CqvICCProfile::getDescription() const
{
    const CqvICCTag* tag = findTag(signature("desc"));
    const auto* entry = tag ? dynamic_cast<const CqvICCDescriptionEntry*>(tag->getEntry()) : nullptr;
    return entry ? entry->getText() : QString();
}

QString CqvICCProfile::getCopyright() const
{
    const CqvICCTag* tag = findTag(signature("cprt"));
    const auto* entry = tag ? dynamic_cast<const CqvICCTextEntry*>(tag->getEntry()) : nullptr;
    return entry ? entry->getText() : QString();
}

// Cuts at the last dot only: "a.b.icc" gives "a.b", and a name without a dot is used whole.
// Characters outside Latin-1 do not survive the conversion.
bool CqvICCProfile::setDescriptionFromFileName(const QString& fileName)
{
    QByteArray latin = fileName.toLatin1();
    const int dot = latin.lastIndexOf('.');
    if (dot >= 0) latin.truncate(dot);
    const CqvICCDescriptionEntry entry(latin.constData());
    return addTag(signature("desc"), &entry);
}

// ---------------------------------------------------------------------------------------------
// Layout and writing

qint64 CqvICCProfile::layoutTags()
{
    qint64 offset = 128 + 4 + 12 * qint64(mTags.size());
    for (const auto& tag : mTags) {
        if (const CqvICCTag* target = tag->getLinkTarget()) {
            // Works in a single pass because the target stands earlier in the list and already has
            // its place.
            tag->setPlacement(target->offset(), target->size());
            continue;
        }
        const CqvICCEntry* entry = tag->getEntry();
        const qint64 length = entry ? entry->length() : 0;
        if (offset > qint64(0xffffffff) || length > qint64(0xffffffff)) return -1;
        tag->setPlacement(quint32(offset), quint32(length));
        // Rounds up to a multiple of four, so that the next tag starts aligned: 90 becomes 92, 92
        // stays.
        offset += (length + 3) & ~qint64(3);
    }
    if (offset > qint64(0xffffffff)) return -1;
    setHeaderField(0, quint32(offset));
    return offset;
}

// Although const, this runs the layout and so writes the tags' placements and the size field. 0
// means that the profile cannot be laid out; even without tags the size is 132.
quint32 CqvICCProfile::getSize() const
{
    const qint64 size = const_cast<CqvICCProfile*>(this)->layoutTags();
    return size < 0 ? 0 : quint32(size);
}

// Writes the whole profile in file byte order. The destination needs at least getSize() bytes; on
// failure written is 0, though the destination may already be partly filled.
bool CqvICCProfile::toMemory(uchar* destination, quint32 length, quint32* written)
{
    if (written) *written = 0;
    const qint64 size = layoutTags();
    if (size < 0) {
        qvDebug("CqvICCProfile::toMemory : Error: The profile would be larger than 4 GiB!");
        return false;
    }
    if (!destination || length < size) return false;
    // Clears the whole buffer, so the gaps that align the tags contain zeros.
    std::memset(destination, 0, length);
    std::memcpy(destination, mHeader, 128);
    // Only the copy is swapped; mHeader stays in host order for headerField.
    convertHeader(destination);
    qToBigEndian<quint32>(quint32(mTags.size()), destination + 128);
    qint64 end = 128 + 4 + 12 * qint64(mTags.size());
    for (size_t i = 0; i < mTags.size(); ++i) {
        const CqvICCTag& tag = *mTags[i];
        uchar* record = destination + 132 + 12 * i;
        qToBigEndian<quint32>(tag.signature(), record);
        qToBigEndian<quint32>(tag.offset(), record + 4);
        qToBigEndian<quint32>(tag.size(), record + 8);
        // A link gets a record with its target's offset and size, but the data is written once, by
        // the target.
        if (tag.getLinkTarget()) continue;
        qint64 tagWritten = 0;
        if (!tag.write(destination + tag.offset(), qint64(length) - tag.offset(), &tagWritten)) return false;
        // Placements rise along the list, so the last tag that wrote something gives the end of
        // the data.
        if (tagWritten > 0) end = tag.offset() + tagWritten;
    }
    if (written) *written = quint32(qMin<qint64>(end, size));
    return true;
}

bool CqvICCProfile::toDisk(const QString& path, NqvSaveFile::EqvReport report)
{
    if (path.isEmpty()) {
        qvDebug("CqvICCProfile::toDisk: input filename was empty - saved nothing. ERROR!");
        return false;
    }
    const qint64 size = layoutTags();
    QByteArray buffer;
    // An int-sized buffer cannot take more. Both a failed layout (-1) and a size that is too large
    // leave the buffer empty, and the comparison below catches either case.
    if (size > 0 && size < qint64(0x7fffffff)) buffer.resize(int(size));
    if (buffer.size() != size) {
        qvDebug("CqvICCProfile::toDisk malloc failed");
        return false;
    }
    quint32 written = 0;
    if (!toMemory(reinterpret_cast<uchar*>(buffer.data()), quint32(size), &written)) {
        qvDebug("CqvICCProfile::toDisk: saving the profile to memory failed. ERROR!");
        return false;
    }
    // A profile is only saved if its data ends exactly at the size the layout computed.
    if (written != size) {
        qvDebug("CqvICCProfile::toDisk: converted size and original size don't match. ERROR!");
        return false;
    }
    // Written beside and renamed over the old file, so a failed write leaves the old one.
    const SqvSaveStatus saved = NqvSaveFile::save(plainFilePath(path), buffer, report);
    if (!saved.opened) {
        qvDebug(
            QStringLiteral("CqvICCProfile::toDisk: opening the file named '%1' for writing failed. ERROR!")
                .arg(path));
        return false;
    }
    if (!saved) {
        qvDebug("CqvICCProfile::toDisk written sizes do not match");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Reading

bool CqvICCProfile::fromMemory(const uchar* bytes, qint64 length, qint64* consumed)
{
    deleteTags();
    std::memset(mHeader, 0, sizeof mHeader);
    mMatrixValid = false;
    mLookupValid = false;
    if (consumed) *consumed = 0;
    if (!bytes || length < 128) {
        qvDebug("CqvICCProfile::fromMemory : Error: %lld bytes cannot hold a profile header!", length);
        return false;
    }
    std::memcpy(mHeader, bytes, 128);
    convertHeader(mHeader);
    qint64 read = 128;
    const quint32 count = length >= 132 ? qFromBigEndian<quint32>(bytes + 128) : 0;
    if (length >= 132) read = 132;
    bool ok = true;
    // Records may point at the same bytes, and each kept tag holds a copy of them. The first tag
    // of each known signature is always kept (shared tables come back as tables of their own);
    // every other tag shares a budget of the profile's length, so that thousands of records
    // naming one block cannot multiply it.
    std::set<quint32> knownKept;
    // For a profile of 10000 bytes with four records of one known signature, each naming the same
    // 4000 bytes, the first is free, the second leaves 6000 and the third 2000; the fourth is left
    // out.
    qint64 repeatBudget = length;
    quint32 leftOut = 0;
    for (quint32 i = 0; i < count; ++i) {
        const qint64 position = 132 + 12 * qint64(i);
        // Records beyond the buffer are not read: a count of 4 billion ends at the last byte.
        if (position + 12 > length) {
            qvDebug("CqvICCProfile::fromMemory : Warning: The tag table names %u tags, the data holds %lld!",
                count, qint64(i));
            break;
        }
        read = position + 12;
        const quint32 recordSignature = qFromBigEndian<quint32>(bytes + position);
        // The object is made just to ask whether the signature has a type of its own, and is freed
        // at once.
        const bool known = std::unique_ptr<CqvICCTag>(createTagForSignature(recordSignature)) != nullptr;
        // Judged by the record's size before anything is read; the entry's own length after.
        const bool charged = !known || knownKept.count(recordSignature) != 0;
        if (charged && qint64(qFromBigEndian<quint32>(bytes + position + 8)) > repeatBudget) {
            ++leftOut;
            continue;
        }
        std::unique_ptr<CqvICCTag> tag(new CqvICCTag);
        qint64 used = 0;
        bool optional = false;
        const bool tagRead = tag->read(bytes + position, position, length - position, &used, &optional);
        if (tagRead) {
            // The insertion happens only for known tags and only after a successful read, so a
            // first tag that could not be read does not use up the free place of its signature.
            if (!tag->isKnown() || !knownKept.insert(tag->signature()).second) {
                const qint64 tagBytes = tag->getEntry() ? tag->getEntry()->length() : 0;
                if (tagBytes > repeatBudget) {
                    ++leftOut;
                    continue;
                }
                repeatBudget -= tagBytes;
            }
            mTags.push_back(std::move(tag));
        } else if (!optional) {
            // A required tag that cannot be read stays in the list, reading stops and the call
            // fails. An optional one is dropped and reading goes on.
            mTags.push_back(std::move(tag));
            ok = false;
            break;
        }
    }
    if (leftOut > 0)
        qvDebug("CqvICCProfile::fromMemory : Warning: %u tags repeat data beyond the profile's %lld bytes; they "
                "are left out!",
            leftOut, length);
    if (consumed) *consumed = read;
    // Replaces the offsets and size from the file with those this class would write, so they may
    // differ from the source. After a failed read the layout is not run.
    if (ok) layoutTags();
    return ok;
}

// Returning early here leaves the previous tags and header in place; only once fromMemory runs are
// they replaced.
bool CqvICCProfile::fromDisk(const QString& path)
{
    mMatrixValid = false;
    mLookupValid = false;
    if (path.isEmpty()) {
        qvDebug("CqvICCProfile::fromDisk: given filepath empty");
        return false;
    }
    const QString plain = plainFilePath(path);
    if (!QFileInfo::exists(plain)) {
        qvDebug("CqvICCProfile::fromDisk: file does not exist");
        return false;
    }
    QFile file(plain);
    if (file.size() > kMaxFileSize) {
        qvDebug(QStringLiteral(
            "CqvICCProfile::fromDisk : Error: '%1' has %2 bytes, more than a profile may have!")
                    .arg(path)
                    .arg(file.size()));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    // A file that was read short, or whose size changed meanwhile, is refused.
    if (bytes.size() != file.size()) return false;
    return fromMemory(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
}

QString CqvICCProfile::getSystemProfileFolder()
{
    return plainFilePath(NqvSystem::getColorDirectory());
}

// ---------------------------------------------------------------------------------------------
// Evaluation

void CqvICCProfile::resolveLookups() const
{
    if (mLookupValid) return;
    const quint32 tables[3] = {signature("A2B0"), signature("A2B1"), signature("A2B2")};
    const quint32 curves[3] = {signature("rTRC"), signature("gTRC"), signature("bTRC")};
    for (int k = 0; k < 3; ++k) {
        mTables[k] = findTag(tables[k]);
        const CqvICCTag* curve = findTag(curves[k]);
        mCurves[k] = curve ? dynamic_cast<const CqvICCCurveEntry*>(curve->getEntry()) : nullptr;
    }
    mLookupValid = true;
}

// Tests presence only; whether the entries have the right type is checked by applyToneCurves and
// prepareMatrix.
bool CqvICCProfile::hasMatrixAndCurves() const
{
    for (const char* name : {"rTRC", "gTRC", "bTRC", "rXYZ", "gXYZ", "bXYZ"}) {
        // Packs the four characters with the first in the top byte: "rTRC" gives 0x72545243.
        const quint32 tag = (quint32(uchar(name[0])) << 24) | (quint32(uchar(name[1])) << 16)
            | (quint32(uchar(name[2])) << 8) | quint32(uchar(name[3]));
        if (!findTag(tag)) return false;
    }
    return true;
}

bool CqvICCProfile::prepareMatrix()
{
    if (mMatrixValid) return true;
    const quint32 colorants[3] = {signature("rXYZ"), signature("gXYZ"), signature("bXYZ")};
    for (int column = 0; column < 3; ++column) {
        const CqvICCTag* tag = findTag(colorants[column]);
        const auto* entry = tag ? dynamic_cast<const CqvICCXYZEntry*>(tag->getEntry()) : nullptr;
        if (!entry || entry->isNull()) return false;
        // Each colorant is one column, stored row by row, so that matrix times linear RGB gives
        // XYZ.
        for (int row = 0; row < 3; ++row) mMatrix[3 * row + column] = entry->value(row);
    }
    // Set after the third column only. If a colorant is missing, the columns already written stay
    // unused because the flag is still false.
    mMatrixValid = true;
    return true;
}

bool CqvICCProfile::applyToneCurves(
    const double* device, double* result, const double* inputScale, const double* outputScale) const
{
    if (!device || !result) return false;
    resolveLookups();
    // Results are collected here first, so device and result may be the same array, and result is
    // untouched if a later channel fails.
    double out[3];
    for (int c = 0; c < 3; ++c) {
        const CqvICCCurveEntry* curve = mCurves[c];
        if (!curve || curve->isNull() || curve->count() == 0) return false;
        const double in = inputScale ? inputScale[c] : 1.0;
        const double outScale = outputScale ? outputScale[c] : 1.0;
        if (curve->count() == 1) {
            if (in == 0.0 || !std::isfinite(device[c])) return false;
            // A single entry is a gamma in 8.8 fixed point. For 563 the exponent is 563 / 256 =
            // 2.199; a device value of 128 with an input scale of 255 gives 0.502 ^ 2.199, about
            // 0.22, before the output scale.
            out[c] = std::pow(device[c] / in, curve->values()[0] / 256.0) * outScale;
        } else if (curve->count() > 0x7fffffff
            || !NqvICCLut::interpolateCurve(
                curve->values(), int(curve->count()), device[c], &out[c], in, outScale)) {
            return false;
        }
    }
    for (int c = 0; c < 3; ++c) result[c] = out[c];
    return true;
}

// Divides by inputScale, multiplies by the colorant matrix and then by connectionScale; either
// scale may be null for 1. Input scales must not be 0, as they are not checked here. The local
// copy lets values and result be the same array.
bool CqvICCProfile::applyMatrix(
    const double* values, double* result, const double* inputScale, const double* connectionScale)
{
    if (!values || !result || !prepareMatrix()) return false;
    double v[3];
    for (int c = 0; c < 3; ++c) v[c] = inputScale ? values[c] / inputScale[c] : values[c];
    for (int r = 0; r < 3; ++r) {
        const double s = mMatrix[3 * r] * v[0] + mMatrix[3 * r + 1] * v[1] + mMatrix[3 * r + 2] * v[2];
        result[r] = connectionScale ? s * connectionScale[r] : s;
    }
    return true;
}

// Converts one device colour for intent 0 to 2. Without a table for exactly that intent, the
// matrix and curves are used; a table that exists but cannot be used makes the call fail instead
// of falling back.
bool CqvICCProfile::deviceToPcs(int intent, bool toLab, const double* device, double* result,
    const double* deviceScale, const double* connectionScale)
{
    const bool xyzSpace = headerField(20) == signature("XYZ ");
    double gridScale[kMaxLutOutputs], offset[3] = {0, 0, 0}, curveScale[kMaxLutOutputs];
    for (int c = 0; c < 3; ++c) {
        if (xyzSpace) {
            curveScale[c] = connectionScale ? connectionScale[c] : 1.0;
            gridScale[c] = 2.0 * curveScale[c];
        } else {
            // For a and b the caller's scale is half the range: a connectionScale of 128 gives a
            // table scale of 256 and an offset of 128.
            gridScale[c]
                = connectionScale ? (c == 0 ? connectionScale[0] : 2.0 * connectionScale[c]) : kLabScale[c];
            if (c > 0) offset[c] = connectionScale ? connectionScale[c] : kLabOffset;
            curveScale[c] = gridScale[c];
        }
    }
    if (intent < 0 || intent > 2 || !device || !result) return false;
    // NaN and infinity are stopped here, ahead of both the table and the curve path.
    for (int c = 0; c < 3; ++c)
        if (!std::isfinite(device[c])) return false;

    resolveLookups();
    if (const CqvICCTag* tag = mTables[intent]) {
        const auto* lut = dynamic_cast<const CqvICCLut16Entry*>(tag->getEntry());
        double out[kMaxLutOutputs];
        if (!lut || lut->outputChannels() < 3) return false;
        // A table may have more outputs than the three read here: every one gets a scale (1
        // beyond the third), so that evaluation never reads past these arrays.
        for (int c = 3; c < lut->outputChannels(); ++c) gridScale[c] = curveScale[c] = 1.0;
        if (!lut->evaluate(device, out, deviceScale, deviceScale, gridScale, curveScale)) return false;
        // L needs no shift; in an XYZ profile both offsets are 0, so these lines change nothing
        // there.
        out[1] -= offset[1];
        out[2] -= offset[2];
        if (toLab && xyzSpace)
            NqvColorScience::xyzToLab(out, result);
        else if (!toLab && !xyzSpace)
            NqvColorScience::labToXyz(out, result);
        else
            std::memcpy(result, out, 3 * sizeof(double));
        return true;
    }
    // The device scale goes in three times: the curves divide by it and multiply their result by
    // it, then the matrix divides it out again. With 255, a linear 0.22 travels as 56.1 and
    // returns to 0.22. This path ends in XYZ, so only Lab needs converting.
    double linear[3], xyz[3];
    // the curves were found above; the colorants are in the matrix cache
    if (!(mMatrixValid || hasMatrixAndCurves()) || !applyToneCurves(device, linear, deviceScale, deviceScale)
        || !applyMatrix(linear, xyz, deviceScale, connectionScale))
        return false;
    if (toLab)
        NqvColorScience::xyzToLab(xyz, result);
    else
        std::memcpy(result, xyz, sizeof xyz);
    return true;
}

// Runs the callback over the grid of one table and changes the table in place. Kind 0 selects A2B,
// 1 B2A and 2 the gamut tag, for which intent is ignored. If the chosen tag is a link, the change
// also shows in the target and in the other tags sharing it.
bool CqvICCProfile::transformLutTag(int kind, int intent, NqvICCLut::GridFunction callback, double* scale)
{
    quint32 tagSignature;
    if (kind == 2) {
        tagSignature = signature("gamt");
    } else if ((kind == 0 || kind == 1) && intent >= 0 && intent <= 2) {
        const quint32 a2b[3] = {signature("A2B0"), signature("A2B1"), signature("A2B2")};
        const quint32 b2a[3] = {signature("B2A0"), signature("B2A1"), signature("B2A2")};
        tagSignature = kind == 0 ? a2b[intent] : b2a[intent];
    } else {
        return false;
    }
    const CqvICCTag* tag = findTag(tagSignature);
    auto* lut = tag ? dynamic_cast<CqvICCLut16Entry*>(tag->getEntry()) : nullptr;
    // The scale array holds three values (the caller's data follows them): a table of more
    // outputs would decode with that data as scales.
    if (!lut || !callback || !scale || lut->outputChannels() > 3) return false;
    return lut->transformGrid(callback, scale, scale, nullptr);
}

// ---------------------------------------------------------------------------------------------

const char* CqvICCProfile::copyrightNotice()
{
    return kCopyrightNotice;
}

// Builds a Lab-to-Lab profile and hands its ownership to the caller; null means that a step
// failed, and the partly built profile is freed.
CqvICCProfile* CqvICCProfile::generateLabProfile()
{
    std::unique_ptr<CqvICCProfile> profile(
        new CqvICCProfile(signature("spac"), signature("Lab "), signature("Lab ")));
    const CqvICCTextEntry copyright(kCopyrightNotice);
    const CqvICCDescriptionEntry description("qvLabProfile");
    const CqvICCXYZEntry white(NqvColorScience::kD50, 1.0);
    const CqvICCLut16Entry identity(3, 3, 2, 2, 2);
    // The chain stops at the first failure, and its order matters: addLinkedTag fails unless the
    // table it names was added before. The three intents of each direction share one table, so
    // nine tags carry only five blocks of data.
    const bool ok = !copyright.isNull() && !description.isNull() && !white.isNull() && identity.hasTables()
        && profile->addTag(signature("cprt"), &copyright) && profile->addTag(signature("desc"), &description)
        && profile->addTag(signature("wtpt"), &white) && profile->addTag(signature("A2B0"), &identity)
        && profile->addLinkedTag(signature("A2B1"), signature("A2B0"))
        && profile->addLinkedTag(signature("A2B2"), signature("A2B0"))
        && profile->addTag(signature("B2A0"), &identity)
        && profile->addLinkedTag(signature("B2A1"), signature("B2A0"))
        && profile->addLinkedTag(signature("B2A2"), signature("B2A0"));
    if (!ok) {
        qvDebug("CqvICCProfile::generateLabProfile(): ERROR: generating the default Lab-profile failed!");
        return nullptr;
    }
    // Sets the size field and placements now, so the header is complete before the caller reads
    // it.
    profile->layoutTags();
    return profile.release();
}
