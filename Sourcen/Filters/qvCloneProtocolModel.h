#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QString>

#include <memory>
#include <vector>

class CqvMaskCloneTool;

// One step of the clone protocol: the stroke at `index` of the clone mask's undo paths and
// whether it is applied. An entry with a negative index stands for no step.
struct SqvCloneProtocolEntry
{
    int index = -1;
    bool active = true;

    bool isValid() const { return index >= 0; }
};

// The strokes of one clone mask as a list, one row per stroke in painting order (row r holds
// the stroke r). The model follows the mask's content through the mask list's
// signalMaskContentChanged and switches strokes on request. It keeps no reference to the mask:
// every call looks the mask up in the mask list by its ID, so a removed or replaced mask is
// simply seen as the new content. GUI thread only.
class CqvCloneProtocolModel : public QAbstractListModel
{
    Q_OBJECT

public:
    CqvCloneProtocolModel(const QString& maskId, QObject* parent);
    ~CqvCloneProtocolModel() override;

    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The stroke's disabled flag (a bool) for the display and edit roles; invalid otherwise.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Steps are enabled only: never selectable or editable.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Follows another mask; the same ID again does nothing.
    void setMaskID(const QString& maskId);
    const QString& maskID() const { return mMaskId; }
    // The entry of the row; an invalid entry for a row the model does not have.
    SqvCloneProtocolEntry entryAt(int row) const;
    // Switches the stroke at `pathIndex` to the opposite of `flag`, asks for a new preview and
    // tells the mask list that the protocol was toggled. Nothing without the clone mask.
    void setPathActive(int pathIndex, bool flag);

signals:
    void signalShowLastEntry();
    void signalUpdateFilter();
    void signalRowCountChanged();
    void signalPrepareUndo(int pathIndex, bool activeState);
    void signalEnableView(bool enabled);

public slots:
    // Brings the rows in line with the mask: existing rows are updated in place, new strokes
    // appended a row at a time, strokes gone from the end removed from the end; a mask without
    // strokes (or none at all) resets the model.
    void slotMaskContentChanged();

private:
    // The clone mask under the ID, held only for the caller's statement.
    std::shared_ptr<CqvMaskCloneTool> cloneMask() const;

    QString mMaskId;
    std::vector<SqvCloneProtocolEntry> mEntries;
};
