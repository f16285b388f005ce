#!/usr/bin/env python3
"""Makes the web app's store screenshots (web/screenshots/*.png, named in the manifest) from
pictures of tools/gallery/make-gallery at 360x640 (the least a store takes is 320 pixels a side),
with no library beyond Python's own:

    tools/gallery/make-gallery GALLERY_DIR --size 360x640
    tools/web/make_screenshots.py GALLERY_DIR [OUT_DIR]

Each picture is written again without its alpha and fully compressed, so the committed files stay
small."""
import struct
import sys
import zlib
from pathlib import Path

PICTURES = ["1-start", "2-purchase", "6-staff-at-work"]  # gallery moments, in the order shown
SOURCE_SIZE = (360, 640)


def read_png(path):
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG file")
    at, chunks, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit(f"{path}: only 8-bit RGB or RGBA pictures without interlacing are read")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = row[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                row[x] = (row[x] + left) & 255
            elif kind == 2:
                row[x] = (row[x] + up) & 255
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[x] = (row[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(row))
        previous = row
    return width, height, channels, rows


def without_alpha(width, height, channels, rows):
    if channels == 3:
        return width, height, rows
    return width, height, [bytes(b for i, b in enumerate(row) if i % 4 != 3) for row in rows]


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\x00" + row for row in rows)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                     + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    gallery = Path(sys.argv[1])
    out = Path(sys.argv[2]) if len(sys.argv) == 3 else Path(__file__).resolve().parents[2] / "web" / "screenshots"
    out.mkdir(parents=True, exist_ok=True)
    for name in PICTURES:
        candidates = sorted(gallery.glob(f"{name}-{SOURCE_SIZE[0]}x{SOURCE_SIZE[1]}.png"))
        if not candidates:
            sys.exit(f"{gallery}: no {SOURCE_SIZE[0]}x{SOURCE_SIZE[1]} picture of {name!r}")
        width, height, rows = without_alpha(*read_png(candidates[0]))
        target = out / f"{name.split('-', 1)[1]}.png"
        write_png(target, width, height, rows)
        print(f"{target}: {width}x{height}, {target.stat().st_size} bytes")


if __name__ == "__main__":
    main()
