#!/usr/bin/env python3
"""Draws the IT8 calibration dialog's target pictures as SVG sources (486 x 372, twice the
dialog's 243 x 186) and renders each to the PNG the dialog loads:
    python3 draw_it8_pictures.py && for f in *.svg; do convert -background none "$f" "${f%.svg}.png"; done
"""

W, H = 486, 372
HUES = ["#c04040", "#3fae4a", "#3a55c0", "#c8b030", "#b03fb0", "#38a8b4", "#d27a2a", "#6a3cb4",
        "#e0a0a0", "#9cd8a0", "#a0b0e8", "#eee09a"]


def rect(x, y, w, h, fill, stroke="none", sw=0, extra=""):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" {extra}/>'


def grid(x, y, w, h, cols, rows):
    out = []
    cw, ch = w / cols, h / rows
    for j in range(rows):
        for i in range(cols):
            out.append(rect(x + i * cw + 0.6, y + j * ch + 0.6, cw - 1.2, ch - 1.2, HUES[(i * 3 + j * 5) % len(HUES)]))
    return out


def grey_strip(x, y, w, h, steps):
    out = []
    sw = w / steps
    for s in range(steps):
        v = int(242 - s * 237 / (steps - 1))
        out.append(rect(x + s * sw, y, sw + 0.3, h, f"rgb({v},{v},{v})"))
    return out


def bar_code(x, y, w, h):
    out = []
    pattern = [1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 1]
    bx = x
    for wide in pattern:
        bw = w / 72 * (2.4 if wide else 1.0)
        out.append(rect(bx, y, bw, h, "#151515"))
        bx += bw + w / 72 * 1.1
    return out


def frame_hint(x, y, w, h):
    # The dashed scan frame the user places around the target.
    return [rect(x, y, w, h, "none", "#e8202a", 3, 'stroke-dasharray="10 6"')]


def svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            + rect(0, 0, W, H, "#f4f4f2") + "\n" + "\n".join(body) + "\n</svg>\n")


def standard():
    b = [rect(40, 40, 406, 292, "#5a5a5a", "#202020", 1)]
    b += grid(52, 52, 382, 190, 22, 12)
    b += grey_strip(52, 250, 382, 24, 24)
    b += [rect(250, 284, 160, 34, "#f6f6f6")] + bar_code(258, 288, 150, 26)
    b += frame_hint(26, 26, 434, 320)
    return svg(b)


def corner_marks(x, y, w, h, s):
    out = []
    for cx, cy, fx, fy in ((x, y, 1, 1), (x + w - s, y, -1, 1), (x, y + h - s, 1, -1), (x + w - s, y + h - s, -1, -1)):
        out.append(rect(cx, cy, s, s, "#111111"))
        bar = s * 0.16
        out.append(rect(cx + (s - bar if fx > 0 else 0), cy, bar, s, "#fafafa"))
        out.append(rect(cx, cy + (s - bar if fy > 0 else 0), s, bar, "#fafafa"))
    return out


def advanced_single():
    b = [rect(30, 30, 426, 312, "#606060", "#202020", 1)]
    b += grid(54, 50, 378, 250, 36, 24)
    b += corner_marks(40, 40, 406, 270, 18)
    b += [rect(236, 312, 190, 24, "#f6f6f6")] + bar_code(242, 315, 180, 18)
    return svg(b)


def slide(x, y, s, frame):
    out = [rect(x, y, s, s, "#e9e4d6", "#8a8578", 2, 'rx="8"')]
    ix, iy, iw, ih = x + s * 0.15, y + s * 0.26, s * 0.70, s * 0.48
    out.append(rect(ix, iy, iw, ih, "#404040"))
    out += grid(ix + 4, iy + 4, iw - 8, ih - 14, 12, 6)
    out += [rect(ix + iw * 0.5, iy + ih - 9, iw * 0.45, 7, "#f6f6f6")]
    if frame:
        out += frame_hint(ix - 6, iy - 6, iw + 12, ih + 12)
    return out


def advanced_multi():
    b = []
    for k, x in enumerate((18, 174, 330)):
        b += slide(x, 118, 138, False)
        # The slide's number as dots below it.
        for d in range(k + 1):
            b.append(f'<circle cx="{x + 69 + (d - k / 2) * 18:.1f}" cy="282" r="6" fill="#303030"/>')
    return svg(b)


def advanced_not_found():
    return svg(slide(118, 61, 250, True))


for name, text in (("it8_calibration_image_4K", standard()), ("it8_advancedSingle_image", advanced_single()),
                   ("it8_advancedMulti_image", advanced_multi()), ("adv_it8_calibration_01", advanced_not_found())):
    with open(name + ".svg", "w") as f:
        f.write(text)
