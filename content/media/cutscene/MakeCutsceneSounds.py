#!/usr/bin/env python3
"""Writes the cutscene showcase's sound: a mono 16-bit bell-like chime, made here rather than recorded.

Run from this directory: python3 MakeCutsceneSounds.py
The clip goes to sounds/Chime.wav beside this script, where the showcase's sequence names it.
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # a run leaves nothing beside the scripts
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from SoundFile import RATE, write_mono_wav  # noqa: E402  (the one WAV writer of the sounds)

SECONDS = 1.5
# Partials of a small bell: (frequency Hz, loudness, decay per second).
PARTIALS = [(660.0, 0.5, 3.0), (1320.0, 0.25, 5.0), (1980.0, 0.12, 8.0)]

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sounds")


def chime():
    n = int(RATE * SECONDS)
    attack = int(RATE * 0.005)
    for i in range(n):
        t = i / RATE
        gain = min(1.0, i / attack) * min(1.0, (n - 1 - i) / attack)
        s = sum(a * math.exp(-d * t) * math.sin(2.0 * math.pi * f * t) for f, a, d in PARTIALS)
        yield 0.8 * gain * s


def main():
    os.makedirs(OUT, exist_ok=True)
    write_mono_wav(os.path.join(OUT, "Chime.wav"), chime())


if __name__ == "__main__":
    main()
