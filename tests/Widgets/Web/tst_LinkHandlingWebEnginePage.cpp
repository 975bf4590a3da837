#include "Widgets/Web/qvLinkHandlingWebEnginePage.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

namespace {
// Before the application object exists: the web engine wants shared OpenGL contexts, and its
// renderer sandbox refuses to start as root, which CI runs as. The test loads no page.
const bool kEngineReady = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return true;
}();

// Asks the page as the web engine does before it follows a link.
class CqvProbePage : public CqvLinkHandlingWebEnginePage
{
public:
    bool ask(const QUrl& link) { return acceptNavigationRequest(link, NavigationTypeLinkClicked, true); }
};
} // namespace

TEST(LinkHandlingWebEnginePage, popupsAreSignalledAndRefusedLinksNotFollowed)
{
    CqvProbePage page;
    QSignalSpy popups(&page, &CqvLinkHandlingWebEnginePage::signalPopupWindowRequested);
    EXPECT_FALSE(page.ask(QUrl(QStringLiteral("https://example.org/help#popup-help"))));
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups.at(0).at(0).toUrl(), QUrl(QStringLiteral("https://example.org/help")));
    EXPECT_FALSE(page.ask(QUrl(QStringLiteral("file:///usr/bin/xterm#external"))));
    EXPECT_FALSE(page.ask(QUrl(QStringLiteral("javascript:alert(1)#external"))));
    EXPECT_TRUE(page.ask(QUrl(QStringLiteral("https://example.org/a#section2"))));
    EXPECT_EQ(popups.size(), 1);
}
