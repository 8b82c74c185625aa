#!/usr/bin/env bash
# Takes the software-centre picture of the game page, dist/screenshots/game-page.png
# (1600 x 900): installs the Debug build into a scratch root, starts a game at x10 on a
# virtual display and saves the window after a couple of simulated years.
# Needs `cmake --build build --target corvane corvane_title_probe` first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --screenshots
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
DESTDIR=$scratch/root cmake --install build --prefix /usr >/dev/null
mkdir -p "$scratch/run" dist/screenshots
cd "$scratch/run"
LD_PRELOAD=$OLDPWD/build/tests/install/libcorvane_title_probe.so \
CORVANE_PROBE_REPORT=$scratch/game-page.txt CORVANE_PROBE_PRESS="ゲーム開始;🚀x10" \
CORVANE_PROBE_WAIT_MS=8000 QT_LOGGING_RULES="qt.multimedia*=false" \
  xvfb-run -a -s "-screen 0 1600x900x24" "$scratch/root/usr/games/corvane" >/dev/null 2>&1
cd "$OLDPWD"
grep -q "^page=GameScreen$" "$scratch/game-page.txt" || { cat "$scratch/game-page.txt"; exit 1; }
cp "$scratch/game-page.png" dist/screenshots/game-page.png
file dist/screenshots/game-page.png
