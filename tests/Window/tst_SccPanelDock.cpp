// The selective colour correction panel in its dock over a real preview: the KVL button asks
// the preview for the image before the filter and sets the KVL value from it once.
#include "../Control/qvPixelTestFilters.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Window/qvDockWidget.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Filters/qvFilterInterfaceSCC.h"
#include "Filters/qvFilterSCC.h"
#include "Filters/qvRenderSaturation.h"
#include "Scan/qvScanFrame.h"
#include "Widgets/qvSlider.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "../Preview/qvPreviewTestSupport.h"
#include "qvTestLog.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace NqvPreviewTest;

namespace {
const QString kScc = QStringLiteral("qvScc_1");

bool spinUntil(const std::function<bool()>& done, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done()) return true;
        QThread::msleep(1);
    }
    return false;
}

class SccPanelDock : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        NqvProcessTest::setUpProcessTests();
        area = std::make_unique<CqvPreviewArea>();
        setUpScriptedPreview(*area, 300, 150);
        area->slotSetBitmapBlock(shared(strip(300, 0, 150, -1, 300.0)), CqvRect(0, 0, 300, 150));
        const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
        const CqvRotatedRectD areaInches(0.1, 0.1, 0.4, 0.3, 0.0);
        front = new CqvScanFrame(300.0, areaInches, info, QStringLiteral("A"), QString());
        front->setAreaInches(areaInches);
        front->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
        CqvProcessList list;
        CqvFilterSettingsList filters;
        // A step before the correction, whose output the preview hands to the panel.
        registerPixelTestFilters();
        CqvParameterSet offset;
        offset.setValue("TestOffset", 1);
        offset.setValue("TestInPlace", true);
        NqvProcessTest::appendFilter(list, filters, QStringLiteral("qvGamma"), CqvOffsetTestFilter::typeId, offset);
        NqvProcessTest::appendFilter(list, filters, kScc, EqvFilterTypeId_SCC);
        front->getControl()->setProcessListAndFilters(list, filters);
        // As the frame does when it takes its filters: the panels reach the preview.
        front->getControl()->connectInterfaces();
        // Not silent: the front frame's control reaches the area's filter actions.
        area->addScanFrame(front, false);
    }
    void TearDown() override
    {
        area.reset();
        spinUntil([] { return false; }, 20);
        CqvFrameListTest::TearDown();
    }

    std::unique_ptr<CqvPreviewArea> area;
    CqvScanFrame* front = nullptr;
};
} // namespace

TEST_F(SccPanelDock, theKvlButtonGetsThePreviewsImageAndSetsTheValueOnce)
{
    auto* filter = dynamic_cast<CqvFilterSCC*>(front->getControl()->getFilter(kScc));
    ASSERT_NE(filter, nullptr);
    auto* panel = static_cast<CqvFilterInterfaceSCC*>(filter->getInterface());
    auto* dock = new CqvDockWidget(kScc, QStringLiteral("SCC"), panel->getWidget(0), 100, true, true, true, 0, true,
        true, true, front, nullptr);
    dock->show();
    QSignalSpy asked(panel, SIGNAL(signalRegisterFilterAction(QString, int)));
    QSignalSpy kvl(panel, SIGNAL(signalSetKvlVal(int)));
    QSignalSpy undo(panel, SIGNAL(signalPrepareUndoFilter(QString, CqvParameterSet, CqvParameterSet)));
    auto* button = dock->findChild<QPushButton*>(QStringLiteral("scc_kvlkvl_PBN"));
    ASSERT_NE(button, nullptr);
    // The second click comes while the first waits for the image: it asks nothing.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    CqvLogCapture log;
    ASSERT_TRUE(spinUntil([&] { return !panel->isKvlRequestPending(); })) << log.text().toStdString();
    spinUntil([] { return false; }, 200);

    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(1).toInt(), 15);
    // The preview's pattern is coloured: the estimate moves the value, once, as one undo step.
    ASSERT_EQ(kvl.count(), 1);
    EXPECT_EQ(kvl.at(0).at(0).toInt(), filter->getKvlValue());
    EXPECT_NE(filter->getKvlValue(), 0);
    EXPECT_EQ(undo.count(), 1);
    EXPECT_EQ(dock->findChild<CqvSlider*>(QStringLiteral("scc_kvlslider_SLD"))->value(), filter->getKvlValue());
    delete dock;
}
