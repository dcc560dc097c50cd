#!/usr/bin/env python3
"""Writes the game's sound effects to assets/sounds/ as 16-bit mono WAV files.

Every sound is synthesised from a few sine tones and envelopes, with a fixed noise seed, so
running this again gives the same files. Run it from anywhere:
    python3 tools/make_sounds.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")


def tone(freq, seconds, volume=0.5, attack=0.005, release=0.05, harmonics=(1.0,)):
    """A tone with a short attack and a linear release, built from weighted harmonics."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= min(1.0, (seconds - t) / release) if release > 0 else 1.0
        s = sum(w * math.sin(2 * math.pi * freq * (k + 1) * t) for k, w in enumerate(harmonics))
        out.append(volume * env * s / sum(harmonics))
    return out


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def engine_hum():
    """One second that loops seamlessly: every partial is a whole number of hertz."""
    partials = [(55, 0.5), (110, 0.3), (165, 0.15), (220, 0.1), (330, 0.05)]
    rng = random.Random(7)
    out = []
    for i in range(RATE):
        t = i / RATE
        wobble = 1.0 + 0.15 * math.sin(2 * math.pi * 6 * t)   # six firing pulses a second
        s = sum(a * math.sin(2 * math.pi * f * t) for f, a in partials) * wobble
        out.append(0.45 * s + 0.02 * (rng.random() * 2 - 1))
    return out


def coin():
    return tone(988, 0.08, 0.45, release=0.01) + tone(1319, 0.25, 0.45, release=0.2)


def success():
    notes = [523, 659, 784, 1047]
    out = []
    for f in notes[:-1]:
        out += tone(f, 0.12, 0.4, release=0.03, harmonics=(1.0, 0.3))
    return out + tone(notes[-1], 0.5, 0.45, release=0.4, harmonics=(1.0, 0.3))


def fail():
    out = []
    for f in [392, 330, 262]:
        out += tone(f, 0.18, 0.4, release=0.05, harmonics=(1.0, 0.5, 0.25))
    return out + tone(196, 0.6, 0.4, release=0.5, harmonics=(1.0, 0.5, 0.25))


def click():
    rng = random.Random(3)
    n = int(0.03 * RATE)
    return [0.5 * (1 - i / n) ** 3 * (rng.random() * 2 - 1) for i in range(n)]


def countdown_tick():
    return tone(1000, 0.06, 0.5, attack=0.002, release=0.04) + silence(0.01)


def boost():
    """A rising whoosh that loops: noise swept by a whole-hertz tone, one second long."""
    rng = random.Random(11)
    out = []
    for i in range(RATE):
        t = i / RATE
        swell = 0.6 + 0.4 * math.sin(2 * math.pi * 2 * t)
        out.append(0.25 * swell * (rng.random() * 2 - 1) * (0.5 + 0.5 * math.sin(2 * math.pi * 440 * t)))
    return out


def crash():
    """A short thud with a rattle: a low decaying tone and noise."""
    rng = random.Random(5)
    n = int(0.35 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        decay = math.exp(-t * 14)
        out.append(decay * (0.6 * math.sin(2 * math.pi * 70 * t) + 0.5 * (rng.random() * 2 - 1) * math.exp(-t * 25)))
    return out


def sensor_beep():
    """A parking sensor's beep; 200 whole cycles, so looped it is one unbroken tone."""
    return tone(2000, 0.1, 0.35, attack=0.003, release=0.003)


SOUNDS = {
    "boost": boost,
    "crash": crash,
    "engine_hum": engine_hum,
    "coin": coin,
    "success": success,
    "fail": fail,
    "click": click,
    "countdown_tick": countdown_tick,
    "sensor_beep": sensor_beep,
}


def write(name, samples):
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        clipped = (max(-1.0, min(1.0, s)) for s in samples)
        w.writeframes(b"".join(struct.pack("<h", int(round(s * 32767))) for s in clipped))
    print(path)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in SOUNDS.items():
        write(name, make())


if __name__ == "__main__":
    main()
