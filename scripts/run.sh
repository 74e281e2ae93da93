#!/usr/bin/env bash
# Installs what is missing, builds the game and what it needs to run (the two
# generators and the art and sound they make; no tests, benchmarks or
# galleries) and starts it in a window. One short line per stage; the whole
# output of every stage goes to build/release/run.log. When everything is
# built already, the window opens at once.
#
# With no display it says so and plays five seconds of game time headless on
# a throw-away save, writing build/release/brawltide-screenshot.png.
# Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
log="$build/run.log"
mkdir -p "$build"
: >"$log"

# Runs one stage: its line on the terminal, its output in the log; on failure
# the end of the log and the exit status.
stage() {
  local what="$1"
  shift
  echo "run: $what"
  echo "=== $what: $*" >>"$log"
  if ! "$@" >>"$log" 2>&1; then
    echo "run: $what failed; the end of $log:" >&2
    tail -n 25 "$log" >&2
    exit 1
  fi
}

# True when the game and its art and sound are built. A dry run always lists
# the re-check of the source globs (and so CMake's re-run); the quiet real
# build below catches what those would find.
up_to_date() {
  [ -f "$build/build.ninja" ] || return 1
  ! ninja -C "$build" -n brawltide 2>/dev/null | grep -E '^\[[0-9]+/[0-9]+\]' |
    grep -vqE 'Re-checking globbed directories|Re-running CMake'
}

stage "checking the packages" ./scripts/setup.sh
if ! up_to_date; then
  if [ ! -f "$build/build.ninja" ]; then
    stage "configuring the build" cmake --preset release -G Ninja
  fi
  stage "building the game and its generators" \
    cmake --build --preset release -j "$(nproc)" --target bt_game_app bt_autoplay resgen soundgen
  stage "drawing the art" cmake --build --preset release -j "$(nproc)" --target art_resources
  stage "making the sound" cmake --build --preset release -j "$(nproc)" --target sound_resources
  stage "linking the game" cmake --build --preset release -j "$(nproc)" --target brawltide
else
  stage "checking the build" cmake --build --preset release -j "$(nproc)" --target brawltide
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  save="$(mktemp -d)"
  trap 'rm -rf "$save"' EXIT
  shot="$build/brawltide-screenshot.png"
  echo "run: no display here (DISPLAY and WAYLAND_DISPLAY are unset), so no window."
  echo "run: playing 150 frames (five seconds of game time, as fast as the machine goes) headless"
  echo "     on a throw-away save; the last frame goes to $shot"
  status=0
  ./$build/brawltide --headless --frames 150 --save-file "$save/UserDefault.sqlite" \
    --screenshot "$shot" "$@" || status=$?
  [ "$status" -eq 0 ] && echo "run: done; see $shot"
  exit "$status"
fi
echo "run: starting Brawl Tide Champion (its log: ${XDG_STATE_HOME:-$HOME/.local/state}/BrawlTideChampion/brawltide.log)"
exec ./$build/brawltide "$@"
