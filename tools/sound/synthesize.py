#!/usr/bin/env python3
"""Synthesises the game's effects and music as WAV files: synthesize.py SHEET_DIR OUTPUT_DIR CACHE_DIR."""

import array
import configparser
import contextlib
import functools
import hashlib
import math
import operator
import pathlib
import random
import re
import shutil
import sys
import tempfile
import wave

RATE = 22050
SCALES = {"major": (0, 2, 4, 5, 7, 9, 11), "minor": (0, 2, 3, 5, 7, 8, 10), "dorian": (0, 2, 3, 5, 7, 9, 10)}
CYCLE_SAMPLES = 1024

# Each voice is a handful of harmonics, which keeps it soft and free of aliasing.
HARMONICS = {
    "sine": {1: 1},
    "triangle": {1: 0.9, 2: 0.12, 3: -0.14, 5: 0.04},
    "square": {1: 0.8, 3: 0.26, 5: 0.13, 7: 0.06},
    "saw": {1: 0.65, 2: 0.32, 3: 0.2, 4: 0.13, 5: 0.08, 6: 0.05},
    "bell": {1: 0.8, 2: 0.2, 4: 0.16},
}
DRUMS = {"k": ("sine", 140, 42, 0.16, 0.42), "s": ("noise", 4200, 1800, 0.13, 0.24), "h": ("noise", 10000, 10000, 0.035, 0.08)}


def frequency(pitch):
    """Hertz of a number or of a note such as F#4."""
    note = re.fullmatch(r"([A-G])(#?)(\d)", pitch)
    if not note:
        return float(pitch)
    semitone = "C D EF G A B".index(note[1]) + len(note[2]) + 12 * int(note[3])
    return 440 * 2 ** ((semitone - 57) / 12)


def expand(pattern):
    """Every name that the {a,b} groups of a pattern stand for."""
    group = re.search(r"\{(.*?)\}", pattern)
    if not group:
        return [pattern]
    head, tail = pattern[: group.start()], pattern[group.end() :]
    return [name for choice in group[1].split(",") for name in expand(head + choice + tail)]


@functools.cache
def cycle(voice):
    angles = (math.tau * i / CYCLE_SAMPLES for i in range(CYCLE_SAMPLES))
    return [sum(level * math.sin(n * angle) for n, level in HARMONICS[voice].items()) for angle in angles]


def oscillate(voice, pitches):
    table, phase = cycle(voice), 0.0
    for pitch in pitches:
        phase += pitch * CYCLE_SAMPLES / RATE
        yield table[int(phase) % CYCLE_SAMPLES]


def hiss(cutoffs):
    source, level = random.Random(1), 0.0
    for cutoff in cutoffs:
        openness = 1 - math.exp(-math.tau * cutoff / RATE)
        level += openness * (source.uniform(-1, 1) - level)
        yield level * 0.7 / math.sqrt(openness)


@functools.cache
def tone(voice, start, end, seconds, gain, rise=0.004, decay=2.0):
    """One note that glides from start to end hertz and dies away; a lower decay holds it longer."""
    count = int(seconds * RATE)
    pitches = (start * (end / start) ** (i / count) for i in range(count))
    samples = hiss(pitches) if voice == "noise" else oscillate(voice, pitches)
    return [gain * sample * min(1, i / (rise * RATE)) * (1 - i / count) ** decay for i, sample in enumerate(samples)]


def mix(track, samples, seconds):
    start = int(seconds * RATE)
    end = start + len(samples)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = map(operator.add, track[start:end], samples)


def render_effect(recipe, detune):
    track = []
    for layer in recipe.split("|"):
        voice, pitches, seconds, *settings = layer.split()
        option = {"gain": 0.8, "at": 0, "step": 0, "rise": 0.004}
        option.update((key, float(value)) for key, value in (setting.split("=") for setting in settings))
        for index, pitch in enumerate(pitches.split(",")):
            glide = [frequency(end) * detune for end in pitch.split(">")]
            samples = tone(voice, glide[0], glide[-1], float(seconds), option["gain"] * 0.7, option["rise"])
            mix(track, samples, option["at"] + index * option["step"])
    return track


class Loop:
    """A piece of music: bass, broken chords, drums and a melody with an echo."""

    def __init__(self, sheet):
        tonic, scale = sheet["key"].split()
        self.tonic, self.scale = frequency(tonic), SCALES[scale]
        self.eighth = 30 / float(sheet["tempo"])
        self.sheet = sheet
        self.track = []

    def play(self, voice, degree, step, eighths, gain, decay=2.0):
        octave, index = divmod(degree - 1, 7)
        pitch = self.tonic * 2 ** (octave + self.scale[index] / 12)
        mix(self.track, tone(voice, pitch, pitch, eighths * self.eighth, gain, 0.01, decay), step * self.eighth)

    def accompany(self, chord, first_step):
        for step, (interval, drum) in enumerate(zip((0, 4, 7, 4, 2, 4, 7, 9), self.sheet["drums"]), first_step):
            self.play("triangle", chord + interval, step, 1.6, 0.08)
            if step % 2 == 0:
                self.play("triangle", chord - (10 if step % 8 == 6 else 14), step, 1.9, 0.24, 0.8)
            if drum in DRUMS:
                mix(self.track, tone(*DRUMS[drum]), step * self.eighth)

    def sing(self, voice, first_step):
        notes = self.sheet["melody"].split()
        for step, note in enumerate(notes):
            if note.isdigit():
                held = next((i for i, later in enumerate(notes[step + 1 :]) if later != "-"), len(notes) - step - 1)
                for delay, gain in ((0, 0.2), (3, 0.045)):
                    self.play(voice, int(note), first_step + step + delay, held + 1.2, gain, 1.6 if voice == "bell" else 0.6)

    def render(self):
        chords = [int(chord) for chord in self.sheet["chords"].split()]
        for bar, chord in enumerate(chords * 2):
            self.accompany(chord, bar * 8)
        self.sing(self.sheet["lead"], 0)
        self.sing("bell", len(chords) * 8)
        # What rings past the last bar sounds under the first, so that the loop has no seam.
        length = int(len(chords) * 16 * self.eighth * RATE)
        looped = self.track[:length]
        mix(looped, self.track[length:], 0)
        return looped


def encode(track):
    return array.array("h", [int(math.tanh(sample) * 30000) for sample in track]).tobytes()


def write(folder, name, frames):
    folder.mkdir(parents=True, exist_ok=True)
    with wave.open(str(folder / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(frames)


def write_effects(sheet, folder):
    for line in sheet.read_text().splitlines():
        if line and not line.startswith("#"):
            pattern, recipe = line.split(" = ", 1)
            for index, name in enumerate(expand(pattern)):
                semitones = (0, 2, -2, 4, -3, 5, -5)[index % 7]
                write(folder, name, encode(render_effect(recipe, 2 ** (semitones / 12))))


def write_music(sheet, folder):
    pieces = configparser.ConfigParser()
    pieces.read(sheet)
    for pattern in pieces.sections():
        piece = pieces[pattern]
        frames = encode(Loop({**pieces[piece.get("like", pattern)], **piece}).render())
        for name in expand(pattern):
            write(folder, name, frames)


def main(sheets, output, cache):
    """Music takes some seconds, so builds of the same sheets and script share one result."""
    sources = (sheets / "effects.txt", sheets / "music.txt", pathlib.Path(__file__))
    result = cache / hashlib.sha256(b"".join(source.read_bytes() for source in sources)).hexdigest()[:16]
    if not result.exists():
        cache.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=cache) as scratch:
            made = pathlib.Path(scratch, "sounds")
            write_effects(sources[0], made / "SE")
            write_music(sources[1], made / "BGM")
            with contextlib.suppress(OSError):  # another build was quicker
                made.rename(result)
    shutil.copytree(result, output, dirs_exist_ok=True)


main(*map(pathlib.Path, sys.argv[1:]))
