#pragma once

#include "Base/qvSingleton.h"
#include "Base/qvDatabaseConnections.h"

#include <QtCore/QDate>
#include <QtCore/QMap>
#include <QtCore/QStringList>

#include <atomic>
#include <mutex>

// The history of opened images by day ("recentList": name, date of the last record) and the
// favourites ("favoriteList": name), in "Recent.db" of the user's database folder. Both lists
// are read once per process; the favourites and the names newly opened today are written back
// when the program ends. Any thread may use it; every operation runs under the object's mutex.
class CqvRecentDatabase : public CqvSingleton<CqvRecentDatabase>
{
    friend class CqvSingleton<CqvRecentDatabase>;

public:
    using Days = QMap<QDate, QStringList>;

    ~CqvRecentDatabase();

    // Opens the database and creates its tables, once; throws CqvExceptionT<3> when the
    // database cannot be opened.
    void init();
    // The names by calendar day (an unreadable date under the invalid day), days ascending.
    Days getRecent();
    QStringList getFavorites();
    // Collects the names of today's entry that the history lacks; with `write`, records the
    // collected names with the current date and time.
    void setRecent(const Days& days, bool write);
    // Replaces the favourites; with `write`, adds those the table lacks (none are removed).
    void setFavorites(const QStringList& names, bool write);

private:
    CqvRecentDatabase();
    static void writeBackAtExit();
    // The favourites and today's new names into the database, once.
    void writeBack();

    bool m_initialised = false;
    CqvDatabaseConnections m_connections;
    std::mutex m_mutex;
    Days m_days;
    QStringList m_pending;
    QStringList m_favorites;
    std::atomic<bool> m_writtenBack {false};
};
