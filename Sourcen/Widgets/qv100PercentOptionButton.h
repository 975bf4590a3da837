#pragma once

#include <QtWidgets/QPushButton>

class QMenu;

// The push button of the 100 % preview that opens a menu of checkable options.
class Cqv100PercentOptionButton : public QPushButton
{
    Q_OBJECT
public:
    explicit Cqv100PercentOptionButton(QWidget* parent = nullptr);

    // A checkable option with its initial state; its toggled(bool) goes to the receiver's slot.
    QAction* addOption(const QString& text, bool state, QObject* receiver, const char* slot);
    void applyStyleSheet();
    QMenu* optionMenu() const { return mMenu; }

signals:
    void signalClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QMenu* mMenu = nullptr;
    bool mMenuShown = false;
};
