/*
 * Pairs one registration with the main event filter singleton in the constructor with one removal
 * in the destructor, and sets the alternative icon.
 */
#include "Filters/qvShiftResetButton.h"

#include "Filters/qvMainEventFilterHandler.h"

CqvShiftResetButton::CqvShiftResetButton(QWidget* parent) : CqvResetButton(parent)
{
    setAlternativeIcon(QStringLiteral(":/QV8_items/Buttons/ResetAll.svg"));
    CqvSingleton<CqvMainEventFilterHandler>::instance().registerShiftResetButton(this);
}

CqvShiftResetButton::~CqvShiftResetButton()
{
    CqvSingleton<CqvMainEventFilterHandler>::instance().unregisterShiftResetButton(this);
}
