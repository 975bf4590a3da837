#pragma once

#include <QtCore/QString>

// How text reaches a log line. The log is read by people and by support scripts line by line:
// text that came from outside (a name from a file, an archive entry, a settings key) must not
// be able to start a line of its own, hide itself behind terminal escapes or fill the disk.
namespace NqvLogText {
// The characters of an outside value that a log line shows; the rest is counted, not written.
constexpr int kQuotedCharacters = 256;
// No single line grows beyond this many characters, whatever its caller put into it.
constexpr int kLineCharacters = 65536;

// An outside value for a log line: in double quotes, with backslashes, double quotes and
// control characters escaped ("\n", "\x1b"), cut after `bound` characters with
// "… (N more)" behind the closing quote.
QString quoted(const QString& text, int bound = kQuotedCharacters);
// The text of one log entry: line breaks followed by an indent, so that only an entry's first
// line starts at the margin, other control characters escaped; cut after kLineCharacters with
// "… (N more)".
QString line(const QString& text);
} // namespace NqvLogText
