#!/usr/bin/env bash
# The steps of the phone build that a computer without the Android SDK and
# NDK can check, each one able to fail (see README, "Android"):
#  a. the manifest and the resources (the app's texts, the launcher icons
#     drawn by resgen) link with aapt2 against Android's framework resources
#     (android-framework-res, API 29), with the package, SDK levels and
#     version read from android/app/build.gradle;
#  b. an APK assembled from them with the game's resources as its assets
#     (every file of the resource folder under assets/res), aligned by
#     zipalign (native libraries, had it any, page-aligned), signed with a
#     throw-away key made here and now by keytool (no key is kept), verified
#     by apksigner and read back by aapt: package, activity, landscape,
#     GLES 2, SDK levels, an icon at every launcher density, no permission.
#     It holds no Java code and no native library, since neither a dexer nor
#     Android's C library is on this computer: it is a packaging check, not
#     an APK to install;
#  c. the JNI bridge, the phone's entry and the engine's phone branches
#     compile against Android's own jni.h with __ANDROID__ defined (and the bridge does not without it,
#     which shows the header is Android's). This uses the computer's own C++
#     library: libc++ built for __ANDROID__ wants bionic's headers, which are
#     not here; the libcxx preset compiles and tests everything on libc++.
# The Java activity's advertisement methods are checked against the names
# and signatures the bridge looks up by the ad bridge test (ctest), which
# calls them through JNI in the JDK's VM.
#
# Usage: scripts/test-android.sh [BUILD_DIR]   (default build/release, built
# before: it holds the resource folder "res" and android/res, the icons)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
gradle_file=android/app/build.gradle
manifest=android/app/src/main/AndroidManifest.xml
framework=/usr/share/android-framework-res/framework-res.apk
android_jni=/usr/include/android/nativehelper

fail() {
  echo "test-android: FAILED: $*" >&2
  exit 1
}
step() { echo "test-android: $*"; }

for tool in aapt2 aapt zipalign apksigner keytool clang++-19; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done
[ -f "$framework" ] || fail "$framework is missing (android-framework-res)"
[ -f "$android_jni/jni.h" ] || fail "$android_jni/jni.h is missing (android-libnativehelper-dev)"
[ -d "$build/res" ] || fail "$build/res is missing: build first (scripts/build.sh)"
[ -d "$build/android/res" ] || fail "$build/android/res (the launcher icons) is missing: build first"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One value of the app module's build file: `key 'value'` or `key value`.
gradle_value() {
  local v
  v="$(sed -n "s/^[[:space:]]*$1[[:space:]]\+'\{0,1\}\([^' ]*\)'\{0,1\}[[:space:]]*$/\1/p" "$gradle_file" | head -n 1)"
  [ -n "$v" ] || fail "$gradle_file names no $1"
  echo "$v"
}
package="$(gradle_value namespace)"
min_sdk="$(gradle_value minSdk)"
target_sdk="$(gradle_value targetSdk)"
version_code="$(gradle_value versionCode)"
version_name="$(gradle_value versionName)"

# --- a. manifest and resources --------------------------------------------------
step "a. linking the manifest and resources of $package against API 29's framework"
# The package is the build file's namespace; the Android build puts it in.
sed "s|<manifest |<manifest package=\"$package\" |" "$manifest" >"$work/AndroidManifest.xml"
grep -q "package=\"$package\"" "$work/AndroidManifest.xml" || fail "the manifest has no <manifest element"
aapt2 compile --dir android/app/src/main/res -o "$work/texts.zip" || fail "the app's resources do not compile"
aapt2 compile --dir "$build/android/res" -o "$work/icons.zip" || fail "the launcher icons do not compile"
mkdir "$work/assets"
ln -s "$(cd "$build/res" && pwd)" "$work/assets/res"
aapt2 link -o "$work/unaligned.apk" -I "$framework" --manifest "$work/AndroidManifest.xml" \
  --min-sdk-version "$min_sdk" --target-sdk-version "$target_sdk" \
  --version-code "$version_code" --version-name "$version_name" \
  -A "$work/assets" "$work/texts.zip" "$work/icons.zip" || fail "the manifest and resources do not link"

# --- b. the APK: assets, alignment, signature, read back ------------------------
step "b. assembling, aligning, signing and reading back the APK"
(cd "$build/res" && find . -type f ! -name '.*' | sed 's|^\./|assets/res/|' | LC_ALL=C sort) >"$work/want-assets"
unzip -Z1 "$work/unaligned.apk" | grep '^assets/' | LC_ALL=C sort >"$work/have-assets" || true
[ -s "$work/want-assets" ] || fail "the resource folder $build/res is empty"
diff "$work/want-assets" "$work/have-assets" >"$work/assets.diff" ||
  fail "the APK's assets are not the resource folder: $(head -n 5 "$work/assets.diff")"

zipalign -p -f 4 "$work/unaligned.apk" "$work/aligned.apk" || fail "zipalign could not align the APK"
zipalign -c -p 4 "$work/aligned.apk" >/dev/null || fail "the aligned APK does not pass zipalign's check"

keytool -genkeypair -keystore "$work/throwaway.p12" -storetype PKCS12 -storepass throwaway \
  -alias throwaway -keyalg RSA -keysize 2048 -validity 1 -dname "CN=Throw-away test key" \
  -noprompt >/dev/null 2>&1 || fail "keytool could not make the throw-away key"
apksigner sign --ks "$work/throwaway.p12" --ks-pass pass:throwaway --min-sdk-version "$min_sdk" \
  --v2-signing-enabled true --v3-signing-enabled true --out "$work/app.apk" "$work/aligned.apk" ||
  fail "apksigner could not sign the APK"
apksigner verify --verbose --min-sdk-version "$min_sdk" "$work/app.apk" >"$work/verify.txt" ||
  fail "the signed APK does not verify: $(cat "$work/verify.txt")"
for scheme in v2 v3; do
  grep -q "Verified using $scheme scheme.*: true" "$work/verify.txt" || fail "the APK carries no $scheme signature"
done
zipalign -c -p 4 "$work/app.apk" >/dev/null || fail "signing broke the alignment"

aapt dump badging "$work/app.apk" >"$work/badging.txt" 2>&1 || fail "aapt cannot read the APK: $(cat "$work/badging.txt")"
expect() {
  grep -q -- "$1" "$work/badging.txt" || fail "aapt does not read back $2 (no \"$1\")"
}
expect "^package: name='$package'" "the package"
expect "^sdkVersion:'$min_sdk'" "the minimum SDK level"
expect "^targetSdkVersion:'$target_sdk'" "the target SDK level"
expect "^launchable-activity: name='$package.AppActivity'" "the game's activity as the launcher's"
expect "uses-gl-es: '0x20000'" "GLES 2"
expect "uses-implied-feature: name='android.hardware.screen.landscape'" "a landscape orientation"
for density in 160 240 320 480 640; do
  expect "^application-icon-$density:'res/mipmap-" "a launcher icon at density $density"
done
if grep -q "uses-permission" "$work/badging.txt"; then
  fail "the APK asks for a permission: $(grep uses-permission "$work/badging.txt")"
fi
grep -q "^native-code:" "$work/badging.txt" && fail "native code appeared in an APK that was built without any"
step "   $(grep -c '^assets/' "$work/want-assets") asset files, signed v2+v3, $package, min SDK $min_sdk," \
  "target SDK $target_sdk, landscape, GLES 2, no native code (no Android C library here)"

# --- c. the JNI bridge against Android's jni.h ---------------------------------
step "c. compiling the JNI bridge and the phone's entry against Android's jni.h"
jni_flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Werror -DBT_HAVE_JNI=1
  -isystem "$android_jni" -I "$build/include" -I game)
# With them the engine's other sources that have a phone's branch (all but
# the log, whose branch needs the NDK's android/log.h).
for source in engine/platform/JavaBridge.cpp engine/platform/AndroidHost.cpp game/platform/AdmobHelper.cpp \
  game/app/NativeEntry.cpp game/app/android_main.cpp engine/app/Application.cpp engine/store/KeyValueStore.cpp; do
  # shellcheck disable=SC2046 # SDL's include folders, one word each
  clang++-19 "${jni_flags[@]}" -D__ANDROID__ $(pkg-config --cflags-only-I sdl2 sqlite3) "$source" ||
    fail "$source does not compile for Android against Android's jni.h"
done
if clang++-19 "${jni_flags[@]}" engine/platform/JavaBridge.cpp 2>/dev/null; then
  fail "the bridge compiles against $android_jni/jni.h without __ANDROID__: that header is not Android's"
fi
step "every Android check passed"
