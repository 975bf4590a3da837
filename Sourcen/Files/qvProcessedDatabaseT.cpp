/*
 * Keeps finished results as rows of a SQLite table whose columns grow with the attribute names
 * that are saved. The constructor opens the file and deals with a damaged one; later calls fetch a
 * connection and work under one mutex. A save turns the attribute set into parallel lists of
 * columns and values, encodes the image once and hands both to single-transaction tries, repeated
 * while the file is busy. Loading goes the other way and rebuilds attribute sets from the columns
 * it finds. The hot-folder class puts a queue in memory before the save, so its rows are written
 * in the order they were handed over.
 */
#include "Files/qvProcessedDatabaseT.h"

#include "Base/qvDamagedDatabase.h"
#include "Base/qvDatabaseConnections.h"
#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Files/qvThumbnailDatabase.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSet>
#include <QtCore/QThread>
#include <QtGui/QImage>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace {
QString quoted(const char* name)
{
    return CqvDatabaseConnections::quoteIdentifier(QString::fromLatin1(name));
}

CqvDatabaseConnections::SqvOptions databaseOptions()
{
    CqvDatabaseConnections::SqvOptions options;
    options.writeAheadLog = true;
    options.createMode = 0600;
    options.regularFileOnly = true;
    return options;
}

// Tries of a save that finds the file held by another connection; each waits out the busy
// timeout of its thread first.
constexpr int kBusyAttempts = 4;

// SQLITE_BUSY and SQLITE_LOCKED, extended codes included.
bool isBusy(const QSqlError& error)
{
    // The low byte of an extended code is its primary code: 517 is 2 * 256 + 5 and counts as 5. An
    // error without a number gives 0, which is not busy.
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    return code == 5 || code == 6;
}

// Takes the write lock with BEGIN IMMEDIATE, trying again every millisecond or so for as long
// as the connection's busy timeout. SQLite's own busy handler sleeps longer and longer between
// its tries (up to 100 ms) and so loses the file for good to a process that writes row after row;
// short tries find the gaps between that process's transactions.
bool beginImmediate(QSqlDatabase& db, QSqlQuery& query)
{
    QSqlQuery pragma(db);
    // -1 means the timeout could not be read. With -1 or 0 the loop below makes a single try,
    // since elapsed() is not below either.
    int timeoutMs = -1;
    if (pragma.exec(QStringLiteral("PRAGMA busy_timeout")) && pragma.next()) timeoutMs = pragma.value(0).toInt();
    pragma.finish();
    // With SQLite's own waiting off, a held lock is reported at once and the loop sets the pace.
    if (timeoutMs > 0) pragma.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    QElapsedTimer waited;
    waited.start();
    bool begun = false;
    // An error other than busy ends the loop at once. The sleep is a random 200 to 999
    // microseconds, so that two waiting processes do not keep step.
    while (!(begun = query.exec(QStringLiteral("BEGIN IMMEDIATE"))) && isBusy(query.lastError())
        && waited.elapsed() < timeoutMs)
        QThread::usleep(200 + QRandomGenerator::global()->bounded(800));
    // Restored whether or not the lock was won, because later statements on this connection still
    // need the wait. It runs on its own query, so the caller finds the error of BEGIN in
    // query.lastError().
    if (timeoutMs > 0) pragma.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(timeoutMs));
    return begun;
}

// A missing table gives an empty record and so an empty set.
QSet<QString> columnsOf(const QSqlDatabase& db, const QString& table)
{
    QSet<QString> names;
    const QSqlRecord record = db.record(table);
    for (int i = 0; i < record.count(); ++i) names.insert(record.fieldName(i));
    return names;
}
} // namespace

// A failed open is only logged and does not throw; callers learn of it from isOpen() or from the
// failure results of the other methods.
template<class Names>
CqvProcessedDatabaseT<Names>::CqvProcessedDatabaseT(const QString& path)
    : mPath(QFileInfo(path.startsWith(QLatin1String("file:")) ? stripFilePrefix(path) : path).absoluteFilePath())
{
    open();
}

template<class Names>
CqvProcessedDatabaseT<Names>::~CqvProcessedDatabaseT() = default;

// Takes no lock, because only the constructor calls it, before another thread can know the object.
// A missing folder is logged, but the connection is still tried and its result decides.
template<class Names>
void CqvProcessedDatabaseT<Names>::open()
{
    const QString folder = QFileInfo(mPath).absolutePath();
    if (!QFileInfo(folder).isDir())
        qvDebug(QStringLiteral("%1::open error: path to database does not exist: %2")
                    .arg(QLatin1String(Names::logName), folder));
    mConnections = std::make_unique<CqvDatabaseConnections>(
        mPath, QStringLiteral("%1:%2").arg(QLatin1String(Names::logName), mPath), databaseOptions());
    QSqlDatabase db = mConnections->connection();
    bool movedAside = false;
    if (db.isOpen()
        && NqvDamagedDatabase::setAsideIfDamaged(
            db, mPath, (QByteArray(Names::logName) + "::open").constData(), Names::damagedWhat, movedAside)) {
        // The local handle is dropped first, so that it no longer refers to the connection being
        // closed. If the file could not be moved aside, db stays invalid and the check below ends
        // the opening.
        db = QSqlDatabase();
        mConnections->closeThreadConnection();
        if (movedAside) db = mConnections->connection();
    }
    if (!db.isOpen()) {
        qvDebug(QStringLiteral("%1::open error: could not open database : %2")
                    .arg(QLatin1String(Names::logName), mPath));
        return;
    }
    // Fails harmlessly when the table is there already.
    QSqlQuery create(db);
    // An insert that leaves this key out stores NULL in it. SQLite allows many NULLs in a text
    // primary key, so such rows do not collide.
    create.exec(QStringLiteral("create table %1 (%2 text primary key)")
                    .arg(quoted(Names::table), CqvDatabaseConnections::quoteIdentifier(QStringLiteral("identification"))));
}

template<class Names>
bool CqvProcessedDatabaseT<Names>::isOpen()
{
    QMutexLocker locker(&mMutex);
    return mConnections && mConnections->connection().isOpen();
}

// Reads columns by the names the table has at that moment, so attributes added by later saves need
// no change here.
template<class Names>
QList<CqvProcessedPreloadSet*> CqvProcessedDatabaseT<Names>::loadAll()
{
    QMutexLocker locker(&mMutex);
    QList<CqvProcessedPreloadSet*> rows;
    const QString thumbnailColumn = QString::fromLatin1(Names::thumbnailColumn);
    const bool ok = mConnections
        && mConnections->selectRows(QStringLiteral("select * from %1").arg(quoted(Names::table)),
            [&](const QSqlQuery& query) {
                auto* row = new CqvProcessedPreloadSet;
                const QSqlRecord record = query.record();
                for (int i = 0; i < record.count(); ++i) {
                    const QString name = record.fieldName(i);
                    if (name == thumbnailColumn) {
                        row->thumbnail = query.value(i).toByteArray();
                        continue;
                    }
                    const QString text = query.value(i).toString();
                    // A row saved before a column was added holds NULL there. Skipping empty text
                    // keeps that column out of the set: a row saved with only A still loads with
                    // only A after another save has added B.
                    if (!name.isEmpty() && !text.isEmpty()) row->attributes.setValue(name.toStdString(), text);
                }
                rows.append(row);
            });
    if (!ok) {
        // Rows read before the failure are freed too, so the caller gets the whole table or
        // nothing.
        qDeleteAll(rows);
        rows.clear();
        qvDebug(QStringLiteral("%1::%2: query for all attributes failed!")
                    .arg(QLatin1String(Names::logName), QLatin1String(Names::loadAllName)));
    }
    return rows;
}

// Holds the mutex through all tries, so other operations on this object wait as long as a busy
// file delays the save.
template<class Names>
bool CqvProcessedDatabaseT<Names>::saveAttributes(const CqvParameterSet& attributes, const QImage& thumbnail)
{
    QMutexLocker locker(&mMutex);
    const QString failure
        = QStringLiteral("%1::%2: model submit error: ").arg(QLatin1String(Names::logName), QLatin1String(Names::saveName));
    QSqlDatabase db = mConnections ? mConnections->connection() : QSqlDatabase();
    if (!db.isOpen()) {
        qvDebug(failure + QStringLiteral("the database is not open"));
        return false;
    }
    const QString table = QString::fromLatin1(Names::table);
    QStringList columns;
    QVariantList values;
    // Both lists grow together: the value at a position belongs to the column at the same
    // position. A refused name must therefore be skipped in both.
    for (const auto& entry : attributes) {
        const QString name = entry.first.toQString();
        // Only the program's own keys become columns: a name of any other form is left out.
        if (!CqvThumbnailDatabase::isValidColumnName(name)) {
            qvDebug(QStringLiteral("%1::%2: column name refused: %3")
                        .arg(QLatin1String(Names::logName), QLatin1String(Names::saveName), name));
            continue;
        }
        columns.append(name);
        values.append(entry.second.toQString());
    }
    // The image is encoded before the tries, so a repeated try binds the same bytes and no write
    // lock is held during the encoding.
    if (!thumbnail.isNull()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        thumbnail.save(&buffer, "JPG");
        columns.append(QString::fromLatin1(Names::thumbnailColumn));
        values.append(bytes);
    }
    // Another process (a second program of the system, a tool) may hold the file for a while:
    // a try that found it busy is made again, a few times.
    for (int attempt = 1;; ++attempt) {
        QString error;
        const EqvWrite result = writeRow(db, columns, values, error);
        if (result == EqvWrite::kDone) return true;
        // Busy results of tries 1 to 3 lead to another try; a busy fourth try is logged and given
        // up. Any other failure ends the save at once, as repeating it would not help.
        if (result == EqvWrite::kBusy && attempt < kBusyAttempts) continue;
        qvDebug(failure + error);
        return false;
    }
}

// Expects an open connection and the mutex held by the caller. Each failure leaves no transaction
// open, so the caller can simply call again.
template<class Names>
typename CqvProcessedDatabaseT<Names>::EqvWrite CqvProcessedDatabaseT<Names>::writeRow(
    QSqlDatabase& db, const QStringList& columns, const QVariantList& values, QString& error)
{
    const QString table = QString::fromLatin1(Names::table);
    QSqlQuery query(db);
    // The write lock is taken before the first read: a deferred transaction that has read gets
    // "busy" at once, past the busy timeout, when it turns to writing while another connection
    // writes, and the row would be lost.
    if (!beginImmediate(db, query)) {
        // No transaction has begun here, so there is nothing to roll back.
        error = query.lastError().text();
        return isBusy(query.lastError()) ? EqvWrite::kBusy : EqvWrite::kFailed;
    }
    // A table lost since opening (a file replaced under the program) is made again.
    if (!db.tables().contains(table))
        query.exec(QStringLiteral("create table %1 (%2 text primary key)")
                       .arg(quoted(Names::table), CqvDatabaseConnections::quoteIdentifier(QStringLiteral("identification"))));
    // Read under the write lock, so no other connection can add one of these columns between this
    // check and the ALTER TABLE below.
    QSet<QString> existing = columnsOf(db, table);
    QStringList wanted = columns;
    // The thumbnail column is created even when this row has no image, so the table has it after
    // the first successful save.
    if (!wanted.contains(QString::fromLatin1(Names::thumbnailColumn))) wanted.append(QString::fromLatin1(Names::thumbnailColumn));
    bool ok = true;
    for (const QString& name : wanted) {
        if (existing.contains(name)) continue;
        // SQLite's text affinity leaves blobs unchanged, so the JPEG bytes can be stored in a
        // column declared as text.
        ok = query.exec(QStringLiteral("alter table %1 add column %2 text")
                            .arg(quoted(Names::table), CqvDatabaseConnections::quoteIdentifier(name)));
        if (!ok) break;
        existing.insert(name);
    }
    if (ok) {
        QStringList quotedColumns, marks;
        for (const QString& name : columns) {
            quotedColumns.append(CqvDatabaseConnections::quoteIdentifier(name));
            marks.append(QStringLiteral("?"));
        }
        // An empty column list in brackets is a syntax error in SQLite, so a row without values
        // needs the "default values" form. Two columns A and B give two quoted names and "values
        // (?,?)".
        const QString statement = columns.isEmpty()
            ? QStringLiteral("insert into %1 default values").arg(quoted(Names::table))
            : QStringLiteral("insert into %1 (%2) values (%3)")
                  .arg(quoted(Names::table), quotedColumns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        ok = query.prepare(statement);
        for (const QVariant& value : values) query.addBindValue(value);
        ok = ok && query.exec();
    }
    if (ok && query.exec(QStringLiteral("COMMIT"))) return EqvWrite::kDone;
    // After a failed step COMMIT is not run, so this is the error of that step; otherwise it is
    // the error of COMMIT. It is copied before the rollback.
    const QSqlError failed = query.lastError();
    error = failed.text();
    // SQLite also rolls back CREATE and ALTER TABLE, so a failed try leaves neither a new table
    // nor new columns behind.
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return isBusy(failed) ? EqvWrite::kBusy : EqvWrite::kFailed;
}

// Returns true when the statement ran, even if no row has this identification. Without a state
// column in Names it returns false before touching the database.
template<class Names>
bool CqvProcessedDatabaseT<Names>::updateItemState(const QString& identification, int state)
{
    if (!Names::stateColumn) return false;
    QMutexLocker locker(&mMutex);
    QSqlDatabase db = mConnections ? mConnections->connection() : QSqlDatabase();
    QSqlQuery query(db);
    const bool ok = db.isOpen()
        && query.prepare(QStringLiteral("update %1 set %2 = ? where %3 = ?")
                             .arg(quoted(Names::table), quoted(Names::stateColumn), quoted(Names::identificationColumn)));
    query.addBindValue(QString::number(state));
    query.addBindValue(identification);
    if (ok && query.exec()) return true;
    qvDebug(QStringLiteral("%1::updateItemState: ").arg(QLatin1String(Names::changeLogName)) + query.lastError().text());
    return false;
}

// A failed identification is logged and the rest are still deleted; the commit keeps the deletions
// that worked. If no transaction could be started, each delete stands by itself.
template<class Names>
void CqvProcessedDatabaseT<Names>::deleteEntries(const QStringList& identifications)
{
    QMutexLocker locker(&mMutex);
    QSqlDatabase db = mConnections ? mConnections->connection() : QSqlDatabase();
    if (!db.isOpen() || identifications.isEmpty()) return;
    // One transaction: a purge of many rows is one write of the file.
    const bool transaction = db.transaction();
    QSqlQuery query(db);
    const QString statement
        = QStringLiteral("delete from %1 where %2 = ?").arg(quoted(Names::table), quoted(Names::identificationColumn));
    for (const QString& identification : identifications) {
        if (query.prepare(statement)) {
            query.addBindValue(identification);
            if (query.exec()) continue;
        }
        qvDebug(QStringLiteral("%1::deleteEntries: ").arg(QLatin1String(Names::changeLogName)) + query.lastError().text());
    }
    if (transaction) db.commit();
}

// For example, "A/B:1" gives "SACProcessed(A_B_1).db". Control characters below 0x20 are replaced
// too, while a space stays.
QString CqvSACDatabase::fileNameForDevice(const QString& deviceName)
{
    QString device = deviceName;
    for (QChar& c : device)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20) c = QLatin1Char('_');
    return QStringLiteral("SACProcessed(") + device + QStringLiteral(").db");
}

// The new row joins the end of the queue before anything is written, so it cannot overtake older
// ones. With two rows kept, a third makes three: all are stored and the result is true, or writing
// stops at the first failure. The queue is outside the mutex, so callers must not use it from two
// threads at once.
bool CqvHotFolderDataBase::saveHotFolderAttributesOrKeep(const CqvParameterSet& attributes, const QImage& thumbnail)
{
    mKeptRows.append({attributes, thumbnail});
    if (writeKeptRows()) return true;
    qvDebug(QStringLiteral("CqvHotFolderDataBase::saveHotFolderAttributes: %1 finished jobs are kept until the "
                           "database can be written")
                .arg(mKeptRows.size()));
    return false;
}

// A row leaves the queue only after its save succeeded, and the first failure stops the loop,
// which keeps the order. An empty queue gives true.
bool CqvHotFolderDataBase::writeKeptRows()
{
    while (!mKeptRows.isEmpty()) {
        const SqvKeptRow& row = mKeptRows.first();
        if (!saveAttributes(row.attributes, row.thumbnail)) return false;
        mKeptRows.removeFirst();
    }
    return true;
}

// The member bodies are in this source file, so other sources link against these two instances. A
// further set of names needs its own line here.
template class CqvProcessedDatabaseT<SqvSACDatabaseNames>;
template class CqvProcessedDatabaseT<SqvHotFolderDataBaseNames>;
