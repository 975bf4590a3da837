/*
 * Applies grey-balance offsets to the output tables of an ICC profile held in memory.
 * rebuildEditedProfile parses the source, packs nodes and offsets into a context, and has the
 * profile run correctNeutralOutput over its three B2A tables before serialising the result. The
 * work is done on a local profile object, so a failure halfway leaves nothing behind but an empty
 * result. readSourceProfile supplies the bytes from a file under a size limit.
 */
#include "Calibration/qvNeutralCorrection.h"

#include "Base/qvLogFile.h"
#include "Colour/qvICCLut16Entry.h"
#include "Colour/qvICCProfile.h"
#include "Colour/qvICCTag.h"
#include "Platform/qvIcm.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <type_traits>

namespace NqvNeutralCorrection {
// correctNeutralOutput casts the address of the first member back to the whole struct, which needs
// a standard layout; a virtual method, for example, would end that.
static_assert(std::is_standard_layout<SqvCorrectionContext>::value, "the scale must lie at the context's start");

// Each tonal range has a triangular weight that peaks at its node and reaches 0 at both
// neighbours. With the default nodes a grey of 127.5 has e = 0.5, so the midtones weigh 1 and the
// other ranges 0. Neighbouring nodes must differ, because their distances are divisors.
void correctNeutralOutput(void* context, const double* in, double* out)
{
    const auto* c = static_cast<const SqvCorrectionContext*>(context);
    for (int k = 0; k < 3; ++k) out[k] = in[k];
    const double r = in[0] / 255.0, g = in[1] / 255.0, b = in[2] / 255.0;
    const double mn = std::min({r, g, b});
    const double mx = std::max({r, g, b});
    // 1 for a grey, 0 for a fully saturated colour
    const double a = 1 - mx + mn;
    // For a fully saturated colour a is 0; 0.5 merely avoids the division, since the weight is
    // multiplied by a and vanishes anyway.
    const double e = a == 0 ? 0.5 : mn / a;
    const double* q = c->nodes;
    for (int j = 0; j < 3; ++j) {
        double w;
        if (e < q[j + 1])
            w = 1 - (q[j + 1] - e) / (q[j + 1] - q[j]);
        else
            w = 1 - (e - q[j + 1]) / (q[j + 2] - q[j + 1]);
        w = std::max(0.0, std::min(1.0, w * a));
        for (int ch = 0; ch < 3; ++ch) {
            const double t = c->corrections[j][ch];
            if (t == 0)
                continue;
            const double amount = t * w * 255.0;
            // The other two channels move half as far the opposite way, so the sum of the three
            // stays the same: a correction of 0.1 at full weight adds 25.5 to its channel and
            // takes 12.75 from each of the others.
            for (int m = 0; m < 3; ++m) out[m] += m == ch ? amount : -0.5 * amount;
        }
    }
}

EqvRebuildResult rebuildEditedProfile(
    const QByteArray& source, const double* greyNodes, const int (*appliedOffsets)[3], QByteArray& edited)
{
    // Cleared first so that each early return leaves it empty; source and edited must therefore be
    // different objects.
    edited.clear();
    if (source.isEmpty())
        return EqvRebuildResult::NoSource;
    CqvICCProfile profile;
    if (!profile.fromMemory(reinterpret_cast<const uchar*>(source.constData()), source.size())) {
        qvDebug("NqvNeutralCorrection::rebuildEditedProfile : Error: the source profile cannot be read");
        return EqvRebuildResult::Unreadable;
    }
    SqvCorrectionContext context;
    for (int k = 0; k < 5; ++k) context.nodes[k] = greyNodes[k];
    // An offset of 100 becomes 0.1 of full scale.
    for (int r = 0; r < 3; ++r)
        for (int ch = 0; ch < 3; ++ch) context.corrections[r][ch] = appliedOffsets[r][ch] / 1000.0;

    const char* const names[3] = {"B2A0", "B2A1", "B2A2"};
    const quint32 tags[3] = {NqvIcm::signature("B2A0"), NqvIcm::signature("B2A1"), NqvIcm::signature("B2A2")};
    const CqvICCEntry* done[3] = {};
    for (int intent = 0; intent < 3; ++intent) {
        const CqvICCTag* tag = profile.findTag(tags[intent]);
        const auto* lut = tag ? dynamic_cast<const CqvICCLut16Entry*>(tag->getEntry()) : nullptr;
        if (!lut || lut->outputChannels() != 3 || lut->inputChannels() != 3) {
            qvDebug("NqvNeutralCorrection::rebuildEditedProfile : Error: %s is no 16-bit table of three outputs",
                names[intent]);
            return EqvRebuildResult::NoTables;
        }
        // a linked tag shares its table: correcting it again would double the offsets
        if (std::find(done, done + intent, lut) != done + intent)
            continue;
        if (!profile.transformLutTag(1, intent, &correctNeutralOutput, context.scale)) {
            qvDebug("NqvNeutralCorrection::rebuildEditedProfile : Error: %s could not be adjusted", names[intent]);
            return EqvRebuildResult::NoTables;
        }
        done[intent] = lut;
    }

    const quint32 size = profile.getSize();
    // The bound of 128 MiB also keeps the size within the range of int for the buffer below.
    if (size == 0 || size > quint32(kMaxProfileBytes) * 2) {
        qvDebug("NqvNeutralCorrection::rebuildEditedProfile : Error: the edited profile cannot be serialised");
        return EqvRebuildResult::NotSerialised;
    }
    QByteArray bytes(int(size), '\0');
    quint32 written = 0;
    if (!profile.toMemory(reinterpret_cast<uchar*>(bytes.data()), size, &written) || written == 0) {
        qvDebug("NqvNeutralCorrection::rebuildEditedProfile : Error: the edited profile cannot be serialised");
        return EqvRebuildResult::NotSerialised;
    }
    edited = bytes;
    return EqvRebuildResult::Ok;
}

QByteArray readSourceProfile(const QString& path)
{
    // A path that ends in a separator names a folder; like a missing or empty file it gives an
    // empty result without a log line.
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        return {};
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= 0)
        return {};
    if (info.size() > kMaxProfileBytes) {
        qvDebug(QStringLiteral("NqvNeutralCorrection::readSourceProfile : Error: %1 is larger than 64 MiB; not read")
                    .arg(path));
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qvDebug(QStringLiteral("NqvNeutralCorrection::readSourceProfile : Error: %1 cannot be read").arg(path));
        return {};
    }
    // read at most one byte beyond the limit: a file that grew meanwhile is refused too
    QByteArray bytes = file.read(kMaxProfileBytes + 1);
    if (bytes.size() > kMaxProfileBytes) {
        qvDebug(QStringLiteral("NqvNeutralCorrection::readSourceProfile : Error: %1 is larger than 64 MiB; not read")
                    .arg(path));
        return {};
    }
    return bytes;
}
} // namespace NqvNeutralCorrection
