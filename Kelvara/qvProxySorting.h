#pragma once

#include <QtCore/QString>

// What the colour server's sort proxies share: a three-way comparison and the rule that rows
// equal in the sorted column come in ascending name order whichever way the column is sorted.
namespace NqvProxySorting {
template<class T>
int compare(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// `result` the comparison in the sorted column; the name column itself has no tie-break.
inline bool lessThan(int result, bool nameColumn, const QString& nameA, const QString& nameB, bool ascending)
{
    if (result != 0) return result < 0;
    if (nameColumn) return false;
    const int byName = QString::localeAwareCompare(nameA, nameB);
    return ascending ? byName < 0 : byName > 0;
}
} // namespace NqvProxySorting
