/*
 * Checks how CqvProfileBase holds a profile, either as a path or as bytes in memory, and how it
 * changes from one form to the other. setFile and setFromMemory replace the whole state,
 * loadIntoMemory exchanges a path for bytes, and bufferToFile writes the bytes and keeps the path
 * instead. Filler bytes behind a size field are enough as input, because the base class accepts
 * them as a profile. Tests that touch files work in a temporary directory of their own, which
 * QTemporaryDir removes at the end of the test.
 */
#include "Colour/qvProfileBase.h"
#include "Colour/qvProfileLog.h"

#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTestProfiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <gtest/gtest.h>

using NqvTestEnv::readFile;
using NqvTestEnv::writeFile;

namespace {
// A byte block whose first four bytes give `declared` as the ICC size field.
QByteArray sizedBytes(quint32 declared, int length)
{
    // length must be at least 4, since the size field overwrites the first four bytes. The filler
    // is not zero, so bytes that were never copied stand out.
    QByteArray bytes(length, '\x5a');
    qToBigEndian<quint32>(declared, bytes.data());
    return bytes;
}

// The base class only caches a description; tests give one through a subclass.
class CqvDescribedProfile : public CqvProfileBase
{
public:
    // The description is set without a profile behind it; a later setFromMemory clears it again.
    explicit CqvDescribedProfile(const QString& description) { mDescription = description; }
};
} // namespace

TEST(ProfileBase, MemoryProfileTakesTheSmallerOfHeaderSizeAndLength)
{
    struct Case
    {
        quint32 declared;
        int length;
        // Expected data size: the smaller of declared and length, or 0 where no profile results.
        // For 300 and 100 the smaller value is below the 128 bytes of an ICC header, so nothing is
        // kept.
        int kept;
        bool valid;
    };
    const Case cases[] = {
        {200, 300, 200, true}, // trailing bytes after the profile are dropped
        {1000, 300, 300, true}, // a size beyond the data is cut to the data
        {0, 300, 0, false}, // a size of 0 gives an invalid memory profile
        {300, 100, 0, false}, // fewer bytes than a header are no profile
    };
    for (const auto& c : cases) {
        const QByteArray bytes = sizedBytes(c.declared, c.length);
        CqvProfileBase profile;
        profile.setFromMemory(bytes.constData(), quint32(bytes.size()));
        EXPECT_EQ(profile.getDataSize(), c.kept) << c.declared << "/" << c.length;
        EXPECT_EQ(profile.isValid(), c.valid) << c.declared << "/" << c.length;
        EXPECT_EQ(profile.isMemoryProfile(), c.valid);
        EXPECT_TRUE(profile.getFilePath().isEmpty());
    }
    CqvProfileBase profile;
    // A null pointer has to be refused whatever length comes with it.
    profile.setFromMemory(nullptr, 500);
    EXPECT_FALSE(profile.isValid());
}

TEST(ProfileBase, CopiesAreIndependentAndKeepTheirState)
{
    const QByteArray bytes = sizedBytes(256, 256);
    CqvProfileBase original;
    original.setFromMemory(bytes.constData(), quint32(bytes.size()));

    CqvProfileBase copy(original);
    ASSERT_TRUE(copy.isMemoryProfile());
    ASSERT_EQ(copy.getDataSize(), 256);
    // The copy has to own its bytes. With a shared block, the write to index 10 below would show
    // in the original too.
    EXPECT_NE(copy.getData(), original.getData());
    copy.getData()[10] = 1;
    EXPECT_EQ(original.getData()[10], '\x5a');

    CqvProfileBase assigned;
    // Starting as a file profile gives the assignment a path to clear: after it the profile has
    // bytes and no path.
    assigned.setFile("file:/somewhere/profile.icc");
    assigned = original;
    EXPECT_TRUE(assigned.isMemoryProfile());
    EXPECT_TRUE(assigned.getFilePath().isEmpty());

    CqvProfileBase file;
    file.setFile("file:/somewhere/profile.icc");
    CqvProfileBase fileCopy(file);
    EXPECT_TRUE(fileCopy.isFileProfile());
    EXPECT_EQ(fileCopy.getFilePath(), QStringLiteral("file:/somewhere/profile.icc"));

    const uchar* data = nullptr;
    quint32 length = 0;
    // data starts as null and has to stay null, since a file profile holds no bytes to hand out.
    fileCopy.getBytes(&data, &length);
    EXPECT_EQ(data, nullptr);
    assigned.getBytes(&data, &length);
    // getBytes gives the address of the profile's own block, not of a copy, so the pointer is of
    // use only while assigned keeps its bytes. copyBytesTo below fills a separate buffer instead.
    EXPECT_EQ(data, assigned.getData());
    EXPECT_EQ(length, 256u);

    CqvMemBufferT<uchar> out;
    EXPECT_TRUE(assigned.copyBytesTo(out));
    EXPECT_EQ(out.size(), 256);
    CqvProfileBase fromBuffer;
    fromBuffer.setFromBuffer(out);
    EXPECT_TRUE(fromBuffer.isMemoryProfile());
    // An empty buffer replaces the valid profile with an invalid one rather than leaving the old
    // bytes.
    fromBuffer.setFromBuffer(CqvMemBufferT<uchar>());
    EXPECT_FALSE(fromBuffer.isValid());
}

TEST(ProfileBase, SameProfileMeansSameDescription)
{
    const CqvDescribedProfile a(QStringLiteral("eciRGB v2"));
    // b begins with the same description as a, so only the clearing below makes them differ. At
    // the end of the test b equals an empty profile despite its 200 bytes, because just the
    // descriptions are compared.
    CqvDescribedProfile b(QStringLiteral("eciRGB v2"));
    const QByteArray bytes = sizedBytes(200, 200);
    b.setFromMemory(bytes.constData(), quint32(bytes.size())); // clears the description
    EXPECT_NE(static_cast<const CqvProfileBase&>(a), static_cast<const CqvProfileBase&>(b));

    const CqvDescribedProfile c(QStringLiteral("eciRGB v2"));
    EXPECT_EQ(static_cast<const CqvProfileBase&>(a), static_cast<const CqvProfileBase&>(c));
    EXPECT_TRUE(a.isSameProfile(&c));
    EXPECT_FALSE(a.isSameProfile(nullptr));
    // two profiles without description are the same
    EXPECT_EQ(CqvProfileBase(), b);
}

TEST(ProfileBase, SetFileWithAndWithoutLoading)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Scanner Target.icc");
    const QByteArray bytes = sizedBytes(300, 300);
    ASSERT_TRUE(writeFile(path, bytes));

    CqvProfileBase profile;
    // Without the second argument the file is not read: the data size stays 0, and the display
    // name comes from the file name without its extension.
    profile.setFile("file:" + path);
    EXPECT_TRUE(profile.isFileProfile());
    EXPECT_EQ(profile.getFilePath(), "file:" + path);
    EXPECT_EQ(profile.getDataSize(), 0);
    EXPECT_EQ(profile.getDisplayName(), QStringLiteral("Scanner Target"));

    // Loading at once exchanges the path for the bytes, so this is a memory profile from the
    // start.
    profile.setFile("file:" + path, true);
    EXPECT_TRUE(profile.isMemoryProfile());
    EXPECT_EQ(profile.getDataSize(), 300);
    EXPECT_TRUE(profile.getFilePath().isEmpty());

    // The profile still holds 300 bytes from the step before. A failed load must drop them too, or
    // the old profile would pass for the missing one.
    profile.setFile("file:" + dir.filePath("missing.icc"), true);
    EXPECT_FALSE(profile.isValid());
    EXPECT_TRUE(profile.getFilePath().isEmpty());

    profile.setFile(QString());
    EXPECT_FALSE(profile.isValid());
}

TEST(ProfileBase, LoadIntoMemoryTurnsAFileProfileIntoBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.icc");
    ASSERT_TRUE(writeFile(path, sizedBytes(400, 400)));
    CqvProfileBase profile;
    // This path has no "file:" in front, so loading has to take plain paths as well.
    profile.setFile(path);
    ASSERT_TRUE(profile.loadIntoMemory());
    EXPECT_TRUE(profile.isMemoryProfile());
    EXPECT_EQ(profile.getDataSize(), 400);
    EXPECT_TRUE(profile.getFilePath().isEmpty());
    // The bytes are already in memory, which counts as success, so callers may repeat the call.
    EXPECT_TRUE(profile.loadIntoMemory());

    CqvProfileBase missing;
    missing.setFile(dir.filePath("gone.icc"));
    EXPECT_FALSE(missing.loadIntoMemory());
    EXPECT_FALSE(CqvProfileBase().loadIntoMemory());
}

TEST(ProfileBase, BufferToFileWritesAndRefersToTheFile)
{
    QTemporaryDir dir;
    const QByteArray bytes = sizedBytes(260, 260);
    for (const QString& prefix : {QString(), QStringLiteral("file:")}) {
        // Each round needs a file name of its own: a file left by the first round would lead the
        // second into the comparison with an existing file instead of the writing. The stored path
        // starts with "file:" in both rounds.
        const QString path = dir.filePath(prefix.isEmpty() ? "plain.icc" : "prefixed.icc");
        CqvProfileBase profile;
        profile.setFromMemory(bytes.constData(), quint32(bytes.size()));
        ASSERT_TRUE(profile.bufferToFile(prefix + path)) << prefix.toStdString();
        EXPECT_TRUE(profile.isFileProfile());
        EXPECT_EQ(profile.getFilePath(), "file:" + path);
        EXPECT_EQ(readFile(path), bytes);
    }
}

TEST(ProfileBase, BufferToFileTakesOverOnlyAnEqualExistingFile)
{
    QTemporaryDir dir;
    const QByteArray bytes = sizedBytes(260, 260);
    const QString same = dir.filePath("same.icc");
    const QString other = dir.filePath("other.icc");
    ASSERT_TRUE(writeFile(same, bytes));
    const QByteArray otherBytes = sizedBytes(270, 270);
    ASSERT_TRUE(writeFile(other, otherBytes));

    CqvProfileBase profile;
    profile.setFromMemory(bytes.constData(), quint32(bytes.size()));
    // The file exists with equal bytes, so the call succeeds and the profile refers to it from now
    // on.
    EXPECT_TRUE(profile.bufferToFile(same));
    EXPECT_EQ(profile.getFilePath(), "file:" + same);

    // a different profile at the path stays untouched and is not taken over
    CqvProfileBase second;
    second.setFromMemory(bytes.constData(), quint32(bytes.size()));
    // On refusal the profile keeps its bytes, so the caller can try another path.
    EXPECT_FALSE(second.bufferToFile(other));
    EXPECT_EQ(readFile(other), otherBytes);
    EXPECT_TRUE(second.isMemoryProfile());

    // a file profile is read first, then written elsewhere
    const QString copy = dir.filePath("copy.icc");
    // profile refers to same.icc since the call above and holds no bytes of its own, so they have
    // to come from that file.
    ASSERT_TRUE(profile.bufferToFile(copy));
    EXPECT_EQ(readFile(copy), bytes);

    // Without data the call has to fail before it creates a file.
    EXPECT_FALSE(CqvProfileBase().bufferToFile(dir.filePath("never.icc")));
    EXPECT_FALSE(QFile::exists(dir.filePath("never.icc")));
    CqvProfileBase unwritable;
    unwritable.setFromMemory(bytes.constData(), quint32(bytes.size()));
    // Missing folders are not created on the way.
    EXPECT_FALSE(unwritable.bufferToFile(dir.filePath("no/such/folder/x.icc")));
}

TEST(ProfileBase, TravelsThroughQueuedSignals)
{
    // a queued connection copies the argument through the meta-type system
    EXPECT_TRUE(QMetaType::isRegistered(QMetaType::type("CqvProfileBase")));
    CqvDescribedProfile described(QStringLiteral("Working space"));
    // The cast makes the variant hold the base type, the one value() asks for below. The
    // description has to survive being copied in and out again.
    const QVariant value = QVariant::fromValue(static_cast<const CqvProfileBase&>(described));
    const CqvProfileBase back = value.value<CqvProfileBase>();
    EXPECT_EQ(back.getDescription(), QStringLiteral("Working space"));
}

TEST(ProfileBase, LogProfileNameWritesTheDisplayNameOrEmpty)
{
    // The capture has to exist before the first message is logged.
    CqvLogCapture log;
    logProfileName(CqvDescribedProfile(QStringLiteral("eciRGB v2")), QStringLiteral("CMS Input Profile: "));
    logProfileName(CqvProfileBase(), QStringLiteral("CMS Gray Profile: "));
    EXPECT_EQ(log.lines(),
        QStringList({"qvDebug: CMS Input Profile: eciRGB v2", "qvDebug: CMS Gray Profile: <empty>"}));
}
