#!/usr/bin/env bash
# Installs what is missing, checks that every C++ source keeps the project's
# format (.clang-format), builds everything and runs every test: first the
# optimised build, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the steps of the phone build this computer
# can check: the Android packaging and JNI checks (scripts/test-android.sh)
# and the whole suite built with clang and libc++, the C++ library of
# Android's NDK (preset libcxx); then a bounded fuzzing run of the
# sprite-sheet reader, then the browser version played in chromium
# (scripts/test-web.sh). Set BT_SKIP_SANITIZE=1, BT_SKIP_ANDROID=1,
# BT_SKIP_LIBCXX=1, BT_SKIP_FUZZ=1 or BT_SKIP_WEB=1 to leave a stage out.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

./scripts/setup.sh
find engine game tests bench tools fuzz -name '*.cpp' -o -name '*.h' | sort |
  xargs clang-format --dry-run -Werror

./scripts/build.sh release
ctest --preset release -j "$jobs"

if [ "${BT_SKIP_SANITIZE:-0}" != 1 ]; then
  ./scripts/build.sh sanitize
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}" \
  UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
    ctest --preset sanitize -j "$jobs"
fi

if [ "${BT_SKIP_ANDROID:-0}" != 1 ]; then
  ./scripts/test-android.sh build/release
fi

if [ "${BT_SKIP_LIBCXX:-0}" != 1 ]; then
  ./scripts/build.sh libcxx
  ctest --preset libcxx -j "$jobs"
fi

if [ "${BT_SKIP_FUZZ:-0}" != 1 ] && [ -d fuzz ]; then
  ./scripts/fuzz.sh 60
fi

if [ "${BT_SKIP_WEB:-0}" != 1 ]; then
  ./scripts/test-web.sh
fi
echo "test: every stage passed"
