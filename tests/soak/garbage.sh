#!/usr/bin/env bash
# Spoils a save far on, one piece at a time: each saved variable in turn, and then each preference, is replaced by
# garbage, and the game must start on it, play, and pay the player. With a number N, only every N-th piece is spoilt;
# with K, each piece is spoilt in K ways, one after the other.
#   tests/soak/garbage.sh ZANDORO_PLAY [N] [K]
set -euo pipefail
cd "$(dirname "$0")/../.."
play=$1 every=${2:-1} ways=${3:-1}
readonly jobs=${ZANDORO_JOBS:-$(nproc)}

# As the texts of values in the save's JSON: of the wrong kind, out of range, half a record, or none.
readonly values=('"garbage"' '""' '"-1"' '"99999999999999999999"' '"1e39"' '"NaN"' '"0001-01-01 00:00:00"'
    '"9999-12-31 23:59:59.9999999"' '"{\"name\":"' '"[[[["' '"\u0001\u00ff"' 'null' '"True"' '"-2147483648"')
# As preferences, which are ints, floats or texts.
readonly preferences=(garbage -1 2147483647 -2147483648 3.4e38 '{"' '[1,' 0 'True' '9999-12-31 23:59:59')

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
readonly save=$scratch/save

# The save far on, and what the game reads from it.
"$play" --data-dir "$save" - >"$scratch/document" <<'END'
include tests/soak/far_on.play
include tests/play/lib/to_restaurant.play
autoplay 600
away 3600
restart
print pref CollectionN
END
mapfile -t records < <(grep -oE '\{"value":("([^"\\]|\\.)*"|null),"IdVariable":"[0-9a-f-]{36}"\}' "$scratch/document")
mapfile -t keys < <(sed -n 's/^  "\([^"]*\)": .*/\1/p' "$save/preferences.json")
((${#records[@]} > 50)) || { echo "FAILED: the save far on holds only ${#records[@]} values" >&2 && exit 1; }

# The document with one record's value replaced.
spoilt_document() {
    local i joined=''
    for i in "${!records[@]}"; do
        local record=${records[i]}
        if ((i == $1)); then
            record="{\"value\":$2,\"IdVariable\"${record#*\"IdVariable\"}"
        fi
        joined+=${joined:+,}$record
    done
    echo "[$joined]"
}

cases=0
spoil() {
    local name=$1 setting=$2
    mkdir "$scratch/$cases"
    printf '# %s\nset pref %s\nautoplay 300\nexpect sound SFX_Coin_3\n' "$name" "$setting" >"$scratch/$cases/play"
    cases=$((cases + 1))
}

# The ways of spoiling are taken in turn, so that each kind of value meets each kind of garbage somewhere.
for ((i = 0; i < ${#records[@]}; i += every)); do
    for ((way = 0; way < ways; ++way)); do
        value=${values[(i + way) % ${#values[@]}]}
        spoil "the value ${records[i]} replaced by $value" "CollectionN $(spoilt_document "$i" "$value")"
    done
done
for ((i = 0; i < ${#keys[@]}; i += every)); do
    for ((way = 0; way < ways; ++way)); do
        value=${preferences[(i + way) % ${#preferences[@]}]}
        spoil "the preference ${keys[i]} replaced by $value" "${keys[i]} $value"
    done
done

# Each case plays on a copy of the save.
readonly runner='cp -r "$2/save" "$2/$3/save" && "$1" --data-dir "$2/$3/save" "$2/$3/play" >"$2/$3/out" 2>&1 ||
    { head -1 "$2/$3/play"; cat "$2/$3/out"; exit 1; }'
start=$SECONDS
status=0
seq 0 $((cases - 1)) | xargs -P "$jobs" -I{} bash -c "$runner" _ "$play" "$scratch" {} >&2 || status=$?
((status == 0)) || echo "FAILED: the cases above" >&2
echo "$cases spoilt saves played in $((SECONDS - start)) s: of ${#records[@]} values and ${#keys[@]} preferences, every" \
    "$every, in $ways ways each."
exit "$status"
