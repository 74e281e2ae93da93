#!/usr/bin/env bash
# Configures and builds one preset ("release" by default) after making sure
# every needed package is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
./scripts/setup.sh
cmake --preset "$preset" -G Ninja >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
