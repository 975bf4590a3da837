#pragma once

#include <QtCore/QString>

class QKeyEvent;
class QMenuBar;
class QPushButton;
class QWidget;
template <typename T>
class QPointer;

// Style sheets of the program's text buttons: padded, flat and compact.
QString paddedButtonStyleSheet();
QString flatButtonStyleSheet();
QString compactButtonStyleSheet();

// The small flat icon button of the panels: at most 28 x 28 pixels with a 24 x 24 icon.
void setUpIconButton(QPushButton* button, const QString& iconPath, const QString& toolTip);

// Gives the widget a copy of its font with the pixel size; sizes outside 7 to 20 and a null
// widget change nothing.
void setFontPixelSize(QWidget* widget, int pixels);
// A size in pixels for margins, spacings and fonts on the current display; layout code passes
// its sizes through here. The scale factor is 1, so whole sizes come back unchanged.
int scaledPixels(int pixels);

// The combo-box face of the gradation panel and the light table.
void applyComboBoxImageStyle(QWidget* widget);

// Ctrl+Z, Ctrl+Y (exactly Control) and Ctrl+Shift+Z (exactly Control and Shift).
bool isUndoRedoShortcut(const QKeyEvent* event);
// The edit fields leave the undo and redo keys to the program's history: when the event is
// one of them it is ignored and a copy is posted to the main window's menu bar (the
// "main_menubar_MNB" below the widget's top-level window, looked up once into `menuBar`), and
// true comes back; the caller then skips its own handling. Without a menu bar nothing is posted.
bool forwardUndoRedoToMenuBar(QWidget* widget, QKeyEvent* event, QPointer<QMenuBar>& menuBar);
