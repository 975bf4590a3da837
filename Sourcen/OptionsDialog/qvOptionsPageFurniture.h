#pragma once

#include <QtCore/QString>

class CqvFilterOptions;
class QLabel;
class QObject;
class QPushButton;

// What every options page shares: the tutorial and preference-export buttons, the heading
// style and the warning picture.
namespace NqvOptionsPageFurniture {
// The tutorial button: flat, the movie icon, clicked() to `slot` of the options object; the
// tooltip only where the page asks for one.
void setUpMovieButton(QPushButton* button, void (CqvFilterOptions::*slot)(), bool withToolTip);
// The preference-export button: its icon, clicked() to the options' slotSavePrefs, and hidden;
// the export stays with the service dialog.
void setUpExportButton(QPushButton* button);
QString headingStyleSheet();
void showWarningPicture(QLabel* label);
} // namespace NqvOptionsPageFurniture
