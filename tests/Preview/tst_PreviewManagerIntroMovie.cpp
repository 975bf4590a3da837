// The preview manager offers the start-up movie once per program start, not to an automatic
// scan, and is told when the movie's run is over. Each case runs in a fresh process, which
// reads its own movie index.
#include "../Control/qvProcessTestSupport.h"
#include "../Dialog/qvMessageBoxCloser.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "Control/qvMovieHandler.h"
#include "Control/qvXmlMovieDataHandler.h"
#include "Dialog/qvIntroVideoHandler.h"
#include "Window/qvPreviewManager.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace NqvProcessTest;

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

class PreviewManagerIntroMovie : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        setUpProcessTests();
        options().setScanMode(1);
        options().setLauncherKind(EqvLauncherNone);
        QSettings(QCoreApplication::organizationName(), QStringLiteral("Velmora8")).remove(QStringLiteral("introVideoShown"));
    }
    void TearDown() override
    {
        options().setLauncherKind(EqvLauncherNone);
        CqvFrameListTest::TearDown();
    }
    // The movie index of this process: the start-up movie's link points at `port`.
    void useMovieIndex(quint16 port)
    {
        const QString file = mFolder.filePath(QStringLiteral("Movies.xml"));
        const QString xml = QStringLiteral("<?xml version=\"1.0\"?><Index><en><MovieMoviesWin><Link>"
                                           "http://127.0.0.1:%1/MoviesWin?lang=en</Link></MovieMoviesWin></en></Index>")
                                .arg(port);
        ASSERT_TRUE(NqvTestEnv::writeFile(file, xml.toUtf8()));
        CqvMovieHandler::movieIndex().readIfEmpty(file, QStringLiteral("test"));
    }
    std::unique_ptr<CqvPreviewManager> makeManager()
    {
        return std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
    }
    static int handlersOf(const CqvPreviewManager& manager)
    {
        return manager.findChildren<CqvIntroVideoHandler*>().size();
    }

    QTemporaryDir mFolder;
};
} // namespace

TEST_F(PreviewManagerIntroMovie, theMovieIsOfferedOncePerStartAndItsEndReachesTheManager)
{
    if (!inFreshProcess()) return;
    // A service that takes the request and does not answer keeps the run going.
    QTcpServer service;
    ASSERT_TRUE(service.listen(QHostAddress::LocalHost));
    useMovieIndex(service.serverPort());
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    manager->showMainUserInterface(nullptr);
    EXPECT_EQ(handlersOf(*manager), 1);
    ASSERT_TRUE(service.waitForNewConnection(NqvTestEnv::kPatienceMs));
    QTcpSocket* request = service.nextPendingConnection();
    // A new scanning window in the same program start offers nothing more.
    manager->showMainUserInterface(nullptr);
    EXPECT_EQ(handlersOf(*manager), 1);
    // The service goes away (a closed connection alone is retried): the run ends with the
    // retrieval message, and the handler is gone.
    CqvMessageBoxCloser closer;
    service.close();
    request->abort();
    for (int i = 0; i < 200 && handlersOf(*manager) > 0; ++i) QTest::qWait(25);
    EXPECT_EQ(handlersOf(*manager), 0);
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_TRUE(closer.texts.first().startsWith(QStringLiteral("Velmora could not retrieve the correct URL")));
}

TEST_F(PreviewManagerIntroMovie, anAutomaticScanOffersNoMovie)
{
    if (!inFreshProcess()) return;
    QTcpServer service;
    ASSERT_TRUE(service.listen(QHostAddress::LocalHost));
    useMovieIndex(service.serverPort());
    options().setLauncherKind(EqvLauncherAutoScan);
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    manager->showMainUserInterface(nullptr);
    EXPECT_EQ(handlersOf(*manager), 0);
    EXPECT_FALSE(service.waitForNewConnection(300));
}

TEST_F(PreviewManagerIntroMovie, withDownloadsBarredTheRunEndsAtOnce)
{
    if (!qEnvironmentVariableIsSet("QV_FRESH_PROCESS")) {
        qputenv("QMR_NO_HTTP", "1");
        inFreshProcess();
        qunsetenv("QMR_NO_HTTP");
        return;
    }
    QTcpServer service;
    ASSERT_TRUE(service.listen(QHostAddress::LocalHost));
    useMovieIndex(service.serverPort());
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    manager->showMainUserInterface(nullptr);
    // the handler has signalled and is waiting for its deletion
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(handlersOf(*manager), 0);
    EXPECT_FALSE(service.waitForNewConnection(300));
}
