"""Keys, chords and voice leading for the composed tracks.

Melodies and progressions are written as short texts so a track reads like a lead sheet:
a melody note is "degree:beats" (5' an octave up, 5, an octave down, b6 or #4 altered,
r a rest); a chord is a Roman numeral whose case gives the quality (IV major, iv minor,
vii diminished with a trailing o) with optional suffixes 7, 9 and s4.
"""

MAJOR_STEPS = [0, 2, 4, 5, 7, 9, 11]
ROMAN = {"i": 1, "ii": 2, "iii": 3, "iv": 4, "v": 5, "vi": 6, "vii": 7}


class Key:
    def __init__(self, tonic_midi):
        self.tonic = tonic_midi  # the tonic in the melody's home octave

    def pitch(self, degree, octave=0, alter=0):
        """MIDI pitch of a 1-based scale degree; degrees past 7 climb octaves."""
        index = degree - 1
        return self.tonic + 12 * (octave + index // 7) + MAJOR_STEPS[index % 7] + alter


def parse_melody(text, key, octave=0):
    """Turns "3:1.5 2:.5 r:2" into a list of (pitch or None, beats)."""
    notes = []
    for token in text.split():
        head, beats = token.split(":")
        beats = float(beats)
        if head == "r":
            notes.append((None, beats))
            continue
        alter = 0
        while head[0] in "b#":
            alter += -1 if head[0] == "b" else 1
            head = head[1:]
        shift = head.count("'") - head.count(",")
        degree = int(head.strip("',"))
        notes.append((key.pitch(degree, octave + shift, alter), beats))
    return notes


class Chord:
    def __init__(self, symbol, key, beats):
        self.symbol = symbol
        self.beats = beats
        body = symbol
        self.add7 = body.endswith("7")
        body = body.rstrip("7")
        self.add9 = body.endswith("9")
        body = body.rstrip("9")
        self.sus4 = body.endswith("s4")
        if self.sus4:
            body = body[:-2]
        self.diminished = body.endswith("o")
        body = body.rstrip("o")
        self.minor = body.islower()
        self.degree = ROMAN[body.lower()]
        root = key.pitch(self.degree)
        third = root + (3 if self.minor or self.diminished else 4)
        fifth = root + (6 if self.diminished else 7)
        tones = [root, key.pitch(self.degree + 3) if self.sus4 else third, fifth]
        if self.add7:
            tones.append(key.pitch(self.degree + 6))
        if self.add9:
            tones.append(key.pitch(self.degree + 8))
        self.root_class = root % 12
        self.classes = [t % 12 for t in tones]


def parse_progression(text, key):
    """Turns "I:4 V:2 vi:2" into Chords with their lengths in beats."""
    chords = []
    for token in text.split():
        symbol, beats = token.split(":")
        chords.append(Chord(symbol, key, float(beats)))
    return chords


def pitches_in_range(pitch_class, low, high):
    return [p for p in range(low, high + 1) if p % 12 == pitch_class]


def voice_chord(chord, previous, low, high, voices=4):
    """The voicing of the chord nearest to the previous one, so inner parts move little."""
    classes = list(chord.classes)
    while len(classes) < voices:
        classes.append(chord.root_class)  # double the root
    classes = classes[:voices]
    best, best_cost = None, None

    def search(index, chosen):
        nonlocal best, best_cost
        if index == len(classes):
            ordered = sorted(chosen)
            if ordered[-1] - ordered[0] > 19 or len(set(ordered)) < len(ordered):
                return
            if previous:
                cost = sum(abs(a - b) for a, b in zip(ordered, previous))
            else:
                cost = abs(sum(ordered) / len(ordered) - (low + high) / 2)
            if best_cost is None or cost < best_cost:
                best, best_cost = ordered, cost
            return
        for p in pitches_in_range(classes[index], low, high):
            search(index + 1, chosen + [p])

    search(0, [])
    if best is None and voices > len(chord.classes):
        return voice_chord(chord, previous and previous[:voices - 1], low, high, voices - 1)
    return best
