"""Synthesised sounds: mono 16-bit WAV at 22 050 Hz, built from a few oscillators and envelopes."""
import io
import math
import random
import struct
import wave

from . import output

RATE = 22050


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def tone(freq, seconds, wave_kind="sine", volume=0.5, attack=0.005, release=0.05, freq_end=None, seed=0):
    """One note; freq glides to freq_end when given. Noise uses its own seeded generator."""
    n = int(RATE * seconds)
    rnd = random.Random(seed)
    out = []
    phase = 0.0
    held = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if freq_end is None else freq + (freq_end - freq) * (i / max(1, n - 1))
        phase += f / RATE
        p = phase % 1.0
        if wave_kind == "sine":
            v = math.sin(2 * math.pi * p)
        elif wave_kind == "square":
            v = 1.0 if p < 0.5 else -1.0
        elif wave_kind == "triangle":
            v = 4 * abs(p - 0.5) - 1
        elif wave_kind == "saw":
            v = 2 * p - 1
        else:  # noise, resampled at the note's frequency for a pitched hiss
            if int(phase) != int(phase - f / RATE) or i == 0:
                held = rnd.uniform(-1, 1)
            v = held
        env = min(1.0, t / attack) if attack > 0 else 1.0
        left = seconds - t
        if left < release:
            env *= max(0.0, left / release)
        out.append(v * env * volume)
    return out


def decay(samples, rate_per_second):
    return [v * math.exp(-rate_per_second * i / RATE) for i, v in enumerate(samples)]


def mix(*tracks):
    n = max(len(t) for t in tracks)
    out = [0.0] * n
    for t in tracks:
        for i, v in enumerate(t):
            out[i] += v
    return out


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def place(track, samples, at_seconds):
    """Adds samples into track from at_seconds on, growing it when needed."""
    start = int(at_seconds * RATE)
    if len(track) < start + len(samples):
        track.extend([0.0] * (start + len(samples) - len(track)))
    for i, v in enumerate(samples):
        track[start + i] += v
    return track


def write_wav(samples, rel, peak=0.85):
    top = max(1e-9, max(abs(v) for v in samples))
    gain = peak / top if top > peak else 1.0
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v * gain)) * 32767)) for v in samples)
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    output.save_bytes(buf.getvalue(), rel)


def note_freq(name):
    """A note name such as "A4" or "C#5" to its frequency."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + (octave - 4) * 12) / 12)
