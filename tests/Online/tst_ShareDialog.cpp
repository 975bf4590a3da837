// The web export's common side: the web size of an export, the share panel with a tab per
// service and its account line, and the services' stored accounts, whose tokens stay out of
// every file.
#include "Base/qvXmlParameterSet.h"
#include "Dialog/qvTabber.h"
#include "Online/qvCurrentWebService.h"
#include "Online/qvDropboxExport.h"
#include "Online/qvFlickrExport.h"
#include "Online/qvShareDialog.h"
#include "Online/qvWebService.h"
#include "Online/qvWebServiceAccount.h"
#include "qvStoredAccount.h"
#include "qvTestLog.h"

#include "../Dialog/qvMessageBoxCloser.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QSettings>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace {
// The singleton lives for the whole process, so its log-in state outlives a single test. The
// ShareDialog fixture therefore resets it before and after each of its tests.
CqvFlickrExport& flickr()
{
    return CqvSingleton<CqvFlickrExport>::instance();
}

CqvDropboxExport& dropbox()
{
    return CqvSingleton<CqvDropboxExport>::instance();
}

// A service whose export page is only its image-size choice.
class CqvSizedWebService : public CqvWebService
{
public:
    // Adding the first item to an empty combo box makes index 0 current. With 0 entries nothing is
    // added and the current index stays -1, which is how the tests reach the case without a
    // choice.
    explicit CqvSizedWebService(int entries)
    {
        for (int i = 0; i < entries; ++i) mChoice.addItem(QString::number(i));
        // The service keeps working with the box it gets here. The label is null, so this service
        // has a choice but no caption to go with it.
        setImageSizeControls(nullptr, &mChoice);
    }
    void choose(int index) { mChoice.setCurrentIndex(index); }
    // This override and those below do nothing or return empty values, so what the tests see comes
    // from the base class: its size choice and the signal with the scan parameters.
    void resetAccount() override { }
    QString uploadedImageUrl() const override { return QString(); }
    void uploadImage(const QString&) override { }
    QIcon serviceIcon() const override { return QIcon(); }
    QString showUploadedText() const override { return QString(); }
    void updateAccountInfo() override { }
    QWidget* getLoginWidget() override { return nullptr; }
    QWidget* getExportSettingWidget() override { return nullptr; }

private:
    // Held by value and handed to the base class by address. It is already constructed when the
    // constructor body passes it on.
    QComboBox mChoice;
};

// Files under the folder whose bytes hold the text.
QStringList filesHolding(const QString& folder, const QByteArray& text)
{
    QStringList found;
    // Without the Hidden filter the iterator would skip dot files and dot folders, and on Unix
    // settings usually lie there.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // Each file is read whole and compared as raw bytes, so the caller has to pass the text in
        // the encoding the files use.
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text)) found << file.fileName();
    }
    return found;
}

void writeSettings(const QString& path, const CqvParameterSet& values)
{
    QFile file(path);
    // A failing ASSERT leaves this helper but not the test that called it. It also requires a
    // function that returns void.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    writeParameterSet(file, values);
}

void saveScreen(QWidget& widget, const char* name)
{
    // Saving a pixmap does not create folders, so the path is made first. mkpath also succeeds
    // when the folder exists already.
    QDir().mkpath(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens"));
    EXPECT_TRUE(widget.grab().save(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens/") + QLatin1String(name)));
}

// Both services logged out, no stored account, the Flickr export current.
class ShareDialog : public ::testing::Test
{
protected:
    // The files go first and the accounts are read afterwards. In the other order the shared
    // services would load the account of an earlier run and start logged in.
    void SetUp() override
    {
        QFile::remove(CqvFlickrExport::settingsPath());
        QFile::remove(CqvDropboxExport::settingsPath());
        flickr().readStoredAccount();
        dropbox().readStoredAccount();
        // An export flag left set by an earlier test would block the log-out through the account
        // link.
        dropbox().setExportInProgress(false);
        CqvSingleton<CqvCurrentWebService>::instance().setCurrentService(&flickr());
    }
    // A store a test started ends before the next test reads the account.
    void TearDown() override
    {
        EXPECT_TRUE(waitForAccountWork(dropbox()));
        EXPECT_TRUE(waitForAccountWork(flickr()));
        // Running the set-up again deletes the settings files the test wrote and drops the log-in,
        // so the last test leaves no account behind either. It has to follow the two waits, or a
        // running store could still be at work on the account being reset.
        SetUp();
    }

    // The buttons are used by position: 0 is the Flickr tab and 1 the Dropbox tab.
    static QList<QToolButton*> tabs(CqvShareDialog& dialog)
    {
        return dialog.findChild<CqvTabber*>(QStringLiteral("shareWidget_tabber_TAB"))->findChildren<QToolButton*>();
    }
    // Returns the text as it was set, markup included, so a line break shows up as "<br>" in the
    // comparisons.
    static QString label(CqvShareDialog& dialog, const char* name)
    {
        return dialog.findChild<QLabel*>(QLatin1String(name))->text();
    }
    // The Dropbox export logged in through an older settings file that held the token in plain.
    static void logInDropboxFromPlainFile(const QString& token)
    {
        // The log-in is complete when this returns, as the callers check isLoggedIn() straight
        // away. Moving the token to the keyring goes on in the background, and the fixture's
        // TearDown waits for it.
        CqvParameterSet values;
        values.setValue("DropboxAccountId", QStringLiteral("dbid:AAB-42"));
        values.setValue("DropboxAccessToken", token);
        writeSettings(CqvDropboxExport::settingsPath(), values);
        dropbox().readStoredAccount();
    }
};
} // namespace

TEST(WebServiceExport, theImageSizeChoiceSetsTheResolutionAndScaleOfTheWrittenImage)
{
    // The resolution 600 occurs in none of the lists below, so a result of 600 can only come from
    // the frame's own values.
    const SqvWebExportParams own{QStringLiteral("/home/ann/scans"), 600.0, CqvSizeD(0.5, 0.5)};
    const struct
    {
        // With 0 entries the choice is empty and the chosen index has to be -1.
        int entries;
        int chosen;
        // The corners are left, top, right and bottom: (1, 1, 5, 7) is 4 wide and 6 high. The
        // longer side counts, so 6 at 200 gives 1200 pixels.
        CqvRectD frame;
        // In ascending order. The first resolution at which the longer side reaches the target is
        // taken, or the last one if none does: a side of 6 gives 600 pixels at 100 and 1200 at
        // 200, so for 1024 the entry 300 is not needed.
        QList<double> resolutions;
        double resolution;
        // The target divided by the pixels at the picked resolution. 1024 / 1200 is about 0.85 and
        // shrinks the image; 1920 / 600 is 3.2 and enlarges it.
        double scale;
    } cases[] = {
        // "Web": 600 pixels at 100, 1200 at 200 reach 1024.
        {3, 0, CqvRectD(0, 0, 6, 4), {100, 200, 300}, 200, 1024.0 / 1200.0},
        // A frame that is higher than wide counts its height.
        {3, 0, CqvRectD(1, 1, 5, 7), {100, 200, 300}, 200, 1024.0 / 1200.0},
        // "Optimized" short of 1920 even at the last resolution: enlarged.
        {3, 1, CqvRectD(0, 0, 2, 1), {100, 300}, 300, 1920.0 / 600.0},
        // A square frame takes its width.
        {3, 0, CqvRectD(0, 0, 4, 4), {128, 256}, 256, 1.0},
        // "Actual size", an empty choice, no choice at all: the frame's own values.
        {3, 2, CqvRectD(0, 0, 6, 4), {100, 200}, 600, 0.5},
        {0, -1, CqvRectD(0, 0, 6, 4), {100, 200}, 600, 0.5},
    };
    for (const auto& c : cases) {
        // Adds the chosen index to each failure message of this round, as the cases have no names.
        SCOPED_TRACE(c.chosen);
        CqvSizedWebService service(c.entries);
        service.choose(c.chosen);
        // The spy has to exist before prepareExport(), which emits the signal before it returns.
        // The arguments are the folder, the resolution and the scale.
        QSignalSpy override(&service, &CqvWebService::signalOverrideScanParameters);
        service.prepareExport(own, c.frame, c.resolutions);
        ASSERT_EQ(override.count(), 1);
        EXPECT_EQ(override[0][0].toString(), CqvWebService::shareFolder());
        EXPECT_TRUE(QDir(CqvWebService::shareFolder()).exists());
        EXPECT_DOUBLE_EQ(override[0][1].toDouble(), c.resolution);
        // A custom type travels in a QVariant here, so it is taken out with value<>() and compared
        // side by side: both sides must carry the same factor.
        const CqvSizeD scale = override[0][2].value<CqvSizeD>();
        EXPECT_DOUBLE_EQ(scale.width, c.scale);
        EXPECT_DOUBLE_EQ(scale.height, c.scale);
    }
}

TEST(WebServiceExport, theFrameGetsItsValuesBackOnceAndTheSecondCallReachesNobody)
{
    CqvSizedWebService service(3);
    service.choose(0);
    QSignalSpy override(&service, &CqvWebService::signalOverrideScanParameters);
    // Width and height of the scale differ, so a height of 0.25 coming back shows that the sides
    // are kept apart and not replaced by one factor.
    service.prepareExport({QStringLiteral("/home/ann/scans"), 600.0, CqvSizeD(0.5, 0.25)}, CqvRectD(0, 0, 6, 4), {100});
    // prepareExport() remembered the frame's values and sent the first signal. This call without
    // arguments sends those values back as the second.
    service.overrideScanParameters();
    ASSERT_EQ(override.count(), 2);
    EXPECT_EQ(override[1][0].toString(), QStringLiteral("/home/ann/scans"));
    EXPECT_DOUBLE_EQ(override[1][1].toDouble(), 600.0);
    EXPECT_DOUBLE_EQ(override[1][2].value<CqvSizeD>().height, 0.25);
    // The remembered values are used up by now, so the count stays at 2. A late or doubled call
    // cannot overwrite what the user has set in the frame since.
    service.overrideScanParameters();
    EXPECT_EQ(override.count(), 2);
}

TEST_F(ShareDialog, itOpensOnTheFlickrTabWithBothLogInPages)
{
    CqvShareDialog dialog;
    EXPECT_EQ(tabs(dialog).size(), 2);
    QStackedWidget* pages = dialog.pages();
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(pages->widget(0)->objectName(), QStringLiteral("flickrLogIn"));
    EXPECT_EQ(pages->widget(1)->objectName(), QStringLiteral("dropboxLogIn"));
    // The service's current page is the very widget in the stack, not a second one. The rebuild
    // test further down relies on this identity too.
    EXPECT_EQ(flickr().currentPage(), pages->widget(0));
    // The Dropbox page can be searched although its tab is not open, because the dialog has built
    // both pages by the end of its constructor.
    auto* signUp = pages->widget(1)->findChild<QLabel*>(QStringLiteral("dropbox_signUp_LBL"));
    ASSERT_NE(signUp, nullptr);
    EXPECT_TRUE(signUp->text().contains(QLatin1String("https://www.dropbox.com/register")));
    dialog.show();
    saveScreen(dialog, "share-flickr-login.png");
}

TEST_F(ShareDialog, theDescriptionBreaksAtItsFirstBlankAndOnlyTheShownServiceWritesTheLine)
{
    CqvShareDialog dialog;
    // The test emits the service's signal itself, so the dialog's handling is checked without a
    // log-in. Only the first blank becomes a break; "Account:" has none and stays as it is.
    emit flickr().signalServiceDescription(QStringLiteral("Flickr account:"));
    EXPECT_EQ(label(dialog, "share_accountDescription_LBL"), QStringLiteral("Flickr<br>account:"));
    emit flickr().signalServiceDescription(QStringLiteral("Account:"));
    EXPECT_EQ(label(dialog, "share_accountDescription_LBL"), QStringLiteral("Account:"));
    // The Dropbox page is not shown: its line changes nothing.
    emit dropbox().signalServiceDescription(QStringLiteral("Dropbox account:"));
    emit dropbox().signalAccountName(QStringLiteral("Bob"));
    EXPECT_EQ(label(dialog, "share_accountDescription_LBL"), QStringLiteral("Account:"));
    EXPECT_EQ(label(dialog, "share_accountId_LBL"), QString()) << "the logged-out line of the Flickr page";
    // An account name is shown as typed.
    emit flickr().signalAccountName(QStringLiteral("<b>ann</b>"));
    // As plain text the label shows the characters of "<b>ann</b>" instead of a bold name, so an
    // account name cannot bring markup into the dialog.
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("share_accountId_LBL"))->textFormat(), Qt::PlainText);
    emit flickr().signalAccountResetText(QStringLiteral("Switch user account"), QStringLiteral("tip"));
    // The text is wrapped in a link so that a click reaches the dialog as linkActivated.
    EXPECT_EQ(label(dialog, "share_changeAccount_LBL"), QStringLiteral("<a href=\"http://\">Switch user account</a>"));
}

TEST_F(ShareDialog, aClickOnTheShownTabRebuildsItsPageAndEmitsItsAccountLineAgain)
{
    CqvShareDialog dialog;
    dialog.show();
    // A QPointer turns null when its object is deleted. The check after the click thus proves that
    // the old page is destroyed, not just taken out of the stack.
    QPointer<QWidget> before = dialog.pages()->widget(0);
    // Created after the dialog, so the account line emitted while it opened is not counted.
    QSignalSpy line(&flickr(), &CqvWebService::signalServiceDescription);
    QTest::mouseClick(tabs(dialog).at(0), Qt::LeftButton);
    EXPECT_TRUE(before.isNull());
    EXPECT_EQ(dialog.pages()->currentIndex(), 0);
    EXPECT_EQ(dialog.pages()->widget(0), flickr().currentPage());
    EXPECT_GE(line.count(), 1);

    // Opening the other tab also changes the current service, the one the account link acts on.
    QTest::mouseClick(tabs(dialog).at(1), Qt::LeftButton);
    EXPECT_EQ(dialog.pages()->currentIndex(), 1);
    EXPECT_EQ(CqvSingleton<CqvCurrentWebService>::instance().currentService(), &dropbox());
}

TEST_F(ShareDialog, aLogInChangeOfTheOtherServiceShowsItsPageWhileTheTabAndAccountLineStay)
{
    CqvShareDialog dialog;
    auto* tabber = dialog.findChild<CqvTabber*>(QStringLiteral("shareWidget_tabber_TAB"));
    // Puts a known name into the account line, so that the last check can tell whether the Dropbox
    // log-in overwrote it.
    emit flickr().signalAccountName(QStringLiteral("ann"));
    logInDropboxFromPlainFile(QStringLiteral("qv-token-one"));
    // Reading the account has changed the state already; this call tells the dialog, which
    // replaces page 1 by the export page and shows it.
    dropbox().notifyLoggedInChanged();
    EXPECT_EQ(dialog.pages()->currentIndex(), 1);
    EXPECT_EQ(dialog.pages()->widget(1)->objectName(), QStringLiteral("dropboxexportwidget"));
    // Stack and tab bar part here: the stack is at 1 while the tab stays at 0 and Flickr stays
    // current. Code that takes the visible page for the current service would be wrong in this
    // state.
    EXPECT_EQ(tabber->currentIndex(), 0);
    EXPECT_EQ(CqvSingleton<CqvCurrentWebService>::instance().currentService(), &flickr());
    EXPECT_EQ(label(dialog, "share_accountId_LBL"), QStringLiteral("ann"));
}

TEST_F(ShareDialog, theSwitchAccountLinkLogsTheCurrentServiceOutUnlessItExports)
{
    // Logged in before the dialog is built, so that page 1 is the export page from the start.
    logInDropboxFromPlainFile(QStringLiteral("qv-token-two"));
    ASSERT_TRUE(dropbox().isLoggedIn());
    CqvShareDialog dialog;
    dialog.resize(596, 486);
    dialog.show();
    // The link logs out the current service, so Dropbox has to become current first.
    QTest::mouseClick(tabs(dialog).at(1), Qt::LeftButton);
    ASSERT_EQ(dialog.pages()->widget(1)->objectName(), QStringLiteral("dropboxexportwidget"));
    // Logged in, the account line offers the switch and the size choice has its three entries.
    EXPECT_EQ(label(dialog, "share_accountDescription_LBL"), QStringLiteral("Dropbox<br>account:"));
    // The tool tip expected below belongs to the first entry, which is selected on a new page.
    auto* size = dialog.pages()->widget(1)->findChild<QComboBox*>(QStringLiteral("dropbox_imageSize_CBB"));
    ASSERT_EQ(size->count(), 3);
    EXPECT_EQ(size->toolTip(), QStringLiteral("The image will be scaled to 1024px."));
    saveScreen(dialog, "share-dropbox-export.png");

    auto* link = dialog.findChild<QLabel*>(QStringLiteral("share_changeAccount_LBL"));
    dropbox().setExportInProgress(true);
    // The same signal is sent twice, first with the export flag set and then without, so the flag
    // alone decides between the two outcomes.
    emit link->linkActivated(QStringLiteral("http://"));
    EXPECT_TRUE(dropbox().isLoggedIn()) << "no log-out during an export";
    dropbox().setExportInProgress(false);
    emit link->linkActivated(QStringLiteral("http://"));
    EXPECT_FALSE(dropbox().isLoggedIn());
    // Logging out deletes the stored account as well; otherwise the next start would read it and
    // log in again.
    EXPECT_FALSE(QFile::exists(CqvDropboxExport::settingsPath()));
    EXPECT_EQ(dialog.pages()->widget(1)->objectName(), QStringLiteral("dropboxLogIn"));
}

TEST_F(ShareDialog, thePublishButtonStartsTheExportOnlyWhenLoggedIn)
{
    logInDropboxFromPlainFile(QStringLiteral("qv-token-three"));
    CqvShareDialog dialog;
    QSignalSpy start(&dialog, &CqvShareDialog::signalStartProcessingForWebExport);
    // The button belongs to the export page, which stands at index 1 because the log-in came
    // before the dialog.
    auto* publish = dialog.pages()->widget(1)->findChild<QPushButton*>(QStringLiteral("dropbox_publish_PBN"));
    ASSERT_NE(publish, nullptr);
    // The click reaches the page's service, and the dialog passes it on as its own start signal
    // before mouseClick() returns, so no wait is needed.
    QTest::mouseClick(publish, Qt::LeftButton);
    EXPECT_EQ(start.count(), 1);
    // A file the export did not write into the share folder is refused, and the export ends
    // instead of waiting.
    QSignalSpy cancel(&dialog, &CqvShareDialog::signalCancelProcessForWebService);
    dropbox().uploadImage(CqvWebService::shareFolder() + QStringLiteral("a.jpg"));
    EXPECT_EQ(cancel.count(), 1);
}

TEST_F(ShareDialog, theFlickrPageHidesTheNewSetFieldsAndTiesTheCirclesToOnlyYou)
{
    // The export page as the share panel shows it once logged in, built here from its service.
    CqvParameterSet values;
    values.setValue("FlickrUsername", QStringLiteral("ann"));
    values.setValue("FlickrNsid", QStringLiteral("12@N01"));
    values.setValue("FlickrAuthToken", QStringLiteral("qv-token-flickr"));
    writeSettings(CqvFlickrExport::settingsPath(), values);
    flickr().readStoredAccount();
    ASSERT_TRUE(flickr().isLoggedIn());
    EXPECT_EQ(flickr().userName(), QStringLiteral("ann"));
    // The address ends in the stored FlickrNsid value, not in the user name.
    EXPECT_EQ(flickr().uploadedImageUrl(), QStringLiteral("https://www.flickr.com/photos/12@N01/"));
    // The page asks for the photo sets: here nobody answers, and the failure's box is closed.
    QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    // Has to be set before getWidget(), because building the page starts the request. A loopback
    // port without a listener makes it fail without any network.
    settings.setValue(QStringLiteral("flickrApiHost"), QStringLiteral("http://127.0.0.1:1"));
    // Created before the page, so it is already waiting when the failure's message box opens. It
    // keeps the text of each box it closes.
    CqvMessageBoxCloser closer;
    // The page is not placed in a dialog here, so the test owns it and deletes it at its end.
    std::unique_ptr<QWidget> page(flickr().getWidget());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.texts.isEmpty(); }, NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(closer.texts.first().startsWith(QLatin1String("Share to Flickr failed")));
    // The setting is stored and would otherwise redirect the requests of later tests.
    settings.remove(QStringLiteral("flickrApiHost"));
    ASSERT_EQ(page->objectName(), QStringLiteral("flickrexportwidget"));
    auto* newSet = page->findChild<QWidget*>(QStringLiteral("flickr_newSet_LED"));
    auto* sets = page->findChild<QComboBox*>(QStringLiteral("flickr_photoSet_CBB"));
    // A child of a hidden window is never visible. Without this call the next check would pass
    // whatever the page does.
    page->show();
    EXPECT_FALSE(newSet->isVisible());
    sets->addItem(QStringLiteral("New Set"));
    // The new set's name field follows the current entry of the choice: it appears once "New Set"
    // is selected.
    sets->setCurrentIndex(sets->count() - 1);
    EXPECT_TRUE(newSet->isVisible());

    auto* family = page->findChild<QCheckBox*>(QStringLiteral("flickr_privacy_family_CBX"));
    auto* everyone = page->findChild<QRadioButton*>(QStringLiteral("flickr_privacy_public_RBN"));
    EXPECT_TRUE(family->isEnabled());
    // The circles apply to the private choice. Making the photo public disables the family box and
    // unchecks the private button, as the two buttons exclude each other.
    QTest::mouseClick(everyone, Qt::LeftButton);
    EXPECT_FALSE(family->isEnabled());
    EXPECT_FALSE(page->findChild<QRadioButton*>(QStringLiteral("flickr_privacy_private_RBN"))->isChecked());

    // The size choice's tool tips, on the label and the choice alike.
    auto* size = page->findChild<QComboBox*>(QStringLiteral("flickr_imageSize_CBB"));
    auto* sizeLabel = page->findChild<QLabel*>(QStringLiteral("flickr_imageSize_LBL"));
    const struct
    {
        // Index 7 lies past the three entries and clears the tip. Index 0 comes last to show that
        // a cleared tip is filled again.
        int index;
        const char* tip;
    } tips[] = {{1, "The image will be scaled to 1920px."},
        {2, "The image will be uploaded with its actual size, you have set in the \"Image dimensions\" dialog."},
        {7, ""}, {0, "The image will be scaled to 1024px."}};
    for (const auto& t : tips) {
        // The slot gets the index directly, so the combo box's own selection does not change. It
        // reaches the controls of the page that getWidget() built above.
        flickr().slotSetImageSizeTooltip(t.index);
        EXPECT_EQ(size->toolTip(), QLatin1String(t.tip));
        EXPECT_EQ(sizeLabel->toolTip(), QLatin1String(t.tip));
    }
}

TEST_F(ShareDialog, signInWithoutAnApiKeyFailsWithTheServicesBoxAndALogLine)
{
    CqvShareDialog dialog;
    auto* signIn = dialog.pages()->widget(0)->findChild<QToolButton*>(QStringLiteral("flickr_signIn_TBN"));
    ASSERT_NE(signIn, nullptr);
    CqvLogCapture log;
    // Has to exist before the click: the box opens during the click, and without the closer nobody
    // would answer it.
    CqvMessageBoxCloser closer;
    QTest::mouseClick(signIn, Qt::LeftButton);
    EXPECT_TRUE(log.text().contains(QLatin1String("flickrApiKey"))) << log.text().toStdString();
    // Exactly one box: the failure is reported once and the sign-in goes no further.
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_TRUE(closer.texts.first().startsWith(QLatin1String("Share to Flickr failed")));
    EXPECT_FALSE(flickr().isLoggedIn());
}

TEST_F(ShareDialog, aPlainTokenOfAnOlderFileMovesToTheKeyringAndLeavesEveryFile)
{
    const QString token = QStringLiteral("qv-token-plain-5b1e");
    // Set up before the log-in, because reading the old file is what starts the store; a later
    // watch could miss its end.
    CqvTokenStoreWatch store(dropbox());
    logInDropboxFromPlainFile(token);
    EXPECT_TRUE(dropbox().isLoggedIn());
    // The token is usable at once, while the keyring store may still be running.
    EXPECT_TRUE(dropbox().hasAccessToken());
    // The file keeps the account id only, readable by the user alone.
    QFile file(CqvDropboxExport::settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("<DropboxAccountId>")) << text.toStdString();
    // The plain entry has left the file as soon as the account has been read, before the store is
    // waited for.
    EXPECT_FALSE(text.contains("DropboxAccessToken"));
    // The mask keeps the read bits of the group and of others, and neither may be set.
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    file.close();
    // Once the service's store has ended, the token is in the keyring (this run's memory where
    // none answers): another account object finds it, and so does the service when it reads
    // its account again.
    ASSERT_TRUE(store.waitForStore());
    // The lookup is made with the account id, which is why the file still has to hold it after the
    // token has gone.
    EXPECT_EQ(tokenFoundByAnotherAccount(
                  QStringLiteral("DropboxExportSettings.xml"), QStringLiteral("Dropbox"), "DropboxAccessToken", QStringLiteral("dbid:AAB-42")),
        token);
    dropbox().readStoredAccount();
    // The spy may start after the call, because the token comes back from the keyring through the
    // event loop and the signal is emitted during the wait.
    QSignalSpy loggedIn(&dropbox(), &CqvWebService::signalLoggedInChanged);
    ASSERT_TRUE(loggedIn.wait(NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(dropbox().isLoggedIn());
    // Searches the whole home folder, not just the settings file, so a copy in another file such
    // as a log would be found as well.
    EXPECT_TRUE(filesHolding(QDir::homePath(), token.toUtf8()).isEmpty());
}
