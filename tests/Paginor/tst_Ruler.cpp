/*
 * Checks the rulers and their settings dialog from stored settings through to drawn pixels. Rulers
 * are rendered into a recording device, whose lines are sorted into ticks by length, or into an
 * image whose pixels are inspected for digits. The dialog tests follow values between the widgets,
 * the shared RulerValues and QSettings. Since both the shared values and the store outlive a
 * single test, a CleanSettings guard empties them before and after the tests that depend on them.
 */
#include "qvPrintViewFixtures.h"

#include "Paginor/Ruler.h"
#include "Paginor/RulerSettingsDialog.h"
#include "Paginor/RulerValues.h"

#include <QtCore/QSettings>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStyleOptionGraphicsItem>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QSpinBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace paginor;

namespace {

// Every test starts from an empty ruler group and the initial class-wide values.
struct CleanSettings
{
    // Both places have to be reset: the store feeds loadAndCommit(), while the rulers draw from
    // the shared values.
    CleanSettings()
    {
        store().remove(QString());
        RulerValues::shared() = RulerValues();
    }
    ~CleanSettings()
    {
        store().remove(QString());
        RulerValues::shared() = RulerValues();
    }
    static QSettings& store()
    {
        // Being a function-local static, the object is built on first use, when the organisation
        // name can already have been set, and not during static initialisation.
        static QSettings settings(QCoreApplication::organizationName(), rulerstore::application());
        settings.beginGroup(rulerstore::group());
        settings.endGroup();
        return settings;
    }
    // Puts a raw value straight into the store, past the dialog's widgets and their ranges, as a
    // hand-edited settings file would. QSettings objects for the same organisation and application
    // in one process see each other's changes at once, so the next loadAndCommit() reads it.
    static void write(const QString& key, const QVariant& value)
    {
        QSettings settings(QCoreApplication::organizationName(), rulerstore::application());
        settings.setValue(rulerstore::group() + QLatin1Char('/') + key, value);
    }
};

// What a rendered ruler showed, reduced to values a test can compare.
struct Ticks
{
    // Tick positions along the ruler by length in pixels.
    std::map<int, std::vector<double>> byLength;
    std::vector<QString> labels;
    int labelPointSize = 0;
};

// Sorts the recorded lines by their direction. A tick runs across the ruler, so on a horizontal
// ruler both its ends share x; lines along the ruler, such as a border, are passed over. Label
// texts are gathered from horizontal rulers only, whereas the point size is taken from either kind
// and is that of the last text drawn.
Ticks ticksOf(Ruler& ruler)
{
    RecordingDevice device(ruler.size());
    ruler.render(&device);
    Ticks ticks;
    const bool horizontal = ruler.orientation() == Ruler::Horizontal;
    for (const RecordingDevice::Line& l : device.lines) {
        const QLineF& line = l.line;
        const bool across = horizontal ? line.x1() == line.x2() : line.y1() == line.y2();
        if (!across) continue;
        // Ticks start at the far edge, bottom or right, and run back, hence first end minus
        // second. Both end pixels belong to the line, which is why 1 is added: from y = 14 to y =
        // 12 is 3 pixels.
        const int length = int(std::lround(horizontal ? line.y1() - line.y2() : line.x1() - line.x2())) + 1;
        ticks.byLength[length].push_back(horizontal ? line.x1() : line.y1());
    }
    for (const RecordingDevice::Text& t : device.texts) {
        if (horizontal) ticks.labels.push_back(t.text);
        ticks.labelPointSize = t.pointSize;
    }
    return ticks;
}

} // namespace

TEST(Ruler, TicksAndLabelsFollowUnitAndZoom)
{
    CleanSettings clean;
    // The minor step is in pixels at the given zoom: 5 mm is 14.17 at 100 % and 28.35 at 200 %,
    // and a tenth of an inch is 7.2. The labels are in ruler units, so zoom leaves them alone.
    struct Case
    {
        int unit;
        double zoom;
        double minor;
        std::vector<QString> labels;
    };
    const Case cases[] = {{Pt::Millimeter, 100, 14.1732283465, {"0", "50", "100"}},
        {Pt::Point, 100, 10, {"0", "100", "200"}}, {Pt::Millimeter, 200, 28.346456693, {"0", "50", "100"}},
        {Pt::Point, 200, 20, {"0", "100", "200"}}, {Pt::Inch, 100, 7.2, {"0", "1", "2"}},
        // A unit the rulers have no steps for draws as points.
        {Pt::Centimeter, 100, 10, {"0", "100", "200"}}};
    for (const Case& c : cases) {
        RulerValues::shared().mUnits = c.unit;
        HRuler ruler;
        ruler.resize(1000, 15);
        ruler.setZoom(c.zoom);
        // The horizontal ruler takes the left and right sides, so its scale runs from 20 to 720.
        ruler.setOrigins(QRectF(20, 0, 700, 100));
        const Ticks ticks = ticksOf(ruler);
        EXPECT_EQ(ticks.labelPointSize, 10);
        ASSERT_EQ(ticks.byLength.count(3), 1u) << c.unit;
        const std::vector<double>& minor = ticks.byLength.at(3);
        ASSERT_GE(minor.size(), 3u);
        EXPECT_NEAR(minor.at(0), 20.0, 1e-9);
        EXPECT_NEAR(minor.at(2) - minor.at(1), c.minor, 1e-4) << c.unit << " " << c.zoom;
        // The last short tick is the last whole step within 700 pixels: for millimetres
        // floor(49.39) = 49 steps, at about 714.5. The small addend keeps an exact quotient, such
        // as 700 / 10 = 70, from being rounded down to 69.
        EXPECT_NEAR(minor.back(), 20.0 + c.minor * std::floor(700.0 / c.minor + 1e-9), 1e-6);
        EXPECT_EQ(ticks.byLength.count(7), 1u);
        EXPECT_EQ(ticks.byLength.count(15), 1u);
        ASSERT_GE(ticks.labels.size(), 3u);
        EXPECT_EQ(std::vector<QString>(ticks.labels.begin(), ticks.labels.begin() + 3), c.labels);
    }
}

TEST(Ruler, EndZeroRunsToTheRulersEndAndEndAtOriginDrawsOneTickOfEachKind)
{
    CleanSettings clean;
    VRuler ruler;
    ruler.resize(15, 400);
    Ticks ticks = ticksOf(ruler);
    // With no end set, the scale covers the full 400 pixels. Steps of 10 from 0 to 400 give 41
    // short ticks, and steps of 100 give 5 long ones, so a short tick is also drawn wherever a
    // longer one stands.
    EXPECT_EQ(ticks.byLength.at(3).size(), 41u);
    EXPECT_EQ(ticks.byLength.at(15).size(), 5u);

    ruler.setOrigin(50);
    ruler.setEnd(50);
    // An empty scale still draws its zero position, where all three lengths coincide.
    ticks = ticksOf(ruler);
    for (int length : {3, 7, 15}) {
        ASSERT_EQ(ticks.byLength[length].size(), 1u) << length;
        EXPECT_DOUBLE_EQ(ticks.byLength[length].front(), 50.0);
    }
}

TEST(Ruler, ValuesChangeOnlyWhenTheyDiffer)
{
    HRuler h;
    VRuler v;
    // The two arguments are the horizontal and the vertical zoom, and each ruler keeps the one for
    // its own direction.
    h.setZoom(150.0, 80.0);
    v.setZoom(150.0, 80.0);
    EXPECT_DOUBLE_EQ(h.zoom(), 150.0);
    EXPECT_DOUBLE_EQ(v.zoom(), 80.0);
    v.setOrigins(QRectF(10, 20, 30, 40));
    EXPECT_DOUBLE_EQ(v.origin(), 20.0);
    // The end is the rectangle's bottom, 20 + 40, not its height.
    EXPECT_DOUBLE_EQ(v.end(), 60.0);
    QSignalSpy clicks(&h, &Ruler::doubleClicked);
    QTest::mouseDClick(&h, Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 1);
}

TEST(RulerSettingsDialog, CancelRestoresAndOkStoresTheValues)
{
    CleanSettings clean;
    // With nothing stored, loading yields the defaults that the next lines expect.
    RulerSettingsDialog::loadAndCommit();
    EXPECT_EQ(RulerValues::shared().mUnits, Pt::Point);
    EXPECT_EQ(RulerValues::shared().mSpacingUnit, Pt::Inch);
    EXPECT_EQ(RulerValues::shared().mSubdivisions, 0);
    {
        RulerSettingsDialog dialog;
        // The spin box shows 1 although the shared value is 0, so the two must not be assumed
        // equal.
        EXPECT_EQ(dialog.subdivisionSpin()->value(), 1);
        QSignalSpy committed(&dialog, &RulerSettingsDialog::committed);
        // A change in the dialog reaches the shared values at once, before OK, so that cancelling
        // has to put the earlier ones back.
        dialog.unitBox()->setCurrentIndex(1);
        EXPECT_EQ(RulerValues::shared().mUnits, Pt::Millimeter);
        EXPECT_EQ(committed.size(), 1);
        dialog.reject();
        EXPECT_EQ(RulerValues::shared().mUnits, Pt::Point);
    }
    {
        RulerSettingsDialog dialog;
        dialog.unitBox()->setCurrentIndex(1);
        dialog.gridShowBox()->setChecked(true);
        dialog.lineEverySpin()->setValue(2.5);
        dialog.spacingUnits()->setCurrentIndex(1);
        dialog.accept();
    }
    QSettings settings(QCoreApplication::organizationName(), rulerstore::application());
    EXPECT_DOUBLE_EQ(settings.value(rulerstore::group() + QStringLiteral("/LineEvery")).toDouble(), 2.5);
    // Wiping the shared values first proves that what is read below came from the store and was
    // not simply left in memory.
    RulerValues::shared() = RulerValues();
    RulerSettingsDialog::loadAndCommit();
    EXPECT_DOUBLE_EQ(RulerValues::shared().mLineEvery, 2.5);
    EXPECT_EQ(RulerValues::shared().mUnits, Pt::Millimeter);
    EXPECT_EQ(RulerValues::shared().mSpacingUnit, Pt::Millimeter);
    EXPECT_TRUE(RulerValues::shared().mShowGrid);
    RulerSettingsDialog shown;
    EXPECT_DOUBLE_EQ(shown.lineEverySpin()->value(), 2.5);
    EXPECT_TRUE(shown.lineEverySpin()->isEnabled());
}

TEST(RulerSettingsDialog, StoredValuesAreBoundedToTheDialogsRanges)
{
    CleanSettings clean;
    struct Case
    {
        double lineEvery;
        int subdivisions;
        double readLineEvery;
        int readSubdivisions;
    };
    // Spacing is held within 1 to 500 and subdivisions within 0 to 10: 0.2 and -3 become 1, 900
    // becomes 500, 50 becomes 10 and -2 becomes 0. Values inside the ranges, such as 12.5, pass
    // unchanged.
    const Case cases[] = {{0.2, 50, 1.0, 10}, {-3, -2, 1.0, 0}, {900, 4, 500, 4}, {12.5, 0, 12.5, 0}};
    for (const Case& c : cases) {
        CleanSettings::write(QStringLiteral("LineEvery"), c.lineEvery);
        CleanSettings::write(QStringLiteral("Subdivisions"), c.subdivisions);
        CleanSettings::write(QStringLiteral("ShowGrid"), true);
        CleanSettings::write(QStringLiteral("SpacingUnit"), int(Pt::Point));
        RulerSettingsDialog::loadAndCommit();
        EXPECT_DOUBLE_EQ(RulerValues::shared().mLineEvery, c.readLineEvery) << c.lineEvery;
        EXPECT_EQ(RulerValues::shared().mSubdivisions, c.readSubdivisions) << c.subdivisions;
    }

    // A hand-edited spacing under one point would divide by zero in the paper's grid.
    CleanSettings::write(QStringLiteral("LineEvery"), 0.2);
    RulerSettingsDialog::loadAndCommit();
    PrintViewFixture f;
    RecordingDevice device;
    QPainter painter(&device);
    QStyleOptionGraphicsItem option;
    f.page()->paper()->paint(&painter, &option, nullptr);
    painter.end();
    EXPECT_GT(device.lines.size(), 100u);
}

TEST(Ruler, TheVerticalRulersDigitsStandWholeWithinItsWidth)
{
    CleanSettings clean;
    RulerValues::shared().mUnits = Pt::Point;
    VRuler ruler;
    ruler.resize(15, 700);
    ruler.setZoom(100);
    ruler.setOrigins(QRectF(0, 20, 100, 640));
    QImage image(ruler.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    ruler.render(&image);
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    image.save(QStringLiteral(QV_SCREENS_DIR "/paginor-vertical-ruler.png"));
    // The ground is a gradient across the ruler: each column has one colour down its length,
    // broken by the ticks (rows drawn to the right edge) and the digits.
    const int right = image.width() - 1;
    // The scale begins at 20, so row 1 holds no tick and its rightmost pixel shows the plain
    // ground.
    const QRgb ground = image.pixel(right, 1);
    // The most frequent colour of a column is its ground, since ticks and digits cover fewer rows
    // than they leave free.
    const auto columnGround = [&](int x) {
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y) ++counts[image.pixel(x, y)];
        return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    };
    const auto inked = [&](int x, int y, QRgb base) { return qGray(image.pixel(x, y)) < qGray(base) - 40; };
    // A digit drawn from left of the ruler leaves its ink in the first column, off the tick rows.
    const QRgb first = columnGround(0);
    int cut = 0;
    int digits = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Tick rows are left out, because a long tick reaches the first column and would pass for
        // a cut digit.
        if (image.pixel(right, y) != ground) continue;
        cut += inked(0, y, first);
        for (int x = 2; x < 9; ++x) digits += inked(x, y, columnGround(x));
    }
    EXPECT_EQ(cut, 0) << "ink in the ruler's first column";
    EXPECT_GT(digits, 50) << "the labels were drawn";
}
