/*
 * Stores the expert marking inside the movie key itself, and a click sends the key out as it
 * stands.
 */
#include "Widgets/qvMovieButton.h"

#include "Widgets/qvWidgetHelpers.h"

CqvMovieButton::CqvMovieButton(QWidget* parent) : QPushButton(parent)
{
    setUpIconButton(this, QStringLiteral(":/QV8_items/Buttons/Movie.svg"), tr("Open QuickTime tutorial movie"));
    connect(this, &QPushButton::clicked, this, &CqvMovieButton::slotButtonClicked);
}

void CqvMovieButton::setExpertMode(bool expert)
{
    // No flag keeps the mode, so a key set later needs setExpertMode(true) again.
    QString key = m_movieKey;
    if (expert)
        key += QStringLiteral("-Expert");
    else
        key.remove(QStringLiteral("-Expert"), Qt::CaseSensitive);
    m_movieKey = key;
}

void CqvMovieButton::slotButtonClicked()
{
    emit movieRequested(m_movieKey);
}
