#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <map>

// The process-wide tables of the metadata tags the system knows. Each is filled once, by the
// first call of its fill function from any thread (others wait), and only read afterwards.

// Label, placeholder and unit of a tag; label and unit in the language active at fill time.
struct SqvTagLabel
{
    QString label;
    QString placeholder;
    QString unit;
};

// Fills the Exif label table and the Exif type table.
void exifTagTable();
// Fills the IPTC label table and the IPTC kind table.
void iptcTagTable();

// Exif/TIFF tag number -> label, placeholder, unit (57 tags).
const std::map<uint16_t, SqvTagLabel>& exifTagLabelTable();
// Exif/TIFF tag number -> TIFF field type (298 tags).
const std::map<uint16_t, int>& exifTagTypeTable();
// IPTC dataset code (record times 256 plus dataset) -> label, placeholder, unit (60 codes).
const std::map<uint16_t, SqvTagLabel>& iptcTagLabelTable();
// IPTC dataset code -> 1 for text, 2 for other data (71 codes).
const std::map<uint16_t, int>& iptcKindTable();

// The tags that belong in the Exif sub-directory (56) and in the GPS sub-directory (0 to 30).
bool isExifDirectoryTag(uint16_t tag);
bool isGpsDirectoryTag(uint16_t tag);
