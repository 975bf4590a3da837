/*
 * Keeps a reset button registered with the main event filter singleton from construction to
 * destruction, and emits its own click signal on a press before the base class handles it.
 */
#include "Filters/qvAltResetButton.h"

#include "Filters/qvMainEventFilterHandler.h"

CqvAltResetButton::CqvAltResetButton(QWidget* parent) : CqvResetButton(parent)
{
    setAlternativeIcon(QStringLiteral(":/QV8_items/Buttons/ResetAllSectors.svg"));
    CqvSingleton<CqvMainEventFilterHandler>::instance().registerAltResetButton(this);
}

CqvAltResetButton::~CqvAltResetButton()
{
    CqvSingleton<CqvMainEventFilterHandler>::instance().unregisterAltResetButton(this);
}

void CqvAltResetButton::mousePressEvent(QMouseEvent* event)
{
    emit signalClicked();
    CqvResetButton::mousePressEvent(event);
}
