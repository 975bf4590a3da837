#pragma once

#include "Base/qvFileInfo.h"
#include "Base/qvSingleton.h"
#include "Base/qvDatabaseConnections.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

// The pasted images: image files held in "TempImages.db" of the user's database folder, in the
// table "tempImages" (name, image bytes, date of the last read as ISO 8601 text). Any thread
// may use it; statements run under one process-wide mutex. Failed statements give empty
// results; only opening fails loudly.
class CqvImageDatabase : public CqvSingleton<CqvImageDatabase>
{
    friend class CqvSingleton<CqvImageDatabase>;

public:
    ~CqvImageDatabase();

    // Opens the database and creates its table, once; throws CqvExceptionT<3> when the
    // database cannot be opened.
    void init();
    // The stored bytes of the image, empty when there is none; reading moves its date to now.
    QByteArray getImage(const QString& name);
    // Name, byte count and stored date of the image; a missing image leaves size 0 and now.
    void getImageInfo(SqvFileInfo& info, const QString& name);
    QStringList listNames();

private:
    CqvImageDatabase();

    bool m_initialised = false;
    CqvDatabaseConnections m_connections;
};
