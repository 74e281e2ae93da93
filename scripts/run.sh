#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window. With no
# display it says so and runs the game headless for a few seconds, writing a
# screenshot, instead. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display here; running the game headless for 5 seconds instead."
  exec ./build/release/brawltide --headless --frames 150 --screenshot brawltide-screenshot.png "$@"
fi
exec ./build/release/brawltide "$@"
