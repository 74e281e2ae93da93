#!/usr/bin/env bash
# Long run 1: the scripted player plays all 36 missions with each of the
# three heroes, one after another in one process, built with
# AddressSanitizer and UndefinedBehaviorSanitizer, headless without drawing;
# the whole campaign twice (two rounds from the same seed play the same 108
# battles), so that memory is compared like with like. Passes when the run
# exits 0 with no sanitizer report, every battle finished, the save file
# agrees with the results (frontier and coins), and the memory after the
# second round's last battle is within 10 % of the memory after the first
# round's. Prints the time, the results and the memory after the first
# battle, after each round and at the end. Usage: scripts/long-campaign.sh
# [SEED] (default 1).
set -euo pipefail
cd "$(dirname "$0")/.."
seed="${1:-1}"
./scripts/build.sh sanitize
work="$(mktemp -d /tmp/bt-long-campaign.XXXXXX)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

began=$(date +%s)
status=0
./build/sanitize/brawltide --headless --no-draw --autoplay-campaign --campaign-rounds 2 --seed "$seed" \
  --save-file "$work/save.sqlite" --log-file "$work/game.log" >"$work/results.txt" 2>"$work/log.txt" || status=$?
seconds=$(( $(date +%s) - began ))

# The checks, read from the campaign's lines (awk: nothing more to install).
faults=()
[ "$status" != 0 ] && faults+=("exit status $status")
grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: [A-Za-z]+Sanitizer" "$work/log.txt" &&
  faults+=("sanitizer report in $work/log.txt")
summary="$(awk -v seconds="$seconds" '
  # The value of field `key` (the n-th one when the key repeats).
  function field(line, key, n,    i, parts, count) {
    count = 0
    split(line, parts, " ")
    for (i in parts) if (index(parts[i], key "=") == 1 && ++count == n) return substr(parts[i], length(key) + 2)
    return ""
  }
  /^result=/ {
    battles++
    split($0, w, " ")
    for (i in w) { split(w[i], kv, "="); f[kv[1]] = kv[2] }
    if (f["result"] == "victory") won[f["hero"]]++
  }
  /^campaign / { final = $0 }
  END {
    if (battles != 216) print "FAULT " battles " battles summed up, not 216"
    if (final == "") { print "FAULT no campaign line"; exit }
    # The frontier is the first "frontier=", its expectation the first "expected=".
    n = split(final, w, " ")
    for (i = 1; i <= n; i++) {
      split(w[i], kv, "=")
      if (kv[1] == "expected") expected[++e] = kv[2]; else g[kv[1]] = kv[2]
    }
    if (g["unfinished"] != "0") print "FAULT " g["unfinished"] " battles unfinished"
    if (g["save"] != "readable") print "FAULT the save is not readable"
    if (g["frontier"] != expected[1]) print "FAULT frontier " g["frontier"] " in the save, " expected[1] " by the results"
    if (g["money"] != expected[2]) print "FAULT coins " g["money"] " in the save, " expected[2] " by the results"
    if (g["memory_check"] != "passed") print "FAULT memory check " g["memory_check"]
    first = g["rss_first_kb"]; last = g["rss_last_kb"]; round = g["rss_round_kb"]
    pf = g["pictures_first_kb"]; pl = g["pictures_last_kb"]
    printf "time: %d s for 216 battles (%s frames a second)\n", seconds, g["fps"]
    printf "results: %s victories, %s defeats, %s unfinished (hero 1: %d, hero 2: %d, hero 3: %d of 72 won)\n", \
      g["victories"], g["defeats"], g["unfinished"], won[1], won[2], won[3]
    printf "save: frontier %s (expected %s), coins %s (expected %s)\n", g["frontier"], expected[1], g["money"], expected[2]
    printf "memory (resident): after the first battle %d kB (%d kB of it decoded pictures)\n", first, pf
    printf "  after the last battle of round 1 %d kB, of round 2 %d kB (%+.1f %%; %d kB pictures)\n", \
      round, last, 100.0 * (last - round) / round, pl
    printf "  first battle to last: %+.1f %%\n", 100.0 * (last - first) / first
  }' "$work/results.txt")"
echo "$summary" | grep -v '^FAULT'
while IFS= read -r line; do faults+=("${line#FAULT }"); done < <(echo "$summary" | grep '^FAULT' || true)
echo "results and log: $work"
if [ "${#faults[@]}" -gt 0 ]; then
  printf 'long campaign FAILED: %s\n' "${faults[*]}"
  exit 1
fi
echo "long campaign passed"
