#include "Control/qvXmlMovieDataHandler.h"

#include "Base/qvSystem.h"

bool CqvXmlMovieDataHandler::isItemElement(const QString& name) const
{
    return name.left(5) == QLatin1String("Movie");
}

QString CqvXmlMovieDataHandler::linkPrefix() const
{
    return QStringLiteral("showMovie/");
}

QString CqvXmlMovieDataHandler::baseFolder() const
{
    return NqvSystem::getMoviesFolder().mid(5);
}
