#include "Colour/qvLoadedColour.h"

#include "Base/qvLogFile.h"
#include "Colour/qvEngineList.h"
#include "Colour/qvProfileBase.h"
#include "Colour/qvRenderCMS.h"
#include "Image/qvBitmapBase.h"

namespace {
bool isInks(int mode)
{
    return mode == EqvColorMode_CMY || mode == EqvColorMode_CMYK;
}

// Perceptual with the print's black scaled onto the screen's, as a version 4 destination has
// it: a print's deepest black (L* near 10) is shown black, not as a dark grey. The engine
// converts in place: each row is read before its converted pixels are written.
bool throughOwnProfile(CqvBitmapBase& bitmap, const CqvProfileBase& inks, const CqvProfileBase& rgbProfile)
{
    CqvRenderCMS render;
    render.setProfiles(inks, rgbProfile, 0, false);
    render.setBlackPointCompensation(true);
    return render.renderBitmap({&bitmap}, &bitmap) && bitmap.getColorMode() == EqvColorMode_RGB;
}
} // namespace

bool NqvLoadedColour::toRgb(CqvBitmapBase& bitmap, const CqvProfileBase& rgbProfile)
{
    const int mode = int(bitmap.getColorMode());
    if (mode == EqvColorMode_Gray || mode == EqvColorMode_RGB) return true;
    const CqvProfileBase own = bitmap.getProfile();
    const bool ownInks = own.isValid() && isInks(own.getColorSpace()) && isColorSpaceCompatible(mode, own.getColorSpace());
    if (isInks(mode) && ownInks) {
        if (rgbProfile.isValid() && rgbProfile.getColorSpace() == EqvColorMode_RGB
            && throughOwnProfile(bitmap, own, rgbProfile)) {
            qvDebug(QStringLiteral("The inks of the picture were converted to RGB through its own profile \"%1\" into \"%2\".")
                        .arg(own.getDescription(), rgbProfile.getDescription()));
            return true;
        }
        qvDebug(QStringLiteral("Warning: the inks of the picture could not be converted through its own profile \"%1\"; "
                               "they are turned into RGB without it.")
                    .arg(own.getDescription()));
    }
    if (!bitmap.changeColorMode(EqvColorMode_RGB)) return false;
    const CqvProfileBase kept = bitmap.getProfile();
    if (kept.isValid() && !isColorSpaceCompatible(EqvColorMode_RGB, kept.getColorSpace()))
        bitmap.setProfile(CqvProfileBase());
    return true;
}

bool NqvLoadedColour::toRgb(CqvBitmapBase& bitmap)
{
    return toRgb(bitmap, CqvEngineList::instance().getStandardInputProfile());
}
