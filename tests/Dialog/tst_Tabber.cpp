/*
 * Drives a CqvTabber through its public calls, its Qt properties and simulated mouse clicks, then
 * checks the result on the tool buttons it owns and on its two signals. Each test builds its own
 * tabber, so no state passes between them. The buttons are fetched as child widgets after the tabs
 * are added, and their list position is taken as the tab id.
 */
#include "Dialog/qvTabber.h"

#include "qvTestLog.h"

#include <QtGui/QPixmap>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

namespace {
QIcon plainIcon()
{
    // QPixmap needs a live QGuiApplication, so call this from a test body, not from a static
    // initialiser.
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

QList<QToolButton*> tabButtons(const CqvTabber& tabber)
{
    // Children come back in the order they were added, which is why buttons[1] can stand for id 1.
    // Direct children only, so a tool button nested deeper would not shift the positions.
    return tabber.findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
}
} // namespace

TEST(Tabber, FirstTabIsCheckedSilentlyAndClicksReportIdAndText)
{
    CqvTabber tabber;
    // The spies are attached before the first addTab; later, they would miss a signal sent when
    // that tab becomes checked.
    QSignalSpy changed(&tabber, &CqvTabber::currentChanged);
    QSignalSpy named(&tabber, &CqvTabber::newPageName);
    EXPECT_EQ(tabber.currentIndex(), -1);
    EXPECT_EQ(tabber.addTab(plainIcon(), QStringLiteral("General")), 0);
    EXPECT_EQ(tabber.addTab(plainIcon(), QStringLiteral("Auto")), 1);
    EXPECT_EQ(tabber.addTab(plainIcon(), QString()), 2);
    EXPECT_EQ(tabber.currentIndex(), 0);
    EXPECT_EQ(changed.count(), 0);
    tabber.show();

    const QList<QToolButton*> buttons = tabButtons(tabber);
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_TRUE(buttons[2]->text().isEmpty()) << "an empty text shows the icon alone";
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(tabber.currentIndex(), 1);
    EXPECT_FALSE(buttons[0]->isChecked());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
    ASSERT_EQ(named.count(), 1);
    EXPECT_EQ(named.at(0).at(0).toString(), QStringLiteral("Auto"));

    // A click on the checked tab keeps it checked and still reports.
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_TRUE(buttons[1]->isChecked());
    EXPECT_EQ(changed.count(), 2);
}

TEST(Tabber, SetCurrentIndexActsLikeAClickAndLogsAnUnknownId)
{
    CqvTabber tabber;
    tabber.addTab(plainIcon(), QStringLiteral("General"));
    tabber.addTab(plainIcon(), QStringLiteral("CMS"));
    // Attached after the tabs exist, so the counts below cover only the index changes.
    QSignalSpy changed(&tabber, &CqvTabber::currentChanged);
    QSignalSpy named(&tabber, &CqvTabber::newPageName);

    tabber.slotSetCurrentIndex(1);
    EXPECT_EQ(tabber.currentIndex(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(named.at(0).at(0).toString(), QStringLiteral("CMS"));
    tabber.setProperty("currentIndex", 1);
    EXPECT_EQ(changed.count(), 2) << "the checked tab still reports";

    // With ids 0 and 1 in use, 2 is the first id past the end.
    for (const int unknown : {-1, 2, 5}) {
        // A fresh capture per pass keeps an earlier pass's message from satisfying this check.
        CqvLogCapture log;
        tabber.slotSetCurrentIndex(unknown);
        EXPECT_TRUE(
            log.text().contains(QStringLiteral("CqvTabber::slotSetCurrentIndex: index was not found!")))
            << unknown;
        EXPECT_EQ(tabber.currentIndex(), 1);
    }
    EXPECT_EQ(changed.count(), 2);
}

TEST(Tabber, StyleAndIconSizeReachExistingTabs)
{
    CqvTabber tabber;
    tabber.addTab(plainIcon(), QStringLiteral("a"));
    tabber.addTab(plainIcon(), QStringLiteral("b"));
    const QList<QToolButton*> buttons = tabButtons(tabber);
    EXPECT_EQ(buttons[0]->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(buttons[0]->iconSize(), QSize(40, 40));

    tabber.setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (QToolButton* b : buttons) EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
    tabber.setTabIconSize(1, QSize(16, 16));
    // No tab has id 7, so neither button may take the 99 x 99 size.
    tabber.setTabIconSize(7, QSize(99, 99));
    EXPECT_EQ(buttons[0]->iconSize(), QSize(40, 40));
    EXPECT_EQ(buttons[1]->iconSize(), QSize(16, 16));
    tabber.setIconSize(QSize(24, 24));
    for (QToolButton* b : buttons) EXPECT_EQ(b->iconSize(), QSize(24, 24));
    EXPECT_EQ(tabber.property("iconSize").toSize(), QSize(24, 24));

    // A tab whose button is gone is skipped, not dereferenced.
    delete buttons[0];
    // buttons[0] now dangles, so only buttons[1] may be read from here on.
    tabber.setTabIconSize(0, QSize(8, 8));
    tabber.setIconSize(QSize(30, 30));
    EXPECT_EQ(buttons[1]->iconSize(), QSize(30, 30));
}
