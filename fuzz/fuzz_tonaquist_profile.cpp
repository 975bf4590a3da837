// Feeds arbitrary bytes to the negative-film profile reader: the first byte chooses a file of
// 300, 700 or 736 bytes, the rest fills it (cut or padded with zeros). Every curve set and
// point the reader kept is walked, and the profile, as the list's general fallback, shapes
// conversion tables of 256 and 65536 entries with curve positions, gammas and ends taken from
// the input. Every table entry must be finite.
#include "Filters/qvTonaquistCurves.h"
#include "Filters/qvTonaquistProfile.h"
#include "Filters/qvTonaquistProfileList.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
const QString& profilePath()
{
    static const QString path = QDir::tempPath() + QStringLiteral("/fuzz_tonaquist_profile.bin");
    return path;
}

float fraction(const uint8_t* data, size_t size, size_t at)
{
    return size > at ? float(data[at]) / 255.0f : 0.5f;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    static const int sizes[3] = {300, 700, 736};
    const int fileSize = sizes[data[0] % 3];
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(std::min<size_t>(size - 1, size_t(fileSize))));
    bytes.append(QByteArray(fileSize - bytes.size(), '\0'));
    {
        QFile file(profilePath());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) abort();
    }
    std::unique_ptr<CqvTonaquistProfile> profile = readProfileFile(profilePath());
    if (!profile) abort(); // every file of these sizes is a profile, with or without curves

    const quint8* block = profile->getData();
    const quint64 blockSize = profile->getDataSize();
    if (block && computeProfileDataSize(block, blockSize) != blockSize) abort();
    long sum = 0;
    const int sets = getCurveSetCount(block, blockSize);
    for (int s = 0; s < sets; ++s) {
        const quint8* set = getCurveSet(block, blockSize, s);
        if (!set) abort(); // a kept block holds every set it counts
        for (int i = 0; i < getPointCount(set); ++i) {
            qint16 point[6];
            if (!getPoint(set, i, point)) abort();
            for (qint16 v : point) sum += v;
        }
    }
    (void)sum;

    CqvTonaquistProfileList& list = CqvSingleton<CqvTonaquistProfileList>::instance();
    list.addProfile(QStringLiteral("Other"), QStringLiteral("Other"), QStringLiteral("Other"),
        QStringLiteral("<Standard>"), 0, std::move(profile));
    SqvTonaquistChannelValues values;
    values.source = values.vendor = values.brand = QStringLiteral("Other");
    values.type = QStringLiteral("<Standard>");
    // The tail of a short input stays zero: take the parameters from the start of the block.
    values.curveValue = fraction(data, size, 257);
    values.gammaOut = 0.2f + 4.8f * fraction(data, size, 258);
    values.orangeMaskBlack = 0.5f * fraction(data, size, 259);
    values.orangeMaskWhite = 0.5f + 0.5f * fraction(data, size, 260);
    values.neutralizeFactor = 2.0f * fraction(data, size, 261);
    for (int length : {256, 65536}) {
        std::vector<float> table(size_t(length), 0.0f);
        buildConversionLUT(table, length, length, data[0] % 3 == 0 ? 0 : 2, values);
        for (float v : table)
            if (!std::isfinite(v)) abort();
    }
    list.deleteAllProfiles();
    return 0;
}
