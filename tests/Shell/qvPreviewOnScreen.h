// What the scanning window's preview, navigator and densitometer show on the X screen, measured
// as a user sees them: a picture with a square whose shape on the screen tells whether the
// preview keeps the picture's aspect, the outline of the front frame over it, the navigator's
// picture and the densitometer's fields under the mouse.
#pragma once

#include "../Files/qvTiffFixtures.h"
#include "qvGuiDriver.h"

#include "Preview/Display/qvNavigator.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Window/qvDockWidget.h"
#include "Window/qvDockWidgetTitleBar.h"
#include "Window/qvMainFloater.h"

#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>

#include <functional>
#include <memory>
#include <vector>

namespace NqvPreviewOnScreen {
// A landscape picture twice as wide as high: a light warm field with a dark cool square in its
// upper left quarter. The field and the square tell each other apart in every channel.
struct SqvSquarePicture
{
    int width = 2000;
    int height = 1000;
    int left = 400;
    int top = 250;
    int side = 250;
};
constexpr int kField[3] = {200, 180, 160};
constexpr int kSquare[3] = {30, 60, 90};

inline QString writeSquarePicture(const QString& path, const SqvSquarePicture& p = SqvSquarePicture())
{
    NqvTiffFixtures::SqvFixture f;
    f.width = uint32_t(p.width);
    f.height = uint32_t(p.height);
    f.bits = 8;
    f.samples = 3;
    f.photometric = PHOTOMETRIC_RGB;
    f.rowsPerStrip = 16;
    f.sample = [p](uint32_t x, uint32_t y, uint16_t s) {
        const bool inside
            = int(x) >= p.left && int(x) < p.left + p.side && int(y) >= p.top && int(y) < p.top + p.side;
        return uint32_t(inside ? kSquare[s] : kField[s]);
    };
    f.extraTags = [](TIFF* tiff) {
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 200.0f);
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 200.0f);
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_INCH));
    };
    return NqvTiffFixtures::writeTiff(path, f) ? path : QString();
}

// What the screen shows of `rect` of `widget` (widget coordinates).
inline QImage onScreen(QWidget* widget, const QRect& rect)
{
    QScreen* screen = widget->screen();
    if (!screen) return QImage();
    const QPoint global = widget->mapToGlobal(rect.topLeft());
    return screen->grabWindow(0, global.x(), global.y(), rect.width(), rect.height()).toImage();
}

// The bounding rectangle of the pixels that `accept` takes; null when none.
inline QRect boundsOf(const QImage& image, const std::function<bool(QRgb)>& accept)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (accept(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The square: dark in every channel; the field and the frame outline are not.
inline bool isSquarePixel(QRgb c)
{
    return qRed(c) < 120 && qGreen(c) < 130 && qBlue(c) < 150;
}
// The front frame's outline: red added onto whatever lies under it.
inline bool isFrontOutlinePixel(QRgb c)
{
    return qRed(c) >= 240 && qRed(c) - std::max(qGreen(c), qBlue(c)) >= 100;
}

// The preview as the screen shows it: where its picture lies in the widget, the square's and
// the front frame outline's bounds inside it.
struct SqvPreviewOnScreen
{
    QRect picture;
    QRect square;
    QRect outline;
    QString describe() const
    {
        const auto text = [](const QRect& r) {
            return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
        };
        return QStringLiteral("picture %1, square %2, outline %3")
            .arg(text(picture), text(square), text(outline));
    }
};

inline SqvPreviewOnScreen measurePreview(CqvPreviewWidget* preview)
{
    SqvPreviewOnScreen m;
    m.picture = preview->imageRect();
    if (m.picture.isEmpty()) return m;
    // The outline's pen lies half outside the picture at its edges.
    const QRect around = m.picture.adjusted(-3, -3, 3, 3) & preview->rect();
    const QImage shot = onScreen(preview, around);
    const QRect inside = m.picture.translated(-around.topLeft());
    const QImage picture = shot.copy(inside);
    m.square = boundsOf(picture, &isSquarePixel);
    m.outline = boundsOf(shot, &isFrontOutlinePixel).translated(around.topLeft() - m.picture.topLeft());
    return m;
}

// The outline lies along the picture's edges, within `slack` pixels on each side.
inline bool outlineFramesThePicture(const SqvPreviewOnScreen& m, int slack = 3)
{
    const QRect p(QPoint(0, 0), m.picture.size());
    return !m.outline.isNull() && std::abs(m.outline.left() - p.left()) <= slack
        && std::abs(m.outline.top() - p.top()) <= slack && std::abs(m.outline.right() - p.right()) <= slack
        && std::abs(m.outline.bottom() - p.bottom()) <= slack;
}

inline double aspectOf(const QRect& r)
{
    return r.height() > 0 ? double(r.width()) / r.height() : 0.0;
}

// A click on the Rot/Flip item of the window's filter tool bar and on `entry` in its menu.
inline void chooseOrientation(QWidget* window, QAction* entry)
{
    // The item's menu runs its own event loop from the press: the entry is clicked from a
    // timer, which may outlive this call when the item is missing.
    const auto chosen = std::make_shared<bool>(false);
    QTimer::singleShot(0, [entry, chosen] {
        QMenu* menu = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; },
                NqvTestEnv::kPatienceMs)) {
            ADD_FAILURE() << "the Rot/Flip menu did not open";
            return;
        }
        const QRect place = menu->actionGeometry(entry);
        if (place.isEmpty()) {
            ADD_FAILURE() << "the Rot/Flip menu has no " << entry->text().toStdString();
            menu->close();
            return;
        }
        QTest::mouseMove(menu, place.center());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, place.center());
        *chosen = true;
    });
    ASSERT_TRUE(NqvGuiDriver::clickToolbarItem(window, entry)) << "no Rot/Flip item in the tool bars";
    EXPECT_TRUE(QTest::qWaitFor([&] { return *chosen; }, NqvTestEnv::kPatienceMs))
        << entry->text().toStdString() << " not chosen";
}

// The pointer moved over the preview to `point` (widget coordinates), as the mouse moves it.
inline void hover(QWidget* widget, const QPoint& point)
{
    QMouseEvent move(
        QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QApplication::processEvents();
}

// A tool dock opened by a click on its title, scrolled into sight first.
inline CqvDockWidget* openDock(CqvMainFloater* floater, CqvDockWidget* dock)
{
    EXPECT_NE(dock, nullptr) << "no such dock";
    if (!dock) return nullptr;
    if (!dock->isExpanded()) {
        floater->scrollToDockWidget(dock);
        QToolButton* title = nullptr;
        for (QToolButton* button : dock->getTitleBar()->findChildren<QToolButton*>())
            if (button->defaultAction() && button->defaultAction()->text() == dock->windowTitle())
                title = button;
        EXPECT_NE(title, nullptr) << dock->windowTitle().toStdString() << " has no title to click";
        if (!title) return nullptr;
        QTest::mouseClick(title, Qt::LeftButton);
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return dock->isExpanded() && dock->widget() && dock->widget()->isVisible(); }, 5000))
        << dock->windowTitle().toStdString() << " did not open";
    return dock;
}

inline CqvDockWidget* openDensitometer(CqvMainFloater* floater)
{
    return openDock(floater, floater->getDensitometerDock());
}

// A drag over the preview with Control held from `from` to `to` (widget coordinates): the
// rubber band that zooms into the area it spans.
inline void dragZoomRectangle(QWidget* preview, const QPoint& from, const QPoint& to)
{
    const auto send = [preview](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, preview->mapToGlobal(at), Qt::LeftButton, buttons, Qt::ControlModifier);
        QApplication::sendEvent(preview, &event);
        QApplication::processEvents();
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        send(QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// The values of one column of the densitometer (1 before, 2 after) in rows 1 to 3: R, G, B in
// the RGB mode; empty texts where the panel shows none.
inline QStringList densitometerColumn(QWidget* panel, int column)
{
    QStringList values;
    for (int row = 1; row <= 3; ++row) {
        const QString name = QStringLiteral("densi_value_cor%1_%2_LBL").arg(column).arg(row);
        auto* label = panel->findChild<QLabel*>(name);
        values << (label ? label->text().trimmed() : QStringLiteral("(no %1)").arg(name));
    }
    return values;
}

// The column's three values as numbers; empty when one of them is not a number.
inline std::vector<double> densitometerNumbers(QWidget* panel, int column)
{
    std::vector<double> numbers;
    for (const QString& text : densitometerColumn(panel, column)) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok) return {};
        numbers.push_back(value);
    }
    return numbers;
}

// R < G < B, as in the square; `rising` false: R > G > B, as in the field.
inline bool ordered(const QStringList& values, bool rising)
{
    if (values.size() != 3) return false;
    bool ok[3] = {false, false, false};
    const double v[3] = {values[0].toDouble(&ok[0]), values[1].toDouble(&ok[1]), values[2].toDouble(&ok[2])};
    if (!ok[0] || !ok[1] || !ok[2]) return false;
    return rising ? v[0] < v[1] && v[1] < v[2] : v[0] > v[1] && v[1] > v[2];
}

// The navigator's picture as it paints itself: red along its middle row, right end less left end.
inline int navigatorRedRise(CqvNavigator* navigator)
{
    const QImage image = navigator->grab().toImage();
    if (image.width() < 10 || image.height() < 2) return 0;
    const int y = image.height() / 2;
    return qRed(image.pixel(image.width() * 9 / 10, y)) - qRed(image.pixel(image.width() / 10, y));
}
} // namespace NqvPreviewOnScreen
