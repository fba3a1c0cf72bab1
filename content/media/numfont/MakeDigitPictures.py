#!/usr/bin/env python3
"""Writes the digit pictures of the bitmap number font: Digit0.png to Digit9.png beside this
script, seven-segment figures in warm white with a dark rim on a transparent ground (RGBA,
20 x 32 pixels), which content/assets/NumFontDigits.json names. Run: python3 MakeDigitPictures.py
"""
import os
import struct
import zlib

W, H = 20, 32
OUT = os.path.dirname(os.path.abspath(__file__))
FILL = (255, 244, 214, 255)
RIM = (40, 24, 8, 255)

# Segment rectangles (x0, y0, x1, y1), inclusive, y from the top.
SEGMENTS = {
    "a": (4, 2, 15, 4),
    "b": (15, 4, 17, 15),
    "c": (15, 16, 17, 27),
    "d": (4, 27, 15, 29),
    "e": (2, 16, 4, 27),
    "f": (2, 4, 4, 15),
    "g": (4, 14, 15, 17),
}
DIGITS = ["abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"]


def png(width, height, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + b"".join(bytes(pixels[y][x]) for x in range(width)) for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def digit(segments):
    lit = [[False] * W for _ in range(H)]
    for s in segments:
        x0, y0, x1, y1 = SEGMENTS[s]
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                lit[y][x] = True
    pixels = [[(0, 0, 0, 0)] * W for _ in range(H)]
    for y in range(H):
        for x in range(W):
            if lit[y][x]:
                pixels[y][x] = FILL
            elif any(0 <= y + dy < H and 0 <= x + dx < W and lit[y + dy][x + dx]
                     for dy in (-1, 0, 1) for dx in (-1, 0, 1)):
                pixels[y][x] = RIM
    return pixels


def main():
    for d, segments in enumerate(DIGITS):
        with open(os.path.join(OUT, f"Digit{d}.png"), "wb") as f:
            f.write(png(W, H, digit(segments)))


if __name__ == "__main__":
    main()
