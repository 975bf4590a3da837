/*
 * Checks how a hot folder turns its definition into the processing template for its jobs: which
 * filters are in the chain, in which order, with which settings, and which output format goes with
 * them. Each case builds a real folder from colour, export and optional preset settings through
 * SqvTemplateFolder, then reads the template's process list for the order and its filter list for
 * the values. Presets are saved as files and become known through a reload of the controller, so a
 * test that saves one also deletes it and reloads.
 */
#include "Control/qvControlId.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "qvKelvaraFixtures.h"
#include "qvTestProcessLists.h"

#include <gtest/gtest.h>

#include <memory>

using NqvTestProcessLists::addFilter;

namespace {
QStringList idsOf(const SqvProcessParameters& p)
{
    return NqvTestProcessLists::controlIdsOf(p.processList);
}

// Looks the settings up by control id, independent of the filter's place in the chain. Stored
// values may end in a blank, as "120 " does below, so they are trimmed before they are compared.
QString valueOf(const SqvProcessParameters& p, const char* id, const char* key)
{
    QString value;
    NqvProcessList::getFilterSettingsFromList(id, p.filterList).getString(key, value);
    return value.trimmed();
}

// A hot folder over fresh folders with the given colour and output settings.
struct SqvTemplateFolder
{
    // Declared before the folder, so it is destroyed after it: members go in reverse order.
    SqvHotFolderDirs dirs;
    std::unique_ptr<CqvHotFolder> folder{new CqvHotFolder};

    // The reference returned is to the folder's own template, so it may be used only as long as
    // this object lives. A later rebuild of the folder can change what it shows.
    const SqvProcessParameters& build(const SqvHotFolderCmsAttributes& cms, const SqvHotFolderExportAttributes& out,
        const QString& preset = QString())
    {
        SqvHotFolderGeneralAttributes general = dirs.general("Template");
        general.presetName = preset;
        folder->applyReadDefinition(general, cms, out, false);
        return folder->processingTemplate();
    }
};

// The three profiles are emptied explicitly, so the tests of formats and automatics do not depend
// on what the attributes start with and find no colour conversion in their chains.
SqvHotFolderCmsAttributes noProfiles()
{
    SqvHotFolderCmsAttributes cms;
    cms.inputProfile.clear();
    cms.workingSpace.clear();
    cms.outputProfile.clear();
    return cms;
}
} // namespace

TEST(HotFolderProcessingTemplate, WithoutPresetAndProfilesTheChainIsEmpty)
{
    SqvTemplateFolder t;
    const SqvProcessParameters& p = t.build(noProfiles(), SqvHotFolderExportAttributes());
    EXPECT_TRUE(p.processList.empty());
    EXPECT_TRUE(p.filterList.empty());
    EXPECT_EQ(p.fileFormat, 21);
    EXPECT_EQ(p.bitmapHead.getBitsPerChannel(), 8);
    EXPECT_TRUE(p.bitmapHead.getParameterSet().isEmpty());
    // Without an output size both sides stay at -1; the next test sets 800 x 600 and finds these
    // numbers here.
    EXPECT_EQ(p.wantedWidth, -1);
    EXPECT_EQ(p.wantedHeight, -1);
    EXPECT_FALSE(p.detectBorders);
}

TEST(HotFolderProcessingTemplate, ProfilesAddTheTwoConversions)
{
    SqvTemplateFolder t;
    SqvHotFolderCmsAttributes cms;
    cms.inputProfile = "/p/in.icc";
    cms.workingSpace = "/p/work.icc";
    cms.outputProfile = "/p/out.icc";
    cms.preferEmbedded = false;
    cms.renderingIntent = 1;
    SqvHotFolderExportAttributes out;
    out.frameFinding = true;
    out.outputSize = QSize(800, 600);
    out.resolution = 300.0;
    const SqvProcessParameters& p = t.build(cms, out);
    EXPECT_EQ(idsOf(p), (QStringList{NqvControlId::qvCMSInToWork, NqvControlId::qvCMSWorkToOut}));
    EXPECT_TRUE(NqvProcessList::isSingleChain(p.processList));
    EXPECT_EQ(valueOf(p, NqvControlId::qvCMSInToWork, "RenderingIntent"), "1");
    EXPECT_EQ(valueOf(p, NqvControlId::qvCMSInToWork, "UseEmbedded"), "FALSE");
    EXPECT_FALSE(valueOf(p, NqvControlId::qvCMSWorkToOut, "OutProfile").isEmpty());
    // Only the conversion from the input has a choice about embedded profiles, so the key must be
    // absent here and not merely FALSE.
    EXPECT_EQ(NqvProcessList::getFilterSettingsFromList(NqvControlId::qvCMSWorkToOut, p.filterList).contains("UseEmbedded"),
        false);
    for (const auto& entry : p.filterList) EXPECT_NE(entry.first, 0);
    EXPECT_TRUE(p.detectBorders);
    EXPECT_EQ(p.wantedWidth, 800);
    EXPECT_EQ(p.wantedHeight, 600);
    // The definition has a single resolution, which goes to both axes.
    EXPECT_EQ(p.outputResolutionX, 300.0);
    EXPECT_EQ(p.outputResolutionY, 300.0);
}

TEST(HotFolderProcessingTemplate, OutputTypesSetBitDepthAndFormatOptions)
{
    // Types 20 and 24 come down to 8 bits although 16 are asked for, while 21 and 6 keep the 16.
    // For type 6 the quality also decides the method: 100 means lossless, 99 is already lossy.
    const struct
    {
        int type;
        int quality;
        int bits;
        int expectedBits;
        // Compared as a whole set, so an additional option fails as well as a missing one; an
        // empty set means that the type stores no options.
        CqvParameterSet options;
    } cases[] = {
        {20, 80, 16, 8, [] { CqvParameterSet s; s.setValue("JPEGFormat", 0); s.setValue("JPEGQuality", 80); return s; }()},
        {24, 100, 16, 8, {}},
        {21, 100, 16, 16, {}},
        {6, 100, 16, 16, [] { CqvParameterSet s; s.setValue("JPEG2000IsLossless", true); s.setValue("JPEG2000LossyOption", 0); s.setValue("JPEG2000LossyQuality", 100); return s; }()},
        {6, 99, 8, 8, [] { CqvParameterSet s; s.setValue("JPEG2000IsLossless", false); s.setValue("JPEG2000LossyOption", 0); s.setValue("JPEG2000LossyQuality", 99); return s; }()},
    };
    for (const auto& c : cases) {
        SqvTemplateFolder t;
        SqvHotFolderExportAttributes out;
        out.fileType = c.type;
        out.jpegQuality = c.quality;
        out.bitDepth = c.bits;
        const SqvProcessParameters& p = t.build(noProfiles(), out);
        EXPECT_EQ(p.fileFormat, c.type);
        EXPECT_EQ(p.bitmapHead.getBitsPerChannel(), c.expectedBits) << c.type;
        EXPECT_EQ(p.bitmapHead.getParameterSet(), c.options) << c.type << " " << c.quality;
    }
}

TEST(HotFolderProcessingTemplate, AutomaticsTypesSetTheGradationPair)
{
    // From type 5 to 14 the motive is the type less 3, so 9 gives 6, but it cannot be computed
    // throughout: 15 gives 14, 16 gives 13 and 18 gives 15. Types 3, 4, 17 and 19 share the pair 0
    // and 1.
    const struct
    {
        int type;
        int pip;
        int motive;
    } cases[] = {{1, 2, 0}, {2, 1, 1}, {3, 0, 1}, {4, 0, 1}, {5, 2, 2}, {6, 2, 3}, {7, 2, 4}, {8, 2, 5}, {9, 2, 6},
        {10, 2, 7}, {11, 2, 8}, {12, 2, 9}, {13, 2, 10}, {14, 2, 11}, {15, 2, 14}, {16, 2, 13}, {17, 0, 1},
        {18, 2, 15}, {19, 0, 1}};
    for (const auto& c : cases) {
        SqvTemplateFolder t;
        SqvHotFolderExportAttributes out;
        out.imageAutomatics = c.type;
        const SqvProcessParameters& p = t.build(noProfiles(), out);
        // The chain was empty without automatics, so the gradation filter is added for them and
        // must be the only one.
        EXPECT_EQ(idsOf(p), QStringList{NqvControlId::qvGradation}) << c.type;
        EXPECT_EQ(valueOf(p, NqvControlId::qvGradation, "PerformedAutoPip"), QString::number(c.pip)) << c.type;
        EXPECT_EQ(valueOf(p, NqvControlId::qvGradation, "Motive"), QString::number(c.motive)) << c.type;
        for (const char* flag : {"IsImageAutomaticsUsed", "IsGradActive", "IsHistActive"})
            EXPECT_EQ(valueOf(p, NqvControlId::qvGradation, flag), "TRUE") << c.type;
    }
}

TEST(HotFolderProcessingTemplate, APresetKeepsItsOrderAndLosesItWhenDeleted)
{
    SqvProcessParameters preset;
    addFilter(preset, NqvControlId::qvCMSInToWork, "RenderingIntent", "3 ");
    addFilter(preset, NqvControlId::qvUSM, "Amount", "120 ");
    addFilter(preset, NqvControlId::qvGradation, "Motive", "7 ");
    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("Sharp", preset));
    // The preset was written straight to its file; the controller has to read the presets again
    // before a folder can use it by name.
    CqvHotFolderController::instance().reloadPresets();

    SqvTemplateFolder t;
    SqvHotFolderCmsAttributes cms;
    cms.inputProfile = "/p/in.icc";
    cms.workingSpace = "/p/work.icc";
    // With an output profile a second conversion would be wanted, and the chain could no longer
    // equal that of the preset.
    cms.outputProfile.clear();
    const SqvProcessParameters& p = t.build(cms, SqvHotFolderExportAttributes(), "Sharp");
    EXPECT_FALSE(t.folder->hasErrors());
    EXPECT_EQ(idsOf(p), idsOf(preset));
    EXPECT_EQ(valueOf(p, NqvControlId::qvUSM, "Amount"), "120");
    // The folder's own colour settings win over those of the preset: the stored 3 becomes 0, while
    // the filter keeps its place in the chain.
    EXPECT_EQ(valueOf(p, NqvControlId::qvCMSInToWork, "RenderingIntent"), "0");
    // with type 0 the preset's gradation stays as it was
    EXPECT_EQ(valueOf(p, NqvControlId::qvGradation, "Motive"), "7");

    // colour to grey drops the conversion to the output space
    SqvProcessParameters grey;
    addFilter(grey, NqvControlId::qvMzwr);
    ASSERT_TRUE(CqvXmlProcessingSettings::savePreset("Grey", grey));
    CqvHotFolderController::instance().reloadPresets();
    SqvTemplateFolder g;
    const SqvProcessParameters& gp = g.build(CqvHotFolder::defaultCmsAttributes(), SqvHotFolderExportAttributes(), "Grey");
    EXPECT_TRUE(idsOf(gp).contains(NqvControlId::qvMzwr));
    EXPECT_FALSE(idsOf(gp).contains(NqvControlId::qvCMSWorkToOut));
    // The settings have to go together with the chain entry, or the filter list would hold values
    // for a filter that is not run.
    EXPECT_TRUE(NqvProcessList::getFilterSettingsFromList(NqvControlId::qvCMSWorkToOut, gp.filterList).isEmpty());

    // the preset file goes: the next rebuild starts from defaults and validation reports it
    QFile::remove(CqvXmlProcessingSettings::presetFilePath("Sharp"));
    CqvHotFolderController::instance().reloadPresets();
    // Rebuilds the template from the definition, which still names the deleted preset; validate()
    // then adds the error text.
    t.folder->applyRuntimeSettings();
    t.folder->validate();
    // The sharpening and gradation came from the preset alone and are gone; the conversion stays
    // because the folder's own profiles ask for it.
    EXPECT_EQ(idsOf(t.folder->processingTemplate()), QStringList{NqvControlId::qvCMSInToWork});
    EXPECT_EQ(t.folder->errorTexts(), QStringList{"The frame setting Sharp does not exist any more!"});
    QFile::remove(CqvXmlProcessingSettings::presetFilePath("Grey"));
    CqvHotFolderController::instance().reloadPresets();
}
