// IT8 reference files: the text and CxF parsers, where files lie, the download from the
// maker's service (a loopback server here) and the measurement files.
#include "Calibration/qvRefFileLocator.h"

#include "Base/qvSystem.h"
#include "Options/qvFilterOptions.h"

#include "qvCalibrationTestData.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <gtest/gtest.h>

#include <limits>

using namespace NqvCalibrationTestData;

namespace {
// Runs one parser on in-memory text with a new locator, so nothing from an earlier parse can show
// up in the result. The parser comes as a member pointer because the text and CxF formats share
// the steps before and after it. The buffer is handed over unopened, which leaves opening it to
// the parser. `kodachrome` may be null.
CqvReferenceMap parse(void (CqvRefFileLocator::*parser)(QIODevice*), const QByteArray& text, bool* kodachrome)
{
    CqvRefFileLocator locator(nullptr);
    QBuffer buffer;
    buffer.setData(text);
    (locator.*parser)(&buffer);
    if (kodachrome) *kodachrome = locator.isKodachrome();
    return locator.getReferenceData();
}

CqvReferenceMap parseText(const QByteArray& text, bool* kodachrome = nullptr)
{
    return parse(&CqvRefFileLocator::parseTextFile, text, kodachrome);
}

CqvReferenceMap parseCxf(const QByteArray& text, bool* kodachrome = nullptr)
{
    return parse(&CqvRefFileLocator::parseCxfFile, text, kodachrome);
}

// Builds a complete text file around the given rows. XYZ stands before Lab, so in "A01 10 20 30 40
// 5 6" the Lab L is 40. Each row must bring its own newline, because END_DATA is appended straight
// after the last one. An empty header leaves a blank line that the parser has to accept.
QByteArray textFile(const char* header, const char* rows)
{
    return QByteArray("IT8.7/1\n# a comment line\n") + header
        + "\nBEGIN_DATA_FORMAT\nSAMPLE_ID\tXYZ_X XYZ_Y XYZ_Z LAB_L LAB_A LAB_B\nEND_DATA_FORMAT\nBEGIN_DATA\n" + rows
        + "END_DATA\n";
}

// Sets the calibration mode on the shared options instance for one scope. The destructor writes 0
// and not the earlier mode, so an inner guard would not bring back the mode of an outer one.
struct TargetType
{
    explicit TargetType(int type) { CqvFilterOptions::instance().setIT8CalibrationMode(type); }
    ~TargetType() { CqvFilterOptions::instance().setIT8CalibrationMode(0); }
};
} // namespace

TEST(RefFileLocator, textFormatCases)
{
    struct Case
    {
        const char* name;
        // Decides which patch DMIN and DMAX stand for: DMAX goes to {'Z', 23} for type 1, {'X',
        // 31} for type 2 and {'J', 72} for type 3.
        int type;
        QByteArray text;
        // Zero means that the whole file is refused, including rows that were good before the bad
        // one; `key` and `l` are not looked at then.
        int count;
        CqvPatchKey key;
        double l;
    };
    const char* rows = "A01 10 20 30 40 5 6\nA2 11 21 31 41 7 8\nGS5 1 2 3 50 0 0\n";
    // NUMBER_OF_SETS is compared with the number of distinct patches, not of rows. In the DMIN
    // case for type 1 there are three rows, but GS0 and DMIN share the key {'Z', 0}, so the
    // declared 2 matches and the later L of 11 replaces 10.
    const Case cases[] = {
        {"comments, tabs, lower case", 1,
            "# c\nnumber_of_sets 3\nbegin_data_format\nsample_id\tlab_l lab_a lab_b xyz_x xyz_y xyz_z\nend_data_format\n"
            "begin_data\na1\t40 5 6 10 20 30\na2 41 7 8 11 21 31\ngs5 50 0 0 1 2 3\nend_data\n",
            3, {'A', 1}, 40},
        {"A01 and GS5", 1, textFile("", rows), 3, {'Z', 5}, 50},
        {"A01 is A1", 1, textFile("", rows), 3, {'A', 1}, 40},
        {"1A stops", 1, textFile("", "A1 1 2 3 4 5 6\n1A 1 2 3 4 5 6\n"), 0, {}, 0},
        {"A alone stops", 1, textFile("", "A1 1 2 3 4 5 6\nA 1 2 3 4 5 6\n"), 0, {}, 0},
        {"a word that is no number stops", 1, textFile("", "A1 1 2 x 4 5 6\n"), 0, {}, 0},
        {"a number that is not finite stops", 1, textFile("", "A1 1 2 inf 4 5 6\n"), 0, {}, 0},
        // Stored in single precision it would become infinite.
        {"a number beyond single precision stops", 1, textFile("", "A1 1 2 3 5e39 5 6\n"), 0, {}, 0},
        {"NUMBER_OF_SETS matches", 1, textFile("NUMBER_OF_SETS 3", rows), 3, {'A', 2}, 41},
        {"NUMBER_OF_SETS differs", 1, textFile("NUMBER_OF_SETS 2", rows), 0, {}, 0},
        {"NUMBER_OF_SETS 0 skips the count", 1, textFile("NUMBER_OF_SETS 0", rows), 3, {'A', 1}, 40},
        {"NUMBER_OF_SETS without a number", 1, textFile("NUMBER_OF_SETS many", rows), 0, {}, 0},
        {"DMIN replaces GS0 for type 1", 1, textFile("NUMBER_OF_SETS 2", "GS0 1 2 3 10 0 0\nDMIN 1 2 3 11 0 0\nDMAX 1 2 3 90 0 0\n"),
            2, {'Z', 0}, 11},
        {"DMAX of type 1", 1, textFile("", "DMAX 1 2 3 90 0 0\n"), 1, {'Z', 23}, 90},
        {"DMIN of type 2", 2, textFile("", "DMIN 1 2 3 12 0 0\n"), 1, {'X', 34}, 12},
        {"DMAX of type 2", 2, textFile("", "DMAX 1 2 3 13 0 0\n"), 1, {'X', 31}, 13},
        {"DMIN of type 3", 3, textFile("", "DMIN 1 2 3 14 0 0\n"), 1, {'G', 49}, 14},
        {"DMAX of type 3", 3, textFile("", "DMAX 1 2 3 15 0 0\n"), 1, {'J', 72}, 15},
        {"no END_DATA", 1, textFile("", rows).replace("END_DATA\n", ""), 0, {}, 0},
        {"no known column", 1, QByteArray("BEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R RGB_G\nEND_DATA_FORMAT\nBEGIN_DATA\nA1 1 2\nEND_DATA\n"),
            0, {}, 0},
    };
    for (const Case& c : cases) {
        // Must be in place before the parse, since the meaning of DMIN and DMAX depends on the
        // mode; it ends with the loop pass.
        TargetType type(c.type);
        const CqvReferenceMap map = parseText(c.text);
        EXPECT_EQ(map.size(), c.count) << c.name;
        // Refused files have no patch to look up. After a wrong size, skipping here keeps the
        // ASSERT below from ending the test before the remaining cases have run.
        if (c.count == 0 || map.size() != c.count) continue;
        ASSERT_TRUE(map.contains(c.key)) << c.name;
        EXPECT_FLOAT_EQ(map[c.key].lab()[0], c.l) << c.name;
    }
    // Every value lands in its column, rounded to single precision; RGB stays 0.
    const CqvReferenceMap map = parseText(textFile("", "A1 10.1 20 30 40 5 -6e-1\n"));
    // Has to stop the test on failure, because `first()` must not be called on an empty map.
    ASSERT_EQ(map.size(), 1);
    const CqvReferencePatch& a1 = map.first();
    // Compared exactly on purpose: 10.1f widened to double is not equal to the double 10.1, so a
    // value kept in double precision would fail here. 30 is the same in both precisions.
    EXPECT_EQ(a1.xyz()[0], double(10.1f));
    EXPECT_EQ(a1.xyz()[2], 30.0);
    EXPECT_EQ(a1.lab()[2], double(-0.6f));
    EXPECT_EQ(a1.rgb()[0] + a1.rgb()[1] + a1.rgb()[2], 0.0);

    // "Ektachrome" shares the ending "chrome" with the other name, so that part alone must not set
    // the flag. The second text has "64" after the word and must still be recognised.
    bool kodachrome = false;
    parseText(textFile("MATERIAL \"Ektachrome\"", rows), &kodachrome);
    EXPECT_FALSE(kodachrome);
    parseText(textFile("MATERIAL \"Kodachrome 64\"", rows), &kodachrome);
    EXPECT_TRUE(kodachrome);
}

TEST(RefFileLocator, cxfFormat)
{
    // Three objects that build on each other: A1 is complete, B12 lacks Y and has an unreadable A,
    // and the last Id has a letter but no number. The material value is written "KodaChrome", so
    // the match has to ignore case, and the element names carry the prefix cc.
    const QByteArray cxf = "<?xml version=\"1.0\"?>\n<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\">"
                           "<cc:Tag Name=\"Material\" Value=\"KodaChrome slide\"/>"
                           "<cc:Object Id=\"A1\"><cc:L>41.5</cc:L><cc:A>5</cc:A><cc:B>-6</cc:B><cc:X>10</cc:X>"
                           "<cc:Y>12</cc:Y><cc:Z>9</cc:Z></cc:Object>"
                           "<cc:Object Id=\"B12\"><cc:L>50</cc:L><cc:A>junk</cc:A></cc:Object>"
                           "<cc:Object Id=\"A\"><cc:L>60</cc:L></cc:Object>"
                           "</cc:CxF>";
    bool kodachrome = false;
    const CqvReferenceMap map = parseCxf(cxf, &kodachrome);
    EXPECT_TRUE(kodachrome);
    // The map is sorted by key, so the order in this list is fixed. Two keys from three objects
    // show that Id "A" added none of its own.
    ASSERT_EQ(map.keys(), QList<CqvPatchKey>({{'A', 1}, {'B', 12}}));
    EXPECT_FLOAT_EQ(map[CqvPatchKey('A', 1)].lab()[0], 41.5);
    // A value that is no number reads 0; a missing one is kept from the object before.
    EXPECT_EQ(map[CqvPatchKey('B', 12)].lab()[1], 0.0);
    // B12 has no Y element; this 12 was read for A1.
    EXPECT_EQ(map[CqvPatchKey('B', 12)].xyz()[1], 12.0);
    // Id "A" keeps the previous key and replaces its entry.
    EXPECT_EQ(map[CqvPatchKey('B', 12)].lab()[0], 60.0);

    // Broken XML, entity declarations and numbers that are not finite give an empty map.
    const QByteArray bad[] = {
        "<CxF><Object Id=\"A1\"><L>4</L></Object>",
        "<?xml version=\"1.0\"?><!DOCTYPE CxF [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
        "<CxF><Object Id=\"A1\"><L>&b;</L></Object></CxF>",
        "<CxF><Object Id=\"A1\"><L>inf</L></Object></CxF>",
        "<CxF><Object Id=\"A1\"><L>-4e38</L></Object></CxF>",
    };
    for (const QByteArray& text : bad) EXPECT_TRUE(parseCxf(text).isEmpty()) << text.constData();
}

TEST(RefFileLocator, oversizedFilesAreRefusedWithOneLine)
{
    // The front part is a valid file and the padding after END_DATA begins with the comment sign,
    // so the size is what gets the text refused: 16 MiB of padding plus the file itself.
    QByteArray big = textFile("", "A1 1 2 3 4 5 6\n");
    big.append(QByteArray(16 * 1024 * 1024, '#'));
    CqvLogCapture log;
    EXPECT_TRUE(parseText(big).isEmpty());
    EXPECT_TRUE(parseCxf(big).isEmpty());
    // An empty map proves little for the CxF call, as this text is not XML anyway. The two log
    // lines show that both parsers gave up because of the size, with one line per call.
    EXPECT_EQ(log.lines().filter("refused").size(), 2);
}

TEST(RefFileLocator, pathsByFirstLetterAndName)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    // An empty `path` marks a name that must be refused.
    struct Case { const char* name; int type; QString path; };
    // R leads to Reflective, T and E to Transparent; D and the lower case r stay in the folder
    // itself. Type 1 adds .txt, types 2 and 3 add .cxf. A name already ending in .txt is kept even
    // for type 2, but the test for the ending minds case, so "R1.TXT" becomes "R1.TXT.txt".
    const Case cases[] = {
        {"R123456", 1, folder + "/Quillmoor Labs/Reflective/R123456.txt"},
        {"T123456", 2, folder + "/Quillmoor Labs/Transparent/T123456.cxf"},
        {"E1", 3, folder + "/Quillmoor Labs/Transparent/E1.cxf"},
        {"D123456", 1, folder + "/D123456.txt"},
        {"D123456", 2, folder + "/D123456.cxf"},
        {"r5", 1, folder + "/r5.txt"},
        {"R1.TXT", 1, folder + "/Quillmoor Labs/Reflective/R1.TXT.txt"},
        {"R1.txt", 2, folder + "/Quillmoor Labs/Reflective/R1.txt"},
        {"", 1, QString()},
        {"../R1", 1, QString()},
        {"R1/../../x", 1, QString()},
        {"R1 2", 1, QString()},
        {"R1&action=x", 1, QString()},
    };
    for (const Case& c : cases) {
        // The name is checked before a file name is made from it. A refused name goes on as an
        // empty string, for which `referencePath` must return an empty path and not the folder.
        const QString fileName = CqvRefFileLocator::isSafeReferenceName(c.name)
            ? CqvRefFileLocator::referenceFileName(c.name, c.type)
            : QString();
        EXPECT_EQ(CqvRefFileLocator::referencePath(folder, fileName), c.path) << c.name;
    }
    // 64 characters is the longest name accepted.
    EXPECT_TRUE(CqvRefFileLocator::isSafeReferenceName(QString(64, 'R')));
    EXPECT_FALSE(CqvRefFileLocator::isSafeReferenceName(QString(65, 'R')));
    // Only a material name creates the maker's folders.
    EXPECT_TRUE(QFileInfo(folder + "/Quillmoor Labs/Reflective").isDir());
    EXPECT_TRUE(QFileInfo(folder + "/Quillmoor Labs/Transparent").isDir());
    // The complete listing also shows that asking for a path creates no file, and that D123456 and
    // r5 left nothing behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"Quillmoor Labs"}));
}

TEST(RefFileLocator, measurementFiles)
{
    CqvReferenceMap reference;
    CqvPatchValueMap means, deviations;
    standardTarget(reference, means, deviations, nullptr);
    // An empty mean takes B3 out of measuredData.txt, hence 287 lines there. Its reference and
    // deviation entries remain, so the other files keep 288.
    means[CqvPatchKey('B', 3)] = {};
    QTemporaryDir dir;
    ASSERT_TRUE(writeIT8MeasurementFiles(reference, means, deviations, dir.path() + "/"));
    const struct { const char* name; int lines; } files[] = {
        {"referenceDataXYZ.txt", 288}, {"referenceDataLab.txt", 288}, {"measuredData.txt", 287}, {"deviationData.txt", 288}};
    for (const auto& f : files) {
        // Without SkipEmptyParts the newline at the end of the file would count as one more line.
        const QStringList lines = QString::fromUtf8(NqvTestEnv::readFile(dir.filePath(f.name))).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(lines.size(), f.lines) << f.name;
        ASSERT_FALSE(lines.isEmpty());
        const QStringList fields = lines[0].split('\t');
        ASSERT_EQ(fields.size(), 5) << f.name;
        // The first two fields are the patch key, with the column written as its character code:
        // 65 is 'A' and the 90 below is 'Z'. Lines follow key order, so the file runs from A1 to
        // {'Z', 23}.
        EXPECT_EQ(fields[0], "65");
        EXPECT_EQ(fields[1], "1");
        EXPECT_TRUE(lines.last().startsWith("90\t23\t")) << f.name;
    }
    const QStringList xyz = QString::fromUtf8(NqvTestEnv::readFile(dir.filePath("referenceDataXYZ.txt"))).split('\n');
    // Fields 0 and 1 hold the key and 2 to 4 hold X, Y and Z, so field 3 is Y, which is xyz()[1].
    EXPECT_NEAR(xyz[0].split(QLatin1Char(9))[3].toDouble(), reference.first().xyz()[1], 1e-3) << xyz[0].toStdString();
    // A folder that cannot be written is skipped; the call still reports true.
    EXPECT_TRUE(writeIT8MeasurementFiles(reference, means, deviations, dir.path() + "/missing/"));
}

namespace {
// A loopback HTTP server that answers every request in one way and records what it was asked.
class CqvReferenceServer
{
public:
    // Every mode but Silent sends a reply; NotFound and Redirect differ from Good in the status,
    // Unparsable and Large in the body.
    enum Mode { Good, NotFound, Unparsable, Large, Silent, Redirect };
    // Listens on a port picked by the system, so several servers can run side by side. Accepting
    // and answering happen through signals in the test's own thread, which means a reply goes out
    // only while an event loop runs there.
    explicit CqvReferenceServer(Mode mode) : mMode(mode)
    {
        EXPECT_TRUE(mServer.listen(QHostAddress::LocalHost));
        QObject::connect(&mServer, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* socket = mServer.nextPendingConnection()) {
                ++connections;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            }
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(mServer.serverPort()); }

    // Two patches with a matching set count, so it parses, and it is well below the 1024 byte cap
    // used by the tests.
    static QByteArray body()
    {
        return textFile("NUMBER_OF_SETS 2", "A1 1 2 3 40 5 6\nA2 1 2 3 41 5 6\n");
    }

    // Counts accepted connections, even those that send no complete request.
    int connections = 0;
    QByteArray requestLine;
    // Used in Redirect mode alone; must be set before the request arrives.
    QString redirectTarget;

private:
    void answer(QTcpSocket* socket)
    {
        // A request may come in pieces, so the bytes are collected until the blank line that ends
        // the header. The buffer is not cleared between sockets, so `requestLine` stays that of
        // the first request to this server.
        mRequest += socket->readAll();
        if (!mRequest.contains("\r\n\r\n")) return;
        requestLine = mRequest.left(mRequest.indexOf("\r\n"));
        // The socket stays open without a reply, so the client's own timeout has to end the wait.
        if (mMode == Silent) return;
        if (mMode == Redirect) {
            // Another origin (another port) that would serve a good body.
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + redirectTarget.toUtf8()
                + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            // Bytes still waiting to be written are sent before the socket closes.
            socket->disconnectFromHost();
            return;
        }
        // NotFound keeps the good body, so that case can fail on its status alone. Large starts
        // with the good body as well and goes over the cap through 4096 bytes of padding.
        QByteArray payload = mMode == Unparsable ? QByteArray("<html>no such reference</html>")
            : mMode == Large                     ? body() + QByteArray(4096, '#')
                                                 : body();
        const QByteArray status = mMode == NotFound ? "404 Not Found" : "200 OK";
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: "
            + QByteArray::number(payload.size()) + "\r\nConnection: close\r\n\r\n" + payload);
        socket->disconnectFromHost();
    }

    Mode mMode;
    QTcpServer mServer;
    QByteArray mRequest;
};

// Puts the download settings into the application's stored settings for one scope; it must outlive
// the `findReference` calls that depend on them. The destructor removes the whole IT8Reference
// group, including values that were there before.
struct DownloadSettings
{
    DownloadSettings(const QString& address, int timeoutMs, qint64 maxBytes)
    {
        QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
        settings.setValue("IT8Reference/ServiceAddress", address);
        settings.setValue("IT8Reference/TimeoutMs", timeoutMs);
        settings.setValue("IT8Reference/MaxBytes", maxBytes);
    }
    ~DownloadSettings()
    {
        QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
        settings.remove("IT8Reference");
    }
};

// Cuts the first five characters off the configured folder to get a path that QFile and QDir can
// use.
QString referenceFolder()
{
    return NqvSystem::getIT8ReferenceFolder().mid(5);
}
} // namespace

TEST(RefFileLocator, downloadSavesOnlyAParsableBody)
{
    TargetType type(1);
    const QString path = referenceFolder() + "/Quillmoor Labs/Reflective/R123456.txt";
    {
        CqvReferenceServer server(CqvReferenceServer::Good);
        DownloadSettings settings(server.address(), 5000, 1024);
        // A file left by an earlier run would be found on disk, and no request would be made.
        QFile::remove(path);
        CqvRefFileLocator locator(nullptr);
        // Set up before the search so that a file dialog, should one open, is cancelled and noted
        // in `seen` instead of waiting for a user.
        CqvDialogAnswers answers({CqvDialogAnswers::cancel()});
        locator.findReference("R123456");
        // The space at the end closes the request target, so nothing may follow the reference
        // name.
        EXPECT_TRUE(server.requestLine.startsWith("GET /qv-service/en.html?action=getit8&reference=R123456 "))
            << server.requestLine.constData();
        EXPECT_EQ(NqvTestEnv::readFile(path), CqvReferenceServer::body());
        EXPECT_EQ(locator.getReferenceData().size(), 2);
        EXPECT_TRUE(answers.seen.isEmpty());
        // The file is found next time: no second request.
        locator.findReference("R123456");
        EXPECT_EQ(server.connections, 1);
        // The failure cases below check that this path does not exist, so the good copy has to go
        // first.
        QFile::remove(path);
    }
    const struct { CqvReferenceServer::Mode mode; const char* name; } failures[] = {
        {CqvReferenceServer::NotFound, "error status"},
        {CqvReferenceServer::Unparsable, "unparsable body"},
        {CqvReferenceServer::Large, "body over the cap"},
        {CqvReferenceServer::Silent, "no answer"},
        {CqvReferenceServer::Redirect, "redirect to another origin"},
    };
    // Lives outside the loop on a port of its own, so its count covers all failure cases. It would
    // deliver a good body if the redirect were followed.
    CqvReferenceServer elsewhere(CqvReferenceServer::Good);
    for (const auto& f : failures) {
        CqvReferenceServer server(f.mode);
        server.redirectTarget = elsewhere.address() + "/qv-service/en.html?action=getit8&reference=R123456";
        // The 400 ms keep the Silent case short; the cap of 1024 bytes is what the Large body
        // exceeds.
        DownloadSettings settings(server.address(), 400, 1024);
        CqvRefFileLocator locator(nullptr);
        CqvDialogAnswers answers({CqvDialogAnswers::cancel()});
        locator.findReference("R123456");
        EXPECT_EQ(server.connections, 1) << f.name;
        EXPECT_FALSE(QFileInfo::exists(path)) << f.name;
        // Looks at the whole folder and not just the final name, so a partial or temporary file
        // left by a failed download is noticed too.
        EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList()) << f.name;
        // After a failed download the user is asked once for a file; the cancelled dialog leaves
        // the reference data empty.
        EXPECT_EQ(answers.seen, QStringList({"file"})) << f.name;
        EXPECT_TRUE(locator.getReferenceData().isEmpty()) << f.name;
    }
    EXPECT_EQ(elsewhere.connections, 0);
}

TEST(RefFileLocator, namesThatCouldLeaveTheFolderMakeNoRequest)
{
    // Would answer with a usable file, so a request sent by mistake shows up in the count.
    CqvReferenceServer server(CqvReferenceServer::Good);
    DownloadSettings settings(server.address(), 400, 1024);
    // Without a path the file dialog starts in the reference folder.
    ASSERT_TRUE(QDir().mkpath(referenceFolder()));
    for (const char* name : {"R1/../../x", "R1&x=y", ""}) {
        CqvRefFileLocator locator(nullptr);
        CqvDialogAnswers answers({CqvDialogAnswers::cancel()});
        locator.findReference(name);
        EXPECT_EQ(answers.seen, QStringList({"file"})) << name;
        EXPECT_EQ(answers.fileDialogFolders, QStringList({QDir(referenceFolder()).absolutePath()})) << name;
    }
    EXPECT_EQ(server.connections, 0);
    // Without a service address nothing is asked either; plain http to another host neither.
    for (const QString& address : {QString(), QStringLiteral("http://example.invalid")}) {
        // Writes the same keys as `settings` above, and its destructor removes them, so the
        // loopback address is no longer in effect from here on.
        DownloadSettings other(address, 400, 1024);
        CqvRefFileLocator locator(nullptr);
        CqvDialogAnswers answers({CqvDialogAnswers::cancel()});
        locator.findReference("R7");
        EXPECT_EQ(answers.seen, QStringList({"file"}));
    }
}

TEST(RefFileLocator, disabledWebRequestsMakeNoConnection)
{
    // The flag is read once, when the options are made: a fresh process sees it.
    if (!qEnvironmentVariableIsSet("QV_FRESH_PROCESS")) {
        // Set before the new process starts so that it inherits the variable, and removed
        // afterwards so that later tests in this process are not affected.
        qputenv("QMR_NO_HTTP", "1");
        inFreshProcess();
        qunsetenv("QMR_NO_HTTP");
        return;
    }
    // From here on the code runs in the new process; without the flag the zero count below would
    // mean nothing.
    ASSERT_TRUE(CqvFilterOptions::instance().isHttpDisabled());
    CqvReferenceServer server(CqvReferenceServer::Good);
    DownloadSettings settings(server.address(), 400, 1024);
    CqvRefFileLocator locator(nullptr);
    CqvDialogAnswers answers({CqvDialogAnswers::cancel()});
    locator.findReference("R99");
    EXPECT_EQ(server.connections, 0);
    EXPECT_EQ(answers.seen, QStringList({"file"}));
}
