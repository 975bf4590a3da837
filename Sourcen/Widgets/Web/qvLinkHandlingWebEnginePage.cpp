/*
 * Intercepts each navigation request and lets decideLinkHandling choose its fate: open on the
 * desktop, announce as a popup, drop, or load in the page. Returning false keeps the current page
 * in place.
 */
#include "Widgets/Web/qvLinkHandlingWebEnginePage.h"

#include "Widgets/qvLinkRule.h"

#include <QtGui/QDesktopServices>

CqvLinkHandlingWebEnginePage::CqvLinkHandlingWebEnginePage(QObject* parent) : QWebEnginePage(parent) {}

bool CqvLinkHandlingWebEnginePage::acceptNavigationRequest(const QUrl& link, NavigationType type, bool isMainFrame)
{
    const SqvLinkDecision decision = decideLinkHandling(link);
    switch (decision.handling) {
    case EqvLinkHandling::Desktop:
        QDesktopServices::openUrl(decision.link);
        return false;
    case EqvLinkHandling::Popup:
        emit signalPopupWindowRequested(decision.link);
        return false;
    case EqvLinkHandling::Refused:
        return false;
    case EqvLinkHandling::Navigate:
        break;
    }
    // The base class gets the original link, not decision.link.
    return QWebEnginePage::acceptNavigationRequest(link, type, isMainFrame);
}
