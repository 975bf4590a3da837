#!/usr/bin/env bash
# Makes the seed corpus of fuzz_jpeg2000 with opj_compress from raw samples: bare codestreams
# and JP2 files of several depths, signs, sub-samplings and tilings, plus JP2 boxes that
# opj_compress cannot write (CMY, CMYK, YCbCr, capture resolution, palette) around its
# codestreams. The unit tests make the same kinds of files themselves.
set -euo pipefail
cd "$(dirname "$0")/.."
out=fuzz/corpus/fuzz_jpeg2000
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# raw <file> <width> <height> <components> <bytes per sample>: a ramp, planar, big-endian
raw() {
    python3 - "$@" <<'PY'
import sys
path, w, h, n, b = sys.argv[1], *map(int, sys.argv[2:6])
data = bytearray()
for c in range(n):
    for y in range(h):
        for x in range(w):
            v = (x * 7 + y * 13 + c * 50) % (1 << (8 * b))
            data += v.to_bytes(b, 'big')
open(path, 'wb').write(data)
PY
}

make() { # <name> <format -F> <raw args...> -- <opj_compress options>
    local name=$1 format=$2; shift 2
    local args=()
    while [ "$1" != "--" ]; do args+=("$1"); shift; done
    shift
    raw "$work/$name.raw" "${args[@]}"
    opj_compress -i "$work/$name.raw" -o "$out/$name" -F "$format" "$@" >/dev/null
}

make grey8.j2k 16,8,1,8,u 16 8 1 1 -- -n 3
make rgb8.jp2 16,16,3,8,u 16 16 3 1 -- -n 3
make rgba8.jp2 16,16,4,8,u 16 16 4 1 -- -n 3
make cmyk_bare.j2k 16,16,4,8,u 16 16 4 1 -- -n 3
make s12.j2k 16,8,1,12,s 16 8 1 2 -- -n 3
make lossy16.jp2 32,32,3,16,u 32 32 3 2 -- -n 3 -r 20
make tiled.jp2 40,24,3,8,u 40 24 3 1 -- -t 16,8 -n 2
# the sub-sampled planes are a quarter the size of the first
python3 - "$work/sub420.raw" <<'PY'
import sys
data = bytearray(range(256)) + bytearray((i * 3) % 256 for i in range(64)) * 2
open(sys.argv[1], 'wb').write(data)
PY
opj_compress -i "$work/sub420.raw" -o "$out/sub420.j2k" -F 16,16,3,8,u@1x1:2x2:2x2 -n 3 >/dev/null

# JP2 boxes around the codestreams: colour spaces and the optional capture resolution and palette.
python3 - "$out" <<'PY'
import struct, sys
out = sys.argv[1]
def box(t, body): return struct.pack('>I', len(body) + 8) + t + body
def jp2(stream, w, h, n, space, extra=b''):
    ihdr = struct.pack('>IIHBBBB', h, w, n, 7, 7, 0, 0)
    colr = struct.pack('>BBBI', 1, 0, 0, space)
    header = box(b'ihdr', ihdr) + box(b'colr', colr) + extra
    return (box(b'jP  ', b'\r\n\x87\n') + box(b'ftyp', b'jp2 \0\0\0\0jp2 ') + box(b'jp2h', header)
            + box(b'jp2c', stream))
rgb = open(out + '/cmyk_bare.j2k', 'rb').read()
grey = open(out + '/grey8.j2k', 'rb').read()
resc = box(b'res ', box(b'resc', struct.pack('>HHHHbb', 11811, 1, 11811, 1, 0, 0)))
palette = box(b'pclr', struct.pack('>HB', 4, 3) + bytes([7, 7, 7]) + bytes(range(12)))
mapping = box(b'cmap', b''.join(struct.pack('>HBB', 0, 1, i) for i in range(3)))
open(out + '/cmyk.jp2', 'wb').write(jp2(rgb, 16, 16, 4, 12, resc))
open(out + '/ycc.jp2', 'wb').write(jp2(rgb, 16, 16, 4, 3))
open(out + '/palette.jp2', 'wb').write(jp2(grey, 16, 8, 1, 16, palette + mapping))
PY
