/*
 * Runs a TCP server that pairs one phone at a time and streams job progress to it, and sends a
 * push message over TLS when asked to. A new connection starts as the candidate: it is greeted,
 * with a nonce and a salt when a PIN is set, and its single answer is checked before the socket
 * becomes the client that status frames go to. Listening needs both init() and setEnabled(true),
 * in either order. The mutex covers just the paired flag and the thumbnail; sockets, counters and
 * entry data are used without it.
 */
#include "Control/qvTaskwardenServer.h"

#include "Base/qvConstantTime.h"
#include "Base/qvLogFile.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSystem.h"
#include "Control/BonjourServiceRegister.h"

#include <QtCore/QBuffer>
#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMessageAuthenticationCode>
#include <QtCore/QMutexLocker>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtCore/QtEndian>
#include <QtNetwork/QHostInfo>
#include <QtNetwork/QPasswordDigestor>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslSocket>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <algorithm>

namespace {
// Closes the frames sent by frameMessage() as well as the phone's answer. TCP keeps no message
// borders, so the reader has to search for this mark.
const QByteArray kEndMark = QByteArrayLiteral("<END>");
// Part of the pairing protocol: the phone must derive its key with the same number of rounds, or
// its proof will not match. The cost is paid once per PIN because checkAnswer() keeps the key.
constexpr int kPinRounds = 100000;
constexpr int kNonceBytes = 16;
constexpr int kSaltBytes = 16;
constexpr int kTokenBytes = 32;

// Draws whole 32-bit words and cuts the result to length: 16 bytes take (16 + 3) / 4 = 4 words and
// give 32 hex digits; 5 bytes take 2 words, of which 5 of the 8 bytes are used.
QByteArray randomHex(int bytes)
{
    QVector<quint32> words((bytes + 3) / 4);
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.constData()), bytes).toHex();
}

// Forgets the times older than the window; how many are left.
int pruneOlderThanWindow(QVector<qint64>& times, qint64 now)
{
    // The comparison is >=, so a time exactly one window old is already dropped.
    times.erase(std::remove_if(times.begin(), times.end(),
                    [now](qint64 time) { return now - time >= CqvTaskwardenServer::kWrongAnswerWindowMs; }),
        times.end());
    return times.size();
}

// 64 digits are the 32 bytes of kTokenBytes. pushFrame() writes that length as a fixed number, so
// a token must pass here before it is decoded.
bool isHexToken(const QString& token)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    return hex.match(token).hasMatch();
}

// The port is left out on purpose: a phone that reconnects usually comes from another port, and
// its wrong answers must still add up under one key.
QString peerOf(const QTcpSocket* socket)
{
    return socket->peerAddress().toString();
}

// Ends a connection at once; the socket calls nobody back and goes with the event loop.
void abandon(QTcpSocket* socket, QObject* receiver)
{
    // Must come before abort(), which emits disconnected() at once and would otherwise re-enter
    // the closing slot in the middle of the caller's work.
    socket->disconnect(receiver);
    socket->abort();
    // Not a plain delete, since the caller may be running inside one of this socket's own signals.
    socket->deleteLater();
}
} // namespace

CqvTaskwardenServer::CqvTaskwardenServer()
{
    // The times in the wrong-answer lists are readings of this clock, so it has to run before the
    // first connection.
    mClock.start();
}

CqvTaskwardenServer::~CqvTaskwardenServer()
{
    // The children go with the server; the phones' sockets must not call back while they do.
    if (mClientSocket) mClientSocket->disconnect(this);
    if (mCandidateSocket) mCandidateSocket->disconnect(this);
    if (mPushSocket) mPushSocket->disconnect(this);
}

void CqvTaskwardenServer::setEnabled(bool enabled)
{
    mEnabled = enabled;
    if (!enabled)
        stopListening();
    else if (mInitRequested)
        startListening();
}

void CqvTaskwardenServer::setPasscode(const QString& passcode)
{
    // Setting the same PIN again must change nothing; without this return it would wipe the
    // wrong-answer counts and lift a running shut-out.
    if (passcode == mPasscode) return;
    mPasscode = passcode;
    // The key belongs to the old PIN. checkAnswer() derives the new one when the next proof
    // arrives.
    mPasscodeKey.clear();
    // Wrong answers to the old PIN tell nothing about the new one.
    mWrongAnswers.clear();
    mAllWrongAnswers.clear();
}

void CqvTaskwardenServer::init()
{
    // Remembered even while disabled, so that a later setEnabled(true) starts the server.
    mInitRequested = true;
    if (mEnabled) startListening();
}

bool CqvTaskwardenServer::isListening() const
{
    return mTcpServer && mTcpServer->isListening();
}

quint16 CqvTaskwardenServer::getServerPort() const
{
    return isListening() ? mTcpServer->serverPort() : 0;
}

void CqvTaskwardenServer::startListening()
{
    // An existing server object means listening is under way, so repeated calls do nothing.
    if (mTcpServer) return;
    mTcpServer = new QTcpServer(this);
    connect(mTcpServer, &QTcpServer::newConnection, this, &CqvTaskwardenServer::slotOpenClientConnection);
    // Any address: the phone reaches the computer over the local network.
    if (!mTcpServer->listen(QHostAddress::Any, 0)) {
        qvDebug(QStringLiteral("CqvTaskwardenServer::init() : Unable to start the Taskwarden server: ")
                + mTcpServer->errorString());
        // The pointer has to go back to null, or the check at the top would block every later
        // attempt to start.
        delete mTcpServer;
        mTcpServer = nullptr;
        return;
    }
    // Listening on port 0 lets the system choose a free port. The number is known only from here
    // on, so the announcement has to follow listen().
    const quint16 port = mTcpServer->serverPort();
    qvDebug(QStringLiteral("The Taskwarden server \"%1\" is running on port \"%2\".")
                .arg(QHostInfo::localDomainName())
                .arg(port));

    QString name = QHostInfo::localHostName().remove(QStringLiteral(".local"));
    if (NqvSystem::isImageFileMode()) name += QStringLiteral(" (RIR)");
    mServiceRegister = new BonjourServiceRegister(this);
    connect(mServiceRegister, &BonjourServiceRegister::error, this, [this](DNSServiceErrorType error) {
        if (mRegisterErrorLogged) return;
        mRegisterErrorLogged = true;
        qvDebug("CqvTaskwardenServer::init() : the Taskwarden service is not announced (DNS-SD error %d); "
                "the server runs unannounced",
            int(error));
    });
    mServiceRegister->registerService(BonjourRecord(name, QString::fromLatin1(kServiceType), QString()), port);
}

void CqvTaskwardenServer::stopListening()
{
    // Not counted as a wrong answer: the server ends this connection, not the phone.
    dropCandidate(false);
    if (mClientSocket) {
        // Read before the socket goes, and signalled after it has gone, so that a receiver of
        // signalDisconnected() finds no client left to write to.
        const bool wasPaired = isConnected();
        dropClient();
        if (wasPaired) setConnected(false);
    }
    // Destroying the register withdraws the announcement.
    delete mServiceRegister;
    mServiceRegister = nullptr;
    // Accepted sockets are children of the QTcpServer and are destroyed with it, which is why the
    // candidate and the client are dropped first.
    delete mTcpServer;
    mTcpServer = nullptr;
}

// The payload is inserted as it stands: "<status>5</status>" becomes
// "<msg><status>5</status></msg><END>". Free text must pass through escapeText() beforehand, or a
// name containing "<END>" would end the frame early.
QByteArray CqvTaskwardenServer::frameMessage(const QString& payload)
{
    return (QStringLiteral("<msg>") + payload + QStringLiteral("</msg><END>")).toUtf8();
}

QString CqvTaskwardenServer::escapeText(const QString& text)
{
    QString escaped = text;
    // The ampersand has to be first. Done last, it would turn the "&lt;" made from '<' into
    // "&amp;lt;".
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    escaped.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return escaped;
}

// The salt goes in as its hex text, just as the greeting carries it, not as decoded bytes; the
// phone must do the same. The key is 32 bytes long.
QByteArray CqvTaskwardenServer::pinKey(const QString& pin, const QByteArray& salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, pin.toUtf8(), salt, kPinRounds, 32);
}

QByteArray CqvTaskwardenServer::pairingSalt()
{
    if (!mSalt.isEmpty()) return mSalt;
    // Describes what randomHex(kSaltBytes) produces: 16 bytes, 32 lower-case digits. The two must
    // change together, otherwise the stored salt is rejected and a new one is made at each start.
    // A missing or damaged setting is replaced in the same way.
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{32}$"));
    QSettings settings;
    const QString key = QString::fromLatin1(kSaltSettingsKey);
    const QString stored = settings.value(key).toString();
    if (form.match(stored).hasMatch()) {
        mSalt = stored.toLatin1();
    } else {
        // One salt per installation, so that no table of the 10,000 PINs' keys serves them all.
        mSalt = randomHex(kSaltBytes);
        settings.setValue(key, QString::fromLatin1(mSalt));
        NqvSaveFile::syncSettings(settings);
    }
    return mSalt;
}

// HMAC-SHA-256 with the PIN key over the nonce's hex text, returned as 64 lower-case hex digits.
// The nonce changes with each greeting, so a proof recorded earlier does not fit a later one.
QByteArray CqvTaskwardenServer::pairingProof(const QByteArray& key, const QByteArray& nonce)
{
    return QMessageAuthenticationCode::hash(nonce, key, QCryptographicHash::Sha256).toHex();
}

bool CqvTaskwardenServer::isConnected() const
{
    QMutexLocker lock(&mMutex);
    return mConnected;
}

void CqvTaskwardenServer::setConnected(bool connected)
{
    {
        QMutexLocker lock(&mMutex);
        // Without a change there is no signal, so callers may report the same state twice.
        if (mConnected == connected) return;
        mConnected = connected;
        if (!connected) mThumbnail = QImage();
    }
    // Emitted after the inner block has released the mutex, because a directly connected receiver
    // may call isConnected() or getThumbnail(), which lock it again.
    if (connected)
        emit signalConnected();
    else
        emit signalDisconnected();
}

// The token outlives the connection: losing the phone does not clear it, so sendPushNotification()
// can still reach a phone that has left.
void CqvTaskwardenServer::setDevice(const QString& name, const QString& token)
{
    mDeviceName = name;
    mDeviceToken = token;
}

// Only the image is stored under the mutex. Index, count and name are read without it by
// writeByteArrayToSocket(), so both calls belong on the same thread.
void CqvTaskwardenServer::setEntry(int index, int count, const QString& name, const QImage& image)
{
    mEntryIndex = index;
    mEntryCount = count;
    mEntryName = name;
    QMutexLocker lock(&mMutex);
    mThumbnail = image;
}

void CqvTaskwardenServer::setThumbnail(const QImage& image)
{
    QMutexLocker lock(&mMutex);
    // Pictures that arrive while no phone is paired are not kept; setConnected(false) has released
    // the last one.
    if (mConnected) mThumbnail = image;
}

QImage CqvTaskwardenServer::getThumbnail() const
{
    QMutexLocker lock(&mMutex);
    return mThumbnail;
}

void CqvTaskwardenServer::startJobTimer()
{
    mJobTimer.start();
}

qint64 CqvTaskwardenServer::getJobElapsed() const
{
    // 0 until startJobTimer() has been called for the first time.
    return mJobTimer.isValid() ? mJobTimer.elapsed() : 0;
}

void CqvTaskwardenServer::sendFrame(const QString& payload)
{
    // Without a paired phone the frame is dropped silently. A candidate does not count:
    // mClientSocket is set only by pairCandidate().
    if (!mClientSocket) return;
    const QByteArray frame = frameMessage(payload);
    // The socket queues what it cannot write at once; a phone that stops reading lets the queue
    // grow, and past the limit it is dropped rather than kept at any memory cost.
    if (mClientSocket->bytesToWrite() + frame.size() > kMaxPendingBytes) {
        qvDebug(QStringLiteral("CqvTaskwardenServer::writeByteArrayToSocket : the iOS Client %1 does not read; "
                               "more than 8 MiB pending, connection closed")
                    .arg(peerOf(mClientSocket)));
        const bool wasPaired = isConnected();
        dropClient();
        if (wasPaired) setConnected(false);
        return;
    }
    // write() reports what the socket has queued, not what the phone has received.
    if (mClientSocket->write(frame) != frame.size())
        qvDebug("CqvTaskwardenServer::writeByteArrayToSocket : Taskwarden server is not able to write data. "
                "Connection error to the iOS Client.");
}

// The signal goes out whether or not a phone is paired; the frame follows only for a client. The
// values are read by position, and one that is missing is sent as 0 or as empty text.
void CqvTaskwardenServer::sendStatus(int status, const QVariantList& values)
{
    emit signalStatusMessage(status, values);
    const QString head = QStringLiteral("<status>%1</status>").arg(status);
    switch (status) {
    case EqvStatus_JobName:
        sendFrame(head + QStringLiteral("<jobName>%1</jobName>").arg(escapeText(values.value(0).toString())));
        break;
    case EqvStatus_Entries:
        sendFrame(head + QStringLiteral("<entries>%1</entries>").arg(values.value(0).toInt()));
        break;
    case EqvStatus_Entry: {
        // The picture travels as Base64 text, which contains no '<' and so cannot collide with the
        // frame marks. A null image leaves the bytes, and with them the thumbnail element, empty.
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        values.value(2).value<QImage>().save(&buffer, "JPEG", 100);
        // Name and picture are filled in by one arg(a, b) call. With two calls in a row, a name
        // containing "%3" would be taken for the picture's placeholder.
        sendFrame(head
                  + QStringLiteral("<index>%1</index><name>%2</name><thumbnail>%3</thumbnail>")
                        .arg(values.value(0).toInt())
                        .arg(escapeText(values.value(1).toString()), QString::fromLatin1(jpeg.toBase64())));
        break;
    }
    case EqvStatus_Progress:
        sendFrame(head
                  + QStringLiteral("<index>%1</index><progress>%2</progress>")
                        .arg(values.value(0).toInt())
                        .arg(values.value(1).toInt()));
        break;
    case EqvStatus_Cancelled:
        sendFrame(head);
        break;
    case EqvStatus_Duration:
        sendFrame(head + QStringLiteral("<duration>%1</duration>").arg(values.value(0).toLongLong()));
        break;
    default:
        break;
    }
}

void CqvTaskwardenServer::sendJobName(const QString& name)
{
    // Here the pairing is checked before sendStatus(), so without a phone there is no
    // signalStatusMessage() either.
    if (name.isEmpty() || !isConnected()) return;
    sendStatus(EqvStatus_JobName, {name});
}

// Turns one progress report into one to three status messages. For a job of 3 entries, (0, 0,
// true) sends the count 3 and then the entry with its picture; (50, 16, true) sends progress 50;
// (100, 100, true) sends progress 100 and then the duration, or the cancelled status when that
// flag is set. setEntry() must have been called first, because index, count and name come from
// there.
void CqvTaskwardenServer::writeByteArrayToSocket(
    int entryProgress, int overallProgress, bool withThumbnail, bool cancelled)
{
    mEntryProgress = entryProgress;
    mOverallProgress = overallProgress;
    if (overallProgress == 0) sendStatus(EqvStatus_Entries, {mEntryCount});
    if (entryProgress == 0 && withThumbnail) {
        QImage thumbnail;
        {
            QMutexLocker lock(&mMutex);
            // The reduced picture is stored back, so a second report of the same entry does not
            // scale again. Narrower pictures are not enlarged.
            if (mThumbnail.width() > kThumbnailWidth)
                mThumbnail = mThumbnail.scaledToWidth(kThumbnailWidth, Qt::FastTransformation);
            // Copied out so that the lock ends before sendStatus(): sendFrame() may drop the
            // client there and lock the same mutex through isConnected().
            thumbnail = mThumbnail;
        }
        sendStatus(EqvStatus_Entry, {mEntryIndex, mEntryName, thumbnail});
    } else {
        sendStatus(EqvStatus_Progress, {mEntryIndex, entryProgress});
    }
    // Both conditions are needed: a report of 100 without a thumbnail sends plain progress and
    // leaves the job open.
    if (overallProgress == 100 && withThumbnail) {
        if (cancelled)
            sendStatus(EqvStatus_Cancelled, {});
        else
            sendStatus(EqvStatus_Duration, {getJobElapsed()});
        mJobFinished = true;
    }
}

// Leaves the paired flag alone. Callers read isConnected() beforehand and call setConnected(false)
// afterwards, which is what sends the signal.
void CqvTaskwardenServer::dropClient()
{
    if (!mClientSocket) return;
    QTcpSocket* socket = mClientSocket;
    mClientSocket = nullptr;
    abandon(socket, this);
}

// Ends the unpaired connection and resets its state. countAsWrong is true when the phone is
// answerable for the end (wrong or overlong answer, silence, leaving, giving way) and false when
// the server is.
void CqvTaskwardenServer::dropCandidate(bool countAsWrong)
{
    if (!mCandidateSocket) return;
    QTcpSocket* socket = mCandidateSocket;
    mCandidateSocket = nullptr;
    abandon(socket, this);
    // Only a greeting that asked for a proof can be answered wrongly.
    if (countAsWrong && !mNonce.isEmpty()) recordWrongAnswer(mCandidateAddress);
    // Cleared last: the nonce decides above whether the end counts, and the address is what it is
    // counted under.
    mNonce.clear();
    mAnswer.clear();
    mCandidateAddress.clear();
}

bool CqvTaskwardenServer::isShutOut(const QString& address)
{
    const qint64 now = mClock.elapsed();
    // The limit over all addresses comes first and shuts out everyone, so changing the address
    // does not help once it is reached.
    if (pruneOlderThanWindow(mAllWrongAnswers, now) >= kMaxWrongAnswersOverall) return true;
    auto found = mWrongAnswers.find(address);
    if (found == mWrongAnswers.end()) return false;
    const int recent = pruneOlderThanWindow(found.value(), now);
    // An address whose times have all aged out is removed, so the map does not keep growing with
    // every address that ever failed.
    if (recent == 0) mWrongAnswers.erase(found);
    return recent >= kMaxWrongAnswers;
}

void CqvTaskwardenServer::recordWrongAnswer(const QString& address)
{
    const qint64 now = mClock.elapsed();
    // Both states are taken before the new time is appended. The messages below then appear only
    // on the step that reaches a limit, not on each further wrong answer, and appear again after
    // the old ones have aged out.
    const bool addressBefore = pruneOlderThanWindow(mWrongAnswers[address], now) >= kMaxWrongAnswers;
    const bool allBefore = pruneOlderThanWindow(mAllWrongAnswers, now) >= kMaxWrongAnswersOverall;
    mWrongAnswers[address].append(now);
    mAllWrongAnswers.append(now);
    if (!addressBefore && mWrongAnswers[address].size() >= kMaxWrongAnswers)
        qvDebug(QStringLiteral("CqvTaskwardenServer: %1 gave %2 wrong pairing answers within 10 minutes and gets "
                               "no greeting until they age out")
                    .arg(address)
                    .arg(kMaxWrongAnswers));
    if (!allBefore && mAllWrongAnswers.size() >= kMaxWrongAnswersOverall)
        qvDebug(QStringLiteral("CqvTaskwardenServer: %1 wrong pairing answers within 10 minutes from all addresses; "
                               "nobody gets a greeting until they age out")
                    .arg(kMaxWrongAnswersOverall));
}

void CqvTaskwardenServer::slotOpenClientConnection()
{
    if (!mTcpServer) return;
    QTcpSocket* socket = mTcpServer->nextPendingConnection();
    if (!socket) {
        qvDebug("CqvTaskwardenServer::slotOpenClientConnection Error: no client connection set!");
        return;
    }
    // Connections that queued up together: each replaces the one before, the last one stays.
    for (QTcpSocket* next = mTcpServer->nextPendingConnection(); next; next = mTcpServer->nextPendingConnection()) {
        // Nothing is connected to this socket yet, so abort() calls no slot here and abandon() is
        // not needed.
        socket->abort();
        socket->deleteLater();
        socket = next;
    }
    // Tested before the current candidate is touched, so that an address already shut out cannot
    // push a waiting phone aside.
    if (isShutOut(peerOf(socket))) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // A newcomer proves nothing by connecting: the paired phone stays until one pairs. A
    // newcomer that was greeted and has not answered gives way to the next one.
    dropCandidate(true);
    // The newcomer given way may have been the one wrong answer too many.
    if (isShutOut(peerOf(socket))) {
        socket->abort();
        socket->deleteLater();
        return;
    }

    mCandidateSocket = socket;
    mCandidateAddress = peerOf(socket);
    // What the phone sends after its answer is never read, so Qt's buffer must not grow with it.
    socket->setReadBufferSize(kMaxAnswerBytes);
    mAnswer.clear();
    mNonce.clear();
    // From here on an empty nonce means "greeted without a PIN": the code in the greeting is
    // empty, no salt is sent, and dropCandidate() counts nothing.
    if (!mPasscode.isEmpty()) mNonce = randomHex(kNonceBytes);
    connect(socket, &QTcpSocket::readyRead, this, &CqvTaskwardenServer::slotReadDataFromiOSDevice);
    connect(socket, &QTcpSocket::disconnected, this, &CqvTaskwardenServer::slotClientConnectionClosed);
    connect(socket, &QTcpSocket::errorOccurred, this, &CqvTaskwardenServer::slotCloseClientConnection);

    // The answer must come in time; the timer goes with the socket.
    QTimer* answerTimer = new QTimer(socket);
    answerTimer->setObjectName(QStringLiteral("answerTimer"));
    answerTimer->setSingleShot(true);
    connect(answerTimer, &QTimer::timeout, this, [this, socket] {
        if (socket != mCandidateSocket) return;
        qvDebug(QStringLiteral("CqvTaskwardenServer::slotReadDataFromiOSDevice : no answer from %1 within 10 s, "
                               "connection closed")
                    .arg(mCandidateAddress));
        dropCandidate(true);
    });
    answerTimer->start(kAnswerTimeoutMs);

    QString greeting = QStringLiteral("<status>%1</status><code>%2</code>")
                           .arg(int(EqvStatus_Greeting))
                           .arg(QString::fromLatin1(mNonce));
    // The phone needs both values for its proof: the salt to derive the key from the PIN, the
    // nonce to sign with that key.
    if (!mNonce.isEmpty()) greeting += QStringLiteral("<salt>%1</salt>").arg(QString::fromLatin1(pairingSalt()));
    // Written directly, because sendFrame() serves only the paired client.
    socket->write(frameMessage(greeting));
}

void CqvTaskwardenServer::slotReadDataFromiOSDevice()
{
    if (!mCandidateSocket) {
        qvDebug("CqvTaskwardenServer::slotReadDataFromiOSDevice Error: no client connection");
        return;
    }
    // Only what fits the limit is taken in; the mark must come within it.
    mAnswer += mCandidateSocket->read(kMaxAnswerBytes + 1 - mAnswer.size());
    const int end = mAnswer.indexOf(kEndMark);
    // Neither a mark nor too many bytes yet: the next readyRead() continues. The read takes up to
    // one byte more than the limit, so that 4097 bytes show an overlong answer while 4096 may
    // still be waited on.
    if (end < 0 && mAnswer.size() <= kMaxAnswerBytes) return;
    // Every connection delivers exactly one answer; whatever arrives later is not read.
    disconnect(mCandidateSocket, &QTcpSocket::readyRead, this, &CqvTaskwardenServer::slotReadDataFromiOSDevice);
    if (QTimer* timer = mCandidateSocket->findChild<QTimer*>(QStringLiteral("answerTimer"))) timer->stop();
    // The mark itself has to fit as well: found at 4091 it ends at 4096 and is accepted, found at
    // 4092 it ends at 4097 and is refused.
    if (end < 0 || end + kEndMark.size() > kMaxAnswerBytes) {
        qvDebug(QStringLiteral("CqvTaskwardenServer::slotReadDataFromiOSDevice : the answer from %1 is longer "
                               "than 4 KiB, connection closed")
                    .arg(mCandidateAddress));
        dropCandidate(true);
        return;
    }
    const QByteArray answer = mAnswer.left(end);
    mAnswer.clear();
    checkAnswer(answer);
}

// Works on the words of the answer, not on its markup. Without a PIN, "<token>ab12</token>My
// Phone" splits into token, ab12, token, My, Phone: the token is word 1 and the name starts at
// word 3. With a PIN, word 1 must be "true", word 2 is the proof, word 3 the token, and the name
// starts at word 5; words 0 and 4 are not looked at.
void CqvTaskwardenServer::checkAnswer(const QByteArray& answer)
{
    // With Unicode properties, letters such as umlauts stay inside a word. Punctuation separates,
    // so "Phone-2" arrives as two words.
    static const QRegularExpression separators(
        QStringLiteral("\\W+"), QRegularExpression::UseUnicodePropertiesOption);
    // An answer that begins with '<' would yield an empty first word and shift all the positions
    // used below, hence SkipEmptyParts.
    const QStringList words = QString::fromUtf8(answer).split(separators, Qt::SkipEmptyParts);

    int tokenWord = -1;
    int nameWord = -1;
    if (mPasscode.isEmpty() != mNonce.isEmpty()) {
        // The PIN was set or cleared after the greeting: the phone pairs on a connection of its own.
        qvDebug(QStringLiteral("CqvTaskwardenServer::slotReadDataFromiOSDevice : the PIN changed since %1 was "
                               "greeted, connection closed")
                    .arg(mCandidateAddress));
        dropCandidate(false);
        return;
    }
    if (mNonce.isEmpty()) {
        if (words.size() >= 3 && words[0] == QLatin1String("token")) {
            tokenWord = 1;
            nameWord = 3;
        }
    } else {
        if (mPasscodeKey.isEmpty()) mPasscodeKey = pinKey(mPasscode, pairingSalt());
        const QByteArray expected = pairingProof(mPasscodeKey, mNonce);
        // The length test has to stay first, since it guards the indexes here and the token at
        // word 3. Lower-casing accepts a proof sent in upper-case digits.
        const bool proven = words.size() >= 5 && words[1] == QLatin1String("true")
                            && NqvConstantTime::equal(words[2].toLatin1().toLower(), expected);
        if (!proven) {
            qvDebug(QStringLiteral("CqvTaskwardenServer::slotReadDataFromiOSDevice : wrong pairing answer from %1, "
                                   "connection closed")
                        .arg(mCandidateAddress));
            dropCandidate(true);
            return;
        }
        tokenWord = 3;
        nameWord = 5;
    }
    // Without a PIN an answer that does not pair leaves the newcomer waiting, unpaired.
    if (tokenWord < 0) return;

    QString name;
    // Joins the rest with blanks and leaves one at the end ("My Phone "); when no words follow,
    // the name is empty.
    for (int i = nameWord; i < words.size(); ++i) name += words[i] + QLatin1Char(' ');
    pairCandidate(name, words[tokenWord]);
}

// Promotes the candidate by moving its pointer. The socket keeps its connections to the closing
// slots, which tell the two roles apart by comparing the sender with the pointers.
void CqvTaskwardenServer::pairCandidate(const QString& name, const QString& token)
{
    QTcpSocket* socket = mCandidateSocket;
    mCandidateSocket = nullptr;
    // The nonce served its one answer.
    mNonce.clear();
    mCandidateAddress.clear();
    // Only now does a second phone replace the first.
    if (mClientSocket) {
        const bool wasPaired = isConnected();
        dropClient();
        // Sent before the new phone is entered, so receivers see signalDisconnected() for the old
        // one and then signalConnected() for the new one.
        if (wasPaired) setConnected(false);
    }
    mClientSocket = socket;
    // Name and token are stored before setConnected(), whose signal may make a receiver read them.
    setDevice(name, token);
    setConnected(true);
}

void CqvTaskwardenServer::slotClientConnectionClosed()
{
    QTcpSocket* socket = qobject_cast<QTcpSocket*>(sender());
    if (socket && socket == mCandidateSocket) {
        // Closed before it proved anything: with a PIN, one more wrong answer.
        dropCandidate(true);
        return;
    }
    if (!mClientSocket || (socket && socket != mClientSocket)) {
        qvDebug("CqvTaskwardenServer::slotClientConnectionClosed Error: no client connection");
        return;
    }
    QTcpSocket* closed = mClientSocket;
    // Cleared before the state changes below, so that a receiver of signalDisconnected() no longer
    // finds the dead socket.
    mClientSocket = nullptr;
    closed->disconnect(this);
    closed->deleteLater();
    // A phone that left without a socket error is unpaired all the same.
    if (isConnected()) setConnected(false);
}

void CqvTaskwardenServer::slotCloseClientConnection(QAbstractSocket::SocketError error)
{
    QTcpSocket* socket = qobject_cast<QTcpSocket*>(sender());
    if (socket && socket == mCandidateSocket) {
        // A newcomer's failure is not the paired phone's: it stays paired.
        dropCandidate(true);
        return;
    }
    {
        QMutexLocker lock(&mMutex);
        // Set directly instead of through setConnected(), so that the signal waits until the end
        // of this slot. When disconnected() follows, slotClientConnectionClosed() sees an unpaired
        // state and does not signal a second time.
        mConnected = false;
        mThumbnail = QImage();
    }
    QString errorText;
    if (mClientSocket) {
        // Read before disconnectFromHost(), which may run slotClientConnectionClosed() immediately
        // and clear mClientSocket.
        errorText = mClientSocket->errorString();
        mClientSocket->disconnectFromHost();
    }
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        qvDebug("Warning CqvTaskwardenServer Taskwarden: connection refused, make sure the server is running");
        break;
    case QAbstractSocket::RemoteHostClosedError:
        qvDebug(QStringLiteral("Warning CqvTaskwardenServer Taskwarden: iOS device closed the connection - ") + errorText);
        break;
    case QAbstractSocket::HostNotFoundError:
        qvDebug("Warning CqvTaskwardenServer Taskwarden: The host was not found. Please check the host name and "
                "port settings.");
        break;
    default:
        qvDebug(QStringLiteral("Warning CqvTaskwardenServer Taskwarden: ") + errorText);
        break;
    }
    emit signalDisconnected();
}

QByteArray CqvTaskwardenServer::pushPayload(qint64 elapsedMs, bool cancelled)
{
    QString alert;
    if (cancelled) {
        alert = tr("The Velmora JobManager was canceled.");
    } else {
        // Fractions of a second are cut off: 3,725,900 ms are 3725 s and read as 1h 2m 5s.
        const qint64 seconds = elapsedMs / 1000;
        alert = tr("The Velmora JobManager has completed all tasks. Duration: %1h %2m %3s.")
                    .arg((seconds / 3600) % 24)
                    .arg((seconds / 60) % 60)
                    .arg(seconds % 60);
    }
    // QJsonObject orders its members by name, which is the order alert, badge, sound.
    QJsonObject aps;
    aps.insert(QStringLiteral("alert"), alert);
    aps.insert(QStringLiteral("badge"), 1);
    aps.insert(QStringLiteral("sound"), QStringLiteral("default"));
    QJsonObject root;
    root.insert(QStringLiteral("aps"), aps);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Builds a binary frame: one zero byte, the token length in 2 bytes, the 32 token bytes, the
// payload length in 2 bytes, then the payload. The fixed part is 1 + 2 + 32 + 2 = 37 bytes, so a
// payload of 80 gives 117, with the length bytes 00 50. Both lengths are big-endian, and the
// payload length must fit 16 bits.
QByteArray CqvTaskwardenServer::pushFrame(const QByteArray& tokenBytes, const QByteArray& payload)
{
    QByteArray frame;
    frame.reserve(37 + payload.size());
    frame.append('\0');
    uchar length[2];
    qToBigEndian<quint16>(quint16(kTokenBytes), length);
    frame.append(reinterpret_cast<const char*>(length), 2);
    frame.append(tokenBytes.left(kTokenBytes));
    qToBigEndian<quint16>(quint16(payload.size()), length);
    frame.append(reinterpret_cast<const char*>(length), 2);
    frame.append(payload);
    return frame;
}

// The signal is emitted in every case, while the message itself needs a well-formed token and a
// configured gateway. The call returns before anything is sent; the outcome arrives through the
// socket's signals.
void CqvTaskwardenServer::sendPushNotification(int finishedCount, qint64 elapsedMs, bool cancelled)
{
    emit signalPushNotification(finishedCount, elapsedMs, cancelled);
    if (!isHexToken(mDeviceToken)) {
        qvDebug("CqvTaskwardenServer::sendPushNotification : the device token is not 64 hexadecimal digits; "
                "no push notification sent");
        return;
    }
    QSettings settings;
    settings.beginGroup(QString::fromLatin1(kPushSettingsGroup));
    const QString host = settings.value(QStringLiteral("GatewayHost")).toString();
    if (host.isEmpty()) {
        qvDebug("CqvTaskwardenServer::sendPushNotification : no push gateway set; no push notification sent");
        return;
    }
    const quint16 port = quint16(settings.value(QStringLiteral("GatewayPort"), kDefaultPushPort).toUInt());
    const QString certificateFile = settings.value(QStringLiteral("CertificateFile")).toString();
    const QString keyFile = settings.value(QStringLiteral("KeyFile")).toString();
    const QString caFile = settings.value(QStringLiteral("CaFile")).toString();

    const QByteArray frame = pushFrame(QByteArray::fromHex(mDeviceToken.toLatin1()), pushPayload(elapsedMs, cancelled));

    // The previous push connection is released; its answer is never read anyway.
    if (mPushSocket) {
        mPushSocket->disconnect(this);
        mPushSocket->abort();
        mPushSocket->deleteLater();
    }
    QSslSocket* socket = new QSslSocket(this);
    // Stays set after pushFinished(); the object is released by the next push or together with the
    // server.
    mPushSocket = socket;
    QSslConfiguration configuration = socket->sslConfiguration();
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    QFile certificate(certificateFile);
    // A certificate or key that cannot be opened is only logged. The connection is still tried
    // without it, and it is then up to the gateway to refuse.
    if (certificate.open(QIODevice::ReadOnly))
        configuration.setLocalCertificate(QSslCertificate(&certificate, QSsl::Pem));
    else
        qvDebug(QStringLiteral("CqvTaskwardenServer::sendPushNotification : could not open certificate - ")
                + certificate.errorString());
    QFile key(keyFile);
    if (key.open(QIODevice::ReadOnly))
        configuration.setPrivateKey(QSslKey(&key, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey, QByteArray()));
    else
        qvDebug(QStringLiteral("CqvTaskwardenServer::sendPushNotification : could not open key - ") + key.errorString());
    // With no file configured, the default certificate authorities of the SSL configuration stay
    // in force.
    if (!caFile.isEmpty()) configuration.setCaCertificates(QSslCertificate::fromPath(caFile, QSsl::Pem));
    socket->setSslConfiguration(configuration);
    connect(socket, qOverload<const QList<QSslError>&>(&QSslSocket::sslErrors), this,
        &CqvTaskwardenServer::slotPushSocketErrorHandler);

    // Handshake and final write each within the limit; the GUI thread never waits for them.
    QTimer* limit = new QTimer(socket);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, this, [this, socket] { pushFailed(socket); });
    connect(socket, &QSslSocket::encrypted, this, [this, socket, limit, frame] {
        // Restarts the running timer, so the write gets a full limit of its own instead of what
        // the handshake left over.
        limit->start(kPushTimeoutMs);
        // Only now: the handshake's own records are reported as written too.
        connect(socket, &QSslSocket::encryptedBytesWritten, this, [this, socket] {
            // The signal also comes after partial writes. The frame is out only when both the
            // plain and the encrypted queue are empty.
            if (socket->bytesToWrite() == 0 && socket->encryptedBytesToWrite() == 0) pushFinished(socket);
        });
        if (socket->write(frame) != frame.size()) pushFailed(socket);
    });
    connect(socket, &QSslSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError) { pushFailed(socket); });
    // Started before connecting, so the host lookup and the TCP connection count towards the
    // handshake's limit.
    limit->start(kPushTimeoutMs);
    socket->connectToHostEncrypted(host, port);
}

void CqvTaskwardenServer::pushFailed(QSslSocket* socket)
{
    // Encrypted: the frame could not be written in time; else the handshake failed, timed out or
    // was refused.
    if (socket->isEncrypted())
        qvDebug("CqvTaskwardenServer::sendPushNotification : Taskwarden server is not able to write data. "
                "Connection error to the Apple Push Notification Service.");
    else
        qvDebug(QStringLiteral("CqvTaskwardenServer::sendPushNotification : socket encryption warning - ")
                + socket->errorString());
    pushFinished(socket);
}

void CqvTaskwardenServer::pushFinished(QSslSocket* socket)
{
    // Cut off first, so that an error during the shutdown does not lead back into pushFailed().
    socket->disconnect(this);
    // The timer is a sender of its own, so the disconnect above does not silence it; left running,
    // it would report a finished push as failed.
    if (QTimer* limit = socket->findChild<QTimer*>()) limit->stop();
    // The frame is out (or the connection failed): the gateway's answer is not read.
    socket->disconnectFromHost();
}

void CqvTaskwardenServer::slotPushSocketErrorHandler(const QList<QSslError>& errors)
{
    // No TLS error is accepted: a failed verification ends the handshake and is logged there.
    for (const QSslError& error : errors)
        qvDebug(QStringLiteral("CqvTaskwardenServer::sendPushNotification : TLS error - ") + error.errorString());
}
