#pragma once

#include <QtWidgets/QToolButton>

// A tool button that reports a left-button press before handling it.
class CqvToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CqvToolButton(QWidget* parent = nullptr);

signals:
    void signalClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
