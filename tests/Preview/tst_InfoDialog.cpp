// The frame settings report: when it refreshes, its general, colour-management, picture and
// histogram sections in the RGB, CMY and grey forms, and the curve view.
#include "qvInfoDialogTestSupport.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"

#include "Preview/Display/qvDensitometer.h"
#include "Widgets/qvWidgetHelpers.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QScrollBar>

using namespace NqvInfoDialogTest;

namespace {
// Chain entries are pairs of a name and a parameter set, and this name marks the entry that holds
// the gradation and histogram values. A test puts such a chain on a frame, opens the dialog on the
// shared area and reads the report back as plain text, so an expected string covers both the
// lookup of the value and its formatting.
const QString kGradation = QStringLiteral("qvGradation");

// Histogram limits that differ per channel, so means and single values can be told apart.
CqvParameterSet histogramGradation(bool histogramActive = true)
{
    // The flag is passed straight through, so the same limits can sit behind an active or an
    // inactive histogram level. The values set below stay equal in both cases, which leaves the
    // flag as the only difference between such reports.
    CqvParameterSet set = gradation(true, histogramActive);
    // The expected strings in the tests are worked out from these fractions. The blacks average
    // 0.2, which gives 51 on a 0 to 255 scale and 80 as an ink percentage. Changing a value here
    // means recomputing the results in several tests.
    set.setValue("LimitBlackRed", 0.1);
    set.setValue("LimitBlackGreen", 0.2);
    set.setValue("LimitBlackBlue", 0.3);
    set.setValue("LimitWhiteRed", 0.9);
    set.setValue("LimitWhiteGreen", 0.8);
    set.setValue("LimitWhiteBlue", 0.7);
    // Only the red targets are set, because the tests read targets solely through the cyan ink
    // figures: 0.95 gives the minimum of 5 percent and 0.05 the maximum of 95.
    set.setValue("TargetBlackRed", 0.05);
    set.setValue("TargetWhiteRed", 0.95);
    set.setValue("MidtoneRed", 0.1);
    set.setValue("MidtoneGreen", 0.2);
    set.setValue("MidtoneBlue", 0.3);
    set.setValue("ColorCastRemoval", 0.25);
    return set;
}

// It adds nothing to its base and only gives the suite its name. GoogleTest builds a new fixture
// object for each test, so frames added to the area by one test do not reach the next through the
// fixture.
class InfoDialog : public CqvInfoDialogTest
{
};
} // namespace

TEST_F(InfoDialog, refreshesOnlyWhileShownAndKeepsTheScrollPositionWithTheCursorAtTheStart)
{
    CqvScanFrame* frame = addFrontFrame(QStringLiteral("first"), {{kGradation, histogramGradation()}});
    CqvInfoDialog dialog(&area);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Info"));
    EXPECT_TRUE(plain(dialog).isEmpty()) << "a hidden dialog builds nothing";
    // The low height makes the report overflow its view, which the scroll check further down
    // depends on.
    dialog.resize(500, 200);
    dialog.show();
    dialog.slotRefresh();
    EXPECT_EQ(valueAfter(plain(dialog), QStringLiteral("Name")), QStringLiteral("first"));

    // A rename while the dialog is hidden must leave the old text in place, so the report may be
    // stale until the next refresh.
    dialog.hide();
    frame->slotSetName(QStringLiteral("second"));
    EXPECT_EQ(valueAfter(plain(dialog), QStringLiteral("Name")), QStringLiteral("first"));
    dialog.show();
    EXPECT_EQ(valueAfter(plain(dialog), QStringLiteral("Name")), QStringLiteral("first"))
        << "showing alone does not refresh";

    QScrollBar* bar = textEdit(dialog)->verticalScrollBar();
    // The scroll check means something only with a real range: above 40, the midpoint is at least
    // 20 and cannot be confused with a view that jumped back to the top.
    ASSERT_GT(bar->maximum(), 40);
    bar->setValue(bar->maximum() / 2);
    const int position = bar->value();
    // No slotRefresh call follows, so the rename itself has to trigger the rebuild now that the
    // dialog is visible.
    frame->slotSetName(QStringLiteral("third"));
    EXPECT_EQ(valueAfter(plain(dialog), QStringLiteral("Name")), QStringLiteral("third"));
    EXPECT_EQ(bar->value(), position);
    // The text cursor sits at the start although the view is scrolled half way down, so the two
    // positions are kept independently.
    EXPECT_EQ(textEdit(dialog)->textCursor().position(), 0);
}

TEST_F(InfoDialog, widthAndHeightFollowTheUnitOfTheFrameEditor)
{
    addFrontFrame(QStringLiteral("units"), {});
    auto dialog = openReport();
    struct Case
    {
        EqvUnitDimension unit;
        const char* width;
        const char* height;
    };
    // Lengths are the pixel size over 300 dpi, shown with two significant digits. 1749 / 300 is
    // 5.83, hence 5.8 inch; in millimetres that is 148.1, which needs an exponent and reads
    // 1.5e+02. Pixel counts are shown in full.
    const Case cases[] = {{EqvUnitDimension_Inch, "5.8 inch", "4 inch"}, {EqvUnitDimension_Mm, "1.5e+02 mm", "1e+02 mm"},
        {EqvUnitDimension_Cm, "15 cm", "10 cm"}, {EqvUnitDimension_Pixel, "1749 pixel", "1200 pixel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        area.getFrameEditor()->slotSetUnitDimension(c.unit);
        dialog->slotRefresh();
        const QString report = plain(*dialog);
        EXPECT_EQ(valueAfter(report, QStringLiteral("Width")), QLatin1String(c.width));
        EXPECT_EQ(valueAfter(report, QStringLiteral("Height")), QLatin1String(c.height));
    }
    // The loop ends on pixels, so a report that was not rebuilt would still read 1749 pixel here.
    area.getFrameEditor()->slotSetUnitDimension(EqvUnitDimension_Inch);
    emit area.signalUnitChanged();
    EXPECT_EQ(valueAfter(plain(*dialog), QStringLiteral("Width")), QStringLiteral("5.8 inch"))
        << "a unit change rebuilds the report by itself";
}

TEST_F(InfoDialog, generalSectionShowsFormatDpiModeAndFlags)
{
    CqvScanFrame* frame = addFrontFrame(QStringLiteral("general"), {});
    frame->slotSetImageFormat(CFH_FileTypes(20));
    auto dialog = openReport();
    const QString report = plain(*dialog);
    EXPECT_EQ(valueAfter(report, QStringLiteral("File Format")), QStringLiteral("JPEG"));
    EXPECT_EQ(valueAfter(report, QStringLiteral("DPI")), QStringLiteral("300"));
    EXPECT_EQ(valueAfter(report, QStringLiteral("Color Mode")), QStringLiteral("RGB"));
    EXPECT_EQ(valueAfter(report, QStringLiteral("Depth")), QStringLiteral("16"));
    // A null QString compares equal to an empty one, so this accepts a blank value of either kind.
    EXPECT_EQ(valueAfter(report, QStringLiteral("Infrared")), QString()) << "a clear flag shows a blank";
    EXPECT_TRUE(report.contains(QStringLiteral("Color Management")));
    EXPECT_TRUE(hasLabel(report, QStringLiteral("Rendering Intent")));
}

TEST_F(InfoDialog, profileNamesLoseTheirExtensionAndPathsTheirPrefixAndBothAreEscaped)
{
    const QString system = QStringLiteral("/usr/share/color/icc/Gray.icc");
    if (!QFileInfo::exists(system)) GTEST_SKIP() << "no grey profile installed";
    QTemporaryDir folder;
    // The name holds a tag-like part and an ampersand, so unescaped output would be taken as
    // markup and the visible name would change.
    const QString profile = folder.filePath(QStringLiteral("<a>Grey & co.icc"));
    ASSERT_TRUE(QFile::copy(system, profile));
    // The option is set before the report is opened, and the prefix added here must not appear in
    // the path row.
    options().setCMSGrayProfile(QStringLiteral("file:") + profile);
    addFrontFrame(QStringLiteral("profiles"), {});
    auto dialog = openReport();
    const QString report = plain(*dialog);
    EXPECT_EQ(valueAfter(report, QStringLiteral("Gray")), QStringLiteral("<a>Grey & co"));
    EXPECT_EQ(valueAfter(report, QStringLiteral("Path to Gray")), profile);
    // The plain text shows the characters as typed, so only the HTML source can prove that they
    // were escaped.
    EXPECT_TRUE(textEdit(*dialog)->toHtml().contains(QStringLiteral("&lt;a&gt;Grey &amp; co")));
    // The temporary folder is deleted when the test ends, so the option is pointed at a file that
    // outlives it.
    options().setCMSGrayProfile(QStringLiteral("file:") + system);
}

TEST_F(InfoDialog, greyRgbAndOtherColourModesChooseTheLayouts)
{
    CqvScanFrame* frame = addFrontFrame(QStringLiteral("modes"), {{kGradation, histogramGradation()}}, 1);
    auto dialog = openReport();
    QString report = plain(*dialog);
    EXPECT_EQ(valueAfter(report, QStringLiteral("Color Mode")), QStringLiteral("Grayscale"));
    EXPECT_EQ(curves(*dialog)->channelCount(), 1);
    // Grey: the red values alone.
    EXPECT_EQ(valueAfter(report, QStringLiteral("Shadow")), QStringLiteral("26"));
    // Values are read in single precision: 0.9 is a little less and rounds down.
    EXPECT_EQ(valueAfter(report, QStringLiteral("Highlight")), QStringLiteral("229"));
    EXPECT_FALSE(hasLabel(report, QStringLiteral("Limit Black - Red")));
    // A midtone of 0.1 reads -3 here; the RGB report below shows -6 for the mean of 0.2, so the
    // sign is inverted and the figure grows in proportion.
    EXPECT_EQ(valueAfter(report, QStringLiteral("Midtone")), QStringLiteral("-3"));
    EXPECT_EQ(valueAfter(report, QStringLiteral("Color Cast Removal")), QStringLiteral("25"));

    // Any other mode keeps the forms of the last refresh.
    frame->setColorMode(2, 16);
    // Mode 2 has no name in the report, yet the single-channel layout chosen for mode 1 stays.
    dialog->slotRefresh();
    report = plain(*dialog);
    EXPECT_EQ(valueAfter(report, QStringLiteral("Color Mode")), QString());
    EXPECT_FALSE(hasLabel(report, QStringLiteral("Limit Black - Red")));

    frame->setColorMode(3, 16);
    dialog->slotRefresh();
    report = plain(*dialog);
    EXPECT_EQ(valueAfter(report, QStringLiteral("Color Mode")), QStringLiteral("RGB"));
    EXPECT_EQ(curves(*dialog)->channelCount(), 3);
    EXPECT_EQ(valueAfter(report, QStringLiteral("Shadow")), QStringLiteral("51")) << "mean of 0.1, 0.2, 0.3 times 255";
    EXPECT_EQ(valueAfter(report, QStringLiteral("Limit Black - Green")), QStringLiteral("51"));
    // 0.7 times 255 is 178.5, but in single precision 0.7 is slightly smaller, so it rounds to
    // 178.
    EXPECT_EQ(valueAfter(report, QStringLiteral("Limit White - Blue")), QStringLiteral("178"));
    EXPECT_EQ(valueAfter(report, QStringLiteral("Midtone")), QStringLiteral("-6"));

    // A frame made in another mode starts with the RGB forms.
    auto second = std::make_unique<CqvInfoDialog>(&area);
    second->show();
    second->slotRefresh();
    EXPECT_TRUE(hasLabel(plain(*second), QStringLiteral("Limit Black - Red")));
}

TEST_F(InfoDialog, showCmyShowsInkPercentagesAtOnceAndSixteenBitLevelsScaleTo65535)
{
    addFrontFrame(QStringLiteral("cmy"), {{kGradation, histogramGradation()}});
    // This comes before the report is opened, so the first build already uses the wide scale: 0.1
    // times 65535 is 6553.5, shown as 6554.
    area.densitometers().getDensitometer()->setPrecision(1);
    auto dialog = openReport();
    EXPECT_EQ(valueAfter(plain(*dialog), QStringLiteral("Limit Black - Red")), QStringLiteral("6554"));

    QPushButton* cmy = button(*dialog, "cmyrgb_PBN");
    // The width is taken before the click because the caption changes, and the button must not
    // resize with it.
    const int width = cmy->width();
    QTest::mouseClick(cmy, Qt::LeftButton);
    const QString report = plain(*dialog);
    EXPECT_EQ(cmy->text(), QStringLiteral("Show RGB"));
    EXPECT_EQ(cmy->width(), width);
    // Ink is the complement of light: the mean black of 0.2 leaves 80 percent, the red black limit
    // of 0.1 gives 90 for cyan, and the blue white limit of 0.7 gives 30 for yellow.
    EXPECT_EQ(valueAfter(report, QStringLiteral("Shadow")), QStringLiteral("80"));
    EXPECT_EQ(valueAfter(report, QStringLiteral("Limit Black - Cyan")), QStringLiteral("90"));
    EXPECT_EQ(valueAfter(report, QStringLiteral("Limit White - Yellow")), QStringLiteral("30"));
    // Least ink comes from the white target.
    EXPECT_EQ(valueAfter(report, QStringLiteral("Min Cyan")), QStringLiteral("5"));
    EXPECT_EQ(valueAfter(report, QStringLiteral("Max Cyan")), QStringLiteral("95"));
    EXPECT_FALSE(hasLabel(report, QStringLiteral("Limit Black - Red")));

    // The caption names the form that the next click brings up, so after returning to RGB it
    // offers CMY again.
    QTest::mouseClick(cmy, Qt::LeftButton);
    EXPECT_EQ(cmy->text(), QStringLiteral("Show CMY"));
    EXPECT_TRUE(hasLabel(plain(*dialog), QStringLiteral("Limit Black - Red")));
}

TEST_F(InfoDialog, anInactiveHistogramLevelDropsTheHistogramSectionOnly)
{
    // The limits are still present in the set, so it is the inactive level and not absent data
    // that removes the section.
    addFrontFrame(QStringLiteral("nohist"), {{kGradation, histogramGradation(false)}});
    auto dialog = openReport();
    const QString report = plain(*dialog);
    EXPECT_TRUE(report.contains(QStringLiteral("Picture settings")));
    EXPECT_TRUE(hasLabel(report, QStringLiteral("Contrast")));
    EXPECT_FALSE(report.contains(QStringLiteral("Histogram")));
    EXPECT_FALSE(hasLabel(report, QStringLiteral("Limit Black - Red")));
}

TEST_F(InfoDialog, aFrameWithoutControlShowsOnlyTheMissingListNote)
{
    addFrontFrame(QStringLiteral("bare"), {}, 3, false);
    auto dialog = openReport();
    // The whole text is compared, so even the general section must be absent.
    EXPECT_EQ(plain(*dialog), QStringLiteral("Can't get process- and filterlist"));
}

TEST_F(InfoDialog, aChangedChainRebuildsTheReport)
{
    CqvScanFrame* frame = addFrontFrame(QStringLiteral("chain"), {{kGradation, histogramGradation()}});
    auto dialog = openReport();
    EXPECT_FALSE(plain(*dialog).contains(QStringLiteral("USM")));
    setChain(*frame, {{kGradation, histogramGradation()}, {QStringLiteral("qvUSM"), params({{"FilterSize", "2 "}})}});
    // Both signal arguments are empty, so the new entry can only come from the chain held by the
    // frame.
    emit frame->signalProcessListAndFiltersChanged({}, {});
    EXPECT_TRUE(plain(*dialog).contains(QStringLiteral("USM")));
}

TEST_F(InfoDialog, theCurveViewShowsWithItsButtonAndRendersInRgbAndCmy)
{
    CqvParameterSet grad = histogramGradation();
    // The leading 9 is the number of values that follow, and the view must report the same count
    // of points.
    grad.setValue("BasePtsYRed", QStringLiteral("9 0 0.2 0.3 0.45 0.55 0.7 0.8 0.9 1"));
    addFrontFrame(QStringLiteral("curves"), {{kGradation, grad}});
    auto dialog = openReport();
    CqvGradCurveUI* view = curves(*dialog);
    QPushButton* show = button(*dialog, "show_PBN");
    // The view and its save button start hidden and appear together.
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(button(*dialog, "saveImage_PBN")->isVisible());
    const int width = show->width();
    QTest::mouseClick(show, Qt::LeftButton);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(button(*dialog, "saveImage_PBN")->isVisible());
    EXPECT_EQ(show->text(), QStringLiteral("Hide Curves"));
    EXPECT_EQ(show->width(), width);
    EXPECT_EQ(view->size(), QSize(320, 320));
    // The view is disabled even while shown, so it displays the curve without taking mouse or
    // keyboard input.
    EXPECT_FALSE(view->isEnabled());
    EXPECT_EQ(view->pointCount(), 9);
    dialog->resize(1000, 600);
    // Pending layout and paint events have to run first, or the picture could be grabbed before
    // the new size takes effect.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->grab().save(screensFolder() + QStringLiteral("/report-rgb.png")));
    QTest::mouseClick(button(*dialog, "cmyrgb_PBN"), Qt::LeftButton);
    QCoreApplication::processEvents();
    // The pictures are only written, not compared; the check fails if rendering or saving yields
    // no file.
    EXPECT_TRUE(dialog->grab().save(screensFolder() + QStringLiteral("/report-cmy.png")));

    QTest::mouseClick(show, Qt::LeftButton);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(show->text(), QStringLiteral("Show Curves"));
}

TEST_F(InfoDialog, itsFiveButtonsLookLikeTheMessageBoxButtons)
{
    addFrontFrame(QStringLiteral("buttons"), {{kGradation, histogramGradation()}});
    auto dialog = openReport();
    // The image button is checked while still hidden, since the curves are closed in a newly
    // opened report. The name is added to the message so that a failure tells which button
    // differs.
    for (const char* name : {"show_PBN", "cmyrgb_PBN", "save_PBN", "close_PBN", "saveImage_PBN"})
        EXPECT_EQ(button(*dialog, name)->styleSheet(), flatButtonStyleSheet()) << name;
}
