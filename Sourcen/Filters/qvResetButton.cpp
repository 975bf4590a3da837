#include "Filters/qvResetButton.h"

CqvResetButton::CqvResetButton(QWidget* parent)
    : QPushButton(parent), m_normalIcon(QStringLiteral(":/QV8_items/Buttons/Reset.svg"))
{
    setIcon(m_normalIcon);
}

void CqvResetButton::setAlternativeIcon(const QString& file)
{
    m_alternativeIcon = QIcon(file);
}

void CqvResetButton::setModifierIcon(bool on)
{
    if (!isVisible()) return;
    setIcon(on ? m_alternativeIcon : m_normalIcon);
}
