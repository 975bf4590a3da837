#pragma once

#include <QtCore/QAbstractTableModel>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QVector>

class CqvZRXModelView;
class CqvZRXThumbnailObj;
class CqvZRXThumbnailProxyModel;

// The rows of a light-table model: one thumbnail object per row, each holding one reference of
// the model. Used on the GUI thread only.
class CqvZRXBaseModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int ColumnCount = 8;

    explicit CqvZRXBaseModel(QObject* parent = nullptr);
    ~CqvZRXBaseModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    CqvZRXModelView* view() const { return m_view; }
    void setView(CqvZRXModelView* view) { m_view = view; }
    CqvZRXThumbnailProxyModel* proxy() const { return m_proxy; }
    void setProxy(CqvZRXThumbnailProxyModel* proxy) { m_proxy = proxy; }

    // The objects of the selected rows, in the selection model's order; empty without a view.
    virtual QList<CqvZRXThumbnailObj*> selectedObjects() const;

    // A symbolic link among the files is admitted only when its target is an image file of a
    // listed type; every other entry passes.
    static bool isAcceptedEntry(const QFileInfo& info, bool isFile);
    CqvZRXThumbnailObj* addEntry(const QFileInfo& info, bool isFile);
    void clearEntries();

    // By the object's path: a link's target path for a link.
    CqvZRXThumbnailObj* objectForPath(const QString& path) const;
    CqvZRXThumbnailObj* objectAt(int row) const;
    int rowOf(const CqvZRXThumbnailObj* object) const { return m_entries.indexOf(const_cast<CqvZRXThumbnailObj*>(object)); }
    int numberOfFiles() const;
    QList<CqvZRXThumbnailObj*> objectsOfKind(bool files) const;
    void emitEntryChanged(CqvZRXThumbnailObj* object);

    void clearSelection();
    // Makes the entry of a folder just left the view's pending current entry.
    void markDirectoryEntry(const QDir& folder);
    void selectFile(const QFileInfo& info);
    QPair<int, int> scrollPositions() const;
    void setScrollPositions(const QPair<int, int>& positions);

protected:
    // Column 0 of the view's selected rows, in the selection model's order; empty without a view.
    QModelIndexList selectedViewRows() const;
    // The view's index of an entry: the proxy's when a proxy is set; invalid when it does not map.
    QModelIndex viewIndexOfPath(const QString& path) const;
    void removeEntryAt(int row);

    QVector<CqvZRXThumbnailObj*> m_entries;

private:
    CqvZRXModelView* m_view = nullptr;
    CqvZRXThumbnailProxyModel* m_proxy = nullptr;
};
