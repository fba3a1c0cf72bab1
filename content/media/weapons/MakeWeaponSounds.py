#!/usr/bin/env python3
"""Writes the weapon sounds: shots, a silenced shot, a rocket's blast in earth, the empty click and the flying whizz of
bullets and rockets, made here from noise and tones rather than recorded.

Run from this directory: python3 MakeWeaponSounds.py
The clips go to sounds/NAME.wav beside this script, where the weapon data asset names them.
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # a run leaves nothing beside the scripts
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from SoundFile import RATE, write_mono_wav  # noqa: E402  (the one WAV writer of the sounds)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sounds")


def shot(seconds, decay, body_hz, noise_gain, seed):
    """A crack of noise over a low thump, both falling off exponentially."""
    rng = random.Random(seed)
    n = int(RATE * seconds)
    low = 0.0
    for i in range(n):
        t = i / RATE
        env = math.exp(-t / decay)
        # A one-pole low-pass keeps the noise from hissing.
        low += 0.35 * (rng.uniform(-1.0, 1.0) - low)
        thump = math.sin(2.0 * math.pi * body_hz * t) * math.exp(-t / (decay * 2.0))
        yield 0.8 * env * (noise_gain * low + (1.0 - noise_gain) * thump)


def click(seconds=0.05):
    n = int(RATE * seconds)
    for i in range(n):
        t = i / RATE
        yield 0.5 * math.exp(-t / 0.004) * math.sin(2.0 * math.pi * 2400.0 * t)


def ratchet(seconds=0.12, ticks=3):
    """The scope's zoom ring: a few soft ticks."""
    n = int(RATE * seconds)
    gap = n // ticks
    for i in range(n):
        t = (i % gap) / RATE
        yield 0.25 * math.exp(-t / 0.003) * math.sin(2.0 * math.pi * 1500.0 * t)


def whizz(seconds, hz, wobble, gain, seed):
    """A steady hiss around a tone, to loop while a bullet or rocket flies."""
    rng = random.Random(seed)
    n = int(RATE * seconds)
    fade = int(RATE * 0.02)
    for i in range(n):
        t = i / RATE
        edge = min(1.0, i / fade, (n - 1 - i) / fade)
        tone = math.sin(2.0 * math.pi * (hz + wobble * math.sin(2.0 * math.pi * 6.0 * t)) * t)
        yield gain * edge * (0.6 * tone + 0.4 * rng.uniform(-1.0, 1.0))


SOUNDS = {
    "RifleShot": lambda: shot(0.35, 0.05, 90.0, 0.75, 1),
    "RifleShotSilenced": lambda: shot(0.2, 0.02, 140.0, 0.5, 2),
    "SniperShot": lambda: shot(0.7, 0.09, 60.0, 0.7, 3),
    "SniperShotSilenced": lambda: shot(0.25, 0.025, 120.0, 0.5, 4),
    "PistolShot": lambda: shot(0.25, 0.035, 120.0, 0.8, 5),
    "RocketLaunch": lambda: shot(0.9, 0.25, 45.0, 0.9, 6),
    "EarthBlast": lambda: shot(1.4, 0.4, 35.0, 1.0, 9),  # a rocket in an earth bank
    "EmptyClick": click,
    "ZoomClick": ratchet,
    "BulletFly": lambda: whizz(0.5, 900.0, 40.0, 0.15, 7),
    "RocketFly": lambda: whizz(1.0, 180.0, 20.0, 0.3, 8),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in SOUNDS.items():
        write_mono_wav(os.path.join(OUT, name + ".wav"), make())


if __name__ == "__main__":
    main()
