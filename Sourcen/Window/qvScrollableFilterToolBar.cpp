/*
 * Shows the filter actions in a narrow tool bar whose rows scroll between an up and a down button.
 * Actions go into a model, a proxy passes them to the graphics view, and the view's geometry
 * signal comes back here to set the bar's width and store the display choices. A double click on
 * the floating bar docks it at the left while a time line widens it from zero. Listeners get a
 * signal before a width change and another once it has settled.
 */
#include "Window/qvScrollableFilterToolBar.h"

#include "Base/qvSingleton.h"
#include "Filters/qvEventFilterClients.h"
#include "Options/qvFilterOptions.h"
#include "Widgets/qvFadeoutWidget.h"
#include "Window/qvToolbarGraphicsView.h"
#include "Window/qvToolbarModel.h"
#include "Window/qvToolbarProxyModel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimeLine>
#include <QtCore/QTimer>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {
// The inner widget sits 10 pixels below the bar's top, where the bar's handle is.
constexpr int kInnerTop = 10;
// The width at the start; adjustToSize later replaces it with the width of the view's content plus
// 2.
constexpr int kBarWidth = 60;
// Shared by the fading image and the widening bar, so both take equally long.
constexpr int kDockBackMs = 800;
constexpr int kTopLevelSettleMs = 300;
} // namespace

CqvScrollableFilterToolBar::CqvScrollableFilterToolBar(QWidget* parent) : QToolBar(parent)
{
    if (mInitialised) return;
    mInitialised = true;
    setStyleSheet(QStringLiteral("background-color: #%1; border-color: white; border-width: 1").arg(QLatin1String("E3E3E3")));
    setMinimumWidth(kBarWidth);
    setMaximumWidth(kBarWidth);
    connect(this, &QToolBar::topLevelChanged, this, &CqvScrollableFilterToolBar::slotTopLevelChanged);

    mModel = new CqvToolbarModel(this);
    mProxy = new CqvToolbarProxyModel(this);
    mProxy->setSourceModel(mModel);
    mInner = new QWidget(this);
    // Makes the view and both buttons, so it has to run before the lines below use them.
    setUpForm();
    mInner->move(1, kInnerTop);

    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    mView->setModel(mProxy);
    mView->setScrollButtons(mUpButton, mDownButton);
    // The stored choices are applied before the view's signals are connected, so nothing the view
    // emits here can write the options back or announce a width change.
    mView->setSizeModeAndTextVisibility(options.getFilterToolbarGraphicsItemSize(), options.getFilterToolbarTextVisibility());
    mView->updateButtonWidths();

    connect(mModel, &CqvToolbarModel::signalObjectVisibilityChanged, mView,
        &CqvToolbarGraphicsView::slotObjectVisibilityChanged);
    connect(mView, &CqvToolbarGraphicsView::signalGeometryChanged, this,
        &CqvScrollableFilterToolBar::slotGraphicsViewGeometryChanged);
    connect(mView, &CqvToolbarGraphicsView::signalWidthWillChange, this,
        &CqvScrollableFilterToolBar::signalWidthWillChange);
    connect(mView, &CqvToolbarGraphicsView::signalWidthHasChanged, this,
        &CqvScrollableFilterToolBar::signalWidthHasChanged);

    mWidthTimeLine = new QTimeLine(kDockBackMs, this);
    mWidthTimeLine->setEasingCurve(QEasingCurve::InOutQuart);
    connect(mWidthTimeLine, &QTimeLine::frameChanged, this, &CqvScrollableFilterToolBar::slotWidthTimeLineChanged);
    connect(mWidthTimeLine, &QTimeLine::finished, this, &CqvScrollableFilterToolBar::slotWidthTimeLineFinished);
}

void CqvScrollableFilterToolBar::setUpForm()
{
    if (mInner->objectName().isEmpty()) mInner->setObjectName(QStringLiteral("ScrollableToolbarWidget"));
    mInner->resize(60, 291);
    mInner->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    mInner->setMinimumSize(60, 0);
    mInner->setMaximumSize(60, 16777215);
    mInner->setWindowTitle(QStringLiteral("Form"));
    auto* layout = new QVBoxLayout(mInner);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 3, 0, 0);
    const QString toolTip = QCoreApplication::translate("ScrollableToolbarWidget",
        "Scroll the view; right click on the view to change the icon size or set text visibility.");
    auto makeButton = [&](const char* name, const char* icon) {
        auto* button = new QToolButton(mInner);
        button->setObjectName(QLatin1String(name));
        button->setMinimumSize(0, 16);
        button->setIcon(QIcon(QLatin1String(icon)));
        button->setText(QString());
        button->setToolTip(toolTip);
        return button;
    };
    mUpButton = makeButton("upwardTBN", ":/QV8_items/Buttons/upward.svg");
    mView = new CqvToolbarGraphicsView(mInner);
    mView->setObjectName(QStringLiteral("graphicsView"));
    mView->setFrameShape(QFrame::NoFrame);
    mView->setFrameShadow(QFrame::Plain);
    mView->setLineWidth(0);
    mDownButton = makeButton("downwardTBN", ":/QV8_items/Buttons/downward.svg");
    layout->addWidget(mUpButton);
    // The stretch factor gives the view all the height the two buttons leave.
    layout->addWidget(mView, 1);
    layout->addWidget(mDownButton);
}

void CqvScrollableFilterToolBar::addFilterAction(QAction* action)
{
    mModel->addAction(action);
}

void CqvScrollableFilterToolBar::addFilterSeparator()
{
    mModel->addSeparator();
}

QWidgetAction* CqvScrollableFilterToolBar::addFilterWidget(QWidget* widget)
{
    return mModel->addWidget(widget, this);
}

void CqvScrollableFilterToolBar::removeFilterObject(QObject* object)
{
    mModel->removeObject(object);
}

// Empties the model and holds back its visibility signal while the caller fills it again.
// endUpdate must follow, or the signal stays off; it does not lay out the rows, which updateLayout
// does.
void CqvScrollableFilterToolBar::beginUpdate()
{
    mModel->setSuppressVisibilitySignal(true);
    mModel->clear();
}

void CqvScrollableFilterToolBar::endUpdate()
{
    mModel->setSuppressVisibilitySignal(false);
}

QToolButton* CqvScrollableFilterToolBar::toolButtonForAction(QAction* action) const
{
    return mModel->toolButtonForAction(action);
}

QToolButton* CqvScrollableFilterToolBar::toolButtonByName(const QString& name) const
{
    return mModel->toolButtonByName(name);
}

void CqvScrollableFilterToolBar::setActionsEnabled(bool enabled, const QList<QAction*>& exceptions)
{
    mModel->setActionsEnabled(enabled, exceptions);
}

void CqvScrollableFilterToolBar::updateLayout()
{
    mView->layoutRows();
}

void CqvScrollableFilterToolBar::updateObject(QObject* object)
{
    mView->updateObject(object);
}

void CqvScrollableFilterToolBar::adjustToSize(const QSize& size)
{
    // The inner widget grows with the bar when a label widens it beyond its designed width.
    mInner->setMaximumWidth(qMax(kBarWidth, size.width()));
    // A size of 82 by 400 puts the inner widget at (1, 10) with 82 by 390.
    mInner->setGeometry(1, kInnerTop, size.width(), size.height() - kInnerTop);
    // During docking the time line sets the width limits frame by frame; fixing them to the
    // content here would make the bar jump to full width.
    if (mWidthAnimating) return;
    const int width = mView->contentSize().width();
    setMinimumWidth(width + 2);
    setMaximumWidth(width + 2);
    setMinimumHeight(0);
    setMaximumHeight(3000);
}

// Floating, the bar asks for the size of its content plus the handle strip; docked, it keeps its
// present height and only the width is its own, taken from the time line while that runs.
QSize CqvScrollableFilterToolBar::sizeHint() const
{
    if (isFloating()) {
        const QSize content = mView->contentSize();
        return QSize(content.width() + 2, content.height() + kInnerTop);
    }
    if (mWidthAnimating) return QSize(mAnimatedWidth, height());
    return QSize(mInner ? mInner->width() + 2 : QToolBar::sizeHint().width(), height());
}

void CqvScrollableFilterToolBar::resizeEvent(QResizeEvent* event)
{
    adjustToSize(event->size());
    QToolBar::resizeEvent(event);
}

void CqvScrollableFilterToolBar::slotGraphicsViewGeometryChanged(bool widthChange)
{
    const int width = mView->contentWidth();
    const int height = sizeHint().height();
    adjustToSize(QSize(width + 2, height));
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    options.setFilterToolbarGraphicsItemSize(mView->sizeMode());
    options.setFilterToolbarTextVisibility(mView->isTextVisible());
    // A floating bar is a window and resizes itself. A docked one gets its place from the main
    // window, so a changed width is only announced.
    if (isFloating()) {
        resize(width + 2, height);
    } else if (widthChange) {
        emit signalWidthChanged(true);
    }
}

void CqvScrollableFilterToolBar::slotTopLevelChanged(bool topLevel)
{
    emit signalWidthWillChange();
    auto* settle = new QTimer(this);
    settle->setSingleShot(true);
    // Each change starts its own timer, so two quick changes give two closing signals. With the
    // bar as context, the lambda cannot run after the bar is gone.
    connect(settle, &QTimer::timeout, this, [this, settle] {
        emit signalWidthHasChanged();
        settle->deleteLater();
    });
    settle->start(kTopLevelSettleMs);
    mView->setMenuPlacement(topLevel, x() == 0);
}

void CqvScrollableFilterToolBar::fadeOutFloatingImage()
{
    QWidget* top = parentWidget();
    if (!top) return;
    while (top->parentWidget()) top = top->parentWidget();
    top->activateWindow();
    auto* fade = new CqvFadeoutWidget(top);
    fade->setDuration(kDockBackMs);
    // The image is placed where the bar is now, so this must happen before the bar is hidden or
    // docked.
    const QPoint at = top->mapFromGlobal(mapToGlobal(QPoint(0, 0)));
    fade->fadeOut(grab(), QRect(at, size()));
    // Lets the fade appear before the caller goes on with docking.
    QCoreApplication::processEvents();
}

void CqvScrollableFilterToolBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    QToolBar::mouseDoubleClickEvent(event);
    if (!isFloating()) return;
    if (!mLightTable || !mLightTable->isActive()) fadeOutFloatingImage();
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    // Leaving before signalWidthWillChange keeps that signal paired with the one sent when the
    // time line finishes.
    if (!window) return;
    emit signalWidthWillChange();
    // Read before the limits drop to zero, since it is the end value of the animation.
    mTargetWidth = width();
    hide();
    // Set before the bar is docked, so that sizeHint and adjustToSize already follow the animation
    // when the main window lays it out.
    mWidthAnimating = true;
    setMinimumWidth(0);
    setMaximumWidth(0);
    // A run still going from an earlier double click is stopped before it gets a new range. Frames
    // equal pixels: a bar 72 wide runs from 0 to 72.
    mWidthTimeLine->stop();
    mWidthTimeLine->setFrameRange(0, mTargetWidth);
    mWidthTimeLine->setDirection(QTimeLine::Forward);
    mWidthTimeLine->start();
    setWindowFlags(Qt::FramelessWindowHint);
    window->addToolBar(Qt::LeftToolBarArea, this);
    // Changing the window flags hides a widget in Qt, so it has to be shown again.
    show();
}

void CqvScrollableFilterToolBar::slotWidthTimeLineChanged(int value)
{
    mAnimatedWidth = value;
    // Equal limits force the main window's layout to give the bar exactly this width.
    setMinimumWidth(value);
    setMaximumWidth(value);
    emit signalWidthChanged(true);
}

void CqvScrollableFilterToolBar::slotWidthTimeLineFinished()
{
    // Cleared first, as adjustToSize would otherwise return before fixing the width to the
    // content.
    mWidthAnimating = false;
    adjustToSize(QSize(mTargetWidth, height()));
    emit signalWidthChanged(true);
    emit signalWidthHasChanged();
}
