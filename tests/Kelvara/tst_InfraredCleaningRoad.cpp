#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvProcessList.h"
#include "Control/qvProcessParameters.h"
#include "Files/qvImageFileList.h"
#include "Kelvara/qvImageLoadingThread.h"
#include "Scan/qvProcessAndFilterListFactory.h"
#include "Scan/qvScanFrameInfo.h"
#include "qvModelSlide.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <map>

using namespace NqvModelSlide;

TEST(InfraredCleaningRoad, Explore)
{
    QTemporaryDir dir;
    const SqvSlide slide = makeSlide(0.0);
    const QString dusty = dir.filePath("dusty.tif"), clean = dir.filePath("clean.tif");
    ASSERT_TRUE(writeRawScan(dusty, slide.dusty, slide.dustyIr));
    ASSERT_TRUE(writeRawScan(clean, slide.clean, slide.cleanIr));
    const CqvProcessAndFilterListFactory factory(
        CqvScanFrameInfo(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QString()), nullptr);
    CqvProcessList list = factory.createDefaultProcessList();
    CqvFilterSettingsList filters = factory.createDefaultFilterList();
    for (const CqvProcessItem& item : list) {
        std::cout << item.getControlId().toQString().toStdString() << " <-";
        for (const auto& n : item.getInputImages()) std::cout << " " << n.toQString().toStdString();
        std::cout << " ->";
        for (const auto& n : item.getOutputImages()) std::cout << " " << n.toQString().toStdString();
        std::cout << "\n";
    }
    if (qEnvironmentVariableIsSet("NOALIGN")) NqvProcessList::removeFilterGroup("qvAlignmentIQLR", list, filters);
    if (qEnvironmentVariableIsSet("NOQLR")) NqvProcessList::removeFilterGroup("qvQLR_1", list, filters);
    auto run = [&](const QString& path) -> std::unique_ptr<CqvBitmapBase> {
        CqvImageLoadingThread thread(path, nullptr);
        thread.start();
        thread.wait();
        CqvBitmapBase* bitmap = thread.takeBitmap();
        CqvBitmapBase* ir = thread.takeBitmapIR();
        std::cout << "bitmap " << (bitmap ? bitmap->getPixelTypeId() : -1) << " ir " << (ir ? ir->getPixelTypeId() : -1) << "\n";
        if (ir && qEnvironmentVariableIsSet("IRG16")) {
            auto g = NqvTestBitmaps::makeBitmap<NqvTestPixels::G16>(ir->getWidth(), ir->getHeight(), EqvColorMode_Gray);
            const auto* src = CqvBitmapT<NqvTestPixels::RGBA16>::castFrom(ir);
            for (int y = 0; y < ir->getHeight(); ++y) for (int x = 0; x < ir->getWidth(); ++x) g->getLineRef(y)[x][0] = src->getLineRef(y)[x][0];
            g->setResolutionUnchecked({ir->getResolutionX(), ir->getResolutionY()});
            delete ir; ir = g.release();
        }
        CqvControl control("qvControlThread0000");
        control.setProcessListAndFilters(list, filters);
        if (qEnvironmentVariableIsSet("COMPACT")) control.compactProcessList();
        control.setInputBitmap(bitmap);
        if (ir) control.setInputBitmapIR(ir);
        if (!control.executeNewRun()) return nullptr;
        QMutexLocker lock(&control.bitmapLock());
        if (const CqvBitmapBase* irOut = control.getNamedBitmap("qvIQLRFilter1_1IrBitmap00", false)) {
            CqvQString text; bool use = false; double sharp = -5;
            irOut->getParameterSet().getValue("iQLR_UseIQLR", use);
            irOut->getParameterSet().getValue("iQLR_SharpnessRating", sharp);
            int det = -1; irOut->getParameterSet().getValue("iQLR_Detection", det);
            std::cout << "ir out type " << irOut->getPixelTypeId() << " use " << use << " sharp " << sharp << " det " << det << "\n";
        } else std::cout << "no ir out\n";
        for (const char* name : {"qvIQLRFilter3_1_CorrState00", "qvIQLRFilter4_1_CorrState00", "qvIQLRFilter4_1_ErrorMask00", "qvIQLRFilter3_1_ErrorMask00"}) {
            const CqvBitmapBase* b = control.getNamedBitmap(name, false);
            std::map<int, int> counts;
            if (const auto* g = b ? CqvBitmapT<NqvTestPixels::G8>::castFrom(b) : nullptr)
                for (int y = 0; y < g->getHeight(); ++y) for (int x = 0; x < g->getWidth(); ++x) ++counts[g->getLineRef(y)[x][0]];
            std::cout << name << (b ? "" : " missing") << ":";
            for (auto [k, v] : counts) std::cout << " " << k << "=" << v;
            std::cout << "\n";
        }
        return std::unique_ptr<CqvBitmapBase>(control.getOutputBitmap(true));
    };
    CqvLogCapture log;
    auto a = run(dusty);
    for (const QString& l : log.take()) std::cout << "LOG " << l.left(300).toStdString() << "\n";
    auto b = run(clean);
    ASSERT_TRUE(a && b);
    std::cout << judge(*a, *b, slide).describe() << "\n";
}
