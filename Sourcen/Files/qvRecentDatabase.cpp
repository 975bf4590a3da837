/*
 * Keeps recently used names, grouped by day, and favorite names in memory and in a SQLite file.
 * The getters fill the memory copies on first use, and the setters change memory and write to the
 * file only when asked. What was not written is stored once at the end, by the application's exit
 * routine or by the destructor, whichever comes first. One mutex guards the lists, and since it is
 * not recursive, a method must release it before calling another that locks.
 */
#include "Files/qvRecentDatabase.h"

#include "Base/qvException.h"
#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

namespace {
// Lets the static exit routine find the object; null before construction has finished and once
// destruction begins.
std::atomic<CqvRecentDatabase*> liveDatabase {nullptr};

QString now()
{
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
}

// The table name goes into the SQL text, so pass only fixed names; the searched name is bound. A
// failed query counts as "no row".
bool hasRow(const QSqlDatabase& db, const QString& table, const QString& name)
{
    QSqlQuery select(db);
    select.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE name = ?").arg(table));
    select.addBindValue(name);
    return select.exec() && select.next();
}
} // namespace

CqvRecentDatabase::CqvRecentDatabase()
    : m_connections(
        NqvSystem::getDatabaseFolder().mid(5) + QStringLiteral("/Recent.db"), QStringLiteral("qvrecents"))
{
    // If this throws, neither the pointer nor the exit routine is set, so nothing refers to the
    // unfinished object.
    init();
    liveDatabase = this;
    // A function-local static is destroyed after Qt's own globals, too late for Qt SQL; the
    // application's end comes first.
    qAddPostRoutine(&CqvRecentDatabase::writeBackAtExit);
}

CqvRecentDatabase::~CqvRecentDatabase()
{
    // Cleared first, so that an exit routine running later does not reach a destroyed object.
    liveDatabase = nullptr;
    writeBack();
}

void CqvRecentDatabase::writeBackAtExit()
{
    if (CqvRecentDatabase* database = liveDatabase.load()) database->writeBack();
}

void CqvRecentDatabase::writeBack()
{
    // The exchange lets only the first caller through; a later call returns at once.
    if (m_writtenBack.exchange(true)) return;
    bool favorites, days;
    {
        // The lock ends with this block because the setters below take the same mutex and would
        // otherwise deadlock.
        std::lock_guard<std::mutex> locker(m_mutex);
        favorites = !m_favorites.isEmpty();
        days = !m_days.isEmpty();
    }
    // Passing the members themselves tells the setters, which compare addresses, to write what
    // they hold instead of taking over a new list.
    if (favorites) setFavorites(m_favorites, true);
    if (days) setRecent(m_days, true);
}

void CqvRecentDatabase::init()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (m_initialised) return;
    if (!m_connections.openWithTables(
            {QStringLiteral("CREATE TABLE recentList (name TEXT PRIMARY KEY, date BLOB)"),
                QStringLiteral("CREATE TABLE favoriteList (name TEXT PRIMARY KEY)")}))
        throw CqvExceptionT<3>(QStringLiteral("The SQLite database for recent couldn't be opened"));
    m_initialised = true;
    qvDebug("CqvRecentDatabase::init(): Recent database started");
}

// An empty cache counts as not loaded, so the query is repeated until it yields rows. The time of
// day is dropped, which puts all names of one date under one key.
CqvRecentDatabase::Days CqvRecentDatabase::getRecent()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (!m_days.isEmpty()) return m_days;
    Days days;
    if (m_connections.selectRows(
            QStringLiteral("SELECT name, date FROM recentList"), [&](const QSqlQuery& row) {
                days[QDateTime::fromString(row.value(1).toString(), Qt::ISODate).date()]
                    << row.value(0).toString();
            }))
        m_days = days;
    return m_days;
}

QStringList CqvRecentDatabase::getFavorites()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (!m_favorites.isEmpty()) return m_favorites;
    QStringList names;
    if (m_connections.selectRows(QStringLiteral("SELECT name FROM favoriteList"),
            [&](const QSqlQuery& row) { names << row.value(0).toString(); }))
        m_favorites = names;
    return m_favorites;
}

// Only today's new names are noted: if today holds a and the caller passes a and b, b becomes
// pending. Without write they wait for a later call that passes m_days itself.
void CqvRecentDatabase::setRecent(const Days& days, bool write)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (&days != &m_days) {
        m_pending.clear();
        const QDate today = QDate::currentDate();
        const auto todays = days.find(today);
        if (todays != days.end()) {
            const QStringList& known = m_days[today];
            for (const QString& name : *todays)
                if (!known.contains(name)) m_pending << name;
        }
    }
    if (!write) return;
    QSqlDatabase db = m_connections.connection();
    if (!db.isOpen()) return;
    db.transaction();
    for (const QString& name : qAsConst(m_pending)) {
        QSqlQuery query(db);
        // The name is the primary key, so a known name gets a new date instead of a second row and
        // belongs to one day only.
        if (hasRow(db, QStringLiteral("recentList"), name)) {
            query.prepare(QStringLiteral("UPDATE recentList SET date = ? WHERE name = ?"));
            query.addBindValue(now());
            query.addBindValue(name);
        } else {
            query.prepare(QStringLiteral("INSERT INTO recentList (name, date) VALUES (?, ?)"));
            query.addBindValue(name);
            query.addBindValue(now());
        }
        query.exec();
    }
    db.commit();
}

// The memory list is replaced even when the database is closed. Writing inserts only names that
// have no row yet, in one transaction.
void CqvRecentDatabase::setFavorites(const QStringList& names, bool write)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (&names != &m_favorites) m_favorites = names;
    if (!write) return;
    QSqlDatabase db = m_connections.connection();
    if (!db.isOpen()) return;
    db.transaction();
    for (const QString& name : names) {
        if (hasRow(db, QStringLiteral("favoriteList"), name)) continue;
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO favoriteList (name) VALUES (?)"));
        insert.addBindValue(name);
        insert.exec();
    }
    db.commit();
}
