/*
 * Tests the options dialog on three levels: the bare generated forms, single pages built by the
 * controller, and the whole modal dialog. The options live in process-wide singletons, so a test
 * that changes them first creates OptionsGuard, and the two tests that write workflow data also
 * create WorkflowGuard; declared ahead of the controller, a guard restores after the pages and the
 * controller are gone. A page takes its contents from the options while it is built, so the page
 * tests set options first, then call createPage, then drive the widgets and read the options back.
 * The dialog tests hand runDialog a callback that runs while the dialog is open, and check stored
 * state, signals and log text after it returns.
 */
#include "OptionsDialog/qvFilterInterfaceOptions.h"

#include "../Dialog/qvModalBoxAnswer.h"
#include "qvOptionFormsTable.h"
#include "qvTestLog.h"

#include "Dialog/qvTabber.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "OptionsDialog/ui_qvOptionAutoWidget.h"
#include "OptionsDialog/ui_qvOptionCMSWidget.h"
#include "OptionsDialog/ui_qvOptionGeneralWidget.h"
#include "OptionsDialog/ui_qvOptionRoutewiseWidget.h"
#include "OptionsDialog/ui_qvOptionSpecialWidget.h"
#include "OptionsDialog/ui_qvOptionZRXWidget.h"

#include "qvTestEnv.h"
#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
// Hands out the shared instance by reference, not a copy: what one test writes here is what the
// pages read, and it would still be there for the next test.
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Puts back the options these tests change.
class OptionsGuard
{
public:
    // Reads every value through the public getters before the test body writes anything, so the
    // guard has to be the first object in a test. A value set before the guard exists would be
    // taken for the original one.
    OptionsGuard()
        : mLevel(options().getLastSelectedLevel()),
          mMaxFactor(options().getMaximumHiResPrescanFactor()),
          mTemp(options().getSelectedTempPath()),
          mInputMatch(int(options().getCMSInputMatch())),
          mPosNeg(options().getPosNegMode()),
          mDefault(options().getDefaultSetting()),
          mUnit(int(options().getUnitDimension())),
          mRadius(options().getDensitometerRadius()),
          mCMY(options().getIsColorModelCMY()),
          mZrxSpeed(options().getZRXScrollSpeed()),
          mZrxNew(options().getZRXWatchNewDeletedFiles()),
          mZrxThird(options().getZRXWatchThirdPartyChangedFiles()),
          mIntent(int(options().getCMSRenderingIntent())),
          mEmbed(options().getCMSWantEmbedProfile()),
          mShow(options().getShowAfterScan()),
          mHisto(options().getHiResDataForHistograms()),
          mRaw(options().getQuorraRAWAllowed()),
          mPassword(options().getSACPassWord()),
          mScannerId(options().getVendorAndScannerID()),
          mTargetBlack(options().getAutoTargetBlack()),
          mTargetWhite(options().getAutoTargetWhite()),
          mLight(options().getStoredAutoMidtoneExtendToLight()),
          mSound(options().getPhononFinalSound()),
          mDock(options().getDockWidgetAnimationDuration()),
          mThreshBlack(options().getAutoThresholdBlack()),
          mOutset(options().getFoundFramesOutset())
    { }
    // Runs on every way out of the test body, also when a failed ASSERT returns early, so a
    // failing test does not hand changed options to the next one.
    ~OptionsGuard()
    {
        CqvFilterOptions& o = options();
        o.slotSetLastSelectedLevel(mLevel);
        o.setMaximumHiResPrescanFactor(mMaxFactor);
        o.setSelectedTempPath(mTemp);
        o.setCMSInputMatch(mInputMatch);
        o.setPosNegMode(mPosNeg);
        o.setDefaultSettingName(mDefault);
        o.setUnitDimension(mUnit);
        o.setDensitometerRadius(mRadius);
        o.setIsColorModelCMY(mCMY);
        o.setZRXScrollSpeed(mZrxSpeed);
        o.setZRXWatchNewDeletedFiles(mZrxNew);
        o.setZRXWatchThirdPartyChangedFiles(mZrxThird);
        o.setCMSRenderingIntent(mIntent);
        o.setCMSWantEmbedProfile(mEmbed);
        o.setShowAfterScan(mShow);
        o.setHiResDataForHistograms(mHisto);
        o.setQuorraRAWAllowed(mRaw);
        // The setter takes the plain text while the getter returns a derived form of it, so the
        // text that was read is not written back. What can be restored is the state in which
        // nothing was stored.
        if (mPassword.isEmpty()) o.setSACPassword(QString());
        o.setVendorAndScannerID(mScannerId);
        o.setAutoTargetBlack(mTargetBlack);
        o.setAutoTargetWhite(mTargetWhite);
        // This setter expects the stored scale, in which 5 stands for a factor of -2.5. That is
        // why the constructor reads getStoredAutoMidtoneExtendToLight and not the getter that
        // returns the converted factor.
        o.setAutoMidtoneExtendToLight(mLight);
        o.setPhononFinalSound(mSound);
        o.setDockWidgetAnimationDuration(unsigned(mDock));
        o.setAutoThresholdBlack(mThreshBlack);
        o.setFFOutset(mOutset);
    }

private:
    // Members are initialised in the order of declaration, which here matches the order of the
    // constructor's list. Keep both in step when adding an option, and add the matching setter
    // call to the destructor.
    int mLevel, mMaxFactor;
    QString mTemp;
    int mInputMatch, mPosNeg;
    QString mDefault;
    int mUnit, mRadius;
    bool mCMY;
    int mZrxSpeed;
    bool mZrxNew, mZrxThird;
    int mIntent;
    bool mEmbed, mShow, mHisto, mRaw;
    QString mPassword;
    int mScannerId;
    // The first two are fractions from 0 to 1 in these tests; mLight is on the stored scale of its
    // setter and not the factor itself.
    float mTargetBlack, mTargetWhite, mLight;
    QString mSound;
    int mDock;
    float mThreshBlack;
    int mOutset;
};

// Runs the dialog; `inside` sees it while it is open, then the dialog is closed.
void runDialog(CqvFilterInterfaceOptions& controller, int startPage, bool notify,
    const std::function<void(CqvFilterInterfaceOptions&)>& inside)
{
    // Queued before the dialog exists and delivered once the dialog's own event loop runs, because
    // the exec call below blocks. Capturing by reference works since this function's frame stays
    // alive until that call has returned.
    QTimer::singleShot(0, [&] {
        // Without a dialog the callback is skipped, so a test that depends on checks inside it
        // gets no result from them.
        if (QDialog* dialog = controller.dialog()) {
            inside(controller);
            // Ends the blocking call below. A failed ASSERT inside the callback returns from the
            // callback alone, so this line is still reached and the test does not hang in an open
            // dialog.
            dialog->close();
        }
    });
    // By the time this returns the closing work is done: the tab position is stored, the notice is
    // sent if notify is set, and the preferences are logged. Tests check those effects right after
    // runDialog.
    controller.execOptionsDialog(nullptr, nullptr, {}, {}, {}, {}, {}, notify, startPage);
}

// The folder comes from a macro that must expand to a string literal, as QStringLiteral accepts
// nothing else. mkpath creates missing parents and also succeeds when the folder is already there,
// so repeated calls are fine.
QString screensFolder()
{
    const QString folder = QStringLiteral(QV_SCREENS_DIR);
    QDir().mkpath(folder);
    return folder;
}

// Finds a descendant by object name and type; a base class matches too, so child with QSlider also
// finds a CqvSlider. EXPECT is used because the ASSERT macros return without a value and cannot
// stand in a function that returns a pointer. The streamed name tells which widget is missing.
template<class T>
T* child(QWidget* page, const char* name)
{
    T* widget = page->findChild<T*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}
} // namespace

// ---- the forms

TEST(OptionsForms, EveryNamedWidgetHasItsClassTextTooltipAndFixedSize)
{
    // Owns the pages for the whole test. The form objects below hold plain pointers into these
    // widgets, and moving a unique_ptr into the map leaves the widget itself where it is, so those
    // pointers stay valid.
    std::map<QString, std::unique_ptr<QWidget>> pages;
    // The page is handed to setupUi without an object name, which the name check in the loop
    // relies on. The setup parameter is generic because the form classes have no common base with
    // a setupUi to call.
    const auto build = [&](const char* name, auto setup) {
        auto page = std::make_unique<QWidget>();
        setup(page.get());
        pages[QLatin1String(name)] = std::move(page);
    };
    // One object of each generated class; they have to outlive the lambdas that fill them, and cms
    // is read again further down.
    Ui_OptionGeneralWidget general;
    Ui_OptionCMSWidget cms;
    Ui_OptionAutoWidget automatic;
    Ui_OptionSpecialWidget special;
    Ui_OptionZRXWidget zrx;
    Ui_OptionRoutewiseWidget routewise;
    build("OptionGeneralWidget", [&](QWidget* w) { general.setupUi(w); });
    build("OptionCMSWidget", [&](QWidget* w) { cms.setupUi(w); });
    build("OptionAutoWidget", [&](QWidget* w) { automatic.setupUi(w); });
    build("OptionSpecialWidget", [&](QWidget* w) { special.setupUi(w); });
    build("OptionZRXWidget", [&](QWidget* w) { zrx.setupUi(w); });
    build("OptionRoutewiseWidget", [&](QWidget* w) { routewise.setupUi(w); });

    int checked = 0;
    // Each table row describes one widget. A null text means the text is not checked, a null
    // tooltip means that the tooltip must be empty, and a width or height of 0 means that this
    // direction is not fixed.
    for (const NqvOptionFormsTable::SqvFormWidget& row : NqvOptionFormsTable::kWidgets) {
        SCOPED_TRACE(row.name);
        // at() throws for a form name that was not built above, whereas operator[] would quietly
        // add a null page and the next line would dereference it.
        QWidget* page = pages.at(QLatin1String(row.form)).get();
        EXPECT_EQ(page->objectName(), QLatin1String(row.form)) << "an unnamed page takes the form's name";
        // Asks for all matches and not just the first, so a name used twice on one form fails as
        // well. The ASSERT is needed because front() must not be called on an empty list.
        const QList<QWidget*> found = page->findChildren<QWidget*>(QLatin1String(row.name));
        ASSERT_EQ(found.size(), 1);
        QWidget* widget = found.front();
        // Compares the exact class and not mere inheritance: a plain QSlider in place of a
        // CqvSlider would fail here although it passes a cast to QSlider.
        EXPECT_STREQ(widget->metaObject()->className(), row.className);
        // The text is read as a property by name, so labels, buttons and other classes with a text
        // go through the same line without a cast.
        if (row.text) EXPECT_EQ(widget->property("text").toString(), QString::fromUtf8(row.text));
        EXPECT_EQ(widget->toolTip(), row.toolTip ? QString::fromUtf8(row.toolTip) : QString());
        // Qt has no flag for a fixed size; a widget is fixed in one direction when its minimum and
        // maximum there are equal, so both are compared.
        if (row.fixedWidth) {
            EXPECT_EQ(widget->minimumWidth(), row.fixedWidth);
            EXPECT_EQ(widget->maximumWidth(), row.fixedWidth);
        }
        if (row.fixedHeight) {
            EXPECT_EQ(widget->minimumHeight(), row.fixedHeight);
            EXPECT_EQ(widget->maximumHeight(), row.fixedHeight);
        }
        ++checked;
    }
    // Keeps the loop from passing without having checked anything: an empty or badly shortened
    // table yields a small count and fails here. At least 201 rows are needed.
    EXPECT_GT(checked, 200);

    // The arrow of the conversion rows is one character, not an ASCII stand-in.
    EXPECT_EQ(cms.optCMS_inputMatch_LBL->text(), QString::fromUtf8("Input \xE2\x86\x92 Working Space"));
    // Initial sizes and window titles; only the Auto form sets no title.
    EXPECT_EQ(pages.at("OptionGeneralWidget")->size(), QSize(670, 566));
    // Size the form sets on the page itself; no layout has run, as the pages are not shown in this
    // test.
    EXPECT_EQ(pages.at("OptionRoutewiseWidget")->size(), QSize(738, 679));
    EXPECT_EQ(pages.at("OptionCMSWidget")->windowTitle(), QStringLiteral("Form"));
    EXPECT_TRUE(pages.at("OptionAutoWidget")->windowTitle().isEmpty());

    // English (United States) only where decimal numbers are typed.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    for (const auto& [name, page] : pages) {
        // Names the pages that must carry the locale; the comparison below works both ways, so a
        // page outside this list fails if it sets the locale explicitly.
        const bool decimal
            = name == "OptionGeneralWidget" || name == "OptionCMSWidget" || name == "OptionAutoWidget";
        // Comparing the locale alone is not enough: on a machine that runs in US English every
        // widget has that locale by default. The attribute is set when a locale was assigned to
        // the widget explicitly.
        EXPECT_EQ(page->locale() == us && page->testAttribute(Qt::WA_SetLocale), decimal)
            << name.toStdString();
    }
}

// The page name matters because the dialog tests find pages by names such as PrefTab3, so setupUi
// may name a page only when it has no name yet. The rest of the test pins slider ranges and the
// moment at which a slider reports.
TEST(OptionsForms, SetupKeepsAGivenNameAndSlidersHaveTheirRanges)
{
    QWidget named;
    named.setObjectName(QStringLiteral("PrefTab3"));
    Ui_OptionSpecialWidget special;
    special.setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("PrefTab3"));

    // The dock-animation slider is inverted: its left end is slow (1000), its right end fast (0).
    CqvSlider* dock = special.optSpecial_DWAnimationDuration_SLD;
    // Start value given by the form alone; no controller is involved here, so no stored option can
    // have changed it.
    EXPECT_EQ(dock->value(), 600);
    EXPECT_TRUE(dock->invertedAppearance());
    // The page is shown and pending events are handled first, so the key presses below reach a
    // visible slider that has been laid out.
    named.resize(700, 760);
    named.show();
    QApplication::processEvents();
    // End goes to the maximum and Home to the minimum, whichever side each is drawn on. The
    // inverted look changes the drawing and not the values, hence 1000 for End and 0 for Home.
    QTest::keyClick(dock, Qt::Key_End);
    EXPECT_EQ(dock->value(), 1000);
    QTest::keyClick(dock, Qt::Key_Home);
    EXPECT_EQ(dock->value(), 0);
    EXPECT_EQ(special.optSpecial_MaxOffsetIQLR_SLD->minimum(), 1);
    EXPECT_EQ(special.optSpecial_MaxOffsetIQLR_SLD->maximum(), 70);
    EXPECT_EQ(special.optSpecial_MaxOffsetDeepstack_SLD->minimum(), 1);
    EXPECT_EQ(special.optSpecial_MaxOffsetDeepstack_SLD->maximum(), 200);
    // The slider clamps into its range of 1 to 70, so asking for 0 gives 1. Code that reads the
    // slider therefore cannot get 0 from it.
    special.optSpecial_MaxOffsetIQLR_SLD->setValue(0);
    EXPECT_EQ(special.optSpecial_MaxOffsetIQLR_SLD->value(), 1) << "0 is out of reach";

    // The light-table slider reports only when the handle is let go.
    QWidget zrxPage;
    Ui_OptionZRXWidget zrx;
    zrx.setupUi(&zrxPage);
    zrxPage.show();
    QApplication::processEvents();
    CqvSlider* speed = zrx.optZRX_ControlSpeed_SLD;
    EXPECT_EQ(speed->value(), 50);
    // The spy starts after the initial value is in place, so its count covers just the drag that
    // follows.
    QSignalSpy changed(speed, &QSlider::valueChanged);
    speed->setSliderDown(true);
    // With the handle held down this moves the position but leaves the value at 50, as the slider
    // does not track the drag. The empty spy in the next line proves it.
    speed->setSliderPosition(80);
    EXPECT_EQ(changed.count(), 0);
    // Letting go takes over the position as the value, which gives one signal with the final 80
    // and none for places passed on the way.
    speed->setSliderDown(false);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 80);
}

// ---- the controller

TEST(OptionsDialog, PagesAndStartPages)
{
    // Destroyed last because it is declared first, so the options go back after the controller has
    // finished with them.
    const OptionsGuard guard;
    CqvFilterInterfaceOptions controller;

    // Leave the dialog on the CMS tab; start page 7 brings it back.
    runDialog(controller, CqvFilterInterfaceOptions::PageGeneral, false, [](CqvFilterInterfaceOptions& c) {
        // Ids and positions are different things: the id list has a gap at 5, so the page with id
        // 6 stands at position 5. For 0 to 4 the two numbers are the same.
        EXPECT_EQ(c.pageIds(), (QVector<int> {0, 1, 2, 3, 4, 6}));
        ASSERT_EQ(c.pageStack()->count(), 6);
        QStringList names;
        // Stack order is checked through object names, since the names carry the page id and would
        // reveal two pages that were swapped.
        for (int i = 0; i < c.pageStack()->count(); ++i) names << c.pageStack()->widget(i)->objectName();
        EXPECT_EQ(
            names, (QStringList {"PrefTab0", "PrefTab1", "PrefTab2", "PrefTab3", "PrefTab4", "PrefTab6"}));
        EXPECT_EQ(c.dialog()->findChild<QWidget*>(QStringLiteral("PrefTab5")), nullptr);
        EXPECT_TRUE(c.hasPageForms());
        // Limited to direct children, so that a tool button nested deeper in the tabber would not
        // be counted as a tab.
        const QList<QToolButton*> tabs
            = c.tabber()->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(tabs.size(), 6);
        // A real click and not a call, so the whole path is covered: the tab button, the switch of
        // the stacked page and the window title.
        QTest::mouseClick(tabs[2], Qt::LeftButton);
        EXPECT_EQ(c.pageStack()->currentWidget()->objectName(), QStringLiteral("PrefTab2"));
        EXPECT_EQ(c.dialog()->windowTitle(), QStringLiteral("CMS"));
    });
    EXPECT_EQ(options().getLastSelectedLevel(), 2) << "the tab position is stored";
    // The pages are destroyed with the dialog, so the row tables must be emptied too; a leftover
    // pointer would refer to a deleted widget. The combo boxes below follow the same rule.
    for (QCheckBox* box : controller.routewiseCheckBoxes()) EXPECT_EQ(box, nullptr);
    for (QComboBox* box : controller.routewiseComboBoxes()) EXPECT_EQ(box, nullptr);
    EXPECT_FALSE(controller.hasPageForms());
    EXPECT_EQ(controller.dialog(), nullptr);
    // Without forms the slots that read them do nothing.
    const int unit = int(options().getUnitDimension());
    // Passes a number that differs from the stored one, 3 if the unit is 2 and otherwise 2, so
    // that storing the argument directly would show up in the comparison below.
    controller.slotUnitDimensionIndexChanged(unit == 2 ? 3 : 2);
    controller.slotCMSInputMatchIndexChanged(1);
    controller.slotParameterIndexChanged(1);
    EXPECT_EQ(int(options().getUnitDimension()), unit);

    runDialog(
        controller, CqvFilterInterfaceOptions::PageLastSelected, false, [](CqvFilterInterfaceOptions& c) {
            // PageLastSelected is resolved through the position stored on the previous close,
            // which was 2, so the CMS page comes up without being named.
            EXPECT_EQ(c.pageStack()->currentWidget()->objectName(), QStringLiteral("PrefTab2"));
        });

    // The soft-proof toggle's call: CMS, and one notice when the dialog closes.
    QSignalSpy closed(&options(), &CqvFilterOptions::signalPrefsOnSoftProofToggleClosed);
    // The third argument asks for the notice. The count is 0 while the dialog is open and 1 after
    // the call, which fixes the moment as well as the number.
    runDialog(controller, CqvFilterInterfaceOptions::PageCMS, true, [&](CqvFilterInterfaceOptions& c) {
        EXPECT_EQ(c.pageStack()->currentWidget()->objectName(), QStringLiteral("PrefTab2"));
        EXPECT_EQ(closed.count(), 0);
    });
    EXPECT_EQ(closed.count(), 1);

    // Page 5 has no tab: logged, and the dialog opens on General.
    CqvLogCapture log;
    runDialog(controller, CqvFilterInterfaceOptions::PageSAC, false, [](CqvFilterInterfaceOptions& c) {
        // An id without a tab must not leave the stack without a page, so the first page has to be
        // showing.
        EXPECT_EQ(c.pageStack()->currentWidget()->objectName(), QStringLiteral("PrefTab0"));
        // The Routewise page fills its row tables while it exists; row 0 never has controls.
        EXPECT_EQ(c.routewiseCheckBoxes()[0], nullptr);
        // The tables are indexed by row number, and an entry stays null where the row lacks that
        // control: row 14 has no check box, rows 9 and 16 have no combo box. Any loop over the
        // tables has to test for null.
        EXPECT_NE(c.routewiseCheckBoxes()[1], nullptr);
        EXPECT_EQ(c.routewiseCheckBoxes()[14], nullptr);
        EXPECT_EQ(c.routewiseComboBoxes()[9], nullptr);
        EXPECT_EQ(c.routewiseComboBoxes()[16], nullptr);
    });
    EXPECT_TRUE(log.text().contains(QStringLiteral("CqvTabber::slotSetCurrentIndex: index was not found!")));
    // The count is still the 1 from the earlier run, as this run passed false.
    EXPECT_EQ(closed.count(), 1) << "no notice without the flag";
    EXPECT_FALSE(controller.hasPageForms());
}

// Saves an image of each page for viewing by eye and, along the way, checks how the dialog's size
// follows the page.
TEST(OptionsDialog, PagesAreGrabbedForALook)
{
    const OptionsGuard guard;
    CqvFilterInterfaceOptions controller;
    // Listed in tab order, because the loop index serves both as position in the tabber and as
    // index here. The last name belongs to position 5, which is id 6.
    const char* const names[] = {"general", "auto", "cms", "special", "zrx", "routewise"};
    std::vector<int> heights;
    runDialog(controller, CqvFilterInterfaceOptions::PageGeneral, false, [&](CqvFilterInterfaceOptions& c) {
        for (int position = 0; position < 6; ++position) {
            // Takes a position and not a page id, so 5 is valid here even though there is no page
            // with the id 5.
            c.tabber()->slotSetCurrentIndex(position);
            // Lets the layout and the new dialog size settle before the picture is taken and the
            // height is read; otherwise both could still belong to the page before.
            QApplication::processEvents();
            const QString file
                = screensFolder() + QStringLiteral("/options-") + QLatin1String(names[position]) + ".png";
            EXPECT_TRUE(c.dialog()->grab().save(file)) << file.toStdString();
            heights.push_back(c.dialog()->height());
            // The size is locked again for each page and not just once, so equality has to hold
            // after every switch.
            EXPECT_EQ(c.dialog()->minimumSize(), c.dialog()->maximumSize()) << "the user cannot resize it";
        }
    });
    // The dialog fits each page: the short light-table page after the long special page.
    ASSERT_EQ(heights.size(), 6u);
    // Position 3 is the special page, 4 the light-table page and 5 the workflow page. Shrinking
    // from 3 to 4 is the harder case, since a dialog that only grows would pass the second
    // comparison but not this one.
    EXPECT_LT(heights[4], heights[3]);
    EXPECT_GT(heights[5], heights[4]);
}

// Closing the dialog writes the preferences to the log. This test makes sure that neither the
// typed password nor the form in which it is stored appears in that text.
TEST(OptionsDialog, LogBlockAfterClosingHoldsNoSecret)
{
    const OptionsGuard guard;
    const QString password = QStringLiteral("Archiv-Geheim-4711");
    options().setSACPassword(password);
    // Establishes that something is stored and in which form. Without it the searches below could
    // succeed simply because there was nothing to log.
    ASSERT_TRUE(options().getSACPassWord().startsWith(QLatin1String("pbkdf2-sha256$")));
    // Starts after the password was set, so the captured text covers opening and closing the
    // dialog and not the setter call.
    CqvLogCapture log;
    CqvFilterInterfaceOptions controller;
    runDialog(controller, CqvFilterInterfaceOptions::PageGeneral, false, [](CqvFilterInterfaceOptions&) {});
    const QString text = log.text();
    // The block must be there exactly once; on an empty log all of the searches below would pass
    // and prove nothing.
    EXPECT_EQ(text.count(QStringLiteral("*** Preferences ***")), 1);
    EXPECT_FALSE(text.contains(password));
    EXPECT_FALSE(text.contains(QLatin1String("pbkdf2-sha256$")));
    // Looks for a free-standing word of exactly 40 lowercase hex digits. The word boundaries on
    // both sides keep a longer run of digits from matching.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\b[0-9a-f]{40}\\b"))));
}

// ---- the General and CMS pages

TEST(OptionsGeneralPage, FactorRowTempFolderDefaultSettingAndPresetName)
{
    const OptionsGuard guard;
    struct Case
    {
        int maxFactor;
        QStringList factors;
    };
    // The list holds the powers of two up to the maximum: 6 gives 1x, 2x and 4x because 8 is too
    // large, and 8 adds 8x. With a maximum of 1 there is nothing to choose, so the list is empty
    // and the row is hidden.
    const Case cases[] = {{1, {}}, {6, {"1x", "2x", "4x"}}, {8, {"1x", "2x", "4x", "8x"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxFactor);
        // Has to come before createPage, as the page fills the list while it is built.
        options().setMaximumHiResPrescanFactor(c.maxFactor);
        CqvFilterInterfaceOptions controller;
        // Builds one page without a dialog. The page has no parent, so the unique_ptr owns it, and
        // being declared after the controller it is destroyed first.
        std::unique_ptr<QWidget> page(controller.createPage(CqvFilterInterfaceOptions::PageGeneral));
        // isVisible is false for every child of a window that is not shown, so without this call
        // the visibility checks below could not tell a hidden row from a visible one.
        page->show();
        auto* box = child<QComboBox>(page.get(), "optGen_hiResFac_CBB");
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        EXPECT_EQ(texts, c.factors);
        EXPECT_EQ(box->isVisible(), !c.factors.isEmpty());
        EXPECT_EQ(child<QLabel>(page.get(), "optGen_hiResFac_LBL")->isVisible(), !c.factors.isEmpty());
        EXPECT_EQ(child<QCheckBox>(page.get(), "optGen_useHiResDataForHistograms_CBX")->isVisible(),
            !c.factors.isEmpty());
    }

    {
        QTemporaryDir temp;
        // The folder exists while it is stored and is gone when the page is built. The page must
        // cope with that by showing the root path in both the label and its tooltip.
        const QString vanished = temp.path() + QStringLiteral("/gone");
        QDir().mkpath(vanished);
        options().setSelectedTempPath(vanished);
        QDir(vanished).removeRecursively();
        // A stored name that is missing from the list must select the first entry and not leave
        // the box without a selection.
        options().setDefaultSettingName(QStringLiteral("No Such Setting"));
        CqvFilterInterfaceOptions controller;
        std::unique_ptr<QWidget> page(controller.createPage(CqvFilterInterfaceOptions::PageGeneral));
        page->show();
        auto* folder = child<QLabel>(page.get(), "optGen_pathTempFiles_LBL");
        EXPECT_EQ(folder->text(), QDir::rootPath());
        EXPECT_EQ(folder->toolTip(), QDir::rootPath());
        auto* defaults = child<QComboBox>(page.get(), "optGen_defaultSet_CBB");
        EXPECT_EQ(defaults->currentIndex(), 0);
        EXPECT_EQ(defaults->currentText(), QStringLiteral("Factory Default"));

        // The AutoScan row stays hidden; the preset name edit takes no path characters.
        EXPECT_FALSE(child<QLineEdit>(page.get(), "optGen_autoScanIP_LED")->isVisible());
        EXPECT_FALSE(child<QPushButton>(page.get(), "optGen_savePrefs_PBN")->isVisible());
        auto* name = child<QLineEdit>(page.get(), "optGen_persToolDlg_LED");
        EXPECT_FALSE(name->isVisible());
        // The edit for the name is hidden until the New button is pressed, and it has to be
        // visible before keys are sent to it.
        QTest::mouseClick(child<QPushButton>(page.get(), "optGen_persToolDlgNew_PBN"), Qt::LeftButton);
        EXPECT_TRUE(name->isVisible());
        // The text is typed key by key so that the edit can refuse single characters. The slash is
        // dropped and the letters around it close up, while spaces, brackets, the comma, the dot
        // and digits are accepted.
        QTest::keyClicks(name, QStringLiteral("My/Set (2), v.1"));
        EXPECT_EQ(name->text(), QStringLiteral("MySet (2), v.1"));
    }
}

TEST(OptionsCMSPage, InputProfileBoxFollowsTheMatchingModeAndNegativeMode)
{
    // The two halves use separate blocks, so the first page and its controller are gone before the
    // options change and the second page is built from the new values.
    const OptionsGuard guard;
    options().setPosNegMode(EqvActionPosNeg_Positive);
    options().setCMSInputMatch(0);
    {
        CqvFilterInterfaceOptions controller;
        std::unique_ptr<QWidget> page(controller.createPage(CqvFilterInterfaceOptions::PageCMS));
        auto* input = child<QComboBox>(page.get(), "optCMS_inputProf_CBB");
        // Matching mode 0 means that no input conversion takes place, so the box is disabled and
        // its tooltip tells the user what to choose first.
        EXPECT_FALSE(input->isEnabled());
        EXPECT_EQ(input->toolTip(),
            QStringLiteral(
                "Input profile selection is deactivated. Please choose a color management engine for "
                "\"Input -> Working Space\" conversion first."));
        EXPECT_EQ(input->itemText(0), QStringLiteral("<None>"));
        EXPECT_EQ(input->itemText(1), QStringLiteral("<Embedded>"));
        // This entry stores a fixed marker where one would expect a file path, so code that reads
        // the item data has to tell the two apart.
        EXPECT_EQ(input->itemData(1).toString(), QStringLiteral("orvalink_embedded"));
        // The check depends on the state of the options: it applies just when no embedded profile
        // is known, since with one the entry may be the current choice.
        if (options().getCMSEmbeddedProfileName().isEmpty())
            EXPECT_NE(input->currentIndex(), 1) << "no embedded profile, so \"<Embedded>\" is not the input";
        // Choosing a matching engine gives the selection back.
        auto* match = child<QComboBox>(page.get(), "optCMS_inputMatch_CBB");
        // Looks the entry up by its stored number and not by its position, so the test does not
        // depend on how many engines are listed before it. The change of index triggers the slot
        // that stores the mode and enables the box.
        match->setCurrentIndex(match->findData(1));
        EXPECT_EQ(int(options().getCMSInputMatch()), 1);
        EXPECT_TRUE(input->isEnabled());
        // The page is not shown in this test, so isVisibleTo is used: it tells whether the label
        // would be visible once the page is.
        EXPECT_FALSE(child<QLabel>(page.get(), "optCMS_warningInputCMS_LBL")->isVisibleTo(page.get()));
        EXPECT_EQ(child<QLabel>(page.get(), "optCMS_profiles_LBL")->styleSheet(),
            QStringLiteral("font: bold normal 11px \"Helvetica\""));
    }
    options().setCMSInputMatch(0);
    options().setPosNegMode(EqvActionPosNeg_Negative);
    {
        CqvFilterInterfaceOptions controller;
        std::unique_ptr<QWidget> page(controller.createPage(CqvFilterInterfaceOptions::PageCMS));
        auto* input = child<QComboBox>(page.get(), "optCMS_inputProf_CBB");
        EXPECT_FALSE(input->isEnabled());
        // The matching mode is 0 here as well, yet the text about negative mode appears, so
        // negative mode takes precedence over the hint to choose an engine.
        EXPECT_EQ(input->toolTip(),
            QStringLiteral("Previously chosen input profile is ignored because of Tonaquist"));
    }
}

TEST(OptionsPages, PlainWritersStoreTheirOptions)
{
    const OptionsGuard guard;
    // The starting values below differ from what the table expects, for example unit 0 against 2
    // and false against true, so a control that stores nothing fails its row. The maximum of 8 is
    // needed for the list of factors to contain 4.
    options().setMaximumHiResPrescanFactor(8);
    options().setIsColorModelCMY(false);
    options().setUnitDimension(0);
    options().setDensitometerRadius(1);
    options().setCMSRenderingIntent(0);
    options().setCMSWantEmbedProfile(false);
    options().setShowAfterScan(false);
    options().setHiResDataForHistograms(false);
    options().setQuorraRAWAllowed(false);
    options().setZRXWatchNewDeletedFiles(false);
    options().setZRXWatchThirdPartyChangedFiles(false);
    options().setZRXScrollSpeed(50);

    // Created after the options are set, so the boxes start unchecked and one click switches each
    // of them on.
    CqvFilterInterfaceOptions controller;
    std::unique_ptr<QWidget> general(controller.createPage(CqvFilterInterfaceOptions::PageGeneral));
    std::unique_ptr<QWidget> cms(controller.createPage(CqvFilterInterfaceOptions::PageCMS));
    std::unique_ptr<QWidget> zrx(controller.createPage(CqvFilterInterfaceOptions::PageZRX));
    // The pages are shown so that the simulated mouse clicks land on widgets that are visible and
    // laid out.
    general->show();
    cms->show();
    zrx->show();
    // Selects by stored data. If no entry has that number, findData returns -1, the box loses its
    // selection and the comparison in the loop fails.
    const auto choose = [](QWidget* page, const char* name, int data) {
        auto* box = page->findChild<QComboBox*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        box->setCurrentIndex(box->findData(data));
    };
    const auto click = [](QWidget* page, const char* name) {
        auto* box = page->findChild<QCheckBox*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        // Aims 6 pixels from the left edge at half height, which is where the box itself is drawn.
        // The centre of a wide check box can lie beyond its text, where a click has no effect.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    };
    // One control per row: act operates it as a user would, read fetches the option behind it and
    // expected is the value after the action. The name serves as trace text when a row fails.
    struct Case
    {
        const char* control;
        std::function<void()> act;
        std::function<QVariant()> read;
        QVariant expected;
    };
    // Plain pointers with short names for the lambdas in the table; the unique_ptrs above keep
    // owning the pages.
    QWidget* g = general.get();
    QWidget* c = cms.get();
    QWidget* z = zrx.get();
    const Case cases[] = {
        {"optGen_colorMod_CBB", [&] { choose(g, "optGen_colorMod_CBB", 1); },
            [] { return QVariant(options().getIsColorModelCMY()); }, true},
        {"optGen_unitDim_CBB", [&] { choose(g, "optGen_unitDim_CBB", 2); },
            [] { return QVariant(int(options().getUnitDimension())); }, 2},
        {"optGen_densiRad_CBB", [&] { choose(g, "optGen_densiRad_CBB", 4); },
            [] { return QVariant(options().getDensitometerRadius()); }, 4},
        {"optGen_hiResFac_CBB", [&] { choose(g, "optGen_hiResFac_CBB", 4); },
            [] { return QVariant(options().getHiResPrescanFactor()); }, 4},
        {"optGen_useHiResDataForHistograms_CBX", [&] { click(g, "optGen_useHiResDataForHistograms_CBX"); },
            [] { return QVariant(options().getHiResDataForHistograms()); }, true},
        {"optGen_showImg_CBX", [&] { click(g, "optGen_showImg_CBX"); },
            [] { return QVariant(options().getShowAfterScan()); }, true},
        {"optGen_QuorraRAWAllowed_CBX", [&] { click(g, "optGen_QuorraRAWAllowed_CBX"); },
            [] { return QVariant(options().getQuorraRAWAllowed()); }, true},
        {"optCMS_renderInt_CBB", [&] { choose(c, "optCMS_renderInt_CBB", 3); },
            [] { return QVariant(int(options().getCMSRenderingIntent())); }, 3},
        {"optCMS_embedICC_CBX", [&] { click(c, "optCMS_embedICC_CBX"); },
            [] { return QVariant(options().getCMSWantEmbedProfile()); }, true},
        {"optZRX_NewDeletedFiles_CBX", [&] { click(z, "optZRX_NewDeletedFiles_CBX"); },
            [] { return QVariant(options().getZRXWatchNewDeletedFiles()); }, true},
        {"optZRX_ThirdParty_CBX", [&] { click(z, "optZRX_ThirdParty_CBX"); },
            [] { return QVariant(options().getZRXWatchThirdPartyChangedFiles()); }, true},
        {"optZRX_ControlSpeed_SLD",
            [&] { z->findChild<QSlider*>(QStringLiteral("optZRX_ControlSpeed_SLD"))->setValue(70); },
            [] { return QVariant(options().getZRXScrollSpeed()); }, 70},
    };
    {
        // Switching the histograms to high-resolution data asks first.
        const CqvModalBoxAnswer yes(QStringLiteral("Yes"));
        // The rows run in table order on the same pages and each action happens once, so a
        // repeated click row would switch its box off again.
        for (const Case& row : cases) {
            SCOPED_TRACE(row.control);
            row.act();
            // Read right after the action without waiting: these controls store at once, unlike
            // the line edits on the Auto page.
            EXPECT_EQ(row.read(), row.expected);
        }
    }

    // The show-after-scan label follows its box; the reset switches both off.
    auto* viewer = child<QLabel>(g, "optGen_showImgApp_LBL");
    // The box was switched on by its row in the table, so the label starts enabled here and the
    // reset below has something to undo.
    EXPECT_TRUE(viewer->isEnabled());
    QTest::mouseClick(child<QPushButton>(g, "optGen_showImgReset_PBN"), Qt::LeftButton);
    EXPECT_FALSE(options().getShowAfterScan());
    EXPECT_FALSE(child<QCheckBox>(g, "optGen_showImg_CBX")->isChecked());
    EXPECT_FALSE(viewer->isEnabled());
    EXPECT_EQ(viewer->text(), QDir::rootPath());
}

// A list slot stores what the sending box holds at the index: an index past the list, data that
// is no number, or a call that no box sent store nothing (not the empty value of a missing item).
TEST(OptionsPages, ListSlotsStoreOnlyWhatTheSendingBoxHolds)
{
    const OptionsGuard guard;
    // The maximum is raised first so that the list of factors has entries. The other options start
    // at values other than 0 or false, because a missing item yields an empty QVariant that
    // converts to 0, and storing it by mistake would then be noticed.
    options().setMaximumHiResPrescanFactor(8);
    options().setHiResPrescanFactor(2);
    options().setUnitDimension(2);
    options().setDensitometerRadius(3);
    options().setIsColorModelCMY(true);
    options().setCMSMonitorMatch(1);
    options().setCMSOutputMatch(2);
    options().setCMSRenderingIntent(3);
    using C = CqvFilterInterfaceOptions;
    C controller;
    std::unique_ptr<QWidget> general(controller.createPage(C::PageGeneral));
    std::unique_ptr<QWidget> cms(controller.createPage(C::PageCMS));
    struct Row
    {
        // The slot is kept as a pointer to member so that it can be called directly, without a
        // sender. The numeric flag is true where the item data has to convert to a number and
        // false where it is a profile path.
        QWidget* page;
        const char* box;
        void (C::*slot)(int);
        std::function<QVariant()> read;
        bool numeric;
    };
    const Row rows[] = {
        {general.get(), "optGen_colorMod_CBB", &C::slotColorModelIndexChanged,
            [] { return QVariant(options().getIsColorModelCMY()); }, true},
        {general.get(), "optGen_unitDim_CBB", &C::slotUnitDimensionIndexChanged,
            [] { return QVariant(int(options().getUnitDimension())); }, true},
        {general.get(), "optGen_densiRad_CBB", &C::slotDensiRadiusIndexChanged,
            [] { return QVariant(options().getDensitometerRadius()); }, true},
        {general.get(), "optGen_hiResFac_CBB", &C::slotHiResPrescanFactorIndexChanged,
            [] { return QVariant(options().getHiResPrescanFactor()); }, true},
        {cms.get(), "optCMS_moniMatch_CBB", &C::slotCMSMonitorMatchIndexChanged,
            [] { return QVariant(int(options().getCMSMonitorMatch())); }, true},
        {cms.get(), "optCMS_outputMatch_CBB", &C::slotCMSOutputMatchIndexChanged,
            [] { return QVariant(int(options().getCMSOutputMatch())); }, true},
        {cms.get(), "optCMS_renderInt_CBB", &C::slotCMSRenderingIntentIndexChanged,
            [] { return QVariant(int(options().getCMSRenderingIntent())); }, true},
        {cms.get(), "optCMS_grayProf_CBB", &C::slotCMSGrayProfileIndexChanged,
            [] { return QVariant(options().getCMSGrayProfile().getFilePath()); }, false},
        {cms.get(), "optCMS_outputProf_CBB", &C::slotCMSOutputProfileIndexChanged,
            [] { return QVariant(options().getCMSOutputProfile().getFilePath()); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.box);
        auto* box = child<QComboBox>(row.page, row.box);
        // Each of the refusals below is compared with this value, so none of them may change the
        // option even for a moment that lasts until the next check.
        const QVariant before = row.read();
        // Emitted by hand from the box, so the slot sees the right sender but an index that has no
        // item: a box with 4 entries sends 6.
        emit box->currentIndexChanged(box->count() + 2);
        EXPECT_EQ(row.read(), before) << "an index past the list";
        (controller.*row.slot)((box->currentIndex() + 1) % box->count());
        // The direct call above passed a valid index, one past the current and wrapping round to 0
        // at the end of the list, so the missing sender is the reason why nothing is stored.
        EXPECT_EQ(row.read(), before) << "no box sent it";
        // Left out for the profile boxes, whose data is text by nature, so a text entry would not
        // be a wrong one there.
        if (row.numeric) {
            {
                // Keeps the box silent while the extra entry goes in, so the slot first hears of
                // it through the signal emitted below. The inner block ends before that signal, as
                // a blocked box would swallow it.
                const QSignalBlocker quiet(box);
                box->addItem(QStringLiteral("stray"), QStringLiteral("no number"));
            }
            // The index is valid and the sender is right this time; what must stop the store is
            // that the text does not convert to a number.
            emit box->currentIndexChanged(box->count() - 1);
            EXPECT_EQ(row.read(), before) << "data that is no number";
            // Blocks again while the extra entry is taken out, so the box is back to its own list
            // and no slot is called by the removal.
            const QSignalBlocker quiet(box);
            box->removeItem(box->count() - 1);
        }
    }
    // The boxes themselves still store their choice.
    auto* unit = child<QComboBox>(general.get(), "optGen_unitDim_CBB");
    // Proves that the refusals above do not come from a broken connection: the same box stores 4
    // as soon as a real entry is chosen.
    unit->setCurrentIndex(unit->findData(4));
    EXPECT_EQ(int(options().getUnitDimension()), 4);
    auto* model = child<QComboBox>(general.get(), "optGen_colorMod_CBB");
    model->setCurrentIndex(model->findData(0));
    EXPECT_FALSE(options().getIsColorModelCMY());
}

// ---- the Auto and Special pages

TEST(OptionsAutoPage, PercentagesAndMidtoneFactorsAreShownRounded)
{
    const OptionsGuard guard;
    struct Case
    {
        // Options as fractions, followed by the texts the page must show for them. The targets
        // appear as percent of the remainder: a black of 0.02 gives (1 - 0.02) * 100 = 98, and a
        // white of 0.98 gives 2.
        float targetBlack, targetWhite, lightStored;
        const char* black;
        const char* white;
        const char* light;
    };
    // The light getter is stored / 10 - 3: stored 5 gives -2.5 (shown 25), 29.6 gives -0.04 (0).
    const Case cases[] = {{0.02f, 0.98f, 5.0f, "98", "2", "25"}, {0.0f, 1.0f, 29.6f, "100", "0", "0"}};
    // A new page for each case, because the edits are filled when the page is built. The second
    // case covers both ends, 0.0 shown as 100 and 1.0 as 0, and a light factor whose 0.4 rounds to
    // 0 without a minus sign.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.black);
        options().setAutoTargetBlack(c.targetBlack);
        options().setAutoTargetWhite(c.targetWhite);
        options().setAutoMidtoneExtendToLight(c.lightStored);
        CqvFilterInterfaceOptions controller;
        std::unique_ptr<QWidget> page(controller.createPage(CqvFilterInterfaceOptions::PageAuto));
        EXPECT_EQ(child<QLineEdit>(page.get(), "optAut_targetBlack_LED")->text(), QLatin1String(c.black));
        EXPECT_EQ(child<QLineEdit>(page.get(), "optAut_targetWhite_LED")->text(), QLatin1String(c.white));
        EXPECT_EQ(child<QLineEdit>(page.get(), "optAut_apFactLght_LED")->text(), QLatin1String(c.light));
        // Slider and edit show the same rounded number, so they are compared with the same
        // expectation.
        EXPECT_EQ(child<QSlider>(page.get(), "optAut_apFactLght_SLD")->value(),
            QString::fromLatin1(c.light).toInt());
    }

    // The default automatics list: "<none>" and fifteen types, the stored one selected.
    CqvFilterInterfaceOptions controller;
    std::unique_ptr<QWidget> page(controller.createPage(CqvFilterInterfaceOptions::PageAuto));
    auto* automatics = child<QComboBox>(page.get(), "optAut_imageAutomatics_CBB");
    EXPECT_EQ(automatics->count(), 16);
    EXPECT_EQ(automatics->itemText(0), QStringLiteral("<none>"));
    // The position in the list and the stored type differ: entry 7 carries type 9. Code must go
    // through the item data and not use the index as the type.
    EXPECT_EQ(automatics->itemData(7).toInt(), 9) << "types in the list's own order, not by number";
    EXPECT_FALSE(child<QCheckBox>(page.get(), "optAut_it8Log_CBX")->isVisibleTo(page.get()));
}

TEST(OptionsSpecialPage, SoundPatternsFromTheDeviceCodecs)
{
    struct Case
    {
        QStringList codecs;
        QStringList patterns;
    };
    // An audio codec gives a pattern from the part after the slash, while video and MIDI types are
    // left out. The wav pattern is added if it is not there yet: x-wav and mpeg gain it at the
    // end, whereas audio/wav is not doubled. With no codecs at all, wav and mp3 are offered.
    const Case cases[] = {
        {{"audio/x-wav", "audio/mpeg", "audio/midi"}, {"*.x-wav", "*.mpeg", "*.wav"}},
        {{"audio/pcm"}, {"*.pcm", "*.wav"}},
        {{"audio/wav", "video/mp4", "audio/x-mid"}, {"*.wav"}},
        {{}, {"*.wav", "*.mp3"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CqvFilterInterfaceOptions::soundNamePatterns(c.codecs), c.patterns)
            << c.codecs.join(' ').toStdString();
}

TEST(OptionsSpecialPage, SoundListFromTheProgramsFolderAndTheStoredSound)
{
    const OptionsGuard guard;
    QTemporaryDir data;
    // The part below the temporary folder is the organisation and application path under which the
    // program looks for its shared data, so it has to match those names exactly.
    const QString sounds = data.path() + QStringLiteral("/Quillmoor Labs/Velmora 8/Sounds");
    ASSERT_TRUE(QDir().mkpath(sounds));
    // The text file is there to be ignored: it must not turn up in the list, which is filtered by
    // the sound patterns.
    for (const char* name : {"Bell.wav", "Chime.wav", "readme.txt"})
        ASSERT_TRUE(NqvTestEnv::writeFile(sounds + QLatin1Char('/') + QLatin1String(name), "RIFF"));
    // A second folder outside the program's own, for a sound that the user picked from elsewhere.
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + QStringLiteral("/Mine.wav");
    ASSERT_TRUE(NqvTestEnv::writeFile(outside, "RIFF"));
    // The environment belongs to the whole process and OptionsGuard does not cover it, so the old
    // value is kept here and written back at the end. Between the two points there are no ASSERTs
    // that could leave early and skip the restore.
    const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());

    // Returns the entries together with the current index, as both have to fit: the index means
    // nothing without the order of the list.
    const auto soundTexts = [](QWidget* page) {
        auto* box = page->findChild<QComboBox*>(QStringLiteral("optSpecial_Sound_CBB"));
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        return std::make_pair(texts, box->currentIndex());
    };
    {
        // A stored sound that exists outside the program's folder is put right after the none
        // entry and selected, so the user's own choice stays visible.
        options().setPhononFinalSound(outside);
        CqvFilterInterfaceOptions controller;
        std::unique_ptr<QWidget> page(controller.createPage(CqvFilterInterfaceOptions::PageSpecial));
        const auto [texts, current] = soundTexts(page.get());
        EXPECT_EQ(texts, (QStringList {"<none>", "Mine.wav", "Bell.wav", "Chime.wav"}));
        EXPECT_EQ(current, 1);
        // Choosing a listed sound stores its path.
        auto* box = child<QComboBox>(page.get(), "optSpecial_Sound_CBB");
        page->show();
        // Setting the index from code does not emit activated, which is the signal this page
        // listens to, so it is emitted by hand as a user's choice would do. Index 3 is the last
        // sound after none, the outside file and the first bundled sound.
        box->setCurrentIndex(3);
        emit box->activated(3);
        EXPECT_EQ(options().getPhononFinalSound(),
            QFileInfo(sounds + QStringLiteral("/Chime.wav")).absoluteFilePath());
    }
    {
        // This file was not created. A stored sound that cannot be found is left out of the list,
        // and the none entry is selected.
        options().setPhononFinalSound(elsewhere.path() + QStringLiteral("/Gone.wav"));
        CqvFilterInterfaceOptions controller;
        std::unique_ptr<QWidget> page(controller.createPage(CqvFilterInterfaceOptions::PageSpecial));
        const auto [texts, current] = soundTexts(page.get());
        EXPECT_EQ(texts, (QStringList {"<none>", "Bell.wav", "Chime.wav"}));
        EXPECT_EQ(current, 0);
    }
    qputenv("XDG_DATA_DIRS", oldDirs);
}

TEST(OptionsSpecialPage, ScannerRowsFollowTheScannerId)
{
    const OptionsGuard guard;
    // Negative mode disables the analog gain, so the mode is fixed before the scanner cases are
    // compared.
    options().setPosNegMode(EqvActionPosNeg_Positive);
    struct Case
    {
        int scannerId;
        bool threeLines;
        bool analogGain;
    };
    // The id holds two numbers, one shifted up by 16 bits and one in the lower 16: 1712936 equals
    // (26 << 16) | 9000. The first two cases differ just in the lower part and only the first of
    // them has the three-line row. In the others the upper part varies: 45 and 64 have analog
    // gain, 46 has none.
    const Case cases[] = {{1712936, true, true}, {1712937, false, true}, {(45 << 16) | 7, false, true},
        {(46 << 16) | 7, false, false}, {(64 << 16) | 1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scannerId);
        // Set before the page is built, which is when the rows are shown or hidden.
        options().setVendorAndScannerID(c.scannerId);
        CqvFilterInterfaceOptions controller;
        std::unique_ptr<QWidget> page(controller.createPage(CqvFilterInterfaceOptions::PageSpecial));
        EXPECT_EQ(child<QCheckBox>(page.get(), "optSpecial_ThreeLineScan_CBX")->isVisibleTo(page.get()),
            c.threeLines);
        EXPECT_EQ(child<QPushButton>(page.get(), "optSpecial_analogGain_PBN")->isVisibleTo(page.get()),
            c.analogGain);
        EXPECT_EQ(
            child<QLabel>(page.get(), "optSpecial_analogGain_LBL")->isVisibleTo(page.get()), c.analogGain);
    }
    // The scanner id is still the one from the last case, which has analog gain, so the button is
    // disabled because of the mode and not because the device lacks the function.
    options().setPosNegMode(EqvActionPosNeg_Negative);
    CqvFilterInterfaceOptions controller;
    std::unique_ptr<QWidget> page(controller.createPage(CqvFilterInterfaceOptions::PageSpecial));
    auto* gain = child<QPushButton>(page.get(), "optSpecial_analogGain_PBN");
    EXPECT_FALSE(gain->isEnabled());
    EXPECT_EQ(gain->toolTip(), QStringLiteral("Analog Gain is disabled in Negative mode."));
}

TEST(OptionsPages, AutoAndSpecialWritersStoreTheirOptions)
{
    const OptionsGuard guard;
    CqvFilterInterfaceOptions controller;
    std::unique_ptr<QWidget> automatic(controller.createPage(CqvFilterInterfaceOptions::PageAuto));
    std::unique_ptr<QWidget> special(controller.createPage(CqvFilterInterfaceOptions::PageSpecial));
    automatic->show();
    special->show();
    // Types like a user: the old text is selected so that the keys replace it and do not append,
    // and Return finishes the edit.
    const auto type = [](QWidget* page, const char* name, const QString& text) {
        auto* edit = page->findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    };
    // All values are read as double, whatever the option's own type, so a single comparison serves
    // floats and integers.
    struct Case
    {
        const char* control;
        std::function<void()> act;
        std::function<double()> read;
        double expected;
    };
    QWidget* a = automatic.get();
    QWidget* s = special.get();
    // The typed numbers are converted on the way in, the reverse of what the page shows: 95
    // becomes 1 - 0.95 = 0.05, the threshold 3 becomes 0.03, and 25 becomes the factor -2.5. The
    // outset keeps its sign and its unit.
    const Case cases[] = {
        {"optAut_targetBlack_LED", [&] { type(a, "optAut_targetBlack_LED", "95"); },
            [] { return double(options().getAutoTargetBlack()); }, 0.05},
        {"optAut_threshBlack_LED", [&] { type(a, "optAut_threshBlack_LED", "3"); },
            [] { return double(options().getAutoThresholdBlack()); }, 0.03},
        {"optAut_FindFramesOutSet_LED", [&] { type(a, "optAut_FindFramesOutSet_LED", "-12"); },
            [] { return double(options().getFoundFramesOutset()); }, -12},
        {"optAut_apFactLght_LED", [&] { type(a, "optAut_apFactLght_LED", "25"); },
            [] { return double(options().getAutoMidtoneExtendToLight()); }, -2.5},
        {"optSpecial_DWAnimationDuration_SLD",
            [&] {
                s->findChild<QSlider*>(QStringLiteral("optSpecial_DWAnimationDuration_SLD"))->setValue(250);
            },
            [] { return double(options().getDockWidgetAnimationDuration()); }, 250},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.control);
        // Returns before the option has changed, so the check polls for a limited time. The
        // tolerance of 1e-5 absorbs the difference between a float such as 0.05f and the double it
        // is compared with.
        row.act();
        // The edits settle after their delay.
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(row.read() - row.expected) < 1e-5; }, NqvTestEnv::kPatienceMs))
            << row.read();
    }
}

// ---- the workflow-wizard page

namespace {
// Puts back the workflow options' source, task, the flags and preset names of (1, 2).
class WorkflowGuard
{
public:
    // Reads the shared workflow options as well as two scan options that OptionsGuard leaves out,
    // so tests of the workflow page need both guards.
    WorkflowGuard()
        : mSource(workflowOptions().getSourceWorkflowIndex()),
          mTask(workflowOptions().getDestWorkflowIndex()),
          mScanModes(options().getAvailableScanModes()),
          mUsmPresets(options().getPresetSet(EqvPresetSet_USM))
    {
        // The arrays are filled in a loop over all steps, not just the rows a test touches,
        // because the tests reset every row of this pair.
        for (int row = 0; row < CqvRWSOptions::stepCount; ++row) {
            mFlags[row] = workflowOptions().isFilterFlagSet(1, 2, row);
            mNames[row] = workflowOptions().getFilterParameterName(1, 2, row);
        }
    }
    ~WorkflowGuard()
    {
        CqvRWSOptions& w = workflowOptions();
        // Flags and names are addressed by source and task, so they go back to the right pair
        // whatever source and task are selected at that moment.
        for (int row = 0; row < CqvRWSOptions::stepCount; ++row) {
            w.setFilterFlag(1, 2, row, mFlags[row]);
            w.setFilterParameterName(1, 2, row, mNames[row]);
        }
        w.setSourceWorkflowIndex(mSource);
        w.setDestWorkflowIndex(mTask);
        options().setAvailableScanModes(mScanModes);
        // getPresetSet returns a reference, so this assignment replaces the whole set and removes
        // the presets that a test has added.
        options().getPresetSet(EqvPresetSet_USM) = mUsmPresets;
    }
    // Static, so it can be used in the constructor's own initialisers and by tests that need the
    // options without going through a guard object.
    static CqvRWSOptions& workflowOptions() { return CqvSingleton<CqvRWSOptions>::instance(); }

private:
    int mSource, mTask;
    QList<int> mScanModes;
    // Held by value: a reference would follow the changes made by the test and there would be
    // nothing left to restore.
    CqvParameterSet mUsmPresets;
    bool mFlags[CqvRWSOptions::stepCount];
    QString mNames[CqvRWSOptions::stepCount];
};
} // namespace

TEST(OptionsRoutewisePage, SourcesFollowTheScanModes)
{
    struct Case
    {
        QList<int> scanModes;
        int stored;
        std::vector<int> kinds;
        int shown;
    };
    // Mode 1 offers the kinds 1 and 2, mode 2 the kinds 3 to 5, and both together all five. A list
    // with just the mode 9 still gives 1 and 2, while an empty list gives none. A stored kind that
    // is not offered falls back to the first entry: with kinds 3 to 5, a stored 1 shows 3.
    const Case cases[] = {{{1}, 1, {1, 2}, 1}, {{2, 4}, 4, {3, 4, 5}, 4}, {{1, 2}, 5, {1, 2, 3, 4, 5}, 5},
        {{9}, 2, {1, 2}, 2}, {{2}, 1, {3, 4, 5}, 3}, {{}, 1, {}, -1}};
    for (const Case& c : cases) {
        QComboBox box;
        // Called on a bare combo box with the modes as an argument, so no option is changed and no
        // guard is needed in this test.
        CqvFilterInterfaceOptions::fillRoutewiseSourceComboBox(&box, c.stored, c.scanModes);
        std::vector<int> kinds;
        for (int i = 0; i < box.count(); ++i) kinds.push_back(box.itemData(i).toInt());
        EXPECT_EQ(kinds, c.kinds);
        // An empty box has no current data, which is written as -1 here to match the last case.
        EXPECT_EQ(box.currentData().isValid() ? box.currentData().toInt() : -1, c.shown)
            << "an unknown kind shows the first";
    }
    // A null box must be accepted without effect; the test passes if the call simply returns.
    CqvFilterInterfaceOptions::fillRoutewiseSourceComboBox(nullptr, 1, {1});
}

TEST(OptionsRoutewisePage, RowsShowTheStoredFlagsAndPresetsOfSourceAndTask)
{
    // Both guards come before the controller and the page, so the presets and flags are put back
    // after the page that shows them is gone.
    const OptionsGuard guard;
    const WorkflowGuard workflowGuard;
    CqvRWSOptions& w = WorkflowGuard::workflowOptions();
    // Scan mode 1 offers the sources 1 and 2, so the source 1 chosen below is a valid entry and is
    // not replaced by another.
    options().setAvailableScanModes({1});
    // Two presets for the unsharp-mask row; the expected count of 3 further down is these two plus
    // the default entry.
    options().getPresetSet(EqvPresetSet_USM).setValue("Crisp", "x");
    options().getPresetSet(EqvPresetSet_USM).setValue("Soft", "y");
    w.setSourceWorkflowIndex(1);
    // Deliberately another task than 2, so the check below shows that the page changes it and did
    // not just find it that way.
    w.setDestWorkflowIndex(4);
    // Clears every step of the pair first, so the rows not switched on below are known to be off
    // and without a preset name.
    for (int row = 0; row < CqvRWSOptions::stepCount; ++row) {
        w.setFilterFlag(1, 2, row, false);
        w.setFilterParameterName(1, 2, row, QString());
    }
    // Index 8 is unsharp masking, on page row 9; index 9 (multiple exposure) and 16 (neutral
    // pipette) have no preset box, 14 (scan dimensions) no switch.
    for (const int row : {7, 8, 9, 14, 16}) w.setFilterFlag(1, 2, row, true);
    // One name that exists in its preset set and one, for row 3, that does not: the first must be
    // selected, the second must fall back.
    w.setFilterParameterName(1, 2, 8, QStringLiteral("Soft"));
    w.setFilterParameterName(1, 2, 3, QStringLiteral("Vanished"));

    CqvFilterInterfaceOptions controller;
    std::unique_ptr<QWidget> page(controller.createPage(CqvFilterInterfaceOptions::PageRoutewise));
    // Shown so that isVisible can tell the hidden row from the others further down.
    page->show();
    EXPECT_EQ(w.getDestWorkflowIndex(), 2) << "the page always opens on task 2";
    auto* task = child<QComboBox>(page.get(), "destindex_CBB");
    EXPECT_EQ(task->currentData().toString(), QStringLiteral("Web"));
    // Neither button is available for this task, although both exist on the page.
    EXPECT_FALSE(child<QPushButton>(page.get(), "deleteTaskPBN")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(page.get(), "selectDestModesPBN")->isEnabled());

    // References to the controller's own tables, filled while the page was built. Entries are null
    // for rows without the control, so the indexes used below are ones that have it.
    const auto& boxes = controller.routewiseCheckBoxes();
    const auto& combos = controller.routewiseComboBoxes();
    EXPECT_TRUE(boxes[8]->isChecked());
    EXPECT_EQ(boxes[8]->objectName(), QStringLiteral("usmparam_CBX"));
    EXPECT_TRUE(combos[8]->isEnabled());
    EXPECT_EQ(combos[8]->currentText(), QStringLiteral("Soft"));
    EXPECT_EQ(combos[8]->count(), 3) << "<Default>, Crisp, Soft";
    EXPECT_TRUE(boxes[9]->isChecked());
    EXPECT_TRUE(boxes[16]->isChecked());
    // Row 14 has no check box, so its combo box follows the stored flag directly.
    EXPECT_TRUE(combos[14]->isEnabled());
    EXPECT_FALSE(boxes[2]->isChecked());
    // The combo box follows the flag: with the step off, its preset cannot be chosen.
    EXPECT_FALSE(combos[2]->isEnabled());
    EXPECT_EQ(combos[3]->currentIndex(), 0) << "a vanished preset selects the first entry";
    EXPECT_EQ(combos[15]->count(), 1);
    EXPECT_EQ(combos[15]->itemText(0), QStringLiteral("<Default>"));
    // The first entry carries an empty name as its data, so choosing it stores no preset name and
    // not the visible text.
    EXPECT_EQ(combos[1]->itemData(0).toString(), QString()) << "the first automatics entry stores no name";
    // The grain-and-noise row is hidden, yet filled and connected.
    EXPECT_FALSE(boxes[7]->isVisible());
    EXPECT_FALSE(combos[7]->isVisible());
    EXPECT_TRUE(boxes[7]->isChecked());
    EXPECT_EQ(combos[7]->itemText(0), QStringLiteral("<Default>"));

    // User edits store for (source 1, task 2).
    QTest::mouseClick(boxes[2], Qt::LeftButton, {}, QPoint(6, boxes[2]->height() / 2));
    // The click has to do two things, store the flag for this pair and enable the combo box of the
    // same row.
    EXPECT_TRUE(w.isFilterFlagSet(1, 2, 2));
    EXPECT_TRUE(combos[2]->isEnabled());
    // Index 1 is the first preset after the default entry, so the name stored must change from the
    // second preset to the first.
    combos[8]->setCurrentIndex(1);
    EXPECT_EQ(w.getFilterParameterName(1, 2, 8), QStringLiteral("Crisp"));
    // The row is hidden and cannot be clicked with the mouse, so the signal is emitted by hand
    // with the new state as its argument.
    emit boxes[7]->clicked(false);
    EXPECT_FALSE(w.isFilterFlagSet(1, 2, 7));

    // A task beyond the stored ones has no flags and no presets: every row off, boxes on their first entry.
    w.setDestWorkflowIndex(50);
    // The task was changed in the options and not through the page's own box, so the page does not
    // hear of it and both refreshes are called directly.
    controller.updateRoutewiseFilterStates();
    controller.updateRoutewiseParameterSets();
    // Starts at 1 because row 0 has no controls, and tests each entry for null because some rows
    // have just one of the two.
    for (int row = 1; row < CqvFilterInterfaceOptions::kRoutewiseRows; ++row) {
        SCOPED_TRACE(row);
        if (boxes[row]) EXPECT_FALSE(boxes[row]->isChecked());
        if (combos[row]) {
            EXPECT_FALSE(combos[row]->isEnabled());
            EXPECT_EQ(combos[row]->currentIndex(), 0);
        }
    }
}

// Every connection the pages make: a disconnect succeeds only where the connection exists.
TEST(OptionsPages, EveryConnectionRowConnects)
{
    const OptionsGuard guard;
    const WorkflowGuard workflowGuard;
    // With a maximum of 1 the list of factors is empty and its row is hidden; 4 gives the row
    // entries to work with.
    options().setMaximumHiResPrescanFactor(4);
    // Written before the pages are built and removed at the end of the test, since it goes to the
    // application's persistent settings, which neither guard covers.
    QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName())
        .setValue(QStringLiteral("updateAgreement"), true);
    using C = CqvFilterInterfaceOptions;
    // Declared before the map of pages, so the pages are destroyed while the controller that
    // receives their signals still exists.
    C controller;
    std::map<int, std::unique_ptr<QWidget>> pages;
    for (const int id :
        {C::PageGeneral, C::PageAuto, C::PageCMS, C::PageSpecial, C::PageZRX, C::PageRoutewise})
        pages[id].reset(controller.createPage(id));
    QWidget* g = pages[C::PageGeneral].get();
    QWidget* a = pages[C::PageAuto].get();
    QWidget* c = pages[C::PageCMS].get();
    QWidget* s = pages[C::PageSpecial].get();
    QWidget* z = pages[C::PageZRX].get();
    QWidget* r = pages[C::PageRoutewise].get();
    CqvFilterOptions* o = &options();
    // Picks the overload with the int argument by name; where the signal also exists with a text
    // argument, the bare address would be ambiguous.
    const auto index = QOverload<int>::of(&QComboBox::currentIndexChanged);
    const auto activated = QOverload<int>::of(&QComboBox::activated);
// Expands to a pair of widget name and a function that does the disconnect later, in the loop
// below. Signal, receiver and slot must be the very ones the page used to connect. A row uses up
// its connection, so a second row for the same one would fail.
#define QV_ROW(page, Type, name, signal, receiver, slot)                                                     \
    {                                                                                                        \
        name, [&] { return QObject::disconnect(child<Type>(page, name), signal, receiver, slot); }           \
    }
    // One row per connection, grouped by page. When a page gains a connection to a named slot it
    // needs a row here, as the loop checks just what is listed.
    const std::pair<const char*, std::function<bool()>> rows[] = {
        QV_ROW(g, QComboBox, "optGen_colorMod_CBB", index, &controller, &C::slotColorModelIndexChanged),
        QV_ROW(g, QComboBox, "optGen_unitDim_CBB", index, &controller, &C::slotUnitDimensionIndexChanged),
        QV_ROW(g, QComboBox, "optGen_densiRad_CBB", index, &controller, &C::slotDensiRadiusIndexChanged),
        QV_ROW(
            g, QComboBox, "optGen_hiResFac_CBB", index, &controller, &C::slotHiResPrescanFactorIndexChanged),
        QV_ROW(g, QCheckBox, "optGen_useHiResDataForHistograms_CBX", &QCheckBox::stateChanged, &controller,
            &C::slotUseHiResDataForHistogramsChanged),
        QV_ROW(g, QCheckBox, "optGen_showImg_CBX", &QCheckBox::stateChanged, &controller,
            &C::slotShowAfterScanChanged),
        QV_ROW(g, QPushButton, "optGen_showImg_PBN", &QPushButton::clicked, &controller,
            &C::slotAppDirectorySelected),
        QV_ROW(g, QPushButton, "optGen_showImgReset_PBN", &QPushButton::clicked, &controller,
            &C::slotResetForShowAfterScan),
        QV_ROW(g, QPushButton, "optGen_pathTempFiles_PBN", &QPushButton::clicked, &controller,
            &C::slotSelectTempPath),
        QV_ROW(g, QPushButton, "optGen_ramLimitReset_PBN", &QPushButton::clicked, &controller,
            &C::slotResetMMFRamLimit),
        // The box hands its item's text on through a function of its own: no slot to disconnect,
        // so the row proves the connection by a choice that reaches the options.
        {"optGen_defaultSet_CBB",
            [&] {
                // Adds an entry that no setting has and selects it; adding alone leaves the
                // current index as it is, so the change comes from the second step. OptionsGuard
                // puts the old default name back.
                auto* box = child<QComboBox>(g, "optGen_defaultSet_CBB");
                box->addItem(QStringLiteral("Connection Row"));
                box->setCurrentIndex(box->count() - 1);
                return options().getDefaultSetting() == QLatin1String("Connection Row");
            }},
        QV_ROW(g, QComboBox, "optGen_persToolDlg_CBB", activated, &controller,
            &C::slotCurrentDialogPresetChanged),
        QV_ROW(g, QLineEdit, "optGen_persToolDlg_LED", &QLineEdit::returnPressed, &controller,
            &C::slotSaveCurrentDialogPreset),
        QV_ROW(g, QPushButton, "optGen_persToolDlgSave_PBN", &QPushButton::clicked, &controller,
            &C::slotSaveCurrentDialogPreset),
        QV_ROW(g, QPushButton, "optGen_persToolDlgNew_PBN", &QPushButton::clicked, &controller,
            &C::slotNewDialogPreset),
        QV_ROW(g, QPushButton, "optGen_persToolDlgDelete_PBN", &QPushButton::clicked, &controller,
            &C::slotDeleteCurrentDialogPreset),
        QV_ROW(g, QCheckBox, "optGen_LStar_CBX", &QCheckBox::clicked, &controller,
            &C::slotLStarGradationEnabled),
        QV_ROW(g, QCheckBox, "optGen_QuorraRAWAllowed_CBX", &QCheckBox::clicked, o,
            &CqvFilterOptions::slotSetQuorraRAWAllowed),
        QV_ROW(g, QPushButton, "optGen_resetDataPermission_PBN", &QPushButton::clicked, &controller,
            &C::slotResetDataPermission),
        QV_ROW(g, QPushButton, "optGen_movie_PBN", &QPushButton::clicked, o,
            &CqvFilterOptions::slotOptGenMovieButtonClicked),
        QV_ROW(g, QPushButton, "optGen_savePrefs_PBN", &QPushButton::clicked, o,
            &CqvFilterOptions::slotSavePrefs),
        QV_ROW(c, QComboBox, "optCMS_inputMatch_CBB", index, &controller, &C::slotCMSInputMatchIndexChanged),
        QV_ROW(c, QComboBox, "optCMS_moniMatch_CBB", index, &controller, &C::slotCMSMonitorMatchIndexChanged),
        QV_ROW(
            c, QComboBox, "optCMS_outputMatch_CBB", index, &controller, &C::slotCMSOutputMatchIndexChanged),
        QV_ROW(c, QComboBox, "optCMS_inputProf_CBB", index, &controller, &C::slotCMSInputProfileIndexChanged),
        QV_ROW(c, QComboBox, "optCMS_internProf_CBB", index, &controller,
            &C::slotCMSInternalProfileIndexChanged),
        QV_ROW(c, QComboBox, "optCMS_grayProf_CBB", index, &controller, &C::slotCMSGrayProfileIndexChanged),
        QV_ROW(
            c, QComboBox, "optCMS_outputProf_CBB", index, &controller, &C::slotCMSOutputProfileIndexChanged),
        QV_ROW(
            c, QComboBox, "optCMS_renderInt_CBB", index, &controller, &C::slotCMSRenderingIntentIndexChanged),
        QV_ROW(c, QCheckBox, "optCMS_embedICC_CBX", &QCheckBox::stateChanged, &controller,
            &C::slotCMSWantEmbedProfileChanged),
        QV_ROW(c, QPushButton, "optCMS_movie_PBN", &QPushButton::clicked, o,
            &CqvFilterOptions::slotOptCMSMovieButtonClicked),
        QV_ROW(a, QCheckBox, "optAut_useLevBlack_CBX", &QCheckBox::stateChanged, &controller,
            &C::slotThreshBlackUseLevelsChanged),
        QV_ROW(a, QCheckBox, "optAut_useLevWhite_CBX", &QCheckBox::stateChanged, &controller,
            &C::slotThreshWhiteUseLevelsChanged),
        QV_ROW(a, QCheckBox, "optAut_useAutoCont_CBX", &QCheckBox::stateChanged, &controller,
            &C::slotUseAutoContrastChanged),
        QV_ROW(a, QCheckBox, "optAut_ccRmvlActv_CBX", &QCheckBox::stateChanged, &controller,
            &C::slotColorCastRemovalIsActiveChanged),
        QV_ROW(a, QCheckBox, "optAut_autoInsetActv_CBX", &QCheckBox::stateChanged, &controller,
            &C::slotAutoFrameInsetIsActiveChanged),
        QV_ROW(a, QCheckBox, "optAut_autoInsetVisualise_CBX", &QCheckBox::clicked, &controller,
            &C::slotVisualiseAutoFrameInsetChanged),
        QV_ROW(a, QCheckBox, "optAut_midPipFixTar_CBX", &QCheckBox::stateChanged, &controller,
            &C::slotMidPipUseFixedDestChanged),
        QV_ROW(a, QCheckBox, "optAut_it8FindFrame_CBX", &QCheckBox::stateChanged, &controller,
            &C::slotIT8UseFindFrameChanged),
        QV_ROW(a, QCheckBox, "optAut_it8CustName_CBX", &QCheckBox::stateChanged, &controller,
            &C::slotIT8UseCustomNameChanged),
        QV_ROW(
            a, QCheckBox, "optAut_it8Log_CBX", &QCheckBox::stateChanged, &controller, &C::slotLogIT8Changed),
        QV_ROW(a, QCheckBox, "optAut_autoFrameADF_CBX", &QCheckBox::stateChanged, &controller,
            &C::slotAutoFrameADFChanged),
        QV_ROW(a, QCheckBox, "optAut_autoUSMActivation_CBX", &QCheckBox::stateChanged, &controller,
            &C::slotUSMActivationStateChanged),
        QV_ROW(a, QComboBox, "optAut_imageAutomatics_CBB", activated, &controller,
            &C::slotDefaultImageAutomaticsChanged),
        QV_ROW(a, QLineEdit, "optAut_FindFramesFilmStripImageWidth_LED", &QLineEdit::editingFinished,
            &controller, &C::slotFilmStripImageWidthChanged),
        QV_ROW(a, QLineEdit, "optAut_FindFramesFilmStripGapWidth_LED", &QLineEdit::editingFinished,
            &controller, &C::slotFilmStripGapWidthChanged),
        QV_ROW(a, QPushButton, "optAut_movie_PBN", &QPushButton::clicked, o,
            &CqvFilterOptions::slotOptAutMovieButtonClicked),
        QV_ROW(s, QComboBox, "optSpecial_Sound_CBB", activated, &controller, &C::slotSoundComboBoxTriggered),
        QV_ROW(s, QPushButton, "optSpecial_Sound_PB", &QPushButton::clicked, &controller,
            &C::slotSoundFileDialog),
        QV_ROW(s, QCheckBox, "optSpecial_preDraft_CBX", &QCheckBox::clicked, &controller,
            &C::slotIsPrescanDraft),
        QV_ROW(
            s, QCheckBox, "optSpecial_scnDraft_CBX", &QCheckBox::clicked, &controller, &C::slotIsScanDraft),
        QV_ROW(s, QCheckBox, "optSpecial_ThreeLineScan_CBX", &QCheckBox::clicked, &controller,
            &C::slotSetThreeLineScan),
        QV_ROW(s, QCheckBox, "optSpecial_Deepstackpreview_CBX", &QCheckBox::clicked, &controller,
            &C::slotDeepstackPreview),
        QV_ROW(s, QCheckBox, "optSpecial_P100IR_CBX", &QCheckBox::clicked, &controller,
            &C::slotWantIRWithPrescan100),
        QV_ROW(s, QCheckBox, "optSpecial_gradMZWR_CBX", &QCheckBox::clicked, &controller,
            &C::slotWantFilterGradMZWR),
        QV_ROW(s, QPushButton, "optSpecial_analogGain_PBN", &QPushButton::clicked, &controller,
            &C::slotShowAnalogGainDialog),
        QV_ROW(s, QCheckBox, "optSpecial_ColorBalance_CBX", &QCheckBox::clicked, &controller,
            &C::slotWantAutoColorbalance),
        QV_ROW(s, QCheckBox, "optSpecial_lastJob_CBX", &QCheckBox::clicked, &controller,
            &C::slotAutoLoadJobPrefsChanged),
        QV_ROW(s, QCheckBox, "optSpecial_saveJob_CBX", &QCheckBox::clicked, &controller,
            &C::slotAutoSaveJobPrefsChanged),
        QV_ROW(s, QCheckBox, "optSpecial_autoOverview_CBX", &QCheckBox::clicked, &controller,
            &C::slotAutoStartOverviewPrescanChanged),
        QV_ROW(s, QCheckBox, "optSpecial_prescanAllAdf_CBX", &QCheckBox::clicked, &controller,
            &C::slotPrescanAllAdfChanged),
        QV_ROW(s, QCheckBox, "optSpecial_useFocusPreset_CBX", &QCheckBox::clicked, &controller,
            &C::slotUseHolderFocusPresetChanged),
        QV_ROW(s, QCheckBox, "optSpecial_includeRoDiRU_CBX", &QCheckBox::clicked, o,
            &CqvFilterOptions::slotSetIncludeRoDiru),
        QV_ROW(s, QCheckBox, "optSpecial_OstrelModeUI_CBX", &QCheckBox::clicked, o,
            &CqvFilterOptions::slotSetOstrelModeUI),
        QV_ROW(s, QCheckBox, "optSpecial_jobMgrQuadraticThumbnails_CBX", &QCheckBox::clicked, o,
            &CqvFilterOptions::slotSetJobManagerQuadraticThumbnails),
        QV_ROW(s, QSlider, "optSpecial_DWAnimationDuration_SLD", &QSlider::valueChanged, &controller,
            &C::slotDockWidgetAnimationDurationChanged),
        QV_ROW(s, QPushButton, "optSpecial_movie_PBN", &QPushButton::clicked, o,
            &CqvFilterOptions::slotOptSpecMovieButtonClicked),
        QV_ROW(z, QSlider, "optZRX_ControlSpeed_SLD", &QSlider::valueChanged, &controller,
            &C::slotZRXScrollSpeedChanged),
        QV_ROW(z, QCheckBox, "optZRX_NewDeletedFiles_CBX", &QCheckBox::clicked, &controller,
            &C::slotZRXWatchNewDeletedFilesChanged),
        QV_ROW(z, QCheckBox, "optZRX_ThirdParty_CBX", &QCheckBox::clicked, &controller,
            &C::slotZRXWatchThirdPartyFilesChanged),
        QV_ROW(z, QPushButton, "optZRX_movie_PBN", &QPushButton::clicked, o,
            &CqvFilterOptions::slotOptZRXMovieButtonClicked),
        QV_ROW(r, QComboBox, "sourceindex_CBB", index, &controller, &C::slotSourceIndexChanged),
        QV_ROW(r, QComboBox, "destindex_CBB", index, &controller, &C::slotDestIndexChanged),
        QV_ROW(r, QPushButton, "newTaskPBN", &QPushButton::clicked, &controller, &C::slotNewDestination),
        QV_ROW(r, QPushButton, "cloneTaskPBN", &QPushButton::clicked, &controller, &C::slotCloneDestination),
        QV_ROW(
            r, QPushButton, "deleteTaskPBN", &QPushButton::clicked, &controller, &C::slotDeleteDestination),
        QV_ROW(r, QPushButton, "selectColorModesPBN", &QPushButton::clicked, &controller,
            &C::slotSelectColorModes),
        QV_ROW(r, QPushButton, "selectDestModesPBN", &QPushButton::clicked, &controller,
            &C::slotSelectDestinationMode),
        QV_ROW(r, QPushButton, "movie_PBN", &QPushButton::clicked, o,
            &CqvFilterOptions::slotOptRWSMovieButtonClicked),
    };
#undef QV_ROW
    // The functions run here and not while the table is built. Afterwards the listed connections
    // are gone, so the pages can no longer serve for checks of behaviour in this test.
    for (const auto& [name, disconnected] : rows) EXPECT_TRUE(disconnected()) << name;

    // Every workflow row, the hidden grain-and-noise row among them.
    for (int row = 1; row < C::kRoutewiseRows; ++row) {
        // The workflow rows are reached through the controller's tables and not by widget name,
        // which includes the hidden row. Rows that lack a check box or a combo box are skipped for
        // that part.
        SCOPED_TRACE(row);
        if (QCheckBox* box = controller.routewiseCheckBoxes()[row])
            EXPECT_TRUE(
                QObject::disconnect(box, &QCheckBox::clicked, &controller, &C::slotFilterActiveChanged));
        if (QComboBox* box = controller.routewiseComboBoxes()[row])
            EXPECT_TRUE(QObject::disconnect(box, index, &controller, &C::slotParameterIndexChanged));
    }
    // The AutoScan row stays unconnected.
    for (const char* name : {"optGen_autoScanIP_LED", "optGen_autoScanPort_LED"})
        EXPECT_FALSE(QObject::disconnect(child<QLineEdit>(g, name), nullptr, &controller, nullptr)) << name;
    // Takes away the key written at the start, so later runs that read the same settings do not
    // find it.
    QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName())
        .remove(QStringLiteral("updateAgreement"));
}
