/*
 * Gives the button its help icon and text; slotButtonClicked() sends out the key held at that
 * moment.
 */
#include "Widgets/qvHelpButton.h"

#include "Widgets/qvWidgetHelpers.h"

CqvHelpButton::CqvHelpButton(QWidget* parent) : QPushButton(parent)
{
    setUpIconButton(this, QStringLiteral(":/QV8_items/Buttons/hilfe.svg"), tr("Open PDF help document"));
}

void CqvHelpButton::slotButtonClicked()
{
    emit helpRequested(m_helpKey);
}
