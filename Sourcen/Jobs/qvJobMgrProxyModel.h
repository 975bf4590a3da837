#pragma once

#include "Widgets/qvSortFilterProxyModel.h"

#include <QtCore/QString>

class CqvGlobalFrameListEntry;

// The job manager's view model: only the entries of the current job pass, or in calibration
// mode only the calibration frames; rows keep the order of the global frame list.
class CqvJobMgrProxyModel : public CqvSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CqvJobMgrProxyModel(QObject* parent = nullptr);

    const QString& getJobFilter() const { return mJobFilter; }
    // Each resets the proxy only when its value really changes.
    void setJobFilter(const QString& jobName);
    bool isCalibrationOnly() const { return mCalibrationOnly; }
    void setCalibrationOnly(bool on);
    // The proxy row of the entry; -1 when it is filtered out or not in the list.
    int proxyRowOfEntry(const CqvGlobalFrameListEntry* entry) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString mJobFilter;
    bool mCalibrationOnly = false;
};
