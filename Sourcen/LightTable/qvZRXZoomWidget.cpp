/*
 * Drives a square loupe that follows a point of the preview, fades in and out, and can be dragged
 * with the left button. showAt and mouseMoveEvent both update m_loupePoint, let placeForPoint
 * choose the corner to hang from, and place the widget at the preview offset plus cornerPosition.
 * paintEvent gets its pixels through blockImage and sourceRect, which read the same m_loupePoint.
 * Three time lines run the fade and the two axes of a glide, and their slots write opacity and
 * geometry. setActive has to supply the preview offset before showAt, since positions are in
 * window coordinates.
 */
#include "LightTable/qvZRXZoomWidget.h"

#include "Image/qvBitmapBase.h"
#include "Image/qvRectT.h"
#include "LightTable/qvHDRPreviewWidget.h"
#include "Render/qvCursors.h"
#include "Window/qvDocumentWindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimeLine>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <memory>

namespace {
constexpr int kTimeLineMs = 300;
// Fades run between 70 % and full opacity; a fade-out that ends below 80 % hides the loupe.
constexpr int kFadeFrom = 70;
constexpr double kHideBelow = 0.8;
// Shorter cursor jumps move the loupe at once; longer ones glide.
constexpr int kGlideAbove = 10;
constexpr int kZoomInCursor = 31;
constexpr int kZoomOutCursor = 32;
constexpr int kCursorRadius = 5;
} // namespace

// The order matters: setupUi sets the size from which m_side and the corner frames are derived,
// and creates the buttons that the loop connects.
CqvZRXZoomWidget::CqvZRXZoomWidget(CqvDocumentWindow* window) : QWidget(window), m_window(window)
{
    setupUi();
    m_fillBrush = QBrush(QColor(200, 200, 200, 180), Qt::SolidPattern);
    m_side = width();
    buildCornerFrames();
    for (QToolButton* button : m_closeButtons) {
        button->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/close.svg")));
        button->setCursor(getCursor(kZoomOutCursor, kCursorRadius));
        connect(button, &QToolButton::clicked, this, &CqvZRXZoomWidget::slotAnimatedSetInvisible);
    }
    updateCloseButtons();
    m_visibleTimeLine = new QTimeLine(kTimeLineMs, this);
    m_moveXTimeLine = new QTimeLine(kTimeLineMs, this);
    m_moveYTimeLine = new QTimeLine(kTimeLineMs, this);
    connect(m_visibleTimeLine, &QTimeLine::frameChanged, this, &CqvZRXZoomWidget::slotVisibleTimeLineChanged);
    connect(m_visibleTimeLine, &QTimeLine::finished, this, &CqvZRXZoomWidget::slotVisibleTimeLineFinished);
    connect(m_moveXTimeLine, &QTimeLine::frameChanged, this, &CqvZRXZoomWidget::slotMoveXTimeLineChanged);
    connect(m_moveXTimeLine, &QTimeLine::finished, this, &CqvZRXZoomWidget::slotMoveXTimeLineFinished);
    connect(m_moveYTimeLine, &QTimeLine::frameChanged, this, &CqvZRXZoomWidget::slotMoveYTimeLineChanged);
    connect(m_moveYTimeLine, &QTimeLine::finished, this, &CqvZRXZoomWidget::slotMoveYTimeLineFinished);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(25);
    setGraphicsEffect(shadow);
    setCursor(getCursor(kZoomInCursor, kCursorRadius));
    setFocusPolicy(Qt::ClickFocus);
    // An explicit hide keeps this child from appearing together with its parent window; showAt
    // brings it up.
    hide();
}

// The preview is told to drop its pointer to this loupe. m_preview is not owned, so a preview that
// goes first has to be taken out with setPreviewWidget(nullptr).
CqvZRXZoomWidget::~CqvZRXZoomWidget()
{
    for (QTimeLine* line : {m_visibleTimeLine, m_moveXTimeLine, m_moveYTimeLine}) line->stop();
    if (m_preview) m_preview->setZoomWidget(nullptr);
}

void CqvZRXZoomWidget::setupUi()
{
    setObjectName(QStringLiteral("ZRXZoomWidget"));
    resize(300, 300);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(15, 15, 15, 15);
    // The index of a button is the corner number used throughout: 0 top left, 1 top right, 2
    // bottom left, 3 bottom right.
    const char* names[] = {"topLeftClose_TBN", "topRightClose_TBN", "bottomLeftClose_TBN", "bottomRightClose_TBN"};
    for (int i = 0; i < 4; ++i) {
        m_closeButtons[i] = new QToolButton(this);
        m_closeButtons[i]->setObjectName(QLatin1String(names[i]));
    }
    auto* top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout_3"));
    top->setSpacing(0);
    top->addWidget(m_closeButtons[0]);
    top->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addWidget(m_closeButtons[1]);
    grid->addLayout(top, 0, 0);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    auto* bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout"));
    bottom->setSpacing(0);
    bottom->addWidget(m_closeButtons[2]);
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bottom->addWidget(m_closeButtons[3]);
    grid->addLayout(bottom, 2, 0);
    // The middle row takes the spare height, which keeps the button rows at the upper and lower
    // edge.
    grid->setRowStretch(1, 1);
    setWindowTitle(QCoreApplication::translate("ZRXZoomWidget", "Form"));
}

void CqvZRXZoomWidget::buildCornerFrames()
{
    // The square inset by 10 pixels with a tip that reaches the corner on the loupe point.
    const double W = width(), H = height();
    // With a side of 300 this is (0,0), (20,10), (290,10), (290,290), (10,290), (10,20): the tip
    // replaces the corner at (10,10).
    m_cornerFrames[0] = QPolygonF({{0, 0}, {20, 10}, {W - 10, 10}, {W - 10, H - 10}, {10, H - 10}, {10, 20}});
    m_cornerFrames[1] =
        QPolygonF({{W - 1, 0}, {W - 10, 20}, {W - 10, H - 10}, {10, H - 10}, {10, 10}, {W - 20, 10}});
    m_cornerFrames[2] =
        QPolygonF({{0, H - 1}, {10, H - 20}, {10, 10}, {W - 10, 10}, {W - 10, H - 10}, {20, H - 10}});
    m_cornerFrames[3] =
        QPolygonF({{W - 1, H - 1}, {W - 20, H - 10}, {10, H - 10}, {10, 10}, {W - 10, 10}, {W - 10, H - 20}});
    for (QPolygonF& frame : m_cornerFrames) frame << frame.first();
}

// Ties the visible button to m_corner, which puts it next to the loupe point.
void CqvZRXZoomWidget::updateCloseButtons()
{
    for (int i = 0; i < 4; ++i) m_closeButtons[i]->setVisible(i == m_corner);
}

void CqvZRXZoomWidget::repaintPreview()
{
    if (m_preview) m_preview->update();
}

// Without a window the size is invalid (-1 by -1), so no corner passes the fit test in
// switchCorner.
QSize CqvZRXZoomWidget::areaSize() const
{
    return m_window ? m_window->splitterSize() : QSize();
}

// With a side of 300 and the point (500,400), corner 0 gives (500,400), corner 1 (200,400), corner
// 2 (500,100) and corner 3 (200,100). Other numbers are treated like 0.
QPoint CqvZRXZoomWidget::cornerPosition(const QPoint& point, int corner) const
{
    switch (corner) {
    case 1:
        return QPoint(point.x() - m_side, point.y());
    case 2:
        return QPoint(point.x(), point.y() - m_side);
    case 3:
        return QPoint(point.x() - m_side, point.y() - m_side);
    default:
        return point;
    }
}

// ---- the preview's operations ----

void CqvZRXZoomWidget::setActive(bool active, const QPoint& previewOffset)
{
    // Set before the fade starts: blockImage returns null while inactive, so the loupe fades out
    // with its grey fill. The close buttons and Escape leave m_active alone, and the pixels stay
    // during their fade.
    m_active = active;
    if (!active) {
        fadeOut();
        return;
    }
    m_previewOffset = previewOffset;
    if (isVisible()) update();
}

void CqvZRXZoomWidget::setImageTransform(const QTransform& transform, bool quarterTurned)
{
    m_imageTransform = transform;
    // Kept for sourceRect, which has to go back from the turned image to the stored bitmap.
    m_inverseTransform = transform.inverted();
    m_quarterTurned = quarterTurned;
}

void CqvZRXZoomWidget::showAt(const QPoint& point)
{
    // A glide still running would go on writing its old positions over the new one.
    m_moveXTimeLine->stop();
    m_moveYTimeLine->stop();
    // Comes before the move because both branches below position by m_corner. m_loupePoint still
    // holds the old point here, which the distance test needs.
    placeForPoint(point);
    // From (100,100) to (104,106) the distance is 4 + 6 = 10 and the loupe moves at once; to
    // (104,107) it is 11 and it glides. A null old point, as before the first call, also moves at
    // once.
    if (!m_loupePoint.isNull() && (point - m_loupePoint).manhattanLength() > kGlideAbove) {
        animateMoveTo(point);
    } else {
        m_loupePoint = point;
        move(m_previewOffset + cornerPosition(point, m_corner));
    }
    if (isVisible()) {
        update();
        return;
    }
    updateCloseButtons();
    show();
    m_visibleTimeLine->setDirection(QTimeLine::Forward);
    m_visibleTimeLine->setFrameRange(kFadeFrom, 100);
    m_visibleTimeLine->start();
}

// Keeps the current corner as long as the square fits the area, edges included, so the loupe does
// not flip needlessly. Otherwise it asks for the corner whose number matches the quarter of the
// area that the square overlaps most.
void CqvZRXZoomWidget::placeForPoint(const QPoint& point)
{
    if (!m_preview) {
        m_corner = 0;
        return;
    }
    const QRect area(QPoint(0, 0), areaSize());
    const QRect square(cornerPosition(point, m_corner), QSize(m_side, m_side));
    if (square.left() >= 0 && square.top() >= 0 && square.left() + m_side <= area.width()
        && square.top() + m_side <= area.height())
        return;
    const int halfW = qRound(area.width() / 2.0), halfH = qRound(area.height() / 2.0);
    const QRect quarters[4] = {QRect(0, 0, halfW, halfH), QRect(halfW, 0, halfW, halfH),
        QRect(0, halfH, halfW, halfH), QRect(halfW, halfH, halfW, halfH)};
    // Example: area 1000 by 800, corner 0, point (800,100). The square would end at 1100, so it
    // does not fit. It covers 200 by 300 pixels of quarter 1 and nothing of the others, so corner
    // 1 is asked for, which puts the loupe at (500,100).
    int best = 0;
    long long bestArea = 0;
    for (int i = 0; i < 4; ++i) {
        const QRect meet = quarters[i].intersected(square);
        const long long a = meet.isEmpty() ? 0 : (long long)meet.width() * meet.height();
        if (a > bestArea) {
            bestArea = a;
            best = i;
        }
    }
    switchCorner(best, point);
}

void CqvZRXZoomWidget::switchCorner(int corner, const QPoint& point)
{
    // m_pressPosition is relative to the widget and loses its meaning once the loupe jumps to
    // another corner. The drag ends even if the fit test below then keeps the old corner.
    if (corner != m_corner) m_dragging = false;
    const QSize area = areaSize();
    const QPoint at = cornerPosition(point, corner);
    // Only a corner in which the loupe fits with room to spare is taken.
    if (!(at.x() > 0 && at.y() > 0 && at.x() + m_side < area.width() && at.y() + m_side < area.height())) return;
    m_corner = corner;
    updateCloseButtons();
    setGeometry(QRect(m_previewOffset + at, QSize(m_side, m_side)));
}

void CqvZRXZoomWidget::animateMoveTo(const QPoint& point)
{
    const QPoint target = m_previewOffset + cornerPosition(point, m_corner);
    // Set at the start of the glide, so the loupe shows the pixels of the target point while its
    // frame is still on the way.
    m_loupePoint = point;
    m_moveXTimeLine->setFrameRange(x(), target.x());
    m_moveYTimeLine->setFrameRange(y(), target.y());
    for (QTimeLine* line : {m_moveXTimeLine, m_moveYTimeLine}) {
        line->setDirection(QTimeLine::Forward);
        line->start();
    }
}

// Runs the fade range backwards from 100 to 70; slotVisibleTimeLineFinished then hides the widget.
// A loupe that is already hidden is left alone.
void CqvZRXZoomWidget::fadeOut()
{
    m_moveXTimeLine->stop();
    m_moveYTimeLine->stop();
    if (!isVisible()) return;
    m_visibleTimeLine->stop();
    m_visibleTimeLine->setDirection(QTimeLine::Backward);
    m_visibleTimeLine->setFrameRange(kFadeFrom, 100);
    m_visibleTimeLine->start();
}

void CqvZRXZoomWidget::slotAnimatedSetInvisible()
{
    for (QTimeLine* line : {m_visibleTimeLine, m_moveXTimeLine, m_moveYTimeLine}) line->stop();
    m_visibleTimeLine->setDirection(QTimeLine::Backward);
    m_visibleTimeLine->setFrameRange(kFadeFrom, 100);
    m_visibleTimeLine->start();
}

// ---- time lines ----

void CqvZRXZoomWidget::slotVisibleTimeLineChanged(int value)
{
    m_opacity = value / 100.0;
    update();
    repaintPreview();
}

void CqvZRXZoomWidget::slotVisibleTimeLineFinished()
{
    // A fade-out ends at 0.70 and hides the loupe, a fade-in ends at 1.0 and leaves it up.
    // Stopping the time line does not emit finished, so an interrupted fade does not get here.
    if (m_opacity < kHideBelow) {
        m_opacity = 0.0;
        hide();
        repaintPreview();
    } else {
        m_opacity = 1.0;
    }
}

// Changes x and takes y from the current geometry, so the two axes of a glide can report in either
// order without undoing each other.
void CqvZRXZoomWidget::slotMoveXTimeLineChanged(int value)
{
    setGeometry(QRect(QPoint(value, y()), size()));
    repaintPreview();
}

// Sets the end frame itself, so the loupe lands exactly on its target whichever frames were
// reported on the way.
void CqvZRXZoomWidget::slotMoveXTimeLineFinished()
{
    setGeometry(QRect(QPoint(m_moveXTimeLine->endFrame(), y()), size()));
    repaintPreview();
}

void CqvZRXZoomWidget::slotMoveYTimeLineChanged(int value)
{
    setGeometry(QRect(QPoint(x(), value), size()));
    repaintPreview();
}

void CqvZRXZoomWidget::slotMoveYTimeLineFinished()
{
    setGeometry(QRect(QPoint(x(), m_moveYTimeLine->endFrame()), size()));
    repaintPreview();
}

// ---- content ----

QRect CqvZRXZoomWidget::sourceRect(const QSize& bitmapSize) const
{
    // An empty rectangle means there is nothing to show; the test on the image rectangle also
    // keeps the divisions below from a zero size.
    if (!m_preview) return QRect();
    const QRect r = m_preview->imageRect();
    if (r.isEmpty()) return QRect();
    const QPoint relative = m_loupePoint - r.topLeft();
    // Bitmap pixels per preview pixel. After a quarter turn the bitmap's width runs along the
    // height of the shown image, so the sides are swapped.
    const double scaleX = double(bitmapSize.width()) / (m_quarterTurned ? r.height() : r.width());
    const double scaleY = double(bitmapSize.height()) / (m_quarterTurned ? r.width() : r.height());
    // Centres the block on the point. A 4000 by 3000 bitmap shown 800 by 600 at (100,50) has scale
    // 5; the point (500,350) is (400,300) in the image, so the block starts at (1850,1350).
    int x = std::max(0, int(relative.x() * scaleX) - m_side / 2);
    int y = std::max(0, int(relative.y() * scaleY) - m_side / 2);
    if (!m_imageTransform.isIdentity()) {
        // The point lies in the turned image; its block is taken from the bitmap as stored.
        const int shownWidth = m_quarterTurned ? bitmapSize.height() : bitmapSize.width();
        const int shownHeight = m_quarterTurned ? bitmapSize.width() : bitmapSize.height();
        x = std::min(x, shownWidth - m_side);
        y = std::min(y, shownHeight - m_side);
        const QRect unturned = m_inverseTransform.mapRect(QRect(x, y, m_side, m_side));
        x = std::max(0, unturned.left());
        y = std::max(0, unturned.top());
    }
    // Keeps the block inside at the right and lower edge: with a width of 4000, x is at most 3700.
    // For a bitmap smaller than the side the start is 0 and the rectangle reaches past it.
    x = std::max(0, std::min(x, bitmapSize.width() - m_side));
    y = std::max(0, std::min(y, bitmapSize.height() - m_side));
    return QRect(x, y, m_side, m_side);
}

// Cuts the block from the stored bitmap first and turns only that piece, which avoids transforming
// the whole image for each paint.
QImage CqvZRXZoomWidget::blockImage() const
{
    const CqvBitmapBase* bitmap = m_preview && m_active ? m_preview->displayBitmap() : nullptr;
    if (!bitmap) return QImage();
    const QRect r = sourceRect(QSize(bitmap->getWidth(), bitmap->getHeight()));
    if (r.isEmpty()) return QImage();
    // The block belongs to this method and is freed on return; the rectangle is passed as left,
    // top, left + width, top + height.
    std::unique_ptr<CqvBitmapBase> block(
        bitmap->getBlock(CqvRectT<int>(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()), 0));
    if (!block) return QImage();
    QImage image = block->toQImage(0.0);
    if (!image.isNull() && !m_imageTransform.isIdentity()) image = image.transformed(m_imageTransform);
    return image;
}

void CqvZRXZoomWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.setOpacity(m_opacity);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    const QImage block = blockImage();
    // A texture brush starts at the widget's origin, so block pixel (0,0) falls on the loupe's top
    // left and the polygon cuts the frame shape out of it.
    painter.setBrush(block.isNull() ? m_fillBrush : QBrush(block));
    painter.drawPolygon(m_cornerFrames[m_corner]);
    painter.end();
    QWidget::paintEvent(event);
}

// ---- mouse and keys ----

void CqvZRXZoomWidget::mousePressEvent(QMouseEvent* event)
{
    m_pressPosition = event->pos();
    m_dragging = event->button() == Qt::LeftButton;
}

void CqvZRXZoomWidget::mouseMoveEvent(QMouseEvent* event)
{
    // m_moving blocks a nested call while the widget is being moved from in here.
    if (!m_dragging || m_moving || !(event->buttons() & Qt::LeftButton) || !m_preview) return;
    m_moving = true;
    const QRect image = m_preview->imageRect();
    QPoint next = m_loupePoint + (event->pos() - m_pressPosition);
    // An empty image rectangle has right = left - 1; the max keeps the upper bound from falling
    // below the lower one, which std::clamp does not allow.
    next.setX(std::clamp(next.x(), image.left(), std::max(image.left(), image.right())));
    next.setY(std::clamp(next.y(), image.top(), std::max(image.top(), image.bottom())));
    // The way after clamping, so the loupe stops with its point at the image's edge however far
    // the pointer goes.
    const QPoint moved = next - m_loupePoint;
    m_loupePoint = next;
    // The loupe moves with the pointer, so the pointer keeps its place on it: the press
    // position stays, and the next move brings only the pointer's further way.
    move(pos() + moved);
    repaintPreview();
    // May switch the corner and thereby end the drag.
    placeForPoint(next);
    m_moving = false;
}

void CqvZRXZoomWidget::keyPressEvent(QKeyEvent* event)
{
    // QWidget's handler ignores the key, so Escape also travels on to the parent. Keys arrive here
    // once a click has given the loupe the focus.
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape) slotAnimatedSetInvisible();
}
