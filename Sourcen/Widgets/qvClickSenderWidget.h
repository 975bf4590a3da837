#pragma once

#include <QtWidgets/QWidget>

namespace QtAddons {

// A widget that reports every press, of any button, before handling it.
class ClickSenderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ClickSenderWidget(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace QtAddons
