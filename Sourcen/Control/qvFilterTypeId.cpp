/*
 * Unpacks an id from its top byte down: 0x41420043 gives "AB", 0 an empty text.
 */
#include "Control/qvFilterTypeId.h"

QString NqvFilterTypeId::toText(quint32 typeId)
{
    QString text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = char((typeId >> shift) & 0xFFu);
        if (c == 0) break;
        text.append(QLatin1Char(c));
    }
    return text;
}
