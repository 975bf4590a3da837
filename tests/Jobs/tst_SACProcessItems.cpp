/*
 * Checks the rows and models behind the archive's lists without a view: progress, states, size
 * texts, storage in the database, deletion and the threads that load images. An image row starts
 * with a process name, takes its result path from the title and settles on its state in finish(),
 * which looks at the disk; a finished row is then built from it or from a stored database row.
 * Real files in temporary folders therefore decide many of the expected states. Signals that cross
 * threads or are queued arrive only once the test lets events run, so several tests compare the
 * state before and after processEvents(). The chosen language is shared by the whole application
 * and has to be put back by a test that changes it.
 */
#include "Control/qvProcessBase.h"
#include "Jobs/qvSACLoadHiResImageThread.h"
#include "Jobs/qvSACProcessItem.h"
#include "Jobs/qvSACProcessItemModel.h"
#include "Jobs/qvSACThumbnailThread.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvImageFileFactoryBase.h"
#include "Files/qvImageFileJPG.h"
#include "Files/qvImageFileList.h"
#include "Files/qvProcessedDatabaseT.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtGui/QImage>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <memory>

namespace {
// The row recognises the filter phase by the status text it is sent, so the tests take that text
// from the same translation instead of spelling it out.
QString processingText()
{
    return CqvProcessBase::getTranslatedStatus(CqvProcessBase::EqvProcessStatus_processing);
}

// Lists the first argument of each recorded signal in order, so one comparison covers the values,
// their order and any extra emission.
QList<int> percentages(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& call : spy) values << call.at(0).toInt();
    return values;
}

// Gives the file its length without writing content, which is enough where just size and existence
// count. False if opening or resizing fails.
bool writeBytes(const QString& path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// An identification is the creation time in milliseconds since the epoch, as text; going back some
// days makes a row older for the cut-off.
QString identificationDaysAgo(int days)
{
    return QString::number(QDateTime::currentDateTime().addDays(-days).toMSecsSinceEpoch());
}

CqvParameterSet sacRow(const QString& identification, const QString& folder, const QString& name, int state)
{
    CqvParameterSet row;
    row.setValue("SACIdentification", identification);
    row.setValue("SACName", name);
    row.setValue("SACPath", folder);
    row.setValue("SACState", QString::number(state));
    row.setValue("SACVersion", QStringLiteral("8.0"));
    return row;
}

// The preload set is a QObject and so cannot be returned by value.
struct SqvPreload
{
    explicit SqvPreload(const CqvParameterSet& attributes) { row.attributes = attributes; }
    // Lets the holder be passed where a preload set is expected. A temporary holder lasts until
    // the end of the full statement, so an item built from it has to have taken over its values by
    // then.
    operator const CqvSACPreloadSet&() const { return row; }
    CqvSACPreloadSet row;
};

// Returned unnamed, so the holder is constructed directly in the caller's place and needs no copy
// or move. Storing it in a local variable first would not compile.
SqvPreload preloadOf(const CqvParameterSet& attributes)
{
    return SqvPreload(attributes);
}

// An image row whose result is the file at `path`, as the process names it in its title.
std::unique_ptr<CqvSACImageProcessItem> imageItemWithResult(const QString& path)
{
    // The constructor gets the row's information text and the title slot gets the path. The state
    // stays 0 until finish() is called, whether or not the file exists.
    auto item = std::make_unique<CqvSACImageProcessItem>(QStringLiteral("Scan and process frame 1"));
    item->slotSetProcessName(QStringLiteral("Frame 1 \u2192 ") + path);
    return item;
}
} // namespace

// Stands in for a final-scan process: the signals an image row listens to and the slot its
// cancel reaches.
class CqvSACFakeProcess : public QObject
{
    Q_OBJECT

public:
    // A count and not a flag, so that a cancel that arrived twice would be noticed.
    int erased = 0;

signals:
    // Names and arguments have to match the real process, as connectToProcess() accepts a plain
    // QObject.
    void signalState(QString state);
    void signalRefreshLabelTitle(QString title);
    void signalUpdateProgress(int percent);

public slots:
    void slotEraseFromQueue() { ++erased; }
};

// Sizes are cut to whole units of 1024 bytes, and from 1000 of them on the text shows thousands
// with three decimals. 1023999 bytes are 999 KB and 1024000 exactly 1000, hence "1.000 MB";
// 1048575 bytes give 1023 and so "1.023 MB".
TEST(SACProcessItems, finishedSizeTextsCountKilobytesAndThousandsOfThem)
{
    QTemporaryDir dir;
    const struct
    {
        qint64 bytes;
        const char* text;
    } cases[] = {{1023, "0 KB"}, {1023999, "999 KB"}, {1024000, "1.000 MB"}, {1048575, "1.023 MB"},
        {1075200, "1.050 MB"}, {1024000 * 12 + 7 * 1024, "12.007 MB"}};
    for (const auto& c : cases) {
        // One file per size, since the item reads the length from the disk.
        const QString name = QStringLiteral("size%1.tif").arg(c.bytes);
        ASSERT_TRUE(writeBytes(dir.filePath(name), c.bytes));
        CqvSACFinishedProcessItem item(preloadOf(sacRow(identificationDaysAgo(0), dir.path(), name, 4)));
        EXPECT_EQ(item.sizeText(), QLatin1String(c.text)) << c.bytes;
        EXPECT_EQ(item.state(), 4);
    }
}

TEST(SACProcessItems, finishedSizeTextsWriteTheDecimalMarkOfTheChosenLanguage)
{
    QTemporaryDir dir;
    const QString name = QStringLiteral("size.tif");
    // 12295168 bytes are 12007 units of 1024, so the text has a mark and leading zeros behind it.
    ASSERT_TRUE(writeBytes(dir.filePath(name), 1024000 * 12 + 7 * 1024));
    const struct
    {
        int language;
        const char* text;
    } cases[] = {{42, "12,007 MB"}, {37, "12,007 Mo"}, {96, "12,007 \xd0\x9c\xd0\x91"}, {59, "12.007 MB"},
        {31, "12.007 MB"}};
    for (const auto& c : cases) {
        // The language is set before the item is built and its text read, so the check holds
        // whichever of the two applies it.
        translateQApp(c.language);
        CqvSACFinishedProcessItem item(preloadOf(sacRow(identificationDaysAgo(0), dir.path(), name, 4)));
        // One expected text holds UTF-8 bytes beyond ASCII, so Latin-1 as in the test above would
        // not do.
        EXPECT_EQ(item.sizeText(), QString::fromUtf8(c.text)) << c.language;
    }
    // Back to the language with the decimal point, which the other tests' size texts rely on.
    translateQApp(31);
}

// The scan's percentage is divided by the divisor, and the filters share what is left. With 2, a
// scan at 40 shows 20, and four filters go from 50 to 100 in steps of 12.5, cut to 62, 75, 87 and
// 100. With 4 the scan part ends at 25 and the steps are 18.75: 43, 62, 81, 100.
TEST(SACProcessItems, imageProgressSplitsBetweenScanAndFiltersByTheDivisor)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double divisor;
        int scanAt40;
        QList<int> filters;
    } cases[] = {
        {2.0, 20, {62, 75, 87, 100}},
        // unusable divisors fall back to 2
        {0.5, 20, {62, 75, 87, 100}},
        {nan, 20, {62, 75, 87, 100}},
        {4.0, 10, {43, 62, 81, 100}},
    };
    for (const auto& c : cases) {
        CqvSACImageProcessItem item(QStringLiteral("Scan and process frame 1"));
        item.setProgressDivisor(c.divisor);
        // Attached before the first progress, because the final comparison is over the complete
        // list of emissions.
        QSignalSpy spy(&item, &CqvSACProcessItem::signalProgressPercentage);
        item.slotUpdateProcessProgress(40);
        EXPECT_EQ(item.progress(), c.scanAt40) << c.divisor;
        // before the filter phase the filter steps do nothing
        item.slotNextFilterProcessing();
        EXPECT_EQ(item.progress(), c.scanAt40);
        // Opens the filter phase. It has to come before the filter steps, which are ignored until
        // then.
        item.slotSetProcessState(processingText());
        // the scanner's progress no longer counts once the filters run
        item.slotUpdateProcessProgress(90);
        // The count is given once the phase has begun; each following step adds one share of the
        // remaining range.
        item.slotSetNrOfFiltersToProcess(4);
        for (int i = 0; i < 4; ++i) item.slotNextFilterProcessing();
        // The list holds the one scan value and the four filter values: the ignored filter step
        // and the ignored scan progress of 90 did not emit anything either.
        EXPECT_EQ(percentages(spy), QList<int> {c.scanAt40} + c.filters) << c.divisor;
    }
    EXPECT_EQ(CqvSACImageProcessItem::defaultProgressDivisor(), 2.0);
}

TEST(SACProcessItems, filterStepWithoutAFilterCountGivesFullProgress)
{
    CqvSACImageProcessItem item(QStringLiteral("Scan and process frame 1"));
    item.slotSetProcessState(CqvProcessBase::getTranslatedStatus(CqvProcessBase::EqvProcessStatus_reading));
    // 50 divided by the default divisor of 2.
    item.slotUpdateProcessProgress(50);
    EXPECT_EQ(item.progress(), 25); // another status is not the filter phase
    item.slotSetProcessState(processingText());
    // With no count there is no share to compute, so a single step goes straight to 100.
    item.slotNextFilterProcessing();
    EXPECT_EQ(item.progress(), 100);
}

TEST(SACProcessItems, stepsAdvanceOnlyWithACountAndStopAtIt)
{
    CqvSACProcessItem item(QStringLiteral("Frame finding"), 4);
    // -1 means that the row has no progress, as distinct from a bar at 0.
    EXPECT_EQ(item.progress(), -1);
    item.advanceStep();
    EXPECT_EQ(item.progress(), -1);
    item.setStepCount(3);
    QList<int> seen;
    for (int i = 0; i < 4; ++i) {
        item.advanceStep();
        seen << item.progress();
    }
    // One and two of three steps are cut to 33 and 66; the fourth call is beyond the count and
    // stays at 100.
    EXPECT_EQ(seen, (QList<int> {33, 66, 100, 100}));
    // a plain message row has no bar at all
    CqvSACBaseProcessItem message(QStringLiteral("Archive run finished."), 7);
    EXPECT_EQ(message.progress(), -1);
}

TEST(SACProcessItems, resultPathIsTheTextBehindTheArrowOfTheTitle)
{
    CqvSACImageProcessItem item(QStringLiteral("Scan and process frame 1"));
    item.slotSetProcessName(QStringLiteral("Frame 1 \u2192 C:/out/a.tif"));
    EXPECT_EQ(item.fileInfo().filePath(), QStringLiteral("C:/out/a.tif"));
    // The title changes just the result path; the text given at construction stays the row's
    // information.
    EXPECT_EQ(item.information(), QStringLiteral("Scan and process frame 1"));
    // A title without an arrow is taken as the path as a whole.
    item.slotSetProcessName(QStringLiteral("/out/b.tif"));
    EXPECT_EQ(item.fileInfo().filePath(), QStringLiteral("/out/b.tif"));
}

TEST(SACProcessItems, finishingGivesOpenableResultsStateFourEvenAfterACancel)
{
    QTemporaryDir dir;
    const QString result = dir.filePath("a.tif");
    ASSERT_TRUE(writeBytes(result, 2048));
    const struct
    {
        bool cancelled;
        bool withFile;
        // The file decides first: if it exists the state becomes 4, even over a cancel. Without it
        // a cancelled row keeps 2 and any other gets 3.
        int state;
    } cases[] = {{false, false, 3}, {true, false, 2}, {false, true, 4}, {true, true, 4}};
    for (const auto& c : cases) {
        // The missing file lies in a folder that does exist, so what differs between the cases is
        // the file itself.
        auto item = imageItemWithResult(c.withFile ? result : dir.filePath("missing.tif"));
        EXPECT_EQ(item->state(), 0);
        if (c.cancelled) item->setState(2);
        item->finish();
        EXPECT_EQ(item->state(), c.state) << c.cancelled << c.withFile;
        EXPECT_EQ(item->progress(), 100);
        EXPECT_EQ(item->canOpenInImageViewer(), c.state == 4);
        // Revealing is wider than opening: a cancelled row without a file can still be revealed, a
        // row in state 3 cannot.
        EXPECT_EQ(item->canRevealInFileBrowser(), c.state != 3);
    }
}

TEST(SACProcessItems, aConnectedProcessDrivesTheRowAndACancelReachesItQueued)
{
    CqvSACFakeProcess process;
    CqvSACImageProcessItem item(QStringLiteral("Scan and process frame 1"));
    item.connectToProcess(nullptr); // nothing
    item.connectToProcess(&process);
    emit process.signalUpdateProgress(60);
    // The process reports 60, and the default divisor of 2 makes it 30, so the signal reached the
    // row's scan progress.
    EXPECT_EQ(item.progress(), 30);
    emit process.signalRefreshLabelTitle(QStringLiteral("Frame 1 \u2192 /out/c.tif"));
    EXPECT_EQ(item.fileInfo().filePath(), QStringLiteral("/out/c.tif"));
    // The wait time ends when the processing status arrives. The check asks for 20 of these 30 ms
    // to leave room for coarse timers.
    QTest::qWait(30);
    emit process.signalState(processingText());
    EXPECT_GE(item.waitTime(), 20);
    QSignalSpy cancel(&item, &CqvSACProcessItem::signalCancel);
    // State 2 emits the cancel at once, but the process gets it through the event queue, so its
    // count is still 0 until events are handled.
    item.setState(2);
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_EQ(process.erased, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(process.erased, 1);
}

TEST(SACProcessItems, theWaitIconTurnsOnlyInTheWorkingState)
{
    CqvSACProcessItem item(QStringLiteral("Starting 1x Prescan"), 2);
    // The signal's argument is the column that changed, with -1 for the whole row.
    QSignalSpy update(&item, &CqvSACBaseProcessItem::signalUpdate);
    item.setState(1);
    // the state's update and two turns of the icon, however slowly the machine's timers run
    ASSERT_TRUE(QTest::qWaitFor([&] { return update.count() >= 3; }, NqvTestEnv::kPatienceMs));
    // Two turns at 10 degrees each would give 20, but one of the updates may have another cause,
    // so the check settles for at least 10 and a multiple of it.
    const int angle = item.rotationAngle();
    EXPECT_GE(angle, 10);
    EXPECT_EQ(angle % 10, 0);
    EXPECT_EQ(update.at(0).at(0).toInt(), 1);
    item.finish();
    // Read after finish() and again after a pause: a timer that was still running would have moved
    // the icon meanwhile.
    const int stopped = item.rotationAngle();
    QTest::qWait(120);
    EXPECT_EQ(item.rotationAngle(), stopped);
    EXPECT_EQ(item.state(), 3);
}

TEST(SACProcessItems, storedRowsComeBackWithTheirStatesFromTheDatabase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeBytes(dir.filePath("kept.tif"), 4096));
    ASSERT_TRUE(writeBytes(dir.filePath("working.tif"), 4096));
    QImage thumb(40, 30, QImage::Format_RGB32);
    thumb.fill(Qt::blue);
    {
        // The inner scope destroys this database object before the file is opened anew, so the
        // rows below come from what was stored.
        CqvSACDatabase database(dir.filePath(CqvSACDatabase::fileNameForDevice(QStringLiteral("Scanner"))));
        ASSERT_TRUE(
            database.saveSACAttributes(sacRow(identificationDaysAgo(1), dir.path(), "kept.tif", 4), thumb));
        // Stored as working, but its file exists, so it comes back in state 4. The rows after it
        // cover a deleted result, one whose file is gone, and one a day older than the cut-off.
        ASSERT_TRUE(database.saveSACAttributes(
            sacRow(identificationDaysAgo(2), dir.path(), "working.tif", 1), QImage()));
        ASSERT_TRUE(database.saveSACAttributes(
            sacRow(identificationDaysAgo(3), dir.path(), "deleted.tif", 5), QImage()));
        ASSERT_TRUE(database.saveSACAttributes(
            sacRow(identificationDaysAgo(4), dir.path(), "gone.tif", 4), QImage()));
        ASSERT_TRUE(database.saveSACAttributes(
            sacRow(identificationDaysAgo(31), dir.path(), "old.tif", 4), QImage()));
    }
    CqvSACDatabase database(dir.filePath(CqvSACDatabase::fileNameForDevice(QStringLiteral("Scanner"))));
    const QList<CqvSACPreloadSet*> rows = database.loadAllSACInfos();
    // All five come back, the old one included: the cut-off is applied by the model and not by the
    // loading.
    ASSERT_EQ(rows.size(), 5);
    CqvSACFinishedProcessItemModel model;
    // Checks the model's consistency as rows are inserted and aborts at the first breach.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QDateTime cutOff = QDateTime::currentDateTime().addDays(-30);
    QStringList purged;
    for (CqvSACPreloadSet* row : rows) {
        // A null result means that the row is older than the cut-off and was not added.
        if (!model.addFromDatabaseRow(*row, cutOff)) {
            QString name;
            row->attributes.getString("SACName", name);
            purged << name;
        }
    }
    // The caller owns the loaded sets. They can go here because the items have taken over their
    // values, as the checks below read the items alone.
    qDeleteAll(rows);
    EXPECT_EQ(purged, QStringList {"old.tif"});
    ASSERT_EQ(model.rowCount(), 4);
    // Looked up by name, so the test does not rely on the order in which the database returns the
    // rows.
    QMap<QString, CqvSACFinishedProcessItem*> byName;
    for (int row = 0; row < model.rowCount(); ++row) {
        auto* item = qobject_cast<CqvSACFinishedProcessItem*>(model.itemAt(row));
        ASSERT_TRUE(item);
        byName[item->fileName()] = item;
    }
    EXPECT_EQ(byName["kept.tif"]->state(), 4);
    EXPECT_EQ(byName["kept.tif"]->sizeText(), QStringLiteral("4 KB"));
    EXPECT_EQ(byName["kept.tif"]->thumbnail().size(), QSize(40, 30));
    EXPECT_EQ(byName["working.tif"]->state(), 4);
    // State 5 is kept although the file is missing too, whereas a stored 4 without a file turns
    // into 6.
    EXPECT_EQ(byName["deleted.tif"]->state(), 5);
    EXPECT_TRUE(byName["deleted.tif"]->sizeText().isEmpty());
    EXPECT_EQ(byName["gone.tif"]->state(), 6);
    EXPECT_FALSE(byName["gone.tif"]->canOpenInImageViewer());
    EXPECT_TRUE(byName["gone.tif"]->canRevealInFileBrowser()); // its folder is still there
    const QList<CqvSACFinishedProcessItem*> stale = model.itemsNeedingDatabaseUpdate();
    // The row that changed to 6 has to be written back. working.tif also differs from its stored
    // state, yet it is not listed.
    ASSERT_EQ(stale.size(), 1);
    EXPECT_EQ(stale.first(), byName["gone.tif"]);
    // the identification is the creation time, which the display column shows
    EXPECT_EQ(byName["kept.tif"]->creationTime().date(), QDate::currentDate().addDays(-1));
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto* item = qobject_cast<CqvSACFinishedProcessItem*>(model.itemAt(row));
        EXPECT_EQ(model.data(model.index(row, 3)).toString(), item->fileName());
        EXPECT_EQ(model.data(model.index(row, 4)).toString(), item->sizeText());
        EXPECT_EQ(model.data(model.index(row, 6)).toString(), dir.path());
    }
    // without a cut-off nothing is purged
    CqvSACFinishedProcessItemModel keepAll;
    const SqvPreload old = preloadOf(sacRow(identificationDaysAgo(400), dir.path(), "old.tif", 4));
    // 400 days old and still accepted, because the cut-off is a null QDateTime.
    EXPECT_TRUE(keepAll.addFromDatabaseRow(old, QDateTime()));
}

TEST(SACProcessItems, aRowWithoutNamesIsLoggedAndListedPlain)
{
    // Has to exist before the row is added, as it collects the messages logged during its
    // lifetime.
    CqvLogCapture log;
    CqvSACFinishedProcessItemModel model;
    CqvParameterSet attributes;
    attributes.setValue("SACIdentification", identificationDaysAgo(0));
    attributes.setValue("SACState", QStringLiteral("4"));
    CqvSACFinishedProcessItem* item = model.addFromDatabaseRow(preloadOf(attributes), QDateTime());
    ASSERT_TRUE(item);
    // The stored state 4 is not taken over when name and path are absent; the row is listed in
    // state 0 all the same.
    EXPECT_EQ(item->state(), 0);
    EXPECT_TRUE(log.text().contains(QLatin1String("Empty values reading sac-database entries!")));
    EXPECT_EQ(model.rowCount(), 1);
}

TEST(SACProcessItems, deletingResultsRemovesRegularFilesAndMarksTheFinishedRows)
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(writeBytes(dir.filePath("a.tif"), 100));
    ASSERT_TRUE(writeBytes(elsewhere.filePath("precious.tif"), 100));
    // b.tif is a link to a file outside the folder, standing where a result is expected. Deletion
    // must leave both the link and its target alone.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("precious.tif"), dir.filePath("b.tif")));
    CqvSACProcessItemModel run;
    CqvSACFinishedProcessItemModel finished;
    // A message row among the results, which deletion and counting have to pass over.
    run.createItem(QStringLiteral("Starting 1x Prescan"), 0);
    QList<CqvSACFinishedProcessItem*> rows;
    for (const char* name : {"a.tif", "b.tif"}) {
        CqvSACImageProcessItem* image = run.createImageItem(QStringLiteral("Scan and process frame"));
        EXPECT_EQ(image->state(), 1);
        image->slotSetProcessName(QStringLiteral("Frame \u2192 ") + dir.filePath(name));
        image->finish();
        // Holds for the link as well, since the check for existence follows it to its target.
        ASSERT_EQ(image->state(), 4);
        // The finished row stays tied to the image row: deleting through the run list is what
        // later sets it to state 5.
        rows << finished.addFromImageItem(image);
        EXPECT_EQ(rows.last()->state(), 1);
        EXPECT_FALSE(rows.last()->thumbnail().isNull()); // the placeholder while it waits
    }
    EXPECT_EQ(run.countOpenableResults(), 2);
    // Created after the setup, so that the text holds the messages of the deletion.
    CqvLogCapture log;
    run.deleteAllResults();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("a.tif")));
    // a link in a result's place is not ours to remove, and never its target
    EXPECT_TRUE(QFileInfo(dir.filePath("b.tif")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath("precious.tif")));
    EXPECT_TRUE(log.text().contains(QStringLiteral("Error removing b.tif from directory ") + dir.path()));
    // Both rows leave the openable state, also the one whose link stayed on the disk; the finished
    // rows below likewise both become 5 and ask for a database update.
    EXPECT_EQ(run.countOpenableResults(), 0);
    for (CqvSACFinishedProcessItem* row : rows) {
        EXPECT_EQ(row->state(), 5);
        EXPECT_TRUE(row->needsDatabaseUpdate());
    }
    EXPECT_EQ(finished.itemsNeedingDatabaseUpdate().size(), 2);
    // The run list is emptied last, after the finished rows built from its items have been
    // checked.
    run.removeAllItems();
    EXPECT_EQ(run.rowCount(), 0);
}

TEST(SACProcessItems, modelsAnswerByRowColumnAndStep)
{
    CqvSACProcessItemModel run;
    QAbstractItemModelTester tester(&run, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(run.columnCount(), 4);
    EXPECT_EQ(run.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Information"));
    // One past the last of the four columns: an empty text, not an error.
    EXPECT_TRUE(run.headerData(4, Qt::Horizontal).toString().isEmpty());
    EXPECT_EQ(run.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
        QStringLiteral("Timestamp when action was started"));
    EXPECT_EQ(run.lastItemOfStep(2), nullptr);
    CqvSACProcessItem* first = run.createProcessItem(QStringLiteral("Starting 1x Prescan"), 2);
    run.createItem(QStringLiteral("note"), 0);
    CqvSACProcessItem* second = run.createProcessItem(QStringLiteral("Starting 4x Prescan"), 2);
    // Two rows share step 2 with a message between them; the later one is returned.
    EXPECT_EQ(run.lastItemOfStep(2), second);
    EXPECT_NE(run.lastItemOfStep(2), first);
    QSignalSpy changed(&run, &QAbstractItemModel::dataChanged);
    first->appendInformation(QStringLiteral("Found frames: 3"));
    // Appending information reports a single cell, column 2 of row 0, so a view repaints no more
    // than that.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex(), run.index(0, 2));
    EXPECT_EQ(changed.at(0).at(1).toModelIndex(), run.index(0, 2));
    EXPECT_EQ(run.data(run.index(0, 2)).toString(), QStringLiteral("Starting 1x Prescan; Found frames: 3"));
    // -1 reports the whole row, so the range ends at column 3, the last one.
    emit second->signalUpdate(-1);
    EXPECT_EQ(changed.at(1).at(1).toModelIndex(), run.index(2, 3));
    // The index carries the item's pointer, so a view or delegate can get from an index to its
    // item.
    EXPECT_EQ(run.index(1, 0).internalPointer(), run.itemAt(1));
    EXPECT_EQ(run.data(run.index(0, 1), Qt::SizeHintRole).toSize(), QSize(20, 20));
    EXPECT_TRUE(run.data(run.index(0, 0)).toString().contains(QStringLiteral(" / ")));

    CqvSACFinishedProcessItemModel finished;
    EXPECT_EQ(finished.columnCount(), 7);
    EXPECT_EQ(finished.headerData(5, Qt::Horizontal).toString(), QStringLiteral("Reveal in Explorer"));
    // The height applies to rows added later too: the size hint below is 64 high, while the width
    // of 20 comes from the column.
    finished.slotItemHeightChanged(64);
    finished.createItem(QString(), 7);
    EXPECT_EQ(finished.data(finished.index(0, 2), Qt::SizeHintRole).toSize(), QSize(20, 64));
}

TEST(SACProcessItems, theThumbnailReachesTheRowBeforeTheThreadReportsItsEnd)
{
    QTemporaryDir dir;
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    ASSERT_TRUE(picture.save(dir.filePath("result.jpg"), "JPG", 95));
    auto image = imageItemWithResult(dir.filePath("result.jpg"));
    image->finish();
    ASSERT_EQ(image->state(), 4);
    // Built from the image row's pointer; image is declared first and so outlives both this row
    // and the thread.
    CqvSACFinishedProcessItem row(image.get());
    EXPECT_EQ(row.sizeText().endsWith(QLatin1String(" KB")), true);
    CqvSACThumbnailThread thread;
    thread.setItem(&row);
    thread.setItem(nullptr); // kept
    EXPECT_EQ(thread.item(), &row);
    bool thumbnailAtFinish = false;
    // With the row as context the handler runs in the row's thread, through the event queue. It
    // notes whether the thumbnail was there by then: a picture of 320 x 200 has to give one that
    // is wider than high.
    QObject::connect(&thread, &QThread::finished, &row, [&] {
        row.setState(4);
        thumbnailAtFinish = !row.thumbnail().isNull() && row.thumbnail().width() > row.thumbnail().height();
    });
    thread.start();
    // the thread itself: a spy's wait would miss an end that came before it began; the queued
    // handler of its end runs after it
    ASSERT_TRUE(thread.wait(NqvTestEnv::kPatienceMs));
    // Delivers what the thread queued, the thumbnail and then its end.
    QCoreApplication::processEvents();
    EXPECT_TRUE(thumbnailAtFinish);
    const QImage thumbnail = row.thumbnail();
    ASSERT_FALSE(thumbnail.isNull());
    const QColor centre = thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2);
    // The limits are wide because JPEG and scaling shift the original red of 200 and blue of 40.
    EXPECT_GT(centre.red(), 120);
    EXPECT_LT(centre.blue(), 120);
    // the cache is rebuilt only for a size it no longer fits
    const QImage scaled = row.scaledThumbnail(QSize(78, 78));
    EXPECT_EQ(scaled.width(), 78);
    // An equal cache key means that the very same image data is returned and not a new scaling.
    // The next call asks for another shape, in which the height of 78 is the limit.
    EXPECT_EQ(row.scaledThumbnail(QSize(78, 78)).cacheKey(), scaled.cacheKey());
    EXPECT_EQ(row.scaledThumbnail(QSize(510, 78)).height(), 78);
}

namespace {
// A JPEG whose header, read off the GUI thread, waits at a gate until the application is on
// its way out: the archive's thumbnail thread is still at work when the application goes.
QSemaphore gAtTheGate;
// Both semaphores start at zero, so an acquire blocks until the other side has released. One
// reports that the thread has arrived, the other lets it go on.
QSemaphore gGateOpen;

// Both overloads wait, as either may be the one the thread calls first; the flag in
// waitAtTheGate() is shared by them and by all instances, so just one call is held.
class CqvGatedJPG : public CqvImageFileJPG
{
public:
    CqvBitmapHead loadImageInformation(const QString& path, qint64 offset) override
    {
        waitAtTheGate();
        return CqvImageFileJPG::loadImageInformation(path, offset);
    }
    CqvBitmapHead loadImageInformation(CqvFile* file, qint64 offset) override
    {
        waitAtTheGate();
        return CqvImageFileJPG::loadImageInformation(file, offset);
    }
    // A copy has to be of this class too, or a reader working on a clone would pass without
    // waiting.
    CqvImageFileBase* clone() override { return new CqvGatedJPG; }

private:
    // The thumbnail thread's first read of the header waits; its later ones go through.
    static void waitAtTheGate()
    {
        static std::atomic<bool> passed {false};
        // The order of the two conditions matters: a read on the GUI thread returns before the
        // exchange and so does not use up the one wait meant for the thumbnail thread.
        if (QThread::currentThread() == QCoreApplication::instance()->thread() || passed.exchange(true)) return;
        // Reports the arrival before blocking; the other way round the test and the thread would
        // wait for each other.
        gAtTheGate.release();
        gGateOpen.acquire();
    }
};
} // namespace

TEST(SACProcessItems, aThumbnailStillBeingMadeWhenTheApplicationEndsIsFinishedBeforeItGoes)
{
    // The child ends with the thread inside its work; the parent sees how the child ended.
    if (!inFreshProcess()) return;
    // Replaces the reader for JPEG in the application-wide list, which stays inside the child
    // process.
    CqvImageFileList::instance().registerImageFileType(
        CqvImageFileJPG::kTypeId, new CqvImageFileFactoryBaseT<CqvGatedJPG>);
    // Static, because the thread reads the file after this test's body has returned.
    static QTemporaryDir dir;
    QImage picture(1200, 800, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    ASSERT_TRUE(picture.save(dir.filePath("result.jpg"), "JPG", 95));
    // Row and item stay for the thread to the very end, as a closed dialog's rows do not.
    static std::unique_ptr<CqvSACImageProcessItem> image = imageItemWithResult(dir.filePath("result.jpg"));
    image->finish();
    // Never deleted here: the thread still works on the row when the test ends, so it must not
    // belong to this scope.
    auto* row = new CqvSACFinishedProcessItem(image.get());
    // The application is the parent, so it is the application's end that meets the running thread.
    auto* thread = new CqvSACThumbnailThread(QCoreApplication::instance());
    thread->setItem(row);
    thread->start();
    // Makes sure that the thread is inside its read before the test returns; otherwise the
    // application could end before the work had begun.
    ASSERT_TRUE(gAtTheGate.tryAcquire(1, 20000));
    // The application's post routines run last added first: the gate opens as it starts to go.
    qAddPostRoutine([] { gGateOpen.release(); });
}

TEST(SACProcessItems, theFullImageLoaderFollowsTheShownFinishedRow)
{
    QTemporaryDir dir;
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.filePath("result.jpg"), "JPG", 100));
    CqvSACFinishedProcessItem row(preloadOf(sacRow(identificationDaysAgo(0), dir.path(), "result.jpg", 4)));
    CqvImageFrame frame;
    // Smaller than the picture of 400 x 300, so the size checked at the end can come neither from
    // the frame nor from the small image.
    frame.resize(200, 100);
    auto* thread = new CqvSACLoadHiResImageThread(&frame);
    // No row is shown yet, so the loader has no file to read.
    EXPECT_TRUE(thread->filePath().isEmpty());
    frame.setLoadingThread(thread);
    frame.show();
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::blue);
    // Showing the small image together with its row is what gives the loader the path and starts
    // it; the test never calls start() itself.
    frame.setImage(small, &row);
    EXPECT_EQ(thread->filePath(), dir.filePath("result.jpg"));
    ASSERT_TRUE(thread->wait(20000));
    // The loaded image is handed over through the event queue. The second round takes in events
    // that were posted while the first was handled.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(frame.fullImage().size(), QSize(400, 300));
}

#include "tst_SACProcessItems.moc"
