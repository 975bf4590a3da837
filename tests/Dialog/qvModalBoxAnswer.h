#pragma once

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMessageBox>

// While it lives, answers every modal message box with the button of that text (rejecting a
// box without one), its tick box set as given, and keeps the boxes' texts in order.
class CqvModalBoxAnswer
{
public:
    explicit CqvModalBoxAnswer(const QString& button, bool tick = false)
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this, button, tick] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            texts << box->text();
            icons << box->icon();
            if (auto* check = box->findChild<QCheckBox*>()) check->setChecked(tick);
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button) {
                    b->click();
                    return;
                }
            box->reject();
        });
        mTimer.start(5);
    }
    QStringList texts;
    // The standard picture of each box, NoIcon where a box shows its own or none.
    QList<QMessageBox::Icon> icons;

private:
    QTimer mTimer;
};
