#include "Kelvara/qvAnimatedTabWidget.h"

#include "Widgets/qvFadeoutWidget.h"

#include <QtCore/QEvent>
#include <QtWidgets/QTabBar>

CqvAnimatedTabWidget::CqvAnimatedTabWidget(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, &CqvAnimatedTabWidget::slotCurrentTabIndexChanged);
    tabBar()->installEventFilter(this);
    mInitialised = true;
}

void CqvAnimatedTabWidget::setPageBackgrounds()
{
    const QColor base = palette().color(QPalette::Base);
    for (int i = 0; i < count(); ++i) {
        QWidget* page = widget(i);
        page->setStyleSheet(QStringLiteral("#%1 {background: rgb(%2, %3, %4);}")
                                .arg(page->objectName())
                                .arg(base.red())
                                .arg(base.green())
                                .arg(base.blue()));
    }
}

void CqvAnimatedTabWidget::slotCurrentTabIndexChanged(int index)
{
    QWidget* left = mPreviousIndex >= 0 ? widget(mPreviousIndex) : nullptr;
    if (left && isVisible() && mFadeDuration > 0 && parentWidget()) {
        auto* fade = new CqvFadeoutWidget(parentWidget());
        fade->setDuration(mFadeDuration);
        fade->fadeOut(left->grab(), left->geometry().translated(pos()));
    }
    mPreviousIndex = index;
}

bool CqvAnimatedTabWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabBar() && event->type() == QEvent::Wheel) return true;
    return QTabWidget::eventFilter(watched, event);
}
