/*
 * Turns a movie key into a file or link through one shared index and opens it with the desktop's
 * handler. Both slots end in playMovie, which gets its target from getMovieUrl and checks the
 * download option before opening a web link. A registered button supplies its key through
 * m_movieKey, which holds the last one registered, while the slot with arguments leaves that
 * member alone.
 */
#include "Control/qvMovieHandler.h"

#include "Base/qvSingleton.h"
#include "Control/qvPanelHelpers.h"
#include "Control/qvXmlMovieDataHandler.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QAbstractButton>

CqvXmlMovieDataHandler& CqvMovieHandler::movieIndex()
{
    static CqvXmlMovieDataHandler index;
    return index;
}

QString CqvMovieHandler::getMovieUrl(const QString& movieKey, const QString& fixedLanguage, int fixedVersion)
{
    CqvXmlMovieDataHandler& index = movieIndex();
    index.readIfEmpty(QCoreApplication::applicationDirPath() + QStringLiteral("/Movies.xml"),
        QStringLiteral("CqvMovieHandler::getMovieUrl"));
    QString language = fixedLanguage.isEmpty() ? CqvXmlDataHandler::storedLanguageCode() : fixedLanguage;
    // Qt names its locale-neutral setting "C", which is no language code; English stands in for
    // it, also when the caller passed "C".
    if (language == QLatin1String("C")) language = QStringLiteral("en");
    // Without editions no link gets an edition's option value, and every number has the
    // empty suffix.
    return index.resolve(movieKey, CqvXmlDataHandler::editionSuffix(fixedVersion), language,
        QStringLiteral("MovieDefault"));
}

void CqvMovieHandler::playMovie(const QString& movieKey, const QString& fixedLanguage, int fixedVersion)
{
    const QString result = getMovieUrl(movieKey, fixedLanguage, fixedVersion);
    if (result.isEmpty()) return;
    const bool web = result.startsWith(QLatin1String("http:")) || result.startsWith(QLatin1String("https:"));
    // The option bars web links only: "https:" results stop here with a message, while a result
    // with another prefix is opened even when HTTP is disabled.
    if (web && CqvSingleton<CqvFilterOptions>::instance().isHttpDisabled()) {
        showDownloadsBarredMessage();
        return;
    }
    QDesktopServices::openUrl(CqvXmlDataHandler::urlOfResult(result));
}

void CqvMovieHandler::showDownloadsBarredMessage()
{
    NqvPanelBoxes::showMessage(nullptr, QCoreApplication::translate("CqvMovieHandler", "Not connected to server"),
        QCoreApplication::translate("CqvMovieHandler",
            "Cannot open movie. The movie file could not be located on disk. Velmora is not permitted to "
            "download the file.\n"),
        QString(), QStringLiteral(":/QV8_items/Logos/warning.png"));
}

void CqvMovieHandler::registerMovieButton(QAbstractButton* button)
{
    if (!button) return;
    button->disconnect();
    m_movieKey = button->property("movieKey").toString();
    // The overload must be named because slotPlayMovie exists twice; the signal's checked flag is
    // dropped.
    connect(button, &QAbstractButton::clicked, this, QOverload<>::of(&CqvMovieHandler::slotPlayMovie));
}

void CqvMovieHandler::slotPlayMovie()
{
    playMovie(m_movieKey, QString(), 0);
}

void CqvMovieHandler::slotPlayMovie(const QString& movieKey, const QString& fixedLanguage, int fixedVersion)
{
    playMovie(movieKey, fixedLanguage, fixedVersion);
}
