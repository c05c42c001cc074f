#!/usr/bin/env bash
# The device's clock set back a year, and then forward ten, under a new save, a returning player's and a save far on:
# after each change the game starts, plays and earns, and no balance falls below zero.
#   tests/soak/clock.sh ZANDORO_PLAY
set -euo pipefail
cd "$(dirname "$0")/../.."
play=$1
readonly dates=('2027-03-01 12:00:00' '2026-03-01 12:00:00' '2036-03-01 12:00:00')

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

start=$SECONDS
for save in '' tests/play/lib/returning_player.play tests/soak/far_on.play; do
    data=$scratch/${save//\//-}
    named=${save:-a new save}
    for now in "${dates[@]}"; do
        if ! "$play" --data-dir "$data" --now "$now" - >"$scratch/out" 2>&1 <<END; then
${save:+include $save}
monkey 20
forget
autoplay 240
expect sound SFX_Coin_3
expect var Currency:Currency_0_coins >= 0
expect var Currency:Currency_1_cash >= 0
END
            echo "FAILED: $named on $now" >&2
            cat "$scratch/out" >&2
            exit 1
        fi
        # What set up the save stands in its first run alone.
        save=''
    done
done
echo "The clock went back a year and forward ten on three saves, in $((SECONDS - start)) s."
