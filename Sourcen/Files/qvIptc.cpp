/*
 * Holds the IPTC texts of an image and converts them between memory, parameter sets, raw IIM
 * streams and image files. One list of sixteen datasets drives the conversions by name: each row
 * ties a numeric code to an Exiv2 key and a settings key. Reading sorts datasets into two
 * multimaps, one by code and one by Exiv2 key, with the keyword count beside them. Writing goes
 * through toExiv2, on which both the update of an existing file and the encoding for a new one
 * build. NqvExiv2::initialise comes before any of this work with Exiv2.
 */
#include "Files/qvIptc.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Files/qvExiv2.h"
#include "Files/qvMetadataTagTables.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>

#include <exiv2/exiv2.hpp>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {
// One row per named dataset. The code of a new row must also stand in iptcTextCodes, or
// setFromIIMBuffer drops the dataset.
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

CqvIptc::CqvIptc()
{
    // The first call in the process translates the labels of the tag tables, so translators have
    // to be installed before the first record is made.
    iptcTagTable();
}

// Copies never take a Qt parent: bitmap headers carry them to other threads.
CqvIptc::CqvIptc(const CqvIptc& other)
    : QObject(nullptr),
      m_datasets(other.m_datasets),
      m_otherDatasets(other.m_otherDatasets),
      m_keywordCount(other.m_keywordCount)
{
    iptcTagTable();
}

CqvIptc& CqvIptc::operator=(const CqvIptc& other)
{
    // Without this test clear() would empty the source before it is copied.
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
    iptcTagTable();
    m_datasets.clear();
    m_otherDatasets.clear();
    m_keywordCount = 0;
}

// Entries of an equal key are compared in stored order, so the same keywords in another order make
// two records unequal.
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

// No separator is added while the text is still empty: "" and "Rome" give "Rome", "Rome" and
// "Oslo" give "Rome, Oslo". A code without entries gives an empty text, which valueForKey takes as
// absent.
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
    QStringList keywords;
    const auto range = m_datasets.equal_range(KeywordsCode);
    for (auto it = range.first; it != range.second; ++it) keywords << it->second;
    return makeKeywordBuffer(keywords);
}

// The cut comes first because leftJustified only pads here: "sea" gets 61 blanks, a keyword of 70
// characters loses its last 6. Each slot is then exactly 64 long, which is how
// getKeywordsFromBuffer finds the next one.
QString CqvIptc::makeKeywordBuffer(const QStringList& keywords)
{
    QString buffer;
    for (const QString& keyword : keywords)
        buffer += keyword.left(keywordSlotLength).leftJustified(keywordSlotLength, QLatin1Char(' '));
    return buffer;
}

QStringList CqvIptc::getKeywordsFromBuffer(const QString& buffer, int count)
{
    QStringList keywords;
    if (count <= 0) return keywords;
    // Trailing blanks of a stored value may be lost, so the last slot may be short.
    const qint64 longest = qint64(keywordSlotLength) * count;
    // For 3 keywords the limits are 129 and 192, so the last slot must hold at least one
    // character. The 64-bit product keeps a very large count from overflowing before it is
    // checked.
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
    // Slot i starts at i * 64. Trimming takes off the padding and also blanks at the start of a
    // keyword.
    for (int i = 0; i < count; ++i)
        keywords << buffer.mid(i * keywordSlotLength, keywordSlotLength).trimmed();
    return keywords;
}

// Datasets kept by Exiv2 key have no settings form and are left out. Repeated texts of one code
// leave as a single joined string, so they come back as one entry.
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
            // toParameterSet writes absent datasets as empty texts; storing those would make a
            // record look filled after a round trip.
            if (!text.isEmpty()) addDataset(field.code, text);
            continue;
        }
        int count = 0;
        set.getValue(keywordCountKey, count);
        // A negative count is ignored and leaves the 0 set by clear().
        if (count > 0) m_keywordCount = count;
        QString buffer;
        set.getString(keywordsKey, buffer);
        for (const QString& keyword : getKeywordsFromBuffer(buffer, m_keywordCount))
            addDataset(KeywordsCode, keyword);
    }
}

void CqvIptc::setNamedFromParameterSet(const CqvParameterSet& set)
{
    OtherDatasets carried;
    // The carried datasets are moved aside because setFromParameterSet clears them. It adds none
    // itself, so the swap at the end puts them back into an empty map.
    carried.swap(m_otherDatasets);
    setFromParameterSet(set);
    m_otherDatasets.swap(carried);
}

namespace {
const char filePrefix[] = "file:";
constexpr uint16_t dateCreatedCode = 567;
const char keywordsKey8[] = "Iptc.Application2.Keywords";

QString withoutFilePrefix(const QString& path)
{
    return path.startsWith(QLatin1String(filePrefix)) ? path.mid(5) : path;
}

// Gives 1 for text, 2 for other data and 0 for a code in neither list of the tag tables.
int kindOf(uint16_t code)
{
    const auto& kinds = iptcKindTable();
    const auto it = kinds.find(code);
    return it == kinds.end() ? 0 : it->second;
}
} // namespace

void CqvIptc::setFromIIMBuffer(const unsigned char* data, qint64 length)
{
    // Cleared before the null test, so a null buffer leaves an empty record.
    clear();
    if (!data) return;
    int keywords = 0;
    qint64 p = 0;
    // Every dataset: the tag marker 0x1C, record and dataset number, a 16-bit big-endian size.
    while (p + 5 <= length && data[p] == 0x1C) {
        // Bytes 02 78 give 2 * 256 + 120 = 632, the caption. In the same way size bytes 01 2C give
        // 300.
        const uint16_t code = uint16_t(data[p + 1] << 8 | data[p + 2]);
        const qint64 size = qint64(data[p + 3]) << 8 | data[p + 4];
        p += 5;
        if (p + size > length) break;
        const int kind = kindOf(code);
        // Unknown codes and those of kind 2 are skipped, not kept with the other datasets; p still
        // moves past their bytes.
        if (kind != 0 && kind != 2) {
            addDataset(code, QString::fromUtf8(reinterpret_cast<const char*>(data + p), int(size)));
            if (code == KeywordsCode) ++keywords;
        }
        p += size;
    }
    m_keywordCount = keywords;
}

// Leaves `code` untouched when no row matches, so callers must test the result before they use it.
bool CqvIptc::codeFromKey(const QByteArray& key, uint16_t& code)
{
    for (const SqvIptcField& field : iptcFields) {
        if (key != field.exivKey) continue;
        code = field.code;
        return true;
    }
    return false;
}

bool CqvIptc::valueForKey(const QByteArray& key, QByteArray& value) const
{
    uint16_t code = 0;
    if (!codeFromKey(key, code)) return false;
    QString text = getText(code);
    if (text.isEmpty()) return false;
    // Position 6 goes first so that position 4 still counts in the original text: "20240315"
    // becomes "202403-15", then "2024-03-15". This undoes the removal of the hyphens in readIPTC.
    if (code == dateCreatedCode) text.insert(6, QLatin1Char('-')).insert(4, QLatin1Char('-'));
    value = text.toUtf8();
    return true;
}

QList<QPair<QByteArray, QByteArray>> CqvIptc::getOtherDatasets() const
{
    QList<QPair<QByteArray, QByteArray>> list;
    for (const auto& entry : m_otherDatasets) list.append(qMakePair(entry.first, entry.second));
    return list;
}

void CqvIptc::addOtherDataset(const QByteArray& key, const QByteArray& value)
{
    m_otherDatasets.emplace(key, value);
}

bool CqvIptc::readIPTC(const QString& path)
{
    const QString plain = withoutFilePrefix(path);
    if (plain.startsWith(QLatin1String(":/"))) return true;
    NqvExiv2::initialise();
    // Held until the function returns, so reading here excludes the opening and reading in
    // applyIptcToFile. The record is not cleared first: entries are added to what it already
    // holds.
    std::lock_guard<std::mutex> lock(metadataFileMutex);
    try {
        // release() hands the image over from the library's own smart pointer, so the unique_ptr
        // frees it even when reading throws.
        const std::unique_ptr<Exiv2::Image> image(Exiv2::ImageFactory::open(NqvExiv2::filePath(plain)).release());
        image->readMetadata();
        for (const Exiv2::Iptcdatum& datum : image->iptcData()) {
            if (datum.count() == 0) continue;
            const std::string printed = datum.toString();
            const QByteArray key = QByteArray::fromStdString(datum.key());
            uint16_t code = 0;
            if (codeFromKey(key, code) && kindOf(code) != 2) {
                QString text = QString::fromUtf8(printed.data(), int(printed.size()));
                // Exiv2 prints a date as 2024-03-15; the record keeps the eight digits of the IIM
                // form.
                if (code == dateCreatedCode) text.remove(QLatin1Char('-'));
                addDataset(code, text);
                if (code == KeywordsCode) ++m_keywordCount;
            } else {
                addOtherDataset(key, QByteArray::fromStdString(printed));
            }
        }
        return true;
    } catch (const Exiv2::AnyError& error) {
        qvDebug(QStringLiteral("readIPTC") + QString::fromUtf8(error.what()));
    } catch (const std::exception& error) {
        qvDebug(QStringLiteral("readIPTC") + QString::fromUtf8(error.what()));
    }
    return false;
}

namespace {
// One dataset of its own under `key`, in the dataset's own value type.
bool addDatasetTo(Exiv2::IptcData& data, const Exiv2::IptcKey& key, const std::string& text)
{
    // The value type follows from the dataset, so a date is parsed as a date and a text as a
    // string. Exiv2 stores its own copy of the value, which lets the unique_ptr free this one.
    const std::unique_ptr<Exiv2::Value> value(
        Exiv2::Value::create(Exiv2::IptcDataSets::dataSetType(key.tag(), key.record())).release());
    value->read(text);
    return data.add(key, value.get()) == 0;
}
} // namespace

void CqvIptc::toExiv2(Exiv2::IptcData& data) const
{
    for (const SqvIptcField& field : iptcFields) {
        if (field.code != KeywordsCode) {
            QByteArray value;
            // Assignment by key leaves one dataset per key. Keywords need the separate path below,
            // as each assignment would replace the one before.
            if (valueForKey(field.exivKey, value)) data[field.exivKey] = value.toStdString();
            continue;
        }
        // Keywords go as UTF-8 like every other dataset; each is a dataset of its own.
        const QStringList keywords
            = getText(KeywordsCode).split(QStringLiteral(", "), Qt::SkipEmptyParts);
        const Exiv2::IptcKey key(keywordsKey8);
        for (const QString& keyword : keywords) {
            // A keyword that Exiv2 refuses is logged and the remaining ones still go in.
            if (addDatasetTo(data, key, keyword.toUtf8().toStdString())) continue;
            qvDebug(QStringLiteral("CqvImageFileJPG::writeIptcToFile() Keywords ") + keyword
                + QStringLiteral(" could not be added to list of keywords."));
        }
    }
    // Datasets the IIM lets repeat come back one by one; of the others the last one counts.
    const QList<QPair<QByteArray, QByteArray>> others = getOtherDatasets();
    // The list is sorted by key, so equal keys are neighbours and only the last of a run has a
    // different or no successor. Of "x" and "y" under one key that may not repeat, "y" is written.
    for (int i = 0; i < others.size(); ++i) {
        const Exiv2::IptcKey key(others[i].first.toStdString());
        if (Exiv2::IptcDataSets::dataSetRepeatable(key.tag(), key.record()))
            addDatasetTo(data, key, others[i].second.toStdString());
        else if (i + 1 == others.size() || others[i + 1].first != others[i].first)
            data[others[i].first.toStdString()] = others[i].second.toStdString();
    }
}

bool CqvIptc::applyIptcToFile(const QString& path) const
{
    const QString plain = withoutFilePrefix(path);
    NqvExiv2::initialise();
    // Exiv2 rewrites a file in place, and a rewrite that breaks off (a full disk) leaves the file
    // cut short. It rewrites a copy in memory instead, which replaces the file only once it is
    // written whole. The mapping is private: Exiv2 changes a TIFF's values in place where they
    // fit, and those changes must reach the copy only.
    QFile source(plain);
    // Stays null when the file cannot be opened or mapped or is empty. The image reads from this
    // mapping, so `source` is declared outside the try block and outlives it.
    uchar* original = nullptr;
    if (source.open(QIODevice::ReadOnly) && source.size() > 0)
        original = source.map(0, source.size(), QFileDevice::MapPrivateOption);
    QString failure;
    try {
        // Exiv2's own error for a file it could not open, as when it opened the file itself.
        if (!original)
            throw Exiv2::Error(Exiv2::kerDataSourceOpenFailed, NqvExiv2::filePath(plain), Exiv2::strError());
        Exiv2::IptcData iptc;
        toExiv2(iptc);

        std::unique_ptr<Exiv2::Image> image;
        {
            // The lock covers opening and reading only; the later steps work on this call's own
            // image and copy.
            std::lock_guard<std::mutex> lock(metadataFileMutex);
            image.reset(Exiv2::ImageFactory::open(original, long(source.size())).release());
            image->readMetadata();
        }
        // Starts from the XMP already in the file, so entries that the mirror does not touch
        // survive.
        Exiv2::XmpData xmp = image->xmpData();
        const char* charset = iptc.detectCharset();
        Exiv2::copyIptcToXmp(iptc, xmp, charset ? charset : "ISO-8859-1");
        image->setXmpData(xmp);
        image->setIptcData(iptc);
        image->writeMetadata();

        Exiv2::BasicIo& rewritten = image->io();
        if (rewritten.open() != 0) throw std::runtime_error("the rewritten copy cannot be read");
        const char* bytes = reinterpret_cast<const char*>(rewritten.mmap(false));
        const qint64 size = qint64(rewritten.size());
        QSaveFile target(plain);
        // Reset so that an error code from earlier work is not reported as the reason for a failed
        // write.
        errno = 0;
        // The explicit flush: commit does not see a failure of the last buffered write.
        if (!target.open(QIODevice::WriteOnly) || target.write(bytes, size) != size || !target.flush()
            || !target.commit())
            failure = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : target.errorString();
        // Released only after the write, since `bytes` points into this mapping.
        rewritten.munmap();
        rewritten.close();
        if (failure.isEmpty()) return true;
    } catch (const Exiv2::AnyError& error) {
        qvDebug(QStringLiteral("CqvIptc::applyIptcToFile() Exiv2 Error %1 while storing IPTC data: %2")
                    .arg(error.code())
                    .arg(QString::fromUtf8(error.what())));
        return false;
    } catch (const std::exception& error) {
        qvDebug(QStringLiteral("CqvIptc::applyIptcToFile() Exiv2 Error while storing IPTC data: ")
            + QString::fromUtf8(error.what()));
        return false;
    }
    qvDebug(QStringLiteral("CqvIptc::applyIptcToFile() %1 could not be rewritten: %2").arg(plain, failure));
    return false;
}

bool CqvIptc::encodeForFile(
    QByteArray& iim, QByteArray& xmpPacket, const std::map<std::string, std::string>& xmpTags) const
{
    // Both outputs are emptied first, so an early return leaves nothing from an earlier call.
    iim.clear();
    xmpPacket.clear();
    NqvExiv2::initialise();
    try {
        Exiv2::IptcData iptc;
        toExiv2(iptc);
        Exiv2::XmpData xmp;
        if (!iptc.empty()) {
            const Exiv2::DataBuf stream = Exiv2::IptcParser::encode(iptc);
            // Copies the bytes, as the buffer of `stream` is freed at the end of this block.
            iim = QByteArray(reinterpret_cast<const char*>(stream.pData_), int(stream.size_));
            const char* charset = iptc.detectCharset();
            Exiv2::copyIptcToXmp(iptc, xmp, charset ? charset : "ISO-8859-1");
        }
        // Set after the mirror, so a tag given by the caller wins over the same tag derived from
        // the record.
        for (const auto& tag : xmpTags) xmp[tag.first] = tag.second;
        if (xmp.empty()) return true;
        std::string packet;
        if (Exiv2::XmpParser::encode(packet, xmp) != 0) {
            qvDebug(QStringLiteral("CqvIptc::encodeForFile() Exiv2 could not encode the XMP packet"));
            return false;
        }
        xmpPacket = QByteArray::fromStdString(packet);
        return true;
    } catch (const Exiv2::AnyError& error) {
        qvDebug(QStringLiteral("CqvIptc::encodeForFile() Exiv2 Error %1 while encoding IPTC data: %2")
                    .arg(error.code())
                    .arg(QString::fromUtf8(error.what())));
    } catch (const std::exception& error) {
        qvDebug(QStringLiteral("CqvIptc::encodeForFile() Exiv2 Error while encoding IPTC data: ")
            + QString::fromUtf8(error.what()));
    }
    // An exception can come after the stream was stored, for instance while the XMP mirror is
    // made.
    iim.clear();
    return false;
}
