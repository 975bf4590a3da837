#pragma once

#include "Files/qvImageFileBase.h"

#include <vector>

// A processed bitmap as a PDF document of one page whose size is the image's physical size, so
// that the page shows the image edge to edge. Write only: type detection never yields it and its
// loads deliver nothing; the list's direct save refuses it, the processing chain saves through it.
class CqvImageFilePDF : public CqvImageFileBase
{
public:
    static constexpr int kTypeId = CFH_PDF;

    CqvImageFilePDF();
    explicit CqvImageFilePDF(CqvImageFilePDF& other);
    ~CqvImageFilePDF() override;

    void resetState() override;

    using CqvImageFileBase::loadBitmap;
    using CqvImageFileBase::loadImageInformation;
    using CqvImageFileBase::loadThumbnail;
    CqvBitmapBase* loadThumbnail(const QString& path, qint64 offset) override;
    CqvBitmapHead loadImageInformation(const QString& path, qint64 offset) override;
    CqvBitmapBase* loadBitmap(const QString& path, qint64 offset) override;
    bool saveBitmap(const QString& path, const CqvBitmapBase& bitmap) override;
    CqvImageFileBase* clone() override;
    std::vector<CqvQString> getExtensions() override;
    bool isFileOfType(const QString& path, const unsigned char* header) override;
    bool canSave() override { return false; }

    // The page's size in millimetres for a bitmap of `width` × `height` pixels at the given
    // resolutions in dpi; a resolution that is not a positive number counts as 72 dpi.
    static QSizeF pageSizeMillimetres(int width, int height, double resolutionX, double resolutionY);
    // The resolution a bitmap's page is made at: positive and finite, else 72 dpi.
    static double usableResolution(double dpi);

private:
    bool writePage(const QString& path, const CqvBitmapBase& bitmap);
};
