#!/usr/bin/env python3
"""Writes the UI sounds: short mono 16-bit tones, made here rather than recorded.

Run from this directory: python3 MakeUiSounds.py
The clips go to sounds/NAME.wav beside this script, where the UI data asset names them.
"""
import os
import math
import sys

sys.dont_write_bytecode = True  # a run leaves nothing beside the scripts
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from SoundFile import RATE, write_mono_wav  # noqa: E402  (the one WAV writer of the sounds)

# name: list of (frequency Hz, seconds); each tone fades in and out to avoid clicks.
SOUNDS = {
    "MainMenu": [(220.0, 0.4), (277.2, 0.4), (329.6, 0.6)],
    "EnterGame1": [(523.3, 0.12)],
    "EnterGame2": [(784.0, 0.25)],
    "SelectStage": [(392.0, 0.15), (523.3, 0.2)],
    "Button": [(880.0, 0.06)],
    "EnterStage": [(440.0, 0.1), (659.3, 0.1), (880.0, 0.2)],
    "Success": [(523.3, 0.15), (659.3, 0.15), (784.0, 0.3)],
    "Failure": [(392.0, 0.2), (311.1, 0.2), (261.6, 0.4)],
}


def tone(freq, seconds):
    n = int(RATE * seconds)
    fade = max(1, int(RATE * 0.01))
    for i in range(n):
        gain = min(1.0, i / fade, (n - 1 - i) / fade)
        yield 0.4 * gain * math.sin(2.0 * math.pi * freq * i / RATE)


OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sounds")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, notes in SOUNDS.items():
        write_mono_wav(os.path.join(OUT, name + ".wav"), (s for freq, seconds in notes for s in tone(freq, seconds)))


if __name__ == "__main__":
    main()
