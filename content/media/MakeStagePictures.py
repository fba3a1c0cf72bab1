#!/usr/bin/env python3
"""Writes placeholder stage pictures and title images: small flat-coloured PNGs, one pair per
stage, where the stage data asset names them (stages/StageN.png and stages/StageNameN.png
beside this script). Run: python3 MakeStagePictures.py
"""
import os
import struct
import zlib

STAGES = 13
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "stages")


def png(width, height, rgb):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    row = b"\x00" + bytes(rgb) * width
    raw = row * height
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    os.makedirs(OUT, exist_ok=True)
    for i in range(1, STAGES + 1):
        shade = (40 + 15 * i) % 256
        with open(os.path.join(OUT, f"Stage{i}.png"), "wb") as f:
            f.write(png(64, 48, (shade, 90, 160 - 5 * i)))
        with open(os.path.join(OUT, f"StageName{i}.png"), "wb") as f:
            f.write(png(64, 16, (230, 200, shade)))


if __name__ == "__main__":
    main()
