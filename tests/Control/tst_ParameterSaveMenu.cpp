/*
 * Drives the preset menu of a filter panel from saving to deletion, and the preset files through a
 * save and reload. Presets travel as text made by parameterSetToValueString, both in the option
 * store and as the data of the menu actions, so the tests compare or swap that text directly. The
 * save and delete slots open modal dialogs, which CqvDialogAnswers closes from a timer with
 * answers queued beforehand. The preset stores belong to the CqvFilterOptions singleton, so the
 * fixture empties the two used here around each test.
 */
#include "../Options/qvTestOptions.h"
#include "Base/qvSingleton.h"
#include "Control/qvParameterSaveMenu.h"
#include "Control/qvParameterSaveMenuScanDimensions.h"
#include "Dialog/qvGuiHelpers.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "qvTestPanel.h"

#include "qvTestEnv.h"
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {
// Answers the program's modal dialogs in order, from a timer, and notes what each one showed:
// "input: <text in the field>" or "box: <text>".
class CqvDialogAnswers
{
public:
    // The timer fires inside the event loop of the modal dialog, while the test itself is stuck in
    // the call that opened it. Answers therefore have to be queued before that call.
    CqvDialogAnswers()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answerNext(); });
        m_timer.start(10);
    }

    // An answer returns false when the dialog is of another kind; answerNext then notes "wrong
    // answer" and closes the dialog, so a wrong order shows up in seen instead of blocking the
    // test.
    CqvDialogAnswers& enter(const QString& text)
    {
        m_answers.push_back([text](QWidget* dialog) {
            auto* input = qobject_cast<QInputDialog*>(dialog);
            if (!input) return false;
            input->setTextValue(text);
            input->accept();
            return true;
        });
        return *this;
    }
    // Rejecting the title field is the way out of a save that would otherwise keep asking for
    // another title.
    CqvDialogAnswers& cancel()
    {
        m_answers.push_back([](QWidget* dialog) {
            auto* input = qobject_cast<QInputDialog*>(dialog);
            if (!input) return false;
            input->reject();
            return true;
        });
        return *this;
    }
    // The label must equal the button's text exactly, including any mnemonic sign. A box without
    // such a button counts as a wrong answer.
    CqvDialogAnswers& click(const QString& button)
    {
        m_answers.push_back([button](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (!box) return false;
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() != button) continue;
                b->click();
                return true;
            }
            return false;
        });
        return *this;
    }

    // Also receives "unexpected" and "wrong answer", so comparing the whole list proves both the
    // order of the dialogs and that no other one appeared.
    QStringList seen;
    // True once each answer has been taken, even one that did not fit its dialog; only seen tells
    // those apart.
    bool allAnswered() const { return m_answers.empty(); }

private:
    void answerNext()
    {
        QWidget* dialog = QApplication::activeModalWidget();
        // A dialog can still be the active one at the next tick, 10 ms later. Without the check
        // against m_last it would use up the answer meant for its successor.
        if (!dialog || dialog == m_last) return;
        if (auto* input = qobject_cast<QInputDialog*>(dialog))
            seen << QStringLiteral("input: ") + input->textValue();
        else if (auto* box = qobject_cast<QMessageBox*>(dialog))
            seen << QStringLiteral("box: ") + box->text();
        m_last = dialog;
        if (m_answers.empty()) {
            // An unexpected dialog: close it so that the test ends and reports it.
            seen << QStringLiteral("unexpected");
            dialog->close();
            return;
        }
        auto answer = m_answers.front();
        m_answers.pop_front();
        if (!answer(dialog)) {
            seen << QStringLiteral("wrong answer");
            dialog->close();
        }
    }

    QTimer m_timer;
    std::deque<std::function<bool(QWidget*)>> m_answers;
    // A QPointer turns null when the dialog is destroyed, so a later dialog at the same address is
    // not mistaken for the one already answered.
    QPointer<QWidget> m_last;
};

QMenu* submenu(QMenu* top, const QString& title)
{
    for (QAction* action : top->actions())
        if (action->menu() && action->text() == title) return action->menu();
    return nullptr;
}

// A null menu gives an empty list, so a missing submenu fails the comparison rather than crashing
// the test.
QStringList titles(const QMenu* menu)
{
    QStringList result;
    if (menu)
        for (QAction* action : menu->actions()) result << action->text();
    return result;
}

// Callers use the result without a check, so the text has to be present in the menu.
QAction* actionOf(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text) return action;
    return nullptr;
}

// Hands out the singleton's own set, not a copy: clearing or filling it changes what the menus
// work on.
CqvParameterSet& store(const char* key)
{
    CqvParameterSet* presets = CqvSingleton<CqvFilterOptions>::instance().getFilterParameterSet(key);
    EXPECT_NE(presets, nullptr);
    return *presets;
}

// The text expected when the test filter is saved with this strength. The other values matter too,
// because the stored preset is compared with it as a whole string.
QString presetText(int strength)
{
    CqvParameterSet preset;
    preset.setValue("settingLevelAware", -1);
    preset.setValue("TestStrength", strength);
    preset.setValue("Preview100", false);
    preset.setValue("FilterNewSizeFull", QVector<QPoint> {QPoint(4, 4)});
    preset.setValue("FilterNewColorMode", 3);
    preset.setValue("FilterNewPixelType", 4);
    return parameterSetToValueString(preset).toQString();
}

class ParameterSaveMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerPanelMessageBoxes();
        store("qvUSM").clear();
        store("qvScanDimensions").clear();
    }
    // Runs even after a failed ASSERT has left the test body early, so no preset leaks into a
    // later test.
    void TearDown() override
    {
        store("qvUSM").clear();
        store("qvScanDimensions").clear();
    }

    // Declared before the panel, which keeps its address: members are destroyed in reverse order,
    // so the panel goes first.
    CqvPanelBaseTestFilter filter {QStringLiteral("qvUSM"), nullptr};
    CqvCountingPanel panel {&filter};
};
} // namespace

TEST_F(ParameterSaveMenu, SaveOverwriteLoadHighlightAndDelete)
{
    std::unique_ptr<QWidget> widget(panel.getWidget(0));
    QMenu* top = panel.presets->menu();
    ASSERT_NE(top, nullptr);
    CqvParameterSaveMenu* menu = panel.getPresetsMenu();
    // Both pointers are used to the end of the test, which relies on saving and deleting to refill
    // these same submenus rather than replace them.
    QMenu* load = submenu(top, "Load settings");
    QMenu* remove = submenu(top, "Delete settings");
    ASSERT_TRUE(load && remove);
    EXPECT_EQ(titles(top), (QStringList {"Save Settings", "Load settings", "Delete settings"}));
    EXPECT_FALSE(load->isEnabled());
    EXPECT_FALSE(remove->isEnabled());

    filter.strength = 3;
    {
        // The block ends this helper's timer before the next helper starts; two running at once
        // would compete for the same dialog.
        CqvDialogAnswers first;
        first.enter("Soft");
        menu->slotSaveActionTriggered();
        EXPECT_EQ(first.seen, QStringList {"input: "});
    }
    EXPECT_EQ(store("qvUSM").size(), 1);
    EXPECT_TRUE(load->isEnabled());
    EXPECT_TRUE(remove->isEnabled());

    // Saving under the same title asks; "No" asks for a title again, with the title kept.
    filter.strength = 4;
    {
        CqvDialogAnswers second;
        second.enter("Soft").click("No").enter("Soft").click("Yes");
        menu->slotSaveActionTriggered();
        const QString overwrite = "box: A parameter set with the selected name already exists. Overwrite ? ";
        EXPECT_EQ(second.seen, (QStringList {"input: ", overwrite, "input: Soft", overwrite}));
    }
    EXPECT_EQ(titles(load), QStringList {"Soft"});
    EXPECT_EQ(titles(remove), QStringList {"Soft"});
    CqvQString stored;
    store("qvUSM").getValue("Soft", stored);
    // Strength 4 instead of the 3 saved first shows that "Yes" replaced the preset.
    EXPECT_EQ(stored.toQString(), presetText(4));

    // Loading hands the preset, with its title, to the filter as one undo step.
    filter.strength = 0;
    // With the filter at 0 and the preset at 4, the undo step must carry 0 in the set before and 4
    // in the set after.
    CqvParameterSet before, after;
    QObject::connect(&panel, &CqvFilterInterfaceBase::signalPrepareUndoFilter,
        [&](QString, CqvParameterSet b, CqvParameterSet a) {
            before = b;
            after = a;
        });
    actionOf(load, "Soft")->trigger();
    EXPECT_EQ(filter.strength, 4);
    QString settingName;
    filter.lastSet.getString("ScanDimenionSettingName", settingName);
    EXPECT_EQ(settingName, "Soft");
    int strengthBefore = -1, strengthAfter = -1;
    before.getValue("TestStrength", strengthBefore);
    after.getValue("TestStrength", strengthAfter);
    EXPECT_EQ(strengthBefore, 0);
    EXPECT_EQ(strengthAfter, 4);

    // The preset that matches the filter is highlighted; how it was made does not count.
    CqvParameterSet withRelative;
    valueStringToParameterSet(CqvQString(presetText(4)), withRelative);
    withRelative.setValue("useRelative", true);
    // Only the action's data gets the extra key, the store stays as it was. The filter still has
    // strength 4 from the load above, so the match must ignore useRelative.
    actionOf(load, "Soft")->setData(parameterSetToValueString(withRelative).toQString());
    // Emitting the signal by hand runs the highlighting without opening the menu on screen.
    emit top->aboutToShow();
    EXPECT_EQ(top->activeAction(), actionOf(load, "Soft"));
    EXPECT_EQ(actionOf(load, "Soft")->font().weight(), QFont::Normal);

    CqvDialogAnswers third;
    third.click("Yes");
    actionOf(remove, "Soft")->trigger();
    // Objects released with deleteLater live until an event loop handles the request. None runs
    // here, so the pending deletions are carried out before the entries are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(third.seen, QStringList {"box: Do you really want to remove this setting?"});
    EXPECT_TRUE(titles(load).isEmpty());
    EXPECT_TRUE(titles(remove).isEmpty());
    EXPECT_FALSE(load->isEnabled());
    EXPECT_TRUE(store("qvUSM").isEmpty());
}

TEST_F(ParameterSaveMenu, WizardPresetsStandApartAndStay)
{
    auto& wizard = CqvSingleton<CqvRWSOptions>::instance();
    const int usmStep = CqvRWSOptions::filterPositionOfKey("qvUSM", -1);
    // Naming the preset in the wizard's options is what sets it apart: both presets lie in the
    // same store, yet "Wizard" is listed under "RwS Presets" and left out of the delete submenu.
    wizard.setFilterParameterName(0, 0, usmStep, "Wizard");
    store("qvUSM").setValue("Wizard", presetText(2));
    store("qvUSM").setValue("Mine", presetText(5));

    CqvParameterSaveMenu menu("qvUSM", &panel);
    QWidget parent;
    QMenu* top = menu.getMenu(&parent, -1);
    EXPECT_EQ(
        titles(top), (QStringList {"Save Settings", "RwS Presets", "Load settings", "Delete settings"}));
    QMenu* presets = submenu(top, "RwS Presets");
    EXPECT_EQ(titles(presets), QStringList {"Wizard"});
    EXPECT_EQ(titles(submenu(top, "Load settings")), QStringList {"Mine"});
    EXPECT_EQ(titles(submenu(top, "Delete settings")), QStringList {"Mine"});

    emit top->aboutToShow();
    EXPECT_EQ(actionOf(presets, "Wizard")->font().weight(), QFont::Bold);
    EXPECT_EQ(actionOf(submenu(top, "Load settings"), "Mine")->font().weight(), QFont::Normal);

    filter.strength = 0;
    actionOf(presets, "Wizard")->trigger();
    EXPECT_EQ(filter.strength, 2);

    // Deleting is refused even when asked for directly.
    CqvDialogAnswers answers;
    // The refusal comes only after the question is confirmed, hence two answers.
    answers.click("Yes").click("OK");
    menu.slotDeleteActionTriggered(actionOf(presets, "Wizard"));
    EXPECT_EQ(answers.seen,
        (QStringList {"box: Do you really want to remove this setting?",
            "box: Parameter set cannot be removed because it is used in Routewise options."}));
    EXPECT_TRUE(store("qvUSM").contains("Wizard"));
    // The fixture does not reset the wizard singleton, so the name is taken back here. The checks
    // above are EXPECTs, which do not leave the test early.
    wizard.setFilterParameterName(0, 0, usmStep, QString());
}

TEST_F(ParameterSaveMenu, BuiltInScanDimensionTitlesAreProtected)
{
    CqvParameterSaveMenuScanDimensions dimensions("qvScanDimensions", &panel);
    CqvParameterSaveMenu usm("qvUSM", &panel);
    QWidget parent;
    dimensions.getMenu(&parent, -1);
    usm.getMenu(&parent, -1);
    EXPECT_TRUE(dimensions.isProtectedName("Full HD (1920 x 1080 px)"));
    EXPECT_FALSE(dimensions.isProtectedName("Small"));

    {
        CqvDialogAnswers refused;
        // After the refusal the title field returns with "small" still in it; cancelling then ends
        // the save with nothing stored.
        refused.enter("small").click("OK").cancel();
        dimensions.slotSaveActionTriggered();
        EXPECT_EQ(refused.seen,
            (QStringList {"input: ",
                "box: \"small\" is protected by Velmora and can not be overwritten. "
                "Please choose another name.",
                "input: small"}));
        EXPECT_TRUE(store("qvScanDimensions").isEmpty());
    }

    CqvDialogAnswers allowed;
    // The same title goes through in the other menu with a single dialog, so the protection
    // belongs to the scan dimensions alone.
    allowed.enter("small");
    usm.slotSaveActionTriggered();
    EXPECT_TRUE(allowed.allAnswered());
    EXPECT_TRUE(store("qvUSM").contains("small"));
}

TEST_F(ParameterSaveMenu, TitlesThatAreNoXmlNamesSurviveARestart)
{
    auto& options = CqvSingleton<CqvFilterOptions>::instance();
    // "a/b <c>" holds characters that no XML element name may contain and "9 lives" starts with a
    // digit, while "Plain_Title" is valid as it stands.
    const QStringList usmTitles {"a/b <c>", "Plain_Title", "_-odd", "Ünïcode 1", "9 lives"};
    for (const QString& title : usmTitles) store("qvUSM").setValue(title.toStdString(), presetText(1));
    store("qvScanDimensions").setValue("Full HD (1920 x 1080 px)", presetText(2));
    ASSERT_TRUE(options.saveOptions());

    // The singleton still has the titles in memory. A second options object can only know them
    // from the files just written.
    CqvTestOptions fresh;
    fresh.loadOptions();
    const CqvParameterSet* usm = fresh.getFilterParameterSet("qvUSM");
    const CqvParameterSet* dimensions = fresh.getFilterParameterSet("qvScanDimensions");
    ASSERT_TRUE(usm && dimensions);
    QStringList loaded;
    for (const auto& entry : *usm) loaded << entry.first.toQString();
    QStringList expected = usmTitles;
    // Sorting both lists makes the order of storage irrelevant, while a lost, altered or extra
    // title still fails.
    std::sort(expected.begin(), expected.end());
    std::sort(loaded.begin(), loaded.end());
    EXPECT_EQ(loaded, expected);
    EXPECT_TRUE(dimensions->contains("Full HD (1920 x 1080 px)"));

    const QString folder = CqvFilterOptions::userPrefsFolder();
    for (const QString& file :
        {folder + "/USMSettings.xml", folder + "/" + options.getScanDimensionsFileName()}) {
        QProcess lint;
        // An independent parser checks that the files are well formed, which reading them back
        // with the program's own loader would not prove. The test needs xmllint on the path and
        // fails at the wait without it.
        lint.start("xmllint", {"--noout", file});
        ASSERT_TRUE(lint.waitForFinished(NqvTestEnv::kPatienceMs));
        EXPECT_EQ(lint.exitCode(), 0) << file.toStdString() << lint.readAllStandardError().toStdString();
    }
    // Plain titles are written as before.
    QFile usmFile(folder + "/USMSettings.xml");
    ASSERT_TRUE(usmFile.open(QIODevice::ReadOnly));
    // Searches the raw bytes, because the reload above would pass just as well if this title had
    // been written in some encoded form.
    EXPECT_TRUE(usmFile.readAll().contains("<Plain_Title>"));
}
