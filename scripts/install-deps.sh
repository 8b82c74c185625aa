#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Corvane RTS.
# Idempotent: returns at once when everything is already present.
set -euo pipefail

PACKAGES=(
  build-essential cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-multimedia-dev
  qt6-qpa-plugins libqt6svg6 qt6-image-formats-plugins
  libgl-dev libqt6opengl6-dev libxcb1-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-noto-cjk fonts-noto-color-emoji fontconfig
  xvfb xauth
  qt6-translations-l10n desktop-file-utils appstream dpkg-dev file man-db
)
# Other scripts pass their own list of packages.
if [ $# -gt 0 ]; then
  PACKAGES=("$@")
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
