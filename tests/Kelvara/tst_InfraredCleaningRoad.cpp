// The infrared cleaning on the colour server's road: the program's raw RGBI scans of a dusty
// slide dropped into a hot folder whose preset is the processing the scanning program exports
// for a frame with the dust removal on. The colour server itself, started as the program starts
// it, writes the pictures; each is judged against the same road's picture of the clean slide.
#include "Base/qvSystem.h"
#include "Control/qvControlId.h"
#include "Control/qvProcessList.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Files/qvImageFileList.h"
#include "Scan/qvProcessAndFilterListFactory.h"
#include "Scan/qvScanFrameInfo.h"
#include "qvColourServerRun.h"
#include "qvKelvaraFixtures.h"
#include "qvLeakSuppressionList.h"
#include "qvModelSlide.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"

#include <QtCore/QDirIterator>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

using namespace NqvModelSlide;

namespace {
// The processing a positive 16-bit frame exports with the sharpening off: the factory's chain
// with the alignment, the gamma and the infrared parts 1, 3 and 4 with the dust removal on
// (Auto), or without the infrared parts, as the window exports a frame whose dust removal is
// off. A list that holds the parts with the removal switched off is no plain processing: in the
// final processing part 1 runs whatever its switch says, and such a reference would be cleaned
// too, hiding every false repair of the cleaning from the comparison.
SqvProcessParameters framePreset(bool cleaning)
{
    const CqvProcessAndFilterListFactory factory(
        CqvScanFrameInfo(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QString()), nullptr);
    SqvProcessParameters p;
    p.processList = factory.createDefaultProcessList();
    p.filterList = factory.createDefaultFilterList();
    const QString part1 = QStringLiteral("qvIQLRFilter1_1");
    if (cleaning) {
        CqvParameterSet set = NqvProcessList::getFilterSettingsFromList(part1, p.filterList);
        set.setValue("iQLR_UseIQLR", true);
        set.setValue("iQLR_AutoIQLR", true);
        NqvProcessList::setFilterSettingsInList(part1, p.filterList, set);
    } else {
        NqvProcessList::removeFilterGroup(part1, p.processList, p.filterList);
    }
    // Sharpening off, as the measure wants it.
    for (const char* sharpening : {NqvControlId::qvUSM, NqvControlId::qvPLIX})
        NqvProcessList::removeFilterGroup(QLatin1String(sharpening), p.processList, p.filterList);
    return p;
}

// The colour server's log lines of the last start under `root`.
QString serverLog(const QString& root)
{
    QString text;
    QDirIterator it(root, {QStringLiteral("LogFile.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) text += QString::fromUtf8(NqvTestEnv::readFile(it.next()));
    return text;
}
} // namespace

#ifdef QV_KELVARA_PROGRAM
// Without and with a cyan dye that leaks 0.12 of its density into the infrared: the dust and
// the scratch repaired (at least 85 % of their pixels within 8 levels of the clean slide), at
// most 0.5 % of the other pixels more than 2 levels off (and of the dense cyan ones, without
// the leak). The reference is the clean slide through the same processing without the infrared
// parts. A scan without an infrared image is processed, and the log says why nothing was
// cleaned.
TEST(InfraredCleaningRoad, TheColourServerRemovesTheDustWithAFramesPreset)
{
    if (!inFreshProcess()) return;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const char* sub : {"cleaning/in", "cleaning/out", "plain/in", "plain/out", "err", "arc", "data", "share", "staged"})
        ASSERT_TRUE(QDir(root.path()).mkpath(sub));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath("data")));
    NqvSystem::setColourServerProgram(true);

    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("Dust removal", framePreset(true)));
    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("Plain", framePreset(false)));
    ASSERT_NO_FATAL_FAILURE(NqvColourServerRun::defineHotFolders(
        {{"Cleaning", "Dust removal", root.filePath("cleaning/in"), root.filePath("cleaning/out")},
            {"Plain", "Plain", root.filePath("plain/in"), root.filePath("plain/out")}},
        root.filePath("err"), root.filePath("arc")));

    const SqvSlide slide = makeSlide(0.0), leaking = makeSlide(0.12);
    struct Drop
    {
        const char* folder;
        const char* name;
        const SqvSlide* slide;
        bool dusty;
    };
    const Drop drops[] = {{"cleaning", "dusty.tif", &slide, true}, {"cleaning", "leak-dusty.tif", &leaking, true},
        {"plain", "dusty.tif", &slide, false}, {"plain", "leak-dusty.tif", &leaking, false}};
    for (const Drop& d : drops)
        ASSERT_TRUE(writeRawScan(root.filePath(QString("staged/%1-%2").arg(d.folder, d.name)),
            d.dusty ? d.slide->dusty : d.slide->clean, d.dusty ? d.slide->dustyIr : d.slide->cleanIr));
    // The same slide clean and without any infrared: a plain 16-bit TIFF.
    {
        auto plain = NqvTestBitmaps::makeBitmap<RGB16>(kWidth, kHeight, EqvColorMode_RGB);
        for (int y = 0; y < kHeight; ++y)
            std::copy_n(slide.clean.begin() + size_t(y) * kWidth * 3, kWidth * 3, plain->getLineRef(y).get()->data());
        plain->setResolution(qMakePair(kPpi, kPpi));
        ASSERT_TRUE(CqvImageFileList::instance().saveBitmap("file:" + root.filePath("staged/cleaning-no-infrared.tif"), *plain, 21));
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", root.filePath("data"));
    environment.insert("XDG_DATA_DIRS", root.filePath("share"));
    ASSERT_TRUE(NqvTestEnv::writeFile(root.filePath("leaks.supp"), kLeakSuppressionList));
    environment.insert("LSAN_OPTIONS", "suppressions=" + root.filePath("leaks.supp") + ":print_suppressions=0");
    QList<QPair<QString, QString>> moves;
    QStringList expected;
    for (const QString& staged : QDir(root.filePath("staged")).entryList(QDir::Files)) {
        const QString folder = staged.section('-', 0, 0), name = staged.section('-', 1, -1);
        moves.append({root.filePath("staged/" + staged), root.filePath(folder + "/in/" + name)});
        expected << root.filePath(folder + "/out/" + name);
    }
    QString output;
    const bool written = NqvColourServerRun::runColourServer(root, environment, moves, expected, &output);
    ASSERT_TRUE(written) << output.toStdString() << serverLog(root.path()).toStdString();

    const auto load = [&](const QString& path) {
        return std::unique_ptr<CqvBitmapBase>(CqvImageFileList::instance().loadBitmap("file:" + root.filePath(path)));
    };
    for (const auto& [name, model, label] :
        {std::tuple {"dusty.tif", &slide, "without the leak"}, {"leak-dusty.tif", &leaking, "with a leak of 0.12"}}) {
        const auto result = load(QString("cleaning/out/") + name), reference = load(QString("plain/out/") + name);
        ASSERT_TRUE(result && reference) << name;
        const SqvJudgement j = judge(*result, *reference, *model);
        ASSERT_TRUE(j.comparable) << name;
        std::cout << "colour server, " << label << ": " << j.describe() << "\n";
        EXPECT_GE(j.repairedShare(), 0.85) << label << ": " << j.describe();
        EXPECT_LE(j.otherChangedShare(), 0.005) << label << ": " << j.describe();
        // The dense cyan parts of a leaking slide keep all but 0.5 % of their pixels only where
        // the infrared is decorrelated, which the presets leave off: without it the convex
        // corners of dense areas look like dust to the local reference (about 0.55 %), and only
        // a detector gone global would change most of them.
        EXPECT_LE(j.denseCyanChangedShare(), model == &slide ? 0.005 : 0.01) << label << ": " << j.describe();
        EXPECT_GT(j.denseCyanPixels, 20000);
    }
    // Without an infrared image the picture is processed all the same, and the log says why
    // nothing was cleaned.
    const auto unclean = load("cleaning/out/no-infrared.tif");
    ASSERT_TRUE(unclean);
    EXPECT_EQ(unclean->getWidth(), kWidth);
    EXPECT_TRUE(serverLog(root.path()).contains("no infrared image: dust and scratches are not removed"))
        << serverLog(root.path()).right(4000).toStdString();
}
#endif
