// The first infrared part with an infrared it cannot read: the run goes on, the picture comes
// through unchanged, and the log says why nothing was cleaned.
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"

#include "qvIqlrChainItems.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"

#include <QtCore/QMutexLocker>

#include <gtest/gtest.h>

#include <list>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
// Runs a small synthetic picture through one control with three chained infrared parts, then
// compares every output sample with a copy taken beforehand while a log capture collects what was
// said. The infrared is absent, four-channel or grey; the first two must leave the picture alone
// and log their reason, while the grey run is checked only for its log. The raw infrared pointer
// goes on to the control, so each bitmap serves a single run.
constexpr int kWidth = 64;
constexpr int kHeight = 48;


// Parts 1, 3 and 4 on a picture with a dark speck; the infrared as given (none when null).
// Whether the picture came out unchanged.
bool pictureUnchanged(CqvBitmapBase* infrared)
{
    auto image = makeBitmap<RGB16>(kWidth, kHeight, EqvColorMode_RGB);
    // The strict test against 9 makes the speck a 5 by 5 square, x 28 to 32 and y 18 to 22: offset
    // (2, 2) gives 8 and is dark, offset (3, 0) gives 9 and stays bright.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c) image->getLineRef(y)[x][c] = (x - 30) * (x - 30) + (y - 20) * (y - 20) < 9 ? 900 : 30000;
    image->setResolutionUnchecked({4000.0, 4000.0});
    image->setGamma(2.2f);
    // Cloned before release() gives the picture away below, so the comparison has pixels of its
    // own.
    std::unique_ptr<CqvBitmapBase> original(image->clone());
    const QString p1 = "qvIQLRFilter1_1", p3 = "qvIQLRFilter3_1", p4 = "qvIQLRFilter4_1";
    CqvParameterSet settings1, settings3, settings4;
    settings1.setValue("FilterName", p1);
    settings1.setValue("iQLR_UseIQLR", true);
    settings1.setValue("General_ScannerID", 0x00460FA0);
    settings3.setValue("FilterName", p3);
    settings4.setValue("FilterName", p4);
    CqvControl control("qvControlThread0000");
    control.setProcessListAndFilters(NqvIqlrChainItems::partsOneThreeFour(),
        {{int(EqvFilterTypeId_IQLR1), settings1}, {int(EqvFilterTypeId_IQLR3), settings3},
            {int(EqvFilterTypeId_IQLR4), settings4}});
    control.setInputBitmap(image.release());
    if (infrared) control.setInputBitmapIR(infrared);
    EXPECT_TRUE(control.executeNewRun());
    // Held until return, because the output pointer is read throughout the comparison; declared
    // after the control, it unlocks before the control is destroyed.
    QMutexLocker lock(&control.bitmapLock());
    const CqvBitmapBase* out = control.getOutputBitmap(false);
    // No output counts as a changed picture.
    if (!out) return false;
    const auto* typed = CqvBitmapT<RGB16>::castFrom(out);
    const auto* before = CqvBitmapT<RGB16>::castFrom(original.get());
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c)
                if (typed->getLineRef(y)[x][c] != before->getLineRef(y)[x][c]) return false;
    return true;
}

template<class P>
CqvBitmapBase* flatInfrared(EqvColorMode mode)
{
    // Same size and resolution as the picture, so the cases differ in pixel type and colour mode
    // alone.
    auto ir = makeBitmap<P>(kWidth, kHeight, mode);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < P::channels; ++c) ir->getLineRef(y)[x][c] = 50000;
    ir->setResolutionUnchecked({4000.0, 4000.0});
    return ir.release();
}
} // namespace

TEST(IqlrInfraredSource, AnInfraredTheStepsCannotReadIsToldAndLeavesThePicture)
{
    struct Case
    {
        const char* name;
        CqvBitmapBase* infrared;
        const char* said;
    };
    const Case cases[] = {
        {"no infrared", nullptr, "no infrared image: dust and scratches are not removed"},
        {"four channels", flatInfrared<RGBA16>(EqvColorMode_RGB), "the infrared image is not one grey channel (pixel type 3)"},
    };
    for (const Case& c : cases) {
        // A fresh capture per case, so a message from an earlier run cannot satisfy this one.
        CqvLogCapture log;
        EXPECT_TRUE(pictureUnchanged(c.infrared)) << c.name;
        EXPECT_TRUE(log.text().contains(QLatin1String(c.said))) << c.name << ": " << log.text().toStdString();
    }
    // A grey infrared is read: nothing is said of it.
    CqvLogCapture log;
    pictureUnchanged(flatInfrared<G16>(EqvColorMode_Gray));
    EXPECT_FALSE(log.text().contains(QLatin1String("dust and scratches are not removed"))) << log.text().toStdString();
}
