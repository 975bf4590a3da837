#include "Base/qvXmlParameterSet.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"

#include <QtCore/QIODevice>

namespace {
const char* const rootName = "ParameterSet";
}

void CqvXmlParameterSet::fromParameterSet(const CqvParameterSet& set)
{
    clear();
    getRoot().setName(CqvQString(rootName));
    getRoot().addParameterChildren(set);
}

CqvParameterSet CqvXmlParameterSet::toParameterSet() const
{
    CqvParameterSet set;
    if (getRoot().getName() == rootName) getRoot().readParameterChildren(set);
    return set;
}

QByteArray parameterSetBytes(const CqvParameterSet& set)
{
    CqvXmlParameterSet xml;
    xml.fromParameterSet(set);
    QByteArray bytes = xml.toString().toQString().toUtf8();
    bytes.append('\0');
    return bytes;
}

SqvSaveStatus saveParameterSetFile(const QString& path, const CqvParameterSet& set, NqvSaveFile::EqvReport report)
{
    return NqvSaveFile::save(path, parameterSetBytes(set), report);
}

QIODevice& writeParameterSet(QIODevice& device, const CqvParameterSet& set)
{
    const QByteArray bytes = parameterSetBytes(set);
    if (device.write(bytes) != bytes.size())
        qvDebug("writeParameterSet : Error: cannot write the parameter set: %s",
            device.errorString().toUtf8().constData());
    return device;
}

QIODevice& readParameterSet(QIODevice& device, CqvParameterSet& set)
{
    // Consume exactly one stored set: up to and including its byte 0, nothing after it. A set
    // beyond the XML files' limit is refused before it is read (and, from a stream, before it
    // outgrows the limit): it would end in an allocation failure.
    set = CqvParameterSet();
    if (!device.isSequential() && device.size() - device.pos() > CqvXml::kMaximumFileBytes) {
        qvDebug(QStringLiteral("readParameterSet : Error: the settings are not read: %1 bytes, more than %2")
                    .arg(device.size() - device.pos())
                    .arg(CqvXml::kMaximumFileBytes));
        return device;
    }
    QByteArray bytes;
    for (;;) {
        if (bytes.size() > CqvXml::kMaximumFileBytes) {
            qvDebug(QStringLiteral("readParameterSet : Error: the settings are not read: more than %1 bytes")
                        .arg(CqvXml::kMaximumFileBytes));
            return device;
        }
        const QByteArray chunk = device.peek(1 << 16);
        if (chunk.isEmpty()) break;
        const int zero = chunk.indexOf('\0');
        if (zero >= 0) {
            bytes += chunk.left(zero);
            device.skip(zero + 1);
            break;
        }
        bytes += chunk;
        device.skip(chunk.size());
    }
    CqvXmlParameterSet xml;
    // A set whose XML breaks off still gives the entries read before the break.
    xml.parse(CqvQString(QString::fromUtf8(bytes)));
    set = xml.toParameterSet();
    return device;
}
