/*
 * Drives the copy and paste dock of the job manager with mouse clicks and checks what arrives in
 * the frames of the job list. The fixture builds a floater, a preview area and the job manager on
 * top of both; tests then show frames, give them recognisable filter values, open the dock from a
 * source entry and paste or cancel. There are two views of a frame: shown() is the preview's,
 * frame() is the job list's, and slotUpdateGlobalFrameList() carries changes from the first to the
 * second. The widgets behind c() may be used only while the dock is open.
 */
#include "../Preview/qvScanRoadTestSupport.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Window/qvJobManagerUI.h"
#include "Jobs/qvJobMgrGraphicsView.h"
#include "Widgets/qvCheckBoxListWidget.h"
#include "Window/qvMainFloater.h"
#include "Window/qvNonDockableDockWidget.h"
#include "Dialog/qvGuiHelpers.h"
#include "qvUntranslatedTexts.h"
#include "Scan/qvScanFrameFilters.h"

#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace NqvControlId;

namespace {

const QString kUsm = QLatin1String(qvUSM);
const QString kTonaquist = QLatin1String(qvTonaquist);
const QString kScc = makeControlId(QLatin1String(qvScc_), 1);

// Keeps the order of the rows, so a comparison with an expected list tests the order as well.
QStringList itemTexts(const CqvCheckBoxListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

// One value for each row, in row order. A partly checked box counts as false, since only
// Qt::Checked is accepted.
QList<bool> checks(const CqvCheckBoxListWidget* list)
{
    QList<bool> result;
    for (int i = 0; i < list->count(); ++i) result << (list->item(i)->checkState() == Qt::Checked);
    return result;
}

// A click on the row as the user gives it: the whole row toggles its check box.
void clickItem(CqvCheckBoxListWidget* list, const QString& text)
{
    // Matching by the start of the text finds a row even if something is appended to its name.
    QListWidgetItem* item = list->findItem(text, Qt::MatchStartsWith);
    ASSERT_NE(item, nullptr) << qPrintable(text);
    // visualItemRect() is in viewport coordinates, so the click has to go to the viewport and not
    // to the list widget itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
}

// A job manager on a floater with a preview area of its own; the area shows frames "A" to "D",
// entries of the current job whose frames carry USM, Tonaquist and the first selective colour
// correction, each with its own mark in its parameters.
class JobManagerCopyPaste : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because the frame list belongs to it. The preference group
        // is cleared before the dock can read it, so sections that an earlier test left collapsed
        // do not start collapsed here.
        CqvFrameListTest::SetUp();
        CqvPreferences::instance().removeGroup("JobManagerCopyPasteSettings");
        mFloater = std::make_unique<CqvMainFloater>("Main");
        mFloater->setupMainWindow(new QLabel(QStringLiteral("preview")));
        mArea = std::make_unique<CqvPreviewArea>();
        mJob = new CqvJobManagerUI(mArea.get(), mFloater.get(), QIcon());
    }
    void TearDown() override
    {
        // The job manager was given plain pointers to the area and the floater, so it goes before
        // them. The preferences are cleared after that, as closing the dock writes to this group,
        // and the base fixture ends last.
        delete mJob;
        mArea->deleteAllFrames();
        mArea.reset();
        mFloater.reset();
        CqvPreferences::instance().removeGroup("JobManagerCopyPasteSettings");
        CqvFrameListTest::TearDown();
    }
    // Shows up to 26 frames, named by letter: i = 0 gives "A", i = 3 gives "D". They all cover the
    // same area, as the tests tell them apart by name and filter values only.
    void showFrames(int count)
    {
        // One inch at 300 dpi matches the bitmap of 300 x 300 pixels set below, so the frame from
        // 0.1 to 0.3 inches lies inside it.
        const CqvRectD inch(0, 0, 1, 1);
        mArea->zoom().setAreaInches(inch);
        mArea->zoom().changeVisibleAreaInches(inch);
        mArea->setInBitmapSize(CqvSizeT<int>(300, 300));
        for (int i = 0; i < count; ++i)
            mArea->addScanFrame(mArea->createScanFrameFromSettingsFile(300.0, CqvRotatedRectD(0.1, 0.1, 0.3, 0.3, 0.0),
                                    QString(QLatin1Char('A' + i)), false),
                false);
        // Translates positions used in the tests into rows of the job list. It is a snapshot, so
        // it has to be taken after the frames are added.
        mRows = frameList().entryIndicesOfSource(nullptr, false);
    }
    // The list's frame, where the result of a paste is read; values set through shown() appear
    // here only after slotUpdateGlobalFrameList().
    CqvScanFrame* frame(int i) const { return frameList().scanFrameOfEntry(mRows.at(i)); }
    CqvGlobalFrameListEntry* entry(int i) const { return frameList().entryAt(mRows.at(i)); }
    // The parameter each filter carries its test mark in.
    static const char* markKey(const QString& id)
    {
        return id == kUsm ? "FilterSize" : id == kTonaquist ? "CurveValue" : "KvlValue";
    }
    // The filter with `mark` in its parameters, on or off.
    static void setFilter(CqvScanFrame* f, const QString& id, double mark, bool on)
    {
        // Starts from the filter's full set and replaces one key, so the other parameters keep
        // their values.
        CqvParameterSet set = f->getFilterParameter(id, -1);
        // The selective colour correction holds its strength in whole steps: the mark in tenths,
        // so that a frame with it is no longer at the filter's defaults.
        if (id == kScc)
            set.setValue(markKey(id), int(std::lround(mark * 10.0)));
        else
            set.setValue(markKey(id), mark);
        f->setOrInsertFilter(id, set, !on);
        // The frame's control gets the same set, so that both agree on the mark. The control must
        // exist, which giveFilters() asserts before it calls this.
        f->getControl()->setFilterParameter(id, set);
        f->setFilterEnabled(on, id, 0);
    }
    // In tenths, so that the filters' ranges keep it.
    static int mark(const CqvScanFrame* f, const QString& id)
    {
        // Rounding removes the noise of the multiplication: 0.1 * 3 is slightly more than 0.3 but
        // still gives 3. The tests use this for USM and Tonaquist and compare the selective colour
        // correction by its whole parameter set, as setFilter() has already stored that one times
        // ten.
        double value = -1.0;
        f->getFilterParameter(id, -1).getValue(markKey(id), value);
        return int(std::lround(value * 10.0));
    }
    // The preview's own frame at that position; the job list takes the preview's frames when
    // the dock opens.
    CqvScanFrame* shown(int i) const { return mArea->getScanFrame(i); }
    // Source 0 has the three filters on with mark 0.5; the others have USM and SCC off,
    // Tonaquist on, each with mark 0.1 x row.
    void giveFilters()
    {
        for (int i = 0; i < mRows.size(); ++i) {
            CqvScanFrame* f = shown(i);
            ASSERT_NE(f, nullptr);
            ASSERT_NE(f->getControl(), nullptr);
            // Rows 0 to 3 read back as 5, 1, 2 and 3. Since no two are equal, a pasted value shows
            // which frame it came from.
            const double value = i == 0 ? 0.5 : 0.1 * i;
            setFilter(f, kUsm, value, i == 0);
            setFilter(f, kTonaquist, value, true);
            setFilter(f, kScc, value, i == 0);
        }
        // Up to here only the preview's frames have changed; this hands the values on to the job
        // list, where frame() reads them.
        mArea->slotUpdateGlobalFrameList();
    }
    void openFrom(int i)
    {
        // The entry is marked before the dock opens, and the dock is opened for the row of that
        // same entry.
        entry(i)->markAsCopySource();
        mJob->slotOpenCopyPasteDW(mRows.at(i));
        ASSERT_NE(mJob->copyPasteWidgets(), nullptr);
    }
    // Dereferences without a test, so it needs an open dock; openFrom() asserts that the widgets
    // are there.
    const CqvJobManagerUI::SqvCopyPasteWidgets& c() const { return *mJob->copyPasteWidgets(); }
    // The marks a selection in the list gives in copy/paste mode (the list view's own tests
    // cover the selection).
    void markTargets(std::initializer_list<int> rows)
    {
        for (int i : rows) entry(i)->setFlags(CqvGlobalFrameListEntry::FlagPasteTarget);
    }

    std::unique_ptr<CqvMainFloater> mFloater;
    std::unique_ptr<CqvPreviewArea> mArea;
    CqvJobManagerUI* mJob = nullptr;
    QList<int> mRows;
};

} // namespace

// Pastes from "A" to "B" and "D" with the selective colour correction unchecked. "C" is not marked
// and shows that nothing else is touched. In the targets USM and Tonaquist must match the source,
// while the unchecked filter keeps its old parameters and stays off although it is on in the
// source.
TEST_F(JobManagerCopyPaste, onlyTheCheckedFilterKeysReachTheSelectedTargets)
{
    showFrames(4);
    ASSERT_EQ(mRows.size(), 4);
    ASSERT_NO_FATAL_FAILURE(giveFilters());
    // Confirms the starting values in the job list, so that the 5 found in the targets later can
    // only stem from the paste.
    ASSERT_EQ(mark(frame(0), kUsm), 5) << "the control keeps the marks";
    ASSERT_EQ(mark(frame(1), kUsm), 1);
    ASSERT_NO_FATAL_FAILURE(openFrom(0));
    EXPECT_TRUE(mJob->isCopyPasteMode());
    EXPECT_EQ(mJob->widgets().status_LBL->text(), QStringLiteral("Extract & Apply"));
    EXPECT_FALSE(mJob->widgets().runPause_PBN->isEnabled());
    EXPECT_TRUE(mJob->widgets().graphics_view->isCopyPasteMode());
    ASSERT_NE(mJob->getCopyPasteDock(), nullptr);
    EXPECT_EQ(mJob->getCopyPasteDock()->objectName(), QStringLiteral("Extract & Apply"));
    const QStringList offered = itemTexts(c().filterSettings_LST);
    for (const char* name : {"USM", "Tonaquist", "SCC"}) EXPECT_TRUE(offered.contains(QLatin1String(name))) << name;

    clickItem(c().filterSettings_LST, QStringLiteral("SCC"));
    EXPECT_EQ(checks(c().filterAll_LST), QList<bool>{false}) << "one filter unchecked unchecks all";
    markTargets({1, 3});
    // Copies taken before the paste; the comparison below needs the old values after the frames
    // have been changed.
    const CqvParameterSet sccBefore[] = {frame(1)->getFilterParameter(kScc, -1), frame(3)->getFilterParameter(kScc, -1)};
    QTest::mouseClick(c().applyToSelected_PBN, Qt::LeftButton);
    // Lets queued work run, so that a dock whose closing is still pending is gone before the
    // checks look for it.
    QCoreApplication::processEvents();

    EXPECT_EQ(mJob->getCopyPasteDock(), nullptr) << "the dock closed after the paste";
    EXPECT_FALSE(mJob->isCopyPasteMode());
    EXPECT_EQ(mJob->widgets().status_LBL->text(), QStringLiteral("Waiting"));
    EXPECT_FALSE(entry(1)->isPasteTarget());
    EXPECT_FALSE(entry(0)->isCopySource());
    for (int k = 0; k < 2; ++k) {
        // k counts the stored sets and i names the row: 0 belongs to row 1, 1 to row 3.
        const int i = k == 0 ? 1 : 3;
        EXPECT_EQ(mark(frame(i), kUsm), 5) << i;
        EXPECT_EQ(frame(i)->getFilterParameter(kUsm, -1), frame(0)->getFilterParameter(kUsm, -1)) << i;
        EXPECT_TRUE(frame(i)->isFilterChangeImage(kUsm, 0)) << i;
        EXPECT_EQ(mark(frame(i), kTonaquist), 5) << i;
        // A target analyses its own picture anew; every other key is the source's.
        CqvParameterSet tonaquist = frame(i)->getFilterParameter(kTonaquist, -1);
        bool detectAgain = false;
        tonaquist.getValue("ForceExpansionDetection", detectAgain);
        EXPECT_TRUE(detectAgain) << i;
        // Only the local copy is changed. With the one key that differs set back to false, a
        // single comparison covers all the remaining keys against the source.
        tonaquist.setValue("ForceExpansionDetection", false);
        EXPECT_EQ(tonaquist, frame(0)->getFilterParameter(kTonaquist, -1)) << i;
        EXPECT_TRUE(frame(i)->isFilterChangeImage(kTonaquist, 0)) << i;
        EXPECT_EQ(frame(i)->getFilterParameter(kScc, -1), sccBefore[k]) << i;
        EXPECT_FALSE(frame(i)->isFilterChangeImage(kScc, 0)) << i;
    }
    EXPECT_EQ(mark(frame(2), kUsm), 2);
    EXPECT_EQ(mark(frame(2), kTonaquist), 2);
    EXPECT_FALSE(frame(2)->isFilterChangeImage(kUsm, 0));
    // Sorted before the comparison, so the order in which the kinds were collected does not matter
    // here.
    QList<int> kinds = mJob->jobCopyOptions().filterKinds;
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (QList<int>{3, 14})) << "USM and Tonaquist in the chain's order";
}

TEST_F(JobManagerCopyPaste, applyToAllReachesTheWholeCurrentJobAndNoTargetKeepsTheDockOpen)
{
    showFrames(4);
    ASSERT_NO_FATAL_FAILURE(giveFilters());
    // giveFilters() leaves USM on in row 0 only. The source of this test is row 2, so USM is
    // switched on there with its mark kept at 0.2, and the list is updated a second time.
    setFilter(shown(2), kUsm, 0.2, true);
    mArea->slotUpdateGlobalFrameList();
    ASSERT_NO_FATAL_FAILURE(openFrom(2));
    {
        // The click opens a message box, which the closer ends and whose text it keeps. The block
        // limits the closer to this one click.
        CqvMessageBoxCloser closer;
        QTest::mouseClick(c().applyToSelected_PBN, Qt::LeftButton);
        ASSERT_EQ(closer.texts.size(), 1);
        EXPECT_EQ(closer.texts.first(), QStringLiteral("Select at least one Job entry."));
    }
    ASSERT_NE(mJob->getCopyPasteDock(), nullptr) << "the dock stays open";
    // Still the 5 from giveFilters(): the refused paste has changed nothing.
    EXPECT_EQ(mark(frame(0), kUsm), 5);
    QTest::mouseClick(c().applyToAll_PBN, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(mJob->getCopyPasteDock(), nullptr);
    // The marks 5, 1 and 3 must all have become 2, and USM must now also be on in rows 1 and 3,
    // where it was off.
    for (int i : {0, 1, 3}) {
        EXPECT_EQ(mark(frame(i), kUsm), 2) << i;
        EXPECT_TRUE(frame(i)->isFilterChangeImage(kUsm, 0)) << i;
    }
}

TEST_F(JobManagerCopyPaste, theListsFollowTheCopySourcesFiltersAndAutomatics)
{
    showFrames(1);
    CqvScanFrame* f = shown(0);
    // Switch every filter off; then only the named ones on.
    const QStringList ids = f->filters().getActiveFilterIDs();
    struct Case
    {
        QStringList on;
        QStringList allList;
        QStringList filterList;
    };
    // The first list stands for all filters together, the second has a row for a single filter.
    // The clone tool makes the first one available but gets no row of its own, whereas USM appears
    // in both.
    const Case cases[] = {
        {{}, {"No filters available"}, {}},
        // A filter switched on at its defaults changes nothing a paste could carry over.
        {{QLatin1String(qvGradation)}, {"No filters available"}, {}},
        {{QLatin1String(qvCloneTool)}, {"All filter settings"}, {}},
        {{kUsm}, {"All filter settings"}, {"USM"}},
    };
    for (const Case& k : cases) {
        for (const QString& id : ids) f->setFilterEnabled(false, id, -1);
        // ids was read before the first round, so it lacks filters that a round has inserted
        // since. Asking again for the active ones switches those off too; otherwise the gradation
        // of the second case would still be on in the third.
        for (const QString& id : f->filters().getActiveFilterIDs()) f->setFilterEnabled(false, id, 0);
        for (const QString& id : k.on) {
            // Inserts only what is missing, as the frame is the same in every round and may have
            // the filter already.
            if (!f->hasFilter(id)) f->insertDefaultFilter(id, false);
            f->setFilterEnabled(true, id, 0);
        }
        // The cancel at the end of a round closes the dock, so each round marks the source and
        // opens it anew.
        entry(0)->markAsCopySource();
        mJob->slotOpenCopyPasteDW(mRows.at(0));
        ASSERT_NE(mJob->copyPasteWidgets(), nullptr);
        EXPECT_EQ(itemTexts(c().filterAll_LST), k.allList) << qPrintable(k.on.join(QLatin1Char(',')));
        EXPECT_EQ(itemTexts(c().filterSettings_LST), k.filterList) << qPrintable(k.on.join(QLatin1Char(',')));
        QTest::mouseClick(c().cancel_PBN, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(mJob->getCopyPasteDock(), nullptr);
    }

    // Automatics of kind 0 or 3 are not offered; another kind shows its name.
    for (int performed : {0, 2}) {
        if (!f->hasFilter(QLatin1String(qvGradation))) f->insertDefaultFilter(QLatin1String(qvGradation), false);
        f->setFilterEnabled(true, QLatin1String(qvGradation), 0);
        // The first value is the one under test: 0 must give no row, 2 a row that ends in
        // "(Landscape)".
        f->applyImageAutomatics(performed, 2);
        entry(0)->markAsCopySource();
        mJob->slotOpenCopyPasteDW(mRows.at(0));
        ASSERT_NE(mJob->copyPasteWidgets(), nullptr);
        // Looks for the start of the text only, so a null result for 0 rules out the row under any
        // name in brackets.
        const QListWidgetItem* automatics
            = c().advancedSettings_LST->findItem(QStringLiteral("Apply image automatics"), Qt::MatchStartsWith);
        if (performed == 0)
            EXPECT_EQ(automatics, nullptr);
        else
            EXPECT_TRUE(automatics && automatics->text() == QStringLiteral("Apply image automatics (Landscape)"));
        QTest::mouseClick(c().cancel_PBN, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
}

TEST_F(JobManagerCopyPaste, theItemRulesTieTheListsTogether)
{
    showFrames(2);
    ASSERT_NO_FATAL_FAILURE(giveFilters());
    ASSERT_NO_FATAL_FAILURE(openFrom(0));
    CqvCheckBoxListWidget* advanced = c().advancedSettings_LST;
    CqvCheckBoxListWidget* dimension = c().dimensionSettings_LST;
    EXPECT_EQ(itemTexts(dimension),
        (QStringList{"Include resolution", "Include output path", "Include output file name"}));
    // The state on opening: resolution and path are checked, the file name is not, so a paste does
    // not take over the name unless the user asks for it.
    EXPECT_EQ(checks(dimension), (QList<bool>{true, true, false}));
    // Unchecking the parent item clears the rows that depend on it.
    clickItem(advanced, QStringLiteral("Copy scan dimension settings"));
    EXPECT_EQ(checks(dimension), (QList<bool>{false, false, false}));
    // The rule also works upwards: checking one dependent row checks the parent in the other list
    // again.
    clickItem(dimension, QStringLiteral("Include output path"));
    EXPECT_TRUE(advanced->isItemChecked(QStringLiteral("Copy scan dimension settings")));

    // All filters are checked when the dock opens, so the first click unchecks them and the second
    // brings them back.
    clickItem(c().filterAll_LST, QStringLiteral("All filter settings"));
    EXPECT_FALSE(checks(c().filterSettings_LST).contains(true)) << "all unchecked with the all item";
    clickItem(c().filterAll_LST, QStringLiteral("All filter settings"));
    EXPECT_FALSE(checks(c().filterSettings_LST).contains(false)) << "all checked again";
    QTest::mouseClick(c().cancel_PBN, Qt::LeftButton);
}

TEST_F(JobManagerCopyPaste, sectionsSavedCollapsedComeBackCollapsed)
{
    showFrames(1);
    ASSERT_NO_FATAL_FAILURE(openFrom(0));
    EXPECT_TRUE(c().filterSettings_PBN->isChecked()) << "a value never saved counts as open";
    // Both sections are open at first, so one click each collapses them; cancelling then saves
    // that state.
    QTest::mouseClick(c().advancedSettings_PBN, Qt::LeftButton);
    QTest::mouseClick(c().dimensionSettings_PBN, Qt::LeftButton);
    QTest::mouseClick(c().cancel_PBN, Qt::LeftButton);
    QCoreApplication::processEvents();
    CqvQString stored;
    CqvPreferences::instance().readGroup("JobManagerCopyPasteSettings").getValue(
        "CopyPasteAdvancedSettings", stored);
    // The blank after FALSE is part of the stored text and has to stay in the comparison.
    EXPECT_EQ(stored.toQString(), QStringLiteral("FALSE "));

    entry(0)->markAsCopySource();
    mJob->slotOpenCopyPasteDW(mRows.at(0));
    ASSERT_NE(mJob->copyPasteWidgets(), nullptr);
    // isHidden() reports the state of the widget itself, whereas isVisible() would also depend on
    // every parent being shown. The dimension section lies within the advanced one, so collapsing
    // the latter hides even the button of the former.
    EXPECT_TRUE(c().advancedSettings_LST->isHidden());
    EXPECT_TRUE(c().dimensionSettings_LST->isHidden());
    EXPECT_TRUE(c().dimensionSettings_PBN->isHidden());
    // Opening the outer section brings back the inner button, but the inner list keeps its own
    // collapsed state.
    QTest::mouseClick(c().advancedSettings_PBN, Qt::LeftButton);
    EXPECT_FALSE(c().advancedSettings_LST->isHidden());
    EXPECT_FALSE(c().dimensionSettings_PBN->isHidden()) << "the dimension button shows";
    EXPECT_TRUE(c().dimensionSettings_LST->isHidden()) << "but not its list";
    QTest::mouseClick(c().cancel_PBN, Qt::LeftButton);
}

TEST_F(JobManagerCopyPaste, applyToAllWithNoOtherEntryStillMarksTheSourceForFrameFinding)
{
    // Frame finding is offered only when the list holds sources: one holder position.
    addPositions(1);
    // showFrames() is not used here, so the row that frame() and openFrom() look up is set by
    // hand.
    mRows = {0};
    CqvScanFrame* f = frame(0);
    ASSERT_NE(f, nullptr);
    // The flag has to be off beforehand, or finding it on at the end would prove nothing.
    ASSERT_FALSE(f->getAutoFrameADF());
    ASSERT_NO_FATAL_FAILURE(openFrom(0));
    clickItem(c().advancedSettings_LST, QStringLiteral("Frame finding"));
    QTest::mouseClick(c().applyToAll_PBN, Qt::LeftButton);
    QCoreApplication::processEvents();
    // The source is the only entry, so there is no target to paste to; the setting must reach the
    // source itself all the same.
    EXPECT_TRUE(f->getAutoFrameADF());
    EXPECT_EQ(mJob->getCopyPasteDock(), nullptr);
}

TEST_F(JobManagerCopyPaste, theDockRendersWithItsThreeSectionsOpen)
{
    showFrames(2);
    ASSERT_NO_FATAL_FAILURE(giveFilters());
    ASSERT_NO_FATAL_FAILURE(openFrom(0));
    CqvNonDockableDockWidget* dock = mJob->getCopyPasteDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(c().filterSettings_PBN->isChecked() && c().advancedSettings_PBN->isChecked()
        && c().dimensionSettings_PBN->isChecked());
    // Size and layout have to be settled before the picture is taken, hence the event loop runs
    // once between the two steps.
    dock->adjustSize();
    QCoreApplication::processEvents();
    const QImage image = dock->grab().toImage();
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(image.save(QStringLiteral(QV_SCREENS_DIR "/JobManagerCopyPaste.png")));
    // The grabbed image is counted in device pixels and can be wider than the widget on a scaled
    // display, so only a lower limit is tested.
    EXPECT_GE(image.width(), c().widget->width());
    QTest::mouseClick(c().cancel_PBN, Qt::LeftButton);
}

// Built in German, the dock shows none of its buttons and tool tips in English: its texts were
// looked up through a helper named like the lookup call, which hid them from lupdate.
TEST_F(JobManagerCopyPaste, theDockSpeaksGerman)
{
    NqvUntranslatedTexts::CqvLookupRecorder recorder("DE", QStringLiteral("qt_de.qm"));
    QCoreApplication::installTranslator(&recorder);
    // The language is switched before the dock is built, so that the texts looked up while it
    // opens pass through the new language and the recorder.
    translateQApp(42);
    showFrames(2);
    ASSERT_NO_FATAL_FAILURE(openFrom(0));
    CqvNonDockableDockWidget* dock = mJob->getCopyPasteDock();
    ASSERT_NE(dock, nullptr);
    QCoreApplication::processEvents();
    NqvUntranslatedTexts::CqvShownTexts texts(NqvUntranslatedTexts::translatedSources("DE"), &recorder);
    texts.walk(dock);
    // A walk that found no texts would have no findings either; the minimum keeps such an empty
    // run from passing.
    EXPECT_GT(texts.textCount(), 8);
    EXPECT_TRUE(texts.findings().isEmpty()) << texts.findings().join(QLatin1Char('\n')).toStdString();
    // the selected button's tool tip joins two looked-up paragraphs, which the walk never sees whole
    EXPECT_FALSE(c().applyToSelected_PBN->toolTip().contains(QStringLiteral("orange label")));
    QTest::mouseClick(c().cancel_PBN, Qt::LeftButton);
    // The recorder is a local object, so it is taken out of the application before it ends, and
    // the language is set again for the tests that follow.
    QCoreApplication::removeTranslator(&recorder);
    translateQApp(31);
}
