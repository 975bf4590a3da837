/*
 * Checks a zoom combo box: its entries, the zooms it emits for picked and typed values, the silent
 * `setZoom`, the text put back on losing focus, and its validator. A signal spy on `zoomChanged`
 * collects the emitted numbers, in which the two fits are negative codes and percentages stand for
 * themselves. Cases that depend on keyboard focus use a shown window with a second field.
 */
#include "Paginor/ZoomWidget.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

using namespace paginor;

namespace {

// Both children belong to `window`, which deletes them, so the raw pointers end with the fixture.
struct ZoomFixture
{
    QWidget window;
    ZoomWidget* box = new ZoomWidget(&window);
    QLineEdit* other = new QLineEdit(&window);

    ZoomFixture()
    {
        box->move(0, 0);
        other->move(0, 40);
        window.resize(200, 80);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
};

} // namespace

TEST(ZoomWidget, ItemsAreTheFitsAndFivePercentages)
{
    ZoomWidget box;
    // Two fits, an entry at index 2 left unchecked here, then five percentages from index 3: 3 + 5
    // = 8.
    ASSERT_EQ(box.count(), 8);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(box.itemText(0), QStringLiteral("Fit Width"));
    EXPECT_EQ(box.itemData(1).toInt(), -2);
    const int percents[] = {200, 150, 100, 80, 50};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(box.itemText(3 + i), QStringLiteral("%1%").arg(percents[i]));
        EXPECT_EQ(box.itemData(3 + i).toInt(), percents[i]);
    }
}

TEST(ZoomWidget, ChoosingAnEntryEmitsItsZoom)
{
    ZoomWidget box;
    QSignalSpy zoom(&box, &ZoomWidget::zoomChanged);
    struct Case
    {
        int index;
        double emitted;
        const char* shown;
    };
    const Case cases[] = {{1, -2, "Fit Height"}, {0, -1, "Fit Width"}, {6, 80, "80.0%"}, {3, 200, "200.0%"}};
    for (const Case& c : cases) {
        zoom.clear();
        box.setCurrentIndex(c.index);
        // Qt sends `activated` only for a user's choice, not for `setCurrentIndex`, so the test
        // emits it itself.
        emit box.activated(c.index);
        ASSERT_EQ(zoom.size(), 1) << c.index;
        EXPECT_DOUBLE_EQ(zoom.at(0).at(0).toDouble(), c.emitted);
        EXPECT_EQ(box.currentText(), QString::fromUtf8(c.shown));
    }
}

TEST(ZoomWidget, TypedPercentagesAreEmittedOnReturn)
{
    ZoomFixture f;
    for (const char* typed : {"150", "150%"}) {
        QSignalSpy zoom(f.box, &ZoomWidget::zoomChanged);
        f.box->lineEdit()->setFocus();
        // The second round finds "150.0%" left by the first; without the selection the keys would
        // add to it.
        f.box->lineEdit()->selectAll();
        QTest::keyClicks(f.box->lineEdit(), QString::fromLatin1(typed));
        QTest::keyClick(f.box->lineEdit(), Qt::Key_Return);
        ASSERT_GE(zoom.size(), 1) << typed;
        EXPECT_DOUBLE_EQ(zoom.last().at(0).toDouble(), 150.0);
        EXPECT_EQ(f.box->currentText(), QStringLiteral("150.0%"));
    }
}

TEST(ZoomWidget, SetZoomShowsOneDecimalAndEmitsNothing)
{
    ZoomWidget box;
    QSignalSpy zoom(&box, &ZoomWidget::zoomChanged);
    box.setZoom(123.456);
    EXPECT_EQ(box.currentText(), QStringLiteral("123.5%"));
    // The second argument leaves the shown text alone.
    box.setZoom(66.0, 12.0);
    EXPECT_EQ(box.currentText(), QStringLiteral("66.0%"));
    EXPECT_EQ(zoom.size(), 0);
}

TEST(ZoomWidget, AModifiedUnacceptableTextIsRestoredOnLeaving)
{
    ZoomFixture f;
    // Focus starts elsewhere, so that the box really gains it and later loses it.
    f.other->setFocus();
    f.box->setZoom(100.0);
    f.box->lineEdit()->setFocus();
    QApplication::processEvents();
    f.box->lineEdit()->selectAll();
    // A lone "3" is Intermediate to the validator: it may be typed, but not kept on leaving.
    QTest::keyClicks(f.box->lineEdit(), QStringLiteral("3"));
    EXPECT_EQ(f.box->lineEdit()->text(), QStringLiteral("3"));
    f.other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.box->lineEdit()->text(), QStringLiteral("100.0%"));
}

TEST(ZoomWidget, ValidatorTable)
{
    zoom::Validator validator(nullptr);
    struct Case
    {
        const char* text;
        QValidator::State state;
    };
    const Case cases[] = {{"150", QValidator::Acceptable}, {"150%", QValidator::Acceptable},
        {"150.5%", QValidator::Acceptable}, {"150.55", QValidator::Invalid}, {"3", QValidator::Intermediate},
        {"30000", QValidator::Invalid}, {"abc", QValidator::Invalid}, {"", QValidator::Intermediate}};
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.text);
        int pos = text.size();
        EXPECT_EQ(validator.validate(text, pos), c.state) << c.text;
        // `validate` takes the text by reference and could rewrite it; this pins that it does not.
        EXPECT_EQ(text, QString::fromLatin1(c.text));
    }
}
