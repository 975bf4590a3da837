#!/usr/bin/env python3
"""Draws the hue disc of the gradation panel's colour-balance circle,
resources/QV8_items/ControlParts/gcc.png, 220 x 205 pixels with a transparent background.

The widget maps the mouse to the disc from its own size, so the image must agree with it: for a
220 x 205 widget the centre is (108, 101) and r = 101; the disc has the radius 0.8 r with red
at angle 0 and the hues running clockwise on the screen (y grows downwards) through yellow,
green, cyan, blue and magenta; saturation grows from grey in the centre to full at the rim.
Six buttons in those six colours, of radius 0.1 of the disc radius, sit at 1.25 times the disc
radius. Needs only the Python standard library; run it after changing the geometry."""

import math
import os
import struct
import zlib

WIDTH, HEIGHT = 220, 205
SUPERSAMPLE = 4


def geometry(width, height):
    side = min(width, height)
    b = (side - 1) // 2
    left = (width - 1) // 2 - b
    top = (height - 1) // 2 - b
    right = left + 2 * b - 1
    bottom = top + 2 * b - 1
    return (left + right) // 2, (top + bottom) // 2, (2 * b - 1) // 2


def hue_component(p, q, t):
    if t < 0:
        t += 1
    if t > 1:
        t -= 1
    if 6 * t < 1:
        return (q - p) * 6 * t + p
    if 2 * t < 1:
        return q
    if 3 * t < 2:
        return (q - p) * (2 / 3 - t) * 6 + p
    return p


def hsl(hue, s, light=0.5):
    q = (s + 1) * light if light < 0.5 else s + light - s * light
    p = 2 * light - q
    return (hue_component(p, q, hue + 1 / 3), hue_component(p, q, hue), hue_component(p, q, hue - 1 / 3))


def sample(x, y, cx, cy, radius):
    """RGBA of one sub-sample in 0..1, or None for the background."""
    dx, dy = (x - cx) / radius, (y - cy) / radius
    rho = math.hypot(dx, dy)
    if rho <= 1.0:
        hue = (math.atan2(dy, dx) / (2 * math.pi)) % 1.0
        r, g, b = hsl(hue, rho)
        # A thin dark rim closes the disc.
        if rho > 0.97:
            r, g, b = r * 0.45, g * 0.45, b * 0.45
        return (r, g, b, 1.0)
    for i in range(6):
        bx, by = 1.25 * math.cos(i * math.pi / 3), 1.25 * math.sin(i * math.pi / 3)
        d = math.hypot(dx - bx, dy - by)
        if d <= 0.1:
            r, g, b = hsl(i / 6, 1.0)
            if d > 0.075:
                r, g, b = r * 0.45, g * 0.45, b * 0.45
            return (r, g, b, 1.0)
    return None


def render(width, height):
    cx, cy, r = geometry(width, height)
    radius = 0.8 * r
    rows = []
    n = SUPERSAMPLE * SUPERSAMPLE
    for py in range(height):
        row = bytearray([0])
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SUPERSAMPLE):
                for sx in range(SUPERSAMPLE):
                    s = sample(px + (sx + 0.5) / SUPERSAMPLE - 0.5, py + (sy + 0.5) / SUPERSAMPLE - 0.5, cx, cy, radius)
                    if s:
                        for k in range(3):
                            acc[k] += s[k]
                        acc[3] += 1.0
            alpha = acc[3] / n
            colour = [acc[k] / acc[3] if acc[3] else 0.0 for k in range(3)]
            row += bytes(int(round(255 * v)) for v in colour + [alpha])
        rows.append(bytes(row))
    return b"".join(rows)


def write_png(path, width, height, data):
    def chunk(kind, payload):
        c = kind + payload
        return struct.pack(">I", len(payload)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(data, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "resources", "QV8_items", "ControlParts", "gcc.png")
    write_png(out, WIDTH, HEIGHT, render(WIDTH, HEIGHT))
