/*
 * Checks one row of the job manager: the entry that turns a process's status texts and progress
 * numbers into a state, a progress bar, a thumbnail and two buttons. The fixture puts one position
 * into the frame list and keeps its entry in mEntry. Status texts and progress act on the same
 * state, so much of the testing concerns which of them wins and which late message is ignored.
 * Painting also records where the buttons are and whether they are active, so the checks on
 * buttons and tool tips need a paint call first.
 */
#include "../Control/qvProcessTestSupport.h"
#include "qvTestBitmaps.h"
#include "Control/qvProcess.h"
#include "Control/qvProcessBase.h"
#include "Dialog/qvGuiHelpers.h"
#include "Jobs/qvJobMgrModel.h"
#include "qvFrameListTestSupport.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>

#include <algorithm>

namespace {
// slotState takes the translated text, not a number, so the tests fetch the text in the language
// now in use instead of spelling it out.
QString status(int index)
{
    return CqvProcessBase::getTranslatedStatus(index);
}

QString screenPath(const QString& name)
{
    // The folder is created on demand, since saving an image does not create missing folders.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    return QStringLiteral(QV_SCREENS_DIR "/") + name;
}
} // namespace

// mEntry belongs to row 0 of the shared list. It is a plain pointer that is valid as long as that
// row exists, and the tests here do not remove the row.
class CqvFrameListEntryTest : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the next lines already fill and read the list.
        CqvFrameListTest::SetUp();
        addPositions(1);
        mEntry = frameList().entryAt(0);
    }
    CqvGlobalFrameListEntry* mEntry = nullptr;
};

TEST_F(CqvFrameListEntryTest, statusTextsDriveTheState)
{
    struct Case { int before; int text; int state; int progress; };
    // Progress 30 before each text shows which texts hide the bar.
    const Case cases[] = {{0, 10, 6, -1}, {0, 2, 2, 0}, {0, 3, 2, 0}, {0, 0, 1, 30}, {1, 1, 4, -1}, {2, 6, 4, -1},
        {5, 6, 5, 30}, {6, 6, 6, 30}, {6, 1, 6, 30}, {2, 8, 3, 30}, {3, 11, 4, 30}, {3, 4, 3, 30}};
    for (const Case& c : cases) {
        // One entry serves the whole table, so each case has to start from a reset.
        mEntry->reset();
        // Bring the entry into the state before, with a visible bar.
        if (c.before == 5) mEntry->setProgress(100);
        if (c.before == 6) mEntry->slotState(status(10));
        if (c.before == 1) mEntry->slotState(status(0));
        // Text and state numbers differ: state 2 is reached by text 2, but state 3 by text 8.
        if (c.before >= 2 && c.before <= 3) mEntry->slotState(status(c.before == 2 ? 2 : 8));
        // A finished entry shows no bar; progress would start it again.
        if (c.before != 5 && c.before != 6) mEntry->setProgress(30);
        const int progressBefore = mEntry->getProgress();
        mEntry->slotState(status(c.text));
        EXPECT_EQ(mEntry->getState(), c.state) << c.before << " " << c.text;
        // An expected 30 means "unchanged" and not the number itself: a complete entry still has
        // 100 here and a finished one -1, so the value from before the text is compared.
        EXPECT_EQ(mEntry->getProgress(), c.progress == 30 ? progressBefore : c.progress) << c.before << " " << c.text;
    }
    mEntry->reset();
    // A text that matches no status leaves the state alone.
    mEntry->slotState(QStringLiteral("Not a status"));
    EXPECT_EQ(mEntry->getState(), EqvJobEntryState_Waiting);
}

TEST_F(CqvFrameListEntryTest, cancelledAfterFinishedKeepsFinished)
{
    mEntry->slotState(status(10));
    mEntry->slotState(status(6));
    EXPECT_EQ(mEntry->getState(), EqvJobEntryState_Finished);
    EXPECT_EQ(mEntry->getProgress(), -1);
    // The process's end of scan comes after its saved status.
    mEntry->setScanningFinished(true);
    EXPECT_EQ(mEntry->getState(), EqvJobEntryState_Finished);
}

TEST_F(CqvFrameListEntryTest, progressAndFilterSteps)
{
    mEntry->slotState(status(8));
    mEntry->setProgress(50);
    EXPECT_EQ(mEntry->getState(), EqvJobEntryState_Processing);
    EXPECT_EQ(mEntry->getProgress(), 50);
    mEntry->slotSetNrOfFiltersToProcess(2);
    // At 50 with two filters, the remaining 50 is shared out as 25 a step: 75, then 100. Reaching
    // 100 makes the entry complete.
    mEntry->stepFilterProgress();
    EXPECT_EQ(mEntry->getProgress(), 75);
    mEntry->stepFilterProgress();
    EXPECT_EQ(mEntry->getProgress(), 100);
    EXPECT_EQ(mEntry->getState(), EqvJobEntryState_Complete);
    // stop keeps a complete entry; its bar goes.
    mEntry->stop();
    EXPECT_EQ(mEntry->getState(), EqvJobEntryState_Complete);
    EXPECT_EQ(mEntry->getProgress(), -1);

    mEntry->reset();
    // With no filters there is nothing to divide by, and a single step goes straight to 100.
    mEntry->slotSetNrOfFiltersToProcess(0);
    mEntry->stepFilterProgress();
    EXPECT_EQ(mEntry->getProgress(), 100);

    mEntry->reset();
    mEntry->setProgress(-1);
    EXPECT_EQ(mEntry->getState(), EqvJobEntryState_Cancelled);
    // Once cancelled, the entry ignores both 50 and 100, so progress that a process still sends
    // cannot bring the row back to life.
    mEntry->setProgress(50);
    EXPECT_EQ(mEntry->getState(), EqvJobEntryState_Cancelled);
    EXPECT_EQ(mEntry->getProgress(), -1);
    mEntry->setProgress(100);
    EXPECT_EQ(mEntry->getProgress(), -1);

    mEntry->reset();
    mEntry->setProgress(20);
    EXPECT_EQ(mEntry->getState(), EqvJobEntryState_Reading);
    // A zero arriving after 20 is ignored, so the bar does not jump back.
    mEntry->setProgress(0);
    EXPECT_EQ(mEntry->getProgress(), 20);
    // Unlike the complete entry above, one that is still reading is cancelled by stop.
    mEntry->stop();
    EXPECT_EQ(mEntry->getState(), EqvJobEntryState_Cancelled);
}

TEST_F(CqvFrameListEntryTest, repaintsReachTheModelOnlyForNotifyingCalls)
{
    QSignalSpy changed(frameList().jobManagerModel(), &QAbstractItemModel::dataChanged);
    // These three setters do not repaint, so a caller that wants the change to show has to see to
    // it.
    mEntry->setFlags(CqvGlobalFrameListEntry::FlagSelected);
    mEntry->reset();
    mEntry->setJobName(QStringLiteral("X"));
    EXPECT_EQ(changed.count(), 0);
    // Setting true on a fresh entry changes nothing and is not signalled; setting false below is.
    mEntry->setSourceFileExists(true);
    EXPECT_EQ(changed.count(), 0);
    mEntry->setSourceFileExists(false);
    mEntry->markAsCopySource();
    // An unknown status text leaves the state as it is but still asks for a repaint, which makes
    // the third signal.
    mEntry->slotState(QStringLiteral("unknown"));
    EXPECT_EQ(changed.count(), 3);
    // The model's index carries the entry itself as its internal pointer.
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().internalPointer(), mEntry);
}

TEST(GlobalFrameListEntry, sizeTextSteps)
{
    struct Case { qint64 bytes; const char* text; };
    // Kilobytes have no decimals, megabytes one and gigabytes two. 1536 bytes are 1.5 kB and round
    // up to 2. 1048575 would round to 1024 kB, so it moves on to "1.0 MB".
    const Case cases[] = {{1536, "2 kB"}, {0, "0 kB"}, {1047551, "1023 kB"}, {1048575, "1.0 MB"}, {1048576 * 3 / 2, "1.5 MB"},
        {qint64(1023) * 1048576, "1023.0 MB"}, {qint64(2048) * 1048576, "2.00 GB"}};
    for (const Case& c : cases)
        EXPECT_EQ(CqvGlobalFrameListEntry::sizeText(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
}

// The job manager's entries give sizes in the units the frame editor shows, in the window's
// language ("15 Ko" in French, as the main window has it).
TEST(GlobalFrameListEntry, sizeTextInTheWindowsLanguage)
{
    translateQApp(37);
    EXPECT_EQ(CqvGlobalFrameListEntry::sizeText(15 * 1024), QStringLiteral("15 Ko"));
    EXPECT_EQ(CqvGlobalFrameListEntry::sizeText(1048576 * 3 / 2), QStringLiteral("1.5 Mo"));
    // The language is switched for the whole application, so the second switch also puts the units
    // back for other tests.
    translateQApp(31);
    EXPECT_EQ(CqvGlobalFrameListEntry::sizeText(15 * 1024), QStringLiteral("15 kB"));
}

TEST_F(CqvFrameListEntryTest, labelTitleGivesTheOutputPath)
{
    // 0x2192 is the right arrow. With "input, arrow, output" the part behind the arrow is the
    // output path; without an arrow the whole text is taken.
    mEntry->slotSetName(QStringLiteral("in.tif %1 /out/scan_1.tif").arg(QChar(0x2192)));
    EXPECT_EQ(mEntry->getOutputFile().filePath(), QStringLiteral("/out/scan_1.tif"));
    mEntry->slotSetName(QStringLiteral("/plain/name.jpg"));
    EXPECT_EQ(mEntry->getOutputFile().filePath(), QStringLiteral("/plain/name.jpg"));
}

TEST_F(CqvFrameListEntryTest, buttonsFollowRunAndLock)
{
    QImage canvas(400, 74, QImage::Format_ARGB32_Premultiplied);
    // The painter is declared after its canvas and so is destroyed first, as Qt requires of a
    // painter that is still active.
    QPainter painter(&canvas);
    struct Case { bool running; bool locked; int state; bool cancelOpen; bool copy; };
    // When nothing runs, button 0 opens the output and needs a finished entry (6). During a run it
    // cancels, so it is active for 0 and 2 but not for a cancelled (4) or complete (5) entry. The
    // copy button needs an idle, unlocked list, and a lock turns both off.
    const Case cases[] = {{false, false, 0, false, true}, {false, false, 6, true, true}, {true, false, 0, true, false},
        {true, false, 4, false, false}, {true, false, 5, false, false}, {true, false, 2, true, false},
        {false, true, 6, false, false}, {true, true, 2, false, false}};
    for (const Case& c : cases) {
        mEntry->reset();
        if (c.state == 6) mEntry->slotState(status(10));
        if (c.state == 4) mEntry->setProgress(-1);
        if (c.state == 5) mEntry->setProgress(100);
        if (c.state == 2) mEntry->setProgress(10);
        // Running and locked reach the entry as arguments of paint, so the button checks below
        // describe the row as last painted.
        mEntry->paint(&painter, 400, 74, c.running, c.locked, false);
        EXPECT_EQ(mEntry->isButtonActive(0), c.cancelOpen) << c.running << c.locked << c.state;
        EXPECT_EQ(mEntry->isButtonActive(1), c.copy) << c.running << c.locked << c.state;
    }
    // The running cancel button is the small one beside the copy button.
    mEntry->reset();
    mEntry->paint(&painter, 400, 74, true, false, false);
    EXPECT_EQ(mEntry->buttonRect(1), QRect(83, 46, 20, 20));
    EXPECT_EQ(mEntry->buttonRect(0), QRect(113, 49, 14, 14));
    EXPECT_EQ(mEntry->toolTipAt(QPoint(113, 49)), QStringLiteral("Cancel"));
    EXPECT_EQ(mEntry->toolTipAt(QPoint(90, 50)), QStringLiteral("Copy and paste settings from one frame to one or more frames"));
    EXPECT_TRUE(mEntry->toolTipAt(QPoint(200, 10)).startsWith(QStringLiteral("Output: ")));
    // Painting without a run moves button 0 and enlarges it from 14 to 20 pixels. A click has to
    // be tested against the latest painting.
    mEntry->paint(&painter, 400, 74, false, false, false);
    EXPECT_EQ(mEntry->buttonRect(0), QRect(111, 46, 20, 20));
    mEntry->slotState(status(10));
    // There is no repaint after the status text: the button's place comes from the last painting,
    // but the tool tip already follows the new state.
    EXPECT_EQ(mEntry->toolTipAt(QPoint(115, 50)), QStringLiteral("Open image file"));
    // The cancel button cancels; a finished entry without output only logs.
    CqvLogCapture log;
    // The entry is finished but was never given an output name, so the press has nothing to open.
    mEntry->handleCancelOpenButtonPressed();
    EXPECT_TRUE(log.text().contains(QStringLiteral("handleCancelOpenButtonPressed error: empty file name!")));
    // The reset takes the entry out of finished, and the same button now cancels instead of
    // opening.
    mEntry->reset();
    QSignalSpy cancelled(mEntry, &CqvGlobalFrameListEntry::signalCancel);
    mEntry->handleCancelOpenButtonPressed();
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(mEntry->getState(), EqvJobEntryState_Cancelled);
}

TEST_F(CqvFrameListEntryTest, thumbnailsAreCentredInTheirSquare)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // The options object is shared by the whole process, so its value is kept here and put back at
    // the end. The checks in between are not fatal ones, so that last line is reached.
    const bool quadratic = options.getJobManagerQuadraticThumbnails();
    options.slotSetJobManagerQuadraticThumbnails(false);
    struct Case { QSize size; QPoint corner; const char* name; };
    // The square is 70 pixels wide and starts at (2, 2). A height of 35 leaves 35 over, half of
    // which is 17 in whole numbers, so the wide image starts at y = 2 + 17 = 19. The tall one is
    // the same in x.
    const Case cases[] = {{QSize(70, 35), QPoint(2, 19), "wide"}, {QSize(35, 70), QPoint(19, 2), "tall"}};
    for (const Case& c : cases) {
        QImage thumbnail(c.size, QImage::Format_ARGB32_Premultiplied);
        thumbnail.fill(QColor(200, 0, 0));
        frameList().sourceAt(0)->thumbnails[0] = thumbnail;
        QImage row(300, 74, QImage::Format_ARGB32_Premultiplied);
        row.fill(Qt::white);
        QPainter painter(&row);
        mEntry->paint(&painter, 300, 74, false, false, false);
        // Painting is ended before the pixels are read.
        painter.end();
        EXPECT_EQ(row.pixelColor(c.corner), QColor(200, 0, 0)) << c.name;
        EXPECT_EQ(row.pixelColor(c.corner + QPoint(c.size.width() - 1, c.size.height() - 1)), QColor(200, 0, 0)) << c.name;
        // This is the pixel just outside the image on its short side, (2, 18) for the wide one,
        // where the square's grey has to show.
        const QPoint before = c.size.width() > c.size.height() ? c.corner - QPoint(0, 1) : c.corner - QPoint(1, 0);
        EXPECT_EQ(row.pixelColor(before), QColor(217, 217, 217)) << c.name;
    }
    options.slotSetJobManagerQuadraticThumbnails(quadratic);
}

TEST_F(CqvFrameListEntryTest, rowsPaintedForAPerson)
{
    // Three rows as the job manager shows them: running with a bar, finished, and a copy source
    // whose file is missing, selected, with a motive badge, drawn while locked.
    QImage thumbnail(70, 47, QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(QColor(90, 140, 190));
    frameList().sourceAt(0)->thumbnails[0] = thumbnail;
    // Key 0 exists already, so this adds two positions and makes three rows in total.
    addPositions(3);
    QImage screen(420, 3 * 74, QImage::Format_ARGB32_Premultiplied);
    screen.fill(QColor(245, 245, 245));
    QPainter painter(&screen);
    CqvGlobalFrameListEntry::initFonts(QFont());
    CqvGlobalFrameListEntry* rows[3] = {frameList().entryAt(0), frameList().entryAt(1), frameList().entryAt(2)};
    rows[0]->slotState(status(8));
    rows[0]->setProgress(60);
    rows[1]->slotState(status(10));
    rows[2]->markAsCopySource();
    rows[2]->setFlags(CqvGlobalFrameListEntry::FlagSelected);
    rows[2]->setSourceFileExists(false);
    rows[2]->setMotiveCode(5);
    const bool locked[3] = {false, false, true};
    for (int i = 0; i < 3; ++i) {
        painter.save();
        // Each row paints from its own origin. Without the save and restore around it the shifts
        // would add up.
        painter.translate(0, i * 74);
        rows[i]->paint(&painter, 420, 74, i == 0, locked[i], false);
        painter.restore();
    }
    painter.end();
    EXPECT_TRUE(screen.save(screenPath(QStringLiteral("JobManagerRows.png"))));
    // The bar's rest and the copy mark's colour, where the entry paints them.
    EXPECT_EQ(screen.pixelColor(410, 74 - 4), QColor(133, 133, 133));
    // Row 2 starts at y = 2 * 74 = 148, so the pixel looked at is at y = 188.
    EXPECT_EQ(screen.pixelColor(3, 2 * 74 + 40), QColor(25, 123, 243));
    EXPECT_EQ(screen.pixelColor(300, 2 * 74 + 40), QColor(255, 206, 158));
}

// While its entry runs, the process's bitmaps become the row's thumbnail; a bitmap of another
// colour mode than the frame's (the file before the frame's conversion) is left out, and a
// released process no longer reaches the row.
TEST_F(CqvFrameListEntryTest, theRunningProcessesBitmapBecomesTheRowsThumbnail)
{
    using Pixel = CqvPixelT<unsigned short, 3, 65535>;
    CqvScanFrame* frame = frameList().scanFrameOfEntry(0);
    ASSERT_NE(frame, nullptr);
    const QString path = NqvProcessTest::writeTiffSource(QStringLiteral("thumb.tif"), 8, 8);
    ASSERT_FALSE(path.isEmpty());
    // The process gets the same frame as the entry, because the colour mode of an incoming bitmap
    // is compared with that frame's.
    CqvProcess process(NqvProcessTest::fileParameters(path, 8, 8), frame, nullptr);
    mEntry->connectToProcess(&process);
    QSignalSpy changed(frameList().jobManagerModel(), &QAbstractItemModel::dataChanged);
    // An empty thumbnail makes a replacement visible: it stays null unless a bitmap is accepted.
    frameList().sourceAt(0)->thumbnails[0] = QImage();

    auto grey = NqvTestBitmaps::makeBitmap<CqvPixelT<unsigned short, 1, 65535>>(40, 20, EqvColorMode_Gray);
    // The signal is emitted by hand and the process is never started. Releasing the bitmap hands
    // its ownership to the shared pointer. The result is read straight afterwards, so the slot has
    // to run within the emit.
    emit process.signalSetBitmap(CqvBitmapBaseSPtr(grey.release()));
    EXPECT_TRUE(frameList().sourceAt(0)->thumbnails[0].isNull()) << "another colour mode is left out";
    EXPECT_EQ(changed.count(), 0);

    auto colour = NqvTestBitmaps::makeBitmap<Pixel>(40, 20, EqvColorMode_RGB);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) NqvTestBitmaps::pixel(*colour, x, y) = NqvTestBitmaps::pixelOf<Pixel>({65535, 0, 0});
    emit process.signalSetBitmap(CqvBitmapBaseSPtr(colour.release()));
    const QImage shown = frameList().sourceAt(0)->thumbnails[0];
    ASSERT_FALSE(shown.isNull());
    EXPECT_LE(std::max(shown.width(), shown.height()), 70);
    const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    // The limits leave room for rounding and colour conversion; what matters is that the pure red
    // bitmap still comes out clearly red.
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.green(), 60);
    // Just the accepted bitmap caused a repaint; the grey one before it added none.
    EXPECT_EQ(changed.count(), 1);

    mEntry->disconnectFromProcess(&process);
    // Emptied again, so that a bitmap still getting through after the disconnect would show.
    frameList().sourceAt(0)->thumbnails[0] = QImage();
    auto later = NqvTestBitmaps::makeBitmap<Pixel>(40, 20, EqvColorMode_RGB);
    emit process.signalSetBitmap(CqvBitmapBaseSPtr(later.release()));
    EXPECT_TRUE(frameList().sourceAt(0)->thumbnails[0].isNull());
}

// In the image-file edition the frames of one file are read together: cancelling a row shows the
// next frame of the same file as reading, but not one that was already cancelled, nor a frame of
// another file. The scanner edition leaves the next row alone.
TEST_F(CqvFrameListEntryTest, cancellingARowShowsTheNextFrameOfItsFileAsReading)
{
    const QString path = NqvProcessTest::writeTiffSource(QStringLiteral("batch.tif"), 8, 8);
    ASSERT_FALSE(path.isEmpty());
    // Using the first entry's job puts the second frame into row 1, directly behind it, where
    // cancelling looks for the next frame.
    addFrameOfJob(0, mEntry->getJobName(), QStringLiteral("second"));
    addPositions(2); // position 1 follows as a source of its own
    ASSERT_EQ(frameList().entryCount(), 3);
    ASSERT_TRUE(frameList().entryAt(1)->hasSameSource(mEntry));
    CqvProcess process(NqvProcessTest::fileParameters(path, 8, 8), mEntry->getScanFrame(), nullptr);
    struct Case { bool imageFiles; int nextState; int expected; };
    // A queued neighbour changes to reading in the image-file mode alone, and a cancelled one
    // stays cancelled there, so a row the user has stopped is not shown as active again.
    const Case cases[] = {{true, EqvJobEntryState_Queued, EqvJobEntryState_Reading},
        {true, EqvJobEntryState_Cancelled, EqvJobEntryState_Cancelled},
        {false, EqvJobEntryState_Queued, EqvJobEntryState_Queued}};
    for (const Case& c : cases) {
        NqvSystem::setImageFileMode(c.imageFiles);
        CqvGlobalFrameListEntry* next = frameList().entryAt(1);
        next->reset();
        if (c.nextState == EqvJobEntryState_Queued) next->slotState(status(0));
        if (c.nextState == EqvJobEntryState_Cancelled) next->setProgress(-1);
        mEntry->connectToProcess(&process);
        mEntry->handleCancelOpenButtonPressed();
        EXPECT_EQ(mEntry->getState(), EqvJobEntryState_Cancelled);
        EXPECT_EQ(next->getState(), c.expected) << c.imageFiles << " " << c.nextState;
    }
    // The last row of a file reaches no row of another file.
    NqvSystem::setImageFileMode(true);
    // Row 1 is the last frame of source 0 and row 2 belongs to source 1. The neighbour is
    // therefore next in order but of another source, and has to stay waiting.
    CqvGlobalFrameListEntry* last = frameList().entryAt(1);
    CqvGlobalFrameListEntry* other = frameList().entryAt(2);
    ASSERT_FALSE(other->hasSameSource(last));
    other->reset();
    last->connectToProcess(&process);
    last->handleCancelOpenButtonPressed();
    EXPECT_EQ(other->getState(), EqvJobEntryState_Waiting);
}
