#!/usr/bin/env python3
"""Draws the program's icon and writes fast_quillet.ico (16 to 256 pixels).

The icon is a small calculator: a blue body with rounded corners, the pale
yellow display of the main window with a quill stroke across it, and a
three-by-three grid of light-blue keys. Each size is drawn anew from the
drawing, so the large ones are as sharp as the small; the 256-pixel image
is stored as PNG, as Windows takes it. Run it again after changing the
drawing; the .ico beside it is what the build uses.
"""
import struct
import sys
import zlib
from pathlib import Path

BODY = (40, 70, 140)
EDGE = (20, 35, 80)
DISPLAY = (255, 255, 198)
INK = (30, 30, 30)
KEY = (203, 232, 255)
EQUALS = (230, 120, 40)


def inside_rounded(u, v, left, top, right, bottom, radius):
    if not (left <= u <= right and top <= v <= bottom):
        return False
    cx = min(max(u, left + radius), right - radius)
    cy = min(max(v, top + radius), bottom - radius)
    return (u - cx) ** 2 + (v - cy) ** 2 <= radius ** 2


def colour_at(u, v):
    """The colour at (u, v) in the unit square, or None for transparent."""
    if not inside_rounded(u, v, 0.08, 0.02, 0.92, 0.98, 0.12):
        return None
    if not inside_rounded(u, v, 0.13, 0.07, 0.87, 0.93, 0.09):
        return EDGE
    if 0.2 <= u <= 0.8 and 0.13 <= v <= 0.33:
        # the display, with a slanted quill stroke
        if abs((v - 0.30) + 0.25 * (u - 0.30)) < 0.025 and 0.3 <= u <= 0.72:
            return INK
        return DISPLAY
    for row in range(3):
        for col in range(3):
            left = 0.2 + col * 0.21
            top = 0.42 + row * 0.17
            if left <= u <= left + 0.16 and top <= v <= top + 0.12:
                return EQUALS if (row, col) == (2, 2) else KEY
    return BODY


def pixels_of(size):
    """The image's rows, top first: (r, g, b, a) per pixel, 4x4 samples each."""
    samples = 4
    n = samples * samples
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            r = g = b = a = 0
            for sy in range(samples):
                for sx in range(samples):
                    c = colour_at((x + (sx + 0.5) / samples) / size,
                                  (y + (sy + 0.5) / samples) / size)
                    if c:
                        r += c[0]; g += c[1]; b += c[2]; a += 1
            row.append((r // a, g // a, b // a, 255 * a // n) if a else (0, 0, 0, 0))
        rows.append(row)
    return rows


def image(size):
    """One icon image: BITMAPINFOHEADER, bottom-up BGRA pixels, AND mask."""
    pixels = bytearray()
    mask = bytearray()
    row_bytes = ((size + 31) // 32) * 4
    for row in reversed(pixels_of(size)):
        mask_row = bytearray(row_bytes)
        for x, (r, g, b, a) in enumerate(row):
            pixels += bytes((b, g, r, a))
            if not a:
                mask_row[x // 8] |= 0x80 >> (x % 8)
        mask += mask_row
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0,
                         len(pixels) + len(mask), 0, 0, 0, 0)
    return header + bytes(pixels) + bytes(mask)


def png(size):
    """One icon image as a PNG file: 8-bit RGBA, no time or text chunks."""
    raw = bytearray()
    for row in pixels_of(size):
        raw.append(0)  # filter: none
        for pixel in row:
            raw += bytes(pixel)

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data +
                struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))
    return (b'\x89PNG\r\n\x1a\n' +
            chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b''))


def main():
    sizes = (16, 20, 24, 32, 40, 48, 64, 128, 256)
    images = [png(s) if s >= 256 else image(s) for s in sizes]
    out = bytearray(struct.pack('<HHH', 0, 1, len(sizes)))
    offset = 6 + 16 * len(sizes)
    for size, data in zip(sizes, images):
        # A width and height of 0 in the directory mean 256.
        out += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name('fast_quillet.ico')
    target.write_bytes(bytes(out))


if __name__ == '__main__':
    main()
