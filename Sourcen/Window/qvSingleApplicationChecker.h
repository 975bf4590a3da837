#pragma once

#include "Window/qvApplicationServer.h"

// Decides at start whether this process becomes the program's server or tells the running
// instance to show itself.
class CqvSingleApplicationChecker : public CqvApplicationServer
{
    Q_OBJECT

public:
    CqvSingleApplicationChecker(const QString& serverName, const QString& displayName, QObject* parent = nullptr);

    // Runs once.
    void init();
    bool isServer() const;
    QString displayName() const { return m_displayName; }

private:
    QString m_displayName;
};
