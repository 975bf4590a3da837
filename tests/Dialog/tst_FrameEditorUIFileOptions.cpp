// The frame editor's options button: the JPEG and JPEG 2000 dialogs it opens, what an accepted
// or cancelled dialog leaves in the options, and the files that the writers then make with
// those options.
#include "Control/qvScanResult.h"
#include "Dialog/qvFrameEditorUI.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvImageFileJPG.h"
#include "Files/qvImageFileJPG2000.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"
#include "OptionsDialog/qvOptionsJPG.h"
#include "OptionsDialog/qvOptionsJPG2000.h"
#include "qvModalDriver.h"
#include "qvTestEnv.h"

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {
using Pixel8x4 = CqvPixelT<unsigned char, 4, 255>;

// The options are one process-wide object, which the tests, the dialogs and the saving helper
// share. Values outlive a test, so each test sets its own starting values before it opens a
// dialog.
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Holds a frame editor and its widget for one test. The widget is declared after the editor and so
// is destroyed first, while the editor still exists.
struct Panel
{
    CqvFrameEditorUI ui;
    std::unique_ptr<QWidget> widget;

    explicit Panel(CFH_FileTypes format)
    {
        widget.reset(ui.createWidget());
        ui.setResolutions({100, 300, 600, 1200, 2400, 4800});
        ui.setScannerResolutions(2400, 4800);
        ui.slotImageFormat(format, EqvColorMode_RGB, 8, false, false);
        ui.setMode(0, true);
        widget->show();
        // Confirms that the format really became the current entry of the combo box, since the
        // dialog that the options button opens depends on it.
        EXPECT_EQ(widget->findChild<QComboBox*>(QStringLiteral("frame_edit_format_CBB"))->currentData().toInt(),
            int(format));
    }
    // Finds the button by its object name, so renaming it in the editor makes this return null.
    QPushButton* optionsButton() const
    {
        return widget->findChild<QPushButton*>(QStringLiteral("frame_edit_format_options_PBN"));
    }
    QString fileSizeText() const
    {
        return widget->findChild<QLabel*>(QStringLiteral("frame_edit_mbyte_LBL"))->text();
    }
};

void press(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    // Both the dialog and its button box must offer the requested standard button, because the
    // result of button() is used without a null check.
    auto* box = childNamed<QDialogButtonBox>(dialog, "ok_BOX");
    box->button(which)->click();
}

// 1000 x 1000 8-bit RGB noise: no coder can shrink it much, so the sizes tell the settings apart.
std::unique_ptr<CqvBitmapBase> noiseImage()
{
    auto bitmap = std::make_unique<CqvBitmapT<Pixel8x4>>();
    EXPECT_TRUE(bitmap->createBitmap(CqvSizeT<int>(1000, 1000), EqvColorMode_RGB, 0));
    // The fixed seed gives the same pixels on each call, so files saved with different settings
    // can be compared by size.
    std::mt19937 random(7);
    for (int y = 0; y < 1000; ++y) {
        Pixel8x4* row = bitmap->getLineRef(y).get();
        for (int x = 0; x < 1000; ++x)
            for (int c = 0; c < 4; ++c) row[x][c] = (unsigned char)(random() & 0xFF);
    }
    bitmap->setResolution(qMakePair(300.0, 300.0));
    return bitmap;
}

// The length of the top-level box of that type, 0 when there is none.
qint64 topLevelBoxLength(const QByteArray& file, const char* type)
{
    // Walks the boxes from the start of the file. A header is a 4-byte big-endian length followed
    // by a 4-byte type, and the length counts the header too: a box of 20 bytes at offset 12 leads
    // to the next one at 32.
    qint64 at = 0;
    while (at + 8 <= file.size()) {
        qint64 length = qFromBigEndian<quint32>(file.constData() + at);
        const QByteArray name = file.mid(int(at) + 4, 4);
        // A length of 1 means that the real length is a 64-bit number behind the type. It is read
        // only if all 16 bytes are there.
        if (length == 1 && at + 16 <= file.size()) length = qFromBigEndian<quint64>(file.constData() + at + 8);
        // A length of 0 marks a last box that runs to the end of the file.
        if (length == 0) length = file.size() - at;
        if (name == type) return length;
        // A box can't be shorter than its 8-byte header. Stopping here also keeps the loop from
        // standing still or stepping backwards on a damaged length.
        if (length < 8) return 0;
        at += length;
    }
    return 0;
}

// Saves the image as the writer of the format does after a scan: with the options' values.
QString saveWithOptions(const QString& folder, const QString& name, int fileType)
{
    CqvParameterSet set;
    NqvScanResult::storeFileTypeOptions(set, fileType);
    const QString path = folder + QLatin1Char('/') + name;
    const auto image = noiseImage();
    bool saved = false;
    if (fileType == CFH_JPEG2000) {
        CqvImageFileJPG2000 file;
        file.setParameter(set);
        saved = file.saveBitmap(QStringLiteral("file:") + path, *image);
    } else {
        CqvImageFileJPG file;
        file.setParameter(set);
        saved = file.saveBitmap(QStringLiteral("file:") + path, *image);
    }
    // A failed save is recorded but doesn't stop the test, so the path is returned either way.
    EXPECT_TRUE(saved) << name.toStdString();
    return path;
}
} // namespace

TEST(FrameEditorUIFileOptions, anAcceptedJpeg2000DialogStoresItsChoiceAndTheWriterFollowsIt)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("opj_dump"))) GTEST_SKIP() << "opj_dump missing";
    QTemporaryDir folder;
    Panel p(CFH_JPEG2000);
    // 3,000,000 bytes is 1000 x 1000 pixels at 3 bytes each, the base for the size estimates
    // checked below.
    p.ui.setOutputFileSize(3000000.0);
    // The starting values differ from what the first two dialogs choose, so an unchanged option
    // can't pass as a stored one.
    options().setJPEG2000IsLossless(false);
    options().setJPEG2000LossyOptionWithChecks(EqvJpeg2000LossyQuality);
    options().setJPEG2000LossyQualityWithChecks(60);

    // Lossless, accepted.
    {
        // The driver has to exist before the click: its callback works on the dialog while the
        // click is still being handled, and the checks after the click rely on the dialog being
        // closed.
        CqvModalDriver<CqvOptionsJPG2000> driver([](CqvOptionsJPG2000* d) {
            EXPECT_EQ(d->getQuality(), 60);
            auto* mode = childNamed<QComboBox>(d, "lossless_CBB");
            // Looks the entry up by its data, so neither the order nor the translated text of the
            // entries matters.
            mode->setCurrentIndex(mode->findData(true));
            press(d, QDialogButtonBox::Ok);
        });
        QTest::mouseClick(p.optionsButton(), Qt::LeftButton);
        EXPECT_TRUE(driver.seen);
    }
    EXPECT_TRUE(options().getJPEG2000IsLossless());
    EXPECT_EQ(p.fileSizeText(), formatByteSize(CqvImageFileJPG2000::qualityToRateFactor(100) * 3000000.0));
    QString dump = NqvTestEnv::toolOutput(
        QStringLiteral("opj_dump"), {QStringLiteral("-i"), saveWithOptions(folder.path(), "lossless.jp2", 6)});
    // qmfbid=1 in the dump stands for the reversible 5-3 wavelet, which lossless coding needs; the
    // lossy file below must show 0, the irreversible 9-7 one.
    EXPECT_TRUE(dump.contains(QStringLiteral("qmfbid=1"))) << dump.toStdString();

    // Lossy at quality 80 by the slider.
    {
        CqvModalDriver<CqvOptionsJPG2000> driver([](CqvOptionsJPG2000* d) {
            auto* mode = childNamed<QComboBox>(d, "lossless_CBB");
            mode->setCurrentIndex(mode->findData(false));
            childNamed<QRadioButton>(d, "quality_RDB")->click();
            childNamed<QSlider>(d, "quality_SLD")->setValue(80);
            press(d, QDialogButtonBox::Ok);
        });
        QTest::mouseClick(p.optionsButton(), Qt::LeftButton);
        EXPECT_TRUE(driver.seen);
    }
    EXPECT_FALSE(options().getJPEG2000IsLossless());
    EXPECT_EQ(options().getJPEG2000LossyOption(), int(EqvJpeg2000LossyQuality));
    EXPECT_EQ(options().getJPEG2000LossyQuality(), 80);
    // Quality 80 is expected to give a rate factor of 0.3, so the label shows 900,000 bytes.
    EXPECT_EQ(p.fileSizeText(), formatByteSize(0.3 * 3000000.0));
    dump = NqvTestEnv::toolOutput(
        QStringLiteral("opj_dump"), {QStringLiteral("-i"), saveWithOptions(folder.path(), "quality80.jp2", 6)});
    EXPECT_TRUE(dump.contains(QStringLiteral("qmfbid=0"))) << dump.toStdString();

    // By size: 500 kB.
    {
        // The mode isn't touched here, as the previous step left it on lossy.
        CqvModalDriver<CqvOptionsJPG2000> driver([](CqvOptionsJPG2000* d) {
            childNamed<QRadioButton>(d, "size_RDB")->click();
            childNamed<QSpinBox>(d, "size_SPB")->setValue(500);
            press(d, QDialogButtonBox::Ok);
        });
        QTest::mouseClick(p.optionsButton(), Qt::LeftButton);
    }
    EXPECT_EQ(options().getJPEG2000LossyOption(), int(EqvJpeg2000LossySize));
    EXPECT_EQ(options().getJPEG2000LossySize(), 500);
    const QByteArray sized = NqvTestEnv::readFile(saveWithOptions(folder.path(), "size500.jp2", 6));
    // Measures the codestream box alone, so the other boxes of the file don't count towards the
    // limit.
    const qint64 codestream = topLevelBoxLength(sized, "jp2c");
    EXPECT_GT(codestream, 100000);
    // 500 kB is counted as 500 x 1024 = 512,000 bytes. The lower bound catches a missing box,
    // which gives 0, and an image squeezed far below the target.
    EXPECT_LE(codestream, 512000);

    // Cancel leaves every value as it was, the file-size text too.
    const QString shown = p.fileSizeText();
    {
        CqvModalDriver<CqvOptionsJPG2000> driver([](CqvOptionsJPG2000* d) {
            auto* mode = childNamed<QComboBox>(d, "lossless_CBB");
            mode->setCurrentIndex(mode->findData(true));
            childNamed<QSlider>(d, "quality_SLD")->setValue(20);
            childNamed<QSpinBox>(d, "ratio_SPB")->setValue(77);
            press(d, QDialogButtonBox::Cancel);
        });
        QTest::mouseClick(p.optionsButton(), Qt::LeftButton);
        EXPECT_TRUE(driver.seen);
    }
    EXPECT_FALSE(options().getJPEG2000IsLossless());
    EXPECT_EQ(options().getJPEG2000LossyOption(), int(EqvJpeg2000LossySize));
    EXPECT_EQ(options().getJPEG2000LossyQuality(), 80);
    // This test never sets the ratio, so it can only check that the 77 typed into the cancelled
    // dialog wasn't stored.
    EXPECT_NE(options().getJPEG2000LossyRatio(), 77);
    EXPECT_EQ(p.fileSizeText(), shown);
}

TEST(FrameEditorUIFileOptions, anAcceptedJpegDialogStoresFormatAndQualityForTheWriter)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("jpeginfo"))) GTEST_SKIP() << "jpeginfo missing";
    QTemporaryDir folder;
    Panel p(CFH_JPEG);
    options().setJPEGFormatWithChecks(JPEG_STANDARD);
    options().setJPEGQualityWithChecks(85);
    struct Case
    {
        const char* button;
        EqvJpegFormat format;
        const char* file;
        bool progressive;
    };
    const Case cases[] = {{"standard_RDB", JPEG_STANDARD, "standard.jpg", false},
        {"optimized_RDB", JPEG_OPTIMIZED, "optimized.jpg", false},
        {"progressive_RDB", JPEG_PROGRESSIVE, "progressive.jpg", true}};
    // File size by format, filled in the loop and compared after it.
    QMap<int, qint64> sizes;
    for (const Case& c : cases) {
        CqvModalDriver<CqvOptionsJPG> driver([&c](CqvOptionsJPG* d) {
            // No case moves the quality slider, so each accepted dialog must hand the same 85 on
            // to the next.
            EXPECT_EQ(d->getQuality(), 85);
            childNamed<QRadioButton>(d, c.button)->click();
            press(d, QDialogButtonBox::Ok);
        });
        QTest::mouseClick(p.optionsButton(), Qt::LeftButton);
        // Ends the test if no dialog appeared, since the rest of the round would only examine old
        // options.
        ASSERT_TRUE(driver.seen) << c.file;
        EXPECT_EQ(options().getJPEGFormat(), int(c.format));
        const QString path = saveWithOptions(folder.path(), QString::fromLatin1(c.file), CFH_JPEG);
        // Starts at a failure value, so a status that is never filled in can't read as success.
        int status = -1;
        const QString report = NqvTestEnv::toolOutput(QStringLiteral("jpeginfo"), {QStringLiteral("-c"), path}, &status);
        EXPECT_EQ(status, 0) << report.toStdString();
        EXPECT_TRUE(report.trimmed().endsWith(QStringLiteral(" OK"))) << report.toStdString();
        // jpeginfo marks a progressive file "P" and a baseline one "N"
        EXPECT_TRUE(report.contains(c.progressive ? QStringLiteral(" P ") : QStringLiteral(" N ")))
            << report.toStdString();
        sizes[c.format] = QFileInfo(path).size();
    }
    // Pixels and quality are the same in both files, so the difference in size comes from the
    // format alone.
    EXPECT_LT(sizes[JPEG_OPTIMIZED], sizes[JPEG_STANDARD]);

    // A cancelled dialog changes neither value.
    {
        // The last case left the format on progressive and the quality at 85, so both entries made
        // here differ from the stored values and would show up if Cancel let them through.
        CqvModalDriver<CqvOptionsJPG> driver([](CqvOptionsJPG* d) {
            childNamed<QRadioButton>(d, "standard_RDB")->click();
            childNamed<QSlider>(d, "quality_SLD")->setValue(30);
            press(d, QDialogButtonBox::Cancel);
        });
        QTest::mouseClick(p.optionsButton(), Qt::LeftButton);
        EXPECT_TRUE(driver.seen);
    }
    EXPECT_EQ(options().getJPEGFormat(), int(JPEG_PROGRESSIVE));
    EXPECT_EQ(options().getJPEGQuality(), 85);
}
