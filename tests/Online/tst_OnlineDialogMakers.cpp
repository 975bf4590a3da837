// The scanning window reaches the support request and the update dialog only through the makers
// that the online layer registers at start.
#include "Window/qvOnlineDialogs.h"

#include "Dialog/qvDisclaimer.h"
#include "Online/qvOnlineDialogMakers.h"
#include "Online/qvOnlineSupport.h"

#include "../Dialog/qvModalDriver.h"

#include <QtCore/QLocale>
#include <QtWidgets/QDialog>

#include <gtest/gtest.h>

TEST(OnlineDialogMakers, TheRegisteredMakersOpenTheDialogs)
{
    NqvOnlineDialogs::registerMakers(nullptr, nullptr);
    EXPECT_FALSE(NqvOnlineDialogs::runSupportRequest(QLocale::c(), 0, nullptr)) << "nothing registered";
    EXPECT_FALSE(NqvOnlineDialogs::runSoftwareUpdate(nullptr, QLocale::c(), 0, nullptr));

    registerOnlineDialogs();
    QString title;
    CqvModalDriver<CqvOnlineSupport> support([&](CqvOnlineSupport* dialog) {
        title = dialog->windowTitle();
        dialog->reject();
    });
    EXPECT_TRUE(NqvOnlineDialogs::runSupportRequest(QLocale(QLocale::German), 7, nullptr));
    EXPECT_TRUE(support.seen);
    EXPECT_EQ(title, QStringLiteral("Velmora Support Request"));

    // Without the consent the update dialog is dropped unseen.
    CqvDisclaimer::resetAgreement();
    CqvModalDriver<QDialog> consent([](QDialog* dialog) { dialog->reject(); });
    EXPECT_TRUE(NqvOnlineDialogs::runSoftwareUpdate(nullptr, QLocale::c(), 0, nullptr));
    EXPECT_TRUE(consent.seen) << "the consent is asked first";
    NqvOnlineDialogs::registerMakers(nullptr, nullptr);
}
