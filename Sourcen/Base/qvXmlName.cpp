/*
 * Converts names in both directions without a table: the mark at the front alone tells decode
 * whether there is anything to undo. For that reason a name that itself starts with the mark
 * counts as not plain and is escaped.
 */
#include "Base/qvXmlName.h"

namespace {
const QLatin1String kEscapedMark("_-");

bool isPlainName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(kEscapedMark)) return false;
    for (int i = 0; i < name.size(); ++i) {
        const ushort c = name.at(i).unicode();
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool other = (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!letter && (i == 0 || !other)) return false;
    }
    return true;
}
} // namespace

QString NqvXmlName::encode(const QString& name)
{
    if (isPlainName(name)) return name;
    QString encoded = kEscapedMark;
    // "A 1" becomes "_-A_00201": the code has a fixed width of four digits, so the "1" after it is
    // not taken for part of it.
    for (const QChar c : name) {
        const ushort code = c.unicode();
        if (code < 0x80 && QChar::isLetterOrNumber(code))
            encoded += c;
        else
            encoded += QStringLiteral("_%1").arg(code, 4, 16, QLatin1Char('0'));
    }
    return encoded;
}

QString NqvXmlName::decode(const QString& elementName)
{
    if (!elementName.startsWith(kEscapedMark)) return elementName;
    QString name;
    for (int i = kEscapedMark.size(); i < elementName.size(); ++i) {
        if (elementName.at(i) != QLatin1Char('_')) {
            name += elementName.at(i);
            continue;
        }
        bool ok = false;
        const ushort code = elementName.mid(i + 1, 4).toUShort(&ok, 16);
        // A code cut off at the end may still parse as a number, as in "_-A_00"; the length test
        // catches it and the input comes back unchanged.
        if (!ok || i + 4 >= elementName.size()) return elementName;
        name += QChar(code);
        i += 4;
    }
    return name;
}
