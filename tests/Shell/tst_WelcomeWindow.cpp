/*
 * Checks the welcome window's preselected device and language, its two ways of ending, its support
 * request and the fit of its pages, and checks the picture frame on its own. Stored preferences
 * are written through store() before a window is constructed, as the tests read the resulting
 * choice straight after construction. The preferences and the filter options are shared by the
 * whole process and keep their values from one test to the next, so a test that depends on a
 * stored value writes it itself. Two tests also save pictures of the window to the build's screens
 * folder.
 */
#include "Base/qvPreferences.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Base/qvSingleton.h"
#include "Online/qvOnlineSupport.h"
#include "Options/qvFilterOptions.h"
#include "Shell/qvWelcomeWindow.h"
#include "Shell/qvWelcomeWindowForm.h"
#include "Shell/qvWelcomeWindowFrame.h"
#include "Widgets/qvComboBox.h"
#include "qvCutTexts.h"
#include "qvScriptedScanner.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

namespace {
// An int keeps its type; any other value is stored as its text, so a bool would arrive as "true".
// Writes one key at a time, which suits the device name and the language number used here.
void store(const char* group, const char* key, const QVariant& value)
{
    CqvParameterSet set;
    if (value.type() == QVariant::Int) set.setValue(key, value.toInt());
    else set.setValue(key, value.toString());
    CqvSingleton<CqvPreferences>::instance().writeGroup(group, set, true);
}

QStringList itemTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
}

// Creates the folder first, because save() does not. A failed save is reported, but the test goes
// on.
void saveScreen(QWidget* widget, const char* name)
{
    const QString folder = QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens");
    QDir().mkpath(folder);
    EXPECT_TRUE(widget->grab().save(folder + QLatin1Char('/') + QLatin1String(name)));
}
} // namespace

TEST(WelcomeWindow, ListsTheRealDevicesAndStarts)
{
    store("ScannerInformation", "PrefsScannerFileName", QStringLiteral("scnr:Varnel"));
    // A stored 1 has to come out as US/English, just as 30 does in LanguageChoiceAndItsUnits.
    store("LanguageInformation", "PrefsLanguage", 1);
    CqvWelcomeWindow window;
    const CqvWelcomeWindowForm& form = window.form();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Velmora 8"));
    EXPECT_TRUE(itemTexts(form.splash_device_CBB).contains(QStringLiteral("Varnel Import")));
    EXPECT_EQ(window.currentDeviceData(), QVariant(QStringLiteral("scnr:Varnel")));
    EXPECT_EQ(form.splash_lang_CBB->count(), 11);
    EXPECT_EQ(form.splash_lang_CBB->currentText(), QStringLiteral("US/English"));
    window.show();
    QTest::qWait(50);
    saveScreen(&window, "welcome.png");

    // The page buttons reach 20 pixels beyond their column, over the content's edge.
    EXPECT_EQ(form.welcome_PBN->width(), form.copyright_LBL->width() + 20);
    QTest::mouseClick(form.routewiseConcept_PBN, Qt::LeftButton);
    EXPECT_EQ(form.content_STW->currentIndex(), 1);

    QSignalSpy closed(&window, &CqvWelcomeWindow::signalClose);
    // The key goes to the window and not to the start button: Return has to start from wherever
    // the focus is not on a control of its own.
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(window.isStarted());
}

// The chosen device's scanner is given its release hook before the window reads the device
// and again when the window goes, so that a driver can let the device go for the scanning
// window; the device still reports its identifier.
TEST(WelcomeWindow, TheChosenDeviceIsUnlockedBeforeItIsReadAndWhenTheWindowGoes)
{
    CqvBitmapHead head;
    head.setSize(120, 80);
    head.setColorMode(EqvColorMode_RGB);
    head.setBitsPerChannel(8);
    head.setChannelCount(3);
    head.setResolution(600.0, 600.0);
    constexpr int scannerId = 0x1A0FA0;
    // Installed before the window is constructed, because construction already unlocks and reads
    // the device.
    CqvScriptedHookFactory& factory = useScriptedScanner(scannerId, head);
    store("ScannerInformation", "PrefsScannerFileName", QStringLiteral("scnr:Varnel"));
    {
        // The inner block makes the window's destructor run before the count is read again: 1
        // after construction, 2 once the window has gone.
        CqvWelcomeWindow window;
        ASSERT_EQ(window.currentDeviceData(), QVariant(QStringLiteral("scnr:Varnel")));
        EXPECT_EQ(window.deviceIdentifier(), scannerId);
        EXPECT_EQ(factory.calls().unlockDevice.load(), 1);
    }
    EXPECT_EQ(factory.calls().unlockDevice.load(), 2);
    CqvScannerList::instance().registerFactory(CqvScriptedHookFactory::kKey, nullptr);
}

TEST(WelcomeWindow, ClosingIsNoStart)
{
    CqvWelcomeWindow window;
    window.show();
    QSignalSpy closed(&window, &CqvWelcomeWindow::signalClose);
    window.close();
    // The signal comes for a start as well, as ListsTheRealDevicesAndStarts shows, so it is
    // isStarted() that tells the two endings apart.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window.isStarted());
}

TEST(WelcomeWindow, StoredDeviceIsPreselectedButNeverTheSimulator)
{
    // The real list ends with the simulator and the raw import; devices found on the machine
    // come before them.
    struct Case { QString stored; QString expected; };
    // In the second row the stored key is the simulator's, and the choice still has to land on
    // Varnel Import.
    const Case cases[] = {
        {QStringLiteral("scnr:Varnel"), QStringLiteral("Varnel Import")},
        {QStringLiteral("scnr:dummymakedummymodeldevice"), QStringLiteral("Varnel Import")},
    };
    for (const Case& c : cases) {
        store("ScannerInformation", "PrefsScannerFileName", c.stored);
        CqvWelcomeWindow window;
        EXPECT_EQ(window.form().splash_device_CBB->currentText(), c.expected) << c.stored.toStdString();
    }
}

TEST(WelcomeWindow, LanguageChoiceAndItsUnits)
{
    struct Case { int stored; QString expected; };
    // Each language by its own name, whatever the language of the window.
    const Case cases[] = {{208, QStringLiteral("\u7E41\u9AD4\u4E2D\u6587")}, {25, QStringLiteral("\u7B80\u4F53\u4E2D\u6587")},
        {30, QStringLiteral("US/English")}, {42, QStringLiteral("Deutsch")}, {37, QStringLiteral("Fran\u00E7ais")},
        {59, QStringLiteral("\u65E5\u672C\u8A9E")}, {96, QStringLiteral("\u0420\u0443\u0441\u0441\u043A\u0438\u0439")}};
    for (const Case& c : cases) {
        store("LanguageInformation", "PrefsLanguage", c.stored);
        CqvWelcomeWindow window;
        EXPECT_EQ(window.form().splash_lang_CBB->currentText(), c.expected) << c.stored;
    }
    // A combo box signals only a real change of index. Starting from US/English makes the choice
    // of 42 below such a change.
    store("LanguageInformation", "PrefsLanguage", 1);
    CqvWelcomeWindow window;
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // Looked up by the language number kept as item data, so the test does not depend on where
    // German stands in the list.
    window.form().splash_lang_CBB->setCurrentIndex(window.form().splash_lang_CBB->findData(42));
    EXPECT_EQ(options.getUnitDimension(), EqvUnitDimension_Cm);
    EXPECT_EQ(window.locale().language(), QLocale::German);
    // The first entry has to bring inches back. As the options object is shared, this also leaves
    // later tests with inches and not centimetres.
    window.form().splash_lang_CBB->setCurrentIndex(0);
    EXPECT_EQ(options.getUnitDimension(), EqvUnitDimension_Inch);
}

TEST(WelcomeWindow, FontSizesFollowTheDisplayScale)
{
    EXPECT_EQ(CqvWelcomeWindow::fontPointSizes(1.25), (QList<int> {8, 14, 7}));
    // Both expected values equal 7.5 divided by the scale: 7.5 / 1.25 = 6 and 7.5 / 1.1 = 6.81818,
    // with six significant digits. Unlike the list of sizes, this one is not rounded to whole
    // points.
    EXPECT_EQ(CqvWelcomeWindow::copyrightFontSize(1.25), QStringLiteral("6pt"));
    EXPECT_EQ(CqvWelcomeWindow::fontPointSizes(1.1), (QList<int> {9, 16, 8}));
    EXPECT_EQ(CqvWelcomeWindow::copyrightFontSize(1.1), QStringLiteral("6.81818pt"));
}

TEST(WelcomeWindowFrame, PicturePerPage)
{
    CqvWelcomeWindowFrame frame;
    EXPECT_EQ(frame.currentPicture(), nullptr);
    frame.setPage(0);
    ASSERT_NE(frame.currentPicture(), nullptr);
    // Kept as an image of its own, so it can still be compared after setPage() has moved the frame
    // on to other pages.
    const QImage background = frame.currentPicture()->toImage();
    EXPECT_FALSE(background.isNull()) << "the fallback picture of the resources";
    frame.setPage(2);
    // The service page has no picture at all, hence a null pointer. That differs from the concept
    // page in the next test, which has a picture object that is itself null.
    EXPECT_EQ(frame.currentPicture(), nullptr);
    frame.setPage(1);
    ASSERT_NE(frame.currentPicture(), nullptr);
    EXPECT_EQ(frame.currentPicture()->toImage(), background) << "without pictures both pages show the fallback";
}

TEST(WelcomeWindowFrame, TheBackgroundFillsTheFrameAndAMissingConceptPictureShowsNothing)
{
    // Only the user's own images folder: no install tree of the machine takes part.
    const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
    QTemporaryDir noInstall;
    qputenv("XDG_DATA_DIRS", noInstall.path().toLocal8Bit());
    const QString folder = plainFilePath(NqvSystem::getImagesFolder());
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString background = folder + QStringLiteral("/WelcomeDialog_Background_QV8.png");
    // Two pixels are enough to show the stretching: over a frame 200 pixels wide each covers about
    // 100. The samples at x = 1 and x = 198 lie near the edges, far from the middle, where scaling
    // may mix the two colours. PNG is lossless, so exact colours can be expected.
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    ASSERT_TRUE(picture.save(background, "PNG"));

    CqvWelcomeWindowFrame frame;
    frame.setObjectName(QStringLiteral("content_FRM"));
    frame.resize(200, 60);
    frame.setPage(0);
    const QImage shown = frame.grab().toImage();
    // Stretched over the whole frame, whatever its shape: red on the left, blue on the right,
    // from the top edge to the bottom edge.
    for (int y : {0, 30, 59}) {
        EXPECT_EQ(QColor(shown.pixel(1, y)), QColor(255, 0, 0)) << y;
        EXPECT_EQ(QColor(shown.pixel(198, y)), QColor(0, 0, 255)) << y;
    }
    // The concept picture's file is not there: its page shows the frame's white, not the
    // background.
    frame.setPage(1);
    ASSERT_NE(frame.currentPicture(), nullptr);
    // With the background present, the missing concept file gives a null pixmap. With neither file
    // there, PicturePerPage expects the fallback on this page.
    EXPECT_TRUE(frame.currentPicture()->isNull());
    const QImage concept = frame.grab().toImage();
    EXPECT_EQ(QColor(concept.pixel(1, 30)), QColor(Qt::white));
    EXPECT_EQ(QColor(concept.pixel(198, 30)), QColor(Qt::white));

    // Left in place, the file would be found by later tests, and PicturePerPage counts on an
    // images folder without pictures.
    QFile::remove(background);
    qputenv("XDG_DATA_DIRS", oldDirs);
}

TEST(WelcomeWindow, TheSupportRequestIsModal)
{
    CqvWelcomeWindow window;
    window.show();
    const QWidget* modal = nullptr;
    bool seen = false;
    // Queued before the call, since slotSupportRequest() returns only when the dialog is closed.
    // The timer fires inside the dialog's event loop, notes the modal widget while it is open and
    // rejects the dialog to let the call return.
    QTimer::singleShot(0, [&] {
        auto* support = window.findChild<CqvOnlineSupport*>();
        if (!support) return;
        seen = true;
        modal = QApplication::activeModalWidget();
        support->reject();
    });
    window.slotSupportRequest();
    ASSERT_TRUE(seen);
    // The dialog is still a child of the window after its rejection, so it can be found again and
    // compared with the pointer noted while it was open.
    EXPECT_EQ(modal, window.findChild<CqvOnlineSupport*>()) << "the welcome window waits for the request";
}

// The start button is 70 pixels high: its caption is the one word under the play mark, whole.
TEST(WelcomeWindow, TheStartButtonsCaptionFitsTheButton)
{
    CqvWelcomeWindow window;
    window.show();
    QTest::qWait(50);
    const QToolButton* start = window.form().splash_start_TBN;
    EXPECT_EQ(start->text(), QStringLiteral("Start"));
    // Measured with the button's own font once the window has been shown, so that a style's font
    // is taken into account. Flags of 0 ask for no word wrapping.
    const QSize text = start->fontMetrics().size(0, start->text());
    EXPECT_LE(text.height(), start->height());
    EXPECT_LE(text.width(), start->width());
}

// Every page at the form's size, 1019 x 621, the pages' room within 635 x 545, and nothing of a
// page under the page buttons where they reach over its left edge or under the scroll bar of
// the service page.
TEST(WelcomeWindow, EveryPageIsWholeAtTheFormsSize)
{
    CqvWelcomeWindow window;
    const CqvWelcomeWindowForm& form = window.form();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // In the order of the stack's pages: the position in this array is also the index that a click
    // has to make current.
    QPushButton* const buttons[] = {form.welcome_PBN, form.routewiseConcept_PBN, form.service_PBN};
    // Brings widgets with different parents into the window's coordinates; without that their
    // rectangles could not be intersected or compared.
    const auto inWindow = [&window](const QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
    for (int page = 0; page < 3; ++page) {
        QTest::mouseClick(buttons[page], Qt::LeftButton);
        ASSERT_EQ(form.content_STW->currentIndex(), page);
        // Lets the layout of the page just opened settle before anything is measured.
        QApplication::processEvents();
        EXPECT_EQ(window.size(), QSize(1019, 621)) << "page " << page;
        EXPECT_GE(window.minimumHeight(), 621) << "page " << page;
        EXPECT_LE(form.content_STW->width(), 635) << "page " << page;
        EXPECT_LE(form.content_STW->height(), 545) << "page " << page;
        const QRect stack = inWindow(form.content_STW);
        for (QWidget* w : form.content_STW->currentWidget()->findChildren<QWidget*>()) {
            // Looks at widgets that show something themselves. Containers such as frames may
            // extend beyond what is seen of them and would be reported without anything being cut.
            const bool shows = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w);
            if (!shows || !w->isVisible()) continue;
            // What of it the page shows: within the stack, and within the scroll area's view.
            QRect shown = inWindow(w) & stack;
            // Walks up to the stack and clips at every scroll area's viewport on the way, known by
            // the name Qt gives it. A label 100 pixels wide with 80 of them inside the view ends
            // up 80 wide, differs from its full rectangle and fails the check below.
            for (QWidget* p = w->parentWidget(); p && p != form.content_STW; p = p->parentWidget())
                if (p->objectName() == QLatin1String("qt_scrollarea_viewport")) shown &= inWindow(p);
            const QString name = QStringLiteral("page %1 %2").arg(page).arg(w->objectName());
            EXPECT_EQ(shown, inWindow(w)) << name.toStdString() << ": cut at the page's edge";
            for (QPushButton* button : buttons)
                EXPECT_FALSE(shown.intersects(inWindow(button))) << name.toStdString() << " lies under " << button->objectName().toStdString();
        }
        EXPECT_TRUE(NqvCutTexts::cutLabels(&window).isEmpty()) << NqvCutTexts::cutLabels(&window).join("; ").toStdString();
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid for the whole call.
        saveScreen(&window, QStringLiteral("welcome-page-%1.png").arg(page).toLatin1().constData());
    }
}
