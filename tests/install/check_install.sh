#!/usr/bin/env bash
# Checks the installed form of the game, one check per CTest test:
#   check_install.sh <check> <build dir> <work dir> [probe library]
# `install` puts the build into <work dir>/root as a package would (prefix /usr, DESTDIR);
# the other checks read that tree, but `package`, which builds the Debian package from the
# source next to this script.
set -euo pipefail

check=$1
build=$(realpath "$2")
work=$(realpath -m "$3")
probe=${4:+$(realpath "$4")}
root=$work/root
usr=$root/usr
app_id=org.corvane.rts
icon_sizes=(16 22 24 32 48 64 128 256 512)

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
    games/corvane games/corvane-sim games/corvane-launcher
    share/applications/$app_id.desktop
    share/metainfo/$app_id.metainfo.xml
    share/icons/hicolor/scalable/apps/$app_id.svg
    share/man/man6/corvane.6 share/man/man6/corvane-sim.6 share/man/man6/corvane-launcher.6
    share/doc/corvane-rts/README share/doc/corvane-rts/LICENSE share/doc/corvane-rts/MEDIA.md
    share/corvane-rts/icon.png
  )
  for size in "${icon_sizes[@]}"; do
    expected+=(share/icons/hicolor/${size}x${size}/apps/$app_id.png)
  done
  for file in "${expected[@]}"; do
    [ -f "$usr/$file" ] || fail "missing $file"
  done
  for program in games/corvane games/corvane-sim games/corvane-launcher; do
    [ -x "$usr/$program" ] || fail "$program is not executable"
  done
  [ ! -e "$usr/bin" ] || fail "programs belong in games/, not bin/"
  for size in "${icon_sizes[@]}"; do
    file "$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" | grep -q "PNG image data, $size x $size" \
      || fail "the ${size}x${size} icon is not a PNG of that size"
  done
  file "$usr/share/icons/hicolor/scalable/apps/$app_id.svg" | grep -q "SVG" || fail "the scalable icon is no SVG"
  # The media folder holds what the game looks up by name: no menu icons, no hidden files.
  [ ! -e "$usr/share/corvane-rts/icons" ] || fail "share/corvane-rts/icons should not be installed"
  hidden=$(find "$usr/share/corvane-rts" -name '.*')
  [ -z "$hidden" ] || fail "hidden files in the media folder: $hidden"
  for page in corvane corvane-sim; do
    man --warnings -l "$usr/share/man/man6/$page.6" 2>&1 >/dev/null | grep . && fail "$page.6 has mistakes"
  done
  true
  ;;

metadata_validates)
  entry=$usr/share/applications/$app_id.desktop
  desktop-file-validate "$entry"
  appstreamcli validate --pedantic --no-net "$usr/share/metainfo/$app_id.metainfo.xml"
  # The tree check also finds the desktop entry and icons the metadata names.
  appstreamcli validate-tree --pedantic --no-net "$root"
  for line in "Categories=Game;Simulation;StrategyGame;" "Icon=$app_id" "StartupNotify=true" \
              "Name\[ja\]=.*" "Comment\[ja\]=.*" "Keywords=.*" "Keywords\[ja\]=.*"; do
    grep -q "^$line$" "$entry" || fail "the desktop entry lacks $line"
  done
  # The entry starts and tries programs the installation provides, by their full paths.
  for key in Exec TryExec; do
    program=$(sed -n "s/^$key=//p" "$entry")
    [ -x "$root${program%% *}" ] || fail "$key names $program, which is not installed"
  done
  ;;

simulator_runs)
  cd "$work"
  "$usr/games/corvane-sim" --seed 7 --months 24 --csv sim.csv --save sim.dat >/dev/null
  [ "$(wc -l < sim.csv)" -eq 24 ] || fail "expected 24 rows in the CSV, got $(wc -l < sim.csv)"
  [ -s sim.dat ] || fail "no save file"
  ;;

game_shows_title_page)
  mkdir -p "$work/terminal"
  cd "$work/terminal"
  run_with_probe "$work/title.txt" "$usr/games/corvane"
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
      run_with_probe "$work/menu.txt" env -u XDG_DATA_HOME HOME="$home" "$usr/games/corvane-launcher"
    else
      run_with_probe "$work/menu.txt" env XDG_DATA_HOME="$xdg" HOME="$home" "$usr/games/corvane-launcher"
    fi
    [ "$(field page "$work/menu.txt")" = TitleScreen ] || fail "XDG_DATA_HOME=$xdg: no title page"
    [ "$(field cwd "$work/menu.txt")" = "$want" ] \
      || fail "XDG_DATA_HOME=$xdg: the game ran in $(field cwd "$work/menu.txt"), not $want"
  done
  ;;

command_line)
  # Each case: the arguments, the environment, the exit code, and the one line expected on
  # standard output or standard error ("out:" / "err:"). Without a display, --help and
  # --version show that they answer before any window opens.
  unused_display=:4711
  [ ! -e /tmp/.X11-unix/X4711 ] || fail "display $unused_display is in use here"
  no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE)
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  cases=(
    "--help|none|0|out:Usage: corvane [--help | --version]"
    "-h|none|0|out:Usage: corvane [--help | --version]"
    "--version|none|0|out:corvane (Corvane RTS) $version"
    "--fullscreen|none|2|err:corvane: unknown option '--fullscreen' (corvane --help lists the options)"
    "|none|1|err:corvane: Corvane RTS needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set)"
    "|$unused_display|1|err:corvane: Corvane RTS needs a graphical display, and the one named could not be opened (DISPLAY=$unused_display)"
  )
  cd "$work"
  for one in "${cases[@]}"; do
    IFS='|' read -r argument display want_status want <<< "$one"
    env_now=("${no_display[@]}")
    [ "$display" = none ] || env_now+=(DISPLAY="$display")
    status=0
    "${env_now[@]}" "$usr/games/corvane" $argument > out.txt 2> err.txt || status=$?
    [ "$status" = "$want_status" ] || fail "corvane $argument (display $display) exited $status, not $want_status"
    stream=${want%%:*} line=${want#*:}
    other=$([ "$stream" = out ] && echo err || echo out)
    [ "$(head -n 1 "$stream.txt")" = "$line" ] \
      || fail "corvane $argument (display $display) printed '$(head -n 1 "$stream.txt")', not '$line'"
    [ ! -s "$other.txt" ] || fail "corvane $argument (display $display) also printed: $(cat "$other.txt")"
    [ "$stream" = out ] || [ "$(wc -l < err.txt)" -eq 1 ] \
      || fail "corvane $argument (display $display) printed more than one line: $(cat err.txt)"
  done
  ;;

package)
  # The package as Debian builds it, from a clean copy of the source, then lintian over it.
  source=$(realpath "$(dirname "$0")/../..")
  log=$work.log
  bash "$source/scripts/build-package.sh" "$work" > "$log" 2>&1 \
    || { tail -n 40 "$log"; fail "dpkg-buildpackage failed (the whole output is in $log)"; }
  debs=("$work"/corvane-rts_[0-9]*.deb)
  deb=${debs[0]}
  [ -f "$deb" ] || fail "no corvane-rts_*.deb was built"
  changes=("$work"/corvane-rts_*.changes)
  lintian --info --fail-on error,warning "${changes[0]}" || fail "lintian reports errors or warnings"

  listing=$(dpkg-deb -c "$deb")
  for file in usr/games/corvane usr/games/corvane-sim usr/games/corvane-launcher \
              usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
              usr/share/icons/hicolor/scalable/apps/$app_id.svg usr/share/man/man6/corvane.6.gz \
              usr/share/doc/corvane-rts/copyright usr/share/doc/corvane-rts/README.gz \
              usr/share/corvane-rts/icon.png; do
    grep -q " \./$file\$" <<< "$listing" || fail "the package lacks /$file"
  done
  ! grep -q " \./usr/bin/" <<< "$listing" || fail "the package has programs in /usr/bin"

  # Built with Debian's hardening flags and stripped as Debian strips.
  dpkg-deb -x "$deb" "$work/unpacked"
  # (readelf's output is read whole first: grep -q stopping early would fail the pipe.)
  for program in corvane corvane-sim; do
    elf=$work/unpacked/usr/games/$program
    headers=$(readelf -lW "$elf") dynamic=$(readelf -dW "$elf") symbols=$(readelf --dyn-syms -W "$elf")
    sections=$(readelf -SW "$elf")
    grep -q GNU_RELRO <<< "$headers" || fail "$program has no read-only relocations"
    grep -q "FLAGS.*BIND_NOW" <<< "$dynamic" || fail "$program is not bound at start (bindnow)"
    grep -q "FLAGS_1.*PIE" <<< "$dynamic" || fail "$program is not position-independent"
    grep -q __stack_chk_fail <<< "$symbols" || fail "$program has no stack protector"
    ! grep -q "\.comment" <<< "$sections" || fail "$program keeps its .comment section"
  done
  # The simulator calls nothing that fortifying replaces; the game's console lines do.
  readelf --dyn-syms -W "$work/unpacked/usr/games/corvane" > "$work/symbols.txt"
  grep -q "_chk@" "$work/symbols.txt" || fail "corvane has no fortified calls"

  [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section: $(dpkg-deb -f "$deb" Section)"
  [ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "the package does not recommend qt6-wayland"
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
