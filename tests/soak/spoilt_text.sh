#!/usr/bin/env bash
# Spoils the save text of a save far on in each way that leaves its preferences file readable: a list of something
# other than records, records of the wrong shape, a nesting too deep, no text at all; or, in the file, a value of
# another kind than a text, or none. Each time the game must go on from the previous good file, and give the player
# back the coins that it holds, setting a text aside beside the file; the next start must read a good save, and the
# previous good file still hold the coins. With WAYS 2, each text is also handed to the game in place of the saved one,
# as a script's `set pref` does, besides being written into the file.
#   tests/soak/spoilt_text.sh ZANDORO_PLAY [WAYS]
set -euo pipefail
cd "$(dirname "$0")/../.."
play=$1 ways=${2:-1}
readonly jobs=${ZANDORO_JOBS:-$(nproc)}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
readonly save=$scratch/save

# The save far on, and its text.
"$play" --data-dir "$save" - >"$scratch/document" <<'END'
include tests/soak/far_on.play
include tests/play/lib/to_restaurant.play
autoplay 60
restart
print pref CollectionN
END
mapfile -t records < <(grep -oE '\{"value":("([^"\\]|\\.)*"|null),"IdVariable":"[0-9a-f-]{36}"\}' "$scratch/document")
((${#records[@]} > 50)) || { echo "FAILED: the save far on holds only ${#records[@]} values" >&2 && exit 1; }
[[ -f $save/preferences.previous.json ]] || { echo "FAILED: the save far on has no previous file" >&2 && exit 1; }

# The coins that the previous good file holds, which are what the player must get back.
mkdir "$scratch/previous"
cp -r "$save" "$scratch/previous/save"
rm "$scratch/previous/save/preferences.json"
coins=$("$play" --data-dir "$scratch/previous/save" - <<<'print var Currency:Currency_0_coins')
((coins > 0)) || { echo "FAILED: the previous file holds $coins coins" >&2 && exit 1; }

joined() {
    local IFS=,
    echo "$*"
}
readonly document="[$(joined "${records[@]}")]"
readonly coinsGuid=2524331d-355e-45fb-aea2-fa92f610596f
values=() wrapped=() numbered=()
for record in "${records[@]}"; do
    value=${record#\{\"value\":}
    values+=("${value%,\"IdVariable\"*}")
    wrapped+=("[$record]")
    numbered+=("${record/\"IdVariable\":\"*\"/\"IdVariable\":7}")
done
deep=$(printf '%.0s[' {1..500})$document$(printf '%.0s]' {1..500})
first=${records[0]}
structured="{\"value\":{\"coins\":1},\"IdVariable\"${first#*\"IdVariable\"}"
# Each shape of text that reads as JSON, or as nothing, but is not a save.
shapes=(
    ''
    ' '
    'null'
    '[1,2,3]'
    "[$(joined "${values[@]}")]"
    "[$(joined "${wrapped[@]}")]"
    "[$(joined "${numbered[@]}")]"
    "[[$document]]"
    "$deep"
    "{\"Variables\":$document}"
    "[$(joined "$structured" "${records[@]:1}")]"
    "${document%]},{\"value\":[]}]"
    "${document%]},{\"IdVariable\":\"$coinsGuid\"}]"
    "${document%]},{\"value\":\"1\",\"IdVariable\":\"not a guid\"}]"
)

# A preferences file with the given save text in place of its own.
spoilt_file() {
    local text=$1 line
    text=${text//\\/\\\\}
    text=${text//\"/\\\"}
    # The file ends without a line break.
    while IFS= read -r line || [[ -n $line ]]; do
        if [[ $line == '  "CollectionN": '* ]]; then
            printf '  "CollectionN": "%s"%s\n' "$text" "$([[ $line == *, ]] && echo ,)"
        else
            printf '%s\n' "$line"
        fi
    done <"$save/preferences.json"
}

cases=0
for shape in "${shapes[@]}"; do
    for ((way = 0; way < ways; ++way)); do
        mkdir "$scratch/$cases"
        cp -r "$save" "$scratch/$cases/save"
        if ((way == 0)); then
            spoilt_file "$shape" >"$scratch/$cases/save/preferences.json"
            printf '# the save text in the file replaced by %.80s\n' "$shape" >"$scratch/$cases/play"
        else
            printf '# the save text handed over as %.80s\nset pref CollectionN %s\n' "$shape" "$shape" >"$scratch/$cases/play"
        fi
        cat >>"$scratch/$cases/play" <<END
expect var Currency:Currency_0_coins == $coins
expect log is not a list of values
expect log goes on from the save of the previous good file
include tests/play/lib/to_restaurant.play
autoplay 120
expect sound SFX_Coin_3
forget
restart
expect not log is not a list of values
expect var Currency:Currency_0_coins > 0
END
        cases=$((cases + 1))
    done
done

# Each value that is not a text at all, in the place of the save text, and no save text: the file is whole, and only the
# save text is refused or missing, which must not read as a new player's either. None of them is set aside as a text,
# the file as it was being kept by the refusal, and the previous good file must still hold the coins two starts on.
raw_shapes=(null 5 '{"a":1}' "$document" '')
raw_file() {
    local raw=$1 lines i
    mapfile -t lines <"$save/preferences.json"
    for i in "${!lines[@]}"; do
        [[ ${lines[i]} == '  "CollectionN": '* ]] || continue
        if [[ -n $raw ]]; then
            lines[i]="  \"CollectionN\": $raw$([[ ${lines[i]} == *, ]] && echo ,)"
        else
            # The key goes, and with it the comma before it if it was the last of its section.
            [[ ${lines[i]} == *, ]] || lines[i - 1]=${lines[i - 1]%,}
            unset 'lines[i]'
        fi
    done
    printf '%s\n' "${lines[@]}"
}
first_raw=$cases
for shape in "${raw_shapes[@]}"; do
    mkdir "$scratch/$cases"
    cp -r "$save" "$scratch/$cases/save"
    raw_file "$shape" >"$scratch/$cases/save/preferences.json"
    printf '# the save text in the file replaced by the value %.80s\n' "${shape:-(none)}" >"$scratch/$cases/play"
    cat >>"$scratch/$cases/play" <<END
expect var Currency:Currency_0_coins == $coins
expect log hold no save text that the game can read
include tests/play/lib/to_restaurant.play
autoplay 120
expect sound SFX_Coin_3
forget
restart
expect not log hold no save text
expect var Currency:Currency_0_coins > 0
restart
expect var Currency:Currency_0_coins > 0
END
    cases=$((cases + 1))
done

# Each case plays on a copy of the save, and must have set its text aside, whole.
readonly runner='"$1" --data-dir "$2/$3/save" "$2/$3/play" >"$2/$3/out" 2>&1 ||
    { head -1 "$2/$3/play"; cat "$2/$3/out"; exit 1; }'
start=$SECONDS
status=0
seq 0 $((cases - 1)) | xargs -P "$jobs" -I{} bash -c "$runner" _ "$play" "$scratch" {} >&2 || status=$?
for ((i = 0; i < first_raw; ++i)); do
    compgen -G "$scratch/$i/save/CollectionN-*.txt" >/dev/null ||
        { echo "FAILED: case $i set no text aside" >&2 && status=1; }
done
for ((i = first_raw; i < cases; ++i)); do
    rm -f "$scratch/$i/save/preferences.json" "$scratch/$i/save/instance.lock"
    kept=$("$play" --data-dir "$scratch/$i/save" - <<<'print var Currency:Currency_0_coins')
    ((kept >= coins)) || { echo "FAILED: case $i left $kept coins in the previous file, not $coins" >&2 && status=1; }
done
((status == 0)) || { echo "FAILED: the cases above" >&2 && exit "$status"; }
echo "$cases spoilt save texts played in $((SECONDS - start)) s: ${#shapes[@]} shapes of a save of ${#records[@]}" \
    "values, in $ways ways each, and ${#raw_shapes[@]} values of another kind or none in the file; each time the" \
    "$coins coins of the previous file came back, and the previous file still held them two starts on."
