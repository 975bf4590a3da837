// The report's filter sections: relabelled and scaled rows, worded presets, hidden keys, the
// base-point tables of the gradation and the sections that are left out.
#include "qvInfoDialogTestSupport.h"

using namespace NqvInfoDialogTest;

namespace {
const QString kGradation = QStringLiteral("qvGradation");

// The part of the plain report from a section title up to the next line that is only a title
// of the given list, or to the end.
QString sectionOf(const QString& report, const QString& title)
{
    // The title has to fill a whole line, so "QLR" does not match the line "QLR (Layer 1)". The
    // offset of one skips the leading line break and the result starts with the title itself.
    // mid() without a length runs to the end of the report, so a check that a label is absent also
    // covers whatever follows the section.
    const int at = report.indexOf(QLatin1Char('\n') + title + QLatin1Char('\n'));
    return at < 0 ? QString() : report.mid(at + 1);
}

class InfoDialogFilters : public CqvInfoDialogTest
{
};
} // namespace

// Each filter is looked up by its display title, not by the name it is stored under: qvUSM becomes
// "USM", qvQLR_1 becomes "QLR (Layer 1)" and qvMzwr becomes "Mezwara". Checks for the new label
// are paired with checks that the raw key is gone, since a row shown twice would satisfy the first
// kind alone.
TEST_F(InfoDialogFilters, namedFiltersRelabelScaleWordAndHideTheirKeys)
{
    // No value is set here, so the KVL row and the matrix tables expected further down do not
    // depend on input from this test.
    CqvParameterSet scc;
    addFrontFrame(QStringLiteral("filters"),
        {{QStringLiteral("qvUSM"), params({{"FilterSize", "1.5 "}, {"Threshold", "0.04 "}, {"UseSoftShadow", "TRUE "}})},
            {QStringLiteral("qvQLR_1"), params({{"QLR_DefectTypeQLR", "2 "}})}, {QStringLiteral("qvScc_1"), scc},
            {QStringLiteral("qvMzwr"), params({{"WeightRed", "0.3 "}, {"WeightGreen", "0.59 "}})}});
    auto dialog = openReport();
    const QString report = plain(*dialog);

    const QString usm = sectionOf(report, QStringLiteral("USM"));
    // A null section would satisfy the checks for absent labels below, so the test stops here if
    // the title was not found.
    ASSERT_FALSE(usm.isEmpty()) << report.toStdString();
    EXPECT_EQ(valueAfter(usm, QStringLiteral("Radius")), QStringLiteral("1.5"));
    // The threshold is shown in hundredths, 0.04 giving 4, while the radius 1.5 passes through
    // unscaled.
    EXPECT_EQ(valueAfter(usm, QStringLiteral("Threshold")), QStringLiteral("4"));
    EXPECT_EQ(valueAfter(usm, QStringLiteral("Soft Shadows")), QString(QChar(0x2714)));
    EXPECT_FALSE(hasLabel(usm, QStringLiteral("PostProcessingMode")));
    EXPECT_FALSE(hasLabel(usm, QStringLiteral("FilterSize")));

    const QString qlr = sectionOf(report, QStringLiteral("QLR (Layer 1)"));
    EXPECT_EQ(valueAfter(qlr, QStringLiteral("Defect Type")), QStringLiteral("'Process white defects'"));
    EXPECT_FALSE(hasLabel(qlr, QStringLiteral("Descratch_MaskID")));

    const QString layer = sectionOf(report, QStringLiteral("SCC (Layer 1)"));
    ASSERT_FALSE(layer.isEmpty());
    EXPECT_TRUE(hasLabel(layer, QStringLiteral("KVL")));
    EXPECT_FALSE(hasLabel(layer, QStringLiteral("KvlValue")));
    // The matrices stand as tables of their own, with their heads and row labels.
    EXPECT_TRUE(layer.contains(QStringLiteral("Color Matrix 12: \n")));
    EXPECT_TRUE(layer.contains(QStringLiteral("Color Matrix 6: \n")));
    // The row heads must follow one another on lines of their own, which fixes their order as well
    // as their presence.
    EXPECT_TRUE(layer.contains(QStringLiteral("\nR\nRY\nY\nYG\n")));
    EXPECT_FALSE(hasLabel(layer, QStringLiteral("ActiveColorMatrix")));
    EXPECT_FALSE(hasLabel(layer, QStringLiteral("ColorMatrix6")));

    const QString mezwara = sectionOf(report, QStringLiteral("Mezwara"));
    EXPECT_TRUE(mezwara.contains(QStringLiteral("Weight Red: 30 %")));
    EXPECT_TRUE(mezwara.contains(QStringLiteral("Weight Green: 59 %")));
    EXPECT_FALSE(hasLabel(mezwara, QStringLiteral("WeightRed")));
}

// The colour correction keeps no presets of its own, so their rows are asked for directly.
TEST_F(InfoDialogFilters, presetWordsFollowTheTableForEveryColour)
{
    // The chain stays empty because the rows come straight from formatFilterSetting; the frame
    // only serves to open a dialog to call it on.
    addFrontFrame(QStringLiteral("presets"), {});
    auto dialog = openReport();
    struct Case
    {
        const char* key;
        const char* value;
        const char* row;
    };
    // The same number is worded differently for each colour: 10 is "less magenta -" for red but
    // "more orange" for yellow. Values the table has no words for, here 13 and -1, come out as the
    // raw text with its trailing space, so they stay visible in the report.
    const Case cases[] = {{"SCC_PresetBlue", "9 ", "Blue: </td><td align=\"left\">more cyan +</td>"},
        {"SCC_PresetBlue", "13 ", "Blue: </td><td align=\"left\">13 </td>"},
        {"SCC_PresetBlue", "-1 ", "Blue: </td><td align=\"left\">-1 </td>"},
        {"SCC_PresetRed", "10 ", "Red: </td><td align=\"left\">less magenta -</td>"},
        {"SCC_PresetRed", "12 ", "Red: </td><td align=\"left\">more magenta ++</td>"},
        {"SCC_PresetGreen", "8 ", "Green: </td><td align=\"left\">duller +</td>"},
        {"SCC_PresetCyan", "11 ", "Cyan: </td><td align=\"left\">more blue +</td>"},
        {"SCC_PresetMagenta", "12 ", "Magenta: </td><td align=\"left\">warmer ++</td>"},
        {"SCC_PresetYellow", "10 ", "Yellow: </td><td align=\"left\">more orange</td>"},
        {"SCC_PresetYellow", "0 ", "Yellow: </td><td align=\"left\">none</td>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Comparing just the end of the row leaves its opening markup free to change. The expected
        // text already closes the value cell, so the closing row tag is all that is added.
        EXPECT_TRUE(dialog->formatFilterSetting(QStringLiteral("Scc_3"), QLatin1String(c.key), QLatin1String(c.value))
                        .endsWith(QLatin1String(c.row) + QStringLiteral("</tr>")));
    }
    // An empty string is how a hidden key is reported, so the caller has no row to add.
    EXPECT_TRUE(dialog->formatFilterSetting(QStringLiteral("Scc_3"), QStringLiteral("HslMatrixA"), QStringLiteral("1 ")).isEmpty());
}

// The table pins one row for each pair of filter and key, because the same key can be treated
// differently: "Other" stays 0.25 under TORM, becomes 50 from 0.5 under PLIX.
TEST_F(InfoDialogFilters, theOtherNamedFiltersRelabelScaleOrHideTheirKeys)
{
    addFrontFrame(QStringLiteral("rows"), {});
    auto dialog = openReport();
    struct Case
    {
        const char* filter;
        const char* key;
        const char* value;
        const char* row; // empty: hidden
    };
    // Scaling differs too: the PLIX threshold 0.05 becomes 5 and the Tonaquist curve value 0.75 is
    // doubled to 1.5. The vendor text has its angle brackets escaped, as it goes into markup. A
    // soft shadow that is FALSE keeps its row but with a blank in place of the check mark.
    const Case cases[] = {{"TORM", "MatrixSize", "3 ", "Radius Level: </td><td align=\"left\">3"},
        {"TORM", "Other", "0.25 ", "Other: </td><td align=\"left\">0.25"}, {"TORM", "FilterCopyOnly", "1 ", ""},
        {"PLIX", "Threshold", "0.05 ", "Threshold: </td><td align=\"left\">5"},
        {"PLIX", "Other", "0.5 ", "Other: </td><td align=\"left\">50"}, {"PLIX", "FilterSize", "2 ", ""},
        {"Descreening", "DescreeningFrequency", "150 ", "Raster (lpi): </td><td align=\"left\">150"},
        {"Descreening", "DescreeningRaster", "1 ", ""},
        {"IQLRFilter1_2", "iQLR_Detection", "4 ", "Detection: </td><td align=\"left\">4"},
        {"IQLRFilter1_2", "iQLR_Other", "4 ", ""},
        {"Tonaquist", "FilmVendor", "<Agfa> ", "Vendor: </td><td align=\"left\">&lt;Agfa&gt; "},
        {"Tonaquist", "CurveValue", "0.75 ", "Exposure: </td><td align=\"left\">1.5"},
        {"Tonaquist", "FilmType", "2 ", ""}, {"Tonaquist", "OrangeShift", "2 ", ""},
        {"QLR_4", "QLR_DefectTypeQLR", "0 ", "Defect Type: </td><td align=\"left\">'Process all defects'"},
        {"QLR_4", "QLR_DefectTypeQLR", "1 ", "Defect Type: </td><td align=\"left\">'Process black defects'"},
        {"USM", "UseSoftShadow", "FALSE ", "Soft Shadows: </td><td align=\"left\"> "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " " + c.key);
        const QString row = dialog->formatFilterSetting(
            QLatin1String(c.filter), QLatin1String(c.key), QString::fromUtf8(c.value));
        // The first character decides: an empty expected text means the key must give no row at
        // all.
        if (*c.row)
            EXPECT_TRUE(row.endsWith(QString::fromUtf8(c.row) + QStringLiteral("</td></tr>"))) << row.toStdString();
        else
            EXPECT_TRUE(row.isEmpty()) << row.toStdString();
    }
}

TEST_F(InfoDialogFilters, colourAndGreyGradationSectionsUseTheirBasePointTables)
{
    // Brightness and contrast have different scales in the report: 0.2 is shown as 20, 0.1 as 5.
    // The red brightness also moves the red middle point from 128 to 147. The 134 expected for the
    // neutral table matches the mean of 147 and two middle points left at 128, 403 / 3 = 134.3.
    CqvParameterSet grad = gradation(true, false);
    grad.setValue("BrightnessRed", 0.2);
    grad.setValue("ContrastGreen", 0.1);
    CqvScanFrame* frame = addFrontFrame(QStringLiteral("grad"), {{kGradation, grad}});
    auto dialog = openReport();
    QString section = sectionOf(plain(*dialog), QStringLiteral("Gradation"));
    ASSERT_FALSE(section.isEmpty()) << plain(*dialog).toStdString();
    EXPECT_EQ(valueAfter(section, QStringLiteral("Brightness Red")), QStringLiteral("20"));
    EXPECT_EQ(valueAfter(section, QStringLiteral("Contrast Green")), QStringLiteral("5"));
    EXPECT_FALSE(hasLabel(section, QStringLiteral("Brightness")));
    EXPECT_FALSE(hasLabel(section, QStringLiteral("ColorCastRemoval")));
    EXPECT_FALSE(hasLabel(section, QStringLiteral("BasePtsXRed")));
    EXPECT_TRUE(section.contains(QStringLiteral("Base Points Red (X/Y)")));
    EXPECT_TRUE(section.contains(QString(QChar(0x2714))));
    EXPECT_TRUE(section.contains(QStringLiteral("128/147"))) << "the middle point lifted by the red brightness";
    EXPECT_TRUE(section.contains(QStringLiteral("128/134"))) << "and the neutral mean";

    // The button swaps the table heads from red to cyan but leaves the values, so 128/147 must
    // survive. The second click further down puts the heads back before the grey part starts.
    QTest::mouseClick(button(*dialog, "cmyrgb_PBN"), Qt::LeftButton);
    section = sectionOf(plain(*dialog), QStringLiteral("Gradation"));
    EXPECT_TRUE(section.contains(QStringLiteral("Base Points Cyan (X/Y)")));
    EXPECT_FALSE(section.contains(QStringLiteral("Base Points Red (X/Y)")));
    EXPECT_TRUE(section.contains(QStringLiteral("128/147"))) << "the numbers stay the red ones";
    QTest::mouseClick(button(*dialog, "cmyrgb_PBN"), Qt::LeftButton);

    // The same parameter set is now read for a grey frame. The 0.2 stored under BrightnessRed
    // appears under the plain label "Brightness", the colour rows vanish and the flag is written
    // as TRUE instead of a check mark. The refresh is needed before the report is read again.
    frame->setColorMode(1, 16);
    dialog->slotRefresh();
    section = sectionOf(plain(*dialog), QStringLiteral("Gradation"));
    EXPECT_EQ(valueAfter(section, QStringLiteral("Brightness")), QStringLiteral("20"));
    EXPECT_FALSE(hasLabel(section, QStringLiteral("Brightness Red")));
    EXPECT_FALSE(hasLabel(section, QStringLiteral("Contrast Green")));
    EXPECT_FALSE(hasLabel(section, QStringLiteral("ColorCastRemoval"))) << "hidden for grey frames too";
    EXPECT_TRUE(section.contains(QStringLiteral("Base Points (X/Y)")));
    EXPECT_TRUE(section.contains(QStringLiteral("TRUE")));
    EXPECT_FALSE(section.contains(QString(QChar(0x2714))));
}

TEST_F(InfoDialogFilters, inactiveGradationSaturationAndGammaGetNoSectionWhileAnUnnamedFilterListsEveryKey)
{
    addFrontFrame(QStringLiteral("left out"),
        {{kGradation, gradation(false, true, false)}, {QStringLiteral("qvSaturation"), params({{"Saturation", "1.2 "}})},
            {QStringLiteral("qvGamma"), CqvParameterSet()},
            {QStringLiteral("qvCloneTool"), params({{"CloneTool_Radius", "12 "}})}});
    auto dialog = openReport();
    const QString report = plain(*dialog);
    // The line breaks on both sides make this a search for section titles, so the "Saturation" row
    // of the picture settings does not count as one.
    EXPECT_FALSE(report.contains(QStringLiteral("\nGradation\n")));
    EXPECT_FALSE(report.contains(QStringLiteral("\nSaturation\n")));
    EXPECT_FALSE(report.contains(QStringLiteral("\nGamma\n")));
    // The stored 1.2 is shown as 10, which is what (1.2 - 1) * 50 gives.
    EXPECT_EQ(valueAfter(report, QStringLiteral("Saturation")), QStringLiteral("10")) << "picture settings still read it";
    const QString clone = sectionOf(report, QStringLiteral("CloneTool"));
    ASSERT_FALSE(clone.isEmpty()) << report.toStdString();
    // Every key with its value text as it stands, numbers of several tokens included.
    EXPECT_EQ(valueAfter(clone, QStringLiteral("CloneTool_Radius")), QStringLiteral("12"));
    // Hardness and source point are not among the parameters given above, yet they are listed: a
    // filter without a table of its own shows keys left at their defaults too.
    EXPECT_EQ(valueAfter(clone, QStringLiteral("CloneTool_Hardness")), QStringLiteral("50"));
    EXPECT_EQ(valueAfter(clone, QStringLiteral("CloneTool_SourcePoint")),
        QStringLiteral("0.0000000000000000e+00 0.0000000000000000e+00"));
}
