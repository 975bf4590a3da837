#pragma once

#include "Image/qvPixelT.h"

#include <QtCore/QtEndian>
#include <QtCore/QtGlobal>

#include <tiffio.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

// The TIFF decoder's move of one stored row into a row of bitmap pixels. A stored row is read
// no further than its own bytes: the row handed in may be the last one of a buffer that holds
// exactly one strip.
template<typename SampleT, int Channels>
struct SqvTiffRowConverter
{
    using Pixel = CqvPixelT<SampleT, Channels, (sizeof(SampleT) == 1 ? 255 : 65535)>;
    static constexpr SampleT full = SampleT(sizeof(SampleT) == 1 ? 255 : 65535);
    static constexpr SampleT labOffset = SampleT(sizeof(SampleT) == 1 ? 128 : 32768);

    uint32_t width = 0;
    // The first stored column moved: a crop reads only its own columns.
    uint32_t first = 0;
    uint16_t bits = 8;
    uint16_t samples = 1;
    uint16_t photometric = 1;
    bool useTable = false;
    // 16-bit samples still in the file's byte order, turned as they are moved (fastWords only)
    bool swapped = false;

    // Three contiguous samples a pixel moved as one word: the rows that may come unswapped.
    bool fastWords() const
    {
        return !useTable && samples == 3 && photometric != PHOTOMETRIC_SEPARATED && photometric != PHOTOMETRIC_CIELAB;
    }
    std::vector<Pixel> table;

    // One stored row (plane `plane` when the samples are planar, -1 for contiguous samples)
    // into the output row. Contiguous samples fill every channel of the output pixels, those
    // the file has not with 0, so that a row taken for overwriting needs no clearing.
    void row(const uint8_t* source, Pixel* out, int plane) const
    {
        // Whole samples only (a cut of packed rows is never asked for).
        source += size_t(first) * (plane >= 0 ? 1 : samples) * sizeof(SampleT);
        if (useTable) {
            if (sizeof(SampleT) == 1 && bits < 8) {
                // Packed samples from the most significant bit down; every row starts on a byte.
                const unsigned mask = (1u << bits) - 1u;
                int shift = 8 - bits;
                const uint8_t* byte = source;
                for (uint32_t x = 0; x < width; ++x) {
                    out[x] = table[(*byte >> shift) & mask];
                    shift -= bits;
                    if (shift < 0) {
                        ++byte;
                        shift = 8 - bits;
                    }
                }
            } else {
                const SampleT* s = reinterpret_cast<const SampleT*>(source);
                for (uint32_t x = 0; x < width; ++x) out[x] = table[s[x]];
            }
            return;
        }
        const SampleT* s = reinterpret_cast<const SampleT*>(source);
        const bool separated = photometric == PHOTOMETRIC_SEPARATED;
        const bool lab = photometric == PHOTOMETRIC_CIELAB;
        if (plane >= 0) {
            const SampleT add = lab && plane > 0 ? labOffset : SampleT(0);
            for (uint32_t x = 0; x < width; ++x) {
                const SampleT v = s[x];
                out[x][plane] = separated ? SampleT(full - v) : SampleT(v + add);
            }
            return;
        }
        const int n = std::min<int>(samples, Channels);
        if (!separated && !lab) {
            if (Channels == 3 && fastWords()) {
                // the stored row is the bitmap's row already: moved whole, turned where the file
                // has the other byte order
                std::memcpy(static_cast<void*>(out), s, size_t(width) * sizeof(Pixel));
                if (swapped) {
                    auto* words = reinterpret_cast<quint16*>(out);
                    for (size_t i = 0, end = size_t(width) * Channels; i < end; ++i) words[i] = qbswap(words[i]);
                }
                return;
            }
            if (fastWords()) {
                // a pixel as one word: its three samples and the first of the next, which the
                // mask drops. The last pixel's word would reach past the row, and past the
                // buffer where the row is the last one of its strip: its three samples alone.
                using Word = std::conditional_t<sizeof(SampleT) == 1, quint32, quint64>;
                constexpr size_t kPixelBytes = 3 * sizeof(SampleT);
                constexpr Word kThree = (Word(1) << (24 * sizeof(SampleT))) - 1;
                const auto* bytes = reinterpret_cast<const uint8_t*>(s);
                const auto place = [this, out](uint32_t x, Word word) {
                    if (sizeof(SampleT) == 2 && swapped)
                        word = ((word & Word(0x00ff00ff00ff00ffull)) << 8) | ((word >> 8) & Word(0x00ff00ff00ff00ffull));
                    std::memcpy(out + x, &word, sizeof(Word));
                };
                if (width == 0) return;
                for (uint32_t x = 0; x + 1 < width; ++x) {
                    Word word;
                    std::memcpy(&word, bytes + size_t(x) * kPixelBytes, sizeof(Word));
                    place(x, word & kThree);
                }
                Word last = 0;
                std::memcpy(&last, bytes + size_t(width - 1) * kPixelBytes, kPixelBytes);
                place(width - 1, last);
                return;
            }
            for (uint32_t x = 0; x < width; ++x, s += samples)
                for (int c = 0; c < Channels; ++c) out[x][c] = c < n ? s[c] : SampleT(0);
            return;
        }
        for (uint32_t x = 0; x < width; ++x, s += samples) {
            for (int c = 0; c < n; ++c)
                out[x][c] = separated ? SampleT(full - s[c]) : SampleT(c > 0 ? SampleT(s[c] + labOffset) : s[c]);
            for (int c = n; c < Channels; ++c) out[x][c] = 0;
        }
    }

    // The lookup table of one-sample images; false when the palette is missing.
    bool buildTable(TIFF* handle)
    {
        const size_t entries = size_t(1) << (sizeof(SampleT) * 8);
        const size_t used = size_t(1) << bits;
        if (samples != 1 || used > entries) return true;
        const bool packedOrByte = sizeof(SampleT) == 1;
        if (photometric == PHOTOMETRIC_MINISBLACK && !(packedOrByte)) return true;
        if (photometric != PHOTOMETRIC_MINISBLACK && photometric != PHOTOMETRIC_MINISWHITE
            && photometric != PHOTOMETRIC_PALETTE)
            return true;
        table.assign(entries, Pixel());
        useTable = true;
        const SampleT maxValue = SampleT(used - 1);
        for (size_t i = 0; i < used; ++i) {
            if (photometric == PHOTOMETRIC_MINISBLACK)
                table[i][0] = bits == 1 ? (i ? full : SampleT(0)) : SampleT(i);
            else if (photometric == PHOTOMETRIC_MINISWHITE)
                table[i][0] = bits == 1 ? (i ? SampleT(0) : full) : SampleT(maxValue - i);
        }
        if (photometric != PHOTOMETRIC_PALETTE) return true;
        uint16_t* map[3] = {nullptr, nullptr, nullptr};
        if (!TIFFGetField(handle, TIFFTAG_COLORMAP, &map[0], &map[1], &map[2]) || !map[0] || !map[1] || !map[2])
            return false;
        bool allBelow256 = true;
        for (int c = 0; c < 3; ++c)
            for (size_t i = 0; i < used; ++i) allBelow256 = allBelow256 && map[c][i] < 256;
        for (size_t i = 0; i < used; ++i) {
            for (int c = 0; c < 3; ++c) {
                const uint32_t v = map[c][i];
                if (sizeof(SampleT) == 1)
                    table[i][c] = SampleT(allBelow256 ? v : uint32_t(float(v) * 255.0f / 65535.0f));
                else
                    table[i][c] = SampleT(allBelow256 ? v * 65535u / 255u : v);
            }
        }
        return true;
    }
};
