// The print-layout window's printer: the printer and resolution lists, page setup as an undo
// step, the print dialog and the rendering of a job.
#include "Paginor/MainWindow.h"

#include "Paginor/Document.h"
#include "Paginor/GraphicsView.h"
#include "Paginor/MainWindowForm.h"
#include "Paginor/Preview.h"
#include "Paginor/PrinterSettingsCommand.h"
#include "Paginor/TransformWidget.h"
#include "Widgets/qvComboBox.h"

#include <QtPrintSupport/QPageSetupDialog>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtPrintSupport/QPrinterInfo>
#include <QtWidgets/QDialog>

namespace paginor {

namespace {

QSharedPointer<QPrinter> newPrinter(const QPrinterInfo* info)
{
    QSharedPointer<QPrinter> printer(
        info ? new QPrinter(*info, QPrinter::HighResolution) : new QPrinter(QPrinter::HighResolution));
    // Without a queue the printer writes a PDF file, so printing always has a target.
    if (!info) printer->setOutputFormat(QPrinter::PdfFormat);
    return printer;
}

QRectF atOrigin(QRectF rect)
{
    rect.moveTopLeft(QPointF(0, 0));
    return rect;
}

} // namespace

QString MainWindow::pdfFileEntry()
{
    return tr("PDF file");
}

QSharedPointer<QPrinter> MainWindow::printerForEntry(int index) const
{
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (index < 0 || index > printers.size()) return {};
    return newPrinter(index < printers.size() ? &printers.at(index) : nullptr);
}

void MainWindow::setUpPrinter()
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    mPrinter = newPrinter(defaultPrinter.isNull() ? nullptr : &defaultPrinter);
    mPrinter->setPageSize(QPageSize(QPageSize::A4));
    int shown = -1;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        if (!defaultPrinter.isNull() && info.printerName() == defaultPrinter.printerName())
            shown = mForm->printerBox->count();
        mForm->printerBox->addItem(info.printerName());
    }
    mForm->printerBox->addItem(pdfFileEntry());
    // The box shows the printer that the printer object stands for: the default queue, or the
    // PDF file when there is none.
    mForm->printerBox->setCurrentIndex(shown >= 0 ? shown : mForm->printerBox->count() - 1);
    connect(mForm->printerBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindow::changePrinter);
    updatePrinterResolutions();
    connect(mForm->printResolutionBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &MainWindow::changePrinterResolution);
    mForm->printResolutionWidget->hide();
}

void MainWindow::changePrinter(int index)
{
    QSharedPointer<QPrinter> printer = printerForEntry(index);
    if (!printer) return;
    printer->setPageSize(QPageSize(QPageSize::A4));
    mPrinter = printer;
    syncPrintSettings();
    updatePrinterResolutions();
    mPreview->update();
    emit printerChanged();
}

void MainWindow::updatePrinterResolutions()
{
    mForm->printResolutionBox->clear();
    // A PDF-file printer has no queue and so reports no resolutions.
    const QPrinterInfo info(*mPrinter);
    if (info.isNull()) return;
    for (int dpi : info.supportedResolutions()) mForm->printResolutionBox->addItem(QString::number(dpi), dpi);
}

void MainWindow::changePrinterResolution(int index)
{
    if (index < 0 || index >= mForm->printResolutionBox->count()) return;
    mPrinter->setResolution(mForm->printResolutionBox->itemData(index).toInt());
    syncPrintSettings();
    mPreview->update();
}

void MainWindow::syncPrintSettings()
{
    if (!mDocument) return;
    mDocument->setPageRect(atOrigin(mPrinter->pageRect(QPrinter::Point)));
    mDocument->setPaperRect(atOrigin(mPrinter->paperRect(QPrinter::Point)));
    mDocument->setResolution(mResolution);
    mTransformWidget->setPrintDpi(mResolution);
    mDocument->update();
    mPreview->update();
}

void MainWindow::printPageSetup()
{
    if (!mDocument) return;
    const PrinterSettingsCommand::Settings before = PrinterSettingsCommand::currentSettings(*mPrinter);
    QPageSetupDialog dialog(mPrinter.data());
    if (dialog.exec() != QDialog::Accepted) return;
    auto* command = new PrinterSettingsCommand([this] { return mPrinter; }, before);
    if (!command->holdsSettings()) {
        delete command;
        return;
    }
    // The cells are fitted onto the page just chosen: the document still holds the old one
    // until the command is pushed, and a smaller paper would cut the picture off.
    syncPrintSettings();
    fitAll(command);
    connect(command, &PrinterSettingsCommand::changed, this, &MainWindow::syncPrintSettings);
    connect(command, &PrinterSettingsCommand::changed, view(), &GraphicsView::removeTransformHelper);
    mDocument->push(command);
}

void MainWindow::print()
{
    // Qt's print dialog starts on the system's default queue and switches the printer over to
    // it; the PDF file chosen in the layout is put back, so the dialog opens on its file.
    const bool toFile = mPrinter->outputFormat() == QPrinter::PdfFormat;
    const QString file = mPrinter->outputFileName();
    // The layout's page is fitted to the paper of page setup; accepted for a queue, Qt's dialog
    // sets the paper the queue's description names as its default, and the job came out on it.
    const QPageLayout paper = mPrinter->pageLayout();
    QPrintDialog dialog(mPrinter.data());
    if (toFile && mPrinter->outputFormat() != QPrinter::PdfFormat) {
        mPrinter->setOutputFormat(QPrinter::PdfFormat);
        // An empty file name would switch the printer back to the queue: the file just chosen
        // in the layout has none until the user names it in the dialog.
        if (!file.isEmpty()) mPrinter->setOutputFileName(file);
    }
    if (dialog.exec() != QDialog::Accepted) return;
    if (!mPrinter->pageLayout().isEquivalentTo(paper)) mPrinter->setPageLayout(paper);
    emit printRequested();
    mPreview->showStatus(tr("Scanning images"), 0);
}

void MainWindow::renderPrint()
{
    if (!mDocument) return;
    // A PDF-file printer has no printer description; renewed from one it would fall to the
    // default queue.
    const QPrinterInfo info(*mPrinter);
    const bool pdfFile = mPrinter->outputFormat() == QPrinter::PdfFormat && info.isNull();
    const QPageLayout::Orientation orientation = mPrinter->pageLayout().orientation();
    const QPageSize paperSize = mPrinter->pageLayout().pageSize();
    mPrinter->setDocName(tr("Paginor Print"));
    mDocument->print(mPrinter);

    QSharedPointer<QPrinter> renewed = newPrinter(pdfFile ? nullptr : &info);
    renewed->setPageSize(paperSize);
    renewed->setPageOrientation(orientation);
    renewed->setDocName(tr("Paginor Print"));
    mPrinter = renewed;
}

} // namespace paginor
