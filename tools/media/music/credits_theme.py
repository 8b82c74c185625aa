"""The credits theme: warm and conclusive. B-flat major, 80 beats a minute; piano and
strings state the tune, a horn sings the middle, a cello takes the tune home, and a close
through the minor fourth settles on a long tonic chord."""

from score import Score
from theory import Key, parse_melody, parse_progression

KEY = Key(70)  # B-flat 4

INTRO = "I:4 IV9:4 I:4 Vs4:2 V:2"
VERSE = "I:4 iii:4 IV:4 I:4 vi:4 ii:4 V:4 V:4"
MIDDLE = "IV:4 V:4 vi:4 I:4 IV:4 V:4 iii:4 vi:4"
HOME = "I:4 iii:4 IV:4 I:4 vi:4 ii7:4 V:4 I:4"
CLOSE = "IV:4 iv:4 I:4 IV:4 V:4 I:8"
SILENT_BARS = 1

OPENING = ("1:1 2:1 3:1.5 5:.5 "
           "5:2 6:1 5:1 "
           "4:1.5 3:.5 4:1 6:1 "
           "5:3 r:1 "
           "6:1 1':1 3':1.5 2':.5 "
           "2':2 6:1 4:1 "
           "5:1.5 6:.5 7:1 2':1 ")
TUNE = OPENING + ("1':1 7:1 5:2")
TUNE_HOME = OPENING + ("1':4")
SONG = ("6:1.5 5:.5 4:1 6:1 "
        "5:2 2:1 7,:1 "
        "3:1.5 2:.5 1:1 3:1 "
        "5:3 r:1 "
        "6:1.5 7:.5 1':1 6:1 "
        "7:1.5 1':.5 2':2 "
        "3':1.5 2':.5 7:2 "
        "6:3 r:1")
FAREWELL = ("6:2 5:2 "
            "b6:2 5:2 "
            "3:4 "
            "4:2 6:2 "
            "7:2 2':2 "
            "1':8")


def compose():
    s = Score(bpm=80, seed=37)
    piano = s.part("piano", 0, 0, volume=92, pan=56, reverb=70)
    strings = s.part("strings", 1, 48, volume=80, pan=40, reverb=90)
    horn = s.part("horn", 2, 60, volume=82, pan=80, reverb=80)
    cello = s.part("cello", 3, 42, volume=92, pan=34, reverb=90)
    bass = s.part("bass", 4, 43, volume=70, pan=64, reverb=60)

    plan = [INTRO, VERSE, MIDDLE, HOME, CLOSE]
    at = 0.0
    for text in plan:
        chords = parse_progression(text, KEY)
        s.pedal_per_chord(piano, chords, at)
        # The close ends on one rolled, held chord instead of a running figure.
        moving = chords[:-1] if text == CLOSE else chords
        s.arpeggio(piano, moving, at, 46, 77, [0, 2, 4, 6, 5, 4, 2, 3], 0.5,
                   56 if text == INTRO else 46, hold=1.6)
        if text == CLOSE:
            last = at + sum(c.beats for c in moving)
            for i, pitch in enumerate([46, 53, 58, 62, 65, 70]):
                s.note(piano, last + i * 0.08, 7.5 - i * 0.08, pitch, 52)
        s.pad(strings, chords, at, 55, 74, {INTRO: 40, CLOSE: 56}.get(text, 50))
        if text != INTRO:
            s.bass(bass, chords, at, 34, [(0, 4, "1")], 56)
        if text == VERSE:
            s.melody(piano, parse_melody(TUNE, KEY), at, 72)
        elif text == MIDDLE:
            s.melody(horn, parse_melody(SONG, KEY, octave=-1), at, 70, legato=0.98)
        elif text == HOME:
            s.melody(cello, parse_melody(TUNE_HOME, KEY, octave=-1), at, 76, legato=0.99)
            s.melody(piano, parse_melody(TUNE_HOME, KEY), at, 54, accent=False)
        elif text == CLOSE:
            s.melody(cello, parse_melody(FAREWELL, KEY, octave=-1), at, 72, legato=0.99)
            s.melody(horn, parse_melody(FAREWELL, KEY, octave=-1), at, 48, legato=0.98,
                     accent=False)
        at += sum(c.beats for c in chords)
    # A silent bar lets the last chord die away before the roll begins again.
    return s, at + SILENT_BARS * 4
