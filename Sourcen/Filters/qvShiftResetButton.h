#pragma once

#include "Filters/qvResetButton.h"

// The reset button that resets everything while Shift is held. It is known to the application
// event filter from construction to destruction.
class CqvShiftResetButton : public CqvResetButton
{
    Q_OBJECT
public:
    explicit CqvShiftResetButton(QWidget* parent = nullptr);
    ~CqvShiftResetButton() override;
};
