#pragma once

#include "Control/qvXmlDataHandler.h"

// The movie index: items are elements whose names begin with "Movie"; movies lie in the
// movies folder.
class CqvXmlMovieDataHandler : public CqvXmlDataHandler
{
public:
    bool isItemElement(const QString& name) const override;
    QString linkPrefix() const override;
    QString baseFolder() const override;
};
