/*
 * Fills the model with one object per folder and turns selected view rows back into these objects
 * through the index's internal pointer.
 */
#include "LightTable/qvZRXDirectoryModel.h"

#include "LightTable/qvZRXThumbnailObj.h"

CqvZRXDirectoryModel::CqvZRXDirectoryModel(QObject* parent)
    : CqvZRXBaseModel(parent)
{
}

QList<CqvZRXThumbnailObj*> CqvZRXDirectoryModel::selectedObjects() const
{
    QList<CqvZRXThumbnailObj*> objects;
    for (const QModelIndex& viewIndex : selectedViewRows()) {
        // An index of another model could carry a different kind of pointer, so it is skipped.
        if (viewIndex.model() == this && viewIndex.internalPointer())
            objects.append(static_cast<CqvZRXThumbnailObj*>(viewIndex.internalPointer()));
    }
    return objects;
}

void CqvZRXDirectoryModel::setDirectories(const QFileInfoList& folders)
{
    beginResetModel();
    clearEntries();
    for (const QFileInfo& folder : folders) addEntry(folder, false);
    // Done inside the reset, so views meet the new rows with their icons prepared.
    for (CqvZRXThumbnailObj* object : qAsConst(m_entries)) object->prepareIconPixmap();
    endResetModel();
}
