#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <map>
#include <string>

class CqvParameterSet;
namespace Exiv2 {
class IptcData;
}

// The IPTC record of an image: texts by dataset code (record number times 256 plus dataset
// number, so 2:120 is 632) and the datasets the program does not handle by name, kept as the
// metadata library prints them so that they survive from an opened file into a saved one.
// Several entries may share a code or key; they keep the order in which they were added.
// A QObject only for its translation context.
class CqvIptc : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(CqvIptc)

public:
    using Datasets = std::multimap<uint16_t, QString>;
    using OtherDatasets = std::multimap<QByteArray, QByteArray>;

    enum : uint16_t
    {
        KeywordsCode = 537
    };
    // Characters of one keyword in the parameter-set form.
    static constexpr int keywordSlotLength = 64;

    CqvIptc();
    CqvIptc(const CqvIptc& other);
    CqvIptc& operator=(const CqvIptc& other);
    ~CqvIptc() override;

    void clear();
    bool isEmpty() const { return m_datasets.empty() && m_otherDatasets.empty() && m_keywordCount == 0; }
    bool operator==(const CqvIptc& other) const;
    bool operator!=(const CqvIptc& other) const { return !(*this == other); }

    // The texts of a code in stored order, joined with ", ".
    QString getText(uint16_t code) const;
    int getKeywordCount() const { return m_keywordCount; }
    const Datasets& datasets() const { return m_datasets; }
    const OtherDatasets& otherDatasets() const { return m_otherDatasets; }

    // Every keyword in a slot of 64 characters (cut or filled with blanks), slots joined.
    QString getKeywordBuffer() const;
    static QStringList getKeywordsFromBuffer(const QString& buffer, int count);
    // The buffer of the given keywords, in the same slots.
    static QString makeKeywordBuffer(const QStringList& keywords);
    // The 17 settings keys of the record, each written even when empty.
    CqvParameterSet toParameterSet() const;
    void setFromParameterSet(const CqvParameterSet& set);
    // The same for the datasets handled by name only: the datasets carried through from an
    // opened file stay (an editor of the named datasets must not lose what it never showed).
    void setNamedFromParameterSet(const CqvParameterSet& set);

    // Replaces the record by the text datasets of an IIM stream (TIFF tag 33723). A dataset that
    // runs past `length` and everything behind it are dropped.
    void setFromIIMBuffer(const unsigned char* data, qint64 length);
    // Adds the IPTC datasets of an image file (a leading "file:" is removed; a resource path
    // ":/" reads nothing and succeeds). Every failure is logged and returns false.
    bool readIPTC(const QString& path);
    // Replaces the IPTC datasets of an existing image file by this record and mirrors them
    // into its XMP; Exif and XMP stay otherwise. The file is replaced in one step by its whole
    // rewrite; when that fails (logged), it stays as it was.
    bool applyIptcToFile(const QString& path) const;
    // For a file still being written: the IIM stream of this record (TIFF tag 33723) and an
    // XMP packet (tag 700) with its mirror and `xmpTags`, so that no rewrite of the file
    // follows. Both empty when there is nothing to store; false (logged) when Exiv2 fails.
    bool encodeForFile(QByteArray& iim, QByteArray& xmpPacket, const std::map<std::string, std::string>& xmpTags) const;

private:
    void addDataset(uint16_t code, const QString& text);
    // The code of one of the datasets handled by name.
    static bool codeFromKey(const QByteArray& key, uint16_t& code);
    // The file value of a dataset handled by name; false when it has no text.
    bool valueForKey(const QByteArray& key, QByteArray& value) const;
    QList<QPair<QByteArray, QByteArray>> getOtherDatasets() const;
    void addOtherDataset(const QByteArray& key, const QByteArray& value);
    void toExiv2(Exiv2::IptcData& data) const;

    Datasets m_datasets;
    OtherDatasets m_otherDatasets;
    int m_keywordCount = 0;
};
