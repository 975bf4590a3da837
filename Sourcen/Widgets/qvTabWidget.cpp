/*
 * Sizes a tab widget by its current page and fades the old page out on a tab press. The
 * constructor measures the height around a page once; both size hints add it to the current page's
 * own hint.
 */
#include "Widgets/qvTabWidget.h"

#include "Widgets/qvFadeoutWidget.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QTabBar>

namespace QtAddons {

CqvTabWidget::CqvTabWidget(QWidget* parent) : QTabWidget(parent)
{
    // The height that the tab bar and the frame add to a page, measured on a plain tab widget
    // in the current style.
    {
        QTabWidget probe;
        probe.addTab(new QWidget, QStringLiteral("test"));
        mTabBarHeight = probe.minimumSizeHint().height();
    }
    connect(this, &QTabWidget::currentChanged, this, &CqvTabWidget::_qa_currentChanged);
}

void CqvTabWidget::setFadeOnTabPress(bool fade)
{
    if (fade) tabBar()->installEventFilter(this);
}

bool CqvTabWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabBar() && event->type() == QEvent::MouseButtonPress && isVisible()) {
        const int index = tabBar()->tabAt(static_cast<QMouseEvent*>(event)->pos());
        QWidget* current = currentWidget();
        QWidget* next = widget(index);
        // tabAt gives -1 for a press beside the tabs. The filter runs before the tab bar handles
        // the press, so the current page is still the old one and can be grabbed.
        if (index >= 0 && index != currentIndex() && current && next) {
            auto* overlay = new CqvFadeoutWidget(next);
            overlay->fadeOut(current->grab(), current->geometry());
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

QSize CqvTabWidget::sizeHint() const
{
    const QWidget* page = currentWidget();
    return QSize(QTabWidget::sizeHint().width(), (page ? page->sizeHint().height() : 0) + mTabBarHeight);
}

QSize CqvTabWidget::minimumSizeHint() const
{
    const QWidget* page = currentWidget();
    return QSize(
        QTabWidget::minimumSizeHint().width(), (page ? page->minimumSizeHint().height() : 0) + mTabBarHeight);
}

void CqvTabWidget::_qa_currentChanged()
{
    // Both hints depend on the current page, so the surrounding layout has to ask for them again.
    updateGeometry();
}

} // namespace QtAddons
