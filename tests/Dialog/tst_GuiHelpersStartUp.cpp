/*
 * Checks helpers for display scaling, language and translators, image orientation, popup menus and
 * message boxes during an automatic scan. Several tests change state that outlives them: the
 * installed translators, the compiled-in translation resource, an environment variable and the
 * launcher kind. They set a neutral value again at their end, so the order of the tests does not
 * matter to them. The translation tests read the result through two small lookups, one for Qt's
 * own catalogue and one for the program's, because the two are loaded separately and can fail
 * separately.
 */
#include "Dialog/qvGuiHelpers.h"
#include "Options/qvFilterOptions.h"
#include "Platform/qvPlatformDisplay.h"
#include "Widgets/qvComboBox.h"
#include "qvTestLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace {
// Asks the translators installed at the moment of the call, so it gives German only while German
// is active; without a match translate() returns the English source text.
QString germanHelpTip()
{
    return QCoreApplication::translate("CqvHelpButton", "Open PDF help document");
}
// The context belongs to Qt's own translations, so this shows whether Qt's catalogue was loaded,
// apart from the program's.
QString qtCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}
} // namespace

TEST(GuiHelpersStartUp, displayCheckIsTheRuleOverTheMachinesFacts)
{
    // Computed from this machine's own facts, so the test holds on whatever screen it runs.
    const SqvDisplayDecision expected = NqvPlatform::decideHighDpiScaling(NqvPlatform::readDisplayFacts());
    EXPECT_EQ(needsHighDpiScalingDisabled(), expected.disableHighDpiScaling);
    EXPECT_DOUBLE_EQ(getDisplayScaleFactor(), expected.scaleFactor);
    // Cached: the answer stays whatever the environment says later.
    qputenv("QT_FONT_DPI", "300");
    EXPECT_EQ(needsHighDpiScalingDisabled(), expected.disableHighDpiScaling);
    qunsetenv("QT_FONT_DPI");
}

TEST(GuiHelpersStartUp, languageCodes)
{
    struct Case
    {
        QLocale locale;
        const char* code;
    };
    // The codes are not always the ISO ones: Chinese in China is "cn" rather than "zh", and
    // Japanese is "jp" rather than "ja". The C locale counts as English.
    const Case cases[] = {{QLocale::c(), "en"}, {QLocale(QStringLiteral("de_DE")), "de"},
        {QLocale(QLocale::Chinese, QLocale::China), "cn"}, {QLocale(QLocale::Japanese, QLocale::Japan), "jp"},
        {QLocale(QLocale::Language(208), QLocale::Taiwan), "tw"}, {QLocale(QLocale::French, QLocale::France), "fr"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "en"}};
    for (const Case& c : cases) EXPECT_EQ(getLanguageCode(c.locale), QLatin1String(c.code)) << c.code;
}

TEST(GuiHelpersStartUp, translateInstallsQtsAndTheProgramsTranslations)
{
    CqvLogCapture log;
    const QLocale german = translateQApp(42);
    EXPECT_EQ(german.language(), QLocale::German);
    EXPECT_EQ(german.country(), QLocale::Germany);
    EXPECT_EQ(qtCancel(), QLatin1String("Abbrechen"));
    // The literal is split after \xb6 because a hex escape takes in all hex digits that follow,
    // and the next letters, "ff", are such digits.
    EXPECT_EQ(germanHelpTip(), QString::fromUtf8("PDF-Hilfedokument \xc3\xb6" "ffnen"));
    EXPECT_FALSE(log.text().contains(QLatin1String("could not be loaded")));

    // Another language replaces both; unlisted numbers are English in the United States.
    const QLocale english = translateQApp(31);
    EXPECT_EQ(english.country(), QLocale::UnitedStates);
    EXPECT_EQ(qtCancel(), QLatin1String("Cancel"));
    EXPECT_EQ(germanHelpTip(), QLatin1String("Open PDF help document"));
    EXPECT_FALSE(log.text().contains(QLatin1String("QV language file could not be loaded")));

    // 208 is the program's number for Traditional Chinese; the locale keeps it, so that the
    // language code comes back as "tw".
    EXPECT_EQ(int(translateQApp(208).language()), 208);
    EXPECT_EQ(getLanguageCode(translateQApp(208)), QLatin1String("tw"));
    // Each of these numbers must come back unchanged as the locale's language, which shows that it
    // did not fall back to English.
    for (int language : {25, 37, 58, 59, 66, 91, 96, 111}) {
        const QLocale locale = translateQApp(language);
        EXPECT_EQ(int(locale.language()), language);
    }
    EXPECT_FALSE(log.text().contains(QLatin1String("could not be loaded"))) << qPrintable(log.text());
    // Back to English, so that later tests in this process see the source texts.
    translateQApp(31);
}

TEST(GuiHelpersStartUp, aMissingProgramFileIsLoggedAndLeavesTheSourceTexts)
{
    // Installs the German texts first. The call below then has something to remove, and the source
    // text expected after it proves that a failed load does not leave the old translator in place.
    translateQApp(42);
    CqvLogCapture log;
    // Without the compiled-in translations the program file of every language is missing.
    Q_CLEANUP_RESOURCE(qvtranslations);
    const QLocale german = translateQApp(42);
    // Registered again right after the one call that needs it gone, before any check can fail.
    Q_INIT_RESOURCE(qvtranslations);
    EXPECT_EQ(german.language(), QLocale::German);
    EXPECT_TRUE(log.lines().contains(QStringLiteral("qvDebug: translateQApp(): Error: QV language file could not be loaded!")))
        << qPrintable(log.text());
    EXPECT_EQ(germanHelpTip(), QLatin1String("Open PDF help document"));
    // Qt's catalogue is independent of the program's file and still loads.
    EXPECT_EQ(qtCancel(), QLatin1String("Abbrechen"));
    translateQApp(31);
}

TEST(GuiHelpersStartUp, orientationTransformRows)
{
    // left + right = W = 40, top + bottom = H = 20; the point (3, 7).
    struct Case
    {
        bool swap, mirrorX, mirrorY;
        double x, y;
    };
    // Without the swap, mirrorX gives 40 - 3 = 37 and mirrorY gives 20 - 7 = 13. The swap alone is
    // a quarter turn, (x, y) to (H - y, x), so (3, 7) goes to (13, 3). The mirrors then act on the
    // turned picture: mirrorX makes x 20 - 13 = 7, and mirrorY makes y 40 - 3 = 37.
    const Case cases[] = {{false, false, false, 3, 7}, {false, true, false, 37, 7}, {false, false, true, 3, 13},
        {false, true, true, 37, 13}, {true, false, false, 13, 3}, {true, true, false, 7, 3},
        {true, false, true, 13, 37}, {true, true, true, 7, 37}};
    for (const Case& c : cases) {
        const QPointF mapped = orientationTransform(c.swap, c.mirrorX, c.mirrorY, 10, 30, 5, 15).map(QPointF(3, 7));
        EXPECT_DOUBLE_EQ(mapped.x(), c.x) << c.swap << c.mirrorX << c.mirrorY;
        EXPECT_DOUBLE_EQ(mapped.y(), c.y) << c.swap << c.mirrorX << c.mirrorY;
    }
    EXPECT_TRUE(orientationTransform(false, false, false, 1, 2, 3, 4).isIdentity());
}

TEST(GuiHelpersStartUp, smallHelpers)
{
    EXPECT_EQ(fusionStyleName(), QLatin1String("fusion"));
    // The values are 0xAARRGGBB, so the last entry is the first one's grey with zero alpha, fully
    // transparent. The order matters, as the vectors are compared entry by entry.
    const std::vector<QRgb> window = {0xff616161, 0xff000000, 0xff323232, 0xff616161, 0xff969696, 0x00616161};
    EXPECT_EQ(backgroundColorList(false), window);
    std::vector<QRgb> fullScreen = window;
    // Full screen differs from the window only in the first entry, which turns black.
    fullScreen[0] = 0xff000000;
    EXPECT_EQ(backgroundColorList(true), fullScreen);

    QComboBox box;
    // An odd width that must survive the call below: a box without entries is left as it is.
    box.setFixedWidth(17);
    adjustComboBoxWidth(&box, 30);
    EXPECT_EQ(box.width(), 17);
    box.addItems({QStringLiteral("a"), QStringLiteral("a much longer entry"), QStringLiteral("mid")});
    adjustComboBoxWidth(&box, 30);
    EXPECT_EQ(box.minimumWidth(), 30 + box.fontMetrics().horizontalAdvance(QStringLiteral("a much longer entry")));
    EXPECT_EQ(box.maximumWidth(), box.minimumWidth());
    // A null box must simply be accepted; there is nothing to check but that the call returns.
    adjustComboBoxWidth(nullptr, 30);

    QWidget widget;
    QAction* action = addCheckableAction(&widget, QStringLiteral("Black"), 3);
    ASSERT_NE(action, nullptr);
    // The widget is the parent and therefore deletes the action.
    EXPECT_EQ(action->parent(), &widget);
    EXPECT_TRUE(widget.actions().contains(action));
    EXPECT_TRUE(action->isCheckable());
    EXPECT_EQ(action->data().toInt(), 3);
    EXPECT_EQ(action->text(), QLatin1String("Black"));
    EXPECT_EQ(addCheckableAction(nullptr, QStringLiteral("x"), 1), nullptr);
}

TEST(GuiHelpersStartUp, menusOpenAtThePointAndStayOnTheDesktop)
{
    QWidget widget;
    widget.setGeometry(0, 0, 200, 100);
    widget.show();
    QMenu menu;
    for (int i = 0; i < 5; ++i) menu.addAction(QStringLiteral("Entry %1").arg(i));
    QPoint shownAt(-1, -1);
    auto openAndRecord = [&](const QPoint& point) {
        // execMenuInScreen() blocks while the menu is open, so the zero timer is set up first and
        // fires inside the menu's event loop. The position is read before close(), which ends the
        // call.
        QTimer::singleShot(0, &menu, [&] {
            shownAt = menu.pos();
            menu.close();
        });
        execMenuInScreen(&widget, &menu, point);
        return shownAt;
    };
    const QPoint top = widget.mapToGlobal(QPoint(10, 10));
    EXPECT_EQ(openAndRecord(QPoint(10, 10)), top);

    widget.setLayoutDirection(Qt::RightToLeft);
    // With a right-to-left layout the menu extends to the left of the point, so its left edge is
    // one menu width before it.
    EXPECT_EQ(openAndRecord(QPoint(150, 10)).x(), widget.mapToGlobal(QPoint(150, 10)).x() - menu.sizeHint().width());
    widget.setLayoutDirection(Qt::LeftToRight);

    // Near the bottom of the desktop the menu opens above the point.
    const int desktopHeight = widget.screen()->virtualGeometry().height();
    // The helper takes widget coordinates, so the global point 5 pixels above the bottom is mapped
    // back first.
    const QPoint low = widget.mapFromGlobal(QPoint(10, desktopHeight - 5));
    // The menu's lower edge sits on the point instead of its upper one.
    EXPECT_EQ(openAndRecord(low).y(), desktopHeight - 5 - menu.sizeHint().height());
}

TEST(GuiHelpersStartUp, anAutoScanRunShowsOnlyForcedMessageBoxes)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    options.setLauncherKind(EqvLauncherAutoScan);
    int boxes = 0;
    // Closes every box that comes up, so that a wrong answer cannot hang the test.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++boxes;
            box->close();
        }
    });
    closer.start(10);
    // The two calls differ only in the last argument, which forces the box. This one must return
    // without opening anything.
    showMessageBox(nullptr, QStringLiteral("Title"), QStringLiteral("Text"), QString(), QString(), false, false);
    EXPECT_EQ(boxes, 0);
    showMessageBox(nullptr, QStringLiteral("Title"), QStringLiteral("Text"), QString(), QString(), false, true);
    EXPECT_EQ(boxes, 1);
    // The options object is shared by the whole process, so a launcher kind left at automatic scan
    // would suppress boxes in later tests.
    options.setLauncherKind(EqvLauncherNone);
}
