#include "Online/qvSoftwareupdateDialog.h"

#include "Dialog/qvDisclaimer.h"
#include "Online/qvSoftwareUpdateChecker.h"

#include "../Dialog/qvModalDriver.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

TEST(SoftwareupdateDialog, AgreementComesFromTheCheckersConsent)
{
    CqvDisclaimer::resetAgreement();
    {
        CqvSoftwareupdateDialog dialog(QString(), QLocale::c(), 0, nullptr);
        ASSERT_NE(dialog.checker(), nullptr);
        EXPECT_EQ(dialog.checker()->parent(), &dialog) << "its own checker belongs to the dialog";
        CqvModalDriver<QDialog> consent([](QDialog* d) {
            childNamed<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        });
        EXPECT_FALSE(dialog.hasUpdateAgreement());
        EXPECT_TRUE(consent.seen) << "the missing consent is asked for";
    }
    QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName())
        .setValue(QStringLiteral("updateAgreement"), true);
    CqvSoftwareupdateDialog dialog(QString(), QLocale::c(), 0, nullptr);
    CqvModalDriver<QDialog> consent([](QDialog* d) { d->reject(); });
    EXPECT_TRUE(dialog.hasUpdateAgreement());
    QTest::qWait(20);
    EXPECT_FALSE(consent.seen) << "a stored agreement asks nothing";
    EXPECT_TRUE(dialog.checker()->isFutureAgreementGiven());
    CqvDisclaimer::resetAgreement();
}

TEST(SoftwareupdateDialog, TakesOverAGivenCheckerAndShowsTheWaitingState)
{
    CqvSoftwareUpdateChecker checker(QString(), QLocale::c(), 0);
    QObject earlierReceiver;
    int earlierAnswers = 0;
    QObject::connect(&checker, &CqvSoftwareUpdateChecker::signalGotHTTPAnswer, &earlierReceiver,
        [&] { ++earlierAnswers; });
    {
        CqvSoftwareupdateDialog dialog(QString(), QLocale::c(), 0, &checker);
        EXPECT_EQ(dialog.checker(), &checker);
        dialog.setupDialog();
        EXPECT_EQ(dialog.objectName(), QStringLiteral("CqvSoftwareupdateDialog"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Check for updates"));
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
        dialog.show();
        EXPECT_FALSE(childNamed<QGroupBox>(&dialog, "updateGroupBox")->isVisible());
        EXPECT_FALSE(childNamed<QLabel>(&dialog, "updateMethodLBL")->isVisible());
        EXPECT_FALSE(childNamed<QRadioButton>(&dialog, "downloadAndInstallRBN")->isEnabled());
        EXPECT_FALSE(childNamed<QPushButton>(&dialog, "okPBN")->isEnabled());
        EXPECT_EQ(dialog.minimumHeight(), dialog.maximumHeight());
        auto* text = childNamed<QTextEdit>(&dialog, "textEdit");
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_EQ(text->toPlainText(),
            QStringLiteral("Dear Velmora user, \nCurrently loading content from the internet...\nIf this message "
                           "remains there is a problem with the internet\nconnection and/or firewall setting."));

        checker.windowShown();
        QTest::qWait(20);
        EXPECT_EQ(earlierAnswers, 0) << "the earlier receiver hears no more answers";
        EXPECT_TRUE(text->toPlainText().endsWith(QLatin1String("firewall setting.\nDear Velmora user, \nCurrently "
                                                               "loading content from the internet...\nIf this "
                                                               "message remains there is a problem with the "
                                                               "internet\nconnection and/or firewall setting.")))
            << "the texts are appended";

        QSignalSpy finished(&dialog, &QDialog::finished);
        childNamed<QPushButton>(&dialog, "cancelPBN")->click();
        EXPECT_EQ(finished.count(), 1);
    }
    EXPECT_NO_FATAL_FAILURE(checker.windowShown()) << "a given checker outlives the dialog";
}
