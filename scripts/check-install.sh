#!/usr/bin/env bash
# Installs the build (default build/) into a scratch prefix as a packager would, and checks what a
# player gets: the installed game finds its pictures, even from a moved prefix, and keeps its files
# in the person's data folder, never beside the programs; the menu entry, the metainfo and the
# manuals are valid; and the Debian package holds the same tree, with its dependencies.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "check-install: $*" >&2
  exit 1
}

# Runs the installed game on no screen with a home folder of its own; the rest of the line is
# its environment and arguments.
run_game() {
  local program=$1 home=$2
  shift 2
  mkdir -p "$home"
  env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" QT_QPA_PLATFORM=offscreen \
    "$@" "$program" --seed 7 --screenshot "$home/board.png"
}

expect_board() {
  [[ -s $1/board.png ]] || fail "the game at $2 drew no board"
}

echo "=== install into a scratch prefix"
cmake --build "$build" --parallel 2 >/dev/null
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/zarnith bin/zarnith-sim share/applications/zarnith.desktop \
  share/metainfo/org.example.zarnith.metainfo.xml \
  share/man/man6/zarnith.6.gz share/man/man6/zarnith-sim.6.gz \
  share/icons/hicolor/{48x48,128x128,256x256}/apps/zarnith.png; do
  [[ -f $prefix/$file ]] || fail "the install tree lacks $file"
done
# 53 cards and the board's three pictures.
pictures=$(find "$prefix/share/zarnith/images" -type f | wc -l)
((pictures == 56)) || fail "share/zarnith/images holds $pictures pictures, not 56"
[[ -z $(ls "$prefix/bin" | grep -v -x -e zarnith -e zarnith-sim) ]] ||
  fail "bin holds more than the two programs: $(ls "$prefix/bin")"
echo "the tree: $(find "$prefix" -type f | wc -l) files"

echo "=== the menu entry, the metainfo and the manuals"
desktop-file-validate "$prefix/share/applications/zarnith.desktop"
grep -q -x "Categories=Game;CardGame;" "$prefix/share/applications/zarnith.desktop" ||
  fail "the menu entry is not in Game;CardGame;"
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.zarnith.metainfo.xml"
for page in zarnith zarnith-sim; do
  warnings=$(zcat "$prefix/share/man/man6/$page.6.gz" | groff -man -ww -z 2>&1)
  [[ -z $warnings ]] || fail "the manual $page.6 has warnings: $warnings"
done

echo "=== the installed game, from a moved prefix"
moved=$work/moved
mv "$prefix" "$moved"
run_game "$moved/bin/zarnith" "$work/home"
expect_board "$work/home" "$moved/bin/zarnith"
[[ -d $work/home/.local/share/zarnith ]] || fail "the data folder ~/.local/share/zarnith was not made"
[[ -z $(ls "$moved/bin" | grep -v -x -e zarnith -e zarnith-sim) ]] ||
  fail "the installed game wrote beside itself: $(ls "$moved/bin")"
# XDG_DATA_HOME moves the data folder.
run_game "$moved/bin/zarnith" "$work/home2" XDG_DATA_HOME="$work/data"
[[ -d $work/data/zarnith ]] || fail "XDG_DATA_HOME/zarnith was not made"
# A data folder that cannot be made is said, and the game is played all the same.
touch "$work/blocked"
said=$(run_game "$moved/bin/zarnith" "$work/home3" XDG_DATA_HOME="$work/blocked" 2>&1) ||
  fail "the game stopped when its data folder could not be made: $said"
grep -q "cannot be created" <<<"$said" || fail "a data folder that cannot be made went unsaid"
expect_board "$work/home3" "$moved/bin/zarnith (no data folder)"
"$moved/bin/zarnith-sim" play --games 2 --players 3 --seed 1 >"$work/sim.txt"
grep -q "^summary: 2 games, 2 finished" "$work/sim.txt" || fail "the installed zarnith-sim: $(cat "$work/sim.txt")"

echo "=== the Debian package"
rm -f "$build"/zarnith_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/zarnith_*.deb)
deb=${debs[0]}
[[ -f $deb ]] || fail "cpack made no zarnith_*.deb"
dpkg-deb -I "$deb"
dpkg-deb -c "$deb"
fields=$(dpkg-deb -f "$deb" Section Depends Maintainer)
for want in "Section: games" libqt6gui6 libqt6widgets6 fonts-roboto-slab fonts-dejavu-core \
  fonts-liberation "Maintainer: "; do
  grep -q -F "$want" <<<"$fields" || fail "the package's control lacks $want"
done
# What the package unpacks to runs as the installed tree does.
dpkg-deb -x "$deb" "$work/root"
[[ -f $work/root/usr/share/applications/zarnith.desktop ]] || fail "the package lacks its menu entry"
run_game "$work/root/usr/bin/zarnith" "$work/home4"
expect_board "$work/home4" "the package's /usr/bin/zarnith"
# The package's dependencies resolve on this Debian.
apt-get install --simulate --no-install-recommends "$(realpath "$deb")" >"$work/apt.txt" 2>&1 ||
  fail "apt-get cannot install the package: $(cat "$work/apt.txt")"
grep -E "^(Inst|Conf) zarnith |zarnith is already" "$work/apt.txt"
echo "=== install checks: all passed ($(basename "$deb"))"
