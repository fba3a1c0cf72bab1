#!/usr/bin/env python3
"""Writes the characters' voices: a mono 16-bit cry (a voiced tone falling in pitch, with a tremble
and a breath of noise), made here rather than recorded.

Run from this directory: python3 MakeCharacterSounds.py
The clip goes to sounds/Cry.wav beside this script, where the hostage's template names it.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "weapons"))
import MakeWeaponSounds as weapons  # noqa: E402

RATE = 22050
SECONDS = 0.9
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sounds")


def cry():
    rng = random.Random(2)
    n = int(RATE * SECONDS)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        pitch = 620.0 - 260.0 * t / SECONDS + 12.0 * math.sin(2.0 * math.pi * 7.0 * t)
        phase += 2.0 * math.pi * pitch / RATE
        # A few harmonics make it a voice rather than a whistle.
        voice = math.sin(phase) + 0.45 * math.sin(2 * phase) + 0.25 * math.sin(3 * phase) + 0.1 * math.sin(5 * phase)
        gain = min(1.0, t / 0.04) * math.exp(-2.2 * max(0.0, t - 0.25))
        yield 0.45 * gain * (voice + 0.15 * rng.uniform(-1.0, 1.0))


def main():
    # The weapons' script writes clips as every sound script here does; it writes this one here.
    weapons.OUT, weapons.RATE, weapons.SOUNDS = OUT, RATE, {"Cry": cry}
    weapons.main()


if __name__ == "__main__":
    main()
