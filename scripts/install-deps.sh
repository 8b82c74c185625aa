#!/usr/bin/env bash
# Installs the Debian packages Corvane RTS needs, by purpose:
#   install-deps.sh                what building and running the game need
#   install-deps.sh --checks       that, and what the install and package checks of the tests read
#   install-deps.sh --screenshots  the virtual display the store screenshot is taken on
#   install-deps.sh PACKAGE...     the packages named (other scripts pass their own lists)
# Idempotent: returns at once when everything is already present. Runs apt-get as root,
# through sudo otherwise; where there is no sudo it says what to run as root, and fails.
set -euo pipefail

BUILD=(
  build-essential cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-multimedia-dev
  qt6-qpa-plugins libgl-dev libqt6opengl6-dev libxcb1-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-noto-cjk fonts-noto-color-emoji fontconfig qt6-translations-l10n
)
CHECKS=(
  desktop-file-utils appstream dpkg-dev file man-db debhelper lintian
)
SCREENSHOTS=(xvfb xauth)

case ${1:-} in
  "") PACKAGES=("${BUILD[@]}") ;;
  --checks) PACKAGES=("${BUILD[@]}" "${CHECKS[@]}") ;;
  --screenshots) PACKAGES=("${SCREENSHOTS[@]}") ;;
  -*) echo "install-deps.sh: unknown option $1" >&2; exit 2 ;;
  *) PACKAGES=("$@") ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing Debian packages, and no sudo to install them; as root, run:" \
         "apt-get update && apt-get install ${missing[*]}" >&2
    exit 1
  fi
  SUDO=(sudo)
fi

echo "Installing: ${missing[*]}"
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
