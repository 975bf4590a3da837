// The printer-profiling assistant in German: each of its four pages shows no text that the
// German file translates and the page leaves in English, nor one it asks for under a context the
// file lacks.
#include "Calibration/qvPC0Setup.h"
#include "Calibration/qvPC1Print.h"
#include "Calibration/qvPC2Scan.h"
#include "Calibration/qvPC3Process.h"
#include "Dialog/qvGuiHelpers.h"
#include "qvUntranslatedTexts.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <memory>

TEST(UntranslatedTexts, thePrinterProfilingPagesInGerman)
{
    NqvUntranslatedTexts::CqvLookupRecorder recorder("DE", QStringLiteral("qt_de.qm"));
    QCoreApplication::installTranslator(&recorder);
    translateQApp(42);
    {
        NqvUntranslatedTexts::CqvShownTexts texts(NqvUntranslatedTexts::translatedSources("DE"), &recorder);
        const std::unique_ptr<QWidget> pages[] = {std::make_unique<CqvPC0Setup>(), std::make_unique<CqvPC1Print>(),
            std::make_unique<CqvPC2Scan>(), std::make_unique<CqvPC3Process>()};
        for (const std::unique_ptr<QWidget>& page : pages) {
            page->show();
            QApplication::processEvents();
            texts.walk(page.get());
        }
        // the walk reaches the pages' texts at all
        EXPECT_GT(texts.textCount(), 15);
        const QStringList found = texts.findings();
        EXPECT_TRUE(found.isEmpty()) << found.size() << " texts shown in English:\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
    }
    QCoreApplication::removeTranslator(&recorder);
    translateQApp(31);
}
