#pragma once

#include "Colour/qvICCEntry.h"

#include <QtCore/QString>

// 'desc': one 8-bit text as its ASCII part, the same text as 16-bit Unicode code units and a
// 67-byte ScriptCode part.
class CqvICCDescriptionEntry : public CqvICCEntry
{
public:
    // From a zero-terminated text; null gives an entry without data.
    explicit CqvICCDescriptionEntry(const char* text);
    CqvICCDescriptionEntry(const CqvICCDescriptionEntry& other) = default;
    CqvICCEntry* clone() const override;

    // The ASCII part without its zero, as Latin-1.
    QString getText() const;
    // The ASCII count including the zero.
    quint32 asciiCount() const { return mAsciiCount; }
    quint32 unicodeLength() const { return 2 * mAsciiCount + 8; }
    static constexpr quint32 kScriptCodeLength = 70;

    // Only the ASCII text of the file is kept; the other parts are made again from it.
    static CqvICCDescriptionEntry* read(const uchar* bytes, qint64 available, const char** reason);

protected:
    void swapFields(uchar* block) const override;

private:
    quint32 mAsciiCount = 0;
};
