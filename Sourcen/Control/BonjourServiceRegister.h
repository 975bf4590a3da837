#pragma once

#include "Control/BonjourRecord.h"
#include "Platform/qvDnsSd.h"

#include <QtCore/QObject>

class QSocketNotifier;

// Announces one service on the local network through DNS Service Discovery and withdraws it
// when destroyed. The library's replies are read inside the Qt event loop: a notifier watches
// the library's socket. Without the library every registration fails with an error code and
// nothing else happens.
//
// Everything runs on the owning thread (the GUI thread): the callback runs inside the library's
// result processing there, so the signals are emitted there too.
class BonjourServiceRegister : public QObject
{
    Q_OBJECT
public:
    explicit BonjourServiceRegister(QObject* parent = nullptr);
    ~BonjourServiceRegister() override;

    // A second call after a registration has started is refused with a log line; a registration
    // the library refused at once leaves the object free to try again.
    void registerService(const BonjourRecord& record, quint16 servicePort);

    // The record as the daemon registered it (its name may have been changed); empty until then.
    BonjourRecord registeredRecord() const { return bonjourRecord; }

signals:
    // A DNS-SD error code, never 0.
    void error(DNSServiceErrorType error);
    void serviceRegistered(const BonjourRecord& record);

private slots:
    void bonjourSocketReadyRead();

private:
    static void DNSSD_API bonjourRegisterService(DNSServiceRef serviceRef, DNSServiceFlags flags,
                                                 DNSServiceErrorType errorCode, const char* name,
                                                 const char* regType, const char* domain,
                                                 void* context);

    DNSServiceRef dnssref = nullptr;
    QSocketNotifier* bonjourSocket = nullptr;
    BonjourRecord bonjourRecord;
};
