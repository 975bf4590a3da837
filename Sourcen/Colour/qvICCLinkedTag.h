#pragma once

#include "Colour/qvICCTag.h"

// A tag sharing the data of another tag of the same profile (not owned); it writes nothing and
// its table record carries the target's offset and size.
class CqvICCLinkedTag : public CqvICCTag
{
public:
    CqvICCLinkedTag(quint32 signature, CqvICCTag* target);

    CqvICCTag* clone() const override;
    CqvICCEntry* getEntry() const override;
    CqvICCTag* getLinkTarget() const override;
    bool write(uchar* destination, qint64 length, qint64* written) const override;
    using CqvICCTag::assign;
    using CqvICCTag::swap;
    void assign(const CqvICCLinkedTag& other);
    void swap(CqvICCLinkedTag& other);
    void setTarget(CqvICCTag* target);

private:
    CqvICCTag* mTarget = nullptr;
};
