#pragma once

#include "Platform/qvJpeg2000Boxes.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

// Our JPEG 2000 decoder on OpenJPEG, which stays out of this header. It reads codestream 0 of
// a JP2 or JPX file (palette, mapping and channel definitions applied) or a bare codestream,
// through a QIODevice whose position at construction is the origin: every offset counts from
// where the JPEG 2000 data begin. The library's errors go to the log, one line each; its
// warnings are dropped. One object serves one read on one thread.
class CqvJpeg2000Reader
{
public:
    // One channel of the decoded image, in the order the decoder delivers them.
    struct SqvChannel
    {
        // Size in samples at full resolution and the sub-sampling against the reference grid.
        int width = 0;
        int height = 0;
        int dx = 1;
        int dy = 1;
        int precision = 0;
        bool isSigned = false;
    };
    // The samples of one channel over one decoded region. `x0` and `y0` count from the
    // channel's first sample at the decoded resolution; the data hold width × height values,
    // unsigned ones as 0 .. 2^P - 1 and signed ones centred on zero.
    struct SqvPlane
    {
        const int32_t* data = nullptr;
        int x0 = 0;
        int y0 = 0;
        int width = 0;
        int height = 0;
    };
    // Receives each region in turn; false stops the decoding.
    using RegionSink = std::function<bool(const std::vector<SqvPlane>& planes)>;

    explicit CqvJpeg2000Reader(QIODevice* device);
    ~CqvJpeg2000Reader();
    CqvJpeg2000Reader(const CqvJpeg2000Reader&) = delete;
    CqvJpeg2000Reader& operator=(const CqvJpeg2000Reader&) = delete;

    // Threads the library decodes with (set before open: the library fixes its pool when it
    // reads the header); 1 unless set.
    void setThreads(int threads) { m_threads = threads; }
    // The file's name for the reader's own refusals; empty unless set.
    void setSourceName(const QString& name) { m_sourceName = name; }
    // Reads the boxes and the main header. False (logged with `caller`) for data that are no
    // JPEG 2000, damaged boxes, a fragmented codestream, more tiles than its bytes can hold or
    // the limit allows (one line naming the file) or a header the library refuses.
    bool open(const char* caller);
    // Bytes of codestream 0, from its start marker on.
    qint64 codestreamBytes() const { return m_codestreamBytes; }
    // The most tiles a codestream may have: the library keeps a tile's coding parameters for
    // every tile as soon as it reads the main header (some 18 KiB each).
    static constexpr qint64 kMaxTiles = 16384;
    const SqvJpeg2000Boxes& boxes() const { return m_boxes; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The channels as decoding will deliver them; their sizes are checked against the image.
    const std::vector<SqvChannel>& channels() const { return m_channels; }
    // Discard levels that every tile allows (resolution levels less one).
    int maxDiscardLevels() const { return m_maxDiscardLevels; }
    // The image and a channel's size at `discardLevels`, as the library computes them.
    int reducedWidth(int discardLevels) const;
    int reducedHeight(int discardLevels) const;
    int reducedChannelWidth(int channel, int discardLevels) const;
    int reducedChannelHeight(int channel, int discardLevels) const;

    // Decoding refuses (one line naming the file) a codestream whose image at full resolution
    // takes more than kImageBytesAnyRatio bytes (one per sample up to 8 bits, two above) and more
    // than kMaxBytesPerCodestreamByte per codestream byte: the library sizes its code blocks for
    // the whole image whatever the level decoded, so the rule holds for reduced loads too. Real
    // images stay far below the ratio even at the program's lowest lossy settings; a blank
    // image compresses without bound, hence the size below which any ratio is taken.
    static constexpr qint64 kMaxBytesPerCodestreamByte = 16384;
    static constexpr qint64 kImageBytesAnyRatio = qint64(256) << 20;
    // False, with the refusal logged, when the image breaks that rule; callers ask before they
    // set aside room for the decoded image, so that the refusal does not hang on that room.
    bool withinSampleBudget() const;
    // Decodes at `discardLevels` (at most maxDiscardLevels): tiled
    // images tile by tile, single-tile images in bands of rows, each region handed to the sink
    // while only its own samples are held. False (logged) when the library fails.
    bool decode(int discardLevels, const RegionSink& sink);

    // "OpenJPEG version " and the library's version text.
    static QString versionText();
    // Single-tile images whose decoded samples take more bytes than this are decoded in bands
    // of about this size (48 MiB unless set; tests make it small).
    static void setBandBytes(qint64 bytes);

private:
    struct SqvState;
    bool createCodec();
    bool decodeTiles(const RegionSink& sink);
    bool decodeBands(int discardLevels, const RegionSink& sink);
    bool deliver(const RegionSink& sink);

    bool checkTileCount();
    void logRefusal(const QString& reason) const;

    QIODevice* m_device;
    qint64 m_origin = 0;
    qint64 m_codestreamBytes = 0;
    QString m_sourceName;
    const char* m_caller = "";
    SqvJpeg2000Boxes m_boxes;
    int m_x0 = 0;
    int m_y0 = 0;
    int m_width = 0;
    int m_height = 0;
    int m_tileCount = 0;
    int m_maxDiscardLevels = 0;
    int m_discardLevels = 0;
    int m_threads = 1;
    std::vector<SqvChannel> m_channels;
    std::unique_ptr<SqvState> m_state;
};
