/*
 * Checks that CqvIptc keeps IPTC data intact between its three forms: a raw IIM byte stream, a
 * CqvParameterSet and an image file. The stream and keyword tests build their input in memory,
 * while the IptcFile tests make real images with convert and use the exiv2 tool as an independent
 * writer and reader. Datasets are keyed by record * 256 + number, so 2:120 is 632 and 2:25 is 537.
 */
#include "Base/qvParameterSet.h"
#include "Files/qvIptc.h"
#include "qvTestLog.h"

#include "qvTestEnv.h"
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Builds one IIM dataset: marker, record, number, two length bytes with the high one first, then
// the data. dataset(2, 25, "a") gives 1C 02 19 00 01 61.
QByteArray dataset(int record, int number, const QByteArray& data)
{
    QByteArray b("\x1C", 1);
    b.append(char(record)).append(char(number)).append(char(data.size() >> 8)).append(char(data.size() & 0xFF));
    return b + data;
}

QString exiv2(const QStringList& arguments)
{
    QProcess process;
    process.start("exiv2", arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(NqvTestEnv::kPatienceMs) && process.exitCode() == 0;
}

int countLines(const QString& listing, const QString& pattern)
{
    // Multiline mode lets ^ and $ match at every line of the listing, so a pattern anchored at
    // both ends counts whole lines.
    return listing.count(QRegularExpression(pattern, QRegularExpression::MultilineOption));
}

const QString greek = QString::fromUtf8("Ελλάδα");
const QString mueller = QString::fromUtf8("Müller");
} // namespace

TEST(IptcIim, DatasetsOfAStream)
{
    struct Case
    {
        const char* name;
        QByteArray stream;
        // A multimap keeps equal keys in insertion order and compares them in that order, so
        // repeated keywords must come out as they stood in the stream.
        std::multimap<uint16_t, QString> datasets;
        int keywords;
    };
    const QByteArray caption = dataset(2, 120, QString::fromUtf8("Grüße").toUtf8());
    // The cut-short cases rest on the five-byte header: left(9) keeps it and 4 of the 7 bytes of
    // "keyword", and the four-byte header lacks the low length byte. The caption before them must
    // survive in both.
    const Case cases[] = {
        {"text datasets, keywords counted",
            caption + dataset(2, 25, "a") + dataset(2, 25, mueller.toUtf8()) + dataset(2, 20, "sup"),
            {{632, QString::fromUtf8("Grüße")}, {537, "a"}, {537, mueller}, {532, "sup"}}, 2},
        {"other data and unknown codes are skipped by their length",
            dataset(2, 0, "\x00\x04") + dataset(2, 199, "zzz") + dataset(2, 125, "raster") + caption,
            {{632, QString::fromUtf8("Grüße")}}, 0},
        {"a byte other than the marker ends it", caption + "\x1D" + dataset(2, 25, "k"),
            {{632, QString::fromUtf8("Grüße")}}, 0},
        {"a last dataset whose data runs past the end is dropped", caption + dataset(2, 25, "keyword").left(9),
            {{632, QString::fromUtf8("Grüße")}}, 0},
        {"a last dataset header cut short", caption + QByteArray("\x1C\x02\x19\x00", 4),
            {{632, QString::fromUtf8("Grüße")}}, 0},
        {"empty", QByteArray(), {}, 0},
    };
    for (const Case& c : cases) {
        CqvIptc iptc;
        // A one-letter caption goes in first. Each stream, even the empty one, must replace it, or
        // an extra 632 entry shows up in the comparison.
        iptc.setFromIIMBuffer(reinterpret_cast<const uchar*>("\x1C\x02\x78\x00\x01x"), 6);
        iptc.setFromIIMBuffer(reinterpret_cast<const uchar*>(c.stream.constData()), c.stream.size());
        EXPECT_EQ(iptc.datasets(), c.datasets) << c.name;
        EXPECT_EQ(iptc.getKeywordCount(), c.keywords) << c.name;
    }
}

TEST(IptcParameterSet, KeywordBufferSizes)
{
    const struct
    {
        int length, count, expected;
        bool logged;
    } cases[] = {{128, 2, 2, false}, {65, 2, 2, false}, {127, 2, 2, false}, {64, 2, 0, true}, {129, 2, 0, true},
        {10, 0, 0, false}};
    // Keywords sit in slots of 64 characters, of which the last may be shorter: n keywords need 64
    // * (n - 1) + 1 to 64 * n, so 65 to 128 for two. Any other size gives no keywords and a log
    // line; a count of 0 gives none silently.
    for (const auto& c : cases) {
        CqvLogCapture log;
        EXPECT_EQ(CqvIptc::getKeywordsFromBuffer(QString(c.length, 'k'), c.count).size(), c.expected) << c.length;
        EXPECT_EQ(log.text().contains("Size of keywords is not valid"), c.logged) << c.length;
    }
    CqvLogCapture log;
    CqvIptc::getKeywordsFromBuffer(QString(64, 'k'), 2);
    EXPECT_TRUE(log.text().contains("For 2 keywords 65 to 128 bytes are expected. 64 bytes have been found."));

    CqvIptc iptc;
    // The first keyword is cut from 70 letters to the 64 of its slot, without spilling into the
    // second.
    const QByteArray stream = dataset(2, 25, QByteArray(70, 'w')) + dataset(2, 25, "b");
    iptc.setFromIIMBuffer(reinterpret_cast<const uchar*>(stream.constData()), stream.size());
    CqvIptc back;
    back.setFromParameterSet(iptc.toParameterSet());
    EXPECT_EQ(back.getText(537), QString(64, 'w') + ", b");
}

// The parameter is the file extension, from which convert picks the image format.
class IptcFile : public ::testing::TestWithParam<const char*>
{
protected:
    // An image made by ImageMagick, with Exif and XMP that the IPTC writing must keep.
    QString makeImage()
    {
        const QString path = m_dir.path() + "/image." + GetParam();
        EXPECT_TRUE(run("convert", {"-size", "8x8", "xc:blue", path}));
        EXPECT_TRUE(run("exiv2", {"-M", "set Exif.Image.Make Maker", "-M", "set Xmp.dc.title Title", path}));
        return path;
    }
    QTemporaryDir m_dir;
};

TEST_P(IptcFile, WrittenAndReadBack)
{
    const QString path = makeImage();
    ASSERT_TRUE(run("exiv2", {"-M", "add Iptc.Application2.Byline A", "-M", "add Iptc.Application2.Byline B", "-M",
                                  "add Iptc.Application2.SuppCategory one", "-M",
                                  "add Iptc.Application2.SuppCategory two", "-M",
                                  "set Iptc.Application2.DateCreated 2024-05-03", "-M",
                                  "set Iptc.Application2.SubLocation Hafen", path}));
    CqvIptc iptc;
    ASSERT_TRUE(iptc.readIPTC("file:" + path));
    // getText() joins datasets repeated under one code with ", ", and the date comes back as
    // digits without dashes.
    EXPECT_EQ(iptc.getText(592), "A, B");
    EXPECT_EQ(iptc.getText(567), "20240503");
    EXPECT_EQ(iptc.otherDatasets().count("Iptc.Application2.SuppCategory"), 2u);

    CqvIptc record;
    record.setFromParameterSet(iptc.toParameterSet());
    EXPECT_TRUE(record.otherDatasets().empty()) << "the parameter-set form drops what is not handled by name";
    CqvParameterSet set;
    set.setValue("IPTCCaption", QString::fromUtf8("Grüße, Welt"));
    set.setValue("IPTCKeywordCount", 3);
    // Two full slots of 64 and the 4 characters of "a, b" make 132, inside the 129 to 192 allowed
    // for three keywords.
    set.setValue("IPTCKeywords", mueller.leftJustified(64) + greek.leftJustified(64) + "a, b");
    CqvIptc edited;
    edited.setFromParameterSet(set);
    // Of two writes in a row only the second may show in the file. It also takes the path with a
    // file: prefix.
    ASSERT_TRUE(iptc.applyIptcToFile(path));
    ASSERT_TRUE(edited.applyIptcToFile("file:" + path));
    QString listed = exiv2({"-pi", path});
    EXPECT_EQ(countLines(listed, QString::fromUtf8("^Iptc.Application2.Caption +String +\\d+ +Grüße, Welt$")), 1)
        << listed.toStdString();
    EXPECT_EQ(countLines(listed, "^Iptc.Application2.Keywords "), 4) << "a keyword holding \", \" splits in two";
    EXPECT_EQ(countLines(listed, "^Iptc.Application2.Keywords +String +\\d+ +" + greek + "$"), 1);
    EXPECT_EQ(countLines(listed, "^Iptc.Application2.Byline "), 0) << "the record replaces the file's datasets";

    // Now the record read from the file, with its By-lines, date and carried datasets.
    ASSERT_TRUE(iptc.applyIptcToFile(path));
    listed = exiv2({"-pi", path});
    // Both By-lines are written back as one dataset with the joined text, while the carried
    // SuppCategory entries stay separate.
    EXPECT_EQ(countLines(listed, "^Iptc.Application2.Byline +String +\\d+ +A, B$"), 1) << listed.toStdString();
    EXPECT_EQ(countLines(listed, "^Iptc.Application2.SuppCategory "), 2);
    EXPECT_EQ(countLines(listed, "^Iptc.Application2.DateCreated +Date +8 +2024-05-03$"), 1);
    EXPECT_EQ(countLines(listed, "^Iptc.Application2.SubLocation +String +\\d+ +Hafen$"), 1);

    ASSERT_TRUE(edited.applyIptcToFile(path));
    CqvIptc read;
    ASSERT_TRUE(read.readIPTC(path));
    const QStringList keywords = read.getText(537).split(", ");
    EXPECT_EQ(keywords, (QStringList {mueller, greek, "a", "b"}));
    EXPECT_EQ(read.getKeywordCount(), 4);
    EXPECT_EQ(read.getText(632), QString::fromUtf8("Grüße, Welt"));
    // Unlike setFromIIMBuffer(), a second read into the same object appends: 4 keywords become 8,
    // and the caption is there twice.
    ASSERT_TRUE(read.readIPTC(path));
    EXPECT_EQ(read.getKeywordCount(), 8) << "reading adds";
    EXPECT_EQ(read.datasets().count(632), 2u);

    // Writing an empty record removes the IPTC data. Exif and XMP are looked at after this last
    // write, so the checks cover the earlier writes too.
    EXPECT_TRUE(CqvIptc().applyIptcToFile(path));
    EXPECT_EQ(exiv2({"-pi", path}), QString());
    EXPECT_TRUE(exiv2({"-pe", path}).contains(QRegularExpression("Exif.Image.Make +Ascii +\\d+ +Maker")));
    EXPECT_TRUE(exiv2({"-px", path}).contains("Xmp.dc.title"));
    EXPECT_TRUE(exiv2({"-px", path}).contains("Title"));
}

INSTANTIATE_TEST_SUITE_P(JpegAndTiff, IptcFile, ::testing::Values("jpg", "tif"));

TEST(IptcFileErrors, ResourcesMissingFilesAndUnwritableOnes)
{
    CqvIptc iptc;
    // Paths into the Qt resources, with or without the file: prefix, report success and add no
    // datasets.
    EXPECT_TRUE(iptc.readIPTC(":/icons/none.png"));
    EXPECT_TRUE(iptc.readIPTC("file::/icons/none.png"));
    EXPECT_TRUE(iptc.isEmpty());
    QTemporaryDir dir;
    CqvLogCapture log;
    EXPECT_FALSE(iptc.readIPTC(dir.path() + "/missing.jpg"));
    EXPECT_TRUE(log.text().contains("qvDebug: readIPTC")) << log.text().toStdString();
    EXPECT_FALSE(iptc.applyIptcToFile(dir.path() + "/missing:/x.jpg"));
    EXPECT_TRUE(log.text().contains("CqvIptc::applyIptcToFile() Exiv2 Error "));
}
