/*
 * Offers each key press to forwardUndoRedoToMenuBar first; only the keys it declines reach the
 * base line edit's own handling.
 */
#include "Widgets/qvUndoLineEdit.h"

#include "Widgets/qvWidgetHelpers.h"

#include <QtWidgets/QMenuBar>

CqvUndoLineEdit::CqvUndoLineEdit(QWidget* parent) : CqvSimpleLineEdit(parent) {}

void CqvUndoLineEdit::slotResizeToFixedWidth(int width)
{
    setFixedWidth(width);
}

void CqvUndoLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (forwardUndoRedoToMenuBar(this, event, mMainMenuBar)) return;
    CqvSimpleLineEdit::keyPressEvent(event);
}
