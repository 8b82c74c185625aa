#!/usr/bin/env bash
# Installs the Debian packages that `make media` needs to compose, render and draw the
# game's music and pictures (Qt SVG writes the scalable icon). The normal build and the
# tests need none of them.
# fluid-soundfont-gm is named in the same command as fluidsynth so that no other sound
# font is pulled in to satisfy fluidsynth's dependency.
set -euo pipefail

exec bash "$(dirname "$0")/install-deps.sh" \
  python3 python3-mido fluidsynth fluid-soundfont-gm lame sox \
  fonts-dejavu-core fonts-noto-color-emoji qt6-svg-dev
