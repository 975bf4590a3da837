#include "Control/qvXmlDataHandler.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Base/qvSingleton.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>

QT_WARNING_DISABLE_DEPRECATED

namespace {
constexpr int kLastLanguage = 338;
const QString kFallbackLanguage = QStringLiteral("en");
}

CqvXmlDataHandler::CqvXmlDataHandler()
{
    for (int language = 1; language <= kLastLanguage; ++language)
        m_languageCodes.insert(QLocale(QLocale::Language(language), QLocale::AnyCountry).name().left(2));
}

CqvXmlDataHandler::~CqvXmlDataHandler() = default;

QString CqvXmlDataHandler::makeKey(const QString& id, const QString& language)
{
    return id + QLatin1Char('_') + language;
}

QString CqvXmlDataHandler::getPath(const QString& id, const QString& language) const
{
    const auto entry = m_entries.constFind(makeKey(id, language));
    if (entry == m_entries.constEnd() || entry->path.isEmpty()) return QString();
    QString path = baseFolder();
    if (!language.isEmpty()) path += QLatin1Char('/') + language + QLatin1Char('/');
    return path + entry->path;
}

QString CqvXmlDataHandler::getLink(const QString& id, const QString& language) const
{
    return m_entries.value(makeKey(id, language)).link;
}

QString CqvXmlDataHandler::editionSuffix(int)
{
    return QString();
}

void CqvXmlDataHandler::readIfEmpty(const QString& fileName, const QString& caller)
{
    if (hasEntries()) return;
    QFile file(fileName);
    if (!file.exists()) {
        qvDebug(caller + QStringLiteral(": File %1 not found.").arg(fileName));
        return;
    }
    QXmlInputSource source(&file);
    QXmlSimpleReader reader;
    reader.setContentHandler(this);
    reader.setErrorHandler(this);
    if (!reader.parse(&source)) qvDebug(caller + QStringLiteral(": Parsing of file %1 failed.").arg(fileName));
}

QString CqvXmlDataHandler::resolve(const QString& id, const QString& suffix, const QString& language,
    const QString& defaultId, int* candidate) const
{
    const QString tries[][2] = {{id + suffix, language}, {id, language}, {id + suffix, kFallbackLanguage},
        {id, kFallbackLanguage}, {defaultId, language}, {defaultId, kFallbackLanguage}};
    int number = 0;
    for (const auto& t : tries) {
        const QString path = getPath(t[0], t[1]);
        ++number;
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            if (candidate) *candidate = number;
            return path;
        }
        const QString link = getLink(t[0], t[1]);
        ++number;
        if (!link.isEmpty()) {
            if (candidate) *candidate = number;
            return link;
        }
    }
    if (candidate) *candidate = 0;
    return QString();
}

QString CqvXmlDataHandler::storedLanguageCode()
{
    const CqvParameterSet group = CqvSingleton<CqvPreferences>::instance().readGroup("LanguageInformation");
    int language = QLocale::English;
    if (group.contains("PrefsLanguage")) {
        CqvQString value;
        group.getValue("PrefsLanguage", value);
        language = int(valueTokenToInt(value, 0));
    }
    const QString code = QLocale(QLocale::Language(language)).name().left(2);
    return code == QLatin1String("C") ? kFallbackLanguage : code;
}

QUrl CqvXmlDataHandler::urlOfResult(const QString& result)
{
    if (result.startsWith(QLatin1String("http:")) || result.startsWith(QLatin1String("https:")))
        return QUrl(QUrl(result).toString());
    return QUrl::fromLocalFile(result);
}

bool CqvXmlDataHandler::startElement(const QString&, const QString&, const QString& qName, const QXmlAttributes&)
{
    if (m_languageCodes.contains(qName)) {
        m_currentLanguage = qName;
    } else if (isItemElement(qName)) {
        m_itemKey = makeKey(qName, m_currentLanguage);
        m_inItem = true;
        m_path.clear(), m_link.clear(), m_revision.clear(), m_notNeeded.clear(), m_interactive.clear();
    }
    m_currentElement = qName;
    return true;
}

bool CqvXmlDataHandler::characters(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (m_currentElement.isEmpty()) return true;
    if (isItemElement(m_currentElement)) m_path = trimmed;
    else if (m_currentElement == QLatin1String("Link")) m_link = trimmed;
    else if (m_currentElement == QLatin1String("Revision")) m_revision = trimmed;
    else if (m_currentElement == QLatin1String("NotNeeded")) m_notNeeded = trimmed;
    else if (m_currentElement == QLatin1String("Interactive")) m_interactive = trimmed;
    return true;
}

bool CqvXmlDataHandler::endElement(const QString&, const QString&, const QString& qName)
{
    if (isItemElement(qName) && m_inItem && !m_currentLanguage.isEmpty()) {
        if (!m_entries.contains(m_itemKey)) {
            SqvXmlDataEntry entry;
            entry.path = m_path;
            entry.link = m_link;
            // YYYY-MM-DD: year from the first four characters, month from the 6th and 7th, day
            // from the last two.
            entry.revision = QDate(m_revision.mid(0, 4).toInt(), m_revision.mid(5, 2).toInt(), m_revision.right(2).toInt());
            entry.notNeeded = m_notNeeded == QLatin1String("TRUE");
            entry.interactive = m_interactive == QLatin1String("TRUE");
            m_entries.insert(m_itemKey, entry);
        }
        m_inItem = false;
    } else if (m_languageCodes.contains(qName)) {
        m_currentLanguage.clear();
        m_inItem = false;
    }
    m_currentElement.clear();
    return true;
}

bool CqvXmlDataHandler::fatalError(const QXmlParseException& exception)
{
    qvDebug(QStringLiteral("Fatal error on line %1, column %2: %3")
                .arg(exception.lineNumber())
                .arg(exception.columnNumber())
                .arg(exception.message()));
    return false;
}
