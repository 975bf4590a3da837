/*
 * Checks how folder listings become rows of the light table's models, and how filtering, sorting,
 * renaming and selecting act on those rows. A test writes real files into a temporary folder,
 * hands the listing to a model and compares the names read back from the model or from its proxy.
 * Thumbnail objects are held by a factory that outlives a single test, so a folder is declared
 * before the models that fill rows from it: the models go first, then the folder has the factory
 * release its objects. Loading is switched off throughout, which leaves ratings, dates and kinds
 * at what a test sets by hand.
 */
#include "LightTable/qvZRXDirectoryModel.h"
#include "LightTable/qvZRXModelView.h"
#include "LightTable/qvZRXProcessController.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailFactory.h"
#include "LightTable/qvZRXThumbnailModel.h"
#include "LightTable/qvZRXThumbnailObj.h"
#include "LightTable/qvZRXThumbnailProxyModel.h"

#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QItemSelectionModel>
#include <QtCore/QTemporaryDir>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QTableView>

#include <gtest/gtest.h>

#include <utime.h>

// Googletest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// QString. The macros open that namespace when Qt is built with one and expand to nothing
// otherwise.
QT_BEGIN_NAMESPACE
// Readable names in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// A folder of the light table, listed as the controller lists it.
class CqvTestFolder
{
public:
    // An empty name gives the folder itself, without a trailing slash. The name is not checked for
    // existence, so tests also use this for paths that were never created.
    QString path(const QString& name = QString()) const
    {
        return name.isEmpty() ? m_dir.path() : m_dir.path() + QLatin1Char('/') + name;
    }
    QString write(const QString& name, const QByteArray& bytes = "bytes")
    {
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so compiles
        // only in a function returning void. After a failure the path is still returned and the
        // test goes on.
        EXPECT_TRUE(NqvTestEnv::writeFile(path(name), bytes)) << name.toStdString();
        return path(name);
    }
    QString link(const QString& name, const QString& target)
    {
        // QFile::link takes the existing file first and the new link second, the reverse of this
        // method's own parameters.
        EXPECT_TRUE(QFile::link(target, path(name))) << name.toStdString();
        return path(name);
    }
    QString folder(const QString& name)
    {
        EXPECT_TRUE(QDir(path()).mkpath(name));
        return path(name);
    }
    QFileInfoList files() const
    {
        // The filters look at the entry's own name. A link d.tif that points to a png file
        // therefore gets into this list just as b.tif does, and it is left to the model to drop
        // it.
        return QDir(path()).entryInfoList(CqvZRXThumbnailFactory::nameFilters(), QDir::Files | QDir::System,
            QDir::Name | QDir::IgnoreCase);
    }
    QFileInfoList folders() const { return QDir(path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot); }
    // The body runs before m_dir is destroyed, so the folder still exists on disk while the
    // factory releases its objects. Models that still show those objects should be gone or emptied
    // by then.
    ~CqvTestFolder() { CqvZRXThumbnailFactory::instance().releaseDirectory(QDir(path())); }

private:
    QTemporaryDir m_dir;
};

// The smallest view the models can select and scroll through.
class CqvTestModelView : public QTableView, public CqvZRXModelView
{
public:
    QItemSelectionModel* viewSelectionModel() const override { return selectionModel(); }
    void deselectAll() override
    {
        clearSelection();
        ++deselects;
    }
    // Stores the index without selecting it. Marking and selecting stay two visible steps, so a
    // test can see that an entry was marked while the selection is still empty.
    void setPendingCurrentIndex(const QModelIndex& viewIndex) override { pending = viewIndex; }
    void applyPendingCurrentIndex() override
    {
        // Nothing is pending at first or after an earlier call, because the index is reset below.
        // A second call then leaves the selection as it is.
        if (!pending.isValid()) return;
        selectionModel()->select(pending, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                | QItemSelectionModel::Current);
        pending = QModelIndex();
    }
    // Two different fixed numbers, so a swapped pair would show. Values set from outside go to
    // pendingScroll and never change what is returned here.
    QPair<int, int> scrollValues() const override { return {37, 12}; }
    void setPendingScrollValues(const QPair<int, int>& values) override { pendingScroll = values; }

    // Rows count in the model the view shows, so with linked models they are proxy rows and not
    // rows of the thumbnail model. The rows are added one by one in the given order, and an empty
    // list leaves nothing selected.
    void selectRows(const QList<int>& rows)
    {
        selectionModel()->clearSelection();
        for (int row : rows)
            selectionModel()->select(model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // A persistent index follows its row when the proxy sorts or filters, and becomes invalid when
    // that row goes away.
    QPersistentModelIndex pending;
    QPair<int, int> pendingScroll {-1, -1};
    int deselects = 0;
};

// The thumbnail model behind its proxy, shown by a test view, as the light table links them.
struct SqvLinkedModels
{
    SqvLinkedModels()
    {
        // The chain is model, proxy, view. setModel gives the view a new selection model whose
        // indexes belong to the proxy, which is why selected rows need mapping back before they
        // name an object of the model.
        proxy.setSourceModel(&model);
        model.setProxy(&proxy);
        view.setModel(&proxy);
        model.setView(&view);
    }
    // Members are destroyed in reverse order, so the view goes before the model. Taking the view
    // away first keeps the model from holding a pointer to a destroyed view.
    ~SqvLinkedModels() { model.setView(nullptr); }

    CqvZRXThumbnailObj* objectAtProxyRow(int row) const
    {
        // A source index carries its thumbnail object as internal pointer. The proxy index must be
        // mapped first, since its own internal pointer belongs to the proxy's bookkeeping.
        return static_cast<CqvZRXThumbnailObj*>(proxy.mapToSource(proxy.index(row, 0)).internalPointer());
    }
    QStringList proxyNames() const
    {
        QStringList names;
        for (int row = 0; row < proxy.rowCount(); ++row) names << objectAtProxyRow(row)->fileInfo().fileName();
        return names;
    }
    // Walks the source rows, so an object is found even while the filter hides it. An unknown name
    // gives nullptr, which most callers would dereference at once, so ask for names that are
    // listed.
    CqvZRXThumbnailObj* object(const QString& name) const
    {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.objectAt(row)->fileInfo().fileName() == name) return model.objectAt(row);
        }
        return nullptr;
    }

    CqvZRXThumbnailModel model;
    CqvZRXThumbnailProxyModel proxy;
    CqvTestModelView view;
};

// Names in the model's own row order, which the sorting of a proxy does not touch.
QStringList rowNames(const CqvZRXBaseModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) names << model.objectAt(row)->fileInfo().fileName();
    return names;
}

void setModificationTime(const QString& path, const QDateTime& time)
{
    // Access and modification time are both set, in whole seconds. Milliseconds are cut off, so
    // times meant to differ should lie at least a second apart; the tests use ten.
    utimbuf times {time.toSecsSinceEpoch(), time.toSecsSinceEpoch()};
    // A failure here ends this helper and not the calling test, which runs on with the failure
    // recorded.
    ASSERT_EQ(utime(QFile::encodeName(path).constData(), &times), 0);
}

// Counts the proxy's filter and sort calls, so a test can tell whether it filtered or sorted again.
class CqvCountingProxy : public CqvZRXThumbnailProxyModel
{
public:
    // The counters are mutable because the overrides that raise them are const. Tests set them
    // back to 0 before the step they want to measure.
    mutable int filterCalls = 0;
    mutable int lessThanCalls = 0;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override
    {
        ++filterCalls;
        return CqvZRXThumbnailProxyModel::filterAcceptsRow(sourceRow, sourceParent);
    }
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        ++lessThanCalls;
        return CqvZRXThumbnailProxyModel::lessThan(left, right);
    }
};

// The models are tested on listings alone: requested loads are only marked, so no loader
// thread changes an object under the test.
class CqvUnloadedModels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The controller is asked for before the requester is cleared, so that nothing its first
        // use sets up can come after the clearing.
        CqvSingleton<CqvZRXThumbnailController>::instance();
        CqvZRXThumbnailObj::setLoadRequester(nullptr);
    }
    void TearDown() override
    {
        // The requester is static and shared by all thumbnail objects. It is set again here so
        // that tests running later in the same process find loads passed to the process
        // controller.
        CqvZRXThumbnailObj::setLoadRequester([](CqvZRXThumbnailObj* object, bool background) {
            CqvZRXProcessController::instance().requestLoad(object, background);
        });
    }
};
using ZRXThumbnailModel = CqvUnloadedModels;
using ZRXThumbnailProxyModel = CqvUnloadedModels;
using ZRXDirectoryModel = CqvUnloadedModels;

} // namespace

// Separates the name of a link from the file behind it: what counts for being kept, for the type
// column and for lookup by path is the target, while the row keeps the link's name.
TEST_F(ZRXThumbnailModel, ListingKeepsImageFilesAndLinksToImageFilesOnly)
{
    CqvTestFolder elsewhere;
    const QString tiff = elsewhere.write(QStringLiteral("scan.tif"));
    const QString capitals = elsewhere.write(QStringLiteral("SCAN2.TIF"));
    CqvTestFolder folder;
    folder.write(QStringLiteral("a.JPG"));
    folder.link(QStringLiteral("b.tif"), tiff);
    folder.write(QStringLiteral("c.png"));
    // The inner write runs first, as its result is an argument, so the target exists when the link
    // is made. The link is named like a tif but leads to a png, and gets no row.
    folder.link(QStringLiteral("d.tif"), folder.write(QStringLiteral("e.png")));
    folder.link(QStringLiteral("f.tif"), capitals);
    folder.write(QStringLiteral("x.tif.part"));

    CqvZRXThumbnailModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setDirectoryEntries(folder.files(), {});

    EXPECT_EQ(rowNames(model), (QStringList {"a.JPG", "b.tif", "f.tif"}));
    struct Case { int row; const char* name; const char* type; };
    // A plain file shows its name without the suffix, a link its full name. The type follows the
    // target: f.tif points to SCAN2.TIF, so its type reads TIF in capitals.
    const Case cases[] = {{0, "a", "JPG"}, {1, "b.tif", "tif"}, {2, "f.tif", "TIF"}};
    for (const Case& c : cases) {
        EXPECT_EQ(model.index(c.row, 0).data().toString(), QLatin1String(c.name)) << c.row;
        EXPECT_EQ(model.index(c.row, 1).data().toString(), QLatin1String(c.type)) << c.row;
    }
    // The object of a link is registered under the target's path, so asking for the path of the
    // link itself finds nothing.
    EXPECT_EQ(model.objectForPath(tiff), model.objectAt(1));
    EXPECT_EQ(model.objectForPath(folder.path(QStringLiteral("b.tif"))), nullptr);

    CqvTestFolder empty;
    model.setDirectoryEntries(empty.files(), empty.folders());
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.numberOfFiles(), 0);
}

TEST_F(ZRXThumbnailModel, FilesComeBeforeFoldersAndEachRowHoldsOneReference)
{
    CqvTestFolder folder;
    const QString photo = folder.write(QStringLiteral("photo.jpg"), QByteArray(1500000, 'x'));
    folder.folder(QStringLiteral("sub"));
    const QString gone = folder.path(QStringLiteral("gone"));

    CqvZRXThumbnailModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QFileInfoList folders = folder.folders();
    // This folder was never created. It still gets a row, and differs from sub only in not being
    // available.
    folders << QFileInfo(gone);
    model.setDirectoryEntries(folder.files(), folders);
    ASSERT_EQ(rowNames(model), (QStringList {"photo.jpg", "sub", "gone"}));
    EXPECT_EQ(model.numberOfFiles(), 1);
    EXPECT_EQ(model.objectsOfKind(true).size(), 1);
    EXPECT_EQ(model.objectsOfKind(false).size(), 2);
    EXPECT_TRUE(model.objectAt(1)->isAvailable());
    EXPECT_FALSE(model.objectAt(2)->isAvailable());
    EXPECT_EQ(model.objectAt(3), nullptr);
    EXPECT_EQ(model.objectAt(-1), nullptr);

    CqvZRXThumbnailObj* file = model.objectAt(0);
    EXPECT_EQ(file->model(), &model);
    // File objects point back to their model, folder objects do not, so a change to a folder
    // object cannot be reported through that pointer.
    EXPECT_EQ(model.objectAt(1)->model(), nullptr);
    // 1500000 bytes divided by 1024 are 1464.8 KB. The expected text is that number cut to 1464
    // and divided by 1000, where dividing by 1024 twice would give 1.430.
    EXPECT_EQ(model.index(0, 3).data().toString(), QStringLiteral("1.464 MB"));
    // Columns run from 0 to 7 and rows here from 0 to 2, so both of these lie one past the end.
    // The table is flat: an index used as parent has no children.
    EXPECT_FALSE(model.index(0, 8).isValid());
    EXPECT_FALSE(model.index(3, 0).isValid());
    EXPECT_FALSE(model.index(0, 0, model.index(0, 0)).isValid());
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    EXPECT_EQ(model.index(2, 7).internalPointer(), model.objectAt(2));

    // The test takes a reference of its own, because the pointer is read again after the model has
    // dropped the row. The release at the end balances it.
    file->retain();
    const int inModel = file->useCount();
    model.setDirectoryEntries({}, {});
    EXPECT_EQ(file->useCount(), inModel - 1);
    EXPECT_EQ(file->model(), nullptr);
    // The factory still finds the same object by its path while somebody holds a reference, even
    // though no model shows it.
    EXPECT_EQ(CqvZRXThumbnailFactory::instance().find(photo), file);
    file->release();
}

TEST_F(ZRXThumbnailModel, RolesHeadersAndFlags)
{
    CqvTestFolder folder;
    folder.write(QStringLiteral("photo.jpg"));
    CqvZRXThumbnailModel model;
    model.setDirectoryEntries(folder.files(), {});
    model.objectAt(0)->setHdrKind(3);

    struct Case { int column; int alignment; bool decorated; bool editable; const char* header; };
    // The alignments are Qt flags added up: 129 is left (1) plus vertically centred (128), 130 is
    // right (2) plus the same 128. Only the size column is aligned to the right, and its header
    // stays at 129.
    const Case cases[] = {{0, 129, true, true, "Name"}, {1, 129, false, false, "Type"},
        {2, 129, false, false, "RIR type"}, {3, 130, false, false, "Size"},
        {4, 129, false, false, "Rating / Label"}, {5, 129, false, false, "Creation date"},
        {6, 129, false, false, "Modification date"}, {7, 129, false, false, "Dimensions"}};
    for (const Case& c : cases) {
        const QModelIndex index = model.index(0, c.column);
        EXPECT_EQ(index.data(Qt::TextAlignmentRole).toInt(), c.alignment) << c.column;
        EXPECT_EQ(index.data(Qt::DecorationRole).isValid(), c.decorated) << c.column;
        EXPECT_EQ(index.data(Qt::SizeHintRole).toSize(), QSize(20, 20)) << c.column;
        EXPECT_EQ(model.flags(index).testFlag(Qt::ItemIsEditable), c.editable) << c.column;
        EXPECT_TRUE(model.flags(index).testFlag(Qt::ItemIsSelectable)) << c.column;
        EXPECT_EQ(model.headerData(c.column, Qt::Horizontal).toString(), QLatin1String(c.header)) << c.column;
        EXPECT_EQ(model.headerData(c.column, Qt::Vertical, Qt::TextAlignmentRole).toInt(), 129) << c.column;
    }
    // This text comes from the kind 3 set on the object above, not from the file, which holds no
    // image.
    EXPECT_EQ(model.index(0, 2).data().toString(), QStringLiteral("RIR RAW"));
    EXPECT_EQ(model.index(0, 4).data(), QVariant());
    EXPECT_EQ(model.index(0, 6).data().toDateTime(), QFileInfo(folder.path("photo.jpg")).lastModified());
    EXPECT_EQ(model.index(0, 0).data(Qt::ToolTipRole), QVariant());
    // A section outside 0 to 7 gives an empty text for either orientation.
    EXPECT_EQ(model.headerData(8, Qt::Horizontal).toString(), QString());
    EXPECT_EQ(model.headerData(-1, Qt::Vertical).toString(), QString());
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole), QVariant());
    EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags);
    EXPECT_EQ(model.data(QModelIndex()), QVariant());
}

TEST_F(ZRXThumbnailModel, UpdateInsertsRemovesAndRecreatesChangedFiles)
{
    CqvTestFolder folder;
    const QString kept = folder.write(QStringLiteral("kept.jpg"));
    const QString changed = folder.write(QStringLiteral("changed.jpg"));
    folder.write(QStringLiteral("removed.jpg"));
    folder.folder(QStringLiteral("old"));
    SqvLinkedModels linked;
    QAbstractItemModelTester modelTester(&linked.model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester proxyTester(&linked.proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    linked.proxy.slotSetSortType(0);
    linked.model.setDirectoryEntries(folder.files(), folder.folders());
    ASSERT_EQ(linked.proxyNames(), (QStringList {"changed.jpg", "kept.jpg", "removed.jpg", "old"}));

    // thumbnails made after the last change are up to date; the changed file is touched after
    const QDateTime made = QDateTime::currentDateTime().addSecs(-60);
    // A file is recreated when it was modified after its thumbnail's date. With made as zero,
    // kept.jpg is at -10 seconds and stays, changed.jpg is at +10 and is made anew.
    linked.object("kept.jpg")->setDate(made);
    linked.object("changed.jpg")->setDate(made);
    setModificationTime(kept, made.addSecs(-10));
    setModificationTime(changed, made.addSecs(10));

    QFile::remove(folder.path(QStringLiteral("removed.jpg")));
    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("old")));
    folder.write(QStringLiteral("added.jpg"));
    folder.folder(QStringLiteral("new"));
    // The spies start after the first listing, so they count the signals of the update alone.
    QSignalSpy inserted(&linked.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&linked.model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&linked.model, &QAbstractItemModel::modelReset);

    const QList<CqvZRXThumbnailObj*> recreated = linked.model.updateDirectoryEntries(folder.files(), folder.folders());
    // Just the file that was already listed and has changed is returned. The newly added one is
    // not part of this list, and the recreated object has lost its date.
    EXPECT_EQ(recreated, QList<CqvZRXThumbnailObj*> {linked.object("changed.jpg")});
    EXPECT_EQ(linked.object("changed.jpg")->date(), QDateTime());
    EXPECT_EQ(linked.object("kept.jpg")->date(), made);
    // Files and folders are separate runs of rows, so one new file and one new folder make two
    // insertions, and likewise two removals. No reset may occur, since a reset would throw away
    // the selection in the views.
    EXPECT_EQ(inserted.size(), 2);
    EXPECT_EQ(removed.size(), 2);
    EXPECT_EQ(reset.size(), 0);
    // In the model, rows that stay keep their order, a new file is put after the last file and a
    // new folder at the end.
    EXPECT_EQ(rowNames(linked.model), (QStringList {"changed.jpg", "kept.jpg", "added.jpg", "new"}));
    // the inserted rows are sorted in: the new file before the older names, folders last
    EXPECT_EQ(linked.proxyNames(), (QStringList {"added.jpg", "changed.jpg", "kept.jpg", "new"}));
    EXPECT_EQ(linked.model.numberOfFiles(), 3);

    // an unchanged listing changes nothing
    inserted.clear();
    removed.clear();
    // changed.jpg has no date at this point, and that alone does not make it count as changed
    // again.
    EXPECT_TRUE(linked.model.updateDirectoryEntries(folder.files(), folder.folders()).isEmpty());
    EXPECT_EQ(inserted.size() + removed.size(), 0);
}

TEST_F(ZRXThumbnailModel, EntryChangesReachTheViewsOnlyForObjectsInTheModel)
{
    CqvTestFolder folder;
    folder.write(QStringLiteral("photo.jpg"));
    folder.write(QStringLiteral("other.jpg"));
    CqvZRXThumbnailModel model;
    model.setDirectoryEntries(folder.files(), {});
    // Has the same path as row 1 but is a separate object. Reporting it must do nothing, which
    // shows that rows are found by object and not by path.
    CqvZRXThumbnailObj stranger {QFileInfo(folder.path(QStringLiteral("photo.jpg")))};
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.slotThumbnailLoadFinished(model.objectAt(1));
    model.emitEntryChanged(&stranger);
    model.emitEntryChanged(nullptr);
    ASSERT_EQ(changed.size(), 1);
    // One report covers the whole row, columns 0 to 7. The empty role list means in Qt that every
    // role may have changed.
    EXPECT_EQ(changed[0][0].toModelIndex(), model.index(1, 0));
    EXPECT_EQ(changed[0][1].toModelIndex(), model.index(1, 7));
    EXPECT_TRUE(changed[0][2].value<QVector<int>>().isEmpty());

    // a recreated thumbnail reports its row through the model it belongs to
    model.objectAt(0)->recreateThumbnail();
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[1][0].toModelIndex(), model.index(0, 0));
}

TEST_F(ZRXThumbnailModel, RenameThroughTheOneSelectedEntry)
{
    CqvTestFolder folder;
    // Each file holds its own letter, so the content shows later which file was renamed.
    folder.write(QStringLiteral("a.jpg"), "a");
    folder.write(QStringLiteral("b.jpg"), "b");
    folder.write(QStringLiteral("c.jpg"), "c");
    SqvLinkedModels linked;
    linked.model.setDirectoryEntries(folder.files(), {});
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);

    // whichever index is given, two selected entries rename nothing
    linked.view.selectRows({0, 1});
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(linked.model.setData(linked.model.index(row, 0), QStringLiteral("x"))) << row;
    linked.view.selectRows({});
    EXPECT_FALSE(linked.model.setData(linked.model.index(0, 0), QStringLiteral("x")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);

    // one selected entry is renamed, not the index's; other roles and refused names do nothing
    linked.view.selectRows({1});
    EXPECT_FALSE(linked.model.setData(linked.model.index(1, 0), QStringLiteral("x"), Qt::DisplayRole));
    // A name that leads out of the folder is refused, and so is c, because with the suffix kept it
    // would become the existing c.jpg.
    EXPECT_FALSE(linked.model.setData(linked.model.index(1, 0), QStringLiteral("../x")));
    EXPECT_FALSE(linked.model.setData(linked.model.index(1, 0), QStringLiteral("c")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);
    QSignalSpy changed(&linked.model, &QAbstractItemModel::dataChanged);
    // The index given is that of c.jpg while b.jpg is selected. It is b.jpg that becomes
    // renamed.jpg: the selection decides, and the suffix is added to the typed name.
    EXPECT_TRUE(linked.model.setData(linked.model.index(2, 0), QStringLiteral("renamed")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList {"a.jpg", "c.jpg", "renamed.jpg"}));
    EXPECT_EQ(NqvTestEnv::readFile(folder.path(QStringLiteral("renamed.jpg"))), QByteArray("b"));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), linked.model.index(2, 0));
    EXPECT_EQ(linked.model.index(1, 0).data().toString(), QStringLiteral("renamed"));

    // Without a view there is no selection to take the entry from, so renaming is refused.
    CqvZRXThumbnailModel unviewed;
    unviewed.setDirectoryEntries(folder.files(), {});
    EXPECT_FALSE(unviewed.setData(unviewed.index(0, 0), QStringLiteral("y")));
}

TEST_F(ZRXThumbnailModel, SelectionMarksAndScrollPositionsGoThroughTheView)
{
    CqvTestFolder folder;
    folder.write(QStringLiteral("b.jpg"));
    folder.write(QStringLiteral("a.jpg"));
    const QString sub = folder.folder(QStringLiteral("sub"));
    SqvLinkedModels linked;
    linked.proxy.slotSetSortType(0);
    linked.model.setDirectoryEntries(folder.files(), folder.folders());

    // the view shows the proxy: its selected rows are mapped back to the model's objects
    linked.proxy.slotSetFilterString(QStringLiteral("b."));
    // The filter leaves b.jpg at proxy row 0, while row 0 of the model is a.jpg. An unmapped
    // selection would return the wrong object. The dot in the filter keeps the folder sub out.
    ASSERT_EQ(linked.proxyNames(), (QStringList {"b.jpg"}));
    linked.view.selectRows({0});
    EXPECT_EQ(linked.model.selectedObjects(), QList<CqvZRXThumbnailObj*> {linked.object("b.jpg")});
    linked.proxy.slotSetFilterString(QString());

    linked.model.clearSelection();
    EXPECT_EQ(linked.view.deselects, 1);
    EXPECT_TRUE(linked.model.selectedObjects().isEmpty());

    linked.model.markDirectoryEntry(QDir(sub));
    // With the filter cleared, the folder stands behind the two files at proxy row 2. It is marked
    // but not selected yet.
    EXPECT_EQ(linked.view.pending, linked.proxy.index(2, 0));
    EXPECT_TRUE(linked.model.selectedObjects().isEmpty());
    // Reset by hand, so that the next check shows the unknown folder marking nothing rather than
    // an index left from before.
    linked.view.pending = QModelIndex();
    linked.model.markDirectoryEntry(QDir(folder.path(QStringLiteral("nothing"))));
    EXPECT_FALSE(linked.view.pending.isValid());

    QSignalSpy changed(&linked.model, &QAbstractItemModel::dataChanged);
    linked.model.selectFile(QFileInfo(folder.path(QStringLiteral("b.jpg"))));
    EXPECT_EQ(linked.model.selectedObjects(), QList<CqvZRXThumbnailObj*> {linked.object("b.jpg")});
    EXPECT_EQ(changed.size(), 1);

    EXPECT_EQ(linked.model.scrollPositions(), qMakePair(37, 12));
    linked.model.setScrollPositions(qMakePair(400, 20));
    EXPECT_EQ(linked.view.pendingScroll, qMakePair(400, 20));

    // without a view every one of them does nothing
    linked.model.setView(nullptr);
    EXPECT_EQ(linked.model.scrollPositions(), qMakePair(0, 0));
    EXPECT_TRUE(linked.model.selectedObjects().isEmpty());
    linked.model.clearSelection();
    linked.model.markDirectoryEntry(QDir(sub));
    linked.model.selectFile(QFileInfo(folder.path(QStringLiteral("a.jpg"))));
    linked.model.setScrollPositions(qMakePair(1, 1));
    EXPECT_EQ(linked.view.deselects, 1);
    EXPECT_EQ(linked.view.pendingScroll, qMakePair(400, 20));
}

TEST_F(ZRXThumbnailProxyModel, FilterMatchesTheFileNameInAnyCaseNeverTheFolder)
{
    CqvTestFolder parent;
    // The folder's name contains both abc and folder. If the filter looked at the whole path,
    // abd.jpg would match ABC, and the filter folder would show every file.
    const QString abc = parent.folder(QStringLiteral("abcfolder"));
    for (const char* name : {"xabcx.tif", "XAbC.jpg", "abd.jpg", "plain.jpg"})
        NqvTestEnv::writeFile(abc + QLatin1Char('/') + QLatin1String(name), "x");
    SqvLinkedModels linked;
    QAbstractItemModelTester tester(&linked.proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    linked.proxy.slotSetSortType(0);
    linked.model.setDirectoryEntries(QDir(abc).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase), {});

    struct Case { const char* filter; QStringList shown; };
    const Case cases[] = {{"ABC", {"XAbC.jpg", "xabcx.tif"}}, {"", {"abd.jpg", "plain.jpg", "XAbC.jpg", "xabcx.tif"}},
        {"folder", {}}, {".JPG", {"abd.jpg", "plain.jpg", "XAbC.jpg"}}};
    for (const Case& c : cases) {
        linked.proxy.slotSetFilterString(QLatin1String(c.filter));
        // The filter is kept in lower case, which is what makes ABC and abc the same filter.
        EXPECT_EQ(linked.proxy.filterString(), QString::fromLatin1(c.filter).toLower()) << c.filter;
        QStringList shown = linked.proxyNames();
        shown.sort();
        QStringList expected = c.shown;
        expected.sort();
        EXPECT_EQ(shown, expected) << c.filter;
    }
    // The files lie in a subfolder, which is not the path the test folder releases itself, so it
    // is released here. The model is emptied first so that it no longer holds the objects.
    linked.model.setDirectoryEntries({}, {});
    CqvZRXThumbnailFactory::instance().releaseDirectory(QDir(abc));
}

TEST_F(ZRXThumbnailProxyModel, SameFilterOrSortTypeAgainDoesNoWork)
{
    CqvTestFolder folder;
    for (const char* name : {"c.jpg", "a.tif", "b.jpg"}) folder.write(QLatin1String(name));
    CqvZRXThumbnailModel model;
    CqvCountingProxy proxy;
    proxy.setSourceModel(&model);
    model.setDirectoryEntries(folder.files(), {});
    EXPECT_EQ(proxy.sortType(), 5);

    // the filter runs when the proxy next maps its rows
    proxy.slotSetFilterString(QStringLiteral("Jpg"));
    EXPECT_EQ(proxy.rowCount(), 2);
    EXPECT_GT(proxy.filterCalls, 0);
    proxy.filterCalls = 0;
    // Differs from the filter before in case alone. Both are stored as jpg, so the rows are not
    // filtered again.
    proxy.slotSetFilterString(QStringLiteral("JPG"));
    EXPECT_EQ(proxy.rowCount(), 2);
    EXPECT_EQ(proxy.filterCalls, 0);

    proxy.slotSetFilterString(QString());
    EXPECT_EQ(proxy.rowCount(), 3);
    int layouts = 0;
    QObject::connect(&proxy, &QAbstractItemModel::layoutChanged, [&layouts] { ++layouts; });
    proxy.slotSetSortType(1);
    EXPECT_GT(proxy.lessThanCalls, 0);
    EXPECT_EQ(layouts, 1);
    proxy.lessThanCalls = 0;
    // The type is already 1, so there is neither a comparison nor another layout change.
    proxy.slotSetSortType(1);
    EXPECT_EQ(proxy.lessThanCalls, 0);
    EXPECT_EQ(layouts, 1);

    // every re-sort switches the column, so the base class never skips it as unchanged
    const int column = proxy.sortColumn();
    proxy.resort();
    EXPECT_NE(proxy.sortColumn(), column);
    EXPECT_GT(proxy.lessThanCalls, 0);
    EXPECT_EQ(proxy.sortOrder(), Qt::AscendingOrder);
}

TEST_F(ZRXThumbnailProxyModel, SortKeysWithFilesBeforeFolders)
{
    CqvTestFolder folder;
    struct Entry { const char* name; int voting; int color; int hdr; };
    // The rating goes from -1 for no stars to 4 for five stars, so 0 is already one star. A label
    // of 0 means no label. The values are spread so that each sort type gives an order of its own.
    const Entry entries[] = {{"d.tif", 0, 5, 1}, {"a.jpg", -1, 0, 0}, {"c.jpg", 4, 1, 3}, {"b.dng", 0, 0, 2},
        {"e.jpg", 2, 3, 4}};
    for (const Entry& e : entries) folder.write(QLatin1String(e.name));
    folder.folder(QStringLiteral("A folder"));
    SqvLinkedModels linked;
    QAbstractItemModelTester tester(&linked.proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    linked.model.setDirectoryEntries(folder.files(), folder.folders());
    for (const Entry& e : entries) {
        CqvZRXThumbnailObj* object = linked.object(QLatin1String(e.name));
        object->setVoting(e.voting);
        object->setColor(e.color);
        object->setHdrKind(e.hdr);
    }

    struct Case { int sortType; QStringList order; };
    // Equal keys fall back to the name: in the rating order b.dng and d.tif both have 0, so b
    // comes first. In the last case the kinds come out as 3, 1, 4, 2 and 0, so they are not
    // compared by their numbers. The folder stays last each time.
    const Case cases[] = {
        {0, {"a.jpg", "b.dng", "c.jpg", "d.tif", "e.jpg", "A folder"}},
        {1, {"b.dng", "a.jpg", "c.jpg", "e.jpg", "d.tif", "A folder"}},
        // rating: five stars first, no stars last, names between equals
        {2, {"c.jpg", "e.jpg", "b.dng", "d.tif", "a.jpg", "A folder"}},
        // label: red before purple, no label after every label
        {3, {"c.jpg", "e.jpg", "d.tif", "a.jpg", "b.dng", "A folder"}},
        // RIR kind descending, no kind last
        {4, {"c.jpg", "d.tif", "e.jpg", "b.dng", "a.jpg", "A folder"}},
    };
    for (const Case& c : cases) {
        linked.proxy.slotSetSortType(c.sortType);
        EXPECT_EQ(linked.proxyNames(), c.order) << c.sortType;
        // The chosen sort type is also passed on to the controller, whose single instance keeps it
        // beyond this test.
        EXPECT_EQ(CqvSingleton<CqvZRXThumbnailController>::instance().sortType(), c.sortType);
    }

    // a rating change re-sorts through the model's change report
    linked.proxy.slotSetSortType(2);
    linked.object("a.jpg")->setVoting(4);
    // a.jpg goes from no stars to five and ties with c.jpg, so its name puts it first. The report
    // makes the proxy compare that row again.
    linked.model.emitEntryChanged(linked.object("a.jpg"));
    EXPECT_EQ(linked.proxyNames().first(), QStringLiteral("a.jpg"));
}

TEST_F(ZRXDirectoryModel, FoldersWithIconsAndSelectionWithoutProxy)
{
    CqvTestFolder folder;
    const QString one = folder.folder(QStringLiteral("one"));
    const QString two = folder.folder(QStringLiteral("two"));
    const QString missing = folder.path(QStringLiteral("missing"));
    CqvZRXDirectoryModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    CqvTestModelView view;
    // The view shows the model directly, so selected rows are already rows of the model and need
    // no mapping.
    view.setModel(&model);
    model.setView(&view);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.setDirectories({QFileInfo(one), QFileInfo(missing), QFileInfo(two)});
    EXPECT_EQ(reset.size(), 1);
    ASSERT_EQ(rowNames(model), (QStringList {"one", "missing", "two"}));
    EXPECT_EQ(model.columnCount(), 8);
    EXPECT_EQ(model.numberOfFiles(), 0);
    EXPECT_EQ(model.index(0, 0).data(), QVariant());
    const bool available[] = {true, false, true};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(model.objectAt(row)->isAvailable(), available[row]) << row;
        // A missing folder gets an icon as well, so its row is not blank even though the model
        // gives no text.
        EXPECT_FALSE(model.objectAt(row)->iconPixmap().isNull()) << row;
    }

    view.selectRows({2, 0});
    // The objects come in the order in which the rows were selected, 2 before 0, and not in row
    // order.
    EXPECT_EQ(model.selectedObjects(), (QList<CqvZRXThumbnailObj*> {model.objectAt(2), model.objectAt(0)}));

    // A new list replaces the old one, and the selection goes with it even though the folder two
    // is in both.
    model.setDirectories({QFileInfo(two)});
    EXPECT_EQ(rowNames(model), (QStringList {"two"}));
    EXPECT_TRUE(model.selectedObjects().isEmpty());
    // The view is declared after the model and destroyed before it, so the model has to let go of
    // it here.
    model.setView(nullptr);
}
