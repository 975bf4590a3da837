#include "Base/qvLogText.h"

namespace {
const char kContinuation[] = "\n    ";

// Characters that end or rewrite a line on some reader: the C0 and C1 controls, DEL and the
// Unicode line and paragraph separators.
bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

void appendEscaped(QString& out, char16_t c)
{
    switch (c) {
    case u'\n':
        out += QLatin1String("\\n");
        return;
    case u'\r':
        out += QLatin1String("\\r");
        return;
    case u'\t':
        out += QLatin1String("\\t");
        return;
    default:
        break;
    }
    if (c <= 0xFF)
        out += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    else
        out += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
}

// "… (N more)" for what was left out.
QString moreText(qint64 count)
{
    return QStringLiteral("\u2026 (%1 more)").arg(count);
}

// The first `bound` characters of `text`, not splitting a surrogate pair, as a count.
int cutAt(const QString& text, int bound)
{
    if (bound < 0) bound = 0;
    if (text.size() <= bound) return text.size();
    int end = bound;
    if (end > 0 && text.at(end - 1).isHighSurrogate()) --end;
    return end;
}
} // namespace

QString NqvLogText::quoted(const QString& text, int bound)
{
    const int end = cutAt(text, bound);
    QString out;
    out.reserve(end + 2);
    out += QLatin1Char('"');
    for (int i = 0; i < end; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\\' || c == u'"') {
            out += QLatin1Char('\\');
            out += QChar(c);
        } else if (isControl(c)) {
            appendEscaped(out, c);
        } else {
            out += QChar(c);
        }
    }
    out += QLatin1Char('"');
    if (end < text.size()) out += QLatin1Char(' ') + moreText(text.size() - end);
    return out;
}

QString NqvLogText::line(const QString& text)
{
    const int end = cutAt(text, kLineCharacters);
    QString out;
    out.reserve(end);
    for (int i = 0; i < end; ++i) {
        const char16_t c = text.at(i).unicode();
        // A tab keeps a line a line; a line break of our own messages (a dump over several
        // lines) stays, indented, so that no text can make a line that looks stamped; the
        // rest would start or rewrite a line.
        if (c == u'\n')
            out += QLatin1String(kContinuation);
        else if (c != u'\t' && isControl(c))
            appendEscaped(out, c);
        else
            out += QChar(c);
    }
    if (end < text.size()) out += moreText(text.size() - end);
    return out;
}
