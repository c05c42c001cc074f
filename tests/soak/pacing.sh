#!/usr/bin/env bash
# A player who pays nothing and watches no video, from a new save and its tutorial on: for each seed the sensible player
# plays for so many hours of play, at two paces, and the hour of each milestone is printed with what a wave brought. The
# quick pace is the play tool's own; a person looks before each tap, reads every line, and waits in the game for the
# next wave. It fails when a milestone comes later than the game promises, or the last of the staff or the fifth star
# sooner, within the hours played, at either pace:
#   the first star within a quarter of an hour, the first story of an employee past the hiring within the hour, every
#   hired employee's three stories within ten hours, and the fifth star and all five staff between four and ten hours.
# An hour of play counts only time in the game; time away is not played.
# The figures are read only from what the script prints on the play tool's standard output, look by look; a line of
# any other shape, a look cut short or a run shorter than the hours asked fails the seed without figures, since lines
# out of step would read as milestones. What the tool says on standard error is shown with a seed that fails.
#   tests/soak/pacing.sh ZANDORO_PLAY HOURS SEED...
#   tests/soak/pacing.sh --report SEED PACE HOURS OUTPUT    reads one run's output again
set -euo pipefail
cd "$(dirname "$0")/../.."
readonly jobs=${ZANDORO_JOBS:-$(nproc)}

# How long the player plays between two looks at the save, in seconds of play.
readonly chunk=120
readonly paces=(quick person)
readonly staff=(Waitress Manager Taster Handyman Assistant)
readonly names=(Pim Oriel Vuvozo Bodo Nettle)
# The values that each look at the save prints after autoplay's line: the stars, the points, each employee's
# friendship, the coins, the two side rooms and the staff table.
readonly values=$((${#staff[@]} + 6))

steps_for_hours() {
    awk -v hours="$1" -v chunk=$chunk 'BEGIN { print int(hours * 3600 / chunk + 0.5) }'
}

script_for_hours() {
    echo "# $1 hours of play from a new save at the $2 pace, looked at every $chunk s."
    local step steps pace=${2/quick/}
    steps=$(steps_for_hours "$1")
    for ((step = 0; step < steps; ++step)); do
        echo "autoplay $chunk $pace"
        echo 'print var Ratings:R1_Rating'
        echo 'print var Ratings:R1_CurrentPoints'
        for kind in "${staff[@]}"; do
            echo "print var EmployeesUnlocks:R1_Friendship_$kind"
        done
        echo 'print var Currency:Currency_0_coins'
        echo 'print var Restaurants:R1_SecondRoomEnabled'
        echo 'print var Restaurants:R1_ThirdRoomEnabled'
        echo 'print var BrokenDecorations:R1_StaffTable'
    done
}

# Reads what the script printed, and prints the milestones of the seed; fails when one is broken, or when the output is
# not all the script's own.
readonly report='
# Ends the reading at a line that the script does not print, which gives no figures.
function spoil(why) { spoilt = sprintf("line %d %s: \"%s\"", NR, why, $0); exit 1 }
function hour(seconds) { return sprintf("%.2f h", seconds / 3600) }
function at(name) { return name in when ? hour(when[name]) : "never" }
function mark(name) { if (!(name in when)) when[name] = played }
function perWave(what, waves) { return waves ? sprintf("%.0f", what / waves) : "-" }
# "autoplay: 120 s in the game, 0 s away; 1 waves, 9 guests, 180 coins earned, 2 purchases"
/^autoplay: / {
    if ($0 !~ /^autoplay: [0-9]+ s in the game, [0-9]+ s away; [0-9]+ waves, [0-9]+ guests, [0-9]+ coins earned, [0-9]+ purchases$/)
        spoil("is not the shape of autoplay\x27s summary")
    if (turns > 0 && line != values) spoil(sprintf("comes after a look of %d values, not %d", line, values))
    ++turns
    hourly = played < 3600 ? "first" : "later"
    played += $2; line = 0
    waves[hourly] += $10; guests[hourly] += $12; earned[hourly] += $14; bought[hourly] += $17
    if (hourly == "later") {
        quiet = $17 > 0 ? 0 : quiet + $2
        if (quiet > longestQuiet) longestQuiet = quiet
    }
    next
}
{
    ++line
    if (turns == 0) spoil("comes before the first autoplay")
    if (line > values) spoil(sprintf("is more than the %d values of a look", values))
    if (line <= values - 3 && $0 !~ /^-?[0-9]+$/) spoil("is not a whole number")
    if (line > values - 3 && line < values && $0 !~ /^(True|False)$/) spoil("is neither True nor False")
    if (line == values && $0 !~ /^[{].*[}]$/) spoil("is not a record")
    if (line == 1) {
        stars = $1
        if ($1 >= 1) mark("star1")
        if ($1 >= 5) mark("star5")
    } else if (line == 2) {
        if (played <= 3600) { starsAtHour = stars; pointsAtHour = $1 }
    } else if (line <= 7) {
        kind = line - 3
        if ($1 >= 1) mark("hired" kind)
        if ($1 >= 2) mark("story")
        if ($1 >= 4) mark("third" kind)
        friendship[kind] = $1
    } else if (line == 8) {
        coins = $1
        hired = 0
        for (k = 0; k < 5; ++k) hired += friendship[k] >= 1
        if (hired == 5) mark("allStaff")
    } else if (line == 9) {
        if (tolower($1) == "true") mark("beltRoom")
    } else if (line == 10) {
        if (tolower($1) == "true") mark("staffRoom")
    } else if (index($0, "\"state\":0") > 0) {
        mark("staffTable")
    }
}
END {
    if (spoilt == "" && turns > 0 && line != values) spoilt = sprintf("the last look ends after %d values, not %d", line, values)
    if (spoilt == "" && turns != steps) spoilt = sprintf("%d turns of autoplay were printed, not %d", turns, steps)
    if (spoilt != "") {
        printf "FAILED: seed %s at the %s pace printed what its script does not, and gives no figures: %s\n", seed, pace, spoilt
        exit 1
    }
    split(names, name, " ")
    thirds = ""
    for (k = 0; k < 5; ++k) thirds = thirds sprintf(" %s %s,", name[k + 1], at("third" k))
    printf "seed %s, %s: first star %s, first story %s, third stories:%s all staff %s, fifth star %s; %.1f h played, %s coins left\n", \
        seed, pace, at("star1"), at("story"), thirds, at("allStaff"), at("star5"), played / 3600, coins
    printf "  the belt room bought %s, the staff room %s, the staff table mended %s\n", at("beltRoom"), at("staffRoom"), \
        at("staffTable")
    printf "  the first hour: %d waves of %s guests and %s coins, %d purchases, and at its end %d stars and %d points", \
        waves["first"], perWave(guests["first"], waves["first"]), perWave(earned["first"], waves["first"]), \
        bought["first"], starsAtHour, pointsAtHour
    if (waves["later"] > 0)
        printf "; later %.1f waves an hour of %s guests and %s coins, and at most %.0f min without a purchase", \
            waves["later"] * 3600 / (played - 3600), perWave(guests["later"], waves["later"]), \
            perWave(earned["later"], waves["later"]), longestQuiet / 60
    printf "\n"
    broken = ""
    if (!inTime("star1", 0, 0.25)) broken = broken ", the first star"
    if (!inTime("story", 0, 1)) broken = broken ", the first story"
    for (k = 0; k < 5; ++k) if (("hired" k) in when && !inTime("third" k, 0, 10)) broken = broken ", " name[k + 1] "\x27s third story"
    if (!inTime("allStaff", 4, 10)) broken = broken ", all staff"
    if (!inTime("star5", 4, 10)) broken = broken ", the fifth star"
    if (broken != "") { printf "FAILED: seed %s at the %s pace came too late, or too soon, for %s\n", seed, pace, substr(broken, 3); exit 1 }
}
# Whether the milestone came between those hours, or cannot be judged yet because the play was shorter.
function inTime(name, from, by) {
    return (name in when) ? when[name] >= from * 3600 && when[name] <= by * 3600 : played < by * 3600
}
'

# Prints the figures of one run from its output.
report_of() {
    awk -v seed="$1" -v pace="$2" -v steps="$(steps_for_hours "$3")" -v values=$values -v names="${names[*]}" \
        "$report" "$4"
}

if [[ ${1-} == --report ]]; then
    (($# == 5)) || { echo "usage: $0 --report SEED PACE HOURS OUTPUT" >&2; exit 2; }
    report_of "$2" "$3" "$4" "$5"
    exit
fi
play=$1 hours=$2
shift 2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for pace in "${paces[@]}"; do
    script_for_hours "$hours" "$pace" >"$scratch/$pace.play"
done

# The figures come from the play tool's standard output alone; what it says on standard error is kept beside it, and
# shown with a seed that fails.
readonly runner='"$1" --seed "$3" "$2/$4.play" >"$2/$3.$4.out" 2>"$2/$3.$4.err" || {
    echo "FAILED: seed $3 at the $4 pace"; tail -n 30 "$2/$3.$4.out" "$2/$3.$4.err"
    mv "$2/$3.$4.out" "$2/$3.$4.failed"; exit 1; }'
start=$SECONDS
status=0
for seed; do
    for pace in "${paces[@]}"; do
        echo "$seed $pace"
    done
done | xargs -P "$jobs" -n 2 bash -c "$runner" _ "$play" "$scratch" >&2 || status=$?
for seed; do
    for pace in "${paces[@]}"; do
        # A run that failed has already said so, and left its output aside; an empty one is read, and fails.
        [[ -e $scratch/$seed.$pace.out ]] || continue
        if ! report_of "$seed" "$pace" "$hours" "$scratch/$seed.$pace.out"; then
            status=1
            if [[ -s $scratch/$seed.$pace.err ]]; then
                echo "  the play tool's standard error:"
                tail -n 30 "$scratch/$seed.$pace.err" | sed 's/^/    /'
            fi
        fi
    done
done
echo "$# seeds played $hours h each from a new save, at each of ${#paces[@]} paces, in $((SECONDS - start)) s."
exit "$status"
