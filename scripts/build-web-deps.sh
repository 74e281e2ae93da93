#!/usr/bin/env bash
# Builds the third-party libraries of the browser build (SDL2, SDL2_image,
# SDL2_ttf, SDL2_mixer, FreeType, SQLite, pugixml) with emscripten from
# Debian's own source packages, once: the result is kept in a folder of the
# user's cache named after the exact versions of the compiler and of every
# source package, which later builds (and fresh clones on this machine) reuse.
# Prints that folder (holding include/ and lib/) on its last line.
#
# emscripten's own "ports" download their sources from the internet at build
# time, which this machine cannot reach, so every library is built here from
# sources that come through the package mirror.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

# The exact source packages; the README lists the same versions.
sources=(
  libsdl2=2.26.5+dfsg-1
  libsdl2-image=2.6.3+dfsg-1
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-mixer=2.6.2+dfsg-2
  freetype=2.12.1+dfsg-5+deb12u4
  sqlite3=3.40.1-2+deb12u2
  pugixml=1.13-0.2
)

# Raised whenever a change below builds the libraries differently (flags,
# files, options), so that the cache folder changes with it.
recipe=1

export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
emver="$(dpkg-query -W -f='${Version}' emscripten)"
key="$(printf '%s\n' "emscripten=$emver" "${sources[@]}" "recipe=$recipe" |
  sha256sum | cut -c1-16)"
cache="${BT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brawltide-web}"
prefix="$cache/deps-$key"
if [ -f "$prefix/.complete" ]; then
  echo "web-deps: reusing $prefix" >&2
  echo "$prefix"
  exit 0
fi

jobs="$(nproc)"
work="$(mktemp -d "${TMPDIR:-/tmp}/brawltide-web-deps.XXXXXX")"
trap 'rm -rf "$work"' EXIT
stage="$work/prefix"
mkdir -p "$stage/include/SDL2" "$stage/lib"
echo "web-deps: building into $prefix (sources in $work)" >&2

cd "$work"
apt-get source -q "${sources[@]}" >"$work/apt-source.log" 2>&1 || {
  cat "$work/apt-source.log" >&2
  echo "web-deps: apt-get source failed (is scripts/setup-web.sh run?)" >&2
  exit 1
}
dir_of() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }
cflags=(-O2)

# SDL2 through its own CMake build; its configure step is slow (every check
# is a compiler run), so it goes first, in the background.
(
  src="$(dir_of libsdl2)"
  emcmake cmake -S "$src" -B "$work/sdl2-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$stage" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF >"$work/sdl2.log" 2>&1 &&
    cmake --build "$work/sdl2-build" -j "$jobs" >>"$work/sdl2.log" 2>&1 &&
    cmake --install "$work/sdl2-build" >>"$work/sdl2.log" 2>&1
) &
sdl_pid=$!

# FreeType without its optional helpers (zlib, bzip2, PNG, HarfBuzz, Brotli).
src="$(dir_of freetype)"
emcmake cmake -S "$src" -B "$work/ft-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$stage" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON >"$work/freetype.log" 2>&1
cmake --build "$work/ft-build" -j "$jobs" >>"$work/freetype.log" 2>&1
cmake --install "$work/ft-build" >>"$work/freetype.log" 2>&1

# SQLite: its one-file form is generated natively (needs tclsh), then compiled.
src="$(dir_of sqlite3)"
mkdir -p "$work/sqlite-native"
(cd "$work/sqlite-native" && "$src/configure" --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c >/dev/null)
emcc "${cflags[@]}" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$work/sqlite-native/sqlite3.c" \
  -o "$work/sqlite3.o"
emar rcs "$stage/lib/libsqlite3.a" "$work/sqlite3.o"
cp "$work/sqlite-native/sqlite3.h" "$stage/include/"

# pugixml: one source.
src="$(dir_of pugixml)"
em++ "${cflags[@]}" -c "$src/src/pugixml.cpp" -o "$work/pugixml.o"
emar rcs "$stage/lib/libpugixml.a" "$work/pugixml.o"
cp "$src/src/pugixml.hpp" "$src/src/pugiconfig.hpp" "$stage/include/"

wait "$sdl_pid" || {
  tail -n 40 "$work/sdl2.log" >&2
  echo "web-deps: SDL2 failed" >&2
  exit 1
}
sdlinc=(-I"$stage/include/SDL2")

# Compiles every C source given into one static library.
archive() {
  local lib="$1"
  shift
  local objs=() n=0
  for c in "$@"; do
    n=$((n + 1))
    objs+=("$work/$lib-$n.o")
  done
  local i=0
  for c in "$@"; do
    emcc "${cflags[@]}" "${extra[@]}" -c "$c" -o "${objs[$i]}" &
    i=$((i + 1))
  done
  wait
  emar rcs "$stage/lib/$lib.a" "${objs[@]}"
}

# SDL2_image: PNG and JPEG through its bundled stb_image; PNG saving (the
# screenshots) through its bundled miniz.
src="$(dir_of libsdl2-image)"
extra=("${sdlinc[@]}" -DLOAD_PNG -DLOAD_JPG -DUSE_STBIMAGE -DSDL_IMAGE_SAVE_PNG=1 -DSDL_IMAGE_SAVE_JPG=0)
archive libSDL2_image $(ls "$src"/IMG*.c | grep -v IMG_WIC)
cp "$src/SDL_image.h" "$stage/include/SDL2/"

# SDL2_ttf over the FreeType above, without HarfBuzz.
src="$(dir_of libsdl2-ttf)"
extra=("${sdlinc[@]}" -I"$stage/include/freetype2" -DTTF_USE_HARFBUZZ=0)
archive libSDL2_ttf "$src/SDL_ttf.c"
cp "$src/SDL_ttf.h" "$stage/include/SDL2/"

# SDL2_mixer: WAV, Ogg Vorbis (bundled stb_vorbis) and MP3 (bundled dr_mp3).
src="$(dir_of libsdl2-mixer)"
extra=("${sdlinc[@]}" -I"$src/include" -I"$src/src" -I"$src/src/codecs" -DMUSIC_WAV -DMUSIC_OGG -DOGG_USE_STB
  -DMUSIC_MP3_DRMP3)
archive libSDL2_mixer "$src"/src/*.c "$src"/src/codecs/load_*.c "$src"/src/codecs/mp3utils.c \
  "$src"/src/codecs/music_wav.c "$src"/src/codecs/music_ogg.c "$src"/src/codecs/music_ogg_stb.c \
  "$src"/src/codecs/music_drmp3.c
cp "$src/include/SDL_mixer.h" "$stage/include/SDL2/" 2>/dev/null || cp "$src/SDL_mixer.h" "$stage/include/SDL2/"

printf '%s\n' "emscripten=$emver" "${sources[@]}" >"$stage/versions.txt"
touch "$stage/.complete"
mkdir -p "$cache"
# Another build may have finished the same folder meanwhile: it is kept.
if [ ! -f "$prefix/.complete" ]; then
  rm -rf "$prefix"
  mv "$stage" "$prefix"
fi
echo "web-deps: built $prefix" >&2
echo "$prefix"
