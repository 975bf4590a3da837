/*
 * Runs SQLite's quick check on an open connection and, on damage, closes it and renames the file
 * and its journals, so that the old name is free for a new database. The check must finish before
 * the close, and the close must come before the renames. After a true answer the connection is
 * closed even if the move failed, so the caller has to open it again.
 */
#include "Base/qvDamagedDatabase.h"

#include "Base/qvLogFile.h"
#include "Base/qvLogText.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QVariant>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

namespace NqvDamagedDatabase {
bool setAsideIfDamaged(QSqlDatabase& db, const QString& databaseFile, const char* caller, const char* what,
    bool& movedAside, QString* asidePath)
{
    movedAside = false;
    const QString prefix = QString::fromLatin1(caller);
    QSqlQuery check(db);
    bool damaged = false;
    if (check.exec(QStringLiteral("PRAGMA quick_check"))) {
        damaged = check.next() && check.value(0).toString() != QLatin1String("ok");
    } else {
        // SQLITE_CORRUPT and SQLITE_NOTADB; a busy or unreadable file is left as it is.
        const int code = check.lastError().nativeErrorCode().toInt() & 0xFF;
        // The mask above drops the extended part of the result code: 267 is 256 + 11 and counts as
        // 11.
        damaged = code == 11 || code == 26;
        if (!damaged)
            qvDebug(prefix + QStringLiteral(": the database could not be checked: ") + check.lastError().text());
    }
    // Lets go of the statement first, as one still in use can keep SQLite from closing the file.
    check = QSqlQuery();
    if (!damaged) return false;
    db.close();
    const QString aside = databaseFile + QStringLiteral(".corrupt-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    // The journal files belong to the damaged file and would be replayed into a fresh one.
    const bool moved = QFile::rename(databaseFile, aside);
    for (const char* journal : {"-wal", "-shm"}) {
        const QString file = databaseFile + QLatin1String(journal);
        if (QFileInfo::exists(file) && !(moved && QFile::rename(file, aside + QLatin1String(journal))))
            QFile::remove(file);
    }
    qvDebug(moved ? QStringLiteral("%1: the damaged %2 was moved aside as %3; a fresh one is used")
                        .arg(prefix, QLatin1String(what), NqvLogText::quoted(aside))
                  : QStringLiteral("%1: the damaged %2 %3 could not be moved aside")
                        .arg(prefix, QLatin1String(what), NqvLogText::quoted(databaseFile)));
    movedAside = moved;
    if (moved && asidePath) *asidePath = aside;
    return true;
}
} // namespace NqvDamagedDatabase
