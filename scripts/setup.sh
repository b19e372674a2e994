#!/usr/bin/env bash
# Installs whatever this machine lacks to build and test Zarnith (Debian 12),
# and says what it installs. Quick when nothing is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config python3 parallel
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcli11-dev
  clang clang-format libclang-rt-14-dev
  fonts-roboto-slab fonts-dejavu-core fonts-liberation
  desktop-file-utils appstream dpkg-dev file groff-base
  xvfb xdotool openbox dbus at-spi2-core python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  echo "setup: every package is already installed"
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=""
if [[ $(id -u) != 0 ]]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "setup: done"
