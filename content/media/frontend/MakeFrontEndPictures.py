#!/usr/bin/python3
"""Writes the front end's pictures beside this script, where the screens' templates name them:
- Logo.png (480 x 240): the game's name in the game's font (DejaVu Sans Bold) over a scope
  emblem, reticle rings and a cross-hair with a red dot; the splash's stamp and the main menu's
  title;
- Decal.png (160 x 160): the bullet hole the main menu shows after the tap, its cracks round it;
- PressAnyKey.png (400 x 60): the main menu's prompt, "TAP TO START" between two short rules;
- Lock.png (160 x 160): the padlock the stage selection shows over a locked stage's picture.
Each is drawn four times larger and scaled down, for smooth edges, on a clear ground.
Run: MakeFrontEndPictures.py [--out DIR]
"""
import math
import os
import random
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # a run leaves nothing beside the scripts
sys.path.insert(0, os.path.join(HERE, ".."))
from Palette import BRASS, IVORY, NIGHT, SIGNAL, STEEL  # noqa: E402
from Pictures import font, out_dir, save  # noqa: E402

SS = 4  # supersampling factor
NAME = "VORLAT"


def canvas(width, height):
    image = Image.new("RGBA", (width * SS, height * SS), (0, 0, 0, 0))
    return image, ImageDraw.Draw(image)


def finish(image):
    return image.resize((image.width // SS, image.height // SS), Image.LANCZOS)


def ring(draw, cx, cy, r, width, rgba):
    draw.ellipse((cx - r, cy - r, cx + r, cy + r), outline=rgba, width=width)


def emblem(draw, cx, cy, r):
    """Two reticle rings, a cross-hair broken at the centre with ticks on it, and the red dot."""
    steel = STEEL + (255,)
    ring(draw, cx, cy, r, 5 * SS, steel)
    ring(draw, cx, cy, int(r * 0.62), 3 * SS, steel)
    gap, reach, w = int(r * 0.18), int(r * 1.12), 2 * SS
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        x0, y0 = cx + dx * gap, cy + dy * gap
        x1, y1 = cx + dx * reach, cy + dy * reach
        draw.rectangle((min(x0, x1) - w, min(y0, y1) - w, max(x0, x1) + w, max(y0, y1) + w), fill=steel)
        for k in (0.4, 0.8):  # range ticks
            tx, ty = cx + dx * int(r * k), cy + dy * int(r * k)
            t = 6 * SS
            draw.rectangle((tx - (t if dy else w), ty - (t if dx else w), tx + (t if dy else w), ty + (t if dx else w)),
                           fill=steel)
    d = 8 * SS
    draw.ellipse((cx - d, cy - d, cx + d, cy + d), fill=SIGNAL + (255,))


def logo():
    width, height = 480, 240
    image, draw = canvas(width, height)
    cx, cy = width * SS // 2, height * SS // 2
    emblem(draw, cx, cy, int(height * SS * 0.42))
    # The name across the emblem's lower half, clear of the dot.
    face = font(92 * SS, bold=True)
    draw.text((cx, cy + int(height * SS * 0.24)), NAME, font=face, anchor="mm", fill=BRASS + (255,), stroke_width=5 * SS,
              stroke_fill=NIGHT + (255,))
    return finish(image)


def decal():
    """A hole punched through glass: a dark core, a bright rim and cracks running out."""
    size = 160
    image, draw = canvas(size, size)
    c = size * SS // 2
    rng = random.Random(7)
    crack = IVORY + (200,)
    for i in range(11):
        angle = 2.0 * math.pi * (i + rng.uniform(-0.3, 0.3)) / 11
        x, y, length = c, c, 0
        reach = rng.uniform(0.55, 0.95) * c
        while length < reach:
            step = rng.uniform(10, 22) * SS
            angle += rng.uniform(-0.25, 0.25)
            nx, ny = x + math.cos(angle) * step, y + math.sin(angle) * step
            draw.line((x, y, nx, ny), fill=crack, width=max(SS, int(3 * SS * (1.0 - length / reach))))
            x, y, length = nx, ny, length + step
    for r, alpha in ((34, 70), (26, 120)):  # the crushed glass round the hole
        draw.ellipse((c - r * SS, c - r * SS, c + r * SS, c + r * SS), fill=IVORY + (alpha,))
    r = 14 * SS
    draw.ellipse((c - r, c - r, c + r, c + r), fill=NIGHT + (255,), outline=BRASS + (255,), width=2 * SS)
    return finish(image)


def prompt():
    width, height = 400, 60
    image, draw = canvas(width, height)
    cx, cy = width * SS // 2, height * SS // 2
    face = font(30 * SS)
    draw.text((cx, cy), "TAP TO START", font=face, anchor="mm", fill=IVORY + (255,))
    half = draw.textlength("TAP TO START", font=face) / 2
    for side in (-1, 1):
        x0 = cx + side * (half + 16 * SS)
        x1 = cx + side * (half + 56 * SS)
        draw.rectangle((min(x0, x1), cy - SS, max(x0, x1), cy + SS), fill=BRASS + (255,))
    return finish(image)


def lock():
    size = 160
    image, draw = canvas(size, size)
    s = SS
    draw.rounded_rectangle((0, 0, size * s - 1, size * s - 1), radius=18 * s, fill=NIGHT + (210,))
    ivory = IVORY + (255,)
    draw.arc((50 * s, 28 * s, 110 * s, 92 * s), 180, 360, fill=ivory, width=10 * s)  # the shackle
    draw.rectangle((50 * s, 58 * s, 60 * s, 76 * s), fill=ivory)
    draw.rectangle((100 * s, 58 * s, 110 * s, 76 * s), fill=ivory)
    draw.rounded_rectangle((38 * s, 74 * s, 122 * s, 134 * s), radius=8 * s, fill=ivory)  # the body
    draw.ellipse((72 * s, 90 * s, 88 * s, 106 * s), fill=NIGHT + (255,))  # the keyhole
    draw.rectangle((76 * s, 100 * s, 84 * s, 120 * s), fill=NIGHT + (255,))
    return finish(image)


def main():
    out = out_dir(HERE)
    save(logo(), out, "Logo")
    save(decal(), out, "Decal")
    save(prompt(), out, "PressAnyKey")
    save(lock(), out, "Lock")


if __name__ == "__main__":
    main()
