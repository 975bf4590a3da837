#!/usr/bin/env python3
"""Writes the shipped standard film profile ("Other <Standard>").

The standard film is a film as film is: its density above the base grows with the logarithm
of the exposure, D = gamma * log10((H + h0) / h0), over a latitude of 2.4 decades from the film
base (H = 0) to a white (H = 1, h0 = 0.004). The conversion reads the curve along the density
above the base, 0 at the film base and 1 at the dense end (the brightest part of the picture),
so the curve's value at x is the exposure that gives that density, as linear light relative to
the dense end: y = (R^x - 1) / (R - 1), R = 10^2.4. The output gamma encodes it.
Three sets, as the Exposure control chooses between them: darker (y^1.3), the film (y) and
brighter (y^(1/1.3)); twelve points each, closer together where the curve bends most and
never closer than 0.04, so that the pipette's fit has room to move them.

Usage: make_standard_film.py OUTPUT.bin
"""
import struct
import sys

LATITUDE = 10 ** 2.4
KNOTS = [0.0, 0.04, 0.09, 0.15, 0.22, 0.3, 0.39, 0.49, 0.6, 0.72, 0.85, 1.0]
SCALE = 30000
POWERS = [1.3, 1.0, 1 / 1.3]
NAME = b"Other <Standard>"
SCRAMBLE_START, SCRAMBLE_STEP = 0xA7, 0x3B


def exposure(x):
    return (LATITUDE ** x - 1.0) / (LATITUDE - 1.0)


def block():
    words = [len(POWERS)]
    for power in POWERS:
        words.append(len(KNOTS))
        for x in KNOTS:
            u, v = round(SCALE * x), round(SCALE * exposure(x) ** power)
            words += [u, v] * 3
    return struct.pack(">I", 0) + struct.pack(">%dh" % len(words), *words)


def scrambled(data):
    out, k = bytearray(), SCRAMBLE_START
    for b in data:
        out.append(b ^ k)
        k = (k - SCRAMBLE_STEP) & 0xFF
    return bytes(out)


def main():
    data = block()
    assert len(data) == 444, len(data)
    with open(sys.argv[1], "wb") as f:
        f.write(NAME.ljust(256, b"\0"))
        f.write(scrambled(data))


if __name__ == "__main__":
    main()
