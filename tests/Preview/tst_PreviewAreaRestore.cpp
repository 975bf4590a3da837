// Restoring a source's stored state into a preview area: the frames, orientation, mask flag and
// wizard record that a saved area gives a new one (from the preferences file and from a raw
// scan's tag), the adjustments for the launcher and the workflow mode, the default frames when
// nothing is stored, and the limits on a state that comes from outside.
#include "../Jobs/qvFrameListTestSupport.h"
#include "Preview/Area/qvPreviewAreaFrameEditor.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileTIF.h"
#include "Jobs/qvSourceInfo.h"
#include "Jobs/qvXmlPreviewArea.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "qvPreviewTestSupport.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <array>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvImageFileList& files()
{
    return CqvSingleton<CqvImageFileList>::instance();
}

// Filter whose "Motive" value marks one frame as different from the rest: buildSavedArea() writes
// it and gradationMotive() reads it back.
const char* const gradation = "qvGradation";

// The scripted scanner's 8.5 x 11.7 inches, with its resolutions.
void setUpScanner(CqvPreviewArea& area)
{
    // Default geometry for both fixture areas. Tests that need another scan area set their own
    // afterwards, such as the 1 x 1 inch raw scan or the 8 x 11 inch area that forces a cut.
    area.frameEditor().setScannerGeometry(NqvProcessTest::scannerHead());
    area.frameEditor().setScanArea(CqvRectD(0.0, 0.0, 8.5, 11.7));
}

// Creating a frame does not put it into the area, so that is a separate step here. The returned
// pointer stays with the area and serves for further edits, as for the "Right" frame in
// buildSavedArea().
CqvScanFrame* addFrame(CqvPreviewArea& area, const CqvRotatedRectD& rect, const char* name)
{
    CqvScanFrame* frame = area.createScanFrameFromSettingsFile(300.0, rect, QLatin1String(name), false);
    area.addScanFrame(frame, true);
    return frame;
}

int gradationMotive(const CqvScanFrame* frame)
{
    // Starts at -1, so a lookup that writes nothing gives a defined result that differs from the 3
    // set by buildSavedArea().
    int motive = -1;
    frame->getFilterParameter(QLatin1String(gradation), -1).getValue("Motive", motive);
    return motive;
}

// Areas come back through decimal text and the frames' own arithmetic: equal within 1e-9 inch.
::testing::AssertionResult nearRect(const CqvRectD& actual, const CqvRectD& expected)
{
    // The largest of the four edge differences decides, so one edge that is 0.001 inch off fails
    // the comparison even if the other three match exactly.
    const double d = std::max({std::fabs(actual.left - expected.left), std::fabs(actual.top - expected.top),
        std::fabs(actual.right - expected.right), std::fabs(actual.bottom - expected.bottom)});
    if (d <= 1e-9) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << QStringLiteral("(%1, %2, %3, %4) is not (%5, %6, %7, %8)")
                                                .arg(actual.left).arg(actual.top).arg(actual.right).arg(actual.bottom)
                                                .arg(expected.left).arg(expected.top).arg(expected.right)
                                                .arg(expected.bottom)
                                                .toStdString();
}

void writeText(const QString& path, const QString& text)
{
    // Truncate lets a loop rewrite the same path with shorter text and leave no old tail behind.
    // The destructor closes the file on return, so the caller can load it straight away.
    QFile file(path);
    // A failed assertion leaves this helper but not the calling test, which then goes on with the
    // old or missing file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

QString document(const QString& body)
{
    // The body goes in unescaped: callers pass finished elements and have filled in their own
    // placeholders before.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><PreviewArea>%1</PreviewArea>").arg(body);
}

// Two areas with the same scanner geometry: a state is written by "saved" or by hand and then
// loaded into "restored", which has shared nothing with the writer except the file.
class PreviewAreaRestore : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        // A fatal failure in SetUp() keeps the test body from running, so no test works with paths
        // in a folder that could not be made.
        ASSERT_TRUE(folder.isValid());
        setUpScanner(saved);
        setUpScanner(restored);
    }
    void TearDown() override
    {
        // The options are a singleton that outlives the fixture. The host-start test, for example,
        // ends with launcher kind 4, which would change the format of frames loaded by later
        // tests.
        options().setLauncherKind(0);
        options().slotSetQuorraRAWAllowed(true);
        CqvFrameListTest::TearDown();
    }

    // The saved area with three frames over the given areas (the middle one should be turned;
    // the last gets its own curve setting), turned a quarter and mirrored, masks hidden and a
    // wizard record from a file.
    void buildSavedArea(const std::array<CqvRotatedRectD, 3>& areas)
    {
        const QString record = folder.filePath(QStringLiteral("record.xml"));
        // The wizard numbers are written as decimals and come back as the integers 2, 4 and 1 that
        // expectSameState() checks.
        writeText(record,
            document(QStringLiteral("<Routewise Data><Activated>TRUE</Activated><Source>2.000000</Source>"
                                    "<Destination>4.000000</Destination><ColorMode>1.000000</ColorMode>"
                                    "</Routewise Data>")));
        saved.loadFromXML(record);
        // Loading a record without a frame list leaves a default frame behind. It has to go, or
        // the area would hold four frames and "Right" would no longer be at index 2. For the same
        // reason the record is loaded before the frames are added.
        saved.deleteAllScanFrames(true);
        addFrame(saved, areas[0], "Left");
        addFrame(saved, areas[1], "Turned");
        CqvScanFrame* right = addFrame(saved, areas[2], "Right");
        // The parameter set is a local copy, so the changed value reaches the frame only through
        // setFilterParameter() below.
        CqvParameterSet curve = right->getFilterParameter(QLatin1String(gradation), -1);
        curve.setValue("Motive", 3);
        right->getControl()->setFilterParameter(QLatin1String(gradation), curve);
        // One quarter turn with a horizontal flip and no vertical one, the values that
        // expectSameState() names outright.
        saved.applyPreviewRotation(1, true, false, false, false);
        // This switches the flag over instead of setting it, so a second call within one test
        // would show the masks again.
        saved.toggleShowMasks(nullptr);
    }
    void buildSavedArea()
    {
        // Areas for the 8.5 x 11.7 inch scanner. The raw scan measures one inch each way and
        // passes smaller ones.
        buildSavedArea({CqvRotatedRectD(0.5, 0.5, 3.0, 4.0, 0.0), CqvRotatedRectD(3.5, 1.0, 6.25, 3.125, 12.5),
            CqvRotatedRectD(4.0, 6.0, 8.0, 11.0, 0.0)});
    }

    void expectSameState()
    {
        // Checked first because the loop takes its indices from the saved area and would otherwise
        // ask the restored one for frames it does not have.
        ASSERT_EQ(restored.getScanFrameCount(), saved.getScanFrameCount());
        for (size_t i = 0; i < saved.getScanFrameCount(); ++i) {
            const CqvScanFrame* a = saved.getScanFrame(int(i));
            const CqvScanFrame* b = restored.getScanFrame(int(i));
            EXPECT_EQ(b->getName(), a->getName()) << i;
            EXPECT_TRUE(b->getAreaInches().isEqual(a->getAreaInches(), 1e-9)) << i;
            EXPECT_NEAR(b->geometry().getAreaAngle(), a->geometry().getAreaAngle(), 1e-9) << i;
            EXPECT_EQ(gradationMotive(b), gradationMotive(a)) << i;
            // A restored frame has to refer to the area that loaded it, not to the one that wrote
            // it.
            EXPECT_EQ(b->getPreviewArea(), &restored) << i;
        }
        // From here on the values are fixed numbers. Comparing the two areas alone would also pass
        // if both had lost a setting, for example if the motive were the same default on both
        // sides.
        EXPECT_EQ(gradationMotive(restored.getScanFrame(2)), 3);
        EXPECT_EQ(restored.getPreviewQuarterTurns(), 1);
        EXPECT_TRUE(restored.isPreviewFlippedH());
        EXPECT_FALSE(restored.isPreviewFlippedV());
        EXPECT_TRUE(restored.zoom().isRotatedToWidget());
        EXPECT_FALSE(restored.isShowMasks());
        const SqvRoutewiseData& wizard = restored.getRoutewiseData();
        EXPECT_TRUE(wizard.activated);
        EXPECT_EQ(wizard.source, 2);
        EXPECT_EQ(wizard.destination, 4);
        EXPECT_EQ(wizard.colorMode, 1);
    }

    // A state of the given frames written by an area in the workflow mode.
    QString writeFrames(int workflowMode, const std::function<void(CqvScanFrame&)>& edit)
    {
        // A separate area does the writing, so neither fixture area carries over frames or a
        // workflow mode from it.
        CqvPreviewArea area;
        setUpScanner(area);
        // The mode has to be set before the frame is made and saved: under mode 1 the stored frame
        // comes back with the wizard mark, which the wizard test relies on.
        area.setWorkflowMode(workflowMode);
        area.deleteAllScanFrames(true);
        CqvScanFrame* frame = addFrame(area, CqvRotatedRectD(1.0, 1.0, 3.0, 4.0, 0.0), "Stored");
        // The edit runs on the frame inside the area and before saving, so whatever it sets ends
        // up in the file.
        edit(*frame);
        // The counter gives a new name to each call (frames1.xml, frames2.xml), so one test can
        // hold several states side by side.
        const QString path = folder.filePath(QStringLiteral("frames%1.xml").arg(++mWritten));
        area.storedPreviews().savePreviewAreaState(path);
        return path;
    }

    // Declared before the areas and therefore destroyed after them; the folder and its files go
    // with the fixture.
    QTemporaryDir folder;
    CqvPreviewArea saved;
    CqvPreviewArea restored;
    int mWritten = 0;
};
} // namespace

TEST_F(PreviewAreaRestore, aRestartRestoresFramesOrientationMasksAndWizardFromThePreferencesFile)
{
    buildSavedArea();
    // The test does not create the "prefs" folder itself, so saving has to cope with a path whose
    // folder is not there yet.
    const QString prefs = folder.filePath(QStringLiteral("prefs/area.xml"));
    saved.storedPreviews().savePreviewAreaState(prefs);
    ASSERT_TRUE(QFile::exists(prefs));
    // The document's four fixed names hold blanks, which no XML parser takes as one name;
    // with those joined, xmllint judges everything else the file holds.
    QString text = QString::fromUtf8(NqvTestEnv::readFile(prefs));
    // "Routewise Data" becomes "RoutewiseData" in the opening and closing tags alike, so the pairs
    // still match. The change is made in a copy; the area below loads the untouched file.
    for (const char* name : {"Preview Rotation Data", "Routewise Data", "Draw Mask", "Maximum IQLR Offset"})
        text.replace(QLatin1String(name), QString::fromLatin1(name).remove(QLatin1Char(' ')));
    const QString joined = folder.filePath(QStringLiteral("joined.xml"));
    writeText(joined, text);
    // Without the tool the test fails instead of passing unchecked.
    ASSERT_TRUE(NqvTestEnv::hasTool(QStringLiteral("xmllint")));
    QString verdict;
    EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), joined}, &verdict), 0)
        << verdict.toStdString();

    // The spy counts only what is emitted after it is made, so it must exist before loading. Three
    // frames are announced by one signal, not by three.
    QSignalSpy added(&restored, &CqvPreviewArea::signalScanFramesAdded);
    restored.loadFromXML(prefs);
    expectSameState();
    EXPECT_EQ(added.count(), 1);
    // With three frames, index 2 is the last one added, so the last frame of the list ends up in
    // front.
    EXPECT_EQ(restored.getFrontFrameIndex(), 2u);

    // Saving again keeps the state before as the file's backup.
    const QByteArray before = NqvTestEnv::readFile(prefs);
    // Removing a frame makes the second state differ from the first. Otherwise the backup and the
    // new file could be equal and the comparison would not tell them apart.
    saved.deleteScanFrame(saved.getFrontFrameIndex());
    saved.storedPreviews().savePreviewAreaState(prefs);
    EXPECT_EQ(NqvTestEnv::readFile(prefs + QStringLiteral(".bak")), before);
    EXPECT_NE(NqvTestEnv::readFile(prefs), before);
}

TEST_F(PreviewAreaRestore, aRawScanKeepsTheStateInItsTagAndARestartReadsItFromThere)
{
    NqvSystem::setImageFileMode(true);
    // 100 x 100 pixels at 100 dpi make one inch each way, which is why the scan area below is 0 to
    // 1 and all three frames lie within it.
    auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(100, 100, EqvColorMode_RGB);
    bitmap->setResolution(qMakePair(100.0, 100.0));
    const QString path = folder.filePath(QStringLiteral("raw.tif"));
    ASSERT_TRUE(CqvImageFileTIF().saveBitmap(QStringLiteral("file:") + path, *bitmap));
    QString error;
    frameList().addImageFileSource(path, QString(), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const int index = frameList().sourceCount() - 1;
    // The state's path is the image itself; this and the selection as current source come before
    // the check that the frames are stored in the image file.
    frameList().sourceInfo(index)->previewXmlPath = path;
    frameList().setCurrentSource(index, true);
    // Precondition for the rest: if the frames were not stored in the image, saving would write an
    // ordinary file and the test would say nothing about the tag.
    ASSERT_TRUE(frameList().framesStoredInImageFile(index));

    const CqvBitmapHead head = files().loadImageInformation(QStringLiteral("file:") + path);
    // Both areas swap the scanner geometry from SetUp() for that of the image before any frame is
    // added.
    for (CqvPreviewArea* area : {&saved, &restored}) {
        area->frameEditor().setScannerGeometry(head);
        area->frameEditor().setScanArea(CqvRectD(0.0, 0.0, 1.0, 1.0));
    }
    buildSavedArea({CqvRotatedRectD(0.1, 0.1, 0.4, 0.5, 0.0), CqvRotatedRectD(0.45, 0.3, 0.65, 0.5, 10.0),
        CqvRotatedRectD(0.7, 0.6, 0.9, 0.9, 0.0)});

    // The path handed to saving must stay unused: for this source the state goes into the image's
    // tag, so no file may appear here.
    const QString unused = folder.filePath(QStringLiteral("unused.xml"));
    saved.storedPreviews().savePreviewAreaState(unused);
    EXPECT_FALSE(QFile::exists(unused));
    QString tag;
    ASSERT_TRUE(files().loadSingleXMPTag(QStringLiteral("file:") + path, QStringLiteral("Xmp.Velmora.ScanFrames"), tag));

    restored.loadFromXML(path);
    expectSameState();
}

// Stored rotations: the record keeps a quarter-turn count from 0 to 3 with the vertical flip
// folded away; the widget shows at most one quarter turn with both mirrors for the rest.
TEST_F(PreviewAreaRestore, theStoredRotationIsNormalisedAndTheWidgetGetsAtMostAQuarterTurn)
{
    // The strings are what the file holds, the stored values are what the area reports, and the
    // last three are what the widget is told.
    struct Case
    {
        const char* turns;
        const char* flipH;
        const char* flipV;
        int storedTurns;
        bool storedFlipH;
        bool rotated, widgetFlipH, widgetFlipV;
    };
    // A vertical flip equals a horizontal flip plus a half turn. First row: 3 turns with a
    // vertical flip give (3 + 2) mod 4 = 1 turn and a horizontal flip. In the second row the
    // horizontal flip that is already set cancels out. For the widget, a half turn is both
    // mirrors, so 3 turns become one quarter turn with both mirrors.
    const Case cases[] = {
        {"3", "FALSE", "TRUE", 1, true, true, true, false},
        {"3", "TRUE", "TRUE", 1, false, true, false, false},
        {"2", "FALSE", "FALSE", 2, false, false, true, true},
        {"3", "FALSE", "FALSE", 3, false, true, true, true},
        {"0", "TRUE", "FALSE", 0, true, false, true, false},
    };
    const QString path = folder.filePath(QStringLiteral("turn.xml"));
    for (const Case& c : cases) {
        writeText(path,
            document(QStringLiteral("<Preview Rotation Data><PreviewFactor90>%1</PreviewFactor90><PreviewFlipH>%2"
                                    "</PreviewFlipH><PreviewFlipV>%3</PreviewFlipV></Preview Rotation Data>")
                         .arg(QLatin1String(c.turns), QLatin1String(c.flipH), QLatin1String(c.flipV))));
        // The same area loads all rows in turn, so a load has to replace the orientation and not
        // add to it: the flip left by the first row must be gone after the second.
        restored.loadFromXML(path);
        const std::string label = std::string(c.turns) + c.flipH + c.flipV;
        EXPECT_EQ(restored.getPreviewQuarterTurns(), c.storedTurns) << label;
        EXPECT_EQ(restored.isPreviewFlippedH(), c.storedFlipH) << label;
        EXPECT_FALSE(restored.isPreviewFlippedV()) << label;
        EXPECT_EQ(restored.zoom().isRotatedToWidget(), c.rotated) << label;
        EXPECT_EQ(restored.zoom().isFlippedHToWidget(), c.widgetFlipH) << label;
        EXPECT_EQ(restored.zoom().isFlippedVToWidget(), c.widgetFlipV) << label;
    }
}

TEST_F(PreviewAreaRestore, theWidgetTakesTheVisibleAreasShapeTurnedWithTheStoredTurns)
{
    CqvPreviewWidget widget;
    // Connected before loading, because the widget is expected to receive its shape in the course
    // of the load.
    restored.mouse().setPreviewWidget(&widget);
    const QString path = folder.filePath(QStringLiteral("turn.xml"));
    for (int turns : {0, 1}) {
        writeText(path,
            document(QStringLiteral("<Preview Rotation Data><PreviewFactor90>%1</PreviewFactor90>"
                                    "</Preview Rotation Data>")
                         .arg(turns)));
        restored.loadFromXML(path);
        // Height over width of what the widget shows.
        const double expected = turns == 1 ? 8.5 / 11.7 : 11.7 / 8.5;
        EXPECT_NEAR(widget.aspectRatio(), expected, 1e-12) << turns;
    }
    // The area is a fixture member and outlives the local widget, so the pointer has to be taken
    // back before the widget is destroyed.
    restored.mouse().setPreviewWidget(nullptr);
}

// The launcher decides the frames' output: the hosts get the hand-off format, the image-editor
// hosts 8 bits without RIR, a TWAIN host keeps 16 bits.
TEST_F(PreviewAreaRestore, framesFromAHostStartGetTheHandOffFormatAndTheImageEditorHostsEightBits)
{
    const QString path = writeFrames(0, [](CqvScanFrame& frame) {
        frame.setColorMode(3, 16);
        frame.setImageFormat(CFH_TIFF);
    });
    struct Case
    {
        int launcher;
        CFH_FileTypes format;
        int bitDepth;
    };
    // Kinds 0 and 5 leave the stored TIFF with 16 bits as it is. Kinds 2, 3 and 4 change the
    // format, but 4 keeps the bit depth, so format and depth have to be decided separately.
    const Case cases[] = {{0, CFH_TIFF, 16}, {5, CFH_TIFF, 16}, {2, CFH_HostExport, 8}, {3, CFH_HostExport, 8},
        {4, CFH_HostExport, 16}};
    for (const Case& c : cases) {
        // One stored file serves all rows. The launcher is set before the load because the
        // adjustment happens while the frames are restored, not when they are saved.
        options().setLauncherKind(c.launcher);
        restored.loadFromXML(path);
        ASSERT_EQ(restored.getScanFrameCount(), 1u) << c.launcher;
        const CqvScanFrame* frame = restored.getScanFrame(0);
        EXPECT_EQ(frame->getImageFormat(), c.format) << c.launcher;
        EXPECT_EQ(frame->getBitDepth(), c.bitDepth) << c.launcher;
    }
}

TEST_F(PreviewAreaRestore, aWizardFrameOutsideTheWizardGets300DpiAndScaleOneAndLosesItsMark)
{
    // The values differ from 300 dpi and scale 1, so a reset can be told from a value that was
    // kept.
    const QString path = writeFrames(1, [](CqvScanFrame& frame) {
        frame.setOutResDPI(600.0, false);
        frame.setScale(CqvSizeD(2.0, 2.0), false);
    });
    // First load in the wizard's own mode: the stored values and the mark must survive, which
    // proves that they are in the file and that the later reset comes from the mode.
    restored.setWorkflowMode(1);
    restored.loadFromXML(path);
    ASSERT_EQ(restored.getScanFrameCount(), 1u);
    EXPECT_DOUBLE_EQ(restored.getScanFrame(0)->getOutResDPI(), 600.0);
    EXPECT_EQ(restored.getScanFrame(0)->getScale(), CqvSizeD(2.0, 2.0));
    EXPECT_TRUE(restored.getScanFrame(0)->isRoutewiseFrame());

    restored.setWorkflowMode(0);
    restored.loadFromXML(path);
    // Fetched again after the second load, since loading replaces the area's frames and earlier
    // pointers must not be used.
    const CqvScanFrame* frame = restored.getScanFrame(0);
    EXPECT_DOUBLE_EQ(frame->getOutResDPI(), 300.0);
    EXPECT_EQ(frame->getScale(), CqvSizeD(1.0, 1.0));
    EXPECT_FALSE(frame->isRoutewiseFrame());
}

// Without frames to restore the area goes back to its default frame, with the rotation reset
// unless the file gives one.
TEST_F(PreviewAreaRestore, aNewFrameAndTheBackFrameCarryTheScannersIdAndCreatorText)
{
    CqvPreviewArea area;
    CqvBitmapHead head = NqvProcessTest::scannerHead();
    // The text has to be in the head before the area receives it, because the frames get their
    // creator text from there.
    head.parameterSet().setValue("General_CreatorVersion", CqvQString(QStringLiteral("Varnel 3.1")));
    area.frameEditor().setScannerGeometry(head);
    area.frameEditor().setScanArea(CqvRectD(0.0, 0.0, 8.5, 11.7));
    // The frame is not added to the area, so the test owns it and frees it. The back frame below
    // stays with the area and is used through a plain pointer.
    std::unique_ptr<CqvScanFrame> frame(
        area.createScanFrameFromSettingsFile(300.0, CqvRotatedRectD(1, 1, 3, 3, 0), QStringLiteral("A"), false));
    ASSERT_NE(frame, nullptr);
    area.createBackFrame();
    ASSERT_NE(area.getBackFrame(), nullptr);
    for (CqvScanFrame* made : {frame.get(), area.getBackFrame()}) {
        SCOPED_TRACE(made->getName().toStdString());
        // The ID is not set in this test; it comes with the head from scannerHead().
        EXPECT_EQ(made->getScanFrameInfo().getScannerID(), 42);
        EXPECT_EQ(made->getScanFrameInfo().getCreatorVersion(), QStringLiteral("Varnel 3.1"));
    }
}

TEST_F(PreviewAreaRestore, aStateWithoutFramesGivesTheDefaultFrame)
{
    const QString noList = folder.filePath(QStringLiteral("nolist.xml"));
    writeText(noList,
        document(QStringLiteral("<Preview Rotation Data><PreviewFactor90>1</PreviewFactor90></Preview Rotation Data>"
                                "<Draw Mask>FALSE</Draw Mask>")));
    const QString empty = folder.filePath(QStringLiteral("empty.xml"));
    writeText(empty, QString());
    const QString otherRoot = folder.filePath(QStringLiteral("other.xml"));
    // A frame list under a foreign root must not be picked up, although it holds a frame element.
    writeText(otherRoot, QStringLiteral("<Session><FrameList><ScanFrame/></FrameList></Session>"));
    // One frame more than a source may hold: none is read.
    const QString tooMany = folder.filePath(QStringLiteral("toomany.xml"));
    writeText(tooMany,
        document(QStringLiteral("<FrameList>%1</FrameList>")
                     .arg(QStringLiteral("<ScanFrame></ScanFrame>").repeated(CqvXmlPreviewArea::kMaximumFrames + 1))));
    struct Case
    {
        QString path;
        int turns;
    };
    // Only the first file gives a rotation, so only there is a quarter turn expected. The others
    // are an empty file, a foreign root, a missing file, an empty path and a list that is too
    // long.
    const Case cases[] = {{noList, 1}, {empty, 0}, {otherRoot, 0}, {folder.filePath(QStringLiteral("missing.xml")), 0},
        {QString(), 0}, {tooMany, 0}};
    for (const Case& c : cases) {
        // Each case starts with two frames, a quarter turn and a flip, so a load that returned
        // early and changed nothing would be noticed.
        restored.deleteAllScanFrames(true);
        addFrame(restored, CqvRotatedRectD(1.0, 1.0, 2.0, 2.0, 0.0), "Old");
        addFrame(restored, CqvRotatedRectD(3.0, 3.0, 4.0, 4.0, 0.0), "Older");
        restored.applyPreviewRotation(1, true, false, false, false);
        restored.loadFromXML(c.path);
        ASSERT_EQ(restored.getScanFrameCount(), 1u) << c.path.toStdString();
        EXPECT_TRUE(nearRect(
            restored.getScanFrame(0)->getAreaInches().boundingRect(), restored.zoom().getDefaultFrameRect()))
            << c.path.toStdString();
        EXPECT_EQ(restored.getPreviewQuarterTurns(), c.turns) << c.path.toStdString();
        // This also shows the reset for the first file: its quarter turn equals the one set before
        // the load, but it gives no flip, so the earlier flip must be gone.
        EXPECT_FALSE(restored.isPreviewFlippedH()) << c.path.toStdString();
    }
}

TEST_F(PreviewAreaRestore, aNullEntryIsLoggedOnceAndSkipped)
{
    // Both frames are made by "saved" but not added to it, so they can be handed over to
    // "restored".
    CqvScanFrame* first
        = saved.createScanFrameFromSettingsFile(300.0, CqvRotatedRectD(1, 1, 2, 2, 0), QStringLiteral("First"), false);
    CqvScanFrame* second
        = saved.createScanFrameFromSettingsFile(300.0, CqvRotatedRectD(3, 3, 4, 4, 0), QStringLiteral("Second"), false);
    CqvLogCapture log;
    QSignalSpy added(&restored, &CqvPreviewArea::signalScanFramesAdded);
    restored.restoreScanFrames({first, nullptr, second});
    EXPECT_EQ(log.lines().filter(QStringLiteral("CqvPreviewArea::loadFromXML : Error: List of ScanFrames contains a "
                                                 "NULL entry!"))
                  .size(),
        1);
    ASSERT_EQ(restored.getScanFrameCount(), 2u);
    // The area takes the very objects it was given and closes the gap: "Second" moves from list
    // position 2 to index 1.
    EXPECT_EQ(restored.getScanFrame(0), first);
    EXPECT_EQ(restored.getScanFrame(1), second);
    EXPECT_EQ(added.count(), 1);

    // Nothing but null entries would leave no frame: the default frame comes instead.
    restored.restoreScanFrames({nullptr});
    ASSERT_EQ(restored.getScanFrameCount(), 1u);
    EXPECT_TRUE(nearRect(
        restored.getScanFrame(0)->getAreaInches().boundingRect(), restored.zoom().getDefaultFrameRect()));
}

// A state from outside: an area that is no number becomes the default frame, one beyond the
// scan area is cut to it, the wizard and mask numbers count as integers.
TEST_F(PreviewAreaRestore, aHostileStateGivesTheDefaultFrameForNoNumberAndClampsAnAreaPastTheScanArea)
{
    buildSavedArea();
    const QString path = folder.filePath(QStringLiteral("hostile.xml"));
    saved.storedPreviews().savePreviewAreaState(path);
    QString text = QString::fromUtf8(NqvTestEnv::readFile(path));
    // The content stops at the next "<", so a match covers one frame's element and cannot run on
    // into the following one.
    const QRegularExpression areaElement(QStringLiteral("<AreaInches>[^<]*</AreaInches>"));
    // The stored order is top, left, bottom, right and the angle.
    const char* const replacements[] = {"nan nan nan nan 0", "8 5 40 20 0", "30 20 35 25 0"};
    int at = 0;
    for (const char* replacement : replacements) {
        const QRegularExpressionMatch match = areaElement.match(text, at);
        ASSERT_TRUE(match.hasMatch());
        const QString element = QStringLiteral("<AreaInches>%1</AreaInches>").arg(QLatin1String(replacement));
        text.replace(match.capturedStart(), match.capturedLength(), element);
        // The search goes on behind the new element. Starting again at 0 would match the first
        // frame each time, and the new length counts because it differs from the old one.
        at = match.capturedStart() + element.size();
    }
    // The saved record has the wizard activated, so a result of false can only come from the
    // replaced text.
    text.replace(QRegularExpression(QStringLiteral("<Activated>[^<]*</Activated>")),
        QStringLiteral("<Activated>nan</Activated>"));
    text.replace(QRegularExpression(QStringLiteral("<Draw Mask>[^<]*</Draw Mask>")),
        QStringLiteral("<Draw Mask>nan</Draw Mask>"));
    writeText(path, text);

    // A scan area smaller than the scanner's, so that the cut is the area's and not the one the
    // frame's own check against the scanner would make.
    restored.frameEditor().setScanArea(CqvRectD(0.0, 0.0, 8.0, 11.0));
    restored.loadFromXML(path);
    // A frame with an unusable area is kept and given another area, not dropped, so the count
    // stays at three.
    ASSERT_EQ(restored.getScanFrameCount(), 3u);
    EXPECT_TRUE(nearRect(
        restored.getScanFrame(0)->getAreaInches().boundingRect(), restored.zoom().getDefaultFrameRect()));
    // "8 5 40 20" means top 8, left 5, bottom 40 and right 20. Cut to 8 x 11 inches, right becomes
    // 8 and bottom 11. The third frame, with top 30 and left 20, has no part inside and gets the
    // default area instead.
    EXPECT_TRUE(nearRect(restored.getScanFrame(1)->getAreaInches().boundingRect(), CqvRectD(5.0, 8.0, 8.0, 11.0)));
    EXPECT_TRUE(nearRect(
        restored.getScanFrame(2)->getAreaInches().boundingRect(), restored.zoom().getDefaultFrameRect()));
    EXPECT_FALSE(restored.getRoutewiseData().activated);
    EXPECT_FALSE(restored.isShowMasks());
}
