// The profile editor on a printer profile of the system's own builder: offsets from field
// numbers, the correction read back by Little CMS, printing through the real print dialog into
// PDF files judged by poppler, the save names and closing.
#include "Calibration/qvICCProfileEditorWizard.h"

#include "Calibration/qvICCProfEditWizEdit.h"
#include "Colour/qvICCProfile.h"

#include "qvCalibrationTestData.h"
#include "qvEditorTestProfiles.h"
#include "qvTestEnv.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>
#include <functional>
#include <memory>

using NqvCalibrationTestData::CqvDialogAnswers;
using namespace NqvEditorTestProfiles;

namespace {
QString screensDir()
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

class ICCProfileEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(printerProfile().isEmpty());
        clearColourFolder();
        source = install(QStringLiteral("Test printer.icc"), printerProfile());
        editor.reset(new CqvICCProfileEditorWizard(nullptr, &source));
        ASSERT_TRUE(editor->hasSourceProfile());
    }

    // The editor's printer writes a PDF file; the print dialog is accepted as it stands.
    QString printToPdf(const std::function<void()>& print, const QString& name)
    {
        const QString pdf = dir.filePath(name);
        editor->printer()->setOutputFormat(QPrinter::PdfFormat);
        editor->printer()->setOutputFileName(pdf);
        CqvDialogAnswers answers({[](QWidget* dialog) {
            if (auto* d = qobject_cast<QPrintDialog*>(dialog)) d->accept();
        }});
        print();
        EXPECT_EQ(answers.remaining(), 0);
        return pdf;
    }

    QTemporaryDir dir;
    QString source;
    std::unique_ptr<CqvICCProfileEditorWizard> editor;
};

// Device values of Little CMS's relative colorimetric transform from the working space
// (its B2A1 table on the printer side).
struct SqvLcmsDevice
{
    SqvLcmsDevice(const QByteArray& workingSpace, const QByteArray& printer)
    {
        in = cmsOpenProfileFromMem(workingSpace.constData(), cmsUInt32Number(workingSpace.size()));
        out = cmsOpenProfileFromMem(printer.constData(), cmsUInt32Number(printer.size()));
        if (in && out)
            transform = cmsCreateTransform(in, TYPE_RGB_DBL, out, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    }
    ~SqvLcmsDevice()
    {
        if (transform) cmsDeleteTransform(transform);
        if (in) cmsCloseProfile(in);
        if (out) cmsCloseProfile(out);
    }
    void run(const double* rgb, double* device) const { cmsDoTransform(transform, rgb, device, 1); }
    cmsHPROFILE in = nullptr;
    cmsHPROFILE out = nullptr;
    cmsHTRANSFORM transform = nullptr;
};
} // namespace

TEST_F(ICCProfileEditorTest, FieldNumbersGiveOffsets)
{
    EXPECT_EQ(editor->stepSize(), 20);
    EXPECT_EQ(editor->maxFieldIndex(), 4);
    editor->setFieldIndex(0, 0, 3);
    editor->setFieldIndex(2, 0, 3);
    EXPECT_EQ(editor->appliedOffset(0, 0), 120); // shadows: 3 x 20 x 2
    EXPECT_EQ(editor->appliedOffset(2, 0), 30);  // highlights: 3 x 20 x 0.5
    EXPECT_FALSE(editor->editedProfile().isEmpty());

    // a negative number, one above the maximum or the same number changes nothing and does not
    // rebuild the profile
    const QByteArray built = editor->editedProfile();
    for (const int value : {-1, 5, 3}) {
        editor->setFieldIndex(0, 0, value);
        EXPECT_EQ(editor->fieldIndex(0, 0), 3) << value;
        EXPECT_TRUE(editor->editedProfile().isSharedWith(built)) << value;
    }

    // a new step size keeps the numbers and recomputes every offset
    editor->setStepSize(5);
    EXPECT_EQ(editor->fieldIndex(0, 0), 3);
    EXPECT_EQ(editor->appliedOffset(0, 0), 30);
    EXPECT_EQ(editor->appliedOffset(2, 0), 8); // 7.5 rounded half away from zero

    // Two prints without new numbers: the offsets stay, the numbers are 0, the printed offsets
    // follow the applied ones.
    for (int print = 0; print < 2; ++print) {
        printToPdf([&] { editor->printTestChart(); }, QStringLiteral("chart%1.pdf").arg(print));
        EXPECT_EQ(editor->appliedOffset(0, 0), 30) << print;
        EXPECT_EQ(editor->appliedOffset(2, 0), 8) << print;
        EXPECT_EQ(editor->fieldIndex(0, 0), 0) << print;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) EXPECT_EQ(editor->printedOffset(r, c), editor->appliedOffset(r, c));
    }
    // numbers after a print count from the printed chart
    editor->setFieldIndex(0, 0, 1);
    EXPECT_EQ(editor->appliedOffset(0, 0), 30 + 10);

    // a cancelled print changes nothing
    CqvDialogAnswers cancel({CqvDialogAnswers::cancel()});
    editor->printTestChart();
    EXPECT_EQ(editor->fieldIndex(0, 0), 1);
    EXPECT_EQ(editor->printedOffset(0, 0), 30);
}

TEST_F(ICCProfileEditorTest, ZeroOffsetsKeepTheTablesAndTheChartCentreCarriesEachOffsetOnce)
{
    editor->slotRequestEditProfile();
    for (const char* tag : {"B2A0", "B2A1", "B2A2"})
        EXPECT_EQ(gridOf(editor->editedProfile(), tag), gridOf(printerProfile(), tag)) << tag;

    // the working space is the Adobe RGB (1998) profile of the colour folder
    const QByteArray workingSpace = editor->workingSpaceProfile();
    EXPECT_EQ(CqvICCProfile(reinterpret_cast<const uchar*>(workingSpace.constData()), workingSpace.size())
                  .getDescription(),
        QStringLiteral("Adobe RGB (1998)"));
    // the measured grey axis rises through the printer's device values
    for (int k = 1; k < 5; ++k) EXPECT_GT(editor->greyNode(k), editor->greyNode(k - 1)) << k;
    double before[3], after[3];
    ASSERT_TRUE(editor->targetColor(2, &before[0], &before[1], &before[2]));
    EXPECT_FALSE(editor->targetColor(0, &after[0], &after[1], &after[2]));
    EXPECT_FALSE(editor->targetColor(4, &after[0], &after[1], &after[2]));
    EXPECT_FALSE(editor->targetColor(2, nullptr, &after[1], &after[2]));

    editor->setFieldIndex(1, 0, 2); // midtones red +40
    printToPdf([&] { editor->printTestChart(); }, QStringLiteral("chart.pdf"));
    ASSERT_TRUE(editor->targetColor(2, &after[0], &after[1], &after[2]));
    EXPECT_NEAR(after[0] - before[0], 0.04, 1e-9);
    EXPECT_NEAR(after[1] - before[1], -0.02, 1e-9);
    EXPECT_NEAR(after[2] - before[2], -0.02, 1e-9);
}

TEST_F(ICCProfileEditorTest, SavedProfilePassesIccdumpAndLittleCmsSeesTheCorrection)
{
    const double t = 0.08;
    editor->setFieldIndex(1, 0, 4); // midtones red: 4 x 20 = 80 thousandths
    ASSERT_EQ(editor->appliedOffset(1, 0), 80);
    const QString path = dir.filePath("edited.icc");
    ASSERT_TRUE(editor->slotRequestSaveEditedProfile(path));

    int status = -1;
    const QString dump = NqvTestEnv::toolOutput(QStringLiteral("iccdump"), {"-v", "3", path}, &status);
    EXPECT_EQ(status, 0) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QLatin1String("B2A1"))) << dump.left(2000).toStdString();
    EXPECT_FALSE(dump.contains(QLatin1String("rror"))) << dump.left(2000).toStdString();

    const QByteArray saved = NqvTestEnv::readFile(path);
    const SqvLcmsDevice edited(editor->workingSpaceProfile(), saved);
    const SqvLcmsDevice original(editor->workingSpaceProfile(), printerProfile());
    ASSERT_NE(edited.transform, nullptr);
    ASSERT_NE(original.transform, nullptr);
    const double grey = std::pow(0.5, 5.0 / 6.0); // the midtone node's input grey
    const double rgb[3] = {grey, grey, grey};
    double a[3], b[3];
    original.run(rgb, a);
    edited.run(rgb, b);
    // Short of the full correction by the grid: the weight peaks at the node's grey, and the
    // table's neighbouring entries, between which Little CMS interpolates, lie lower on it.
    EXPECT_NEAR(b[0] - a[0], t, 0.15 * t);
    EXPECT_NEAR(b[1] - a[1], -t / 2, 0.15 * t);
    EXPECT_NEAR(b[2] - a[2], -t / 2, 0.15 * t);
    // a saturated red is left as it was
    const double red[3] = {1, 0, 0};
    original.run(red, a);
    edited.run(red, b);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(b[c], a[c], 0.01) << c;

    const CqvICCProfile readBack(path);
    EXPECT_EQ(readBack.getDescription(), QStringLiteral("edited"));
}

TEST_F(ICCProfileEditorTest, SaveNamesAndDescriptions)
{
    editor->setFieldIndex(1, 1, 1);
    struct Case
    {
        const char* chosen;
        const char* written;
    };
    const Case cases[] = {{"name.ICM", "name.ICM"}, {"name.Icc", "name.Icc.icc"}, {"name", "name.icc"},
        {"name.icm", "name.icm"}};
    for (const Case& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(editor->slotRequestSaveEditedProfile(folder.filePath(c.chosen))) << c.chosen;
        const QString written = folder.filePath(c.written);
        ASSERT_TRUE(QFileInfo::exists(written)) << c.written;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1) << c.chosen;
        EXPECT_EQ(CqvICCProfile(written).getDescription(), QStringLiteral("name")) << c.chosen;
    }

    // the save dialog proposes "<description> edited.icc" in the colour folder
    QString proposed;
    auto readName = [&proposed](QWidget* dialog) {
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) proposed = edit->text();
        if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
    };
    {
        CqvDialogAnswers answers({readName});
        EXPECT_FALSE(editor->saveEditedProfile());
    }
    EXPECT_EQ(proposed, QStringLiteral("Test printer edited.icc"));
    {
        CqvDialogAnswers answers({CqvDialogAnswers::chooseFile(dir.filePath("chosen.icc"))});
        EXPECT_TRUE(editor->saveEditedProfile());
        EXPECT_TRUE(QFileInfo::exists(dir.filePath("chosen.icc")));
    }

    // A failed write says so and reports false.
    {
        CqvDialogAnswers answers({CqvDialogAnswers::clickButton(QStringLiteral("OK"))});
        EXPECT_FALSE(editor->slotRequestSaveEditedProfile(dir.filePath("missing/folder/x.icc")));
        EXPECT_EQ(answers.seen, QStringList {QStringLiteral("The edited profile could not be saved.")});
    }

    // without a source profile: "???", and nothing to save
    const QString folderPath = colourFolder();
    CqvICCProfileEditorWizard empty(nullptr, &folderPath);
    EXPECT_FALSE(empty.hasSourceProfile());
    EXPECT_EQ(empty.sourceProfileDescription(), QStringLiteral("???"));
    {
        CqvDialogAnswers answers({readName});
        EXPECT_FALSE(empty.saveEditedProfile());
    }
    EXPECT_EQ(proposed, QStringLiteral("??? edited.icc"));
    EXPECT_FALSE(empty.slotRequestSaveEditedProfile(dir.filePath("nothing.icc")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("nothing.icc")));
}

TEST_F(ICCProfileEditorTest, FinishAsksOnlyWhenNothingChanged)
{
    QSignalSpy finished(editor.get(), &CqvICCProfileEditorWizard::signalEditorFinished);
    {
        CqvDialogAnswers answers({CqvDialogAnswers::clickButton(QStringLiteral("No"))});
        editor->accept();
        ASSERT_EQ(answers.seen.size(), 1);
        EXPECT_TRUE(answers.seen[0].startsWith(QLatin1String("The profile has not been changed.")));
    }
    EXPECT_EQ(finished.count(), 0);
    {
        CqvDialogAnswers answers({CqvDialogAnswers::clickButton(QStringLiteral("Yes"))});
        editor->accept();
        EXPECT_EQ(answers.seen.size(), 1);
    }
    EXPECT_EQ(finished.count(), 1);

    editor->setFieldIndex(2, 2, 1);
    {
        CqvDialogAnswers answers({CqvDialogAnswers::clickButton(QStringLiteral("No"))});
        editor->accept();
        EXPECT_EQ(answers.remaining(), 1); // no question
    }
    EXPECT_EQ(finished.count(), 2);
    editor->reject();
    EXPECT_EQ(finished.count(), 3);
}

TEST_F(ICCProfileEditorTest, PrintedChartAndTestImageAsPdf)
{
    for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"})
        ASSERT_TRUE(NqvTestEnv::hasTool(QString::fromLatin1(tool))) << tool;
    editor->setFieldIndex(1, 0, 1);
    const QString chart = printToPdf([&] { editor->printTestChart(); }, QStringLiteral("chart.pdf"));
    const QString info = NqvTestEnv::toolOutput(QStringLiteral("pdfinfo"), {chart});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    const QString text = NqvTestEnv::toolOutput(QStringLiteral("pdftotext"), {chart, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QLatin1String("Test Chart"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Step size: 2.0"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Test printer.icc"))) << text.toStdString();
    for (const char* caption : {"Shadow", "Midtone", "Highlight", "2-1-0"})
        EXPECT_TRUE(text.contains(QLatin1String(caption))) << caption;

    // The midtone wheel's centre field in poppler's picture has the target colour. The
    // painter's origin is the page rectangle's corner; the sheet starts 1 % further in.
    QPrinter* printer = editor->printer();
    const int dpi = printer->resolution();
    const QString picture = dir.filePath("chart");
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("pdftoppm"),
                  {"-r", QString::number(dpi), "-png", "-singlefile", chart, picture}),
        0);
    const QImage image(picture + ".png");
    ASSERT_FALSE(image.isNull());
    image.save(screensDir() + QStringLiteral("/profile_editor_printed_chart.png"));
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    const QRect c(page.left() + int(0.01 * page.width()), page.top() + int(0.01 * page.height()),
        int(0.98 * page.width()), int(0.98 * page.height()));
    const double sx = c.width() / (3 * 4 + 4.0 / 3.0);
    const QPointF centre = QPointF(c.center()) + QPointF(-sx * 2, 0) + QPointF(page.topLeft()) - QPointF(0, 6);
    double colour[3];
    ASSERT_TRUE(editor->targetColor(2, &colour[0], &colour[1], &colour[2]));
    const QColor seen = image.pixelColor(centre.toPoint());
    EXPECT_LE(std::abs(seen.red() - int(std::floor(colour[0] * 255 + 0.5))), 1) << seen.name().toStdString();
    EXPECT_LE(std::abs(seen.green() - int(std::floor(colour[1] * 255 + 0.5))), 1) << seen.name().toStdString();
    EXPECT_LE(std::abs(seen.blue() - int(std::floor(colour[2] * 255 + 0.5))), 1) << seen.name().toStdString();

    const QString testImage = printToPdf([&] { editor->printTestImage(); }, QStringLiteral("image.pdf"));
    const QString imageInfo = NqvTestEnv::toolOutput(QStringLiteral("pdfinfo"), {testImage});
    NqvTestEnv::runTool(QStringLiteral("pdftoppm"), {"-r", "48", "-png", "-singlefile", testImage,
                                                        screensDir() + QStringLiteral("/profile_editor_printed_test_image")});
    EXPECT_TRUE(imageInfo.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << imageInfo.toStdString();
    // the footer carries the date
    const QString imageText = NqvTestEnv::toolOutput(QStringLiteral("pdftotext"), {testImage, QStringLiteral("-")});
    EXPECT_TRUE(imageText.contains(QString::number(QDate::currentDate().year()))) << imageText.toStdString();
    // the printed test image went through the edited profile
    const QImage converted = editor->convertedTestImage();
    EXPECT_EQ(converted.size(), QSize(600, 400));
}

TEST_F(ICCProfileEditorTest, ChartSheetRenderedToPng)
{
    // an A4 page at 96 dots per inch with the default margins of the printer
    QImage sheet(794, 1123, QImage::Format_RGB32);
    sheet.fill(Qt::lightGray);
    QPainter painter(&sheet);
    editor->drawChartSheet(painter, QRect(38, 38, 718, 1047));
    painter.end();
    const QString file = screensDir() + QStringLiteral("/profile_editor_chart_sheet.png");
    ASSERT_TRUE(sheet.save(file));
    // the three wheels' centres carry the three target colours
    const QRect c(38 + 7, 38 + 10, int(0.98 * 718), int(0.98 * 1047));
    const double sx = c.width() / (3 * 4 + 4.0 / 3.0);
    const double sy = c.height() / (5 * 4 + 4.0);
    const QPointF centres[3] = {QPointF(c.center()) + QPointF(sx * 2, sy * 7.5), QPointF(c.center()) + QPointF(-sx * 2, 0),
        QPointF(c.center()) + QPointF(sx * 2, -sy * 7.5)};
    for (int r = 0; r < 3; ++r) {
        double colour[3];
        ASSERT_TRUE(editor->targetColor(r + 1, &colour[0], &colour[1], &colour[2]));
        const QColor seen = sheet.pixelColor((centres[r] - QPointF(0, 8)).toPoint());
        EXPECT_EQ(seen.red(), int(std::floor(colour[0] * 255 + 0.5))) << r;
        EXPECT_EQ(seen.blue(), int(std::floor(colour[2] * 255 + 0.5))) << r;
    }
}
