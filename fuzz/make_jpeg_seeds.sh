#!/usr/bin/env bash
# Makes the seed corpus of fuzz_jpeg: our writer's files (three coding formats in grey, RGB and
# CMYK), a profile spread over several APP2 markers and an Exif thumbnail that exiv2 put in,
# cjpeg's variants (4:4:4, restart markers, arithmetic coding, progressive, optimised tables)
# and the damaged files of the JPEG tests. Needs a configured build-fuzz/ (run scripts/fuzz.sh
# once), cjpeg (libjpeg-turbo-progs), exiv2 and icc-profiles-free.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=fuzz/corpus/fuzz_jpeg
mkdir -p "$seeds"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --build build-fuzz --target fuzz_jpeg >/dev/null
QV_FUZZ_WRITE_SEEDS=$PWD/$seeds build-fuzz/fuzz/fuzz_jpeg -runs=0 2>/dev/null || true
python3 tests/data/make_jpeg_fixtures.py "$seeds"

# a profile of 154 kB: three APP2 markers
cp "$seeds/writer_f0_m3.jpg" "$seeds/exiv2_icc3.jpg"
cp /usr/share/color/icc/LCMSLABI.ICM "$work/exiv2_icc3.icc"
exiv2 -iC -l "$work" "$seeds/exiv2_icc3.jpg"
# a thumbnail in the Exif block
cp "$seeds/writer_f0_m1.jpg" "$seeds/exiv2_thumb.jpg"
cp "$seeds/writer_f2_m3.jpg" "$seeds/exiv2_thumb-thumb.jpg"
exiv2 -it "$seeds/exiv2_thumb.jpg"
rm "$seeds/exiv2_thumb-thumb.jpg"

python3 - "$work/picture.ppm" <<'PY'
import sys
w, h = 37, 29
data = bytes(((x * 7 + y * 3 + c * 80) % 256) for y in range(h) for x in range(w) for c in range(3))
open(sys.argv[1], 'wb').write(b'P6 %d %d 255\n' % (w, h) + data)
PY
cjpeg -sample 1x1 "$work/picture.ppm" >"$seeds/cjpeg_444.jpg"
cjpeg -restart 1 "$work/picture.ppm" >"$seeds/cjpeg_restart.jpg"
cjpeg -arithmetic "$work/picture.ppm" >"$seeds/cjpeg_arithmetic.jpg"
cjpeg -progressive -arithmetic "$work/picture.ppm" >"$seeds/cjpeg_progressive_arithmetic.jpg"
cjpeg -optimize -sample 2x1 "$work/picture.ppm" >"$seeds/cjpeg_422_optimized.jpg"
cjpeg -grayscale -progressive "$work/picture.ppm" >"$seeds/cjpeg_grey_progressive.jpg"
ls "$seeds" | wc -l
