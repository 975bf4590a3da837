#pragma once

// The button style sheets, the icon button and the font and pixel sizes live with the widgets.
#include "Widgets/qvWidgetHelpers.h"

#include <QtCore/QPoint>
#include <QtCore/QSize>
#include <QtCore/QString>

#include <functional>

class QMessageBox;
class QObject;
class QWidget;

// The icons of the program's message boxes, as resource paths.
inline constexpr char kQuestionIconPath[] = ":/QV8_items/Logos/question.png";
inline constexpr char kWarningIconPath[] = ":/QV8_items/Logos/warning.png";

// Modal message boxes in the program's style, titled "<application name> - <title>". Boxes
// given no parent are placed over the document preview when there is one. GUI thread only.

// A box with the icon at `iconPath` and the standard OK button; with `force` false it is not
// shown while message boxes are switched off.
void showMessageBox(QWidget* parent, const QString& title, const QString& text,
    const QString& informativeText, const QString& iconPath, bool richText = false, bool force = false);
// The same box opened without waiting (QDialog::open), deleted when closed; null while boxes
// are switched off. Whoever waits for the user follows its finished signal. With `modal` false
// it blocks no window either: a report the program goes on without an answer to.
QMessageBox* openMessageBox(QWidget* parent, const QString& title, const QString& text,
    const QString& informativeText, const QString& iconPath, bool modal = true);
// A question with up to three buttons; true when the first was chosen. With `thirdChosen`
// given, a third button is shown and the flag tells whether neither the first nor the second
// button closed the box.
bool showQuestionBox(QWidget* parent, const QString& title, const QString& text,
    const QString& informativeText, const QString& firstButton, const QString& secondButton,
    const QString& thirdButton, bool* thirdChosen = nullptr);
// A warning with two choices; true when the first was chosen.
bool showWarningChoice(QWidget* parent, const QString& title, const QString& text,
    const QString& informativeText, const QString& firstButton, const QString& secondButton);
// A warning; true when the user chose "OK (don't warn again)".
bool showWarningWithDontWarnAgain(
    QWidget* parent, const QString& title, const QString& text, const QString& informativeText);
// A warning with details; false when the user ticked "Do not show warnings again.".
bool showDetailedWarning(
    QWidget* parent, const QString& title, const QString& text, const QString& detailedText);
// The confirmation box: "No" and "Ok" (the default) with the tick "Do not show this message
// again."; true when "Ok" was clicked. The tick is reported in `dontShowAgain` when given.
bool showQuestionWithDontShowAgain(QWidget* parent, const QString& title, const QString& text,
    const QString& informativeText, bool* dontShowAgain);

// Hands the log its failed-opening warning box; each program calls it at start, after the
// application object exists.
void registerLogOpenFailureBox();
// Has a settings or XML file that could not be saved reported in a warning box (the files and
// their reasons, one box for the failures of one turn of the event loop); `parent` gives the
// window the box belongs to at that moment (none: over the document preview).
void registerSaveFailureBox(std::function<QWidget*()> parent = {});

void placeMessageBoxOverWidget(QObject* widget, QMessageBox* box);
QPoint popupPositionOverWidget(QWidget* widget, const QSize& popupSize);
QPoint rightAlignedPopupPosition(QWidget* widget, const QSize& popupSize);
// The document preview of the main window, the parent of boxes given none; null without one.
QWidget* findDocumentPreviewWidget();

// The minimum size hint plus a margin of 30 x 2 pixels, at least 70 pixels wide.
void setMinimumSizeFromHint(QWidget* widget);
// "12kB", "1.5 MB", "1.50 GB" (units translated).
QString formatByteSize(double bytes);

// ---- Start-up display check, translations and small layout helpers ----------------------

#include <QtGui/QColor>
#include <QtGui/QTransform>

#include <vector>

class QAction;
class QHeaderView;
class QLocale;
class QMenu;
class QPushButton;

// Whether Qt's high-DPI scaling must be off for the primary display; decided once, before
// the application object exists, and cached.
bool needsHighDpiScalingDisabled();
// The display mode's width over the logical width (1.0 unless the check found a scaled
// desktop); runs the check when needed.
double getDisplayScaleFactor();

// Loads and installs Qt's and the program's translations for a QLocale language number (208
// stands for Traditional Chinese, unlisted numbers for English) in place of the previous
// ones; returns the locale of that language. A file that cannot be loaded is logged.
QLocale translateQApp(int language);
// The two-letter code of a locale: "en" for C, "cn", "jp", "tw" for Chinese, Japanese and 208.
QString getLanguageCode(const QLocale& locale);
QString fusionStyleName();

// Gives each column its default width, or the width its title needs in the header's font when
// that is more, so that no title is cut; `widths` holds `count` widths from the first column.
void resizeSectionsToDefaults(QHeaderView* header, const int* widths, int count);
// Runs the menu at `point` of the widget, moved up when it would leave the desktop at the
// bottom and to the left in a right-to-left layout.
void execMenuInScreen(QWidget* widget, QMenu* menu, const QPoint& point);
// A checkable action with the text and the number as its data, added to the widget.
QAction* addCheckableAction(QWidget* widget, const QString& text, int data);
// The background colours of the preview in their menu order; the first is the default.
std::vector<QRgb> backgroundColorList(bool fullScreen);
// A stored user background colour "R,G,B,A", each part taken mod 256; false, and `color` left
// alone, unless it has exactly four parts.
bool parseUserBackgroundColor(const QString& text, QRgb& color);
// The style sheet that paints the widget of that object name in the colour.
QString backgroundStyleSheet(const QString& objectName, QRgb color);
// The transform that shows an image rectangle with its axes swapped and mirrored; the sums
// left + right and top + bottom are the far edges of the mirror.
QTransform orientationTransform(
    bool swapAxes, bool mirrorX, bool mirrorY, double left, double right, double top, double bottom);

// ---- filter panels ----
// Hands the panels' presets menu the program's question and message boxes; each program with
// filter panels calls it at start, next to registerLogOpenFailureBox. The expert-widget helper
// of the panels, setExpertWidgetsVisible, lives with the panel base (Control/qvPanelHelpers.h),
// which is below this layer.
void registerPanelMessageBoxes();
