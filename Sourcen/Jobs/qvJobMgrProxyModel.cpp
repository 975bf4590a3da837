/*
 * Decides which frame entries the job manager shows by reading each source index's internal
 * pointer as a CqvGlobalFrameListEntry, which ties the filter to CqvJobMgrModel. Calibration mode
 * takes precedence over the job name. Both setters change their value inside a model reset, and
 * proxyRowOfEntry asks the source model for the entry's index before mapping it.
 */
#include "Jobs/qvJobMgrProxyModel.h"

#include "Jobs/qvGlobalFrameListEntry.h"
#include "Jobs/qvJobMgrModel.h"
#include "Scan/qvScanFrame.h"

CqvJobMgrProxyModel::CqvJobMgrProxyModel(QObject* parent) : CqvSortFilterProxyModel(parent)
{
}

void CqvJobMgrProxyModel::setJobFilter(const QString& jobName)
{
    if (jobName == mJobFilter) return;
    beginResetModel();
    mJobFilter = jobName;
    endResetModel();
}

void CqvJobMgrProxyModel::setCalibrationOnly(bool on)
{
    if (on == mCalibrationOnly) return;
    beginResetModel();
    mCalibrationOnly = on;
    endResetModel();
}

int CqvJobMgrProxyModel::proxyRowOfEntry(const CqvGlobalFrameListEntry* entry) const
{
    const auto* model = qobject_cast<const CqvJobMgrModel*>(sourceModel());
    if (!entry || !model) return -1;
    const QModelIndex mapped = mapFromSource(model->modelIndexOfEntry(entry));
    return mapped.isValid() ? mapped.row() : -1;
}

bool CqvJobMgrProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid()) return true;
    const auto* entry = static_cast<const CqvGlobalFrameListEntry*>(index.internalPointer());
    if (mCalibrationOnly) {
        const CqvScanFrame* frame = entry->getScanFrame();
        return frame && frame->isCalibrationFrame();
    }
    return entry->getJobName() == mJobFilter;
}

bool CqvJobMgrProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Comparing source rows and not their data keeps the list's own order; the source model has no
    // display data to sort by.
    return left.isValid() && right.isValid() && left.row() < right.row();
}
