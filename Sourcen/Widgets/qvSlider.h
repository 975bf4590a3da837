#pragma once

#include <QtWidgets/QSlider>

// A slider that reports a left-button press before handling it.
class CqvSlider : public QSlider
{
    Q_OBJECT
public:
    explicit CqvSlider(QWidget* parent = nullptr);
    explicit CqvSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

signals:
    void signalClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
