/*
 * Checks a two-state toggle, a tool button, a tab widget whose tabs act as markers, a sorting and
 * filtering proxy model, and set operations on painter paths. SqvMarkerTabs writes both tab
 * signals into one list, so the marker tests can compare their order as well as their arguments.
 * CqvNumberModel stores pointers to its entries in its indexes, which lets the proxy test see
 * which source entry a proxy row leads to.
 */
#include "Widgets/qvMarkerTabWidget.h"
#include "Widgets/qvPathOperations.h"
#include "Widgets/qvQToggle.h"
#include "Widgets/qvSortFilterProxyModel.h"
#include "Widgets/qvToolButton.h"
#include "qvWidgetTestSupport.h"

#include <QtCore/QAbstractListModel>
#include <QtGui/QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QTabBar>
#include <gtest/gtest.h>

#include <vector>

TEST(QToggle, togglesBetweenItsTextsAndReportsTheNewState)
{
    CqvQToggle toggle;
    toggle.setTexts(QStringLiteral("Off"), QStringLiteral("On"));
    EXPECT_TRUE(toggle.text().isEmpty()); // the texts show from the next change on
    QSignalSpy states(&toggle, &CqvQToggle::signalClickedToState);
    QSignalSpy presses(&toggle, &CqvQToggle::signalToggled);
    QTest::mouseClick(&toggle, Qt::LeftButton);
    EXPECT_EQ(toggle.text(), QLatin1String("On"));
    QTest::mouseClick(&toggle, Qt::LeftButton);
    EXPECT_EQ(toggle.text(), QLatin1String("Off"));
    ASSERT_EQ(states.size(), 2);
    EXPECT_TRUE(states.at(0).at(0).toBool());
    EXPECT_FALSE(states.at(1).at(0).toBool());
    EXPECT_EQ(presses.size(), 2);

    // Setting the state from code changes the text but emits no signalClickedToState, so the count
    // stays at 2.
    toggle.slotSetState(true);
    EXPECT_EQ(toggle.text(), QLatin1String("On"));
    EXPECT_EQ(states.size(), 2);
    toggle.slotRefresh(false);
    EXPECT_EQ(states.size(), 2);
    // Unlike the call with false, this one emits the state signal once more, carrying true.
    toggle.slotRefresh(true);
    ASSERT_EQ(states.size(), 3);
    EXPECT_TRUE(states.at(2).at(0).toBool());
    // A right press reports the press but does not click.
    QTest::mouseClick(&toggle, Qt::RightButton);
    EXPECT_EQ(presses.size(), 3);
    EXPECT_TRUE(toggle.state());
    EXPECT_TRUE(toggle.icon().isNull());
}

TEST(QToggle, toolButtonReportsLeftPressesOnly)
{
    CqvToolButton button;
    QSignalSpy clicks(&button, &CqvToolButton::signalClicked);
    QTest::mouseClick(&button, Qt::RightButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 1);
}

namespace {
struct SqvMarkerTabs
{
    CqvMarkerTabWidget tabs;
    QList<QList<int>> events; // {kind, index}: 0 clicked, 1 activated

    SqvMarkerTabs()
    {
        for (const char* title : {"All", "Red", "Green", "Blue"}) tabs.addTab(new QWidget, QLatin1String(title));
        tabs.initTabClicker();
        tabs.tabBar()->setExpanding(false);
        tabs.resize(400, 100);
        tabs.show();
        // Connected last, so signals emitted while the tabs are added and shown stay out of
        // events. The lambdas hold this, so the object must stay where it was built.
        QObject::connect(&tabs, &CqvMarkerTabWidget::signalTabClicked, [this](int i) { events.append({0, i}); });
        QObject::connect(&tabs, &CqvMarkerTabWidget::signalTabActivated, [this](int i) { events.append({1, i}); });
    }
    // A negative tab aims near the right end of the bar instead of at a tab's centre.
    void click(int tab)
    {
        QTabBar* bar = tabs.tabBar();
        const QPoint at = tab >= 0 ? bar->tabRect(tab).center() : QPoint(bar->width() - 2, 3);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at);
    }
};
} // namespace

TEST(MarkerTabWidget, clicksActivateAndDeactivateMarkersAndTabZeroClears)
{
    SqvMarkerTabs marker;
    marker.click(2);
    marker.click(2);
    // The first click activates marker 2. The second takes it back, reported as activated with -1,
    // and the page stays current.
    EXPECT_EQ(marker.events, (QList<QList<int>> {{0, 2}, {1, 2}, {0, 2}, {1, -1}}));
    EXPECT_EQ(marker.tabs.currentIndex(), 2);

    marker.events.clear();
    marker.click(0);
    // Tab 0 reports no click and never becomes current. It only announces -1, even though no
    // marker was active any more.
    EXPECT_EQ(marker.events, (QList<QList<int>> {{1, -1}}));
    EXPECT_EQ(marker.tabs.currentIndex(), 2);

    marker.click(3);
    // Forgets the events of activating marker 3, so that only the effect of tab 0 is compared.
    marker.events.clear();
    marker.click(0);
    EXPECT_EQ(marker.events, (QList<QList<int>> {{1, -1}}));
    EXPECT_EQ(marker.tabs.activeMarker(), -1);
}

TEST(MarkerTabWidget, slotDeActivateTabChecksItsIndex)
{
    SqvMarkerTabs marker;
    // Four tabs have the indexes 0 to 3, so 4 is just past the end, and -2 lies below the -1 that
    // stands for no marker. Both are ignored.
    marker.tabs.slotDeActivateTab(4);
    marker.tabs.slotDeActivateTab(-2);
    EXPECT_TRUE(marker.events.isEmpty());
    // A valid index is reported as activated; -1 then reports that none is.
    marker.tabs.slotDeActivateTab(1);
    marker.tabs.slotDeActivateTab(-1);
    EXPECT_EQ(marker.events, (QList<QList<int>> {{1, 1}, {1, -1}}));
}

TEST(MarkerTabWidget, theTabBarTakesNoWheel)
{
    SqvMarkerTabs marker;
    // Starts on a middle tab, so a step in either direction would show.
    marker.tabs.setCurrentIndex(1);
    QWindow* window = marker.tabs.windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint at = marker.tabs.tabBar()->mapTo(&marker.tabs, marker.tabs.tabBar()->tabRect(1).center());
    // Queued as a window system event, one notch of -120, and delivered by the flush below. A
    // plain QTabBar would move on to another tab.
    QWindowSystemInterface::handleWheelEvent(window, at, marker.tabs.mapToGlobal(at), QPoint(), QPoint(0, -120));
    QWindowSystemInterface::flushWindowSystemEvents();
    EXPECT_EQ(marker.tabs.currentIndex(), 1);
}

namespace {
// A flat list whose indexes point at its own entries.
class CqvNumberModel : public QAbstractListModel
{
public:
    // Indexes hold the addresses of these entries, so the vector must not grow or shrink while a
    // proxy uses the model.
    std::vector<int> numbers {5, 1, 4, 2, 3};
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(numbers.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(numbers[size_t(index.row())]) : QVariant();
    }
    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        // Rejects rows out of range and valid parents, so the pointer below refers to an existing
        // entry.
        if (!hasIndex(row, column, parent)) return QModelIndex();
        return createIndex(row, column, const_cast<int*>(&numbers[size_t(row)]));
    }
};
} // namespace

TEST(SortFilterProxyModel, itemAtRowFollowsSortingAndFiltering)
{
    CqvNumberModel source;
    CqvSortFilterProxyModel proxy;
    EXPECT_TRUE(proxy.dynamicSortFilter());
    proxy.setSourceModel(&source);
    proxy.sort(0, Qt::AscendingOrder);
    // Drops the 5. The sorted rows then hold 1, 2, 3, 4, which come from source rows 1, 3, 4 and
    // 2.
    proxy.setFilterRegularExpression(QStringLiteral("^[1-4]$"));
    ASSERT_EQ(proxy.rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        // The result is the pointer the source put into its index, so row 0 must lead to the entry
        // 1.
        auto* item = static_cast<int*>(proxy.itemAtRow(row));
        ASSERT_NE(item, nullptr) << row;
        EXPECT_EQ(*item, row + 1);
    }
    EXPECT_EQ(proxy.itemAtRow(-1), nullptr);
    // The source has a row 4, but the filtered proxy ends at row 3: the limit is the proxy's own
    // row count.
    EXPECT_EQ(proxy.itemAtRow(4), nullptr);
    EXPECT_EQ(proxy.itemAtRow(99), nullptr);
}

TEST(PathOperations, unionIntersectionAndDifferenceOfTwoSquares)
{
    QPainterPath left;
    left.addRect(0, 0, 10, 10);
    QPainterPath right;
    right.addRect(5, 0, 10, 10);
    struct Case
    {
        QPainterPath path;
        QRectF bounds;
        QPointF inside;
        QPointF outside;
    };
    // The squares overlap from x = 5 to 10. Each outside point tells the operations apart: (2, 5)
    // lies in the left square alone and must not be in the intersection, while (7, 5) lies in the
    // overlap and must be gone after subtracting.
    const Case cases[] = {{QtAddons::unite(left, right), QRectF(0, 0, 15, 10), QPointF(12, 5), QPointF(16, 5)},
        {QtAddons::intersect(left, right), QRectF(5, 0, 5, 10), QPointF(7, 5), QPointF(2, 5)},
        {QtAddons::subtract(left, right), QRectF(0, 0, 5, 10), QPointF(2, 5), QPointF(7, 5)}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.path.boundingRect(), c.bounds);
        EXPECT_TRUE(c.path.contains(c.inside));
        EXPECT_FALSE(c.path.contains(c.outside));
    }
}
