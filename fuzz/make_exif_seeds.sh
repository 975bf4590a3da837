#!/usr/bin/env bash
# Makes the seed corpora of fuzz_exif and fuzz_iptc: TIFF streams from the Exif block's own
# writer, Exif and IPTC that exiv2 -M wrote into images that ImageMagick made, and the damaged
# streams of the Exif tests. Needs a configured build-fuzz/ (run scripts/fuzz.sh once).
set -euo pipefail
cd "$(dirname "$0")/.."
exif=fuzz/corpus/fuzz_exif
iptc=fuzz/corpus/fuzz_iptc
mkdir -p "$exif" "$iptc"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --build build-fuzz --target fuzz_exif >/dev/null
QV_FUZZ_WRITE_SEEDS=$PWD/$exif build-fuzz/fuzz/fuzz_exif -runs=0 2>/dev/null || true
python3 tests/data/make_exif_fixtures.py "$exif"

convert -size 16x16 xc:red "$work/a.jpg"
exiv2 -M"set Exif.Image.Make Maker" -M"set Exif.Image.XResolution 300/1" -M"set Exif.Image.ResolutionUnit 2" \
    -M"set Exif.Photo.ExposureTime 1/250" -M"set Exif.Photo.Flash 25" -M"set Exif.Photo.UserComment charset=Ascii hi" \
    -M"set Exif.GPSInfo.GPSLatitudeRef N" -M"set Exif.GPSInfo.GPSLatitude 50/1 3/1 0/1" \
    -M"set Exif.Photo.MakerNote 81 77 82 49 0 1 192 1 1 1 0 0 85 240 90 79 76 75" \
    -M"add Iptc.Application2.Keywords Müller" -M"add Iptc.Application2.Keywords Ελλάδα" \
    -M"set Iptc.Application2.Caption Grüße" -M"set Iptc.Application2.DateCreated 2024-05-03" \
    -M"add Iptc.Application2.SuppCategory one" -M"add Iptc.Application2.SuppCategory two" "$work/a.jpg"
convert -endian MSB -size 8x8 xc:blue "$work/b.tif"
exiv2 -M"set Exif.Image.Model Model" -M"set Exif.Photo.FNumber 56/10" -M"set Exif.Photo.ISOSpeedRatings 200" "$work/b.tif"
cp "$work/b.tif" "$exif/exiv2_mm.tif"

# The TIFF stream of the JPEG's Exif marker, and the IIM stream of its Photoshop resource 0x0404.
python3 - "$work/a.jpg" "$exif/exiv2_jpeg.bin" "$iptc/exiv2_jpeg.iim" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
at = 2
while at + 4 <= len(data) and data[at] == 0xFF:
    marker, length = data[at + 1], struct.unpack('>H', data[at + 2:at + 4])[0]
    body = data[at + 4:at + 2 + length]
    if marker == 0xE1 and body.startswith(b'Exif\0\0'):
        open(sys.argv[2], 'wb').write(body[6:])
    if marker == 0xED:
        i = body.find(b'8BIM\x04\x04')
        if i >= 0:
            name = body[i + 6]
            j = i + 6 + 1 + name + ((1 + name) & 1)
            size = struct.unpack('>I', body[j:j + 4])[0]
            open(sys.argv[3], 'wb').write(body[j + 4:j + 4 + size])
    at += 2 + length
PY
# Hand-made IIM streams: a record version (other data), an unknown dataset, a cut last dataset.
python3 - "$iptc" <<'PY'
import sys
def ds(r, n, b): return bytes([0x1C, r, n]) + len(b).to_bytes(2, 'big') + b
out = sys.argv[1]
open(out + '/skipped.iim', 'wb').write(ds(2, 0, b'\0\4') + ds(2, 199, b'zz') + ds(2, 120, 'Grüße'.encode()))
open(out + '/cut.iim', 'wb').write(ds(2, 25, b'a') + ds(2, 25, b'keyword')[:9])
PY
ls -l "$exif" "$iptc"
