#!/usr/bin/env bash
# Spoils the save text of a save far on in each way that leaves its preferences file readable: a list of something
# other than records, records of the wrong shape, a nesting too deep, no text at all. Each time the game must set the
# text aside beside the file, go on from the previous good file, and give the player back the coins that it holds; and
# the next start must read a good save. With WAYS 2, each text is also handed to the game in place of the saved one,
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

# Each case plays on a copy of the save, and must have set its text aside, whole.
readonly runner='"$1" --data-dir "$2/$3/save" "$2/$3/play" >"$2/$3/out" 2>&1 ||
    { head -1 "$2/$3/play"; cat "$2/$3/out"; exit 1; }'
start=$SECONDS
status=0
seq 0 $((cases - 1)) | xargs -P "$jobs" -I{} bash -c "$runner" _ "$play" "$scratch" {} >&2 || status=$?
for ((i = 0; i < cases; ++i)); do
    compgen -G "$scratch/$i/save/CollectionN-*.txt" >/dev/null ||
        { echo "FAILED: case $i set no text aside" >&2 && status=1; }
done
((status == 0)) || { echo "FAILED: the cases above" >&2 && exit "$status"; }
echo "$cases spoilt save texts played in $((SECONDS - start)) s: ${#shapes[@]} shapes of a save of ${#records[@]}" \
    "values, in $ways ways each; each time the text was set aside and the $coins coins of the previous file came back."
