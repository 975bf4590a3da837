/*
 * Looks a help key up in one shared index and opens the result with the desktop's handler. The
 * object holds a single key: after two registrations both controls open the help of the later one.
 */
#include "Control/qvHelpHandler.h"

#include "Control/qvXmlHelpDataHandler.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>

CqvXmlHelpDataHandler& CqvHelpHandler::helpIndex()
{
    static CqvXmlHelpDataHandler index;
    return index;
}

void CqvHelpHandler::showHelp()
{
    CqvXmlHelpDataHandler& index = helpIndex();
    index.readIfEmpty(QCoreApplication::applicationDirPath() + QStringLiteral("/Docs.xml"),
        QStringLiteral("CqvHelpHandler::showHelp"));
    const QString result = index.resolve(m_helpKey, CqvXmlDataHandler::editionSuffix(0),
        CqvXmlDataHandler::storedLanguageCode(), QStringLiteral("GuideDefault"));
    if (result.isEmpty()) return;
    QDesktopServices::openUrl(CqvXmlDataHandler::urlOfResult(result));
}

void CqvHelpHandler::registerHelpButton(QAbstractButton* button)
{
    if (!button) return;
    // Drops every connection made to the button's signals, so registering it twice does not open
    // the help twice.
    button->disconnect();
    // A button without this property leaves the key empty.
    m_helpKey = button->property("helpKey").toString();
    connect(button, &QAbstractButton::clicked, this, &CqvHelpHandler::slotShowHelp);
}

void CqvHelpHandler::registerHelpAction(QAction* action, const QString& helpKey)
{
    if (!action) return;
    action->disconnect();
    m_helpKey = helpKey;
    connect(action, &QAction::triggered, this, &CqvHelpHandler::slotShowHelp);
}

void CqvHelpHandler::slotShowHelp()
{
    showHelp();
}
