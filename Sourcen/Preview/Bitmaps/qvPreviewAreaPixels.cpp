// Reading pixels of the preview for the densitometer and the pixel actions, and the infrared
// channel's offsets of the front frame.
#include "Base/qvLogFile.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterTypeId.h"
#include "Image/qvPixelT.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QStringList>

bool CqvPreviewAreaBitmaps::readPixel(CqvPixelT<unsigned short, 4, 65535>& pixel, const QPointF& position,
    int radius, bool deepstack, CqvPixelT<unsigned short, 4, 65535>* outPixel) const
{
    radius = std::max(radius, 1);
    const CqvPointD inches(position.x(), position.y());
    if (mArea.zoom().isPreview100Shown()) {
        const CqvScanFrame* front = mArea.getFrontFrame();
        return front && front->bitmaps().getMeanPixels100(radius, deepstack, inches, pixel, outPixel);
    }
    pixel = CqvPixelT<unsigned short, 4, 65535>();
    if (outPixel) *outPixel = CqvPixelT<unsigned short, 4, 65535>();
    const CqvPointT<int> c = mArea.zoom().inchesToPreviewPixel(inches);
    // (2 radius − 1) pixels on a side, right and bottom exclusive.
    const QRect square(c.x - radius + 1, c.y - radius + 1, 2 * radius - 1, 2 * radius - 1);
    const CqvRect rect(square.left(), square.top(), square.left() + square.width(), square.top() + square.height());
    QMutexLocker locker(&mInBitmapMutex);
    if (!mInBitmap) return false;
    if (QRegion(square).subtracted(mInBitmapValidRegion).isEmpty() == false) return false;
    const CqvBitmapBase* source = deepstack && mInBitmapDeepstack ? mInBitmapDeepstack.get() : mInBitmap.get();
    source->getMeanPixel(rect, pixel);
    if (outPixel) {
        QMutexLocker outLocker(&mOutBitmapMutex);
        if (mOutBitmap && mOutBitmap->getWidth() == mInBitmap->getWidth() && mOutBitmap->getHeight() == mInBitmap->getHeight())
            mOutBitmap->getMeanPixel(rect, *outPixel);
    }
    return true;
}

void CqvPreviewArea::getIROffsetsForFrontFrame(int& x, int& y, int irWidth, int irHeight) const
{
    x = y = 0;
    const CqvScanFrame* front = getFrontFrame();
    if (!front) return;
    CqvProcessList processes;
    CqvFilterSettingsList filters;
    front->getProcessListAndFilters(processes, filters);
    bool manual = false;
    for (const auto& entry : filters) {
        if (entry.first != int(EqvFilterTypeId_IQLR1)) continue;
        entry.second.getValue("iQLR_UseManualOffset", manual);
        entry.second.getValue("iQLR_ManualColOffset", x);
        entry.second.getValue("iQLR_ManualRowOffset", y);
    }
    if (manual) {
        x = -x;
        y = -y;
        if (x >= irWidth)
            qvDebug("CqvPreviewArea::getIROffsetsForFrontFrame(): GqvParam_Alignment_OffsetsIQLR IR-offset for "
                    "x-direction is higher than the IR-images width for manual offset!");
        if (y >= irHeight)
            qvDebug("CqvPreviewArea::getIROffsetsForFrontFrame(): GqvParam_Alignment_OffsetsIQLR IR-offset for "
                    "y-direction is higher than the IR-images height for manual offset!");
        return;
    }
    for (const CqvProcessItem& item : processes) {
        const QString& controlId = item.getControlId().toQString();
        if (!controlId.startsWith(QLatin1String(NqvControlId::qvAlignmentIQLR))) continue;
        QString text;
        front->getFilterParameter(controlId, 0).getString("Alignment_OffsetsIQLR", text);
        const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() >= 3) {
            x = int(parts.at(1).toFloat());
            y = int(parts.at(2).toFloat());
        }
        if (x >= irWidth)
            qvDebug("CqvPreviewArea::getIROffsetsForFrontFrame(): GqvParam_Alignment_OffsetsIQLR IR-offset for "
                    "x-direction is higher than the IR-images width!");
        if (y >= irHeight)
            qvDebug("CqvPreviewArea::getIROffsetsForFrontFrame(): GqvParam_Alignment_OffsetsIQLR IR-offset for "
                    "y-direction is higher than the IR-images height!");
    }
}
