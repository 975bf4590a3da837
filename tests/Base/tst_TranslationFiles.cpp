// The check of the translation files: every finished translation in translations/Language_XX.ts
// keeps what the program fills in or the widgets read out of its source text (placeholders,
// rich-text markup, accelerators, line breaks), and the languages counted as complete have no
// unfinished or empty message left.
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>
#include <QtCore/QXmlStreamReader>

#include <map>

namespace {
const QString kTranslationsDir = QStringLiteral(QV_TEST_DATA_DIR "/../../translations");

// The languages whose file is translated throughout; a language joins the list once its last
// message is done, and from then on a new untranslated text fails the build's tests.
const QStringList kCompleteLanguages = {QStringLiteral("DE"), QStringLiteral("ES"), QStringLiteral("FR"),
    QStringLiteral("IT"), QStringLiteral("JP"), QStringLiteral("KO"), QStringLiteral("PT"), QStringLiteral("RU"),
    QStringLiteral("SC"), QStringLiteral("TC")};

struct SqvTsMessage
{
    QString context;
    QString source;
    QStringList forms;  // the translation, or its plural forms
    bool numerus = false;
    bool unfinished = false;
};

// The messages of a .ts file; obsolete and vanished ones are not shown and are left out.
QList<SqvTsMessage> readTsFile(const QString& path, QString* language, QString* error)
{
    QList<SqvTsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    SqvTsMessage message;
    bool skip = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                *language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = SqvTsMessage();
                message.context = context;
                message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                message.unfinished = type == QLatin1String("unfinished");
                skip = type == QLatin1String("obsolete") || type == QLatin1String("vanished");
                if (!message.numerus) message.forms << xml.readElementText();
            } else if (name == QLatin1String("numerusform")) {
                message.forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (!skip) messages << message;
            skip = false;
        }
    }
    if (xml.hasError()) *error = xml.errorString();
    return messages;
}

// How many plural forms a translation into the language holds (Qt's rules for the program's
// languages): Japanese, Korean and Chinese have one, Russian three, the others two.
int pluralForms(const QString& language)
{
    const QString code = language.section(QLatin1Char('_'), 0, 0);
    if (code == QLatin1String("ja") || code == QLatin1String("ko") || code == QLatin1String("zh")) return 1;
    return code == QLatin1String("ru") ? 3 : 2;
}

// %1 … %99, %L1 and %n: what QString::arg and tr's plural argument replace.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%(?:L?\\d+|n)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) found << it.next().captured();
    found.sort();
    return found;
}

// The rich-text tags and character entities; a text like "<none>" or "<ALT>" is plain text.
QStringList markup(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "</?(?:html|head|body|p|b|i|u|br|a|table|tr|td|th|span|div|font|ul|ol|li|h[1-6]|img|style|meta|center"
        "|sup|sub|hr|pre|nobr|strong|em|qt|tt|big|small)\\b[^>]*>|&(?:[A-Za-z]+|#\\d+|#x[0-9A-Fa-f]+);"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured().simplified();
    found.sort();
    return found;
}

// The accelerator marks: a single "&" (a doubled one is a literal ampersand, an entity is markup).
int accelerators(QString text)
{
    static const QRegularExpression entity(QStringLiteral("&(?:[A-Za-z]+|#\\d+|#x[0-9A-Fa-f]+);"));
    text.remove(entity);
    text.remove(QStringLiteral("&&"));
    return text.count(QLatin1Char('&'));
}

// What is wrong with one finished translation form, empty if nothing.
QStringList formFaults(const QString& source, const QString& form, bool numerus)
{
    QStringList faults;
    QStringList wanted = placeholders(source);
    QStringList given = placeholders(form);
    // a plural form may spell the number out ("one second") instead of writing %n
    if (numerus && !given.contains(QStringLiteral("%n"))) wanted.removeAll(QStringLiteral("%n"));
    if (wanted != given) faults << QStringLiteral("placeholders %1 instead of %2").arg(given.join(' '), wanted.join(' '));
    if (markup(source) != markup(form)) faults << QStringLiteral("markup differs");
    if (accelerators(source) != accelerators(form))
        faults << QStringLiteral("%1 accelerators instead of %2").arg(accelerators(form)).arg(accelerators(source));
    if (source.count(QLatin1Char('\n')) != form.count(QLatin1Char('\n'))) faults << QStringLiteral("line breaks differ");
    return faults;
}

struct SqvFileReport
{
    QStringList faults;
    int finished = 0;
    int unfinished = 0;
};

SqvFileReport checkTsFile(const QString& path, bool complete)
{
    SqvFileReport report;
    QString language;
    QString error;
    const QList<SqvTsMessage> messages = readTsFile(path, &language, &error);
    const int forms = pluralForms(language);
    if (!error.isEmpty()) report.faults << QStringLiteral("cannot be read: %1").arg(error);
    for (const SqvTsMessage& message : messages) {
        const QString where = message.context + QStringLiteral(" \"") + message.source.left(60) + QStringLiteral("\": ");
        bool empty = message.forms.isEmpty() || (message.numerus && message.forms.size() < forms);
        for (const QString& form : message.forms) empty = empty || (form.isEmpty() && !message.source.isEmpty());
        if (message.unfinished || empty) {
            ++report.unfinished;
            if (complete) report.faults << where + (message.unfinished ? QStringLiteral("unfinished") : QStringLiteral("empty"));
            continue;
        }
        ++report.finished;
        for (const QString& form : message.forms)
            for (const QString& fault : formFaults(message.source, form, message.numerus)) report.faults << where + fault;
    }
    if (messages.isEmpty() && error.isEmpty()) report.faults << QStringLiteral("holds no message");
    return report;
}

QString writeTs(const QTemporaryDir& dir, const QString& messages, const char* language = "de_DE")
{
    const QString path = dir.filePath(QStringLiteral("Language_XX.ts"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    QTextStream(&file) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                          "<TS version=\"2.1\" language=\"" << language << "\"><context><name>Ctx</name>"
                       << messages << "</context></TS>\n";
    return path;
}

QString message(const QString& source, const QString& translation)
{
    return QStringLiteral("<message><source>%1</source><translation>%2</translation></message>").arg(source, translation);
}
}  // namespace

// The checker on small files: each fault a translator can make is found, a faithful
// translation passes.
TEST(TranslationFiles, TheCheckFindsEachKindOfFault)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct
    {
        const char* what;
        QString messages;
        bool complete;
        const char* fault;  // empty: no fault
    } const cases[] = {
        {"faithful", message("Open %1 &amp;file", "%1 &amp;Datei öffnen"), true, ""},
        {"placeholder dropped", message("Row %1 of %2", "Zeile %1"), false, "placeholders"},
        {"placeholder renumbered", message("Row %1", "Zeile %2"), false, "placeholders"},
        {"long-form placeholder", message("%L1 files", "%1 Dateien"), false, "placeholders"},
        {"tag dropped", message("&lt;b&gt;Bold&lt;/b&gt; text", "Fetter Text"), false, "markup"},
        {"entity dropped", message("&amp;copy; 2020", "(c) 2020"), false, "markup"},
        {"accelerator dropped", message("&amp;Save", "Speichern"), false, "accelerators"},
        {"literal ampersand is no accelerator", message("B&amp;&amp;W", "S&amp;&amp;W"), false, ""},
        {"line break dropped", message("one\ntwo", "eins zwei"), false, "line breaks"},
        {"plain angle text is no markup", message("&lt;none&gt;", "&lt;keine&gt;"), true, ""},
        {"unfinished in a complete language",
         "<message><source>Open</source><translation type=\"unfinished\"></translation></message>", true, "unfinished"},
        {"unfinished elsewhere is allowed",
         "<message><source>Open</source><translation type=\"unfinished\"></translation></message>", false, ""},
        {"empty in a complete language", message("Open", ""), true, "empty"},
        {"plural form missing",
         "<message numerus=\"yes\"><source>%n file(s)</source><translation><numerusform>%n Datei</numerusform>"
         "</translation></message>",
         true, "empty"},
        {"plural forms faithful",
         "<message numerus=\"yes\"><source>%n file(s)</source><translation><numerusform>%n Datei</numerusform>"
         "<numerusform>%n Dateien</numerusform></translation></message>",
         true, ""},
        {"obsolete message is not checked",
         "<message><source>Old %1</source><translation type=\"vanished\">Alt</translation></message>"
             + message("New", "Neu"),
         true, ""},
    };
    for (const auto& c : cases) {
        const SqvFileReport report = checkTsFile(writeTs(dir, c.messages), c.complete);
        if (!*c.fault) {
            EXPECT_TRUE(report.faults.isEmpty()) << c.what << ": " << report.faults.join('\n').toStdString();
        } else {
            ASSERT_EQ(report.faults.size(), 1) << c.what << ": " << report.faults.join('\n').toStdString();
            EXPECT_TRUE(report.faults.first().contains(QLatin1String(c.fault))) << c.what << ": "
                                                                               << report.faults.first().toStdString();
        }
    }
}

// A plural message holds as many forms as its language has: one in Japanese is complete, two in
// Russian leave its third form missing.
TEST(TranslationFiles, ThePluralFormsFollowTheLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString one = QStringLiteral("<numerusform>%n</numerusform>");
    const struct
    {
        const char* language;
        int forms;
        bool faulty;
    } cases[] = {{"ja_JP", 1, false}, {"ko_KR", 1, false}, {"zh_TW", 1, false}, {"ru_RU", 2, true},
                 {"ru_RU", 3, false}, {"fr_FR", 1, true}};
    for (const auto& c : cases) {
        const QString messages = QStringLiteral("<message numerus=\"yes\"><source>%n file(s)</source><translation>")
                                 + one.repeated(c.forms) + QStringLiteral("</translation></message>");
        const SqvFileReport report = checkTsFile(writeTs(dir, messages, c.language), true);
        EXPECT_EQ(report.faults.size(), c.faulty ? 1 : 0) << c.language << " with " << c.forms << " forms: "
                                                          << report.faults.join('\n').toStdString();
    }
}

// Every language file of the program: finished translations keep their source's placeholders,
// markup, accelerators and line breaks; the complete languages have nothing left to translate.
TEST(TranslationFiles, EveryLanguageKeepsItsSourcesAndTheCompleteOnesAreDone)
{
    const QStringList files = QDir(kTranslationsDir).entryList({QStringLiteral("Language_*.ts")}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 11) << kTranslationsDir.toStdString();
    for (const QString& language : kCompleteLanguages)
        EXPECT_TRUE(files.contains(QStringLiteral("Language_%1.ts").arg(language))) << language.toStdString();
    for (const QString& name : files) {
        const QString language = name.mid(9, name.size() - 12);
        const bool complete = kCompleteLanguages.contains(language);
        const SqvFileReport report = checkTsFile(QDir(kTranslationsDir).filePath(name), complete);
        EXPECT_TRUE(report.faults.isEmpty()) << name.toStdString() << ", " << report.faults.size() << " faults:\n"
                                             << report.faults.mid(0, 40).join('\n').toStdString();
        if (complete) EXPECT_GT(report.finished, 3000) << name.toStdString();
    }
}

// The glossary of a complete language: two columns, English and the language's term, under a
// header line, and no English term given twice.
TEST(TranslationFiles, TheCompleteLanguagesHaveAGlossary)
{
    for (const QString& language : kCompleteLanguages) {
        QFile file(kTranslationsDir + QStringLiteral("/glossary/%1.tsv").arg(language));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << language.toStdString();
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_GT(lines.size(), 20) << language.toStdString();
        EXPECT_TRUE(lines.first().startsWith(QLatin1String("English\t"))) << lines.first().toStdString();
        std::map<QString, int> seen;
        for (int i = 1; i < lines.size(); ++i) {
            const QStringList columns = lines.at(i).split(QLatin1Char('\t'));
            EXPECT_EQ(columns.size(), 2) << language.toStdString() << " line " << i + 1 << ": " << lines.at(i).toStdString();
            if (columns.size() == 2) {
                EXPECT_FALSE(columns.at(1).trimmed().isEmpty()) << lines.at(i).toStdString();
                EXPECT_EQ(++seen[columns.at(0)], 1) << "twice: " << columns.at(0).toStdString();
            }
        }
    }
}
