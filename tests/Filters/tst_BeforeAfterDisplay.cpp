// The before/after display of a colour row: its patches, selection, reset, combo box and the
// panel's translation of colour addresses into display ids.
#include "Filters/qvBeforeAfterDisplay.h"
#include "Filters/qvFilterInterfaceSCC.h"
#include "Filters/qvFilterSCC.h"
#include "Widgets/qvComboBox.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <atomic>

// Covers one display on its own, with id 2 and green as its default colour. The steps build on
// each other, so the state left by one block is the starting point of the next.
TEST(BeforeAfterDisplay, PatchesFollowTheirIdAndResetToTheDefault)
{
    CqvBeforeAfterDisplay display(2, QColor(0, 255, 0));
    EXPECT_EQ(CqvBeforeAfterDisplay::patchStyle(QColor(1, 2, 3)),
        "background-color:rgb(1, 2, 3);border: 2px solid black;margin:2px;");
    // Id 1 is not this display's, so the red is ignored and the default green stays.
    display.slotSetBeforeColor(1, Qt::red, true, false);
    EXPECT_EQ(display.beforeColor(), QColor(0, 255, 0));
    display.slotSetBeforeColor(2, QColor(10, 20, 30), true, false);
    display.slotSetAfterColor(2, QColor(40, 50, 60), true, false);
    EXPECT_EQ(display.beforeColor(), QColor(10, 20, 30));
    EXPECT_EQ(display.afterColor(), QColor(40, 50, 60));
    // The before patch is expected to be the first label among the children, so its style sheet
    // shows the before colour.
    const QList<QLabel*> patches = display.findChildren<QLabel*>();
    EXPECT_EQ(patches.first()->styleSheet(), CqvBeforeAfterDisplay::patchStyle(QColor(10, 20, 30)));

    QAction first("brighter"), second("warmer");
    display.setPresetActions({&first, &second});
    // Entry 1 exists by now, so the index staying at 0 is due to the foreign id 5 alone.
    display.slotSetComboBoxIndex(5, 1);
    EXPECT_EQ(display.comboBox()->currentIndex(), 0);
    display.slotSetComboBoxIndex(2, 1);
    EXPECT_EQ(display.comboBox()->currentIndex(), 1);

    // Before only, then another display's reset, then every display's.
    display.slotResetColors(2, false, true);
    EXPECT_EQ(display.beforeColor(), QColor(0, 255, 0));
    EXPECT_EQ(display.afterColor(), QColor(40, 50, 60));
    // With the second argument false, id 4 does not reach display 2. With it true in the next call
    // the id no longer matters, and the combo box returns to entry 0 as well.
    display.slotResetColors(4, false, false);
    EXPECT_EQ(display.afterColor(), QColor(40, 50, 60));
    display.slotResetColors(4, true, false);
    EXPECT_EQ(display.afterColor(), QColor(0, 255, 0));
    EXPECT_EQ(display.comboBox()->currentIndex(), 0);

    display.slotSetSelected(2);
    EXPECT_TRUE(display.isSelected());
    display.slotSetSelected(3);
    EXPECT_FALSE(display.isSelected());

    // The spy stores signal arguments as QVariants, so the pointer type has to be registered
    // before the signal is recorded.
    qRegisterMetaType<QAction*>();
    QSignalSpy used(&display, &CqvBeforeAfterDisplay::signalPresetsMenuUsed);
    // Actions count from 0: index 1 is the second one and index 2 lies past the end, which leaves
    // a single signal.
    display.slotTriggerAction(1);
    display.slotTriggerAction(2);
    ASSERT_EQ(used.count(), 1);
    EXPECT_EQ(used.at(0).at(0).value<QAction*>(), &second);
    QSignalSpy chosen(&display, &CqvBeforeAfterDisplay::signalBADisplayNewColorSelected);
    // The display is never shown, so it gets its size here to make sure the click at (3, 3) falls
    // inside it.
    display.resize(display.sizeHint());
    QTest::mouseClick(&display, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 2);
}

// Drives the panel through its slots and reads the display ids from the signals it emits in turn.
// The ids are component rows, not hue sectors: green is 1, blue 2 and yellow 5.
TEST(BeforeAfterDisplay, ThePanelAddressesDisplaysByTheRowOfTheHue)
{
    // The filter is handed the flag's address, so the flag is declared first and outlives it.
    std::atomic<bool> cancel {false};
    CqvFilterSCC filter("qvScc_1", &cancel);
    QObject* panel = filter.getInterface();
    // The panel is held as a plain QObject, so signals and slots are addressed by their signatures
    // as text. A misspelt slot makes invokeMethod return false, which the assertions catch.
    QSignalSpy after(panel, SIGNAL(signalTranslatedAfterColor(int, QColor, bool, bool)));
    QSignalSpy before(panel, SIGNAL(signalTranslatedBeforeColor(int, QColor, bool, bool)));
    QSignalSpy selected(panel, SIGNAL(signalTranslatedColorChange(int)));
    // Sector 4 is green, the component row 1; sector 3 (yellow-green) belongs to yellow, row 5.
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "slotTranslateAfterColor", Q_ARG(QColor, Qt::green), Q_ARG(int, 4),
        Q_ARG(bool, true), Q_ARG(bool, false)));
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "slotTranslateBeforeColor", Q_ARG(int, 0), Q_ARG(int, 3),
        Q_ARG(QColor, Qt::yellow), Q_ARG(bool, true)));
    // Another matrix's colour is no display's.
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "slotTranslateColorChange", Q_ARG(int, 1), Q_ARG(int, 8),
        Q_ARG(QColor, Qt::blue), Q_ARG(bool, false)));
    // The same call with matrix 0 does get through: sector 8 is blue and becomes row 2, the only
    // selection recorded.
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "slotTranslateColorChange", Q_ARG(int, 0), Q_ARG(int, 8),
        Q_ARG(QColor, Qt::blue), Q_ARG(bool, false)));
    ASSERT_EQ(after.count(), 1);
    EXPECT_EQ(after.at(0).at(0).toInt(), 1);
    ASSERT_EQ(before.count(), 1);
    EXPECT_EQ(before.at(0).at(0).toInt(), 5);
    EXPECT_TRUE(before.at(0).at(3).toBool());
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 2);
    // A display's click chooses its row's colour: row 2 is blue, six-colour column 4.
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "slotBADisplayNewColorSelected", Q_ARG(int, 2)));
    EXPECT_EQ(filter.getCurrentColumn(0), 4);
}
