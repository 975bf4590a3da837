/*
 * Shows the introductory video and then removes itself. start works out the address for the user's
 * language; it either opens a page in the browser or asks a web service, whose answer
 * slotNetworkRequestFinished passes on as the video's address to showMovie. Each path from start
 * ends in finish, which emits signalMovieShown and schedules deletion, so the object must live on
 * the heap and not be used afterwards.
 */
#include "Dialog/qvIntroVideoHandler.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSingleton.h"
#include "Control/qvMovieHandler.h"
#include "Dialog/qvGuiHelpers.h"
#include "Dialog/qvVideoPlayer.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvCursors.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QSettings>
#include <QtCore/QUrl>

#include <memory>
#include <QtGui/QDesktopServices>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace {
// Written by showMovie alone: a run that fails or has HTTP disabled leaves it unset, and the next
// handler again finds that the video is due.
constexpr char kShownKey[] = "introVideoShown";

// The caller owns the result; both callers wrap it in a unique_ptr.
QSettings* newSettings()
{
    return new QSettings(QCoreApplication::organizationName(), QStringLiteral("Velmora8"));
}

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString languageCode()
{
    const CqvParameterSet group = CqvSingleton<CqvPreferences>::instance().readGroup("LanguageInformation");
    // English stands unless getValue writes another number.
    int language = QLocale::English;
    group.getValue("PrefsLanguage", language);
    return getLanguageCode(QLocale(QLocale::Language(language)));
}
} // namespace

CqvIntroVideoHandler::CqvIntroVideoHandler(QObject* parent) : QObject(parent)
{
    const std::unique_ptr<QSettings> settings(newSettings());
    mShouldShow = !settings->value(QLatin1String(kShownKey), false).toBool();
    // A ratio of 1.25 or 2.0 selects the browser, exactly 1.0 the built-in player.
    mUseBrowser = getDevicePixelRatio(0) > 1.0;
}

CqvIntroVideoHandler::~CqvIntroVideoHandler() = default;

void CqvIntroVideoHandler::start()
{
    if (CqvSingleton<CqvFilterOptions>::instance().isHttpDisabled()) {
        finish();
        return;
    }
    const QString code = languageCode();
    CqvMovieHandler movies;
    mIndexLink = movies.getMovieUrl(
        mUseBrowser ? QStringLiteral("MovieMoviesMac") : QStringLiteral("MovieMoviesWin"), code, 0);
    if (mIndexLink.isEmpty())
        qvDebug(QStringLiteral("CqvIntroVideoHandler::showIntroVideo() Empty 1st-start-movie-URL for language: ") + code);
    // With "&link=1" the service's answer is used as the video's address; the browser needs the
    // page itself, so the part is dropped.
    if (mUseBrowser) mIndexLink.remove(QStringLiteral("&link=1"));
    if (mIndexLink.isEmpty()) {
        finish();
        return;
    }
    if (mUseBrowser) {
        showMovie();
        return;
    }
    auto* network = new QNetworkAccessManager(this);
    // The manager also emits finished for aborted and failed requests, so timeouts, oversized
    // answers and SSL errors all arrive in the same slot.
    connect(network, &QNetworkAccessManager::finished, this, &CqvIntroVideoHandler::slotNetworkRequestFinished);
    connect(network, &QNetworkAccessManager::sslErrors, this, &CqvIntroVideoHandler::slotSSLErrorHandler);
    const QUrl url(mIndexLink);
    if (!isWebAddress(url)) {
        // Not a web address: it fails like an unreachable service.
        slotNetworkRequestFinished(nullptr);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(kTransferTimeOutMs);
    QNetworkReply* reply = network->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kAnswerLimitBytes) reply->abort();
    });
}

void CqvIntroVideoHandler::slotNetworkRequestFinished(QNetworkReply* reply)
{
    QByteArray answer;
    bool ok = reply && reply->error() == QNetworkReply::NoError;
    if (ok) {
        answer = reply->readAll();
        // Checked again on the complete answer, so the limit does not depend on a progress signal
        // having arrived.
        ok = answer.size() <= kAnswerLimitBytes;
    }
    // Deleted later because this slot can be running inside a signal concerning the reply.
    if (reply) reply->deleteLater();
    if (ok) {
        mVideoAddress = QString::fromUtf8(answer);
        showMovie();
        return;
    }
    QString link = mIndexLink;
    link.replace(QStringLiteral("MoviesWin"), QStringLiteral("MoviesMac"));
    link.remove(QStringLiteral("&link=1"));
    showMessageBox(nullptr, tr("Could not retrieve movie URL"),
        tr("Velmora could not retrieve the correct URL for the start-up movie.\n") + tr("You can watch the movie on:\n")
            + link,
        QString(), QString::fromLatin1(kWarningIconPath));
    finish();
}

void CqvIntroVideoHandler::slotSSLErrorHandler(QNetworkReply* reply, const QList<QSslError>&)
{
    // Aborting makes the request finish with an error, which leads to the message with the link.
    if (reply) reply->abort();
}

void CqvIntroVideoHandler::showMovie()
{
    {
        // Stored before playback, so a video that is broken off is not due again. The block
        // releases the settings before the player starts to wait.
        const std::unique_ptr<QSettings> settings(newSettings());
        settings->setValue(QLatin1String(kShownKey), true);
        NqvSaveFile::syncSettings(*settings);
    }
    if (mUseBrowser) {
        const QUrl page(mIndexLink);
        if (isWebAddress(page))
            QDesktopServices::openUrl(page);
        else
            qvDebug(QStringLiteral("CqvIntroVideoHandler::showIntroVideo() Not a web page: ") + mIndexLink);
    } else {
        auto* player = new CqvVideoPlayer(mVideoAddress);
        // Blocks until the player is closed, so signalMovieShown follows the viewing; in browser
        // mode it is emitted right after the page is opened.
        player->exec();
        player->deleteLater();
    }
    finish();
}

void CqvIntroVideoHandler::finish()
{
    emit signalMovieShown();
    // Deletion waits for the event loop, so the callers up the stack can still return through this
    // object.
    deleteLater();
}
