"""Writes the three tracks as MIDI files: compose.py OUT_DIR.

Prints one line per track, "name body_seconds", for the renderer."""

import sys

import credits_theme
import game_theme
import title_theme

TRACKS = [("bgm_title", title_theme), ("bgm_game", game_theme),
          ("bgm_credits", credits_theme)]


def main(out_dir):
    for name, module in TRACKS:
        score, body_beats = module.compose()
        score.write(f"{out_dir}/{name}.mid", body_beats)
        print(name, repr(score.loop_seconds(body_beats)))


if __name__ == "__main__":
    main(sys.argv[1])
