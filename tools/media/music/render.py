"""Renders the composed tracks to the game's MP3 files: render.py WORK_DIR OUT_DIR.

Each MIDI file holds its body twice; the second pass (which already carries the first
pass's reverb tail) is cut out sample-exactly, brought to one common loudness and
encoded, so every track loops without a click and no track is louder than another."""

import re
import subprocess
import sys

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
TARGET_RMS_DB = -19.0
PEAK_CEILING_DB = -1.0
BITRATE = "160"
# reverberance %, high-frequency damping %, room scale %, stereo depth %, pre-delay ms, wet dB
REVERB = ["45", "50", "80", "100", "12", "-4"]


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True)


def stats(path):
    """Overall RMS and peak levels in dBFS, as sox measures them."""
    out = run("sox", path, "-n", "stats").stderr
    rms = float(re.search(r"RMS lev dB\s+(-?[\d.]+)", out).group(1))
    peak = float(re.search(r"Pk lev dB\s+(-?[\d.]+)", out).group(1))
    return rms, peak


def render(work, out, name, body_seconds):
    midi = f"{work}/{name}.mid"
    raw = f"{work}/{name}.raw.wav"
    loop = f"{work}/{name}.loop.wav"
    final = f"{work}/{name}.wav"
    # The synthesiser's own reverb and chorus are off: both modulate freely in time, so
    # the two passes would differ at the loop point. SoX's reverb below is time-invariant.
    run("fluidsynth", "-ni", "-q", "-r", str(RATE), "-g", "0.6", "-O", "float", "-T", "wav",
        "-o", "synth.cpu-cores=1", "-o", "synth.chorus.active=0",
        "-o", "synth.reverb.active=0", "-F", raw, SOUND_FONT, midi)
    samples = round(body_seconds * RATE)
    # The effects run over both passes, so their state at the cut matches the loop's end.
    run("sox", raw, loop, "highpass", "20", "reverb", *REVERB, "trim", f"{samples}s",
        f"{samples}s")
    rms, peak = stats(loop)
    gain = min(TARGET_RMS_DB - rms, PEAK_CEILING_DB - peak)
    # -R keeps sox's dither repeatable, so a rendering is the same every time.
    run("sox", "-R", loop, "-b", "16", final, "gain", f"{gain:.2f}")
    run("lame", "--quiet", "--cbr", "-b", BITRATE, "-q", "2", "-m", "j", "--noreplaygain",
        final, f"{out}/{name}.mp3")
    rms, peak = stats(final)
    print(f"{name}: {body_seconds:.2f} s, RMS {rms:.1f} dBFS, peak {peak:.1f} dBFS")


def main(work, out, listing):
    for line in open(listing):
        name, seconds = line.split()
        render(work, out, name, float(seconds))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
