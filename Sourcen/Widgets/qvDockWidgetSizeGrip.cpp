/*
 * Adds a QSizeGrip to a widget and manages it from an event filter on that widget. Resize events
 * place the grip and paint events decide whether it shows, while the resizing itself is left to
 * the grip. Left presses, mouse moves and left releases on the widget are consumed, except while a
 * popup is open or the widget is maximized.
 */
#include "Widgets/qvDockWidgetSizeGrip.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QFrame>
#include <QtWidgets/QSizeGrip>
#include <QtWidgets/QStyle>

#include <algorithm>

CqvDockWidgetSizeGrip::CqvDockWidgetSizeGrip(QWidget* widget) : QObject(widget), mWidget(widget)
{
    setUp();
}

void CqvDockWidgetSizeGrip::setUp()
{
    if (mInstalled || !mWidget) return;
    mInstalled = true;
    // Without tracking, moves would reach the filter only while a button is held.
    mWidget->setMouseTracking(true);
    mWidget->installEventFilter(this);
    mGrip = new QSizeGrip(mWidget);
    mGrip->setCursor(Qt::SizeFDiagCursor);
    mGrip->installEventFilter(this);
    // Hidden explicitly, so that showing the widget does not show the grip too; the first paint
    // event decides.
    mGrip->hide();
    const auto* frame = qobject_cast<const QFrame*>(mWidget);
    mMargin = std::max(frame ? frame->frameWidth() : 4, 4);
    if (qobject_cast<QDockWidget*>(mWidget) || qobject_cast<QDockWidget*>(mWidget->parentWidget()))
        mMargin = mWidget->style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, mWidget);
}

bool CqvDockWidgetSizeGrip::isDockedDockWidget() const
{
    const auto* dock = qobject_cast<const QDockWidget*>(mWidget);
    // The widget may also be the content directly inside a dock, so its parent is tried as well.
    if (!dock) dock = qobject_cast<const QDockWidget*>(mWidget->parentWidget());
    return dock && !dock->isFloating();
}

void CqvDockWidgetSizeGrip::refreshGripCursor()
{
    if (mButtonDown || mResizeMode) return;
    mSettingCursor = true;
    mGrip->setCursor(Qt::SizeFDiagCursor);
    mSettingCursor = false;
}

bool CqvDockWidgetSizeGrip::eventFilter(QObject* watched, QEvent* event)
{
    // The grip's own events pass through untouched, as it needs them to do the resizing.
    if (watched != mWidget) return false;
    switch (event->type()) {
    case QEvent::Resize: {
        const QSize size = mGrip->sizeHint();
        const bool rightToLeft = mWidget->layoutDirection() == Qt::RightToLeft;
        // The lower corner at the end of the reading direction: a 13 x 13 grip in a 200 x 150
        // widget goes to (187, 137), or to (0, 137) from right to left.
        const int x = rightToLeft ? 0 : mWidget->width() - size.width();
        mGrip->setGeometry(x, mWidget->height() - size.height(), size.width(), size.height());
        mGrip->setCursor(rightToLeft ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor);
        return false;
    }
    case QEvent::Paint:
        // Tested at each paint, so docking, floating or new size limits take effect with the next
        // repaint. Equal minimum and maximum sizes mean a fixed size, which needs no grip.
        mGrip->setVisible(mWidget->minimumSize() != mWidget->maximumSize() && !isDockedDockWidget());
        return false;
    default:
        break;
    }

    const bool mouseOrShortcut = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove
        || event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::ShortcutOverride;
    if (!mouseOrShortcut) return false;
    if (QApplication::activePopupWidget()) {
        // The release is noted even though it is passed on, or the button would still count as
        // held after the popup closes.
        if (event->type() == QEvent::MouseButtonRelease) mButtonDown = false;
        return false;
    }
    if (mWidget->isMaximized()) return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !mWidget->rect().contains(mouse->pos())) return false;
        mButtonDown = true;
        mPressPos = mouse->pos();
        mPressOffset = mWidget->rect().bottomRight() - mouse->pos();
        refreshGripCursor();
        return true;
    }
    case QEvent::MouseMove:
        // Also clears the flag when the left button is no longer held, in case its release never
        // arrived here.
        mButtonDown = mButtonDown && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton);
        refreshGripCursor();
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        mButtonDown = false;
        mResizeMode = false;
        mWidget->releaseMouse();
        mWidget->releaseKeyboard();
        return true;
    case QEvent::ShortcutOverride:
        if (!mButtonDown) return false;
        // Accepting the override makes Qt deliver the key as an ordinary key press, so no shortcut
        // fires while the button is down.
        event->accept();
        return true;
    default:
        return false;
    }
}
