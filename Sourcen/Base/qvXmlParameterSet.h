#pragma once

#include "Base/qvXml.h"

class CqvParameterSet;
class QIODevice;

// The file form of a parameter set: an XML document with the root "ParameterSet" and one
// element per key, followed by one byte 0 so that several sets can follow each other in one
// stream.
class CqvXmlParameterSet : public CqvXml
{
public:
    CqvXmlParameterSet() = default;

    void fromParameterSet(const CqvParameterSet& set);
    // Empty unless the root is "ParameterSet".
    CqvParameterSet toParameterSet() const;
};

// Writes one stored set at the device's position.
QIODevice& writeParameterSet(QIODevice& device, const CqvParameterSet& set);
// Reads one stored set (up to and including its byte 0) and replaces `set` with it.
QIODevice& readParameterSet(QIODevice& device, CqvParameterSet& set);
