#!/usr/bin/env bash
# The game beside a bare SDL2 program that opens the same window and presents (bench/bare_sdl.cpp),
# in one run, in a real window (under xvfb-run when there is no display) and headless (SDL's
# offscreen driver), on the sample catalog, for a new player (a fresh data folder: the welcome
# screen) and for a returning one (welcomed: the home screen):
#   - process start to the first present: median of RUNS starts of each, alternated;
#   - peak memory at the first present and over the first 10 s;
#   - the static screen: CPU as a share of one core once the start is over;
#   - a drawn frame of it (every frame drawn) against the bare program's frame, CPU per frame.
#   bench/cold_start.sh [build folder] [runs]   (default: build/release 15)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${2:-15}
game="$build/zimbry_cards"
bare="$build/bare_sdl"
for exe in "$game" "$bare"; do
    [ -x "$exe" ] || { echo "no $exe: build it first (cmake --preset release && cmake --build --preset release)" >&2; exit 1; }
done

if [ -z "${DISPLAY:-}" ] && [ -z "${COLD_START_XVFB:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "no display and no xvfb-run: run scripts/deps.sh --bench" >&2; exit 1; }
    exec env COLD_START_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

data=$(mktemp -d)
welcomed=$(mktemp -d)
trap 'rm -rf "$data" "$welcomed"' EXIT
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
# A returning player's data folder: the welcome mark stored by a scripted run.
printf 'quit\n' >"$welcomed/quit.script"
SDL_VIDEODRIVER=offscreen ZIMBRY_DATA_DIR="$welcomed/data" "$game" --script "$welcomed/quit.script" --welcomed 2>/dev/null
player=new

# One start of a program; prints its figures line. The launch instant is taken just before exec.
launch() {
    rm -rf "${data:?}"
    mkdir -p "$data"
    [ "$player" = new ] || cp -a "$welcomed/data/." "$data/"
    (export ZIMBRY_DATA_DIR="$data" ZIMBRY_LAUNCH_US=${EPOCHREALTIME/./}; exec "$@" 2>/dev/null)
}
figure() { sed -n "s/.*\b$1=\([^ ]*\).*/\1/p" <<<"$2"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf (b > 0 ? "%.2f" : "-"), a / b }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

measure() {
    local title=$1
    echo "== $title, 540x960"
    launch "$game" --first-frame >/dev/null; launch "$bare" --first-frame >/dev/null  # warm the file cache
    local g_ms=() b_ms=() g_kib=() b_kib=()
    for ((i = 0; i < runs; ++i)); do
        local g b
        g=$(launch "$game" --first-frame)
        b=$(launch "$bare" --first-frame)
        g_ms+=("$(figure first_present_ms "$g")"); g_kib+=("$(figure peak_first_kib "$g")")
        b_ms+=("$(figure first_present_ms "$b")"); b_kib+=("$(figure peak_first_kib "$b")")
    done
    local gm bm gk bk
    gm=$(printf '%s\n' "${g_ms[@]}" | median); bm=$(printf '%s\n' "${b_ms[@]}" | median)
    gk=$(printf '%s\n' "${g_kib[@]}" | median); bk=$(printf '%s\n' "${b_kib[@]}" | median)
    printf '  first present (median of %d)  game %7.1f ms    bare %7.1f ms    ratio %s\n' "$runs" "$gm" "$bm" "$(ratio "$gm" "$bm")"
    printf '  peak memory at first present  game %7s MiB   bare %7s MiB   ratio %s\n' "$(mib "$gk")" "$(mib "$bk")" "$(ratio "$gk" "$bk")"

    local gi bi gd
    gi=$(launch "$game" --seconds 10)
    bi=$(launch "$bare" --seconds 10)
    gd=$(launch "$game" --seconds 5 --draw-every-frame)
    printf '  peak memory over 10 s         game %7s MiB   bare %7s MiB   ratio %s\n' \
        "$(mib "$(figure peak_kib "$gi")")" "$(mib "$(figure peak_kib "$bi")")" \
        "$(ratio "$(figure peak_kib "$gi")" "$(figure peak_kib "$bi")")"
    printf '  static screen, 1 s to 10 s    game %7s %% of a core, %s frames presented of %s\n' \
        "$(figure core_pct "$gi")" "$(figure steady_presents "$gi")" "$(figure steady_frames "$gi")"
    printf '  every frame presented         game %7s %% of a core    bare %7s %% of a core\n' \
        "$(figure core_pct "$gd")" "$(figure core_pct "$bi")"
    printf '  CPU per drawn frame           game %7s ms    bare %7s ms    ratio %s\n' \
        "$(figure cpu_ms_per_present "$gd")" "$(figure cpu_ms_per_present "$bi")" \
        "$(ratio "$(figure cpu_ms_per_present "$gd")" "$(figure cpu_ms_per_present "$bi")")"
}

for player in new welcomed; do
    screen=$([ "$player" = new ] && echo "welcome screen" || echo "home screen")
    unset SDL_VIDEODRIVER
    measure "$screen, window (display $DISPLAY)"
    export SDL_VIDEODRIVER=offscreen
    measure "$screen, headless (SDL_VIDEODRIVER=offscreen)"
done
