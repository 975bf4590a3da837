#pragma once

#include "Filters/qvResetButton.h"

// The reset button that resets all sectors while Alt is held. It is known to the application
// event filter from construction to destruction.
class CqvAltResetButton : public CqvResetButton
{
    Q_OBJECT
public:
    explicit CqvAltResetButton(QWidget* parent = nullptr);
    ~CqvAltResetButton() override;

signals:
    // Any mouse button pressed on it, before the normal press handling.
    void signalClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
