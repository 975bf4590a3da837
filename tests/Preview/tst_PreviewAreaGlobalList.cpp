// The preview area with the global frame list and the light table: the current source's frames
// loaded in order, settings for a source of one frame, a file renamed in the light table (frame
// names, the state in the file's tag and in the preference file) and the raw-tag reset.
#include "Base/qvXmlElement.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaGlobalList.h"
#include "Preview/Area/qvPreviewAreaHistory.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Jobs/qvXmlPreviewArea.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileTIF.h"
#include "Scan/qvHistoryFilterNames.h"
#include "Scan/qvHistoryGraphicsView.h"
#include "Scan/qvHistoryItem.h"
#include "Scan/qvHistoryModel.h"
#include "Scan/qvLightTableLink.h"
#include "Scan/qvUndoCommand_FilterParam.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameUndo.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "qvTestBitmaps.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

namespace {
// One shared instance: the tests write tags through it before the area's code runs and read them
// back through it afterwards.
CqvImageFileList& files()
{
    return CqvSingleton<CqvImageFileList>::instance();
}

// Names come in index order, so a comparison with a literal list checks the order of the frames as
// well as their names.
QStringList frameNames(const CqvPreviewArea& area)
{
    QStringList names;
    for (size_t i = 0; i < area.getScanFrameCount(); ++i) names << area.getScanFrame(int(i))->getName();
    return names;
}

// The texts of every element of that name in a state, as the reader sees them.
QStringList textsOf(const QString& state, const char* elementName)
{
    QStringList names;
    CqvXmlPreviewArea document;
    // A text that can't be parsed gives the same empty list as a state without such an element.
    // Callers that need to tell the two apart compare with a list that isn't empty.
    if (!document.parseText(state, QStringLiteral("test"))) return names;
    // A std::function, because the lambda has to call itself by name. An element is visited before
    // its children and siblings in their order, so the result is in document order and first() is
    // the topmost match.
    const std::function<void(const CqvXmlElement*)> walk = [&](const CqvXmlElement* element) {
        if (element->getName().toQString() == QLatin1String(elementName))
            names << element->getTextValue().toQString();
        for (const CqvXmlElement* child : element->getChildren()) walk(child);
    };
    walk(&document.getRoot());
    return names;
}

// Two states are one document when their elements, texts and order agree: the header's comment
// with the second it was written in is not part of it.
std::string documentDifference(const QString& first, const QString& second)
{
    CqvXmlPreviewArea a;
    CqvXmlPreviewArea b;
    // Any text other than the empty one counts as a difference, so a state that fails to parse
    // can't pass for an equal one.
    if (!a.parseText(first, QStringLiteral("first")) || !b.parseText(second, QStringLiteral("second")))
        return "not a state";
    std::string difference;
    const std::function<void(const CqvXmlElement&, const CqvXmlElement&, const QString&)> compare =
        [&](const CqvXmlElement& x, const CqvXmlElement& y, const QString& where) {
            // The path grows by one name per level, as in "/Root/Child", and tells in a failure
            // message where the two documents part.
            const QString here = where + QLatin1Char('/') + x.getName().toQString();
            // The recursion has no other way to stop early: once a difference is noted, the
            // remaining calls return here and the first one in document order is kept.
            if (!difference.empty()) return;
            // The child counts are compared here along with name and text, which makes the shared
            // index in the loop below valid for both elements.
            if (x.getName().toQString() != y.getName().toQString() || x.hasText() != y.hasText() ||
                x.getTextValue().toQString() != y.getTextValue().toQString() ||
                x.getChildren().size() != y.getChildren().size()) {
                difference = (here + QStringLiteral(": \"") + x.getTextValue().toQString() + QStringLiteral("\" ~ ") +
                    y.getName().toQString() + QStringLiteral(" \"") + y.getTextValue().toQString() + QLatin1Char('"'))
                                 .toStdString();
                return;
            }
            for (int i = 0; i < x.getChildren().size(); ++i) compare(*x.getChildren().at(i), *y.getChildren().at(i), here);
        };
    compare(a.getRoot(), b.getRoot(), QString());
    return difference;
}

// The file references of a state's frames.
QStringList inputFileNames(const QString& state)
{
    return textsOf(state, "InputFilename");
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // An empty array succeeds too: write returns 0, which equals the size, and an empty file is
    // left behind. The QFile closes, and so flushes, when it goes out of scope.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives each test a temporary folder and a preview area of 10 x 8 inches shown in a 100 x 80
// bitmap, next to the global frame list of the base fixture.
class PreviewAreaGlobalList : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // The visible part is set to the whole area, so the bitmap covers all of it at 10 pixels
        // per inch in both directions. An update of the full preview is then the block 0, 0, 100,
        // 80.
        area.zoom().setAreaInches(CqvRectD(0, 0, 10, 8));
        area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 10, 8));
        area.setInBitmapSize(CqvSizeT<int>(100, 80));
    }
    // A frame of the area over a strip of the preview, in front.
    CqvScanFrame* addFrame(const QString& name, double left)
    {
        // The rectangle is two inches wide and runs from 1 to 3 inches vertically, unrotated. The
        // frame may end up with another name than the one asked for: a second "scan_01" becomes
        // "scan_01 (2)" in the area.
        CqvScanFrame* frame =
            area.createScanFrameFromSettingsFile(300.0, CqvRotatedRectD(left, 1, left + 2, 3, 0), name, false);
        area.addScanFrame(frame, true);
        return frame;
    }
    // The preview-area state of one frame that names `imagePath` as its source.
    QString stateNaming(const QString& imagePath)
    {
        // This frame isn't added to the area, so making a state leaves the area's frame names as
        // they were. It is freed once its XML text has been built.
        std::unique_ptr<CqvScanFrame> frame(
            area.createScanFrameFromSettingsFile(300.0, CqvRotatedRectD(1, 1, 3, 3, 0), QStringLiteral("scan_01"), false));
        // The reference is stored with the "file:" prefix, so checks on a state's file names must
        // include it.
        frame->setInputFileName(QStringLiteral("file:") + imagePath);
        return area.storedPreviews().createPreviewAreaXml({frame.get()}, false, true);
    }
    QString savedTiff(const char* name)
    {
        auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(40, 30, EqvColorMode_RGB);
        bitmap->setResolution(qMakePair(100.0, 100.0));
        const QString path = folder.filePath(QLatin1String(name));
        // EXPECT rather than ASSERT, since the fatal form returns without a value and can't be
        // used in a function that returns one. The path goes back without the "file:" prefix;
        // callers add it where a file reference is needed.
        EXPECT_TRUE(CqvImageFileTIF().saveBitmap(QStringLiteral("file:") + path, *bitmap));
        return path;
    }

    // Declared before the area, so the folder is removed after the area has been destroyed.
    QTemporaryDir folder;
    CqvPreviewArea area;
};
} // namespace

TEST_F(PreviewAreaGlobalList, theCurrentSourcesFramesComeInTheirOrderWithUniqueNamesAndTheBulkFlagAsBefore)
{
    CqvGlobalFrameList& list = frameList();
    list.addScanPositionSource(0, namedFrame(QStringLiteral("scan")), nullptr, 0, false);
    list.addScanFrame(namedFrame(QStringLiteral("scan")), QImage(), 0, true);
    list.addScanFrame(namedFrame(QStringLiteral("other")), QImage(), 0, true);
    list.setCurrentSource(0, true);
    ASSERT_EQ(list.currentSourceFrames().size(), 3);
    // Adding a frame to the area also appends an entry to the global list, here at index 3. That
    // entry is removed again to leave the source's three, while "before" must not show up among
    // the names after loading.
    addFrame(QStringLiteral("before"), 6.0);
    ASSERT_EQ(list.entryCount(), 4);
    list.removeEntry(3, true);
    ASSERT_EQ(list.entryCount(), 3);

    // The load has to leave the flag as it found it, for either value. The second pass starts with
    // the three frames of the first in the area, so it also shows that loading replaces frames
    // instead of adding to them.
    for (const bool bulk : {false, true}) {
        list.setSourceSwitchInProgress(bulk);
        area.slotLoadFromGlobalFrameList();
        EXPECT_EQ(list.sourceSwitchInProgress(), bulk);
        // The source holds two frames called "scan"; the second gets the number on its way into
        // the area and "other" stays as it is.
        EXPECT_EQ(frameNames(area), (QStringList {"scan", "scan (2)", "other"})) << bulk;
        // The area's frames are copies; the list neither lost nor gained an entry.
        EXPECT_EQ(list.entryCount(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(area.getScanFrame(i), list.currentSourceFrames().at(i));
            EXPECT_EQ(area.getScanFrame(i)->getPreviewArea(), &area);
        }
        // The last frame loaded, index 2 of 0 to 2, is the one in front.
        EXPECT_EQ(area.getFrontFrameIndex(), 2u);
        EXPECT_TRUE(area.getBackFrame());
        // One request over the whole preview replaces what was pending.
        const QList<SqvUpdateRequest> requests = area.collect().getUpdateRequests();
        // Fatal, because first() below must not be called on an empty list.
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests.first().block, CqvRect(0, 0, 100, 80));
    }
    list.setSourceSwitchInProgress(false);
}

TEST_F(PreviewAreaGlobalList, settingsGoToTheEntryOfASourceWithOneFrameOnly)
{
    CqvGlobalFrameList& list = frameList();
    addPositions(2);
    // Source 1 now has two frames and source 0 still one, which is the difference the calls below
    // depend on.
    list.addScanFrame(namedFrame(QStringLiteral("P1b")), QImage(), 1, true);
    list.setCurrentSource(0, true);
    area.slotLoadFromGlobalFrameList();
    ASSERT_EQ(area.getScanFrameCount(), 1u);
    // The test keeps ownership of the settings frame and passes the plain pointer to three calls,
    // so it has to outlive them all.
    std::unique_ptr<CqvScanFrame> settings(namedFrame(QStringLiteral("settings")));
    settings->setOutResDPI(1200.0, false);

    // With two frames the source is left alone: both of its entries keep 300.
    area.globalList().applyFrameSettingsToSource(1, settings.get());
    for (const int row : list.entryIndicesOfSourceAt(1)) EXPECT_DOUBLE_EQ(list.scanFrameOfEntry(row)->getOutResDPI(), 300.0);
    // An index beyond the two sources set up here; the call has just to return without effect on
    // the checks that follow.
    area.globalList().applyFrameSettingsToSource(5, settings.get());

    area.globalList().applyFrameSettingsToSource(0, settings.get());
    EXPECT_DOUBLE_EQ(list.scanFrameOfEntry(list.entryIndicesOfSourceAt(0).first())->getOutResDPI(), 1200.0);
    // The current source's frame in the preview follows.
    EXPECT_DOUBLE_EQ(area.getScanFrame(0)->getOutResDPI(), 1200.0);
    // The resolution is taken over but the name is not: the settings frame is called "settings"
    // and the preview's frame is still "P0".
    EXPECT_EQ(area.getScanFrame(0)->getName(), QStringLiteral("P0"));
}

TEST_F(PreviewAreaGlobalList, aRenamedCurrentFileRenamesTheFramesAndTheStateInItsTag)
{
    NqvSystem::setImageFileMode(true);
    const QString oldPath = savedTiff("scan_01.tif");
    const QString newPath = folder.filePath(QStringLiteral("holiday.tif"));
    const QString state = stateNaming(oldPath);
    // The tag is written before the file is renamed, so it travels with the file and still names
    // the old path when the area hears of the rename.
    ASSERT_TRUE(files().saveSingleXmpTag(QStringLiteral("file:") + oldPath, "Xmp.Velmora.ScanFrames", state));
    // Two frames bear the file's base name, one of them numbered, and the third is unrelated to
    // it.
    addFrame(QStringLiteral("scan_01"), 0.5);
    addFrame(QStringLiteral("scan_01"), 3.5);
    addFrame(QStringLiteral("other"), 6.5);
    ASSERT_EQ(frameNames(area), (QStringList {"scan_01", "scan_01 (2)", "other"}));
    // The light table has renamed the file when it reports it.
    ASSERT_TRUE(QFile::rename(oldPath, newPath));
    // Neither preference file is created in this test; the check further down makes sure that the
    // rename doesn't create one.
    const QString oldPrefs = folder.filePath(QStringLiteral("PrefsOld.xml"));
    const QString newPrefs = folder.filePath(QStringLiteral("PrefsNew.xml"));

    area.globalList().fileRenamedInZRX(oldPath, newPath, oldPrefs, newPrefs, true, true);
    // The base name is exchanged and the number kept: "scan_01 (2)" becomes "holiday (2)". A name
    // that doesn't come from the file stays.
    EXPECT_EQ(frameNames(area), (QStringList {"holiday", "holiday (2)", "other"}));
    EXPECT_EQ(area.getSourceName(), QStringLiteral("holiday"));
    // The source directory holds the full path of the file, with the prefix, not just its folder.
    EXPECT_EQ(area.getSourceDirectory(), QStringLiteral("file:") + newPath);
    QString tag;
    ASSERT_TRUE(files().loadSingleXMPTag(QStringLiteral("file:") + newPath, QStringLiteral("Xmp.Velmora.ScanFrames"), tag));
    // Checked first to show that the state really named the old path, so that the new path in the
    // tag is a change made by the rename.
    ASSERT_EQ(inputFileNames(state), QStringList {QStringLiteral("file:") + oldPath});
    EXPECT_EQ(inputFileNames(tag), QStringList {QStringLiteral("file:") + newPath});
    // The same state apart from the path.
    EXPECT_EQ(documentDifference(CqvPreviewAreaGlobalList::renameFileInPreviewXml(tag, newPath, oldPath), state), "");
    EXPECT_FALSE(QFile::exists(oldPrefs) || QFile::exists(newPrefs));

    // Another source's rename leaves the preview's names and source alone.
    area.globalList().fileRenamedInZRX(QStringLiteral("/x/holiday.tif"), QStringLiteral("/x/y.tif"), oldPrefs, newPrefs, true, false);
    // The other source's old file is also called "holiday", like the frames here, so a match on
    // the base name alone would have turned them into "y".
    EXPECT_EQ(frameNames(area), (QStringList {"holiday", "holiday (2)", "other"}));
    EXPECT_EQ(area.getSourceName(), QStringLiteral("holiday"));
}

TEST_F(PreviewAreaGlobalList, thePreferenceFileNamesTheNewFileAndMovesWithoutReplacingAnother)
{
    // These paths occur just as text inside the state and need not exist; the preference files
    // themselves are in the temporary folder.
    const QString oldPath = QStringLiteral("/pictures/scan_01.tif");
    const QString newPath = QStringLiteral("/pictures/holiday.tif");
    const QString state = stateNaming(oldPath);
    const QString oldPrefs = folder.filePath(QStringLiteral("Prefs_scan_01.xml"));
    const QString newPrefs = folder.filePath(QStringLiteral("Prefs_holiday.xml"));
    const QString failure = QStringLiteral("CqvPreviewArea::updatePrefsInformationAfterFileRenamingInZRX error: could "
                                           "not rename old file ")
        + oldPrefs + QStringLiteral(" to new file ") + newPrefs;
    // `moved` holds for the one case where the old file has a state in it and nothing stands at
    // the new name.
    struct Case
    {
        const char* what;
        bool oldExists;
        QByteArray oldText;
        bool targetExists;
        bool moved;
    };
    const Case cases[] = {{"missing", false, {}, false, false}, {"empty", true, {}, false, false},
        {"a state", true, state.toUtf8(), false, true}, {"an existing target", true, state.toUtf8(), true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without either file. The "a state" case leaves a file at the new name,
        // which would otherwise be in the way of later ones.
        QFile::remove(oldPrefs);
        QFile::remove(newPrefs);
        if (c.oldExists) ASSERT_TRUE(writeFile(oldPrefs, c.oldText));
        if (c.targetExists) ASSERT_TRUE(writeFile(newPrefs, "keep me"));
        // Created anew for each case, so the count below covers the lines of one call.
        CqvLogCapture log;
        CqvPreviewAreaGlobalList::updatePrefsInformationAfterFileRenamingInZRX(oldPath, newPath, oldPrefs, newPrefs);
        const bool logged = log.lines().filter(failure).size() == 1;
        EXPECT_EQ(logged, c.targetExists) << log.lines().join(QLatin1Char('\n')).toStdString();
        // Without an old file, or with an empty one, nothing is created, moved or logged, and an
        // empty file stays where it was.
        if (!c.oldExists || c.oldText.isEmpty()) {
            EXPECT_EQ(QFile::exists(oldPrefs), c.oldExists);
            EXPECT_FALSE(QFile::exists(newPrefs));
            if (c.oldExists) EXPECT_TRUE(NqvTestEnv::readFile(oldPrefs).isEmpty());
            EXPECT_TRUE(log.lines().filter(QStringLiteral("updatePrefsInformation")).isEmpty());
            continue;
        }
        // The text is rewritten whether or not the move succeeds. With a target in the way the old
        // file keeps its name but already refers to the new image, and the target keeps its
        // content.
        const QString stored = QString::fromUtf8(NqvTestEnv::readFile(c.moved ? newPrefs : oldPrefs));
        EXPECT_EQ(QFile::exists(oldPrefs), !c.moved);
        EXPECT_EQ(inputFileNames(stored), QStringList {QStringLiteral("file:") + newPath});
        if (c.targetExists) EXPECT_EQ(NqvTestEnv::readFile(newPrefs), QByteArray("keep me"));
    }
    // A text that is no preview-area state is not a state to rewrite.
    EXPECT_TRUE(CqvPreviewAreaGlobalList::renameFileInPreviewXml(QStringLiteral("<Other/>"), oldPath, newPath).isEmpty());
    EXPECT_TRUE(CqvPreviewAreaGlobalList::renameFileInPreviewXml(QString(), oldPath, newPath).isEmpty());
}

TEST_F(PreviewAreaGlobalList, theLightTablesImagesGetTheirRawTagsResetAndItsClosingIsAnnounced)
{
    NqvSystem::setImageFileMode(true);
    const QString withOriginal = savedTiff("Film 3.tif");
    const QString plain = savedTiff("plain.tif");
    // Of the two images, this one alone gets an original frame stored; the reset is expected to
    // work from that tag.
    ASSERT_TRUE(files().saveSingleXmpTag(
        QStringLiteral("file:") + withOriginal, "Xmp.Velmora.OriginalScanFrame", stateNaming(withOriginal)));
    const QByteArray plainBefore = NqvTestEnv::readFile(plain);

    CqvLogCapture log;
    // No light table is registered yet: the call logs one line and writes no tag.
    area.globalList().slotResetQuorraRAWTag();
    EXPECT_EQ(log.lines().filter(QStringLiteral("no light table lists its images")).size(), 1);
    QString tag;
    // The result isn't checked, since the tag is expected to be absent; the empty text tells
    // enough.
    files().loadSingleXMPTag(QStringLiteral("file:") + withOriginal, QStringLiteral("Xmp.Velmora.ScanFrames"), tag);
    EXPECT_TRUE(tag.isEmpty());

    struct SqvListingLightTable : CqvLightTableLink
    {
        QStringList selectedRawFilePaths() const override
        {
            ++listed;
            return paths;
        }
        QStringList paths;
        // Mutable, because the overridden method is const and still has to count its calls.
        mutable int listed = 0;
    } lightTable;
    // The empty path at the end checks that such an entry doesn't disturb the handling of the
    // others.
    lightTable.paths = QStringList {withOriginal, plain, QString()};
    // The link is a pointer to a local object, so it is cleared right after the call and before
    // that object goes out of scope.
    CqvLightTableLink::registerLink(&lightTable);
    area.globalList().slotResetQuorraRAWTag();
    CqvLightTableLink::registerLink(nullptr);
    EXPECT_EQ(lightTable.listed, 1);
    ASSERT_TRUE(files().loadSingleXMPTag(QStringLiteral("file:") + withOriginal, QStringLiteral("Xmp.Velmora.ScanFrames"), tag));
    ASSERT_FALSE(textsOf(tag, "Name").isEmpty());
    // The stored original was named "scan_01" by stateNaming, so this name comes from the file:
    // "Film 3.tif" without its extension.
    EXPECT_EQ(textsOf(tag, "Name").first(), QStringLiteral("Film 3"));
    // An image without an original frame is left byte for byte as it was.
    EXPECT_EQ(NqvTestEnv::readFile(plain), plainBefore);

    QSignalSpy closed(&area, &CqvPreviewArea::signalZRXClosed);
    area.globalList().zrxClosed();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(PreviewAreaGlobalList, theHistorySelectsTheLastEntryOfATypeAndGivesTheCurrentEntryItsImage)
{
    CqvScanFrame* frame = addFrame(QStringLiteral("scan"), 1);
    CqvHistoryModel* model = area.history().getHistoryModel();
    ASSERT_NE(model, nullptr);
    // The area's history is changed through its own methods and the selection is read from this
    // view, which shares the model with it.
    CqvHistoryGraphicsView view;
    view.setModel(model);
    // Rows: 0 Original, 1 Gradation, 2 USM, 3 Gradation.
    for (int filterName : {kHistoryGradation, kHistoryUSM, kHistoryGradation})
        frame->undo().pushUndoCommand(new CqvUndoCommand_FilterParam(
            frame, QIcon(), filterName, QStringLiteral("control"), CqvParameterSet(), CqvParameterSet()));
    // The start entry and three commands make four rows, and the newest, row 3, is the current
    // one.
    ASSERT_EQ(model->rowCount(), 4);
    ASSERT_EQ(view.currentRow(), 3);

    struct Case
    {
        int filterName;
        int currentRow;
    };
    // A type the history lacks, and the start entry's "none", keep the selection.
    const Case cases[] = {{kHistoryUSM, 2}, {kHistoryTonaquist, 2}, {kHistoryGradation, 3}, {kHistoryNone, 3},
        {kHistoryUSM, 2}};
    // The cases depend on their order, as each starts from the row the one before left. Gradation
    // occurs in rows 1 and 3 and goes to 3, the last. The closing USM case leaves row 2 current
    // for the image checks below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filterName);
        area.history().selectHistoryEntryOfType(c.filterName);
        EXPECT_EQ(view.currentRow(), c.currentRow);
    }

    // The image goes to the current entry (row 2) only.
    QImage red(30, 20, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // Kept to show that the neighbouring row's picture doesn't change along with the current one.
    const QImage before = model->item(3)->thumbnail();
    area.history().setHistoryImage(red);
    EXPECT_EQ(model->item(2)->thumbnail(), red);
    EXPECT_EQ(model->item(3)->thumbnail(), before);
    // From a bitmap: its picture; without one nothing changes.
    area.history().setHistoryImageFrom(nullptr);
    EXPECT_EQ(model->item(2)->thumbnail(), red);
    // A size other than the red image's 30 x 20, so that 12 x 9 in the check proves the picture
    // was replaced.
    auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(12, 9, EqvColorMode_RGB);
    area.history().setHistoryImageFrom(bitmap.get());
    EXPECT_EQ(model->item(2)->thumbnail().size(), QSize(12, 9));
    EXPECT_EQ(model->item(3)->thumbnail(), before);
}
