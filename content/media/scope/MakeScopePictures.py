#!/usr/bin/python3
"""Writes the rifle scope's overlay pictures beside this script, where the player template names
them: AimScope.png, the black mask with a clear round view and a thin cross, and AimDot.png, the
aiming dot (white, tinted red when drawn) with short ticks round it, on a clear square.
Run: MakeScopePictures.py [--out DIR]
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # a run leaves nothing beside the scripts
sys.path.insert(0, os.path.join(HERE, ".."))
from Pictures import from_pixels, out_dir, save  # noqa: E402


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
    return from_pixels(size, size, pixel)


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
    return from_pixels(size, size, pixel)


def main():
    out = out_dir(HERE)
    save(scope(), out, "AimScope")
    save(dot(), out, "AimDot")


if __name__ == "__main__":
    main()
