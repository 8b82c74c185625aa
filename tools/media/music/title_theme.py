"""The title theme: calm and inviting. D major, 75 beats a minute, piano over harp and
strings; an eight-bar tune, a lifted middle with a flute, the tune again, a quiet close."""

from score import Score
from theory import Key, parse_melody, parse_progression

KEY = Key(62)  # D4

INTRO = "I7:4 IV9:4 I7:4 IV9:4"
VERSE = "I:4 V:4 vi:4 IV:4 I:4 iii:4 IV:4 V:4"
BRIDGE = "vi:4 IV:4 I:4 V:4 vi:4 IV:4 ii7:4 V:4"
RETURN = "I:4 V:4 vi:4 IV:4 I:4 iii:4 IV:2 V:2 I:4"
CLOSE = "IV9:4 I:4 IV9:4 I7:4"

OPENING = ("3:1.5 4:.5 5:2 "
           "5:1 4:.5 3:.5 2:2 "
           "1:1.5 2:.5 3:1 6,:1 "
           "1:3 r:1 "
           "3:1.5 4:.5 5:1 1':1 "
           "7:1.5 6:.5 5:2 ")
TUNE = OPENING + ("4:1 6:1 1':1 6:1 "
                  "5:2 2:1 7,:1")
TUNE_END = OPENING + ("6:1 5:1 2:1 7,:1 "
                      "1:4")
LIFT = ("6:1.5 5:.5 6:1 1':1 "
        "1':1.5 7:.5 6:2 "
        "5:1.5 3:.5 5:1 6:1 "
        "5:3 r:1 "
        "6:1.5 5:.5 6:1 3':1 "
        "2':1.5 1':.5 6:2 "
        "1':1 7:1 6:1 4:1 "
        "2:2 r:2")


def compose():
    s = Score(bpm=75, seed=11)
    piano = s.part("piano", 0, 0, volume=96, pan=58, reverb=70)
    harp = s.part("harp", 1, 46, volume=78, pan=80, reverb=80)
    strings = s.part("strings", 2, 49, volume=70, pan=44, reverb=90)
    bass = s.part("bass", 3, 32, volume=84, pan=64, reverb=40)
    flute = s.part("flute", 4, 73, volume=72, pan=72, reverb=85)

    sections = [INTRO, VERSE, BRIDGE, RETURN, CLOSE]
    at = 0.0
    for index, text in enumerate(sections):
        chords = parse_progression(text, KEY)
        quiet = text in (INTRO, CLOSE)
        s.pad(strings, chords, at, 54, 72, 46 if quiet else 54)
        s.arpeggio(harp, chords, at, 50, 86, [0, 2, 4, 5, 6, 5, 4, 2], 0.5, 40 if quiet else 46)
        if not quiet:
            s.bass(bass, chords, at, 38, [(0, 2, "1"), (2, 2, "5")], 62)
        if text == VERSE:
            s.melody(piano, parse_melody(TUNE, KEY), at, 70)
        elif text == BRIDGE:
            s.melody(piano, parse_melody(LIFT, KEY), at, 66)
            s.melody(flute, parse_melody(LIFT, KEY, octave=1), at, 58, legato=0.98,
                     accent=False)
        elif text == RETURN:
            s.melody(piano, parse_melody(TUNE_END, KEY), at, 68)
        at += sum(c.beats for c in chords)
    return s, at
