/*
 * Answers for a tag by forwarding to a target tag it does not own. The target must outlive the
 * link, because getEntry calls into it each time.
 */
#include "Colour/qvICCLinkedTag.h"

#include "Colour/qvICCEntry.h"

CqvICCLinkedTag::CqvICCLinkedTag(quint32 signature, CqvICCTag* target) : CqvICCTag(signature), mTarget(target)
{
    CqvICCEntry* entry = getEntry();
    // Taken once here; setTarget does not refresh it.
    mSize = entry ? quint32(qMin<qint64>(entry->length(), 0xffffffff)) : 0;
}

CqvICCTag* CqvICCLinkedTag::clone() const
{
    // The clone shares the target, so linking it to another tag takes setTarget.
    auto* tag = new CqvICCLinkedTag(mSignature, mTarget);
    tag->mOffset = mOffset;
    return tag;
}

CqvICCEntry* CqvICCLinkedTag::getEntry() const
{
    return mTarget ? mTarget->getEntry() : nullptr;
}

CqvICCTag* CqvICCLinkedTag::getLinkTarget() const
{
    return mTarget;
}

bool CqvICCLinkedTag::write(uchar* destination, qint64 length, qint64* written) const
{
    Q_UNUSED(destination);
    Q_UNUSED(length);
    // Success with 0 bytes, so the shared data is not written twice.
    if (written) *written = 0;
    return true;
}

void CqvICCLinkedTag::assign(const CqvICCLinkedTag& other)
{
    mSignature = other.mSignature;
    mOffset = other.mOffset;
    mSize = other.mSize;
    mTarget = other.mTarget;
}

void CqvICCLinkedTag::swap(CqvICCLinkedTag& other)
{
    // Signature, offset and size stay where they are.
    std::swap(mTarget, other.mTarget);
}

void CqvICCLinkedTag::setTarget(CqvICCTag* target)
{
    mTarget = target;
}
