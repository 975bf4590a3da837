// Help > Check for updates where the update server cannot be reached, in the program itself on a
// real X display (Xvfb): the user agrees to the transfer and presses Proceed; the service address
// of the program's settings is a loopback port that refuses every connection, or a host on the
// reserved ".invalid" domain that never resolves. The box says that the server could not be
// reached and why, and OK is enabled and closes it; nothing leaves the machine. Registered as the
// CTest "GuiEndToEndUpdateCheck" on a display of its own; on any other platform it is skipped.
#include "../Preview/qvScanRoadTestSupport.h"
#include "qvGuiDriver.h"

#include "Online/qvServiceRequest.h"
#include "Online/qvSoftwareupdateDialog.h"
#include "Window/qvPreviewManager.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUI_actions.h"

#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
using namespace NqvGuiDriver;

// A loopback port bound but never listened on: every connection to it is refused, and no other
// program can take the port while the socket is held.
class CqvRefusingPort
{
public:
    CqvRefusingPort()
    {
        mSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof(address);
        if (mSocket >= 0 && ::bind(mSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
            && ::getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            mPort = ntohs(address.sin_port);
    }
    ~CqvRefusingPort()
    {
        if (mSocket >= 0) ::close(mSocket);
    }
    int port() const { return mPort; }

private:
    int mSocket = -1;
    int mPort = 0;
};

// What the user saw of the update dialog.
struct SqvUpdateBox
{
    bool consentAsked = false;
    bool shown = false;
    QString text;
    bool okEnabled = false;
    bool closedByOk = false;
};

class GuiEndToEndUpdateCheck : public ScanRoadCheckpoint
{
protected:
    // Help > Check for updates in the menu bar as the user clicks it, with the service at `base`;
    // the consent is given and Proceed pressed, then the box is watched until it names the
    // failure with OK enabled, and OK pressed.
    SqvUpdateBox checkForUpdates(CqvMainFloater* floater, const QString& base);
};

SqvUpdateBox GuiEndToEndUpdateCheck::checkForUpdates(CqvMainFloater* floater, const QString& base)
{
    QSettings settings = NqvServiceRequest::applicationSettings();
    settings.setValue(QStringLiteral("webServiceBaseUrl"), base);
    settings.sync();

    SqvUpdateBox seen;
    // The dialogs run their own event loops: a watcher answers them from there, without waiting
    // inside one (which would hold the loop of the dialog beneath it).
    QElapsedTimer patience;
    QTimer watcher;
    watcher.setInterval(50);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* modalWidget = QApplication::activeModalWidget();
        if (auto* update = qobject_cast<CqvSoftwareupdateDialog*>(modalWidget)) {
            if (!update->isVisible()) return;
            if (!seen.shown) patience.restart();
            seen.shown = true;
            auto* text = update->findChild<QTextEdit*>(QStringLiteral("textEdit"));
            auto* ok = update->findChild<QPushButton*>(QStringLiteral("okPBN"));
            if (!text || !ok) {
                ADD_FAILURE() << "the update dialog has no text field or OK";
                update->reject();
                return;
            }
            seen.text = text->toPlainText();
            seen.okEnabled = ok->isEnabled();
            if (seen.okEnabled) {
                watcher.stop();
                QTest::mouseClick(ok, Qt::LeftButton);
                seen.closedByOk = !update->isVisible();
                if (!seen.closedByOk) update->reject();
            } else if (patience.elapsed() > NqvTestEnv::kPatienceMs) {
                watcher.stop();
                update->reject();
            }
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(modalWidget);
        auto* current = dialog ? dialog->findChild<QCheckBox*>(QStringLiteral("acceptCurrentUpdateCBX")) : nullptr;
        if (!current || !dialog->isVisible()) return;
        seen.consentAsked = true;
        if (!current->isChecked()) QTest::mouseClick(current, Qt::LeftButton, Qt::NoModifier, QPoint(5, current->height() / 2));
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* proceed = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
        if (!proceed || proceed->text() != QLatin1String("Proceed")) {
            ADD_FAILURE() << "the consent has no Proceed";
            dialog->reject();
            return;
        }
        QTest::mouseClick(proceed, Qt::LeftButton);
    });
    watcher.start();

    // Help > Check for updates, from the menu bar.
    auto* help = floater->findChild<QMenu*>(QStringLiteral("main_menuHelp_MNU"));
    EXPECT_TRUE(help && help->title().remove(QLatin1Char('&')).trimmed() == QLatin1String("Help"));
    QAction* check = nullptr;
    if (help)
        for (QAction* entry : help->actions())
            if (entry->text() == QLatin1String("Check for updates")) check = entry;
    EXPECT_NE(check, nullptr) << "no Help > Check for updates in the menu bar";
    if (check) check->trigger();
    watcher.stop();
    return seen;
}
} // namespace

TEST_F(GuiEndToEndUpdateCheck, anUnreachableServerIsNamedAndOkCloses)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest GuiEndToEndUpdateCheck runs it on one";
    if (!inFreshProcess()) return;
    qputenv("XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    CqvRefusingPort refusing;
    ASSERT_GT(refusing.port(), 0);
    CqvLogCapture log;
    QPointer<QAction> quit;
    const auto use = [&](CqvMainFloater* floater) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(floater));
        CqvPreviewWidget* preview = waitForDocumentPreview();
        ASSERT_NE(preview, nullptr);
        quit = qobject_cast<CqvPreviewArea*>(preview->getPreviewArea())->getPreviewManager()->getPreviewUI()->ui().actionQuit;
        const struct
        {
            const char* what;
            QString base;
            const char* reason;
            bool consent; // only this check is agreed to: the next asks again
        } servers[] = {
            {"a refusing loopback port", QStringLiteral("http://127.0.0.1:%1/qv-service/").arg(refusing.port()),
                "Connection refused", true},
            {"a host that does not resolve", QStringLiteral("https://update.velmora.invalid/qv-service/"),
                "update.velmora.invalid", true},
        };
        for (const auto& server : servers) {
            SCOPED_TRACE(server.what);
            const SqvUpdateBox box = checkForUpdates(floater, server.base);
            EXPECT_EQ(box.consentAsked, server.consent);
            ASSERT_TRUE(box.shown) << "no update dialog came up";
            EXPECT_TRUE(box.text.contains(QLatin1String("The update server could not be reached")))
                << "the box says: \"" << box.text.toStdString() << "\"";
            EXPECT_TRUE(box.text.contains(QLatin1String(server.reason))) << box.text.toStdString();
            EXPECT_TRUE(box.okEnabled) << "OK stays greyed";
            EXPECT_TRUE(box.closedByOk) << "OK did not close the box";
        }
    };
    EXPECT_EQ(runProgramThrough(use, quit), 0);
    EXPECT_TRUE(log.text().contains(QStringLiteral("Network reply error"))) << "the failure is logged as before";
}
