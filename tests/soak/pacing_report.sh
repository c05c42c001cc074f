#!/usr/bin/env bash
# The pacing soak's report of one run: an hour of looks as the play tool prints them gives its milestones, and the same
# output with a line out of place, a look cut short or turns missing gives no figures at all, only a failure that names
# what is wrong. A warning before the first look once shifted every value by a line and read as all five stars at once.
#   tests/soak/pacing_report.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
readonly pacing=tests/soak/pacing.sh

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# An hour of play in thirty turns: the first star on the third, Pim hired on the fourth and his first story on the
# sixth, the staff room bought on the tenth.
for ((turn = 1; turn <= 30; ++turn)); do
    echo "autoplay: 120 s in the game, 0 s away; 1 waves, 12 guests, 200 coins earned, 1 purchases"
    echo $((turn >= 3))
    echo $((turn % 7))
    echo $((turn >= 6 ? 2 : turn >= 4))
    printf '0\n0\n0\n0\n'
    echo $((turn * 10))
    echo False
    ((turn >= 10)) && echo True || echo False
    echo '{"state":1,"waitTime":"0001-01-01 00:00:00.0000000"}'
done >"$scratch/clean.out"

failures=0
fail() {
    echo "FAILED: $1"
    sed 's/^/    /' "$scratch/report"
    failures=$((failures + 1))
}

if ! "$pacing" --report 2 person 1 "$scratch/clean.out" >"$scratch/report"; then
    fail 'a clean hour was not read'
elif ! grep -q 'first star 0.10 h, first story 0.20 h' "$scratch/report" ||
    ! grep -q 'the staff room 0.33 h' "$scratch/report"; then
    fail 'a clean hour gave the wrong hours'
fi

# How the output is spoilt (a sed program), and what the report must say of it.
cases=(
    '1i warning: the sound device is busy|line 1 comes before the first autoplay'
    '40a warning: a frame took long|line 41 is not a whole number'
    '14s/.*/Ratings:R1_Rating = 1/|line 14 is not a whole number'
    '22s/.*/true/|line 22 is neither True nor False'
    '24d|line 24 comes after a look of 10 values, not 11'
    '12a 7|line 13 is more than the 11 values of a look'
    '1s/0 s away/0 s away,/|line 1 is not the shape of autoplay'
    '$d|the last look ends after 10 values, not 11'
    '301,$d|25 turns of autoplay were printed, not 30'
    '1,$d|0 turns of autoplay were printed, not 30'
)
for case in "${cases[@]}"; do
    spoil=${case%%|*} expected=${case#*|}
    sed "$spoil" "$scratch/clean.out" >"$scratch/spoilt.out"
    if "$pacing" --report 2 person 1 "$scratch/spoilt.out" >"$scratch/report"; then
        fail "\"$spoil\" was read as a run"
    elif ! grep -qF "$expected" "$scratch/report" || grep -q 'first star' "$scratch/report"; then
        fail "\"$spoil\" did not fail with \"$expected\" alone"
    fi
done

# The whole soak, over a stand-in for the play tool that prints an output on its standard output and a warning on its
# standard error, as the game's log does when it has nowhere else to go; and then ends as it is told. The warning must
# never reach the figures, and must be shown with a seed that fails.
cat >"$scratch/play" <<'END'
#!/usr/bin/env bash
head -n 200 "$OUTPUT"
echo 'warning: the preferences reached the disk late' >&2
tail -n +201 "$OUTPUT"
exit "$ENDING"
END
chmod +x "$scratch/play"
sed '301,$d' "$scratch/clean.out" >"$scratch/short.out"
# The output, how the stand-in ends, what the soak must say, and the warning when it must fail and show it.
soaks=(
    'clean|0|first star 0.10 h, first story 0.20 h|'
    'short|0|25 turns of autoplay were printed, not 30|    warning: the preferences reached the disk late'
    'clean|1|FAILED: seed 2 at the quick pace|warning: the preferences reached the disk late'
)
for soak in "${soaks[@]}"; do
    IFS='|' read -r output ending expected warned <<<"$soak"
    what="the soak of the $output output, ending $ending,"
    if OUTPUT=$scratch/$output.out ENDING=$ending "$pacing" "$scratch/play" 1 2 >"$scratch/report" 2>&1; then
        [[ -z $warned ]] || fail "$what passed"
    elif [[ -z $warned ]]; then
        fail "$what failed"
    fi
    if ! grep -qF -- "$expected" "$scratch/report"; then
        fail "$what did not say \"$expected\""
    elif [[ -n $warned ]] && ! grep -qF -- "$warned" "$scratch/report"; then
        fail "$what did not show the warning"
    fi
done

echo "$((${#cases[@]} + 1)) outputs read and ${#soaks[@]} soaks played, $failures wrongly."
((failures == 0))
