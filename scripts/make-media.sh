#!/usr/bin/env bash
# Regenerates every media file in resources/: the pictures with the game's own painter
# code, the music from the composing scripts. Called by `make media`.
set -euo pipefail

BUILD_DIR=${1:-build}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT="$ROOT/resources"
WORK=$(mktemp -d)
export PYTHONDONTWRITEBYTECODE=1
trap 'rm -rf "$WORK"' EXIT

# Configured again: the painter is only defined once Qt SVG (a media tool) is installed.
cmake -S "$ROOT" -B "$BUILD_DIR" >/dev/null
cmake --build "$BUILD_DIR" --target corvane-media -j "${JOBS:-2}"
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/tools/media/painter/corvane-media" "$OUT"

# Debian's own interpreter: it sees Debian's python3-mido.
/usr/bin/python3 "$ROOT/tools/media/music/compose.py" "$WORK" > "$WORK/tracks.txt"
/usr/bin/python3 "$ROOT/tools/media/music/render.py" "$WORK" "$OUT" "$WORK/tracks.txt"
