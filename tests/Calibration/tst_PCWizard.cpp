// The printer profiling wizard and its four pages: the colour-management check before a scan,
// the setup texts in the options, the target area on large paper, the scan and process pages'
// states, the button layouts and sizes, closing, Finish's question and the pages' pictures.
#include "Calibration/qvPCWizard.h"

#include "Base/qvSingleton.h"
#include "Calibration/qvPC0Setup.h"
#include "Calibration/qvPC1Print.h"
#include "Calibration/qvPC2Scan.h"
#include "Calibration/qvPC3Process.h"
#include "Calibration/qvICCProfileEditorWizard.h"
#include "Calibration/qvPCAutoMgr.h"
#include "Calibration/qvReferenceFilePC.h"
#include "Colour/qvEngineList.h"
#include "Options/qvFilterOptions.h"
#include "Widgets/qvDetailProgressBar.h"
#include "Widgets/qvMovieButton.h"

#include "qvCalibrationTestData.h"
#include "qvPrintedTarget.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPageSize>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>
#include <memory>

using NqvCalibrationTestData::CqvDialogAnswers;

namespace {
// One object for the whole program: a setting changed by one test is still there in the next.
// Tests that spoil the colour management therefore put it right again or rely on the fixture,
// which does so first.
CqvFilterOptions& options()
{
    return CqvFilterOptions::instance();
}

// Creates the folder for the page pictures beside the program's own directory on demand, so saving
// does not depend on an earlier step.
QString screensDir()
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    QDir().mkpath(dir);
    return QDir(dir).absolutePath();
}

QString standardProfilePath(const char* key)
{
    return CqvSingleton<CqvEngineList>::instance().getStandardProfile(key).getFilePath();
}

// An sRGB profile described as the standard input profile for reflective originals.
QString writeStandardInputProfile(const QTemporaryDir& dir)
{
    // The description gets the standard profile's file name without its extension, while the file
    // itself is called standard-input.icc. The report can thus recognise it only by the
    // description and not by the path.
    QString name = QFileInfo(options().getStandardInputProfileName(false, false)).fileName();
    name.remove(QStringLiteral(".icc"));
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    // Set before the tag is written, because Little CMS chooses the form of the description tag by
    // the profile version.
    cmsSetProfileVersion(profile, 2.1);
    cmsMLU* description = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(description, "en", "US", name.toUtf8().constData());
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, description);
    // Little CMS keeps its own copy of a written tag, so the text can be freed before the profile
    // is saved.
    cmsMLUfree(description);
    const QString path = dir.filePath(QStringLiteral("standard-input.icc"));
    cmsSaveProfileToFile(profile, path.toUtf8().constData());
    cmsCloseProfile(profile);
    return path;
}

// Settings that suit a printer calibration: matching on, Adobe RGB in and inside.
void setGoodColourManagement()
{
    // With these three values the report is empty and a scan starts without a question. Changing
    // one of them brings back the line that belongs to it.
    options().setCMSInputMatch(EqvCMSInputMatch_matched);
    options().setCMSInputProfile(standardProfilePath("Adobe1998"));
    options().setCMSInternalProfile(standardProfilePath("Adobe1998"));
}

// Accepts null, so a wizard without a given button counts as not showing it.
bool isShown(QAbstractButton* button)
{
    return button && button->isVisible();
}

// Several passes, since handling one event may post the next, as queued signals and layout changes
// do. Deferred deletions are not covered when no event loop runs; a test that needs them sends
// them explicitly.
void drain()
{
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

// A wizard shown without a preview manager, the colour management good.
class PCWizardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Before the wizard exists, so a scan started in a test does not stop at the
        // colour-management question that would block it.
        setGoodColourManagement();
        wizard.reset(new CqvPCWizard(nullptr, nullptr, nullptr));
        wizard->show();
        drain();
    }
    void TearDown() override
    {
        // Let a run that a test started end so that the wizard may go.
        wizard->manager()->setState(14);
        wizard.reset();
        drain();
    }
    // From the scan page to the process page as a finished measurement does.
    void measurementDone()
    {
        // Emits the manager's signal by its name. The wizard reacts as to a real measurement,
        // although no scanner is there.
        QMetaObject::invokeMethod(wizard->manager(), "signalAfterMeasureReached", Qt::DirectConnection);
        drain();
    }

    // Step 4 as after a measurement that the scan page took as done.
    void toProcessPage()
    {
        // Must come before the steps: Next on the scan page starts a scan instead of moving on
        // while none is done. Three steps then lead from page 0 to page 3.
        wizard->scanPage()->slotScanTargetFinished();
        for (int i = 0; i < 3; ++i) wizard->next();
        drain();
    }

    std::unique_ptr<CqvPCWizard> wizard;
};
} // namespace

// The report is built from the options alone, so each row sets all three options and compares the
// complete text, including the order matching, input, internal.
TEST(PCScanPage, ColourManagementReportListsItsFindingsInOrder)
{
    QTemporaryDir dir;
    const QString standardInput = writeStandardInputProfile(dir);
    const QString matchingOff = QStringLiteral("* ColorManagement for \"Input -> Internal\" is disabled!\n");
    const QString standardUsed = QStringLiteral(
        "* You are using the standard input profile. Optimize the result with an individual IT8 scanner "
        "calibration.\n");
    const QString notAdobe = QStringLiteral("* Internal profile should be set to AdobeRGB (1998).\n");
    struct Case
    {
        int match;
        QString input;
        QString internal;
        QString report;
    };
    // Only the value 1 counts as matched: 0 and 2 both give the first line. Adobe RGB as input
    // gives no line, and the last row shows that suitable settings give an empty text, which is
    // what lets a scan start.
    const Case cases[] = {
        {0, standardInput, standardProfilePath("sRGB"), matchingOff + standardUsed + notAdobe},
        {1, standardInput, standardProfilePath("Adobe1998"), standardUsed},
        {1, standardProfilePath("Adobe1998"), standardProfilePath("sRGB"), notAdobe},
        {2, standardProfilePath("Adobe1998"), standardProfilePath("Adobe1998"), matchingOff},
        {1, standardProfilePath("Adobe1998"), standardProfilePath("Adobe1998"), QString()},
    };
    for (const Case& c : cases) {
        options().setCMSInputMatch(c.match);
        options().setCMSInputProfile(c.input);
        options().setCMSInternalProfile(c.internal);
        EXPECT_EQ(CqvPC2Scan::colorManagementReport().toStdString(), c.report.toStdString())
            << c.match << " " << c.input.toStdString();
    }
    // The last row is already good, but the restore keeps later tests right when rows are added or
    // reordered.
    setGoodColourManagement();
}

// The check is a loop: question, preferences, and the question again as long as the report is not
// empty. The first visit to the preferences changes nothing and the second repairs the settings,
// so two questions and two visits are expected.
TEST(PCScanPage, CheckOpensThePreferencesOnTheLastPageAndAsksAgainUntilTheSettingsSuit)
{
    options().setCMSInputMatch(0);
    // Remembered as the last page of the preferences; both visits must open on index 2 again.
    options().slotSetLastSelectedLevel(2);
    CqvPC2Scan page;
    QSignalSpy initiate(&page, &CqvPC2Scan::signalInitiatePC);
    QSignalSpy runIT8(&page, &CqvPC2Scan::signalRunIT8);
    // Each close of the preferences is told, as any colour-management check that opens them does.
    QSignalSpy closed(&options(), &CqvFilterOptions::signalPrefsOnSoftProofToggleClosed);
    QList<int> preferencePages;
    // Makes the answer for one visit. The flag is captured by value because it belongs to the call
    // that makes the answer, while the answer runs later, when the dialog is open.
    auto preferences = [&](bool fix) {
        return [&, fix](QWidget* dialog) {
            if (auto* stack = dialog->findChild<QStackedWidget*>()) preferencePages << stack->currentIndex();
            // Writes straight into the options, so rejecting the dialog on the next line does not
            // take the settings back.
            if (fix) setGoodColourManagement();
            if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
        };
    };
    // Four dialogs in the order in which they open. Too few answers would leave a dialog without a
    // reply; too many would show in remaining().
    CqvDialogAnswers answers({CqvDialogAnswers::clickButton(QStringLiteral("Check")), preferences(false),
        CqvDialogAnswers::clickButton(QStringLiteral("Check")), preferences(true)});
    // The dialogs run inside this click, so all four have been answered when it returns.
    QTest::mouseClick(page.scanButton(), Qt::LeftButton);
    EXPECT_EQ(answers.remaining(), 0);
    ASSERT_EQ(answers.seen.size(), 4);
    EXPECT_TRUE(answers.seen[0].contains(QStringLiteral("* ColorManagement for \"Input -> Internal\" is disabled!")));
    // Entries 0 and 2 are the questions, 1 and 3 the preferences. The same text twice shows that
    // the report was made anew and the settings were still wrong.
    EXPECT_EQ(answers.seen[2], answers.seen[0]);
    EXPECT_EQ(preferencePages, QList<int>({2, 2}));
    EXPECT_EQ(closed.count(), 2);
    // Fixed in the preferences: no third question, the scan starts.
    EXPECT_EQ(initiate.count(), 1);
    EXPECT_EQ(runIT8.count(), 0);
    // A disabled button is the sign of a started scan and prevents a second start.
    EXPECT_FALSE(page.scanButton()->isEnabled());
}

TEST(PCScanPage, IgnoreScansAnywayAndCalibrateScannerHandsOver)
{
    // Set once for both rows, because neither answer changes the settings: "Ignore" scans in spite
    // of them and "Calibrate scanner" leaves them as they are.
    options().setCMSInputMatch(0);
    struct Case
    {
        const char* button;
        int scans;
        int handOvers;
    };
    for (const Case& c : {Case {"Ignore", 1, 0}, Case {"Calibrate scanner", 0, 1}}) {
        // A new page for each row; a page that has started a scan has its button disabled and
        // would not be a fair start for the next row.
        CqvPC2Scan page;
        QSignalSpy initiate(&page, &CqvPC2Scan::signalInitiatePC);
        QSignalSpy runIT8(&page, &CqvPC2Scan::signalRunIT8);
        CqvDialogAnswers answers({CqvDialogAnswers::clickButton(QString::fromLatin1(c.button))});
        // The slot is called directly. It makes the same check as a click on the button.
        page.slotScanTargetStart();
        EXPECT_EQ(answers.remaining(), 0) << c.button;
        EXPECT_EQ(initiate.count(), c.scans) << c.button;
        EXPECT_EQ(runIT8.count(), c.handOvers) << c.button;
    }
    setGoodColourManagement();
}

TEST(PCScanPage, StatusLineFollowsTheManagersStates)
{
    CqvPC2Scan page;
    struct Case
    {
        bool autoFlag;
        int state;
        const char* text;
    };
    // The order of the rows matters. The rows 11, 12 and 99 expect the text of state 7, so they
    // hold only while the row for 7 stands directly before them. State 0 is tested with both flags
    // because its text depends on the flag: only the manual way asks for the scan frame.
    const Case cases[] = {
        {true, 0, "Please click the \"Start\" button."},
        {false, 0, "Please adjust the scan frame as shown.\nAfterwards, click the \"Start\" button."},
        {true, 1, "Prescan ..."},
        {true, 6, "Searching reference file"},
        {true, 7, "Measuring the patches ..."},
        // 11, 12 and unknown states keep the line
        {true, 11, "Measuring the patches ..."},
        {true, 12, "Measuring the patches ..."},
        {true, 99, "Measuring the patches ..."},
        {false, 13, "Succeeded"},
        {false, 14, "Profiling target not found! Please place a valid Profiling Target on the flatbed!"},
    };
    for (const Case& c : cases) {
        page.slotShowStatus(c.autoFlag, c.state);
        EXPECT_EQ(page.statusLabel()->text(), QString::fromUtf8(c.text)) << c.state;
    }
    // The manager's own text replaces the state's.
    emit page.signalShowStatus(QStringLiteral("Error during prescan."));
    EXPECT_EQ(page.statusLabel()->text(), QStringLiteral("Error during prescan."));
}

TEST(PCSetupPage, TypedTextsAreInTheOptionsAtOnceAndComeBackInANewPage)
{
    // Emptied first, since typing adds to the text that the page loads from the options; "Inkjet
    // 9" would otherwise follow an older name.
    options().slotSetPrinterCalibration_Printer(QString());
    options().slotSetPrinterCalibration_Settings(QStringLiteral("kept"));
    {
        CqvPC0Setup page;
        EXPECT_EQ(page.settingsEdit()->text(), QStringLiteral("kept"));
        // Real key events are needed here. They count as editing, while setText() further down
        // does not, and only editing is stored.
        QTest::keyClicks(page.printerEdit(), QStringLiteral("Inkjet 9"));
        EXPECT_EQ(QString(options().getPrinterCalibration_Printer()), QStringLiteral("Inkjet 9"));
        QTest::keyClicks(page.paperEdit(), QStringLiteral("Baryta"));
        QTest::keyClicks(page.inksEdit(), QStringLiteral("Pigment"));
        EXPECT_EQ(QString(options().getPrinterCalibration_Paper()), QStringLiteral("Baryta"));
        EXPECT_EQ(QString(options().getPrinterCalibration_Ink()), QStringLiteral("Pigment"));
        // Text set by the program is no typing: it is not stored.
        page.settingsEdit()->setText(QStringLiteral("not typed"));
        // Still the value from before the page was opened, although the field shows another text.
        EXPECT_EQ(QString(options().getPrinterCalibration_Settings()), QStringLiteral("kept"));
    }
    // The first page is gone by now, so these texts can only come from the options.
    CqvPC0Setup again;
    EXPECT_EQ(again.printerEdit()->text(), QStringLiteral("Inkjet 9"));
    EXPECT_EQ(again.paperEdit()->text(), QStringLiteral("Baryta"));
}

TEST(PCPrintPage, TheGridAndTheAreaOnLargePaper)
{
    CqvPC1Print page;
    // 1008 patches in 27 columns fill 37 rows with 999 patches and leave 9, so the rows are
    // rounded up to 38.
    EXPECT_EQ(page.patchCount(), 1008);
    EXPECT_EQ(page.patchColumns(), 27);
    EXPECT_EQ(page.patchRows(), 38);
    // A count that fills its last row: 8 patches in 2 columns, 4 rows.
    page.setPatchData(new float[24](), 8);
    EXPECT_EQ(page.patchColumns(), 2);
    EXPECT_EQ(page.patchRows(), 4);
    // No data must give an empty grid. A row count worked out from zero columns without a special
    // case would divide by zero.
    page.setPatchData(nullptr, 0);
    EXPECT_EQ(page.patchColumns(), 0);
    EXPECT_EQ(page.patchRows(), 0);

    // Placed away from the origin, so a result that loses the page's offset is noticed. The sides
    // are in the proportion of A4.
    const QRect pageRect(12, 20, 1000, 1414);
    struct Case
    {
        const char* paper;
        int widthMM;
        int heightMM;
        QSize size;
    };
    // The area keeps the printed size near A4 when the paper is larger. For A2 the factors are 210
    // / 420 and 297 / 594, both 0.5, so 1000 x 1414 becomes 500 x 707. One side larger is not
    // enough: at 240 x 297 the height leaves no room, and the full page is used.
    const Case cases[] = {
        {"A4", 210, 297, QSize(1000, 1414)},
        // larger in one direction only: kept
        {"A4 landscape", 297, 210, QSize(1000, 1414)},
        {"A4 wider", 240, 297, QSize(1000, 1414)},
        // larger in both: the larger factor, 210 / 297 = 297 / 420 ≈ 0.707
        {"A3", 297, 420, QSize(707, 1000)},
        {"A2", 420, 594, QSize(500, 707)},
    };
    for (const Case& c : cases) {
        const QRect area = CqvPC1Print::targetArea(pageRect, c.widthMM, c.heightMM);
        EXPECT_EQ(area.topLeft(), pageRect.topLeft()) << c.paper;
        EXPECT_EQ(area.size(), c.size) << c.paper;
    }
}

TEST_F(PCWizardTest, ButtonLayoutsSizesAndNeverACancelButton)
{
    struct Case
    {
        int id;
        bool editorAndMovie;
        bool back;
        bool next;
        bool finish;
        int extraHeight;
    };
    // The rows follow the order of the pages, because the loop walks the same wizard forward by
    // one page per row. The last page offers no way back: Finish is its only standard button.
    const Case cases[] = {
        {0, true, false, true, false, 130},
        {1, false, true, true, false, 110},
        {2, false, true, true, false, 110},
        {3, false, false, false, true, 110},
    };
    for (const Case& c : cases) {
        // Marks the scan as done before leaving page 2; Next would start a scan there and the page
        // id would stay 2.
        if (c.id == 3) wizard->scanPage()->slotScanTargetFinished();
        if (c.id > 0) wizard->next();
        drain();
        ASSERT_EQ(wizard->currentId(), c.id);
        EXPECT_EQ(isShown(wizard->profileEditorButton()), c.editorAndMovie) << c.id;
        EXPECT_EQ(isShown(wizard->movieButton()), c.editorAndMovie) << c.id;
        EXPECT_EQ(isShown(wizard->button(QWizard::BackButton)), c.back) << c.id;
        EXPECT_EQ(isShown(wizard->button(QWizard::NextButton)), c.next) << c.id;
        EXPECT_EQ(isShown(wizard->button(QWizard::FinishButton)), c.finish) << c.id;
        EXPECT_FALSE(isShown(wizard->button(QWizard::CancelButton))) << c.id;
        // The wizard follows the size hint of each page: always 80 wider, and 130 higher on the
        // first page but 110 on the others.
        EXPECT_EQ(wizard->size(), wizard->currentPage()->sizeHint() + QSize(80, c.extraHeight)) << c.id;
        if (c.id == 0) {
            // editor | stretch | movie, Next
            const int editorRight = wizard->profileEditorButton()->geometry().right();
            const int movieLeft = wizard->movieButton()->geometry().left();
            // A gap of more than 20 pixels shows that the stretch lies between the two buttons and
            // not at the end of the row.
            EXPECT_LT(editorRight + 20, movieLeft);
            EXPECT_LT(movieLeft, wizard->button(QWizard::NextButton)->geometry().left());
            EXPECT_EQ(wizard->button(QWizard::NextButton)->text(), QStringLiteral("Next"));
        }
        if (c.id == 3) EXPECT_EQ(wizard->button(QWizard::FinishButton)->text(), QStringLiteral("Finish"));
    }
    EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Printer Profiling Navrel"));
    EXPECT_TRUE(wizard->isModal());
    EXPECT_FALSE(wizard->windowFlags() & Qt::WindowContextHelpButtonHint);
}

// Follows one wizard through a whole run: idle, scanning, measured, failed. Closing is tried in
// three of these states, and the finished signal is counted to show which attempts went through.
TEST_F(PCWizardTest, NextBeforeAScanStartsOneAndNoCloseWhileItRuns)
{
    wizard->next();
    wizard->next();
    ASSERT_EQ(wizard->currentId(), 2);
    QSignalSpy initiate(wizard->scanPage(), &CqvPC2Scan::signalInitiatePC);
    QSignalSpy finished(wizard.get(), &CqvPCWizard::signalCalibrationFinished);
    // Closing before the first scan is allowed; the test reopens the wizard.
    EXPECT_TRUE(wizard->close());
    EXPECT_EQ(finished.count(), 1);
    wizard->show();
    drain();

    // Next on an unscanned page takes the place of the "Start" button: the scan begins and the
    // page stays.
    QTest::mouseClick(wizard->button(QWizard::NextButton), Qt::LeftButton);
    drain();
    EXPECT_EQ(initiate.count(), 1);
    EXPECT_EQ(wizard->currentId(), 2);
    // State 1 is the prescan. The status line checked below comes from this state.
    EXPECT_EQ(wizard->manager()->getState(), 1);
    EXPECT_FALSE(wizard->scanPage()->scanButton()->isEnabled());
    EXPECT_FALSE(wizard->button(QWizard::NextButton)->isEnabled());
    EXPECT_EQ(wizard->scanPage()->statusLabel()->text(), QStringLiteral("Prescan ..."));

    // The window's close button is refused without a message while the scan runs.
    EXPECT_FALSE(wizard->close());
    EXPECT_TRUE(wizard->isVisible());
    // Still 1: a refused close must not report the calibration as finished.
    EXPECT_EQ(finished.count(), 1);

    // The measurement done: controls back, "Re-scan?", and step 4 by itself.
    QSignalSpy trigger(wizard->processPage(), &CqvPC3Process::signalTriggerProcessing);
    measurementDone();
    EXPECT_TRUE(wizard->scanPage()->isScanDone());
    EXPECT_EQ(wizard->scanPage()->scanButton()->text(), QStringLiteral("Re-scan?"));
    EXPECT_EQ(wizard->currentId(), 3);
    // Exactly once, although two things happen together: the end of the measurement and the change
    // of page. A second trigger would start a second creation.
    EXPECT_EQ(trigger.count(), 1);
    EXPECT_TRUE(wizard->processPage()->progressBar()->isVisible());
    EXPECT_TRUE(wizard->button(QWizard::FinishButton)->isEnabled());

    // After a failure the window closes and the preview manager is told.
    wizard->manager()->setState(14);
    EXPECT_TRUE(wizard->close());
    // One signal for each successful close: the one before the scan and this one.
    EXPECT_EQ(finished.count(), 2);
}

// Goes through both answers to the question on the same wizard, "No" first, because "Yes" closes
// it.
TEST_F(PCWizardTest, FinishAsksWhileTheProfileIsNotMadeAndNotAfterwards)
{
    toProcessPage();
    ASSERT_EQ(wizard->currentId(), 3);
    QSignalSpy cancel(wizard->processPage(), &CqvPC3Process::signalCancelProcessing);
    QSignalSpy done(wizard.get(), &QWizard::finished);
    const QString question = QStringLiteral(
        "The scanned and measured data has not been processed, yet. Do you really want to quit without creating an "
        "ICC profile?");
    {
        CqvDialogAnswers answers({CqvDialogAnswers::clickButton(QStringLiteral("No"))});
        QTest::mouseClick(wizard->button(QWizard::FinishButton), Qt::LeftButton);
        // Comparing the whole list proves both the wording and that just one dialog appeared.
        EXPECT_EQ(answers.seen, QStringList({question}));
    }
    EXPECT_TRUE(wizard->isVisible());
    // "No" must leave the creation alone; a cancel sent before the question was answered would
    // show here.
    EXPECT_EQ(cancel.count(), 0);
    EXPECT_FALSE(wizard->processPage()->isProcessed());
    {
        CqvDialogAnswers answers({CqvDialogAnswers::clickButton(QStringLiteral("Yes"))});
        QTest::mouseClick(wizard->button(QWizard::FinishButton), Qt::LeftButton);
        EXPECT_EQ(answers.seen, QStringList({question}));
    }
    // "Yes" has to stop the work as well as close the window, or the creation would go on for a
    // wizard nobody sees.
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_EQ(done.count(), 1);
    EXPECT_FALSE(wizard->isVisible());

    // A page whose profile was saved: Finish without a question.
    CqvPC3Process page;
    page.slotProcessingFinished(true);
    EXPECT_TRUE(page.descriptionLabel()->text().startsWith(
        QStringLiteral("The new ICC printer profile has been created and saved succesfully.\n")));
    // A trap: should a dialog open after all, it would use up this answer and remaining() would
    // drop to 0.
    CqvDialogAnswers none({CqvDialogAnswers::cancel()});
    EXPECT_TRUE(page.validatePage());
    EXPECT_EQ(none.remaining(), 1);
}

// The busy display must also end on the failure path, where no save dialog and no delivered
// profile close the processing.
TEST_F(PCWizardTest, ACreationThatFailsBeforeSavingEndsTheBusyStateWithItsReason)
{
    toProcessPage();
    ASSERT_EQ(wizard->currentId(), 3);
    ASSERT_TRUE(wizard->processPage()->progressBar()->isVisible());
    // No means: the creation fails before a profile exists.
    wizard->manager()->setState(9);
    drain();
    EXPECT_EQ(wizard->manager()->getState(), 14);
    // Processed means that the attempt has ended, not that a profile exists. Finish therefore no
    // longer asks after a failure.
    EXPECT_TRUE(wizard->processPage()->isProcessed());
    EXPECT_FALSE(wizard->processPage()->progressBar()->isVisible());
    EXPECT_TRUE(wizard->processPage()->descriptionLabel()->text().startsWith(
        QStringLiteral("The created profile was not saved.\n") + wizard->manager()->getErrorText()));
}

// Each click on "Profile editor" opens an editor window of its own, which the wizard does not
// keep: closing one deletes that one only.
TEST_F(PCWizardTest, EveryProfileEditorClickOpensAnEditorThatDeletesItselfWhenClosed)
{
    // Collects the editors from the program's top-level windows, since the wizard offers no access
    // to them. The pointers are guarded and turn null when an editor is deleted.
    const auto editors = [] {
        QList<QPointer<CqvICCProfileEditorWizard>> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* editor = qobject_cast<CqvICCProfileEditorWizard*>(w)) found << editor;
        return found;
    };
    // Editors left over from elsewhere would spoil the count of two below.
    ASSERT_TRUE(editors().isEmpty());
    QTest::mouseClick(wizard->profileEditorButton(), Qt::LeftButton);
    QTest::mouseClick(wizard->profileEditorButton(), Qt::LeftButton);
    drain();
    QList<QPointer<CqvICCProfileEditorWizard>> open = editors();
    ASSERT_EQ(open.size(), 2);
    for (const auto& editor : open) {
        EXPECT_TRUE(editor->isVisible());
        // Without a parent an editor is not deleted together with the wizard.
        EXPECT_EQ(editor->parent(), nullptr);
    }
    // The editor's end reaches its deleteLater through the event loop.
    const auto deleteLaterRuns = [] {
        drain();
        // processEvents() outside a running event loop leaves deferred deletions pending, so they
        // are sent here. Null as receiver means those of all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    open[0]->close();
    deleteLaterRuns();
    EXPECT_TRUE(open[0].isNull());
    // An ASSERT, because the next line uses the pointer. It also proves that closing the first
    // editor did not take the second with it.
    ASSERT_FALSE(open[1].isNull());
    EXPECT_TRUE(open[1]->isVisible());
    open[1]->close();
    deleteLaterRuns();
    EXPECT_TRUE(open[1].isNull());
    EXPECT_TRUE(wizard->isVisible());
}

// The preview manager is reached by the names of its slots and methods, so a wrong object is not
// found at compile time. The log is the place where a missing one shows.
TEST(PCWizard, APreviewManagerWithoutTheSlotsIsLoggedAndTheHandOverNeedsOne)
{
    // A plain QObject has none of the expected slots. Both objects are declared before the wizard
    // and so outlive it.
    QObject previewManager;
    QObject previewArea;
    // Started before the wizard is made, as the failed connections are logged while it is
    // constructed.
    CqvLogCapture log;
    {
        CqvPCWizard wizard(&previewArea, &previewManager, nullptr);
        const QString text = log.text();
        EXPECT_TRUE(text.contains(QStringLiteral("no connection from CqvPCAutoMgr::signalFindFrame() to QObject::slotFindFrame()")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("slotSetCalibrationPolygonInches(CqvPolygonD)")));
        log.take();
        wizard.slotInitiatePC();
        EXPECT_TRUE(log.text().contains(QStringLiteral("the preview manager has no prepareCalibrationPreview")));
        // The scan was begun although the preview could not be prepared; ending it lets the wizard
        // be destroyed.
        wizard.manager()->setState(14);
    }
    // The other case is no preview manager at all. The hand-over to the scanner calibration then
    // has no receiver, so it only logs and the wizard stays open.
    CqvPCWizard alone(nullptr, nullptr, nullptr);
    alone.show();
    alone.slotExitWizardAndIT8();
    EXPECT_TRUE(log.text().contains(QStringLiteral("CqvPCWizard::slotExitWizardAndIT8: pointer to previewManager not valid!")));
    EXPECT_TRUE(alone.isVisible());
}

TEST_F(PCWizardTest, PagesRenderWithTitlePictureAndControls)
{
    options().slotSetPrinterCalibration_Printer(QStringLiteral("Inkjet 9"));
    const char* names[] = {"pc_wizard_1_setup", "pc_wizard_2_print", "pc_wizard_3_scan", "pc_wizard_4_process"};
    for (int id = 0; id < 4; ++id) {
        // Prepares the page that the next step will show: the id is the page about to be entered,
        // not the current one.
        if (id == 2) wizard->scanPage()->slotShowStatus(true, 7);
        if (id == 3) wizard->scanPage()->slotScanTargetFinished();
        if (id > 0) wizard->next();
        // After the step, since entering the process page starts its busy display, which would
        // otherwise overwrite the 42.
        if (id == 3) wizard->processPage()->slotHandleProgress(42, QStringLiteral("Creating the profile"));
        drain();
        ASSERT_EQ(wizard->currentId(), id);
        // Title and picture are found by their object names, which therefore have to stay the same
        // on all four pages.
        auto* header = wizard->currentPage()->findChild<QLabel*>(QStringLiteral("headerLBL"));
        ASSERT_TRUE(header);
        EXPECT_TRUE(header->text().contains(QStringLiteral("Step %1 of 4").arg(id + 1)));
        auto* picture = wizard->currentPage()->findChild<QLabel*>(QStringLiteral("iconLBL"));
        ASSERT_TRUE(picture);
        // The SVG drew something: its pixels are not all transparent.
        const QImage drawn = picture->pixmap(Qt::ReturnByValue).toImage();
        // The middle of the picture is the sample point; a picture that failed to load would be
        // transparent there.
        EXPECT_NE(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2).alpha(), 0) << names[id];
        EXPECT_TRUE(wizard->grab().save(screensDir() + QStringLiteral("/%1.png").arg(QString::fromLatin1(names[id]))));
    }
    EXPECT_EQ(wizard->processPage()->progressBar()->value(), 42);
}

// Checks the printed sheet from the outside: page count, size and texts with the PDF tools, then
// the colour of each cell in the rendered picture. Patches in a wrong order or place would spoil
// every profile made from the sheet.
TEST(PCPrintPage, TheTargetPrintsThroughThePrintDialogOnOneA4Sheet)
{
    if (!NqvTestEnv::hasTool(QStringLiteral("pdftoppm"))) GTEST_SKIP() << "poppler-utils missing";
    QTemporaryDir dir;
    CqvPCWizard wizard(nullptr, nullptr, nullptr);
    wizard.setupPage()->printerEdit()->setText(QStringLiteral("Inkjet 9"));
    wizard.setupPage()->paperEdit()->setText(QStringLiteral("Baryta"));
    wizard.setupPage()->inksEdit()->setText(QStringLiteral("Pigment"));
    wizard.setupPage()->settingsEdit()->setText(QString());
    const QString pdf = dir.filePath(QStringLiteral("target.pdf"));
    ASSERT_TRUE(NqvPrintedTarget::printToPdf(*wizard.printPage(), pdf));
    const QString info = NqvTestEnv::toolOutput(QStringLiteral("pdfinfo"), {pdf});
    // The pattern ends with a line break, so 10 pages or more are not taken for 1.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    const QString text = NqvTestEnv::toolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char* expected : {"Printed by", "Printer: Inkjet 9", "Inks: Pigment", "Paper: Baryta", "Settings:", "Date:"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();

    // The 300 dpi picture: the frame found from the page's white margin, then each cell's middle.
    const QImage picture = NqvPrintedTarget::renderAt300Dpi(pdf);
    ASSERT_FALSE(picture.isNull());
    // Counts a pixel as frame when its grey is below 40 of 255, which tolerates the softened edges
    // of the rendering.
    auto dark = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 40; };
    // Half the height surely crosses both side lines of the frame, whatever texts stand above or
    // below it.
    const int middle = picture.height() / 2;
    int left = 0, right = picture.width() - 1;
    while (left < right && !dark(left, middle)) ++left;
    while (right > left && !dark(right, middle)) --right;
    // Two pixels inside the outer edge, to stay on the line itself. From the middle the line is
    // followed up and down until it ends, which gives the corners without searching past the
    // texts.
    const int lineX = left + 2;
    int top = middle;
    while (top > 0 && dark(lineX, top - 1)) --top;
    int bottom = middle;
    while (bottom < picture.height() - 1 && dark(lineX, bottom + 1)) ++bottom;
    // The width is the better measure for a cell, since it is known to hold 27 columns. The height
    // then serves as the check of the 38 rows.
    const double cell = (right - left) / 27.0;
    // The frame encloses the 37 full rows and the last one.
    EXPECT_NEAR((bottom - top) / cell, 38.0, 0.2);

    CqvReferenceFilePC reference;
    ASSERT_TRUE(reference.newPrinterRGBData());
    const QVector<CqvReferenceFilePC::Rgb>& patches = reference.entries();
    int mismatches = 0;
    for (int row = 0; row < 38; ++row)
        for (int column = 0; column < 27; ++column) {
            // Patches run row by row from the top left: column 3 of row 2 is entry 57. The grid
            // has 1026 cells, so the last 18, columns 9 to 26 of the bottom row, have no patch.
            const int index = row * 27 + column;
            // Sampling the middle leaves almost half a cell of tolerance for an error in the frame
            // position.
            const QColor seen = picture.pixelColor(int(left + (column + 0.5) * cell), int(top + (row + 0.5) * cell));
            QColor expected;
            if (index < patches.size())
                expected = QColor(int(patches[index][0] * 255), int(patches[index][1] * 255), int(patches[index][2] * 255));
            else
                expected = column == 26 ? QColor(Qt::black) : QColor(Qt::white);
            // Two levels of tolerance per channel absorb rounding: 0.5 x 255 is cut to 127 here,
            // while the renderer may give 128.
            if (std::abs(seen.red() - expected.red()) > 2 || std::abs(seen.green() - expected.green()) > 2
                || std::abs(seen.blue() - expected.blue()) > 2) {
                // Only the first four wrong cells are described, so a shifted grid does not flood
                // the output. The count goes on and is checked after the loop.
                if (++mismatches < 5) ADD_FAILURE() << "cell " << column << "," << row << " " << seen.name().toStdString()
                                                    << " for " << expected.name().toStdString();
            }
        }
    EXPECT_EQ(mismatches, 0);
    // 37 full rows take 999 of the 1008 patches. The remaining 9 are the reason for the partly
    // filled last row.
    EXPECT_EQ(patches.size() - 37 * 27, 9);
}
