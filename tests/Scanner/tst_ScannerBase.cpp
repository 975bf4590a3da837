#include "Scanner/qvScannerBase.h"

#include "qvScriptedScanner.h"
#include "qvTestBitmaps.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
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

TEST(ScannerBase, HooksOfAScannerThatOverridesNothingSayNotSupported)
{
    CqvScriptedScanner scanner;
    CqvScannerBase& base = scanner;
    const SqvScannerCaps caps = base.getScannerCaps(9);
    EXPECT_TRUE(caps.noOverview);
    EXPECT_EQ(caps.currentPosition, 1);
    EXPECT_EQ(caps.firstThumbnail, 1);
    EXPECT_EQ(caps.lastThumbnail, 1);
    EXPECT_EQ(caps.batchLength, 1);
    EXPECT_EQ(caps.thumbnailAspect, 1.0);
    EXPECT_EQ(caps.multiImageType, 0);
    EXPECT_FALSE(caps.filmNotFound || caps.calibrationRequired || caps.flagA || caps.flagB || caps.flagC);

    EXPECT_FALSE(base.prepareNextFilm(0));
    EXPECT_FALSE(base.preparePreviousFilm(0));
    EXPECT_FALSE(base.calibrate());
    EXPECT_FALSE(base.moveFilmstrip(0.1, 0.0, true));
    QList<QImage> images;
    QList<QRectF> rects;
    EXPECT_FALSE(base.scanOverviewImage({QRectF(0, 0, 1, 1)}, 0, 9, &images, &rects, nullptr));
    EXPECT_TRUE(images.isEmpty());
    EXPECT_TRUE(base.unlockDevice());
    EXPECT_TRUE(base.setMagazineSettings(3, true));
    EXPECT_EQ(base.getImageCount(), 1);
}

TEST(ScannerBase, DefaultInfoNamesNoScanner)
{
    const CqvScannerInfo info;
    EXPECT_EQ(info.modelId, 0);
    EXPECT_TRUE(info.displayName.isEmpty());
    EXPECT_EQ(info.internalScannerId, QStringLiteral("-1"));
    EXPECT_EQ(info.connectionKind, -1);
    EXPECT_TRUE(info.deviceName.isEmpty());
}
