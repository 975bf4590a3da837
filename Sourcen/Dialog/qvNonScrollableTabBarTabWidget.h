#pragma once

#include <QtWidgets/QTabWidget>

// A tab widget whose tab bar ignores the mouse wheel: scrolling down a long form must not
// switch its page when the pointer passes over the tabs. The pages still scroll.
class CqvNonScrollableTabBarTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit CqvNonScrollableTabBarTabWidget(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
