#pragma once

#include "Base/qvSystem.h"
#include "Control/qvProcessBase.h"
#include "Jobs/qvFrameListSource.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QString>

#include <gtest/gtest.h>

// A small 8-bit TIFF written by an outside tool; empty when it could not be made.
inline QString makeGradientTiff(const QString& path)
{
    QProcess convert;
    convert.start(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("40x30"),
                                                 QStringLiteral("gradient:red-blue"), QStringLiteral("-depth"),
                                                 QStringLiteral("8"), path});
    convert.waitForFinished(30000);
    return convert.exitCode() == 0 && QFileInfo::exists(path) ? path : QString();
}

inline CqvGlobalFrameList& frameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}

// A frame without a control, named for the test.
inline CqvScanFrame* namedFrame(const QString& name)
{
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    return new CqvScanFrame(300.0, CqvRotatedRectD(CqvRectD(0, 0, 2, 1), 0.0), info, name, QString());
}

// Every test starts from an empty list in the scanner edition without the multi-image flag.
class CqvFrameListTest : public ::testing::Test
{
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override
    {
        resetAll();
        frameList().clearPlaceholderFrames();
    }
    static void resetAll()
    {
        NqvSystem::setImageFileMode(false);
        CqvSingleton<CqvFilterOptions>::instance().setMultiImageScanner(false);
        frameList().clear(true);
        frameList().setProcessOnlySelected(false);
    }
    // Holder positions 0 .. count-1, one frame each, named "P<key>".
    static void addPositions(int count)
    {
        for (int key = 0; key < count; ++key)
            frameList().addScanPositionSource(key, namedFrame(QStringLiteral("P%1").arg(key)), nullptr, 0, false);
    }
    // Adds a frame of the current job to the source at `index`.
    static void addFrameOfJob(int index, const QString& job, const QString& name = QStringLiteral("F"))
    {
        frameList().setCurrentJobName(job);
        frameList().addScanFrame(namedFrame(name), QImage(), index, true);
    }
    static QStringList rowJobs()
    {
        QStringList jobs;
        for (int row = 0; row < frameList().entryCount(); ++row) jobs << frameList().entryAt(row)->getJobName();
        return jobs;
    }
    static QList<int> rowFrameIndices()
    {
        QList<int> indices;
        for (int row = 0; row < frameList().entryCount(); ++row) indices << frameList().entryAt(row)->getFrameIndex();
        return indices;
    }
    static QStringList rowFrameNames()
    {
        QStringList names;
        for (int row = 0; row < frameList().entryCount(); ++row)
            names << frameList().scanFrameOfEntry(row)->getName();
        return names;
    }
};
