/*
 * Filters and orders the light table's rows by reading the entry object behind each source index.
 * A new filter text runs the row filter again; a new sort key is stored, the rows are sorted anew
 * and the key then goes to the thumbnail controller. Order is settled by kind, then by key, then
 * by name, so entries with equal ratings or labels still follow their names.
 */
#include "LightTable/qvZRXThumbnailProxyModel.h"

#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailObj.h"

namespace {

int compare(int a, int b)
{
    return a > b ? 1 : (a == b ? 0 : -1);
}

int sign(int value)
{
    return compare(value, 0);
}

int compareNames(const CqvZRXThumbnailObj& left, const CqvZRXThumbnailObj& right)
{
    return sign(QString::localeAwareCompare(left.fileInfo().fileName(), right.fileInfo().fileName()));
}

// A missing colour label sorts after all five labels.
int labelKey(int color)
{
    return color == 0 ? 6 : color;
}

} // namespace

CqvZRXThumbnailProxyModel::CqvZRXThumbnailProxyModel(QObject* parent)
    : CqvSortFilterProxyModel(parent)
{
}

void CqvZRXThumbnailProxyModel::resort()
{
    // Column −1 or 0 gives 1, and 1 gives 0, so the column differs at each call.
    sort(sortColumn() <= 0 ? 1 : 0, Qt::AscendingOrder);
}

void CqvZRXThumbnailProxyModel::slotSetFilterString(const QString& filterString)
{
    // Lowered before the comparison, so "ABC" after "abc" filters nothing again.
    const QString lower = filterString.toLower();
    if (lower == m_filterString) return;
    m_filterString = lower;
    invalidateFilter();
}

void CqvZRXThumbnailProxyModel::slotSetSortType(int sortType)
{
    if (sortType == m_sortType) return;
    m_sortType = sortType;
    resort();
    CqvSingleton<CqvZRXThumbnailController>::instance().setSortType(sortType);
}

bool CqvZRXThumbnailProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_filterString.isEmpty()) return true;
    const QModelIndex source = sourceModel()->index(sourceRow, 0, sourceParent);
    const CqvZRXThumbnailObj* object = static_cast<const CqvZRXThumbnailObj*>(source.internalPointer());
    if (!source.isValid() || !object) return true;
    return object->matchesFilter(m_filterString);
}

bool CqvZRXThumbnailProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const CqvZRXThumbnailObj* a = static_cast<const CqvZRXThumbnailObj*>(left.internalPointer());
    const CqvZRXThumbnailObj* b = static_cast<const CqvZRXThumbnailObj*>(right.internalPointer());
    if (!left.isValid() || !right.isValid() || !a || !b) return false;
    // A file counts as 0 and a folder as 1: file against folder gives −1, whatever the key.
    const int kind = compare(a->isDirectory(), b->isDirectory());
    if (kind != 0) return kind == -1;
    int result = 0;
    switch (m_sortType) {
    case 0: return compareNames(*a, *b) < 0;
    case 1: result = sign(QString::localeAwareCompare(a->suffix(), b->suffix())); break;
    // The operands are swapped to put high ratings first: 4 against 2 compares 2 with 4 and gives
    // −1.
    case 2: result = compare(b->voting(), a->voting()); break;
    case 3: result = compare(labelKey(a->color()), labelKey(b->color())); break;
    case 4: result = sign(QString::localeAwareCompare(b->hdrTypeText(), a->hdrTypeText())); break;
    default: break;
    }
    if (result != 0) return result < 0;
    return compareNames(*a, *b) < 0;
}
