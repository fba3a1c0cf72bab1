#!/usr/bin/python3
"""Writes the digit pictures of the bitmap number font: Digit0.png to Digit9.png beside this
script, seven-segment figures in warm white with a dark rim on a transparent ground (RGBA,
20 x 32 pixels), which content/assets/NumFontDigits.json names. Run: MakeDigitPictures.py [--out DIR]
"""
import os
import sys

W, H = 20, 32
HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # a run leaves nothing beside the scripts
sys.path.insert(0, os.path.join(HERE, ".."))
from Pictures import from_pixels, out_dir, save  # noqa: E402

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
    out = out_dir(HERE)
    for d, segments in enumerate(DIGITS):
        save(from_pixels(W, H, digit(segments)), out, f"Digit{d}")


if __name__ == "__main__":
    main()
