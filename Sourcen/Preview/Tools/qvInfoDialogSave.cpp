/*
 * Saves the settings report as PDF, text, HTML or XML, and the curve view as a picture. slotSave
 * asks for a name and picks the writer by the chosen file filter; the writers report failure
 * through a bool and an error text, which slotSave shows. All formats but PDF are built in memory
 * and handed to writeAtomically, while the PDF is printed to a temporary file and renamed. The
 * report's text comes from the form's text edit and the picture from its curve view, so writing
 * HTML or PDF touches the visible dialog for a while.
 */
#include "Preview/Tools/qvInfoDialog.h"

#include "Base/qvSaveFile.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlParameterSet.h"
#include "Control/qvControl.h"
#include "Dialog/qvGuiHelpers.h"
#include "Preview/Tools/qvInfoDialogForm.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>
#include <QtCore/QTextStream>
#include <QtCore/QUrl>
#include <QtGui/QPixmap>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QFileDialog>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
// The filter texts double as keys: slotSave and slotSaveImage compare the dialog's selected filter
// with these same constants to choose the format.
const QString kPdfFilter = QStringLiteral("PDF Files (*.pdf)");
const QString kTextFilter = QStringLiteral("Text Files (*.txt)");
const QString kHtmlFilter = QStringLiteral("Html Files (*.html)");
const QString kXmlFilter = QStringLiteral("XML Files (*.xml)");
const QString kJpgFilter = QStringLiteral("JPG (*.jpg)");
const QString kPngFilter = QStringLiteral("PNG (*.png)");
// Marks the place in the text edit's HTML where htmlWithPicture puts the curve picture; it has to
// match the report's title markup character for character.
const QString kGradationTitleEnd = QStringLiteral("Gradation</span></p>");

// The report's own cell widths, widened for a page of their own.
QString widenForFile(QString html)
{
    html.replace(QStringLiteral(R"(<td width="120">)"), QStringLiteral(R"(<td width="170">)"));
    // The replacements from here on are spelled with blanks around the equals sign, so no later
    // replace can match a cell that was already widened.
    html.replace(QStringLiteral(R"(<td width="45">)"), QStringLiteral(R"(<td width = "60">)"));
    html.replace(QStringLiteral(R"(<td width="25">)"), QStringLiteral(R"(<td width = "40">)"));
    html.replace(QStringLiteral(R"(<td width="23">)"), QStringLiteral(R"(<td width = "40">)"));
    return html;
}

// Written to a temporary file beside the target and renamed over it: a failure leaves what was there.
bool writeAtomically(const QString& fileName, const QByteArray& data, QString& error)
{
    // The caller tells the user with a message of its own.
    const SqvSaveStatus saved = NqvSaveFile::save(fileName, data, NqvSaveFile::EqvReport_callerOnly);
    // The error text is written on failure alone; after a success the caller's string keeps what
    // it held.
    if (!saved) error = saved.reason;
    return saved.ok;
}

// Encodes in memory, so that pictures can go through writeAtomically like the other files. If
// encoding fails the array may be empty, which writePdf takes as an error.
QByteArray imageBytes(const QPixmap& pixmap, const char* format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, format);
    return bytes;
}

QString privateTempFolder()
{
    const QString folder = plainFilePath(NqvSystem::getTempFolder());
    // Without a configured folder the system's temporary folder is used.
    return folder.isEmpty() ? QDir::tempPath() : folder;
}
} // namespace

QPixmap CqvInfoDialog::renderCurves() const
{
    CqvGradCurveUI* curves = mForm->gradCurves;
    QPixmap pixmap(curves->size());
    curves->render(&pixmap, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return pixmap;
}

// Works on a copy of the report's HTML and leaves the text edit alone. A report without the
// gradation title comes back without the picture.
QString CqvInfoDialog::htmlWithPicture(const QString& imageElement) const
{
    QString html = mForm->textEdit->toHtml();
    const int at = html.indexOf(kGradationTitleEnd);
    if (at >= 0) html.insert(at + kGradationTitleEnd.size(), imageElement);
    return html;
}

void CqvInfoDialog::slotSave()
{
    QString selected;
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save... "), QString(),
        QStringList {kPdfFilter, kTextFilter, kHtmlFilter, kXmlFilter}.join(QStringLiteral(";;")), &selected);
    if (fileName.isEmpty()) return;
    QString error;
    bool written = true;
    // The format follows the chosen filter, not the suffix typed: a name ending in .txt under the
    // PDF filter is still written as a PDF.
    if (selected == kPdfFilter)
        written = writePdf(fileName, error);
    else if (selected == kTextFilter)
        written = writeText(fileName, error);
    else if (selected == kHtmlFilter)
        written = writeHtml(fileName, error);
    else if (selected == kXmlFilter)
        written = writeXml(fileName, error);
    if (!written) showMessageBox(this, QString(), tr("Unable to open file"), error, QLatin1String(kWarningIconPath));
}

bool CqvInfoDialog::writeText(const QString& fileName, QString& error)
{
    return writeAtomically(fileName, widenForFile(mForm->textEdit->toHtml()).toUtf8(), error);
}

bool CqvInfoDialog::writeHtml(const QString& fileName, QString& error)
{
    // Five characters are the length of ".html": "report.html" gives "report.png" beside it. qMin
    // keeps the cut within a shorter name.
    const QString pictureName = fileName.chopped(qMin(5, fileName.size())) + QStringLiteral(".png");
    // Unlike writePdf, this leaves the curves on show afterwards, so the button is toggled to
    // match.
    if (mForm->gradCurves->isHidden()) {
        mForm->gradCurves->show();
        mForm->saveImage_PBN->show();
        mForm->show_PBN->toggle();
    }
    // The picture goes first: if it fails, no page is written that refers to it.
    if (!writeAtomically(pictureName, imageBytes(renderCurves()), error)) return false;
    // An absolute file URL, escaped because it lands inside an HTML attribute, where a "&" in the
    // path has to read "&amp;".
    const QString source = QUrl::fromLocalFile(QFileInfo(pictureName).absoluteFilePath()).toString().toHtmlEscaped();
    QString html = htmlWithPicture(QStringLiteral(R"(<img src=")") + source + QStringLiteral(R"(" width=320 height=320>)"));
    html.replace(QStringLiteral("<table"), QStringLiteral("<FONT SIZE=2><table"));
    html.replace(QStringLiteral("</table>"), QStringLiteral("</table></FONT>"));
    html = widenForFile(html);
    // The bytes are written as UTF-8, so the page has to declare that; Qt's own marker gives up
    // its place for the declaration.
    html.replace(QStringLiteral(R"(<meta name="qrichtext" content="1" />)"), QStringLiteral("<meta charset='utf-8'>"));
    return writeAtomically(fileName, html.toUtf8(), error);
}

bool CqvInfoDialog::writePdf(const QString& fileName, QString& error)
{
    const bool wasHidden = mForm->gradCurves->isHidden();
    if (wasHidden) mForm->gradCurves->show();
    // Rendered while the view is shown, before its earlier state is restored.
    const QPixmap pixmap = renderCurves();
    if (wasHidden) mForm->gradCurves->hide();

    // Both temporary files go when this returns, whatever happened.
    QTemporaryFile picture(privateTempFolder() + QStringLiteral("/reportCurvesXXXXXX.png"));
    // An empty encoding makes write() return 0 and counts as a failure. The flush matters because
    // the text edit later loads the picture from disk by its name.
    if (!picture.open() || picture.write(imageBytes(pixmap)) <= 0 || !picture.flush()) {
        error = picture.errorString();
        return false;
    }
    picture.close();
    const QFileInfo target(fileName);
    // Placed in the target's own folder, so that the final rename stays within one file system:
    // "report.pdf" is printed as ".report.pdf." plus six random characters.
    QTemporaryFile pdf(target.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + target.fileName()
        + QStringLiteral(".XXXXXX"));
    if (!pdf.open()) {
        error = pdf.errorString();
        return false;
    }
    pdf.close();

    // Taken before the text edit is cleared below, as the print version takes its place there.
    const QString original = mForm->textEdit->toHtml();
    QString html = htmlWithPicture(QStringLiteral(R"(<p><img src=")") + picture.fileName().toHtmlEscaped()
        + QStringLiteral(R"(" width=240 height=240></p>)"));
    html.replace(QStringLiteral(R"(<table border="1")"), QStringLiteral(R"(<FONT SIZE=2><table border="1")"));
    html.replace(QStringLiteral("</table>"), QStringLiteral("</table></FONT>"));
    // The page needs narrower cells, the opposite of widenForFile: 120 becomes 97 and 45 becomes
    // 35.
    html.replace(QStringLiteral(R"(<td width="120">)"), QStringLiteral(R"(<td width="97">)"));
    html.replace(QStringLiteral(R"(<td width="45">)"), QStringLiteral(R"(<td width = "35">)"));
    mForm->textEdit->clear();
    mForm->textEdit->insertHtml(html);
    {
        // The block ends the printer's life before the file is measured and renamed.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf.fileName());
        mForm->textEdit->print(&printer);
    }
    // The report as it was, also when it is not shown and cannot rebuild itself.
    if (isVisible())
        slotRefresh();
    else
        mForm->textEdit->setHtml(original);

    // print() returns no result, so the size decides: open() created the file empty, and it stays
    // at 0 bytes if nothing was printed.
    if (QFileInfo(pdf.fileName()).size() <= 0) {
        error = tr("The PDF could not be written.");
        return false;
    }
    // On POSIX systems std::rename replaces an existing target in one step, whereas QFile::rename
    // refuses a name that is taken.
    if (std::rename(QFile::encodeName(pdf.fileName()).constData(), QFile::encodeName(fileName).constData()) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // The file now lives under the user's chosen name, so the temporary object must no longer try
    // to remove it.
    pdf.setAutoRemove(false);
    return true;
}

bool CqvInfoDialog::writeXml(const QString& fileName, QString& error)
{
    // The sets are collected one after another in a single buffer: first the frame's own, then one
    // for each entry of the process list. Without a control the frame's set stands alone.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeParameterSet(buffer, mFrontFrame->getParameter());
    if (CqvControl* control = mFrontFrame->getControl()) {
        CqvProcessList processes;
        CqvFilterSettingsList filters;
        control->getProcessListAndFilters(processes, filters, true, false, false);
        for (const CqvProcessItem& item : processes)
            writeParameterSet(buffer, mFrontFrame->getFilterParameter(item.getControlId().toQString(), -1));
    }
    return writeAtomically(fileName, bytes, error);
}

void CqvInfoDialog::slotSaveImage()
{
    // Rendered before the file dialog opens, so the picture shows the curves as they were at the
    // click.
    const QPixmap pixmap = renderCurves();
    QString selected;
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save as image... "), QString(),
        QStringList {kJpgFilter, kPngFilter}.join(QStringLiteral(";;")), &selected);
    if (fileName.isEmpty()) return;
    QString error;
    // JPG has to be chosen explicitly; any other selection is encoded as PNG.
    if (!writeAtomically(fileName, imageBytes(pixmap, selected == kJpgFilter ? "JPG" : "PNG"), error))
        showMessageBox(this, QString(), tr("Unable to open file"), error, QLatin1String(kWarningIconPath));
}
