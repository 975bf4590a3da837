/*
 * Checks how help and movie keys become files or web links, from reading the XML index up to the
 * URL handed to the desktop. installIndexes() puts one shared index beside the program together
 * with a few of the documents it names, setStoredLanguage() chooses the language, and
 * CqvUrlCatcher records what would otherwise open in a viewer. The index readers are tried alone
 * on a temporary file first, then the handlers run through actions, panel buttons and direct
 * calls. Preferences, URL handlers and the message box hook are shared by the whole process, so a
 * test sets the ones it depends on before it uses a handler.
 */
#include "Base/qvPreferences.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Control/qvHelpHandler.h"
#include "Control/qvMovieHandler.h"
#include "Control/qvPanelHelpers.h"
#include "Control/qvXmlHelpDataHandler.h"
#include "Control/qvXmlMovieDataHandler.h"
#include "Options/qvFilterOptions.h"

#include "qvCappedProcess.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTestPanel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QDesktopServices>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <gtest/gtest.h>

// Catches what the program hands to the user's viewer.
class CqvUrlCatcher : public QObject
{
    Q_OBJECT
public:
    // While this object lives, QDesktopServices::openUrl() calls its open() for these schemes and
    // starts no outside program. Qt finds the slot by the name given as text, so a renamed slot
    // has to be renamed here too.
    CqvUrlCatcher()
    {
        // javascript is in the list so that such a URL would be recorded and fail the test instead
        // of going unnoticed.
        for (const char* scheme : {"file", "http", "https", "javascript"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    // The schemes must match those of the constructor, or a handler would stay registered after
    // its test.
    ~CqvUrlCatcher() override
    {
        for (const char* scheme : {"file", "http", "https", "javascript"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    // Kept in the order of opening; a test that runs several cases clears it between them.
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

namespace {
// The same index serves the help and the movie reader: items of the other kind are not items.
const char kIndex[] = R"(<?xml version="1.0"?>
<Index>
  <GuideOutside>outside.pdf</GuideOutside>
  <de>
    <GuideGradation>gradation_missing.pdf<Link></Link></GuideGradation>
    <GuideUSM>usm.pdf</GuideUSM>
    <GuideWeb>web_missing.pdf<Link>https://example.org/de/web</Link></GuideWeb>
    <GuideEvil><Link>javascript:alert(1)</Link></GuideEvil>
    <NotAGuide>usm.pdf</NotAGuide>
    <GuideUSM>second.pdf</GuideUSM>
    <MovieUSM>usm.mp4<Link>http://example.org/movie/de</Link></MovieUSM>
    <MovieWeb><Link>http://example.org/movie/web</Link></MovieWeb>
  </de>
  <en>
    <GuideGradation>gradation.pdf<Revision>2021-03-04</Revision></GuideGradation>
    <GuideNotAGuide>nothing.pdf</GuideNotAGuide>
    <GuideDefault><Link>http://example.org/default</Link></GuideDefault>
    <MovieOnlyEnglish>english.mp4</MovieOnlyEnglish>
  </en>
</Index>
)";

// Returns void because the ASSERT macros need that. A failed one leaves this function, not the
// calling test, which goes on without the file.
void writeFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile does not create missing folders, so the language folders must exist before it
    // opens the file.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // The target appears under its own name only here; until commit() the bytes are in a temporary
    // file.
    ASSERT_TRUE(file.commit());
}

// Goes through the preferences singleton, so the value outlives the test that wrote it. In the
// cases below 42 leads to the "de" entries and 1 to the "en" entries.
void setStoredLanguage(int language)
{
    CqvParameterSet set;
    set.setValue("PrefsLanguage", language);
    CqvSingleton<CqvPreferences>::instance().writeGroup("LanguageInformation", set, true);
}

QString docs()
{
    return plainFilePath(NqvSystem::getDocumentationFolder());
}

QString movies()
{
    return plainFilePath(NqvSystem::getMoviesFolder());
}

// The indexes beside the program and the documents they name. Written whole and renamed into
// place, so that tests running at once all read the same complete files.
void installIndexes()
{
    const QString bin = QCoreApplication::applicationDirPath();
    writeFile(bin + QStringLiteral("/Docs.xml"), kIndex);
    writeFile(bin + QStringLiteral("/Movies.xml"), kIndex);
    // The fallback cases depend on which documents are absent: nothing here writes
    // de/gradation_missing.pdf or de/web_missing.pdf, although the index names both.
    writeFile(docs() + QStringLiteral("/de/usm.pdf"), "%PDF");
    writeFile(docs() + QStringLiteral("/en/gradation.pdf"), "%PDF");
    writeFile(movies() + QStringLiteral("/de/usm.mp4"), "mp4");
    writeFile(movies() + QStringLiteral("/en/english.mp4"), "mp4");
}
} // namespace

// GuideUSM stands twice under "de", and the first entry, usm.pdf, must win over second.pdf.
// GuideOutside lies outside a language element and is found neither without a language nor under
// "de".
TEST(HelpIndex, ReadsItemsOnlyInsideLanguagesAndKeepsTheFirst)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Docs.xml"));
    writeFile(file, kIndex);
    CqvXmlHelpDataHandler index;
    index.readIfEmpty(file, QStringLiteral("test"));
    ASSERT_TRUE(index.hasEntries());
    EXPECT_EQ(index.getPath(QStringLiteral("GuideUSM"), QStringLiteral("de")), docs() + QStringLiteral("/de/usm.pdf"));
    EXPECT_EQ(index.getLink(QStringLiteral("GuideWeb"), QStringLiteral("de")), QStringLiteral("https://example.org/de/web"));
    EXPECT_TRUE(index.getPath(QStringLiteral("GuideOutside"), QString()).isEmpty());
    EXPECT_TRUE(index.getPath(QStringLiteral("GuideOutside"), QStringLiteral("de")).isEmpty());
    EXPECT_TRUE(index.getPath(QStringLiteral("NotAGuide"), QStringLiteral("de")).isEmpty());
    EXPECT_TRUE(index.getPath(QStringLiteral("MovieUSM"), QStringLiteral("de")).isEmpty());

    // The same file read by the movie reader gives the mirror image: MovieUSM is an item and
    // GuideUSM is not.
    CqvXmlMovieDataHandler movieIndex;
    movieIndex.readIfEmpty(file, QStringLiteral("test"));
    EXPECT_EQ(movieIndex.getPath(QStringLiteral("MovieUSM"), QStringLiteral("de")), movies() + QStringLiteral("/de/usm.mp4"));
    EXPECT_TRUE(movieIndex.getPath(QStringLiteral("GuideUSM"), QStringLiteral("de")).isEmpty());
}

// Takes one index object through three states: file missing, file malformed, file good. The second
// argument of readIfEmpty() is the caller's name, which starts the logged message.
TEST(HelpIndex, MissingAndBrokenIndexesAreLoggedAndReadAgain)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Docs.xml"));
    CqvXmlHelpDataHandler index;
    CqvLogCapture log;
    index.readIfEmpty(file, QStringLiteral("CqvHelpHandler::showHelp"));
    EXPECT_TRUE(log.text().contains(QStringLiteral("CqvHelpHandler::showHelp: File %1 not found.").arg(file)));

    // The "en" part is complete, then GuideB is closed by the wrong tag. The parser therefore
    // fails after GuideA has been taken in. The index was still empty after the missing file, so
    // this call does read.
    writeFile(file, "<Index><en><GuideA>a.pdf</GuideA></en><de><GuideB>b.pdf</de>");
    index.readIfEmpty(file, QStringLiteral("CqvHelpHandler::showHelp"));
    EXPECT_TRUE(log.text().contains(QStringLiteral("Fatal error on line 1")));
    EXPECT_TRUE(log.text().contains(QStringLiteral("CqvHelpHandler::showHelp: Parsing of file %1 failed.").arg(file)));
    // What was read before the error stays, and a filled index is not read again.
    EXPECT_FALSE(index.getPath(QStringLiteral("GuideA"), QStringLiteral("en")).isEmpty());
    // The good file has GuideUSM under "de", but GuideA already fills the index, so the call
    // changes nothing and GuideUSM stays unknown.
    writeFile(file, kIndex);
    index.readIfEmpty(file, QStringLiteral("x"));
    EXPECT_TRUE(index.getPath(QStringLiteral("GuideUSM"), QStringLiteral("de")).isEmpty());
}

// The cases walk down the order of choice: the file of the language, its link, the English entry,
// and last the link of GuideDefault. GuideWeb, for example, names a file that is not there and so
// yields its https link.
TEST(HelpHandler, ResolvesWithFallbacksAndOpensOnlyWebSchemesAsWeb)
{
    installIndexes();
    CqvUrlCatcher catcher;
    struct Case { int language; const char* id; QUrl expected; };
    const Case cases[] = {
        {42, "GuideUSM", QUrl::fromLocalFile(docs() + QStringLiteral("/de/usm.pdf"))},
        // German file missing, no link: the English entry of the same id.
        {42, "GuideGradation", QUrl::fromLocalFile(docs() + QStringLiteral("/en/gradation.pdf"))},
        {42, "GuideWeb", QUrl(QStringLiteral("https://example.org/de/web"))},
        // Any other scheme is a local file name, never handed to a browser.
        {42, "GuideEvil", QUrl::fromLocalFile(QStringLiteral("javascript:alert(1)"))},
        {42, "GuideOutside", QUrl(QStringLiteral("http://example.org/default"))},
        {42, "GuideNowhere", QUrl(QStringLiteral("http://example.org/default"))},
        // The "C" language reads the English entries.
        {1, "GuideGradation", QUrl::fromLocalFile(docs() + QStringLiteral("/en/gradation.pdf"))},
    };
    for (const Case& c : cases) {
        // The language is stored before the handler is made, and a new handler serves each case,
        // so no case can lean on an index or language held by an earlier one.
        setStoredLanguage(c.language);
        catcher.opened.clear();
        CqvHelpHandler handler;
        QAction action;
        handler.registerHelpAction(&action, QLatin1String(c.id));
        action.trigger();
        // Exactly one URL per trigger: a fallback replaces the earlier choice and does not open in
        // addition to it.
        ASSERT_EQ(catcher.opened.size(), 1) << c.id;
        EXPECT_EQ(catcher.opened.first(), c.expected) << c.id << " " << catcher.opened.first().toString().toStdString();
        EXPECT_NE(catcher.opened.first().scheme(), QStringLiteral("javascript")) << c.id;
    }
}

// One control ID, qvUSM, must give both keys, GuideUSM and MovieUSM. The filter is declared before
// the panel that points to it and so is destroyed after it.
TEST(HelpHandler, PanelHelpAndMovieButtonsOpenTheirKeys)
{
    installIndexes();
    setStoredLanguage(42);
    CqvUrlCatcher catcher;
    CqvPanelBaseTestFilter filter("qvUSM", nullptr);
    CqvCountingPanel panel(&filter);
    std::unique_ptr<QWidget> widget(panel.getWidget(0));
    EXPECT_EQ(panel.getHelpHandler()->helpKey(), QStringLiteral("GuideUSM"));
    EXPECT_EQ(panel.getMovieHandler()->movieKey(), QStringLiteral("MovieUSM"));
    // Help is clicked before the movie, which fixes the order of the two URLs expected below.
    QTest::mouseClick(panel.help, Qt::LeftButton);
    QTest::mouseClick(panel.movie, Qt::LeftButton);
    // The movie file exists, so its link is not used.
    EXPECT_EQ(catcher.opened,
        (QList<QUrl> {QUrl::fromLocalFile(docs() + QStringLiteral("/de/usm.pdf")),
            QUrl::fromLocalFile(movies() + QStringLiteral("/de/usm.mp4"))}));
}

// An empty language argument means the stored one. The index has no elements for it beyond "de"
// and "en", so the English entry answers.
TEST(MovieHandler, ResolvesForEveryLanguageAndTheFixedOne)
{
    installIndexes();
    setStoredLanguage(96);
    CqvMovieHandler handler;
    EXPECT_EQ(handler.getMovieUrl(QStringLiteral("MovieOnlyEnglish"), QString(), 0),
        movies() + QStringLiteral("/en/english.mp4"));
    EXPECT_EQ(handler.getMovieUrl(QStringLiteral("MovieWeb"), QStringLiteral("de"), 0),
        QStringLiteral("http://example.org/movie/web"));
    // MovieWeb stands under "de" alone. Without the fixed language neither a file nor a link is
    // found, and the result is empty.
    EXPECT_TRUE(handler.getMovieUrl(QStringLiteral("MovieWeb"), QString(), 0).isEmpty());
}

TEST(MovieHandler, WebMovieWithHttpDisabledShowsTheBoxAndOpensNothing)
{
    qputenv("QMR_NO_HTTP", "1");  // read once by the options of the fresh child below
    // The child inherits the variable set above. The parent removes it again so that its later
    // tests run without it, and leaves the checks below to the child.
    if (!inCappedProcess()) {
        qunsetenv("QMR_NO_HTTP");
        return;
    }
    installIndexes();
    CqvUrlCatcher catcher;
    QStringList boxes;
    // The hook keeps a reference to the local list, so it is taken out at the end, before the list
    // goes away.
    NqvPanelBoxes::setMessageBox([&](QWidget*, const QString& title, const QString& text, const QString&,
                                     const QString& icon) { boxes << title << text << icon; });
    CqvMovieHandler handler;
    ASSERT_TRUE(CqvSingleton<CqvFilterOptions>::instance().isHttpDisabled());
    handler.slotPlayMovie(QStringLiteral("MovieWeb"), QStringLiteral("de"), 0);
    EXPECT_TRUE(catcher.opened.isEmpty());
    // One box adds title, text and icon, so three strings mean that exactly one box was shown.
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0], QStringLiteral("Not connected to server"));
    EXPECT_TRUE(boxes[1].startsWith(QStringLiteral("Cannot open movie.")));
    EXPECT_EQ(boxes[2], QStringLiteral(":/QV8_items/Logos/warning.png"));
    // A local movie file still opens.
    handler.slotPlayMovie(QStringLiteral("MovieUSM"), QStringLiteral("de"), 0);
    // The list was not cleared after the refused web movie, so a count of one belongs to the local
    // file.
    EXPECT_EQ(catcher.opened.size(), 1);
    NqvPanelBoxes::setMessageBox(nullptr);
}

#include "tst_HelpHandler.moc"
