#!/usr/bin/env python3
"""Writes the rifle scope's overlay pictures beside this script, where the player template names
them: AimScope.png, the black mask with a clear round view and a thin cross, and AimDot.png, the
aiming dot (white, tinted red when drawn) with short ticks round it, on a clear square.
Run: python3 MakeScopePictures.py
"""
import math
import os
import struct
import zlib

OUT = os.path.dirname(os.path.abspath(__file__))


def png_rgba(width, height, pixel):
    """pixel(x, y) -> (r, g, b, a), each 0..255."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw += bytes(pixel(x, y))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def smooth(edge0, edge1, v):
    t = max(0.0, min(1.0, (v - edge0) / (edge1 - edge0)))
    return t * t * (3.0 - 2.0 * t)


def scope(size=512):
    c = (size - 1) / 2.0
    radius = size * 0.46

    def pixel(x, y):
        dx, dy = x - c, y - c
        r = math.hypot(dx, dy)
        # Black outside the lens, fading over a few pixels at its rim.
        mask = smooth(radius - 4.0, radius + 1.0, r)
        # A thin cross through the lens, thicker towards the rim.
        width = 0.6 + 2.4 * (r / radius) ** 2
        line = 1.0 if (abs(dx) < width or abs(dy) < width) and r > size * 0.04 else 0.0
        a = max(mask, 0.85 * line)
        return (0, 0, 0, int(round(255 * a)))
    return png_rgba(size, size, pixel)


def dot(size=256):
    c = (size - 1) / 2.0

    def pixel(x, y):
        dx, dy = x - c, y - c
        r = math.hypot(dx, dy)
        a = 1.0 - smooth(3.0, 4.5, r)
        # Four short ticks round the dot.
        if 10.0 < r < 22.0 and (abs(dx) < 1.0 or abs(dy) < 1.0):
            a = 1.0
        return (255, 255, 255, int(round(255 * a)))
    return png_rgba(size, size, pixel)


def main():
    with open(os.path.join(OUT, "AimScope.png"), "wb") as f:
        f.write(scope())
    with open(os.path.join(OUT, "AimDot.png"), "wb") as f:
        f.write(dot())


if __name__ == "__main__":
    main()
