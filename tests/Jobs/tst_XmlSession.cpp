/*
 * Checks the job document in memory and on disk: writing it from the frame list, reading it back,
 * renaming a source file in it, listing job files and failing to save. The fixture fills a frame
 * list with three distinguishable frames, whose saved text is parsed again and compared element by
 * element. Tests without the fixture feed hand-written texts, to fix what happens to broken or
 * missing parts. readSession() fills four lists, two of them with objects the test must delete,
 * and frames pair with thumbnails and IPTC data by position.
 */
#include "Base/qvParameterSet.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlElement.h"
#include "Files/qvIptc.h"
#include "Jobs/qvXmlSession.h"
#include "qvCappedProcess.h"
#include "qvFrameListTestSupport.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QThread>

#include <csignal>
#include <sys/resource.h>

namespace {
// Frames made this way write a FilterList when saved, which the comparison of the trees relies on.
CqvScanFrame* boundFrame(const QString& name)
{
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    return CqvScanFrame::createFromSettingsFile(300.0, CqvRotatedRectD(CqvRectD(0, 0, 3, 2), 0.0), name, info, false);
}

QString jobsFolder()
{
    return stripFilePrefix(NqvSystem::getJobsFolder());
}

// Names and texts of two trees, depth first. The reader drops a value's trailing blank (the
// parameter set's token separator), so texts compare without it.
void expectSameTree(const CqvXmlElement& a, const CqvXmlElement& b, const QString& where)
{
    // A failed ASSERT leaves only the current call. That is enough to keep the loop below from
    // indexing children the other tree does not have.
    ASSERT_EQ(a.getName().toQString(), b.getName().toQString()) << where.toStdString();
    // The arguments are not interchangeable: the first tree is the freshly built one, whose texts
    // may end in a blank, and the second is the one read from the file.
    EXPECT_EQ(a.getTextValue().trimRight().toQString(), b.getTextValue().toQString())
        << (where + QLatin1Char('/') + a.getName().toQString()).toStdString();
    ASSERT_EQ(a.getChildren().size(), b.getChildren().size()) << (where + QLatin1Char('/') + a.getName().toQString()).toStdString();
    for (int i = 0; i < a.getChildren().size(); ++i)
        expectSameTree(*a.getChildren().at(i), *b.getChildren().at(i), where + QLatin1Char('/') + a.getName().toQString());
}

QStringList childNames(const CqvXmlElement& element)
{
    QStringList names;
    for (const CqvXmlElement* child : element.getChildren()) names << child->getName().toQString();
    return names;
}

bool writeJob(const QString& name, const QByteArray& text)
{
    QDir().mkpath(jobsFolder());
    return NqvTestEnv::writeFile(CqvXmlSession::sessionFilePath(name), text);
}

// A lossless image of a single colour, so one pixel is enough to recognise it after decoding.
QString thumbnailPngBase64(const QColor& colour)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}
} // namespace

// Two holder positions, three bound frames with IPTC data and their own thumbnails.
class CqvSessionTest : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        // The base class has to run first, because the frame list filled below comes from it.
        CqvFrameListTest::SetUp();
        CqvGlobalFrameList& list = frameList();
        // The rows are spread over two positions: row 0 on position 0, rows 1 and 2 on position 1.
        // Frame index and row therefore differ, and so do the orientations: rotation 3 mirrored,
        // and rotation 1 not mirrored.
        list.addScanPositionSource(0, boundFrame(QStringLiteral("first")), nullptr, 3, true);
        list.addScanPositionSource(1, boundFrame(QStringLiteral("second")), nullptr, 1, false);
        list.addScanFrame(boundFrame(QStringLiteral("third")), QImage(), 1, true);
        for (int row = 0; row < 3; ++row) {
            CqvIptc iptc;
            CqvParameterSet set;
            // The caption contains characters that could act as separators or markup: colon,
            // comma, semicolon, angle brackets and a percent sign. Row 0 reads "Caption 0: a, b;
            // <c> 100%" and must come back exactly so.
            set.setValue("IPTCCaption", QStringLiteral("Caption %1: a, b; <c> 100%").arg(row));
            set.setValue("IPTCHeadline", QStringLiteral("Ort %1").arg(row));
            iptc.setFromParameterSet(set);
            list.scanFrameOfEntry(row)->setIptc(iptc);
            // Height, fill colour and the position of the yellow pixel all depend on the row, so a
            // swapped or rescaled thumbnail cannot compare equal.
            QImage thumbnail(70, 47 + row, QImage::Format_ARGB32);
            thumbnail.fill(QColor(20 * row, 100, 200 - 30 * row));
            thumbnail.setPixelColor(row, row, Qt::yellow);
            CqvGlobalFrameListEntry* entry = list.entryAt(row);
            entry->getSource()->thumbnails[entry->getFrameIndex()] = thumbnail;
        }
    }
};

TEST_F(CqvSessionTest, savedJobIsWellFormedAndReadsBackEqual)
{
    CqvGlobalFrameList& list = frameList();
    const QString text = list.sessionXml(nullptr);
    ASSERT_FALSE(text.isEmpty());
    ASSERT_TRUE(writeJob(QStringLiteral("Winter"), text.toUtf8()));
    const QString path = CqvXmlSession::sessionFilePath(QStringLiteral("Winter"));

    QProcess xmllint;
    // Another parser judges the file as well, since this program's own reader might accept what it
    // wrote itself.
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    ASSERT_TRUE(xmllint.waitForFinished(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();

    CqvXmlSession session;
    session.loadSession(QStringLiteral("Winter"));
    EXPECT_EQ(childNames(session.getRoot()),
        (QStringList {"Version", "SourceList", "FrameList", "IPTCList", "ThumbnailList"}));
    QList<CqvXmlElement*> frames;
    QList<QImage> thumbnails;
    QList<CqvParameterSet*> iptcSets;
    QList<SqvSourceInfo> sources;
    // The frames and IPTC sets come back as pointers that belong to the caller from here on; they
    // are released at the end of the test.
    session.readSession(frames, thumbnails, iptcSets, sources);
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(sources.at(0).rotation, 3);
    EXPECT_TRUE(sources.at(0).mirrored);
    EXPECT_EQ(sources.at(1).rotation, 1);
    EXPECT_FALSE(sources.at(1).mirrored);
    EXPECT_EQ(sources.at(0).path, list.sourceInfo(0)->path);
    ASSERT_EQ(frames.size(), 3);
    ASSERT_EQ(thumbnails.size(), 3);
    ASSERT_EQ(iptcSets.size(), 3);
    for (int row = 0; row < 3; ++row) {
        const CqvScanFrame* frame = list.scanFrameOfEntry(row);
        CqvXmlElement expected;
        // saveToXML() is given an element to fill, so the name is set by hand; the comparison
        // starts with it.
        expected.setName("ScanFrame");
        frame->saveToXML(&expected);
        // Without this check two trees that both lack the filters would compare equal.
        EXPECT_TRUE(childNames(expected).contains(QStringLiteral("FilterList")));
        expectSameTree(expected, *frames.at(row), QStringLiteral("row %1").arg(row));
        // Both sides go through CqvIptc before they are compared. The caption below is checked in
        // the raw set too, so an error made alike on both sides does not go unnoticed.
        CqvIptc read;
        read.setFromParameterSet(*iptcSets.at(row));
        EXPECT_TRUE(read.toParameterSet() == frame->getIptc().toParameterSet()) << row;
        QString caption;
        iptcSets.at(row)->getString("IPTCCaption", caption);
        EXPECT_EQ(caption, QStringLiteral("Caption %1: a, b; <c> 100%").arg(row));
        const QImage stored = list.entryAt(row)->getSource()->thumbnailAt(list.entryAt(row)->getFrameIndex());
        // Decoding may yield another pixel format, and images of different formats never compare
        // equal.
        EXPECT_EQ(thumbnails.at(row).convertToFormat(QImage::Format_ARGB32), stored) << row;
    }
    qDeleteAll(frames);
    qDeleteAll(iptcSets);
}

TEST_F(CqvSessionTest, onlyTheCurrentJobIsSavedAndAStoppedSaveGivesNothing)
{
    CqvGlobalFrameList& list = frameList();
    // Moves one of the three entries to another job, so two frames and two thumbnails remain for
    // the current one.
    list.entryAt(1)->setJobName(QStringLiteral("Other"));
    CqvXmlSession session;
    ASSERT_TRUE(session.parse(CqvQString(list.sessionXml(nullptr))));
    EXPECT_EQ(session.getRoot().childByName("FrameList")->getChildren().size(), 2);
    EXPECT_EQ(session.getRoot().childByName("ThumbnailList")->getChildren().size(), 2);
    const std::atomic<bool> stop {false};
    // A save that was stopped gives an empty text, so a caller can tell it from a job without
    // frames.
    EXPECT_TRUE(list.sessionXml(&stop).isEmpty());
}

TEST_F(CqvSessionTest, aFlagClearedOnEntryLeavesTheTreeAsItWas)
{
    CqvXmlSession session;
    session.getRoot().setName("Session");
    // A marker child: if the tree were cleared before the flag is looked at, it would be gone.
    session.getRoot().addChildWithText("Version", "before");
    const std::atomic<bool> stop {false};
    session.writeSession({frameList().scanFrameOfEntry(0)}, {QImage(2, 2, QImage::Format_ARGB32)}, {}, &stop);
    EXPECT_EQ(childNames(session.getRoot()), QStringList {QStringLiteral("Version")});
    const std::atomic<bool> go {true};
    // The same call with a set flag replaces the old content. The name Version appears once in the
    // result, so the marker did not survive beside the new one.
    session.writeSession({frameList().scanFrameOfEntry(0)}, {QImage(2, 2, QImage::Format_ARGB32)}, {}, &go);
    EXPECT_EQ(childNames(session.getRoot()),
        (QStringList {"Version", "SourceList", "FrameList", "IPTCList", "ThumbnailList"}));
}

TEST(XmlSession, readingTakesWhatIsThereAndDropsWhatIsBroken)
{
    const QString good = thumbnailPngBase64(Qt::red);
    // An image that claims a size beyond the limit: its header says 5000 x 5000.
    QImage huge(1, 1, QImage::Format_ARGB32);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        huge.save(&buffer, "PNG");
    }
    // In a PNG the width starts at byte 16 and the height at byte 20, four bytes each with the
    // highest first: 0x1388 is 5000.
    png[16] = 0, png[17] = 0, png[18] = 0x13, png[19] = char(0x88);
    png[20] = 0, png[21] = 0, png[22] = 0x13, png[23] = char(0x88);
    // The escape %20 also looks like a place marker to arg(). With two arguments only the two
    // lowest markers, %1 and %2, are replaced, so "3%201" reaches the parser unchanged and reads
    // as "3 1".
    const QString text = QStringLiteral(
        "<Session><Version>9.9.9 any</Version><SourceList>"
        "<SourceImage><Path>/a.tif</Path><Orientation>3%201</Orientation></SourceImage>"
        "<SourceImage><Path>/b.tif</Path><Orientation>2</Orientation></SourceImage>"
        "<SourceImage><Orientation>2%201%200</Orientation></SourceImage>"
        "<SourceImage><Path>/c.tif</Path><Orientation>7%201</Orientation></SourceImage>"
        "<Other></Other></SourceList>"
        "<FrameList><ScanFrame><ScanParameter><Name>a_1</Name></ScanParameter></ScanFrame><Odd></Odd></FrameList>"
        "<IPTCList><IPTC><Key>v</Key><Empty></Empty></IPTC></IPTCList>"
        "<ThumbnailList><ListItem>%1</ListItem><ListItem>not%20base64</ListItem><ListItem>%2</ListItem>"
        "<ListItem>%1</ListItem></ThumbnailList></Session>")
                             .arg(good, QString::fromLatin1(png.toBase64()));
    CqvXmlSession session;
    ASSERT_TRUE(session.parse(CqvQString(text)));
    QList<CqvXmlElement*> frames;
    QList<QImage> thumbnails;
    QList<CqvParameterSet*> iptcSets;
    QList<SqvSourceInfo> sources;
    session.readSession(frames, thumbnails, iptcSets, sources);
    struct Case { const char* path; int rotation; bool mirrored; };
    // An orientation counts only with exactly two numbers: "3 1" gives rotation 3, mirrored, while
    // "2" and "2 1 0" fall back to 0 and not mirrored. In "7 1" the rotation is out of range and
    // becomes 0, but the mirroring is kept. A source without a path still takes its place, and the
    // element with another name is skipped.
    const Case cases[] = {{"/a.tif", 3, true}, {"/b.tif", 0, false}, {"", 0, false}, {"/c.tif", 0, true}};
    ASSERT_EQ(sources.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sources.at(i).path, QString::fromLatin1(cases[i].path)) << i;
        EXPECT_EQ(sources.at(i).rotation, cases[i].rotation) << i;
        EXPECT_EQ(sources.at(i).mirrored, cases[i].mirrored) << i;
    }
    // Children of the frame list are taken whatever their name is, so the odd one counts too.
    EXPECT_EQ(frames.size(), 2);
    ASSERT_EQ(iptcSets.size(), 1);
    CqvQString value;
    iptcSets.at(0)->getValue("Key", value);
    EXPECT_EQ(value.toQString(), QStringLiteral("v"));
    // Unreadable thumbnails keep their places, so the frames still pair with theirs.
    ASSERT_EQ(thumbnails.size(), 4);
    EXPECT_EQ(thumbnails.at(0).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(thumbnails.at(1).isNull());
    EXPECT_TRUE(thumbnails.at(2).isNull());
    EXPECT_EQ(thumbnails.at(3).pixelColor(0, 0), QColor(Qt::red));

    // Another root reads as four empty lists.
    CqvXmlSession lower;
    // Changes the opening and the closing tag together, so the text still parses but its root
    // differs in case. Element names are compared exactly.
    ASSERT_TRUE(lower.parse(CqvQString(QString(text).replace(QStringLiteral("Session>"), QStringLiteral("session>")))));
    lower.readSession(frames, thumbnails, iptcSets, sources);
    EXPECT_TRUE(frames.isEmpty() && thumbnails.isEmpty() && iptcSets.isEmpty() && sources.isEmpty());
    EXPECT_FALSE(lower.renameSourcePath(QStringLiteral("/a.tif"), QStringLiteral("/z.tif")));
}

TEST(XmlSession, renamingAFileChangesSourcesInputsAndNames)
{
    // %3a is an escaped colon. The source holds the plain path, while the frames hold it with a
    // file prefix; renaming must find both forms.
    const QString text = QStringLiteral(
        "<Session><SourceList><SourceImage><Path>D%3a/scans/a.tif</Path></SourceImage></SourceList>"
        "<FrameList><ScanFrame><ScanParameter><InputFilename>file%3aD%3a/scans/a.tif</InputFilename>"
        "<Name>a_1</Name></ScanParameter></ScanFrame>"
        "<ScanFrame><ScanParameter><InputFilename>file%3aD%3a/scans/a.tif</InputFilename>"
        "<Name>other</Name></ScanParameter></ScanFrame></FrameList></Session>");
    ASSERT_TRUE(writeJob(QStringLiteral("Rename"), text.toUtf8()));
    CqvXmlSession session;
    session.loadSession(QStringLiteral("Rename"));
    session.renameFileInSession(QStringLiteral("Rename"), QStringLiteral("D:/scans/a.tif"), QStringLiteral("D:/scans/b.tif"));
    // A second document read from the disk shows that the renaming was stored and not only made in
    // memory.
    CqvXmlSession stored;
    stored.loadSession(QStringLiteral("Rename"));
    const CqvXmlElement* frames = stored.getRoot().childByName("FrameList");
    ASSERT_NE(frames, nullptr);
    const CqvXmlElement* first = frames->getChildren().at(0)->childByName("ScanParameter");
    const CqvXmlElement* second = frames->getChildren().at(1)->childByName("ScanParameter");
    EXPECT_EQ(first->childByName("InputFilename")->getTextValue().toQString(), QStringLiteral("file:D:/scans/b.tif"));
    // The name was built from the file name, so a_1 becomes b_1. The second frame uses the same
    // file but has a name of its own, which stays.
    EXPECT_EQ(first->childByName("Name")->getTextValue().toQString(), QStringLiteral("b_1"));
    EXPECT_EQ(second->childByName("InputFilename")->getTextValue().toQString(), QStringLiteral("file:D:/scans/b.tif"));
    EXPECT_EQ(second->childByName("Name")->getTextValue().toQString(), QStringLiteral("other"));
    EXPECT_EQ(stored.getRoot().childByName("SourceList")->childByName("SourceImage")->childByName("Path")->getTextValue().toQString(),
        QStringLiteral("D:/scans/b.tif"));
}

TEST(XmlSession, jobFilesAreListedNewestFirstAndNamesStayInTheFolder)
{
    QDir(jobsFolder()).removeRecursively();
    ASSERT_TRUE(writeJob(QStringLiteral("AutoSavedJob"), "<Session/>"));
    QThread::msleep(20);
    ASSERT_TRUE(writeJob(QStringLiteral("Winter"), "<Session/>"));
    ASSERT_TRUE(NqvTestEnv::writeFile(jobsFolder() + QStringLiteral("/notes.txt"), "x"));
    QFile older(CqvXmlSession::sessionFilePath(QStringLiteral("AutoSavedJob")));
    ASSERT_TRUE(older.open(QIODevice::ReadWrite));
    // Sets the file a minute back, so the order does not depend on how finely the file system
    // records times.
    ASSERT_TRUE(older.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    older.close();
    // The argument decides whether the automatically saved job is listed. The text file is left
    // out in both cases.
    EXPECT_EQ(CqvXmlSession::listSessionFiles(false), QStringList {QStringLiteral("Winter.xml")});
    EXPECT_EQ(CqvXmlSession::listSessionFiles(true),
        (QStringList {QStringLiteral("Winter.xml"), QStringLiteral("AutoSavedJob.xml")}));

    EXPECT_EQ(CqvXmlSession::sessionFilePath(QStringLiteral("Winter")), jobsFolder() + QStringLiteral("/Winter.xml"));
    CqvLogCapture log;
    // Empty, dot and dot-dot names and names with either kind of slash are all refused with an
    // empty path and one log line each, six in total.
    for (const char* name : {"", "..", ".", "../escape", "a/b", "a\\b"})
        EXPECT_TRUE(CqvXmlSession::sessionFilePath(QString::fromLatin1(name)).isEmpty()) << name;
    EXPECT_EQ(log.text().count(QStringLiteral("is not a plain file name")), 6);

    // An unreadable or foreign job reads as nothing, with one line each.
    ASSERT_TRUE(writeJob(QStringLiteral("Foreign"), "<PreviewArea><A>1</A></PreviewArea>"));
    CqvXmlSession foreign;
    foreign.loadSession(QStringLiteral("Foreign"));
    EXPECT_TRUE(foreign.getRoot().getChildren().isEmpty());
    // Loaded into the same document as the foreign job; each of the two failures adds one line.
    foreign.loadSession(QStringLiteral("Missing"));
    EXPECT_EQ(log.text().count(QStringLiteral("CqvXmlSession::loadSession")), 2);
}

TEST(XmlSession, failingSaveLeavesTheOldJobByteIdentical)
{
    // The size limit set below holds for the whole process, so the body must run only in a process
    // of its own, not among the other tests.
    if (!inCappedProcess()) return;
    const QByteArray old = "<Session><Version>old</Version></Session>";
    ASSERT_TRUE(writeJob(QStringLiteral("Kept"), old));
    CqvXmlSession session;
    session.getRoot().setName("Session");
    // 2000 texts of 100 characters are at least 200,000 bytes, far beyond the limit, so the
    // failure cannot be missed by a buffer that is written late.
    for (int i = 0; i < 2000; ++i) session.getRoot().addChildWithText("Version", CqvQString(QString(100, QLatin1Char('x'))));
    // Files of this process may not grow beyond 4 KiB: the new job cannot be written whole.
    std::signal(SIGXFSZ, SIG_IGN);
    // Exceeding the limit normally raises the signal that ends the process. With the signal
    // ignored the write itself fails, and the save has to notice that.
    rlimit limit {4096, 4096};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const bool saved = session.saveXMLAfterThumbnailChange(QStringLiteral("Kept"));
    EXPECT_FALSE(saved);
    EXPECT_EQ(NqvTestEnv::readFile(CqvXmlSession::sessionFilePath(QStringLiteral("Kept"))), old);
    // Hidden files are included, and the one match is the old job itself, so no partly written
    // file with that name in its own is left.
    EXPECT_EQ(QDir(jobsFolder()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("Kept")).size(), 1);
}
