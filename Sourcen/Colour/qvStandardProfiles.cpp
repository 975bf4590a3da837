/*
 * Keeps a fixed table of RGB working spaces and turns its rows into profile bytes, either for one
 * requested description or as files in a folder. Both paths go through the same row builder.
 * Installation walks the table once, opens a file that already exists to see whether it can still
 * be read, and goes on with the next row when one cannot be built or saved.
 */
#include "Colour/qvStandardProfiles.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSaveFile.h"
#include "Platform/qvIcm.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {
struct SqvStandardProfile
{
    const char* description;
    const char* fileName;
    double white[2];
    // x and y of red, green and blue in turn: 0.64, 0.33 is the red of the sRGB row.
    double primaries[6];
    NqvIcm::EqvIcmToneCurve curve;
    double gamma;
};

const double kD65[2] = {0.3127, 0.3290};
const double kD50[2] = {0.3457, 0.3585};

const SqvStandardProfile kProfiles[] = {
    {"sRGB IEC61966-2.1", "sRGB IEC61966-2.1.icc", {kD65[0], kD65[1]}, {0.64, 0.33, 0.30, 0.60, 0.15, 0.06},
        NqvIcm::EqvIcmToneCurve::Srgb, 1.0},
    // the gamma of this space is 2 51/256 exactly
    {"Adobe RGB (1998)", "AdobeRGB1998.icc", {kD65[0], kD65[1]}, {0.64, 0.33, 0.21, 0.71, 0.15, 0.06},
        NqvIcm::EqvIcmToneCurve::Gamma, 563.0 / 256.0},
    {"eciRGB v2", "eciRGB_v2.icc", {kD50[0], kD50[1]}, {0.67, 0.33, 0.21, 0.71, 0.14, 0.08},
        NqvIcm::EqvIcmToneCurve::LStar, 1.0},
    // the source of the printer profiles' gamut mapping
    {"Wide Gamut RGB", "WideGamutRGB.icc", {kD50[0], kD50[1]}, {0.7347, 0.2653, 0.1152, 0.8264, 0.1566, 0.0177},
        NqvIcm::EqvIcmToneCurve::Gamma, 563.0 / 256.0},
};

const char kCopyright[] = "Built by Velmora from the published primaries";

// A file counts as readable only when it opens and also passes the validity check; the handle is
// closed in both cases, after the check has used it.
bool isReadableProfile(const QString& path)
{
    const NqvIcm::HqvIcmProfile profile = NqvIcm::openProfileFile(path);
    const bool readable = profile && NqvIcm::isProfileValid(profile);
    if (profile) NqvIcm::closeProfile(profile);
    return readable;
}

QByteArray buildProfile(const SqvStandardProfile& p)
{
    return NqvIcm::createRgbProfile(QString::fromLatin1(p.description), QString::fromLatin1(kCopyright),
        p.white, p.primaries, p.curve, p.gamma);
}
} // namespace

QByteArray NqvStandardProfiles::build(const QString& description)
{
    // The match is exact and case-sensitive, so a description that differs in one character gives
    // empty bytes.
    for (const auto& p : kProfiles)
        if (description == QLatin1String(p.description)) return buildProfile(p);
    return {};
}

int NqvStandardProfiles::installMissing(const QString& folder, const QStringList& descriptions)
{
    const QString plain = plainFilePath(folder);
    // 0 also stands for an empty or uncreatable folder, so the caller cannot tell that from
    // nothing having been missing.
    if (plain.isEmpty() || !QDir().mkpath(plain)) return 0;
    int written = 0;
    for (const auto& p : kProfiles) {
        // An empty list selects every row; a name that is not in the table simply selects nothing.
        if (!descriptions.isEmpty() && !descriptions.contains(QLatin1String(p.description))) continue;
        const QString path = QDir(plain).filePath(QString::fromLatin1(p.fileName));
        if (QFileInfo::exists(path)) {
            // A file left empty or cut short (a full disk at an earlier start) would hide the
            // working space for good: it is made again, an intact one is left alone.
            if (isReadableProfile(path)) continue;
            qvDebug(QStringLiteral("NqvStandardProfiles::installMissing : %1 is empty or unreadable; it is made again")
                        .arg(path));
        }
        const QByteArray bytes = buildProfile(p);
        if (bytes.isEmpty()) continue;
        const SqvSaveStatus saved = NqvSaveFile::save(path, bytes);
        if (!saved) {
            qvDebug(QStringLiteral("NqvStandardProfiles::installMissing : Error: Could not write %1: %2")
                        .arg(path, saved.reason));
            continue;
        }
        // Counts files made again as well as new ones, but not intact files or failed saves.
        ++written;
    }
    return written;
}
