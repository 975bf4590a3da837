#pragma once

#include "Widgets/qvClickSenderWidget.h"

namespace paginor {

// The side dock's title in the scanning program: the module's logo. A press raises the window
// and still reaches the dock, so the dock can be dragged by it.
class DockWidgetTitleBar : public QtAddons::ClickSenderWidget
{
    Q_OBJECT

public:
    explicit DockWidgetTitleBar(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace paginor
