#pragma once

#include "Colour/qvICCEntry.h"

#include <QtCore/QString>

// 'text': a zero-terminated 8-bit text.
class CqvICCTextEntry : public CqvICCEntry
{
public:
    // From a zero-terminated text; null gives an entry without data.
    explicit CqvICCTextEntry(const char* text);
    CqvICCTextEntry(const CqvICCTextEntry& other) = default;
    CqvICCEntry* clone() const override;

    // The stored text up to its zero, as Latin-1.
    QString getText() const;

    static CqvICCTextEntry* read(const uchar* bytes, qint64 available, const char** reason);

protected:
    void swapFields(uchar* block) const override;
};
