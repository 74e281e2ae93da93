#!/usr/bin/env bash
# Installs what the browser build and its tests need on top of scripts/setup.sh:
# Debian's emscripten compiler, Debian's chromium (driven by the browser tests)
# and dpkg-dev (unpacks source packages), and adds "deb-src" lines mirroring
# the machine's "deb" lines so that the third-party libraries can be built
# from Debian's own sources. Safe to run again.
set -euo pipefail

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

need_update=0
src_list=/etc/apt/sources.list.d/brawltide-deb-src.sources
if [ ! -f "$src_list" ]; then
  # Every deb822 stanza of type "deb" again as "deb-src"; one-line lists too.
  tmp="$(mktemp)"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    [ "$f" = "$src_list" ] && continue
    awk 'BEGIN { RS=""; ORS="\n\n" } /(^|\n)Types:[ \t]*deb([ \t]|\n|$)/ {
           sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >>"$tmp"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list | sed 's/^[[:space:]]*deb/deb-src/' \
      >"${tmp}.list" || true
    if [ -s "${tmp}.list" ]; then
      "${sudo_cmd[@]}" cp "${tmp}.list" /etc/apt/sources.list.d/brawltide-deb-src.list
    fi
    rm -f "${tmp}.list"
  fi
  "${sudo_cmd[@]}" cp "$tmp" "$src_list"
  rm -f "$tmp"
  need_update=1
fi

packages=(emscripten chromium dpkg-dev xz-utils tcl)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ] || [ "$need_update" = 1 ]; then
  "${sudo_cmd[@]}" apt-get update -q
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup-web: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "setup-web: every package is installed"
fi
