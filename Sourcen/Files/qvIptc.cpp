#include "Files/qvIptc.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"

namespace {
struct SqvIptcField
{
    uint16_t code;
    const char* exivKey;
    const char* settingsKey; // nullptr for the keywords, which travel as count and buffer
};

// The datasets handled by name, in the order in which every conversion visits them.
const SqvIptcField iptcFields[] = {
    {632, "Iptc.Application2.Caption", "IPTCCaption"},
    {634, "Iptc.Application2.Writer", "IPTCWriter"},
    {617, "Iptc.Application2.Headline", "IPTCHeadline"},
    {552, "Iptc.Application2.SpecialInstructions", "IPTCSpecial"},
    {537, "Iptc.Application2.Keywords", nullptr},
    {592, "Iptc.Application2.Byline", "IPTCByline"},
    {597, "Iptc.Application2.BylineTitle", "IPTCTitle"},
    {622, "Iptc.Application2.Credit", "IPTCCredits"},
    {627, "Iptc.Application2.Source", "IPTCSource"},
    {517, "Iptc.Application2.ObjectName", "IPTCObject"},
    {567, "Iptc.Application2.DateCreated", "IPTCDate"},
    {602, "Iptc.Application2.City", "IPTCCity"},
    {607, "Iptc.Application2.ProvinceState", "IPTCProvince"},
    {613, "Iptc.Application2.CountryName", "IPTCCountry"},
    {615, "Iptc.Application2.TransmissionReference", "IPTCOTR"},
    {628, "Iptc.Application2.Copyright", "IPTCCopyright"},
};
const char keywordCountKey[] = "IPTCKeywordCount";
const char keywordsKey[] = "IPTCKeywords";
} // namespace

CqvIptc::CqvIptc() = default;

CqvIptc::CqvIptc(const CqvIptc& other)
    : QObject(other.parent()),
      m_datasets(other.m_datasets),
      m_otherDatasets(other.m_otherDatasets),
      m_keywordCount(other.m_keywordCount)
{ }

CqvIptc& CqvIptc::operator=(const CqvIptc& other)
{
    if (this == &other) return *this;
    clear();
    m_keywordCount = other.m_keywordCount;
    m_datasets = other.m_datasets;
    m_otherDatasets = other.m_otherDatasets;
    return *this;
}

CqvIptc::~CqvIptc() = default;

void CqvIptc::clear()
{
    m_datasets.clear();
    m_otherDatasets.clear();
    m_keywordCount = 0;
}

bool CqvIptc::operator==(const CqvIptc& other) const
{
    return m_keywordCount == other.m_keywordCount && m_datasets == other.m_datasets
        && m_otherDatasets == other.m_otherDatasets;
}

void CqvIptc::addDataset(uint16_t code, const QString& text)
{
    // A multimap inserts after the entries of an equal key, so their order is the order added.
    m_datasets.emplace(code, text);
}

QString CqvIptc::getText(uint16_t code) const
{
    QString text;
    const auto range = m_datasets.equal_range(code);
    for (auto it = range.first; it != range.second; ++it) {
        if (!text.isEmpty()) text += QStringLiteral(", ");
        text += it->second;
    }
    return text;
}

QString CqvIptc::getKeywordBuffer() const
{
    QString buffer;
    const auto range = m_datasets.equal_range(KeywordsCode);
    for (auto it = range.first; it != range.second; ++it)
        buffer += it->second.left(keywordSlotLength).leftJustified(keywordSlotLength, QLatin1Char(' '));
    return buffer;
}

QStringList CqvIptc::getKeywordsFromBuffer(const QString& buffer, int count)
{
    QStringList keywords;
    if (count <= 0) return keywords;
    // Trailing blanks of a stored value may be lost, so the last slot may be short.
    const qint64 longest = qint64(keywordSlotLength) * count;
    const qint64 shortest = longest - (keywordSlotLength - 1);
    const int length = buffer.length();
    if (length < shortest || length > longest) {
        qvDebug(QStringLiteral(
            "CqvIptc::getKeywordsFromBuffer() Size of keywords is not valid. For %1 keywords %2 to "
            "%3 bytes are expected. %4 bytes have been found.")
                    .arg(count)
                    .arg(shortest)
                    .arg(longest)
                    .arg(length));
        return keywords;
    }
    for (int i = 0; i < count; ++i)
        keywords << buffer.mid(i * keywordSlotLength, keywordSlotLength).trimmed();
    return keywords;
}

CqvParameterSet CqvIptc::toParameterSet() const
{
    CqvParameterSet set;
    for (const SqvIptcField& field : iptcFields) {
        if (field.settingsKey) {
            set.setValue(field.settingsKey, getText(field.code));
        } else {
            set.setValue(keywordCountKey, m_keywordCount);
            set.setValue(keywordsKey, getKeywordBuffer());
        }
    }
    return set;
}

void CqvIptc::setFromParameterSet(const CqvParameterSet& set)
{
    clear();
    for (const SqvIptcField& field : iptcFields) {
        if (field.settingsKey) {
            QString text;
            set.getString(field.settingsKey, text);
            if (!text.isEmpty()) addDataset(field.code, text);
            continue;
        }
        int count = 0;
        set.getValue(keywordCountKey, count);
        if (count > 0) m_keywordCount = count;
        QString buffer;
        set.getString(keywordsKey, buffer);
        for (const QString& keyword : getKeywordsFromBuffer(buffer, m_keywordCount))
            addDataset(KeywordsCode, keyword);
    }
}
