#include "Colour/qvProfileICM2.h"
#include "Platform/qvIcm.h"
#include "qvTestEnv.h"

#include <QtCore/QFile>
#include <gtest/gtest.h>

using namespace NqvIcm;

namespace {
QByteArray fixture(const char* name)
{
    QFile file(NqvTestEnv::dataFile(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putField(QByteArray& profile, int offset, quint32 value)
{
    for (int i = 0; i < 4; ++i) profile[offset + i] = char(value >> (24 - 8 * i));
}

HqvIcmTransform transformAlone(HqvIcmProfile profile)
{
    const quint32 intent = 0;
    return createMultiProfileTransform(&profile, 1, &intent, 1, EqvIcmQuality::Normal);
}
} // namespace

// A display profile whose data space reads 0xBE616220: no colour space has a signature at or
// above 2^31, and such a number must not reach the engine as one of its space values (the
// sanitizer builds report the conversion). The profile parses, but is neither valid nor part of
// a transform; the same bytes with the space put back are both.
TEST(IcmDamagedProfiles, SpaceFieldsThatNameNoSpaceAreRefused)
{
    const QByteArray damaged = fixture("icc_colour_space_beyond_enum.icc");
    ASSERT_EQ(damaged.size(), 640);
    constexpr int kDataSpace = 16;
    constexpr int kConnectionSpace = 20;

    QByteArray repaired = damaged;
    putField(repaired, kDataSpace, signature("RGB "));
    HqvIcmProfile good = openProfileMemory(repaired.constData(), repaired.size());
    ASSERT_TRUE(good && isProfileValid(good));
    HqvIcmTransform goodTransform = transformAlone(good);
    EXPECT_TRUE(goodTransform);
    deleteTransform(goodTransform);

    const struct
    {
        int offset;
        quint32 value;
    } cases[] = {
        {kDataSpace, 0xBE616220u}, // as found
        {kDataSpace, 0x80000000u},
        {kDataSpace, 0xFFFFFFFFu},
        {kConnectionSpace, 0xBE616220u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " value " << std::hex << c.value);
        QByteArray bytes = repaired;
        putField(bytes, c.offset, c.value);
        HqvIcmProfile profile = openProfileMemory(bytes.constData(), bytes.size());
        ASSERT_TRUE(profile);
        EXPECT_FALSE(isProfileValid(profile));
        EXPECT_FALSE(transformAlone(profile));
        const HqvIcmProfile chain[2] = {good, profile};
        const quint32 intents[2] = {0, 0};
        EXPECT_FALSE(createMultiProfileTransform(chain, 2, intents, 2, EqvIcmQuality::Normal));
        closeProfile(profile);

        CqvProfileICM2 icm;
        icm.setFromMemory(bytes.constData(), quint32(bytes.size()));
        EXPECT_FALSE(icm.isValid());
    }
    closeProfile(good);
}
