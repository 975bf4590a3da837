#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <memory>

// The byte order of a curve-data block handed to a profile.
enum class EqvTonaquistByteOrder
{
    BigEndian,
    Host
};

// One negative-film profile: its four keys (profile group, vendor, brand, type) and its block
// of characteristic curves. The block (host order) is a 32-bit value carried along unread, a
// signed 16-bit set count N and N curve sets; a set is a signed 16-bit point count M and M
// points of six signed 16-bit values (red x, red y, green x, green y, blue x, blue y), the last
// point holding the set's maxima. A profile file is a 256-byte Latin-1 name header and the
// block big-endian and scrambled; only 300-, 700- and 736-byte files are profiles.
class CqvTonaquistProfile
{
public:
    // The keys come from splitProfileName of `name` up to its first zero byte and at most
    // `nameLength` bytes; a null name or length 0 leaves them empty. Then setData.
    CqvTonaquistProfile(const char* name, qint64 nameLength, const void* data, quint64 dataLength,
        EqvTonaquistByteOrder byteOrder);
    virtual ~CqvTonaquistProfile();

    CqvTonaquistProfile(const CqvTonaquistProfile&) = delete;
    CqvTonaquistProfile& operator=(const CqvTonaquistProfile&) = delete;

    std::unique_ptr<CqvTonaquistProfile> clone() const;

    // Keeps exactly the block its counts describe when `length` holds all of it; a block that is
    // short or whose counts do not fit leaves the profile without curve data. A null block or
    // length 0 changes nothing.
    void setData(const void* data, quint64 length, EqvTonaquistByteOrder byteOrder);

    // The group becomes the profile group of the scanner id.
    void setKeys(const QString& scanner, const QString& vendor, const QString& brand, const QString& type);
    QString getGroup() const { return mGroup; }
    QString getVendor() const { return mVendor; }
    QString getBrand() const { return mBrand; }
    QString getType() const { return mType; }
    QString getName() const;
    const quint8* getData() const { return mData.get(); }
    // For a profile of one's own (a clone): its curve sets change in place.
    quint8* getMutableData() { return mData.get(); }
    quint64 getDataSize() const { return mDataSize; }
    // A number no other profile object of this process has: clones and edits get new ones, so
    // the table cache tells an edited profile from the one it replaced.
    quint64 getGeneration() const { return mGeneration; }
    // The file the profile was read from or saved to; empty for one made in memory. A clone
    // carries it along (it replaces the same profile).
    QString getFilePath() const { return mFilePath; }
    void setFilePath(const QString& path) { mFilePath = path; }

    // Fills `buffer` with zero bytes and the Latin-1 name; false, buffer zeroed, when the name
    // does not fit with a zero byte after it or is not Latin-1.
    bool writeHeader(char* buffer, int length) const;
    // Writes the profile as a new user file (getCustomProfilePath of its keys). An existing file
    // is never replaced and a failed write leaves nothing behind; a name that cannot be a file
    // name or a header is refused with one log line, as is every other failure. The profile
    // then records the file.
    bool save();

private:
    QString mGroup;
    QString mVendor;
    QString mBrand;
    QString mType;
    quint64 mDataSize = 0;
    std::unique_ptr<quint8[]> mData;
    quint64 mGeneration = 0;
    QString mFilePath;
};

// The file as a profile, or null (unreadable, another size, short read). The caller owns it.
std::unique_ptr<CqvTonaquistProfile> readProfileFile(const QString& path);
// The user-profile file of these keys in the "Custom" folder below the profile folder, made
// when missing; "<" and ">" of the name become "(" and ")".
QString getCustomProfilePath(const QString& scannerOrGroup, const QString& vendor, const QString& brand,
    const QString& type);

// Accessors of a host-order curve-data block. Every walk stays inside `size` bytes: a set or
// point that would reach past the end is missing (null or 0).
int getCurveSetCount(const quint8* block, quint64 size);
const quint8* getCurveSet(const quint8* block, quint64 size, int index);
// The set's point count, 0 when not above 0.
int getPointCount(const quint8* set);
// The six values of point `index` of the set into `values`; false when there is no such point.
bool getPoint(const quint8* set, int index, qint16 values[6]);
// 6 + the sum over the sets of (2 + 12 M), reading counts only inside `size` bytes; 0 when
// there is no set, a point count is negative or a count lies past the end. A result above
// `size` means the block is short.
quint64 computeProfileDataSize(const quint8* block, quint64 size);
// Between big-endian and host order: the leading 32-bit value and every later 16-bit word.
void swapProfileData(quint8* block, quint64 length, EqvTonaquistByteOrder byteOrder);
// XOR with the profile keystream; its own inverse.
void scrambleProfileData(quint8* bytes, quint64 length);
