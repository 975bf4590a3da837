/*
 * Loads parameter sets into a CqvScanFrame and checks what the frame keeps, repairs and logs. Most
 * tests take one path: FrameFixture builds a frame, a CqvParameterSet goes in through
 * setParameter, in some tests validateImageSourceRelatedParameters then checks the frame against a
 * head built by source(), and getters and captured log lines are compared with a table row. The
 * later tests copy settings from one frame to another and need fixtures bound to a control.
 * Launcher kind, image file mode and the no-infrared option live outside the frame, so a test that
 * changes one has to put it back.
 */
#include "Base/qvSystem.h"
#include "Base/qvXmlElement.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameScanType.h"
#include "Scanner/qvScannerHelper.h"
#include "qvScanTestSupport.h"
#include "qvTestLog.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace NqvScanTest;

namespace {
// These texts are compared in full, prefix and punctuation included, so a change to the frame's
// wording has to be repeated here. Several tables list them in the order in which the frame logs
// them.
const char* const kRotationReset = "qvDebug: Warning: CqvScanFrame has reset the output rotation angle.";
const char* const kAutoFocusReset
    = "qvDebug: GqvParam_Warning: CqvScanFrame::setParameter error: mFocusInfo.autoFocusType input not valid!";
const char* const kFixedFocusReset
    = "qvDebug: GqvParam_Warning: CqvScanFrame::setParameter error: mFocusInfo.getSetFocusType input not valid!";
const char* const kNameReset = "qvDebug: Warning: CqvScanFrame has reset the output file name.";
const char* const kFolderReset = "qvDebug: Warning: CqvScanFrame has reset the output directory.";
const char* const kAreaReset = "qvDebug: Warning: CqvScanFrame has reset the scan area.";
const char* const kDpiReset = "qvDebug: Warning: CqvScanFrame has reset the output dpi value.";
const char* const kScaleReset = "qvDebug: Warning: CqvScanFrame has to reset its scale.";
const char* const kFormatReset = "qvDebug: Warning: CqvScanFrame has reset the output file format";
const char* const kIRDisabled
    = "qvDebug: Warning: CqvScanFrame has disabled the iQLR scan because it is no supported by the source.";
const char* const kDeepstackDisabled
    = "qvDebug: Warning: CqvScanFrame has disabled the Deepstack scan because it is no supported by the source.";
const char* const kExpMax = "qvDebug: GqvParam_Warning: CqvScanFrame::validateImageSourceRelatedParameters error: "
                            "expMax input not valid!";
const char* const kExpMin = "qvDebug: GqvParam_Warning: CqvScanFrame::validateImageSourceRelatedParameters error: "
                            "expMin input not valid!";

// A frame with an output folder that exists, so that the folder rule leaves it alone.
struct FrameFixture
{
    // Declared before the frame, so it is destroyed after it: the directory stays on disk for as
    // long as the frame points to it.
    QTemporaryDir folder;
    std::unique_ptr<CqvScanFrame> frame;
    // The unbound frame covers 2 x 3 inches without a turn, and the focus point test relies on
    // that size. Tests that call getControl() or read filters pass true.
    explicit FrameFixture(bool bound = false)
    {
        frame = bound ? makeControlledFrame() : makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0));
        frame->setDirectory(folder.path());
    }
};

// A source of 8 x 10 inches with the resolutions 150, 300 and 600 and the given capability keys.
CqvScannerHelper source(const std::vector<std::pair<const char*, QString>>& caps = {})
{
    CqvBitmapHead head;
    head.parameterSet().setValue("SupportedResolutions", std::vector<int> {150, 300, 600});
    // Divided by the unit divisor of 600 this gives the size in inches: 4800 / 600 = 8 and 6000 /
    // 600 = 10.
    head.parameterSet().setValue("HighestResolutionMaxPixels", QPointF(4800, 6000));
    head.parameterSet().setValue("UnitDivisor", 600);
    // Written last, so a capability given by a test replaces a default of the same key. The values
    // are text, so the reading side has to parse them.
    for (const auto& cap : caps) head.parameterSet().setValue(cap.first, cap.second);
    return CqvScannerHelper(head);
}

// Restores the launcher kind and the program mode a test changes.
struct ModeGuard
{
    // Runs in the destructor, so the modes are also put back when an ASSERT leaves the test early.
    // It sets fixed values, launcher kind 0 and image file mode off, not the ones found before the
    // test.
    ~ModeGuard()
    {
        options().setLauncherKind(0);
        NqvSystem::setImageFileMode(false);
    }
};
} // namespace

// Checks two things: a frame's own set written back leaves it unchanged, and a set with many
// altered keys passes through another frame without loss. The altered set is never loaded into the
// frame it was read from, so the target can only match it by taking the keys over.
TEST(ScanFrameParameters, GetThenSetIsTheIdentity)
{
    FrameFixture fresh;
    const CqvParameterSet before = fresh.frame->getParameter();
    fresh.frame->setParameter(before);
    EXPECT_EQ(fresh.frame->getParameter(), before);

    // Every key changed from its fresh value survives the round trip through a second frame.
    FrameFixture changed;
    CqvParameterSet set = changed.frame->getParameter();
    set.setValue("Name", QStringLiteral("Holiday 12"));
    set.setValue("OutResDPI", 1234.5);
    set.setValue("PrintResDPI", 300.0);
    set.setValue("AreaInches", CqvRotatedRectD(0.5, 0.25, 2.5, 3.75, 12.5));
    set.setValue("Scale", doublePairToValueString(0.5, 0.75));
    set.setValue("FlipV", true);
    set.setValue("RotationState", 3u);
    // Infrared and Deepstack are kept here because loading does not ask a source whether it
    // supports them. Only the validation against a source switches them off.
    set.setValue("isWithIR", true);
    set.setValue("Deepstack", true);
    set.setValue("LockScaleXY", false);
    set.setValue("LockOutSizeX", true);
    set.setValue("ImageFormat", int(CFH_JPEG));
    // The point has to lie inside the area set above, or loading would move it and the comparison
    // would fail. Turned by 12.5 degrees, the 2 x 3.5 inch area spans about 2.71 x 3.85, so 1.5
    // and 2.0 stay as they are.
    set.setValue("AutoFocusX", 1.5);
    set.setValue("AutoFocusY", 2.0);
    // 2 and 1 are modes that loading accepts; 3 for the autofocus or 2 for the fixed focus would
    // be reset to 0 with a warning.
    set.setValue("DoAutoFocus", 2);
    set.setValue("DoFixedFocus", 1);
    set.setValue("FixedFocusVal", 64.0);
    set.setValue("General_Bitdepth", 8);
    set.setValue("General_ColorMode", 1);
    set.setValue("IsLayerActive_SCC", std::vector<bool> {true, false, true});
    set.setValue("isRoutewiseFrame", true);
    set.setValue("CheckForAutoUSMFilterActivation", false);
    FrameFixture target;
    CqvLogCapture log;
    target.frame->setParameter(set);
    // An empty log shows that no reset rule stepped in, so the equality below is not the result of
    // a repair.
    EXPECT_EQ(log.take(), QStringList());
    EXPECT_EQ(target.frame->getParameter(), set);
}

// One load has to give one signal, with the new bit depth as its second argument. The count is
// asserted before at(0) is read, since an empty spy has no first entry.
TEST(ScanFrameParameters, SetParameterAnnouncesTheScanTypeOnce)
{
    FrameFixture f;
    QSignalSpy scanType(f.frame.get(), &CqvScanFrame::signalScanTypeChanged);
    CqvParameterSet set;
    set.setValue("General_Bitdepth", 8);
    f.frame->setParameter(set);
    ASSERT_EQ(scanType.count(), 1);
    EXPECT_EQ(scanType.at(0).at(1).toInt(), 8);
    EXPECT_EQ(f.frame->getBitDepth(), 8);
}

// A loaded scan type reaches the filters that depend on it, also when the depth itself is the
// frame's old one (a switched-off curve stage comes back for a developed 16-bit frame).
TEST(ScanFrameParameters, LoadedScanTypeReachesGradationAndSaturation)
{
    struct Case
    {
        // The first three fields are loaded together in one set; the last two are the states
        // expected afterwards.
        int colourMode;
        int bitDepth;
        bool hdr;
        bool curves;
        bool saturation;
    };
    // Depth 1 and HDR each switch off both curves and saturation. Colour mode 1 at 16 bits keeps
    // the curves but loses the saturation, so the two filters follow different rules.
    const Case cases[] = {{3, 16, false, true, true}, {3, 8, false, true, true}, {3, 1, false, false, false},
        {3, 16, true, false, false}, {1, 16, false, true, false}};
    const QString gradation = QStringLiteral("qvGradation");
    const QString saturation = QStringLiteral("qvSaturation");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colourMode << "/" << c.bitDepth << "/" << c.hdr);
        FrameFixture f(true);
        CqvControl* control = f.frame->getControl();
        ASSERT_NE(control, nullptr);
        // What an earlier frame left behind: curves and saturation switched off.
        f.frame->setFilterEnabled(false, gradation, 4);
        f.frame->setFilterEnabled(false, saturation, 0);
        // Makes sure the curves really start switched off. Otherwise the rows that expect them on
        // would pass even if loading did nothing.
        ASSERT_FALSE(control->isFilterLevelActive(gradation, 4));
        CqvParameterSet set;
        set.setValue("General_ColorMode", c.colourMode);
        set.setValue("General_Bitdepth", c.bitDepth);
        set.setValue("General_HdrMode", c.hdr);
        f.frame->setParameter(set);
        EXPECT_EQ(control->isFilterLevelActive(gradation, 4), c.curves);
        // Saturation is read through the control's black list, where a listed filter is a disabled
        // one, while the curves are read as a single level of their filter.
        EXPECT_EQ(!control->getBlackList().contains(saturation), c.saturation);
    }
}

// Covers the repairs made by setParameter alone, without a source. A value out of range falls back
// to 0 with one warning, while an accepted value stays and logs nothing.
TEST(ScanFrameParameters, ResetRulesRepairWhatCannotBeScanned)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<const char*, QString>> keys;
        QStringList log;
        int rotation, autoFocus, fixedFocus;
    };
    // Rotation 3 is kept, while 5 and -1 become 0. The two focus modes have different limits: 2 is
    // accepted for the autofocus but reset for the fixed focus.
    const Case cases[] = {
        {"rotation 5", {{"RotationState", "5 "}}, {kRotationReset}, 0, 0, 0},
        {"rotation -1", {{"RotationState", "-1 "}}, {kRotationReset}, 0, 0, 0},
        {"turns and flips kept", {{"RotationState", "3 "}, {"FlipH", "TRUE "}, {"FlipV", "TRUE "}}, {}, 3, 0, 0},
        {"focus modes 3 and 2", {{"DoAutoFocus", "3 "}, {"DoFixedFocus", "2 "}}, {kAutoFocusReset, kFixedFocusReset},
            0, 0, 0},
        {"autofocus 2 is a mode", {{"DoAutoFocus", "2 "}, {"DoFixedFocus", "1 "}}, {}, 0, 2, 1},
        // Read whole: the low 32 bits of this number would be 2.
        {"autofocus beyond 32 bits", {{"DoAutoFocus", "4294967298 "}}, {kAutoFocusReset}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        FrameFixture f;
        CqvParameterSet set;
        for (const auto& key : c.keys) set.setValue(key.first, key.second);
        // Starts after the fixture is built, so messages from creating the frame stay out of the
        // comparison.
        CqvLogCapture log;
        f.frame->setParameter(set);
        // The whole list is compared, so an extra, missing or reordered warning fails the row too.
        EXPECT_EQ(log.take(), c.log) << c.what;
        EXPECT_EQ(f.frame->geometry().getRotationState(), c.rotation) << c.what;
        EXPECT_EQ(f.frame->getFocusInfo().doAutoFocus, c.autoFocus) << c.what;
        EXPECT_EQ(f.frame->getFocusInfo().doFixedFocus, c.fixedFocus) << c.what;
    }
    FrameFixture flips;
    CqvParameterSet set;
    // Only one flip is given, to show that the two directions are stored apart and the other one
    // stays off.
    set.setValue("FlipH", true);
    flips.frame->setParameter(set);
    EXPECT_TRUE(flips.frame->geometry().getFlipH());
    EXPECT_FALSE(flips.frame->geometry().getFlipV());

    // getParameter writes uncorrected modes as they are, with its own warnings.
    FrameFixture raw;
    set = raw.frame->getParameter();
    set.setValue("DoAutoFocus", 3);
    set.setValue("DoFixedFocus", 2);
    raw.frame->setParameter(set);
    int autoFocus = -1;
    raw.frame->getParameter().getValue("DoAutoFocus", autoFocus);
    // The mode 3 was already replaced by 0 while loading, so the set read back holds 0.
    EXPECT_EQ(autoFocus, 0);
}

TEST(ScanFrameParameters, NameFolderAndFocusPointAreRepaired)
{
    FrameFixture f;
    CqvParameterSet set;
    // The colon makes the name unusable, and the frame falls back to "Untitled".
    set.setValue("Name", QStringLiteral("a:b"));
    // The parent folder exists but this subfolder does not, which is enough for the frame to fall
    // back to the pictures folder.
    set.setValue("Directory", f.folder.path() + QStringLiteral("/missing"));
    set.setValue("AreaInches", CqvRotatedRectD(1, 1, 3, 4, 0)); // 2 wide, 3 high
    set.setValue("AutoFocusX", -1.0);
    set.setValue("AutoFocusY", 2.5);
    CqvLogCapture log;
    f.frame->setParameter(set);
    const QStringList lines = log.take();
    // Only the presence of the two warnings is checked, so neither their order nor other lines
    // matter here.
    EXPECT_TRUE(lines.contains(QString::fromLatin1(kFolderReset)));
    EXPECT_TRUE(lines.contains(QString::fromLatin1(kNameReset)));
    EXPECT_EQ(f.frame->getName(), QStringLiteral("Untitled"));
    // mid(5) drops the first five characters, the length of a "file:" prefix, because the frame
    // holds its directory as a plain path.
    EXPECT_EQ(f.frame->getDirectory(), NqvSystem::getPicturesFolder().mid(5));
    // Each coordinate is repaired on its own: -1 is raised to 0, while 2.5 stays because it lies
    // within the height of 3.
    EXPECT_EQ(f.frame->getFocusInfo().autoFocusX, 0.0);
    EXPECT_EQ(f.frame->getFocusInfo().autoFocusY, 2.5);

    struct Point { double x, y, ex, ey; };
    // Too large a value goes to the far edge, so 5, 5 becomes 2, 3. NaN and minus infinity become
    // 0, and the valid coordinate beside them is kept.
    const Point points[] = {{5, 5, 2, 3}, {std::nan(""), 1, 0, 1}, {1, -std::numeric_limits<double>::infinity(), 1, 0}};
    for (const Point& p : points) {
        FrameFixture g;
        CqvParameterSet s;
        // No area is given, so the fixture's own 2 x 3 inches set the limits.
        s.setValue("AutoFocusX", p.x);
        s.setValue("AutoFocusY", p.y);
        g.frame->setParameter(s);
        EXPECT_EQ(g.frame->getFocusInfo().autoFocusX, p.ex) << p.x;
        EXPECT_EQ(g.frame->getFocusInfo().autoFocusY, p.ey) << p.y;
    }

    // An area of 2 x 3 inches turned by 30 degrees spans about 3.23 x 3.60: the point is held
    // in that extent, not in the unturned one.
    FrameFixture turned;
    CqvParameterSet s;
    s.setValue("AreaInches", CqvRotatedRectD(1, 1, 3, 4, 30));
    // Both values exceed the unturned size, 2.5 against 2 and 3.5 against 3, so they only survive
    // if the limit is taken from the turned extent.
    s.setValue("AutoFocusX", 2.5);
    s.setValue("AutoFocusY", 3.5);
    turned.frame->setParameter(s);
    EXPECT_DOUBLE_EQ(turned.frame->getFocusInfo().autoFocusX, 2.5);
    EXPECT_DOUBLE_EQ(turned.frame->getFocusInfo().autoFocusY, 3.5);
    s.setValue("AutoFocusY", 5.0);
    turned.frame->setParameter(s);
    // The turned height is 2 * sin 30 + 3 * cos 30 = 1 + 3 * 0.866, about 3.598, and sqrt(0.75) is
    // cos 30. The 5.0 is cut down to that value.
    EXPECT_NEAR(turned.frame->getFocusInfo().autoFocusY, 1.0 + 3.0 * std::sqrt(0.75), 1e-9);
}

// Deepstack needs a maximum exposure above the minimum, and infrared needs a source that offers
// it. What the frame asked for is switched off with a warning when the source cannot do it.
TEST(ScanFrameParameters, ValidationAgainstTheSourceExposuresAndInfrared)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<const char*, QString>> caps;
        // The two "asked" fields are loaded before the validation; the three flags after the log
        // are the expected state after it.
        bool irAsked, deepstackAsked;
        QStringList log;
        bool ir, deepstack, supportsIR;
    };
    // With 2 and 2 there is no range, so Deepstack goes off; with 0 and 2.5 it stays. A maximum of
    // 4.5 or NaN is refused first and Deepstack is disabled after it, hence two lines in that
    // order. A minimum of -1 is only warned about: it counts as 0, the range 0 to 2 remains, and
    // Deepstack stays on.
    const Case cases[] = {
        {"min equals max", {{"MinExposure", "2 "}, {"MaxExposure", "2 "}}, false, true, {kDeepstackDisabled}, false,
            false, false},
        {"max 1.0", {{"MaxExposure", "1.0 "}}, false, true, {kDeepstackDisabled}, false, false, false},
        {"max 4.5", {{"MaxExposure", "4.5 "}}, false, true, {kExpMax, kDeepstackDisabled}, false, false, false},
        {"min -1 counts as 0", {{"MinExposure", "-1 "}, {"MaxExposure", "2 "}}, false, true, {kExpMin}, false, true,
            false},
        {"max not a number", {{"MaxExposure", "nan "}}, false, true, {kExpMax, kDeepstackDisabled}, false, false,
            false},
        {"range supported", {{"MinExposure", "0 "}, {"MaxExposure", "2.5 "}}, false, true, {}, false, true, false},
        {"no infrared", {}, true, false, {kIRDisabled}, false, false, false},
        {"infrared", {{"ScanModeSupportsIR", "TRUE "}}, true, false, {}, true, false, true},
    };
    for (const Case& c : cases) {
        FrameFixture f;
        CqvParameterSet set;
        set.setValue("isWithIR", c.irAsked);
        set.setValue("Deepstack", c.deepstackAsked);
        f.frame->setParameter(set);
        // Created after setParameter, so it holds only what the validation logs.
        CqvLogCapture log;
        f.frame->validateImageSourceRelatedParameters(source(c.caps));
        EXPECT_EQ(log.take(), c.log) << c.what;
        EXPECT_EQ(f.frame->isWithIR(), c.ir) << c.what;
        EXPECT_EQ(f.frame->isDeepstack(), c.deepstack) << c.what;
        EXPECT_EQ(f.frame->scanType().getScanModeSupportsIR(), c.supportsIR) << c.what;
    }
}

TEST(ScanFrameParameters, WhileAnImageWithoutInfraredIsOpenedTheInfraredTestIsLeftOut)
{
    using Caps = std::vector<std::pair<const char*, QString>>;
    struct Case
    {
        const char* what;
        bool noInfraredImage;
        Caps caps;
        QStringList log;
        bool ir, supportsIR;
    };
    // A frame that asks for infrared, against a source with and one without it.
    const Case cases[] = {
        {"source with infrared", false, {{"ScanModeSupportsIR", "TRUE "}}, {}, true, true},
        {"source without infrared", false, {}, {kIRDisabled}, false, false},
        {"with infrared, test left out", true, {{"ScanModeSupportsIR", "TRUE "}}, {}, true, false},
        {"without infrared, test left out", true, {}, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameFixture f;
        CqvParameterSet set;
        set.setValue("isWithIR", true);
        f.frame->setParameter(set);
        // The option is on only around the validation and is taken back before the checks. Left
        // on, it would make later tests miss the infrared warning they expect.
        options().setNoInfraredImage(c.noInfraredImage);
        CqvLogCapture log;
        f.frame->validateImageSourceRelatedParameters(source(c.caps));
        options().setNoInfraredImage(false);
        EXPECT_EQ(log.take(), c.log);
        EXPECT_EQ(f.frame->isWithIR(), c.ir);
        EXPECT_EQ(f.frame->scanType().getScanModeSupportsIR(), c.supportsIR);
    }
}

// Checks area, resolution and scale one at a time against the 8 x 10 inch source. Each row spoils
// at most one of them, so an expected warning can be traced to a single value.
TEST(ScanFrameParameters, ValidationAgainstTheSourceAreaResolutionAndScale)
{
    const double nan = std::nan("");
    struct Case
    {
        const char* what;
        CqvRotatedRectD area;
        double dpi;
        CqvSizeD scale;
        // The name matters: a frame called "BackFrame" gets the same corrected resolution as
        // others, but without the warning.
        const char* name;
        QStringList log;
        CqvRectD expectedArea;
        double expectedDpi;
    };
    // An area that overlaps the source is cut to the common part: 6 to 9 by 9 to 12 becomes 6 to 8
    // by 9 to 10. One that lies outside, is all zero or holds NaN becomes the full 8 x 10. A
    // resolution of 0 or NaN becomes 150, the lowest one the source lists.
    const Case cases[] = {
        {"inside", CqvRotatedRectD(1, 1, 3, 4, 0), 300, {1, 1}, "F", {}, CqvRectD(1, 1, 3, 4), 300},
        {"wholly outside", CqvRotatedRectD(20, 20, 22, 23, 0), 300, {1, 1}, "F", {kAreaReset}, CqvRectD(0, 0, 8, 10),
            300},
        {"partly outside", CqvRotatedRectD(6, 9, 9, 12, 0), 300, {1, 1}, "F", {kAreaReset}, CqvRectD(6, 9, 8, 10), 300},
        {"all zero", CqvRotatedRectD(0, 0, 0, 0, 0), 300, {1, 1}, "F", {kAreaReset}, CqvRectD(0, 0, 8, 10), 300},
        {"not a number", CqvRotatedRectD(nan, 1, 3, 4, 0), 300, {1, 1}, "F", {kAreaReset}, CqvRectD(0, 0, 8, 10), 300},
        {"no resolution", CqvRotatedRectD(1, 1, 3, 4, 0), 0, {1, 1}, "F", {kDpiReset}, CqvRectD(1, 1, 3, 4), 150},
        {"back frame", CqvRotatedRectD(1, 1, 3, 4, 0), 0, {1, 1}, "BackFrame", {}, CqvRectD(1, 1, 3, 4), 150},
        {"resolution NaN", CqvRotatedRectD(1, 1, 3, 4, 0), nan, {1, 1}, "F", {kDpiReset}, CqvRectD(1, 1, 3, 4), 150},
        {"scale 0", CqvRotatedRectD(1, 1, 3, 4, 0), 300, {0, 1}, "F", {kScaleReset}, CqvRectD(1, 1, 3, 4), 300},
        {"scale NaN", CqvRotatedRectD(1, 1, 3, 4, 0), 300, {1, nan}, "F", {kScaleReset}, CqvRectD(1, 1, 3, 4), 300},
    };
    for (const Case& c : cases) {
        FrameFixture f;
        CqvParameterSet set;
        set.setValue("Name", QString::fromLatin1(c.name));
        set.setValue("AreaInches", c.area);
        set.setValue("OutResDPI", c.dpi);
        set.setValue("Scale", doublePairToValueString(c.scale.width, c.scale.height));
        f.frame->setParameter(set);
        CqvLogCapture log;
        f.frame->validateImageSourceRelatedParameters(source());
        QStringList lines = log.take();
        // This line about the enclosing rectangle may come along with the area repair. It is taken
        // out so that the rows list only the reset warnings.
        lines.removeAll(QStringLiteral("qvDebug: this->mAreaInches.getEnclosureRect().top || "
                                       "this->mAreaInches.getEnclosureRect().left is negative! - reset the angle"));
        EXPECT_EQ(lines, c.log) << c.what;
        EXPECT_EQ(f.frame->getAreaInches().rect(), c.expectedArea) << c.what;
        EXPECT_EQ(f.frame->getAreaInches().angle(), 0.0) << c.what;
        EXPECT_EQ(f.frame->getOutResDPI(), c.expectedDpi) << c.what;
        // Only a usable scale is required. The row does not fix which value replaces a 0 or NaN.
        EXPECT_GT(f.frame->getScale().width, 0.0) << c.what;
        EXPECT_GT(f.frame->getScale().height, 0.0) << c.what;
    }
}

// The format that survives depends on launcher kind, bit depth and infrared together, and a format
// that does not fit is replaced during validation.
TEST(ScanFrameParameters, OutputFormatByLauncherKind)
{
    ModeGuard guard;
    struct Case
    {
        int launcher, format, bitDepth;
        bool withIR;
        int expected;
    };
    // JPEG at 16 bits becomes TIFF for launcher 0 and the host export for launcher 1, but stays at
    // 8 bits. PSD is given up only when infrared is on. At depth 1 PDF stays while JPEG2000
    // becomes TIFF. Launcher 2 turns even a TIFF into the host export, and launcher 0 does not
    // keep the host export.
    const Case cases[] = {{0, CFH_JPEG, 16, false, CFH_TIFF}, {1, CFH_JPEG, 16, false, CFH_HostExport},
        {0, CFH_JPEG, 8, false, CFH_JPEG}, {5, CFH_PSD, 16, true, CFH_TIFF}, {5, CFH_PSD, 16, false, CFH_PSD},
        {0, CFH_PDF, 16, false, CFH_TIFF}, {0, CFH_PDF, 1, false, CFH_PDF}, {0, CFH_JPEG2000, 1, false, CFH_TIFF},
        {0, CFH_DNG, 16, false, CFH_TIFF}, {0, CFH_DCM, 16, false, CFH_DCM}, {0, CFH_HostExport, 16, false, CFH_TIFF},
        {3, CFH_HostExport, 16, false, CFH_HostExport}, {2, CFH_TIFF, 16, false, CFH_HostExport}};
    for (const Case& c : cases) {
        // Set before the fixture is built, so the frame is created and validated under the same
        // launcher kind.
        options().setLauncherKind(c.launcher);
        FrameFixture f;
        CqvParameterSet set;
        set.setValue("ImageFormat", c.format);
        set.setValue("General_Bitdepth", c.bitDepth);
        set.setValue("isWithIR", c.withIR);
        f.frame->setParameter(set);
        CqvLogCapture log;
        // The source offers infrared so that a frame asking for it keeps it. Without the
        // capability the validation would switch infrared off.
        f.frame->validateImageSourceRelatedParameters(source({{"ScanModeSupportsIR", "TRUE "}}));
        EXPECT_EQ(int(f.frame->getImageFormat()), c.expected) << c.launcher << " " << c.format;
        // The reset warning has to appear exactly when the format changes; other log lines are
        // allowed.
        EXPECT_EQ(log.take().contains(QString::fromLatin1(kFormatReset)), c.expected != c.format)
            << c.launcher << " " << c.format;
    }
}

TEST(ScanFrameParameters, MissingSourceImageBecomesThePlaceholderInImageFileMode)
{
    ModeGuard guard;
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("there.tif"));
    QFile file(existing);
    // The file stays empty, as only its existence counts. A failed open has to end the test,
    // because the "existing" case would then name a missing file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (bool imageFileMode : {false, true}) {
        NqvSystem::setImageFileMode(imageFileMode);
        FrameFixture f;
        f.frame->setInputFileName(QStringLiteral("file:") + folder.filePath(QStringLiteral("gone.tif")));
        CqvLogCapture log;
        f.frame->validateImageSourceRelatedParameters(source());
        // Outside image file mode a missing image keeps its name and raises no error. In that mode
        // it is swapped for the placeholder and the critical error is logged.
        EXPECT_EQ(f.frame->getInputFileName(), imageFileMode ? QStringLiteral("file::/standard.jpg")
                                                             : QStringLiteral("file:") + folder.filePath("gone.tif"));
        EXPECT_EQ(log.take().contains(QStringLiteral("qvDebug: Critical error: An image CqvScanFrame refers to does not exist!")),
            imageFileMode);
        // The second half gives the same frame a file that exists, which must be left alone in
        // both modes.
        f.frame->setInputFileName(QStringLiteral("file:") + existing);
        f.frame->validateImageSourceRelatedParameters(source());
        EXPECT_EQ(f.frame->getInputFileName(), QStringLiteral("file:") + existing);
    }
}

// Copies the same source twice, first without and then with the scan type, so the second call
// shows what the scan type adds.
TEST(ScanFrameParameters, CopySettingsTakesWhatTheOptionsName)
{
    FrameFixture from(true), to(true);
    CqvParameterSet set = from.frame->getParameter();
    set.setValue("Name", QStringLiteral("Source"));
    set.setValue("OutResDPI", 600.0);
    set.setValue("Scale", doublePairToValueString(0.5, 0.5));
    set.setValue("FlipH", true);
    set.setValue("RotationState", 2u);
    set.setValue("ImageFormat", int(CFH_PSD));
    set.setValue("General_Bitdepth", 8);
    set.setValue("General_ColorMode", 1);
    set.setValue("Deepstack", true);
    set.setValue("DoAutoFocus", 2);
    from.frame->setParameter(set);
    to.frame->setName(QStringLiteral("Target"));

    SqvCopySettingsOptions keepScanType;
    // The other options keep their defaults, under which the output settings are copied but the
    // name is not.
    keepScanType.copyScanType = false;
    // The spies are attached after the target got its name, so they count only signals sent by the
    // copying.
    QSignalSpy dimensions(to.frame.get(), &CqvScanFrame::signalDimensionsChanged);
    QSignalSpy lists(to.frame.get(), &CqvScanFrame::signalColorModeChanged);
    to.frame->copySettingsFrom(from.frame.get(), keepScanType, false, false);
    EXPECT_EQ(to.frame->getColorMode(), 3);
    EXPECT_EQ(to.frame->getBitDepth(), 16);
    EXPECT_EQ(lists.count(), 0); // no filter copy forced
    // Resolution, scale, flip and rotation all change, yet the target announces its dimensions
    // just once.
    EXPECT_EQ(dimensions.count(), 1);
    EXPECT_EQ(to.frame->getOutResDPI(), 600.0);
    EXPECT_EQ(to.frame->getScale(), CqvSizeD(0.5, 0.5));
    EXPECT_TRUE(to.frame->geometry().getFlipH());
    EXPECT_EQ(to.frame->geometry().getRotationState(), 2);
    EXPECT_EQ(to.frame->getImageFormat(), CFH_PSD);
    EXPECT_TRUE(to.frame->isDeepstack());
    EXPECT_EQ(to.frame->getFocusInfo().doAutoFocus, 2);
    EXPECT_EQ(to.frame->getName(), QStringLiteral("Target")); // copyName is off by default
    EXPECT_EQ(to.frame->getDirectory(), from.frame->getDirectory());

    // With the scan type the colour mode changes, which forces the filter lists across.
    SqvCopySettingsOptions withScanType;
    withScanType.copyName = true;
    to.frame->copySettingsFrom(from.frame.get(), withScanType, false, false);
    EXPECT_EQ(to.frame->getColorMode(), 1);
    EXPECT_EQ(to.frame->getBitDepth(), 8);
    // The first copy sent none, so this one signal belongs to the change of colour mode from 3 to
    // 1.
    EXPECT_EQ(lists.count(), 1);
    EXPECT_EQ(to.frame->getName(), QStringLiteral("Source"));
    CqvProcessList fromList, toList;
    CqvFilterSettingsList fromFilters, toFilters;
    ASSERT_TRUE(from.frame->getProcessListAndFilters(fromList, fromFilters));
    ASSERT_TRUE(to.frame->getProcessListAndFilters(toList, toFilters));
    EXPECT_EQ(toList, fromList);
    EXPECT_EQ(to.frame->getControl()->getBlackList(), from.frame->getControl()->getBlackList());

    // Null and self change nothing.
    dimensions.clear();
    to.frame->copySettingsFrom(nullptr, withScanType, true, false);
    to.frame->copySettingsFrom(to.frame.get(), withScanType, true, false);
    // The spy was cleared before the two calls, so a count of 0 means that neither the null nor
    // the self copy got as far as announcing dimensions.
    EXPECT_EQ(dimensions.count(), 0);
}

// The first copy comes from a fresh frame and sends nothing. The second follows after the source's
// gradation filter has been given the marks of a performed run.
TEST(ScanFrameParameters, AutoPipetteIsRepeatedOnlyWhenTheSourceRanOne)
{
    FrameFixture from(true), to(true);
    const QString gradation = QLatin1String(NqvControlId::qvGradation);
    QSignalSpy sent(to.frame.get(), &CqvScanFrame::signalParamsToFilter);
    to.frame->copyAutoPipetteFrom(*from.frame);
    EXPECT_EQ(sent.count(), 0);

    CqvParameterSet automatics;
    automatics.setValue("PerformedAutoPip", 2);
    automatics.setValue("Motive", 3);
    // Written straight into the source's control, so no image or real automatic run is needed.
    from.frame->getControl()->setFilterParameter(gradation, automatics);
    to.frame->copyAutoPipetteFrom(*from.frame);
    ASSERT_GE(sent.count(), 1);
    bool found = false;
    for (const QList<QVariant>& call : sent) {
        // Parameters for other filters may be sent as well, so the loop looks only at calls for
        // the gradation.
        if (call.at(0).toString() != gradation) continue;
        const CqvParameterSet set = call.at(1).value<CqvParameterSet>();
        // Starting from 0, a key missing from the set cannot be taken for a match with 2 and 3.
        int performed = 0, motive = 0;
        set.getValue("PerformedAutoPip", performed);
        set.getValue("Motive", motive);
        found = found || (performed == 2 && motive == 3);
    }
    EXPECT_TRUE(found);
}

TEST(ScanFrameParameters, CopySettingsFilmTypePipetteAndFeederFraming)
{
    FrameFixture from(true), to(true);
    SqvCopySettingsOptions options;
    options.copyOutputSettings = false;
    options.copyScanType = false;
    // The film type is taken from the options, not from the source frame, which is never set to
    // negative here.
    options.filmType = CqvScanFrameInfo::kFilmNegative;
    options.copyAutoPipette = true;
    options.autoFrameADF = true;
    EXPECT_FALSE(to.frame->getRefreshAfterNextImage());
    // Together with the check above this fixes the starting state, so the later differences come
    // from the copy.
    ASSERT_TRUE(to.frame->hasFilter(QStringLiteral("qvGamma")));
    to.frame->copySettingsFrom(from.frame.get(), options, false, false);
    EXPECT_EQ(to.frame->getFilmType(), CqvScanFrameInfo::kFilmNegative);
    // The negative brings its conversion in place of the gamma step, with its dock.
    EXPECT_TRUE(to.frame->hasFilter(QStringLiteral("qvTonaquist")));
    EXPECT_FALSE(to.frame->hasFilter(QStringLiteral("qvGamma")));
    EXPECT_TRUE(stateNames(*to.frame).contains(QStringLiteral("Tonaquist")));
    EXPECT_TRUE(to.frame->getRefreshAfterNextImage()); // the next result refreshes the job entry
    EXPECT_TRUE(to.frame->getAutoFrameADF());
    EXPECT_TRUE(to.frame->isDockLayoutPending());
    // Without output settings nothing of the output moves across.
    EXPECT_EQ(to.frame->getName(), QStringLiteral("Frame"));
}

// The counterpart to loading a scan type: a depth that arrives by copying has to switch the
// dependent filters as well.
TEST(ScanFrameParameters, ACopiedScanTypeReachesTheCurvesAndTheSaturation)
{
    const QString gradation = QStringLiteral("qvGradation");
    const QString saturation = QStringLiteral("qvSaturation");
    FrameFixture lineArt(true), to(true);
    CqvParameterSet set;
    set.setValue("General_Bitdepth", 1);
    lineArt.frame->setParameter(set);
    ASSERT_EQ(lineArt.frame->getBitDepth(), 1);
    CqvControl* control = to.frame->getControl();
    ASSERT_NE(control, nullptr);
    // Both filters are switched on first, so finding them off at the end can only be the work of
    // the copied depth.
    to.frame->setFilterEnabled(true, gradation, 4);
    to.frame->setFilterEnabled(true, saturation, 0);
    ASSERT_TRUE(control->isFilterLevelActive(gradation, 4));

    // The same colour mode: no filter copy is forced, the target's own filters follow the depth.
    SqvCopySettingsOptions options;
    // The scan type is still copied by default, so this leaves the depth of 1 to reach the target
    // without any output settings.
    options.copyOutputSettings = false;
    to.frame->copySettingsFrom(lineArt.frame.get(), options, false, false);
    EXPECT_EQ(to.frame->getBitDepth(), 1);
    EXPECT_FALSE(control->isFilterLevelActive(gradation, 4));
    EXPECT_TRUE(control->getBlackList().contains(saturation));
}
