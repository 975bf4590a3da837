/*
 * Checks the JPEG2000 dialog: the file size it estimates, the coupling of slider and presets,
 * which controls each mode enables, and how it replaces or limits the values it is given. The
 * constructor takes the mode, the lossy option, a value for each option and the uncompressed size
 * in bytes; the getters and the estimate label show what became of them. A small helper looks the
 * widgets up by name for the tests.
 */
#include "../Dialog/qvModalDriver.h"
#include "OptionsDialog/qvOptionsJPG2000.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

namespace {
// 100 * 1024 * 1024 bytes, so an estimate in MB can be read directly as a percentage of the
// uncompressed size.
constexpr double kHundredMiB = 104857600.0;

// Gives short names to the widgets of a dialog. It keeps only a reference and looks a widget up on
// each call, so the dialog has to outlive it.
struct Form
{
    CqvOptionsJPG2000& d;
    QComboBox* lossless() const { return childNamed<QComboBox>(&d, "lossless_CBB"); }
    QRadioButton* radio(const char* name) const { return childNamed<QRadioButton>(&d, name); }
    QSlider* slider() const { return childNamed<QSlider>(&d, "quality_SLD"); }
    QComboBox* presets() const { return childNamed<QComboBox>(&d, "quality_CBB"); }
    QLabel* label(const char* name) const { return childNamed<QLabel>(&d, name); }
    QSpinBox* spin(const char* name) const { return childNamed<QSpinBox>(&d, name); }
    QString estimate() const { return label("kBS_LBL")->text(); }
};
} // namespace

TEST(OptionsJPG2000, theEstimateFollowsTheModeAndItsValue)
{
    struct Case
    {
        bool lossless;
        EqvJpeg2000LossyOption option;
        int quality, ratio, size;
        const char* shown;
        // The exact value behind the label, which shows two decimals: 1500 / 1024 is 1.4648..., so
        // the text alone could not check the getter.
        double mebibytes;
    };
    const Case cases[] = {
        {false, EqvJpeg2000LossyQuality, 80, 10, 1500, "30.00 MB", 30.0},
        {false, EqvJpeg2000LossyQuality, 100, 10, 1500, "62.50 MB", 62.5},
        {true, EqvJpeg2000LossyQuality, 80, 10, 1500, "62.50 MB", 62.5},
        {false, EqvJpeg2000LossyRatio, 80, 10, 1500, "10.00 MB", 10.0},
        {false, EqvJpeg2000LossySize, 80, 10, 1500, "1.46 MB", 1500 / 1024.0},
    };
    for (const Case& c : cases) {
        CqvOptionsJPG2000 dialog(c.lossless, c.option, c.quality, c.ratio, c.size, kHundredMiB);
        Form f {dialog};
        EXPECT_EQ(f.estimate(), QString::fromLatin1(c.shown)) << c.shown;
        EXPECT_NEAR(dialog.getEstimatedFileSize(), c.mebibytes, 1e-9) << c.shown;
        EXPECT_EQ(dialog.isLossless(), c.lossless);
        EXPECT_EQ(dialog.getLossyOption(), c.option);
    }
    // Changing a value renews the estimate at once.
    CqvOptionsJPG2000 dialog(false, EqvJpeg2000LossyRatio, 80, 10, 1500, kHundredMiB);
    Form f {dialog};
    // 100 MB at 20:1 is 5 MB.
    f.spin("ratio_SPB")->setValue(20);
    EXPECT_EQ(f.estimate(), QStringLiteral("5.00 MB"));
}

TEST(OptionsJPG2000, theSliderPicksThePresetAndAPresetMovesTheSlider)
{
    CqvOptionsJPG2000 dialog(false, EqvJpeg2000LossyQuality, 80, 10, 1500, kHundredMiB);
    Form f {dialog};
    EXPECT_EQ(f.presets()->currentText(), QStringLiteral("High"));
    EXPECT_EQ(f.label("quality_LBL")->text(), QStringLiteral("80 %"));
    struct Case
    {
        int value;
        const char* preset;
    };
    // Several slider values share one preset: 5 and 35 are both "Low", 60 and 75 both "Med", and
    // 95 is still "High", as only 100 was seen to give "Max".
    const Case cases[] = {{75, "Med"}, {35, "Low"}, {5, "Low"}, {60, "Med"}, {95, "High"}, {100, "Max"}};
    for (const Case& c : cases) {
        f.slider()->setValue(c.value);
        // the preset follows without moving the slider back to its own percentage
        EXPECT_EQ(f.slider()->value(), c.value);
        EXPECT_EQ(f.presets()->currentText(), QString::fromLatin1(c.preset)) << c.value;
        EXPECT_EQ(f.label("quality_LBL")->text(), QString::number(c.value) + QStringLiteral(" %"));
    }
    // The loop ended at 100 with "Max" selected. Selecting the same entry again would be no change
    // and send no signal, so the slider first goes to 35, which moves the preset to "Low".
    f.slider()->setValue(35);
    f.presets()->setCurrentIndex(f.presets()->findText(QStringLiteral("Max")));
    EXPECT_EQ(dialog.getQuality(), 100);
    EXPECT_EQ(f.estimate(), QStringLiteral("62.50 MB"));
}

TEST(OptionsJPG2000, onlyTheControlsOfTheChosenModeAreEnabled)
{
    CqvOptionsJPG2000 dialog(false, EqvJpeg2000LossyQuality, 80, 10, 1500, kHundredMiB);
    dialog.show();
    Form f {dialog};
    // Writes the state of seven widgets as digits: slider, presets and quality label, then ratio
    // field and label, then size field and label. "1110000" means that only the quality group is
    // enabled.
    auto enabled = [&] {
        return QString("%1%2%3%4%5%6%7")
            .arg(f.slider()->isEnabled())
            .arg(f.presets()->isEnabled())
            .arg(f.label("quality_LBL")->isEnabled())
            .arg(f.spin("ratio_SPB")->isEnabled())
            .arg(f.label("ratio_LBL")->isEnabled())
            .arg(f.spin("size_SPB")->isEnabled())
            .arg(f.label("size_LBL")->isEnabled());
    };
    EXPECT_EQ(enabled(), QStringLiteral("1110000"));
    // A real click, so the radio buttons also have to exclude each other.
    QTest::mouseClick(f.radio("size_RDB"), Qt::LeftButton);
    EXPECT_EQ(enabled(), QStringLiteral("0000011"));
    EXPECT_FALSE(f.radio("quality_RDB")->isChecked());
    EXPECT_EQ(dialog.getLossyOption(), EqvJpeg2000LossySize);
    QTest::mouseClick(f.radio("ratio_RDB"), Qt::LeftButton);
    EXPECT_EQ(enabled(), QStringLiteral("0001100"));
    EXPECT_EQ(f.estimate(), QStringLiteral("10.00 MB"));

    // Lossless disables every lossy control, the mode buttons too; back to lossy restores them.
    f.lossless()->setCurrentIndex(f.lossless()->findText(QStringLiteral("Lossless")));
    EXPECT_TRUE(dialog.isLossless());
    EXPECT_EQ(f.estimate(), QStringLiteral("62.50 MB"));
    // Lossless leaves the ":1" and "kB" labels as they were.
    EXPECT_EQ(enabled(), QStringLiteral("0000100"));
    for (const char* name : {"quality_RDB", "ratio_RDB", "size_RDB"}) EXPECT_FALSE(f.radio(name)->isEnabled());
    // The first entry is the lossy one. Ratio was the chosen mode before the switch to lossless
    // and is the one enabled again, so the choice was kept meanwhile.
    f.lossless()->setCurrentIndex(0);
    EXPECT_EQ(enabled(), QStringLiteral("0001100"));
    for (const char* name : {"quality_RDB", "ratio_RDB", "size_RDB"}) EXPECT_TRUE(f.radio(name)->isEnabled());
}

// Zero stands for "no value" and gets a default, 80 for quality, 5 for ratio and 3000 for size.
// Other values outside a control's range are moved to its nearest end.
TEST(OptionsJPG2000, zeroValuesAndAnUnknownOptionAreReplaced)
{
    // Created before the dialog, whose constructor writes the message about the unknown option.
    CqvLogCapture log;
    CqvOptionsJPG2000 dialog(false, EqvJpeg2000LossyOption(3), 0, 0, 0, 0.0);
    const QStringList lines = logTexts(log);
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("F:"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("qvOptionsJPG2000.cpp L:")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("CqvOptionsJPG2000::initDefaultValues")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(": Error: No option set, using EqvJpeg2000LossyQuality.")));
    EXPECT_TRUE(childNamed<QRadioButton>(&dialog, "quality_RDB")->isChecked());
    EXPECT_EQ(dialog.getLossyOption(), EqvJpeg2000LossyQuality);
    EXPECT_EQ(dialog.getQuality(), 80);
    EXPECT_EQ(dialog.getRatio(), 5);
    EXPECT_EQ(dialog.getSize(), 3000);
    // the single-archive options pass no image size
    EXPECT_EQ(childNamed<QLabel>(&dialog, "kBS_LBL")->text(), QStringLiteral("0.00 MB"));
    // values beyond a control's range are limited by it
    CqvOptionsJPG2000 wide(false, EqvJpeg2000LossyQuality, 500, 5000, 7, 0.0);
    // 500 becomes 100, 5000 becomes 1000, and the size of 7 is raised to 50. As 7 is not zero, it
    // does not get the default of 3000.
    EXPECT_EQ(wide.getQuality(), 100);
    EXPECT_EQ(wide.getRatio(), 1000);
    EXPECT_EQ(wide.getSize(), 50);
}

TEST(OptionsJPG2000, theFormHasItsNamesSizeAndButtons)
{
    CqvOptionsJPG2000 dialog(false, EqvJpeg2000LossyQuality, 80, 10, 1500, kHundredMiB);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("CqvOptionsJPG2000"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("JPEG2000"));
    EXPECT_EQ(dialog.minimumSize(), QSize(330, 220));
    EXPECT_EQ(dialog.maximumSize(), QSize(330, 220));
    EXPECT_EQ(childNamed<QLabel>(&dialog, "lossless_LBL")->toolTip(), QStringLiteral("Select the type of compressionr"));
    auto* box = childNamed<QDialogButtonBox>(&dialog, "ok_BOX");
    ASSERT_TRUE(box);
    // An exact comparison, so an additional button would fail here too.
    EXPECT_EQ(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(QV_SCREENS_DIR "/options_jpeg2000.png")));
    QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Cancel has hidden the dialog, and it is shown again for the click on OK.
    dialog.show();
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
