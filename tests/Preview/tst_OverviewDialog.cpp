// The overview dialog of the preview manager on the scripted scanner: thumbnail sizes and grid
// columns, the dialog's size, thumbnails arriving from the overview thread, the magazine
// selections, the current image, the transfer to the job list with its prescan queue, the
// bounds of a broken scanner record and the exit wait.
#include "../Control/qvProcessTestSupport.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "../Jobs/qvFrameListTestSupport.h"

#include "../Dialog/qvMessageBoxCloser.h"
#include "../Widgets/qvWidgetTestSupport.h"
#include "Jobs/qvSourceInfo.h"
#include "Preview/Tools/qvOverviewSettingsDialog.h"
#include "Preview/Tools/qvOverviewThread.h"
#include "Window/qvPreviewManager.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUI_actions.h"
#include "qvScriptedScanner.h"
#include "qvTestLog.h"

#include "qvTestEnv.h"
#include <QtCore/QDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpinBox>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <set>

using namespace NqvProcessTest;

namespace {
// The options are one object for the whole program, so a value set by one test is still there for
// the next. SetUp and makeManager therefore set the values the tests depend on, and TearDown
// switches the prescans of all images off again.
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Scans its slides one call at a time; shows the settings and stop buttons.
constexpr int kMagazine = 0x2D0FA0;
// A scanner without a model rule: one call fills the whole overview.
constexpr int kPlainScanner = 0x300001;

// The range is inclusive and starts at 1, so `lastThumbnail` is also the number of thumbnails: 12
// gives 1..12. A record built with SqvScannerCaps() alone, without these fields, serves the tests
// as the scanner that has no overview.
SqvScannerCaps overviewRecord(int lastThumbnail, double aspect = 1.5, int multiImageType = 0)
{
    SqvScannerCaps caps;
    caps.noOverview = false;
    caps.firstThumbnail = 1;
    caps.lastThumbnail = lastThumbnail;
    caps.thumbnailAspect = aspect;
    caps.multiImageType = multiImageType;
    return caps;
}

// A slide of its own colour with its number written on it.
QImage numberedSlide(int number, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    // The hue moves 29 degrees per slide. Slides 1 to 12 get 29 to 348 without wrapping round, so
    // no two of them share a colour and a picture in the wrong button shows up in a single pixel.
    image.fill(QColor::fromHsv((number * 29) % 360, 150, 220));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPixelSize(size.height() / 2);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(number));
    return image;
}

// Numbers are those of the button names and start at 1. The result is null when the grid has no
// such button, which the tests use to find the end of the grid: with 12 thumbnails, number 13 must
// be null.
QPushButton* thumbnailButton(const QDialog& dialog, int number)
{
    return dialog.findChild<QPushButton*>(QStringLiteral("ImageIndexOvv_%1").arg(number));
}

// The name is the widget's object name. findChild gives null for an unknown name and the callers
// use the result unchecked, so renaming a button in the dialog means renaming it here too.
QPushButton* button(const QDialog& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

// Items are counted from 0 and images from 1, so item 2 is reported as image 3. The set is sorted,
// which lets the tests compare it with a literal whatever the order of the selection text was.
std::set<int> selectedNumbers(const CqvPreviewManager& manager)
{
    std::set<int> numbers;
    for (size_t i = 0; i < manager.thumbnailItems().size(); ++i)
        if (manager.thumbnailItems()[i].selected) numbers.insert(int(i) + 1);
    return numbers;
}

// Fixture for a manager on a scripted scanner. A test first calls makeManager, then whileOpen to
// work inside the open dialog, and in there fetchThumbnails if it needs pictures. Both helpers use
// the manager and factory stored by makeManager, so they cannot run before it.
class OverviewDialog : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        setUpProcessTests();
        // These are set after the base fixture and the process tests have been set up. Image 1 is
        // the current one at the start of a test, and neither the thumbnails nor the prescans of
        // all images start unless a test switches them on.
        options().setScanMode(1);
        options().setLauncherKind(EqvLauncherNone);
        options().setCurrentImageIndex(1);
        options().setAutoStartOverviewPrescan(false);
        options().setPrescanAllAdf(false);
    }
    void TearDown() override
    {
        // The manager goes before the base fixture is torn down, so its destructor still runs with
        // everything that fixture has set up.
        mManager.reset();
        options().setPrescanAllAdf(false);
        CqvFrameListTest::TearDown();
    }

    // The caps replace any sequence the caller put into the script; the script is a copy, so the
    // caller's own stays unchanged. The reference returned lives until the next makeManager or
    // mManager.reset(). Options that a test wants different are set after this call, since
    // building the manager reads the stored settings and the overview start is switched off again
    // below.
    CqvPreviewManager& makeManager(int scannerId, const SqvScannerCaps& caps, SqvScannerScript script = {})
    {
        script.capsSequence = {caps};
        // Assigning a new manager directly would build it while the old one still exists. The
        // reset ends the old manager, with its thread and dialog, before the scanner behind it is
        // exchanged.
        mManager.reset();
        mFactory = &useScriptedScanner(scannerId, scannerHead(), script);
        mManager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
        mManager->showMainUserInterface(nullptr);
        // The manager has read the stored settings: the tests start the thumbnails themselves.
        options().setAutoStartOverviewPrescan(false);
        return *mManager;
    }
    // Opens the dialog; `inside` runs while it is shown, then it is closed without a prescan.
    void whileOpen(const std::function<void(QDialog&)>& inside)
    {
        bool ran = false;
        // slotOverview returns only after the dialog has closed, so nothing placed after it could
        // work with the open dialog. The timer is queued beforehand and fires in the event loop
        // that the dialog runs.
        QTimer::singleShot(0, [&] {
            QDialog* dialog = mManager->getOverviewDialog();
            if (!dialog) return;
            inside(*dialog);
            // A failed ASSERT inside `inside` leaves just that function, so control still gets
            // here and the dialog is still closed below.
            ran = true;
            // The dialog is asked for again because `inside` may already have ended it, by OK or
            // by a transfer. Where it is still there, the reject is what lets slotOverview return.
            if (mManager->getOverviewDialog()) mManager->getOverviewDialog()->reject();
        });
        mManager->slotOverview();
        EXPECT_TRUE(ran) << "the dialog did not open";
    }
    // Starts the thumbnails from the dialog and waits until the thread is gone.
    void fetchThumbnails(QDialog& dialog)
    {
        QTest::mouseClick(button(dialog, "getThumbnails_PBN"), Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return mManager->getOverviewThread() == nullptr; }, NqvTestEnv::kPatienceMs));
        // The thread being gone does not mean that everything it queued has been handled. This
        // delivers what is left, such as the last icons and the enabling of the buttons, before
        // the caller looks at them.
        QCoreApplication::processEvents();
    }

    std::unique_ptr<CqvPreviewManager> mManager;
    // Not owned here. It belongs to the latest makeManager call and is still read after
    // mManager.reset(), when the exit test counts the scanners made and deleted.
    CqvScriptedHookFactory* mFactory = nullptr;
};
} // namespace

// ---- sizes and columns ----

TEST(OverviewRules, thumbnailSizeAndColumnsFollowTheAspectAndTheHolderType)
{
    // The shorter side is 96 and the other follows the aspect: 1.5 gives 96 x 1.5 = 144 wide, 0.5
    // gives 96 / 0.5 = 192 high. Type 3 swaps the sides, so 144 x 96 becomes 96 x 144. Thumbnails
    // wider than high go in 6 columns, the others in 8, but type 3 has 6 columns either way.
    const struct
    {
        double aspect;
        int type;
        QSize size;
        int columns;
    } cases[]
        = {{1.5, 0, {144, 96}, 6}, {0.5, 0, {96, 192}, 8}, {1.5, 3, {96, 144}, 6}, {0.5, 3, {192, 96}, 6},
            // Square counts as high; 96 x 1.0052 = 96.5 rounds away from zero.
            {1.0, 0, {96, 96}, 8}, {1.0052083333333333, 0, {97, 96}, 6},
            // A record with no usable aspect gets square thumbnails, a huge one no wider than the
            // dialog may be.
            {0.0, 0, {96, 96}, 8}, {std::nan(""), 0, {96, 96}, 8}, {1e12, 0, {4096, 96}, 6},
            {1e-12, 0, {96, 4096}, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aspect);
        // The column count comes back through this argument. It starts at 0, which no case
        // expects, so a call that leaves it untouched fails.
        int columns = 0;
        EXPECT_EQ(CqvPreviewManager::overviewThumbnailSize(c.aspect, c.type, columns), c.size);
        EXPECT_EQ(columns, c.columns);
    }
}

TEST(OverviewRules, aBrokenRecordGivesABoundedNumberOfThumbnails)
{
    // Both ends count: 1..12 is 12 and 0..0 is 1. INT_MIN..INT_MAX covers 2^32 numbers, more than
    // an int holds, and must still end at the limit of 9999. A range whose end lies before its
    // start gives 0.
    const struct
    {
        int first;
        int last;
        int count;
        // Exactly 9999 thumbnails pass without a word and 10000 are cut to 9999 with a log line. A
        // reversed range is logged too, even 1..0, where last - first + 1 would be 0 anyway.
        bool logged;
    } cases[] = {{1, 12, 12, false}, {0, 0, 1, false}, {1, 9999, 9999, false}, {1, 10000, 9999, true},
        {INT_MIN, INT_MAX, 9999, true}, {1, 0, 0, true}, {5, 2, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1..%2").arg(c.first).arg(c.last).toStdString());
        // A new capture for each case, so that a line logged by an earlier one does not count for
        // this one.
        CqvLogCapture log;
        EXPECT_EQ(CqvPreviewManager::overviewThumbnailCount(c.first, c.last), c.count);
        EXPECT_EQ(!log.lines().isEmpty(), c.logged) << log.lines().join('\n').toStdString();
    }
}

TEST_F(OverviewDialog, theGridHasTheThumbnailsOfTheRecordInItsSizeAndColumns)
{
    const struct
    {
        double aspect;
        int type;
        QSize size;
        int columns;
    } cases[] = {{1.5, 0, {144, 96}, 6}, {0.5, 0, {96, 192}, 8}, {1.5, 3, {96, 144}, 6}};
    for (const auto& c : cases) {
        // Two cases share the aspect 1.5, so the type goes into the number: the three cases are
        // traced as 15, 5 and 18.
        SCOPED_TRACE(c.aspect * 10 + c.type);
        makeManager(kPlainScanner, overviewRecord(12, c.aspect, c.type));
        whileOpen([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Overview"));
            EXPECT_EQ(dialog.objectName(), QStringLiteral("overviewDialog"));
            for (int n = 1; n <= 12; ++n) {
                QPushButton* thumb = thumbnailButton(dialog, n);
                ASSERT_NE(thumb, nullptr) << n;
                EXPECT_EQ(thumb->size(), c.size);
                EXPECT_TRUE(thumb->isChecked()) << "every image starts selected";
            }
            EXPECT_EQ(thumbnailButton(dialog, 13), nullptr);
            // Thumbnail columns + 1 opens the second row.
            QGridLayout* grid = mManager->getThumbnailGrid();
            ASSERT_NE(grid, nullptr);
            // A grid cell holds a layout of its own with the button as its first item. In 6
            // columns the second row starts with image 7, in 8 columns with image 9.
            QLayoutItem* cell = grid->itemAtPosition(1, 0);
            ASSERT_TRUE(cell && cell->layout());
            EXPECT_EQ(cell->layout()->itemAt(0)->widget(), thumbnailButton(dialog, c.columns + 1));
            EXPECT_EQ(grid->columnCount(), c.columns);
            // The offset buttons belong to the type 3 holder.
            QPushButton* left = dialog.findChild<QPushButton*>(QStringLiteral("L5"));
            ASSERT_NE(left, nullptr);
            // isVisibleTo tells whether the button would show if the dialog did, so the answer
            // does not depend on the dialog being on the screen.
            EXPECT_EQ(left->isVisibleTo(&dialog), c.type == 3);
            EXPECT_TRUE(left->autoRepeat());
            // Only the magazine scanner has settings and a stop button.
            EXPECT_FALSE(button(dialog, "settings_PBN")->isVisibleTo(&dialog));
            EXPECT_FALSE(button(dialog, "stop_PBN")->isVisibleTo(&dialog));
            EXPECT_FALSE(button(dialog, "offset_PBN")->isVisibleTo(&dialog));
            if (c.type == 3) {
                // Saving a picture does not create its directory, so the path is made first.
                QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
                dialog.show();
                QCoreApplication::processEvents();
                EXPECT_TRUE(
                    dialog.grab().save(QStringLiteral(QV_SCREENS_DIR "/overview-dialog-turned-holder.png")));
            }
        });
    }
}

// Calls openOverviewDialog directly, without whileOpen: it has to return at once with the dialog
// built, where slotOverview would stay in the dialog until it is closed.
TEST_F(OverviewDialog, openingBuildsTheWholeDialogAndLeavesRunningItToTheCommand)
{
    CqvPreviewManager& manager = makeManager(kPlainScanner, overviewRecord(5, 1.5));
    ASSERT_TRUE(manager.openOverviewDialog());
    QDialog* dialog = manager.getOverviewDialog();
    ASSERT_NE(dialog, nullptr);
    // Built with its grid and wired, but not shown: the command runs it.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_NE(thumbnailButton(*dialog, 5), nullptr);
    EXPECT_EQ(thumbnailButton(*dialog, 6), nullptr);
    // The spy has to be connected before the click. One rejection then shows that the button was
    // already wired although the dialog has not been run.
    QSignalSpy rejected(dialog, &QDialog::rejected);
    QTest::mouseClick(button(*dialog, "reject_PBN"), Qt::LeftButton);
    EXPECT_EQ(rejected.count(), 1);

    // No overview record: the warning, and no dialog for the command to run.
    CqvPreviewManager& without = makeManager(kPlainScanner, SqvScannerCaps());
    // Stands ready before the call, because the warning comes up inside it. The closer keeps the
    // texts, which are compared below. From here on `manager` and `dialog` refer to objects that
    // the second makeManager has destroyed.
    CqvMessageBoxCloser closer;
    EXPECT_FALSE(without.openOverviewDialog());
    EXPECT_EQ(without.getOverviewDialog(), nullptr);
    EXPECT_EQ(closer.texts, QStringList {QStringLiteral("There was an error while retrieving the scanner-status.")});
}

TEST_F(OverviewDialog, theWindowsOverviewCommandOpensTheDialog)
{
    CqvPreviewManager& manager = makeManager(kPlainScanner, overviewRecord(4, 1.5));
    // The window's second stage wires its commands.
    if (!manager.getPreviewUI()->isInitialised()) manager.getPreviewUI()->init(std::vector<int>());
    QAction* overview = manager.getPreviewUI()->ui().actionOverview;
    ASSERT_NE(overview, nullptr);
    // A disabled action ignores trigger(), so it is enabled here whatever state the window gave
    // it.
    overview->setEnabled(true);
    bool opened = false;
    // The same order as in whileOpen: the timer is queued first and fires while trigger() is held
    // by the dialog. The reject lets trigger() return, and thumbnail 4 proves that the grid was
    // built from the record.
    QTimer::singleShot(0, [&] {
        if (QDialog* dialog = manager.getOverviewDialog()) {
            opened = thumbnailButton(*dialog, 4) != nullptr;
            dialog->reject();
        }
    });
    overview->trigger();
    EXPECT_TRUE(opened);
}

TEST_F(OverviewDialog, theDialogCoversFourRowsAndGrowsToAllOfThemWithTheScrollBar)
{
    // With six columns 3, 12 and 42 thumbnails make 1, 2 and 7 rows. Up to four rows the smallest
    // and largest height are the same; with seven the dialog starts at four rows, can grow to
    // seven and needs the scroll bar.
    const struct
    {
        int thumbnails;
        int rows;
        bool scrollBar;
        bool ownWidth;
    } cases[] = {{3, 1, false, true}, {12, 2, false, false}, {42, 7, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.thumbnails);
        makeManager(kPlainScanner, overviewRecord(c.thumbnails, 1.5));
        whileOpen([&](QDialog& dialog) {
            QGridLayout* grid = mManager->getThumbnailGrid();
            ASSERT_NE(grid, nullptr);
            // A layout reports -1 when it has no single spacing to give. Counted as it is, that
            // would shift every sum below by a pixel per gap.
            const int hs = std::max(grid->horizontalSpacing(), 0);
            const int vs = std::max(grid->verticalSpacing(), 0);
            // Each row brings a spacing, the last one has none after it, hence the `- vs` in the
            // checks. With a spacing of 6 a row takes 127, so seven rows give a minimum of 127 x 4
            // - 6 + 50 = 552 and a maximum of 127 x 7 - 6 + 50 = 933.
            const int rowHeight = 96 + vs + 25;
            EXPECT_EQ(dialog.minimumHeight(), rowHeight * std::min(c.rows, 4) - vs + 50);
            EXPECT_EQ(dialog.maximumHeight(), rowHeight * c.rows - vs + 50);
            // A row holds at most six thumbnails. With a spacing of 6, three of them need 3 x 150
            // - 6 + 14 = 458, less than the dialog's 831, while six need 908 and set the width
            // themselves.
            int content = std::min(c.thumbnails, 6) * (144 + hs) - hs + 14;
            if (c.scrollBar)
                content += dialog.findChild<QScrollArea*>()->verticalScrollBar()->sizeHint().width() + 6;
            // A narrow grid keeps the dialog's own width.
            EXPECT_EQ(dialog.minimumWidth(), c.ownWidth ? 831 : content);
            // The width is fixed in every case; only the height can be changed by the user.
            EXPECT_EQ(dialog.maximumWidth(), dialog.minimumWidth());
            // Shown, only more than four rows scroll, and never sideways.
            dialog.show();
            QCoreApplication::processEvents();
            auto* area = dialog.findChild<QScrollArea*>();
            EXPECT_EQ(area->verticalScrollBar()->isVisible(), c.scrollBar);
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
            EXPECT_GE(area->viewport()->height(), std::min(c.rows, 4) * (96 + 22) + 6);
        });
    }
}

// ---- thumbnails ----

TEST_F(OverviewDialog, twelveSlidesOfAMagazineArriveInTheirButtons)
{
    // The pictures are scripted in slide order, so button n must end up with picture n.
    SqvScannerScript script;
    for (int n = 1; n <= 12; ++n) script.overviewImages << numberedSlide(n, QSize(144, 96));
    // The record speaks of one thumbnail only. For this magazine the number of buttons and of
    // scanner calls comes from setImageCount below.
    CqvPreviewManager& manager = makeManager(kMagazine, overviewRecord(1, 1.5), script);
    manager.setImageCount(12);
    // Connected before the dialog opens, so that it also sees the first signal. The buttons have
    // to go off when the scan starts and come back on when it ends; signals in between are
    // allowed.
    QSignalSpy enabling(&manager, &CqvPreviewManager::signalEnableOverviewButtons);
    whileOpen([&](QDialog& dialog) {
        EXPECT_TRUE(button(dialog, "settings_PBN")->isVisibleTo(&dialog));
        EXPECT_TRUE(button(dialog, "stop_PBN")->isVisibleTo(&dialog));
        fetchThumbnails(dialog);
        EXPECT_EQ(mFactory->calls().scanOverviewImage, 12) << "one call per slide";
        ASSERT_GE(enabling.count(), 2);
        EXPECT_FALSE(enabling.first().at(0).toBool());
        EXPECT_TRUE(enabling.last().at(0).toBool());
        EXPECT_TRUE(button(dialog, "accept_PBN")->isEnabled());
        for (int n = 1; n <= 12; ++n) {
            QPushButton* thumb = thumbnailButton(dialog, n);
            ASSERT_NE(thumb, nullptr);
            // The icon is 16 smaller than the button of 144 x 96 in both directions.
            EXPECT_EQ(thumb->iconSize(), QSize(128, 80)) << n;
            // The icon shows the slide: its centre has the slide's colour, not the refresh arrow.
            const QImage icon = thumb->icon().pixmap(QSize(128, 80)).toImage();
            // The pixel (6, 6) lies near the corner, clear of the number, which is written in the
            // middle at half the height. It therefore has the plain background colour, which
            // differs from slide to slide.
            EXPECT_EQ(icon.pixelColor(6, 6).rgb(), numberedSlide(n, QSize(128, 80)).pixelColor(6, 6).rgb())
                << n;
        }
        ASSERT_EQ(manager.thumbnailItems().size(), 12u);
        QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
        dialog.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog.grab().save(QStringLiteral(QV_SCREENS_DIR "/overview-dialog.png")));
    });
}

TEST_F(OverviewDialog, aDialogWithoutThumbnailsFetchesThemWhenTheSettingSaysSo)
{
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        CqvPreviewManager& manager = makeManager(kPlainScanner, overviewRecord(6, 1.5));
        // Set after makeManager, which switches it off. Without the setting the thread is null
        // from the start, the wait ends at once and no call may have been made; with it the plain
        // scanner gets one call for all six thumbnails.
        options().setAutoStartOverviewPrescan(automatic);
        whileOpen([&](QDialog&) {
            EXPECT_TRUE(waitUntil([&] { return manager.getOverviewThread() == nullptr; }, NqvTestEnv::kPatienceMs));
            EXPECT_EQ(mFactory->calls().scanOverviewImage, automatic ? 1 : 0);
        });
    }
}

TEST_F(OverviewDialog, theExitWaitStopsARunningOverviewBetweenSlides)
{
    SqvScannerScript script;
    // Counted up on the overview thread and read on the main thread, hence atomic. The reset below
    // ends that thread before this variable goes out of scope.
    std::atomic<int> entered {0};
    script.whileIn = [&](const char* hook, int) {
        if (QByteArray(hook) != "scanOverviewImage") return;
        ++entered;
        // Fifty slides of 100 ms take about five seconds, so the reset comes long before the last
        // one.
        QThread::msleep(100);
    };
    CqvPreviewManager& manager = makeManager(kMagazine, overviewRecord(1, 1.5), script);
    manager.setImageCount(50);
    manager.slotGetOverviewThumbnails();
    ASSERT_TRUE(waitUntil([&] { return entered > 0; }, NqvTestEnv::kPatienceMs));
    // The manager goes while the thread is inside a slide: it waits for that slide only.
    mManager.reset();
    EXPECT_LT(mFactory->calls().scanOverviewImage, 50);
    // The counts match even though the scan was broken off: the scanner in use was deleted before
    // the manager's destructor returned.
    EXPECT_EQ(mFactory->calls().made, mFactory->calls().deleted);
}

// ---- magazine settings ----

TEST_F(OverviewDialog, theMagazineSettingsSelectTheirSlides)
{
    const std::set<int> all {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The magazine has ten slides and every case starts with all of them selected. A selection
    // that cannot be used leaves nothing selected, whereas the unknown mode 7 leaves the selection
    // as it was and logs a line.
    const struct
    {
        int mode;
        // Read in mode 3. Empty parts and stray dashes are skipped, so ",,4,,-8-" gives 4 and 8.
        // Slides 0 and 12 lie outside 1..10 and select nothing, and neither does a range whose end
        // does not fit into an int.
        const char* selection;
        // Decides whether counting goes on past the last slide. "9-2" then means 9, 10, 1, 2 and
        // selects nothing in a straight magazine. In mode 1, five slides from position 8 are 8, 9,
        // 10, 1, 2, or just 8, 9, 10 without the wrap.
        bool rotary;
        int position;
        int slides;
        // Read in mode 2, which takes everything from this slide to the end: 4 gives 4 to 10.
        int from;
        std::set<int> selected;
    } cases[] = {{3, "3,5-7", false, 1, 1, 1, {3, 5, 6, 7}}, {3, "9-2", true, 1, 1, 1, {1, 2, 9, 10}},
        {3, "9-2", false, 1, 1, 1, {}}, {3, "0", false, 1, 1, 1, {}}, {3, "12", false, 1, 1, 1, {}},
        {3, ",,4,,-8-", false, 1, 1, 1, {4, 8}}, {3, "2-99999999999", false, 1, 1, 1, {}},
        {1, "", true, 8, 5, 1, {1, 2, 8, 9, 10}}, {1, "", false, 8, 5, 1, {8, 9, 10}},
        {2, "", false, 1, 1, 4, {4, 5, 6, 7, 8, 9, 10}}, {7, "", false, 1, 1, 1, all}};
    CqvPreviewManager& manager = makeManager(kMagazine, overviewRecord(10, 1.5));
    manager.setImageCount(10);
    whileOpen([&](QDialog& dialog) {
        for (const auto& c : cases) {
            SCOPED_TRACE(
                QStringLiteral("mode %1 '%2'").arg(c.mode).arg(QLatin1String(c.selection)).toStdString());
            // Every case starts from all ten selected.
            SqvOverviewSettings& settings = manager.magazineSettings();
            // Mode 1 with ten slides from position 1 selects all ten. The reference leads to the
            // manager's own record, so the assignment changes nothing on the screen until
            // slotUpdateOverviewSettings applies it.
            settings = SqvOverviewSettings {1, 10, false, 10, 1, QString(), 1};
            manager.slotUpdateOverviewSettings();
            settings = SqvOverviewSettings {
                c.position, 10, c.rotary, c.slides, c.from, QString::fromLatin1(c.selection), c.mode};
            // Started after the update that restores the full selection, so that only lines of the
            // case itself are counted.
            CqvLogCapture log;
            manager.slotUpdateOverviewSettings();
            EXPECT_EQ(selectedNumbers(manager), c.selected);
            EXPECT_EQ(log.lines().contains(
                          QStringLiteral("qvDebug: CqvPreviewManager::slotUpdateOverviewSettings(): Selected "
                                         "scanmode had a wrong value.")),
                c.mode == 7);
            // The grid is built anew with the selection.
            for (int n = 1; n <= 10; ++n) {
                // Looked up again for every case: a pointer kept from the case before would belong
                // to a button of the old grid.
                QPushButton* thumb = thumbnailButton(dialog, n);
                ASSERT_NE(thumb, nullptr);
                EXPECT_EQ(thumb->isChecked(), c.selected.count(n) == 1) << n;
            }
            // The position and the kind of magazine reach the scanner in every mode, also where
            // the selection does not depend on them.
            EXPECT_EQ(mFactory->calls().lastMagazinePosition, c.position);
            EXPECT_EQ(mFactory->calls().lastRotaryMagazine, c.rotary);
        }
    });
}

TEST_F(OverviewDialog, aSelectionTypedIntoTheSettingsDialogIsAppliedOnOk)
{
    SqvScannerCaps caps = overviewRecord(10, 1.5);
    caps.currentPosition = 4;
    CqvPreviewManager& manager = makeManager(kMagazine, caps);
    manager.setImageCount(10);
    whileOpen([&](QDialog& dialog) {
        bool typed = false;
        QTimer poll;
        // The settings dialog is modal and holds click() until it is closed, so it is worked from
        // a timer that fires in its event loop. The poll looks every 5 ms for the active modal
        // widget; `typed` keeps a later tick from typing a second time.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* settings = qobject_cast<CqvOverviewSettingsDialog*>(QApplication::activeModalWidget());
            if (!settings || typed) return;
            // The scanner's magazine stands at slide 4.
            EXPECT_EQ(settings->widgets().currentPositionEdit->value(), 4);
            settings->widgets().numberOfSlidesEdit->setValue(10);
            // Typing alone has to switch to the selection mode; the radio button is not clicked.
            QTest::keyClicks(settings->widgets().scanSelectionEdit, QStringLiteral("3,5-7"));
            EXPECT_TRUE(settings->widgets().radioButton3->isChecked());
            typed = true;
            settings->accept();
        });
        poll.start(5);
        button(dialog, "settings_PBN")->click();
        EXPECT_TRUE(typed);
        EXPECT_EQ(selectedNumbers(manager), (std::set<int> {3, 5, 6, 7}));
        EXPECT_EQ(manager.magazineSettings().scanMode, 3);
        // Nobody edited the position: the 4 went from the scanner's record through the dialog and
        // back to the scanner.
        EXPECT_EQ(mFactory->calls().lastMagazinePosition, 4);
    });
}

// ---- current image ----

TEST_F(OverviewDialog, aThumbnailClickedOnBecomesTheCurrentImage)
{
    CqvPreviewManager& manager = makeManager(kPlainScanner, overviewRecord(6, 1.5));
    whileOpen([&](QDialog& dialog) {
        QPushButton* first = thumbnailButton(dialog, 1);
        QPushButton* third = thumbnailButton(dialog, 3);
        ASSERT_TRUE(first && third);
        // The border marks the current image. It is on image 1 because SetUp put that number into
        // the options.
        EXPECT_EQ(first->styleSheet(), QStringLiteral("border-width: 10px;")) << "the options' current image";
        // All start selected: the first click takes image 3 out of the selection only.
        QTest::mouseClick(third, Qt::LeftButton);
        EXPECT_FALSE(third->isChecked());
        // Item 2 is image 3, since items are counted from 0.
        EXPECT_FALSE(manager.thumbnailItems()[2].selected);
        EXPECT_EQ(options().getCurrentImageIndex(), 1);
        // The second click selects the image again, and it is the selecting click that makes it
        // current. The options, the manager and the border all have to follow, and image 1 loses
        // its border.
        QTest::mouseClick(third, Qt::LeftButton);
        EXPECT_TRUE(manager.thumbnailItems()[2].selected);
        EXPECT_EQ(options().getCurrentImageIndex(), 3);
        EXPECT_EQ(manager.getCurrentImageIndex(), 3);
        EXPECT_EQ(third->styleSheet(), QStringLiteral("border-width: 10px;"));
        EXPECT_TRUE(first->styleSheet().isEmpty());
    });
}

// ---- transfer to the job list ----

TEST_F(OverviewDialog, theSelectedImagesGoToTheJobListAndMoreThanOneAreQueuedForPrescans)
{
    // One image needs no queue. Three become the sources 0, 1 and 2, and the queue ends with 0
    // again to return to the first of them. That last entry is not counted: four entries give a
    // total of 3 prescans.
    const struct
    {
        const char* selection;
        int sources;
        QList<int> queue;
    } cases[] = {{"5", 1, {}}, {"2,4,6", 3, {0, 1, 2, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection);
        SqvScannerScript script;
        for (int n = 1; n <= 6; ++n) script.overviewImages << numberedSlide(n, QSize(144, 96));
        CqvPreviewManager& manager = makeManager(kMagazine, overviewRecord(6, 1.5), script);
        // The manager has read the stored settings.
        options().setPrescanAllAdf(true);
        manager.setImageCount(6);
        whileOpen([&](QDialog& dialog) {
            fetchThumbnails(dialog);
            // Applied after the thumbnails have arrived, so the selected slides already have the
            // pictures that must go along to the job list.
            manager.magazineSettings()
                = SqvOverviewSettings {1, 6, false, 6, 1, QString::fromLatin1(c.selection), 3};
            manager.slotUpdateOverviewSettings();
            QTest::mouseClick(button(dialog, "addImagesToJobManager_PBN"), Qt::LeftButton);
            ASSERT_EQ(frameList().sourceCount(), c.sources);
            EXPECT_EQ(manager.transferQueue(), c.queue);
            if (!c.queue.isEmpty()) {
                EXPECT_EQ(manager.prescanCounterTotal(), c.queue.size() - 1);
                EXPECT_EQ(manager.prescanCounterCurrent(), 1);
            }
            for (int source = 0; source < c.sources; ++source) {
                const SqvSourceInfo* info = frameList().sourceInfo(source);
                ASSERT_NE(info, nullptr);
                EXPECT_TRUE(info->bitmap) << "the slide's thumbnail goes with it";
            }
        });
        // The dialog is deleted later, through a posted event. No event loop is running here that
        // would carry it out, so the event is sent explicitly before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(manager.getOverviewDialog(), nullptr) << "the dialog goes after a transfer";
        // The manager goes before the list is emptied, so it does not see its sources disappear.
        // The empty list lets the next case count its sources from 0.
        mManager.reset();
        frameList().clear(true);
    }
}

// The job list keeps a source's orientation as a turn and a left-right mirror. The area shows a
// half turn as both mirrors: the transferred sources take it as the half turn it is, not as a
// mirrored picture. A thumbnail lying across the scan area is turned to fit, and an unturned
// preview then gives its source three quarter turns; a turned one keeps its turn.
TEST_F(OverviewDialog, theTransferredSourcesTakeThePreviewsTurnAndMirror)
{
    // `turns` and `mirror` are given to the preview, `across` picks a thumbnail lying the other
    // way than the scan area, and `rotation` and `mirrored` are what both sources must have, in
    // quarter turns.
    const struct
    {
        const char* name;
        int turns;
        bool mirror;
        bool across;
        int rotation;
        bool mirrored;
    } cases[] = {{"unturned", 0, false, false, 0, false}, {"half turn", 2, false, false, 2, false},
        {"mirrored half turn", 2, true, false, 2, true}, {"mirrored three turns", 3, true, false, 3, true},
        {"unturned, thumbnail across", 0, false, true, 3, false},
        {"half turn, thumbnail across", 2, false, true, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This first manager serves to read the scan area, which decides the shape of the slides.
        // It is destroyed by the second makeManager, which brings the script; `area` is a copy and
        // stays usable.
        CqvPreviewManager& manager = makeManager(kPlainScanner, overviewRecord(2, 1.5));
        const CqvRectD area = manager.getPreviewArea().zoom().getAreaInches();
        // On a square area nothing could lie across, and the cases would not test what they say.
        ASSERT_NE(area.width(), area.height());
        const bool areaLandscape = area.width() > area.height();
        // For a landscape area this gives 144 x 96, and 96 x 144 when the thumbnail is to lie
        // across; for a portrait area it is the other way round.
        const QSize slide = areaLandscape != c.across ? QSize(144, 96) : QSize(96, 144);
        SqvScannerScript script;
        script.overviewImages << numberedSlide(1, slide) << numberedSlide(2, slide);
        // One call brings both slides.
        script.overviewAllAtOnce = true;
        makeManager(kPlainScanner, overviewRecord(2, 1.5), script);
        // Called through mManager because `manager` still refers to the first one. The orientation
        // is set before the dialog opens, as the transfer takes it over.
        mManager->applyOrientation(c.turns, c.mirror, false, true);
        whileOpen([&](QDialog& dialog) {
            fetchThumbnails(dialog);
            QTest::mouseClick(button(dialog, "addImagesToJobManager_PBN"), Qt::LeftButton);
        });
        ASSERT_EQ(frameList().sourceCount(), 2);
        for (int source = 0; source < 2; ++source) {
            const SqvSourceInfo* info = frameList().sourceInfo(source);
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->rotation, c.rotation) << "source " << source;
            EXPECT_EQ(info->mirrored, c.mirrored) << "source " << source;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mManager.reset();
        frameList().clear(true);
    }
}

// ---- accepting ----

TEST_F(OverviewDialog, okPrescansTheCurrentImageOrStopsTheMagazinesOverview)
{
    {
        SCOPED_TRACE("magazine");
        CqvPreviewManager& manager = makeManager(kMagazine, overviewRecord(3, 1.5));
        manager.setImageCount(3);
        whileOpen([&](QDialog& dialog) { QTest::mouseClick(button(dialog, "accept_PBN"), Qt::LeftButton); });
        // For the magazine OK ends the overview and starts no prescan.
        EXPECT_TRUE(manager.isOverviewCancelled());
        EXPECT_EQ(manager.getPrescan(), nullptr);
    }
    {
        SCOPED_TRACE("image without a job entry");
        CqvPreviewManager& manager = makeManager(kPlainScanner, overviewRecord(3, 1.5));
        whileOpen([&](QDialog& dialog) { QTest::mouseClick(button(dialog, "accept_PBN"), Qt::LeftButton); });
        EXPECT_NE(manager.getPrescan(), nullptr) << "the whole area is prescanned";
        // The prescan has to be over before the next block replaces the manager.
        ASSERT_TRUE(waitUntil([&] { return manager.getPrescan() == nullptr; }, 60000));
    }
    {
        SCOPED_TRACE("image of a job entry");
        makeManager(kPlainScanner, overviewRecord(3, 1.5));
        addPositions(3);
        // Starts from source 0, so that moving to another source is a change. The spy is made
        // afterwards and does not count this call.
        frameList().setCurrentSource(0, true);
        QSignalSpy changed(&frameList(), &CqvGlobalFrameList::signalCurrentSourceChanged);
        whileOpen([&](QDialog& dialog) {
            QPushButton* third = thumbnailButton(dialog, 3);
            // Out of the selection and back in: image 3 is the current image.
            QTest::mouseClick(third, Qt::LeftButton);
            QTest::mouseClick(third, Qt::LeftButton);
            QTest::mouseClick(button(dialog, "accept_PBN"), Qt::LeftButton);
        });
        ASSERT_EQ(changed.count(), 1);
        // Image 3 belongs to source 2, as sources are counted from 0. The list reports one change,
        // although image 3 was clicked twice.
        EXPECT_EQ(changed.first().at(0).toInt(), 2);
    }
}

TEST_F(OverviewDialog, aFailureReportOfTheOverviewIsShownAsTheScannersWarning)
{
    CqvPreviewManager& manager = makeManager(kPlainScanner, overviewRecord(3, 1.5));
    CqvMessageBoxCloser closer;
    // Called directly, without a thread: the code decides what happens. The failure code opens a
    // box with the scanner's text; code 7 further down has a text as well and opens none.
    manager.slotHandleOverviewStatusMessages(CqvScannerBase::kCodeScanFailed,
        QStringLiteral("Please remove film carrier for scanner calibration."));
    EXPECT_EQ(
        closer.texts, QStringList {QStringLiteral("Please remove film carrier for scanner calibration.")});
    // Progress and other codes only reach the status line.
    manager.slotHandleOverviewStatusMessages(42, QString());
    manager.slotHandleOverviewStatusMessages(7, QStringLiteral("Scanning slide 2"));
    EXPECT_EQ(closer.texts.size(), 1);
}

// ---- failures ----

TEST_F(OverviewDialog, aScannerWithoutOverviewOrFilmGetsNoDialog)
{
    SqvScannerCaps noFilm = overviewRecord(6);
    noFilm.filmNotFound = true;
    noFilm.holderKind = 3;
    // Without film two messages follow each other: first the missing film, then the failed status.
    // The same record is worded differently for 0x1A0FA0 and the plain scanner, so the first text
    // depends on the model.
    const struct
    {
        int scannerId;
        SqvScannerCaps caps;
        QStringList texts;
    } cases[] = {{kPlainScanner, SqvScannerCaps(),
                     {QStringLiteral("There was an error while retrieving the scanner-status.")}},
        {0x1A0FA0, noFilm,
            {QStringLiteral("Scan failed.\nEither film was not found or the rear flap is closed."),
                QStringLiteral("There was an error while retrieving the scanner-status.")}},
        {kPlainScanner, noFilm,
            {QStringLiteral("Scan failed.\nFilm was not found."),
                QStringLiteral("There was an error while retrieving the scanner-status.")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scannerId);
        CqvPreviewManager& manager = makeManager(c.scannerId, c.caps);
        CqvMessageBoxCloser closer;
        // Called without whileOpen, since no dialog opens that would have to be closed. The closer
        // is made after the manager and so collects the messages of this call.
        manager.slotOverview();
        EXPECT_EQ(closer.texts, c.texts);
        EXPECT_EQ(manager.getOverviewDialog(), nullptr);
    }
}

TEST_F(OverviewDialog, aRecordClaimingTooManyThumbnailsGetsABoundedOverview)
{
    const struct
    {
        int first;
        int last;
        size_t items;
    } cases[] = {{1, 100000, 9999}, {5, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        SqvScannerCaps caps = overviewRecord(c.last);
        // overviewRecord starts at 1, so the first number is put in afterwards to get the reversed
        // range 5..2.
        caps.firstThumbnail = c.first;
        CqvPreviewManager& manager = makeManager(kPlainScanner, caps);
        CqvLogCapture log;
        manager.slotGetOverviewThumbnails();
        // The items are there as soon as the slot returns, before the thread has ended: 100000
        // claimed thumbnails are cut to 9999.
        EXPECT_EQ(manager.thumbnailItems().size(), c.items);
        EXPECT_FALSE(log.lines().isEmpty());
        // The overview has to end before the next case replaces the manager and its scanner.
        ASSERT_TRUE(waitUntil([&] { return manager.getOverviewThread() == nullptr; }, NqvTestEnv::kPatienceMs));
    }
}
