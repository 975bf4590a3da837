// Feeds arbitrary bytes to the reading of ICC profiles from memory: the colour-management layer
// (validity, header, every element named in the tag table, the bytes written back) and the
// profile class over it (description, colour space, capabilities). A profile that the layer
// takes as valid is joined to sRGB both ways and translates a few rows of pixels and colours;
// any other profile that opens is offered to a transform of its own. The system's own reader
// takes the same bytes: every entry is read and written, device colours are converted through
// every intent, the tables are rewritten, and a profile read whole must write, read and write
// again to the same bytes. The profile editor's rebuild corrects the B2A tables of the same
// bytes with offsets in every tonal range; a rebuilt profile must read again and write the same
// bytes.
#include "Calibration/qvNeutralCorrection.h"
#include "Colour/qvICCEntry.h"
#include "Colour/qvICCProfile.h"
#include "Colour/qvICCTag.h"
#include "Colour/qvProfileICM2.h"
#include "Platform/qvIcm.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <lcms2.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace NqvIcm;

namespace {
constexpr quint32 kWidth = 7;
constexpr quint32 kHeight = 2;

// Elements that every reader asks for, whether or not the table names them.
const quint32 kKnownTags[] = {signature("desc"), signature("cprt"), signature("wtpt"), signature("rXYZ"),
    signature("rTRC"), signature("kTRC"), signature("A2B0"), signature("B2A0"), signature("ncl2")};

// The engine's own sRGB keeps its tone curves parametric: the system's sRGB stores them as
// tables, whose inversion for every transform would take nine tenths of each run.
HqvIcmProfile srgbProfile()
{
    static const QByteArray bytes = [] {
        QByteArray out;
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        cmsUInt32Number size = 0;
        if (srgb && cmsSaveProfileToMem(srgb, nullptr, &size)) {
            out.resize(int(size));
            if (!cmsSaveProfileToMem(srgb, out.data(), &size)) out.clear();
        }
        if (srgb) cmsCloseProfile(srgb);
        if (out.isEmpty()) std::abort();
        return out;
    }();
    return openProfileMemory(bytes.constData(), bytes.size());
}

quint32 big32(const uint8_t* p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// The signatures of the tag table as the bytes have it, as far as the bytes reach.
std::vector<quint32> tableTags(const uint8_t* data, size_t size)
{
    std::vector<quint32> tags;
    if (size < 132) return tags;
    const quint32 count = std::min<quint32>(big32(data + 128), quint32((size - 132) / 12));
    for (quint32 i = 0; i < count && i < 64; ++i) tags.push_back(big32(data + 132 + 12 * i));
    return tags;
}

void readElement(HqvIcmProfile profile, quint32 tag)
{
    quint32 size = 0;
    if (!getProfileElement(profile, tag, 0, &size, nullptr)) return;
    std::vector<char> whole(size + 1);
    quint32 copied = size;
    if (!getProfileElement(profile, tag, 0, &copied, whole.data()) || copied != size) std::abort();
    // a window in the middle, one at the end and one beyond it
    char window[8];
    for (const quint32 offset : {size / 2, size, size + 1}) {
        quint32 wanted = sizeof window;
        const bool read = getProfileElement(profile, tag, offset, &wanted, window);
        if (read != (offset <= size) || (read && wanted != std::min<quint32>(8, size - offset))) std::abort();
        if (read && std::memcmp(window, whole.data() + offset, wanted) != 0) std::abort();
    }
}

int channelsOf(quint32 space)
{
    switch (space) {
    case signature("GRAY"):
        return 1;
    case signature("CMYK"):
        return 4;
    default:
        return 3;
    }
}

// Rows of 8-bit quads and, for three channels, of 16-bit samples, then a few colour records.
void translate(HqvIcmTransform transform, quint32 inSpace, quint32 outSpace, const uint8_t* data, size_t size)
{
    uchar quads[kHeight][kWidth * 4];
    quint16 words[kHeight][kWidth * 3];
    for (size_t i = 0; i < sizeof quads; ++i) reinterpret_cast<uchar*>(quads)[i] = data[(i * 7) % size];
    for (size_t i = 0; i < kHeight * kWidth * 3; ++i)
        reinterpret_cast<quint16*>(words)[i] = quint16(data[(i * 5) % size] * 257u);
    const auto quadFormat = [](quint32 space) {
        if (space == signature("Lab ")) return EqvIcmBitmapFormat::LabQuads8;
        return space == signature("CMYK") ? EqvIcmBitmapFormat::CmykQuads8 : EqvIcmBitmapFormat::RgbQuads8;
    };
    const auto wordFormat = [](quint32 space) {
        return space == signature("Lab ") ? EqvIcmBitmapFormat::Lab16 : EqvIcmBitmapFormat::Rgb16;
    };
    uchar quadsOut[kHeight][kWidth * 4];
    translateBitmapBits(transform, quads, quadFormat(inSpace), kWidth, kHeight, sizeof quads[0], quadsOut,
        quadFormat(outSpace), sizeof quadsOut[0]);
    if (channelsOf(inSpace) == 3 && channelsOf(outSpace) == 3) {
        quint16 wordsOut[kHeight][kWidth * 3];
        translateBitmapBits(transform, words, wordFormat(inSpace), kWidth, kHeight, sizeof words[0], wordsOut,
            wordFormat(outSpace), sizeof wordsOut[0]);
    }
    const auto colorType = [](quint32 space) {
        switch (channelsOf(space)) {
        case 1:
            return EqvIcmColorType::Gray;
        case 4:
            return EqvIcmColorType::Cmyk;
        default:
            return space == signature("Lab ") ? EqvIcmColorType::Lab : EqvIcmColorType::Rgb;
        }
    };
    SqvIcmColor colors[3];
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 8; ++k) colors[c].channel[k] = words[0][(3 * c + k) % (kWidth * 3)];
    SqvIcmColor colorsOut[3];
    translateColors(transform, colors, 3, colorType(inSpace), colorsOut, colorType(outSpace));
}

void joinWithSrgb(HqvIcmProfile profile, const SqvIcmHeader& header, const uint8_t* data, size_t size)
{
    HqvIcmProfile srgb = srgbProfile();
    const quint32 intent = header.renderingIntent & 3;
    const quint32 intents[2] = {intent, intent};
    const HqvIcmProfile toSrgb[2] = {profile, srgb};
    // a device link ends in the space of its connection field
    const quint32 outOfProfile
        = header.deviceClass == signature("link") ? header.connectionSpace : header.colorSpace;
    if (HqvIcmTransform t = createMultiProfileTransform(toSrgb, 2, intents, 2, EqvIcmQuality::Normal)) {
        translate(t, header.colorSpace, signature("RGB "), data, size);
        deleteTransform(t);
    }
    // the other way only for profiles that can be a destination of RGB
    if (header.deviceClass != signature("link") && header.deviceClass != signature("scnr")) {
        const HqvIcmProfile fromSrgb[2] = {srgb, profile};
        if (HqvIcmTransform t = createMultiProfileTransform(fromSrgb, 2, intents, 2, EqvIcmQuality::Proof)) {
            translate(t, signature("RGB "), outOfProfile, data, size);
            deleteTransform(t);
        }
    }
    closeProfile(srgb);
}
} // namespace

QByteArray ownBytes(CqvICCProfile& profile)
{
    const quint32 size = profile.getSize();
    QByteArray bytes(int(size), '\0');
    quint32 written = 0;
    if (size == 0 || !profile.toMemory(reinterpret_cast<uchar*>(bytes.data()), size, &written)
        || written != size)
        std::abort();
    return bytes;
}

void ownProfile(const uint8_t* data, size_t size)
{
    CqvICCProfile profile;
    const bool read = profile.fromMemory(data, qint64(size));
    for (int i = 0; i < profile.tagCount(); ++i) {
        const CqvICCEntry* entry = profile.tagAt(i)->getEntry();
        if (!entry || entry->isNull()) continue;
        std::vector<uchar> copy(size_t(entry->length()));
        entry->writeTo(copy.data(), entry->length());
    }
    profile.getDescription();
    profile.getCopyright();
    if (!read) return;

    const QByteArray first = ownBytes(profile);
    CqvICCProfile again;
    if (!again.fromMemory(reinterpret_cast<const uchar*>(first.constData()), first.size())) std::abort();
    if (ownBytes(again) != first) std::abort();

    for (int intent = 0; intent < 3; ++intent)
        for (int corner = 0; corner < 8; ++corner) {
            const double device[3]
                = {double(corner & 1), double((corner >> 1) & 1), double((corner >> 2) & 1)};
            double result[3];
            profile.deviceToPcs(intent, corner & 1, device, result, nullptr, nullptr);
        }
    double scale[3] = {255, 255, 255};
    auto halve = [](void*, const double* in, double* out) {
        for (int c = 0; c < 3; ++c) out[c] = in[c] / 2;
    };
    for (int kind = 0; kind < 3; ++kind) profile.transformLutTag(kind, 0, halve, scale);
}

// The editor's rebuild with offsets in all three ranges; its result reopens whole.
void editedProfile(const uint8_t* data, size_t size)
{
    const QByteArray source(reinterpret_cast<const char*>(data), int(size));
    const double nodes[5] = {0, 0.2, 0.45, 0.7, 1};
    const int offsets[3][3] = {{120, -40, 0}, {0, 60, -20}, {-30, 0, 15}};
    QByteArray edited;
    const auto result = NqvNeutralCorrection::rebuildEditedProfile(source, nodes, offsets, edited);
    if ((result == NqvNeutralCorrection::EqvRebuildResult::Ok) == edited.isEmpty()) std::abort();
    if (edited.isEmpty()) return;
    CqvICCProfile again;
    if (!again.fromMemory(reinterpret_cast<const uchar*>(edited.constData()), edited.size())) std::abort();
    if (ownBytes(again) != edited) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    ownProfile(data, size);
    editedProfile(data, size);
    HqvIcmProfile profile = openProfileMemory(data, qint64(size));
    if (profile) {
        const bool valid = isProfileValid(profile);
        SqvIcmHeader header;
        if (!getProfileHeader(profile, &header)) std::abort();
        std::vector<quint32> tags = tableTags(data, size);
        tags.insert(tags.end(), std::begin(kKnownTags), std::end(kKnownTags));
        for (const quint32 tag : tags) readElement(profile, tag);

        // the bytes written back open as the same profile
        const QByteArray bytes = profileToBytes(profile);
        if (bytes.size() != int(header.size)) std::abort();
        HqvIcmProfile again = openProfileMemory(bytes.constData(), bytes.size());
        SqvIcmHeader againHeader;
        if (!again || !getProfileHeader(again, &againHeader)
            || std::memcmp(&againHeader, &header, sizeof header) != 0)
            std::abort();
        closeProfile(again);

        if (valid) {
            joinWithSrgb(profile, header, data, size);
        } else {
            // a transform may be asked of any profile that opened, valid or not
            const quint32 intent = 0;
            deleteTransform(createMultiProfileTransform(&profile, 1, &intent, 1, EqvIcmQuality::Proof));
        }
        closeProfile(profile);
    }

    CqvProfileICM2 icm;
    icm.setFromMemory(data, quint32(size));
    if (icm.isValid()) {
        QString description;
        icm.getDescription(description);
        icm.getColorSpace();
        icm.isInputProfile();
        icm.isOutputProfile();
        icm.getDisplayName();
        // a copy reads everything afresh from the same bytes
        CqvProfileICM2 copy(static_cast<const CqvProfileBase&>(icm));
        if (copy.isValid() != icm.isValid() || copy.getDescription() != icm.getDescription()) std::abort();
    }
    return 0;
}
