// The IT8 calibration dialog: status texts, controls per state, closing and its picture.
#include "Calibration/qvIT8Dialog.h"

#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

// GoogleTest finds PrintTo through the namespace of the argument's type. The macros put it beside
// QString even when Qt is built inside a namespace of its own.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {
// Sets the target type for one scope. The tests declare it before the dialog, so the type is in
// place while the dialog is built and is reset only after the dialog is gone.
struct TargetType
{
    explicit TargetType(int type) { CqvFilterOptions::instance().setIT8CalibrationMode(type); }
    ~TargetType() { CqvFilterOptions::instance().setIT8CalibrationMode(0); }
};

// The dialog in manual mode, its setup announcement done, with its controls.
struct Dialog
{
    Dialog() : dialog(false, false, false, "QV_R (ACME X_1).icc")
    {
        // Delivers the queued announcement from the setup now. Left in the queue, it could arrive
        // during a test and overwrite the state shown there.
        QCoreApplication::processEvents();
        // The controls are found by object name, and a name that does not exist gives null. The
        // first test asserts all four.
        status = dialog.findChild<QLabel*>("statusLabel");
        autoBox = dialog.findChild<QCheckBox*>("autoIT8CheckBox");
        start = dialog.findChild<QToolButton*>("startButton");
        stop = dialog.findChild<QToolButton*>("stopButton");
    }
    void show(bool autoFlag, int state)
    {
        // The slot is called by its name, so the name and the argument types must match its
        // declaration. Dialog and caller share a thread, so it has run when invokeMethod returns
        // and the label can be checked at once.
        QMetaObject::invokeMethod(&dialog, "slotShowStatus", Q_ARG(bool, autoFlag), Q_ARG(int, state));
    }
    void pageReady(int page) { QMetaObject::invokeMethod(&dialog, "slotSetPageReady", Q_ARG(int, page)); }
    void barCode(const QString& code) { QMetaObject::invokeMethod(&dialog, "slotSetBarCode", Q_ARG(QString, code)); }
    CqvIT8AutoMgr& manager() { return *dialog.getIT8AutoMgr(); }

    CqvIT8Dialog dialog;
    QLabel* status = nullptr;
    QCheckBox* autoBox = nullptr;
    QToolButton* start = nullptr;
    QToolButton* stop = nullptr;
};

const char kAdjust[] = "Please adjust the scan frame as shown.\nAfterwards, click the \"Start\" button.";
// Begins with the separator because it is appended directly to an error text. Without an error it
// stands alone, separator included.
const char kRetry[] = " -- Click on button 'Start' for a retry.";
} // namespace

TEST(IT8Dialog, statusTextsByState)
{
    TargetType type(1);
    Dialog d;
    ASSERT_TRUE(d.status && d.autoBox && d.start && d.stop);
    // This is the text after setup, before any state has been shown by the test.
    EXPECT_EQ(d.status->text(), QString("Please click the \"Start\" button."));
    const struct
    {
        int state;
        const char* text;
    } cases[] = {{0, "Please click the \"Start\" button."}, {1, "Prescan ..."}, {2, "Find IT8 Chart ..."}, {3, "Zoom ..."},
        {6, "Find IT8 Orientation ..."}, {7, "Reading Bar Code ..."}, {8, "Searching reference file  ..."},
        {9, "Measurement ..."}, {10, "Please replace current calibration target page with slide 1 or 2 or 3 and click the \"Start\" button."},
        {11, "Create ICC Profile ..."}, {14, "Succeeded"}};
    // Each state is followed by the three that must leave the text alone, so a text they wrongly
    // set or cleared would show up against every row.
    for (const auto& c : cases) {
        d.show(false, c.state);
        EXPECT_EQ(d.status->text(), QString(c.text)) << c.state;
        // 5, 12 and 13 keep the text.
        for (int keeps : {5, 12, 13}) {
            d.show(false, keeps);
            EXPECT_EQ(d.status->text(), QString(c.text)) << c.state << " then " << keeps;
        }
    }
    d.barCode("R21108213");
    // The bar code has to be set before the state is shown, because the text is put together at
    // that moment. In the table above no code was known, hence the two spaces in its text.
    d.show(true, 8);
    EXPECT_EQ(d.status->text(), QString("Searching reference file R21108213 ..."));

    // The missing slides; pages outside 0..2 change nothing.
    const struct
    {
        int page;
        const char* list;
    } pages[] = {{3, "1 or 2 or 3"}, {-1, "1 or 2 or 3"}, {0, "2 or 3"}, {2, "2"}, {1, ""}};
    // The ready pages add up from row to row, so the order of the rows matters. Pages count from 0
    // and slides from 1: page 0 removes slide 1, page 2 removes slide 3, and page 1 then empties
    // the list.
    for (const auto& p : pages) {
        d.pageReady(p.page);
        d.show(true, 10);
        EXPECT_EQ(d.status->text(),
            QString("Please replace current calibration target page with slide %1 and click the \"Start\" button.").arg(p.list))
            << p.page;
    }
}

TEST(IT8Dialog, errorStatesShowTheErrorAndTheFrameHint)
{
    TargetType type(1);
    Dialog d;
    // No error yet: no "!\n"; with the auto flag the text starts with " -- ".
    d.show(false, 15);
    EXPECT_EQ(d.status->text(), QString(kAdjust));
    d.show(true, 15);
    EXPECT_EQ(d.status->text(), QString(kRetry));

    // Gives the manager an error text, which the remaining checks of this test all rely on.
    d.manager().stopCalibration();
    ASSERT_EQ(d.manager().getErrorText(), QString("Cancelled by User"));
    // State 4 in auto mode: the first announcement, then the second one with the flag false.
    d.show(true, 4);
    EXPECT_EQ(d.status->text(), QString("Cancelled by User") + kRetry);
    // The start button waits for the second announcement. The first one, with the auto flag, shows
    // the retry hint but leaves the button disabled.
    EXPECT_FALSE(d.start->isEnabled());
    d.show(false, 4);
    EXPECT_EQ(d.status->text(), QString("Cancelled by User!\n") + kAdjust);
    EXPECT_TRUE(d.start->isEnabled());
    // Found target in auto mode: no hint.
    d.manager().setAutoMode(true, false);
    d.show(false, 15);
    // The error and its line end remain, and the request to adjust the frame is dropped.
    EXPECT_EQ(d.status->text(), QString("Cancelled by User!\n"));
}

TEST(IT8Dialog, controlsByStateAndType)
{
    // One announcement and the expected enabled state of the check box, the start button and the
    // stop button.
    struct Row
    {
        bool autoFlag;
        int state;
        bool box, start, stop;
    };
    // The auto flag matters in states 4, 5 and 14: in state 4 with the flag set, stop is enabled
    // instead of start. In states 0, 10 and 15 it makes no difference.
    const Row rows[] = {{false, 0, true, true, false}, {false, 1, false, false, true}, {false, 4, true, true, false},
        {false, 9, false, false, true}, {false, 10, true, true, false}, {false, 14, false, false, false},
        {false, 15, true, true, false}, {true, 0, true, true, false}, {true, 4, true, false, true},
        {true, 5, false, false, true}, {true, 10, true, true, false}, {true, 14, false, false, true},
        {true, 15, true, true, false}};
    for (int type : {1, 3}) {
        TargetType t(type);
        Dialog d;
        for (const Row& r : rows) {
            // One dialog goes through all rows, so each announcement must set the controls in
            // full. Anything carried over from the row before would fail here.
            d.show(r.autoFlag, r.state);
            // The 3-slide target's check box is always off.
            EXPECT_EQ(d.autoBox->isEnabled(), r.box && type != 3) << type << " " << r.autoFlag << " " << r.state;
            EXPECT_EQ(d.start->isEnabled(), r.start) << r.autoFlag << " " << r.state;
            EXPECT_EQ(d.stop->isEnabled(), r.stop) << r.autoFlag << " " << r.state;
        }
        if (type == 3) {
            d.show(false, 3);
            // The same state reads "Zoom ..." for type 1; only the target with several slides
            // names the first one.
            EXPECT_EQ(d.status->text(), QString("Zoom first slide ..."));
        }
    }
}

TEST(IT8Dialog, closingFollowsTheSequence)
{
    TargetType type(1);
    Dialog d;
    EXPECT_EQ(d.dialog.windowTitle(), QString("IT8 Calibration"));
    EXPECT_TRUE(d.dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(d.dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    // Counts the finished signal over the whole test, so the numbers below add up: 1 after the
    // automatic success, 2 after the abort.
    QSignalSpy finished(&d.dialog, &CqvIT8Dialog::signalCalibrationFinished);
    // Auto success closes the calibration; a manual success does not.
    d.show(false, 14);
    EXPECT_EQ(finished.count(), 0);
    d.show(true, 14);
    EXPECT_EQ(finished.count(), 1);

    // State 14 disables the start button, and a click on a disabled button does nothing. Going
    // back to state 0 enables it again.
    d.show(false, 0);
    d.dialog.show();
    // Start: the overview prescan runs (nobody answers it here), so the window stays.
    QTest::mouseClick(d.start, Qt::LeftButton);
    EXPECT_EQ(d.manager().getState(), 1);
    EXPECT_TRUE(d.stop->isEnabled());
    // close() returns false when the dialog refuses the close event, as it must while a run is
    // active.
    EXPECT_FALSE(d.dialog.close());
    EXPECT_TRUE(d.dialog.isVisible());
    EXPECT_EQ(finished.count(), 1);
    // A wrong target closes it once the run has ended.
    d.manager().stopCalibration();
    // Plays the part of the scanner and reports the prescan as completed. The stopped run then
    // reaches state 15, after which the window may close.
    QMetaObject::invokeMethod(&d.manager(), "slotPrescanCompleted");
    EXPECT_EQ(d.manager().getState(), 15);
    // The signal is raised by hand here. The dialog must answer it by closing and by sending its
    // finished signal once more.
    emit d.manager().signalAbortCalibration();
    EXPECT_FALSE(d.dialog.isVisible());
    EXPECT_EQ(finished.count(), 2);
}

TEST(IT8Dialog, theCheckBoxSwitchesAutoModeAndStarts)
{
    TargetType type(1);
    Dialog d;
    d.dialog.show();
    EXPECT_FALSE(d.autoBox->isChecked());
    QTest::mouseClick(d.autoBox, Qt::LeftButton);
    // The click does two things at once: it switches the manager to auto mode and starts the run,
    // which is why the state is already 1.
    EXPECT_TRUE(d.manager().isAutoMode());
    EXPECT_EQ(d.manager().getState(), 1);
    // The sequence's queued echo keeps the box checked and changes nothing.
    QCoreApplication::processEvents();
    // Were the echo taken for another click, the box would flip back or a second run would begin.
    EXPECT_TRUE(d.autoBox->isChecked());
    EXPECT_EQ(d.manager().getState(), 1);
}

TEST(IT8Dialog, picturesByTargetTypeAndTheStateEightRender)
{
    // Types 0 and 1 share a picture. Type 3 changes to another one when the flag is true.
    EXPECT_EQ(CqvIT8Dialog::pictureResource(1, false), ":/QV8_items/ControlParts/it8_calibration_image_4K.png");
    EXPECT_EQ(CqvIT8Dialog::pictureResource(0, true), ":/QV8_items/ControlParts/it8_calibration_image_4K.png");
    EXPECT_EQ(CqvIT8Dialog::pictureResource(2, true), ":/QV8_items/ControlParts/it8_advancedSingle_image.png");
    EXPECT_EQ(CqvIT8Dialog::pictureResource(3, false), ":/QV8_items/ControlParts/it8_advancedMulti_image.png");
    EXPECT_EQ(CqvIT8Dialog::pictureResource(3, true), ":/QV8_items/ControlParts/adv_it8_calibration_01.png");
    for (int type : {1, 2, 3})
        for (bool notFound : {false, true})
            EXPECT_FALSE(QPixmap(CqvIT8Dialog::pictureResource(type, notFound)).isNull()) << type;
    EXPECT_FALSE(QIcon(":/QV8_items/Buttons/JobManagerStop.svg").pixmap(32, 32).isNull());

    TargetType type(1);
    Dialog d;
    const QLabel* picture = d.dialog.findChild<QLabel*>("imageLabel");
    ASSERT_TRUE(picture);
    // Asks for the pixmap by value, which selects that overload instead of the older one returning
    // a pointer.
    const QPixmap shown = picture->pixmap(Qt::ReturnByValue);
    ASSERT_FALSE(shown.isNull());
    // The pixmap is measured in device pixels. Dividing by the ratio makes the check independent
    // of the screen: at a ratio of 2, 486 by 372 is still 243 by 186.
    EXPECT_EQ(shown.size() / shown.devicePixelRatio(), QSize(243, 186));
    d.barCode("R21108213");
    d.show(true, 8);
    EXPECT_EQ(d.status->text(), QString("Searching reference file R21108213 ..."));
    EXPECT_FALSE(d.start->isEnabled());
    EXPECT_TRUE(d.stop->isEnabled());
    d.dialog.show();
    // Runs the event loop briefly so that the window's pending show and layout events are handled
    // before the picture is taken.
    QTest::qWait(20);
    const QString dir = QCoreApplication::applicationDirPath() + "/../screens";
    // Saving does not create folders, so the target folder must exist first.
    QDir().mkpath(dir);
    EXPECT_TRUE(d.dialog.grab().save(dir + "/calibration_dialog_state8.png"));
}
