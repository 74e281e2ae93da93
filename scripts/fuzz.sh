#!/usr/bin/env bash
# Builds the libFuzzer harness with clang and fuzzes the sprite-sheet reader
# for a bounded time (seconds, default 60), starting from fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
./scripts/setup.sh
cmake --preset fuzz -G Ninja >/dev/null
cmake --build --preset fuzz --target fuzz_atlas_plist -j "$(nproc)"
work="build/fuzz/corpus"
mkdir -p "$work"
cp -n fuzz/corpus/* "$work"/ 2>/dev/null || true
./build/fuzz/fuzz/fuzz_atlas_plist -max_total_time="$seconds" -max_len=4096 -timeout=5 "$work"
