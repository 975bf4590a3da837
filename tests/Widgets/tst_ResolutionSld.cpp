#include "Widgets/qvResolutionSld.h"
#include "qvTestLog.h"
#include "qvWidgetTestSupport.h"

#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

namespace {
const std::vector<double> kScannerTable {300, 600, 1200, 2400, 4800};

// A shown resolution slider 200 px wide with the scanner's table and its marks.
struct SqvResolutionPanel
{
    CqvResolutionSld slider;
    explicit SqvResolutionPanel(const std::vector<double>& table = kScannerTable)
    {
        slider.resize(200, 24);
        slider.show();
        slider.slotSetResolutions(table);
        slider.setInResMarks(QPoint(2400, 4800));
    }
    QString handleColour() const
    {
        for (const char* colour : {"green", "yellow", "orange", "red"})
            if (slider.styleSheet().contains(QStringLiteral("slider_handle_v_%1.png").arg(QLatin1String(colour))))
                return QLatin1String(colour);
        return QString();
    }
};
} // namespace

TEST(ResolutionSld, theTwoHighestResolutionsGetTwoPositionsEach)
{
    SqvResolutionPanel panel;
    EXPECT_EQ(panel.slider.resolutions(), (std::vector<double> {300, 600, 1200, 2400, 2400, 4800, 4800}));
    EXPECT_EQ(panel.slider.minimum(), 0);
    EXPECT_EQ(panel.slider.maximum(), 6);
    EXPECT_EQ(panel.slider.pageStep(), 1);

    CqvResolutionSld single;
    single.slotSetResolutions({600});
    EXPECT_EQ(single.resolutions(), std::vector<double> {600});
    EXPECT_EQ(single.maximum(), 0);
    single.setInResMarks(QPoint(600, 600));
    EXPECT_TRUE(single.styleSheet().contains(QLatin1String("rgba(133, 255, 133, 128)")));
    EXPECT_TRUE(single.styleSheet().contains(QLatin1String("slider_handle_v_green.png")));

    CqvResolutionSld plain;
    plain.setPlainGroove(true);
    plain.slotSetResolutions(kScannerTable);
    EXPECT_EQ(plain.maximum(), 4);
    plain.applyPlainGroove();
    plain.setValue(4);
    EXPECT_TRUE(plain.styleSheet().contains(QLatin1String("slider_handle_v_green.png")));
}

// A new table, a shorter one that clamps the handle included, is no choice of the user's: no
// resolution is reported (the frame editor would give it to the front frame); a move of the
// handle afterwards reports its entry of the new table.
TEST(ResolutionSld, aNewTableReportsNoResolution)
{
    SqvResolutionPanel panel;
    panel.slider.setValue(6);
    QSignalSpy reported(&panel.slider, &CqvResolutionSld::signalValueChanged);
    QSignalSpy moved(&panel.slider, &QSlider::valueChanged);
    panel.slider.slotSetResolutions({100, 200, 400});
    EXPECT_EQ(panel.slider.maximum(), 4);
    EXPECT_EQ(reported.count(), 0) << "reported " << (reported.isEmpty() ? 0.0 : reported.last().at(0).toDouble());
    EXPECT_EQ(moved.count(), 0);
    panel.slider.slotSetResolutions({});
    EXPECT_EQ(reported.count(), 0);

    panel.slider.slotSetResolutions({100, 200, 400, 800});
    panel.slider.setValue(0);
    reported.clear();
    panel.slider.setValue(1);
    ASSERT_EQ(reported.count(), 1);
    EXPECT_EQ(reported.last().at(0).toDouble(), 200.0);
}

TEST(ResolutionSld, zonesColourTheHandleAndTheGroove)
{
    SqvResolutionPanel panel;
    const char* expected[] = {"green", "green", "green", "yellow", "yellow", "red", "red"};
    // Set from the top down: every position is reached without a detent jump.
    for (int position : {6, 4, 2, 1, 0}) {
        panel.slider.setValue(position);
        EXPECT_EQ(panel.slider.value(), position);
        EXPECT_EQ(panel.handleColour(), QLatin1String(expected[position])) << position;
    }
    panel.slider.setValue(3);
    EXPECT_EQ(panel.slider.value(), 4);
    EXPECT_EQ(panel.handleColour(), QLatin1String("yellow"));
    // Green up to just below the optical position (a = 3 of 6 steps), yellow around it.
    EXPECT_TRUE(panel.slider.styleSheet().contains(
        QLatin1String("stop:0.416667 rgba(0, 255, 0, 128), stop:0.466667 rgba(255, 255, 0, 128), stop: 0.666667")));
}

namespace {
QStringList& styleWarnings()
{
    static QStringList lines;
    return lines;
}

void collectStyleWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg) styleWarnings() << text;
}
} // namespace

TEST(ResolutionSld, everyGrooveStyleIsReadByQtsStyleSheetParserWithoutAWarning)
{
    // A colour with alpha is rgba() to Qt's parser: rgb() with four values is refused with a
    // warning on every polish of the slider.
    styleWarnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectStyleWarnings);
    {
        SqvResolutionPanel graded;
        graded.slider.setValue(4);
        (void)graded.slider.grab();
        CqvResolutionSld plain;
        plain.resize(200, 24);
        plain.setPlainGroove(true);
        plain.slotSetResolutions(kScannerTable);
        plain.applyPlainGroove();
        (void)plain.grab();
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(styleWarnings().isEmpty()) << styleWarnings().join('\n').toStdString();
}

TEST(ResolutionSld, anOpticalResolutionAboveTheFullOneIsLoggedAndPlacedBelowIt)
{
    SqvResolutionPanel panel;
    CqvLogCapture log;
    // No entry but the last reaches the full resolution: the optical zone must sit below it.
    panel.slider.setInResMarks(QPoint(2400, 9600));
    EXPECT_TRUE(log.text().contains(QLatin1String(
        "CqvFrameEditorUI::setInResMarks() Warning: optical resolution of the scanner appears to be higher than its "
        "full resolution.")));
    // The optical index fell to -1: no zone is marked, every position shows green.
    for (int position : {6, 4, 0}) {
        panel.slider.setValue(position);
        EXPECT_EQ(panel.handleColour(), QLatin1String("green")) << position;
    }
}

TEST(ResolutionSld, setResolutionMovesToTheFirstEntryAtLeastAsHigh)
{
    SqvResolutionPanel panel;
    QSignalSpy values(&panel.slider, &CqvResolutionSld::signalValueChanged);
    struct Case
    {
        int resolution;
        int position;
        double reported;
    };
    const Case cases[] = {{1000, 2, 1200}, {10000, 6, 4800}, {2400, 4, 2400}, {100, 0, 300}, {4800, 6, 4800}};
    for (const Case& c : cases) {
        values.clear();
        panel.slider.setResolution(c.resolution);
        EXPECT_EQ(panel.slider.value(), c.position) << c.resolution;
        EXPECT_EQ(panel.slider.resolution(), c.reported) << c.resolution;
        ASSERT_EQ(values.size(), 1) << c.resolution;
        EXPECT_EQ(values.at(0).at(0).toDouble(), c.reported);
    }
    // Already there with the exact value: nothing to report.
    values.clear();
    panel.slider.setResolution(4800);
    EXPECT_TRUE(values.isEmpty());
}

// The owner switches updates off while it turns the slider's value into its fields; the
// handle then stays where the user put it, and the user can still move it.
TEST(ResolutionSld, setResolutionIsIgnoredWhileUpdatesAreOff)
{
    SqvResolutionPanel panel;
    panel.slider.setResolution(1200);
    ASSERT_EQ(panel.slider.value(), 2);
    QSignalSpy values(&panel.slider, &CqvResolutionSld::signalValueChanged);

    panel.slider.setResolutionUpdatesEnabled(false);
    EXPECT_FALSE(panel.slider.resolutionUpdatesEnabled());
    panel.slider.setResolution(4800);
    panel.slider.setResolution(1000);
    EXPECT_EQ(panel.slider.value(), 2);
    EXPECT_TRUE(values.isEmpty());
    QTest::keyClick(&panel.slider, Qt::Key_Right);
    EXPECT_EQ(panel.slider.resolution(), 2400);
    ASSERT_EQ(values.size(), 1);

    values.clear();
    panel.slider.setResolutionUpdatesEnabled(true);
    panel.slider.setResolution(300);
    EXPECT_EQ(panel.slider.value(), 0);
    ASSERT_EQ(values.size(), 1);
    EXPECT_EQ(values.at(0).at(0).toDouble(), 300.0);
}

TEST(ResolutionSld, aGroovePressPagesDownOverTheDoubledPair)
{
    SqvResolutionPanel panel;
    panel.slider.setValue(6);
    QSignalSpy values(&panel.slider, &CqvResolutionSld::signalValueChanged);
    QSignalSpy started(&panel.slider, &CqvResolutionSld::signalEditStarted);
    QSignalSpy ended(&panel.slider, &CqvResolutionSld::signalEditEnded);
    const QPoint groove(5, panel.slider.height() / 2);
    QTest::mouseClick(&panel.slider, Qt::LeftButton, Qt::NoModifier, groove);
    EXPECT_EQ(panel.slider.value(), 4);
    ASSERT_EQ(values.size(), 1);
    EXPECT_EQ(values.at(0).at(0).toDouble(), 2400.0);
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(ended.size(), 1);
}

TEST(ResolutionSld, keysStepOverTheDoubledPairsBothWays)
{
    SqvResolutionPanel panel;
    panel.slider.setValue(6);
    QTest::keyClick(&panel.slider, Qt::Key_PageDown);
    EXPECT_EQ(panel.slider.value(), 4);
    QTest::keyClick(&panel.slider, Qt::Key_Left);
    EXPECT_EQ(panel.slider.value(), 2);
    QTest::keyClick(&panel.slider, Qt::Key_Right);
    EXPECT_EQ(panel.slider.value(), 4);
    QTest::keyClick(&panel.slider, Qt::Key_PageUp);
    EXPECT_EQ(panel.slider.value(), 6);
}

TEST(ResolutionSld, draggingOntoTheFirstCopyRestsOnTheSecond)
{
    SqvResolutionPanel panel;
    panel.slider.setValue(0);
    QSignalSpy values(&panel.slider, &CqvResolutionSld::signalValueChanged);
    leftPress(&panel.slider, sliderHandleCentre(&panel.slider, 0));
    leftMove(&panel.slider, sliderHandleCentre(&panel.slider, 3));
    EXPECT_EQ(panel.slider.value(), 4);
    leftRelease(&panel.slider, sliderHandleCentre(&panel.slider, 3));
    ASSERT_FALSE(values.isEmpty());
    EXPECT_EQ(values.last().at(0).toDouble(), 2400.0);
    EXPECT_EQ(panel.slider.resolution(), 2400.0);
}
