#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

class CqvXmlHelpDataHandler;
class QAbstractButton;
class QAction;

// Opens the help document of one help id ("Guide…") through the help index "Docs.xml" beside
// the program, in the user's viewer.
class CqvHelpHandler : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The one help index of the program, read on first use and kept until exit.
    static CqvXmlHelpDataHandler& helpIndex();

    QString helpKey() const { return m_helpKey; }
    void showHelp();
    // Takes over the button: its connections go, its "helpKey" becomes ours, its click shows help.
    void registerHelpButton(QAbstractButton* button);
    void registerHelpAction(QAction* action, const QString& helpKey);

public slots:
    void slotShowHelp();

private:
    QString m_helpKey;
};
