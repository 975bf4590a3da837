#include "Scanner/qvScannerBase.h"

#include "qvScriptedScanner.h"
#include "qvTestBitmaps.h"

#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

TEST(ScannerBase, HandedOverBitmapsBelongToTheScanner)
{
    CqvCountedBitmap::deleted = 0;
    {
        CqvScriptedScanner scanner;
        EXPECT_FALSE(scanner.setSource(QStringLiteral("/tmp/image.tif")));
        scanner.setBitmap(new CqvCountedBitmap);
        scanner.setBitmap(new CqvCountedBitmap);
        EXPECT_EQ(CqvCountedBitmap::deleted, 1);
        scanner.setBitmap(nullptr);
        EXPECT_EQ(CqvCountedBitmap::deleted, 2);
        scanner.setBitmap(new CqvCountedBitmap);
    }
    EXPECT_EQ(CqvCountedBitmap::deleted, 3);
}

TEST(ScannerBase, WaitingSignalsReachTheirReceivers)
{
    CqvScriptedScanner scanner;
    QSignalSpy started(&scanner, &CqvScannerBase::signalConnectorWaitingStarted);
    QSignalSpy finished(&scanner, &CqvScannerBase::signalConnectorWaitingFinished);
    emit scanner.signalConnectorWaitingStarted();
    emit scanner.signalConnectorWaitingFinished(true);
    EXPECT_EQ(started.count(), 1);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.at(0).at(0).toBool());
}
