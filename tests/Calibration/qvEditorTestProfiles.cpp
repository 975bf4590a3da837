/*
 * Turns a simple ink model into a printer profile in memory, then derives changed copies, files
 * and table contents from it. printerProfile() samples the model on a device grid, hands the
 * samples to the profile builder and keeps the bytes; variant() parses those bytes, changes tags
 * and serialises the result through bytesOf(). install() and clearColourFolder() change the folder
 * first and reload the engine list afterwards, so that the list matches the disk.
 */
#include "qvEditorTestProfiles.h"

#include "Colour/qvColorScience.h"
#include "Colour/qvEngineList.h"
#include "Colour/qvICCLut16Entry.h"
#include "Colour/qvICCProfile.h"
#include "Colour/qvICCTag.h"
#include "Colour/qvICCTextEntry.h"
#include "Platform/qvIcm.h"

#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cmath>
#include <memory>

namespace NqvEditorTestProfiles {
namespace {
// Inks that take away light from a paper of L about 95; red prints a little weak, so the grey
// axis of the profile carries a cast the editor can correct.
void printerLab(const double* rgb, double* lab)
{
    double t[3];
    // The 0.03 floor keeps black above zero light. Red's smaller exponent matters only between the
    // ends: at 0.5 it gives about 0.318 against 0.309 for the other channels, while at 0 and 1 all
    // three are equal.
    for (int c = 0; c < 3; ++c) t[c] = 0.03 + 0.97 * std::pow(rgb[c], c == 0 ? 1.75 : 1.8);
    const double m[9] = {0.3715, 0.3497, 0.2431, 0.2012, 0.6169, 0.1819, 0.0434, 0.1278, 0.6537};
    double xyz[3];
    for (int r = 0; r < 3; ++r) xyz[r] = 0.88 * (m[3 * r] * t[0] + m[3 * r + 1] * t[1] + m[3 * r + 2] * t[2]);
    NqvColorScience::xyzToLab(xyz, lab);
}
} // namespace

QByteArray bytesOf(CqvICCProfile& profile)
{
    QByteArray bytes(int(profile.getSize()), '\0');
    quint32 written = 0;
    if (!profile.toMemory(reinterpret_cast<uchar*>(bytes.data()), quint32(bytes.size()), &written)) return {};
    return bytes;
}

const QByteArray& printerProfile()
{
    static const QByteArray bytes = [] {
        std::vector<double> rgb, lab;
        for (int b = 0; b < 8; ++b)
            for (int g = 0; g < 8; ++g)
                for (int r = 0; r < 8; ++r) {
                    // Eight levels per channel give 512 patches, red running fastest. Both vectors
                    // must grow in step, as the builder gets one count for the two.
                    const double device[3] = {r / 7.0, g / 7.0, b / 7.0};
                    double measured[3];
                    printerLab(device, measured);
                    rgb.insert(rgb.end(), device, device + 3);
                    lab.insert(lab.end(), measured, measured + 3);
                }
        std::unique_ptr<CqvICCProfile> profile(CqvICCProfile::newPrinterProfile("Test printer", rgb.data(),
            lab.data(), int(rgb.size() / 3), false, QString(), QString(), nullptr, nullptr, nullptr, nullptr, nullptr));
        // A failed build is kept as well: later calls then return the same empty array.
        return profile ? bytesOf(*profile) : QByteArray();
    }();
    return bytes;
}

QByteArray variant(const QString& description, const QString& copyright)
{
    CqvICCProfile profile(reinterpret_cast<const uchar*>(printerProfile().constData()), printerProfile().size());
    profile.setDescriptionFromFileName(description + QStringLiteral(".icc"));
    if (!copyright.isEmpty()) {
        const QByteArray latin = copyright.toLatin1();
        const CqvICCTextEntry text(latin.constData());
        profile.addTag(NqvIcm::signature("cprt"), &text);
    }
    return bytesOf(profile);
}

QString colourFolder()
{
    return CqvICCProfile::getSystemProfileFolder();
}

QString install(const QString& fileName, const QByteArray& bytes)
{
    const QString path = QDir(colourFolder()).filePath(fileName);
    NqvTestEnv::writeFile(path, bytes);
    CqvEngineList::instance().reloadProfiles();
    return path;
}

void clearColourFolder()
{
    QDir folder(colourFolder());
    // entryList() returns a finished list, so removing files inside the loop does not disturb it.
    // The prefixes are case-sensitive, and any test profile whose name starts with one of them
    // stays.
    for (const QString& name : folder.entryList(QDir::Files))
        if (!name.startsWith(QLatin1String("AdobeRGB1998")) && !name.startsWith(QLatin1String("sRGB"))
            && !name.startsWith(QLatin1String("eciRGB")) && !name.startsWith(QLatin1String("WideGamutRGB")))
            folder.remove(name);
    CqvEngineList::instance().reloadProfiles();
}

std::vector<quint16> gridOf(const QByteArray& bytes, const char* tag)
{
    // Packs the first four characters with the first one highest: "A2B0" becomes 0x41324230.
    const quint32 signature = (quint32(uchar(tag[0])) << 24) | (quint32(uchar(tag[1])) << 16) | (quint32(uchar(tag[2])) << 8) | uchar(tag[3]);
    const CqvICCProfile profile(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    const CqvICCTag* t = profile.findTag(signature);
    const auto* lut = t ? dynamic_cast<const CqvICCLut16Entry*>(t->getEntry()) : nullptr;
    if (!lut) return {};
    // The cube stands for three input channels: 17 grid points and 3 outputs give 17 * 17 * 17 * 3
    // = 14739 values.
    const size_t n = size_t(lut->gridPoints()) * lut->gridPoints() * lut->gridPoints() * size_t(lut->outputChannels());
    return std::vector<quint16>(lut->grid(), lut->grid() + n);
}
} // namespace NqvEditorTestProfiles
