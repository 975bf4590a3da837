#pragma once

#include <QtCore/QRecursiveMutex>
#include <QtGui/QIcon>
#include <QtWidgets/QPushButton>

// A push button that toggles between an off and an on state, each with its own text.
class CqvQToggle : public QPushButton
{
    Q_OBJECT
public:
    explicit CqvQToggle(QWidget* parent = nullptr);

    // The texts shown from the next state change on.
    void setTexts(const QString& offText, const QString& onText);
    bool state() const;

signals:
    void signalClickedToState(bool state);
    void signalToggled();

public slots:
    // Sets the state without a signal.
    void slotSetState(bool state);
    // With `emitNow`, reports the current state again.
    void slotRefresh(bool emitNow);
    void slotToggle();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showState();

    QString mOffText;
    QString mOnText;
    QIcon mOffIcon;
    QIcon mOnIcon;
    bool mState = false;
    // A slot invoked directly from another thread keeps the state and its signal consistent.
    mutable QRecursiveMutex mMutex;
};
