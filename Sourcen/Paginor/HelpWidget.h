#pragma once

#include <QtWidgets/QLabel>

namespace paginor {

// Express help: shows the What's This text of whatever the mouse is over, or of the nearest
// parent that has one.
class HelpWidget : public QLabel
{
    Q_OBJECT

public:
    explicit HelpWidget(QWidget* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;
    QSize sizeHint() const override;
};

} // namespace paginor
