#include "qvTestProfiles.h"

#include "qvTestEnv.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

QString NqvTestProfiles::systemProfile(const QString& name)
{
    return QStringLiteral("/usr/share/color/icc/") + name;
}

QByteArray NqvTestProfiles::readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool NqvTestProfiles::writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QList<quint32> NqvTestProfiles::tagsOf(const QByteArray& profile)
{
    QList<quint32> tags;
    const auto* p = reinterpret_cast<const uchar*>(profile.constData());
    auto big32 = [p](int at) {
        return (quint32(p[at]) << 24) | (quint32(p[at + 1]) << 16) | (quint32(p[at + 2]) << 8)
            | quint32(p[at + 3]);
    };
    if (profile.size() < 132) return tags;
    const quint32 count = big32(128);
    for (quint32 i = 0; i < count && 132 + 12 * (i + 1) <= quint32(profile.size()); ++i)
        tags.append(big32(int(132 + 12 * i)));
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
            if (drop.contains(tag)) continue;
            QByteArray bytes;
            for (int i = 0; i < pending.size(); ++i)
                if (pending[i].first == tag) {
                    bytes = pending.takeAt(i).second;
                    break;
                }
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
    const QString command = QStringLiteral("printf '%1\\n' | transicc %2").arg(input, options);
    if (NqvTestEnv::runTool("bash", {"-c", command}, &output) != 0) return {};
    // "L*=50.0000 a*=10.0000 b*=-20.0000"
    QList<double> values;
    auto match = QRegularExpression("=\\s*(-?[0-9.]+)").globalMatch(output);
    while (match.hasNext()) values << match.next().captured(1).toDouble();
    return values;
}
