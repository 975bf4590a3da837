/*
 * Loads or paints the mouse cursors and keeps them in one table, indexed by kind, that lives until
 * the program ends. The first getCursor fills the table through createNamedCursors, which takes
 * the pixel ratio of screen 0 for the images and paints the circle and brush cursors itself. Later
 * calls replace single entries, and a cursor handed out earlier is a separate value, so its holder
 * must ask again to see the change. The stamp maker is kept in the same table but is read while a
 * brush cursor is painted, so registering one alters no finished cursor.
 */
#include "Render/qvCursors.h"

#include "Base/qvLogFile.h"

#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QSize>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QPolygonF>
#include <QtGui/QScreen>

#include <algorithm>
#include <array>

namespace {
constexpr int kLastKind = 42;

struct CqvCursorTable
{
    // Set as the last step of createNamedCursors; filling single entries does not set it.
    bool built = false;
    QCursor fallback;
    // Index = kind; kinds without an entry (0, 1, 20) hold nothing and give the fallback.
    std::array<QCursor, kLastKind + 1> cursors;
    // Needed because a default QCursor is an ordinary arrow and cannot show that an entry is
    // missing.
    std::array<bool, kLastKind + 1> present {};
    QList<int> loggedScreens;
    BrushStampImageMaker stampMaker;

    // The kind is not checked here, so callers must pass 0 ... 42.
    void set(int kind, const QCursor& cursor)
    {
        cursors[size_t(kind)] = cursor;
        present[size_t(kind)] = true;
    }
};

CqvCursorTable& table()
{
    // Constructed on the first call rather than at program start, so a stamp maker can be
    // registered before any cursor is requested.
    static CqvCursorTable t;
    return t;
}

struct CqvImageCursor
{
    int kind;
    const char* name;
    int x;
    int y;
};

// The image cursors in the order they are built; the default (kinds 1, 20 and every kind
// outside 2 ... 42) is the arrow at (1, 1).
const CqvImageCursor kImageCursors[] = {
    {2, "cross", 9, 10},
    {3, "arrow", 1, 1},
    {4, "arrow_blue", 1, 1},
    {5, "hand_hollow", 12, 13},
    {6, "hand_gripping", 10, 6},
    {7, "diagonalCross", 10, 11},
    {8, "horizontal", 10, 5},
    {9, "vertical", 8, 8},
    {10, "diagonal1", 8, 7},
    {11, "diagonal2", 8, 8},
    {12, "hand", 6, 2},
    {13, "hand_plus", 6, 2},
    {14, "hand_minus", 6, 2},
    {15, "horizontal", 10, 5},
    {16, "vertical", 6, 10},
    {17, "pipette", 1, 18},
    {18, "pipette_black", 1, 18},
    {19, "pipette_gray", 1, 18},
    {21, "polygon_mask", 2, 2},
    {22, "path_mask", 2, 2},
    {23, "cross", 10, 10},
    {24, "hand_open", 11, 11},
    {25, "finish_path_mask", 2, 2},
    {26, "end_edit_mask", 2, 2},
    {27, "hand", 6, 2},
    {28, "add_mask", 2, 2},
    {29, "subtract_mask", 2, 2},
    {30, "focus", 10, 16},
    {31, "zoom_in", 1, 1},
    {32, "zoom_out", 1, 1},
    {33, "offset_left", 2, 6},
    {34, "offset_right", 16, 6},
    {35, "offset_up", 6, 2},
    {36, "offset_down", 6, 19},
    {37, "arrow_busy", 1, 1},
};

// One image cursor at 32 x 32 pixels. A missing image gives a transparent pixmap, not Qt's
// "invalid bitmap" warning and its silent fall-back to the system arrow.
QCursor imageCursor(const char* name, int x, int y, double ratio)
{
    QPixmap pixmap;
    int hotX = x, hotY = y;
    if (ratio > 1.0) {
        pixmap = QIcon(QStringLiteral(":/QV8_items/Cursors/%1_64x64.png").arg(QLatin1String(name)))
                     .pixmap(QSize(32, 32), QIcon::Normal, QIcon::Off);
        // The hot spot is truncated to whole pixels: (9, 10) at a ratio of 1.5 becomes (13, 15).
        hotX = int(x * ratio);
        hotY = int(y * ratio);
    } else {
        // A ratio of exactly 1, or the 0 that stands for no screen, also comes here. The null test
        // precedes the scaling because Qt warns when a null pixmap is scaled.
        const QPixmap image(QStringLiteral(":/QV8_items/Cursors/%1_32x32.png").arg(QLatin1String(name)));
        if (!image.isNull()) pixmap = image.scaled(32, 32, Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    if (pixmap.isNull()) {
        pixmap = QPixmap(32, 32);
        // A new QPixmap has undefined contents, so it must be filled before use.
        pixmap.fill(Qt::transparent);
    }
    return QCursor(pixmap, hotX, hotY);
}

QPainterPath crossPath(double cx, double cy, double a)
{
    // The twelve corners run clockwise from the top left of the upper arm. For a centre of (10,
    // 10) and a = 6 the upright bar spans x 9 ... 11 and y 4 ... 16.
    const QPointF corners[] = {{cx - 1, cy - a}, {cx + 1, cy - a}, {cx + 1, cy - 1}, {cx + a, cy - 1},
        {cx + a, cy + 1}, {cx + 1, cy + 1}, {cx + 1, cy + a}, {cx - 1, cy + a}, {cx - 1, cy + 1},
        {cx - a, cy + 1}, {cx - a, cy - 1}, {cx - 1, cy - 1}};
    QPainterPath path;
    path.addPolygon(QPolygonF(QVector<QPointF>(std::begin(corners), std::end(corners))));
    path.closeSubpath();
    return path;
}
} // namespace

double getDevicePixelRatio(int screen)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screen < 0 || screen >= screens.size()) return 0.0;
    const QScreen* s = screens.at(screen);
    const double ratio = s ? std::max(1.0, s->devicePixelRatio()) : 1.0;
    CqvCursorTable& t = table();
    if (!t.loggedScreens.contains(screen)) {
        t.loggedScreens.append(screen);
        qvDebug(QStringLiteral("Using device pixel ratio of %1 for screen %2")
                    .arg(QString::number(ratio, 'g'))
                    .arg(screen));
    }
    return ratio;
}

QCursor getCursor(int kind, int radius)
{
    CqvCursorTable& t = table();
    if (!t.built) createNamedCursors(radius);
    // The range test comes before the cast, so a negative kind gets the fallback instead of a huge
    // index.
    if (kind >= 0 && kind <= kLastKind && t.present[size_t(kind)]) return t.cursors[size_t(kind)];
    return t.fallback;
}

void createNamedCursors(int radius)
{
    CqvCursorTable& t = table();
    const double ratio = getDevicePixelRatio(0);
    t.fallback = imageCursor("arrow", 1, 1, ratio);
    for (const CqvImageCursor& c : kImageCursors) t.set(c.kind, imageCursor(c.name, c.x, c.y, ratio));
    // The circle cursors take the radius as given, while createBrushCursor limits it for kind 40.
    updateCircleCursor(38, radius);
    for (int kind : {42, 39, 41}) t.set(kind, createCircleCursor(kind, radius));
    t.set(40, createBrushCursor(radius, 0.5f, 0.5f, false, false));
    t.built = true;
}

QCursor createCircleCursor(int kind, int radius)
{
    const bool red = kind == 39 || kind == 41;
    const int d = 2 * radius + 1;
    // One pixel more than the circle's diameter leaves room for the outline on the right and
    // bottom edges. Radius 5 gives d = 11, a pixmap of 12 x 12 and the hot spot (6, 6).
    QPixmap pixmap(d + 1, d + 1);
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the cursor.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPainterPath circle;
        circle.addEllipse(QRectF(0, 0, d, d));
        painter.fillPath(circle, red ? QColor(170, 60, 60, 100) : QColor(110, 110, 110, 100));
        painter.setPen(QPen(red ? QColor(110, 10, 10, 200) : QColor(60, 60, 60, 200), 1, Qt::SolidLine,
            Qt::RoundCap, Qt::RoundJoin));
        painter.drawEllipse(QRectF(0, 0, d, d));
    }
    return QCursor(pixmap, (d + 1) / 2, (d + 1) / 2);
}

void updateCircleCursor(int kind, int radius)
{
    // Besides skipping the image and brush kinds, this keeps the index passed to the table in
    // range.
    if (kind != 38 && kind != 39 && kind != 41 && kind != 42) return;
    table().set(kind, createCircleCursor(kind, radius));
}

QCursor createBrushCursor(int radius, float opacity, float hardness, bool withStamp, bool crossHair)
{
    const int r = std::clamp(radius, 5, 100);
    const int s = 2 * r + 1;
    QPixmap pixmap(s, s);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        if (crossHair) {
            painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.drawEllipse(QRectF(0, 0, s, s));
            painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.drawEllipse(QRectF(1, 1, s - 2, s - 2));
            // The cross stays sharp; Qt 5's default pen is already non-cosmetic.
            painter.setRenderHint(QPainter::Antialiasing, false);
            // The centre of the pixmap is (r, r). At r = 5 the pixmap is 11 pixels wide, so an arm
            // of 5 reaches exactly from 0 to 10 and an arm of 6 would be cut off.
            const QPainterPath cross = createCrossPath(QRect(0, 0, s, s).center(), r == 5 ? r : 6);
            painter.fillPath(cross, Qt::white);
            painter.setPen(QPen(Qt::black, 1));
            painter.drawPath(cross);
        } else {
            opacity = std::clamp(opacity, 0.0f, 1.0f);
            hardness = std::clamp(hardness, 0.0f, 1.0f);
            // The maker expects hardness before opacity, the reverse of this function's own
            // parameters.
            const BrushStampImageMaker& maker = table().stampMaker;
            if (withStamp && maker)
                painter.drawImage(QPoint(0, 0), maker(QSize(s, s), hardness, opacity, true));
            // The two rings are 2 pixels wide and touch: white covers about 0 ... 2 from the edge,
            // black 2 ... 4, so one of them stands out on light and dark images alike.
            painter.setPen(QPen(Qt::white, 2));
            painter.drawEllipse(QRectF(1, 1, s - 2, s - 2));
            painter.setPen(QPen(Qt::black, 2));
            painter.drawEllipse(QRectF(3, 3, s - 6, s - 6));
        }
    }
    const int hot = int((s / 2) * getDevicePixelRatio(0));
    return QCursor(pixmap, hot, hot);
}

void setBrushCursor(int radius, float opacity, float hardness, bool withStamp, bool crossHair)
{
    replaceBrushCursor(createBrushCursor(radius, opacity, hardness, withStamp, crossHair));
}

// If this call builds the table, the circle cursors get radius 5 and the radius of a later
// getCursor no longer counts; updateCircleCursor must then set theirs.
void replaceBrushCursor(const QCursor& cursor)
{
    // Built first, so that the table's own brush cannot replace this one later.
    if (!table().built) createNamedCursors(5);
    table().set(40, cursor);
}

QPainterPath createCrossPath(const QPoint& centre, int arm)
{
    return crossPath(centre.x(), centre.y(), arm);
}

QPainterPath createCrossPath(const QPointF& centre, int arm)
{
    return crossPath(centre.x(), centre.y(), arm);
}

// An empty function removes the stamp again, since createBrushCursor tests the maker before
// calling it.
void registerBrushStampImageMaker(BrushStampImageMaker maker)
{
    table().stampMaker = std::move(maker);
}
