#!/usr/bin/env python3
"""Writes the vehicle sounds: a tyre squeal for a car braking, a car horn, the helicopter's rotor,
the ring of a bullet off armoured glass and the rumble of a train, made here from noise and tones rather than recorded.

Run from this directory: python3 MakeVehicleSounds.py
The clips go to sounds/NAME.wav beside this script, where the vehicle templates name them.
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # a run leaves nothing beside the scripts
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from SoundFile import RATE, write_mono_wav  # noqa: E402  (the one WAV writer of the sounds)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sounds")


def squeal(seconds=0.8, seed=11):
    """A falling whine over rough noise, fading as the car slows."""
    rng = random.Random(seed)
    n = int(RATE * seconds)
    for i in range(n):
        t = i / RATE
        env = 1.0 - t / seconds
        hz = 1800.0 - 600.0 * t / seconds
        yield 0.5 * env * (0.6 * math.sin(2.0 * math.pi * hz * t) + 0.4 * rng.uniform(-1.0, 1.0))


def horn(seconds=0.6):
    """Two tones a third apart, as car horns are."""
    n = int(RATE * seconds)
    fade = int(RATE * 0.02)
    for i in range(n):
        t = i / RATE
        edge = min(1.0, i / fade, (n - 1 - i) / fade)
        yield 0.4 * edge * (math.sin(2.0 * math.pi * 420.0 * t) + math.sin(2.0 * math.pi * 525.0 * t)) / 2.0


def rotor(seconds=1.0, seed=12):
    """Noise chopped by the blades, to loop while the helicopter flies."""
    rng = random.Random(seed)
    n = int(RATE * seconds)
    low = 0.0
    for i in range(n):
        t = i / RATE
        low += 0.2 * (rng.uniform(-1.0, 1.0) - low)
        chop = 0.5 + 0.5 * math.cos(2.0 * math.pi * 12.0 * t)
        yield 0.6 * chop * low


def ring(seconds=0.4):
    """A bullet glancing off armoured glass: a bright, quickly fading ping."""
    n = int(RATE * seconds)
    for i in range(n):
        t = i / RATE
        yield 0.5 * math.exp(-t / 0.06) * (math.sin(2.0 * math.pi * 3100.0 * t) + 0.5 * math.sin(2.0 * math.pi * 4700.0 * t))


def rumble(seconds=1.0, seed=13):
    """Low noise knocked by the wheels on the rail joints, to loop while the train runs."""
    rng = random.Random(seed)
    n = int(RATE * seconds)
    low = 0.0
    for i in range(n):
        t = i / RATE
        low += 0.05 * (rng.uniform(-1.0, 1.0) - low)
        knock = 1.0 + 1.5 * math.exp(-((t * 4.0) % 1.0) / 0.03)
        yield 0.7 * knock * low


SOUNDS = {"CarBrake": squeal, "CarHorn": horn, "HelicopterRotor": rotor, "GlassRing": ring, "TrainRumble": rumble}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in SOUNDS.items():
        write_mono_wav(os.path.join(OUT, name + ".wav"), make())


if __name__ == "__main__":
    main()
