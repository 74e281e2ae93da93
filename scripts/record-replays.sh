#!/usr/bin/env bash
# Records the 108 replays of tests/autoplay/data/replays again: every mission
# of the six stages with each of the three heroes, the scripted player
# playing headless without drawing on the first stored values, each mission
# with its own seed (stage*100 + mission*10 + hero). Each file ends with the
# result line its battle gave (without the frame rate) as a "#" line; the
# replay test plays every file back and compares its whole line. Run it only
# when a change alters the game's behaviour on purpose, and say why in the
# commit. Usage: scripts/record-replays.sh (builds the release program first).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh >/dev/null
cmake --preset release -G Ninja >/dev/null
cmake --build --preset release --target brawltide
dir=tests/autoplay/data/replays
work="$(mktemp -d /tmp/bt-record-replays.XXXXXX)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
mkdir -p "$dir"
rm -f "$dir"/battle-*.replay
for stage in 1 2 3 4 5 6; do
  for mission in 1 2 3 4 5 6; do
    for hero in 1 2 3; do
      (
        name="battle-$stage-$mission-$hero"
        seed=$((stage * 100 + mission * 10 + hero))
        status=0
        ./build/release/brawltide --headless --no-draw --autoplay --start "battle:$stage,$mission,$hero" \
          --seed "$seed" --record "$work/$name.replay" --save-file "$work/$name.sqlite" \
          >"$work/$name.out" 2>"$work/$name.err" || status=$?
        if [ "$status" -gt 1 ]; then
          echo "record-replays: $name failed with status $status (see $work/$name.err)" >&2
          touch "$work/failed"
          exit 0
        fi
        line="$(grep '^result=' "$work/$name.out" | sed 's/ fps=.*//')"
        { cat "$work/$name.replay"; echo "# $line"; } >"$dir/$name.replay"
      ) &
      # A few battles at a time: the machine is shared.
      while [ "$(jobs -rp | wc -l)" -ge 6 ]; do wait -n || true; done
    done
  done
done
wait
if [ -e "$work/failed" ]; then
  echo "record-replays: some battles could not be recorded" >&2
  exit 1
fi
echo "record-replays: $(ls "$dir"/battle-*.replay | wc -l) replays in $dir"
