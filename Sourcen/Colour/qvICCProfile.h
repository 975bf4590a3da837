#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <vector>

// The system's own ICC version 2 profile: a header and an ordered list of tags, written
// without the colour engine. A linked tag shares the data of an earlier tag, so the file
// stores that data once.
class CqvICCProfile
{
public:
    CqvICCProfile();
    CqvICCProfile(quint32 deviceClass, quint32 colorSpace, quint32 connectionSpace);

    // The built-in CIE Lab identity profile ("qvLabProfile"), owned by the caller; null on failure.
    static CqvICCProfile* generateLabProfile();

    // Size of the profile as written: header, tag table and the data of every unlinked tag.
    quint32 getSize() const;
    // Writes the profile into a buffer of at least getSize() bytes; `written` receives the
    // bytes up to the end of the last tag data.
    bool toMemory(uchar* destination, quint32 length, quint32* written);
    bool toDisk(const QString& path);

    // Adds a tag with its data as stored in files (big-endian), replacing the first tag of
    // that signature; false for empty data.
    bool addTag(quint32 signature, const QByteArray& data);
    // Appends a tag sharing the data of the first tag with the target signature.
    bool addLinkedTag(quint32 signature, quint32 target);
    int tagCount() const { return int(mTags.size()); }

private:
    struct SqvTag
    {
        quint32 signature = 0;
        QByteArray data;
        // index of the tag whose data this one shares, -1 for a tag with data of its own
        int linkedTo = -1;
        quint32 offset = 0;
        quint32 size = 0;
    };

    quint32 layoutTags();

    // header fields in host order, as in the file: 32 words from offset 0 except the date
    quint32 mSize = 0;
    quint32 mCmmType = 0;
    quint32 mVersion = 0;
    quint32 mDeviceClass = 0;
    quint32 mColorSpace = 0;
    quint32 mConnectionSpace = 0;
    quint16 mDate[6] = {};
    quint32 mSignature = 0;
    quint32 mPlatform = 0;
    quint32 mIlluminant[3] = {};
    std::vector<SqvTag> mTags;
};
