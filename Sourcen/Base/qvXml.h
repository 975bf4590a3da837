#pragma once

#include "Base/qvQString.h"
#include "Base/qvXmlElement.h"

class QString;
struct SqvSaveStatus;

// An XML document of the system's own dialect: elements with names, percent-encoded texts and
// children, no attributes, a fixed header. Subclasses build and read the trees of their file
// formats; a cancellable one overrides shouldContinue.
class CqvXml
{
public:
    // Elements nested deeper than this are refused by the parser, so that a crafted file
    // cannot exhaust the stack of the code that walks the tree.
    static constexpr int maxDepth = 256;
    // Settings and XML files are small; a larger file is refused before it is read.
    static constexpr qint64 kMaximumFileBytes = 256 * 1024 * 1024;

    CqvXml();
    CqvXml(const CqvXml&) = delete;
    CqvXml& operator=(const CqvXml&) = delete;
    virtual ~CqvXml();
    // Empties the document text and the root.
    virtual void clear();
    // False stops reading and parsing (a cancel flag of a subclass).
    virtual bool shouldContinue();
    // A format's own element names that the writer takes as they are although they are not
    // XML names (blanks); names that come from data are never among them.
    virtual bool isFixedName(const QString& name) const;

    // Rebuilds the tree from the text. False when a closing tag does not match the open
    // element or the nesting is too deep; the tree keeps what was built up to there.
    bool parse(const CqvQString& text);
    // Writes header and tree into the document text and returns it.
    CqvQString toString();
    // Reads the file (up to its first byte 0) and parses it as UTF-8. False when the file
    // cannot be read or is empty, or when parsing fails.
    bool loadFromFile(const QString& filePath);
    // Writes the document (toString, UTF-8) as the file's new contents through NqvSaveFile:
    // on failure the old file stays and the user is told.
    SqvSaveStatus saveToFile(const QString& filePath);
    void setCompact(bool compact) { m_compact = compact; }

    // Whether the last read took the whole document: its document element closed, no error.
    // A file cut short parses without error up to its end, and keeps only the part read.
    bool isWhole() const { return m_error.isEmpty() && m_whole; }
    // What ended the last read or parse early ("closing tag </a> does not match <b>"), or
    // that the document element is not closed; empty for a whole document.
    QString lastError() const;

    CqvXmlElement& getRoot() { return m_root; }
    const CqvXmlElement& getRoot() const { return m_root; }
    const CqvQString& getDocumentText() const { return m_document; }

private:
    void writeElement(QString& out, const CqvXmlElement& element, int depth) const;

    CqvXmlElement m_root;
    CqvQString m_document;
    QString m_error;
    bool m_whole = false;
    QString m_lineBreak;
    bool m_compact = false;
    bool m_clearedOnce = false;
};
