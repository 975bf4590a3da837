/*
 * Keeps a tool window floating, with its own title bar for minimising, restoring and closing.
 * mRestoreSize holds the minimised state: empty means normal size, otherwise it is the size to
 * return to, and updateActions shows the matching button. Minimising and restoring set
 * mInOwnResize around their geometry change, so that resizeEvent can tell them from other resizes,
 * which end the minimised state. Moves are announced by signalPositionChanged, and
 * slotStuckDWPositionChanged places this window beside another one.
 */
#include "Window/qvNonDockableDockWidget.h"

#include "Window/qvDockWidgetTitleBar.h"
#include "Window/qvScreenFitting.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QAction>
#include <QtWidgets/QToolButton>

namespace {
constexpr int kGap = 5;
constexpr int kTitleButtonWidth = 18;
} // namespace

CqvNonDockableDockWidget::CqvNonDockableDockWidget(const QString& name, const QString& title, QWidget* panel,
    QWidget* parent, const QIcon& icon, bool minimizable)
    : CqvBaseDockWidget(name, title, panel, 0, parent), mMinimizable(minimizable)
{
    CqvDockWidgetTitleBar* bar = getTitleBar();
    mFullTitle = title;
    mTitleAction = bar->addAction(icon, title);
    CqvDockWidgetTitleBar::addTitleBarSpacer(bar);
    setWidget(panel);
    if (minimizable) {
        mMinimizeAction = bar->addAction(QIcon(QStringLiteral(":/QV8_items/Buttons/minimize.svg")), QString());
        mMinimizeAction->setToolTip(QCoreApplication::translate("CqvNonDockableDockWidget",
            "Minimize this tool to show just one entry", "Minimize Jobmanager Dock Window Tooltip"));
        connect(mMinimizeAction, &QAction::triggered, this, &CqvNonDockableDockWidget::slotMinimize);
        mRestoreAction = bar->addAction(QIcon(QStringLiteral(":/QV8_items/Buttons/restore.svg")), QString());
        mRestoreAction->setToolTip(QCoreApplication::translate("CqvNonDockableDockWidget",
            "Resize this tool's dialog window to its size before minimizing", "Restore Jobmanager Dock Window Tooltip"));
        connect(mRestoreAction, &QAction::triggered, this, &CqvNonDockableDockWidget::slotRestore);
    }
    mCloseAction = bar->addAction(QIcon(QStringLiteral(":/QV8_items/Buttons/close_gray.svg")), QString());
    mCloseAction->setToolTip(QCoreApplication::translate("CqvNonDockableDockWidget",
        "Deactivate this tool and close dialog", "Closes Dock Window Tooltip"));
    connect(mCloseAction, &QAction::triggered, this, &QWidget::close);

    bar->setDoubleClickDisabled(true);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // With no allowed area a main window offers no place to dock, although the window stays
    // movable.
    setAllowedAreas(Qt::NoDockWidgetArea);
    setTitleBarWidget(bar);
    // The minimise and restore actions are null when the window is not minimizable.
    for (QAction* action : {mCloseAction, mMinimizeAction, mRestoreAction})
        if (action)
            if (QWidget* button = bar->widgetForAction(action)) button->setMaximumWidth(kTitleButtonWidth);
    QDockWidget::setFloating(true);
    updateActions();
}

// The new window starts with an empty restore size, so a minimised state is not carried over.
CqvNonDockableDockWidget* CqvNonDockableDockWidget::clone(CqvScanFrame*) const
{
    // The icon it was built with, which its title bar shows.
    const QIcon icon = mTitleAction ? mTitleAction->icon() : windowIcon();
    return new CqvNonDockableDockWidget(
        objectName(), windowTitle(), getPanel(), parentWidget(), icon, mMinimizable);
}

// The qualified call reaches Qt's own method; a plain setFloating would call this override again
// without end.
void CqvNonDockableDockWidget::setFloating(bool)
{
    QDockWidget::setFloating(true);
}

// Records the size and switches the buttons without resizing the window. On a visible window, set
// it after any resize, because resizeEvent would clear it again.
void CqvNonDockableDockWidget::setRestoreSize(const QSize& size)
{
    mRestoreSize = size;
    updateActions();
}

void CqvNonDockableDockWidget::updateActions()
{
    // Without minimising there are no such actions, and the pointers below are null.
    if (!mMinimizable) return;
    mMinimizeAction->setVisible(mRestoreSize.isEmpty());
    mRestoreAction->setVisible(!mRestoreSize.isEmpty());
}

void CqvNonDockableDockWidget::fitTitleToWidth()
{
    CqvDockWidgetTitleBar* bar = getTitleBar();
    auto* title = bar ? qobject_cast<QToolButton*>(bar->widgetForAction(mTitleAction)) : nullptr;
    if (!title || mInOwnResize) return;
    // The bar's own measure of what it needs, with the whole title in place of the one shown:
    // what is more than the bar's width comes off the title.
    const QFontMetrics metrics = title->fontMetrics();
    // Suppose the full title takes 200 pixels, the bar needs 290 with it and is 250 wide. The
    // excess is 40, so the title is elided to 160. Called again with the 160 pixel title shown,
    // the sum is 250 - 160 + 200 = 290, so the result does not depend on the text currently
    // displayed.
    const int fullWidth = metrics.horizontalAdvance(mFullTitle);
    const int needed = bar->sizeHint().width() - metrics.horizontalAdvance(mTitleAction->text()) + fullWidth;
    const int excess = needed - bar->width();
    const QString shown
        = excess <= 0 ? mFullTitle : metrics.elidedText(mFullTitle, Qt::ElideRight, qMax(fullWidth - excess, 0));
    if (shown != mTitleAction->text()) mTitleAction->setText(shown);
    // With an empty tooltip QAction falls back to its text, which is then the whole title.
    mTitleAction->setToolTip(shown == mFullTitle ? QString() : mFullTitle);
}

void CqvNonDockableDockWidget::slotMinimize()
{
    const QSize minimum = minimumSizeHint();
    // At minimum size there is nothing to shrink, and going on would replace a stored restore size
    // with the minimum.
    if (size() == minimum) return;
    mInOwnResize = true;
    // The flag has to be set before setGeometry, or the resize event would clear the size stored
    // here.
    mRestoreSize = size();
    setGeometry(QRect(geometry().topLeft(), minimum));
    updateActions();
    emit signalMinimized(mRestoreSize);
    mInOwnResize = false;
}

void CqvNonDockableDockWidget::slotRestore()
{
    if (mRestoreSize.isValid()) {
        mInOwnResize = true;
        setGeometry(QRect(geometry().topLeft(), mRestoreSize));
        mRestoreSize = QSize();
        mInOwnResize = false;
    }
    updateActions();
}

void CqvNonDockableDockWidget::showEvent(QShowEvent* event)
{
    CqvBaseDockWidget::showEvent(event);
    fitTitleToWidth();
}

// A resize while hidden leaves mRestoreSize alone, so a size given through setRestoreSize before
// showing survives.
void CqvNonDockableDockWidget::resizeEvent(QResizeEvent* event)
{
    CqvBaseDockWidget::resizeEvent(event);
    fitTitleToWidth();
    // A resize by the user ends the minimised state.
    if (isVisible() && !mInOwnResize) {
        mRestoreSize = QSize();
        updateActions();
    }
}

void CqvNonDockableDockWidget::moveEvent(QMoveEvent* event)
{
    CqvBaseDockWidget::moveEvent(event);
    QRect rect = frameGeometry();
    // Only the local rectangle is adjusted for the signal; the window itself is not moved here.
    fitRectOntoScreen(rect, false);
    emit signalPositionChanged(rect);
}

void CqvNonDockableDockWidget::slotStuckDWPositionChanged(const QRect& stuckDWGeometry)
{
    // Move events delivered during the move below emit nothing, so two windows that follow each
    // other do not answer back and forth.
    const bool wasBlocked = blockSignals(true);
    const int leftX = stuckDWGeometry.x() - (width() + kGap);
    const int rightX = stuckDWGeometry.x() + stuckDWGeometry.width() + kGap;
    int x = 0;
    // For a 300 wide window left of one at x 600, leftX is 600 - 305 = 295. With the other at x
    // 200 it would be -105, so the right side is taken.
    if (this->x() < stuckDWGeometry.x()) {
        x = leftX < 0 ? rightX : leftX;
    } else {
        const QScreen* screen = QGuiApplication::screenAt(stuckDWGeometry.topLeft());
        if (!screen) screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        // On a screen 1920 wide, a neighbour at x 1300 and 400 wide gives rightX 1705; 1705 + 300
        // passes the edge, so the window goes left to 995.
        x = (screen && rightX + width() > area.x() + area.width()) ? leftX : rightX;
    }
    move(x, stuckDWGeometry.y());
    blockSignals(wasBlocked);
}
