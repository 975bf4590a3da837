// Feeds arbitrary text to the log's line formatting: a quoted outside value must never hold a
// character that starts or rewrites a line, and must give back exactly the characters it shows;
// a whole entry may break its line only with the indent that marks a continuation; both stay
// within their bounds.
#include "Base/qvLogText.h"

#include <cstdint>
#include <cstdlib>

namespace {
bool breaksLine(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}

// The characters between the quotes of a quoted value, unescaped.
QString unquote(const QString& quoted, int& end)
{
    QString out;
    int i = 1;
    while (i < quoted.size() && quoted.at(i) != QLatin1Char('"')) {
        if (quoted.at(i) != QLatin1Char('\\')) {
            out += quoted.at(i++);
            continue;
        }
        const QChar kind = quoted.at(i + 1);
        if (kind == QLatin1Char('n'))
            out += QLatin1Char('\n'), i += 2;
        else if (kind == QLatin1Char('r'))
            out += QLatin1Char('\r'), i += 2;
        else if (kind == QLatin1Char('t'))
            out += QLatin1Char('\t'), i += 2;
        else if (kind == QLatin1Char('x'))
            out += QChar(quoted.mid(i + 2, 2).toUShort(nullptr, 16)), i += 4;
        else if (kind == QLatin1Char('u'))
            out += QChar(quoted.mid(i + 2, 4).toUShort(nullptr, 16)), i += 6;
        else
            out += kind, i += 2;
    }
    end = i;
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const int bound = data[0];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1));

    const QString quoted = NqvLogText::quoted(text, bound);
    for (const QChar c : quoted)
        if (breaksLine(c) || c == QLatin1Char('\t')) std::abort();
    if (!quoted.startsWith(QLatin1Char('"'))) std::abort();
    int end = 0;
    const QString shown = unquote(quoted, end);
    if (end >= quoted.size() || shown.size() > bound || !text.startsWith(shown)) std::abort();
    const QString rest = quoted.mid(end + 1);
    if (shown.size() == text.size()
            ? !rest.isEmpty()
            : rest != QStringLiteral(" \u2026 (%1 more)").arg(text.size() - shown.size()))
        std::abort();

    // Only the entry's first line starts at the margin: every break is followed by the indent.
    const QString line = NqvLogText::line(text);
    for (int i = 0; i < line.size(); ++i) {
        if (line.at(i) == QLatin1Char('\n') && line.mid(i + 1, 4) == QLatin1String("    ")) continue;
        if (breaksLine(line.at(i))) std::abort();
    }
    if (line.size() > 8 * NqvLogText::kLineCharacters) std::abort();
    return 0;
}
