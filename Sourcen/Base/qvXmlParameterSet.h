#pragma once

#include "Base/qvSaveFile.h"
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

// The stored form of one set: the document and its byte 0.
QByteArray parameterSetBytes(const CqvParameterSet& set);
// Writes one set as the whole file `path` through NqvSaveFile: on failure the old file stays.
SqvSaveStatus saveParameterSetFile(
    const QString& path, const CqvParameterSet& set, NqvSaveFile::EqvReport report = NqvSaveFile::EqvReport_user);
// Writes one stored set at the device's position.
QIODevice& writeParameterSet(QIODevice& device, const CqvParameterSet& set);
// Reads one stored set (up to and including its byte 0) and replaces `set` with it.
QIODevice& readParameterSet(QIODevice& device, CqvParameterSet& set);
