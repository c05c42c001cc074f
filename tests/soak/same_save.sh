#!/usr/bin/env bash
# Plays each seed's careless script twice, each time on a new data folder: the two saves must be the same, byte for
# byte, and so must the other files that the game keeps there.
#   tests/soak/same_save.sh ZANDORO_PLAY SEED...
set -euo pipefail
cd "$(dirname "$0")/../.."
play=$1
shift

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

start=$SECONDS
for seed; do
    tests/soak/monkey.sh --script "$seed" >"$scratch/$seed.play"
    for run in first second; do
        "$play" --seed "$seed" --data-dir "$scratch/$seed-$run" "$scratch/$seed.play" >/dev/null &
    done
    wait -n && wait -n
    if ! diff -r "$scratch/$seed-first" "$scratch/$seed-second" >&2; then
        echo "FAILED: seed $seed gave two different saves; its script is:" >&2
        cat "$scratch/$seed.play" >&2
        exit 1
    fi
done
echo "$# seeds played twice in $((SECONDS - start)) s, each time to the same save."
