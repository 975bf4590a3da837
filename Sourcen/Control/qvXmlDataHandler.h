#pragma once

#include "Control/qvXmlDataEntry.h"

#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUrl>

// Qt's SAX reader is deprecated in 5.15 but is the reader these indexes are defined on.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QtXml/QXmlDefaultHandler>

// The reader of the help and movie indexes ("Docs.xml", "Movies.xml"): language elements
// holding item elements whose own text is the document path, with the optional children
// "Link", "Revision", "NotNeeded" and "Interactive". Attributes and the root's name do not
// matter. The subclasses say which elements are items and where the documents lie.
class CqvXmlDataHandler : public QXmlDefaultHandler
{
public:
    CqvXmlDataHandler();
    ~CqvXmlDataHandler() override;

    virtual bool isItemElement(const QString& name) const = 0;
    virtual QString linkPrefix() const = 0;
    virtual QString baseFolder() const = 0;

    bool hasEntries() const { return !m_entries.isEmpty(); }
    static QString makeKey(const QString& id, const QString& language);
    // The full path of the entry's document; empty without entry or path.
    QString getPath(const QString& id, const QString& language) const;
    QString getLink(const QString& id, const QString& language) const;
    // The program has no editions: every number gives the empty suffix.
    static QString editionSuffix(int edition);

    // Reads the index file when no entry was read yet (again at each call while it stays
    // empty); a missing file or a failed parse is logged with `caller` in front.
    void readIfEmpty(const QString& fileName, const QString& caller);
    // The first candidate that succeeds: the path (when the file exists) and the link of the id
    // with and without the suffix in the language, then in "en", then those of `defaultId`.
    // `candidate` tells which one (1 to 12); empty and 0 when none did.
    QString resolve(const QString& id, const QString& suffix, const QString& language,
        const QString& defaultId, int* candidate = nullptr) const;

    // The language code of the stored user-interface language ("PrefsLanguage" of
    // "LanguageInformation", English when missing); "C" becomes "en".
    static QString storedLanguageCode();
    // The URL of a resolved path or link: "http:" and "https:" texts are web addresses, every
    // other text a local file, so no other scheme reaches the browser.
    static QUrl urlOfResult(const QString& result);

    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
        const QXmlAttributes& attributes) override;
    bool endElement(const QString& namespaceURI, const QString& localName, const QString& qName) override;
    bool characters(const QString& text) override;
    bool fatalError(const QXmlParseException& exception) override;

private:
    QMap<QString, SqvXmlDataEntry> m_entries;
    QSet<QString> m_languageCodes;
    QString m_currentLanguage;
    QString m_currentElement;
    QString m_itemKey;
    bool m_inItem = false;
    QString m_path, m_link, m_revision, m_notNeeded, m_interactive;
};
QT_WARNING_POP
