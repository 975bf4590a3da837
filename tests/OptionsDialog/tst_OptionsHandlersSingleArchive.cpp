/*
 * Drives the Single Archive options page through its widgets and controller slots and checks what
 * arrives in the shared option values. The fixture swaps those values for known ones, answers the
 * two signals the page relies on, then builds the page; afterwards it puts everything back. Two of
 * the tests run a table of cases on one page, so a case starts from the widget texts and stored
 * options its predecessors left, and the order of the entries matters. Helpers that answer message
 * boxes have to exist before the call that opens a box, because that call does not return until
 * the box is closed.
 */
#include "OptionsDialog/qvFilterInterfaceOptions.h"

#include "../Dialog/qvModalBoxAnswer.h"
#include "qvSingleArchiveTestSupport.h"

#include "Files/qvFileTypes.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvPasswordTryLimiter.h"
#include "OptionsDialog/qvOptionSACWidget.h"
#include "Widgets/qvComboBox.h"
#include "Widgets/qvFloatEdit.h"
#include "Widgets/qvLineEdit.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

using NqvSingleArchiveTest::scanner;
using NqvSingleArchiveTest::values;

// The editable page on stored settings that would start, the size of one run and the frame
// setting checks answered as the test says (the preview window answers them in the program).
class SingleArchivePage : public ::testing::Test
{
protected:
    // The order counts: the values are saved before they are overwritten, and the signals are
    // connected and the settings handed to the controller before the page is built, so the page
    // comes up on the test's values.
    void SetUp() override
    {
        mSaved = values();
        // The lambda reads runBytes when the signal arrives, so a case can change the size in the
        // middle of a test. The result goes back through the pointer, which works because the
        // connection is direct and the slot has run before the emit returns.
        mConnections << QObject::connect(&options(), &CqvFilterOptions::signalCalculateSACFileSizePerRun,
            [this](double* bytes) { *bytes = runBytes; });
        // The colour check passes for every setting; the medium check fails just for the name in
        // unsuitedSetting, so an empty or other name is accepted.
        mConnections << QObject::connect(&options(), &CqvFilterOptions::signalCheckSACFilterSettings,
            [this](EqvActionCMode, QString setting, EqvActionPosNeg, bool* colour, bool* medium) {
                *colour = true;
                *medium = setting != unsuitedSetting;
            });
        options().setLauncherKind(EqvLauncherNone);
        values().SACPath = mFolder.path();
        values().SACName = QStringLiteral("Archive");
        values().SACResValue = 300.0;
        values().SACScale = 1.0;
        values().SACUnitResolution = 0;
        values().SACSizeConstraint = 0;
        values().SACActionCMode = EqvActionCMode_RGB16;
        values().SACImageFormat = CFH_TIFF;
        values().SACFrameSetting.clear();
        values().SACPassWord.clear();
        values().SACPassWordConfirmed.clear();
        // The try counter is shared by the whole process. Without a reset here and in TearDown(),
        // a wrong password in one test would count in the next.
        CqvPasswordTryLimiter::sacPassword().reset();
        controller.slotUpdateSACSettings(&helper, {}, {});
        page.reset(controller.createSACPage());
        page->show();
        // The form belongs to the page just created. A test that builds another page has to fetch
        // this pointer again.
        ui = controller.sacForm();
    }
    void TearDown() override
    {
        // The page goes before the values are put back, so no widget is left to react to the
        // change.
        page.reset();
        // The lambdas capture this but are tied to the shared options object, which outlives the
        // fixture. Left connected, they would run on a destroyed test object at the next signal.
        for (const auto& c : mConnections) QObject::disconnect(c);
        values() = mSaved;
        CqvPasswordTryLimiter::sacPassword().reset();
    }
    // setText() does not send editingFinished; Qt does so on Return or loss of focus. The signal
    // is therefore emitted by hand, which also passes by the validator check Qt makes before
    // sending it.
    static void finish(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        emit edit->editingFinished();
    }

    // Bytes for one run, 1 MiB by default. A case sets it to 0.0 to play the situation in which no
    // size can be given.
    double runBytes = 1024.0 * 1024.0;
    QString unsuitedSetting = QStringLiteral("Kodachrome slides");
    // Members are destroyed in reverse order, so the helper, whose address the controller
    // receives, outlives the controller, and the controller outlives the page.
    CqvScannerHelper helper = scanner(1);
    CqvFilterInterfaceOptions controller;
    std::unique_ptr<QWidget> page;
    Ui_OptionSACWidget* ui = nullptr;

private:
    SqvFilterOptionValues mSaved;
    QList<QMetaObject::Connection> mConnections;
    QTemporaryDir mFolder;
};

// Closes every message box and keeps its informative text, where the start lists its errors.
class InformativeTexts
{
public:
    InformativeTexts()
    {
        // The timer also fires inside the nested event loop of a modal box, which is how the box
        // gets closed while the tested call is still waiting. A modal widget that is not a
        // QMessageBox is left open, and the call would go on waiting for it.
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // The text is read before reject(), since the box may be gone once its event loop
                // ends.
                texts << box->informativeText();
                box->reject();
            }
        });
        mTimer.start(5);
    }
    QStringList texts;

private:
    QTimer mTimer;
};

// The 23 trailing spaces belong to the expected text: the box text is compared exactly, so a
// different number of them fails the test.
const QString kStartFailed = QStringLiteral("Could not start the Single Archive Mode!") + QString(23, QLatin1Char(' '));
} // namespace

TEST_F(SingleArchivePage, TheTutorialButtonAsksForTheArchiveModesMovie)
{
    ASSERT_NE(ui, nullptr);
    QSignalSpy movies(&options(), &CqvFilterOptions::movieRequested);
    QTest::mouseClick(ui->optSAC_movie_PBN, Qt::LeftButton);
    // An assertion rather than an expectation, because at(0) on an empty spy would be out of
    // range.
    ASSERT_EQ(movies.count(), 1);
    EXPECT_EQ(movies.at(0).at(0).toString(), QStringLiteral("MovieOptionSAC"));
}

// The cases share one page. The first leaves the unit at 1 and the resolution at 304.8, for
// instance, and a run size set to 0.0 stays so for the cases after it.
TEST_F(SingleArchivePage, SettingsLabelsAndWarnings)
{
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("PrefTab5"));
    EXPECT_EQ(controller.createPage(CqvFilterInterfaceOptions::PageSAC), nullptr) << "the dialog offers no page 5";
    struct Case
    {
        const char* what;
        // Returning void lets a case use ASSERT macros. A failed one leaves just that lambda, and
        // the loop goes on with the next case.
        std::function<void()> run;
    };
    const Case cases[] = {
        {"120 lpcm are stored as 304.8 ppi and shown as 120",
            [&] {
                // The entry is looked up by its data, so its position in the list does not matter.
                ui->unitres_CBB->setCurrentIndex(ui->unitres_CBB->findData(1));
                ASSERT_EQ(options().getSACUnitResolution(), 1);
                finish(ui->res_LED, QStringLiteral("120"));
                // The stored value stays per inch whatever unit is shown: 120 per centimetre times
                // 2.54 gives 304.8. The tolerance absorbs rounding of the floating-point product.
                EXPECT_NEAR(options().getStoredSACResValue(), 304.8, 1e-9);
                EXPECT_EQ(ui->res_LED->text(), QStringLiteral("120"));
            }},
        {"the Custom entry changes nothing",
            [&] {
                const double before = options().getStoredSACResValue();
                ui->res_CBB->setCurrentIndex(ui->res_CBB->count() - 1);
                // Compared exactly on purpose, because the value must not be written at all, not
                // even after a round trip through the unit conversion.
                EXPECT_EQ(options().getStoredSACResValue(), before);
            }},
        {"a refused name or folder puts the stored one back",
            [&] {
                const QString folder = options().getSACPath();
                // An empty name and two names with a path separator. Each refusal restores
                // "Archive", so every round starts from the same state.
                for (const QString& name : {QString(), QStringLiteral("../up"), QStringLiteral("a/b")}) {
                    finish(ui->name_LED, name);
                    EXPECT_EQ(options().getSACName(), QStringLiteral("Archive"));
                    EXPECT_EQ(ui->name_LED->text(), QStringLiteral("Archive"));
                }
                finish(ui->path_LED, QStringLiteral("relative/folder"));
                EXPECT_EQ(options().getSACPath(), folder);
                EXPECT_EQ(ui->path_LED->text(), folder);
                // Checked against the working directory: a refused relative path must not have
                // created a folder there on the way.
                EXPECT_FALSE(QDir(QStringLiteral("relative")).exists());
            }},
        {"no size of one run: Not available and no disk warning",
            [&] {
                runBytes = 0.0;
                const CqvModalBoxAnswer ok(QStringLiteral("OK"));
                controller.slotSACImageFormatEdited(ui->format_CBB->findData(CFH_TIFF));
                finish(ui->path_LED, options().getSACPath() + QStringLiteral("/sub"));
                EXPECT_EQ(ui->maximum_filesize_value_LBL->text(), QStringLiteral("Not available"));
                // Gives a box that is opened later through the event loop time to appear and be
                // recorded. Without the wait the check for no texts could pass too early.
                QTest::qWait(30);
                EXPECT_TRUE(ok.texts.isEmpty());
            }},
        {"an unsuited frame setting shows its error and reselects the stored one",
            [&] {
                ui->frame_settings_CBB->addItem(unsuitedSetting);
                const CqvModalBoxAnswer ok(QStringLiteral("OK"));
                // addItem() appends, so index 1 is the new entry as long as the list held exactly
                // one entry before.
                ui->frame_settings_CBB->setCurrentIndex(1);
                controller.slotSACFrameSettingsChanged();
                // One text in the list means that the selection and the slot call together show
                // the message once, not twice.
                EXPECT_EQ(ok.texts, QStringList {QStringLiteral("The chosen frame setting Kodachrome slides is not "
                                                                "compatible with the selected scan medium and can not be used!")});
                EXPECT_EQ(ui->frame_settings_CBB->currentIndex(), 0);
                EXPECT_TRUE(options().getSACFrameSetting().isEmpty());
            }},
        {"the multiple-exposure row is hidden for a single exposure",
            [&] {
                // isVisible() is false for every child of a hidden page, so this says something
                // about the row only because SetUp() has shown the page.
                EXPECT_FALSE(ui->deepstack_CBX->isVisible());
                EXPECT_FALSE(ui->deepstack_LBL->isVisible());
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.run();
    }

    // Red below 10 runs or 200 MiB.
    struct Space
    {
        // Free space is counted in KiB, so 200 MiB is 200 * 1024 = 204800.
        qint64 freeKiB, runs;
        const char* colour;
    };
    // The first entry sits exactly on both limits and stays black. The second is 1 KiB short
    // despite 100 runs, and the third has ample space but 9 runs, so each limit turns the text red
    // by itself.
    for (const Space& s : {Space {204800, 10, "black"}, Space {204799, 100, "red"}, Space {900000, 9, "red"}})
        EXPECT_EQ(CqvFilterInterfaceOptions::freeSpaceStyleSheet({s.freeKiB, s.runs}),
            QStringLiteral("color: ") + QLatin1String(s.colour));
}

TEST_F(SingleArchivePage, PasswordsAndStart)
{
    // The spy lives through all cases, so its count adds up: 0 after the failed start, and 1 at
    // the end shows that no case in between asked to close the dialog.
    QSignalSpy close(&controller, &CqvFilterInterfaceOptions::signalCloseDialog);
    struct Case
    {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"without a password the start fails with the box",
            [&] {
                const CqvModalBoxAnswer ok(QStringLiteral("OK"));
                controller.slotSACStartButtonClicked();
                EXPECT_EQ(ok.texts, QStringList {kStartFailed});
                EXPECT_EQ(close.count(), 0);
            }},
        {"a new password is stored salted, never as hexadecimal SHA-1",
            [&] {
                ui->password_LED->setText(QStringLiteral("secret"));
                // Typing in the first field brings up the confirmation field and blocks the start
                // until both texts agree.
                EXPECT_TRUE(ui->password2_LED->isVisible());
                EXPECT_FALSE(ui->start_TBN->isEnabled());
                ui->password2_LED->setText(QStringLiteral("secret"));
                EXPECT_TRUE(ui->start_TBN->isEnabled());
                // Setting the texts updates the button; finishing the edit is what the test uses
                // to have the password stored.
                emit ui->password2_LED->editingFinished();
                const QString stored = options().getSACPassWord();
                EXPECT_TRUE(stored.startsWith(QStringLiteral("pbkdf2-sha256$"))) << stored.toStdString();
                EXPECT_NE(stored, QString::fromLatin1(
                    QCryptographicHash::hash(QByteArrayLiteral("secret"), QCryptographicHash::Sha1).toHex()));
                EXPECT_FALSE(stored.contains(QStringLiteral("secret")));
            }},
        {"a wrong old password is refused and the stored form stays",
            [&] {
                // Stored directly through the options, so the case does not depend on what the one
                // before it left.
                options().setSACPassword(QStringLiteral("secret"));
                const QString stored = options().getSACPassWord();
                ui->password_LED->setText(QStringLiteral("other"));
                ui->password2_LED->setText(QStringLiteral("other"));
                EXPECT_TRUE(ui->old_password_LED->isVisible());
                ui->old_password_LED->setText(QStringLiteral("wrong"));
                // The plain box answer is not enough here: the reason for the refusal stands in
                // the informative text, which this helper collects.
                const InformativeTexts boxes;
                controller.slotSACStartButtonClicked();
                ASSERT_EQ(boxes.texts.size(), 1);
                EXPECT_TRUE(boxes.texts.first().contains(QStringLiteral("Old password is not correct!")));
                EXPECT_EQ(options().getSACPassWord(), stored);
                EXPECT_EQ(CqvPasswordTryLimiter::sacPassword().wrongTriesInARow(), 1) << "the try counts";
                // Emptied by hand, since a refused change leaves no guarantee about the fields and
                // the next case types its own texts.
                for (QLineEdit* field : {ui->password_LED, ui->password2_LED, ui->old_password_LED}) field->clear();
            }},
        {"the old password changes it, and the fields are emptied",
            [&] {
                options().setSACPassword(QStringLiteral("secret"));
                ui->password_LED->setText(QStringLiteral("newer"));
                ui->password2_LED->setText(QStringLiteral("newer"));
                ui->old_password_LED->setText(QStringLiteral("secret"));
                const CqvModalBoxAnswer ok(QStringLiteral("OK"));
                // With the new password entered twice, finishing the old-password field triggers
                // the change without pressing start.
                emit ui->old_password_LED->editingFinished();
                EXPECT_EQ(ok.texts, QStringList {QStringLiteral("The password has been changed!")});
                EXPECT_EQ(ok.icons, QList<QMessageBox::Icon> {QMessageBox::Information}) << "a notice, not a warning";
                EXPECT_TRUE(options().verifySACPassword(QStringLiteral("newer")));
                for (QLineEdit* field : {ui->password_LED, ui->password2_LED, ui->old_password_LED})
                    EXPECT_TRUE(field->text().isEmpty());
                EXPECT_FALSE(ui->old_password_LED->isVisible());
            }},
        {"a legacy SHA-1 value verifies once and is replaced",
            [&] {
                const QString legacy = QString::fromLatin1(
                    QCryptographicHash::hash(QByteArrayLiteral("old one"), QCryptographicHash::Sha1).toHex());
                // Written straight into the values, bypassing setSACPassword(), so that the bare
                // digest is what the page finds stored.
                values().SACPassWord = legacy;
                values().SACPassWordConfirmed = legacy;
                ui->password_LED->setText(QStringLiteral("next"));
                ui->password2_LED->setText(QStringLiteral("next"));
                ui->old_password_LED->setText(QStringLiteral("old one"));
                const CqvModalBoxAnswer ok(QStringLiteral("OK"));
                emit ui->old_password_LED->editingFinished();
                // The accepted old digest has to be gone afterwards: the new password is kept in
                // the salted form, not as another SHA-1 digest.
                EXPECT_NE(options().getSACPassWord(), legacy);
                EXPECT_TRUE(options().getSACPassWord().startsWith(QStringLiteral("pbkdf2-sha256$")));
                EXPECT_TRUE(options().verifySACPassword(QStringLiteral("next")));
            }},
        {"a stored password and three empty fields start",
            [&] {
                options().setSACPassword(QStringLiteral("secret"));
                // Setting the password through the options touches no widget, so the button state
                // has to be refreshed explicitly.
                controller.updateStartButton();
                EXPECT_TRUE(ui->start_TBN->isEnabled());
                const CqvModalBoxAnswer ok(QStringLiteral("OK"));
                controller.slotSACStartButtonClicked();
                EXPECT_TRUE(ok.texts.isEmpty()) << ok.texts.join(QLatin1Char('|')).toStdString();
                EXPECT_EQ(close.count(), 1);
                // Starting with empty fields must leave the stored password as it was, not replace
                // it with an empty one.
                EXPECT_TRUE(options().verifySACPassword(QStringLiteral("secret")));
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.run();
    }
}

TEST_F(SingleArchivePage, DisabledColourFormatsStayOfferedWhenTheScanModeChanges)
{
    QAction colour(QStringLiteral("48 Bit Color"));
    colour.setData(int(EqvActionCMode_RGB16));
    QAction infrared(QStringLiteral("64 Bit HDRi RAW"));
    infrared.setData(int(EqvActionCMode_RGB16HDRIR));
    infrared.setEnabled(false); // the current medium gives no infrared
    controller.slotUpdateSACSettings(&helper, {&colour, &infrared}, {});
    // createSACPage() runs before reset() deletes the old page. The form pointer from SetUp() dies
    // with that page, hence the new fetch in the next line.
    page.reset(controller.createSACPage());
    ui = controller.sacForm();
    ASSERT_NE(ui, nullptr);
    const auto modes = [this] {
        std::vector<int> data;
        for (int i = 0; i < ui->cMode_CBB->count(); ++i) data.push_back(ui->cMode_CBB->itemData(i).toInt());
        return data;
    };
    // The expected order differs from the one handed over: the infrared entry comes first although
    // its action was passed second.
    const std::vector<int> both {int(EqvActionCMode_RGB16HDRIR), int(EqvActionCMode_RGB16)};
    EXPECT_EQ(modes(), both) << "page set up";
    // The stored mode stays selected although it is not the first entry, so the page does not
    // simply take index 0.
    EXPECT_EQ(ui->cMode_CBB->currentData().toInt(), int(EqvActionCMode_RGB16));
    // The slot refills the list, and this second fill must keep the disabled entry and the
    // selection just as the first did.
    controller.slotSACScanModeChanged(0);
    EXPECT_EQ(modes(), both) << "refilled after a scan-mode change";
    EXPECT_EQ(ui->cMode_CBB->currentData().toInt(), int(EqvActionCMode_RGB16));
}

TEST_F(SingleArchivePage, EditablePageIsGrabbedForALook)
{
    // The lists as the preview window's actions would fill them.
    QAction transparency(QStringLiteral("Transparency"));
    transparency.setData(2);
    QAction positive(QStringLiteral("Positive"));
    positive.setData(1);
    QAction colour(QStringLiteral("48 Bit Color"));
    colour.setData(int(EqvActionCMode_RGB16));
    ui->fillScanModeComboBox({&transparency});
    ui->fillPosNegComboBox({&positive});
    ui->fillColorModeComboBox({&colour});
    EXPECT_FALSE(ui->sac_read_only_LBL->isVisible()) << "the page is editable";
    // A text in the first field makes the confirmation field appear, so the picture shows it too.
    ui->password_LED->setText(QStringLiteral("secret"));
    // Lets pending layout and paint events run before the page is grabbed.
    QApplication::processEvents();
    const QString folder = QStringLiteral(QV_SCREENS_DIR);
    // save() creates no folders, so the path has to exist first. mkpath() also succeeds when it is
    // already there.
    QDir().mkpath(folder);
    EXPECT_TRUE(page->grab().save(folder + QStringLiteral("/options-sac.png")));
}
