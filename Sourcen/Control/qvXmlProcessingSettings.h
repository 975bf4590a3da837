#pragma once

#include "Base/qvXml.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

struct SqvProcessParameters;

// A processing preset: the process list and filter list of one frame, one XML file per preset
// in the colour server's preset folder. The scanning program writes presets, the colour server
// lists and reads them; a file written by one is read by the other.
class CqvXmlProcessingSettings : public CqvXml
{
public:
    static constexpr const char rootName[] = "ProcessingSettings";

    // Builds the document from the lists of the parameters (all of their filters).
    void setFromScanFrame(const SqvProcessParameters& parameters);
    // Parses the preset's file into the document; a missing or refused name leaves it empty.
    void loadPreset(const QString& name);
    // Appends the document's filter list and process list to the parameters; a document with
    // another root adds nothing.
    void readInto(SqvProcessParameters& parameters) const;

    // The preset of that name, less the display-only colour conversions, written so that a
    // failed write leaves an older file whole. False when nothing was written.
    static bool savePreset(const QString& name, const SqvProcessParameters& parameters);
    // The preset folder (created when missing) + "/" + name + ".xml"; empty (logged) for a name
    // that would not be a single file of that folder ("", "..", "a/b").
    static QString presetFilePath(const QString& name);
    // The entries of the preset folder ending in ".xml" in any case, newest first (equal times
    // by name), each less a final ".xml" in lower case.
    static QStringList presetNames();
};
