#pragma once

#include <QtCore/QMetaType>

// The numeric identifiers of the image-file formats: the keys of the image-file list, the
// image format of a scan frame and the values stored for it in settings and sessions.
enum CFH_FileTypes : int
{
    CFH_None = 0,
    CFH_Scan = 1,
    CFH_BMP = 3,
    CFH_PSD = 4,
    CFH_JPEG2000 = 6,
    CFH_DNG = 18,
    CFH_JPEG = 20,
    CFH_TIFF = 21,
    // The hand-off of the finished image to the host image editor that started the program.
    CFH_HostExport = 23,
    CFH_PDF = 24,
    CFH_DCM = 25
};
Q_DECLARE_METATYPE(CFH_FileTypes)
