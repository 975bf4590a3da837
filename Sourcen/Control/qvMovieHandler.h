#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

class CqvXmlMovieDataHandler;
class QAbstractButton;

// Plays the tutorial movie of one movie id ("Movie…") through the movie index "Movies.xml"
// beside the program, in the user's player or browser.
class CqvMovieHandler : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The one movie index of the program, read on first use and kept until exit.
    static CqvXmlMovieDataHandler& movieIndex();

    QString movieKey() const { return m_movieKey; }
    // The resolved file or link; empty when nothing was found. An empty `fixedLanguage` takes
    // the stored language.
    QString getMovieUrl(const QString& movieKey, const QString& fixedLanguage, int fixedVersion);
    void playMovie(const QString& movieKey, const QString& fixedLanguage, int fixedVersion);
    void registerMovieButton(QAbstractButton* button);
    // The "Not connected to server" message of a web movie while downloads are barred.
    static void showDownloadsBarredMessage();

public slots:
    void slotPlayMovie();
    void slotPlayMovie(const QString& movieKey, const QString& fixedLanguage, int fixedVersion);

private:
    QString m_movieKey;
};
