/*
 * Drives the one process-wide light table controller through folder navigation, settings,
 * favourites, file opening, attributes, watching and renames, and checks the outcome through
 * getters, signals, models and the stored databases. The fixture gives a test its own temporary
 * folder and attaches a table view, through which the thumbnail model selects. Controller,
 * preferences, frame list and loader are singletons, so their state outlives a test: SetUp hides
 * the controller and moves it to the new folder, and TearDown drains the loader before it detaches
 * the view, the link and the frames. Signal spies are created after the preparing calls, so that
 * their counts cover just the step under test. Two tests for image-file mode work without the
 * fixture and do their own cleanup.
 */
#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Base/qvSystem.h"
#include "Dialog/qvPreferenceFileRemover.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvBitmapHead.h"
#include "Jobs/qvGlobalFrameList.h"
#include "LightTable/qvZRXDirectoryModel.h"
#include "LightTable/qvZRXModelView.h"
#include "LightTable/qvZRXProcessController.h"
#include "LightTable/qvZRXSplitter.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailFactory.h"
#include "LightTable/qvZRXThumbnailModel.h"
#include "LightTable/qvZRXThumbnailObj.h"
#include "LightTable/qvZRXThumbnailProxyModel.h"
#include "LightTable/qvZRXThumbnailWidget.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaGlobalList.h"
#include "Window/qvDocumentWindow.h"
#include "Window/qvPreviewManager.h"
#include "Scan/qvLightTableLink.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameThumbnails.h"

#include "../Dialog/qvMessageBoxCloser.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QItemSelectionModel>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QTableView>
#include <algorithm>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The view the thumbnail model selects through, as the grid view is to it.
class SqvSelectingView : public QTableView, public CqvZRXModelView
{
public:
    // Asked from the view at each call, because QAbstractItemView::setModel() installs a new
    // selection model; a pointer kept from before setModel() would refer to the old one.
    QItemSelectionModel* viewSelectionModel() const override { return selectionModel(); }
    void deselectAll() override { clearSelection(); }
    // Stores the index without touching the selection; the change happens when
    // applyPendingCurrentIndex() is called.
    void setPendingCurrentIndex(const QModelIndex& viewIndex) override { m_pending = viewIndex; }
    void applyPendingCurrentIndex() override
    {
        // A persistent index turns invalid when its row is removed or the model is reset, so a
        // target that vanished between setting and applying leaves the selection as it is.
        if (m_pending.isValid())
            selectionModel()->select(m_pending, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Clearing the index makes a second call do nothing until a new one is set, so that an old
        // target cannot replace a selection made later.
        m_pending = QModelIndex();
    }
    // This view keeps no scroll state: it reports 0, 0 and drops the values it is given, so scroll
    // positions cannot be tested through it.
    QPair<int, int> scrollValues() const override { return {0, 0}; }
    void setPendingScrollValues(const QPair<int, int>&) override { }

    // Selects the rows whose file name is one of `names`.
    void selectNames(const QStringList& names)
    {
        // The old selection goes once, before the loop. The loop then adds rows with Select;
        // ClearAndSelect there would leave just the last matching row selected.
        selectionModel()->clearSelection();
        for (int row = 0; row < model()->rowCount(); ++row) {
            const QModelIndex index = model()->index(row, 0);
            // Both casts are unchecked. The view's model has to be a sort/filter proxy, and the
            // source index behind each row has to carry a CqvZRXThumbnailObj pointer, as is the
            // case for the thumbnail proxy model set in SetUp. A view on another model, such as
            // the favourites list, must select by row instead.
            const auto* object = static_cast<CqvZRXThumbnailObj*>(
                static_cast<const QSortFilterProxyModel*>(model())->mapToSource(index).internalPointer());
            // Rows without an object are passed over. Names that match no row are ignored
            // silently, so a misspelt name shows up later as a selection that is too small.
            if (object && names.contains(object->fileInfo().fileName()))
                selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

private:
    // Persistent, so that it follows its row when sorting or insertion moves it between setting
    // and applying; a plain QModelIndex must not be kept across such changes.
    QPersistentModelIndex m_pending;
};

// Works on the controller singleton, not on a fresh object. Sort type, watch flags or favourites
// changed by one test are still there for the next one in the same process, which is why several
// tests end by putting values back.
class ZRXThumbnailController : public ::testing::Test
{
protected:
    // The order matters: the controller is brought to the hidden state, then pointed at the empty
    // folder, and the view gets its model before the thumbnail model gets the view, so that a
    // selection model exists by the time it is asked for.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // each test starts hidden, without history and in its own folder
        if (m_controller.isVisible()) m_controller.toggleZRX();
        // Starting hidden, the two calls go to shown and back to hidden. The number of calls has
        // to stay even, or tests that toggle once to show the light table would hide it instead.
        m_controller.toggleZRX();
        m_controller.toggleZRX();
        ASSERT_TRUE(m_controller.setActDirectory(QDir(m_dir.path())));
        m_view.setModel(m_controller.thumbnailProxyModel());
        m_controller.thumbnailModel()->setView(&m_view);
    }
    // GoogleTest runs this even when an ASSERT ended the test body early, so cleanup that later
    // tests depend on belongs here and not at the end of a test.
    void TearDown() override
    {
        // no loader may still run when the process ends and Qt's own statics go
        CqvZRXProcessController& loader = CqvZRXProcessController::instance();
        // Emptying the queues first keeps the wait short: just the loads already running have to
        // finish. qWaitFor() processes events meanwhile, so completions that arrive through the
        // event loop can still be delivered.
        loader.clearLoadQueues();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !loader.isBusy(); }, NqvTestEnv::kPatienceMs));
        // m_view is destroyed with the fixture while the controller lives on, so the model must
        // let go of the pointer now. The link and the frame list are emptied for the same reason:
        // the next test expects no registered light table and expects its first source at index 0.
        m_controller.thumbnailModel()->setView(nullptr);
        CqvLightTableLink::registerLink(nullptr);
        CqvSingleton<CqvGlobalFrameList>::instance().clear(true);
    }

    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    // Writes a file whose default content is no picture at all, which is enough for tests about
    // names and listing. Returns the full path, so that a caller can create the file and use its
    // path in one expression.
    QString write(const QString& name, const QByteArray& bytes = "not an image")
    {
        // mkpath() also succeeds for a folder that exists. A plain name therefore works as well as
        // "a/b/inner.jpg", for which a and a/b are created first.
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path(name)).absolutePath()));
        EXPECT_TRUE(NqvTestEnv::writeFile(path(name), bytes)) << name.toStdString();
        return path(name);
    }
    // Writes a real JPEG that the loader can decode. Unlike write() it creates no parent folders,
    // so the name has to lie in a folder that already exists.
    QString jpeg(const QString& name, const QSize& size = QSize(80, 60))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkYellow);
        EXPECT_TRUE(image.save(path(name), "JPEG"));
        return path(name);
    }
    // Takes the entries that are files, not folders, in the order the model returns them. Tests
    // compare the list with a fixed sequence, so this checks the order as well as the content.
    QStringList fileNamesInModel() const
    {
        QStringList names;
        for (const CqvZRXThumbnailObj* object : m_controller.thumbnailModel()->objectsOfKind(true))
            names << object->fileInfo().fileName();
        return names;
    }
    // Replaces the whole settings group instead of merging into it: with the group removed first,
    // a key missing from the set is truly absent when reloadSettings() reads it. An empty set
    // writes nothing and so gives the state with no stored settings.
    void writeSettings(const CqvParameterSet& set)
    {
        CqvPreferences::instance().removeGroup("ZRXSettings");
        if (!set.isEmpty()) ASSERT_EQ(CqvPreferences::instance().writeGroup("ZRXSettings", set, true, 0),
            CqvPreferences::EqvResult::kOk);
        m_controller.reloadSettings();
    }

    // Declared before the view, so it is destroyed after it; the destructor of QTemporaryDir
    // deletes the folder with its files.
    QTemporaryDir m_dir;
    SqvSelectingView m_view;
    CqvZRXThumbnailController& m_controller = CqvZRXThumbnailController::instance();
};

// The controller's signals that any navigation may emit, counted together.
struct SqvNavigationSpies
{
    explicit SqvNavigationSpies(CqvZRXThumbnailController& c)
        : selection(&c, &CqvZRXThumbnailController::signalThumbnailSelection),
          directory(&c, &CqvZRXThumbnailController::signalCurrentDirectoryChanged),
          files(&c, &CqvZRXThumbnailController::signalCurrentNumberOfFilesChanged),
          history(&c, &CqvZRXThumbnailController::signalLastDirectoryListChanged),
          filter(&c, &CqvZRXThumbnailController::signalClearFilter)
    {
    }
    // Used to prove that nothing at all was emitted, or nothing beyond the signals already
    // accounted for, without naming each signal.
    int total() const { return selection.count() + directory.count() + files.count() + history.count() + filter.count(); }

    QSignalSpy selection, directory, files, history, filter;
};

} // namespace

// Of the files made here two are listed: a.JPG, whose suffix matches regardless of case, and
// b.tif, a link to a TIFF. The PNG files and x.tif.part are not. The link d.tif is left out as
// well, although its own name ends in .tif, because the file it points to is a PNG.
TEST_F(ZRXThumbnailController, ListsTheImageFilesAndTheLinksToImageFilesOfTheFolder)
{
    // The target lies outside the listed folder, so b.tif can enter the model only as a link and
    // not through its target.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.path() + QStringLiteral("/target.tif");
    ASSERT_TRUE(NqvTestEnv::writeFile(target, "tiff bytes"));
    write(QStringLiteral("a.JPG"));
    ASSERT_TRUE(QFile::link(target, path(QStringLiteral("b.tif"))));
    write(QStringLiteral("c.png"));
    write(QStringLiteral("e.png"));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("e.png")), path(QStringLiteral("d.tif"))));
    write(QStringLiteral("x.tif.part"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));

    SqvNavigationSpies spies(m_controller);
    m_controller.putActDirectoryFilesToModel();
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma in the list would otherwise split the macro argument.
    EXPECT_EQ(fileNamesInModel(), (QStringList {QStringLiteral("a.JPG"), QStringLiteral("b.tif")}));
    ASSERT_EQ(m_controller.thumbnailModel()->objectsOfKind(false).size(), 1);
    EXPECT_EQ(m_controller.thumbnailModel()->objectsOfKind(false).first()->fileInfo().fileName(), QStringLiteral("sub"));
    ASSERT_EQ(spies.directory.count(), 1);
    EXPECT_EQ(spies.directory.first().first().value<QDir>().absolutePath(), m_dir.path());
    ASSERT_EQ(spies.files.count(), 1);
    // The signal carries the number of files alone: 2, although the model also holds the folder
    // entry "sub".
    EXPECT_EQ(spies.files.first().first().toInt(), 2);

    // a folder that went away leaves the model as it was, logged, without a signal
    QTemporaryDir gone;
    const QString gonePath = gone.path();
    const QDir before = m_controller.actDirectory();
    ASSERT_TRUE(gone.remove());
    EXPECT_FALSE(m_controller.setActDirectory(QDir(gonePath)));
    EXPECT_EQ(m_controller.actDirectory(), before);
    // Still the one directory and the one file-count signal from the listing above, so the refused
    // folder change added none.
    EXPECT_EQ(spies.total(), 2);

    // a new file reaches the model through the update, counted once
    write(QStringLiteral("f.jpeg"));
    m_controller.updateFilesOfActDirectoryToModel();
    EXPECT_EQ(fileNamesInModel().size(), 3);
    ASSERT_EQ(spies.files.count(), 2);
    EXPECT_EQ(spies.files.last().first().toInt(), 3);
}

// Two kinds of correction are told apart. Choices such as the sort type are reset to a default (7
// becomes 0, thumbnail mode 3 becomes 1), while amounts are clipped to the nearest bound (zoom
// 20000 becomes 10000, height 0 becomes 1). Values in range pass unchanged and without a warning.
TEST_F(ZRXThumbnailController, StoredSettingsOutOfRangeAreResetOrClippedWithTheirWarning)
{
    using Getter = std::function<int(const CqvZRXThumbnailController&)>;
    struct Case
    {
        const char* key;
        int stored;
        Getter value;
        int expected;
        // The expected end of the log line, or nullptr when the value must be accepted without any
        // warning.
        const char* warning;
    };
    // std::function can call a pointer to a member function with the object as its argument, so
    // the table can hold plain getters of the controller.
    const Getter sort = &CqvZRXThumbnailController::sortType;
    const Getter zoom = &CqvZRXThumbnailController::zoomFactor;
    // Zoom 0 is accepted as it is, although -5 is clipped to 1 and not to 0. A simple clamp to
    // 1..10000 would therefore break the zoom 0 row.
    const Case cases[] = {
        {"ZRXSortType", 7, sort, 0, "has reset sortType."},
        {"ZRXSortType", 4, sort, 4, nullptr},
        {"ZRXPreviewMode", 2, &CqvZRXThumbnailController::previewMode, 0, "has reset previewMode."},
        {"ZRXThumbnailMode", 3, &CqvZRXThumbnailController::thumbnailMode, 1, "has reset thumbnailMode."},
        {"ZRXThumbnailMode", 0, &CqvZRXThumbnailController::thumbnailMode, 0, nullptr},
        {"ZRXZoomFactor", 0, zoom, 0, nullptr},
        {"ZRXZoomFactor", -5, zoom, 1, "has clipped zoomFactor."},
        {"ZRXZoomFactor", 20000, zoom, 10000, "has clipped zoomFactor."},
        {"ZRXThumbnailAreaHeight", 0, &CqvZRXThumbnailController::thumbnailAreaHeight, 1,
            "has clipped thumbnailAreaHeight."},
        {"ZRXUserDirectoryPage", -2, &CqvZRXThumbnailController::userDirectoryPage, 1,
            "has clipped userDirectoryPage."},
    };
    for (const Case& c : cases) {
        CqvParameterSet set;
        set.setValue(c.key, c.stored);
        // Created anew for each case and before the settings are reloaded, so that it catches the
        // warning of this case and none from the one before.
        CqvLogCapture log;
        writeSettings(set);
        EXPECT_EQ(c.value(m_controller), c.expected) << c.key << " " << c.stored;
        const QStringList warnings = log.lines().filter(QStringLiteral("Warning: CqvZRXThumbnailController"));
        if (c.warning) {
            // Exactly one warning is wanted: a corrected value must not be reported twice, nor may
            // the absent keys of the same group cause warnings of their own.
            ASSERT_EQ(warnings.size(), 1) << c.key << " " << c.stored;
            EXPECT_TRUE(warnings.first().endsWith(QLatin1String(c.warning))) << warnings.first().toStdString();
        } else {
            EXPECT_TRUE(warnings.isEmpty()) << c.key << " " << c.stored;
        }
    }

    // nothing stored: the favourites are the Pictures and the Desktop folder, in this order
    writeSettings(CqvParameterSet());
    // value(0) yields an empty string when the platform names no such location, where first() on
    // an empty list would not be allowed.
    const QStringList favourites {QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0),
        QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0)};
    QStringList paths;
    for (const QDir& directory : m_controller.userDirectories()) paths << directory.path();
    EXPECT_EQ(paths, favourites);
    EXPECT_EQ(m_controller.zoomFactor(), 200);
    EXPECT_EQ(m_controller.thumbnailMode(), 1);
}

TEST_F(ZRXThumbnailController, SavedSettingsComeBackAsTheyWereAndSqliteReadsThem)
{
    m_controller.setSortType(3);
    m_controller.setZoomFactor(321);
    m_controller.setThumbnailAreaHeight(555);
    m_controller.setPreviewMode(1);
    m_controller.setThumbnailMode(7);
    // The mode is corrected already in the setter, to the same value 1 that loading uses for a
    // stored mode out of range.
    EXPECT_EQ(m_controller.thumbnailMode(), 1) << "a mode outside 0..2 is stored as 1";
    m_controller.setThumbnailMode(2);
    // The length is given because the data begins with a zero byte; without it the constructor
    // would stop there and yield an empty array. The 17 bytes are the 16 written ones and the
    // terminating zero, so the round trip is checked for zero bytes at both ends and for a byte
    // above 127.
    const QByteArray header("\x00\xff header, state", 17);
    m_controller.setListViewSettings(header);
    const QString favourite = write(QStringLiteral("fav/keep.jpg"));
    ASSERT_TRUE(m_controller.addUserDirectory(QDir(QFileInfo(favourite).absolutePath())));
    const int favourites = m_controller.userDirectories().size();
    // What a newer version keeps in the group survives this version's save.
    CqvParameterSet newer = CqvPreferences::instance().readGroup("ZRXSettings");
    newer.setValue("ZRXSettingOfANewerVersion", QStringLiteral("kept"));
    CqvPreferences::instance().writeGroup("ZRXSettings", newer, true, 0);
    m_controller.saveSettings();
    EXPECT_EQ(CqvPreferences::instance().readGroup("ZRXSettings")["ZRXSettingOfANewerVersion"].toQString(),
        QStringLiteral("kept"));

    if (NqvTestEnv::hasTool(QStringLiteral("sqlite3"))) {
        const QString stored = NqvTestEnv::toolOutput(QStringLiteral("sqlite3"),
            {CqvPreferences::instance().getDatabaseFile(),
                QStringLiteral("SELECT ZRXSortType || '|' || ZRXZoomFactor || '|' || ZRXActDirectory FROM ZRXSettings")})
                                   .trimmed();
        // The stored values carry a trailing blank, hence "3 |321 |". The blank after the path is
        // at the end of the output, where trimmed() has removed it.
        EXPECT_EQ(stored, QStringLiteral("3 |321 |") + m_dir.path());
    }

    // Different values are put in memory before loading. Without this the checks below would pass
    // even if loadSettings() did nothing.
    m_controller.setSortType(0);
    m_controller.setZoomFactor(10);
    m_controller.setListViewSettings(QByteArray());
    m_controller.loadSettings();
    EXPECT_EQ(m_controller.sortType(), 3);
    EXPECT_EQ(m_controller.zoomFactor(), 321);
    EXPECT_EQ(m_controller.thumbnailAreaHeight(), 555);
    EXPECT_EQ(m_controller.previewMode(), 1);
    EXPECT_EQ(m_controller.thumbnailMode(), 2);
    EXPECT_EQ(m_controller.listViewSettings(), header);
    EXPECT_EQ(m_controller.actDirectory().absolutePath(), m_dir.path());
    ASSERT_EQ(m_controller.userDirectories().size(), favourites);
    EXPECT_EQ(m_controller.userDirectories().last().absolutePath(), QFileInfo(favourite).absolutePath());
    // Both steps are needed: removing the group clears the database, and reloading brings the
    // singleton back to its defaults, so that zoom 321 or mode 2 does not reach the next test.
    CqvPreferences::instance().removeGroup("ZRXSettings");
    m_controller.reloadSettings();
}

TEST_F(ZRXThumbnailController, GoingBackWithoutHistoryOrAboveTheRootEmitsNothing)
{
    SqvNavigationSpies spies(m_controller);
    m_controller.slotToLastDirectory();
    m_controller.slotDirectoriesBack(0);
    EXPECT_EQ(spies.total(), 0);
    EXPECT_EQ(m_controller.actDirectory().absolutePath(), m_dir.path());

    ASSERT_TRUE(m_controller.setActDirectory(QDir(QStringLiteral("/"))));
    // A second set of spies, started after the move to the root, leaves out whatever
    // setActDirectory() itself emitted.
    SqvNavigationSpies atRoot(m_controller);
    m_controller.slotDirectoriesBack(3);
    m_controller.slotOneDirectoryBack();
    EXPECT_EQ(atRoot.total(), 0);
    EXPECT_EQ(m_controller.actDirectory().absolutePath(), QStringLiteral("/"));
    // The move to the root left no history entry either: setActDirectory() changes the folder
    // without recording the one it leaves.
    EXPECT_TRUE(m_controller.directoryHistory().isEmpty());
}

TEST_F(ZRXThumbnailController, UpTwoLevelsAndBackAgainThroughTheHistory)
{
    write(QStringLiteral("a/b/inner.jpg"));
    ASSERT_TRUE(m_controller.setActDirectory(QDir(path(QStringLiteral("a/b")))));
    SqvNavigationSpies spies(m_controller);
    m_controller.slotDirectoriesBack(2);
    EXPECT_EQ(m_controller.actDirectory().absolutePath(), m_dir.path());
    // One entry for a jump of two levels: the history keeps the folder the user left, a/b, and not
    // the folder a that was passed on the way.
    ASSERT_EQ(m_controller.directoryHistory().size(), 1);
    EXPECT_EQ(m_controller.directoryHistory().last().absolutePath(), path(QStringLiteral("a/b")));
    ASSERT_EQ(spies.history.count(), 1);
    // The flag tells whether there is a folder to go back to: true after the jump up, false once
    // the single entry has been used.
    EXPECT_TRUE(spies.history.first().first().toBool());
    ASSERT_EQ(spies.selection.count(), 1);
    // Leaving a folder also announces an empty selection, so that receivers do not hold on to
    // thumbnails of the folder that was left.
    EXPECT_TRUE(spies.selection.first().first().value<QList<CqvZRXThumbnailObj*>>().isEmpty());
    EXPECT_EQ(spies.filter.count(), 1);

    m_controller.slotToLastDirectory();
    EXPECT_EQ(m_controller.actDirectory().absolutePath(), path(QStringLiteral("a/b")));
    // Going back takes the entry off and does not record a/b's counterpart, so going back twice
    // cannot swing between two folders.
    EXPECT_TRUE(m_controller.directoryHistory().isEmpty());
    ASSERT_EQ(spies.history.count(), 2);
    EXPECT_FALSE(spies.history.last().first().toBool());
    EXPECT_EQ(fileNamesInModel(), QStringList {QStringLiteral("inner.jpg")});

    // into a sub-folder by its folder entry, and the way back is remembered
    ASSERT_TRUE(m_controller.setActDirectory(QDir(path(QStringLiteral("a")))));
    // Read directly after setActDirectory(), without a call to putActDirectoryFilesToModel():
    // changing the folder has to fill the model by itself.
    const QList<CqvZRXThumbnailObj*> folders = m_controller.thumbnailModel()->objectsOfKind(false);
    ASSERT_EQ(folders.size(), 1);
    m_controller.openDirectoryObject(folders.first());
    EXPECT_EQ(m_controller.actDirectory().absolutePath(), path(QStringLiteral("a/b")));
    ASSERT_EQ(m_controller.directoryHistory().size(), 1);
    EXPECT_EQ(m_controller.directoryHistory().last().absolutePath(), path(QStringLiteral("a")));
}

TEST_F(ZRXThumbnailController, FavouritesRefuseDuplicatesAndVolumeRoots)
{
    QSignalSpy added(&m_controller, &CqvZRXThumbnailController::signalDirectoryAddedByUser);
    const int before = m_controller.userDirectories().size();
    struct Case
    {
        QString path;
        bool accepted;
    };
    // The order of the rows matters, since each works on the list left by the one before: the
    // folder is accepted once, then refused as a duplicate, and refused again with a trailing
    // slash. The root is refused although it is not in the list.
    const Case cases[] = {
        {m_dir.path(), true},
        {m_dir.path(), false},
        {m_dir.path() + QStringLiteral("/"), false},
        {QStringLiteral("/"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_controller.addUserDirectory(QDir(c.path)), c.accepted) << c.path.toStdString();
    EXPECT_EQ(m_controller.userDirectories().size(), before + 1);
    EXPECT_EQ(added.count(), 0) << "only the folder dialog announces an added folder";

    // removing the selected favourite through the user folder list
    m_controller.refreshDirectoryModels();
    SqvSelectingView strip;
    strip.setModel(m_controller.userDirectoryModel());
    m_controller.userDirectoryModel()->setView(&strip);
    // New favourites are appended, so the last row is the folder added above and not one of the
    // favourites that were there before.
    const int row = m_controller.userDirectories().size() - 1;
    strip.selectionModel()->select(strip.model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_controller.slotRemoveSelectedUserDirectories();
    // The strip is a local object while the model belongs to the singleton, so the pointer must be
    // withdrawn before the test returns.
    m_controller.userDirectoryModel()->setView(nullptr);
    EXPECT_EQ(m_controller.userDirectories().size(), before);
}

// Opening runs in two steps. slotBeginOpenSelectedThumbnails() builds the list, leaves out the
// file that is already current, and asks for the light table to be toggled;
// finishToggleAnimation() then sends the list. If nothing is left in it, no open signal follows
// and the toggle action is simply enabled again.
TEST_F(ZRXThumbnailController, OpeningOnlyTheCurrentSourceTogglesWithAnEmptyList)
{
    const QString current = jpeg(QStringLiteral("current.jpg"));
    const QString other = jpeg(QStringLiteral("other.jpg"));
    CqvGlobalFrameList& frames = CqvSingleton<CqvGlobalFrameList>::instance();
    frames.addImageFileSource(current, QString(), nullptr);
    ASSERT_EQ(frames.indexOfSource(current), 0);
    frames.setCurrentSource(0, true);
    m_controller.putActDirectoryFilesToModel();

    QAction action(QStringLiteral("light table"));
    action.setEnabled(false);
    m_controller.setToggleAction(&action);
    QSignalSpy toggles(&m_controller, &CqvZRXThumbnailController::signalToggleZRX);
    QSignalSpy opened(&m_controller, &CqvZRXThumbnailController::signalOpenFileList);

    // shown, the light table selects the file the scanning view has open
    m_controller.toggleZRX();
    const QList<CqvZRXThumbnailObj*> shown = m_controller.thumbnailModel()->selectedObjects();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->filePath(), current);
    m_controller.toggleZRX();

    m_view.selectNames({QStringLiteral("current.jpg")});
    m_controller.slotBeginOpenSelectedThumbnails();
    // The count is 1 although toggleZRX() ran twice after the spy was attached: toggleZRX() itself
    // does not emit this signal, the opening slot does.
    EXPECT_EQ(toggles.count(), 1);
    EXPECT_TRUE(m_controller.openFileList().isEmpty());
    m_controller.finishToggleAnimation();
    EXPECT_EQ(opened.count(), 0);
    EXPECT_TRUE(action.isEnabled()) << "an empty list re-enables the toggle action";

    m_view.selectNames({QStringLiteral("current.jpg"), QStringLiteral("other.jpg")});
    m_controller.slotBeginOpenSelectedThumbnails();
    EXPECT_EQ(toggles.count(), 2);
    m_controller.finishToggleAnimation();
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.first().first().toStringList(), QStringList {other});
    // Two files were selected, but the current one is dropped from the list, so this counts as
    // opening a single file.
    EXPECT_TRUE(m_controller.hasSingleOpenFile());
    // The action is a local variable and the controller outlives it, so the pointer is taken back
    // here.
    m_controller.setToggleAction(nullptr);
}

TEST_F(ZRXThumbnailController, SelectedAttributesGoToEverySelectedFileAndRawOnesAreListed)
{
    jpeg(QStringLiteral("one.jpg"));
    jpeg(QStringLiteral("two.jpg"));
    jpeg(QStringLiteral("three.jpg"));
    m_controller.putActDirectoryFilesToModel();
    m_view.selectNames({QStringLiteral("one.jpg"), QStringLiteral("three.jpg")});
    QSignalSpy selection(&m_controller, &CqvZRXThumbnailController::signalThumbnailSelection);
    m_controller.slotThumbnailSelectionChanged();
    ASSERT_EQ(selection.count(), 1);
    EXPECT_EQ(selection.first().first().value<QList<CqvZRXThumbnailObj*>>().size(), 2);

    m_controller.slotColorChanged(4);
    m_controller.slotVotingChanged(2);
    m_controller.slotVotingChanged(9); // outside -1..4: ignored by every object
    // two.jpg was not selected and shows the initial values, colour 0 and voting -1. The selected
    // files keep voting 2, which proves that the later 9 was dropped and not clipped to 4.
    for (CqvZRXThumbnailObj* object : m_controller.thumbnailModel()->objectsOfKind(true)) {
        const bool selected = object->fileInfo().fileName() != QLatin1String("two.jpg");
        EXPECT_EQ(object->color(), selected ? 4 : 0) << object->filePath().toStdString();
        EXPECT_EQ(object->voting(), selected ? 2 : -1) << object->filePath().toStdString();
    }

    CqvZRXThumbnailObj* raw = m_controller.thumbnailModel()->objectForPath(path(QStringLiteral("three.jpg")));
    ASSERT_NE(raw, nullptr);
    raw->setHdrKind(4);
    // one.jpg is selected too but is missing from the result, so the list is the selection reduced
    // to raw files and not simply the selection.
    EXPECT_EQ(m_controller.selectedRawFilePaths(), QStringList {raw->filePath()});
    raw->setHdrKind(0);
}

// The lower layers reach the light table only once it is registered; before, they go on alone.
TEST_F(ZRXThumbnailController, TheFrameListAndTheJobProgressTakeTheThumbnailOfARegisteredLightTable)
{
    // The file is 400x300 and the stored thumbnail 64x48. The differing sizes are what tells the
    // origin of a bitmap further down: width 64 can only come from the light table's thumbnail.
    const QString file = jpeg(QStringLiteral("source.jpg"), QSize(400, 300));
    QImage stored(64, 48, QImage::Format_RGB32);
    stored.fill(Qt::darkCyan);
    CqvImageFileList::instance().saveZRXThumbnail(file, CqvBitmapHead(), stored);
    const QString url = QStringLiteral("file:") + file;

    // The caller owns the returned bitmap, hence the unique_ptr. The result may be null here,
    // which is accepted; what must not appear is the stored thumbnail.
    const std::unique_ptr<CqvBitmapBase> alone(CqvGlobalFrameList::loadSourceBitmap(url, 0.0, 0.0));
    EXPECT_TRUE(!alone || alone->getWidth() != 64) << "no light table: the file's own reduced image";
    CqvScanFrame frame;
    frame.setInputFileName(url);
    CqvLogCapture log;
    EXPECT_TRUE(frame.thumbnails().getJobProgressImage().isNull());

    registerLightTable();
    ASSERT_EQ(CqvLightTableLink::current(), &m_controller);
    const std::unique_ptr<CqvBitmapBase> taken(CqvGlobalFrameList::loadSourceBitmap(url, 0.0, 0.0));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->getWidth(), 64);
    EXPECT_EQ(taken->getHeight(), 48);

    // a thumbnail wider than 700 pixels is shown 700 wide, a narrower one as it is
    CqvZRXThumbnailObj* object = CqvZRXThumbnailFactory::instance().objectForUrl(url);
    ASSERT_NE(object, nullptr);
    struct Case
    {
        int width;
        int expectedWidth;
    };
    for (const Case c : {Case {1400, 700}, Case {500, 500}}) {
        QImage wide(c.width, 100, QImage::Format_RGB32);
        wide.fill(Qt::white);
        object->setBitmap(createBitmapFromQImage(wide));
        EXPECT_EQ(frame.thumbnails().getJobProgressImage().width(), c.expectedWidth) << c.width;
    }

    // a frame whose file the light table does not know falls back as before, and says so
    frame.setInputFileName(QStringLiteral("file:") + path(QStringLiteral("missing.jpg")));
    // Discards the lines gathered so far. The earlier request without a light table also ended
    // without an image, and its message must not be counted below.
    log.take();
    EXPECT_TRUE(frame.thumbnails().getJobProgressImage().isNull());
    EXPECT_EQ(log.lines().filter(QStringLiteral("No thumbnail available.")).size(), 1);
}

TEST_F(ZRXThumbnailController, TheShownFolderIsWatchedAndARenameIsNotTakenForNewAndDeletedFiles)
{
    const QString first = jpeg(QStringLiteral("first.jpg"));
    m_controller.slotWatchNewDeletedFilesChanged(true);
    m_controller.toggleZRX();
    ASSERT_TRUE(m_controller.isVisible());
    EXPECT_EQ(fileNamesInModel(), QStringList {QStringLiteral("first.jpg")});

    // Attached after the light table is shown, so the first listing is not counted and the next
    // signal must come from the watcher.
    QSignalSpy counts(&m_controller, &CqvZRXThumbnailController::signalCurrentNumberOfFilesChanged);
    jpeg(QStringLiteral("second.jpg"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return counts.count() == 1; }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(counts.count(), 1);
    EXPECT_EQ(counts.last().first().toInt(), 2);

    // a rename through the light table re-keys the object and is announced once, as a rename
    QSignalSpy renamed(&m_controller, &CqvZRXThumbnailController::signalFileRenamedInZRX);
    CqvZRXThumbnailObj* object = m_controller.thumbnailModel()->objectForPath(first);
    ASSERT_NE(object, nullptr);
    // rename() takes the name without its suffix: "renamed" turns first.jpg into renamed.jpg.
    ASSERT_TRUE(object->rename(QStringLiteral("renamed")));
    EXPECT_FALSE(m_controller.isBusy());
    ASSERT_EQ(renamed.count(), 1);
    EXPECT_EQ(renamed.first().at(0).toString(), first);
    EXPECT_EQ(renamed.first().at(1).toString(), path(QStringLiteral("renamed.jpg")));
    EXPECT_FALSE(renamed.first().at(2).toBool());
    // The same object is found under the new path, so pointers held by the model or by a selection
    // stay usable across a rename.
    EXPECT_EQ(CqvZRXThumbnailFactory::instance().find(path(QStringLiteral("renamed.jpg"))), object);

    // hidden, the folder is no longer watched
    m_controller.toggleZRX();
    // Read after hiding, in case the toggle itself reports a count. That no signal comes can be
    // tested only by waiting a while, here 300 ms, with events being processed.
    const int seen = counts.count();
    jpeg(QStringLiteral("third.jpg"));
    QTest::qWait(300);
    EXPECT_EQ(counts.count(), seen);
}

TEST_F(ZRXThumbnailController, TheSettingsResetGivesTheRegisteredLightTableItsDefaults)
{
    m_controller.setZoomFactor(77);
    m_controller.setSortType(2);
    m_controller.saveSettings();
    CqvPreferenceFileRemover remover;
    CqvMessageBoxCloser boxes;
    remover.slotRemoveAllPreferenceFiles();
    EXPECT_EQ(m_controller.zoomFactor(), 77) << "an unregistered light table is not told";

    // The first removal deleted the stored settings, so they are written again. Otherwise the last
    // check, that the zoom key is gone, would hold before the second removal even ran.
    m_controller.saveSettings();
    registerLightTable();
    remover.slotRemoveAllPreferenceFiles();
    EXPECT_EQ(m_controller.zoomFactor(), 200);
    EXPECT_EQ(m_controller.sortType(), 0);
    EXPECT_FALSE(CqvPreferences::instance().readGroup("ZRXSettings").contains("ZRXZoomFactor"));
}

// In image-file mode the preview manager fills the light table, hears its renames through the
// connections it makes by signature, and has it save its settings when it goes.
TEST(ZRXThumbnailControllerWithPreviewManager, ImageFileModeConnectsTheLightTableForTheManagersLife)
{
    // The body is run only where inFreshProcess() returns true. It switches on image-file mode and
    // does not switch it off again, which would disturb other tests sharing the process.
    if (!inFreshProcess()) return;
    NqvSystem::setImageFileMode(true);
    QTemporaryDir dir;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const QString file = dir.path() + QStringLiteral("/before.jpg");
    ASSERT_TRUE(image.save(file, "JPEG"));
    CqvZRXThumbnailController& controller = CqvZRXThumbnailController::instance();
    ASSERT_TRUE(controller.setActDirectory(QDir(dir.path())));
    registerLightTable();
    CqvGlobalFrameList& frames = CqvSingleton<CqvGlobalFrameList>::instance();
    frames.addImageFileSource(file, QString(), nullptr);
    ASSERT_EQ(frames.indexOfSource(file), 0);

    // The spy must exist before the manager does, because the light table is filled while the
    // manager is being constructed.
    QSignalSpy filled(&controller, &CqvZRXThumbnailController::signalCurrentNumberOfFilesChanged);
    auto manager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
    ASSERT_EQ(filled.count(), 1);
    EXPECT_EQ(filled.first().first().toInt(), 1);

    CqvZRXThumbnailObj* object = controller.thumbnailModel()->objectForPath(file);
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->rename(QStringLiteral("after")));
    // The frame list finds the source under its new path at the old index 0, so the entry was
    // renamed in place and not removed and added again.
    EXPECT_EQ(frames.indexOfSource(dir.path() + QStringLiteral("/after.jpg")), 0) << "the manager heard the rename";

    controller.setZoomFactor(99);
    // Destroying the manager is the step that saves: zoom 99 was set in memory alone until now.
    // The value is trimmed before comparing because the settings are stored with a trailing blank.
    manager.reset();
    QString zoom;
    CqvPreferences::instance().readGroup("ZRXSettings").getString("ZRXZoomFactor", zoom);
    EXPECT_EQ(zoom.trimmed(), QStringLiteral("99"));
    // No fixture cleans up after this test, so it empties the shared frame list itself.
    frames.clear(true);
}

TEST_F(ZRXThumbnailController, AFramesNewOrientationIsKeptForItsFileAndTheLinksToIt)
{
    const QString file = jpeg(QStringLiteral("turned.jpg"));
    ASSERT_TRUE(QFile::link(file, path(QStringLiteral("link.jpg"))));
    m_controller.putActDirectoryFilesToModel();
    CqvZRXThumbnailObj* link = CqvZRXThumbnailFactory::instance().find(path(QStringLiteral("link.jpg")));
    ASSERT_NE(link, nullptr);
    // Has to precede the orientation change below, which the frame side can pass on only to a
    // registered light table.
    registerLightTable();
    // the loads of the listing write to the same database: they end first
    EXPECT_TRUE(QTest::qWaitFor([&] { return !CqvZRXProcessController::instance().isBusy(); }, NqvTestEnv::kPatienceMs));

    // three quarter turns are a quarter turn with both mirrors; a mirror on top takes one back
    CqvScanFrame frame;
    frame.setInputFileName(QStringLiteral("file:") + file);
    frame.geometry().setRotationState(3);
    frame.geometry().setFlipH(true);
    CqvPreviewAreaGlobalList::frameOrientationChanged(&frame);
    CqvZRXThumbnailObj* object = CqvZRXThumbnailFactory::instance().find(file);
    ASSERT_NE(object, nullptr);
    for (const CqvZRXThumbnailObj* turned : QList<const CqvZRXThumbnailObj*> {object, link}) {
        // Each variable starts as the opposite of the expected result (true, false, true), so a
        // call that wrote nothing would fail all three checks.
        bool rotation = false, flipH = true, flipV = false;
        turned->orientation(rotation, flipH, flipV);
        EXPECT_TRUE(rotation);
        EXPECT_FALSE(flipH);
        EXPECT_TRUE(flipV);
    }
    // There is no polling here, unlike in the test that stores a rating: the row must already be
    // in the database when the tool reads it.
    if (NqvTestEnv::hasTool(QStringLiteral("sqlite3"))) {
        const QString stored = NqvTestEnv::toolOutput(QStringLiteral("sqlite3"),
            {path(QStringLiteral(".QVX_Thumbs.db")),
                QStringLiteral("SELECT trim(ZRXRotation) || trim(ZRXFlipH) || trim(ZRXFlipV) FROM "
                               "ZRXThumbnailAttributes WHERE name = 'turned.jpg'")})
                                   .trimmed();
        EXPECT_EQ(stored, QStringLiteral("TRUEFALSETRUE"));
    }

    // resources and files that are gone are left alone
    m_controller.setRotationAndFlip(QStringLiteral(":/standard.jpg"), true, true, true);
    m_controller.setRotationAndFlip(path(QStringLiteral("gone.jpg")), true, true, true);
    // find() looks up without creating, so a null result shows that setRotationAndFlip() made no
    // object for a path it cannot use.
    EXPECT_EQ(CqvZRXThumbnailFactory::instance().find(QStringLiteral(":/standard.jpg")), nullptr);
    EXPECT_EQ(CqvZRXThumbnailFactory::instance().find(path(QStringLiteral("gone.jpg"))), nullptr);
}

TEST_F(ZRXThumbnailController, ThePollSkipsWhileARenameRunsAndKeepsPollingWhileShown)
{
    jpeg(QStringLiteral("one.jpg"));
    // With the folder watcher off, the timer's slot is the one way left for two.jpg to be noticed.
    m_controller.slotWatchNewDeletedFilesChanged(false);
    m_controller.toggleZRX();
    m_controller.slotWatchThirdPartyFilesChanged(true);
    // Searches by type alone. If the controller gets a second QTimer as a child, this may return
    // the wrong one, and the lookup would then need an object name.
    QTimer* poll = m_controller.findChild<QTimer*>();
    ASSERT_NE(poll, nullptr);
    EXPECT_TRUE(poll->isActive());
    EXPECT_EQ(poll->interval(), 5000);

    QSignalSpy counts(&m_controller, &CqvZRXThumbnailController::signalCurrentNumberOfFilesChanged);
    jpeg(QStringLiteral("two.jpg"));
    m_controller.setRenameInProgress(true);
    EXPECT_TRUE(m_controller.isBusy());
    // Calling the slot by name avoids waiting five seconds for the timer. On the same thread the
    // call is direct, so its effect can be checked on the next line.
    QMetaObject::invokeMethod(&m_controller, "slotDirectoryTimerFinished");
    EXPECT_EQ(counts.count(), 0);
    m_controller.setRenameInProgress(false);
    // The file skipped during the rename is not lost: the next poll compares the folder again and
    // reports 2 files.
    QMetaObject::invokeMethod(&m_controller, "slotDirectoryTimerFinished");
    ASSERT_EQ(counts.count(), 1);
    EXPECT_EQ(counts.first().first().toInt(), 2);
    EXPECT_TRUE(poll->isActive()) << "restarted while shown";

    m_controller.toggleZRX();
    EXPECT_FALSE(poll->isActive());
    // Both watch settings live in the singleton and are put back, polling off and the folder
    // watcher on, for the tests that follow.
    m_controller.slotWatchThirdPartyFilesChanged(false);
    m_controller.slotWatchNewDeletedFilesChanged(true);
}

// A link to a picture of the same folder is a row of its own; neither listing the folder anew
// nor the folder database's writes after an attribute save reset the model and its selection.
TEST_F(ZRXThumbnailController, ALinkIntoTheOwnFolderKeepsItsRowAndTheSelectionThroughUpdatesAndSaves)
{
    jpeg(QStringLiteral("a.jpg"));
    jpeg(QStringLiteral("b.jpg"));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("a.jpg")), path(QStringLiteral("c.jpg"))));
    m_controller.slotWatchNewDeletedFilesChanged(true);
    m_controller.toggleZRX();
    ASSERT_TRUE(m_controller.isVisible());
    const QStringList all {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")};
    ASSERT_EQ(fileNamesInModel(), all);
    CqvZRXThumbnailModel* model = m_controller.thumbnailModel();
    // Searches the model's own objects by file name, so that the link and its target, which lead
    // to the same picture, are told apart.
    const auto objectNamed = [model](const QString& name) -> CqvZRXThumbnailObj* {
        for (CqvZRXThumbnailObj* object : model->objectsOfKind(true))
            if (object->fileInfo().fileName() == name) return object;
        return nullptr;
    };
    CqvZRXThumbnailObj* link = objectNamed(QStringLiteral("c.jpg"));
    ASSERT_NE(link, nullptr);
    EXPECT_NE(link, objectNamed(QStringLiteral("a.jpg")));
    EXPECT_TRUE(link->fileInfo().isSymLink());

    m_view.selectNames({QStringLiteral("b.jpg")});
    m_controller.slotThumbnailSelectionChanged();
    // The spies stay attached over both updates and the database write. A reset or a removed row
    // would drop the selection even if the same names were listed again afterwards, so comparing
    // names alone would not be enough.
    QSignalSpy resets(model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy removed(model, &QAbstractItemModel::rowsAboutToBeRemoved);

    m_controller.updateFilesOfActDirectoryToModel();
    EXPECT_EQ(fileNamesInModel(), all);
    EXPECT_EQ(model->objectsOfKind(true).size(), 3);

    // the rating is stored in the folder's database, whose files the watcher sees change
    m_controller.slotVotingChanged(3);
    const QString database = path(QStringLiteral(".QVX_Thumbs.db"));
    // The rating is written in the background, so the database file may appear only some time
    // after the slot has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(database); }, NqvTestEnv::kPatienceMs));
    if (NqvTestEnv::hasTool(QStringLiteral("sqlite3"))) {
        const auto stored = [&] {
            return NqvTestEnv::toolOutput(QStringLiteral("sqlite3"),
                {database, QStringLiteral("SELECT trim(ZRXVoting) FROM ZRXThumbnailAttributes WHERE name = 'b.jpg'")})
                .trimmed();
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return stored() == QStringLiteral("3"); }, NqvTestEnv::kPatienceMs));
        // Repeats the condition of the wait as a comparison, so that a failure prints the value
        // that was actually stored.
        EXPECT_EQ(stored(), QStringLiteral("3"));
    }
    QTest::qWait(300); // the watcher's notice of the database write
    m_controller.updateFilesOfActDirectoryToModel();

    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(fileNamesInModel(), all);
    ASSERT_EQ(model->selectedObjects().size(), 1);
    EXPECT_EQ(model->selectedObjects().first()->fileInfo().fileName(), QStringLiteral("b.jpg"));
    // The object is the very same one as before, not a new one with an equal name; pointers taken
    // earlier remain good.
    EXPECT_EQ(objectNamed(QStringLiteral("c.jpg")), link);

    // a link that goes away still leaves its row, the target's row stays
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("c.jpg"))));
    m_controller.updateFilesOfActDirectoryToModel();
    EXPECT_EQ(fileNamesInModel(), (QStringList {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    // Removing the row is expected this time, so only a reset would be wrong; the removed-rows spy
    // is deliberately not consulted.
    EXPECT_EQ(resets.count(), 0);
    m_controller.toggleZRX();
}

// In image-file mode the document window builds the light table into its container; the
// window itself is then never narrower than the thumbnail panel's top bar or the bottom handle.
TEST(ZRXLightTableInDocumentWindow, TheWindowIsAsWideAsThePanelsTopBarOrTheHandle)
{
    NqvSystem::setImageFileMode(true);
    registerLightTable();
    {
        CqvDocumentWindow window("Document");
        window.setUpDocument();
        const auto* panel = window.findChild<CqvZRXThumbnailWidget*>();
        const auto* handle = window.findChild<CqvZRXThumbnailBottomHandle*>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(handle, nullptr);
        // The wider of the two decides: with a top bar hint of 600 and a handle hint of 40 the
        // minimum would be 600. A fixed minimum width would fail here as soon as fonts or style
        // change the hints.
        EXPECT_EQ(window.minimumWidth(), std::max(panel->topBarSizeHint().width(), handle->sizeHint().width()));
    }
    CqvDocumentWindow::setLightTableBuilder(nullptr);
    NqvSystem::setImageFileMode(false);
}
