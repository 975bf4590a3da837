// The window's printer: the print dialog as a request, rendering into a PDF file, the printer's
// renewal after a job and page setup as an undo step.
#include "Paginor/CustomLayout.h"
#include "Paginor/Document.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/MainWindow.h"
#include "Paginor/MainWindowForm.h"
#include "Paginor/Preview.h"
#include "Widgets/qvComboBox.h"
#include "qvPaginorFixtures.h"
#include "qvTestFreshProcess.h"
#include "qvTestPrintQueue.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QUndoStack>

#include <gtest/gtest.h>

#include <functional>

using namespace paginor;

namespace {

// The window on a custom layout of two TIFF-sourced cells, printing into PDF files.
struct PrintWindowFixture
{
    QTemporaryDir dir;
    MainWindow window;
    QSharedPointer<Document> document {new Document(QStringLiteral("Untitled"))};

    PrintWindowFixture()
    {
        auto* layout = new CustomLayout(document.data());
        document->setLayout(layout);
        const QColor colours[] = {QColor(200, 30, 30), QColor(30, 30, 200)};
        for (int i = 0; i < 2; ++i) {
            const QString path = dir.filePath(QStringLiteral("source%1.tif").arg(i));
            EXPECT_TRUE(writeTiffSource(path, 120, 160, colours[i]));
            document->addSource(QUrl::fromLocalFile(path));
            auto* cell = new LayoutCell();
            cell->setSource(QUrl::fromLocalFile(path), 120);
            cell->setGeometry(QRectF(60 + 250 * i, 80, 180, 240));
            layout->addCell(cell);
            EXPECT_TRUE(waitForLoad(*cell));
        }
        window.setResolution(300);
        window.setDocument(document);
        window.resize(1200, 800);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }

    QString render(const QString& name, const std::function<void(QPrinter&)>& setUp = {})
    {
        const QString path = dir.filePath(name);
        window.printer()->setOutputFileName(path);
        if (setUp) setUp(*window.printer());
        window.renderPrint();
        return path;
    }
};

// Answers the next modal dialog once it is up.
void answerDialog(const std::function<void(QDialog*)>& answer)
{
    QTimer::singleShot(50, [answer] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) answer(dialog);
    });
}

// Qt's PDF engine writes the media box in whole points.
const std::string kA4 = "Pages: 1;Page size: 595 x 842 pts (A4)";

} // namespace

TEST(MainWindowPrint, WithoutAQueueThePdfFileIsThePrinter)
{
    PrintWindowFixture f;
    const MainWindowForm& form = *f.window.form();
    ASSERT_GE(form.printerBox->count(), 1);
    EXPECT_EQ(form.printerBox->itemText(form.printerBox->count() - 1), MainWindow::pdfFileEntry());
    if (form.printerBox->count() == 1) {
        EXPECT_EQ(form.printerBox->currentIndex(), 0);
        EXPECT_EQ(f.window.printer()->outputFormat(), QPrinter::PdfFormat);
    }
    EXPECT_TRUE(form.printResolutionWidget->isHidden());
    // The document's page rectangle starts at the origin whatever the printer's margins.
    EXPECT_EQ(f.document->pageRect().topLeft(), QPointF(0, 0));
    EXPECT_EQ(f.document->resolution(), 300);
}

TEST(MainWindowPrint, AcceptedDialogRequestsOnceAndCancelledNothing)
{
    PrintWindowFixture f;
    QSignalSpy requested(&f.window, &MainWindow::printRequested);
    answerDialog([](QDialog* d) { d->reject(); });
    f.window.form()->printButton->click();
    EXPECT_EQ(requested.count(), 0);

    answerDialog([](QDialog* d) { d->accept(); });
    f.window.form()->printButton->click();
    EXPECT_EQ(requested.count(), 1);
    EXPECT_EQ(f.window.preview()->statusText(), QStringLiteral("Scanning images"));
}

TEST(MainWindowPrint, RendersBothCellsIntoOneA4PageAndRenewsThePrinter)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("pdfinfo"))) GTEST_SKIP() << "poppler-utils missing";
    PrintWindowFixture f;
    const QSharedPointer<QPrinter> before = f.window.printer();
    const QString pdf = f.render(QStringLiteral("job.pdf"));
    EXPECT_EQ(pagesAndSizeOf(pdf).toStdString(), kA4);
    EXPECT_EQ(imagesOf(pdf).size(), 2);
    // A PDF-file printer stays one after the renewal instead of falling to a queue.
    EXPECT_NE(f.window.printer(), before);
    EXPECT_EQ(f.window.printer()->outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(f.window.printer()->docName(), QStringLiteral("Paginor Print"));
}

TEST(MainWindowPrint, CopiesDoNotCarryOverToTheNextJob)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("pdfinfo"))) GTEST_SKIP() << "poppler-utils missing";
    PrintWindowFixture f;
    const QString three = f.render(QStringLiteral("three.pdf"), [](QPrinter& p) { p.setCopyCount(3); });
    EXPECT_TRUE(pagesAndSizeOf(three).startsWith(QStringLiteral("Pages: 3;")));
    EXPECT_EQ(f.window.printer()->copyCount(), 1);
    EXPECT_EQ(pagesAndSizeOf(f.render(QStringLiteral("next.pdf"))).toStdString(), kA4);
}

TEST(MainWindowPrint, PageSetupIsOneUndoStepThatFollowsTheRenewedPrinter)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("pdfinfo"))) GTEST_SKIP() << "poppler-utils missing";
    PrintWindowFixture f;
    QUndoStack* undo = f.document->undoStack();
    const int steps = undo->count();
    answerDialog([](QDialog* d) { d->reject(); });
    f.window.form()->pageSetupButton->click();
    EXPECT_EQ(undo->count(), steps);

    answerDialog([](QDialog* d) {
        auto* sizes = d->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        auto* landscape = d->findChild<QRadioButton*>(QStringLiteral("landscape"));
        if (sizes) sizes->setCurrentIndex(sizes->findText(QStringLiteral("Letter"), Qt::MatchStartsWith));
        if (landscape) landscape->click();
        d->accept();
    });
    f.window.form()->pageSetupButton->click();
    ASSERT_EQ(undo->count(), steps + 1);
    EXPECT_NEAR(f.document->paperRect().width(), 792, 0.5);
    EXPECT_EQ(pagesAndSizeOf(f.render(QStringLiteral("letter.pdf"))).toStdString(),
        "Pages: 1;Page size: 792 x 612 pts (letter)");

    // The job renewed the printer; undoing the step still changes the next job.
    undo->undo();
    EXPECT_NEAR(f.document->paperRect().width(), 595.276, 0.5);
    EXPECT_EQ(pagesAndSizeOf(f.render(QStringLiteral("a4.pdf"))).toStdString(), kA4);
}

TEST(MainWindowPrint, ASmallerPaperInPageSetupRefitsTheCellsOntoIt)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("pdftoppm"))) GTEST_SKIP() << "poppler-utils missing";
    PrintWindowFixture f;
    const auto layout = f.document->layout().toStrongRef();
    const QList<LayoutCell*> cells = static_cast<CustomLayout*>(layout.data())->cells();
    ASSERT_EQ(cells.size(), 2);
    // The two cells span 60 to 490 points: wider than an A5 page (420 points).
    answerDialog([](QDialog* d) {
        auto* sizes = d->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        ASSERT_NE(sizes, nullptr);
        sizes->setCurrentIndex(sizes->findText(QStringLiteral("A5"), Qt::MatchStartsWith));
        d->accept();
    });
    f.window.form()->pageSetupButton->click();
    const QRectF paper = f.document->paperRect();
    ASSERT_NEAR(paper.width(), 419.5, 1.0);
    QRectF printable = f.document->pageRect();
    printable.moveCenter(paper.center());
    for (LayoutCell* cell : cells)
        EXPECT_TRUE(printable.adjusted(-0.5, -0.5, 0.5, 0.5).contains(cell->geometry()))
            << "cell at " << cell->geometry().x() << "," << cell->geometry().y() << " "
            << cell->geometry().width() << " x " << cell->geometry().height();
    // Both cells keep their size to one another, shrunk together.
    EXPECT_NEAR(cells.at(0)->geometry().width(), cells.at(1)->geometry().width(), 0.5);
    EXPECT_LT(cells.at(1)->geometry().width(), 180.0);

    // The page as printed: A5, with both pictures whole on it (each as many red or blue points
    // as its cell covers, within the edge pixels).
    const QString pdf = f.render(QStringLiteral("a5.pdf"));
    EXPECT_EQ(pagesAndSizeOf(pdf).toStdString(), "Pages: 1;Page size: 420 x 595 pts (A5)");
    const QString png = f.dir.filePath(QStringLiteral("a5"));
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png}),
        0);
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    int red = 0;
    int blue = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            red += c.red() > 150 && c.blue() < 80;
            blue += c.blue() > 150 && c.red() < 80;
        }
    const double cellArea = cells.at(0)->geometry().width() * cells.at(0)->geometry().height();
    const double edge = 2.0 * (cells.at(0)->geometry().width() + cells.at(0)->geometry().height());
    EXPECT_NEAR(red, cellArea, edge) << "red points on the page";
    EXPECT_NEAR(blue, cellArea, edge) << "blue points on the page";
    page.save(QStringLiteral(QV_SCREENS_DIR "/paginor-a5-page.png"));
}

// With a print queue as the default (the test's own), "PDF file" chosen in the layout is what
// the print dialog starts with: its PDF entry and the file field open, where the user types the
// file; the job then writes that file. The layout's choice carries no file name of its own.
TEST(MainWindowPrint, ThePdfFileEntryIsWhatThePrintDialogStartsWithBesideAQueue)
{
    if (CqvTestPrintQueue::cupsdProgram().isEmpty())
        GTEST_SKIP() << "cupsd is not installed (Debian package cups-daemon): no print queue of the test's own";
    if (!NqvTestEnv::hasTool(QStringLiteral("pdfinfo"))) GTEST_SKIP() << "poppler-utils missing";
    if (!inFreshProcess()) return;
    CqvTestPrintQueue queue;
    QString error;
    ASSERT_TRUE(queue.start(&error)) << error.toStdString();
    PrintWindowFixture f;
    QComboBox* printers = f.window.form()->printerBox;
    ASSERT_NE(printers->currentText(), MainWindow::pdfFileEntry()) << "the default queue is shown first";
    printers->setCurrentIndex(printers->findText(MainWindow::pdfFileEntry()));
    ASSERT_EQ(f.window.printer()->outputFormat(), QPrinter::PdfFormat);
    const QString pdf = f.dir.filePath(QStringLiteral("chosen.pdf"));

    // Twice: the second job starts from the printer renewed after the first, still the file.
    for (int job = 1; job <= 2; ++job) {
        QString entry;
        bool fileFieldEnabled = false;
        answerDialog([&](QDialog* d) {
            if (auto* box = d->findChild<QComboBox*>(QStringLiteral("printers"))) entry = box->currentText();
            if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("filename"))) {
                fileFieldEnabled = edit->isEnabled();
                edit->setText(pdf);
            }
            d->accept();
        });
        QSignalSpy requested(&f.window, &MainWindow::printRequested);
        f.window.form()->printButton->click();
        EXPECT_TRUE(entry.contains(QLatin1String("PDF"))) << "job " << job << ": " << entry.toStdString();
        EXPECT_TRUE(fileFieldEnabled) << "job " << job;
        ASSERT_EQ(requested.count(), 1) << "job " << job;
        EXPECT_EQ(f.window.printer()->outputFormat(), QPrinter::PdfFormat) << "job " << job;
        EXPECT_EQ(f.window.printer()->outputFileName(), pdf) << "job " << job;
        QFile::remove(pdf);
        f.window.renderPrint();
        EXPECT_EQ(pagesAndSizeOf(pdf).toStdString(), kA4) << "job " << job;
    }
    EXPECT_FALSE(queue.log().contains(QLatin1String("[Job 1] "))) << "a job reached the queue";
}

// A real queue is checked outside CI (scripts/print-check.sh names a cups-pdf queue and the folder
// it writes into): the sample layout goes through CUPS and comes back as one A4 page.
TEST(MainWindowPrint, ANamedQueuePrintsTheLayoutAsOneA4Page)
{
    const QString queue = qEnvironmentVariable("QV_PRINT_QUEUE");
    const QString outFolder = qEnvironmentVariable("QV_PRINT_OUTPUT");
    if (queue.isEmpty() || outFolder.isEmpty()) GTEST_SKIP() << "no print queue named";
    if (!NqvTestEnv::hasTool(QStringLiteral("pdfinfo"))) GTEST_SKIP() << "poppler-utils missing";
    PrintWindowFixture f;
    QComboBox* printers = f.window.form()->printerBox;
    const int index = printers->findText(queue);
    ASSERT_GE(index, 0) << queue.toStdString();
    printers->setCurrentIndex(index);
    ASSERT_EQ(f.window.printer()->outputFormat(), QPrinter::NativeFormat);
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
    f.window.renderPrint();

    QString printed;
    for (int waited = 0; waited < 300 && printed.isEmpty(); ++waited) {
        QTest::qWait(100);
        for (const QFileInfo& file : QDir(outFolder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            if (file.lastModified() >= started && file.size() > 0) printed = file.absoluteFilePath();
    }
    ASSERT_FALSE(printed.isEmpty()) << "nothing arrived in " << outFolder.toStdString();
    EXPECT_TRUE(pagesAndSizeOf(printed).startsWith(QStringLiteral("Pages: 1;Page size: 595"))) << printed.toStdString();
}

// With the test's own queue as the default: the paper chosen in page setup is the paper of the
// job the queue gets, through the print dialog that starts on the queue.
TEST(MainWindowPrint, ThePaperOfPageSetupIsThePaperTheDefaultQueueGets)
{
    if (CqvTestPrintQueue::cupsdProgram().isEmpty())
        GTEST_SKIP() << "cupsd is not installed (Debian package cups-daemon): no print queue of the test's own";
    if (!NqvTestEnv::hasTool(QStringLiteral("pdfinfo"))) GTEST_SKIP() << "poppler-utils missing";
    if (!inFreshProcess()) return;
    CqvTestPrintQueue queue;
    QString error;
    ASSERT_TRUE(queue.start(&error)) << error.toStdString();
    PrintWindowFixture f;
    ASSERT_EQ(f.window.form()->printerBox->currentText(), queue.queue());
    ASSERT_EQ(f.window.printer()->outputFormat(), QPrinter::NativeFormat);
    answerDialog([](QDialog* d) {
        auto* sizes = d->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        if (sizes) sizes->setCurrentIndex(sizes->findText(QStringLiteral("A5"), Qt::MatchStartsWith));
        d->accept();
    });
    f.window.form()->pageSetupButton->click();
    EXPECT_EQ(f.window.printer()->pageLayout().pageSize().id(), QPageSize::A5);
    int during = -1;
    answerDialog([&](QDialog* d) { during = f.window.printer()->pageLayout().pageSize().id(); d->accept(); });
    f.window.form()->printButton->click();
    EXPECT_EQ(during, QPageSize::A5) << "while the print dialog is open";
    EXPECT_EQ(f.window.printer()->pageLayout().pageSize().id(), QPageSize::A5) << "after the print dialog";
    f.window.renderPrint();
    ASSERT_TRUE(queue.waitForJob(1, 60000)) << queue.log().toStdString();
    EXPECT_EQ(pagesAndSizeOf(queue.outputPath()).toStdString(), "Pages: 1;Page size: 420 x 595 pts (A5)");
}

// Between the test's own queue and the PDF file: each choice is a new A4 printer whose
// resolutions fill the list, and the window tells of it once.
TEST(MainWindowPrint, ChoosingAPrinterStartsOnA4WithItsOwnResolutionsAndTellsOnce)
{
    if (CqvTestPrintQueue::cupsdProgram().isEmpty())
        GTEST_SKIP() << "cupsd is not installed (Debian package cups-daemon): no print queue of the test's own";
    if (!inFreshProcess()) return;
    CqvTestPrintQueue queue;
    QString error;
    ASSERT_TRUE(queue.start(&error)) << error.toStdString();
    PrintWindowFixture f;
    QComboBox* printers = f.window.form()->printerBox;
    QComboBox* resolutions = f.window.form()->printResolutionBox;
    const int queueEntry = printers->findText(queue.queue());
    const int fileEntry = printers->findText(MainWindow::pdfFileEntry());
    ASSERT_GE(queueEntry, 0);
    ASSERT_EQ(printers->currentIndex(), queueEntry);
    QSignalSpy changed(&f.window, &MainWindow::printerChanged);

    struct Case { int entry; bool pdf; };
    const Case cases[] = {{fileEntry, true}, {queueEntry, false}};
    for (const Case& c : cases) {
        f.window.printer()->setPageSize(QPageSize(QPageSize::A5));
        const QSharedPointer<QPrinter> before = f.window.printer();
        changed.clear();
        printers->setCurrentIndex(c.entry);
        EXPECT_EQ(changed.count(), 1) << c.entry;
        EXPECT_NE(f.window.printer(), before) << c.entry;
        EXPECT_EQ(f.window.printer()->outputFormat() == QPrinter::PdfFormat, c.pdf) << c.entry;
        EXPECT_EQ(f.window.printer()->pageLayout().pageSize().id(), QPageSize::A4) << c.entry;
        QList<int> listed;
        for (int i = 0; i < resolutions->count(); ++i) listed << resolutions->itemData(i).toInt();
        const QPrinterInfo info(*f.window.printer());
        EXPECT_EQ(listed, info.isNull() ? QList<int>() : info.supportedResolutions()) << c.entry;
        if (!listed.isEmpty()) EXPECT_EQ(f.window.printer()->resolution(), listed.first()) << c.entry;
        // the document follows the new printer's page, at the origin
        EXPECT_EQ(f.document->pageRect(), QRectF(QPointF(0, 0), f.window.printer()->pageRect(QPrinter::Point).size()));
    }
    printers->setCurrentIndex(printers->count() + 3);
    EXPECT_EQ(printers->currentIndex(), -1);
    EXPECT_FALSE(f.window.printer().isNull()) << "an entry that names no printer changes nothing";
}
