// The express-help label and the side panels' forms.
#include "Paginor/HelpWidget.h"
#include "Paginor/CellConfigWidget.h"
#include "Paginor/LayoutConfigWidget.h"
#include "Paginor/SidePanels.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

using namespace paginor;

namespace {

// sendEvent passes through the application object, so event filters installed there see the move
// as well as the receiver. The global point is given apart from the receiver, which lets a test
// send a position outside it.
void moveMouseTo(QWidget* receiver, QPoint global)
{
    QMouseEvent move(QEvent::MouseMove, receiver->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(receiver, &move);
}

} // namespace

TEST(HelpWidget, ShowsTheNearestWhatsThisAndClearsWhereNoWidgetIs)
{
    HelpWidget help;
    QWidget window;
    window.setWhatsThis(QStringLiteral("The parent's help."));
    auto* layout = new QVBoxLayout(&window);
    auto* child = new QWidget(&window);
    // The minimum size gives the child an area of its own, so its centre is a point inside the
    // child and not on the window's margin.
    child->setMinimumSize(100, 100);
    layout->addWidget(child);
    window.setGeometry(100, 100, 200, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    moveMouseTo(child, child->mapToGlobal(child->rect().center()));
    EXPECT_EQ(help.text(), QStringLiteral("The parent's help."));
    child->setWhatsThis(QStringLiteral("The child's own."));
    moveMouseTo(child, child->mapToGlobal(child->rect().center()));
    EXPECT_EQ(help.text(), QStringLiteral("The child's own."));

    // The receiver is still the window, which has a help text. The empty label shows that the
    // global point decides, here far outside the 200 by 200 window.
    moveMouseTo(&window, QPoint(5000, 5000));
    EXPECT_TRUE(help.text().isEmpty());
    EXPECT_EQ(help.sizeHint(), QSize(200, 200));
}

TEST(SidePanels, FormsNameTheirPanelUnlessItHasAName)
{
    QWidget parent;
    auto* panel = new CalibratePanel(&parent);
    EXPECT_EQ(panel->objectName(), QStringLiteral("CalibratePanel"));
    QWidget named;
    // The name is set before setupUi runs, and setupUi must leave it standing.
    named.setObjectName(QStringLiteral("mine"));
    PrintPanel::Form form;
    form.setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("mine"));

    ConfigPanel config;
    EXPECT_EQ(config.objectName(), QStringLiteral("ConfigPanel"));
    EXPECT_EQ(config.cellConfig()->objectName(), QStringLiteral("cellConfig"));
    EXPECT_EQ(config.layoutConfig()->objectName(), QStringLiteral("layoutConfig"));
}
