#include "Colour/qvEngineList.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Files/qvExif.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvRunningHotFolderProcess.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvProcessAndFilterListFactory.h"
#include "Scan/qvScanFrameInfo.h"
#include "qvKelvaraFixtures.h"
#include "qvModelNegative.h"
#include "qvTestFreshProcess.h"

#include <QtCore/QMutexLocker>

#include <gtest/gtest.h>

#include <memory>

using namespace NqvModelNegative;
using NqvTestPixels::RGB16;

namespace {
// The result of one run of the lists on a copy of the input.
std::unique_ptr<CqvBitmapBase> runLists(const CqvProcessList& list, const CqvFilterSettingsList& filters,
    const CqvBitmapBase& input, SqvProcessParameters* afterRun = nullptr)
{
    CqvControl control("qvControlThread0000");
    control.setProcessListAndFilters(list, filters);
    control.compactProcessList();
    control.setInputBitmap(input.clone());
    if (!control.executeNewRun()) return nullptr;
    if (afterRun) control.getProcessListAndFilters(afterRun->processList, afterRun->filterList, true, false, false);
    QMutexLocker lock(&control.bitmapLock());
    return std::unique_ptr<CqvBitmapBase>(control.getOutputBitmap(true));
}

CqvParameterSet conversion(const CqvProfileBase& in, const CqvProfileBase& out)
{
    CqvParameterSet set;
    set.setValue("FilterName", NqvControlId::qvCMSWorkToOut);
    set.setValue("InProfile", in);
    set.setValue("OutProfile", out);
    set.setValue("RenderingIntent", 0);
    return set;
}
} // namespace

// A negative scanned in the program and saved unconverted, sent through the colour server with
// the preset the program exported for it: the server's result is the program's final scan in
// the server's output space. In a process of its own: the program's options and standard
// profiles are made once, with the folders of the first test that asks for them.
TEST(NegativePresetRoad, TheColourServerGivesTheProgramsPictureOfANegative)
{
    if (!inFreshProcess()) return;
    const CqvEngineList& engines = CqvEngineList::instance();
    const CqvProfileBase adobe = engines.getStandardProfile("Adobe1998");
    const CqvProfileBase srgb = engines.getStandardProfile("sRGB");
    if (!adobe.isValid() || !srgb.isValid()) GTEST_SKIP() << "no standard profiles installed";
    CqvFilterOptions& options = CqvFilterOptions::instance();
    options.setCMSInternalProfile(adobe.getFilePath());
    options.setCMSInputMatch(1);
    ASSERT_EQ(options.getCMSInputMatch(), 1);
    ASSERT_TRUE(options.getCMSInternalProfile().isValid());

    auto negative = makeNegative();
    // the maker note of an unconverted negative: HDR scan, negative, not Kodachrome
    CqvExif exif;
    ASSERT_TRUE(exif.createQVMakerNot());
    exif.setQVMakerNotValueByTag(49157, 0, int32_t(1));
    exif.setQVMakerNotValueByTag(49167, 0, int32_t(1));
    exif.setQVMakerNotValueByTag(49168, 0, int32_t(0));
    negative->setExif(exif);
    ASSERT_EQ(negative->getHead().getMakerNoteImageKind(), 3);

    // The program's final scan of a colour negative with its default processing and the
    // automatic analysis; what it exports is the processing after that run.
    const CqvProcessAndFilterListFactory factory(
        CqvScanFrameInfo(0, 3, 16, CqvScanFrameInfo::kFilmNegative, false, QString()), nullptr);
    CqvProcessList list = factory.createDefaultProcessList();
    CqvFilterSettingsList filters = factory.createDefaultFilterList();
    ASSERT_TRUE(NqvProcessList::hasProcessItem(NqvControlId::qvTonaquist, list));
    ASSERT_TRUE(NqvProcessList::hasProcessItem(NqvControlId::qvCMSInToWork, list));
    CqvParameterSet tonaquist = NqvProcessList::getFilterSettingsFromList(NqvControlId::qvTonaquist, filters);
    tonaquist.setValue("ForceExpansionDetection", true);
    NqvProcessList::setFilterSettingsInList(NqvControlId::qvTonaquist, filters, tonaquist);
    SqvProcessParameters exported;
    std::unique_ptr<CqvBitmapBase> program = runLists(list, filters, *negative, &exported);
    ASSERT_NE(program, nullptr);
    // ... shown in sRGB, the colour server's output space
    CqvProcessList one;
    NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(NqvControlId::qvCMSWorkToOut),
        QLatin1String(NqvProcessList::endMarker), one);
    program = runLists(one, {{EqvFilterTypeId_CMS, conversion(adobe, srgb)}}, *program);
    ASSERT_NE(program, nullptr);

    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("Negative", exported));
    CqvHotFolderController::instance().reloadPresets();
    SqvHotFolderDirs dirs;
    SqvHotFolderGeneralAttributes general = dirs.general("Negatives");
    general.presetName = "Negative";
    SqvHotFolderCmsAttributes cms = CqvHotFolder::defaultCmsAttributes();
    cms.workingSpace = adobe.getFilePath();
    cms.outputProfile = srgb.getFilePath();
    std::unique_ptr<CqvHotFolder> folder(makeHotFolder(general));
    SqvHotFolderExportAttributes out;
    out.fileType = 21;
    out.bitDepth = 16;
    ASSERT_TRUE(folder->applyDefinition(general, cms, out));
    CqvRunningHotFolderProcess job(folder.get(), QFileInfo(dirs.source + "/negative.tif"));
    job.addInputConversion(*negative);
    // The negative's input is read in the standard space, as the program reads it.
    QString inProfile;
    NqvProcessList::getFilterSettingsFromList(NqvControlId::qvCMSInToWork, job.parameters()->filterList)
        .getString("InProfile", inProfile);
    EXPECT_TRUE(inProfile.endsWith(QFileInfo(adobe.getFilePath()).fileName())) << inProfile.toStdString();
    std::unique_ptr<CqvBitmapBase> server
        = runLists(job.parameters()->processList, job.parameters()->filterList, *negative);
    ASSERT_NE(server, nullptr);

    const auto* p = CqvBitmapT<RGB16>::castFrom(program.get());
    const auto* s = CqvBitmapT<RGB16>::castFrom(server.get());
    ASSERT_TRUE(p && s);
    for (int step = 0; step < kSteps; ++step)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(stepLevel(*s, step, c), stepLevel(*p, step, c), 1.0) << "step " << step << " channel " << c;
    double worst = 0.0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst,
                    std::abs(double(NqvTestBitmaps::pixel(*s, x, y)[c]) - double(NqvTestBitmaps::pixel(*p, x, y)[c])));
    EXPECT_LE(worst / 257.0, 1.5);
}
