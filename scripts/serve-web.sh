#!/usr/bin/env bash
# Serves the browser build (./scripts/build-web.sh) on this machine's network
# and prints the addresses to open, on a phone on the same network too.
# Usage: ./scripts/serve-web.sh [PORT]   (default 8080)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/web/index.html ]; then
  echo "serve-web: build/web is not built; run ./scripts/build-web.sh first" >&2
  exit 1
fi
echo "serve-web: open one of these (Ctrl+C stops):"
exec python3 web/serve.py --dir build/web --port "${1:-8080}"
