// The horizontal scroll area: the content's height and width, the scroll bar that appears
// only when needed but is always counted, replacing the content and scrolling.
#include "Widgets/qvHScrollArea.h"
#include "qvWidgetTestSupport.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

namespace {
// Content with a fixed size hint and the given policies.
class Content : public QWidget
{
public:
    Content(QSize hint, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical) : mHint(hint)
    {
        setSizePolicy(horizontal, vertical);
    }
    QSize sizeHint() const override { return mHint; }
    QSize minimumSizeHint() const override { return QSize(10, 40); }

private:
    QSize mHint;
};

QScrollBar* barOf(QtAddons::HScrollArea& area)
{
    return area.findChild<QScrollBar*>("scrollBar");
}
QWidget* viewportOf(QtAddons::HScrollArea& area)
{
    return area.findChild<QWidget*>("viewport");
}
} // namespace

TEST(HScrollArea, NarrowContentHidesTheBarButItsHeightIsCounted)
{
    QtAddons::HScrollArea area;
    auto* content = new Content(QSize(120, 100), QSizePolicy::Preferred, QSizePolicy::Fixed);
    area.setWidget(content);
    const int bar = barOf(area)->sizeHint().height();
    EXPECT_GE(area.sizeHint().height(), 100 + bar);
    area.resize(300, area.sizeHint().height());
    area.show();
    QApplication::processEvents();
    EXPECT_FALSE(barOf(area)->isVisible());
    // Preferred may grow: the content is as wide as the viewport.
    EXPECT_EQ(content->width(), viewportOf(area)->width());
    EXPECT_EQ(content->height(), 100);
}

TEST(HScrollArea, HeightFollowsTheVerticalPolicy)
{
    for (const auto policy : {QSizePolicy::Fixed, QSizePolicy::Expanding}) {
        QtAddons::HScrollArea area;
        auto* content = new Content(QSize(120, 100), QSizePolicy::Fixed, policy);
        area.setWidget(content);
        const int bar = barOf(area)->sizeHint().height();
        area.resize(300, 150 + bar + (area.sizeHint().height() - 100 - bar));
        area.show();
        QApplication::processEvents();
        ASSERT_EQ(viewportOf(area)->height(), 150);
        EXPECT_EQ(content->height(), policy == QSizePolicy::Fixed ? 100 : 150);
        EXPECT_EQ(content->width(), 120); // fixed: its own width
    }
}

TEST(HScrollArea, WideContentScrollsAndReplacingDeletesTheOld)
{
    QtAddons::HScrollArea area;
    QPointer<QWidget> first = new Content(QSize(500, 60), QSizePolicy::Fixed, QSizePolicy::Fixed);
    area.setWidget(first);
    area.resize(200, area.sizeHint().height());
    area.show();
    QApplication::processEvents();
    QScrollBar* bar = barOf(area);
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 500 - viewportOf(area)->width());
    EXPECT_EQ(bar->pageStep(), viewportOf(area)->width());
    bar->setValue(40);
    EXPECT_EQ(first->x(), -40);
    EXPECT_EQ(first->y(), 0);

    area.setWidget(first); // the same widget: nothing changes
    EXPECT_EQ(first->x(), -40);
    area.setWidget(new Content(QSize(50, 60), QSizePolicy::Fixed, QSizePolicy::Fixed));
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(bar->isVisible());
}

TEST(HScrollArea, WideningTheAreaUntilTheContentFitsBringsItsLeftEdgeBack)
{
    QWidget window;
    QtAddons::HScrollArea area(&window);
    // A row of labels, so that the screen shows whether its start is cut off.
    auto* content = new Content(QSize(500, 60), QSizePolicy::Fixed, QSizePolicy::Fixed);
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, QColor(58, 118, 166));
    content->setPalette(palette);
    for (int i = 0; i < 10; ++i) {
        auto* label = new QLabel(QString::number(i), content);
        label->setGeometry(i * 50, 0, 50, 60);
        label->setAlignment(Qt::AlignCenter);
    }
    area.setWidget(content);
    area.resize(200, area.sizeHint().height());
    window.resize(600, area.sizeHint().height());
    window.show();
    QApplication::processEvents();
    QScrollBar* bar = barOf(area);
    ASSERT_TRUE(bar->isVisible());
    bar->setValue(40);
    ASSERT_EQ(content->x(), -40);

    // Without a scroll bar the user could never reach the first 40 pixels again.
    area.resize(600, area.height());
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(content->x(), 0);
    EXPECT_EQ(bar->value(), 0);
    window.grab().save(screenPath(QStringLiteral("hscrollarea-widened.png")));

    // Narrowed again, the content starts at its left edge with a scroll bar to move it.
    area.resize(200, area.height());
    QApplication::processEvents();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(content->x(), -bar->value());
}
