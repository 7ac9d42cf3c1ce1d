#!/usr/bin/env bash
# Builds and runs every test headless: the debug build, then the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs=$(nproc)
for preset in debug asan; do
  echo "== $preset =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
