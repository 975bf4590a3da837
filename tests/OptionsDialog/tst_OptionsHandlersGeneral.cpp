/*
 * Checks the General page: histogram source, image viewer, RAM limit, tool presets, data consent
 * and the auto-scan endpoint. Each case gets a new controller with a visible page, presses its
 * buttons or calls its slots, and compares widgets, options, preferences, preset files and log
 * lines. Message boxes are answered by objects that have to exist before the action that opens the
 * box, hence the many small scopes. Options and preset files outlive a case, so cases clear or set
 * what they depend on.
 */
#include "OptionsDialog/qvFilterInterfaceOptions.h"

#include "../Dialog/qvModalBoxAnswer.h"
#include "../Dialog/qvModalDriver.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include "Base/qvPreferences.h"
#include "Dialog/qvDisclaimer.h"
#include "Options/qvFilterOptions.h"
#include "OptionsDialog/ui_qvOptionGeneralWidget.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Reads the group from the preferences on each call, so it shows what a slot really stored and not
// what a widget displays.
QString autoScanValue(const char* key)
{
    QString value;
    CqvSingleton<CqvPreferences>::instance().readGroup("AutoScanSettings").getString(key, value);
    return value;
}

// Restores the remembered options after the test. The preset files, the viewer path and the
// auto-scan entries are not part of it.
class GeneralGuard
{
public:
    GeneralGuard()
        : mHisto(options().getHiResDataForHistograms()), mShow(options().getShowAfterScan()),
          mFactor(options().getMaximumHiResPrescanFactor()), mRam(options().getMMFRamLimit()),
          mPreset(options().getCurrentPersistentDialogPreset())
    {
        // The initialisers above have already read the old factor, so this fixed value does not
        // replace the remembered one. It holds until the destructor runs.
        options().setMaximumHiResPrescanFactor(4);
    }
    ~GeneralGuard()
    {
        options().setHiResDataForHistograms(mHisto);
        options().setShowAfterScan(mShow);
        options().setMaximumHiResPrescanFactor(mFactor);
        options().setMMFRamLimit(mRam);
        options().setCurrentDialogPreset(mPreset);
    }

private:
    bool mHisto, mShow;
    int mFactor, mRam;
    QString mPreset;
};

// Bundles a controller with its page and names the preset controls. The page is shown because
// isVisible() on a child is true only when its parents are visible too, and the preset cases check
// exactly that.
struct GeneralPage
{
    // The page initialiser uses the controller, which works because members are built in the order
    // of their declaration and controller comes first.
    GeneralPage() : page(controller.createPage(CqvFilterInterfaceOptions::PageGeneral)) { page->show(); }
    // A wrong name or type is recorded with the widget's name, but null is still returned: ASSERT
    // cannot be used in a function that returns a value.
    template<class T>
    T* get(const char* name)
    {
        T* widget = page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* presetName() { return get<QLineEdit>("optGen_persToolDlg_LED"); }
    QComboBox* presets() { return get<QComboBox>("optGen_persToolDlg_CBB"); }
    // Opens the name field with the New button and fills it in. Nothing is written until save() is
    // called.
    void newPreset(const QString& name)
    {
        QTest::mouseClick(get<QPushButton>("optGen_persToolDlgNew_PBN"), Qt::LeftButton);
        presetName()->setText(name);
    }
    // The click returns after any message boxes it raised are closed, so the answer object must be
    // in place beforehand.
    void save() { QTest::mouseClick(get<QPushButton>("optGen_persToolDlgSave_PBN"), Qt::LeftButton); }
    int itemsNamed(const QString& name)
    {
        int count = 0;
        // The comparison binds tighter than +=, so each match adds 1. Entries are compared by
        // their item data, not by the text shown, and the result exposes duplicates as well as
        // absence.
        for (int i = 0; i < presets()->count(); ++i) count += presets()->itemData(i).toString() == name;
        return count;
    }

    CqvFilterInterfaceOptions controller;
    std::unique_ptr<QWidget> page;
};

QString jobs()
{
    return CqvFilterOptions::dialogPresetsFolder();
}
} // namespace

// Runs the cases in table order, each on its own page. The guard spans the whole table, not the
// single case.
TEST(OptionsGeneralHandlers, QuestionsViewerRamConsentPresetsAndEndpoint)
{
    const GeneralGuard guard;
    // Some cases look for files in this folder directly, so it is created up front.
    QDir().mkpath(jobs());
    struct Case
    {
        const char* what;
        std::function<void(GeneralPage&)> run;
    };
    const Case cases[] = {
        {"No keeps the histograms off; unchecking never asks",
            [](GeneralPage& p) {
                options().setHiResDataForHistograms(false);
                auto* box = p.get<QCheckBox>("optGen_useHiResDataForHistograms_CBX");
                {
                    // Refusing the question has to undo the click: the box jumps back and the
                    // option stays off.
                    const CqvModalBoxAnswer no(QStringLiteral("No"));
                    box->click();
                    EXPECT_EQ(no.texts.size(), 1);
                }
                EXPECT_FALSE(box->isChecked());
                EXPECT_FALSE(options().getHiResDataForHistograms());
                {
                    const CqvModalBoxAnswer yes(QStringLiteral("Yes"));
                    box->click();
                }
                EXPECT_TRUE(options().getHiResDataForHistograms());
                // This object is here to record: a box raised by unchecking would leave its text
                // in the list, which must stay empty.
                const CqvModalBoxAnswer any(QStringLiteral("Yes"));
                box->click();
                EXPECT_TRUE(any.texts.isEmpty());
                EXPECT_FALSE(options().getHiResDataForHistograms());
            }},
        {"a partly checked show-after-scan box counts as on; the reset stores the root",
            [](GeneralPage& p) {
                // Starts from off, so the partly checked state has to produce the change to on.
                options().setShowAfterScan(false);
                auto* box = p.get<QCheckBox>("optGen_showImg_CBX");
                box->setTristate(true);
                box->setCheckState(Qt::PartiallyChecked);
                EXPECT_TRUE(options().getShowAfterScan());
                QTest::mouseClick(p.get<QPushButton>("optGen_showImgReset_PBN"), Qt::LeftButton);
                EXPECT_FALSE(options().getShowAfterScan());
                // The root directory stands for "no viewer chosen"; other cases use it as their
                // starting value too.
                EXPECT_EQ(options().getAppDirectory(), QDir::rootPath());
            }},
        {"only an executable file becomes the viewer",
            [](GeneralPage& p) {
                QTemporaryDir folder;
                const QString text = folder.filePath(QStringLiteral("notes.txt"));
                const QString program = folder.filePath(QStringLiteral("viewer"));
                ASSERT_TRUE(NqvTestEnv::writeFile(text, "no program"));
                ASSERT_TRUE(NqvTestEnv::writeFile(program, "#!/bin/sh\n"));
                // The owner's execute permission is what sets this file apart from the text file,
                // which gets none.
                QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                options().setImageViewerAppDirectory(QDir::rootPath());
                for (const QString& chosen : {text, program}) {
                    SCOPED_TRACE(chosen.toStdString());
                    // A new driver for each pick, created before the click because the dialog is
                    // answered while the click is still being handled.
                    CqvModalDriver<QFileDialog> driver([&](QFileDialog* dialog) {
                        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open file"));
                        answerFileDialog(dialog, chosen);
                    });
                    QTest::mouseClick(p.get<QPushButton>("optGen_showImg_PBN"), Qt::LeftButton);
                    EXPECT_TRUE(driver.seen);
                }
                // The directory getter returns the full path including the file name, while the
                // name getter returns its last part.
                EXPECT_EQ(options().getAppDirectory(), program) << "the text file was not taken";
                EXPECT_EQ(options().getAppName(), QStringLiteral("viewer"));
                // The temporary folder disappears with this case and the guard does not cover the
                // viewer, so the path is reset here.
                options().setImageViewerAppDirectory(QDir::rootPath());
            }},
        {"an equal RAM limit calls no setter",
            [](GeneralPage& p) {
                options().setMMFRamLimit(512);
                // Capturing starts after the limit is set, so a setter line in the log could only
                // come from the slot.
                CqvLogCapture log;
                p.controller.slotMMFRamLimitEdited(512);
                EXPECT_EQ(options().getMMFRamLimit(), 512);
                EXPECT_TRUE(log.lines().filter(QStringLiteral("setMMFRamLimit")).isEmpty());
            }},
        {"overwriting: No keeps the name field, Yes adds no second item",
            [](GeneralPage& p) {
                // A file left from an earlier run would raise the overwrite question already at
                // the first save.
                QFile::remove(jobs() + QStringLiteral("/Twice.xml"));
                {
                    const CqvModalBoxAnswer apply(QStringLiteral("Apply tool preset"));
                    p.newPreset(QStringLiteral("Twice"));
                    p.save();
                }
                ASSERT_TRUE(QFileInfo::exists(jobs() + QStringLiteral("/Twice.xml")));
                EXPECT_EQ(p.itemsNamed(QStringLiteral("Twice")), 1);
                {
                    const CqvModalBoxAnswer no(QStringLiteral("No"));
                    p.newPreset(QStringLiteral("Twice"));
                    p.save();
                    EXPECT_EQ(no.texts, QStringList {QStringLiteral("A preset with the given name already exists. Overwrite?")});
                }
                // After No the field stays open with its text, so the next save() repeats the
                // attempt without entering the name again.
                EXPECT_TRUE(p.presetName()->isVisible());
                EXPECT_EQ(p.presetName()->text(), QStringLiteral("Twice"));
                {
                    const CqvModalBoxAnswer yes(QStringLiteral("Yes"));
                    p.save();
                }
                EXPECT_FALSE(p.presetName()->isVisible());
                EXPECT_EQ(p.itemsNamed(QStringLiteral("Twice")), 1);
            }},
        {"delete with the name field open deletes no file; not active resets without a question",
            [](GeneralPage& p) {
                const QString file = jobs() + QStringLiteral("/Keep.xml");
                {
                    const CqvModalBoxAnswer apply(QStringLiteral("Apply tool preset"));
                    p.newPreset(QStringLiteral("Keep"));
                    p.save();
                }
                ASSERT_TRUE(QFileInfo::exists(file));
                p.newPreset(QStringLiteral("Other"));
                QTest::mouseClick(p.get<QPushButton>("optGen_persToolDlgDelete_PBN"), Qt::LeftButton);
                // With the name field open, Delete discards the name being entered and leaves the
                // file of the selected preset alone.
                EXPECT_TRUE(QFileInfo::exists(file));
                EXPECT_TRUE(p.presetName()->text().isEmpty());
                p.save();
                const CqvModalBoxAnswer any(QStringLiteral("Apply tool preset"));
                p.presets()->setCurrentIndex(p.presets()->findData(QStringLiteral("Keep")));
                QTest::mouseClick(p.get<QPushButton>("optGen_persToolDlgDelete_PBN"), Qt::LeftButton);
                // With the field closed, the same button removes the file and the list entry and
                // leaves no current preset.
                EXPECT_FALSE(QFileInfo::exists(file));
                EXPECT_TRUE(any.texts.isEmpty()) << "the not-active entry asks nothing";
                EXPECT_TRUE(options().getCurrentPersistentDialogPreset().isEmpty());
                EXPECT_EQ(p.itemsNamed(QStringLiteral("Keep")), 0);
            }},
        {"names with a folder in them leave no file outside the jobs folder",
            [](GeneralPage& p) {
                const QString outside = QDir(jobs()).absoluteFilePath(QStringLiteral("../x.xml"));
                // Removes a leftover, so that a file found at the end must have been written by
                // this case.
                QFile::remove(outside);
                for (const QString& name : {QStringLiteral("../x"), QStringLiteral("a/b")}) {
                    SCOPED_TRACE(name.toStdString());
                    CqvLogCapture log;
                    p.newPreset(name);
                    p.save();
                    // The capture is new for each name, so one line per refused name is expected
                    // and not a running total.
                    EXPECT_EQ(log.lines().filter(QStringLiteral("is no valid preset name")).size(), 1);
                    p.presetName()->hide();
                }
                EXPECT_FALSE(QFileInfo::exists(outside));
                EXPECT_FALSE(QFileInfo::exists(jobs() + QStringLiteral("/a/b.xml")));
            }},
        {"a preset that cannot be written is reported",
            [](GeneralPage& p) {
                // A folder where the file should go: no write can replace it, whoever runs the test.
                const QString blocked = jobs() + QStringLiteral("/Blocked.xml");
                // The folder bears the preset's file name, so it counts as an existing preset: the
                // overwrite question comes first, and the write fails after Yes.
                QDir().mkpath(blocked);
                CqvLogCapture log;
                p.newPreset(QStringLiteral("Blocked"));
                {
                    const CqvModalBoxAnswer yes(QStringLiteral("Yes"));
                    p.save();
                    EXPECT_EQ(yes.texts.size(), 2) << "overwrite question, then the failure";
                    EXPECT_TRUE(yes.texts.contains(QStringLiteral("The tool preset could not be saved.")));
                }
                EXPECT_FALSE(log.lines().filter(QStringLiteral("savePersistentDialogPreset")).isEmpty());
                // Otherwise the folder would stay among the presets and block this name.
                QDir(blocked).removeRecursively();
            }},
        {"the consent row stays disabled after the reset",
            [](GeneralPage& p) {
                auto* button = p.get<QPushButton>("optGen_resetDataPermission_PBN");
                const CqvModalBoxAnswer ok(QStringLiteral("OK"));
                p.controller.slotResetDataPermission();
                EXPECT_FALSE(CqvDisclaimer::isAgreementStored());
                EXPECT_FALSE(button->isEnabled());
                EXPECT_FALSE(p.get<QLabel>("optGen_resetDataPermission_LBL")->isEnabled());
                EXPECT_EQ(ok.texts.size(), 1);
                // value(0) yields an empty string for an empty list, so a box that never came
                // fails the check instead of aborting the run.
                EXPECT_TRUE(ok.texts.value(0).startsWith(QStringLiteral("Reset successful!")));
            }},
        {"the auto-scan endpoint takes hosts and ports only",
            [](GeneralPage& p) {
                // Valid entries are stored first, so the refusals below can be shown to leave them
                // untouched.
                p.controller.slotAutoScanIPChanged(QStringLiteral("localhost"));
                p.controller.slotAutoScanPortChanged(QStringLiteral("9876"));
                EXPECT_EQ(autoScanValue("AutoScanIP"), QStringLiteral("localhost"));
                EXPECT_EQ(autoScanValue("AutoScanPort"), QStringLiteral("9876"));
                CqvLogCapture log;
                // Ports end at 65535, so 70000 is refused, as is a host with a blank in it. The
                // filter text is the common start of both slot names and therefore counts one line
                // from each.
                p.controller.slotAutoScanPortChanged(QStringLiteral("70000"));
                p.controller.slotAutoScanIPChanged(QStringLiteral("a b"));
                EXPECT_EQ(log.lines().filter(QStringLiteral("CqvFilterInterfaceOptions::slotAutoScan")).size(), 2);
                EXPECT_EQ(autoScanValue("AutoScanIP"), QStringLiteral("localhost"));
                EXPECT_EQ(autoScanValue("AutoScanPort"), QStringLiteral("9876"));
                // An IPv6 address is accepted as a host too, colons included.
                p.controller.slotAutoScanIPChanged(QStringLiteral("::1"));
                EXPECT_EQ(autoScanValue("AutoScanIP"), QStringLiteral("::1"));
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GeneralPage page;
        c.run(page);
    }
}
