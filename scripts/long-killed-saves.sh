#!/usr/bin/env bash
# Long run 3: a scripted campaign (hero 1, three missions) killed with
# SIGKILL at a random moment, 100 times (or RUNS): after each kill the save
# file must open as the game's store and hold at least the coins and the
# frontier of the last "game saved" line the game logged. It is the test
# KilledRuns of tests/autoplay with BT_KILL_RUNS set (the default test run
# kills five). Usage: scripts/long-killed-saves.sh [RUNS] (default 100).
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-100}"
./scripts/build.sh release
began=$(date +%s)
BT_KILL_RUNS="$runs" ctest --preset release -R '^KilledRuns\.' -V | grep -E "killed runs:|Passed|Failed|Failure|Expected|Which is|tests passed"
echo "time: $(( $(date +%s) - began )) s"
