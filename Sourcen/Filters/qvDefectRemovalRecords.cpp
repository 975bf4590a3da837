/*
 * Describes a bitmap as a plain layout record, so that passes can address samples by arithmetic
 * alone, and adds small helpers for look-up bitmaps, resolutions and error messages. The two fill
 * functions treat a null bitmap differently: one refuses it, the other accepts it with a zeroed
 * record. No function keeps state between calls.
 */
#include "Filters/qvDefectRemovalRecords.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvPixelT.h"

#include <cmath>

bool fillDefectImageInfo(SqvDefectImageInfo& info, const CqvBitmapBase* bitmap, bool useLegalArea)
{
    // Zeroed first, so that every refusal below leaves an empty record and not the values of an
    // earlier bitmap.
    info = SqvDefectImageInfo();
    if (!bitmap) return false;
    qint64 samples = 0;
    switch (bitmap->getPixelTypeId()) {
    case qvPixelTypeIdRGBA8:
    case qvPixelTypeIdRGBA16:
        samples = 4;
        break;
    case qvPixelTypeIdRGB16:
        samples = 3;
        break;
    case qvPixelTypeIdGray8:
    case qvPixelTypeIdGray16:
        samples = 1;
        break;
    default:
        return false;
    }
    // Sample positions of up to four channels; unused entries stay 0 and so pass the check below.
    // RGB in 4 samples is accepted since 2 < 4, RGBIR in 3 samples is refused since 3 >= 3.
    static const qint64 grey[4] = {0, 0, 0, 0};
    static const qint64 rgb[4] = {0, 1, 2, 0};
    static const qint64 rgbir[4] = {0, 1, 2, 3};
    const qint64* index = nullptr;
    switch (bitmap->getColorMode()) {
    case EqvColorMode_Gray:
        index = grey;
        break;
    case EqvColorMode_RGB:
        index = rgb;
        break;
    case EqvColorMode_RGBIR:
        index = rgbir;
        break;
    default:
        return false;
    }
    // A pixel type whose samples cannot hold the colour mode's channels is refused as well.
    if (index[3] >= samples || index[2] >= samples) return false;
    const int pixelTypeId = bitmap->getPixelTypeId();
    info.bitsPerSample = (pixelTypeId == qvPixelTypeIdRGBA8 || pixelTypeId == qvPixelTypeIdGray8) ? 8 : 16;
    info.height = bitmap->getHeight();
    // A negative legal bottom means there is no such limit, and the full height stays.
    if (useLegalArea && bitmap->getLegalRectBottom() >= 0) info.height = bitmap->getLegalRectBottom();
    info.width = bitmap->getWidth();
    info.channelCount = bitmap->getChannelCount();
    info.samplesPerPixel = samples;
    // The pitch counts samples, not bytes, and includes 46 pixels beyond the width: width 100 with
    // 4 samples gives 146 * 4 = 584.
    info.rowPitch = (info.width + 46) * samples;
    for (int k = 0; k < 4; ++k) info.channelIndex[k] = index[k];
    return true;
}

bool fillPlainImageInfo(SqvDefectImageInfo& info, const CqvBitmapBase* bitmap)
{
    info = SqvDefectImageInfo();
    // True even without a bitmap; a caller recognises that case by the zero sizes.
    if (!bitmap) return true;
    info.bitsPerSample = bitmap->getBitsPerChannel();
    info.height = bitmap->getHeight();
    info.width = bitmap->getWidth();
    info.channelCount = bitmap->getChannelCount();
    info.rowPitch = info.width;
    info.samplesPerPixel = 1;
    return true;
}

bool isLutBitmap(const CqvBitmapBase* bitmap)
{
    if (!bitmap || bitmap->getWidth() != 256 || bitmap->getHeight() != 256) return false;
    const int id = bitmap->getPixelTypeId();
    return id == qvPixelTypeIdRGBAFloat || id == qvPixelTypeIdGrayFloat;
}

int maxResolutionDpi(const CqvBitmapBase* bitmap)
{
    if (!bitmap) return 0;
    const double x = std::round(bitmap->getResolutionX());
    const double y = std::round(bitmap->getResolutionY());
    // If x is NaN, the maximum is NaN too. The range test below is negated so that NaN also ends
    // in 0.
    const double larger = std::max(x, y);
    // Resolutions come from headers; a value beyond int is no resolution at all.
    if (!(larger > -2147483648.0 && larger < 2147483647.0)) return 0;
    return int(larger);
}

void reportDefectRemovalError(const char* stepName, int code)
{
    const char* text = nullptr;
    switch (code) {
    case EqvFilterErrorCode_None:
    case EqvFilterErrorCode_Cancelled:
        return;
    case EqvFilterErrorCode_Unknown:
        text = "unknown error";
        break;
    case EqvFilterErrorCode_Unexpected:
        text = "something unexpected occurred";
        break;
    case EqvFilterErrorCode_OutOfMemory:
        text = "out of memory";
        break;
    case EqvFilterErrorCode_InvalidParameter:
        text = "invalid parameter";
        break;
    case EqvFilterErrorCode_UnsupportedFormat:
        text = "unsupported image format";
        break;
    // A code outside the enum is logged with its number.
    default:
        qvDebug("%s: %s %i!", stepName, "invalid error code", code);
        return;
    }
    qvDebug("%s: %s!", stepName, text);
}
