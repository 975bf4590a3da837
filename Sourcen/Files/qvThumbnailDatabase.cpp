/*
 * Keeps thumbnail images and parameter sets in SQLite tables, under percent-encoded keys, either
 * in a file beside the images or in one database shared between folders. Opening checks a file's
 * tables first and can turn to the shared database when the file is refused. Image and parameter
 * writes pass through writeWithFallback(), which can make the same switch after a failed write or,
 * inside a batch, marks the batch as failed. Keys can differ between the two databases, so each
 * write attempt makes its key afresh. The load and store methods run their statements under
 * statementMutex, opening runs under openMutex.
 */
#include "Files/qvThumbnailDatabase.h"

#include "Base/qvDamagedDatabase.h"
#include "Base/qvDatabaseConnections.h"
#include "Base/qvException.h"
#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Files/qvZRXThumbnailPreloadSet.h"
#include "Image/qvBitmapBase.h"
#include "Render/qvScaleBitmapWithKernel.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {
// Every statement sequence of every object and every close; objects opened on one file may
// work from several threads.
std::mutex statementMutex;
// Opening as a whole; taken before statementMutex, never after it.
std::mutex openMutex;
// Goes into the name given to each connection object, so two objects open on one file pass
// different names.
std::atomic<quint64> nextConnectionSerial {1};

const QString kImageTable = QStringLiteral("ThumbnailImage");
const QString kZRXImageTable = QStringLiteral("ZRXThumbnailImage");
const QString kSettingsTable = QStringLiteral("ThumbnailSettings");
const QString kAttributesTable = QStringLiteral("ZRXThumbnailAttributes");

// Table and column names cannot be bound as parameters, so they enter the statement text through
// this.
QString quote(const QString& name)
{
    return CqvDatabaseConnections::quoteIdentifier(name);
}

QString now()
{
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
}

// The shared database's folder is made when missing: it is the last resort of every folder.
QString sharedDatabasePath()
{
    // Drops five characters, as openThumbnailDatabase() does with the "file:" of a folder's path.
    const QString folder = NqvSystem::getDatabaseFolder().mid(5);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/UnwriteableThumbDB.db");
}

// Every column, generated and hidden ones too: a plain table_info leaves those out.
QStringList columnNames(const QSqlDatabase& db, const QString& table)
{
    QStringList names;
    QSqlQuery query(db);
    // The order by cid is the order of declaration, which tablesAreOwn() needs to find "name" and
    // "date" in front. A table that does not exist gives an empty list.
    query.prepare(QStringLiteral("SELECT name FROM pragma_table_xinfo(?) ORDER BY cid"));
    query.addBindValue(table);
    if (!query.exec()) return names;
    while (query.next()) names << query.value(0).toString();
    return names;
}

// The wording serves twice: it makes the table, and tablesAreOwn() compares it with the statement
// stored in a file. A change here, beyond letter case or the width of blanks, makes databases
// written before it count as foreign.
QString imageTableStatement(const QString& table)
{
    return QStringLiteral("CREATE TABLE %1 (name text primary key, image blob, rerender int, date blob)")
        .arg(quote(table));
}

// SQLite keeps a table's statement as it was made, each ADD COLUMN appended to its column list
// in the form written here, so a table made by this class reads exactly like this.
QString settingsTableStatement(const QString& table, const QStringList& addedColumns)
{
    // A table that gained the column Film reads (name text primary key, date blob, Film text),
    // with the added name as quote() writes it.
    QString added;
    for (const QString& column : addedColumns) added += QStringLiteral(", %1 text").arg(quote(column));
    return QStringLiteral("CREATE TABLE %1 (name text primary key, date blob%2)").arg(quote(table), added);
}

QString simplifiedStatement(const QString& statement)
{
    return statement.simplified().toLower();
}

// A file found in an image folder may have been made by anyone: it is written only when it
// holds the four tables of thumbnails and settings and nothing else (no trigger, no view runs
// with our statements), each table as this class makes it. A constraint, a generated column or
// another column type would make every write fail, or store something other than was written.
bool tablesAreOwn(const QSqlDatabase& db, QString& reason)
{
    const QStringList own {kImageTable, kZRXImageTable, kSettingsTable, kAttributesTable};
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master"))) {
        reason = query.lastError().text();
        return false;
    }
    // A new, empty file has no rows in sqlite_master, so both loops have nothing to refuse and it
    // is accepted.
    QHash<QString, QString> statements;
    while (query.next()) {
        const QString type = query.value(0).toString();
        const QString name = query.value(1).toString();
        const QString table = query.value(2).toString();
        if (type == QLatin1String("table") && own.contains(name)) {
            statements.insert(name, query.value(3).toString());
            continue;
        }
        // SQLite itself makes an index of this name for a text primary key; an index made by hand
        // is foreign like a trigger or a view.
        const bool keyIndex = type == QLatin1String("index") && own.contains(table)
            && name.startsWith(QLatin1String("sqlite_autoindex_"));
        if (!keyIndex) {
            reason = QStringLiteral("foreign %1 \"%2\"").arg(type, name);
            return false;
        }
    }
    for (auto table = statements.cbegin(); table != statements.cend(); ++table) {
        const QStringList columns = columnNames(db, table.key());
        // Names that writeParameterSet() would not use refuse the table even where the statements
        // agree.
        bool fits = std::all_of(columns.cbegin(), columns.cend(), CqvThumbnailDatabase::isValidColumnName);
        QString expected;
        if (table.key() == kImageTable || table.key() == kZRXImageTable)
            expected = imageTableStatement(table.key());
        else if (columns.size() >= 2 && columns[0] == QLatin1String("name") && columns[1] == QLatin1String("date"))
            expected = settingsTableStatement(table.key(), columns.mid(2));
        fits = fits && !expected.isEmpty()
            && simplifiedStatement(table.value()) == simplifiedStatement(expected);
        if (!fits) {
            reason = QStringLiteral("table %1 is not made as here: %2").arg(table.key(), table.value());
            return false;
        }
    }
    return true;
}

// The tables and their columns are read in one transaction: between two reads outside one, a
// writer on another connection (another thread's or program's) adds a column, and the columns
// read would not be those of the statement read.
bool holdsOnlyThumbnailTables(const QSqlDatabase& db, QString& reason)
{
    // A copy of the handle refers to the same connection; it is needed because the parameter is
    // const and transaction() is not.
    QSqlDatabase connection = db;
    const bool ownTransaction = connection.transaction();
    const bool own = tablesAreOwn(db, reason);
    // Nothing was written, so a rollback is enough to end the transaction. If none could be
    // started, the check has still run, and there is nothing to end.
    if (ownTransaction) connection.rollback();
    return own;
}

// "ImageResolution" follows the pixels, so the thumbnail describes the same physical size.
void scaleResolution(CqvParameterSet& set, double factor)
{
    // A bitmap 2560 pixels wide with a thumbnail of 256 gives factor 0.1, so 300 by 300 becomes 30
    // by 30.
    CqvQString resolution;
    set.getValue("ImageResolution", resolution);
    set.setValue("ImageResolution",
        doublePairToValueString(
            valueTokenToDouble(resolution, 0) * factor, valueTokenToDouble(resolution, 1) * factor));
}

QString decodeKey(const QVariant& key)
{
    // The reverse of the encoding in thumbnailKey(); an encoded key is plain ASCII, so the step
    // through Latin-1 loses nothing.
    return QUrl::fromPercentEncoding(key.toString().toLatin1());
}
} // namespace

CqvThumbnailDatabase::CqvThumbnailDatabase()
{
    m_initialised = true;
    close();
}

CqvThumbnailDatabase::~CqvThumbnailDatabase()
{
    close();
}

bool CqvThumbnailDatabase::isValidColumnName(const QString& name)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_]+$"));
    return valid.match(name).hasMatch();
}

void CqvThumbnailDatabase::openThumbnailDatabase(const QString& path, bool noFallback)
{
    std::lock_guard<std::mutex> locker(openMutex);
    // A path without this prefix opens the shared database, whatever else it says.
    const bool folderDatabase = path.startsWith(QLatin1String("file:"));
    const QString databasePath = folderDatabase ? path.mid(5) : sharedDatabasePath();
    // A missing folder leaves the object as it was, with the connection it may already have.
    if (!QFileInfo(QFileInfo(databasePath).absolutePath()).isDir()) return;
    // Set before the early return below, because the same database may be asked for again with
    // another noFallback.
    m_writesMayFallBack = folderDatabase && !noFallback;
    if (m_usable && databasePath == m_databasePath) return;

    close();
    // An earlier fallback may have left this true.
    m_longKeys = false;
    // With noFallback a refused database raises no exception; the object is then closed, which
    // isOpen() tells.
    if (takeConnection(databasePath, folderDatabase) || noFallback) return;

    if (!takeSharedConnection())
        throw CqvExceptionT<3>(QStringLiteral("The SQLite database for thumbnails in\n") + path
            + QStringLiteral("\ncouldn't be opened"));
}

// Called with openMutex held. The shared database takes files from many folders, where a bare file
// name could occur twice, hence the long keys. Further fallback is switched off, as there is no
// other database to turn to.
bool CqvThumbnailDatabase::takeSharedConnection()
{
    m_writesMayFallBack = false;
    m_longKeys = true;
    close();
    return takeConnection(sharedDatabasePath(), false);
}

bool CqvThumbnailDatabase::beginBatch()
{
    std::lock_guard<std::mutex> locker(statementMutex);
    // Batches do not nest: a second call returns false and leaves the running one as it is.
    if (!m_usable || m_inBatch) return false;
    m_inBatch = m_connection->connection().transaction();
    m_batchFailed = false;
    return m_inBatch;
}

bool CqvThumbnailDatabase::commitBatch()
{
    std::lock_guard<std::mutex> locker(statementMutex);
    if (!m_inBatch) return false;
    // Cleared before the outcome is known, so the object has left the batch whether the commit
    // succeeds or not.
    m_inBatch = false;
    QSqlDatabase db = m_connection->connection();
    // One failed write discards the whole batch, including the writes that had succeeded.
    if (!m_batchFailed && db.commit()) return true;
    qvDebug(QStringLiteral("CqvThumbnailDatabase::commitBatch: nothing stored in %1: %2")
                .arg(m_databasePath, db.lastError().text()));
    db.rollback();
    return false;
}

// The caller must not hold statementMutex or openMutex: the write takes the first, the switch
// takes both, and neither can be locked twice by one thread.
void CqvThumbnailDatabase::writeWithFallback(const char* caller, const std::function<bool()>& write)
{
    if (m_inBatch) {
        // a batch stays on its one connection: a failed write fails the whole batch
        if (!write()) m_batchFailed = true;
        return;
    }
    if (write() || !m_writesMayFallBack) return;
    // The folder's file opened and passed its checks but takes no writes (held by another
    // program, a full or read-only share): the shared database serves as if the open had failed.
    {
        std::lock_guard<std::mutex> locker(openMutex);
        qvDebug(QStringLiteral("%1: %2 takes no writes; the shared database serves instead")
                    .arg(QLatin1String(caller), m_databasePath));
        // If the shared database cannot be opened either, the object stays closed and this write
        // is dropped.
        if (!takeSharedConnection()) return;
    }
    // Runs after openMutex is released. The same function now meets the shared connection and
    // makes its key anew, this time a long one.
    write();
}

// Both callers have closed the former connection, so m_usable is false on entry and turns true
// only on success. The reason for a refusal goes to the log, not to the caller.
bool CqvThumbnailDatabase::takeConnection(const QString& databasePath, bool folderDatabase)
{
    m_databasePath = databasePath;
    m_connectionName = databasePath;
    CqvDatabaseConnections::SqvOptions options;
    // Folders of images are often network shares; the shared database is the user's own.
    options.writeAheadLog = !folderDatabase;
    // Read and write for everyone on a folder's file, which several users may open; for the owner
    // alone on the shared one.
    options.createMode = folderDatabase ? 0666 : 0600;
    options.regularFileOnly = true;
    m_connection.reset(new CqvDatabaseConnections(
        databasePath, QStringLiteral("%1#%2").arg(databasePath).arg(nextConnectionSerial++), options));
    QString reason;
    {
        // the handle goes before a refused connection is closed
        QSqlDatabase db = m_connection->connection(&reason);
        // Captures the handle by reference, so the same test serves again after db has been given
        // a new connection. An unopened database is not queried.
        const auto usable = [&db, &reason] { return db.isOpen() && holdsOnlyThumbnailTables(db, reason); };
        bool ok = usable();
        bool movedAside = false;
        // A damaged file refuses every use for ever and would send the folder to the shared
        // database for good: it is set aside and a fresh one made in its place. Checked only
        // when the file is refused, as the check reads the whole file.
        if (!ok && db.isOpen()
            && NqvDamagedDatabase::setAsideIfDamaged(
                db, databasePath, "CqvThumbnailDatabase::openThumbnailDatabase", "thumbnail database", movedAside)) {
            // Qt expects no handle to be left on a connection when it is removed, so this one is
            // emptied first.
            db = QSqlDatabase();
            m_connection->closeThreadConnection();
            // Only a file that was moved leaves the path free for a new one; otherwise the
            // database stays refused.
            if (movedAside) {
                db = m_connection->connection(&reason);
                ok = usable();
            }
        }
        if (ok) {
            // Where a table exists the statement fails, and the result is ignored. A file that can
            // be read but not written is therefore still opened, and a later write may go to the
            // shared database. The tables for parameter sets are made at their first write.
            for (const QString& table : {kImageTable, kZRXImageTable}) QSqlQuery(db).exec(imageTableStatement(table));
            m_usable = true;
            return true;
        }
    }
    qvDebug(QStringLiteral("CqvThumbnailDatabase::openThumbnailDatabase: %1 is not used: %2")
                .arg(databasePath, reason));
    // Keeps other threads' statements apart from the removal of the connection.
    std::lock_guard<std::mutex> locker(statementMutex);
    m_connection.reset();
    return false;
}

bool CqvThumbnailDatabase::isOpen() const
{
    return m_usable;
}

void CqvThumbnailDatabase::close()
{
    // The hidden attribute has no counterpart here: the leading dot hides the file.
    std::lock_guard<std::mutex> locker(statementMutex);
    // Under the lock, a statement sequence running on another thread ends before its connection
    // goes.
    m_connection.reset();
    m_usable = false;
}

// In a folder's file "a b.png" has the key "a%20b.png". A long key is made of the path, the size
// and the birth time, so a file replaced by one of another size no longer finds the old entry.
QString CqvThumbnailDatabase::thumbnailKey(const QString& file) const
{
    const QFileInfo info(file);
    QString text = info.fileName();
    if (m_longKeys) text = file + QString::number(qint32(info.size())) + info.birthTime().toString();
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

void CqvThumbnailDatabase::createThumbnail(const QString& file, const CqvBitmapBase& bitmap)
{
    std::unique_ptr<CqvBitmapBase> scaled(
        scaleBitmapWithKernel(&bitmap, CqvSizeT<int>(kThumbnailSide, kThumbnailSide), true, true, 4));
    // The width is the divisor of the resolution factor below.
    if (!scaled || bitmap.getWidth() < 1) {
        qvDebug(QStringLiteral("CqvThumbnailDatabase::createThumbnail: no thumbnail of %1").arg(file));
        return;
    }
    const QImage image = scaled->toQImage();
    // The settings are loaded, changed and saved whole, because saving replaces the entire row.
    // The factor applies to whatever resolution the row holds, which must therefore be that of the
    // full bitmap.
    CqvParameterSet set = loadThumbnailInfo(file);
    scaleResolution(set, double(image.width()) / bitmap.getWidth());
    saveThumbnailInfo(file, set);
    saveThumbnailImage(file, image);
}

void CqvThumbnailDatabase::saveThumbnailImage(const QString& file, const QImage& image)
{
    saveImage(kImageTable, file, image, true);
}

void CqvThumbnailDatabase::saveZRXThumbnailImage(const QString& file, const QImage& image)
{
    saveImage(kZRXImageTable, file, image, false);
}

void CqvThumbnailDatabase::saveZRXThumbnailImage(const QString& file, const QImage& image, const QByteArray& encoded)
{
    saveImage(kZRXImageTable, file, image, false, encoded);
}

QByteArray CqvThumbnailDatabase::encodeImage(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG keeps no transparency. If the image cannot be encoded, the array stays empty.
    image.save(&buffer, "JPG");
    return bytes;
}

// The rerender mark follows the image handed over, not the stored one: 200 by 150 gives 1, 300 by
// 200 gives 0.
void CqvThumbnailDatabase::saveImage(
    const QString& table, const QString& file, const QImage& image, bool shrink, const QByteArray& encoded)
{
    if (!m_usable) return;
    QImage stored = image;
    // An image whose longer side is exactly kThumbnailSide comes through at the same size, so the
    // factor is 1 and the saved resolution stays.
    if (shrink && (image.width() >= kThumbnailSide || image.height() >= kThumbnailSide)) {
        CqvParameterSet set = loadThumbnailInfo(file);
        stored = image.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scaleResolution(set, double(stored.width()) / image.width());
        saveThumbnailInfo(file, set);
    }
    // Bytes encoded beforehand show the image as handed over, so they serve only if it was not
    // scaled here.
    const QByteArray bytes = encoded.isEmpty() || stored.size() != image.size() ? encodeImage(stored) : encoded;
    // Small images handed over are worth rendering again at a larger size later.
    const int rerender = image.width() < 256 && image.height() < 256 ? 1 : 0;
    const char* caller = table == kImageTable ? "CqvThumbnailDatabase::saveThumbnailImage"
                                              : "CqvThumbnailDatabase::saveZRXThumbnailImage";
    // The function may run twice. The encoding above is done once for both runs, while
    // writeImage() makes the key inside, as a switch of database changes it.
    writeWithFallback(caller, [&] { return writeImage(caller, table, file, bytes, rerender); });
}

bool CqvThumbnailDatabase::writeImage(
    const char* caller, const QString& table, const QString& file, const QByteArray& bytes, int rerender)
{
    // Made before the lock is taken, because a long key reads the file's size and birth time from
    // disk.
    const QString key = thumbnailKey(file);
    std::lock_guard<std::mutex> locker(statementMutex);
    // A closed database counts as done, not as failed; false would make writeWithFallback() open
    // the shared one.
    if (!m_usable) return true;
    QSqlQuery query(m_connection->connection());
    query.prepare(QStringLiteral("SELECT name FROM %1 WHERE name = ?").arg(quote(table)));
    query.addBindValue(key);
    // A failed lookup takes the INSERT path, whose own error is then the one logged.
    const bool exists = query.exec() && query.next();
    if (exists) {
        query.prepare(QStringLiteral("UPDATE %1 SET image = ?, rerender = ?, date = ? WHERE name = ?")
                          .arg(quote(table)));
        // Values are bound by position, so their order must follow the question marks: the key
        // comes last here and first in the INSERT.
        query.addBindValue(bytes);
        query.addBindValue(rerender);
        query.addBindValue(now());
        query.addBindValue(key);
    } else {
        query.prepare(QStringLiteral("INSERT INTO %1 (name, image, rerender, date) VALUES (?, ?, ?, ?)")
                          .arg(quote(table)));
        query.addBindValue(key);
        query.addBindValue(bytes);
        query.addBindValue(rerender);
        query.addBindValue(now());
    }
    if (query.exec()) return true;
    qvDebug(QStringLiteral("%1: sql query error in %2: %3")
                .arg(QLatin1String(caller), m_databasePath, query.lastError().text()));
    return false;
}

void CqvThumbnailDatabase::saveThumbnailInfo(const QString& file, const CqvParameterSet& set)
{
    saveParameterSet("CqvThumbnailDatabase::saveThumbnailInfo", kSettingsTable, file, set);
}

void CqvThumbnailDatabase::saveZRXThumbnailAttributes(const QString& file, const CqvParameterSet& set)
{
    saveParameterSet("CqvThumbnailDatabase::saveZRXThumbnailAttributes", kAttributesTable, file, set);
}

void CqvThumbnailDatabase::saveParameterSet(
    const char* caller, const QString& table, const QString& file, const CqvParameterSet& set)
{
    writeWithFallback(caller, [&] { return writeParameterSet(caller, table, file, set); });
}

bool CqvThumbnailDatabase::writeParameterSet(
    const char* caller, const QString& table, const QString& file, const CqvParameterSet& set)
{
    const QString key = thumbnailKey(file);
    std::lock_guard<std::mutex> locker(statementMutex);
    if (!m_usable) return true;
    QSqlDatabase db = m_connection->connection();
    QSqlQuery query(db);
    // fails harmlessly when the table is there
    query.exec(settingsTableStatement(table, {}));

    // The row's columns and values: the key, the time, then the set's entries; a "date" of the
    // set (a set loaded from the table carries one) is the one stored. The row's own key
    // stays: a stored "name" under another key would orphan the row.
    QStringList columns {QStringLiteral("name"), QStringLiteral("date")};
    // Runs parallel to the list of columns; both must grow together, as the INSERT pairs them by
    // position.
    QVariantList values {key, now()};
    QSet<QString> known;
    // SQLite ignores case in column names, so "film" and "Film" are one column, and adding the
    // second would fail.
    for (const QString& column : columnNames(db, table)) known.insert(column.toLower());
    for (const auto& entry : set) {
        const QString column = entry.first.toQString();
        // A bad name costs only its own entry; the rest of the set is still stored.
        if (!isValidColumnName(column)) {
            qvDebug(QStringLiteral("%1: key \"%2\" left out, not a column name")
                        .arg(QLatin1String(caller), column));
            continue;
        }
        const QString lower = column.toLower();
        if (lower == QLatin1String("name")) continue;
        if (!known.contains(lower)) {
            // Outside a batch this runs before the transaction begins, so a new column stays even
            // if the row is not stored. If the column could not be added, the INSERT below fails
            // and reports it. Older rows hold null in it, which loading skips.
            query.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 text").arg(quote(table), quote(column)));
            known.insert(lower);
        }
        // Finds "date" at index 1 and overwrites the current time there. Of two entries that
        // differ only in case, the later one wins.
        int index = 0;
        while (index < columns.size() && columns[index].toLower() != lower) ++index;
        if (index == columns.size()) {
            columns << column;
            values << QVariant();
        }
        values[index] = entry.second.toQString();
    }

    // The old row goes only together with the new one's arrival (a batch's transaction
    // already holds it).
    const bool own = !m_inBatch;
    // Inside a batch a transaction is already open, and SQLite does not nest them.
    if (own) db.transaction();
    // The row is replaced, not merged: a column the set does not mention is null afterwards. To
    // change one value, a caller loads the set, alters it and saves it whole.
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE name = ?").arg(quote(table)));
    query.addBindValue(key);
    if (!query.exec()) {
        qvDebug(
            QStringLiteral("%1: sql query error: %2").arg(QLatin1String(caller), query.lastError().text()));
        if (own) db.rollback();
        return false;
    }
    QStringList quoted, marks;
    for (const QString& column : qAsConst(columns)) {
        quoted << quote(column);
        marks << QStringLiteral("?");
    }
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quote(table), quoted.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (const QVariant& value : qAsConst(values)) query.addBindValue(value);
    if (!query.exec()) {
        qvDebug(QStringLiteral("%1: model submit error: %2")
                    .arg(QLatin1String(caller), query.lastError().text()));
        if (own) db.rollback();
        // Inside a batch nothing is rolled back here; the false result marks the batch, and
        // commitBatch() undoes it.
        return false;
    }
    // Inside a batch the row becomes lasting only with commitBatch().
    if (!own || db.commit()) return true;
    qvDebug(QStringLiteral("%1: sql query error in %2: %3")
                .arg(QLatin1String(caller), m_databasePath, db.lastError().text()));
    return false;
}

CqvParameterSet CqvThumbnailDatabase::loadThumbnailInfo(const QString& file)
{
    return loadThumbnailInfo(kSettingsTable, file);
}

CqvParameterSet CqvThumbnailDatabase::loadThumbnailInfo(const QString& table, const QString& file)
{
    CqvParameterSet set;
    const QString key = thumbnailKey(file);
    std::lock_guard<std::mutex> locker(statementMutex);
    if (!m_usable) return set;
    QSqlQuery query(m_connection->connection());
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE name = ?").arg(quote(table)));
    query.addBindValue(key);
    // The table may not exist before the first save; the failed query then gives an empty set,
    // like a file without a row.
    if (!query.exec() || !query.next()) return set;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        const QString column = record.fieldName(i);
        const QString value = query.value(i).toString();
        // Null and empty values are left out. "date" is kept, so a set that is loaded and saved
        // again retains its old date.
        if (column == QLatin1String("name") || column.isEmpty() || value.isEmpty()) continue;
        set.setValue(column.toStdString(), value);
    }
    return set;
}

void CqvThumbnailDatabase::loadThumbnailImage(const QString& file, QImage& image)
{
    const QString key = thumbnailKey(file);
    QByteArray bytes;
    {
        std::lock_guard<std::mutex> locker(statementMutex);
        if (!m_usable) return;
        QSqlQuery query(m_connection->connection());
        query.prepare(QStringLiteral("SELECT image FROM %1 WHERE name = ?").arg(quote(kImageTable)));
        query.addBindValue(key);
        // Without a row the caller's image stays as it was.
        if (!query.exec() || !query.next()) return;
        bytes = query.value(0).toByteArray();
    }
    // Decoding needs no database and runs after the lock is released. Bytes that are no image give
    // a null image.
    image = QImage::fromData(bytes);
}

// Runs on the caller's query, with statementMutex already held by the caller. A table that does
// not exist is an ordinary failure, logged only on request.
void CqvThumbnailDatabase::deleteThumbnailInfoFromTable(
    QSqlQuery& query, const QString& table, const QString& key, bool logFailure)
{
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE name = ?").arg(quote(table)));
    query.addBindValue(key);
    if (!query.exec() && logFailure)
        qvDebug(QStringLiteral(
            "CqvThumbnailDatabase::deleteThumbnailInfoFromTable could not delete database entry in "
            "table %1 for entry %2; sql error: %3")
                    .arg(table, key, query.lastError().text()));
}

void CqvThumbnailDatabase::fileRenamedInZRX(QSqlQuery& query, const QString& table, const QString& oldKey,
    const QString& newKey, const QString& date, bool logFailure)
{
    // "name" is the primary key, so a row left under the new name would make the UPDATE fail. The
    // two keys must differ, or this would delete the very row to be renamed.
    deleteThumbnailInfoFromTable(query, table, newKey, logFailure);
    query.prepare(QStringLiteral("UPDATE %1 SET name = ?, date = ? WHERE name = ?").arg(quote(table)));
    query.addBindValue(newKey);
    query.addBindValue(date);
    query.addBindValue(oldKey);
    if (!query.exec() && logFailure)
        qvDebug(QStringLiteral(
            "CqvThumbnailDatabase::fileRenamedInZRX could not rename database entry in table %1 for "
            "entry %2; sql error: %3")
                    .arg(table, oldKey, query.lastError().text()));
}

void CqvThumbnailDatabase::deleteThumbnail(const QString& file)
{
    const QString key = thumbnailKey(file);
    std::lock_guard<std::mutex> locker(statementMutex);
    if (!m_usable) return;
    QSqlQuery query(m_connection->connection());
    for (const QString& table : {kZRXImageTable, kSettingsTable, kAttributesTable})
        deleteThumbnailInfoFromTable(query, table, key, false);
}

void CqvThumbnailDatabase::deleteThumbnails(const QStringList& files)
{
    // All keys are made before the lock, so file access for long keys does not hold up other
    // threads.
    QStringList keys;
    for (const QString& file : files) keys << thumbnailKey(file);
    std::lock_guard<std::mutex> locker(statementMutex);
    if (!m_usable) return;
    try {
        QSqlQuery query(m_connection->connection());
        for (const QString& key : qAsConst(keys)) {
            for (const QString& table : {kZRXImageTable, kSettingsTable, kAttributesTable})
                deleteThumbnailInfoFromTable(query, table, key, true);
        }
    } catch (...) { }
}

void CqvThumbnailDatabase::fileRenamed(const QString& oldFile, const QString& newFile)
{
    const QString oldKey = thumbnailKey(oldFile);
    const QString newKey = thumbnailKey(newFile);
    // One time for all the tables, so the rows of a renamed file agree.
    const QString date = now();
    std::lock_guard<std::mutex> locker(statementMutex);
    if (!m_usable) return;
    QSqlQuery query(m_connection->connection());
    for (const QString& table : {kZRXImageTable, kSettingsTable, kAttributesTable})
        fileRenamedInZRX(query, table, oldKey, newKey, date, true);
}

// Gathers the rows of three tables into one set per file, joined by the decoded key. The sets are
// allocated here and handed over as plain pointers, so the caller has to delete them.
QList<CqvZRXThumbnailPreloadSet*> CqvThumbnailDatabase::preloadZRXThumbnails()
{
    QHash<QString, CqvZRXThumbnailPreloadSet*> sets;
    const auto setOf = [&sets](const QString& key) {
        // A reference into the hash: a key seen for the first time gets a null pointer, which the
        // next line replaces with a new set.
        CqvZRXThumbnailPreloadSet*& set = sets[key];
        if (!set) set = new CqvZRXThumbnailPreloadSet;
        return set;
    };
    std::lock_guard<std::mutex> locker(statementMutex);
    if (!m_usable) return {};
    const QSqlDatabase db = m_connection->connection();
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SELECT name, image FROM %1").arg(quote(kZRXImageTable)))) {
        while (query.next()) setOf(decodeKey(query.value(0)))->image = query.value(1).toByteArray();
    }
    for (const QString& table : {kSettingsTable, kAttributesTable}) {
        // A table not yet made is skipped, and the sets gathered so far remain.
        if (!query.exec(QStringLiteral("SELECT * FROM %1").arg(quote(table)))) continue;
        while (query.next()) {
            const QSqlRecord record = query.record();
            const QString key = decodeKey(query.value(QStringLiteral("name")));
            CqvZRXThumbnailPreloadSet* set = setOf(key);
            for (int i = 0; i < record.count(); ++i) {
                const QString column = record.fieldName(i);
                // The key column is handed on decoded, as a readable name. Where both tables share
                // a column, the value from kAttributesTable is set last.
                const QString value = column == QLatin1String("name") ? key : query.value(i).toString();
                if (!column.isEmpty() && !value.isEmpty()) set->values.setValue(column.toStdString(), value);
            }
        }
    }
    // The order is that of the hash, not of the names or the rows.
    return sets.values();
}
