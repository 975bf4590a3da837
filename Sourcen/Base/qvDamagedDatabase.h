#pragma once

#include <QtCore/QString>

class QSqlDatabase;

// A damaged SQLite file opens like a good one and then fails every statement: it would lose
// every write from now on and stay as it is for ever. The stores that keep their data in such
// a file check it once after opening and move it aside, so that a fresh one takes its place.
namespace NqvDamagedDatabase {
// Checks the open connection's file; when it is damaged, the connection is closed, the file
// and its journals are moved aside as "<file>.corrupt-<time>" (journals that cannot follow are
// removed) and one line is logged: "<caller>: the damaged <what> was moved aside as ...; a
// fresh one is used", or that it could not be moved. True when the file was damaged;
// `movedAside` tells whether a fresh file can be made, and `asidePath` (when given) takes the
// name the damaged file was kept under. A busy or unreadable file is left as it is, with
// "<caller>: the database could not be checked: " and the reason.
bool setAsideIfDamaged(QSqlDatabase& db, const QString& databaseFile, const char* caller, const char* what,
    bool& movedAside, QString* asidePath = nullptr);
} // namespace NqvDamagedDatabase
