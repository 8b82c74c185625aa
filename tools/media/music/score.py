"""A small score: parts on MIDI channels, notes placed in beats, written out with mido.

A track is written as its body played twice followed by a few silent bars; the renderer
keeps only the second pass, which already carries the first pass's reverb tail, so the
kept audio loops without a seam.
"""

import random

import mido

from theory import voice_chord

TICKS = 480
DRUM_CHANNEL = 9


class Part:
    def __init__(self, name, channel, program, volume=100, pan=64, reverb=60, chorus=0):
        self.name = name
        self.channel = channel
        self.program = program
        self.volume = volume
        self.pan = pan
        self.reverb = reverb
        self.chorus = chorus
        self.notes = []  # (start beat, beats, pitch, velocity)
        self.pedal = []  # (beat, down)


class Score:
    # A beat must be a whole number of microseconds (the MIDI tempo) and of samples at
    # 44.1 kHz, or the synthesiser places the second pass's notes a little differently.
    def __init__(self, bpm, beats_per_bar=4, seed=1):
        assert 60_000_000 % bpm == 0 and (44_100 * 60) % bpm == 0, bpm
        self.bpm = bpm
        self.beats_per_bar = beats_per_bar
        self.parts = []
        self.length_beats = 0.0
        # Velocities breathe a little; the seed keeps every rendering the same.
        self.random = random.Random(seed)

    def part(self, *args, **kwargs):
        p = Part(*args, **kwargs)
        self.parts.append(p)
        return p

    def note(self, part, start, beats, pitch, velocity):
        jitter = self.random.randint(-4, 4)
        velocity = max(1, min(127, int(velocity) + jitter))
        part.notes.append((start, beats, pitch, velocity))
        self.length_beats = max(self.length_beats, start + beats)

    # -- writing helpers ------------------------------------------------------------

    def melody(self, part, notes, start, velocity, legato=0.95, accent=True):
        """Places parsed melody notes from `start`; notes on a strong beat lean a little."""
        at = start
        for pitch, beats in notes:
            if pitch is not None:
                strong = accent and abs((at - start) % 2) < 1e-9
                self.note(part, at, beats * legato, pitch, velocity + (6 if strong else 0))
            at += beats
        return at

    def pad(self, part, chords, start, low, high, velocity, voices=4, restrike=None):
        """Sustained voicings, each moving as little as it can from the last."""
        at, previous = start, None
        for chord in chords:
            voicing = voice_chord(chord, previous, low, high, voices)
            step = restrike or chord.beats
            t = 0.0
            while t < chord.beats - 1e-9:
                length = min(step, chord.beats - t)
                for p in voicing:
                    self.note(part, at + t, length * 0.98, p, velocity)
                t += step
            previous = voicing
            at += chord.beats
        return at

    def arpeggio(self, part, chords, start, low, high, pattern, step, velocity, hold=1.0):
        """Broken chords: pattern indexes climb through the chord tones from `low`."""
        at = start
        for chord in chords:
            tones = sorted(p for p in range(low, high + 1) if p % 12 in chord.classes)
            t = 0.0
            i = 0
            while t < chord.beats - 1e-9:
                pitch = tones[pattern[i % len(pattern)] % len(tones)]
                accent = 8 if abs(t % self.beats_per_bar) < 1e-9 else 0
                self.note(part, at + t, step * hold, pitch, velocity + accent)
                t += step
                i += 1
            at += chord.beats
        return at

    def bass(self, part, chords, start, low, pattern, velocity):
        """A bass line from (beat offset, beats, interval) steps repeated over each chord;
        the interval is in semitones above the root, 'oct' an octave, '5' the fifth."""
        at = start
        for chord in chords:
            root = min(p for p in range(low, low + 12) if p % 12 == chord.root_class)
            fifth = root + 7 if not chord.diminished else root + 6
            for offset, beats, kind in pattern:
                if offset >= chord.beats - 1e-9:
                    continue
                pitch = {"1": root, "5": fifth, "oct": root + 12, "5low": fifth - 12}[kind]
                length = min(beats, chord.beats - offset)
                self.note(part, at + offset, length * 0.92, pitch, velocity)
            at += chord.beats
        return at

    def pedal_per_chord(self, part, chords, start):
        at = start
        for chord in chords:
            part.pedal.append((at, False))
            part.pedal.append((at + 0.05, True))
            at += chord.beats
        part.pedal.append((at - 0.05, False))
        return at

    def drum(self, part, start, beats, hits, bars):
        """Repeats a one-bar pattern of (beat, note, velocity) hits for `bars` bars."""
        for bar in range(bars):
            for beat, note, velocity in hits:
                self.note(part, start + bar * self.beats_per_bar + beat, 0.25, note, velocity)

    # -- output -----------------------------------------------------------------------

    def loop_seconds(self, body_beats):
        return body_beats * 60.0 / self.bpm

    def write(self, path, body_beats, tail_bars=4):
        """The body twice, then silent bars for the last reverb tail."""
        midi = mido.MidiFile(type=1, ticks_per_beat=TICKS)
        conductor = mido.MidiTrack()
        conductor.append(mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(self.bpm), time=0))
        conductor.append(mido.MetaMessage("time_signature", numerator=self.beats_per_bar,
                                          denominator=4, time=0))
        total_beats = 2 * body_beats + tail_bars * self.beats_per_bar
        conductor.append(mido.MetaMessage("end_of_track", time=int(total_beats * TICKS)))
        midi.tracks.append(conductor)
        for part in self.parts:
            midi.tracks.append(self._track(part, body_beats, total_beats))
        midi.save(path)

    def _track(self, part, body_beats, total_beats):
        track = mido.MidiTrack()
        track.append(mido.MetaMessage("track_name", name=part.name, time=0))
        ch = part.channel
        setup = [mido.Message("control_change", channel=ch, control=7, value=part.volume),
                 mido.Message("control_change", channel=ch, control=10, value=part.pan),
                 mido.Message("control_change", channel=ch, control=91, value=part.reverb),
                 mido.Message("control_change", channel=ch, control=93, value=part.chorus)]
        if ch != DRUM_CHANNEL:
            setup.insert(0, mido.Message("program_change", channel=ch, program=part.program))
        events = []  # (tick, order, message): note-offs before note-ons at one tick
        for order, message in enumerate(setup):
            events.append((0, order - 100, message))
        for rep in range(2):
            base = rep * body_beats
            for start, beats, pitch, velocity in part.notes:
                on = int(round((base + start) * TICKS))
                off = max(on + 1, int(round((base + start + beats) * TICKS)))
                events.append((on, 1, mido.Message("note_on", channel=ch, note=pitch,
                                                   velocity=velocity)))
                events.append((off, 0, mido.Message("note_off", channel=ch, note=pitch,
                                                    velocity=0)))
            for beat, down in part.pedal:
                tick = int(round((base + beat) * TICKS))
                events.append((tick, 0 if not down else 2,
                               mido.Message("control_change", channel=ch, control=64,
                                            value=127 if down else 0)))
        events.sort(key=lambda e: (e[0], e[1]))
        now = 0
        for tick, _, message in events:
            track.append(message.copy(time=tick - now))
            now = tick
        track.append(mido.MetaMessage("end_of_track", time=int(total_beats * TICKS) - now))
        return track
