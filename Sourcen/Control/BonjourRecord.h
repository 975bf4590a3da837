#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>

// One DNS-SD service record: its name, its registered type ("_VelmoraTaskwarden._tcp") and its
// reply domain (empty: the default domain). A meta type, so that it travels in queued signals.
class BonjourRecord
{
public:
    BonjourRecord() = default;
    BonjourRecord(const QString& name, const QString& regType, const QString& domain)
        : serviceName(name), registeredType(regType), replyDomain(domain)
    {
    }

    bool operator==(const BonjourRecord& other) const
    {
        return serviceName == other.serviceName && registeredType == other.registeredType
               && replyDomain == other.replyDomain;
    }
    bool operator!=(const BonjourRecord& other) const { return !(*this == other); }

    QString serviceName;
    QString registeredType;
    QString replyDomain;
};

Q_DECLARE_METATYPE(BonjourRecord)
