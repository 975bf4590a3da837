#pragma once

#include <QtWebEngineWidgets/QWebEnginePage>

// A web page that hands links marked "external" to the desktop and links marked "popup" to a
// popup window of the program (decideLinkHandling gives the rule).
class CqvLinkHandlingWebEnginePage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit CqvLinkHandlingWebEnginePage(QObject* parent = nullptr);

signals:
    void signalPopupWindowRequested(const QUrl& link);

protected:
    bool acceptNavigationRequest(const QUrl& link, NavigationType type, bool isMainFrame) override;
};
