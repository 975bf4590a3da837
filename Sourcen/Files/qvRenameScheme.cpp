/*
 * Builds output names from a mode, a base name and an index kept as decimal text, so that leading
 * zeros and any length survive counting. set() checks all three values before it stores one,
 * makeName() only reads them, and the two index steps replace the text through the static digit
 * routines. The values sit in one shared block: a write through the pointer detaches a copy first,
 * while const methods read the block in place.
 */
#include "Files/qvRenameScheme.h"

#include "Files/qvFile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QSharedData>

struct CqvRenameScheme::Data : QSharedData
{
    int mode = 0;
    QString baseName;
    QString startIndex;
    QString errorText;
};

namespace {
// ASCII digits only, because the index routines compare with '0' and '9' and step the character
// code by one; an empty text is no number.
bool isDecimal(const QString& text)
{
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// "-" followed by digits of which one is not 0; everything else counts as 0 or more.
bool isNegativeNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    // " -05 " counts as negative, while "-0", "-" and "-5a" do not.
    if (!trimmed.startsWith(QLatin1Char('-'))) return false;
    const QString digits = trimmed.mid(1);
    if (!isDecimal(digits)) return false;
    for (const QChar c : digits)
        if (c != QLatin1Char('0')) return true;
    return false;
}
} // namespace

CqvRenameScheme::CqvRenameScheme() : d(new Data) {}

CqvRenameScheme::CqvRenameScheme(int mode, const QString& baseName, const QString& startIndex) : d(new Data)
{
    set(mode, baseName, startIndex);
}

CqvRenameScheme::CqvRenameScheme(const CqvRenameScheme& other) = default;
CqvRenameScheme& CqvRenameScheme::operator=(const CqvRenameScheme& other) = default;
CqvRenameScheme::~CqvRenameScheme() = default;

bool CqvRenameScheme::operator==(const CqvRenameScheme& other) const
{
    // The error text counts too: two schemes with the same three values differ while one of them
    // still holds a refusal.
    return d->mode == other.d->mode && d->baseName == other.d->baseName
        && d->startIndex == other.d->startIndex && d->errorText == other.d->errorText;
}

bool CqvRenameScheme::set(int mode, const QString& baseName, const QString& startIndex)
{
    // The first check that fails sets the text and ends the call, so a call with several bad
    // values reports the mode first.
    if (mode < 0 || mode > 3) {
        d->errorText = QCoreApplication::translate("CqvRenameScheme",
            "The given renameType value (%1) is out of bound (0..3)")
                           .arg(mode);
        return false;
    }
    if (isNegativeNumber(startIndex)) {
        d->errorText = QCoreApplication::translate("CqvRenameScheme",
            "The given startIndex value (%1) is out of bound (0..)")
                           .arg(startIndex);
        return false;
    }
    // The base name becomes part of a file name in the output folder: a "/" would carry the
    // result into another folder.
    if (!CqvFile::isValidFilename(baseName)) {
        d->errorText = QCoreApplication::translate("CqvRenameScheme",
            "The given baseName value (%1) is not a valid file name")
                           .arg(baseName);
        return false;
    }
    d->mode = mode;
    d->baseName = baseName;
    d->startIndex = startIndex;
    // A success removes the text an earlier refusal left behind.
    d->errorText.clear();
    return true;
}

int CqvRenameScheme::mode() const
{
    return d->mode;
}

QString CqvRenameScheme::baseName() const
{
    return d->baseName;
}

QString CqvRenameScheme::startIndex() const
{
    return d->startIndex;
}

QString CqvRenameScheme::errorText() const
{
    return d->errorText;
}

QString CqvRenameScheme::makeName(const QString& sourcePath) const
{
    // Paths keep their "/" and any "\": on this system "\" is an ordinary file-name character.
    QString prefix;
    QString name = d->baseName;
    // With base name "scan" and index "007", "/in/a" gives "/in/a" in mode 0, "/in/scan007" in
    // mode 1 and "/in/scan 007" in mode 2. A relative folder comes out absolute.
    if (sourcePath.contains(QLatin1Char('/'))) {
        const QFileInfo info(sourcePath);
        prefix = info.absolutePath() + QLatin1Char('/');
        if (d->mode == 0) name = info.fileName();
    }
    if (d->mode == 2) name += QLatin1Char(' ');
    if (d->mode >= 1 && d->mode <= 3) name += d->startIndex;
    return prefix + name;
}

void CqvRenameScheme::advanceIndex()
{
    if (d->mode < 1 || d->mode > 3) return;
    d->startIndex = incrementedDecimal(d->startIndex);
}

void CqvRenameScheme::stepBackIndex()
{
    if (d->mode < 1 || d->mode > 3) return;
    d->startIndex = decrementedDecimal(d->startIndex);
}

QString CqvRenameScheme::makeNameAndAdvance(const QString& sourcePath)
{
    // The name is made before the step, so the first one carries the start index itself.
    const QString name = makeName(sourcePath);
    advanceIndex();
    return name;
}

QString CqvRenameScheme::incrementedDecimal(const QString& digits)
{
    if (!isDecimal(digits)) return QStringLiteral("1");
    QString result = digits;
    // Trailing nines turn to 0 until a smaller digit takes the carry: "0199" becomes "0200".
    for (int i = result.size() - 1; i >= 0; --i) {
        if (result[i] != QLatin1Char('9')) {
            result[i] = QChar(result[i].unicode() + 1);
            return result;
        }
        result[i] = QLatin1Char('0');
    }
    // Reached with nines alone: "999" has become "000" and grows by a digit to "1000".
    return QLatin1Char('1') + result;
}

QString CqvRenameScheme::decrementedDecimal(const QString& digits)
{
    if (!isDecimal(digits)) return digits;
    bool positive = false;
    for (const QChar c : digits)
        if (c != QLatin1Char('0')) positive = true;
    // Without this return the borrow would run through an all-zero text and turn "000" into "999".
    if (!positive) return digits;
    QString result = digits;
    // The borrow turns trailing zeros to 9: "0200" becomes "0199", and "1000" becomes "0999", not
    // "999", as the width stays.
    for (int i = result.size() - 1; i >= 0; --i) {
        if (result[i] != QLatin1Char('0')) {
            result[i] = QChar(result[i].unicode() - 1);
            return result;
        }
        result[i] = QLatin1Char('9');
    }
    return result;
}
