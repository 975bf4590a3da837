// The analog gain dialog over the vendors' ranges and the two workflow-task choosers, on their
// own and as the options dialog opens them.
#include "Base/qvSingleton.h"
#include "Dialog/qvAnalogGainDialog.h"
#include "Dialog/qvDialogSelectColorModes.h"
#include "Dialog/qvDialogSelectDestMode.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "qvMessageBoxCloser.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

#include <gtest/gtest.h>

#include <functional>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// The stored gains themselves, which the getters hide in negative mode.
class CqvOptionValues : public CqvFilterOptions
{
public:
    // A derived class may name a protected member of its base only through itself, hence the
    // member pointer taken via CqvOptionValues. The pointer's type still belongs to the base, so
    // it can be applied to the singleton, which is no CqvOptionValues object. The result is a
    // reference, so writing to it changes the stored options.
    static SqvFilterOptionValues& of(CqvFilterOptions& options)
    {
        return (options.*(&CqvOptionValues::values))();
    }
};

SqvFilterOptionValues& storedValues()
{
    return CqvOptionValues::of(options());
}

CqvRWSOptions& workflow()
{
    return CqvSingleton<CqvRWSOptions>::instance();
}

// Leaves the widget shown, which later checks of isVisible() depend on. A failed ASSERT ends only
// this helper; the calling test goes on.
void saveScreen(QWidget& widget, const QString& name)
{
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(widget.grab().save(QStringLiteral(QV_SCREENS_DIR "/") + name));
}

// Types a value into an edit and settles it as Return does.
void typeValue(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    // With the old text selected, the first typed key replaces it; otherwise the new digits would
    // mix with the old ones.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Runs `act` on the first modal dialog that comes up, once.
void onNextModalDialog(const std::function<void(QDialog*)>& act)
{
    // The code that opens a modal dialog does not return until the dialog closes, so the dialog
    // has to be worked from inside its own event loop. A timer started beforehand polls for it
    // every 10 ms. Call this directly before the code that opens the dialog.
    auto* timer = new QTimer;
    // `act` is captured by value, because the caller's argument may be gone when the timer fires.
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Returning without stopping the timer means that the next tick tries again.
        if (!dialog || !dialog->isVisible()) return;
        // The timer is stopped before `act` runs, so an event loop entered by `act` cannot fire it
        // a second time. It is deleted later because this code is still running inside its signal.
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start(10);
}

class AnalogGainDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mId = options().getVendorAndScannerID();
        mPosNeg = options().getPosNegMode();
        const SqvFilterOptionValues& v = storedValues();
        // Taken from the raw values and not through the getters, so the saved gains are right even
        // if the options were in negative mode on entry.
        mGains = {v.AGBrightnessAmp, v.AGRedAmp, v.AGGreenAmp, v.AGBlueAmp};
        // Positive mode makes the getters return the stored gains, which the tests compare
        // against.
        options().setPosNegMode(1);
    }
    void TearDown() override
    {
        options().setVendorAndScannerID(mId);
        options().setPosNegMode(mPosNeg);
        // Written last, so nothing the two setters above do to the gains can outlast the restore.
        storeRaw(mGains[0], mGains[1], mGains[2], mGains[3]);
    }
    // Gains as a preferences file of another scanner may have left them: no range check.
    static void storeRaw(double brightness, double red, double green, double blue)
    {
        SqvFilterOptionValues& v = storedValues();
        v.AGBrightnessAmp = brightness;
        v.AGRedAmp = red;
        v.AGGreenAmp = green;
        v.AGBlueAmp = blue;
    }
    // The vendor sits above the low 16 bits, and the low word is the same for every vendor here:
    // vendor 26 gives 0x1A0101.
    static void useVendor(int vendor) { options().setVendorAndScannerID((vendor << 16) | 0x0101); }

    int mId = 0;
    int mPosNeg = 1;
    QVector<double> mGains;
};
} // namespace

TEST_F(AnalogGainDialog, eachVendorHasItsRangeAndDefaultAndVendor45NoBrightness)
{
    // `fallback` is the value that the reset button must give every row, and `brightness` tells
    // whether the vendor shows that row.
    struct Case
    {
        int vendor;
        int minimum;
        int maximum;
        int fallback;
        bool brightness;
    };
    const Case cases[] = {{26, -50, 200, 0, true}, {45, 100, 300, 150, false}, {64, -100, 100, 0, true},
        {7, -20, 20, 0, true}};
    for (const Case& c : cases) {
        useVendor(c.vendor);
        // The default lies inside each vendor's range, so the dialog does not open on gains left
        // by the previous case.
        storeRaw(c.fallback, c.fallback, c.fallback, c.fallback);
        CqvAnalogGainDialog dialog;
        const CqvAnalogGainDialog::SqvWidgets& ui = dialog.widgets();
        EXPECT_EQ(dialog.objectName(), QStringLiteral("CqvAnalogGainDialog"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Analog Gain"));
        EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowContextHelpButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(ui.analogGain_reset_PBN->toolTip(), QStringLiteral("Reset values to default"));
        // isHidden() tells whether the widget itself was hidden. isVisible() would be false for
        // every row here, because the dialog has not been shown.
        EXPECT_EQ(ui.analogGain_brightness_LBL->isHidden(), !c.brightness) << c.vendor;
        EXPECT_EQ(ui.analogGain_brightness_slider->isHidden(), !c.brightness) << c.vendor;
        EXPECT_EQ(ui.analogGain_brightness_LED->isHidden(), !c.brightness) << c.vendor;
        // The brightness slider is included even for vendor 45: it is hidden there but still gets
        // the vendor's range.
        for (QSlider* slider : {ui.analogGain_brightness_slider, ui.analogGain_red_slider,
                 ui.analogGain_green_slider, ui.analogGain_blue_slider}) {
            EXPECT_EQ(slider->minimum(), c.minimum) << c.vendor << slider->objectName().toStdString();
            EXPECT_EQ(slider->maximum(), c.maximum) << c.vendor << slider->objectName().toStdString();
        }
        // Typing beyond the range is refused; the reset puts every row on the default.
        typeValue(ui.analogGain_red_LED, QString::number(c.maximum + 1));
        // Only the bound is checked, not which value the refused typing leaves behind. For vendor
        // 26 the typed value is 201 against a maximum of 200.
        EXPECT_LE(dialog.red(), c.maximum) << c.vendor;
        // Inside the range but off the default, such as -47 for vendor 26 or 103 for vendor 45, so
        // the reset below has something to undo.
        typeValue(ui.analogGain_green_LED, QString::number(c.minimum + 3));
        EXPECT_EQ(dialog.green(), c.minimum + 3) << c.vendor;
        ui.analogGain_reset_PBN->click();
        for (double value : {dialog.brightness(), dialog.red(), dialog.green(), dialog.blue()})
            EXPECT_EQ(value, c.fallback) << c.vendor;
        if (c.vendor == 26 || c.vendor == 45) {
            // Spreads the sliders for the picture: vendor 26 shows red -40, green 190 and blue 1.
            // A new dialog is needed because the gains were changed after the first one was built.
            storeRaw(c.fallback, c.minimum + 10, c.maximum - 10, c.fallback + 1);
            CqvAnalogGainDialog shown;
            saveScreen(shown, QStringLiteral("analog-gain-vendor-%1.png").arg(c.vendor));
        }
    }
}

TEST_F(AnalogGainDialog, storedGainsOutsideTheRangeAreResetOnlyForTheListedVendors)
{
    struct Case
    {
        const char* name;
        int vendor;
        double red, green, blue;
        bool reset;
    };
    // One gain outside the range resets all of them: for vendor 64 a red of 140, above 100, also
    // discards the valid green 5 and blue -3. The limits themselves count as inside, as blue 300
    // shows for vendor 45. Vendor 7 gets no reset, although its red of 35 is beyond 20.
    const Case cases[] = {
        {"vendor 64, red above", 64, 140, 5, -3, true},
        {"vendor 64, blue below", 64, 5, 5, -130, true},
        {"vendor 26, green above", 26, 0, 250, 0, true},
        {"vendor 45, inside", 45, 120, 200, 300, false},
        {"vendor 45, red below", 45, 90, 200, 300, true},
        {"other vendor, red beyond 20", 7, 35, 5, -3, false},
    };
    for (const Case& c : cases) {
        useVendor(c.vendor);
        // A brightness far outside plays no part in the test.
        storeRaw(c.vendor == 45 ? 150 : 1000, c.red, c.green, c.blue);
        CqvAnalogGainDialog dialog;
        // Depends on the vendor set above, so it is read anew for each case.
        const double fallback = options().getAGVendorDefault();
        if (c.reset) {
            for (double value : {dialog.brightness(), dialog.red(), dialog.green(), dialog.blue()})
                EXPECT_EQ(value, fallback) << c.name;
        } else {
            // Red is only required to differ from the default, since 35 lies beyond the slider's
            // range for vendor 7 and the shown value is left open. Green and blue are in range and
            // must come through exactly.
            EXPECT_NE(dialog.red(), fallback) << c.name;
            EXPECT_EQ(dialog.green(), c.green) << c.name;
            EXPECT_EQ(dialog.blue(), c.blue) << c.name;
        }
    }
}

TEST_F(AnalogGainDialog, okStoresOnlyChangedGainsAndSaysSoOnceCancelStoresNothing)
{
    useVendor(26);
    // The first two blocks must leave these gains alone, because the third opens its dialog on
    // them.
    storeRaw(10, 20, 30, 40);
    {
        CqvAnalogGainDialog dialog;
        QSignalSpy changed(&dialog, &CqvAnalogGainDialog::signalParamsChanged);
        dialog.widgets().buttonBox->button(QDialogButtonBox::Ok)->click();
        // OK without an edit must stay silent, so listeners are not told of a change that did not
        // happen.
        EXPECT_EQ(changed.count(), 0);
    }
    {
        CqvAnalogGainDialog dialog;
        QSignalSpy changed(&dialog, &CqvAnalogGainDialog::signalParamsChanged);
        typeValue(dialog.widgets().analogGain_blue_LED, QStringLiteral("-45"));
        typeValue(dialog.widgets().analogGain_red_LED, QStringLiteral("150"));
        dialog.widgets().buttonBox->button(QDialogButtonBox::Cancel)->click();
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(options().getAGBlueAmp(), 40);
        EXPECT_EQ(options().getAGRedAmp(), 20);
    }
    {
        CqvAnalogGainDialog dialog;
        QSignalSpy changed(&dialog, &CqvAnalogGainDialog::signalParamsChanged);
        typeValue(dialog.widgets().analogGain_blue_LED, QStringLiteral("-45"));
        typeValue(dialog.widgets().analogGain_red_LED, QStringLiteral("150"));
        // Stored values of other rows are written by nobody: put them out of the dialog's way.
        storeRaw(11, 20, 31, 40);
        dialog.widgets().buttonBox->button(QDialogButtonBox::Ok)->click();
        // Two gains were changed, yet the signal comes once for the whole dialog.
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(options().getAGBlueAmp(), -45);
        EXPECT_EQ(options().getAGRedAmp(), 150);
        // The dialog opened with brightness 10 and green 30. Had OK written every row, those would
        // have replaced the 11 and 31 stored meanwhile.
        EXPECT_EQ(options().getAGBrightnessAmp(), 11);
        EXPECT_EQ(options().getAGGreenAmp(), 31);
    }
}

TEST_F(AnalogGainDialog, inNegativeModeTheDialogShowsTheDefaultsAndOkStoresOnlyWhatWasChanged)
{
    useVendor(45);
    storeRaw(150, 120, 200, 250);
    // Mode 3 is a negative mode, in which the getters hide the stored gains. The dialog therefore
    // opens on vendor 45's default of 150 instead of 120, 200 and 250.
    options().setPosNegMode(3);
    CqvAnalogGainDialog dialog;
    for (double value : {dialog.red(), dialog.green(), dialog.blue()}) EXPECT_EQ(value, 150);
    typeValue(dialog.widgets().analogGain_green_LED, QStringLiteral("180"));
    dialog.widgets().buttonBox->button(QDialogButtonBox::Ok)->click();
    // Read from the raw values, as the getters would still hide them. Red 120 and blue 250 survive
    // although the dialog showed 150 for both: a row counts as changed against what the dialog
    // showed, not against what is stored.
    const SqvFilterOptionValues& v = storedValues();
    EXPECT_EQ(v.AGGreenAmp, 180);
    EXPECT_EQ(v.AGRedAmp, 120);
    EXPECT_EQ(v.AGBlueAmp, 250);
}

TEST(DialogSelectDestMode, offersTheBuiltInTasksModesAndKeepsTheValueWithoutASelection)
{
    const CqvRWSOptions& w = workflow();
    // The built-in tasks take rows 0 to 5. Tasks added by the user may follow, so the count can be
    // larger while the dialog still offers six.
    ASSERT_GE(w.getTaskCount(), 6);
    const int wanted = w.getTaskEntry(3).mode;
    // The dialog gets a pointer to this variable: its value picks the row selected at the start,
    // and OK writes the choice back to it.
    int mode = wanted;
    {
        CqvDialogSelectDestMode dialog(&mode);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Destination Mode"));
        QListWidget* list = dialog.listWidget();
        ASSERT_EQ(list->count(), 6);
        for (int row = 0; row < 6; ++row) {
            EXPECT_EQ(list->item(row)->text(), w.getTaskEntry(row).name);
            EXPECT_EQ(list->item(row)->data(Qt::UserRole).toInt(), w.getTaskEntry(row).mode);
        }
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->selectedItems().first()->data(Qt::UserRole).toInt(), wanted);
        EXPECT_TRUE(dialog.findChild<QLabel*>()->text() == QStringLiteral("Select the destination mode for the current task:"));
        saveScreen(dialog, QStringLiteral("select-destination-mode.png"));

        // OK is accepted with nothing selected, and the variable then keeps its value.
        list->clearSelection();
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(mode, wanted);
    }
    {
        // No row carries this value, so the dialog must open without a selection.
        mode = -7;
        CqvDialogSelectDestMode dialog(&mode);
        EXPECT_TRUE(dialog.listWidget()->selectedItems().isEmpty());
        const QRect row = dialog.listWidget()->visualItemRect(dialog.listWidget()->item(5));
        dialog.show();
        // visualItemRect is in viewport coordinates, so the click must go to the viewport and not
        // to the list widget.
        QTest::mouseClick(dialog.listWidget()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(mode, w.getTaskEntry(5).mode);
    }
    {
        mode = wanted;
        CqvDialogSelectDestMode dialog(&mode);
        // Makes a real change first, so that Cancel has something to discard.
        dialog.listWidget()->item(0)->setSelected(true);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        EXPECT_EQ(mode, wanted);
    }
}

TEST(DialogSelectColorModes, showsTheTasksModesAndCannotBeAcceptedWithoutOne)
{
    // Each row carries its number plus one as the mode, so 2 and 6 preselect row 1, "RGB 48", and
    // row 5, "Gray 16".
    std::vector<int> modes {2, 6};
    CqvDialogSelectColorModes dialog(&modes);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Color Modes"));
    QListWidget* list = dialog.listWidget();
    const QStringList texts {"RGB 24", "RGB 48", "RGB 48 RIR", "RGB 64 Quorra", "Gray 8", "Gray 16", "Gray 16 RIR",
        "Gray 32 Quorra", "BW 1"};
    ASSERT_EQ(list->count(), texts.size());
    for (int row = 0; row < list->count(); ++row) {
        EXPECT_EQ(list->item(row)->text(), texts.at(row));
        EXPECT_EQ(list->item(row)->data(Qt::UserRole).toInt(), row + 1);
        EXPECT_EQ(list->item(row)->isSelected(), row == 1 || row == 5) << row;
    }
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    saveScreen(dialog, QStringLiteral("select-color-modes.png"));

    list->clearSelection();
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    // Even a programmatic accept of the button box keeps the dialog open.
    emit dialog.findChild<QDialogButtonBox*>()->accepted();
    // This works because saveScreen has shown the dialog; on one never shown the check would fail
    // whatever the button box did.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(modes, (std::vector<int> {2, 6}));

    list->item(8)->setSelected(true);
    list->item(0)->setSelected(true);
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The modes come back in the order of selection, not of the rows: row 8 was selected first and
    // gives 9, then row 0 gives 1.
    EXPECT_EQ(modes, (std::vector<int> {9, 1}));

    // A task with no mode at all opens with OK off.
    std::vector<int> none;
    CqvDialogSelectColorModes empty(&none);
    EXPECT_FALSE(empty.okButton()->isEnabled());
}

TEST(ScannerOptionDialogs, theOptionsDialogOpensTheChoosersForTheCurrentTask)
{
    CqvRWSOptions& w = workflow();
    // The workflow options are shared by the whole process, so the current task is put back at the
    // end.
    const int savedTask = w.getDestWorkflowIndex();
    CqvFilterInterfaceOptions controller;
    {
        // A built-in task keeps its destination mode: the user is told so.
        ASSERT_TRUE(w.setDestWorkflowIndex(2));
        // Must exist before the slot is called, because the message box holds up the call until it
        // is closed.
        CqvMessageBoxCloser closer;
        controller.slotSelectDestinationMode();
        EXPECT_EQ(closer.texts, QStringList {QStringLiteral("Destination mode for built-in tasks cannot be changed.")});
    }
    // Starts with the mode of task 1, so that the later choice of row 4 is a change.
    const SqvRWSTask own {QStringLiteral("Chooser test task"), w.getTaskEntry(1).mode};
    w.addTask(own, false);
    const int index = w.indexOfTask(own);
    // An index below 6 would be a built-in task, whose destination mode the slot refuses to
    // change.
    ASSERT_GE(index, 6);
    ASSERT_TRUE(w.setDestWorkflowIndex(index));

    onNextModalDialog([](QDialog* dialog) {
        auto* list = dialog->findChild<QListWidget*>();
        list->clearSelection();
        list->item(4)->setSelected(true);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    controller.slotSelectDestinationMode();
    // Read back from the list, because `own` still holds the former mode. The colour mode lookup
    // and the removal below need the task as it is stored now.
    const SqvRWSTask changed = w.getTaskEntry(index);
    EXPECT_EQ(changed.mode, w.getTaskEntry(4).mode);

    onNextModalDialog([](QDialog* dialog) {
        auto* list = dialog->findChild<QListWidget*>();
        list->clearSelection();
        list->item(2)->setSelected(true);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    controller.slotSelectColorModes();
    // Row 2 was selected, and its mode is the row number plus one.
    EXPECT_EQ(w.getColorModes(changed), QVector<int> {3});

    // The saved index is set after the removal, so that taking out the current task cannot alter
    // the restored choice.
    w.removeTask(changed);
    w.setDestWorkflowIndex(savedTask);
}
