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

QIODevice& writeParameterSet(QIODevice& device, const CqvParameterSet& set)
{
    CqvXmlParameterSet xml;
    xml.fromParameterSet(set);
    QByteArray bytes = xml.toString().toQString().toUtf8();
    bytes.append('\0');
    if (device.write(bytes) != bytes.size())
        qvDebug("writeParameterSet : Error: cannot write the parameter set: %s",
            device.errorString().toUtf8().constData());
    return device;
}

QIODevice& readParameterSet(QIODevice& device, CqvParameterSet& set)
{
    // Consume exactly one stored set: up to and including its byte 0, nothing after it.
    QByteArray bytes;
    for (;;) {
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
