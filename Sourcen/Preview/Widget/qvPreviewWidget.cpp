/*
 * Paints the preview image, blends a second image in over it, and turns Qt mouse and key events
 * into calls on the attached input object. An image arrives through setPixmap(); imageRect() then
 * gives its place, on which painting, hit tests and relative mouse positions all depend. Key
 * events are followed by a simulated mouse move so that the cursor keeps up with the modifiers,
 * and keys can also be forwarded while another widget has the focus. The background menu works
 * apart from this, on a list of colours indexed by mode.
 */
#include "Preview/Widget/qvPreviewWidget.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Dialog/qvGuiHelpers.h"
#include "Image/qvSampleCast.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Widget/qvPreviewInput.h"
#include "Preview/Widget/qvPreviewPressListener.h"
#include "Render/qvCursors.h"
#include "Widgets/qvAnimatedWaitLabel.h"

#include <QtCore/QTimeLine>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <cmath>

namespace {
// Hover and press still count this many pixels beyond the image, so that the frame edges at
// the border of the preview can be grabbed.
constexpr int kImageMargin = 5;
// Serves both as mode number and as index into mBackgroundColors and mBackgroundActions, so the
// order of the three must agree.
constexpr int kUserColorMode = 5;
constexpr int kChooseColorEntry = 6;
// The alpha byte is 0, which applyBackgroundColorMode() takes to mean that there is no usable user
// colour.
constexpr QRgb kUndefinedUserColor = 0x00616161;

QColor standardColorChooser(const QColor& initial)
{
    return QColorDialog::getColor(initial, nullptr, QString());
}

CqvPreviewWidget::ColorChooser gColorChooser = &standardColorChooser;

// The cross marker: a white plus sign with a black outline, arms of 6 pixels about (6, 6).
QPixmap makeCrossPixmap()
{
    // Arms of 6 pixels on both sides of the centre pixel give 2 * 6 + 1 = 13.
    QPixmap pixmap(13, 13);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(createCrossPath(QPoint(6, 6), 6));
    return pixmap;
}

} // namespace

CqvPreviewWidget::CqvPreviewWidget(QWidget* parent) : QFrame(parent)
{
    qRegisterMetaType<QRgb>("QRgb");
    setFrameShape(QFrame::NoFrame);
    // Without tracking, Qt reports moves only while a button is held, and hovering would not reach
    // the input.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    mWaitLabel = new CqvAnimatedWaitLabel(this);
    mCrossPixmap = makeCrossPixmap();
    mMarkerLabel = new QLabel(this);
    mMarkerLabel->setGeometry(-50, -50, mCrossPixmap.width(), mCrossPixmap.height());
    // The marker sits at the pointer, so mouse events have to pass through it to this widget.
    mMarkerLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    mMarkerLabel->hide();

    mTimeLine = new QTimeLine(500, this);
    // Frames are opacity in percent: the fade runs from 0.4 to 1.0 in half a second.
    mTimeLine->setFrameRange(40, 100);
    connect(mTimeLine, &QTimeLine::frameChanged, this, &CqvPreviewWidget::slotPreview100AnimationTimeLineChanged);
    connect(mTimeLine, &QTimeLine::finished, this, &CqvPreviewWidget::slotPreview100AnimationTimeLineFinished);

    mBackgroundColors = backgroundColorList(false);
    mBackgroundMenu = new QMenu(this);
    mBackgroundMenu->setStyleSheet(QStringLiteral("selection-background-color: #507aff; background-color: #E3E3E3;"));
    // The position in this array becomes the entry's index: 0 to 5 are background modes, 6 opens
    // the colour dialog. Reordering the texts changes what a stored mode means.
    const char* texts[] = {QT_TR_NOOP("Default"), QT_TR_NOOP("Black"), QT_TR_NOOP("Dark grey"), QT_TR_NOOP("Grey"),
        QT_TR_NOOP("Light grey"), QT_TR_NOOP("User defined"), QT_TR_NOOP("Choose own color")};
    for (int i = 0; i < 7; ++i) {
        QAction* action = addCheckableAction(mBackgroundMenu, tr(texts[i]), i);
        connect(action, &QAction::triggered, this, &CqvPreviewWidget::slotChangeBackgroundColor);
        mBackgroundActions.append(action);
    }
}

CqvPreviewWidget::~CqvPreviewWidget() = default;

void CqvPreviewWidget::setColorChooser(ColorChooser chooser)
{
    // The chooser is shared by all preview widgets; null brings the standard dialog back.
    gColorChooser = chooser ? chooser : &standardColorChooser;
}

bool CqvPreviewWidget::hasHiResPixmapFor(const QString& path) const
{
    Q_UNUSED(path)
    return false;
}

CqvBitmapBase* CqvPreviewWidget::takeHiResBitmap(const QString& path)
{
    Q_UNUSED(path)
    return nullptr;
}

QSize CqvPreviewWidget::sizeHint() const
{
    // With no image the hint is still 1 x 1, never an empty size.
    return mPixmap.size().expandedTo(QSize(1, 1));
}

QSize CqvPreviewWidget::fittedPixmapSize(double aspectRatio, const QSize& maximum) const
{
    // Fits by the tighter side. In 800 x 600 a ratio of 1.5 exceeds 600 / 800 = 0.75, so the
    // height stays 600 and the width becomes 600 / 1.5 = 400; a ratio of 0.5 keeps the width and
    // gives 800 x 400. An invalid or empty maximum means no limit beyond the available area.
    const QSize available = availableSize();
    // Written as a negation so that a NaN ratio is turned away too.
    if (available.isEmpty() || !(aspectRatio > 0.0)) return QSize(0, 0);
    const bool bounded = maximum.isValid() && !maximum.isEmpty();
    QSize s = available;
    if (bounded) s = s.boundedTo(maximum);
    if (aspectRatio > double(s.height()) / double(s.width()))
        s.setWidth(int(roundHalfAwayFromZero(s.height() / aspectRatio)));
    else
        s.setHeight(int(roundHalfAwayFromZero(s.width() * aspectRatio)));
    return s.boundedTo(bounded ? maximum : available);
}

QRect CqvPreviewWidget::imageRect() const
{
    return QStyle::alignedRect(layoutDirection(), mAlignment, mPixmap.size(), rect());
}

CqvPointD CqvPreviewWidget::relativePosition(const QPoint& point) const
{
    const int w = mPixmap.width(), h = mPixmap.height();
    // Also keeps the divisions below from dividing by zero when there is no image.
    if (w < 2 || h < 2) return CqvPointD(0.0, 0.0);
    const QPoint topLeft = imageRect().topLeft();
    // The added 0.5 addresses the pixel's centre: in an image 100 pixels wide the first column
    // gives 0.005 and the last 0.995. Points outside the image give values below 0 or above 1.
    return CqvPointD((point.x() - topLeft.x() + 0.5) / w, (point.y() - topLeft.y() + 0.5) / h);
}

CqvPointD CqvPreviewWidget::clampedRelativePosition(const QPoint& point) const
{
    const CqvPointD p = relativePosition(point);
    return CqvPointD(std::clamp(p.x, 0.0, 1.0), std::clamp(p.y, 0.0, 1.0));
}

bool CqvPreviewWidget::isNearImage(const QPoint& point) const
{
    return imageRect().adjusted(-kImageMargin, -kImageMargin, kImageMargin, kImageMargin).contains(point);
}

// ---- display image ----

void CqvPreviewWidget::clear()
{
    if (mPixmap.isNull()) return;
    mPixmap = QPixmap();
    update();
    updateGeometry();
}

void CqvPreviewWidget::setAlignment(Qt::Alignment align)
{
    if (align == mAlignment) return;
    mAlignment = align;
    update();
}

void CqvPreviewWidget::setAspectRatio(double aspectRatio)
{
    // Fuzzy equality: the ratio comes out of inch arithmetic, and a last-digit difference must
    // not count as a new ratio.
    if (std::fabs(aspectRatio - mAspectRatio) * 1e12 <= std::min(std::fabs(aspectRatio), std::fabs(mAspectRatio)))
        return;
    // Nothing is repainted here; the ratio takes effect when fittedPixmapSize() is next called
    // without arguments.
    mAspectRatio = aspectRatio;
}

void CqvPreviewWidget::setPixmap(const QPixmap& pixmap)
{
    const bool sizeChanged = pixmap.size() != mPixmap.size();
    // A skip requested before this call is dropped, so skipNextResizeUpdate() has to come after
    // setPixmap() to have an effect.
    mSkipNextResize = false;
    // A new image ends a running fade: the time line goes on, but its slots find no overlay to
    // paint or adopt.
    mOverlayPixmap = QPixmap();
    mPixmap = pixmap;
    pixmapChanged();
    if (mUseRepaint)
        repaint();
    else
        update();
    // sizeHint() follows the image size, so the layout must be told when that changes.
    if (sizeChanged) updateGeometry();
}

void CqvPreviewWidget::startPreview100Animation(const CqvBitmapBase* bitmap)
{
    // Stopping does not emit finished(), so a fade that is interrupted does not turn its overlay
    // into the display image.
    mTimeLine->stop();
    mOverlayOpacity = 0.0;
    const QImage monitor = CqvSingleton<CqvFilterOptions>::instance().toRGBMonitorQImage(bitmap);
    // Without an input the identity transform is used and the bitmap keeps its orientation.
    const QTransform transform = mInput ? mInput->getPreviewTransform() : QTransform();
    mOverlayPixmap = QPixmap::fromImage(monitor.transformed(transform, Qt::SmoothTransformation));
    // Matches the first frame, 40, so a paint before the first tick already shows the starting
    // opacity.
    mOverlayOpacity = 0.4;
    mTimeLine->start();
}

void CqvPreviewWidget::slotPreview100AnimationTimeLineChanged(int value)
{
    mOverlayOpacity = value / 100.0;
    update();
}

void CqvPreviewWidget::slotPreview100AnimationTimeLineFinished()
{
    mOverlayOpacity = std::max(mOverlayOpacity, 1.0);
    // setPixmap() may have removed the overlay during the fade; the newer image then stays.
    if (mOverlayPixmap.isNull()) return;
    // update() only schedules the paint, which therefore already sees the swap below. The swap
    // bypasses setPixmap(), so pixmapChanged() is not called and no new size hint is announced.
    update();
    mPixmap = mOverlayPixmap;
    mOverlayPixmap = QPixmap();
}

void CqvPreviewWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const QRect target = imageRect();
    // An overlay larger than the display image is cut at that image's edges.
    painter.setClipRect(target);
    painter.drawPixmap(target.topLeft(), mPixmap);
    if (!mOverlayPixmap.isNull()) {
        painter.setOpacity(mOverlayOpacity);
        painter.drawPixmap(target.topLeft(), mOverlayPixmap);
    }
}

void CqvPreviewWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Tested before the skip flag, so a pending skip is not used up by a resize that would not be
    // reported anyway.
    if (mResizeUpdatesBlocked || !mInput) return;
    if (mSkipNextResize) {
        mSkipNextResize = false;
        return;
    }
    mInput->previewWidgetResized();
}

// ---- mouse and keys ----

void CqvPreviewWidget::handleMouseMove(Qt::MouseButtons buttons, const QPoint& point, Qt::KeyboardModifiers modifiers)
{
    const CqvPointD position = relativePosition(point);
    mLastMousePosition = position;
    // A drag goes on outside the image and keeps its unclamped position, while a hover is clamped
    // to 0..1 and reported only near the image.
    if (buttons & Qt::LeftButton) {
        if (mInput) mInput->mouseDragged(position, modifiers);
        return;
    }
    if (isNearImage(point)) {
        if (mInput) mInput->mouseMoved(clampedRelativePosition(point), modifiers);
        return;
    }
    // Away from the image the input hears nothing, so the cursor has to be set here.
    setCursor(getCursor(1, 5));
}

void CqvPreviewWidget::syntheticMouseMove(Qt::KeyboardModifiers modifiers)
{
    // Shift and Control together are the infrared view's chord, not a tool modifier.
    if ((modifiers & Qt::ShiftModifier) && (modifiers & Qt::ControlModifier)) modifiers = Qt::NoModifier;
    // Passing no buttons makes this a hover even while the left button is held, so it cannot be
    // taken for a drag.
    handleMouseMove(Qt::NoButton, mapFromGlobal(QCursor::pos()), modifiers);
}

void CqvPreviewWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!event) return;
    handleMouseMove(event->buttons(), event->pos(), event->modifiers());
}

void CqvPreviewWidget::mousePressEvent(QMouseEvent* event)
{
    if (!event || event->button() != Qt::LeftButton) return;
    // The listener gets each left press, also one beside the image, with the position unclamped;
    // the input does not see it.
    if (mFocusDialog) {
        mFocusDialog->previewPressed(relativePosition(event->pos()), underMouse() || mMouseInside);
        return;
    }
    const CqvPointD position = clampedRelativePosition(event->pos());
    mLastMousePosition = position;
    if (!isNearImage(event->pos())) return;
    // Set before the input is called, so that images it hands over during the press and the
    // following drag are painted at once instead of being merged into a later update.
    mUseRepaint = true;
    if (mInput) mInput->mousePressed(position, event->modifiers());
}

void CqvPreviewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!event) return;
    if (event->button() == Qt::RightButton) {
        execMenuInScreen(this, mBackgroundMenu, event->pos());
    } else {
        // Releases of all buttons but the right one are handed on, even when the press was not,
        // such as one beside the image or one taken by the listener. The input must cope with a
        // release that has no press before it.
        const CqvPointD position = clampedRelativePosition(event->pos());
        mLastMousePosition = position;
        if (mInput) mInput->mouseReleased(position, event->modifiers());
    }
    // Any release returns to scheduled updates, also after setUseRepaintInsteadOfUpdate(true).
    mUseRepaint = false;
}

void CqvPreviewWidget::keyPressEvent(QKeyEvent* event)
{
    if (!event) return;
    // The input comes first, so that the simulated move already meets the tool state the key has
    // changed.
    if (mInput) mInput->keyPressed(event->key(), event->modifiers());
    syntheticMouseMove(event->modifiers());
}

void CqvPreviewWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (!event) return;
    if (mInput) mInput->keyReleased(event->key(), event->modifiers());
    syntheticMouseMove(event->modifiers());
}

bool CqvPreviewWidget::forwardKeyPress(int key)
{
    // With the focus the widget gets the key as an ordinary event, and forwarding it as well would
    // handle it twice.
    if (!mMouseInside || hasFocus()) return false;
    const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
    if (mInput) mInput->keyPressed(key, modifiers);
    syntheticMouseMove(modifiers);
    return true;
}

bool CqvPreviewWidget::forwardKeyRelease(int key)
{
    if (!mMouseInside || hasFocus()) return false;
    if (mInput) mInput->keyReleased(key, QGuiApplication::queryKeyboardModifiers());
    return true;
}

bool CqvPreviewWidget::updateCursorForModifiers(Qt::KeyboardModifiers modifiers)
{
    if (hasFocus()) return true;
    // Unlike syntheticMouseMove(), this passes Shift and Control together on unchanged.
    handleMouseMove(Qt::NoButton, mapFromGlobal(QCursor::pos()), modifiers);
    return false;
}

void CqvPreviewWidget::enterEvent(QEvent* event)
{
    QFrame::enterEvent(event);
    mMouseInside = true;
}

void CqvPreviewWidget::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    mMouseInside = false;
    hideMarker();
}

// ---- marker, hint and wait indicator ----

void CqvPreviewWidget::showMarker(const QPoint& position, bool visible, bool circleMarker)
{
    if (!visible) {
        hideMarker();
        return;
    }
    const QPixmap& image = circleMarker ? mCircleMarkerPixmap : mCrossPixmap;
    const int dx = std::max(0, width() - mPixmap.width()) / 2;
    const int dy = std::max(0, height() - mPixmap.height()) / 2;
    mMarkerLabel->setPixmap(image);
    // Half the marker's size is taken off to centre it: for the cross 13 / 2 = 6, which puts its
    // middle pixel on the position.
    mMarkerLabel->setGeometry(position.x() - image.width() / 2 + dx, position.y() - image.height() / 2 + dy,
        image.width(), image.height());
    mMarkerLabel->show();
}

void CqvPreviewWidget::hideMarker()
{
    if (mMarkerLabel->isHidden()) return;
    mMarkerLabel->move(-100, -100);
    mMarkerLabel->hide();
}

void CqvPreviewWidget::showZoomHint()
{
    // The hint offers Escape as a way out, and the key reaches keyPressEvent() only with the
    // focus.
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    const QString text = QStringLiteral("<body style=\"background-color:red\" align=\"center\">"
                                        "<p><img src=\":/QV8_items/Logos/move_cursor_splash.svg\"></p>"
                                        "<p>%1</p><p>%2</p><p>%3</p><p>%4</p></body>")
                             .arg(tr("Please move the mouse over the"), tr("preview area to select the"),
                                 tr("area to zoom into or press the"), tr("\"Escape\" key to cancel."));
    QToolTip::showText(mapToGlobal(rect().center()) - QPoint(100, 145), text, this);
}

void CqvPreviewWidget::showWaitIndicator()
{
    mWaitLabel->start();
}

void CqvPreviewWidget::hideWaitIndicator()
{
    mWaitLabel->stop();
}

QRect CqvPreviewWidget::centredRect(const QRect& area, const QSize& size)
{
    QRect r(area.topLeft(), size);
    // An area 100 wide and a size of 40 shift the rectangle by 30; with a size of 120 the spare is
    // negative and the left edge stays.
    const int spareX = area.width() - size.width(), spareY = area.height() - size.height();
    if (spareX > 0) r.translate(spareX / 2, 0);
    if (spareY > 0) r.translate(0, spareY / 2);
    return r;
}

// ---- background colours ----

void CqvPreviewWidget::slotChangeBackgroundColor()
{
    auto* action = qobject_cast<QAction*>(sender());
    // sender() is null when the slot is called directly rather than by a menu entry.
    if (!action) return;
    const int index = action->data().toInt();
    if (index == kChooseColorEntry)
        chooseOwnBackgroundColor();
    else
        applyBackgroundColorMode(index);
}

void CqvPreviewWidget::chooseOwnBackgroundColor()
{
    const QColor chosen = gColorChooser(QColor::fromRgba(userBackgroundColor()));
    if (!chosen.isValid()) {
        // This entry is a command and not a mode, so it must not stay ticked after a cancel;
        // colour and mode remain as they were.
        mBackgroundActions.at(kChooseColorEntry)->setChecked(false);
        return;
    }
    QColor opaque = chosen;
    // An alpha of 0 would mark the colour as undefined and disable its menu entry.
    opaque.setAlpha(255);
    mBackgroundColors[kUserColorMode] = opaque.rgba();
    applyBackgroundColorMode(kUserColorMode);
}

void CqvPreviewWidget::applyBackgroundColorMode(int mode)
{
    // Ticks exactly the entry of the mode, which also clears the colour dialog's entry.
    // setChecked() does not emit triggered(), so slotChangeBackgroundColor() is not entered again.
    for (int i = 0; i < mBackgroundActions.size(); ++i) mBackgroundActions.at(i)->setChecked(i == mode);
    mBackgroundColorMode = mode;
    // The mode must be an index of the colour list, as at() throws otherwise;
    // setBackgroundColorSettings() checks the range for stored values.
    const QRgb color = mBackgroundColors.at(size_t(mode));
    setStyleSheet(backgroundStyleSheet(objectName(), color));
    mBackgroundActions.at(kUserColorMode)->setEnabled(qAlpha(mBackgroundColors.at(kUserColorMode)) != 0);
    emit signalBackgroundColorChanged(color);
}

void CqvPreviewWidget::setBackgroundColorSettings(const QString& userColor, int mode)
{
    // A mode out of range, for example 6, falls back to 0, and the colour text is then not read at
    // all. A text that cannot be parsed is only logged, and the mode still applies.
    if (mode < 0 || mode > kUserColorMode) {
        qvDebug("Reset the backgrund color mode to default.");
        mode = 0;
    } else if (!userColor.isEmpty()) {
        if (!parseUserBackgroundColor(userColor, mBackgroundColors[kUserColorMode]))
            qvDebug("User background colors had bad information: not used!");
    }
    applyBackgroundColorMode(mode);
}

QRgb CqvPreviewWidget::userBackgroundColor() const
{
    return mBackgroundColors.size() == 6 ? mBackgroundColors[kUserColorMode] : kUndefinedUserColor;
}
