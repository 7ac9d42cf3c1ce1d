#!/usr/bin/env bash
# Builds and runs every test headless: the debug build, the sanitizer build, then the build with
# clang and libc++ (skipped when that toolchain cannot be installed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
presets=(debug asan)
if scripts/deps.sh libcxx >/dev/null 2>&1; then
  presets+=(libcxx)
else
  skipped=1
fi
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs=$(nproc)
for preset in "${presets[@]}"; do
  echo "== $preset =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
[ -z "${skipped:-}" ] || echo "== libcxx skipped: clang 14 and libc++ 14 are missing and cannot be installed =="
