// The hue, saturation and luminance sliders of the selective colour correction.
#include "Filters/qvSccHSL.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace {
// Checks the slider panel through what a user sees and what other code receives: label texts,
// style sheets, log lines and signals. The fixture builds the sliders and then gives the panel id
// 2, so calls addressed to 2 are taken and others are dropped. Colours must arrive before a slider
// move can be reported, because they bring the background id that the signal carries.
struct Hsl
{
    CqvSccHSL hsl;
    Hsl()
    {
        hsl.setupSliders();
        hsl.setID(2);
    }
    QString label(int column) const
    {
        // Row 2 of the grid holds the value labels, one column per slider. Both casts are
        // unchecked, so a changed grid layout must be followed here.
        auto* grid = static_cast<QGridLayout*>(hsl.layout());
        return static_cast<QLabel*>(grid->itemAtPosition(2, column)->widget())->text();
    }
};
} // namespace

TEST(SccHSL, LabelsShowTheScaledValuesTruncated)
{
    Hsl h;
    h.hsl.slotSetColors(2, 0, Qt::red, Qt::green, Qt::blue, Qt::white, Qt::gray, Qt::black, Qt::white, Qt::gray,
        Qt::black);
    // The cases sit at the rounding edge: 199 at a quarter is 49.75 and shows 49, and -199 shows
    // -49, so the cut goes towards zero. For slider 1 the limit 66 shows 50, while 65 gives about
    // 49.2.
    const struct
    {
        int slider, value;
        const char* shown;
    } cases[] = {{0, 199, "49"}, {0, -199, "-49"}, {1, 66, "50"}, {1, 65, "49"}, {2, -100, "-50"}};
    for (const auto& c : cases) {
        h.hsl.slider(c.slider)->setValue(c.value);
        EXPECT_EQ(h.label(c.slider), QString::fromLatin1(c.shown)) << c.slider << " " << c.value;
    }
    // The first three colours passed become slider 0's stops, in the order given.
    EXPECT_TRUE(h.hsl.slider(0)->styleSheet().contains(
        "stop:0 rgb(255, 0, 0), stop:0.5 rgb(0, 255, 0), stop:1 rgb(0, 0, 255)"));
    EXPECT_TRUE(h.hsl.slider(2)->styleSheet().endsWith(
        "CqvSccHslSlider:groove:vertical:disabled{background: rgb(200, 200, 200)}"));
}

TEST(SccHSL, AddressedSettingClampsAndStaysQuiet)
{
    Hsl h;
    h.hsl.slotSetColors(2, 3, Qt::red, Qt::red, Qt::red, Qt::red, Qt::red, Qt::red, Qt::red, Qt::red, Qt::red);
    QSignalSpy changed(&h.hsl, &CqvSccHSL::signalValChanged);
    CqvLogCapture log;
    h.hsl.slotSetVal(2, 1, 80);
    EXPECT_EQ(h.hsl.slider(1)->value(), 66);
    EXPECT_EQ(h.label(1), "50");
    // Slider indices run from 0 to 2, so 3 is refused with a warning, whereas the foreign id below
    // leaves no log line.
    h.hsl.slotSetVal(2, 3, 0);
    h.hsl.slotSetVal(7, 0, 10); // another id: ignored
    EXPECT_EQ(h.hsl.slider(0)->value(), 0);
    EXPECT_EQ(log.take(),
        (QStringList {"qvDebug: CqvSccHSL::slotSetVal : Warning: Given value \"80\" is out of range, setting value to \"66\".",
            "qvDebug: CqvSccHSL::slotSetVal : Warning: Given slider index \"3\" is out of range, doing nothing."}));
    EXPECT_EQ(changed.count(), 0);

    // A user's move is reported with the id and the background id; 15 is no background.
    h.hsl.slotSetColors(2, 15, Qt::red, Qt::red, Qt::red, Qt::red, Qt::red, Qt::red, Qt::red, Qt::red, Qt::red);
    EXPECT_TRUE(log.take().isEmpty());
    h.hsl.slider(2)->setValue(-30);
    ASSERT_EQ(changed.count(), 1);
    // The arguments are id, background id, slider and value. The background is still 3, since 15
    // did not replace it.
    EXPECT_EQ(changed.at(0), (QList<QVariant> {2, 3, 2, -30}));
}

TEST(SccHSL, MovesBeforeTheColoursAreLoggedAndPressesBracketEdits)
{
    CqvSccHSL hsl;
    hsl.setupSliders();
    hsl.setID(1);
    // The first id stays; a second one is ignored.
    hsl.setID(5);
    EXPECT_EQ(hsl.getID(), 1);
    QSignalSpy changed(&hsl, &CqvSccHSL::signalValChanged);
    CqvLogCapture log;
    // An id alone is not enough: without colours the move is logged and no signal goes out.
    hsl.slider(0)->setValue(10);
    EXPECT_EQ(log.take(), QStringList {"qvDebug: CqvSccHSL::slotSliderValChanged : Error: Object is not correctly initialized!"});
    EXPECT_EQ(changed.count(), 0);

    QSignalSpy started(&hsl, &CqvSccHSL::signalEditStarted);
    QSignalSpy ended(&hsl, &CqvSccHSL::signalEditEnded);
    hsl.resize(120, 200);
    hsl.show();
    QTest::mousePress(hsl.slider(1), Qt::LeftButton);
    QTest::mouseRelease(hsl.slider(1), Qt::LeftButton);
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(ended.count(), 1);
}

TEST(SccHSL, RenderedWithItsGradients)
{
    Hsl h;
    h.hsl.slotSetColors(2, 0, QColor(255, 0, 255), QColor(255, 0, 0), QColor(255, 255, 0), QColor(255, 0, 0),
        QColor(190, 60, 60), QColor(128, 128, 128), QColor(255, 200, 200), QColor(255, 0, 0), QColor(60, 0, 0));
    h.hsl.slotSetVal(2, 0, 100);
    h.hsl.slotSetVal(2, 2, -40);
    h.hsl.resize(90, 180);
    h.hsl.show();
    const QString folder = QStringLiteral(QV_SCREENS_DIR "/../renders/panels-2");
    QDir().mkpath(folder);
    // Only saving is checked; the picture itself is for the eye.
    EXPECT_TRUE(h.hsl.grab().save(folder + "/scc-hsl.png"));
}
