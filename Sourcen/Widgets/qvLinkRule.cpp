/*
 * Reads the instruction from the link's fragment, testing "external" before "popup", so a link
 * with both words never becomes a popup.
 */
#include "Widgets/qvLinkRule.h"

#include "Base/qvLogFile.h"

SqvLinkDecision decideLinkHandling(const QUrl& link)
{
    const QString fragment = link.fragment();
    QUrl bare = link;
    bare.setFragment(QString());
    if (fragment.contains(QLatin1String("external"), Qt::CaseSensitive)) {
        const QString scheme = link.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            return {EqvLinkHandling::Desktop, bare};
        qvDebug(QStringLiteral("decideLinkHandling: refused to open a link of the scheme \"%1\" outside the page")
                    .arg(link.scheme()));
        return {EqvLinkHandling::Refused, bare};
    }
    if (fragment.contains(QLatin1String("popup"), Qt::CaseSensitive)) return {EqvLinkHandling::Popup, bare};
    // The fragment stays on here, since an ordinary one may name an anchor within the page.
    return {EqvLinkHandling::Navigate, link};
}
