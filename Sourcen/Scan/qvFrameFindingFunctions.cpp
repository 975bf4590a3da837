/*
 * Renders a bitmap in pure black and white and measures on such an image. thresholdImage produces
 * the image, and determineCenter and blackShare read it at a position given in inches. They test
 * for grey 255 and grey 0 exactly, so they need an image without tones in between.
 */
#include "Scan/qvFrameFindingFunctions.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapBase.h"

namespace qvFrameFindingFunctions {
namespace {
bool isWhite(const QImage& image, int x, int y)
{
    // Only pure white reaches 255: with blue at 254 the sum is 8155, and 8155 / 32 is cut to 254.
    return greyOf(image.pixel(x, y)) == 255;
}
} // namespace

QImage thresholdImage(const CqvBitmapBase* bitmap)
{
    const QImage input = bitmap ? bitmap->toQImage(0.0) : QImage();
    QSize size = input.size();
    if (input.isNull() && bitmap) size = QSize(bitmap->getWidth(), bitmap->getHeight());
    QImage output(size.expandedTo(QSize(0, 0)), QImage::Format_RGB888);
    output.fill(Qt::white);
    if (input.isNull()) {
        qvDebug("qvFrameFindingFunctions: thresholdImage: inputImage == NULL");
        return output;
    }
    const QImage argb = input.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = output.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            // Grey 210 turns black and 211 stays white. The output is already filled with white,
            // so only dark pixels are written, three bytes each.
            if (greyOf(in[x]) <= 210) out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = 0;
        }
    }
    return output;
}

CqvPointD determineCenter(QImage image, const CqvPointD& positionInches, const CqvPointD& resolution)
{
    if (image.isNull()) {
        qvDebug("qvFrameFindingFunctions::determineCenter: imageToAnalyse is NULL");
        return CqvPointD();
    }
    const int x0 = int(positionInches.x * resolution.x);
    const int y0 = int(positionInches.y * resolution.y);
    // A start outside the image gives the same (0, 0) as a start that is not white.
    if (!image.valid(x0, y0) || !isWhite(image, x0, y0)) return CqvPointD();
    int top = y0, bottom = y0, left = x0, right = x0;
    while (top > 0 && isWhite(image, x0, top - 1)) --top;
    while (bottom < image.height() - 1 && isWhite(image, x0, bottom + 1)) ++bottom;
    while (left > 0 && isWhite(image, left - 1, y0)) --left;
    while (right < image.width() - 1 && isWhite(image, right + 1, y0)) ++right;
    // Both ends are white pixels, so the centre can fall on a half: 10 to 21 gives 15.5.
    return CqvPointD((left + right) / 2.0, (top + bottom) / 2.0);
}

double blackShare(QImage image, const CqvPointD& positionInches, const CqvPointD& resolution)
{
    if (image.isNull() || resolution.x == 0.0 || resolution.y == 0.0) return -1.0;
    const int x0 = int(positionInches.x * resolution.x);
    const int y0 = int(positionInches.y * resolution.y);
    const int w = int(0.1 * resolution.x);
    const int h = int(0.1 * resolution.y);
    // Below 10 dots per inch a side is cut to 0 pixels; returning here avoids a division by zero.
    if (w * h == 0) return 0.0;
    int black = 0;
    const int x1 = std::min(x0 + w, image.width());
    const int y1 = std::min(y0 + h, image.height());
    for (int y = std::max(y0, 0); y < y1; ++y)
        for (int x = std::max(x0, 0); x < x1; ++x)
            if (greyOf(image.pixel(x, y)) == 0) ++black;
    // The divisor is the full square, not the part inside the image: an all-black square lying
    // half outside gives 0.5.
    return double(black) / double(w * h);
}
} // namespace qvFrameFindingFunctions
