#pragma once

#include <QtCore/QObject>

class QWidget;

// The mouse wheel and the program's setting controls: a slider or a spin box takes the wheel
// only while it has the keyboard focus (after a click or Tab); otherwise the wheel goes on to
// what lies under it, so that scrolling down the column of tool panels never changes a setting
// that happens to pass under the pointer. The wheel no longer gives such a control the focus
// either. One application-wide event filter does this for every control, whoever made it.
// GUI thread only.
class CqvWheelFocusPolicy : public QObject
{
    Q_OBJECT
public:
    // Installs the policy on the running application; a second call adds nothing.
    static void install();
    // A slider (not a scroll bar) or a spin box: the controls the policy looks after.
    static bool isSettingControl(const QWidget* widget);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CqvWheelFocusPolicy(QObject* parent);
};
