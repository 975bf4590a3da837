/*
 * Holds the normal and the alternative icon as members, so that setModifierIcon merely picks one;
 * a newly set alternative appears at the next switch.
 */
#include "Filters/qvResetButton.h"
#include "Files/qvSvgIcon.h"

CqvResetButton::CqvResetButton(QWidget* parent)
    : QPushButton(parent), m_normalIcon(NqvSvgIcon::resourceIcon(QStringLiteral(":/QV8_items/Buttons/Reset.svg")))
{
    setIcon(m_normalIcon);
}

void CqvResetButton::setAlternativeIcon(const QString& file)
{
    m_alternativeIcon = NqvSvgIcon::resourceIcon(file);
}

void CqvResetButton::setModifierIcon(bool on)
{
    if (!isVisible()) return;
    setIcon(on ? m_alternativeIcon : m_normalIcon);
}
