/*
 * Looks up images in an SQLite table by name. The constructor opens the database through init(),
 * and each query method then takes the same non-recursive mutex for its whole body, so none of
 * them may call another. A closed connection, a failed statement or an exception during a lookup
 * ends in an empty or partly filled result.
 */
#include "Files/qvImageDatabase.h"

#include "Base/qvException.h"
#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"

#include <QtCore/QDateTime>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <mutex>

namespace {
// Guards the statements of every thread's connection; not recursive.
std::mutex imageMutex;
} // namespace

CqvImageDatabase::CqvImageDatabase()
    : m_connections(NqvSystem::getDatabaseFolder().mid(5) + QStringLiteral("/TempImages.db"),
        QStringLiteral("imagesdatabase"))
{
    // A throw from init() ends the construction, so no object exists whose database failed to
    // open.
    init();
}

CqvImageDatabase::~CqvImageDatabase() = default;

void CqvImageDatabase::init()
{
    std::lock_guard<std::mutex> locker(imageMutex);
    // The flag is set only after success, so a call after a failed one tries again.
    if (m_initialised) return;
    if (!m_connections.openWithTables(
            {QStringLiteral("CREATE TABLE tempImages (name TEXT PRIMARY KEY, image BLOB, date BLOB)")}))
        throw CqvExceptionT<3>(QStringLiteral("The SQLite database for temp images couldn't be opened"));
    m_initialised = true;
    qvDebug("CqvImageDatabase::init(): ImageDatabase started");
}

QByteArray CqvImageDatabase::getImage(const QString& name)
{
    std::lock_guard<std::mutex> locker(imageMutex);
    QByteArray bytes;
    try {
        const QSqlDatabase db = m_connections.connection();
        if (!db.isOpen()) return bytes;
        QSqlQuery select(db);
        select.prepare(QStringLiteral("SELECT image FROM tempImages WHERE name = ?"));
        select.addBindValue(name);
        if (!select.exec() || !select.next()) return bytes;
        bytes = select.value(0).toByteArray();
        // Ends the SELECT, still active after a single next(), before its row is updated.
        select.finish();
        QSqlQuery update(db);
        update.prepare(QStringLiteral("UPDATE tempImages SET date = ? WHERE name = ?"));
        update.addBindValue(QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
        update.addBindValue(name);
        // The result is ignored: the image is returned even if its date could not be stored.
        update.exec();
    } catch (...) { }
    return bytes;
}

void CqvImageDatabase::getImageInfo(SqvFileInfo& info, const QString& name)
{
    std::lock_guard<std::mutex> locker(imageMutex);
    info.clear();
    info.name = name;
    try {
        const QSqlDatabase db = m_connections.connection();
        if (!db.isOpen()) return;
        QSqlQuery select(db);
        // the byte count, also of an image that another program stored as text
        select.prepare(
            QStringLiteral("SELECT length(CAST(image AS BLOB)), date FROM tempImages WHERE name = ?"));
        select.addBindValue(name);
        if (!select.exec() || !select.next()) return;
        info.size = select.value(0).toLongLong();
        info.dateTime = QDateTime::fromString(select.value(1).toString(), Qt::ISODateWithMs);
    } catch (...) { }
}

QStringList CqvImageDatabase::listNames()
{
    std::lock_guard<std::mutex> locker(imageMutex);
    QStringList names;
    // The callback runs with the mutex held. Without ORDER BY the names come in no defined order.
    m_connections.selectRows(QStringLiteral("SELECT name FROM tempImages"),
        [&](const QSqlQuery& row) { names << row.value(0).toString(); });
    return names;
}
