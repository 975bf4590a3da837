// The scanning window's workflow and filter tool bars on the real window (offscreen).
#include "Base/qvParameterSet.h"
#include "Base/qvSystem.h"
#include "Jobs/qvJobManagerToolButton.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Scan/qvLightTableLink.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvDockWidget.h"
#include "Window/qvDocumentWindow.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Window/qvPreviewUIZoom.h"
#include "Window/qvScrollableFilterToolBar.h"
#include "Window/qvToolbarModel.h"
#include "Widgets/qvFadeoutWidget.h"
#include "qvTestLog.h"
#include "qvShownLightTable.h"

#include <QtCore/QDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
// Vendor 8; not the scanner with the two fixed focus stops.
constexpr int kAutofocusScanner = (8 << 16) | 1200;
// Packed like the id above: 525968 is (8 << 16) | 1680, so both scanners share the vendor half and
// differ in the lower 16 bits alone.
constexpr int kFixedFocusScanner = 525968;

// The options are a process-wide singleton, so a scanner id or mode left behind would reach the
// tests that follow. The values are read while the guard is constructed and written back by its
// destructor, which also runs when an ASSERT returns early. The reference has to stay the first
// member, since the others are initialised through it.
struct SqvOptionsGuard
{
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    const int scanner = o.getVendorAndScannerID();
    const bool ostrel = o.getOstrelModeUI();
    const int scanMode = o.getEffectiveScanMode();
    ~SqvOptionsGuard()
    {
        o.setVendorAndScannerID(scanner);
        o.setOstrelModeUI(ostrel);
        o.setScanMode(scanMode);
    }
};

// The tests fill this aggregate by position, so the order of the members matters: {1, 0, true,
// true, 2} is autofocus, no readable focus value, eject, load next and multi-image type 2. A
// shorter list such as {1, 1} leaves the rest at their defaults.
struct SqvCapabilities
{
    int autoFocus = 0;
    int focusReadable = 0;
    bool eject = false;
    bool loadNext = false;
    int multiImageType = 0;
};

// A scanner window whose description carries the capabilities, with the filter bar built.
struct SqvToolBarWindow
{
    // The image-file mode and the scanner id are set before init(), so the window opens as a
    // scanner window for that id. setCaps() comes last because it needs the initialised window and
    // reads the id back from the options. The guard member has saved the former id before this
    // body changes it.
    explicit SqvToolBarWindow(const SqvCapabilities& caps = SqvCapabilities(), int scannerId = kAutofocusScanner)
    {
        NqvSystem::setImageFileMode(false);
        guard.o.setVendorAndScannerID(scannerId);
        ui.init({1, 2});
        setCaps(caps);
    }
    // The capabilities travel by two routes: the focus values as parameters of the scanner
    // description, eject, load next and the multi-image type in the caps record. Both are handed
    // over in one call, so the window never sees one without the other.
    void setCaps(const SqvCapabilities& caps)
    {
        CqvBitmapHead description;
        description.parameterSet().setValue("HasAutoFocus", caps.autoFocus);
        description.parameterSet().setValue("HasGetSetFocusVal", caps.focusReadable);
        description.parameterSet().setValue("MaxExposure", 2.0);
        // Taken from the options and not passed in, so the description names the same scanner as
        // the options do.
        description.parameterSet().setValue("VendorAndScannerID", guard.o.getVendorAndScannerID());
        SqvScannerCaps record;
        // The record has no speaking names for these two: flagA carries eject and flagB carries
        // load next.
        record.flagA = caps.eject;
        record.flagB = caps.loadNext;
        record.multiImageType = caps.multiImageType;
        ui.setScannerCaps(description, record);
    }
    // Looked up by object name on every call and not cached, so it gives null once a test has
    // deleted the bar.
    QToolBar* workflowBar() const
    {
        return ui.getMainFloater()->findChild<QToolBar*>(QStringLiteral("doc_workflow_TBR"));
    }
    CqvScrollableFilterToolBar* filterBar() const
    {
        return ui.getMainFloater()->findChild<CqvScrollableFilterToolBar*>(QStringLiteral("doc_filter_TBR"));
    }
    // The filter bar's items: action and button names in order, a "|" after each separator row.
    QStringList filterItems() const
    {
        // A separator takes an entry of its own, so an index in this list is not a model row. With
        // a separator after row 0, row 1 is found at index 2. Items without a name still get an
        // entry, which keeps the size and the neighbours meaningful.
        QStringList items;
        const CqvToolbarModel* model = filterBar()->itemModel();
        const QList<QObject*> objects = model->objects();
        for (int row = 0; row < objects.size(); ++row) {
            const QString name = objects.at(row)->objectName();
            items << (name.isEmpty() ? QStringLiteral("<button>") : name);
            if (model->hasSeparatorAfter(row)) items << QStringLiteral("|");
        }
        return items;
    }
    // Null when the bar was built without a focus button, which the capability test relies on.
    QToolButton* focusButton() const { return filterBar()->toolButtonByName(QStringLiteral("doc_focus_TBN")); }

    // Declared before the window, so it is constructed first and destroyed last: the options get
    // their former values back after the window is gone.
    SqvOptionsGuard guard;
    CqvPreviewUI ui;
};

// Copies the action pointers into the vector type that syncToolBars() is called with; the actions
// themselves stay with the window.
std::vector<QAction*> standardList(const CqvPreviewUI& ui)
{
    const QList<QAction*>& list = ui.getToolBarActions();
    return std::vector<QAction*>(list.begin(), list.end());
}

// Gives the tool buttons in bar order. Actions shown by some other widget, such as a separator or
// the spacer, are passed over. A button without a name of its own is listed under its action's
// name, so a plain button reads "actionFilterGradation" and a decorated one "doc_scan_TBN".
QStringList buttonNames(QToolBar* bar)
{
    QStringList names;
    for (QAction* action : bar->actions())
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
            names << (button->objectName().isEmpty() ? action->objectName() : button->objectName());
    return names;
}

// A frame in the given focus state, front frame of the window.
std::unique_ptr<CqvScanFrame> frontFrameWithFocus(CqvPreviewUI& ui, int autoFocus, int manualFocus, double value)
{
    // The caller owns the frame and the window is merely told about it. The frame must therefore
    // live until slotScanFrameChanged(nullptr) has been called, as the tests do before it goes out
    // of scope.
    auto frame = std::make_unique<CqvScanFrame>();
    CqvParameterSet set;
    set.setValue("DoAutoFocus", autoFocus);
    set.setValue("DoFixedFocus", manualFocus);
    set.setValue("FixedFocusVal", value);
    frame->setParameter(set);
    ui.slotScanFrameChanged(frame.get());
    return frame;
}
} // namespace

// Runs syncToolBars() several times on one window, because reuse of the buttons and removal of the
// former decoration show only from the second run on.
TEST(PreviewUIToolBars, workflowBarDecoratesOnRequestNeverShowsPlixAndReusesItsButtons)
{
    SqvToolBarWindow window;
    CqvPreviewUI& ui = window.ui;
    const Ui_qvPreviewUI_actions& a = ui.ui();
    QToolBar* bar = window.workflowBar();
    ASSERT_NE(bar, nullptr);

    // Seven entries lead to five buttons: the null entry yields none, PLIX is left out, and the
    // pipette action is represented by the pipette button.
    const std::vector<QAction*> list {a.actionPrescanStart, nullptr, a.actionAutoStandard, a.actionFilterManPipMid,
        a.actionFilterPLIX, a.actionFilterGradation, a.actionScanStart};
    ui.toolBars().syncToolBars(list, true, true);
    EXPECT_EQ(buttonNames(bar), (QStringList {QStringLiteral("doc_prescan_TBN"), QStringLiteral("doc_auto_TBN"),
                                    QStringLiteral("doc_gradManPip_TBN"), QStringLiteral("actionFilterGradation"),
                                    QStringLiteral("doc_scan_TBN")}));
    EXPECT_FALSE(bar->actions().contains(a.actionFilterPLIX));
    EXPECT_FALSE(bar->actions().contains(a.actionFilterManPipMid)); // shown through the pipette button

    QToolButton* prescan = bar->findChild<QToolButton*>(QStringLiteral("doc_prescan_TBN"));
    ASSERT_NE(prescan, nullptr);
    // With a delayed popup a plain click still triggers the prescan, and the menu opens when the
    // button is held down.
    EXPECT_EQ(prescan->popupMode(), QToolButton::DelayedPopup);
    EXPECT_EQ(prescan->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(prescan->styleSheet(), QStringLiteral("QToolButton:menu-indicator {padding-bottom: 12px;}"));

    QToolButton* autoButton = ui.toolBars().getAutoToolButton();
    QToolButton* pipette = ui.toolBars().getPipetteToolButton();
    ASSERT_NE(autoButton, nullptr);
    ASSERT_NE(pipette, nullptr);
    // Unlike the prescan button, this one opens its menu at once on a click.
    EXPECT_EQ(pipette->popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(pipette->actions().last(), a.actionAutoReset);
    EXPECT_EQ(pipette->actions().size(), 4);
    EXPECT_EQ(autoButton->defaultAction(), a.actionAutoStandard);
    // Both are reached through any action of their group.
    EXPECT_EQ(ui.toolBars().toolButtonOfAction(a.actionAutoNight), autoButton);
    EXPECT_EQ(ui.toolBars().toolButtonOfAction(a.actionFilterManPipBlack), pipette);

    // The scan button ends the steps; the expanding spacer pushes what follows to the right.
    QWidget* afterScan = bar->widgetForAction(bar->actions().at(bar->actions().indexOf(a.actionScanStart) + 1));
    ASSERT_NE(afterScan, nullptr);
    EXPECT_EQ(afterScan->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

    // A second run: the same button objects, the options' default automatic on the auto button (the
    // automatics are commands, never checked), and without decoration the prescan and scan actions
    // are plain buttons.
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // SqvOptionsGuard does not cover this option, so the test saves it here and puts it back
    // itself after the last change.
    const int defaultAutomatics = options.getDefaultAutomaticsType();
    for (QAction* automatic : ui.findActionGroup(QStringLiteral("actiongrpauto"))->actions())
        EXPECT_FALSE(automatic->isCheckable()) << automatic->objectName().toStdString();
    // Type 2 is the value that puts actionAutoCCR on the button; the loop below tries values that
    // do not.
    options.setDefaultAutomaticsType(2);
    ui.toolBars().syncToolBars(list, false, false);
    // The bar lets go of its former buttons later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Checked after the deferred deletions have run, so the two buttons must have survived the
    // clearing of the bar. The next lines go on using the same pointers.
    EXPECT_EQ(ui.toolBars().getAutoToolButton(), autoButton);
    EXPECT_EQ(ui.toolBars().getPipetteToolButton(), pipette);
    EXPECT_EQ(autoButton->defaultAction(), a.actionAutoCCR);
    // Any other default, a motive preset among them, leaves the standard automatic on the button.
    for (int type : {0, 1, 9}) {
        options.setDefaultAutomaticsType(type);
        ui.toolBars().syncToolBars(list, false, false);
        EXPECT_EQ(autoButton->defaultAction(), a.actionAutoStandard) << type;
    }
    options.setDefaultAutomaticsType(defaultAutomatics);
    // The runs in the loop have left buttons waiting for deletion again. findChild() would still
    // find a former prescan or scan button until these events are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(bar->findChild<QToolButton*>(QStringLiteral("doc_prescan_TBN")), nullptr);
    EXPECT_EQ(bar->findChild<QToolButton*>(QStringLiteral("doc_scan_TBN")), nullptr);
    EXPECT_TRUE(bar->actions().contains(a.actionPrescanStart));
    EXPECT_FALSE(bar->actions().contains(a.actionFilterPLIX));
    // After five runs over the same bar the reused button must still be listed once, not once per
    // run.
    EXPECT_EQ(buttonNames(bar).count(QStringLiteral("doc_auto_TBN")), 1);

    // The standard list on its own: the bar holds exactly what the last call gave.
    ui.toolBars().syncToolBars(standardList(ui), true, true);
    // The pipette button was on the bar in the runs before and is not called for by the standard
    // list, so it has to disappear although the object is kept for reuse.
    EXPECT_FALSE(buttonNames(bar).contains(QStringLiteral("doc_gradManPip_TBN")));
    EXPECT_NE(bar->findChild<QToolButton*>(QStringLiteral("doc_scan_TBN")), nullptr);
}

// The window as it opens, the wizard off: its tool bar already shows the standard steps, the
// prescan and scan buttons decorated.
TEST(PreviewUIToolBars, theOpenedWindowShowsTheStandardStepsWithoutTheWizard)
{
    // The wizard is switched off before the window is constructed, because the test looks at what
    // opening alone puts on the bar; syncToolBars() is deliberately not called. The inner block
    // destroys the window before the former state is restored.
    CqvRWSOptions& wizard = CqvSingleton<CqvRWSOptions>::instance();
    const bool was = wizard.isActive();
    wizard.setActive(false);
    {
        SqvToolBarWindow window;
        QToolBar* bar = window.workflowBar();
        ASSERT_NE(bar, nullptr);
        const QStringList names = buttonNames(bar);
        EXPECT_TRUE(names.contains(QStringLiteral("doc_prescan_TBN"))) << names.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(names.contains(QStringLiteral("doc_scan_TBN"))) << names.join(QLatin1Char(' ')).toStdString();
    }
    wizard.setActive(was);
}

TEST(PreviewUIToolBars, withoutTheWorkflowBarNothingIsBuiltAndNothingBreaks)
{
    SqvToolBarWindow window;
    // Deleting a child takes it out of its parent, so a search by name no longer finds the bar.
    delete window.workflowBar();
    window.ui.toolBars().syncToolBars(standardList(window.ui), true, true);
    // The getter has to answer null, not the address of a button that was destroyed together with
    // the bar.
    EXPECT_EQ(window.ui.toolBars().getAutoToolButton(), nullptr);
}

TEST(PreviewUIToolBars, focusButtonAndItsSeparatorFollowTheScannerTable)
{
    struct SCase
    {
        const char* name;
        SqvCapabilities caps;
        bool focusButton;
        bool transportSeparator;
    };
    // One capability is switched on at a time, so a row shows that this one alone is enough.
    // Either focus capability brings the button and the separator; eject or a multi-image type
    // brings the separator without the button.
    const SCase cases[] = {
        {"nothing", {0, 0, false, false, 0}, false, false},
        {"autofocus", {1, 0, false, false, 0}, true, true},
        {"focus value only", {0, 1, false, false, 0}, true, true},
        {"eject only", {0, 0, true, false, 0}, false, true},
        {"multi-image type only", {0, 0, false, false, 1}, false, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SqvToolBarWindow window(c.caps);
        const Ui_qvPreviewUI_actions& a = window.ui.ui();
        EXPECT_EQ(window.focusButton() != nullptr, c.focusButton);
        EXPECT_EQ(window.ui.toolBars().getFocusToolButtonAction() != nullptr, c.focusButton);
        EXPECT_EQ(a.actionFocusNone->isVisible(), c.focusButton);
        // The separator after the paginator opens the transport and focus section.
        const QStringList items = window.filterItems();
        const int paginor = items.indexOf(QStringLiteral("actionPaginor"));
        // An index of -1 must stop the test here: -1 + 1 is 0, and the separator check below would
        // then look at the first item of the bar.
        ASSERT_GE(paginor, 0);
        // The size is compared first because at() must not be called beyond the end, as would
        // happen if the paginator were the last item.
        EXPECT_EQ(paginor + 1 < items.size() && items.at(paginor + 1) == QStringLiteral("|"), c.transportSeparator)
            << items.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(items.contains(QStringLiteral("actionEject")), c.caps.eject);
        EXPECT_FALSE(items.contains(QStringLiteral("actionOverview"))); // only from type 2 on
    }
}

TEST(PreviewUIToolBars, focusButtonShowsTheFramesFocusMode)
{
    struct SCase
    {
        const char* name;
        int scanner;
        int autoFocus;
        int manualFocus;
        double value;
        const char* action;
        const char* text;
    };
    // The rows give the order of precedence: autofocus before manual focus, and no mode when
    // neither is set. The same manual setting leads to actionFocusFixed on the scanner with fixed
    // stops. A null text means that the label is not compared.
    const SCase cases[] = {
        {"no focus mode", kAutofocusScanner, 0, 0, 0.0, "actionFocusNone", nullptr},
        {"autofocus", kAutofocusScanner, 1, 0, 0.0, "actionFocusAutoFocus", nullptr},
        {"autofocus wins over manual", kAutofocusScanner, 1, 1, 70.0, "actionFocusAutoFocus", nullptr},
        {"manual focus", kAutofocusScanner, 0, 1, 79.0, "actionFocusManual", "ManF\n1.5 mm"},
        {"manual on the fixed-stop scanner", kFixedFocusScanner, 0, 1, 89.0, "actionFocusFixed", nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both focus capabilities are on, so the button exists in every row and only the frame and
        // the scanner decide what it shows.
        SqvToolBarWindow window({1, 1}, c.scanner);
        auto frame = frontFrameWithFocus(window.ui, c.autoFocus, c.manualFocus, c.value);
        window.ui.toolBars().updateFocusButton();
        QToolButton* button = window.focusButton();
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->defaultAction(), nullptr);
        EXPECT_EQ(button->defaultAction()->objectName(), QLatin1String(c.action));
        if (c.text) EXPECT_EQ(button->text(), QLatin1String(c.text));
        // The frame is declared after the window and so is destroyed before it. The window has to
        // let go of it first, or it would be left with a pointer to a deleted frame.
        window.ui.slotScanFrameChanged(nullptr);
    }
}

TEST(PreviewUIToolBars, filterBarRebuildsWithoutLeftoversAndFollowsTheOstrelMode)
{
    SqvToolBarWindow window({1, 0, true, true, 2});
    CqvPreviewUI& ui = window.ui;
    CqvScrollableFilterToolBar* bar = window.filterBar();
    ASSERT_NE(bar, nullptr);
    const QStringList first = window.filterItems();
    EXPECT_TRUE(first.contains(QStringLiteral("doc_zoom_TBN")));
    EXPECT_TRUE(first.contains(QStringLiteral("doc_it8_TBN")));
    EXPECT_TRUE(first.contains(QStringLiteral("actionFilterDSKToggle")));
    EXPECT_TRUE(first.contains(QStringLiteral("actionOverview")));
    EXPECT_TRUE(first.contains(QStringLiteral("actionLoad")));
    EXPECT_FALSE(first.contains(QStringLiteral("actionPrevious")));
    // The count is recursive and serves as the baseline: a rebuild that left a button or holder
    // object under the bar would raise it.
    const int holders = bar->findChildren<QObject*>().size();

    // The zoom button is reached by name after the bar has taken it.
    ui.zoom().setZoomScale(0.4567);
    // The label is a rounded percentage: 0.4567 is 45.67 percent and reads 46%.
    EXPECT_EQ(bar->toolButtonByName(QStringLiteral("doc_zoom_TBN"))->text(), QStringLiteral("46%"));

    // A QPointer turns null when its object is destroyed. No deferred deletions are delivered
    // between the rebuild and the checks, so the rebuild must remove the old objects at once,
    // unlike the workflow bar.
    QPointer<QToolButton> oldZoom = bar->toolButtonByName(QStringLiteral("doc_zoom_TBN"));
    QPointer<QAction> oldFocus = ui.toolBars().getFocusToolButtonAction();
    ui.toolBars().buildFilterToolBar();
    EXPECT_EQ(window.filterItems(), first);
    EXPECT_TRUE(oldZoom.isNull());
    EXPECT_TRUE(oldFocus.isNull());
    EXPECT_NE(ui.toolBars().getFocusToolButtonAction(), nullptr);
    EXPECT_EQ(bar->findChildren<QObject*>().size(), holders); // nothing piles up

    // The Ostrel film mode drops the IT8 button, the dust removals and PLIX.
    window.guard.o.setOstrelModeUI(true);
    ui.toolBars().buildFilterToolBar();
    const QStringList ostrel = window.filterItems();
    for (const char* gone : {"doc_it8_TBN", "actionFilteriQLR", "actionFilterQLR", "actionFilterPLIX", "actionFilterDescreening"})
        EXPECT_FALSE(ostrel.contains(QLatin1String(gone))) << gone;
    EXPECT_TRUE(ostrel.contains(QStringLiteral("actionFilterTORM")));
}

TEST(PreviewUIToolBars, workflowWizardKeepsOnlyTheViewToolsOnTheFilterBar)
{
    SqvToolBarWindow window({1, 0});
    CqvRWSOptions& wizard = CqvSingleton<CqvRWSOptions>::instance();
    const bool was = wizard.isActive();
    wizard.setActive(true);
    window.ui.toolBars().buildFilterToolBar();
    // The list holds copied names, so the wizard can be set back before the checks and a failing
    // check leaves nothing switched on.
    const QStringList items = window.filterItems();
    wizard.setActive(was);
    // The five entries include any "|" for a separator, so this is not a count of buttons.
    EXPECT_EQ(items.size(), 5) << items.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(items.first(), QStringLiteral("actionAppInfo"));
    EXPECT_TRUE(items.contains(QStringLiteral("doc_zoom_TBN")));
    EXPECT_FALSE(items.contains(QStringLiteral("actionToggleHistory")));
}

TEST(PreviewUIToolBars, scanningWindowWithBothToolBarsAndTwoDocks)
{
    SqvToolBarWindow window({1, 1, true, true, 0});
    CqvPreviewUI& ui = window.ui;
    ui.toolBars().syncToolBars(standardList(ui), true, true);
    // Manual focus at 79.0 is the value the focus test also uses, so the label to expect in the
    // shown window is again "ManF" over "1.5 mm".
    auto frame = frontFrameWithFocus(ui, 0, 1, 79.0);
    ui.toolBars().updateFocusButton();

    CqvMainFloater* floater = ui.getMainFloater();
    for (const char* name : {"Gradation", "Histogram"}) {
        auto* panel = new QLabel(QStringLiteral("%1 panel").arg(QLatin1String(name)));
        panel->setMinimumHeight(120);
        auto* dock = new CqvDockWidget(QLatin1String(name), QLatin1String(name), panel, 1, true, true, false, 0, true,
            true, true, nullptr, floater);
        floater->addDockWidget(dock);
    }
    floater->resize(1200, 800);
    floater->show();
    // Showing and resizing are completed by events. They have to run before the label is read and
    // the picture is taken, so that the docks and bars are laid out.
    QApplication::processEvents();
    ASSERT_NE(window.focusButton(), nullptr);
    EXPECT_EQ(window.focusButton()->text(), QStringLiteral("ManF\n1.5 mm"));
    // Saving a picture does not create folders, so the target folder is made first.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(floater->grab().save(QStringLiteral(QV_SCREENS_DIR "/scanning-window-docks.png")));
    // As in the focus test, the window must drop the frame before the local owner deletes it.
    ui.slotScanFrameChanged(nullptr);
    floater->close();
}

TEST(PreviewUIToolBars, imageFilesGetTheCloneToolAndOneFreshJobManagerButtonPerRebuild)
{
    SqvToolBarWindow window;
    CqvPreviewUI& ui = window.ui;
    NqvSystem::setImageFileMode(true);
    ui.toolBars().buildFilterToolBar();
    // Taken after the first rebuild in image-file mode, so the second rebuild has an action to
    // replace. It must be a QPointer, as the object is expected to be destroyed.
    QPointer<QAction> first = ui.toolBars().getJobManagerAction();
    ui.toolBars().buildFilterToolBar();
    const QStringList items = window.filterItems();
    QPointer<QAction> second = ui.toolBars().getJobManagerAction();
    QToolButton* jobs = window.filterBar()->toolButtonForAction(ui.ui().actionShow_Jobs_ZRX);
    // This mode is global and not held by SqvOptionsGuard, so it is reset before the first ASSERT
    // can leave the test. What the checks need has been collected by then.
    NqvSystem::setImageFileMode(false);

    EXPECT_TRUE(first.isNull()); // the holder of the previous run is gone
    ASSERT_FALSE(second.isNull());
    EXPECT_FALSE(second->icon().isNull());
    ASSERT_NE(jobs, nullptr);
    auto* jobsButton = qobject_cast<CqvJobManagerToolButton*>(jobs);
    ASSERT_NE(jobsButton, nullptr);
    // Files dropped on the button go to the window's opening of images: an empty drop is logged.
    CqvLogCapture log;
    // The signal is emitted directly in place of a real drop. The log line proves that it is
    // connected to the opening of images, without a file having to be opened.
    emit jobsButton->signalFileInfosDropped(QList<QUrl>());
    const QString logged = log.lines().join(QLatin1Char('\n'));
    EXPECT_TRUE(logged.contains(QStringLiteral("list of given files is empty"))) << logged.toStdString();
    EXPECT_TRUE(items.contains(QStringLiteral("actionFilterCloneTool")));
    EXPECT_TRUE(items.contains(QStringLiteral("actionFilterPLIX")));
    EXPECT_FALSE(items.contains(QStringLiteral("actionShow_Jobs")));
}

// An autofocus frame that comes to the front without a point: one whose point is found in the
// preview asks for the search again, any other focuses on its centre.
TEST(PreviewUIToolBars, anAutofocusFrameWithoutAPointIsSearchedOrCentred)
{
    SqvToolBarWindow window({1, 1});
    CqvPreviewUI& ui = window.ui;
    ASSERT_NE(window.focusButton(), nullptr);
    QSignalSpy search(ui.ui().actionFocusSearch, &QAction::triggered);
    // The frame differs between the rounds in foundPoint alone. Without it the window sets a point
    // itself and starts no search; with it the search is triggered once and the point stays unset
    // for that search to fill.
    for (const bool found : {false, true}) {
        SCOPED_TRACE(found ? "found in the preview" : "the user's");
        CqvScanFrame frame;
        // The area lies away from the left edge, so its centre has a non-zero x and 0.0 can stand
        // for a point that was not set.
        frame.setAreaInches(CqvRotatedRectD(1.0, 1.0, 2.0, 3.0, 0.0));
        SqvFocusInfo focus;
        focus.doAutoFocus = 1;
        focus.foundPoint = found;
        frame.setFocusInfo(focus);
        // Drops what was counted before, so the expected 0 or 1 belongs to this round's frame
        // change.
        search.clear();
        ui.slotScanFrameChanged(&frame);
        EXPECT_EQ(search.count(), found ? 1 : 0);
        // With foundPoint false the x must have become non-zero, so true is compared with true;
        // with foundPoint set it must still be 0.0, so false with false.
        EXPECT_EQ(frame.getFocusInfo().autoFocusX != 0.0, !found) << "the centre";
        ui.slotScanFrameChanged(nullptr);
    }
}

// The floating filter bar docks back with a fade of its image, except over the light table.
TEST(PreviewUIToolBars, theFilterBarDocksBackWithAFadeUnlessTheLightTableShows)
{
    SqvShownLightTable lightTable;
    SqvToolBarWindow window;
    CqvMainFloater* floater = window.ui.getMainFloater();
    CqvScrollableFilterToolBar* bar = window.filterBar();
    ASSERT_NE(bar, nullptr);
    auto* document = qobject_cast<QMainWindow*>(bar->parentWidget());
    ASSERT_NE(document, nullptr);
    floater->show();
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "over the light table" : "over the preview");
        lightTable.shown = shown;
        // A fade still running from earlier would be counted with this round's result below, so
        // the round starts when none is left.
        ASSERT_TRUE(QTest::qWaitFor([&] { return floater->findChildren<CqvFadeoutWidget*>().isEmpty(); }));
        // floated, as a drag out of the window leaves it
        document->removeToolBar(bar);
        // The Qt::Tool flag makes the bar a window of its own, which is what isFloating() reports.
        // setParent() hides the widget, so it has to be shown again.
        bar->setParent(document, Qt::Tool);
        bar->show();
        ASSERT_TRUE(bar->isFloating());
        QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        // Counted straight after the double-click, since the fade widget removes itself when it
        // has run out and waiting first could miss it.
        EXPECT_EQ(floater->findChildren<CqvFadeoutWidget*>().size(), shown ? 0 : 1);
        // The bar changes its width gradually while docking, so the area is checked once that has
        // ended. It must be the left one with or without the fade.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !bar->isWidthAnimating(); }));
        EXPECT_EQ(document->toolBarArea(bar), Qt::LeftToolBarArea);
    }
}
