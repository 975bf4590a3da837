/*
 * Keeps a flat list of entries, one table row and one held reference per object. Objects come from
 * the factory in addEntry, and clearEntries and removeEntryAt give them back and cut their link to
 * this model. Rows here are source rows: indexes for the view pass through the proxy first, while
 * selection and scroll position are asked of the view, which may be absent.
 */
#include "LightTable/qvZRXBaseModel.h"

#include "LightTable/qvZRXModelView.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailFactory.h"
#include "LightTable/qvZRXThumbnailModel.h"
#include "LightTable/qvZRXThumbnailObj.h"
#include "LightTable/qvZRXThumbnailProxyModel.h"

#include <QtCore/QItemSelectionModel>

CqvZRXBaseModel::CqvZRXBaseModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

CqvZRXBaseModel::~CqvZRXBaseModel()
{
    // Cuts the links from the objects to this model, which could otherwise outlive it.
    clearEntries();
}

int CqvZRXBaseModel::rowCount(const QModelIndex& parent) const
{
    // Entries have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_entries.size();
}

int CqvZRXBaseModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QModelIndex CqvZRXBaseModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= m_entries.size() || column < 0 || column >= ColumnCount)
        return QModelIndex();
    // The index carries the object's pointer without a reference, so it must not be used after the
    // entry is removed.
    return createIndex(row, column, m_entries[row]);
}

QVariant CqvZRXBaseModel::data(const QModelIndex&, int) const
{
    return QVariant();
}

QList<CqvZRXThumbnailObj*> CqvZRXBaseModel::selectedObjects() const
{
    return {};
}

QModelIndexList CqvZRXBaseModel::selectedViewRows() const
{
    QItemSelectionModel* selection = m_view ? m_view->viewSelectionModel() : nullptr;
    // These are indexes of the view; they need mapping through the proxy before their rows fit
    // m_entries.
    return selection ? selection->selectedRows(0) : QModelIndexList();
}

bool CqvZRXBaseModel::isAcceptedEntry(const QFileInfo& info, bool isFile)
{
    // Folders and ordinary files pass unchecked. A link is judged by its target's suffix, not its
    // own: a link to photo.TIF is accepted, one named a.jpg that points to b.png is not.
    if (!isFile || !info.isSymLink()) return true;
    static const QStringList suffixes = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jp2"),
        QStringLiteral("jpf"), QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("dng")};
    return suffixes.contains(QFileInfo(info.symLinkTarget()).suffix().toLower());
}

// Returns null for a refused link. The new row is not announced to views here, so the caller has
// to do that.
CqvZRXThumbnailObj* CqvZRXBaseModel::addEntry(const QFileInfo& info, bool isFile)
{
    if (!isAcceptedEntry(info, isFile)) return nullptr;
    // what is listed while the light table is hidden is loaded behind what the user looks at
    const bool background = !CqvSingleton<CqvZRXThumbnailController>::instance().isVisible();
    CqvZRXThumbnailObj* object = CqvZRXThumbnailFactory::instance().objectForFile(info, background);
    m_entries.append(object);
    object->retain();
    if (isFile)
        object->setModel(qobject_cast<CqvZRXThumbnailModel*>(this));
    else
        object->setAvailable(info.exists());
    return object;
}

void CqvZRXBaseModel::clearEntries()
{
    const QVector<CqvZRXThumbnailObj*> entries = m_entries;
    // The list is emptied first, so that code reached from release() finds no entry that is being
    // given up. As in addEntry, no row change is announced.
    m_entries.clear();
    for (CqvZRXThumbnailObj* object : entries) {
        // The object may belong to another model by now; that link must stay.
        if (object->model() == this) object->setModel(nullptr);
        object->release();
    }
}

void CqvZRXBaseModel::removeEntryAt(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    CqvZRXThumbnailObj* object = m_entries.takeAt(row);
    endRemoveRows();
    // Link and reference go last, because listeners to the row signals may still hold indexes that
    // point to the object. The row must be valid.
    if (object->model() == this) object->setModel(nullptr);
    object->release();
}

CqvZRXThumbnailObj* CqvZRXBaseModel::objectForPath(const QString& path) const
{
    for (CqvZRXThumbnailObj* object : m_entries) {
        // Exact, case-sensitive comparison, so callers pass the path in the form filePath()
        // returns.
        if (object->filePath() == path) return object;
    }
    return nullptr;
}

CqvZRXThumbnailObj* CqvZRXBaseModel::objectAt(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries[row] : nullptr;
}

int CqvZRXBaseModel::numberOfFiles() const
{
    int count = 0;
    for (const CqvZRXThumbnailObj* object : m_entries) count += object->isDirectory() ? 0 : 1;
    return count;
}

QList<CqvZRXThumbnailObj*> CqvZRXBaseModel::objectsOfKind(bool files) const
{
    QList<CqvZRXThumbnailObj*> objects;
    for (CqvZRXThumbnailObj* object : m_entries) {
        // True selects the files, false the folders. The returned pointers carry no extra
        // references.
        if (object->isDirectory() != files) objects.append(object);
    }
    return objects;
}

void CqvZRXBaseModel::emitEntryChanged(CqvZRXThumbnailObj* object)
{
    const int row = rowOf(object);
    if (row < 0) return;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void CqvZRXBaseModel::clearSelection()
{
    if (m_view) m_view->deselectAll();
}

QModelIndex CqvZRXBaseModel::viewIndexOfPath(const QString& path) const
{
    // An unknown path gives a null object, for which rowOf has to return a negative row.
    const int row = rowOf(objectForPath(path));
    if (row < 0 || !m_proxy) return QModelIndex();
    return m_proxy->mapFromSource(index(row, 0));
}

void CqvZRXBaseModel::markDirectoryEntry(const QDir& folder)
{
    if (!m_view) return;
    const QModelIndex viewIndex = viewIndexOfPath(folder.absolutePath());
    // Only stored here; the view applies it after its next layout.
    if (viewIndex.isValid()) m_view->setPendingCurrentIndex(viewIndex);
}

void CqvZRXBaseModel::selectFile(const QFileInfo& info)
{
    if (!m_view) return;
    CqvZRXThumbnailObj* object = objectForPath(info.absoluteFilePath());
    const QModelIndex viewIndex = viewIndexOfPath(info.absoluteFilePath());
    if (!viewIndex.isValid()) return;
    m_view->setPendingCurrentIndex(viewIndex);
    // Unlike markDirectoryEntry, this takes effect at once instead of waiting for a layout.
    m_view->applyPendingCurrentIndex();
    emitEntryChanged(object);
}

QPair<int, int> CqvZRXBaseModel::scrollPositions() const
{
    return m_view ? m_view->scrollValues() : qMakePair(0, 0);
}

void CqvZRXBaseModel::setScrollPositions(const QPair<int, int>& positions)
{
    if (m_view) m_view->setPendingScrollValues(positions);
}
