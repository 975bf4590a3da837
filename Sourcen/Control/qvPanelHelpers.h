#pragma once

#include <QtCore/QString>

#include <functional>

class QWidget;

// GUI helpers that the filter panels and their presets menu need. They sit with the panel base
// rather than with the dialog helpers because the panel base is below the dialogs; the dialog
// layer uses them from here.

// Shows or hides every descendant of the widget's parent whose object name contains
// "_expert_": the expert controls next to the widget. Nothing for a null widget or parent.
void setExpertWidgetsVisible(QWidget* widget, bool visible);

// The program's message boxes, handed down by the dialog layer at start
// (registerPanelMessageBoxes). Without them plain Qt boxes are shown, so that programs without
// the dialog layer still ask. GUI thread only.
namespace NqvPanelBoxes {
// A question with two buttons; true when the first was chosen.
using QuestionBox = std::function<bool(QWidget* parent, const QString& title, const QString& text,
    const QString& informativeText, const QString& firstButton, const QString& secondButton)>;
// A message with an icon (a resource path) and the OK button.
using MessageBox = std::function<void(QWidget* parent, const QString& title, const QString& text,
    const QString& informativeText, const QString& iconPath)>;

void setQuestionBox(QuestionBox box);
void setMessageBox(MessageBox box);

bool askQuestion(QWidget* parent, const QString& title, const QString& text, const QString& informativeText,
    const QString& firstButton, const QString& secondButton);
void showMessage(QWidget* parent, const QString& title, const QString& text, const QString& informativeText,
    const QString& iconPath);
} // namespace NqvPanelBoxes
