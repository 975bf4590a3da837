#pragma once

#include "Widgets/qvSimpleLineEdit.h"

#include <QtCore/QPointer>

class QMenuBar;

// A line edit that leaves Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z to the program's undo and redo
// actions instead of undoing its own text.
class CqvUndoLineEdit : public CqvSimpleLineEdit
{
    Q_OBJECT
public:
    explicit CqvUndoLineEdit(QWidget* parent = nullptr);

public slots:
    void slotResizeToFixedWidth(int width);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QMenuBar> mMainMenuBar;
};
