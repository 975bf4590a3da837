/*
 * Fades from the old page to the new one by laying a picture of the old state over the tool box.
 * The event filter grabs that picture on a left press, and the later currentChanged signal starts
 * the fade.
 */
#include "Widgets/qvAnimatedToolBox.h"

#include "Widgets/qvFadeoutWidget.h"

#include <QtGui/QMouseEvent>

CqvAnimatedToolBox::CqvAnimatedToolBox(QWidget* parent) : QToolBox(parent)
{
    connect(this, &QToolBox::currentChanged, this, &CqvAnimatedToolBox::slotCurrentTabIndexChanged);
}

void CqvAnimatedToolBox::installButtonFilters()
{
    const QList<QWidget*> buttons
        = findChildren<QWidget*>(QStringLiteral("qt_toolbox_toolboxbutton"), Qt::FindChildrenRecursively);
    // Only buttons that exist now are watched; pages added later need another call.
    for (QWidget* button : buttons) button->installEventFilter(this);
}

bool CqvAnimatedToolBox::eventFilter(QObject* watched, QEvent* event)
{
    // The snapshot is taken before the button switches the page.
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        mSnapshot = grab();
    return QToolBox::eventFilter(watched, event);
}

void CqvAnimatedToolBox::slotCurrentTabIndexChanged()
{
    // The index is still -1 when the first page is added, so that change does not fade.
    if (mLastIndex >= 0 && isVisible() && !mSnapshot.isNull()) {
        auto* overlay = new CqvFadeoutWidget(this);
        overlay->setDuration(300);
        overlay->fadeOut(mSnapshot, rect());
    }
    mLastIndex = currentIndex();
}
