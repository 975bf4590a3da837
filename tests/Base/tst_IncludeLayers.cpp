// The include check: every #include "…" of the program sources must point down the layer table
// in Sourcen/layers.txt, or be listed there as an exception with its reason.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>

#include <map>
#include <set>
#include <utility>

namespace {
// Parses a table of layers from text, scans the sources line by line for quoted includes and
// compares the layer of the including file with that of the header. The table parser and the
// scanner take their input as arguments, so the same pair runs on the real tree and on small trees
// written to temporary folders. Data flows one way: text to table, then root folder and table to a
// list of violation messages, where an empty list means the rules hold. Two further tests keep the
// table itself honest, against the exceptions still in use and against the README. The scan is
// purely textual, so included headers need not exist.
const QString kSourceRoot = QStringLiteral(QV_TEST_DATA_DIR "/../..");
// The folders whose files are checked, relative to the source root; a file's layer is its first
// folder below Sourcen (Sourcen/Widgets/Web/x.cpp is in Widgets), or the program's top folder
// (Kelvara/Entry/x.cpp is in Kelvara).
const QStringList kCheckedTrees
    = {QStringLiteral("Sourcen"), QStringLiteral("Kelvara"), QStringLiteral("Orvalink")};

// The parsed table. Lines that cannot be read end up in errors while the rest is still filled in,
// so callers must check errors before relying on the other fields.
struct SqvLayerTable
{
    // Folder to the index of its layer line, counted from 0 for the lowest layer. Folders on one
    // line share an index and may therefore include each other.
    std::map<QString, int> rank;
    // The folders of each layer line in file order, kept beside the ranks because the README
    // comparison needs the grouping and the order within a line.
    QList<QStringList> lines;
    // Pairs of including file and header, both spelled as an include would name them, such as
    // Image/qvBitmapHead.h with Files/qvExif.h. An exception covers that one pair, not the
    // folders.
    std::set<std::pair<QString, QString>> allowed;
    // Headers that may be included by bare name, without a folder.
    QSet<QString> generated;
    QStringList errors;
};

SqvLayerTable parseLayerTable(const QString& text)
{
    SqvLayerTable table;
    int lineNumber = 0;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        ++lineNumber;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")));
        if (words[0] == QLatin1String("layer") && words.size() >= 2) {
            // The rank is taken before the line is appended, so it equals the line's own index:
            // the first layer line gives 0. A folder named on two lines keeps the later rank.
            for (const QString& folder : words.mid(1)) table.rank[folder] = table.lines.size();
            table.lines.append(words.mid(1));
        } else if (words[0] == QLatin1String("allow") && words.size() >= 4) {
            // Four words are the minimum, which forces at least one word of reason after the file
            // and the header. The reason itself is not stored.
            table.allowed.insert({words[1], words[2]});
        } else if (words[0] == QLatin1String("generated") && words.size() == 2) {
            table.generated.insert(words[1]);
        } else {
            table.errors << QStringLiteral("layers.txt:%1: cannot read \"%2\"").arg(lineNumber).arg(line);
        }
    }
    return table;
}

QString readText(const QString& path)
{
    // A file that cannot be opened reads as empty text, with no error of its own, so callers have
    // to notice a missing file by what the text lacks.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

// The layer a file or header belongs to: the longest run of its leading folders that has a line
// in the table (Preview/Area/x.h is in Preview/Area when the table lists it, else in Preview),
// or its first folder.
QString layerFolder(const QString& path, const SqvLayerTable& table)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    // Starts at all parts but the file name and shortens from the right, so the deepest listed
    // folder wins. With Filters/High listed, Filters/High/Deep/qvA.cpp tries Filters/High/Deep
    // first, then settles on Filters/High. A single folder is left to the fallback below.
    for (int count = parts.size() - 1; count > 1; --count) {
        const QString prefix = parts.mid(0, count).join(QLatin1Char('/'));
        if (table.rank.count(prefix)) return prefix;
    }
    return parts.first();
}

// Every include of a checked file that breaks the table: "file:line: rule".
QStringList checkIncludes(const QString& root, const SqvLayerTable& table)
{
    // Matches quoted includes only, so system and Qt headers in angle brackets are ignored. The
    // hash must be the first thing on the line apart from blanks, which also leaves out includes
    // behind a line comment.
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""));
    QStringList violations;
    for (const QString& tree : kCheckedTrees) {
        // A tree that does not exist under the root simply yields no files, which lets the test
        // cases create a single file instead of all the trees.
        QDirIterator it(root + QLatin1Char('/') + tree, {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
            QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(root + QLatin1Char('/') + tree).relativeFilePath(path);
            // Only the library's tree is split into layers by folder; a program's tree is one
            // layer, its sub-folders (Kelvara/Entry) included.
            const bool layeredTree = tree == QLatin1String("Sourcen");
            // A file directly in Sourcen has no folder to look up and gets the tree's name;
            // layerFolder would return its file name as the layer.
            const QString own = layeredTree && relative.contains(QLatin1Char('/')) ? layerFolder(relative, table) : tree;
            // The spelling used by the exceptions: Sourcen is dropped, as in includes, while the
            // other trees keep their name in front.
            const QString name
                = tree == QLatin1String("Sourcen") ? relative : tree + QLatin1Char('/') + relative;
            const auto ownRank = table.rank.find(own);
            const QStringList lines = readText(path).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                const QRegularExpressionMatch m = include.match(lines[i]);
                if (!m.hasMatch()) continue;
                const QString header = m.captured(1);
                const QString place = tree + QLatin1Char('/') + relative + QStringLiteral(":%1: ").arg(i + 1);
                // Decided before any rank lookup, since a bare name carries no folder to look up.
                if (!header.contains(QLatin1Char('/'))) {
                    if (!table.generated.contains(header))
                        violations << place
                                + QStringLiteral("\"%1\" must be included as \"Folder/%1\"").arg(header);
                    continue;
                }
                const QString folder = layerFolder(header, table);
                const auto headerRank = table.rank.find(folder);
                // Reported at the first include with a folder, then the file is left, so an
                // unlisted folder gives one message per file and not one per include.
                if (ownRank == table.rank.end()) {
                    violations << place + QStringLiteral("folder %1 has no line in the layer table").arg(own);
                    break;
                }
                if (headerRank == table.rank.end()) {
                    violations << place + QStringLiteral("\"%1\" is in no layer of the table").arg(header);
                    continue;
                }
                // A lower or equal rank is allowed. In the table of the test below, Image is 1 and
                // Files is 4, so Image including Files gets past this line to the exceptions,
                // while Files including Image stops here.
                if (headerRank->second <= ownRank->second) continue;
                if (table.allowed.count({name, header})) continue;
                violations << place
                        + QStringLiteral("%1 may not include \"%2\": %3 is above %4 in the layer table")
                              .arg(own, header, folder, own);
            }
        }
    }
    return violations;
}

// Returns void because a fatal gtest assertion needs that. Such a failure leaves only this
// function, not the calling test. The file is flushed and closed when it goes out of scope, before
// the scan reads it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

SqvLayerTable sourceTable()
{
    return parseLayerTable(readText(kSourceRoot + QStringLiteral("/Sourcen/layers.txt")));
}
} // namespace

TEST(IncludeLayers, SourceTreeIncludesPointDownTheTable)
{
    const SqvLayerTable table = sourceTable();
    ASSERT_TRUE(table.errors.isEmpty()) << table.errors.join(QLatin1Char('\n')).toStdString();
    // A missing layers.txt parses as an empty table without errors; this lower bound turns that
    // into a clear failure.
    ASSERT_GE(table.lines.size(), 10);
    const QStringList violations = checkIncludes(kSourceRoot, table);
    EXPECT_TRUE(violations.isEmpty()) << violations.join(QLatin1Char('\n')).toStdString();
}

TEST(IncludeLayers, EveryExceptionIsStillNeeded)
{
    // An exception whose include is gone would silently allow it again later.
    const SqvLayerTable table = sourceTable();
    for (const auto& [file, header] : table.allowed) {
        // The text is searched for the exact spelling with one blank after include, which is
        // stricter than the scanner's pattern.
        const QString text = readText(kSourceRoot + QStringLiteral("/Sourcen/") + file);
        EXPECT_TRUE(text.contains(QStringLiteral("#include \"%1\"").arg(header)))
            << file.toStdString() << " no longer includes " << header.toStdString();
    }
}

TEST(IncludeLayers, CheckNamesFileLineAndRule)
{
    // One file written alone into a fresh root, and the one message expected from it. Comparing
    // the whole list also proves that the other includes in the text are accepted.
    struct Case
    {
        const char* file;
        const char* text;
        const char* expected; // empty: no violation
    };
    const Case cases[] = {
        {"Sourcen/Base/qvA.cpp", "#include \"Base/qvB.h\"\n#include \"Options/qvFilterOptions.h\"\n",
            "Sourcen/Base/qvA.cpp:2: Base may not include \"Options/qvFilterOptions.h\": Options is above "
            "Base in "
            "the layer table"},
        {"Sourcen/Image/qvA.h", "#include \"Base/qvB.h\"\n#include \"Platform/qvP.h\"\n", ""},
        {"Sourcen/Platform/qvA.h", "#include \"Base/qvB.h\"\n", ""},
        {"Sourcen/Image/qvBitmapHead.h", "#include \"Files/qvExif.h\"\n", ""},
        {"Sourcen/Image/qvOther.h", "#include \"Files/qvExif.h\"\n",
            "Sourcen/Image/qvOther.h:1: Image may not include \"Files/qvExif.h\": Files is above Image in "
            "the "
            "layer table"},
        {"Sourcen/Dialog/Parts/qvA.cpp", "\n#include \"Dialog/qvB.h\"\n#include \"Shell/qvS.h\"\n",
            "Sourcen/Dialog/Parts/qvA.cpp:3: Dialog may not include \"Shell/qvS.h\": Shell is above Dialog "
            "in "
            "the layer table"},
        {"Sourcen/Colour/qvA.cpp", "#include \"qvA.h\"\n",
            "Sourcen/Colour/qvA.cpp:1: \"qvA.h\" must be included as \"Folder/qvA.h\""},
        {"Sourcen/Base/qvVersion.cpp", "#include \"qvBuildInfo.h\"\n", ""},
        {"Kelvara/qvTray.cpp", "#include \"Shell/qvS.h\"\n#include \"Orvalink/qvO.h\"\n", ""},
        {"Kelvara/Entry/qvMain.cpp", "#include \"Kelvara/qvTray.h\"\n#include \"Dialog/qvD.h\"\n", ""},
        {"Sourcen/Filters/Low/qvA.cpp", "#include \"Filters/qvB.h\"\n#include \"Filters/High/qvC.h\"\n",
            "Sourcen/Filters/Low/qvA.cpp:2: Filters/Low may not include \"Filters/High/qvC.h\": Filters/High is "
            "above Filters/Low in the layer table"},
        {"Sourcen/Filters/High/Deep/qvA.cpp", "#include \"Filters/Low/qvB.h\"\n#include \"Image/qvI.h\"\n", ""},
        {"Sourcen/Image/qvA.cpp", "#include \"Filters/Low/qvB.h\"\n",
            "Sourcen/Image/qvA.cpp:1: Image may not include \"Filters/Low/qvB.h\": Filters/Low is above Image in "
            "the layer table"},
        {"Sourcen/Render/qvA.cpp", "#include <QtCore/QString>\n#include \"Filters/qvF.h\"\n",
            "Sourcen/Render/qvA.cpp:2: Render may not include \"Filters/qvF.h\": Filters is above Render in "
            "the "
            "layer table"},
    };
    // Ranks run from 0 for Platform and Base to 10 for Shell, Kelvara and Orvalink. Filters,
    // Filters/Low and Filters/High are 6, 7 and 8, so the sub-folders may use their parent but not
    // the other way round.
    const SqvLayerTable table = parseLayerTable(QStringLiteral(
        "layer Platform Base\nlayer Image\nlayer Render\nlayer Colour\nlayer Files\nlayer Options\n"
        "layer Filters\nlayer Filters/Low\nlayer Filters/High\nlayer Dialog\nlayer Shell Kelvara Orvalink\n"
        "allow Image/qvBitmapHead.h Files/qvExif.h a value in the header\ngenerated qvBuildInfo.h\n"));
    ASSERT_TRUE(table.errors.isEmpty());
    for (const Case& c : cases) {
        QTemporaryDir root;
        writeFile(root.path() + QLatin1Char('/') + c.file, c.text);
        const QStringList violations = checkIncludes(root.path(), table);
        if (*c.expected)
            EXPECT_EQ(violations, QStringList {QString::fromUtf8(c.expected)}) << c.file;
        else
            EXPECT_TRUE(violations.isEmpty()) << c.file << ": " << violations.join(' ').toStdString();
    }
}

TEST(IncludeLayers, ReadmeListsTheLayersInTableOrder)
{
    // The README's layout section shows the layers as "1. `Platform`, `Base`: …", one line each.
    const QString readme = readText(kSourceRoot + QStringLiteral("/README.md"));
    // The multiline option lets the caret match at each line start. The whole README is searched,
    // so a numbered item elsewhere that begins with a name in backticks would be taken for a layer
    // too.
    static const QRegularExpression line(
        QStringLiteral("^\\d+\\. ((?:`[\\w/]+`(?:, )?)+)"), QRegularExpression::MultilineOption);
    QList<QStringList> listed;
    for (auto it = line.globalMatch(readme); it.hasNext();) {
        QString folders = it.next().captured(1);
        listed << folders.remove(QLatin1Char('`')).split(QStringLiteral(", "));
    }
    // Compares order and grouping at once: swapping two folders within a line is a mismatch, even
    // though it leaves the ranks unchanged.
    EXPECT_EQ(listed, sourceTable().lines);
}
