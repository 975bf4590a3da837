#pragma once

#include "Base/qvParameterSet.h"
#include "Control/qvFilterBase.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Image/qvBitmapT.h"

#include <QtCore/QPoint>
#include <QtCore/QThread>
#include <QtCore/QVector>

#include <algorithm>
#include <atomic>
#include <tuple>

using CqvRgb16 = CqvPixelT<unsigned short, 3, 65535>;
using CqvRgb16Bitmap = CqvBitmapT<CqvRgb16>;

// Counts shared by a filter and its clones, so that a test sees the work of parallel strips.
struct SqvPixelFilterStats
{
    std::atomic<int> setups {0};
    std::atomic<int> mains {0};
    std::atomic<int> mainRows {0};
    std::atomic<bool> mainOffControlThread {false};
    std::atomic<int> lastInputCount {0};
    // main phases that were told their input goes after them ("ConsumeInput")
    std::atomic<int> consumeOffers {0};
};

// A 16-bit RGB filter that maps every pixel on its own. Its switches are parameters, so that
// clones and filters made from a filter list carry them: "TestParallel" (main phase in strips),
// "TestInPlace", "TestOwnThread", "TestNewWidth"/"TestNewHeight" (a first output of that size),
// "TestReleaseAndFail" (told that its input goes after it, the main phase gives back the input's
// rows, as the scaling step does, and then fails).
class CqvPixelTestFilter : public CqvFilterBase
{
public:
    CqvPixelTestFilter(const QString& controlId, std::atomic<bool>* cancelFlag)
        : CqvFilterBase(controlId, cancelFlag)
    { }

    SqvPixelFilterStats* stats = nullptr;
    bool parallel = false;
    bool inPlace = false;
    bool ownThread = false;
    int newWidth = 0;
    int newHeight = 0;
    bool releaseAndFail = false;
    // What the control said of this run; not a setting, so clones do not carry it.
    bool consumeInput = false;

    virtual unsigned short map(unsigned short value) const = 0;

    // While set, the next main phase waits until its control cancels the run (it then fails
    // and clears the hold, so later runs go through) or until the hold is cleared from outside.
    static std::atomic<bool>& holdNextMain()
    {
        static std::atomic<bool> hold {false};
        return hold;
    }
    // A main phase is waiting under the hold; and how many runs the hold ended by cancel.
    static std::atomic<bool>& mainHeld()
    {
        static std::atomic<bool> held {false};
        return held;
    }
    static std::atomic<int>& mainsCancelledWhileHeld()
    {
        static std::atomic<int> count {0};
        return count;
    }

    bool setParameterHelper(const CqvParameterSet& parameters, bool) override
    {
        const auto before
            = std::make_tuple(parallel, inPlace, ownThread, newWidth, newHeight, releaseAndFail);
        parameters.getValue("ConsumeInput", consumeInput);
        parameters.getValue("TestReleaseAndFail", releaseAndFail);
        parameters.getValue("TestParallel", parallel);
        parameters.getValue("TestInPlace", inPlace);
        parameters.getValue("TestOwnThread", ownThread);
        parameters.getValue("TestNewWidth", newWidth);
        parameters.getValue("TestNewHeight", newHeight);
        return before != std::make_tuple(parallel, inPlace, ownThread, newWidth, newHeight, releaseAndFail);
    }
    void checkParameters() override { }
    void getParameter(CqvParameterSet& parameters) const override
    {
        parameters.setValue("TestParallel", parallel);
        parameters.setValue("TestInPlace", inPlace);
        parameters.setValue("TestOwnThread", ownThread);
        parameters.setValue("TestNewWidth", newWidth);
        parameters.setValue("TestNewHeight", newHeight);
        parameters.setValue("TestReleaseAndFail", releaseAndFail);
        if (newWidth > 0 || newHeight > 0)
            parameters.setValue("FilterNewSizeFull", QVector<QPoint> {QPoint(newWidth, newHeight)});
    }
    void setParameter(const CqvParameterSet& parameters) override { setParameterCommon(parameters); }

    bool setupForRun(const std::vector<CqvBitmapBase*>&) override
    {
        if (stats) ++stats->setups;
        return true;
    }
    bool executePre(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return true;
    }
    bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override
    {
        if (holdNextMain().load()) {
            mainHeld() = true;
            const std::atomic<bool>* cancelled = getCancelFlagPointer();
            while (holdNextMain().load() && !(cancelled && cancelled->load())) QThread::msleep(1);
            mainHeld() = false;
            if (cancelled && cancelled->load() && holdNextMain().exchange(false)) {
                ++mainsCancelledWhileHeld();
                return false;
            }
        }
        auto* in = CqvRgb16Bitmap::castFrom(inputs.at(0));
        auto* out = CqvRgb16Bitmap::castFrom(outputs.at(0));
        if (!in || !out) return false;
        if (stats && consumeInput) ++stats->consumeOffers;
        if (releaseAndFail && consumeInput) {
            in->releaseRowsAbove(in->getHeight());
            return false;
        }
        for (int y = 0; y < out->getHeight(); ++y) {
            const int sy = std::min(y, in->getHeight() - 1);
            for (int x = 0; x < out->getWidth(); ++x) {
                const CqvRgb16 source = *in->getPixelRef(std::min(x, in->getWidth() - 1), sy);
                CqvRgb16& target = *out->getPixelRef(x, y);
                for (int c = 0; c < 3; ++c) target[c] = map(source[c]);
            }
        }
        if (stats) {
            stats->lastInputCount = int(inputs.size());
            ++stats->mains;
            stats->mainRows += out->getHeight();
            if (QThread::currentThread()->objectName().contains(QLatin1String("_Filter")))
                stats->mainOffControlThread = true;
        }
        return true;
    }
    bool executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return true;
    }

    bool supportsParallelMain() const override { return parallel; }
    bool runsInOwnThread() const override { return ownThread; }
    bool worksInPlace(bool) const override { return inPlace; }
    int getFilterRadius() const override { return 0; }
    int getMaxFilterRadius() const override { return 0; }
    bool supportsBlackList() const override { return true; }

protected:
    template<class F>
    CqvFilterBase* cloneSharingStats() const
    {
        auto* copy = cloneWithParameters<F>();
        copy->stats = stats;
        return copy;
    }
};

// 65535 - v in every channel.
class CqvInvertTestFilter : public CqvPixelTestFilter
{
public:
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("tinv");
    using CqvPixelTestFilter::CqvPixelTestFilter;
    unsigned short map(unsigned short value) const override { return 65535 - value; }
    void resetToDefaults() override { }
    CqvFilterBase* clone() const override { return cloneSharingStats<CqvInvertTestFilter>(); }
    bool isActive() const override { return true; }
    quint32 getTypeId() const override { return typeId; }
};

// v + "TestOffset", saturated; inactive at offset 0.
class CqvOffsetTestFilter : public CqvPixelTestFilter
{
public:
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("toff");
    using CqvPixelTestFilter::CqvPixelTestFilter;
    int offset = 0;

    unsigned short map(unsigned short value) const override
    {
        return static_cast<unsigned short>(std::clamp(int(value) + offset, 0, 65535));
    }
    bool setParameterHelper(const CqvParameterSet& parameters, bool full) override
    {
        const int before = offset;
        const bool changed = CqvPixelTestFilter::setParameterHelper(parameters, full);
        parameters.getValue("TestOffset", offset);
        return changed || offset != before;
    }
    void getParameter(CqvParameterSet& parameters) const override
    {
        CqvPixelTestFilter::getParameter(parameters);
        parameters.setValue("TestOffset", offset);
    }
    void resetToDefaults() override { offset = 0; }
    CqvFilterBase* clone() const override { return cloneSharingStats<CqvOffsetTestFilter>(); }
    bool isActive() const override { return offset != 0; }
    quint32 getTypeId() const override { return typeId; }
};

inline void registerPixelTestFilters()
{
    auto& list = CqvSingleton<CqvFilterList>::instance();
    if (!list.hasFactory(CqvInvertTestFilter::typeId))
        list.registerFilter<CqvInvertTestFilter>(CqvInvertTestFilter::typeId);
    if (!list.hasFactory(CqvOffsetTestFilter::typeId))
        list.registerFilter<CqvOffsetTestFilter>(CqvOffsetTestFilter::typeId);
}

// A w x h 16-bit RGB bitmap whose pixel (x, y) holds (1000 x + y, 2000 + y, 30000 + x).
inline CqvRgb16Bitmap* makeRgb16Bitmap(int width, int height)
{
    auto* bitmap = new CqvRgb16Bitmap;
    if (!bitmap->createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0)) {
        delete bitmap;
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            CqvRgb16& p = *bitmap->getPixelRef(x, y);
            p[0] = static_cast<unsigned short>(1000 * x + y);
            p[1] = static_cast<unsigned short>(2000 + y);
            p[2] = static_cast<unsigned short>(30000 + x);
        }
    }
    return bitmap;
}

inline CqvRgb16 rgb16At(const CqvBitmapBase* bitmap, int x, int y)
{
    const auto* typed = CqvRgb16Bitmap::castFrom(bitmap);
    return typed ? *typed->getPixelRef(x, y) : CqvRgb16 {};
}
