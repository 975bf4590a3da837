/*
 * These tests cover the fading overlay and the widgets that use it, a tab widget and a tool box,
 * together with the page-dependent height of the tab widget and the text layout of the progress
 * bar. An overlay shows a picture over a widget, fades on its time line and deletes itself, so the
 * tests count overlays by searching the children. Clicks go to the real tab bar and page buttons,
 * because a fade follows a press and not a change of page made by the program.
 */
#include "Widgets/qvAnimatedToolBox.h"
#include "Widgets/qvDetailProgressBar.h"
#include "Widgets/qvFadeoutWidget.h"
#include "Widgets/qvTabWidget.h"
#include "qvWidgetTestSupport.h"

#include <QtCore/QPointer>
#include <QtCore/QTimeLine>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>

namespace {
QPixmap filledPixmap(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::darkRed);
    return pixmap;
}

// A page whose size hints are `height` pixels high.
QWidget* pageOfHeight(int height)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* block = new QWidget;
    // The fixed height and the zero margins make the layout's hint exactly this height, which the
    // size checks rely on.
    block->setFixedHeight(height);
    layout->addWidget(block);
    return page;
}
} // namespace

TEST(FadeoutWidget, fadesFromEightyPercentToNothingAndDeletesItself)
{
    QWidget parent;
    parent.resize(100, 60);
    parent.show();
    // Becomes null when the overlay deletes itself, so the test can wait for that without touching
    // a dead object.
    QPointer<CqvFadeoutWidget> overlay = new CqvFadeoutWidget(&parent);
    auto* timeLine = overlay->findChild<QTimeLine*>();
    ASSERT_NE(timeLine, nullptr);
    EXPECT_EQ(timeLine->duration(), 400);
    EXPECT_EQ(timeLine->easingCurve().type(), QEasingCurve::InOutQuart);
    int finished = 0;
    QObject::connect(overlay, &CqvFadeoutWidget::signalFadeoutFinished, [&] { ++finished; });
    overlay->fadeOut(filledPixmap(QSize(80, 40)), QRect(5, 6, 80, 40));
    EXPECT_EQ(overlay->geometry(), QRect(5, 6, 80, 40));
    EXPECT_TRUE(overlay->isVisible());
    // The frames count down and stand for percent of opacity: 80 at the start, 0 at the end.
    EXPECT_EQ(timeLine->startFrame(), 80);
    EXPECT_EQ(timeLine->endFrame(), 0);
    ASSERT_TRUE(waitUntil([&] { return overlay.isNull(); }));
    EXPECT_EQ(finished, 1);
}

TEST(FadeoutWidget, tabPressesFadeOnlyOnAnotherTabAndOverlappingFadesBothDeleteThemselves)
{
    QtAddons::CqvTabWidget tabs;
    for (const char* title : {"One", "Two", "Three"}) tabs.addTab(pageOfHeight(50), QLatin1String(title));
    tabs.setFadeOnTabPress(true);
    tabs.resize(400, 150);
    tabs.show();
    QTabBar* bar = tabs.tabBar();
    // Room on the bar beside the tabs.
    bar->setExpanding(false);
    // Without expanding tabs the extra 100 pixels stay empty, which leaves a spot on the bar that
    // belongs to no tab.
    bar->resize(bar->width() + 100, bar->height());
    // The search is recursive, so it also finds overlays that are children of the pages.
    auto overlays = [&] { return tabs.findChildren<CqvFadeoutWidget*>().size(); };

    // The current tab and the bar beside all tabs show nothing.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    EXPECT_EQ(overlays(), 0);
    // Two pixels from the right edge, inside the empty stretch; the tabAt() check below confirms
    // that no tab lies there.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 2, bar->height() / 2));
    EXPECT_EQ(overlays(), 0);
    ASSERT_EQ(bar->tabAt(QPoint(bar->width() - 2, bar->height() / 2)), -1);

    // Two changes within 400 ms overlap two overlays, each over the page that was current.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    EXPECT_EQ(tabs.currentIndex(), 1);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
    EXPECT_EQ(tabs.currentIndex(), 2);
    EXPECT_EQ(overlays(), 2);
    // An overlay is a child of the page being switched to: going from 0 to 1 puts one into page 1,
    // going from 1 to 2 puts one into page 2.
    EXPECT_EQ(tabs.widget(1)->findChildren<CqvFadeoutWidget*>().size(), 1);
    EXPECT_EQ(tabs.widget(2)->findChildren<CqvFadeoutWidget*>().size(), 1);
    // Page 1 is hidden by now, yet its overlay has to finish and delete itself too.
    EXPECT_TRUE(waitUntil([&] { return overlays() == 0; }));
}

TEST(FadeoutWidget, tabWidgetIsAsHighAsItsCurrentPage)
{
    QtAddons::CqvTabWidget tabs;
    QTabWidget plain;
    plain.addTab(new QWidget, QStringLiteral("test"));
    // An empty page adds no height of its own, so this is the share of the tab bar and frame,
    // measured in the current style instead of written as a number.
    const int barHeight = plain.minimumSizeHint().height();
    tabs.addTab(pageOfHeight(30), QStringLiteral("Small"));
    tabs.addTab(pageOfHeight(300), QStringLiteral("Large"));
    // The page of 300 is already added but does not count while the first is current. A plain
    // QTabWidget would make room for its largest page.
    EXPECT_EQ(tabs.sizeHint().height(), 30 + barHeight);
    EXPECT_EQ(tabs.minimumSizeHint().height(), 30 + barHeight);
    tabs.setCurrentIndex(1);
    EXPECT_EQ(tabs.sizeHint().height(), 300 + barHeight);
}

TEST(FadeoutWidget, toolBoxFadesOnlyAfterAPressOnAPageButton)
{
    CqvAnimatedToolBox box;
    box.addItem(pageOfHeight(40), QStringLiteral("First"));
    box.addItem(pageOfHeight(40), QStringLiteral("Second"));
    box.addItem(pageOfHeight(40), QStringLiteral("Third"));
    // Called after the pages are added, since addItem() is what creates their buttons.
    box.installButtonFilters();
    box.resize(200, 200);
    box.show();
    auto overlays = [&] { return box.findChildren<CqvFadeoutWidget*>(); };

    // The first change (adding the first page) and changes by the program before any press
    // have no snapshot to fade.
    box.setCurrentIndex(1);
    box.setCurrentIndex(2);
    EXPECT_TRUE(overlays().isEmpty());

    QList<QAbstractButton*> buttons;
    // This is the object name Qt itself gives the page buttons. They come in the order the pages
    // were added, so index 0 is the first page.
    for (QAbstractButton* button : box.findChildren<QAbstractButton*>(QStringLiteral("qt_toolbox_toolboxbutton")))
        buttons << button;
    ASSERT_EQ(buttons.size(), 3);
    // Page 2 is current, so this press does change the page and leaves one overlay.
    QTest::mouseClick(buttons.at(0), Qt::LeftButton);
    ASSERT_EQ(box.currentIndex(), 0);
    ASSERT_EQ(overlays().size(), 1);
    // The tool box sets its own time, shorter than the overlay's default of 400.
    EXPECT_EQ(overlays().first()->findChild<QTimeLine*>()->duration(), 300);
    EXPECT_EQ(overlays().first()->geometry(), box.rect());
}

TEST(FadeoutWidget, detailBarPutsItsTextLeftOfThePercentage)
{
    CqvDetailProgressBar bar;
    bar.setRange(0, 100);
    bar.setValue(40);
    bar.setText(QStringLiteral("Frame 2"));
    bar.resize(200, 20);
    bar.show();
    auto* label = bar.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    // 10 pixels in from the left; at the right the room of the widest percentage and a gap,
    // at least 35 pixels.
    const int room = std::max(35, bar.fontMetrics().horizontalAdvance(QStringLiteral("100%  ")) + 6);
    EXPECT_EQ(label->geometry(), QRect(10, 0, 190 - room, 20));
    EXPECT_EQ(label->maximumWidth(), 190 - room);
    EXPECT_EQ(label->text(), QLatin1String("Frame 2"));
    // The two trailing spaces keep the percentage off the right edge, and the measured text above
    // carries the same two.
    EXPECT_EQ(bar.format(), QLatin1String("%p%  "));
    EXPECT_TRUE(bar.styleSheet().contains(QLatin1String("background-color: #858585; color: white;")));
    bar.setPlainStyle();
    EXPECT_TRUE(bar.format().isEmpty());
    EXPECT_TRUE(bar.styleSheet().contains(QLatin1String("background-color: #3A76A6; color: black;")));
    bar.setVisible(false);
    EXPECT_FALSE(label->isVisible());
    // Qt holds back the resize event of a hidden widget until it is shown, so the label must have
    // its new geometry right after setVisible(true).
    bar.resize(300, 24);
    bar.setVisible(true);
    EXPECT_TRUE(label->isVisible());
    // The plain style shows no percentage, so only the minimum room is kept: 300 - 10 - 35 = 255.
    EXPECT_EQ(label->geometry(), QRect(10, 0, 255, 24));
}
