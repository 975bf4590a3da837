#pragma once

#include "Image/qvPixelT.h"
#include "Preview/Bitmaps/qvPreviewActionPip.h"

#include <QtCore/QPointF>

#include <array>

// Runs the private chain on one pixel, the mean of a square of the preview read when the
// action is made, and sends the result through the preview area's signal.
class CqvPreviewActionPixelForFilter : public CqvPreviewActionPip
{
    Q_OBJECT

public:
    CqvPreviewActionPixelForFilter(
        CqvPreviewBitmapsContext* previewArea, const QString& filterName, int actionType, int radius, const QPointF& point);

    void finish() override;
    bool isInputPixelValid() const { return mInputPixelValid; }
    const std::array<float, 4>& getResultPixel() const { return mResultPixel; }

public slots:
    void slotProcessedBitmapsReady(
        CqvBitmapBaseSPtr fullyProcessedBitmapSPtr, CqvBitmapBaseSPtr intermediateBitmapSPtr) override;
    void slotStartFromTimer() override;

private:
    int mRadius = 1;
    // Preview-area coordinates, inches.
    QPointF mPoint;
    bool mInputPixelValid = false;
    bool mResultValid = false;
    CqvPixelT<unsigned short, 4, 65535> mInputPixel;
    std::array<float, 4> mResultPixel {};
};
