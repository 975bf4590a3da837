/*
 * Keeps the rows of the archive-run tables as a list of heap-allocated items and answers Qt's
 * model queries from them. Subclass constructors define the columns through addColumn, and the
 * create and add methods then append items through addItem. From then on an item's signalUpdate is
 * turned into dataChanged for its row. The base class maps roles to virtual hooks, so the two
 * concrete tables differ mainly in their columns, their cell text and how their items are made.
 */
#include "Jobs/qvSACProcessItemModel.h"

#include "Jobs/qvSACProcessItem.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractItemView>

#include <algorithm>

namespace {
QVariant leftAligned()
{
    return QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
}

// Takes the item's concrete type as a template parameter so that the callers get back the type
// they created, not the base class.
template<class Item>
Item* addWorking(CqvSACBaseProcessItemModel& model, Item* item)
{
    // Added before the state changes, so the model is already connected to signalUpdate when
    // setState runs.
    model.addItem(item);
    item->setState(1);
    return item;
}
} // namespace

// ---- CqvSACBaseProcessItemModel ----

CqvSACBaseProcessItemModel::CqvSACBaseProcessItemModel(QObject* parent) : QAbstractTableModel(parent) { }

CqvSACBaseProcessItemModel::~CqvSACBaseProcessItemModel()
{
    clearItems();
}

// The order of calls fixes the column numbers, and the itemData overrides and the view's click
// handling use those numbers literally. Inserting a column in the middle means renumbering them.
// The three lists grow together, so one index fits all of them.
void CqvSACBaseProcessItemModel::addColumn(const QString& title, const QString& toolTip, int width)
{
    mColumnTitles.push_back(title);
    mColumnToolTips.push_back(toolTip);
    mColumnWidths.push_back(width);
    mColumnsSetUp = true;
}

void CqvSACBaseProcessItemModel::addItem(CqvSACBaseProcessItem* item)
{
    // Refusing null keeps mItems free of null entries, which the loops over it and slotUpdateItem
    // rely on.
    if (!item) return;
    connect(item, &CqvSACBaseProcessItem::signalUpdate, this, &CqvSACBaseProcessItemModel::slotUpdateItem);
    // The new row's number is the old size: with 3 items present, the new one becomes row 3. It
    // has to be taken before the push.
    const int row = int(mItems.size());
    beginInsertRows(QModelIndex(), row, row);
    mItems.push_back(item);
    endInsertRows();
    // Scrolling waits until the insertion has ended, because index() yields an invalid index for a
    // row that has no item yet.
    if (mView) mView->scrollTo(index(row, 0));
}

CqvSACBaseProcessItem* CqvSACBaseProcessItemModel::createItem(const QString& information, int step)
{
    auto* item = new CqvSACBaseProcessItem(information, step);
    addItem(item);
    return item;
}

void CqvSACBaseProcessItemModel::clearItems()
{
    for (CqvSACBaseProcessItem* item : mItems) delete item;
    mItems.clear();
}

void CqvSACBaseProcessItemModel::removeAllItems()
{
    // The deletion happens inside the reset so that views discard their indexes, whose internal
    // pointers refer to the deleted items.
    beginResetModel();
    clearItems();
    endResetModel();
}

CqvSACBaseProcessItem* CqvSACBaseProcessItemModel::lastItemOfStep(int step) const
{
    // Searches from the back, so of several rows with the same step the latest wins: with steps 1,
    // 2, 1, asking for 1 gives the third row.
    const auto found = std::find_if(mItems.rbegin(), mItems.rend(),
        [step](const CqvSACBaseProcessItem* item) { return item->step() == step; });
    return found == mItems.rend() ? nullptr : *found;
}

CqvSACBaseProcessItem* CqvSACBaseProcessItemModel::itemAt(int row) const
{
    return row >= 0 && row < int(mItems.size()) ? mItems[size_t(row)] : nullptr;
}

int CqvSACBaseProcessItemModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell is being asked for children. The table is flat, so the answer is
    // 0.
    return parent.isValid() ? 0 : int(mItems.size());
}

int CqvSACBaseProcessItemModel::columnCount(const QModelIndex&) const
{
    return int(mColumnWidths.size());
}

// Stores the item as the internal pointer, typed as CqvSACBaseProcessItem*, which the table view
// casts back to exactly that type. Overrides must keep this. Positions outside the table give an
// invalid index.
QModelIndex CqvSACBaseProcessItemModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column < 0 || column >= columnCount()) return QModelIndex();
    CqvSACBaseProcessItem* item = itemAt(row);
    return item ? createIndex(row, column, item) : QModelIndex();
}

QVariant CqvSACBaseProcessItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return QVariant();
    CqvSACBaseProcessItem* item = itemAt(index.row());
    if (!item) return QVariant();
    // Roles not listed return an empty QVariant, which leaves the view or delegate to its
    // defaults.
    switch (role) {
    case Qt::DisplayRole:
        return itemData(index, item);
    case Qt::DecorationRole:
        return itemDecoration(index, item);
    case Qt::TextAlignmentRole:
        return itemAlignment(index, item);
    case Qt::SizeHintRole:
        return rowSizeHint();
    default:
        return QVariant();
    }
}

// Orientation is ignored, so a vertical header would show the column titles as well. Sections
// beyond the last column give empty text.
QVariant CqvSACBaseProcessItemModel::headerData(int section, Qt::Orientation, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return columnTitle(section);
    case Qt::ToolTipRole:
        return columnToolTip(section);
    case Qt::TextAlignmentRole:
        return leftAligned();
    default:
        return QVariant();
    }
}

void CqvSACBaseProcessItemModel::slotUpdateItem(int column)
{
    // The row is found through sender(), so this works only when reached by an item's signal.
    // Called directly, the cast gives null, which matches no entry, and nothing is emitted.
    const auto found
        = std::find(mItems.begin(), mItems.end(), qobject_cast<CqvSACBaseProcessItem*>(sender()));
    if (found == mItems.end()) return;
    const int row = int(found - mItems.begin());
    // A negative column widens the range to the whole row: -1 in a table of 7 columns reports
    // columns 0 to 6.
    const int first = column < 0 ? 0 : column;
    const int last = column < 0 ? columnCount() - 1 : column;
    emit dataChanged(index(row, first), index(row, last));
}

QVariant CqvSACBaseProcessItemModel::itemData(const QModelIndex&, CqvSACBaseProcessItem*) const
{
    return QVariant();
}

QString CqvSACBaseProcessItemModel::columnTitle(int column) const
{
    return column >= 0 && column < int(mColumnTitles.size()) ? mColumnTitles[size_t(column)] : QString();
}

QString CqvSACBaseProcessItemModel::columnToolTip(int column) const
{
    return column >= 0 && column < int(mColumnToolTips.size()) ? mColumnToolTips[size_t(column)] : QString();
}

QVariant CqvSACBaseProcessItemModel::itemDecoration(const QModelIndex&, CqvSACBaseProcessItem*) const
{
    return QVariant();
}

QVariant CqvSACBaseProcessItemModel::itemAlignment(const QModelIndex&, CqvSACBaseProcessItem*) const
{
    return leftAligned();
}

QSize CqvSACBaseProcessItemModel::rowSizeHint() const
{
    return QSize(20, 20);
}

// ---- CqvSACProcessItemModel ----

CqvSACProcessItemModel::CqvSACProcessItemModel(QObject* parent) : CqvSACBaseProcessItemModel(parent)
{
    // Columns by number: 0 date and time, 1 state, 2 information, 3 progress.
    addColumn(tr("Date/Time", "Column in single archive dialogs table view"),
        tr("Timestamp when action was started", "Tooltip in finished sac table"), 120);
    addColumn(tr("State", "Column in single archive dialogs table view"),
        tr("State of the action. To view your processed image, please click on the eye symbol and it will "
           "open in "
           "your native image viewer. You may also right-click on a list entry and select the corresponding "
           "menu "
           "item.",
            "Tooltip in finished sac table"),
        40);
    addColumn(tr("Information", "Column in single archive dialogs table view"),
        tr("Detailed information about the action", "Tooltip in finished sac table"), 300);
    addColumn(tr("Progress", "Column in single archive dialogs table view"),
        tr("Progress information about the action", "Tooltip in finished sac table"), 60);
}

CqvSACImageProcessItem* CqvSACProcessItemModel::createImageItem(const QString& information)
{
    return addWorking(*this, new CqvSACImageProcessItem(information));
}

CqvSACProcessItem* CqvSACProcessItemModel::createProcessItem(const QString& information, int step)
{
    return addWorking(*this, new CqvSACProcessItem(information, step));
}

void CqvSACProcessItemModel::deleteAllResults()
{
    // Only the results are deleted here; the rows stay in the table.
    for (CqvSACBaseProcessItem* item : mItems) item->deleteResult();
}

int CqvSACProcessItemModel::countOpenableResults() const
{
    return int(std::count_if(mItems.begin(), mItems.end(),
        [](const CqvSACBaseProcessItem* item) { return item->canOpenInImageViewer(); }));
}

// Gives text for columns 0 and 2 only. State and progress stay empty here because the delegate
// paints them.
QVariant CqvSACProcessItemModel::itemData(const QModelIndex& index, CqvSACBaseProcessItem* item) const
{
    switch (index.column()) {
    case 0:
        return item->dateTimeText();
    case 2:
        return item->information();
    default:
        return QVariant();
    }
}

// ---- CqvSACFinishedProcessItemModel ----

CqvSACFinishedProcessItemModel::CqvSACFinishedProcessItemModel(QObject* parent)
    : CqvSACBaseProcessItemModel(parent)
{
    // Inserted after translation, so that tr() looks the text up with its %1 still in place; the
    // title then reads "Reveal in Explorer" where no translation applies.
    const QString explorer = tr("Explorer");
    // Columns by number: 0 date and time, 1 state, 2 preview, 3 name, 4 size, 5 reveal, 6 path.
    addColumn(tr("Date/Time", "Column in single archive dialogs table view"),
        tr("Timestamp when image was finally created", "Tooltip in finished sac table"), 120);
    addColumn(tr("State", "Column in single archive dialogs table view"),
        tr("To view your processed image, please click on the eye symbol and it will open in your native "
           "image "
           "viewer. You may also right-click on a list entry and select the corresponding menu item.",
            "Tooltip in finished sac table"),
        40);
    addColumn(tr("Preview", "Column in single archive dialogs table view"),
        tr("Change preview image size using the slider at the bottom", "Tooltip in finished sac table"), 80);
    addColumn(tr("Name", "Column in single archive dialogs table view"),
        tr("File name of the processed image file", "Tooltip in finished sac table"), 120);
    addColumn(tr("Size", "Column in single archive dialogs table view"),
        tr("Size of the processed image file", "Tooltip in finished sac table"), 60);
    addColumn(tr("Reveal in %1",
                  "Column in single archive dialogs table view; %1 will be replaced by finder/explorer")
                  .arg(explorer),
        tr("Click on the %1 symbol to open it. You may also right-click on a list entry and select the "
           "corresponding menu item.",
            "Tooltip in finished sac table; %1 will be replaced by finder/explorer")
            .arg(explorer),
        40);
    addColumn(tr("Path", "Column in single archive dialogs table view"),
        tr("Path to the folder the processed image has been saved to", "Tooltip in finished sac table"), 200);
}

CqvSACFinishedProcessItem* CqvSACFinishedProcessItemModel::addFromImageItem(QObject* imageItem)
{
    auto* item = new CqvSACFinishedProcessItem(imageItem);
    addItem(item);
    return item;
}

CqvSACFinishedProcessItem* CqvSACFinishedProcessItemModel::addFromDatabaseRow(
    const CqvSACPreloadSet& row, const QDateTime& cutOff)
{
    // The age test applies only with a valid cut-off and a non-empty identification; rows lacking
    // either are always added.
    if (cutOff.isValid() && row.attributes.contains("SACIdentification")) {
        QString identification;
        row.attributes.getString("SACIdentification", identification);
        // The identification is read as milliseconds since the epoch. With a cut-off at 5000,
        // "4999" is rejected and "5000" is kept, since the comparison is strict.
        if (!identification.isEmpty() && qint64(identification.toULongLong()) < cutOff.toMSecsSinceEpoch())
            return nullptr;
    }
    auto* item = new CqvSACFinishedProcessItem(row);
    addItem(item);
    return item;
}

// The returned pointers still belong to the model and become invalid once its items are cleared.
QList<CqvSACFinishedProcessItem*> CqvSACFinishedProcessItemModel::itemsNeedingDatabaseUpdate() const
{
    QList<CqvSACFinishedProcessItem*> items;
    for (CqvSACBaseProcessItem* item : mItems) {
        auto* finished = qobject_cast<CqvSACFinishedProcessItem*>(item);
        if (finished && finished->needsDatabaseUpdate()) items.append(finished);
    }
    return items;
}

void CqvSACFinishedProcessItemModel::slotItemHeightChanged(int height)
{
    // Stored before the view lays out again, because rowSizeHint answers the size queries from
    // this value. The width stays as it is.
    mRowSize.setHeight(height);
    // Setting the unchanged style sheet again is what makes the view lay its rows out anew.
    if (mView) mView->setStyleSheet(mView->styleSheet());
}

QVariant CqvSACFinishedProcessItemModel::itemData(const QModelIndex& index, CqvSACBaseProcessItem* item) const
{
    auto* finished = qobject_cast<CqvSACFinishedProcessItem*>(item);
    // Rows made by the inherited createItem are plain items without file details, so they show
    // just their date and time.
    if (!finished) return index.column() == 0 ? QVariant(item->dateTimeText()) : QVariant();
    switch (index.column()) {
    case 0:
        return finished->dateTimeText();
    case 3:
        return finished->fileName();
    case 4:
        return finished->sizeText();
    case 6:
        return finished->path();
    default:
        return QVariant();
    }
}
