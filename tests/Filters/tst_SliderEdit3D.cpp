// The addressed matrix-cell edit of the selective colour correction.
#include "Filters/qvSliderEdit3D.h"
#include "qvTestLog.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

// Checks an edit that is bound to one cell of one matrix: setters carry a matrix number and a
// cell, and the edit obeys only when both match its own. Its signals carry the cell back, so a
// receiver can tell many edits apart. The last test covers finding such edits by object name in a
// widget tree.
TEST(SliderEdit3D, AddressedSettingSilentAndNot)
{
    QLineEdit line;
    CqvSliderEdit3D edit(1, QPoint(2, 4), &line);
    edit.setRange(-100, 100);
    edit.setTrackingInterval(0);
    QSignalSpy changed(&edit, &CqvSliderEdit3D::signalValChanged);
    edit.slotSetVal(30, 0, QPoint(2, 4)); // another matrix
    edit.slotSetVal(30, 1, QPoint(2, 3)); // another cell
    EXPECT_EQ(changed.count(), 0);
    edit.slotSetVal(30, 1, QPoint(2, 4));
    // No event loop runs between the call and this check, so the signal has to be emitted within
    // the call itself.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toDouble(), 30.0);
    EXPECT_EQ(changed.at(0).at(2).toPoint(), QPoint(2, 4));
    edit.slotSetValSilent(40, 1, QPoint(2, 4));
    // The value changes but the count stays at 1; the silence covers that one call only.
    EXPECT_EQ(edit.value(), 40.0);
    EXPECT_EQ(changed.count(), 1);
    // A user edit afterwards is reported.
    edit.slotSetValue(55.0);
    EXPECT_EQ(changed.count(), 2);

    CqvLogCapture log;
    QLineEdit other;
    // The line edit given at construction stays: both calls are refused, leaving two log lines in
    // all.
    edit.setLineEdit(&other);
    edit.setSlider(nullptr);
    EXPECT_EQ(edit.lineEdit(), &line);
    EXPECT_EQ(log.take().size(), 2);
}

TEST(SliderEdit3D, FocusInNamesTheCell)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton("x", &window);
    auto* line = new QLineEdit(&window);
    layout->addWidget(button);
    layout->addWidget(line);
    CqvSliderEdit3D edit(0, QPoint(5, 1), line);
    QSignalSpy focus(&edit, &CqvSliderEdit3D::signalFocusIn);
    window.show();
    QApplication::setActiveWindow(&window);
    // The button takes the focus first, so that the line edit gains it through a real change.
    button->setFocus();
    line->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(focus.count(), 1);
    EXPECT_EQ(focus.at(0).at(0).toInt(), 0);
    EXPECT_EQ(focus.at(0).at(1).toPoint(), QPoint(5, 1));
}

TEST(SliderEdit3D, FoundByNameBelowAWidget)
{
    QWidget panel;
    auto* inner = new QWidget(&panel);
    // One match lies a level deeper and one directly below the panel, which separates the
    // recursive search from the direct one.
    auto* a = new CqvSliderEdit3D(0, QPoint(0, 0), new QLineEdit(inner), inner);
    a->setObjectName("cell");
    auto* b = new CqvSliderEdit3D(1, QPoint(0, 0), new QLineEdit(&panel), &panel);
    b->setObjectName("cell");
    (new CqvSliderEdit3D(1, QPoint(1, 0), new QLineEdit(&panel), &panel))->setObjectName("other");
    EXPECT_EQ(findSliderEdits(&panel, "cell").size(), 2);
    EXPECT_EQ(findSliderEdits(&panel, "cell", Qt::FindDirectChildrenOnly), QList<CqvSliderEdit3D*> {b});
    // An empty name matches every edit, whatever it is called.
    EXPECT_EQ(findSliderEdits(&panel, QString()).size(), 3);
    EXPECT_TRUE(findSliderEdits(nullptr, "cell").isEmpty());
}
