#!/usr/bin/env python3
"""Draws the plain stand-in application icons, resources/icons/icon_<N>.png.

A blue rounded square with three rising white bars: enough for the menu, the task bar
and the software centre until the drawn icons replace these files. Standard library only.
"""
import pathlib
import struct
import sys
import zlib

SIZES = (16, 32, 48, 64, 128, 256, 512)
SUBSAMPLES = 4  # per axis, for smooth edges
TOP, BOTTOM = (0x21, 0x96, 0xF3), (0x15, 0x65, 0xC0)
# Bars as (left, top, right) in units of the icon's side; all stand on the same baseline.
BARS = ((0.22, 0.56, 0.36), (0.43, 0.40, 0.57), (0.64, 0.22, 0.78))
BASELINE = 0.78
MARGIN, RADIUS = 0.06, 0.18


def inside_rounded_square(u, v):
    lo, hi = MARGIN + RADIUS, 1.0 - MARGIN - RADIUS
    dx = max(lo - u, 0.0, u - hi)
    dy = max(lo - v, 0.0, v - hi)
    return MARGIN <= u <= 1.0 - MARGIN and MARGIN <= v <= 1.0 - MARGIN and dx * dx + dy * dy <= RADIUS * RADIUS


def on_bar(u, v):
    return any(left <= u <= right and top <= v <= BASELINE for left, top, right in BARS)


def pixel(x, y, size):
    square = bar = 0
    for sy in range(SUBSAMPLES):
        for sx in range(SUBSAMPLES):
            u = (x + (sx + 0.5) / SUBSAMPLES) / size
            v = (y + (sy + 0.5) / SUBSAMPLES) / size
            if inside_rounded_square(u, v):
                square += 1
                bar += on_bar(u, v)
    if square == 0:
        return (0, 0, 0, 0)
    t = y / max(size - 1, 1)
    base = [round(a + (b - a) * t) for a, b in zip(TOP, BOTTOM)]
    white = bar / square
    rgb = [round(c + (255 - c) * white) for c in base]
    return (*rgb, round(255 * square / SUBSAMPLES ** 2))


def png(size):
    rows = b"".join(
        b"\0" + bytes(channel for x in range(size) for channel in pixel(x, y, size)) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "resources" / "icons")
    out.mkdir(parents=True, exist_ok=True)
    for size in SIZES:
        (out / f"icon_{size}.png").write_bytes(png(size))


if __name__ == "__main__":
    main()
