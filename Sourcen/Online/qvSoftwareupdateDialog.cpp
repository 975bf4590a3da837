/*
 * Shows whether a newer program version exists, downloads its installers one after another and
 * either leaves them in a folder or starts them. The dialog is built in two steps: the constructor
 * wires the update checker, and setupDialog() creates the form and fills it from the checker or
 * asks it for a version check. OK leads through slotStartDownloads() to a loop in which
 * beginDownload() requests a file, readDownloadedBytes() writes and hashes it, and
 * slotOneDownloadFinished() has it verified and moves on. mDownloadIndex, mPartFile, mHash and
 * mCurrentReply describe the one download in progress, so two must not overlap. Finished files
 * collect in mDownloaded, which executeInstallers() checks again before it starts anything.
 */
#include "Online/qvSoftwareupdateDialog.h"

#include "Base/qvLogFile.h"
#include "Base/qvVersion.h"
#include "Control/qvScanResult.h"
#include "Dialog/qvGuiHelpers.h"
#include "Online/qvInstallerVerification.h"
#include "Online/qvServiceRequest.h"
#include "Online/qvSoftwareUpdateChecker.h"
#include "Render/qvCursors.h"
#include "Widgets/qvAnimatedLabel.h"
#include "Widgets/qvFormBuilding.h"
#include "Window/qvApplicationClientConnector.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryFile>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QTextDocument>
#include <QtGui/QTextCursor>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

using namespace NqvFormBuilding;

namespace {
// The colour server gets this long to confirm its shutdown before the wait ends by itself.
constexpr int kShutdownAnswerWait = 30000;
// Bytes moved from the socket to the file per read: the download never sits in memory whole.
constexpr qint64 kDownloadChunk = 256 * 1024;

// Holds the action that ends the program. It is returned by reference so that setQuitFunction()
// can replace it, and being a function-local static it is set up on first use, whatever the
// initialisation order of other files.
std::function<void()>& quitFunction()
{
    static std::function<void()> quit = [] { QCoreApplication::quit(); };
    return quit;
}

// Translates under the dialog's own context for code that is not a member of the dialog, so the
// form's texts and the dialog's tr() texts are looked up in the same place.
QString trDialog(const char* text)
{
    return QCoreApplication::translate("CqvSoftwareupdateDialog", text);
}

// Release notes come from the server: they render as plain rich text without fetching anything
// they refer to, and their links open in the user's browser only when they are web addresses.
class CqvReleaseNotesBrowser : public QTextBrowser
{
public:
    explicit CqvReleaseNotesBrowser(QWidget* parent) : QTextBrowser(parent)
    {
        // With link opening off, a click no longer makes the browser load the target itself, but
        // anchorClicked is still emitted. The handler below is therefore what decides about a
        // click.
        setOpenLinks(false);
        setOpenExternalLinks(false);
        connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
            // Relative links are resolved against the address of the notes. As long as no source
            // is set, a relative link keeps an empty scheme and is refused below.
            const QUrl target = mSource.resolved(link);
            const QString scheme = target.scheme().toLower();
            if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
                QDesktopServices::openUrl(target);
            else
                qvDebug(QStringLiteral("CqvSoftwareupdateDialog: release-notes link refused: ") + target.toString());
        });
    }
    // Has to be set before the user can click a link in the notes, because the click handler reads
    // mSource at that moment.
    void setNotesSource(const QUrl& source) { mSource = source; }
    // The base implementation is deliberately not called: it would try to read the named resource.
    // Style sheets and other non-image types get an empty value, images get one transparent pixel.
    QVariant loadResource(int type, const QUrl&) override
    {
        // A blank pixel stands in for every picture, so that none shows as broken either.
        if (type != QTextDocument::ImageResource) return {};
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }

private:
    QUrl mSource;
};

// Runs several installers one after the other, each awaited with its exit code logged, and
// ends the program after the last. It outlives the dialog, which closes before the first.
class CqvInstallerSequence : public QObject
{
public:
    // One installer to start: its path, its arguments and the digest the file must still have when
    // its turn comes.
    struct SqvRun
    {
        QString program;
        QStringList arguments;
        QByteArray digest;
    };
    // The object makes itself a child of the application, not of the dialog, and starts the first
    // installer right away. Nobody has to keep the pointer, since startNext() schedules the
    // deletion at the end. With an empty list the program would quit at once, so callers pass a
    // filled one.
    explicit CqvInstallerSequence(QVector<SqvRun> runs) : QObject(QCoreApplication::instance()), mRuns(std::move(runs))
    {
        startNext();
    }

private:
    // Starts the installer at mNext and returns; the process signals call it again. With three
    // runs mNext goes 0, 1, 2, 3, and the fourth call finds 3 >= 3 and quits the program. An
    // installer that cannot be started, crashes or returns a non-zero exit code is logged and the
    // next one follows, whereas a changed file ends the whole sequence.
    void startNext()
    {
        if (mNext >= mRuns.size()) {
            deleteLater();
            CqvSoftwareupdateDialog::quitApplication();
            return;
        }
        // The index moves on before anything can fail, so that each later call to startNext()
        // takes the following entry and not the same one again. The reference stays valid because
        // mRuns is not altered after construction.
        const SqvRun& run = mRuns.at(mNext++);
        // The earlier installers ran for minutes: the file is checked again right before it starts.
        if (NqvInstallerVerification::fileDigest(run.program) != run.digest) {
            qvDebug(QStringLiteral("CqvSoftwareupdateDialog::executeWindowInstaller(): Failed to install from file ")
                + run.program + QStringLiteral(": the file changed after its download; the remaining installers "
                                               "are not started"));
            // Jumping to the end makes the next call take the branch that quits the program, so
            // this path and the normal end share one exit.
            mNext = mRuns.size();
            startNext();
            return;
        }
        qvDebug(QStringLiteral("CqvSoftwareupdateDialog::executeWindowInstaller: Starting installer ") + run.program);
        // The signals are connected before start(), because a failing start can be reported while
        // start() is still running. The lambdas capture a copy of the run, not the reference.
        auto* process = new QProcess(this);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        connect(process, &QProcess::errorOccurred, this, [this, process, run](QProcess::ProcessError error) {
            // QProcess emits finished() after a crash but not after a failed start. Handling other
            // errors here as well would call startNext() twice for a crashed installer, and two
            // installers would then run at the same time.
            if (error != QProcess::FailedToStart) return;
            qvDebug(QStringLiteral("CqvSoftwareupdateDialog::executeWindowInstaller(): Failed to install from file ")
                + run.program + QStringLiteral(": ") + process->errorString());
            process->deleteLater();
            startNext();
        });
        connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, process, run](int exitCode, QProcess::ExitStatus status) {
                qvDebug(QStringLiteral("CqvSoftwareupdateDialog::executeWindowInstaller: Finished installer%1 "
                                       "(exit code %2%3)")
                            .arg(run.program)
                            .arg(exitCode)
                            .arg(status == QProcess::CrashExit ? QStringLiteral(", crashed") : QString()));
                process->deleteLater();
                startNext();
            });
        process->start(run.program, run.arguments);
    }

    QVector<SqvRun> mRuns;
    // Index of the next entry to start, which also equals the number of entries already taken from
    // mRuns.
    int mNext = 0;
};
} // namespace

// The form "CqvSoftwareupdateDialog".
struct CqvSoftwareupdateDialog::SqvForm
{
    QLabel* logoLBL = nullptr;
    QTextEdit* textEdit = nullptr;
    QLabel* updateMethodLBL = nullptr;
    QGroupBox* updateGroupBox = nullptr;
    QRadioButton* downloadAndInstallRBN = nullptr;
    QRadioButton* downloadAndSaveRBN = nullptr;
    QPushButton* selectFolderPBN = nullptr;
    QCheckBox* autoUpdateCBX = nullptr;
    QLabel* intervalLBL = nullptr;
    QComboBox* intervalCBB = nullptr;
    CqvReleaseNotesBrowser* webView = nullptr;
    QPushButton* cancelPBN = nullptr;
    QPushButton* okPBN = nullptr;

    // Creates the widgets and layouts as children of the dialog. The struct itself just keeps
    // pointers: deleting it frees no widget, the dialog does that. Visibility, enabled states and
    // connections are set later by the dialog's own methods.
    explicit SqvForm(QDialog* d)
    {
        auto tr = [](const char* text) { return trDialog(text); };
        d->setObjectName(QStringLiteral("CqvSoftwareupdateDialog"));
        d->setWindowTitle(tr("Check for updates"));
        d->resize(675, 554);
        d->setMinimumWidth(675);
        d->setFont(pointFont(12));
        d->setSizeGripEnabled(false);

        auto* mainVerticalLayout = named(new QVBoxLayout(d), "mainVerticalLayout");
        mainVerticalLayout->setSpacing(5);
        mainVerticalLayout->setContentsMargins(9, 9, 9, 12);
        auto* introHorizontalLayout = named(new QHBoxLayout, "introHorizontalLayout");
        introHorizontalLayout->setSpacing(5);
        logoLBL = named(new QLabel(d), "logoLBL");
        logoLBL->setMinimumHeight(50);
        logoLBL->setMaximumHeight(169);
        logoLBL->setFont(pointFont(14));
        logoLBL->setAlignment(Qt::AlignCenter);
        introHorizontalLayout->addWidget(logoLBL);
        textEdit = named(new QTextEdit(d), "textEdit");
        textEdit->setMinimumWidth(476);
        // The dialog's height is fixed to its minimum: the answer text needs room of its own.
        textEdit->setMinimumHeight(140);
        textEdit->setMaximumHeight(160);
        textEdit->setFont(pointFont(14));
        textEdit->setAcceptDrops(false);
        introHorizontalLayout->addWidget(textEdit);
        mainVerticalLayout->addLayout(introHorizontalLayout);

        updateMethodLBL = named(new QLabel(tr("Choose your update method for this version:"), d), "updateMethodLBL");
        mainVerticalLayout->addWidget(updateMethodLBL);
        updateGroupBox = named(new QGroupBox(d), "updateGroupBox");
        updateGroupBox->setFont(pointFont(14));
        auto* verticalLayout_3 = named(new QVBoxLayout(updateGroupBox), "verticalLayout_3");
        verticalLayout_3->setSpacing(10);
        verticalLayout_3->setContentsMargins(9, 9, 9, 10);
        // Both radio buttons have the group box as parent, which is what makes them exclude each
        // other. Neither is checked at first, so the user has to choose before OK becomes
        // available.
        downloadAndInstallRBN = named(new QRadioButton(tr("Install update automatically "), updateGroupBox),
            "downloadAndInstallRBN");
        downloadAndSaveRBN = named(
            new QRadioButton(tr("Download update for me, but let me choose when to install them"), updateGroupBox),
            "downloadAndSaveRBN");
        for (QRadioButton* button : {downloadAndInstallRBN, downloadAndSaveRBN}) {
            button->setMinimumHeight(25);
            verticalLayout_3->addWidget(button);
        }
        auto* updateHorizontalLayout = named(new QHBoxLayout, "updateHorizontalLayout");
        updateHorizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        selectFolderPBN = named(new QPushButton(tr("Select Folder"), updateGroupBox), "selectFolderPBN");
        selectFolderPBN->setMinimumSize(160, 25);
        updateHorizontalLayout->addWidget(selectFolderPBN);
        verticalLayout_3->addLayout(updateHorizontalLayout);
        mainVerticalLayout->addWidget(updateGroupBox);

        auto* buttonHorizontalLayout_2 = named(new QHBoxLayout, "buttonHorizontalLayout_2");
        buttonHorizontalLayout_2->setSpacing(10);
        buttonHorizontalLayout_2->setContentsMargins(0, 0, 0, 5);
        autoUpdateCBX = named(new QCheckBox(tr("Check automatically for new updates"), d), "autoUpdateCBX");
        buttonHorizontalLayout_2->addWidget(autoUpdateCBX);
        intervalLBL = named(new QLabel(tr("Interval"), d), "intervalLBL");
        buttonHorizontalLayout_2->addWidget(intervalLBL);
        intervalCBB = named(new QComboBox(d), "intervalCBB");
        buttonHorizontalLayout_2->addWidget(intervalCBB);
        buttonHorizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        mainVerticalLayout->addLayout(buttonHorizontalLayout_2);

        webView = named(new CqvReleaseNotesBrowser(d), "webView");
        webView->setMinimumHeight(100);
        webView->setAcceptDrops(false);
        mainVerticalLayout->addWidget(webView);

        auto* buttonHorizontalLayout = named(new QHBoxLayout, "buttonHorizontalLayout");
        buttonHorizontalLayout->setSpacing(0);
        buttonHorizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        cancelPBN = named(new QPushButton(tr("Cancel"), d), "cancelPBN");
        cancelPBN->setMinimumWidth(100);
        buttonHorizontalLayout->addWidget(cancelPBN);
        buttonHorizontalLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        okPBN = named(new QPushButton(tr("OK"), d), "okPBN");
        okPBN->setMinimumWidth(100);
        okPBN->setFont(pointFont(14));
        // Without these two settings QDialog could make OK the button that the Enter key presses,
        // and a stray Enter could start the downloads.
        okPBN->setDefault(false);
        okPBN->setAutoDefault(false);
        buttonHorizontalLayout->addWidget(okPBN);
        mainVerticalLayout->addLayout(buttonHorizontalLayout, 1);
        mainVerticalLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
};

// Takes over a checker that already exists or creates one of its own. A checker passed in is not
// deleted by this dialog's destructor, while one created here is a child and goes with the dialog.
// No form exists yet, so the slots connected below must cope with mUi being null until
// setupDialog() has run.
CqvSoftwareupdateDialog::CqvSoftwareupdateDialog(const QString& clientQuery, const QLocale& locale, int productId,
    CqvSoftwareUpdateChecker* checker, QWidget* parent)
    : QDialog(parent), mTargetFolder(QDir::homePath()), mChecker(checker)
{
    // Cuts every earlier receiver of the answer, whoever it was, so that the answer to a running
    // check is handled by this dialog and not a second time by the code that started the check. It
    // has to come before the connections below, or it would remove the dialog's own one too.
    if (mChecker) disconnect(mChecker, &CqvSoftwareUpdateChecker::signalGotHTTPAnswer, nullptr, nullptr);
    else mChecker = new CqvSoftwareUpdateChecker(clientQuery, locale, productId, this);
    connect(mChecker, &CqvSoftwareUpdateChecker::signalNoUpdateAvailable, this,
        &CqvSoftwareupdateDialog::slotNoUpdateAvailable);
    connect(mChecker, &CqvSoftwareUpdateChecker::signalGotHTTPAnswer, this,
        &CqvSoftwareupdateDialog::slotUpdateWidgetsAfterRequest);
    connect(mChecker, &CqvSoftwareUpdateChecker::signalRequestFailed, this,
        &CqvSoftwareupdateDialog::slotRequestFailed);
}

CqvSoftwareupdateDialog::~CqvSoftwareupdateDialog()
{
    // An aborted download reports itself at once; the half-torn-down dialog must not hear it.
    if (mManager) disconnect(mManager, nullptr, this, nullptr);
    if (mCurrentReply) mCurrentReply->abort();
    // Deleting the temporary file also removes it from disk, so closing the dialog in the middle
    // of a download leaves no partial file behind.
    delete mPartFile;
    // The wait dialog was created without a parent, so it would outlive this dialog if it were not
    // removed here.
    if (mWaitDialog) mWaitDialog->deleteLater();
    delete mUi;
}

// Replaces what quitApplication() does, for the whole process and not just for one dialog. An
// empty function restores the normal application quit, so the stored function can always be
// called.
void CqvSoftwareupdateDialog::setQuitFunction(std::function<void()> quit)
{
    quitFunction() = quit ? std::move(quit) : [] { QCoreApplication::quit(); };
}

void CqvSoftwareupdateDialog::quitApplication()
{
    quitFunction()();
}

bool CqvSoftwareupdateDialog::hasUpdateAgreement()
{
    return mChecker->ensureUpdateAgreement();
}

// Builds the form once; a second call returns at once. The form must exist before the states are
// set, and the checker is asked last, because its answer is written into the form. An answer that
// was parsed earlier is shown immediately without a new request.
void CqvSoftwareupdateDialog::setupDialog()
{
    if (mUi) return;
    mUi = new SqvForm(this);
    showWaitingState();
    initControls();
    // Must follow initControls(): filling the interval box and selecting its entry emit
    // currentIndexChanged, and an existing connection would write those interim values, such as
    // index 0, back to the checker as if the user had chosen them.
    connectControls();
    if (mChecker->isUpdateInfoParsed()) slotUpdateWidgetsAfterRequest();
    else mChecker->requestVersionCheck();
}

void CqvSoftwareupdateDialog::initControls()
{
    setCursor(getCursor(1, 0));
    mUi->okPBN->setEnabled(false);
    // setWindowFlags() hides a window that is already visible, so this belongs to the setup before
    // the dialog is shown.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint)
        & ~(Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint));
    mUi->textEdit->setReadOnly(true);
    mUi->textEdit->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    mUi->logoLBL->setPixmap(QIcon(QStringLiteral(":/QV8_items/Logos/QMR-Logo-Web.svg")).pixmap(100, 83));
    mUi->autoUpdateCBX->hide();
    // The interval can be chosen only if the user has agreed to future checks. Otherwise the box
    // stays empty and hidden.
    if (!mChecker->isFutureAgreementGiven()) {
        mUi->intervalCBB->hide();
        mUi->intervalLBL->hide();
    } else {
        // The order of the entries is the meaning of the stored value: the index is read from the
        // checker here and handed back to it by slotUpdateIntervalChanged(). Reordering or
        // inserting entries would change what saved settings mean.
        mUi->intervalCBB->addItems({tr("on each start"), tr("daily"), tr("weekly"), tr("monthly")});
        mUi->intervalCBB->setCurrentIndex(mChecker->autoUpdateInterval());
    }
}

void CqvSoftwareupdateDialog::connectControls()
{
    connect(mUi->selectFolderPBN, &QPushButton::clicked, this, &CqvSoftwareupdateDialog::slotSelectFolder);
    connect(mUi->cancelPBN, &QPushButton::clicked, this, &QDialog::accept);
    connect(mUi->okPBN, &QPushButton::clicked, this, &CqvSoftwareupdateDialog::slotStartDownloads);
    connect(mUi->downloadAndSaveRBN, &QRadioButton::toggled, this, &CqvSoftwareupdateDialog::slotDownloadAndSave);
    connect(mUi->downloadAndInstallRBN, &QRadioButton::toggled, this, &CqvSoftwareupdateDialog::slotDownloadAndInstall);
    connect(mUi->intervalCBB, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CqvSoftwareupdateDialog::slotUpdateIntervalChanged);
}

// Runs on the checker's answer and also directly from setupDialog(). It looks at the parsed state
// each time, so an answer that could not be parsed puts the form back into waiting and adds the
// loading text.
void CqvSoftwareupdateDialog::slotUpdateWidgetsAfterRequest()
{
    if (!mUi) return;
    if (mChecker->isUpdateInfoParsed()) {
        showReleaseNotes();
        writeUpdateText();
        showUpdateChoice();
    } else {
        writeLoadingText();
        showWaitingState();
    }
}

void CqvSoftwareupdateDialog::slotNoUpdateAvailable()
{
    if (mUi) writeNoUpdateText(false);
}

void CqvSoftwareupdateDialog::slotRequestFailed(const QString& reason)
{
    // The checker can report before setupDialog() has created the form; then there is nothing to
    // write to.
    if (!mUi) return;
    // Without this the field would stay empty for ever and the user would wait for an answer
    // that is not coming.
    appendParts({tr("Dear Velmora user, "),
                    tr("The update server could not be reached (%1).").arg(reason.toHtmlEscaped()),
                    tr("Please check the internet connection and the firewall setting, and try again later.")},
        false);
    showWaitingState();
    // With no update available, slotStartDownloads() simply closes the dialog, so OK serves as a
    // way out here although no method was chosen.
    mUi->okPBN->setEnabled(true);
}

// Hides and disables whatever depends on an answer. The height is fixed afterwards because hidden
// widgets no longer count in the layout's minimum size.
void CqvSoftwareupdateDialog::showWaitingState()
{
    mUi->webView->hide();
    mUi->updateGroupBox->hide();
    mUi->updateMethodLBL->hide();
    mUi->downloadAndInstallRBN->setEnabled(false);
    mUi->downloadAndSaveRBN->setEnabled(false);
    mUi->selectFolderPBN->setEnabled(false);
    fixHeight();
}

bool CqvSoftwareupdateDialog::installersAllowed() const
{
    // Installer addresses come from the server: one that is not on an allowed host makes the
    // whole update unavailable for download rather than leaving a half set.
    const QStringList urls = mChecker->urls();
    bool allowed = !urls.isEmpty();
    for (const QString& url : urls) {
        if (NqvServiceRequest::isAllowedDownload(QUrl(url))) continue;
        qvDebug(QStringLiteral("CqvSoftwareupdateDialog: installer address refused: ") + url);
        allowed = false;
    }
    return allowed;
}

// Opens the choice for an available update or closes it again. OK is not enabled here: that
// happens when one of the two radio buttons is toggled, which is not possible for the user while
// they are disabled.
void CqvSoftwareupdateDialog::showUpdateChoice()
{
    if (mChecker->isUpdateAvailable()) {
        mUi->webView->show();
        mUi->updateGroupBox->show();
        mUi->updateMethodLBL->show();
        // Without the key nothing the service sends can be vouched for, so nothing is saved either.
        const bool keyed = NqvInstallerVerification::hasPublicKey();
        // The addresses are checked first, so that refused ones are logged even when the missing
        // key already rules out a download.
        const bool downloadable = installersAllowed() && keyed;
        const QString why = keyed ? QString() : tr("No update key is configured: the update cannot be downloaded.");
        for (QRadioButton* choice : {mUi->downloadAndInstallRBN, mUi->downloadAndSaveRBN}) {
            choice->setEnabled(downloadable);
            choice->setToolTip(why);
        }
        mUi->selectFolderPBN->setEnabled(false);
    } else {
        mUi->updateGroupBox->hide();
        mUi->updateMethodLBL->hide();
        mUi->downloadAndInstallRBN->setEnabled(false);
        mUi->downloadAndSaveRBN->setEnabled(false);
        mUi->selectFolderPBN->setEnabled(false);
        mUi->okPBN->setEnabled(false);
    }
    fixHeight();
}

// Sets minimum and maximum height to the same value, so that the user can change the width alone.
// It has to be called again after each change of visible widgets, or the dialog keeps the height
// of its former content.
void CqvSoftwareupdateDialog::fixHeight()
{
    const int height = minimumSizeHint().height();
    setMinimumHeight(height);
    setMaximumHeight(height);
    // Long choice texts (and translations) widen the dialog rather than being cut off.
    if (width() < sizeHint().width()) resize(sizeHint().width(), height);
}

// Shows a placeholder first and replaces it when the request finishes. The notes are independent
// of the installers: if they fail to load, the update can still be chosen.
void CqvSoftwareupdateDialog::showReleaseNotes()
{
    if (!mChecker->isUpdateAvailable()) {
        mUi->webView->hide();
        return;
    }
    mUi->webView->setHtml(tr("<!DOCTYPE html> <html> <head> <title>Release notes</title></head><body>Release "
                                   "notes are loading. Please wait ...</body> </html>"));
    const QUrl notes(mChecker->changelogUrl());
    mUi->webView->setNotesSource(notes);
    if (!NqvServiceRequest::isAllowedDownload(notes)) {
        qvDebug(QStringLiteral("CqvSoftwareupdateDialog::showReleaseNotes: address refused: ") + notes.toString());
        return;
    }
    // The notes have a network manager of their own. The finished signal of mManager leads to
    // slotOneDownloadFinished(), which would count a notes reply as an installer download.
    if (!mNotesManager) mNotesManager = new QNetworkAccessManager(this);
    QNetworkReply* reply = NqvServiceRequest::get(mNotesManager, notes, NqvServiceRequest::kNotesLimit,
        QStringLiteral("CqvSoftwareupdateDialog::showReleaseNotes"));
    if (!reply) return;
    // The lambda holds a guarded pointer, because the browser may already be destroyed when the
    // reply finishes.
    QPointer<CqvReleaseNotesBrowser> view = mUi->webView;
    connect(reply, &QNetworkReply::finished, this, [reply, view] {
        // Scheduled before the first return, so that the reply is released on each path. It stays
        // usable for the rest of the lambda, since deleteLater() acts when control is back in the
        // event loop.
        reply->deleteLater();
        if (!view) return;
        if (NqvServiceRequest::failed(reply)) {
            qvDebug(QStringLiteral("CqvSoftwareupdateDialog::showReleaseNotes: ")
                + NqvServiceRequest::failureText(reply));
            view->setHtml(tr("Release notes could not be loaded."));
            return;
        }
        view->setHtml(QString::fromUtf8(reply->readAll()));
    });
}

// Appends each part as a paragraph of its own at the end of the text. Parts are read as HTML, so
// plain text from outside must be escaped by the caller. An empty part gives an empty line: "A",
// "" and "B" in an empty document become three paragraphs with the middle one blank. If the
// document already has text, a new paragraph is opened before the first part.
void CqvSoftwareupdateDialog::appendParts(const QStringList& parts, bool leadingBlock)
{
    QTextCursor cursor(mUi->textEdit->document());
    cursor.movePosition(QTextCursor::End);
    bool block = leadingBlock || !mUi->textEdit->document()->isEmpty();
    for (const QString& part : parts) {
        if (block) cursor.insertBlock();
        block = true;
        cursor.insertHtml(part);
    }
}

void CqvSoftwareupdateDialog::writeUpdateText()
{
    if (!mChecker->isUpdateAvailable()) {
        writeNoUpdateText(true);
        return;
    }
    QStringList parts{tr("Dear Velmora user, "), tr("A new version of Velmora is available for free!")};
    const QString installed = tr("Currently installed version: <b>") + getVersionString() + QStringLiteral("</b>");
    const QString hint = mChecker->hint();
    // The service's hint opens the paragraph of the installed version; a line break between the
    // two is the hint's own markup.
    if (!hint.isEmpty() && hint != QLatin1String("Error"))
        parts << QString() << hint + installed;
    else
        parts << installed;
    QString sizes = tr("Update sizes for %1 files: ").arg(mChecker->urlCount());
    // The first size has no comma in front: two sizes appear as the first, a comma, then the
    // second.
    for (int i = 0; i < mChecker->urlCount(); ++i)
        sizes += (i == 0 ? QStringLiteral(" ") : QStringLiteral(", ")) + QStringLiteral("<b>") + mChecker->size(i)
            + QStringLiteral("</b>");
    parts << tr("New version: <b>") + mChecker->firstVersion() + QStringLiteral("</b>")
          << tr("Release date: <b>") + mChecker->firstDate() + QStringLiteral("</b>") << QString() << sizes;
    appendParts(parts, false);
}

void CqvSoftwareupdateDialog::writeNoUpdateText(bool spacedSecondLine)
{
    // Said as the answer to a description, the greeting stands one empty line above the news.
    QStringList parts{tr("Dear Velmora user, ")};
    if (spacedSecondLine) parts << QString();
    parts << tr("There are no updates available at the moment!") << QString()
          << tr("Currently installed version: <b>") + QStringLiteral(" ") + getVersionString() + QStringLiteral("</b>");
    appendParts(parts, false);
}

void CqvSoftwareupdateDialog::writeLoadingText()
{
    appendParts({tr("Dear Velmora user, "), tr("Currently loading content from the internet..."),
                    tr("If this message remains there is a problem with the internet"),
                    tr("connection and/or firewall setting.")},
        false);
}

// Connected to toggled(), so it also runs when the button is deselected, and the argument is
// ignored. Qt unchecks the old button before it reports the new one, so the slot of the newly
// chosen button runs last and its value of mInstallAfterDownload stands.
void CqvSoftwareupdateDialog::slotDownloadAndInstall(bool)
{
    mUi->okPBN->setEnabled(true);
    mInstallAfterDownload = true;
    // Installers wait for their start in a folder only this user can enter, never in the
    // shared temporary folder where another user could swap them.
    if (mPrivateFolder.isEmpty()) mPrivateFolder = NqvInstallerVerification::makePrivateDownloadFolder();
    mTargetFolder = mPrivateFolder;
}

void CqvSoftwareupdateDialog::slotDownloadAndSave(bool selected)
{
    mUi->okPBN->setEnabled(true);
    mInstallAfterDownload = false;
    mUi->selectFolderPBN->setEnabled(selected);
}

void CqvSoftwareupdateDialog::slotSelectFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        nullptr, tr("Select Folder:"), mTargetFolder, QFileDialog::ShowDirsOnly);
    // A cancelled folder dialog returns an empty string; the earlier folder then stays in use.
    if (!folder.isEmpty()) mTargetFolder = folder;
}

void CqvSoftwareupdateDialog::slotUpdateIntervalChanged(int index)
{
    mChecker->setAutoUpdateInterval(index);
}

// Handles OK. The download starts directly if the other program is not running or the user does
// not want it stopped. Otherwise a shutdown request is sent and the wait dialog appears.
void CqvSoftwareupdateDialog::slotStartDownloads()
{
    mDownloadIndex = 0;
    // Nothing to download (the check failed): OK closes the dialog.
    if (!mChecker->isUpdateAvailable() || mChecker->urlCount() < 1) {
        accept();
        return;
    }
    auto* connector = new CqvApplicationClientConnector(QStringLiteral("QVKelvara"), this);
    if (!connector->isConnected()) {
        delete connector;
        startDownloads();
        return;
    }
    QMessageBox box(QMessageBox::Question, tr("Question"),
        tr("The Kelvara is currently running; the automatic update will fail, if Kelvara is not stopped! "
                 "Should it be stoppted automatically?"),
        QMessageBox::Yes | QMessageBox::No, this);
    setMinimumSizeFromHint(box.button(QMessageBox::Yes));
    setMinimumSizeFromHint(box.button(QMessageBox::No));
    // Closing the question without an answer counts like No: the download starts and the other
    // program keeps running.
    if (box.exec() != QMessageBox::Yes) {
        delete connector;
        startDownloads();
        return;
    }
    // On this path the connector is not deleted, because it still has to report that the message
    // was sent. It is a child of the dialog and goes with it. The connection is made before
    // sending so that a quick report is not missed.
    connect(connector, &CqvApplicationClientConnector::signalMessageSent, this,
        &CqvSoftwareupdateDialog::slotKelvaraHasShutDown);
    qvDebug("CqvSoftwareupdateDialog server is listeng");
    connector->sendMessage(QStringLiteral("--shutdown"));
    showShutdownWaitDialog();
}

void CqvSoftwareupdateDialog::showShutdownWaitDialog()
{
    // The window created below has no parent and replaces an earlier one, which would otherwise
    // stay on screen with nothing pointing to it.
    if (mWaitDialog) mWaitDialog->deleteLater();
    auto* dialog = new QDialog;
    // Closing deletes the window, which is why slotKelvaraHasShutDown() just calls close().
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("animatedwaitdialog"));
    dialog->resize(282, 90);
    auto* horizontalLayout_3 = named(new QHBoxLayout(dialog), "horizontalLayout_3");
    horizontalLayout_3->setSpacing(5);
    horizontalLayout_3->setContentsMargins(5, 5, 5, 5);
    auto* iconLabel = named(new CqvAnimatedLabel(dialog), "iconLabel");
    iconLabel->setFixedSize(72, 72);
    horizontalLayout_3->addWidget(iconLabel);
    auto* verticalLayout = named(new QVBoxLayout, "verticalLayout");
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addWidget(named(new QLabel(tr("Shutdown Kelvara ..."), dialog), "textLabel"));
    horizontalLayout_3->addLayout(verticalLayout);
    horizontalLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    iconLabel->loadAnimation(QStringLiteral(":/QV8_items/Animations/FindFramesAnimation.gif"));
    iconLabel->setFrameInterval(60);
    iconLabel->setDisplaySize(64, 64);
    iconLabel->slotPlay();
    dialog->setWindowFlags(Qt::FramelessWindowHint);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setMinimumSize(100, 30);
    dialog->adjustSize();
    dialog->move(popupPositionOverWidget(this, dialog->size()));
    mWaitDialog = dialog;
    // A colour server that takes the request but never confirms must not lock the program.
    QTimer::singleShot(kShutdownAnswerWait, this, [this, shown = QPointer<QDialog>(dialog)] {
        if (!shown || mWaitDialog != shown) return;
        qvDebug("CqvSoftwareupdateDialog: the colour server did not confirm its shutdown");
        slotKelvaraHasShutDown();
    });
    dialog->show();
    dialog->repaint();
}

// Reached from the connector's signal and from the timeout. The pointer is cleared, so the later
// of the two finds nothing left to close.
void CqvSoftwareupdateDialog::slotKelvaraHasShutDown()
{
    if (mWaitDialog) mWaitDialog->close();
    mWaitDialog = nullptr;
}

// Resets what an earlier attempt left behind, so that OK can be pressed again after a failure or a
// cancel. mDownloadIndex was already set to 0 by slotStartDownloads(). Both buttons stay disabled
// until the sequence ends, since a second start would overwrite the state of the running download.
void CqvSoftwareupdateDialog::startDownloads()
{
    showMultipleDownloadNote();
    mDownloadCanceled = false;
    mDownloaded.clear();
    mUi->okPBN->setEnabled(false);
    mUi->cancelPBN->setEnabled(false);
    createDownloadManager();
    downloadNext();
}

void CqvSoftwareupdateDialog::showMultipleDownloadNote()
{
    const int count = mChecker->urlCount();
    if (count < 2) return;
    const QString how = mInstallAfterDownload
        ? tr("All %1 installers will be executed automatically after downloading.")
        : tr("Please execute all %1 installers manually, once the download has completed.");
    showMessageBox(nullptr, tr("Information"), tr("Note: Multiple file download!"),
        tr("For updating Velmora it is required to download individual update installers for connected "
                 "scanners of different scanner model classes.\n")
            + how.arg(count),
        QString::fromLatin1(kWarningIconPath));
}

void CqvSoftwareupdateDialog::createDownloadManager()
{
    // The manager is kept for all files and all attempts. Connecting it a second time would make
    // slotOneDownloadFinished() run twice per reply and skip every other file.
    if (mManager) return;
    mManager = new QNetworkAccessManager(this);
    connect(mManager, &QNetworkAccessManager::finished, this, &CqvSoftwareupdateDialog::slotOneDownloadFinished);
}

void CqvSoftwareupdateDialog::createProgressDialog()
{
    // Each file gets a fresh dialog; the one of the previous file is removed first.
    closeProgressDialog();
    auto* progress = new QProgressDialog(this);
    progress->setWindowModality(Qt::WindowModal);
    progress->setFixedSize(450, 100);
    progress->move(pos() + QPoint(75, 140));
    // The sequence decides when the dialog goes; a full bar must not reset or hide it.
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    mProgressDialog = progress;
}

void CqvSoftwareupdateDialog::closeProgressDialog()
{
    if (!mProgressDialog) return;
    // The dialog lives on until the event loop deletes it. Without its connection it can no longer
    // cancel the download that follows.
    disconnect(mProgressDialog, &QProgressDialog::canceled, this, &CqvSoftwareupdateDialog::slotCancelDownload);
    mProgressDialog->hide();
    mProgressDialog->deleteLater();
    mProgressDialog = nullptr;
}

// Starts the file at mDownloadIndex. If it cannot even be requested, no finished signal will come,
// so the cleanup and the enabling of the buttons that slotOneDownloadFinished() would do happen
// here.
void CqvSoftwareupdateDialog::downloadNext()
{
    if (beginDownload()) return;
    // Ends the sequence as a failed download does.
    discardDownload();
    closeProgressDialog();
    mUi->okPBN->setEnabled(true);
    mUi->cancelPBN->setEnabled(true);
}

// Prepares everything for one file and sends the request. It returns false at the first step that
// fails and leaves the cleanup to downloadNext(). The file name is determined first, because the
// messages of the later steps contain it.
bool CqvSoftwareupdateDialog::beginDownload()
{
    mCurrentUrl = mChecker->url(mDownloadIndex);
    if (!updateFileNameFromUrl()) return false;
    if (mTargetFolder.isEmpty() || !QFileInfo(mTargetFolder).isDir()) {
        // Without its private folder an installer has nowhere safe to wait.
        warnNotWritable(tr("the download folder is missing"));
        return false;
    }
    if (!NqvServiceRequest::isAllowedDownload(QUrl(mCurrentUrl))) {
        qvDebug(QStringLiteral("CqvSoftwareupdateDialog::downloadNext: installer address refused: ") + mCurrentUrl);
        return false;
    }
    createProgressDialog();
    discardDownload();
    // The partial file lies in the target folder itself, so the final step is a rename within one
    // folder and not a copy between drives.
    mPartFile = new QTemporaryFile(QDir(mTargetFolder).filePath(QStringLiteral(".download-XXXXXX")));
    // Hash and error flag belong to one file; leftovers of the previous one would make this file
    // fail its check.
    mHash.reset();
    mWriteFailed = false;
    // Named at once: an unnamed file that fails its first naming cannot be named again.
    if (!mPartFile->open() || mPartFile->fileName().isEmpty()) {
        warnNotWritable(mPartFile->errorString());
        return false;
    }
    mCurrentReply = NqvServiceRequest::get(mManager, QUrl(mCurrentUrl), NqvServiceRequest::kInstallerLimit,
        QStringLiteral("CqvSoftwareupdateDialog::downloadNext"));
    if (!mCurrentReply) return false;
    // Connected after the reply exists, so that a cancel has something to abort.
    connect(mProgressDialog, &QProgressDialog::canceled, this, &CqvSoftwareupdateDialog::slotCancelDownload);
    connect(mCurrentReply, &QNetworkReply::downloadProgress, this, &CqvSoftwareupdateDialog::slotDownloadProgress);
    connect(mCurrentReply, &QNetworkReply::readyRead, this, &CqvSoftwareupdateDialog::readDownloadedBytes);
    mDownloadTimer.start();
    mProgressDialog->setValue(0);
    mProgressDialog->show();
    return true;
}

// Moves what has arrived from the reply to the file and the hash, piece by piece. It is called for
// readyRead and once more by slotOneDownloadFinished(), so that the last bytes are included before
// the digest is taken.
void CqvSoftwareupdateDialog::readDownloadedBytes()
{
    if (!mCurrentReply || !mPartFile) return;
    while (mCurrentReply->bytesAvailable() > 0) {
        const QByteArray chunk = mCurrentReply->read(kDownloadChunk);
        // A read that yields nothing although bytes were announced must end the loop, or it would
        // spin for ever.
        if (chunk.isEmpty()) break;
        mHash.addData(chunk);
        if (!mWriteFailed && mPartFile->write(chunk) != chunk.size()) {
            // The flag is set and the error logged before abort(), because abort() can run
            // slotOneDownloadFinished() at once, which reads the flag and deletes mPartFile. For
            // the same reason the method returns straight after it and touches neither pointer
            // again.
            mWriteFailed = true;
            qvDebug(QStringLiteral("CqvSoftwareupdateDialog::saveToDisk: write failed: ") + mPartFile->errorString());
            mCurrentReply->abort();
            return;
        }
    }
}

void CqvSoftwareupdateDialog::slotDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // Progress signals may still arrive after a cancel or when the progress dialog is gone; they
    // are ignored.
    if (mDownloadCanceled || !mProgressDialog || mProgressDialog->wasCanceled()) return;
    // At least one millisecond, so that a first signal in the same millisecond does not divide by
    // zero. The speed is the average since the start: 3145728 bytes in 2000 ms give 1572864 bytes
    // per second, shown as 1.5 MB/s.
    const qint64 elapsed = qMax<qint64>(1, mDownloadTimer.elapsed());
    double speed = double(bytesReceived) * 1000.0 / double(elapsed);
    QString unit = QStringLiteral("bytes/sec");
    if (speed >= 1048576) {
        speed /= 1048576;
        unit = QStringLiteral("MB/s");
    } else if (speed >= 1024) {
        speed /= 1024;
        unit = QStringLiteral("kB/s");
    }
    mProgressDialog->setLabelText(tr("Downloading %1 %2 of %3 (%4 %5).")
                                      .arg(double(bytesReceived / 1048576), 3, 'f', 2)
                                      .arg(QStringLiteral("MB"), mChecker->size(mDownloadIndex))
                                      .arg(speed, 3, 'f', 1)
                                      .arg(unit));
    // In KiB: byte counts of installers above 2 GiB do not fit the bar's int.
    mProgressDialog->setMaximum(int(qMax<qint64>(0, bytesTotal) / 1024));
    mProgressDialog->setValue(int(qMax<qint64>(0, bytesReceived) / 1024));
}

void CqvSoftwareupdateDialog::slotCancelDownload()
{
    qvDebug("CqvSoftwareupdateDialog::slotCancelDownload: Download canceled");
    mDownloadCanceled = true;
    // The pointer is copied first because abort() can lead straight into
    // slotOneDownloadFinished(), which clears mCurrentReply while the call is still running.
    if (QNetworkReply* reply = mCurrentReply) reply->abort();
    mCurrentReply = nullptr;
    mUi->okPBN->setEnabled(true);
    mUi->cancelPBN->setEnabled(true);
}

// Runs for each finished reply, whether complete, failed or aborted. One failure ends the
// sequence: installers already kept stay in the folder, but the remaining ones are not requested,
// and the next OK begins again with the first file and an empty list.
void CqvSoftwareupdateDialog::slotOneDownloadFinished(QNetworkReply* reply)
{
    // Counted before the checks, so from here on the finished file is mDownloadIndex - 1. With two
    // files the first reply makes it 1, and 1 < 2 requests the second; the second reply makes it 2
    // and the sequence is complete.
    ++mDownloadIndex;
    bool failed = false;
    if (NqvServiceRequest::failed(reply) || mWriteFailed) {
        qvDebug("CqvSoftwareupdateDialog::slotDownloadFinished: Updates download failed!\n");
        failed = true;
    } else {
        readDownloadedBytes();
        if (keepDownload()) {
            qvDebug(QStringLiteral("CqvSoftwareupdateDialog::slotDownloadFinished: one update-download succeded! ")
                + mCurrentUrl);
        } else {
            qvDebug("CqvSoftwareupdateDialog::slotDownloadFinished: Saving updates to temporary folder failed!");
            failed = true;
        }
    }
    if (failed) discardDownload();
    // Cleared before downloadNext(), which stores the next reply in the same member.
    if (reply == mCurrentReply) mCurrentReply = nullptr;
    reply->deleteLater();
    if (failed) {
        closeProgressDialog();
    } else if (mDownloadIndex < mChecker->urlCount()) {
        downloadNext();
        // Returns without enabling the buttons, since the next download is already running. If it
        // could not be started, downloadNext() has enabled them itself.
        return;
    } else {
        closeProgressDialog();
        finishDownloads();
    }
    if (mUi) {
        mUi->okPBN->setEnabled(true);
        mUi->cancelPBN->setEnabled(true);
    }
}

// Checks the digest first, then the signature over that digest, and gives the file its final name
// last. Until then it exists just as a temporary file, which the caller discards when this returns
// false.
bool CqvSoftwareupdateDialog::keepDownload()
{
    // A file that differs from the published digest, or whose digest the update key does not
    // vouch for, is never kept, not even for a manual start.
    const int index = mDownloadIndex - 1;
    // Taken from the bytes as they were received. The file on disk is hashed separately in
    // executeInstallers().
    const QByteArray digest = mHash.result();
    const QByteArray expected = NqvInstallerVerification::digestFromHex(mChecker->sha256s().value(index));
    // An empty expected digest is a mismatch too, so an entry without a usable checksum is not let
    // through.
    if (expected.isEmpty() || expected != digest) {
        qvDebug(QStringLiteral("CqvSoftwareupdateDialog::slotDownloadFinished: checksum mismatch for ") + mCurrentUrl);
        QMessageBox::warning(this, tr("Warning"),
            tr("The downloaded file %1 does not match its published checksum and was not kept.")
                .arg(mCurrentFileName));
        return false;
    }
    QString why;
    if (!NqvInstallerVerification::verifySignature(
            digest, mChecker->signatures().value(index), NqvInstallerVerification::publicKeyText(), &why)) {
        qvDebug(QStringLiteral("CqvSoftwareupdateDialog::slotDownloadFinished: not kept, ") + why + QStringLiteral(": ")
            + mCurrentUrl);
        QMessageBox::warning(
            this, tr("Warning"), tr("The downloaded file %1 was not kept: %2.").arg(mCurrentFileName, why));
        return false;
    }
    const QString saved = commitDownload();
    if (saved.isEmpty()) return false;
    // Digest and signature are stored with the path, so that executeInstallers() can repeat both
    // checks without asking the checker again.
    mDownloaded.append({saved, digest, mChecker->signatures().value(index), mChecker->params().value(index)});
    return true;
}

// Gives the temporary file its final name and returns the path, or an empty string after a
// warning. If the wanted name is taken, n = 1 is tried next, and so on up to and including the
// maximum number.
QString CqvSoftwareupdateDialog::commitDownload()
{
    const QString wanted = QDir(mTargetFolder).filePath(mCurrentFileName);
    // Buffered bytes are written out before the rename, so that a full disk shows up here and not
    // after the file already has its final name.
    if (!mPartFile->flush()) {
        warnNotWritable(mPartFile->errorString());
        return {};
    }
    // A rename that never replaces: a file of the name, or a link, that appeared meanwhile is
    // left alone and the next number is tried.
    for (int n = 0; n <= NqvScanResult::kMaxNameNumber; ++n) {
        const QString candidate = n == 0 ? wanted : NqvScanResult::numberedFileName(wanted, n);
        if (mPartFile->rename(candidate)) {
            // Must come before the delete: the destructor of a temporary file with automatic
            // removal would erase the installer just saved. It is not set earlier, so a failed
            // rename still leaves the file to be cleaned up.
            mPartFile->setAutoRemove(false);
            delete mPartFile;
            mPartFile = nullptr;
            return candidate;
        }
        const QFileInfo taken(candidate);
        // If nothing has this name, the rename failed for another reason, such as missing rights,
        // and further numbers would not help. exists() is false for a link without a target, hence
        // the separate link test.
        if (!taken.exists() && !taken.isSymLink()) break;
    }
    warnNotWritable(mPartFile->errorString());
    return {};
}

void CqvSoftwareupdateDialog::discardDownload()
{
    // The temporary file removes itself; a name that was already in the folder is never touched.
    delete mPartFile;
    mPartFile = nullptr;
}

// Derives the local name from mCurrentUrl, which has to be set before. An empty result means that
// the name was refused; the user then sees the name from the address.
bool CqvSoftwareupdateDialog::updateFileNameFromUrl()
{
    mCurrentFileName = NqvInstallerVerification::downloadFileName(QUrl(mCurrentUrl));
    if (!mCurrentFileName.isEmpty()) return true;
    qvDebug(QStringLiteral("CqvSoftwareupdateDialog::downloadNext: file name refused: ") + mCurrentUrl);
    QMessageBox::warning(this, tr("Warning"),
        tr("The update names a file that is not saved: %1").arg(QUrl(mCurrentUrl).fileName()));
    return false;
}

void CqvSoftwareupdateDialog::warnNotWritable(const QString& errorText)
{
    // The text is marked for translation but kept in its original form, so that the user reads the
    // translated message while the log stays in one language.
    const char* const text = QT_TR_NOOP("Could not open %1 for writing %2");
    QMessageBox::warning(this, tr("Warning"), tr(text).arg(mCurrentFileName, errorText));
    qvDebug(QStringLiteral("CqvSoftwareupdateDialog::saveToDisk: ")
        + QString::fromLatin1(text).arg(mCurrentFileName, errorText));
}

// Reached after the last file was kept. For a manual start the folder is opened and the dialog
// closes; otherwise the installers are started.
void CqvSoftwareupdateDialog::finishDownloads()
{
    if (!mInstallAfterDownload) {
        openDownloadFolder();
        accept();
        return;
    }
    executeInstallers();
}

void CqvSoftwareupdateDialog::openDownloadFolder()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(mTargetFolder));
}

void CqvSoftwareupdateDialog::refuseInstall(const QString& why)
{
    qvDebug(QStringLiteral("CqvSoftwareupdateDialog::executeWindowInstaller: nothing started: ") + why);
    QMessageBox::warning(this, tr("Warning"), tr("The update was not installed: %1").arg(why));
}

void CqvSoftwareupdateDialog::executeInstallers()
{
    // Everything is checked before the first start: a set is installed whole or not at all. The
    // files are hashed as they are on disk, and each again just before its start in a set.
    const QString key = NqvInstallerVerification::publicKeyText();
    if (key.isEmpty()) {
        refuseInstall(tr("no update key is configured."));
        return;
    }
    QVector<CqvInstallerSequence::SqvRun> runs;
    for (const SqvInstaller& installer : qAsConst(mDownloaded)) {
        QString why;
        // The signature covers the digest and the next check ties the digest to the file on disk.
        // Both are needed: either one alone would not connect the signature with the bytes that
        // are about to run.
        if (!NqvInstallerVerification::verifySignature(installer.digest, installer.signature, key, &why)) {
            refuseInstall(QFileInfo(installer.path).fileName() + QStringLiteral(": ") + why);
            return;
        }
        if (NqvInstallerVerification::fileDigest(installer.path) != installer.digest) {
            refuseInstall(QFileInfo(installer.path).fileName() + tr(": the file changed after its download."));
            return;
        }
        bool ok = false;
        // A single installer starts without the description's parameters.
        const QStringList arguments = mDownloaded.size() == 1
            ? QStringList()
            : NqvInstallerVerification::splitParameters(installer.parameters, &ok);
        // For a single installer splitParameters() is not called and ok stays false, so the flag
        // counts only for a set. The size is taken from mDownloaded because runs is still being
        // filled.
        if (mDownloaded.size() > 1 && !ok) {
            refuseInstall(QFileInfo(installer.path).fileName()
                + tr(": its parameters hold a control character."));
            return;
        }
        // A downloaded file has no execute permission on Unix-like systems and could not be
        // started there. The new permissions leave access to the owner alone.
        QFile::setPermissions(installer.path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        runs.append({installer.path, arguments, installer.digest});
    }
    if (runs.isEmpty()) {
        refuseInstall(tr("no installer was downloaded."));
        return;
    }
    if (runs.size() == 1) {
        const QString& program = runs.first().program;
        qvDebug(QStringLiteral("CqvSoftwareupdateDialog::executeWindowInstaller: Starting installer ") + program);
        // Started detached, so that the installer goes on running after this program has quit. If
        // the start fails, the dialog stays open with a message and the program does not end.
        if (!QProcess::startDetached(program, {})) {
            refuseInstall(tr("the installer could not be started."));
            return;
        }
        qvDebug(QStringLiteral("CqvSoftwareupdateDialog::executeWindowInstaller: Finished installer") + program);
        accept();
        quitApplication();
        return;
    }
    // With several installers the program has to stay alive to wait for each one. The dialog
    // closes first, and the sequence quits the program after the last.
    accept();
    new CqvInstallerSequence(runs);
}
