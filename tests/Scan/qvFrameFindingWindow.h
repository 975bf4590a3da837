#pragma once

#include "../Control/qvProcessTestSupport.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "qvScanningWindowTestSupport.h"

#include "Options/qvFilterOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Window/qvPreviewManager.h"
#include "Window/qvPreviewUI.h"
#include "qvFrameFindingTestSupport.h"
#include "qvTestFreshProcess.h"

#include <memory>

// The scanning window over the scripted scanner with a 4 x 3 inch prescan at 100 dpi and one
// frame in front. Each test runs in a process of its own: the window leaves the global options
// and the task control set up for a scanner.
class FrameFindingWindow : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        fresh = inFreshProcess();
        if (!fresh) return;
        CqvFrameListTest::SetUp();
        NqvProcessTest::setUpProcessTests();
        CqvSingleton<CqvFilterOptions>::instance().setScanMode(1);
        manager = makeManagerWithWindow(ui);
        showPrescan(NqvFrameFindingTest::greySheet(400, 300, 200), 100);
        CqvPreviewArea& area = manager->getPreviewArea();
        if (!area.getFrontFrame()) area.addScanFrame(namedFrame(QStringLiteral("Front")), true);
    }
    // The grey sheet as the whole prescan at `dpi`, all of it visible.
    void showPrescan(const QImage& grey, double dpi)
    {
        CqvPreviewArea& area = manager->getPreviewArea();
        const CqvRectD inches(0, 0, grey.width() / dpi, grey.height() / dpi);
        area.zoom().setAreaInches(inches);
        area.zoom().changeVisibleAreaInches(inches);
        // the preview bitmap is made anew in the prescan's size with its first block
        area.bitmaps().releaseInBitmaps(true);
        area.setInBitmapSize(CqvSizeT<int>(grey.width(), grey.height()));
        prescan = NqvFrameFindingTest::bitmapOf(grey, dpi);
        area.bitmaps().setBitmapBlock(prescan.get(), CqvRect(0, 0, grey.width(), grey.height()), qMakePair(dpi, dpi));
    }
    // Zooms in on `inches` of the grey sheet shown by showPrescan: the whole preview is kept as
    // the overview, and the preview bitmap then holds the visible part.
    void zoomTo(const QImage& grey, double dpi, const CqvRectD& inches)
    {
        CqvPreviewArea& area = manager->getPreviewArea();
        area.bitmaps().storeOverviewBitmap();
        const QRect part = QRect(QPoint(qRound(inches.left * dpi), qRound(inches.top * dpi)),
            QPoint(qRound(inches.right * dpi) - 1, qRound(inches.bottom * dpi) - 1))
                               .intersected(grey.rect());
        area.zoom().changeVisibleAreaInches(CqvRectD(part.left() / dpi, part.top() / dpi, (part.right() + 1) / dpi,
            (part.bottom() + 1) / dpi));
        area.bitmaps().releaseInBitmaps(true);
        area.setInBitmapSize(CqvSizeT<int>(part.width(), part.height()));
        prescan = NqvFrameFindingTest::bitmapOf(grey.copy(part), dpi);
        area.bitmaps().setBitmapBlock(prescan.get(), CqvRect(0, 0, part.width(), part.height()), qMakePair(dpi, dpi));
    }
    void TearDown() override
    {
        if (!fresh) return;
        manager.reset();
        CqvFrameListTest::TearDown();
    }
    bool fresh = false;
    std::unique_ptr<CqvPreviewManager> manager;
    std::unique_ptr<CqvBitmapBase> prescan;
    CqvPreviewUI* ui = nullptr;
};
