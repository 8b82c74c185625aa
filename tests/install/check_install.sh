#!/usr/bin/env bash
# Checks the installed form of the game, one check per CTest test:
#   check_install.sh <check> <build dir> <work dir> [probe library]
# `install` puts the build into <work dir>/root as a package would (prefix /usr, DESTDIR);
# the other checks read that tree.
set -euo pipefail

check=$1
build=$(realpath "$2")
work=$(realpath -m "$3")
probe=${4:+$(realpath "$4")}
root=$work/root
usr=$root/usr
app_id=org.corvane.rts

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs one program of the installed tree with the title probe; the report lands in $1.
run_with_probe() {
  local report=$1; shift
  rm -f "$report"
  env LD_PRELOAD="$probe" CORVANE_PROBE_REPORT="$report" QT_QPA_PLATFORM=offscreen \
      QT_LOGGING_RULES="qt.multimedia*=false" timeout 120 "$@" >/dev/null \
    || fail "$* exited with status $?"
  [ -s "$report" ] || fail "$* wrote no report"
}

field() { sed -n "s/^$1=//p" "$2"; }

case $check in
install)
  rm -rf "$root"
  DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
  ;;

every_file)
  expected=(
    bin/corvane bin/corvane-sim bin/corvane-launcher
    share/applications/$app_id.desktop
    share/metainfo/$app_id.metainfo.xml
    share/man/man6/corvane.6 share/man/man6/corvane-sim.6 share/man/man6/corvane-launcher.6
    share/doc/corvane-rts/README.md share/doc/corvane-rts/LICENSE
    share/corvane-rts/.corvane-resources share/corvane-rts/icon.png
  )
  for size in 16 32 48 64 128 256 512; do
    expected+=(share/icons/hicolor/${size}x${size}/apps/$app_id.png)
  done
  for file in "${expected[@]}"; do
    [ -f "$usr/$file" ] || fail "missing $file"
  done
  for program in bin/corvane bin/corvane-sim bin/corvane-launcher; do
    [ -x "$usr/$program" ] || fail "$program is not executable"
  done
  for size in 16 32 48 64 128 256 512; do
    file "$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" | grep -q "PNG image data, $size x $size" \
      || fail "the ${size}x${size} icon is not a PNG of that size"
  done
  # The media folder holds what the game looks up by name, not the menu icons.
  [ ! -e "$usr/share/corvane-rts/icons" ] || fail "share/corvane-rts/icons should not be installed"
  for page in corvane corvane-sim; do
    man --warnings -l "$usr/share/man/man6/$page.6" 2>&1 >/dev/null | grep . && fail "$page.6 has mistakes"
  done
  true
  ;;

metadata_validates)
  desktop-file-validate "$usr/share/applications/$app_id.desktop"
  appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml"
  # The tree check also finds the desktop entry and icons the metadata names.
  appstreamcli validate-tree --no-net "$root"
  grep -q "^Categories=Game;Simulation;$" "$usr/share/applications/$app_id.desktop" || fail "wrong categories"
  grep -q "^Name\[ja\]=" "$usr/share/applications/$app_id.desktop" || fail "no Japanese name"
  grep -q "^Comment\[ja\]=" "$usr/share/applications/$app_id.desktop" || fail "no Japanese comment"
  grep -q "^Icon=$app_id$" "$usr/share/applications/$app_id.desktop" || fail "icon is not named by the id"
  # The entry starts a program the installation provides.
  exec_line=$(sed -n 's/^Exec=//p' "$usr/share/applications/$app_id.desktop")
  [ -x "$usr/bin/${exec_line%% *}" ] || fail "Exec names $exec_line, which is not installed"
  ;;

simulator_runs)
  cd "$work"
  "$usr/bin/corvane-sim" --seed 7 --months 24 --csv sim.csv --save sim.dat >/dev/null
  [ "$(wc -l < sim.csv)" -eq 24 ] || fail "expected 24 rows in the CSV, got $(wc -l < sim.csv)"
  [ -s sim.dat ] || fail "no save file"
  ;;

game_shows_title_page)
  mkdir -p "$work/terminal"
  cd "$work/terminal"
  run_with_probe "$work/title.txt" "$usr/bin/corvane"
  # Each case: a field of the report, its expected value and what a wrong value means.
  cases=(
    "title|Corvane RTS|the window has the wrong title"
    "page|TitleScreen|the first page is not the title page"
    "picture|painted|the title page shows a blank window"
    "icon|set|the window has no icon, so the game did not find its installed media"
    "desktop|$app_id|the window is not tied to its menu entry"
    "yes|はい(&Y)|Qt's own buttons are not in Japanese"
    "cwd|$work/terminal|a terminal launch left the folder it was started in"
  )
  for one in "${cases[@]}"; do
    IFS='|' read -r key want why <<< "$one"
    got=$(field "$key" "$work/title.txt")
    [ "$got" = "$want" ] || fail "$why ($key=$got, expected $want)"
  done
  ;;

launcher_uses_data_folder)
  # Each case: XDG_DATA_HOME (or "unset") and the folder the game must run in.
  home=$work/home
  cases=(
    "$work/xdg|$work/xdg/corvane-rts"
    "unset|$home/.local/share/corvane-rts"
    "|$home/.local/share/corvane-rts"
    "relative/data|$home/.local/share/corvane-rts"
  )
  for one in "${cases[@]}"; do
    xdg=${one%%|*} want=${one#*|}
    rm -rf "$work/xdg" "$home"
    mkdir -p "$home"
    cd "$home"
    if [ "$xdg" = unset ]; then
      run_with_probe "$work/menu.txt" env -u XDG_DATA_HOME HOME="$home" "$usr/bin/corvane-launcher"
    else
      run_with_probe "$work/menu.txt" env XDG_DATA_HOME="$xdg" HOME="$home" "$usr/bin/corvane-launcher"
    fi
    [ "$(field page "$work/menu.txt")" = TitleScreen ] || fail "XDG_DATA_HOME=$xdg: no title page"
    [ "$(field cwd "$work/menu.txt")" = "$want" ] \
      || fail "XDG_DATA_HOME=$xdg: the game ran in $(field cwd "$work/menu.txt"), not $want"
  done
  ;;

package)
  rm -rf "$work/deb"
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null
  debs=("$work"/deb/corvane-rts_*.deb)
  [ -f "${debs[0]}" ] || fail "no corvane-rts_*.deb was built"
  deb=${debs[0]}
  listing=$(dpkg-deb -c "$deb")
  echo "$listing"
  for file in usr/bin/corvane usr/bin/corvane-sim usr/bin/corvane-launcher \
              usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
              usr/share/icons/hicolor/256x256/apps/$app_id.png usr/share/man/man6/corvane-sim.6 \
              usr/share/doc/corvane-rts/LICENSE usr/share/corvane-rts/.corvane-resources; do
    grep -q " \./$file\$" <<< "$listing" || fail "the package lacks /$file"
  done
  [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section: $(dpkg-deb -f "$deb" Section)"
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  echo "Installed-Size: $(dpkg-deb -f "$deb" Installed-Size) KiB"
  # Found from the programs themselves, then the plugins and fonts they load at run time.
  for package in libqt6widgets6 libqt6multimedia6 qt6-qpa-plugins gstreamer1.0-plugins-good \
                 fonts-noto-cjk fonts-noto-color-emoji qt6-translations-l10n; do
    grep -q "\b$package\b" <<< "$depends" || fail "the package does not depend on $package"
  done
  ;;

*)
  fail "unknown check $check"
  ;;
esac
