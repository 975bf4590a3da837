#pragma once

#include "Colour/qvICCEntry.h"

// Tag data this system does not interpret ('chad', 'vcgt', another type under a known
// signature, ...), kept as the file's bytes and written back unchanged.
class CqvICCRawEntry : public CqvICCEntry
{
public:
    CqvICCRawEntry(const uchar* fileBytes, qint64 length);
    CqvICCRawEntry(const CqvICCRawEntry& other) = default;
    CqvICCEntry* clone() const override;

protected:
    // Held in file order already.
    void swapFields(uchar* block) const override;
};
