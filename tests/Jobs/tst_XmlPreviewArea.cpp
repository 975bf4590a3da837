/*
 * Checks how a preview area document is parsed, read into plain records and written again. Most
 * tests build a small text, pass it through readInto() and compare the fields of one SqvRead,
 * whose start values show whether a field was touched. Rotation gets the most attention, because a
 * vertical flip is folded into a horizontal flip plus a half turn, on construction and on reading
 * alike. The last test writes a document from a frame list and reads it back.
 */
#include "Base/qvXmlElement.h"
#include "Jobs/qvXmlPreviewArea.h"
#include "Scan/qvDockWidgetContainer.h"
#include "qvFrameListTestSupport.h"
#include "qvTestLog.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

namespace {
QString document(const QString& body)
{
    return QStringLiteral("<PreviewArea>%1</PreviewArea>").arg(body);
}

// The numbers are passed as text, so that values such as "nan" or "1e300" can be tried. The
// element names contain blanks, which standard XML does not allow but this format has.
QString rotationBody(const char* turns, const char* flipH, const char* flipV)
{
    return QStringLiteral("<Preview Rotation Data><PreviewFactor90>%1</PreviewFactor90><PreviewFlipH>%2</PreviewFlipH>"
                          "<PreviewFlipV>%3</PreviewFlipV></Preview Rotation Data>")
        .arg(QString::fromLatin1(turns), QString::fromLatin1(flipH), QString::fromLatin1(flipV));
}

// The start values matter: true and -1 are what must still be there after reading a document
// without these two elements.
struct SqvRead
{
    SqvPreviewRotation rotation;
    SqvRoutewiseData routewise;
    CqvDockWidgetContainer docks;
    bool drawMask = true;
    int offset = -1;
    bool parsed = false;
};

// Reads the area even when parsing failed, so a test can check that a refused text leaves the
// caller's values alone.
void readInto(SqvRead& read, const QString& text)
{
    CqvXmlPreviewArea area;
    read.parsed = area.parseText(text, QStringLiteral("test"));
    area.readPreviewArea(read.rotation, read.routewise, read.docks, read.drawMask, read.offset);
}
} // namespace

TEST(XmlPreviewArea, rotationReadsBackFoldedAndWithinTheFourTurns)
{
    // The stored vertical flip becomes two more turns and a toggled horizontal flip, then the
    // turns are brought into 0 to 3. So 1 turn with a vertical flip gives 3, 3 gives 5 and thus 1,
    // and -1 gives 1. Two turns with both flips give 4, thus 0, and the flips cancel. Fractions
    // are cut off, and huge or non-numeric values end as 0.
    struct Case { const char* turns; const char* flipH; const char* flipV; int expectedTurns; bool expectedH; };
    const Case cases[] = {{"1.000000", "FALSE", "TRUE", 3, true}, {"3.000000", "FALSE", "TRUE", 1, true},
        {"5.000000", "FALSE", "FALSE", 1, false}, {"-1.000000", "FALSE", "FALSE", 3, false},
        {"-6.000000", "FALSE", "FALSE", 2, false}, {"-1.000000", "FALSE", "TRUE", 1, true},
        {"2.000000", "TRUE", "TRUE", 0, false}, {"1e300", "TRUE", "FALSE", 0, true}, {"nan", "FALSE", "FALSE", 0, false},
        {"3.9", "FALSE", "FALSE", 3, false}};
    for (const Case& c : cases) {
        SqvRead read;
        readInto(read, document(rotationBody(c.turns, c.flipH, c.flipV)));
        EXPECT_TRUE(read.parsed) << c.turns;
        EXPECT_EQ(read.rotation.quarterTurns, c.expectedTurns) << c.turns << c.flipV;
        EXPECT_EQ(read.rotation.flipH, c.expectedH) << c.turns << c.flipV;
        EXPECT_FALSE(read.rotation.flipV) << c.turns;
    }
}

TEST(XmlPreviewArea, rotationRecordFoldsAndReduces)
{
    const SqvPreviewRotation folded(1, false, true);
    EXPECT_EQ(folded.quarterTurns, 3);
    EXPECT_TRUE(folded.flipH);
    EXPECT_FALSE(folded.flipV);
    EXPECT_EQ(SqvPreviewRotation(5, false, false).quarterTurns, 1);
    // The record keeps the sign of the remainder, so -1 stays -1 here; only reading from a
    // document turns it into 3.
    EXPECT_EQ(SqvPreviewRotation(-1, false, false).quarterTurns, -1);
    // Three turns are one turn plus a half turn, and a half turn equals both flips together: 3
    // becomes 1 with both flips toggled. One turn is below the half turn and stays unchanged.
    SqvPreviewRotation reduced(3, false, false);
    reduced.reduceToHalfTurn();
    EXPECT_EQ(reduced.quarterTurns, 1);
    EXPECT_TRUE(reduced.flipH);
    EXPECT_TRUE(reduced.flipV);
    SqvPreviewRotation quarter(1, true, false);
    quarter.reduceToHalfTurn();
    EXPECT_EQ(quarter.quarterTurns, 1);
    EXPECT_TRUE(quarter.flipH);
    EXPECT_FALSE(quarter.flipV);
}

TEST(XmlPreviewArea, missingValuesKeepTheCallersAndPartialRecordsReadAsZero)
{
    SqvRead read;
    // The record is present but lacks its source, so the 7 must be overwritten with 0. A missing
    // element such as the mask, in contrast, leaves the caller's value.
    read.routewise.source = 7;
    readInto(read, document(QStringLiteral("<Routewise Data><Activated>TRUE</Activated></Routewise Data>")));
    EXPECT_TRUE(read.routewise.activated);
    EXPECT_EQ(read.routewise.source, 0);
    EXPECT_EQ(read.routewise.colorMode, 0);
    EXPECT_TRUE(read.drawMask);
    EXPECT_EQ(read.offset, -1);
    readInto(read, document(QStringLiteral("<Draw Mask>FALSE</Draw Mask><Maximum IQLR Offset>35.7</Maximum IQLR Offset>")));
    EXPECT_FALSE(read.drawMask);
    // The fraction is cut off, not rounded: 35.7 gives 35.
    EXPECT_EQ(read.offset, 35);
}

TEST(XmlPreviewArea, foreignOversizedOrBrokenTextsReadAsNothingWithOneLine)
{
    CqvLogCapture log;
    SqvRead read;
    readInto(read, QStringLiteral("<Session>") + rotationBody("1", "TRUE", "FALSE") + QStringLiteral("</Session>"));
    EXPECT_FALSE(read.parsed);
    EXPECT_EQ(read.rotation.quarterTurns, 0);
    // A QChar takes two bytes, so this body alone fills the limit and the enclosing tags exceed
    // it.
    readInto(read, document(QString(CqvXmlPreviewArea::kMaximumTextBytes / 2, QLatin1Char('x'))));
    EXPECT_FALSE(read.parsed);
    readInto(read, QStringLiteral("<PreviewArea><A></B></PreviewArea>"));
    EXPECT_FALSE(read.parsed);
    EXPECT_EQ(log.text().count(QStringLiteral("CqvXmlPreviewArea::parseText : test is not read")), 3);
}

TEST_F(CqvFrameListTest, writtenDocumentHasTheFixedNamesFramesAndOnlyOpenDialogs)
{
    addPositions(1);
    CqvDockWidgetContainer docks;
    // The only dialog state is that of a closed dialog, so the dialog list must be written but
    // stay empty.
    docks.setStates({SqvDialogItemState(QStringLiteral("Closed"), true, true, true, true, false, QRect())});
    CqvXmlPreviewArea area;
    const CqvScanFrame* frame = frameList().scanFrameOfEntry(0);
    area.writePreviewArea(SqvPreviewRotation(2, false, false), SqvRoutewiseData {true, 1, 2, 3}, docks, true, 20,
        {frame, nullptr});
    // The fixed names are written as the format has them; the written vertical flip stays.
    area.getRoot().childByName("Preview Rotation Data")->childByName("PreviewFlipV")->setTextBool(true);
    const QString text = area.toString().toQString();
    EXPECT_TRUE(text.contains(QStringLiteral("<Preview Rotation Data>")));
    EXPECT_TRUE(text.contains(QStringLiteral("2.000000")));
    EXPECT_TRUE(text.contains(QStringLiteral("<Maximum IQLR Offset>")));
    QStringList names;
    for (const CqvXmlElement* child : area.getRoot().getChildren()) names << child->getName().toQString();
    EXPECT_EQ(names, (QStringList {"Preview Rotation Data", "Routewise Data", "GeneralDialogList", "Draw Mask",
                         "Maximum IQLR Offset", "FrameList"}));
    EXPECT_TRUE(area.getRoot().childByName("GeneralDialogList")->getChildren().isEmpty());
    const CqvXmlElement* frames = area.getRoot().childByName("FrameList");
    // Two frames were passed and one of them was null; it is skipped and leaves no empty element.
    ASSERT_EQ(frames->getChildren().size(), 1);
    QStringList frameChildren;
    for (const CqvXmlElement* child : frames->getChildren().at(0)->getChildren()) frameChildren << child->getName().toQString();
    EXPECT_EQ(frameChildren, (QStringList {"ScanParameter", "FilterDialogList", "VerticalScrollbarPosition", "IPTC"}));

    SqvRead read;
    readInto(read, text);
    EXPECT_TRUE(read.parsed);
    // Two turns were written and the vertical flip was set afterwards, so reading adds two more: 4
    // turns are 0, with a horizontal flip.
    EXPECT_EQ(read.rotation.quarterTurns, 0);
    EXPECT_TRUE(read.rotation.flipH);
    EXPECT_TRUE(read.routewise.activated);
    EXPECT_EQ(read.routewise.colorMode, 3);
    EXPECT_EQ(read.offset, 20);
}
