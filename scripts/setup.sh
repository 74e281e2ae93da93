#!/usr/bin/env bash
# Installs every Debian package the game, its resource generator, its tests and
# its benchmarks need, skipping what is already there. Called by both README
# commands and by CI; safe to run again.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev libpugixml-dev
  libcairo2-dev libfreetype-dev libmp3lame-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  openjdk-17-jdk-headless default-jdk-headless
  fonts-dejavu-core fonts-droid-fallback
  xvfb xauth
  desktop-file-utils appstream dpkg-dev
  aapt zipalign apksigner android-framework-res android-libnativehelper-dev
  clang-19 libc++-19-dev libc++abi-19-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: every package is installed"
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
