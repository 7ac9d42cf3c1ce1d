#!/usr/bin/env bash
# Builds the game alone (not the tests, tools or benchmarks) in the release configuration and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zimbry_cards -j "$(nproc)"
exec build/release/zimbry_cards "$@"
