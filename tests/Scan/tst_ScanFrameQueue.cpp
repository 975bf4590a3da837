/*
 * Adds one final scan to a paused CqvProcessManager and checks that the QObject passed to the
 * signal, and the one stored in the process, cast back to the same CqvScanFrame.
 */
#include "../Control/qvProcessTestSupport.h"
#include "Control/qvProcess.h"
#include "Control/qvProcessManager.h"
#include "Scan/qvScanFrame.h"
#include "qvScanTestSupport.h"

#include "qvTestEnv.h"
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace NqvProcessTest;

// The queue of final scans knows frames only as QObjects; its listeners get the frame back.
TEST(ScanFrameQueue, ListenersOfTheQueueGetTheFrameBack)
{
    setUpProcessTests();
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    SqvProcessParameters parameters = scanParameters();
    parameters.finalScan = true;
    parameters.destinationPath = output.path();
    parameters.fileFormat = CFH_TIFF;
    parameters.outputResolutionX = parameters.outputResolutionY = 300.0;

    auto frame = NqvScanTest::makeFrame(CqvRotatedRectD(0, 0, 1, 0.5, 0));
    CqvProcessManager manager(nullptr, nullptr);
    // Paused before adding, so the entry waits in the queue and can be inspected instead of being
    // run.
    manager.setPaused(true);
    QList<CqvScanFrame*> entries;
    QObject::connect(&manager, &CqvProcessManager::signalNewEntry, [&](QObject* const, QObject* const scanFrame) {
        entries << qobject_cast<CqvScanFrame*>(scanFrame);
    });
    ASSERT_TRUE(manager.addProcess(parameters, frame.get(), nullptr, false, false, false));
    EXPECT_EQ(entries, QList<CqvScanFrame*> {frame.get()});
    ASSERT_EQ(manager.getProcesses().size(), 1);
    EXPECT_EQ(qobject_cast<CqvScanFrame*>(manager.getProcesses().front()->getScanFrame()), frame.get());
    manager.slotRemoveAllProcesses();
    waitUntil(
        [&] {
            // Deferred deletions are normally delivered by a running event loop, so they are sent
            // by hand here until the list of processes is empty.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return manager.getProcesses().isEmpty();
        }, NqvTestEnv::kPatienceMs);
}
