#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// Our colour-management layer: ICC profiles opened from files or memory, their header and raw
// elements, and colour transforms through a chain of profiles. Built on Little CMS 2, which
// stays out of this header.
namespace NqvIcm {
struct SqvIcmProfile;
struct SqvIcmTransform;
using HqvIcmProfile = SqvIcmProfile*;
using HqvIcmTransform = SqvIcmTransform*;

// A four-character ICC signature as the 32-bit number that is stored big-endian in profiles.
constexpr quint32 signature(const char (&text)[5])
{
    return (quint32(uchar(text[0])) << 24) | (quint32(uchar(text[1])) << 16) | (quint32(uchar(text[2])) << 8)
        | quint32(uchar(text[3]));
}

// The 128-byte ICC header with every 32-bit field in host byte order.
struct SqvIcmHeader
{
    quint32 size = 0;
    quint32 cmmType = 0;
    quint32 version = 0;
    quint32 deviceClass = 0;
    quint32 colorSpace = 0;
    quint32 connectionSpace = 0;
    // year << 16 | month, day << 16 | hour, minute << 16 | second
    quint32 dateTime[3] = {0, 0, 0};
    quint32 signature = 0;
    quint32 platform = 0;
    quint32 flags = 0;
    quint32 manufacturer = 0;
    quint32 model = 0;
    quint32 attributes[2] = {0, 0};
    quint32 renderingIntent = 0;
    // s15Fixed16
    qint32 illuminant[3] = {0, 0, 0};
    quint32 creator = 0;
    uchar reserved[44] = {};
};

// Pixel layouts of translateBitmapBits. The profile at that end of the chain decides the
// channels: quads hold its channels in its own order in the first bytes (a grey profile reads
// byte 0 and writes bytes 0 to 2, a three-channel profile leaves the fourth byte alone).
enum class EqvIcmBitmapFormat
{
    RgbQuads8,
    CmykQuads8,
    // L/100, a/256 + 0.5 and b/256 + 0.5 as fractions of 255
    LabQuads8,
    // three 16-bit samples in the profile's channel order
    Rgb16,
    // three 16-bit samples: L with 65535 = 100, a and b with 256 per unit and 32768 = 0
    Lab16,
    // four 16-bit samples packed, each the light its ink lets pass (65535 - ink), as the
    // system's CMYK bitmaps hold them
    Cmyk16,
};

// Types of colour records; they give the number of channels used. Records of a Lab profile
// carry the 16-bit Lab encoding of Lab16 whatever type they are given as.
enum class EqvIcmColorType
{
    Gray,
    Rgb,
    Lab,
    ThreeChannel,
    Cmyk,
};

enum class EqvIcmQuality
{
    Default = 0,
    Proof = 1,
    Normal = 2,
    Best = 3,
};

// One colour: up to eight 16-bit channels, 16 bytes.
struct SqvIcmColor
{
    quint16 channel[8] = {};
};

HqvIcmProfile openProfileFile(const QString& path);
HqvIcmProfile openProfileMemory(const void* data, qint64 size);
// A new, empty profile that can be written; it lives only behind its handle.
HqvIcmProfile createProfile();
void closeProfile(HqvIcmProfile profile);
// Parsed, a known class and data space, and a usable path through it for some intent.
bool isProfileValid(HqvIcmProfile profile);
bool getProfileHeader(HqvIcmProfile profile, SqvIcmHeader* header);
bool setProfileHeader(HqvIcmProfile profile, const SqvIcmHeader& header);
// With a null buffer the element's size goes to `size`; with a buffer at most `size` bytes
// from `offset` are copied and `size` becomes the count copied. False for a missing element.
bool getProfileElement(HqvIcmProfile profile, quint32 tag, quint32 offset, quint32* size, void* buffer);
// Creates the element (zero-filled) or changes its size.
bool setProfileElementSize(HqvIcmProfile profile, quint32 tag, quint32 size);
// Writes into an element made by setProfileElementSize; the bytes must fit into it.
bool setProfileElement(HqvIcmProfile profile, quint32 tag, quint32 offset, quint32* size, const void* bytes);
bool isProfileWritable(HqvIcmProfile profile);
// The whole profile as ICC bytes; empty for a null handle.
QByteArray profileToBytes(HqvIcmProfile profile);

enum class EqvIcmToneCurve
{
    Gamma,
    // the piecewise curve of sRGB: a linear toe, then gamma 2.4
    Srgb,
    // lightness L* as a fraction of 100
    LStar,
};

// A version 2 matrix-shaper display profile from the chromaticities of its white point and its
// red, green and blue primaries (x, y each); empty on failure.
QByteArray createRgbProfile(const QString& description, const QString& copyright, const double white[2],
    const double primaries[6], EqvIcmToneCurve curve, double gamma = 1.0);

// One transform through the profiles in order, one rendering intent per profile. Null when
// a profile is null, the counts differ, or no transform can be made. The last few chains made
// are kept: the same profile bytes, intents and quality give the same transform again, shared
// (one transform serves several threads), and each handle is given back by deleteTransform.
// With black point compensation the source's black is scaled onto the destination's.
HqvIcmTransform createMultiProfileTransform(const HqvIcmProfile* profiles, int count, const quint32* intents,
    int intentCount, EqvIcmQuality quality, bool blackPointCompensation = false);
// 16-bit RGB between two RGB matrix/shaper profiles (in either direction, tabulated tone curves
// and parametric ones in two segments included), or from one into Lab, takes the layer's own
// path, whatever the quality: within one code value of the engine's exact pipeline, where the
// engine's own 16-bit tables can be hundreds, into sRGB thousands, off in dark colours. So do
// 16-bit rows and records through chains of table-based profiles whose steps between the tables
// work on one channel at a time (RGB, CMYK and the like over Lab at both ends): the engine's exact
// words, where its optimised tables miss by thousands. A 16-bit chain with a step across
// channels (sRGB's matrix and curves into a printer's tables) takes the engine's own optimisation
// on the same path: the chain resampled into one grid as the engine resamples it, the engine's
// words at every sample checked. Every other chain, and every chain of 8-bit samples, goes
// through the engine.
bool translateBitmapBits(HqvIcmTransform transform, const void* source, EqvIcmBitmapFormat sourceFormat,
    quint32 width, quint32 height, quint32 sourceStride, void* destination,
    EqvIcmBitmapFormat destinationFormat, quint32 destinationStride);
bool translateColors(HqvIcmTransform transform, const SqvIcmColor* input, quint32 count,
    EqvIcmColorType inputType, SqvIcmColor* output, EqvIcmColorType outputType);
void deleteTransform(HqvIcmTransform transform);

// How many engine transforms were built since start: transforms are built per pixel layout
// pair on first use and then reused.
quint64 engineTransformsCreated();

// The colour engine's name as the options and the settings report show it: the library behind
// this layer with the version running, e.g. "Little CMS 2.14".
QString engineName();
} // namespace NqvIcm
