// Saving the settings report as PDF, text, HTML and XML and its curve picture, judged by the
// files themselves and by outside readers.
#include "../Dialog/qvModalDriver.h"
#include "Base/qvSystem.h"
#include "qvInfoDialogTestSupport.h"
#include "qvTestEnv.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>

using namespace NqvInfoDialogTest;

namespace {
const QString kGradation = QStringLiteral("qvGradation");

// A file that cannot be opened and an empty one both give an empty array. Checks for content fail
// in either case, but a check for absent text would pass, so callers pair the two.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs an outside tool; its standard output, or a null text when it could not run or failed.
QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot start or does not finish in time ends here and leaves exitCode untouched.
    // Callers therefore preset it to -1, so that a missing tool cannot pass for exit code 0.
    if (!process.waitForFinished(NqvTestEnv::kPatienceMs)) return QString();
    if (exitCode) *exitCode = process.exitCode();
    // Text is withheld only after a crash; a tool that ends normally with an error code still has
    // its output returned, and the code tells the two apart.
    return process.exitStatus() == QProcess::NormalExit ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

// Hidden files are listed as well, so that a leftover whose name starts with a dot is noticed.
QStringList filesIn(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden);
}

// The tests share one way through the dialog: openChainReport builds the report, saveWith presses
// a button and answers what opens, and the test then reads the files in the temporary folder. The
// texts of message boxes are kept between the two steps in boxTexts.
class InfoDialogSave : public CqvInfoDialogTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first; a fatal failure of the check after it keeps the test
        // body from running without a folder.
        CqvInfoDialogTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    // The report of a colour frame whose chain is gradation, unsharp masking and the clone tool.
    std::unique_ptr<CqvInfoDialog> openChainReport(const QString& name = QStringLiteral("saved frame"),
        const QString& cloneMask = QStringLiteral("mask"))
    {
        // Levels count as active only when they change something.
        CqvParameterSet grad = gradation(true, true);
        grad.setValue("BrightnessRed", 0.2);
        grad.setValue("LimitBlackRed", 0.1);
        // The order of the chain matters to the XML test, which expects the frame's set first,
        // then gradation, unsharp masking and the clone tool, and so looks for FilterSize in
        // document 2.
        addFrontFrame(name,
            {{kGradation, grad}, {QStringLiteral("qvUSM"), params({{"FilterSize", "1.5 "}})},
                {QStringLiteral("qvCloneTool"), params({{"CloneTool_MaskID", cloneMask}})}});
        return openReport();
    }

    // Clicks the button and answers the file dialog with the filter and the file; true when the
    // dialog was seen. A message box that follows is answered and its texts kept.
    bool saveWith(CqvInfoDialog& dialog, const char* buttonName, const QString& filter, const QString& path)
    {
        // Both drivers must stand before the click, because a modal dialog runs inside it and the
        // click does not return until the dialog is closed. The filter and the option are set
        // before the dialog is answered, as the answer ends it.
        CqvModalDriver<QFileDialog> driver([&](QFileDialog* files) {
            files->selectNameFilter(filter);
            // A file that is there is replaced as a user confirms it; Qt's question would stay
            // open, unanswered, over the dialog.
            files->setOption(QFileDialog::DontConfirmOverwrite);
            answerFileDialog(files, path);
        });
        // Clearing here ties the texts to this one save. Each box adds two entries, so a size of 2
        // means exactly one box and an empty list means none.
        boxTexts.clear();
        CqvModalDriver<QMessageBox> boxes([&](QMessageBox* box) {
            boxTexts << box->text() << box->informativeText();
            box->accept();
        });
        QTest::mouseClick(button(dialog, buttonName), Qt::LeftButton);
        return driver.seen;
    }

    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }

    // Removed with its contents when the fixture is destroyed, which needs the folder to be
    // writable again by then.
    QTemporaryDir folder;
    QStringList boxTexts;
};
} // namespace

// The name ends in .pdf while the text filter is chosen, so a format taken from the file name
// would show up as a PDF header.
TEST_F(InfoDialogSave, theChosenFilterDecidesTheFormatAndTheTextFormIsHtmlSource)
{
    auto dialog = openChainReport();
    ASSERT_TRUE(saveWith(*dialog, "save_PBN", QStringLiteral("Text Files (*.txt)"), path("report.pdf")));
    const QByteArray text = readAll(path("report.pdf"));
    EXPECT_TRUE(text.startsWith("<!DOCTYPE HTML")) << text.left(40).toStdString();
    EXPECT_FALSE(text.startsWith("%PDF"));
    EXPECT_TRUE(text.contains("saved frame"));
    EXPECT_TRUE(boxTexts.isEmpty());
}

TEST_F(InfoDialogSave, htmlWritesThePictureBesideItAndTurnsTheCurveViewOn)
{
    auto dialog = openChainReport();
    ASSERT_FALSE(button(*dialog, "show_PBN")->isChecked());
    ASSERT_TRUE(saveWith(*dialog, "save_PBN", QStringLiteral("Html Files (*.html)"), path("report.html")));
    const QString html = QString::fromUtf8(readAll(path("report.html")));
    // A picture that is missing or unreadable loads as a null image of size 0 x 0, so the size
    // check covers its existence too.
    const QImage picture(path("report.png"));
    EXPECT_EQ(picture.size(), QSize(320, 320));
    const QString source = QUrl::fromLocalFile(path("report.png")).toString();
    EXPECT_TRUE(html.contains(QStringLiteral("<img src=\"") + source + QStringLiteral("\" width=320 height=320>")))
        << html.left(400).toStdString();
    EXPECT_GT(html.indexOf(QStringLiteral("<img src=")), html.indexOf(QStringLiteral("Gradation</span></p>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset='utf-8'>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<FONT SIZE=2><table")));
    // Qt marks the output of QTextEdit::toHtml with "qrichtext"; its absence shows that the file
    // holds the report's own markup and not the editor's rewritten form.
    EXPECT_FALSE(html.contains(QStringLiteral("qrichtext")));
    EXPECT_TRUE(button(*dialog, "show_PBN")->isChecked());
    EXPECT_TRUE(curves(*dialog)->isVisible());
    EXPECT_TRUE(button(*dialog, "saveImage_PBN")->isVisible());
    EXPECT_FALSE(textEdit(*dialog)->toHtml().contains(QStringLiteral("<img"))) << "the shown report stays as it was";

    // The name "report.htm" has 10 characters. Taking five off leaves "repor", which is why the
    // picture is expected under that name.
    ASSERT_TRUE(saveWith(*dialog, "save_PBN", QStringLiteral("Html Files (*.html)"), path("report.htm")));
    EXPECT_TRUE(QFileInfo::exists(path("repor.png"))) << "the last five characters give way to .png";
    EXPECT_TRUE(QFileInfo::exists(path("report.htm")));
}

TEST_F(InfoDialogSave, pdfIsReadableRestoresTheReportAndLeavesNoTemporaryFiles)
{
    auto dialog = openChainReport();
    const QString before = textEdit(*dialog)->toHtml();
    const QString temporary = plainFilePath(NqvSystem::getTempFolder());
    // Listed beforehand and compared afterwards, rather than expected to be empty, because the
    // temporary folder is shared and may already hold such pictures.
    const QStringList picturesBefore = filesIn(temporary, QStringLiteral("reportCurves*"));
    ASSERT_TRUE(saveWith(*dialog, "save_PBN", QStringLiteral("PDF Files (*.pdf)"), path("report.pdf")));
    EXPECT_TRUE(readAll(path("report.pdf")).startsWith("%PDF"));
    int exitCode = -1;
    const QString info = run(QStringLiteral("pdfinfo"), {path("report.pdf")}, &exitCode);
    EXPECT_EQ(exitCode, 0) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:")));
    // The dash makes pdftotext write to its standard output, from where run() picks the text up.
    const QString text = run(QStringLiteral("pdftotext"), {path("report.pdf"), QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("General")));
    EXPECT_TRUE(text.contains(QStringLiteral("saved frame")));
    EXPECT_TRUE(text.contains(QStringLiteral("Gradation")));
    // The curve picture is placed in the document.
    const QStringList images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path("report.pdf")})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_GE(images.size(), 3) << "two heading lines and at least one picture";

    // The report is shown in the same editor before and after, so its markup must match exactly;
    // the check for FONT names the wrapper the saved form uses.
    EXPECT_EQ(textEdit(*dialog)->toHtml(), before);
    EXPECT_FALSE(textEdit(*dialog)->toHtml().contains(QStringLiteral("FONT")));
    EXPECT_FALSE(curves(*dialog)->isVisible()) << "the curve view was hidden and stays so";
    EXPECT_EQ(filesIn(temporary, QStringLiteral("reportCurves*")), picturesBefore);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("report.pdf")});
}

TEST_F(InfoDialogSave, xmlHoldsTheFramesSetAndOneDocumentPerFilterStepEachWellFormed)
{
    auto dialog = openChainReport();
    ASSERT_TRUE(saveWith(*dialog, "save_PBN", QStringLiteral("XML Files (*.xml)"), path("report.xml")));
    const QByteArray bytes = readAll(path("report.xml"));
    // Each document is ended by a zero byte. The last one is cut off before splitting, since it
    // would otherwise yield a fifth, empty element. Four remain: the frame's set and one for each
    // of the three filters.
    ASSERT_TRUE(bytes.endsWith('\0'));
    const QList<QByteArray> documents = bytes.left(bytes.size() - 1).split('\0');
    ASSERT_EQ(documents.size(), 4);
    EXPECT_TRUE(documents.at(0).contains("saved%20frame"));
    EXPECT_TRUE(documents.at(2).contains("FilterSize"));
    for (int i = 0; i < documents.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(documents.at(i).contains("<ParameterSet"));
        // xmllint reads a file with a single root element, so every document is written out and
        // checked by itself. The file is closed first so that its content is on disk when the tool
        // opens it.
        const QString single = folder.filePath(QStringLiteral("document%1.xml").arg(i));
        QFile file(single);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(documents.at(i));
        file.close();
        int exitCode = -1;
        run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), single}, &exitCode);
        EXPECT_EQ(exitCode, 0);
    }
}

TEST_F(InfoDialogSave, namesAndValuesFromDataAreEscapedInTheFilesAndShownAsTyped)
{
    // The name holds all the characters that need escaping in markup: angle brackets, ampersand
    // and quotation marks. The clone tool's mask text tests the same for a value coming from a
    // filter.
    const QString name = QStringLiteral("<b>x</b> & \"q\"");
    auto dialog = openChainReport(name, QStringLiteral("<i>"));
    const QString shown = plain(*dialog);
    ASSERT_EQ(valueAfter(shown, QStringLiteral("Name")), name) << "the frame kept its name";
    EXPECT_EQ(valueAfter(shown, QStringLiteral("CloneTool_MaskID")), QStringLiteral("<i>"));

    ASSERT_TRUE(saveWith(*dialog, "save_PBN", QStringLiteral("Html Files (*.html)"), path("escaped.html")));
    ASSERT_TRUE(saveWith(*dialog, "save_PBN", QStringLiteral("Text Files (*.txt)"), path("escaped.txt")));
    // The text format is HTML source as well, so both files must hold the escaped forms and
    // neither may hold the raw tags.
    for (const char* file : {"escaped.html", "escaped.txt"}) {
        SCOPED_TRACE(file);
        const QString saved = QString::fromUtf8(readAll(path(file)));
        EXPECT_TRUE(saved.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt; &amp; &quot;q&quot;")));
        EXPECT_TRUE(saved.contains(QStringLiteral("&lt;i&gt;")));
        EXPECT_FALSE(saved.contains(QStringLiteral("<b>x</b>")));
        EXPECT_FALSE(saved.contains(QStringLiteral("<i>")));
    }
}

TEST_F(InfoDialogSave, aFileThatCannotBeWrittenIsReportedAndNothingIsLeft)
{
    auto dialog = openChainReport();
    // This folder is never created, so opening the file must fail for each format. The loop also
    // checks that saving does not create the folder on its way.
    const QString missing = folder.filePath(QStringLiteral("no such folder"));
    struct Case
    {
        const char* filter;
        const char* file;
    };
    const Case cases[] = {{"PDF Files (*.pdf)", "report.pdf"}, {"Text Files (*.txt)", "report.txt"},
        {"Html Files (*.html)", "report.html"}, {"XML Files (*.xml)", "report.xml"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        ASSERT_TRUE(saveWith(*dialog, "save_PBN", QLatin1String(c.filter), missing + QLatin1Char('/') + QLatin1String(c.file)));
        ASSERT_EQ(boxTexts.size(), 2);
        EXPECT_EQ(boxTexts.at(0), QStringLiteral("Unable to open file"));
        EXPECT_FALSE(boxTexts.at(1).isEmpty()) << "the error text goes with it";
        EXPECT_FALSE(QFileInfo::exists(missing));
    }
    EXPECT_FALSE(textEdit(*dialog)->toHtml().contains(QStringLiteral("FONT")));

    // A failed save keeps the file that was there.
    ASSERT_TRUE(NqvTestEnv::writeFile(path("kept.txt"), "old"));
    // Taking the write permission from the folder bars new entries in it, while the existing file
    // keeps its own permissions.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    // Permissions alone do not settle it, as a superuser may write regardless. The probe tries it
    // for real, and the check is left out where writing still works.
    const bool writable = QFileInfo(folder.path()).isWritable() && QFile(folder.filePath("probe")).open(QIODevice::WriteOnly);
    if (!writable) {
        ASSERT_TRUE(saveWith(*dialog, "save_PBN", QStringLiteral("Text Files (*.txt)"), path("kept.txt")));
        EXPECT_EQ(readAll(path("kept.txt")), QByteArray("old"));
    }
    QFile::remove(folder.filePath("probe"));
    // The permissions are given back so that the temporary folder can be removed at the end.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(InfoDialogSave, theCurvePictureIsSavedAs320By320PngOrJpeg)
{
    auto dialog = openChainReport();
    // The curve view is opened first, since the button that saves the picture is shown together
    // with it.
    QTest::mouseClick(button(*dialog, "show_PBN"), Qt::LeftButton);
    ASSERT_TRUE(saveWith(*dialog, "saveImage_PBN", QStringLiteral("PNG (*.png)"), path("curves.png")));
    QImageReader png(path("curves.png"));
    EXPECT_EQ(png.format(), QByteArray("png"));
    EXPECT_EQ(png.size(), QSize(320, 320));
    ASSERT_TRUE(saveWith(*dialog, "saveImage_PBN", QStringLiteral("JPG (*.jpg)"), path("curves.jpg")));
    const QString identified = run(QStringLiteral("identify"), {path("curves.jpg")});
    EXPECT_TRUE(identified.contains(QStringLiteral("JPEG 320x320"))) << identified.toStdString();
}
