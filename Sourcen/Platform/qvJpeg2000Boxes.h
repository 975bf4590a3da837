#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <vector>

class QIODevice;

// What the boxes of a JP2-family file tell beyond the codestream that the JPEG 2000 library
// reports: the brand, the colour description as an identifier, the capture resolution and the
// channel, palette and mapping boxes. Colour identifiers are the enumerated spaces of JPX, plus
// 100 (restricted ICC, grey), 101 (restricted ICC, RGB), 102 (any ICC) and 200 (vendor).
struct SqvJpeg2000Boxes
{
    // A signature box at the start and a file-type box straight behind it.
    bool family = false;
    quint32 brand = 0;
    // The first colour box ("colr") of the header.
    bool hasColour = false;
    int colourSpace = -1;
    QByteArray icc;
    // Capture resolution in pixels per metre; 0 without one.
    double captureResolutionX = 0.0;
    double captureResolutionY = 0.0;
    int channelDefinitions = 0;
    // Bit depth of every palette column, negative for signed columns.
    std::vector<int> paletteDepths;
    int paletteEntries = 0;
    struct Mapping
    {
        int component = 0;
        // -1 when the channel is the component itself
        int paletteColumn = -1;
    };
    std::vector<Mapping> mappings;
    // Codestream 0: where its data begin (from the origin) and how many bytes it has.
    qint64 codestreamOffset = -1;
    qint64 codestreamLength = 0;
    // Codestream 0 lies in a fragment table, which the library cannot follow.
    bool fragmented = false;
};

namespace NqvJpeg2000 {
// Reads the boxes from the device's position (the origin) to its end and leaves the position
// where it was. A file without a signature box is a bare codestream: true with `family` false.
// False, with the reason in `error`, for a box that reaches past its parent or the file, a
// length below its own header, nesting deeper than the limit or a malformed header box.
bool readBoxes(QIODevice& device, SqvJpeg2000Boxes& boxes, QString& error);

// The colour spaces whose samples are turned into sRGB by convertToSRGB.
bool hasSRGBConversion(int colourSpace);
// Three lines of centred fixed-point samples (13 fraction bits: a sample s of P bits is
// s / 2^P - 0.5) converted to sRGB in place; other spaces stay as they are.
void convertToSRGB(int colourSpace, int16_t* line0, int16_t* line1, int16_t* line2, int count);

// Message handlers for the OpenJPEG codecs of reader and writer: an error becomes one log line
// behind the caller's name (the user data, a C string); other messages are dropped.
void logLibraryError(const char* message, void* caller);
void dropLibraryMessage(const char* message, void* user);
} // namespace NqvJpeg2000
