#!/usr/bin/env bash
# Reads the board the way a screen reader does: starts the game under Xvfb
# with the accessibility bus of at-spi2-core, reads its accessible tree with
# pyatspi, checks that every visible card, counter and button is named, and
# plays a turn with keys alone (scripts/check-accessibility.py).
#
#   scripts/check-accessibility.sh [PROGRAM]   (default: build/bin/zarnith)
#
# Exits 77 (a skipped test, for ctest) with the reason when this machine
# lacks Xvfb, the accessibility bus or pyatspi: `apt-get install xvfb
# at-spi2-core python3-pyatspi` provides them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/bin/zarnith}

skip() {
  echo "check-accessibility: skipped: $*"
  exit 77
}

command -v Xvfb >/dev/null || skip "Xvfb is not installed (apt-get install xvfb)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (apt-get install dbus)"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  if [[ -x $candidate ]]; then launcher=$candidate; fi
done
[[ -n $launcher ]] || skip "the accessibility bus is not installed (apt-get install at-spi2-core)"
# The system's Python holds Debian's pyatspi; another python3 first on PATH
# may not.
python=""
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import pyatspi' 2>/dev/null; then
    python=$candidate
    break
  fi
done
[[ -n $python ]] || skip "pyatspi is not installed (apt-get install python3-pyatspi)"
[[ -x $program ]] || { echo "check-accessibility: no program at $program: build it first" >&2; exit 1; }

scratch=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display and says which.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s $scratch/display ]] && break; sleep 0.1; done
[[ -s $scratch/display ]] || skip "Xvfb did not start: $(tail -n 3 "$scratch/xvfb.log")"
export DISPLAY=":$(head -n 1 "$scratch/display")"

mkdir -p "$scratch/home" "$scratch/data"
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/.local/share"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
# The board opens on the Xvfb screen, whatever platform the tests around
# this one run on (ctest runs them offscreen).
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0

dbus-run-session -- "$python" "$here/check-accessibility.py" --launcher "$launcher" \
  --program "$program" --data-dir "$scratch/data"
