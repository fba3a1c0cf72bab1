"""What the picture scripts share: where they write (beside themselves, or under the directory
after --out, which the media test uses to compare a fresh run with the committed files), the
game's font (DejaVu Sans from fonts-dejavu-core, as the GUI uses it) and PNG writing with
Pillow (Debian's python3-pil), always the same bytes for the same pixels.
"""
import os
import sys

from PIL import Image, ImageFont

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def out_dir(default):
    """The directory to write into: `default`, or the one after --out on the command line."""
    args = sys.argv[1:]
    out = default
    if "--out" in args:
        i = args.index("--out")
        if i + 1 >= len(args):
            sys.exit("--out needs a directory")
        out = args[i + 1]
    os.makedirs(out, exist_ok=True)
    return out


def font(size, bold=False):
    return ImageFont.truetype(FONT_BOLD if bold else FONT, size)


def from_pixels(width, height, pixels, mode="RGBA"):
    """An image from rows of pixel tuples (`pixels[y][x]`) or a function pixel(x, y)."""
    rows = [[pixels(x, y) for x in range(width)] for y in range(height)] if callable(pixels) else pixels
    data = bytes(v for row in rows for p in row for v in p)
    return Image.frombytes(mode, (width, height), data)


def save(image, directory, name):
    """Writes `image` as directory/name.png."""
    image.save(os.path.join(directory, name + ".png"), format="PNG", optimize=False, compress_level=9)
