/*
 * Checks the setters for the single archive settings: what they accept, what they fall back to and
 * what they write to the log. Each test makes its own options object and looks at the stored
 * fields through the reference from values(), so a setter's effect shows at once. Refused input
 * follows one of two patterns: the name, path and resolution keep their previous value, while the
 * enumerations and save options go to a fixed default. The last test runs setSACTask, which
 * combines arguments with the general save options.
 */
#include "Options/qvFilterOptions.h"
#include "qvTestLog.h"
#include "qvTestOptions.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {
// Adds the prefix that captured lines carry, so the tables and checks can hold the bare message.
QString logged(const char* text)
{
    return QStringLiteral("qvDebug: ") + QString::fromUtf8(text);
}
} // namespace

TEST(SingleArchiveSettings, NameAndPath)
{
    CqvTestOptions options;
    auto& v = options.values();
    QTemporaryDir dir;
    const QString folder = dir.filePath("archive");
    const QString file = dir.filePath("plain.txt");
    // The temporary QFile creates an empty file and closes it at the end of the statement. Only
    // its existence matters: it is a path that is not a directory.
    QFile(file).open(QIODevice::WriteOnly);
    // Both fields start with known values, because the refusal messages quote the value that is
    // kept.
    v.SACName = "Stored";
    v.SACPath = folder;

    {
        // The block limits the capture to the refused call, so lines from the later calls do not
        // mix with it.
        CqvLogCapture log;
        EXPECT_FALSE(options.setSACName(QString()));
        EXPECT_EQ(v.SACName, QString("Stored"));
        EXPECT_TRUE(
            log.lines().contains(logged("CqvFilterOptions::setSACName(): has been called with a empty "
                                        "parameter. mSACName will be set to Stored.")));
    }
    EXPECT_TRUE(options.setSACName("Roll 12"));
    EXPECT_EQ(v.SACName, QString("Roll 12"));

    // a missing folder is created and taken
    EXPECT_TRUE(options.setSACPath(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(v.SACPath, folder);

    struct Case
    {
        const char* what;
        QString path;
        QString message;
    };
    // The three refusals are told apart only by their message: no path given, a path that exists
    // but is a file, and a path that cannot be made. Each message ends with the folder that stays
    // in force.
    const Case refusals[] = {
        {"empty", QString(),
            "qvDebug: CqvFilterOptions::setSACPath(): has been called with a empty parameter. mSACPath will "
            "be set "
            "to "
                + folder + "."},
        {"a file", file,
            "qvDebug: CqvFilterOptions::setSACPath(): has been called with a inconsistent parameter: path "
                + file + " is not a directory! mSACPath will be set to " + folder + "."},
        // below a plain file no folder can be made
        {"cannot be created", file + "/sub",
            "qvDebug: CqvFilterOptions::setSACPath(): has been called with a inconsistent parameter: path "
                + file + "/sub does not exist! mSACPath will be set to " + folder + "."},
    };
    for (const auto& c : refusals) {
        CqvLogCapture log;
        EXPECT_FALSE(options.setSACPath(c.path)) << c.what;
        // Checked after each row, since the next row's message expects the same folder again.
        EXPECT_EQ(v.SACPath, folder) << c.what;
        EXPECT_TRUE(log.lines().contains(c.message)) << c.what << "\n"
                                                     << log.lines().join("\n").toStdString();
    }
}

TEST(SingleArchiveSettings, ResolutionAndOutputSize)
{
    CqvTestOptions options;
    auto& v = options.values();
    v.SACResValue = 600.0;
    // NaN has its own row because it compares false with everything: a check written as "value <=
    // 0" would let it through.
    for (double bad : {0.0, -1.5, std::numeric_limits<double>::quiet_NaN()}) {
        CqvLogCapture log;
        // The return value cannot tell a caller that the resolution was refused; only the
        // unchanged field and the log line show it.
        EXPECT_TRUE(options.setSACResValue(bad)); // true in every case
        EXPECT_EQ(v.SACResValue, 600.0);
        // This has to be an ASSERT, as last() on an empty list is not allowed and the test must
        // stop before it.
        ASSERT_FALSE(log.lines().isEmpty());
        // Only the start and end of the line are compared. The part between them, which changes
        // with the refused value, is left open.
        EXPECT_TRUE(log.lines().last().startsWith(
            "qvDebug: CqvFilterOptions::setSACResValue(): has been called with a invalid parameter "))
            << bad;
        EXPECT_TRUE(log.lines().last().endsWith(". mSACResDPI will be set to 600")) << bad;
    }
    // A fractional resolution is kept as it is, without rounding to a whole number.
    EXPECT_TRUE(options.setSACResValue(1200.5));
    EXPECT_EQ(v.SACResValue, 1200.5);

    v.SACSizeConstraint = 2;
    v.SACSizeConstraintValue = 4.5;
    // Changing between valid constraints leaves the constraint value alone: 4.5 survives the step
    // from 2 to 1.
    options.setSACSizeConstraint(1);
    EXPECT_EQ(v.SACSizeConstraint, 1);
    EXPECT_EQ(v.SACSizeConstraintValue, 4.5);
    {
        CqvLogCapture log;
        // An invalid constraint resets two fields, not one: the constraint goes to 0 and its value
        // drops from 4.5 to 0.0.
        options.setSACSizeConstraint(3);
        EXPECT_EQ(v.SACSizeConstraint, 0);
        EXPECT_EQ(v.SACSizeConstraintValue, 0.0);
        EXPECT_TRUE(
            log.lines().contains(logged("CqvFilterOptions::setSACSizeConstraint(): has been called with a "
                                        "invalid parameter 3. mSACResDPI will be set to 0")));
    }
    {
        // The block above left 0.0 here, so a nonzero value is put back; otherwise the reset below
        // would prove nothing.
        v.SACSizeConstraintValue = 4.5;
        CqvLogCapture log;
        options.setSACSizeConstraintValue(-1.25);
        EXPECT_EQ(v.SACSizeConstraintValue, 0.0);
        EXPECT_TRUE(
            log.lines().contains(logged("CqvFilterOptions::setSACSizeConstraintValue(): has been called "
                                        "with a invalid parameter -1.25. mSACResDPI will be set to 0")));
    }
    options.setSACSizeConstraintValue(0.0);
    EXPECT_EQ(v.SACSizeConstraintValue, 0.0);

    // 5 is the last valid unit number and means pixels. The next one, 6, falls back to inches
    // rather than keeping pixels.
    options.setSACOutputSizeUnitDimension(5);
    EXPECT_EQ(v.SACOutputSizeUnitDimension, EqvUnitDimension_Pixel);
    {
        CqvLogCapture log;
        options.setSACOutputSizeUnitDimension(6);
        EXPECT_EQ(v.SACOutputSizeUnitDimension, EqvUnitDimension_Inch);
        EXPECT_TRUE(
            log.lines().contains(logged("CqvFilterOptions::setSACOutputSizeUnitDimension has been called "
                                        "with a non-valid parameter. UnitDimension will be reset.")));
    }
    // The argument is a language number, not a unit: 2 selects centimetres and 1 inches. Inches
    // were already set by the reset above, so centimetres come first and both calls make a visible
    // change.
    options.setSACOutputSizeUnitFromLanguage(2);
    EXPECT_EQ(v.SACOutputSizeUnitDimension, EqvUnitDimension_Cm);
    options.setSACOutputSizeUnitFromLanguage(1);
    EXPECT_EQ(v.SACOutputSizeUnitDimension, EqvUnitDimension_Inch);
}

TEST(SingleArchiveSettings, EnumerationsAndSaveOptionsFallBack)
{
    CqvTestOptions options;
    auto& v = options.values();
    // The upper limit for the prescan factor is this field, not a constant. With 8 here, the row
    // with 8 is accepted and the row with 9 goes back to 1.
    v.MaximumHiResPrescanFactor = 8;
    using Setter = std::function<void(int)>;
    using Getter = std::function<int()>;
    // One row is one setter call. The std::function members let setters and fields of different
    // types share a table, with enumerations cast to int by the getter. The lambdas capture by
    // reference, so options and v must outlive the table.
    struct Case
    {
        const char* what;
        Setter set;
        Getter get;
        // value goes to the setter and expected is read back. They are equal for accepted input;
        // otherwise expected is the default.
        int value, expected;
        // A null message does not always mean that the value was kept: a delete duration of -3
        // becomes 0 without a log line.
        const char* message; // nullptr: valid, no line
    };
    // The rows run in order on the same object, and many sit right at a limit. JPEG quality takes
    // 0 but turns 101 into 80; JPEG 2000 quality takes 5 but turns 4 into 80; a size of 49 becomes
    // 3000, while 100000 is kept. Where a valid row comes before an invalid one for the same
    // field, as with mode 9 and then 0, the reset has to overwrite a value that was really stored.
    const Case cases[] = {
        {"posneg 3", [&](int x) { options.setSACPosNegMode(x); }, [&] { return int(v.SACPosNegMode); }, 3, 3,
            nullptr},
        {"posneg 0", [&](int x) { options.setSACPosNegMode(x); }, [&] { return int(v.SACPosNegMode); }, 0, 1,
            "CqvFilterOptions::setSACPosNegMode() was called with a non-valid parameter. Class member has "
            "been "
            "reset to 1"},
        {"cmode 9", [&](int x) { options.setSACActionCMode(x); }, [&] { return int(v.SACActionCMode); }, 9, 9,
            nullptr},
        {"cmode 0", [&](int x) { options.setSACActionCMode(x); }, [&] { return int(v.SACActionCMode); }, 0, 1,
            "CqvFilterOptions::setSACActionCMode() was called with a non-valid parameter. Class member has "
            "been "
            "reset to 1"},
        {"hires 8", [&](int x) { options.setSACHighresPrescanFactor(x); },
            [&] { return v.SACHighresPrescanFactor; }, 8, 8, nullptr},
        {"hires 9", [&](int x) { options.setSACHighresPrescanFactor(x); },
            [&] { return v.SACHighresPrescanFactor; }, 9, 1,
            "CqvFilterOptions::setSACHighresPrescanFactor() was called with a non-valid parameter. Class "
            "member "
            "has been reset to 1"},
        {"hires 0", [&](int x) { options.setSACHighresPrescanFactor(x); },
            [&] { return v.SACHighresPrescanFactor; }, 0, 1,
            "CqvFilterOptions::setSACHighresPrescanFactor() was called with a non-valid parameter. Class "
            "member "
            "has been reset to 1"},
        {"jpeg quality 101", [&](int x) { options.setSACJPEGQuality(x); }, [&] { return v.SACJPEGQuality; },
            101, 80,
            "CqvFilterOptions::setJPEGQuality() was called with a non-valid parameter. Class member has been "
            "reset "
            "to 80"},
        {"jpeg quality 0", [&](int x) { options.setSACJPEGQuality(x); }, [&] { return v.SACJPEGQuality; }, 0,
            0, nullptr},
        {"jpeg format 3", [&](int x) { options.setSACJPEGFormatWithChecks(x); },
            [&] { return v.SACJPEGFormat; }, 3, 0,
            "CqvFilterOptions::setJPEGFormatWithChecks() has been called with a non-valid parameter; will be "
            "reset "
            "to EqvEqvJpegFormatStandard."},
        {"j2k option -1", [&](int x) { options.setSACJPEG2000LossyOptionWithChecks(x); },
            [&] { return v.SACJPEG2000LossyOption; }, -1, 0,
            "CqvFilteroPtions::setPEG2000LossyOptionWithChecks() Warning: Member has been set to default "
            "value "
            "EqvJpeg2000LossyQuality."},
        {"j2k quality 4", [&](int x) { options.setSACJPEG2000LossyQualityWithChecks(x); },
            [&] { return v.SACJPEG2000LossyQuality; }, 4, 80,
            "CqvFilterOptions::setJPEG2000LossyQualityWithChecks() has been called with a non-valid "
            "parameter; "
            "will be reset to 80."},
        {"j2k quality 5", [&](int x) { options.setSACJPEG2000LossyQualityWithChecks(x); },
            [&] { return v.SACJPEG2000LossyQuality; }, 5, 5, nullptr},
        {"j2k ratio 1001", [&](int x) { options.setSACJPEG2000LossyRatioWithChecks(x); },
            [&] { return v.SACJPEG2000LossyRatio; }, 1001, 10,
            "CqvFilterOptions::setJPEG2000LossyRatioWithChecks() has been called with a non-valid parameter; "
            "will "
            "be reset to 10."},
        {"j2k size 49", [&](int x) { options.setSACJPEG2000LossySizeWithChecks(x); },
            [&] { return v.SACJPEG2000LossySize; }, 49, 3000,
            "CqvFilterOptions::setJPEG2000LossySizeWithChecks() has been called with a non-valid parameter; "
            "will "
            "be reset to 3000."},
        {"j2k size 100000", [&](int x) { options.setSACJPEG2000LossySizeWithChecks(x); },
            [&] { return v.SACJPEG2000LossySize; }, 100000, 100000, nullptr},
        {"delete duration -3", [&](int x) { options.setSACDataBaseDeleteDuration(x); },
            [&] { return v.SACDataBaseDeleteDuration; }, -3, 0, nullptr},
    };
    for (const auto& c : cases) {
        // A new capture for each row, so that the lines belong to this one call.
        CqvLogCapture log;
        c.set(c.value);
        EXPECT_EQ(c.get(), c.expected) << c.what;
        // Joining all lines before the comparison also proves that the setter logged exactly one
        // message; a second line would make the texts differ.
        const QStringList lines = log.lines();
        if (c.message)
            EXPECT_EQ(lines.join("\n"), logged(c.message)) << c.what;
        else
            EXPECT_TRUE(lines.isEmpty()) << c.what << lines.join("\n").toStdString();
    }
}

TEST(SingleArchiveSettings, FrameSettingNoneClearsTheField)
{
    CqvTestOptions options;
    // A real name goes in first, so the empty result below can only come from clearing it.
    options.setSACFrameSetting("Slides 35 mm");
    EXPECT_EQ(options.getSACFrameSetting(), QString("Slides 35 mm"));
    // The "none" entry is recognised by its displayed text, so the test passes it through the same
    // tr() instead of a bare literal. The label itself must not end up in the field.
    options.setSACFrameSetting(CqvFilterOptions::tr("No frame settings"));
    EXPECT_TRUE(options.getSACFrameSetting().isEmpty());
}

TEST(SingleArchiveSettings, TaskTakesTheGeneralSaveOptions)
{
    CqvTestOptions options;
    auto& v = options.values();
    QTemporaryDir dir;
    // The limit has to leave room for the factor 3 below, as setSACHighresPrescanFactor resets a
    // factor above the maximum to 1.
    v.MaximumHiResPrescanFactor = 4;
    v.HiResPrescanFactor = 3;
    v.JPEG2000IsLossless = false;
    v.JPEG2000LossyOption = 2;
    // These numbers differ from the defaults 80, 10 and 3000 that the setters fall back to, and
    // from each other, so a reset or a mixed-up field would show in the checks at the end.
    v.JPEG2000LossyQuality = 55;
    v.JPEG2000LossyRatio = 40;
    v.JPEG2000LossySize = 777;
    v.JPEGQuality = 91;
    v.JPEGFormat = 1;
    v.SACResValue = 300.0;

    CqvLogCapture log;
    // The arguments after the path are image format 6, positive/negative mode 2, colour mode 10,
    // resolution -5.0, scale 1.5 and deepstack. Mode 10 and the resolution are invalid on purpose:
    // one bad argument must not keep the others from being stored.
    options.setSACTask("Task", dir.path(), 6, 2, 10, -5.0, 1.5, true);
    EXPECT_EQ(v.SACName, QString("Task"));
    EXPECT_EQ(v.SACPath, dir.path());
    EXPECT_EQ(v.SACImageFormat, 6);
    EXPECT_EQ(v.SACPosNegMode, EqvActionPosNeg_Kodachrome);
    EXPECT_EQ(int(v.SACActionCMode), 1);
    // Searches for the line instead of comparing the whole log, because the same call also refuses
    // a resolution.
    EXPECT_TRUE(
        log.lines().contains(logged("CqvFilterOptions::setSACActionCMode() was called with a non-valid "
                                    "parameter. Class member has been reset to 1")));
    EXPECT_EQ(v.SACResValue, 300.0); // refused resolution
    EXPECT_EQ(v.SACScale, 1.5);
    EXPECT_TRUE(v.SACDeepstack);
    // From here on the values come from the general options set at the top, not from the arguments
    // of the call.
    EXPECT_EQ(v.SACHighresPrescanFactor, 3);
    EXPECT_FALSE(v.SACJPEG2000IsLossless);
    EXPECT_EQ(v.SACJPEG2000LossyOption, 2);
    EXPECT_EQ(v.SACJPEG2000LossyQuality, 55);
    EXPECT_EQ(v.SACJPEG2000LossyRatio, 40);
    EXPECT_EQ(v.SACJPEG2000LossySize, 777);
    EXPECT_EQ(v.SACJPEGQuality, 91);
    EXPECT_EQ(v.SACJPEGFormat, 1);
}
