#!/usr/bin/env bash
# Makes the seed corpus of fuzz_tiff: small TIFF files that ImageMagick and tiffcp write in the
# layouts the reader knows (8 and 16 bits, planar, tiled, both byte orders, ICC profile, palette,
# Lab, JPEG, LZW, Deflate, 1 and 4 bits, several directories), and the damaged files of the
# reader's tests (a strip past the end, a short film tag, a huge header, float samples).
set -euo pipefail
cd "$(dirname "$0")/.."
out=fuzz/corpus/fuzz_tiff
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

convert -size 16x12 gradient:red-blue "$work/rgb.png"
convert -size 16x12 gradient: "$work/grey.png"
icc=/usr/share/color/icc/sRGB.icc

convert "$work/rgb.png" -depth 8 -endian MSB -compress none "$out/rgb8_mm.tif"
convert "$work/rgb.png" -depth 8 -endian LSB -compress none "$out/rgb8_ii.tif"
convert "$work/rgb.png" -depth 16 -endian MSB -compress none "$out/rgb16_mm.tif"
convert "$work/rgb.png" -depth 16 -endian LSB -compress lzw "$out/rgb16_lzw.tif"
convert "$work/rgb.png" -depth 16 -compress zip "$out/rgb16_zip.tif"
convert "$work/rgb.png" -depth 8 -interlace plane "$out/rgb8_planar.tif"
convert "$work/rgb.png" -depth 8 -define tiff:tile-geometry=16x16 "$out/rgb8_tiled.tif"
convert "$work/rgb.png" -depth 8 -compress jpeg "$out/rgb8_jpeg.tif"
convert "$work/rgb.png" -depth 8 -type palette "$out/palette.tif"
convert "$work/rgb.png" -colorspace Lab -depth 8 "$out/lab8.tif"
convert "$work/rgb.png" -colorspace CMYK -depth 8 "$out/cmyk8.tif"
convert "$work/grey.png" -depth 1 -type bilevel -compress none "$out/bilevel.tif"
convert "$work/grey.png" -depth 4 -type grayscale "$out/grey4.tif"
convert "$work/grey.png" -depth 16 -type grayscale "$out/grey16.tif"
if [ -f "$icc" ]; then convert "$work/rgb.png" -depth 8 -profile "$icc" "$out/rgb8_icc.tif"; fi
convert "$work/rgb.png" "$work/grey.png" -depth 8 "$out/two_pages.tif"
tiffcp -c lzw -t -w 16 -l 16 "$out/rgb16_mm.tif" "$out/rgb16_tiled_lzw.tif"
tiffcp -c jpeg -r 16 -p contig "$out/rgb8_mm.tif" "$out/ycbcr_jpeg.tif" 2>/dev/null || true
convert "$work/rgb.png" -depth 16 -interlace plane "$out/rgb16_planar.tif"
tiffcp -B "$out/rgb8_ii.tif" "$out/rgb8_bigendian_tiffcp.tif"
convert "$work/grey.png" -depth 32 -define quantum:format=floating-point "$out/float.tif"

# The damaged files of the tests, made from the files above.
python3 - "$out" <<'PY'
import struct, sys, os
out = sys.argv[1]

def entries(data):
    order = '>' if data[:2] == b'MM' else '<'
    ifd = struct.unpack(order + 'I', data[4:8])[0]
    n = struct.unpack(order + 'H', data[ifd:ifd + 2])[0]
    for i in range(n):
        e = ifd + 2 + 12 * i
        yield order, e, struct.unpack(order + 'HHII', data[e:e + 12])

# A strip that starts 3 bytes before the end.
data = bytearray(open(os.path.join(out, 'rgb8_mm.tif'), 'rb').read())
for order, e, (tag, typ, count, value) in entries(data):
    if tag == 273:
        if count == 1:
            struct.pack_into(order + 'I', data, e + 8, len(data) - 3)
        else:
            struct.pack_into(order + ('I' if typ == 4 else 'H'), data, value + (4 if typ == 4 else 2), len(data) - 3)
open(os.path.join(out, 'strip_past_end.tif'), 'wb').write(data)

# 1,000,000 x 1,000,000 pixels in 200 bytes.
tags = [(256, 4, 1000000), (257, 4, 1000000), (258, 3, 8), (259, 3, 1), (262, 3, 1), (273, 4, 180),
        (277, 3, 1), (278, 4, 1000000), (279, 4, 4000000000)]
huge = b'MM\x00\x2a' + struct.pack('>I', 8) + struct.pack('>H', len(tags))
for tag, typ, value in tags:
    huge += struct.pack('>HHI', tag, typ, 1) + (struct.pack('>HH', value, 0) if typ == 3 else struct.pack('>I', value))
huge += b'\0' * 4
open(os.path.join(out, 'huge_header.tif'), 'wb').write(huge + b'\0' * (200 - len(huge)))

# A film tag of 5 bytes and an infrared-offset tag of 3 on a 2 x 2 grey image.
tags = [(256, 3, 1, 2), (257, 3, 1, 2), (258, 3, 1, 8), (259, 3, 1, 1), (262, 3, 1, 1), (273, 4, 1, 0),
        (277, 3, 1, 1), (278, 3, 1, 2), (279, 4, 1, 4), (35243, 1, 3, 0), (35244, 1, 5, 0)]
body = b'II\x2a\x00' + struct.pack('<I', 8)
ifd_size = 2 + 12 * len(tags) + 4
extra_at = 8 + ifd_size
pixels_at = extra_at + 8
body += struct.pack('<H', len(tags))
for tag, typ, count, value in tags:
    if tag == 273:
        value = pixels_at
    if tag == 35243:
        body += struct.pack('<HHI', tag, typ, count) + b'\x01\x02\x03\x00'
    elif tag == 35244:
        body += struct.pack('<HHII', tag, typ, count, extra_at)
    elif typ == 3:
        body += struct.pack('<HHIHH', tag, typ, count, value, 0)
    else:
        body += struct.pack('<HHII', tag, typ, count, value)
body += b'\0' * 4 + b'abcde\0\0\0' + bytes([0, 85, 170, 255])
open(os.path.join(out, 'short_private_tags.tif'), 'wb').write(body)
PY
ls "$out" | wc -l
