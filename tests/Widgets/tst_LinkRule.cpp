/*
 * Runs a table of links through decideLinkHandling and checks the chosen handling, the link handed
 * on and what is logged. The fragment picks the handling, and for external links the scheme then
 * decides between the desktop and a refusal.
 */
#include "Widgets/qvLinkRule.h"
#include "qvTestLog.h"

#include <gtest/gtest.h>

TEST(LinkRule, externalLinksGoToTheDesktopOnlyOverHttp)
{
    struct Case
    {
        const char* link;
        EqvLinkHandling handling;
        // The link expected back, without its fragment when that fragment chose the handling; not
        // compared for a refused link.
        const char* handedOn;
    };
    // Words after the marker do not matter (popup-help counts as popup), but its case does:
    // External is an ordinary anchor. The scheme's case is ignored.
    const Case cases[] = {
        {"https://example.org/guide.html#external", EqvLinkHandling::Desktop, "https://example.org/guide.html"},
        {"http://example.org/a#open-external-now", EqvLinkHandling::Desktop, "http://example.org/a"},
        {"HTTPS://example.org/#external", EqvLinkHandling::Desktop, "https://example.org/"},
        {"https://example.org/help#popup-help", EqvLinkHandling::Popup, "https://example.org/help"},
        {"qrc:/pages/start.html#popup", EqvLinkHandling::Popup, "qrc:/pages/start.html"},
        {"https://example.org/a#section2", EqvLinkHandling::Navigate, "https://example.org/a#section2"},
        {"https://example.org/a#External", EqvLinkHandling::Navigate, "https://example.org/a#External"},
        {"https://example.org/a", EqvLinkHandling::Navigate, "https://example.org/a"},
        // A page must never start a local program.
        {"file:///usr/bin/xterm#external", EqvLinkHandling::Refused, ""},
        {"javascript:alert(1)#external", EqvLinkHandling::Refused, ""},
        {"ftp://example.org/x#external", EqvLinkHandling::Refused, ""},
        {"smb://server/share/run.exe#external", EqvLinkHandling::Refused, ""},
    };
    for (const Case& c : cases) {
        // Made anew for each link and before the decision, so the lines counted belong to this
        // link alone.
        CqvLogCapture log;
        const SqvLinkDecision decision = decideLinkHandling(QUrl(QLatin1String(c.link)));
        EXPECT_EQ(int(decision.handling), int(c.handling)) << c.link;
        if (c.handling == EqvLinkHandling::Refused) {
            EXPECT_EQ(log.lines().size(), 1) << c.link;
            EXPECT_TRUE(log.text().contains(QLatin1String("refused"))) << c.link;
        } else {
            EXPECT_EQ(decision.link, QUrl(QLatin1String(c.handedOn))) << c.link;
            EXPECT_TRUE(log.lines().isEmpty()) << c.link;
        }
    }
}
