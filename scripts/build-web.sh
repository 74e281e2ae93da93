#!/usr/bin/env bash
# Builds the browser version of the game into build/web/: our index.html, the
# game's brawltide.js and brawltide.wasm, and the resources packed as
# res-first.data and res-battle.data (with res-first.js and res-battle.js,
# which load them). The resources come from the desktop build's
# generators, run natively; the libraries from scripts/build-web-deps.sh
# (built once per machine and kept in the user's cache).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

./scripts/setup.sh
./scripts/setup-web.sh
deps="$(./scripts/build-web-deps.sh | tail -n 1)"

# The generators and their output, natively.
cmake --preset release -G Ninja >/dev/null
nice -n 5 cmake --build --preset release -j "$jobs" --target resources

# The game, with emscripten.
emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBT_BUILD_TESTS=OFF \
  -DBT_BUILD_BENCH=OFF -DBT_WEB_DEPS="$deps" >/dev/null
nice -n 5 cmake --build build/web-build -j "$jobs" --target brawltide

out=build/web
mkdir -p "$out"
cp web/index.html build/web-build/brawltide.js build/web-build/brawltide.wasm "$out/"
# Everything under res/ but the generators' stamp files, at /res in the
# game's file system (the game finds "res" beside its program, at /), in two
# packages: res-first.data holds what the title and the pages before a battle
# draw and play, and comes before the game starts; res-battle.data holds what
# only a battle needs (the enemies, the stages' backgrounds, the fight music)
# and comes while the player is on the first pages (web/index.html).
res=build/release/res
late=()
for f in "$res"/mon[0-9]* "$res"/battlescene*.jpg "$res"/sound/bmg_fight*.mp3; do
  late+=("$f@/res/${f#"$res"/}")
done
rm -f "$out"/res.data "$out"/res.js
python3 /usr/share/emscripten/tools/file_packager.py "$out/res-first.data" --preload "$res@/res" \
  --exclude '*/.*' '*/res/mon[0-9]*' '*/res/battlescene*.jpg' '*/res/sound/bmg_fight*.mp3' \
  --js-output="$out/res-first.js" --no-node >/dev/null
python3 /usr/share/emscripten/tools/file_packager.py "$out/res-battle.data" --preload "${late[@]}" \
  --exclude '*/.*' --js-output="$out/res-battle.js" --no-node >/dev/null
echo "build-web: $out ready ($(du -sh "$out" | cut -f1)); serve it with ./scripts/serve-web.sh"
