#include "Widgets/qvWheelFocusPolicy.h"

#include <QtCore/QEvent>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

namespace {
const char kObjectName[] = "qvWheelFocusPolicy";
} // namespace

CqvWheelFocusPolicy::CqvWheelFocusPolicy(QObject* parent) : QObject(parent)
{
    setObjectName(QLatin1String(kObjectName));
}

void CqvWheelFocusPolicy::install()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<CqvWheelFocusPolicy*>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly)) return;
    app->installEventFilter(new CqvWheelFocusPolicy(app));
}

bool CqvWheelFocusPolicy::isSettingControl(const QWidget* widget)
{
    if (qobject_cast<const QAbstractSpinBox*>(widget)) return true;
    return qobject_cast<const QAbstractSlider*>(widget) && !qobject_cast<const QScrollBar*>(widget);
}

bool CqvWheelFocusPolicy::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Wheel && type != QEvent::Polish) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !isSettingControl(widget)) return false;
    if (type == QEvent::Polish) {
        // Qt hands the focus to a control with wheel focus before any filter sees the wheel;
        // without the wheel bit a control is focused by a click or Tab alone.
        if ((widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) widget->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (widget->hasFocus()) return false;
    // Ignored and filtered: Qt offers the wheel to the parents, up to the scroll area.
    event->ignore();
    return true;
}
