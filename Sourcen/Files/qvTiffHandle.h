#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <tiffio.h>

#include <cstdint>

// What the TIFF reader's translation units share about libtiff handles; not for other callers.
namespace NqvTiffHandle {
// Closes a handle at the end of a scope.
struct SqvCloser
{
    void operator()(TIFF* handle) const
    {
        if (handle) TIFFClose(handle);
    }
};

// The bytes of a tag of any type, as libtiff holds them (elements in host order); false when
// the directory lacks the tag.
bool readTagBytes(TIFF* handle, uint32_t tag, QByteArray& bytes, int* elementBytes = nullptr);
// The three film texts of the private film tag: vendor, brand, type; false unless it holds
// exactly its three fields.
bool readFilmTexts(TIFF* handle, QString texts[3]);
// The same from the bytes of the tag.
bool filmTextsFromBytes(const QByteArray& bytes, QString texts[3]);
// The private infrared-offset tag of the current directory as a number; false unless it
// holds exactly 8 bytes.
bool readIrOffset(TIFF* handle, uint64_t& offset);
// Resolution tags of the current directory in pixels per inch; 0 when missing or when the
// unit says there is none.
void readResolution(TIFF* handle, double& x, double& y);
} // namespace NqvTiffHandle
