/*
 * Wraps one QString and gives it the operations of a settings text: UTF-8 conversion, token
 * lookup, number conversion, percent escapes and "file:" paths. Token numbers take one route: the
 * to... converters call numberText, which calls token, which relies on findToken for the bounds.
 * Escaping and decoding are a pair, so a change to the escapes of one must be matched in the
 * other. Failed lookups and conversions yield empty texts or 0 rather than errors.
 */
#include "Base/qvQString.h"

#include <QtCore/QFileInfo>

#include <cstdarg>
#include <cstdio>

namespace {
// Blank and tab only: a line feed counts as part of a token, although trimRight removes it from
// the end of a text.
inline bool isSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Takes both letter cases, though toUrlEncoded writes lower case only. The result -1 lets
// toUrlDecoded tell a non-digit from the digit 0.
int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}
} // namespace

// The explicit size keeps embedded zero bytes, which the const char* overload would take as the
// end of the text.
CqvQString::CqvQString(const std::string& text) : m_text(QString::fromUtf8(text.data(), int(text.size()))) { }

CqvQString::CqvQString(QChar c) : m_text(c) { }

CqvQString::CqvQString(const QString& text) : m_text(text) { }

CqvQString::CqvQString(const char* text) : m_text(text ? QString::fromUtf8(text) : QString()) { }

CqvQString::CqvQString(const CqvQString& first, const CqvQString& second)
    : m_text(first.m_text + second.m_text)
{ }

CqvQString::CqvQString(const CqvQString& first, const char* second)
    : m_text(first.m_text + QString::fromUtf8(second ? second : ""))
{ }

CqvQString::~CqvQString() = default;

CqvQString CqvQString::fromFilePath(const CqvQString& path)
{
    return CqvQString(stripFilePrefix(path.m_text));
}

CqvQString& CqvQString::operator=(const QString& text)
{
    m_text = text;
    return *this;
}

CqvQString& CqvQString::operator=(const char* text)
{
    m_text = text ? QString::fromUtf8(text) : QString();
    return *this;
}

CqvQString& CqvQString::operator=(const std::string& text)
{
    m_text = QString::fromUtf8(text.data(), int(text.size()));
    return *this;
}

// A null pointer compares like "", so it equals an empty text.
bool CqvQString::operator==(const char* text) const
{
    return m_text == QString::fromUtf8(text ? text : "");
}

std::string CqvQString::toStdString() const
{
    const QByteArray utf8 = m_text.toUtf8();
    return std::string(utf8.constData(), size_t(utf8.size()));
}

CqvQString CqvQString::mid(int first, int last) const
{
    if (last < first) return CqvQString(m_text.mid(first));
    return CqvQString(m_text.mid(first, last - first + 1));
}

CqvQString& CqvQString::append(const CqvQString& text)
{
    m_text.append(text.m_text);
    return *this;
}

// The byte is taken as Latin-1, unlike the const char* overload; UTF-8 text appended byte by byte
// would turn each non-ASCII character into several.
CqvQString& CqvQString::operator+=(char c)
{
    m_text.append(QLatin1Char(c));
    return *this;
}

CqvQString& CqvQString::operator+=(const char* text)
{
    if (text) m_text.append(QString::fromUtf8(text));
    return *this;
}

CqvQString& CqvQString::operator+=(QChar c)
{
    m_text.append(c);
    return *this;
}

bool CqvQString::insertIfLength(const CqvQString& text, int expectedLength, int position)
{
    if (text.m_text.length() != expectedLength) return false;
    m_text.insert(position, text.m_text);
    return true;
}

bool CqvQString::startsWith(const CqvQString& prefix, Qt::CaseSensitivity cs) const
{
    return m_text.startsWith(prefix.m_text, cs);
}

CqvQString& CqvQString::setNum(double value, char format, int precision)
{
    m_text.setNum(value, format, precision);
    return *this;
}

CqvQString& CqvQString::setNum(qlonglong value)
{
    m_text.setNum(value);
    return *this;
}

CqvQString& CqvQString::setNum(qulonglong value)
{
    m_text.setNum(value);
    return *this;
}

CqvQString& CqvQString::sprintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    m_text = QString::vasprintf(format, args);
    va_end(args);
    return *this;
}

// Works per UTF-16 unit, so a character outside the basic plane, stored as two units, becomes
// "__". The byte count always equals length().
QByteArray CqvQString::toLatin1Name() const
{
    QByteArray bytes;
    bytes.reserve(m_text.size());
    for (const QChar c : m_text) {
        const ushort u = c.unicode();
        bytes.append(u == 0 || u > 0xFF ? '_' : char(u));
    }
    return bytes;
}

CqvQString CqvQString::trimRight() const
{
    int n = m_text.size();
    while (n > 0 && (m_text.at(n - 1) == QLatin1Char('\n') || m_text.at(n - 1) == QLatin1Char(' '))) --n;
    return CqvQString(m_text.left(n));
}

// A run of separators counts as one: in "a  bc", token 1 skips "a" and both blanks, giving start 3
// and end 4. When the text runs out first, start is the text size and end one less, and the result
// is false.
bool CqvQString::findToken(int n, int& start, int& end) const
{
    const int size = m_text.size();
    start = 0;
    end = -1;
    int i = 0;
    for (int k = 0; k < n && i < size; ++k) {
        while (i < size && !isSeparator(m_text.at(i))) ++i;
        while (i < size && isSeparator(m_text.at(i))) ++i;
    }
    start = i;
    while (i < size && !isSeparator(m_text.at(i))) ++i;
    end = i - 1;
    return i > start;
}

CqvQString CqvQString::token(int n) const
{
    int start = 0;
    int end = -1;
    if (!findToken(n, start, end)) return CqvQString();
    return CqvQString(m_text.mid(start, end - start + 1));
}

// A missing token gives an empty text, which converts to 0. For "12 mm", toInt(0) is 12, while
// toInt() reads the whole text and gives 0.
QString CqvQString::numberText(int n) const
{
    return n < 0 ? m_text : token(n).m_text;
}

double CqvQString::toDouble(int n) const
{
    return numberText(n).toDouble();
}

float CqvQString::toFloat(int n) const
{
    return numberText(n).toFloat();
}

// The fixed base 10 reads "010" as 10; base detection would take it as octal.
int CqvQString::toInt(int n) const
{
    return numberText(n).toInt(nullptr, 10);
}

qlonglong CqvQString::toLongLong(int n) const
{
    return numberText(n).toLongLong(nullptr, 10);
}

qulonglong CqvQString::toULongLong(int n) const
{
    return numberText(n).toULongLong(nullptr, 10);
}

CqvQString CqvQString::toUrlEncoded() const
{
    QString out;
    out.reserve(m_text.size() + 16);
    for (const QChar c : m_text) {
        switch (c.unicode()) {
        case '\n':
        case '%':
        case '&':
        case ',':
        case ':':
        case ';':
        case '<':
        case '>':
        case '\\':
        case '{':
        case '}':
        case ' ':
        // A raw byte 0 would end the stored set early in a stream and cut the file when read
        // back; written as an escape it reads back as the same character.
        case 0:
            // Two digits are enough because every character escaped here is below 0x80: "{" is
            // 0x7B and becomes "%7b".
            out += QLatin1Char('%');
            out += QLatin1Char("0123456789abcdef"[(c.unicode() >> 4) & 0xF]);
            out += QLatin1Char("0123456789abcdef"[c.unicode() & 0xF]);
            break;
        default:
            out += c;
        }
    }
    return CqvQString(out);
}

CqvQString CqvQString::toUrlDecoded() const
{
    const int size = m_text.size();
    QString out;
    out.reserve(size);
    for (int i = 0; i < size; ++i) {
        const QChar c = m_text.at(i);
        // Only a raw U+0000 ends the text; one decoded from "%00" is appended and reading goes on.
        if (c.unicode() == 0) break;
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        if (i + 1 >= size) {
            std::printf("%s XML parsing error: i+2>size\n", "CqvQString::toUrlDecoded");
            std::fflush(stdout);
            break;
        }
        // Up to two hex digits; reading stops at the first non-digit, yet the walk still moves
        // past both characters, as the writer always writes two.
        int value = 0;
        for (int k = i + 1; k <= i + 2 && k < size; ++k) {
            const int d = hexDigit(m_text.at(k));
            if (d < 0) break;
            value = value * 16 + d;
        }
        out += QChar(ushort(value));
        i += 2;
    }
    // Trimming follows decoding, so trailing blanks and line feeds go even when they were escaped:
    // "a%0a" gives "a".
    return CqvQString(out).trimRight();
}

void CqvQString::splitFilePath(CqvQString* folder, CqvQString* baseName, CqvQString* suffix) const
{
    ::splitFilePath(*this, folder, baseName, suffix);
}

void splitFilePath(const CqvQString& path, CqvQString* folder, CqvQString* baseName, CqvQString* suffix)
{
    static const QString prefix = QStringLiteral("file:");
    // A copy is taken before any output is written, so an output may be the same object as the
    // input path.
    QString plain = path.toQString();
    const bool hadPrefix = plain.startsWith(prefix);
    if (hadPrefix) plain = plain.mid(prefix.size());
    const QFileInfo info(plain);
    // canonicalPath resolves symbolic links and needs an existing file. For a missing one the
    // folder output is empty, or just "file:" when the path had the prefix.
    const QString canonicalFolder = info.exists() ? info.canonicalPath() : QString();
    if (folder) *folder = CqvQString((hadPrefix ? prefix : QString()) + canonicalFolder);
    // Only the part after the last dot counts: "b.tar.gz" splits into "b.tar" and ".gz". For a
    // name ending in a dot the suffix is empty, and the base name keeps that dot.
    const QString ext = info.suffix();
    if (baseName) *baseName = CqvQString(ext.isEmpty() ? info.fileName() : info.completeBaseName());
    if (suffix && !ext.isEmpty()) *suffix = CqvQString(QLatin1Char('.') + ext);
}

QString stripFilePrefix(const QString& path)
{
    return path.mid(5);
}

// The prefix test is case-sensitive. An absolute path that has already been stripped passes
// through unchanged.
QString plainFilePath(const QString& path)
{
    return path.startsWith(QLatin1String("file:")) ? path.mid(5) : path;
}
