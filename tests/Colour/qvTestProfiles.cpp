/*
 * Builds ICC printer profiles with colours known in advance and reads ICC data as raw bytes, for
 * use by colour tests. The printer builders make lookup tables, and printerProfile hands them to
 * rebuild with a new header and description. There the source's tag table, read by tagsOf, decides
 * which elements are copied, replaced or dropped. transiccValues asks an external calculator for
 * values to compare against. No state is kept between calls, but the printer builders need the
 * installed profile they start from.
 */
#include "qvTestProfiles.h"

#include "qvTestEnv.h"

#include "Colour/qvProfileICM2.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QtEndian>

#include <vector>

namespace {
void putBig16(QByteArray& b, int at, quint32 v)
{
    qToBigEndian<quint16>(quint16(v), b.data() + at);
}

// A lookup-table element of two grid points per input, linear curves, filled from the
// corner function (inputs 0 or 1, outputs 16-bit).
QByteArray cornerTable(
    int in, int out, const std::function<std::vector<quint32>(const std::vector<int>&)>& corner)
{
    const int corners = 1 << in;
    // The size adds a 52-byte head, two 16-bit entries per input curve, one 16-bit value per
    // corner and output, and two entries per output curve. Four inputs and three outputs give 52 +
    // 16 + 96 + 12 = 176 bytes. The zero fill counts: the first entry of each curve and the matrix
    // cells off the diagonal are not written later.
    QByteArray e(52 + 4 * in + 2 * corners * out + 4 * out, '\0');
    e[0] = 'm';
    e[1] = 'f';
    e[2] = 't';
    e[3] = '2';
    e[8] = char(in);
    e[9] = char(out);
    e[10] = 2;
    for (int at : {12, 28, 44}) e[at + 1] = 1; // identity matrix, 1.0 in s15Fixed16
    putBig16(e, 48, 2);
    putBig16(e, 50, 2);
    int at = 52;
    for (int c = 0; c < in; ++c, at += 4) putBig16(e, at + 2, 0xffff);
    for (int k = 0; k < corners; ++k) {
        // With four inputs, k = 1 gives 0, 0, 0, 1 and k = 8 gives 1, 0, 0, 0.
        std::vector<int> inputs(size_t(in), 0);
        // the first input varies slowest
        for (int c = 0; c < in; ++c) inputs[size_t(c)] = (k >> (in - 1 - c)) & 1;
        for (quint32 v : corner(inputs)) {
            putBig16(e, at, v);
            at += 2;
        }
    }
    for (int c = 0; c < out; ++c, at += 4) putBig16(e, at + 2, 0xffff);
    return e;
}

QByteArray printerProfile(
    const char* space, const QString& description, const QByteArray& toLab, const QByteArray& fromLab)
{
    using NqvIcm::signature;
    return NqvTestProfiles::rebuild(NqvTestEnv::readFile(NqvTestProfiles::systemProfile("CineLogCurve.icc")),
        [space](NqvIcm::SqvIcmHeader& h) {
            h.deviceClass = signature("prtr");
            h.colorSpace = qFromBigEndian<quint32>(space);
            h.connectionSpace = signature("Lab ");
        },
        {{signature("A2B0"), toLab}, {signature("B2A0"), fromLab},
            {signature("desc"), CqvProfileICM2::descElement(description)}});
}
} // namespace

QByteArray NqvTestProfiles::cmyPrinterProfile(const QString& description)
{
    const QByteArray table = CqvProfileICM2::labTableElement(3, 2, 256, 256);
    return printerProfile("CMY ", description, table, table);
}

QByteArray NqvTestProfiles::cmykPrinterProfile(const QString& description, quint32 deepestLightness)
{
    // White paper is 0xff00, L* 100 in this table type's 16-bit Lab, and 0x8000 is a neutral a* or
    // b*. With the default depth, cyan alone at one half lies midway between 0xff00 and 0, at
    // 0x7f80, which is L* 50.
    const QByteArray toLab = cornerTable(4, 3, [deepestLightness](const std::vector<int>& ink) {
        const bool noInk = ink[0] + ink[1] + ink[2] + ink[3] == 0;
        return std::vector<quint32> {noInk ? 0xff00u : deepestLightness, 0x8000u, 0x8000u};
    });
    const QByteArray toInk = cornerTable(3, 4, [](const std::vector<int>& lab) {
        const quint32 ink = lab[0] ? 0u : 0xffffu;
        return std::vector<quint32> {ink, ink, ink, 0u};
    });
    return printerProfile("CMYK", description, toLab, toInk);
}

QString NqvTestProfiles::systemProfile(const QString& name)
{
    return QStringLiteral("/usr/share/color/icc/") + name;
}

quint32 NqvTestProfiles::big32(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

quint16 NqvTestProfiles::big16(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

QList<quint32> NqvTestProfiles::tagsOf(const QByteArray& profile)
{
    QList<quint32> tags;
    if (profile.size() < 132) return tags;
    // The count comes from the profile itself, so the loop also stops at the last 12-byte entry
    // that fits: 200 bytes hold five at most, whatever the count says.
    const quint32 count = big32(profile, 128);
    for (quint32 i = 0; i < count && 132 + 12 * (i + 1) <= quint32(profile.size()); ++i)
        tags.append(big32(profile, int(132 + 12 * i)));
    return tags;
}

QByteArray NqvTestProfiles::rebuild(const QByteArray& source,
    const std::function<void(NqvIcm::SqvIcmHeader&)>& editHeader,
    const QList<QPair<quint32, QByteArray>>& replace, const QList<quint32>& drop)
{
    NqvIcm::HqvIcmProfile in = NqvIcm::openProfileMemory(source.constData(), source.size());
    NqvIcm::HqvIcmProfile out = NqvIcm::createProfile();
    QByteArray result;
    if (in && out) {
        NqvIcm::SqvIcmHeader header;
        NqvIcm::getProfileHeader(in, &header);
        if (editHeader) editHeader(header);
        NqvIcm::setProfileHeader(out, header);
        auto put = [out](quint32 tag, const QByteArray& bytes) {
            quint32 size = quint32(bytes.size());
            NqvIcm::setProfileElementSize(out, tag, size);
            NqvIcm::setProfileElement(out, tag, 0, &size, bytes.constData());
        };
        QList<QPair<quint32, QByteArray>> pending = replace;
        for (quint32 tag : tagsOf(source)) {
            // A tag listed in both drop and replace is skipped here but stays pending, so its new
            // bytes are written after the source's tags.
            if (drop.contains(tag)) continue;
            QByteArray bytes;
            for (int i = 0; i < pending.size(); ++i)
                if (pending[i].first == tag) {
                    bytes = pending.takeAt(i).second;
                    break;
                }
            // Null marks a tag without a replacement, so an empty but non-null replacement is
            // still written. The first read has no buffer and only asks for the size.
            if (bytes.isNull()) {
                quint32 size = 0;
                NqvIcm::getProfileElement(in, tag, 0, &size, nullptr);
                bytes.resize(int(size));
                NqvIcm::getProfileElement(in, tag, 0, &size, bytes.data());
            }
            put(tag, bytes);
        }
        for (const auto& extra : pending) put(extra.first, extra.second);
        result = NqvIcm::profileToBytes(out);
    }
    NqvIcm::closeProfile(in);
    NqvIcm::closeProfile(out);
    return result;
}

QList<double> NqvTestProfiles::transiccValues(const QString& input, const QString& options)
{
    QString output;
    // Both strings become shell text, so quotes within the options work as on a command line. The
    // exit code tested is that of transicc, the last command of the pipe.
    const QString command = QStringLiteral("printf '%1\\n' | transicc %2").arg(input, options);
    if (NqvTestEnv::runTool("bash", {"-c", command}, &output) != 0) return {};
    // "L*=50.0000 a*=10.0000 b*=-20.0000"
    QList<double> values;
    auto match = QRegularExpression("=\\s*(-?[0-9.]+)").globalMatch(output);
    while (match.hasNext()) values << match.next().captured(1).toDouble();
    return values;
}
