#pragma once

#include "../Control/qvProcessTestSupport.h"

#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Control/qvTaskControl.h"
#include "Image/qvBitmapT.h"
#include "Preview/Bitmaps/qvCollectBitmapThread.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvScanFrame.h"
#include "qvTestBitmaps.h"
#include "qvTestPixels.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>

#include <functional>
#include <memory>

// What the preview-area tests share: strips of known pixels, frames bound to controls with a
// chosen chain, and waiting for the threads.
namespace NqvPreviewTest {
using NqvTestPixels::RGB16;
using Bitmap16 = CqvBitmapT<RGB16>;

// Pixel (x, y) of a strip of the preview: distinct in every channel.
inline RGB16 patternPixel(int x, int y)
{
    RGB16 p;
    for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned short>((x * 977 + y * 131 + c * 20011) % 65536);
    return p;
}

// A 16-bit strip of rows [top, bottom) of the pattern, or of one value when `fill` >= 0, at
// `dpi` pixels per inch.
inline std::unique_ptr<Bitmap16> strip(int width, int top, int bottom, int fill = -1, double dpi = 100.0)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<RGB16>(width, bottom - top, EqvColorMode_RGB);
    for (int y = 0; y < bottom - top; ++y)
        for (int x = 0; x < width; ++x) {
            const auto p = NqvTestBitmaps::pixel(*bitmap, x, y);
            if (fill >= 0)
                for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned short>(fill);
            else
                p = patternPixel(x, y + top);
        }
    bitmap->setResolution(qMakePair(dpi, dpi));
    return bitmap;
}

inline CqvBitmapBaseSPtr shared(std::unique_ptr<Bitmap16> bitmap)
{
    return CqvBitmapBaseSPtr(bitmap.release());
}

inline RGB16 at(const CqvBitmapBase& bitmap, int x, int y)
{
    return NqvTestBitmaps::pixel(static_cast<const Bitmap16&>(bitmap), x, y);
}

inline bool isWhite(const RGB16& p)
{
    return p[0] == 65535 && p[1] == 65535 && p[2] == 65535;
}

// A curve that lifts (strength < 0) or lowers the mid-tones: a chain that changes every pixel.
inline void installGradation(CqvControl& control, float midtone)
{
    using namespace NqvProcessList;
    CqvProcessList list;
    CqvFilterSettingsList filters;
    insertProcessItem(makeDefaultProcessItem(QStringLiteral("qvGradation")), QLatin1String(endMarker), list);
    CqvParameterSet settings;
    settings.setValue("IsGradActive", true);
    for (const char* c : {"Red", "Green", "Blue", "Alpha"}) settings.setValue(std::string("Midtone") + c, midtone);
    settings.setValue(filterNameKey, QStringLiteral("qvGradation"));
    filters.emplace_back(int(EqvFilterTypeId_Gradation), settings);
    control.setProcessListAndFilters(list, filters);
}

// A frame over `area` on its own control; an empty chain unless `midtone` is given.
inline CqvScanFrame* chainFrame(const CqvRotatedRectD& area, const QString& name, float midtone = 0.0f)
{
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    auto* frame = new CqvScanFrame(300.0, area, info, name, QString());
    frame->setAreaInches(area);
    frame->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
    if (midtone != 0.0f)
        installGradation(*frame->getControl(), midtone);
    else
        frame->getControl()->setProcessListAndFilters(CqvProcessList(), CqvFilterSettingsList());
    return frame;
}

// The back frame with an empty chain: it shows the preview as it is.
inline void emptyBackFrame(CqvPreviewArea& area)
{
    area.createBackFrame();
    if (CqvScanFrame* back = area.getBackFrame())
        back->getControl()->setProcessListAndFilters(CqvProcessList(), CqvFilterSettingsList());
}

// The preview of the scripted scanner's 1 × 0.5 inches at width × height pixels, white, with
// the back frame showing it as it is.
inline void setUpScriptedPreview(CqvPreviewArea& area, int width, int height)
{
    area.zoom().setAreaInches(CqvRectD(0, 0, 1, 0.5));
    area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 1, 0.5));
    area.setInBitmapSize(CqvSizeT<int>(width, height));
    area.prescan().initBitmap(false);
    emptyBackFrame(area);
}

using NqvProcessTest::waitUntil;

// Until every frame has worked off its queue and the display collection is over. A frame is
// busy from the moment it takes a rectangle off its queue: its bitmap copy runs before its
// control does, and a loaded machine may keep that thread waiting for a long while.
inline bool settle(CqvPreviewArea& area, int timeoutMs = 20000)
{
    const auto idle = [&] {
        for (size_t i = 0; i < area.getScanFrameCount(); ++i) {
            const CqvScanFrame* frame = area.getScanFrame(int(i));
            if (!frame->getQueuedRects().isEmpty() || frame->isBusy()) return false;
        }
        if (const CqvScanFrame* back = area.getBackFrame())
            if (!back->getQueuedRects().isEmpty() || back->isBusy()) return false;
        return area.collect().pendingCollectJobCount() == 0 && !area.collect().getCollectThread()->isRunning();
    };
    // Idle twice in a row, some events apart: a result may be on its way between two checks.
    return waitUntil([&] {
        if (!idle()) return false;
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(2);
        }
        return idle();
    }, timeoutMs);
}
} // namespace NqvPreviewTest
