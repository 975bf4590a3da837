/*
 * Keeps value texts under string keys and turns typed values into those texts and back. A number
 * or flag becomes a token with a trailing space, so joined tokens form lists, whose first token is
 * the count; dialog states use tabs instead. Preset titles and the keys and values of nested sets
 * are escaped so that each stays one token. The typed setters store their text through setRaw. The
 * getters go through find and leave the caller's variable as it was when the key is absent, so a
 * default set beforehand stays.
 */
#include "Base/qvParameterSet.h"

#include "Base/qvDialogItemState.h"
#include "Base/qvLogFile.h"
#include "Base/qvSCCPreset.h"

#include <QtCore/QRect>
#include <QtCore/QStringList>
#include <QtGui/QColor>

#include <climits>
#include <cmath>

namespace {
// Besides "~", escapeValueToken encodes just these two characters; a new separator here needs an
// escape there, or stored texts would split.
inline bool isSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// All tokens of a value text in one pass, numbered as CqvQString::findToken numbers them (a
// text that starts with a separator has an absent token 0). Lists read from stored values use
// it so that a long list costs one walk, not one walk per token.
class CqvValueTokens
{
public:
    explicit CqvValueTokens(const QString& text) : m_text(text)
    {
        const int size = text.size();
        int i = 0;
        // For " 5 7" the empty span takes number 0, so "5" is token 1 and "7" token 2.
        if (size > 0 && isSeparator(text.at(0))) m_spans.append({0, 0});
        while (i < size) {
            while (i < size && isSeparator(text.at(i))) ++i;
            const int start = i;
            while (i < size && !isSeparator(text.at(i))) ++i;
            // After trailing separators start is the end of the text, and no empty span is added.
            if (i > start) m_spans.append({start, i - start});
        }
    }
    // Token n exists and has at least one character.
    bool has(qint64 n) const { return n >= 0 && n < m_spans.size() && m_spans[int(n)].second > 0; }
    // Includes an absent token 0, so a text of nothing but separators counts as one.
    qint64 count() const { return m_spans.size(); }
    QString text(qint64 n) const
    {
        if (!has(n)) return QString();
        return m_text.mid(m_spans[int(n)].first, m_spans[int(n)].second);
    }
    // An absent token and one that is no decimal number both read as 0; callers that must tell
    // them apart ask has() first.
    qint64 toInt(qint64 n) const { return has(n) ? text(n).toLongLong(nullptr, 10) : 0; }
    quint64 toULongLong(qint64 n) const { return has(n) ? text(n).toULongLong(nullptr, 10) : 0; }

private:
    // A reference, not a copy: the string has to outlive this object.
    const QString& m_text;
    QVector<QPair<int, int>> m_spans;
};

// Undoes escapeValueToken for one token without its separator: "a~0020b" gives "a b".
CqvQString unescapeToken(const QString& token)
{
    // Has to come before the loop, which would keep "~NULL" as plain text because "N" is no hex
    // digit. A real text "~NULL" is stored as "~007eNULL" and does not meet this test.
    if (token == QLatin1String("~NULL")) return CqvQString();
    QString out;
    out.reserve(token.size());
    const int size = token.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = token.at(i);
        if (c != QLatin1Char('~')) {
            out += c;
            continue;
        }
        // Up to four hex digits as far as the token reaches. A "~" without any digit after
        // it is not something the writer produces; it is kept as it stands.
        int value = 0;
        int digits = 0;
        // A shorter run ends with the token or at the first other character: "~41" gives "A" and
        // "~41g" gives "Ag".
        while (digits < 4 && i + 1 + digits < size) {
            const ushort u = token.at(i + 1 + digits).unicode();
            int d = -1;
            if (u >= '0' && u <= '9')
                d = u - '0';
            else if (u >= 'a' && u <= 'f')
                d = u - 'a' + 10;
            else if (u >= 'A' && u <= 'F')
                d = u - 'A' + 10;
            if (d < 0) break;
            value = value * 16 + d;
            ++digits;
        }
        if (digits == 0) {
            out += c;
            continue;
        }
        out += QChar(ushort(value));
        // Steps over the digits; the loop's own ++i accounts for the "~".
        i += digits;
    }
    return CqvQString(out);
}

// Writes the number of states, then ten tab-ended fields for each. valueStringToDialogStates reads
// them by position, so a field added or moved here has to change there too, along with the ten in
// its checks.
CqvQString dialogStatesToValueString(const QList<SqvDialogItemState>& states)
{
    const QChar tab(QLatin1Char('\t'));
    QString out = QString::number(states.size()) + tab;
    auto flag = [](bool b) { return b ? QLatin1String("1") : QLatin1String("0"); };
    for (const SqvDialogItemState& s : states) {
        out += s.name + tab;
        out += flag(s.expanded) + tab;
        out += flag(s.defaultMode) + tab;
        out += flag(s.canBeActivated) + tab;
        // Corners rather than a size: QRect's right() is left + width - 1, so a 100 by 50
        // rectangle at 10, 20 is stored as 10, 20, 109, 69.
        out += QString::number(s.geometry.left()) + tab;
        out += QString::number(s.geometry.top()) + tab;
        out += QString::number(s.geometry.right()) + tab;
        out += QString::number(s.geometry.bottom()) + tab;
        out += flag(s.closable) + tab;
        out += flag(s.floating) + tab;
    }
    return CqvQString(out);
}

// Appends to `states` without clearing it. When the count and the fields disagree nothing is
// appended, not even the states that are complete.
void valueStringToDialogStates(const CqvQString& value, QList<SqvDialogItemState>& states)
{
    // The tab after the last field would leave an empty part at the end and upset the check for a
    // multiple of ten.
    QStringList parts = value.toQString().split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) return;
    const qint64 count = parts.takeFirst().toLongLong();
    // Compared by division: a damaged count times ten would overflow.
    if (count < 0 || parts.size() % 10 != 0 || parts.size() / 10 != count) return;
    for (int i = 0; i < parts.size(); i += 10) {
        auto flag = [&](int k) { return parts[i + k].toInt() != 0; };
        SqvDialogItemState s;
        s.name = parts[i];
        s.expanded = flag(1);
        s.defaultMode = flag(2);
        s.canBeActivated = flag(3);
        // The two-point constructor takes the inclusive bottom right corner, matching the right()
        // and bottom() that were written.
        s.geometry = QRect(QPoint(parts[i + 4].toInt(), parts[i + 5].toInt()),
            QPoint(parts[i + 6].toInt(), parts[i + 7].toInt()));
        s.closable = flag(8);
        s.floating = flag(9);
        states.append(s);
    }
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Value tokens

CqvQString intToValueString(qint64 value)
{
    // The trailing space ends the token, so these texts can be joined as they are.
    return CqvQString(QString::number(value) + QLatin1Char(' '));
}

CqvQString sizeToValueString(quint64 value)
{
    return CqvQString(QString::number(value) + QLatin1Char(' '));
}

namespace {
// The text QString::number(value, 'e', 16) gives for a whole number below 10^15 in magnitude
// (not a negative zero), with the separator: such a number is exact as a double and in the 17
// digits of the form, so its digits are written as they are. The double conversion made
// handing on settings with many whole-number values (the colour filter's matrices) slow, and
// settings are handed on several times whenever a frame is set up or shown.
bool wholeNumberValueString(double value, QString& text)
{
    // The negated comparison also turns away NaN. A negative zero is left to QString::number
    // because `value < 0.0` is false for it and the sign would be lost.
    if (!(std::fabs(value) < 1e15) || value != std::trunc(value) || (value == 0.0 && std::signbit(value)))
        return false;
    const bool negative = value < 0.0;
    unsigned long long magnitude = static_cast<unsigned long long>(std::fabs(value));
    char digits[20];
    int count = 0;
    // The lowest digit comes first: 1234 is collected as 4, 3, 2, 1. A do loop, so that 0 still
    // gets its one digit.
    do {
        digits[count++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    char token[32];
    int n = 0;
    if (negative) token[n++] = '-';
    // Highest digit, point, the other digits, then zeros up to 16 decimals: 1234 becomes
    // "1.2340000000000000e+03 ".
    token[n++] = digits[count - 1];
    token[n++] = '.';
    for (int i = count - 2; i >= 0; --i) token[n++] = digits[i];
    for (int i = count - 1; i < 16; ++i) token[n++] = '0';
    // At most 14 for a magnitude below 10^15, so a plus sign and two digits are enough.
    const int exponent = count - 1;
    token[n++] = 'e';
    token[n++] = '+';
    token[n++] = char('0' + exponent / 10);
    token[n++] = char('0' + exponent % 10);
    token[n++] = ' ';
    text = QString::fromLatin1(token, n);
    return true;
}
} // namespace

CqvQString doubleToValueString(double value)
{
    QString text;
    if (wholeNumberValueString(value, text)) return CqvQString(text);
    // One digit before the point and 16 after it are enough for a fraction such as 0.1 to read
    // back as the same double.
    return CqvQString(QString::number(value, 'e', 16) + QLatin1Char(' '));
}

CqvQString doublePairToValueString(double first, double second)
{
    return CqvQString(doubleToValueString(first).toQString() + doubleToValueString(second).toQString());
}

CqvQString boolToValueString(bool value)
{
    return CqvQString(value ? "TRUE " : "FALSE ");
}

qint64 valueTokenToInt(const CqvQString& value, int n)
{
    return value.toLongLong(n);
}

quint64 valueTokenToULongLong(const CqvQString& value, int n)
{
    return value.toULongLong(n);
}

double valueTokenToDouble(const CqvQString& value, int n)
{
    return value.toDouble(n);
}

// Just the exact text "TRUE" is true; "true" and "1" read as false.
bool valueTokenToBool(const CqvQString& value, int n)
{
    return value.token(n) == "TRUE";
}

// Makes one token of a text that may hold separators: "a b~" becomes "a~0020b~007e ".
CqvQString escapeValueToken(const CqvQString& text)
{
    // Without a placeholder an empty text would vanish between two separators and the tokens after
    // it would move down by one number.
    if (text.isEmpty()) return CqvQString("~NULL ");
    const QString& in = text.toQString();
    QString out;
    out.reserve(in.size() + 8);
    for (const QChar c : in) {
        // Four digits each time, since unescapeToken takes up to four: a short "~20" followed by
        // the text "1a" would be read as the single character 201a.
        if (c == QLatin1Char('\t') || c == QLatin1Char(' ') || c == QLatin1Char('~'))
            out += QString::asprintf("~%04x", unsigned(c.unicode()));
        else
            out += c;
    }
    out += QLatin1Char(' ');
    return CqvQString(out);
}

CqvQString unescapeValueToken(const CqvQString& value, int n)
{
    int start = 0;
    int end = -1;
    if (!value.findToken(n, start, end)) return CqvQString();
    // The end position is that of the token's last character, hence the + 1.
    return unescapeToken(value.toQString().mid(start, end - start + 1));
}

// The key "a b" with the value "5 " gives "1 a~0020b 5~0020 ". A nested set inside a nested set is
// escaped once more, "~0020" becoming "~007e0020", so each level of reading takes off one layer.
CqvQString parameterSetToValueString(const CqvParameterSet& set)
{
    QString out = sizeToValueString(quint64(set.size())).toQString();
    for (const auto& entry : set) {
        out += escapeValueToken(entry.first).toQString();
        out += escapeValueToken(entry.second).toQString();
    }
    return CqvQString(out);
}

// Replaces what `set` held, even when the value has no pairs. Of a key that occurs twice the later
// value stays.
void valueStringToParameterSet(const CqvQString& value, CqvParameterSet& set)
{
    set.clear();
    const CqvValueTokens tokens(value.toQString());
    const quint64 count = tokens.toULongLong(0);
    // The stored count is not trusted: reading stops at the first pair that is not there.
    for (quint64 i = 0; i < count; ++i) {
        // Token 0 is the count, so pair 0 is tokens 1 and 2, pair 1 tokens 3 and 4.
        const qint64 k = qint64(2 * i + 1);
        if (!tokens.has(k) || !tokens.has(k + 1)) break;
        set.setValue(unescapeToken(tokens.text(k)).toStdString(), unescapeToken(tokens.text(k + 1)));
    }
}

// ---------------------------------------------------------------------------------------------
// Map operations

CqvParameterSet::~CqvParameterSet() = default;

CqvParameterSet& CqvParameterSet::operator=(const CqvParameterSet& other)
{
    // The copy is complete before the swap: if copying throws, this set is unchanged, and
    // assigning a set to itself does no harm.
    CqvParameterSet copy(other);
    swap(copy);
    return *this;
}

// Exchanges the entries instead of emptying the source, so `other` holds this set's former entries
// afterwards.
CqvParameterSet& CqvParameterSet::operator=(CqvParameterSet&& other) noexcept
{
    m_entries.swap(other.m_entries);
    return *this;
}

// Null means that the key is absent, which an empty stored value is not. The pointer leads to the
// stored value itself, so it must not be used after the entry is removed.
const CqvQString* CqvParameterSet::find(const std::string& key) const
{
    const auto it = m_entries.find(CqvQString(key));
    return it == m_entries.end() ? nullptr : &it->second;
}

// Adds the key or replaces its value. The typed setters below end here with a finished text.
void CqvParameterSet::setRaw(const std::string& key, const CqvQString& value)
{
    m_entries[CqvQString(key)] = value;
}

bool CqvParameterSet::contains(const std::string& key) const
{
    return find(key) != nullptr;
}

void CqvParameterSet::remove(const std::string& key)
{
    m_entries.erase(CqvQString(key));
}

// An absent key is added with an empty value, after which contains() is true for it; use find() to
// look without changing the set.
CqvQString& CqvParameterSet::operator[](const std::string& key)
{
    return m_entries[CqvQString(key)];
}

// True when each entry of `other` is here with an equal value, so also for an empty `other`.
// Stored texts are compared, not numbers: 1 stored as an int ("1 ") differs from 1 stored as a
// double.
bool CqvParameterSet::containsAll(const CqvParameterSet& other) const
{
    // Keys are unique, so a larger set cannot be contained in a smaller one.
    if (m_entries.size() < other.m_entries.size()) return false;
    for (const auto& entry : other.m_entries) {
        const auto it = m_entries.find(entry.first);
        if (it == m_entries.end() || it->second != entry.second) return false;
    }
    return true;
}

// Compares just the keys that both sets have: {a: 1, b: 2} against {a: 3, c: 4} gives {a: 1} and
// {a: 3} and returns true. With no differing value both results are empty and it returns false.
bool CqvParameterSet::getDifferences(
    const CqvParameterSet& other, CqvParameterSet& thisValues, CqvParameterSet& otherValues) const
{
    // The results are cleared before the comparison, so neither may be this set or `other`.
    thisValues.clear();
    otherValues.clear();
    for (const auto& entry : m_entries) {
        const auto it = other.m_entries.find(entry.first);
        if (it == other.m_entries.end() || it->second == entry.second) continue;
        thisValues.m_entries[entry.first] = entry.second;
        otherValues.m_entries[entry.first] = it->second;
    }
    return !thisValues.isEmpty() && !otherValues.isEmpty();
}

// On a key that both sets have the value of `other` wins; keys found just here stay.
void CqvParameterSet::merge(const CqvParameterSet& other)
{
    for (const auto& entry : other.m_entries) m_entries[entry.first] = entry.second;
}

// ---------------------------------------------------------------------------------------------
// Typed values

void CqvParameterSet::getString(const std::string& key, QString& value) const
{
    // The whole stored text, separators included: an int stored as 5 comes back as "5 ".
    if (const CqvQString* v = find(key)) value = v->toQString();
}

void CqvParameterSet::getValue(const std::string& key, CqvQString& value) const
{
    if (const CqvQString* v = find(key)) value = *v;
}

void CqvParameterSet::getValue(const std::string& key, QByteArray& value) const
{
    if (const CqvQString* v = find(key)) value = v->toQString().toUtf8();
}

// Stored as it stands, without escaping or a closing space. A text with spaces comes back whole
// from getString but counts as several tokens for the token readers.
void CqvParameterSet::setValue(const std::string& key, const QString& value)
{
    setRaw(key, CqvQString(value));
}

void CqvParameterSet::setValue(const std::string& key, const CqvQString& value)
{
    setRaw(key, value);
}

// Meant for UTF-8 text: bytes that are not valid UTF-8 are replaced in the conversion and do not
// come back from the QByteArray getter.
void CqvParameterSet::setValue(const std::string& key, const QByteArray& value)
{
    setRaw(key, CqvQString(QString::fromUtf8(value)));
}

void CqvParameterSet::setValue(const std::string& key, double value)
{
    setRaw(key, doubleToValueString(value));
}

void CqvParameterSet::getValue(const std::string& key, double& value) const
{
    if (const CqvQString* v = find(key)) value = valueTokenToDouble(*v, 0);
}

void CqvParameterSet::getValue(const std::string& key, float& value) const
{
    if (const CqvQString* v = find(key)) value = float(valueTokenToDouble(*v, 0));
}

void CqvParameterSet::setValue(const std::string& key, bool value)
{
    setRaw(key, boolToValueString(value));
}

void CqvParameterSet::getValue(const std::string& key, bool& value) const
{
    if (const CqvQString* v = find(key)) value = valueTokenToBool(*v, 0);
}

// The number of points, then x and y of each: (1,2) and (3,4) give "2 1 2 3 4 ".
void CqvParameterSet::setValue(const std::string& key, const QVector<QPoint>& points)
{
    QString out = intToValueString(points.size()).toQString();
    for (const QPoint& p : points) {
        out += intToValueString(p.x()).toQString();
        out += intToValueString(p.y()).toQString();
    }
    setRaw(key, CqvQString(out));
}

// Appends to `points` without clearing it, unlike the vector getters, which replace their
// contents.
void CqvParameterSet::getPointList(const std::string& key, QVector<QPoint>& points) const
{
    const CqvQString* v = find(key);
    if (!v) return;
    const CqvValueTokens tokens(v->toQString());
    const qint64 count = tokens.toInt(0);
    for (qint64 i = 0; i < count; ++i) {
        const qint64 k = 2 * i + 1;
        // Half a point is dropped: "2 1 2 3 " yields just (1,2).
        if (!tokens.has(k) || !tokens.has(k + 1)) break;
        points.append(QPoint(int(tokens.toInt(k)), int(tokens.toInt(k + 1))));
    }
}

// Red, green, blue and alpha from 0 to 255, opaque red being "255 0 0 255 ". A colour given as HSV
// or CMYK comes back as RGB.
void CqvParameterSet::setValue(const std::string& key, const QColor& color)
{
    setRaw(key,
        CqvQString(intToValueString(color.red()).toQString() + intToValueString(color.green()).toQString()
            + intToValueString(color.blue()).toQString() + intToValueString(color.alpha()).toQString()));
}

void CqvParameterSet::getValue(const std::string& key, QColor& color) const
{
    const CqvQString* v = find(key);
    if (!v) return;
    color.setRgb(int(valueTokenToInt(*v, 0)), int(valueTokenToInt(*v, 1)), int(valueTokenToInt(*v, 2)),
        int(valueTokenToInt(*v, 3)));
}

// Position and size, unlike the corners in the dialog states: a 100 by 50 rectangle at 10, 20 is
// "10 20 100 50 ".
void CqvParameterSet::setValue(const std::string& key, const QRect& rect)
{
    setRaw(key,
        CqvQString(intToValueString(rect.x()).toQString() + intToValueString(rect.y()).toQString()
            + intToValueString(rect.width()).toQString() + intToValueString(rect.height()).toQString()));
}

void CqvParameterSet::getValue(const std::string& key, QRect& rect) const
{
    const CqvQString* v = find(key);
    if (!v) return;
    rect = QRect(int(valueTokenToInt(*v, 0)), int(valueTokenToInt(*v, 1)), int(valueTokenToInt(*v, 2)),
        int(valueTokenToInt(*v, 3)));
}

// Two double tokens, x first; the QPair getter below can read the same text as whole numbers.
void CqvParameterSet::setValue(const std::string& key, const QPointF& point)
{
    setRaw(key, doublePairToValueString(point.x(), point.y()));
}

void CqvParameterSet::getValue(const std::string& key, QPointF& point) const
{
    if (const CqvQString* v = find(key))
        point = QPointF(valueTokenToDouble(*v, 0), valueTokenToDouble(*v, 1));
}

// Reads doubles and cuts their fractions off toward zero: 1.75 and -1.75 give 1 and -1.
void CqvParameterSet::getValue(const std::string& key, QPair<int, int>& pair) const
{
    const CqvQString* v = find(key);
    if (!v) return;
    const auto truncated = [v](int n) {
        const double value = valueTokenToDouble(*v, n);
        // Converting a double outside the int range is undefined, so the range is tested first.
        // The limits lie one beyond the int range because 2147483647.9 still cuts to 2147483647.
        // Anything further out, and NaN, gives 0.
        return value > double(INT_MIN) - 1.0 && value < double(INT_MAX) + 1.0 ? int(value) : 0;
    };
    pair.first = truncated(0);
    pair.second = truncated(1);
}

namespace {
// The common form of the vector values: the count, then one token from `write` for each entry.
// `write` has to add the separator itself.
template<class T, class Write>
CqvQString listToValueString(const std::vector<T>& values, Write write)
{
    QString out = sizeToValueString(values.size()).toQString();
    for (const T value : values) out += write(value).toQString();
    return CqvQString(out);
}

// The entries of a list value, each read by `read` from its token text.
template<class T, class Read>
void readList(const std::string& key, const CqvQString& value, std::vector<T>& values, Read read)
{
    const CqvValueTokens tokens(value.toQString());
    // The stored count keeps its low 32 bits; the entries present bound it.
    const quint64 stored = tokens.toULongLong(0) & 0xffffffffULL;
    // Token 0 is the count and no entry. An empty value has no tokens at all, which the qMax keeps
    // from going negative.
    const quint64 present = quint64(qMax<qint64>(0, tokens.count() - 1));
    // Taken before the reserve, so that a damaged count cannot ask for a huge block of memory. "5
    // 1 2 3 " gives three entries and the warning; tokens beyond the stored count are ignored
    // without one.
    const quint64 count = qMin(stored, present);
    if (count < stored)
        qvDebug("CqvParameterSet::getValue : Warning: The list under key \"%s\" holds %llu of its %llu "
                "entries.",
            key.c_str(), static_cast<unsigned long long>(count), static_cast<unsigned long long>(stored));
    values.clear();
    values.reserve(size_t(count));
    for (quint64 i = 0; i < count; ++i) values.push_back(read(tokens.text(qint64(i) + 1)));
}
} // namespace

// Each float is widened to double, which is exact, so the getter's cast back gives the same float.
void CqvParameterSet::setValue(const std::string& key, const std::vector<float>& values)
{
    setRaw(key, listToValueString(values, [](float v) { return doubleToValueString(double(v)); }));
}

void CqvParameterSet::getValue(const std::string& key, std::vector<float>& values) const
{
    if (const CqvQString* v = find(key))
        readList(key, *v, values, [](const QString& t) { return float(t.toDouble()); });
}

void CqvParameterSet::setValue(const std::string& key, const std::vector<double>& values)
{
    setRaw(key, listToValueString(values, [](double v) { return doubleToValueString(v); }));
}

void CqvParameterSet::getValue(const std::string& key, std::vector<double>& values) const
{
    if (const CqvQString* v = find(key))
        readList(key, *v, values, [](const QString& t) { return t.toDouble(); });
}

void CqvParameterSet::setValue(const std::string& key, const std::vector<int>& values)
{
    setRaw(key, listToValueString(values, [](int v) { return intToValueString(v); }));
}

void CqvParameterSet::getValue(const std::string& key, std::vector<int>& values) const
{
    // Numbers outside the int range are held at its ends, 3000000000 becoming 2147483647. The text
    // must be a whole number: a token in the double form, such as "3.0e+00", reads as 0.
    if (const CqvQString* v = find(key))
        readList(key, *v, values,
            [](const QString& t) { return int(qBound<qint64>(INT_MIN, t.toLongLong(), INT_MAX)); });
}

void CqvParameterSet::setValue(const std::string& key, const std::vector<bool>& flags)
{
    setRaw(key, listToValueString(flags, [](bool f) { return boolToValueString(f); }));
}

void CqvParameterSet::getValue(const std::string& key, std::vector<bool>& flags) const
{
    if (const CqvQString* v = find(key))
        readList(key, *v, flags, [](const QString& t) { return t == QLatin1String("TRUE"); });
}

// The count, then nine tokens for each preset: the escaped title, matrixIndex, column and the
// values. The getter steps by nine and reads six values, so all three places change together.
void CqvParameterSet::setValue(const std::string& key, const QList<SqvSCCPreset>& presets)
{
    QString out = intToValueString(presets.size()).toQString();
    for (const SqvSCCPreset& p : presets) {
        out += escapeValueToken(CqvQString(p.title)).toQString();
        out += intToValueString(p.matrixIndex).toQString();
        out += intToValueString(p.column).toQString();
        for (int value : p.values) out += intToValueString(value).toQString();
    }
    setRaw(key, CqvQString(out));
}

// Appends to `presets` without clearing it and stops before the first incomplete preset.
void CqvParameterSet::getValue(const std::string& key, QList<SqvSCCPreset>& presets) const
{
    const CqvQString* v = find(key);
    if (!v) return;
    const CqvValueTokens tokens(v->toQString());
    const qint64 count = tokens.toInt(0);
    for (qint64 i = 0; i < count; ++i) {
        // Preset 0 takes tokens 1 to 9, preset 1 tokens 10 to 18.
        const qint64 first = 9 * i + 1;
        // Testing the last token is enough: just token 0 can be absent in front of one that is
        // there.
        if (!tokens.has(first + 8)) break;
        SqvSCCPreset p;
        p.title = unescapeToken(tokens.text(first)).toQString();
        p.matrixIndex = int(tokens.toInt(first + 1));
        p.column = int(tokens.toInt(first + 2));
        for (int k = 0; k < 6; ++k) p.values[k] = int(tokens.toInt(first + 3 + k));
        presets.append(p);
    }
}

void CqvParameterSet::setValue(const std::string& key, const QList<SqvDialogItemState>& states)
{
    setRaw(key, dialogStatesToValueString(states));
}

// Adds to `states`, so a caller that wants just the stored list passes an empty one.
void CqvParameterSet::getValue(const std::string& key, QList<SqvDialogItemState>& states) const
{
    if (const CqvQString* v = find(key)) valueStringToDialogStates(*v, states);
}

// The nested set becomes a single value text, a copy: later changes to `nested` do not reach this
// set.
void CqvParameterSet::setValue(const std::string& key, const CqvParameterSet& nested)
{
    setRaw(key, parameterSetToValueString(nested));
}

// When the key exists, `nested` is cleared and filled anew; otherwise it keeps its entries.
void CqvParameterSet::getValue(const std::string& key, CqvParameterSet& nested) const
{
    if (const CqvQString* v = find(key)) {
        // Read into a copy first: the value may belong to `nested` itself.
        const CqvQString text = *v;
        valueStringToParameterSet(text, nested);
    }
}
