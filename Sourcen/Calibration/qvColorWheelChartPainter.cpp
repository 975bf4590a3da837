/*
 * Paints wheels of hexagonal colour fields, alone or as the three wheels of a printed sheet.
 * Drawing first scales the lattice to the target rectangle and stores axes, field corners and
 * label shift in the private state; the wheel loop then computes position and colour of each field
 * and hands them to the cell and label steps, which rely on that stored geometry. The sheet builds
 * a fresh painter object for each enabled range and shares one QPainter among them, so font and
 * pen changes carry over from one wheel to the next.
 */
#include "Calibration/qvColorWheelChartPainter.h"

#include <QtCore/QTextStream>
#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

struct CqvColorWheelChartPainter::SqvPrivate
{
    QPainter* painter = nullptr;
    int rings = 0;
    double step = 0;
    double gap = 0;
    double offset[3] = {};
    double grey = 0.5;
    // The three axes add up to zero, here and after scaling, so one step along each of them leads
    // back to the start.
    QPointF axis[3] = {{1, -0.5}, {-1, -0.5}, {0, 1}};
    QPointF centre;
    QPointF vertex[6];
    QPointF labelShift;
};

namespace {
// 0..1 to 0..255, halves rounded up, after clamping.
int toByte(double v)
{
    // Wheel colours may leave 0..1 at the outer rings, so they are clamped before rounding; 0.5
    // becomes 128.
    const double clamped = std::min(1.0, std::max(0.0, v));
    return int(std::floor(clamped * 255.0 + 0.5));
}
} // namespace

CqvColorWheelChartPainter::CqvColorWheelChartPainter(
    QPainter* painter, int rings, double step, double gap, double grey, const double* offset)
    : d(new SqvPrivate)
{
    d->painter = painter;
    // With no rings only the centre field is drawn.
    d->rings = rings < 1 ? 0 : rings;
    d->step = step > 0 ? step : 0;
    d->gap = gap > 0 ? gap : 0;
    // NaN fails both comparisons and so becomes the middle grey as well
    d->grey = (grey >= 0.0 && grey <= 1.0) ? grey : 0.5;
    if (offset) {
        // Removing the mean leaves a pure tint, so the grey alone sets the average level: offsets
        // 0.03, 0, 0 become 0.02, -0.01, -0.01.
        const double mean = (offset[0] + offset[1] + offset[2]) / 3.0;
        for (int c = 0; c < 3; ++c) d->offset[c] = offset[c] - mean;
    }
}

CqvColorWheelChartPainter::~CqvColorWheelChartPainter() = default;

QPointF CqvColorWheelChartPainter::centrePoint() const
{
    return d->centre;
}

void CqvColorWheelChartPainter::draw(const QRect& area, int position, bool whiteLabels, QTextStream* log)
{
    setupGeometry(area, position);
    const double centreColour[3] = {d->grey + d->offset[0], d->grey + d->offset[1], d->grey + d->offset[2]};
    drawWheel(d->centre, centreColour, whiteLabels, log);
}

void CqvColorWheelChartPainter::setupGeometry(const QRect& area, int position)
{
    const double n = d->rings;
    const double w = area.width();
    const double h = area.height();
    const bool arranged = position >= 1 && position <= 3;
    // extents in lattice units: N steps to each side plus half a field (2/3 wide, 1/2 high)
    const double sx = arranged ? w / (3 * n + 4.0 / 3.0) : w / (2 * n + 4.0 / 3.0);
    const double sy = arranged ? h / (5 * n + 4) : h / (2 * n + 1);
    d->axis[0] = QPointF(sx, -sy / 2);
    d->axis[1] = QPointF(-sx, -sy / 2);
    d->axis[2] = QPointF(0, sy);

    // Neighbouring wheels sit N steps apart sideways and 3 N + 3 steps apart in height, which lets
    // them interlock. In the 400 x 480 example the outer two are moved 60 right and 150 up or
    // down, the middle one 60 left.
    d->centre = QPointF(area.center());
    if (position == 1)
        d->centre += QPointF(sx * n / 2, -sy * (3 * n + 3) / 2);
    else if (position == 2)
        d->centre += QPointF(-sx * n / 2, 0);
    else if (position == 3)
        d->centre += QPointF(sx * n / 2, sy * (3 * n + 3) / 2);

    const double f = 1 - d->gap;
    const QPointF corners[6] = {{2 * sx / 3, 0}, {sx / 3, -sy / 2}, {-sx / 3, -sy / 2}, {-2 * sx / 3, 0},
        {-sx / 3, sy / 2}, {sx / 3, sy / 2}};
    for (int i = 0; i < 6; ++i) d->vertex[i] = corners[i] * f;
    // Half the vertical gap. Cells are raised by it, so the whole gap lies below each field, where
    // part of the label goes.
    d->labelShift = QPointF(0, sy * d->gap / 2);
}

void CqvColorWheelChartPainter::drawWheel(
    const QPointF& centre, const double* centreColour, bool whiteLabels, QTextStream* log)
{
    const double s = d->step / 1000.0;
    auto logField = [log](const int* numbers, const double* colour) {
        if (!log)
            return;
        *log << QString::asprintf("%1d-%1d-%1d:   %10.2lf   %10.2lf   %10.2lf\n", numbers[0], numbers[1], numbers[2],
            colour[0] * 255, colour[1] * 255, colour[2] * 255);
    };
    if (log) {
        *log << "\n"
             << QString::asprintf("---> %10.2lf    %10.2lf %10.2lf %10.2lf\n", d->grey * 255, d->offset[0] * 255,
                    d->offset[1] * 255, d->offset[2] * 255);
    }
    const int zero[3] = {0, 0, 0};
    logField(zero, centreColour);
    drawCell(centre, centreColour);
    drawLabel(centre, zero, whiteLabels);

    // Each pass fills the sector between one axis and the next. k starts at 1 and l at 0, so a
    // field on an axis belongs to one sector only and the centre to none; 4 rings give 3 * 4 * 5 +
    // 1 = 61 fields without duplicates.
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        for (int k = 1; k <= d->rings; ++k) {
            for (int l = 0; l <= d->rings; ++l) {
                int numbers[3] = {0, 0, 0};
                numbers[i] = k;
                numbers[j] = l;
                const QPointF point = centre + k * d->axis[i] + l * d->axis[j];
                double colour[3];
                // A step raises its own channel by s and lowers the other two by half of that, so
                // the channel mean stays constant. From 0.5 grey with step 20, field 2-1-0 gets
                // 0.53, 0.50, 0.47.
                for (int m = 0; m < 3; ++m)
                    colour[m] = centreColour[m] + s * k * (m == i ? 1.0 : -0.5) + s * l * (m == j ? 1.0 : -0.5);
                // Logged values are not clamped, so they can lie outside 0..255 while the painted
                // field cannot.
                logField(numbers, colour);
                drawCell(point, colour);
                drawLabel(point, numbers, whiteLabels);
            }
        }
    }
}

void CqvColorWheelChartPainter::drawCell(const QPointF& point, const double* colour)
{
    QPainterPath path;
    const QPointF base = point - d->labelShift;
    path.moveTo(base + d->vertex[0]);
    for (int i = 1; i < 6; ++i) path.lineTo(base + d->vertex[i]);
    path.closeSubpath();
    if (!d->painter)
        return;
    if (colour)
        d->painter->fillPath(path, QBrush(QColor(toByte(colour[0]), toByte(colour[1]), toByte(colour[2]))));
    else
        d->painter->drawPath(path);
}

void CqvColorWheelChartPainter::drawLabel(const QPointF& point, const int* numbers, bool whiteLabels)
{
    if (!d->painter)
        return;
    // The box spans the field's lower edge, from corner 4 to corner 5, and is narrowed by a tenth
    // on both sides.
    const QPointF from = point - 3 * d->labelShift + d->vertex[4];
    const QPointF to = point - d->labelShift + d->vertex[5];
    QRectF box(from, to);
    const int pull = int(0.1 * box.width());
    box.setLeft(box.left() + pull);
    box.setRight(box.right() - pull);
    // The bottom must move before the top is derived from it. The box ends up 10 units high, 2 of
    // them below the field, which makes the font 6 points.
    box.setBottom(box.bottom() + 2);
    box.setTop(box.bottom() - 10);
    if (!numbers)
        return;
    QFont font = d->painter->font();
    font.setPointSize(int(0.6 * box.height() + 0.5));
    d->painter->setFont(font);
    if (whiteLabels)
        d->painter->setPen(Qt::white);
    d->painter->drawText(box, Qt::AlignHCenter | Qt::AlignTop,
        QStringLiteral("%1-%2-%3").arg(numbers[0]).arg(numbers[1]).arg(numbers[2]));
    if (whiteLabels)
        d->painter->setPen(Qt::black);
}

void CqvColorWheelChartPainter::drawChartSheet(QPainter& painter, const QRect& pageRect, const SqvNeutralChartSheet& sheet)
{
    const QRect c(pageRect.left() + int(0.01 * pageRect.width()), pageRect.top() + int(0.01 * pageRect.height()),
        int(0.98 * pageRect.width()), int(0.98 * pageRect.height()));
    painter.fillRect(c, Qt::white);

    QFont font = painter.font();
    font.setPointSize(int(0.3 * 50 + 0.5));
    painter.setFont(font);
    painter.drawText(QRect(c.left(), c.top(), int(0.6 * c.width() + 0.5), 50), Qt::AlignLeft, sheet.title);

    font.setPointSize(8);
    painter.setFont(font);
    QRect line(c.left(), c.bottom() - 60, c.width(), 20);
    for (const QString& text : sheet.footerLines) {
        painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom, text);
        // QRect's bottom is top + height - 1, so the footer lines advance by 19 units, not 20.
        line.moveTop(line.bottom());
    }

    // highlights, midtones, shadows: the caption box's shift (fractions of C) and alignment
    struct SqvPlacement
    {
        int range;
        int position;
        double down;
        bool right;
    };
    // Captions stand on the side their wheel leaves free, with the text aligned towards the wheel.
    const SqvPlacement placements[3] = {{2, 1, 0.2, false}, {1, 2, 0.5, true}, {0, 3, 0.8, false}};
    for (const SqvPlacement& p : placements) {
        if (!sheet.enabled[p.range])
            continue;
        QRect caption(c.left(), c.top(), int(0.28 * c.width()), 40);
        caption.translate(p.right ? c.width() - caption.width() : 0, int(p.down * c.height()));
        // Set for each caption because the labels of the wheel before leave their small font on
        // the painter.
        font.setPointSize(15);
        painter.setFont(font);
        painter.drawText(caption, (p.right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
            sheet.captions[p.range]);

        const double* colour = sheet.centreColours[p.range];
        // Splits the colour into mean and tint, the form the constructor takes; adding both again
        // in draw() restores the centre colour.
        const double grey = (colour[0] + colour[1] + colour[2]) / 3.0;
        const double offset[3] = {colour[0] - grey, colour[1] - grey, colour[2] - grey};
        CqvColorWheelChartPainter wheel(&painter, sheet.rings, sheet.steps[p.range], 0.05, grey, offset);
        wheel.draw(c, p.position, p.range == 0, nullptr);
    }
}
