/*
 * Gives the panels a common look for buttons, fonts and combo boxes, and hands undo and redo keys
 * from an edit field to the window's menu bar. The functions keep no state of their own: the
 * caller holds the menu bar pointer that the forwarding fills.
 */
#include "Widgets/qvWidgetHelpers.h"
#include "Files/qvSvgIcon.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

QString paddedButtonStyleSheet()
{
    return QStringLiteral(
        "QPushButton {border-image: none; border-color:none; padding: 3px 10px 3px 10px; "
        "min-width: 60px} QPushButton:hover {border-image: none; border-color:none;padding: "
        "3px 10px 3px 10px; min-width: 60px}");
}

QString flatButtonStyleSheet()
{
    return QStringLiteral(
        "QPushButton {border-image: none; border-color:none; padding: 1px 10px 1px 10px; "
        "min-width: 60px} QPushButton:hover {border-image: none; border-color:none;padding: "
        "1px 10px 1px 10px; min-width: 60px}");
}

QString compactButtonStyleSheet()
{
    return QStringLiteral(
        "QPushButton {padding: 1px 5px 1px 5px; min-width: 60px} QPushButton:hover {padding: "
        "1px 5px 1px 5px; min-width: 60px}");
}

void setUpIconButton(QPushButton* button, const QString& iconPath, const QString& toolTip)
{
    if (!button) return;
    // The 24 px icon leaves 2 px on each side within the 28 px limit.
    button->setMaximumSize(28, 28);
    button->setIcon(NqvSvgIcon::resourceIcon(iconPath));
    button->setIconSize(QSize(24, 24));
    button->setFlat(true);
    button->setToolTip(toolTip);
}

void setFontPixelSize(QWidget* widget, int pixels)
{
    // Smaller fonts cannot be read, larger ones break the fixed layouts of the panels.
    if (!widget || pixels < 7 || pixels > 20) return;
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

int scaledPixels(int pixels)
{
    constexpr double scale = 1.0;
    // Adding 0.5 before the cast rounds a positive size to the nearest pixel instead of cutting it
    // off.
    return int(pixels * scale + 0.5);
}

void applyComboBoxImageStyle(QWidget* widget)
{
    if (!widget) return;
    widget->setStyleSheet(QStringLiteral(
        "background-image: url(:/QV8_items/ControlParts/ComboBox-image.png) 4px 4px 4px 4px stretch stretch;"));
}

bool isUndoRedoShortcut(const QKeyEvent* event)
{
    if (!event) return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // The modifiers are compared as a whole, so Ctrl+Alt+Z or Ctrl+Shift+Y does not count.
    if (modifiers == Qt::ControlModifier) return event->key() == Qt::Key_Z || event->key() == Qt::Key_Y;
    return modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_Z;
}

bool forwardUndoRedoToMenuBar(QWidget* widget, QKeyEvent* event, QPointer<QMenuBar>& menuBar)
{
    // A null event is no shortcut either, so the event can be used from here on.
    if (!widget || !isUndoRedoShortcut(event)) return false;
    event->ignore();
    // QPointer turns null when the menu bar is destroyed, so the search runs again then, and also
    // as long as none has been found.
    if (!menuBar) menuBar = widget->window()->findChild<QMenuBar*>(QStringLiteral("main_menubar_MNB"));
    // The event is made with new because the event queue takes ownership of a posted event and
    // deletes it.
    if (menuBar) {
        // A posted key press reaches the shortcut map like a typed one, so the window's undo
        // and redo actions run with their own enabled state.
        QCoreApplication::postEvent(
            menuBar, new QKeyEvent(event->type(), event->key(), event->modifiers(), QString(), false, 1));
    }
    // True even when no menu bar was found, so the field does not fall back to undoing its own
    // text.
    return true;
}
