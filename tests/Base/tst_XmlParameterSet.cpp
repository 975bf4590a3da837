/*
 * Writes parameter sets as XML documents to a device and reads them back, mostly in memory through
 * store and load. In a stream, each set is one document closed by a byte 0, which lets several
 * sets follow one another and must be taken off before an outside XML tool sees the bytes. The
 * tests fix the exact bytes, what a round trip changes or loses, and what remains of damaged,
 * foreign or oversized input. readParameterSet replaces the content of its target, even when it
 * finds nothing to read, whereas readParameterChildren adds to it.
 */
#include "Base/qvParameterSet.h"
#include "Base/qvVersion.h"
#include "Base/qvXmlParameterSet.h"

#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The result includes the closing byte 0, so it is the exact image of what a file would receive.
QByteArray store(const CqvParameterSet& set)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeParameterSet(buffer, set);
    return bytes;
}

CqvParameterSet load(const QByteArray& bytes)
{
    // QBuffer needs an array it could modify, hence the copy of the const argument.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CqvParameterSet set;
    // Planted so that every caller also notices if reading fails to clear the target: the entry
    // would raise the size by one.
    set.setValue("stale", 1);
    readParameterSet(buffer, set);
    return set;
}

// The header as written at `created` (the time is the only part that varies between runs).
QByteArray expectedHeader(const QString& createdLine)
{
    // The version is asked for at run time, so a new version number does not break the comparison.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n"
           "\r\n"
           "<!DOCTYPE ParameterSet>\r\n"
           "\r\n"
           "<!-- Xml Preference file, written by Velmora "
        + getVersionString(true).toUtf8() + ".-->\r\n" + createdLine.toUtf8() + "\r\n\r\n";
}

// Takes the line from the bytes under test, so that the expected header can be built around the
// actual time. Gives an empty string if the line is missing or has another form.
QString createdLineOf(const QByteArray& bytes)
{
    const QRegularExpressionMatch m = QRegularExpression(
        "<!-- File created on (\\d\\d)\\.(\\d\\d)\\.(\\d{4}) (\\d\\d):(\\d\\d):(\\d\\d)-->")
                                          .match(QString::fromUtf8(bytes));
    return m.hasMatch() ? m.captured(0) : QString();
}

// Lets xmllint judge whether the bytes are well-formed XML; --noout keeps it from printing the
// document. Callers pass the bytes without the closing 0, which XML does not allow, and expect 0
// as the result.
int xmllint(const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("set.xml");
    EXPECT_TRUE(NqvTestEnv::writeFile(path, bytes));
    QString output;
    return NqvTestEnv::runTool("xmllint", {"--noout", path}, &output);
}
} // namespace

TEST(XmlParameterSet, StoredBytesAreExactlyTheFileImage)
{
    CqvParameterSet set;
    // The keys are set out of order on purpose: the expected image below has them sorted.
    set.setValue("DensitometerRadius", 3);
    set.setValue("Descratch_CorrectionMethod", QString());
    set.setValue("AutoScanSettings", QString("a&b <c>\nd;e,f:g\\{h} 100%\t"));
    set.setValue("Name", QString::fromUtf8("\xd0\x96ur\xc3\xa9"));

    const QDateTime before = QDateTime::currentDateTime();
    const QByteArray bytes = store(set);
    const QDateTime after = QDateTime::currentDateTime();

    const QString created = createdLineOf(bytes);
    ASSERT_FALSE(created.isEmpty());
    // The text before the date, "<!-- File created on ", is 21 characters long, and the date with
    // the time takes 19.
    const QDateTime stamped = QDateTime::fromString(created.mid(21, 19), "dd.MM.yyyy hh:mm:ss");
    // The stamp has whole seconds only, so the lower bound is cut to the second: with a start at
    // 12:00:05.700, a stamp of 12:00:05 is still right.
    EXPECT_GE(stamped, before.addMSecs(-before.time().msec()));
    EXPECT_LE(stamped, after);

    // Points that are easy to break: the number 3 is stored with a trailing blank as 3%20, a line
    // feed becomes %0a while the tab at the end stays a raw tab, % itself becomes %25, and letters
    // beyond ASCII are written as plain UTF-8.
    const QByteArray expected = expectedHeader(created)
        + "<ParameterSet>\r\n"
          "\t<AutoScanSettings>\r\n"
          "\t\ta%26b%20%3cc%3e%0ad%3be%2cf%3ag%5c%7bh%7d%20100%25\t\r\n"
          "\t</AutoScanSettings>\r\n"
          "\t<DensitometerRadius>\r\n"
          "\t\t3%20\r\n"
          "\t</DensitometerRadius>\r\n"
          "\t<Descratch_CorrectionMethod>\r\n"
          "\t\t\r\n"
          "\t</Descratch_CorrectionMethod>\r\n"
          "\t<Name>\r\n"
          "\t\t\xd0\x96ur\xc3\xa9\r\n"
          "\t</Name>\r\n"
          "</ParameterSet>\r\n"
        + QByteArray(1, '\0');
    EXPECT_EQ(bytes, expected);

    // An outside reader accepts the file once the stream terminator is taken off.
    ASSERT_TRUE(bytes.endsWith('\0'));
    EXPECT_EQ(xmllint(bytes.left(bytes.size() - 1)), 0);
}

TEST(XmlParameterSet, WhatTheFormKeeps)
{
    CqvParameterSet set;
    set.setValue("DensitometerRadius", QString("3 "));
    set.setValue("Descratch_CorrectionMethod", QString());
    set.setValue("Special", QString("<&\nx"));
    set.setValue("Trailing", QString("x \n \n"));
    // Leading blanks survive because they are written as %20, which the reader does not take for
    // indentation.
    set.setValue("LeadingBlank", QString("  x"));
    set.setValue("LeadingTab", QString("\tx"));
    set.setValue("Cyrillic", QString::fromUtf8("\xd0\x96\xd1\x83\xd0\xba"));
    // The zero character must come back from inside the text. As a raw byte 0 it would end the
    // document there and lose the entries behind it, such as "Special" and "Trailing".
    set.setValue("Nul", QString("a") + QChar(0) + "b");
    CqvParameterSet nested;
    nested.setValue("K", QString("v w"));
    // A nested set is stored as a single string, in which the blank within a value appears as
    // ~0020; the last check turns it back into an equal set.
    set.setValue("Nested", nested);

    const CqvParameterSet back = load(store(set));
    const struct
    {
        const char* key;
        QString value;
    } expected[] = {
        {"DensitometerRadius", "3"},
        {"Special", "<&\nx"},
        {"Trailing", "x"},
        {"LeadingBlank", "  x"},
        {"LeadingTab", "x"}, // a tab before the text is not protected by the escapes
        {"Cyrillic", QString::fromUtf8("\xd0\x96\xd1\x83\xd0\xba")},
        {"Nul", QString("a") + QChar(0) + "b"},
        {"Nested", "1 K v~0020w"},
    };
    // An empty value is written as an empty element, which reads back as no entry at all, so 8 of
    // the 9 entries return.
    EXPECT_FALSE(back.contains("Descratch_CorrectionMethod"));
    EXPECT_FALSE(back.contains("stale"));
    EXPECT_EQ(back.size(), int(std::size(expected)));
    for (const auto& e : expected) {
        // No row expects this value, so a key that getString does not fill fails the comparison.
        QString v = "<absent>";
        back.getString(e.key, v);
        EXPECT_EQ(v, e.value) << e.key;
    }
    // The trimmed text "3" still converts to the number.
    int radius = 0;
    back.getValue("DensitometerRadius", radius);
    EXPECT_EQ(radius, 3);
    CqvParameterSet nestedBack;
    back.getValue("Nested", nestedBack);
    EXPECT_EQ(nestedBack, nested);
}

TEST(XmlParameterSet, SetsFollowEachOtherInOneStream)
{
    CqvParameterSet first;
    first.setValue("A", 1);
    CqvParameterSet empty;
    CqvParameterSet third;
    third.setValue("C", QString("x"));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    // One buffer is both written and read, so it has to be rewound after writing.
    buffer.open(QIODevice::ReadWrite);
    writeParameterSet(buffer, first);
    // An empty set in the middle still takes up a document of its own; otherwise the second read
    // below would return the third set.
    writeParameterSet(buffer, empty);
    writeParameterSet(buffer, third);
    EXPECT_EQ(bytes.count('\0'), 3);
    buffer.seek(0);

    // The same target serves all four reads, which shows that each one drops the entries of the
    // one before.
    CqvParameterSet read;
    readParameterSet(buffer, read);
    QString a;
    read.getString("A", a);
    EXPECT_EQ(a, "1");
    readParameterSet(buffer, read);
    EXPECT_TRUE(read.isEmpty());
    readParameterSet(buffer, read);
    EXPECT_EQ(read.size(), 1);
    // The third read has also consumed its closing byte 0.
    EXPECT_TRUE(buffer.atEnd());
    readParameterSet(buffer, read);
    EXPECT_TRUE(read.isEmpty()); // nothing left to read

    // An empty set is the header, the root's two lines and the byte 0.
    const QByteArray emptyBytes = store(empty);
    EXPECT_TRUE(emptyBytes.endsWith(QByteArray("-->\r\n\r\n<ParameterSet>\r\n</ParameterSet>\r\n") + '\0'));
}

TEST(XmlParameterSet, DamagedAndForeignStreams)
{
    const struct
    {
        QByteArray bytes;
        // Entries that remain after reading. The inputs have no closing byte 0, so the end of the
        // data ends a document too.
        int entries;
    } cases[] = {
        {"", 0},
        {"<Other><A>1</A></Other>", 0},
        {"<ParameterSet><A>1</A><B>2</C><D>3</D></ParameterSet>", 2}, // A and B precede the break
        {"<ParameterSet><A>1</A><B>2", 2},
        {"garbage without tags", 0},
    };
    // What was complete or begun before the damage is kept, while another root name or plain text
    // gives an empty set.
    for (const auto& c : cases) EXPECT_EQ(load(c.bytes).size(), c.entries) << c.bytes.constData();
}

TEST(XmlParameterSet, KeysThatCannotBeElementNamesAreLeftOut)
{
    CqvParameterSet set;
    set.setValue("Good", 1);
    set.setValue("Bad Key", 2);
    set.setValue("a<b", 3);
    set.setValue("?pi", 4);
    const QByteArray bytes = store(set);
    // With the unusable keys left out, the rest must still be a well-formed document.
    EXPECT_EQ(xmllint(bytes.left(bytes.size() - 1)), 0);
    const CqvParameterSet back = load(bytes);
    EXPECT_EQ(back.size(), 1);
    EXPECT_TRUE(back.contains("Good"));
}

TEST(XmlParameterSet, ElementChildrenAndFiles)
{
    CqvParameterSet set;
    set.setValue("B", 2);
    set.setValue("A", 1);
    CqvXmlParameterSet xml;
    xml.fromParameterSet(set);
    ASSERT_EQ(xml.getRoot().getChildren().size(), 2);
    // The children follow the order of the keys, not the order in which they were set.
    EXPECT_EQ(xml.getRoot().getChildren()[0]->getName().toQString(), "A");

    CqvParameterSet target;
    target.setValue("A", 9);
    target.setValue("Z", 26);
    // Merges into the target: A changes from 9 to 1, B is added and Z stays, which makes three
    // entries.
    xml.getRoot().readParameterChildren(target);
    EXPECT_EQ(target.size(), 3);
    int a = 0;
    target.getValue("A", a);
    EXPECT_EQ(a, 1);

    // A document read from a file with another root gives no entries.
    QTemporaryDir dir;
    const QString path = dir.filePath("other.xml");
    ASSERT_TRUE(NqvTestEnv::writeFile(path, "<Other>\n\t<A>\n\t\t1\n\t</A>\n</Other>\n"));
    // Loading succeeds because the document is sound; its root name matters only when it is turned
    // into a set.
    ASSERT_TRUE(xml.loadFromFile(path));
    EXPECT_TRUE(xml.toParameterSet().isEmpty());
}

TEST(XmlParameterSet, StoredSetOverTheLimitIsRefusedBeforeReading)
{
    QTemporaryDir dir;
    QFile file(dir.path() + "/huge.set");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.write("<ParameterSet><Key>value</Key></ParameterSet>") > 0);
    ASSERT_TRUE(file.resize(qint64(2) << 30)); // sparse
    // The device is read from its current position, which is behind the written text.
    file.seek(0);
    CqvLogCapture log;
    CqvParameterSet set;
    set.setValue("Stale", QString("from before"));
    readParameterSet(file, set);
    // A refused read clears the target as well, so no old settings pass for loaded ones.
    EXPECT_TRUE(set.isEmpty());
    // The position has not moved: the size was checked before any byte was taken.
    EXPECT_EQ(file.pos(), 0);
    EXPECT_TRUE(log.text().contains("the settings are not read: 2147483648 bytes"))
        << log.text().toStdString();
}
