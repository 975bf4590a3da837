// The neutral chart wheel drawn onto images: its fields, their colours and labels, the log of
// its calculation and the placement of the three wheels of the chart sheet.
#include "Calibration/qvColorWheelChartPainter.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTextStream>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// Runs one wheel through construction and drawing and hands back what it logged, so the tests can
// check the calculation as text. The painter may be null, which leaves the log alone. Position 0
// places a single wheel centred on the area.
QString logOf(QPainter* painter, int rings, double step, double gap, double grey, const double* offset,
    const QRect& area = QRect(0, 0, 600, 500), int position = 0)
{
    QString text;
    QTextStream log(&text);
    CqvColorWheelChartPainter wheel(painter, rings, step, gap, grey, offset);
    wheel.draw(area, position, false, &log);
    log.flush();
    return text;
}

struct SqvField
{
    QString label;
    double rgb[3];
};

// The field lines of a log, in drawing order.
QVector<SqvField> fieldsOf(const QString& log)
{
    QVector<SqvField> fields;
    // The pattern takes one digit per number of a label, so fields are recognised only up to 9
    // rings. With the multiline option the anchors hold at each line, and the header, which starts
    // with an arrow, is passed over.
    const QRegularExpression line(QStringLiteral("^(\\d-\\d-\\d):\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)$"),
        QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(log); it.hasNext();) {
        const auto m = it.next();
        fields.append({m.captured(1), {m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()}});
    }
    return fields;
}

// The header line's four numbers: grey and the three offsets, times 255.
QVector<double> headerOf(const QString& log)
{
    const QRegularExpression header(QStringLiteral("---> +(\\S+) +(\\S+) +(\\S+) +(\\S+)"));
    const auto m = header.match(log);
    // Without a header the list is empty; callers must check for four entries before they index
    // it.
    if (!m.hasMatch()) return {};
    return {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()};
}

QImage whiteImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The lattice axes and centre of a single wheel over an area, as the geometry defines them.
struct SqvLattice
{
    QPointF centre, red, green, blue;
    QPointF at(int r, int g, int b) const { return centre + r * red + g * green + b * blue; }
};

// Neighbouring columns lie sx apart and a field is 4/3 sx wide, so 2N column steps plus one field
// fill the width; in height it is 2N fields plus one. The three axes add up to zero, so equal
// amounts of red, green and blue lead back to the centre. For 1200 x 1000 and 4 rings, sx is about
// 128.6 and sy about 111.1.
SqvLattice singleLattice(const QRect& area, int rings)
{
    const double sx = area.width() / (2 * rings + 4.0 / 3.0);
    const double sy = area.height() / (2 * rings + 1.0);
    return {QPointF(area.center()), {sx, -sy / 2}, {-sx, -sy / 2}, {0, sy}};
}
} // namespace

// The corrected values are read back from the log. N rings give 3N(N + 1) + 1 fields: 1, 7, 19, 37
// and 61 for 0 to 4 rings. The header shows the grey without the offset, and the offset after its
// mean is removed: 0.06, 0, -0.03 has the mean 0.01 and leaves 0.05, -0.01, -0.04.
TEST(ColorWheelChartPainter, ConstructorCorrectionsAsOneTable)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double equal[3] = {0.1, 0.1, 0.1};
    const double cast[3] = {0.06, 0.0, -0.03};
    struct Case
    {
        const char* what;
        int rings;
        double step;
        double grey;
        const double* offset;
        int fields;
        double headerGrey;
        double headerOffset[3];
    };
    const Case cases[] = {
        {"rings 0: the centre alone", 0, 20, 0.5, nullptr, 1, 127.5, {0, 0, 0}},
        {"negative rings count as 0", -3, 20, 0.5, nullptr, 1, 127.5, {0, 0, 0}},
        {"rings 4", 4, 20, 0.5, nullptr, 61, 127.5, {0, 0, 0}},
        {"grey 1.2 is 0.5", 1, 20, 1.2, nullptr, 7, 127.5, {0, 0, 0}},
        {"grey -0.1 is 0.5", 1, 20, -0.1, nullptr, 7, 127.5, {0, 0, 0}},
        {"grey NaN is 0.5", 1, 20, nan, nullptr, 7, 127.5, {0, 0, 0}},
        {"grey 1 is kept", 1, 20, 1.0, nullptr, 7, 255, {0, 0, 0}},
        {"an equal offset is no offset", 2, 20, 0.3, equal, 19, 76.5, {0, 0, 0}},
        {"the offset's mean is taken out", 2, 20, 0.3, cast, 19, 76.5, {0.05 * 255, -0.01 * 255, -0.04 * 255}},
    };
    for (const Case& c : cases) {
        const QString log = logOf(nullptr, c.rings, c.step, 0.05, c.grey, c.offset);
        EXPECT_EQ(fieldsOf(log).size(), c.fields) << c.what;
        const QVector<double> header = headerOf(log);
        ASSERT_EQ(header.size(), 4) << c.what;
        // The tolerance of 0.006 leaves room for values written with two decimals, which can be
        // off by 0.005.
        EXPECT_NEAR(header[0], c.headerGrey, 0.006) << c.what;
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(header[1 + k], c.headerOffset[k], 0.006) << c.what;
    }
    // a step of 0 or below gives identical fields
    for (const double step : {0.0, -5.0}) {
        // The offset differs between the channels, so the fields are not neutral here; what must
        // agree is each channel with the same channel of the centre field.
        const QVector<SqvField> fields = fieldsOf(logOf(nullptr, 3, step, 0.05, 0.4, cast));
        ASSERT_EQ(fields.size(), 37);
        for (const SqvField& f : fields)
            for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(f.rgb[k], fields[0].rgb[k]) << f.label.toStdString();
    }
}

// Of the triples from 0 to 4, one is all zero, 3 * 4 have one number above zero and 3 * 16 have
// two, which makes 61. As 61 lines also give 61 different labels, none is drawn twice. The centre
// comes first.
TEST(ColorWheelChartPainter, FourRingsHoldEveryTripleWithAtMostTwoNonZeroNumbersOnce)
{
    QImage image = whiteImage(600, 500);
    QPainter painter(&image);
    const QVector<SqvField> fields = fieldsOf(logOf(&painter, 4, 20, 0.05, 0.5, nullptr));
    painter.end();
    ASSERT_EQ(fields.size(), 61);
    QSet<QString> labels;
    for (const SqvField& f : fields) labels.insert(f.label);
    QSet<QString> expected;
    for (int r = 0; r <= 4; ++r)
        for (int g = 0; g <= 4; ++g)
            for (int b = 0; b <= 4; ++b)
                if ((r > 0) + (g > 0) + (b > 0) <= 2) expected.insert(QStringLiteral("%1-%2-%3").arg(r).arg(g).arg(b));
    EXPECT_EQ(labels.size(), 61);
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(fields[0].label, QStringLiteral("0-0-0"));
}

TEST(ColorWheelChartPainter, FieldColoursAreFilledAtTheirLatticePoints)
{
    const QRect area(0, 0, 1200, 1000);
    QImage image = whiteImage(area.width(), area.height());
    QPainter painter(&image);
    // grey 0.98 and a step of 40: the red and blue sectors run beyond full scale
    const QString log = logOf(&painter, 4, 20, 0.05, 0.5, nullptr, area);
    painter.end();
    // The sample points come from the tests' own lattice, which must use the same area and ring
    // count as the wheels drawn below.
    const SqvLattice lattice = singleLattice(area, 4);
    // above the label, which takes the lowest 8 units of a field
    auto sample = [&](const QImage& img, int r, int g, int b) {
        return img.pixelColor((lattice.at(r, g, b) - QPointF(0, 30)).toPoint());
    };
    struct Case
    {
        int r, g, b;
        QColor colour;
    };
    // At step 20 a unit along one axis adds 0.02 to its own channel and takes 0.01 from the other
    // two, so the mean stays at the grey. For 4-0-0 that is 0.5 + 0.08 = 0.58 and 0.5 - 0.04 =
    // 0.46, or 148 and 117 after rounding.
    const Case cases[] = {{0, 0, 0, QColor(128, 128, 128)}, {2, 1, 0, QColor(135, 128, 120)},
        {0, 0, 3, QColor(120, 120, 143)}, {4, 0, 0, QColor(148, 117, 117)}};
    for (const Case& c : cases)
        EXPECT_EQ(sample(image, c.r, c.g, c.b), c.colour) << c.r << c.g << c.b;
    // the log holds 2-1-0 as 0.53, 0.50, 0.47 of full scale
    for (const SqvField& f : fieldsOf(log))
        if (f.label == QLatin1String("2-1-0")) {
            EXPECT_NEAR(f.rgb[0], 135.15, 0.006);
            EXPECT_NEAR(f.rgb[1], 127.5, 0.006);
            EXPECT_NEAR(f.rgb[2], 119.85, 0.006);
        }

    // Beyond 0..1: filled clamped, logged unclamped.
    QImage bright = whiteImage(area.width(), area.height());
    QPainter brightPainter(&bright);
    const QVector<SqvField> fields = fieldsOf(logOf(&brightPainter, 4, 40, 0.05, 0.98, nullptr, area));
    brightPainter.end();
    // The flag makes the test fail if the field is absent from the log, since the loop would then
    // check nothing.
    bool seen = false;
    for (const SqvField& f : fields)
        if (f.label == QLatin1String("4-0-0")) {
            seen = true;
            EXPECT_NEAR(f.rgb[0], (0.98 + 0.16) * 255, 0.006);
            EXPECT_NEAR(f.rgb[1], (0.98 - 0.08) * 255, 0.006);
        }
    EXPECT_TRUE(seen);
    // Red is 1.14 of full scale and is cut to 255, while the log above keeps 290.7; the other two
    // are 0.9 * 255 = 229.5, rounded to 230.
    EXPECT_EQ(sample(bright, 4, 0, 0), QColor(255, 230, 230));

    QImage dark = whiteImage(area.width(), area.height());
    QPainter darkPainter(&dark);
    logOf(&darkPainter, 4, 40, 0.05, 0.02, nullptr, area);
    darkPainter.end();
    // The lower end is clamped likewise: red and blue are 0.02 - 0.08 = -0.06 and become 0, green
    // is 0.02 + 0.16 = 0.18, which is 46.
    EXPECT_EQ(sample(dark, 0, 4, 0), QColor(0, 46, 0));
}

TEST(ColorWheelChartPainter, NullPainterWritesTheSameLog)
{
    const double offset[3] = {0.02, -0.01, -0.01};
    QImage image = whiteImage(400, 400);
    QPainter painter(&image);
    const QString drawn = logOf(&painter, 3, 15, 0.05, 0.6, offset);
    painter.end();
    const QString logged = logOf(nullptr, 3, 15, 0.05, 0.6, offset);
    EXPECT_EQ(drawn, logged);
    EXPECT_TRUE(logged.startsWith(QLatin1String("\n---> ")));
    // The log opens with a line break, the header ends with a second one, and each of the 37
    // fields of three rings adds its own.
    EXPECT_EQ(logged.count(QLatin1Char('\n')), 2 + 37);
}

TEST(ColorWheelChartPainter, PositionsPlaceTheWheels)
{
    const int n = 4;
    const QRect area(10, 20, 900, 1200);
    // The sheet is 3N + 4/3 columns wide, a wheel's 2N + 4/3 plus the shift of N, and 5N + 4 rows
    // high, a wheel's 2N + 1 plus the distance of 3N + 3. Here sx is 67.5 and sy is 50, so the
    // right-hand centres lie 750 apart and the left one 270 further left.
    const double sx = area.width() / (3 * n + 4.0 / 3.0);
    const double sy = area.height() / (5 * n + 4.0);
    QPointF centres[4];
    for (int position = 1; position <= 3; ++position) {
        CqvColorWheelChartPainter wheel(nullptr, n, 20, 0.05, 0.5, nullptr);
        wheel.draw(area, position, false);
        // The centre is read after draw(), which works out the placement even with a null painter.
        // Positions count from 1, so entry 0 of the array stays unused.
        centres[position] = wheel.centrePoint();
    }
    // the right-hand wheels 3N + 3 lattice units apart, the left one N units further left
    EXPECT_DOUBLE_EQ(centres[3].y() - centres[1].y(), sy * (3 * n + 3));
    EXPECT_DOUBLE_EQ(centres[1].x(), centres[3].x());
    EXPECT_DOUBLE_EQ(centres[1].x() - centres[2].x(), sx * n);
    EXPECT_DOUBLE_EQ(centres[2].y(), QPointF(area.center()).y());
    // any other position: one wheel centred on the area
    for (const int position : {0, 4, -1}) {
        CqvColorWheelChartPainter wheel(nullptr, n, 20, 0.05, 0.5, nullptr);
        wheel.draw(area, position, false);
        EXPECT_EQ(wheel.centrePoint(), QPointF(area.center())) << position;
    }

    // The three wheels drawn together stay inside the area (but for the fields' raise by half
    // a gap and the labels' 2 units below) and do not overlap: each centre field keeps its own
    // grey.
    QImage image = whiteImage(area.right() + 11, area.bottom() + 21);
    QPainter painter(&image);
    const double greys[4] = {0, 0.2, 0.5, 0.8};
    // All three wheels are drawn before a pixel is read, so one that reached over the centre of
    // another would change its grey.
    for (int position = 1; position <= 3; ++position) {
        CqvColorWheelChartPainter wheel(&painter, n, 20, 0.05, greys[position], nullptr);
        wheel.draw(area, position, false);
    }
    painter.end();
    for (int position = 1; position <= 3; ++position) {
        const int v = int(std::floor(greys[position] * 255 + 0.5));
        EXPECT_EQ(image.pixelColor((centres[position] - QPointF(0, 15)).toPoint()), QColor(v, v, v)) << position;
    }
    for (int x = 0; x < image.width(); ++x) {
        EXPECT_EQ(image.pixelColor(x, area.top() - 3), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(x, area.bottom() + 4), QColor(Qt::white));
    }
}

TEST(ColorWheelChartPainter, RingsZeroSingleWheelIsFourThirdsByOneLatticeUnits)
{
    // with gap 0 the one field spans the whole area: 4/3 lattice units wide, 1 high
    const QRect area(0, 0, 400, 300);
    QImage image = whiteImage(400, 300);
    QPainter painter(&image);
    QString text;
    QTextStream log(&text);
    CqvColorWheelChartPainter wheel(&painter, 0, 20, 0, 0.0, nullptr);
    wheel.draw(area, 0, true, &log);
    painter.end();
    log.flush();
    EXPECT_EQ(fieldsOf(text).size(), 1);
    // The limits start at the opposite ends, so the first black pixel sets all four; had nothing
    // been painted, right and bottom would stay at -1 and fail the checks.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(Qt::black)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_LE(std::abs(left - 0), 1);
    EXPECT_GE(right, 398);
    EXPECT_LE(top, 1);
    EXPECT_GE(bottom, 298);
    // the white label of the dark field is drawn into it
    bool white = false;
    // The label sits at the foot of the field, so the search covers only the middle of the lowest
    // 20 rows and stops at the first light pixel.
    for (int x = 150; x < 250 && !white; ++x)
        for (int y = 280; y < 300 && !white; ++y) white = image.pixelColor(x, y).lightness() > 200;
    EXPECT_TRUE(white);
}
