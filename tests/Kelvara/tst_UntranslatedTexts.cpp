// The colour server in German: its window with every page, the tray menu, the setup wizard and
// the viewer chooser show no text that the German file translates and the window leaves in
// English, whether German is installed before the window is built (as the program starts) or
// chosen in the preferences while the window is up.
#include "Dialog/qvGuiHelpers.h"
#include "Dialog/qvTabber.h"
#include "Kelvara/qvApplicationChoserDialog.h"
#include "Kelvara/qvHotFolderSetupWizard.h"
#include "qvKelvaraWindowFixture.h"
#include "qvUntranslatedTexts.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QSystemTrayIcon>

#include <gtest/gtest.h>

namespace {
constexpr int kGerman = 42;
constexpr int kEnglish = 31;

// Every page of the window, the tray's menu and the two dialogs a user opens from the window.
QStringList untranslatedTextsOf(
    SqvKelvaraWindow& w, CqvHotFolder* folder, const NqvUntranslatedTexts::CqvLookupRecorder& recorder, int& shown)
{
    NqvUntranslatedTexts::CqvShownTexts texts(NqvUntranslatedTexts::translatedSources("DE"), &recorder);
    w.window->show();
    QApplication::processEvents();
    auto* tabber = w.window->findChild<CqvTabber*>();
    for (int page = 0; tabber && page < 4; ++page) {
        tabber->slotSetCurrentIndex(page);
        if (tabber->currentIndex() != page) break;
        QApplication::processEvents();
        texts.walk(w.window);
    }
    if (QSystemTrayIcon* tray = w.interface->trayIcon(); tray && tray->contextMenu())
        texts.walk(tray->contextMenu());

    CqvApplicationChoserDialog chooser(QString(), w.window);
    chooser.show();
    QApplication::processEvents();
    texts.walk(&chooser);
    chooser.close();

    CqvHotFolderSetupWizard wizard(folder, w.window);
    wizard.show();
    QApplication::processEvents();
    texts.walk(&wizard);
    for (int id : wizard.pageIds()) texts.walk(wizard.page(id));
    wizard.close();
    w.window->hide();
    shown = texts.textCount();
    return texts.findings();
}

void expectNoneLeftInEnglish(const QStringList& found, int shown)
{
    // the walk reaches the windows' texts at all
    EXPECT_GT(shown, 300);
    EXPECT_TRUE(found.isEmpty()) << found.size() << " texts shown in English:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}
} // namespace

TEST(UntranslatedTexts, theColourServerBuiltInGerman)
{
    NqvUntranslatedTexts::CqvLookupRecorder recorder("DE", QStringLiteral("qt_de.qm"));
    QCoreApplication::installTranslator(&recorder);
    CqvHotFolderOptions::instance().setLanguage(kGerman);
    // as the program's start installs it, before the window is built
    translateQApp(CqvHotFolderOptions::instance().language());
    {
        SqvKelvaraWindow w;
        SqvHotFolderDirs dirs;
        CqvHotFolder* folder = w.add(dirs.general("Portraits"));
        w.interface->refreshHotFolderTable();
        w.select({folder});
        int shown = 0;
        const QStringList found = untranslatedTextsOf(w, folder, recorder, shown);
        expectNoneLeftInEnglish(found, shown);
        // the activity column holds its German words whole ("Überwachung")
        const int activity = w.table()->horizontalHeader()->sectionSize(1);
        for (const QString& state : CqvHotFolder::stateTexts())
            EXPECT_LT(w.table()->fontMetrics().horizontalAdvance(state), activity) << state.toStdString();
        EXPECT_TRUE(CqvHotFolder::stateTexts().contains(QString::fromUtf8("\xc3\x9c" "berwachung")));
    }
    QCoreApplication::removeTranslator(&recorder);
    CqvHotFolderOptions::instance().setLanguage(kEnglish);
    translateQApp(kEnglish);
}

TEST(UntranslatedTexts, theColourServerSwitchedToGermanInItsPreferences)
{
    NqvUntranslatedTexts::CqvLookupRecorder recorder("DE", QStringLiteral("qt_de.qm"));
    QCoreApplication::installTranslator(&recorder);
    CqvHotFolderOptions::instance().setLanguage(kEnglish);
    translateQApp(kEnglish);
    {
        SqvKelvaraWindow w;
        SqvHotFolderDirs dirs;
        CqvHotFolder* folder = w.add(dirs.general("Portraits"));
        w.interface->refreshHotFolderTable();
        w.select({folder});
        auto* language = w.find<QComboBox>("language_CBB");
        ASSERT_NE(language, nullptr);
        const int german = language->findData(kGerman);
        ASSERT_GE(german, 0);
        language->setCurrentIndex(german);
        emit language->activated(german);
        QApplication::processEvents();
        int shown = 0;
        const QStringList found = untranslatedTextsOf(w, folder, recorder, shown);
        expectNoneLeftInEnglish(found, shown);
    }
    QCoreApplication::removeTranslator(&recorder);
    CqvHotFolderOptions::instance().setLanguage(kEnglish);
    translateQApp(kEnglish);
}
