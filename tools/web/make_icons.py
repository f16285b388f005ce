#!/usr/bin/env python3
"""Draws the web build's home-screen icons (a small hotel front) as PNG files, with no library
beyond Python's own: make_icons.py OUTPUT_DIR writes icon-192.png and icon-512.png.

The whole building stays inside the circle of 40 % of the size around the centre (the safe zone
of a "maskable" icon), so a launcher that crops it to a circle or a rounded square still shows all
of it: its farthest corner is `safe_zone_reach()` of the size from the centre."""
import struct
import sys
import zlib
from pathlib import Path

BACKGROUND = (45, 31, 61)
WALL = (240, 181, 74)
SIGN = (224, 86, 74)
WINDOW = (58, 44, 84)
LIT_WINDOW = (255, 233, 160)
DOOR = (120, 70, 40)


SAFE_ZONE = 0.40  # of the size: the radius a maskable icon's foreground must keep within
SCALE = 0.84      # of the drawing below, about the centre, to keep it there


def safe_zone_reach():
    """How far from the centre the building's farthest corner lies, as a share of the size."""
    corners = [(x, y) for x in (0.2, 0.8) for y in (0.22, 0.85)]
    return max(((x - 0.5) ** 2 + (y - 0.5) ** 2) ** 0.5 for x, y in corners) * SCALE


def shape_colour(x, y):
    """The colour at a point of the unit square (0..1, y downwards)."""
    x, y = 0.5 + (x - 0.5) / SCALE, 0.5 + (y - 0.5) / SCALE
    if not (0.2 <= x <= 0.8 and 0.22 <= y <= 0.85):
        return BACKGROUND
    if y < 0.32:  # the sign on the roof
        return SIGN if 0.28 <= x <= 0.72 and y >= 0.24 else BACKGROUND
    if y < 0.36:
        return BACKGROUND if x < 0.24 or x > 0.76 else WALL
    if 0.43 <= x <= 0.57 and y >= 0.68:
        return DOOR
    for row, top in enumerate((0.40, 0.52)):
        for column, left in enumerate((0.27, 0.44, 0.61)):
            if left <= x <= left + 0.12 and top <= y <= top + 0.08:
                return LIT_WINDOW if (row + column) % 2 == 0 else WINDOW
    return WALL


def png(size):
    rows = []
    samples = 3  # 3x3 samples a pixel: smooth edges
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            total = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    colour = shape_colour((px + (sx + 0.5) / samples) / size,
                                          (py + (sy + 0.5) / samples) / size)
                    for i in range(3):
                        total[i] += colour[i]
            row += bytes(round(value / samples**2) for value in total)
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_icons.py OUTPUT_DIR")
    if safe_zone_reach() > SAFE_ZONE:
        sys.exit(f"make_icons.py: the building reaches {safe_zone_reach():.3f} of the size from the centre, "
                 f"beyond the maskable safe zone of {SAFE_ZONE}")
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for size in (192, 512):
        (out / f"icon-{size}.png").write_bytes(png(size))


if __name__ == "__main__":
    main()
