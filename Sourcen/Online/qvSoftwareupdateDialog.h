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
class QSaveFile;

// The dialog "Check for updates": shows whether a newer version exists with its release notes,
// lets the user install it or only download it, sets the interval of the automatic check,
// downloads the installers one after the other and either opens the download folder or starts
// the installers and ends the program. Callers construct it, ask hasUpdateAgreement and only
// then call setupDialog and exec.
//
// An installer is kept only when its SHA-256 matches the update description, and started only
// when the description's Ed25519 signature over that digest verifies under the configured
// update key; it runs as the user, without a shell, from a private folder.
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
    void writeNoUpdateText(bool leadingBlock);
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
    void updateFileNameFromUrl();
    void prepareForSavingActFile();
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
    // The running download goes to disk as it arrives and is hashed on the way.
    QSaveFile* mSaveFile = nullptr;
    QCryptographicHash mHash{QCryptographicHash::Sha256};
    bool mWriteFailed = false;
    QVector<SqvInstaller> mDownloaded;
};
