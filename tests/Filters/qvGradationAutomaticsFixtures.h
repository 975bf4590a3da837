#pragma once

#include "Options/qvFilterOptions.h"
#include "qvTestBitmaps.h"
#include "qvTestPixels.h"

#include <memory>

// A 16-bit RGB picture whose every channel runs from 0.1 to 0.9 of full scale (6554 to 58981),
// each channel in its own order; sample (0, 0) of red is the darkest red.
inline std::unique_ptr<CqvBitmapT<NqvTestPixels::RGB16>> spanningTenthToNineTenths(int width, int height)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(width, height, EqvColorMode_RGB);
    const int lo = 6554;
    const int hi = 58981;
    const int count = width * height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const int i = (y * width + x + c * 7919) % count;
                NqvTestBitmaps::pixel(*bitmap, x, y)[c]
                    = static_cast<unsigned short>(lo + qint64(i) * (hi - lo) / (count - 1));
            }
    return bitmap;
}

// The automatics' options for one test: no frame inset, pixel thresholds as given; everything
// back as it was at the end.
class CqvAutomaticsOptionsScope
{
public:
    CqvAutomaticsOptionsScope(float thresholdBlack, float thresholdWhite)
    {
        mO.setAutoFrameInsetIsActive(false);
        mO.setAutoThresholdBlack(thresholdBlack);
        mO.setAutoThresholdWhite(thresholdWhite);
        mO.setAutoThresholdBlackUseLevels(false);
        mO.setAutoThresholdWhiteUseLevels(false);
    }
    ~CqvAutomaticsOptionsScope()
    {
        mO.setAutoFrameInsetIsActive(mInsetActive);
        mO.setAutoThresholdBlack(mBlack);
        mO.setAutoThresholdWhite(mWhite);
        mO.setAutoThresholdBlackUseLevels(mBlackLevels);
        mO.setAutoThresholdWhiteUseLevels(mWhiteLevels);
    }
    CqvAutomaticsOptionsScope(const CqvAutomaticsOptionsScope&) = delete;
    CqvAutomaticsOptionsScope& operator=(const CqvAutomaticsOptionsScope&) = delete;

private:
    CqvFilterOptions& mO = CqvFilterOptions::instance();
    const bool mInsetActive = mO.getAutoFrameInsetIsActive();
    const float mBlack = mO.getAutoThresholdBlack();
    const float mWhite = mO.getAutoThresholdWhite();
    const bool mBlackLevels = mO.getAutoThresholdBlackUseLevels();
    const bool mWhiteLevels = mO.getAutoThresholdWhiteUseLevels();
};
