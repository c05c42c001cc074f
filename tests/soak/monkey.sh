#!/usr/bin/env bash
# A careless player, mixed with absences, restarts and kills, from a new save, from a returning player's and from a save
# far on: for each seed, a script made from that seed, and played with it. No fault, no balance below zero, and
# afterwards a sensible player earns coins again. With --script, it only prints the seed's script.
#   tests/soak/monkey.sh ZANDORO_PLAY SEED...
#   tests/soak/monkey.sh --script SEED
set -euo pipefail
cd "$(dirname "$0")/../.."
readonly jobs=${ZANDORO_JOBS:-$(nproc)} steps=8

starts=('' tests/play/lib/returning_player.play tests/soak/far_on.play)

no_debt() {
    echo 'expect var Currency:Currency_0_coins >= 0'
    echo 'expect var Currency:Currency_1_cash >= 0'
}

# The seed chooses the save, and each step and how long it lasts.
script_for() {
    RANDOM=$1
    local start=${starts[$1 % ${#starts[@]}]}
    echo "# Seed $1"
    [[ -z $start ]] || echo "include $start"
    for ((step = 0; step < steps; ++step)); do
        case $((RANDOM % 6)) in
        0 | 1 | 2) echo "monkey $((5 + RANDOM % 40))" ;;
        3) echo "away $((1 + RANDOM % 200000))" ;;
        4) echo "restart $((RANDOM % 4000))" ;;
        5) echo "kill $((RANDOM % 700))" ;;
        esac
        no_debt
    done
    # It may spend what it earns at once, so the earning is heard: the wallet rings only when it is paid.
    echo 'forget'
    echo 'autoplay 300'
    echo 'expect sound SFX_Coin_3'
    no_debt
}

if [[ $1 == --script ]]; then
    script_for "$2"
    exit
fi
play=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Each seed's script and what it printed, shown when it fails.
readonly runner='"$1" --seed "$3" "$2/$3.play" >"$2/$3.out" 2>&1 || { cat "$2/$3.play" "$2/$3.out"; exit 1; }'

start=$SECONDS
for seed; do
    script_for "$seed" >"$scratch/$seed.play"
done
status=0
printf '%s\n' "$@" | xargs -P "$jobs" -I{} bash -c "$runner" _ "$play" "$scratch" {} >&2 || status=$?
((status == 0)) || echo "FAILED: the scripts above" >&2
echo "$# seeds played in $((SECONDS - start)) s."
exit "$status"
