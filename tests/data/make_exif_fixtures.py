#!/usr/bin/env python3
"""Writes the small damaged Exif streams that the Exif reader tests and the fuzz seeds use.

Each file is a little-endian TIFF stream named after the fault it carries."""
import struct
import sys
from pathlib import Path


def directory(at, entries, next_offset):
    """entries: (tag, type, count, 4-byte value field); values are inline or point elsewhere."""
    out = struct.pack('<H', len(entries))
    for tag, typ, count, field in entries:
        out += struct.pack('<HHI', tag, typ, count) + field
    return out + struct.pack('<I', next_offset)


def short(v):
    return struct.pack('<HH', v, 0)


def long_(v):
    return struct.pack('<I', v)


HEADER = b'II' + struct.pack('<HI', 42, 8)

fixtures = {
    # directory 0 -> directory 1 -> directory 0 again
    'exif_ifd_cycle.bin': HEADER + directory(8, [(256, 3, 1, short(1000))], 26)
    + directory(26, [(257, 3, 1, short(500))], 8),
    # a SubIFDs entry that points at its own directory
    'exif_subifd_self.bin': HEADER + directory(8, [(256, 3, 1, short(1000)), (330, 4, 1, long_(8))], 0),
    # the Exif pointer leads back to the main directory
    'exif_exif_pointer_to_main.bin': HEADER
    + directory(8, [(256, 3, 1, short(1000)), (34665, 4, 1, long_(8))], 0),
    # 0x24924925 RATIONALs: eight times the count wraps in 32 bits to 0x28
    'exif_rational_count_overflow.bin': HEADER
    + directory(8, [(256, 3, 1, short(1000)), (282, 5, 0x24924925, long_(8))], 0),
}

target = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent
for name, data in fixtures.items():
    (target / name).write_bytes(data)
