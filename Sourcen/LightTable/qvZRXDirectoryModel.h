#pragma once

#include "LightTable/qvZRXBaseModel.h"

// A flat list of folders for the folder strips of the navigation panel; its views show it
// without a proxy.
class CqvZRXDirectoryModel : public CqvZRXBaseModel
{
    Q_OBJECT
public:
    explicit CqvZRXDirectoryModel(QObject* parent = nullptr);

    QList<CqvZRXThumbnailObj*> selectedObjects() const override;
    void setDirectories(const QFileInfoList& folders);
};
