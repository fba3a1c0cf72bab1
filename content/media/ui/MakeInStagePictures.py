#!/usr/bin/python3
"""Writes the pictures of the in-stage screens into pictures/ beside this script: the speakers'
heads, the vehicle icons of the craft bar (helicopter, truck), the result titles and prompt, the rocket warning, the
scope mask and the two guide pages. Words are drawn in a small blocky font of our own; the
screens tint the white ones. Run: MakeInStagePictures.py [--out DIR]
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # a run leaves nothing beside the scripts
sys.path.insert(0, os.path.join(HERE, ".."))
from Pictures import from_pixels, out_dir, save  # noqa: E402

# 5 x 7 glyphs, one string of five characters per row, "#" for a set pixel.
GLYPHS = {
    "A": [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "C": [" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"],
    "D": ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "F": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    "H": ["#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "I": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"],
    "K": ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "M": ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    "N": ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    "O": [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "P": ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "S": [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    "U": ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "!": ["  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "],
    " ": ["     "] * 7,
}

WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


class Picture:
    def __init__(self, width, height, fill=CLEAR):
        self.width, self.height = width, height
        self.pixels = [list(fill) for _ in range(width * height)]

    def set(self, x, y, rgba):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = list(rgba)

    def rect(self, x0, y0, x1, y1, rgba):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.set(x, y, rgba)

    def disc(self, cx, cy, r, rgba):
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.set(x, y, rgba)

    def ring(self, cx, cy, r, width, rgba):
        for y in range(int(cy - r - width), int(cy + r + width) + 1):
            for x in range(int(cx - r - width), int(cx + r + width) + 1):
                if abs(math.hypot(x - cx, y - cy) - r) <= width / 2:
                    self.set(x, y, rgba)

    def words(self, text, cx, cy, scale, rgba):
        """Draws `text` centred on (cx, cy), each font pixel a square of `scale`."""
        advance = 6 * scale
        x0 = cx - (len(text) * advance - scale) // 2
        y0 = cy - 7 * scale // 2
        for i, ch in enumerate(text):
            for row, bits in enumerate(GLYPHS[ch]):
                for col, bit in enumerate(bits):
                    if bit == "#":
                        px = x0 + i * advance + col * scale
                        py = y0 + row * scale
                        self.rect(px, py, px + scale, py + scale, rgba)

    def image(self):
        return from_pixels(self.width, self.height,
                           [self.pixels[y * self.width:(y + 1) * self.width] for y in range(self.height)])


def words_picture(text, scale, width, height):
    p = Picture(width, height)
    p.words(text, width // 2, height // 2, scale, WHITE)
    return p


# Speakers by role type: (file, hair or helmet colour, background).
HEADS = [
    ("HeadPlayer", (40, 50, 40), (70, 90, 70)),
    ("HeadHenry", (120, 80, 40), (60, 80, 130)),
    ("HeadFrank", (30, 30, 30), (130, 50, 50)),
    ("HeadVillain", (200, 200, 200), (90, 30, 90)),
    ("HeadHostage", (220, 180, 80), (120, 120, 120)),
    ("HeadBadGuy1", (20, 20, 20), (140, 90, 40)),
    ("HeadBadGuy2", (90, 40, 20), (140, 120, 40)),
    ("HeadRobber1", (10, 10, 10), (50, 60, 70)),
    ("HeadRobber2", (60, 60, 60), (50, 70, 60)),
    ("HeadRobber3", (110, 70, 30), (70, 50, 60)),
]


def head(hair, background):
    p = Picture(64, 64, background + (255,))
    p.disc(32, 36, 20, (230, 190, 150, 255))        # face
    p.rect(12, 12, 52, 24, hair + (255,))          # hair
    p.disc(24, 34, 3, (30, 30, 30, 255))           # eyes
    p.disc(40, 34, 3, (30, 30, 30, 255))
    p.rect(24, 46, 40, 49, (150, 60, 60, 255))     # mouth
    return p


def helicopter():
    p = Picture(64, 32)
    grey = (220, 220, 220, 255)
    p.rect(4, 3, 60, 5, grey)                      # rotor
    p.rect(30, 5, 33, 10, grey)
    for y in range(10, 24):                        # cabin
        for x in range(14, 44):
            if ((x - 29) / 15.0) ** 2 + ((y - 17) / 7.0) ** 2 <= 1.0:
                p.set(x, y, grey)
    p.rect(42, 15, 62, 18, grey)                   # tail
    p.rect(58, 10, 62, 18, grey)
    p.rect(16, 26, 42, 28, grey)                   # skids
    return p


def truck():
    """The pick-up truck of the boss run, for its hit-point bar."""
    p = Picture(64, 32)
    grey = (220, 220, 220, 255)
    p.rect(4, 14, 60, 23, grey)                    # bed and body
    p.rect(34, 6, 52, 14, grey)                    # cab
    for cx in (16, 48):                            # wheels
        p.disc(cx, 25, 5, grey)
    return p


def telescope():
    """The scope mask: black all round, clear inside the lens, with a cross-hair."""
    w, h, r = 320, 180, 80
    p = Picture(w, h, (0, 0, 0, 255))
    p.disc(w // 2, h // 2, r, CLEAR)
    p.ring(w // 2, h // 2, r, 3, (0, 0, 0, 255))
    p.rect(w // 2 - r, h // 2, w // 2 + r, h // 2 + 1, (0, 0, 0, 255))
    p.rect(w // 2, h // 2 - r, w // 2 + 1, h // 2 + r, (0, 0, 0, 255))
    return p


def guide_shoot():
    p = Picture(215, 120)
    p.ring(60, 55, 32, 3, WHITE)
    p.rect(20, 55, 100, 56, WHITE)
    p.rect(60, 15, 61, 95, WHITE)
    p.disc(72, 47, 4, (230, 60, 60, 255))
    p.words("SHOOT", 160, 55, 3, WHITE)
    return p


def guide_sensor():
    p = Picture(215, 120)
    for r in (12, 24, 36):
        p.ring(60, 60, r, 2, WHITE)
    p.disc(60, 60, 5, (240, 200, 60, 255))
    p.words("SENSOR", 155, 60, 3, WHITE)
    return p


def main():
    out = out_dir(os.path.join(HERE, "pictures"))
    pictures = {name: head(hair, bg) for name, hair, bg in HEADS}
    pictures.update({
        "CraftHelicopter": helicopter(),
        "CraftTruck": truck(),
        "WordsSuccess": words_picture("MISSION COMPLETE", 4, 560, 120),
        "WordsFailure": words_picture("MISSION FAILED", 4, 560, 120),
        "PressAnyKey": words_picture("TAP TO CONTINUE", 2, 200, 30),
        "RpgWarn": words_picture("ROCKET!", 3, 150, 40),
        "Telescope": telescope(),
        "GuideShoot": guide_shoot(),
        "GuideSensor": guide_sensor(),
    })
    for name, picture in pictures.items():
        save(picture.image(), out, name)


if __name__ == "__main__":
    main()
