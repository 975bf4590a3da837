#include "Files/qvImageFilePDF.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Image/qvBitmapBase.h"

#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

#include <cmath>

namespace {
// A page needs some resolution; 72 dpi makes one image pixel one PDF point.
constexpr double kFallbackDpi = 72.0;
}

CqvImageFilePDF::CqvImageFilePDF()
{
    resetState();
}

CqvImageFilePDF::CqvImageFilePDF(CqvImageFilePDF& other)
{
    init();
    CqvParameterSet parameters;
    other.getParameter(parameters);
    setParameter(parameters);
}

CqvImageFilePDF::~CqvImageFilePDF() = default;

void CqvImageFilePDF::resetState() {}

CqvBitmapBase* CqvImageFilePDF::loadThumbnail(const QString&, qint64)
{
    return nullptr;
}

CqvBitmapHead CqvImageFilePDF::loadImageInformation(const QString&, qint64)
{
    return CqvBitmapHead();
}

CqvBitmapBase* CqvImageFilePDF::loadBitmap(const QString&, qint64)
{
    return nullptr;
}

CqvImageFileBase* CqvImageFilePDF::clone()
{
    return new CqvImageFilePDF(*this);
}

std::vector<CqvQString> CqvImageFilePDF::getExtensions()
{
    return {CqvQString("pdf")};
}

bool CqvImageFilePDF::isFileOfType(const QString&, const unsigned char*)
{
    return false;
}

double CqvImageFilePDF::usableResolution(double dpi)
{
    return std::isfinite(dpi) && dpi > 0.0 ? dpi : kFallbackDpi;
}

QSizeF CqvImageFilePDF::pageSizeMillimetres(int width, int height, double resolutionX, double resolutionY)
{
    const float mmPerInch = 25.4f;
    return QSizeF(float(width / usableResolution(resolutionX) * mmPerInch),
        float(height / usableResolution(resolutionY) * mmPerInch));
}

bool CqvImageFilePDF::saveBitmap(const QString& path, const CqvBitmapBase& bitmap)
{
    init();
    // 8-bit four-channel, grey and bi-level, 16-bit four-, three- and one-channel: the types
    // the display image is made from; float and others are not written.
    const int typeId = bitmap.getPixelTypeId();
    if (typeId < 0 || typeId > 5) return false;
    return writePage(path, bitmap);
}

bool CqvImageFilePDF::writePage(const QString& path, const CqvBitmapBase& bitmap)
{
    // Opaque by construction; without the alpha channel the PDF carries no soft mask.
    const QImage image = bitmap.toQImage(0.0).convertToFormat(QImage::Format_RGB32);
    QString tempPath;
    if (!makeTempFilePath(tempPath, path)) return false;

    const int width = bitmap.getWidth();
    const int height = bitmap.getHeight();
    const double resolutionX = usableResolution(bitmap.getResolutionX());
    bool painted = false;
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(tempPath);
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setResolution(int(resolutionX));
        // Exact: a size near a standard paper must not be rounded to that paper.
        printer.setPageSize(QPageSize(pageSizeMillimetres(width, height, resolutionX, bitmap.getResolutionY()),
            QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        printer.setFullPage(true);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);

        QPainter painter;
        if (!painter.begin(&printer)) {
            qvDebug("failed to open file, is it writable?");
        } else {
            // Otherwise Qt stores the image as JPEG; the values must reach the file as they are.
            painter.setRenderHint(QPainter::LosslessImageRendering, true);
            // The image fills the page: with unequal resolutions one image pixel per printer
            // pixel would cut the image or leave a band.
            painter.drawImage(printer.paperRect(QPrinter::DevicePixel), image);
            painted = painter.end();
        }
    }
    if (!painted) {
        QFile::remove(tempPath);
        return false;
    }
    return commitTempFile(tempPath, path);
}
