/*
 * Drives the print page's own button to write a profiling target into a PDF file, then has an
 * external tool turn that file into a picture Qt can load.
 */
#include "qvPrintedTarget.h"

#include "Calibration/qvPC1Print.h"

#include "qvCalibrationTestData.h"
#include "qvTestEnv.h"

#include <QtCore/QFileInfo>
#include <QtGui/QPageSize>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace NqvPrintedTarget {
bool printToPdf(CqvPC1Print& page, const QString& pdf, QWidget* modalWizard)
{
    page.printer()->setPageSize(QPageSize(QPageSize::A4));
    page.printer()->setOutputFormat(QPrinter::PdfFormat);
    page.printer()->setOutputFileName(pdf);
    // The answer is queued before the click because the dialog runs inside it; what remains right
    // afterwards tells whether it came.
    NqvCalibrationTestData::CqvDialogAnswers answers({[](QWidget* dialog) {
        if (auto* d = qobject_cast<QDialog*>(dialog)) d->accept();
    }});
    answers.ignore(modalWizard);
    QTest::mouseClick(page.printButton(), Qt::LeftButton);
    EXPECT_EQ(answers.remaining(), 0) << "the print dialog did not come";
    return answers.remaining() == 0 && QFileInfo::exists(pdf);
}

QImage renderAt300Dpi(const QString& pdf)
{
    QString stem = pdf;
    // pdftoppm appends the extension itself: page.pdf is passed as page and comes back as
    // page.png.
    if (stem.endsWith(QLatin1String(".pdf"))) stem.chop(4);
    const int status = NqvTestEnv::runTool(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
    EXPECT_EQ(status, 0);
    return status == 0 ? QImage(stem + QStringLiteral(".png")) : QImage();
}
} // namespace NqvPrintedTarget
