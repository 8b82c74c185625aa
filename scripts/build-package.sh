#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the source: the files git tracks (and the
# new ones it would), never a build tree or other local leftovers.
#   build-package.sh [out dir]     default build-package; the .deb lands in that folder
set -euo pipefail
cd "$(dirname "$0")/.."

OUT=$(realpath -m "${1:-build-package}")
version=$(dpkg-parsechangelog -S Version)
tree=$OUT/corvane-rts-$version
rm -rf "$OUT"
mkdir -p "$tree"

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard \
    | while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done \
    | tar --null -T - -cf - | tar -xf - -C "$tree"
else
  tar --exclude='./build*' --exclude=./debian/.debhelper -cf - . | tar -xf - -C "$tree"
fi

cd "$tree"
dpkg-buildpackage -us -uc -b -J"${JOBS:-$(nproc)}"
ls "$OUT"/corvane-rts_"${version}"_*.deb
