#pragma once

#include <QtCore/QtGlobal>

// The byte layout shared by every writer of Photoshop documents (the bitmap dump and the PSD
// file format): all values big-endian.
namespace NqvPsdLayout {
constexpr int kHeaderBytes = 26;
// Widths and heights above this need the large-document form (version 2).
constexpr qint64 kMaxPsdSide = 30000;
constexpr qint64 kMaxPsbSide = 300000;

// The file header: "8BPS", the version (1 PSD, 2 PSB), six reserved zero bytes, channels,
// rows, columns, bits per channel and the document's colour mode.
void writeHeader(unsigned char* out, quint16 version, quint16 channels, quint32 rows, quint32 columns,
    quint16 depth, quint16 colorMode);
// One row of one channel: `count` samples of 1 or 2 bytes taken every `stride` samples from
// `samples`, stored big-endian.
void packRow8(unsigned char* out, const unsigned char* samples, int count, int stride);
void packRow16(unsigned char* out, const unsigned short* samples, int count, int stride);
} // namespace NqvPsdLayout
