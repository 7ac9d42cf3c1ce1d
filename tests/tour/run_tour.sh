#!/bin/sh
# Plays one tour script on the game headless, as a phone of 1080 x 2400 with a 120-pixel notch,
# on a fresh data folder; the screenshots land in the output folder. A line "# seed N" in the
# script fixes the packs (1 without one). Fails when the game does: a step's node missing or an
# error in the log.
#   run_tour.sh <zimbry_cards> <script> <output folder>
set -eu
game=$1
script=$2
out=$3
seed=$(sed -n 's/^# seed \([0-9][0-9]*\)$/\1/p' "$script" | head -n 1)
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cd "$out"
ZIMBRY_DATA_DIR=$data SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    "$game" --script "$script" --size 1080x2400 --safe-top 120 --seed "${seed:-1}"
