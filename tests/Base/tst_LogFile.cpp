/*
 * Checks CqvLogFile against real files: rotation by size, pruning of old copies, the banner, the
 * queue that holds lines while the log is not open, and the error code helpers. The usual path is
 * to prepare a folder, build a log on it, write a line, let the log go out of scope and read the
 * file back, with runtimeLines cutting the banner and the stamps away. A line is written before
 * isOpen or the file is examined. Some tests use the process-wide log that qvDebug, exceptions and
 * logPreferences write to; it is shared, so they search it for their own lines.
 */
#include "Base/qvException.h"
#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Base/qvVersion.h"
#include "Dialog/qvGuiHelpers.h"
#include "Options/qvFilterOptions.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
const QString kSeparator = QString(73, '-');
// Capture 1 is the text after the stamp and its two blanks: "01.01.2026 00:00:00.000  entry" gives
// "entry".
const QRegularExpression kStamped(R"(^\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\.\d{3}  (.*)$)");

QString readAll(const QString& path)
{
    return QString::fromUtf8(NqvTestEnv::readFile(path));
}

// ASSERT_TRUE needs a function returning void, and its failure leaves just this helper: the
// calling test goes on.
void writeBytes(const QString& path, qint64 size)
{
    ASSERT_TRUE(NqvTestEnv::writeFile(path, QByteArray(int(size), 'x')));
}

// The stamped texts that follow the banner.
QStringList runtimeLines(const QString& log)
{
    // An appended log can hold the banners of several sessions, so the last one is taken and older
    // entries stay out of the result.
    const int banner = log.lastIndexOf("  Runtime messages\n");
    EXPECT_GE(banner, 0);
    QStringList texts;
    // Element 0 is the title, 1 and 2 are the two lines below it, so the first entry is element 3.
    for (const QString& line : log.mid(banner).split('\n').mid(3)) {
        // The newline that ends the log makes split yield an empty last element.
        if (line.isEmpty()) continue;
        const auto match = kStamped.match(line);
        // A line without a stamp fails the test but does not stop the loop; it then adds an empty
        // text, since a failed match captures nothing.
        EXPECT_TRUE(match.hasMatch()) << line.toStdString();
        texts << match.captured(1);
    }
    return texts;
}
} // namespace

// The sizes lie on both sides of the limit: 1048576 bytes (1024 * 1024) still get appended to, one
// byte more rotates. Size 0 is a log that exists but is empty.
TEST(LogFile, RotatesOnlyAboveOneMebibyte)
{
    const struct
    {
        qint64 size;
        bool rotates;
    } cases[] = {{1048576, false}, {1048577, true}, {0, false}};
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString logPath = dir.path() + "/LogFile.txt";
        writeBytes(logPath, c.size);
        {
            // The inner block destroys the log before the file is read back below.
            CqvLogFile log(dir.path());
            log.writeLine("first line");
            ASSERT_TRUE(log.isOpen());
            EXPECT_EQ(log.getPrevLogFolder(), dir.path() + "/PrevLogFiles/");
            // entryList gives an empty list for a folder that does not exist, so this works
            // whether or not the folder was made.
            const QStringList copies = QDir(log.getPrevLogFolder()).entryList(QDir::Files);
            if (c.rotates) {
                // An ASSERT, because copies[0] is read next and must exist.
                ASSERT_EQ(copies.size(), 1) << c.size;
                // Day, month and time parts may have one digit: "LogFile_1_1_2026__9_5_0.txt"
                // matches.
                EXPECT_TRUE(QRegularExpression(R"(^LogFile_\d+_\d+_\d{4}__\d+_\d+_\d+\.txt$)")
                                .match(copies[0])
                                .hasMatch());
                EXPECT_EQ(QFileInfo(log.getPrevLogFolder() + copies[0]).size(), c.size);
                // After a rotation getLogFilePath names the moved copy as a plain path; without
                // one it names the live log with "file:" in front.
                EXPECT_EQ(log.getLogFilePath(), log.getPrevLogFolder() + copies[0]);
            } else {
                EXPECT_TRUE(copies.isEmpty()) << c.size;
                EXPECT_EQ(log.getLogFilePath(), "file:" + logPath);
            }
        }
        const QString text = readAll(logPath);
        // The 1048576-byte log is the one case that is appended to; the other two start with the
        // support section at the first byte.
        const bool fresh = c.rotates || c.size == 0;
        // A fresh log begins with the support section; an appended one keeps its old bytes.
        EXPECT_EQ(text.startsWith(kSeparator + "\n"), fresh) << c.size;
        if (!c.rotates) EXPECT_GT(text.size(), c.size);
        if (!fresh) EXPECT_TRUE(text.startsWith(QString(int(c.size), 'x')));
        EXPECT_TRUE(text.contains("\n*** Log of Velmora session ***\n"));
        // Exactly one entry: neither opening nor rotating may add a stamped line of its own.
        EXPECT_EQ(runtimeLines(text), QStringList {"first line"});
    }
}

TEST(LogFile, BannerNamesSoftwareAndMachine)
{
    QTemporaryDir dir;
    {
        CqvLogFile log(dir.path());
        log.writeLine("x");
    }
    const QString text = readAll(dir.path() + "/LogFile.txt");
    // The leading newline ties a text to the start of a line, so a match in the middle of another
    // line does not count.
    const QString expectedLines[]
        = {QString("Maximum number of concurrent threads : %1\n").arg(QThread::idealThreadCount()),
            "\nPlatform      : Linux\n", "\nBitness       : " + QSysInfo::currentCpuArchitecture() + "\n\n",
            "\nVersion       : " + getProductName() + " " + getVersionString(true) + "\n",
            "\n" + kSeparator + "\n  Hardware\n" + kSeparator + "\n",
            "\nProcessor speed: ", "\nVendor name   : "};
    for (const QString& line : expectedLines) EXPECT_TRUE(text.contains(line)) << line.toStdString();
    // A dot does not match a newline here, so "Linux" has to stand on the System line itself.
    EXPECT_TRUE(text.contains(QRegularExpression("\nSystem        : .*Linux.*\n\n")));
    EXPECT_TRUE(text.contains(QRegularExpression("\nProcessors? +: ")));
}

TEST(LogFile, PruningKeepsNinePreviousLogsAndSparesDsStore)
{
    QTemporaryDir dir;
    const QString prev = dir.path() + "/PrevLogFiles/";
    QDir().mkpath(prev);
    // names[0] is the .DS_Store file, so old log number i is names[1 + i] in the checks below.
    QStringList names {".DS_Store"};
    for (int i = 0; i < 11; ++i) names << QString("LogFile_old_%1.txt").arg(i, 2, 10, QChar('0'));
    // Created one after the other, so the DS_Store file is the oldest of all.
    for (const QString& name : names) {
        writeBytes(prev + name, 10);
        // The pause gives the files different times; with equal times it would be open which ones
        // count as the oldest.
        QThread::msleep(20);
    }
    // One byte above the limit, so that the first line written rotates this log into the folder
    // and sets off the pruning.
    writeBytes(dir.path() + "/LogFile.txt", 1048577);
    CqvLogFile log(dir.path());
    log.writeLine("after rotation");
    // Without QDir::Hidden the list would leave out names that start with a dot, and .DS_Store
    // would seem to be gone.
    QStringList left = QDir(prev).entryList(QDir::Files | QDir::Hidden);
    // Eleven old logs and the rotated one make twelve. Nine stay, so the three oldest (00 to 02)
    // go and 03 to 10 remain beside the new copy; with .DS_Store that is ten files.
    EXPECT_EQ(left.size(), 10);
    EXPECT_TRUE(left.contains(".DS_Store"));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(left.contains(names[1 + i])) << names[1 + i].toStdString();
    for (int i = 3; i < 11; ++i) EXPECT_TRUE(left.contains(names[1 + i])) << names[1 + i].toStdString();
}

TEST(LogFile, PruningEndsWhenOnlyProtectedFilesRemain)
{
    QTemporaryDir dir;
    const QString prev = dir.path() + "/PrevLogFiles/";
    QDir().mkpath(prev);
    // These names merely end in ".DS_Store", and they are to be spared as well. They do not start
    // with a dot, so the listing below needs no Hidden flag.
    for (int i = 0; i < 12; ++i) writeBytes(prev + QString("x%1.DS_Store").arg(i), 1);
    writeBytes(dir.path() + "/LogFile.txt", 1048577);
    CqvLogFile log(dir.path());
    log.writeLine("still opens");
    EXPECT_TRUE(log.isOpen());
    // The twelve spared files and the new copy. That is more than nine with nothing left to
    // delete, so a loop that ran until the number fits would not end.
    EXPECT_EQ(QDir(prev).entryList(QDir::Files).size(), 13);
}

TEST(LogFile, LinesFromEightThreadsBeforeOpeningFollowTheBannerOnceEach)
{
    QTemporaryDir dir;
    constexpr int kThreads = 8;
    constexpr int kLines = 300;
    {
        CqvLogFile log(dir.path());
        // Counts the threads that have started. Each waits until all eight are there, so that the
        // first writes, and with them the opening, really compete.
        std::atomic<int> ready {0};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            // t is copied because the loop goes on changing it; the rest is taken by reference,
            // which holds since the threads are joined before this block ends.
            threads.emplace_back([&, t] {
                ++ready;
                while (ready < kThreads) std::this_thread::yield();
                for (int i = 0; i < kLines; ++i)
                    log.writeLine(QString("T%1-%2 %3").arg(t).arg(i).arg(QString(40, 'a' + t)));
            });
        }
        for (auto& thread : threads) thread.join();
        EXPECT_TRUE(log.isOpen());
    }
    const QString text = readAll(dir.path() + "/LogFile.txt");
    // Whichever thread opens the log, the banner may be written just once.
    EXPECT_EQ(text.count("*** Log of Velmora session ***"), 1);
    const QStringList lines = runtimeLines(text);
    ASSERT_EQ(lines.size(), kThreads * kLines);
    QSet<QString> seen;
    // The number expected next from each thread. It starts at 0 and grows by one per line, so a
    // lost or swapped line shows at once.
    std::vector<int> next(kThreads, 0);
    for (const QString& line : lines) {
        EXPECT_FALSE(seen.contains(line));
        seen.insert(line);
        const auto m = QRegularExpression(R"(^T(\d)-(\d+) ([a-h]{40})$)").match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        const int t = m.captured(1).toInt();
        // Lines of one thread keep their order.
        EXPECT_EQ(m.captured(2).toInt(), next[size_t(t)]++);
        EXPECT_EQ(m.captured(3), QString(40, 'a' + t));
    }
}

// The log file is a pipe: the opening blocks until the test reads, so lines pile up in the
// queue meanwhile and the oldest are dropped.
TEST(LogFile, OverfullQueueDropsTheOldestAndSaysHowMany)
{
    QTemporaryDir dir;
    const QString pipePath = dir.path() + "/LogFile.txt";
    ASSERT_EQ(mkfifo(QFile::encodeName(pipePath).constData(), 0600), 0);
    CqvLogFile log(dir.path());
    // On a thread of its own, because writeLine blocks in the opening until the read end is opened
    // below.
    std::thread opener([&] { log.writeLine("first"); });
    // Once "first" is queued the opener owns the opening and the lines below only queue.
    for (int i = 0; i < 1000 && log.queuedLineCount() == 0; ++i) QThread::msleep(2);
    for (int i = 0; i < 6000; ++i) log.writeLine(QString("line %1").arg(i));
    EXPECT_EQ(log.queuedLineCount(), 5000);

    // Opening the read end releases the opener. With O_NONBLOCK a read on an empty pipe returns at
    // once, so the time limit of the loop below is checked again and again.
    const int fd = ::open(QFile::encodeName(pipePath).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    QByteArray text;
    QElapsedTimer timer;
    timer.start();
    // The newline in the search text makes sure that the last line has arrived whole.
    while (!text.contains("line 5999\n") && timer.elapsed() < 30000) {
        char buffer[65536];
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n > 0)
            text.append(buffer, int(n));
        else
            QThread::msleep(5);
    }
    // Joined after the draining and before the close: a pipe holds a limited amount, so with
    // nobody reading the opener could block for good, and writing to a pipe without a reader
    // raises SIGPIPE.
    opener.join();
    // Decoded in one go, because a single read may end in the middle of a UTF-8 character.
    const QStringList lines = runtimeLines(QString::fromUtf8(text));
    ::close(fd);
    // The notice about the dropped lines comes first, then the 5000 that were kept.
    ASSERT_EQ(lines.size(), 5001);
    EXPECT_EQ(lines[0], "qvDebug: CqvLogFile: 1001 earlier lines were dropped while the log was not open");
    EXPECT_EQ(lines[1], "line 1000");
    EXPECT_EQ(lines.last(), "line 5999");
}

TEST(LogFile, ExceptionKindTexts)
{
    // The texts are compared letter by letter, odd wording included; the position is the kind.
    // Kinds outside 0 to 6 get the text of kind 0.
    const char* texts[] = {"Unknown exception", "Division by zero", "Bitmap could not be used correctly",
        "A error in Database is occured", "Parameter is set / used wrong",
        "The web server indicates an error", "An error in internal system occured"};
    for (int kind = 0; kind < 7; ++kind) EXPECT_EQ(exceptionKindText(kind), texts[kind]);
    EXPECT_EQ(exceptionKindText(7), "Unknown exception");
    EXPECT_EQ(exceptionKindText(-1), "Unknown exception");
}

TEST(LogFile, ErrorCodes)
{
    // 28 is the first code above the known ones and -1 lies below them. The number is printed in
    // every case, so an unknown code can still be told, and 24 shares the text of 0 but keeps its
    // own number.
    const struct
    {
        int code;
        const char* text;
    } cases[] = {{0, "Errorcode: No Error (0)"}, {2, "Errorcode: Bitmap is locked (2)"},
        {13, "Errorcode: File couldn't be opened (13)"}, {24, "Errorcode: No Error (24)"},
        {27, "Errorcode: Scan error (27)"}, {28, "Errorcode: FOUND NO CORRESPONDING ERROR-MESSAGE (28)"},
        {99, "Errorcode: FOUND NO CORRESPONDING ERROR-MESSAGE (99)"},
        {-1, "Errorcode: FOUND NO CORRESPONDING ERROR-MESSAGE (-1)"}};
    for (const auto& c : cases) EXPECT_EQ(errorCodeText(c.code), c.text);

    QTemporaryDir dir;
    {
        CqvLogFile log(dir.path());
        log.writeLine("opened");
        // 0 means success: the check returns true and nothing is recorded. Another code returns
        // false.
        EXPECT_TRUE(log.checkErrorCode(0));
        log.logIfError(0);
        EXPECT_EQ(log.getLastErrorCode(), 0);
        EXPECT_FALSE(log.checkErrorCode(5));
        log.logIfError(9);
        EXPECT_EQ(log.getLastErrorCode(), 9);
        // Both checkErrorCode and logIfError add to one history, in the order of the calls and
        // without the zeros.
        EXPECT_EQ(log.getErrorHistory(), (QList<int> {5, 9}));
    }
    // One line for each code that is not 0, after the line that opened the log.
    EXPECT_EQ(runtimeLines(readAll(dir.path() + "/LogFile.txt")),
        (QStringList {
            "opened", "Errorcode: Bitmap couldn't be created (5)", "Errorcode: Unsupported colormode (9)"}));
}

TEST(LogFile, ProcessLogTakesQvDebugAndExceptions)
{
    // mid(5) cuts "file:" off the folder, which leaves a plain path for QFile.
    const QString logPath = NqvSystem::getUserDataFolder().mid(5) + "/LogFile.txt";
    EXPECT_EQ(CqvSingleton<CqvLogFile>::instance().getPrevLogFolder(),
        NqvSystem::getUserDataFolder().mid(5) + "/PrevLogFiles/");
    // The first form fills in a printf format. The QString form below takes its text as it is, so
    // the "%" and "%s" in it must come out unchanged.
    qvDebug("value %d of %s", 42, "answer");
    qvDebug(QString("100% sure, %s stays text"));
    // Has to be survived; no line is expected from it below. The cast selects the overload for a
    // character pointer.
    qvDebug(static_cast<const char*>(nullptr));
    try {
        // The handler below logs nothing, so the line expected for this exception comes from
        // building it: the text of kind 3, " : " and the message.
        throw CqvExceptionT<3>(QString("x"));
    } catch (const CqvExceptionBase& e) {
        EXPECT_EQ(e.getKind(), 3);
        EXPECT_EQ(e.getMessage(), "x");
    }
    // Built from the settings string type the exception stays out of the log.
    const CqvExceptionT<4> quiet(CqvQString("quiet"));
    EXPECT_EQ(quiet.getMessage(), "quiet");
    EXPECT_EQ(quiet.getKind(), 4);
    // Other tests of the process may have written to this log too, hence contains rather than a
    // comparison of the whole list.
    const QStringList lines = runtimeLines(readAll(logPath));
    EXPECT_FALSE(lines.contains("Parameter is set / used wrong : quiet"));
    EXPECT_TRUE(lines.contains("qvDebug: value 42 of answer"));
    EXPECT_TRUE(lines.contains("qvDebug: 100% sure, %s stays text"));
    EXPECT_TRUE(lines.contains("A error in Database is occured : x"));
    // Guards the person who runs the tests: the process log has to lie in the private home, not in
    // the real one.
    EXPECT_TRUE(logPath.startsWith(NqvTestEnv::privateHome()));
}

TEST(LogFile, PreferencesBlockFollowsTheOptions)
{
    // Asking for the instance also creates the options, and logPreferences prints the long block
    // when they exist.
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    logPreferences();
    const QStringList lines = runtimeLines(readAll(NqvSystem::getUserDataFolder().mid(5) + "/LogFile.txt"));
    // The log may hold earlier blocks; the last one belongs to the call above. The separator
    // stands one line before the title, so start has to be at least 1.
    const int start = lines.lastIndexOf("qvDebug: *** Preferences ***");
    ASSERT_GE(start, 1);
    // Separator, title, temporary path, RAM, five profiles, the profile to embed, the intent and
    // the closing separator: twelve lines.
    const QStringList block = lines.mid(start - 1, 12);
    ASSERT_EQ(block.size(), 12);
    EXPECT_EQ(block[0], "qvDebug: " + kSeparator);
    EXPECT_EQ(block[2], "qvDebug: Path for temporary files: " + options.getSelectedTempPath());
    EXPECT_EQ(
        block[3], QString("qvDebug: Maximum available RAM for Velmora: %1 MB").arg(options.getMMFRamLimit()));
    const char* labels[] = {"CMS Input Profile: ", "CMS Internal Profile: ", "CMS Output Profile: ",
        "CMS Gray Profile: ", "CMS Embedded Profile: "};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(block[4 + i].startsWith(QString("qvDebug: ") + labels[i])) << i;
    EXPECT_EQ(block[8], "qvDebug: CMS Embedded Profile: <empty>");
    EXPECT_EQ(block[9], "qvDebug: CMS profile to embed: " + options.getCMSProfileToEmbed());
    EXPECT_EQ(block[10], "qvDebug: CMS Rendering Intent: CMMIntent_Perceptual");
    EXPECT_EQ(block[11], "qvDebug: " + kSeparator);
}

// In a process of its own: another test of the program may have made the options already.
TEST(LogFile, PreferencesBlockIsPlainWithoutTheOptions)
{
    // Where inFreshProcess returns false the test ends here without a check.
    if (!inFreshProcess()) return;
    logPreferences();
    const QStringList lines = runtimeLines(readAll(NqvSystem::getUserDataFolder().mid(5) + "/LogFile.txt"));
    const int start = lines.lastIndexOf("qvDebug: *** Preferences ***");
    ASSERT_GE(start, 1);
    // mid without a length runs to the end of the log, so the three lines must also be the last
    // ones.
    EXPECT_EQ(lines.mid(start - 1),
        QStringList({"qvDebug: " + kSeparator, "qvDebug: *** Preferences ***", "qvDebug: " + kSeparator}));
    // Logging the preferences must not create the options as a side effect.
    EXPECT_FALSE(CqvFilterOptions::isCreated());
}

TEST(LogFile, UnopenableLogQueuesBoundedAndWarnsOnTheGuiThread)
{
    QTemporaryDir dir;
    // A folder that is a file: the log cannot be created below it.
    const QString blocked = dir.path() + "/blocked";
    writeBytes(blocked, 1);
    QString shownText, shownInfo;
    registerLogOpenFailureBox();
    // The box stays registered for the process otherwise: a later test whose process log
    // cannot be written (a full disk) would wait on a modal box nobody answers.
    struct SqvReporterReset
    {
        ~SqvReporterReset() { NqvLogHooks::setOpenFailureReporter(nullptr); }
    } reporterReset;
    CqvLogFile log(blocked);
    // Written off the GUI thread on purpose: the warning must not open a box on this worker but
    // wait for the event loop of the main thread.
    std::thread worker([&] {
        for (int i = 0; i < 6000; ++i) log.writeLine(QString("line %1").arg(i));
    });
    worker.join();
    EXPECT_FALSE(log.isOpen());
    EXPECT_EQ(log.queuedLineCount(), 5000);

    QTimer closer;
    // A modal box runs an event loop of its own, in which this timer still fires. Reading the
    // texts and accepting the box from here lets processEvents below return.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownText = box->text();
            shownInfo = box->informativeText();
            box->accept();
        }
    });
    closer.start(20);
    // At most 50 rounds, so a box that does not appear fails the checks below instead of hanging
    // the test.
    for (int i = 0; i < 50 && shownText.isEmpty(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    EXPECT_EQ(shownText, "Attention! The logfile could not be opened.");
    EXPECT_TRUE(shownInfo.startsWith("File path is " + blocked + "/LogFile.txt. Please check"));
}

// A link in place of the log would let whoever made it choose the file that gets the lines
// and that the rotation empties.
TEST(LogFile, LinkInPlaceOfTheLogIsNeitherWrittenNorRotated)
{
    QTemporaryDir dir;
    QTemporaryDir other;
    const QString target = other.path() + "/precious.txt";
    // Above the rotation limit, so that the size alone would call for a rotation if the link were
    // followed.
    writeBytes(target, 1048577);
    ASSERT_TRUE(QFile::link(target, dir.path() + "/LogFile.txt"));
    {
        CqvLogFile log(dir.path());
        log.writeLine("goes nowhere");
        // The target can be written to; the log stays closed because its path is a link.
        EXPECT_FALSE(log.isOpen());
    }
    // The same size shows that the target was neither appended to nor emptied.
    EXPECT_EQ(QFileInfo(target).size(), 1048577);
    EXPECT_FALSE(readAll(target).contains("goes nowhere"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/PrevLogFiles"));
}

// Whatever a caller passes, only the first line of an entry starts at the margin with a stamp,
// and no escape sequence reaches the terminal that shows the log.
TEST(LogFile, ControlCharactersCannotForgeALine)
{
    QTemporaryDir dir;
    {
        CqvLogFile log(dir.path());
        // The text after the line break copies the form of a real entry, stamp included.
        log.writeLine("entry\n01.01.2026 00:00:00.000  qvDebug: forged\x1b[2J\rback");
    }
    const QString text = readAll(dir.path() + "/LogFile.txt");
    // The two blanks before "entry" are the gap after the real stamp. The break is kept but
    // followed by four blanks, while escape and carriage return come out as visible text.
    // runtimeLines is of no use here: it would report the continuation as a line without a stamp.
    EXPECT_TRUE(text.contains("  entry\n    01.01.2026 00:00:00.000  qvDebug: forged\\x1b[2J\\rback\n"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("\n01.01.2026"));
}

// A log that belongs to another user is written to, but never moved aside and emptied.
TEST(LogFile, LogOfAnotherUserIsNotRotated)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give the log to another user";
    QTemporaryDir dir;
    const QString logPath = dir.path() + "/LogFile.txt";
    // Large enough to rotate, so the owner is what must prevent it.
    writeBytes(logPath, 1048577);
    ASSERT_EQ(::chown(QFile::encodeName(logPath).constData(), 65534, 65534), 0);
    {
        CqvLogFile log(dir.path());
        log.writeLine("appended");
        EXPECT_TRUE(log.isOpen());
    }
    // The file grew and still begins with its old bytes, so the line was appended in place.
    EXPECT_GT(QFileInfo(logPath).size(), 1048577);
    EXPECT_TRUE(readAll(logPath).startsWith(QString(1048577, 'x')));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/PrevLogFiles"));
}
