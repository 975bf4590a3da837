/*
 * Shows the support form, checks its input and uploads it with a zip of preference and log files.
 * The text slots only colour the fields while the user types; postSupportRequest checks everything
 * again, builds the archive in a temporary file and hands form and file to NqvServiceRequest. From
 * then on ownership runs from the reply to the form to the archive, and slotNetworkRequestFinished
 * releases the reply and its manager. The send button is the lock for one request at a time: each
 * path that ends a request has to reach requestEnded, or the button stays disabled.
 */
#include "Online/qvOnlineSupport.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Dialog/qvGuiHelpers.h"
#include "Online/qvServiceRequest.h"
#include "Widgets/qvFormBuilding.h"
#include "Widgets/qvWidgetHelpers.h"

#include <QtCore/QDir>
#include <QtCore/QRegExp>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryFile>
#include <QtGui/private/qzipwriter_p.h>
#include <QtNetwork/QHttpMultiPart>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslError>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QTextEdit>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Plain pointers to the widgets of the form. The widgets belong to the dialog through Qt's parent
// links, so deleting this struct frees the pointers and not what they point to.
struct CqvOnlineSupport::SqvForm
{
    QGridLayout* gridLayout = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_4 = nullptr;
    QComboBox* languageCBB = nullptr;
    QLineEdit* eMailEdit = nullptr;
    QLineEdit* eMailConfirmEdit = nullptr;
    QLineEdit* ticketNumberEdit = nullptr;
    QTextEdit* textEdit = nullptr;
    QPushButton* resetPrefsBTN = nullptr;
    QPushButton* sendRequestBTN = nullptr;
};

namespace {

using NqvFormBuilding::named;

// Puts the label on the left and the field on the right, with the expanding spacer taking up the
// width between them. The label is reachable afterwards only through its object name, since just
// the row is returned.
QHBoxLayout* labelledRow(QWidget* parent, const char* layoutName, const char* labelName, const QString& text,
    QWidget* field)
{
    auto* row = named(new QHBoxLayout, layoutName);
    row->addWidget(named(new QLabel(text, parent), labelName));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(field);
    return row;
}

QLineEdit* formEdit(QWidget* parent, const char* name, int maximumHeight = QWIDGETSIZE_MAX)
{
    auto* edit = named(new QLineEdit(parent), name);
    edit->setMinimumSize(200, 18);
    edit->setMaximumSize(210, maximumHeight);
    return edit;
}

// Changes only the text colour and leaves the rest of the field's palette as it was. The colour is
// a hint and blocks nothing.
void colourByValidity(QWidget* field, bool valid)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::All, QPalette::Text, valid ? Qt::black : Qt::red);
    field->setPalette(palette);
}

// exactMatch accepts a text only if the pattern covers all of it, so a valid part inside a longer
// text is not enough. Letter case is ignored for every pattern passed in.
bool wholeMatch(const char* pattern, const QString& text)
{
    return QRegExp(QLatin1String(pattern), Qt::CaseInsensitive, QRegExp::RegExp).exactMatch(text);
}

// The web exports keep their access tokens in these; a support request never sends them.
bool holdsSecrets(const QString& fileName)
{
    for (const char* secret : {"FlickrExportSettings.xml", "DropboxExportSettings.xml"}) {
        const QString name = QLatin1String(secret);
        if (fileName == name || fileName == name + QStringLiteral(".bak")) return true;
    }
    return false;
}

// A preference file with every credential left out: the elements whose names name one (the
// single-archive mode's administrator password, "SACPassWord", which is stored as its salted
// hash), with their attributes and text. Opening and closing tags go separately, so that a
// damaged file whose element never closes loses its value all the same.
QByteArray withoutCredentials(const QByteArray& xml)
{
    // The keyword may stand anywhere in the element name, so "SACPassWord" matches through
    // "password" with case ignored. In <SACPassWord a="1">xyz</SACPassWord> the opening pattern
    // takes everything up to "xyz", since it runs on to the next "<", and the closing pattern
    // takes the rest. Both are static so that they are compiled once and not for each file.
    static const QString name = QStringLiteral("[\\w.\\-]*?(?:password|passwd|passcode|secret|token)[\\w.\\-]*");
    static const QRegularExpression opening(QStringLiteral("<%1(?:\\s[^>]*)?/?>[^<]*").arg(name),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression closing(QStringLiteral("</%1\\s*>").arg(name), QRegularExpression::CaseInsensitiveOption);
    QString text = QString::fromUtf8(xml);
    text.remove(opening);
    text.remove(closing);
    return text.toUtf8();
}

// The file's bytes and permissions when it is a regular file reached without a link: the
// preferences folder is shared, and a link there must not pull another file into the archive.
bool readRegularFile(const QString& path, QByteArray* bytes, QFileDevice::Permissions* permissions)
{
    // O_NOFOLLOW makes the open fail if the last part of the path is a symbolic link, and
    // O_NONBLOCK keeps it from waiting on a pipe that has no writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info;
    // The type is asked of the open descriptor and not of the path, so the file that was checked
    // is the one that gets read, even if the name is replaced in the meantime.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    QFile file;
    // Once this open succeeds, QFile closes the descriptor; if it fails, the descriptor is still
    // ours and is closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    *permissions = file.permissions();
    *bytes = file.readAll();
    // After a read error bytes may hold only part of the file, so the caller must use it only when
    // this returns true.
    return file.error() == QFileDevice::NoError;
}

QStringList matchingFiles(const QString& folder, const QStringList& patterns)
{
    QStringList paths;
    const QDir dir(folder);
    if (!dir.exists()) return paths;
    // The System filter also lists pipes, sockets and broken links; readRegularFile drops those
    // later. Sorting by name gives the archive a steady order.
    for (const QString& name : dir.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

// One named text field of the multipart form. The body is sent as given, so the caller chooses the
// encoding.
QHttpPart textPart(const char* name, const QByteArray& body)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
        QStringLiteral("form-data; name=\"%1\"").arg(QLatin1String(name)));
    part.setBody(body);
    return part;
}

} // namespace

// Builds the widgets by hand in a one-column grid, then connects the slots. The struct is
// allocated before the body runs because each step stores its widget there.
CqvOnlineSupport::CqvOnlineSupport(const QString& clientQuery, const QLocale& locale, QWidget* parent)
    : QDialog(parent), m_clientQuery(clientQuery), m_locale(locale), m_ui(new SqvForm)
{
    setObjectName(QStringLiteral("CqvOnlineSupport"));
    setWindowTitle(tr("Velmora Support Request"));
    resize(424, 492);
    // A widget does not own the style it is given: this one goes with the dialog.
    if (QStyle* fusion = QStyleFactory::create(fusionStyleName())) {
        fusion->setParent(this);
        setStyle(fusion);
    }

    SqvForm& ui = *m_ui;
    ui.gridLayout = named(new QGridLayout(this), "gridLayout");
    ui.label_2 = named(new QLabel(this), "label_2");
    ui.label_2->setWordWrap(true);
    ui.label_2->setMinimumSize(400, 100);
    ui.label_2->setMaximumSize(400, 130);
    ui.label_2->setTextFormat(Qt::RichText);
    ui.label_2->setText(tr("<p>Please enter a brief description of your issue and click on \"Send request\".</p>"
                           "<p>Your preferences and log data are attached for the support analysis. All data "
                           "are transmitted over an encrypted connection.</p>"));
    ui.gridLayout->addWidget(ui.label_2, 0, 0);

    ui.languageCBB = named(new QComboBox(this), "languageCBB");
    ui.languageCBB->setMinimumWidth(200);
    QHBoxLayout* languageRow =
        labelledRow(this, "horizontalLayout_4", "label_4", tr("Language selection:"), ui.languageCBB);
    // labelledRow made this label and returned only the row. The label already has the dialog as
    // its parent, so it can be found by name before the row joins the grid.
    ui.label_4 = findChild<QLabel*>(QStringLiteral("label_4"));
    ui.gridLayout->addLayout(languageRow, 1, 0);

    ui.eMailEdit = formEdit(this, "eMailEdit");
    ui.gridLayout->addLayout(labelledRow(this, "horizontalLayout_5", "label_5", tr("Email address: "), ui.eMailEdit), 3, 0);
    ui.eMailConfirmEdit = formEdit(this, "eMailConfirmEdit");
    ui.gridLayout->addLayout(
        labelledRow(this, "horizontalLayout_3", "label_3", tr("Confirm Email address: "), ui.eMailConfirmEdit), 4, 0);
    ui.ticketNumberEdit = formEdit(this, "ticketNumberEdit", 210);
    ui.gridLayout->addLayout(
        labelledRow(this, "horizontalLayout", "label", tr("Ticket number (optionally): "), ui.ticketNumberEdit), 5, 0);
    ui.gridLayout->addWidget(named(new QLabel(tr("Describe your problem here: "), this), "label_7"), 6, 0);
    ui.textEdit = named(new QTextEdit(this), "textEdit");
    // Pasted formatting is dropped at once, which fits the plain text that is sent later.
    ui.textEdit->setAcceptRichText(false);
    ui.gridLayout->addWidget(ui.textEdit, 7, 0);

    auto* buttonRow = named(new QHBoxLayout, "horizontalLayout_2");
    ui.resetPrefsBTN = named(new QPushButton(tr("Reset preferences"), this), "resetPrefsBTN");
    ui.sendRequestBTN = named(new QPushButton(tr("Send request"), this), "sendRequestBTN");
    ui.sendRequestBTN->setStyleSheet(flatButtonStyleSheet());
    buttonRow->addWidget(ui.resetPrefsBTN);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonRow->addWidget(ui.sendRequestBTN);
    ui.gridLayout->addLayout(buttonRow, 8, 0);

    setTabOrder(ui.eMailEdit, ui.eMailConfirmEdit);
    setTabOrder(ui.eMailConfirmEdit, ui.ticketNumberEdit);
    setTabOrder(ui.ticketNumberEdit, ui.textEdit);
    setTabOrder(ui.textEdit, ui.sendRequestBTN);

    connect(ui.sendRequestBTN, &QPushButton::clicked, this, &CqvOnlineSupport::postSupportRequest);
    connect(ui.ticketNumberEdit, &QLineEdit::textChanged, this, &CqvOnlineSupport::slotTicketNumberChanged);
    connect(ui.eMailEdit, &QLineEdit::textChanged, this, &CqvOnlineSupport::slotEMailAddressChanged);
    connect(ui.eMailConfirmEdit, &QLineEdit::textChanged, this, &CqvOnlineSupport::slotConfirmEMailAddressChanged);

    ui.languageCBB->hide();
    ui.resetPrefsBTN->hide();
    ui.label_4->hide();
}

CqvOnlineSupport::~CqvOnlineSupport()
{
    delete m_ui;
}

bool CqvOnlineSupport::isValidEmailAddress(const QString& text)
{
    // The part after the last dot must be 2 to 63 letters, 63 being the longest label DNS allows.
    // An empty text fails, so the address is mandatory.
    return wholeMatch("^([a-zA-Z0-9_\\-\\.]+)@([a-zA-Z0-9_\\-\\.]+)\\.[a-zA-Z]{2,63}$", text);
}

bool CqvOnlineSupport::isValidTicketNumber(const QString& text)
{
    // Eight digits, a zero, then at least one more digit, so ten digits at the least: "1234567801"
    // passes, while "1234567811" fails at its ninth digit.
    return text.isEmpty() || wholeMatch("^[0-9]{8}0[0-9]+$", text);
}

void CqvOnlineSupport::slotTicketNumberChanged(const QString& text)
{
    colourByValidity(m_ui->ticketNumberEdit, isValidTicketNumber(text));
}

void CqvOnlineSupport::slotEMailAddressChanged(const QString& text)
{
    colourByValidity(m_ui->eMailEdit, isValidEmailAddress(text));
}

void CqvOnlineSupport::slotConfirmEMailAddressChanged(const QString& text)
{
    // The entry must be valid and equal to the first field, so two identical but malformed
    // addresses still show red.
    colourByValidity(m_ui->eMailConfirmEdit, isValidEmailAddress(text) && text == m_ui->eMailEdit->text());
}

// Only reports; the caller still has to call requestEnded to give the send button back.
void CqvOnlineSupport::warn(const QString& text)
{
    showMessageBox(nullptr, tr("Failed to transfer data"), text, QString(), QLatin1String(kWarningIconPath));
}

QString CqvOnlineSupport::pendingArchivePath() const
{
    // The pointer clears itself when the form deletes the archive, so the path turns empty without
    // any reset here.
    return m_archive ? m_archive->fileName() : QString();
}

// Collects the candidate paths first, then filters and writes them one by one. A file that cannot
// be read is skipped and missing from names, so true means that the zip was written and not that
// every file found is in it.
bool CqvOnlineSupport::createSupportArchive(QIODevice* archive, QStringList* names)
{
    const QString prefsFolder = plainFilePath(NqvSystem::getPrefsFolder());
    if (!QDir(prefsFolder).exists()) return false;
    CqvLogFile& log = CqvSingleton<CqvLogFile>::instance();
    QStringList paths = matchingFiles(prefsFolder, {QStringLiteral("*.xml"), QStringLiteral("*.xml.bak")});
    paths += matchingFiles(log.getPrevLogFolder(), {QStringLiteral("*.txt")});
    const QString logFile = plainFilePath(log.getLogFilePath());
    // A current log that does not exist yet is no error; the archive is made without it.
    if (QFileInfo::exists(logFile)) paths << logFile;

    QZipWriter zip(archive);
    zip.setCompressionPolicy(QZipWriter::AutoCompress);
    for (const QString& path : paths) {
        const QString fileName = QFileInfo(path).fileName();
        // Checked by name before the file is opened, so the contents of these settings files are
        // not even read.
        if (holdsSecrets(fileName)) continue;
        QByteArray bytes;
        QFileDevice::Permissions permissions;
        if (!readRegularFile(path, &bytes, &permissions)) continue;
        // The file name alone picks the folder, not the place it came from: "LogFile1.txt" becomes
        // "LogFiles/LogFile1.txt" and is stored unchanged, while any other name goes to
        // "Preferences/" and through withoutCredentials first.
        const bool logFile = fileName.startsWith(QLatin1String("LogFile"));
        const QString entry = (logFile ? QStringLiteral("LogFiles/") : QStringLiteral("Preferences/")) + fileName;
        if (!logFile) bytes = withoutCredentials(bytes);
        // The permissions apply to entries added afterwards, so they have to be set before
        // addFile.
        zip.setCreationPermissions(permissions);
        zip.addFile(entry, bytes);
        if (names) names->append(entry);
    }
    // Closing writes the zip's directory, without which the archive is unreadable. The status is
    // asked afterwards so that a failure in this last write counts as well.
    zip.close();
    return zip.status() == QZipWriter::NoError;
}

// Runs from the input checks through the archive to the upload and returns while the transfer is
// still going on. The result arrives in slotNetworkRequestFinished; each early exit gives its own
// warning and calls requestEnded.
void CqvOnlineSupport::postSupportRequest()
{
    SqvForm& ui = *m_ui;
    // Disabled until the reply ends: a second request would overlap the first one's archive.
    ui.sendRequestBTN->setEnabled(false);
    const QString email = ui.eMailEdit->text();
    if (!isValidEmailAddress(email)) {
        warn(tr("Please enter a valid email address."));
        ui.eMailEdit->setFocus();
        return requestEnded();
    }
    // The comparison is exact, so a difference in letter case alone counts as a mismatch.
    if (ui.eMailConfirmEdit->text() != email) {
        warn(tr("Please confirm your email address."));
        ui.eMailEdit->setFocus();
        return requestEnded();
    }
    const QString ticket = ui.ticketNumberEdit->text();
    const QString problem = ui.textEdit->toPlainText();
    // Either a ticket number or a description is enough. isValidTicketNumber accepts an empty
    // text, so the case of both being empty has to be caught here.
    if (ticket.isEmpty() && problem.isEmpty()) {
        warn(tr("Please enter a valid ticket number or describe your problem in the corresponding text field."));
        return requestEnded();
    }
    if (!isValidTicketNumber(ticket)) {
        warn(tr("Please enter a valid ticket number or leave this field blank."));
        ui.ticketNumberEdit->setFocus();
        return requestEnded();
    }

    // A private file of its own for each request, gone with the request's form.
    auto archive = std::make_unique<QTemporaryFile>(
        plainFilePath(NqvSystem::getTempFolder()) + QStringLiteral("/archive-XXXXXX.zip"));
    QStringList names;
    // The zip writer closes the file when it is done; Linux keeps an unnamed temporary file only
    // while it is open, and asking for its name gives it one that outlives the close.
    const bool opened = archive->open() && !archive->fileName().isEmpty();
    // The order matters: the file needs its name before the zip writer closes it, and whether it
    // exists can be asked only after the writing.
    if (!opened || !createSupportArchive(archive.get(), &names) || !archive->exists()) {
        qvDebug("CqvOnlineSupport::postSupportRequest() archive-file does not exist.");
        warn(tr("Failed to find log and preferences files! Please contact our support staff."));
        return requestEnded();
    }
    // The zip writer left the file closed. Opening the same object again reaches the same file
    // from its start, ready to be read for the upload.
    if (!archive->open()) {
        qvDebug("CqvOnlineSupport::postSupportRequest() Failed to open archive-file.");
        warn(tr("Velmora failed to open the preferences archive file. Please contact our support staff."));
        return requestEnded();
    }
    qvDebug(QStringLiteral("CqvOnlineSupport::postSupportRequest() sending: ") + names.join(QStringLiteral(", ")));

    // Each request has its own manager. As a child of the dialog it also goes, along with a
    // running reply, if the dialog is destroyed first.
    auto* manager = new QNetworkAccessManager(this);
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart zip;
    zip.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/zip"));
    zip.setHeader(
        QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"zip\"; filename=\"archive.zip\""));
    // The part keeps only a pointer to the file and reads it during the upload, so the file must
    // stay open and alive until the reply ends. That is why the form becomes its parent.
    zip.setBodyDevice(archive.get());
    archive->setParent(form);
    // The form is now the sole owner; m_archive merely watches the file and becomes null with it.
    m_archive = archive.release();
    // The service reads the fields as Latin-1.
    form->append(textPart("email", email.toLatin1()));
    form->append(textPart("ticket", ticket.toLatin1()));
    form->append(textPart("problem", problem.toLatin1()));
    form->append(textPart("standalone", "0"));
    form->append(zip);

    // Connected before the request starts, so that no signal of it can be missed.
    connect(manager, &QNetworkAccessManager::finished, this, &CqvOnlineSupport::slotNetworkRequestFinished);
    connect(manager, &QNetworkAccessManager::sslErrors, this, &CqvOnlineSupport::slotSSLErrorHandler);
    const QUrl address = NqvServiceRequest::serviceUrl(m_locale, QStringLiteral("getsupport") + m_clientQuery);
    // No reply means that the address was refused. The form has then been deleted already, and the
    // archive with it, so only the manager is left to release.
    if (!NqvServiceRequest::post(manager, address, form, NqvServiceRequest::kAnswerLimit,
            QStringLiteral("CqvOnlineSupport::postSupportRequest()"))) {
        manager->deleteLater();
        warn(tr("Velmora failed to transfer the required data.\n")
            + tr("Please contact our support staff, if this error message shows up again."));
        requestEnded();
    }
}

void CqvOnlineSupport::requestEnded()
{
    m_ui->sendRequestBTN->setEnabled(true);
}

void CqvOnlineSupport::slotNetworkRequestFinished(QNetworkReply* reply)
{
    // The archive goes with the reply's form; the manager with the reply.
    reply->deleteLater();
    // deleteLater acts only once control is back in the event loop, so the reply can still be read
    // below.
    reply->manager()->deleteLater();
    const bool failed = NqvServiceRequest::failed(reply);
    // An answer past its cap is not read, whatever it begins with.
    const QString text = failed ? QString() : QString::fromUtf8(reply->readAll());
    requestEnded();
    // A transfer without errors is not enough: the answer must begin with "OK", and whatever
    // follows is ignored. Any other answer is logged and reported as a failure.
    if (!failed && text.startsWith(QLatin1String("OK"))) {
        showMessageBox(nullptr, tr("Data successfully transmitted"),
            tr("Velmora has successfully transmitted the required data.\n") + tr("This dialog can be closed."),
            QString(), QLatin1String(kWarningIconPath));
        // Ends the dialog's exec. The failure path below leaves the dialog open with its entries,
        // so the user can send again.
        accept();
        return;
    }
    qvDebug(QStringLiteral("CqvOnlineSupport::slotNetworkRequestFinished() ")
        + (failed ? NqvServiceRequest::failureText(reply) : text));
    showMessageBox(nullptr, tr("Failed to transfer data"),
        tr("Velmora failed to transfer the required data.\n")
            + tr("Please contact our support staff, if this error message shows up again."),
        QString(), QLatin1String(kWarningIconPath));
}

void CqvOnlineSupport::slotSSLErrorHandler(QNetworkReply*, const QList<QSslError>& errors)
{
    // Never ignored: the reply fails and the finished handler reports it.
    QString list;
    // One line for each error, passed to the message box apart from the main text.
    for (const QSslError& error : errors) list += QStringLiteral("%1\n").arg(error.errorString());
    showMessageBox(nullptr, tr("An SSL error occurred"),
        tr("Velmora failed to establish a secure connection\n") + tr("to the server. The following SSL errors\n")
            + tr("occurred:\n"),
        list, QLatin1String(kWarningIconPath));
}
