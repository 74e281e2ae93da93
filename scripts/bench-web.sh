#!/usr/bin/env bash
# Browser figures (not part of the tests): first title frame, frames per
# second in a 1280x720 window, and the scripted mission undrawn against the
# desktop program. Builds what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/web/index.html ] || ./scripts/build-web.sh
[ -x build/release/brawltide ] || cmake --build --preset release --target brawltide
[ -f web/node_modules/.package-lock.json ] || (cd web && npm ci --no-audit --no-fund --loglevel=error)
node web/bench.mjs --web build/web --native build/release/brawltide
