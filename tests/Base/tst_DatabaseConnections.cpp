#include "Base/qvDatabaseConnections.h"

#include "qvCappedProcess.h"

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <memory>

// A set kept by a static holder made before the first set and filled later (as a long-lived
// store is) is destroyed at the program's end after everything the sets share: that end must
// stay clean. Under AddressSanitizer a use after free there fails the child's exit.
TEST(DatabaseConnections, ASetKeptUntilTheProgramsEndClosesCleanly)
{
    if (!inCappedProcess()) return;
    static std::unique_ptr<CqvDatabaseConnections> kept;
    static QTemporaryDir folder;
    kept.reset(new CqvDatabaseConnections(folder.filePath(QStringLiteral("kept.db")), QStringLiteral("kept")));
    const QSqlDatabase db = kept->connection();
    ASSERT_TRUE(db.isOpen());
    EXPECT_TRUE(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE t (x)")));
}
