#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QCryptographicHash>
#include <QtCore/QElapsedTimer>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtNetwork/QNetworkReply>
#include <QtWidgets/QDialog>
#include <QtWidgets/QProgressDialog>

#include <functional>

class CqvSoftwareUpdateChecker;
class QNetworkAccessManager;
class QTemporaryFile;

// The dialog "Check for updates": shows whether a newer version exists with its release notes,
// lets the user install it or only download it, sets the interval of the automatic check,
// downloads the installers one after the other and either opens the download folder or starts
// the installers and ends the program. Callers construct it, ask hasUpdateAgreement and only
// then call setupDialog and exec.
//
// A download is kept only when its SHA-256 matches the update description and the description's
// Ed25519 signature over that digest verifies under the configured update key, in either mode;
// it never replaces a file, and an installer's bytes are hashed again just before it starts. It
// runs as the user, without a shell, from a private folder.
class CqvSoftwareupdateDialog : public QDialog
{
    Q_OBJECT

public:
    // With a checker the dialog takes over its answers (the checker's earlier receivers hear no
    // more) without owning it; without one it makes its own from the first three arguments.
    CqvSoftwareupdateDialog(const QString& clientQuery, const QLocale& locale, int productId,
        CqvSoftwareUpdateChecker* checker, QWidget* parent = nullptr);
    ~CqvSoftwareupdateDialog() override;

    // The checker's consent to the data transfer, asked for when it is missing.
    bool hasUpdateAgreement();
    void setupDialog();

    CqvSoftwareUpdateChecker* checker() const { return mChecker; }
    QString targetFolder() const { return mTargetFolder; }
    int downloadIndex() const { return mDownloadIndex; }
    QProgressDialog* progressDialog() const { return mProgressDialog; }
    QDialog* waitDialog() const { return mWaitDialog; }

    // Every end of the program for an update goes through here; tests put their own in.
    static void setQuitFunction(std::function<void()> quit);
    static void quitApplication();

public slots:
    void slotNoUpdateAvailable();
    // Shows the parsed answer, or the loading text while there is none.
    void slotUpdateWidgetsAfterRequest();
    // The check got no answer: the field says why and OK closes the dialog.
    void slotRequestFailed(const QString& reason);
    void slotSelectFolder();
    void slotOneDownloadFinished(QNetworkReply* reply);
    void slotDownloadAndSave(bool selected);
    void slotDownloadAndInstall(bool selected);
    void slotStartDownloads();
    void slotKelvaraHasShutDown();
    void slotDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void slotCancelDownload();
    void slotUpdateIntervalChanged(int index);

private:
    struct SqvForm;
    struct SqvInstaller
    {
        QString path;
        QByteArray digest;
        QString signature;
        QString parameters;
    };

    void initControls();
    void connectControls();
    void showWaitingState();
    void showUpdateChoice();
    void fixHeight();
    void showReleaseNotes();
    void writeUpdateText();
    void writeNoUpdateText(bool spacedSecondLine);
    void writeLoadingText();
    void appendParts(const QStringList& parts, bool leadingBlock);
    bool installersAllowed() const;

    void showShutdownWaitDialog();
    void startDownloads();
    void showMultipleDownloadNote();
    void createDownloadManager();
    void createProgressDialog();
    void closeProgressDialog();
    void downloadNext();
    // Opens the file and sends the request of the next download; false when it cannot start.
    bool beginDownload();
    void readDownloadedBytes();
    bool keepDownload();
    // False when the server's name for the file is refused (warned and logged).
    bool updateFileNameFromUrl();
    // Moves the finished download to the first free one of currentFileName, "name (1).ext", …;
    // the saved path, or empty when it could not be moved.
    QString commitDownload();
    void discardDownload();
    void warnNotWritable(const QString& errorText);
    void finishDownloads();
    void openDownloadFolder();
    void executeInstallers();
    void refuseInstall(const QString& why);

    SqvForm* mUi = nullptr;
    bool mDownloadCanceled = false;
    bool mInstallAfterDownload = false;
    QString mTargetFolder;
    QString mPrivateFolder;
    QString mCurrentUrl;
    QString mCurrentFileName;
    int mDownloadIndex = 0;
    QNetworkAccessManager* mManager = nullptr;
    QNetworkAccessManager* mNotesManager = nullptr;
    QPointer<QNetworkReply> mCurrentReply;
    QPointer<QProgressDialog> mProgressDialog;
    QElapsedTimer mDownloadTimer;
    CqvSoftwareUpdateChecker* mChecker = nullptr;
    QPointer<QDialog> mWaitDialog;
    // The running download goes to a temporary file of the target folder as it arrives and is
    // hashed on the way; only a checked file gets a name there, and never one that exists.
    QTemporaryFile* mPartFile = nullptr;
    QCryptographicHash mHash{QCryptographicHash::Sha256};
    bool mWriteFailed = false;
    QVector<SqvInstaller> mDownloaded;
};
