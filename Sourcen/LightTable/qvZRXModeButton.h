#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtGui/QIcon>
#include <QtWidgets/QToolButton>

// A tool button of a group of which exactly one is active. Its pictures are named after the
// button, so they can be loaded only once the object name is set.
class CqvZRXModeButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CqvZRXModeButton(QWidget* parent = nullptr);

    // Loads "<object name>Enabled.svg" and "<object name>Disabled.svg" and shows the inactive one.
    void loadModeIcons();
    bool isActive() const { return m_active; }
    void setActive(bool active);

signals:
    void signalActivated();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_active = false;
    QIcon m_activeIcon;
    QIcon m_inactiveIcon;
};

// Keeps one of its mode buttons active; a button's mode is its position in the group.
class CqvZRXModeButtonGroup : public QObject
{
    Q_OBJECT
public:
    explicit CqvZRXModeButtonGroup(QObject* parent = nullptr);

    void addButton(CqvZRXModeButton* button);
    void setCurrentMode(int mode);
    int currentMode() const { return m_currentMode; }
    const QList<CqvZRXModeButton*>& buttons() const { return m_buttons; }

signals:
    void signalButtonActivated(int mode);

public slots:
    void slotButtonPressed();

private:
    int m_currentMode = 1;
    QList<CqvZRXModeButton*> m_buttons;
};
