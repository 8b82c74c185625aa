"""The game theme: light and steady for long sessions. F major, 100 beats a minute;
marimba and a soft kit carry a clarinet tune, a vibraphone answers in the middle, a
drumless flute passage lets the ear rest, and the last bar leads back to the first."""

from score import Score
from theory import Key, parse_melody, parse_progression

KEY = Key(65)  # F4

INTRO = "I:4 IV:4 I:4 V:4"
VERSE = "I:4 vi:4 IV:4 V:4 I:4 vi:4 ii7:4 V:4"
CHORUS = "IV:4 V:4 iii:4 vi:4 ii:4 V:4 I:4 V:4"
REST = "vi:4 IV:4 I:4 V:4 vi:4 IV:4 ii7:4 Vs4:2 V:2"

OPENING = ("5:1.5 3:.5 1:1 3:1 "
           "3:1 2:.5 1:.5 6,:2 "
           "4:1.5 5:.5 6:1 4:1 "
           "5:3 r:1 ")
TUNE = OPENING + ("5:1.5 3:.5 1':1 7:.5 6:.5 "
                  "6:1.5 5:.5 3:2 "
                  "4:1 6:1 2':1 1':1 "
                  "7:2 5:1 r:1")
TUNE_TWO = OPENING + ("1':1.5 7:.5 6:.5 5:.5 3:1 "
                      "3:1 1:1 6,:2 "
                      "2:1.5 4:.5 6:1 5:1 "
                      "5:2 7,:1 2:1")
ANSWER = ("6:2 4:1 6:1 "
          "7:2 5:1 7:1 "
          "7:1.5 6:.5 5:2 "
          "6:1 1':1 3':2 "
          "2':1.5 1':.5 6:2 "
          "7:1 1':1 2':2 "
          "3':1.5 2':.5 1':2 "
          "2':2 7:1 5:1")
DRIFT = ("3':3 2':1 "
         "1':2 6:2 "
         "5:4 "
         "r:1 5:1 6:1 7:1 "
         "1':3 7:.5 6:.5 "
         "6:2 4:2 "
         "4:2 6:2 "
         "5:4")

KICK, STICK, HAT, SHAKER = 36, 37, 42, 70
KIT = [(0, KICK, 58), (2, KICK, 50), (1, STICK, 42), (3, STICK, 44)] + \
      [(b / 2, HAT, 34 if b % 2 == 0 else 24) for b in range(8)]
SHAKE = [(b / 2, SHAKER, 30 if b % 2 == 0 else 20) for b in range(8)]


def compose():
    s = Score(bpm=100, seed=23)
    marimba = s.part("marimba", 0, 12, volume=84, pan=46, reverb=50)
    clarinet = s.part("clarinet", 1, 71, volume=88, pan=70, reverb=60)
    vibes = s.part("vibraphone", 2, 11, volume=80, pan=84, reverb=70)
    flute = s.part("flute", 3, 73, volume=74, pan=60, reverb=80)
    bass = s.part("bass", 4, 32, volume=90, pan=64, reverb=30)
    pizz = s.part("pizzicato", 5, 45, volume=70, pan=36, reverb=60)
    pad = s.part("pad", 6, 89, volume=60, pan=64, reverb=80)
    kit = s.part("kit", 9, 0, volume=80, pan=64, reverb=40)

    groove = [(0, 1.5, "1"), (1.5, 0.5, "5"), (2, 1, "1"), (3, 1, "oct")]
    walk = [(0, 2, "1"), (2, 2, "5low")]
    plan = [(INTRO, None), (VERSE, TUNE), (VERSE, TUNE_TWO), (CHORUS, ANSWER),
            (VERSE, TUNE), (REST, DRIFT), (CHORUS, ANSWER), (VERSE, TUNE_TWO)]
    at = 0.0
    for index, (text, tune) in enumerate(plan):
        chords = parse_progression(text, KEY)
        bars = int(sum(c.beats for c in chords) // 4)
        resting = text == REST
        s.arpeggio(marimba, chords, at, 53, 79, [0, 2, 4, 3, 5, 3, 4, 2], 0.5,
                   40 if resting else 48)
        s.bass(bass, chords, at, 41, walk if resting else groove, 58 if resting else 66)
        if text == CHORUS or resting:
            s.pad(pad, chords, at, 53, 72, 44)
        if text == CHORUS:
            s.arpeggio(pizz, chords, at + 1, 60, 76, [0, 1, 2], 2, 46, hold=0.3)
        if resting:
            s.drum(kit, at, 4, SHAKE, bars)
        elif text != INTRO:
            s.drum(kit, at, 4, KIT, bars)
        if tune == TUNE or tune == TUNE_TWO:
            s.melody(clarinet, parse_melody(tune, KEY), at, 66)
            if index == len(plan) - 1:
                s.melody(vibes, parse_melody(tune, KEY, octave=1), at, 44, accent=False)
        elif tune == ANSWER:
            s.melody(vibes, parse_melody(tune, KEY), at, 64)
        elif tune == DRIFT:
            s.melody(flute, parse_melody(tune, KEY), at, 58, legato=0.99)
        at += sum(c.beats for c in chords)
    return s, at
