// The calibration result dialog: its text, its link in the user's language and its closing.
#include "Calibration/qvDeltaEDialog.h"

#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Base/qvSingleton.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtCore/QSettings>
#include <QtCore/QUrl>
#include <QtGui/QColor>
#include <QtTest/QTest>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>

#include <gtest/gtest.h>

namespace {
// Sets the target type for a scope, so a failed ASSERT cannot carry it into the next test. The
// destructor sets 0 rather than the earlier value: once an inner guard ends, the outer one's type
// is no longer in force.
struct TargetType
{
    explicit TargetType(int type) { CqvFilterOptions::instance().setIT8CalibrationMode(type); }
    ~TargetType() { CqvFilterOptions::instance().setIT8CalibrationMode(0); }
};

// The group is removed first, so a negative number leaves no stored language at all, which differs
// from storing QLocale::C.
void setStoredLanguage(int language)
{
    CqvParameterSet set;
    if (language >= 0) set.setValue("PrefsLanguage", language);
    CqvPreferences& preferences = CqvSingleton<CqvPreferences>::instance();
    preferences.removeGroup("LanguageInformation");
    if (language >= 0) preferences.writeGroup("LanguageInformation", set, true);
}

// An empty address removes the key, so the dialog meets a site that was never configured rather
// than one that is stored empty.
void setWebSite(const QString& address)
{
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    if (address.isEmpty())
        settings.remove(QStringLiteral("Online/WebSite"));
    else
        settings.setValue(QStringLiteral("Online/WebSite"), address);
}

QString screensDir()
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    // mkpath() also creates missing parents and succeeds if the directory is already there, so
    // repeated runs need no check.
    QDir().mkpath(dir);
    return dir;
}
} // namespace

TEST(DeltaEDialog, FormAndTextTable)
{
    TargetType type(1);
    setWebSite(QString());
    CqvDeltaEDialog dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("DeltaEWidget"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("IT8 Calibration finished"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(dialog.okButton()->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.okButton()->toolTip(), QStringLiteral("Click to close dialog and save ICC profile."));
    EXPECT_TRUE(dialog.textBrowser()->openExternalLinks());

    struct Case
    {
        int type;
        double deltaE;
        int patches;
        const char* shown;
        const char* target;
    };
    // One decimal with a full stop; the advanced targets are named as such.
    const Case cases[] = {{1, 0.04, 288, "0.0", "Color Calibration Target"}, {1, 5.96, 264, "6.0", "Color Calibration Target"},
        {2, 1.24, 300, "1.2", "Advanced Color Calibration Target"}, {3, 2.0, 72, "2.0", "Advanced Color Calibration Target"}};
    // German writes a decimal comma, so text formatted by the default locale would show 6,0 and
    // fail the comparison.
    QLocale::setDefault(QLocale(QLocale::German));
    for (const Case& c : cases) {
        // The type has to be set before setDeltaE(): the one dialog serves all cases, and its text
        // must follow the type in force at that call, not the one at construction.
        TargetType t(c.type);
        dialog.setDeltaE(qMakePair(c.deltaE, c.patches));
        const QString text = dialog.textBrowser()->toPlainText();
        // The two strings go in together in a single arg() call, which fills %1 and %2 and leaves
        // %3 as the lowest marker for the number of patches.
        const QString expected = QStringLiteral("The profiling with your %1 succeeded with an average deltaE value of %2. %3 patches were used")
                                     .arg(QLatin1String(c.target), QLatin1String(c.shown))
                                     .arg(c.patches);
        EXPECT_TRUE(text.contains(expected)) << text.toStdString();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Calibration successfully completed!"))) << c.deltaE;
        EXPECT_TRUE(text.contains(QStringLiteral("Enjoy accurate colors!")));
        EXPECT_TRUE(text.endsWith(QStringLiteral("please find more information here!"))) << text.toStdString();
    }
    QLocale::setDefault(QLocale::c());
    // Only an address that is refused leaves "here!" without its link.
    setWebSite(QStringLiteral("http://www.example.org/"));
    EXPECT_FALSE(CqvDeltaEDialog::documentText(qMakePair(1.0, 10)).contains(QStringLiteral("<a href")));
    setWebSite(QString());
}

// The link is read from the laid-out document rather than from the HTML, so the format checked is
// the one the text browser holds. The first pass has no stored address and must still yield an
// HTTPS link with a host.
TEST(DeltaEDialog, HereIsAnUnderlinedBlueLinkEvenBeforeTheSiteIsConfigured)
{
    TargetType type(1);
    setStoredLanguage(QLocale::French);
    for (const QString& site : {QString(), QStringLiteral("https://www.example.org")}) {
        setWebSite(site);
        CqvDeltaEDialog dialog;
        dialog.setDeltaE(qMakePair(1.3, 288));
        // The anchor as the text browser shows it: "here!", underlined, blue, to the French page.
        QString anchorText, href;
        QTextCharFormat format;
        for (QTextBlock block = dialog.textBrowser()->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor()) {
                    // A link may be split into several fragments, so its text is gathered piece by
                    // piece; format and address are taken from the last one.
                    anchorText += it.fragment().text();
                    format = it.fragment().charFormat();
                    href = format.anchorHref();
                }
        EXPECT_EQ(anchorText, QStringLiteral("here!")) << site.toStdString();
        EXPECT_TRUE(format.fontUnderline()) << site.toStdString();
        EXPECT_EQ(format.foreground().color(), QColor(0, 0, 255)) << site.toStdString();
        const QUrl url(href);
        EXPECT_EQ(url.scheme(), QStringLiteral("https")) << href.toStdString();
        EXPECT_FALSE(url.host().isEmpty()) << href.toStdString();
        EXPECT_TRUE(href.endsWith(QStringLiteral("/show/it8-deltaE/fr.html"))) << href.toStdString();
        // The whole address can be compared only when the test has set the site; in the first pass
        // scheme, host and ending have to do.
        if (!site.isEmpty()) EXPECT_EQ(href, site + QStringLiteral("/show/it8-deltaE/fr.html"));
    }
    setWebSite(QString());
    setStoredLanguage(-1);
}

TEST(DeltaEDialog, LinkInTheUsersLanguage)
{
    TargetType type(1);
    struct Case
    {
        int language; // -1: no stored language
        const char* code;
    };
    // German, French and Spanish have their own page. Italian and the C locale stand for stored
    // languages without one, which lead to the English page just as no stored language does.
    const Case cases[] = {{-1, "en"}, {QLocale::English, "en"}, {QLocale::German, "de"}, {QLocale::French, "fr"},
        {QLocale::Spanish, "es"}, {QLocale::Italian, "en"}, {QLocale::C, "en"}};
    // The slash at the end must not be doubled in the link; the last check of this test gives the
    // site without it and expects the same form of address.
    setWebSite(QStringLiteral("https://www.example.org/"));
    for (const Case& c : cases) {
        setStoredLanguage(c.language);
        EXPECT_EQ(CqvDeltaEDialog::languageCode(), QLatin1String(c.code)) << c.language;
        const QString html = CqvDeltaEDialog::documentText(qMakePair(1.0, 10));
        EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"https://www.example.org/show/it8-deltaE/%1.html\">")
                                      .arg(QLatin1String(c.code))))
            << c.language;
    }
    // Only an HTTPS site is linked.
    for (const char* address : {"http://www.example.org/", "file:///etc/", "javascript:alert(1)", "https://"}) {
        setWebSite(QLatin1String(address));
        EXPECT_TRUE(CqvDeltaEDialog::pageAddress(QStringLiteral("en")).isEmpty()) << address;
    }
    setWebSite(QStringLiteral("https://www.example.org"));
    EXPECT_EQ(CqvDeltaEDialog::pageAddress(QStringLiteral("de")), QStringLiteral("https://www.example.org/show/it8-deltaE/de.html"));
    setStoredLanguage(-1);
}

// Each dialog lives in its own block, so the first is destroyed before the second opens. The OK
// button must end with Accepted, while for Escape only the closing is checked.
TEST(DeltaEDialog, EveryWayOfClosingEndsTheDialogAndItsScreen)
{
    TargetType type(2);
    setWebSite(QStringLiteral("https://www.example.org/"));
    setStoredLanguage(QLocale::German);
    {
        CqvDeltaEDialog dialog;
        dialog.setDeltaE(qMakePair(1.84, 288));
        dialog.show();
        // The window has to be on screen before it is grabbed and clicked, as show() returns
        // before the window system has exposed it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_TRUE(dialog.grab().save(screensDir() + QStringLiteral("/calibration_result_dialog.png")));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
        EXPECT_FALSE(dialog.isVisible());
    }
    {
        CqvDeltaEDialog dialog;
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible()) << "Escape closes it too; the calibration saves either way";
    }
    // Language and site are stored settings that outlast the dialogs, so both are removed again
    // for the tests that follow.
    setStoredLanguage(-1);
    setWebSite(QString());
}
