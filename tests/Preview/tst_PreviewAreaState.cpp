// The stored state of the preview area: copies of its frames in the XMP tags of a raw-scan
// source, judged by exiv2 and read back, the reset of those tags from the original frames,
// and the preferences file of other sources.
#include "../Jobs/qvFrameListTestSupport.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileTIF.h"
#include "Jobs/qvSourceInfo.h"
#include "Jobs/qvXmlPreviewArea.h"
#include "Control/qvControlId.h"
#include "Window/qvDockWidget.h"
#include "qvPreviewTestSupport.h"
#include "qvTestEnv.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvImageFileList& files()
{
    return CqvSingleton<CqvImageFileList>::instance();
}

struct SqvReadBack
{
    SqvPreviewRotation rotation;
    QStringList names;
    QList<CqvRectD> areas;
    QList<double> resolutions;
};

// The frames and rotation of a preview-area text.
bool readBack(const QString& text, const QString& path, SqvReadBack& out)
{
    CqvXmlPreviewArea document;
    if (!document.parseText(text, QStringLiteral("test"))) return false;
    SqvRoutewiseData routewise;
    CqvDockWidgetContainer docks;
    bool drawMask = false;
    int offset = -1;
    document.readPreviewArea(out.rotation, routewise, docks, drawMask, offset);
    const CqvXmlElement* list = nullptr;
    for (const CqvXmlElement* child : document.getRoot().getChildren())
        if (child->getName().toQString() == QLatin1String("FrameList")) list = child;
    // The frames are checked against the file they belong to.
    const CqvScannerHelper helper(files().loadImageInformation(QStringLiteral("file:") + path));
    for (CqvScanFrame* frame : CqvXmlPreviewArea::readFrameList(list, helper)) {
        out.names << frame->getName();
        out.areas << frame->getAreaInches().boundingRect();
        out.resolutions << frame->getOutResDPI();
        delete frame;
    }
    return true;
}

class PreviewAreaState : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        NqvSystem::setImageFileMode(true);
        ASSERT_TRUE(folder.isValid());
        area.zoom().setAreaInches(CqvRectD(0, 0, 1, 1));
        area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 1, 1));
        for (const auto& f : {std::make_pair("A", CqvRotatedRectD(0.1, 0.1, 0.4, 0.5, 0.0)),
                 std::make_pair("B", CqvRotatedRectD(0.5, 0.2, 0.9, 0.8, 0.0))}) {
            CqvScanFrame* frame = area.createScanFrameFromSettingsFile(300.0, f.second, QLatin1String(f.first), false);
            ASSERT_TRUE(frame);
            area.addScanFrame(frame, true);
        }
        area.getScanFrame(1)->setOutResDPI(600.0, false);
    }
    void TearDown() override
    {
        options().slotSetQuorraRAWAllowed(true);
        CqvFrameListTest::TearDown();
    }
    // A TIFF raw-scan source of the global frame list, current: its frames live in its tags.
    QString addRawSource(const char* name)
    {
        auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(100, 100, EqvColorMode_RGB);
        bitmap->setResolution(qMakePair(100.0, 100.0));
        const QString path = folder.filePath(QLatin1String(name));
        EXPECT_TRUE(CqvImageFileTIF().saveBitmap(QStringLiteral("file:") + path, *bitmap));
        QString error;
        frameList().addImageFileSource(path, QString(), &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        const int index = frameList().sourceCount() - 1;
        frameList().sourceInfo(index)->previewXmlPath = path;
        frameList().setCurrentSource(index, true);
        return path;
    }

    // A raw source whose original tag holds the area's frames, with two more frames of its own
    // in the global list.
    QString addRawSourceWithOriginal(const char* name)
    {
        const QString path = addRawSource(name);
        std::list<CqvScanFrame*> exported;
        area.storedPreviews().prepareScanFramesForExport(exported);
        EXPECT_TRUE(files().saveScanFramesXmpTag(
            QStringLiteral("file:") + path, area.storedPreviews().createPreviewAreaXml(exported, true, true), true));
        for (CqvScanFrame* frame : exported) delete frame;
        const int index = frameList().indexOfSource(path);
        for (const char* frame : {"X", "Y"})
            frameList().addScanFrame(namedFrame(QLatin1String(frame)), QImage(), index, false);
        return path;
    }

    QTemporaryDir folder;
    CqvPreviewArea area;
};
} // namespace

TEST_F(PreviewAreaState, theStateOfARawSourceGoesIntoItsTagsAndComesBackWithFramesAndRotation)
{
    const QString path = addRawSource("raw.tif");
    ASSERT_TRUE(frameList().framesStoredInImageFile(frameList().currentSourceIndex()));
    area.applyPreviewRotation(1, true, false, false, false);
    area.storedPreviews().savePreviewAreaState(folder.filePath("unused.xml"));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("unused.xml")));

    ASSERT_TRUE(NqvTestEnv::hasTool(QStringLiteral("exiv2")));
    int status = -1;
    const QString printed = NqvTestEnv::toolOutput(QStringLiteral("exiv2"), {QStringLiteral("-px"), path}, &status);
    EXPECT_TRUE(printed.contains(QLatin1String("Xmp.Velmora.ScanFrames"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QLatin1String("Xmp.Velmora.MaskList"))) << printed.toStdString();

    QString text;
    ASSERT_TRUE(files().loadSingleXMPTag(QStringLiteral("file:") + path, QStringLiteral("Xmp.Velmora.ScanFrames"), text));
    SqvReadBack back;
    ASSERT_TRUE(readBack(text, path, back));
    EXPECT_EQ(back.names, (QStringList {"A", "B"}));
    ASSERT_EQ(back.areas.size(), 2);
    EXPECT_EQ(back.areas.at(0), CqvRectD(0.1, 0.1, 0.4, 0.5));
    EXPECT_EQ(back.areas.at(1), CqvRectD(0.5, 0.2, 0.9, 0.8));
    EXPECT_DOUBLE_EQ(back.resolutions.at(1), 600.0);
    EXPECT_EQ(back.rotation.quarterTurns, 1);
    EXPECT_TRUE(back.rotation.flipH);
    // The exported copies are gone again; the area keeps its own frames.
    EXPECT_EQ(area.getScanFrameCount(), 2u);
}

// The exported copies carry a frame's docks as they stand on the screen, not as recorded last.
TEST_F(PreviewAreaState, theExportedFramesCarryTheirDocksAsTheyStandNow)
{
    CqvScanFrame* frame = area.getScanFrame(0);
    const QString usm = QStringLiteral("qvUSM");
    const QString title = NqvControlId::getDialogName(usm, 0);
    QWidget owner;
    auto* dock = new CqvDockWidget(usm, usm, new QWidget, 0, true, true, true, 0, true, true, true, frame, &owner);
    frame->registerDockWidget(title, dock);
    dock->setFloating(true);
    dock->setGeometry(QRect(40, 50, 220, 160));
    ASSERT_FALSE(frame->getDockWidgetContainer().getDialogState(title).floating);

    std::list<CqvScanFrame*> exported;
    area.storedPreviews().prepareScanFramesForExport(exported);
    ASSERT_EQ(exported.size(), 2u);
    const SqvDialogItemState state = exported.front()->getDockWidgetContainer().getDialogState(title);
    EXPECT_EQ(state.name, title);
    EXPECT_TRUE(state.floating);
    EXPECT_EQ(state.geometry, dock->geometry());
    for (CqvScanFrame* copy : exported) delete copy;
}

TEST_F(PreviewAreaState, otherSourcesKeepTheirStateInThePreferencesFile)
{
    const QString source = addRawSource("raw.tif");
    options().slotSetQuorraRAWAllowed(false);
    const QString prefs = folder.filePath("deep/er/state.xml");
    area.storedPreviews().savePreviewAreaState(prefs);
    SqvReadBack back;
    ASSERT_TRUE(readBack(QString::fromUtf8(NqvTestEnv::readFile(prefs)), source, back));
    EXPECT_EQ(back.names, (QStringList {"A", "B"}));
}

TEST_F(PreviewAreaState, aResetRewritesTheFramesFromTheOriginalNamedAfterTheFileAndLeavesFilesWithoutOne)
{
    const QString path = addRawSource("Holiday 12.tif");
    const QString location = QStringLiteral("file:") + path;
    std::list<CqvScanFrame*> exported;
    area.storedPreviews().prepareScanFramesForExport(exported);
    ASSERT_EQ(exported.size(), 2u);
    const QString original = area.storedPreviews().createPreviewAreaXml(exported, true, true);
    for (CqvScanFrame* frame : exported) delete frame;
    ASSERT_TRUE(files().saveScanFramesXmpTag(location, original, true));
    // The user moved on: other frames are stored now.
    area.getScanFrame(0)->setName(QStringLiteral("Changed"));
    area.storedPreviews().savePreviewAreaState(QString());

    EXPECT_TRUE(area.storedPreviews().resetQuorraRAWTagOfFile(location));
    QString text;
    ASSERT_TRUE(files().loadSingleXMPTag(location, QStringLiteral("Xmp.Velmora.ScanFrames"), text));
    SqvReadBack back;
    ASSERT_TRUE(readBack(text, path, back));
    EXPECT_EQ(back.names, (QStringList {"Holiday 12", "Holiday 12"}));
    EXPECT_EQ(back.areas.at(0), CqvRectD(0.1, 0.1, 0.4, 0.5));
    QString kept;
    ASSERT_TRUE(files().loadSingleXMPTag(location, QStringLiteral("Xmp.Velmora.OriginalScanFrame"), kept));
    EXPECT_EQ(kept, original);

    // Without an original the file is not touched at all.
    const QString plain = addRawSource("plain.tif");
    area.storedPreviews().savePreviewAreaState(QString());
    const QByteArray before = NqvTestEnv::readFile(plain);
    ASSERT_FALSE(before.isEmpty());
    EXPECT_FALSE(area.storedPreviews().resetQuorraRAWTagOfFile(QStringLiteral("file:") + plain));
    EXPECT_EQ(NqvTestEnv::readFile(plain), before);
}

// After the reset a source of the open "Untitled" job keeps only its first frame; in a named
// job its frames stay.
TEST_F(PreviewAreaState, aResetSourceOfTheUntitledJobKeepsOnlyItsFirstFrame)
{
    const auto entriesOf = [](const QString& path) {
        return frameList().entryIndicesOfSourceAt(frameList().indexOfSource(path)).size();
    };
    QStringList paths;
    for (const char* name : {"Film 1.tif", "Film 2.tif"}) {
        const QString path = addRawSourceWithOriginal(name);
        ASSERT_GE(entriesOf(path), 3);
        paths << path;
    }
    // Another source is current: the reset sources' entries go from the global list.
    addRawSource("other.tif");
    ASSERT_EQ(frameList().currentJobName(), QStringLiteral("Untitled"));
    EXPECT_TRUE(area.storedPreviews().resetQuorraRAWTagOfFile(QStringLiteral("file:") + paths.at(0)));
    EXPECT_EQ(entriesOf(paths.at(0)), 1);
    EXPECT_EQ(area.getScanFrameCount(), 2u);
    // The frame it keeps is the reset one, named after the file, not the edited first frame.
    const int reset = frameList().indexOfSource(paths.at(0));
    const CqvScanFrame* keptFrame = frameList().scanFrameOfEntry(frameList().entryIndicesOfSourceAt(reset).at(0));
    ASSERT_TRUE(keptFrame);
    EXPECT_EQ(keptFrame->getName(), QStringLiteral("Film 1"));
    EXPECT_EQ(keptFrame->getAreaInches().boundingRect(), CqvRectD(0.1, 0.1, 0.4, 0.5));

    const int before = entriesOf(paths.at(1));
    frameList().setCurrentJobName(QStringLiteral("Holiday"));
    EXPECT_TRUE(area.storedPreviews().resetQuorraRAWTagOfFile(QStringLiteral("file:") + paths.at(1)));
    EXPECT_EQ(entriesOf(paths.at(1)), before);
}

// Reset while the file is shown: the preview shows the reset frame, so that the next stored
// state does not write the edited frames back.
TEST_F(PreviewAreaState, aResetOfTheShownSourceReloadsThePreviewWithTheResetFrame)
{
    const QString path = addRawSourceWithOriginal("Film 3.tif");
    const QString location = QStringLiteral("file:") + path;
    const int index = frameList().indexOfSource(path);
    area.slotLoadFromGlobalFrameList();
    ASSERT_GE(area.getScanFrameCount(), 2u);

    EXPECT_TRUE(area.storedPreviews().resetQuorraRAWTagOfFile(location));
    ASSERT_EQ(area.getScanFrameCount(), 1u);
    EXPECT_EQ(area.getScanFrame(0)->getName(), QStringLiteral("Film 3"));
    EXPECT_EQ(area.getScanFrame(0)->getAreaInches().boundingRect(), CqvRectD(0.1, 0.1, 0.4, 0.5));
    EXPECT_EQ(frameList().entryIndicesOfSourceAt(index).size(), 1);
}
