#!/usr/bin/env bash
# A player who pays nothing and watches no video, from a new save and its tutorial on: for each seed the sensible player
# plays for so many hours of play, and the hour of each milestone is printed. It fails when a milestone comes later than
# the game promises, or the last of the staff or the fifth star sooner, within the hours played:
#   the first star within a quarter of an hour, the first story of an employee past the hiring within the hour, every
#   hired employee's three stories within ten hours, and the fifth star and all five staff between four and ten hours.
# An hour of play counts only time in the game; time away is not played.
#   tests/soak/pacing.sh ZANDORO_PLAY HOURS SEED...
set -euo pipefail
cd "$(dirname "$0")/../.."
readonly jobs=${ZANDORO_JOBS:-$(nproc)}
play=$1 hours=$2
shift 2

# How long the player plays between two looks at the save, in seconds of play.
readonly chunk=120
readonly staff=(Waitress Manager Taster Handyman Assistant)
readonly names=(Pim Oriel Vuvozo Bodo Nettle)

script_for_hours() {
    echo "# $1 hours of play from a new save, looked at every $chunk s."
    local step steps
    steps=$(awk -v hours="$1" -v chunk=$chunk 'BEGIN { print int(hours * 3600 / chunk + 0.5) }')
    for ((step = 0; step < steps; ++step)); do
        echo "autoplay $chunk"
        echo 'print var Ratings:R1_Rating'
        for kind in "${staff[@]}"; do
            echo "print var EmployeesUnlocks:R1_Friendship_$kind"
        done
        echo 'print var Currency:Currency_0_coins'
        echo 'print var Restaurants:R1_SecondRoomEnabled'
        echo 'print var Restaurants:R1_ThirdRoomEnabled'
        echo 'print var BrokenDecorations:R1_StaffTable'
    done
}

# Reads what the script printed, and prints the milestones of the seed; fails when one is broken.
readonly report='
function hour(seconds) { return sprintf("%.2f h", seconds / 3600) }
function at(name) { return name in when ? hour(when[name]) : "never" }
function mark(name) { if (!(name in when)) when[name] = played }
/^autoplay: / { played += $2; line = 0; next }
{
    ++line
    if (line == 1) {
        if ($1 >= 1) mark("star1")
        if ($1 >= 5) mark("star5")
    } else if (line <= 6) {
        kind = line - 2
        if ($1 >= 1) mark("hired" kind)
        if ($1 >= 2) mark("story")
        if ($1 >= 4) mark("third" kind)
        friendship[kind] = $1
    } else if (line == 7) {
        coins = $1
        hired = 0
        for (k = 0; k < 5; ++k) hired += friendship[k] >= 1
        if (hired == 5) mark("allStaff")
    } else if (line == 8) {
        if (tolower($1) == "true") mark("beltRoom")
    } else if (line == 9) {
        if (tolower($1) == "true") mark("staffRoom")
    } else if (index($0, "\"state\":0") > 0) {
        mark("staffTable")
    }
}
END {
    split(names, name, " ")
    thirds = ""
    for (k = 0; k < 5; ++k) thirds = thirds sprintf(" %s %s,", name[k + 1], at("third" k))
    printf "seed %s: first star %s, first story %s, third stories:%s all staff %s, fifth star %s; %.1f h played, %s coins left\n", \
        seed, at("star1"), at("story"), thirds, at("allStaff"), at("star5"), played / 3600, coins
    printf "  the belt room bought %s, the staff room %s, the staff table mended %s\n", at("beltRoom"), at("staffRoom"), \
        at("staffTable")
    broken = ""
    if (!inTime("star1", 0, 0.25)) broken = broken ", the first star"
    if (!inTime("story", 0, 1)) broken = broken ", the first story"
    for (k = 0; k < 5; ++k) if (("hired" k) in when && !inTime("third" k, 0, 10)) broken = broken ", " name[k + 1] "\x27s third story"
    if (!inTime("allStaff", 4, 10)) broken = broken ", all staff"
    if (!inTime("star5", 4, 10)) broken = broken ", the fifth star"
    if (broken != "") { printf "FAILED: seed %s came too late, or too soon, for %s\n", seed, substr(broken, 3); exit 1 }
}
# Whether the milestone came between those hours, or cannot be judged yet because the play was shorter.
function inTime(name, from, by) {
    return (name in when) ? when[name] >= from * 3600 && when[name] <= by * 3600 : played < by * 3600
}
'

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
script_for_hours "$hours" >"$scratch/script.play"

readonly runner='"$1" --seed "$3" "$2/script.play" >"$2/$3.out" 2>&1 ||
    { echo "FAILED: seed $3"; tail -n 30 "$2/$3.out"; mv "$2/$3.out" "$2/$3.failed"; exit 1; }'
start=$SECONDS
status=0
printf '%s\n' "$@" | xargs -P "$jobs" -I{} bash -c "$runner" _ "$play" "$scratch" {} >&2 || status=$?
for seed; do
    [[ -s $scratch/$seed.out ]] || continue
    awk -v seed="$seed" -v names="${names[*]}" "$report" "$scratch/$seed.out" || status=1
done
echo "$# seeds played $hours h each from a new save in $((SECONDS - start)) s."
exit "$status"
