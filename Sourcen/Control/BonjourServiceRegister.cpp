/*
 * Announces one service through DNS-SD and passes the library's replies on as Qt signals.
 * registerService() starts the request and puts a notifier on the library's socket; when that
 * becomes readable, the slot lets the library process its reply, which calls back into
 * bonjourRegisterService(). dnssref is the shared state: non-null blocks a second registration,
 * and the destructor releases it.
 */
#include "Control/BonjourServiceRegister.h"

#include "Base/qvLogFile.h"

#include <QtCore/QSocketNotifier>
#include <QtCore/QtEndian>

BonjourServiceRegister::BonjourServiceRegister(QObject* parent)
    : QObject(parent)
{
    // Both types are arguments of this class's signals, and a queued connection can carry only
    // registered types.
    qRegisterMetaType<BonjourRecord>("BonjourRecord");
    qRegisterMetaType<DNSServiceErrorType>("DNSServiceErrorType");
}

BonjourServiceRegister::~BonjourServiceRegister()
{
    if (dnssref)
    {
        // withdraws the announcement
        NqvDnsSd::refDeallocate(dnssref);
        dnssref = nullptr;
    }
}

// servicePort is in host byte order and is swapped for the library: 8080 is 0x1F90 and goes out as
// the bytes 1F 90.
void BonjourServiceRegister::registerService(const BonjourRecord& record, quint16 servicePort)
{
    if (dnssref)
    {
        qvDebug("Warning: Already registered a service for this object, aborting new register");
        return;
    }
    // Named variables, because the pointers from constData() must stay valid until the call
    // returns.
    const QByteArray name = record.serviceName.toUtf8();
    const QByteArray regType = record.registeredType.toUtf8();
    const QByteArray domain = record.replyDomain.toUtf8();
    // flags 0, every interface, the local host, no text record; an empty domain is the default one
    const DNSServiceErrorType err = NqvDnsSd::registerService(
        &dnssref, 0, 0, name.constData(), regType.constData(),
        record.replyDomain.isEmpty() ? nullptr : domain.constData(), nullptr,
        qToBigEndian(servicePort), 0, nullptr, bonjourRegisterService, this);
    if (err != kDNSServiceErr_NoError)
    {
        // the library leaves the reference unset when it refuses at once; a later call may retry
        dnssref = nullptr;
        emit error(err);
        return;
    }
    const int sockfd = NqvDnsSd::refSockFD(dnssref);
    if (sockfd == -1)
    {
        emit error(NqvDnsSd::kErrInvalid);
        return;
    }
    bonjourSocket = new QSocketNotifier(sockfd, QSocketNotifier::Read, this);
    // activated is overloaded on the descriptor's type: the int form, by its signature
    connect(bonjourSocket, SIGNAL(activated(int)), this, SLOT(bonjourSocketReadyRead()));
}

void BonjourServiceRegister::bonjourSocketReadyRead()
{
    // Unless the reply is read here, the socket stays readable and the notifier keeps firing.
    const DNSServiceErrorType err = NqvDnsSd::processResult(dnssref);
    if (err != kDNSServiceErr_NoError)
        emit error(err);
}

void BonjourServiceRegister::bonjourRegisterService(DNSServiceRef, DNSServiceFlags,
                                                    DNSServiceErrorType errorCode, const char* name,
                                                    const char* regType, const char* domain,
                                                    void* context)
{
    auto* self = static_cast<BonjourServiceRegister*>(context);
    if (errorCode != kDNSServiceErr_NoError)
    {
        emit self->error(errorCode);
        return;
    }
    // Stored before the signal, so a receiver that calls registeredRecord() already gets the new
    // record.
    self->bonjourRecord = BonjourRecord(QString::fromUtf8(name), QString::fromUtf8(regType),
                                        QString::fromUtf8(domain));
    emit self->serviceRegistered(self->bonjourRecord);
}
