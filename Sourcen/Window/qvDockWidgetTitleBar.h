#pragma once

#include <QtWidgets/QToolBar>

// The compact title bar of a tool or filter dock: icon, title and the dock's buttons. The
// style sheet selects marked title bars through the property "marked".
class CqvDockWidgetTitleBar : public QToolBar
{
    Q_OBJECT
    Q_PROPERTY(bool marked READ isMarked WRITE setMarked DESIGNABLE true SCRIPTABLE true STORED true)

public:
    CqvDockWidgetTitleBar(const QString& title, QWidget* parent);

    void init();
    bool isMarked() const { return m_marked; }
    // Re-polishes at once, so that the style sheet's rules on "marked" take effect.
    void setMarked(bool marked);
    void setDoubleClickDisabled(bool disabled) { m_doubleClickDisabled = disabled; }
    static void addTitleBarSpacer(QToolBar* toolBar);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    bool m_initialised = false;
    bool m_marked = false;
    bool m_doubleClickDisabled = false;
};
