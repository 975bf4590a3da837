#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

class QNetworkReply;
class QSslError;

// Offers the start-up movie on the first start: on a screen with a device pixel ratio above 1
// the movie's web page opens in the browser; otherwise the movie service is asked for the
// video's address, which the program's video dialog plays. Every run ends with one
// signalMovieShown(), after which the handler deletes itself.
class CqvIntroVideoHandler : public QObject
{
    Q_OBJECT

public:
    explicit CqvIntroVideoHandler(QObject* parent);
    ~CqvIntroVideoHandler() override;

    bool shouldShowIntroVideo() const { return mShouldShow; }
    void start();

    // The service answers one address: a longer answer is refused, a slow one given up.
    static constexpr qint64 kAnswerLimitBytes = 4096;
    static constexpr int kTransferTimeOutMs = 30000;

signals:
    void signalMovieShown();

public slots:
    void slotNetworkRequestFinished(QNetworkReply* reply);
    void slotSSLErrorHandler(QNetworkReply* reply, const QList<QSslError>& errors);

private:
    void showMovie();
    void finish();

    bool mShouldShow = true;
    bool mUseBrowser = false;
    QString mIndexLink;
    QString mVideoAddress;
};
