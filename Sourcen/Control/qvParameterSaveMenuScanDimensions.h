#pragma once

#include "Control/qvParameterSaveMenu.h"

#include <QtCore/QSet>

// The presets menu of the scan-dimensions dialog: its built-in titles cannot be overwritten.
class CqvParameterSaveMenuScanDimensions : public CqvParameterSaveMenu
{
    Q_OBJECT

public:
    CqvParameterSaveMenuScanDimensions(const QString& name, QObject* panel);

    bool isProtectedName(const QString& title) const override;

private:
    QSet<QString> m_protectedNames;
};
