// Real film through the colour server's own analysis: a preset that holds only the negative
// conversion, the installed standard film, the folder's colour defaults but for its output in
// Adobe RGB (the space of the conversion's positive), on the model films of qvModelFilm.h and
// the earlier model negative.
#include "Colour/qvEngineList.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Filters/qvTonaquistProfileList.h"
#include "Image/qvBitmapT.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvRunningHotFolderProcess.h"
#include "qvChainRun.h"
#include "qvKelvaraFixtures.h"
#include "qvModelFilm.h"
#include "qvTestBitmaps.h"
#include "qvTestFreshProcess.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace {
namespace F = NqvModelNegative::NqvFramed;

// The preset a user makes for negatives in the colour server: the negative conversion alone,
// its analysis asked for on every picture.
void saveNegativeConversionPreset(const QString& name)
{
    SqvProcessParameters p;
    NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(NqvControlId::qvTonaquist),
        QLatin1String(NqvProcessList::endMarker), p.processList);
    CqvParameterSet tonaquist;
    tonaquist.setValue("FilterName", NqvControlId::qvTonaquist);
    tonaquist.setValue("IsAutoMode", true);
    tonaquist.setValue("ForceExpansionDetection", true);
    p.filterList.push_back({EqvFilterTypeId_Tonaquist, tonaquist});
    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset(name, p));
}

template<class At>
std::unique_ptr<CqvBitmapBase> negativeOf(At at)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(F::kWidth, F::kHeight, EqvColorMode_RGB);
    for (int y = 0; y < F::kHeight; ++y)
        for (int x = 0; x < F::kWidth; ++x)
            for (int c = 0; c < 3; ++c) NqvTestBitmaps::pixel(*bitmap, x, y)[c] = at(x, y, c);
    return bitmap;
}

// The colour server's result of `negative` in a folder with the preset, as its job runs it.
std::unique_ptr<CqvBitmapBase> serverResult(const QString& presetName, const CqvBitmapBase& negative)
{
    CqvHotFolderController::instance().reloadPresets();
    SqvHotFolderDirs dirs;
    SqvHotFolderGeneralAttributes general = dirs.general("Negatives");
    general.presetName = presetName;
    std::unique_ptr<CqvHotFolder> folder(makeHotFolder(general));
    SqvHotFolderExportAttributes out;
    out.fileType = 21;
    out.bitDepth = 16;
    // out in the space of the conversion's positive, the program's working space
    SqvHotFolderCmsAttributes cms = CqvHotFolder::defaultCmsAttributes();
    cms.outputProfile = CqvEngineList::instance().getStandardProfile("Adobe1998").getFilePath();
    EXPECT_TRUE(folder->applyDefinition(general, cms, out));
    CqvRunningHotFolderProcess job(folder.get(), QFileInfo(dirs.source + "/negative.tif"));
    job.addInputConversion(negative);
    EXPECT_TRUE(NqvProcessList::hasProcessItem(NqvControlId::qvTonaquist, job.parameters()->processList));
    return NqvChainRun::runLists(job.parameters()->processList, job.parameters()->filterList, negative);
}

bool loadTheInstalledFilms()
{
    CqvTonaquistProfileList& films = CqvSingleton<CqvTonaquistProfileList>::instance();
    films.loadProfilesFrom(QCoreApplication::applicationDirPath() + "/share/Quillmoor Labs/Velmora 8/Tonaquist");
    return bool(films.findProfile("Other", "Other", "Other", "<Standard>"));
}
} // namespace

// Films A, B and G come out with the scene's tones: the grey steps' lightness, neutral steps, a
// black film base and no more clipping than the scene has.
TEST(RealFilmRoad, TheColourServersOwnAnalysisGivesEachFilmItsScenesTones)
{
    if (!inFreshProcess()) return;
    if (!CqvEngineList::instance().getStandardProfile("Adobe1998").isValid()) GTEST_SKIP() << "no standard profiles installed";
    ASSERT_TRUE(loadTheInstalledFilms());
    ASSERT_NO_FATAL_FAILURE(saveNegativeConversionPreset("Negative conversion"));
    for (const NqvModelFilm::SqvFilm& film : {NqvModelFilm::kFilmA, NqvModelFilm::kFilmB, NqvModelFilm::kFilmG}) {
        const std::string road = std::string("film ") + film.name + ", the colour server";
        const auto negative = negativeOf([&](int x, int y, int c) { return NqvModelFilm::sample(film, x, y, c); });
        const std::unique_ptr<CqvBitmapBase> positive = serverResult("Negative conversion", *negative);
        ASSERT_NE(positive, nullptr) << road;
        const NqvModelFilm::SqvJudged judged = NqvModelFilm::judge(*positive);
        std::cout << road << ": " << NqvModelFilm::describe(judged) << "\n";
        NqvModelFilm::expectTheScenesTones(judged, road);
    }
}

// The earlier model negative, whose density is linear in the scene's value, keeps a black film
// base and neutral rising steps with the standard film's curve.
TEST(RealFilmRoad, TheEarlierModelNegativeKeepsABlackBaseAndNeutralSteps)
{
    if (!inFreshProcess()) return;
    if (!CqvEngineList::instance().getStandardProfile("Adobe1998").isValid()) GTEST_SKIP() << "no standard profiles installed";
    ASSERT_TRUE(loadTheInstalledFilms());
    ASSERT_NO_FATAL_FAILURE(saveNegativeConversionPreset("Negative conversion"));
    const auto negative = negativeOf([](int x, int y, int c) { return F::sample(x, y, c); });
    const std::unique_ptr<CqvBitmapBase> positive = serverResult("Negative conversion", *negative);
    ASSERT_NE(positive, nullptr);
    const F::SqvReading reading = F::readPositive(*positive);
    std::cout << "the earlier model, the colour server: " << F::describe(reading) << "\n";
    F::expectFilmBaseBlackAndStepsNeutral(reading, "the earlier model through the colour server");
}
