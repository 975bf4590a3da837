#pragma once

#include <QtWidgets/QSpinBox>

// A spin box that reports a left-button press before handling it.
class CqvSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit CqvSpinBox(QWidget* parent = nullptr);

signals:
    void signalClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
