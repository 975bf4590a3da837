#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <string>

// The string in which settings keys and values travel: one Qt string plus the operations of the
// settings text form (blank- or tab-separated tokens, numbers, the percent escapes of XML texts,
// "file:" paths). Texts from const char* and std::string are UTF-8.
class CqvQString
{
public:
    CqvQString() = default;
    CqvQString(const CqvQString& other) = default;
    CqvQString(CqvQString&& other) noexcept = default;
    CqvQString(const std::string& text);
    CqvQString(QChar c);
    CqvQString(const QString& text);
    CqvQString(const char* text);
    CqvQString(const CqvQString& first, const CqvQString& second);
    CqvQString(const CqvQString& first, const char* second);
    virtual ~CqvQString();

    // A "file:" path without its prefix. Callers only pass texts that carry the prefix: the
    // first five characters are dropped unseen.
    static CqvQString fromFilePath(const CqvQString& path);

    CqvQString& operator=(const CqvQString& other) = default;
    CqvQString& operator=(CqvQString&& other) noexcept = default;
    CqvQString& operator=(const QString& text);
    CqvQString& operator=(const char* text);
    CqvQString& operator=(const std::string& text);

    bool operator==(const CqvQString& other) const { return m_text == other.m_text; }
    bool operator==(const char* text) const;
    bool operator!=(const CqvQString& other) const { return m_text != other.m_text; }
    // Qt string order (UTF-16 code units): the key order of every parameter set and its files.
    bool operator<(const CqvQString& other) const { return m_text < other.m_text; }

    const QString& toQString() const { return m_text; }
    std::string toStdString() const;

    int length() const { return m_text.length(); }
    bool isEmpty() const { return m_text.isEmpty(); }
    QChar at(int index) const { return m_text.at(index); }
    QCharRef operator[](int index) { return m_text[index]; }
    CqvQString left(int n) const { return CqvQString(m_text.left(n)); }
    CqvQString right(int n) const { return CqvQString(m_text.right(n)); }
    // Characters first..last inclusive; a last index below the first means "to the end".
    CqvQString mid(int first, int last) const;

    CqvQString& append(const CqvQString& text);
    CqvQString& operator+=(char c);
    CqvQString& operator+=(const char* text);
    CqvQString& operator+=(QChar c);
    void clear() { m_text.clear(); }
    void resize(int n) { m_text.resize(n); }
    void replace(QChar from, QChar to) { m_text.replace(from, to, Qt::CaseSensitive); }
    void makeUpper() { m_text = m_text.toUpper(); }
    // Inserts `text` at `position` only when `text` is exactly `expectedLength` long.
    bool insertIfLength(const CqvQString& text, int expectedLength, int position);
    bool startsWith(const CqvQString& prefix, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;

    CqvQString& setNum(double value, char format = 'g', int precision = 6);
    CqvQString& setNum(int value) { return setNum(qlonglong(value)); }
    CqvQString& setNum(unsigned value) { return setNum(qulonglong(value)); }
    CqvQString& setNum(long value) { return setNum(qlonglong(value)); }
    CqvQString& setNum(unsigned long value) { return setNum(qulonglong(value)); }
    CqvQString& setNum(qlonglong value);
    CqvQString& setNum(qulonglong value);
    CqvQString& sprintf(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);

    // Latin-1 bytes; characters without a Latin-1 form and U+0000 become "_".
    QByteArray toLatin1Name() const;
    // Without trailing line feeds and blanks; any other character stops the trimming.
    CqvQString trimRight() const;

    // Token n of the blank/tab separated text; start and end are inclusive. A text that starts
    // with a separator has an empty (not found) token 0.
    bool findToken(int n, int& start, int& end) const;
    CqvQString token(int n) const;
    // The whole text (n = -1) or token n as a number in the C locale; 0 when not a number.
    double toDouble(int n = -1) const;
    float toFloat(int n = -1) const;
    int toInt(int n = -1) const;
    qlonglong toLongLong(int n = -1) const;
    qulonglong toULongLong(int n = -1) const;

    // The percent escapes of XML element texts.
    CqvQString toUrlEncoded() const;
    CqvQString toUrlDecoded() const;

    void splitFilePath(CqvQString* folder, CqvQString* baseName, CqvQString* suffix) const;

private:
    QString numberText(int n) const;

    QString m_text;
};

// Splits a path (optionally "file:"-prefixed) into the canonical folder of the existing file
// (keeping the prefix), the base name and "." + suffix. Null outputs are skipped; an empty
// suffix leaves the suffix output unchanged.
void splitFilePath(const CqvQString& path, CqvQString* folder, CqvQString* baseName, CqvQString* suffix);
// Drops the first five characters ("file:"); only for texts that carry the prefix.
QString stripFilePrefix(const QString& path);
// Drops "file:" when the text carries it; any other text is taken as a plain path already,
// rather than losing its first characters.
QString plainFilePath(const QString& path);
