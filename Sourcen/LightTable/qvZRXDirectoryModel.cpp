#include "LightTable/qvZRXDirectoryModel.h"

#include "LightTable/qvZRXModelView.h"
#include "LightTable/qvZRXThumbnailObj.h"

#include <QtCore/QItemSelectionModel>

CqvZRXDirectoryModel::CqvZRXDirectoryModel(QObject* parent)
    : CqvZRXBaseModel(parent)
{
}

QList<CqvZRXThumbnailObj*> CqvZRXDirectoryModel::selectedObjects() const
{
    QList<CqvZRXThumbnailObj*> objects;
    QItemSelectionModel* selection = view() ? view()->viewSelectionModel() : nullptr;
    if (!selection) return objects;
    for (const QModelIndex& viewIndex : selection->selectedRows(0)) {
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
    for (CqvZRXThumbnailObj* object : qAsConst(m_entries)) object->prepareIconPixmap();
    endResetModel();
}
