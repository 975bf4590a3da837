#pragma once

#include "LightTable/qvZRXBaseModel.h"

#include <QtCore/QStringList>

// The image files and sub-folders of the light table's current folder, files first, in eight
// columns; the views show it through the proxy model.
class CqvZRXThumbnailModel : public CqvZRXBaseModel
{
    Q_OBJECT
public:
    explicit CqvZRXThumbnailModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Renames the one selected object (not the index's): an inline edit is made on the selection.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Selected view indexes are mapped through the proxy; those that do not map are skipped.
    QList<CqvZRXThumbnailObj*> selectedObjects() const override;

    void setDirectoryEntries(const QFileInfoList& files, const QFileInfoList& folders);
    // Brings the rows in step with new listings without a reset; returns the file objects whose
    // thumbnails were recreated because their file changed.
    QList<CqvZRXThumbnailObj*> updateDirectoryEntries(const QFileInfoList& files, const QFileInfoList& folders);

public slots:
    void slotThumbnailLoadFinished(CqvZRXThumbnailObj* thumbnailObj);

private:
    // Returns whether rows were inserted.
    bool syncEntries(const QFileInfoList& entries, bool isFile, QList<CqvZRXThumbnailObj*>& changed);

    QStringList m_headers;
};
