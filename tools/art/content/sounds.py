"""Music loops and sound effects, synthesised. The file names match GAME_SOUND in src/config.h."""
from artkit import sound as s

N = s.note_freq


def loop(bpm, bars, chords, lead, bass_wave="triangle", lead_wave="square", lead_volume=0.12):
    """A loop of bars of four beats: a bass note and an arpeggio per chord, and a lead line of
    (note or None) per eighth note. Its length is exactly bars x 4 beats, so it repeats cleanly."""
    beat = 60.0 / bpm
    track = s.silence(bars * 4 * beat)
    for bar in range(bars):
        chord = chords[bar % len(chords)]
        t0 = bar * 4 * beat
        for b in range(4):
            s.place(track, s.decay(s.tone(N(chord[0]) / 2, beat * 0.95, bass_wave, 0.28), 2.0), t0 + b * beat)
        for k in range(8):
            note = chord[k % len(chord)]
            s.place(track, s.decay(s.tone(N(note), beat * 0.45, "triangle", 0.1), 6.0), t0 + k * beat / 2)
    for k, note in enumerate(lead):
        if note:
            s.place(track, s.decay(s.tone(N(note), beat * 0.48, lead_wave, lead_volume), 3.0), k * beat / 2)
    return track[:int(bars * 4 * beat * s.RATE)]


def music():
    s.write_wav(loop(96, 4, [("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")],
                     ["E5", None, "G5", None, "C6", None, "G5", None, "E5", None, "A5", None, "C6", None, "A5", None,
                      "F5", None, "A5", None, "C6", None, "A5", None, "D5", None, "G5", None, "B5", None, "D6", None]),
                "res/sound/menu_bg.wav")
    s.write_wav(loop(140, 4, [("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4"), ("E3", "G#3", "B3")],
                     ["A4", "A4", "C5", "E5", "D5", "C5", "B4", "C5"] * 2 + ["G4", "B4", "D5", "G5", "F5", "E5", "D5", "B4"]
                     + ["E5", None, "B4", None, "G#4", None, "B4", None], bass_wave="square", lead_volume=0.1),
                "res/sound/game_bg_0.wav")
    s.write_wav(loop(150, 4, [("D3", "F3", "A3"), ("D3", "F3", "A#3"), ("C3", "E3", "G3"), ("C#3", "E3", "A3")],
                     ["D5", None, "D5", "F5", None, "E5", "D5", None] * 2 + ["C5", None, "C5", "E5", None, "D5", "C5", None]
                     + ["C#5", "E5", "A5", "E5", "C#5", "E5", "A5", None], bass_wave="saw", lead_wave="saw",
                     lead_volume=0.09),
                "res/sound/game_boss_bg.wav")


def arpeggio(notes, step, length, wave="triangle", volume=0.4):
    track = s.silence(step * len(notes) + length)
    for i, n in enumerate(notes):
        s.place(track, s.decay(s.tone(N(n), length, wave, volume), 5.0), i * step)
    return track


def effects():
    out = {
        "touch": s.decay(s.tone(1400, 0.06, "square", 0.3, freq_end=1000), 30),
        "boom": s.decay(s.tone(220, 0.6, "noise", 0.8, freq_end=60, seed=1), 6),
        "flyaway": s.tone(200, 0.9, "saw", 0.35, freq_end=1600, release=0.3),
        "get_diamond": arpeggio(["E6", "B6"], 0.05, 0.12, "sine", 0.35),
        "level_up": arpeggio(["C5", "E5", "G5", "C6"], 0.07, 0.18, "square", 0.25),
        "powerfull": s.mix(arpeggio(["C4", "G4", "C5", "G5", "C6"], 0.08, 0.4, "saw", 0.22),
                           s.tone(110, 0.8, "square", 0.15, freq_end=440)),
        "reward": arpeggio(["G5", "C6", "E6"], 0.06, 0.2, "sine", 0.35),
        "lightboom": s.mix(s.decay(s.tone(400, 1.3, "noise", 0.9, freq_end=40, seed=2), 3),
                           s.decay(s.tone(80, 1.3, "sine", 0.5, freq_end=30), 2.5)),
        "sheild_lose": s.decay(s.tone(1200, 0.5, "square", 0.3, freq_end=150), 4),
        "tto": s.concat(*[s.concat(s.decay(s.tone(f, 0.15, "square", 0.3), 10), s.silence(0.65))
                          for f in (660, 660, 990)]),
        "warning": s.concat(*[s.tone(520, 0.25, "square", 0.28, freq_end=780) + s.tone(780, 0.25, "square", 0.28, freq_end=520)
                              for _ in range(4)]),
        "level_unlock": arpeggio(["C6", "E6", "G6", "C7", "G6", "C7"], 0.06, 0.2, "sine", 0.3),
        "open_transform": s.mix(s.tone(120, 1.6, "noise", 0.25, freq_end=2400, release=0.5, seed=3),
                                arpeggio(["E5", "G#5", "B5", "E6", "G#6", "B6"], 0.2, 0.4, "sine", 0.2)),
        "consolidate": s.concat(s.decay(s.tone(1800, 0.2, "square", 0.3, freq_end=1500), 18),
                                s.decay(s.tone(2200, 0.3, "sine", 0.3), 10)),
        "upgrade": s.mix(arpeggio(["G4", "C5", "E5", "G5", "C6"], 0.09, 0.35, "triangle", 0.35),
                         s.tone(262, 0.9, "sine", 0.12, attack=0.3)),
    }
    for name, samples in out.items():
        s.write_wav(samples, "res/sound/%s.wav" % name)


def build():
    music()
    effects()
