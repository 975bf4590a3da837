/*
 * Tests the dialog that asks for consent to the data transfer of an update, and how the answer is
 * held and stored. The helper ask starts a modal driver, calls askIfNeeded, clicks in the dialog
 * as a user would and closes it with a given button. The results are read from the consent object,
 * which lives as long as the test needs it, and from the application's settings, which outlast it.
 * Since those settings are shared, each test holds an SqvNoAgreement that clears the stored answer
 * before and after.
 */
#include "Dialog/qvDisclaimer.h"
#include "Dialog/qvGuiHelpers.h"

#include "qvModalDriver.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {
// Opens the settings under the application's own names, so that a value written here is the one
// CqvDisclaimer reads. Each call makes a new object, but QSettings objects for the same names in
// one process see each other's changes at once.
QSettings applicationSettings()
{
    return QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
}

// Every test starts without a stored agreement and leaves none behind.
struct SqvNoAgreement
{
    SqvNoAgreement() { CqvDisclaimer::resetAgreement(); }
    ~SqvNoAgreement() { CqvDisclaimer::resetAgreement(); }
};

// Looked up anew on each call, because the boxes exist only while the dialog does.
QCheckBox* currentBox(QDialog* d) { return childNamed<QCheckBox>(d, "acceptCurrentUpdateCBX"); }
QCheckBox* futureBox(QDialog* d) { return childNamed<QCheckBox>(d, "acceptFutureUpdatesCBX"); }
QDialogButtonBox* buttons(QDialog* d) { return childNamed<QDialogButtonBox>(d, "buttonBox"); }

// Runs askIfNeeded with the user's clicks and the closing button; false when no dialog came up.
bool ask(CqvDisclaimer& consent, const std::function<void(QDialog*)>& clicks, QDialogButtonBox::StandardButton close)
{
    // Must exist before askIfNeeded is called, which blocks while the dialog is open. The driver's
    // timer then fires inside that dialog's loop.
    CqvModalDriver<QDialog> driver([&](QDialog* d) {
        clicks(d);
        // The button is pressed after the clicks, so checks placed in the callback see the boxes
        // in their final state.
        QTest::mouseClick(buttons(d)->button(close), Qt::LeftButton);
    });
    consent.askIfNeeded();
    return driver.seen;
}
} // namespace

// In German every text of the dialog and of its page is German: the page's paragraphs and the
// check boxes were handed to their helper unmarked and stayed English in every language.
TEST(Disclaimer, DialogSpeaksTheChosenLanguage)
{
    const SqvNoAgreement clean;
    // The translation applies to the whole application and has to be loaded before the dialog
    // builds its texts.
    translateQApp(42);
    CqvDisclaimer consent;
    ASSERT_TRUE(ask(consent,
        [](QDialog* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Nach Aktualisierungen suchen"));
            EXPECT_TRUE(futureBox(d)->text().startsWith(QStringLiteral("Ich stimme"))) << futureBox(d)->text().toStdString();
            EXPECT_TRUE(currentBox(d)->text().startsWith(QStringLiteral("Ich stimme")));
            const QString page = childNamed<QTextEdit>(d, "textEdit")->toPlainText();
            EXPECT_TRUE(page.contains(QStringLiteral("Velmora-Aktualisierungen"))) << page.toStdString();
            EXPECT_TRUE(page.contains(QStringLiteral("Datenschutzgesetzen")));
            // An English word left on the page would mean that a paragraph missed its translation,
            // which the German checks alone would not show.
            EXPECT_FALSE(page.contains(QStringLiteral("privacy")));
        },
        QDialogButtonBox::Cancel));
    // Puts the language back for the tests that expect English texts.
    translateQApp(31);
}

TEST(Disclaimer, DialogShowsItsTextsAndItsPicture)
{
    const SqvNoAgreement clean;
    CqvDisclaimer consent;
    ASSERT_TRUE(ask(consent,
        [](QDialog* d) {
            EXPECT_EQ(d->objectName(), QStringLiteral("CqvDisclaimerDialog"));
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Check for updates"));
            EXPECT_EQ(buttons(d)->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Proceed"));
            EXPECT_FALSE(d->windowFlags() & Qt::WindowContextHelpButtonHint);
            EXPECT_EQ(currentBox(d)->text(), QStringLiteral("I agree with the transfer of data for the purpose of "
                                                            "downloading the free Velmora update this time."));
            EXPECT_EQ(futureBox(d)->text(), QStringLiteral("I agree with the transfer of data for the purpose of "
                                                           "downloading free Velmora updates in the future."));
            EXPECT_EQ(childNamed<QLabel>(d, "changeDecisionLBL")->text(),
                QStringLiteral("(You can reset the data transfer settings in the Velmora preferences > general "
                               "tab, if you change your mind later on.)"));
            EXPECT_FALSE(childNamed<QLabel>(d, "logoLBL")->pixmap(Qt::ReturnByValue).isNull());
            auto* page = childNamed<QTextEdit>(d, "textEdit");
            EXPECT_TRUE(page->isReadOnly());
            // written for 14 points, shown at 10
            for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next())
                for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                    EXPECT_EQ(fragment.fragment().charFormat().fontPointSize(), 10.0) << block.text().toStdString();
            const QString text = page->toPlainText();
            for (const char* part : {"Velmora Updates", "Your privacy is important to us.",
                     "The communication is encrypted and data won't be given to third parties. Included data:",
                     "the installed Velmora version and its build identifier", "the language of the user interface",
                     "the name of the operating system", "the product identifier of the connected scanner"})
                EXPECT_TRUE(text.contains(QLatin1String(part))) << part;
            // Saving does not create folders, so the folder is made first. If it exists already,
            // nothing happens.
            QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
            EXPECT_TRUE(d->grab().save(QStringLiteral(QV_SCREENS_DIR "/update_consent.png")));
        },
        QDialogButtonBox::Cancel));
}

// The boxes as the user leaves them, and what the consent holds afterwards.
TEST(Disclaimer, DecisionFollowsTheBoxesAndTheButton)
{
    struct Case
    {
        const char* name;
        std::function<void(QDialog*)> clicks;
        QDialogButtonBox::StandardButton close;
        bool currentTicked, futureTicked; // as the dialog shows them before it closes
        // 0 stands for no answer yet, 1 for declined and 2 for agreed, be it once or for the
        // future.
        int decision;
        // The first is what the consent object says about later updates, the second whether the
        // settings hold an agreement that a new object will find.
        bool future, stored;
    };
    // Takes one of the lookup functions instead of a box, because the table below is filled before
    // any dialog is open.
    auto click = [](QCheckBox* (*box)(QDialog*)) {
        return [box](QDialog* d) { QTest::mouseClick(box(d), Qt::LeftButton); };
    };
    const Case cases[] = {
        {"the future box ticks the current one", click(futureBox), QDialogButtonBox::Ok, true, true, 2, true, true},
        {"this time only", click(currentBox), QDialogButtonBox::Ok, true, false, 2, false, false},
        {"both unchecked", [](QDialog*) {}, QDialogButtonBox::Ok, false, false, 1, false, false},
        {"unticking the current box unticks the future one",
            [](QDialog* d) {
                // This click ticks both boxes. The next one clears the current box and the future
                // one follows, so Ok finds none ticked and the decision is 1.
                QTest::mouseClick(futureBox(d), Qt::LeftButton);
                QTest::mouseClick(currentBox(d), Qt::LeftButton);
            },
            QDialogButtonBox::Ok, false, false, 1, false, false},
        {"cancel keeps the decision", click(futureBox), QDialogButtonBox::Cancel, true, true, 0, false, false},
    };
    for (const Case& c : cases) {
        // Made anew for each case, as the first one stores an agreement that would keep the dialog
        // of the next from coming up.
        const SqvNoAgreement clean;
        CqvDisclaimer consent;
        ASSERT_TRUE(ask(consent,
            [&](QDialog* d) {
                c.clicks(d);
                EXPECT_EQ(currentBox(d)->isChecked(), c.currentTicked) << c.name;
                EXPECT_EQ(futureBox(d)->isChecked(), c.futureTicked) << c.name;
            },
            c.close))
            << c.name;
        EXPECT_EQ(consent.decision(), c.decision) << c.name;
        // Agreed covers both kinds of yes: "this time only" gives decision 2 here although nothing
        // is stored.
        EXPECT_EQ(consent.isAgreed(), c.decision == 2) << c.name;
        EXPECT_EQ(consent.isFutureAgreed(), c.future) << c.name;
        EXPECT_EQ(CqvDisclaimer::isAgreementStored(), c.stored) << c.name;
        // A new object knows only the settings, so after "this time only" it is not agreed while
        // the first object still is.
        EXPECT_EQ(CqvDisclaimer(nullptr).isAgreed(), c.stored) << c.name << ": a new consent object";
    }
}

TEST(Disclaimer, DeclinedAsksAgainAgreedNever)
{
    const SqvNoAgreement clean;
    CqvDisclaimer consent;
    // Ok with no box ticked is a refusal, which is an answer but not a final one.
    ASSERT_TRUE(ask(consent, [](QDialog*) {}, QDialogButtonBox::Ok));
    EXPECT_EQ(consent.decision(), 1);
    ASSERT_TRUE(ask(consent, [](QDialog* d) { QTest::mouseClick(currentBox(d), Qt::LeftButton); },
        QDialogButtonBox::Ok))
        << "a declined consent asks at the next check";
    EXPECT_TRUE(consent.isAgreed());
    // A false from ask means that askIfNeeded returned without a dialog, so neither the clicks nor
    // Cancel took place.
    EXPECT_FALSE(ask(consent, [](QDialog*) {}, QDialogButtonBox::Cancel)) << "agreed is final";
    EXPECT_TRUE(consent.isAgreed());
}

TEST(Disclaimer, StoredAgreementAndItsReset)
{
    const SqvNoAgreement clean;
    applicationSettings().setValue(QStringLiteral("updateAgreement"), false);
    // The value counts and not just the presence of the key.
    EXPECT_FALSE(CqvDisclaimer::isAgreementStored()) << "a stored false is no agreement";
    EXPECT_EQ(CqvDisclaimer(nullptr).decision(), 0);

    applicationSettings().setValue(QStringLiteral("updateAgreement"), true);
    // Reads the stored agreement when it is made, so it starts with decision 2 and covers future
    // updates.
    CqvDisclaimer held;
    EXPECT_EQ(held.decision(), 2);
    EXPECT_TRUE(held.isFutureAgreed());
    EXPECT_FALSE(ask(held, [](QDialog*) {}, QDialogButtonBox::Cancel)) << "nothing to ask";

    CqvDisclaimer::resetAgreement();
    // The reset removes the key instead of storing false.
    EXPECT_FALSE(applicationSettings().contains(QStringLiteral("updateAgreement")));
    EXPECT_EQ(CqvDisclaimer(nullptr).decision(), 0) << "a new object after the reset";
    // The decision is held in the object, so a reset reaches only consents made after it.
    EXPECT_EQ(held.decision(), 2) << "the object that holds the agreement keeps it";
}
