#include "Control/qvXmlHelpDataHandler.h"

#include "Base/qvSystem.h"

bool CqvXmlHelpDataHandler::isItemElement(const QString& name) const
{
    return name.left(5) == QLatin1String("Guide");
}

QString CqvXmlHelpDataHandler::linkPrefix() const
{
    return QStringLiteral("showdocu/");
}

QString CqvXmlHelpDataHandler::baseFolder() const
{
    return NqvSystem::getDocumentationFolder().mid(5);
}
