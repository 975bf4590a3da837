#include "Platform/qvIcm.h"

#include "Base/qvLogFile.h"
#include "Platform/qvIcmTablePath.h"
#include "Platform/qvSimd.h"

#include <QtCore/QFile>
#include <QtCore/QtEndian>

#include <immintrin.h>
#include <lcms2.h>
#include <lcms2_plugin.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace NqvIcm {
// 16-bit RGB through two RGB matrix/shaper profiles, the common pair of working spaces, or from
// one into Lab, without the engine: each source channel through its tone curve to linear light
// (a table of every 16-bit value), a 3 x 3 matrix into the destination's linear colorants (or
// into X/Xn, Y/Yn, Z/Zn, halved), and the destination's inverse tone curve (or L*a*b*'s cube
// root) interpolated in a table over the bits of the single-precision value: 256 points an
// octave, so the points crowd where the curves are steep, near black, and the table stays in
// the first-level cache. The engine's own floating-point pipeline gives the same values within
// one code value (checked when the path is made); its 16-bit tables can miss by far more.
struct SqvMatrixShaper
{
    // the octaves below 1 that the tables cover; anything darker counts as their lowest point
    static constexpr int octaves = 40;
    static constexpr int stepBits = 8; // 256 points an octave
    static constexpr int fractionBits = 23 - stepBits;
    static constexpr int firstPoint = (127 - octaves) << stepBits; // the bits of 2^-octaves, shifted
    static constexpr int points = (octaves << stepBits) + 2; // through 1, and one beyond
    // into Lab (the system's 16-bit encoding) instead of the second profile's RGB
    bool lab = false;
    std::vector<float> linearStore[3]; // 65536 values each, or empty where shared
    const float* linear[3] = {};
    float matrix[9] = {};
    std::vector<float> encodeStore[3]; // `points` values each, or empty where shared
    const float* encode[3] = {};
    // Destination curves of two segments whose inverse breaks where they meet (sRGB's parametric
    // curve, its parameters rounded to the profile's fixed point, jumps there): below
    // `breakAt[c]` the encoding is the inverse's lower segment, `x` × slope + offset; from it up,
    // the table, which then holds the upper segment carried on below the break, smooth across
    // the interval that the break falls into.
    bool piecewise = false;
    float breakAt[3] = {};
    float slope[3] = {};
    float offset[3] = {};
    // Destination tone curves that are tables (sRGB's, L*'s): the engine evaluates their inverse
    // on the linear value rounded to 16 bits, a step function that no interpolation between
    // points follows. Such a pair repeats the engine's own steps instead: the one matrix it
    // joins from the two profiles', in double precision and rounded to single precision as it
    // does, the value rounded to a word as it rounds, and the inverse curve's value for that word.
    bool wordCurves = false;
    double stageMatrix[9] = {};
    std::vector<quint16> wordStore[3]; // 65536 words each, or empty where shared
    const quint16* words[3] = {};
};

struct SqvIcmProfile
{
    SqvIcmHeader header;
    // raw elements in their order in the file
    std::vector<std::pair<quint32, QByteArray>> tags;
    bool writable = false;
    // the profile as ICC bytes; emptied by every edit and rebuilt on demand
    QByteArray bytes;
    // the engine's view of `bytes`, opened on demand and dropped by every edit
    cmsHPROFILE engine = nullptr;
};

struct SqvIcmTransform
{
    std::vector<cmsHPROFILE> profiles;
    std::vector<cmsUInt32Number> intents;
    cmsUInt32Number flags = 0;
    bool blackPointCompensation = false;
    cmsColorSpaceSignature inputSpace = cmsSigRgbData;
    cmsColorSpaceSignature outputSpace = cmsSigRgbData;
    std::mutex mutex;
    // engine transforms by (input format, output format)
    std::map<std::pair<cmsUInt32Number, cmsUInt32Number>, cmsHTRANSFORM> engines;
    // our own path for a pair of RGB matrix/shaper profiles, once asked for; null for others
    std::unique_ptr<SqvMatrixShaper> matrixShaper;
    bool matrixShaperAsked = false;
    // our own path for a chain of grids, once asked for; null for others
    std::unique_ptr<NqvIcmTablePath::SqvTablePath> tablePath;
    bool tablePathAsked = false;
    // its holders: the callers that made it and the cache of made transforms
    std::atomic<int> references {1};
};
} // namespace NqvIcm

using namespace NqvIcm;

namespace {
constexpr quint32 kHeaderSize = 128;
// profiles beyond this are refused rather than read into memory
constexpr qint64 kMaxProfileSize = qint64(256) * 1024 * 1024;
constexpr int kMaxProfilesInChain = 255;

std::atomic<quint64> gEngineTransforms {0};

void logEngineError(cmsContext, cmsUInt32Number code, const char* text)
{
    qvDebug("NqvIcm : Error: Little CMS error %u: %s", unsigned(code), text ? text : "");
}

// The exact pipeline that the engine builds for a chain, taken when it is about to optimise it
// (after its own clean-up of identities and paired conversions, so the stages are those that
// its unoptimised transforms evaluate); only on the thread that asks, and only while it asks.
thread_local bool tCapturing = false;
thread_local cmsPipeline* tCaptured = nullptr;

cmsBool captureExactPipeline(
    cmsPipeline** pipeline, cmsUInt32Number, cmsUInt32Number*, cmsUInt32Number*, cmsUInt32Number*)
{
    if (tCapturing && !tCaptured && pipeline && *pipeline) tCaptured = cmsPipelineDup(*pipeline);
    // never optimises: the engine goes on with its own optimisations
    return FALSE;
}

cmsPluginOptimization gCapturePlugin
    = {{cmsPluginMagicNumber, 2060, cmsPluginOptimizationSig, nullptr}, captureExactPipeline};

cmsContext engineContext()
{
    static const cmsContext context = [] {
        cmsContext created = cmsCreateContext(&gCapturePlugin, nullptr);
        cmsSetLogErrorHandlerTHR(created, logEngineError);
        return created;
    }();
    return context;
}

// The header's 32 big-endian words in field order; the reserved bytes follow at 84.
void headerFromBytes(const uchar* p, SqvIcmHeader& h)
{
    quint32 words[21];
    for (int i = 0; i < 21; ++i) words[i] = qFromBigEndian<quint32>(p + 4 * i);
    h.size = words[0];
    h.cmmType = words[1];
    h.version = words[2];
    h.deviceClass = words[3];
    h.colorSpace = words[4];
    h.connectionSpace = words[5];
    std::copy(words + 6, words + 9, h.dateTime);
    h.signature = words[9];
    h.platform = words[10];
    h.flags = words[11];
    h.manufacturer = words[12];
    h.model = words[13];
    std::copy(words + 14, words + 16, h.attributes);
    h.renderingIntent = words[16];
    for (int i = 0; i < 3; ++i) h.illuminant[i] = qint32(words[17 + i]);
    h.creator = words[20];
    std::memcpy(h.reserved, p + 84, sizeof h.reserved);
}

void headerToBytes(const SqvIcmHeader& h, uchar* p)
{
    const quint32 words[21] = {h.size, h.cmmType, h.version, h.deviceClass, h.colorSpace, h.connectionSpace,
        h.dateTime[0], h.dateTime[1], h.dateTime[2], h.signature, h.platform, h.flags, h.manufacturer,
        h.model, h.attributes[0], h.attributes[1], h.renderingIntent, quint32(h.illuminant[0]),
        quint32(h.illuminant[1]), quint32(h.illuminant[2]), h.creator};
    for (int i = 0; i < 21; ++i) qToBigEndian<quint32>(words[i], p + 4 * i);
    std::memcpy(p + 84, h.reserved, sizeof h.reserved);
}

// Splits ICC bytes into header and elements; null when any length or offset does not fit.
HqvIcmProfile parseProfile(const QByteArray& data)
{
    if (data.size() < qint64(kHeaderSize) + 4) return nullptr;
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const quint32 declared = qFromBigEndian<quint32>(p);
    if (declared < kHeaderSize + 4 || declared > quint32(data.size())) return nullptr;
    const quint32 tagCount = qFromBigEndian<quint32>(p + kHeaderSize);
    if (quint64(tagCount) * 12 + kHeaderSize + 4 > declared) return nullptr;

    auto* profile = new SqvIcmProfile;
    headerFromBytes(p, profile->header);
    for (quint32 i = 0; i < tagCount; ++i) {
        const uchar* entry = p + kHeaderSize + 4 + 12 * i;
        const quint32 tag = qFromBigEndian<quint32>(entry);
        const quint32 offset = qFromBigEndian<quint32>(entry + 4);
        const quint32 size = qFromBigEndian<quint32>(entry + 8);
        if (offset < kHeaderSize || quint64(offset) + size > declared) {
            delete profile;
            return nullptr;
        }
        const bool known = std::any_of(profile->tags.begin(), profile->tags.end(),
            [tag](const std::pair<quint32, QByteArray>& t) { return t.first == tag; });
        if (!known)
            profile->tags.emplace_back(tag, QByteArray(reinterpret_cast<const char*>(p + offset), int(size)));
    }
    profile->bytes = data.left(int(declared));
    return profile;
}

QByteArray serialise(const SqvIcmProfile& profile)
{
    const quint32 tagCount = quint32(profile.tags.size());
    const quint32 tableEnd = kHeaderSize + 4 + 12 * tagCount;
    QByteArray out(int(tableEnd), '\0');
    auto* p = reinterpret_cast<uchar*>(out.data());
    qToBigEndian<quint32>(tagCount, p + kHeaderSize);
    // identical elements (A2B0 and B2A0 of a symmetric table) are stored once
    std::vector<std::pair<const QByteArray*, quint32>> stored;
    for (quint32 i = 0; i < tagCount; ++i) {
        const QByteArray& element = profile.tags[i].second;
        quint32 offset = 0;
        for (const auto& s : stored) {
            if (*s.first == element) {
                offset = s.second;
                break;
            }
        }
        if (offset == 0) {
            while (out.size() % 4) out.append('\0');
            offset = quint32(out.size());
            out.append(element);
            stored.emplace_back(&element, offset);
        }
        p = reinterpret_cast<uchar*>(out.data());
        uchar* entry = p + kHeaderSize + 4 + 12 * i;
        qToBigEndian<quint32>(profile.tags[i].first, entry);
        qToBigEndian<quint32>(offset, entry + 4);
        qToBigEndian<quint32>(quint32(element.size()), entry + 8);
    }
    while (out.size() % 4) out.append('\0');
    SqvIcmHeader header = profile.header;
    header.size = quint32(out.size());
    uchar headerBytes[kHeaderSize];
    headerToBytes(header, headerBytes);
    out.replace(0, int(kHeaderSize), reinterpret_cast<const char*>(headerBytes), int(kHeaderSize));
    return out;
}

const QByteArray& currentBytes(SqvIcmProfile& profile)
{
    if (profile.bytes.isEmpty()) profile.bytes = serialise(profile);
    return profile.bytes;
}

cmsHPROFILE engineProfile(SqvIcmProfile& profile)
{
    if (!profile.engine) {
        const QByteArray& bytes = currentBytes(profile);
        profile.engine
            = cmsOpenProfileFromMemTHR(engineContext(), bytes.constData(), cmsUInt32Number(bytes.size()));
    }
    return profile.engine;
}

void markEdited(SqvIcmProfile& profile)
{
    profile.bytes.clear();
    if (profile.engine) {
        cmsCloseProfile(profile.engine);
        profile.engine = nullptr;
    }
}

std::pair<quint32, QByteArray>* findTag(SqvIcmProfile& profile, quint32 tag)
{
    for (auto& t : profile.tags)
        if (t.first == tag) return &t;
    return nullptr;
}

bool isKnownClass(quint32 deviceClass)
{
    switch (deviceClass) {
    case cmsSigInputClass:
    case cmsSigDisplayClass:
    case cmsSigOutputClass:
    case cmsSigLinkClass:
    case cmsSigAbstractClass:
    case cmsSigColorSpaceClass:
    case cmsSigNamedColorClass:
        return true;
    default:
        return false;
    }
}

bool isKnownSpace(quint32 space)
{
    // Every colour-space signature of the engine is below 2^31; a larger number from a file is
    // none of them and lies outside the range of the engine's enum, so it never becomes one.
    if (space > 0x7fffffffu) return false;
    const auto signature = cmsColorSpaceSignature(space);
    return _cmsLCMScolorSpace(signature) != 0 && cmsChannelsOfColorSpace(signature) > 0;
}

bool hasUsablePath(cmsHPROFILE engine, quint32 deviceClass)
{
    switch (deviceClass) {
    case cmsSigNamedColorClass:
        return cmsIsTag(engine, cmsSigNamedColor2Tag);
    case cmsSigLinkClass:
    case cmsSigAbstractClass:
        return cmsIsTag(engine, cmsSigAToB0Tag) || cmsIsTag(engine, cmsSigDToB0Tag);
    default:
        break;
    }
    // the engine's own test also accepts a matrix-shaper, and for grey only with its tone curve
    for (cmsUInt32Number intent = 0; intent <= 3; ++intent)
        if (cmsIsIntentSupported(engine, intent, LCMS_USED_AS_INPUT)
            || cmsIsIntentSupported(engine, intent, LCMS_USED_AS_OUTPUT))
            return true;
    return false;
}

// --- pixel layouts ---------------------------------------------------------------------------

struct SqvLayout
{
    cmsUInt32Number format = 0; // 0: not possible
    // Lab of the system, handed to the engine as floats per row: 1 for 8-bit quads, 2 for words
    int labSampleBytes = 0;
    bool greyQuads = false; // grey written back into bytes 0 to 2
    quint32 pixelBytes = 0;
};

SqvLayout bitmapLayout(EqvIcmBitmapFormat format, cmsColorSpaceSignature space)
{
    SqvLayout layout;
    const int type = _cmsLCMScolorSpace(space);
    const int channels = cmsChannelsOfColorSpace(space);
    if (type == 0 || channels < 1) return layout;
    switch (format) {
    case EqvIcmBitmapFormat::RgbQuads8:
    case EqvIcmBitmapFormat::CmykQuads8:
    case EqvIcmBitmapFormat::LabQuads8:
        if (channels > 4) return layout;
        layout.pixelBytes = 4;
        if (space == cmsSigLabData) {
            layout.format = TYPE_Lab_FLT;
            layout.labSampleBytes = 1;
            return layout;
        }
        layout.format = COLORSPACE_SH(type) | CHANNELS_SH(channels) | BYTES_SH(1) | EXTRA_SH(4 - channels);
        layout.greyQuads = channels == 1;
        return layout;
    case EqvIcmBitmapFormat::Rgb16:
        if (channels != 3 || space == cmsSigLabData) return layout;
        layout.format = COLORSPACE_SH(type) | CHANNELS_SH(3) | BYTES_SH(2);
        layout.pixelBytes = 6;
        return layout;
    case EqvIcmBitmapFormat::Lab16:
        if (space != cmsSigLabData) return layout;
        layout.format = TYPE_Lab_FLT;
        layout.labSampleBytes = 2;
        layout.pixelBytes = 6;
        return layout;
    case EqvIcmBitmapFormat::Cmyk16:
        if (channels != 4) return layout;
        // the engine's reversed flavour reads and writes 65535 - ink as it packs the row, so the
        // row needs no complement of its own
        layout.format = COLORSPACE_SH(type) | CHANNELS_SH(4) | BYTES_SH(2) | FLAVOR_SH(1);
        layout.pixelBytes = 8;
        return layout;
    }
    return layout;
}

int recordChannels(EqvIcmColorType type)
{
    switch (type) {
    case EqvIcmColorType::Gray:
        return 1;
    case EqvIcmColorType::Cmyk:
        return 4;
    default:
        return 3;
    }
}

SqvLayout recordLayout(EqvIcmColorType type, cmsColorSpaceSignature space)
{
    SqvLayout layout;
    const int pixelType = _cmsLCMScolorSpace(space);
    const int channels = cmsChannelsOfColorSpace(space);
    if (pixelType == 0 || channels != recordChannels(type)) return layout;
    if (space == cmsSigLabData) {
        layout.format = TYPE_Lab_FLT;
        layout.labSampleBytes = 2;
    } else {
        layout.format
            = COLORSPACE_SH(pixelType) | CHANNELS_SH(channels) | BYTES_SH(2) | EXTRA_SH(8 - channels);
    }
    return layout;
}

// 65535 - v of `count` words; `out` may be `in`
void complementWords(const quint16* in, size_t count, quint16* out)
{
    for (size_t i = 0; i < count; ++i) out[i] = quint16(~in[i]);
}

// The system's 16-bit Lab keeps L with 65535 = 100 and a, b with 256 per unit around 32768. The
// engine takes it as floating-point Lab: its 16-bit Lab path interpolates a coarse table and
// misses white by half a percent.
void systemToEngineLab(const quint16* samples, size_t stride, quint32 count, float* out)
{
    for (quint32 i = 0; i < count; ++i, samples += stride, out += 3) {
        out[0] = float(samples[0]) * (100.0f / 65535.0f);
        out[1] = float(int(samples[1]) - 32768) * (1.0f / 256.0f);
        out[2] = float(int(samples[2]) - 32768) * (1.0f / 256.0f);
    }
}

// 8-bit Lab holds L/100 and a/256 + 0.5, b/256 + 0.5 as fractions of 255.
void systemToEngineLab(const uchar* samples, size_t stride, quint32 count, float* out)
{
    for (quint32 i = 0; i < count; ++i, samples += stride, out += 3) {
        out[0] = float(samples[0]) * (100.0f / 255.0f);
        out[1] = float(samples[1]) * (256.0f / 255.0f) - 128.0f;
        out[2] = float(samples[2]) * (256.0f / 255.0f) - 128.0f;
    }
}

quint16 clampToWord(float v)
{
    return quint16(std::min(65535.0f, std::max(0.0f, v)) + 0.5f);
}

uchar clampToByte(float v)
{
    return uchar(std::min(255.0f, std::max(0.0f, v)) + 0.5f);
}

void engineToSystemLab(const float* in, quint32 count, uchar* samples, size_t stride)
{
    for (quint32 i = 0; i < count; ++i, samples += stride, in += 3) {
        samples[0] = clampToByte(in[0] * 2.55f);
        samples[1] = clampToByte((in[1] + 128.0f) * (255.0f / 256.0f));
        samples[2] = clampToByte((in[2] + 128.0f) * (255.0f / 256.0f));
    }
}

void engineToSystemLab(const float* in, quint32 count, quint16* samples, size_t stride)
{
    for (quint32 i = 0; i < count; ++i, samples += stride, in += 3) {
        samples[0] = clampToWord(in[0] * 655.35f);
        samples[1] = clampToWord(in[1] * 256.0f + 32768.0f);
        samples[2] = clampToWord(in[2] * 256.0f + 32768.0f);
    }
}

// --- the matrix/shaper path ---------------------------------------------------------------------

constexpr cmsUInt32Number kRgbWords = COLORSPACE_SH(PT_RGB) | CHANNELS_SH(3) | BYTES_SH(2);

// 2^-octaves, the darkest value the tables tell apart
inline float darkestEncoded()
{
    return 1.0f / float(quint64(1) << SqvMatrixShaper::octaves);
}

// The value at `x` (within 2^-octaves .. 1) interpolated in an encoding table: the point from
// the exponent and the top mantissa bits, the fraction from the others, both exact.
inline float encodeAt(const float* table, float x)
{
    quint32 bits;
    std::memcpy(&bits, &x, sizeof bits);
    const int i = int(bits >> SqvMatrixShaper::fractionBits) - SqvMatrixShaper::firstPoint;
    const float fraction = float(bits & ((1u << SqvMatrixShaper::fractionBits) - 1))
        * (1.0f / float(1 << SqvMatrixShaper::fractionBits));
    return table[i] + fraction * (table[i + 1] - table[i]);
}

// The last step of a pixel: three encodings `v` (destination tone curves, or the L*a*b*
// function f of X/Xn, Y/Yn, Z/Zn) into three words. The vector path repeats these operations
// in the same order, so both give the same bytes.
inline void encodeRgb(const float v[3], quint16* out)
{
    for (int c = 0; c < 3; ++c) out[c] = clampToWord(v[c] * 65535.0f);
}

inline void encodeLab(const float v[3], quint16* out)
{
    out[0] = clampToWord((v[1] * 116.0f - 16.0f) * 655.35f);
    out[1] = clampToWord((v[0] - v[1]) * 500.0f * 256.0f + 32768.0f);
    out[2] = clampToWord((v[1] - v[2]) * 200.0f * 256.0f + 32768.0f);
}

// How a pixel's encoding ends: through the second profile's inverse curves in one table each,
// through L*a*b*'s function, or through inverse curves that break in two segments.
enum class EqvEncoding
{
    Table,
    Lab,
    Piecewise,
};

// One pixel of three words at `in` into three words at `out` (which may be the same pixel).
template<EqvEncoding Kind>
inline void matrixShaperPixel(const SqvMatrixShaper& m, const quint16* in, quint16* out)
{
    constexpr bool Lab = Kind == EqvEncoding::Lab;
    const float r = m.linear[0][in[0]], g = m.linear[1][in[1]], b = m.linear[2][in[2]];
    const float darkest = darkestEncoded();
    float v[3];
    for (int c = 0; c < 3; ++c) {
        float x = m.matrix[3 * c] * r + m.matrix[3 * c + 1] * g + m.matrix[3 * c + 2] * b;
        x = std::min(1.0f, std::max(darkest, x));
        v[c] = encodeAt(m.encode[c], x);
        if (Kind == EqvEncoding::Piecewise && x < m.breakAt[c]) v[c] = x * m.slope[c] + m.offset[c];
    }
    if (Lab)
        encodeLab(v, out);
    else
        encodeRgb(v, out);
}

// One pixel of a pair with tabulated destination curves, step by step as the engine takes it.
inline void wordCurvePixel(const SqvMatrixShaper& m, const quint16* in, quint16* out)
{
    const double r = m.linear[0][in[0]], g = m.linear[1][in[1]], b = m.linear[2][in[2]];
    quint16 word[3];
    for (int c = 0; c < 3; ++c) {
        double x = 0.0;
        x += r * m.stageMatrix[3 * c];
        x += g * m.stageMatrix[3 * c + 1];
        x += b * m.stageMatrix[3 * c + 2];
        word[c] = m.words[c][NqvIcmTablePath::engineWord(double(float(x)))];
    }
    for (int c = 0; c < 3; ++c) out[c] = word[c];
}

// The scalar path for any stride.
void matrixShaperPixels(const SqvMatrixShaper& m, const quint16* in, size_t inStride, quint16* out,
    size_t outStride, quint32 count)
{
    for (quint32 x = 0; x < count; ++x, in += inStride, out += outStride) {
        if (m.wordCurves)
            wordCurvePixel(m, in, out);
        else if (m.lab)
            matrixShaperPixel<EqvEncoding::Lab>(m, in, out);
        else if (m.piecewise)
            matrixShaperPixel<EqvEncoding::Piecewise>(m, in, out);
        else
            matrixShaperPixel<EqvEncoding::Table>(m, in, out);
    }
}

// Four words as one 64-bit value, word k in bits 16k up (little-endian, as every processor with
// AVX2).
inline quint64 wordsAt(const quint16* words)
{
    quint64 four;
    std::memcpy(&four, words, sizeof four);
    return four;
}

// The table's value for word `k` of eight pixels, the words read as six 64-bit values (fewer
// loads than one a word), broadcast to every lane.
__attribute__((target("avx2"), always_inline)) inline __m256 linearAt(
    const float* table, const quint64* words, int k)
{
    return _mm256_broadcast_ss(table + (quint32(words[k / 4] >> (16 * (k % 4))) & 0xffffu));
}

// Table lookups of eight lanes, channel `c` of eight pixels. Loads one by one: this processor's
// gathers are far slower than plain loads. Each load broadcasts its value and a blend takes it
// into its lane: blends run on three ports, inserts and shuffles on one. The lanes hold the
// pixels in the order 0 1 4 5 | 2 3 6 7 (the order that packing back into words undoes).
__attribute__((target("avx2"), always_inline)) inline __m256 linearLanes(
    const float* table, const quint64* words, int c)
{
    const __m256 l01 = _mm256_blend_ps(linearAt(table, words, c), linearAt(table, words, 3 + c), 0x02);
    const __m256 l45 = _mm256_blend_ps(linearAt(table, words, 12 + c), linearAt(table, words, 15 + c), 0x08);
    const __m256 l23 = _mm256_blend_ps(linearAt(table, words, 6 + c), linearAt(table, words, 9 + c), 0x20);
    const __m256 l67 = _mm256_blend_ps(linearAt(table, words, 18 + c), linearAt(table, words, 21 + c), 0x80);
    return _mm256_blend_ps(_mm256_blend_ps(l01, l45, 0x0c), _mm256_blend_ps(l23, l67, 0xc0), 0xf0);
}

// An encoding table's point `at` and the one after it, as one 64-bit value in every 64-bit lane.
__attribute__((target("avx2"), always_inline)) inline __m256d pairAt(const float* table, quint32 at)
{
    qint64 pair;
    std::memcpy(&pair, table + at, sizeof pair);
    return _mm256_castsi256_pd(_mm256_set1_epi64x(pair));
}

// The points of two lanes, read back from memory as one 64-bit value
__attribute__((target("avx2"), always_inline)) inline void pairsAt(
    const float* table, const quint32* at, __m256d& first, __m256d& second)
{
    quint64 both;
    std::memcpy(&both, at, sizeof both);
    first = pairAt(table, quint32(both));
    second = pairAt(table, quint32(both >> 32));
}

// Each of eight lanes' point and the next, the points (never negative) read back from memory at
// `at`: taking them out of a vector register costs shuffles again.
__attribute__((target("avx2"), always_inline)) inline void lookupPairLanes(
    const float* table, const quint32* at, __m256& below, __m256& above)
{
    __m256d p0, p1, p2, p3, p4, p5, p6, p7;
    pairsAt(table, at, p0, p1);
    pairsAt(table, at + 2, p2, p3);
    pairsAt(table, at + 4, p4, p5);
    pairsAt(table, at + 6, p6, p7);
    const __m256d p01 = _mm256_blend_pd(p0, p1, 0x2);
    const __m256d p23 = _mm256_blend_pd(p2, p3, 0x2);
    const __m256d p45 = _mm256_blend_pd(p4, p5, 0x8);
    const __m256d p67 = _mm256_blend_pd(p6, p7, 0x8);
    const __m256 even = _mm256_castpd_ps(_mm256_blend_pd(p01, p45, 0xc));
    const __m256 odd = _mm256_castpd_ps(_mm256_blend_pd(p23, p67, 0xc));
    below = _mm256_shuffle_ps(even, odd, _MM_SHUFFLE(2, 0, 2, 0));
    above = _mm256_shuffle_ps(even, odd, _MM_SHUFFLE(3, 1, 3, 1));
}

// clampToWord of eight lanes
__attribute__((target("avx2"), always_inline)) inline __m256i wordLanes(__m256 v)
{
    const __m256 top = _mm256_set1_ps(65535.0f);
    return _mm256_cvttps_epi32(
        _mm256_add_ps(_mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), top), _mm256_set1_ps(0.5f)));
}

// pixels in one batch of the vector path, a multiple of eight; its buffers take 3 KB of stack
constexpr int kMatrixShaperBatch = 128;

// Up to a batch of pixels (a multiple of eight), in 32-bit lanes in the order of linearLanes; the
// arithmetic is that of matrixShaperPixel operation by operation, with no fused multiply-add, so
// both paths give the same bytes. Two passes over small planar buffers rather than one: a
// pixel's table lookups, matrix and interpolation form one long chain of dependent steps, and in
// one pass the processor cannot look far enough ahead to overlap the chains of the next pixels.
// The first pass ends with each encoding's point and fraction, the second looks the points up.
template<EqvEncoding Kind>
__attribute__((target("avx2"), always_inline)) inline void matrixShaperBatch(
    const SqvMatrixShaper& m, const quint16* in, quint16* out, int count)
{
    constexpr bool Lab = Kind == EqvEncoding::Lab;
    constexpr bool Piecewise = Kind == EqvEncoding::Piecewise;
    alignas(32) quint32 point[3][kMatrixShaperBatch];
    alignas(32) float fraction[3][kMatrixShaperBatch];
    // the lower segment's value, and all ones in lanes below the break
    alignas(32) float lower[Piecewise ? 3 : 1][Piecewise ? kMatrixShaperBatch : 8];
    alignas(32) float belowBreak[Piecewise ? 3 : 1][Piecewise ? kMatrixShaperBatch : 8];
    constexpr int fractionMask = (1 << SqvMatrixShaper::fractionBits) - 1;
    for (int j = 0; j < count; j += 8) {
        const quint16* pixels = in + 3 * j;
        const quint64 words[6] = {wordsAt(pixels), wordsAt(pixels + 4), wordsAt(pixels + 8),
            wordsAt(pixels + 12), wordsAt(pixels + 16), wordsAt(pixels + 20)};
        const __m256 r = linearLanes(m.linear[0], words, 0);
        const __m256 g = linearLanes(m.linear[1], words, 1);
        const __m256 b = linearLanes(m.linear[2], words, 2);
#pragma GCC unroll 3
        for (int c = 0; c < 3; ++c) {
            __m256 x = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(m.matrix[3 * c]), r),
                                         _mm256_mul_ps(_mm256_set1_ps(m.matrix[3 * c + 1]), g)),
                _mm256_mul_ps(_mm256_set1_ps(m.matrix[3 * c + 2]), b));
            x = _mm256_min_ps(_mm256_max_ps(x, _mm256_set1_ps(darkestEncoded())), _mm256_set1_ps(1.0f));
            const __m256i bits = _mm256_castps_si256(x);
            _mm256_store_si256(reinterpret_cast<__m256i*>(point[c] + j),
                _mm256_sub_epi32(_mm256_srli_epi32(bits, SqvMatrixShaper::fractionBits),
                    _mm256_set1_epi32(SqvMatrixShaper::firstPoint)));
            _mm256_store_ps(fraction[c] + j,
                _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_and_si256(bits, _mm256_set1_epi32(fractionMask))),
                    _mm256_set1_ps(1.0f / float(1 << SqvMatrixShaper::fractionBits))));
            if (Piecewise) {
                _mm256_store_ps(lower[c] + j,
                    _mm256_add_ps(_mm256_mul_ps(x, _mm256_set1_ps(m.slope[c])), _mm256_set1_ps(m.offset[c])));
                _mm256_store_ps(
                    belowBreak[c] + j, _mm256_cmp_ps(x, _mm256_set1_ps(m.breakAt[c]), _CMP_LT_OQ));
            }
        }
    }
    // words R0 R1 G0 G1 B0 B1 B0 B1 of a lane into R0 G0 B0 R1 G1 B1
    const __m256i interleave = _mm256_setr_epi8(0, 1, 4, 5, 8, 9, 2, 3, 6, 7, 10, 11, -1, -1, -1, -1, 0, 1, 4,
        5, 8, 9, 2, 3, 6, 7, 10, 11, -1, -1, -1, -1);
    for (int j = 0; j < count; j += 8) {
        __m256 v[3];
#pragma GCC unroll 3
        for (int c = 0; c < 3; ++c) {
            __m256 below, above;
            lookupPairLanes(m.encode[c], point[c] + j, below, above);
            v[c] = _mm256_add_ps(
                below, _mm256_mul_ps(_mm256_load_ps(fraction[c] + j), _mm256_sub_ps(above, below)));
            if (Piecewise)
                v[c]
                    = _mm256_blendv_ps(v[c], _mm256_load_ps(lower[c] + j), _mm256_load_ps(belowBreak[c] + j));
        }
        __m256i w0, w1, w2;
        if (Lab) {
            const __m256 offset = _mm256_set1_ps(32768.0f);
            const __m256 perUnit = _mm256_set1_ps(256.0f);
            w0 = wordLanes(_mm256_mul_ps(
                _mm256_sub_ps(_mm256_mul_ps(v[1], _mm256_set1_ps(116.0f)), _mm256_set1_ps(16.0f)),
                _mm256_set1_ps(655.35f)));
            w1 = wordLanes(_mm256_add_ps(
                _mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(v[0], v[1]), _mm256_set1_ps(500.0f)), perUnit),
                offset));
            w2 = wordLanes(_mm256_add_ps(
                _mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(v[1], v[2]), _mm256_set1_ps(200.0f)), perUnit),
                offset));
        } else {
            const __m256 top = _mm256_set1_ps(65535.0f);
            w0 = wordLanes(_mm256_mul_ps(v[0], top));
            w1 = wordLanes(_mm256_mul_ps(v[1], top));
            w2 = wordLanes(_mm256_mul_ps(v[2], top));
        }
        const __m256i pixelsLow = _mm256_shuffle_epi8(
            _mm256_packus_epi32(_mm256_unpacklo_epi64(w0, w1), _mm256_unpacklo_epi64(w2, w2)), interleave);
        const __m256i pixelsHigh = _mm256_shuffle_epi8(
            _mm256_packus_epi32(_mm256_unpackhi_epi64(w0, w1), _mm256_unpackhi_epi64(w2, w2)), interleave);
        // each store's four spare bytes are overwritten by the next; the last writes twelve
        auto* target = reinterpret_cast<uchar*>(out + 3 * size_t(j));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target), _mm256_castsi256_si128(pixelsLow));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + 12), _mm256_extracti128_si256(pixelsLow, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + 24), _mm256_castsi256_si128(pixelsHigh));
        const __m128i last = _mm256_extracti128_si256(pixelsHigh, 1);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(target + 36), last);
        const qint32 tail = _mm_extract_epi32(last, 2);
        std::memcpy(target + 44, &tail, 4);
    }
}

// A row in batches; the pixels short of eight at its end go the scalar way. A batch reads all
// its pixels before it writes any, so a row converted in place comes out the same.
template<EqvEncoding Kind>
__attribute__((target("avx2"))) void matrixShaperRowAvx2(
    const SqvMatrixShaper& m, const quint16* in, quint16* out, quint32 count)
{
    quint32 x = 0;
    while (count - x >= 8) {
        const int batch = int(std::min<quint32>(kMatrixShaperBatch, (count - x) & ~7u));
        matrixShaperBatch<Kind>(m, in + 3 * size_t(x), out + 3 * size_t(x), batch);
        x += quint32(batch);
    }
    matrixShaperPixels(m, in + 3 * size_t(x), 3, out + 3 * size_t(x), 3, count - x);
}

// The word indices of eight pixels' values `v` (single-precision values held as doubles, four
// pixels each), as engineWord takes them: the value saturated first, where engineWord returns
// early, then floored about 32768 rather than 32767 so that 0 and 65535 both fit the 16
// integer bits (the rounding to 1/65536 is the same about either, an even count of steps
// apart). `low` holds the pixels 0 1 4 5, `high` 2 3 6 7, the lanes of linearLanes; the result
// holds them in pixel order.
__attribute__((target("avx2"), always_inline)) inline __m256 engineWordSums(__m256d v)
{
    const __m256d d = _mm256_min_pd(
        _mm256_max_pd(_mm256_add_pd(_mm256_mul_pd(v, _mm256_set1_pd(65535.0)), _mm256_set1_pd(0.5)),
            _mm256_setzero_pd()),
        _mm256_set1_pd(65535.0));
    return _mm256_castpd_ps(
        _mm256_add_pd(_mm256_sub_pd(d, _mm256_set1_pd(32768.0)), _mm256_set1_pd(68719476736.0 * 1.5)));
}

__attribute__((target("avx2"), always_inline)) inline __m256i engineWordLanes(__m256d low, __m256d high)
{
    // the low halves of the sums: 0 1 2 3 | 4 5 6 7
    const __m256i bits = _mm256_castps_si256(
        _mm256_shuffle_ps(engineWordSums(low), engineWordSums(high), _MM_SHUFFLE(2, 0, 2, 0)));
    return _mm256_add_epi32(_mm256_srai_epi32(bits, 16), _mm256_set1_epi32(32768));
}

// One row of the joined matrix over four pixels' linear values, rounded to single precision.
__attribute__((target("avx2"), always_inline)) inline __m256d stageRow(
    const double row[3], const __m256d v[3])
{
    __m256d sum = _mm256_mul_pd(v[0], _mm256_set1_pd(row[0]));
    sum = _mm256_add_pd(sum, _mm256_mul_pd(v[1], _mm256_set1_pd(row[1])));
    sum = _mm256_add_pd(sum, _mm256_mul_pd(v[2], _mm256_set1_pd(row[2])));
    return _mm256_cvtps_pd(_mm256_cvtpd_ps(sum));
}

// A row of a pair with tabulated destination curves in batches: a first pass takes eight pixels
// at a time through the matrix in double precision as wordCurvePixel does (no fused
// multiply-add) into word indices, a second looks the words up one by one. A batch reads all
// its pixels before it writes any, so a row converted in place comes out the same.
__attribute__((target("avx2"))) void wordCurveRowAvx2(
    const SqvMatrixShaper& m, const quint16* in, quint16* out, quint32 count)
{
    alignas(32) qint32 word[3][kMatrixShaperBatch];
    quint32 x = 0;
    while (count - x >= 8) {
        const int batch = int(std::min<quint32>(kMatrixShaperBatch, (count - x) & ~7u));
        for (int j = 0; j < batch; j += 8) {
            const quint16* pixels = in + 3 * (size_t(x) + size_t(j));
            const quint64 words[6] = {wordsAt(pixels), wordsAt(pixels + 4), wordsAt(pixels + 8),
                wordsAt(pixels + 12), wordsAt(pixels + 16), wordsAt(pixels + 20)};
            __m256d low[3], high[3];
#pragma GCC unroll 3
            for (int c = 0; c < 3; ++c) {
                const __m256 lanes = linearLanes(m.linear[c], words, c);
                low[c] = _mm256_cvtps_pd(_mm256_castps256_ps128(lanes));
                high[c] = _mm256_cvtps_pd(_mm256_extractf128_ps(lanes, 1));
            }
#pragma GCC unroll 3
            for (int c = 0; c < 3; ++c)
                _mm256_store_si256(reinterpret_cast<__m256i*>(word[c] + j),
                    engineWordLanes(
                        stageRow(m.stageMatrix + 3 * c, low), stageRow(m.stageMatrix + 3 * c, high)));
        }
        quint16* target = out + 3 * size_t(x);
        for (int j = 0; j < batch; ++j, target += 3) {
            target[0] = m.words[0][word[0][j]];
            target[1] = m.words[1][word[1][j]];
            target[2] = m.words[2][word[2][j]];
        }
        x += quint32(batch);
    }
    matrixShaperPixels(m, in + 3 * size_t(x), 3, out + 3 * size_t(x), 3, count - x);
}

template<size_t InStride, size_t OutStride>
void runMatrixShaper(const SqvMatrixShaper& m, const quint16* in, quint16* out, quint32 count)
{
    if (InStride == 3 && OutStride == 3 && NqvSimd::useAvx2()) {
        if (m.wordCurves)
            wordCurveRowAvx2(m, in, out, count);
        else if (m.lab)
            matrixShaperRowAvx2<EqvEncoding::Lab>(m, in, out, count);
        else if (m.piecewise)
            matrixShaperRowAvx2<EqvEncoding::Piecewise>(m, in, out, count);
        else
            matrixShaperRowAvx2<EqvEncoding::Table>(m, in, out, count);
    } else {
        matrixShaperPixels(m, in, InStride, out, OutStride, count);
    }
}

// The colorant matrix (columns: red, green and blue in XYZ) and the tone curves of an RGB
// matrix/shaper profile used with `intent` in `direction`; false for any other profile.
bool readMatrixShaper(cmsHPROFILE profile, cmsUInt32Number intent, int direction, double matrix[9],
    const cmsToneCurve* curves[3])
{
    if (cmsGetColorSpace(profile) != cmsSigRgbData || cmsGetPCS(profile) != cmsSigXYZData) return false;
    const cmsProfileClassSignature kind = cmsGetDeviceClass(profile);
    if (kind == cmsSigLinkClass || kind == cmsSigAbstractClass || kind == cmsSigNamedColorClass) return false;
    // a table takes precedence over the matrix in the engine: the intent's own, a floating-point
    // one, or the perceptual one standing in for a missing intent
    if (!cmsIsMatrixShaper(profile) || cmsIsCLUT(profile, intent, direction)
        || cmsIsCLUT(profile, INTENT_PERCEPTUAL, direction))
        return false;
    const cmsTagSignature floatTables[2][3] = {
        {cmsSigDToB0Tag, cmsSigDToB1Tag, cmsSigDToB2Tag}, {cmsSigBToD0Tag, cmsSigBToD1Tag, cmsSigBToD2Tag}};
    if (cmsIsTag(profile, floatTables[direction == LCMS_USED_AS_INPUT ? 0 : 1][intent])) return false;
    const cmsTagSignature colorants[3]
        = {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag};
    const cmsTagSignature trcs[3] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
    for (int c = 0; c < 3; ++c) {
        const auto* xyz = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, colorants[c]));
        curves[c] = static_cast<const cmsToneCurve*>(cmsReadTag(profile, trcs[c]));
        if (!xyz || !curves[c]) return false;
        matrix[c] = xyz->X;
        matrix[3 + c] = xyz->Y;
        matrix[6 + c] = xyz->Z;
    }
    return true;
}

// A Lab profile that leaves the connection space's L*a*b* relative to D50 as it is (such as
// the system's own); the engine's pipeline decides, checked when the path is made.
bool isPlainLab(cmsHPROFILE profile)
{
    if (cmsGetColorSpace(profile) != cmsSigLabData || cmsGetPCS(profile) != cmsSigLabData) return false;
    const auto* white = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, cmsSigMediaWhitePointTag));
    const cmsCIEXYZ* d50 = cmsD50_XYZ();
    return !white
        || (std::fabs(white->X - d50->X) < 1e-3 && std::fabs(white->Y - d50->Y) < 1e-3
            && std::fabs(white->Z - d50->Z) < 1e-3);
}

bool invert3x3(const double a[9], double inverse[9])
{
    const double det = a[0] * (a[4] * a[8] - a[5] * a[7]) - a[1] * (a[3] * a[8] - a[5] * a[6])
        + a[2] * (a[3] * a[7] - a[4] * a[6]);
    if (!std::isfinite(det) || std::fabs(det) < 1e-12) return false;
    inverse[0] = (a[4] * a[8] - a[5] * a[7]) / det;
    inverse[1] = (a[2] * a[7] - a[1] * a[8]) / det;
    inverse[2] = (a[1] * a[5] - a[2] * a[4]) / det;
    inverse[3] = (a[5] * a[6] - a[3] * a[8]) / det;
    inverse[4] = (a[0] * a[8] - a[2] * a[6]) / det;
    inverse[5] = (a[2] * a[3] - a[0] * a[5]) / det;
    inverse[6] = (a[3] * a[7] - a[4] * a[6]) / det;
    inverse[7] = (a[1] * a[6] - a[0] * a[7]) / det;
    inverse[8] = (a[0] * a[4] - a[1] * a[3]) / det;
    return true;
}

// L*a*b*'s function of a ratio to white, as the engine computes it.
double labFunction(double t)
{
    const double limit = (24.0 / 116.0) * (24.0 / 116.0) * (24.0 / 116.0);
    return t <= limit ? (841.0 / 108.0) * t + 16.0 / 116.0 : std::cbrt(t);
}

// Points each of `tables` into `store`, or at an earlier equal table, so that equal curves (the
// usual case) share one table in the cache.
template<class T>
void shareEqualTables(std::vector<T> store[3], const T* tables[3])
{
    for (int c = 0; c < 3; ++c) {
        tables[c] = store[c].data();
        for (int earlier = 0; earlier < c; ++earlier)
            if (store[earlier] == store[c]) {
                tables[c] = tables[earlier];
                store[c].clear();
                store[c].shrink_to_fit();
                break;
            }
    }
}

// The index of an earlier channel whose curve is the same as channel `c`'s, or -1.
int sameCurveBefore(const cmsToneCurve* const curves[3], int c)
{
    for (int earlier = 0; earlier < c; ++earlier) {
        const cmsToneCurve* a = curves[earlier];
        const cmsToneCurve* b = curves[c];
        if (a == b) return earlier;
        const cmsInt32Number type = cmsGetToneCurveParametricType(a);
        if (type != 0 && type == cmsGetToneCurveParametricType(b)
            && std::equal(cmsGetToneCurveParams(a), cmsGetToneCurveParams(a) + 10, cmsGetToneCurveParams(b)))
            return earlier;
        const cmsUInt32Number entries = cmsGetToneCurveEstimatedTableEntries(a);
        if (type == 0 && cmsGetToneCurveParametricType(b) == 0 && entries > 0
            && entries == cmsGetToneCurveEstimatedTableEntries(b)
            && std::equal(cmsGetToneCurveEstimatedTable(a), cmsGetToneCurveEstimatedTable(a) + entries,
                cmsGetToneCurveEstimatedTable(b)))
            return earlier;
    }
    return -1;
}

// Linear light of every 16-bit value through a source tone curve.
std::vector<float> linearTable(const cmsToneCurve* curve)
{
    std::vector<float> table(65536);
    for (int v = 0; v < 65536; ++v) table[size_t(v)] = cmsEvalToneCurveFloat(curve, float(v) / 65535.0f);
    return table;
}

// The engine's 16-bit evaluation of an inverse tone curve at every word.
std::vector<quint16> wordTable(const cmsToneCurve* reversed)
{
    std::vector<quint16> table(65536);
    for (int v = 0; v < 65536; ++v) table[size_t(v)] = cmsEvalToneCurve16(reversed, quint16(v));
    return table;
}

// The one matrix that the engine's unoptimised pipeline keeps between two RGB matrix/shaper
// profiles: the source colorants scaled into its XYZ encoding, the inverse of the destination's
// scaled back, joined into one by its own routines so that every bit agrees. Rows of `matrix`
// give the destination's linear channels.
bool engineStageMatrix(const double source[9], const double destination[9], double matrix[9])
{
    // XYZ as the engine encodes it: 1 + 32767/32768 at the top
    const double maxEncodable = 1.0 + 32767.0 / 32768.0;
    cmsMAT3 toXyz, fromXyz, colorants, joined;
    for (int k = 0; k < 9; ++k) {
        toXyz.v[k / 3].n[k % 3] = source[k] * (1.0 / maxEncodable);
        colorants.v[k / 3].n[k % 3] = destination[k];
    }
    if (!_cmsMAT3inverse(&colorants, &fromXyz)) return false;
    for (int k = 0; k < 9; ++k) fromXyz.v[k / 3].n[k % 3] *= maxEncodable;
    _cmsMAT3per(&joined, &fromXyz, &toXyz);
    for (int k = 0; k < 9; ++k) matrix[k] = joined.v[k / 3].n[k % 3];
    return true;
}

// The value that the encoding tables hold at point `i`.
float encodedPoint(int i)
{
    const quint32 bits = quint32(i + SqvMatrixShaper::firstPoint) << SqvMatrixShaper::fractionBits;
    float x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// `function` at every point of an encoding table; empty when interpolating between the points
// misses the function's value halfway by `tolerance` or more (a curve with a jump, say).
template<class F>
std::vector<float> encodeTable(const F& function, double tolerance)
{
    std::vector<float> table(SqvMatrixShaper::points);
    for (int i = 0; i + 1 < SqvMatrixShaper::points; ++i) table[size_t(i)] = float(function(encodedPoint(i)));
    table.back() = table[table.size() - 2];
    for (int i = 0; i + 2 < SqvMatrixShaper::points; ++i) {
        const double middle = (double(encodedPoint(i)) + double(encodedPoint(i + 1))) / 2.0;
        const double between = (double(table[size_t(i)]) + double(table[size_t(i) + 1])) / 2.0;
        if (!(std::fabs(function(middle) - between) < tolerance)) return {};
    }
    return table;
}

// The lower segment of an inverse parametric curve of two segments (the engine's types 3 to 5,
// reversed) where the upper one takes over, its line, and the upper segment as the engine
// computes it, carried on below the break.
struct SqvLowerSegment
{
    double breakAt = 0.0;
    double slope = 0.0;
    double offset = 0.0;
    std::function<double(double)> upper;
};

bool lowerSegmentOf(const cmsToneCurve* reversed, SqvLowerSegment& lower)
{
    const cmsInt32Number type = cmsGetToneCurveParametricType(reversed);
    if (type > -3 || type < -5) return false;
    // gamma, a, b, c, d, e, f
    const double* p = cmsGetToneCurveParams(reversed);
    if (p[0] == 0.0 || p[1] == 0.0 || (type != -3 && p[3] == 0.0)) return false;
    const double g = p[0], a = p[1], b = p[2], c = p[3], d = p[4], e = p[5], f = p[6];
    switch (type) {
    case -3: // below c the constant -b/a
        lower.breakAt = c;
        lower.slope = 0.0;
        lower.offset = -b / a;
        lower.upper = [=](double y) { return y > c ? (std::pow(y - c, 1.0 / g) - b) / a : -b / a; };
        return true;
    case -4: // below (ad + b)^g the line y/c
        lower.breakAt = a * d + b < 0.0 ? 0.0 : std::pow(a * d + b, g);
        lower.slope = 1.0 / c;
        lower.offset = 0.0;
        lower.upper = [=](double y) { return (std::pow(y, 1.0 / g) - b) / a; };
        return true;
    default: // -5: below cd + f the line (y - f)/c
        lower.breakAt = c * d + f;
        lower.slope = 1.0 / c;
        lower.offset = -f / c;
        lower.upper = [=](double y) { return y > e ? (std::pow(y - e, 1.0 / g) - b) / a : 0.0; };
        return true;
    }
}

// The table of a curve that breaks in two: the upper segment at every point, checked with the
// lower line below the break, at the points and halfway between them, against the engine's
// `curve`; empty when any of them misses by `tolerance` or more.
template<class F>
std::vector<float> piecewiseTable(const SqvLowerSegment& lower, const F& curve, double tolerance)
{
    std::vector<float> table(SqvMatrixShaper::points);
    for (int i = 0; i + 1 < SqvMatrixShaper::points; ++i)
        table[size_t(i)] = float(lower.upper(encodedPoint(i)));
    table.back() = table[table.size() - 2];
    const auto breakAt = float(lower.breakAt);
    const auto slope = float(lower.slope);
    const auto offset = float(lower.offset);
    for (int i = 0; i + 2 < SqvMatrixShaper::points; ++i) {
        const float point = encodedPoint(i);
        // exact in single precision: one bit below the points' last
        const auto middle = float((double(point) + double(encodedPoint(i + 1))) / 2.0);
        for (float x : {point, middle}) {
            const float ours = x < breakAt ? x * slope + offset : encodeAt(table.data(), x);
            if (!(std::fabs(curve(x) - double(ours)) < tolerance)) return {};
        }
    }
    return table;
}

// The largest difference in code values between our path and the engine's floating-point
// pipeline, unoptimised, over a 17-point grid; 65536 when the engine makes no such pipeline.
int differenceFromEngine(const SqvIcmTransform& transform, const SqvMatrixShaper& m)
{
    std::vector<cmsBool> blackPoint(2, transform.blackPointCompensation ? TRUE : FALSE);
    std::vector<cmsFloat64Number> adaptation(2, 1.0);
    cmsHPROFILE profiles[2] = {transform.profiles[0], transform.profiles[1]};
    cmsUInt32Number intents[2] = {transform.intents[0], transform.intents[1]};
    cmsHTRANSFORM exact = cmsCreateExtendedTransform(engineContext(), 2, profiles, blackPoint.data(), intents,
        adaptation.data(), nullptr, 0, TYPE_RGB_DBL, m.lab ? TYPE_Lab_DBL : TYPE_RGB_DBL,
        cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE);
    if (!exact) return 65536;
    int worst = 0;
    for (int i = 0; i < 17 * 17 * 17; ++i) {
        const quint16 in[3] = {quint16(std::min(65535, (i % 17) * 4096)),
            quint16(std::min(65535, (i / 17 % 17) * 4096)), quint16(std::min(65535, (i / 289) * 4096))};
        const double inReal[3] = {in[0] / 65535.0, in[1] / 65535.0, in[2] / 65535.0};
        double outReal[3];
        cmsDoTransform(exact, inReal, outReal, 1);
        const double scaled[3] = {m.lab ? outReal[0] * 655.35 : outReal[0] * 65535.0,
            m.lab ? outReal[1] * 256.0 + 32768.0 : outReal[1] * 65535.0,
            m.lab ? outReal[2] * 256.0 + 32768.0 : outReal[2] * 65535.0};
        quint16 ours[3];
        matrixShaperPixels(m, in, 3, ours, 3, 1);
        for (int c = 0; c < 3; ++c) {
            const double theirs = std::floor(std::min(65535.0, std::max(0.0, scaled[c])) + 0.5);
            worst = std::max(worst, int(std::fabs(theirs - ours[c])));
        }
    }
    cmsDeleteTransform(exact);
    return worst;
}

// The path for a chain of an RGB matrix/shaper profile into another one or into plain Lab, in
// the colorimetric or perceptual intents (no black point compensation, which the layer never
// asks for), checked against the engine's own floating-point pipeline; null for every other
// chain.
std::unique_ptr<SqvMatrixShaper> makeMatrixShaper(const SqvIcmTransform& transform)
{
    if (transform.profiles.size() != 2 || transform.intents.size() != 2 || transform.blackPointCompensation)
        return nullptr;
    if (transform.intents[0] > 2 || transform.intents[1] > 2) return nullptr;
    double source[9];
    const cmsToneCurve* sourceCurves[3];
    if (!readMatrixShaper(
            transform.profiles[0], transform.intents[0], LCMS_USED_AS_INPUT, source, sourceCurves))
        return nullptr;
    auto m = std::make_unique<SqvMatrixShaper>();
    m->lab = isPlainLab(transform.profiles[1]);
    double destination[9], inverse[9];
    const cmsToneCurve* destinationCurves[3];
    if (m->lab) {
        // rows: X/Xn, Y/Yn and Z/Zn, halved, so that the tables reach twice white
        const cmsCIEXYZ* d50 = cmsD50_XYZ();
        const double white[3] = {d50->X, d50->Y, d50->Z};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) m->matrix[3 * r + c] = float(source[3 * r + c] / (2.0 * white[r]));
    } else {
        if (!readMatrixShaper(transform.profiles[1], transform.intents[1], LCMS_USED_AS_OUTPUT, destination,
                destinationCurves)
            || !invert3x3(destination, inverse))
            return nullptr;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                m->matrix[3 * r + c] = float(inverse[3 * r] * source[c] + inverse[3 * r + 1] * source[3 + c]
                    + inverse[3 * r + 2] * source[6 + c]);
    }
    for (int c = 0; c < 3; ++c) {
        const int same = sameCurveBefore(sourceCurves, c);
        m->linearStore[c] = same < 0 ? linearTable(sourceCurves[c]) : m->linearStore[same];
    }
    shareEqualTables(m->linearStore, m->linear);
    // interpolation must stay within a tenth of a code value of the curve halfway between points
    if (m->lab) {
        // of twice the ratio to white, the matrix being halved; a* has 500 * 256 codes a unit of f
        m->encodeStore[0] = encodeTable([](double x) { return labFunction(2.0 * x); }, 0.1 / (500.0 * 256.0));
        m->encodeStore[1] = m->encodeStore[2] = m->encodeStore[0];
    } else {
        bool tabulated = true;
        for (int c = 0; c < 3; ++c) {
            const int same = sameCurveBefore(destinationCurves, c);
            if (same >= 0) {
                m->encodeStore[c] = m->encodeStore[same];
                m->wordStore[c] = m->wordStore[same];
                m->breakAt[c] = m->breakAt[same];
                m->slope[c] = m->slope[same];
                m->offset[c] = m->offset[same];
                continue;
            }
            cmsToneCurve* reversed = cmsReverseToneCurve(destinationCurves[c]);
            if (!reversed) return nullptr;
            const auto engineCurve
                = [reversed](double x) { return double(cmsEvalToneCurveFloat(reversed, float(x))); };
            m->encodeStore[c] = encodeTable(engineCurve, 0.1 / 65535.0);
            SqvLowerSegment lower;
            if (m->encodeStore[c].empty() && lowerSegmentOf(reversed, lower)) {
                m->encodeStore[c] = piecewiseTable(lower, engineCurve, 0.1 / 65535.0);
                m->piecewise = m->piecewise || !m->encodeStore[c].empty();
                m->breakAt[c] = float(lower.breakAt);
                m->slope[c] = float(lower.slope);
                m->offset[c] = float(lower.offset);
            }
            tabulated = tabulated && cmsGetToneCurveParametricType(reversed) == 0;
            m->wordStore[c] = wordTable(reversed);
            cmsFreeToneCurve(reversed);
        }
        const bool encoded = std::none_of(std::begin(m->encodeStore), std::end(m->encodeStore),
            [](const std::vector<float>& table) { return table.empty(); });
        if (!encoded && tabulated) {
            m->wordCurves = true;
            if (!engineStageMatrix(source, destination, m->stageMatrix)) return nullptr;
            shareEqualTables(m->wordStore, m->words);
        }
        if (!m->wordCurves)
            for (std::vector<quint16>& table : m->wordStore) std::vector<quint16>().swap(table);
    }
    if (!m->wordCurves) {
        for (const std::vector<float>& table : m->encodeStore)
            if (table.empty()) return nullptr;
        shareEqualTables(m->encodeStore, m->encode);
    }
    // any sample more than one code value apart, and the chain stays with the engine
    return differenceFromEngine(transform, *m) <= 1 ? std::move(m) : nullptr;
}

// Our matrix/shaper path of the transform, made on first use; null when the chain has none.
const SqvMatrixShaper* matrixShaperOf(SqvIcmTransform& transform)
{
    std::lock_guard<std::mutex> lock(transform.mutex);
    if (!transform.matrixShaperAsked) {
        transform.matrixShaperAsked = true;
        transform.matrixShaper = makeMatrixShaper(transform);
    }
    return transform.matrixShaper.get();
}

// 16-bit words of every channel of `space`, and nothing else.
cmsUInt32Number wordFormat(cmsColorSpaceSignature space)
{
    return COLORSPACE_SH(_cmsLCMScolorSpace(space)) | CHANNELS_SH(cmsChannelsOfColorSpace(space))
        | BYTES_SH(2);
}

// The engine's exact pipeline for the chain: a transform of floating-point samples (which the
// engine never keeps unoptimised for 16-bit RGB of a linear profile) made to take it; null when
// the engine makes none.
cmsPipeline* exactPipeline(const SqvIcmTransform& transform)
{
    const auto floats = [](cmsColorSpaceSignature space) {
        return FLOAT_SH(1) | COLORSPACE_SH(_cmsLCMScolorSpace(space))
            | CHANNELS_SH(cmsChannelsOfColorSpace(space)) | BYTES_SH(4);
    };
    const auto count = cmsUInt32Number(transform.profiles.size());
    std::vector<cmsBool> blackPoint(count, transform.blackPointCompensation ? TRUE : FALSE);
    std::vector<cmsFloat64Number> adaptation(count, 1.0);
    std::vector<cmsHPROFILE> profiles = transform.profiles;
    std::vector<cmsUInt32Number> intents = transform.intents;
    tCapturing = true;
    tCaptured = nullptr;
    cmsHTRANSFORM made = cmsCreateExtendedTransform(engineContext(), count, profiles.data(),
        blackPoint.data(), intents.data(), adaptation.data(), nullptr, 0, floats(transform.inputSpace),
        floats(transform.outputSpace), cmsFLAGS_NOCACHE);
    tCapturing = false;
    cmsPipeline* captured = tCaptured;
    tCaptured = nullptr;
    if (made) cmsDeleteTransform(made);
    return captured;
}

// The largest difference in code values between a table path and the engine's transform of
// 16-bit words made with `flags` (its exact pipeline under cmsFLAGS_NOOPTIMIZE) over a grid of 17
// points an input (9 for four inputs); 65536 when the engine makes no such transform.
int differenceFromEngine(
    const SqvIcmTransform& transform, const NqvIcmTablePath::SqvTablePath& path, cmsUInt32Number flags)
{
    const auto count = cmsUInt32Number(transform.profiles.size());
    std::vector<cmsBool> blackPoint(count, transform.blackPointCompensation ? TRUE : FALSE);
    std::vector<cmsFloat64Number> adaptation(count, 1.0);
    std::vector<cmsHPROFILE> profiles = transform.profiles;
    std::vector<cmsUInt32Number> intents = transform.intents;
    cmsHTRANSFORM exact = cmsCreateExtendedTransform(engineContext(), count, profiles.data(),
        blackPoint.data(), intents.data(), adaptation.data(), nullptr, 0, wordFormat(transform.inputSpace),
        wordFormat(transform.outputSpace), flags | cmsFLAGS_NOCACHE);
    if (!exact) return 65536;
    const int levels = path.inputs > 3 ? 9 : 17;
    int total = 1;
    for (int c = 0; c < path.inputs; ++c) total *= levels;
    int worst = 0;
    for (int i = 0; i < total; ++i) {
        quint16 in[8] = {};
        for (int c = 0, rest = i; c < path.inputs; ++c, rest /= levels)
            in[c] = quint16(std::min(65535, (rest % levels) * 65536 / (levels - 1)));
        quint16 theirs[8] = {}, ours[8] = {};
        cmsDoTransform(exact, in, theirs, 1);
        NqvIcmTablePath::runTablePath(path, in, size_t(path.inputs), ours, size_t(path.outputs), 1);
        for (int c = 0; c < path.outputs; ++c)
            worst = std::max(worst, std::abs(int(theirs[c]) - int(ours[c])));
    }
    cmsDeleteTransform(exact);
    return worst;
}

// The points an input of the grid that the engine resamples a 16-bit chain into under `flags`,
// by the input's channel count.
int engineGridPoints(int channels, cmsUInt32Number flags)
{
    if (flags & 0x00ff0000) return int((flags >> 16) & 0xff);
    if (flags & cmsFLAGS_HIGHRESPRECALC) return channels > 4 ? 7 : channels == 4 ? 23 : 49;
    if (flags & cmsFLAGS_LOWRESPRECALC) return channels > 4 ? 6 : channels == 1 ? 33 : 17;
    return channels > 4 ? 7 : channels == 4 ? 17 : 33;
}

// The engine's white of a device space in 16-bit words (CMY and CMYK as ink); false for a space
// whose white the engine does not pin.
bool engineWhite(cmsColorSpaceSignature space, quint16 white[4])
{
    switch (space) {
    case cmsSigRgbData:
        std::fill(white, white + 3, quint16(0xffff));
        return true;
    case cmsSigCmyData:
    case cmsSigCmykData:
        std::fill(white, white + 4, quint16(0));
        return true;
    default:
        return false;
    }
}

// The engine's own optimisation of a chain that the exact table path does not take, repeated by
// our table path: taken only where it gives the engine's words within one code value at every
// sample (the engine's four-input interpolation of the resampled grid can round a word the
// other way), so that a chain which the engine evaluates otherwise (unoptimised, as it keeps
// 16-bit chains from linear RGB) stays with it.
std::unique_ptr<NqvIcmTablePath::SqvTablePath> resampledPath(const SqvIcmTransform& transform, cmsPipeline* pipeline)
{
    if (!pipeline || (transform.flags & cmsFLAGS_NOOPTIMIZE)) return nullptr;
    quint16 whiteIn[4], whiteOut[4];
    const bool white = !(transform.flags & cmsFLAGS_NOWHITEONWHITEFIXUP)
        && transform.intents.back() != INTENT_ABSOLUTE_COLORIMETRIC && engineWhite(transform.inputSpace, whiteIn)
        && engineWhite(transform.outputSpace, whiteOut);
    auto path = NqvIcmTablePath::makeResampledPath(pipeline,
        engineGridPoints(int(cmsChannelsOf(transform.inputSpace)), transform.flags), white ? whiteIn : nullptr,
        white ? whiteOut : nullptr);
    if (path && differenceFromEngine(transform, *path, transform.flags) <= 1) return path;
    return nullptr;
}

// The table path of the transform, made on first use; null when the chain has none.
const NqvIcmTablePath::SqvTablePath* tablePathOf(SqvIcmTransform& transform)
{
    std::lock_guard<std::mutex> lock(transform.mutex);
    if (!transform.tablePathAsked) {
        transform.tablePathAsked = true;
        cmsPipeline* pipeline = exactPipeline(transform);
        auto path = NqvIcmTablePath::makeTablePath(pipeline);
        // any sample more than one code value apart, and the chain stays with the engine
        if (path && differenceFromEngine(transform, *path, cmsFLAGS_NOOPTIMIZE) <= 1)
            transform.tablePath = std::move(path);
        else
            transform.tablePath = resampledPath(transform, pipeline);
        if (pipeline) cmsPipelineFree(pipeline);
    }
    return transform.tablePath.get();
}

cmsHTRANSFORM engineTransform(
    SqvIcmTransform& transform, cmsUInt32Number inputFormat, cmsUInt32Number outputFormat)
{
    std::lock_guard<std::mutex> lock(transform.mutex);
    const auto key = std::make_pair(inputFormat, outputFormat);
    const auto found = transform.engines.find(key);
    if (found != transform.engines.end()) return found->second;
    const auto count = cmsUInt32Number(transform.profiles.size());
    std::vector<cmsBool> blackPoint(count, transform.blackPointCompensation ? TRUE : FALSE);
    std::vector<cmsFloat64Number> adaptation(count, 1.0);
    // no cache: one transform is used by several threads at once
    cmsHTRANSFORM made = cmsCreateExtendedTransform(engineContext(), count, transform.profiles.data(),
        blackPoint.data(), transform.intents.data(), adaptation.data(), nullptr, 0, inputFormat, outputFormat,
        transform.flags | cmsFLAGS_NOCACHE);
    if (made) {
        ++gEngineTransforms;
        transform.engines.emplace(key, made);
    }
    return made;
}

cmsColorSpaceSignature inputSpaceOf(cmsHPROFILE profile)
{
    return cmsGetColorSpace(profile);
}

cmsColorSpaceSignature outputSpaceOf(cmsHPROFILE profile, bool alone)
{
    // a device link ends in its second space, a lone device profile in the connection space
    if (cmsGetDeviceClass(profile) == cmsSigLinkClass || alone) return cmsGetPCS(profile);
    return cmsGetColorSpace(profile);
}
} // namespace

// --- profiles ----------------------------------------------------------------------------------

HqvIcmProfile NqvIcm::openProfileFile(const QString& path)
{
    if (path.isEmpty()) return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxProfileSize) return nullptr;
    return parseProfile(file.readAll());
}

HqvIcmProfile NqvIcm::openProfileMemory(const void* data, qint64 size)
{
    if (!data || size <= 0 || size > kMaxProfileSize) return nullptr;
    return parseProfile(QByteArray(static_cast<const char*>(data), int(size)));
}

HqvIcmProfile NqvIcm::createProfile()
{
    auto* profile = new SqvIcmProfile;
    profile->writable = true;
    profile->header.version = 0x02100000;
    profile->header.signature = signature("acsp");
    return profile;
}

void NqvIcm::closeProfile(HqvIcmProfile profile)
{
    if (!profile) return;
    markEdited(*profile);
    delete profile;
}

QString NqvIcm::engineName()
{
    // Encoded as major * 1000 + minor * 10 (2.14 is 2140).
    const int version = cmsGetEncodedCMMversion();
    return QStringLiteral("Little CMS %1.%2").arg(version / 1000).arg(version % 1000 / 10);
}

bool NqvIcm::isProfileValid(HqvIcmProfile profile)
{
    if (!profile) return false;
    const SqvIcmHeader& h = profile->header;
    if (h.signature != signature("acsp") || !isKnownClass(h.deviceClass) || !isKnownSpace(h.colorSpace)
        || !isKnownSpace(h.connectionSpace))
        return false;
    if (h.deviceClass != cmsSigLinkClass && h.connectionSpace != cmsSigXYZData
        && h.connectionSpace != cmsSigLabData)
        return false;
    cmsHPROFILE engine = engineProfile(*profile);
    return engine && hasUsablePath(engine, h.deviceClass);
}

bool NqvIcm::getProfileHeader(HqvIcmProfile profile, SqvIcmHeader* header)
{
    if (!profile || !header) return false;
    *header = profile->header;
    header->size = quint32(currentBytes(*profile).size());
    return true;
}

bool NqvIcm::setProfileHeader(HqvIcmProfile profile, const SqvIcmHeader& header)
{
    if (!profile || !profile->writable) return false;
    profile->header = header;
    markEdited(*profile);
    return true;
}

bool NqvIcm::getProfileElement(
    HqvIcmProfile profile, quint32 tag, quint32 offset, quint32* size, void* buffer)
{
    if (!profile || !size) return false;
    const auto* found = findTag(*profile, tag);
    if (!found) return false;
    const auto length = quint32(found->second.size());
    if (!buffer) {
        *size = length;
        return true;
    }
    if (offset > length) return false;
    const quint32 count = std::min(*size, length - offset);
    std::memcpy(buffer, found->second.constData() + offset, count);
    *size = count;
    return true;
}

bool NqvIcm::setProfileElementSize(HqvIcmProfile profile, quint32 tag, quint32 size)
{
    if (!profile || !profile->writable || qint64(size) > kMaxProfileSize) return false;
    auto* found = findTag(*profile, tag);
    if (!found) {
        profile->tags.emplace_back(tag, QByteArray());
        found = &profile->tags.back();
    }
    const int old = found->second.size();
    found->second.resize(int(size));
    if (int(size) > old) std::memset(found->second.data() + old, 0, size_t(int(size) - old));
    markEdited(*profile);
    return true;
}

bool NqvIcm::setProfileElement(
    HqvIcmProfile profile, quint32 tag, quint32 offset, quint32* size, const void* bytes)
{
    if (!profile || !profile->writable || !size || !bytes) return false;
    auto* found = findTag(*profile, tag);
    if (!found || quint64(offset) + *size > quint64(found->second.size())) return false;
    std::memcpy(found->second.data() + offset, bytes, *size);
    markEdited(*profile);
    return true;
}

bool NqvIcm::isProfileWritable(HqvIcmProfile profile)
{
    return profile && profile->writable;
}

QByteArray NqvIcm::profileToBytes(HqvIcmProfile profile)
{
    return profile ? currentBytes(*profile) : QByteArray();
}

QByteArray NqvIcm::createRgbProfile(const QString& description, const QString& copyright,
    const double white[2], const double primaries[6], EqvIcmToneCurve curve, double gamma)
{
    cmsContext context = engineContext();
    cmsToneCurve* tone = nullptr;
    switch (curve) {
    case EqvIcmToneCurve::Gamma:
        tone = cmsBuildGamma(context, gamma);
        break;
    case EqvIcmToneCurve::Srgb: {
        const cmsFloat64Number parameters[5] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
        tone = cmsBuildParametricToneCurve(context, 4, parameters);
        break;
    }
    case EqvIcmToneCurve::LStar: {
        // Y from L*: the cube above the linear segment of the CIE definition
        std::vector<cmsFloat32Number> table(4096);
        for (size_t i = 0; i < table.size(); ++i) {
            const double lightness = 100.0 * double(i) / double(table.size() - 1);
            const double f = (lightness + 16.0) / 116.0;
            table[i] = cmsFloat32Number(lightness > 8.0 ? f * f * f : lightness / 903.2962962);
        }
        tone = cmsBuildTabulatedToneCurveFloat(context, cmsUInt32Number(table.size()), table.data());
        break;
    }
    }
    if (!tone) return {};
    const cmsCIExyY whitePoint = {white[0], white[1], 1.0};
    const cmsCIExyYTRIPLE colorants = {{primaries[0], primaries[1], 1.0}, {primaries[2], primaries[3], 1.0},
        {primaries[4], primaries[5], 1.0}};
    cmsToneCurve* curves[3] = {tone, tone, tone};
    cmsHPROFILE profile = cmsCreateRGBProfileTHR(context, &whitePoint, &colorants, curves);
    cmsFreeToneCurve(tone);
    if (!profile) return {};
    // version 2 keeps every curve a plain 'curv' table that every reader understands
    cmsSetProfileVersion(profile, 2.1);
    cmsMLU* descriptionText = cmsMLUalloc(context, 1);
    cmsMLU* copyrightText = cmsMLUalloc(context, 1);
    const QByteArray descriptionBytes = description.toLatin1();
    const QByteArray copyrightBytes = copyright.toLatin1();
    cmsMLUsetASCII(descriptionText, "en", "US", descriptionBytes.constData());
    cmsMLUsetASCII(copyrightText, "en", "US", copyrightBytes.constData());
    bool ok = cmsWriteTag(profile, cmsSigProfileDescriptionTag, descriptionText)
        && cmsWriteTag(profile, cmsSigCopyrightTag, copyrightText);
    cmsMLUfree(descriptionText);
    cmsMLUfree(copyrightText);
    QByteArray bytes;
    cmsUInt32Number size = 0;
    ok = ok && cmsSaveProfileToMem(profile, nullptr, &size) && size > 0;
    if (ok) {
        bytes.resize(int(size));
        ok = cmsSaveProfileToMem(profile, bytes.data(), &size);
    }
    cmsCloseProfile(profile);
    return ok ? bytes : QByteArray();
}

// --- transforms --------------------------------------------------------------------------------

namespace {
// Transforms made before, kept for the chains that come again: every job of a colour server
// converts through the same few chains, and making a transform (the engine's inverted tone
// curves, our tables and their checks against the engine) takes longer than converting a
// picture through it. A transform serves any number of holders and threads at once; what it
// makes on first use it makes under its mutex.
struct SqvTransformKey
{
    std::vector<QByteArray> profiles;
    std::vector<quint32> intents;
    EqvIcmQuality quality = EqvIcmQuality::Default;
    bool blackPointCompensation = false;

    bool operator==(const SqvTransformKey& other) const
    {
        return quality == other.quality && blackPointCompensation == other.blackPointCompensation
            && intents == other.intents && profiles == other.profiles;
    }
};

// the chains kept: a few pairs of working, display and output spaces in each direction
constexpr size_t kCachedTransforms = 8;

// Never freed: a converter deleted during exit still finds it.
struct SqvTransformCache
{
    std::mutex mutex;
    // the most recently asked last
    std::vector<std::pair<SqvTransformKey, SqvIcmTransform*>> made;
};

SqvTransformCache& transformCache()
{
    static SqvTransformCache* cache = new SqvTransformCache;
    return *cache;
}

HqvIcmTransform cachedTransform(const SqvTransformKey& key)
{
    SqvTransformCache& cache = transformCache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    const auto found = std::find_if(cache.made.begin(), cache.made.end(), [&](const auto& entry) { return entry.first == key; });
    if (found == cache.made.end()) return nullptr;
    SqvIcmTransform* transform = found->second;
    ++transform->references;
    std::rotate(found, found + 1, cache.made.end());
    return transform;
}

void keepTransform(SqvTransformKey key, SqvIcmTransform* transform)
{
    SqvIcmTransform* evicted = nullptr;
    {
        SqvTransformCache& cache = transformCache();
        std::lock_guard<std::mutex> lock(cache.mutex);
        ++transform->references;
        cache.made.emplace_back(std::move(key), transform);
        if (cache.made.size() > kCachedTransforms) {
            evicted = cache.made.front().second;
            cache.made.erase(cache.made.begin());
        }
    }
    deleteTransform(evicted);
}
} // namespace

HqvIcmTransform NqvIcm::createMultiProfileTransform(const HqvIcmProfile* profiles, int count,
    const quint32* intents, int intentCount, EqvIcmQuality quality, bool blackPointCompensation)
{
    if (!profiles || !intents || count < 1 || count > kMaxProfilesInChain || intentCount != count)
        return nullptr;
    // The engine takes any number in the space fields and hands it back as its enum; a number
    // that names no space must not get that far.
    for (int i = 0; i < count; ++i)
        if (!profiles[i] || !isKnownSpace(profiles[i]->header.colorSpace)
            || !isKnownSpace(profiles[i]->header.connectionSpace))
            return nullptr;

    SqvTransformKey key;
    key.quality = quality;
    key.blackPointCompensation = blackPointCompensation;
    for (int i = 0; i < count; ++i) {
        key.profiles.push_back(currentBytes(*profiles[i]));
        key.intents.push_back(intents[i]);
    }
    if (HqvIcmTransform cached = cachedTransform(key)) return cached;

    auto* transform = new SqvIcmTransform;
    transform->blackPointCompensation = blackPointCompensation;
    for (int i = 0; i < count; ++i) {
        // the transform keeps its own view of each profile: the caller may close the profiles
        const QByteArray& bytes = currentBytes(*profiles[i]);
        cmsHPROFILE engine
            = cmsOpenProfileFromMemTHR(engineContext(), bytes.constData(), cmsUInt32Number(bytes.size()));
        if (!engine) {
            deleteTransform(transform);
            return nullptr;
        }
        transform->profiles.push_back(engine);
        transform->intents.push_back(intents[i]);
    }
    switch (quality) {
    case EqvIcmQuality::Proof:
        transform->flags = cmsFLAGS_LOWRESPRECALC;
        break;
    case EqvIcmQuality::Best:
        transform->flags = cmsFLAGS_HIGHRESPRECALC;
        break;
    default:
        transform->flags = 0;
        break;
    }
    transform->inputSpace = inputSpaceOf(transform->profiles.front());
    transform->outputSpace = outputSpaceOf(transform->profiles.back(), count == 1);

    // made now for colour records, so that a chain the engine cannot join gives null here
    const auto recordType = [](cmsColorSpaceSignature space) {
        switch (cmsChannelsOfColorSpace(space)) {
        case 1:
            return EqvIcmColorType::Gray;
        case 4:
            return EqvIcmColorType::Cmyk;
        default:
            return EqvIcmColorType::Rgb;
        }
    };
    const SqvLayout in = recordLayout(recordType(transform->inputSpace), transform->inputSpace);
    const SqvLayout out = recordLayout(recordType(transform->outputSpace), transform->outputSpace);
    if (in.format == 0 || out.format == 0 || !engineTransform(*transform, in.format, out.format)) {
        deleteTransform(transform);
        return nullptr;
    }
    keepTransform(std::move(key), transform);
    return transform;
}

bool NqvIcm::translateBitmapBits(HqvIcmTransform transform, const void* source,
    EqvIcmBitmapFormat sourceFormat, quint32 width, quint32 height, quint32 sourceStride, void* destination,
    EqvIcmBitmapFormat destinationFormat, quint32 destinationStride)
{
    if (!transform || !source || !destination) return false;
    const SqvLayout in = bitmapLayout(sourceFormat, transform->inputSpace);
    const SqvLayout out = bitmapLayout(destinationFormat, transform->outputSpace);
    if (in.format == 0 || out.format == 0) return false;
    if (quint64(sourceStride) < quint64(width) * in.pixelBytes
        || quint64(destinationStride) < quint64(width) * out.pixelBytes)
        return false;
    // our own path first: the engine's transform for these formats is not even made
    if (in.format == kRgbWords && (out.format == kRgbWords || out.labSampleBytes == 2)) {
        if (const SqvMatrixShaper* m = matrixShaperOf(*transform)) {
            const auto* sourceRow = static_cast<const uchar*>(source);
            auto* destinationRow = static_cast<uchar*>(destination);
            for (quint32 y = 0; y < height;
                 ++y, sourceRow += sourceStride, destinationRow += destinationStride)
                runMatrixShaper<3, 3>(*m, reinterpret_cast<const quint16*>(sourceRow),
                    reinterpret_cast<quint16*>(destinationRow), width);
            return true;
        }
    }
    if (T_BYTES(in.format) == 2 && T_BYTES(out.format) == 2 && !in.labSampleBytes && !out.labSampleBytes) {
        if (const NqvIcmTablePath::SqvTablePath* path = tablePathOf(*transform)) {
            const auto* sourceRow = static_cast<const uchar*>(source);
            auto* destinationRow = static_cast<uchar*>(destination);
            // our tables take ink: reversed rows are complemented on the way in and out
            std::vector<quint16> inkRow(T_FLAVOR(in.format) ? size_t(width) * (in.pixelBytes / 2) : 0);
            for (quint32 y = 0; y < height;
                 ++y, sourceRow += sourceStride, destinationRow += destinationStride) {
                const auto* from = reinterpret_cast<const quint16*>(sourceRow);
                if (!inkRow.empty()) {
                    complementWords(from, inkRow.size(), inkRow.data());
                    from = inkRow.data();
                }
                auto* to = reinterpret_cast<quint16*>(destinationRow);
                NqvIcmTablePath::runTablePath(*path, from, in.pixelBytes / 2, to, out.pixelBytes / 2, width);
                if (T_FLAVOR(out.format)) complementWords(to, size_t(width) * (out.pixelBytes / 2), to);
            }
            return true;
        }
    }
    cmsHTRANSFORM engine = engineTransform(*transform, in.format, out.format);
    if (!engine) return false;

    std::vector<float> inScratch(in.labSampleBytes ? size_t(width) * 3 : 0);
    std::vector<float> outScratch(out.labSampleBytes ? size_t(width) * 3 : 0);
    const auto* sourceRow = static_cast<const uchar*>(source);
    auto* destinationRow = static_cast<uchar*>(destination);
    for (quint32 y = 0; y < height; ++y, sourceRow += sourceStride, destinationRow += destinationStride) {
        const void* from = sourceRow;
        if (in.labSampleBytes == 1)
            systemToEngineLab(sourceRow, 4, width, inScratch.data());
        else if (in.labSampleBytes == 2)
            systemToEngineLab(reinterpret_cast<const quint16*>(sourceRow), 3, width, inScratch.data());
        if (in.labSampleBytes) from = inScratch.data();
        void* to = out.labSampleBytes ? static_cast<void*>(outScratch.data()) : destinationRow;
        cmsDoTransform(engine, from, to, width);
        if (out.labSampleBytes == 1)
            engineToSystemLab(outScratch.data(), width, destinationRow, 4);
        else if (out.labSampleBytes == 2)
            engineToSystemLab(outScratch.data(), width, reinterpret_cast<quint16*>(destinationRow), 3);
        if (out.greyQuads)
            for (quint32 x = 0; x < width; ++x)
                destinationRow[4 * x + 1] = destinationRow[4 * x + 2] = destinationRow[4 * x];
    }
    return true;
}

bool NqvIcm::translateColors(HqvIcmTransform transform, const SqvIcmColor* input, quint32 count,
    EqvIcmColorType inputType, SqvIcmColor* output, EqvIcmColorType outputType)
{
    if (!transform || !input || !output) return false;
    const SqvLayout in = recordLayout(inputType, transform->inputSpace);
    const SqvLayout out = recordLayout(outputType, transform->outputSpace);
    if (in.format == 0 || out.format == 0) return false;
    cmsHTRANSFORM engine = engineTransform(*transform, in.format, out.format);
    if (!engine) return false;
    if (count == 0) return true;
    constexpr size_t kWords = sizeof(SqvIcmColor) / sizeof(quint16);
    // RGB records take the same path as RGB rows, so that both give the same colours
    constexpr cmsUInt32Number kRgbRecords = kRgbWords | EXTRA_SH(kWords - 3);
    if (in.format == kRgbRecords && (out.format == kRgbRecords || out.labSampleBytes == 2)) {
        if (const SqvMatrixShaper* m = matrixShaperOf(*transform)) {
            runMatrixShaper<kWords, kWords>(*m, input->channel, output->channel, count);
            return true;
        }
    }
    if (!in.labSampleBytes && !out.labSampleBytes) {
        if (const NqvIcmTablePath::SqvTablePath* path = tablePathOf(*transform)) {
            NqvIcmTablePath::runTablePath(*path, input->channel, kWords, output->channel, kWords, count);
            return true;
        }
    }
    std::vector<float> inScratch(in.labSampleBytes ? size_t(count) * 3 : 0);
    std::vector<float> outScratch(out.labSampleBytes ? size_t(count) * 3 : 0);
    const void* from = input;
    if (in.labSampleBytes) {
        systemToEngineLab(input->channel, kWords, count, inScratch.data());
        from = inScratch.data();
    }
    void* to = out.labSampleBytes ? static_cast<void*>(outScratch.data()) : output;
    cmsDoTransform(engine, from, to, count);
    if (out.labSampleBytes) engineToSystemLab(outScratch.data(), count, output->channel, kWords);
    return true;
}

void NqvIcm::deleteTransform(HqvIcmTransform transform)
{
    if (!transform || --transform->references > 0) return;
    for (auto& engine : transform->engines) cmsDeleteTransform(engine.second);
    for (cmsHPROFILE profile : transform->profiles) cmsCloseProfile(profile);
    delete transform;
}

quint64 NqvIcm::engineTransformsCreated()
{
    return gEngineTransforms.load();
}
