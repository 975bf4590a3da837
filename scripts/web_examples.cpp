// Paints the example pictures of the frame-editor panel's web formats: a lake landscape at dusk
// with the pixel count of each format in 4:3, saved as "Example_<name>.jpg" in the given folder.
// Smooth shapes only, so that the files stay small. Built and run by the build, which puts the
// pictures into the examples folder of the install tree beside the programs.
#include "../tests/common/qvLeakSuppressions.h"

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>

#include <cmath>
#include <cstdio>

namespace {
// A ridge across the picture: a smooth curve through `heights` (fractions of the height, evenly
// spread from left to right), closed along the bottom.
QPainterPath ridge(const QSizeF& size, std::initializer_list<double> heights)
{
    const std::vector<double> h(heights);
    QPainterPath path(QPointF(0, size.height()));
    path.lineTo(0, h.front() * size.height());
    const double step = size.width() / double(h.size() - 1);
    for (size_t i = 1; i < h.size(); ++i) {
        const double x0 = step * double(i - 1), x1 = step * double(i);
        path.cubicTo(x0 + step / 2, h[i - 1] * size.height(), x1 - step / 2, h[i] * size.height(), x1,
            h[i] * size.height());
    }
    path.lineTo(size.width(), size.height());
    path.closeSubpath();
    return path;
}

QImage landscape(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double w = size.width(), h = size.height();
    const double horizon = 0.62 * h;

    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.0, QColor(38, 64, 120));
    sky.setColorAt(0.55, QColor(196, 120, 132));
    sky.setColorAt(1.0, QColor(250, 196, 128));
    p.fillRect(QRectF(0, 0, w, horizon), sky);

    const QPointF sun(0.78 * w, 0.24 * h);
    QRadialGradient glow(sun, 0.30 * h);
    glow.setColorAt(0.0, QColor(255, 236, 180, 220));
    glow.setColorAt(1.0, QColor(255, 236, 180, 0));
    p.setBrush(glow);
    p.drawEllipse(sun, 0.30 * h, 0.30 * h);
    p.setBrush(QColor(255, 244, 214));
    p.drawEllipse(sun, 0.055 * h, 0.055 * h);

    const QSizeF area(w, horizon);
    p.setBrush(QColor(112, 92, 132));
    p.drawPath(ridge(area, {0.62, 0.48, 0.56, 0.40, 0.58, 0.66}));
    p.setBrush(QColor(70, 66, 104));
    p.drawPath(ridge(area, {0.78, 0.70, 0.84, 0.72, 0.80, 0.74}));

    QLinearGradient water(0, horizon, 0, h);
    water.setColorAt(0.0, QColor(236, 176, 128));
    water.setColorAt(0.35, QColor(120, 104, 140));
    water.setColorAt(1.0, QColor(30, 46, 86));
    p.fillRect(QRectF(0, horizon, w, h - horizon), water);
    // The sun's path on the water.
    QLinearGradient path(0, horizon, 0, h);
    path.setColorAt(0.0, QColor(255, 236, 190, 170));
    path.setColorAt(1.0, QColor(255, 236, 190, 0));
    p.setBrush(path);
    QPainterPath reflection;
    reflection.moveTo(sun.x() - 0.05 * h, horizon);
    reflection.lineTo(sun.x() + 0.05 * h, horizon);
    reflection.lineTo(sun.x() + 0.16 * h, h);
    reflection.lineTo(sun.x() - 0.16 * h, h);
    reflection.closeSubpath();
    p.drawPath(reflection);

    // The near shore.
    p.setBrush(QColor(26, 34, 46));
    p.drawPath(ridge(QSizeF(w, h), {0.84, 0.92, 1.02, 1.04, 0.97, 0.90}));
    p.end();
    return image;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: web_examples <folder>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    // The panel's web formats: name and pixel count.
    const struct { const char* name; double pixels; } formats[] = {{"Very small", 300000}, {"Small", 700000},
        {"Medium", 1500000}, {"Large", 3000000}, {"Very large", 6000000}};
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const auto& format : formats) {
        const int height = int(std::lround(std::sqrt(format.pixels * 3.0 / 4.0)));
        const int width = int(std::lround(format.pixels / height));
        QImageWriter writer(folder.filePath(QStringLiteral("Example_%1.jpg").arg(QLatin1String(format.name))), "jpeg");
        writer.setQuality(70);
        writer.setOptimizedWrite(true);
        if (!writer.write(landscape(QSize(width, height)))) {
            std::fprintf(stderr, "%s: %s\n", format.name, qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
