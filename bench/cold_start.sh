#!/usr/bin/env bash
# Cold start of the game: process start to the first rendered frame, headless, on the sample
# catalog with a fresh data folder. Uses hyperfine when installed, else a timed loop.
#   bench/cold_start.sh [build folder] [WxH ...]   (default: build/release 540x960 1080x1920)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(540x960 1080x1920)
exe="$build/zimbry_cards"
[ -x "$exe" ] || { echo "no $exe: build it first (cmake --preset release && cmake --build --preset release)" >&2; exit 1; }

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ZIMBRY_DATA_DIR="$data"
runs=20
for size in "${sizes[@]}"; do
    w=${size%x*}; h=${size#*x}
    cmd=("$exe" --first-frame --width "$w" --height "$h")
    if command -v hyperfine >/dev/null; then
        hyperfine --warmup 3 --runs "$runs" --prepare "rm -f $data/*" "${cmd[*]}"
    else
        "${cmd[@]}" 2>/dev/null  # warm the file cache
        total=0 best=999999
        for ((i = 0; i < runs; ++i)); do
            rm -f "$data"/*
            t0=$(date +%s%N)
            "${cmd[@]}" 2>/dev/null
            t=$(( ($(date +%s%N) - t0) / 1000 ))
            total=$((total + t)); (( t < best )) && best=$t
        done
        printf '%s: mean %d.%03d ms, best %d.%03d ms over %d runs\n' "$size" \
            $((total / runs / 1000)) $((total / runs % 1000)) $((best / 1000)) $((best % 1000)) "$runs"
    fi
done
