#pragma once

#include "Control/qvXmlDataHandler.h"

// The help index: items are elements whose names begin with "Guide"; documents lie in the
// documentation folder.
class CqvXmlHelpDataHandler : public CqvXmlDataHandler
{
public:
    bool isItemElement(const QString& name) const override;
    QString linkPrefix() const override;
    QString baseFolder() const override;
};
