#pragma once

#include <QtCore/QString>

class CqvFilterOptions;
class QLabel;
class QObject;
class QPushButton;
class QVariant;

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
// The item data at `index` of the combo box that sent a signal; false for another sender (or a
// call without one) and an index outside the list. What a page's combo box carries is what its
// slot stores, so a stray index must not store the empty value of a missing item.
bool senderItemData(const QObject* sender, int index, QVariant& data);
// The same, for data that must be an integer: false for data that is none.
bool senderIntData(const QObject* sender, int index, int& value);
} // namespace NqvOptionsPageFurniture
