#!/usr/bin/env python3
"""Writes the characters' voices: a mono 16-bit cry (a voiced tone falling in pitch, with a tremble
and a breath of noise), made here rather than recorded.

Run from this directory: python3 MakeCharacterSounds.py
The clip goes to sounds/Cry.wav beside this script, where the hostage's template names it.
"""
import math
import os
import random
import struct
import wave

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
    os.makedirs(OUT, exist_ok=True)
    frames = bytearray()
    for s in cry():
        frames += struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767))
    with wave.open(os.path.join(OUT, "Cry.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


if __name__ == "__main__":
    main()
