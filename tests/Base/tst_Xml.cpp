/*
 * Runs CqvXml and CqvXmlElement through strings, temporary files and a captured log. Most tests
 * build a tree or a text, pass it through toString, parse or loadFromFile, and compare the
 * resulting tree, text or error message. Writing and reading are not exact mirrors: blanks at the
 * end of a text are escaped when written and still trimmed when read. A return value of true from
 * parse means no contradiction was met, while isWhole and lastError tell whether the document was
 * complete. Several tests use one object for more than one operation, so they also show what a
 * later read replaces or leaves alone.
 */
#include "Base/qvXml.h"

#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The header holds the time of writing, so comparisons of the exact output start behind it. A text
// without the header line comes back unchanged.
QString body(const QString& document)
{
    // Everything after the header's last empty line.
    const int at = document.indexOf("-->\r\n\r\n", document.indexOf("File created on"));
    // The mark that ends the header is 7 characters long: three for the comment's end and two line
    // ends of two each.
    return at < 0 ? document : document.mid(at + 7);
}

// Stops after a given number of questions, as a cancelled reader does.
class CqvCancellingXml : public CqvXml
{
public:
    explicit CqvCancellingXml(int allowed) : m_allowed(allowed) { }
    // The count drops with each question: with 0 the first answer is already false, with 5 the
    // sixth is. Once at its end it stays false.
    bool shouldContinue() override { return m_allowed-- > 0; }

private:
    // Questions that are still answered with true.
    int m_allowed;
};
} // namespace

TEST(Xml, WritesIndentedElementsWithEncodedTexts)
{
    CqvXml xml;
    xml.getRoot().setName("ParameterSet");
    // The trailing blank is written as %20, yet the parse further down gives "3" without it.
    xml.getRoot().addChildWithText("DensitometerRadius", "3 ");
    CqvXmlElement* group = xml.getRoot().addChild("Group");
    group->addChildWithText("Text", "a b<c>");
    // An empty text still gets its own line, holding only the indentation. The reader skips that
    // white space, so the element comes back without a text.
    group->addChildWithText("Empty", "");
    const QString out = xml.toString().toQString();
    // Each level adds one tab, a text stands one level deeper than its element, and lines end in
    // \r\n.
    EXPECT_EQ(body(out),
        "<ParameterSet>\r\n"
        "\t<DensitometerRadius>\r\n\t\t3%20\r\n\t</DensitometerRadius>\r\n"
        "\t<Group>\r\n"
        "\t\t<Text>\r\n\t\t\ta%20b%3cc%3e\r\n\t\t</Text>\r\n"
        "\t\t<Empty>\r\n\t\t\t\r\n\t\t</Empty>\r\n"
        "\t</Group>\r\n"
        "</ParameterSet>\r\n");
    // toString also keeps what it wrote as the document text.
    EXPECT_EQ(xml.getDocumentText().toQString(), out);

    // The object reads its own output. Two children afterwards, not four, show that parse replaces
    // the tree instead of adding to it.
    ASSERT_TRUE(xml.parse(CqvQString(out)));
    const CqvXmlElement& root = xml.getRoot();
    ASSERT_EQ(root.getChildren().size(), 2);
    EXPECT_EQ(root.getChildren()[0]->getTextValue().toQString(), "3");
    const CqvXmlElement* text = root.childByName("Group")->childByName("Text");
    EXPECT_EQ(text->getTextValue().toQString(), "a b<c>");
    const CqvXmlElement* empty = root.childByName("Group")->childByName("Empty");
    EXPECT_FALSE(empty->hasText());
}

TEST(Xml, HeaderAndCompactForm)
{
    CqvXml xml;
    xml.getRoot().setName("a");
    xml.getRoot().addChildWithText("b", "x");
    const QString out = xml.toString().toQString();
    const QStringList lines = out.split("\r\n");
    // Stops here if lines are missing, because the checks below index up to lines[6].
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "<!DOCTYPE a>");
    EXPECT_EQ(lines[3], "");
    EXPECT_TRUE(lines[4].startsWith("<!-- Xml Preference file, written by Velmora 8.8.0 r17 ("))
        << lines[4].toStdString();
    EXPECT_TRUE(lines[4].endsWith(" .-->"));
    // Only the shape of the date is checked, since its value depends on the clock.
    EXPECT_TRUE(QRegularExpression("^<!-- File created on \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d-->$")
                    .match(lines[5])
                    .hasMatch())
        << lines[5].toStdString();
    EXPECT_EQ(lines[6], "");

    // The same tree is written again. The compact form drops line ends and tabs from the header
    // too, as the two checks on the whole output show.
    xml.setCompact(true);
    const QString compact = xml.toString().toQString();
    EXPECT_FALSE(compact.contains('\n'));
    EXPECT_FALSE(compact.contains('\t'));
    EXPECT_TRUE(compact.endsWith("<a><b>x</b></a>")) << compact.toStdString();
    ASSERT_TRUE(xml.parse(CqvQString(compact)));
    EXPECT_EQ(xml.getRoot().getName().toQString(), "a");
    ASSERT_EQ(xml.getRoot().getChildren().size(), 1);
    EXPECT_EQ(xml.getRoot().getChildren()[0]->getTextValue().toQString(), "x");
}

TEST(Xml, ParsingTable)
{
    struct Case
    {
        // A QString and not a char pointer, because some inputs contain a zero character, which
        // would end a C string.
        QString text;
        // The result of parse alone. Input that breaks off, such as "<a><b>open", still counts as
        // true here.
        bool ok;
        QString tree; // name[=text](children...)
    };
    // Some rules to read from the rows: only the text before the first child is kept, so
    // x<b>y</b>z gives x; entities such as &amp; stay as they are, while %20 is decoded;
    // attributes remain part of the name; content after the root's end is left alone.
    const Case cases[] = {
        {"<a><b/></a>", true, "a()"},
        {"<a>x</b>", false, "a=x()"},
        {"<a><!-- c > d --><b>1</b></a>", true, "a(b=1())"},
        {"<!-- a > b --><?xml x?><!DOCTYPE a><a>t</a>", true, "a=t()"},
        {"<a>x<b>y</b>z</a>", true, "a=x(b=y())"},
        {"<a>&amp;</a>", true, "a=&amp;()"},
        {"<a>\t\r\n v \t\r\n</a>", true, "a=v()"},
        {"<a></a><b>after the document</b>", true, "a()"},
        {"</a>", false, "()"},
        {"<a><b>open", true, "a(b=open())"},
        {"<a><b", true, "a(b())"},
        {"", true, "()"},
        {"<a x=\"1\"></a x=\"1\">", true, "a x=\"1\"()"},
        {QString("<a>") + QChar(0) + "x</a>", true, "a=x()"},
        // Leading characters beyond Latin-1 start a text; they are not skipped.
        {QString::fromUtf8("<a>\xd0\x96\xd1\x83\xd0\xba</a>"), true,
            QString::fromUtf8("a=\xd0\x96\xd1\x83\xd0\xba()")},
        {QString::fromUtf8("<a>\xe4\xb8\xad%20x</a>"), true, QString::fromUtf8("a=\xe4\xb8\xad x()")},
        {"<a>%20</a>", true, "a=()"},
        // Control characters the writer leaves as they are do not end or start a decoded text:
        // written, they would be skipped when read back.
        {QString("<a>n") + QChar(1) + QChar(0) + "k</a>", true, "a=n()"},
        {"<a>%01n%09</a>", true, "a=n()"},
    };
    // Held in a std::function so that the lambda can call itself for the children. The "=" appears
    // only when hasText is true, which keeps "a()", no text, apart from "a=()", a text that is
    // empty after trimming.
    std::function<QString(const CqvXmlElement&)> describe = [&](const CqvXmlElement& e) {
        QString s = e.getName().toQString();
        if (e.hasText()) s += "=" + e.getTextValue().toQString();
        s += "(";
        for (const CqvXmlElement* c : e.getChildren()) s += describe(*c);
        return s + ")";
    };
    for (const Case& c : cases) {
        CqvXml xml;
        EXPECT_EQ(xml.parse(CqvQString(c.text)), c.ok) << c.text.toStdString();
        // Compared for failing input as well: what was read before the error stays in the tree, as
        // with "<a>x</b>", which leaves "a=x()".
        EXPECT_EQ(describe(xml.getRoot()), c.tree) << c.text.toStdString();
    }
}

TEST(Xml, NestingDepthIsLimited)
{
    // nested(2) gives "<e><e></e></e>", so the depth includes the root.
    auto nested = [](int depth) {
        QString s;
        for (int i = 0; i < depth; ++i) s += "<e>";
        for (int i = 0; i < depth; ++i) s += "</e>";
        return s;
    };
    CqvXml xml;
    // Both sides of the limit: exactly maxDepth levels pass, one more fails.
    EXPECT_TRUE(xml.parse(CqvQString(nested(CqvXml::maxDepth))));
    EXPECT_FALSE(xml.parse(CqvQString(nested(CqvXml::maxDepth + 1))));
    // A crafted file far deeper than any stack would take is refused, not followed.
    EXPECT_FALSE(xml.parse(CqvQString(nested(200000))));
}

TEST(Xml, ElementNamesThatWouldBreakTheDocumentAreNotWritten)
{
    CqvXml xml;
    xml.getRoot().setName("ParameterSet");
    // Separators, white space inside a name, and a leading ! or ?, which would turn the tag into a
    // declaration or an instruction.
    for (const char* bad : {"a<b", "a>b", "a/b", "a b", "a\tb", "!x", "?x"})
        xml.getRoot().addChildWithText(bad, "1");
    // The rule holds below the root as well: the child with a blank in its name is dropped while
    // its parent and the parent's text are written.
    xml.getRoot().addChildWithText("Good", "2")->addChildWithText("Not written", "3");
    const QString out = xml.toString().toQString();
    EXPECT_EQ(body(out), "<ParameterSet>\r\n\t<Good>\r\n\t\t2\r\n\t</Good>\r\n</ParameterSet>\r\n");
}

TEST(Xml, ElementValuesAndTree)
{
    CqvXmlElement e;
    e.setName("n");
    // A text that starts with "true", in capitals or small letters, counts as 1; the other text
    // that is no number, and the empty one, count as 0.
    const struct
    {
        const char* text;
        double number;
    } numbers[] = {{"2.5", 2.5}, {"TRUEISH", 1}, {"true", 1}, {"abc", 0}, {"", 0}};
    for (const auto& c : numbers) {
        e.setText(CqvQString(c.text));
        EXPECT_EQ(e.getNumber(), c.number) << c.text;
        // Holds for the empty string too: an empty text that was set differs from no text, unlike
        // the empty element in a parsed document.
        EXPECT_TRUE(e.hasText());
    }
    // The last text was empty: nothing of the one before it is left.
    EXPECT_TRUE(e.getTextValue().isEmpty());
    e.setTextBool(false);
    std::string text;
    EXPECT_TRUE(e.getText(text));
    EXPECT_EQ(text, "FALSE");
    e.clearText();
    EXPECT_EQ(e.getTextValue().toQString(), "");
    EXPECT_EQ(e.getNumber(), 0);

    CqvXmlElement root;
    root.setName("root");
    CqvXmlElement* a = root.addChildWithText("a", "1");
    a->addChild("deep")->addChildWithText("leaf", "x");
    root.addChild("b");

    // Copies the whole tree: the copy gets child objects of its own, whose parent is the copy and
    // not the original root.
    CqvXmlElement copy(root);
    EXPECT_EQ(copy.getChildren().size(), 2);
    EXPECT_NE(copy.getChildren()[0], a);
    EXPECT_EQ(copy.getChildren()[0]->getParentElement(), &copy);
    EXPECT_EQ(
        copy.childByName("a")->childByName("deep")->childByName("leaf")->getTextValue().toQString(), "x");

    // An element deleted on its own leaves its parent's list.
    delete root.childByName("b");
    EXPECT_EQ(root.getChildren().size(), 1);
    // Renaming takes an element out of its tree; the caller owns it then.
    a->setName("moved");
    EXPECT_TRUE(root.getChildren().isEmpty());
    EXPECT_EQ(a->getParentElement(), nullptr);
    EXPECT_TRUE(a->getChildren().isEmpty()); // setName clears
    // The element no longer belongs to root, so root's destructor will not free it.
    delete a;

    // clear takes the name, the text and the children together.
    copy.clear();
    EXPECT_TRUE(copy.getChildren().isEmpty());
    EXPECT_EQ(copy.getName().toQString(), "");
    EXPECT_FALSE(copy.hasText());
}

TEST(Xml, LoadFromFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("doc.xml");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<a>\r\n\t<b>\r\n\t\tx%20y\r\n\t</b>\r\n</a>\r\n");
        // The length is given because the data starts with a zero byte, at which a plain C string
        // would end: 1 + 3 + 7 + 4 = 15.
        f.write(QByteArray("\0<c>ignored</c>", 15));
    }
    CqvXml xml;
    EXPECT_TRUE(xml.loadFromFile(path));
    ASSERT_EQ(xml.getRoot().getChildren().size(), 1);
    EXPECT_EQ(xml.getRoot().getChildren()[0]->getTextValue().toQString(), "x y");
    // Text loaded from a file is kept without carriage returns, although the file has them and
    // toString writes them.
    EXPECT_FALSE(xml.getDocumentText().toQString().contains('\r'));

    // Missing and empty files leave the tree as it was.
    EXPECT_FALSE(xml.loadFromFile(dir.filePath("missing.xml")));
    // Opening for writing creates the file with no bytes; the temporary QFile closes it at the end
    // of the statement.
    QFile(dir.filePath("empty.xml")).open(QIODevice::WriteOnly);
    EXPECT_FALSE(xml.loadFromFile(dir.filePath("empty.xml")));
    EXPECT_EQ(xml.getRoot().getName().toQString(), "a");

    // A cancelled reader stops without reading on.
    CqvCancellingXml cancelled(0);
    EXPECT_FALSE(cancelled.loadFromFile(path));
    EXPECT_EQ(cancelled.getRoot().getName().toQString(), "");
    CqvCancellingXml stopsEarly(5);
    // Being stopped is no parse error: the result is true and the tree holds what was read so far.
    EXPECT_TRUE(stopsEarly.parse(CqvQString("<a><b>1</b><c>2</c></a>")));
    // Five characters read: "<a>", "<b>", "1", "</b>", "<c>"; the text "2" is not.
    ASSERT_EQ(stopsEarly.getRoot().getChildren().size(), 2);
    EXPECT_FALSE(stopsEarly.getRoot().childByName("c")->hasText());
}

// A settings file beyond the limit is refused before it is read: holding it several times over
// while parsing would end in an allocation failure, not in the promised false.
TEST(Xml, FileOverTheLimitIsRefusedBeforeReading)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/huge.xml";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file begins with a well-formed document, so the refusal can only come from its size.
        ASSERT_TRUE(file.write("<?xml version=\"1.0\"?><Root><Key>value</Key></Root>") > 0);
        // The cast comes before the shift because 2 << 30 does not fit an int. The size is
        // 2147483648 bytes, eight times the limit of 268435456.
        ASSERT_TRUE(file.resize(qint64(2) << 30)); // sparse
    }
    CqvLogCapture log;
    CqvXml xml;
    EXPECT_FALSE(xml.loadFromFile(path));
    EXPECT_TRUE(log.text().contains("is not read: 2147483648 bytes, more than 268435456"))
        << log.text().toStdString();
}

// Names from a document reach the log quoted, escaped and cut: they can neither forge a line
// nor fill the disk.
TEST(Xml, NamesFromTheDocumentAreQuotedInTheLog)
{
    // A line break followed by what looks like the start of a new log entry, then 100000 more
    // characters to test the cut.
    const QString name = "a\n01.01.2026 00:00:00.000  qvDebug: forged" + QString(100000, 'x');
    CqvLogCapture log;
    CqvXml xml;
    EXPECT_FALSE(xml.parse(CqvQString("<Root></" + name + ">")));
    const QStringList lines = log.lines();
    // A single line proves that the line break in the name was escaped.
    ASSERT_EQ(lines.size(), 1) << log.text().left(500).toStdString();
    EXPECT_TRUE(lines[0].startsWith("qvDebug: CqvXml::parse : Error: closing tag \"a\\n01.01.2026"));
    // The count covers characters of the name itself: of 100042, 256 are shown and 99786 are
    // reported as more.
    EXPECT_TRUE(
        lines[0].endsWith(QString("\" \u2026 (%1 more) does not match \"Root\"").arg(name.size() - 256)));
    EXPECT_LT(lines[0].size(), 400);
}

// Whether a read took the whole document, and what ended it early: a file cut short parses
// without an error up to its end, so the reader of a preset or definition asks isWhole.
TEST(Xml, AReadTellsWhetherItTookTheWholeDocument)
{
    const struct
    {
        const char* text;
        bool whole;
        // The expected lastError, empty exactly in the rows where the document is whole.
        const char* error;
    } cases[] = {
        {"<a><b>1</b></a>", true, ""},
        {"<a><b>1</b>", false, "it ends before its element \"a\" is closed"},
        {"<a><b>1</c></a>", false, "closing tag \"c\" does not match \"b\""},
        {"</a>", false, "closing tag \"a\" without an open element"},
        {"no element", false, "it holds no element"},
        {"<?xml version=\"1.0\"?>\n<a/>", true, ""},
        {"<a />", true, ""},
        {"<a><b/></a>", true, ""},
    };
    for (const auto& c : cases) {
        CqvXml xml;
        // The result is not looked at, since it does not tell a document cut short from a complete
        // one.
        xml.parse(CqvQString(c.text));
        EXPECT_EQ(xml.isWhole(), c.whole) << c.text;
        EXPECT_EQ(xml.lastError(), QString::fromUtf8(c.error)) << c.text;
        // In "<a />" the blank before the slash does not become part of the name.
        if (c.whole) EXPECT_EQ(xml.getRoot().getName().toQString(), QStringLiteral("a")) << c.text;
    }
    CqvXml deep;
    QString text = QStringLiteral("<a>");
    // With the root this makes 301 open levels. None is closed, yet the error names the depth,
    // because parsing stops at the limit before it reaches the end.
    for (int i = 0; i < 300; ++i) text += QStringLiteral("<b>");
    EXPECT_FALSE(deep.parse(CqvQString(text)));
    EXPECT_FALSE(deep.isWhole());
    EXPECT_EQ(deep.lastError(), QStringLiteral("elements nested deeper than 256 levels"));
    QTemporaryDir dir;
    // One object takes both failures, so the second message must replace the first.
    CqvXml empty;
    NqvTestEnv::writeFile(dir.filePath("empty.xml"), QByteArray());
    EXPECT_FALSE(empty.loadFromFile(dir.filePath("empty.xml")));
    EXPECT_EQ(empty.lastError(), QStringLiteral("it is empty"));
    EXPECT_FALSE(empty.loadFromFile(dir.filePath("missing.xml")));
    // Only the start is fixed; the reason after it comes from the system.
    EXPECT_TRUE(empty.lastError().startsWith(QStringLiteral("it cannot be opened: "))) << empty.lastError().toStdString();
}
