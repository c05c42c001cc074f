#!/usr/bin/env bash
# Kills the real game, whose path is the first argument, with SIGKILL, again and again, at random moments of its
# start-up and its play, on a save far on that the second argument, zandoro-play, makes. After each kill the save must
# load, and be the last document that the store had handed to the preferences more than a second before the kill, or
# a later one. The game names each document that it hands over, and the one it reads, by its digest in the log.
#   tests/soak/kills.sh ZANDORO ZANDORO_PLAY [KILLS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/../.."
zandoro=$1 play=$2 kills=${3:-200}
RANDOM=${4:-1}
source tests/window/game.sh

readonly data=$scratch/data

digests() { sed -n "s/^info: $1: //p" "$log"; }
handed() { digests 'The save went to the preferences'; }

# The save on the disk, as the game that starts on it reads it.
read_back() {
    eventually logged 'The save was read: '
    digests 'The save was read' | head -1
}

refuses_damage() {
    if logged 'cannot be read\|not a list of values\|^fault'; then
        fail "after kill $1 the save did not load cleanly, or the game faulted"
    fi
}

# Clicks anywhere, and now and then minimises the game for a moment, which makes it save at once.
plays_for() {
    local deadline=$((SECONDS + $1))
    while ((SECONDS < deadline)); do
        if ((RANDOM % 5 == 0)) && [[ -n ${window:-} ]]; then
            xdotool windowunmap "$window" && sleep 0.2 && xdotool windowmap "$window" || true
        else
            click $((RANDOM % width)) $((RANDOM % height))
        fi
        sleep "0.$((RANDOM % 4))"
    done
}

printf 'include tests/soak/far_on.play\ninclude tests/play/lib/to_restaurant.play\nwait 5\n' |
    "$play" --data-dir "$data" - >/dev/null
start_display
export TZ=EST5 ALSOFT_DRIVERS=none

# What the disk may hold after the last kill: before the first, only what zandoro-play left there.
accepted=()
handovers=0 changes=0
for ((kill = 1; kill <= kills; ++kill)); do
    : >"$log"
    "$zandoro" --log --data-dir "$data" 2>"$log" &
    game=$!
    window=''
    if ((RANDOM % 4 == 0)); then
        # Early: during the start, before the first frame, or just after it.
        sleep "0.$((RANDOM % 10))"
    else
        eventually logged 'The first frame is on screen'
        window=$(xdotool search --name '^Zandoro$' | head -1 || true)
        plays_for $((RANDOM % 8))
    fi
    mapfile -t before < <(handed)
    sleep 1.05
    kill -KILL "$game" 2>/dev/null || true
    status=0
    wait "$game" 2>/dev/null || status=$?
    game=''
    ((status == 128 + 9)) || fail "before kill $kill the game ended by itself, with status $status"
    mapfile -t after < <(handed)

    read=$(digests 'The save was read' | head -1)
    if [[ -n $read ]]; then
        refuses_damage "$((kill - 1))"
        if ((kill > 1)) && [[ " ${accepted[*]} " != *" $read "* ]]; then
            fail "after kill $((kill - 1)) the save was $read, not one of: ${accepted[*]}"
        fi
        [[ -z ${previous:-} || $read == "$previous" ]] || changes=$((changes + 1))
        previous=$read
    fi
    handovers=$((handovers + ${#after[@]}))
    if ((${#before[@]} > 0)); then
        accepted=("${before[-1]}")
    elif [[ -n $read ]]; then
        accepted=("$read")
    fi
    accepted+=("${after[@]:${#before[@]}}")
done

# The last kill's save, read by a game that then quits as it should.
start
refuses_damage "$kills"
[[ " ${accepted[*]} " == *" $(read_back) "* ]] || fail "after kill $kills the save was not one of: ${accepted[*]}"
stop
echo "The save survived $kills kills; $handovers documents were handed over, and $changes times the save had changed."
