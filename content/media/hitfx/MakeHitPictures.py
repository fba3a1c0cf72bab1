#!/usr/bin/python3
"""Writes the impact pictures beside this script (RGBA, 64 x 64, transparent ground), which the
hit-effect templates (content/templates/MakeHitEffects.py) show:
- BloodSplash1.png, BloodSplash2.png: red splashes with droplets, for hits on characters;
- Dust1.png, Dust2.png: grey puffs of chipped stone, for hits on anything else;
- BloodPool.png: a dark red pool, for the floor under a hit character;
- BloodSmear.png: a spray of blood, for walls behind one.
Each shape is a blob of overlapping discs from a fixed seed, so the pictures never change.
Run: MakeHitPictures.py [--out DIR]
"""
import math
import os
import random
import sys

SIZE = 64
HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # a run leaves nothing beside the scripts
sys.path.insert(0, os.path.join(HERE, ".."))
from Pictures import from_pixels, out_dir, save  # noqa: E402


def blob(seed, discs, core, spread, droplets):
    """Coverage 0..1 of a blob: a core disc, discs around it and small droplets further out."""
    rng = random.Random(seed)
    c = SIZE / 2.0
    shapes = [(c, c, core)]
    for _ in range(discs):
        a = rng.uniform(0.0, 2.0 * math.pi)
        d = rng.uniform(0.2, 0.8) * spread
        shapes.append((c + math.cos(a) * d, c + math.sin(a) * d, rng.uniform(0.3, 0.6) * core))
    for _ in range(droplets):
        a = rng.uniform(0.0, 2.0 * math.pi)
        d = rng.uniform(0.9, 1.4) * spread
        shapes.append((c + math.cos(a) * d, c + math.sin(a) * d, rng.uniform(1.0, 2.5)))
    cover = [[0.0] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            best = 0.0
            for sx, sy, r in shapes:
                # Soft one-pixel edge.
                best = max(best, min(1.0, max(0.0, r - math.hypot(x + 0.5 - sx, y + 0.5 - sy) + 0.5)))
            cover[y][x] = best
    return cover


def picture(out, name, cover, colour, alpha):
    r, g, b = colour
    pixels = [[(r, g, b, int(round(alpha * cover[y][x] * 255))) for x in range(SIZE)] for y in range(SIZE)]
    save(from_pixels(SIZE, SIZE, pixels), out, name)


def main():
    out = out_dir(HERE)
    picture(out, "BloodSplash1", blob(1, 8, 10.0, 16.0, 10), (150, 10, 12), 1.0)
    picture(out, "BloodSplash2", blob(2, 10, 9.0, 18.0, 14), (135, 8, 10), 1.0)
    picture(out, "Dust1", blob(3, 9, 11.0, 15.0, 6), (150, 145, 135), 0.85)
    picture(out, "Dust2", blob(4, 7, 12.0, 14.0, 8), (125, 120, 112), 0.85)
    picture(out, "BloodPool", blob(5, 12, 18.0, 12.0, 0), (90, 4, 6), 0.95)
    picture(out, "BloodSmear", blob(6, 6, 8.0, 20.0, 24), (120, 6, 8), 0.95)


if __name__ == "__main__":
    main()
