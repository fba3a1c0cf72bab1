"""The one sound-file writer of the media scripts: mono 16-bit WAV at RATE samples a second.

Imported by the Make*Sounds.py scripts in the folders below this one.
"""
import struct
import wave

RATE = 22050


def write_mono_wav(path, samples):
    """Writes the samples (floats, clipped to -1..1) to path."""
    frames = bytearray()
    for s in samples:
        frames += struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))
