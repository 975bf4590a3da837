#include "Base/qvXml.h"

#include "Base/qvLogFile.h"
#include "Base/qvLogText.h"
#include "Base/qvSaveFile.h"
#include "Base/qvVersion.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QSet>

namespace {
// Names that would not read back as the same element: the parser ends a tag at ">", takes
// "/" as a closing or empty tag, "!" and "?" as declarations, and nothing else may stand in
// a name without being confused with text or breaking other readers.
bool isWritableName(const QString& name)
{
    if (name.startsWith(QLatin1Char('!')) || name.startsWith(QLatin1Char('?'))) return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('/') || c.isSpace()
            || c.unicode() == 0)
            return false;
    }
    return true;
}

// A decoded text without the control characters at its ends that the writer leaves unescaped:
// written, they would stand at the ends of the raw text, where the reader skips them, so the
// text would not read back as it was read (a control character before a byte 0, where the
// text is cut, for one).
QString withoutUnkeptEnds(const QString& text)
{
    const auto unkept = [](QChar c) { return c.unicode() < 0x20 && c != QLatin1Char('\n'); };
    int first = 0;
    int last = text.size();
    while (first < last && unkept(text.at(first))) ++first;
    while (last > first && unkept(text.at(last - 1))) --last;
    return first == 0 && last == text.size() ? text : text.mid(first, last - first);
}
} // namespace

CqvXml::CqvXml()
{
    CqvXml::clear();
}

CqvXml::~CqvXml() = default;

void CqvXml::clear()
{
    if (!m_clearedOnce) {
        m_lineBreak = QStringLiteral("\r\n");
        m_compact = false;
        m_clearedOnce = true;
    }
    m_document.clear();
    m_root.clear();
}

bool CqvXml::shouldContinue()
{
    return true;
}

bool CqvXml::parse(const CqvQString& textIn)
{
    m_document = textIn;
    m_root.clear();
    m_error.clear();
    m_whole = false;
    const QString& text = m_document.toQString();
    const int size = text.size();
    CqvXmlElement* current = nullptr;
    // Element names repeat: every element of one name shares one copy of it.
    QSet<QString> names;
    bool rootNamed = false;
    int depth = 0;
    int i = 0;
    while (i < size) {
        if (!shouldContinue()) return true;
        const QChar c = text.at(i++);
        if (c.unicode() == 0) continue;

        if (c == QLatin1Char('<')) {
            const int tagStart = i - 1;
            const int close = text.indexOf(QLatin1Char('>'), i);
            i = close < 0 ? size : close + 1;
            const QStringRef tag = text.midRef(tagStart, i - tagStart);
            const bool terminated = close >= 0;
            const QChar second = tag.size() > 1 ? tag.at(1) : QChar();

            if (second == QLatin1Char('?')) continue;
            if (second == QLatin1Char('!')) {
                if (tag.size() > 3 && tag.at(2) == QLatin1Char('-') && tag.at(3) == QLatin1Char('-')) {
                    // A comment ends at "-->" only; a ">" inside it does not end it.
                    int j = i - 1;
                    while (j < size
                        && !(text.at(j) == QLatin1Char('>') && j >= tagStart + 2
                            && text.at(j - 1) == QLatin1Char('-') && text.at(j - 2) == QLatin1Char('-')))
                        ++j;
                    i = j < size ? j + 1 : size;
                }
                continue;
            }
            if (second == QLatin1Char('/')) {
                const QString name = tag.mid(2, tag.size() - 2 - (terminated ? 1 : 0)).toString();
                if (!current) {
                    m_error = QStringLiteral("closing tag %1 without an open element").arg(NqvLogText::quoted(name));
                    qvDebug(QStringLiteral("CqvXml::parse : Error: ") + m_error);
                    return false;
                }
                if (name != current->getName().toQString()) {
                    m_error = QStringLiteral("closing tag %1 does not match %2")
                                  .arg(NqvLogText::quoted(name), NqvLogText::quoted(current->getName().toQString()));
                    qvDebug(QStringLiteral("CqvXml::parse : Error: ") + m_error);
                    return false;
                }
                current = current->getParentElement();
                --depth;
                if (!current) {
                    // the document element is closed
                    m_whole = true;
                    return true;
                }
                continue;
            }
            if (tag.size() >= 2 && tag.at(tag.size() - 2) == QLatin1Char('/')) {
                // An empty element inside the document is skipped; as the document element
                // (<a/> alone) it is the whole document, an element without children or text.
                if (current || rootNamed) continue; // <a/>
                m_root.setName(CqvQString(tag.mid(1, tag.size() - 3).trimmed().toString()));
                m_whole = true;
                return true;
            }
            QString name = tag.mid(1, tag.size() - 1 - (terminated ? 1 : 0)).toString();
            const auto known = names.constFind(name);
            if (known != names.constEnd())
                name = *known;
            else
                names.insert(name);
            if (!current) {
                if (rootNamed) continue;
                m_root.setName(CqvQString(name));
                rootNamed = true;
                current = &m_root;
                depth = 1;
            } else {
                if (depth >= maxDepth) {
                    m_error = QStringLiteral("elements nested deeper than %1 levels").arg(maxDepth);
                    qvDebug(QStringLiteral("CqvXml::parse : Error: ") + m_error);
                    return false;
                }
                current = current->addChild(CqvQString(name));
                ++depth;
            }
            continue;
        }

        // Blanks, line breaks and control characters between elements are not text.
        if (c.unicode() <= 32) continue;
        const int textStart = i - 1;
        const int next = text.indexOf(QLatin1Char('<'), i);
        i = next < 0 ? size : next;
        if (!current || current->hasText()) continue;
        int textEnd = i;
        while (textEnd > textStart && text.at(textEnd - 1).unicode() < 0x20) --textEnd;
        current->setText(CqvQString(
            withoutUnkeptEnds(CqvQString(text.mid(textStart, textEnd - textStart)).toUrlDecoded().toQString())));
    }
    return true;
}

void CqvXml::writeElement(QString& out, const CqvXmlElement& element, int depth) const
{
    const QString& name = element.getName().toQString();
    if (!isWritableName(name) && !isFixedName(name)) {
        qvDebug(QStringLiteral("CqvXml::toString : element %1 is not written: the name is not valid in XML")
                    .arg(NqvLogText::quoted(name)));
        return;
    }
    const QString indent = m_compact ? QString() : QString(depth, QLatin1Char('\t'));
    const QString& lineBreak = m_compact ? QString() : m_lineBreak;
    out += indent + QLatin1Char('<') + name + QLatin1Char('>') + lineBreak;
    if (element.hasText()) {
        if (!m_compact) out += indent + QLatin1Char('\t');
        out += element.getTextValue().toUrlEncoded().toQString() + lineBreak;
    }
    for (const CqvXmlElement* child : element.getChildren()) writeElement(out, *child, depth + 1);
    out += indent + QLatin1String("</") + name + QLatin1Char('>') + lineBreak;
}

bool CqvXml::isFixedName(const QString&) const
{
    return false;
}

QString CqvXml::lastError() const
{
    if (!m_error.isEmpty()) return m_error;
    if (m_whole) return QString();
    return m_root.getName().isEmpty() ? QStringLiteral("it holds no element")
                                      : QStringLiteral("it ends before its element %1 is closed")
                                            .arg(NqvLogText::quoted(m_root.getName().toQString()));
}

CqvQString CqvXml::toString()
{
    const QString lineBreak = m_compact ? QString() : m_lineBreak;
    const QDateTime now = QDateTime::currentDateTime();
    QString out;
    out += QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>") + lineBreak;
    out += lineBreak;
    out += QLatin1String("<!DOCTYPE ") + m_root.getName().toQString() + QLatin1Char('>') + lineBreak;
    out += lineBreak;
    out += QLatin1String("<!-- Xml Preference file, written by ") + getProductName() + QLatin1Char(' ')
        + getVersionString(true) + QLatin1String(".-->") + lineBreak;
    out += QString::asprintf("<!-- File created on %02d.%02d.%04d %02d:%02d:%02d-->", now.date().day(),
               now.date().month(), now.date().year(), now.time().hour(), now.time().minute(),
               now.time().second())
        + lineBreak;
    out += lineBreak;
    writeElement(out, m_root, 0);
    m_document = CqvQString(out);
    return m_document;
}

bool CqvXml::loadFromFile(const QString& filePath)
{
    QFile file(filePath);
    m_error.clear();
    m_whole = false;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_error = QStringLiteral("it cannot be opened: ") + file.errorString();
        qvDebug(QStringLiteral("CqvXml::loadFromFile : cannot open %1: %2")
                    .arg(NqvLogText::quoted(filePath), file.errorString()));
        return false;
    }
    // The text is held several times over while it is parsed: a file beyond the limit would
    // end in an allocation failure instead of a false.
    if (file.size() > kMaximumFileBytes) {
        m_error = QStringLiteral("it is larger than %1 bytes").arg(kMaximumFileBytes);
        qvDebug(QStringLiteral("CqvXml::loadFromFile : %1 is not read: %2 bytes, more than %3")
                    .arg(NqvLogText::quoted(filePath))
                    .arg(file.size())
                    .arg(kMaximumFileBytes));
        return false;
    }
    QByteArray bytes;
    for (;;) {
        if (!shouldContinue()) return false;
        // A file that grows while it is read (or a pipe) is held to the same limit.
        if (bytes.size() > kMaximumFileBytes) {
            m_error = QStringLiteral("it is larger than %1 bytes").arg(kMaximumFileBytes);
            qvDebug(QStringLiteral("CqvXml::loadFromFile : %1 is not read: more than %2 bytes")
                        .arg(NqvLogText::quoted(filePath))
                        .arg(kMaximumFileBytes));
            return false;
        }
        const QByteArray chunk = file.read(1 << 16);
        if (chunk.isEmpty()) break;
        const int zero = chunk.indexOf('\0');
        if (zero >= 0) {
            bytes += chunk.left(zero);
            break;
        }
        bytes += chunk;
    }
    if (bytes.isEmpty()) m_error = QStringLiteral("it is empty");
    if (bytes.isEmpty() || !shouldContinue()) return false;
    return parse(CqvQString(QString::fromUtf8(bytes)));
}

SqvSaveStatus CqvXml::saveToFile(const QString& filePath)
{
    return NqvSaveFile::save(filePath, toString().toQString().toUtf8());
}
