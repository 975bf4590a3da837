// The printer-profiling assistant and the profile editor's chart and edit pages in German: each
// page shows no text that the German file translates and the page leaves in English, nor one it
// asks for under a context the file lacks. So does the frame-finding analysis form, whose tool
// tips and measurement labels come from tables of texts looked up under the form's class.
#include "Calibration/qvICCProfEditWizChart.h"
#include "Calibration/qvICCProfEditWizEdit.h"
#include "Calibration/qvPC0Setup.h"
#include "Calibration/qvPC1Print.h"
#include "Calibration/qvPC2Scan.h"
#include "Calibration/qvPC3Process.h"
#include "Dialog/qvGuiHelpers.h"
#include "Scan/qvFFAnalyseForm.h"
#include "qvUntranslatedTexts.h"

#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <memory>

TEST(UntranslatedTexts, theProfilingAndProfileEditorPagesInGerman)
{
    NqvUntranslatedTexts::CqvLookupRecorder recorder("DE", QStringLiteral("qt_de.qm"));
    QCoreApplication::installTranslator(&recorder);
    translateQApp(42);
    {
        NqvUntranslatedTexts::CqvShownTexts texts(NqvUntranslatedTexts::translatedSources("DE"), &recorder);
        const std::unique_ptr<QWidget> pages[]
            = {std::make_unique<CqvPC0Setup>(), std::make_unique<CqvPC1Print>(),
                std::make_unique<CqvPC2Scan>(), std::make_unique<CqvPC3Process>(),
                std::make_unique<CqvICCProfEditWizChart>(), std::make_unique<CqvICCProfEditWizEdit>()};
        for (const std::unique_ptr<QWidget>& page : pages) {
            page->show();
            QApplication::processEvents();
            texts.walk(page.get());
        }
        // the walk reaches the pages' texts at all
        EXPECT_GT(texts.textCount(), 25);
        const QStringList found = texts.findings();
        EXPECT_TRUE(found.isEmpty()) << found.size() << " texts shown in English:\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
    }
    QCoreApplication::removeTranslator(&recorder);
    translateQApp(31);
}

TEST(UntranslatedTexts, theFrameFindingAnalysisFormInGerman)
{
    NqvUntranslatedTexts::CqvLookupRecorder recorder("DE", QStringLiteral("qt_de.qm"));
    QCoreApplication::installTranslator(&recorder);
    translateQApp(42);
    {
        QWidget window;
        CqvFFAnalyseForm form;
        form.setupUi(&window);
        window.show();
        QApplication::processEvents();
        NqvUntranslatedTexts::CqvShownTexts texts(NqvUntranslatedTexts::translatedSources("DE"), &recorder);
        texts.walk(&window);
        EXPECT_GT(texts.textCount(), 50);
        const QStringList found = texts.findings();
        EXPECT_TRUE(found.isEmpty()) << found.size() << " texts shown in English:\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
        // the two-paragraph tool tips are put together from texts looked up one by one, which the
        // walk never sees whole: none of them may be asked for where the file lacks it
        const QStringList lines = recorder.missedLines();
        EXPECT_TRUE(lines.isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(form.run_BTN->toolTip().contains(QStringLiteral("given settings")));
    }
    QCoreApplication::removeTranslator(&recorder);
    translateQApp(31);
}
