/*
 * Checks the about dialog from its labels and window flags to the ways it closes, its home page
 * link and its licence button, and also the licence texts laid beside the test program. The tests
 * build a dialog, find its children by object name and compare them with what the version, system
 * and options functions return. Options, the colour server flag, environment variables and the URL
 * handler belong to the whole process, so they have to be set before the dialog that depends on
 * them and put back for the tests that follow.
 */
#include "Window/qvAboutDialog.h"

#include "../Dialog/qvModalDriver.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Base/qvVersion.h"
#include "Options/qvFilterOptions.h"
#include "Window/qvAboutFacts.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// The name must belong to a label in the dialog, since the result of the lookup is used at once.
QString textOf(QWidget* dialog, const char* name)
{
    return childNamed<QLabel>(dialog, name)->text();
}

// Catches what the dialog hands the desktop for file URLs.
class CqvFileUrlCatcher : public QObject
{
    Q_OBJECT

public:
    // The handler is called through the slot's name as text, so open must remain a slot taking one
    // QUrl; a renamed slot would still compile.
    CqvFileUrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The registration holds for the whole process and must go before the object does. Afterwards
    // file URLs reach the platform again.
    ~CqvFileUrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// The start tag alone and the address with its end tag are kept apart, so that a test can tell a
// full link from one that lost only its start tag. The macro has to be a string literal, as it is
// joined to its neighbours at compile time.
const QString kHomePageAnchor = QStringLiteral("<a href=\"" QV_ABOUT_MAKER_HOMEPAGE "\">");
const QString kHomePageEnd = QStringLiteral(QV_ABOUT_MAKER_HOMEPAGE "</a>");
} // namespace

TEST(AboutDialog, theLabelsShowProductVersionBuildAndScanner)
{
    options().setScannerNames(QStringLiteral("Scripted"), QStringLiteral("Flatbed 9"));
    CqvAboutDialog dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("CqvAboutDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Velmora"));
    EXPECT_EQ(textOf(&dialog, "versionLabel"), getProductName() + QLatin1Char(' ') + getShortVersionString());
    EXPECT_EQ(textOf(&dialog, "versionRevisionLabel"), QStringLiteral("Version ") + getVersionString());
    EXPECT_EQ(textOf(&dialog, "dateTimeLabel"), QStringLiteral("Buildnumber: ") + getBuildNumber());
    EXPECT_EQ(textOf(&dialog, "scannerNameLabel"), options().getScannerDisplayName());
    EXPECT_FALSE(textOf(&dialog, "scannerNameLabel").isEmpty());
    // ReturnByValue picks the overload that gives a pixmap, which is null when the label has none.
    EXPECT_FALSE(childNamed<QLabel>(&dialog, "logo")->pixmap(Qt::ReturnByValue).isNull());
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    // the home page is a link while web requests are allowed
    ASSERT_FALSE(options().isHttpDisabled());
    EXPECT_TRUE(textOf(&dialog, "licenseLabel").contains(kHomePageAnchor));

    dialog.fitToContents();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // the notes are shown whole
    QLabel* notes = childNamed<QLabel>(&dialog, "licenseLabel");
    // The height that wrapped text needs depends on its width, so it is asked for at the width the
    // label really got. A smaller height would cut off the last lines.
    EXPECT_GE(notes->height(), notes->heightForWidth(notes->width()));
    // The folder is made first because saving an image does not create it.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(QV_SCREENS_DIR "/about_dialog.png")));

    // Clearing the names gives the case without a scanner and also leaves the shared options empty
    // for later tests.
    options().setScannerNames(QString(), QString());
    CqvAboutDialog noScanner;
    EXPECT_TRUE(textOf(&noScanner, "scannerNameLabel").isEmpty());
}

TEST(AboutDialog, escapeRejectsAndOkAccepts)
{
    {
        // exec blocks in its own event loop, so the driver has to exist before it and end the
        // dialog from inside.
        CqvModalDriver<CqvAboutDialog> driver([](CqvAboutDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
        CqvAboutDialog dialog;
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
    {
        CqvModalDriver<CqvAboutDialog> driver([](CqvAboutDialog* d) {
            QPushButton* ok = childNamed<QPushButton>(d, "okButton");
            EXPECT_EQ(ok->text(), QStringLiteral("   Ok   "));
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        CqvAboutDialog dialog;
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    }
    // the programs' way: fixed at the size of its contents
    CqvModalDriver<CqvAboutDialog> driver([](CqvAboutDialog* d) {
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        EXPECT_EQ(d->minimumSize(), d->maximumSize());
        EXPECT_LE(d->width(), 950);
        d->accept();
    });
    CqvAboutDialog::showAboutBox();
    // The checks in the callback count only if it ran, which this makes sure of.
    EXPECT_TRUE(driver.seen);
}

TEST(AboutDialog, theColourServerNamesItselfAndTheRestStays)
{
    CqvAboutDialog scanning;
    // The flag is raised only while the second dialog is made. The title is compared after the
    // flag is down again, so the dialog must take its name at construction.
    NqvSystem::setColourServerProgram(true);
    CqvAboutDialog colourServer;
    NqvSystem::setColourServerProgram(false);
    EXPECT_EQ(colourServer.windowTitle(), QStringLiteral("About Kelvara"));
    EXPECT_EQ(textOf(&colourServer, "versionLabel"), QStringLiteral("Kelvara ") + getShortVersionString());
    for (const char* name : {"versionRevisionLabel", "dateTimeLabel", "scannerNameLabel", "licenseLabel"})
        EXPECT_EQ(textOf(&colourServer, name), textOf(&scanning, name)) << name;
}

TEST(AboutDialog, withWebRequestsBarredTheHomePageIsPlainText)
{
    // The flag is read once, when the options are made: a fresh process sees it. The child gets
    // the notes as they read with web requests allowed.
    if (!qEnvironmentVariableIsSet("QV_FRESH_PROCESS")) {
        CqvAboutDialog dialog;
        // Base64 keeps the notes plain ASCII in the environment, whatever quotes or line breaks
        // they hold.
        qputenv("QV_ABOUT_ALLOWED_NOTES", textOf(&dialog, "licenseLabel").toUtf8().toBase64());
        qputenv("QMR_NO_HTTP", "1");
        // The child runs the same test but passes over this block. The parent returns afterwards,
        // since its own options still allow web requests.
        inFreshProcess();
        qunsetenv("QMR_NO_HTTP");
        qunsetenv("QV_ABOUT_ALLOWED_NOTES");
        return;
    }
    ASSERT_TRUE(options().isHttpDisabled());
    CqvAboutDialog dialog;
    const QString notes = textOf(&dialog, "licenseLabel");
    EXPECT_FALSE(notes.contains(QStringLiteral("<a ")));
    EXPECT_TRUE(notes.contains(kHomePageEnd));
    QString allowed = QString::fromUtf8(QByteArray::fromBase64(qgetenv("QV_ABOUT_ALLOWED_NOTES")));
    ASSERT_TRUE(allowed.contains(kHomePageAnchor));
    // only the start tag went
    EXPECT_EQ(allowed.remove(kHomePageAnchor), notes);
}

TEST(AboutDialog, theLicenceButtonOpensTheFolderOrLogsTheFailure)
{
    // The first five characters are dropped to leave the bare path that fromLocalFile takes below.
    // A result of five characters or fewer would leave nothing and stop at the assert.
    const QString folder = NqvSystem::getLicenseTextsFolder().mid(5);
    ASSERT_FALSE(folder.isEmpty());
    {
        // The catcher ends with this block, which the second half needs in order to meet the
        // platform without a handler.
        CqvFileUrlCatcher catcher;
        CqvLogCapture log;
        CqvAboutDialog dialog;
        dialog.show();
        QTest::mouseClick(childNamed<QPushButton>(&dialog, "licenseButton"), Qt::LeftButton);
        ASSERT_EQ(catcher.opened.size(), 1);
        EXPECT_EQ(catcher.opened.first(), QUrl::fromLocalFile(folder));
        EXPECT_FALSE(log.text().contains(QStringLiteral("Cannot open location")));
    }
    // Without a handler the offscreen platform refuses to open anything.
    CqvLogCapture log;
    CqvAboutDialog dialog;
    dialog.openLicenseFolder();
    EXPECT_TRUE(logTexts(log).contains(QStringLiteral("Cannot open location: ") + folder)) << log.text().toStdString();
}

TEST(AboutDialog, theBuildPutsTheLibrariesCopyrightTextsIntoTheLicenceFolder)
{
    // The path starts at the test program's own folder, so this looks at what the build put there
    // and not at an installed copy.
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/share/Quillmoor Labs/Velmora 8/3rdLicenses"));
    ASSERT_TRUE(folder.exists()) << folder.path().toStdString();
    const QStringList texts = folder.entryList({QStringLiteral("*.txt")}, QDir::Files);
    for (const char* package : {"libqt5core5a.txt", "zlib1g.txt", "libexpat1.txt"})
        EXPECT_TRUE(texts.contains(QLatin1String(package))) << package << " in " << texts.join(' ').toStdString();
    // Only the start of the name is compared, so any ending after the dash will do.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith("liblcms2-"); }));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith("libopenjp2-"); }));
    QFile qt(folder.filePath(QStringLiteral("libqt5core5a.txt")));
    ASSERT_TRUE(qt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(qt.readAll().contains("Copyright"));
}

#include "tst_AboutDialog.moc"
