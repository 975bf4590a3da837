#pragma once

#include "Base/qvParameterSet.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>

// What the thumbnail database holds about one file for the light table: its stored light-table
// thumbnail and the columns of its settings and attribute rows ("name" holds the file name).
class CqvZRXThumbnailPreloadSet : public QObject
{
    Q_OBJECT

public:
    CqvZRXThumbnailPreloadSet() = default;
    CqvZRXThumbnailPreloadSet& operator=(const CqvZRXThumbnailPreloadSet& other)
    {
        image = other.image;
        values = other.values;
        return *this;
    }
    // Assigning from no set changes nothing.
    CqvZRXThumbnailPreloadSet& operator=(const CqvZRXThumbnailPreloadSet* other)
    {
        if (other) *this = *other;
        return *this;
    }

    QByteArray image;
    CqvParameterSet values;
};
