/*
 * Checks the functions that translate control ids and filter type ids into each other and into
 * texts, numbers and dialog titles. A control id is a string: a plain name such as "qvScaling", or
 * a base ending in an underscore with a number behind it, such as "qvQLR_12". A filter type id
 * packs four characters into 32 bits. The first three tests walk tables of inputs and expected
 * results, the last one calls the lookups directly.
 */
#include "Control/qvControlId.h"
#include "Control/qvFilterTypeId.h"
#include "qvTestLog.h"

#include <gtest/gtest.h>

using namespace NqvControlId;

TEST(FilterTypeId, TextAndNumberAgree)
{
    struct Case
    {
        quint32 id;
        const char* text;
        // The first character sits in the highest byte: "cms0" is 0x63, 0x6d, 0x73, 0x30 and so
        // 0x636d7330. Being a literal, this column catches a changed constant even when toText
        // still reads that constant correctly.
        quint32 hex;
    };
    const Case cases[] = {
        {EqvFilterTypeId_CMS, "cms0", 0x636d7330},
        {EqvFilterTypeId_Flat, "fla0", 0x666c6130},
        {EqvFilterTypeId_Gradation, "grd0", 0x67726430},
        {EqvFilterTypeId_CameraRaw, "Cam0", 0x43616d30},
        {EqvFilterTypeId_Scale, "scl0", 0x73636c30},
        {EqvFilterTypeId_CloneTool, "clt0", 0x636c7430},
        {EqvFilterTypeId_PLIX, "pli0", 0x706c6930},
        {EqvFilterTypeId_IQLR3, "iql3", 0x69716c33},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.id, c.hex) << c.text;
        EXPECT_EQ(NqvFilterTypeId::toText(c.id), QString::fromLatin1(c.text)) << c.text;
    }
    // A zero byte ends the text early; characters above 0x7f come out as Latin-1.
    EXPECT_EQ(NqvFilterTypeId::toText(0x61620063), QStringLiteral("ab"));
    // QString treats null and empty as equal, so either one passes here.
    EXPECT_EQ(NqvFilterTypeId::toText(0), QString());
    // The literal is in two pieces because a, b and c are hex digits; in one piece they would
    // become part of the \xe9 escape.
    EXPECT_EQ(NqvFilterTypeId::toText(0xe9616263),
        QString::fromLatin1("\xe9"
                            "abc"));
}

TEST(ControlId, FilterClassOfEveryKnownId)
{
    struct Case
    {
        QString id;
        // 0 stands for an id without a filter class.
        quint32 typeId;
    };
    const Case cases[] = {
        {qvScaling, EqvFilterTypeId_Scale},
        {qvGamma, EqvFilterTypeId_Gamma},
        {qvCMSInToWork, EqvFilterTypeId_CMS},
        {qvCMSWorkToMoni, EqvFilterTypeId_CMS},
        {qvCMSWorkToOut, EqvFilterTypeId_CMS},
        {qvCMSWorkToProof, EqvFilterTypeId_CMS},
        {qvCMSProofToWork, EqvFilterTypeId_CMS},
        {"qvIQLRFilter1_1", EqvFilterTypeId_IQLR1},
        {"qvIQLRFilter2_3", EqvFilterTypeId_IQLR2},
        {"qvIQLRFilter3_", EqvFilterTypeId_IQLR3},
        {"qvIQLRFilter4_9", EqvFilterTypeId_IQLR4},
        {"qvQLR_5", EqvFilterTypeId_QLR},
        {qvGradation, EqvFilterTypeId_Gradation},
        {qvGradMZWR, EqvFilterTypeId_Gradation},
        {qvSaturation, EqvFilterTypeId_Saturation},
        {qvDescreening, EqvFilterTypeId_Descreening},
        {qvUSM, EqvFilterTypeId_USM},
        {qvTORM, EqvFilterTypeId_TORM},
        {qvRotation, EqvFilterTypeId_Rotation},
        {"qvScc_2", EqvFilterTypeId_SCC},
        {qvMzwr, EqvFilterTypeId_MZWR},
        {qvTonaquist, EqvFilterTypeId_Tonaquist},
        {"qvMarkErrorsIQLR_1", EqvFilterTypeId_MarkErrors},
        {"qvMarkErrorsQLR_2", EqvFilterTypeId_MarkErrors},
        {qvAlignmentIQLR, EqvFilterTypeId_Alignment},
        {qvAlignmentDeepstack, EqvFilterTypeId_Alignment},
        {qvPLIX, EqvFilterTypeId_PLIX},
        {qvCloneTool, EqvFilterTypeId_CloneTool},
        // Tools, unknown names, near misses: equality tests are exact and case-sensitive.
        {qvNavigator, 0},
        {qvScanDimensions, 0},
        {"qvGradation1", 0},
        {"qvqlr_1", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        // A new capture for each id keeps the lines of earlier ids out of the comparison below.
        const CqvLogCapture log;
        EXPECT_EQ(getFilterClass(c.id), c.typeId) << c.id.toStdString();
        // The whole list is compared: a known id must log nothing, an unknown one exactly this
        // single line.
        const QStringList expectedLines = c.typeId
            ? QStringList()
            : QStringList {"qvDebug: getFilterClass : Error: Filter name is unknown!"};
        EXPECT_EQ(log.lines(), expectedLines) << c.id.toStdString();
    }
}

TEST(ControlId, BaseIndexAndMake)
{
    struct Case
    {
        QString id;
        QString base;
        int index;
    };
    // Index 0 is ambiguous: "qvQLR_", "qvQLR_x" and "qvScaling" give it without containing a
    // number. "qvGradation2" is not split at all, so its 2 stays in the base.
    const Case cases[] = {
        {"qvQLR_12", qvQLR_, 12},
        {"qvQLR_", qvQLR_, 0},
        {"qvQLR_x", qvQLR_, 0},
        {"qvQLR_-4", qvQLR_, -4},
        {"qvMarkErrorsQLR_3", qvMarkErrorsQLR_, 3},
        {"qvMarkErrorsIQLR_7", qvMarkErrorsIQLR_, 7},
        {"qvIQLRFilter4_2", qvIQLRFilter4_, 2},
        {"qvScc_4", qvScc_, 4},
        {"qvScaling", "qvScaling", 0},
        {"qvGradation", "qvGradation", 0},
        {"qvGradation2", "qvGradation2", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getControlIdBase(c.id), c.base) << c.id.toStdString();
        EXPECT_EQ(getControlIdIndex(c.id), c.index) << c.id.toStdString();
    }

    EXPECT_EQ(makeControlId(qvQLR_, 1), QStringLiteral("qvQLR_1"));
    // An index already present is replaced, not extended: 7 goes and 3 takes its place.
    EXPECT_EQ(makeControlId("qvIQLRFilter2_7", 3), QStringLiteral("qvIQLRFilter2_3"));
    // A plain name gets the number appended directly. The result does not split again, as the
    // table above shows, so plain names would fail the round trip below.
    EXPECT_EQ(makeControlId(qvGradation, 2), QStringLiteral("qvGradation2"));
    EXPECT_EQ(makeControlId(qvScc_, -1), QStringLiteral("qvScc_-1"));

    // Making and splitting agree for every indexed base, whatever text followed the base.
    for (const char* base : {qvIQLRFilter1_, qvIQLRFilter2_, qvIQLRFilter3_, qvIQLRFilter4_, qvQLR_, qvScc_,
             qvMarkErrorsIQLR_, qvMarkErrorsQLR_}) {
        for (int n : {0, 1, 10, 123}) {
            const QString id = makeControlId(base, n);
            EXPECT_EQ(getControlIdBase(id), QString(base));
            EXPECT_EQ(getControlIdIndex(id), n) << id.toStdString();
            // With the base "qvQLR_" and n = 10, "qvQLR_99junk" must give "qvQLR_10": everything
            // behind the base is dropped, digits included.
            EXPECT_EQ(makeControlId(QString(base) + "99junk", n), id);
        }
    }
}

TEST(ControlId, MaskKeysAndDialogTitles)
{
    EXPECT_EQ(getMaskIdParameterKey("qvQLR_2"), QStringLiteral("Descratch_MaskID"));
    EXPECT_EQ(getMaskIdParameterKey("qvIQLRFilter1_1"), QStringLiteral("iQLR_MaskID"));
    // An id without a mask key yields this text, not an empty string, so testing the result for
    // emptiness does not detect a miss.
    EXPECT_EQ(getMaskIdParameterKey("qvIQLRFilter2_1"), QStringLiteral("parameter unknown"));

    EXPECT_EQ(getDialogName(qvGradation, 1), QStringLiteral("Histogram"));
    EXPECT_EQ(getDialogName(qvGradation, 4), QStringLiteral("Unknown dialog"));
    EXPECT_EQ(getDialogName("qvQLR_1", 0), QStringLiteral("QLRx - Dust and Scratch Removal"));
    // The title depends on the full id: "qvQLR_2" does not fall back to the title of "qvQLR_1",
    // though both share a base.
    EXPECT_EQ(getDialogName("qvQLR_2", 0), QStringLiteral("Unknown dialog"));
    EXPECT_EQ(getDialogName("qvIQLRFilter1_1", 0), QStringLiteral("iQLR - Dust and Scratch Removal"));
    EXPECT_EQ(getDialogName("qvScc_1", 0), QStringLiteral("Selective Color Correction"));
    EXPECT_EQ(getDialogName(qvCloneTool, 0), QStringLiteral("Clone-Tool"));

    EXPECT_EQ(getDialogIdByName("Histogram"), std::make_pair(QString(qvGradation), 1));
    EXPECT_EQ(getDialogIdByName("Picture settings"), std::make_pair(QString(qvPictureSettings), 0));
    // The lookup is case-sensitive. A miss returns index 0, which "Picture settings" also has, so
    // only the empty id tells a miss from a hit.
    EXPECT_EQ(getDialogIdByName("histogram"), std::make_pair(QString(), 0));

    // Every title of the presets list names a dialog of the map, and back again.
    const QStringList& titles = getFilterDialogTitles();
    // Must be fatal: first() and last() below need a list that is not empty.
    ASSERT_EQ(titles.size(), 12);
    EXPECT_EQ(titles.first(), QStringLiteral("Gradation"));
    EXPECT_EQ(titles.last(), QStringLiteral("Plixara"));
    for (const QString& title : titles) {
        const auto id = getDialogIdByName(title);
        ASSERT_FALSE(id.first.isEmpty()) << title.toStdString();
        // Going title to id to title also fails if two dialogs shared a title and the lookup
        // returned an id with another name.
        EXPECT_EQ(getDialogName(id.first, id.second), title);
    }
}
