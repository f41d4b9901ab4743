#!/usr/bin/python3
"""Synthesises the music loop and the effects in assets/audio/, and measures what it wrote.

Needs the Debian packages python3-numpy and vorbis-tools. The same script always gives the same files.
"""

import subprocess
import sys
from pathlib import Path

import numpy as np

RATE = 44100
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "audio"
NOISE = np.random.RandomState(7)


# Instruments


def hertz(note):
    """The frequency of a note such as "A4" or "F#5"."""
    semitone = "C.D.EF.G.A.B".index(note[0]) + note.count("#") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def timeline(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def soften(wave, attack, release):
    """Fades both ends, so that no note clicks."""
    time = np.arange(len(wave)) / RATE
    ramp = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return wave * np.sin(ramp * np.pi / 2) ** 2


def struck(frequency, seconds, partials, attack=0.003, release=0.06):
    """A sum of dying partials, each given as (frequency ratio, level, seconds to fall to 1/e)."""
    time = timeline(seconds)
    wave = sum(
        level * np.sin(2 * np.pi * frequency * ratio * time) * np.exp(-time / decay)
        for ratio, level, decay in partials
        if frequency * ratio < 12000
    )
    return soften(wave, attack, release)


def marimba(note, seconds=1.4):
    return struck(hertz(note), seconds, [(1, 1, 0.36), (2, 0.08, 0.2), (4, 0.2, 0.06), (9.2, 0.03, 0.02)])


def bell(note, seconds=1.8):
    partials = [(1, 1, seconds / 3.5), (2, 0.22, seconds / 7), (3, 0.06, seconds / 10), (5.4, 0.04, 0.04)]
    return struck(hertz(note), seconds, partials, release=seconds / 3)


def piano(note, seconds):
    partials = [(1, 1, 1.1), (1.003, 0.3, 1.0), (2, 0.36, 0.6), (3, 0.13, 0.3), (4, 0.05, 0.16)]
    return struck(hertz(note), seconds, partials, attack=0.008, release=0.16)


def bass(note, seconds):
    partials = [(1, 1, 0.7), (2, 0.5, 0.35), (3, 0.2, 0.2), (4, 0.07, 0.1)]
    return struck(hertz(note), seconds, partials, attack=0.012, release=0.1)


def coin(note, seconds=0.32):
    partials = [(1, 1, seconds / 4), (2, 0.15, seconds / 7), (2.76, 0.14, 0.03)]
    return struck(hertz(note), seconds, partials, attack=0.002)


def bubble(start, end, seconds):
    """A short tone that slides between two frequencies."""
    time = timeline(seconds)
    phase = 2 * np.pi * np.cumsum(end + (start - end) * np.exp(-time * 5 / seconds)) / RATE
    return soften((np.sin(phase) + 0.14 * np.sin(2 * phase)) * np.exp(-time * 3.5 / seconds), 0.004, seconds / 3)


def noise(seconds, low, high):
    """Noise of level 1 between two frequencies."""
    count = len(timeline(seconds))
    frequency = np.fft.rfftfreq(count, 1 / RATE) + 1
    band = 1 / (1 + (low / frequency) ** 4) / (1 + (frequency / high) ** 4)
    wave = np.fft.irfft(np.fft.rfft(NOISE.standard_normal(count)) * band, count)
    return wave / wave.std()


def shaker():
    return soften(noise(0.1, 3500, 7500) * np.exp(-timeline(0.1) / 0.022), 0.012, 0.03)


def knock(frequency):
    tone = struck(frequency, 0.12, [(1, 1, 0.028), (2.4, 0.4, 0.014)], attack=0.001)
    return tone + soften(0.18 * noise(0.12, 700, 3000) * np.exp(-timeline(0.12) / 0.006), 0.001, 0.05)


# Mixing


class Track:
    """Stereo samples in a ring: what runs over the end comes back at the start, so a loop has no seam."""

    def __init__(self, seconds):
        self.samples = np.zeros((round(seconds * RATE), 2))

    def add(self, at, wave, level=1.0, pan=0.0):
        angle = (pan + 1) * np.pi / 4
        places = (round(at * RATE) + np.arange(len(wave))) % len(self.samples)
        self.samples[places] += np.outer(wave * level, [np.cos(angle), np.sin(angle)])

    def add_room(self, level, seconds):
        dry = np.fft.rfft(self.samples.mean(axis=1))
        for side in range(2):
            echoes = soften(noise(seconds, 250, 3500) * np.exp(-timeline(seconds) * 7 / seconds), 0.03, 0.1)
            response = np.fft.rfft(echoes / np.linalg.norm(echoes), len(self.samples))
            self.samples[:, side] += level * np.fft.irfft(dry * response, len(self.samples))


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def with_peak(samples, peak_decibels):
    return samples * 10 ** (peak_decibels / 20) / np.abs(samples).max()


# The music: 40 bars of an easy stroll in C, with a quiet passage so that the tune does not wear thin.

BEAT = 60 / 96
SWING = 0.58

# Root, second bass note, and the piano's voicing.
CHORDS = {
    "C": ("C3", "G2", "E3 G3 D4 E4"),
    "Am": ("A2", "E2", "E3 G3 C4 E4"),
    "Dm": ("D3", "A2", "F3 A3 C4 F4"),
    "Em": ("E2", "B2", "E3 G3 B3 D4"),
    "F": ("F2", "C3", "F3 A3 C4 E4"),
    "G": ("G2", "D3", "G3 B3 D4 F4"),
}

# A bar is its chord and eight quavers of tune, where "." strikes nothing.
OPENING = [
    ("C", "E5 .  G5 .  E5 D5 C5 ."),
    ("Am", "E5 .  .  C5 A4 .  .  ."),
    ("Dm", "D5 .  F5 .  A5 G5 F5 ."),
    ("G", "D5 .  .  .  .  .  G4 A4"),
]
QUESTION = OPENING + [
    ("Em", "B4 .  D5 .  G5 .  E5 ."),
    ("Am", "C5 .  E5 G5 .  E5 .  ."),
    ("F", "A4 .  C5 .  E5 D5 C5 ."),
    ("G", "D5 .  .  .  .  .  .  ."),
]
ANSWER = OPENING + [
    ("Em", "B4 .  D5 .  G5 .  A5 G5"),
    ("F", "A5 .  .  G5 E5 .  C5 ."),
    ("G", "D5 .  E5 D5 .  B4 .  ."),
    ("C", "C5 .  .  .  .  .  .  ."),
]
BRIDGE = [
    ("F", "A5 .  .  .  G5 .  E5 ."),
    ("G", "G5 .  .  D5 .  .  .  ."),
    ("Em", "G5 .  .  .  E5 .  D5 ."),
    ("Am", "E5 .  .  C5 .  .  .  ."),
    ("Dm", "A4 .  D5 .  F5 .  .  ."),
    ("Em", "B4 .  E5 .  G5 .  .  ."),
    ("F", "C5 .  F5 .  A5 .  C6 ."),
    ("G", "B5 .  .  G5 .  .  .  ."),
]
LULL = [
    ("F", ".  .  .  .  C5 E5 A5 ."),
    ("C", "G5 .  .  .  .  .  .  ."),
    ("Dm", ".  .  .  .  A4 D5 F5 ."),
    ("Am", "E5 .  .  .  .  .  .  ."),
    ("F", ".  .  .  .  A4 C5 E5 ."),
    ("Em", "D5 .  .  .  B4 .  .  ."),
    ("Dm", "A4 .  .  .  .  .  .  ."),
    ("G", ".  .  .  .  G4 .  B4 D5"),
]

# The bars, who plays the tune and how loud, and whether the rhythm section joins in.
SECTIONS = [
    (QUESTION, marimba, 0.5, True),
    (ANSWER, marimba, 0.5, True),
    (BRIDGE, bell, 0.32, True),
    (ANSWER, marimba, 0.5, True),
    (LULL, bell, 0.28, False),
]


def quaver(bar, index):
    """When a quaver of a bar falls, in seconds. The loop starts just before the first beat, where it is quiet."""
    return (4 * bar + index // 2 + SWING * (index % 2) + 0.1) * BEAT


def touch():
    return NOISE.uniform(0.85, 1)


def strum(track, at, voicing, beats, level):
    for finger, note in enumerate(voicing.split()):
        track.add(at + 0.012 * finger, piano(note, beats * BEAT), level * touch(), pan=-0.45 + 0.1 * finger)


def accompany(track, bar, chord, lively):
    root, second, voicing = CHORDS[chord]
    if not lively:
        track.add(quaver(bar, 0), bass(root, 3.6 * BEAT), 0.3)
        strum(track, quaver(bar, 0), voicing, 3.9, 0.12)
        return
    track.add(quaver(bar, 0), bass(root, 1.7 * BEAT), 0.36)
    track.add(quaver(bar, 4), bass(second, 1.5 * BEAT), 0.3)
    strum(track, quaver(bar, 0), voicing, 1.3, 0.09)
    strum(track, quaver(bar, 3), voicing, 1.1, 0.075)
    strum(track, quaver(bar, 6), voicing, 0.7, 0.06)
    for index in range(8):
        track.add(quaver(bar, index), shaker(), (0.03 if index % 4 == 2 else 0.015) * touch(), pan=0.5)


def music():
    bars = [(bar, player) for section, *player in SECTIONS for bar in section]
    track = Track(4 * len(bars) * BEAT)
    for number, ((chord, tune), (instrument, level, lively)) in enumerate(bars):
        accompany(track, number, chord, lively)
        for index, note in enumerate(tune.split()):
            if note != ".":
                track.add(quaver(number, index), instrument(note), level * touch() * (1 - 0.15 * (index % 2)), pan=0.2)
    track.add_room(0.28, 1.6)
    return with_peak(track.samples, -13)


# The effects, in the music's key. Those that are heard most often are the quietest.


def effect(peak_decibels, notes, room=0.0):
    """Mixes notes given as (start, wave, level) down to one channel."""
    lead_in, tail = 0.008, 0.4 if room else 0.02
    track = Track(lead_in + max(at + len(wave) / RATE for at, wave, _ in notes) + tail)
    for at, wave, level in notes:
        track.add(lead_in + at, wave, level)
    if room:
        track.add_room(room, tail)
    return with_peak(track.samples[:, :1], peak_decibels)


def run(instrument, notes, start, spacing, level=1.0):
    return [(start + spacing * index, instrument(note), level) for index, note in enumerate(notes.split())]


def effects():
    def chime(note):
        return bell(note, 0.9)

    def mallet(note):
        return marimba(note, 0.9)

    return {
        "button_default": effect(-14, [(0, bubble(380, hertz("G5"), 0.09), 1)]),
        "button_close": effect(-14, [(0, bubble(820, hertz("G4"), 0.12), 1)]),
        "button_disabled": effect(-14, [(0, bubble(290, 220, 0.09), 1), (0.095, bubble(250, 196, 0.12), 0.85)]),
        "cash_spent": effect(-15, [(0, knock(520), 0.7)] + run(coin, "E6 C6 G5", 0.015, 0.05, 0.7)),
        "cash_gain": effect(-16, [(0, coin("G5", 0.2), 0.7), (0.065, coin("E6", 0.42), 1)]),
        "reward_popup": effect(
            -10,
            run(mallet, "C5 E5 G5", 0, 0.085) + run(chime, "C6 E6 G6", 0.255, 0.085, 0.6),
            room=0.25,
        ),
        "finished_construction": effect(
            -9,
            [(0, knock(330), 1.5), (0.14, knock(350), 1.5), (0.28, knock(392), 1.7)]
            + run(mallet, "G4 C5", 0.46, 0.11)
            + run(mallet, "C4 E5 G5", 0.68, 0.008, 0.7)
            + run(chime, "C6", 0.7, 0, 0.6),
            room=0.25,
        ),
    }


# Files


def write(name, samples, quality):
    """Encodes the samples and returns them as they decode again."""
    path, channels = FOLDER / f"{name}.ogg", samples.shape[1]
    raw = np.round(samples * 32767).astype("<i2").tobytes()
    options = ["--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}", f"--quality={quality}", "--serial=1"]
    subprocess.run(["oggenc", *options, "--output", path, "-"], input=raw, check=True)
    decoded = subprocess.run(["oggdec", "--quiet", "--raw", "--output", "-", path], capture_output=True, check=True)
    return np.frombuffer(decoded.stdout, "<i2").reshape(-1, channels) / 32767


def measure(name, samples):
    """Prints the levels. False if the clip is too loud, or jumps between its end and its start."""
    peak = decibels(np.abs(samples).max())
    seam = decibels(np.abs(samples[0] - samples[-1]).max())
    rms = decibels(np.sqrt(np.mean(samples**2)))
    print(f"{name:22} {len(samples) / RATE:6.2f} s   peak {peak:5.1f} dB   rms {rms:5.1f} dB   seam {seam:6.1f} dB")
    return peak < -6 and seam < -50


def main():
    FOLDER.mkdir(exist_ok=True)
    clips = {"music": write("music", music(), quality=2)}
    clips |= {name: write(name, samples, quality=5) for name, samples in effects().items()}
    faulty = [name for name, samples in clips.items() if not measure(name, samples)]
    if faulty:
        sys.exit("Too loud, or not seamless: " + ", ".join(faulty))


if __name__ == "__main__":
    main()
