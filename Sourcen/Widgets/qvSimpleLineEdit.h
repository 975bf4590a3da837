#pragma once

#include <QtWidgets/QLineEdit>

// A line edit that reports a left-button press before handling it.
class CqvSimpleLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CqvSimpleLineEdit(QWidget* parent = nullptr);

signals:
    void signalClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
