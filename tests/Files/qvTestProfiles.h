#pragma once

#include "Colour/qvProfileICM2.h"

#include <QtCore/QByteArray>

#include <lcms2.h>

// Little CMS's built-in sRGB profile as a profile object, for metadata tests.
inline CqvProfileICM2 sRgbProfile()
{
    cmsHPROFILE handle = cmsCreate_sRGBProfile();
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(handle, nullptr, &size);
    QByteArray bytes(int(size), 0);
    cmsSaveProfileToMem(handle, bytes.data(), &size);
    cmsCloseProfile(handle);
    CqvProfileICM2 profile;
    profile.setFromMemory(bytes.constData(), quint32(bytes.size()));
    return profile;
}
