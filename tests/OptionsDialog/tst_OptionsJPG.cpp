/*
 * Checks the JPEG dialog from the values given to its constructor through to what its getters
 * return. Slider, percentage label and preset box have to agree whichever of them is changed, and
 * the format comes from the checked radio button. A log capture records what the constructor
 * reports about an unknown format.
 */
#include "../Dialog/qvModalDriver.h"
#include "OptionsDialog/qvOptionsJPG.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <gtest/gtest.h>

TEST(OptionsJPG, theQualityIsLimitedAndShownWithItsPreset)
{
    struct Case
    {
        int given, slider;
        const char* label;
        const char* preset;
    };
    // 85 is the form's own value, so the slider sends no signal for it.
    const Case cases[] = {{85, 85, "85 %", "High"}, {0, 80, "80 %", "High"}, {-3, 80, "80 %", "High"},
        {150, 100, "100 %", "Max"}, {1, 5, "5 %", "Low"}, {65, 65, "65 %", "Med"}};
    // Zero and negative values are replaced by 80 and not raised to the lower end of the slider,
    // while other values are limited to 5 and 100: 0 and -3 give 80, 1 gives 5, 150 gives 100.
    for (const Case& c : cases) {
        CqvOptionsJPG dialog(JPEG_OPTIMIZED, c.given);
        EXPECT_EQ(dialog.getQuality(), c.slider) << c.given;
        EXPECT_EQ(childNamed<QLabel>(&dialog, "quality_LBL")->text(), QString::fromLatin1(c.label)) << c.given;
        EXPECT_EQ(childNamed<QComboBox>(&dialog, "quality_CBB")->currentText(), QString::fromLatin1(c.preset));
    }
}

TEST(OptionsJPG, aPresetMovesTheSliderAndTheFormatIsTheCheckedButton)
{
    CqvOptionsJPG dialog(JPEG_PROGRESSIVE, 85);
    auto* presets = childNamed<QComboBox>(&dialog, "quality_CBB");
    auto* slider = childNamed<QSlider>(&dialog, "quality_SLD");
    // Looked up by its text, so the order of the entries does not matter.
    presets->setCurrentIndex(presets->findText(QStringLiteral("Low")));
    EXPECT_EQ(slider->value(), 40);
    // The preset follows the slider to "Med", but choosing it this way must not move the slider to
    // the preset's own percentage. The slider therefore has to stay at 75.
    slider->setValue(75);
    EXPECT_EQ(presets->currentText(), QStringLiteral("Med"));
    EXPECT_EQ(slider->value(), 75);
    EXPECT_EQ(dialog.getFormat(), JPEG_PROGRESSIVE);
    dialog.show();
    QTest::mouseClick(childNamed<QRadioButton>(&dialog, "standard_RDB"), Qt::LeftButton);
    EXPECT_EQ(dialog.getFormat(), JPEG_STANDARD);
    EXPECT_FALSE(childNamed<QRadioButton>(&dialog, "progressive_RDB")->isChecked());
}

TEST(OptionsJPG, anUnknownFormatIsLoggedAndStandardIsChecked)
{
    // The capture has to be in place before the dialog is built, because the message is written
    // during construction.
    CqvLogCapture log;
    // The cast gives a value that the dialog has no button for.
    CqvOptionsJPG dialog(EqvJpegFormat(3), 85);
    const QStringList lines = logTexts(log);
    // Stops the test on a wrong number of lines, since the checks below index the first two.
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("F:")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("qvOptionsJPG.cpp L:")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("CqvOptionsJPG::initDefaultValues")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(": Error: No option set, using JPEG_STANDARD.")));
    EXPECT_EQ(dialog.getFormat(), JPEG_STANDARD);
    EXPECT_TRUE(childNamed<QRadioButton>(&dialog, "standard_RDB")->isChecked());
}

TEST(OptionsJPG, theFormHasItsNamesSizeAndButtons)
{
    CqvOptionsJPG dialog(JPEG_STANDARD, 85);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("CqvOptionsJPG"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("JPEG"));
    // Equal minimum and maximum sizes mean that the dialog cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), QSize(330, 242));
    EXPECT_EQ(dialog.maximumSize(), QSize(330, 242));
    EXPECT_EQ(childNamed<QGroupBox>(&dialog, "format_GBX")->title(), QStringLiteral("Quality"));
    EXPECT_EQ(childNamed<QGroupBox>(&dialog, "quality_GBX")->title(), QStringLiteral("Format"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Saving an image does not create folders, so the target folder is made first.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(QV_SCREENS_DIR "/options_jpeg.png")));
    auto* box = childNamed<QDialogButtonBox>(&dialog, "ok_BOX");
    // Escape hides the dialog, so it is shown again before the mouse click on OK.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    dialog.show();
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
