#!/usr/bin/env bash
# Builds the debug APK of the phone game on a computer with the Android SDK
# and NDK (not checked on our build machines, which have neither; see README,
# "Android"):
#   BT_ANDROID_DEPS=DIR ANDROID_HOME=SDK ./scripts/android-apk.sh
# DIR holds the source checkouts of SDL2 and its libraries, pugixml and
# SQLite's amalgamation (android/app/jni/CMakeLists.txt names the folders);
# this script downloads nothing. It draws the launcher icons and the game's
# resources with this computer's own build (preset "release"), then runs
# Gradle (8.7 or later, on the PATH) on android/, which builds the native
# libraries with the SDK's CMake and NDK for arm64-v8a, armeabi-v7a and
# x86_64. The APK is android/app/build/outputs/apk/debug/app-debug.apk.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
  echo "android-apk: $*" >&2
  exit 1
}
[ -n "${BT_ANDROID_DEPS:-}" ] || fail "set BT_ANDROID_DEPS to the folder of SDL2's and the other libraries' checkouts"
[ -d "$BT_ANDROID_DEPS/SDL/android-project" ] || fail "$BT_ANDROID_DEPS/SDL is not a checkout of SDL2 (no android-project/)"
sdk="${ANDROID_HOME:-${ANDROID_SDK_ROOT:-}}"
[ -n "$sdk" ] && [ -d "$sdk" ] || fail "set ANDROID_HOME to the Android SDK (with the NDK and CMake installed through it)"
command -v gradle >/dev/null || fail "gradle (8.7 or later) is not on the PATH"

./scripts/setup.sh
cmake --preset release -G Ninja >/dev/null
cmake --build --preset release -j "$(nproc)" --target resources android_icons

ANDROID_HOME="$sdk" gradle -p android assembleDebug \
  -PbtDeps="$(cd "$BT_ANDROID_DEPS" && pwd)" -PbtHostBuild="$PWD/build/release"
echo "android-apk: android/app/build/outputs/apk/debug/app-debug.apk"
