#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>
#include <vector>

class QIODevice;

// One band of tiles (up to a tile's height of image rows) waiting for its samples. Each tile
// holds one plane per component of width × rows samples, one byte each at a precision up to 8
// and two bytes (host order) above.
struct SqvJpeg2000Band
{
    int top = 0;
    int rows = 0;
    struct Tile
    {
        int left = 0;
        int width = 0;
        std::vector<void*> planes;
    };
    std::vector<Tile> tiles;
};

// Our JPEG 2000 encoder on OpenJPEG, which stays out of this header: a file of the JP2 family
// (signature, file type, JPX reader requirements, header box, the caller's metadata boxes,
// then one codestream box) with unsigned components in tiles of 512 × 512, written to a
// QIODevice from its position. OpenJPEG makes the codestream; the boxes around it are ours.
// The library's errors go to the log; the writer's own reasons go to the caller.
class CqvJpeg2000Writer
{
public:
    static constexpr int kTileSize = 512;

    struct SqvSettings
    {
        int width = 0;
        int height = 0;
        int components = 0;
        // Bits per sample, 1 .. 16.
        int precision = 8;
        bool lossless = true;
        // Lossy: the codestream's size cap in bytes; 0, or at least the uncompressed size,
        // keeps every coding pass.
        qint64 byteTarget = 0;
        int threads = 1;
        // The enumerated colour space written when `icc` is empty.
        int colourSpace = 16;
        QByteArray icc;
        // Capture resolution in pixels per metre for both directions; 0 writes none.
        double resolution = 0.0;
        // Complete boxes (metadata) written between the header box and the codestream.
        QByteArray extraBoxes;
    };
    // Fills every tile of the band; false stops the writing.
    using BandSource = std::function<bool(const SqvJpeg2000Band& band)>;

    explicit CqvJpeg2000Writer(QIODevice* device) : m_device(device) { }

    // Writes the whole file. False for settings out of range, a failing write of the device, a
    // refusing source or a library error (the library's message is logged with `caller`); the
    // reason is in errorText, for the caller's one line that names the file.
    bool write(const SqvSettings& settings, const BandSource& source, const char* caller);
    const QString& errorText() const { return m_error; }

    // Everything `write` puts before the extra boxes: signature, file type, reader
    // requirements and header box ("jp2h").
    static QByteArray fileHeader(const SqvSettings& settings);
    static QByteArray headerBox(const SqvSettings& settings);
    // The profile can be described as restricted ICC, which JP2 readers accept: a grey profile
    // with a grey curve for one component, an RGB matrix-and-curves profile for three or more.
    static bool isRestrictedIcc(const QByteArray& icc, int components);
    // A value as numerator / denominator × 10^exponent, each numerator and denominator 16 bits,
    // as close as those allow.
    static void resolutionFraction(double value, quint16& numerator, quint16& denominator, qint8& exponent);
    // The top-level boxes of one type, whole and in file order, read from the device's start.
    // False for a box that reaches past the end or a length below its header.
    static bool topLevelBoxes(QIODevice& device, const char (&type)[5], QByteArray& boxes);

private:
    QIODevice* m_device;
    QString m_error;
};
