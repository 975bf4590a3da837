#pragma once

#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Control/qvProcessList.h"
#include "Control/qvTaskControl.h"
#include "Image/qvBitmapBase.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvScanFrame.h"

#include <QtGui/QColor>
#include <QtGui/QImage>

#include <memory>

// A frame over `area` (inches) with its own control and an empty chain, as the print layout
// takes it from the preview.
inline CqvScanFrame* printFrameOver(const CqvRotatedRectD& area, const QString& name)
{
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    auto* frame = new CqvScanFrame(300.0, area, info, name, QString());
    frame->setAreaInches(area);
    frame->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
    frame->getControl()->setProcessListAndFilters(CqvProcessList(), CqvFilterSettingsList());
    return frame;
}

// A 4 x 3 inch preview at 100 dpi, red on the left half and blue on the right, all of it
// visible, with two frames: "Left" straight on the red half, "Right" turned by 30 degrees.
inline void showTwoFramePreview(CqvPreviewArea& area)
{
    area.zoom().setAreaInches(CqvRectD(0, 0, 4, 3));
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 4, 3));
    area.setInBitmapSize(CqvSizeT<int>(400, 300));
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(QColor(220, 40, 40));
    for (int y = 0; y < 300; ++y)
        for (int x = 200; x < 400; ++x) picture.setPixelColor(x, y, QColor(40, 40, 220));
    std::unique_ptr<CqvBitmapBase> preview(createBitmapFromQImage(picture));
    area.bitmaps().setBitmapBlock(preview.get(), CqvRect(0, 0, 400, 300), qMakePair(100.0, 100.0));
    area.addScanFrame(printFrameOver(CqvRotatedRectD(0.2, 0.5, 1.6, 2.5, 0), QStringLiteral("Left")), true);
    area.addScanFrame(printFrameOver(CqvRotatedRectD(2.3, 0.6, 3.5, 2.4, 30), QStringLiteral("Right")), true);
}
