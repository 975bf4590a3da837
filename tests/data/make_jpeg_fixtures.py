#!/usr/bin/env python3
"""Writes the damaged JPEG files that the JPEG reader tests and the fuzz seeds use.

The sound files they start from are made with cjpeg (libjpeg-turbo-progs) from small PGM images;
each damaged file is named after the fault it carries."""
import struct
import subprocess
import sys
import tempfile
from pathlib import Path


def pgm(width, height, pixel):
    data = bytes(pixel(x, y) for y in range(height) for x in range(width))
    return b'P5 %d %d 255\n' % (width, height) + data


def cjpeg(image, *options):
    with tempfile.NamedTemporaryFile(suffix='.pgm') as source:
        source.write(image)
        source.flush()
        return subprocess.run(['cjpeg', *options, source.name], check=True, stdout=subprocess.PIPE).stdout


def segments(jpeg):
    """(marker, start, end) of every marker segment before the first scan, then of the scans."""
    out = []
    at = 2
    while at < len(jpeg):
        marker = jpeg[at + 1]
        if marker == 0xD9:
            out.append((marker, at, at + 2))
            break
        length = struct.unpack('>H', jpeg[at + 2:at + 4])[0]
        end = at + 2 + length
        if marker == 0xDA:
            # entropy-coded data runs to the next marker that is not a stuffed byte or a restart
            while not (jpeg[end] == 0xFF and jpeg[end + 1] not in (0x00, *range(0xD0, 0xD8))):
                end += 1
        out.append((marker, at, end))
        at = end
    return out


def huge_frame():
    """A 16 x 16 image whose frame header claims 65,500 x 65,500 pixels."""
    jpeg = bytearray(cjpeg(pgm(16, 16, lambda x, y: 128)))
    for marker, start, _ in segments(jpeg):
        if marker == 0xC0:
            jpeg[start + 5:start + 9] = struct.pack('>HH', 65500, 65500)
    return bytes(jpeg)


def endless_scans():
    """A progressive image whose last scan repeats 1,000 times."""
    jpeg = cjpeg(pgm(64, 64, lambda x, y: (x * 4) & 255), '-progressive')
    scans = [s for s in segments(jpeg) if s[0] == 0xDA]
    last = scans[-1]
    return jpeg[:last[2]] + jpeg[last[1]:last[2]] * 1000 + b'\xff\xd9'


def bad_huffman_table():
    """A baseline image whose first Huffman table claims more codes than a table holds."""
    jpeg = bytearray(cjpeg(pgm(16, 16, lambda x, y: x * 16)))
    for marker, start, _ in segments(jpeg):
        if marker == 0xC4:
            jpeg[start + 5:start + 21] = b'\xff' * 16
            break
    return bytes(jpeg)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent
    fixtures = {
        'jpeg_huge_frame.jpg': huge_frame(),
        'jpeg_endless_scans.jpg': endless_scans(),
        'jpeg_bad_huffman_table.jpg': bad_huffman_table(),
    }
    for name, data in fixtures.items():
        (folder / name).write_bytes(data)


if __name__ == '__main__':
    main()
