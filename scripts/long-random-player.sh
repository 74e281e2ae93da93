#!/usr/bin/env bash
# Long run 2: the random player (taps, holds and slides of several fingers,
# buttons and dialog buttons, the battle's move pad and attack picture) for
# 100,000 frames across every page, built with AddressSanitizer and
# UndefinedBehaviorSanitizer, headless and drawn on a small screen. Passes
# when it ends in time (no hang) with exit status 0, no sanitizer report, and
# a save that the game opens again as its store. Usage:
# scripts/long-random-player.sh [SEED] [FRAMES] (default 32 and 100000).
set -euo pipefail
cd "$(dirname "$0")/.."
seed="${1:-32}"
frames="${2:-100000}"
./scripts/build.sh sanitize
work="$(mktemp -d /tmp/bt-long-random.XXXXXX)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

began=$(date +%s)
status=0
# An hour is far more than the run needs: running out of it is a hang.
timeout 3600 ./build/sanitize/brawltide --headless --size 480x320 --random-player --frames "$frames" \
  --seed "$seed" --save-file "$work/save.sqlite" --log-file "$work/game.log" >"$work/results.txt" 2>"$work/log.txt" || status=$?
seconds=$(( $(date +%s) - began ))
# The save, opened again by a run of its own.
./build/sanitize/brawltide --headless --frames 2 --save-file "$work/save.sqlite" --log-file "$work/reopen.log" 2>"$work/reopen.txt" >/dev/null

faults=()
[ "$status" = 124 ] && faults+=("no end within an hour (hang)")
[ "$status" != 0 ] && [ "$status" != 124 ] && faults+=("exit status $status")
grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: [A-Za-z]+Sanitizer" "$work/log.txt" &&
  faults+=("sanitizer report in $work/log.txt")
grep -q "save=readable" "$work/results.txt" || faults+=("the save did not read back")
grep -q "not a readable store" "$work/reopen.txt" && faults+=("a new run found the save unreadable")
ls "$work"/save.sqlite.corrupt-* >/dev/null 2>&1 && faults+=("the save was moved aside")
echo "time: $seconds s"
cat "$work/results.txt"
echo "results and log: $work"
if [ "${#faults[@]}" -gt 0 ]; then
  printf 'long random player FAILED: %s\n' "${faults[*]}"
  exit 1
fi
echo "long random player passed"
