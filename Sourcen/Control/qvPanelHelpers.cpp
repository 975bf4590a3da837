/*
 * Shows and hides expert controls, and routes questions and messages either to the boxes another
 * layer has installed or to plain QMessageBox ones. The installed functions live in two
 * function-local statics without a lock, so a later set call replaces the former box.
 */
#include "Control/qvPanelHelpers.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QIcon>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

void setExpertWidgetsVisible(QWidget* widget, bool visible)
{
    QWidget* parent = widget ? widget->parentWidget() : nullptr;
    if (!parent) return;
    static const QRegularExpression expertName(QStringLiteral(".*_expert_.*"));
    // The search goes through all levels below the parent, so the widget itself is switched too if
    // its name matches, as "a_expert_b" does.
    for (QWidget* child : parent->findChildren<QWidget*>(expertName)) child->setVisible(visible);
}

namespace NqvPanelBoxes {
namespace {
QuestionBox& questionBox()
{
    static QuestionBox box;
    return box;
}

MessageBox& messageBox()
{
    static MessageBox box;
    return box;
}
} // namespace

void setQuestionBox(QuestionBox box)
{
    questionBox() = std::move(box);
}

void setMessageBox(MessageBox box)
{
    messageBox() = std::move(box);
}

bool askQuestion(QWidget* parent, const QString& title, const QString& text, const QString& informativeText,
    const QString& firstButton, const QString& secondButton)
{
    // An empty function tests false, so setting an empty box brings the Qt one back.
    if (questionBox()) return questionBox()(parent, title, text, informativeText, firstButton, secondButton);
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    box.setInformativeText(informativeText);
    QPushButton* first = box.addButton(firstButton, QMessageBox::AcceptRole);
    box.addButton(secondButton, QMessageBox::RejectRole);
    box.setDefaultButton(first);
    box.exec();
    // Escape counts as the reject button, so dismissing the box gives false.
    return box.clickedButton() == first;
}

void showMessage(QWidget* parent, const QString& title, const QString& text, const QString& informativeText,
    const QString& iconPath)
{
    if (messageBox()) {
        messageBox()(parent, title, text, informativeText, iconPath);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setInformativeText(informativeText);
    if (!iconPath.isEmpty()) box.setIconPixmap(QIcon(iconPath).pixmap(80, 80));
    box.exec();
}
} // namespace NqvPanelBoxes
