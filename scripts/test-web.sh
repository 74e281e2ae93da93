#!/usr/bin/env bash
# The browser tests: builds the browser version (scripts/build-web.sh) and the
# desktop program, serves build/web on this machine's loopback and plays it in
# Debian's chromium through playwright-core (pinned in web/package-lock.json).
# Screenshots and recordings are left in build/web-test/ to look at.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)
./scripts/build-web.sh
nice -n 5 cmake --build --preset release -j "$(nproc)" --target brawltide
if [ ! -f web/node_modules/.package-lock.json ] || [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
  (cd web && npm ci --no-audit --no-fund --loglevel=error)
fi
rm -rf build/web-test
node web/tests/browser-test.mjs --web build/web --native build/release/brawltide --out build/web-test
echo "test-web: done in $(($(date +%s) - started)) s"
